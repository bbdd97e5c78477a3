/*
 * Opens the article window through the shell's real menu, picks an origin in a nested modal window
 * and checks what the save writes to MG_ARTBASE. The fixture seeds one article, one origin and one
 * container, builds the menu over the same company and then empties the dialog record. The modal
 * windows are driven by zero-delay timers queued before the key that opens them, because that key
 * press does not return until the window has closed. The test then follows the chosen code from
 * the field to the table columns and to the line of the list.
 */
#include "support/AmbienteShell.h"
#include "support/SqlServerDiProva.h"

#include "core/ParametriCondivisi.h"
#include "lookup/List_Rec.h"
#include "oil/FinestreOlio.h"
#include "oil/FrmZqOLPROD.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"
#include "support/AvvioSenzaParConnESceAzi.h"

#include <QAction>
#include <QApplication>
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

class AttributiOlioDalMenu : public testing::Test {
protected:
    AmbienteShell a;
    AvvioSenzaParConnESceAzi avvio;
    ParametriCondivisi parametri;
    // Built from a.stato, parametri and avvio, so it stays declared after them: members are
    // destroyed in reverse order and the menu goes first.
    std::unique_ptr<Q_QxMenu> menu;
    Db azienda;

    // The rows go in before the menu starts and the oil windows are registered before avvia. The
    // dialogs are emptied last, so the test's check for no messages covers only its own steps.
    void SetUp() override {
        a.database.creaAziendaDemo();
        a.impostazioniComplete();
        azienda = a.database.apri(QStringLiteral("QAZI001"));
        esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, "
               "cod_sgrumerc) VALUES ('OLIOSF', 'Olio sfuso di prova', 'KG', 'OLI', 'SFU')");
        esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori, Tp_Lav, "
               "Fl_Bio) VALUES ('ITA01', '1', '2', '0', 'Extravergine italiano', '1', '0')");
        esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) "
               "VALUES ('S1', 'Silo di prova', 1000, '01', '01')");
        menu = std::make_unique<Q_QxMenu>(a.stato, parametri, avvio);
        registraFinestreOlio(menu->registrazione());
        ASSERT_EQ(menu->avvia(), Avvio::Esito::Pronto);
        a.dialoghi.svuota();
    }
    // A failed ASSERT returns from this helper alone, but GoogleTest skips the test body after a
    // fatal failure in SetUp, so nothing runs on half a seed.
    void esegui(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.esegui(sql);
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
    }
    QVariant colonna(const QString& nome) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(
            QStringLiteral("SELECT %1 FROM MG_ARTBASE WHERE Cod_Art = 'OLIOSF'").arg(nome));
        EXPECT_TRUE(r.ok());
        return r.valore.value_or(QVariant());
    }
    // Returns a value, so it can only use EXPECT: a missing child is reported by name and null
    // goes back to the caller.
    template <typename T> static T* c(QWidget* finestra, const char* nome) {
        T* w = finestra->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // The next lookup list chooses its first line beginning with inizio.
    static void allaLista(const QString& inizio) {
        // Runs once the lookup's own event loop is turning. The text is captured by copy because
        // allaLista has returned by then.
        QTimer::singleShot(0, [inizio] {
            auto* lista = qobject_cast<List_Rec*>(QApplication::activeModalWidget());
            ASSERT_NE(lista, nullptr);
            auto* righe = lista->findChild<QListWidget*>(QStringLiteral("lista"));
            for (int i = 0; i < righe->count(); ++i) {
                if (!righe->item(i)->text().startsWith(inizio))
                    continue;
                righe->setCurrentItem(righe->item(i));
                righe->item(i)->setSelected(true);
                righe->setFocus();
                QTest::keyClick(righe, Qt::Key_Enter);
                return;
            }
            QTest::keyClick(lista, Qt::Key_Escape);
        });
    }
};

TEST_F(AttributiOlioDalMenu, TheOriginChosenInTheOriginsWindowIsSavedOnTheArticle) {
    for (const char* voce : {"M_Tab_Oli10", "Int_Agg_Stampe"}) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(voce));
        ASSERT_TRUE(azione && azione->isEnabled()) << voce;
    }
    QAction* azione = menu->findChild<QAction*>(QStringLiteral("M_Pro_Oli"));
    ASSERT_TRUE(azione && azione->isEnabled());
    EXPECT_EQ(azione->text(), "Associazione Origine alle Olive e Formato  agli Oli ");
    azione->trigger();
    QWidget* finestra = menu->finestre().aperta(QStringLiteral("FrmZqOLPROD"));
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    auto* articoli = qobject_cast<FrmZqOLPROD*>(finestra);
    ASSERT_NE(articoli, nullptr);

    c<QPushButton>(finestra, "Ricerca")->click();
    const int riga = articoli->modello().rigaDi(QStringLiteral("OLIOSF"));
    ASSERT_GE(riga, 0);
    auto* lista = c<QListView>(finestra, "Lista_Art");
    // Item views take mouse events on their viewport, and visualRect gives coordinates of that
    // viewport.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(articoli->modello().index(riga)).center());
    ASSERT_EQ(articoli->articoloAperto(), "OLIOSF");
    QLineEdit* origine = c<QLineEdit>(finestra, "Origine");
    EXPECT_EQ(origine->text(), "");

    // Stays empty if the timer finds no modal window or a different one, so the later comparison
    // with "Ritorno" also proves that the origins window opened.
    QString ritorno;
    QTimer::singleShot(0, [&] {
        QWidget* tabella = QApplication::activeModalWidget();
        if (!tabella || tabella->objectName() != QLatin1String("Q_TB_OLI"))
            return;
        ritorno = c<QPushButton>(tabella, "CmdExit")->text();
        QLineEdit* codice = c<QLineEdit>(tabella, "Cod_Rec");
        codice->setFocus();
        // Queued from inside the first timer, just before F6, because the list is a second modal
        // loop on top of the origins window.
        allaLista(QStringLiteral("ITA01"));
        QTest::keyClick(codice, Qt::Key_F6);
        c<QPushButton>(tabella, "CmdExit")->click();
    });
    origine->setFocus();
    QTest::keyClick(origine, Qt::Key_F8);
    EXPECT_EQ(ritorno, "Ritorno");
    EXPECT_EQ(origine->text(), "ITA01");
    QApplication::setActiveWindow(finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));

    QLineEdit* recipiente = c<QLineEdit>(finestra, "Recipiente");
    // Focus leaves Origine here, before the description belonging to its code is read.
    recipiente->setFocus();
    EXPECT_EQ(c<QLabel>(finestra, "D_Origine")->text(), "Extravergine italiano");
    recipiente->setText("S1");
    QLineEdit* lotto = c<QLineEdit>(finestra, "N_Lotto");
    lotto->setFocus();
    QTest::keyClicks(lotto, "L25");
    c<QPushButton>(finestra, "Cmd_Salva")->click();

    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    // Two codes share the column, each padded to 15 characters: ITA01 is 5 plus 10 blanks, S1 is 2
    // plus 13, 30 in all.
    EXPECT_EQ(colonna("des_campo_libero19"), QVariant(QStringLiteral("ITA01") + QString(10, u' ') +
                                                      QStringLiteral("S1") + QString(13, u' ')));
    // The test enters nothing for this column or for des_campo_libero20; "1" and "0000" come from
    // the window itself.
    EXPECT_EQ(colonna("des_campo_libero4"), QVariant("1"));
    EXPECT_EQ(colonna("des_campo_libero5"), QVariant("L25"));
    EXPECT_EQ(colonna("des_campo_libero20"), QVariant("0000"));
    const QString linea = articoli->modello().linea(riga);
    // From position 48 the line holds the origin in 12 characters, a bar and a 6-character field,
    // so the row was refreshed by the save.
    EXPECT_EQ(linea.mid(48), "ITA01       |1     ");
    EXPECT_FALSE(c<QGroupBox>(finestra, "Pro_Input")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), lista);
    finestra->close();
}

} // namespace
