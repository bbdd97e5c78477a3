/*
 * Enters codes in two cellar windows, once for each way that tutteLeVie() gives. The fixture fills
 * the company with one article and one lot; inserisciCodice then enters a code by the way under
 * test and moves the focus on to another field. The expectations do not depend on the way, so a
 * code picked from the list must meet the same check on leaving, and end in the same stored text,
 * as a typed one.
 */
#include "cellar/AmbienteCantina.h"

#include "cellar/windows/Frm_Lot.h"
#include "cellar/windows/ParRegPro.h"
#include "lookup/List_Rec.h"
#include "support/ViaCodice.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The lot dialog and the cellar operation parameters on the real lookup list: a code chosen
// with F6 or from its caption is checked when left and stored as the same code typed.
class ListeFinestreCantina : public AmbienteCantina, public testing::WithParamInterface<ViaCodice> {
protected:
    SceltaListRec scelta;

    void SetUp() override {
        AmbienteCantina::SetUp();
        azienda("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('OLIO1', 'Olio extra "
                "vergine')");
        azienda("INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) VALUES "
                "('OLIO1', 'L1', 'Lotto uno', 1)");
    }
    // The suite's own list on the company of the test.
    ApriLista listaVera() {
        // The list environment is built anew at every call, so host() is asked when the list
        // opens; the fixture must outlive the window that holds this function.
        return [this](const RichiestaLista& r, QWidget* padre) {
            AmbienteLista ambiente{host()};
            return apriListRec(r, ambiente, padre);
        };
    }
    QString record(const QString& codice, int n) {
        // A column name cannot be bound like a value, so the number goes into the SQL text, padded
        // to two digits: 1 gives campo_01.
        return valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_REGLUTEM WHERE cod_rec = ?")
                          .arg(n, 2, 10, QLatin1Char('0')),
                      {codice})
            .toString();
    }
};

TEST_P(ListeFinestreCantina, AnExistingLotFromTheListIsRefusedWhenLeftAsTyped) {
    Frm_Lot dialogo(host(), "OLIO1", QString(), listaVera());
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    auto* lotto = dialogo.findChild<QLineEdit*>("Cod_Lotto");
    auto* descrizione = dialogo.findChild<QLineEdit*>("Des_Cod_Lotto");
    inserisciCodice(scelta, GetParam(), lotto, "L1", dialogo.findChild<QLabel*>("Lb_Lotto"),
                    descrizione);
    EXPECT_TRUE(scelta.tutteScelte());
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il Lotto indicato già esiste."});
    EXPECT_EQ(lotto->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), lotto);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_LOTTI").toInt(), 1);
}

TEST_P(ListeFinestreCantina, DocumentTypeAndMipaafCodeFromTheListsAreStoredAsTyped) {
    a.dialoghi.rispondi(false);
    Apertura apertura;
    apertura.Tipo_Lavoro = QStringLiteral("00");
    ParRegPro finestra(
        ContestoFinestra(stato, finestre, parametri, apertura, ContestoFinestra::Origine::Modale),
        ApriLista{});
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    // Drops the question that opening without a record brings, so the later check for no messages
    // covers just the two fields.
    a.dialoghi.svuota();
    const auto c = [&finestra](const QString& nome) {
        QWidget* w = finestra.findChild<QWidget*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    };
    inserisciCodice(scelta, GetParam(), qobject_cast<QLineEdit*>(c("Causale_1")), "IMBS",
                    c("Label1_1"), c("C_Mipaaf_1"));
    EXPECT_EQ(qobject_cast<QLabel*>(c("Des_Cau_1"))->text(), "Tipo IMBS");
    // No caption is passed for this field, so the caption way is replaced by F6.
    inserisciCodice(scelta, GetParam() == ViaCodice::Didascalia ? ViaCodice::TastoF6 : GetParam(),
                    qobject_cast<QLineEdit*>(c("C_Mipaaf_1")), "ZZZZ", nullptr, c("Causale_2"));
    EXPECT_TRUE(scelta.tutteScelte());
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    finestra.close();
    // Three slots of ten characters: field 1 fills the second, with six blanks after IMBS, and the
    // unset slots around it hold asterisks.
    EXPECT_EQ(record("011", 1), QString(10, u'*') + "IMBS      " + QString(10, u'*'));
    EXPECT_EQ(campoLibero2("IMBS").left(4), "ZZZZ");
}

INSTANTIATE_TEST_SUITE_P(Vie, ListeFinestreCantina, tutteLeVie(), nomeVia);

} // namespace
