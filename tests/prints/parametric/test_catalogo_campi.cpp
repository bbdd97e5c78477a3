/*
 * Pins the catalogue of print columns, looked up by numeric code, and the built-in print
 * definitions that refer to those codes. The first tests compare captions, widths, headings and
 * free-field names for chosen codes and sweep the whole range for widths and captions. The last
 * one walks the built-in definitions and resolves each code through the catalogue, so a code
 * dropped there while still in use fails here as well.
 */
#include "prints/parametric/output/CatalogoCampi.h"
#include "prints/parametric/windows/StampePredefinite.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using CatalogoCampi::Cornice;

TEST(CatalogoCampi, VociDelCatalogo) {
    const struct {
        int codice;
        const char* casella;
        int larghezza;
        const char* riga1;
        const char* riga2;
        Cornice cornice;
    } casi[] = {
        {0, "Progressivo", 4, "N.Rig.", "", Cornice::Anagrafe},
        {7, "Codice Iva", 3, "Cod", "Iva", Cornice::Anagrafe},
        {18, "Scorta Minima", 10, "Scorta Minima", "Minima", Cornice::Anagrafe},
        {23, "% Ricarico", 10, "  %   ", "Ricarico", Cornice::Anagrafe},
        {29, "Deposito Mov.", 3, "Dep.", "Mov.", Cornice::Anagrafe},
        {30, "", 7, "Listino", "", Cornice::Listini},
        {36, "% Ric. Presunto", 7, "", "", Cornice::Listini},
        {37, "Des.Campo L.1(*)", 80, "Campo libero 1", "Campo 1", Cornice::Contabile},
        {42, "Costo del Venduto  (*)", 9, "C.Venduto", "", Cornice::Contabile},
        {44, "Qta Assegnato(**)", 8, "Quantità", "Assegnata", Cornice::Contabile},
        {50, "Ind.Cli/For.", 2, "Ind.", "CF", Cornice::Movimenti},
        {59, "Cod.Iva", 3, "Cod", "Iva", Cornice::Movimenti},
        {60, "Qta Fabbisogno", 8, "Fabbisogno", "Produzione", Cornice::Contabile},
        {69, "DISPONIBILITA'", 8, "Disponibilità", "", Cornice::Contabile},
        {72, "Deposito Mov.", 3, "Dep.", "", Cornice::Contabile},
        {92, "ESISTENZA", 8, "ESISTENZA", "", Cornice::Contabile},
        {98, "Qta Campo Libero 17(*)", 8, "Quantità", "Campo 17", Cornice::Contabile},
        {99, "Des.Campo L.6(*)", 15, "Campo libero 6", "Campo 6", Cornice::Contabile},
    };
    for (const auto& c : casi) {
        // Some expected texts hold accented letters, as in Quantità, so they are decoded as UTF-8
        // before the comparison.
        EXPECT_EQ(CatalogoCampi::casella(c.codice), QString::fromUtf8(c.casella)) << c.codice;
        EXPECT_EQ(CatalogoCampi::larghezza(c.codice), c.larghezza) << c.codice;
        EXPECT_EQ(CatalogoCampi::intestazione1(c.codice), QString::fromUtf8(c.riga1)) << c.codice;
        EXPECT_EQ(CatalogoCampi::intestazione2(c.codice), QString::fromUtf8(c.riga2)) << c.codice;
        EXPECT_EQ(CatalogoCampi::campo(c.codice)->cornice, c.cornice) << c.codice;
    }
    // Valid codes run from 0 to 99. Outside them campo gives a null pointer and larghezza gives 0,
    // which no real column has, since the next test requires at least 1.
    EXPECT_EQ(CatalogoCampi::campo(100), nullptr);
    EXPECT_EQ(CatalogoCampi::campo(-1), nullptr);
    EXPECT_EQ(CatalogoCampi::larghezza(100), 0);
}

TEST(CatalogoCampi, OgniCodiceConLarghezzaECasellaSalvoIListini) {
    for (int codice = 0; codice < CatalogoCampi::kCodici; ++codice) {
        const int l = CatalogoCampi::larghezza(codice);
        EXPECT_TRUE(l >= 1 && l <= 99) << codice;
        // The equality checks both directions: codes 30 to 34 must have no caption, and every
        // other code must have one.
        EXPECT_EQ(CatalogoCampi::casella(codice).isEmpty(), codice >= 30 && codice <= 34) << codice;
    }
}

TEST(CatalogoCampi, CampiLiberiDelleRigheDiMovimento) {
    // The field number does not follow the order of the codes: 37 gives 1 and 40 gives 4, but 43
    // gives 5 and 99 gives 6. Codes 36, 41 and 94 check that neighbours of free fields give an
    // empty name.
    const struct {
        int codice;
        const char* campo;
    } casi[] = {{36, ""},
                {37, "des_campo_libero1"},
                {40, "des_campo_libero4"},
                {41, ""},
                {43, "des_campo_libero5"},
                {94, ""},
                {95, "qta_campo_libero14"},
                {98, "qta_campo_libero17"},
                {99, "des_campo_libero6"}};
    for (const auto& caso : casi)
        EXPECT_EQ(CatalogoCampi::campoLibero(caso.codice), caso.campo) << caso.codice;
}

// Every built-in is a definition the editor would accept: codes of the catalogue, each once,
// one width of at least 1 per code, at most thirty columns.
TEST(StampePredefinite, DefinizioniValide) {
    for (const auto& p : StampePredefinite::kStampe) {
        const DefinizioneStampa d = StampePredefinite::definizione(p);
        SCOPED_TRACE(d.des_sta.toStdString());
        EXPECT_FALSE(d.riga_fil.has_value());
        // Codes and widths take two characters per column, so four columns need eight characters
        // in each string; an odd length would leave half a code.
        EXPECT_EQ(d.riga_campi.size() % 2, 0);
        EXPECT_EQ(d.len_campi.size(), d.riga_campi.size());
        EXPECT_LE(d.numeroColonne(), kMassimoColonneStampa);
        QSet<int> visti;
        for (int k = 0; k < d.numeroColonne(); ++k) {
            EXPECT_NE(CatalogoCampi::campo(d.codice(k)), nullptr) << k;
            EXPECT_FALSE(visti.contains(d.codice(k))) << k;
            visti.insert(d.codice(k));
            EXPECT_GE(d.larghezza(k), 1) << k;
        }
    }
    // Index 2 ties this check to the order of kStampe. Column 3 is the fourth, counted from 0:
    // code 92, the ESISTENZA column, at its catalogue width of 8.
    const DefinizioneStampa contabili =
        StampePredefinite::definizione(StampePredefinite::kStampe[2]);
    EXPECT_EQ(contabili.des_sta, "DATI CONTABILI DA ARTICOLI");
    EXPECT_EQ(contabili.codice(3), 92);
    EXPECT_EQ(contabili.larghezza(3), 8);
}

} // namespace
