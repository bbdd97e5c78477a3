/*
 * Checks the keyboard rules of the input fields at two levels. The plain functions decide on one
 * character or clean a whole string, and are run through tables. The widgets, FiltroTasti on a
 * QLineEdit and CampoData for dates, are then driven with simulated keys, to show that the same
 * rules hold while typing and that editing keys, shortcuts, Tab and the default button still work.
 * Wherever today's date matters it is passed in, so the results do not depend on the day of the
 * run.
 */
#include "core/FiltriTasti.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr char16_t kInvio = 13;
constexpr char16_t kTab = 9;
constexpr char16_t kBackspace = 8;
constexpr char16_t kEsc = 27;
constexpr char16_t kCanc = 127;
constexpr char16_t kLineFeed = 10;
constexpr char16_t x = 0; // dropped

} // namespace

// Column by column: type 1 turns a point into a comma and refuses the minus, type 2 does the
// reverse with the comma and takes the minus, type 3 keeps digits alone, type 8 adds comma, slash
// and plus to the digits, type 9 refuses the bar, and type 0 refuses just control codes. Backspace
// passes everywhere; Tab and line feed pass for 9 and 0.
TEST(Controlla_Tasto, KeyByFieldTypeTable) {
    const qint16 tipi[] = {1, 2, 3, 8, 9, 0};
    const struct {
        char16_t tasto;
        char16_t atteso[6]; // types 1, 2, 3, 8, 9, 0
    } casi[] = {
        {u'.', {u',', u'.', x, x, u'.', u'.'}},
        {u',', {u',', u'.', x, u',', u',', u','}},
        {u'-', {x, u'-', x, x, u'-', u'-'}},
        {u'/', {x, x, x, u'/', u'/', u'/'}},
        {u'+', {u'+', u'+', x, u'+', u'+', u'+'}},
        {u'0', {u'0', u'0', u'0', u'0', u'0', u'0'}},
        {u'7', {u'7', u'7', u'7', u'7', u'7', u'7'}},
        {u'9', {u'9', u'9', u'9', u'9', u'9', u'9'}},
        {u'a', {x, x, x, x, u'a', u'a'}},
        {u'D', {x, x, x, x, u'D', u'D'}},
        {u' ', {x, x, x, x, u' ', u' '}},
        {u'*', {x, x, x, x, u'*', u'*'}},
        {u':', {x, x, x, x, u':', u':'}},
        {u'|', {x, x, x, x, x, u'|'}},
        {u'\u00E8', {x, x, x, x, u'\u00E8', u'\u00E8'}},
        {kInvio, {x, x, x, x, x, x}},
        {kTab, {x, x, x, x, kTab, kTab}},
        {kLineFeed, {x, x, x, x, kLineFeed, kLineFeed}},
        {kBackspace, {kBackspace, kBackspace, kBackspace, kBackspace, kBackspace, kBackspace}},
        {kEsc, {x, x, x, x, x, x}},
        {kCanc, {x, x, x, x, x, x}},
        {char16_t(1), {x, x, x, x, x, x}},
    };
    for (const auto& c : casi) {
        for (int i = 0; i < 6; ++i) {
            char16_t tasto = c.tasto;
            const char16_t r = Controlla_Tasto(tasto, tipi[i]);
            EXPECT_EQ(int(r), int(c.atteso[i])) << "key " << int(c.tasto) << " type " << tipi[i];
            // The result comes back twice, as return value and in the argument, and the two must
            // agree.
            EXPECT_EQ(int(tasto), int(r)) << "argument, key " << int(c.tasto);
        }
    }
}

TEST(Controlla_Tasto, UnlistedTypesApplyOnlyTheControlCodeRule) {
    for (qint16 tipo : {4, 5, 6, 7, 10, -1}) {
        for (char16_t tasto : {u'.', u'-', u'|', u'a', kTab, kInvio, kCanc}) {
            // Each call overwrites its argument, so the two calls need a copy each.
            char16_t t0 = tasto;
            char16_t t = tasto;
            EXPECT_EQ(int(Controlla_Tasto(t, tipo)), int(Controlla_Tasto(t0, 0)))
                << "type " << tipo << " key " << int(tasto);
        }
    }
}

// On d or D the text becomes today's date as dd/MM/yyyy, while the key itself is kept, not zeroed.
// Digits, slash and Backspace pass and leave the text alone; the other keys listed become 0.
TEST(Controlla_Tasto_Data, LetterDGivesTodayOtherKeysAreRefused) {
    const QDate oggi(2024, 3, 5);
    const struct {
        char16_t tasto;
        char16_t tastoDopo;
        const char* testoDopo;
    } casi[] = {
        {u'd', u'd', "05/03/2024"},
        {u'D', u'D', "05/03/2024"},
        {u'5', u'5', "prima"},
        {u'/', u'/', "prima"},
        {kBackspace, kBackspace, "prima"},
        {u'a', 0, "prima"},
        {u'.', 0, "prima"},
        {kInvio, 0, "prima"},
        {u'-', 0, "prima"},
    };
    for (const auto& c : casi) {
        char16_t tasto = c.tasto;
        QString testo = QStringLiteral("prima");
        Controlla_Tasto_Data(tasto, testo, oggi);
        EXPECT_EQ(int(tasto), int(c.tastoDopo)) << int(c.tasto);
        EXPECT_EQ(testo, QString::fromLatin1(c.testoDopo)) << int(c.tasto);
    }
}

// Each character is replaced by exactly one other, a blank or a plain capital, so columns do not
// shift. Lower-case accented letters such as é and ù stay, and so does Ì, but ÿ becomes a blank.
TEST(Elimina_Car_Speciali, ReplacesInPlaceKeepingTheLength) {
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"L'ÈRA «ok»?", "L ERA «ok» "},
        {"CAFÉ", "CAFE"},
        {"perché più là ìÌ", "perché più là ìÌ"},
        {"‘x’", " x "},
        {"À Ò Ù È É", "A O U E E"},
        {"a`b´c\"d>e<f°g^hÿi?", "a b c d e f g h i "},
        {"", ""},
    };
    for (const auto& c : casi) {
        QString testo = QString::fromUtf8(c.testo);
        const qsizetype lunghezza = testo.size();
        Elimina_Car_Speciali(testo);
        EXPECT_EQ(testo, QString::fromUtf8(c.atteso)) << c.testo;
        EXPECT_EQ(testo.size(), lunghezza) << c.testo;
    }
    // Bytes 0x91 and 0x92 are the curly quotes in Windows-1252. The literal is split because A and
    // B are hex digits and would be read as part of the escape before them.
    QString virgolette = Cp1252::decode(QByteArray("\x91"
                                                   "A\x92"
                                                   "B\xC9"));
    Elimina_Car_Speciali(virgolette);
    EXPECT_EQ(virgolette, QStringLiteral(" A BE"));
}

// The argument itself is left trimmed and in upper case; the return value is that text with the
// replacements made. Trimming comes first, which is why blanks that replace quotes at the ends
// survive. Here ? is kept, ÿ has already become Ÿ and is kept too, and ß stays one letter, so the
// length holds.
TEST(Elimina_Car_Speciali_Tz, UpperCasesTrimsThenReplaces) {
    const struct {
        const char* testo;
        const char* forma; // what the text itself becomes
        const char* pulito;
    } casi[] = {
        {"l'oste", "L'OSTE", "L OSTE"},
        {"  città  ", "CITTÀ", "CITTA"},
        {"'vino'", "'VINO'", " VINO "}, // the blanks made at the ends stay
        {"più", "PIÙ", "PIU"},
        {"così", "COSÌ", "COSÌ"},
        {"perché È", "PERCHÉ È", "PERCHE E"},
        {"a`b´c\"d>e<f°g^h?ÿ", "A`B´C\"D>E<F°G^H?Ÿ", "A B C D E F G H?Ÿ"},
        {"straße", "STRAßE", "STRAßE"},
        {"", "", ""},
    };
    for (const auto& c : casi) {
        QString testo = QString::fromUtf8(c.testo);
        EXPECT_EQ(Elimina_Car_Speciali_Tz(testo), QString::fromUtf8(c.pulito)) << c.testo;
        EXPECT_EQ(testo, QString::fromUtf8(c.forma)) << c.testo;
    }
    QString virgolette = Cp1252::decode(QByteArray("\x91"
                                                   "a\x92"));
    EXPECT_EQ(Elimina_Car_Speciali_Tz(virgolette), QStringLiteral(" A "));
}

namespace {

// Types the keys into a new field with the filter on and returns what got through. For type 1,
// "12.5-/+a" gives "12,5+": the point arrives as a comma, and minus, slash and letter are lost.
QString digita(qint16 tipo, const QString& tasti) {
    QLineEdit campo;
    FiltroTasti::installa(&campo, tipo);
    QTest::keyClicks(&campo, tasti);
    return campo.text();
}

} // namespace

TEST(FiltroTasti, FiltersWhatIsTypedIntoALineEdit) {
    const struct {
        qint16 tipo;
        const char* tasti;
        const char* testo;
    } casi[] = {
        {1, "12.5-/+a", "12,5+"}, {2, "-12,5/x", "-12.5"},
        {3, "1a2.3-4", "1234"},   {8, "01.02-2024,+/", "01022024,+/"},
        {9, "a|b c", "ab c"},     {0, "a|b.c", "a|b.c"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(digita(c.tipo, QString::fromLatin1(c.tasti)), QString::fromLatin1(c.testo))
            << "type " << c.tipo;
}

// Left puts the cursor before the 3, so Backspace removes the 2; Home and Delete then remove the
// 1. The filter has to let Delete through although Controlla_Tasto drops code 127.
TEST(FiltroTasti, EditingKeysAndShortcutsStillWork) {
    QLineEdit campo;
    FiltroTasti::installa(&campo, TipoCampo::Intero);
    QTest::keyClicks(&campo, QStringLiteral("123"));
    QTest::keyClick(&campo, Qt::Key_Left);
    QTest::keyClick(&campo, Qt::Key_Backspace);
    EXPECT_EQ(campo.text(), QStringLiteral("13"));
    QTest::keyClick(&campo, Qt::Key_Home);
    QTest::keyClick(&campo, Qt::Key_Delete);
    EXPECT_EQ(campo.text(), QStringLiteral("3"));
    // If the shortcut were swallowed nothing would be selected, and the 9 would land beside the 3
    // instead of replacing it.
    QTest::keyClick(&campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&campo, QStringLiteral("9"));
    EXPECT_EQ(campo.text(), QStringLiteral("9"));
}

TEST(FiltroTasti, EnterNeverReachesTheFieldButReachesTheDefaultButton) {
    QDialog finestra;
    auto* campo = new QLineEdit(&finestra);
    auto* ok = new QPushButton(QStringLiteral("OK"), &finestra);
    ok->setDefault(true);
    auto* layout = new QHBoxLayout(&finestra);
    layout->addWidget(campo);
    layout->addWidget(ok);
    FiltroTasti::installa(campo, TipoCampo::Testo);
    // QDialog passes Enter on to a default button only while that button is visible, so the window
    // must be shown first.
    finestra.show();

    QSignalSpy invioCampo(campo, &QLineEdit::returnPressed);
    QSignalSpy cliccato(ok, &QPushButton::clicked);
    QTest::keyClicks(campo, QStringLiteral("ab"));
    QTest::keyClick(campo, Qt::Key_Return);
    QTest::keyClick(campo, Qt::Key_Enter, Qt::KeypadModifier);
    // The field's own signal stays silent, yet both Return and the keypad Enter click the button.
    EXPECT_EQ(invioCampo.count(), 0);
    EXPECT_EQ(cliccato.count(), 2);
    EXPECT_EQ(campo->text(), QStringLiteral("ab"));
}

TEST(CampoData, EmptyReadsAsTheBlankMask) {
    CampoData campo;
    EXPECT_EQ(campo.testoData(), CampoData::kVuota);
    // Ten characters with the slashes in place, the same shape as a full date: day at 0, month at
    // 3, year at 6.
    EXPECT_EQ(CampoData::kVuota, QStringLiteral("  /  /    "));
    EXPECT_TRUE(campo.vuota());
    EXPECT_NE(campo.text(), CampoData::kVuota); // why text() must not be used
    QTest::keyClicks(&campo, QStringLiteral("01022024"));
    EXPECT_EQ(campo.testoData(), QStringLiteral("01/02/2024"));
    EXPECT_FALSE(campo.vuota());
}

TEST(CampoData, DFillsTodayAndOtherKeysAreRefused) {
    CampoData campo;
    campo.setOggi([] { return QDate(2024, 3, 5); });
    QSignalSpy rifiutati(&campo, &CampoData::tastoRifiutato);
    QSignalSpy modificato(&campo, &QLineEdit::textEdited);

    QTest::keyClicks(&campo, QStringLiteral("1"));
    QTest::keyClick(&campo, Qt::Key_D);
    EXPECT_EQ(campo.testoData(), QStringLiteral("05/03/2024"));
    // One signal comes from the 1 and at least one more from the date. QLineEdit does not emit
    // textEdited for a plain setText, so the fill has to count as an edit by the user.
    EXPECT_GE(modificato.count(), 2);

    campo.clear();
    QTest::keyClick(&campo, Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(campo.testoData(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(rifiutati.count(), 0);

    // Brings the cursor back to the first digit, so that the three keys are typed over a date
    // position and not after the end of the mask.
    QTest::keyClick(&campo, Qt::Key_Home);
    QTest::keyClicks(&campo, QStringLiteral("a.-"));
    EXPECT_EQ(rifiutati.count(), 3);
    EXPECT_EQ(campo.testoData(), QStringLiteral("05/03/2024"));
}

TEST(FiltroTasti, TabStillMovesToTheNextField) {
    QWidget finestra;
    auto* primo = new QLineEdit(&finestra);
    auto* secondo = new QLineEdit(&finestra);
    auto* layout = new QHBoxLayout(&finestra);
    layout->addWidget(primo);
    layout->addWidget(secondo);
    FiltroTasti::installa(primo, TipoCampo::Intero);
    finestra.show();
    // A widget has focus only in the active window, so the test activates it and waits before
    // pressing Tab. Focus then moves in the order the two fields were created.
    QApplication::setActiveWindow(&finestra);
    primo->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    ASSERT_TRUE(primo->hasFocus());
    QTest::keyClick(primo, Qt::Key_Tab);
    EXPECT_TRUE(secondo->hasFocus());
}
