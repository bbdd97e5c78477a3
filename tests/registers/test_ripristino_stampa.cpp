/*
 * Exercises the restore of the printed marks on warehouse movements and of the register counters
 * through RipristinoStampa::esegui. A test seeds the tables with SQL, fills a RichiestaRipristino,
 * queues the user's answers and runs it, then compares the Esito, the tables and the recorded
 * dialogs. In the request, sceltaLavoro picks the job: 0 clears marks in a period, 2 writes the
 * counters, 3 copies lot codes into the container column. For job 0, opzione picks both the
 * register and the position in the mark text. The parameterized suites cover refused requests and
 * database failures, after which the seeded data must be unchanged.
 */
#include "support/AmbienteTools.h"

#include "registers/RipristinoStampa.h"

#include <QSqlRecord>

namespace {

const QString kTitolo = QStringLiteral("Ripristino Stampa Registri");
// The mark text has fifteen positions, counted from 1; this is a row on which none is set.
const QString kZeri = QString(15, u'0');

class Ripristino : public testing::Test {
protected:
    // Must stay above ripristino: members are built in declaration order, and the initializer of
    // ripristino already reads this one.
    AmbienteTools a;
    RipristinoStampa ripristino{a.ambiente().host, kTitolo};

    // The mark is a QVariant so that a test can store Null, a different starting state from a text
    // of zeros. The row number is fixed at 1, so in these tests prg_movimento alone identifies a
    // row.
    void movimento(int numero, const QString& deposito, const QString& data, const QVariant& flag,
                   const QString& articolo = QStringLiteral("VINO"),
                   const QVariant& riferimentoAccise = QVariant()) {
        a.esegui(
            QStringLiteral("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, "
                           "cod_dep_mov, dat_movimento, des_campo_libero6, Cod_Art, "
                           "des_campo_libero3, ind_tiporiga) VALUES (?, 1, ?, ?, ?, ?, ?, 'A')"),
            {numero, deposito, data, flag, articolo, riferimentoAccise});
    }
    // A Null column still counts as a value, so a Null result without a failed expectation means
    // that the row exists and its column is Null. A missing row fails the test and yields an empty
    // QVariant instead of dereferencing an empty optional.
    QVariant flag(int numero) {
        const auto r = a.azienda.scalare(
            QStringLiteral("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = ?"),
            {numero});
        EXPECT_TRUE(r.ok() && r.valore);
        return r.valore.value_or(QVariant());
    }
    // Callers read the record by index: 0 is prg_riga, 1 is prg_pag, 2 is dat_ult_st. For a
    // missing row an empty record comes back, whose values also convert to 0 or Null, so the
    // expectation on has_value is what separates a reset row from an absent one.
    QSqlRecord progressivo(const QString& registro, const QString& deposito, int anno) {
        const auto r = a.azienda.primaRiga(
            QStringLiteral("SELECT prg_riga, prg_pag, dat_ult_st FROM XX_PRO_REGLUTEM WHERE "
                           "cod_registro = ? AND cod_dep = ? AND num_esercizio = ?"),
            {registro, deposito, anno});
        EXPECT_TRUE(r.ok());
        EXPECT_TRUE(r.valore.has_value()) << registro.toStdString();
        return r.valore.value_or(QSqlRecord());
    }
    // Stores 28 February 2024 as the last print date each time, so a Null read later proves that
    // the run cleared it.
    void progressivoRegistro(const QString& registro, const QString& deposito, int anno, int riga,
                             int pagina) {
        a.esegui(QStringLiteral("INSERT INTO XX_PRO_REGLUTEM (cod_registro, cod_dep, "
                                "num_esercizio, prg_riga, prg_pag, dat_ult_st) VALUES "
                                "(?, ?, ?, ?, ?, '2024-02-28')"),
                 {registro, deposito, anno, riga, pagina});
    }
    // Builds a job 0 request with the dates as yyyyMMdd text. azzeramentoTotale is left at the
    // default of the struct; tests that want the full reset set it themselves.
    static RichiestaRipristino periodo(int opzione, const QString& inizio = "20240301",
                                       const QString& fine = "20240331") {
        RichiestaRipristino r;
        r.sceltaLavoro = 0;
        r.opzione = opzione;
        r.deposito = QStringLiteral("001");
        r.esercizio = QStringLiteral("2024");
        r.inizio = inizio;
        r.fine = fine;
        return r;
    }
    // The answers are queued before the run because the dialogs consume them while it executes.
    // The count is the number of questions expected: one for a plain run, two with
    // azzeramentoTotale.
    RipristinoStampa::Esito esegui(const RichiestaRipristino& r, int risposte) {
        for (int i = 0; i < risposte; ++i)
            a.dialoghi.rispondi(true);
        return ripristino.esegui(r);
    }
};

// Option 1 clears position 1 and nothing else: "111000000000000" becomes "011000000000000".
// Movements 1 and 2 lie on the first and last day of the period and pin down that both ends are
// included.
TEST_F(Ripristino, SceltaZeroAzzeraLaPosizioneDelleSoleRigheDelPeriodoEDeposito) {
    movimento(1, "001", "2024-03-01", "111000000000000");
    movimento(2, "001", "2024-03-31", "100000001000000");
    movimento(3, "001", "2024-04-01", "100000000000000"); // after the period
    movimento(4, "002", "2024-03-10", "100000000000000"); // other depot
    movimento(5, "001", "2024-03-15", QVariant());        // Null stays Null
    movimento(6, "001", "2024-03-16", "0100000000");      // position already "0"
    progressivoRegistro("RCOM", "001", 2024, 40, 3);

    const auto esito = esegui(periodo(1), 1);
    EXPECT_TRUE(esito.eseguito);
    // Movement 6 is in the period and depot but has nothing to clear, so it is neither counted nor
    // padded from its ten characters. With 3, 4 and 5 left out as well, two rows remain.
    EXPECT_EQ(esito.trattati, 2);
    EXPECT_EQ(flag(1), QStringLiteral("011000000000000"));
    EXPECT_EQ(flag(2), QStringLiteral("000000001000000"));
    EXPECT_EQ(flag(3), QStringLiteral("100000000000000"));
    EXPECT_EQ(flag(4), QStringLiteral("100000000000000"));
    EXPECT_TRUE(flag(5).isNull());
    EXPECT_EQ(flag(6), QStringLiteral("0100000000"));
    const QSqlRecord pro = progressivo("RCOM", "001", 2024);
    EXPECT_EQ(pro.value(0).toInt(), 40);
    EXPECT_EQ(pro.value(1).toInt(), 3);

    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_EQ(a.dialoghi.voci().at(0).titolo,
              QStringLiteral("Ripristino Stampa Movimenti su Registri"));
    // The comparison is exact, down to the two blanks before the number.
    EXPECT_EQ(a.dialoghi.voci().at(1).testo,
              QStringLiteral("Elaborazione terminata con successo. Sono Stati Trattati n.  2 "
                             "Movimenti di magazzino"));
}

TEST_F(Ripristino, AzzeramentoTotaleAzzeraProgressivoECancellaITotaliDellAnno) {
    movimento(1, "001", "2024-06-30", "100000000000000");
    progressivoRegistro("RCOM", "001", 2024, 40, 3);
    progressivoRegistro("RIMB", "001", 2024, 7, 2);
    // Two of the four rows must go, DOC and IGT of depot 001 in 2024. Each of the others differs
    // from them in one key column, the depot or the year.
    for (const auto& [categoria, deposito, anno] :
         QList<std::tuple<QString, QString, int>>{{"DOC", "001", 2024},
                                                  {"IGT", "001", 2024},
                                                  {"DOC", "002", 2024},
                                                  {"DOC", "001", 2023}})
        a.esegui(QStringLiteral("INSERT INTO XX_PRO_CATVINO (cod_cat, cod_dep, num_esercizio, "
                                "qta_carichi, qta_scarichi) VALUES (?, ?, ?, 1, 1)"),
                 {categoria, deposito, anno});
    RichiestaRipristino r = periodo(1, "20240101", "20241231");
    r.azzeramentoTotale = true;

    const auto esito = esegui(r, 2);
    EXPECT_EQ(esito.trattati, 1);
    EXPECT_EQ(flag(1), kZeri);
    const QSqlRecord pro = progressivo("RCOM", "001", 2024);
    EXPECT_EQ(pro.value(0).toInt(), 0);
    EXPECT_EQ(pro.value(1).toInt(), 0);
    EXPECT_TRUE(pro.value(2).isNull());
    EXPECT_EQ(progressivo("RIMB", "001", 2024).value(0).toInt(), 7);
    const auto rimaste = a.azienda.righe(
        QStringLiteral("SELECT cod_dep, num_esercizio FROM XX_PRO_CATVINO ORDER BY cod_dep, "
                       "num_esercizio"));
    ASSERT_TRUE(rimaste.ok());
    ASSERT_EQ(rimaste.valore.size(), 2);
    // Sorted by depot and then year, 001/2023 comes first and 002/2024 second.
    EXPECT_EQ(rimaste.valore.at(0).value(1).toInt(), 2023);
    EXPECT_EQ(rimaste.valore.at(1).value(0).toString(), QStringLiteral("002"));
    EXPECT_EQ(a.dialoghi.voci().at(0).titolo, QStringLiteral("Azzeramento Progressivi Registro"));
}

// Option 6 clears position 6, which holds '2' here, so a mark other than '1' counts as set too.
// The '1' next to it must survive: "000002100000000" becomes "000000100000000".
TEST_F(Ripristino, AccisePulisceIlRiferimentoETieneLaPosizioneSette) {
    movimento(1, "001", "2024-03-05", "000002100000000", "VINO", "REG-12");
    a.esegui(QStringLiteral("INSERT INTO XX_PRO_ACCISE (cod_registro, cod_dep, val_cau_iniz, "
                            "prg_riga, prg_pag, val_cau_ult_stampa) VALUES "
                            "('ALCOAV', '001', 5, 10, 2, 5)"));
    RichiestaRipristino r = periodo(6, "20240101", "20241231");
    r.azzeramentoTotale = true;
    EXPECT_EQ(esegui(r, 2).trattati, 1);
    EXPECT_EQ(flag(1), QStringLiteral("000000100000000"));
    const auto riferimento = a.azienda.scalare(
        QStringLiteral("SELECT des_campo_libero3 FROM MG_MOVMAGR WHERE prg_movimento = 1"));
    // toString gives an empty text for Null as well as for an empty string, so either way of
    // clearing the column passes.
    EXPECT_EQ(riferimento.valore.value_or(QVariant()).toString(), QString());
    // Here the full reset removes the XX_PRO_ACCISE row, whereas a row of XX_PRO_REGLUTEM is kept
    // and set to zeros.
    const auto accise = a.azienda.scalare(
        QStringLiteral("SELECT COUNT(*) FROM XX_PRO_ACCISE WHERE cod_dep = '001'"));
    EXPECT_EQ(accise.valore.value_or(QVariant()).toInt(), 0);
}

// A row that is changed is written back at full length: position 2 of the ten characters is
// cleared and five zeros are added. A row with nothing to clear keeps its short text, as movement
// 6 of the first test does.
TEST_F(Ripristino, TestoCortoCompletatoConZeri) {
    movimento(1, "001", "2024-03-05", "0100000000");
    EXPECT_EQ(esegui(periodo(2), 1).trattati, 1);
    EXPECT_EQ(flag(1), kZeri);
}

// Option 9 works on position 9, which has another meaning on rows that are not oil, so the goods
// group of the article decides what may be cleared. Both rows start with the same text and only
// the OLIO one changes.
TEST_F(Ripristino, MolituraSoloSuRigheDiArticoliOlio) {
    // campo_03 packs codes of three characters by position: 1 to 3 hold the oil goods group, here
    // OLI, and 4 to 6 the bulk subgroup, here SFU. OLI is what the article OLIO below has as
    // cod_grumerc.
    a.esegui(QStringLiteral("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_03) VALUES ('009', "
                            "'OLISFUCONOLISAN')"));
    a.esegui(QStringLiteral("INSERT INTO MG_ARTBASE (Cod_Art, cod_grumerc) VALUES "
                            "('OLIO', 'OLI'), ('VINO', 'VIN')"));
    movimento(1, "001", "2024-03-05", "000000001000000", "OLIO");
    movimento(2, "001", "2024-03-05", "000000001000000", "VINO"); // ageing state of a wine row
    progressivoRegistro("RMOL", "001", 2024, 40, 3);
    progressivoRegistro("RCOM", "001", 2024, 9, 1);
    RichiestaRipristino r = periodo(9, "20240101", "20241231");
    r.azzeramentoTotale = true;
    EXPECT_EQ(esegui(r, 2).trattati, 1);
    EXPECT_EQ(flag(1), kZeri);
    EXPECT_EQ(flag(2), QStringLiteral("000000001000000"));
    EXPECT_EQ(progressivo("RMOL", "001", 2024).value(1).toInt(), 0);
    EXPECT_EQ(progressivo("RCOM", "001", 2024).value(0).toInt(), 9);
}

// Without the oil goods group (and, for the lot codes, the bulk subgroup) no row can be told an
// oil row: nothing is asked, restored or created.
struct CasoOlioMancante {
    const char* nome;
    const char* campo03; // nullptr: no record "009"
    int sceltaLavoro;
    int opzione;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// the struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const CasoOlioMancante& caso, std::ostream* os) {
    *os << caso.nome;
}

// Ripristino already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OlioMancante : public Ripristino, public testing::WithParamInterface<CasoOlioMancante> {};

TEST_P(OlioMancante, NessunaDomandaNessunaScrittura) {
    const CasoOlioMancante& caso = GetParam();
    // With a null campo03 the table has no record "009" at all. That and a record with blanks in
    // the needed place must end in the same refusal.
    if (caso.campo03)
        a.esegui(
            QStringLiteral("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_03) VALUES ('009', ?)"),
            {QString::fromLatin1(caso.campo03)});
    // An article without group and subgroup is the one that a comparison with blank codes could
    // take for oil. Its movement has position 9 set and a lot that is a listed container, so a run
    // that went on would find something to write for either job.
    a.esegui(QStringLiteral("INSERT INTO MG_ARTBASE (Cod_Art, flg_gest_lotti) VALUES ('SENZA', "
                            "'1')")); // no group, no subgroup
    a.esegui(QStringLiteral("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, "
                            "Con_Rec) VALUES ('L24', 'Silos', 0, 'SI', 'AC')"));
    movimento(1, "001", "2024-03-05", "000000001000000", "SENZA");
    a.esegui(
        QStringLiteral("INSERT INTO MG_LOTTI_RIG (guid_lotto, Cod_Art, Prg_Movimento, "
                       "Prg_movimento_Riga, Cod_Lotto) VALUES ('{G1}', 'SENZA', 1, 1, 'L24')"));
    progressivoRegistro("RMOL", "001", 2024, 40, 3);
    // Counted before the run, so that a parameter record created by it would show in the
    // comparison at the end.
    const int record = a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM XX_PAR_REGLUTEM"))
                           .valore.value_or(QVariant())
                           .toInt();
    RichiestaRipristino r = periodo(caso.opzione, "20240101", "20241231");
    r.sceltaLavoro = caso.sceltaLavoro;
    r.azzeramentoTotale = caso.sceltaLavoro == 0;

    // Called directly and with no answer queued, because any question here is already a failure.
    const auto esito = ripristino.esegui(r);
    EXPECT_FALSE(esito.eseguito);
    EXPECT_EQ(esito.trattati, 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_FALSE(a.dialoghi.voci().at(0).domanda);
    EXPECT_EQ(a.dialoghi.voci().at(0).titolo, kTitolo);
    EXPECT_EQ(a.dialoghi.voci().at(0).testo,
              QStringLiteral("Non sono stati impostati i <Parametri di Identificazione degli "
                             "Articoli> nei Parametri del Registro Carico e Scarico delle Olive e "
                             "degli Oli. Impossibile proseguire"));
    EXPECT_EQ(flag(1), QStringLiteral("000000001000000"));
    EXPECT_EQ(progressivo("RMOL", "001", 2024).value(0).toInt(), 40);
    const auto contenitore = a.azienda.scalare(
        QStringLiteral("SELECT des_campo_libero4 FROM MG_MOVMAGR WHERE prg_movimento = 1"));
    EXPECT_TRUE(contenitore.valore.value_or(QVariant()).isNull());
    EXPECT_EQ(a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM XX_PAR_REGLUTEM"))
                  .valore.value_or(QVariant())
                  .toInt(),
              record);
}

// Codes are found by position, so blanks stand in for a missing one: in "   SFU" the group is
// empty, in "OLI   CON" the group is present and the bulk subgroup is empty.
INSTANTIATE_TEST_SUITE_P(
    Casi, OlioMancante,
    testing::Values(CasoOlioMancante{"molitura senza record", nullptr, 0, 9},
                    CasoOlioMancante{"molitura senza gruppo", "   SFUCONOLISAN", 0, 9},
                    CasoOlioMancante{"lotti senza record", nullptr, 3, 8},
                    CasoOlioMancante{"lotti senza gruppo", "   SFU", 3, 8},
                    CasoOlioMancante{"lotti senza sottogruppo sfusi", "OLI   CON", 3, 8}));

// A request that must be turned down, with the exact message to show and the input that
// Esito::fuoco must point to.
struct CasoRifiuto {
    const char* deposito;
    const char* esercizio;
    const char* inizio;
    const char* fine;
    const char* messaggio;
    RipristinoStampa::Campo fuoco;
};

void PrintTo(const CasoRifiuto& caso, std::ostream* os) {
    *os << caso.messaggio;
}

class RifiutoRipristino : public Ripristino, public testing::WithParamInterface<CasoRifiuto> {};

// Two yes answers are queued and must go unused: the only dialog is the refusal, which proves that
// the input is checked before the first question.
TEST_P(RifiutoRipristino, PrimaDiOgniDomanda) {
    const CasoRifiuto& caso = GetParam();
    movimento(1, "001", "2024-03-05", "100000000000000");
    RichiestaRipristino r = periodo(1, caso.inizio, caso.fine);
    r.deposito = QString::fromUtf8(caso.deposito);
    r.esercizio = QString::fromUtf8(caso.esercizio);
    r.azzeramentoTotale = true;
    const auto esito = esegui(r, 2);
    EXPECT_FALSE(esito.eseguito);
    EXPECT_EQ(esito.fuoco, caso.fuoco);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_FALSE(a.dialoghi.voci().at(0).domanda);
    // Decoded as UTF-8 because one of the messages contains an accented letter.
    EXPECT_EQ(a.dialoghi.voci().at(0).testo, QString::fromUtf8(caso.messaggio));
    EXPECT_EQ(flag(1), QStringLiteral("100000000000000"));
}

using C = RipristinoStampa::Campo;
// 31 February and 31 April do not exist and get the same message as a missing date; fuoco then
// tells which end is meant. The period from 15 December 2023 to 15 January 2024 is refused
// although one end lies in the chosen year.
INSTANTIATE_TEST_SUITE_P(
    Casi, RifiutoRipristino,
    testing::Values(
        CasoRifiuto{"", "2024", "20240301", "20240331", "Occorre scegliere il deposito da trattare",
                    C::Deposito},
        CasoRifiuto{"001", "", "20240301", "20240331", "Occorre scegliere l'esercizio da trattare",
                    C::Esercizio},
        CasoRifiuto{"001", "2024", "", "20240331", "Il Periodo da Ripristinare e' obbligatorio",
                    C::DataIniziale},
        CasoRifiuto{"001", "2024", "20240302", "20240301",
                    "La Data Finale deve essere maggiore della data Iniziale", C::DataFinale},
        CasoRifiuto{"001", "2024", "20231215", "20240115",
                    "Non è consentito il ripristino di un periodo a cavallo di due esercizi",
                    C::DataIniziale},
        CasoRifiuto{"001", "2024", "20240231", "20240331",
                    "Il Periodo da Ripristinare e' obbligatorio", C::DataIniziale},
        CasoRifiuto{"001", "2024", "20240301", "20240431",
                    "Il Periodo da Ripristinare e' obbligatorio", C::DataFinale}));

// A database error anywhere in a restore is reported and leaves every table as it was.
class ErroreRipristino : public Ripristino, public testing::WithParamInterface<const char*> {};

// The parameter is a trigger that makes one kind of write fail. Marks, counters and category
// totals all hold something that a full reset would change, so an incomplete rollback shows up
// whichever table was written first.
TEST_P(ErroreRipristino, AnnullaTuttoSenzaMessaggioDiSuccesso) {
    movimento(1, "001", "2024-03-01", "100000000000000");
    movimento(2, "001", "2024-03-02", "100000000000000");
    progressivoRegistro("RCOM", "001", 2024, 40, 3);
    a.esegui(QStringLiteral("INSERT INTO XX_PRO_CATVINO (cod_cat, cod_dep, num_esercizio, "
                            "qta_carichi, qta_scarichi) VALUES ('DOC', '001', 2024, 1, 1)"));
    // In SQLite, RAISE(ABORT) undoes the failing statement but leaves the transaction open.
    // Changes made by earlier statements disappear only if the restore itself rolls back.
    a.esegui(QString::fromUtf8(GetParam()));
    RichiestaRipristino r = periodo(1, "20240101", "20241231");
    r.azzeramentoTotale = true;
    QList<bool> inTransazione; // at each message: was the restore's transaction open?
    // The callback runs at each dialog and keeps a reference to the local list, so the list must
    // outlive the run. A dialog waits for the user, and a transaction open at that moment would
    // keep the database locked for as long.
    a.dialoghi.allaVoce([&] { inTransazione << a.azienda.inTransazione(); });

    EXPECT_EQ(esegui(r, 2).trattati, 0);
    EXPECT_EQ(inTransazione, (QList<bool>{false, false, false}));
    EXPECT_EQ(flag(1), QStringLiteral("100000000000000"));
    EXPECT_EQ(flag(2), QStringLiteral("100000000000000"));
    EXPECT_EQ(progressivo("RCOM", "001", 2024).value(0).toInt(), 40);
    const auto totali = a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM XX_PRO_CATVINO"));
    EXPECT_EQ(totali.valore.value_or(QVariant()).toInt(), 1);
    ASSERT_EQ(a.dialoghi.voci().size(), 3); // the two questions and one error report
    EXPECT_EQ(a.dialoghi.voci().at(2).icona, Dialoghi::Icona::Critico);
    EXPECT_FALSE(a.dialoghi.voci().at(2).testo.contains(QStringLiteral("successo")));
    EXPECT_FALSE(a.azienda.inTransazione());
}

// The first trigger refuses movement 2 alone, so movement 1 may already be changed when the run
// fails. The other two strike the counters and the category totals.
INSTANTIATE_TEST_SUITE_P(
    Casi, ErroreRipristino,
    testing::Values("CREATE TRIGGER rifiuta BEFORE UPDATE ON MG_MOVMAGR WHEN NEW.prg_movimento = 2 "
                    "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END",
                    "CREATE TRIGGER rifiuta BEFORE UPDATE ON XX_PRO_REGLUTEM "
                    "BEGIN SELECT RAISE(ABORT, 'progressivo rifiutato'); END",
                    "CREATE TRIGGER rifiuta BEFORE DELETE ON XX_PRO_CATVINO "
                    "BEGIN SELECT RAISE(ABORT, 'totali rifiutati'); END"));

// The first question gets a yes and the second a no. As nothing may change, writing must not start
// until both answers are in.
TEST_F(Ripristino, RispostaNoNonCambiaNulla) {
    movimento(1, "001", "2024-03-05", "100000000000000");
    progressivoRegistro("RCOM", "001", 2024, 40, 3);
    RichiestaRipristino r = periodo(1, "20240101", "20241231");
    r.azzeramentoTotale = true;
    a.dialoghi.rispondi(true);
    a.dialoghi.rispondi(false);
    EXPECT_FALSE(ripristino.esegui(r).eseguito);
    EXPECT_EQ(flag(1), QStringLiteral("100000000000000"));
    EXPECT_EQ(progressivo("RCOM", "001", 2024).value(0).toInt(), 40);
}

// The row fits the period and the depot, but its position 1 is already '0'. The question is still
// asked, and the run closes with a message of its own instead of a count of zero.
TEST_F(Ripristino, NessunMovimentoDaTrattare) {
    movimento(1, "001", "2024-03-05", "000000000000000");
    const auto esito = esegui(periodo(1), 1);
    EXPECT_EQ(esito.trattati, 0);
    EXPECT_EQ(a.dialoghi.testi().back(),
              QStringLiteral("Non ci sono movimenti che soddisfano le selezioni programmate"));
}

// Job 2 takes line, page and date as typed text and creates the counter row when there is none. No
// answer is queued, and the single recorded text shows that no question is asked.
TEST_F(Ripristino, ProgressiviScrittiAncheSenzaRiga) {
    RichiestaRipristino r;
    r.sceltaLavoro = 2;
    r.opzione = 1;
    r.deposito = QStringLiteral("001");
    r.esercizio = QStringLiteral("2024");
    r.riga = QStringLiteral("125");
    r.pagina = QStringLiteral("7");
    r.dataUltimaStampa = QStringLiteral("15/05/2024");
    const auto esito = ripristino.esegui(r);
    EXPECT_TRUE(esito.eseguito);
    const QSqlRecord pro = progressivo("RCOM", "001", 2024);
    EXPECT_EQ(pro.value(0).toInt(), 125);
    EXPECT_EQ(pro.value(1).toInt(), 7);
    // The typed date has the day first: 15/05/2024 is read as 15 May.
    EXPECT_EQ(Db::data(pro.value(2)), QDate(2024, 5, 15));
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Progressivi del registro aggiornati"});

    // Again over the existing row, with no date.
    r.riga = QStringLiteral("3");
    // This is a date mask left blank. It must clear the date stored by the first run, neither
    // keeping 15 May nor stopping the update.
    r.dataUltimaStampa = QStringLiteral("  /  /    ");
    ripristino.esegui(r);
    EXPECT_EQ(progressivo("RCOM", "001", 2024).value(0).toInt(), 3);
    EXPECT_TRUE(progressivo("RCOM", "001", 2024).value(2).isNull());
}

// Option 6 has its counters in XX_PRO_ACCISE, under the register code ALCOAV, together with the
// two guarantee amounts.
TEST_F(Ripristino, ProgressiviAcciseConCauzioni) {
    RichiestaRipristino r;
    r.sceltaLavoro = 2;
    r.opzione = 6;
    r.deposito = QStringLiteral("001");
    r.esercizio = QStringLiteral("2024");
    r.riga = QStringLiteral("12");
    r.pagina = QStringLiteral("3");
    r.dataUltimaStampa = QStringLiteral("  /  /    ");
    // Amounts are typed with a decimal comma: "1500,5" must be stored as 1500.5, not cut to 1500.
    r.cauzioneIniziale = QStringLiteral("1500,5");
    r.cauzioneAttuale = QStringLiteral("1200");
    ripristino.esegui(r);
    const auto riga = a.azienda.primaRiga(
        QStringLiteral("SELECT prg_riga, prg_pag, val_cau_iniz, val_cau_ult_stampa FROM "
                       "XX_PRO_ACCISE WHERE cod_registro = 'ALCOAV' AND cod_dep = '001'"));
    ASSERT_TRUE(riga.ok() && riga.valore);
    EXPECT_EQ(riga.valore->value(0).toInt(), 12);
    EXPECT_EQ(riga.valore->value(1).toInt(), 3);
    EXPECT_DOUBLE_EQ(riga.valore->value(2).toDouble(), 1500.5);
    EXPECT_DOUBLE_EQ(riga.valore->value(3).toDouble(), 1200.0);
}

// Job 3 copies a lot code to des_campo_libero4 when XX_TAB_RECIPIENTI lists the same code as a
// container. L24 is listed and L99 is not, so movement 2 keeps its Null and one row is counted.
TEST_F(Ripristino, LottoComeContenitoreSulleRigheDiSfusoSenzaContenitore) {
    a.esegui(QStringLiteral("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_03) VALUES ('009', "
                            "'OLISFUCONOLISAN')"));
    // OLI and SFU match characters 1 to 3 and 4 to 6 of campo_03, which makes the article bulk
    // oil.
    a.esegui(QStringLiteral("INSERT INTO MG_ARTBASE (Cod_Art, cod_grumerc, cod_sgrumerc, "
                            "flg_gest_lotti) VALUES ('OLIO', 'OLI', 'SFU', '1')"));
    a.esegui(QStringLiteral("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, "
                            "Con_Rec) VALUES ('L24', 'Silos', 0, 'SI', 'AC')"));
    movimento(1, "001", "2024-03-05", QVariant(), "OLIO");
    movimento(2, "001", "2024-03-06", QVariant(), "OLIO");
    for (const auto& [numero, lotto] : QList<std::pair<int, QString>>{{1, "L24"}, {2, "L99"}})
        a.esegui(QStringLiteral("INSERT INTO MG_LOTTI_RIG (guid_lotto, Cod_Art, Prg_Movimento, "
                                "Prg_movimento_Riga, Cod_Lotto) VALUES (?, 'OLIO', ?, 1, ?)"),
                 {QStringLiteral("{G%1}").arg(numero), numero, lotto});
    RichiestaRipristino r = periodo(8);
    r.sceltaLavoro = 3;
    EXPECT_EQ(esegui(r, 1).trattati, 1);
    const auto contenitori = a.azienda.righe(
        QStringLiteral("SELECT des_campo_libero4 FROM MG_MOVMAGR ORDER BY prg_movimento"));
    ASSERT_TRUE(contenitori.ok());
    EXPECT_EQ(contenitori.valore.at(0).value(0).toString(), QStringLiteral("L24"));
    EXPECT_TRUE(contenitori.valore.at(1).value(0).isNull());
}

// A failure of the lot code run, read or write, leaves every row as it was and is shown once,
// after the rollback, under the routine that met it.
struct GuastoLotti {
    // SQL run after the seeding to provoke the failure.
    const char* guasto;
    // Routine name that the error text must contain.
    const char* routine;
};
class ErroreLottiRipristino : public Ripristino, public testing::WithParamInterface<GuastoLotti> {};

// Both movements have the listed lot L24, so both qualify. If movement 2 is refused, movement 1
// may already hold its container and must lose it again.
TEST_P(ErroreLottiRipristino, AnnullaTuttoEMostraUnaVolta) {
    a.esegui(QStringLiteral("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_03) VALUES ('009', "
                            "'OLISFUCONOLISAN')"));
    a.esegui(QStringLiteral("INSERT INTO MG_ARTBASE (Cod_Art, cod_grumerc, cod_sgrumerc, "
                            "flg_gest_lotti) VALUES ('OLIO', 'OLI', 'SFU', '1')"));
    a.esegui(QStringLiteral("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, "
                            "Con_Rec) VALUES ('L24', 'Silos', 0, 'SI', 'AC')"));
    movimento(1, "001", "2024-03-05", QVariant(), "OLIO");
    movimento(2, "001", "2024-03-06", QVariant(), "OLIO");
    for (int numero : {1, 2})
        a.esegui(QStringLiteral("INSERT INTO MG_LOTTI_RIG (guid_lotto, Cod_Art, Prg_Movimento, "
                                "Prg_movimento_Riga, Cod_Lotto) VALUES (?, 'OLIO', ?, 1, 'L24')"),
                 {QStringLiteral("{G%1}").arg(numero), numero});
    a.esegui(QString::fromUtf8(GetParam().guasto));
    QList<bool> inTransazione; // at each message: was the restore's transaction open?
    a.dialoghi.allaVoce([&] { inTransazione << a.azienda.inTransazione(); });
    RichiestaRipristino r = periodo(8);
    r.sceltaLavoro = 3;

    EXPECT_EQ(esegui(r, 1).trattati, 0);
    // The first entry is the question and the second the error: the transaction opens after the
    // answer and is closed before the report.
    EXPECT_EQ(inTransazione, (QList<bool>{false, false}));
    ASSERT_EQ(a.dialoghi.voci().size(), 2); // the question and one error report
    EXPECT_EQ(a.dialoghi.voci().at(1).icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(a.dialoghi.voci().at(1).testo.contains(QString::fromUtf8(GetParam().routine)))
        << a.dialoghi.voci().at(1).testo.toStdString();
    const auto contenitori = a.azienda.scalare(
        QStringLiteral("SELECT COUNT(*) FROM MG_MOVMAGR WHERE des_campo_libero4 IS NOT NULL"));
    EXPECT_EQ(contenitori.valore.value_or(QVariant()).toInt(), 0);
}

// The trigger makes a write fail, while each dropped table makes a read fail. The expected name
// changes accordingly, from Filtra_Movimenti to the reader of the missing table.
INSTANTIATE_TEST_SUITE_P(
    Casi, ErroreLottiRipristino,
    testing::Values(
        GuastoLotti{"CREATE TRIGGER rifiuta BEFORE UPDATE ON MG_MOVMAGR WHEN NEW.prg_movimento = 2 "
                    "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END",
                    "Filtra_Movimenti"},
        GuastoLotti{"DROP TABLE XX_TAB_RECIPIENTI", "Leggi_XX_RECIPIENTE"},
        GuastoLotti{"DROP TABLE MG_LOTTI_RIG", "Leggi_MG_LOTTI_RIG"}));

} // namespace
