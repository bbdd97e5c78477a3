#include "exchange/archive_ddt_import/DifferenzeImportArchivio.h"

#include <gtest/gtest.h>

namespace {

// What the archive window's table makes of its parameter boxes on the import frame.
TEST(DifferenzeImport, ParameterBoxesLeft) {
    const auto& tz = differenzeImportArchivio();
    const struct {
        int indice;
        const char* testo;
        int lunghezza;
        const char* atteso;
    } casi[] = {
        {12, "41", 7, "41     "},
        {9, "123456789", 7, "1234567"},
        {5, " dm ", 2, "DM"},
        {6, " 021", 10, " 021"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CorniceImport::parametroLasciato(tz, c.indice, c.testo, c.lunghezza), c.atteso)
            << c.indice;

    EXPECT_EQ(CorniceImport::tipoTastoParametro(tz, 9), 1);
    EXPECT_EQ(CorniceImport::tipoTastoParametro(tz, 20), 0);
    EXPECT_FALSE(CorniceImport::parametroModificabile(tz, 3));
}

// Unlike the invoice window, an incomplete start date is no date here.
TEST(DifferenzeImport, AnIncompleteStartDateIsNoDate) {
    const QDate oggi(2024, 5, 17);
    EXPECT_TRUE(CorniceImport::uscitaDataIniziale("01/03/24  ", oggi,
                                                  differenzeImportArchivio().dataParziale)
                    .esito.messaggio.startsWith("Si è verificato un errore nel campo Data TData"));
}

} // namespace
