// Posts documents (a head and one row) through the document posting, as a second
// workstation would. Arguments: server, company database, count, tag.
#include "hostdocs/RegistrazioneDocumento.h"
#include "support/PostazioneHost.h"

int main(int argc, char* argv[]) {
    return eseguiPostazioneHost(
        argc, argv,
        [](Db& db, const ArgomentiPostazione& argomenti, const ContestoHost& contesto,
           ScriptedDialoghi& dialoghi) {
            const QDate data(2024, 6, 1);
            RichiestaRegistrazione richiesta;
            richiesta.routine = QStringLiteral("worker");
            richiesta.proposta = {QStringLiteral("BOL"), data, QString(), QStringLiteral("001")};
            richiesta.documento = {QStringLiteral("BLV"), data, QStringLiteral("001"), QString()};
            richiesta.scriviTestata = [&](qint32 movimento, qint32 numero) {
                return db
                    .esegui(QStringLiteral("INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, "
                                           "des_note) VALUES (?, ?, ?)"),
                            {movimento, QString::number(numero), argomenti.etichetta})
                    .errore;
            };
            DbError erroreRiga;
            richiesta.scriviRighe = [&](qint32 movimento, qint32) {
                erroreRiga =
                    db.esegui(QStringLiteral("INSERT INTO MG_MOVMAGR (prg_movimento, "
                                             "prg_movimento_riga, Cod_Art) VALUES (?, 1, ?)"),
                              {movimento, argomenti.etichetta})
                        .errore;
                return erroreRiga.ok();
            };
            for (int i = 0; i < argomenti.volte; ++i) {
                if (!registraDocumento(contesto, richiesta).trovato()) {
                    std::fprintf(stderr, "%d: %s %s\n", i, qPrintable(erroreRiga.descrizione),
                                 qPrintable(dialoghi.testi().join(QStringLiteral(" / "))));
                    return 1;
                }
            }
            return 0;
        });
}
