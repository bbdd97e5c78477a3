/*
 * Checks how the cellar register works out its print period, marks printed rows, finds a depot in
 * the selection lists and keeps its last row, page and date. The first tests call pure functions,
 * with today's date passed in so that the clock has no influence. The last one goes through the
 * database, where a missing progressive row is either just reported or created, as the caller
 * asks.
 */
#include "AmbienteFinestreVino.h"

#include "hostdb/Esito.h"
#include "suitedb/RecordProgressivi.h"
#include "wine/register/ProgressivoRegistroCantina.h"

namespace {

// The day after the last final print wins, even over a selected start in another year. Without it
// the period opens on 1 January of the selected year, or of the current one if nothing is
// selected.
TEST(PeriodoInStampa, StartsAfterTheLastFinalPrintOrOnFirstJanuary) {
    const QDate oggi(2025, 6, 10);
    EXPECT_EQ(Periodo_in_Stampa("15/03/2024", "", oggi), "16/03/2024");
    EXPECT_EQ(Periodo_in_Stampa("31/12/2024", "20230505", oggi), "01/01/2025");
    EXPECT_EQ(Periodo_in_Stampa("31/03/2024", "", oggi), "01/04/2024");
    EXPECT_EQ(Periodo_in_Stampa("", "20230505", oggi), "01/01/2023");
    EXPECT_EQ(Periodo_in_Stampa("", "", oggi), "01/01/2025");
}

// A control print can only repeat what was printed in final, from 1 January to the last final
// date. With no such date the function returns a message and leaves the period empty.
TEST(ControlloStampaControllo, FixesThePeriodOrRefuses) {
    const PeriodoControllo p = Controllo_x_St_Contr("2024", "001 - Cantina", "31/03/2024");
    EXPECT_EQ(p.TData, "01/01/2024");
    EXPECT_EQ(p.TDataF, "31/03/2024");
    EXPECT_TRUE(p.messaggio.isEmpty());
    const PeriodoControllo r = Controllo_x_St_Contr("2024", "001 - Cantina", "");
    EXPECT_EQ(r.messaggio, "Nell'anno 2024 non risulta stampato il registro del deposito <001 - "
                           "Cantina>. Impossibile eseguire la stampa di controllo.");
    EXPECT_TRUE(r.TData.isEmpty());
}

TEST(AggiornaStatoStampato, MarksPositionOneOnlyInAFinalPrint) {
    EXPECT_EQ(Aggiorna_Stato_Stampato(true, QVariant()), "100000000000000");
    EXPECT_EQ(Aggiorna_Stato_Stampato(true, QString("010000000000000")), "110000000000000");
    // A short flag is filled with zeros up to fifteen positions: "01" keeps its second digit,
    // gains the first and is padded.
    EXPECT_EQ(Aggiorna_Stato_Stampato(true, QString("01")), "110000000000000");
    EXPECT_EQ(Aggiorna_Stato_Stampato(true, QString("000000001000001")), "100000001000001");
    // Outside a final print there is no value at all, not the old flags, so the caller can tell
    // that nothing has to be written.
    EXPECT_FALSE(Aggiorna_Stato_Stampato(false, QVariant()).has_value());
    EXPECT_FALSE(Aggiorna_Stato_Stampato(false, QString("010000000000000")).has_value());
}

TEST(CercaDeposito, FindsTheEntryOrSaysNotFound) {
    const QStringList voci{"000 - Sede", "001 - Cantina", "005 - Conto terzi"};
    EXPECT_EQ(Cerca_Deposito(voci, "001"), 1);
    // Zero is a valid position, which is why a missing depot is an empty optional.
    EXPECT_EQ(Cerca_Deposito(voci, "000"), 0);
    EXPECT_FALSE(Cerca_Deposito(voci, "009").has_value());
    const QStringList clienti{"", "", "C0001"};
    EXPECT_EQ(Cerca_Deposito_da_Dep_Cli(clienti, "C0001"), 2);
    EXPECT_FALSE(Cerca_Deposito_da_Dep_Cli(clienti, "C0002").has_value());
    // An empty customer code must not match the depots that have no customer, here the first two.
    EXPECT_FALSE(Cerca_Deposito_da_Dep_Cli(clienti, "").has_value());
}

class ProgressivoCantina : public AmbienteFinestreVino {
protected:
    ContestoSuite suite() { return ContestoSuite{a.azienda, a.dialoghi}; }
};

TEST_F(ProgressivoCantina, MissingRowReadsZeroAndIsCreatedOnlyWhenAsked) {
    ContestoSuite s = suite();
    // Filled with values beforehand to show that a missing row overwrites them with zeros.
    ProgressivoRegistro p{.Ult_Riga_Def = 7, .Ult_Pag_Def = 3, .Dt_Ult_St = "01/01/2024"};
    EXPECT_EQ(Leggi_Progr_Registro(s, 0, kRegistroCantina, "001", 2024, p).esito,
              Esito::kNonTrovato);
    EXPECT_EQ(p, ProgressivoRegistro{});
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PRO_REGLUTEM").toInt(), 0);
    // The 1 asks for the missing row to be created, and the read then counts as found.
    EXPECT_EQ(Leggi_Progr_Registro(s, 1, kRegistroCantina, "001", 2024, p).esito, Esito::kTrovato);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PRO_REGLUTEM WHERE cod_registro = 'RCOM' AND "
                     "cod_dep = '001' AND num_esercizio = 2024")
                  .toInt(),
              1);

    // Writes over the row created just above; the read after it must return the same row, page and
    // date.
    ASSERT_TRUE(
        Scrive_su_XX_PRO_REGLUTEM(s.azienda, 1, kRegistroCantina, "001", 2024, 120, 4, "15/03/2024")
            .ok());
    EXPECT_EQ(Leggi_Progr_Registro(s, 0, kRegistroCantina, "001", 2024, p).esito, Esito::kTrovato);
    EXPECT_EQ(p, (ProgressivoRegistro{120, 4, "15/03/2024"}));
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

} // namespace
