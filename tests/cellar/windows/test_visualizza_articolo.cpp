/*
 * Checks how an article code typed on a cellar window becomes the description, unit, format and
 * proposed price to show, and how the readers behind it treat missing rows, Null columns and
 * failed reads. The tests build their own Articoli, whose constructor seeds the article and stock
 * tables; a test that needs a failure drops one of them first. Results carry a failure instead of
 * showing it, and the dialog appears when the caller hands it to riporta.
 */
#include "cellar/AziendaCantina.h"
#include "platform/RiportoFallimenti.h"

#include "cellar/validation/GiacenzeArticolo.h"
#include "cellar/windows/VisualizzaArticolo.h"
#include "hostdb/ValoriHost.h"

#include <gtest/gtest.h>

namespace {

// Articles: VINO1 with format, unit and standard cost; NOSTD with a Null standard cost;
// FMTNULL and FMT0 without a format. Stock rows of 2025, activity 01, depot 000.
struct Articoli : AziendaCantina {
    Articoli() {
        esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero4, cod_um, "
               "val_costo_std) VALUES "
               "('VINO1', 'Rosso 0,75', '0,75', 'BT', 2.5), "
               "('NOSTD', 'Senza costo', '1', 'LT', NULL), "
               "('FMTNULL', 'Senza formato', NULL, 'LT', 1), "
               "('FMT0', 'Formato zero', '0', 'LT', 1)");
        // The gaps decide the price cases: VINO1 has costs in depot 000, zeros in 002 and no row
        // in 001, while NOSTD has a purchase cost of 0 and a Null sale price. Year and activity
        // match those that richiesta fills in.
        esegui("INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, "
               "prg_conart, val_uca_acquis, val_upv_vendit, qta_esistenza) VALUES "
               "('VINO1', 2025, '000', '01', 7, 3.5, 4.25, 120), "
               "('VINO1', 2025, '002', '01', 9, 0, 0, 0), "
               "('NOSTD', 2025, '000', '01', 8, 0, NULL, NULL)");
    }

    RichiestaArticolo richiesta(const QString& codice, qint16 operazione,
                                const QString& prezzo = QString(), qint16 riquadro = 0) {
        RichiestaArticolo r;
        r.riquadro = riquadro;
        r.codice = codice;
        r.prezzo = prezzo;
        r.Ind_Operazione = operazione;
        r.Cod_Attivita = QStringLiteral("01");
        r.dataRegistrazione = QStringLiteral("15/03/2025");
        r.Cod_Dep = QStringLiteral("000");
        return r;
    }
};

TEST(Visualizza_Articolo, UnknownCodeChangesNothingOnTheFrame) {
    Articoli a;
    // ok is 1 for a refused article and 0 for an accepted one. An empty optional means that there
    // is nothing to write in that field, so the typed "5" is not sent back.
    const ArticoloMostrato m =
        Visualizza_Articolo(a.host(), SettoreCantina::Vino, a.richiesta("NOPE", 0, "5"));
    EXPECT_EQ(m.ok, 1);
    EXPECT_EQ(m.messaggio, "L'articolo digitato non esiste.");
    EXPECT_FALSE(m.Des_Art || m.Formato_Art || m.Lb_Um || m.Prezzo || m.Prezzo_0);
}

TEST(Visualizza_Articolo, NullOrZeroFormatShowsTheDescriptionOnly) {
    Articoli a;
    for (const char* codice : {"FMTNULL", "FMT0"}) {
        // The article is found here, so the description is returned even though ok is 1; format,
        // unit and price are held back.
        const ArticoloMostrato m =
            Visualizza_Articolo(a.host(), SettoreCantina::Vino, a.richiesta(codice, 0));
        EXPECT_EQ(m.ok, 1) << codice;
        EXPECT_EQ(m.messaggio, "Attenzione! L'articolo digitato non ha il formato.") << codice;
        EXPECT_TRUE(m.Des_Art.has_value()) << codice;
        EXPECT_FALSE(m.Formato_Art || m.Lb_Um || m.Prezzo) << codice;
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST(Visualizza_Articolo, ShowsDescriptionUnitAndFormat) {
    Articoli a;
    const ArticoloMostrato m =
        Visualizza_Articolo(a.host(), SettoreCantina::Vino, a.richiesta("VINO1", 3));
    EXPECT_EQ(m.ok, 0);
    EXPECT_TRUE(m.messaggio.isEmpty());
    EXPECT_EQ(m.Des_Art, "Rosso 0,75");
    EXPECT_EQ(m.Lb_Um, "BT");
    ASSERT_TRUE(m.Formato_Art);
    // The format is stored as text with a decimal comma, "0,75", and comes back as the number
    // 0.75.
    EXPECT_DOUBLE_EQ(*m.Formato_Art, 0.75);
}

struct CasoPrezzo {
    SettoreCantina settore;
    const char* articolo;
    qint16 operazione;
    const char* prezzo; // as typed
    qint16 riquadro;
    const char* deposito;
    const char* atteso;
};

// The operation chooses the source of the price. In the wine rows 16 and 18 take the purchase
// cost, 19, 20 and 25 the sale price, 0 the standard cost. In the oil rows 2 and 19 take the
// purchase cost, 9, 10 and 12 the sale price, 5 the standard cost.
TEST(Visualizza_Articolo, ProposedPriceBySectorAndOperation) {
    Articoli a;
    using S = SettoreCantina;
    // The two sectors treat a price of 0 differently. Wine shows it: operation 20 in depot 002
    // gives "0". Oil goes on to the standard cost: operation 2 finds 0 in depot 002 and proposes
    // 2,5, and when that is Null too, as for NOSTD, "0" remains. An empty oil price counts as 0,
    // but a typed "12,5" is kept.
    const CasoPrezzo casi[] = {
        // Wine: purchase cost, sale price or standard cost, always over what was typed.
        {S::Vino, "VINO1", 16, "9", 0, "000", "3,5"},
        {S::Vino, "VINO1", 18, "", 1, "000", "3,5"},
        {S::Vino, "VINO1", 19, "9", 1, "000", "4,25"},
        {S::Vino, "VINO1", 25, "9", 2, "000", "4,25"},
        {S::Vino, "VINO1", 0, "9", 2, "000", "2,5"},
        {S::Vino, "VINO1", 16, "9", 0, "001", "0"}, // no stock row in that depot
        {S::Vino, "VINO1", 20, "9", 1, "002", "0"}, // a sale price of 0
        {S::Vino, "NOSTD", 0, "", 0, "000", "0"},   // Null standard cost: empty becomes 0
        {S::Vino, "NOSTD", 0, "7", 0, "000", "7"},
        // Oil: only over "0", only in the load and unload frames.
        {S::Olio, "VINO1", 2, "12,5", 0, "000", "12,5"},
        {S::Olio, "VINO1", 2, "0", 0, "000", "3,5"},
        {S::Olio, "VINO1", 19, "", 1, "000", "3,5"},
        {S::Olio, "VINO1", 2, "0", 0, "001", "2,5"},  // no row: the cost is 0
        {S::Olio, "VINO1", 2, "0", 0, "002", "2,5"},  // a purchase cost of 0
        {S::Olio, "VINO1", 12, "0", 1, "002", "2,5"}, // a sale price of 0
        {S::Olio, "VINO1", 9, "0", 1, "000", "4,25"},
        {S::Olio, "VINO1", 5, "0", 0, "000", "2,5"},
        {S::Olio, "VINO1", 2, "0", 2, "000", "0"},
        {S::Olio, "NOSTD", 2, "0", 0, "000", "0"}, // cost 0, Null standard cost
        {S::Olio, "NOSTD", 10, "", 1, "000", "0"}, // Null sale price, Null standard cost
    };
    for (const CasoPrezzo& c : casi) {
        RichiestaArticolo r = a.richiesta(c.articolo, c.operazione, c.prezzo, c.riquadro);
        r.Cod_Dep = c.deposito;
        const ArticoloMostrato m = Visualizza_Articolo(a.host(), c.settore, r);
        EXPECT_EQ(m.ok, 0);
        EXPECT_EQ(m.Prezzo, QString::fromUtf8(c.atteso))
            << c.articolo << " op " << c.operazione << " price '" << c.prezzo << "' frame "
            << c.riquadro << " depot " << c.deposito;
        EXPECT_FALSE(m.Prezzo_0);
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST(Visualizza_Articolo, OilUnloadOfOperation24TakesTheLotCostIntoTheLoadPrice) {
    Articoli a;
    // The lot cost is in characters 40 to 46 of the vessel line, after 39 fillers. It is trimmed
    // but stays text, so "6,80" keeps its last zero.
    const QString riga = QString(39, u'x') + QStringLiteral("  6,80 ") + QStringLiteral("resto");
    RichiestaArticolo r = a.richiesta("VINO1", 24, "0", 1);
    r.rigaVasoScarico = riga;
    r.lottoScarico = QStringLiteral("L24");
    ArticoloMostrato m = Visualizza_Articolo(a.host(), SettoreCantina::Olio, r);
    // The unload frame gets the standard cost as its own price; the lot cost travels separately in
    // Prezzo_0.
    EXPECT_EQ(m.Prezzo, "2,5");
    EXPECT_EQ(m.Prezzo_0, "6,80");

    // From here one condition at a time is taken away, and the previous one is put back first, so
    // that each empty Prezzo_0 has a single cause.
    r.lottoScarico.clear(); // no lot
    EXPECT_FALSE(Visualizza_Articolo(a.host(), SettoreCantina::Olio, r).Prezzo_0);
    r.lottoScarico = QStringLiteral("L24");
    r.rigaVasoScarico = QString(39, u'x') + QString(7, u' '); // no lot cost on the line
    EXPECT_FALSE(Visualizza_Articolo(a.host(), SettoreCantina::Olio, r).Prezzo_0);
    r.rigaVasoScarico = riga;
    r.riquadro = 0; // the load frame
    EXPECT_FALSE(Visualizza_Articolo(a.host(), SettoreCantina::Olio, r).Prezzo_0);
}

TEST(Leggi_MG_CONART, ColumnsOfTheYearRowAndZeroWithoutOne) {
    Articoli a;
    const auto leggi = [&a](qint16 selettore, const char* articolo, int anno = 2025) {
        return Leggi_MG_CONART(a.host(), selettore, "01", anno, "000", articolo);
    };
    EXPECT_EQ(leggi(kUltimoPrezzoVendita, "VINO1").valore, QVariant("4,25"));
    EXPECT_EQ(leggi(kUltimoCostoAcquisto, "VINO1").valore, QVariant("3,5"));
    EXPECT_TRUE(leggi(kUltimoCostoAcquisto, "VINO1").trovato());
    EXPECT_DOUBLE_EQ(leggi(kEsistenza, "VINO1").valore.toDouble(), 120.0);
    EXPECT_EQ(leggi(kProgressivoConart, "VINO1").valore.toInt(), 7);
    // A stored 0 is a found value, the text "0"; a Null column, below, gives the number 0 and
    // kNonTrovato.
    EXPECT_EQ(leggi(kUltimoCostoAcquisto, "NOSTD").valore, QVariant("0"));

    // No row for the year, a Null column, another selector: the number 0, not found.
    for (const auto& l :
         {leggi(kUltimoPrezzoVendita, "VINO1", 2024), leggi(kUltimoCostoAcquisto, "VINO1", 2024),
          leggi(kEsistenza, "VINO1", 2024), leggi(kProgressivoConart, "ZZ"),
          leggi(kUltimoPrezzoVendita, "NOSTD"), leggi(kEsistenza, "NOSTD"), leggi(4, "VINO1")}) {
        // Converted to a number, a stored 0 and a missing value look the same, so the outcome and
        // the type are checked as well.
        EXPECT_EQ(l.esito, Esito::kNonTrovato);
        EXPECT_EQ(l.valore.metaType().id(), QMetaType::Int);
        EXPECT_EQ(l.valore.toInt(), 0);
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST(Leggi_MG_CONARTLOTTI, StockOfTheLotInTheDepot) {
    Articoli a;
    a.esegui("INSERT INTO MG_CONARTLOTTI (cod_art, cod_dep, cod_lotto, prg_art, qta_esistenza) "
             "VALUES ('VINO1', '000', 'L24', 1, 40), ('VINO1', '000', 'L25', 2, 5), "
             "('VINO1', '000', 'LN', 1, NULL)");
    const auto l24 = Leggi_MG_CONARTLOTTI(a.host(), "VINO1", "000", "L24");
    EXPECT_EQ(l24.esito, Esito::kTrovato);
    EXPECT_DOUBLE_EQ(l24.valore.toDouble(), 40.0);
    // Null stock on an existing row is kTrovato with an invalid QVariant, while a missing row is
    // kNonTrovato with an empty string, so a caller can tell the two apart.
    const auto nullo = Leggi_MG_CONARTLOTTI(a.host(), "VINO1", "000", "LN");
    EXPECT_EQ(nullo.esito, Esito::kTrovato);
    EXPECT_FALSE(nullo.valore.isValid());
    for (const auto& l : {Leggi_MG_CONARTLOTTI(a.host(), "VINO1", "000", "L25"), // prg_art 2
                          Leggi_MG_CONARTLOTTI(a.host(), "VINO1", "001", "L24"),
                          Leggi_MG_CONARTLOTTI(a.host(), "VINO1", "000", "L99")}) {
        EXPECT_EQ(l.esito, Esito::kNonTrovato);
        EXPECT_EQ(l.valore, QVariant(QString()));
    }
}

TEST(Genera_Art_Collegato, PatternFilledFromTheParentWhenTheArticleExists) {
    Articoli a;
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('ABX', 'Collegato'), "
             "('AB CX', NULL)");
    struct Caso {
        const char* modello;
        const char* padre;
        const char* atteso;
    };
    const Caso casi[] = {
        {"??X??", "AB", "ABX"},      // blanks past the parent's end, trimmed
        {"??X??", "AC", ""},         // ACX does not exist
        {"?????", "ABX", ""},        // all "?"
        {"", "ABX", ""},             // empty pattern
        {"??X??", "AB CX", ""},      // ABXCX is not an article
        {"?? C?", "ABXDX", "AB CX"}, // fixed characters and the inner blank kept
        {"?? ??", "AB CX", "AB CX"}, // a Null description is still an article
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Genera_Art_Collegato(a.host(), c.modello, c.padre).valore, QString(c.atteso))
            << c.modello << " " << c.padre;
}

} // namespace

namespace {

// True when exactly one error report, of the routine, was shown.
bool unErroreDi(const ScriptedDialoghi& dialoghi, const char* routine) {
    // The size is tested first, so first() is not called on an empty list. A second dialog makes
    // the result false as well.
    return dialoghi.voci().size() == 1 &&
           dialoghi.voci().first().testo.contains(QString::fromLatin1(routine)) &&
           dialoghi.voci().first().icona == Dialoghi::Icona::Critico;
}

TEST(Leggi_MG_CONART, DatabaseErrorIsReportedAndGivesZero) {
    Articoli a;
    a.esegui("DROP TABLE MG_CONART");
    const auto l = Leggi_MG_CONART(a.host(), kUltimoCostoAcquisto, "01", 2025, "000", "VINO1");
    EXPECT_TRUE(l.errore());
    // The value is 0 as for a missing row, so errore() is what tells a failed read from an empty
    // one.
    EXPECT_EQ(l.valore.toInt(), 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the reader shows nothing
    riporta(a.host(), l.fallimento);          // as its caller shows it
    EXPECT_TRUE(unErroreDi(a.dialoghi, "Leggi_MG_CONART"));

    // The price is then not proposed: the typed one stays.
    a.dialoghi.svuota();
    const ArticoloMostrato m =
        Visualizza_Articolo(a.host(), SettoreCantina::Vino, a.richiesta("VINO1", 16, "9"));
    // The article is still accepted. A missing stock row would turn the price into "0" for this
    // operation; a failed read must leave "9" as typed.
    EXPECT_EQ(m.ok, 0);
    EXPECT_EQ(m.Prezzo, "9");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    ASSERT_TRUE(m.fallimento);
    riporta(a.host(), *m.fallimento); // as the window shows it
    EXPECT_TRUE(unErroreDi(a.dialoghi, "Leggi_MG_CONART"));
}

TEST(Visualizza_Articolo, UnreadableArticleIsRefusedWithItsFailure) {
    Articoli a;
    a.esegui("DROP TABLE MG_ARTBASE");
    const ArticoloMostrato m =
        Visualizza_Articolo(a.host(), SettoreCantina::Vino, a.richiesta("VINO1", 0));
    EXPECT_EQ(m.ok, 1);
    // The empty messaggio separates this case from an unknown code, which also gives ok 1 but with
    // a text; here the reason is in fallimento.
    EXPECT_TRUE(m.messaggio.isEmpty());
    EXPECT_FALSE(m.Des_Art || m.Prezzo);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    ASSERT_TRUE(m.fallimento);
    riporta(a.host(), *m.fallimento); // as the window shows it
    EXPECT_TRUE(unErroreDi(a.dialoghi, "Visualizza_Articolo"));
}

} // namespace
