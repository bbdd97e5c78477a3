// Posts movements (a head and one row) through the numbering operation, as a second
// workstation would. Arguments: server, company database, count, tag.
#include "hostdb/Numerazione.h"
#include "support/PostazioneHost.h"

// Each round takes a number, writes the head and its row under that number and confirms both
// together. The first failure ends the process with code 1; code 0 means that all the requested
// movements were confirmed.
int main(int argc, char* argv[]) {
    return eseguiPostazioneHost(
        argc, argv,
        [](Db& db, const ArgomentiPostazione& argomenti, const ContestoHost& contesto,
           ScriptedDialoghi& dialoghi) {
            for (int i = 0; i < argomenti.volte; ++i) {
                // Opened before the number is taken, so that number, head and row belong to one
                // transaction; a new one starts in each round.
                Transazione registrazione(db);
                RichiestaMovimento richiesta;
                richiesta.routine = QStringLiteral("worker");
                richiesta.creaContatoreMancante = true;
                // The head is written from inside numeraMovimento, with the number it passes in,
                // and any database error goes back to it as the result.
                richiesta.scriviTestata = [&](qint32 numero) {
                    return db
                        .esegui(QStringLiteral("INSERT INTO MG_MOVMAGT (prg_movimento, des_note) "
                                               "VALUES (?, ?)"),
                                {numero, argomenti.etichetta})
                        .errore;
                };
                const auto numero = numeraMovimento(contesto, richiesta);
                DbError errore = registrazione.errore();
                // The row needs a valid number and a transaction still free of errors; otherwise
                // the insert is skipped and the first error is kept for the message.
                if (numero.trovato() && errore.ok())
                    errore =
                        db.esegui(QStringLiteral("INSERT INTO MG_MOVMAGR (prg_movimento, "
                                                 "prg_movimento_riga, Cod_Art) VALUES (?, 1, ?)"),
                                  {numero.valore, argomenti.etichetta})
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
        });
}
