// Writes the ANAGSILO upload file of depot 000 as a second workstation would, on the company
// of the upload tests, into the folder of export record "012". Arguments: server, company
// database, count (unused), work folder. Once it is about to start it prints a line and waits
// for one; it fails when the run showed any message or sent nothing, with exit code 5 when its
// only message was the destination busy. The environment variable LUTEM_UCCIDI names a point
// where it kills itself (UccisioneDiProva).
#include "UpLoadAnagSiloDiProva.h"

#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "suitedb/ParametriExportOlio.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"
#include "support/UccisioneDiProva.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const QDir lavoro(args[4]);

    Db azienda;
    SpecificaConnessione connessione;
    connessione.nomeServer = args[1];
    connessione.nomeDatabase = args[2];
    if (const DbError e = azienda.apri(connessione)) {
        std::fprintf(stderr, "%s\n", qPrintable(e.descrizione));
        return 1;
    }
    ScriptedDialoghi dialoghi;
    const ContestoHost host{azienda, azienda, args[2], args[2], QString(), QString(), dialoghi};
    DesktopRegistrato desktop;
    StatoStampa stampa(dialoghi, desktop, lavoro.filePath(QStringLiteral("Q_Lutem.ini")));
    auto stampante = std::make_unique<StampanteRegistrata>();
    stampante->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
    stampa.usaStampante(std::move(stampante));
    stampa.parametri.Orientamento_Stampa = QStringLiteral("1");

    ContestoSuite suite{azienda, dialoghi};
    const ParametriExportOlio parametri = leggiParametriExportOlio(suite).valore;
    SelezioniListaRecipienti s = selezioniUpLoadAnagSilo();

    std::printf("pronto\n");
    std::fflush(stdout);
    char riga[8];
    if (!std::fgets(riga, sizeof riga, stdin))
        return 3;

    const UccisioneDiProva uccisione(qEnvironmentVariable("LUTEM_UCCIDI"));
    UpLoadAnagSilo upload(suite, kTitoloUpLoadAnagSilo, parametri, 0, s.dataStampa);
    const auto fine = corriUpLoadAnagSilo(upload, stampa, host, s, parametri.cartella);
    const QStringList testi = dialoghi.testi();
    if (fine != FineUpLoadAnagSilo::Inviato || !testi.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(testi.join(QStringLiteral(" / "))));
        return testi.size() == 1 && testi[0].startsWith(
                                        QStringLiteral("Esportazione in corso sulla postazione "))
                   ? 5
                   : 1;
    }
    std::printf("%s\n", qPrintable(upload.fileConsegnati()));
    return 0;
}
