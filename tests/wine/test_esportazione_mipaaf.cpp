/*
 * Runs the register window's file export from end to end and compares the resulting CSV files,
 * messages, log and sent marks with fixed expectations. The fixture fills a small company
 * database, stores the export settings, opens the window, sets its controls and presses OK;
 * helpers then read back the files, the log and the two sent flags. The order matters throughout:
 * settings and dialog answers have to be in place before OK is clicked, because the whole run
 * happens inside that click. Some tests build the export object directly instead, to reach
 * failures between preparing the files and completing them.
 */
#include "AmbienteFinestreVino.h"

#include "core/ConsegnaFile.h"
#include "hostdb/ContestoHost.h"
#include "platform/Cp1252.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/ParametriRegistroCantina.h"
#include "support/ControlliDiProva.h"
#include "wine/register/FrmRegcom.h"
#include "wine/telematic/EsportazioneMipaaf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>

#include <unistd.h>

namespace {

// Lines in Windows-1252, each ended by CR LF.
QByteArray righeCp1252(std::initializer_list<const char*> testi) {
    // The literals are UTF-8 in the source, so each goes through QString before it is encoded.
    // Encoding yields the bytes expected on disk, which lets the comparisons catch a wrong code
    // page as well as wrong text.
    QByteArray b;
    for (const char* t : testi)
        b += Cp1252::encode(QString::fromUtf8(t)) + "\r\n";
    return b;
}

// Movement header with 12 fields. The 41 is the progressive after the 40 typed in the window.
// 20240305 is the movement date and 20240304 the document date; the data keeps them different so
// that swapping the two would show.
const char* const kMV = "MV;01234567890;IT001;CASD;41;20240305;15;20240304;;000200;Nota libera;";
// Product line that follows the header, with 40 fields. The stored quantity 1250.5 becomes
// 1250,500 with a decimal comma and three decimals, and the category's alcohol 12.5 becomes 12,50.
// The bar in the bracketed variety is content, not a separator.
const char* const kPR = "PR1;VINO1;1250,500;01;;1;;0,00;;;AB;;;;2;;2023;0,00;0,0000;12,50;0,00;"
                        "0,00;1;;;;;;;;V1;;[SANGIOVESE|100,00];;;;;;;";
// Supplier record with 18 fields. The 037 comes from the locality row and 052 is the end of the
// province row's 032052; the address sits at index 8, where a later test looks for it.
const char* const kAnacli = "000200;IT;PG;;;;01234567891;Cantina Società Agricola;Via Roma 1;"
                            "53024;037;052;;01234567890;IT001;VI;Montalcino;SI";
// Article record with 38 fields. It repeats the category data of the product line but is written
// at most once per article, by the movement's article check or by the complete list.
const char* const kArticolo = "VINO1;Vino rosso sfuso;01;;1;;;;;AB;;;;2;;2023;0,00;0,00;12,50;"
                              "0,00;0,00;1;;;;;;[SANGIOVESE|100,00];;;;;;;;;01234567890;";
// The vessel is stored with quantity 250 and written as 2,500, that is divided by 100 and shown
// with three decimals.
const char* const kVaso1 = "V1;Botte rovere;A;2,500;01234567890;IT001";
// The incomplete vessel: its stored type 00 comes out as an empty field and its capacity 0 as
// 0,000. The record is still written, and the gaps are reported in the log.
const char* const kVaso2 = "V2;Vasca;;0,000;01234567890;IT001";
// Comes from the XX_TAB_MIPAAF row with Cod_Tab 012, followed by the two configured codes.
const char* const kVigna = "VG01;Vigna del Colle;01234567890;IT001";
// Both gaps of V2 end up in a single log line. Tests compare the whole line, so every character
// counts, spacing and punctuation included.
const char* const kAvvisoVaso =
    "-Attenzione!! su File <VASI VINARI>: Il Il Campo <Tipologia> del Vaso <V2>. non è stato "
    "compilato correttamente. Il Campo <Capacità Lt> del Vaso <V2>. non è stato compilato.";

// Used to plant old files in the export folder before a run, so that the tests can tell replaced
// files from untouched ones.
const QStringList kNomiFileCsv{"MGMOVMAG.CSV", "ANACLIFO.CSV", "ARTICOLI.CSV", "VASI_VINARI.CSV",
                               "VIGNE.CSV"};

// One company with the export configured: depot 001 in slot 1 under establishment IT001, one
// purchase of bulk red wine on 05/03/2024 from supplier 000200 into vessel V1.
class EsportazioneMipaafTest : public AmbienteFinestreVino {
protected:
    // The flag is handed to the environment, which is built either with the common archives inside
    // the company database or, with true, in one of their own. A derived fixture passes true.
    explicit EsportazioneMipaafTest(bool comuneSeparato = false)
        : AmbienteFinestreVino(comuneSeparato) {}

    // Null until prepara() or the test itself creates the window, so c(), scrivi() and whatever
    // else reaches for a control may only be used after that.
    std::unique_ptr<FrmRegcom> finestra;
    // The folder the tests read from. Changing it has no effect on the export until
    // parametriExport() is called again, because only that call stores it in the settings.
    QString uscitaExport;

    // The base set-up goes first, since the paths, the connections and the dialogs used below come
    // from it. A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        // Only the path is chosen. The folder is not created, so a test can check that a refused
        // run left no folder behind.
        uscitaExport = cartella.filePath(QStringLiteral("export"));
        // The two parameter windows get handlers that return at once with an empty value, so code
        // that opens one carries on without a user.
        finestre.modali.insert(QStringLiteral("Par_RCom"),
                               [](const Apertura&) { return QVariant(); });
        finestre.modali.insert(QStringLiteral("PvMIPAAF"),
                               [](const Apertura&) { return QVariant(); });
        // Starts from an empty depot table so that 001 is the only depot; the tests that need 002
        // add it themselves.
        a.esegui("DELETE FROM MG_DEPOSITI");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce) VALUES "
                 "('001', 'Cantina', 0, 0)");
        // Has to equal the Cod_Azienda of the rows inserted just below.
        stato.parametri.Azienda_Sel = QStringLiteral("AZ1");
        // The movement lies in 2024 while the window starts on today's date, so both years get a
        // row. When the clock itself says 2024 the two coincide, and OR REPLACE lets the second
        // insert go through.
        for (const int anno : {2024, QDate::currentDate().year()})
            a.esegui(a.archivi(),
                     "INSERT OR REPLACE INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
                     "cod_attivita_cont, ind_stato_eserc_mg) VALUES ('AZ1', ?, '01', 'A')",
                     {anno});
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES (?, 'CANTINA DEMO "
                 "SRL')",
                 {AmbienteTools::kAzienda});
        // The supplier and its locality.
        a.esegui(a.archivi(), "INSERT INTO CA_LOCALITA (cod_localita, des_localita, "
                              "sig_istat_loc, flg_provincia, cod_localita_prov) VALUES ('MONT', "
                              "'Montalcino', '037', 0, 'SIENA'), ('SIENA', 'Siena', '032052', 1, "
                              "NULL)");
        // The supplier refers to locality MONT, which in turn names SIENA as its province; the two
        // codes in the expected party record are taken along this chain.
        fornitore("Via Roma 1");
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('000200', 'F')");
        a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, "
                              "ind_controparte, ind_funz_caumag) VALUES ('CAR', '+', '0', '1')");
        // The document type carries CASD in des_campo_libero2. This ties the movement to the
        // operation code of its header line and to the row with Cod_Tab 001 inserted next.
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                 "des_campo_libero2) VALUES ('CAR', 'Carico sfuso', 'CAR', 'CASD')");
        a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Segno_Opz) VALUES "
                 "('001', 'CASD', 'Carico sfuso', '+'), ('012', 'VG01', 'Vigna del Colle', NULL)");
        // The article reaches this category through its des_campo_libero3. Zone, class, colour,
        // vintage, variety and alcohol in the expected product and article lines start from here.
        a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Annata, Cat_Vin_02, Zon_Vin_04, "
                 "Classif_05, Colore_06, Varieta_09, Alco_Tot) VALUES ('ROSSO1', 'Rosso', "
                 "'2023', '01', 'AB', '1', '2', 'SANGIOVESE', 12.5)");
        // The article starts with flg_trasf 0, which means not sent yet; a final run has to turn
        // it into 1. Its two group codes must be among those saved by parametriExport().
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
                 "des_campo_libero3, des_campo_libero4, flg_trasf) VALUES ('VINO1', 'Vino rosso "
                 "sfuso', 'VIN', 'SFU', 'ROSSO1', '1', 0)");
        // Litres convert one to one, so the stored quantity reaches the file without a change of
        // value.
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('VINO1', 'LT', 1, 1, 1)");
        // Two wine vessels, an oil vessel and an obsolete wine vessel.
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Tip_Rec, Qta_Rec, Con_Rec, "
                 "Obs_Rec) VALUES ('V1', 'Botte rovere', 'A', 250, '00', NULL), ('V2', 'Vasca', "
                 "'00', 0, '00', NULL), ('OL1', 'Silos olio', 'A', 500, '01', NULL), ('V3', "
                 "'Botte vecchia', 'A', 100, '00', '2020-01-01')");
        // Movement 701 is the parent of the line that nota() writes. Its type, party and depot
        // codes must match the rows inserted above.
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, ora_movimento, Dat_Doc, "
                 "cod_dep_mov, cod_tipodoc, Cod_Caumag, cod_clifor_c, ind_clifor_c, Des_Num_Doc, "
                 "sig_serie_doc, num_esercizio) VALUES (701, '2024-03-05', '10:00', "
                 "'2024-03-04', '001', 'CAR', 'CAR', '000200', 'F', '15', NULL, 2024)");
        nota("Nota libera");

        // Stores the register's own parameters, with the default layouts and the saved option
        // switched on. One test saves them again with a further option.
        ContestoSuite s{a.azienda, a.dialoghi};
        ParametriRegistroCantina p;
        p.layout = ParametriRegistroCantina::layoutPredefiniti();
        p.impostaOpzione(ParametriRegistroCantina::kSalvato, true);
        ASSERT_TRUE(salvaParametriRegistroCantina(s.azienda, false, p).ok());
        // Comes last and gives the standard settings with a semicolon; a test that needs another
        // separator or folder calls it again before running.
        parametriExport(u';');
    }

    // Deletes and inserts the supplier again, which also puts its sent mark back to 0. The address
    // is bound as a parameter, so a test can pass separators in it.
    void fornitore(const QString& indirizzo) {
        a.esegui(a.archivi(), "DELETE FROM CA_ANAGRAFICHE WHERE cod_anagra = '000200'");
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva, des_indir_res, "
                 "cod_cap_res, des_localita_res, sig_prov_res, cod_localita_res, flg_pers_fis, "
                 "val_campo_libero9) VALUES ('000200', 'Cantina Società Agricola', "
                 "'01234567891', ?, '53024', 'Montalcino', 'SI', 'MONT', 0, 0)",
                 {indirizzo});
    }
    // Empties the line table and writes the single line of movement 701 anew with the given note.
    // The vessel V1 travels in des_campo_libero4 and the note in des_campo_libero1.
    void nota(const QString& testo) {
        a.esegui("DELETE FROM MG_MOVMAGR");
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Qta_Merce, Cod_Caumag, cod_dep_mov, des_campo_libero1, "
                 "des_campo_libero4, Cod_Um_Doc, num_esercizio, dat_movimento, Dat_Doc) VALUES "
                 "(701, 1, 1, 'A', 'VINO1', 1250.5, 'CAR', '001', ?, 'V1', 'LT', 2024, "
                 "'2024-03-05', '2024-03-04')",
                 {testo});
    }
    // Loads the stored settings, changes the fields the tests depend on and saves the result, so
    // it can be called repeatedly. Its assertions leave only this function: a test body that calls
    // it goes on after a failure.
    void parametriExport(QChar separatore) {
        ContestoSuite s{a.azienda, a.dialoghi};
        auto p = apriParametriExportVino(s);
        ASSERT_TRUE(p.trovato());
        p.valore.telematici.cuaa = QStringLiteral("01234567890");
        p.valore.telematici.clienteConsumatoriFinali = QStringLiteral("000999");
        p.valore.telematici.separatore = QString(separatore);
        p.valore.telematici.cartella = uscitaExport;
        // Depot and establishment are paired by index: slot 0 says that movements of depot 001 are
        // reported under IT001.
        p.valore.telematici.depositi[0] = QStringLiteral("001");
        p.valore.telematici.stabilimenti[0] = QStringLiteral("IT001");
        // VIN and SFU are the two groups the test articles belong to.
        p.valore.articoli.gruppiMerce = {"VIN", "SFU", "CON", "BOT", "DER"};
        // The save returns an optional that holds a value only when something went wrong.
        ASSERT_FALSE(salvaParametriExportVino(s, p.valore).has_value());
    }

    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    // Setting the text alone does not make the window check a field, since its checks run when the
    // focus leaves. So the field takes the focus first, and moving it to the OK button then
    // triggers them without pressing the button.
    void scrivi(const QString& nome, const QString& t) {
        auto* f = c<QLineEdit>(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>(QStringLiteral("CmdOK"))->setFocus();
    }
    // The window on 05/03/2024 with the last progressive of the day 40 and both export boxes.
    void prepara(const char* tipo, bool fileVari = true) {
        // The new window is built before the previous one is destroyed, which happens in the tests
        // that run several times in a loop.
        finestra = std::make_unique<FrmRegcom>(contesto());
        mostraFinestraDiProva(finestra.get());
        // Tstampa_0 is the trial run, which marks nothing, and Tstampa_1 the final run, which
        // records what it sent.
        c<QRadioButton>(tipo)->setChecked(true);
        c<QRadioButton>("dstampa_2")->setChecked(true);
        // Both dates have to be the same day, because the field for the last progressive shows
        // only then. They are also entered before it, since going back to the first date resets
        // the progressive to 0.
        scrivi("TData", "05/03/2024");
        scrivi("TDataF", "05/03/2024");
        EXPECT_TRUE(c<QWidget>("Ultimo_Prg")->isVisible());
        scrivi("Ultimo_Prg", "40");
        // The boxes are clicked in this order because the second one is disabled until the first
        // is on, and a click on a disabled button does nothing.
        c<QCheckBox>("Genera_Files")->click();
        if (fileVari)
            c<QCheckBox>("Genera_Files_Vari")->click();
    }
    // Performs a complete run. The file name is queued before the click because the run asks for
    // it while the click is still being handled.
    void esegui(const char* tipo, bool fileVari = true) {
        prepara(tipo, fileVari);
        a.dialoghi.scegliFile(cartella.filePath(QStringLiteral("registro.txt")));
        c<QAbstractButton>(QStringLiteral("CmdOK"))->click();
    }

    // A file that cannot be opened fails the test and then yields no bytes. A comparison with an
    // empty array therefore demands a file that exists and is empty, not one that is absent.
    QByteArray contenuto(const QString& nome) const {
        QFile f(QDir(uscitaExport).filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        return f.readAll();
    }
    // The log's name carries the register date. It is read as UTF-8, unlike the exported files,
    // and a log that does not exist simply gives an empty list.
    QStringList righeLog() const {
        QFile f(cartella.filePath(QStringLiteral("RCom_20240305.log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList r = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        r.removeAll(QString());
        return r;
    }
    // Read through the connection of the common archives, so it also works when they live in a
    // database of their own. 1 means sent, 0 not sent.
    QString flagFornitore() {
        return Db::testo(a.archivi()
                             .scalare("SELECT val_campo_libero9 FROM CA_ANAGRAFICHE WHERE "
                                      "cod_anagra = '000200'")
                             .valore.value_or(QVariant()));
    }
    // The article's mark is in the company database, and so the two flags can prove that both
    // sides were written or both left alone.
    QString flagArticolo() {
        return Db::testo(valore("SELECT flg_trasf FROM MG_ARTBASE WHERE Cod_Art = 'VINO1'"));
    }
    // Compares all five files byte for byte. A missing, extra or reordered line fails as well as a
    // changed field.
    void verificaFileAttesi(QChar separatore) {
        // The expected lines are written with semicolons and converted afterwards. None of them
        // has a semicolon inside a text, so each one replaced is a real separator.
        const auto conSeparatore = [separatore](std::initializer_list<const char*> testi) {
            QByteArray b = righeCp1252(testi);
            if (separatore != u';')
                b.replace(';', QByteArray(1, char(separatore.unicode())));
            return b;
        };
        EXPECT_EQ(contenuto("MGMOVMAG.CSV"), conSeparatore({kMV, kPR}));
        EXPECT_EQ(contenuto("ANACLIFO.CSV"), conSeparatore({kAnacli}));
        EXPECT_EQ(contenuto("ARTICOLI.CSV"), conSeparatore({kArticolo}));
        EXPECT_EQ(contenuto("VASI_VINARI.CSV"), conSeparatore({kVaso1, kVaso2}));
        EXPECT_EQ(contenuto("VIGNE.CSV"), conSeparatore({kVigna}));
    }
};

// The reference case: the files, the single warning, the message that points to the log, the log
// opened on the desktop, and both marks set.
TEST_F(EsportazioneMipaafTest, FinalRunWritesTheFiveFilesAndMarksWhatItSent) {
    esegui("Tstampa_1");

    verificaFileAttesi(u';');
    // In Windows-1252 the à of Società is the single byte E0; UTF-8 would have written C3 A0.
    EXPECT_TRUE(contenuto("ANACLIFO.CSV").contains('\xE0'));
    // Only V2 is reported. The oil vessel and the obsolete one are left out of the vessel file and
    // of the warnings too.
    EXPECT_EQ(righeLog(), QStringList{QString::fromUtf8(kAvvisoVaso)});
    const QString log = cartella.filePath(QStringLiteral("RCom_20240305.log"));
    EXPECT_TRUE(testi().contains("Controllare il file <" + log +
                                 "> relativo alle anomalie riscontrate sui movimenti di magazzino"))
        << testi().join(" / ").toStdString();
    // A fatal check, because the next line reads the first element.
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_EQ(desktop.aperti[0].toLocalFile(), log);
    EXPECT_EQ(flagFornitore(), "1");
    EXPECT_EQ(flagArticolo(), "1");
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
}

// A trial differs from the final run only in the marks: it writes the same files and the same log,
// yet both flags stay at 0.
TEST_F(EsportazioneMipaafTest, TrialRunWritesTheSameBytesAndMarksNothing) {
    esegui("Tstampa_0");

    verificaFileAttesi(u';');
    EXPECT_EQ(righeLog(), QStringList{QString::fromUtf8(kAvvisoVaso)});
    EXPECT_EQ(flagFornitore(), "0");
    EXPECT_EQ(flagArticolo(), "0");
}

TEST_F(EsportazioneMipaafTest, BarAsSeparatorChangesOnlyTheSeparators) {
    // Overwrites the semicolon that the set-up stored; the run reads the settings when it starts,
    // so this has to come first.
    parametriExport(u'|');
    esegui("Tstampa_0");

    // The "|" inside "[SANGIOVESE|100,00]" was there already: replacing ";" gives every file.
    verificaFileAttesi(u'|');
}

// The note and the address contain the separator and a line break. If they went out unchanged, the
// reader of the file would see more fields or more lines than the record has.
TEST_F(EsportazioneMipaafTest, FreeTextNeverAddsFieldsOrLines) {
    nota(QStringLiteral("Nota; prima riga\r\nseconda"));
    fornitore(QStringLiteral("Via Roma; 1"));
    esegui("Tstampa_0");

    const QList<QByteArray> movimenti = contenuto("MGMOVMAG.CSV").split('\n');
    ASSERT_EQ(movimenti.size(), 3); // two lines and the empty rest after the last line end
    // Splitting at LF leaves the CR at the end of the line, so one byte is dropped before counting
    // fields.
    const QList<QByteArray> mv = movimenti[0].chopped(1).split(';');
    ASSERT_EQ(mv.size(), 12);
    // Each forbidden character becomes one blank. The semicolon plus the space after it gives two
    // blanks, and so does the pair CR and LF.
    EXPECT_EQ(mv[10], "Nota  prima riga  seconda");
    // This file holds a single line, so its whole ending of two bytes is cut off and the rest is
    // split directly.
    const QList<QByteArray> anacli = contenuto("ANACLIFO.CSV").chopped(2).split(';');
    ASSERT_EQ(anacli.size(), 18);
    EXPECT_EQ(anacli[8], "Via Roma  1");
}

TEST_F(EsportazioneMipaafTest, EveryLineHasItsRecordsSeparators) {
    esegui("Tstampa_0");

    // One number per expected line, in file order. A record of n fields has n - 1 separators: 17
    // for the 18 fields of the party, 11 and 39 for the header and product lines.
    const std::pair<const char*, std::vector<int>> attesi[] = {
        {"MGMOVMAG.CSV", {11, 39}},  {"ANACLIFO.CSV", {17}}, {"ARTICOLI.CSV", {37}},
        {"VASI_VINARI.CSV", {5, 5}}, {"VIGNE.CSV", {3}},
    };
    for (const auto& [nome, separatori] : attesi) {
        QList<QByteArray> linee = contenuto(nome).split('\n');
        // An empty last piece proves that the final line is terminated too. It is removed before
        // the lines are counted.
        ASSERT_TRUE(linee.last().isEmpty()) << nome;
        linee.removeLast();
        ASSERT_EQ(linee.size(), static_cast<qsizetype>(separatori.size())) << nome;
        for (qsizetype i = 0; i < linee.size(); ++i) {
            EXPECT_TRUE(linee[i].endsWith('\r')) << nome;
            EXPECT_EQ(linee[i].count(';'), separatori[static_cast<size_t>(i)]) << nome << " " << i;
        }
    }
}

// With the bar as separator, a bar typed in a description is replaced by a blank, while the one
// the export itself puts in the variety stays.
TEST_F(EsportazioneMipaafTest, BarInADescriptionBecomesABlankAndTheVarietyKeepsItsBar) {
    parametriExport(u'|');
    a.esegui("UPDATE MG_ARTBASE SET Des_Articolo = 'Rosso|Riserva' WHERE Cod_Art = 'VINO1'");
    esegui("Tstampa_0");

    const QByteArray articolo = contenuto("ARTICOLI.CSV");
    // 37 separators plus the bar inside the variety make 38; a description bar left in place would
    // make 39.
    EXPECT_EQ(articolo.count('|'), 38);
    EXPECT_EQ(articolo.split('|').at(1), "Rosso Riserva");
    EXPECT_TRUE(articolo.contains("[SANGIOVESE|100,00]"));
}

// The file set and the window.

TEST_F(EsportazioneMipaafTest, ExistingFilesAnsweredYesAreReplacedByTheFilesOfThisRun) {
    QDir().mkpath(uscitaExport);
    for (const QString& nome : kNomiFileCsv) {
        QFile f(QDir(uscitaExport).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio\r\n");
    }
    // Answers the question about deleting the earlier files, and must be queued before the run
    // starts.
    a.dialoghi.rispondi(true);
    // Runs without the second box, so the complete lists of vessels and vineyards are not
    // requested.
    esegui("Tstampa_0", false);

    EXPECT_EQ(testi().count(QStringLiteral("Attenzione i files della precedente esportazione "
                                           "verranno cancellati.\r\nVuoi Proseguire ?")),
              1);
    EXPECT_EQ(contenuto("MGMOVMAG.CSV"), righeCp1252({kMV, kPR}));
    EXPECT_EQ(contenuto("ANACLIFO.CSV"), righeCp1252({kAnacli}));
    // Written by the movement's article check, not by the complete list.
    EXPECT_EQ(contenuto("ARTICOLI.CSV"), righeCp1252({kArticolo}));
    // The file is there but empty: the old content is removed even though this run has no lines
    // for it.
    EXPECT_EQ(contenuto("VASI_VINARI.CSV"), QByteArray());
    EXPECT_EQ(contenuto("VIGNE.CSV"), QByteArray());
}

TEST_F(EsportazioneMipaafTest, ExistingFilesAnsweredNoAreLeftAndTheRunEnds) {
    QDir().mkpath(uscitaExport);
    for (const QString& nome : kNomiFileCsv) {
        QFile f(QDir(uscitaExport).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio\r\n");
    }
    // With a no, the run stops before it touches the folder; all five files must keep their old
    // content.
    a.dialoghi.rispondi(false);
    esegui("Tstampa_0");

    for (const QString& nome : kNomiFileCsv)
        EXPECT_EQ(contenuto(nome), QByteArray("vecchio\r\n")) << nome.toStdString();
    EXPECT_TRUE(c<QWidget>("DT_Upload")->hasFocus());
    // The run ended before asking where to store the register, so the name queued by esegui() was
    // never requested and no register file exists.
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("registro.txt"))));
}

TEST_F(EsportazioneMipaafTest, ArticlesWithoutWineCategoryStopTheExport) {
    ContestoSuite s{a.azienda, a.dialoghi};
    ParametriRegistroCantina p;
    p.layout = ParametriRegistroCantina::layoutPredefiniti();
    p.impostaOpzione(ParametriRegistroCantina::kSalvato, true);
    // The option that lets articles do without a wine category. The export cannot be combined with
    // it, and the refusal names the parameter to remove.
    p.impostaOpzione(ParametriRegistroCantina::kCategUgualeCodArt, true);
    ASSERT_TRUE(salvaParametriRegistroCantina(s.azienda, true, p).ok());
    esegui("Tstampa_0");

    EXPECT_EQ(testi().last(),
              "Non è possibile gestire il flusso dati verso <MIPAAF> se attiva la gestione degli "
              "Articoli senza <Categoria Vino>. Rimuovere l'impostazione in <Parametri>.");
    // The focus lands on the button for the parameters, where the user can change the setting that
    // blocks the export.
    EXPECT_TRUE(c<QWidget>("Cmd_Par")->hasFocus());
    // The refusal comes before the folder is prepared, so nothing was created on disk.
    EXPECT_FALSE(QDir(uscitaExport).exists());
}

TEST_F(EsportazioneMipaafTest, EmptyFolderIsToldAndNothingIsDeleted) {
    // The path is cleared before the settings are saved, so the export finds an empty folder name;
    // the message shows it as an empty pair of angle brackets.
    uscitaExport.clear();
    parametriExport(u';');
    esegui("Tstampa_0");

    EXPECT_EQ(testi().last(),
              "Il percorso <> non è corretto o non esiste. Impossibile continuare.");
    EXPECT_TRUE(c<QWidget>("DT_Upload")->hasFocus());
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
}

TEST_F(EsportazioneMipaafTest, WriteProtectedFolderIsToldAndEndsTheRun) {
    // The superuser writes into read-only folders, not into the kernel's attribute folder.
    const bool superutente = geteuid() == 0;
    // Permission bits do not stop root, so the test picks its unwritable folder by user: /sys for
    // root, otherwise a folder of its own that can be read and entered but not written.
    if (superutente) {
        uscitaExport = QStringLiteral("/sys");
    } else {
        QDir().mkpath(uscitaExport);
        ASSERT_TRUE(
            QFile::setPermissions(uscitaExport, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    parametriExport(u';');
    esegui("Tstampa_0");
    // Write permission is given back before the checks, so the temporary folder can be removed at
    // the end even if one of them fails.
    if (!superutente)
        QFile::setPermissions(uscitaExport, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner);

    // The folder cannot take the lock file of the delivery: the failure is told and the run
    // ends before it writes anything.
    EXPECT_TRUE(testi().last().contains(u"Consegna_File_Export")) << testi().last().toStdString();
    EXPECT_EQ(a.dialoghi.voci().last().icona, Dialoghi::Icona::Critico);
    // Listing the files proves something only in the test's own folder; /sys is not the test's to
    // judge.
    if (!superutente) {
        EXPECT_EQ(QDir(uscitaExport).entryList(QDir::Files), QStringList());
    }
    EXPECT_TRUE(c<QWidget>("DT_Upload")->hasFocus());
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
}

TEST_F(EsportazioneMipaafTest, DepotNotConfiguredOffersTheParametersTwiceThenSwitchesOffTheExport) {
    // Depot 002 exists but has no slot in the export settings, which is what the window has to
    // notice.
    a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce) VALUES "
             "('002', 'Magazzino', 0, 0)");
    finestra = std::make_unique<FrmRegcom>(contesto());
    mostraFinestraDiProva(finestra.get());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    EXPECT_EQ(c<QLineEdit>("DT_Upload")->text(),
              QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    c<QCheckBox>("Genera_Files")->click();
    ASSERT_TRUE(c<QCheckBox>("Genera_Files")->isChecked());
    // Forgets the windows opened so far, so that the counts below cover only what the choice of
    // depot causes.
    finestre.aperte.clear();

    auto* combo = c<QComboBox>("Deposito_Sel");
    combo->setFocus();
    combo->setCurrentIndex(1);
    // The depot is checked when the focus leaves the box, not when the selection changes.
    c<QWidget>("CmdOK")->setFocus();

    ASSERT_FALSE(testi().isEmpty());
    EXPECT_EQ(testi().first(),
              "il deposito <002> non è configurato per la gestione dell'export delle scritture");
    // One or two rounds are accepted: a message, and the parameter window, which closes here
    // without changing anything. In either case the export must end up switched off instead of
    // asking forever.
    EXPECT_LE(testi().size(), 2);
    EXPECT_GE(finestre.aperte.count(QStringLiteral("PvMIPAAF")), 1);
    EXPECT_LE(finestre.aperte.count(QStringLiteral("PvMIPAAF")), 2);
    EXPECT_FALSE(c<QCheckBox>("Genera_Files")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("Genera_Files_Vari")->isEnabled());
}

// Follows the dependent boxes through on, off and a change of print type.
TEST_F(EsportazioneMipaafTest, ExportBoxesFollowGeneraFiles) {
    finestra = std::make_unique<FrmRegcom>(contesto());
    mostraFinestraDiProva(finestra.get());
    auto* genera = c<QCheckBox>("Genera_Files");
    EXPECT_TRUE(genera->isEnabled());
    EXPECT_FALSE(c<QWidget>("Genera_Files_Vari")->isEnabled());
    EXPECT_FALSE(c<QWidget>("Solo_GIIN")->isEnabled());

    genera->click();
    // The export works on configured depots, so printing all depots together is not available
    // while it is on.
    EXPECT_FALSE(c<QWidget>("Stampa_Tutti_Dep")->isEnabled());
    EXPECT_TRUE(c<QWidget>("Genera_Files_Vari")->isEnabled());
    EXPECT_TRUE(c<QWidget>("Solo_GIIN")->isEnabled());
    c<QCheckBox>("Genera_Files_Vari")->click();
    c<QCheckBox>("Solo_GIIN")->click();
    EXPECT_TRUE(c<QWidget>("Nome_File_upload_4")->isVisible());
    EXPECT_TRUE(c<QWidget>("Nome_File_upload_5")->isVisible());

    // Switching the export off must also clear the dependent boxes, not only disable them;
    // otherwise they would still be ticked when it is switched on again.
    genera->click();
    EXPECT_TRUE(c<QWidget>("Stampa_Tutti_Dep")->isEnabled());
    for (const char* nome : {"Genera_Files_Vari", "Solo_GIIN"}) {
        EXPECT_FALSE(c<QCheckBox>(nome)->isChecked()) << nome;
        EXPECT_FALSE(c<QWidget>(nome)->isEnabled()) << nome;
    }
    EXPECT_FALSE(c<QWidget>("Nome_File_upload_4")->isVisible());

    // Turns the export on once more, so that choosing Tstampa_3 has something to switch off.
    genera->click();
    c<QRadioButton>("Tstampa_3")->setChecked(true);
    EXPECT_FALSE(genera->isChecked());
    EXPECT_FALSE(c<QWidget>("Altre_Sel")->isEnabled());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(EsportazioneMipaafTest, EmptySendDateIsRefused) {
    finestra = std::make_unique<FrmRegcom>(contesto());
    mostraFinestraDiProva(finestra.get());
    auto* data = c<QLineEdit>("DT_Upload");
    // The field starts with today's date. Emptying it and moving on triggers the check, and the
    // focus must return to the field after the message.
    data->setFocus();
    data->clear();
    c<QWidget>("CmdOK")->setFocus();
    EXPECT_EQ(testi(), QStringList{"La Data di invio del file UpLoad non può essere nulla"});
    EXPECT_TRUE(data->hasFocus());
}

TEST_F(EsportazioneMipaafTest, LastProgressiveOfTheDayShownForOneDayOnly) {
    finestra = std::make_unique<FrmRegcom>(contesto());
    mostraFinestraDiProva(finestra.get());
    auto* prg = c<QLineEdit>("Ultimo_Prg");
    // The window opens without the field; it appears once both dates name the same day.
    EXPECT_FALSE(prg->isVisible());
    scrivi("TData", "31/07/2024");
    scrivi("TDataF", "31/07/2024");
    EXPECT_TRUE(prg->isVisible());
    EXPECT_TRUE(c<QWidget>("Lb_Progress")->isVisible());
    EXPECT_TRUE(c<QWidget>("Cod_Esonero")->isVisible());

    prg->setFocus();
    EXPECT_EQ(c<QLabel>("pannello")->text(),
              "Numero dell'ultima operazione già inviata al MIPAAF per il giorno selezionato");
    // An emptied field turns into 0 when it is left, so the run always finds a number to count on
    // from.
    prg->clear();
    c<QWidget>("CmdOK")->setFocus();
    EXPECT_EQ(prg->text(), "0");

    scrivi("Ultimo_Prg", "12");
    // Merely returning to the first date drops the 12 and hides the field, even with the date
    // unchanged: a progressive belongs to the day it was typed for.
    c<QWidget>("TData")->setFocus();
    EXPECT_EQ(prg->text(), "0");
    EXPECT_FALSE(prg->isVisible());
    EXPECT_FALSE(c<QWidget>("Lb_Progress")->isVisible());

    c<QWidget>("CmdOK")->setFocus();
    // Now the period runs from 31/07 to 31/08, more than one day, so the field stays hidden.
    scrivi("TDataF", "31/08/2024");
    EXPECT_FALSE(prg->isVisible());
}

// The common archives in a database of their own: the parties' marks go with the run's
// final transaction on the company connection.
class EsportazioneMipaafArchiviSeparati : public EsportazioneMipaafTest {
protected:
    // Everything else is inherited, so these tests run on the same data with the common tables in
    // the second database.
    EsportazioneMipaafArchiviSeparati() : EsportazioneMipaafTest(true) {}
};

// The party's mark and the article's mark lie in different databases here, and a final run must
// set both.
TEST_F(EsportazioneMipaafArchiviSeparati, FinalRunMarksThePartyInTheCommonArchives) {
    esegui("Tstampa_1");
    EXPECT_EQ(contenuto("ANACLIFO.CSV"), righeCp1252({kAnacli}));
    EXPECT_EQ(flagFornitore(), "1");
    EXPECT_EQ(flagArticolo(), "1");
}

// Makes the last step of a final run fail and expects the marks to be undone with it, in both
// databases.
TEST_F(EsportazioneMipaafArchiviSeparati, FailedProgressWriteLeavesEverySentFlag) {
    prepara("Tstampa_1");
    // The progress may be stored as a new row or as a change to an existing one, so a trigger
    // blocks each way. RAISE(ABORT) fails the statement with the given text, which has to reach
    // the user.
    for (const char* evento : {"INSERT", "UPDATE"})
        a.esegui(QStringLiteral("CREATE TRIGGER blocca_%1 BEFORE %1 ON XX_PRO_REGLUTEM BEGIN "
                                "SELECT RAISE(ABORT, 'progressivo bloccato'); END")
                     .arg(QLatin1String(evento)));
    a.dialoghi.scegliFile(cartella.filePath(QStringLiteral("registro.txt")));
    c<QAbstractButton>(QStringLiteral("CmdOK"))->click();

    // The marks went back with the progress, and the files hold nothing they would describe.
    EXPECT_EQ(contenuto("ANACLIFO.CSV"), QByteArray());
    EXPECT_EQ(flagFornitore(), "0");
    EXPECT_EQ(flagArticolo(), "0");
    EXPECT_TRUE(testi().join(" ").contains("progressivo bloccato"))
        << testi().join(" / ").toStdString();
}

TEST_F(EsportazioneMipaafTest, PartyWhoseRecordCouldNotBeAppendedIsToldOnceAndNotMarked) {
    prepara("Tstampa_1");
    // The export is created without starting the window's run, with the state of the prepared
    // window and the same last progressive 40. That lets the test step in between preparing the
    // files and writing a record.
    EsportazioneMipaaf esportazione(contestoHost(stato, QString()), finestra->stato(),
                                    {40, false, true});
    ASSERT_TRUE(esportazione.preparaFile(a.dialoghi, QStringLiteral("Registro")));
    // The parties file can no longer be opened for appending.
    const QString anacli = esportazione.consegna()->percorso(
        QDir(uscitaExport).filePath(QStringLiteral("ANACLIFO.CSV")));
    // percorso() gives the name under which the run writes the file for now. A folder of that name
    // cannot be opened for appending, and unlike permission bits this holds for root as well.
    ASSERT_TRUE(QFile::remove(anacli));
    ASSERT_TRUE(QDir().mkdir(anacli));
    a.dialoghi.svuota();

    QSet<QString> lista;
    // The same party is checked twice with the same set, as when two movements share a supplier.
    // Both calls return false; the failure shows in the message, the line count and the missing
    // mark.
    for (int volta = 0; volta < 2; ++volta)
        EXPECT_FALSE(esportazione.Verifica_X_Caricamento_ANACLIFOR(lista, "000200", "F"));

    // Two attempts, one message.
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].startsWith("Si è verificato un errore sul campo  18 della Sub "
                                      "Prepara_Riga_ANACLIFOR"))
        << testi()[0].toStdString();
    EXPECT_EQ(esportazione.Righe_ANACLIFO(), 0);
    // Nothing was written, so no mark is waiting to be stored.
    EXPECT_FALSE(esportazione.marcheDaRegistrare());
    EXPECT_EQ(flagFornitore(), "0");
}

// A MIPAAF row that cannot be read leaves its field empty and the export goes on: the run's
// way to show it gets it at once; without one the export keeps it for its owner and shows
// nothing itself.
TEST_F(EsportazioneMipaafTest, AMipaafRowNotReadGoesToTheRunOrStaysKept) {
    prepara("Tstampa_1");
    // This category carries a Dop_Igp_08 code, which the first one does not. Its value has to be
    // looked up in XX_TAB_MIPAAF, so an article of this category needs that table for each product
    // line.
    a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Dop_Igp_08) VALUES ('ROSSO2', "
             "'Rosso IGP', 'IGP1')");
    // The article already counts as sent, with flg_trasf 1.
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
             "des_campo_libero3, flg_trasf) VALUES ('VINO2', 'Vino IGP', 'VIN', 'SFU', 'ROSSO2', "
             "1)");
    EsportazioneMipaaf esportazione(contestoHost(stato, QString()), finestra->stato(),
                                    {40, false, true});
    ASSERT_TRUE(esportazione.preparaFile(a.dialoghi, QStringLiteral("Registro")));
    a.dialoghi.svuota();
    RigaTelematica riga;
    riga.tipoRiga = 2;
    riga.numeroRiga = 2; // a product line alone
    riga.articolo = QStringLiteral("VINO1");
    riga.quantita = QStringLiteral("10");
    riga.unita = QStringLiteral("LT");
    riga.vaso = QStringLiteral("V1");
    riga.codiceOperazione = QStringLiteral("CASD");
    TestataRegistro testa;
    testa.prg_movimento = 701;
    testa.cod_dep_mov = QStringLiteral("001");
    // The counter and the set of articles are passed to all three calls, as a run does from one
    // line to the next.
    qint16 progressivo = 0;
    QSet<QString> articoli;
    // The operation's row read while the table is there.
    ASSERT_FALSE(esportazione.Prepara_Riga_MGMOVMAG(progressivo, riga, testa, 0, articoli));
    // Removing the table makes the next look-up fail as a database error, which is different from
    // a row that is merely not found.
    a.esegui("DROP TABLE XX_TAB_MIPAAF");
    riga.articolo = QStringLiteral("VINO2");

    ASSERT_FALSE(esportazione.Prepara_Riga_MGMOVMAG(progressivo, riga, testa, 0, articoli));
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    // Fetching the kept failures also hands them over: the second call below finds the list empty.
    const std::vector<Fallimento> tenuti = esportazione.fallimentiTenuti();
    ASSERT_EQ(tenuti.size(), 1u);
    EXPECT_EQ(tenuti[0].routine, "Leggi_XX_TAB_MIPAAF");
    EXPECT_TRUE(esportazione.fallimentiTenuti().empty());

    std::vector<Fallimento> mostrati;
    // From here on a failure goes to this function instead of being kept. It holds a reference to
    // the vector, which therefore has to outlive the calls.
    esportazione.mostraFallimenti([&mostrati](const Fallimento& f) { mostrati.push_back(f); });
    // The same line is prepared again and the same look-up fails, this time reported at once.
    ASSERT_FALSE(esportazione.Prepara_Riga_MGMOVMAG(progressivo, riga, testa, 0, articoli));
    ASSERT_EQ(mostrati.size(), 1u);
    EXPECT_EQ(mostrati[0].routine, "Leggi_XX_TAB_MIPAAF");
    EXPECT_TRUE(esportazione.fallimentiTenuti().empty());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

// The file set lacks a record the parties file could not take: the run marks nothing, not
// even the article it wrote whole.
TEST_F(EsportazioneMipaafTest, ARecordTheFilesRefusedDropsEveryMarkOfTheRun) {
    prepara("Tstampa_1");
    EsportazioneMipaaf esportazione(contestoHost(stato, QString()), finestra->stato(),
                                    {40, false, true});
    ASSERT_TRUE(esportazione.preparaFile(a.dialoghi, QStringLiteral("Registro")));
    QSet<QString> articoli;
    // Writes the complete lists for one establishment. The article goes out whole, and its mark is
    // now waiting to be stored.
    ASSERT_FALSE(esportazione.esportaElenchi({QStringLiteral("IT001")}, articoli));
    ASSERT_TRUE(esportazione.marcheDaRegistrare());
    const QString anacli = esportazione.consegna()->percorso(
        QDir(uscitaExport).filePath(QStringLiteral("ANACLIFO.CSV")));
    ASSERT_TRUE(QFile::remove(anacli));
    ASSERT_TRUE(QDir().mkdir(anacli));
    QSet<QString> lista;
    // The party's record is lost here while its article file is already complete.
    EXPECT_FALSE(esportazione.Verifica_X_Caricamento_ANACLIFOR(lista, "000200", "F"));

    // Completing the files is the point where the missing record counts: the marks that were
    // waiting before are dropped.
    esportazione.completaFile();
    // The run's file, under its temporary name until the run ends.
    QFile articoliScritti(esportazione.consegna()->percorso(
        QDir(uscitaExport).filePath(QStringLiteral("ARTICOLI.CSV"))));
    ASSERT_TRUE(articoliScritti.open(QIODevice::ReadOnly));
    EXPECT_EQ(articoliScritti.readAll(), righeCp1252({kArticolo}));
    // The article's line is in the file and still its mark is gone, because the files are judged
    // as one set.
    EXPECT_FALSE(esportazione.marcheDaRegistrare());
}

// After this run wrote them, another workstation sends the supplier and one of the two wine
// articles (while the run tells that depot 002 had no movement): this run leaves them to it,
// takes them out of its files and tells how many, at its end or, on the viewer, on its own.
TEST_F(EsportazioneMipaafTest, EntriesAnotherWorkstationSentMeanwhileAreTakenOutAndTold) {
    // A configured depot without movements makes the run show a message in the middle of its work,
    // which gives the test a moment to act as the other workstation.
    a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce) VALUES "
             "('002', 'Magazzino', 0, 0)");
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
             "des_campo_libero3, des_campo_libero4, flg_trasf) VALUES ('VINO2', 'Vino rosso "
             "due', 'VIN', 'SFU', 'ROSSO1', '1', 0)");
    ContestoSuite s{a.azienda, a.dialoghi};
    auto p = apriParametriExportVino(s);
    ASSERT_TRUE(p.trovato());
    p.valore.telematici.depositi[1] = QStringLiteral("002");
    p.valore.telematici.stabilimenti[1] = QStringLiteral("IT002");
    ASSERT_FALSE(salvaParametriExportVino(s, p.valore).has_value());
    // A second connection to the same company database plays the other workstation.
    Db altra = a.database.apri(AmbienteTools::kAzienda);
    // Called for each message the run shows; only the one about missing movements sets off the two
    // updates. By then this run has written the supplier and VINO1 to its files.
    a.dialoghi.allaVoce([&] {
        if (!a.dialoghi.voci().constLast().testo.startsWith(u"Non Ci Sono Movimenti"))
            return;
        a.esegui(altra, QStringLiteral("UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 1 WHERE "
                                       "cod_anagra = '000200'"));
        a.esegui(altra,
                 QStringLiteral("UPDATE MG_ARTBASE SET flg_trasf = '1' WHERE Cod_Art = 'VINO1'"));
    });
    const QString conteggi = QStringLiteral("Anagrafiche già inviate da un'altra postazione n. "
                                            "1\n\rArticoli già inviati da un'altra postazione "
                                            "n. 1");
    // With dstampa_2 the counts are part of the closing message, between its first line and the
    // list of files. With dstampa_1 they form a message of their own.
    const struct {
        const char* dispositivo;
        QString fine;
    } casi[] = {{"dstampa_2", QStringLiteral("Elaborazione Terminata\n\r") + conteggi +
                                  QStringLiteral("\n\rFile nella cartella <") + uscitaExport +
                                  QStringLiteral(">: MGMOVMAG.CSV, ANACLIFO.CSV, ARTICOLI.CSV, "
                                                 "VASI_VINARI.CSV, VIGNE.CSV")},
                {"dstampa_1", conteggi}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.dispositivo);
        // Both cases start from the same state: no stored progress, no line marked as printed,
        // nothing sent and no export folder. Otherwise the second case would find the traces of
        // the first.
        a.esegui("DELETE FROM XX_PRO_REGLUTEM");
        a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = NULL");
        a.esegui(a.archivi(), "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 0 WHERE cod_anagra "
                              "= '000200'");
        a.esegui("UPDATE MG_ARTBASE SET flg_trasf = 0");
        QDir(uscitaExport).removeRecursively();
        prepara("Tstampa_1");
        // prepara() has chosen dstampa_2, so the device of this case is set after it and before
        // OK.
        c<QRadioButton>(caso.dispositivo)->setChecked(true);
        a.dialoghi.scegliFile(cartella.filePath(QStringLiteral("registro.txt")));
        c<QAbstractButton>(QStringLiteral("CmdOK"))->click();

        // The movement lines stay complete, including the supplier and article that were sent
        // elsewhere; only the party and article files lose those entries.
        EXPECT_EQ(contenuto("MGMOVMAG.CSV"), righeCp1252({kMV, kPR}));
        EXPECT_EQ(contenuto("ANACLIFO.CSV"), QByteArray());
        EXPECT_EQ(contenuto("ARTICOLI.CSV"),
                  righeCp1252({"VINO2;Vino rosso due;01;;1;;;;;AB;;;;2;;2023;0,00;0,00;12,50;"
                               "0,00;0,00;1;;;;;;[SANGIOVESE|100,00];;;;;;;;;01234567890;"}));
        // These two marks are 1 because the other connection set them; the mark of VINO2 below is
        // this run's own.
        EXPECT_EQ(flagFornitore(), "1");
        EXPECT_EQ(flagArticolo(), "1");
        EXPECT_EQ(Db::testo(valore("SELECT flg_trasf FROM MG_ARTBASE WHERE Cod_Art = 'VINO2'")),
                  "1");
        EXPECT_EQ(testi().last(), caso.fine);
    }
}

// A file that cannot take all its lines (a full disk) breaks the run's file set: no party or
// article counts as sent, and the next run, printing the period again, sends each once.
TEST_F(EsportazioneMipaafTest, AFileCutByAFullDiskMarksNothingAndTheNextRunSendsEachOnce) {
    // The limits are byte counts. 40 cuts the party's line inside the company name and 30 falls
    // inside the article's line. In MGMOVMAG.CSV the header takes 72 bytes with its line end, so
    // 90 cuts the product line after 18 bytes.
    const struct {
        const char* file;
        qint64 limite; // inside the file's lines
    } casi[] = {{"ANACLIFO.CSV", 40}, {"ARTICOLI.CSV", 30}, {"MGMOVMAG.CSV", 90}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.file);
        QDir(uscitaExport).removeRecursively();
        a.esegui("DELETE FROM XX_PRO_REGLUTEM");
        a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = NULL");
        a.esegui(a.archivi(), "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 0 WHERE cod_anagra "
                              "= '000200'");
        a.esegui("UPDATE MG_ARTBASE SET flg_trasf = 0");
        a.dialoghi.svuota();
        {
            // The limit lasts as long as this object. The inner block ends it before the second
            // run, which must be able to write everything.
            const FileTelematico::LimiteDiProva pieno(QString::fromLatin1(caso.file), caso.limite);
            esegui("Tstampa_1");
        }
        const QString percorso = QDir(uscitaExport).filePath(QString::fromLatin1(caso.file));
        EXPECT_TRUE(testi().join(u'|').contains(percorso)) << testi().join(u'|').toStdString();
        // The cut file keeps just the bytes that fitted, so the size equals the limit.
        EXPECT_EQ(QFileInfo(percorso).size(), caso.limite);
        // Neither mark is set, whichever of the three files was cut.
        EXPECT_EQ(flagFornitore(), "0");
        EXPECT_EQ(flagArticolo(), "0");

        // The first run stored its final print: the next one prints the period again and
        // replaces the first run's files.
        a.dialoghi.rispondi(Dialoghi::Risposta::Si);
        // The second answer is for the question about deleting the earlier files; the one before
        // it lets the period be printed again.
        a.dialoghi.rispondi(true);
        esegui("Tstampa_1");
        verificaFileAttesi(u';');
        EXPECT_EQ(flagFornitore(), "1");
        EXPECT_EQ(flagArticolo(), "1");
        EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    }
}

TEST_F(EsportazioneMipaafTest, TwoDepotSlotsWriteTheListsOnceForEachEstablishment) {
    a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce) VALUES "
             "('002', 'Magazzino', 0, 0)");
    // A third valid vessel, stored with 1000 and so expected as 10,000. The oil vessel and the
    // obsolete one must stay out of both lists.
    a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Tip_Rec, Qta_Rec, Con_Rec) VALUES "
             "('V4', 'Tino', 'B', 1000, '00')");
    ContestoSuite s{a.azienda, a.dialoghi};
    auto p = apriParametriExportVino(s);
    ASSERT_TRUE(p.trovato());
    // The first slot is renamed too, so that each expected line shows clearly which establishment
    // it was written for.
    p.valore.telematici.stabilimenti[0] = QStringLiteral("A");
    p.valore.telematici.depositi[1] = QStringLiteral("002");
    p.valore.telematici.stabilimenti[1] = QStringLiteral("B");
    ASSERT_FALSE(salvaParametriExportVino(s, p.valore).has_value());
    esegui("Tstampa_0");

    QList<QByteArray> vasi = contenuto("VASI_VINARI.CSV").split('\n');
    // Drops the empty piece after the last line end. The CR stays on each line and is part of the
    // expected text.
    vasi.removeLast();
    QStringList attesi;
    // The outer loop runs over the establishments: all vessels for A come first, then the same
    // vessels for B. The lists are compared in this order.
    for (const char* stabilimento : {"A", "B"})
        for (const char* vaso : {"V1;Botte rovere;A;2,500", "V2;Vasca;;0,000", "V4;Tino;B;10,000"})
            attesi << QStringLiteral("%1;01234567890;%2\r")
                          .arg(QLatin1String(vaso), QLatin1String(stabilimento));
    QStringList letti;
    for (const QByteArray& v : vasi)
        letti << QString::fromLatin1(v);
    EXPECT_EQ(letti, attesi);
    EXPECT_EQ(contenuto("VIGNE.CSV"), righeCp1252({"VG01;Vigna del Colle;01234567890;A",
                                                   "VG01;Vigna del Colle;01234567890;B"}));
    // The movement of depot 001 goes under the first slot's establishment.
    EXPECT_TRUE(contenuto("MGMOVMAG.CSV").startsWith("MV;01234567890;A;CASD;41;"));
    // The vessel without type or capacity is told once, not once per establishment.
    EXPECT_EQ(righeLog(), QStringList{QString::fromUtf8(kAvvisoVaso)});
}

} // namespace
