#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/ClientiFornitori.h"
#include "hostdb/ValoriHost.h"

namespace {

class ClientiFornitori : public AmbienteHost {};

TEST_F(ClientiFornitori, EverySelectorTrimmed) {
    esegui(azienda,
           "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, cod_zona, cod_szona, "
           "cod_banca1, cod_agenzia1, sig_ccbanc1, Cod_agenzia_azi, flg_gest_ultprezzi, "
           "flg_riep_bolle, Cod_Pag, cod_esterno, cod_titolo, des_campo_libero1, "
           "des_campo_libero2, cod_gruclifor, dat_obsoleto, flg_scad_sosp, ind_bloccato, "
           "Cod_Iva, flg_addebito_spese, cod_ipa, ind_gest_splitp, ind_tipo_diciva, cod_idest) "
           "VALUES ('C01', 'C', ' L1 ', 'Z', 'SZ', 'B1', 'A1', 'CC1', 'AZ', '1', '0', "
           "'R30   ', 'EXT', 'SPA', 'F1', 'F2', 'G1', NULL, 'S', 'N', '22', '1', 'IPA', 2, 'X', "
           "'ID7')");
    const char* attesi[] = {"L1", "Z",   "SZ",  "B1",  "A1",  "CC1", "AZ", "1",
                            "0",  "R30", "EXT", "SPA", "F1",  "F2",  "G1", "",
                            "S",  "N",   "22",  "1",   "IPA", "2",   "X",  "ID7"};
    for (qint16 selettore = 1; selettore <= 24; ++selettore) {
        const auto r = Leggi_CO_CLIFOR(contesto(), "C01", selettore, kCliente);
        EXPECT_EQ(r.esito, Esito::kTrovato) << selettore;
        EXPECT_EQ(r.valore, attesi[selettore - 1]) << selettore;
    }
    for (qint16 selettore : {0, 25, -1}) {
        const auto r = Leggi_CO_CLIFOR(contesto(), "C01", selettore, kCliente);
        EXPECT_EQ(r.esito, Esito::kTrovato) << selettore;
        EXPECT_EQ(r.valore, "");
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(ClientiFornitori, KindMissingPartyNullFieldsAndObsolete) {
    esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('F01', 'F')");
    esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, dat_obsoleto) "
                    "VALUES ('C02', 'C', '2020-01-01')");
    for (qint16 selettore = 0; selettore <= 25; ++selettore) {
        const auto fornitore = Leggi_CO_CLIFOR(contesto(), "F01", selettore, kFornitore);
        EXPECT_EQ(fornitore.esito, Esito::kTrovato) << selettore;
        EXPECT_EQ(fornitore.valore, "") << selettore;
        const auto comeCliente = Leggi_CO_CLIFOR(contesto(), "F01", selettore, kCliente);
        EXPECT_EQ(comeCliente.esito, Esito::kNonTrovato) << selettore;
        EXPECT_EQ(comeCliente.valore, "");
    }
    const auto obsoleto = Leggi_CO_CLIFOR(contesto(), "C02", 16, kCliente);
    EXPECT_EQ(obsoleto.esito, Esito::kNonTrovato);
    EXPECT_EQ(obsoleto.valore, "");
    EXPECT_EQ(Leggi_CO_CLIFOR(contesto(), "C02", 1, kCliente).esito, Esito::kTrovato);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(ClientiFornitori, AccountOfAParty) {
    esegui(azienda, "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                    "VALUES ('C01', 'C', ' 1.10.001 '), ('C03', 'C', NULL)");
    const auto conto = Leggi_CO_CLIFOR_PIACONT(contesto(), "C01", kCliente);
    EXPECT_EQ(conto.esito, Esito::kTrovato);
    EXPECT_EQ(conto.valore, " 1.10.001 ");
    const auto nullo = Leggi_CO_CLIFOR_PIACONT(contesto(), "C03", kCliente);
    EXPECT_EQ(nullo.esito, Esito::kTrovato);
    EXPECT_EQ(nullo.valore, "");
    const auto mancante = Leggi_CO_CLIFOR_PIACONT(contesto(), "C01", kFornitore);
    EXPECT_EQ(mancante.esito, Esito::kNonTrovato);
    EXPECT_EQ(mancante.valore, "");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// The readers give their failure back, shown by the caller under the reader's name.
TEST_F(ClientiFornitori, DatabaseErrorsAreReported) {
    const auto campo = Leggi_CO_CLIFOR(contestoChiuso(), "C01", 1, kCliente);
    EXPECT_EQ(campo.esito, Esito::kErroreDb);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    riporta(contestoChiuso(), campo.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_CO_CLIFOR"));
    dialoghi.svuota();
    const auto conto = Leggi_CO_CLIFOR_PIACONT(contestoChiuso(), "C01", kCliente);
    EXPECT_EQ(conto.esito, Esito::kErroreDb);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    riporta(contestoChiuso(), conto.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_CO_CLIFOR_PIACONT"));
}

} // namespace
