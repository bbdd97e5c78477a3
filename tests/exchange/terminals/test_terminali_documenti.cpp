/*
 * Builds terminal files in memory, passes them to leggi() and checks the documents that come back;
 * number and date conversion are also tested on their own. The record helpers place fields by
 * column through tracciatoDoc(), and fileDoc() joins the lines into Cp1252 bytes. A file starts
 * with the terminal line, here 001, followed for each document by MV, TS, its MG rows and RP.
 * Tests then cut, drop or reorder these lines and expect a faulty document to be returned with its
 * defect, not left out.
 */
#include "exchange/terminals/DocumentiTerminale.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using DocumentiTerminale::Controlla_Campo_Num;
using DocumentiTerminale::leggi;

// A record line with each field from its first column, blanks between.
QString tracciatoDoc(std::initializer_list<std::pair<int, QString>> campi) {
    // Columns count from 1. Fields must come in ascending column order, because placing one
    // discards whatever already stood from its column on.
    QString riga;
    for (const auto& [colonna, testo] : campi) {
        // Pads a short line only: after "MV" column 3 follows at once, while "MV115" grows from 5
        // to 11 characters before the date at column 12.
        if (riga.size() < colonna - 1)
            riga = riga.leftJustified(colonna - 1, u' ');
        riga = riga.left(colonna - 1) + testo;
    }
    return riga;
}

QString mvDoc(const QString& tipo, const QString& numero, const QString& data,
              const QString& coda = QString()) {
    // With an empty coda the line ends at column 21, the last of the date; a given coda starts at
    // column 22, where the cancel flag is read.
    return tracciatoDoc({{1, "MV"}, {3, tipo}, {4, numero}, {12, data}, {22, coda}});
}
QString tsDoc(const QString& cliente) {
    // Left unpadded: the line ends at column 40 with RD01, which is enough because a text field
    // may lack its trailing blanks.
    return tracciatoDoc({{1, "TS"}, {3, cliente}, {13, "L1"}, {37, "RD01"}});
}
QString mgDoc(const QString& descrizione, const QString& sconto = QString()) {
    // Padding to 222 gives the amount at column 208 its full 15 columns; a number field running
    // past the line's end would make the document malformed.
    return tracciatoDoc({{1, "MG"},
                         {8, "ART1"},
                         {30, descrizione},
                         {80, "PZ"},
                         {104, "2"},
                         {119, "12,50"},
                         {158, "22"},
                         {161, sconto},
                         {193, "25,00"},
                         {208, "25,00"}})
        .leftJustified(222);
}
QString rpDoc(const QString& totale = "30,50") {
    // Totale takes columns 123-137, so 137 is the shortest length that holds it whole.
    return tracciatoDoc({{1, "RP"},
                         {3, "25,00"},
                         {78, "25,00"},
                         {93, "25,00"},
                         {108, "5,50"},
                         {123, totale}})
        .leftJustified(137);
}

QByteArray fileDoc(const QStringList& righe) {
    // The closing line end is needed: without it the last record is reported as truncated.
    return Cp1252::encode(righe.join("\r\n") + "\r\n");
}

// A trailing sign moves to the front, a blank field becomes 0.00 and the first comma becomes a
// point. "1.234,5" thus turns into "1.234.5", whose two points centesimi() refuses.
TEST(DocumentiTerminaleTest, NumeriDelFile) {
    const struct {
        const char* campo;
        const char* atteso;
        bool numero;
    } casi[] = {
        {"12,50-", "-12.50", true}, {"3+", "3", true},           {"1,5", "1.5", true},
        {"", "0.00", true},         {"   ", "0.00", true},       {"1.234,5", "1.234.5", false},
        {"7 -", "-7", true},        {"12,5,1", "12.5,1", false},
    };
    for (const auto& c : casi) {
        const QString n = Controlla_Campo_Num(QString::fromUtf8(c.campo));
        EXPECT_EQ(n, QString::fromUtf8(c.atteso)) << c.campo;
        EXPECT_EQ(DocumentiTerminale::centesimi(n).has_value(), c.numero) << c.campo;
    }
    EXPECT_EQ(DocumentiTerminale::centesimi("-12.50"), -1250);
    EXPECT_EQ(DocumentiTerminale::centesimi("0.005"), 1);
    EXPECT_EQ(DocumentiTerminale::centesimi("1e3"), std::nullopt);
}

// Both conversions must refuse the same texts. They take a leading sign, one point and up to
// fifteen whole digits, leading zeros not counted. Halves round away from zero by the written
// decimals: 2.675 gives 268, although the nearest double lies just below 2.675.
TEST(DocumentiTerminaleTest, CentesimiEDecimaliDeiNumeri) {
    const struct {
        const char* numero;
        std::optional<qint64> centesimi;
        std::optional<double> decimale;
    } casi[] = {
        {"0.005", 1, 0.005},
        {"-0.005", -1, -0.005},
        {"0.015", 2, 0.015},
        {"-0.025", -3, -0.025},
        {"0.004999", 0, 0.004999},
        {"-0.004999", 0, -0.004999},
        {"2.675", 268, 2.675},
        {"1.0000005", 100, 1.000001}, // to six decimals, as the host's columns
        {"-1.0000005", -100, -1.000001},
        {"0.00000049", 0, 0.0},
        {"+3", 300, 3.0},
        {"5.", 500, 5.0},
        {".5", 50, 0.5},
        {"-.5", -50, -0.5},
        {"0000000000000001234.5", 123450, 1234.5}, // leading zeros are no digits
        {"999999999999999.995", 100000000000000000LL, 999999999999999.995},
        {"-999999999999999.99", -99999999999999999LL, -999999999999999.99},
        {"1234567890123456", std::nullopt, std::nullopt}, // sixteen whole digits
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"-.", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt}, // the point alone, as Controlla_Campo_Num leaves it
        {" 1", std::nullopt, std::nullopt},
        {"1\t", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"1-", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"\u0661", std::nullopt, std::nullopt}, // a digit of another script
    };
    for (const auto& c : casi) {
        const QString n = QString::fromUtf8(c.numero);
        EXPECT_EQ(DocumentiTerminale::centesimi(n), c.centesimi) << c.numero;
        // Doubles are compared for exact equality, so decimale() must return the very value of the
        // literal.
        EXPECT_EQ(DocumentiTerminale::decimale(n), c.decimale) << c.numero;
    }
}

TEST(DocumentiTerminaleTest, DateDelFile) {
    EXPECT_EQ(DocumentiTerminale::dataDocumento("2015-03-14"), QDate(2015, 3, 14));
    EXPECT_EQ(DocumentiTerminale::dataDocumento("2015/03/14"), QDate(2015, 3, 14));
    // Wrong order, a missing leading zero or a day that doesn't exist gives an invalid QDate, not
    // a neighbouring date.
    for (const char* t : {"2015-02-31", "14/03/2015", "2015-3-14", "", "2015-13-01"})
        EXPECT_FALSE(DocumentiTerminale::dataDocumento(t).isValid()) << t;
}

TEST(DocumentiTerminaleTest, RigheVuoteTerminaleERecord) {
    // Blank lines are skipped and the first line with text names the terminal. The lower-case mv2
    // line opens no document, and neither it nor the IP line makes the first one malformed.
    const auto letto =
        leggi(fileDoc({"", "   ", "001", "  ", mvDoc("1", "15", "2015-03-14"),
                       "mv2     16 2015-03-14", tsDoc("C1"), mgDoc("l'olio è È", "10,0"),
                       mgDoc("seconda", "20,0"), "IP qualcosa", rpDoc()}));
    EXPECT_EQ(letto.terminale, "001");
    ASSERT_EQ(letto.documenti.size(), 1);
    const auto& d = letto.documenti.first();
    EXPECT_EQ(d.tipo, 1);
    EXPECT_EQ(d.numero, "15");
    EXPECT_EQ(d.data, QDate(2015, 3, 14));
    EXPECT_FALSE(d.annullato);
    EXPECT_FALSE(d.malformato()) << d.difetto.toStdString();
    EXPECT_EQ(d.cliente, "C1");
    EXPECT_EQ(d.pagamento, "RD01");
    ASSERT_EQ(d.righe.size(), 2);
    // The apostrophe becomes a blank and È becomes E, while è stays as it is.
    EXPECT_EQ(d.righe[0].descrizione, QString::fromUtf8("l olio è E"));
    EXPECT_EQ(d.righe[1].numero, 2);
    EXPECT_EQ(d.righe[0].prezzo, "12.50");
    EXPECT_EQ(d.scontoDocumento, "10.0");
    ASSERT_TRUE(d.piede);
    EXPECT_EQ(d.piede->totale, "30.50");
    EXPECT_EQ(d.piede->iva, "5.50");
}

TEST(DocumentiTerminaleTest, SecondaRigaNonDaLoSconto) {
    // The first row's blank discount reads as 0.00 and stands for the whole document; the second
    // row's 20,0 doesn't fill it.
    const auto d = leggi(fileDoc({"001", mvDoc("1", "15", "2015-03-14"), tsDoc("C1"),
                                  mgDoc("prima"), mgDoc("seconda", "20,0"), rpDoc()}))
                       .documenti.first();
    EXPECT_EQ(d.scontoDocumento, "0.00");
}

TEST(DocumentiTerminaleTest, Annullamento) {
    // Case doesn't matter for the flag but blanks do: "s " with a trailing blank doesn't cancel.
    const struct {
        const char* coda;
        bool annullato;
    } casi[] = {{"S", true}, {"s", true}, {"s ", false}, {"N", false}};
    for (const auto& c : casi) {
        const auto d = leggi(fileDoc({"001", mvDoc("1", "15", "2015-03-14", c.coda), tsDoc("C1"),
                                      mgDoc("x"), rpDoc()}))
                           .documenti.first();
        EXPECT_EQ(d.annullato, c.annullato) << c.coda;
        // A cancelled document is not read further.
        EXPECT_EQ(d.righe.isEmpty(), c.annullato) << c.coda;
    }
}

// The order kept is MV, one TS, the MG rows, one RP. A new MV or the end of the file closes the
// document before it, and a missing RP shows there.
TEST(DocumentiTerminaleTest, DocumentiMalformati) {
    const QString mv = mvDoc("1", "15", "2015-03-14");
    const QString mg = mgDoc("x");
    const struct {
        const char* nome;
        QStringList righe;
    } casi[] = {
        {"MG prima di TS", {mv, mg, tsDoc("C1"), rpDoc()}},
        {"RP prima di TS", {mv, rpDoc(), tsDoc("C1"), rpDoc()}},
        {"TS ripetuto", {mv, tsDoc("C1"), tsDoc("C2"), mg, rpDoc()}},
        {"TS dopo RP", {mv, tsDoc("C1"), mg, rpDoc(), tsDoc("C2")}},
        {"MG dopo RP", {mv, tsDoc("C1"), mg, rpDoc(), mg}},
        {"RP dopo RP", {mv, tsDoc("C1"), mg, rpDoc(), rpDoc()}},
        {"senza RP, poi MV", {mv, tsDoc("C1"), mg, mvDoc("1", "16", "2015-03-14")}},
        {"senza RP, fine file", {mv, tsDoc("C1"), mg}},
        {"data impossibile", {mvDoc("1", "15", "2015-02-31"), tsDoc("C1"), mg, rpDoc()}},
    };
    for (const auto& c : casi) {
        QStringList righe{"001"};
        righe += c.righe;
        const auto letto = leggi(fileDoc(righe));
        ASSERT_FALSE(letto.documenti.isEmpty()) << c.nome;
        EXPECT_TRUE(letto.documenti.first().malformato()) << c.nome;
    }
    // The document after the one without RP stands on its own.
    const auto letto = leggi(fileDoc(
        {"001", mv, tsDoc("C1"), mg, mvDoc("2", "16", "2015-03-14"), tsDoc("C1"), mg, rpDoc()}));
    ASSERT_EQ(letto.documenti.size(), 2);
    EXPECT_FALSE(letto.documenti[1].malformato());
}

// A document whose file is cut: a number field not whole on its line, or the file ending inside
// its last line. A text field short only of its trailing blanks is whole.
TEST(DocumentiTerminaleTest, DocumentiTroncati) {
    const QString mv = mvDoc("1", "15", "2015-03-14", "N");
    const QString ts = tsDoc("C1");
    const QString mg = mgDoc("x");
    const QString rp = rpDoc();
    const struct {
        const char* nome;
        QByteArray file;
        const char* difetto; // "" for a whole document
    } casi[] = {
        {"RP tagliato nell'imponibile", fileDoc({"001", mv, ts, mg, rp.left(94)}),
         "Il record RP della riga 5 è troncato: la riga finisce alla colonna 94 e il campo "
         "numerico delle colonne 93-107 non vi sta intero."},
        {"RP senza IVA e totale", fileDoc({"001", mv, ts, mg, rp.left(107)}),
         "Il record RP della riga 5 è troncato: la riga finisce alla colonna 107 e il campo "
         "numerico delle colonne 108-122 non vi sta intero."},
        {"RP senza l'ultimo blank", fileDoc({"001", mv, ts, mg, rp.left(136)}),
         "Il record RP della riga 5 è troncato: la riga finisce alla colonna 136 e il campo "
         "numerico delle colonne 123-137 non vi sta intero."},
        {"MG tagliato nella descrizione", fileDoc({"001", mv, ts, mg.left(40), rp}),
         "Il record MG della riga 4 è troncato: la riga finisce alla colonna 40 e il campo "
         "numerico delle colonne 104-118 non vi sta intero."},
        {"ultima riga senza fine riga",
         Cp1252::encode(QStringList({"001", mv, ts, mg, rp}).join("\r\n")),
         "Il file finisce alla riga 5 senza il fine riga: il record RP è troncato."},
        {"ultima riga TS senza fine riga",
         Cp1252::encode(QStringList({"001", mv, ts}).join("\r\n")),
         "Il file finisce alla riga 3 senza il fine riga: il record TS è troncato."},
        {"TS senza i blank finali", fileDoc({"001", mv, ts.left(40), mg, rp}), ""},
        {"fine file DOS", fileDoc({"001", mv, ts, mg, rp}) + "\x1a", ""},
        {"righe chiuse da CR",
         Cp1252::encode(QStringList({"001", mv, ts, mg, rp}).join("\r") + "\r"), ""},
    };
    // Even a complete last record counts as truncated when no line end follows. A lone CR closes a
    // line too, and a final 0x1A isn't taken for a cut record.
    for (const auto& c : casi) {
        const auto letto = leggi(c.file);
        ASSERT_EQ(letto.documenti.size(), 1) << c.nome;
        const auto& d = letto.documenti.first();
        EXPECT_EQ(d.difetto, QString::fromUtf8(c.difetto)) << c.nome;
        EXPECT_EQ(d.malformato(), *c.difetto != 0) << c.nome;
    }
    // What the cut field holds is still read; the document after a cut one stands on its own.
    const auto letto = leggi(
        fileDoc({"001", mv, ts, mg, rp.left(94), mvDoc("1", "16", "2015-03-14"), ts, mg, rp}));
    ASSERT_EQ(letto.documenti.size(), 2);
    // Columns 93 and 94 keep "25" of "25,00", hence no decimals.
    EXPECT_EQ(letto.documenti[0].piede->imponibile, "25");
    EXPECT_TRUE(letto.documenti[0].malformato());
    EXPECT_FALSE(letto.documenti[1].malformato()) << letto.documenti[1].difetto.toStdString();
    // A cancelled document cut at the end of the file stays what it is.
    const auto annullato = leggi(Cp1252::encode(
        QStringList({"001", mvDoc("1", "15", "2015-03-14", "S"), ts, mg}).join("\r\n")));
    // Reading of the document stops at the S, so the missing line end makes no defect.
    EXPECT_TRUE(annullato.documenti.first().annullato);
    EXPECT_TRUE(annullato.documenti.first().difetto.isEmpty());
}

// A digit in column 3 is the type; a blank or a letter gives 0.
TEST(DocumentiTerminaleTest, GenereDelDocumento) {
    const struct {
        const char* colonna;
        qint16 tipo;
    } casi[] = {{"1", 1}, {"2", 2}, {"9", 9}, {"3", 3}, {" ", 0}, {"X", 0}};
    for (const auto& c : casi)
        EXPECT_EQ(
            leggi(fileDoc({"001", mvDoc(c.colonna, "15", "2015-03-14")})).documenti.first().tipo,
            c.tipo)
            << c.colonna;
}

TEST(DocumentiTerminaleTest, RigheCorteDannoCampiVuoti) {
    // Fields past the end of a line read as empty text, or 0.00 for numbers, and the bare MG and
    // RP still give a row and a footer.
    const auto d = leggi(fileDoc({"001", "MV1", "TS", "MG", "RP"})).documenti.first();
    EXPECT_EQ(d.numero, "");
    ASSERT_EQ(d.righe.size(), 1);
    EXPECT_EQ(d.righe[0].quantita, "0.00");
    EXPECT_EQ(d.righe[0].articolo, "");
    ASSERT_TRUE(d.piede);
    EXPECT_EQ(d.piede->totale, "0.00");
    EXPECT_TRUE(d.malformato()); // no date
}

} // namespace
