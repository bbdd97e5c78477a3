#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A field of at most 5 typed characters, with the key filter the windows give it.
class CampoCinque : public ::testing::Test {
protected:
    void SetUp() override {
        limitaDigitazione(&campo, 5);
        FiltroTasti::installa(&campo, TipoCampo::Testo);
    }
    QLineEdit campo;
};

TEST_F(CampoCinque, TypingStopsAtTheLimitAndAPasteIsCutToTheRoomLeft) {
    QTest::keyClicks(&campo, QStringLiteral("1234567"));
    EXPECT_EQ(campo.text(), "12345");

    campo.clear();
    QTest::keyClicks(&campo, QStringLiteral("12"));
    campo.insert(QStringLiteral("abcdef"));
    EXPECT_EQ(campo.text(), "12abc");

    // Typing over a selection that makes room.
    campo.setSelection(0, 2);
    QTest::keyClicks(&campo, QStringLiteral("xyz"));
    EXPECT_EQ(campo.text(), "xyabc");
}

TEST_F(CampoCinque, ALongerTextPutInByTheProgramIsKeptAndCanOnlyGetShorter) {
    // A lot code chosen from a list, longer than what can be typed.
    campo.setText(QStringLiteral("LOTTO-1234"));
    EXPECT_EQ(campo.text(), "LOTTO-1234");
    QTest::keyClicks(&campo, QStringLiteral("5"));
    EXPECT_EQ(campo.text(), "LOTTO-1234");
    QTest::keyClick(&campo, Qt::Key_Backspace);
    EXPECT_EQ(campo.text(), "LOTTO-123");
    QTest::keyClicks(&campo, QStringLiteral("9"));
    EXPECT_EQ(campo.text(), "LOTTO-123");
    // Once it is within the limit the limit is the field's again.
    campo.setText(QStringLiteral("AB"));
    QTest::keyClicks(&campo, QStringLiteral("CDEFG"));
    EXPECT_EQ(campo.text(), "ABCDE");
}

} // namespace
