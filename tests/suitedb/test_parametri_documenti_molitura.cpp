/*
 * Checks the text layouts of two milling parameter records, one for documents and one for the
 * milling itself, and of the price band text kept inside the first. Values are written into slots
 * of fixed width, padded with blanks or zeros, and read back by position and trimmed. The table
 * reader drops trailing blanks, so the tests shorten the packed fields the same way before
 * decoding them. One test goes through the real table, where the empty records must exist before
 * the saves. The band text is decoded by a type of its own.
 */
#include "AmbienteSuite.h"

#include "suitedb/ParametriDocumentiMolitura.h"
#include "suitedb/ParametriMolitura.h"
#include "suitedb/ScaglioniMolitura.h"
#include "suitedb/SchemaSuite.h"

namespace {

QString spazi(int n) {
    return QString(n, QLatin1Char(' '));
}

// The array as the reader leaves it: trailing blanks dropped.
VettoreParametri comeLetto(VettoreParametri vettore) {
    // Works on its own copy, taken by value. The inner loop also ends on a field of blanks only,
    // since an empty string doesn't end with one.
    for (QString& campo : vettore)
        while (campo.endsWith(QLatin1Char(' ')))
            campo.chop(1);
    return vettore;
}

} // namespace

TEST(ParametriDocumentiMolitura, TypesGoInFiveCharacterSlotsAndALongerTypeKeepsItsFirstFive) {
    ParametriDocumentiMolitura p;
    p.tipiDoc[0] = {QStringLiteral("AP"), QStringLiteral("A1"), QStringLiteral("A2"),
                    QStringLiteral("A3")};
    // Seven characters in a slot of five: CARICOL is stored as CARIC, and the cut part is lost
    // when it is read back.
    p.tipiDoc[2][0] = QStringLiteral("CARICOL");
    p.tipiDoc[7] = {QStringLiteral("021"), QStringLiteral("029"), QStringLiteral("120"),
                    QStringLiteral("021")};
    VettoreParametri v{};
    p.codifica(v);
    EXPECT_EQ(v[1], QStringLiteral("AP   A1   A2   A3   "));
    EXPECT_EQ(v[3], QStringLiteral("CARIC") + spazi(15));
    // Group 7 is in field 9, whereas groups 0 and 2 are in fields 1 and 3, so the field is not
    // simply the group plus one.
    EXPECT_EQ(v[9], QStringLiteral("021  029  120  021  "));
    EXPECT_EQ(v[14], "");
    const ParametriDocumentiMolitura letti = ParametriDocumentiMolitura::decodifica(comeLetto(v));
    EXPECT_EQ(letti.tipiDoc[2][0], "CARIC");
    EXPECT_EQ(letti.tipiDoc[0][3], "A3");
    EXPECT_EQ(letti.tipiDoc[7][2], "120");
    // A slot that was not set reads back as empty text.
    EXPECT_EQ(letti.tipiDoc[5][3], "");
}

TEST(ParametriDocumentiMolitura, TemperatureNamesCampaignAndBandsKeepTheirFields) {
    VettoreParametri v{};
    v[0] = QStringLiteral("Campagna 2026/27");
    // The names have slots of 15, but five blanks after these 11 letters make the next name start
    // at position 16. Trimming each slot still gives the right name.
    v[10] = QStringLiteral("Gramolatura     Estrazione");
    v[11] = QStringLiteral("Separazione     Stoccaggio");
    v[12] = QStringLiteral("01/10/2026");
    v[13] = QStringLiteral("0500");
    const ParametriDocumentiMolitura p = ParametriDocumentiMolitura::decodifica(v);
    EXPECT_EQ(p.descrizioneCampagna, "Campagna 2026/27");
    const std::array<QString, 4> nomi = {
        QStringLiteral("Gramolatura"), QStringLiteral("Estrazione"), QStringLiteral("Separazione"),
        QStringLiteral("Stoccaggio")};
    EXPECT_EQ(p.nomiTemperature, nomi);
    EXPECT_EQ(p.inizioCampagna, "01/10/2026");
    EXPECT_EQ(p.testoScaglioni, "0500");
    VettoreParametri scritto{};
    p.codifica(scritto);
    // Writing puts the second name exactly at position 15 again, so the stored text may change
    // although the names don't.
    EXPECT_EQ(scritto[10], QStringLiteral("Gramolatura    Estrazione     "));
}

TEST(ParametriDocumentiMolitura, OptionsStringHasTheSwitchesThePrintChoiceAndOneAtThirty) {
    std::array<bool, 13> nessuna{};
    // With nothing chosen the print choice is written as 0, and position 30 is 1 even so.
    EXPECT_EQ(ParametriDocumentiMolitura::componiOpzioni(nessuna, QString()),
              QString(29, QLatin1Char('0')) + QStringLiteral("1"));
    std::array<bool, 13> alcune{};
    alcune[ParametriDocumentiMolitura::kFlgScaglioni] = true;
    alcune[ParametriDocumentiMolitura::kDtGiornoSuMov] = true;
    alcune[ParametriDocumentiMolitura::kStampaDtLav] = true;
    const QString opzioni = ParametriDocumentiMolitura::componiOpzioni(alcune, QStringLiteral("4"));
    // The switches appear at positions 1, 9 and 12 and the print choice, 4, at position 10, so it
    // sits among them, not after them.
    EXPECT_EQ(opzioni,
              QStringLiteral("100000001401") + QString(17, QLatin1Char('0')) + QStringLiteral("1"));
    ParametriDocumentiMolitura p;
    p.opzioni = opzioni;
    // Positions count from 1: the ninth character is 1, the eighth 0.
    EXPECT_TRUE(p.opzione(9));
    EXPECT_FALSE(p.opzione(8));
    EXPECT_EQ(p.sceltaStampa(), "4");
    // Empty options, as in a new record, read as all off and no choice, without reaching past the
    // end of the text.
    p.opzioni.clear();
    EXPECT_FALSE(p.opzione(1));
    EXPECT_EQ(p.sceltaStampa(), "");
}

TEST(ParametriMolitura, WholeRecordGoesToItsSlotsAndReadsBack) {
    ParametriMolitura p;
    p.tipoDocScaricoOlio = QStringLiteral("SCARICO");
    p.articoliOlio = {QStringLiteral("OEV01"), QStringLiteral("OEV02"), QStringLiteral("OEV03")};
    p.articoliSansa[0] = QStringLiteral("SAN01");
    p.listinoMolitura = QStringLiteral("MOL");
    p.gruppoSoci = QStringLiteral("SOCI");
    p.resaOlio = {QStringLiteral("15"), QStringLiteral("14,5"), QStringLiteral("")};
    p.tipiDocSemi = {QStringLiteral("A1S"), QStringLiteral("B0S"), QStringLiteral("B1S"),
                     QStringLiteral("T1S"), QStringLiteral("T2S"), QStringLiteral("T3S"),
                     QStringLiteral("060"), QStringLiteral("021")};
    p.tipoDocSemiPresaInCarico = QStringLiteral("T4S");
    p.articoliSemi = {QStringLiteral("OSEMI"), QString(), QStringLiteral("FARINA")};
    VettoreParametri v{};
    p.codifica(v);
    // This type is written whole into its 30-character field, unlike the types in the other
    // record, which are cut on writing.
    EXPECT_EQ(v[0], QStringLiteral("SCARICO") + spazi(23));
    EXPECT_EQ(v[1], QStringLiteral("OEV01     OEV02     OEV03     "));
    EXPECT_EQ(v[5], QStringLiteral("MOL") + spazi(27));
    EXPECT_EQ(v[9], QStringLiteral("15   14,5      "));
    // Seed document types have slots of four. Seven of them fill 28 characters, so the eighth goes
    // into the next field, followed by the type for taking in charge.
    EXPECT_EQ(v[10], QStringLiteral("A1S B0S B1S T1S T2S T3S 060 "));
    EXPECT_EQ(v[11], QStringLiteral("021 T4S "));
    // The empty middle article keeps its ten blanks, so FARINA stays at position 20.
    EXPECT_EQ(v[12], QStringLiteral("OSEMI               FARINA    "));

    // After the trim a field can end before its last slots: "15   14,5" has nothing left for the
    // third yield, which must read as empty.
    const ParametriMolitura letti = ParametriMolitura::decodifica(comeLetto(v));
    EXPECT_EQ(letti.tipoDocScaricoOlio, "SCARI"); // read back from its first five
    EXPECT_EQ(letti.articoliOlio, p.articoliOlio);
    EXPECT_EQ(letti.articoliSansa, p.articoliSansa);
    EXPECT_EQ(letti.listinoMolitura, "MOL");
    EXPECT_EQ(letti.gruppoSoci, "SOCI");
    EXPECT_EQ(letti.resaOlio, p.resaOlio);
    EXPECT_EQ(letti.tipiDocSemi, p.tipiDocSemi);
    EXPECT_EQ(letti.tipoDocSemiPresaInCarico, "T4S");
    EXPECT_EQ(letti.articoliSemi, p.articoliSemi);
}

TEST(ParametriMolitura, EmptyOrganicArticleIsMarkedWithATildeAndReadBackBlank) {
    ParametriMolitura p;
    p.reseSemi = {QStringLiteral("40"), QStringLiteral("30"), QStringLiteral("5")};
    VettoreParametri v{};
    p.codifica(v);
    // With no organic article a tilde marks its ten-character slot, and the three yields follow in
    // slots of five. Decoding turns the mark back into empty text, so it doesn't reach the caller.
    EXPECT_EQ(v[13], QStringLiteral("~") + spazi(9) + QStringLiteral("40   30   5    "));
    const ParametriMolitura letti = ParametriMolitura::decodifica(comeLetto(v));
    EXPECT_EQ(letti.articoloMateriaOrganica, "");
    EXPECT_EQ(letti.reseSemi, p.reseSemi);

    p.articoloMateriaOrganica = QStringLiteral("ORGANICO");
    // Packs into the same array again: the article must replace the earlier mark completely.
    p.codifica(v);
    EXPECT_EQ(v[13].left(10), QStringLiteral("ORGANICO  "));
    EXPECT_EQ(ParametriMolitura::decodifica(v).articoloMateriaOrganica, "ORGANICO");
}

TEST(ParametriMolitura, BothRecordsAreSavedAndReadFromTheTable) {
    AmbienteSuite a;
    // Table, then both empty records, then the saves; each record has its own code, so the two
    // don't overwrite each other.
    ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0);
    ASSERT_TRUE(Crea_Rec_Vuoto_Su_XX_Par_RegLutem(a.contesto.azienda, kRecordMolitura).ok());
    ASSERT_TRUE(
        Crea_Rec_Vuoto_Su_XX_Par_RegLutem(a.contesto.azienda, kRecordDocumentiMolitura).ok());
    ParametriMolitura m;
    m.reseSemi = {QStringLiteral("40"), QStringLiteral("30"), QStringLiteral("5")};
    ASSERT_TRUE(salvaParametriMolitura(a.contesto.azienda, m).ok());
    ParametriDocumentiMolitura d;
    d.tipiDoc[5][3] = QStringLiteral("T4");
    // Builds a full band text of 30: four limits of four digits, four price lists of three
    // characters and two flags, 16 + 12 + 2.
    d.testoScaglioni = QStringLiteral("0500") + QString(12, QLatin1Char('0')) +
                       QStringLiteral("L1 ") + spazi(9) + QStringLiteral("00");
    ASSERT_TRUE(salvaParametriDocumentiMolitura(a.contesto.azienda, d).ok());

    const auto molitura = leggiParametriMolitura(a.contesto);
    ASSERT_EQ(molitura.esito, Esito::kTrovato);
    EXPECT_EQ(molitura.valore.reseSemi, m.reseSemi);
    const auto documenti = leggiParametriDocumentiMolitura(a.contesto);
    ASSERT_EQ(documenti.esito, Esito::kTrovato);
    EXPECT_EQ(documenti.valore.tipiDoc[5][3], "T4");
    // The document record hands the bands over as plain text; they become fields only through this
    // call.
    const ScaglioniMolitura s = ScaglioniMolitura::decodifica(documenti.valore.testoScaglioni);
    EXPECT_EQ(s.limiti[0], "0500");
    EXPECT_EQ(s.listini[0], "L1");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST(ScaglioniMolitura, TextIsRebuiltFromTheFields) {
    struct Caso {
        std::array<QString, 4> limiti;
        std::array<QString, 4> listini;
        bool forfettario;
        bool scaglionato;
        QString atteso;
    };
    const Caso casi[] = {
        {{}, {}, false, false, QString(16, QLatin1Char('0')) + spazi(12) + QStringLiteral("00")},
        {{QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("12345"), QString()},
         {QStringLiteral("A"), QStringLiteral("L2"), QStringLiteral("LONG"), QString()},
         false,
         true,
         QStringLiteral("0500100023450000A  L2 LON   01")},
    };
    for (const Caso& c : casi) {
        ScaglioniMolitura s;
        s.limiti = c.limiti;
        s.listini = c.listini;
        s.prezzoForfettario = c.forfettario;
        s.prezzoScaglionato = c.scaglionato;
        EXPECT_EQ(s.codifica(), c.atteso);
        EXPECT_EQ(s.codifica().size(), 30);
    }
}

TEST(ScaglioniMolitura, TextReadsIntoTrimmedFieldsAndAShortTextIsEmpty) {
    // Limits keep their zeros as text, "0500", and price lists lose their blanks, so "2  " reads
    // as "2".
    const ScaglioniMolitura s =
        ScaglioniMolitura::decodifica(QStringLiteral("05001000000000002  L2 L3    10"));
    const std::array<QString, 4> limiti = {QStringLiteral("0500"), QStringLiteral("1000"),
                                           QStringLiteral("0000"), QStringLiteral("0000")};
    const std::array<QString, 4> listini = {QStringLiteral("2"), QStringLiteral("L2"),
                                            QStringLiteral("L3"), QStringLiteral("")};
    EXPECT_EQ(s.limiti, limiti);
    EXPECT_EQ(s.listini, listini);
    EXPECT_TRUE(s.prezzoForfettario);
    EXPECT_FALSE(s.prezzoScaglionato);

    // Only the first limit is present. The missing parts read as empty and both flags as off.
    const ScaglioniMolitura vuoto = ScaglioniMolitura::decodifica(QStringLiteral("0500"));
    EXPECT_EQ(vuoto.limiti[0], "0500");
    EXPECT_EQ(vuoto.limiti[1], "");
    EXPECT_FALSE(vuoto.prezzoForfettario);
    EXPECT_FALSE(vuoto.prezzoScaglionato);
}

TEST(ScaglioniMolitura, LimitValueIsItsLeadingDigits) {
    // Reading stops at the first character that isn't a digit: "12,5" gives 12, and "+3" gives 0
    // because the sign comes first. Empty text also gives 0, the same as a limit of 0000.
    const std::pair<QString, int> casi[] = {
        {QStringLiteral(""), 0},      {QStringLiteral("0000"), 0}, {QStringLiteral("0500"), 500},
        {QStringLiteral("12,5"), 12}, {QStringLiteral("+3"), 0},   {QStringLiteral("2000"), 2000},
    };
    for (const auto& [limite, atteso] : casi)
        EXPECT_EQ(ScaglioniMolitura::valoreLimite(limite), atteso) << limite.toStdString();
}
