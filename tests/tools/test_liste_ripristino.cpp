/*
 * Runs one scenario on the Ripri_St window once for each way of entering a code that tutteLeVie()
 * supplies. SetUp connects to the test database, stores totals for one category and opens the
 * window. The test then enters the key through inserisciCodice, checks the totals shown, corrects
 * one and reads it back from the table.
 */
#include "support/AmbienteTools.h"
#include "support/ControlliDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "platform/PasswordVault.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/ViaCodice.h"
#include "tools/Ripri_St.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The register restore on the real lookup list: the wine category of the totals chosen with
// F6 or from its caption brings its totals when left, and they are corrected as for the same
// category typed.
class ListeRipristino : public StatoSuiteDiProva, public testing::WithParamInterface<ViaCodice> {
protected:
    // Shared by all the inserisciCodice calls of a test, so tutteScelte() at the end speaks for
    // the whole sequence.
    SceltaListRec scelta;
    std::unique_ptr<Ripri_St> finestra;

    void SetUp() override {
        stato.parametri.Nome_Server = a.database.server();
        stato.parametri.Nome_Db_Azienda = AmbienteTools::kAzienda;
        stato.parametri.Nome_Db_Comune = AmbienteTools::kAzienda;
        ASSERT_EQ(stato.connessioni.Apri_Data_Base_Q(stato.parametri, a.dialoghi), 0);
        a.esegui("INSERT INTO XX_PRO_CATVINO (cod_cat, cod_dep, num_esercizio, qta_carichi, "
                 "qta_scarichi) VALUES ('DOC', '001', 2024, 150.25, 40)");
        // Both categories have a description, but the insert above gives totals to DOC alone.
        a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES ('DOC', 'Vino DOC'), "
                 "('IGT', 'Vino IGT')");
        finestra =
            std::make_unique<Ripri_St>(ContestoFinestra(stato, finestre, parametri, Apertura{},
                                                        ContestoFinestra::Origine::Menu),
                                       ApriLista{});
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T = QWidget> T* c(const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    // Deposit and year are typed whatever the test parameter is; only the category key follows
    // GetParam().
    void scrivi(const QString& nome, const QString& testo) {
        inserisciCodice(scelta, ViaCodice::Digitato, c<QLineEdit>(nome), testo, nullptr,
                        c("CmdExit"));
    }
};

TEST_P(ListeRipristino, ACategoryFromTheListBringsItsTotalsAndIsCorrectedAsTyped) {
    // The totals row is stored under deposit 001 and year 2024, so both are filled in before the
    // key is entered.
    scrivi("Deposito", "001");
    scrivi("Esercizio", "2024");
    QTest::mouseClick(c<QAbstractButton>("Sce_Lav(1)"), Qt::LeftButton);
    inserisciCodice(scelta, GetParam(), c<QLineEdit>("TxKey(0)"), "DOC", c("LbKey(0)"),
                    c("Tx_Pro(0)"));
    EXPECT_TRUE(scelta.tutteScelte());
    EXPECT_EQ(c<QLineEdit>("TxKey(0)")->text(), "DOC");
    // The stored 150.25 is shown with a decimal comma, and 40 without decimals.
    EXPECT_EQ(c<QLineEdit>("Tx_Pro(0)")->text(), "150,25");
    EXPECT_EQ(c<QLineEdit>("Tx_Pro(1)")->text(), "40");

    c<QLineEdit>("Tx_Pro(0)")->setText("99,5");
    QTest::mouseClick(c<QAbstractButton>("Cmd_Conferma"), Qt::LeftButton);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
    const auto carichi = a.azienda.scalare("SELECT qta_carichi FROM XX_PRO_CATVINO");
    // A missing value becomes an empty QVariant, which converts to 0 and so fails against 99.5.
    EXPECT_DOUBLE_EQ(carichi.valore.value_or(QVariant()).toDouble(), 99.5);
}

INSTANTIATE_TEST_SUITE_P(Vie, ListeRipristino, tutteLeVie(), nomeVia);

} // namespace
