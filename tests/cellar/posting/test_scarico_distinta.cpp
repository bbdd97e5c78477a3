/*
 * Tests the unloading of a parent article's component lines against a real test database. A test
 * fills the component table through linea(), runs Scarica_Componenti_DIBA through scarica(), then
 * reads the written movement rows back with righe() and looks at the error dialogs. The row
 * counter goes in by reference and comes back advanced by the rows written, so most tests check it
 * together with the rows. SetUp() provides the articles, prices and stock costs that the expected
 * values are worked out from.
 */
#include "support/AmbienteHost.h"

#include "cellar/posting/ScaricoDistinta.h"
#include "hostdb/Esito.h"

#include <QSqlRecord>

namespace {

// Bottled wine "BOT1" made of bulk wine "SFUSO" (the unload article) and packaging articles;
// registration date 10/05/2023, depot "001", activity "01", year 2023.
class ScaricoDistinta : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        // The blanks around the description and unit of TAPPO are deliberate:
        // ComponentRowsFollowTheUnloadRow expects both trimmed. ETIC has a Null standard cost,
        // which must count as 0.
        esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, val_costo_std) "
                        "VALUES ('TAPPO', ' Tappo sughero ', 'NR ', 0.5), "
                        "('ETIC', 'Etichetta', 'NR', NULL), ('CAPS', 'Capsula', NULL, NULL)");
        // Only the first price, 1.2, fits list L01, depot 001 and progressive 1. Each other row
        // differs in one key column and has its own price, so a lookup that ignores that column
        // gives a recognisable wrong value.
        esegui(azienda, "INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, "
                        "Prz_Listino) VALUES ('TAPPO', 'L01', '001', 1, 1.2), "
                        "('TAPPO', 'L01', '002', 1, 9), ('TAPPO', 'L02', '001', 1, 7), "
                        "('TAPPO', 'L01', '001', 2, 8)");
        // Same scheme for the last purchase cost: 0.8 is the row for year 2023, depot 001 and
        // activity 01, while 5, 6 and 7 each miss on one of the three.
        esegui(azienda, "INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, "
                        "cod_attivita_cont, val_uca_acquis) VALUES "
                        "('TAPPO', 2023, '001', '01', 0.8), ('TAPPO', 2022, '001', '01', 5), "
                        "('TAPPO', 2023, '002', '01', 6), ('TAPPO', 2023, '001', '02', 7)");
    }

    // One component line. The cases fill it by position, so a field inserted in the middle would
    // shift their values; the defaults describe a plain, non-phantom line of BOT1 with no
    // valuation chosen.
    struct Linea {
        const char* figlio;
        const char* inizio; // "yyyy-mm-dd"
        const char* fine;   // nullptr: Null
        double quantita;
        QVariant fantasma = 0;
        QVariant valorizzazione = QVariant();
        QVariant listino = QVariant();
        // Percentage added to the list price: 10 turns 1.2 into 1.32.
        double ricarico = 0;
        const char* padre = "BOT1";
    };
    void linea(const Linea& l) {
        // Values bind to the placeholders by position, so both lists must keep the same order. An
        // empty QVariant is stored as Null, which is how a line without end date is written.
        esegui(azienda,
               "INSERT INTO DB_DIBA (cod_art_p, cod_art_f, dat_inizio, dat_fine, qta_comp, "
               "flg_fantasma, ind_valorizz_scar, cod_listino_scar, prc_ricarico_scar) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {l.padre, l.figlio, l.inizio, l.fine ? QVariant(l.fine) : QVariant(), l.quantita,
                l.fantasma, l.valorizzazione, l.listino, l.ricarico});
    }

    static IntestazioneCantina intestazione() {
        return {"10/05/2023", "10/05/2023", "15", "", "10:00", "001", "01", ""};
    }
    // The quantity is text with a decimal comma, as the unloading receives it. The 42 is the
    // movement number that righe() filters on.
    static DistintaDaScaricare distinta(const char* quantita = "12,5") {
        return {"BOT1", "SFUSO", quantita, 42, "SCA", "2023"};
    }

    // The unloading as the posting calls it, its reports shown: 0 done, 1 no valid line,
    // kErroreDb stopped by a failure.
    qint16 scarica(qint16& riga, const DistintaDaScaricare& d = distinta()) {
        // An empty result means no valid line; otherwise riportato() turns the outcome into a
        // code, where 0 is success.
        const auto esito = Scarica_Componenti_DIBA(contesto(), intestazione(), d, riga);
        if (!esito)
            return Esito::kNonTrovato;
        return riportato(*esito) == 0 ? Esito::kTrovato : Esito::kErroreDb;
    }

    QList<QSqlRecord> righe() {
        const auto r = azienda.righe(
            "SELECT * FROM MG_MOVMAGR WHERE prg_movimento = 42 ORDER BY prg_movimento_riga");
        EXPECT_TRUE(r.ok());
        return r.valore;
    }
};

TEST_F(ScaricoDistinta, QuantityAndValueOfEachComponent) {
    struct Caso {
        const char* nome;
        Linea linea;
        double quantita;
        double unitario;
        double valore;
    };
    // Expected figures follow from the 12,5 unloaded: 12.5 x 0.333 = 4.1625 is rounded to 4.16
    // before pricing, giving 4.16 x 0.5 = 2.08. With list L01 and 10 percent, 1.2 becomes 1.32 and
    // 25 x 1.32 = 33. A list without a price gives 0 and does not fall back to another cost. Codes
    // are case sensitive: "l" is valued at the last cost, 0.8, just like a line with no code.
    const Caso casi[] = {
        {"quantità per due", {"TAPPO", "2023-01-01", nullptr, 2, 0, "S"}, 25, 0.5, 12.5},
        {"quantità arrotondata", {"TAPPO", "2023-01-01", nullptr, 0.333, 0, "S"}, 4.16, 0.5, 2.08},
        {"listino con ricarico",
         {"TAPPO", "2023-01-01", nullptr, 2, 0, "L", "L01", 10},
         25,
         1.32,
         33},
        {"listino senza prezzo", {"TAPPO", "2023-01-01", nullptr, 2, 0, "L", "L09", 10}, 25, 0, 0},
        {"ultimo costo", {"TAPPO", "2023-01-01", nullptr, 2, 0, "U"}, 25, 0.8, 20},
        {"minuscola", {"TAPPO", "2023-01-01", nullptr, 2, 0, "l", "L01"}, 25, 0.8, 20},
        {"nessuna valorizzazione", {"TAPPO", "2023-01-01", nullptr, 2, 0}, 25, 0.8, 20},
        {"costo standard mancante",
         {"ETIC", "2023-01-01", nullptr, 2, 0, "S", QVariant(), 10},
         25,
         0,
         0},
    };
    for (const Caso& caso : casi) {
        // Every case reuses movement 42, so lines and rows of the previous case must go first.
        esegui(azienda, "DELETE FROM DB_DIBA");
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        linea(caso.linea);
        qint16 riga = 1;
        ASSERT_EQ(scarica(riga), Esito::kTrovato) << caso.nome;
        const auto scritte = righe();
        // Must stop here on a mismatch, because the checks below index the first row.
        ASSERT_EQ(scritte.size(), 1) << caso.nome;
        EXPECT_EQ(riga, 2) << caso.nome;
        EXPECT_DOUBLE_EQ(scritte[0].value("qta_merce").toDouble(), caso.quantita) << caso.nome;
        EXPECT_DOUBLE_EQ(scritte[0].value("prz_merce").toDouble(), caso.unitario) << caso.nome;
        for (const char* valore :
             {"val_merce_doc", "val_merce", "val_importo_doc", "val_merce_nosp_doc"})
            EXPECT_DOUBLE_EQ(scritte[0].value(valore).toDouble(), caso.valore)
                << caso.nome << " " << valore;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

TEST_F(ScaricoDistinta, ComponentRowsFollowTheUnloadRow) {
    linea({"TAPPO", "2023-01-01", nullptr, 1});
    linea({"ETIC", "2023-01-01", nullptr, 1});
    linea({"MANCA", "2023-01-01", nullptr, 1});
    // Read after the lines are inserted, so that only the statements of the unloading are counted:
    // one read plus one insert per component.
    const quint64 prima = azienda.istruzioniEseguite();
    qint16 riga = 1;
    ASSERT_EQ(scarica(riga), Esito::kTrovato);
    EXPECT_EQ(riga, 4);
    // One statement reads the lines with their articles, prices and stock rows.
    EXPECT_EQ(azienda.istruzioniEseguite() - prima, 1u + 3u);
    const auto scritte = righe();
    ASSERT_EQ(scritte.size(), 3);
    QStringList articoli;
    for (int i = 0; i < scritte.size(); ++i) {
        const QSqlRecord& r = scritte[i];
        articoli << r.value("cod_art").toString();
        // The counter holds the last row number in use: starting from 1, the components take rows
        // 2, 3 and 4.
        EXPECT_EQ(r.value("prg_movimento_riga").toInt(), i + 2);
        EXPECT_EQ(r.value("ind_tiporiga").toString(), "A");
        EXPECT_EQ(r.value("cod_caumag").toString(), "SCA");
        EXPECT_EQ(r.value("num_esercizio").toInt(), 2023);
        EXPECT_EQ(r.value("cod_attivita_cont").toString(), "01");
        EXPECT_EQ(r.value("cod_dep_mov").toString(), "001");
        // The header's 10/05/2023 is day first and is stored in ISO form.
        EXPECT_EQ(r.value("dat_movimento").toString(), "2023-05-10");
        for (const char* nulla :
             {"cod_iva", "cod_cpartita", "des_campo_libero1", "des_campo_libero3",
              "des_campo_libero4", "des_campo_libero5", "des_campo_libero6", "dat_campo_libero12",
              "dat_campo_libero13", "ind_clifor_mov"})
            EXPECT_TRUE(r.isNull(nulla)) << nulla;
        for (const char* zero : {"val_campo_libero10", "val_campo_libero11", "qta_campo_libero16"})
            EXPECT_EQ(r.value(zero).toDouble(), 0) << zero;
    }
    EXPECT_EQ(articoli, QStringList({"TAPPO", "ETIC", "MANCA"}));
    EXPECT_EQ(scritte[0].value("cod_um_doc").toString(), "NR");
    EXPECT_EQ(scritte[0].value("des_articolo_riga").toString(), "Tappo sughero");
    // Not in the articles, or without unit: "KG" and no description.
    EXPECT_EQ(scritte[2].value("cod_um_doc").toString(), "KG");
    EXPECT_EQ(scritte[2].value("des_articolo_riga").toString(), "");
}

TEST_F(ScaricoDistinta, WhichLinesAreUnloaded) {
    struct Caso {
        const char* nome;
        std::vector<Linea> linee;
        qint16 esito;
        QStringList scaricati;
    };
    // Both ends of the validity range are inclusive: on 10/05/2023 a line starting or ending that
    // day counts, one starting on the 11th or ended on the 9th does not. Phantom lines, with the
    // flag 1 or Null, and the unloaded article itself write no row but still count as valid lines,
    // hence kTrovato with an empty list.
    const Caso casi[] = {
        {"solo fantasmi",
         {{"TAPPO", "2023-01-01", nullptr, 1, 1}, {"ETIC", "2023-01-01", nullptr, 1, QVariant()}},
         Esito::kTrovato,
         {}},
        {"solo l'articolo scaricato", {{"SFUSO", "2023-01-01", nullptr, 1}}, Esito::kTrovato, {}},
        {"nessuna linea iniziata", {{"TAPPO", "2023-05-11", nullptr, 1}}, Esito::kNonTrovato, {}},
        {"linea scaduta prima della data",
         {{"TAPPO", "2022-01-01", "2023-05-09", 1}, {"ETIC", "2023-01-01", "2023-05-10", 1}},
         Esito::kTrovato,
         {"ETIC"}},
        {"solo linee scadute", {{"TAPPO", "2022-01-01", "2023-05-09", 1}}, Esito::kNonTrovato, {}},
        {"linee di altri padri",
         {{"TAPPO", "2020-01-01", nullptr, 1, 0, QVariant(), QVariant(), 0, "BOT2"},
          {"ETIC", "2023-05-10", nullptr, 1}},
         Esito::kTrovato,
         {"ETIC"}},
        {"solo altri padri",
         {{"TAPPO", "2020-01-01", nullptr, 1, 0, QVariant(), QVariant(), 0, "BOT2"}},
         Esito::kNonTrovato,
         {}},
    };
    for (const Caso& caso : casi) {
        esegui(azienda, "DELETE FROM DB_DIBA");
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        for (const Linea& l : caso.linee)
            linea(l);
        // Starts from a value other than 1 to show that numbering continues from the caller's
        // counter, which stays at 5 when nothing is written.
        qint16 riga = 5;
        EXPECT_EQ(scarica(riga), caso.esito) << caso.nome;
        QStringList scaricati;
        for (const QSqlRecord& r : righe())
            scaricati << r.value("cod_art").toString();
        EXPECT_EQ(scaricati, caso.scaricati) << caso.nome;
        EXPECT_EQ(riga, 5 + caso.scaricati.size()) << caso.nome;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(ScaricoDistinta, AComponentRowThatFailsStopsTheUnloading) {
    linea({"TAPPO", "2023-01-01", nullptr, 1});
    linea({"ETIC", "2023-01-01", nullptr, 1});
    linea({"CAPS", "2023-01-01", nullptr, 1});
    // Makes the second of three inserts fail, so the test can tell the rows before the failure
    // from those after it.
    esegui(azienda, "CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGR WHEN NEW.cod_art = 'ETIC' "
                    "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END");
    qint16 riga = 1;
    EXPECT_EQ(scarica(riga), Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("INSERT_MG_MOVMAGR"));
    QStringList scritti;
    for (const QSqlRecord& r : righe())
        scritti << r.value("cod_art").toString();
    // TAPPO stays written, since the unloading does not undo earlier rows itself, and CAPS is
    // never reached.
    EXPECT_EQ(scritti, QStringList{"TAPPO"});
}

TEST_F(ScaricoDistinta, FailuresBeforeAnyRow) {
    linea({"TAPPO", "2023-01-01", nullptr, 1});
    qint16 riga = 1;
    // A quantity that is not a number is an error, not a zero quantity.
    EXPECT_EQ(scarica(riga, distinta("dodici")), Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Scarica_Componenti_DIBA"));
    // Clears the first report so that the next check sees only the one from the missing table.
    dialoghi.svuota();
    esegui(azienda, "DROP TABLE DB_DIBA");
    EXPECT_EQ(scarica(riga), Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Scarica_Componenti_DIBA"));
    EXPECT_TRUE(righe().isEmpty());
    // Neither failure may advance the counter, as no row was written.
    EXPECT_EQ(riga, 1);
}

} // namespace
