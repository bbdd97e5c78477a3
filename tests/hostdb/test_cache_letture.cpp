/*
 * These tests run the cached readers of the host tables beside the plain readers and expect the
 * same outcome and value from both. The fixture fills the company and common databases, then each
 * test builds its own cache, so no kept row passes from one test to the next. Whether a read came
 * from memory is judged by the connection's statement counter: a snapshot is taken, the reads run,
 * and the counter must stand still or grow by a known amount. Further tests write, commit and roll
 * back between reads, on the same connection or another, to fix when a kept row must be dropped.
 * The last two cover party records collected by a scan, which answer from their own store and fall
 * back on the cache for codes no scan handed in.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/Articoli.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/NazioniLocalita.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

namespace {

// The routine a caller of the row readers names for their failure.
const QString kRoutine = QStringLiteral("Leggi_Per_Selettore");

// Fixture with two connections: azienda for the company tables and comune for the shared CA_
// tables. The helpers esito and unita do a caller's part, because the readers only return a
// failure and leave showing it to whoever called them.
class Cache : public AmbienteHost {
protected:
    // The test stands for the run: it takes the value and shows the failure given back.
    template <typename T> qint16 esito(const Lettura<T>& letto, T& valore) {
        // The value is taken before the outcome is looked at, so on a miss or a failure the
        // variable receives whatever the reader gave back. ErrorsAreReportedAtEveryCall relies on
        // this to see "prima" come back.
        valore = letto.valore;
        if (letto.errore())
            riporta(dialoghi, letto.fallimento);
        return letto.esito;
    }
    // The unit reader's values in the outs the test keeps.
    qint16 unita(const Lettura<UnitaArticolo>& u, qint16& principale, QString& moltiplicatore,
                 QString& divisore) {
        // All three values are copied whatever the outcome. A caller that passed its own
        // principale to the reader therefore finds it again after a miss, as NotFoundIsNeverKept
        // checks with 9.
        principale = u.valore.principale;
        moltiplicatore = u.valore.moltiplicatore;
        divisore = u.valore.divisore;
        if (u.errore())
            riporta(dialoghi, u.fallimento);
        return u.esito;
    }
    // The base set-up goes first, because the inserts need its connections and tables; only
    // XX_TAB_CATVINO is created here. Expected texts further down depend on these rows, so a
    // changed value must be changed in the tests too.
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(azienda, "CREATE TABLE XX_TAB_CATVINO (Cod_Cat varchar(15) NOT NULL PRIMARY KEY, "
                        "Alco_Tot varchar(10))");
        esegui(azienda, "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Alco_Tot) VALUES ('CAT1', '13')");
        // The blanks around ' Trasporto ' are deliberate data: the readers must give "Trasporto",
        // so a cache that returned the raw column would be noticed.
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                        "des_campo_libero2, cod_gruppo_tipodoc) "
                        "VALUES ('DDT', ' Trasporto ', 'VEN', 'IMBO STAMPA', 'BLV')");
        // 'NUL' is a row that exists with Null columns. It keeps the case "found but empty" apart
        // from 'NONE', which has no row.
        esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, des_caumag, "
                       "ind_tipo_caum) VALUES ('VEN', '-', 'Vendita', 3), ('NUL', NULL, NULL, "
                       "NULL)");
        // des_campo_libero3 holds 'CAT1', the key of the XX_TAB_CATVINO row above. Selector 6
        // follows it: VINO leads to CAT1, and CAT1 to Alco_Tot '13'.
        esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                        "des_campo_libero4, des_campo_libero20, val_costo_std, dat_campo_libero12) "
                        "VALUES ('VINO', 'Rosso', 'CAT1', '0.75', '2023CERT', 2.5, '2023-01-02')");
        esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, Flg_Principale, mlt_unimis, "
                        "mlt_unimis_div) VALUES ('VINO', 'BT', 0, 1, 0.75)");
        esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep) "
                        "VALUES ('001', 0, 0, 'Cantina'), ('002', 2, 0, 'Conto terzi')");
        // '000101' can be found by its code, its cod_piva or its cod_cfisc; '000102' has Null in
        // all the other columns listed. The name ' Enoteca ' again carries blanks that must be
        // trimmed.
        esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, "
                       "Cod_naz, cod_piva, cod_cfisc, cod_cap_res, des_localita_res, "
                       "sig_prov_res, des_localita_fis, flg_piva_ver, val_campo_libero9) VALUES "
                       "('000101', ' Enoteca ', 'Via Roma 1', 'IT', '01234567890', "
                       "'RSSMRA80A01H501U', '12051', 'ALBA', 'CN', 'ALBA', '1', 1), "
                       "('000102', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                       "NULL)");
        esegui(comune, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso, "
                       "cod_pae_uic) VALUES ('IT', '0', ' ITALIA ', 'IT', '086'), "
                       "('XX', NULL, 'SENZA', NULL, NULL)");
        esegui(comune, "INSERT INTO CA_NOMEN_COMB (cod_nomen_comb, des_nomen_comb, "
                       "des_unimis_supp) VALUES ('22042138', 'Vini', 'W2001234')");
        esegui(azienda,
               "INSERT INTO CO_VETTORI (cod_vettore, sig_targa) VALUES ('V1', ' AB123CD ')");
    }
};

// The plain reader supplies the expected result at each step, so this test proves agreement
// between the two and not that a given value is right. A selector added to a reader needs its loop
// range widened here.
TEST_F(Cache, GivesTheSameValuesAsTheReaders) {
    // The work type is part of the context, so each type gets a cache of its own and rows read
    // under "00" cannot answer for "01".
    for (const char* tipoLavoro : {"00", "01"}) {
        CacheLetture cache(contesto(tipoLavoro));
        for (int giro = 0; giro < 2; ++giro) { // the second round comes from the cache
            for (const char* codice : {"DDT", "NONE"}) {
                // The range runs from -1 so that selectors at the edges are compared as well, not
                // just those that name a column.
                for (qint16 s = -1; s <= 21; ++s) {
                    const auto attesa = Leggi_MG_TIPODOC(contesto(tipoLavoro), s, codice);
                    const auto letta = cache.Leggi_MG_TIPODOC(s, codice);
                    EXPECT_EQ(letta.esito, attesa.esito) << codice << s;
                    EXPECT_EQ(letta.valore, attesa.valore) << codice << s;
                }
            }
            for (const char* codice : {"VEN", "NUL", "NONE"}) {
                for (qint16 s = 0; s <= 6; ++s) {
                    const auto attesa = Leggi_CA_CAUMAG(contesto(tipoLavoro), codice, s);
                    const auto letta = cache.Leggi_CA_CAUMAG(codice, s);
                    EXPECT_EQ(letta.esito, attesa.esito) << codice << s;
                    EXPECT_EQ(letta.valore, attesa.valore) << codice << s;
                }
            }
            for (const char* codice : {"VINO", "NONE"}) {
                for (qint16 s = -1; s <= 33; ++s) {
                    const auto attesa = Leggi_MG_ArtBase(contesto(tipoLavoro), codice, s);
                    const auto letta = cache.Leggi_MG_ArtBase(codice, s);
                    EXPECT_EQ(letta.esito, attesa.esito) << codice << s;
                    EXPECT_EQ(letta.valore, attesa.valore) << codice << s << tipoLavoro;
                }
            }
            for (const char* codice : {"001", "002", "NONE"}) {
                for (qint16 s = 0; s <= 10; ++s) {
                    // This reader takes the value the caller already holds. Both sides start from
                    // "prima", so a case that leaves the value alone must match too. The read has
                    // finished with letta before the helper assigns to it.
                    QString letta = "prima";
                    const auto attesa = Leggi_MG_DEPOSITI(contesto(tipoLavoro), s, codice, "prima");
                    EXPECT_EQ(esito(cache.Leggi_MG_DEPOSITI(s, codice, letta), letta),
                              attesa.esito);
                    EXPECT_EQ(letta, attesa.valore) << codice << s;
                }
            }
            // The last two codes are the cod_piva and cod_cfisc of '000101'. With the plain
            // selectors they are tried as party codes, and with the two below as search keys.
            for (const char* codice :
                 {"000101", "000102", "NONE", "01234567890", "RSSMRA80A01H501U"}) {
                for (qint16 s = -1; s <= 30; ++s) {
                    const auto attesa = Leggi_CA_ANAGRAFICHE(contesto(tipoLavoro), codice, s);
                    const auto letta = cache.Leggi_CA_ANAGRAFICHE(codice, s);
                    EXPECT_EQ(letta.esito, attesa.esito) << codice << s;
                    EXPECT_EQ(letta.valore, attesa.valore) << codice << s;
                }
                // These two selectors search by another column and give back the party's code, as
                // '99999999999' gives "000900" in the rollback test. The cache must therefore
                // answer for keys other than cod_anagra.
                for (qint16 s : {kPerCodiceFiscale, kPerPartitaIva}) {
                    const auto attesa = Leggi_CA_ANAGRAFICHE(contesto(tipoLavoro), codice, s);
                    const auto letta = cache.Leggi_CA_ANAGRAFICHE(codice, s);
                    EXPECT_EQ(letta.esito, attesa.esito) << codice << s;
                    EXPECT_EQ(letta.valore, attesa.valore) << codice << s;
                }
            }
            for (const char* codice : {"IT", "XX", "NONE"}) {
                for (qint16 s = 0; s <= 4; ++s) {
                    const auto attesa = Leggi_CA_NAZIONI_CAMPO(contesto(tipoLavoro), codice, s);
                    const auto letta = cache.Leggi_CA_NAZIONI_CAMPO(codice, s);
                    EXPECT_EQ(letta.esito, attesa.esito) << codice << s;
                    EXPECT_EQ(letta.valore, attesa.valore) << codice << s;
                }
                // All four fields start as "prima", so a field that one reader fills and the other
                // leaves alone shows up as a difference.
                const DatiNazione prima{"prima", "prima", "prima", "prima"};
                const auto attesa = Leggi_CA_NAZIONI(contesto(tipoLavoro), codice, prima);
                const DatiNazione& a = attesa.valore;
                const auto letta = cache.Leggi_CA_NAZIONI(codice, prima);
                const DatiNazione& l = letta.valore;
                EXPECT_EQ(letta.esito, attesa.esito);
                // The fields are compared as one list, so a failure prints the four values of each
                // side together.
                EXPECT_EQ(QStringList({l.iso, l.area, l.uic, l.nome}),
                          QStringList({a.iso, a.area, a.uic, a.nome}))
                    << codice;
            }
            for (const char* codice : {"V1", "NONE"}) {
                for (qint16 s = 0; s <= 2; ++s) {
                    const auto attesa = Leggi_CO_VETTORI(contesto(tipoLavoro), codice, s);
                    const auto letta = cache.Leggi_CO_VETTORI(codice, s);
                    EXPECT_EQ(letta.esito, attesa.esito) << codice << s;
                    EXPECT_EQ(letta.valore, attesa.valore) << codice << s;
                }
            }
            for (const char* um : {"BT", "KG"}) {
                // Both start from the same 5 because the reader is given the caller's value: for
                // 'KG', which VINO does not have, that value comes back, and unequal starts would
                // look like a difference.
                qint16 p1 = 5, p2 = 5;
                QString m1, d1, m2, d2;
                EXPECT_EQ(
                    unita(cache.Leggi_MG_ARTBASEUM("VINO", um, p1), p1, m1, d1),
                    unita(Leggi_MG_ARTBASEUM(contesto(tipoLavoro), "VINO", um, p2), p2, m2, d2));
                EXPECT_EQ(QStringList({QString::number(p1), m1, d1}),
                          QStringList({QString::number(p2), m2, d2}));
            }
        }
    }
    // The helpers report failures only, so the many misses on 'NONE' must leave the dialogs empty.
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// Dropping works by table: a write discards the rows kept from the table it names and leaves the
// others. Stale data would show as an old value, and dropping too much as extra statements.
TEST_F(Cache, AWriteEmptiesTheTableWrittenAndNoOther) {
    CacheLetture cache(contesto());
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Rosso");
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(1, "DDT").valore, "Trasporto");
    QString deposito;
    EXPECT_EQ(esito(cache.Leggi_MG_DEPOSITI(1, "001", deposito), deposito), Esito::kTrovato);
    // Taken once all three tables have been read, so the repeated article read below must leave
    // the counter exactly here.
    const quint64 letti = azienda.istruzioniEseguite();
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Rosso");
    EXPECT_EQ(azienda.istruzioniEseguite(), letti); // kept

    // A plain statement, by a writer that calls nothing else.
    ASSERT_TRUE(
        azienda
            .esegui("UPDATE MG_ARTBASE SET Des_Articolo = ? WHERE Cod_Art = ?", {"Bianco", "VINO"})
            .ok());
    ASSERT_TRUE(azienda.esegui("INSERT INTO MG_LOTTI (cod_art, cod_lotto) VALUES ('VINO', 'L1')")
                    .ok()); // not cached
    // Taken after both writes, so they are not part of the count and any growth comes from the
    // reads that follow.
    const quint64 scritti = azienda.istruzioniEseguite();
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Bianco");
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(1, "DDT").valore, "Trasporto");
    EXPECT_EQ(esito(cache.Leggi_MG_DEPOSITI(1, "001", deposito), deposito), Esito::kTrovato);
    // Three reads cost one statement: MG_ARTBASE is asked again, while MG_TIPODOC and MG_DEPOSITI
    // still answer from memory. A larger difference would mean that the write to MG_LOTTI or
    // MG_ARTBASE dropped too much.
    EXPECT_EQ(azienda.istruzioniEseguite(), scritti + 1); // the article only

    // Each cached table, written under the name its writers use.
    esegui(azienda, "DELETE FROM mg_tipodoc");
    // The table name is quoted here and in lower case in the statement before. Both must be
    // matched to the cached table, or the old row would go on being served.
    esegui(azienda, "UPDATE \"MG_DEPOSITI\" SET Des_Dep = 'Cantina nuova'");
    // The delete left no row, so the earlier "Trasporto" must not come back.
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(1, "DDT").esito, Esito::kNonTrovato);
    EXPECT_EQ(esito(cache.Leggi_MG_DEPOSITI(1, "001", deposito), deposito), Esito::kTrovato);
    EXPECT_EQ(deposito, "Cantina nuova");
    // Emptying the cache by hand loses nothing but the kept rows: the next read fetches the
    // article again and finds the stored "Bianco".
    cache.svuota();
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Bianco");
}

// The cache reads the CA_ tables, yet here they are written through the company connection under
// the name tabellaComune gives. Watching the common connection alone would leave "Enoteca" and
// "IT" in memory.
TEST_F(Cache, TheCommonArchivesWrittenFromTheCompanyConnection) {
    CacheLetture cache(contesto());
    EXPECT_EQ(cache.Leggi_CA_ANAGRAFICHE("000101", 1).valore, "Enoteca");
    EXPECT_EQ(cache.Leggi_CA_NAZIONI_CAMPO("IT", 3).valore, "IT");
    // As the writers of common tables name them inside a posting on the company connection.
    esegui(azienda, "UPDATE " + contesto().tabellaComune("CA_ANAGRAFICHE") +
                        " SET des_ragsoc = 'Cantina' WHERE cod_anagra = '000101'");
    // The lower-case name goes through tabellaComune as well, so the match must ignore case for
    // such names too.
    esegui(azienda, "UPDATE " + contesto().tabellaComune("ca_nazioni") + " SET sig_iso = 'IX'");
    EXPECT_EQ(cache.Leggi_CA_ANAGRAFICHE("000101", 1).valore, "Cantina");
    EXPECT_EQ(cache.Leggi_CA_NAZIONI_CAMPO("IT", 3).valore, "IX");
}

// Selector 6 needs two rows, the article and its wine category. They are kept separately, each
// dropped by a write to its own table.
TEST_F(Cache, TheWineCategoryRowIsEmptiedByAWriteOfItsTableAlone) {
    CacheLetture cache(contesto());
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 6).valore, "13");
    const quint64 prima = azienda.istruzioniEseguite();
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 6).valore, "13");
    // With both rows in memory the second read needs no statement at all.
    EXPECT_EQ(azienda.istruzioniEseguite(), prima);
    esegui(azienda, "UPDATE XX_TAB_CATVINO SET Alco_Tot = '14,5'");
    const quint64 scritto = azienda.istruzioniEseguite();
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 6).valore, "14,5");
    EXPECT_EQ(azienda.istruzioniEseguite(), scritto + 1); // the category; the article is kept
    // The category can also be asked for as a whole row, with the columns taken by name. It must
    // show the new value just as the selector does.
    const auto categoria = cache.rigaXX_TAB_CATVINO(kRoutine, "CAT1");
    ASSERT_TRUE(categoria.trovato());
    EXPECT_EQ(categoria.valore.value("Alco_Tot").toString(), "14,5");
}

// A write made on another connection counts for the cache when it commits, not when its statement
// runs. Until then a read may still find and keep the old row, which the commit must then make it
// drop.
TEST_F(Cache, ARowReadWhileAnotherConnectionWritesItIsDroppedWhenThatCommits) {
    CacheLetture cache(contesto());
    Db altra = apri("QAZI001");
    // The rollback pass comes first: its "Rosato" is undone when t goes out of scope, so the
    // second pass starts again from "Rosso". Only that second pass commits, leaving "Bianco".
    for (const bool confermata : {false, true}) {
        SCOPED_TRACE(confermata);
        Transazione t(altra);
        ASSERT_TRUE(t.ok());
        ASSERT_TRUE(altra
                        .esegui("UPDATE MG_ARTBASE SET Des_Articolo = ? WHERE Cod_Art = 'VINO'",
                                {confermata ? "Bianco" : "Rosato"})
                        .ok());
        // Not committed yet: on the embedded engine the cache's own connection reads the row as
        // it was; the server makes the read wait for the other connection's end, which on one
        // thread ends only with the lock wait's error 1222.
        const auto durante = cache.Leggi_MG_ArtBase("VINO", 0);
        if (SqlServerDiProva::attivo()) {
            EXPECT_TRUE(durante.errore());
            EXPECT_EQ(durante.fallimento.errore.numero, "1222");
        } else {
            // Reading here matters: it leaves "Rosso" in the cache during the second pass. If the
            // commit did not drop it, the last check would still find "Rosso".
            EXPECT_EQ(durante.valore, "Rosso");
        }
        if (confermata) {
            ASSERT_TRUE(t.conferma().ok());
        }
    }
    // Read once the transaction has ended, so the server has no lock to wait for and both engines
    // must give the committed text.
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Bianco");
}

// Some readers have selectors of their own and need the whole row. The caller passes the routine
// to be named in a failure, and the row falls under the same dropping rules as the values read by
// selector.
TEST_F(Cache, RowsForTheReadersWithSelectorsOfTheirOwn) {
    CacheLetture cache(contesto());
    const auto nomenclatura = cache.rigaCA_NOMEN_COMB(kRoutine, "22042138");
    ASSERT_TRUE(nomenclatura.trovato());
    EXPECT_EQ(nomenclatura.valore.value("des_unimis_supp").toString(), "W2001234");
    const auto mancante = cache.rigaCA_NOMEN_COMB(kRoutine, "NONE");
    EXPECT_EQ(mancante.esito, Esito::kNonTrovato);
    const auto parte = cache.rigaCA_ANAGRAFICHE(kRoutine, "000101");
    ASSERT_TRUE(parte.trovato());
    // valoreCA_ANAGRAFICHE applies a selector to a row already read, with the same trimming: '
    // Enoteca ' becomes "Enoteca".
    EXPECT_EQ(valoreCA_ANAGRAFICHE(parte.valore, 1).valore, "Enoteca");

    esegui(comune, "UPDATE CA_NOMEN_COMB SET des_unimis_supp = 'W300'");
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET des_ragsoc = 'Altro'");
    EXPECT_EQ(cache.rigaCA_NOMEN_COMB(kRoutine, "22042138").valore.value("des_unimis_supp"),
              "W300");
    // The party was kept through rigaCA_ANAGRAFICHE and is now read by selector. Neither way in
    // may bring back the name from before the update.
    EXPECT_EQ(cache.Leggi_CA_ANAGRAFICHE("000101", 1).valore, "Altro");

    CacheLetture chiusa(contestoChiuso());
    const auto fallita = chiusa.rigaCA_NOMEN_COMB(kRoutine, "22042138");
    EXPECT_TRUE(fallita.errore());
    // The failure carries the name passed in and not that of the row reader, so the message points
    // to the routine the caller was running.
    EXPECT_EQ(fallita.fallimento.routine, kRoutine);
    EXPECT_TRUE(dialoghi.voci().isEmpty()); // a row read reports nothing itself
}

TEST_F(Cache, APartyCreatedInsideAPostingThatRollsBackIsGone) {
    // Common archives in the company database, then in a database of their own.
    copia("QAZICOM");
    Db unico = apri("QAZICOM");
    // The same connection serves as company and common archive here, whereas contesto() has one
    // for each. The end of a transaction must be noticed in both arrangements.
    const ContestoHost uno{unico, unico, "QAZICOM", "QAZICOM", "001", "00", dialoghi};
    const ContestoHost due = contesto();
    for (const ContestoHost& c : {uno, due}) {
        // The transaction must open on the connection that holds the CA_ tables, which differs
        // between the two contexts; archiviComuni picks it.
        Db& archivi = c.archiviComuni();
        CacheLetture cache(c);
        // Asking before the insert also checks that this miss is not remembered: the same code
        // must be found a few lines below.
        EXPECT_EQ(cache.Leggi_CA_ANAGRAFICHE("000900", 1).esito, Esito::kNonTrovato);
        {
            Transazione t(archivi);
            ASSERT_TRUE(t.ok());
            ASSERT_TRUE(archivi
                            .esegui("INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, "
                                    "cod_piva) VALUES ('000900', 'Nuovo cliente', '99999999999')")
                            .ok());
            // The cache reads on the writing connection, so it sees the row before any commit.
            // These three reads go by code, by cod_piva and by whole row, and each could leave
            // something behind.
            EXPECT_EQ(cache.Leggi_CA_ANAGRAFICHE("000900", 1).valore, "Nuovo cliente");
            EXPECT_EQ(cache.Leggi_CA_ANAGRAFICHE("99999999999", kPerPartitaIva).valore, "000900");
            EXPECT_TRUE(cache.rigaCA_ANAGRAFICHE(kRoutine, "000900").trovato());
        } // not committed: rolled back
        // No statement names the table between the insert and this read. The rollback itself must
        // drop what was kept, or the run would go on using a party that does not exist.
        EXPECT_EQ(cache.Leggi_CA_ANAGRAFICHE("000900", 1).esito, Esito::kNonTrovato);
        EXPECT_EQ(cache.Leggi_CA_ANAGRAFICHE("99999999999", kPerPartitaIva).esito,
                  Esito::kNonTrovato);
        EXPECT_EQ(cache.rigaCA_ANAGRAFICHE(kRoutine, "000900").esito, Esito::kNonTrovato);
        // The plain reader confirms that the row is gone from the database, so the misses above
        // are not merely a cache that was emptied.
        EXPECT_EQ(Leggi_CA_ANAGRAFICHE(c, "000900", 1).esito, Esito::kNonTrovato);
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// The end of a transaction drops only the tables it wrote. Dropping everything would still give
// right values but would read all the rows again after each posting.
TEST_F(Cache, RowsReadInsideATransactionOfTablesItDidNotWriteOutliveIt) {
    CacheLetture cache(contesto());
    QString descrizione;
    EXPECT_EQ(esito(cache.Leggi_MG_DEPOSITI(1, "001", descrizione), descrizione), Esito::kTrovato);
    {
        Transazione t(azienda);
        // Read before the transaction: no query.
        const quint64 prima = azienda.istruzioniEseguite();
        // A row kept from before stays usable inside the transaction, since nothing has written
        // its table.
        EXPECT_EQ(esito(cache.Leggi_MG_DEPOSITI(1, "001", descrizione), descrizione),
                  Esito::kTrovato);
        EXPECT_EQ(azienda.istruzioniEseguite(), prima);
        // Read inside: kept.
        EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Rosso");
        const quint64 letto = azienda.istruzioniEseguite();
        EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Rosso");
        EXPECT_EQ(azienda.istruzioniEseguite(), letto);
        ASSERT_TRUE(t.conferma().ok());
    }
    // The transaction did not write MG_ARTBASE: what it read is what is committed, and kept.
    const quint64 dopo = azienda.istruzioniEseguite();
    // The counter was read after the commit, so an unchanged count shows that the article read
    // inside the transaction outlived it.
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Rosso");
    EXPECT_EQ(azienda.istruzioniEseguite(), dopo);
    esegui(azienda, "UPDATE MG_ARTBASE SET Des_Articolo = 'Bianco'");
    // Having outlived a transaction does not shield the row: a later plain write to its table
    // drops it as usual.
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Bianco");
}

// Rows read after the transaction's own write show uncommitted data. They may be kept while it is
// open but must go when it ends, whichever way it ends.
TEST_F(Cache, RowsOfATableTheTransactionWroteDoNotOutliveIt) {
    CacheLetture cache(contesto());
    // The rollback must come first. Had the commit pass run before it, "Provvisorio" would already
    // be stored and the "Rosso" expected after the rollback could not appear.
    for (const bool conferma : {false, true}) {
        {
            Transazione t(azienda);
            ASSERT_TRUE(t.ok());
            esegui(azienda, "UPDATE MG_ARTBASE SET Des_Articolo = 'Provvisorio'");
            esegui(azienda, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES ('NUOVO', 1)");
            esegui(azienda, "INSERT INTO PZ_PREZZIBASE (cod_dep, cod_art, cod_listino, "
                            "prg_listino, Prz_Listino) VALUES ('000', 'VINO', 'L1', 1, 9)");
            EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Provvisorio");
            EXPECT_EQ(cache.Leggi_MG_ARTICOLI("NUOVO").esito, Esito::kTrovato);
            EXPECT_EQ(cache.Leggi_PZ_PREZZIBASE("VINO", "L1", "000", 0).valore, "9");
            // Kept while the transaction is open.
            const quint64 prima = azienda.istruzioniEseguite();
            EXPECT_EQ(cache.Leggi_MG_ARTICOLI("NUOVO").esito, Esito::kTrovato);
            EXPECT_EQ(cache.Leggi_PZ_PREZZIBASE("VINO", "L1", "000", 0).valore, "9");
            // Two repeated reads cost no statement: having written a table does not switch off its
            // caching for the rest of the transaction.
            EXPECT_EQ(azienda.istruzioniEseguite(), prima);
            if (conferma) {
                ASSERT_TRUE(t.conferma().ok());
            }
        }
        // The cache held "Provvisorio" in both passes. After the rollback only a fresh read can
        // give "Rosso"; after the commit a fresh read finds "Provvisorio" again.
        EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, conferma ? "Provvisorio" : "Rosso");
        EXPECT_EQ(cache.Leggi_MG_ARTICOLI("NUOVO").esito,
                  conferma ? Esito::kTrovato : Esito::kNonTrovato);
        EXPECT_EQ(cache.Leggi_PZ_PREZZIBASE("VINO", "L1", "000", 0).esito,
                  conferma ? Esito::kTrovato : Esito::kNonTrovato);
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Cache, TheImportReadersGiveTheSameValuesAndAreReadOnce) {
    esegui(azienda, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES ('VINO', 1)");
    esegui(azienda, "INSERT INTO PZ_LISTINI (cod_listino, des_listino) VALUES ('L1', 'Base')");
    esegui(azienda, "INSERT INTO PZ_PREZZIBASE (cod_dep, cod_art, cod_listino, prg_listino, "
                    "Prz_Listino, prc_sconto1) VALUES ('000', 'VINO', 'L1', 1, 4.5, 10)");
    esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'Numero')");
    esegui(comune, "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile, des_iva) "
                   "VALUES ('22', 22, 0, 'Ordinaria'), ('10', 10, 0, NULL)");
    CacheLetture cache(contesto());
    const ContestoHost c = contesto();
    // Outcome and value must both agree, because a miss and a found Null can carry the same empty
    // text. On a failure the test prints only the arguments, not the two results.
    const auto uguali = [](const Lettura<QString>& a, const Lettura<QString>& b) {
        return a.esito == b.esito && a.valore == b.valore;
    };
    for (int giro = 0; giro < 2; ++giro) {
        for (const char* art : {"VINO", "NONE"}) {
            // Only the outcome is compared for the article and, below, for the unit of measure:
            // these reads are used here to learn whether the row exists.
            EXPECT_EQ(cache.Leggi_MG_ARTICOLI(art).esito,
                      LettureImport::Leggi_MG_ARTICOLI(c, art).esito);
            for (const char* listino : {"L1", "L2"}) {
                for (qint16 s = -1; s <= 4; ++s)
                    EXPECT_TRUE(uguali(cache.Leggi_PZ_PREZZIBASE(art, listino, "000", s),
                                       Leggi_PZ_PREZZIBASE(c, art, listino, "000", s)))
                        << art << listino << s;
            }
        }
        for (const char* um : {"N.", "KG"})
            EXPECT_EQ(cache.Leggi_CA_UM(um).esito, LettureImport::Leggi_CA_UM(c, um).esito);
        for (const char* listino : {"L1", "L2"}) {
            for (qint16 s = 0; s <= 3; ++s)
                EXPECT_TRUE(uguali(cache.Leggi_ID_PZ_LISTINI(listino, s),
                                   Leggi_ID_PZ_LISTINI(c, listino, s)))
                    << listino << s;
        }
        for (qint16 modo : {0, 1}) {
            // Each key is tried in both modes, and the plain reader decides what should be found,
            // so keys that suit neither mode need no expected value here.
            for (const char* chiave : {"22", "10", "22,00", "4", "X"}) {
                for (qint16 s = 0; s <= 4; ++s)
                    EXPECT_TRUE(uguali(cache.Leggi_CA_IVA(modo, chiave, s),
                                       Leggi_CA_IVA(c, modo, chiave, s)))
                        << modo << chiave << s;
            }
        }
    }
    // What was found is not asked again.
    const quint64 azi = azienda.istruzioniEseguite();
    // Two counters are needed because the MG_ and PZ_ tables are read on the company connection
    // and the CA_ tables on the common one.
    const quint64 com = comune.istruzioniEseguite();
    EXPECT_EQ(cache.Leggi_MG_ARTICOLI("VINO").esito, Esito::kTrovato);
    EXPECT_EQ(cache.Leggi_PZ_PREZZIBASE("VINO", "L1", "000", 0).valore,
              Leggi_PZ_PREZZIBASE(c, "VINO", "L1", "000", 0).valore);
    EXPECT_EQ(cache.Leggi_CA_UM("N.").esito, Esito::kTrovato);
    EXPECT_EQ(cache.Leggi_CA_IVA(0, "22", 3).valore, "Ordinaria");
    EXPECT_EQ(cache.Leggi_ID_PZ_LISTINI("L1", 1).valore, "Base");
    EXPECT_EQ(azienda.istruzioniEseguite(), azi + 1); // the direct read of the price above
    // The CA_UM and CA_IVA rows found in the loops answer from memory, so the common connection
    // must not have moved at all.
    EXPECT_EQ(comune.istruzioniEseguite(), com);
    // A price stored since is read afresh.
    esegui(azienda, "UPDATE PZ_PREZZIBASE SET Prz_Listino = 6");
    EXPECT_EQ(cache.Leggi_PZ_PREZZIBASE("VINO", "L1", "000", 0).valore,
              Leggi_PZ_PREZZIBASE(c, "VINO", "L1", "000", 0).valore);
    // The check above only proves that both readers agree. This one rules out the earlier price of
    // 4.5, written with a comma.
    EXPECT_NE(cache.Leggi_PZ_PREZZIBASE("VINO", "L1", "000", 0).valore, "4,5");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// A missing row may be created later in the same run, so a miss must lead to a new query the next
// time.
TEST_F(Cache, NotFoundIsNeverKept) {
    CacheLetture cache(contesto());
    EXPECT_EQ(cache.Leggi_MG_ArtBase("NUOVO", 0).esito, Esito::kNonTrovato);
    qint16 principale = 9;
    QString m, d;
    EXPECT_EQ(unita(cache.Leggi_MG_ARTBASEUM("VINO", "LT", principale), principale, m, d),
              Esito::kNonTrovato);
    // On a miss the reader hands back the value it was given, so the caller's 9 is still there and
    // is not reset to 0.
    EXPECT_EQ(principale, 9);
    // An import creates the article and its unit during the run.
    esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('NUOVO', 'Nuovo')");
    esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, Flg_Principale, mlt_unimis, "
                    "mlt_unimis_div) VALUES ('VINO', 'LT', 1, 1, 1)");
    EXPECT_EQ(cache.Leggi_MG_ArtBase("NUOVO", 0).valore, "Nuovo");
    EXPECT_EQ(unita(cache.Leggi_MG_ARTBASEUM("VINO", "LT", principale), principale, m, d),
              Esito::kTrovato);
    // Now that the unit exists, its Flg_Principale of 1 replaces the 9 passed in.
    EXPECT_EQ(principale, 1);
}

// A failed read is not kept either: over a closed connection the second call must fail again, and
// not return an empty success or lose the error.
TEST_F(Cache, ErrorsAreReportedAtEveryCall) {
    CacheLetture cache(contestoChiuso());
    // The failure comes back at every call, for the caller to report.
    for (int volta = 0; volta < 2; ++volta) {
        const auto tipoDoc = cache.Leggi_MG_TIPODOC(1, "DDT");
        EXPECT_EQ(tipoDoc.esito, Esito::kErroreDb);
        EXPECT_TRUE(dialoghi.voci().isEmpty());
        // Nothing is shown until the caller reports the failure, which is why the dialogs are
        // checked as empty just before this call.
        riporta(cache.contesto(), tipoDoc.fallimento);
        EXPECT_TRUE(unErroreDi("Leggi_MG_TIPODOC"));
        // Without this the second round would find the first round's message, and its check for
        // empty dialogs would fail.
        dialoghi.svuota();
    }
    QString valore = "prima";
    EXPECT_EQ(esito(cache.Leggi_MG_DEPOSITI(1, "001", valore), valore), Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Leggi_MG_DEPOSITI"));
    // The failed read gave back the text it was passed, so the assignment in the helper leaves the
    // variable unchanged.
    EXPECT_EQ(valore, "prima");
}

// The master records of an export: a date, a text and a text after a Null column.
AnagraficheLette anagraficheDiProva() {
    // The order of this list defines the selectors used below, counted from 1: 1 is the date, 2
    // the name, 3 the cod_piva. Reordering it shifts the expected values in both tests that use
    // it.
    return AnagraficheLette(
        {QLatin1String("dat_ult_modif"), QLatin1String("des_ragsoc"), QLatin1String("cod_piva")});
}

// A party handed in by a scan is answered from that record for the rest of the run, without a
// query and without following later writes. This is the opposite of the cache's own rule.
TEST_F(Cache, ThePartiesAScanHandsInAreKeptForTheRun) {
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET dat_ult_modif = '2015-06-30' "
                   "WHERE cod_anagra = '000101'");
    CacheLetture cache(contesto());
    AnagraficheLette anagrafiche = anagraficheDiProva();
    // The code is put first and each column is prefixed with "a.", so a scan's query must give
    // CA_ANAGRAFICHE the alias a.
    EXPECT_EQ(anagrafiche.colonneScansione(),
              "a.cod_anagra, a.dat_ult_modif, a.des_ragsoc, a.cod_piva");
    // Beside the countries: IT and XX have no master record of their code.
    const DbError scansione = comune.scorriQuery(
        "SELECT n.cod_naz, " + anagrafiche.colonneScansione() +
            " FROM CA_NAZIONI n LEFT JOIN CA_ANAGRAFICHE a ON a.cod_anagra = n.cod_naz",
        {}, [&](const RigaCorrente& r) {
            // The last argument is the position where the party columns begin: column 0 is the
            // country code, columns 1 to 4 come from colonneScansione. For a country without a
            // party the left join leaves those Null, and the code is remembered as not found.
            anagrafiche.ricorda(Db::testo(r.value(0)), r, 1);
            return true;
        });
    ASSERT_TRUE(scansione.ok());
    // The table is joined to itself so that the key comes from x and the party columns from a, the
    // same layout as above. This time the record exists, which covers the found case.
    ASSERT_TRUE(comune
                    .scorriQuery("SELECT x.cod_anagra, " + anagrafiche.colonneScansione() +
                                     " FROM CA_ANAGRAFICHE x JOIN CA_ANAGRAFICHE a ON "
                                     "a.cod_anagra = x.cod_anagra WHERE x.cod_anagra = '000101'",
                                 {},
                                 [&](const RigaCorrente& r) {
                                     anagrafiche.ricorda(Db::testo(r.value(0)), r, 1);
                                     return true;
                                 })
                    .ok());
    EXPECT_TRUE(anagrafiche.letta("000101"));
    // True even though IT has no master record: letta tells whether a scan handed the code in, not
    // whether a party was found.
    EXPECT_TRUE(anagrafiche.letta("IT"));
    EXPECT_FALSE(anagrafiche.letta("000102"));
    // What a scan handed in is what the run reads, whatever the table holds later.
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET des_ragsoc = 'Altro'");
    const quint64 prima = comune.istruzioniEseguite();
    // Selectors 0 and 4 lie outside the three columns and give an empty text with the outcome
    // still found. The stored date 2015-06-30 comes back as "20150630", without separators.
    const struct {
        const char* codice;
        qint16 selettore;
        qint16 esito;
        const char* valore;
    } casi[] = {
        {"000101", 1, Esito::kTrovato, "20150630"},
        {"000101", 2, Esito::kTrovato, "Enoteca"},
        {"000101", 3, Esito::kTrovato, "01234567890"},
        {"000101", 0, Esito::kTrovato, ""},
        {"000101", 4, Esito::kTrovato, ""},
        {"IT", 2, Esito::kNonTrovato, ""},
        {"XX", 1, Esito::kNonTrovato, ""},
    };
    for (const auto& c : casi) {
        const auto l = anagrafiche.Leggi_CA_ANAGRAFICHE(cache, c.codice, c.selettore);
        EXPECT_EQ(l.esito, c.esito) << c.codice << c.selettore;
        EXPECT_EQ(l.valore, c.valore) << c.codice << c.selettore;
    }
    // Even the two misses cost no query, because the scan already settled them; a miss in the
    // cache would be asked again.
    EXPECT_EQ(comune.istruzioniEseguite(), prima);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Cache, APartyNoScanHandedInIsReadThroughTheCache) {
    CacheLetture cache(contesto());
    AnagraficheLette anagrafiche = anagraficheDiProva();
    // The selectors count the same list of columns, so a caller cannot tell from the answer which
    // way a party was read. A Null, an absent date and selector 9 all give an empty text with the
    // outcome found; only '000999', which has no row, is a miss.
    const struct {
        const char* codice;
        qint16 selettore;
        qint16 esito;
        const char* valore;
    } casi[] = {
        {"000101", 2, Esito::kTrovato, "Enoteca"}, // trimmed
        {"000101", 3, Esito::kTrovato, "01234567890"},
        {"000101", 1, Esito::kTrovato, ""}, // no date
        {"000102", 2, Esito::kTrovato, ""}, // Null
        {"000101", 9, Esito::kTrovato, ""},
        {"000999", 2, Esito::kNonTrovato, ""},
    };
    for (int giro = 0; giro < 2; ++giro) { // the second from the cache's row
        for (const auto& c : casi) {
            const auto l = anagrafiche.Leggi_CA_ANAGRAFICHE(cache, c.codice, c.selettore);
            EXPECT_EQ(l.esito, c.esito) << c.codice << c.selettore;
            EXPECT_EQ(l.valore, c.valore) << c.codice << c.selettore;
        }
    }
    EXPECT_FALSE(anagrafiche.letta("000101")); // read, not handed in: a write shows
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET des_ragsoc = 'Altro', dat_ult_modif = "
                   "'2016-01-02' WHERE cod_anagra = '000101'");
    // The same object now gives the new name: what it read through the cache follows the cache's
    // rule and is dropped by the write.
    EXPECT_EQ(anagrafiche.Leggi_CA_ANAGRAFICHE(cache, "000101", 2).valore, "Altro");
    EXPECT_EQ(anagrafiche.Leggi_CA_ANAGRAFICHE(cache, "000101", 1).valore, "20160102");

    CacheLetture chiusa(contestoChiuso());
    // '000102' was read twice above through the other cache, yet this call fails. The object
    // stores only what scans hand in, so the answer depends on the cache passed at each call.
    const auto fallita = anagrafiche.Leggi_CA_ANAGRAFICHE(chiusa, "000102", 2);
    EXPECT_TRUE(fallita.errore());
    // Here the failure names the reader itself, as this call takes no routine name from its
    // caller.
    EXPECT_EQ(fallita.fallimento.routine, "Leggi_CA_ANAGRAFICHE");
    EXPECT_TRUE(dialoghi.voci().isEmpty()); // given back, not shown
}

} // namespace
