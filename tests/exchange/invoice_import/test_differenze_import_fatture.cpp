#include "exchange/invoice_import/DifferenzeImportFatture.h"

#include <gtest/gtest.h>

namespace {

// What the invoice window's table makes of its parameter boxes on the import frame.
TEST(DifferenzeImport, ParameterBoxesLeft) {
    const auto& fe = differenzeImportFatture();
    const struct {
        int indice;
        const char* testo;
        int lunghezza;
        const char* atteso;
    } casi[] = {
        {11, " ab ", 30, "AB"},
        {12, " ab ", 30, " ab "},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CorniceImport::parametroLasciato(fe, c.indice, c.testo, c.lunghezza), c.atteso)
            << c.indice;

    EXPECT_EQ(CorniceImport::tipoTastoParametro(fe, 9), 0);
}

TEST(DifferenzeImport, InvoiceRangeAndStartDate) {
    const auto& fe = differenzeImportFatture();
    EXPECT_TRUE(CorniceImport::uscitaNumero(fe.nomeNumero, 0, "", "").valori.contains("N_Fat_0"));
    // In the invoice window an incomplete start date counts as empty.
    const QDate oggi(2024, 5, 17);
    EXPECT_EQ(
        CorniceImport::uscitaDataIniziale("01/03/24  ", oggi, fe.dataParziale).esito.messaggio,
        "La Data Iniziale non può essere nulla");
}

} // namespace
