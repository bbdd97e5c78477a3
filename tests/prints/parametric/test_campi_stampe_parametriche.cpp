/*
 * Checks the text rules behind the fields of the parametric print window by calling the functions
 * directly, with no window or database. Each group feeds in text, some of it with stray spaces or
 * in the wrong case, and compares the normalised result; the condition check also compares a
 * message.
 */
#include "prints/parametric/windows/CampiStampeParametriche.h"

#include <gtest/gtest.h>

namespace {

using namespace StampeParametriche;

// Each row fills either the kept text or the message, never both: an accepted condition comes back
// trimmed and in lower case (" =0 " gives "=0"), a refused one comes back empty.
TEST(CampiStampeParametriche, ConditionOfTheObsolescence) {
    struct Caso {
        const char* testo;
        const char* tenuto;
        const char* messaggio;
    };
    const Caso casi[] = {
        {">5", ">5", ""},
        {" =0 ", "=0", ""},
        {"D12032024", "d12032024", ""},
        {"d1203", "", "la data deve essere nel formato <ggmmaaaa>."},
        {"d", "", "Valore ammesso dalla 2^ posizione: data nel formato ggmmaaaa."},
        {"=", "", "Valori ammessi su 2^ posizione: numero da 0 a 99."},
        {"<", "", "Valori ammessi su 2^ posizione: numero da 0 a 99."},
        {"", "", "Valori ammessi su prima posizione: '<', '=' ,'>', 'd'."},
        {"x5", "", "Valori ammessi su prima posizione: '<', '=' ,'>', 'd'."},
    };
    for (const Caso& c : casi) {
        const EsitoCondizione esito = verificaCondizioneEsistenza(c.testo);
        EXPECT_EQ(esito.testo, c.tenuto) << c.testo;
        EXPECT_EQ(esito.messaggio, c.messaggio) << c.testo;
    }
}

TEST(CampiStampeParametriche, KindsOfPartyAndAgent) {
    // Unknown text falls back to C here and to A for the agent, but an empty party stays empty
    // while an empty agent becomes A.
    const std::pair<const char*, const char*> cliFor[] = {
        {" f ", "F"}, {"x", "C"}, {"", ""}, {"c", "C"}, {"CF", "C"}};
    for (const auto& [testo, atteso] : cliFor)
        EXPECT_EQ(tipoCliForNormale(testo), atteso) << testo;
    const std::pair<const char*, const char*> agente[] = {
        {"n", "N"}, {"c", "C"}, {" a", "A"}, {"", "A"}, {"z", "A"}};
    for (const auto& [testo, atteso] : agente)
        EXPECT_EQ(tipoAgenteNormale(testo), atteso) << testo;
}

TEST(CampiStampeParametriche, CodesNumbersAndListLines) {
    EXPECT_EQ(codiceSeiCifre("123"), "000123");
    EXPECT_EQ(codiceSeiCifre("1234567"), "234567");
    EXPECT_EQ(codiceSeiCifre("12"), "000012");
    EXPECT_TRUE(ricercaPerNome("Rossi"));
    EXPECT_TRUE(ricercaPerNome("000"));
    EXPECT_FALSE(ricercaPerNome("12"));
    EXPECT_EQ(codiceAnagraficaDaLinea("000101 | Enoteca Langhe|Via Roma|Bra"), "000101");
    // Only the first bar splits the line; later bars stay in the name.
    EXPECT_EQ(nomeAnagraficaDaLinea("000101 | Enoteca Langhe|Via Roma|Bra"),
              "Enoteca Langhe|Via Roma|Bra");
    // The comma goes too when no decimals remain, as in 002,00000.
    EXPECT_EQ(formatoDaCodice("001,50000"), "1,5");
    EXPECT_EQ(formatoDaCodice("000,75000"), "0,75");
    EXPECT_EQ(formatoDaCodice("002,00000"), "2");
    EXPECT_TRUE(annoRifiutato("1999"));
    EXPECT_FALSE(annoRifiutato("2024"));
    EXPECT_FALSE(annoRifiutato(""));
    EXPECT_EQ(didascaliaEsercizioPrecedente("2024"), "Stampa Anche Esercizio 2023");
}

} // namespace
