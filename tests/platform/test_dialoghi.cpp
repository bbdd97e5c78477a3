/*
 * Opens real message boxes and answers them from inside their own event loop, because the call
 * that shows a box does not return until the box is closed. A test first queues an action with
 * quandoAppare, then asks its question; the queued action finds the box, copies what it shows into
 * a Vista and presses a button or a key. The answer and the Vista are compared after the call
 * returns, so the order is queue, ask, check.
 */
#include "platform/Dialoghi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Copies of what the box showed, still readable once the box is gone. The button texts are
// appended, so a Vista whose pulsanti are compared must be new for that box.
struct Vista {
    QString titolo;
    QString testo;
    QStringList pulsanti;
};

// Answers the box the next call shows with azione, after noting what it shows.
void quandoAppare(Vista& vista, std::function<void(QMessageBox&)> azione) {
    // The timer fires only when an event loop runs, here the loop of the box opened next. vista is
    // held by reference and must outlive that call; azione is copied, so the caller may pass a
    // temporary.
    QTimer::singleShot(0, [&vista, azione] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The cast gives null for a modal widget of another class as well as for none. ASSERT_NE
        // returns from this lambda only, before the pointer is used.
        ASSERT_NE(box, nullptr);
        vista.titolo = box->windowTitle();
        vista.testo = box->text();
        for (QAbstractButton* pulsante : box->buttons())
            vista.pulsanti << pulsante->text();
        // The order of the buttons depends on the platform's style. Sorting removes that
        // difference, so the expected lists must be sorted too, with & ahead of the letters.
        vista.pulsanti.sort();
        azione(*box);
    });
}

std::function<void(QMessageBox&)> clic(QMessageBox::StandardButton quale) {
    // quale is captured by value because the function runs after clic has returned. It must be a
    // button the box offers: button() gives null for one it lacks.
    return [quale](QMessageBox& box) {
        box.button(quale)->click();
    };
}

void esc(QMessageBox& box) {
    // The key goes to the box and not to a button, so the box itself has to turn Escape into its
    // cancel answer.
    QTest::keyClick(&box, Qt::Key_Escape);
}

} // namespace

TEST(MessageBoxDialoghi, YesNoCancelQuestion) {
    const QString testo = QStringLiteral("Il periodo richiesto in stampa include anche un periodo "
                                         "già stampato in definitiva.");
    const struct {
        std::function<void(QMessageBox&)> azione;
        Dialoghi::Risposta attesa;
    } casi[] = {{clic(QMessageBox::Yes), Dialoghi::Risposta::Si},
                {clic(QMessageBox::No), Dialoghi::Risposta::No},
                {clic(QMessageBox::Cancel), Dialoghi::Risposta::Annulla},
                {esc, Dialoghi::Risposta::Annulla}};
    for (const auto& caso : casi) {
        MessageBoxDialoghi dialoghi;
        Vista vista;
        // Must precede the question, which blocks until the box is answered.
        quandoAppare(vista, caso.azione);
        EXPECT_EQ(
            dialoghi.domandaSiNoAnnulla(testo, "Ristampa del Registro", Dialoghi::Icona::Nessuna),
            caso.attesa);
        EXPECT_EQ(vista.titolo, "Ristampa del Registro");
        EXPECT_EQ(vista.testo, testo);
        EXPECT_EQ(vista.pulsanti, QStringList({"&No", "&Sì", "Annulla"}));
    }
}

TEST(MessageBoxDialoghi, RetryCancelBox) {
    const struct {
        std::function<void(QMessageBox&)> azione;
        // Escape counts as Cancel here too: only the Retry button gives true.
        bool riprova;
    } casi[] = {{clic(QMessageBox::Retry), true}, {clic(QMessageBox::Cancel), false}, {esc, false}};
    for (const auto& caso : casi) {
        MessageBoxDialoghi dialoghi;
        Vista vista;
        quandoAppare(vista, caso.azione);
        EXPECT_EQ(dialoghi.riprovaAnnulla("Il disco è protetto da scrittura. Rimuovere la "
                                          "protezione",
                                          "Generazione file", Dialoghi::Icona::Avviso),
                  caso.riprova);
        EXPECT_EQ(vista.titolo, "Generazione file");
        EXPECT_EQ(vista.pulsanti, QStringList({"&Riprova", "Annulla"}));
    }
}

// Enter presses the button the question names: Yes unless it was asked with No, as a question
// whose Yes deletes or clears data is.
TEST(MessageBoxDialoghi, EnterPressesTheDefaultTheQuestionGives) {
    const auto invio = [](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Return);
    };
    const struct {
        // An empty value means that the question is asked without the argument, which puts the
        // function's own default to the test.
        std::optional<Dialoghi::Risposta> predefinita;
        Dialoghi::Risposta attesa;
    } casi[] = {{std::nullopt, Dialoghi::Risposta::Si},
                {Dialoghi::Risposta::Si, Dialoghi::Risposta::Si},
                {Dialoghi::Risposta::No, Dialoghi::Risposta::No},
                {Dialoghi::Risposta::Annulla, Dialoghi::Risposta::Annulla}};
    for (const auto& caso : casi) {
        // Labels a failed row. The row without a value prints the same number as the Si row.
        const int n = static_cast<int>(caso.predefinita.value_or(Dialoghi::Risposta::Si));
        MessageBoxDialoghi dialoghi;
        Vista vista;
        quandoAppare(vista, invio);
        const Dialoghi::Risposta conTre =
            caso.predefinita
                ? dialoghi.domandaSiNoAnnulla("Vuoi azzerare il campo ?", "Titolo",
                                              Dialoghi::Icona::Domanda, *caso.predefinita)
                : dialoghi.domandaSiNoAnnulla("Vuoi azzerare il campo ?", "Titolo",
                                              Dialoghi::Icona::Domanda);
        EXPECT_EQ(conTre, caso.attesa) << n;
        // The two-button question returns a bool and cannot express Annulla, so that row ends
        // here.
        if (caso.attesa == Dialoghi::Risposta::Annulla)
            continue;
        // The first timer was single-shot and is spent; the second box needs its own.
        quandoAppare(vista, invio);
        const bool si = caso.predefinita
                            ? dialoghi.domandaSiNo("Vuoi azzerare il campo ?", "Titolo",
                                                   Dialoghi::Icona::Domanda, *caso.predefinita)
                            : dialoghi.domandaSiNo("Vuoi azzerare il campo ?", "Titolo",
                                                   Dialoghi::Icona::Domanda);
        EXPECT_EQ(si, caso.attesa == Dialoghi::Risposta::Si) << n;
    }
}
