/*
 * Checks the text helpers, the parser of DDT references and the builder of fixed-width
 * re-invoicing records, comparing exact columns so that a shift of one character fails. The record
 * tests fill a BancoRif, whose maps stand in for the database reads, and take a builder from it.
 * They then pass one argument object to Prepara_Record, first as a header of type "1", then as a
 * row of type "2". That call returns the record and also writes into its arguments and into the
 * bench's counters, so the tests look at all three.
 */
#include "exchange/reinvoice/FormatoRifatturazione.h"
#include "exchange/reinvoice/RecordRifatturazione.h"
#include "exchange/reinvoice/RiferimentoDdt.h"

#include <gtest/gtest.h>

#include <QHash>

namespace Rifatturazione {
namespace {

// Positions da..a, counted from 1 as the layouts give them.
QString posRif(const QString& r, int da, int a) {
    // Both ends are included: positions 37 to 44 become mid(36, 8). On a record that is too short
    // mid returns fewer characters, so the comparison fails instead of reading past the end.
    return r.mid(da - 1, a - da + 1);
}

// Type 0 gives the digits without a separator, type 1 a comma and a fixed number of decimals, and
// type 2 gives an empty text. The input may use a point or a comma. Surplus decimals are dropped:
// 12.349 with two decimals is 1234, which rounding would make 1235, and 0,125 is 012, with the
// zero before the comma kept.
TEST(FormatoRifatturazione, NumeriTagliatiMaiArrotondati) {
    struct Caso {
        int tp, nd;
        QString x, atteso;
    };
    const QList<Caso> casi{
        {0, 2, "12.5", "1250"},
        {0, 3, "12", "12000"},
        {0, 2, "0,125", "012"},
        {1, 2, "7", "7,00"},
        {1, 2, "1234.5", "1234,50"},
        {0, 2, "-3.5", "-350"},
        {0, 0, "42", "42"},
        {0, 2, "", ""},
        {2, 2, "7", ""},
        {0, 2, "12.349", "1234"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Formatta_Val_Campo(c.tp, c.nd, c.x), c.atteso) << c.x.toStdString();

    // The sum is 0.30000000000000004 as a double, so the text must not carry the noise of the last
    // binary digits. 1e20 further down must come out in full digits, without an exponent.
    EXPECT_EQ(testoDecimale(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(testoDecimale(12.0), QStringLiteral("12"));
    EXPECT_EQ(testoDecimale(-3.5), QStringLiteral("-3.5"));
    EXPECT_EQ(testoDecimale(1.23456), QStringLiteral("1.23456"));
    EXPECT_EQ(testoDecimale(100.0 * 0.9 * 0.95), QStringLiteral("85.5"));
    EXPECT_EQ(testoDecimale(1e20), QStringLiteral("100000000000000000000"));
    // The zeros go to the left of the sign, since the text -1250 is padded as it stands up to the
    // width of 8.
    EXPECT_EQ(numeroCampo(-12.5, 2, 8), QStringLiteral("000-1250"));
    // The quantity is taken down to the next lower integer and then loses its sign: 2.5 gives 2,
    // while -2.5 goes to -3 and gives 3. The 70000 would not fit in a 16-bit integer.
    EXPECT_EQ(pezziDaQuantita(2.5), 2);
    EXPECT_EQ(pezziDaQuantita(-2.5), 3);
    EXPECT_EQ(pezziDaQuantita(70000.0), 70000);
}

TEST(RiferimentoDdtRifatturazione, RigheDescrittive) {
    // The first three fields are the input, the others the expected result; the last four stay
    // empty where no reference is to be found.
    struct Caso {
        QString tipo, testo, prefisso;
        bool trovato;
        QString numero, serie, data, chiave;
    };
    // The prefix matches in either case, but the series keyword does not: with "serie=B" the
    // number is still found and the series stays empty. Two-digit years become 20xx, and the key
    // is the date as yyyymmdd. Nothing is found for a row of type "A", for a text without "del" or
    // without a date, or for a date with letters stuck to it. An empty prefix lets the text begin
    // with the number itself.
    const QList<Caso> casi{
        {"D", "Da DDT 123/A del 01/02/15", "Da DDT", true, "123", "A", "01/02/2015", "20150201"},
        {"D", "da ddt 45 Serie=B del 03/02/2015 consegna", "Da DDT", true, "45", "B", "03/02/2015",
         "20150203"},
        {"D", "DA DDT 7 del 05/03/2015", "Da DDT", true, "7", "", "05/03/2015", "20150305"},
        {"D", "Da DDT 7 serie=B del 05/03/2015", "Da DDT", true, "7", "", "05/03/2015", "20150305"},
        {"D", "Da DDT 12/A del 05/03/15 ritiro", "Da DDT", true, "12", "A", "05/03/2015",
         "20150305"},
        {"A", "Da DDT 1 del 20/04/2026", "Da DDT", false, "", "", "", ""},
        {"D", "Rif. DDT 1 del 20/04/2026", "Da DDT", false, "", "", "", ""},
        {"D", "9 del 20/04/2026", "", true, "9", "", "20/04/2026", "20260420"},
        {"D", "Da DDT 9 Serie=B", "Da DDT", false, "", "", "", ""},
        {"D", "Da DDT 9 del 20/04/2026consegna", "Da DDT", false, "", "", "", ""},
        {"D", "Da DDT 9 20/04/2026", "Da DDT", false, "", "", "", ""},
        {"D", "Da DDT 9", "Da DDT", false, "", "", "", ""},
    };
    for (const Caso& c : casi) {
        const auto r = leggiRiferimentoDdt(c.tipo, c.testo, c.prefisso);
        // ASSERT leaves the test on a mismatch, so the optional is not read below when it is
        // unexpectedly empty.
        ASSERT_EQ(r.has_value(), c.trovato) << c.testo.toStdString();
        if (!r)
            continue;
        EXPECT_EQ(r->numero, c.numero) << c.testo.toStdString();
        EXPECT_EQ(r->serie, c.serie) << c.testo.toStdString();
        EXPECT_EQ(r->data, c.data) << c.testo.toStdString();
        EXPECT_EQ(r->chiaveData, c.chiave) << c.testo.toStdString();
    }
}

// A builder over link maps of the test.
struct BancoRif {
    // The builder counts into this object, and the tests read it from here after the records are
    // built, so the bench must outlive its builder.
    ContatoriRifatturazione contatori;
    QHash<QString, QString> collegamenti; // "Z|123" -> linked code
    QHash<QString, QString> ivaComune;
    QHash<QString, double> listino;
    std::optional<Fallimento> guasto; // the VAT and price reads fail with it
    ParametriRecordRifatturazione parametri{.fornitore = "12",
                                            .tracciato = "00",
                                            .progressivo = "24-12-0042",
                                            .dataCreazione = "15/03/2016"};

    CostruttoreRifatturazione costruttore() {
        LettureRecordRifatturazione l;
        // The lambdas hold the address of the bench, so entries added to the maps later are still
        // seen, and the bench must not move while a builder is in use. A missing key gives
        // nullopt, which differs from a link to an empty code.
        l.collegamento = [this](QChar tipo, const QString& codice) -> std::optional<QString> {
            const QString k = QString(tipo) + QLatin1Char('|') + codice;
            if (!collegamenti.contains(k))
                return std::nullopt;
            return collegamenti.value(k);
        };
        l.ivaComune = [this](const QString& c) {
            // A set failure wins over the map, even when the map holds the code.
            if (guasto)
                return Lettura<QString>::fallita(*guasto);
            return Lettura<QString>(ivaComune.contains(c) ? Esito::kTrovato : Esito::kNonTrovato,
                                    ivaComune.value(c));
        };
        // The key joins article and list, as in "A1|L01". A missing price comes back as 0.0 with
        // kNonTrovato, so the outcome, not the number, tells it from a price of zero.
        l.prezzoListino = [this](const QString& a, const QString& lst) {
            const QString k = a + QLatin1Char('|') + lst;
            if (guasto)
                return Lettura<double>::fallita(*guasto, 0.0);
            return Lettura<double>(listino.contains(k) ? Esito::kTrovato : Esito::kNonTrovato,
                                   listino.value(k, 0.0));
        };
        return CostruttoreRifatturazione(parametri, contatori, l);
    }
};

// By default the document is number 125 with a null series and a null header discount, as columns
// without a value would give them.
TestataFatturaRif fatturaRif(const QVariant& numero = QStringLiteral("125"),
                             const QVariant& serie = QVariant()) {
    return {.cliente = "7", .numero = numero, .serie = serie, .prcSco1 = QVariant()};
}

// Arguments for a header. Tests that need a row reuse them after setting the type to "2" and
// filling in the row number and quantity.
ArgomentiRecord testataRif(double importo) {
    return {.tipo = "1",
            .proTes = 1,
            .dDdt = "160314",
            .nrDdt = "125",
            .lDdt = importo,
            .pCon = "7",
            .dVen = "11"};
}

TEST(RecordRifatturazione, TestataSykotCampiPosizionati) {
    BancoRif b;
    auto c = b.costruttore();
    // The arguments must be modifiable, because Prepara_Record leaves the listing line in rgSt and
    // may change pCon.
    auto a = testataRif(-12.5);
    const QString r = c.Prepara_Record(a, fatturaRif()).riga;
    ASSERT_EQ(r.size(), 128);
    EXPECT_EQ(posRif(r, 37, 44), QStringLiteral("000-1250"));
    // Layout "00" leaves these columns blank, while layout "01" below puts the invoice reference
    // there, aligned to the left.
    EXPECT_EQ(posRif(r, 61, 69), QString(9, QLatin1Char(' ')));
    EXPECT_EQ(posRif(r, 6, 11), QStringLiteral("000007"));

    a = testataRif(12.349);
    EXPECT_EQ(posRif(c.Prepara_Record(a, fatturaRif()).riga, 37, 44), QStringLiteral("00001234"));

    // Of a supplier code longer than its four columns the last four characters are kept:
    // ABCDEF1234 gives 1234.
    b.parametri.fornitore = QStringLiteral("ABCDEF1234");
    b.parametri.tracciato = QStringLiteral("01");
    auto c01 = b.costruttore();
    a = testataRif(1);
    const QString r01 = c01.Prepara_Record(a, fatturaRif("123", "A")).riga;
    EXPECT_EQ(posRif(r01, 2, 5), QStringLiteral("1234"));
    EXPECT_EQ(posRif(r01, 61, 69), QStringLiteral("123/A    "));
    EXPECT_EQ(a.rgSt.size(), 47);
    // In the listing the same reference is aligned to the right in nine characters, before the
    // closing bar.
    EXPECT_EQ(a.rgSt.right(10), QStringLiteral("    123/A|"));
    // A null series adds no slash after the number.
    EXPECT_EQ(riferimentoFattura(fatturaRif("123", QVariant())), QStringLiteral("123"));
}

TEST(RecordRifatturazione, LunghezzeEContatoriPerTracciato) {
    // Holds the expected record lengths of header and row, 0 meaning that no text is produced, and
    // the headers counted.
    struct Caso {
        QString tracciato;
        int testata, riga;
        qint64 testate;
    };
    // Length and count are separate matters: layout "05" gives no header text yet counts one, and
    // "04" gives none and counts none. With "07" and with an empty layout a row has no text but is
    // still counted.
    const QList<Caso> casi{{"02", 97, 106, 1}, {"03", 128, 106, 1}, {"04", 0, 200, 0},
                           {"05", 0, 128, 1},  {"07", 0, 0, 0},     {"", 0, 0, 0}};
    for (const Caso& caso : casi) {
        BancoRif b;
        b.parametri.tracciato = caso.tracciato;
        auto c = b.costruttore();
        auto a = testataRif(10);
        EXPECT_EQ(c.Prepara_Record(a, fatturaRif()).riga.size(), caso.testata)
            << caso.tracciato.toStdString();
        // The listing line is filled to the same width for all these layouts, also where the
        // record itself is empty.
        EXPECT_EQ(a.rgSt.size(), 47) << caso.tracciato.toStdString();
        EXPECT_EQ(b.contatori.contaRecord[0], caso.testate) << caso.tracciato.toStdString();
        a.tipo = QStringLiteral("2");
        a.nRiga = 1;
        a.qta = 1;
        const RigaDdtRif rd{.articolo = "A1",
                            .descrizione = "Olio",
                            .unita = "LT",
                            .codiceIva = "22",
                            .prezzo = 5.0,
                            .sconto1 = QVariant()};
        // The third argument is the invoice row and the fourth the DDT row; this call gives just
        // the latter.
        EXPECT_EQ(c.Prepara_Record(a, fatturaRif(), nullptr, &rd).riga.size(), caso.riga)
            << caso.tracciato.toStdString();
        EXPECT_EQ(b.contatori.contaRecord[1], 1) << caso.tracciato.toStdString();
        EXPECT_EQ(b.contatori.contaRecord[2], caso.testate + 1) << caso.tracciato.toStdString();
    }
}

// Three headers, ten rows and the closing record itself make the 14 expected in the total.
TEST(RecordRifatturazione, ChiusuraContaSeStessa) {
    BancoRif b;
    auto c = b.costruttore();
    c.Azzera_Vettori();
    for (int t = 0; t < 3; ++t) {
        auto a = testataRif(1.5);
        c.Prepara_Record(a, fatturaRif());
    }
    // The goods value of 1.0 on ten rows must not enter the closing amount, which sums the headers
    // alone: 3 x 1.5 = 4.50, written as 450 cents.
    const RigaFatturaRif rf{.articolo = "9", .valMerceDoc = 1.0};
    for (int i = 1; i <= 10; ++i) {
        auto a = testataRif(0);
        a.tipo = QStringLiteral("2");
        a.nRiga = i;
        c.Prepara_Record(a, fatturaRif(), &rf);
    }
    ArgomentiRecord chiusura{.tipo = "9"};
    const QString r = c.Prepara_Record(chiusura, fatturaRif()).riga;
    ASSERT_EQ(r.size(), 128);
    EXPECT_EQ(posRif(r, 1, 7), QStringLiteral("9001221"));
    // Reads as 0003 headers, 0010 rows and 00014 records in total.
    EXPECT_EQ(posRif(r, 8, 20), QStringLiteral("0003001000014"));
    EXPECT_EQ(posRif(r, 21, 32), QStringLiteral("000000000450"));
    // The creation date 15/03/2016 turns into yymmdd, and the progressive 24-12-0042 loses its
    // hyphens.
    EXPECT_EQ(posRif(r, 57, 62), QStringLiteral("160315"));
    EXPECT_EQ(posRif(r, 63, 70), QStringLiteral("24120042"));
}

// A DDT row of layout tr built with the quantity, the DDT price and the argument price.
struct EsitoRigaRif {
    QString riga;
    // 0 when the article has a link, 1 when it has none.
    int fine;
    QString listato;
    std::vector<Fallimento> fallimenti;
};

// Builds the header first, drops its record and returns what the row gave. It leaves the bench set
// to layout tr, and a new builder is made on each call, after the layout is set.
EsitoRigaRif rigaDdtRif(BancoRif& b, const QString& tr, double qta, const RigaDdtRif& rd,
                        const TestataFatturaRif& t = fatturaRif(), double prezzoArgomento = 2) {
    b.parametri.tracciato = tr;
    auto c = b.costruttore();
    ArgomentiRecord a = testataRif(0);
    c.Prepara_Record(a, t);
    a.tipo = QStringLiteral("2");
    a.nRiga = 1;
    a.qta = qta;
    // The argument price is kept apart from the price of the DDT row, so the expected columns show
    // which of the two a layout uses.
    a.prezzo = prezzoArgomento;
    a.valore = std::abs(qta * prezzoArgomento);
    a.pezzi = pezziDaQuantita(qta);
    const RecordRifatturazione r = c.Prepara_Record(a, t, nullptr, &rd);
    return {r.riga, r.fine, a.rgSt, r.fallimenti};
}

RigaDdtRif rigaDdtProva(const QVariant& prezzo, const QVariant& iva = QStringLiteral("22")) {
    return {.articolo = "A1",
            .descrizione = "Olio extravergine",
            .unita = "LT",
            .codiceIva = iva,
            .prezzo = prezzo,
            .sconto1 = QVariant()};
}

// One bench serves all the calls, so links, prices and VAT codes inserted along the way remain for
// the later ones, and the order of the steps matters.
TEST(RecordRifatturazione, RigheDeiTracciati) {
    BancoRif b;
    b.collegamenti.insert(QStringLiteral("Z|A1"), QStringLiteral("K77"));

    const EsitoRigaRif r02 = rigaDdtRif(b, "02", -2.5, rigaDdtProva(2.0));
    // The quantity -2.5 is written without its sign as 250 hundredths; the sign goes to position
    // 106 as "1", which stays blank for a positive quantity.
    EXPECT_EQ(posRif(r02.riga, 55, 61), QStringLiteral("0000250"));
    EXPECT_EQ(posRif(r02.riga, 80, 83), QStringLiteral("0003"));
    EXPECT_EQ(posRif(r02.riga, 85, 86), QStringLiteral("22"));
    EXPECT_EQ(posRif(r02.riga, 106, 106), QStringLiteral("1"));
    EXPECT_EQ(posRif(r02.riga, 8, 22), QStringLiteral("            K77"));
    // Text is aligned to the right: 13 blanks and 17 letters fill the 30 columns.
    EXPECT_EQ(posRif(r02.riga, 23, 52), QString(13, QLatin1Char(' ')) + "Olio extravergine");
    EXPECT_EQ(r02.fine, 0);
    EXPECT_EQ(rigaDdtRif(b, "02", 2.5, rigaDdtProva(2.0)).riga.right(1), QStringLiteral(" "));

    // A value ending in a percent sign is a discount on the DDT price: 12.34 less 10% is 11.106,
    // written as 1111. This amount is rounded, where cutting would give 1110.
    b.parametri.listinoMoxx = QStringLiteral("10%");
    EXPECT_EQ(posRif(rigaDdtRif(b, "04", 1, rigaDdtProva(12.34)).riga, 92, 104),
              QStringLiteral("0000000001111"));
    EXPECT_EQ(posRif(rigaDdtRif(b, "04", 1, rigaDdtProva(0.0)).riga, 92, 104),
              QString(13, QLatin1Char('0')));
    // Without the percent sign the value names a price list. While the list has no price for the
    // article the DDT price stands; once 9.5 is inserted, the list wins.
    b.parametri.listinoMoxx = QStringLiteral("L01");
    EXPECT_EQ(posRif(rigaDdtRif(b, "04", 1, rigaDdtProva(12.34)).riga, 92, 104),
              QStringLiteral("0000000001234"));
    b.listino.insert(QStringLiteral("A1|L01"), 9.5);
    const QString r04 = rigaDdtRif(b, "04", 1, rigaDdtProva(12.34)).riga;
    EXPECT_EQ(posRif(r04, 92, 104), QStringLiteral("0000000000950"));
    EXPECT_EQ(posRif(r04, 105, 108), QStringLiteral("2200"));
    EXPECT_EQ(posRif(r04, 200, 200), QStringLiteral("2"));
    // A link of type "I" replaces the VAT code in layout "04": 22 linked to 10 turns 2200 into
    // 1000.
    b.collegamenti.insert(QStringLiteral("I|22"), QStringLiteral("10"));
    EXPECT_EQ(posRif(rigaDdtRif(b, "04", 1, rigaDdtProva(1.0)).riga, 105, 108),
              QStringLiteral("1000"));

    // The header and row discounts apply one after the other: 100 x 0.9 x 0.95 = 85.5, and for two
    // units 171, both with three decimals. Added together as 15% they would give 85.
    RigaDdtRif scontata = rigaDdtProva(100.0);
    scontata.sconto1 = 5.0;
    TestataFatturaRif t = fatturaRif();
    t.prcSco1 = 10.0;
    b.ivaComune.insert(QStringLiteral("22"), QStringLiteral("21"));
    const QString r03 = rigaDdtRif(b, "03", 2, scontata, t).riga;
    EXPECT_EQ(posRif(r03, 62, 70), QStringLiteral("000085500"));
    EXPECT_EQ(posRif(r03, 71, 79), QStringLiteral("000171000"));
    // Layout "03" takes the VAT code from ivaComune, here 21, and not from the "I" link inserted
    // above. A code absent from that map leaves the column blank, as the next check shows.
    EXPECT_EQ(posRif(r03, 85, 86), QStringLiteral("21"));
    EXPECT_EQ(posRif(rigaDdtRif(b, "03", 2, rigaDdtProva(1.0, "04")).riga, 85, 86),
              QStringLiteral("  "));

    // Five decimals, cut: rounding would end in 457.
    EXPECT_EQ(posRif(rigaDdtRif(b, "05", 1, rigaDdtProva(1.23456789)).riga, 57, 65),
              QStringLiteral("000123456"));
}

// A VAT code or a price that cannot be read is built as none, its failure handed back with the
// record for the run to show; the records without those reads hand back none.
TEST(RecordRifatturazione, LetturaFallitaResaColRecord) {
    struct Caso {
        QString tracciato;
        int da, a;
        QString colonna;
        bool fallita;
    };
    // Layout "03" leaves the VAT blank, and "04" falls back on the DDT price of 12.34. Layout "02"
    // makes neither read, so it keeps its own code and reports nothing.
    const QList<Caso> casi{
        {"03", 85, 86, "  ", true},
        {"04", 92, 104, "0000000001234", true},
        {"02", 85, 86, "22", false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.tracciato.toStdString());
        BancoRif b;
        // The list must be named, or layout "04" would have no price to look up. The maps hold
        // good values on purpose: 21 or 9.5 in a column would mean that the failure was ignored.
        b.parametri.listinoMoxx = QStringLiteral("L01");
        b.ivaComune.insert(QStringLiteral("22"), QStringLiteral("21"));
        b.listino.insert(QStringLiteral("A1|L01"), 9.5);
        b.guasto = Fallimento{QStringLiteral("Leggi_PZ_PREZZIBASE"),
                              DbError::di(DbError::Tipo::TabellaMancante, "208", "manca")};
        const EsitoRigaRif r = rigaDdtRif(b, caso.tracciato, 1, rigaDdtProva(12.34));
        EXPECT_EQ(posRif(r.riga, caso.da, caso.a), caso.colonna);
        // The size is asserted before the first element is read.
        ASSERT_EQ(r.fallimenti.size(), caso.fallita ? 1U : 0U);
        if (caso.fallita) {
            EXPECT_EQ(r.fallimenti[0].testo(), b.guasto->testo());
        }
    }
}

TEST(RecordRifatturazione, ArticoloSenzaCollegamento) {
    BancoRif b;
    const EsitoRigaRif r = rigaDdtRif(b, "02", 1, rigaDdtProva(2.0));
    EXPECT_EQ(r.fine, 1);
    // The article's own code takes the place of the missing link, and the listing marks it with a
    // star.
    EXPECT_EQ(posRif(r.riga, 8, 22), QString(13, QLatin1Char(' ')) + "A1");
    EXPECT_EQ(r.listato.mid(47, 12), QStringLiteral("       A1|*|"));
}

// Two rows go through the same builder, the first with unit and description, the second with both
// null. Anything the builder kept from the first would show up in the second.
TEST(RecordRifatturazione, ColonnaNullaVuotaNonEreditata) {
    BancoRif b;
    b.parametri.tracciato = QStringLiteral("02");
    auto c = b.costruttore();
    ArgomentiRecord a = testataRif(0);
    c.Prepara_Record(a, fatturaRif());
    a.tipo = QStringLiteral("2");
    a.qta = 1;
    a.nRiga = 1;
    const RigaDdtRif conUnita = rigaDdtProva(1.0);
    EXPECT_EQ(posRif(c.Prepara_Record(a, fatturaRif(), nullptr, &conUnita).riga, 53, 54),
              QStringLiteral("LT"));
    RigaDdtRif senza = conUnita;
    senza.unita = QVariant();
    senza.descrizione = QVariant();
    a.nRiga = 2;
    const QString r = c.Prepara_Record(a, fatturaRif(), nullptr, &senza).riga;
    // The 30 columns of the description and the two of the unit, checked together.
    EXPECT_EQ(posRif(r, 23, 54), QString(32, QLatin1Char(' ')));
    EXPECT_TRUE(a.rgSt.startsWith(QStringLiteral("        |      |")));
}

TEST(RecordRifatturazione, QuantitaSykotParteInteraInBasso) {
    BancoRif b;
    auto c = b.costruttore();
    const RigaFatturaRif rf{.articolo = "5", .valMerceDoc = -20.5};
    // The integer part is taken downwards and its last three characters are kept: 1234.5 gives
    // 234, and -2.5 gives -3, padded to 0-3.
    for (const auto& [qta, atteso] :
         QList<std::pair<double, QString>>{{1234.5, "234"}, {-2.5, "0-3"}, {2.5, "002"}}) {
        ArgomentiRecord a = testataRif(0);
        a.tipo = QStringLiteral("2");
        a.qta = qta;
        a.nRiga = 1;
        const QString r = c.Prepara_Record(a, fatturaRif(), &rf).riga;
        EXPECT_EQ(posRif(r, 34, 36), atteso);
        // The amount comes from the invoice row, since the argument's own amount is 0.
        EXPECT_EQ(posRif(r, 37, 44), QStringLiteral("000-2050"));
        EXPECT_EQ(a.rgSt.right(11), QStringLiteral("    -20,50|"));
    }
}

TEST(RecordRifatturazione, TestataDiGruppoDaIlCodicePuntoVendita) {
    BancoRif b;
    b.parametri.tracciato = QStringLiteral("03");
    b.parametri.gruppo = true;
    b.parametri.clienteGruppo = QStringLiteral("G1");
    auto c = b.costruttore();
    ArgomentiRecord a = testataRif(0);
    a.pCon = QStringLiteral("55");
    const QString r = c.Prepara_Record(a, fatturaRif()).riga;
    // Three columns of 15 characters: the group customer twice, then the invoice's customer 7.
    EXPECT_EQ(posRif(r, 48, 92), QString(13, QLatin1Char(' ')) + "G1" +
                                     QString(13, QLatin1Char(' ')) + "G1" +
                                     QString(14, QLatin1Char(' ')) + "7");
    // The 55 passed in is overwritten with the invoice's customer, so a caller that reads pCon
    // after the header finds the new code.
    EXPECT_EQ(a.pCon, QStringLiteral("7"));
    EXPECT_EQ(posRif(r, 93, 97), QStringLiteral(" FEUR"));
}

} // namespace
} // namespace Rifatturazione
