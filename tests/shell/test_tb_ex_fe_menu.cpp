/*
 * Drives the code-link window Tb_Ex_Fe through the main menu as a user would: trigger an action,
 * pick a row, type, press a button. The fixture starts a Q_QxMenu on the demo company, and apri()
 * returns the window that the tests hand to the static helpers, which find controls by object
 * name. Messages land in a.dialoghi, emptied after start-up, so a test compares what its own steps
 * raised. The menu entries used here open the same window, and the Tipo_Lav_ radio buttons show in
 * which work mode.
 */
#include "FinestreScriptate.h"
#include "support/AmbienteShell.h"

#include "core/ParametriCondivisi.h"
#include "hostdocs/FinestreDocumentiHost.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window on the demo company with the host-document windows, started.
class CollegamentiDalMenu : public testing::Test {
protected:
    AmbienteShell a;
    FinestreScriptate avvio;
    ParametriCondivisi parametri;
    // Built from a.stato, parametri and avvio, so it is declared after them and destroyed before
    // them.
    std::unique_ptr<Q_QxMenu> menu;

    void SetUp() override {
        a.database.creaAziendaDemo();
        a.impostazioniComplete();
        a.stato.stampa.usaStampante(std::make_unique<StampanteRegistrata>());
        menu = std::make_unique<Q_QxMenu>(a.stato, parametri, avvio);
        // Registration comes between building the menu and avvia(), so the windows are known when
        // start-up runs.
        registraFinestreDocumentiHost(menu->registrazione());
        ASSERT_EQ(menu->avvia(), Avvio::Esito::Pronto);
        a.dialoghi.svuota();
    }
    QWidget* apri(const char* voce) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(voce));
        EXPECT_TRUE(azione && azione->isEnabled()) << voce;
        azione->trigger();
        QWidget* finestra = menu->finestre().aperta(QStringLiteral("Tb_Ex_Fe"));
        EXPECT_NE(finestra, nullptr);
        if (finestra) {
            // Key clicks and focus changes need an active window, so the wait is done here for the
            // tests.
            EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
        }
        return finestra;
    }
    template <typename T> static T* c(QWidget* finestra, const char* nome) {
        T* w = finestra->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // Looks the control up as QAbstractButton, so it serves push buttons such as Cmd_Salva and
    // radio buttons such as Tipo_Lav_7 alike.
    static void clic(QWidget* finestra, const char* nome) {
        QTest::mouseClick(c<QAbstractButton>(finestra, nome), Qt::LeftButton);
    }
    static QString linea(QWidget* finestra, int n) {
        QListView* lista = c<QListView>(finestra, "Cod_Ori");
        return lista->model()->index(n, 0).data().toString();
    }
    static void scegliRiga(QWidget* finestra, int n) {
        QListView* lista = c<QListView>(finestra, "Cod_Ori");
        // visualRect() is in viewport coordinates, and an item view takes its mouse events on the
        // viewport, hence the click goes there.
        const QRect r = lista->visualRect(lista->model()->index(n, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(CollegamentiDalMenu, OutsideCodeOfAVatCodeIsSetFromTheMenu) {
    QWidget* finestra = apri("Am_Tb_Ex");
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(c<QRadioButton>(finestra, "Tipo_Lav_4")->isChecked());
    EXPECT_EQ(c<QRadioButton>(finestra, "Tipo_Lav_4")->text(), "Codici &Iva");

    scegliRiga(finestra, 1);
    const QString codice = c<QLabel>(finestra, "Cod_Su_Ori")->text();
    ASSERT_FALSE(codice.isEmpty());
    QLineEdit* esterno = c<QLineEdit>(finestra, "Cod_Su_Des_0");
    esterno->setFocus();
    // Typing replaces the selection; without it X22 would be added to a code already in the box.
    esterno->selectAll();
    QTest::keyClicks(esterno, "X22");
    clic(finestra, "Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(), QStringList({"La Riga è stata aggiornata"}));
    // A row reads bar, ten characters, bar, ten characters, bar: the outside code starts at 12,
    // and X22 is padded with seven blanks.
    EXPECT_EQ(linea(finestra, 1).mid(12, 10), "X22       ");

    Db db = a.database.apri(QStringLiteral("QAZI001"));
    const auto r = db.scalare(QStringLiteral("SELECT Cod_Tab_D FROM XX_TAB_IMPORT WHERE "
                                             "Tipo_Imp_Q = '00' AND Tipo_Tab = 'I' AND "
                                             "Cod_Tab_Q = ?"),
                              {codice});
    ASSERT_TRUE(r.ok() && r.valore.has_value());
    EXPECT_EQ(r.valore->toString().trimmed(), "X22");

    a.dialoghi.svuota();
    // The row chosen in the former work mode does not carry over, so the same button now asks for
    // a record first.
    clic(finestra, "Tipo_Lav_7");
    clic(finestra, "Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(), QStringList({"Occorre scegliere Prima il Record da Aggiornare"}));
}

TEST_F(CollegamentiDalMenu, OilOperationCodesOpenOnTheDocumentTypesAlone) {
    QWidget* finestra = apri("M_Par_Cop");
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->windowTitle(),
              "Associazione Codici Operazione DM 8087 a Tipi documenti di q/");
    for (int i = 0; i < 15; ++i) {
        const QByteArray nome = QStringLiteral("Tipo_Lav_%1").arg(i).toUtf8();
        EXPECT_EQ(c<QRadioButton>(finestra, nome.constData())->isVisible(), i == 11) << i;
    }
    EXPECT_TRUE(c<QRadioButton>(finestra, "Tipo_Lav_11")->isChecked());
    // The demo's document types named by oil operation codes get their codes.
    QStringList linee;
    // Row 0 is left out; left(23) keeps both ten-character codes with their three bars.
    for (int i = 1; i < c<QListView>(finestra, "Cod_Ori")->model()->rowCount(); ++i)
        linee << linea(finestra, i).left(23);
    EXPECT_TRUE(linee.contains("|A1        |A1        |")) << linee.join(" / ").toStdString();
    EXPECT_TRUE(linee.contains("|S1        |S1        |")) << linee.join(" / ").toStdString();
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(CollegamentiDalMenu, ExportsItemKeepsTheCurrentWorkMode) {
    QAction* voce = menu->findChild<QAction*>(QStringLiteral("T_Ex_SYKOT"));
    ASSERT_TRUE(voce->isEnabled());
    // The mode is remembered before the window opens, so the caption checked below depends on it.
    menu->finestre().ricordaTipoLavoro(QStringLiteral("02"));
    QWidget* finestra = apri("T_Ex_SYKOT");
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(c<QRadioButton>(finestra, "Tipo_Lav_12")->text(), "Anagrafe Fornit.");
}

} // namespace
