/*
 * Builds interchange records from fixture data and compares the text character by character.
 * Row-level record C comes first, then record A with the counts, record F with the day's totals,
 * the head record and the file name. A record is a fixed part followed by values that each have a
 * tab in front, and field numbers start at 5 for the first tabbed value, so a list index is the
 * field number minus 5. Formatting problems go to the scripted dialogs rather than to the return
 * value, so some tests check those as well.
 */
#include "InterchangeDiProva.h"
#include "excise/telematic/RecordInterchange.h"
#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so changes to stato, parametri or the
// dialogs in one test can't reach the next.
class RecordInterchangeTest : public testing::Test {
protected:
    ScriptedDialoghi dialoghi;
    ParametriAccise parametri = parametriInterchangeDiProva();
    StatoRegistroAccise stato = statoInterchangeDiProva();
    RecordCInterchange recordiC;

    void SetUp() override {
        // The last register row in use is 44, so a record that takes a new row shows 45 in field
        // 10.
        stato.Ult_Riga = 44;
        stato.PMovMag = 1;
    }
    QString recordC(const RigaInterchange& riga, TipoRecordC tipo = TipoRecordC::I,
                    const CambioDestinazione& cambio = {}) {
        return recordiC.Genera_Record_C(parametri, stato, riga, tipo, cambio, dialoghi);
    }
};

TEST_F(RecordInterchangeTest, RecordCDiUnaRigaDiDaaNelRegistro) {
    EXPECT_EQ(recordC(rigaDaa41()), kFissaC41 + conTab(campiC41()));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// Decimals beyond the fifth are cut, not rounded: 12.345678 gives 12.34567, where rounding would
// give 12.34568. Shorter values are filled with zeros to five places.
TEST_F(RecordInterchangeTest, LitriConCinqueDecimaliTroncati) {
    const struct {
        double litri;
        const char* atteso;
    } casi[] = {{750, "750.00000"},
                {0.5, "0.50000"},
                {0.5, "0.50000"},
                {12.345678, "12.34567"},
                {750, "750.00000"}};
    for (const auto& c : casi) {
        RigaInterchange riga = rigaDaa41();
        riga.litri = c.litri;
        EXPECT_EQ(campoInterchange(recordC(riga), 14), QString::fromLatin1(c.atteso)) << c.litri;
    }
}

// Field 19 decides whether the next two are filled. Formats 1 and 100 give S and leave the format
// and the pieces empty, not zero; 0.75 and 1.5 give N, with the format at five decimals and 6
// pieces.
TEST_F(RecordInterchangeTest, FormatoSfusoLasciaVuotiFormatoEPezzi) {
    const struct {
        double formato;
        const char* sfuso;
        const char* formatoScritto;
        const char* pezzi;
    } casi[] = {{1, "S", "", ""},
                {100, "S", "", ""},
                {0.75, "N", "0.75000", "6"},
                {1.5, "N", "1.50000", "6"}};
    for (const auto& c : casi) {
        RigaInterchange riga = rigaDaa41();
        riga.formato = c.formato;
        const QString r = recordC(riga);
        EXPECT_EQ(campoInterchange(r, 19), QString::fromLatin1(c.sfuso)) << c.formato;
        EXPECT_EQ(campoInterchange(r, 20), QString::fromLatin1(c.formatoScritto)) << c.formato;
        EXPECT_EQ(campoInterchange(r, 21), QString::fromLatin1(c.pezzi)) << c.formato;
    }
}

TEST_F(RecordInterchangeTest, TipoDocumentoDaSerieOTipoDiRecord) {
    const struct {
        const char* serie;
        TipoRecordC tipo;
        const char* atteso;
    } casi[] = {{"DAA", TipoRecordC::I, "EAD"},
                {"", TipoRecordC::I, "EAD"},
                {"DDT", TipoRecordC::I, "DDT"},
                {"DDT", TipoRecordC::R, "ROR"},
                {"DAA", TipoRecordC::S, "COD"}};
    for (const auto& c : casi) {
        RigaInterchange riga = rigaDaa41();
        riga.serie = QString::fromLatin1(c.serie);
        EXPECT_EQ(campoInterchange(recordC(riga, c.tipo), 22), QString::fromLatin1(c.atteso))
            << c.serie;
    }
}

TEST_F(RecordInterchangeTest, CancellazioneHaSoloIRiferimentiDelRegistroELaNota) {
    RigaInterchange riga = rigaDaa41();
    riga.rifRegistro = QStringLiteral("2024PR123          45");
    stato.Rettifica = 1;
    stato.Nota = QStringLiteral("Comunicato per errore");
    // All 31 values start out empty, so the comparison also proves that a cancellation carries no
    // product, quantity or consignee data left over from the row.
    QStringList attesi(31);
    attesi[0] = "C";
    attesi[1] = "P";
    attesi[2] = "IT057000";
    // The register reference is split into three fields: the year 2024, the number PR123 and,
    // after the padding, row 45.
    attesi[3] = "2024";
    attesi[4] = "PR123";
    attesi[5] = "45";
    // Written as field number minus 5: field 28 is at index 23 and the note, field 32, at index
    // 27.
    attesi[28 - 5] = "S";
    attesi[32 - 5] = "Comunicato per errore";
    EXPECT_EQ(recordC(riga, TipoRecordC::C), kFissaC41 + conTab(attesi));
}

TEST_F(RecordInterchangeTest, NotaConSeparatoriScrittaConSpazi) {
    stato.Rettifica = 1;
    stato.Nota = QStringLiteral("prima\tseconda\r\nterza");
    const QString r = recordC(rigaDaa41(), TipoRecordC::C);
    // Each separator character becomes one space, so the pair \r\n leaves two spaces before
    // "terza". A raw tab in the note would shift the fields after it, and a line break would split
    // the record in two.
    EXPECT_EQ(campoInterchange(r, 32), QStringLiteral("prima seconda  terza"));
    // One tab stands in front of each of the 31 values, and the tab typed in the note must not add
    // to them.
    EXPECT_EQ(r.count(u'\t'), 31);
    EXPECT_FALSE(r.contains(u'\n'));
}

// With type 6 in the ARC data the consignee is the customs office, here IT099000, even though the
// call also passes a new destination code.
TEST_F(RecordInterchangeTest, DestinatarioDallUfficioDoganalePerIlTipoSei) {
    RigaInterchange riga = rigaDaa41();
    riga.datiArc = datiArcDiProva(
        QStringLiteral("24ITA0000000000123456"), QStringLiteral("DRAFT0001"), QStringLiteral("1"),
        QStringLiteral("12/03/2024"), QStringLiteral("IT099000"), QStringLiteral("6"));
    EXPECT_EQ(
        campoInterchange(recordC(riga, TipoRecordC::S, {QStringLiteral("IT00NUOVO0001"), "2"}), 27),
        QStringLiteral("IT099000"));
}

// The sources are tried in order: the new destination, the excise code, the VAT number, the tax
// code. Each row below is a copy of the one before with one more source removed, so each check
// reaches the next step of that order.
TEST_F(RecordInterchangeTest, DestinatarioDaCambioOAccisaOPartitaIvaOCodiceFiscale) {
    RigaInterchange senzaAccisa = rigaDaa41();
    // Three blanks rather than an empty string: a code made only of spaces must count as missing,
    // or it would hide the VAT number.
    senzaAccisa.accisaDestinatario = QStringLiteral("   ");
    RigaInterchange soloCf = senzaAccisa;
    soloCf.pivaDestinatario.clear();
    soloCf.cfiscDestinatario = QStringLiteral("MLLWHS80A01Z112X");
    RigaInterchange nessuno = soloCf;
    nessuno.cfiscDestinatario.clear();
    EXPECT_EQ(campoInterchange(
                  recordC(rigaDaa41(), TipoRecordC::S, {QStringLiteral("IT00NUOVO0001"), "1"}), 27),
              QStringLiteral("IT00NUOVO0001"));
    EXPECT_EQ(campoInterchange(recordC(senzaAccisa), 27), QStringLiteral("DE123456789"));
    EXPECT_EQ(campoInterchange(recordC(soloCf), 27), QStringLiteral("MLLWHS80A01Z112X"));
    // With no source left the field stays empty and the record is still produced. Comparing with
    // QString() accepts a null or an empty string, since Qt treats the two as equal.
    EXPECT_EQ(campoInterchange(recordC(nessuno), 27), QString());
}

// Field 33 gets the progressive of the change; an empty one still yields 1, so the field isn't
// blank in a type S record.
TEST_F(RecordInterchangeTest, ProgressivoDelCambioSoloOltreUno) {
    const struct {
        const char* progressivo;
        const char* atteso;
    } casi[] = {{"2", "2"}, {"1", "1"}, {"", "1"}};
    for (const auto& c : casi)
        EXPECT_EQ(campoInterchange(recordC(rigaDaa41(), TipoRecordC::S,
                                           {QStringLiteral("IT00NUOVO0001"),
                                            QString::fromLatin1(c.progressivo)}),
                                   33),
                  QString::fromLatin1(c.atteso))
            << c.progressivo;
}

TEST_F(RecordInterchangeTest, CodiceProdottoConCaddDellArticoloEDataDelDocumento) {
    RigaInterchange riga = rigaDaa41();
    riga.codiciAccisaNomenclatura = QStringLiteral("W300TAC001");
    // The eight digits 22042138 are put inside the row's code, between W300 and TAC001.
    EXPECT_EQ(campoInterchange(recordC(riga), 11), QStringLiteral("W30022042138TAC001"));
    // The article's own code replaces the last four characters, so TAC001 becomes TAB052 while the
    // rest of the product code stays the same.
    riga.caddArticolo = QStringLiteral("B052");
    riga.datiArc = datiArcDiProva(QStringLiteral("24ITA0000000000123456"), {}, {}, {}, {}, {});
    // The ARC data set above has no date, so field 24 falls back on the document date, written as
    // year, month and day.
    riga.dataDocumento = QDate(2024, 3, 10);
    const QString r = recordC(riga);
    EXPECT_EQ(campoInterchange(r, 11), QStringLiteral("W30022042138TAB052"));
    EXPECT_EQ(campoInterchange(r, 24), QStringLiteral("20240310"));
}

// Two conditions are needed to keep the printed row 31 from the register reference: RiStampa set
// and a note that isn't empty. With either one missing, the record takes the new row, 45.
TEST_F(RecordInterchangeTest, RistampaConNotaTieneIlNumeroDiRigaStampato) {
    RigaInterchange riga = rigaDaa41();
    riga.statoStampato = QStringLiteral("000001000000000");
    riga.rifRegistro = QStringLiteral("2024PR123          31");
    EXPECT_EQ(campoInterchange(recordC(riga), 10), QStringLiteral("45"));
    stato.RiStampa = 1;
    EXPECT_EQ(campoInterchange(recordC(riga), 10), QStringLiteral("45"));
    stato.Nota = QStringLiteral("ristampa");
    EXPECT_EQ(campoInterchange(recordC(riga), 10), QStringLiteral("31"));
    // The register line keeps the printed number for a note of blanks too: so does the record.
    stato.Nota = QStringLiteral("  ");
    EXPECT_EQ(campoInterchange(recordC(riga), 10), QStringLiteral("31"));
}

// The last value is the sum of the two counts passed in plus one: 2 + 2 + 1 = 5 and 3 + 2 + 1 = 6.
TEST_F(RecordInterchangeTest, RecordASommaRecordCEF) {
    EXPECT_EQ(Genera_Record_A(parametri, 2, 2, dialoghi),
              QStringLiteral("ALCOAVIT00FIA00123Z00000000A") +
                  conTab({"01234567890", "2", "0", "0", "2", "0", "0", "5"}));
    EXPECT_EQ(campoInterchange(Genera_Record_A(parametri, 3, 2, dialoghi), 12),
              QStringLiteral("6"));
    // The total 40301 is above 32767, so the sum must not pass through a signed 16-bit integer.
    EXPECT_EQ(campoInterchange(Genera_Record_A(parametri, 40000, 300, dialoghi), 12),
              QStringLiteral("40301"));
}

TEST_F(RecordInterchangeTest, RecordFDelGiornoERettifica) {
    stato.Totali_Operazione = {Importo::daCentesimi(450), Importo(), Importo::daCentesimi(450)};
    stato.Cauzione_Ult_Stampa = Importo::daCentesimi(100000);
    stato.Var_Cauzione = Importo::daCentesimi(-450);
    // The guarantee written is the last printed one plus the variation: 1000.00 - 4.50 = 995.50.
    // Zero amounts are written as 0.00, not left empty.
    EXPECT_EQ(Genera_Record_F(parametri, stato, QStringLiteral("20240312"), dialoghi),
              QStringLiteral("ALCOAVIT00FIA00123Z20240312F") +
                  conTab({"I", "C", "4.50", "0.00", "0.00", "0.00", "995.50", "", ""}));
    stato.Rettifica = 1;
    stato.Nota = QStringLiteral("Nota di rettifica");
    EXPECT_EQ(Genera_Record_F(parametri, stato, QStringLiteral("20240312"), dialoghi),
              QStringLiteral("ALCOAVIT00FIA00123Z20240312F") +
                  conTab({"C", "C", "", "", "", "", "", "", "Nota di rettifica"}));
}

TEST_F(RecordInterchangeTest, TestataConSitoDelDeposito) {
    // The head record has fixed columns and no tabs. Counting from 0, the values start at columns
    // 0, 16, 40, 50, 66 and 70, with blanks between them.
    const QString attesa =
        QStringLiteral("WXYZ") + QString(12, u' ') + QStringLiteral("WXYZ1215.C01") +
        QString(12, u' ') + QStringLiteral("057000") + QString(4, u' ') +
        QStringLiteral("01234567890") + QString(5, u' ') + QStringLiteral("010 00006");
    const QString testa =
        Genera_Record_di_TESTA(parametri, QStringLiteral("WXYZ1215.C01"),
                               sitoInterchange(parametri, false, "001"), 6, dialoghi);
    EXPECT_EQ(testa, attesa);
    // The record ends with the five-digit count at columns 70 to 74, which is why the checks below
    // read from 70 on.
    EXPECT_EQ(testa.size(), 75);
    EXPECT_EQ(Genera_Record_di_TESTA(parametri, "WXYZ1215.C08", "010", 7, dialoghi).mid(70),
              QStringLiteral("00007"));
    EXPECT_EQ(Genera_Record_di_TESTA(parametri, "WXYZ1215.C08", "010", 40302, dialoghi).mid(70),
              QStringLiteral("40302"));
}

// Deposits 001 and 002 have their own site, while 005 gives 001. With the first flag set the
// deposit passed in no longer matters: 002 gives 010, the same as deposit 001.
TEST_F(RecordInterchangeTest, SitoDaiDepositiDeiParametri) {
    const struct {
        bool unico;
        const char* deposito;
        const char* atteso;
    } casi[] = {
        {false, "001", "010"}, {false, "002", "020"}, {false, "005", "001"}, {true, "002", "010"}};
    for (const auto& c : casi)
        EXPECT_EQ(sitoInterchange(parametri, c.unico, QString::fromLatin1(c.deposito)),
                  QString::fromLatin1(c.atteso))
            << c.deposito;
}

TEST_F(RecordInterchangeTest, UfficioConLettereLasciaVuotoIlCampoDellaTestata) {
    // Without its first two letters the office is AB57X0, which can't be written as a number. The
    // six columns are left blank, so the later ones keep their place, and one critical dialog
    // reports the value.
    parametri.ufficio = QStringLiteral("ITAB57X0");
    const QString testa =
        Genera_Record_di_TESTA(parametri, QStringLiteral("WXYZ1215.C01"), "010", 6, dialoghi);
    EXPECT_EQ(testa.mid(40, 6), QString(6, u' '));
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_TRUE(dialoghi.voci()[0].testo.startsWith(
        QStringLiteral("Si è verificato un errore nella Sub Formatta_Campo Sul valore<AB57X0>")));
    EXPECT_EQ(dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
}

// Text is trimmed, put in upper case, filled with blanks on the right and cut on the right.
// Numbers lose what follows the dot or the comma, are filled with zeros on the left and, when too
// long, keep their last digits: 123456 in three columns gives 456.
TEST(FormattaCampoInterchange, AllineamentoETaglio) {
    ScriptedDialoghi dialoghi;
    using enum TipoCampoInterchange;
    const struct {
        const char* valore;
        TipoCampoInterchange tipo;
        int larghezza;
        const char* atteso;
    } casi[] = {{" abc ", AN, 5, "ABC  "}, {"abcdef", AN, 3, "ABC"}, {"12.7", NU, 4, "0012"},
                {"12,7", NU, 4, "0012"},   {"123456", NU, 3, "456"}, {"", NU, 3, "000"}};
    for (const auto& c : casi)
        EXPECT_EQ(Formatta_Campo(QString::fromLatin1(c.valore), c.tipo, c.larghezza, dialoghi),
                  QString::fromLatin1(c.atteso))
            << c.valore;
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// Plain text means no exponent, even for 1e20, and no binary noise: 0.1 + 0.2 gives 0.3. The
// second step cuts or fills the decimals, so 1.239 gives 1.23, but with 0 decimals the text is
// left as it is and 7.25 stays 7.25.
TEST(NumeriInterchange, TestoSemplicePoiDecimaliTroncati) {
    const struct {
        double valore;
        const char* testo;
    } numeri[] = {{-2.5, "-2.5"},
                  {0.1 + 0.2, "0.3"},
                  {1e20, "100000000000000000000"},
                  {1234567.891, "1234567.891"},
                  {0, "0"}};
    for (const auto& c : numeri)
        EXPECT_EQ(testoNumeroInterchange(c.valore), QString::fromLatin1(c.testo)) << c.testo;
    const struct {
        const char* testo;
        int decimali;
        const char* atteso;
    } decimali[] = {{".5", 2, "0.50"}, {"3", 2, "3.00"}, {"1.239", 2, "1.23"}, {"7.25", 0, "7.25"}};
    for (const auto& c : decimali)
        EXPECT_EQ(Cambia_Virgola_con_Punto(QString::fromLatin1(c.testo), c.decimali),
                  QString::fromLatin1(c.atteso))
            << c.testo;
}

// The extension holds the last progressive plus one on two digits, so 7 gives C08 and 99 wraps
// round to C00. A blank progressive counts as zero and gives C01.
TEST(NomeFileInterchange, ProgressivoSuDueCifreEDataDiInoltro) {
    EXPECT_EQ(nomeFileInterchange("WXYZ", "1215", "7"), QStringLiteral("WXYZ1215.C08"));
    EXPECT_EQ(nomeFileInterchange("WXYZ", "1215", "99"), QStringLiteral("WXYZ1215.C00"));
    EXPECT_EQ(nomeFileInterchange("WXYZ", "1215", "  "), QStringLiteral("WXYZ1215.C01"));
    EXPECT_EQ(nomeFileInterchange(" WXYZ ", "1215", "9"), QStringLiteral("WXYZ1215.C10"));
    const struct {
        const char* mmgg;
        bool valido;
    } casi[] = {{"1215", true},  {"0131", true},  {"1332", false},
                {"0012", false}, {"1200", false}, {"12A5", false}};
    for (const auto& c : casi)
        EXPECT_EQ(mmggValido(QString::fromLatin1(c.mmgg)), c.valido) << c.mmgg;
    EXPECT_EQ(mmggOggi(QDate(2024, 3, 7)), QStringLiteral("0307"));
}

// With the option off both strings are empty, even though a date was given. With it on, a blank
// date is replaced by today's and a typed one is kept; the progressive comes from the parameters
// in both cases, 7 giving C08.
TEST(NomeFileInterchange, FrameSecondoLOpzione) {
    ParametriAccise parametri = parametriInterchangeDiProva();
    parametri.ultimoInterchange = QStringLiteral("7");
    const QDate oggi(2024, 12, 15);
    const FrameInterchange spento = Abilita_Interchange(false, "0301", parametri, oggi);
    EXPECT_EQ(spento.mmgg, QString());
    EXPECT_EQ(spento.nomeFile, QString());
    const FrameInterchange vuoto = Abilita_Interchange(true, " ", parametri, oggi);
    EXPECT_EQ(vuoto.mmgg, QStringLiteral("1215"));
    EXPECT_EQ(vuoto.nomeFile, QStringLiteral("WXYZ1215.C08"));
    EXPECT_EQ(Abilita_Interchange(true, "0301", parametri, oggi).nomeFile,
              QStringLiteral("WXYZ0301.C08"));
}

} // namespace
