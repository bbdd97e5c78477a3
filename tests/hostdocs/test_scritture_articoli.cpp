/*
 * Checks the writers that create an article and its dependent rows: VAT code, unit of measure,
 * variant, article unit and base price. Three callers are compared, the archive import, the
 * invoice import and the consortium import, which differ in how they treat the description, a
 * missing unit and a missing VAT code. A writer returns an EsitoScrittura whose Salta says whether
 * to stop and whose Msg holds the text for the caller; the dialog entry appears only when
 * riportato is called on it. The last tests cover Controlla_Parametri, which looks for the codes
 * of two charge groups in the master tables. VAT codes and units live in comune, articles and
 * prices in azienda.
 */
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "exchange/archive_ddt_import/AnagraficheDdtArchivio.h"
#include "exchange/invoice_import/AnagraficheFattureImportate.h"
#include "hostdocs/ControlloParametri.h"
#include "hostdocs/ScritturaCA_IVA.h"
#include "hostdocs/ScritturaCA_UM.h"
#include "hostdocs/ScritturaMG_ARTBASE.h"
#include "hostdocs/ScritturaMG_ARTBASEUM.h"
#include "hostdocs/ScritturaMG_ARTICOLI.h"
#include "hostdocs/ScritturaPZ_PREZZIBASE.h"

#include <QSqlRecord>

namespace {

// %1 takes the unit code. The archive and consortium imports return exactly this text, while the
// invoice import puts the writer's report in front of it.
const QString kUnitaNonCaricata =
    QStringLiteral("Non è stato possibile caricare in CA_UM l'unità di misura <%1>");

struct ScrittureArticoli : AmbienteHost {
    QSqlRecord riga(Db& db, const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.primaRiga(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        // Without a value the caller gets an empty record whose columns all read as null, so a
        // test that looks for nulls must first make sure the row was written.
        return r.valore.value_or(QSqlRecord());
    }
    int righe(Db& db, const QString& tabella) {
        return conta(db, "SELECT COUNT(*) FROM " + tabella);
    }
    // A table of the database that refuses every new row.
    static void rifiutaInserimenti(Db& db, const QString& tabella) {
        // arg replaces %1 wherever it occurs, so CA_UM gets a trigger named rifiuta_CA_UM, the
        // name needed to drop it later. Rows already in the table can still be read.
        esegui(db, QString("CREATE TRIGGER rifiuta_%1 BEFORE INSERT ON %1 BEGIN "
                           "SELECT RAISE(ABORT, 'riga rifiutata'); END")
                       .arg(tabella));
    }
    // The archive import's article with the rows that follow it.
    qint16 articoloArchivio(const QString& codice, const QString& um, const QString& descrizione,
                            qint16 iva, QString& msg) {
        // The article comes first, then its variant, then its unit, and the first failure ends the
        // chain. msg is set before the outcome is examined, so the caller also gets the text when
        // the article is refused.
        const RigaArticoloArchivio r{descrizione, iva};
        const EsitoScrittura base = ImportArchivio::INSERT_MG_ARTBASE(contesto(), codice, um, r);
        msg = base.Msg;
        if (riportato(base) != 0)
            return base.Salta;
        if (riportato(ImportArchivio::INSERT_MG_ARTICOLI(contesto(), codice, descrizione)) != 0)
            return 1;
        return riportato(nuovaUnitaArticolo(contesto(), FormaRiporto::Import, codice, um));
    }
};

TEST_F(ScrittureArticoli, ArchiveArticleCreatesItsMissingVatCodeAndUnit) {
    // Starts with a text to prove that a successful run clears it.
    QString msg = "precedente";
    EXPECT_EQ(articoloArchivio("OL'01", "KG", "  l'olio extra ", 20, msg), 0);
    EXPECT_EQ(msg, "");
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();

    // The master tables start without rows, so the row found here is the one the article writer
    // created for code 20. Its rate is 0 and its description a placeholder.
    const QSqlRecord iva = riga(comune, "SELECT * FROM CA_IVA");
    EXPECT_EQ(iva.value("Cod_Iva").toString(), "20");
    EXPECT_EQ(iva.value("des_iva").toString(), "IVA da definire");
    EXPECT_EQ(iva.value("Prc_Iva").toDouble(), 0);
    EXPECT_EQ(iva.value("des_iva_reg").toString(), "IVA ????");
    EXPECT_EQ(iva.value("ind_tipo_iva").toString(), "I");
    EXPECT_EQ(iva.value("flg_vol_affari").toString(), "1");

    const QSqlRecord um = riga(comune, "SELECT * FROM CA_UM");
    EXPECT_EQ(um.value("cod_um").toString(), "KG");
    // A created unit has its own code as description.
    EXPECT_EQ(um.value("des_um").toString(), "KG");
    EXPECT_EQ(um.value("ind_tipo_um").toString(), "01");

    const QSqlRecord base = riga(azienda, "SELECT * FROM MG_ARTBASE");
    // The code keeps its apostrophe, while the description is trimmed, put in capitals and given a
    // blank in its place: "  l'olio extra " becomes "L OLIO EXTRA".
    EXPECT_EQ(base.value("Cod_Art").toString(), "OL'01");
    EXPECT_EQ(base.value("Des_Articolo").toString(), "L OLIO EXTRA");
    EXPECT_EQ(base.value("ind_tiporiga").toString(), "A");
    EXPECT_EQ(base.value("cod_um").toString(), "KG");
    // The single VAT code of the archive row fills both the sales and the purchase column.
    EXPECT_EQ(base.value("cod_iva_ven").toString(), "20");
    EXPECT_EQ(base.value("cod_iva_acq").toString(), "20");
    EXPECT_TRUE(base.value("cod_cpart_ric").isNull());
    EXPECT_EQ(base.value("ind_tipoart").toString(), "02");
    EXPECT_EQ(base.value("flg_som_qta_multid").toString(), "1");

    const QSqlRecord variante = riga(azienda, "SELECT * FROM MG_ARTICOLI");
    EXPECT_EQ(variante.value("des_articolo").toString(), "L OLIO EXTRA");
    EXPECT_EQ(variante.value("prg_art").toInt(), 1);
    EXPECT_EQ(variante.value("qta_contenitore").toDouble(), 1);

    const QSqlRecord unita = riga(azienda, "SELECT * FROM MG_ARTBASEUM");
    EXPECT_EQ(unita.value("cod_um").toString(), "KG");
    EXPECT_EQ(unita.value("flg_principale").toString(), "0");
    EXPECT_EQ(unita.value("mlt_unimis").toDouble(), 1);
    EXPECT_EQ(unita.value("mlt_unimis_div").toDouble(), 1);
}

TEST_F(ScrittureArticoli, EveryCreatedMasterRowLeavesItsUserColumnsNull) {
    QString msg;
    // The article call creates five of the six rows and the price call the sixth. Both must be
    // ASSERTs, since a missing row would read as nulls and pass the checks below.
    ASSERT_EQ(articoloArchivio("A1", "KG", "olio", 20, msg), 0);
    ASSERT_EQ(riportato(nuovoPrezzoBase(contesto(), 2, "A1", "001")), 0);
    const struct {
        Db* db;
        const char* tabella;
    } tabelle[] = {{&comune, "CA_IVA"},        {&comune, "CA_UM"},
                   {&azienda, "MG_ARTBASE"},   {&azienda, "MG_ARTICOLI"},
                   {&azienda, "MG_ARTBASEUM"}, {&azienda, "PZ_PREZZIBASE"}};
    for (const auto& t : tabelle) {
        const QSqlRecord r = riga(*t.db, QString("SELECT * FROM %1").arg(t.tabella));
        for (const char* colonna :
             {"cod_utente_cre", "dat_utente_cre", "cod_utente_mod", "dat_utente_mod"})
            EXPECT_TRUE(r.value(colonna).isNull()) << t.tabella << "." << colonna;
    }
}

TEST_F(ScrittureArticoli, ArchiveVatCodesWithoutLookup) {
    esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('KG', 'KG')");
    // There is a gift type here, but not "SM", the one that VAT code 900 needs. Code 0 needs none.
    esegui(azienda, "INSERT INTO MG_TIPOOMAG (cod_tipoomag, Cod_Iva) VALUES ('OI', '4')");
    // A lookup of CA_IVA would now fail and be reported.
    esegui(comune, "DROP TABLE CA_IVA");
    const struct {
        const char* articolo;
        qint16 iva;
    } casi[] = {
        {"ZERO", 0}, {"NOSM", 900}, // the host has no gift type "SM": empty code
    };
    for (const auto& c : casi) {
        EXPECT_EQ(riportato(ImportArchivio::INSERT_MG_ARTBASE(contesto(), c.articolo, "KG",
                                                              RigaArticoloArchivio{"x", c.iva})),
                  0)
            << c.articolo;
        const QSqlRecord r =
            riga(azienda, "SELECT cod_iva_ven, cod_iva_acq FROM MG_ARTBASE WHERE cod_art = ?",
                 {c.articolo});
        // Both cases must store Null, not an empty text.
        EXPECT_TRUE(r.value(0).isNull()) << c.articolo;
        EXPECT_TRUE(r.value(1).isNull()) << c.articolo;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

TEST_F(ScrittureArticoli, ArchiveSpecialVatCodeIsTranslatedBeforeTheLookup) {
    esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('KG', 'KG')");
    esegui(comune, "INSERT INTO CA_IVA (Cod_Iva, des_iva) VALUES ('20', 'Iva 20')");
    // Code 900 stands for the VAT code of gift type "SM", here 4, while 920 comes out as 20. The
    // lookup in CA_IVA works with the translated code, so no row 900 or 920 is made.
    esegui(azienda, "INSERT INTO MG_TIPOOMAG (cod_tipoomag, Cod_Iva) VALUES ('SM', '4')");
    ASSERT_EQ(riportato(ImportArchivio::INSERT_MG_ARTBASE(contesto(), "A920", "KG",
                                                          RigaArticoloArchivio{"x", 920})),
              0);
    ASSERT_EQ(riportato(ImportArchivio::INSERT_MG_ARTBASE(contesto(), "A900", "KG",
                                                          RigaArticoloArchivio{"x", 900})),
              0);
    EXPECT_EQ(riga(azienda, "SELECT cod_iva_ven FROM MG_ARTBASE WHERE cod_art = 'A920'").value(0),
              "20");
    EXPECT_EQ(riga(azienda, "SELECT cod_iva_ven FROM MG_ARTBASE WHERE cod_art = 'A900'").value(0),
              "4");
    // 20 was there; 4 is created.
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_IVA WHERE des_iva = 'IVA da definire'"), 1);
}

TEST_F(ScrittureArticoli, UnitThatCannotBeCreatedStopsTheArticle) {
    // The unit is missing and cannot be added, so each import shows what it does when the article
    // has no unit.
    rifiutaInserimenti(comune, "CA_UM");

    const EsitoScrittura archivio =
        ImportArchivio::INSERT_MG_ARTBASE(contesto(), "A1", "KG", RigaArticoloArchivio{"x", 0});
    EXPECT_TRUE(dialoghi.voci().isEmpty()); // the writers show nothing, their caller does
    EXPECT_EQ(riportato(archivio), 1);
    // The archive import's Msg has only the unit text; the cause, reported by INSERT_CA_UM, is in
    // the dialog entry.
    EXPECT_EQ(archivio.Msg, kUnitaNonCaricata.arg("KG"));
    EXPECT_EQ(dialoghi.voci().size(), 1);
    EXPECT_TRUE(dialoghi.voci().first().testo.startsWith("Errore nella Sub INSERT_CA_UM :"));
    dialoghi.svuota();

    const EsitoScrittura fattura = ImportFatture::INSERT_MG_ARTBASE(
        contesto(), RigaArticoloFattura{"A2", "A", "KG", "olio", "22"});
    EXPECT_EQ(riportato(fattura), 1);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    // The invoice import joins both: the text of the dialog entry, a full stop and a blank, then
    // the unit text.
    EXPECT_EQ(fattura.Msg, dialoghi.voci().first().testo + ". " + kUnitaNonCaricata.arg("KG"));
    dialoghi.svuota();

    // The consortium import does not create units.
    esegui(comune, "DROP TRIGGER rifiuta_CA_UM");
    const EsitoScrittura consorzio =
        nuovoArticoloSuUnitaEsistente(contesto(), "22", "A3", "N.", "olio", "0401001");
    // The trigger is gone by now, so an insert would succeed. The refusal and the empty CA_UM
    // below show that none was tried.
    EXPECT_EQ(consorzio.Salta, 1);
    EXPECT_EQ(consorzio.Msg, kUnitaNonCaricata.arg("N."));
    EXPECT_TRUE(dialoghi.voci().isEmpty());

    EXPECT_EQ(righe(azienda, "MG_ARTBASE"), 0);
    EXPECT_EQ(righe(comune, "CA_UM"), 0);
    // Still empty although the consortium call passed VAT code "22": a missing unit stops the work
    // before a VAT code is created.
    EXPECT_EQ(righe(comune, "CA_IVA"), 0);
}

TEST_F(ScrittureArticoli, InvoiceArticleTakesTheLineAsItIs) {
    esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'N.')");
    // 26 characters and 49 x. The stored description must be the first 60, with small letters and
    // apostrophe kept, where the archive import would change both.
    const QString lunga = "Olio extravergine d'oliva " + QString(49, 'x'); // 75 characters
    EXPECT_EQ(ImportFatture::INSERT_MG_ARTBASE(contesto(),
                                               RigaArticoloFattura{"F1", "A", "N.", lunga, ""})
                  .Msg,
              "");
    EXPECT_EQ(riportato(ImportFatture::INSERT_MG_ARTICOLI(contesto(), "F1", lunga)), 0);
    EXPECT_EQ(riportato(nuovaUnitaArticolo(contesto(), FormaRiporto::Import, "F1", "N.")), 0);
    const QSqlRecord base = riga(azienda, "SELECT * FROM MG_ARTBASE");
    EXPECT_EQ(base.value("Des_Articolo").toString(), lunga.left(60));
    // An empty VAT code is stored as an empty text here, whereas the archive import stores Null
    // for its code 0.
    EXPECT_FALSE(base.value("cod_iva_ven").isNull());
    EXPECT_EQ(base.value("cod_iva_ven").toString(), "");
    EXPECT_EQ(base.value("cod_iva_acq").toString(), "");
    EXPECT_EQ(riga(azienda, "SELECT des_articolo FROM MG_ARTICOLI").value(0), lunga.left(60));
    EXPECT_EQ(righe(comune, "CA_IVA"), 0); // the VAT code is the row writer's business

    // A refused article row: its report is the message.
    const EsitoScrittura rifiutato =
        ImportFatture::INSERT_MG_ARTBASE(contesto(), RigaArticoloFattura{"F1", "A", "N.", "x", ""});
    EXPECT_NE(rifiutato.Msg, "");
    riportato(rifiutato);
    EXPECT_EQ(dialoghi.voci().size(), 1);
    EXPECT_TRUE(dialoghi.voci().first().testo.startsWith("Errore nella Sub INSERT_MG_ARTBASE :"));
}

TEST_F(ScrittureArticoli, ConsortiumArticleWithVatCodeAccountAndPrice) {
    esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'N.')");
    // The unit must already be in CA_UM, as this call does not create it. The VAT code "10" may be
    // missing and is then added with the placeholder description.
    const EsitoScrittura base =
        nuovoArticoloSuUnitaEsistente(contesto(), "10", "C'1", "N.", "Quota d'iscrizione", "0401");
    EXPECT_EQ(base.Salta, 0);
    EXPECT_EQ(base.Msg, "");
    EXPECT_EQ(riportato(nuovaVarianteArticolo(contesto(), FormaRiporto::Sistema, "C'1",
                                              "Quota d'iscrizione")),
              0);
    EXPECT_EQ(riportato(nuovaUnitaArticolo(contesto(), FormaRiporto::Sistema, "C'1", "N.")), 0);
    EXPECT_EQ(riportato(nuovoPrezzoBase(contesto(), 1.5, "C'1", "001")), 0);

    const QSqlRecord articolo = riga(azienda, "SELECT * FROM MG_ARTBASE");
    EXPECT_EQ(articolo.value("Des_Articolo").toString(), "Quota d'iscrizione");
    // The last argument of the article call, the account, ends up here; articles from the archive
    // import have Null in this column.
    EXPECT_EQ(articolo.value("cod_cpart_ric").toString(), "0401");
    EXPECT_EQ(articolo.value("cod_iva_acq").toString(), "10");
    EXPECT_EQ(riga(comune, "SELECT des_iva FROM CA_IVA WHERE Cod_Iva = '10'").value(0),
              "IVA da definire");
    EXPECT_EQ(riga(azienda, "SELECT des_articolo FROM MG_ARTICOLI").value(0), "Quota d'iscrizione");
    const QSqlRecord prezzo = riga(azienda, "SELECT * FROM PZ_PREZZIBASE");
    EXPECT_EQ(prezzo.value("Prz_Listino").toDouble(), 1.5);
    EXPECT_EQ(prezzo.value("cod_dep").toString(), "000");
    EXPECT_EQ(prezzo.value("prg_listino").toInt(), 1);
    EXPECT_EQ(prezzo.value("cod_listino").toString(), "001");
    EXPECT_EQ(prezzo.value("cod_art").toString(), "C'1");

    // A VAT code that cannot be created leaves its report, and the article is written.
    rifiutaInserimenti(comune, "CA_IVA");
    // Code 99 is new and its insert is refused. Unlike a missing unit, this does not stop the
    // article.
    const EsitoScrittura senzaIva =
        nuovoArticoloSuUnitaEsistente(contesto(), "99", "C2", "N.", "x", "0401");
    // riportato returns 0 and still adds an entry: its result says whether to stop, not whether
    // something was shown.
    EXPECT_EQ(riportato(senzaIva), 0);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(senzaIva.Msg, dialoghi.voci().first().testo);
    // The consortium import uses the longer report form, with the cause on a new line, instead of
    // the one-line form of the other two imports.
    EXPECT_TRUE(senzaIva.Msg.startsWith(
        "Si è verificato il seguente errore nella Sub INSERT_CA_IVA :\n\r"));
    // Article C'1 and article C2, the one whose VAT code failed.
    EXPECT_EQ(righe(azienda, "MG_ARTBASE"), 2);
}

TEST_F(ScrittureArticoli, VatWritersNeverRaiseTheirFlag) {
    // The code is already there, so both inserts below are refused as duplicates. Salta stays 0
    // and Msg alone tells of the failure, so a caller that looks only at Salta would miss it.
    esegui(comune, "INSERT INTO CA_IVA (Cod_Iva) VALUES ('22')");
    const EsitoScrittura archivio = nuovaIvaDaDefinire(contesto(), FormaRiporto::Import, "22");
    EXPECT_EQ(archivio.Salta, 0);
    EXPECT_TRUE(archivio.Msg.startsWith("Errore nella Sub INSERT_CA_IVA :"));
    const EsitoScrittura fatture = nuovaIvaDaDefinire(contesto(), FormaRiporto::Import, "22");
    EXPECT_EQ(fatture.Salta, 0);
    EXPECT_FALSE(fatture.Msg.isEmpty());
    EXPECT_TRUE(dialoghi.voci().isEmpty()); // the writers show nothing, their caller does
    riportato(archivio);
    riportato(fatture);
    EXPECT_EQ(dialoghi.voci().size(), 2);

    esegui(comune, "INSERT INTO CA_UM (cod_um) VALUES ('KG')");
    const EsitoScrittura unita = nuovaUnitaMisura(contesto(), "KG");
    // The unit writer does raise Salta on a duplicate, because an article cannot go on without its
    // unit.
    EXPECT_EQ(unita.Salta, 1);
    EXPECT_TRUE(unita.Msg.startsWith("Errore nella Sub INSERT_CA_UM :"));
    EXPECT_TRUE(nuovaUnitaMisura(contesto(), "LT").Msg.isEmpty());
    // KG from the setup and LT, which was new; the refused duplicate adds nothing.
    EXPECT_EQ(conta(comune, "SELECT COUNT(*) FROM CA_UM"), 2);
}

// Loads the four master tables with the codes that both groups need, so a test can start from two
// valid groups and make one code wrong at a time.
struct ControlloParametriConsorzio : ScrittureArticoli {
    void SetUp() override {
        ScrittureArticoli::SetUp();
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc) VALUES ('BLC'), ('BLQ')");
        // Account 0401009 exists, but under plan 'ALT' and not 'STD'. A search by account number
        // alone would find it.
        esegui(comune, "INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont) VALUES "
                       "('STD', '0401001'), ('STD', '0401002'), ('ALT', '0401009')");
        esegui(comune, "INSERT INTO CA_IVA (Cod_Iva) VALUES ('22'), ('10')");
        esegui(azienda, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('001'), ('002')");
    }
    // The blanks around BLC belong to the case: the document type must be found after trimming.
    // Both functions return a fresh group, which a test can alter freely.
    static GruppoAddebito contrassegni() { return {" BLC ", "0401001", "22", "001"}; }
    static GruppoAddebito quote() { return {"BLQ", "0401002", "10", "002"}; }
};

TEST_F(ControlloParametriConsorzio, FirstMissingCodeIsNamed) {
    // The price list is the last code of a group. Combined with a second group in which every code
    // is missing, it shows that the first group is checked to its end before the second begins.
    GruppoAddebito senzaListino = contrassegni();
    senzaListino.listino = "009";
    const GruppoAddebito tuttoMancante{"XXX", "9", "99", "999"};
    GruppoAddebito altroPiano = quote();
    altroPiano.conto = "0401009";
    GruppoAddebito senzaTipo = contrassegni();
    // The message must name the trimmed code, <ZZZ>.
    senzaTipo.tipoDocumento = "  ZZZ ";
    GruppoAddebito senzaIva = quote();
    senzaIva.codiceIva = "5";
    const struct {
        GruppoAddebito contrassegni;
        GruppoAddebito quote;
        // An empty text means that all eight codes were found.
        const char* messaggio;
    } casi[] = {
        {contrassegni(), quote(), ""},
        {senzaListino, tuttoMancante, "Il Listino <009> non esiste in PZ_LISTINI"},
        {contrassegni(), altroPiano, "Il Conto <0401009> non esiste in CA_PIACON"},
        {senzaTipo, quote(), "Il Tipo Documento <ZZZ> non esiste in MG_TIPODOC"},
        {contrassegni(), senzaIva, "Il Codice Iva <5> non esiste in CA_IVA"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Controlla_Parametri(contesto(), c.contrassegni, c.quote).valore, c.messaggio);
    // The result is a text for the caller; the check itself shows no dialog.
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

} // namespace
