/*
 * Checks how a host row is built from a list of columns, inserted, or refused. Values handed over
 * by name are converted to the type of their column, and the tests read them back from SQLite,
 * often through typeof, to tell text, numbers and Null apart. One fixture uses a small table with
 * hand-written columns, the other a profile matched against the described CO_CLIFOR_PIACONT table.
 * inserisci returns an optional failure, so an empty result means the row was written; the refusal
 * tests also count rows to prove that nothing went in.
 */
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "hostdocs/RigaHost.h"

#include <QDate>

namespace {

// A table whose columns have no declared type: each keeps the type it was bound with.
struct RigheHost : AmbienteHost {
    // A table of the test's own, of no schema of the host's or the suite's.
    const SqlServerDiProva::DellaProva dellaProva;
    void SetUp() override {
        // This override replaces the base set-up, so it has to be called by hand, before the table
        // is created on azienda.
        AmbienteHost::SetUp();
        esegui(azienda, "CREATE TABLE PROVA (t, i, d, g, f, n)");
    }
    // The caller must give t, i, d and g. The other two are fixed: f carries the text "0", and n
    // has no value, so it is written as Null.
    const QList<Colonna> colonne{
        dalProfilo("t", TipoColonna::Testo),    dalProfilo("i", TipoColonna::Intero),
        dalProfilo("d", TipoColonna::Decimale), dalProfilo("g", TipoColonna::Data),
        fissa("f", TipoColonna::Testo, "0"),    fissa("n", TipoColonna::Data),
    };
    // typeof returns the word null for a Null, so the joined text stays whole whatever the columns
    // hold. If no row is read the result is an empty string, which matches no expectation.
    QString tipi() {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.primaRiga("SELECT typeof(t) || ' ' || typeof(i) || ' ' || "
                                         "typeof(d) || ' ' || typeof(g) || ' ' || typeof(f) "
                                         "|| ' ' || typeof(n) FROM PROVA");
        return r.valore ? r.valore->value(0).toString() : QString();
    }
};

TEST_F(RigheHost, EveryValueGoesInItsColumnsType) {
    const auto scritta = RigaHost(colonne)
                             .imposta("t", 12)
                             .imposta("i", "0")
                             .imposta("d", "1.5")
                             .imposta("g", QDate(2011, 3, 1))
                             .inserisci(azienda, "PROVA", "INSERT_PROVA");
    // The optional holds the failure. The streamed message is evaluated only when the assertion
    // fails, so scritta is not dereferenced while empty.
    ASSERT_FALSE(scritta.has_value()) << scritta->testo().toStdString();
    // In the order t i d g f n: the number 12 became text, the text "0" an integer and "1.5" a
    // real, while the date is kept as ISO text.
    EXPECT_EQ(tipi(), "text integer real text text null");
    const auto r = azienda.primaRiga("SELECT t, i, d, g, f FROM PROVA");
    EXPECT_EQ(r.valore->value(0).toString(), "12");
    EXPECT_EQ(r.valore->value(2).toDouble(), 1.5);
    EXPECT_EQ(r.valore->value(3).toString(), "2011-03-01");
    EXPECT_EQ(r.valore->value(4).toString(), "0");
}

TEST_F(RigheHost, NullsAndEmptyTextsStayApart) {
    ASSERT_FALSE(RigaHost(colonne)
                     .imposta("t", QString(""))
                     .imposta("i", QVariant())
                     .imposta("d", QVariant())
                     .imposta("g", QVariant())
                     .inserisci(azienda, "PROVA", "INSERT_PROVA")
                     .has_value());
    // An empty QString is stored as text of length zero, while an invalid QVariant counts as a
    // given value and is stored as Null, even in a column the caller must set.
    EXPECT_EQ(tipi(), "text null null null text null");
}

TEST_F(RigheHost, AValueItsColumnCannotTakeRunsNothing) {
    const struct {
        const char* caso;
        const char* colonna;
        QVariant valore;
    } casi[] = {
        {"date as text", "g", "2011-03-01"},     {"invalid date", "g", QDate(2011, 2, 30)},
        {"word as number", "i", "uno"},          {"word as decimal", "d", "1,5x"},
        {"column not of the profile", "f", "1"}, {"unknown column", "z", "1"},
    };
    for (const auto& c : casi) {
        // Each round starts from a row with its four required values, so the refusal comes from
        // the last imposta. For g, i and d that call replaces a good value; f is fixed and z is
        // not in the list.
        RigaHost riga(colonne);
        riga.imposta("t", "x").imposta("i", 1).imposta("d", 1).imposta("g", QDate(2011, 3, 1));
        riga.imposta(c.colonna, c.valore);
        EXPECT_TRUE(riga.inserisci(azienda, "PROVA", "INSERT_PROVA").has_value()) << c.caso;
    }
    // A profile column left without value.
    EXPECT_TRUE(RigaHost(colonne)
                    .imposta("t", "x")
                    .inserisci(azienda, "PROVA", "INSERT_PROVA")
                    .has_value());
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM PROVA"), 0);
}

// A profile of a described host table: the account row of a party (five columns).
struct ProfiliTabella : AmbienteHost {
    // Accounts for five columns: two required from the caller, cod_piacont falling back to "0801",
    // flg_default fixed to 1, and prg_net, which is not named and ends up Null. The 5 must equal
    // the number of described columns, or the profile is defective.
    static ProfiloTabella conti() {
        return ProfiloTabella("co_clifor_piacont", 5)
            .dalChiamante({"IND_CLIFOR", "cod_clifor"})
            .facoltative(QStringLiteral("0801"), {"cod_piacont"})
            .fisse(1, {"flg_default"});
    }
    // If cod_piacont or flg_default were Null the whole joined text would be Null and come back as
    // an empty string. prg_net goes through typeof because Null is its expected value.
    QString riga(const QString& codice) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.primaRiga("SELECT typeof(flg_default) || ' ' || cod_piacont || ' ' "
                                         "|| flg_default || ' ' || typeof(prg_net) FROM "
                                         "CO_CLIFOR_PIACONT WHERE cod_clifor = ?",
                                         {codice});
        return r.valore ? r.valore->value(0).toString() : QString();
    }
};

TEST_F(ProfiliTabella, EveryDescribedColumnInItsTypeAndTheWritersSpelling) {
    const ProfiloTabella profilo = conti();
    ASSERT_EQ(profilo.difetto(), "");
    ASSERT_EQ(profilo.colonne().size(), 5);
    EXPECT_EQ(profilo.colonne().at(1).nome, "IND_CLIFOR");
    ASSERT_FALSE(RigaHost(profilo)
                     .imposta("IND_CLIFOR", "C")
                     .imposta("cod_clifor", "C001")
                     .imposta("cod_piacont", "0802")
                     .inserisci(azienda, "CO_CLIFOR_PIACONT", "INSERT_CO_CLIFOR_PIACONT")
                     .has_value());
    // An optional column left alone writes its value; what no one names is Null.
    ASSERT_FALSE(RigaHost(profilo)
                     .imposta("IND_CLIFOR", "C")
                     .imposta("cod_clifor", "C002")
                     .inserisci(azienda, "CO_CLIFOR_PIACONT", "INSERT_CO_CLIFOR_PIACONT")
                     .has_value());
    // flg_default was fixed as the number 1 but is read back as text: the column's type wins over
    // the type of the value given.
    EXPECT_EQ(riga("C001"), "text 0802 1 null");
    EXPECT_EQ(riga("C002"), "text 0801 1 null");
    // A column the caller must give is still required.
    EXPECT_TRUE(RigaHost(profilo)
                    .imposta("IND_CLIFOR", "C")
                    .inserisci(azienda, "CO_CLIFOR_PIACONT", "INSERT_CO_CLIFOR_PIACONT")
                    .has_value());
}

TEST_F(ProfiliTabella, ALeftOutColumnIsNotInTheInsert) {
    // Leaving out also works on a column already fixed: of the five, prg_net and flg_default go,
    // three remain and the profile has no defect.
    const ProfiloTabella profilo = conti().senza({"prg_net", "flg_default"});
    EXPECT_EQ(profilo.difetto(), "");
    ASSERT_EQ(profilo.colonne().size(), 3);
    for (const Colonna& c : profilo.colonne())
        EXPECT_NE(c.nome.toLower(), "prg_net");
}

TEST_F(ProfiliTabella, ADefectiveProfileRunsNothing) {
    // Names are matched without regard to case, so Cod_Piacont clashes with cod_piacont, and the
    // message repeats the spelling of the second mention.
    const struct {
        const char* caso;
        ProfiloTabella profilo;
        const char* difetto;
    } casi[] = {
        {"unknown column", conti().fisse(0, {"cod_banca"}), "cod_banca non descritta"},
        {"named twice", conti().fisse(0, {"Cod_Piacont"}), "Cod_Piacont nominata due volte"},
        {"left out unknown", conti().senza({"cod_banca"}), "cod_banca non descritta"},
        {"a column more in the description",
         ProfiloTabella("CO_CLIFOR_PIACONT", 4).dalChiamante({"ind_clifor", "cod_clifor"}),
         "5 colonne descritte, la scrittura ne conosce 4"},
        {"no such table", ProfiloTabella("XX_NESSUNA", 3), "0 colonne descritte"},
    };
    for (const auto& c : casi) {
        EXPECT_TRUE(c.profilo.difetto().contains(c.difetto))
            << c.caso << ": " << c.profilo.difetto().toStdString();
        // Setting values on a defective profile does not fail by itself; the defect comes out of
        // inserisci as a failure carrying the routine name passed to it.
        const auto scritta =
            RigaHost(c.profilo)
                .imposta("ind_clifor", "C")
                .imposta("cod_clifor", "C001")
                .inserisci(azienda, "CO_CLIFOR_PIACONT", "INSERT_CO_CLIFOR_PIACONT");
        ASSERT_TRUE(scritta.has_value()) << c.caso;
        EXPECT_EQ(scritta->routine, "INSERT_CO_CLIFOR_PIACONT") << c.caso;
    }
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_CLIFOR_PIACONT"), 0);
}

} // namespace
