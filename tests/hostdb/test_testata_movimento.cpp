/*
 * Reads a movement header once with rigaMG_MOVMAGT and then decodes its fields from that row in
 * memory with valoreMG_MOVMAGT, with no further query.
 */
#include "support/AmbienteHost.h"

#include "hostdb/MovimentiDocumenti.h"

namespace {

class TestataMovimento : public AmbienteHost {};

TEST_F(TestataMovimento, LaTestataLettaSiDecodificaSenzaAltreLetture) {
    esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, "
                    "cod_clifor_c, Dat_Doc, des_campo_libero1) VALUES (41, '125', 'DAA', "
                    "'000123', '2024-03-12', "
                    "'24ITA0000000000123456DRAFT0001             1 12/03/2024        ')");
    const auto riga = rigaMG_MOVMAGT(contesto(), "Leggi_MG_MOVMAGT", "41");
    ASSERT_TRUE(riga.trovato());
    // With the row gone, a value can come only from the record already read. Leggi_MG_MOVMAGT,
    // which queries again, must find nothing for the same selectors.
    esegui(azienda, "DELETE FROM MG_MOVMAGT");
    // Selector 3 joins number and series as "125/DAA". Selectors 12 to 15 take pieces of
    // des_campo_libero1 without their padding.
    const struct {
        qint16 selettore;
        const char* atteso;
    } casi[] = {{3, "125/DAA"},    {5, "000123"}, {12, "24ITA0000000000123456"},
                {13, "DRAFT0001"}, {14, "1"},     {15, "12/03/2024"},
                {16, "1"},         {17, ""}};
    for (const auto& c : casi) {
        const auto v = valoreMG_MOVMAGT(riga.valore, c.selettore);
        EXPECT_EQ(v.esito, Esito::kTrovato) << c.selettore;
        EXPECT_EQ(v.valore, QString::fromLatin1(c.atteso)) << c.selettore;
        EXPECT_EQ(Leggi_MG_MOVMAGT(contesto(), "41", c.selettore).esito, Esito::kNonTrovato);
    }
    EXPECT_EQ(valoreMG_MOVMAGT(std::nullopt, 5).esito, Esito::kNonTrovato);
    // A key that is not a number is reported as not found, not as a database error.
    const auto nonNumero = rigaMG_MOVMAGT(contesto(), "Leggi_MG_MOVMAGT", "abc");
    EXPECT_EQ(nonNumero.esito, Esito::kNonTrovato);
}

} // namespace
