// Prints the excise register of 12-13/03/2024 in final with the Interchange file, as a second
// workstation would on the company of the register tests. Arguments: server, company database,
// count (unused), "<common database>|<work folder>", the files going to the folder of the
// parameters stored. Once it is about to start it prints a line and waits for one; it fails
// when the run showed a message other than its question and its end, with exit code 5 when
// that message was the destination busy. The environment variable LUTEM_UCCIDI names a point
// where it kills itself (UccisioneDiProva).
#include "RegistroAcciseDiProva.h"

#include "core/Dispositivo.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "excise/register/EsecuzioneRegistroAccise.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"
#include "support/UccisioneDiProva.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>

namespace {

// The run state and choices of the register tests.
struct StatoDelleProve : RegistroAcciseDiProva {
    using RegistroAcciseDiProva::sceltaDiProva;
    using RegistroAcciseDiProva::statoDiProva;
};

} // namespace

int main(int argc, char* argv[]) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const QStringList parti = args[4].split(u'|');
    if (parti.size() != 2)
        return 2;
    const QDir lavoro(parti[1]);

    Db azienda;
    Db comune;
    const bool separati = parti[0] != args[2];
    for (auto [db, nome] : {std::pair{&azienda, args[2]}, std::pair{&comune, parti[0]}}) {
        if (db == &comune && !separati)
            continue;
        SpecificaConnessione s;
        s.nomeServer = args[1];
        s.nomeDatabase = nome;
        if (const DbError e = db->apri(s)) {
            std::fprintf(stderr, "%s\n", qPrintable(e.descrizione));
            return 1;
        }
    }
    if (separati)
        if (const DbError e = azienda.collegaArchivioComune(comune)) {
            std::fprintf(stderr, "%s\n", qPrintable(e.descrizione));
            return 1;
        }
    ScriptedDialoghi dialoghi;
    const ContestoHost host{azienda,  separati ? comune : azienda, args[2],
                            parti[0], QStringLiteral("001"),       QStringLiteral("00"),
                            dialoghi};
    DesktopRegistrato desktop;
    StatoStampa stampa(dialoghi, desktop, lavoro.filePath(QStringLiteral("Q_Lutem.ini")));
    auto stampante = std::make_unique<StampanteRegistrata>();
    stampante->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
    stampa.usaStampante(std::move(stampante));
    IniFile ini(stampa.fileImpostazioni);
    ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
              QStringLiteral("Laser,HP,LPT1:"));
    ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), lavoro.path() + u'/');
    stampa.parametri.Righe_Pagina = 66;

    ContestoSuite suite{azienda, dialoghi};
    RichiestaRegistroAccise r;
    r.TData = QStringLiteral("12/03/2024");
    r.TDataF = QStringLiteral("13/03/2024");
    r.voceDeposito = QStringLiteral("001 - SEDE");
    r.scelta = StatoDelleProve::sceltaDiProva();
    r.scelta.separatore = u'|';
    r.scelta.interchange = true;
    r.scelta.tipoStampa = TipoStampaAccise::Definitiva;
    r.parametri = leggiParametriAccise(suite).valore;
    r.progressivo = {44, 3, QStringLiteral("11/03/2024"), Importo::daCentesimi(100000)};
    r.dispositivo = Dispositivo::File;
    StatoRegistroAccise stato = StatoDelleProve::statoDiProva();
    dialoghi.rispondi(true); // "Stampa Definitiva"
    dialoghi.scegliFile(lavoro.filePath(QStringLiteral("RAccise_20240313.txt")));

    std::printf("pronto\n");
    std::fflush(stdout);
    char riga[8];
    if (!std::fgets(riga, sizeof riga, stdin))
        return 3;

    const UccisioneDiProva uccisione(qEnvironmentVariable("LUTEM_UCCIDI"));
    ParametriCondivisi condivisi;
    EsecuzioneRegistroAccise esecuzione(host, stampa, desktop, condivisi, stato);
    const bool completata = esecuzione.CmdOK(r).completata;
    QStringList testi = dialoghi.testi();
    testi.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Prima di ")); });
    if (!completata || testi.size() != 1 ||
        !testi[0].startsWith(QStringLiteral("Elaborazione Terminata"))) {
        std::fprintf(stderr, "%s\n", qPrintable(testi.join(QStringLiteral(" / "))));
        return testi.size() == 1 && testi[0].startsWith(
                                        QStringLiteral("Esportazione in corso sulla postazione "))
                   ? 5
                   : 1;
    }
    return 0;
}
