/*
 * Takes one load of the demo company through the whole path a user follows: menu, search,
 * selection in the list, typed oil quantity and confirmation. Input goes through real key and
 * mouse events, so the window's own handlers do the work. The outcome is then read from the
 * closing message and from the database.
 */
#include "support/AmbienteShell.h"

#include "core/ParametriCondivisi.h"
#include "milling/FinestreMolitura.h"
#include "milling/workbench/FrmGDDT.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Answers yes in place of the two start-up windows, so that avvia can reach Pronto with nobody at
// the screen.
class AvvioDiretto final : public FinestreAvvio {
public:
    bool mostraParConn(StatoSuite&) override { return true; }
    bool mostraSceAzi(StatoSuite&) override { return true; }
};

class LavorazioneDemo : public testing::Test {
protected:
    AmbienteShell a;
    AvvioDiretto avvio;
    ParametriCondivisi parametri;
    // Declared last, so it is destroyed before the state, parameters and start-up object it was
    // built from.
    std::unique_ptr<Q_QxMenu> menu;

    void SetUp() override {
        a.database.creaAziendaDemo();
        a.impostazioniComplete();
        menu = std::make_unique<Q_QxMenu>(a.stato, parametri, avvio);
        registraFinestreMolitura(menu->registrazione());
        ASSERT_EQ(menu->avvia(), Avvio::Esito::Pronto);
        // Drops whatever the start-up had shown, leaving the test with its own messages.
        a.dialoghi.svuota();
    }
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const auto r = a.stato.connessioni.azienda().scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    static void scrivi(QWidget* finestra, const QString& nome, const QString& testo,
                       const QString& poi) {
        // An ASSERT needs a function that returns void, and when it fails it leaves this helper,
        // not the test that called it.
        auto* campo = finestra->findChild<QLineEdit*>(nome);
        ASSERT_NE(campo, nullptr) << nome.toStdString();
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, testo);
        // Moving the focus to another control makes the field lose it, as when a user leaves the
        // field after typing.
        finestra->findChild<QWidget*>(poi)->setFocus();
    }
};

} // namespace

TEST_F(LavorazioneDemo, AMemberLoadOfTheDemoCompanyIsMilledFromTheMenu) {
    QAction* gestione = menu->findChild<QAction*>(QStringLiteral("M_GesAM"));
    ASSERT_TRUE(gestione && gestione->isEnabled());
    gestione->trigger();
    auto* banco = qobject_cast<FrmGDDT*>(menu->finestre().aperta(QStringLiteral("FrmGDDT")));
    ASSERT_NE(banco, nullptr);
    // Focus and key events need an active window, so nothing is typed before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(banco));
    // The date has to be in place before the search button is clicked, since load 27 must be among
    // the results.
    scrivi(banco, QStringLiteral("TDataF"), QStringLiteral("31122026"),
           QStringLiteral("Tp_Doc_TA05"));
    banco->findChild<QPushButton*>(QStringLiteral("Ricerca_Pesate"))->click();
    // Stays -1 when load 27 is not listed, and the assertion below then stops the test before an
    // invalid index is used.
    int riga = -1;
    for (int i = 0; i < banco->banco().righe.size(); ++i)
        if (banco->banco().righe[i].movimento == 27)
            riga = i;
    ASSERT_GE(riga, 0);
    auto* lista = banco->findChild<QListView*>(QStringLiteral("ListaDoc"));
    // The click lands in the middle of the item, which selects it as a user would. It relies on
    // the list showing the loads in the order of righe.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(riga, 0)).center());
    scrivi(banco, QStringLiteral("Molitura_39"), QStringLiteral("1100"),
           QStringLiteral("Molitura_34"));
    // Emptied again so that the messages checked next come from the confirmation.
    a.dialoghi.svuota();
    banco->findChild<QPushButton*>(QStringLiteral("Conferma"))->click();

    ASSERT_FALSE(a.dialoghi.testi().isEmpty());
    EXPECT_TRUE(a.dialoghi.testi().last().startsWith(
        "Il documento è stato regolarmente elaborato e sono state eseguite le seguenti "
        "operazioni:"))
        << a.dialoghi.testi().join(" / ").toStdString();
    const QString elenco =
        valore("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = 27").toString();
    ASSERT_FALSE(elenco.isEmpty());
    // The list is made of seven-digit movement numbers joined together, so its length divided by 7
    // tells how many movements the run wrote. The last check compares that with the headers above
    // 37.
    EXPECT_EQ(elenco.size() % 7, 0);
    // the run's movements follow the demo's own, the last of which is 37
    EXPECT_EQ(elenco.left(7), "0000038");
    EXPECT_FALSE(valore("SELECT des_campo_libero1 FROM MG_MOVMAGR WHERE prg_movimento = 27 AND "
                        "prg_movimento_riga = 1")
                     .toString()
                     .trimmed()
                     .isEmpty());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento > 37").toInt(),
              elenco.size() / 7);
}
