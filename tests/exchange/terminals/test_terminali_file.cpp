/*
 * Checks the fixed-width text records made for the terminals, whose fields each end with a bar,
 * first field by field and then as whole files. The CampoTerminale tests pass literal values to
 * the formatter, the record builder and the small code converters. The FileTerminaliProva tests
 * fill the company database and the common archives, run one generator or the whole preparation,
 * and read the files back from a temporary folder. Messages are collected by a scripted dialog
 * object and count as results: a test that expects silence checks for it, and a test that expects
 * a report checks its text or number.
 */
#include "core/FormattaCampo.h"
#include "exchange/terminals/FileTerminali.h"
#include "exchange/terminals/PreparazioneTerminale.h"
#include "hostdb/ContestoHost.h"
#include "suitedb/SchemaSuite.h"
#include "support/AmbienteTools.h"
#include "support/CartelleProva.h"
#include "support/ScriptedDialoghi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// --- The record convention: Formatta_Campo as the files use it.

struct CasoCampoTerminale {
    // atteso is read only by the parameterised test; the comparison of record with Formatta_Campo
    // leaves it empty and computes the expected text instead.
    const char* valore;
    const char* tipo;
    qint16 larghezza;
    const char* atteso;
};

// Fixture of the TEST_P cases alone, which run under the prefix Casi/. The plain TESTs that share
// its name neither use it nor have a parameter.
class CampoTerminale : public testing::TestWithParam<CasoCampoTerminale> {};

TEST_P(CampoTerminale, FormattatoComeIlFile) {
    ScriptedDialoghi d;
    QString valore = QString::fromUtf8(GetParam().valore);
    qint16 larghezza = GetParam().larghezza;
    qint16 virgola = 0;
    QString resto;
    EXPECT_EQ(Formatta_Campo(valore, QString::fromLatin1(GetParam().tipo), larghezza, virgola,
                             resto, QStringLiteral("Genera_file_DatiTerm"), 4, d),
              QString::fromUtf8(GetParam().atteso));
    EXPECT_TRUE(d.testi().isEmpty());
}

// NU pads with zeros and drops decimals, with point or comma: 12.7 gives 012. The zeros go before
// a minus sign too, so -5 gives 00000000-5. N2, N3 and N6 pad with blanks, write a comma and cut
// extra decimals: 12.345 gives 12,34. An empty N3 gives ,000 with no leading zero, whereas ,5 in
// N2 gives 0,50. VN is zero-padded with two decimals. AN trims, turns to capitals and cuts to the
// width.
INSTANTIATE_TEST_SUITE_P(Casi, CampoTerminale,
                         testing::Values(CasoCampoTerminale{"123", "NU", 10, "0000000123"},
                                         CasoCampoTerminale{"12.7", "NU", 3, "012"},
                                         CasoCampoTerminale{"12,7", "NU", 3, "012"},
                                         CasoCampoTerminale{"-5", "NU", 10, "00000000-5"},
                                         CasoCampoTerminale{"", "NU", 3, "000"},
                                         CasoCampoTerminale{"10", "N2", 6, " 10,00"},
                                         CasoCampoTerminale{"12.345", "N2", 6, " 12,34"},
                                         CasoCampoTerminale{",5", "N2", 6, "  0,50"},
                                         CasoCampoTerminale{"1", "N3", 12, "       1,000"},
                                         CasoCampoTerminale{"", "N3", 12, "        ,000"},
                                         CasoCampoTerminale{"1.5", "N6", 19, "           1,500000"},
                                         CasoCampoTerminale{"22", "VN", 6, "022,00"},
                                         CasoCampoTerminale{"4,5", "VN", 6, "004,50"},
                                         CasoCampoTerminale{" via po ", "AN", 5, "VIA P"}));

// A record written field by field in place gives, for every kind of the layouts, what
// Formatta_Campo gives, its reports included.
TEST(CampoTerminale, IlRecordScriveOgniCampoComeFormattaCampo) {
    // Odd inputs on purpose: several separators, letters in numbers, zero width, too many digits,
    // capitals that lengthen a text. The expected result of each is whatever Formatta_Campo
    // returns, so the two paths cannot drift apart unnoticed.
    const CasoCampoTerminale casi[] = {
        {"007", "NU", 10, ""},
        {"0012345", "NU", 3, ""},
        {"  12 ", "NU", 5, ""},
        {"12A", "NU", 5, ""},
        {"12345678901234567890", "NU", 20, ""},
        {"1.2.3", "N2", 8, ""},
        {"1,2.3", "N2", 8, ""},
        {"a.b", "N3", 8, ""},
        {"1e5", "N6", 12, ""},
        {"-1.5", "N2", 6, ""},
        {"123456789", "N2", 6, ""},
        {"", "VN", 6, ""},
        {",5", "VN", 6, ""},
        {"1.234,5", "VN", 9, ""},
        {"àbc", "AN", 5, ""},
        {"straße", "AN", 8, ""},
        {"x", "AN", 0, ""},
        {"abcdefgh", "AN", 3, ""},
        {"1,5", "N16", 20, ""},
        {"2", "N10", 14, ""},
        {"3", "N17", 6, ""},
        {"01/02/2015", "DT", 8, ""},
    };
    for (const CasoCampoTerminale& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.valore);
        // A layout of one field with number 7, the same number and Sub name that Formatta_Campo
        // gets below. Messages quote both, so with different ones the texts could not be compared.
        // The value is never null here, so the rule for nulls does not come into play.
        const std::vector<FileTerminaliLayout::Campo> layout{
            {7, c.tipo, c.larghezza, 0, "", FileTerminaliLayout::Nullo::Vuoto}};
        ScriptedDialoghi dalRecord;
        const QString riga =
            FileTerminaliLayout::record(layout, {QString::fromUtf8(c.valore)},
                                        QStringLiteral("Genera_file_Listini"), dalRecord);
        ScriptedDialoghi dalCampo;
        QString valore = QString::fromUtf8(c.valore);
        qint16 larghezza = c.larghezza;
        qint16 virgola = 0;
        QString resto;
        const QString campo =
            Formatta_Campo(valore, QString::fromLatin1(c.tipo), larghezza, virgola, resto,
                           QStringLiteral("Genera_file_Listini"), 7, dalCampo);
        // record closes the field with a bar, which Formatta_Campo does not add.
        EXPECT_EQ(riga, campo + u'|');
        EXPECT_EQ(dalRecord.testi(), dalCampo.testi());
    }
}

// The seller code is the fourth field and starts at 36, after 3 + 10 + 20 characters and three
// bars; with its own bar it takes 11. The other QString() values are empty but not null, so the
// single message can come only from ABC, which is replaced by zeros.
TEST(CampoTerminale, CodiceVenditoreNonNumericoDaIlMessaggioEZeri) {
    ScriptedDialoghi d;
    const QString riga = FileTerminaliLayout::record(
        FileTerminaliLayout::datiTerminale(),
        {QStringLiteral("001"), QString(), QString(), QStringLiteral("ABC"), QString(), QString(),
         QString(), QString(), QString(), QString(), QString(), QString()},
        QStringLiteral("Genera_file_DatiTerm"), d);
    EXPECT_EQ(riga.mid(36, 11), QStringLiteral("0000000000|"));
    ASSERT_EQ(d.voci().size(), 1);
    EXPECT_TRUE(d.voci().front().testo.contains(QStringLiteral("Genera_file_DatiTerm")));
    EXPECT_TRUE(d.voci().front().testo.contains(QStringLiteral("ABC")));
}

// A bar or a line end inside a value would break the record, so each such character becomes one
// blank. CR and LF give two: RIGA  DUE has 9 characters, and 41 blanks fill the field to 50.
TEST(CampoTerminale, SeparatoreEFineRigaNelValoreDiventanoSpazi) {
    ScriptedDialoghi d;
    const QString riga = FileTerminaliLayout::record(
        FileTerminaliLayout::agenti(), {QStringLiteral("A|1"), QStringLiteral("Riga\r\nDue")},
        QStringLiteral("Genera_file_Agenti"), d);
    EXPECT_EQ(riga, QStringLiteral("A 1       |RIGA  DUE") + QString(41, u' ') + u'|');
}

// Null differs from an empty text: in a field whose layout does not handle it, it raises a message
// with the field's number, here 2. The record still comes out at its full 166 characters, so the
// fields after it keep their positions.
TEST(CampoTerminale, NulloSenzaControlloDaIlRiportoDelCampo) {
    ScriptedDialoghi d;
    const QString riga = FileTerminaliLayout::record(
        FileTerminaliLayout::depositi(),
        {QStringLiteral("D01"), std::nullopt, std::nullopt, std::nullopt},
        QStringLiteral("Genera_file_Depositi"), d);
    EXPECT_EQ(riga.size(), 166);
    ASSERT_EQ(d.testi().size(), 1); // the description; address and locality pass in silence
    EXPECT_EQ(d.testi().front(),
              QStringLiteral("Si è verificato un errore sul campo  2 della Sub "
                             "Genera_file_Depositi.L'elaboraz.ne riprende dal campo "
                             "successivo:\n\r94-Uso non valido di Null"));
}

struct CasoIva {
    // An absent value stands for a Null column, which the conversion must tell apart from an empty
    // text or a zero.
    std::optional<const char*> tipo;
    std::optional<double> indetraibile;
    std::optional<double> aliquota;
    const char* atteso;
};

TEST(CampoTerminale, TipoIvaPerIlTerminale) {
    const CasoIva casi[] = {
        {"I", 40, 22, "2"},
        {"I", 0, 22, "1"},
        {"I", std::nullopt, 22, "1"},
        {"N", 0, 0, "5"},
        {"N", 0, 8, "4"},
        {"E", 0, 0, "3"},
        {std::nullopt, 0, 0, "4"},
        {"i", 40, 22, "4"},
        {"X", 0, 0, "4"},
        {"N", 0, std::nullopt, "4"},
    };
    for (const CasoIva& c : casi) {
        const std::optional<QString> tipo =
            c.tipo ? std::optional<QString>(QString::fromLatin1(*c.tipo)) : std::nullopt;
        EXPECT_EQ(tipoIvaTerminale(tipo, c.indetraibile, c.aliquota), QString::fromLatin1(c.atteso))
            << c.tipo.value_or("Null");
    }
}

TEST(CampoTerminale, ProgressivoESuffissoDiGiro) {
    // The number is what stands before the dash: 12-2 gives 12 and 03 gives 3. With nothing before
    // the dash, as in -1, or with letters, the result is 0, the same as for a real zero.
    const std::pair<const char*, int> progressivi[] = {{"03", 3},  {"3-1", 3},  {"12-2", 12},
                                                       {"0", 0},   {"-1", 0},   {"abc", 0},
                                                       {"0-2", 0}, {"150", 150}};
    for (const auto& [codice, atteso] : progressivi)
        EXPECT_EQ(progressivoGiro(QString::fromLatin1(codice)), atteso) << codice;
    // The suffix is what follows the dash: 12-2 gives 2. A Null code, no dash, nothing after it or
    // a text that is no number all give 0.
    const std::pair<std::optional<const char*>, int> suffissi[] = {
        {"12-1", 1},       {"12-2", 2}, {"12", 0}, {"12-", 0},
        {std::nullopt, 0}, {"12-3", 3}, {"1-x", 0}};
    for (const auto& [codice, atteso] : suffissi)
        EXPECT_EQ(suffissoGiro(codice ? std::optional<QString>(QString::fromLatin1(*codice))
                                      : std::nullopt),
                  atteso)
            << codice.value_or("Null");
}

// --- The files on a company with its common archives in their own database.

class FileTerminaliProva : public testing::Test {
protected:
    // Holds both databases: a.esegui without a database works on the company's tables, with
    // a.archivi() on the common ones. A statement sent to the wrong one would not reach the table
    // the generators read.
    AmbienteTools a{true};
    QTemporaryDir cartella;

    ContestoHost host() {
        return ContestoHost{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                            a.nomeComune, QString(),   QString(),
                            a.dialoghi};
    }

    void SetUp() override {
        ContestoSuite suite{a.azienda, a.dialoghi};
        ASSERT_EQ(Crea_Tabelle_VEXO(suite).esito, 0);
        // Empties the tables the tests fill, so that each starts without rows and its counts of
        // lines and messages depend on its own inserts alone.
        for (const char* t : {"XX_TAB_TERMINALI", "CO_AGENTI", "MG_DEPOSITI", "MG_SGRUMERC",
                              "MG_ARTBASE", "PZ_PREZZIBASE", "CO_CLIFOR"})
            a.esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        for (const char* t : {"CA_ANAGRAFICHE", "CA_IVA", "CA_PAGAMT", "CA_PAGAMR"})
            a.esegui(a.archivi(), QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    }

    QString percorso(const QString& nome) const { return cartella.filePath(nome); }

    // A file that cannot be opened gives a text no generator is expected to write. Comparing with
    // an empty QByteArray therefore proves that the file exists and has no bytes.
    QByteArray contenuto(const QString& nome) const {
        QFile f(percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mancante>");
    }
    // The lines of a file without their CR LF; each must end so.
    QStringList righe(const QString& nome) const {
        // Taking off the last CR LF before the split avoids a final empty line: A| CR LF B| CR LF
        // splits into A| CR and B|, and the CR left on the inner lines goes in the loop. An empty
        // file must return early, since splitting it would give one empty line. Latin-1 turns one
        // byte into one character, so positions in the lines are positions in the file.
        const QByteArray b = contenuto(nome);
        QStringList r;
        if (b.isEmpty())
            return r;
        EXPECT_TRUE(b.endsWith("|\r\n")) << nome.toStdString();
        for (const QByteArray& riga : b.chopped(2).split('\n'))
            r << QString::fromLatin1(riga.endsWith('\r') ? riga.chopped(1) : riga);
        return r;
    }

    // A default QVariant() is stored as Null, while the discounts default to 0. esterno carries
    // the visit number and its suffix, such as 12-1, and gruppo the group of the round.
    void cliente(const QString& codice, const QVariant& esterno, const QVariant& gruppo,
                 const QVariant& listino = QVariant(), const QVariant& sco1 = 0,
                 const QVariant& sco2 = 0) {
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_esterno, cod_gruclifor, "
                 "cod_listino, prc_sco1, prc_sco2) VALUES (?, 'C', ?, ?, ?, ?, ?)",
                 {codice, esterno, gruppo, listino, sco1, sco2});
    }
    // The link to the customer is the code alone: cod_anagra must equal cod_clifor. Address,
    // province and telephones stay Null.
    void anagrafica(const QString& codice, const QVariant& cap = QVariant(),
                    const QVariant& localita = QVariant()) {
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_cap_res, "
                 "des_localita_res) VALUES (?, ?, ?, ?)",
                 {codice, QStringLiteral("Cliente ") + codice, cap, localita});
    }

    // The small company of the expected files.
    void riempiPiccola() {
        // The files under terminali/ in the fixture folder are the expected output for these rows,
        // so a change here needs a matching change there. Codes go in out of order, A02 before A01
        // and D02 before D01, so that a file in mere order of insertion would differ from a sorted
        // one.
        a.esegui("INSERT INTO XX_TAB_TERMINALI (cod_ter, cod_dep_ter, targa_ter, cod_ven_ter, "
                 "nome_ven_ter, om_im_20, om_im_10, om_im_04, om_to_20, om_to_10, om_to_04, "
                 "new_cli_ter) VALUES ('001', 'D01', 'ab123cd', '7', 'Mario Rossi', 'O20', "
                 "'O10', 'O04', 'T20', 'T10', 'T04', 'C99')");
        a.esegui("INSERT INTO CO_AGENTI (cod_agente) VALUES ('A02'), ('A01')");
        // Agent A02 has no row here and customers 000102 and 000632 have several Nulls, yet the
        // test on the expected files wants no message: these gaps must pass in silence.
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, "
                 "des_localita_res, sig_prov_res, cod_piva, sig_tel_res, sig_tel2_res, "
                 "sig_fax_res) VALUES "
                 "('A01', 'Agente Uno', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                 "('000101', 'Bar Centrale', 'Via Roma 1', '10100', 'Torino', 'TO', "
                 "'01234567890', '011123', NULL, '011999'), "
                 "('000102', 'Trattoria', NULL, '10200', NULL, NULL, NULL, NULL, NULL, NULL), "
                 "('000632', 'Enoteca', 'Corso Francia 3', NULL, 'Rivoli', 'TO', NULL, NULL, "
                 "NULL, NULL)");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, des_indir, des_loc) VALUES "
                 "('D02', 'Furgone', NULL, NULL), ('D01', 'Deposito uno', 'Via Po 1', 'Torino')");
        a.esegui(a.archivi(), "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile, "
                              "ind_tipo_iva, des_iva) VALUES ('E15', 0, 0, 'E', 'Esente art.15'), "
                              "('41', 4.5, NULL, 'N', 'Non imp. art.41'), "
                              "('22', 22, 0, 'I', 'Iva 22%')");
        a.esegui("INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES "
                 "('G1', 'S2', 'Vini bianchi'), ('G1', 'S1', 'Vini rossi')");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_iva_ven, "
                 "cod_grumerc, cod_sgrumerc, qta_pes_netto_kg) VALUES "
                 "('ARTICOLO1234567', 'Cesto', 'PZ', '22', 'G1', 'S2', 2), "
                 "('ART2', 'Olio', 'LT', NULL, NULL, NULL, NULL), "
                 "('ART1', 'Vino rosso', 'BT', '22', 'G1', 'S1', 0.75), "
                 "('ART4', 'Spumante', 'BT', '22', 'G1', 'S2', 1.5)");
        // ART1 has three prices: only the one for L1 and D01 belongs to terminal 001, whose depot
        // is D01. The rows for D02 and L2 would show a missing filter.
        a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, "
                 "Prz_Listino, prc_sconto1, prc_sconto2, prc_sconto3) VALUES "
                 "('ART1', 'L2', 'D01', 1, 3.2, 0, 0, 0), "
                 "('ARTICOLO1234567', 'L1', 'D01', 1, 1.5, 5, 2.5, 0), "
                 "('ART1', 'L1', 'D02', 1, 9, 10, 0, 0), "
                 "('ART2', 'L1', 'D01', 1, 8, 0, 5, 0), "
                 "('ART1', 'L1', 'D01', 1, 3.5, 10, 0, 0)");
        // 000900 is the one row that is not of type C. It shares list and group with the
        // customers, so only ind_clifor can keep it out of their files.
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, cod_esterno, "
                 "cod_gruclifor, Cod_Pag, Cod_Iva, flg_stp_prz_bolla, prc_sco1, prc_sco2) VALUES "
                 "('000632', 'C', 'L2', '1-2', 'G02', 'R60', '22', '0', 0, 0), "
                 "('000101', 'C', 'L1', '1-1', 'G01', 'R30', '22', '1', 10, 7.5), "
                 "('000900', 'F', 'L1', '9', 'G01', NULL, NULL, NULL, 0, 0), "
                 "('000102', 'C', 'L1', '2', 'G01', NULL, NULL, NULL, 0, 0)");
        a.esegui(a.archivi(), "INSERT INTO CA_PAGAMT (cod_pag, des_pag) VALUES "
                              "('R60', 'Rimessa 60'), ('R30', 'Rimessa 30 gg')");
        a.esegui(a.archivi(), "INSERT INTO CA_PAGAMR (Cod_Pag, num_riga, ind_data_scad, "
                              "num_giorni) VALUES ('R60', 2, 1, 60), ('R30', 1, 4, 30), "
                              "('R60', 1, 1, 30)");
    }

    // Runs the whole preparation with the terminal and price list of the small company as
    // defaults; the progress texts are dropped.
    void prepara(const QString& terminale = QStringLiteral("001"),
                 const QString& listino = QStringLiteral("L1")) {
        preparaDatiTerminale(host(), cartella.path(), terminale, listino, [](const QString&) {});
    }
};

// Compares whole files byte by byte, under the same names as in the fixture folder. The two
// literal checks after the loop hold without those files and show the start of a record and the
// closing marker.
TEST_F(FileTerminaliProva, FileUgualiAiFileAttesi) {
    riempiPiccola();
    prepara();
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("\n").toStdString();
    for (const QString& nome : fileDatiTerminale(QStringLiteral("001"))) {
        QFile atteso(QDir(CartelleProva::fixture()).filePath(QStringLiteral("terminali/") + nome));
        ASSERT_TRUE(atteso.open(QIODevice::ReadOnly)) << nome.toStdString();
        EXPECT_EQ(contenuto(nome), atteso.readAll()) << nome.toStdString();
    }
    EXPECT_TRUE(contenuto("datiterm_001.txt")
                    .startsWith("001|D01       |AB123CD             |0000000007|"));
    EXPECT_EQ(contenuto("001_OK.txt"), QByteArray("Fine\r\n"));
}

TEST_F(FileTerminaliProva, LunghezzaDelleRigheDiOgniFile) {
    riempiPiccola();
    prepara();
    // Widths count the bars but not CR LF: for agenti, 10 + 1 + 50 + 1 = 62. Tests that pick
    // fields with mid rely on these fixed widths.
    const std::pair<const char*, int> lunghezze[] = {
        {"datiterm", 133},  {"agenti", 62},    {"depositi", 166},   {"clienti", 341},
        {"girivisita", 48}, {"codiva", 72},    {"sottoclassi", 73}, {"articoli", 199},
        {"listini", 71},    {"condpers", 131}, {"pagamenti", 101}};
    for (const auto& [prefisso, lunghezza] : lunghezze) {
        const QStringList r = righe(QString::fromLatin1(prefisso) + QStringLiteral("_001.txt"));
        // Without this an empty file would pass, as the loop below would have nothing to check.
        ASSERT_FALSE(r.isEmpty()) << prefisso;
        for (const QString& riga : r)
            EXPECT_EQ(riga.size(), lunghezza) << prefisso;
    }
}

// No row exists for terminal 009, but its record is still written: the code it was asked for, a
// zero seller code and blanks. Its depot is blank as well, so no price matches, and the two files
// that depend on the depot are created empty.
TEST_F(FileTerminaliProva, TerminaleSenzaRigaEDepositoVuoto) {
    riempiPiccola();
    prepara(QStringLiteral("009"));
    const QStringList r = righe("datiterm_009.txt");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.front(), QStringLiteral("009|") + QString(10, u' ') + u'|' + QString(20, u' ') +
                             QStringLiteral("|0000000000|") + QString(50, u' ') +
                             QStringLiteral("|   |   |   |   |   |   |") + QString(10, u' ') +
                             u'|');
    EXPECT_EQ(contenuto("listini_009.txt"), QByteArray());
    EXPECT_EQ(contenuto("condpers_009.txt"), QByteArray());
    // The empty price list is reported once, the empty personal conditions not at all.
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi().front().startsWith(
        QStringLiteral("Si è verificato un errore sul campo  0 della Sub Genera_file_Listini")));
}

TEST_F(FileTerminaliProva, TabelleVuoteDannoUnRiportoEFileVuoti) {
    prepara();
    // Field number 0 marks a report on the table as a whole rather than on a field. The full stop
    // added to the filter ends the Sub's name, so a longer name cannot match.
    for (const char* generatore :
         {"Genera_file_Agenti", "Genera_file_Depositi", "Genera_file_Codiva",
          "Genera_file_Sottoclassi", "Genera_file_Articoli", "Genera_file_Listini",
          "Genera_file_Pagamenti", "Genera_file_Clienti", "Genera_File_Girivisita"})
        EXPECT_EQ(a.dialoghi.testi()
                      .filter(QStringLiteral("campo  0 della Sub ") +
                              QString::fromLatin1(generatore) + u'.')
                      .size(),
                  1)
            << generatore;
    // One for each generator listed above, so the terminal's own record and the personal
    // conditions report nothing on empty tables.
    EXPECT_EQ(a.dialoghi.testi().size(), 9);
    EXPECT_EQ(contenuto("clienti_001.txt"), QByteArray());
    EXPECT_EQ(contenuto("001_OK.txt"), QByteArray("Fine\r\n"));
}

// The old marker is longer than the new one, so writing over it without cutting the file would
// leave its tail after Fine.
TEST_F(FileTerminaliProva, MarcatorePrecedenteSostituito) {
    QFile vecchio(percorso("001_OK.txt"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("Vecchio contenuto piu lungo\r\n");
    vecchio.close();
    riempiPiccola();
    prepara();
    EXPECT_EQ(contenuto("001_OK.txt"), QByteArray("Fine\r\n"));
}

TEST_F(FileTerminaliProva, ClientiSuffissoDiGiroLocalitaESconti) {
    // The pair is read from positions 331 and 333. Suffix 1 sets the first flag, 2 the second, no
    // suffix both, and any other, here 3, neither.
    const std::pair<QVariant, const char*> casi[] = {{QStringLiteral("12-1"), "SN"},
                                                     {QStringLiteral("12-2"), "NS"},
                                                     {QStringLiteral("12"), "SS"},
                                                     {QStringLiteral("12-"), "SS"},
                                                     {QVariant(), "SS"},
                                                     {QStringLiteral("12-3"), "NN"}};
    int n = 0;
    for (const auto& [esterno, atteso] : casi) {
        const QString codice = QStringLiteral("00020%1").arg(n++);
        cliente(codice, esterno, QStringLiteral("G"));
        anagrafica(codice);
    }
    cliente("000632", QVariant(), QVariant(), QVariant(), 10, 7.5);
    anagrafica("000632", QStringLiteral("10100"), QVariant());
    cliente("000700", QVariant(), QVariant());
    anagrafica("000700", QVariant(), QStringLiteral("Rivoli"));
    const ContestoHost h = host();
    FileTerminali f(h);
    f.Genera_file_Clienti(percorso("c.txt"));
    const QStringList r = righe("c.txt");
    ASSERT_EQ(r.size(), 8);
    for (size_t i = 0; i < std::size(casi); ++i)
        EXPECT_EQ(r.at(static_cast<qsizetype>(i)).mid(331, 1) +
                      r.at(static_cast<qsizetype>(i)).mid(333, 1),
                  QString::fromLatin1(casi[i].second))
            << i;
    // Postcode and locality share one field of 50. When one of them is Null the other stands
    // alone, with no leading blank.
    EXPECT_EQ(r.at(6).mid(113, 50), QStringLiteral("10100").leftJustified(50));
    EXPECT_EQ(r.at(7).mid(113, 50), QStringLiteral("RIVOLI").leftJustified(50));
    EXPECT_EQ(r.at(6).mid(290, 13), QStringLiteral(" 10,00|  7,50"));
    for (qsizetype i = 0; i < r.size(); ++i)
        EXPECT_EQ(r.at(i).mid(339, 1), i == 6 ? QStringLiteral("S") : QStringLiteral("N")) << i;
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

// A missing registry row is not the same as Null columns in a row that exists: here each of the
// eight fields taken from it is reported. The line is still written at full width, and what comes
// from CO_CLIFOR, such as the price list at 273, is kept.
TEST_F(FileTerminaliProva, ClienteSenzaAnagraficaRiportatoEBianco) {
    cliente("000301", QVariant(), QVariant(), QStringLiteral("L1"));
    const ContestoHost h = host();
    FileTerminali f(h);
    f.Genera_file_Clienti(percorso("c.txt"));
    const QStringList r = righe("c.txt");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.front().size(), 341);
    EXPECT_EQ(r.front().mid(11, 50), QString(50, u' '));
    EXPECT_EQ(r.front().mid(273, 10), QStringLiteral("L1").leftJustified(10));
    // Name, address, locality, province, VAT number and the three telephones.
    EXPECT_EQ(a.dialoghi.testi().size(), 8);
    EXPECT_TRUE(a.dialoghi.testi().front().contains(
        QStringLiteral("campo  2 della Sub Genera_file_Clienti")));
}

TEST_F(FileTerminaliProva, GiriDiVisita) {
    // In the order of the external codes as texts within the group.
    cliente("000401", QStringLiteral("03"), QStringLiteral("G1"));
    // 03, 3 and 3-1 all give number 3 within G1. The first in text order, 03 of 000401, is kept,
    // and the other two are dropped with a message.
    cliente("000402", QStringLiteral("3"), QStringLiteral("G1"));
    cliente("000403", QStringLiteral("3-1"), QStringLiteral("G1"));
    // This code and the next three give number 0 and are left out without a message.
    cliente("000404", QStringLiteral("0"), QStringLiteral("G1"));
    cliente("000405", QStringLiteral("-1"), QStringLiteral("G1"));
    cliente("000406", QStringLiteral("abc"), QStringLiteral("G1"));
    cliente("000407", QStringLiteral("0-2"), QStringLiteral("G1"));
    cliente("000408", QStringLiteral("7"), QStringLiteral("G1"));
    // As text, 150 sorts between 03 and 3. The duplicate check must therefore remember numbers
    // already used in the group, since comparing with the previous line would let 000402 through.
    // The two customers with 150 are both kept, with no message.
    cliente("000409", QStringLiteral("150"), QStringLiteral("G1"));
    cliente("000410", QStringLiteral("150"), QStringLiteral("G1"));
    // Number 3 is free again in a new group. The next two customers, one without an external code
    // and one without a group, are left out in silence.
    cliente("000411", QStringLiteral("3"), QStringLiteral("G2"));
    cliente("000412", QVariant(), QStringLiteral("G2"));
    cliente("000413", QStringLiteral("4"), QVariant());
    const ContestoHost h = host();
    FileTerminali f(h);
    f.Genera_File_Girivisita(percorso("g.txt"));
    const QStringList r = righe("g.txt");
    QStringList codici;
    for (const QString& riga : r)
        codici << riga.left(10).trimmed() + u'/' + riga.mid(11, 3) + u'/' +
                      riga.mid(15, 10).trimmed();
    EXPECT_EQ(codici, (QStringList{"G1/003/000401", "G1/150/000409", "G1/150/000410",
                                   "G1/007/000408", "G2/003/000411"}));
    // Both messages name 000401, the customer that kept the number, even though 000402 was dropped
    // just before 000403.
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{QStringLiteral("Attenzione, il cliente <000402> ha lo stesso "
                                          "progressivo di giro del cliente <000401> e pertanto "
                                          "verrà scartato."),
                           QStringLiteral("Attenzione, il cliente <000403> ha lo stesso "
                                          "progressivo di giro del cliente <000401> e pertanto "
                                          "verrà scartato.")}));
    EXPECT_EQ(r.front().mid(37, 10), QStringLiteral("000401    "));
}

TEST_F(FileTerminaliProva, ArticoliListiniECondizioniPersonali) {
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, qta_pes_netto_kg) VALUES "
             "('ABCDEFGHIJKLMNO', 'lungo', 'PZ', NULL)");
    for (const char* c : {"000501", "000502", "000503"})
        cliente(QString::fromLatin1(c), QVariant(), QVariant(), QStringLiteral("L"));
    cliente("000504", QVariant(), QVariant(), QStringLiteral("M"));
    // Each row tests one filter. X5 belongs to another depot and stays out of both price files. X3
    // has a first discount of 0 and X4 a Null one: they are in the price list but not in the
    // personal conditions, although their second and third discounts are 5.
    a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino, "
             "prc_sconto1, prc_sconto2, prc_sconto3) VALUES "
             "('ABCDEFGHIJKLMNO', 'L', 'D01', 1, 1.5, 10, 0, 0), "
             "('X2', 'L', 'D01', 1, 2.1234567, 7.5, 1, 2), "
             "('X3', 'L', 'D01', 1, 2, 0, 5, 5), "
             "('X4', 'L', 'D01', 1, 2, NULL, 5, 5), "
             "('X5', 'L', 'D02', 1, 2, 3, 0, 0)");
    const ContestoHost h = host();
    FileTerminali f(h);
    // The generators are called directly here, so the depot and the list that select the prices
    // have to be set by hand first.
    f.Dep_Lav = QStringLiteral("D01");
    f.listinoSconti = QStringLiteral("L");
    f.Genera_file_Articoli(percorso("a.txt"));
    f.Genera_file_Listini(percorso("l.txt"));
    f.Genera_file_CondPers(percorso("p.txt"));
    const QStringList art = righe("a.txt");
    ASSERT_EQ(art.size(), 1);
    EXPECT_EQ(art.front().left(20), QStringLiteral("ABCDEFGHIJKLMNO     "));
    EXPECT_EQ(art.front().mid(144, 12), QStringLiteral("        ,000"));
    EXPECT_EQ(art.front().mid(76, 3), QStringLiteral("   "));
    const QStringList lis = righe("l.txt");
    ASSERT_EQ(lis.size(), 4);
    EXPECT_EQ(lis.front().mid(13, 10), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(lis.front().mid(35, 19), QStringLiteral("           1,500000"));
    // Six decimals, cut and not rounded: 2.1234567 would round to 2,123457.
    EXPECT_EQ(lis.at(1).mid(35, 19), QStringLiteral("           2,123456"));
    const QStringList cp = righe("p.txt");
    QStringList coppie;
    for (const QString& riga : cp)
        coppie << riga.left(6) + u'/' + riga.mid(11, 20).trimmed();
    // Three customers have list L and two articles have a first discount above zero, which makes 3
    // x 2 = 6 lines, by customer and then by article.
    EXPECT_EQ(coppie, (QStringList{"000501/ABCDEFGHIJKLMNO", "000501/X2", "000502/ABCDEFGHIJKLMNO",
                                   "000502/X2", "000503/ABCDEFGHIJKLMNO", "000503/X2"}));
    EXPECT_EQ(cp.at(1).mid(97, 20), QStringLiteral("  7,50|  1,00|  2,00"));
    // The list is the one given, whatever the customers' own.
    f.listinoSconti = QStringLiteral("M");
    // Written over the earlier file of the same name. No price exists for list M, so the file must
    // end up empty, without a message, though customer 000504 has that list.
    f.Genera_file_CondPers(percorso("p.txt"));
    EXPECT_TRUE(righe("p.txt").isEmpty());
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

TEST_F(FileTerminaliProva, Pagamenti) {
    a.esegui(a.archivi(), "INSERT INTO CA_PAGAMT (cod_pag, des_pag) VALUES ('P3', 'tre'), "
                          "('P8', 'otto'), ('P12', 'dodici'), ('P0', 'nessuna')");
    // Adds quante instalments due after 30, 60, 90 days and so on. Only the first takes
    // primaScadenza; the others get 1, so a generator that read a later row would show the wrong
    // code.
    const auto rate = [this](const QString& codice, int quante, int primaScadenza) {
        for (int i = 1; i <= quante; ++i)
            a.esegui(a.archivi(),
                     "INSERT INTO CA_PAGAMR (Cod_Pag, num_riga, ind_data_scad, num_giorni) "
                     "VALUES (?, ?, ?, ?)",
                     {codice, i, i == 1 ? primaScadenza : 1, 30 * i});
    };
    rate("P3", 3, 4);
    rate("P8", 8, 1);
    rate("P12", 12, 0);
    const ContestoHost h = host();
    FileTerminali f(h);
    f.Genera_file_Pagamenti(percorso("p.txt"));
    const QStringList r = righe("p.txt");
    ASSERT_EQ(r.size(), 4);
    // P0, P12, P3, P8 in code order.
    EXPECT_EQ(r.at(0).mid(62), QStringLiteral("6|0|  |000|000|000|000|000|000|000|000|"));
    // Twelve instalments, but the count field has one character and keeps the 1 of 12. Six due
    // days are filled, up to 180, and the last two places stay at 000; P8 shows the same limit
    // with eight.
    EXPECT_EQ(r.at(1).mid(62), QStringLiteral("6|1|DF|030|060|090|120|150|180|000|000|"));
    // A first row with 4 gives FM; 1 and 0 give DF, as in the lines for P8 and P12. Without
    // instalments, as in P0, the code is blank.
    EXPECT_EQ(r.at(2).mid(62), QStringLiteral("6|3|FM|030|060|090|000|000|000|000|000|"));
    EXPECT_EQ(r.at(3).mid(62), QStringLiteral("6|8|DF|030|060|090|120|150|180|000|000|"));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

TEST_F(FileTerminaliProva, FileCheNonSiPuoCreareRiportatoELaPreparazioneProsegue) {
    riempiPiccola();
    // A folder where the agents file should be.
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("agenti_001.txt")));
    prepara();
    EXPECT_FALSE(
        a.dialoghi.testi().filter(QStringLiteral("della Sub Genera_file_Agenti")).isEmpty());
    // Customers and visit rounds do not need the agents file: the three customers of the small
    // company are still written, and the marker still closes the run.
    EXPECT_EQ(righe("girivisita_001.txt").size(), 3);
    EXPECT_EQ(contenuto("001_OK.txt"), QByteArray("Fine\r\n"));
}

} // namespace
