/*
 * Checks the single-record reads behind the interest window and the write of an instalment's
 * history, against the rows prepared by AmbienteInteressi. Each read returns an outcome together
 * with a value, so a missing record is told by kNonTrovato.
 */
#include "AmbienteInteressi.h"

#include "interest/LettureInteressi.h"

namespace {

using namespace LettureInteressi;

class LettureFrmCINT : public AmbienteInteressi {};

TEST_F(LettureFrmCINT, InstalmentByKeyOrByDocumentAndRow) {
    a.esegui("UPDATE CO_SCADENZE SET des_campo_libero1 = 'storia'");
    // With 1 the number is the instalment's own key; with 0 it is the document's, and the row
    // number completes it.
    const auto perChiave = Leggi_CO_SCADENZE(host(), 1, 9001);
    ASSERT_TRUE(perChiave.trovato());
    EXPECT_EQ(perChiave.valore.prgDocumento, 501);
    EXPECT_EQ(perChiave.valore.numRiga, 1);
    EXPECT_EQ(perChiave.valore.dataScadenza, "31/03/2024");
    EXPECT_EQ(perChiave.valore.storico, "storia");
    EXPECT_TRUE(Leggi_CO_SCADENZE(host(), 0, 501, 1).trovato());
    EXPECT_EQ(Leggi_CO_SCADENZE(host(), 0, 501, 2).esito, Esito::kNonTrovato);
    // 9001 exists as an instalment key but not as a document, so mode 0 must not find it.
    EXPECT_EQ(Leggi_CO_SCADENZE(host(), 0, 9001, 1).esito, Esito::kNonTrovato);
}

TEST_F(LettureFrmCINT, DocumentAndExistenceChecks) {
    const auto d = Leggi_CO_DOCUMENTI(host(), 501);
    ASSERT_TRUE(d.trovato());
    EXPECT_EQ(d.valore.numero, "45");
    EXPECT_EQ(d.valore.serie, "A");
    EXPECT_EQ(d.valore.data, "01/03/2024");
    EXPECT_EQ(d.valore.pagamento, "BB30");
    EXPECT_EQ(Leggi_CO_DOCUMENTI(host(), 999).esito, Esito::kNonTrovato);
    EXPECT_EQ(Leggi_CA_CAUCON(host(), "FVE").esito, Esito::kTrovato);
    EXPECT_EQ(Leggi_CA_CAUCON(host(), "XYZ").esito, Esito::kNonTrovato);
    a.esegui(a.archivi(), "INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon) VALUES "
                          "('ALT', 'ALT')");
    // The code matches but cod_piacont_mod differs, so the cause counts as missing: the code alone
    // is not enough.
    EXPECT_EQ(Leggi_CA_CAUCON(host(), "ALT").esito, Esito::kNonTrovato);
    EXPECT_EQ(Leggi_CO_PAGAMENTI(host(), "RD").esito, Esito::kTrovato);
    EXPECT_EQ(Leggi_CO_PAGAMENTI(host(), "ZZ").esito, Esito::kNonTrovato);
}

TEST_F(LettureFrmCINT, HistoryWrittenToItsInstalmentOnly) {
    scadenza(9002, 501, 2, "2024-04-30", 100);
    ASSERT_TRUE(AGGIORNA_CO_SCADENZE(a.azienda, 501, 2, "  30    1   30042024").ok());
    EXPECT_EQ(storico(9002), "  30    1   30042024");
    EXPECT_EQ(storico(9001), "");
    // An update that matches no row is still a successful statement, so the result does not tell
    // whether an instalment was changed.
    EXPECT_TRUE(AGGIORNA_CO_SCADENZE(a.azienda, 501, 7, "x").ok());
}

} // namespace
