/*
 * Checks how ImportArchivio::INSERT_MG_MOVMAGR converts a raw archive record into a row of
 * MG_MOVMAGR, creating master data on the way where the host lacks it. What follows the first two
 * characters of the article code decides the kind of row: a lower-case letter such as d gives a
 * row without article, while A1 or D is an article code. VAT code, gift type and revenue account
 * are then derived from numbers and from the import's parameters. The tests change one field of
 * riga(), call the writer directly and read the result with scritta(). The outcome is in Salta and
 * Msg; dialogs appear when the caller passes the failures to riporta().
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "exchange/archive_ddt_import/ScrittureDdtArchivio.h"

#include <QSqlRecord>

namespace {

// Rows of an archive DDT of 1 March 2011 on movement 700; article A1 is known to the host.
struct ScritturaRigheArchivio : AmbienteHost {
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                        "VALUES ('DT', 'VEN', 'BLV')");
        // Gift type SM brings its own VAT code, 21, which the row with archive code 900 has to
        // pick up.
        esegui(azienda, "INSERT INTO MG_TIPOOMAG (cod_tipoomag, Cod_Iva) VALUES ('SM', '21')");
        esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('KG', 'KG')");
        // 300 is left out, so a row that uses it must create it first.
        esegui(comune, "INSERT INTO CA_IVA (Cod_Iva) VALUES ('20'), ('21'), ('4')");
        esegui(azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, cod_um) "
                        "VALUES ('A1', 'OLIO', 'KG')");
        // With this row and the unit row below, A1 is complete and the writer has no master data
        // to add for it.
        esegui(azienda, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES ('A1', 1)");
        esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um) VALUES ('A1', 'KG')");
        parametri.tipoDoc = "DT";
        parametri.deposito = "D01";
        // One account for each class digit, the digit being the last character: class 3 gives
        // 080103.
        for (int classe = 0; classe < 10; ++classe)
            parametri.contiRicavo[std::size_t(classe)] = QString("08010%1").arg(classe);
        // A date packed as day, month, year in one integer, the day without leading zero: 1032011
        // is 1 03 2011.
        parametri.dataDdt = 1032011;
    }

    // Text is left as raw as an archive record: blanks at the ends, an apostrophe, a lower-case
    // unit. The tests expect the writer to tidy it.
    static RigaArchivio riga(const QString& codice = QStringLiteral("xxA1")) {
        RigaArchivio r;
        r.codiceArticolo = codice;
        r.descrizione = " olio d'oliva ";
        r.um = "kg";
        r.quantita = 3;
        r.prezzo = 1.5;
        r.sconto1 = 10;
        r.sconto2 = 0;
        r.codiceIva = 20;
        r.classeRicavo = "3";
        r.colli = 2;
        r.testoA = " lotto 5 ";
        r.testoB = "";
        return r;
    }

    // Hands back an empty optional when there is no row, since several tests expect just that; a
    // failed query is reported here, so it can't be mistaken for a missing row.
    std::optional<QSqlRecord> scritta(qint16 numero) {
        const auto r = azienda.primaRiga(
            "SELECT * FROM MG_MOVMAGR WHERE prg_movimento = 700 AND prg_movimento_riga = ?",
            {numero});
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore;
    }

    // Open to change by a test: the framework builds a new fixture object for each one, so nothing
    // carries over.
    ParametriRigheArchivio parametri;
};

TEST_F(ScritturaRigheArchivio, AnArticleRowOfAKnownArticle) {
    const EsitoScrittura esito =
        ImportArchivio::INSERT_MG_MOVMAGR(contesto(), 700, 1, riga(), parametri);
    ASSERT_EQ(esito.Salta, 0) << esito.Msg.toStdString();
    EXPECT_EQ(esito.Msg, "");
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    const auto r = scritta(1);
    ASSERT_TRUE(r);
    // 3 x 1.5 = 4.5, less the first discount of 10 percent, is 4.05. The second discount is 0 and
    // changes nothing.
    for (const char* importo :
         {"val_merce_doc", "val_merce", "val_importo_doc", "val_merce_nosp_doc"})
        EXPECT_DOUBLE_EQ(r->value(importo).toDouble(), 4.05) << importo;
    EXPECT_EQ(r->value("Cod_Art").toString(), "A1");
    EXPECT_EQ(r->value("prg_art").toInt(), 1);
    EXPECT_EQ(r->value("ind_tiporiga").toString(), "A");
    EXPECT_EQ(r->value("Cod_Um_Doc").toString(), "KG");
    // The record's text is used, not the article's "OLIO": trimmed, in capitals and with the
    // apostrophe turned into a space.
    EXPECT_EQ(r->value("Des_articolo_riga").toString(), "OLIO D OLIVA");
    EXPECT_DOUBLE_EQ(r->value("prc_sconto1").toDouble(), 10);
    EXPECT_EQ(r->value("num_colli").toInt(), 2);
    EXPECT_EQ(r->value("des_campo_libero5").toString(), "lotto 5");
    // An empty text is stored as NULL, not as an empty string.
    EXPECT_TRUE(r->isNull("des_campo_libero4"));
    EXPECT_EQ(r->value("cod_cpartita").toString(), "080103");
    EXPECT_EQ(r->value("cod_dep_mov").toString(), "D01");
    EXPECT_EQ(r->value("Cod_Caumag").toString(), "VEN");
    // The document date and the change date both come from the packed date of the parameters.
    EXPECT_EQ(r->value("Dat_Doc").toDate(), QDate(2011, 3, 1));
    EXPECT_EQ(r->value("dat_utente_mod").toDate(), QDate(2011, 3, 1));
    EXPECT_EQ(r->value("num_esercizio").toInt(), 2011);
    EXPECT_EQ(r->value("cod_utente_cre").toString(), "Uxem");
    EXPECT_EQ(r->value("cod_utente_mod").toString(), "Uxem");
}

TEST_F(ScritturaRigheArchivio, VatCodesAndGiftTypes) {
    struct Caso {
        qint16 codice;
        const char* iva; // nullptr: NULL
        const char* omaggio;
    };
    // The archive code carries VAT and gift type together. 920 gives VAT 20 with gift OI, 804
    // gives VAT 4 with gift OM, and 900 gives gift SM, whose VAT code 21 is read from MG_TIPOOMAG.
    // 20 and 300 are plain VAT codes without gift, and 0 leaves both columns NULL.
    const Caso casi[] = {
        {0, nullptr, nullptr}, {20, "20", nullptr}, {900, "21", "SM"},
        {920, "20", "OI"},     {804, "4", "OM"},    {300, "300", nullptr},
    };
    qint16 numero = 0;
    for (const Caso& caso : casi) {
        // A description row keeps article data out of the way; it still carries VAT code and gift
        // type.
        RigaArchivio r = riga("xxd");
        r.codiceIva = caso.codice;
        const EsitoScrittura esito =
            ImportArchivio::INSERT_MG_MOVMAGR(contesto(), 700, ++numero, r, parametri);
        ASSERT_EQ(esito.Salta, 0) << caso.codice << esito.Msg.toStdString();
        const auto scritto = scritta(numero);
        ASSERT_TRUE(scritto);
        // Null is tested apart from the value, because toString() gives an empty string for a NULL
        // column too.
        EXPECT_EQ(scritto->isNull("cod_iva"), caso.iva == nullptr) << caso.codice;
        if (caso.iva) {
            EXPECT_EQ(scritto->value("cod_iva").toString(), caso.iva) << caso.codice;
        }
        EXPECT_EQ(scritto->isNull("cod_tipoomag"), caso.omaggio == nullptr) << caso.codice;
        if (caso.omaggio) {
            EXPECT_EQ(scritto->value("cod_tipoomag").toString(), caso.omaggio) << caso.codice;
        }
    }
    // The code the host lacked was created for its row.
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_IVA WHERE Cod_Iva = '300'"), 1);
}

TEST_F(ScritturaRigheArchivio, RevenueClassPicksTheAccountParameter) {
    struct Caso {
        const char* classe;
        const char* conto;
    };
    // A class that is no digit, blank or letter, falls back to the account of class 0.
    const Caso casi[] = {{"3", "080103"}, {" ", "080100"}, {"x", "080100"}, {"9", "080109"}};
    qint16 numero = 0;
    for (const Caso& caso : casi) {
        RigaArchivio r = riga("xxd");
        r.classeRicavo = caso.classe;
        // The increment may stand inside the macro, since ASSERT_EQ evaluates its arguments once.
        ASSERT_EQ(ImportArchivio::INSERT_MG_MOVMAGR(contesto(), 700, ++numero, r, parametri).Salta,
                  0);
        EXPECT_EQ(scritta(numero)->value("cod_cpartita").toString(), caso.conto) << caso.classe;
    }
    // Class "a" leads to account 0, which is now blank: the column must be NULL rather than hold
    // the spaces.
    parametri.contiRicavo[0] = "  ";
    RigaArchivio r = riga("xxd");
    r.classeRicavo = "a";
    ASSERT_EQ(ImportArchivio::INSERT_MG_MOVMAGR(contesto(), 700, ++numero, r, parametri).Salta, 0);
    EXPECT_TRUE(scritta(numero)->isNull("cod_cpartita"));
}

TEST_F(ScritturaRigheArchivio, RowKindsFromTheArticleCode) {
    struct Caso {
        const char* codice;
        const char* um;
        const char* tipo;
        const char* umScritta; // nullptr: NULL
    };
    // The four records come without a unit, and the xxm row is the one that gets a unit all the
    // same.
    const Caso casi[] = {
        {"xxd", "", "D", nullptr},
        {"xxk", "", "C", nullptr},
        {"xxf", "", "F", nullptr},
        {"xxm", "", "M", "N."},
    };
    qint16 numero = 0;
    for (const Caso& caso : casi) {
        RigaArchivio r = riga(caso.codice);
        r.um = caso.um;
        ASSERT_EQ(ImportArchivio::INSERT_MG_MOVMAGR(contesto(), 700, ++numero, r, parametri).Salta,
                  0);
        const auto scritto = scritta(numero);
        EXPECT_EQ(scritto->value("ind_tiporiga").toString(), caso.tipo);
        EXPECT_TRUE(scritto->isNull("Cod_Art"));
        EXPECT_TRUE(scritto->isNull("prg_art"));
        EXPECT_EQ(scritto->isNull("Cod_Um_Doc"), caso.umScritta == nullptr) << caso.codice;
    }
    // No master data for rows other than articles.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASE"), 1);
}

TEST_F(ScritturaRigheArchivio, ANewArticleGetsItsMasterRowsWithTheRow) {
    const EsitoScrittura esito =
        ImportArchivio::INSERT_MG_MOVMAGR(contesto(), 700, 1, riga("xxD"), parametri);
    ASSERT_EQ(esito.Salta, 0) << esito.Msg.toStdString();
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTICOLI WHERE Cod_Art = 'D'"), 1);
    EXPECT_EQ(
        conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASEUM WHERE cod_art = 'D' AND cod_um = 'KG'"),
        1);
    EXPECT_EQ(scritta(1)->value("Cod_Art").toString(), "D");
}

TEST_F(ScritturaRigheArchivio, ANewArticleRefusedByMG_ARTICOLIWritesNoRow) {
    // Lets the insert in MG_ARTBASE through and refuses the next one, so creation stops halfway.
    esegui(azienda, "CREATE TRIGGER rifiuta BEFORE INSERT ON MG_ARTICOLI "
                    "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    const EsitoScrittura esito =
        ImportArchivio::INSERT_MG_MOVMAGR(contesto(), 700, 1, riga("xxB2"), parametri);
    EXPECT_EQ(esito.Salta, 1);
    // The article is named by its code without the two leading characters.
    EXPECT_EQ(esito.Msg, "La Anagrafica dell'articolo <B2> non è importabile in MG_ARTICOLI");
    EXPECT_FALSE(scritta(1));
    // The base row written before the refusal stays: the writer doesn't undo its earlier steps,
    // and this test opens no transaction around it.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'B2'"), 1);
}

TEST_F(ScritturaRigheArchivio, AVatCodeThatCannotBeCreatedFailsTheRow) {
    // Set after SetUp has filled the table, so it hits the creation of code 300 alone.
    esegui(comune, "CREATE TRIGGER rifiuta BEFORE INSERT ON CA_IVA "
                   "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    RigaArchivio r = riga("xxd");
    r.codiceIva = 300;
    const EsitoScrittura esito =
        ImportArchivio::INSERT_MG_MOVMAGR(contesto(), 700, 1, r, parametri);
    EXPECT_EQ(esito.Salta, 1);
    // Just the start is compared, as the rest depends on the error text of the database.
    EXPECT_TRUE(esito.Msg.startsWith("Errore nella Sub INSERT_CA_IVA :"))
        << esito.Msg.toStdString();
    // The VAT code is dealt with before the row, so a failure there leaves no row behind.
    EXPECT_FALSE(scritta(1));
}

TEST_F(ScritturaRigheArchivio, ARefusedInsertGivesTheImportsMessage) {
    ASSERT_EQ(ImportArchivio::INSERT_MG_MOVMAGR(contesto(), 700, 1, riga("xxd"), parametri).Salta,
              0);
    // Same movement and row number again. Being a description row, it needs no article data, which
    // leaves the insert itself as the point of failure.
    const EsitoScrittura esito =
        ImportArchivio::INSERT_MG_MOVMAGR(contesto(), 700, 1, riga("xxd"), parametri);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << "the writer shows nothing";
    riporta(contesto(), esito.Fallimenti); // the import's run shows it
    EXPECT_EQ(esito.Salta, 1);
    EXPECT_TRUE(esito.Msg.startsWith("Errore nella Sub INSERT_MG_MOVMAGR :"))
        << esito.Msg.toStdString();
    // Database errors may span lines; the message must come out on a single one.
    EXPECT_FALSE(esito.Msg.contains('\n'));
    ASSERT_EQ(dialoghi.voci().size(), 1);
    // The dialog and the returned message have to be the same text, so what the user sees matches
    // what the import holds in Msg.
    EXPECT_EQ(dialoghi.voci().first().testo, esito.Msg);
}

} // namespace
