#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/CausaliPagamenti.h"
#include "hostdb/ValoriHost.h"

using namespace CausaliPagamenti;

namespace {

struct CausaliEPagamenti : AmbienteHost {};

// A cause of one chart, of another chart only, and one without description: the chart asked
// for, or any chart when none is asked.
TEST_F(CausaliEPagamenti, CauseOfTheChartAskedOrOfAnyChart) {
    esegui(comune, "INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon, des_caucon) VALUES "
                   "('STD', 'FVE', 'Fattura vendita'), ('ALT', 'ALT', 'Altro piano'), "
                   "('STD', 'NUL', NULL)");
    const struct {
        const char* codice;
        const char* piano;
        qint16 esito;
        const char* descrizione;
    } casi[] = {
        {"FVE", "STD", Esito::kTrovato, "Fattura vendita"},
        {"FVE", "", Esito::kTrovato, "Fattura vendita"},
        {"ALT", "STD", Esito::kNonTrovato, ""},
        {"ALT", "", Esito::kTrovato, "Altro piano"},
        {"NUL", "STD", Esito::kTrovato, ""},
        {"XYZ", "", Esito::kNonTrovato, ""},
    };
    for (const auto& c : casi) {
        const auto letta = Leggi_CA_CAUCON(contesto(), c.codice, c.piano);
        EXPECT_EQ(letta.esito, c.esito) << c.codice << " " << c.piano;
        EXPECT_EQ(letta.valore, c.descrizione) << c.codice << " " << c.piano;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(CausaliEPagamenti, PaymentCodeOfTheCompany) {
    esegui(azienda, "INSERT INTO CO_PAGAMT (Cod_Pag) VALUES ('RD')");
    const auto trovato = leggiPagamento(contesto(), "RD", "Leggi_CO_PAGAMENTI");
    EXPECT_EQ(trovato.esito, Esito::kTrovato);
    EXPECT_EQ(trovato.valore, "RD");
    EXPECT_EQ(leggiPagamento(contesto(), "ZZ", "Leggi_CO_PAGAMENTI").esito, Esito::kNonTrovato);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// A database error is no "not found": it is given back under the reader's or the caller's
// name, for the caller to report.
TEST_F(CausaliEPagamenti, ErrorsNameTheRoutine) {
    const ContestoHost chiuso = contestoChiuso();
    const auto causale = Leggi_CA_CAUCON(chiuso, "FVE", "STD");
    EXPECT_EQ(causale.esito, Esito::kErroreDb);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    riporta(chiuso, causale.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_CA_CAUCON"));
    dialoghi.svuota();
    const auto pagamento = leggiPagamento(chiuso, "RD", "Leggi_CO_PAGAMT");
    EXPECT_EQ(pagamento.esito, Esito::kErroreDb);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    riporta(chiuso, pagamento.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_CO_PAGAMT"));
}

} // namespace
