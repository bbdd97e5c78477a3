/*
 * Checks the fixed-width text of the Kwelo export, from one formatted field up to whole movement
 * and customer records, plus the document filter, the panel line and the send number. Plain TEST
 * cases call the free functions directly. The RecordKwelo cases build a record on the fixture's
 * host, pass its warnings to the dialogs and compare the text by position. The fixture owns the
 * counters and the builder updates them, so the order of calls inside a test changes what the
 * closing records contain.
 */
#include "AmbienteKwelo.h"

namespace Kwelo {
namespace {

// Type 2 writes the amount in hundredths, zero filled to 12 digits and followed by its sign, 13
// characters in all: 1234.5 becomes 123450, then 000000123450+. A comma also works as decimal
// separator and an empty value counts as zero. Digits beyond the width are lost on the left, and
// -0.004 rounds to zero but keeps its minus.
TEST(FormattaCampoKwelo, Importi) {
    const struct {
        const char* valore;
        const char* atteso;
    } casi[] = {
        {"1234.5", "000000123450+"},
        {"-12.3", "000000001230-"},
        {"", "000000000000+"},
        {"0", "000000000000+"},
        {"0.005", "000000000001+"},
        {"12,34", "000000001234+"},
        {"1234567890123.45", "456789012345+"},
        {"-0.004", "000000000000-"},
    };
    for (const auto& c : casi) {
        // Starting from X makes the comparison also prove that the field is appended after the
        // existing text.
        QString record = QStringLiteral("X");
        QString valore = QString::fromLatin1(c.valore);
        EXPECT_TRUE(Formatta_Campo(record, valore, 2, 12, 2)) << c.valore;
        EXPECT_EQ(record, QStringLiteral("X") + QString::fromLatin1(c.atteso)) << c.valore;
    }
}

TEST(FormattaCampoKwelo, TestoNumeroEAltriTipi) {
    QString r;
    QString v = QStringLiteral("  12 ");
    Formatta_Campo(r, v, 0, 6);
    // The call trims its argument in place, so the caller's variable changes.
    EXPECT_EQ(v, QStringLiteral("12"));
    v = QStringLiteral("12");
    Formatta_Campo(r, v, 1, 6);
    v = QStringLiteral("1234567");
    Formatta_Campo(r, v, 1, 3);
    v = QStringLiteral("ABCDEFGH");
    Formatta_Campo(r, v, 0, 4);
    v = QStringLiteral("99");
    Formatta_Campo(r, v, 7, 4);
    // Type 0 fills with blanks on the right and keeps the first characters (ABCD); type 1 fills
    // with zeros on the left and keeps the last ones (1234567 in three gives 567). The unknown
    // type 7 adds nothing.
    EXPECT_EQ(r, QStringLiteral("12    000012567ABCD"));
    QString n;
    v = QStringLiteral("abc");
    // A value that is not a number returns false but still writes a full zero field, which keeps
    // later fields in position.
    EXPECT_FALSE(Formatta_Campo(n, v, 2, 12, 2));
    EXPECT_EQ(n, QStringLiteral("000000000000+"));
}

class RecordKwelo : public AmbienteKwelo {
protected:
    ContatoriKwelo contatori;
    std::unique_ptr<LettureKwelo> letture;
    // Declared after the counters and the reader it is given, so it is destroyed before them.
    std::unique_ptr<CostruttoreKwelo> costruttore;

    void SetUp() override {
        AmbienteKwelo::SetUp();
        letture = std::make_unique<LettureKwelo>(host());
        // Counter values set by a test after this point show up in later records: the builder
        // works on the fixture's object, not on a copy.
        costruttore = std::make_unique<CostruttoreKwelo>(
            InputKwelo{.societa = QStringLiteral("12"),
                       .dataCreazione = QStringLiteral("20100331")},
            contatori, *letture);
    }
    // Number and series are variants because null and empty lead to different descriptions in
    // record 02.
    TestataKwelo testa(const QVariant& numero = QStringLiteral("123"),
                       const QVariant& serie = QStringLiteral("A"),
                       const QDate& data = QDate(2010, 3, 15)) {
        TestataKwelo t;
        t.prgMovimento = 1;
        t.deposito = QStringLiteral("001");
        t.tipoDoc = QStringLiteral("FKW");
        t.cliente = QStringLiteral("C001");
        t.desNumDoc = numero;
        t.serie = serie;
        t.datDoc = data;
        t.causale = QStringLiteral("FV");
        t.attivita = QStringLiteral("01");
        t.totale = 122.0;
        return t;
    }
    // The record, what its building owes the user shown as the run shows it.
    QString mostrato(const RecordPreparato& preparato) {
        riportaAvvisi(host(), preparato.avvisi);
        return preparato.record;
    }
    // For records that need only the document head: no side, no revenue row. A tipo of 4 selects
    // the credit note wording.
    QString movime(const QString& codice, const TestataKwelo& t, qint16 tipo = 1) {
        return mostrato(costruttore->Prepara_Record_Movime(codice, QString(), 0, tipo, &t));
    }
};

TEST_F(RecordKwelo, TestaDelDocumento) {
    const TestataKwelo t = testa();
    const QString r = movime(QStringLiteral("01"), t);
    ASSERT_EQ(r.size(), kLunghezzaMovimento);
    EXPECT_EQ(r.mid(2, 6), QStringLiteral("12    "));
    // Four dates of eight digits: the document date three times, then the first day of its month.
    EXPECT_EQ(r.mid(9, 32), QStringLiteral("20100315201003152010031520100301"));
    EXPECT_EQ(r.mid(45, 8), QStringLiteral("0000123A"));
    EXPECT_EQ(r.mid(53, 6), QStringLiteral("000123"));
    EXPECT_EQ(r.mid(78, 13), QStringLiteral("000000012200+"));
    EXPECT_EQ(r.mid(105, 16), sxKwelo(QStringLiteral("1010001"), 16));
}

// The number is right aligned in six characters and keeps its last six digits, so 1234567 shows as
// 234567. A null series drops the slash while an empty one leaves it, and a null number leaves
// only the date part.
TEST_F(RecordKwelo, DescrizioneFatturaENotaDiCredito) {
    const struct {
        QVariant numero;
        QVariant serie;
        qint16 tipo;
        QString atteso;
    } casi[] = {
        {QStringLiteral("123"), QStringLiteral("A"), 1,
         QStringLiteral("FATT.N.   123/A DEL 15/03/2010")},
        {QStringLiteral("123"), QStringLiteral("A"), 4,
         QStringLiteral("N.Cr.N.   123/A DEL 15/03/2010")},
        {QStringLiteral("7"), QVariant(), 0, QStringLiteral("FATT.N.     7 DEL 15/03/2010")},
        {QStringLiteral("1234567"), QString(), 1, QStringLiteral("FATT.N.234567/ DEL 15/03/2010")},
        {QVariant(), QVariant(), 1, QStringLiteral("DEL 15/03/2010")},
    };
    for (const auto& c : casi) {
        const QString r = movime(QStringLiteral("02"), testa(c.numero, c.serie), c.tipo);
        ASSERT_EQ(r.size(), kLunghezzaMovimento);
        EXPECT_EQ(r.left(32), QStringLiteral("02") + sxKwelo(c.atteso, 30))
            << c.atteso.toStdString();
        EXPECT_EQ(r.mid(32).trimmed(), QString());
    }
}

// All four dates turn to zeros although the creation date is set, so the first of the month also
// depends on the document date.
TEST_F(RecordKwelo, DataNullaDaZeri) {
    const QString r = movime(QStringLiteral("01"), testa(QStringLiteral("1"), QVariant(), QDate()));
    EXPECT_EQ(r.mid(9, 32), QString(32, u'0'));
}

TEST_F(RecordKwelo, RigheContabiliEContatori) {
    const TestataKwelo t = testa();
    const RigaKwelo ricavo{QStringLiteral("4010001"), 60.0, QStringLiteral("22")};
    // The 1 after the side asks for the customer line: it takes the customer's account and the
    // document total of 122.00, not the row's 60.00, and the account passed last becomes the
    // counterpart.
    const QString cli = mostrato(costruttore->Prepara_Record_Movime(
        QStringLiteral("03"), QStringLiteral("D"), 1, 1, &t, &ricavo, QStringLiteral("4010001")));
    // With 0 the line takes the row's own account and amount, adds VAT of 13.20 (22% of 60.00) and
    // names the customer as counterpart.
    const QString riga = mostrato(costruttore->Prepara_Record_Movime(
        QStringLiteral("03"), QStringLiteral("A"), 0, 1, &t, &ricavo));
    // A null account and a null VAT code give blanks and zero VAT without any dialog.
    const RigaKwelo senzaIva{QVariant(), -12.3, QVariant()};
    const QString nulla = mostrato(costruttore->Prepara_Record_Movime(
        QStringLiteral("03"), QStringLiteral("A"), 0, 1, &t, &senzaIva));
    EXPECT_EQ(cli.left(110), QStringLiteral("03") + sxKwelo("1010001", 16) + sxKwelo("C001", 8) +
                                 "D000000012200+" + QString(4, u' ') + "000000000000+000" +
                                 sxKwelo("4010001", 16) + QString(8, u' ') +
                                 "000000000000+000000000000+");
    EXPECT_EQ(riga.left(110), QStringLiteral("03") + sxKwelo("4010001", 16) + QString(8, u' ') +
                                  "A000000006000+22  000000001320+000" + sxKwelo("1010001", 16) +
                                  sxKwelo("C001", 8) + "000000000000+000000000000+");
    EXPECT_EQ(nulla.mid(2, 16), QString(16, u' '));
    EXPECT_EQ(nulla.mid(27, 30), QStringLiteral("000000001230-    000000000000+"));
    for (const QString& r : {cli, riga, nulla})
        EXPECT_EQ(r.size(), kLunghezzaMovimento);
    // Type 04 gives an empty record and is not counted: the 00004 in the closing record is the
    // three 03 lines plus the closing record itself.
    EXPECT_EQ(mostrato(costruttore->Prepara_Record_Movime(QStringLiteral("04"), {}, 0, 0)),
              QString());
    const QString fine =
        mostrato(costruttore->Prepara_Record_Movime(QStringLiteral("06"), {}, 0, 0));
    EXPECT_EQ(fine, QStringLiteral("0600004") + QString(293, u' '));
    EXPECT_EQ(contatori.contatori[3], 3);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(u'|').toStdString();
}

// Unlike a null code, an unknown one is reported. The code 99 still goes into the record, with
// zero VAT beside it.
TEST_F(RecordKwelo, IvaSconosciutaSegnalataEZero) {
    const TestataKwelo t = testa();
    const RigaKwelo ricavo{QStringLiteral("4010001"), 60.0, QStringLiteral("99")};
    const QString r = mostrato(costruttore->Prepara_Record_Movime(
        QStringLiteral("03"), QStringLiteral("A"), 0, 1, &t, &ricavo));
    EXPECT_EQ(r.mid(40, 17), QStringLiteral("99  000000000000+"));
    // Stops the test when nothing was reported, since the next check reads the first element.
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].startsWith(
        QStringLiteral("Si è verificato un errore sul campo  6 del Tipo Record <03> della Sub "
                       "Prepara_Record_Movime.L'elaboraz.ne riprende dal campo successivo:")));
}

TEST_F(RecordKwelo, FineDocumentoConserveLeUltimeTreCifre) {
    // Each counter is written as its last three digits: 999 stays, 1000 gives 000 and 12345 gives
    // 345.
    contatori.contatori = {0, 999, 1000, 12345, 0, 0, 0};
    const QString r = mostrato(costruttore->Prepara_Record_Movime(QStringLiteral("05"), {}, 0, 0));
    EXPECT_EQ(r, QStringLiteral("05999000345000") + QString(286, u' '));
    // The closing record counts itself before writing, so 99999 becomes 100000 and its last five
    // digits are 00000.
    contatori.contatori[0] = 99999;
    EXPECT_EQ(mostrato(costruttore->Prepara_Record_Movime(QStringLiteral("06"), {}, 0, 0)).left(7),
              QStringLiteral("0600000"));
}

TEST_F(RecordKwelo, RecordCliente) {
    const QString r = mostrato(costruttore->Prepara_Record_AnaGra(QStringLiteral("C001")));
    // The expected text follows the field order, and its widths add up to 393; changing one shifts
    // everything after it. The company is zero filled here (000012), while movement records pad it
    // with blanks.
    const QString atteso = QStringLiteral("000012C") + sxKwelo("C001", 8) +
                           sxKwelo("01234567890", 12) + "IT" + sxKwelo("Cliente Uno Srl", 30) +
                           QString(30, u' ') + "RSSMRA80A01H501U" + sxKwelo("Via Roma 1", 40) +
                           sxKwelo("Siena", 40) + "SI" + "53100" + QString(7, u' ') +
                           sxKwelo("0577123456", 12) + sxKwelo("0577654321", 12) +
                           QString(118, u' ') + "F " + "00000000" + QString(42, u' ');
    EXPECT_EQ(r, atteso);
    EXPECT_EQ(r.size(), kLunghezzaCliente);
}

TEST_F(RecordKwelo, NomeLungoNazioniEClienteSenzaAnagrafica) {
    // 45 characters: the name is cut after 30, whatever the words, and the other 15 go into a
    // second field of 30.
    const QString nome = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234") + "567890123456789";
    cliente("C002", nome, "SM");
    cliente("C003", "Svizzero", "CH");
    cliente("C004", QVariant(), QVariant());
    cliente("C005", "Senza nazione", QVariant());
    const QString lungo = mostrato(costruttore->Prepara_Record_AnaGra(QStringLiteral("C002")));
    EXPECT_EQ(lungo.mid(29, 60), nome.left(30) + sxKwelo(nome.mid(30), 30));
    EXPECT_EQ(lungo.mid(27, 2), QStringLiteral("  "));
    EXPECT_EQ(mostrato(costruttore->Prepara_Record_AnaGra(QStringLiteral("C003"))).mid(27, 2),
              QStringLiteral("CH"));
    EXPECT_EQ(mostrato(costruttore->Prepara_Record_AnaGra(QStringLiteral("C005"))).mid(27, 2),
              QStringLiteral("  "));
    const QString senza = mostrato(costruttore->Prepara_Record_AnaGra(QStringLiteral("C004")));
    // Blanks replace everything between the customer code and the fixed tail: 15 + 326 + 52 is
    // still 393.
    EXPECT_EQ(senza, QStringLiteral("000012C") + sxKwelo("C004", 8) + QString(326, u' ') + "F " +
                         "00000000" + QString(42, u' '));
    for (const char* c : {"C002", "C003", "C004", "C005"})
        EXPECT_EQ(mostrato(costruttore->Prepara_Record_AnaGra(QString::fromLatin1(c))).size(),
                  kLunghezzaCliente)
            << c;
}

// A result of 0 keeps the document and 1 skips it. Empty slots in the type list are not wildcards:
// NKW is skipped although three slots are empty.
TEST_F(RecordKwelo, FiltroDiDepositoTipoEIntervallo) {
    FiltroKwelo f;
    f.deposito = QStringLiteral("001");
    f.tipi = {QStringLiteral("FKW"), QString(), QString(), QString()};
    TestataKwelo t = testa(QStringLiteral("10"), QVariant());
    EXPECT_EQ(Filtra_Testate_Documenti(f, t), 0);
    t.deposito = QStringLiteral("002");
    EXPECT_EQ(Filtra_Testate_Documenti(f, t), 1);
    // The deposit is put back first, so that the next skip can only come from the type.
    t.deposito = QStringLiteral("001");
    t.tipoDoc = QStringLiteral("NKW");
    EXPECT_EQ(Filtra_Testate_Documenti(f, t), 1);
    t.tipoDoc = QStringLiteral("FKW");
    // Numbers compare by value: 10 falls outside 1 to 9, where text order would let it in, and
    // 00012 counts as 12. An empty starting number switches the range off, so 700 passes an upper
    // limit of 5.
    const struct {
        QString serieDa, da, serieA, a;
        QVariant serie, numero;
        qint16 salta;
    } casi[] = {
        {"", "9", "", "10", QVariant(), "9", 0},  {"", "9", "", "10", QVariant(), "10", 0},
        {"", "9", "", "10", QVariant(), "95", 1}, {"", "1", "", "9", QVariant(), "10", 1},
        {"A", "10", "A", "20", "A", "00012", 0},  {"A", "10", "A", "20", "B", "00012", 1},
        {"", "", "", "5", QVariant(), "700", 0},
    };
    for (const auto& c : casi) {
        f.intervallo = {c.serieDa, c.da, c.serieA, c.a};
        t.serie = c.serie;
        t.desNumDoc = c.numero;
        EXPECT_EQ(Filtra_Testate_Documenti(f, t), c.salta) << c.numero.toString().toStdString();
    }
}

// A blank series leaves out the slash here, unlike an empty series in record 02.
TEST(PannelloKwelo, NumeroSerieEData) {
    TestataKwelo t;
    t.desNumDoc = QStringLiteral(" 123 ");
    t.serie = QStringLiteral(" ");
    t.datDoc = QDate(2010, 3, 15);
    EXPECT_EQ(Prepara_Riga_Pannello(t), QStringLiteral("Esame Documento n. 123 del 15/03/2010"));
    t.serie = QStringLiteral("A");
    EXPECT_EQ(Prepara_Riga_Pannello(t), QStringLiteral("Esame Documento n. 123/A del 15/03/2010"));
}

// Leading digits are read and the rest ignored, so 12AB counts as 12. After 999999 the number
// wraps to 000000.
TEST(ProgressivoKwelo, SuccessivoASeiCifre) {
    const std::pair<const char*, const char*> casi[] = {
        {"", "000001"}, {"000041", "000042"}, {"999999", "000000"}, {"12AB", "000013"}};
    for (const auto& [da, a] : casi)
        EXPECT_EQ(progressivoInvioKwelo(QString::fromLatin1(da)), QString::fromLatin1(a)) << da;
}

} // namespace
} // namespace Kwelo
