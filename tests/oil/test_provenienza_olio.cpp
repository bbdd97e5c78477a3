/*
 * Checks the table of oil origins, XX_TAB_ORIGINES: how codes are normalised, how the list is
 * built and searched, and how single records are read and written. Reading the list fills the
 * table with built-in rows when they are missing, and a blank entry always comes first, so
 * position 0 stands for no origin. Each test that touches the table has its own environment and
 * therefore starts from fresh data.
 */
#include "oil/ProvenienzaOlio.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/TestiSuite.h"

#include "AmbienteOlio.h"

namespace {

// The reader's Esito, the record read over the one passed.
qint16 leggiProvenienza(ContestoSuite& contesto, const QString& codice,
                        RecordProvenienzaOlio& record) {
    // The caller's record goes in as the starting value and is replaced by whatever comes back,
    // whatever the outcome.
    const Lettura<RecordProvenienzaOlio> letta = Leggi_XX_TAB_ORIGINES(contesto, codice, record);
    record = letta.valore;
    return letta.esito;
}

// The list in voci; true when it was read without failure.
bool leggiLista(ContestoSuite& contesto, QStringList& voci) {
    const Lettura<QStringList> lista = Leggi_Lista_Spec_Olio(contesto);
    voci = lista.valore;
    return !lista.errore();
}

// The results match the last three characters of "00" plus the code: "24" gives "0024" and then
// "024". An empty code therefore stays at two characters, and a longer one loses its beginning.
TEST(OrigineSpecifica, CodiceDiTreCaratteri) {
    const std::pair<const char*, const char*> casi[] = {
        {"7", "007"}, {"24", "024"}, {"123", "123"}, {"", "00"}, {"1234", "234"}};
    for (const auto& [codice, atteso] : casi)
        EXPECT_EQ(codiceProvenienzaOlio(codice), atteso) << codice;
}

TEST(OrigineSpecifica, PrimaAperturaCaricaLeVentitreIncorporate) {
    AmbienteOlio a;
    QStringList voci;
    ASSERT_TRUE(leggiLista(a.contesto, voci));
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_TAB_ORIGINES WHERE Fl1 = '0' AND Fl2 = '0' AND "
                       "Fl3 = '0'")
                  .toInt(),
              23);
    // 23 rows plus the blank entry. Since the codes run from 001, position n holds code n.
    ASSERT_EQ(voci.size(), 24);
    EXPECT_EQ(voci.at(0), "");
    EXPECT_EQ(voci.at(1), "001 IT-Italia");
    EXPECT_EQ(voci.at(7), "007 CY-Cipro");
    // Trailing blanks belong to the built-in descriptions and are kept.
    EXPECT_EQ(voci.at(13), "013 SY-Siria ");
    EXPECT_EQ(voci.at(20), "020 CL-Cile   ");
    EXPECT_EQ(voci.at(23), "023 Altro ");
    EXPECT_EQ(a.valore("SELECT Des_OriS FROM XX_TAB_ORIGINES WHERE Cod_OriS = '014'").toString(),
              "LY-Libia ");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// Finding code 001 is enough to hold back the built-in rows, so a table the user has edited is
// left as it is.
TEST(OrigineSpecifica, TabellaConIlPrimoCodiceNonRicaricata) {
    AmbienteOlio a;
    a.esegui("INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES "
             "('001', 'Italia mia', '1', '0', '1'), ('030', 'Creta', NULL, NULL, NULL)");
    QStringList voci;
    ASSERT_TRUE(leggiLista(a.contesto, voci));
    EXPECT_EQ(voci, QStringList({"", "001 Italia mia", "030 Creta"}));
}

// The search uses the three-character form, so "7" and "007" both land on position 2. Empty, zero
// and unknown codes all fall back to the blank entry at 0.
TEST(OrigineSpecifica, PosizioneDiUnCodice) {
    const QStringList voci{"", "001 IT-Italia", "007 CY-Cipro", "024 HR-Croazia"};
    const std::pair<const char*, int> casi[] = {{"7", 2}, {"007", 2}, {"24", 3}, {"1", 1},
                                                {"", 0},  {"0", 0},   {"999", 0}};
    for (const auto& [codice, posizione] : casi)
        EXPECT_EQ(Cerca_Origine_Specifica(codice, voci), posizione) << codice;
}

TEST(OrigineSpecifica, LetturaScritturaEFlagNulliAZero) {
    AmbienteOlio a;
    a.esegui("INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES "
             "('030', 'Creta', NULL, '1', NULL)");
    RecordProvenienzaOlio r;
    // Filled beforehand so that a NULL flag must be turned into "0" rather than leave the old text
    // behind.
    r.Fl1 = r.Fl3 = QStringLiteral("x");
    ASSERT_EQ(leggiProvenienza(a.contesto, "030", r), Esito::kTrovato);
    EXPECT_EQ(r.Des_OriS + r.Fl1 + r.Fl2 + r.Fl3, "Creta010");

    r.Des_OriS = QStringLiteral("HR-Croazia");
    r.Fl1 = QStringLiteral("1");
    // Mode 0 inserts and mode 1 updates. The record still carries the flags just read, with Fl1
    // now set to 1, hence "110" when it is read back.
    ASSERT_TRUE(Scrive_su_XX_TAB_ORIGINES(a.db, 0, "024", r).ok());
    r.Des_OriS = QStringLiteral("Creta nuova");
    ASSERT_TRUE(Scrive_su_XX_TAB_ORIGINES(a.db, 1, "030", r).ok());
    RecordProvenienzaOlio letta;
    ASSERT_EQ(leggiProvenienza(a.contesto, "024", letta), Esito::kTrovato);
    EXPECT_EQ(letta.Des_OriS + letta.Fl1 + letta.Fl2 + letta.Fl3, "HR-Croazia110");
    ASSERT_EQ(leggiProvenienza(a.contesto, "030", letta), Esito::kTrovato);
    EXPECT_EQ(letta.Des_OriS, "Creta nuova");
    EXPECT_EQ(leggiProvenienza(a.contesto, "099", letta), Esito::kNonTrovato);
    // A second insert of 024 must come back as a duplicate key, told apart from other failures.
    const DbError doppia = Scrive_su_XX_TAB_ORIGINES(a.db, 0, "024", r);
    EXPECT_EQ(doppia.tipo, DbError::Tipo::ChiaveDuplicata);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    riporta(a.contesto, Fallimento{kRoutineScriveProvenienza, doppia});
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
}

} // namespace
