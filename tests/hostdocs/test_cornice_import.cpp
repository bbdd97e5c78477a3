/*
 * Checks the rules applied when the user leaves a box in the three import windows: number range,
 * series range, date range and parameters. The functions show nothing themselves. They return an
 * outcome with the new box values by name, a message, the box to focus and, for dates, the date as
 * yyyyMMdd. The current date is passed in, so the results do not depend on the day of the run.
 */
#include "hostdocs/CorniceImport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace CorniceImport;

namespace {

const QDate kOggiCornice(2024, 5, 17);

// Numbers are trimmed, padded with zeros to six digits and cut to the last six, so "1234567"
// becomes 234567. The range is compared after padding: "9" becomes 000009, which is below 000010
// and refused, while equal ends are accepted. The normalized value is returned even with a
// refusal.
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
        const EsitoRegola e = uscitaNumero(Finestra::ImpBTz, c.indice, c.primo, c.ultimo);
        const QString nome = QStringLiteral("N_DDT_%1").arg(c.indice);
        EXPECT_EQ(e.valori.value(nome), c.atteso) << c.primo << "|" << c.ultimo;
        EXPECT_EQ(!e.messaggio.isEmpty(), c.rifiutato) << c.primo << "|" << c.ultimo;
        if (c.rifiutato) {
            EXPECT_EQ(e.messaggio, "Il numero finale deve essere maggiore dell'iniziale");
            EXPECT_EQ(e.fuoco, "N_DDT_1");
            EXPECT_TRUE(e.segnale);
        }
    }
    EXPECT_TRUE(uscitaNumero(Finestra::ImpFFe, 0, "", "").valori.contains("N_Fat_0"));
}

// Series are trimmed and put in capitals before the comparison, so "a" to "A" is a valid range,
// and an empty start sets no lower limit.
TEST(CorniceImport, SeriesRange) {
    const EsitoRegola rifiuto = uscitaAlfa(Finestra::ImpBTz, 1, "B", "a");
    EXPECT_EQ(rifiuto.messaggio,
              "La parte Alfanumerica finale deve essere superiore a quella iniziale");
    EXPECT_EQ(rifiuto.fuoco, "Alfa_DDT_1");
    EXPECT_EQ(rifiuto.valori.value("Alfa_DDT_1"), "A");
    EXPECT_TRUE(uscitaAlfa(Finestra::ImpBTz, 1, "a", "A").messaggio.isEmpty());
    EXPECT_TRUE(uscitaAlfa(Finestra::ImpBTz, 1, "", "A").messaggio.isEmpty());
    EXPECT_EQ(uscitaAlfa(Finestra::ImpBTz, 0, " b ", "A").valori.value("Alfa_DDT_0"), "B");
    // Only the first character is compared.
    EXPECT_TRUE(uscitaAlfa(Finestra::ImpFFe, 1, "AZZ", "AAA").messaggio.isEmpty());
}

TEST(CorniceImport, StartAndEndDates) {
    // The mask with only its slashes counts as empty. The box is then filled with the current
    // date, but the focus stays there and no yyyyMMdd value is returned.
    const UscitaData vuota = uscitaDataIniziale(Finestra::ImpBTz, "  /  /    ", kOggiCornice);
    EXPECT_EQ(vuota.esito.messaggio, "La Data Iniziale non può essere nulla");
    EXPECT_EQ(vuota.esito.valori.value("TData"), "17/05/2024");
    EXPECT_EQ(vuota.esito.fuoco, "TData");
    EXPECT_FALSE(vuota.aaaammgg);

    const UscitaData inizio = uscitaDataIniziale(Finestra::ImpBTz, "01/03/2024", kOggiCornice);
    EXPECT_TRUE(inizio.esito.messaggio.isEmpty());
    EXPECT_EQ(*inizio.aaaammgg, "20240301");

    // Not a calendar date: the error report naming the box, text and focus kept.
    for (const auto* testo : {"31/02/2024", "99/99/9999"}) {
        const UscitaData errata = uscitaDataIniziale(Finestra::ImpBTz, testo, kOggiCornice);
        EXPECT_TRUE(errata.esito.messaggio.startsWith(
            "Si è verificato un errore nel campo Data TData :\n\r"));
        EXPECT_EQ(errata.esito.icona, Dialoghi::Icona::Critico);
        EXPECT_FALSE(errata.esito.valori.contains("TData"));
        EXPECT_EQ(errata.esito.fuoco, "TData");
        EXPECT_FALSE(errata.aaaammgg);
    }
    // In the invoice window an incomplete start date counts as empty.
    EXPECT_EQ(uscitaDataIniziale(Finestra::ImpFFe, "01/03/24  ", kOggiCornice).esito.messaggio,
              "La Data Iniziale non può essere nulla");

    // Unlike the start date, an empty end date is accepted without a message and stands for the
    // current date.
    const UscitaData fineVuota =
        uscitaDataFinale(Finestra::ImpBTz, "  /  /    ", "01/03/2024", "20240301", kOggiCornice);
    EXPECT_TRUE(fineVuota.esito.messaggio.isEmpty());
    EXPECT_EQ(*fineVuota.aaaammgg, "20240517");
    // A range of one day is valid; 29/02/2024 is refused below because it comes before the start.
    const UscitaData uguale =
        uscitaDataFinale(Finestra::ImpBTz, "01/03/2024", "01/03/2024", "20240301", kOggiCornice);
    EXPECT_TRUE(uguale.esito.messaggio.isEmpty());
    const UscitaData prima =
        uscitaDataFinale(Finestra::ImpBTz, "29/02/2024", "01/03/2024", "20240301", kOggiCornice);
    EXPECT_EQ(prima.esito.messaggio, "La Data Finale deve essere superiore alla data Iniziale");
    EXPECT_EQ(prima.esito.fuoco, "TDataF");
    const UscitaData errata =
        uscitaDataFinale(Finestra::ImpBCo, "31/02/2024", "01/03/2024", "20240301", kOggiCornice);
    EXPECT_TRUE(
        errata.esito.messaggio.startsWith("Si è verificato un errore nel campo Data TDataF"));
    EXPECT_FALSE(errata.aaaammgg);
    // Without a valid start, given by the empty yyyyMMdd argument, the end is reset to the current
    // date and the focus returns to the start box.
    const UscitaData senzaInizio =
        uscitaDataFinale(Finestra::ImpFFe, "31/03/2024", "01/03/  ", "", kOggiCornice);
    EXPECT_EQ(senzaInizio.esito.valori.value("TDataF"), "17/05/2024");
    EXPECT_EQ(senzaInizio.esito.fuoco, "TData");
}

TEST(CorniceImport, ParameterBoxesLeft) {
    // The last argument is the width of the box. Depending on window and index a value is padded
    // or cut to it, as "41" to seven characters, or trimmed, put in capitals or left with its
    // blanks. The same index can follow different rules in different windows: 5 gives capitals in
    // ImpBTz but keeps the case in ImpBCo.
    EXPECT_EQ(parametroLasciato(Finestra::ImpBTz, 12, "41", 7), "41     ");
    EXPECT_EQ(parametroLasciato(Finestra::ImpBTz, 9, "123456789", 7), "1234567");
    EXPECT_EQ(parametroLasciato(Finestra::ImpBTz, 5, " dm ", 2), "DM");
    EXPECT_EQ(parametroLasciato(Finestra::ImpBTz, 6, " 021", 10), " 021");
    EXPECT_EQ(parametroLasciato(Finestra::ImpBCo, 20, "7", 3), "7  ");
    EXPECT_EQ(parametroLasciato(Finestra::ImpBCo, 5, " Ddt_Kelvaro.txt ", 30), "Ddt_Kelvaro.txt");
    EXPECT_EQ(parametroLasciato(Finestra::ImpFFe, 11, " ab ", 30), "AB");
    EXPECT_EQ(parametroLasciato(Finestra::ImpFFe, 12, " ab ", 30), " ab ");
    // The folder keeps its case and gets the separator; an empty one stays empty.
    EXPECT_EQ(parametroLasciato(Finestra::ImpBTz, 4, " C:\\Tlc2 ", 30),
              QStringLiteral("C:\\Tlc2") + QDir::separator());
    // A folder that already ends with a separator does not get a second one.
    EXPECT_EQ(parametroLasciato(Finestra::ImpBTz, 4, "C:\\TLC2\\", 30), "C:\\TLC2\\");
    EXPECT_EQ(parametroLasciato(Finestra::ImpBTz, 4, "", 30), "");

    // The key type and the permission to edit also depend on the pair of window and index, not on
    // the index alone.
    EXPECT_EQ(tipoTastoParametro(Finestra::ImpBTz, 9), 1);
    EXPECT_EQ(tipoTastoParametro(Finestra::ImpBTz, 20), 0);
    EXPECT_EQ(tipoTastoParametro(Finestra::ImpBCo, 0), 1);
    EXPECT_EQ(tipoTastoParametro(Finestra::ImpBCo, 46), 0);
    EXPECT_EQ(tipoTastoParametro(Finestra::ImpFFe, 9), 0);
    EXPECT_TRUE(parametroModificabile(Finestra::ImpBCo, 0));
    EXPECT_FALSE(parametroModificabile(Finestra::ImpBTz, 3));
}

} // namespace
