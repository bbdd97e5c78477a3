/*
 * Checks the records of the ledger transfer column by column without a database. Helpers build
 * QSqlRecord rows in memory, the Prepara_Record_* builders turn them into text, and campo() cuts
 * out the columns to compare. The builders report problems through scripted dialogs, so the tests
 * also assert which messages were shown; an empty list means the data went through without remark.
 * The VAT builder also rewrites two of its arguments, which its test reads back next to the
 * record.
 */
#include "exchange/ledger_transfer/RecordTrasferimento.h"

#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlField>
#include <QSqlRecord>

#include <initializer_list>
#include <utility>

namespace {

// A row with the named columns (an invalid QVariant is a Null column).
QSqlRecord rigaDi(std::initializer_list<std::pair<const char*, QVariant>> colonne) {
    QSqlRecord r;
    for (const auto& [nome, valore] : colonne) {
        // A Null column still needs a type, so an invalid value gets a string field; setting the
        // invalid QVariant then leaves that field Null.
        QSqlField f(QString::fromLatin1(nome),
                    valore.isValid() ? valore.metaType() : QMetaType::fromType<QString>());
        f.setValue(valore);
        r.append(f);
    }
    return r;
}

// Default-constructed and so invalid, which rigaDi() turns into a Null column. An empty QString is
// a different input: it is valid, and ClienteEFornitore expects another result for it.
const QVariant kNullo;

QSqlRecord ditta() {
    return rigaDi({{"cod_cfisc", QStringLiteral("01234567890")},
                   {"cod_piva", QStringLiteral("01234567890")},
                   {"des_ragsoc", QStringLiteral("Cantina Demo srl")}});
}

// The registration date (5 March) and the document date (4 March) differ, so a builder that takes
// the wrong one fails: MOVIM has 260305 ending at column 101 and 260304 starting at column 181.
QSqlRecord testata(const QVariant& registro = kNullo, const QVariant& protocollo = 12) {
    return rigaDi({{"num_esercizio", 2026},
                   {"Cod_Reg_Iva", registro},
                   {"dat_registrazione", QDate(2026, 3, 5)},
                   {"num_protocollo", protocollo},
                   {"Dat_Doc", QDate(2026, 3, 4)},
                   {"Des_Num_Doc", QStringLiteral("123")},
                   {"sig_serie_doc", QStringLiteral("A")}});
}

// The side is D for debit or A for credit and does not touch the sign of the amount: a positive
// credit still gets P in MOVIM, and the side has its own column.
QSqlRecord rigaConto(const char* lato, double importo, const QVariant& cliente = kNullo) {
    return rigaDi({{"prg_prinota_riga", 1},
                   {"cod_piacont", QStringLiteral("0148001")},
                   {"cod_clifor", cliente},
                   {"cod_caucon", QStringLiteral("001")},
                   {"Ind_Da_Av", QString::fromLatin1(lato)},
                   {"val_importo", importo}});
}

// Field of a record: 1-based start, width.
QString campo(const QString& record, int inizio, int larghezza) {
    // QString::mid() counts from 0, hence the -1: column 130 of the record layout is index 129.
    return record.mid(inizio - 1, larghezza);
}

// GoogleTest creates a new fixture for each test, so the recorded dialogs start empty and the
// message counts below belong to one test.
class RecordTrasferimento : public ::testing::Test {
protected:
    ScriptedDialoghi dialoghi;

    // Builds a MOVIM record for entry 7 and account 0148, with an empty customer code.
    // std::nullopt as the subject means there is none to look at and brings no message; a subject
    // that is present but empty is another case, covered by PersonaFisicaDalSoggettoHost.
    QString movim(const QString& causale, const char* lato, double importo, bool forza,
                  const QVariant& registro = kNullo, const QVariant& protocollo = 12) {
        return Prepara_Record_MOVIM(dialoghi, ditta(), std::nullopt, 7, QStringLiteral("0148"),
                                    QString(), causale, forza, testata(registro, protocollo),
                                    rigaConto(lato, importo));
    }
};

// The first three cases show that the forcing flag turns causal 150 into 160 on a credit row,
// while a forced debit or an unforced credit keeps 00150. Amounts are a sign and thirteen digits
// of cents, followed by the side: -12.5 gives N0000000001250, and 3.456 gives P0000000000345A, cut
// rather than rounded to 346.
TEST_F(RecordTrasferimento, MovimentoContabile) {
    const struct {
        const char* causale;
        const char* lato;
        double importo;
        bool forza;
        int inizio;
        int larghezza;
        const char* atteso;
    } casi[] = {
        {"150", "A", 10, true, 130, 5, "00160"},
        {"150", "D", 10, true, 130, 5, "00150"},
        {"150", "A", 10, false, 130, 5, "00150"},
        {"255", "D", 10, false, 126, 1, "S"},
        {"001", "D", 10, false, 126, 1, "R"},
        {"001", "D", -12.5, false, 136, 14, "N0000000001250"},
        {"001", "A", 3.456, false, 136, 15, "P0000000000345A"},
        {"001", "D", 1, false, 102, 12, "0148        "},
        {"001", "D", 1, false, 78, 8, "262626PN"},
        {"001", "D", 1, false, 86, 16, "0000007001260305"},
        {"001", "D", 1, false, 181, 13, "260304123    "},
    };
    for (const auto& c : casi) {
        const QString r = movim(QString::fromLatin1(c.causale), c.lato, c.importo, c.forza);
        // The fixed length includes the closing CR LF. A wrong length ends the test here, because
        // column checks on a shifted record would say little.
        ASSERT_EQ(r.size(), kLunghezzaRecordMovim);
        EXPECT_TRUE(r.endsWith(QStringLiteral("\r\n")));
        EXPECT_EQ(campo(r, c.inizio, c.larghezza), QString::fromLatin1(c.atteso))
            << c.causale << " " << c.lato << " " << c.importo;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// The VAT register decides a letter in column 84 and a two-digit number in columns 114-115. T and
// C differ in the letter but share number 04, and the unknown register X gets the same P and 01 as
// a Null one.
TEST_F(RecordTrasferimento, RegistroIvaEProtocolloDelMovimento) {
    const struct {
        QVariant registro;
        const char* lettera;
        const char* numero;
    } casi[] = {{kNullo, "P", "01"},
                {QStringLiteral("T"), "C", "04"},
                {QStringLiteral("C"), "S", "04"},
                {QStringLiteral("A"), "A", "02"},
                {QStringLiteral("V"), "V", "03"},
                {QStringLiteral("X"), "P", "01"}};
    for (const auto& c : casi) {
        const QString r = movim(QStringLiteral("001"), "D", 1, false, c.registro);
        EXPECT_EQ(campo(r, 84, 1), QString::fromLatin1(c.lettera)) << c.lettera;
        EXPECT_EQ(campo(r, 114, 2), QString::fromLatin1(c.numero)) << c.numero;
    }
    // A Null protocol number becomes seven zeros, not blanks.
    EXPECT_EQ(campo(movim(QStringLiteral("001"), "D", 1, false, kNullo, kNullo), 118, 7),
              QStringLiteral("0000000"));
    EXPECT_EQ(campo(movim(QStringLiteral("001"), "D", 1, false), 125, 1), QStringLiteral("0"));
}

// Column 194 is 2 when the subject has a tax code but no VAT number. The same tax code with a VAT
// number beside it leaves the column blank, so the tax code alone does not decide.
TEST_F(RecordTrasferimento, PersonaFisicaDalSoggettoHost) {
    const QSqlRecord persona = rigaDi({{"cod_cfisc", QStringLiteral("RSSMRA80A01H501U")},
                                       {"cod_piva", kNullo},
                                       {"des_ragsoc", QStringLiteral("Rossi")}});
    const QSqlRecord societa = rigaDi({{"cod_cfisc", QStringLiteral("RSSMRA80A01H501U")},
                                       {"cod_piva", QStringLiteral("01234567890")},
                                       {"des_ragsoc", QStringLiteral("Rossi")}});
    const auto record = [&](const std::optional<AnagraficaExport>& soggetto) {
        return Prepara_Record_MOVIM(dialoghi, ditta(), soggetto, 1, QStringLiteral("0148"),
                                    QStringLiteral("C00101"), QStringLiteral("1"), false, testata(),
                                    rigaConto("D", 1, QStringLiteral("000101")));
    };
    EXPECT_EQ(campo(record(AnagraficaExport(persona)), 194, 1), QStringLiteral("2"));
    EXPECT_EQ(campo(record(AnagraficaExport(societa)), 194, 1), QStringLiteral(" "));
    EXPECT_EQ(campo(record(AnagraficaExport(persona)), 102, 12), QStringLiteral("0148  C00101"));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    // The subject is present here but has no row behind it. The builder shows one message and
    // still returns a record of full length, so the caller gets something it can write.
    const QString senza = record(AnagraficaExport(std::nullopt));
    EXPECT_EQ(senza.size(), kLunghezzaRecordMovim);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_TRUE(dialoghi.testi()[0].startsWith(
        QStringLiteral("Si è verificato un errore sul campo  0 della Sub Prepara_Record_Movim")));
}

// The VAT code arrives as code and share joined by a dash. With register A and an empty credit
// causal the share picks the causal: 22-05000 gives 140, 22-00000 gives 110 and 22-5, filled on
// the right to 50000, gives 200. With a credit causal present, debit causal 1 stays as it is.
// Register V or a Null register writes 10000 whatever the suffix says.
TEST_F(RecordTrasferimento, MovimentoIva) {
    const auto riga = [](const QVariant& registro, double imponibile, double iva) {
        return rigaDi({{"prg_prinota_riga", 2},
                       {"Cod_Reg_Iva", registro},
                       {"val_imponibile", imponibile},
                       {"Val_Iva", iva}});
    };
    const struct {
        const char* codIva;
        QVariant registro;
        const char* cauD;
        const char* cauA;
        int tipo;
        double imponibile;
        const char* campo10;
        const char* campo11;
        const char* campo13;
        const char* campo14;
        const char* campo17;
        const char* cauDDopo;
    } casi[] = {
        {"22-05000", QStringLiteral("A"), "1", "", 0, 10, "00140", "22 ", "N", " ", "05000", "140"},
        {"22-00000", QStringLiteral("A"), "1", "", 0, 10, "00110", "22 ", "N", "N", "00000", "110"},
        {"22-5", QStringLiteral("A"), "1", "", 0, 10, "00200", "22 ", "N", " ", "50000", "200"},
        {"22-05000", QStringLiteral("A"), "1", "2", 0, 10, "00001", "22 ", "N", " ", "05000", "1"},
        {"22", QStringLiteral("A"), "100", "", 0, 10, "00100", "22 ", "N", "S", "10000", "100"},
        {"22-05000", QStringLiteral("V"), "1", "", 0, 10, "00140", "22 ", "M", " ", "10000", "140"},
        {"22-05000", kNullo, "1", "", 0, 10, "00140", "22 ", "N", " ", "10000", "140"},
    };
    for (const auto& c : casi) {
        // Both strings must be variables made anew for each case, because the builder changes
        // them: the debit causal may be replaced and the VAT code loses its suffix.
        QString cauD = QString::fromLatin1(c.cauD);
        QString codIva = QString::fromLatin1(c.codIva);
        const QString r =
            Prepara_Record_IVAMOV(dialoghi, ditta(), 3, cauD, QString::fromLatin1(c.cauA), codIva,
                                  c.tipo, riga(c.registro, c.imponibile, 2.2));
        SCOPED_TRACE(std::string(c.codIva) + " " + c.cauA);
        ASSERT_EQ(r.size(), kLunghezzaRecordIvamov);
        EXPECT_TRUE(r.endsWith(QStringLiteral("\r\n")));
        EXPECT_EQ(campo(r, 115, 5), QString::fromLatin1(c.campo10));
        EXPECT_EQ(campo(r, 120, 3), QString::fromLatin1(c.campo11));
        EXPECT_EQ(campo(r, 125, 1), QString::fromLatin1(c.campo13));
        EXPECT_EQ(campo(r, 126, 1), QString::fromLatin1(c.campo14));
        EXPECT_EQ(campo(r, 134, 5), QString::fromLatin1(c.campo17));
        EXPECT_EQ(cauD, QString::fromLatin1(c.cauDDopo));
        // The code comes back without its suffix in all the cases, including the one that had
        // none.
        EXPECT_EQ(codIva, QStringLiteral("22"));
        // Entry 3 in seven digits, then row 2 in two digits.
        EXPECT_EQ(campo(r, 78, 9), QStringLiteral("000000302"));
    }
    QString cauD = QStringLiteral("1");
    QString codIva = QStringLiteral("22");
    QString r = Prepara_Record_IVAMOV(dialoghi, ditta(), 1, cauD, QString(), codIva, 0,
                                      riga(QStringLiteral("V"), 3.5, -0.77));
    // Taxable amount and tax have their own sign, each followed by thirteen digits of cents: 3.5
    // is P with 350, -0.77 is N with 77.
    EXPECT_EQ(campo(r, 87, 28), QStringLiteral("P0000000000350N0000000000077"));
    // Operation type 1 reverses the signs, so two positive amounts are both written with N. The
    // causal passed in is whatever the call before left in cauD, which does not matter for the
    // sign columns checked here.
    r = Prepara_Record_IVAMOV(dialoghi, ditta(), 1, cauD, QString(), codIva, 1,
                              riga(QStringLiteral("V"), 3.5, 0.77));
    EXPECT_EQ(campo(r, 87, 1) + campo(r, 101, 1), QStringLiteral("NN"));
    // Two company codes open the record, the first filled with blanks to sixteen columns and the
    // second eleven wide.
    EXPECT_EQ(campo(r, 1, 27), QStringLiteral("01234567890     01234567890"));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// Column 34 classifies the customer by country, tax code and VAT number. A foreign country wins
// over the codes and gives E. A Null country and 000 both count as domestic, but an empty,
// non-Null country gives E. With a VAT number present, a numeric tax code equal to it gives S and
// the different one in the table gives A; without a VAT number, the sixteen-character code gives F
// and the numeric one D.
TEST_F(RecordTrasferimento, ClienteEFornitore) {
    const auto anagrafica = [](const QVariant& nazione, const QVariant& cf, const QVariant& piva,
                               const QVariant& cap) {
        return AnagraficaExport(rigaDi({{"cod_cfisc", cf},
                                        {"cod_piva", piva},
                                        {"Cod_naz", nazione},
                                        {"des_ragsoc", QStringLiteral("Bianchi & figli")},
                                        {"des_indir_res", QStringLiteral("via Roma 1")},
                                        {"des_localita_res", QStringLiteral("Città")},
                                        {"cod_cap_res", cap}}));
    };
    const QVariant cf = QStringLiteral("BNCMRA80A01H501U");
    const QVariant piva = QStringLiteral("01234567890");
    const struct {
        QVariant nazione, cf, piva;
        const char* tipo;
    } casi[] = {
        {QStringLiteral("DE"), cf, piva, "E"},
        {QStringLiteral("IT"), cf, piva, "D"},
        {kNullo, QStringLiteral("81234567890"), piva, "A"},
        {QStringLiteral("000"), QStringLiteral("01234567890"), piva, "S"},
        {kNullo, kNullo, piva, "S"},
        {kNullo, cf, kNullo, "F"},
        {kNullo, QStringLiteral("01234567890"), kNullo, "D"},
        {QString(), cf, piva, "E"},
    };
    for (const auto& c : casi) {
        // The two codes have separate uses: the linked code c101 goes into the record, in upper
        // case and filled to six columns, while the host code 000101 is the one named in messages.
        const QString r = Prepara_Record_CliFor(dialoghi, anagrafica(c.nazione, c.cf, c.piva, 153),
                                                QStringLiteral("000101"), QStringLiteral("c101"));
        ASSERT_EQ(r.size(), kLunghezzaRecordCliFor);
        EXPECT_EQ(campo(r, 34, 1), QString::fromLatin1(c.tipo)) << c.tipo;
        EXPECT_EQ(campo(r, 1, 6), QStringLiteral("C101  "));
        EXPECT_EQ(campo(r, 155, 5), QStringLiteral("00153"));
        // Upper case has to work beyond ASCII: à becomes À and still takes one column, as lengths
        // are counted in QString characters.
        EXPECT_EQ(campo(r, 120, 6), QStringLiteral("CITTÀ "));
        EXPECT_TRUE(r.endsWith(QString(143, u' ') + QStringLiteral("\r\n")));
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    // With neither tax code nor VAT number the record is still built, as type S, but the user is
    // told. A Null postal code is written as 00000.
    const QString r = Prepara_Record_CliFor(dialoghi, anagrafica(kNullo, kNullo, kNullo, kNullo),
                                            QStringLiteral("000101"), QStringLiteral("101"));
    EXPECT_EQ(campo(r, 34, 1), QStringLiteral("S"));
    EXPECT_EQ(campo(r, 155, 5), QStringLiteral("00000"));
    ASSERT_EQ(dialoghi.testi().size(), 1);
    EXPECT_EQ(dialoghi.testi()[0],
              QStringLiteral("Attenzione! il Cli/For con codice <000101> è sprovvisto di Codice "
                             "Fiscale e Partita Iva; verrà qualificato come tipo <S>"));
}

// The journal line has ten fields of fixed width, 118 characters in all, with the separator after
// each of them.
TEST_F(RecordTrasferimento, RigaPrimaNota) {
    const QSqlRecord soggetto = rigaDi({{"cod_piva", QStringLiteral("01234567890")},
                                        {"cod_cfisc", QStringLiteral("BNCMRA80A01H501U")}});
    const QString riga =
        Prepara_Record_MOVIM_OWKA(dialoghi, QStringLiteral(";"), AnagraficaExport(soggetto),
                                  QStringLiteral("Fattura di vendita"), testata(),
                                  rigaConto("D", 12.5, QStringLiteral("000101")));
    // 118 characters of fields plus ten separators of one character.
    EXPECT_EQ(riga.size(), 128);
    EXPECT_TRUE(riga.endsWith(u';'));
    const QStringList campi = riga.split(u';');
    // The line ends with a separator, so split() returns an empty eleventh piece.
    ASSERT_EQ(campi.size(), 11);
    EXPECT_EQ(campi[0], QStringLiteral("0148001"));
    EXPECT_EQ(campi[1], QStringLiteral("000101"));
    EXPECT_EQ(campi[2], QStringLiteral("01234567890"));
    EXPECT_EQ(campi[3], QStringLiteral("BNCMRA80A01H501U"));
    // This is the document date; the registration date of testata() would read 05/03/2026.
    EXPECT_EQ(campi[4], QStringLiteral("04/03/2026"));
    EXPECT_EQ(campi[5], QStringLiteral("000000123A"));
    EXPECT_EQ(campi[6], QStringLiteral("001 "));
    EXPECT_EQ(campi[7], QStringLiteral("FATTURA DI VENDITA            "));
    // Debit and credit have separate fields with a decimal comma, and the side not used is written
    // as zero.
    EXPECT_EQ(campi[8], QStringLiteral("000000012,50"));
    EXPECT_EQ(campi[9], QStringLiteral("000000000,00"));
    // An empty separator joins the fields directly, so the length falls to 118. Without a subject
    // the VAT number and tax code stay as 11 + 16 = 27 blanks after the account (7) and customer
    // code (6), and no message is shown.
    const QString avere =
        Prepara_Record_MOVIM_OWKA(dialoghi, QString(), std::nullopt, QString(), testata(),
                                  rigaConto("A", 7, QStringLiteral("000999")));
    EXPECT_EQ(avere.size(), 118);
    EXPECT_EQ(avere.mid(7 + 6, 27), QString(27, u' '));
    EXPECT_EQ(avere.right(24), QStringLiteral("000000000,00000000007,00"));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// The arguments are the numbers of debit and credit rows. One debit against several credits gives
// 1, the reverse 2, several on both sides 3. One against one, or no debit at all, gives no flag.
TEST(FlagContropartita, DaRigheDareEAvere) {
    EXPECT_EQ(flagContropartita(1, 3), u'1');
    EXPECT_EQ(flagContropartita(2, 2), u'3');
    EXPECT_EQ(flagContropartita(3, 1), u'2');
    EXPECT_FALSE(flagContropartita(1, 1));
    EXPECT_FALSE(flagContropartita(0, 2));
}

} // namespace
