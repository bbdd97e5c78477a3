/*
 * Checks through CorniceImport how the consortium's table treats its parameter boxes: the text
 * left in them, their key type and whether they can be edited.
 */
#include "exchange/consortium_ddt_import/DifferenzeImportConsorzio.h"

#include <gtest/gtest.h>

namespace {

// What the consortium window's table makes of its parameter boxes on the import frame.
TEST(DifferenzeImport, ParameterBoxesLeft) {
    const auto& co = differenzeImportConsorzio();
    const struct {
        int indice;
        const char* testo;
        int lunghezza;
        const char* atteso;
    } casi[] = {
        {20, "7", 3, "7  "},
        {5, " Ddt_Kelvaro.txt ", 30, "Ddt_Kelvaro.txt"},
    };
    // Box 20 fills "7" up to three places; box 5 only loses its outer blanks.
    for (const auto& c : casi)
        EXPECT_EQ(CorniceImport::parametroLasciato(co, c.indice, c.testo, c.lunghezza), c.atteso)
            << c.indice;

    EXPECT_EQ(CorniceImport::tipoTastoParametro(co, 0), 1);
    EXPECT_EQ(CorniceImport::tipoTastoParametro(co, 46), 0);
    EXPECT_TRUE(CorniceImport::parametroModificabile(co, 0));
}

} // namespace
