/*
 * Checks how text, amounts and database rows become the fixed-width records of the Sykot export,
 * from a single field up to whole client, document and total records. The first tests call free
 * functions on tables of cases. The later ones use a fixture that reads the link table, passes the
 * readings to a record builder and compares the result by character position. Builder and test
 * share one set of counters, so rows built as D2 add up into the following D1 and D9, and the
 * order of the calls matters. Failures and questions end up in a recorded dialog list, whose
 * length and order are checked too.
 */
#include "AmbienteSykot.h"
#include "platform/RiportoFallimenti.h"

#include "exchange/sykot/RecordSykot.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/IntervalloDocumenti.h"

namespace Sykot {
namespace {

// Formatta_Campo has two results: it appends a field of exactly the given width to the record, and
// it rewrites the value with the converted text before padding or clipping. Type 0 is trimmed,
// filled with blanks on the right and cut on the right; types 1 and 2 are filled with zeros on the
// left and keep their rightmost characters.
TEST(FormattaCampoSykot, CampiDeiTreTipi) {
    struct Caso {
        QString valore;
        int tipo;
        int larghezza;
        QString campo;
        QString restituito;
    };
    // Type 2 turns the value into cents with at least three digits: 7.5 gives 750, and an empty
    // text gives 000. 123456789.12 becomes 12345678912, eleven digits, so a field of eight keeps
    // 45678912 while the rewritten value still holds them all. The zeros go before a minus sign,
    // hence 0000-750.
    const QList<Caso> casi{
        {"7.5", 2, 8, "00000750", "750"},
        {"-7.5", 2, 8, "0000-750", "-750"},
        {"7,5", 2, 8, "00000750", "750"},
        {"", 2, 8, "00000000", "000"},
        {"0.005", 2, 6, "000001", "001"},
        {"123456789.12", 2, 8, "45678912", "12345678912"},
        {" abc ", 0, 5, "abc  ", "abc"},
        {"abcdefgh", 0, 5, "abcde", "abcdefgh"},
        {"12", 1, 5, "00012", "12"},
        {"1234567", 1, 5, "34567", "1234567"},
        {"", 1, 3, "000", ""},
    };
    for (const Caso& c : casi) {
        // Starting from a record that already holds a character proves that the field is appended
        // and does not replace what was there.
        QString record = QStringLiteral("X");
        // A copy is needed because the call overwrites its second argument, and the case is const.
        QString v = c.valore;
        Formatta_Campo(record, v, c.tipo, c.larghezza);
        EXPECT_EQ(record, QStringLiteral("X") + c.campo) << c.valore.toStdString();
        EXPECT_EQ(v, c.restituito) << c.valore.toStdString();
    }
    QString record;
    QString v = QStringLiteral("dieci");
    // Text that is no number makes the call return false, yet the field is still written as zeros
    // in its full width, so the fields after it keep their positions.
    EXPECT_FALSE(Formatta_Campo(record, v, 2, 4));
    EXPECT_EQ(record, QStringLiteral("0000"));
}

// Halves of a cent round away from zero, on both sides: 0.015 gives 2 cents and -0.025 gives -3.
TEST(FormattaCampoSykot, ImportiArrotondatiAlCentesimo) {
    struct Caso {
        const char* valore;
        int larghezza;
        const char* campo;
        const char* restituito;
    };
    // Rounding happens before clipping: 99999999.995 becomes 10000000000 cents, eleven digits, and
    // a field of ten is left with zeros alone. Clipping can also drop the sign, as with
    // -9000000000000.005, whose last ten characters are 0000000001. An exponent is applied before
    // rounding, so 5e-3 is half a cent and gives 001.
    const Caso casi[] = {
        {"0.015", 6, "000002", "002"},
        {"-0.005", 6, "00-001", "-001"},
        {"-0.025", 8, "0000-003", "-003"},
        {"0.004999", 6, "000000", "000"},
        {"-0.004999", 6, "000000", "000"}, // no sign on a zero
        {"+7.5", 8, "00000750", "750"},
        {"7.", 8, "00000700", "700"},
        {",5", 8, "00000050", "050"},
        {"99999999.994999", 10, "9999999999", "9999999999"},
        {"99999999.995", 10, "0000000000", "10000000000"},
        {"9000000000000.005", 10, "0000000001", "900000000000001"},
        {"-9000000000000.005", 10, "0000000001", "-900000000000001"},
        // The host's widest column: twenty integer digits.
        {"12345678901234567890.5", 10, "3456789050", "1234567890123456789050"},
        {"7.5e0", 8, "00000750", "750"},
        {"-7,5E-1", 8, "0000-075", "-075"},
        {"1.5e2", 8, "00015000", "15000"},
        {"5e-3", 6, "000001", "001"},
        {"-5e-3", 6, "00-001", "-001"},
    };
    for (const Caso& c : casi) {
        QString record;
        QString v = QString::fromLatin1(c.valore);
        EXPECT_TRUE(Formatta_Campo(record, v, 2, c.larghezza)) << c.valore;
        EXPECT_EQ(record, QString::fromLatin1(c.campo)) << c.valore;
        EXPECT_EQ(v, QString::fromLatin1(c.restituito)) << c.valore;
    }
    // Besides malformed numbers, the list holds two that are too long: 21 integer digits written
    // out, and 1e21, which would need 22. A refused amount empties the value, unlike an empty
    // input, which counts as zero and returns 000.
    for (const char* rifiutato :
         {"e5", "1e", "1.2.3", "1,2,3", "- 7.5", "-", ".", "100000000000000000001", "1e21"}) {
        QString record;
        QString v = QString::fromLatin1(rifiutato);
        EXPECT_FALSE(Formatta_Campo(record, v, 2, 6)) << rifiutato;
        EXPECT_EQ(record, QStringLiteral("000000")) << rifiutato;
        EXPECT_TRUE(v.isEmpty()) << rifiutato;
    }
}

// Listing amounts start from the cents text that Formatta_Campo gives back, so 005 reads as 0,05.
// Quantities start from millionths, lose their trailing zeros and use a comma: 2500000 is 2,5.
TEST(FormattaCampoSykot, ImportiDelListatoEQuantita) {
    EXPECT_EQ(importoListato(QStringLiteral("2000")), QStringLiteral("20,00"));
    EXPECT_EQ(importoListato(QStringLiteral("005")), QStringLiteral("0,05"));
    EXPECT_EQ(importoListato(QStringLiteral("-750")), QStringLiteral("-7,50"));
    EXPECT_EQ(testoQuantita(DecimaleHost::inUnita(2000000)), QStringLiteral("2"));
    EXPECT_EQ(testoQuantita(DecimaleHost::inUnita(2500000)), QStringLiteral("2,5"));
    EXPECT_EQ(testoQuantita(DecimaleHost::inUnita(1234)), QStringLiteral("0,001234"));
    // The double 0.1 has no exact binary form, yet it must arrive as exactly 100000 millionths. A
    // null variant gives no value at all, which differs from zero.
    EXPECT_EQ(decimaleHost(QVariant(0.1)), DecimaleHost::inUnita(100000));
    EXPECT_EQ(decimaleHost(QVariant(QStringLiteral("18.000000"))), DecimaleHost::inUnita(18000000));
    EXPECT_FALSE(decimaleHost(QVariant()).has_value());
}

// The next number is the last one plus one, filled to three digits: 41 gives 042. After 999 it
// starts again at 001, as it also does when the last number is empty or not numeric, like A7.
// Prefix and mailbox are joined as they are, whatever their length.
TEST(NomeFileSykot, ProgressivoDelProssimoInvio) {
    struct Caso {
        QString prefisso, casella, ultimo, nome, progressivo;
    };
    const QList<Caso> casi{
        {"EXPO", "1234", "007", "EXPO1234.008", "008"},
        {"EXPO", "1234", "41", "EXPO1234.042", "042"},
        {"EXPO", "1234", "999", "EXPO1234.001", "001"},
        {"EXPO", "1234", "", "EXPO1234.001", "001"},
        {"EXPO", "1234", "A7", "EXPO1234.001", "001"},
        {"EXP", "1234", "7", "EXP1234.008", "008"},
        {"EXPOR", "1234", "7", "EXPOR1234.008", "008"},
        {"", "", "", ".001", "001"},
    };
    for (const Caso& c : casi) {
        const NomeFileSykot n = Crea_Nome_File(c.prefisso, c.casella, c.ultimo);
        EXPECT_EQ(n.nome, c.nome);
        EXPECT_EQ(n.progressivo, c.progressivo);
    }
}

// Numbers must be compared as integers. As text, 100 would fall between 1 and 20, and 12 between 1
// and 2; both are expected to be left out.
TEST(IntervalloDocumentiSykot, SerieComeTestoPoiNumeroIntero) {
    struct Caso {
        IntervalloDocumenti intervallo;
        QString serie, numero;
        bool preso;
    };
    const IntervalloDocumenti unoVenti{"", "1", "", "20"};
    const IntervalloDocumenti serieA{"A", "1", "A", "2"};
    // Both ends are included, and a blank series equals an empty one. In the last case both start
    // values are empty, and document Z 999 is taken although it lies past the end X 5.
    const QList<Caso> casi{
        {unoVenti, "", "3", true},    {unoVenti, "", "20", true},
        {unoVenti, " ", "1", true},   {unoVenti, "", "21", false},
        {unoVenti, "", "100", false}, {unoVenti, "", "0", false},
        {serieA, "A", "1", true},     {serieA, "A", "2", true},
        {serieA, "A", "12", false},   {serieA, "", "1", false},
        {serieA, "B", "1", false},    {IntervalloDocumenti{"", "", "X", "5"}, "Z", "999", true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.intervallo.comprende(c.serie, c.numero), c.preso)
            << c.serie.toStdString() << c.numero.toStdString();
}

class RecordSykotProva : public AmbienteSykot {
protected:
    // These values are matched by position and most are strings, so two swapped ones would still
    // compile. The separator at the end is the one expected between the columns of the print line.
    InputRecordSykot input{
        QStringLiteral("CONC1"), QStringLiteral("1234"),     QStringLiteral("008"),
        QStringLiteral("2016"),  QStringLiteral("20160401"), QStringLiteral("0905"),
        QLatin1Char('|')};
    // The builder works on this same object and not on a copy: tests clear totals here between
    // documents and the builder's next records reflect it.
    ContatoriSykot contatori;
    // As the run shows a read that failed while a record is built: at once.
    const CostruttoreSykot::MostraFallimento mostra = [this](const Fallimento& f) {
        riporta(host(), f);
    };

    // The links are read from the database at this point, so a test that changes XX_TAB_IMPORT
    // does it before calling this.
    LettureSykot letture(const QString& lavoro = QStringLiteral("00")) {
        const auto c = CollegamentiSykot::leggi(a.azienda, lavoro);
        EXPECT_FALSE(c.errore());
        return LettureSykot(host(lavoro), c.valore);
    }
    // The type DDV is linked to class 1, which decides where the document's amounts go in the D9.
    TestataSykot testataDorata() const {
        TestataSykot t;
        t.prgMovimento = 1;
        t.tipoDoc = QStringLiteral("DDV");
        t.cliente = QStringLiteral("000001");
        t.desNumDoc = QStringLiteral("125");
        t.serie = QStringLiteral("B");
        t.datDoc = QDate(2016, 3, 14);
        t.anagraDiv = QStringLiteral("000123");
        t.pagamento = QStringLiteral("R30");
        return t;
    }
    // Decimals are given in millionths: 2 pieces at 10 make a gross of 20,00, and a goods value of
    // 18,00 leaves a discount of 2,00. Many expected figures below come from these numbers.
    RigaSykot rigaDorata() const {
        RigaSykot r;
        r.prgMovimento = 1;
        r.tipoRiga = QStringLiteral("A");
        r.articolo = QStringLiteral("ART1");
        r.quantita = DecimaleHost::inUnita(2000000);
        r.prezzo = DecimaleHost::inUnita(10000000);
        r.valoreMerce = DecimaleHost::inUnita(18000000);
        r.codiceIva = QStringLiteral("22");
        return r;
    }
    // The row's record as the run builds it: its amounts, their failure shown, then its D2.
    RecordSykot d2(CostruttoreSykot& c, const TestataSykot& t, const RigaSykot& r) {
        const ImportiRigaSykot importi = c.importiRiga(r);
        if (importi.fallimento)
            riporta(host(), *importi.fallimento);
        return c.Prepara_Record("D2", t.cliente, &t, &r, &importi);
    }
};

// Fixed lengths are the contract of the format. Types C0, D0 and Z9 consist of their code alone,
// while C4, C6, D3 and XX give an empty line, and none of them raises a dialog.
TEST_F(RecordSykotProva, LunghezzeDeiRecordETipiSconosciuti) {
    LettureSykot l = letture();
    CostruttoreSykot c(input, contatori, l, mostra);
    const TestataSykot t = testataDorata();
    const RigaSykot r = rigaDorata();
    EXPECT_EQ(d2(c, t, r).riga.size(), 111);
    EXPECT_EQ(c.Prepara_Record("D1", t.cliente, &t).riga.size(), 84);
    EXPECT_EQ(c.Prepara_Record("D9", QString()).riga.size(), 54);
    EXPECT_EQ(c.Prepara_Record("C9", QString()).riga, QStringLiteral("C9000000"));
    // The order is type, mailbox, year, progressive, date and time: A0, 1234, 2016, 008, 20160401,
    // 0905.
    EXPECT_EQ(c.Prepara_Record("A0", QString()).riga, QStringLiteral("A012342016008201604010905"));
    for (const char* tipo : {"C0", "D0", "Z9"})
        EXPECT_EQ(c.Prepara_Record(tipo, QString()).riga, QString::fromLatin1(tipo));
    for (const char* tipo : {"C1", "C2", "C3", "C5", "C7", "C8"}) {
        const RecordSykot cl = c.Prepara_Record(tipo, "000001");
        EXPECT_EQ(cl.riga.size(), 273) << tipo;
        EXPECT_TRUE(cl.rigaStampa.isEmpty());
    }
    for (const char* tipo : {"C4", "C6", "D3", "XX"})
        EXPECT_TRUE(c.Prepara_Record(tipo, "000001").riga.isEmpty()) << tipo;
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(RecordSykotProva, RecordClienteCampoPerCampo) {
    a.esegui(a.archivi(),
             "UPDATE CA_ANAGRAFICHE SET cod_cfisc = 'RSSMRA70A01D612X', des_indir_res = "
             "'Via Roma 1', cod_cap_res = '53100', sig_prov_res = 'SI', sig_tel_fis = "
             "'0577123456' WHERE cod_anagra = '000001'");
    LettureSykot l = letture();
    CostruttoreSykot c(input, contatori, l, mostra);
    const QString r = c.Prepara_Record("C8", "000001").riga;
    // The parts add up to the 273 characters of a client record. A changed width moves everything
    // after it, including the four characters ASCL at position 211.
    const QString atteso = QStringLiteral("C8") + "20150630" + "11" + pad("CONC1", 10) + "000001" +
                           "000001" + "01234567890" + pad("RSSMRA70A01D612X", 16) +
                           pad("Cliente 000001", 35) + pad("Via Roma 1", 35) + pad("Siena", 30) +
                           "53100" + pad("Siena", 30) + "SI" + pad("0577123456", 13) + "AS" + "CL" +
                           "05" + pad("SYK77", 10) + QString(42, u' ') + "SE" + "01";
    EXPECT_EQ(r, atteso);
}

// A missing VAT code costs the row its tax but not its discount: position 63 still holds 2,00 and
// 61 still holds FP.
TEST_F(RecordSykotProva, SenzaIvaInTabellaLoScontoResta) {
    LettureSykot l = letture();
    CostruttoreSykot c(input, contatori, l, mostra);
    const TestataSykot t = testataDorata();
    RigaSykot r = rigaDorata();
    r.codiceIva = QStringLiteral("99");
    const RecordSykot riga = d2(c, t, r);
    EXPECT_EQ(riga.riga.mid(63, 8), QStringLiteral("00000200"));
    EXPECT_EQ(riga.riga.mid(61, 2), QStringLiteral("FP"));
    // The second, identical row doubles the discount in the D1 to 4,00, while the tax at position
    // 74 stays zero. The message about the code appears for the first row and is not repeated.
    d2(c, t, r);
    const RecordSykot d1 = c.Prepara_Record("D1", t.cliente, &t);
    EXPECT_EQ(d1.riga.mid(66, 8), QStringLiteral("00000400")); // the discount of both rows
    EXPECT_EQ(d1.riga.mid(74, 8), QStringLiteral("00000000"));
    ASSERT_EQ(a.dialoghi.voci().size(), 1); // told once
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        QStringLiteral("Si è verificato un errore sul campo  13 della Sub Prepara_Record")));
}

// Fixes the order of the dialogs: the failed reading first, then the field error, then the
// question about the article. It depends on computing the amounts as a separate step before the
// record is built.
TEST_F(RecordSykotProva, AliquotaNonLettaMostrataPrimaDelleDomandeDellaRiga) {
    a.esegui(a.archivi(), "DROP TABLE CA_IVA");
    LettureSykot l = letture();
    CostruttoreSykot c(input, contatori, l, mostra);
    const TestataSykot t = testataDorata();
    RigaSykot r = rigaDorata();
    r.articolo = QStringLiteral("ART9"); // no link: the row asks
    const ImportiRigaSykot importi = c.importiRiga(r);
    ASSERT_TRUE(importi.fallimento);
    EXPECT_EQ(importi.fallimento->routine, QStringLiteral("Leggi_CA_IVA"));
    EXPECT_TRUE(importi.senzaAliquota);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // given back, not shown
    // As the run goes on: the failure shown, then the record built.
    riporta(host(), *importi.fallimento);
    // The answer is set before the call that asks. Refusing makes the builder return a record with
    // fine set.
    a.dialoghi.rispondi(false);
    EXPECT_TRUE(c.Prepara_Record("D2", t.cliente, &t, &r, &importi).fine);
    const auto& voci = a.dialoghi.voci();
    ASSERT_EQ(voci.size(), 3) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(voci[0].testo.contains(QStringLiteral("Leggi_CA_IVA")));
    EXPECT_TRUE(voci[1].testo.startsWith(
        QStringLiteral("Si è verificato un errore sul campo  13 della Sub Prepara_Record")));
    EXPECT_TRUE(voci[2].domanda);
    EXPECT_TRUE(voci[2].testo.contains(QStringLiteral("<ART9>")));
}

TEST_F(RecordSykotProva, ImportiDellaRigaArrotondatiAlCentesimo) {
    a.esegui(a.archivi(), "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) VALUES "
                          "('105', 10.5, 0)");
    struct Caso {
        const char* prezzo;
        const char* quantita;
        const char* valore;
        const char* iva;
        const char* lordo;   // field 9
        const char* sconto;  // field 13
        const char* fp;      // fields 11 and 12
        const char* imposta; // the head's field 12
    };
    // The discount comes from the unrounded gross: -0.005 less -0.25 is 0.245, written as 25,
    // whereas a gross first rounded to -0.01 would give 24. FP follows the rounded discount, so
    // 0.004999 against 0 leaves it blank, while a discount of -0.01 still sets it. Tax is worked
    // out on the goods value: 10.5 percent of -1 is -0.105, written as -11.
    const Caso casi[] = {
        {"10", "2", "18", "22", "00002000", "00000200", "FP", "00000396"},
        {"0.005", "1", "0.005", "22", "00000001", "00000000", "  ", "00000000"},
        {"0.004999", "1", "0", "22", "00000000", "00000000", "  ", "00000000"},
        {"1.234567", "0.5", "0.61", "22", "00000062", "00000001", "FP", "00000013"},
        {"-0.005", "1", "-0.25", "22", "0000-001", "00000025", "FP", "0000-006"},
        {"1", "1", "1.005", "22", "00000100", "0000-001", "FP", "00000022"},
        {"1", "-1", "-1", "105", "0000-100", "00000000", "  ", "0000-011"},
        {"999999.99", "1", "999999.99", "22", "99999999", "00000000", "  ", "22000000"},
        {"9000000000000.01", "1", "9000000000000.01", "22", "00000001", "00000000", "  ",
         "00000000"},
        {"1234567890123.456789", "1000.5", "1", "04", "06851852", "06851752", "FP", "00000004"},
    };
    const auto decimaleDi = [](const char* testo) {
        return decimaleHost(QVariant(QString::fromLatin1(testo)));
    };
    LettureSykot l = letture();
    CostruttoreSykot c(input, contatori, l, mostra);
    const TestataSykot t = testataDorata();
    for (const Caso& caso : casi) {
        // Without this reset the tax read from the D1 would include the rows of the earlier cases,
        // since one builder serves them all.
        contatori.totDocumento.fill(Importo());
        RigaSykot r = rigaDorata();
        r.prezzo = decimaleDi(caso.prezzo);
        r.quantita = decimaleDi(caso.quantita);
        r.valoreMerce = decimaleDi(caso.valore);
        r.codiceIva = QString::fromLatin1(caso.iva);
        const QString riga = d2(c, t, r).riga;
        EXPECT_EQ(riga.mid(49, 8), QString::fromLatin1(caso.lordo)) << caso.prezzo;
        EXPECT_EQ(riga.mid(63, 8), QString::fromLatin1(caso.sconto)) << caso.prezzo;
        EXPECT_EQ(riga.mid(61, 2), QString::fromLatin1(caso.fp)) << caso.prezzo;
        const QString testa = c.Prepara_Record("D1", t.cliente, &t).riga;
        EXPECT_EQ(testa.mid(74, 8), QString::fromLatin1(caso.imposta)) << caso.prezzo;
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

// With the type linked to class 4, the amounts are written as zeros and nothing reaches the D9.
// The 26 characters from position 56 of the D1 include the discount at 66 and the tax at 74.
TEST_F(RecordSykotProva, ClasseFuoriIntervalloScriveZeriENonSomma) {
    collega("M", "DDX", "4");
    LettureSykot l = letture();
    CostruttoreSykot c(input, contatori, l, mostra);
    TestataSykot t = testataDorata();
    t.tipoDoc = QStringLiteral("DDX");
    const RigaSykot r = rigaDorata();
    d2(c, t, r);
    const RecordSykot d1 = c.Prepara_Record("D1", t.cliente, &t);
    EXPECT_EQ(d1.riga.mid(56, 26), QString(26, u'0'));
    EXPECT_EQ(a.dialoghi.voci().size(), 3);
    EXPECT_EQ(c.Prepara_Record("D9", QString()).riga,
              QStringLiteral("D9000000000000") + QString(40, u'0'));
}

TEST_F(RecordSykotProva, ClasseTreNeiCampiSeiESetteDelD9) {
    collega("M", "NCR", "3");
    LettureSykot l = letture();
    CostruttoreSykot c(input, contatori, l, mostra);
    TestataSykot t = testataDorata();
    const RigaSykot r = rigaDorata();
    d2(c, t, r);
    c.Prepara_Record("D1", t.cliente, &t);
    // Clears the totals of the first document only. Its 20,00 and 2,00 still appear in the D9, so
    // the run's totals are kept apart from these.
    contatori.totDocumento.fill(Importo());
    t.tipoDoc = QStringLiteral("NCR");
    RigaSykot r2 = rigaDorata();
    r2.prezzo = DecimaleHost::inUnita(5000000); // 2 x 5 = 10, value 7.5
    r2.valoreMerce = DecimaleHost::inUnita(7500000);
    d2(c, t, r2);
    c.Prepara_Record("D1", t.cliente, &t);
    // After 14 leading characters come four amounts of ten digits: gross and discount of class 1,
    // then those of class 3, here 10,00 and 2,50. The print line shows the class 1 pair alone.
    const RecordSykot d9 = c.Prepara_Record("D9", QString());
    EXPECT_EQ(d9.riga.mid(14),
              QStringLiteral("0000002000") + "0000000200" + "0000001000" + "0000000250");
    EXPECT_EQ(d9.rigaStampa,
              QStringLiteral("D9|Totale  |          |      20,00|     2,00|         |"));
}

// A link that exists with an empty code counts as found: the field stays blank and no question is
// asked. Position 211 is where the client record otherwise carries ASCL.
TEST_F(RecordSykotProva, UnCollegamentoVuotoNonChiede) {
    a.esegui("UPDATE XX_TAB_IMPORT SET Cod_Tab_D = '' WHERE Tipo_Tab = 'N'");
    LettureSykot l = letture();
    CostruttoreSykot c(input, contatori, l, mostra);
    const RecordSykot cl = c.Prepara_Record("C1", "000001");
    EXPECT_FALSE(cl.fine);
    EXPECT_EQ(cl.riga.mid(211, 4), QStringLiteral("    "));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// Trailing blanks are ignored on both sides, in the stored code and in the one looked up. For a
// type without a description, such as K, the message ends with empty brackets.
TEST_F(RecordSykotProva, CodiciConfrontatiSenzaBlanchiFinali) {
    a.esegui("UPDATE XX_TAB_IMPORT SET Cod_Tab_Q = 'DDV       ' WHERE Tipo_Tab = 'M'");
    LettureSykot l = letture();
    EXPECT_EQ(l.collegamenti().Leggi_XX_TAB_IMPORT(u'M', "DDV"), QStringLiteral("1"));
    EXPECT_EQ(l.collegamenti().Leggi_XX_TAB_IMPORT(u'M', "DDV  "), QStringLiteral("1"));
    const auto mancante = l.collegamenti().Cerca_Campo_su_TAB_Q(u'K', "ABC");
    EXPECT_FALSE(mancante.trovato);
    EXPECT_EQ(mancante.messaggio,
              QStringLiteral("Non esiste il record <ABC> nella tabella di raccordo con <>"));
    EXPECT_EQ(
        l.collegamenti().Cerca_Campo_su_TAB_Q(u'M', "XYZ").messaggio,
        QStringLiteral("Non esiste il record <XYZ> nella tabella di raccordo con <Tipi doc.>"));
}

// The last argument selects what is read: 2 is gross less net, 100 - 90, and 4 is the payment code
// with its blanks trimmed. A missing document is reported through the outcome alone, with no
// dialog.
TEST_F(RecordSykotProva, LettoreDelDocumentoDiVendita) {
    a.esegui("INSERT INTO VN_DOCUMENTO (prg_movimento, val_lordo_merce, val_netto_merce, "
             "val_tot_iva, Cod_Pag) VALUES (7, 100, 90, 22, ' R30 ')");
    EXPECT_EQ(Leggi_VN_DOCUMENTO(host(), "7", 2).valore, QStringLiteral("10,00"));
    EXPECT_EQ(Leggi_VN_DOCUMENTO(host(), "7", 4).valore, QStringLiteral("R30"));
    EXPECT_EQ(Leggi_VN_DOCUMENTO(host(), "7", 5).valore, QString());
    const auto manca = Leggi_VN_DOCUMENTO(host(), "8", 4);
    EXPECT_EQ(manca.esito, Esito::kNonTrovato);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// The half cent rounds away from zero here too: 2.675 must give 2,68, though the nearest double
// lies just below the half. A difference of 2.675 - 2.679 is -0.004 and shows as 0,00 without a
// sign. Cod_Pag is left out of the insert and reads as empty text.
TEST_F(RecordSykotProva, LettoreDelDocumentoDiVenditaAlCentesimo) {
    a.esegui("INSERT INTO VN_DOCUMENTO (prg_movimento, val_lordo_merce, val_netto_merce, "
             "val_tot_iva) VALUES (7, 2.675, 2.679, -0.005), (8, -0.004, 0, 0)");
    EXPECT_EQ(Leggi_VN_DOCUMENTO(host(), "7", 1).valore, QStringLiteral("2,68"));
    EXPECT_EQ(Leggi_VN_DOCUMENTO(host(), "7", 2).valore, QStringLiteral("0,00"));
    EXPECT_EQ(Leggi_VN_DOCUMENTO(host(), "7", 3).valore, QStringLiteral("-0,01"));
    EXPECT_EQ(Leggi_VN_DOCUMENTO(host(), "8", 1).valore, QStringLiteral("0,00"));
    EXPECT_EQ(Leggi_VN_DOCUMENTO(host(), "8", 4).valore, QString());
}

} // namespace
} // namespace Sykot
