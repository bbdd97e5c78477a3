/*
 * Checks what leaving, entering or pressing F6 in the seal, hour, collar, note and date fields
 * writes back to the window, and how the DOP/IGP frame opens for an article. The field rules are
 * pure functions: they take the current texts and return an EsitoRegola with values by field name,
 * message, focus and open or visible fields. Tables of named cases drive them, with SCOPED_TRACE
 * telling which row failed. The frame rule reads articles from the database, so its fixture
 * inserts them and compares complete results built on a common base.
 */
#include "support/AmbienteHost.h"

#include "cellar/validation/CampiContrassegni.h"

#include <QMap>

#include <optional>

namespace {

using Aperti = QMap<QString, bool>;

// One exit from a seal field. testo is the field being left, while primo and ultimo hold its
// neighbours; valori is the complete set of expected writes, so an extra field fails the row.
struct CasoContr {
    const char* nome;
    qint16 indice;
    QString testo;
    QString primo;  // Contr_1
    QString ultimo; // Contr_2
    QString Qta_0;
    ValoriCampi valori;
};

TEST(Contrassegni, LeavingASealField) {
    // Totals count both ends: 150 - 101 + 1 = 50, and with quantity 600 the last state seal is
    // 1001 + 600 - 1 = 1600. Hours are padded, so 8 gives 08:00 and 8,3 gives 08:30; hour 25 wraps
    // to 01 and minutes 75 stop at 59. An empty hour becomes 00:00, while an empty or zero first
    // seal yields no last one.
    const QList<CasoContr> casi = {
        {"totale dal primo", 1, "101", "", "150", "", {{"Contr_1", "101"}, {"Contr_4", "50"}}},
        {"totale dall'ultimo", 2, " 150 ", "101", "", "", {{"Contr_2", "150"}, {"Contr_4", "50"}}},
        {"primo da solo", 1, "101", "", "", "", {{"Contr_1", "101"}}},
        {"ultimo da solo", 2, "150", "", "", "", {{"Contr_2", "150"}}},
        {"ora di una cifra", 12, "8", "", "", "", {{"Contr_12", "08:00"}}},
        {"ora di tre cifre", 12, "830", "", "", "", {{"Contr_12", "08:30"}}},
        {"ora con la virgola", 13, "8,3", "", "", "", {{"Contr_13", "08:30"}}},
        {"ora di quattro cifre", 13, "0830", "", "", "", {{"Contr_13", "08:30"}}},
        {"oltre le 24", 12, "2500", "", "", "", {{"Contr_12", "01:00"}}},
        {"minuti oltre 59", 12, "1075", "", "", "", {{"Contr_12", "10:59"}}},
        {"ora vuota", 13, " ", "", "", "", {{"Contr_13", "00:00"}}},
        {"ultimo contrassegno di stato",
         21,
         "1001",
         "",
         "",
         "600",
         {{"Contr_21", "1001"}, {"Contr_22", "1600"}}},
        {"primo contrassegno zero", 21, "0", "", "", "600", {{"Contr_21", "0"}}},
        {"primo contrassegno vuoto", 21, "", "", "", "600", {{"Contr_21", ""}}},
        {"altro campo, testo rifilato", 3, " AB ", "", "", "", {{"Contr_3", "AB"}}},
    };
    for (const CasoContr& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const EsitoRegola esito =
            uscitaContr({caso.indice, caso.testo, caso.primo, caso.ultimo, caso.Qta_0});
        EXPECT_EQ(esito.valori, caso.valori);
        // No seal exit refuses its input: odd hours are corrected silently and the focus is left
        // free.
        EXPECT_TRUE(esito.messaggio.isEmpty());
        EXPECT_TRUE(esito.fuoco.isEmpty());
    }
}

TEST(Contrassegni, NumbersHoursAndVintageTakeDigitsOnly) {
    // Indices whose type is 1; the loop expects 0 for the rest up to 22, among them the collars 14
    // and 15 and the certificate 16.
    const QList<qint16> numerici = {1, 2, 4, 5, 12, 13, 17, 18, 21, 22};
    for (qint16 indice = 0; indice <= 22; ++indice) {
        SCOPED_TRACE(indice);
        EXPECT_EQ(tipoCampoContr(indice), numerici.contains(indice) ? 1 : 0);
    }
}

TEST(Contrassegni, EnteringAnHourShowsItForEditing) {
    // The current time is passed in, which keeps the result fixed. Hour fields lose the colon, an
    // empty one proposes the current time, and field 14 is returned untouched even though its text
    // looks like an hour.
    const QTime adesso(9, 15);
    EXPECT_EQ(entrataContr(12, "08:30", adesso), "0830");
    EXPECT_EQ(entrataContr(13, "", adesso), "0915");
    EXPECT_EQ(entrataContr(14, "00:00", adesso), "00:00");
}

TEST(Contrassegni, F6ProposesTheCollarSeriesOfTheOperationsSide) {
    // Last collar used on each side: entry 0 for plus, entry 1 for minus. The series starts one
    // above it and ends at start + quantity - 1, so 500 with 12 pieces gives 501 to 512.
    const std::array<qint64, 2> ultimi{500, 900};
    EXPECT_EQ(collariniF6("C1 + C", ultimi, "12", "3").valori,
              (ValoriCampi{{"Contr_14", "501"}, {"Contr_15", "512"}}));
    // With both signs the plus side wins, so the first counter and the first quantity are used.
    EXPECT_EQ(collariniF6("C1 +-C", ultimi, "12", "3").valori,
              (ValoriCampi{{"Contr_14", "501"}, {"Contr_15", "512"}}));
    EXPECT_EQ(collariniF6("C1 - C", ultimi, "12", "3").valori,
              (ValoriCampi{{"Contr_14", "901"}, {"Contr_15", "903"}}));
    // Empty quantities count as zero, so the series starts at 1 and ends at 1 + 0 - 1 = 0, below
    // its start.
    EXPECT_EQ(collariniF6("C1 - C", {0, 0}, "", "").valori,
              (ValoriCampi{{"Contr_14", "1"}, {"Contr_15", "0"}}));
    // Without a sign there is no side to choose, and the result must equal an untouched
    // EsitoRegola.
    EXPECT_EQ(collariniF6("", ultimi, "12", "3"), EsitoRegola{});
    EXPECT_EQ(collariniF6("C1   C", ultimi, "12", "3"), EsitoRegola{});
}

TEST(NotaDop, GoesToTheNoteOfTheOperationsSide) {
    // The apostrophe is replaced by a space. A plus selects Nota_0; a minus, and also an empty
    // operation, selects Nota_1.
    EXPECT_EQ(uscitaNotaDop("l'olio", "C1 + C").valori, (ValoriCampi{{"Nota_0", "l olio"}}));
    EXPECT_EQ(uscitaNotaDop("l'olio", "C1 - C").valori, (ValoriCampi{{"Nota_1", "l olio"}}));
    EXPECT_EQ(uscitaNotaDop("nota", "").valori, (ValoriCampi{{"Nota_1", "nota"}}));
}

// One exit from a date field. inizio and fine are the period bounds expected as yyyymmdd text, or
// std::nullopt when the rule returns none.
struct CasoData {
    const char* nome;
    qint16 indice;
    QString DT_0;
    QString DT_2;
    QString DT_3;
    QString DT_5;
    ValoriCampi valori;
    bool segnale;
    QString messaggio;
    QString fuoco;
    std::optional<QString> inizio;
    std::optional<QString> fine;
};

TEST(Date, LeavingADateField) {
    // An empty date is the bare input mask, not an empty string. Dates typed with a two-digit year
    // are padded with two blanks to the same ten characters.
    const QString vuota = "  /  /    ";
    const QString periodo =
        "La Data di Fine del periodo deve essere superiore alla data di Inizio periodo";
    const QString fuori =
        "La data non è compresa nell'esercizio selezionato. Impossibile proseguire";
    // Field 0 is copied to DT_1 even when it falls outside the period and is refused. Fields 2 and
    // 3 compare the two bounds: a reversed period signals and sends the focus to DT_2 whichever
    // end was left, yet still returns both bounds. If either end is empty, neither bound is
    // returned. Field 5 just gets its year completed, 25 becoming 2025, and 99/99/99 is left as
    // typed without a message.
    const QList<CasoData> casi = {
        {"registrazione nel periodo",
         0,
         "15/06/2025",
         "01/01/2025",
         "31/12/2025",
         vuota,
         {{"DT_1", "15/06/2025"}},
         false,
         "",
         "",
         std::nullopt,
         std::nullopt},
        {"registrazione dopo il periodo, copiata lo stesso",
         0,
         "02/01/2026",
         "01/01/2025",
         "31/12/2025",
         vuota,
         {{"DT_1", "02/01/2026"}},
         false,
         fuori,
         "DT_0",
         std::nullopt,
         std::nullopt},
        {"registrazione prima del periodo",
         0,
         "31/12/2024",
         "01/01/2025",
         "31/12/2025",
         vuota,
         {{"DT_1", "31/12/2024"}},
         false,
         fuori,
         "DT_0",
         std::nullopt,
         std::nullopt},
        {"registrazione con l'anno di due cifre",
         0,
         "15/06/25  ",
         "01/01/2025",
         "31/12/2025",
         vuota,
         {{"DT_0", "15/06/2025"}, {"DT_1", "15/06/2025"}},
         false,
         "",
         "",
         std::nullopt,
         std::nullopt},
        {"fine prima dell'inizio",
         3,
         "15/06/2025",
         "01/01/2025",
         "31/12/2024",
         vuota,
         {},
         true,
         periodo,
         "DT_2",
         "20250101",
         "20241231"},
        {"inizio dopo la fine",
         2,
         "15/06/2025",
         "01/02/2025",
         "31/01/2025",
         vuota,
         {},
         true,
         periodo,
         "DT_2",
         "20250201",
         "20250131"},
        {"periodo valido",
         2,
         "15/06/2025",
         "01/09/2024",
         "31/08/2025",
         vuota,
         {},
         false,
         "",
         "",
         "20240901",
         "20250831"},
        {"fine con l'anno di due cifre",
         3,
         "15/06/2025",
         "01/09/2024",
         "31/08/25  ",
         vuota,
         {{"DT_3", "31/08/2025"}},
         false,
         "",
         "",
         "20240901",
         "20250831"},
        {"fine vuota",
         2,
         "15/06/2025",
         "01/09/2024",
         vuota,
         vuota,
         {},
         false,
         "",
         "",
         std::nullopt,
         std::nullopt},
        {"inizio vuoto",
         3,
         "15/06/2025",
         vuota,
         "31/08/2025",
         vuota,
         {},
         false,
         "",
         "",
         std::nullopt,
         std::nullopt},
        {"altra data",
         5,
         "15/06/2025",
         "01/09/2025",
         "31/08/2025",
         "01/03/2025",
         {},
         false,
         "",
         "",
         std::nullopt,
         std::nullopt},
        {"altra data con l'anno di due cifre",
         5,
         "15/06/2025",
         "01/09/2025",
         "31/08/2025",
         "01/03/25  ",
         {{"DT_5", "01/03/2025"}},
         false,
         "",
         "",
         std::nullopt,
         std::nullopt},
        {"non una data",
         5,
         "15/06/2025",
         "01/09/2025",
         "31/08/2025",
         "99/99/99  ",
         {},
         false,
         "",
         "",
         std::nullopt,
         std::nullopt},
    };
    for (const CasoData& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CampiData campi;
        campi.indice = caso.indice;
        // Fill first, then overwrite: the fields a row does not mention must hold the empty mask.
        campi.DT.fill(vuota);
        campi.DT[0] = caso.DT_0;
        // No row uses this date, so a DT_1 among the expected values has to come from DT_0 and not
        // from the old content.
        campi.DT[1] = "01/01/2000";
        campi.DT[2] = caso.DT_2;
        campi.DT[3] = caso.DT_3;
        campi.DT[5] = caso.DT_5;
        const UscitaData uscita = uscitaDT(campi);
        EXPECT_EQ(uscita.esito.valori, caso.valori);
        EXPECT_EQ(uscita.esito.segnale, caso.segnale);
        EXPECT_EQ(uscita.esito.messaggio, caso.messaggio);
        // The icon is the same in every row, including those that have no message to show.
        EXPECT_EQ(uscita.esito.icona, Dialoghi::Icona::Informazione);
        EXPECT_EQ(uscita.esito.fuoco, caso.fuoco);
        EXPECT_EQ(uscita.Inizio_Periodo, caso.inizio);
        EXPECT_EQ(uscita.Fine_Periodo, caso.fine);
    }
}

// Oil articles of the three DOP/IGP subgroups: olives OLV, bulk oil SFU, packaged oil CON.
class FrameDop : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        // des_campo_libero20 packs two things: the first four characters are the vintage and the
        // rest, trimmed, the certificate, so '2023CERT-77   ' gives 2023 and CERT-77. The BOTT
        // articles differ in ind_campo_libero14, which is 0, 1 or Null.
        esegui(azienda,
               "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
               "des_campo_libero4, des_campo_libero20, dat_campo_libero12, ind_campo_libero14) "
               "VALUES "
               "('OLIVE', 'Olive', 'OLI', 'OLV', NULL, '2024', NULL, NULL), "
               "('SFUSO', 'Sfuso', 'OLI', 'SFU', NULL, '2023CERT-77   ', '2024-12-01', NULL), "
               "('SFUSO-NC', 'Sfuso', 'OLI', 'SFU', NULL, NULL, NULL, NULL), "
               "('BOTT', 'Bott', 'OLI', 'CON', '0,5', NULL, NULL, 0), "
               "('BOTT-ET', 'Bott', 'OLI', 'CON', '0', NULL, NULL, 1), "
               "('BOTT-NUL', 'Bott', 'OLI', 'CON', NULL, '2022', NULL, NULL), "
               "('SANSA', 'Sansa', 'OLI', 'SAN', NULL, '2024', NULL, 0)");
    }

    // Runs the frame rule with a fixed registration date and hour, so the expected results can
    // name them. scarico is the unload article, and empty means there is none.
    EsitoRegola attiva(const QString& articolo, const QString& scarico = QString()) {
        CampiFrmDop campi;
        campi.Cod_Art = articolo;
        campi.Cod_Art_1 = scarico;
        campi.DT_0 = "10/11/2024";
        campi.Ora_Reg = "0830";
        // The order counts: the group comes first, then the bulk, packaged, olive and pomace
        // subgroups.
        campi.Gruppi_Merce = {"OLI", "SFU", "CON", "OLV", "SAN"};
        return Attiva_Frm_Dop(contesto("01"), campi);
    }

    // What every article does: the frame shown, captioned with it, vintage and note opened.
    static EsitoRegola base(const QString& articolo) {
        // Tests add their own fields to this and compare the whole object, so a field opened or
        // filled beyond the expected ones fails too.
        EsitoRegola esito;
        esito.visibili["Frm_Dop"] = true;
        esito.valori["Frm_Dop"] = "Notizie x DOP/IGP - Articolo:" + articolo;
        esito.aperti["Contr_17"] = true;
        esito.aperti["Nota_2"] = true;
        return esito;
    }
};

TEST_F(FrameDop, OlivesOpenOnlyTheHarvestDateAndHourFilledWithTheRegistration) {
    EsitoRegola atteso = base("OLIVE");
    atteso.valori["Contr_17"] = "2024";
    // For olives the registration date and hour go straight into the harvest fields, the hour in
    // its form without the colon.
    atteso.valori["DT_7"] = "10/11/2024";
    atteso.valori["Contr_12"] = "0830";
    atteso.aperti["DT_7"] = true;
    atteso.aperti["Contr_12"] = true;
    EXPECT_EQ(attiva("OLIVE"), atteso);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(FrameDop, BulkOilOpensHarvestMillingAndCertificateButNotTheCollars) {
    EsitoRegola atteso = base("SFUSO");
    atteso.valori["Contr_17"] = "2023";
    // The stored date 2024-12-01 is shown day first. Harvest date and hour are opened but, unlike
    // for olives, not filled from the registration.
    atteso.valori["DT_9"] = "01/12/2024";
    atteso.valori["Contr_16"] = "CERT-77";
    for (const char* nome : {"DT_7", "Contr_12", "DT_8", "Contr_13", "DT_9", "Contr_16"})
        atteso.aperti[nome] = true;
    EXPECT_EQ(attiva("SFUSO"), atteso);

    // With the vintage, certificate and date columns Null the same fields open and simply stay
    // without a value.
    EsitoRegola senza = base("SFUSO-NC");
    for (const char* nome : {"DT_7", "Contr_12", "DT_8", "Contr_13", "DT_9", "Contr_16"})
        senza.aperti[nome] = true;
    EXPECT_EQ(attiva("SFUSO-NC"), senza);
}

TEST_F(FrameDop, PackagedOilTakesTheUnloadArticlesCertificateAndOpensCollarsWhenNotLabelled) {
    // BOTT has no vintage of its own, and the 2023 of SFUSO is not taken over: just the
    // certificate and its date come from the unload article.
    EsitoRegola atteso = base("BOTT");
    atteso.valori["DT_9"] = "01/12/2024";
    atteso.valori["Contr_16"] = "CERT-77";
    atteso.valori["Contr_18"] = "0,5";
    for (const char* nome : {"DT_9", "Contr_16", "Contr_14", "Contr_15"})
        atteso.aperti[nome] = true;
    EXPECT_EQ(attiva("BOTT", "SFUSO"), atteso);

    // Without an unload article nothing is borrowed.
    atteso.valori.remove("DT_9");
    atteso.valori.remove("Contr_16");
    // The certificate fields and the collars still open, because that depends on the packaged
    // article and its flag, not on the unload article.
    EXPECT_EQ(attiva("BOTT"), atteso);

    // Labelled (flag 1) or Null flag: the collar fields stay closed; format 0 shows nothing.
    EsitoRegola etichettato = base("BOTT-ET");
    etichettato.aperti["DT_9"] = true;
    etichettato.aperti["Contr_16"] = true;
    EXPECT_EQ(attiva("BOTT-ET"), etichettato);
    // A Null flag is not read as 0, which would open the collars as it does for BOTT. The vintage
    // 2022 is the article's own, and with nothing after it no certificate is written.
    EsitoRegola nullo = base("BOTT-NUL");
    nullo.valori["Contr_17"] = "2022";
    nullo.aperti["DT_9"] = true;
    nullo.aperti["Contr_16"] = true;
    EXPECT_EQ(attiva("BOTT-NUL"), nullo);
}

TEST_F(FrameDop, AnotherSubgroupOrAMissingArticleOpensOnlyVintageAndNote) {
    // SANSA has flag 0 as BOTT does, yet no collar field opens: the flag matters for the packaged
    // subgroup and not here.
    EsitoRegola sansa = base("SANSA");
    sansa.valori["Contr_17"] = "2024";
    EXPECT_EQ(attiva("SANSA"), sansa);
    // A code that is not stored still shows the frame, captioned with the code as typed, and
    // raises no dialog.
    EXPECT_EQ(attiva("NONE"), base("NONE"));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

} // namespace
