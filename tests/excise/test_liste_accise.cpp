/*
 * Drives the excise rate window through its own widgets, once for each way of entering a nation
 * that tutteLeVie() supplies. The test enters nation 004 by the way under test, types date, type
 * and rate, saves, and reads the single row back from the list.
 */
#include "AmbienteAccise.h"

#include "excise/rates/TbAccise.h"
#include "support/ControlliDiProva.h"
#include "support/ViaCodice.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The excise rates on the real lookup list: a nation chosen with F6 or from a caption is
// checked and described when left, and the rate saved, as the same nation typed.
class ListeAccise : public AmbienteAccise, public testing::WithParamInterface<ViaCodice> {
protected:
    SceltaListRec scelta;
    std::unique_ptr<TbAccise> finestra;

    void SetUp() override {
        AmbienteAccise::SetUp();
        finestra = std::make_unique<TbAccise>(contesto(), ApriLista{});
        mostraFinestraDiProva(finestra.get());
    }
    // EXPECT_NE records a missing name without stopping the test, so the result can still be null.
    template <typename T = QWidget> T* c(const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    // Passes Digitato whatever the test parameter is, so the nation is the one field whose way of
    // entry varies.
    void scrivi(const QString& nome, const QString& testo, const QString& poi) {
        inserisciCodice(scelta, ViaCodice::Digitato, c<QLineEdit>(nome), testo, nullptr, c(poi));
    }
};

TEST_P(ListeAccise, ANationFromTheListIsDescribedAndTheRateSavedAsTyped) {
    inserisciCodice(scelta, GetParam(), c<QLineEdit>("Tx_Acc_0"), "004", c("Lb_Acc_0"),
                    c("Dt_Deco"));
    EXPECT_TRUE(scelta.tutteScelte());
    EXPECT_EQ(c<QLineEdit>("Tx_Acc_1")->text().trimmed(), "GERMANIA");
    c<CampoData>("Dt_Deco")->setText("01/01/2009");
    scrivi("Tx_Acc_2", "00", "Tx_Acc_3");
    scrivi("Tx_Acc_3", "1.5", "Tx_Acc_4");
    c<QPushButton>("Cmd_Salva")->click();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    auto* lista = c<QListWidget>("Cod_Ori");
    ASSERT_EQ(lista->count(), 1);
    // The rate typed as 1.5 is listed with a decimal comma, and the last column, for which nothing
    // was typed, shows 0.
    EXPECT_EQ(lista->item(0)->text(),
              "|004 |00|01/01/2009|GERMANIA            |1,5        |0    |");
}

INSTANTIATE_TEST_SUITE_P(Vie, ListeAccise, tutteLeVie(), nomeVia);

} // namespace
