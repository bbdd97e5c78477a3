/*
 * Exercises the two selector-driven readers, Leggi_MG_TIPODOC for document types and
 * Leggi_CA_CAUMAG for warehouse causes, against rows inserted by each test. The selector picks the
 * column or derived text to return, and the outcome keeps found, not found and database error
 * apart. An unknown selector on an existing row is still found, with an empty value. Causes come
 * from the common database unless the context gives both databases exactly the same name. The
 * readers leave the dialogs untouched; a failure is shown only when passed to riporta.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

namespace {

class TipiDocumento : public AmbienteHost {
protected:
    // The values are bound as parameters, so codes with an apostrophe and a null QVariant, stored
    // as NULL, need no special handling.
    void tipo(const QString& codice, const QVariant& descrizione, const QVariant& campo2) {
        esegui(azienda,
               "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, des_campo_libero2) "
               "VALUES (?, ?, ?)",
               {codice, descrizione, campo2});
    }
};

TEST_F(TipiDocumento, OperationCodeAndPrintNameFromTheFreeField) {
    struct Caso {
        const char* campo2;
        const char* selettore20;
        const char* selettore4;
    };
    // Selector 20 gives the leading four-character code and selector 4 the trimmed rest. Four
    // capitals are not enough to make a code: "STAM" in "STAMPA_DDT" is not taken as one, so the
    // whole text stays the print name.
    const Caso casi[] = {
        {"GIIN  STAMPA1", "GIIN", "STAMPA1"},
        {"CASD", "CASD", ""},
        {"  FATTURA ", "", "FATTURA"},
        {"STAMPA_DDT", "", "STAMPA_DDT"},
        {"CAS", "", "CAS"}, // shorter than a code: no code
        {"IN|C", "", "IN|C"},
        {"giinX", "", "giinX"}, // codes are capitals
    };
    int n = 0;
    for (const Caso& c : casi) {
        // Each case gets its own key, T0, T1 and so on, so that a read cannot pick up the row of
        // an earlier case.
        const QString codice = QStringLiteral("T%1").arg(n++);
        tipo(codice, "Tipo", QString::fromUtf8(c.campo2));
        const auto codiceOp = Leggi_MG_TIPODOC(contesto(), 20, codice);
        const auto stampa = Leggi_MG_TIPODOC(contesto(), 4, codice);
        EXPECT_EQ(codiceOp.esito, Esito::kTrovato);
        EXPECT_EQ(codiceOp.valore, QString::fromUtf8(c.selettore20)) << c.campo2;
        EXPECT_EQ(stampa.valore, QString::fromUtf8(c.selettore4)) << c.campo2;
    }
    tipo("NUL", "Tipo", QVariant());
    EXPECT_EQ(Leggi_MG_TIPODOC(contesto(), 20, "NUL").valore, "");
    EXPECT_EQ(Leggi_MG_TIPODOC(contesto(), 4, "NUL").valore, "");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(TipiDocumento, MissingTypeGivesOneAndNoMessageForEverySelector) {
    // The missing row decides the outcome even for the unknown selectors 21 and -1, which on an
    // existing row would give kTrovato and an empty value.
    for (qint16 selettore : {1, 4, 5, 6, 20, 21, -1}) {
        const auto r = Leggi_MG_TIPODOC(contesto(), selettore, "NONCE");
        EXPECT_EQ(r.esito, Esito::kNonTrovato) << selettore;
        EXPECT_EQ(r.valore, "");
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(TipiDocumento, KeyWithAnApostropheIsMatchedLiterally) {
    tipo("D'A", "Dell'anno", "CASD");
    // A second row that must not be returned: it would turn up if the key were cut at the
    // apostrophe.
    tipo("D", "Altro", "USSD");
    const auto r = Leggi_MG_TIPODOC(contesto(), 1, "D'A");
    EXPECT_EQ(r.esito, Esito::kTrovato);
    EXPECT_EQ(r.valore, "Dell'anno");
    // Pasted into the SQL text, this key would match every row; compared as a plain value it
    // matches none.
    EXPECT_EQ(Leggi_MG_TIPODOC(contesto(), 1, "D' OR '1'='1").esito, Esito::kNonTrovato);
}

TEST_F(TipiDocumento, EverySelectorReadsItsColumnTrimmedOrAsStored) {
    esegui(azienda,
           "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, des_campo_libero1, "
           "des_campo_libero2, cod_gruppo_tipodoc, sig_serie_doc, Ind_CliFor, flg_val_obbl, "
           "cod_flusso_stato, ind_tipo_fattura, Cod_Reg_Iva, num_reg_iva, cod_caucon, "
           "flg_ctrl_numdoppia, ind_proponi_desart, Cod_Testo, ind_campo_libero3, "
           "ind_campo_libero4) VALUES ('DDT', ' Documento di trasporto ', ' VEN ', ' OLIO ', "
           "'IMBO STAMPA', 'BL ', ' B ', 'C', ' 1 ', ' FL ', ' F ', ' V ', 2, ' CC ', ' S ', 1, "
           "' TX ', 3, 4)");
    // The blanks around the inserted values show which selectors trim. Selectors 6, 7, 9, 10 and
    // 17 return the text as stored, so " FL " keeps its blanks, while 1, 2, 3, 11, 12, 14 and 15
    // trim it. From 6 to 19 the selectors follow the column order of the insert. Selector 5 has
    // its own test because it builds a line from several columns.
    const struct {
        qint16 selettore;
        const char* valore;
    } casi[] = {
        {1, "Documento di trasporto"},
        {2, "VEN"},
        {3, "OLIO"},
        {4, "STAMPA"},
        {6, "BL "},
        {7, " B "},
        {8, "C"},
        {9, " 1 "},
        {10, " FL "},
        {11, "F"},
        {12, "V"},
        {13, "2"},
        {14, "CC"},
        {15, "S"},
        {16, "1"},
        {17, " TX "},
        {18, "3"},
        {19, "4"},
        {20, "IMBO"},
        {0, ""},
        {21, ""},
        {-3, ""},
    };
    for (const auto& c : casi) {
        const auto r = Leggi_MG_TIPODOC(contesto(), c.selettore, "DDT");
        EXPECT_EQ(r.esito, Esito::kTrovato) << c.selettore;
        EXPECT_EQ(r.valore, QString::fromUtf8(c.valore)) << c.selettore;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(TipiDocumento, NullColumnsReadAsEmptyWithoutAReport) {
    esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc) VALUES ('NUL')");
    for (qint16 selettore = 1; selettore <= 20; ++selettore) {
        // Selector 5 is left out because its fixed-width line is never empty, even when the
        // columns are NULL.
        if (selettore == 5)
            continue;
        const auto r = Leggi_MG_TIPODOC(contesto(), selettore, "NUL");
        EXPECT_EQ(r.esito, Esito::kTrovato) << selettore;
        EXPECT_EQ(r.valore, "") << selettore;
    }
    // A Null description gives 30 blanks and a Null free field adds nothing.
    EXPECT_EQ(Leggi_MG_TIPODOC(contesto(), 5, "NUL").valore,
              "NUL       | " + QString(30, u' ') + "|");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(TipiDocumento, LookupListLine) {
    tipo("BLV", "Bolla di vendita", "CASDSTAMPA");
    tipo("CODICELUNGO12", QString(35, u'x'), "GI");
    const QString riga = Leggi_MG_TIPODOC(contesto(), 5, "BLV").valore;
    EXPECT_EQ(riga, "BLV       | Bolla di vendita              |CASD");
    // 10 for the code, 2 for the bar and blank, 30 for the description, 1 for the second bar and 4
    // from the free field make 47. Longer codes and descriptions are cut to keep the columns
    // aligned. The last part is not limited to valid codes: "GI" is shown as it is.
    EXPECT_EQ(riga.size(), 47);
    EXPECT_EQ(Leggi_MG_TIPODOC(contesto(), 5, "CODICELUNGO12").valore,
              "CODICELUNG| " + QString(30, u'x') + "|GI");
}

TEST_F(TipiDocumento, CauseSelectors) {
    esegui(comune,
           "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, des_caumag, ind_controparte, "
           "ind_funz_caumag, ind_tipo_caum) VALUES ('VEN', '-', ' Vendita ', ' 1 ', 'F', 7)");
    esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag) VALUES ('NUL')");
    const struct {
        const char* causale;
        qint16 selettore;
        qint16 esito;
        // Held as a QVariant because selector 5 returns the column untouched: 7 stays a number and
        // a NULL gives an invalid value. The text selectors turn NULL into "". Selector 1 differs
        // again, since a NULL there counts as not found although the row exists.
        QVariant valore;
    } casi[] = {
        {"VEN", 1, Esito::kTrovato, "-"},    {"VEN", 2, Esito::kTrovato, "Vendita"},
        {"VEN", 3, Esito::kTrovato, "1"},    {"VEN", 4, Esito::kTrovato, "F"},
        {"VEN", 5, Esito::kTrovato, 7},      {"VEN", 6, Esito::kTrovato, ""},
        {"NUL", 1, Esito::kNonTrovato, ""},  {"NUL", 2, Esito::kTrovato, ""},
        {"NUL", 3, Esito::kTrovato, ""},     {"NUL", 5, Esito::kTrovato, QVariant()},
        {"NONE", 1, Esito::kNonTrovato, ""}, {"NONE", 2, Esito::kNonTrovato, ""},
        {"NONE", 5, Esito::kNonTrovato, ""}, {"NONE", 9, Esito::kNonTrovato, ""},
    };
    for (const auto& c : casi) {
        const auto r = Leggi_CA_CAUMAG(contesto(), c.causale, c.selettore);
        EXPECT_EQ(r.esito, c.esito) << c.causale << " " << c.selettore;
        // An invalid QVariant and an empty string both convert to "", so the text comparison alone
        // would not tell them apart.
        EXPECT_EQ(r.valore.isValid(), c.valore.isValid()) << c.causale << " " << c.selettore;
        EXPECT_EQ(r.valore.toString(), c.valore.toString()) << c.causale << " " << c.selettore;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(TipiDocumento, CausesAreReadOnTheCommonArchivesUnlessTheNamesAreExactlyEqual) {
    // The company database holds a CA_CAUMAG of its own, with another row.
    copia("QAZICOM", "QAZI002");
    Db aziendaConArchivi = apri("QAZI002");
    esegui(aziendaConArchivi, "INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag) VALUES ('C', 'az')");
    esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag) VALUES ('C', 'comune')");

    // Both connections stay the same in every call and only the two names change, so the result
    // shows which connection the name comparison chose.
    const auto leggi = [&](const QString& dbAzienda, const QString& dbComune) {
        const ContestoHost c{aziendaConArchivi, comune, dbAzienda, dbComune, "001", "00", dialoghi};
        return Leggi_CA_CAUMAG(c, "C", 2).valore.toString();
    };
    EXPECT_EQ(leggi("QAZI002", "QAZI002"), "az");
    // The comparison is exact: a difference in case, or the trailing blank in the next call, is
    // enough to make the names differ and send the read to the common database.
    EXPECT_EQ(leggi("QAZI002", "qazi002"), "comune");
    EXPECT_EQ(leggi("QAZI002", "QAZI002 "), "comune");
    EXPECT_EQ(leggi("QAZI002", "QCOMUNE"), "comune");
}

TEST_F(TipiDocumento, DatabaseErrorIsReportedAndToldApartFromFoundAndMissing) {
    const auto tipoDoc = Leggi_MG_TIPODOC(contestoChiuso(), 1, "DDT");
    EXPECT_EQ(tipoDoc.esito, Esito::kErroreDb);
    EXPECT_TRUE(tipoDoc.errore());
    EXPECT_EQ(tipoDoc.valore, "");
    // The reader only carries the failure in its result. The dialog entry appears after riporta,
    // and it has to name the routine that failed.
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    riporta(contestoChiuso(), tipoDoc.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_MG_TIPODOC"));

    // Without this the entry from the first half would still be there, and the check that the
    // second reader shows nothing would fail.
    dialoghi.svuota();
    const auto causale = Leggi_CA_CAUMAG(contestoChiuso(), "VEN", 1);
    EXPECT_EQ(causale.esito, Esito::kErroreDb);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    riporta(contestoChiuso(), causale.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_CA_CAUMAG"));
}

} // namespace
