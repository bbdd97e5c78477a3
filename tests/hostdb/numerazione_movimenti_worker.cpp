// Posts movements (a head and one row) through the numbering operation, as a second
// workstation would. Arguments: server, company database, count, tag.
#include "hostdb/Numerazione.h"
#include "platform/ScriptedDialoghi.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    SpecificaConnessione s;
    s.nomeServer = args[1];
    s.nomeDatabase = args[2];
    Db db;
    if (const DbError e = db.apri(s)) {
        std::fprintf(stderr, "%s\n", qPrintable(e.descrizione));
        return 1;
    }
    ScriptedDialoghi dialoghi;
    const ContestoHost contesto{
        db, db, args[2], args[2], QStringLiteral("001"), QStringLiteral("00"), dialoghi};
    const int volte = args[3].toInt();
    for (int i = 0; i < volte; ++i) {
        Transazione registrazione(db);
        RichiestaMovimento richiesta;
        richiesta.routine = QStringLiteral("worker");
        richiesta.creaContatoreMancante = true;
        richiesta.scriviTestata = [&](qint32 numero) {
            return db
                .esegui(QStringLiteral("INSERT INTO MG_MOVMAGT (prg_movimento, des_note) "
                                       "VALUES (?, ?)"),
                        {numero, args[4]})
                .errore;
        };
        const auto numero = numeraMovimento(contesto, richiesta);
        DbError errore = registrazione.errore();
        if (numero.trovato() && errore.ok())
            errore = db.esegui(QStringLiteral("INSERT INTO MG_MOVMAGR (prg_movimento, "
                                              "prg_movimento_riga, Cod_Art) VALUES (?, 1, ?)"),
                               {numero.valore, args[4]})
                         .errore;
        if (errore.ok() && numero.trovato())
            errore = registrazione.conferma();
        if (!numero.trovato() || errore) {
            std::fprintf(stderr, "%d: %s %s\n", i, qPrintable(errore.descrizione),
                         qPrintable(dialoghi.testi().join(QStringLiteral(" / "))));
            return 1;
        }
    }
    return 0;
}
