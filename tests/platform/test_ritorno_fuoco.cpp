/*
 * Opens a modal dialog over a window whose second box has the focus, then checks where the focus
 * is once the dialog has closed. Each test queues a zero-delay timer first, because the dialog
 * blocks in its own event loop and only that loop can run the code that closes it.
 */
#include "platform/Dialoghi.h"
#include "platform/RitornoFuoco.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window with two boxes, active, the focus in the second.
class FinestraConDueBox : public ::testing::Test {
protected:
    QWidget finestra;
    QLineEdit* primo = new QLineEdit(&finestra);
    QLineEdit* secondo = new QLineEdit(&finestra);

    void SetUp() override {
        auto* layout = new QVBoxLayout(&finestra);
        layout->addWidget(primo);
        layout->addWidget(secondo);
        finestra.show();
        finestra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
        secondo->setFocus();
        ASSERT_TRUE(secondo->hasFocus());
    }
};

TEST_F(FinestraConDueBox, AfterAMessageTheBoxItWasShownFromHasTheFocusInTheActiveWindowAgain) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Ok)->click();
    });
    MessageBoxDialoghi dialoghi(&finestra);
    dialoghi.informazione(QStringLiteral("Il Deposito è obbligatorio."));

    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    EXPECT_TRUE(secondo->hasFocus());
}

TEST_F(FinestraConDueBox, ABoxRemovedWhileTheDialogIsUpIsLeftAlone) {
    QDialog dialogo(&finestra);
    // The box dies while ritorno is alive, so the pointer is cleared to keep the test from using
    // it again.
    QTimer::singleShot(0, [&] {
        delete secondo;
        secondo = nullptr;
        dialogo.accept();
    });
    {
        const RitornoFuoco ritorno;
        dialogo.exec();
    }
    // Lets events queued by the closing dialog run, so that a late focus change would be seen by
    // the check below.
    QApplication::processEvents();
    EXPECT_FALSE(primo->hasFocus());
}

} // namespace
