/*
 * Drives the menu's window opener in two ways, by triggering real menu actions and by opening
 * names directly, with small test windows built by registered factories. A click makes the opener
 * build or reuse a window, and the tests then find it by name and compare the variant and work
 * mode in its own context with the opener's last values. Modal openings block until their window
 * closes, so whatever must happen meanwhile is queued on a zero timer before the call.
 */
#include "FinestreScriptate.h"
#include "support/AmbienteShell.h"

#include "core/ApriFinestre.h"
#include "core/ContestoFinestra.h"
#include "core/FinestreCore.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoStampa.h"
#include "hostdb/ContestoHost.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A function window that keeps its context, as every window of the suite does.
class FinestraDiProva : public QWidget {
public:
    explicit FinestraDiProva(const ContestoFinestra& contesto) : contesto(contesto) {}
    // A copy, so the context lasts as long as the window and not just for the factory call.
    ContestoFinestra contesto;
    // The work mode its readers see.
    QString modoDelleLetture() { return contestoHost(contesto).tipoLavoro; }
};

// A modal window that answers its opener with the request it was given.
class DialogoConRisposta : public QDialog, public FinestraConRisposta {
public:
    explicit DialogoConRisposta(const ContestoFinestra& contesto) : contesto(contesto) {
        // Fires once the modal event loop is running. Without it the dialog would wait for a user
        // and the opening call would not return.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
    QVariant risposta() const override {
        // Joins what the opener passed with the mode the context reports: request "richiesta" in
        // mode "00" gives "richiesta da 00".
        return contesto.apertura().richiesta.toString() + " da " + contesto.tipoLavoro();
    }
    ContestoFinestra contesto;
};

struct MenuConFinestre {
    // The menu is built on the state, the parameters and the scripted windows, so they are
    // declared before it and destroyed after it.
    AmbienteShell a;
    FinestreScriptate finestre;
    ParametriCondivisi parametri;
    Q_QxMenu menu{a.stato, parametri, finestre};
    int costruite = 0;

    MenuConFinestre() {
        for (const char* nome : {"FrmRegcom", "Q_G_PROD", "Q_VIS_CAN"}) {
            menu.registraFinestra(QString::fromUtf8(nome), [this](const ContestoFinestra& c) {
                // Counts constructions, not openings: a window that is reused leaves the number as
                // it was.
                ++costruite;
                return new FinestraDiProva(c);
            });
        }
        menu.registraFinestra("Prova", [this](const ContestoFinestra& c) {
            ++costruite;
            return new DialogoConRisposta(c);
        });
    }
    // The name must be that of an action under the menu, because the result of the lookup is used
    // unchecked.
    void clic(const char* voce) { menu.findChild<QAction*>(QString::fromUtf8(voce))->trigger(); }
    FinestraDiProva* aperta(const char* nome) {
        // Null both when no window is open under the name and when the open one is of another
        // class.
        return dynamic_cast<FinestraDiProva*>(menu.finestre().aperta(QString::fromUtf8(nome)));
    }
};

} // namespace

TEST(AperturaFinestre, WindowOpenedWithAVariantKeepsItWhateverIsClickedAfter) {
    MenuConFinestre m;
    m.clic("M_Reg_Intr"); // "Registro &Operazioni Intrastat": variant 1
    FinestraDiProva* registro = m.aperta("FrmRegcom");
    ASSERT_NE(registro, nullptr);
    EXPECT_EQ(registro->contesto.variante(), 1);
    // Only M_G_Pro1 builds a window here, taking the count from 1 to 2. The last click repeats the
    // one that opened the register.
    for (const char* voce : {"M_Reg_Com", "M_Reg_AM5", "M_G_Pro1", "M_Reg_Intr"})
        m.clic(voce);
    EXPECT_EQ(m.aperta("FrmRegcom"), registro);
    EXPECT_EQ(registro->contesto.variante(), 1);
    EXPECT_EQ(m.costruite, 2); // the register once, the cellar window once
}

TEST(AperturaFinestre, WindowKeepsReadingInItsWorkModeAfterAnotherOpensInAnother) {
    MenuConFinestre m;
    m.clic("M_G_Pro1"); // "01"
    FinestraDiProva* olio = m.aperta("Q_G_PROD");
    ASSERT_NE(olio, nullptr);
    m.clic("M_Vis_Bott"); // another window, "00"
    FinestraDiProva* vino = m.aperta("Q_VIS_CAN");
    ASSERT_NE(vino, nullptr);
    // The opener's last mode is "00" by now, so "01" can only come from the window's own context.
    EXPECT_EQ(olio->modoDelleLetture(), "01");
    EXPECT_EQ(vino->modoDelleLetture(), "00");
    EXPECT_EQ(m.menu.finestre().ultimiValori().Tipo_Lavoro, "00");
}

TEST(AperturaFinestre, WorkModeSetByAWindowIsTheMenusLastOnlyWhenTheMenuOpenedIt) {
    MenuConFinestre m;
    m.clic("M_G_Pro1");
    // This context came from the menu, so the change reaches the opener's last values as well as
    // the window.
    m.aperta("Q_G_PROD")->contesto.impostaTipoLavoro("02");
    EXPECT_EQ(m.aperta("Q_G_PROD")->modoDelleLetture(), "02");
    EXPECT_EQ(m.menu.finestre().ultimiValori().Tipo_Lavoro, "02");

    // Shares the opener with the window above and differs in its modal origin, so "05" and 7 must
    // stay in this context while the opener keeps "02" and 0.
    ContestoFinestra modale(m.a.stato, m.menu.finestre(), m.parametri, Apertura{},
                            ContestoFinestra::Origine::Modale);
    modale.impostaTipoLavoro("05");
    modale.impostaVariante(7);
    EXPECT_EQ(modale.tipoLavoro(), "05");
    EXPECT_EQ(m.menu.finestre().ultimiValori().Tipo_Lavoro, "02");
    EXPECT_EQ(m.menu.finestre().ultimiValori().Variante_Menu, 0);
}

TEST(AperturaFinestre, ModalOpeningByNameReturnsTheWindowsReply) {
    MenuConFinestre m;
    // Leaves "01" as the last mode, different from the "00" requested below, so a modal opening
    // that overwrote it would show.
    m.clic("M_G_Pro1");
    Apertura apertura;
    apertura.Tipo_Lavoro = "00";
    apertura.richiesta = QStringLiteral("richiesta");
    ApriFinestre& finestre = m.menu.finestre();
    const std::optional<QVariant> risposta = finestre.apriModale("Prova", apertura);
    ASSERT_TRUE(risposta.has_value());
    EXPECT_EQ(risposta->toString(), "richiesta da 00");
    EXPECT_EQ(m.menu.finestre().ultimiValori().Tipo_Lavoro, "01"); // the menu's are left alone
    EXPECT_EQ(m.menu.finestre().aperta("Prova"), nullptr);

    // An unknown name gives an empty optional. That is not the same as a filled one holding an
    // invalid variant, which means the window opened but had no reply.
    EXPECT_FALSE(finestre.apriModale("Sconosciuta", apertura).has_value());
    EXPECT_FALSE(finestre.registrata("Sconosciuta"));
    EXPECT_TRUE(finestre.registrata("Prova"));
}

TEST(AperturaFinestre, ModalOpeningBuildsItsOwnInstanceBesideTheMenusOne) {
    MenuConFinestre m;
    m.clic("M_G_Pro1");
    FinestraDiProva* delMenu = m.aperta("Q_G_PROD");
    ASSERT_NE(delMenu, nullptr);
    QWidget* vistaModale = nullptr;
    // Registering the name again changes the factory for later openings and leaves the window
    // already open alone.
    m.menu.registraFinestra("Q_G_PROD", [&](const ContestoFinestra& c) {
        auto* w = new FinestraDiProva(c);
        vistaModale = w;
        QTimer::singleShot(0, w, &QWidget::close);
        return w;
    });
    Apertura apertura;
    apertura.Tipo_Lavoro = "00";
    const auto risposta = m.menu.finestre().apriModale("Q_G_PROD", apertura);
    ASSERT_TRUE(risposta.has_value());
    EXPECT_FALSE(risposta->isValid()); // a window without a reply
    // Just the addresses are compared, so the test does not depend on the modal window still
    // existing.
    EXPECT_NE(vistaModale, nullptr);
    EXPECT_NE(vistaModale, delMenu);
    EXPECT_EQ(m.aperta("Q_G_PROD"), delMenu);
    EXPECT_EQ(delMenu->modoDelleLetture(), "01");
}

TEST(AperturaFinestre, PrintingProceduresOpenThePrinterSettingsThroughTheMenusOpener) {
    MenuConFinestre m;
    registraFinestreCore(m.menu.registrazione());
    EXPECT_TRUE(m.menu.finestre().registrata(kFinestraFrmlstamp));
    // The printing procedure below receives nothing but this print state, so the opener has to be
    // reachable from it.
    ASSERT_EQ(m.a.stato.stampa.finestre, &m.menu.finestre());
    QString mostrata;
    // Runs inside the modal loop of the call below, notes the window's name and closes it so the
    // call can return. With no modal window up, the name stays empty and the check fails.
    QTimer::singleShot(0, [&mostrata] {
        if (QWidget* modale = QApplication::activeModalWidget()) {
            mostrata = modale->objectName();
            modale->close();
        }
    });
    mostraFrmlstamp(m.a.stato.stampa);
    EXPECT_EQ(mostrata, "Frmlstamp");
}

namespace {

// A window with one button, which counts the clicks it gets.
class FinestraConPulsante : public QWidget {
public:
    explicit FinestraConPulsante(const ContestoFinestra&) {
        auto* strato = new QVBoxLayout(this);
        pulsante = new QPushButton(QStringLiteral("&Ok"));
        strato->addWidget(pulsante);
        QObject::connect(pulsante, &QPushButton::clicked, this, [this] { ++clic; });
    }
    QPushButton* pulsante = nullptr;
    int clic = 0;
};

// A click on the window's button as the user's mouse gives it, through the window system.
void clicDalloSchermo(FinestraConPulsante& finestra) {
    // The handle is null until the window has a native counterpart, which showing it creates.
    ASSERT_NE(finestra.windowHandle(), nullptr);
    // The click goes to the window and not straight to the button, so a modal window that blocks
    // input stops it and the count does not move. The button's centre is therefore mapped to
    // window coordinates.
    QTest::mouseClick(finestra.windowHandle(), Qt::LeftButton, {},
                      finestra.pulsante->mapTo(&finestra, finestra.pulsante->rect().center()));
}

} // namespace

// A window opened the menu's way from a window shown modally (a print window that opens
// another one) takes the user's clicks while the modal window is up, and stays open, still
// taking them, when the modal window is gone. The one already open is taken along too.
TEST(AperturaFinestre, AWindowOpenedFromAModalWindowTakesInputAndOutlivesIt) {
    MenuConFinestre m;
    for (const char* nome : {"Pulsante", "GiaAperta"})
        m.menu.registraFinestra(QString::fromUtf8(nome), [](const ContestoFinestra& c) {
            return new FinestraConPulsante(c);
        });
    auto* giaAperta = dynamic_cast<FinestraConPulsante*>(m.menu.finestre().apri("GiaAperta"));
    ASSERT_NE(giaAperta, nullptr);
    // Becomes null if the window is destroyed, which the check after the modal call relies on.
    QPointer<FinestraConPulsante> aperta;
    m.menu.registraFinestra("Stampa", [&](const ContestoFinestra& c) {
        auto* modale = new QWidget;
        // The context is captured by value because this runs after the factory has returned.
        QTimer::singleShot(0, modale, [&, modale, c] {
            EXPECT_EQ(QApplication::activeModalWidget(), modale);
            aperta = dynamic_cast<FinestraConPulsante*>(c.finestre().apri("Pulsante"));
            ASSERT_TRUE(aperta);
            clicDalloSchermo(*aperta);
            EXPECT_EQ(aperta->clic, 1);
            // Opening it again must give back the same window and also free it from the modal
            // block, which the next click proves.
            EXPECT_EQ(c.finestre().apri("GiaAperta"), giaAperta);
            clicDalloSchermo(*giaAperta);
            EXPECT_EQ(giaAperta->clic, 1);
            modale->close();
        });
        return modale;
    });
    ASSERT_TRUE(m.menu.finestre().apriModale("Stampa", Apertura{}).has_value());
    // Lets events left over from the closing run first, so a window taken down with the modal one
    // would be noticed below.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(aperta);
    EXPECT_TRUE(aperta->isVisible());
    EXPECT_EQ(m.menu.finestre().aperta("Pulsante"), aperta.data());
    clicDalloSchermo(*aperta);
    // One click from inside the modal window and one after it.
    EXPECT_EQ(aperta->clic, 2);
    EXPECT_TRUE(giaAperta->isVisible());
    clicDalloSchermo(*giaAperta);
    EXPECT_EQ(giaAperta->clic, 2);
}
