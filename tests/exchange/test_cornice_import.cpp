#include "exchange/CorniceImport.h"

#include "core/FiltriTasti.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using UscitaData = CorniceImport::UscitaData;
using DataParziale = CorniceImport::DataParziale;

const QDate kOggiCornice(2024, 5, 17);

TEST(CorniceImport, NumberRange) {
    const struct {
        int indice;
        const char* primo;
        const char* ultimo;
        const char* atteso;
        bool rifiutato;
    } casi[] = {
        {0, "", "", "000001", false},
        {1, "000001", "", "999999", false},
        {0, "7", "", "000007", false},
        {0, " 12 ", "", "000012", false},
        {0, "1234567", "", "234567", false},
        {1, "000010", "9", "000009", true},
        {1, "000010", "000010", "000010", false},
        {1, "000010", "11", "000011", false},
    };
    for (const auto& c : casi) {
        const EsitoRegola e =
            CorniceImport::uscitaNumero(QStringLiteral("N_DDT"), c.indice, c.primo, c.ultimo);
        const QString nome = QStringLiteral("N_DDT_%1").arg(c.indice);
        EXPECT_EQ(e.valori.value(nome), c.atteso) << c.primo << "|" << c.ultimo;
        EXPECT_EQ(!e.messaggio.isEmpty(), c.rifiutato) << c.primo << "|" << c.ultimo;
        if (c.rifiutato) {
            EXPECT_EQ(e.messaggio, "Il numero finale deve essere maggiore dell'iniziale");
            EXPECT_EQ(e.fuoco, "N_DDT_1");
            EXPECT_TRUE(e.segnale);
        }
    }
}

TEST(CorniceImport, SeriesRange) {
    const EsitoRegola rifiuto = CorniceImport::uscitaAlfa("Alfa_DDT", 1, "B", "a");
    EXPECT_EQ(rifiuto.messaggio,
              "La parte Alfanumerica finale deve essere superiore a quella iniziale");
    EXPECT_EQ(rifiuto.fuoco, "Alfa_DDT_1");
    EXPECT_EQ(rifiuto.valori.value("Alfa_DDT_1"), "A");
    EXPECT_TRUE(CorniceImport::uscitaAlfa("Alfa_DDT", 1, "a", "A").messaggio.isEmpty());
    EXPECT_TRUE(CorniceImport::uscitaAlfa("Alfa_DDT", 1, "", "A").messaggio.isEmpty());
    EXPECT_EQ(CorniceImport::uscitaAlfa("Alfa_DDT", 0, " b ", "A").valori.value("Alfa_DDT_0"), "B");
    // Only the first character is compared.
    EXPECT_TRUE(CorniceImport::uscitaAlfa("Alfa_DDT", 1, "AZZ", "AAA").messaggio.isEmpty());
}

TEST(CorniceImport, StartAndEndDates) {
    const UscitaData vuota = CorniceImport::uscitaDataIniziale("  /  /    ", kOggiCornice);
    EXPECT_EQ(vuota.esito.messaggio, "La Data Iniziale non può essere nulla");
    EXPECT_EQ(vuota.esito.valori.value("TData"), "17/05/2024");
    EXPECT_EQ(vuota.esito.fuoco, "TData");
    EXPECT_FALSE(vuota.aaaammgg);

    const UscitaData inizio = CorniceImport::uscitaDataIniziale("01/03/2024", kOggiCornice);
    EXPECT_TRUE(inizio.esito.messaggio.isEmpty());
    EXPECT_EQ(*inizio.aaaammgg, "20240301");

    // Not a calendar date: the error report naming the box, text and focus kept.
    for (const auto* testo : {"31/02/2024", "99/99/9999"}) {
        const UscitaData errata = CorniceImport::uscitaDataIniziale(testo, kOggiCornice);
        EXPECT_TRUE(errata.esito.messaggio.startsWith(
            "Si è verificato un errore nel campo Data TData :\n\r"));
        EXPECT_EQ(errata.esito.icona, Dialoghi::Icona::Critico);
        EXPECT_FALSE(errata.esito.valori.contains("TData"));
        EXPECT_EQ(errata.esito.fuoco, "TData");
        EXPECT_FALSE(errata.aaaammgg);
    }
    // Where an incomplete start date counts as empty (the invoice window).
    EXPECT_EQ(CorniceImport::uscitaDataIniziale("01/03/24  ", kOggiCornice, DataParziale::Vuota)
                  .esito.messaggio,
              "La Data Iniziale non può essere nulla");

    const UscitaData fineVuota =
        CorniceImport::uscitaDataFinale("  /  /    ", "01/03/2024", "20240301", kOggiCornice);
    EXPECT_TRUE(fineVuota.esito.messaggio.isEmpty());
    EXPECT_EQ(*fineVuota.aaaammgg, "20240517");
    const UscitaData uguale =
        CorniceImport::uscitaDataFinale("01/03/2024", "01/03/2024", "20240301", kOggiCornice);
    EXPECT_TRUE(uguale.esito.messaggio.isEmpty());
    const UscitaData prima =
        CorniceImport::uscitaDataFinale("29/02/2024", "01/03/2024", "20240301", kOggiCornice);
    EXPECT_EQ(prima.esito.messaggio, "La Data Finale deve essere superiore alla data Iniziale");
    EXPECT_EQ(prima.esito.fuoco, "TDataF");
    const UscitaData errata =
        CorniceImport::uscitaDataFinale("31/02/2024", "01/03/2024", "20240301", kOggiCornice);
    EXPECT_TRUE(
        errata.esito.messaggio.startsWith("Si è verificato un errore nel campo Data TDataF"));
    EXPECT_FALSE(errata.aaaammgg);
    const UscitaData senzaInizio = CorniceImport::uscitaDataFinale(
        "31/03/2024", "01/03/  ", "", kOggiCornice, DataParziale::Vuota);
    EXPECT_EQ(senzaInizio.esito.valori.value("TDataF"), "17/05/2024");
    EXPECT_EQ(senzaInizio.esito.fuoco, "TData");
}

// A window's table: its ranges of boxes for key filter, leaving rule and edit toggle.
TEST(CorniceImport, ParameterBoxesFollowTheWindowsTable) {
    using Lascia = CorniceImport::Lascia;
    CorniceImport::Differenze d;
    d.caselleNumeriche = {{7, 7}, {9, 12}};
    d.lasciate = {{{5, 5}, Lascia::Rifilato}, {{1, 6}, Lascia::Maiuscolo}};
    d.altrimenti = Lascia::Riempito;
    d.modificabili = {{0, 0}, {4, 10}};
    const struct {
        int indice;
        const char* testo;
        int lunghezza;
        const char* atteso;
    } lasciati[] = {
        {5, " Ddt.txt ", 30, "Ddt.txt"}, // the first range holding the box
        {6, " dm ", 2, "DM"},
        {3, "ab", 3, "AB"},
        {7, "7", 3, "7  "}, // none: the table's other rule
        {20, "123456", 4, "1234"},
    };
    for (const auto& c : lasciati)
        EXPECT_EQ(CorniceImport::parametroLasciato(d, c.indice, c.testo, c.lunghezza), c.atteso)
            << c.indice;
    for (const int i : {7, 9, 12})
        EXPECT_EQ(CorniceImport::tipoTastoParametro(d, i), TipoCampo::DecimaleConVirgola) << i;
    for (const int i : {0, 8, 13})
        EXPECT_EQ(CorniceImport::tipoTastoParametro(d, i), TipoCampo::Testo) << i;
    EXPECT_TRUE(CorniceImport::parametroModificabile(d, 0));
    EXPECT_TRUE(CorniceImport::parametroModificabile(d, 10));
    EXPECT_FALSE(CorniceImport::parametroModificabile(d, 3));
    EXPECT_FALSE(CorniceImport::parametroModificabile(d, 11));
}

// The source folder keeps its case and gets the separator, whatever the window's rules; an empty
// one stays empty.
TEST(CorniceImport, SourceFolderLeft) {
    CorniceImport::Differenze d;
    d.altrimenti = CorniceImport::Lascia::Maiuscolo;
    EXPECT_EQ(CorniceImport::parametroLasciato(d, 4, " C:\\Tlc2 ", 30),
              QStringLiteral("C:\\Tlc2") + QDir::separator());
    EXPECT_EQ(CorniceImport::parametroLasciato(d, 4, "C:\\TLC2\\", 30), "C:\\TLC2\\");
    EXPECT_EQ(CorniceImport::parametroLasciato(d, 4, "", 30), "");
}

} // namespace
