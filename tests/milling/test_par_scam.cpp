/*
 * Tests the Par_ScaM dialog, which edits four price bands passed in and out as one 30-character
 * text: four limits of four digits, four price lists of three characters, then the flat-rate and
 * the per-band flag. The text enters as the request of the opening and is read back with
 * risposta(). Limits and list codes are checked when their field is left, whereas OK checks that
 * each band is complete. The close box skips that last check and hands back whatever is there.
 */
#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "milling/Par_ScaM.h"
#include "platform/PasswordVault.h"
#include "support/AmbienteTools.h"
#include "support/ApriFinestreDiProva.h"
#include "support/ControlliDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/StatoSuiteDiProva.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kMaggiore = QStringLiteral("Lo scaglione deve essere maggiore del precedente.");
const QString kSenzaListino = QStringLiteral("Ad ogni Scaglione deve essere associato un listino.");

class FinestraParScaM : public StatoSuiteDiProva, protected ControlliDiProva {
protected:
    std::unique_ptr<Par_ScaM> finestra;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(connettiStato());
        a.esegui("INSERT INTO PZ_LISTINI (cod_listino, des_listino) VALUES "
                 "('L1', 'Listino soci'), ('L2', 'Listino grandi partite'), ('A', 'Listino A')");
    }

    // The context says the window is modal, but it is opened with show(), so control returns to
    // the test instead of staying in a nested event loop.
    void apri(const QString& testo) {
        Apertura apertura;
        apertura.richiesta = testo;
        finestra = std::make_unique<Par_ScaM>(ContestoFinestra(stato, finestre, parametri, apertura,
                                                               ContestoFinestra::Origine::Modale));
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    }
    QWidget* radice() const override { return finestra.get(); }
    QString testo(const QString& nome) { return c<QLineEdit>(nome)->text(); }
    // Types into the field and leaves it for another.
    void scrivi(const QString& nome, const QString& t, const QString& poi = "Prz_Forfettario") {
        QLineEdit* f = c<QLineEdit>(nome);
        f->setFocus();
        f->setText(t);
        // Leaving the field is what starts its check. The default target is a check box that
        // merely receives the focus, so its state does not change.
        c<QWidget>(poi)->setFocus();
    }
    void ok() { QTest::mouseClick(c<QPushButton>("CmdOKOli"), Qt::LeftButton); }
    QString risposta() { return finestra->risposta().toString(); }
};

TEST_F(FinestraParScaM, EmptyTextClosedAtOnceGivesEmptyBands) {
    apri(QString());
    EXPECT_EQ(finestra->windowTitle(), "Scaglioni per i Prezzi di Molitura");
    finestra->close();
    // Even without input the answer has its full length: 16 zeros for the limits, 12 blanks for
    // the lists and two flags, so a reader can cut it at fixed positions.
    EXPECT_EQ(risposta(), QString(16, QLatin1Char('0')) + QString(12, QLatin1Char(' ')) + "00");
}

TEST_F(FinestraParScaM, TextIsShownWithTheListDescriptions) {
    // Cut by position, this gives the limits 0500, 1000, 0000, 0000, the lists "2", "L2", "L1" and
    // a blank one, and the flags 0 and 1, the second being Prz_Scaglionati.
    apri(QStringLiteral("05001000000000002  L2 L1    01"));
    EXPECT_EQ(testo("Sca_Olive_0"), "0500");
    EXPECT_EQ(testo("Sca_Olive_2"), "0000");
    EXPECT_EQ(testo("Lis_Olive_1"), "L2");
    EXPECT_EQ(c<QLabel>("Lb_Des_Lis_1")->text(), "Listino grandi partite");
    EXPECT_EQ(c<QLabel>("Lb_Des_Lis_0")->text(), ""); // list "2" does not exist
    EXPECT_TRUE(c<QCheckBox>("Prz_Scaglionati")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("Prz_Forfettario")->isChecked());
}

TEST_F(FinestraParScaM, LimitsAndListsAreStoredPaddedAndOkCloses) {
    apri(QString());
    scrivi("Sca_Olive_0", "500");
    scrivi("Lis_Olive_0", "A");
    EXPECT_EQ(c<QLabel>("Lb_Des_Lis_0")->text(), "Listino A");
    ok();
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_FALSE(finestra->isVisible());
    // 500 is padded with a zero on the left, while the list A is padded with blanks on the right;
    // with three empty lists that leaves eleven blanks.
    EXPECT_EQ(risposta(), "0500000000000000A" + QString(11, QLatin1Char(' ')) + "00");
}

TEST_F(FinestraParScaM, EachLimitMustExceedTheOneJustBeforeIt) {
    apri(QString());
    scrivi("Sca_Olive_0", "1000");
    scrivi("Sca_Olive_2", "500"); // band 2 is empty: nothing to compare with
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(testo("Sca_Olive_2"), "500");

    // The limit before it is 1000, so 500 is refused: the field is emptied and takes the focus
    // back.
    scrivi("Sca_Olive_1", "500");
    ASSERT_EQ(a.dialoghi.testi(), QStringList{kMaggiore});
    EXPECT_EQ(a.dialoghi.voci().front().titolo, "Scaglioni per i Prezzi di Molitura");
    EXPECT_EQ(testo("Sca_Olive_1"), "");
    EXPECT_EQ(finestra->focusWidget(), c<QWidget>("Sca_Olive_1"));
    a.dialoghi.svuota();
    scrivi("Sca_Olive_1", "1000"); // equal is refused too
    EXPECT_EQ(a.dialoghi.testi(), QStringList{kMaggiore});
}

TEST_F(FinestraParScaM, OkRefusesABandWithoutListOrAListWithoutLimit) {
    struct Caso {
        const char* limite;
        const char* listino;
    };
    // A limit without a list, a list without a limit, and a zero limit, which counts as none. The
    // last case also shows that 0 is not compared with the 100 before it when the field is left,
    // since the only message expected is the one from OK.
    const Caso casi[] = {{"2000", ""}, {"", "L1"}, {"0", "L1"}};
    for (const Caso& caso : casi) {
        a.dialoghi.svuota();
        // A new window for each case, so that no band carries over from the one before.
        apri(QString());
        scrivi("Sca_Olive_0", "100");
        scrivi("Lis_Olive_0", "L1");
        scrivi("Sca_Olive_1", QString::fromUtf8(caso.limite));
        scrivi("Lis_Olive_1", QString::fromUtf8(caso.listino));
        ok();
        EXPECT_EQ(a.dialoghi.testi(), QStringList{kSenzaListino}) << caso.limite;
        EXPECT_TRUE(finestra->isVisible());
        EXPECT_EQ(finestra->focusWidget(), c<QWidget>("Sca_Olive_1"));
    }
}

TEST_F(FinestraParScaM, UnknownListIsRefusedWhenLeft) {
    apri(QString());
    scrivi("Lis_Olive_2", "ZZ");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il Listino indicato non esiste."});
    EXPECT_EQ(testo("Lis_Olive_2"), "");
    EXPECT_EQ(finestra->focusWidget(), c<QWidget>("Lis_Olive_2"));
}

TEST_F(FinestraParScaM, OptionsExcludeEachOther) {
    // 28 blanks cover the limits and the lists, which puts "10" on the two flags.
    apri(QString(28, QLatin1Char(' ')) + "10");
    EXPECT_TRUE(c<QCheckBox>("Prz_Forfettario")->isChecked());
    c<QCheckBox>("Prz_Scaglionati")->click();
    EXPECT_FALSE(c<QCheckBox>("Prz_Forfettario")->isChecked());
    // The answer follows the controls while the dialog is still open; it does not wait for OK or
    // close.
    EXPECT_TRUE(risposta().endsWith("01"));
    c<QCheckBox>("Prz_Scaglionati")->click(); // unticking leaves the other off
    EXPECT_TRUE(risposta().endsWith("00"));
}

TEST_F(FinestraParScaM, CloseBoxHandsBackIncompleteBands) {
    apri(QString());
    scrivi("Sca_Olive_0", "2000");
    finestra->close();
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    // Limit 2000 has no list, which OK would refuse; here it is returned as it stands, followed by
    // three zero limits and a blank list.
    EXPECT_TRUE(risposta().startsWith("2000000000000000   "));
}

} // namespace
