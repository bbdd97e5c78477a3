// Prints the oil register of depot 000 over March 2025 in final, with the upload files, as a
// second workstation would on the company of the register tests. Arguments: server, company
// database, count (unused), "<common database>|<work folder>". Once it is about to start it
// prints a line and waits for one; it fails when the run showed a message other than its end,
// with exit code 5 when that message was the destination busy. The environment variable
// LUTEM_UCCIDI names a point where it kills itself (UccisioneDiProva).
#include "RegistroOlioDiProva.h"

#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "oil/register/EsecuzioneRegistroOlio.h"
#include "oil/register/LogicaFrmZqRegOli.h"
#include "oil/telematic/FileUploadOlio.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "suitedb/ParametriOlio.h"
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
    const QStringList parti = args[4].split(u'|');
    if (parti.size() != 2)
        return 2;
    const QDir lavoro(parti[1]);

    Db azienda;
    Db comune;
    for (auto [db, nome] : {std::pair{&azienda, args[2]}, std::pair{&comune, parti[0]}}) {
        SpecificaConnessione s;
        s.nomeServer = args[1];
        s.nomeDatabase = nome;
        if (const DbError e = db->apri(s)) {
            std::fprintf(stderr, "%s\n", qPrintable(e.descrizione));
            return 1;
        }
    }
    if (const DbError e = azienda.collegaArchivioComune(comune)) {
        std::fprintf(stderr, "%s\n", qPrintable(e.descrizione));
        return 1;
    }
    ScriptedDialoghi dialoghi;
    const ContestoHost host{
        azienda, comune, args[2], parti[0], QStringLiteral("000001"), QStringLiteral("00"),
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
    stampa.parametri.Orientamento_Stampa = QStringLiteral("1");
    stampa.parametri.Righe_Pagina = 66;

    // The request and the state as the register window hands them over.
    ContestoSuite suite{azienda, dialoghi};
    const ParametriExportOlio esportazione = leggiParametriExportOlio(suite).valore;
    Olio::StatoRegistroOlio stato = statoFinestraOlio(host);
    Olio::Assegna_Valori_x_UpLoad(esportazione, stato);
    Olio::RichiestaRegistroOlio r;
    r.titolo = QStringLiteral("Registro");
    r.Tstampa = Olio::kElaborazioneDefinitiva;
    r.dstampa = 2;
    r.TData = QStringLiteral("01/03/2025");
    r.TDataF = QStringLiteral("31/03/2025");
    r.Anno_Sel = QStringLiteral("2025");
    r.Deposito_Sel = {QStringLiteral("000 - Deposito Centrale")};
    r.Deposito_Sel_Scelto = 0;
    r.Deposito_Corrente = QStringLiteral("000");
    r.parametri = leggiParametriOlio(suite).valore;
    r.Tp_Doc_Scarico = QStringLiteral("SCM");
    r.parametriExport = esportazione;
    r.Genera_File_UpLoad = true;
    r.DT_Upload = QStringLiteral("31/03/2025");
    r.Pos_Dep_UpLoad = 1;
    for (int file : {Olio::kFileOperazioni, Olio::kFileSoggetti})
        r.Nome_File_upload[static_cast<size_t>(file)] = Olio::FileUploadOlio::nomeFile(
            esportazione.cuaa, r.DT_Upload, QStringLiteral("00001"),
            file == Olio::kFileOperazioni ? QStringLiteral("OPERREGI")
                                          : QStringLiteral("ANAGFCTO"));
    dialoghi.scegliFile(lavoro.filePath(QStringLiteral("Reg_Olio_20250331.txt")));

    std::printf("pronto\n");
    std::fflush(stdout);
    char riga[8];
    if (!std::fgets(riga, sizeof riga, stdin))
        return 3;

    const UccisioneDiProva uccisione(qEnvironmentVariable("LUTEM_UCCIDI"));
    ParametriCondivisi condivisi;
    Olio::EsecuzioneRegistroOlio esecuzione(host, stampa, desktop, condivisi, stato);
    esecuzione.oggi([] { return QDate(2026, 12, 17); });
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
    return 0;
}
