/*
 * Checks the oil register parameters, record 009 of XX_PAR_REGLUTEM, from text to struct and back.
 * Vectors are indexed from 0, so element 0 is campo_01, and the struct covers the first seven
 * elements. decodifica and codifica are tested on hand-written text first, then through the table,
 * where the two must together reproduce the record that was written.
 */
#include "suitedb/ParametriOlio.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"

#include "AmbienteSuite.h"
#include "PezziDelRecord.h"

namespace {

// A record "009" as the parameters window leaves it, written out by hand position by position.
VettoreParametri recordCompleto() {
    VettoreParametri v{};
    // Positions 1-3, 4-6, 7-9, 10-12, 13-15, 16-18, then blanks to 30.
    v[0] = unito({"SP ", "TP ", "PC ", "CAL", "061", "062", QString(12, ' ')});
    v[1] = unito({"001", "CSM", "T3 ", "T4 ", "   ", "G8 ", QString(12, ' ')});
    v[2] = unito({"OLI", "SFU", "CON", "OLV", "SAN", QString(15, ' ')});
    // Ten characters of date, then up to five of density.
    v[3] = unito({"15/11/2024", "0,92"});
    v[4] = unito({"0000000123", "0000000456"});
    v[5] = "libero";
    // Flags 1-9, "0" at 10-23, the interval at 24-29, saved at 30.
    v[6] = unito({"101000101", QString(14, '0'), "015000", "1"});
    v[7] = "campo otto";
    return v;
}

TEST(ParametriOlio, DecodificaOgniCampoDelRecord) {
    const ParametriOlio p = ParametriOlio::decodifica(recordCompleto());
    EXPECT_EQ(p.tipiPerdite, (std::array<QString, 4>{"SP", "TP", "PC", "CAL"}));
    EXPECT_EQ(p.tipiScaricoDistinta, (std::array<QString, 2>{"061", "062"}));
    EXPECT_EQ(p.tipoSaldiIniziali, "001");
    EXPECT_EQ(p.tipiEsclusiUpload, (std::array<QString, 5>{"CSM", "T3", "T4", "", "G8"}));
    EXPECT_EQ(p.gruppoOlio, "OLI");
    EXPECT_EQ(p.sottogruppoSfusi, "SFU");
    EXPECT_EQ(p.sottogruppoConfezionati, "CON");
    EXPECT_EQ(p.sottogruppoOlive, "OLV");
    EXPECT_EQ(p.sottogruppoSansa, "SAN");
    EXPECT_EQ(p.ultimoAggiornamentoContenitori, QDate(2024, 11, 15));
    EXPECT_EQ(p.densita, "0,92");
    // campo05 and campo06 carry their elements as plain text, without splitting them into slots.
    EXPECT_EQ(p.campo05, "00000001230000000456");
    EXPECT_EQ(p.campo06, "libero");
    // The flags follow the digits of "101000101" in order, so the first, third, seventh and ninth
    // are true.
    EXPECT_TRUE(p.stampaUnicaDepositi);
    EXPECT_FALSE(p.raggruppaDepositiPerOrigine);
    EXPECT_TRUE(p.rigaDiStacco);
    EXPECT_FALSE(p.intestazioneSuDefinitiva);
    EXPECT_FALSE(p.contenitoriInKg);
    EXPECT_FALSE(p.lottoSuContenitori);
    EXPECT_TRUE(p.stampaDopIgp);
    EXPECT_FALSE(p.scaricaDistintaBase);
    EXPECT_TRUE(p.stampaDocumenti);
    EXPECT_EQ(p.intervalloContenitoriMs, 15000);
    EXPECT_TRUE(p.salvatoDaiParametri);
}

TEST(ParametriOlio, RecordVuotoDaiValoriDiPartenza) {
    const ParametriOlio p = ParametriOlio::decodifica(VettoreParametri{});
    EXPECT_EQ(p.tipiPerdite, (std::array<QString, 4>{"", "", "", ""}));
    EXPECT_TRUE(p.gruppoOlio.isEmpty());
    EXPECT_FALSE(p.ultimoAggiornamentoContenitori.isValid());
    // An empty density gives this default, while an empty interval gives 0 and an empty date an
    // invalid QDate.
    EXPECT_EQ(p.densita, "0,916");
    EXPECT_FALSE(p.stampaUnicaDepositi);
    EXPECT_EQ(p.intervalloContenitoriMs, 0);
    EXPECT_FALSE(p.salvatoDaiParametri);
}

// The recommended document types saved from a new record, as the layout places them.
TEST(ParametriOlio, CodificaNellePosizioniDelTracciato) {
    ParametriOlio p;
    p.tipiPerdite = {"SP", "TP", "", ""};
    p.tipiScaricoDistinta = {"061", "061"};
    p.tipoSaldiIniziali = "001";
    p.tipiEsclusiUpload = {"CSM", "", "", "", ""};
    p.gruppoOlio = "OLIO"; // four characters: the first three are kept
    p.sottogruppoOlive = " OL";
    p.intervalloContenitoriMs = 5000;
    p.lottoSuContenitori = true;
    p.salvatoDaiParametri = true;
    VettoreParametri v{};
    // Elements 7 and 14 lie beyond what the struct covers and must come through the write
    // unchanged.
    v[4] = "0000000007";
    v[5] = "sei";
    v[7] = "otto";
    v[14] = "quindici";
    // Copying these first makes the struct and the vector agree on the two plain-text elements.
    p.campo05 = v[4];
    p.campo06 = v[5];

    p.codifica(v);
    // The two empty loss types still take three blanks each, so the unloading types start at
    // position 13.
    EXPECT_EQ(v[0], "SP TP       061061            ");
    EXPECT_EQ(v[1], "001CSM                        ");
    // The leading blank of " OL" is trimmed before padding, so the code starts exactly at position
    // 10, the fourth slot.
    EXPECT_EQ(v[2], "OLI      OL                   ");
    // An invalid date is written as zeros, ten characters wide, so the density keeps its place at
    // position 11.
    EXPECT_EQ(v[3], "00/00/00000,916");
    EXPECT_EQ(v[4], "0000000007");
    EXPECT_EQ(v[5], "sei");
    EXPECT_EQ(v[6], "000001000" + QString(14, '0') + "005000" + "1");
    EXPECT_EQ(v[7], "otto");
    EXPECT_EQ(v[14], "quindici");
    for (int i = 0; i < 7; ++i)
        EXPECT_LE(v[i].size(), 30) << i;
}

TEST(ParametriOlio, DataEDensitaInCampo04) {
    ParametriOlio p;
    p.ultimoAggiornamentoContenitori = QDate(2025, 1, 7);
    // Trimming comes before the cut to five characters. In the other order the result would be "
    // 0,91" instead of "0,915".
    p.densita = " 0,9155";
    VettoreParametri v{};
    p.codifica(v);
    EXPECT_EQ(v[3], "07/01/20250,915");
    EXPECT_EQ(ParametriOlio::decodifica(v).densita, "0,915");

    // Ten blanks stand for the missing date, and the density is still found by position.
    v[3] = "          0,93";
    EXPECT_FALSE(ParametriOlio::decodifica(v).ultimoAggiornamentoContenitori.isValid());
    EXPECT_EQ(ParametriOlio::decodifica(v).densita, "0,93");
}

TEST(ParametriOlio, IntervalloDiSeiCifre) {
    // 999999 is the largest value that fits six digits. A negative interval is stored as zero, so
    // -5 reads back as 0.
    const struct {
        int valore;
        const char* cifre;
    } casi[] = {{0, "000000"}, {250, "000250"}, {999999, "999999"}, {-5, "000000"}};
    for (const auto& caso : casi) {
        ParametriOlio p;
        p.intervalloContenitoriMs = caso.valore;
        VettoreParametri v{};
        p.codifica(v);
        // Nine flags and fourteen zeros come first, hence offset 23.
        EXPECT_EQ(v[6].mid(23, 6), caso.cifre) << caso.valore;
        EXPECT_EQ(ParametriOlio::decodifica(v).intervalloContenitoriMs, qMax(0, caso.valore));
    }
}

// Stored and read back, the record loses its trailing blanks and keeps every value.
TEST(ParametriOlio, ScrittoERilettoDallaTabella) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0);
    EXPECT_EQ(leggiParametriOlio(a.contesto).esito, Esito::kNonTrovato);
    // Reading a missing record must not create it.
    EXPECT_EQ(a.conta("XX_PAR_REGLUTEM"), 0);

    VettoreParametri v = recordCompleto();
    ASSERT_TRUE(Scrive_su_XX_PAR_REGLUTEM(a.contesto.azienda, 0, kRecordOlio, v).ok());
    const LetturaParametriOlio lettura = leggiParametriOlio(a.contesto);
    ASSERT_EQ(lettura.esito, Esito::kTrovato);
    // The copy starts from v, and the encoded fields must restore the padding that the table
    // dropped.
    VettoreParametri riscritto = v;
    lettura.valore.codifica(riscritto);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(riscritto[i], v[i]) << i;

    // The low-level reader also hands the density back separately, already cut out of campo_04.
    QString densita;
    VettoreParametri letto{};
    Leggi_XX_PAR_REGLUTEM(a.contesto, kRecordOlio, letto, densita);
    EXPECT_EQ(densita, "0,92");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
