// Posts returned DDT as a second workstation would. Arguments: server, company database, count,
// "<first>:<folder>": the DDT of lines first to first + count - 1 of TESTATE_1.TXT of the folder,
// whose record "019" is the test's. A DDT that the host already holds is no failure.
#include "exchange/ddt_return_import/FileRitornoDdt.h"
#include "exchange/ddt_return_import/ImportRitornoDdt.h"
#include "support/PostazioneHost.h"

#include <QFile>

int main(int argc, char* argv[]) {
    return eseguiPostazioneHost(
        argc, argv,
        [](Db&, const ArgomentiPostazione& argomenti, const ContestoHost& contesto,
           ScriptedDialoghi& dialoghi) {
            const qsizetype dueP = argomenti.etichetta.indexOf(u':');
            const int primo = argomenti.etichetta.left(dueP).toInt();
            ParametriImportDdt p;
            p.campi[2] = QStringLiteral("TESTATE_");
            p.campi[3] = QStringLiteral("RIGHE_");
            p.campi[4] = argomenti.etichetta.mid(dueP + 1);
            p.campi[5] = QStringLiteral("DDV");
            p.campi[6] = QStringLiteral("01");
            p.campi[8] = QStringLiteral("001");
            p.campi[9] = QStringLiteral("30");
            const QStringList testate =
                Ricerca_DDT(p, QStringLiteral("TESTATE_1.TXT"), dialoghi, QString());
            const QString doppio = QStringLiteral(
                "Attenzione, Il DDT associato all'Impegno Selezionato è già presente in archivio");
            for (int i = primo; i < primo + argomenti.volte && i < testate.size(); ++i) {
                dialoghi.svuota();
                const PreparazioneDdt pronto = Prepara_DDT(
                    contesto, p, QStringLiteral("TESTATE_1.TXT"), Prepara_Riga(testate.at(i)));
                pronto.riporta(dialoghi, QString());
                if (pronto.ddt) {
                    const ElaborazioneDdt esito = Registra_DDT(contesto, *pronto.ddt);
                    esito.riporta(dialoghi, QString());
                    if (esito.elaborato)
                        continue;
                }
                if (dialoghi.testi() != QStringList{doppio}) {
                    std::fprintf(stderr, "%d: %s\n", i,
                                 qPrintable(dialoghi.testi().join(QStringLiteral(" / "))));
                    return 1;
                }
            }
            return 0;
        });
}
