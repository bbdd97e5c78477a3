/*
 * Drives the print run of the wine cellar register against a small test database and checks what
 * comes out and what is stored. The base fixture seeds one month of movements, opens the window,
 * fills it and presses its OK button, while scripted dialogs record each message and supply the
 * answers and the file name. The derived fixture skips the button: it takes the state from a
 * prepared window and hands it to the run with a request built by hand. Both share the seeded
 * tables, so the expected numbers in the tests follow from the rows inserted in SetUp. Stored
 * effects are read back through three small text helpers, for the row flags, the category totals
 * and the progress row, so a test can compare them before and after a run.
 */
#include "AmbienteFinestreVino.h"
#include "RegolaRiepilogoCategorie.h"

#include "hostdb/ContestoHost.h"
#include "registers/ChiusuraRegistro.h"
#include "registers/TotaliCatVino.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/ParametriRegistroCantina.h"
#include "suitedb/RecordProgressivi.h"
#include "support/ControlliDiProva.h"
#include "support/RigheSuPdf.h"
#include "wine/register/EsecuzioneRegistroCantina.h"
#include "wine/register/FrmRegcom.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

namespace {

// Each full line of the register is 134 characters wide. The rule below has the same width: eight
// columns of 6, 10, 8, 30, 12, 12, 18 and 30 characters make 126, and the eight bars after them
// bring it to 134.
const QString kUguali(134, u'=');
const QString kRegolaRegistroCantina =
    QStringLiteral("------|----------|--------|------------------------------|----"
                   "--------|------------|------------------|------------------"
                   "------------|");

// The text is padded to 116 columns before the sheet number is added: 116, plus 10 for the label,
// 4 for a number such as 0008 and 4 for the closing mark, gives 134. The sheet number must
// therefore be passed as four digits, or the line no longer matches the rules around it.
QString titolo(const QString& foglio) {
    return QStringLiteral(
               "===  R E G I S T R O   GENERALE DI CARICO SCARICO      Societa': CANTINA "
               "DEMO SRL")
               .leftJustified(116) +
           QStringLiteral("Foglio n. ") + foglio + QStringLiteral(" ===");
}

// Returns the eight lines that open each register sheet. The kind of print is appended to the
// fourth line, which is why a test can check that line alone through index 3. The summary sheet
// has a heading of its own and uses only the title line from here.
QStringList intestazioneRegistro(const QString& foglio, const QString& modo) {
    return {kUguali,
            titolo(foglio),
            kUguali,
            "     Da Data: 01/04/2024     A data: 30/04/2024 - Deposito:001 - Cantina - " + modo,
            kRegolaRegistroCantina,
            modo.startsWith(u"STAMPA DI PROVA")
                ? QStringLiteral("Progr.|Data      |Numero  |Descrizione Categoria Vino    |Carico "
                                 "     |Scarico     |Descrizione       |Ragione Sociale    Codice  "
                                 "   |")
                : QStringLiteral("Progr.|Data      |Numero  |Descrizione Categoria Vino    |Carico "
                                 "     |Scarico     |Descrizione       |Ragione Sociale "
                                 "Cliente/Fornit|"),
            modo.startsWith(u"STAMPA DI PROVA")
                ? QStringLiteral("Riga  |Documento |Document|Numero del lotto              |Litri  "
                                 "     |Litri       |Operazione        |Cliente/Fornitore  "
                                 "Articolo   |")
                : QStringLiteral("Riga  |Documento |Document|Numero del lotto              |Litri  "
                                 "     |Litri       |Operazione        |                          "
                                 "    |"),
            kRegolaRegistroCantina};
}

// The fixture of a month of depot 001: two purchases and two sales, one with a comment row,
// and a movement of depot 002; last final print 31/03/2024 at row 120, page 7.
class EsecuzioneRegistroCantinaTest : public AmbienteFinestreVino {
protected:
    // Each call of prepara replaces this window; the new one is built before the old one is
    // destroyed. The control helper c looks inside it, so it must be set before any control is
    // read or written.
    std::unique_ptr<FrmRegcom> finestra;

    // The order of the inserts matters in places: a movement head must exist before its rows,
    // because the rows copy their dates from it. An ASSERT that fails here ends SetUp at once, and
    // the test body is then not run on half a fixture.
    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        // The window named Par_RCom is replaced by a stub that returns an empty QVariant, so a
        // test does not wait for someone to close a real modal window.
        finestre.modali.insert(QStringLiteral("Par_RCom"),
                               [](const Apertura&) { return QVariant(); });
        // The page lengths of 20 keep the sheets short. In the final print below each expected
        // sheet holds 17 lines, so a register of only four numbered rows already crosses a page
        // break and the tests see a second heading.
        IniFile ini(stato.fileImpostazioni);
        for (const auto& [chiave, valore] : {std::pair{"lunghezza", "20"},
                                             {"lunghezza_O", "20"},
                                             {"Top", "0"},
                                             {"Bottom", "0"},
                                             {"Orientamento", "ORIZZONTALE"}})
            ini.write(QStringLiteral("Laser,HP,LPT1:"), QString::fromLatin1(chiave),
                      QString::fromLatin1(valore));
        a.esegui("DELETE FROM MG_DEPOSITI");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce) VALUES "
                 "('001', 'Cantina', 0, 0), ('002', 'Magazzino', 0, 0)");
        stato.parametri.Azienda_Sel = QStringLiteral("AZ1");
        // 2024 is the only accounting year seeded here for the company. The check that refuses a
        // period in 2031 depends on that, so adding years to this table can change its outcome.
        a.esegui(a.archivi(),
                 "INSERT OR REPLACE INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
                 "cod_attivita_cont, ind_stato_eserc_mg) VALUES ('AZ1', 2024, '01', 'A')");
        // The company database's name has no "_": the whole name is the party code.
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES (?, 'CANTINA DEMO "
                 "SRL'), ('000123', 'AZIENDA AGRICOLA BIANCHI'), ('000456', 'ENOTECA VERDI')",
                 {AmbienteTools::kAzienda});
        // The sign decides the column of a movement: CAR, with a plus, loads the cellar and SCA,
        // with a minus, unloads it.
        a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, "
                              "ind_controparte, ind_funz_caumag) VALUES ('CAR', '+', '0', '1'), "
                              "('SCA', '-', '0', '1')");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag) VALUES "
                 "('ACQ', 'Acquisto uve', 'CAR'), ('VEN', 'Vendita sfuso', 'SCA')");
        a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES "
                 "('BIANCO', 'Bianco DOC'), ('ROSSO', 'Rosso da tavola')");
        // The category code goes in des_campo_libero3 and links an article to the description
        // printed in the register: VR01 gives ROSSO and so 'Rosso da tavola'. The principal unit
        // is LT with factors of 1, so a quantity in litres is printed as it was entered, 300 as
        // 300,000.
        for (const auto& [codice, categoria] : {std::pair{"VR01", "ROSSO"}, {"VB01", "BIANCO"}}) {
            a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                     "des_campo_libero4, cod_grumerc) VALUES (?, ?, ?, '1', 'VIN')",
                     {QString::fromLatin1(codice), QString::fromLatin1(codice),
                      QString::fromLatin1(categoria)});
            a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                     "mlt_unimis_div) VALUES (?, 'LT', 1, 1, 1)",
                     {QString::fromLatin1(codice)});
        }
        // ROSSO starts with 1000 loaded and 400 unloaded, which the summary shows as a previous
        // balance of 600. BIANCO gets no row on purpose of the expected results: its balance
        // starts from zero, and a final print has to create the row.
        ASSERT_TRUE(
            Scrive_su_XX_PRO_CATVINO(a.azienda, 0, {"ROSSO", "001", 2024}, 1000, 400).trovato());
        // Depot 001 loads 300 and unloads 100 of ROSSO, then loads 250 and unloads 50 of BIANCO.
        // Document numbers with the series A are printed as number, slash and series, so 7 becomes
        // 7/A. Changing a quantity or a date here changes the expected register, the summary and
        // the stored totals of several tests.
        testa(501, "2024-04-03", "ACQ", "CAR", "000123", "15", QVariant(), "001");
        riga(501, 1, "A", "VR01", 300, "CAR", QVariant(), QVariant(), "001");
        riga(501, 2, "C", "", 0, "", QVariant(), "Uve da vigneto Colle", "001");
        testa(502, "2024-04-10", "VEN", "SCA", "000456", "7", "A", "001");
        riga(502, 1, "A", "VR01", 100, "SCA", QVariant(), QVariant(), "001");
        testa(503, "2024-04-15", "ACQ", "CAR", "000123", "16", QVariant(), "001");
        riga(503, 1, "A", "VB01", 250, "CAR", QVariant(), QVariant(), "001");
        testa(504, "2024-04-20", "VEN", "SCA", "000456", "8", "A", "001");
        // This row already carries a flag with its second digit set. It shows that a final print
        // sets only the first digit and keeps the rest of the string.
        riga(504, 1, "A", "VB01", 50, "SCA", "010000000000000", QVariant(), "001");
        testa(505, "2024-04-12", "ACQ", "CAR", "000123", "3", QVariant(), "002");
        riga(505, 1, "A", "VR01", 70, "CAR", QVariant(), QVariant(), "002");

        ContestoSuite s{a.azienda, a.dialoghi};
        ParametriRegistroCantina p;
        p.layout = ParametriRegistroCantina::layoutPredefiniti();
        p.impostaOpzione(ParametriRegistroCantina::kSalvato, true);
        ASSERT_TRUE(salvaParametriRegistroCantina(s.azienda, false, p).ok());
        ASSERT_TRUE(
            Scrive_su_XX_PRO_REGLUTEM(s.azienda, 0, "RCOM", "001", 2024, 120, 7, "31/03/2024")
                .ok());
        // The telematic parameters name depot 001.
        auto esportazione = apriParametriExportVino(s);
        ASSERT_TRUE(esportazione.trovato());
        esportazione.valore.telematici.depositi[0] = QStringLiteral("001");
        ASSERT_FALSE(salvaParametriExportVino(s, esportazione.valore).has_value());
    }

    // Inserts the head of a movement. The one date given serves both as movement date and as
    // document date, and the hour is fixed at 10:00, so movements on different days follow each
    // other by date alone.
    void testa(int prg, const char* data, const char* tipo, const char* causale,
               const char* cliente, const char* numero, const QVariant& serie, const char* dep) {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, ora_movimento, Dat_Doc, "
                 "cod_dep_mov, cod_tipodoc, Cod_Caumag, cod_clifor_c, ind_clifor_c, Des_Num_Doc, "
                 "sig_serie_doc, num_esercizio) VALUES (?, ?, '10:00', ?, ?, ?, ?, ?, 'C', ?, ?, "
                 "2024)",
                 {prg, data, data, dep, tipo, causale, cliente, numero, serie});
    }
    // Inserts one row under an existing head. NULLIF turns an empty article or cause into NULL, as
    // the comment row of movement 501 needs. Both dates are read from the head by subquery and
    // would be NULL if the head were missing. The depot is passed separately, so a test can give a
    // row a depot other than that of its head.
    void riga(int prg, int n, const char* tipo, const char* art, double qta, const char* causale,
              const QVariant& flag, const QVariant& descrizione, const char* dep) {
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Qta_Merce, Cod_Caumag, cod_dep_mov, des_campo_libero6, "
                 "Des_articolo_riga, Cod_Um_Doc, num_esercizio, dat_movimento, Dat_Doc) VALUES (?, "
                 "?, ?, ?, NULLIF(?, ''), ?, NULLIF(?, ''), ?, ?, ?, 'LT', 2024, (SELECT "
                 "dat_movimento FROM MG_MOVMAGT WHERE prg_movimento = ?), (SELECT Dat_Doc FROM "
                 "MG_MOVMAGT WHERE prg_movimento = ?))",
                 {prg, n, n, tipo, art, qta, causale, dep, flag, descrizione, prg, prg});
    }

    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    // Setting the text from code does not make a QLineEdit report that editing has finished. The
    // focus is put on the field first and then moved to the OK button, so the field loses it as it
    // would when a user leaves it.
    void scrivi(const QString& nome, const QString& t) {
        auto* f = c<QLineEdit>(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>(QStringLiteral("CmdOK"))->setFocus();
    }
    // The window on depot 001 with a kind of run, a device and a period.
    void prepara(const char* tipo, const char* dispositivo, const QString& da = "01/04/2024",
                 const QString& a_ = "30/04/2024") {
        // The window has to be shown before focus can move between its controls. The depot is
        // chosen first, by position, so index 0 relies on 001 being the first entry of the list.
        finestra = std::make_unique<FrmRegcom>(contesto());
        mostraFinestraDiProva(finestra.get());
        auto* combo = c<QComboBox>("Deposito_Sel");
        combo->setFocus();
        combo->setCurrentIndex(0);
        c<QWidget>("CmdOK")->setFocus();
        c<QRadioButton>(tipo)->setChecked(true);
        c<QRadioButton>(dispositivo)->setChecked(true);
        // An empty start date leaves both dates as the window proposes them; the end date passed
        // in is then ignored too. The control print tests use this.
        if (da.isEmpty())
            return;
        // The end date is written first, so when the start field loses the focus the end field
        // already holds its new value. In the other order a start in May would for a moment stand
        // against the old end date.
        scrivi("TDataF", a_);
        scrivi("TData", da);
    }
    void ok() { c<QAbstractButton>(QStringLiteral("CmdOK"))->click(); }

    QString file() const { return cartella.filePath(QStringLiteral("registro.txt")); }
    // Splits the printed file at its CR LF line ends. The file ends with a line end, so the split
    // leaves one empty piece at the end, which removeLast takes off. A file that cannot be opened
    // marks the test as failed but still returns an empty list, so callers that index the result
    // should use value or check the size first.
    QStringList righeFile() const {
        QFile f(file());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList righe = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        righe.removeLast();
        return righe;
    }
    // Gives one entry for each article row, in movement order, with a database NULL shown as the
    // word Null so that it differs from an empty string. Comment rows are filtered out, so the
    // seeded movements 501 to 505 give exactly five entries.
    QStringList flag() {
        QStringList r;
        const auto righe = a.azienda.righe("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE "
                                           "ind_tiporiga = 'A' ORDER BY prg_movimento");
        for (const QSqlRecord& x : righe.valore)
            r << (x.value(0).isNull() ? QStringLiteral("Null") : x.value(0).toString());
        return r;
    }
    // Writes each stored total as category/depot/year, then loaded and unloaded quantity, for
    // example ROSSO/001/2024 1000 400. A category without a row does not appear at all, which lets
    // a test tell a missing row from one with zeros.
    QStringList totali() {
        QStringList r;
        const auto righe = a.azienda.righe("SELECT cod_cat, cod_dep, num_esercizio, qta_carichi, "
                                           "qta_scarichi FROM XX_PRO_CATVINO ORDER BY cod_cat");
        for (const QSqlRecord& x : righe.valore)
            r << QStringLiteral("%1/%2/%3 %4 %5")
                     .arg(x.value(0).toString(), x.value(1).toString(), x.value(2).toString())
                     .arg(x.value(3).toDouble())
                     .arg(x.value(4).toDouble());
        return r;
    }
    // Reads the progress row of depot 001 for 2024 and joins last row number, last page and last
    // date, for example 120 7 31/03/2024. The depot and year are fixed, so a test that works on
    // other depots has to query the table itself.
    QString progressivoMemorizzato() {
        ContestoSuite s{a.azienda, a.dialoghi};
        qint32 riga = 0;
        qint16 pagina = 0;
        QString data;
        Leggi_XX_PRO_REGLUTEM(s, "RCOM", "001", 2024, riga, pagina, data);
        return QStringLiteral("%1 %2 %3").arg(riga).arg(pagina).arg(data);
    }
    QString testoEtichetta(const char* nome) { return c<QLabel>(nome)->text(); }
};

// The flags as SetUp leaves them, in movement order. A test that expects nothing to be stored
// compares against this list.
const QStringList kFlagIniziali{"Null", "Null", "Null", "010000000000000", "Null"};

// Follows one final print from the button to the tables. Numbering goes on from the stored row 120
// and page 7, so the rows are 121 to 124 and the sheets 8 to 10.
TEST_F(EsecuzioneRegistroCantinaTest, FinalPrintToAFileWritesTheRegisterAndStoresEverything) {
    prepara("Tstampa_1", "dstampa_2");
    a.dialoghi.scegliFile(file());
    ok();

    QStringList attese = intestazioneRegistro("0008", "STAMPA DEFINITIVA");
    // The comment row prints date, document and text but leaves the other columns blank, the row
    // number included. It does not use up a number: 121 is followed by 122 although the comment
    // stands between them.
    const QString tutteVuote = QStringLiteral("            |            |                  |      "
                                              "                        |");
    attese << "   121|03/04/2024|15      |Rosso da tavola               |     300,000|            "
              "|Acquisto uve      |AZIENDA AGRICOLA BIANCHI      |"
           << kRegolaRegistroCantina
           << "      |03/04/2024|15      |Uve da vigneto Colle          |" + tutteVuote
           << kRegolaRegistroCantina
           << "   122|10/04/2024|7/A     |Rosso da tavola               |            |     "
              "100,000|Vendita sfuso     |ENOTECA VERDI                 |"
           << kRegolaRegistroCantina
           << "   123|15/04/2024|16      |Bianco DOC                    |     250,000|            "
              "|Acquisto uve      |AZIENDA AGRICOLA BIANCHI      |"
           << kRegolaRegistroCantina
           << "   124|20/04/2024|8/A     |Bianco DOC                    |            |      "
              "50,000|Vendita sfuso     |ENOTECA VERDI                 |";
    // The first sheet is full after row 124, so the rule that closes the rows falls on a second
    // sheet with a full heading of its own.
    attese << intestazioneRegistro("0009", "STAMPA DEFINITIVA") << kRegolaRegistroCantina
           << QString(134, u'*');
    // Steps of asterisks, each indented two more than the last, fill the unused part of the sheet.
    // Here 8 heading lines, a rule, a line of asterisks and 7 steps make 17 lines, the same as the
    // 8 plus 9 of the first sheet.
    for (int k = 1; k <= 7; ++k)
        attese << QString(2 * k - 1, u' ') + "***";
    attese << kUguali << titolo("0010") << kUguali
           << "     Da Data: 01/04/2024     A data: 30/04/2024 - R I E P I L O G O - "
              "Deposito:001 - Cantina - STAMPA DEFINITIVA"
           << kRegolaRiepilogoCategorie
           << "Categoria      |Descrizione della Categoria             |N.ro|Saldo            "
              "|Totale           |Totale           |Nuova            |"
           << "Vino           |                                        |Dep.|Precedente       "
              "|Carico           |Scarico          |Giacenza         |"
           << kRegolaRiepilogoCategorie
           << "BIANCO         |Bianco DOC                              |001 |            0,000|  "
              "        250,000|           50,000|          200,000|"
           << "ROSSO          |Rosso da tavola                         |001 |          600,000|  "
              "        300,000|          100,000|          800,000|"
           << kRegolaRiepilogoCategorie
           << "               |TOTALE GENERALE                         |    |          600,000|  "
              "        550,000|          150,000|        1.000,000|"
           << QString(134, u'*');
    // The summary takes 13 lines, so 4 steps bring it to 17 as well. Three sheets of 17 lines give
    // the 51 checked below. In the figures above, ROSSO goes from 600 through plus 300 and minus
    // 100 to 800, and BIANCO from 0 to 200, which makes the grand total of 1.000.
    for (int k = 1; k <= 4; ++k)
        attese << QString(2 * k - 1, u' ') + "***";

    const QStringList righe = righeFile();
    EXPECT_EQ(righe.size(), 51);
    // The loop runs to the end of the longer list, and value returns an empty string past the end
    // of the shorter one. A missing or extra line is thus reported with its number instead of
    // reading out of range.
    for (qsizetype i = 0; i < std::max(righe.size(), attese.size()); ++i)
        EXPECT_EQ(righe.value(i).toStdString(), attese.value(i).toStdString()) << "line " << i + 1;

    EXPECT_EQ(testi(), QStringList{"Elaborazione Terminata"});
    EXPECT_EQ(a.dialoghi.voci().last().titolo, "Registro delle Operazioni di Cantina");
    EXPECT_FALSE(QFile::exists(cartella.filePath("RCom_20240430.log")));
    EXPECT_EQ(c<QLineEdit>("Pag_Ult")->text(), "10");
    // The date kept is that of the last printed movement, 20/04/2024, not the end of the period,
    // 30/04/2024. The next run compares its start date with it.
    EXPECT_EQ(testoEtichetta("Dt_Ult_St"), "20/04/2024");

    // The printed rows of depot 001 get the first digit set, and the fourth keeps its second
    // digit. The row of depot 002 was not part of the run and stays NULL.
    EXPECT_EQ(flag(), (QStringList{"100000000000000", "100000000000000", "100000000000000",
                                   "110000000000000", "Null"}));
    // The month is added to what was stored: 1000 plus 300 loaded and 400 plus 100 unloaded for
    // ROSSO.
    EXPECT_EQ(totali(), (QStringList{"BIANCO/001/2024 250 50", "ROSSO/001/2024 1300 500"}));
    EXPECT_EQ(progressivoMemorizzato(), "124 10 20/04/2024");
}

// Flags, totals and progress row must be stored together or not at all. One case makes the write
// of the progress row fail, the other makes the printer fail at the end of the document; in both,
// all three must read as before the run.
TEST_F(EsecuzioneRegistroCantinaTest, AFailedStoreOrAnIncompleteOutputWritesNothing) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* dispositivo;
    };
    const Caso casi[] = {
        {"trigger",
         [this] {
             // Insert and update are both blocked, so the store fails whether it adds a progress
             // row or changes the existing one. The triggers are created after the window has been
             // opened, so opening it is not affected.
             a.esegui("CREATE TRIGGER no_ins BEFORE INSERT ON XX_PRO_REGLUTEM BEGIN SELECT "
                      "RAISE(ABORT, 'progressivo bloccato'); END");
             a.esegui("CREATE TRIGGER no_upd BEFORE UPDATE ON XX_PRO_REGLUTEM BEGIN SELECT "
                      "RAISE(ABORT, 'progressivo bloccato'); END");
             a.dialoghi.scegliFile(file());
         },
         "dstampa_2"},
        {"printer",
         [this] {
             // The ASSERT inside this lambda only leaves the lambda, not the test; the checks
             // after the run still follow.
             auto* s = dynamic_cast<StampanteRegistrata*>(&stato.stampa.stampante());
             ASSERT_NE(s, nullptr);
             s->fallisciFineDocumento({5, QStringLiteral("Carta esaurita")});
         },
         "dstampa_0"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        a.dialoghi.svuota();
        prepara("Tstampa_1", caso.dispositivo);
        caso.prepara();
        ok();
        EXPECT_FALSE(testi().contains("Elaborazione Terminata"));
        EXPECT_TRUE(std::any_of(a.dialoghi.voci().begin(), a.dialoghi.voci().end(),
                                [](const auto& v) { return v.icona == Dialoghi::Icona::Critico; }))
            << testi().join(" / ").toStdString();
        EXPECT_EQ(flag(), kFlagIniziali);
        EXPECT_EQ(totali(), QStringList{"ROSSO/001/2024 1000 400"});
        EXPECT_EQ(progressivoMemorizzato(), "120 7 31/03/2024");
        EXPECT_EQ(testoEtichetta("Dt_Ult_St"), "31/03/2024");
        // The database is shared by the cases of the loop, so the triggers have to go before the
        // next one, or the printer case would fail for the wrong reason. IF EXISTS covers the case
        // that created none.
        a.esegui("DROP TRIGGER IF EXISTS no_ins");
        a.esegui("DROP TRIGGER IF EXISTS no_upd");
    }
}

// The print is written while the movements are read, so the rows before the bad one are already in
// the file: 122 is there and 123 is not. The file must end with the line that marks it as
// interrupted, and neither the flags nor the totals nor the progress row may move.
TEST_F(EsecuzioneRegistroCantinaTest, AMovementThatCannotBeCountedInterruptsTheFinalPrint) {
    // VB01 has no kilograms: the third movement cannot be counted in litres.
    a.esegui("UPDATE MG_MOVMAGR SET Cod_Um_Doc = 'KG' WHERE prg_movimento = 503");
    prepara("Tstampa_1", "dstampa_2");
    a.dialoghi.scegliFile(file());
    ok();

    const QStringList righe = righeFile();
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_TRUE(righe.contains(
        "   122|10/04/2024|7/A     |Rosso da tavola               |            |     "
        "100,000|Vendita sfuso     |ENOTECA VERDI                 |"));
    EXPECT_FALSE(std::any_of(righe.begin(), righe.end(),
                             [](const QString& r) { return r.startsWith(u"   123|"); }));
    EXPECT_EQ(righe.last().toStdString(), kRigaRegistroInterrotto.toStdString());
    EXPECT_TRUE(std::any_of(a.dialoghi.voci().begin(), a.dialoghi.voci().end(), [](const auto& v) {
        return v.icona == Dialoghi::Icona::Critico && v.testo.contains("unità KG");
    })) << testi().join(" / ").toStdString();
    EXPECT_FALSE(testi().contains("Elaborazione Terminata"));
    EXPECT_EQ(flag(), kFlagIniziali);
    EXPECT_EQ(totali(), QStringList{"ROSSO/001/2024 1000 400"});
    EXPECT_EQ(progressivoMemorizzato(), "120 7 31/03/2024");
    EXPECT_EQ(testoEtichetta("Dt_Ult_St"), "31/03/2024");
}

// With the totals table gone, the run must show its opening notice and then a single critical
// message that names the step that failed. Exactly two messages are expected, so an error reported
// again by a caller higher up would fail the test.
TEST_F(EsecuzioneRegistroCantinaTest, AFailedReadOfTheStoredTotalsIsShownOnceByTheRun) {
    a.esegui("DROP TABLE XX_PRO_CATVINO");
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString primo; // the notice before the print
        QString sub;
    };
    const Caso casi[] = {
        {"summary of a month without movements",
         [this] {
             prepara("Tstampa_0", "dstampa_2", "01/05/2024", "31/05/2024");
             c<QAbstractButton>("Solo_Riepilogo")->setChecked(true);
         },
         "Non Ci Sono Movimenti da trattare per il periodo selezionato",
         "Si è verificato il seguente errore nella Sub Stampa_Totali_Categorie :"},
        {"control print", [this] { prepara("Tstampa_2", "dstampa_2", QString()); },
         "Con la presente scelta la procedura esegue un confronto",
         "Si è verificato il seguente errore nella Sub Stampa_Totali_Da_Controllo :"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        caso.prepara();
        // The messages are cleared after the window is ready, because only those of the run itself
        // are counted.
        a.dialoghi.svuota();
        a.dialoghi.scegliFile(file());
        ok();
        const QStringList t = testi();
        ASSERT_EQ(t.size(), 2) << t.join(" / ").toStdString();
        EXPECT_TRUE(t[0].startsWith(caso.primo)) << t[0].toStdString();
        EXPECT_TRUE(t[1].startsWith(caso.sub)) << t[1].toStdString();
        EXPECT_EQ(a.dialoghi.voci()[1].icona, Dialoghi::Icona::Critico);
        EXPECT_EQ(flag(), kFlagIniziali);
        EXPECT_EQ(progressivoMemorizzato(), "120 7 31/03/2024");
    }
}

TEST_F(EsecuzioneRegistroCantinaTest, AProgressRowMovedByAnotherWorkstationStopsTheStore) {
    // A final summary of May, a month without movements.
    prepara("Tstampa_1", "dstampa_2", "01/05/2024", "31/05/2024");
    // This is the state as the window read it, with row 120 and page 7. The run works on this
    // copy, so it knows nothing of what the second connection writes later.
    StatoRegistroCantina statoRun = finestra->stato();
    Db altra;
    SpecificaConnessione specifica;
    specifica.nomeServer = a.database.server();
    specifica.nomeDatabase = AmbienteTools::kAzienda;
    ASSERT_TRUE(altra.apri(specifica).ok());
    ContestoSuite suiteAltra{altra, a.dialoghi};

    // Another workstation stores its final print after this run read the progress row.
    bool mosso = false;
    // The hook is called when a dialog appears, which gives a fixed point in the middle of the
    // run. The flag keeps the second write from happening twice, and the hook holds references to
    // local variables, so it is valid only while this test body runs.
    a.dialoghi.allaVoce([&] {
        if (!mosso && a.dialoghi.voci().last().testo.startsWith("Non Ci Sono Movimenti"))
            mosso = Scrive_su_XX_PRO_REGLUTEM(suiteAltra.azienda, 1, "RCOM", "001", 2024, 130, 8,
                                              "10/04/2024")
                        .ok();
    });
    EsecuzioneRegistroCantina esecuzione(contestoHost(contesto()), stato.stampa, desktop, statoRun);
    RichiestaRegistroCantina r;
    r.Tstampa = 1;
    r.dispositivo = Dispositivo::File;
    r.TData = "01/05/2024";
    r.TDataF = "31/05/2024";
    r.Anno_Sel = "2024";
    r.Deposito_Sel = 0;
    r.Dt_Ult_St = "31/03/2024";
    r.Solo_Riepilogo = true;
    r.titolo = "Registro delle Operazioni di Cantina";
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true); // "Stampa Definitiva" of the summary only
    a.dialoghi.scegliFile(file());
    const EsitoRegistroCantina esito = esecuzione.CmdOK(r);

    // Checked first, because without the write from the other connection the remaining checks
    // would prove nothing about the conflict.
    ASSERT_TRUE(mosso);
    EXPECT_FALSE(esito.completata);
    EXPECT_EQ(testi().last(), kRegistroMossoAltrove);
    EXPECT_FALSE(testi().contains("Elaborazione Terminata"));
    EXPECT_EQ(totali(), QStringList{"ROSSO/001/2024 1000 400"});
    // The values of the other workstation stay, 130 8 10/04/2024; the run must not overwrite them
    // with numbers counted on from 120 and 7. The result still hands back the old date,
    // 31/03/2024, the one this run started from.
    EXPECT_EQ(progressivoMemorizzato(), "130 8 10/04/2024");
    ASSERT_TRUE(esito.progressivo);
    EXPECT_EQ(esito.progressivo->Dt_Ult_St, "31/03/2024");
}

// Each row breaks one rule on the period and expects one message, the focus on the field to
// correct and no request for a file name. An end date of 00/00/0000 counts as not filled in.
TEST_F(EsecuzioneRegistroCantinaTest, ChecksOfTheRunRefuseBeforeOpeningAnything) {
    struct Caso {
        QString da;
        QString a_;
        const char* tipo;
        QString messaggio;
        QString fuoco;
    };
    const Caso casi[] = {
        {"01/04/2024", "00/00/0000", "Tstampa_0", "Il Periodo di Stampa è Obbligatorio", "TData"},
        {"02/03/2024", "01/03/2024", "Tstampa_0",
         "La Data Finale deve essere maggiore della data Iniziale", "TDataF"},
        {"20/12/2023", "10/01/2024", "Tstampa_1",
         "Non è consentita la stampa di un periodo a cavallo di due esercizi", "TData"},
        {"01/04/2031", "30/04/2031", "Tstampa_0",
         "L'esercizio <2031> non esiste su q/. Impossibile proseguire", "Anno_Sel"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.messaggio.toStdString());
        prepara(caso.tipo, "dstampa_2", caso.da, caso.a_);
        a.dialoghi.svuota();
        ok();
        EXPECT_EQ(testi(), QStringList{caso.messaggio});
        EXPECT_EQ(QApplication::focusWidget(), c<QWidget>(caso.fuoco));
        EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
        EXPECT_FALSE(
            QFile::exists(cartella.filePath("RCom_" + QString(caso.a_).remove('/') + ".log")));
        // The year field shows 2031 although only the dates were typed, so the year follows from
        // the period and the focus goes to it when that year does not exist.
        if (caso.fuoco == u"Anno_Sel") {
            EXPECT_EQ(c<QLineEdit>("Anno_Sel")->text(), "2031");
        }
    }
}

// Equal start and end dates are a valid period; only an end before the start is refused. The
// start, 01/04, is one day after the last final print, so no reprint question comes first. The
// earliest movement is on 03/04, hence the notice that nothing was found.
TEST_F(EsecuzioneRegistroCantinaTest,
       AOneDayPeriodPassesAndAStartAfterTheLastFinalPrintAsksNothing) {
    prepara("Tstampa_0", "dstampa_2", "01/04/2024", "01/04/2024");
    a.dialoghi.svuota();
    a.dialoghi.scegliFile(file());
    ok();
    EXPECT_EQ(testi(), (QStringList{"Non Ci Sono Movimenti da trattare per il periodo selezionato",
                                    "Elaborazione Terminata"}));
}

// The limit is inclusive: a start equal to the date of the last final print, 31/03/2024, already
// counts as a reprint. Cancel puts the focus back on the start date and ends the run before a file
// is asked for.
TEST_F(EsecuzioneRegistroCantinaTest, AStartOnTheLastFinalPrintAsksToReprintAndCancelStops) {
    prepara("Tstampa_0", "dstampa_2", "31/03/2024", "30/04/2024");
    a.dialoghi.svuota();
    a.dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    ok();
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Ristampa del Registro");
    EXPECT_EQ(a.dialoghi.voci()[0].pulsanti, ScriptedDialoghi::Pulsanti::SiNoAnnulla);
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("TData"));
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
}

// After a final print the rows of April are flagged as printed. Answering No leaves them out and
// the register is empty; answering Yes prints all four again. A trial print stores nothing, so
// flags, totals and progress row are compared with the copies taken after the final print.
TEST_F(EsecuzioneRegistroCantinaTest, ATrialAfterTheFinalPrintReprintsOnlyWhenAsked) {
    prepara("Tstampa_1", "dstampa_2");
    a.dialoghi.scegliFile(file());
    ok();
    ASSERT_EQ(progressivoMemorizzato(), "124 10 20/04/2024");
    const QStringList flagDopo = flag();
    const QStringList totaliDopo = totali();

    struct Caso {
        Dialoghi::Risposta risposta;
        int righeRegistro;
        QString modo;
    };
    const Caso casi[] = {
        {Dialoghi::Risposta::No, 0, ""},
        {Dialoghi::Risposta::Si, 4, "STAMPA DI PROVA   (Ristampa)"},
    };
    for (const Caso& caso : casi) {
        prepara("Tstampa_0", "dstampa_2", "01/04/2024", "30/04/2024");
        a.dialoghi.svuota();
        a.dialoghi.rispondi(caso.risposta);
        a.dialoghi.scegliFile(file());
        ok();
        ASSERT_FALSE(a.dialoghi.voci().isEmpty());
        EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Ristampa del Registro");
        const QStringList righe = righeFile();
        // Numbered rows begin with the number right aligned in six columns, so this prefix matches
        // 120 to 129. The reprint gives 125 to 128, and the comment row, whose number is blank, is
        // not counted.
        const auto registro = std::count_if(
            righe.begin(), righe.end(), [](const QString& r) { return r.startsWith(u"   12"); });
        EXPECT_EQ(registro, caso.righeRegistro);
        if (caso.righeRegistro == 0) {
            EXPECT_TRUE(
                testi().contains("Non Ci Sono Movimenti da trattare per il periodo selezionato"));
        } else {
            EXPECT_EQ(
                righe.value(3),
                "     Da Data: 01/04/2024     A data: 30/04/2024 - Deposito:001 - Cantina - " +
                    caso.modo);
            // A reprint numbers on from the stored last row.
            const auto riga125 = std::find_if(righe.begin(), righe.end(), [](const QString& r) {
                return r.startsWith(u"   125|");
            });
            ASSERT_NE(riga125, righe.end());
            EXPECT_EQ(riga125->toStdString(),
                      "   125|03/04/2024|15      |Rosso da tavola               |     300,000|     "
                      "       |Acquisto uve      |AZIENDA AGRICOLA BIANCHI VR01 |");
        }
        EXPECT_EQ(flag(), flagDopo);
        EXPECT_EQ(totali(), totaliDopo);
        EXPECT_EQ(progressivoMemorizzato(), "124 10 20/04/2024");
    }
}

// The control print compares the stored totals with the movements already printed and offers to
// replace them. The two March rows are inserted with the first flag digit set, which is what marks
// them as printed.
TEST_F(EsecuzioneRegistroCantinaTest, ControlPrintAsksAfterTheEndToRewriteTheDifferingTotals) {
    // March, printed in final: 90 loaded and 40 unloaded against the stored 1000 and 400.
    testa(490, "2024-03-10", "ACQ", "CAR", "000123", "9", QVariant(), "001");
    riga(490, 1, "A", "VR01", 90, "CAR", "100000000000000", QVariant(), "001");
    testa(491, "2024-03-20", "VEN", "SCA", "000456", "5", "A", "001");
    riga(491, 1, "A", "VR01", 40, "SCA", "100000000000000", QVariant(), "001");
    prepara("Tstampa_2", "dstampa_2", QString());
    EXPECT_EQ(c<QLineEdit>("TData")->text(), "01/01/2024");
    a.dialoghi.svuota();
    a.dialoghi.scegliFile(file());
    a.dialoghi.rispondi(true);
    ok();
    const QStringList t = testi();
    ASSERT_EQ(t.size(), 3) << t.join(" / ").toStdString();
    EXPECT_TRUE(t[0].startsWith("Con la presente scelta la procedura esegue un confronto"));
    EXPECT_EQ(t[1], "Elaborazione Terminata");
    EXPECT_EQ(t[2],
              "Sono state riscontrate delle discordanze sui progressivi del registro.\n\rVuoi "
              "Aggiornarli con i Progressivi dei Movimenti Stampati ?");
    EXPECT_EQ(a.dialoghi.voci()[2].titolo, "Aggiornamento Progressivi Carico/Scarico");
    // The totals are replaced, not added to: 90 and 40 take the place of 1000 and 400. The April
    // movements have not been printed in final and do not appear, and the progress row is left as
    // it was.
    EXPECT_EQ(totali(), QStringList{"ROSSO/001/2024 90 40"});
    EXPECT_EQ(progressivoMemorizzato(), "120 7 31/03/2024");
}

// The run on its own, on the window's state, for what the window cannot yet choose.
class EsecuzioneSenzaFinestraTest : public EsecuzioneRegistroCantinaTest {
protected:
    StatoRegistroCantina statoRun;
    RichiestaRegistroCantina r;

    // The window is opened only to obtain a complete state; the request is then filled in by hand
    // with the values the window would show. Messages from opening it are cleared last, so a test
    // sees only those of its run.
    void SetUp() override {
        EsecuzioneRegistroCantinaTest::SetUp();
        prepara("Tstampa_0", "dstampa_0");
        statoRun = finestra->stato();
        // Both seeded articles belong to the goods group VIN, so this selection takes them in.
        statoRun.Gruppi_Merc[0] = QStringLiteral("VIN");
        r.dispositivo = Dispositivo::Stampa;
        r.TData = "01/04/2024";
        r.TDataF = "30/04/2024";
        r.Anno_Sel = "2024";
        r.Deposito_Sel = 0;
        r.Dt_Ult_St = "31/03/2024";
        r.titolo = "Registro delle Operazioni di Cantina";
        a.dialoghi.svuota();
    }
    // Builds a new run for each call from statoRun and r, so a test has to change those two before
    // calling it.
    EsitoRegistroCantina esegui() {
        EsecuzioneRegistroCantina esecuzione(contestoHost(contesto()), stato.stampa, desktop,
                                             statoRun);
        return esecuzione.CmdOK(r);
    }
    // The name carries the end of the period as year, month and day: 30/04/2024 gives 20240430. A
    // test that changes the end date cannot use this helper.
    QString log() const { return cartella.filePath("RCom_20240430.log"); }
    // Unlike the register file, the log is read as UTF-8, which its accented messages need. A log
    // that does not exist gives an empty list without failing the test.
    QStringList righeLog() const {
        QFile f(log());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList righe = QString::fromUtf8(f.readAll()).split("\r\n");
        righe.removeLast();
        return righe;
    }
};

TEST_F(EsecuzioneSenzaFinestraTest, TheRegisterFitsTheA4PdfSheetAtTheCompressedSize) {
    // The trial print: the widest heading, with the article codes.
    r.Tstampa = 0;
    const EsitoRegistroCantina esito = esegui();
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    auto* stampante = dynamic_cast<StampanteRegistrata*>(&stato.stampa.stampante());
    ASSERT_NE(stampante, nullptr);
    // The lines recorded by the test printer are laid out on a PDF page to see whether any is cut
    // at the right edge. Without a fixed-pitch font the widths mean nothing, so the test is
    // skipped rather than failed.
    const MisuraSuPdf misura = misuraSuPdf(stampante->righe());
    if (misura.font.isEmpty())
        GTEST_SKIP() << kSenzaFontPassoFisso;
    EXPECT_GE(misura.colonne, 132);
    EXPECT_TRUE(misura.tagliate.isEmpty()) << misura.tagliate.join("\n").toStdString();
}

// In depot 001 the balance never falls below zero: VR01 goes from 300 to 200 and VB01 from 250 to
// 200. With nothing to report the log must not stay behind and nothing is opened on the desktop.
TEST_F(EsecuzioneSenzaFinestraTest, AvailabilityCheckWithoutNegativeStockDeletesItsLog) {
    r.Tstampa = 3;
    a.dialoghi.rispondi(true);
    const EsitoRegistroCantina esito = esegui();
    EXPECT_TRUE(esito.completata);
    EXPECT_EQ(testi(), (QStringList{"La presente funzione segnala i movimenti che determinano "
                                    "giacenza insufficiente sugli articoli alla data/ora della "
                                    "operazione.\n\rVuoi Continuare ?",
                                    "Non Sono presenti <giacenze insufficienti> per il periodo "
                                    "selezionato"}));
    EXPECT_FALSE(QFile::exists(log()));
    EXPECT_TRUE(desktop.aperti.isEmpty());
}

TEST_F(EsecuzioneSenzaFinestraTest, AvailabilityCheckPassesEveryListedTelematicDepot) {
    // Each depot gets one sale larger than its stock. In 001 VR01 stands at 200 when 500 are sold,
    // and in 002 at 70 when 100 are sold. Depot 003 is named in the telematic settings but missing
    // from the depot table, which adds a warning: three log lines in all.
    testa(506, "2024-04-25", "VEN", "SCA", "000456", "9", "A", "001");
    riga(506, 1, "A", "VR01", 500, "SCA", QVariant(), QVariant(), "001");
    testa(507, "2024-04-26", "VEN", "SCA", "000456", "10", "A", "002");
    riga(507, 1, "A", "VR01", 100, "SCA", QVariant(), QVariant(), "002");
    // The count must agree with the number of filled entries in the two lists; the remaining
    // places are left empty.
    statoRun.telematici.N_Dep_Export = 3;
    statoRun.telematici.Dep_Export = {"001", "002", "003", "", "", ""};
    statoRun.telematici.Stab_Export = {"S1", "S2", "S3", "", "", ""};
    r.Tstampa = 3;
    a.dialoghi.rispondi(true);
    const EsitoRegistroCantina esito = esegui();
    EXPECT_TRUE(esito.completata);

    const QStringList righe = righeLog();
    ASSERT_EQ(righe.size(), 3) << righe.join(" / ").toStdString();
    EXPECT_TRUE(righe.contains("-Attenzione!!, il deposito <003> dei parametri MIPAAF non è "
                               "presente nella lista dei depositi e pertanto non verrà "
                               "elaborato."));
    EXPECT_EQ(std::count_if(righe.begin(), righe.end(),
                            [](const QString& x) { return x.contains("Deposito <001>"); }),
              1);
    EXPECT_EQ(std::count_if(righe.begin(), righe.end(),
                            [](const QString& x) { return x.contains("Deposito <002>"); }),
              1);
    EXPECT_EQ(testi().last(), "Controllare il file <" + log() +
                                  "> relativo ai movimenti di magazzino con giacenza "
                                  "insufficiente alla data/ora delle operazioni");
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_EQ(desktop.aperti[0].toLocalFile(), log());
    EXPECT_FALSE(testi().contains("Elaborazione Terminata"));
}

TEST_F(EsecuzioneRegistroCantinaTest, ARunLogIsAnnouncedAndOpenedBeforeTheViewerShowsTheRegister) {
    // A row of depot 002 inside a head of depot 001: a line of the run log.
    riga(502, 2, "A", "VR01", 5, "SCA", QVariant(), QVariant(), "002");
    prepara("Tstampa_0", "dstampa_1");
    a.dialoghi.svuota();
    QList<int> videoAlMessaggio;
    // Records how many viewers were open at the moment of each message. Two zeros and one viewer
    // at the end prove the order: both messages come first, then the register is shown.
    a.dialoghi.allaVoce([&] { videoAlMessaggio << static_cast<int>(videoMostrati.size()); });
    ok();
    const QString log = cartella.filePath("RCom_20240430.log");
    EXPECT_EQ(testi(), (QStringList{"Controllare il file <" + log +
                                        "> relativo alle anomalie riscontrate sui movimenti di "
                                        "magazzino",
                                    "Digitare <OK> per visualizzare il registro"}));
    EXPECT_EQ(videoAlMessaggio, (QList<int>{0, 0}));
    EXPECT_EQ(videoMostrati.size(), 1);
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_EQ(desktop.aperti[0].toLocalFile(), log);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll())
                    .contains("non è stato trattato perchè non appartiene al deposito <001>."));
}

TEST_F(EsecuzioneSenzaFinestraTest, FinalRegisterOfAllDepotsStoresTheRunCountsUnderEachMovedDepot) {
    ContestoSuite s{a.azienda, a.dialoghi};
    // Depot 003 has no movements and is not in the list of the run. Its progress row is there to
    // show that it keeps 50 and 4.
    ASSERT_TRUE(
        Scrive_su_XX_PRO_REGLUTEM(s.azienda, 0, "RCOM", "003", 2024, 50, 4, "31/03/2024").ok());
    statoRun.telematici.N_Dep_Export = 2;
    statoRun.telematici.Dep_Export = {"001", "002", "", "", "", ""};
    statoRun.Deposito_Corrente = "999";
    // The run counts from zero here, not from the 120 and 7 stored for depot 001.
    statoRun.progressivo = {}; // "999" has no progress row yet
    r.Tstampa = 1;
    r.dispositivo = Dispositivo::File;
    r.Stampa_Tutti_Dep = true;
    r.Dt_Ult_St = "";
    a.dialoghi.scegliFile(file());
    const EsitoRegistroCantina esito = esegui();
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();

    QStringList righe;
    const auto letti =
        a.azienda.righe("SELECT cod_dep, prg_riga, prg_pag, dat_ult_st FROM "
                        "XX_PRO_REGLUTEM WHERE cod_registro = 'RCOM' AND cod_dep <> '' ORDER BY "
                        "cod_dep");
    // Depots 001, 002 and the current 999 receive the same figures of the whole run, 5 rows and 3
    // pages, and the same last date. For 002 that is 20/04 although its only movement is of 12/04.
    // The date is cut to ten characters, so a time part would not matter.
    for (const QSqlRecord& x : letti.valore)
        righe << QStringLiteral("%1 %2 %3 %4")
                     .arg(x.value(0).toString(), x.value(1).toString(), x.value(2).toString(),
                          x.value(3).toString().left(10));
    // Five register rows (four of 001, one of 002) on three pages, the last of them the summary.
    EXPECT_EQ(righe.join(" / ").toStdString(), "001 5 3 2024-04-20 / 002 5 3 2024-04-20 / 003 50 "
                                               "4 2024-03-31 / 999 5 3 2024-04-20");
    // The totals, unlike the progress rows, stay separate for each depot: the 70 of depot 002 get
    // a row of their own and are not added to the ROSSO of 001.
    EXPECT_EQ(totali().join(" / ").toStdString(),
              "BIANCO/001/2024 250 50 / ROSSO/001/2024 1300 500 / ROSSO/002/2024 70 0");
}

TEST_F(EsecuzioneRegistroCantinaTest, OpeningWithNoDepotChosenCreatesNoProgressRowWithoutDepot) {
    finestra = std::make_unique<FrmRegcom>(contesto());
    ASSERT_EQ(c<QComboBox>("Deposito_Sel")->currentIndex(), -1); // "000" is not listed
    // A failed query gives -1 and not 0, so it cannot pass for a table without such rows.
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM XX_PRO_REGLUTEM WHERE cod_dep = ''")
                  .valore.value_or(QVariant(-1))
                  .toInt(),
              0);
}

} // namespace
