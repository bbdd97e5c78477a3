// Posts wine purchases of a lot-managed article through the cellar posting, as a second
// workstation would. Arguments: server, company database, count, tag.
#include "CantinaDiProva.h"
#include "cellar/posting/RegistrazioneCantina.h"
#include "support/PostazioneHost.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    return eseguiPostazioneHost(
        argc, argv,
        [](Db&, const ArgomentiPostazione& argomenti, const ContestoHost& contesto,
           ScriptedDialoghi& dialoghi) {
            // One operation serves all the passes, so whatever a posting writes back into it is
            // what the next pass starts from.
            DatiOperazioneCantina op = CantinaDiProva::operazioneVino(CantinaDiProva::kAcquisto);
            CantinaDiProva::telaio(op, 0, QStringLiteral("VINO1"), QStringLiteral("10"),
                                   QStringLiteral("1,5"));
            op.stato.Gest_Lotti[0] = 1;
            op.stato.Obbligo_Lotto[0] = 1;
            op.Num_Doc_2 = QStringLiteral("L1");
            // The tag ends in des_campo_libero1 of the article row, where the test counts the rows
            // of each workstation.
            op.Nota_0 = argomenti.etichetta;
            // Marks the number 15 as proposed, so each posting takes a fresh one; a typed number
            // would be kept and repeated.
            op.testata.Num_Doc_0_Proposto = true;
            for (int i = 0; i < argomenti.volte; ++i) {
                const EsitoRegistrazioneCantina esito = Cmd_Salva_Vino(contesto, op);
                if (!esito.registrata) {
                    std::fprintf(stderr, "%d: %s %s\n", i, qPrintable(esito.Messaggio),
                                 qPrintable(dialoghi.testi().join(QStringLiteral(" / "))));
                    // The first refusal ends the run with a nonzero exit code, which the test
                    // checks.
                    return 1;
                }
            }
            return 0;
        });
}
