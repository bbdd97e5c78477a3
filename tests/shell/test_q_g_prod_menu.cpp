/*
 * Opens the cellar window from the main menu and works it with focus changes, key presses and
 * modal windows on the demo company's database. The fixture starts the menu with its windows
 * registered, and its helpers open the window, find controls by object name, move the focus and
 * prepare the answer to the next lookup list. The window reacts when a field loses the focus, so a
 * test sets a text and then moves away before it checks anything. Answers to a modal window are
 * queued before the action that opens it, because that action returns only after the modal window
 * has closed.
 */
#include "FinestreScriptate.h"
#include "support/AmbienteShell.h"

#include "cellar/FinestreCantina.h"
#include "cellar/windows/ModelliContenitori.h"
#include "core/FiltriTasti.h"
#include "core/ParametriCondivisi.h"
#include "core/SerbatoioVaso.h"
#include "hostdocs/FinestreDocumentiHost.h"
#include "lookup/List_Rec.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Q_QxMenu.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/SchemaSuite.h"
#include "support/SqlServerDiProva.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The main window on the demo company with the cellar and host-document windows, started.
class CantinaDalMenu : public testing::Test {
protected:
    // The environment, the start windows and the parameters are declared before menu, which
    // receives them in its constructor. Members are destroyed in reverse order, so the menu goes
    // first.
    AmbienteShell a;
    FinestreScriptate avvio;
    ParametriCondivisi parametri;
    std::unique_ptr<Q_QxMenu> menu;
    QStringList righeListaAperta; // the lines of the last lookup list, read while it is shown

    // The tables, the settings and the printer are in place before the menu is built, and both
    // groups of windows are registered before it is started. Messages recorded during the start
    // are cleared at the end, so that a test sees only its own.
    void SetUp() override {
        a.database.creaAziendaDemo();
        // The wine categories, a table of the wine module's upgrade, empty.
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        ASSERT_TRUE(azienda
                        .esegui(QStringLiteral("CREATE TABLE XX_TAB_CATVINO (Cod_Cat varchar(15) "
                                               "NOT NULL, Des_Cat varchar(60) NULL)"))
                        .ok());
        a.impostazioniComplete();
        a.stato.stampa.usaStampante(std::make_unique<StampanteRegistrata>());
        menu = std::make_unique<Q_QxMenu>(a.stato, parametri, avvio);
        registraFinestreDocumentiHost(menu->registrazione());
        registraFinestreCantina(menu->registrazione());
        ASSERT_EQ(menu->avvia(), Avvio::Esito::Pronto);
        a.dialoghi.svuota();
    }
    // Runs before the members are destroyed, so the cellar window is deleted while the menu and
    // the database still exist. When the window has already closed, the lookup gives null and
    // nothing is deleted.
    void TearDown() override {
        if (QWidget* finestra = menu->finestre().aperta(QStringLiteral("Q_G_PROD")))
            delete finestra;
    }
    // Triggers a menu item by object name and returns the Q_G_PROD window, the same name for the
    // wine and the oil item. It waits until the window is active, because the tests depend on
    // focus. A missing item or window is recorded as a failure and gives null.
    QWidget* voce(const char* nome) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(nome));
        EXPECT_TRUE(azione && azione->isEnabled()) << nome;
        if (!azione)
            return nullptr;
        azione->trigger();
        QWidget* finestra = menu->finestre().aperta(QStringLiteral("Q_G_PROD"));
        EXPECT_NE(finestra, nullptr);
        if (finestra) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
        }
        return finestra;
    }
    // The type takes part in the search: a control with the right name but another class counts as
    // missing.
    template <typename T> static T* c(QWidget* finestra, const char* nome) {
        T* w = finestra->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // After a modal list the window is active again, as on the desktop.
    static void riattiva(QWidget* finestra) {
        // A control receives the keyboard focus only while its window is active, so the setFocus
        // calls that follow a modal list depend on this.
        QApplication::setActiveWindow(finestra);
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
    }
    // Moves the focus as a mouse click would, but does not press the control: a move to CmdExit
    // makes the previous field run its checks and leaves the window open. Pending events are
    // processed before the caller looks at the result.
    static void vaiA(QWidget* finestra, const char* nome) {
        c<QWidget>(finestra, nome)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // The next lookup list records its lines and chooses the first line beginning with
    // inizio, or is cancelled when inizio is empty.
    void allaLista(const QString& inizio) {
        // The timer fires inside the event loop of the modal list, so this is called just before
        // the key press that opens the list. No events may be processed between the two, or the
        // timer would run with no list on screen. The text is captured by value because the call
        // has returned by then.
        QTimer::singleShot(0, [this, inizio] {
            auto* lista = qobject_cast<List_Rec*>(QApplication::activeModalWidget());
            ASSERT_NE(lista, nullptr);
            auto* righe = lista->findChild<QListWidget*>(QStringLiteral("lista"));
            righeListaAperta.clear();
            QListWidgetItem* scelta = nullptr;
            for (int i = 0; i < righe->count(); ++i) {
                righeListaAperta << righe->item(i)->text();
                // The first match is kept, but the loop goes on so that all the lines are
                // recorded.
                if (!scelta && !inizio.isEmpty() && righe->item(i)->text().startsWith(inizio))
                    scelta = righe->item(i);
            }
            // An empty inizio and a text that no line begins with both end here, and Escape
            // cancels the list.
            if (!scelta) {
                QTest::keyClick(lista, Qt::Key_Escape);
                return;
            }
            // Selected and current are separate states in a list widget. Any earlier selection is
            // dropped and the chosen line is given both before Enter.
            righe->clearSelection();
            scelta->setSelected(true);
            righe->setCurrentItem(scelta);
            righe->setFocus();
            QTest::keyClick(righe, Qt::Key_Enter);
        });
    }
};

TEST_F(CantinaDalMenu, BothItemsNameTheCellarWindow) {
    for (const char* nome : {"M_G_Pro", "M_G_Pro1"}) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(nome));
        ASSERT_NE(azione, nullptr) << nome;
        EXPECT_TRUE(azione->isEnabled()) << nome;
    }
}

TEST_F(CantinaDalMenu, BottlingFromTheWineItemAndTheSameWindowRaisedByTheOilItem) {
    QWidget* finestra = voce("M_G_Pro");
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->windowTitle(), "Gestione Operazioni di Cantina");
    QLineEdit* codDoc = c<QLineEdit>(finestra, "Cod_Doc");
    EXPECT_EQ(codDoc->text(), "IMBO");

    // Leaving the document type lays out the bottling.
    codDoc->setFocus();
    vaiA(finestra, "CmdExit");
    EXPECT_EQ(c<QGroupBox>(finestra, "Frm_Car_0")->title(), "Prodotto Imbottigliato da Caricare");

    // The article list of a bottling load: the packaged and the bottled wines of the group.
    QLineEdit* articolo = c<QLineEdit>(finestra, "Cod_Art_0");
    articolo->setFocus();
    QApplication::processEvents();
    allaLista(QStringLiteral("VRE075"));
    QTest::keyClick(articolo, Qt::Key_F6);
    riattiva(finestra);
    // An empty list would let the loop below pass without comparing a line.
    ASSERT_FALSE(righeListaAperta.isEmpty());
    for (const QString& riga : righeListaAperta)
        EXPECT_FALSE(riga.startsWith("VINO")) << riga.toStdString(); // bulk wines left out
    EXPECT_EQ(articolo->text(), "VRE075");
    EXPECT_EQ(c<QLabel>(finestra, "Des_Art_0")->text(), "Nebbiolo d'Alba DOC 0,75 l etichettato");

    // Leaving the article field must fill the unit, the price, the quantity and the lot without a
    // message. Earlier messages are cleared so that the check below speaks of this step alone.
    a.dialoghi.svuota();
    vaiA(finestra, "CmdExit");
    EXPECT_EQ(c<QLabel>(finestra, "Lb_Um_0")->text(), "BT");
    EXPECT_EQ(c<QLineEdit>(finestra, "Prezzo_0")->text(), "4,6");
    EXPECT_EQ(c<QLineEdit>(finestra, "Qta_0")->text(), "0");
    QLineEdit* lotto = c<QLineEdit>(finestra, "Num_Doc_2");
    EXPECT_EQ(lotto->text(), "L24");
    EXPECT_TRUE(lotto->isEnabled());
    EXPECT_EQ(lotto->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();

    // "d" gives today's date, copied into the document date on leaving.
    auto* registrazione = c<CampoData>(finestra, "DT_0");
    registrazione->setFocus();
    QApplication::processEvents();
    // The whole text is selected, so the key applies to the entire date and not to one position in
    // it.
    registrazione->selectAll();
    QTest::keyClick(registrazione, Qt::Key_D);
    const QString oggi = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(registrazione->testoData(), oggi);
    vaiA(finestra, "CmdExit");
    EXPECT_EQ(c<CampoData>(finestra, "DT_1")->testoData(), oggi);

    // The oil item raises the same window, unchanged.
    a.dialoghi.svuota();
    // The same pointer must come back: one window serves both items, and it keeps the title it had
    // when the wine item opened it.
    EXPECT_EQ(voce("M_G_Pro1"), finestra);
    EXPECT_EQ(finestra->windowTitle(), "Gestione Operazioni di Cantina");
    codDoc->setFocus();
    QApplication::processEvents();
    // With an empty text the list is read and then cancelled.
    allaLista(QString());
    QTest::keyClick(codDoc, Qt::Key_F6);
    // Kind 17: the document types of the wine parameters, not the oil operation codes.
    ASSERT_FALSE(righeListaAperta.isEmpty());
    // The code is padded to 10 characters before the bar: IMBO and six spaces.
    EXPECT_TRUE(righeListaAperta[0].startsWith("IMBO      |"))
        << righeListaAperta.join(" / ").toStdString();
    // A cancelled lookup empties the box; the bottling is laid out by the wine rules again.
    riattiva(finestra);
    EXPECT_EQ(codDoc->text(), "");
    codDoc->setText(QStringLiteral("IMBO"));
    // The title is blanked by hand, so finding the bottling title again proves a new layout and
    // not a leftover of the first one.
    c<QGroupBox>(finestra, "Frm_Car_0")->setTitle(QString());
    vaiA(finestra, "CmdExit");
    EXPECT_EQ(c<QGroupBox>(finestra, "Frm_Car_0")->title(), "Prodotto Imbottigliato da Caricare");
    EXPECT_TRUE(c<QGroupBox>(finestra, "Frm_Inv")->isVisible());
}

TEST_F(CantinaDalMenu, OilWithoutDocumentTypesClosesTheCellarWindowAlone) {
    Db azienda = a.database.apri(QStringLiteral("QAZI001"));
    ASSERT_TRUE(azienda.esegui(QStringLiteral("DELETE FROM MG_TIPODOC")).ok());
    menu->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    // The item is triggered directly because voce expects a window to be open afterwards, and here
    // none may remain.
    QAction* azione = menu->findChild<QAction*>(QStringLiteral("M_G_Pro1"));
    ASSERT_TRUE(azione && azione->isEnabled());
    azione->trigger();
    // Pending events are run before the checks, so that a close still waiting in the queue is
    // counted too.
    QTest::qWait(0);
    QApplication::processEvents();
    // The whole list of messages is compared, so a second message would fail the test as well.
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList({"Non Esistono i Tipi documenti predefiniti per la gestione delle "
                           "Operazioni di Magazzino o il Rec.10 di <PAR_REGLUTEM> è incoerente. "
                           "Impossibile proseguire"}));
    EXPECT_EQ(menu->finestre().aperta(QStringLiteral("Q_G_PROD")), nullptr);
    EXPECT_TRUE(menu->isVisible());
}

// The operation parameters set from the cellar window are stored, shown again and rebuild the
// window's operation list.
TEST_F(CantinaDalMenu, ParametersFromTheCellarWindowAreStoredAndRebuildTheOperations) {
    Db azienda = a.database.apri(QStringLiteral("QAZI001"));
    ContestoSuite suite{azienda, a.dialoghi};
    ASSERT_NE(Crea_Tabelle_Vino(suite).esito, 1); // the categories are already there
    // Adds code IMBO to table 001. The same code is typed into C_Mipaaf_0 below and is looked for
    // afterwards in MG_TIPODOC.
    ASSERT_TRUE(azienda
                    .esegui(QStringLiteral("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, "
                                           "Segno_Opz) VALUES ('001', 'IMBO', "
                                           "'Imbottigliamento', '+-')"))
                    .ok());
    QWidget* finestra = voce("M_G_Pro");
    ASSERT_NE(finestra, nullptr);
    a.dialoghi.svuota();

    // Labelling is not among the demo's operations yet.
    QLineEdit* codDoc = c<QLineEdit>(finestra, "Cod_Doc");
    // ETIC is refused here and accepted at the end of the test, in the same open window. The
    // difference shows that the new parameters have taken effect without reopening it.
    codDoc->setFocus();
    QApplication::processEvents();
    codDoc->setText(QStringLiteral("ETIC"));
    vaiA(finestra, "CmdExit");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il Tipo documento indicato non è ammesso"});
    a.dialoghi.svuota();

    // Queues the steps to run inside the modal ParRegPro window that the next click on Cmd_Par
    // opens. The function is copied into the timer because the argument no longer exists when the
    // timer fires. Closing the window at the end is what lets the click return.
    const auto nelleOpzioni = [](const std::function<void(QWidget&)>& passi) {
        QTimer::singleShot(0, [passi] {
            QWidget* parametri = QApplication::activeModalWidget();
            ASSERT_NE(parametri, nullptr);
            ASSERT_EQ(parametri->objectName(), "ParRegPro");
            ASSERT_TRUE(QTest::qWaitForWindowActive(parametri));
            passi(*parametri);
            parametri->close();
        });
    };
    // setText alone does not move the focus, so the field is entered, filled and then left for the
    // control named by poi. That must be a different control, or the field would never be left.
    const auto scrivi = [](QWidget& w, const char* nome, const QString& testo, const char* poi) {
        auto* campo = w.findChild<QLineEdit*>(QString::fromUtf8(nome));
        ASSERT_NE(campo, nullptr) << nome;
        campo->setFocus();
        QApplication::processEvents();
        campo->setText(testo);
        w.findChild<QWidget*>(QString::fromUtf8(poi))->setFocus();
        QApplication::processEvents();
    };
    // Capturing by reference holds because these steps run during the click below, while scrivi is
    // still in scope. No confirming button is pressed: the values are entered, the boxes ticked
    // and the window closed.
    nelleOpzioni([&](QWidget& w) {
        scrivi(w, "Causale_0", "IMBO", "C_Mipaaf_0");
        scrivi(w, "C_Mipaaf_0", "IMBO", "Causale_1");
        scrivi(w, "Causale_1", "IMBS", "Causale_2");
        scrivi(w, "Causale_2", "IMBP", "Causale_3");
        scrivi(w, "Causale_3", "ETIC", "Causale_4");
        scrivi(w, "Perc_Sfrido_0", "0,5", "Causale_4");
        w.findChild<QCheckBox*>(QStringLiteral("Scarico_Diba"))->setChecked(true);
        w.findChild<QCheckBox*>(QStringLiteral("Filtra_X_Dep"))->setChecked(true);
    });
    QTest::mouseClick(c<QPushButton>(finestra, "Cmd_Par"), Qt::LeftButton);
    riattiva(finestra);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();

    const auto record = azienda.primaRiga(
        QStringLiteral("SELECT campo_01, campo_02, campo_10, campo_15 FROM XX_PAR_REGLUTEM "
                       "WHERE cod_rec = '011'"));
    ASSERT_TRUE(record.ok() && record.valore);
    // A code takes 10 characters. The first three fill the 30 characters of campo_01, and the
    // fourth, ETIC, opens campo_02.
    EXPECT_EQ(Db::testo(record.valore->value(0)), "IMBO      IMBS      IMBP      ");
    EXPECT_TRUE(Db::testo(record.valore->value(1)).startsWith("ETIC      "));
    // The percentage starts after one leading character and is padded to 9: 0,5 as typed is stored
    // as 0,50 and five spaces.
    EXPECT_EQ(Db::testo(record.valore->value(2)).mid(1, 9), "0,50     ");
    // The field is compared as a whole: four characters, 25 zeros and a final 1, 30 in all. A flag
    // written to another position would fail here.
    EXPECT_EQ(Db::testo(record.valore->value(3)), "1101" + QString(25, '0') + "1");
    // The code entered beside the first operation is stored on the document type that this
    // operation names, IMBO, and not in the parameter record.
    const auto mipaaf = azienda.scalare(
        QStringLiteral("SELECT des_campo_libero2 FROM MG_TIPODOC WHERE cod_tipodoc = 'IMBO'"));
    ASSERT_TRUE(mipaaf.ok() && mipaaf.valore);
    EXPECT_TRUE(Db::testo(*mipaaf.valore).startsWith("IMBO"));

    // Reopened, the window shows what was stored.
    nelleOpzioni([](QWidget& w) {
        // The text may come back with the padding of its 10 characters, hence the trim.
        EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Causale_2"))->text().trimmed(), "IMBP");
        EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("C_Mipaaf_0"))->text(), "IMBO");
        EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Perc_Sfrido_0"))->text(), "0,50");
        EXPECT_TRUE(w.findChild<QCheckBox*>(QStringLiteral("Scarico_Diba"))->isChecked());
        EXPECT_TRUE(w.findChild<QCheckBox*>(QStringLiteral("Filtra_X_Dep"))->isChecked());
    });
    QTest::mouseClick(c<QPushButton>(finestra, "Cmd_Par"), Qt::LeftButton);
    riattiva(finestra);

    // The operation list now holds labelling.
    a.dialoghi.svuota();
    codDoc->setFocus();
    QApplication::processEvents();
    codDoc->setText(QStringLiteral("ETIC"));
    vaiA(finestra, "CmdExit");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    // Labelling has a layout of its own: this title says Confezionato where the bottling says
    // Imbottigliato.
    EXPECT_EQ(c<QGroupBox>(finestra, "Frm_Car_0")->title(), "Prodotto Confezionato da Caricare");
}

TEST_F(CantinaDalMenu, UnloadVesselShowsItsMovementsAndWarnsWhenTheUnloadExceedsItsContent) {
    Db azienda = a.database.apri(QStringLiteral("QAZI001"));
    {
        const SqlServerDiProva::DellaProva dellaProva;
        // The vessel holds up to 1000 and receives one load of 600; header and line share the
        // number 990001. Both multipliers are 1, so the 600 counts unchanged. The line names the
        // vessel in des_campo_libero4, which ties the movement to V1.
        ASSERT_TRUE(
            azienda
                .esegui(QStringLiteral(
                    "INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, "
                    "Con_Rec, Id_Cantina) VALUES ('V1', 'Vasca prova', 1000, 'A', '00', NULL)"))
                .ok());
        ASSERT_TRUE(
            azienda
                .esegui(QStringLiteral("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) "
                                       "VALUES (990001, '2026-02-01')"))
                .ok());
        ASSERT_TRUE(azienda
                        .esegui(QStringLiteral(
                            "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                            "Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Cod_Caumag, "
                            "dat_movimento, cod_dep_mov, des_campo_libero4) VALUES (990001, 1, "
                            "'VRS01', 'LT', 600, 1, 1, 'CAR', '2026-02-01', '000', 'V1')"))
                        .ok());
    }
    QWidget* finestra = voce("M_G_Pro");
    ASSERT_NE(finestra, nullptr);
    QLineEdit* codDoc = c<QLineEdit>(finestra, "Cod_Doc");
    codDoc->setFocus();
    codDoc->setText(QStringLiteral("LAVS"));
    vaiA(finestra, "CmdExit");

    auto* combo = c<QComboBox>(finestra, "Lista_Rec_1");
    int linea = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i, ModelloContenitori::kRuoloCodice).toString() == "V1")
            linea = i;
    // Row 0 is the empty choice used at the end of the test, so V1 must come after it. A value of
    // -1 means that no row carries its code.
    ASSERT_GT(linea, 0);
    combo->setCurrentIndex(linea);
    // Qt sends activated only when a user makes the choice, not when the index is set from code,
    // so the signal is emitted by hand.
    emit combo->activated(linea);
    const QAbstractItemModel* movimenti = c<QListView>(finestra, "List_Mov_1")->model();
    ASSERT_EQ(movimenti->rowCount(), 1);
    // Position 26, counted from 0, holds the sign of the movement, and the load shows a plus.
    EXPECT_EQ(movimenti->index(0, 0).data().toString().mid(26, 1), "+")
        << movimenti->index(0, 0).data().toString().toStdString();
    // The figures are right aligned in 8 characters: four spaces before 1000, five before 600.
    EXPECT_EQ(c<QLabel>(finestra, "Capacita_1")->text(), "    1000");
    EXPECT_EQ(c<QLabel>(finestra, "Capacita_3")->text(), "     600");

    c<QLineEdit>(finestra, "Cod_Art_1")->setText(QStringLiteral("VRS01"));
    a.dialoghi.svuota();
    QLineEdit* qta = c<QLineEdit>(finestra, "Qta_1");
    qta->setFocus();
    qta->setText(QStringLiteral("700"));
    vaiA(finestra, "CmdExit");
    EXPECT_TRUE(a.dialoghi.testi().contains(
        "Attenzione, la quantità prelevata è maggiore di quella presente nel Contenitore <V1>"))
        << a.dialoghi.testi().join(" | ").toStdString();
    // The unload is warned about but still counted: 600 - 700 = -100. The drawn vessel stops at a
    // height of 0 and does not follow the figure below it.
    EXPECT_EQ(c<QLabel>(finestra, "Capacita_3")->text(), "    -100");
    EXPECT_EQ(c<SerbatoioVaso>(finestra, "Rec_Vuo_1")->altezzaRiempita(), 0);

    combo->setCurrentIndex(0);
    emit combo->activated(0);
    // This is the model fetched before the choice changed, and it is expected to be emptied in
    // place.
    EXPECT_EQ(movimenti->rowCount(), 0);
    EXPECT_EQ(c<QLabel>(finestra, "Capacita_1")->text(), "");
    EXPECT_EQ(c<QLabel>(finestra, "Capacita_3")->text(), "");
}

} // namespace
