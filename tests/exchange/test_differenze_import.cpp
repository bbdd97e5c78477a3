/*
 * Puts three import tables through the rules of CorniceImport without opening a window: what a
 * parameter box keeps when it is left, which key type it takes, whether it can be edited, and how
 * the number and start date boxes are checked on exit. The table is an argument of nearly every
 * call, so one rule can be compared across windows.
 */
#include "exchange/archive_ddt_import/DifferenzeImportArchivio.h"
#include "exchange/consortium_ddt_import/DifferenzeImportConsorzio.h"
#include "exchange/invoice_import/DifferenzeImportFatture.h"

#include <gtest/gtest.h>

namespace {

// What the import windows' tables make of their parameter boxes on the import frame.
TEST(DifferenzeImport, ParameterBoxesLeft) {
    const auto& tz = differenzeImportArchivio();
    const auto& co = differenzeImportConsorzio();
    const auto& fe = differenzeImportFatture();
    const struct {
        const CorniceImport::Differenze& d;
        int indice;
        const char* testo;
        // Width of the box. "41" at 7 gains five blanks and "123456789" at 7 loses its last two
        // digits. Where a box trims, it does so before the cut: " dm " at 2 gives "DM", while
        // cutting first would leave one letter.
        int lunghezza;
        const char* atteso;
    } casi[] = {
        {tz, 12, "41", 7, "41     "}, {tz, 9, "123456789", 7, "1234567"},
        {tz, 5, " dm ", 2, "DM"},     {tz, 6, " 021", 10, " 021"},
        {co, 20, "7", 3, "7  "},      {co, 5, " Ddt_Kelvaro.txt ", 30, "Ddt_Kelvaro.txt"},
        {fe, 11, " ab ", 30, "AB"},   {fe, 12, " ab ", 30, " ab "},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CorniceImport::parametroLasciato(c.d, c.indice, c.testo, c.lunghezza), c.atteso)
            << c.d.didascalia.toStdString() << " " << c.indice;

    EXPECT_EQ(CorniceImport::tipoTastoParametro(tz, 9), 1);
    EXPECT_EQ(CorniceImport::tipoTastoParametro(tz, 20), 0);
    EXPECT_EQ(CorniceImport::tipoTastoParametro(co, 0), 1);
    EXPECT_EQ(CorniceImport::tipoTastoParametro(co, 46), 0);
    EXPECT_EQ(CorniceImport::tipoTastoParametro(fe, 9), 0);
    EXPECT_TRUE(CorniceImport::parametroModificabile(co, 0));
    EXPECT_FALSE(CorniceImport::parametroModificabile(tz, 3));
}

TEST(DifferenzeImport, InvoiceRangeAndStartDate) {
    const auto& fe = differenzeImportFatture();
    EXPECT_TRUE(CorniceImport::uscitaNumero(fe.nomeNumero, 0, "", "").valori.contains("N_Fat_0"));
    // In the invoice window an incomplete start date counts as empty; in the others it is no
    // date.
    const QDate oggi(2024, 5, 17);
    // A two-digit year followed by two blanks fills the ten characters without being a full date.
    // This call and the next differ only in dataParziale.
    EXPECT_EQ(
        CorniceImport::uscitaDataIniziale("01/03/24  ", oggi, fe.dataParziale).esito.messaggio,
        "La Data Iniziale non può essere nulla");
    EXPECT_TRUE(CorniceImport::uscitaDataIniziale("01/03/24  ", oggi,
                                                  differenzeImportArchivio().dataParziale)
                    .esito.messaggio.startsWith("Si è verificato un errore nel campo Data TData"));
}

} // namespace
