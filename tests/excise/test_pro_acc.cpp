/*
 * Checks how the register progressives are turned from typed text into a stored row, first through
 * the conversion function alone and then through the Pro_Acc window. The conversion yields either
 * a complete value or the name of the first box at fault with a message. The window creates its
 * tables and a zero row on first opening, then saves through both its closing box and OK. A
 * refused field keeps it open with nothing written, and a row that cannot be read makes it close
 * without saving.
 */
#include "AmbienteAccise.h"

#include "core/FiltriTasti.h"
#include "excise/parameters/LogicaProAcc.h"
#include "excise/parameters/Pro_Acc.h"
#include "suitedb/ProgressivoAccise.h"
#include "support/ControlliDiProva.h"

#include <QPushButton>

namespace {

struct CasoCampi {
    // The five texts are boxes 2 to 5 in order, then the date, which is how a refused case maps to
    // a box name.
    CampiProAcc campi;
    QString rifiutato; // "" when accepted
};

class CampiDelProgressivo : public testing::TestWithParam<CasoCampi> {};

// The answer is one or the other: a refusal carries box and message but no value, an accepted
// entry a value and no message.
TEST_P(CampiDelProgressivo, RifiutaQuelloCheNonSiPuoMemorizzare) {
    const EsitoProAcc e = progressivoDaiCampi(GetParam().campi);
    EXPECT_EQ(e.campo, GetParam().rifiutato);
    EXPECT_EQ(e.progressivo.has_value(), GetParam().rifiutato.isEmpty());
    EXPECT_EQ(e.messaggio, GetParam().rifiutato.isEmpty() ? "" : "Valore non ammesso.");
}

// The date mask with its slashes and no digits; it counts as no date, not as a wrong one.
const QString kVuota = QStringLiteral("  /  /    ");

// Boxes 4 and 5 take whole numbers, so "1,5" is refused in both. Box 5 stops at 32767, the largest
// signed 16-bit value, and 32768 is refused. "+" and ",," use characters a number may contain but
// form none, and 31/02/2026 is not a day of the calendar.
INSTANTIATE_TEST_SUITE_P(Casi, CampiDelProgressivo,
                         testing::Values(CasoCampi{{"1500,25", "0", "12", "3", kVuota}, ""},
                                         CasoCampi{{"", "", "", "", kVuota}, ""},
                                         CasoCampi{{"0", "0", "1,5", "3", kVuota}, "Tx_Pr_Acc_4"},
                                         CasoCampi{{"0", "0", "1", "1,5", kVuota}, "Tx_Pr_Acc_5"},
                                         CasoCampi{{"0", "0", "1", "32768", kVuota}, "Tx_Pr_Acc_5"},
                                         CasoCampi{{"0", "0", "1", "32767", kVuota}, ""},
                                         CasoCampi{{"+", "0", "1", "1", kVuota}, "Tx_Pr_Acc_2"},
                                         CasoCampi{{"0", ",,", "1", "1", kVuota}, "Tx_Pr_Acc_3"},
                                         CasoCampi{{"0", "0", "1", "1", "31/02/2026"}, "Dt_Ult_St"},
                                         CasoCampi{{"0", "0", "1", "1", "28/02/2026"}, ""}));

// May share the suite name with the cases above, because those are registered under the prefix
// "Casi/".
TEST(CampiDelProgressivo, Valori) {
    const EsitoProAcc e = progressivoDaiCampi({"1500,25", "800", "", "7", "01/03/2026"});
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(e.progressivo);
    EXPECT_EQ(*e.progressivo, (ProgressivoAccise{1500.25, 800, 0, 7, QDate(2026, 3, 1)}));
}

// Opens Pro_Acc as a modal window, the way the parameter window calls it, and finds its boxes by
// object name.
class FinestraProAcc : public AmbienteAccise {
protected:
    std::unique_ptr<Pro_Acc> finestra;

    void apri() {
        finestra = std::make_unique<Pro_Acc>(contesto(ContestoFinestra::Origine::Modale));
        mostraFinestraDiProva(finestra.get());
    }
    QLineEdit* casella(const QString& nome) { return finestra->findChild<QLineEdit*>(nome); }
    // The trailing underscore matters: a member called valore would hide the query helper of that
    // name used by the tests.
    QLineEdit* valore_(int i) { return casella(QStringLiteral("Tx_Pr_Acc_%1").arg(i)); }
    QLineEdit* data() { return casella("Dt_Ult_St"); }
};

TEST_F(FinestraProAcc, PrimaAperturaCreaTabelleERiga) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Progressivi Registro Carico Scarico Accise");
    EXPECT_TRUE(tabellaEsiste("XX_TAB_ACCISE_2"));
    EXPECT_TRUE(tabellaEsiste("XX_PRO_ACCISE"));
    // Joining with || gives NULL as soon as one part is NULL, so a readable result proves the
    // first six columns are filled. The closing 1111 says that the date and the three val_cau
    // columns are NULL. Removing ".0" makes a real zero read like an integer one.
    EXPECT_EQ(valore("SELECT cod_registro || '|' || cod_dep || '|' || val_cau_iniz || '|' || "
                     "prg_riga || '|' || prg_pag || '|' || val_cau_ult_stampa || '|' || "
                     "(dat_ult_st IS NULL) || (val_cau_1 IS NULL) || (val_cau_2 IS NULL) || "
                     "(val_cau_3 IS NULL) FROM XX_PRO_ACCISE")
                  .toString()
                  .replace(".0", ""),
              "ALCOAV|000|0|0|0|0|1111");
    EXPECT_EQ(valore_(0)->text(), "ALCOAV");
    EXPECT_EQ(valore_(1)->text(), "000");
    // Register and depot identify the row, so they are shown but cannot be edited.
    EXPECT_FALSE(valore_(0)->isEnabled());
    EXPECT_FALSE(valore_(1)->isEnabled());
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(valore_(i)->text(), "0") << i;
    EXPECT_EQ(static_cast<CampoData*>(data())->testoData(), CampoData::kVuota);
    EXPECT_FALSE(valore_(6)->isVisible());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraProAcc, LaCasellaDiChiusuraSalvaIlDigitato) {
    apri();
    // The box opens with "0", which would otherwise stay in front of the typed digits.
    valore_(2)->clear();
    // Typed key by key, because the point is turned into a comma as it is entered; setText would
    // bypass the keys.
    digita(valore_(2), "1500.25");
    EXPECT_EQ(valore_(2)->text(), "1500,25");
    valore_(4)->setFocus();
    finestra->close();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_DOUBLE_EQ(valore("SELECT val_cau_iniz FROM XX_PRO_ACCISE").toDouble(), 1500.25);
    // A date left blank is stored as NULL.
    EXPECT_EQ(valore("SELECT dat_ult_st IS NULL FROM XX_PRO_ACCISE").toInt(), 1);
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();

    apri();
    EXPECT_EQ(valore_(2)->text(), "1500,25");
    // The key "d" fills in today's date.
    digita(data(), "d");
    EXPECT_EQ(static_cast<CampoData*>(data())->testoData(),
              QDate::currentDate().toString("dd/MM/yyyy"));
    finestra->findChild<QPushButton*>("CmdOK")->click();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(Db::data(valore("SELECT dat_ult_st FROM XX_PRO_ACCISE")), QDate::currentDate());
}

TEST_F(FinestraProAcc, PaginaNonInteraTieneApertaLaFinestra) {
    apri();
    valore_(2)->setText("99");
    valore_(5)->setText("1,5");
    finestra->close();
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(testi(), QStringList{"Valore non ammesso."});
    EXPECT_TRUE(valore_(5)->hasFocus());
    // The valid 99 in box 2 is not saved either: one refused box holds back the whole row.
    EXPECT_DOUBLE_EQ(valore("SELECT val_cau_iniz FROM XX_PRO_ACCISE").toDouble(), 0);

    // An empty page number counts as 0, so the same close now succeeds and also stores the 99.
    valore_(5)->clear();
    finestra->close();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(valore("SELECT prg_pag FROM XX_PRO_ACCISE").toInt(), 0);
    EXPECT_DOUBLE_EQ(valore("SELECT val_cau_iniz FROM XX_PRO_ACCISE").toDouble(), 99);
}

TEST_F(FinestraProAcc, RigaIllegibileChiudeSenzaScrivere) {
    // Without the numeric columns the row cannot be read.
    a.esegui("CREATE TABLE XX_PRO_ACCISE (cod_registro varchar(6))");
    finestra = std::make_unique<Pro_Acc>(contesto(ContestoFinestra::Origine::Modale));
    // Keeps the object alive after it closes, as the unique_ptr is its owner.
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(finestra->caricata());
    EXPECT_EQ(testi().size(), 1);
    finestra->show();
    QTest::qWait(50);
    EXPECT_FALSE(finestra->isVisible());
    // Closing normally saves, so a window that failed to load must skip that step or it would
    // write values it never read.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PRO_ACCISE").toInt(), 0);
}

} // namespace
