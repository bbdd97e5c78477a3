// Posts documents (a head and one row) through the document posting, as a second
// workstation would. Arguments: server, company database, count, tag.
#include "hostdocs/RegistrazioneDocumento.h"
#include "support/PostazioneHost.h"

// Posts the same request as many times as asked and stops at the first failure with exit status 1,
// so the process that started it can tell a complete run from a broken one.
int main(int argc, char* argv[]) {
    return eseguiPostazioneHost(
        argc, argv,
        [](Db& db, const ArgomentiPostazione& argomenti, const ContestoHost& contesto,
           ScriptedDialoghi& dialoghi) {
            const QDate data(2024, 6, 1);
            // The request is built once and reused in the loop. What differs between postings, the
            // movement and the document number, reaches the two writers as arguments.
            RichiestaRegistrazione richiesta;
            richiesta.routine = QStringLiteral("worker");
            richiesta.proposta = {QStringLiteral("BOL"), data, QString(), QStringLiteral("001")};
            richiesta.documento = {QStringLiteral("BLV"), data, QStringLiteral("001"), QString()};
            // Turns a database error into the outcome the posting expects; without an error the
            // default outcome means success.
            const auto scritto = [](const QString& routine, const DbError& errore) {
                return errore ? scritturaNonRiuscita(FormaRiporto::Sistema, routine, errore)
                              : EsitoScrittura{};
            };
            // The tag goes into the note of the head and the article code of the row, which marks
            // the rows written by this process.
            richiesta.scriviTestata = [&](qint32 movimento, qint32 numero) {
                return scritto(QStringLiteral("INSERT_MG_MOVMAGT"),
                               db.esegui(QStringLiteral("INSERT INTO MG_MOVMAGT (prg_movimento, "
                                                        "Des_Num_Doc, des_note) VALUES (?, ?, ?)"),
                                         {movimento, QString::number(numero), argomenti.etichetta})
                                   .errore);
            };
            // The document has a single row, numbered 1, so the document number is not needed
            // here.
            richiesta.scriviRighe = [&](qint32 movimento, qint32) {
                return scritto(
                    QStringLiteral("INSERT_MG_MOVMAGR"),
                    db.esegui(QStringLiteral("INSERT INTO MG_MOVMAGR (prg_movimento, "
                                             "prg_movimento_riga, Cod_Art) VALUES (?, 1, ?)"),
                              {movimento, argomenti.etichetta})
                        .errore);
            };
            for (int i = 0; i < argomenti.volte; ++i) {
                const auto postato = registraDocumento(contesto, richiesta);
                if (!postato.registrato()) {
                    // Both the failures returned and the texts of the dialogs are printed, after
                    // the index of the posting that failed.
                    QStringList testi;
                    for (const Fallimento& f : postato.esito.Fallimenti)
                        testi << f.testo();
                    std::fprintf(stderr, "%d: %s %s\n", i,
                                 qPrintable(testi.join(QStringLiteral(" / "))),
                                 qPrintable(dialoghi.testi().join(QStringLiteral(" / "))));
                    return 1;
                }
            }
            return 0;
        });
}
