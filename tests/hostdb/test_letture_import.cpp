/*
 * Checks the lookups used by the imports: units, VAT codes, gift types, parties, articles,
 * accounts, the party counter, payments and banks. Rows are written to the company or the common
 * database, then a lookup runs on contesto() and returns a Lettura with an Esito, a value and
 * possibly a failure. The esito() overloads unpack it into the test's variables and send a failure
 * to dialoghi. Most care goes into what the caller is left with when a row is absent or a column
 * is Null, since the lookups differ: some keep the caller's value, some empty it and some put in a
 * default.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/LettureImport.h"

#include <functional>

using namespace LettureImport;

namespace {

struct LettureDegliImport : AmbienteHost {
    // The test stands for the run: it takes the values a lookup gives and shows its failure.
    template <typename T> qint16 esito(const Lettura<T>& letto) {
        // Reporting depends on errore() alone, so an absent row passes through silently as Esito
        // 1.
        if (letto.errore())
            riporta(dialoghi, letto.fallimento);
        return letto.esito;
    }
    template <typename T> qint16 esito(const Lettura<T>& letto, T& valore) {
        // Copied on failure too, so the lookup must put the caller's own value in the result
        // wherever that value is meant to survive.
        valore = letto.valore;
        return esito(letto);
    }
    // A VAT lookup gives two values at once, so this overload splits them. The gift type passed to
    // the lookup can be the same variable as omaggio: the lookup has returned before this body
    // writes to it.
    qint16 esito(const Lettura<IvaImportata>& letto, QString& iva, QString& omaggio) {
        iva = letto.valore.codiceIva;
        omaggio = letto.valore.tipoOmaggio;
        return esito(letto);
    }
};

TEST_F(LettureDegliImport, UnitIsFoundInBothLayouts) {
    esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('KG', 'KG')");
    EXPECT_EQ(esito(Leggi_CA_UM(contesto(), "KG")), 0);
    EXPECT_EQ(esito(Leggi_CA_UM(contesto(), "LT")), 1);
    {
        Transazione registrazione(azienda); // read through the company connection
        EXPECT_EQ(esito(Leggi_CA_UM(contesto(), "KG")), 0);
        EXPECT_EQ(esito(Leggi_CA_UM(contesto(), "LT")), 1);
    }
    // In the single-database layout the context holds the same connection for both roles. KG was
    // inserted only in the separate common database, so not finding it here shows that the read
    // follows the context.
    copia("QAZICOM");
    Db unico = apri("QAZICOM");
    esegui(unico, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('NR', 'NR')");
    const ContestoHost uno{unico, unico, "QAZICOM", "QAZICOM", "001", "00", dialoghi};
    EXPECT_EQ(esito(Leggi_CA_UM(uno, "NR")), 0);
    EXPECT_EQ(esito(Leggi_CA_UM(uno, "KG")), 1);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(LettureDegliImport, ArchiveVatCodesAreTranslated) {
    esegui(azienda, "INSERT INTO MG_TIPOOMAG (cod_tipoomag, Cod_Iva) VALUES ('SM', '22')");
    // The first digit picks the gift type and the rest becomes the VAT code as a number: 922 gives
    // 22 with OI, 904 gives 4 because the leading zero goes, and 800 gives 0 with OM. 900 is the
    // exception: it becomes gift type SM, whose VAT code comes from MG_TIPOOMAG. 104 starts with
    // neither 9 nor 8 and passes unchanged.
    const struct {
        const char* esterno;
        const char* iva;
        const char* omaggio;
    } casi[] = {
        {"900", "22", "SM"}, {"922", "22", "OI"}, {"904", "4", "OI"},
        {"845", "45", "OM"}, {"800", "0", "OM"},  {"104", "104", "??"}, // gift type kept as it came
    };
    for (const auto& c : casi) {
        QString iva = "x";
        QString omaggio = "??";
        EXPECT_EQ(esito(Controllo_C_IVA(contesto(), c.esterno, omaggio), iva, omaggio), 0)
            << c.esterno;
        EXPECT_EQ(iva, c.iva) << c.esterno;
        EXPECT_EQ(omaggio, c.omaggio) << c.esterno;
    }

    // With the row present but its VAT code Null, the gift type's own code stands in for it, so
    // iva becomes "SM".
    esegui(azienda, "UPDATE MG_TIPOOMAG SET Cod_Iva = NULL");
    QString iva;
    QString omaggio;
    esito(Controllo_C_IVA(contesto(), "900", omaggio), iva, omaggio);
    EXPECT_EQ(iva, "SM");
    // Without the row there is nothing to stand in: iva is empty, though the gift type is still
    // SM.
    esegui(azienda, "DELETE FROM MG_TIPOOMAG");
    esito(Controllo_C_IVA(contesto(), "900", omaggio), iva, omaggio);
    EXPECT_EQ(iva, "");
    EXPECT_EQ(omaggio, "SM");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(LettureDegliImport, GiftTypeGivesItsVatCodeOrItsOwnCode) {
    esegui(azienda, "INSERT INTO MG_TIPOOMAG (cod_tipoomag, Cod_Iva) VALUES ('SM', '20'), "
                    "('OI', NULL)");
    const auto sm = Leggi_MG_TIPOOMAG(contesto(), "SM");
    EXPECT_EQ(sm.esito, 0);
    EXPECT_EQ(sm.valore, "20");
    // A Null VAT code counts as found and gives the gift type itself; only an absent row gives
    // Esito 1 and empty text. Callers have to look at the Esito to know which case they have.
    const auto oi = Leggi_MG_TIPOOMAG(contesto(), "OI");
    EXPECT_EQ(oi.esito, 0);
    EXPECT_EQ(oi.valore, "OI");
    const auto manca = Leggi_MG_TIPOOMAG(contesto(), "OM");
    EXPECT_EQ(manca.esito, 1);
    EXPECT_EQ(manca.valore, "");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(LettureDegliImport, PartyCurrencyAndLanguageDefaultTo000) {
    // Currency is Null for one party and empty for another, because both must turn into "000".
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, Cod_Valuta, cod_lingua) VALUES "
                   "('000001', NULL, 'ITA'), ('000002', '', NULL), ('000003', 'EUR', 'ENG')");
    // Selector 1 is the currency and 2 the language. The default applies only to a party that
    // exists: for 000009 the caller's "prima" stays.
    const struct {
        const char* codice;
        qint16 selettore;
        qint16 esito;
        const char* valore;
    } casi[] = {
        {"000001", 1, 0, "000"}, {"000001", 2, 0, "ITA"}, {"000002", 1, 0, "000"},
        {"000002", 2, 0, "000"}, {"000003", 1, 0, "EUR"}, {"000009", 1, 1, "prima"},
    };
    for (const auto& c : casi) {
        QString valore = "prima";
        EXPECT_EQ(esito(Leggi_CA_ANAGRAFICHE(contesto(), c.codice, c.selettore, valore), valore),
                  c.esito)
            << c.codice;
        EXPECT_EQ(valore, c.valore) << c.codice << " " << c.selettore;
    }
}

TEST_F(LettureDegliImport, ArticleValuesReplaceOnlyWhereNotNull) {
    // The doubled quote is SQL escaping, so the stored code is A'1. The lookup gets it with a
    // single apostrophe and must still match.
    esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_iva_ven, "
                    "cod_cpart_ric) VALUES ('A''1', 'Olio', 'LT', NULL, '0401001')");
    // Each field starts with a marker. Three are replaced from the row, while the "22" survives
    // because cod_iva_ven is Null.
    ArticoloImportato articolo{"d", "u", "22", "c"};
    EXPECT_EQ(esito(Leggi_MG_ARTBASE(contesto(), "A'1", articolo), articolo), 0);
    EXPECT_EQ(articolo.descrizione, "Olio");
    EXPECT_EQ(articolo.codiceUm, "LT");
    EXPECT_EQ(articolo.ivaVendita, "22");
    EXPECT_EQ(articolo.contoRicavo, "0401001");
    // The struct still holds the previous article, and an absent one must not clear it. A caller
    // that reuses the struct has to go by the Esito, not by the contents.
    EXPECT_EQ(esito(Leggi_MG_ARTBASE(contesto(), "B", articolo), articolo), 1);
    EXPECT_EQ(articolo.descrizione, "Olio");
}

TEST_F(LettureDegliImport, AnArticleWithoutVariantRowIsMissing) {
    // Both articles have a base row, but only L'OLIO has one in MG_ARTICOLI. Its prg_art is 2, so
    // a variant other than the first is enough to count as found.
    esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art) VALUES ('BASE'), ('L''OLIO')");
    esegui(azienda, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES ('L''OLIO', 2)");
    EXPECT_EQ(esito(Leggi_MG_ARTICOLI(contesto(), "BASE")), 1);
    EXPECT_EQ(esito(Leggi_MG_ARTICOLI(contesto(), "L'OLIO")), 0);
}

TEST_F(LettureDegliImport, AccountCountsOnlyInTheStandardChart) {
    // Account 0401002 exists, but under chart ALT, and must be answered as absent.
    esegui(comune, "INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont) VALUES "
                   "('STD', '0401001'), ('ALT', '0401002')");
    EXPECT_EQ(esito(Leggi_ID_CA_PIACON(contesto(), "0401001")), 0);
    EXPECT_EQ(esito(Leggi_ID_CA_PIACON(contesto(), "0401002")), 1);
}

TEST_F(LettureDegliImport, PartyCounterIsReadAndWritten) {
    esegui(comune,
           "INSERT INTO CA_PROGNUM (cod_tabella, prg_numero) VALUES ('CA_ANAGRAFICHE', 120)");
    qint32 numero = 0;
    // Mode 0 reads the counter and mode 1 writes the number passed in. The same variable serves as
    // input and output.
    EXPECT_EQ(esito(Agg_CA_PROGNUM(contesto(), 0, "CA_ANAGRAFICHE", numero), numero), 0);
    EXPECT_EQ(numero, 120);
    {
        Transazione registrazione(azienda);
        numero = 150;
        EXPECT_EQ(esito(Agg_CA_PROGNUM(contesto(), 1, "CA_ANAGRAFICHE", numero), numero), 0);
        // Zeroed so that the 150 below can only come from reading the row again, inside the
        // transaction and before it is confirmed.
        numero = 0;
        EXPECT_EQ(esito(Agg_CA_PROGNUM(contesto(), 0, "CA_ANAGRAFICHE", numero), numero), 0);
        EXPECT_EQ(numero, 150);
        ASSERT_TRUE(registrazione.conferma().ok());
    }
    // Read through the common database after conferma(), to show that the new number really was
    // stored there.
    EXPECT_EQ(conta(comune, "SELECT prg_numero FROM CA_PROGNUM"), 150);
    EXPECT_TRUE(dialoghi.voci().isEmpty());

    numero = 7;
    // A counter that isn't there is a database error, not Esito 1 as in the other lookups, and the
    // caller's 7 stays as it was.
    EXPECT_EQ(esito(Agg_CA_PROGNUM(contesto(), 0, "MANCANTE", numero), numero), Esito::kErroreDb);
    EXPECT_EQ(numero, 7);
    EXPECT_TRUE(unErroreDi("Agg_CA_PROGNUM"));
    dialoghi.svuota();
    EXPECT_EQ(esito(Agg_CA_PROGNUM(contesto(), 1, "MANCANTE", numero), numero), Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Agg_CA_PROGNUM"));
    // Writing to an unknown counter must not create it: the table still holds its single row.
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_PROGNUM"), 1);
}

TEST_F(LettureDegliImport, DatabaseErrorsAreReportedNamingTheLookup) {
    const ContestoHost chiuso = contestoChiuso();
    EXPECT_EQ(esito(Leggi_CA_UM(chiuso, "KG")), Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Leggi_CA_UM"));
    dialoghi.svuota();
    EXPECT_EQ(esito(Leggi_ID_CA_PIACON(chiuso, "1")), Esito::kErroreDb);
    // The failure carries the name Leggi_CA_PIACON, without the ID of the function's own name.
    // Text that matches on the routine name has to use this form.
    EXPECT_TRUE(unErroreDi("Leggi_CA_PIACON"));
    dialoghi.svuota();
    QString iva;
    QString omaggio;
    EXPECT_EQ(esito(Controllo_C_IVA(chiuso, "900", omaggio), iva, omaggio), Esito::kErroreDb);
    // For 900 the VAT translation reads the gift type, so the failure names that inner lookup and
    // not Controllo_C_IVA.
    EXPECT_TRUE(unErroreDi("Leggi_MG_TIPOOMAG"));
}

// Value readers of payments and banks: which keep the caller's value when nothing is found,
// which empty it, and a database error that never reads as found.
TEST_F(LettureDegliImport, PaymentAndBankReaders) {
    esegui(azienda, "INSERT INTO CO_PAGAMT (Cod_Pag) VALUES ('RD')");
    esegui(comune, "INSERT INTO CA_PAGAMT (cod_pag, des_pag) VALUES ('RB', 'Ri.Ba.')");
    // Two rows for the same payment, so that asking for row 2 must give R2 and not simply the
    // first one found.
    esegui(comune, "INSERT INTO CA_PAGAMR (Cod_Pag, num_riga, cod_tipo_pag) VALUES "
                   "('RB', 1, 'R1'), ('RB', 2, 'R2')");
    esegui(comune, "INSERT INTO CA_PAGAM_TIPO (cod_tipo_pag, ind_tipo_pag) VALUES ('R1', 'B')");
    esegui(comune, "INSERT INTO CA_BANCHE (cod_banca, cod_abi) VALUES ('B01', '03069')");
    esegui(comune, "INSERT INTO CA_AGENZIE (cod_banca, cod_cab, cod_agenzia) VALUES "
                   "('B01', '12345', 'AG7')");

    // One table drives both the successful reads and the failing ones further down, so nome is
    // also the routine name expected in the failure. The lambdas hide the different arguments. The
    // last three lookups receive v and can hand it back when nothing is found; the first three
    // never see it.
    const struct {
        const char* nome;
        std::function<qint16(const ContestoHost&, QString&)> leggi;
        const char* trovato; // value when the row is there
        bool svuotaSeManca;  // "" when missing, else the caller's value stays
    } casi[] = {
        {"Leggi_CO_PAGAMT",
         [this](auto& c, QString& v) { return esito(Leggi_CO_PAGAMT(c, "RD"), v); }, "RD", true},
        {"Leggi_CA_PAGAMT",
         [this](auto& c, QString& v) { return esito(Leggi_CA_PAGAMT(c, "RB"), v); }, "RB", true},
        {"Leggi_CA_PAGAMR",
         [this](auto& c, QString& v) { return esito(Leggi_CA_PAGAMR(c, "RB", 2), v); }, "R2", true},
        {"Leggi_CA_PAGAM_TIPO",
         [this](auto& c, QString& v) { return esito(Leggi_CA_PAGAM_TIPO(c, "R1", v), v); }, "B",
         false},
        {"Leggi_CA_BANCHE",
         [this](auto& c, QString& v) { return esito(Leggi_CA_BANCHE(c, "03069", v), v); }, "B01",
         false},
        {"Leggi_CA_AGENZIE",
         [this](auto& c, QString& v) { return esito(Leggi_CA_AGENZIE(c, "B01", "12345", v), v); },
         "AG7", false},
    };
    for (const auto& c : casi) {
        QString valore = "prima";
        EXPECT_EQ(c.leggi(contesto(), valore), Esito::kTrovato) << c.nome;
        EXPECT_EQ(valore, c.trovato) << c.nome;
    }
    // The same keys, other values: nothing there.
    QString valore = "prima";
    EXPECT_EQ(esito(Leggi_CO_PAGAMT(contesto(), "XX"), valore), Esito::kNonTrovato);
    EXPECT_EQ(valore, "");
    valore = "prima";
    EXPECT_EQ(esito(Leggi_CA_PAGAMT(contesto(), "XX"), valore), Esito::kNonTrovato);
    EXPECT_EQ(valore, "");
    valore = "prima";
    // Payment RB exists with rows 1 and 2 only, so the row number alone decides this result.
    EXPECT_EQ(esito(Leggi_CA_PAGAMR(contesto(), "RB", 3), valore), Esito::kNonTrovato);
    EXPECT_EQ(valore, "");
    valore = "prima";
    EXPECT_EQ(esito(Leggi_CA_PAGAM_TIPO(contesto(), "R9", valore), valore), Esito::kNonTrovato);
    EXPECT_EQ(valore, "prima");
    // The caller's value is the searched code itself, and it stays when no bank has it. A
    // successful search replaces it with the bank code, as 03069 gives B01 above.
    valore = "99999";
    EXPECT_EQ(esito(Leggi_CA_BANCHE(contesto(), "99999", valore), valore), Esito::kNonTrovato);
    EXPECT_EQ(valore, "99999");
    valore = "prima";
    // The bank is right and only the second key differs, so both keys have to match.
    EXPECT_EQ(esito(Leggi_CA_AGENZIE(contesto(), "B01", "54321", valore), valore),
              Esito::kNonTrovato);
    EXPECT_EQ(valore, "prima");
    EXPECT_TRUE(dialoghi.voci().isEmpty());

    const ContestoHost chiuso = contestoChiuso();
    for (const auto& c : casi) {
        // Emptied on every turn, so each lookup has to produce its own failure.
        dialoghi.svuota();
        QString v;
        EXPECT_EQ(c.leggi(chiuso, v), Esito::kErroreDb) << c.nome;
        EXPECT_TRUE(unErroreDi(c.nome)) << c.nome;
    }
}

TEST_F(LettureDegliImport, PartyByVatNumberTaxCodeOrCode) {
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_piva, cod_cfisc, Cod_Valuta, "
                   "cod_lingua) VALUES ('000123', '01234567890', 'RSSMRA80A01H501U', 'EUR', NULL)");
    // The type says which column the key is compared with: P the VAT number, C the tax code, N the
    // party code. The selector then picks the result: 0 the code, 1 the currency, 2 the language.
    // 000123 sought as P finds nothing although that party exists, and the unknown type X gives
    // not found, not an error. A Null language gives "" here, where Leggi_CA_ANAGRAFICHE gives
    // "000".
    const struct {
        const char* chiave;
        const char* tipo;
        qint16 selettore;
        qint16 esito;
        const char* valore;
    } casi[] = {
        {"01234567890", "P", 0, Esito::kTrovato, "000123"},
        {"RSSMRA80A01H501U", "C", 1, Esito::kTrovato, "EUR"},
        {"000123", "N", 2, Esito::kTrovato, ""}, // Null language: ""
        {"000123", "P", 0, Esito::kNonTrovato, "prima"},
        {"99999999999", "P", 0, Esito::kNonTrovato, "prima"},
        {"000123", "X", 0, Esito::kNonTrovato, "prima"},
    };
    for (const auto& c : casi) {
        QString valore = "prima";
        EXPECT_EQ(
            esito(Leggi_CA_ANAGRAFICHE_SU_Q(contesto(), c.chiave, c.tipo, c.selettore, valore),
                  valore),
            c.esito)
            << c.chiave << c.tipo;
        EXPECT_EQ(valore, c.valore) << c.chiave << c.tipo;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    QString valore;
    EXPECT_EQ(esito(Leggi_CA_ANAGRAFICHE_SU_Q(contestoChiuso(), "000123", "N", 0, valore), valore),
              Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Leggi_CA_ANAGRAFICHE_SU_Q"));
}

} // namespace
