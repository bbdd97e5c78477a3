// Prints the cellar operations register in final, with the wine telematic files, as a second
// workstation would: the window's state as it loads, March of one year, depot 001, into a
// folder of this workstation. Arguments: server, company database, count (unused),
// "<year>|<common database>|<folder>[|<export folder>]", the files going to <folder>/export
// unless the export folder is named. Once it is about to start it prints a line and waits
// for one; it prints the run's end message and fails when the run showed any other, with exit
// code 5 when that message was the destination busy. The environment variable LUTEM_UCCIDI
// names a point where it kills itself (UccisioneDiProva).
#include "core/ContestoFinestra.h"
#include "core/Dispositivo.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoSuite.h"
#include "platform/IniFile.h"
#include "platform/PasswordVault.h"
#include "platform/Percorsi.h"
#include "platform/StampanteRegistrata.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"
#include "support/SqlServerDiProva.h"
#include "support/UccisioneDiProva.h"
#include "wine/register/EsecuzioneRegistroCantina.h"
#include "wine/register/FrmRegcom.h"
#include "wine/telematic/EsportazioneMipaaf.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // On the rehearsal engine as the test that started it.
    SqlServerDiProva::installaSeRichiesto();
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const QStringList parti = args[4].split(u'|');
    if (parti.size() != 3 && parti.size() != 4)
        return 2;
    const QString& anno = parti[0];
    const QString& cartella = parti[2];

    // Before any connection opens: a point inside a commit wraps the engine's file layer.
    const UccisioneDiProva uccisione(qEnvironmentVariable("LUTEM_UCCIDI"));
    ScriptedDialoghi dialoghi;
    DesktopRegistrato desktop;
    const PasswordVault cassaforte(QDir(cartella).filePath(QStringLiteral("password.key")));
    StatoSuite stato(dialoghi, desktop, cassaforte,
                     QDir(cartella).filePath(QStringLiteral("Q_Lutem.ini")));
    IniFile ini(stato.fileImpostazioni);
    ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella);
    ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
              QStringLiteral("Laser,HP,LPT1:"));
    auto stampante = std::make_unique<StampanteRegistrata>();
    stampante->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
    stato.stampa.usaStampante(std::move(stampante));
    stato.parametri.Nome_Server = args[1];
    stato.parametri.Nome_Db_Azienda = args[2];
    stato.parametri.Nome_Db_Comune = parti[1];
    stato.parametri.Azienda_Sel = QStringLiteral("AZ1");
    if (stato.connessioni.Apri_Data_Base_Q(stato.parametri, dialoghi) != 0) {
        std::fprintf(stderr, "%s\n", qPrintable(dialoghi.testi().join(QStringLiteral(" / "))));
        return 1;
    }
    ApriFinestreDiProva finestre;
    ParametriCondivisi condivisi;
    const ContestoFinestra contesto(stato, finestre, condivisi, {},
                                    ContestoFinestra::Origine::Menu);

    // The state the window loads, the period and this workstation's folder set in it.
    StatoRegistroCantina registro = FrmRegcom(contesto).stato();
    registro.DataIniSel = anno + QStringLiteral("0301");
    registro.DataFinSel = anno + QStringLiteral("0331");
    ValoriTelematiciRegistro& t = registro.telematici;
    t.Path_Export = parti.value(3, QDir(cartella).filePath(QStringLiteral("export")));
    for (size_t k = 0; k < t.percorsiFile.size(); ++k)
        t.percorsiFile[k] =
            unisciPercorso(t.Path_Export, registro.Nome_File_Export[k] + QStringLiteral(".CSV"));

    RichiestaRegistroCantina r;
    r.Tstampa = 1;
    r.dispositivo = static_cast<qint16>(Dispositivo::File);
    r.TData = QStringLiteral("01/03/") + anno;
    r.TDataF = QStringLiteral("31/03/") + anno;
    r.Anno_Sel = anno;
    r.titolo = QStringLiteral("Registro");
    r.Deposito_Sel = 0;
    r.Genera_Files = true;
    r.Genera_Files_Vari = true;
    dialoghi.scegliFile(QDir(cartella).filePath(QStringLiteral("registro.txt")));

    std::printf("pronto\n");
    std::fflush(stdout);
    char riga[8];
    if (!std::fgets(riga, sizeof riga, stdin))
        return 3;

    const ContestoHost host = contestoHost(contesto);
    EsecuzioneRegistroCantina esecuzione(host, stato.stampa, desktop, registro);
    EsportazioneMipaaf esportazione(host, registro, {0, false, true});
    esecuzione.usaEsportazione(&esportazione);
    const bool completata = esecuzione.CmdOK(r).completata;
    const QStringList testi = dialoghi.testi();
    if (!completata || testi.size() != 1 ||
        !testi[0].startsWith(QStringLiteral("Elaborazione Terminata"))) {
        std::fprintf(stderr, "%s\n", qPrintable(testi.join(QStringLiteral(" / "))));
        return testi.size() == 1 && testi[0].startsWith(
                                        QStringLiteral("Esportazione in corso sulla postazione "))
                   ? 5
                   : 1;
    }
    std::printf("%s\n", testi[0].toUtf8().constData());
    return 0;
}
