/*
 * Runs the oil menu entries on the demo company and checks the windows, the rows they store and
 * the text files they print. A test opens its window through the menu action, fills it with the
 * fixture's helpers and, for a print, hands the recording dialogs their answers and the file name
 * before it clicks the button that starts the run. Afterwards it compares the recorded messages,
 * the file and the tables. Most register runs also call cartellaUpload before the window opens, to
 * point QLUTEM_HOME at the test folder, and TearDown removes the variable again.
 */
#include "support/MenuDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/ParametriCondivisi.h"
#include "oil/FinestreOlio.h"
#include "oil/register/FrmZqRegOli.h"
#include "oil/telematic/Q_OlPaEx.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"
#include "support/AvvioSenzaParConnESceAzi.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class OlioDalMenu : public MenuDemoDiProva {
protected:
    // PATH_FILE_TEMP is pointed at the test's folder before the menu starts, so windows opened
    // from the menu already find it.
    void SetUp() override {
        preparaDemo();
        a.scrivi(QStringLiteral("PATH_FILE_TEMP"), a.cartella.path());
        avviaMenu(registraFinestreOlio);
    }
    // Checks the caption, triggers the action and waits until the window is active, since the
    // focus changes made by the other helpers need an active window. A missing action ends the
    // helper at once because the next lines use it. The problems are reported with EXPECT, so
    // callers must still test the result for null.
    QWidget* apri(const char* voce, const QString& didascalia, const QString& nome) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(voce));
        EXPECT_TRUE(azione && azione->isEnabled()) << voce;
        if (!azione)
            return nullptr;
        EXPECT_EQ(azione->text(), didascalia);
        azione->trigger();
        QWidget* finestra = menu->finestre().aperta(nome);
        EXPECT_NE(finestra, nullptr);
        if (finestra) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
        }
        return finestra;
    }
    // Types key by key, so the field goes through the same input handling as with a user.
    // selectAll makes the first key replace the old text; with an empty testo no key is sent and
    // the old text stays.
    static void digita(QWidget* w, const char* nome, const QString& testo) {
        auto* c = w->findChild<QLineEdit*>(QString::fromLatin1(nome));
        ASSERT_NE(c, nullptr) << nome;
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, testo);
    }
    // findText matches the whole item text by default. A text not found gives -1, which has to
    // stop here, because setCurrentIndex(-1) would silently clear the choice.
    static void scegli(QWidget* w, const char* nome, const QString& voce) {
        auto* l = w->findChild<QComboBox*>(QString::fromLatin1(nome));
        ASSERT_NE(l, nullptr) << nome;
        l->setFocus();
        const int indice = l->findText(voce);
        ASSERT_GE(indice, 0) << voce.toStdString();
        l->setCurrentIndex(indice);
    }
    // Looks for QAbstractButton, so one helper serves push buttons, radio buttons and check boxes.
    // click does nothing on a disabled button; that shows only in the checks that follow.
    static void clic(QWidget* w, const char* nome) {
        auto* p = w->findChild<QAbstractButton*>(QString::fromLatin1(nome));
        ASSERT_NE(p, nullptr) << nome;
        p->click();
    }

    // The program folder is the test's folder: the demo's telematic folder of export record
    // "012", upload/, lies there. Returns that folder as the run names it.
    QString cartellaUpload() {
        // The variable must be set before the register window is opened. The path returned ends
        // with a slash, so callers append "002/" or a file name directly.
        qputenv("QLUTEM_HOME", a.cartella.path().toUtf8());
        return a.cartella.filePath("upload") + u'/';
    }
    // The environment belongs to the process, so a value left behind would reach the tests that
    // run after this one. Unsetting a variable that was never set does no harm.
    void TearDown() override { qunsetenv("QLUTEM_HOME"); }
    // The oil register window from a menu item of it, on a text file.
    QWidget* apriRegistro(const char* voce, const QString& didascalia) {
        QWidget* w = apri(voce, didascalia, kFinestraFrmZqRegOli);
        if (w)
            clic(w, "dstampa_2");
        return w;
    }
    // The demo's year 2026 to the end of November, the focus left on the year.
    static void periodo2026(QWidget* w) {
        digita(w, "Anno_Sel", "2026");
        digita(w, "TData", "01/01/2026");
        digita(w, "TDataF", "30/11/2026");
        // Moving the focus off TDataF ends the editing of the last date, and processEvents lets
        // the window handle what is queued before the caller clicks anything.
        w->findChild<QWidget*>("Anno_Sel")->setFocus();
        QApplication::processEvents();
    }
    static QString testoDi(const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        // Latin-1 turns each byte into one character, so column positions in the text equal those
        // in the file. A file that did not open gives an empty text, and the searches for content
        // then fail too.
        return QString::fromLatin1(f.readAll());
    }
};

const QString kVoceRegistro =
    QStringLiteral("Stampa Registro di Carico e Scarico delle Olive e degli Oli ");

TEST_F(OlioDalMenu, OrigineSalvataEStampataSuFile) {
    QWidget* w = apri("M_Tab_Oli1", "Tabella delle Designazione d'Origine delle Olive e degli Oli",
                      "Q_TB_OLI");
    ASSERT_NE(w, nullptr);
    digita(w, "Cod_Rec", "SPA02");
    digita(w, "Des_Tab", "Vergine spagnolo biologico");
    scegli(w, "Extr_Sel", "1 Olio di Oliva Vergine");
    scegli(w, "Tipo_Sel", "02 Paese Comunitario");
    scegli(w, "Spec_Sel", "002 ES-Spagna");
    scegli(w, "Tp_Lav_Sel", "1 Prima Spremitura a Freddo");
    scegli(w, "Tp_BioCon_Sel", "1 Biologico");
    w->findChild<QLineEdit*>("Nota_Tab")->setFocus();
    clic(w, "Salva");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();

    Db& db = a.stato.connessioni.azienda();
    const auto r = db.primaRiga("SELECT * FROM XX_TAB_ORIGINE WHERE Cod_Ori = 'SPA02'");
    // The query can succeed and still find no row, so both the outcome and the optional are tested
    // before the record is read.
    ASSERT_TRUE(r.ok() && r.valore);
    // The number in front of each choice is stored without leading zeros: "02 Paese Comunitario"
    // becomes 2 in Tp_Ori, "1 Olio di Oliva Vergine" becomes 1 in Ex_Ori, and "002 ES-Spagna"
    // becomes 2 in Sp_Ori.
    EXPECT_EQ(r.valore->value("Tp_Ori").toString(), "2");
    EXPECT_EQ(r.valore->value("Ex_Ori").toString(), "1");
    EXPECT_EQ(r.valore->value("Sp_Ori").toString(), "2");
    EXPECT_EQ(r.valore->value("Tp_Lav").toString(), "1");
    EXPECT_EQ(r.valore->value("Fl_Bio").toString(), "1");
    EXPECT_TRUE(r.valore->isNull("Lib_Ori"));
    EXPECT_TRUE(r.valore->isNull("Obs_Ori"));
    // A successful save empties the form and puts the focus back on the code, ready for the next
    // origin.
    EXPECT_EQ(w->findChild<QLineEdit*>("Cod_Rec")->text(), "");
    EXPECT_EQ(w->findChild<QLineEdit*>("Des_Tab")->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), w->findChild<QLineEdit*>("Cod_Rec"));

    clic(w, "Tp_Lav_1");
    clic(w, "dstampa_2");
    const QString file = a.cartella.filePath("Tab_Origine_Oli.txt");
    // The file name has to be given before the click, because the click returns only when the
    // print is over.
    a.dialoghi.scegliFile(file);
    clic(w, "Cms_Stampa");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Elaborazione Terminata"});
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromLatin1(f.readAll()).split("\r\n");
    // Compared as a whole line, so column widths count as well. Longer texts are cut to their
    // column: "02 Paese Comunitario" keeps 15 characters, "002 ES-Spagna" keeps 10, while the code
    // SPA02 is padded to 15.
    EXPECT_TRUE(righe.contains("|SPA02          |Vergine spagnolo biologico          |1 Olio di "
                               "Oliva|02 Paese Comuni|002 ES-Spa|000|          |1 Prima "
                               "Spremit|1 Biologico    |"))
        << righe.join("\n").toStdString();
    w->close();
}

TEST_F(OlioDalMenu, ProgressiviTelematiciPoiIlRecordOlioComeSalvato) {
    QWidget* par = apri(
        "M_Par_Oli", "Parametri del Registro Carico e Scarico delle Olive e degli Oli", "Par_ROli");
    ASSERT_NE(par, nullptr);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(par->findChild<QLineEdit*>("Gruppo_M_0")->text(), "OLI");
    // Two edits that are never saved. After the telematic window closes, the fields must show the
    // stored record again: the first goes from ZZZ back to OLI, the fourth from empty back to OLV.
    par->findChild<QLineEdit*>("Gruppo_M_0")->setText("ZZZ");
    par->findChild<QLineEdit*>("Gruppo_M_3")->setText("");

    QString esito;
    // Fires while clic below is still inside the telematic window's modal loop, which is why it is
    // queued first and may capture esito by reference. With par as context, the call is dropped if
    // that window is destroyed.
    QTimer::singleShot(100, par, [&] {
        auto* trasmissione = par->findChild<Q_OlPaEx*>();
        if (!trasmissione) {
            esito = "nessuna finestra";
            return;
        }
        trasmissione->findChild<QPushButton*>("CmdOK")->click();
        esito = trasmissione->isVisible() ? "aperta" : "chiusa";
    });
    clic(par, "Cmd_Par");
    // Tells three failures apart: an empty text means that the timer never ran, "nessuna finestra"
    // that no telematic window existed, "aperta" that CmdOK did not close it.
    EXPECT_EQ(esito, "chiusa");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    const QStringList gruppi{"OLI", "SFU", "BOT", "OLV", "SOT"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(par->findChild<QLineEdit*>(QString("Gruppo_M_%1").arg(k))->text(), gruppi[k])
            << k;
    EXPECT_EQ(par->findChild<QLineEdit*>("Cod_Doc_13")->text(), "0,916");

    Db& db = a.stato.connessioni.azienda();
    const auto r = db.scalare("SELECT campo_15 FROM XX_PAR_EXPORT WHERE cod_rec = '012'");
    ASSERT_TRUE(r.ok() && r.valore);
    EXPECT_EQ(r.valore->toString().right(1), "1");
    par->close();
}

TEST_F(OlioDalMenu, RegistroOlioSulDeposito002) {
    QWidget* w = apri("M_RegOli1", kVoceRegistro, kFinestraFrmZqRegOli);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(w->windowTitle(),
              "Registro di Carico Scarico degli Oli Vergini e Extra Vergini di Oliva");
    // The default depot of the telematic parameters, the year of today, the first print.
    EXPECT_EQ(w->findChild<QComboBox*>("Deposito_Sel")->currentText(), "002 - Oleificio");
    const QString anno = QString::number(QDate::currentDate().year());
    EXPECT_EQ(w->findChild<QLineEdit*>("Anno_Sel")->text(), anno);
    EXPECT_EQ(w->findChild<QLineEdit*>("TData")->text(), "01/01/" + anno);
    EXPECT_TRUE(w->findChild<QRadioButton*>("Sc_St_0")->isChecked());
    // The menu entry hands its kind of work over through these shared values, and M_RegOli1 leaves
    // "01" there.
    EXPECT_EQ(menu->finestre().ultimiValori().Tipo_Lavoro, "01");
    const auto* registro = qobject_cast<FrmZqRegOli*>(w);
    ASSERT_NE(registro, nullptr);
    EXPECT_EQ(registro->stato().Gruppi_Olio[3], "OLV");
    EXPECT_EQ(registro->stato().Tp_Doc_Scarico, "MS");

    // The other items raise the same window unchanged.
    w->findChild<QLineEdit*>("Anno_Sel")->setText("2025");
    for (const char* voce : {"M_RegOli2", "M_RegOli3"}) {
        QAction* azione = menu->findChild<QAction*>(QString::fromLatin1(voce));
        ASSERT_TRUE(azione && azione->isEnabled()) << voce;
        azione->trigger();
        // The same pointer shows that no second window was made, and the kept year that the first
        // was not filled again. Sc_St_0 stays checked although these entries select Sc_St_1 and
        // Sc_St_2 when they open the window themselves.
        EXPECT_EQ(menu->finestre().aperta(kFinestraFrmZqRegOli), w) << voce;
        EXPECT_EQ(w->findChild<QLineEdit*>("Anno_Sel")->text(), "2025") << voce;
        EXPECT_TRUE(w->findChild<QRadioButton*>("Sc_St_0")->isChecked()) << voce;
    }
    w->close();
}

TEST_F(OlioDalMenu, RegistroOlioDiProvaDelDeposito002) {
    // Called for its effect on the environment only; the path it returns is not needed here.
    cartellaUpload();
    QWidget* w = apriRegistro("M_RegOli1", kVoceRegistro);
    ASSERT_NE(w, nullptr);
    periodo2026(w);
    // Emptied after the window is filled, so the exact list compared below holds only what the run
    // itself shows.
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true); // "Confermi la stampa dal 01 Gennaio dell'anno ?"
    const QString file = a.cartella.filePath("Reg_Olio_20261130.txt");
    a.dialoghi.scegliFile(file);
    clic(w, "CmdOK");
    // Every article of the register has its origin and format: no run log.
    const QStringList attesi{"Confermi la stampa dal 01 Gennaio dell'anno ?",
                             "Elaborazione Terminata"};
    EXPECT_EQ(a.dialoghi.testi(), attesi) << a.dialoghi.testi().join(" / ").toStdString();
    // The name of the log is made of the depot and the end of the period: 002 followed by
    // 20261130.
    EXPECT_FALSE(QFile::exists(a.cartella.filePath("upload/Errori_00220261130.log")));
    const QString testo = testoDi(file);
    // Oil, olive and pomace rows of depot 002 in a trial print.
    EXPECT_TRUE(testo.contains("OEV01")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("OLV10")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("SAN01")) << testo.toStdString();
    EXPECT_TRUE(testo.contains(" STAMPA DI PROVA")) << testo.toStdString();
    w->close();
}

TEST_F(OlioDalMenu, RiepilogoMovimentiDelDeposito002) {
    cartellaUpload();
    QWidget* w = apriRegistro("M_RegOli2", "Riepilogo Semestrale della movimentazione degli Oli ");
    ASSERT_NE(w, nullptr);
    // The menu entry decides which print is already selected when the window opens: M_RegOli2
    // gives Sc_St_1, with the trial kind Tstampa_0.
    EXPECT_TRUE(w->findChild<QRadioButton*>("Sc_St_1")->isChecked());
    EXPECT_TRUE(w->findChild<QRadioButton*>("Tstampa_0")->isChecked());
    EXPECT_FALSE(w->findChild<QWidget*>("Frm_pdv")->isEnabled());
    EXPECT_EQ(w->findChild<QComboBox*>("Deposito_Sel")->currentText(), "002 - Oleificio");
    periodo2026(w);
    a.dialoghi.svuota();
    const QString file = a.cartella.filePath("Reg_Olio_20261130.txt");
    a.dialoghi.scegliFile(file);
    clic(w, "CmdOK");
    // value with the last index yields an empty text when no message was recorded, so the check
    // fails cleanly instead of reading past an empty list. Messages before the last one are
    // allowed here.
    EXPECT_EQ(a.dialoghi.testi().value(a.dialoghi.testi().size() - 1), "Elaborazione Terminata")
        << a.dialoghi.testi().join(" / ").toStdString();
    const QString testo = testoDi(file);
    EXPECT_TRUE(testo.contains("RIEPILOGO PERIODICO DELLA MOVIMENTAZIONE")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("Deposito:002 - Oleificio")) << testo.toStdString();
    // The leading \n ties the match to the start of a row, and " +" accepts whatever padding
    // follows the code and the description.
    EXPECT_TRUE(testo.contains(
        QRegularExpression("\\n01 +\\|Olio extravergine italiano +\\|EXTRA VERGINE  \\|")))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(QRegularExpression("\\n +\\|TOTALE GENERALE +\\| +\\|")))
        << testo.toStdString();
    // Tstampa_0 is checked here too, yet the summary does not carry the mark that the register
    // prints in a trial run.
    EXPECT_FALSE(testo.contains("STAMPA DI PROVA")) << testo.toStdString();
    w->close();
}

TEST_F(OlioDalMenu, RiepilogoPerFornitoriEClientiDelDeposito002) {
    cartellaUpload();
    QWidget* w = apriRegistro("M_RegOli3",
                              "Riepilogo Semestrale degli Oli Sfusi raggr.per Fornitore/Cliente ");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->findChild<QRadioButton*>("Sc_St_2")->isChecked());
    EXPECT_TRUE(w->findChild<QComboBox*>("Tp_Sel")->isVisible());
    // The kind of oil starts with no choice, so the test has to pick one before it starts the
    // print.
    EXPECT_EQ(w->findChild<QComboBox*>("Tp_Sel")->currentIndex(), -1);
    periodo2026(w);
    scegli(w, "Tp_Sel", "1 - Olio Sfuso");
    // scegli left the focus on the combo box. Moving it back to the year lets the window take in
    // the choice before the run.
    w->findChild<QWidget*>("Anno_Sel")->setFocus();
    QApplication::processEvents();
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true); // "Confermi la stampa dal 01 Gennaio dell'anno ?"
    const QString file = a.cartella.filePath("Reg_Olio_20261130.txt");
    a.dialoghi.scegliFile(file);
    clic(w, "CmdOK");
    EXPECT_EQ(a.dialoghi.testi().value(0), "Confermi la stampa dal 01 Gennaio dell'anno ?");
    EXPECT_EQ(a.dialoghi.testi().value(a.dialoghi.testi().size() - 1), "Elaborazione Terminata")
        << a.dialoghi.testi().join(" / ").toStdString();
    const QString testo = testoDi(file);
    EXPECT_TRUE(testo.contains("RIEPILOGO PERIODICO DEGLI OLI SFUSI")) << testo.toStdString();
    EXPECT_TRUE(testo.contains(" Rlevazione:1 - Olio Sfuso")) << testo.toStdString();
    // The demo's bulk oil sale to a customer of depot 002.
    EXPECT_TRUE(testo.contains("02345670042|A  |Enoteca Langhe S.n.c.")) << testo.toStdString();
    // Quantities are printed with three decimals and a comma, right-aligned in 12 characters: 60
    // is 6 blanks and "60,000". The second quantity column of this row is blank.
    EXPECT_TRUE(testo.contains("IT   |      60,000|            |Olio extravergine italiano"))
        << testo.toStdString();
    w->close();
}

TEST_F(OlioDalMenu, VerificaDelDeposito002Nel2026) {
    cartellaUpload();
    QWidget* w = apri("M_RegOli1", kVoceRegistro, kFinestraFrmZqRegOli);
    ASSERT_NE(w, nullptr);
    digita(w, "Anno_Sel", "2026");
    // Moves the focus off the year, so the window works with 2026 when the kind of print is
    // chosen.
    w->findChild<QWidget*>("TData")->setFocus();
    QApplication::processEvents();

    // The demo company has no final print of the register yet.
    a.dialoghi.svuota();
    // Choosing the verification is enough to bring up the refusal; CmdOK is not clicked.
    clic(w, "Tstampa_2");
    QApplication::processEvents();
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Nell'anno 2026 non risulta stampato il registro del deposito <002 - "
                          "Oleificio>. Impossibile eseguire la stampa di controllo."});

    // A final print of the year to November, then the verification up to it.
    clic(w, "Tstampa_1");
    clic(w, "dstampa_2");
    digita(w, "TData", "01/01/2026");
    digita(w, "TDataF", "30/11/2026");
    w->findChild<QWidget*>("Anno_Sel")->setFocus();
    QApplication::processEvents();
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true); // "Confermi la stampa dal 01 Gennaio dell'anno ?"
    a.dialoghi.scegliFile(a.cartella.filePath("Reg_Olio_20261130.txt"));
    clic(w, "CmdOK");
    // Index 0 is the confirmation question, so the end message is at index 1. ASSERT is used
    // because the verification below needs a completed final print.
    ASSERT_EQ(a.dialoghi.testi().value(1), "Elaborazione Terminata")
        << a.dialoghi.testi().join(" / ").toStdString();
    // The date of the last final print is read from the window and then used for both the expected
    // range and the file name.
    const QString ultima = w->findChild<QLabel*>("Dt_Ult_St")->text();
    ASSERT_FALSE(ultima.isEmpty());

    clic(w, "Tstampa_2");
    // With a final print on record the same choice is accepted and sets the period itself, from
    // the start of the year to the date of that print.
    EXPECT_EQ(w->findChild<QLineEdit*>("TData")->text(), "01/01/2026");
    EXPECT_EQ(w->findChild<QLineEdit*>("TDataF")->text(), ultima);
    a.dialoghi.svuota();
    a.dialoghi.rispondi(false); // the parties are not checked
    // Turns dd/MM/yyyy into yyyyMMdd: for 30/11/2026, right(4) gives 2026, mid(3, 2) gives 11 and
    // left(2) gives 30, so the name ends in 20261130.
    const QString file = a.cartella.filePath("Reg_Olio_" + ultima.right(4) + ultima.mid(3, 2) +
                                             ultima.left(2) + ".txt");
    a.dialoghi.scegliFile(file);
    clic(w, "CmdOK");
    EXPECT_EQ(a.dialoghi.testi().last(), "Elaborazione Terminata")
        << a.dialoghi.testi().join(" / ").toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromLatin1(f.readAll()).split("\r\n");
    // The demo's origin "01" and the closing line: what the final print stored is what its
    // movements sum to, for bulk, packaged oil and olives.
    for (const QString& inizio :
         {QStringLiteral("01          |"), QStringLiteral("TOTALE GENER|")}) {
        const auto riga = std::find_if(righe.begin(), righe.end(),
                                       [&](const QString& r) { return r.startsWith(inizio); });
        ASSERT_NE(riga, righe.end()) << inizio.toStdString();
        const QStringList campi = riga->split(u'|');
        // The first figure must not be zero, otherwise the zero differences would prove nothing.
        // Those stand in columns 5, 10 and 15, one for each group of five, counting the label as
        // column 0.
        EXPECT_NE(campi.value(1), "       0,000") << riga->toStdString();
        for (const int differenza : {5, 10, 15})
            EXPECT_EQ(campi.value(differenza), "     0,000") << riga->toStdString();
    }
    const auto& voci = a.dialoghi.voci();
    // Searches the titles, not the texts: a verification must finish without any dialog about
    // updating the progressive totals.
    EXPECT_FALSE(std::any_of(voci.begin(), voci.end(), [](const auto& v) {
        return v.titolo == "Aggiornamento Progressivi Carico/Scarico";
    }));
    w->close();
}

// The register of depot 002 with the telematic files, from the menu on the demo company.
TEST_F(OlioDalMenu, RegistroOlioDiProvaConIFileUploadDelDeposito002) {
    Db& db = a.stato.connessioni.azienda();
    const QString cartella = cartellaUpload();
    // Taken before the window opens, to be compared after the run. The lambda is called on the
    // spot, so the guard object lives for this one query and not during the window's own work.
    const auto primaDelRecord = [&db] {
        const SqlServerDiProva::DellaProva dellaProva;
        return db.scalare("SELECT campo_06 || campo_08 || campo_09 || campo_11 FROM XX_PAR_EXPORT "
                          "WHERE cod_rec = '012'");
    }();
    QWidget* w = apriRegistro("M_RegOli1", kVoceRegistro);
    ASSERT_NE(w, nullptr);
    periodo2026(w);
    // Clicked after the period is set. The end date 20261130 is part of both file names, and their
    // first part is the same code that opens each record checked below.
    clic(w, "Genera_File_UpLoad");
    const QString operazioni = QStringLiteral("01234560041_20261130_00001_OPERREGI.txt");
    const QString anagrafiche = QStringLiteral("01234560041_20261130_00001_ANAGFCTO.txt");
    // The window names the files where the run writes them.
    EXPECT_EQ(w->findChild<QLabel*>("Nome_File_upload_1")->text(),
              cartella + QStringLiteral("002/") + operazioni);
    EXPECT_EQ(w->findChild<QLabel*>("Nome_File_upload_2")->text(),
              cartella + QStringLiteral("002/") + anagrafiche);
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true); // "Confermi la stampa dal 01 Gennaio dell'anno ?"
    a.dialoghi.scegliFile(a.cartella.filePath("Reg_Olio_20261130.txt"));
    clic(w, "CmdOK");
    // Every row has what the files ask: no run log; the end names the files.
    const QStringList attesi{"Confermi la stampa dal 01 Gennaio dell'anno ?",
                             QStringLiteral("Elaborazione Terminata\n\rFile nella cartella <") +
                                 cartella + QStringLiteral("002>: ") + operazioni +
                                 QStringLiteral(", ") + anagrafiche};
    EXPECT_EQ(a.dialoghi.testi(), attesi) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_FALSE(QFile::exists(cartella + QStringLiteral("Errori_00220261130.log")));

    // One 877-character record per oil row of depot 002 with an operation, the supplier's SIAN
    // code among the subjects.
    QFile f(cartella + QStringLiteral("002/") + operazioni);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> record = f.readAll().split('\n');
    // The file ends with a line feed, so split leaves an empty last element. Two elements
    // therefore mean at least one record, and the loop stops before the last.
    ASSERT_GE(record.size(), 2);
    for (qsizetype i = 0; i + 1 < record.size(); ++i) {
        // Splitting at the line feed leaves the carriage return on the record: 877 characters plus
        // 1 make 878.
        EXPECT_EQ(record.at(i).size(), 878) << i;
        EXPECT_TRUE(record.at(i).startsWith("01234560041     ;IT00012345;")) << i;
    }
    QFile s(cartella + QStringLiteral("002/") + anagrafiche);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_TRUE(s.readAll().contains(";0004455667;Rossi Mario"));
    // A trial print: record "012" and the parties as they were.
    {
        // The block ends the guard right after the query. Equal values show that a trial run, even
        // one that writes the files, uses up nothing in record "012".
        const SqlServerDiProva::DellaProva dellaProva;
        EXPECT_EQ(
            db.scalare("SELECT campo_06 || campo_08 || campo_09 || campo_11 FROM XX_PAR_EXPORT "
                       "WHERE cod_rec = '012'")
                .valore,
            primaDelRecord.valore);
    }
    w->close();
}

} // namespace
