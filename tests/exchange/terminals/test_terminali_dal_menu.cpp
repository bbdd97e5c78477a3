/*
 * Drives the terminal windows of the demo menu as a user would, then compares the files, dialogs,
 * labels and database rows they leave with fixed expected values. The fixture first points the
 * temporary folder and the stored parameters into a fresh directory, and the tests reach their
 * windows by triggering the menu action. A file to be acquired has to be on disk before the window
 * opens, because the window lists the folder at that moment. The three runs share one OK button,
 * and the radio buttons choose between preparation, acquisition (the choice at opening) and
 * export. The export test acquires the demo documents first, since it needs them in the database.
 */
#include "support/CartelleProva.h"
#include "support/ControlliDiProva.h"
#include "support/MenuDemoDiProva.h"
#include "support/PassiModali.h"
#include "support/SqlServerDiProva.h"

#include "exchange/terminals/FinestreTerminali.h"
#include "exchange/terminals/TabellaTerminali.h"
#include "hostdb/ContestoHost.h"
#include "platform/Cp1252.h"
#include "platform/IniFile.h"
#include "suitedb/RecordParametri.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The demo company's terminal 001 prepared from the menu item.
class TerminaliDalMenu : public MenuDemoDiProva, protected PassiModali {
protected:
    // Qt replaces the XXXXXX with a unique suffix and deletes the folder together with the
    // fixture, so no test sees the files of another.
    QTemporaryDir uscita{QStringLiteral("/tmp/qd-XXXXXX")};
    // Folder the terminal files are written to and read from. SetUp only composes the path; a test
    // that needs a file there beforehand creates the folder itself.
    QString esporta;

    void SetUp() override {
        // A fatal failure inside a called function returns from that function alone. The macro
        // makes SetUp stop as well, and the test body is then skipped.
        ASSERT_NO_FATAL_FAILURE(avviaMenuDemo(registraFinestreTerminali));
        a.stato.stampa.mostraVideo = [](const QString&) {
        };
        // The acquisition log is later looked for directly under this folder, as
        // File_da_Terminale.log. The setting has to be written before a window is used.
        IniFile(a.stato.fileImpostazioni)
            .write(QStringLiteral("AMBIENTE"), QStringLiteral("PATH_FILE_TEMP"), uscita.path());
        esporta = uscita.filePath(QStringLiteral("EXPORT"));
        ContestoSuite suite = contestoSuite(contestoHost(a.stato));
        const auto letti = apriParametriVexo(suite);
        ASSERT_TRUE(letti.trovato());
        // Boxes that get no value below, such as 0 and 8, stay null strings. Box 1 takes back the
        // value just read, so saving does not change it.
        std::array<QString, 11> caselle;
        caselle[1] = letti.valore[1];
        // Both folder parameters are stored with a closing separator, while the member esporta
        // keeps the path without it for use with QDir.
        caselle[2] = esporta + QDir::separator();
        caselle[3] = uscita.filePath(QStringLiteral("DDT")) + QDir::separator();
        // The export test finds this box and box 9 again as the beginnings of its file names: DDT2
        // gives DDT2_20261130.txt and RESI gives RESI_20261130.txt.
        caselle[4] = QStringLiteral("DDT2");
        caselle[9] = QStringLiteral("RESI");
        caselle[5] = QStringLiteral("VT1");
        caselle[6] = QStringLiteral("VT2");
        caselle[7] = QStringLiteral("030");
        caselle[10] = QStringLiteral("001");
        // The values read earlier go in next to the new ones, which is why the parameters must be
        // read before they are saved.
        ASSERT_TRUE(salvaParametriVexo(suite.azienda, letti.valore, caselle).ok());
    }

    // Triggers the menu action called voce and returns the visible top-level window called nome,
    // or null when there is none. Callers assert on the result before using it.
    QWidget* apriDalMenu(const char* voce, const char* nome) {
        QAction* azione = menu->findChild<QAction*>(QString::fromLatin1(voce));
        // GoogleTest's ASSERT macros need a function returning void, so the failure is recorded
        // with EXPECT and the null return is written out by hand.
        EXPECT_NE(azione, nullptr);
        if (!azione)
            return nullptr;
        // Triggering a disabled action does nothing in Qt. This check tells that case apart from a
        // window that failed to appear.
        EXPECT_TRUE(azione->isEnabled());
        azione->trigger();
        QApplication::processEvents();
        // Visibility is tested along with the name because a closed window may still exist as a
        // hidden widget with the same object name.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QString::fromLatin1(nome) && w->isVisible())
                return w;
        return nullptr;
    }
    // Reads a whole file of the export folder as raw bytes. One that cannot be opened yields the
    // marker <mancante>, so a failed comparison shows the difference between a missing file and an
    // empty one.
    QByteArray contenuto(const QString& nome) const {
        QFile f(QDir(esporta).filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mancante>");
    }
};

TEST_F(TerminaliDalMenu, PreparazioneDelTerminale001) {
    QWidget* finestra = apriDalMenu("M_Imp_VE", "Q_V_IMEX");
    ASSERT_NE(finestra, nullptr);
    QStringList pannello;
    // Collects the file names in the order the status bar announces them. The first 18 characters
    // of each message are dropped and the rest is read as a path; empty messages, which Qt sends
    // when the bar is cleared, are skipped.
    QObject::connect(finestra->findChild<QStatusBar*>("Pannello"), &QStatusBar::messageChanged,
                     [&pannello](const QString& t) {
                         if (!t.isEmpty())
                             pannello << QFileInfo(t.mid(18)).fileName();
                     });
    finestra->findChild<QRadioButton*>("Sce_Tb_0")->click();
    auto* ter = finestra->findChild<QComboBox*>("Ter_Sel");
    // Entry 0 stands for no choice and entry 1 is terminal 001. The first click on OK is made with
    // entry 0 and has to be refused.
    ASSERT_EQ(ter->count(), 2);
    EXPECT_EQ(ter->itemText(1), "001-Bianchi Luca");
    auto* ok = finestra->findChild<QPushButton*>("CmdOK");
    ok->click();
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Occorre scegliere il Palmare da Trattare"});
    // The refused run writes nothing (the opening, on the acquisition, listed the folder).
    EXPECT_TRUE(QDir(esporta).entryList(QDir::Files).isEmpty());
    a.dialoghi.svuota();
    // A marker left from an earlier run is replaced.
    ASSERT_TRUE(QDir().mkpath(esporta));
    QFile vecchio(QDir(esporta).filePath("001_OK.txt"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    // These 18 bytes are longer than the 6 bytes of the new marker, Fine plus CR LF. If the file
    // were overwritten without being truncated, old text would remain and the exact comparison
    // below would fail.
    vecchio.write("vecchio\r\nvecchio\r\n");
    vecchio.close();
    ter->setCurrentIndex(1);
    ok->click();
    // The order counts as much as the names: the comparison requires 001_OK.txt to be announced
    // last, after all the data files.
    const QStringList attesi{"datiterm_001.txt", "agenti_001.txt",      "depositi_001.txt",
                             "codiva_001.txt",   "sottoclassi_001.txt", "articoli_001.txt",
                             "listini_001.txt",  "condpers_001.txt",    "pagamenti_001.txt",
                             "clienti_001.txt",  "girivisita_001.txt",  "001_OK.txt"};
    EXPECT_EQ(pannello, attesi);
    ASSERT_FALSE(a.dialoghi.testi().isEmpty());
    EXPECT_EQ(a.dialoghi.testi().last(),
              "Elaborazione Terminata. Procedere con l'invio dei dati al Terminale");
    EXPECT_EQ(contenuto("001_OK.txt"), QByteArray("Fine\r\n"));
    EXPECT_TRUE(contenuto("datiterm_001.txt")
                    .startsWith("001|001       |CN123AB             |0000000301|BIANCHI LUCA"));
    // The agent without master record has a blank name.
    EXPECT_TRUE(contenuto("agenti_001.txt").contains("000302    |" + QByteArray(50, ' ') + "|"));
    // The discounted row of list 001 for each of the three customers of the list.
    EXPECT_EQ(contenuto("condpers_001.txt").count("VBB075"), 3);
    EXPECT_TRUE(contenuto("pagamenti_001.txt").contains("|6|1|FM|060|"));
    EXPECT_TRUE(contenuto("girivisita_001.txt")
                    .contains("HRC       |002|000102    |          |000102    |\r\n"));
    finestra->close();
}

TEST_F(TerminaliDalMenu, IClientiDellaDemoSiPreparanoSenzaRiporti) {
    QWidget* finestra = apriDalMenu("M_Imp_VE", "Q_V_IMEX");
    ASSERT_NE(finestra, nullptr);
    finestra->findChild<QRadioButton*>("Sce_Tb_0")->click();
    finestra->findChild<QComboBox*>("Ter_Sel")->setCurrentIndex(1);
    // Emptied just before the run so that the comparison covers this run alone. It is made on the
    // whole list, so an extra message of any kind fails the test.
    a.dialoghi.svuota();
    finestra->findChild<QPushButton*>("CmdOK")->click();
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Elaborazione Terminata. Procedere con l'invio dei dati al Terminale"});
    const QList<QByteArray> clienti = contenuto("clienti_001.txt").split('\n');
    // Guards the loop below, because at() requires a valid index. The split also leaves a last
    // piece after the final line break.
    ASSERT_GE(clienti.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(clienti.at(i).mid(290, 13), QByteArray("  0,00|  0,00")) << i;
    finestra->close();
}

TEST_F(TerminaliDalMenu, GestioneTerminaliSulTerminaleScelto) {
    QWidget* finestra = apriDalMenu("M_Imp_VE", "Q_V_IMEX");
    ASSERT_NE(finestra, nullptr);
    finestra->findChild<QComboBox*>("Ter_Sel")->setCurrentIndex(1);
    QString codice;
    QString nome;
    // The step runs while the modal window is open. It copies the two fields out and closes the
    // window, because a widget of the modal may no longer exist once the click returns.
    passi << [&](QWidget* modale) {
        codice = modale->findChild<QLineEdit*>("Cod_Rec")->text();
        nome = modale->findChild<QLineEdit*>("Nome_Vend")->text();
        modale->close();
    };
    // Watching has to begin before the click: a modal window holds up click() until it is closed,
    // and it is the queued step that closes it.
    sorvegliaModali();
    finestra->findChild<QPushButton*>("Cmd_Ges_Tab")->click();
    smettiDiSorvegliare();
    EXPECT_EQ(modali, QStringList{"Q_V_TB_P"});
    EXPECT_EQ(codice, "001");
    EXPECT_EQ(nome, "Bianchi Luca");
    // Coming back from the table window resets the choice to entry 0, so a terminal has to be
    // chosen again before the next run.
    EXPECT_EQ(finestra->findChild<QComboBox*>("Ter_Sel")->currentIndex(), 0);
    // The menu's own window opens empty.
    QWidget* tabella = apriDalMenu("M_TAB_VE", "Q_V_TB_P");
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->findChild<QLineEdit*>("Cod_Rec")->text(), "");
    tabella->close();
    finestra->close();
}

// A record line with each field from its first column; a record with numbers is padded to its
// width.
QString recordDalMenu(std::initializer_list<std::pair<int, QString>> campi) {
    QString riga;
    // Columns count from 1. The line is padded or cut to colonna - 1 characters before the text is
    // added: after MV, 1 and 501 it has 6 characters, is padded to 11, and the date starts in
    // column 12. Fields must come in rising column order, since a lower column would cut off what
    // is already there.
    for (const auto& [colonna, testo] : campi)
        riga = riga.leftJustified(colonna - 1, u' ').left(colonna - 1) + testo;
    return riga;
}

// Builds the lines of one document in the order MV, TS, MG and, when conPiede is true, RP.
// Customer, item and amounts are fixed; kind, number and date vary, and the date is inserted
// unchecked so that a test can pass an impossible one.
QStringList ddtDalMenu(const char* tipo, const char* numero, const char* data, bool conPiede) {
    QStringList r{recordDalMenu({{1, "MV"}, {3, tipo}, {4, numero}, {12, data}, {22, "N"}}),
                  recordDalMenu({{1, "TS"}, {3, "000101"}, {13, "001"}, {37, "RD"}}),
                  recordDalMenu({{1, "MG"},
                                 {8, "VRB075"},
                                 {30, "Nebbiolo"},
                                 {80, "PZ"},
                                 {104, "2"},
                                 {119, "9,50"},
                                 {193, "19,00"},
                                 {208, "19,00"}})
                      .leftJustified(222)};
    if (conPiede)
        r << recordDalMenu({{1, "RP"}, {3, "19,00"}, {123, "23,18"}}).leftJustified(137);
    return r;
}

TEST_F(TerminaliDalMenu, AcquisizioneDalPalmare) {
    ASSERT_TRUE(QDir().mkpath(esporta));
    QStringList righe{"001"};
    // Of these seven documents, 502 lacks its RP record and 503 bears 31 February. The other five,
    // 501, 601, 701, 504 and 602, are the count expected in the final message.
    righe << ddtDalMenu("1", "501", "2026-11-20", true)
          << ddtDalMenu("1", "502", "2026-11-20", false)
          << ddtDalMenu("2", "601", "2026-11-21", true)
          << ddtDalMenu("1", "503", "2015-02-31", true)
          << ddtDalMenu("9", "701", "2026-11-22", true)
          << ddtDalMenu("1", "504", "2026-11-23", true)
          << ddtDalMenu("2", "602", "2026-11-24", true);
    QFile scarico(QDir(esporta).filePath("documenti_001.txt"));
    ASSERT_TRUE(scarico.open(QIODevice::WriteOnly));
    // The terminal file is encoded in Windows-1252 with CR LF line ends, whereas the log checked
    // further down is decoded as UTF-8.
    scarico.write(Cp1252::encode(righe.join("\r\n") + "\r\n"));
    scarico.close();

    QWidget* finestra = apriDalMenu("M_Imp_VE", "Q_V_IMEX");
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(finestra->findChild<QRadioButton*>("Sce_Tb_1")->isChecked());
    auto* lista = finestra->findChild<QListWidget*>("Lista_File");
    auto* ok = finestra->findChild<QPushButton*>("CmdOK");
    ok->click();
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre scegliere il file da importare. Impossibile Proseguire"});
    a.dialoghi.svuota();
    const auto trovati = lista->findItems("documenti_001.txt", Qt::MatchExactly);
    ASSERT_EQ(trovati.size(), 1);
    lista->setCurrentItem(trovati.first());
    // Answers are supplied before the click, because click() returns only after its handlers have
    // run.
    a.dialoghi.rispondi(true);
    a.dialoghi.rispondi(true);
    ok->click();
    const QString log = QDir(uscita.path()).filePath("File_da_Terminale.log");
    ASSERT_GE(a.dialoghi.testi().size(), 2);
    EXPECT_EQ(a.dialoghi.testi().mid(a.dialoghi.testi().size() - 2),
              QStringList({"Elaborazione terminata con successo; sono stati acquisiti n.< 5> "
                           "Documenti",
                           "Controllare il file <" + log +
                               "> relativo ai Documenti che hanno presentato errori durante "
                               "l'Import."}));
    QFile letto(log);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QString nome = QDir::toNativeSeparators(scarico.fileName());
    // The whole log is compared, so accepted documents must leave no line and the rejected ones
    // must keep the order of the file. A valid date is rewritten as 20/11/2026, while the invalid
    // one is quoted as it was received.
    EXPECT_EQ(QString::fromUtf8(letto.readAll()),
              "Il DDT n.502 del 20/11/2026 del file <" + nome +
                  "> è stato scartato. Il documento è incompleto: manca il record RP dei "
                  "totali.\r\n"
                  "Il DDT n.503 del 2015-02-31 del file <" +
                  nome + "> è stato scartato. La data <2015-02-31> non è una data valida.\r\n");
    const auto etichetta = [finestra](int i) {
        return finestra->findChild<QLabel*>(QStringLiteral("Lb_DDT_%1").arg(i))->text();
    };
    // Labels 0 and 2 show the last number and date of kind 1, labels 3 and 5 those of kind 2.
    // Document 701, of kind 9, is acquired but appears in neither pair.
    EXPECT_EQ(etichetta(0), "504");
    EXPECT_EQ(etichetta(2), "23/11/2026");
    EXPECT_EQ(etichetta(3), "602");
    EXPECT_EQ(etichetta(5), "24/11/2026");
    // The same four values are read back from the terminal's row, which shows that they were
    // stored and not merely displayed.
    const auto riga = contestoHost(a.stato).azienda.primaRiga(
        "SELECT nddt_1, dt_1, nddt_2, dt_2 FROM XX_TAB_TERMINALI WHERE cod_ter = '001'");
    ASSERT_TRUE(riga.ok() && riga.valore);
    EXPECT_EQ(riga.valore->value(0).toString(), "504");
    EXPECT_EQ(riga.valore->value(1).toDate(), QDate(2026, 11, 23));
    EXPECT_EQ(riga.valore->value(2).toString(), "602");
    EXPECT_EQ(riga.valore->value(3).toDate(), QDate(2026, 11, 24));
    finestra->close();
}

// A link planted under the log's name in the shared temporary folder: the acquisition stops
// before it posts anything and names the log; once the link is gone, the same file is posted.
TEST_F(TerminaliDalMenu, AcquisizioneSenzaLogNonRegistraNulla) {
    ASSERT_TRUE(QDir().mkpath(esporta));
    ASSERT_TRUE(QFile::copy(CartelleProva::demo() + "/terminale_001_documenti.txt",
                            QDir(esporta).filePath("documenti.txt")));
    QTemporaryDir altrove;
    const QString vittima = altrove.filePath("dati.txt");
    {
        // The inner block closes the file at its end, so the text is on disk before the link is
        // made and the file is read again.
        QFile f(vittima);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dati di un altro");
    }
    const QString log = QDir(uscita.path()).filePath("File_da_Terminale.log");
    ASSERT_TRUE(QFile::link(vittima, log));
    ContestoHost host = contestoHost(a.stato);
    // The DellaProva object lives until the lambda returns and so spans the query. The same holds
    // in the lambda that reads the last number.
    const auto conta = [&host](const char* sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        return host.azienda.scalare(QString::fromLatin1(sql)).valore->toInt();
    };
    // Count and last number are taken before the run and compared afterwards, so the test does not
    // depend on how many movements the demo data contains.
    const int movimenti = conta("SELECT COUNT(*) FROM MG_MOVMAGT");
    const auto ultimo = [&host] {
        const SqlServerDiProva::DellaProva dellaProva;
        return host.azienda.scalare("SELECT nddt_1 FROM XX_TAB_TERMINALI WHERE cod_ter = '001'")
            .valore->toString();
    };
    const QString ultimoPrima = ultimo();

    QWidget* finestra = apriDalMenu("M_Imp_VE", "Q_V_IMEX");
    ASSERT_NE(finestra, nullptr);
    auto* lista = finestra->findChild<QListWidget*>("Lista_File");
    // value(0) gives a null pointer when nothing matches, where first() would need a non-empty
    // list. Without a selection, the checks on the dialog text would fail.
    lista->setCurrentItem(lista->findItems("documenti.txt", Qt::MatchExactly).value(0));
    auto* ok = finestra->findChild<QPushButton*>("CmdOK");
    a.dialoghi.svuota();
    ok->click();
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    const auto& rifiuto = a.dialoghi.voci().first();
    // Only the beginning and the end of the message are compared; the reason between them is left
    // open.
    EXPECT_TRUE(rifiuto.testo.startsWith("Il file di log <" + QDir::toNativeSeparators(log) +
                                         "> non può essere creato: "))
        << rifiuto.testo.toStdString();
    EXPECT_TRUE(rifiuto.testo.endsWith(". Impossibile proseguire"));
    EXPECT_EQ(rifiuto.icona, Dialoghi::Icona::Critico);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), movimenti);
    EXPECT_EQ(ultimo(), ultimoPrima);
    // The link must still be a link and its target must keep its text: the run has neither
    // replaced the one nor written through to the other.
    EXPECT_TRUE(QFileInfo(log).isSymLink());
    QFile letta(vittima);
    ASSERT_TRUE(letta.open(QIODevice::ReadOnly));
    EXPECT_EQ(letta.readAll(), "dati di un altro");

    // Removing a symbolic link deletes the link and leaves its target. The second click then uses
    // the same window and the same selection, so the refused run must have left both usable.
    ASSERT_TRUE(QFile::remove(log));
    a.dialoghi.svuota();
    ok->click();
    ASSERT_FALSE(a.dialoghi.testi().isEmpty());
    EXPECT_EQ(a.dialoghi.testi().last(),
              "Elaborazione terminata con successo; sono stati acquisiti n.< 4> Documenti");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), movimenti + 4);
    finestra->close();
}

// The export of the DDT not to be invoiced, on the documents of the demo file.
class EsportazioneDalMenu : public TerminaliDalMenu, protected ControlliDiProva {
protected:
    // Gives the window under test to the control helpers. It is null until the test has opened the
    // window, so clic() and the other lookups by name must come after that assignment.
    QWidget* radice() const override { return finestra_; }
    void clic(const char* nome) { c<QPushButton>(QString::fromLatin1(nome))->click(); }
    QWidget* finestra_ = nullptr;
};

TEST_F(EsportazioneDalMenu, DdtDelPeriodoNeiDueFile) {
    ASSERT_TRUE(QDir().mkpath(esporta));
    ASSERT_TRUE(QFile::copy(CartelleProva::demo() + "/terminale_001_documenti.txt",
                            QDir(esporta).filePath("documenti.txt")));
    finestra_ = apriDalMenu("M_Imp_VE", "Q_V_IMEX");
    ASSERT_NE(finestra_, nullptr);
    auto* lista = c<QListWidget>("Lista_File");
    lista->setCurrentItem(lista->findItems("documenti.txt", Qt::MatchExactly).value(0));
    clic("CmdOK");
    ASSERT_FALSE(a.dialoghi.testi().isEmpty());
    EXPECT_EQ(a.dialoghi.testi().last(),
              "Elaborazione terminata con successo; sono stati acquisiti n.< 4> Documenti");
    a.dialoghi.svuota();
    // The demo terminal's gift codes are not the ordinary VAT codes: every row keeps its
    // amount, the return's negative.
    const auto importi = contestoHost(a.stato).azienda.primaRiga(
        "SELECT COUNT(*), SUM(val_importo_doc), COUNT(cod_tipoomag) FROM MG_MOVMAGR WHERE "
        "cod_utente_cre = 'Uxem'");
    // The four documents make five rows. COUNT on a column skips NULLs, so the 0 expected for
    // cod_tipoomag means that no row carries a gift code, and the sum of 380 already includes the
    // return as a negative amount.
    ASSERT_TRUE(importi.ok() && importi.valore);
    EXPECT_EQ(importi.valore->value(0).toInt(), 5);
    EXPECT_DOUBLE_EQ(importi.valore->value(1).toDouble(), 380.0);
    EXPECT_EQ(importi.valore->value(2).toInt(), 0);

    opzione("Sce_Tb", 2)->click();
    EXPECT_TRUE(c("Frm_Periodo")->isEnabled());
    clic("CmdOK");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il Periodo dei DDT da Esportare è obbligatorio"});
    a.dialoghi.svuota();
    lascia("TData", "02/11/2026", "TDataF");
    lascia("TDataF", "01/11/2026", "N_DDT_0");
    // Whatever was shown while the dates were being entered is discarded, so the next comparison
    // concerns only the refusal given by the button.
    a.dialoghi.svuota();
    clic("CmdOK");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"La Data Finale deve essere maggiore della data Iniziale"});
    a.dialoghi.svuota();
    // The final date is moved first. The period goes from 02/11–30/11 to 01/11–30/11 and is never
    // reversed on the way, so no dialog may appear.
    lascia("TDataF", "30/11/2026", "TData");
    lascia("TData", "01/11/2026", "N_DDT_0");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    clic("CmdOK");
    const QString cartella = uscita.filePath("DDT");
    // The name joins the stored prefix and the final date of the period written as year, month and
    // day: 30/11/2026 becomes 20261130.
    const QString clienti = QDir(cartella).filePath("DDT2_20261130.txt");
    const QString resi = QDir(cartella).filePath("RESI_20261130.txt");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Elaborazione Terminata. sono stati creati i file:\n\rDDT di Clienti <" +
                          clienti + "> Per n.<2> DDT\n\rDDT di Reso  <" + resi +
                          "> Per n.<0> DDT"});
    QFile f(clienti);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = f.readAll().split('\n');
    // The DDT of the second kind (series B) and the return, each row a line of 50 characters.
    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[0], "000000020120261113000103    VBB075         24,00V1\r");
    EXPECT_EQ(righe[1], "000000030120261113000101    VRB075          2,00R1\r");
    a.dialoghi.svuota();
    clic("CmdOK");
    // The same period now yields nothing, because the first export has marked its documents as
    // transferred. Only the check box used below brings them back.
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Non sono stati individuati Documenti da esportare"});
    a.dialoghi.svuota();
    // A period of one day, the documents already exported taken again.
    lascia("TData", "13/11/2026", "TDataF");
    // The start was moved to 13/11 while the end was still 30/11, so the period stays in order at
    // each step. Equal dates are accepted, and both exported rows carry 20261113, hence two
    // documents again.
    lascia("TDataF", "13/11/2026", "N_DDT_0");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    c<QCheckBox>("Elab_Gia_Trasf")->setChecked(true);
    clic("CmdOK");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Elaborazione Terminata. sono stati creati i file:\n\rDDT di Clienti <" +
                          QDir(cartella).filePath("DDT2_20261113.txt") +
                          "> Per n.<2> DDT\n\rDDT di Reso  <" +
                          QDir(cartella).filePath("RESI_20261113.txt") + "> Per n.<0> DDT"});
    finestra_->close();
}

} // namespace
