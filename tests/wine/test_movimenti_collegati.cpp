/*
 * Checks the search that gathers the rows of a linked warehouse movement into telematic lines,
 * along with the helpers that build a line's lot text and vessel and the readers that split a
 * joined record into head and row. The fixture writes heads and rows straight into the company
 * tables, and the tests call the functions with the cache and state inherited from the base
 * fixture. Movement 602 carries most of the database cases, so changing its rows shifts both the
 * expected lines and the join test. The search returns its outcome by value but appends the lines
 * to a vector owned by the caller.
 */
#include "AmbienteRigheRegistro.h"
#include "platform/RiportoFallimenti.h"

#include "wine/register/MovimentiCollegati.h"

namespace {

class MovimentiCollegati : public AmbienteRigheRegistro {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand,
        // before the inherited database is used below.
        AmbienteRigheRegistro::SetUp();
        articolo("VC75", "Rosso 0,75", "ROSSO", "0,75", "VIN", "CON");
        // VCL has flg_gest_lotti at 1: its lot comes from the lot tables filled further down, not
        // from the movement row.
        esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, des_campo_libero3, des_campo_libero4, "
                        "cod_grumerc, cod_sgrumerc, flg_gest_lotti) VALUES "
                        "('VCL', 'ROSSO', '1,5', 'VIN', 'IMB', 1)");
        // Both multipliers of the bottle unit are 1, so the converted quantities expected later
        // (120 to 90, 10 to 15) come from the capacities 0,75 and 1,5 alone.
        for (const char* codice : {"VC75", "VCL"})
            esegui(azienda,
                   "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, "
                   "mlt_unimis, mlt_unimis_div) VALUES (?, 'BT', 0, 1, 1)",
                   {QString::fromLatin1(codice)});
        // The bottling 601 (no series) and the unloads of its document: 602 and 603 match it,
        // 604 has another number; 605 is the lees load.
        testa(601, "IMBO", "20", QVariant(), "2024-04-05");
        // 603 goes in before 602, so a search relying on insertion order would return the wrong
        // movement when both match.
        testa(603, "IMBS", "20", "C", "2024-04-05");
        testa(602, "IMBS", "20", "B", "2024-04-05");
        testa(604, "IMBS", "21", "B", "2024-04-05");
        testa(605, "SFCF", "20", QVariant(), "2024-04-05");
        // "Rosso" plus 55 blanks makes 60 characters, and the further vessels start right after
        // them. The expected extra text is exactly that tail, "|V2|V3".
        const QString descrizione =
            QStringLiteral("Rosso") + QString(55, u' ') + QStringLiteral("|V2|V3");
        // prg_movimento_riga, num_riga, kind, article, cause, quantity, unit, vessel, note,
        // description, seals, lot text
        rigaDb(602, 1, 2, "A", "VR01", "SCA", 300, "LT", "V1", "nota", descrizione, QVariant(),
               QVariant());
        // The comment row has key 2 but num_riga 1, so the two numberings disagree: sorted by
        // num_riga it comes before the wine row, whose key is 1. It has no article and must
        // produce no line.
        rigaDb(602, 2, 1, "C", QVariant(), QVariant(), 0, QVariant(), QVariant(), QVariant(),
               "commento", QVariant(), QVariant());
        // Same unit, cause and vessel as the wine row, yet no line is expected for it: the article
        // decides.
        rigaDb(602, 3, 3, "A", "OLIO", "SCA", 10, "LT", "V1", QVariant(), QVariant(), QVariant(),
               QVariant());
        // The vessel V9 is stored on a packaged article, and the expected line must leave it out.
        rigaDb(602, 4, 4, "A", "VC75", "SCA", 120, "BT", "V9", QVariant(), QVariant(), QVariant(),
               QVariant());
        rigaDb(602, 5, 5, "A", "VCL", "SCA", 10, "BT", QVariant(), QVariant(), QVariant(),
               QVariant(), QVariant());
        // The lot reaches row 5 through two tables: this one ties movement and row to the lot
        // code, while MG_LOTTI gives the description by article and code.
        esegui(azienda, "INSERT INTO MG_LOTTI_RIG (guid_lotto, prg_movimento, prg_movimento_riga, "
                        "cod_art, Cod_Lotto) VALUES ('g1', 602, 5, 'VCL', 'L24')");
        esegui(azienda, "INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto) VALUES ('VCL', "
                        "'L24', 'Vendemmia')");
        rigaDb(603, 1, 1, "A", "VB01", "SCA", 50, "LT", "V5", QVariant(), QVariant(), QVariant(),
               QVariant());
        rigaDb(605, 1, 1, "A", "VR01", "CAR", 7, "LT", "V7", QVariant(), QVariant(), QVariant(),
               QVariant());
    }

    // Writes one movement head. The same date fills both Dat_Doc and dat_movimento, so a test that
    // must tell them apart has to update one of them afterwards.
    void testa(int prg, const QString& tipo, const QVariant& numero, const QVariant& serie,
               const QString& data) {
        esegui(azienda,
               "INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Des_Num_Doc, sig_serie_doc, "
               "Dat_Doc, dat_movimento, cod_dep_mov) VALUES (?, ?, ?, ?, ?, ?, '001')",
               {prg, tipo, numero, serie, data, data});
    }
    // Writes one movement row. Several neighbouring parameters are QVariant, so swapped arguments
    // still compile and end up in the wrong column. Exercise and date are fixed to 2024-04-05
    // whatever the head says, so keep them in step with testa.
    void rigaDb(int prg, int prgRiga, int numRiga, const QString& tipo, const QVariant& articolo,
                const QVariant& causale, double quantita, const QVariant& um, const QVariant& vaso,
                const QVariant& nota, const QVariant& descrizione, const QVariant& fascette,
                const QVariant& lotto) {
        esegui(azienda,
               "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
               "ind_tiporiga, Cod_Art, Cod_Caumag, Qta_Merce, Cod_Um_Doc, des_campo_libero4, "
               "des_campo_libero1, Des_articolo_riga, des_campo_libero3, des_campo_libero5, "
               "cod_dep_mov, num_esercizio, dat_movimento) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '001', 2024, '2024-04-05')",
               {prg, prgRiga, numRiga, tipo, articolo, causale, quantita, um, vaso, nota,
                descrizione, fascette, lotto});
    }

    // Builds an expected line. The extra vessels come last here because they are optional, but the
    // aggregate wants them between vessel and note. The fields are filled by position, so
    // reordering LineaTelematica means reordering this list too.
    static LineaTelematica linea(const QString& articolo, const QString& tipoDoc,
                                 const QString& causale, const QString& quantita, const QString& um,
                                 const QString& vaso, const QString& nota, qint16 tipoRiga,
                                 const QString& lotto, const QString& aggiuntivo = QString()) {
        return {articolo, tipoDoc, causale, quantita, um, vaso, aggiuntivo, nota, tipoRiga, lotto};
    }
};

TEST_F(MovimentiCollegati, WineRowsOfTheUnloadThenOfTheLeesLoad) {
    std::vector<LineaTelematica> collegate;
    const QDate data(2024, 4, 5);
    // An empty series does not filter: 602 (series B) and 603 (series C) both match. 601 is
    // excluded by its type and 604 by its number.
    const auto scarico =
        Ricerca_MG_MOVMAGR_Collegati(cache, stato, 1, "IMBS", data, "20", "", collegate);
    EXPECT_EQ(scarico.esito, Esito::kTrovato);
    EXPECT_EQ(scarico.prg_movimento, 602); // the lowest of the two that match
    // The same vector is passed again, so the lees line must land after the three lines already
    // there.
    const auto feccia =
        Ricerca_MG_MOVMAGR_Collegati(cache, stato, 2, "SFCF", data, "20", "", collegate);
    EXPECT_EQ(feccia.prg_movimento, 605);
    // For packaged articles the quantity is multiplied by the capacity while the unit stays BT:
    // 120 x 0,75 = 90 and 10 x 1,5 = 15. The bottle count survives only inside the lot text.
    const std::vector<LineaTelematica> attese{
        linea("VR01", "IMBS", "SCA", "300", "LT", "V1", "nota", 1, "", "|V2|V3"),
        linea("VC75", "IMBS", "SCA", "90", "BT", "", "", 1, "[0,75|120||||]"),
        linea("VCL", "IMBS", "SCA", "15", "BT", "", "", 1, "[1,5|10||||L24]"),
        linea("VR01", "SFCF", "CAR", "7", "LT", "V7", "", 2, ""),
    };
    EXPECT_EQ(collegate, attese);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// Each failing case differs from a matching one in a single key: unknown series, unknown number,
// or a date one day later. A movement not found must also give number 0.
TEST_F(MovimentiCollegati, SeriesNumberAndDateSelectTheMovement) {
    struct Caso {
        const char* serie;
        const char* numero;
        QDate data;
        qint16 esito;
        qint32 prg;
    } casi[] = {
        {"C", "20", {2024, 4, 5}, Esito::kTrovato, 603},
        {"B", "20", {2024, 4, 5}, Esito::kTrovato, 602},
        {"Z", "20", {2024, 4, 5}, Esito::kNonTrovato, 0},
        {"", "22", {2024, 4, 5}, Esito::kNonTrovato, 0},
        {"", "20", {2024, 4, 6}, Esito::kNonTrovato, 0},
    };
    for (const Caso& c : casi) {
        // The list starts with one foreign line. Movement 603 has a single row, so a search that
        // replaced the list instead of appending would leave size 1 and fail the check below.
        std::vector<LineaTelematica> collegate{linea("X", "Y", "Z", "1", "LT", "", "", 1, "")};
        const auto r = Ricerca_MG_MOVMAGR_Collegati(cache, stato, 1, "IMBS", c.data, c.numero,
                                                    c.serie, collegate);
        EXPECT_EQ(r.esito, c.esito) << c.serie << c.numero;
        EXPECT_EQ(r.prg_movimento, c.prg) << c.serie << c.numero;
        // Not found: the lines stay as they were.
        EXPECT_EQ(collegate.size() == 1u, c.esito == Esito::kNonTrovato) << c.serie << c.numero;
    }
}

TEST_F(MovimentiCollegati, AFailedReadIsReported) {
    CacheLetture chiusa(contestoChiuso());
    std::vector<LineaTelematica> collegate;
    const auto r =
        Ricerca_MG_MOVMAGR_Collegati(chiusa, stato, 1, "IMBS", {2024, 4, 5}, "20", "", collegate);
    EXPECT_EQ(r.esito, Esito::kErroreDb);
    // The search hands the failure back in its result; the message box appears only once the
    // caller passes it to riporta.
    riporta(dialoghi, r.fallimento); // as the run shows it
    EXPECT_TRUE(unErroreDi("Ricerca_MG_MOVMAGR_Collegati"));
}

// The text is [capacity|quantity|three seal parts|lot], and an empty part keeps its bar. The seal
// field splits into 10 characters, 10 digits and, after a blank, 9 digits, with padding trimmed.
// The lot is cut to 15 characters, so LOTTO-RIGA-MOLTO-LUNGO ends at MOLT. An unknown article
// leaves the capacity empty without being an error.
TEST_F(MovimentiCollegati, PackagingLotText) {
    struct Caso {
        const char* articolo;
        double quantita;
        std::optional<QString> fascette;
        std::optional<QString> lotto;
        std::optional<QString> lottoRigaDb;
        QString atteso;
    } casi[] = {
        {"VC75", 120, std::nullopt, std::nullopt, std::nullopt, "[0,75|120||||]"},
        {"VC75", 120, QStringLiteral("SER       0000000001 000000120"),
         QStringLiteral("LOTTO-RIGA-MOLTO-LUNGO"), std::nullopt,
         "[0,75|120|SER|0000000001|000000120|LOTTO-RIGA-MOLT]"},
        {"VX01", 10.5, std::nullopt, std::nullopt, std::nullopt, "[1|10,5||||]"},
        {"MANCA", 10, std::nullopt, std::nullopt, std::nullopt, "[|10||||]"},
        {"VCL", 10, std::nullopt, std::nullopt, QStringLiteral("L24"), "[1,5|10||||L24]"},
        {"VCL", 10, std::nullopt, QStringLiteral(" PROPRIO "), QStringLiteral("L24"),
         "[1,5|10||||PROPRIO]"},
    };
    for (const Caso& c : casi) {
        auto r = riga(acquisto, 1, c.articolo, "CAR", c.quantita);
        r.des_campo_libero3 = c.fascette;
        // The lot written on the row wins over the one from the lot tables: with " PROPRIO " and
        // L24 both set, the trimmed PROPRIO is used.
        r.des_campo_libero5 = c.lotto;
        r.Cod_Lotto = c.lottoRigaDb;
        // Set in every case and expected in none: the lot description must not leak into the text.
        r.Des_Lotto = QStringLiteral("Vendemmia");
        const auto p = Prepara_Partita_Confezionamento(cache, stato, r);
        EXPECT_FALSE(p.errore()) << c.articolo;
        EXPECT_EQ(p.valore, c.atteso) << c.articolo;
    }
}

// Vessel and extra vessels go together: with kind "2", or with no main vessel, both come back
// empty even though the description still holds "|V2". A short description such as "Rosso" simply
// gives no extras.
TEST_F(MovimentiCollegati, VesselOfATelematicLine) {
    const QString descrizione = QStringLiteral("Rosso") + QString(55, u' ') + QStringLiteral("|V2");
    struct Caso {
        std::optional<QString> vaso;
        QString descrizione;
        QString tipo;
        QString attesoVaso;
        QString attesoAggiuntivo;
    } casi[] = {
        {QStringLiteral("V1"), descrizione, "1", "V1", "|V2"},
        {QStringLiteral("V1"), "Rosso", "1", "V1", ""},
        {QStringLiteral("V1"), descrizione, "2", "", ""},
        {std::nullopt, descrizione, "1", "", ""},
    };
    for (const Caso& c : casi) {
        auto r = riga(acquisto, 1, "VR01", "CAR", 1);
        r.des_campo_libero4 = c.vaso;
        r.Des_articolo_riga = c.descrizione;
        const VasoTelematico v = vasoTelematico(r, c.tipo);
        EXPECT_EQ(v.vaso, c.attesoVaso) << c.tipo.toStdString();
        EXPECT_EQ(v.aggiuntivo, c.attesoAggiuntivo) << c.tipo.toStdString();
    }
}

TEST_F(MovimentiCollegati, HeadAndRowOfOneJoin) {
    // A missing number reads differently in the two texts checked below: the reference spells out
    // Mancante, while the plain number leaves its place empty and gives "/B".
    esegui(azienda, "UPDATE MG_MOVMAGT SET Des_Num_Doc = NULL, cod_clifor_c = '000123', "
                    "ora_movimento = '09:00' WHERE prg_movimento = 602");
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '010000000000000' "
                    "WHERE prg_movimento = 602 AND prg_movimento_riga = 5");
    std::vector<std::pair<TestataRegistro, RigaMovimentoRegistro>> lette;
    // Head and row share column names such as prg_movimento and dat_movimento, so the two column
    // lists must stay distinguishable inside one record. The FROM names no lot table, so the row's
    // list has to bring lot code and description by itself.
    const DbError e = azienda.scorri(
        QStringLiteral("SELECT ") + colonneTestataRegistro(u"t") + QStringLiteral(", ") +
            colonneRigaRegistro(u"r") +
            QStringLiteral(" FROM MG_MOVMAGT t JOIN MG_MOVMAGR r ON r.prg_movimento = "
                           "t.prg_movimento WHERE t.prg_movimento = ? ORDER BY r.num_riga"),
        {602}, [&lette](const QSqlRecord& rec) {
            lette.emplace_back(testataRegistroDa(rec), rigaRegistroDa(rec));
            // Returning true asks for the next record; the check for five rows depends on it.
            return true;
        });
    ASSERT_TRUE(e.ok()) << e.descrizione.toStdString();
    // Must stop the test on failure, because the fixed indexes up to 4 below would otherwise run
    // past the end.
    ASSERT_EQ(lette.size(), 5u);
    const TestataRegistro& t = lette[0].first;
    EXPECT_EQ(t.prg_movimento, 602);
    EXPECT_EQ(t.cod_tipodoc, "IMBS");
    EXPECT_FALSE(t.Des_Num_Doc);
    EXPECT_EQ(t.riferimentoDocumento(), "N.<Mancante/B> del <05/04/2024>");
    EXPECT_EQ(t.numeroDocumento(), "/B");
    EXPECT_EQ(t.cod_clifor_c, QStringLiteral("000123"));
    EXPECT_EQ(t.ora_movimento, "09:00");

    // First by num_riga, although its row key is 2.
    const RigaMovimentoRegistro& commento = lette[0].second;
    EXPECT_EQ(commento.ind_tiporiga, QStringLiteral("C"));
    EXPECT_FALSE(commento.des_campo_libero6);
    EXPECT_EQ(commento.Des_articolo_riga, QStringLiteral("commento"));

    const RigaMovimentoRegistro& vino = lette[1].second;
    EXPECT_EQ(vino.num_riga, 2);
    EXPECT_EQ(vino.prg_movimento_riga, 1);
    EXPECT_EQ(vino.Cod_Art, "VR01");
    EXPECT_DOUBLE_EQ(vino.Qta_Merce, 300);
    EXPECT_EQ(vino.num_esercizio, 2024);
    EXPECT_EQ(vino.dat_movimento, QDate(2024, 4, 5));
    EXPECT_EQ(vino.des_campo_libero4, QStringLiteral("V1"));
    EXPECT_FALSE(vino.Cod_Lotto);

    const RigaMovimentoRegistro& aLotti = lette[4].second;
    EXPECT_EQ(aLotti.Cod_Lotto, QStringLiteral("L24"));
    EXPECT_EQ(aLotti.Des_Lotto, "Vendemmia");
    EXPECT_EQ(aLotti.des_campo_libero6, QStringLiteral("010000000000000"));
}

} // namespace
