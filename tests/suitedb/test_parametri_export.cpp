/*
 * Checks how fixed-width parameter records become structs and go back to text, for the oil record
 * 012 and the wine records 031 and 030. Hand-written vectors go through decodifica, and codifica
 * output is compared down to its blanks and zeros. Further tests take the same structs through
 * XX_PAR_EXPORT with the leggi and salva functions, on an AmbienteSuite local to the test. Fields
 * are at most thirty characters, so six ten-character slots span two elements, rows 1-3 in the
 * first and 4-6 in the second.
 */
#include "core/Formattazione.h"
#include "suitedb/ParametriExportOlio.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"

#include "AmbienteSuite.h"
#include "PezziDelRecord.h"

namespace {

// A record "012" written out by hand; campo_NN is element NN.
VettoreParametri recordOlio() {
    // Several fields stop before their last slot, so decoding also meets slots that lie past the
    // end of the text.
    VettoreParametri v{};
    // Sixteen characters of cuaa, two of tipoImpresa, then a tail that the struct does not hold
    // and codifica must keep.
    v[1] = unito({"RSSMRA80A01H501U", "7 ", "coda"});
    v[2] = "C:\\TELEMATICI\\";
    v[3] = unito({"D01", "   ", "D03"});
    v[4] = unito({"IT0000001 ", "          ", "IT0000003 "});
    v[5] = unito({"IT0000004 "});
    v[6] = "15/01/202601/02/2026";
    v[8] = "0000100002";
    v[12] = unito({"15/12/2026", "          ", "01/03/2025"});
    v[13] = unito({"          ", "02/03/2025"});
    // Five characters per row: row 2 is blank, row 4 is an explicit zero and row 6 is absent. All
    // three decode to 0.
    v[14] = unito({"00003", "     ", "00012", "00000", "00105"});
    v[15] = "100000000000000000000000000001";
    return v;
}

TEST(ParametriExportOlio, DecodificaLePosizioniDelRecord) {
    const ParametriExportOlio p = ParametriExportOlio::decodifica(recordOlio());
    EXPECT_EQ(p.cuaa, "RSSMRA80A01H501U");
    EXPECT_EQ(p.tipoImpresa, 7);
    EXPECT_EQ(p.cartella, "C:\\TELEMATICI\\");
    EXPECT_EQ(p.depositi, (std::array<QString, 6>{"D01", "", "D03", "", "", ""}));
    EXPECT_EQ(p.depositoPredefinito(), "D01");
    // Row 4 comes from the start of element 5, which shows that the second element continues the
    // row numbering of the first.
    EXPECT_EQ(p.stabilimenti,
              (std::array<QString, 6>{"IT0000001", "", "IT0000003", "IT0000004", "", ""}));
    EXPECT_EQ(p.dateInvioSilos,
              (std::array<QString, 6>{"15/12/2026", "", "01/03/2025", "", "02/03/2025", ""}));
    EXPECT_EQ(p.progressiviSilos, (std::array<int, 6>{3, 0, 12, 0, 105, 0}));
}

TEST(ParametriExportOlio, TipoImpresaEDepositoPredefinito) {
    // Each case feeds both fields at once, but the two results are independent. The company type
    // is the number at positions 17-18, and text that is not a number gives 0. The default depot
    // is the first slot alone: "   D02" gives "000" although row 2 is filled, and " 7 " is trimmed
    // to "7".
    const struct {
        const char* campo01;
        const char* campo03;
        int tipo;
        const char* deposito;
    } casi[] = {
        {"", "", 0, "000"},
        {"RSSMRA80A01H501U1", "   D02", 1, "000"},
        {"RSSMRA80A01H501U1 ", "D01", 1, "D01"},
        {"RSSMRA80A01H501U05", " 7 ", 5, "7"},
        {"RSSMRA80A01H501UX", "000", 0, "000"},
    };
    for (const auto& caso : casi) {
        VettoreParametri v{};
        v[1] = caso.campo01;
        v[3] = caso.campo03;
        const ParametriExportOlio p = ParametriExportOlio::decodifica(v);
        EXPECT_EQ(p.tipoImpresa, caso.tipo) << caso.campo01;
        EXPECT_EQ(p.depositoPredefinito(), caso.deposito) << caso.campo03;
    }
}

TEST(ParametriExportOlio, CodificaNellePosizioniEConservaIlResto) {
    // Starting from a filled record lets the test tell fields that codifica overwrites from those
    // it must leave alone.
    VettoreParametri v = recordOlio();
    ParametriExportOlio p;
    p.cuaa = "01234567890";
    p.tipoImpresa = 3;
    p.cartella = "D:\\OLIO\\";
    p.depositi = {"000", "", "", "", "", "P6"};
    p.stabilimenti = {"A", "", "", "", "", "STABILIMENTO6"};
    p.dateInvioSilos = {"", "20/12/2026", "", "", "", "21/12/2026"};
    p.progressiviSilos = {4, 0, 0, 0, 0, 123456};
    p.codifica(v);
    // The eleven-character cuaa is padded to sixteen, so the type stays at position 17, and "coda"
    // survives from position 19 on.
    EXPECT_EQ(v[1], "01234567890     3 coda");
    EXPECT_EQ(v[2], "D:\\OLIO\\");
    EXPECT_EQ(v[3], "000" + QString(12, ' ') + "P6 ");
    EXPECT_EQ(v[4], "A" + QString(29, ' '));
    // Rows 4 and 5 are blank and keep their ten characters each. Row 6 is cut to the slot width,
    // since a longer code would run past the end of the field.
    EXPECT_EQ(v[5], QString(20, ' ') + "STABILIMEN");
    EXPECT_EQ(v[12], QString(10, ' ') + "20/12/2026" + QString(10, ' '));
    EXPECT_EQ(v[13], QString(20, ' ') + "21/12/2026");
    // A progressive too long for its slot keeps its last five digits: 123456 becomes "23456". Zero
    // is written as "00000", not as blanks.
    EXPECT_EQ(v[14], "000040000000000000000000023456");
    // Fields the struct does not name stay as they were.
    EXPECT_EQ(v[6], "15/01/202601/02/2026");
    EXPECT_EQ(v[8], "0000100002");
    EXPECT_EQ(v[15], "100000000000000000000000000001");
}

TEST(ParametriExportOlio, LettoERiscrittoNonCambia) {
    const VettoreParametri originale = recordOlio();
    VettoreParametri v = originale;
    ParametriExportOlio::decodifica(originale).codifica(v);
    // Trailing blanks are ignored because codifica pads slots that the hand-written record leaves
    // out. Element 14 is checked apart, since there the padding is zeros and the text really
    // changes.
    for (int n = 1; n <= 15; ++n) {
        if (n != 14) {
            EXPECT_EQ(senzaBlanchiFinali(v[n]), senzaBlanchiFinali(originale[n])) << n;
        }
    }
    // A blank progressive is written back as "00000".
    EXPECT_EQ(v[14], "000030000000012000000010500000");
}

TEST(ParametriExportOlio, RecordInteroDellaFinestra) {
    VettoreParametri v = recordOlio();
    ParametriExportOlio p = ParametriExportOlio::decodifica(v);
    // The operations dates and progressives, in elements 6 and 8, are decoded too, although
    // codifica does not write them back. Only codificaTutto does.
    EXPECT_EQ(p.dateInvioOperazioni,
              (std::array<QString, 6>{"15/01/2026", "01/02/2026", "", "", "", ""}));
    EXPECT_EQ(p.progressiviOperazioni, (std::array<int, 6>{1, 2, 0, 0, 0, 0}));
    EXPECT_TRUE(p.generazioneAttiva);

    // A negative type still fits the two-character slot and is written with its sign, as "-1".
    p.tipoImpresa = -1;
    p.generazioneAttiva = false;
    p.dateInvioOperazioni = {"00/00/0000", "", "", "", "", "31/12/2026"};
    p.progressiviOperazioni = {7, 1234567, 0, 0, 0, 0};
    p.dateInvioAnagrafiche = {"", "02/02/2026", "", "", "", ""};
    p.progressiviAnagrafiche = {0, 0, 0, 0, 0, 99999};
    p.codificaTutto(v);
    EXPECT_EQ(v[1], "RSSMRA80A01H501U-1");
    // Only row 1 of this element is set. The zero date is ordinary text here and is written
    // unchanged, while empty dates become ten blanks.
    EXPECT_EQ(v[6], "00/00/0000" + QString(20, ' '));
    EXPECT_EQ(v[7], QString(20, ' ') + "31/12/2026");
    // Row 2 held 1234567 and keeps its last five digits, "34567". The four zero rows fill the
    // remaining twenty characters.
    EXPECT_EQ(v[8], "00007"
                    "34567" +
                        QString(20, '0'));
    EXPECT_EQ(v[9], QString(10, ' ') + "02/02/2026" + QString(10, ' '));
    EXPECT_EQ(v[11], QString(25, '0') + "99999");
    // The first character follows generazioneAttiva, now "0". The last one is "1" even with the
    // flag off, so it does not depend on it.
    EXPECT_EQ(v[15], QString(29, '0') + "1");
    // Element 0 lies outside the numbered fields and is left untouched even by the full write.
    EXPECT_EQ(v[0], "");
}

// A record "031" written out by hand; campo_NN is element NN.
VettoreParametri recordArticoliVino() {
    // Slot widths differ by field: three characters for the groups in element 1, five for the
    // document types in element 2, and fifteen for the categories, two to an element in 3-5.
    VettoreParametri v{};
    v[1] = "VINSFUCONBOTDER";
    v[2] = unito({"GIIN ", "     ", "TRAS ", "X    ", "     ", "APRT "});
    v[3] = unito({"DOC ROSSO      ", "IGT"});
    v[4] = "";
    // The blank first half is row 5, so the text lands in row 6.
    v[5] = unito({QString(15, ' '), "VINO DA TAVOLA"});
    return v;
}

TEST(ParametriArticoliVino, DecodificaLePosizioniDelRecord) {
    const ParametriArticoliVino p = ParametriArticoliVino::decodifica(recordArticoliVino());
    EXPECT_EQ(p.gruppiMerce, (std::array<QString, 5>{"VIN", "SFU", "CON", "BOT", "DER"}));
    EXPECT_EQ(p.tipiDocEsclusi, (std::array<QString, 6>{"GIIN", "", "TRAS", "X", "", "APRT"}));
    // The opening document type has no slot of its own: it is the sixth excluded type.
    EXPECT_EQ(p.tipoDocApertura(), "APRT");
    EXPECT_EQ(p.categorieEscluse,
              (std::array<QString, 6>{"DOC ROSSO", "IGT", "", "", "", "VINO DA TAVOLA"}));

    // A blank first code must not pull the later ones forward: "SFU" stays in the second place.
    VettoreParametri soloSottogruppo{};
    soloSottogruppo[1] = "   SFU";
    EXPECT_EQ(ParametriArticoliVino::decodifica(soloSottogruppo).gruppiMerce,
              (std::array<QString, 5>{"", "SFU", "", "", ""}));
}

TEST(ParametriArticoliVino, CodificaTuttiICampiATrentaCaratteri) {
    ParametriArticoliVino p;
    p.gruppiMerce = {"VINO", "SFU", "", "BOT", "DER"};
    p.tipiDocEsclusi = {"GIIN", "", "", "", "", "APERTURA"};
    p.categorieEscluse = {"", "IGT", "", "", "CATEGORIA LUNGA OLTRE", ""};
    VettoreParametri v{};
    // These two values mark the limits of the write: element 0 must survive, while element 9 must
    // be blanked.
    v[0] = "zero";
    v[9] = "resto";
    p.codifica(v);
    // "VINO" is cut to "VIN", and the empty third group keeps its three blanks so that "BOT" still
    // starts at position 10.
    EXPECT_EQ(v[1], "VINSFU   BOTDER" + QString(15, ' '));
    EXPECT_EQ(v[2], "GIIN " + QString(20, ' ') + "APERT");
    EXPECT_EQ(v[3], QString(15, ' ') + "IGT" + QString(12, ' '));
    EXPECT_EQ(v[4], QString(30, ' '));
    EXPECT_EQ(v[5], "CATEGORIA LUNGA" + QString(15, ' '));
    // Unlike the oil record, this one owns all fifteen fields. Those without a value are
    // overwritten with thirty blanks, so "resto" in element 9 disappears.
    for (int n = 6; n <= 15; ++n)
        EXPECT_EQ(v[n], QString(30, ' ')) << n;
    EXPECT_EQ(v[0], "zero");
}

TEST(ParametriArticoliVino, LettoERiscrittoNonCambia) {
    const VettoreParametri originale = recordArticoliVino();
    // The target starts empty, so whatever matches afterwards was carried by the struct and not
    // left over from the source vector.
    VettoreParametri v{};
    ParametriArticoliVino::decodifica(originale).codifica(v);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(senzaBlanchiFinali(v[n]), senzaBlanchiFinali(originale[n])) << n;
}

TEST(ParametriExport, LettiESalvatiDallaTabella) {
    AmbienteSuite a;
    // Before the table exists the readers answer 2, which is distinct from kNonTrovato, the answer
    // once the table is there without the record.
    EXPECT_EQ(leggiParametriExportOlio(a.contesto).esito, 2);
    EXPECT_EQ(leggiParametriArticoliVino(a.contesto).esito, 2);
    ASSERT_EQ(Crea_Tabelle_Import_Export(a.contesto).esito, 0);
    EXPECT_EQ(leggiParametriExportOlio(a.contesto).esito, Esito::kNonTrovato);
    // Even without a record the returned value is usable and gives the fallback depot.
    EXPECT_EQ(leggiParametriExportOlio(a.contesto).valore.depositoPredefinito(), "000");
    EXPECT_EQ(leggiParametriArticoliVino(a.contesto).esito, Esito::kNonTrovato);

    VettoreParametri olio = recordOlio();
    ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(a.contesto.azienda, 0, kRecordExportOlio, olio).ok());
    LetturaParametriExportOlio lettura = leggiParametriExportOlio(a.contesto);
    ASSERT_EQ(lettura.esito, Esito::kTrovato);
    EXPECT_EQ(lettura.valore.tipoImpresa, 7);
    lettura.valore.progressiviSilos[0] = 4;
    // A false result means success here, unlike the ok() of the functions used around it.
    ASSERT_FALSE(salvaParametriExportOlio(a.contesto.azienda, lettura.valore));
    // Row 1 went from 3 to 4. Row 2 was stored blank and comes back as "00000", because the save
    // rewrites the whole field.
    EXPECT_EQ(a.valore("SELECT campo_14 FROM XX_PAR_EXPORT WHERE cod_rec = '012'").toString(),
              "000040000000012000000010500000");
    EXPECT_EQ(a.valore("SELECT campo_08 FROM XX_PAR_EXPORT WHERE cod_rec = '012'").toString(),
              "0000100002");

    // The record is inserted empty first, so the save that follows works on a row that already
    // exists.
    ASSERT_TRUE(
        Scrive_su_XX_PAR_EXPORT(a.contesto.azienda, 0, kRecordArticoliVino, VettoreParametri{})
            .ok());
    ParametriArticoliVino vino;
    vino.gruppiMerce = {"VIN", "SFU", "CON", "BOT", "DER"};
    ASSERT_TRUE(salvaParametriArticoliVino(a.contesto.azienda, vino).ok());
    const LetturaParametriArticoliVino riletta = leggiParametriArticoliVino(a.contesto);
    ASSERT_EQ(riletta.esito, Esito::kTrovato);
    EXPECT_EQ(riletta.valore.gruppiMerce, vino.gruppiMerce);
    // No dialog was opened at any point, including the first two reads against the missing table.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace

namespace {

// A record "030" written out by hand: row 2 free, dates and progressives at their slots.
VettoreParametri recordTelematiciVino() {
    VettoreParametri v{};
    // Sixteen characters of cuaa, eight of customer code, then the one-character separator at
    // position 25.
    v[1] = unito({"RSSMRA80A01H501U", "000123  ", ";"});
    v[2] = "C:\\REGISTRO\\";
    v[3] = unito({"001", "   ", "003"});
    v[4] = unito({"IT000A1   ", "          ", "IT000A3   "});
    v[5] = unito({"          ", "IT000A5"});
    v[6] = unito({"15/01/2026", "00/00/0000", "01/02/2026"});
    v[8] = unito({"00007", "     ", "00012"});
    v[11] = unito({"00001", "00002"});
    v[14] = unito({"     ", "     ", "00009"});
    v[15] = "1011";
    return v;
}

} // namespace

TEST(ParametriTelematiciVino, DecodificaLePosizioniDelRecord030) {
    const ParametriTelematiciVino p = ParametriTelematiciVino::decodifica(recordTelematiciVino());
    EXPECT_EQ(p.cuaa, "RSSMRA80A01H501U");
    EXPECT_EQ(p.clienteConsumatoriFinali, "000123");
    EXPECT_EQ(p.separatore, ";");
    EXPECT_EQ(p.cartella, "C:\\REGISTRO\\");
    // Depots and progressives keep their blanks: a blank slot reads as "   ", one past the end of
    // the text as "". Establishments are trimmed, so both cases read as "" there.
    EXPECT_EQ(p.depositi, (ParametriTelematiciVino::PerRiga{"001", "   ", "003", "", "", ""}));
    EXPECT_EQ(p.stabilimenti,
              (ParametriTelematiciVino::PerRiga{"IT000A1", "", "IT000A3", "", "IT000A5", ""}));
    EXPECT_EQ(p.dateInvioOperazioni, (ParametriTelematiciVino::PerRiga{"15/01/2026", "00/00/0000",
                                                                       "01/02/2026", "", "", ""}));
    EXPECT_EQ(p.progrInvioOperazioni,
              (ParametriTelematiciVino::PerRiga{"00007", "     ", "00012", "", "", ""}));
    EXPECT_EQ(p.progrInvioAnagrafiche,
              (ParametriTelematiciVino::PerRiga{"00001", "00002", "", "", "", ""}));
    EXPECT_EQ(p.progrInvioArticoli[2], "00009");
    // Options are numbered from 1. Number 5 lies past the four characters of "1011" and counts as
    // 0.
    EXPECT_EQ(p.opzione(1), 1);
    EXPECT_EQ(p.opzione(2), 0);
    EXPECT_EQ(p.opzione(3), 1);
    EXPECT_EQ(p.opzione(4), 1);
    EXPECT_EQ(p.opzione(5), 0);
}

TEST(ParametriTelematiciVino, CampoOpzioniVuotoValeTrentaZeri) {
    const ParametriTelematiciVino p = ParametriTelematiciVino::decodifica(VettoreParametri{});
    EXPECT_EQ(p.opzioni, QString(30, u'0'));
    EXPECT_TRUE(p.cuaa.isEmpty());
    EXPECT_EQ(p.depositi, ParametriTelematiciVino::PerRiga{});
}

TEST(ParametriTelematiciVino, CodificaRiempieOgniSlotAllaSuaLarghezza) {
    ParametriTelematiciVino p;
    p.cuaa = "CUAA1";
    p.clienteConsumatoriFinali = "000123";
    p.separatore = ";";
    p.cartella = "C:\\REG\\";
    p.depositi = {"001", "", "3", "", "", ""};
    p.stabilimenti = {"S1", "", "", "S4", "", ""};
    p.progrInvioOperazioni = {"00001", "", "", "", "", "00006"};
    p.opzioni = "1001";
    VettoreParametri v{};
    p.codifica(v);
    // The short cuaa is padded with eleven blanks, which keeps the customer code at position 17
    // and the separator at 25.
    EXPECT_EQ(v[1], unito({"CUAA1", QString(11, u' '), "000123  ", ";"}));
    EXPECT_EQ(v[2], "C:\\REG\\");
    EXPECT_EQ(v[3], unito({"001", "   ", "3  ", QString(9, u' ')}));
    EXPECT_EQ(v[4], unito({"S1", QString(28, u' ')}));
    EXPECT_EQ(v[5], unito({"S4", QString(28, u' ')}));
    EXPECT_EQ(v[8], unito({"00001", QString(20, u' '), "00006"}));
    // codifica pads the options with blanks. The zeros come from perScrittura, which is not called
    // here.
    EXPECT_EQ(v[15], unito({"1001", QString(26, u' ')}));
    // The empty depots return as three blanks, because the field is now written at its full width.
    // Code that looks for a free row must accept both forms.
    EXPECT_EQ(ParametriTelematiciVino::decodifica(v).depositi,
              (ParametriTelematiciVino::PerRiga{"001", "   ", "3  ", "   ", "   ", "   "}));
}

TEST(ParametriTelematiciVino, MancantiSonoVuotiESiSalvano) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Import_Export(a.contesto).esito, 0);
    const auto mancante = leggiParametriTelematiciVino(a.contesto);
    EXPECT_EQ(mancante.esito, Esito::kNonTrovato);
    // A missing record gives the same default options as an empty one, so callers need no separate
    // case.
    EXPECT_EQ(mancante.valore.opzioni, QString(30, u'0'));
    ASSERT_TRUE(
        Scrive_su_XX_PAR_EXPORT(a.contesto.azienda, 0, kRecordTelematiciVino, VettoreParametri{})
            .ok());
    ParametriTelematiciVino p;
    p.cuaa = "CUAA1";
    p.depositi = {"", "002", "", "", "", ""};
    ASSERT_TRUE(salvaParametriTelematiciVino(a.contesto.azienda, p).ok());
    // Row 1 was saved empty and takes three blanks, which leaves "002" in the second slot.
    EXPECT_EQ(
        a.valore("SELECT campo_03 FROM XX_PAR_EXPORT WHERE cod_rec = '030'").toString().left(6),
        "   002");
    const auto letta = leggiParametriTelematiciVino(a.contesto);
    EXPECT_EQ(letta.esito, Esito::kTrovato);
    EXPECT_EQ(letta.valore.cuaa, "CUAA1");
    EXPECT_EQ(letta.valore.depositi[1], "002");
    EXPECT_EQ(letta.valore.depositi[0], "   ");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}
