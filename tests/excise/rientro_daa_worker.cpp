// Posts DAA returns as a second workstation would. Arguments: server, database, count, tag.
// Tag "P" prepares count DAA movements (1 to count) of one wine row each; "A" returns DAA 1 to
// count, "B" DAA count + 1 to 2 count, "S" DAA 1.
#include "excise/daa/RegistrazioneRientroDaa.h"
#include "hostdb/CacheLetture.h"
#include "support/PostazioneHost.h"

#include <QDate>

namespace {

// Everything goes into one transaction, confirmed only if each insert succeeded; the first error
// stops the loop and becomes exit code 1.
int prepara(Db& db, int quanti) {
    Transazione t(db);
    DbError e = db.esegui(QStringLiteral("INSERT INTO MG_ARTBASE (Cod_Art, des_campo_libero3) "
                                         "VALUES ('VINO075', 'A0')"))
                    .errore;
    for (int m = 1; m <= quanti && e.ok(); ++m) {
        e = db.esegui(QStringLiteral("INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, "
                                     "Cod_Caumag, Dat_Doc, dat_movimento, cod_dep_mov) VALUES "
                                     "(?, 'DAA', 'DAA', '2024-03-12', '2024-03-12', '001')"),
                      {m})
                .errore;
        // The wine row is tried only once its head is in, so the error reported is the first one.
        if (e.ok())
            e = db.esegui(QStringLiteral("INSERT INTO MG_MOVMAGR (prg_movimento, "
                                         "prg_movimento_riga, num_riga, ind_tiporiga, cod_art, "
                                         "qta_merce, dat_doc) VALUES (?, 1, 1, 'A', 'VINO075', "
                                         "6, '2024-03-12')"),
                          {m})
                    .errore;
    }
    if (e.ok())
        e = t.conferma();
    if (e)
        std::fprintf(stderr, "%s\n", qPrintable(e.descrizione));
    return e ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    return eseguiPostazioneHost(
        argc, argv,
        [](Db& db, const ArgomentiPostazione& argomenti, const ContestoHost& contesto,
           ScriptedDialoghi& dialoghi) {
            // Preparation ends here: it must have been run before the other tags find anything to
            // return.
            if (argomenti.etichetta == QLatin1String("P"))
                return prepara(db, argomenti.volte);
            ParametriRientroDaa parametri;
            parametri.Cau_Rientri = QStringLiteral("RIE");
            const bool stesso = argomenti.etichetta == QLatin1String("S");
            // With a count of 10, "A" covers DAA 1 to 10 and "B" 11 to 20, so the two can run
            // together without meeting. "S" starts from 1 like "A", so two such workers compete
            // for the same DAA.
            const int primo = argomenti.etichetta == QLatin1String("B") ? argomenti.volte + 1 : 1;
            for (int i = 0; i < argomenti.volte; ++i) {
                // A new cache for each posting, so that nothing read for the previous one is
                // reused.
                CacheLetture cache(contesto);
                const auto r =
                    registraRientroDaa(contesto, cache, parametri, {primo + i, QDate(2024, 3, 20)});
                // Finding no row left to return is accepted only with "S", where another
                // workstation may have returned the DAA first. With the other tags it is a
                // failure.
                const bool atteso = r.tipo == EsitoRientroDaa::Tipo::Registrato ||
                                    (stesso && r.tipo == EsitoRientroDaa::Tipo::NessunaRiga);
                if (!atteso) {
                    // The worker stops at the first unexpected outcome and writes the movement
                    // number with the dialog texts.
                    std::fprintf(stderr, "%d: %s\n", primo + i,
                                 qPrintable(dialoghi.testi().join(QStringLiteral(" / "))));
                    return 1;
                }
            }
            return 0;
        });
}
