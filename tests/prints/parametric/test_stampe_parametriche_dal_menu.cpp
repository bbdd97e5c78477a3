/*
 * Drives the print window from the menu of the demo company, through its options and definition
 * editor, to the finished text file or workbook. Answers and file choices are queued in a.dialoghi
 * and actions for modal windows in passi, so both must be in place before the click that uses
 * them. The options travel through XX_PAR_REGLUTEM and the definitions through XX_PAR_STAMPE,
 * which the tests fill beforehand or read back with SQL. Further checks cover the lists and
 * lookups of the window, and the agreement between totals taken from stock rows and from
 * movements.
 */
#include "support/CartelleProva.h"
#include "support/CelleCartella.h"
#include "support/MenuDemoDiProva.h"
#include "support/PassiModali.h"
#include "support/SqlServerDiProva.h"

#include "core/ParametriCondivisi.h"
#include "hostdb/ContestoHost.h"
#include "lookup/AmbienteLista.h"
#include "lookup/TipiLista.h"
#include "platform/StampanteRegistrata.h"
#include "prints/FinestreStampe.h"
#include "prints/parametric/windows/FrmZqQXSTAR.h"
#include "prints/parametric/windows/StampePredefinite.h"
#include "shell/AttivaModuli.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The print window from the menu on the demo company, with the options window and the
// definition editor of the suite: what the user does in each modal window it opens is
// queued, one step for each window shown.
class StampeParametricheDalMenu : public MenuDemoDiProva, protected PassiModali {
protected:
    void SetUp() override {
        preparaDemo();
        auto stampante = std::make_unique<StampanteRegistrata>();
        stampante->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        a.stato.stampa.usaStampante(std::move(stampante));
        // The ini entry repeats the three parts of the one registered printer, so the setting and
        // the printer list agree.
        a.ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                    QStringLiteral("Laser,HP,LPT1:"));
        // The demo company as the first start leaves it, with the wine module's tables.
        qputenv("QLUTEM_HOME", CartelleProva::risorse().toLocal8Bit());
        // The conversion question comes up while the menu starts, so its answer has to be queued
        // before avviaMenu.
        a.dialoghi.rispondi(true); // "Conversione Tabelle q/Lutem alla Rel. 3.0"
        // A fatal failure inside a helper returns from that helper alone; the macro makes SetUp
        // stop as well instead of going on without a menu.
        ASSERT_NO_FATAL_FAILURE(avviaMenu(registraFinestreStampe, controlliModuloVino));
        sorvegliaModali();
    }
    void TearDown() override {
        smettiDiSorvegliare();
        // Deleting a null pointer does nothing, so no check is needed when aperta finds no window.
        delete menu->finestre().aperta(kFinestraFrmZqQXSTAR);
        qunsetenv("QLUTEM_HOME");
    }

    Db& azienda() { return a.stato.connessioni.azienda(); }
    // A failed query is recorded as a test failure and the call still returns. No value becomes an
    // empty QVariant, which reads as 0 through toInt and as an empty text through toString.
    QVariant valore(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda().scalare(sql);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    // Stores the built-in definitions and the options record, so that the print window opens
    // without first asking for options. It has to run before apri, and campo07 decides which print
    // is selected at opening.
    void predefinite(const QString& campo07) {
        for (const auto& p : StampePredefinite::kStampe)
            ASSERT_TRUE(Scrive_su_XX_PAR_STAMPE(azienda(), 0, kFamigliaStampeArticoli,
                                                StampePredefinite::definizione(p))
                            .ok());
        ASSERT_TRUE(azienda()
                        .esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_07) VALUES "
                                "('007', ?)",
                                {campo07})
                        .ok());
    }
    // Modal windows shown during opening run inside trigger, so their steps must already be queued
    // and modali can be checked as soon as this returns. The checks use EXPECT because ASSERT
    // needs a function returning void; callers test the result for null themselves.
    QWidget* apri() {
        QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_Star_3"));
        EXPECT_TRUE(voce && voce->isEnabled());
        if (!voce)
            return nullptr;
        voce->trigger();
        QApplication::processEvents();
        return menu->finestre().aperta(kFinestraFrmZqQXSTAR);
    }
    // The company of the golden report: the four built-ins, options with two decimals, ART1
    // and ART2 with their 2024 stock rows, and the company's party named CANTINA DEMO.
    void aziendaDelCampione() {
        // The record is 30 characters long: 14 options, 3 blanks for the group and 13 more zeros.
        // Index 4 selects the third print, index 6 gives two quantity decimals and index 9 two
        // price decimals, hence figures such as 20,00 and 1,50.
        QString campo07 = QString(14, u'0') + "   " + QString(13, u'0');
        campo07[4] = u'2';
        campo07[6] = u'2';
        campo07[9] = u'2';
        predefinite(campo07);
        // The demo articles are removed first so that the report holds exactly two lines. The
        // quantities balance: ART1 has 10 + 20 - 2 - 8 = 20 and ART2 has 5 - 5 = 0. The NULL
        // columns of ART2 check that missing figures print as 0,00 and add nothing to the totals.
        for (const char* sql :
             {"DELETE FROM MG_CONART", "DELETE FROM MG_ARTBASE",
              "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, val_costo_std) VALUES "
              "('ART1', 'Primo', 'PZ', 1.5), ('ART2', 'Secondo', 'PZ', 2)",
              "INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, prg_conart, qta_giaciniz, "
              "val_giaciniz, qta_carichifor, val_carichifor, qta_scar_rett, val_scar_rett, "
              "qta_altriscar, val_altriscar, qta_esistenza) VALUES "
              "('ART1', 2024, '001', 1, 10, 15, 20, 30, 2, 3, 8, 12, 20), "
              "('ART2', 2024, '001', 2, 5, 10, NULL, NULL, NULL, NULL, 5, 10, 0)"})
            ASSERT_TRUE(azienda().esegui(QString::fromLatin1(sql)).ok()) << sql;
        const ContestoHost host = contestoHost(a.stato);
        const QString nomeDb = azienda().nomeDatabase();
        // The party code is what follows the first underscore of the database name: a name ending
        // in "_001" with no earlier underscore gives "001". Without an underscore indexOf returns
        // -1 and the whole name is used.
        const QString parte = nomeDb.mid(nomeDb.indexOf(u'_') + 1);
        // Deleting before inserting leaves a single row for the code, whether or not the demo
        // already had one.
        ASSERT_TRUE(host.archiviComuni()
                        .esegui(QStringLiteral("DELETE FROM %1 WHERE cod_anagra = ?")
                                    .arg(host.tabellaComune("CA_ANAGRAFICHE")),
                                {parte})
                        .ok());
        ASSERT_TRUE(host.archiviComuni()
                        .esegui(QStringLiteral("INSERT INTO %1 (cod_anagra, des_ragsoc) VALUES (?, "
                                               "'CANTINA DEMO')")
                                    .arg(host.tabellaComune("CA_ANAGRAFICHE")),
                                {parte})
                        .ok());
    }
    // Being static, this and clic can be called from steps that capture nothing. A wrong name is
    // reported with its text before null is returned.
    template <typename T> static T* c(QWidget* w, const QString& nome) {
        T* figlio = w->findChild<T*>(nome);
        EXPECT_NE(figlio, nullptr) << nome.toStdString();
        return figlio;
    }
    static void clic(QWidget* finestra, const char* pulsante) {
        c<QPushButton>(finestra, QString::fromLatin1(pulsante))->click();
    }
};

// With no definitions stored the options window appears twice. The first step closes it, the
// second confirms it, and the built-ins are written after that confirmation.
TEST_F(StampeParametricheDalMenu, FirstUseKeepsTheOptionsAndWritesTheBuiltIns) {
    QString dopoLaChiusura;
    passi << [](QWidget* par) {
        par->close();
    };
    passi << [&](QWidget* par) {
        // This runs when the second window is shown, between the closing and the confirmation, so
        // it proves that closing alone already stored the default record.
        dopoLaChiusura =
            valore("SELECT campo_07 FROM XX_PAR_REGLUTEM WHERE cod_rec = '007'").toString();
        clic(par, "CmdOK");
    };
    QWidget* finestra = apri();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    EXPECT_EQ(modali, QStringList({"Par_STAR", "Par_STAR"}));
    EXPECT_EQ(dopoLaChiusura, QString(14, u'0') + "   " + QString(13, u'0'));
    // The messages are compared as a whole list, so the notice must come first and the insertions
    // must follow in the order of kStampe.
    QStringList attesi{"Non esistono stampe impostate. Segue l'input dei Parametri di Stampa"};
    for (const auto& p : StampePredefinite::kStampe)
        attesi << QStringLiteral("Inserita la stampa <%1> nella lista.").arg(p.nome);
    EXPECT_EQ(a.dialoghi.testi(), attesi);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_STAMPE WHERE tip_sta = '0' AND riga_fil IS NULL")
                  .toInt(),
              4);
    // The two halves around the slash run in parallel, two digits per column: code 00 has width
    // 03, 01 has width 15, 03 has width 02 and 92 has width 08.
    EXPECT_EQ(valore("SELECT riga_campi || '/' || len_campi FROM XX_PAR_STAMPE WHERE des_sta = "
                     "'DATI CONTABILI DA ARTICOLI'")
                  .toString(),
              "000103927172227475767788899091/031502080403100810081008100810");
    EXPECT_EQ(c<QComboBox>(finestra, "Stampa_Sel")->currentText(),
              "ANAGRAFICA ARTICOLI PRIMA PARTE");
}

// No step is queued, so CmdOK is not clicked in either options window and no definition gets
// written.
TEST_F(StampeParametricheDalMenu, OptionsClosedTwiceWithoutDefinitionsCloseThePrintWindow) {
    QPointer<QWidget> finestra = apri();
    EXPECT_EQ(modali, QStringList({"Par_STAR", "Par_STAR"}));
    // The window may be hidden or already deleted by now. QPointer turns null on deletion, so both
    // outcomes can be awaited without touching a dead object.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finestra.isNull() || !finestra->isVisible(); }));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_STAMPE WHERE tip_sta = '0'").toInt(), 0);
}

TEST_F(StampeParametricheDalMenu, EditorAndOptionsFromThePrintWindow) {
    QString campo07 = QString(14, u'0') + "   " + QString(13, u'0');
    campo07[4] = u'2';
    predefinite(campo07);
    QWidget* finestra = apri();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    EXPECT_EQ(finestra->windowTitle(), "Stampe Parametriche da Articoli e Movimenti di Magazzino");
    auto* stampe = c<QComboBox>(finestra, "Stampa_Sel");
    ASSERT_EQ(stampe->currentText(), "DATI CONTABILI DA ARTICOLI");
    EXPECT_TRUE(c<QPushButton>(finestra, "CmdOK")->isEnabled());

    QStringList spuntati;
    // The step runs while clic on Crea_Stampa is still executing, so the captured list is alive
    // and complete by the time it is sorted.
    passi << [&spuntati](QWidget* editor) {
        for (auto* casella : editor->findChildren<QCheckBox*>()) {
            if (!casella->objectName().startsWith("Stampa1_") || !casella->isChecked())
                continue;
            // The prefix "Stampa1_" has eight characters, and what follows is the code that also
            // ends the name of the width field. Padding to two digits makes the text sort agree
            // with the numeric order: 3 becomes "03=02".
            const QString indice = casella->objectName().mid(8);
            spuntati << QStringLiteral("%1=").arg(indice.toInt(), 2, 10, QChar(u'0')) +
                            c<QLineEdit>(editor, "Lc_A_" + indice)->text();
        }
        // Adding one column must change the stored definition at its end and nowhere else: the
        // codes gain 93 and the widths gain 10.
        c<QCheckBox>(editor, "Stampa1_93")->click();
        clic(editor, "Cmd_Salva");
        editor->close();
    };
    // The print exists already, so saving asks whether to overwrite it; the answer is queued
    // before the editor opens.
    a.dialoghi.rispondi(true);
    clic(finestra, "Crea_Stampa");
    EXPECT_EQ(modali, QStringList{"Par_Stam"});
    spuntati.sort();
    EXPECT_EQ(spuntati,
              QStringList({"00=03", "01=15", "03=02", "22=10", "71=04", "72=03", "74=08", "75=10",
                           "76=08", "77=10", "88=08", "89=10", "90=08", "91=10", "92=08"}));
    ASSERT_FALSE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(a.dialoghi.voci().first().testo,
              "La Stampa <DATI CONTABILI DA ARTICOLI> già esiste in archivio." + kACapo +
                  "Vuoi Sovrascriverla ?");
    EXPECT_EQ(valore("SELECT riga_campi || '/' || len_campi FROM XX_PAR_STAMPE WHERE des_sta = "
                     "'DATI CONTABILI DA ARTICOLI'")
                  .toString(),
              "00010392717222747576778889909193/03150208040310081008100810081010");
    // After the save the list must still stand on the edited print, at the index chosen by the
    // record.
    EXPECT_EQ(stampe->currentIndex(), 2);
    EXPECT_EQ(stampe->currentText(), "DATI CONTABILI DA ARTICOLI");

    // The options are closed without CmdOK, so the test covers the path where closing alone saves
    // the edited field.
    passi << [](QWidget* opzioni) {
        auto* decimali = c<QLineEdit>(opzioni, "Num_Dec_Qta");
        decimali->setFocus();
        decimali->setText("2");
        opzioni->close();
    };
    clic(finestra, "Cmd_Par");
    EXPECT_EQ(modali.last(), "Par_STAR");
    EXPECT_EQ(
        valore("SELECT campo_07 FROM XX_PAR_REGLUTEM WHERE cod_rec = '007'").toString().mid(6, 1),
        "2");
    // The stored character at index 6 must also reach the window that is already open, since the
    // next print takes its decimals from this state and not from a reopened window.
    EXPECT_EQ(static_cast<FrmZqQXSTAR*>(finestra)->stato().Dec_Qta, 2);
    EXPECT_TRUE(c<QPushButton>(finestra, "CmdOK")->isEnabled());
}

TEST_F(StampeParametricheDalMenu, EveryListAndLookupOfTheWindowOffersALineOnTheDemo) {
    predefinite(QString(14, u'0') + "   " + QString(13, u'0'));
    QWidget* finestra = apri();
    ASSERT_NE(finestra, nullptr);
    for (const char* lista : {"Stampa_Sel", "Deposito_Sel", "Doc_Sel", "Omaggi_Sel", "Lav_Sel"}) {
        auto* box = c<QComboBox>(finestra, QString::fromLatin1(lista));
        EXPECT_GT(box->count(), 0) << lista;
    }
    auto* documenti = c<QComboBox>(finestra, "Doc_Sel");
    // The separator has to lie inside the list, with at least two entries before it and one after.
    // A missing text gives -1 from findText and fails the same check.
    EXPECT_GT(documenti->findText("----Per Mov.Impegni/Ordini----"), 1);
    EXPECT_LT(documenti->findText("----Per Mov.Impegni/Ordini----"), documenti->count() - 1);
    EXPECT_GT(c<QComboBox>(finestra, "Omaggi_Sel")->count(), 1);

    AmbienteLista ambiente{contestoHost(a.stato, QStringLiteral("0"))};
    struct Caso {
        qint16 tipo;
        const char* filtro;
    };
    // The lookups are loaded directly through caricaLista, without opening their windows. Type 4
    // is tried both with and without a filter, and types 4 and 26 also with a negative sign.
    const Caso casi[] = {{2, ""},  {3, "VIN"}, {4, ""},  {-4, ""},     {5, "0012026"},
                         {12, ""}, {14, ""},   {19, ""}, {22, ""},     {25, ""},
                         {26, ""}, {-26, ""},  {34, ""}, {4, "000201"}};
    for (const Caso& caso : casi) {
        RichiestaLista r;
        r.Tipo_Lista = caso.tipo;
        r.Filtro_Lista = QString::fromLatin1(caso.filtro);
        const RigheLista caricate = caricaLista(r, ambiente);
        EXPECT_FALSE(caricate.righe.isEmpty()) << caso.tipo << " " << caso.filtro;
        EXPECT_TRUE(caricate.fallimenti.empty()) << caso.tipo << " " << caso.filtro;
    }
    // Checked last so that it covers the opening of the window as well as the loading of the
    // lists: none of it may have raised a message.
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

} // namespace

namespace {

// The accounting print of ART1 and ART2 from the window to the text file, as the user runs it.
TEST_F(StampeParametricheDalMenu, OkPrintsTheChosenDefinitionToTheTextFile) {
    ASSERT_NO_FATAL_FAILURE(aziendaDelCampione());
    QWidget* finestra = apri();
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(c<QComboBox>(finestra, "Stampa_Sel")->currentText(), "DATI CONTABILI DA ARTICOLI");
    c<QLineEdit>(finestra, "Dt_Stampa")->setText("31/12/2024");
    c<QLineEdit>(finestra, "Anno_Sel")->setText("2024");
    c<QRadioButton>(finestra, "dstampa_2")->click();
    QTemporaryDir cartella;
    const QString file = cartella.filePath("stampa.txt");
    a.dialoghi.scegliFile(file);
    // svuota drops the messages gathered so far, so the comparison below sees just this run. The
    // file choice queued above still takes effect.
    a.dialoghi.svuota();
    clic(finestra, "CmdOK");

    ASSERT_FALSE(a.dialoghi.richiesteFile().isEmpty());
    EXPECT_EQ(a.dialoghi.richiesteFile().last().nomeFile, "Stampa_Articoli_20241231.txt");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Elaborazione Terminata"});
    QFile stampato(file);
    ASSERT_TRUE(stampato.open(QIODevice::ReadOnly));
    QStringList righe = QString::fromLatin1(stampato.readAll()).split("\r\n");
    // The last line of the report also ends with CR LF, so the split leaves an empty element at
    // the end.
    righe.removeLast();
    // The page width follows from the definition: its 15 columns are 117 characters wide and each
    // closes with a bar, which makes 132. The heading agrees, with 114 padded characters plus the
    // 18 of the sheet number.
    const QString uguali(132, u'=');
    const QString regola =
        "---|---------------|--|--------|----|---|----------|--------|----------|--------|------"
        "----|--------|----------|--------|----------|";
    // Quantities and values are summed, for example 10,00 + 5,00 = 15,00 for the initial stock and
    // 15,00 + 10,00 = 25,00 for its value. The standard cost is a unit figure, so its cell in the
    // totals line stays blank.
    EXPECT_EQ(
        righe,
        (QStringList{
            uguali,
            QString("=== STAMPA PARAMETRICA ARTICOLI - Società: CANTINA DEMO").leftJustified(114) +
                "Foglio n. 0001 ===",
            uguali,
            "Dep.:001 Es.: 2024",
            regola,
            "N.R|Cod.Articolo   |UM|ESISTENZ|Eser|Dep|Costo     |Giacenza|Valore Gia|Carichi "
            "|Valore Car|Scarichi|Valore Sca|Scarichi|Valore Sca|",
            "   |               |  |        |    |   |Standard  |Iniziale|Iniziale  |Fornitor|"
            "Fornitori |Rettific|Rettifiche|Altri   |Altri     |",
            regola,
            "  1|ART1           |PZ|   20,00|2024|001|      1,50|   10,00|     15,00|   20,00|    "
            " 30,00|    2,00|      3,00|    8,00|     12,00|",
            "  2|ART2           |PZ|    0,00|2024|001|      2,00|    5,00|     10,00|    0,00|    "
            "  0,00|    0,00|      0,00|    5,00|     10,00|",
            regola,
            "   |TOTALI         |  |   20,00|    |   |          |   15,00|     25,00|   20,00|    "
            " 30,00|    2,00|      3,00|   13,00|     22,00|",
            regola,
            "Data Stampa: 31/12/2024 - DATI CONTABILI DA ARTICOLI",
        }));
}

} // namespace

namespace {

// The same print as a workbook: its sheet holds the heading of the depot, the captions, the
// lines, the totals and the trailer, without rules and page headings.
TEST_F(StampeParametricheDalMenu, OkPrintsTheChosenDefinitionToTheWorkbook) {
    ASSERT_NO_FATAL_FAILURE(aziendaDelCampione());
    QWidget* finestra = apri();
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(c<QComboBox>(finestra, "Stampa_Sel")->currentText(), "DATI CONTABILI DA ARTICOLI");
    c<QLineEdit>(finestra, "Dt_Stampa")->setText("31/12/2024");
    c<QLineEdit>(finestra, "Anno_Sel")->setText("2024");
    c<QRadioButton>(finestra, "dstampa_2")->click();
    // The destination stays the same as for the text file; this tick turns the output into a
    // workbook and the suggested extension into xlsx.
    c<QCheckBox>(finestra, "For_Excel")->click();
    QTemporaryDir cartella;
    const QString file = cartella.filePath("stampa.xlsx");
    a.dialoghi.scegliFile(file);
    a.dialoghi.svuota();
    clic(finestra, "CmdOK");

    ASSERT_FALSE(a.dialoghi.richiesteFile().isEmpty());
    EXPECT_EQ(a.dialoghi.richiesteFile().last().nomeFile, "Stampa_Articoli_20241231.xlsx");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Elaborazione Terminata"});
    // Cells carry the same formatted texts as the text report, without padding. Captions remain
    // cut to the column width, as in "Valore Gia", and the blank cells of the totals line are kept
    // so that figures stay under their columns.
    EXPECT_EQ(righeCartella(file),
              (QList<QStringList>{
                  {"Dep.:001 Es.: 2024"},
                  {"N.R", "Cod.Articolo", "UM", "ESISTENZ", "Eser", "Dep", "Costo", "Giacenza",
                   "Valore Gia", "Carichi", "Valore Car", "Scarichi", "Valore Sca", "Scarichi",
                   "Valore Sca"},
                  {"", "", "", "", "", "", "Standard", "Iniziale", "Iniziale", "Fornitor",
                   "Fornitori", "Rettific", "Rettifiche", "Altri", "Altri"},
                  {"1", "ART1", "PZ", "20,00", "2024", "001", "1,50", "10,00", "15,00", "20,00",
                   "30,00", "2,00", "3,00", "8,00", "12,00"},
                  {"2", "ART2", "PZ", "0,00", "2024", "001", "2,00", "5,00", "10,00", "0,00",
                   "0,00", "0,00", "0,00", "5,00", "10,00"},
                  {"", "TOTALI", "", "20,00", "", "", "", "15,00", "25,00", "20,00", "30,00",
                   "2,00", "3,00", "13,00", "22,00"},
                  {"Data Stampa: 31/12/2024 - DATI CONTABILI DA ARTICOLI"},
              }));
}

} // namespace

namespace {

// On the demo company the year stock rows and the order stock rows agree with the year's
// movements and order rows: each accounting built-in prints, at the cellar and at the oil mill,
// the same totals from the stock rows as from the movements of the year, with figures.
TEST_F(StampeParametricheDalMenu, YearAndPeriodTotalsAgreeOnTheDemo) {
    predefinite(QString(14, u'0') + "   " + QString(13, u'0'));
    QWidget* finestra = apri();
    ASSERT_NE(finestra, nullptr);
    QTemporaryDir cartella;
    int corsa = 0;
    // The totals line of a run to the text file.
    const auto totali = [&](bool periodo) {
        c<QLineEdit>(finestra, "Dt_Stampa")->setText("31/12/2026");
        c<QLineEdit>(finestra, "Anno_Sel")->setText("2026");
        c<QLineEdit>(finestra, "TData")->setText("01/01/2026");
        c<QLineEdit>(finestra, "TDataF")->setText("31/12/2026");
        auto* saldi = c<QCheckBox>(finestra, "Saldi_Da_Mov");
        // click toggles the box, so it is used just when the state differs. The state is read anew
        // at each run because choosing another print can change the tick.
        if (saldi->isChecked() != periodo)
            saldi->click();
        c<QRadioButton>(finestra, "dstampa_2")->click();
        // A fresh number for each run, stampa1.txt, stampa2.txt and so on, keeps a run that writes
        // nothing from being judged on an earlier file.
        const QString file = cartella.filePath(QStringLiteral("stampa%1.txt").arg(++corsa));
        a.dialoghi.scegliFile(file);
        a.dialoghi.svuota();
        clic(finestra, "CmdOK");
        EXPECT_EQ(a.dialoghi.testi(), QStringList{"Elaborazione Terminata"});
        QFile stampato(file);
        EXPECT_TRUE(stampato.open(QIODevice::ReadOnly));
        QStringList righe;
        for (const QString& riga : QString::fromLatin1(stampato.readAll()).split("\r\n"))
            if (riga.contains("|TOTALI "))
                righe << riga;
        return righe;
    };
    // Matches a cell whose first digit is not zero: "|   20,00|" does, "|    0,00|" does not.
    // Without this check two totals lines full of zeros would count as agreement.
    static const QRegularExpression cifra(QStringLiteral("\\|[ -]*[1-9][0-9.]*(,\\d+)?\\|"));
    auto* stampe = c<QComboBox>(finestra, "Stampa_Sel");
    auto* depositi = c<QComboBox>(finestra, "Deposito_Sel");
    for (const char* nome : {"DATI CONTABILI DA ARTICOLI", "DATI CONTABILI DA ORDINI E IMPEGNI"}) {
        for (const char* deposito : {"001", "002"}) {
            SCOPED_TRACE(std::string(nome) + " " + deposito);
            stampe->setCurrentIndex(stampe->findText(QString::fromLatin1(nome)));
            ASSERT_EQ(stampe->currentText(), nome);
            // Entries begin with the depot code and continue with other text, hence the prefix
            // match. A code not found gives -1, which empties the selection and is caught by the
            // assertion below.
            depositi->setCurrentIndex(
                depositi->findText(QString::fromLatin1(deposito), Qt::MatchStartsWith));
            ASSERT_TRUE(depositi->currentText().startsWith(deposito));
            // The first run reads the stock rows of the year and must give one totals line, as a
            // single depot is chosen. The second reads the movements from 01/01 to 31/12 and must
            // reproduce that line character by character.
            const QStringList esercizio = totali(false);
            ASSERT_EQ(esercizio.size(), 1);
            EXPECT_TRUE(esercizio[0].contains(cifra)) << esercizio[0].toStdString();
            EXPECT_EQ(totali(true), esercizio);
        }
    }
}

} // namespace
