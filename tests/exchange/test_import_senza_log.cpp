/*
 * Opens import windows from the demo menu while a symbolic link occupies the name their log would
 * take, and checks that the run stops before it writes to the database. One parameterised test
 * covers four windows through a table of cases, and a separate test covers the price list, whose
 * log name carries no date. Both follow the same order: prepare the source file and the parameter
 * record, plant the link, open the window, run, check the refusal, then remove the link and run
 * again. The second run shows that the setup was able to post, so the first result is due to the
 * link.
 */
#include "support/CartelleProva.h"
#include "support/MenuDemoDiProva.h"
#include "support/ParametriImportDemo.h"
#include "support/SqlServerDiProva.h"

#include "core/ParametriGenerali.h"
#include "exchange/archive_ddt_import/FinestreImportArchivio.h"
#include "exchange/archive_ddt_import/RecordImportArchivio.h"
#include "exchange/consortium_ddt_import/FinestreImportConsorzio.h"
#include "exchange/consortium_ddt_import/RecordImportConsorzio.h"
#include "exchange/invoice_import/FinestreImportFatture.h"
#include "exchange/invoice_import/RecordImportFatture.h"
#include "exchange/price_list_import/FinestreImportListini.h"
#include "exchange/price_list_import/RecordImportListini.h"
#include "exchange/web_ddt_import/FinestreImportWeb.h"
#include "hostdb/ContestoHost.h"
#include "platform/IniFile.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The demo company with the import windows on its menu, the source files of a run in a folder
// of their own and, in the shared temporary folder, a link planted under the name of the run's
// log, pointing at a file of somebody else.
class ImportDemoSenzaLog : public MenuDemoDiProva {
protected:
    QTemporaryDir origine{QStringLiteral("/tmp/nl-XXXXXX")}; // the folder boxes hold 30
    QTemporaryDir temp{QStringLiteral("/tmp/nt-XXXXXX")};
    QTemporaryDir altrove;

    void SetUp() override {
        // A slash is added to this path before it goes into a folder box, so 29 characters is the
        // longest that still fits in 30. The template itself gives 14.
        ASSERT_LE(origine.path().size(), 29);
        ASSERT_NO_FATAL_FAILURE(avviaMenuDemo([](const RegistraFinestra& r) {
            registraFinestreImportArchivio(r);
            registraFinestreImportConsorzio(r);
            registraFinestreImportFatture(r);
            registraFinestreImportWeb(r);
            registraFinestreImportListini(r);
        }));
        // The callback is replaced by an empty one, so a run that calls it goes on without showing
        // anything.
        a.stato.stampa.mostraVideo = [](const QString&) {
        };
        // Set before any window is opened, so that the runs put their logs in the folder where the
        // link is planted.
        IniFile(a.stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temp.path() + u'/');
    }

    QString vittima() const { return altrove.filePath(QStringLiteral("dati.txt")); }
    // A failed ASSERT leaves only the function it stands in, so callers wrap this one in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. The file is closed before linking, so its
    // content is on disk when the run meets the link.
    void piantaCollegamento(const QString& nomeLog) {
        QFile f(vittima());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dati di un altro");
        f.close();
        ASSERT_TRUE(QFile::link(vittima(), temp.filePath(nomeLog)));
    }
    QByteArray contenutoVittima() const {
        QFile f(vittima());
        // The marker makes an unreadable or deleted file fail the comparison with a clear text,
        // instead of looking like a file that was emptied.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illeggibile>");
    }
    // The refusal of a run: the log named, the system's reason, nothing else said after it.
    void rifiutoDelLog(const QString& nomeLog) {
        ASSERT_FALSE(a.dialoghi.voci().isEmpty());
        const auto& ultima = a.dialoghi.voci().last();
        const QString percorso = QDir::toNativeSeparators(temp.filePath(nomeLog));
        EXPECT_TRUE(
            ultima.testo.startsWith("Il file di log <" + percorso + "> non può essere creato: "))
            << ultima.testo.toStdString();
        EXPECT_TRUE(ultima.testo.endsWith(". Impossibile proseguire"))
            << ultima.testo.toStdString();
        EXPECT_EQ(ultima.icona, Dialoghi::Icona::Critico);
        // Two separate outcomes are excluded here: the link being replaced by a real log, and the
        // log being written through the link into the other file.
        EXPECT_TRUE(QFileInfo(temp.filePath(nomeLog)).isSymLink());
        EXPECT_EQ(contenutoVittima(), "dati di un altro");
    }

    ContestoSuite suite() {
        ContestoHost host = contestoHost(a.stato);
        return contestoSuite(host);
    }
    // The value is dereferenced without a test, so the query must be one that yields a value, as
    // SELECT COUNT(*) does with its single row.
    qint64 conta(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        return contestoHost(a.stato).azienda.scalare(sql).valore->toLongLong();
    }
    // The column number is padded to two digits: n = 2 reads campo_02. A missing record gives a
    // text of its own, so it can't be confused with a field that is there but blank.
    QString campo(const QString& codRec, int n) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto v = contestoHost(a.stato).azienda.scalare(
            QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = ?")
                .arg(n, 2, 10, QChar(u'0')),
            {codRec});
        return v.valore ? v.valore->toString() : QStringLiteral("<nessun record>");
    }
    QWidget* apriVoce(const char* voce, const char* nome) {
        QAction* azione = menu->findChild<QAction*>(QString::fromLatin1(voce));
        // ASSERT macros need a function returning void, so this one records the failure with
        // EXPECT and returns null. Callers must check the pointer before using it.
        EXPECT_NE(azione, nullptr);
        if (!azione)
            return nullptr;
        azione->trigger();
        QApplication::processEvents();
        // The window is looked up by object name among the top-level widgets. Visibility is part
        // of the match because a closed window may still exist under the same name.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(nome) && w->isVisible())
                return w;
        return nullptr;
    }
    void copiaDemo(const QString& file, const QString& cartella) {
        ASSERT_TRUE(QFile::copy(CartelleProva::demo() + u'/' + file,
                                QDir(cartella).filePath(QFileInfo(file).fileName())));
    }
};

// The demo archive of the sales program, record "003" filled for it.
void preparaArchivio(ImportDemoSenzaLog&, const QString& origine, ContestoSuite& suite) {
    // The demo files go into the AZ01 subfolder, while box 4 below receives the folder above it.
    ASSERT_TRUE(QDir(origine).mkdir(QStringLiteral("AZ01")));
    const QDir demo(CartelleProva::demo() + QStringLiteral("/talzo/AZ01"));
    for (const QString& nome : demo.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(demo.filePath(nome), origine + "/AZ01/" + nome));
    const auto letto =
        apriRecordParametriExport(suite, kRecordImportArchivio, recordPredefinitoImportArchivio());
    ASSERT_TRUE(letto.trovato());
    // Starts from the record just read, so boxes not set below keep their stored values. The same
    // record is also the base when the boxes are turned back into a record.
    BoxImportArchivio box = boxDaRecordImportArchivio(letto.valore);
    box[4] = origine + u'/';
    box[5] = QStringLiteral("01");
    box[6] = QStringLiteral("DDV");
    box[7] = QStringLiteral("000");
    box[8] = QStringLiteral("000");
    box[9] = QStringLiteral("0501001");
    box[20] = QStringLiteral("001");
    // Scrive_su_XX_PAR_EXPORT gives a false result when the write succeeds, hence ASSERT_FALSE
    // here and in the other helpers.
    ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, kRecordImportArchivio,
                                         recordDaBoxImportArchivio(letto.valore, box)));
}

// The demo's consortium file, records "006" and "011" as its README fills them.
void preparaConsorzio(ImportDemoSenzaLog&, const QString& origine, ContestoSuite& suite) {
    ASSERT_TRUE(QFile::copy(CartelleProva::demo() + QStringLiteral("/kelvaro/DDT_KELVARO.TXT"),
                            origine + QStringLiteral("/DDT_KELVARO.TXT")));
    // Both records must be found before they are overwritten, since the writes below pass 1, as
    // for a row that is already there.
    ASSERT_TRUE(
        apriRecordParametriExport(suite, kRecordImportConsorzio, recordPredefinitoImportConsorzio())
            .trovato());
    ASSERT_TRUE(
        apriRecordParametriExport(suite, kRecordNoteConsorzio, recordPredefinitoNoteConsorzio())
            .trovato());
    // One set of boxes feeds both records; each conversion takes its own part of it.
    const Consorzio::BoxConsorzio box = boxConsorzioDemo(origine + u'/');
    ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, kRecordImportConsorzio,
                                         recordDaBoxImportConsorzio(box)));
    ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, kRecordNoteConsorzio,
                                         recordDaBoxNoteConsorzio(box)));
}

// The demo invoice file, record "005" and the link rows it needs.
void preparaFatture(ImportDemoSenzaLog&, const QString& origine, ContestoSuite& suite) {
    ASSERT_TRUE(QFile::copy(CartelleProva::demo() + QStringLiteral("/fatture/FATTURE.TXT"),
                            origine + QStringLiteral("/FATTURE.TXT")));
    const BoxImportFatture box = boxFattureDemo(origine + u'/');
    const SqlServerDiProva::DellaProva dellaProva;
    // The row is removed first because the write that follows passes 0, unlike the helpers above
    // that pass 1 on a record they have opened.
    ASSERT_TRUE(suite.azienda.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '005'").ok());
    ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 0, kRecordImportFatture,
                                         recordDaBoxImportFatture(box)));
    const QStringList collegamenti[] = {{"C", "0401001", "0401001"}, {"C", "6101001", "6101001"},
                                        {"L", "001", "1"},           {"P", "RB", "RB"},
                                        {"D", "000", "000"},         {"I", "22", "22"}};
    // Each triple is the type, the code on the source side and the code it is linked to. The last
    // is padded to ten characters: "1" is stored with nine blanks after it.
    for (const auto& l : collegamenti)
        ASSERT_TRUE(suite.azienda
                        .esegui("INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, "
                                "Cod_Tab_D, Des_Tab_Q) VALUES ('03', ?, ?, ?, 'demo')",
                                {l[0], l[1], l[2].leftJustified(10, u' ')})
                        .ok());
}

// The demo file of the web program, record "010" filled for it.
void preparaWeb(ImportDemoSenzaLog&, const QString& origine, ContestoSuite& suite) {
    ASSERT_TRUE(QFile::copy(CartelleProva::demo() + QStringLiteral("/web/DDT_WEB.TXT"),
                            origine + QStringLiteral("/DDT_WEB.TXT")));
    // Entries not assigned below stay empty. Among them are 2 and 3, the fields the test compares
    // before and after the refused run.
    VettoreParametri r{};
    r[1] = "Creazione DDT da file TXT";
    r[4] = origine + "/";
    r[6] = "DDW       ";
    r[7] = "6101001";
    r[8] = "22 ";
    r[9] = "001";
    ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 0, QStringLiteral("010"), r));
}

// One window of the import frame and a run of it that posts once it has its log.
struct CasoImportSenzaLog {
    const char* nome;
    const char* voce;
    const char* finestra;
    const char* record; // its parameter record, which keeps the last document imported
    const char* da;
    const char* a;
    // Ends with the closing date of the case turned round: 31032026 typed in the window gives
    // 20260331 here. If one of the two changes, the other must follow, or the link is planted
    // under a name the run doesn't use.
    const char* log;
    bool domandaCopie; // the run first asks whether the archives were copied
    qint64 movimenti;  // the movements the same run posts with its log
    void (*prepara)(ImportDemoSenzaLog&, const QString&, ContestoSuite&);
};

const CasoImportSenzaLog kCasiImportSenzaLog[] = {
    {"Archivio", "M_ExTlc3", "Q_ImpBTz", "003", "01032026", "31032026",
     "Imp_DTT_Tlc3_al_20260331.log", false, 2, preparaArchivio},
    {"Consorzio", "M_Imp_Co", "Q_ImpBCo", "006", "01032026", "31032026", "Imp_DTT_al_20260331.log",
     false, 4, preparaConsorzio},
    {"Fatture", "F_IMP_CO", "Q_ImpFFe", "005", "01012026", "31122026", "Imp_FAT_al_20261231.log",
     true, 1, preparaFatture},
    {"Web", "M_Imp_Ow", "Q_ImOlwka", "010", "01012026", "31012026", "Imp_DTT_al_20260131.log",
     false, 2, preparaWeb},
};

class FinestreImportSenzaLog : public ImportDemoSenzaLog,
                               public testing::WithParamInterface<CasoImportSenzaLog> {};

// Both runs use the same open window, so the file chosen and the dates typed for the first still
// hold for the second.
TEST_P(FinestreImportSenzaLog, ALinkUnderTheLogsNameStopsTheRunBeforeItPostsAnything) {
    const CasoImportSenzaLog& caso = GetParam();
    ContestoSuite s = suite();
    ASSERT_NO_FATAL_FAILURE(caso.prepara(*this, origine.path(), s));
    ASSERT_NO_FATAL_FAILURE(piantaCollegamento(QString::fromLatin1(caso.log)));
    // The demo company may have movements and customers of its own, so the checks compare with
    // these starting counts and not with fixed totals.
    const qint64 movimenti = conta("SELECT COUNT(*) FROM MG_MOVMAGT");
    const qint64 clienti = conta("SELECT COUNT(*) FROM CO_CLIFOR");
    const QString record = QString::fromLatin1(caso.record);
    const QString ultimaData = campo(record, 2);
    const QString ultimoNumero = campo(record, 3);

    QWidget* finestra = apriVoce(caso.voce, caso.finestra);
    ASSERT_NE(finestra, nullptr);
    // findChild gives null in a window without a file list, and the step is skipped. Where the
    // list exists, it must hold just the file copied by the preparation, so row 0 is the right
    // one.
    if (auto* lista = finestra->findChild<QListWidget*>("Lista_File")) {
        ASSERT_EQ(lista->count(), 1);
        lista->setCurrentRow(0);
    }
    auto* tData = finestra->findChild<QLineEdit*>("TData");
    auto* tDataF = finestra->findChild<QLineEdit*>("TDataF");
    auto* ok = finestra->findChild<QPushButton*>("CmdOK");
    // Focus is moved from box to box as a user would do it, and the events are processed in
    // between, so that what happens on leaving a box is done before the next one is filled.
    tData->setFocus();
    QTest::keyClicks(tData, caso.da);
    tDataF->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(tDataF, caso.a);
    ok->setFocus();
    QApplication::processEvents();
    // Clears messages raised while opening the window and filling the boxes, so the count below
    // covers the run alone. The answer to the question has to be queued before the click, because
    // the run asks for it while click() is still executing.
    a.dialoghi.svuota();
    if (caso.domandaCopie)
        a.dialoghi.rispondi(true);
    ok->click();

    // Where the run asks about the copies, the question is one entry and the refusal the second;
    // elsewhere the refusal stands alone.
    EXPECT_EQ(a.dialoghi.voci().size(), caso.domandaCopie ? 2 : 1)
        << a.dialoghi.testi().join(" / ").toStdString();
    ASSERT_NO_FATAL_FAILURE(rifiutoDelLog(QString::fromLatin1(caso.log)));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), movimenti);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CO_CLIFOR"), clienti);
    // The record keeps the last document imported, so a refused run must not move it forward: the
    // documents would count as imported without having been posted.
    EXPECT_EQ(campo(record, 2), ultimaData);
    EXPECT_EQ(campo(record, 3), ultimoNumero);

    // The same run, the link gone: it posts, and logs in a file of its own.
    ASSERT_TRUE(QFile::remove(temp.filePath(QString::fromLatin1(caso.log))));
    a.dialoghi.svuota();
    if (caso.domandaCopie)
        a.dialoghi.rispondi(true);
    ok->click();
    // An exact increase also catches a refused run that left something half done: the consortium
    // case must add 4 movements, no fewer and no more.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), movimenti + caso.movimenti)
        << a.dialoghi.testi().join(" / ").toStdString();
    const QFileInfo log(temp.filePath(QString::fromLatin1(caso.log)));
    // isFile() is also true for a link that leads to a file, so isSymLink() is needed to prove
    // that the log is a file of its own.
    EXPECT_TRUE(log.isFile() && !log.isSymLink());
    EXPECT_EQ(contenutoVittima(), "dati di un altro");
    finestra->close();
}

INSTANTIATE_TEST_SUITE_P(CorniceImport, FinestreImportSenzaLog,
                         testing::ValuesIn(kCasiImportSenzaLog),
                         [](const testing::TestParamInfo<CasoImportSenzaLog>& info) {
                             // GoogleTest puts this text at the end of the test name, so each nome
                             // must be unique and made of letters, digits or underscores.
                             return std::string(info.param.nome);
                         });

TEST_F(ImportDemoSenzaLog, APriceListRunWithoutItsLogWritesNoPrice) {
    ASSERT_NO_FATAL_FAILURE(copiaDemo(QStringLiteral("listini/LISTINO.CSV"), origine.path()));
    VettoreParametri r{};
    r[1] = "Import Listini da file CSV";
    r[4] = origine.path() + "/";
    r[5] = "001";
    r[6] = "22 ";
    r[7] = "0 ";
    ContestoSuite s = suite();
    ASSERT_FALSE(Scrive_su_XX_PAR_EXPORT(s.azienda, 0, kRecordImportListini, r));
    ASSERT_NO_FATAL_FAILURE(piantaCollegamento(QStringLiteral("Import_Listini.log")));
    // Restricted to the three articles, the price list and the deposit of this import, so that
    // prices the demo holds elsewhere don't enter the count.
    const QString prezzi = QStringLiteral(
        "SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE cod_listino = '001' AND cod_dep = '000' AND "
        "cod_art IN ('VRB075', 'VRB150', 'GRS01')");
    const qint64 articoli = conta("SELECT COUNT(*) FROM MG_ARTBASE");

    QWidget* finestra = apriVoce("M_ImpLis", "q_ImpLis");
    ASSERT_NE(finestra, nullptr);
    auto* lista = finestra->findChild<QListWidget*>("Lista_File");
    ASSERT_EQ(lista->count(), 1);
    lista->setCurrentRow(0);
    a.dialoghi.svuota();
    auto* ok = finestra->findChild<QPushButton*>("CmdOK");
    ok->click();

    EXPECT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    ASSERT_NO_FATAL_FAILURE(rifiutoDelLog(QStringLiteral("Import_Listini.log")));
    // Zero is an absolute value here, so the demo must start without prices for these articles in
    // list 001. That also makes the 3 of the second run wholly its own work.
    EXPECT_EQ(conta(prezzi), 0);
    // The import can also create articles, so prices alone would not show that nothing was
    // written.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_ARTBASE"), articoli);
    EXPECT_EQ(campo(kRecordImportListini, 3), "");

    ASSERT_TRUE(QFile::remove(temp.filePath(QStringLiteral("Import_Listini.log"))));
    a.dialoghi.svuota();
    ok->click();
    EXPECT_EQ(conta(prezzi), 3) << a.dialoghi.testi().join(" / ").toStdString();
    finestra->close();
}

} // namespace
