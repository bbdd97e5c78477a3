// Acquires a terminal's document file, as a second workstation would. Arguments: server,
// company database, the documents expected to be posted, the file.
#include "exchange/terminals/AcquisizioneTerminale.h"
#include "support/PostazioneHost.h"

#include <QFileInfo>

#include <cstdio>

// Hands eseguiPostazioneHost a callback that runs Importa_Documenti once on the file named by
// argomenti.etichetta, with the log beside that file and named after it, so workers on different
// files don't share one. The callback returns 0 when Doc_Acquisiti equals argomenti.volte;
// otherwise it returns 1 and prints the count and the dialog texts on stderr for whoever started
// the process.
int main(int argc, char* argv[]) {
    return eseguiPostazioneHost(
        argc, argv,
        [](Db&, const ArgomentiPostazione& argomenti, const ContestoHost& contesto,
           ScriptedDialoghi& dialoghi) {
            StatoAcquisizione stato;
            stato.tipiDocumento = {QStringLiteral("DT1"), QStringLiteral("DT2"),
                                   QStringLiteral("030")};
            stato.terminali = {QStringLiteral("001")};
            const QFileInfo file(argomenti.etichetta);
            FileLog log(file.absolutePath(), file.fileName() + QStringLiteral(".log"));
            Importa_Documenti(contesto, stato, file.absoluteFilePath(), log, dialoghi,
                              QStringLiteral("Vexo"));
            if (stato.Doc_Acquisiti != argomenti.volte) {
                std::fprintf(stderr, "%d: %s\n", int(stato.Doc_Acquisiti),
                             qPrintable(dialoghi.testi().join(QStringLiteral(" / "))));
                return 1;
            }
            return 0;
        });
}
