/*
 * Runs Importa_Documenti on a company database filled for the test, then checks the rows, the
 * counters, the dialog texts and the run log. Small builders lay out the fixed-column MV, TS, MG
 * and RP lines; the fixture's importa puts the terminal's line in front, writes the file in Cp1252
 * and runs the import. Answers must be queued in dialoghi before the import starts, since it asks
 * while it runs. The fixture's stato lives across the imports of one test, and movement 41 is
 * already there, so the first document posted gets 42.
 */
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "exchange/terminals/AcquisizioneTerminale.h"
#include "platform/Cp1252.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/SchemaSuite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <utility>

namespace {

// Lays out one line from pairs of column and text, with columns counted from 1. The pairs must
// come in rising column order, because each step cuts the line at the new column before adding its
// text.
QString campiTerminale(std::initializer_list<std::pair<int, QString>> campi) {
    QString riga;
    for (const auto& [colonna, testo] : campi) {
        // Pads up to the column before the field: "MV", "1" and "15" make 5 characters, so the
        // date at column 12 first brings the line to 11.
        if (riga.size() < colonna - 1)
            riga = riga.leftJustified(colonna - 1, u' ');
        // A text that runs into the next field loses its tail here. "ABCD" at column 13 stays
        // whole because the next field listed starts at 37.
        riga = riga.left(colonna - 1) + testo;
    }
    return riga;
}

// Gives the MV and TS lines that open a document; the caller adds the MG rows and the RP footer,
// or leaves them out to get an incomplete one. The number has columns 4 to 11, so a ninth
// character would be cut by the date. The N at column 22 stands for a document that is not
// annulled.
QStringList ddtTerminale(const QString& tipo, const QString& numero,
                         const QString& data = "2015-03-14") {
    return {campiTerminale({{1, "MV"}, {3, tipo}, {4, numero}, {12, data}, {22, "N"}}),
            campiTerminale({{1, "TS"}, {3, "C1"}, {13, "L1"}, {37, "RD01"}})};
}

// The values of one MG row, as text so that a test can also put in what is not a number. The
// defaults agree with each other: 2 pieces at 12,50 make 25,00. Designated initializers must name
// the members in this order, and those left out keep their default.
struct RigaFile {
    QString articolo = "ART1";
    QString tipo{};
    QString quantita = "2";
    QString prezzo = "12,50";
    QString iva = "22";
    QString sconto{};
    QString importo = "25,00";
    QString valore = "25,00";
};

// Pads the line to column 222, so that the last field, from 208, is 15 columns wide like the
// numeric fields of the footer. A shorter line would be taken for a truncated record.
QString mgTerminale(const RigaFile& r) {
    return campiTerminale({{1, "MG"},
                           {8, r.articolo},
                           {28, r.tipo},
                           {30, "descrizione"},
                           {80, "PZ"},
                           {104, r.quantita},
                           {119, r.prezzo},
                           {158, r.iva},
                           {161, r.sconto},
                           {193, r.importo},
                           {208, r.valore}})
        .leftJustified(222);
}

// The defaults add up: 25,00 at column 93 and 5,50 at 108 give the total 30,50. The 24,00 at
// column 78 differs on purpose from the two 25,00, so a value read from the wrong column shows up
// in the test. Padding to 137 completes the 15 columns of the total.
QString rpTerminale(const QString& totale = "30,50") {
    return campiTerminale({{1, "RP"},
                           {3, "25,00"},
                           {78, "24,00"},
                           {93, "25,00"},
                           {108, "5,50"},
                           {123, totale}})
        .leftJustified(137);
}

// A company with the terminal 001 (series A for type 1, D for type 2, gift code T10), the
// customer C1 and the article ART1, the document types of the three kinds, a movement 41.
struct AcquisizioneTerminaleTest : AmbienteHost {
    // The base SetUp has to run first, because azienda is used right after it. Crea_Tabelle_VEXO
    // must precede the insert into XX_TAB_TERMINALI.
    void SetUp() override {
        AmbienteHost::SetUp();
        ASSERT_TRUE(temp.isValid());
        ContestoSuite suite{azienda, dialoghi};
        ASSERT_EQ(Crea_Tabelle_VEXO(suite).esito, 0);
        // om_im_20 is left empty while om_to_10 holds T10: a row without a VAT code must not be
        // matched with the empty gift code. The series A and D end up in the documents and in
        // Lb_DDT.
        esegui(azienda, "INSERT INTO XX_TAB_TERMINALI (cod_ter, cod_dep_ter, targa_ter, "
                        "cod_ven_ter, nome_ven_ter, om_im_20, om_to_10, alfa_1, alfa_2) VALUES "
                        "('001', '000', 'AB', '7', 'Mario', '', 'T10', 'A', 'D')");
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                        "VALUES ('DT1', 'VEN', 'BLV'), ('DT2', 'VEN', 'BLV'), "
                        "('030', 'CAR', 'RES')");
        // The empty cod_szona and the blanks around the 0 of flg_addebito_spese are test data: the
        // first has to arrive in the movement as NULL, the second in the footer as "0".
        esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_zona, cod_szona, "
                        "cod_banca1, flg_riep_bolle, flg_addebito_spese) VALUES "
                        "('C1', 'C', 'Z1', '', 'B1', '1', ' 0 ')");
        esegui(azienda, "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                        "VALUES ('C1', 'C', '0501001')");
        esegui(azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, cod_cpart_ric) "
                        "VALUES ('ART1', 'OLIO', '0801001')");
        // No CO_PROGNUM row is added for MG_MOVMAGT, so the first number has to come from the
        // movements already there: 41 + 1 = 42.
        esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (41)");
        esegui(azienda, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) "
                        "VALUES ('CO_PROGRESSIVI_DOC', 0)");
        // 002 is accepted here but has no row in XX_TAB_TERMINALI; the files of these tests name
        // 001.
        stato.tipiDocumento = {"DT1", "DT2", "030"};
        stato.terminali = {"001", "002"};
    }

    void importa(QStringList righe) {
        righe.prepend("001");
        QFile f(temp.filePath("scarico.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::encode(righe.join("\r\n") + "\r\n"));
        // Closing flushes the buffered text to disk before the import opens the same file by name.
        f.close();
        FileLog log(temp.path(), kLogAcquisizione);
        Importa_Documenti(contesto(), stato, f.fileName(), log, dialoghi, "Vexo");
        EXPECT_FALSE(log.chiudi());
    }
    // The messages show the path with the platform's separators, while temp.filePath gives forward
    // slashes; without the conversion the comparison would fail on Windows.
    QString nomeScarico() const { return QDir::toNativeSeparators(temp.filePath("scarico.txt")); }
    // Gives an empty list when the log cannot be opened, so a test that expects lines fails on the
    // comparison. SkipEmptyParts drops the empty piece after the last CRLF.
    QStringList righeLog() const {
        QFile f(temp.filePath(kLogAcquisizione));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    // A query that fails marks the test as failed; one that gives no value comes back as a null
    // QVariant, whose toInt is 0. Use riga when the row itself must exist.
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore ? *r.valore : QVariant();
    }
    // Demands a row as well as a query that succeeds. Without one it returns an empty record, so
    // the comparisons after it go on and fail one by one instead of crashing.
    QSqlRecord riga(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.primaRiga(sql, parametri);
        EXPECT_TRUE(r.ok() && r.valore) << sql.toStdString();
        return r.valore ? *r.valore : QSqlRecord();
    }
    int quante(const char* tabella) {
        return conta(azienda, QString("SELECT COUNT(*) FROM ") + tabella);
    }
    // Every movement, row, footer and counter the acquisition may write.
    int scritte() {
        // The 1 taken away is movement 41 of SetUp. The CO_PROGNUM row of CO_PROGRESSIVI_DOC is
        // not counted, because SetUp inserts it; a test that cares about it has to look at its
        // value.
        return quante("MG_MOVMAGT") - 1 + quante("MG_MOVMAGR") + quante("VN_DOCUMENTO") +
               quante("CO_PROGRESSIVI_DOC") +
               conta(azienda, "SELECT COUNT(*) FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'");
    }
    // Makes the database refuse inserts into a table, by default each of them, or those for which
    // the condition on NEW holds. In SQLite RAISE(ABORT) undoes just the failing statement and
    // leaves the transaction open, so rows already written disappear only if the import rolls them
    // back. The trigger's name is fixed: one call per test.
    void rifiuta(const char* tabella, const char* quando = "1") {
        esegui(azienda, QString("CREATE TRIGGER rifiuto BEFORE INSERT ON %1 WHEN %2 BEGIN "
                                "SELECT RAISE(ABORT, 'rifiutato'); END")
                            .arg(tabella, quando));
    }

    // Removed with the fixture, so neither the files nor the log pass from one test to the next.
    QTemporaryDir temp;
    StatoAcquisizione stato;
};

// The normal run: two documents of the same series, the first with a row for an article that is
// not in MG_ARTBASE. No dialog is expected and no answer is queued.
TEST_F(AcquisizioneTerminaleTest, DueDdtConNumeriEContatori) {
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({}) << mgTerminale({.articolo = "ZZZ"}) << rpTerminale("30,50");
    righe << ddtTerminale("1", "16") << mgTerminale({}) << rpTerminale("7,25");
    importa(righe);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(stato.Doc_Acquisiti, 2);
    EXPECT_EQ(stato.Doc_Scartati, 0);

    const QSqlRecord t = riga("SELECT * FROM MG_MOVMAGT WHERE prg_movimento = 42");
    EXPECT_EQ(t.value("des_num_doc").toString(), "15");
    EXPECT_EQ(t.value("sig_serie_doc").toString(), "A");
    EXPECT_EQ(t.value("cod_attivita_cont").toString(), "01");
    EXPECT_EQ(t.value("num_esercizio").toInt(), 2015);
    EXPECT_EQ(t.value("num_anno").toInt(), 2015);
    // The four codes are all "000", the value of cod_dep_ter in the terminal's row.
    for (const char* c : {"cod_dep_num", "cod_area", "cod_dep_mov", "cod_valuta"})
        EXPECT_EQ(t.value(c).toString(), "000") << c;
    EXPECT_EQ(t.value("ora_movimento").toString(), "00:00");
    EXPECT_EQ(t.value("ind_sede_div").toString(), "D");
    EXPECT_EQ(t.value("cod_utente").toString(), "uxem");
    EXPECT_EQ(t.value("cod_piacont_c").toString(), "0501001");
    EXPECT_EQ(t.value("cod_zona").toString(), "Z1");
    // The customer's sub-zone is an empty string in CO_CLIFOR and must be stored as NULL.
    EXPECT_TRUE(t.value("cod_szona").isNull());
    EXPECT_EQ(t.value("cod_listino").toString(), "L1");
    EXPECT_EQ(t.value("cod_tipodoc").toString(), "DT1");
    EXPECT_EQ(t.value("cod_caumag").toString(), "VEN");
    EXPECT_EQ(t.value("cod_gruppo_tipodoc").toString(), "BLV");
    EXPECT_EQ(t.value("dat_doc").toDate(), QDate(2015, 3, 14));
    EXPECT_TRUE(t.value("cod_utente_cre").isNull());
    EXPECT_TRUE(t.value("cod_utente_mod").isNull());
    EXPECT_EQ(valore("SELECT des_num_doc FROM MG_MOVMAGT WHERE prg_movimento = 43").toString(),
              "16");

    const QSqlRecord r2 =
        riga("SELECT * FROM MG_MOVMAGR WHERE prg_movimento = 42 AND num_riga = 2");
    // The row's own progressive starts from 1 within the movement, like num_riga. Note the capital
    // in "Uxem" below: the head has "uxem", and the comparison is case-sensitive.
    EXPECT_EQ(r2.value("prg_movimento_riga").toInt(), 2);
    EXPECT_EQ(r2.value("cod_utente_cre").toString(), "Uxem");
    EXPECT_EQ(r2.value("cod_utente_mod").toString(), "Uxem");
    EXPECT_TRUE(r2.value("cod_cpartita").isNull()); // unknown article
    EXPECT_EQ(valore("SELECT cod_cpartita FROM MG_MOVMAGR WHERE prg_movimento = 42 AND "
                     "num_riga = 1")
                  .toString(),
              "0801001");

    const QSqlRecord v = riga("SELECT * FROM VN_DOCUMENTO WHERE prg_movimento = 42");
    EXPECT_EQ(v.value("des_cau_trasp_lib").toString(), "C/vendita");
    EXPECT_DOUBLE_EQ(v.value("val_tot_doc").toDouble(), 30.5);
    EXPECT_DOUBLE_EQ(v.value("val_tot_dapag").toDouble(), 30.5);
    // 24,00 is the amount at column 78 of the footer, not the 25,00 of columns 3 and 93.
    EXPECT_DOUBLE_EQ(v.value("val_netto_merce").toDouble(), 24.0);
    EXPECT_EQ(v.value("cod_pag").toString(), "RD01");
    // The bank is not in the terminal's file: B1 comes from the customer's row in CO_CLIFOR.
    EXPECT_EQ(v.value("cod_banca").toString(), "B1");
    // Stored as " 0 " for the customer, so the blanks have to be trimmed on the way.
    EXPECT_EQ(v.value("flg_spese_inc").toString(), "0");
    EXPECT_EQ(v.value("dat_diversa_pag").toDate(), QDate(2015, 3, 14));
    EXPECT_DOUBLE_EQ(
        valore("SELECT val_tot_doc FROM VN_DOCUMENTO WHERE prg_movimento = 43").toDouble(), 7.25);

    // The counter's row did not exist before the run. It is created and left at the last number
    // used: 41 plus two documents is 43.
    EXPECT_EQ(valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'").toInt(),
              43);
    EXPECT_TRUE(valore("SELECT prg_net FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'").isNull());
    // Both documents share group, year and series A, so they use one row, left at the second
    // number, 16.
    EXPECT_EQ(quante("CO_PROGRESSIVI_DOC"), 1);
    const QSqlRecord s = riga("SELECT * FROM CO_PROGRESSIVI_DOC");
    EXPECT_EQ(s.value("num_ult_doc").toInt(), 16);
    EXPECT_EQ(s.value("sig_serie_doc").toString(), "A");
    EXPECT_EQ(s.value("num_anno").toString(), "2015");
    // The key given to the new series row and the counter for those keys must agree, or the next
    // series would get a key already taken.
    EXPECT_EQ(valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = "
                     "'CO_PROGRESSIVI_DOC'")
                  .toInt(),
              s.value("prg_prog_doc").toInt());
    // Lb_DDT holds number, series and date of the last document in positions 0, 1 and 2; the group
    // for the second series starts at 3. The date is already in the day/month/year form of the
    // messages.
    EXPECT_EQ(stato.Lb_DDT[0], "16");
    EXPECT_EQ(stato.Lb_DDT[2], "14/03/2015");
}

// The counter of a series follows the document, it does not keep the maximum: from 80 it goes down
// to 15. The existing row is updated, so the table still has one.
TEST_F(AcquisizioneTerminaleTest, SerieEsistentePrendeIlNumeroAncheMinore) {
    esegui(azienda, "INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, "
                    "num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc) VALUES "
                    "(5, 'BLV', '2015', '01', '000', 'A', 80)");
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({}) << rpTerminale();
    importa(righe);
    EXPECT_EQ(quante("CO_PROGRESSIVI_DOC"), 1);
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC").toInt(), 15);
}

// Type 9 becomes document type 030 of group RES and has no series, although the terminal has A and
// D. The seeded row differs from the one needed just by its series, so a lookup that ignored the
// series would overwrite the 80.
TEST_F(AcquisizioneTerminaleTest, ResoCreaLaSerieNullaSenzaToccareLaSerieA) {
    esegui(azienda, "INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, "
                    "num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc) VALUES "
                    "(5, 'RES', '2015', '01', '000', 'A', 80)");
    QStringList righe = ddtTerminale("9", "3");
    righe << mgTerminale({}) << rpTerminale();
    importa(righe);
    EXPECT_EQ(stato.Doc_Acquisiti, 1);
    EXPECT_EQ(
        valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE sig_serie_doc = 'A'").toInt(), 80);
    // NULL has to be looked for with IS NULL, since "= NULL" matches nothing. Key 6 comes from the
    // highest key in the table, 5, plus one; the counter in CO_PROGNUM is still at 0 and alone
    // would give 1.
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE sig_serie_doc IS NULL "
                     "AND prg_prog_doc = 6")
                  .toInt(),
              3);
    EXPECT_TRUE(valore("SELECT sig_serie_doc FROM MG_MOVMAGT WHERE prg_movimento = 42").isNull());
}

// Five rows for five cases: a return with a price, a return with price 0, a gift, a plain row and
// a row with no VAT code. They are read back by row number, so the order in the file matters.
TEST_F(AcquisizioneTerminaleTest, RigheResiOmaggiESconto) {
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({.tipo = "RN", .sconto = "7,5"})
          << mgTerminale({.tipo = "RN", .prezzo = "0", .importo = "4,00", .valore = "4,00"})
          << mgTerminale({.iva = "T10"}) << mgTerminale({}) << mgTerminale({.iva = ""})
          << rpTerminale();
    importa(righe);
    ASSERT_EQ(stato.Doc_Acquisiti, 1);
    // Reads one row of movement 42, the first posted, by its position in the document.
    const auto r = [this](int n) {
        return riga("SELECT * FROM MG_MOVMAGR WHERE prg_movimento = 42 AND num_riga = ?", {n});
    };
    const QSqlRecord reso = r(1);
    // A return turns price and amounts negative but keeps the quantity positive: 2 pieces at
    // -12,50 make -25,00.
    EXPECT_DOUBLE_EQ(reso.value("prz_merce").toDouble(), -12.5);
    EXPECT_DOUBLE_EQ(reso.value("val_importo_doc").toDouble(), -25.0);
    EXPECT_DOUBLE_EQ(reso.value("val_merce").toDouble(), -25.0);
    EXPECT_DOUBLE_EQ(reso.value("qta_merce").toDouble(), 2.0);
    // Same type RN, but with price 0 the amount keeps its sign: 4,00 stays 4.
    EXPECT_DOUBLE_EQ(r(2).value("val_importo_doc").toDouble(), 4.0);
    const QSqlRecord omaggio = r(3);
    // The VAT field holds T10, the gift code in om_to_10. The amounts go to zero while the price
    // stays at 12,50.
    EXPECT_EQ(omaggio.value("cod_tipoomag").toString(), "T10");
    EXPECT_DOUBLE_EQ(omaggio.value("val_importo_doc").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(omaggio.value("val_merce_doc").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(omaggio.value("prz_merce").toDouble(), 12.5);
    EXPECT_TRUE(r(4).value("cod_tipoomag").isNull());
    // Its empty VAT code equals the terminal's empty om_im_20, yet the row is not a gift: it keeps
    // its 25,00, and cod_iva is NULL.
    const QSqlRecord senzaIva = r(5);
    EXPECT_TRUE(senzaIva.value("cod_tipoomag").isNull());
    EXPECT_DOUBLE_EQ(senzaIva.value("val_importo_doc").toDouble(), 25.0);
    EXPECT_TRUE(senzaIva.value("cod_iva").isNull());
    // The discount written on the first row ends up in the document's head; the rows after it have
    // none.
    EXPECT_DOUBLE_EQ(valore("SELECT prc_sco1 FROM MG_MOVMAGT WHERE prg_movimento = 42").toDouble(),
                     7.5);
}

// A 0 in the first row is a discount like any other, not a gap to fill: the 9 of the second row
// must not take its place in the head.
TEST_F(AcquisizioneTerminaleTest, ScontoZeroLasciaZero) {
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({.sconto = "0"}) << mgTerminale({.sconto = "9"}) << rpTerminale();
    importa(righe);
    EXPECT_DOUBLE_EQ(valore("SELECT prc_sco1 FROM MG_MOVMAGT WHERE prg_movimento = 42").toDouble(),
                     0.0);
}

// The second run finds both documents on the host and asks about each of them. The return has no
// series, so its question says <16> where the other says <15/A>.
TEST_F(AcquisizioneTerminaleTest, StessoFileDueVolteChiedeISeguenti) {
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({}) << rpTerminale();
    righe << ddtTerminale("9", "16") << mgTerminale({}) << rpTerminale();
    importa(righe);
    ASSERT_EQ(stato.Doc_Acquisiti, 2);
    // Taken after the first run, because the comparison is with what that run wrote, not with
    // zero.
    const int prima = scritte();
    // One answer per question, queued before the run; Yes means go on with the next DDT.
    dialoghi.rispondi(true);
    dialoghi.rispondi(true);
    importa(righe);
    // The count of acquired documents starts again with each run: it was 2 after the first.
    EXPECT_EQ(stato.Doc_Acquisiti, 0);
    EXPECT_EQ(scritte(), prima);
    EXPECT_EQ(
        dialoghi.testi(),
        QStringList({"Il DDT n.<15/A> del <14/03/2015> è già presente su q/ e quindi non "
                     "verrà importato.\n\rProsegui con la elaborazione del DDT successivo ?",
                     "Il DDT n.<16> del <14/03/2015> è già presente su q/ e quindi non "
                     "verrà importato.\n\rProsegui con la elaborazione del DDT successivo ?"}));
    EXPECT_EQ(righeLog(),
              QStringList({"Il DDT n.15 del 14/03/2015 è stato scartato. Il DDT n.15/A è già "
                           "presente su q/.",
                           "Il DDT n.16 del 14/03/2015 è stato scartato. Il DDT n.16 è già "
                           "presente su q/."}));
    EXPECT_EQ(stato.Doc_Scartati, 2);
    // The references are the terminal's, as stored: nothing moved them.
    EXPECT_EQ(stato.Lb_DDT[0], "");
    EXPECT_EQ(stato.Lb_DDT[1], "A");
}

// A DDT on the host is known by its depot of numbering, whatever depot its goods moved from:
// 15/A numbered in 000 is asked about, 16/A numbered in 001 is posted.
TEST_F(AcquisizioneTerminaleTest, DdtPresenteCercatoSulDepositoDiNumerazione) {
    // Keys 30 and 31 stay below 41, so the next movement is still 42. The two rows cross the
    // depots of numbering and of goods, 000/001 and 001/000: a search on the wrong column would
    // ask about 16 instead of 15.
    esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento, cod_attivita_cont, num_esercizio, "
                    "num_anno, cod_gruppo_tipodoc, cod_dep_num, cod_dep_mov, des_num_doc, "
                    "sig_serie_doc) VALUES (30, '01', 2015, 2015, 'BLV', '000', '001', '15', 'A'), "
                    "(31, '01', 2015, 2015, 'BLV', '001', '000', '16', 'A')");
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({}) << rpTerminale();
    righe << ddtTerminale("1", "16") << mgTerminale({}) << rpTerminale();
    dialoghi.rispondi(true);
    importa(righe);
    EXPECT_EQ(dialoghi.testi(),
              QStringList{"Il DDT n.<15/A> del <14/03/2015> è già presente su q/ e quindi non "
                          "verrà importato.\n\rProsegui con la elaborazione del DDT successivo ?"});
    EXPECT_EQ(stato.Doc_Acquisiti, 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = '15'"), 1);
    EXPECT_EQ(valore("SELECT des_num_doc FROM MG_MOVMAGT WHERE prg_movimento = 42").toString(),
              "16");
    // The row belongs to 16; the seeded movements have no rows and 15 must not add one.
    EXPECT_EQ(quante("MG_MOVMAGR"), 1);
}

// Four documents that are refused with a plain message: no answer is queued, and the run goes on
// to the next one by itself.
TEST_F(AcquisizioneTerminaleTest, ControlliDelFileEDeiDocumenti) {
    // DT1 stays in stato.tipiDocumento but is gone from MG_TIPODOC, which is enough to have type 1
    // refused.
    esegui(azienda, "DELETE FROM MG_TIPODOC WHERE cod_tipodoc = 'DT1'");
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({}) << rpTerminale();
    QStringList annullato = ddtTerminale("2", "20");
    // Keeps columns 1 to 21 and puts S at column 22 in place of N, the mark of an annulled
    // document.
    annullato[0] = annullato[0].left(21) + "S";
    righe << annullato << mgTerminale({}) << rpTerminale();
    righe << ddtTerminale("3", "21") << mgTerminale({}) << rpTerminale();
    righe << ddtTerminale("7", "22") << mgTerminale({}) << rpTerminale();
    importa(righe);
    EXPECT_EQ(scritte(), 0);
    EXPECT_EQ(dialoghi.testi(),
              QStringList({"il tipo documento n.<15> di tipo <1> non è supportato. Impossibile "
                           "Acquisirlo.",
                           "il documento n.<20> del <14/03/2015> è stato annullato. Verrà "
                           "pertanto scartato.",
                           "il tipo documento n.<21> di tipo <3-Fattura> non è supportato. "
                           "Impossibile Acquisirlo.",
                           "il tipo documento n.<22> di tipo <7> non è supportato. Impossibile "
                           "Acquisirlo."}));
    // Each one in the run log too, with why it was not taken.
    EXPECT_EQ(righeLog(),
              QStringList({"Il documento n.15 del 14/03/2015 è stato scartato. Il tipo "
                           "documento <1> non è supportato.",
                           "Il documento n.20 del 14/03/2015 è stato scartato. Il documento è "
                           "annullato sul terminale.",
                           "Il documento n.21 del 14/03/2015 è stato scartato. Il tipo "
                           "documento <3-Fattura> non è supportato.",
                           "Il documento n.22 del 14/03/2015 è stato scartato. Il tipo "
                           "documento <7> non è supportato."}));
    EXPECT_EQ(stato.Doc_Scartati, 4);
}

// The terminal's code in the first line is not in the accepted list, so the file is refused as a
// whole, with one message, though the DDT in it is well formed.
TEST_F(AcquisizioneTerminaleTest, TerminaleNonInLista) {
    stato.terminali = {"002"};
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({}) << rpTerminale();
    importa(righe);
    EXPECT_EQ(scritte(), 0);
    EXPECT_EQ(dialoghi.testi(),
              QStringList({"il file si riferisce al terminale <001> non presente nella lista dei "
                           "terminali. Impossibile proseguire"}));
    EXPECT_EQ(righeLog(),
              QStringList{"Il file <" + QDir::toNativeSeparators(temp.filePath("scarico.txt")) +
                          "> si riferisce al terminale <001> non presente nella "
                          "lista dei terminali: nessun documento è stato acquisito."});
    EXPECT_EQ(stato.Doc_Scartati, 1);
}

// A file that cannot be read is told with the system's text and the file, and nothing is written.
TEST_F(AcquisizioneTerminaleTest, FileIlleggibileRiportatoSenzaScrivere) {
    // A directory takes the place of the unreadable file: QFile cannot open it, whatever rights
    // the user running the tests has. importa is of no use here because it writes the file itself.
    const QString cartella = temp.filePath("scarico_cartella");
    ASSERT_TRUE(QDir().mkpath(cartella));
    FileLog log(temp.path(), kLogAcquisizione);
    Importa_Documenti(contesto(), stato, cartella, log, dialoghi, "Vexo");
    EXPECT_FALSE(log.chiudi());
    EXPECT_EQ(scritte(), 0);
    EXPECT_EQ(stato.Doc_Acquisiti, 0);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci().first().icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(dialoghi.testi().first().contains("<" + QDir::toNativeSeparators(cartella) + ">"))
        << dialoghi.testi().first().toStdString();
}

// The footer is refused after the head and the row have gone in, so this checks that the whole
// document is undone.
TEST_F(AcquisizioneTerminaleTest, PiedeRifiutatoNonLasciaNulla) {
    rifiuta("VN_DOCUMENTO");
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({}) << rpTerminale();
    // One answer for two dialogs: the first just reports the error, the second asks whether to go
    // on.
    dialoghi.rispondi(true);
    importa(righe);
    EXPECT_EQ(scritte(), 0);
    // scritte leaves out this counter, which SetUp sets to 0, so it is checked apart: a refused
    // document must not use up a key.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGNUM WHERE cod_tabella = "
                             "'CO_PROGRESSIVI_DOC' AND prg_numero = 0"),
              1);
    EXPECT_EQ(stato.Doc_Acquisiti, 0);
    EXPECT_EQ(stato.Doc_Scartati, 1);
    ASSERT_EQ(dialoghi.voci().size(), 2);
    EXPECT_TRUE(dialoghi.voci()[0].testo.startsWith("Errore nella Sub INSERT_VN_DOCUMENTO :"))
        << dialoghi.voci()[0].testo.toStdString();
    EXPECT_EQ(dialoghi.voci()[1].testo, "Il DDT n.<15> del <14/03/2015> verrà scartato.\n\r"
                                        "Prosegui con la elaborazione del DDT successivo ?");
    // The log tells why: the writer's report that was shown.
    EXPECT_EQ(righeLog(), QStringList({"Il DDT n.15 del 14/03/2015 è stato scartato. " +
                                       dialoghi.voci()[0].testo}));
}

// 15 has no RP footer, 16 has a date that does not exist and 17 is good. The MV line of 16 is what
// closes 15 and shows that its footer is missing.
TEST_F(AcquisizioneTerminaleTest, DocumentiMalformatiScartati) {
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({});
    righe << ddtTerminale("1", "16", "2015-02-31") << mgTerminale({}) << rpTerminale();
    righe << ddtTerminale("1", "17") << mgTerminale({}) << rpTerminale();
    dialoghi.rispondi(true);
    dialoghi.rispondi(true);
    importa(righe);
    EXPECT_EQ(stato.Doc_Acquisiti, 1);
    EXPECT_EQ(stato.Doc_Scartati, 2);
    // 17 gets 42, so the two refused documents took no movement number.
    EXPECT_EQ(valore("SELECT des_num_doc FROM MG_MOVMAGT WHERE prg_movimento = 42").toString(),
              "17");
    EXPECT_EQ(quante("MG_MOVMAGT"), 2);
    // A date that is not valid is shown as it stands in the file, since it cannot be turned into
    // day/month/year.
    EXPECT_EQ(dialoghi.testi().value(1),
              "Il DDT n.<16> del <2015-02-31> del file <" + nomeScarico() +
                  "> verrà scartato. La data <2015-02-31> non è una data valida.\n\r"
                  "Prosegui con la elaborazione del DDT successivo ?");
    EXPECT_EQ(righeLog(),
              QStringList({"Il DDT n.15 del 14/03/2015 del file <" + nomeScarico() +
                               "> è stato scartato. Il documento è incompleto: manca il record "
                               "RP dei totali.",
                           "Il DDT n.16 del 2015-02-31 del file <" + nomeScarico() +
                               "> è stato scartato. La data <2015-02-31> non è una data "
                               "valida."}));
}

// A file cut inside its last document: nothing of it is posted, and the log, in UTF-8 for the
// editor that opens it, tells why and gives the date as the suite writes dates.
TEST_F(AcquisizioneTerminaleTest, UnDocumentoTroncatoScartatoConIlMotivoELaData) {
    QStringList righe = ddtTerminale("1", "14", "2015-03-13");
    righe << mgTerminale({}) << rpTerminale();
    righe << ddtTerminale("1", "15") << mgTerminale({});
    dialoghi.rispondi(true);
    importa(righe);
    EXPECT_EQ(stato.Doc_Acquisiti, 1);
    EXPECT_EQ(stato.Doc_Scartati, 1);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = '15'").toInt(), 0);
    EXPECT_EQ(dialoghi.testi(),
              QStringList{"Il DDT n.<15> del <14/03/2015> del file <" + nomeScarico() +
                          "> verrà scartato. Il documento è incompleto: manca "
                          "il record RP dei totali.\n\r"
                          "Prosegui con la elaborazione del DDT successivo ?"});
    // Read as raw bytes, because righeLog would hide the encoding and the final CRLF. The input is
    // Cp1252 while the log is UTF-8, where è is the two bytes c3 a8. The blank after \xa8 also
    // ends the hex escape, which would otherwise take in further hex digits.
    QFile f(temp.filePath(kLogAcquisizione));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "Il DDT n.15 del 14/03/2015 del file <" + nomeScarico().toUtf8() +
                               "> \xc3\xa8 stato scartato. Il documento \xc3\xa8 incompleto: "
                               "manca il record RP dei totali.\r\n");
}

// A footer cut inside its taxable total: that DDT is not posted with the amounts that are left,
// the user and the log are told which file, document and record; the DDT around it are posted.
TEST_F(AcquisizioneTerminaleTest, UnPiedeTroncatoNonScriveIlDocumento) {
    QStringList righe = ddtTerminale("1", "102");
    righe << mgTerminale({}) << rpTerminale();
    // Cutting at 94 leaves "25" of the "25,00" that starts at 93. That is still a readable number,
    // so the cut shows only by comparing the line's length with the end of the field, column 107.
    righe << ddtTerminale("1", "112") << mgTerminale({}) << rpTerminale().left(94);
    righe << ddtTerminale("1", "113") << mgTerminale({}) << rpTerminale();
    dialoghi.rispondi(true);
    importa(righe);
    EXPECT_EQ(stato.Doc_Acquisiti, 2);
    EXPECT_EQ(stato.Doc_Scartati, 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = '112'"), 0);
    // The inner query sorts first, so the numbers are joined in order of movement.
    EXPECT_EQ(valore("SELECT group_concat(des_num_doc) FROM (SELECT t.des_num_doc FROM "
                     "VN_DOCUMENTO d JOIN MG_MOVMAGT t ON t.prg_movimento = d.prg_movimento "
                     "ORDER BY t.prg_movimento)")
                  .toString(),
              "102,113");
    const QString motivo = "Il record RP della riga 9 è troncato: la riga finisce alla colonna 94 "
                           "e il campo numerico delle colonne 93-107 non vi sta intero.";
    EXPECT_EQ(dialoghi.testi(),
              QStringList{"Il DDT n.<112> del <14/03/2015> del file <" + nomeScarico() +
                          "> verrà scartato. " + motivo +
                          "\n\rProsegui con la elaborazione del DDT successivo ?"});
    EXPECT_EQ(righeLog(), QStringList{"Il DDT n.112 del 14/03/2015 del file <" + nomeScarico() +
                                      "> è stato scartato. " + motivo});
}

// A file that ends inside its last line: the document it cuts is not posted.
TEST_F(AcquisizioneTerminaleTest, UnFileSenzaLUltimoFineRigaNonScriveLUltimoDocumento) {
    QStringList righe = ddtTerminale("1", "102");
    righe << mgTerminale({}) << rpTerminale();
    righe << ddtTerminale("1", "112") << mgTerminale({}) << rpTerminale();
    righe.prepend("001");
    QFile f(temp.filePath("scarico.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written by hand because importa adds the closing CRLF. The last footer has its full 137
    // columns: the missing line end is the one sign that the file may have been cut, and it is
    // enough to refuse 112.
    f.write(Cp1252::encode(righe.join("\r\n")));
    f.close();
    dialoghi.rispondi(true);
    FileLog log(temp.path(), kLogAcquisizione);
    Importa_Documenti(contesto(), stato, f.fileName(), log, dialoghi, "Vexo");
    EXPECT_FALSE(log.chiudi());
    EXPECT_EQ(stato.Doc_Acquisiti, 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = '112'"), 0);
    EXPECT_EQ(righeLog(), QStringList{"Il DDT n.112 del 14/03/2015 del file <" + nomeScarico() +
                                      "> è stato scartato. Il file finisce alla riga 9 senza il "
                                      "fine riga: il record RP è troncato."});
}

// Refusals past what 16 bits count: every one counted, and the run still points to its log.
TEST_F(AcquisizioneTerminaleTest, PiuDiTrentaduemilaScartiContatiTutti) {
    // One more than 32767, the highest value of a signed 16-bit integer.
    constexpr int kScarti = 32768;
    QStringList righe;
    for (int n = 1; n <= kScarti; ++n) {
        // MV and TS lines alone make an incomplete document, the shortest way to a refusal. Each
        // refusal asks a question, so each needs its own answer in the queue.
        righe << ddtTerminale("1", QString::number(n));
        dialoghi.rispondi(true);
    }
    importa(righe);
    EXPECT_EQ(stato.Doc_Scartati, kScarti);
    EXPECT_EQ(righeLog().size(), kScarti);
    EXPECT_EQ(scritte(), 0);
}

// Answered No, the import stops at the first refusal: 17 is well formed but is not posted, and it
// is not counted as refused either.
TEST_F(AcquisizioneTerminaleTest, NoAlloScartoFermaLAcquisizione) {
    QStringList righe = ddtTerminale("1", "15", "2015-02-31");
    righe << mgTerminale({}) << rpTerminale();
    righe << ddtTerminale("1", "17") << mgTerminale({}) << rpTerminale();
    dialoghi.rispondi(false);
    importa(righe);
    EXPECT_EQ(scritte(), 0);
    EXPECT_EQ(stato.Doc_Scartati, 1);
}

TEST_F(AcquisizioneTerminaleTest, RigaRifiutata) {
    // The condition lets rows 1 and 3 through, so the refusal falls in the middle of the document.
    rifiuta("MG_MOVMAGR", "NEW.num_riga = 2");
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({}) << mgTerminale({}) << mgTerminale({}) << rpTerminale();
    // No must come before Yes. After No nothing is left and the same file can be imported again;
    // after Yes the document would be on the host and the second run would ask about that instead.
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si);
        dialoghi.rispondi(si);
        importa(righe);
        ASSERT_EQ(dialoghi.voci().size(), 2);
        EXPECT_TRUE(dialoghi.voci()[0].testo.startsWith("Errore nella Sub INSERT_MG_MOVMAGR :"));
        EXPECT_EQ(dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
        EXPECT_TRUE(dialoghi.voci()[1].testo.endsWith(
            "\n\rProsegui con la elaborazione delle righe successive del documento ?"));
        // The sizes checked above are per run, so the dialogs of the first must not remain.
        dialoghi.svuota();
    }
    // No left nothing; Yes posted the head, rows 1 and 3 and the footer.
    EXPECT_EQ(quante("MG_MOVMAGT"), 2);
    // The rows keep their position in the file: the one left out leaves a gap, and 3 does not
    // become 2. The document still gets 42, so the run answered No used up no number.
    EXPECT_EQ(valore("SELECT group_concat(num_riga) FROM (SELECT num_riga FROM MG_MOVMAGR "
                     "WHERE prg_movimento = 42 ORDER BY num_riga)")
                  .toString(),
              "1,3");
    EXPECT_EQ(quante("VN_DOCUMENTO"), 1);
    EXPECT_EQ(stato.Doc_Acquisiti, 1);
    // The row left out is in the log of the run that posted without it.
    EXPECT_EQ(righeLog(), QStringList{"Il DDT n.15 del 14/03/2015 è stato acquisito senza la "
                                      "riga 2, rifiutata da q/."});
}

TEST_F(AcquisizioneTerminaleTest, NumeroNonLeggibileRifiutaLaRiga) {
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({.quantita = "1.234,5"}) << rpTerminale();
    dialoghi.rispondi(false);
    importa(righe);
    EXPECT_EQ(scritte(), 0);
    // Refused before its insert is tried: one question, no error of the writer.
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_TRUE(dialoghi.voci()[0].testo.startsWith("Il file <" + nomeScarico() + ">, riga 4,"))
        << dialoghi.voci()[0].testo.toStdString();
}

// A value its host column would refuse, named with the file's line, field and value: in the
// head, discount or totals it refuses the DDT, in a row it leaves out the row or, answered No,
// the DDT; nothing of what is refused is written and the next DDT of the file is posted.
TEST_F(AcquisizioneTerminaleTest, UnValoreCheLaColonnaRifiuterebbeScartaPrimaDellaRegistrazione) {
    // One wrong value, the answer given to the question it raises, and the exact texts expected in
    // the dialog and in the log.
    struct Caso {
        QStringList ddt; // the DDT n.15 of lines 2 to 5 (line 1 names the terminal)
        bool si;
        QString domanda;
        QString log;
        int righePostate; // of the DDT n.15; -1 when nothing of it is written
    };
    const QString mv =
        campiTerminale({{1, "MV"}, {3, "1"}, {4, "15"}, {12, "2015-03-14"}, {22, "N"}});
    const QString ts = campiTerminale({{1, "TS"}, {3, "C1"}, {13, "L1"}, {37, "RD01"}});
    // Builds the sentence that the question and the log have in common. The line number counts
    // from the terminal's line: 2 is MV, 3 TS, 4 the row and 5 the footer.
    const auto rifiuto = [this](int riga, const QString& campo, const QString& letto,
                                const QString& perche) {
        return QStringLiteral("Il file <%1>, riga %2, campo %3: il valore <%4> non è ammesso (%5).")
            .arg(nomeScarico())
            .arg(riga)
            .arg(campo, letto, perche);
    };
    const auto ddtScartato = [](const QString& numero, const QString& motivo) {
        return QStringLiteral("Il DDT n.<%1> del <14/03/2015> verrà scartato. %2\n\rProsegui con "
                              "la elaborazione del DDT successivo ?")
            .arg(numero, motivo);
    };
    const QString righeSeguenti =
        QStringLiteral("\n\rProsegui con la elaborazione delle righe successive del documento ?");
    const QString listino = rifiuto(3, "Listino", "ABCD", "più lungo di 3 caratteri");
    // The message shows the value after its first comma has become a point: "1,2,3" is told as
    // "1.2,3", and the quantity "1.234,5" below as "1.234.5".
    const QString totale = rifiuto(5, "Totale documento", "1.2,3", "non è un numero");
    const QString numero = rifiuto(2, "Numero documento", "12.5", "non è un numero intero");
    const QString quantita = rifiuto(4, "Quantità", "1.234.5", "non è un numero");
    // The last two cases have the same file and differ in the answer: No gives up the whole DDT,
    // Yes posts head and footer without the row. That is why righePostate is -1 in one and 0 in
    // the other.
    const QList<Caso> casi{
        {{mv, campiTerminale({{1, "TS"}, {3, "C1"}, {13, "ABCD"}, {37, "RD01"}}), mgTerminale({}),
          rpTerminale()},
         true,
         ddtScartato("15", listino),
         "Il DDT n.15 del 14/03/2015 è stato scartato. " + listino,
         -1},
        {{mv, ts, mgTerminale({}), rpTerminale("1,2,3")},
         true,
         ddtScartato("15", totale),
         "Il DDT n.15 del 14/03/2015 è stato scartato. " + totale,
         -1},
        {{campiTerminale({{1, "MV"}, {3, "1"}, {4, "12.5"}, {12, "2015-03-14"}, {22, "N"}}), ts,
          mgTerminale({}), rpTerminale()},
         true,
         ddtScartato("12.5", numero),
         "Il DDT n.12.5 del 14/03/2015 è stato scartato. " + numero,
         -1},
        {{mv, ts, mgTerminale({.quantita = "1.234,5"}), rpTerminale()},
         false,
         quantita + righeSeguenti,
         "Il DDT n.15 del 14/03/2015 è stato scartato. " + quantita,
         -1},
        {{mv, ts, mgTerminale({.quantita = "1.234,5"}), rpTerminale()},
         true,
         quantita + righeSeguenti,
         "Il DDT n.15 del 14/03/2015 è stato acquisito senza la riga 1, rifiutata da q/. " +
             quantita,
         0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.log.toStdString());
        // Brings the tables back to where SetUp left them, apart from the counter of the series
        // keys. Without this the 16 of the case before would already be present and would raise a
        // question of its own.
        esegui(azienda, "DELETE FROM MG_MOVMAGT WHERE prg_movimento <> 41");
        for (const char* tabella : {"MG_MOVMAGR", "VN_DOCUMENTO", "CO_PROGRESSIVI_DOC"})
            esegui(azienda, QString("DELETE FROM ") + tabella);
        esegui(azienda, "DELETE FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'");
        // A line left by the case before must not be taken for one of this case.
        QFile::remove(temp.filePath(kLogAcquisizione));
        dialoghi.svuota();
        stato.Doc_Scartati = 0;
        dialoghi.rispondi(c.si);
        QStringList righe = c.ddt;
        righe << ddtTerminale("1", "16") << mgTerminale({}) << rpTerminale();
        importa(righe);
        EXPECT_EQ(dialoghi.testi(), QStringList{c.domanda});
        EXPECT_EQ(righeLog(), QStringList{c.log});
        // 1 is the DDT n.16 alone, 2 is 16 plus the 15 posted without its row.
        EXPECT_EQ(stato.Doc_Acquisiti, c.righePostate < 0 ? 1 : 2);
        // Gives 0 when the document was not posted. No movement has that number, so the counts
        // below come out as 0, and std::max turns the -1 of the case into the same 0. The third
        // case has 12.5 as its number.
        const int movimento15 =
            valore("SELECT COALESCE(MAX(prg_movimento), 0) FROM MG_MOVMAGT WHERE des_num_doc "
                   "IN ('15', '12.5')")
                .toInt();
        EXPECT_EQ(movimento15 != 0, c.righePostate >= 0);
        EXPECT_EQ(conta(azienda, QString("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = %1")
                                     .arg(movimento15)),
                  std::max(c.righePostate, 0));
        EXPECT_EQ(
            conta(azienda, QString("SELECT COUNT(*) FROM VN_DOCUMENTO WHERE prg_movimento = %1")
                               .arg(movimento15)),
            c.righePostate < 0 ? 0 : 1);
        // The next DDT is posted whole.
        const int movimento16 =
            valore("SELECT prg_movimento FROM MG_MOVMAGT WHERE des_num_doc = '16'").toInt();
        EXPECT_EQ(conta(azienda, QString("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = %1")
                                     .arg(movimento16)),
                  1);
        // When both are posted, 15 and 16 share series A and so one row.
        EXPECT_EQ(quante("CO_PROGRESSIVI_DOC"), 1);
    }
}

// With both series NULL, documents of types 1, 2 and 9 all update the first group of Lb_DDT. The
// dates differ by a day so that the last document, 17 of 16/03/2015, can be told apart; position
// 3, of the second group, stays empty.
TEST_F(AcquisizioneTerminaleTest, SerieVuoteTuttiITipiSulPrimo) {
    esegui(azienda, "UPDATE XX_TAB_TERMINALI SET alfa_1 = NULL, alfa_2 = NULL");
    QStringList righe = ddtTerminale("1", "15");
    righe << mgTerminale({}) << rpTerminale();
    righe << ddtTerminale("2", "16", "2015-03-15") << mgTerminale({}) << rpTerminale();
    righe << ddtTerminale("9", "17", "2015-03-16") << mgTerminale({}) << rpTerminale();
    importa(righe);
    EXPECT_EQ(stato.Doc_Acquisiti, 3);
    EXPECT_EQ(stato.Lb_DDT[0], "17");
    EXPECT_EQ(stato.Lb_DDT[2], "16/03/2015");
    EXPECT_EQ(stato.Lb_DDT[3], "");
}

TEST_F(AcquisizioneTerminaleTest, DuePostazioniNumeriDistinti) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    // Writes a file of 100 complete documents numbered from primo. The two files have 1 to 100 and
    // 101 to 200, so no document is found already present and no question stops a worker. The file
    // is closed when f goes out of scope, before the processes start.
    const auto scrivi = [this](const QString& nome, int primo) {
        QStringList righe{"001"};
        for (int n = primo; n < primo + 100; ++n)
            righe << ddtTerminale("1", QString::number(n)) << mgTerminale({}) << rpTerminale();
        QFile f(temp.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::encode(righe.join("\r\n") + "\r\n"));
        return f.fileName();
    };
    const QString primo = scrivi("primo.txt", 1);
    const QString secondo = scrivi("secondo.txt", 101);
    const QString worker =
        QCoreApplication::applicationDirPath() + "/acquisizione_terminale_worker";
    QProcess a;
    QProcess b;
    // Both are started before waiting for either, so that they work on the same company at the
    // same time. "100" is the number of documents each must post to exit with 0.
    a.start(worker, {server(), "QAZI001", "100", primo});
    b.start(worker, {server(), "QAZI001", "100", secondo});
    ASSERT_TRUE(a.waitForFinished(300000));
    ASSERT_TRUE(b.waitForFinished(300000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    // 200 distinct numbers above 41 mean that the two processes never gave the same one to two
    // documents.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(DISTINCT prg_movimento) FROM MG_MOVMAGT WHERE "
                             "prg_movimento > 41"),
              200);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(DISTINCT des_num_doc) FROM MG_MOVMAGT WHERE "
                             "prg_movimento > 41"),
              200);
    EXPECT_EQ(valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'").toInt(),
              valore("SELECT MAX(prg_movimento) FROM MG_MOVMAGT").toInt());
    // 41 + 200 = 241: with 200 distinct numbers above 41, this maximum also proves that none was
    // skipped.
    EXPECT_EQ(valore("SELECT MAX(prg_movimento) FROM MG_MOVMAGT").toInt(), 241);
}

} // namespace
