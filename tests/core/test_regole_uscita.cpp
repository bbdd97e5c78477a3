/*
 * Drives a real window with the keyboard and focus changes to check when RegoleUscita runs the
 * rule attached to a box and how it applies the result. A rule runs when the focus leaves its box
 * for another one in the same active window; it returns an EsitoRegola, whose values, states,
 * message and focus are then applied to widgets found by object name. In_Caricamento is shared by
 * the window, the rules and GuardiaCaricamento, and while it is 1 focus changes run no rules.
 * ScriptedDialoghi stands in for message boxes, records them and can run a callback while one is
 * up.
 */
#include "core/FiltriTasti.h"
#include "core/RegoleUscita.h"
#include "support/ScriptedDialoghi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window with two boxes A and B, a check box and a date box, on screen and active.
class FinestraDueCampi : public ::testing::Test {
protected:
    // The order matters: a widget has the focus only in an active window, so the window is shown
    // and activated before A takes it. Without the wait the later focus checks would depend on
    // timing.
    void SetUp() override {
        finestra.setWindowTitle(QStringLiteral("Finestra di prova"));
        auto* layout = new QVBoxLayout(&finestra);
        a = nuovo(QStringLiteral("A"), layout);
        b = nuovo(QStringLiteral("B"), layout);
        spunta = new QCheckBox(&finestra);
        spunta->setObjectName(QStringLiteral("Spunta"));
        layout->addWidget(spunta);
        data = new CampoData(&finestra);
        data->setObjectName(QStringLiteral("Data"));
        layout->addWidget(data);
        cornice = new QGroupBox(&finestra);
        cornice->setObjectName(QStringLiteral("Cornice"));
        layout->addWidget(cornice);
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
        a->setFocus();
        ASSERT_TRUE(a->hasFocus());
    }

    QLineEdit* nuovo(const QString& nome, QVBoxLayout* layout) {
        auto* campo = new QLineEdit(&finestra);
        // The object name is the key by which rules read and write the box.
        campo->setObjectName(nome);
        layout->addWidget(campo);
        return campo;
    }

    void tab(QWidget* da) { QTest::keyClick(da, Qt::Key_Tab); }

    // The window is declared first and so destroyed last; it owns the widgets created with it as
    // parent, which is why the pointers below are never deleted here.
    QWidget finestra;
    QLineEdit* a = nullptr;
    QLineEdit* b = nullptr;
    QCheckBox* spunta = nullptr;
    CampoData* data = nullptr;
    QGroupBox* cornice = nullptr;
    // 0 when the window is free, 1 while it is loading or a rule is at work.
    qint16 In_Caricamento = 0;
    ScriptedDialoghi dialoghi;
    // Must stay the last member: it is built from the window, the flag and the dialogs, and is
    // destroyed before them.
    RegoleUscita regole{finestra, In_Caricamento, dialoghi};
};

TEST_F(FinestraDueCampi, MovingTheFocusToAnotherBoxRunsTheRuleOnceWithTheValuesAtThatMoment) {
    int esecuzioni = 0;
    ValoriCampi letti;
    // The names listed here are the values read for the rule. B is not among them, yet the result
    // may still write it.
    regole.aggiungi(a, {QStringLiteral("A"), QStringLiteral("Spunta"), QStringLiteral("Data")},
                    [&](const ValoriCampi& valori) {
                        ++esecuzioni;
                        letti = valori;
                        EsitoRegola esito;
                        esito.valori[QStringLiteral("A")] = valori.value("A").toUpper();
                        esito.valori[QStringLiteral("B")] = QStringLiteral("copiato");
                        return esito;
                    });
    QTest::keyClicks(a, QStringLiteral("ab"));
    tab(a);

    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(esecuzioni, 1);
    EXPECT_EQ(letti.value("A"), QStringLiteral("ab"));
    // Values travel as text: a check box is 0 or 1, and an empty date is the constant of
    // CampoData.
    EXPECT_EQ(letti.value("Spunta"), QStringLiteral("0"));
    EXPECT_EQ(letti.value("Data"), CampoData::kVuota);
    // The rule saw ab as typed; its upper-case form reaches the box after the rule has returned.
    EXPECT_EQ(a->text(), QStringLiteral("AB"));
    EXPECT_EQ(b->text(), QStringLiteral("copiato"));
    EXPECT_EQ(In_Caricamento, 0);

    // Back to A runs nothing (B has no rule); leaving A again runs it again.
    b->setFocus();
    a->setFocus();
    EXPECT_EQ(esecuzioni, 1);
    tab(a);
    EXPECT_EQ(esecuzioni, 2);
}

TEST_F(FinestraDueCampi, AMessageShownByTheRuleDoesNotRunItOrAnyOtherRuleAgain) {
    int esecuzioniA = 0;
    int esecuzioniB = 0;
    // A rule may also be given without names; it then receives no values and reads the widgets
    // itself if it needs them.
    regole.aggiungi(a, [&] {
        ++esecuzioniA;
        EsitoRegola esito;
        esito.messaggio = QStringLiteral("Messaggio della regola");
        return esito;
    });
    regole.aggiungi(b, [&] {
        ++esecuzioniB;
        return EsitoRegola{};
    });
    QList<qint16> caricamentoDuranteIlMessaggio;
    // The callback runs while the message is up. Its focus changes leave both A and B, each of
    // which has a rule, so the raised flag alone keeps them from running.
    dialoghi.allaVoce([&] {
        caricamentoDuranteIlMessaggio << In_Caricamento;
        // Whatever the box does with the focus while it is up.
        a->setFocus();
        b->setFocus();
        a->setFocus();
    });
    tab(a);

    EXPECT_EQ(esecuzioniA, 1);
    EXPECT_EQ(esecuzioniB, 0);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci().at(0).testo, QStringLiteral("Messaggio della regola"));
    // A result that sets just the text gets the window's title and the information icon.
    EXPECT_EQ(dialoghi.voci().at(0).titolo, QStringLiteral("Finestra di prova"));
    EXPECT_EQ(dialoghi.voci().at(0).icona, Dialoghi::Icona::Informazione);
    EXPECT_EQ(caricamentoDuranteIlMessaggio, QList<qint16>{1});
    EXPECT_EQ(In_Caricamento, 0);
}

// Going to another window is not leaving the box: A stays the focus widget of its own window, and
// the user may come back to go on typing.
TEST_F(FinestraDueCampi, DeactivatingTheWindowOrFocusingAModalChildRunsNoRule) {
    int esecuzioni = 0;
    regole.aggiungi(a, [&] {
        ++esecuzioni;
        return EsitoRegola{};
    });

    QWidget altra;
    altra.show();
    QApplication::setActiveWindow(&altra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
    EXPECT_EQ(esecuzioni, 0);
    altra.hide();

    QApplication::setActiveWindow(&finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    a->setFocus();
    QDialog figlia(&finestra);
    auto* campoFiglia = new QLineEdit(&figlia);
    figlia.setModal(true);
    figlia.show();
    QApplication::setActiveWindow(&figlia);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&figlia));
    // The focus lands on a box of another window, a modal child, and that is no leaving of A
    // either.
    campoFiglia->setFocus();
    EXPECT_TRUE(campoFiglia->hasFocus());
    EXPECT_EQ(esecuzioni, 0);
    figlia.hide();

    QApplication::setActiveWindow(&finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    a->setFocus();
    EXPECT_EQ(esecuzioni, 0);
    // Moving on inside the window does run the rule, which shows that the zeros above did not come
    // from a rule that was never attached.
    tab(a);
    EXPECT_EQ(esecuzioni, 1);
}

TEST_F(FinestraDueCampi, AFieldLeftWhileTheWindowWasInactiveRunsItsRuleWhenTheFocusComesBack) {
    int esecuzioni = 0;
    QString letto;
    regole.aggiungi(a, [&] {
        ++esecuzioni;
        letto = a->text();
        return EsitoRegola{};
    });
    // A list in front of the window: its choice lands in A, and the window moves the focus to B
    // before it is active again.
    QDialog lista(&finestra);
    lista.setModal(true);
    lista.show();
    QApplication::setActiveWindow(&lista);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    lista.hide();
    a->setText(QStringLiteral("scelto"));
    // In an inactive window this changes just the box that will get the focus later, so A's rule
    // has to wait for the window to become active.
    b->setFocus();
    EXPECT_EQ(esecuzioni, 0);

    QApplication::setActiveWindow(&finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(esecuzioni, 1);
    // The rule runs late but on the value chosen in the meantime, not on the one A had when the
    // window lost activation.
    EXPECT_EQ(letto, QStringLiteral("scelto"));
}

TEST_F(FinestraDueCampi, TheFocusARuleGivesBackWhileAMessageHoldsTheWindowIsNoLeaving) {
    int esecuzioniB = 0;
    regole.aggiungi(a, [] {
        EsitoRegola esito;
        esito.messaggio = QStringLiteral("Valore errato");
        esito.fuoco = QStringLiteral("A");
        return esito;
    });
    regole.aggiungi(b, [&] {
        ++esecuzioniB;
        return EsitoRegola{};
    });
    QWidget messaggio;
    // The message takes the activation away as a real box would, so the focus given back to A is
    // set while the window is inactive.
    dialoghi.allaVoce([&] {
        messaggio.show();
        QApplication::setActiveWindow(&messaggio);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&messaggio));
        messaggio.hide();
    });
    tab(a);
    // On activation the window finds its focus on A although it had been on B. That looks like the
    // late leaving of the previous test, but the move was made by the rule's result and must not
    // count for B.
    QApplication::setActiveWindow(&finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));

    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(esecuzioniB, 0);
    EXPECT_EQ(dialoghi.testi(), QStringList{QStringLiteral("Valore errato")});
}

TEST_F(FinestraDueCampi, ARuleThatPutsTheFocusBackDoesNotLoop) {
    int esecuzioniA = 0;
    int esecuzioniB = 0;
    regole.aggiungi(a, [&] {
        ++esecuzioniA;
        EsitoRegola esito;
        esito.segnale = true;
        esito.messaggio = QStringLiteral("Valore errato");
        esito.fuoco = QStringLiteral("A");
        return esito;
    });
    // B would take the focus back too: in the old event model the two fought for ever.
    regole.aggiungi(b, [&] {
        ++esecuzioniB;
        EsitoRegola esito;
        esito.fuoco = QStringLiteral("B");
        return esito;
    });
    tab(a);
    // Lets anything still queued run, so that a second round started through the event loop would
    // show in the counts.
    QApplication::processEvents();

    EXPECT_TRUE(a->hasFocus());
    // Tab went to B and the result went back to A. That return leaves B, but B's rule does not
    // run, and so the chain ends after one message.
    EXPECT_EQ(esecuzioniA, 1);
    EXPECT_EQ(esecuzioniB, 0);
    EXPECT_EQ(dialoghi.testi(), QStringList{QStringLiteral("Valore errato")});
    EXPECT_EQ(In_Caricamento, 0);
}

TEST_F(FinestraDueCampi, NoRuleRunsWhileTheWindowIsLoading) {
    int esecuzioni = 0;
    regole.aggiungi(a, [&] {
        ++esecuzioni;
        return EsitoRegola{};
    });
    {
        // Built by hand on the same flag that the rules were given, as a window does while it
        // fills its boxes.
        const GuardiaCaricamento guardia(In_Caricamento);
        tab(a);
        EXPECT_TRUE(b->hasFocus());
        a->setFocus();
        b->setFocus();
    }
    // Focus changes made under the guard are dropped, not kept for later: no rule runs when the
    // guard ends either.
    EXPECT_EQ(esecuzioni, 0);
    {
        // The guard from regole.guardia() raises the same flag for as long as it lives.
        const GuardiaCaricamento guardia = regole.guardia();
        EXPECT_EQ(In_Caricamento, 1);
        a->setFocus();
        tab(a);
    }
    EXPECT_EQ(esecuzioni, 0);
    EXPECT_EQ(In_Caricamento, 0);
    a->setFocus();
    tab(a);
    EXPECT_EQ(esecuzioni, 1);
}

TEST_F(FinestraDueCampi, AResultIsAppliedValuesFirstThenTheMessageThenTheFocus) {
    b->setText(QStringLiteral("vecchio"));
    QStringList visti;
    // Records what the user would see behind the message, which fixes the order of the steps.
    dialoghi.allaVoce([&] {
        visti << b->text() << (spunta->isChecked() ? "spuntata" : "libera")
              << (b->isEnabled() ? "aperto" : "chiuso") << (a->hasFocus() ? "A" : "altro");
    });
    EsitoRegola esito;
    esito.valori[QStringLiteral("B")] = QStringLiteral("nuovo");
    esito.valori[QStringLiteral("Spunta")] = QStringLiteral("1");
    // The value of a group box is its title.
    esito.valori[QStringLiteral("Cornice")] = QStringLiteral("Titolo");
    esito.visibili[QStringLiteral("Cornice")] = false;
    esito.aperti[QStringLiteral("B")] = false;
    esito.messaggio = QStringLiteral("Avviso");
    esito.fuoco = QStringLiteral("Data");
    // applica() may be called directly, with no rule and no focus change before it.
    regole.applica(esito);

    // Values and the closed state are in place when the message appears, while the focus is still
    // on A and moves to the date box afterwards.
    EXPECT_EQ(visti, (QStringList{"nuovo", "spuntata", "chiuso", "A"}));
    EXPECT_TRUE(data->hasFocus());
    EXPECT_EQ(cornice->title(), QStringLiteral("Titolo"));
    EXPECT_FALSE(cornice->isVisible());
    // Reading uses the same names and text forms as writing, and a hidden frame can still be read.
    EXPECT_EQ(leggiValori(finestra, {QStringLiteral("Cornice"), QStringLiteral("Spunta")}),
              (ValoriCampi{{"Cornice", "Titolo"}, {"Spunta", "1"}}));
    EXPECT_FALSE(b->isEnabled());
    // A closed box takes the window's button colour as its background, and opening it again gives
    // it white.
    EXPECT_EQ(b->palette().color(QPalette::Disabled, QPalette::Base),
              finestra.palette().color(QPalette::Button));

    EsitoRegola riapri;
    riapri.aperti[QStringLiteral("B")] = true;
    regole.applica(riapri);
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(b->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
}

// B's rule completes its code and shows its description in the frame's caption; an unknown
// code is refused with a message and the focus back on B.
TEST_F(FinestraDueCampi, ACodeTheProgramProposesRunsTheRuleOfItsBoxOnceAsWhenLeftByTheUser) {
    int esecuzioni = 0;
    QList<qint16> caricamento;
    regole.aggiungi(b, {QStringLiteral("B")}, [&](const ValoriCampi& valori) {
        ++esecuzioni;
        // Notes the flag as the rule sees it, to show that a proposed box's rule also works under
        // the guard.
        caricamento << In_Caricamento;
        EsitoRegola esito;
        const QString codice = valori.value("B").trimmed().toUpper();
        // Blanks and case are settled before the code is compared, so x1 is accepted and comes
        // back as X1.
        if (codice != QLatin1String("X1"))
            return rifiutaCampo(QStringLiteral("B"), QStringLiteral("Codice inesistente"));
        esito.valori[QStringLiteral("B")] = codice;
        esito.valori[QStringLiteral("Cornice")] = QStringLiteral("Descrizione di X1");
        return esito;
    });
    // A's rule proposes a code into B, after its own values.
    regole.aggiungi(a, {QStringLiteral("A")}, [&](const ValoriCampi& valori) {
        EsitoRegola esito;
        esito.valori[QStringLiteral("A")] = valori.value("A").trimmed();
        esito.valori[QStringLiteral("B")] = valori.value("A").trimmed();
        // Writing a value does not run the rule of its box; naming the box in proposti does, after
        // the values are written.
        esito.proposti << QStringLiteral("B");
        return esito;
    });
    QTest::keyClicks(a, QStringLiteral(" x1 "));
    // The focus goes from A straight to the check box and never enters B, so B's rule can run here
    // only because of the proposal. The typed text becomes x1 in A and B, then X1 in B.
    spunta->setFocus(Qt::TabFocusReason);

    EXPECT_EQ(esecuzioni, 1);
    EXPECT_EQ(b->text(), QStringLiteral("X1"));
    EXPECT_EQ(cornice->title(), QStringLiteral("Descrizione di X1"));
    // An accepted code leaves the focus where the user put it.
    EXPECT_TRUE(spunta->hasFocus());
    EXPECT_TRUE(dialoghi.voci().isEmpty());

    // From a handler of the window: a refused code keeps the focus on its box.
    EsitoRegola proposta;
    proposta.valori[QStringLiteral("B")] = QStringLiteral("zz");
    proposta.proposti << QStringLiteral("B");
    regole.applica(proposta);
    EXPECT_EQ(esecuzioni, 2);
    // rifiutaCampo() also empties the refused box, so zz does not stay behind.
    EXPECT_EQ(b->text(), QString());
    EXPECT_EQ(dialoghi.testi(), QStringList{QStringLiteral("Codice inesistente")});
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(caricamento, (QList<qint16>{1, 1}));
    EXPECT_EQ(In_Caricamento, 0);
}

// The guard puts back the value it found instead of 0. With two of them nested, the inner one
// finds 1 and leaves 1, so the window stays in loading until the outer one ends.
TEST(GuardiaCaricamento, SetsOneAndGivesBackTheValueItFound) {
    qint16 In_Caricamento = 0;
    {
        const GuardiaCaricamento esterna(In_Caricamento);
        EXPECT_EQ(In_Caricamento, 1);
        {
            const GuardiaCaricamento interna(In_Caricamento);
            EXPECT_EQ(In_Caricamento, 1);
        }
        EXPECT_EQ(In_Caricamento, 1);
    }
    EXPECT_EQ(In_Caricamento, 0);
}

} // namespace
