/*
 * Runs the leaving rules of the date boxes on a real window, with key presses and focus changes.
 * The fixture creates ten boxes and registers a rule on each; the rule gathers all the dates,
 * passes them to uscitaDT with the index of the box being left and hands the outcome back to
 * RegoleUscita. The tests then read the scripted dialogs, the focus and the count of rule runs.
 */
#include "cellar/validation/CampiContrassegni.h"
#include "core/CampoEvidenziato.h"
#include "core/FiltriTasti.h"
#include "core/RegoleUscita.h"
#include "support/ScriptedDialoghi.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The date boxes of the cellar window with their leaving rule installed as the window does.
class DateSullaFinestra : public ::testing::Test {
protected:
    void SetUp() override {
        finestra.setWindowTitle(QStringLiteral("Gestione Operazioni di Cantina"));
        auto* layout = new QVBoxLayout(&finestra);
        for (std::size_t n = 0; n < DT.size(); ++n) {
            DT[n] = new CampoData(&finestra);
            DT[n]->setObjectName(QStringLiteral("DT_") + QString::number(n));
            layout->addWidget(DT[n]);
            CampoEvidenziato::installa(DT[n]);
        }
        // The period covers the whole of 2025; the tests type dates that fall just outside it.
        DT[2]->setText(QStringLiteral("01/01/2025"));
        DT[3]->setText(QStringLiteral("31/12/2025"));
        for (std::size_t n = 0; n < DT.size(); ++n) {
            // n is captured by value, so each rule keeps its own index once the loop is over.
            regole.aggiungi(DT[n], [this, n] {
                ++esecuzioni;
                CampiData campi;
                campi.indice = static_cast<qint16>(n);
                for (std::size_t i = 0; i < DT.size(); ++i)
                    campi.DT[i] = DT[i]->testoData();
                const UscitaData uscita = uscitaDT(campi);
                if (uscita.Inizio_Periodo)
                    Inizio_Periodo = *uscita.Inizio_Periodo;
                return uscita.esito;
            });
        }
        finestra.show();
        // Keyboard focus needs an active window; without one, hasFocus() would be false whatever
        // the rules did.
        QApplication::setActiveWindow(&finestra);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }

    QWidget finestra;
    std::array<CampoData*, 10> DT{};
    qint16 In_Caricamento = 0;
    ScriptedDialoghi dialoghi;
    // Declared after the window, the flag and the dialogs it is built from, so it is constructed
    // after them and destroyed before them.
    RegoleUscita regole{finestra, In_Caricamento, dialoghi};
    int esecuzioni = 0;
    QString Inizio_Periodo;
};

TEST_F(DateSullaFinestra, LeavingTheRegistrationDateOutsideThePeriodCopiesItAndComesBack) {
    DT[0]->setFocus();
    QTest::keyClicks(DT[0], QStringLiteral("02012026"));
    QTest::keyClick(DT[0], Qt::Key_Tab);
    QApplication::processEvents();

    // A single run: the focus coming back to the box does not set its rule off again.
    EXPECT_EQ(esecuzioni, 1);
    EXPECT_EQ(DT[1]->testoData(), QStringLiteral("02/01/2026"));
    EXPECT_EQ(dialoghi.testi(),
              QStringList{QStringLiteral(
                  "La data non è compresa nell'esercizio selezionato. Impossibile proseguire")});
    EXPECT_EQ(dialoghi.voci().at(0).titolo, QStringLiteral("Gestione Operazioni di Cantina"));
    EXPECT_TRUE(DT[0]->hasFocus());
    EXPECT_EQ(In_Caricamento, 0);
}

TEST_F(DateSullaFinestra, APeriodEndingBeforeItStartsSendsTheFocusToItsStart) {
    {
        // Placed by the opening, as the window does at its end.
        const GuardiaCaricamento apertura(In_Caricamento);
        DT[3]->setFocus();
    }
    // The typed digits must replace the date already in the box.
    DT[3]->selectAll();
    QTest::keyClicks(DT[3], QStringLiteral("31122024"));
    DT[0]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();

    EXPECT_EQ(esecuzioni, 1);
    // The start is recorded, as yyyymmdd, even though the period is refused because 31/12/2024
    // comes before 01/01/2025.
    EXPECT_EQ(Inizio_Periodo, QStringLiteral("20250101"));
    EXPECT_EQ(dialoghi.testi(),
              QStringList{QStringLiteral("La Data di Fine del periodo deve essere superiore "
                                         "alla data di Inizio periodo")});
    // The start box got the focus without running its own rule.
    EXPECT_TRUE(DT[2]->hasFocus());
}

} // namespace
