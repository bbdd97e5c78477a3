// Takes numbers under the numbering lock, as a second workstation would.
#include "support/SecondaPostazione.h"

int main(int argc, char* argv[]) {
    return eseguiSecondaPostazione(argc, argv, [](Db& db, const ArgomentiPostazione& argomenti) {
        for (int i = 0; i < argomenti.volte; ++i) {
            // The read and the insert share one transaction, confirmed at every turn, so the
            // numbering is held for one number at a time and not for the whole run.
            Transazione t(db);
            if (!t.ok()) {
                std::fprintf(stderr, "begin: %s\n", qPrintable(t.errore().descrizione));
                return 1;
            }
            const auto ultimo = db.scalare("SELECT COALESCE(MAX(n), 0) FROM " +
                                           db.dialetto().bloccoNumerazione("NUMERI"));
            // COALESCE turns an empty table into 0, so its first number is 1; with 41 as the
            // highest, the next is 42.
            const int numero = ultimo.valore.value_or(0).toInt() + 1;
            const auto scritto = db.esegui("INSERT INTO NUMERI (n, chi) VALUES (?, ?)",
                                           {numero, argomenti.etichetta});
            // The commit is tried only when both the read and the insert went well, since || stops
            // at the first failure.
            if (!ultimo.ok() || !scritto.ok() || !t.conferma().ok()) {
                std::fprintf(stderr, "numero %d: %s\n", numero,
                             qPrintable(scritto.errore.descrizione));
                return 1;
            }
        }
        return 0;
    });
}
