/*
 * Posts the return of excise document DAA 41 on a test database and checks what is left in the
 * tables: a new head and its rows, the marks on the DAA's own rows and the movement counter. The
 * expected head and row are built column by column, then compared with the stored records. Other
 * tests make one step fail, with SQL triggers or a missing document, and check that nothing stays
 * written. The last group runs two worker processes on one copied database, where movement numbers
 * must stay distinct and a DAA must be returned only once.
 */
#include "AmbienteRientroDaa.h"
#include "support/SqlServerDiProva.h"

#include "excise/daa/RegistrazioneRientroDaa.h"
#include "support/AmbienteHost.h"
#include "support/RigaAttesa.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

// The row state is a string of 15 characters, and the seventh set to 1 means the row has been
// returned.
const QString kRientrata = QStringLiteral("000000100000000");

// The return head of DAA 41 posted on 20/03/2024 as number 42, column by column.
RigaAttesa testataAttesa() {
    // The ARC data of the DAA, with the customs office empty and the destination type 1. The
    // return head is expected to carry it in des_campo_libero1.
    const QString arc =
        DatiArcTestata::campo1("24ITA0000000000123456", "DRAFT0001", "1", "12/03/2024", "", "1");
    RigaAttesa r;
    // Number 42 follows the DAA's own 41. Two dates must not be mixed up: the document keeps the
    // DAA's number 125 and date, 12 March, while the movement and currency dates take the posting
    // day, 20 March. Columns expected as null are listed as such, because a zero or an empty
    // string in their place would be a different record.
    r.con("prg_movimento", numero(42))
        .con("cod_attivita_cont", testo("01"))
        .con({"num_esercizio", "num_anno"}, numero(2024))
        .con({"num_reg_iva", "cod_reg_iva", "ind_doc_bis", "ind_prot_bis", "cod_testo"}, nullo())
        .con("cod_gruppo_tipodoc", testo("BLV"))
        .con({"cod_dep_num", "cod_area", "cod_valuta"}, testo("000"))
        .con({"sig_serie_doc", "sig_serie_prot"}, testo("DAA"))
        .con("des_num_doc", testo("125"))
        .con("dat_doc", testo("2024-03-12"))
        .con({"dat_movimento", "dat_valuta", "dat_vl_vd"}, testo("2024-03-20"))
        .con("ora_movimento", testo("00:00"))
        .con("num_protocollo", numero(125))
        .con("ind_clifor_c", testo("C"))
        .con({"cod_clifor_c", "cod_anagra_div"}, testo("000123"))
        .con("cod_piacont_c", testo("1501001"))
        .con("ind_testata", testo("0"))
        .con({"cod_tipodoc", "cod_caumag"}, testo("RIE"))
        .con("cod_dep_mov", testo("001"))
        .con({"ind_clifor_mov", "cod_clifor_mov", "cod_dep_c", "cod_agente", "cod_agente_ca",
              "cod_szona", "cod_listino", "cod_commesso", "cod_stato_doc", "des_note", "cod_zona"},
             nullo())
        .con({"cmb_valuta", "mlt_base_cambio", "cmb_valuta_fisso", "cmb_vl_vd", "mlt_base_vl_vd",
              "cmb_vl_vd_fisso"},
             numero(1))
        .con({"flg_indir_valuta", "flg_indir_vl_vd"}, testo("1"))
        .con({"val_spese", "prc_scopag"}, numero(0))
        .con("prc_sco1", numero(2.5))
        .con("prc_sco2", nullo())
        .con("cod_utente", testo("mrossi"))
        .con({"flg_stornocau", "flg_saldi_iniz_aut"}, testo("0"))
        .con("des_campo_libero1", testo(arc))
        .con({"des_campo_libero2", "des_campo_libero3", "des_campo_libero4", "des_campo_libero5",
              "des_campo_libero6"},
             nullo())
        .con({"val_campo_libero7", "val_campo_libero8", "val_campo_libero9", "val_campo_libero10",
              "val_campo_libero11"},
             numero(0))
        .con({"dat_campo_libero12", "dat_campo_libero13", "prg_movimento_r"}, nullo())
        .con("ind_sede_div", testo("D"))
        .con({"cdn_sede_div", "des_movimento", "cod_utente_cre", "dat_utente_cre", "cod_utente_mod",
              "dat_utente_mod", "sig_commessa_ser", "cod_commessa_num", "cod_vocecr",
              "cod_centrocr", "cod_flusso_stato", "cod_punto_vendita", "cod_cassa",
              "cod_collezione", "guid_document", "dat_inizio_rari", "dat_fine_rari", "cod_agg_doc",
              "ind_agg_prod"},
             nullo());
    return r;
}

// Return row R of the DAA row with that description and quantity.
RigaAttesa rigaAttesa(int r, const QString& descrizione, double quantita) {
    RigaAttesa a;
    // The amounts are the quantity times the net price: 4.25 less the row discount of 10% is
    // 3.825, so 6 bottles give 22.95 and a quantity of -3.5 gives -13.3875. The head's 2.5
    // discount has no part in these row amounts. The movement row and the row number are both r,
    // counted within the return and not copied from the DAA.
    a.con("prg_movimento", numero(42))
        .con({"prg_movimento_riga", "num_riga"}, numero(r))
        .con("cod_art", testo("VINO075"))
        .con("prg_art", numero(1))
        .con("ind_tiporiga", testo("A"))
        .con("cod_dep_mov", testo("001"))
        .con({"ind_clifor_mov", "cod_clifor_mov"}, nullo())
        .con("cod_um_doc", testo("BT"))
        .con("des_articolo_riga", testo(descrizione))
        .con("qta_merce", numero(quantita))
        .con("prz_merce", numero(4.25))
        .con({"mlt_unimis", "mlt_unimis_div"}, numero(1))
        .con({"prc_magg1", "prc_magg2", "prc_sconto3", "prc_sconto4", "val_spese_rip_doc",
              "prc_provvi", "prc_provvi_ca", "num_colli", "flg_statistiche", "flg_st_schede",
              "flg_trasf", "prz_prezzo_acq"},
             numero(0))
        .con("prc_sconto1", numero(10))
        .con("prc_sconto2", nullo())
        .con({"val_merce_doc", "val_merce", "val_importo_doc", "val_merce_nosp_doc"},
             numero(quantita * 3.825))
        .con("cod_tipoomag", nullo())
        .con("cod_iva", testo("22"))
        .con("cod_cpartita", testo("4010001"))
        .con({"cod_reparto", "dat_evas_riga", "sig_commessa"}, nullo())
        .con("ind_stato_riga", testo("I"))
        .con({"des_campo_libero1", "des_campo_libero2", "des_campo_libero3", "des_campo_libero4",
              "des_campo_libero5"},
             nullo())
        .con("des_campo_libero6", testo(kRientrata))
        .con({"val_campo_libero7", "val_campo_libero8", "val_campo_libero9", "val_campo_libero10",
              "val_campo_libero11", "qta_campo_libero14", "qta_campo_libero15",
              "qta_campo_libero16", "qta_campo_libero17", "flg_spese_doc", "flg_prezzo_con_iva",
              "val_imp_provv", "prg_promozione", "qta_prodotta_imp", "flg_art_ritenute",
              "qta_merce_comm", "prz_contrib_doc", "val_contrib", "val_contrib_mag"},
             numero(0))
        .con({"dat_campo_libero12", "dat_campo_libero13", "prg_net"}, nullo())
        .con("cod_caumag", testo("RIE"))
        .con("dat_doc", testo("2024-03-12"))
        .con({"dat_movimento", "dat_utente_cre", "dat_utente_mod"}, testo("2024-03-20"))
        .con(
            {"cod_stato_doc", "sig_commessa_ser", "cod_commessa_num", "cod_vocecr", "cod_centrocr"},
            nullo())
        .con("cod_attivita_cont", testo("01"))
        .con("num_esercizio", numero(2024))
        .con({"cod_agg", "cod_collezione", "prg_conf_articolo", "prg_riga_kit", "prg_mov_db",
              "prg_mov_riga_db", "prg_ordine_db", "prg_ordine_riga_db", "ind_tipo_merce",
              "ind_diba_mg", "prg_ordine_diba_db", "dat_inizio_rari", "dat_fine_rari",
              "cod_tipo_contrib", "cod_cat_contrib", "cod_scat_contrib", "des_contrib",
              "cod_utente_cre", "cod_utente_mod"},
             nullo());
    return a;
}

class RegistrazioneRientroDaaTest : public AmbienteRientroDaa {
protected:
    void primaDeiMovimenti() override {
        // The column names come from the expected records themselves, so a column added to either
        // one reaches this set-up too. Only the names are used, which is why the row below can
        // have an empty description and a zero quantity.
        conMarcaturaNonScritte(a.azienda, "MG_MOVMAGT", testataAttesa().colonne());
        conMarcaturaNonScritte(a.azienda, "MG_MOVMAGR", rigaAttesa(1, "", 0).colonne());
    }

    EsitoRientroDaa registra(qint32 daa = 41) {
        // A new cache for each call, so a test that posts twice or changes the tables by SQL
        // beforehand doesn't see values read by an earlier posting.
        CacheLetture cache(host());
        return registraRientroDaa(host(), cache, parametriDaa, {daa, QDate(2024, 3, 20)});
    }
    QSqlRecord record(const QString& sql, const Parametri& parametri = {}) {
        const QSqlRecord r = rigaSulFile(a.azienda, sql, parametri);
        // EXPECT and not ASSERT, since ASSERT can only be used in functions that return void. An
        // empty record is reported here with its SQL, then returned to the caller.
        EXPECT_FALSE(r.isEmpty()) << sql.toStdString();
        return r;
    }
    // Holds for tests that start with an empty CO_PROGNUM and no row of DAA 41 marked as returned.
    // Tests that set up either of these need their own checks.
    void nienteScritto() {
        EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento > 41"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento > 41"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM CO_PROGNUM"), 0);
        // Each underscore in LIKE matches exactly one character, so the pattern finds a 1 in the
        // seventh place whatever the first six hold. A null state doesn't match and counts as not
        // returned.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = 41 AND "
                        "des_campo_libero6 LIKE '______1%'"),
                  0);
    }
};

TEST_F(RegistrazioneRientroDaaTest, TestataERigheDelRientro) {
    const EsitoRientroDaa r = registra();
    ASSERT_EQ(r.tipo, EsitoRientroDaa::Tipo::Registrato) << testi().join(" / ").toStdString();
    EXPECT_EQ(r.movimento, 42);
    // DAA 41 has four rows, but the third is a comment, so three article rows come back.
    EXPECT_EQ(r.righe, 3);
    EXPECT_TRUE(
        rigaUguale(record("SELECT * FROM MG_MOVMAGT WHERE prg_movimento = 42"), testataAttesa()));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = 42"), 3);
    EXPECT_TRUE(rigaUguale(record("SELECT * FROM MG_MOVMAGR WHERE prg_movimento = 42 AND "
                                  "prg_movimento_riga = 1"),
                           rigaAttesa(1, "ROSSO DELL ANNO", 6)));
    // This row's source already had its first two flags set, yet the return row is expected with
    // only the seventh. A return row starts with a state of its own and doesn't inherit the DAA's.
    EXPECT_TRUE(rigaUguale(record("SELECT * FROM MG_MOVMAGR WHERE prg_movimento = 42 AND "
                                  "prg_movimento_riga = 2"),
                           rigaAttesa(2, "ROSSO DA TAVOLA", 12)));
    // Row 4 of the DAA becomes row 3 of the return, since the comment row takes no number. Its
    // negative quantity goes through with the sign unchanged.
    EXPECT_TRUE(rigaUguale(record("SELECT * FROM MG_MOVMAGR WHERE prg_movimento = 42 AND "
                                  "prg_movimento_riga = 3"),
                           rigaAttesa(3, "ROSSO RISERVA", -3.5)));
    // The DAA's article rows marked, the comment row untouched.
    EXPECT_EQ(statoRiga(41, 1), "000000100000000");
    // Marking changes just the seventh character: the two flags already on this row are kept.
    EXPECT_EQ(statoRiga(41, 2), "110000100000000");
    EXPECT_EQ(statoRiga(41, 4), "000000100000000");
    EXPECT_TRUE(valore("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = 41 AND "
                       "prg_movimento_riga = 3")
                    .isNull());
    // The counter row didn't exist before, so the posting creates it with the number just used and
    // leaves prg_net null.
    EXPECT_EQ(conta("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'"), 42);
    EXPECT_TRUE(valore("SELECT prg_net FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'").isNull());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CO_PROGNUM"), 1);
    // No new document number is drawn, because the return reuses the DAA's series and its number,
    // 125.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC"), 0);
    EXPECT_TRUE(testi().isEmpty());
}

// The counter lags behind at 30, yet the return still gets 42: the number follows the highest
// movement in the table, not the counter plus one, which would be 31. The existing counter row is
// then brought up to 42.
TEST_F(RegistrazioneRientroDaaTest, ContatoreEsistenteAggiornato) {
    a.esegui("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 30)");
    ASSERT_EQ(registra().tipo, EsitoRientroDaa::Tipo::Registrato);
    EXPECT_EQ(conta("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'"), 42);
}

// A null must arrive as a null: an empty or blank string in these columns would fail the count.
TEST_F(RegistrazioneRientroDaaTest, DaaSenzaArcCopiaCampiNulli) {
    a.esegui("UPDATE MG_MOVMAGT SET des_campo_libero1 = NULL WHERE prg_movimento = 41");
    ASSERT_EQ(registra().tipo, EsitoRientroDaa::Tipo::Registrato);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento = 42 AND "
                    "des_campo_libero1 IS NULL AND des_campo_libero2 IS NULL AND "
                    "des_campo_libero3 IS NULL"),
              1);
}

// Both changes of destination are copied as they are, including the padding between code and
// progressive. In SQL, joining with a null gives null, so the comparison also fails if either
// column is missing.
TEST_F(RegistrazioneRientroDaaTest, CambiDiDestinazioneCopiati) {
    a.esegui("UPDATE MG_MOVMAGT SET des_campo_libero2 = 'IT00ABC         2', "
             "des_campo_libero3 = 'FR00XYZ         3' WHERE prg_movimento = 41");
    ASSERT_EQ(registra().tipo, EsitoRientroDaa::Tipo::Registrato);
    EXPECT_EQ(valore("SELECT des_campo_libero2 || '|' || des_campo_libero3 FROM MG_MOVMAGT "
                     "WHERE prg_movimento = 42")
                  .toString(),
              "IT00ABC         2|FR00XYZ         3");
}

// A row already marked is skipped and leaves no gap: rows 1 and 4 of the DAA become rows 1 and 2
// of the return, in both numbering columns.
TEST_F(RegistrazioneRientroDaaTest, SecondaRigaGiaRientrata) {
    a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000100000000' WHERE "
             "prg_movimento = 41 AND prg_movimento_riga = 2");
    const EsitoRientroDaa r = registra();
    ASSERT_EQ(r.tipo, EsitoRientroDaa::Tipo::Registrato);
    EXPECT_EQ(r.righe, 2);
    EXPECT_EQ(valore("SELECT group_concat(prg_movimento_riga || ':' || num_riga || ':' || "
                     "des_articolo_riga, ',') FROM (SELECT * FROM MG_MOVMAGR WHERE "
                     "prg_movimento = 42 ORDER BY num_riga)")
                  .toString(),
              "1:1:ROSSO DELL ANNO,2:2:ROSSO RISERVA");
}

// Having nothing to return is a result of its own, not an error: no dialog is shown, and neither
// the head nor the counter is written, so no movement number is used up.
TEST_F(RegistrazioneRientroDaaTest, NessunaRigaDaRendereNonScriveNulla) {
    a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000100000000' WHERE "
             "prg_movimento = 41 AND ind_tiporiga = 'A'");
    EXPECT_EQ(registra().tipo, EsitoRientroDaa::Tipo::NessunaRiga);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento > 41"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CO_PROGNUM"), 0);
    EXPECT_TRUE(testi().isEmpty());
}

// No movement 77 exists. The failure shows up when the head is inserted, as the routine named in
// the single message tells, and the posting stops there.
TEST_F(RegistrazioneRientroDaaTest, DaaSparitoRiportaLaTestata) {
    const EsitoRientroDaa r = registra(77);
    EXPECT_EQ(r.tipo, EsitoRientroDaa::Tipo::Errore);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].contains("INSERT_MG_MOVMAGT")) << testi()[0].toStdString();
    nienteScritto();
}

// The refusal comes on the third row, when the head already has its number. In SQLite,
// RAISE(ABORT) undoes only the statement that failed and leaves the transaction open, so what
// earlier statements wrote goes away only if the posting rolls back.
TEST_F(RegistrazioneRientroDaaTest, TerzaRigaRifiutataAnnullaTutto) {
    a.esegui("CREATE TRIGGER rifiuta_terza BEFORE INSERT ON MG_MOVMAGR WHEN "
             "NEW.prg_movimento = 42 AND NEW.prg_movimento_riga = 3 BEGIN "
             "SELECT RAISE(ABORT, 'riga rifiutata'); END");
    EXPECT_EQ(registra().tipo, EsitoRientroDaa::Tipo::Errore);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].contains("INSERT_MG_MOVMAGR")) << testi()[0].toStdString();
    nienteScritto();
    // Checked apart from the pattern in nienteScritto: the state must be null as it was at the
    // start, not a string of zeros.
    EXPECT_TRUE(valore("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = 41 AND "
                       "prg_movimento_riga = 1")
                    .isNull());
}

// The counter is inserted when its row is missing and updated when it's there. These are two
// routines with different names in the message, so each case prepares the table to reach one of
// them.
TEST_F(RegistrazioneRientroDaaTest, ContatoreRifiutatoAnnullaTutto) {
    const struct {
        const char* evento;
        const char* prima;
        const char* routine;
    } casi[] = {
        {"INSERT", "", "INSERT_CO_PROGNUM"},
        {"UPDATE", "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 30)",
         "Agg_CO_PROGNUM"},
    };
    for (const auto& c : casi) {
        // The trigger has the same name in both rounds, so the old one must go before CREATE
        // TRIGGER can succeed again.
        a.esegui(QStringLiteral("DROP TRIGGER IF EXISTS rifiuta_contatore"));
        a.esegui(QStringLiteral("DELETE FROM CO_PROGNUM"));
        // The first case has no SQL to prepare and leaves the table empty, which leads to the
        // insert.
        if (*c.prima)
            a.esegui(QString::fromLatin1(c.prima));
        a.esegui(QStringLiteral("CREATE TRIGGER rifiuta_contatore BEFORE %1 ON CO_PROGNUM BEGIN "
                                "SELECT RAISE(ABORT, 'contatore rifiutato'); END")
                     .arg(QString::fromLatin1(c.evento)));
        // Messages pile up across the rounds, so without this the second one would find two
        // instead of one.
        a.dialoghi.svuota();
        EXPECT_EQ(registra().tipo, EsitoRientroDaa::Tipo::Errore) << c.routine;
        ASSERT_EQ(testi().size(), 1) << c.routine;
        EXPECT_TRUE(testi()[0].contains(QString::fromLatin1(c.routine)))
            << testi()[0].toStdString();
        // nienteScritto doesn't fit here, because the update case leaves its own row with 30 in
        // CO_PROGNUM.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento > 41"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = 41 AND "
                        "des_campo_libero6 LIKE '______1%'"),
                  0);
    }
}

// The result has 15 characters whatever comes in. A null gives zeros with the seventh set, "11" is
// filled with zeros on the right, and a text of 16 characters loses its last one. Apart from the
// seventh, the characters already present are kept, like the 0 in eighth place of the last case.
TEST(StatoRientrato, PosizioneSette) {
    EXPECT_EQ(statoRientrato(QVariant()), "000000100000000");
    EXPECT_EQ(statoRientrato(QStringLiteral("11")), "110000100000000");
    EXPECT_EQ(statoRientrato(QStringLiteral("1111110011111111")), "111111101111111");
}

// Two workstations on one database: a worker posts the returns of DAA movements.
class RientriConcorrenti : public AmbienteHost {
protected:
    // The base set-up must run first, since the copy needs the server it prepares. The workers
    // write to QRIENTRI, a copy, so QAZICOM isn't touched by them.
    void SetUp() override {
        AmbienteHost::SetUp();
        copia(QStringLiteral("QAZICOM"), QStringLiteral("QRIENTRI"));
    }
    QString worker() const {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/rientro_daa_worker");
    }
    // Prepares the data with one worker, then runs two at once. An ASSERT in here only leaves this
    // function, so after a failure the calling test still goes on to its own checks.
    void esegui2(const QString& prepara, const QString& a1, const QString& a2, const char* tag1,
                 const char* tag2) {
        QProcess prima;
        prima.start(worker(), {server(), "QRIENTRI", prepara, "P"});
        // The preparation must have ended, with exit code 0, before the other two start, or they
        // could look for movements that aren't there yet.
        ASSERT_TRUE(prima.waitForFinished(300000));
        ASSERT_EQ(prima.exitCode(), 0) << prima.readAllStandardError().toStdString();
        QProcess a, b;
        // Both are started before either is waited for, otherwise they would run one after the
        // other and never compete. Each wait lasts at most 300000 ms, five minutes.
        a.start(worker(), {server(), "QRIENTRI", a1, QString::fromLatin1(tag1)});
        b.start(worker(), {server(), "QRIENTRI", a2, QString::fromLatin1(tag2)});
        ASSERT_TRUE(a.waitForFinished(300000));
        ASSERT_TRUE(b.waitForFinished(300000));
        EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
        EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    }
};

TEST_F(RientriConcorrenti, DuecentoDaaCiascunoNumeriDistinti) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    // Prepares 400 movements, then each worker posts 200 returns. If both could read the same
    // highest number before writing, two returns would claim one number and the distinct count
    // would fall short of 400.
    esegui2("400", "200", "200", "A", "B");
    Db db = apri(QStringLiteral("QRIENTRI"));
    EXPECT_EQ(conta(db, "SELECT COUNT(DISTINCT prg_movimento) FROM MG_MOVMAGT WHERE "
                        "cod_tipodoc = 'RIE'"),
              400);
    // The counter must end on the highest number, whichever worker finished last; an older value
    // written late would leave it behind.
    EXPECT_EQ(conta(db, "SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'"),
              conta(db, "SELECT MAX(prg_movimento) FROM MG_MOVMAGT"));
    // One row for each return: the join would count more if a row were posted twice, and fewer if
    // a head were left without its row.
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM MG_MOVMAGR r JOIN MG_MOVMAGT t ON "
                        "t.prg_movimento = r.prg_movimento WHERE t.cod_tipodoc = 'RIE'"),
              400);
    // On the other side, each of the 400 source rows must carry the returned mark, so no return
    // was posted without marking its DAA.
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM MG_MOVMAGR r JOIN MG_MOVMAGT t ON "
                        "t.prg_movimento = r.prg_movimento WHERE t.cod_tipodoc = 'DAA' AND "
                        "r.des_campo_libero6 = '000000100000000'"),
              400);
}

// Both workers go for the same single DAA. Reading the row's state and marking it must act as one
// step, or both could find it not yet returned. The one that comes second must still end with exit
// code 0, as esegui2 checks, so finding nothing left to return isn't a failure.
TEST_F(RientriConcorrenti, StessoDaaUnSoloRientro) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    esegui2("1", "1", "1", "S", "S");
    Db db = apri(QStringLiteral("QRIENTRI"));
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE cod_tipodoc = 'RIE'"), 1);
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM MG_MOVMAGR r JOIN MG_MOVMAGT t ON "
                        "t.prg_movimento = r.prg_movimento WHERE t.cod_tipodoc = 'RIE'"),
              1);
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = 1 AND "
                        "des_campo_libero6 = '000000100000000'"),
              1);
}

} // namespace
