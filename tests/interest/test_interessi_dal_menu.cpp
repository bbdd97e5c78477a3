/*
 * Drives the interest window as a user would: the menu is started on demo data, the window is
 * opened through its menu action, fields are typed and left, and the outcome is read from the
 * widgets, the recorded dialogs and the company database. Tests that need special rows write them
 * before apri() opens the window. An answer to a question is queued before the click that raises
 * it, because the click carries the whole operation through before the test goes on.
 */
#include "support/AvvioSenzaParConnESceAzi.h"
#include "support/CartelleProva.h"
#include "support/MenuDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/ParametriCondivisi.h"
#include "hostdb/ContestoHost.h"
#include "interest/FinestreInteressi.h"
#include "interest/FrmCINT.h"
#include "interest/ScadenzeInteressi.h"
#include "shell/AttivaModuli.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The interest window from the main window's menu on the demo company.
class InteressiDalMenu : public MenuDemoDiProva {
protected:
    void SetUp() override {
        preparaDemo();
        // The variable and the queued answer must both be in place before avviaMenu, since the
        // start-up question would otherwise find no reply waiting.
        qputenv("QLUTEM_HOME", CartelleProva::risorse().toLocal8Bit());
        a.dialoghi.rispondi(true); // "Conversione Tabelle q/Lutem alla Rel. 3.0"
        avviaMenu(registraFinestreInteressi, controlliModuloVino);
    }
    void TearDown() override {
        // The window is destroyed while the menu and QLUTEM_HOME are still there. Deleting a null
        // pointer does nothing.
        delete menu->finestre().aperta(kFinestraFrmCINT);
        qunsetenv("QLUTEM_HOME");
    }

    Db& azienda() { return a.stato.connessioni.azienda(); }
    // ASSERT_TRUE compiles only in functions returning void, so it can be used here but not in
    // valore, which returns a value and uses EXPECT_TRUE.
    void esegui(Db& db, const QString& sql, const Parametri& p = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.esegui(sql, p);
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString() << " in " << sql.toStdString();
    }
    QVariant valore(const QString& sql, const Parametri& p = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda().scalare(sql, p);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        // A result without a value becomes an invalid QVariant, which a caller can tell apart with
        // isValid().
        return r.valore.value_or(QVariant());
    }
    // Triggers the menu action and returns the window registered under kFinestraFrmCINT, or null
    // when the action is missing or the open window is of another class. Callers check for null
    // before going on.
    FrmCINT* apri() {
        QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_CALINT"));
        EXPECT_TRUE(voce && voce->isEnabled());
        if (!voce)
            return nullptr;
        voce->trigger();
        QApplication::processEvents();
        auto* f = qobject_cast<FrmCINT*>(menu->finestre().aperta(kFinestraFrmCINT));
        if (f) {
            // The window must be active before a test moves the focus, because Qt delivers focus
            // changes only within the active window.
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        }
        return f;
    }
    // findChild matches both the object name and the class T, so a widget with the right name but
    // another class also counts as missing.
    template <typename T = QWidget> static T* c(QWidget* w, const char* nome) {
        T* figlio = w->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(figlio, nullptr) << nome;
        return figlio;
    }
    // Types into a field and then moves the focus to poi, so that the code reacting to leaving the
    // field runs. Events are processed after each focus change to let those reactions finish.
    static void lascia(QWidget* w, const char* campo, const QString& testo, const char* poi) {
        auto* e = c<QLineEdit>(w, campo);
        e->setFocus();
        QApplication::processEvents();
        // Selecting after the focus has arrived makes the typed text replace the old content
        // instead of adding to it.
        e->selectAll();
        QTest::keyClicks(e, testo);
        c(w, poi)->setFocus();
        QApplication::processEvents();
    }
    static void clicLinea(QWidget* w, int riga) {
        auto* l = c<QListView>(w, "ListaDoc");
        const QModelIndex i = l->model()->index(riga, 0);
        l->setCurrentIndex(i);
        // visualRect gives viewport coordinates, so the click is sent to the viewport and not to
        // the list itself.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(i).center());
        QApplication::processEvents();
    }
};

TEST_F(InteressiDalMenu, InvoiceOfTheInterestOfOneInstalment) {
    const ContestoHost host = contestoHost(a.stato);
    // The customer's name goes into the common archives, while the customer's accounting rows,
    // document and instalment go into the company database.
    esegui(host.archiviComuni(),
           QStringLiteral("INSERT INTO %1 (cod_anagra, des_ragsoc) VALUES ('000123', 'Enoteca "
                          "Rossi')")
               .arg(host.tabellaComune("CA_ANAGRAFICHE")));
    esegui(azienda(), "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag) VALUES "
                      "('000123', 'C', 'RB')");
    esegui(azienda(), "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                      "VALUES ('000123', 'C', '0401001')");
    esegui(azienda(),
           "INSERT INTO CO_DOCUMENTI (prg_documento, ind_clifor, cod_clifor, Dat_Doc, "
           "Des_Num_Doc, sig_serie_doc, Cod_Pag, cod_caucon, val_documento, val_pagato) "
           "VALUES (3001, 'C', '000123', '2024-03-01', '45', 'A', 'RB', 'FVE', 1220, 0)");
    esegui(azienda(), "INSERT INTO CO_SCADENZE (prg_scadenza, prg_documento, num_riga, "
                      "dat_scadenza, val_da_pagare, val_pagato, cod_tipo_pag) "
                      "VALUES (4001, 3001, 1, '2024-03-31', 1220, 0, 'RB')");
    esegui(azienda(), "UPDATE XX_PAR_REGLUTEM SET campo_09 = '28/02/2024' WHERE cod_rec = '016'");

    FrmCINT* f = apri();
    ASSERT_NE(f, nullptr);
    // The dates are set first because leaving the customer field already runs the search, as the
    // count checked below shows.
    for (const char* dt : {"DT_0", "DT_1", "DT_2"})
        c<QLineEdit>(f, dt)->setText("30/04/2024");
    lascia(f, "Cal_Int_0", "123", "DT_0");
    // The typed 123 is completed with zeros to the six-character customer code.
    EXPECT_EQ(c<QLineEdit>(f, "Cal_Int_0")->text(), "000123");
    ASSERT_EQ(f->modello().conteggio(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    clicLinea(f, 0);
    // From 31/03/2024 to 30/04/2024 there are 30 days. At 8% the interest is 1220 * 0.08 * 30 /
    // 365 = 8.0219, shown as 8,02; a divisor of 366 would give 8,00, so the leap year does not
    // change the basis.
    EXPECT_EQ(c<QLineEdit>(f, "Cal_Int_2")->text(), "30");
    EXPECT_EQ(c<QLineEdit>(f, "Cal_Int_5")->text(), "8,00");
    EXPECT_EQ(c<QLineEdit>(f, "Cal_Int_6")->text(), "8,02");
    a.dialoghi.rispondi(true);
    c<QPushButton>(f, "Conferma")->click();
    QApplication::processEvents();
    // One question and one notice are expected, in this order; a further warning would change the
    // count.
    ASSERT_EQ(a.dialoghi.voci().size(), 2) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].testo, "Confermi la generazione del documento n. <1> del "
                                          "<30/04/2024>");
    EXPECT_EQ(a.dialoghi.voci()[1].testo,
              "E' stato caricato il documento  n. <1> del <30/04/2024>.");
    EXPECT_EQ(a.dialoghi.voci()[1].titolo, "CREAZIONE DOCUMENTO DI ADDEBITO");
    const QVariant movimento = valore("SELECT prg_movimento FROM MG_MOVMAGT WHERE cod_tipodoc = "
                                      "'FIM' AND des_num_doc = '1'");
    ASSERT_TRUE(movimento.isValid());
    // The column name is put into the text because a placeholder can stand for a value but not for
    // an identifier; the key and row number are bound.
    const auto riga = [&](int n, const char* colonna) {
        return valore(QStringLiteral("SELECT %1 FROM MG_MOVMAGR WHERE prg_movimento = ? AND "
                                     "num_riga = ?")
                          .arg(QString::fromLatin1(colonna)),
                      {movimento, n});
    };
    // Row 1 carries the article and the amount, while rows 2 and 3 carry text explaining the
    // instalment and the calculation.
    EXPECT_EQ(riga(1, "cod_art").toString(), "INTMORA");
    EXPECT_DOUBLE_EQ(riga(1, "prz_merce").toDouble(), 8.02);
    EXPECT_EQ(riga(2, "des_articolo_riga").toString(),
              "- Scadenza del 31/03/2024 di Euro 1.220,00 su fattura n. 45/A del 01/03/2024");
    EXPECT_EQ(riga(3, "des_articolo_riga").toString(),
              "- Numero giorni di ritardato pagamento al 30/04/2024: 30. Tasso di Interesse "
              "applicato:8,00%");
    // The history entry is 20 characters: 4 for the days, 5 for the document number, 3 for the
    // series (blank here) and 8 for the date without slashes.
    EXPECT_EQ(
        valore("SELECT des_campo_libero1 FROM CO_SCADENZE WHERE prg_scadenza = 4001").toString(),
        "  30    1   30042024");
    // Position 1 is the mark between the first two bars of the line; it becomes X once the
    // instalment has been invoiced.
    EXPECT_EQ(f->modello().linea(0).at(1), u'X');
    // The calculation also moves the stored date forward, from the 28/02/2024 written above to the
    // date of this run.
    EXPECT_EQ(valore("SELECT campo_09 FROM XX_PAR_REGLUTEM WHERE cod_rec = '016'").toString(),
              "30/04/2024");
}

TEST_F(InteressiDalMenu, TheDemoCustomerHasAnOpenAndACollectedInstalment) {
    FrmCINT* f = apri();
    ASSERT_NE(f, nullptr);
    for (const char* dt : {"DT_0", "DT_1", "DT_2"})
        c<QLineEdit>(f, dt)->setText("30/04/2026");
    lascia(f, "Cal_Int_0", "101", "DT_0");
    ASSERT_EQ(f->modello().conteggio(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    // The line begins with the three characters of its mark, so the due date takes positions 3 to
    // 12.
    EXPECT_EQ(f->modello().linea(0).mid(3, 10), "10/04/2026");
    // Switching to collected instalments changes the meaning of the dates: DT_0 becomes the start
    // of the period and DT_3 its end.
    c<QRadioButton>(f, "Tp_Pa_1")->click();
    QApplication::processEvents();
    c<QLineEdit>(f, "DT_0")->setText("01/01/2026");
    c<QLineEdit>(f, "DT_3")->setText("30/04/2026");
    c<QPushButton>(f, "Ricerca_Scadenze")->click();
    QApplication::processEvents();
    ASSERT_EQ(f->modello().conteggio(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(f->modello().linea(0).mid(3, 10), "10/03/2026");
    // Position 94 holds the date taken from the collection, here later than the due date.
    EXPECT_EQ(f->modello().linea(0).mid(94, 10), "15/04/2026");
}

TEST_F(InteressiDalMenu, ParametersReloadedWhenTheirWindowCloses) {
    // The record changes after the menu has started, and the window still opens without the new
    // date. It appears once the parameters window has closed, which proves the reload.
    esegui(azienda(), "UPDATE XX_PAR_REGLUTEM SET campo_09 = '28/02/2024' WHERE cod_rec = '016'");
    FrmCINT* f = apri();
    ASSERT_NE(f, nullptr);
    EXPECT_NE(c<QLineEdit>(f, "DT_2")->text(), "28/02/2024");
    QStringList modali;
    QTimer sorveglianza;
    sorveglianza.setInterval(10);
    // The click on Cmd_Par does not return while the modal window is open, so a timer started
    // beforehand has to find that window, act on it and close it.
    QObject::connect(&sorveglianza, &QTimer::timeout, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || !modale->isVisible() || modale->property("chiusa").toBool())
            return;
        // The property marks the window as handled, so a later tick that still finds it does not
        // record or close it twice.
        modale->setProperty("chiusa", true);
        modali << modale->objectName();
        // The user ticks "always pro-forma" and closes the window with its close box.
        c<QCheckBox>(modale, "Sempre_ProForma")->setChecked(true);
        modale->close();
    });
    sorveglianza.start();
    c<QPushButton>(f, "Cmd_Par")->click();
    sorveglianza.stop();
    EXPECT_EQ(modali, QStringList{"Par_Int"});
    EXPECT_EQ(c<QLineEdit>(f, "DT_2")->text(), "28/02/2024");
    // The 30 characters begin with the always pro-forma flag and end with the saved mark.
    EXPECT_EQ(valore("SELECT campo_10 FROM XX_PAR_REGLUTEM WHERE cod_rec = '016'").toString(),
              "1" + QString(28, u'0') + "1");
    EXPECT_EQ(valore("SELECT campo_02 FROM XX_PAR_REGLUTEM WHERE cod_rec = '016'").toString(),
              "FIM            PFI            ");
}

} // namespace
