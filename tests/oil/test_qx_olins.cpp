/*
 * Checks the window Qx_OlInS, which edits nine lines of text stored in campo_01 to campo_09 of
 * record 017 of XX_PAR_REGLUTEM. The tests open it, change the lines through its fields, confirm
 * or close, and read the columns back. A window that has closed destroys itself, so the fixture
 * follows it with a QPointer that turns null at that moment.
 */
#include "AmbienteFinestreOlio.h"

#include "oil/Qx_OlInS.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

class FinestraIntestazioni : public AmbienteFinestreOlio {
protected:
    QPointer<Qx_OlInS> finestra;

    void SetUp() override {
        AmbienteFinestreOlio::SetUp();
        // Without the record, opening the window has to create it; a test that needs old contents
        // inserts its own row.
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '017'");
    }
    void TearDown() override { delete finestra.data(); }

    void apri() {
        finestra = new Qx_OlInS(contesto());
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.data()));
    }
    QLineEdit* riga(int i) {
        auto* c = finestra->findChild<QLineEdit*>(QStringLiteral("Int_Reg_%1").arg(i));
        EXPECT_NE(c, nullptr) << i;
        return c;
    }
    // Columns count from 01 and fields from 0, so riga(6) is stored in campo_07; the number is
    // padded to two digits.
    QVariant campo(int n) {
        return valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_REGLUTEM WHERE cod_rec = '017'")
                          .arg(n, 2, 10, QLatin1Char('0')));
    }
    void ok() { finestra->findChild<QPushButton*>("CmdOK")->click(); }
};

TEST_F(FinestraIntestazioni, FirstUseCreatesTheRecordAndShowsNineEmptyLines) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Intestazioni Aggiuntive su Registri ");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '017'").toInt(), 1);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(riga(i)->text(), "") << i;
    EXPECT_EQ(finestra->findChild<QLabel*>("Int_Lb_6")->text(), "Reg. Carico/Scarico");
    EXPECT_EQ(riga(6)->parentWidget()->objectName(), "Frm_Intesta_2");
    EXPECT_EQ(riga(5)->parentWidget()->objectName(), "Frm_Intesta_1");
    EXPECT_EQ(riga(0)->maxLength(), 256);
}

TEST_F(FinestraIntestazioni, OkStoresTheNineLinesTrimmedAndKeepsTheOtherFields) {
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_10, campo_15) "
             "VALUES ('017', 'vecchia', 'dieci', 'quindici')");
    apri();
    EXPECT_EQ(riga(0)->text(), "vecchia");
    for (int i = 0; i < 9; ++i)
        riga(i)->setText(QStringLiteral("  Riga %1 | Oleificio  ").arg(i));
    ok();
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(campo(n), QVariant(QStringLiteral("Riga %1 | Oleificio").arg(n - 1))) << n;
    EXPECT_EQ(campo(10), QVariant("dieci"));
    EXPECT_EQ(campo(15), QVariant("quindici"));
    // The window is not destroyed within the click but later, from the event loop, so the check
    // waits for it.
    QTRY_VERIFY(finestra.isNull());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraIntestazioni, ClosingWithoutOkStoresNothing) {
    apri();
    riga(6)->setText("Non salvata");
    finestra->close();
    QTRY_VERIFY(finestra.isNull());
    EXPECT_EQ(campo(7), QVariant(""));
}

TEST_F(FinestraIntestazioni, AFailedWriteKeepsTheWindowAndTheLines) {
    apri();
    // The trigger is created after opening and acts on updates of record 017 alone, so the record
    // already exists and only the write behind OK fails.
    a.esegui("CREATE TRIGGER rifiuta_017 BEFORE UPDATE ON XX_PAR_REGLUTEM "
             "WHEN NEW.cod_rec = '017' BEGIN SELECT RAISE(ABORT, 'bloccato'); END");
    riga(7)->setText("Riepilogo");
    ok();
    ASSERT_FALSE(finestra.isNull());
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(riga(7)->text(), "Riepilogo");
    ASSERT_EQ(testi().size(), 1);
    EXPECT_EQ(campo(8), QVariant(""));
}

} // namespace
