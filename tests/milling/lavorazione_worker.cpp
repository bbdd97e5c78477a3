// Mills, one after the other, the loads of one member found by the workbench's search, as a
// second workstation would. Arguments: server, database, count, member code.
#include "BancoDiProva.h"
#include "core/ParametriCondivisi.h"
#include "milling/generation/LavorazioneMolitura.h"
#include "milling/workbench/ParametriBanco.h"
#include "support/ScriptedDialoghi.h"
#include "support/SecondaPostazione.h"

int main(int argc, char* argv[]) {
    return eseguiSecondaPostazione(argc, argv, [](Db& db, const ArgomentiPostazione& argomenti) {
        ScriptedDialoghi dialoghi;
        const ContestoHost host{
            db,      db, argomenti.database, argomenti.database, QString(), QStringLiteral("01"),
            dialoghi};
        ParametriCondivisi parametri;
        // A run refused because the other workstation posted the proposed document number
        // first is taken again, as a user would.
        int rifiutate = 0;
        for (int i = 0; i < argomenti.volte; ++i) {
            BancoMolitura b;
            BancoDiProva::prepara(b, host, parametri);
            const SelezioniRicerca sel = BancoDiProva::novembre2024();
            b.ricerca(host, sel);
            int indice = -1;
            for (int r = 0; r < b.righe.size() && indice < 0; ++r)
                if (b.righe[r].cliente == argomenti.etichetta)
                    indice = r;
            if (indice < 0) {
                std::fprintf(stderr, "run %d: no load left\n", i);
                return 1;
            }
            b.clic(host, indice);
            b.pannello.DT[5].testo = QStringLiteral("05/11/2024");
            b.pannello.Molitura[39].testo = QStringLiteral("10:00");
            dialoghi.svuota();
            const EsitoLavorazione e = Molitura::Conferma_Click(host, b, indice);
            if (e.registrata)
                continue;
            const QString messaggi = dialoghi.testi().join(QStringLiteral(" / "));
            if (messaggi.contains(QStringLiteral("è già presente")) && ++rifiutate < 100) {
                --i;
                continue;
            }
            std::fprintf(stderr, "run %d: %s\n", i, qPrintable(messaggi));
            return 1;
        }
        return 0;
    });
}
