/*
 * Checks the wine telematic export end to end: rows are inserted in the test databases, the
 * exporters turn them into lines in real CSV files, and the tests compare those files byte by
 * byte. Data passes from the tables through a read cache to an exporter, which appends lines
 * through a file-backed output and collects in memory the marks of what it wrote. A separate step
 * then stores those marks as flags inside a transaction, so a test must export first, store the
 * marks next and read the flags last. Parameters, marks and output are shared through the fixture
 * and last for one test.
 */
#include "core/RecordTelematico.h"
#include "hostdb/CacheLetture.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Db.h"
#include "suitedb/SchemaSuite.h"
#include "support/AmbienteHost.h"
#include "wine/telematic/AnagraficheMipaaf.h"
#include "wine/telematic/ArticoliMipaaf.h"
#include "wine/telematic/VasiVigneMipaaf.h"

#include <QDir>
#include <QFile>

#include <map>

namespace {

// The file set of a run: the five files in a folder, lines appended as the writer of the
// telematic files does, the run log kept in memory.
class UscitaSuFile : public UscitaExportMipaaf {
public:
    // Every file is created up front, so a test can read a file to which the exporter wrote
    // nothing and find it empty. The body can call percorso because cartella_ is already set in
    // the initialiser list.
    explicit UscitaSuFile(QString cartella) : cartella_(std::move(cartella)) {
        // The loop casts 1 to 5 to the enumeration, so its values must stay contiguous and start
        // at 1.
        for (int k = 1; k <= 5; ++k)
            EXPECT_FALSE(FileTelematico(percorso(FileMipaaf(k))).crea());
    }
    QString percorso(FileMipaaf file) const {
        // The order of the names must follow the enumeration values: value 1 takes index 0 and
        // gives MGMOVMAG.CSV, value 5 takes index 4 and gives VIGNE.CSV. Reordering either side
        // alone would send lines to the wrong file.
        static const char* const nomi[] = {"MGMOVMAG", "ANACLIFO", "ARTICOLI", "VASI_VINARI",
                                           "VIGNE"};
        return cartella_ + u'/' + QLatin1String(nomi[int(file) - 1]) + QStringLiteral(".CSV");
    }
    std::optional<ErroreFile> aggiungi(FileMipaaf file, const QString& riga) override {
        // An empty guasto compares unequal to any file, so appends go to disk by default. When it
        // names this file, a disk full error with code 28 is returned and the file is left
        // untouched.
        if (guasto == file)
            return ErroreFile{ErroreFile::Tipo::DiscoPieno, 28, "Disco pieno", {}};
        return FileTelematico(percorso(file)).aggiungi(riga);
    }
    void segnala(const QString& riga) override { log << riga; }
    QByteArray contenuto(FileMipaaf file) const {
        // Opened without the text flag, so the CR LF pairs reach the comparisons unchanged. If the
        // open fails the test is marked as failed and an empty array is returned.
        QFile f(percorso(file));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QStringList log;
    // Names the file whose appends must fail; a test sets it before running the exporter.
    std::optional<FileMipaaf> guasto;

private:
    QString cartella_;
};

// Lines in Windows-1252, each ended by CR LF.
QByteArray righeLatin1(std::initializer_list<const char*> testi) {
    // toLatin1 gives the same bytes as Windows-1252 except in the range 0x80 to 0x9F, so expected
    // texts must keep to characters common to both, such as accented vowels. A euro sign, for
    // instance, would not convert.
    QByteArray b;
    for (const char* t : testi)
        b += QString::fromUtf8(t).toLatin1() + "\r\n";
    return b;
}

// Fixture with one supplier, 000200, and one bulk wine article, VINO1, both unsent. Derived
// fixtures add their own rows and reuse the parameters, the pending marks and the output files.
class FileMipaafTest : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        ContestoSuite s = suite();
        // A fatal assertion, since without the tables the inserts below would fail and hide the
        // real cause.
        ASSERT_EQ(Crea_Tabelle_Vino(s).esito, 0);
        ASSERT_EQ(Crea_Tabelle_Olio(s).esito, 0);
        parametri.cuaa = "01234567890";
        parametri.clienteConsumatoriFinali = "000999";
        parametri.gruppoVini = "VIN";
        parametri.sottogruppoSfuso = "SFU";
        parametri.sottogruppoConfezionato = "CON";
        parametri.sottogruppoImbottigliato = "BOT";
        // This date is also the limit for obsolete articles in the group export: one made obsolete
        // on 2024-03-01 is left out, one made obsolete on 2024-03-02 is still written.
        parametri.dataInizialeRov = "20240301";
        uscita = std::make_unique<UscitaSuFile>(cartella.path());
        // The supplier and its locality.
        esegui(comune, "INSERT INTO CA_LOCALITA (cod_localita, des_localita, sig_istat_loc, "
                       "flg_provincia, cod_localita_prov) VALUES ('MONT', 'Montalcino', '037', 0, "
                       "'SIENA'), ('SIENA', 'Siena', '032052', 1, NULL)");
        // Text arguments carry their own SQL quotes, because the helper pastes them into the
        // statement as they are.
        anagrafica("000200", "'Cantina Società Agricola'", "'Via Roma 1'", "'53024'", "0");
        esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('000200', 'F')");
        // The wine category and article.
        esegui(azienda, "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Annata, Cat_Vin_02, "
                        "Zon_Vin_04, Classif_05, Colore_06, Varieta_09, Alco_Tot) VALUES "
                        "('ROSSO1', 'Rosso', '2023', '01', 'AB', '1', '2', 'SANGIOVESE', 12.5)");
        articolo("VINO1", "Vino rosso sfuso", "ROSSO1", "SFU", "'1'", "0");
    }

    ContestoSuite suite() { return {azienda, dialoghi}; }

    void anagrafica(const char* codice, const char* ragioneSociale, const char* indirizzo,
                    const char* cap, const char* flag, const char* nazione = "NULL",
                    const char* personaFisica = "0", const char* piva = "'01234567891'") {
        // Apart from the code, which the template quotes, the arguments are SQL fragments, so a
        // caller can pass either a quoted text or NULL. The placeholders are numbered by argument,
        // not by column: %6 is the country and %8 the VAT number, though both come early in the
        // row. One arg call replaces them all in a single pass, so a percent sign inside a value
        // is not expanded again.
        esegui(
            comune,
            QStringLiteral("INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz, cod_piva, "
                           "des_indir_res, cod_cap_res, des_localita_res, sig_prov_res, "
                           "cod_localita_res, flg_pers_fis, val_campo_libero9, des_nome, "
                           "des_cogn, cod_cfisc) VALUES ('%1', %2, %6, %8, %3, %4, "
                           "'Montalcino', 'SI', 'MONT', %7, %5, 'Anna', 'Neri', "
                           "'NRENNA80A41I726X')")
                .arg(QLatin1String(codice), QString::fromUtf8(ragioneSociale),
                     QLatin1String(indirizzo), QLatin1String(cap), QLatin1String(flag),
                     QLatin1String(nazione), QLatin1String(personaFisica), QLatin1String(piva)));
    }

    void articolo(const QString& codice, const QString& descrizione, const QString& categoria,
                  const QString& sottogruppo, const QString& formato, const QString& flag,
                  const QString& obsoleto = "NULL") {
        // Code, description, subgroup and category are bound, while format, flag and obsolete date
        // are pasted as SQL so that they can be NULL. The bound list follows the columns, so
        // subgroup comes before category, the reverse of the parameter order. The group is fixed
        // to VIN, the one set in the parameters.
        esegui(azienda,
               QStringLiteral("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, "
                              "cod_sgrumerc, des_campo_libero3, des_campo_libero4, flg_trasf, "
                              "dat_obsoleto) VALUES (?, ?, 'VIN', ?, ?, %1, %2, %3)")
                   .arg(formato, flag, obsoleto),
               {codice, descrizione, sottogruppo, categoria});
    }

    QVariant flagAnagrafica(const QString& codice) {
        // A missing value comes back as a null QVariant, whose toInt is 0. A test that must tell
        // NULL from 0 has to call isNull.
        return comune
            .scalare("SELECT val_campo_libero9 FROM CA_ANAGRAFICHE WHERE cod_anagra = ?", {codice})
            .valore.value_or(QVariant());
    }

    VettoreCategoria categoria(const QString& codice) {
        VettoreCategoria v;
        // A fresh cache is used for each call, so a category changed earlier in the test is read
        // again. A category that is not found fails the test and returns the default vector.
        const auto riga = CacheLetture(contesto()).rigaXX_TAB_CATVINO("Leggi_MG_ArtBase", codice);
        EXPECT_TRUE(riga.trovato());
        if (riga.trovato()) {
            EXPECT_FALSE(Sposta_Campi_Su_Vettore(riga.valore, v).has_value());
        }
        return v;
    }

    // Runs the check of the parties named in order, then stores the marks as a final run does.
    void anagrafiche(const QList<std::pair<QString, QString>>& parti) {
        // Each call acts as a new run with its own cache and its own list of codes already
        // handled, so calling it twice can write the same party twice. The marks belong to the
        // fixture and add up across calls until a test resets them. The assertions leave this
        // helper, not the calling test.
        CacheLetture cache(contesto());
        AnagraficheMipaaf a(cache, parametri, *uscita, marche);
        a.Stabilimento_Corrente = "IT001";
        QSet<QString> lista;
        for (const auto& [codice, tipo] : parti)
            ASSERT_FALSE(a.Verifica_X_Caricamento_ANACLIFOR(lista, codice, tipo));
        salvaMarche();
    }

    void salvaMarche() {
        ContestoHost c = contesto();
        // The transaction is opened on azienda although the party flags are in comune; the
        // rollback test below expects those flags to follow it too. Without conferma the marks are
        // dropped when the object goes out of scope.
        Transazione t(azienda);
        ASSERT_FALSE(registraMarcheInvioMipaaf(c, marche).fallimento);
        ASSERT_TRUE(t.conferma().ok());
    }

    ParametriFileMipaaf parametri;
    // Filled by the exporters as lines are written and read by registraMarcheInvioMipaaf; it stays
    // empty in a trial run.
    MarcheInvioMipaaf marche;
    std::unique_ptr<UscitaSuFile> uscita;
};

TEST_F(FileMipaafTest, AnagraficaDelFornitoreByteAByteEMarcataInDefinitiva) {
    parametri.definitiva = true;
    anagrafiche({{"000200", "F"}});
    // The line has 18 fields. Field 11 is the locality's own code, 037; field 12 comes from its
    // province, reached through cod_localita_prov, where 032052 gives its last three digits, 052.
    // Fields 14 and 15 are the cuaa parameter and the current establishment.
    EXPECT_EQ(
        uscita->contenuto(FileMipaaf::Anagrafiche),
        righeLatin1({"000200;IT;PG;;;;01234567891;Cantina Società Agricola;Via Roma 1;53024;037;"
                     "052;;01234567890;IT001;VI;Montalcino;SI"}));
    // Checks the single byte of the accented letter without going through the helper that builds
    // the expected line. In UTF-8 the same letter would be C3 A0, which holds no E0.
    EXPECT_TRUE(uscita->contenuto(FileMipaaf::Anagrafiche).contains('\xE0'));
    EXPECT_TRUE(uscita->log.isEmpty());
    EXPECT_EQ(flagAnagrafica("000200").toInt(), 1);
}

TEST_F(FileMipaafTest, InProvaStessiByteENessunaMarca) {
    // definitiva is left at its default, so the same bytes are written but the flag stays 0 even
    // though the helper runs the step that stores marks.
    anagrafiche({{"000200", "F"}});
    EXPECT_EQ(
        uscita->contenuto(FileMipaaf::Anagrafiche),
        righeLatin1({"000200;IT;PG;;;;01234567891;Cantina Società Agricola;Via Roma 1;53024;037;"
                     "052;;01234567890;IT001;VI;Montalcino;SI"}));
    EXPECT_EQ(flagAnagrafica("000200").toInt(), 0);
}

TEST_F(FileMipaafTest, SeparatoreBarraEIndirizzoConSeparatore) {
    // The address holds both possible separators, so each run has one character to replace and one
    // to keep.
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET des_indir_res = 'Via Roma; 1|bis'");
    anagrafiche({{"000200", "F"}});
    parametri.separatore = u'|';
    // The second run writes the party again because the first was a trial and left its flag at 0.
    // Lines are appended, so the file ends up with both.
    anagrafiche({{"000200", "F"}});
    // The character in use as separator becomes a space: with a semicolon, the address gets two
    // spaces before 1 and keeps its bar; with a bar, it keeps the semicolon and gets a space
    // before bis.
    EXPECT_EQ(
        uscita->contenuto(FileMipaaf::Anagrafiche),
        righeLatin1({"000200;IT;PG;;;;01234567891;Cantina Società Agricola;Via Roma  1|bis;53024;"
                     "037;052;;01234567890;IT001;VI;Montalcino;SI",
                     "000200|IT|PG||||01234567891|Cantina Società Agricola|Via Roma; 1 bis|53024|"
                     "037|052||01234567890|IT001|VI|Montalcino|SI"}));
}

TEST_F(FileMipaafTest, AnagraficheEscluseOScritteUnaVolta) {
    // Customers: one declared "C" (left out), one of another kind; a supplier declared "C".
    anagrafica("000300", "'Cliente C'", "'Via A'", "'53100'", "0");
    anagrafica("000400", "'Cliente Normale'", "'Via B'", "'53100'", "0");
    anagrafica("000999", "'Consumatori'", "'Via C'", "'53100'", "0");
    anagrafica("000500", "'Gia inviato'", "'Via D'", "'53100'", "1");
    // Code 000300 is both a customer and a supplier. The declared type C excludes it as a
    // customer, and that exclusion must not stop it from being written later as a supplier.
    esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, ind_tipo_diciva) VALUES "
                    "('000300', 'C', 'C'), ('000400', 'C', 'N'), ('000300', 'F', 'C')");
    parametri.definitiva = true;
    // Of the eight calls two write a line: the first 000400 and 000300 as a supplier. The others
    // are an empty code, the final consumers' code, an excluded customer, a party already sent, a
    // repeat and a code with no party.
    anagrafiche({{"", "C"},
                 {"000999", "C"},
                 {"000300", "C"},
                 {"000500", "F"},
                 {"000400", "C"},
                 {"000300", "F"},
                 {"000400", "C"},
                 {"999888", "F"}});
    const QByteArray file = uscita->contenuto(FileMipaaf::Anagrafiche);
    EXPECT_EQ(file.count("\r\n"), 2);
    EXPECT_TRUE(file.startsWith("000400;IT;PG;;;;01234567891;Cliente Normale;Via B;53100;"));
    EXPECT_TRUE(file.contains("\r\n000300;IT;PG;;;;01234567891;Cliente C;Via A;"));
    // A party that was skipped keeps its flag: 000999 stays at 0 and 000500 keeps the 1 it started
    // with.
    EXPECT_EQ(flagAnagrafica("000999").toInt(), 0);
    EXPECT_EQ(flagAnagrafica("000500").toInt(), 1);
    EXPECT_EQ(flagAnagrafica("000400").toInt(), 1);
    EXPECT_EQ(flagAnagrafica("000300").toInt(), 1);
    EXPECT_TRUE(uscita->log.isEmpty());
}

TEST_F(FileMipaafTest, NuovoFlagConservaLaMarcaOlio) {
    struct Caso {
        const char* flag;
        bool sempre;
        bool scritta;
        int atteso;
    };
    // The flag works as two bits: 1 for this export and 2 for the oil mark. Writing adds the 1, so
    // 0 becomes 1 and 2 becomes 3. A flag that already has the 1, or is NULL, blocks the line
    // unless the export is forced; a forced NULL becomes 1. An expected value of -1 stands for a
    // flag still NULL.
    const Caso casi[] = {
        {"0", false, true, 1},  {"2", false, true, 3},      {"1", false, false, 1},
        {"3", false, false, 3}, {"NULL", false, false, -1}, {"3", true, true, 3},
        {"1", true, true, 1},   {"NULL", true, true, 1},
    };
    int n = 0;
    for (const Caso& c : casi) {
        // Gives 000700, 000701 and so on: a new party for each case, with a numeric code so that
        // no alphanumeric warning is raised.
        const QString codice = QStringLiteral("%1").arg(700 + n++, 6, 10, QChar(u'0'));
        anagrafica(qPrintable(codice), "'Soggetto'", "'Via'", "'53100'", c.flag);
        parametri.esportaSempreClifor = c.sempre;
        parametri.definitiva = true;
        // Marks left from the previous case would otherwise be registered again with this one.
        marche = {};
        // The file keeps growing through the cases, so a written line shows as an increase in
        // size, not as a non-empty file.
        const auto prima = uscita->contenuto(FileMipaaf::Anagrafiche).size();
        anagrafiche({{codice, "F"}});
        EXPECT_EQ(uscita->contenuto(FileMipaaf::Anagrafiche).size() > prima, c.scritta) << c.flag;
        const QVariant dopo = flagAnagrafica(codice);
        if (c.atteso < 0) {
            EXPECT_TRUE(dopo.isNull()) << c.flag;
        } else {
            EXPECT_EQ(dopo.toInt(), c.atteso) << c.flag << " " << c.sempre;
        }
    }
}

TEST_F(FileMipaafTest, CodiceAlfanumericoSegnalatoOgniVoltaScrittoUnaVolta) {
    anagrafica("ABC", "'Rossi Srl'", "'Via Roma 1'", "'53024'", "0");
    // Both calls share one list of handled codes. The list stops the second line but not the
    // second warning, which is raised before a repeat is dropped.
    anagrafiche({{"ABC", "F"}, {"ABC", "F"}});
    const QString avviso = QStringLiteral(
        "-Attenzione!! il cliente <ABC- Rossi Srl> ha una codifica alfanumerica; variare il "
        "codice da W-MIPAAF prima di confermare l'Importazione.");
    EXPECT_EQ(uscita->log, QStringList({avviso, avviso}));
    EXPECT_EQ(uscita->contenuto(FileMipaaf::Anagrafiche).count("\r\n"), 1);
}

// A numeric code with nothing to write (no party, or one already sent) is read once in a run;
// an alphanumeric one is read, and warned about, every time.
TEST_F(FileMipaafTest, CodiceSenzaRecordLettoUnaVoltaPerCorsa) {
    anagrafica("000500", "'Gia inviato'", "'Via D'", "'53100'", "1");
    anagrafica("ABC", "'Rossi Srl'", "'Via Roma 1'", "'53024'", "1");
    // The exporter is built here and not through the helper, because the cache and the list must
    // survive from one pass to the next for the saving in reads to show.
    CacheLetture cache(contesto());
    AnagraficheMipaaf a(cache, parametri, *uscita, marche);
    a.Stabilimento_Corrente = "IT001";
    QSet<QString> lista;
    // Parties are in one database and other data in the other, so the statements run on both are
    // added up.
    const auto letture = [&] {
        return azienda.istruzioniEseguite() + comune.istruzioniEseguite();
    };
    for (const char* codice : {"999888", "000500", "ABC"})
        ASSERT_FALSE(a.Verifica_X_Caricamento_ANACLIFOR(lista, codice, "F"));
    const quint64 dopoLaPrima = letture();
    for (int volta = 0; volta < 2; ++volta)
        for (const char* codice : {"999888", "000500"})
            ASSERT_FALSE(a.Verifica_X_Caricamento_ANACLIFOR(lista, codice, "F"));
    // Compared before ABC is checked again, since that call reads the database and would raise the
    // count.
    EXPECT_EQ(letture(), dopoLaPrima);
    ASSERT_FALSE(a.Verifica_X_Caricamento_ANACLIFOR(lista, "ABC", "F"));
    // One warning from the first pass and one from the repeat. ABC is already flagged as sent, so
    // it is warned about without being written.
    EXPECT_EQ(uscita->log.count(), 2);
    EXPECT_TRUE(uscita->contenuto(FileMipaaf::Anagrafiche).isEmpty());
}

// A code is warned about when its leading number is 0, as the general reading of numbers says.
TEST_F(FileMipaafTest, CodiceNumericoSeIlNumeroInizialeNonEZero) {
    for (const char* codice : {"000400", "400", "000", "0", "007A", "A007", " 12", "1 2", "0.5",
                               "00.0", "1E3", "0E5", "-3", "+0", "12345678901234567890"}) {
        anagrafica(codice, "'Soggetto'", "'Via'", "'53100'", "0");
        // The log builds up over the loop, so without this a warning for an earlier code would
        // count for the next one.
        uscita->log.clear();
        anagrafiche({{codice, "F"}});
        const bool avvisato =
            std::any_of(uscita->log.cbegin(), uscita->log.cend(),
                        [](const QString& riga) { return riga.contains("codifica alfanumerica"); });
        // The expected answer comes from the shared conversion itself, so the test fixes the
        // agreement between the two and not a list of results. A code such as 000 has digits alone
        // but still reads as 0, so it is warned about.
        EXPECT_EQ(avvisato, ConversioniNumeriche::numeroIniziale(QString(codice)) == 0) << codice;
    }
}

TEST_F(FileMipaafTest, PersonaFisicaUEEPersonaGiuridicaSenzaPartitaIva) {
    // Area 1 makes the party UE in field 2, and the ISO code DE goes in field 13.
    esegui(comune,
           "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, sig_iso) VALUES ('D', '1', 'DE')");
    anagrafica("000300", "NULL", "'Hauptstrasse 1'", "NULL", "0", "'D'", "1", "NULL");
    // With no locality the two ISTAT fields stay empty, and with no province so does the last
    // field. The town name is still written because it is stored as text on the party itself.
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET sig_prov_res = NULL, cod_localita_res = NULL "
                   "WHERE cod_anagra = '000300'");
    anagrafica("000301", "'Vini Srl'", "'Via Po 2'", "NULL", "0", "NULL", "0", "NULL");
    anagrafiche({{"000301", "C"}, {"000300", "F"}});
    EXPECT_EQ(uscita->contenuto(FileMipaaf::Anagrafiche),
              righeLatin1({"000301;IT;PG;;;;;Vini Srl;Via Po 2;;037;052;;01234567890;IT001;VI;"
                           "Montalcino;SI",
                           "000300;UE;PF;;Anna;Neri;;;Hauptstrasse 1;;;;DE;01234567890;IT001;VI;"
                           "Montalcino;"}));
    // Both gaps of the company go in a single log entry that gives its line in the file and its
    // code. The foreign person also lacks a postcode and a VAT number, but gets no warning.
    EXPECT_EQ(uscita->log,
              QStringList({"-Attenzione!! su File <ANACLIFOR> riga <1> Codice <000301>:.Il Campo "
                           "<Partita Iva Soggetto PG> non è stato compilato. -.Il Campo <CAP> non "
                           "è stato compilato. -"}));
}

TEST_F(FileMipaafTest, RecordNonAccodatoNonMarcaLAnagrafica) {
    // The append is refused after the line has been built. The error goes to one dialog, naming
    // field 18, the last of the line, and the run goes on without reporting a failure, yet no mark
    // is collected.
    uscita->guasto = FileMipaaf::Anagrafiche;
    parametri.definitiva = true;
    anagrafiche({{"000200", "F"}});
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_TRUE(dialoghi.voci().first().testo.startsWith(
        "Si è verificato un errore sul campo  18 della Sub Prepara_Riga_ANACLIFOR."
        "L'elaboraz.ne riprende dal campo successivo:\n\r28-"));
    EXPECT_EQ(flagAnagrafica("000200").toInt(), 0);
}

TEST_F(FileMipaafTest, MarcheAnnullateConLaTransazioneDellaStampa) {
    parametri.definitiva = true;
    CacheLetture cache(contesto());
    AnagraficheMipaaf a(cache, parametri, *uscita, marche);
    QSet<QString> lista;
    ASSERT_FALSE(a.Verifica_X_Caricamento_ANACLIFOR(lista, "000200", "F"));
    {
        // The block limits the life of the transaction: it ends without conferma, so the mark just
        // written is rolled back. The flag must be read after the closing brace, once that has
        // happened.
        ContestoHost c = contesto();
        Transazione t(azienda);
        ASSERT_FALSE(registraMarcheInvioMipaaf(c, marche).fallimento);
        // the run's own final writes fail after the marks: nothing is committed
    }
    EXPECT_EQ(flagAnagrafica("000200").toInt(), 0);
}

// Articles.

class ArticoliMipaafTest : public FileMipaafTest {
protected:
    // Runs the two article writers as one run: the whole group first, if asked, then the articles
    // named as moved. They share the list, so an article reached by both is written once. Marks
    // are collected but not stored, so a test that checks flags calls salvaMarche afterwards.
    void esporta(bool gruppo, const QStringList& movimentati = {}) {
        CacheLetture cache(contesto());
        ArticoliMipaaf a(cache, suite(), parametri, *uscita, marche);
        QSet<QString> lista;
        if (gruppo) {
            ASSERT_FALSE(a.Esporta_Articoli(lista));
        }
        for (const QString& codice : movimentati) {
            const QString cat = Db::testo(azienda
                                              .scalare("SELECT des_campo_libero3 FROM "
                                                       "MG_ARTBASE WHERE Cod_Art = ?",
                                                       {codice})
                                              .valore.value_or(QVariant()));
            // An article with no category, or with no row at all, is passed with default
            // attributes.
            const VettoreCategoria attributi = cat.isEmpty() ? VettoreCategoria{} : categoria(cat);
            ASSERT_FALSE(a.Verifica_X_Caricamento_ARTICOLI(codice, lista, attributi));
        }
        righeScritte = a.Righe_ARTICOLI();
    }
    QString flagArticolo(const QString& codice) {
        return Db::testo(
            azienda.scalare("SELECT flg_trasf FROM MG_ARTBASE WHERE Cod_Art = ?", {codice})
                .valore.value_or(QVariant()));
    }
    qint32 righeScritte = 0;
};

// The expected line for VINO1 has 38 fields. The last is the format, empty for this bulk article,
// which is why the line ends with a separator. Category values land by position: 12.5 degrees is
// field 19 as 12,50 and the grape variety is field 28 in brackets with its percentage.
const char* const kVino1 = "VINO1;Vino rosso sfuso;01;;1;;;;;AB;;;;2;;2023;0,00;0,00;12,50;0,00;"
                           "0,00;1;;;;;;[SANGIOVESE|100,00];;;;;;;;;01234567890;";

TEST_F(ArticoliMipaafTest, ArticoloSfusoByteAByteEMarcatoInDefinitiva) {
    parametri.definitiva = true;
    // The repeated code checks that a second movement of an article adds no second line.
    esporta(false, {"VINO1", "VINO1"});
    EXPECT_EQ(uscita->contenuto(FileMipaaf::Articoli), righeLatin1({kVino1}));
    salvaMarche();
    EXPECT_EQ(flagArticolo("VINO1"), "1");
}

TEST_F(ArticoliMipaafTest, RecordNonAccodatoNonMarcaLArticolo) {
    uscita->guasto = FileMipaaf::Articoli;
    parametri.definitiva = true;
    esporta(false, {"VINO1"});
    // The step runs with nothing to store, since the failed append left no mark; the flag is still
    // 0.
    salvaMarche();
    EXPECT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(flagArticolo("VINO1"), "0");
}

// After this run wrote them, another workstation sends a party and an article, the oil
// register marks a party, a party is deleted. A claim leaves the other's mark and hands back
// the entry's line; an entry written whatever its flag is marked all the same.
TEST_F(ArticoliMipaafTest, PresiNelFrattempoDaUnAltraPostazioneRestituisconoLaRiga) {
    const struct {
        bool sempre;
        std::vector<qint32> righeAnagrafiche, righeArticoli;
    } casi[] = {{false, {2}, {1}}, {true, {}, {}}};
    // Both cases use the same databases, so each starts by deleting what the previous one added
    // and setting the flags back to 0.
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.sempre);
        esegui(comune, "DELETE FROM CA_ANAGRAFICHE WHERE cod_anagra <> '000200'");
        esegui(comune, "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 0");
        esegui(azienda, "DELETE FROM MG_ARTBASE WHERE Cod_Art <> 'VINO1'");
        esegui(azienda, "UPDATE MG_ARTBASE SET flg_trasf = '0'");
        for (const char* codice : {"000300", "000400", "000500"})
            anagrafica(codice, "'Soggetto'", "'Via'", "'53100'", "0");
        articolo("VINO2", "Vino due", "ROSSO1", "SFU", "'1'", "0");
        parametri.definitiva = true;
        parametri.esportaSempreClifor = caso.sempre;
        parametri.esportaSempreArticoli = caso.sempre;
        marche = {};
        CacheLetture cache(contesto());
        AnagraficheMipaaf a(cache, parametri, *uscita, marche);
        QSet<QString> lista;
        // The call order fixes the line positions compared below, so it must not change without
        // them.
        for (const char* codice : {"000400", "000200", "000300", "000500"})
            ASSERT_FALSE(a.Verifica_X_Caricamento_ANACLIFOR(lista, codice, "F"));
        esporta(true);

        // These changes must fall between writing the lines and claiming the marks, because that
        // gap is what the test covers.
        esegui(comune, "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 1 WHERE cod_anagra = "
                       "'000300'");
        esegui(comune, "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 2 WHERE cod_anagra = "
                       "'000400'");
        esegui(comune, "DELETE FROM CA_ANAGRAFICHE WHERE cod_anagra = '000500'");
        esegui(azienda, "UPDATE MG_ARTBASE SET flg_trasf = '1' WHERE Cod_Art = 'VINO2'");
        ContestoHost c = contesto();
        Transazione t(azienda);
        azienda.archiviComuniDopo(); // as the final print's transaction
        const EsitoMarcheInvioMipaaf esito = registraMarcheInvioMipaaf(c, marche);
        ASSERT_FALSE(esito.fallimento);
        ASSERT_TRUE(t.conferma().ok());

        // Positions count from 0 in writing order: 000400 is 0, 000200 is 1, 000300 is 2 and
        // 000500 is 3. Party 000300 was taken by the other workstation, so 2 comes back; the
        // deleted 000500 is not reported. Among the articles VINO2 is second, hence 1. When the
        // export is forced nothing comes back.
        EXPECT_EQ(esito.righeAnagrafiche, caso.righeAnagrafiche);
        EXPECT_EQ(esito.righeArticoli, caso.righeArticoli);
        EXPECT_EQ(flagAnagrafica("000200").toInt(), 1);
        EXPECT_EQ(flagAnagrafica("000300").toInt(), 1);
        // The 2 set by the oil register in the meantime is kept and the 1 is added to it, which
        // gives 3.
        EXPECT_EQ(flagAnagrafica("000400").toInt(), 3);
        EXPECT_EQ(flagArticolo("VINO1"), "1");
        EXPECT_EQ(flagArticolo("VINO2"), "1");
        EXPECT_TRUE(dialoghi.voci().isEmpty());
    }
}

TEST_F(ArticoliMipaafTest, InProvaENeiDueScrittoriUnaVolta) {
    esporta(true, {"VINO1"});
    EXPECT_EQ(uscita->contenuto(FileMipaaf::Articoli), righeLatin1({kVino1}));
    // A trial run writes the line but collects no mark, so there is nothing to store by mistake
    // later.
    EXPECT_TRUE(marche.vuote());
    EXPECT_EQ(flagArticolo("VINO1"), "0");
}

TEST_F(ArticoliMipaafTest, SeparatoreBarraEDescrizioneConBarra) {
    esegui(azienda, "UPDATE MG_ARTBASE SET Des_Articolo = 'Rosso|Riserva'");
    parametri.separatore = u'|';
    esporta(true);
    const QByteArray riga = uscita->contenuto(FileMipaaf::Articoli);
    EXPECT_EQ(riga, righeLatin1({"VINO1|Rosso Riserva|01||1|||||AB||||2||2023|0,00|0,00|12,50|0,00|"
                                 "0,00|1||||||[SANGIOVESE|100,00]|||||||||01234567890|"}));
    // There are 37 separators between the 38 fields, plus the bar inside the variety brackets.
    // That inner bar belongs to the format and is kept, while the one in the description became a
    // space.
    EXPECT_EQ(riga.count('|'), 38);
}

TEST_F(ArticoliMipaafTest, RigheFisseDopoIlPrimoArticoloSoltanto) {
    esegui(azienda, "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Cat_Vin_02, Pra_Eno_03, "
                    "Zon_Vin_04, Classif_05, Proven_10, Flg_Bio_15) VALUES "
                    "('UVA1', 'Uva', '21', 'P3', 'Z4', 'C5', 'R10', '0'), "
                    "('UVA2', 'Uva 2', '21', 'P3', 'Z4', 'C5', 'R10', '0')");
    articolo("UVA_A", "Uva A", "UVA1", "SFU", "NULL", "0");
    articolo("UVA_B", "Uva B", "UVA2", "SFU", "NULL", "0");
    // Moves the wine out of the exported group, so that the first article written is a grape.
    esegui(azienda, "UPDATE MG_ARTBASE SET cod_grumerc = 'ALT' WHERE Cod_Art = 'VINO1'");
    esporta(true);
    const QList<QByteArray> linee = uscita->contenuto(FileMipaaf::Articoli).split('\n');
    QStringList codici;
    for (const QByteArray& l : linee)
        if (!l.isEmpty())
            codici << QString::fromLatin1(l.left(l.indexOf(';')));
    // The first article of category 21 brings nine fixed lines with it; UVA_B, with a different
    // category but equal attributes, brings none. The suffix joins the classification C5, a fixed
    // 1, the organic flag 0 and the zone Z4. Grapes add the practice P3, musts add P3 and the
    // origin R10, and the last two lines add R10 alone.
    EXPECT_EQ(codici, QStringList({"UVA_A", "RASPI", "U01-C510Z4P3", "U02-C510Z4P3", "U03-C510Z4P3",
                                   "M04-C510Z4P3R10", "M07-C510Z4P3R10", "M08-C510Z4P3R10",
                                   "V16-C510Z4R10", "V17-C510Z4R10", "UVA_B"}));
    // The counter includes the fixed lines: two articles plus nine.
    EXPECT_EQ(righeScritte, 11);
    // Splitting on the line feed leaves the carriage return at the end of each piece, hence the
    // final CR in the expected texts.
    EXPECT_TRUE(
        linee[1].startsWith("RASPI;Raspi;18;;;;;;;;;;;;;;0,00;0,00;0,00;0,00;0,00;1;;;;;;;;;;"
                            ";;;;;01234567890;\r"));
    EXPECT_EQ(linee[2], QByteArray("U01-C510Z4P3;Uve da vino fresche o leggermente appassite;01;1;"
                                   "C5;;;R10;;;;;;;0;;0,00;0,00;0,00;0,00;0,00;1;;;;;;;;P3;;;;;;;"
                                   "01234567890;\r"));
}

TEST_F(ArticoliMipaafTest, SenzaProvenienzaMostiEUveHannoLaStessaBaseEntrambiScritti) {
    // With the other attributes NULL every family gets the suffix C51. Elsewhere the origin keeps
    // musts apart from grapes, so a check for duplicates on the suffix alone would drop the musts
    // here. The last code of each family is looked for.
    esegui(azienda, "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Cat_Vin_02, Classif_05) "
                    "VALUES ('UVA1', 'Uva', '21', 'C5')");
    articolo("UVA_A", "Uva A", "UVA1", "SFU", "NULL", "0");
    esegui(azienda, "UPDATE MG_ARTBASE SET cod_grumerc = 'ALT' WHERE Cod_Art = 'VINO1'");
    esporta(true);
    const QByteArray file = uscita->contenuto(FileMipaaf::Articoli);
    EXPECT_TRUE(file.contains("\r\nU03-C51;"));
    EXPECT_TRUE(file.contains("\r\nM08-C51;"));
    EXPECT_TRUE(file.contains("\r\nV17-C51;"));
}

TEST_F(ArticoliMipaafTest, EsclusioniDeiDueScrittori) {
    articolo("INVIATO", "Gia inviato", "ROSSO1", "SFU", "NULL", "1");
    articolo("OBSOLETO", "Obsoleto", "ROSSO1", "SFU", "NULL", "0", "'2024-03-01'");
    articolo("VIVO", "Obsoleto dopo", "ROSSO1", "SFU", "NULL", "0", "'2024-03-02'");
    articolo("CODICE_LUNGO_22_CARAT", "Lungo", "ROSSO1", "SFU", "NULL", "0");
    // Brings the code to 22 characters, over the limit of 20.
    esegui(azienda, "UPDATE MG_ARTBASE SET Cod_Art = 'CODICE_LUNGO_22_CARATT' "
                    "WHERE Cod_Art = 'CODICE_LUNGO_22_CARAT'");
    esegui(azienda, "DELETE FROM MG_ARTBASE WHERE Cod_Art = 'VINO1'");
    esporta(true, {"INVIATO", "OBSOLETO", "SENZARIGA"});
    QStringList codici;
    for (const QByteArray& l : uscita->contenuto(FileMipaaf::Articoli).split('\n'))
        if (!l.isEmpty())
            codici << QString::fromLatin1(l.left(l.indexOf(';')));
    // The group writer gives the first two lines, with the long code cut to 20 characters and a
    // warning logged. OBSOLETO comes from the second writer, which does not look at the obsolete
    // date. INVIATO is refused by both, and SENZARIGA has no article row.
    EXPECT_EQ(codici, QStringList({"CODICE_LUNGO_22_CARA", "VIVO", "OBSOLETO"}));
    EXPECT_EQ(uscita->log,
              QStringList({"-Attenzione!!, L' Articolo <CODICE_LUNGO_22_CARATT> supera i 20 "
                           "caratteri. Non verrà gestito su W-MIPAAF. Controllare che non ci "
                           "siano movimenti nel periodo."}));
}

TEST_F(ArticoliMipaafTest, FormatoCategoria15EPraticheEnologiche) {
    esegui(azienda, "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Cat_Vin_02, Pra_Eno_03, "
                    "Zon_Vin_04, Alco_Tot, Att_Cer_16) VALUES "
                    "('C15', 'Quindici', '15', '05', 'AB', 11, 'X'), "
                    "('C05', 'Pratica', '01', '05', NULL, 11, NULL)");
    struct Caso {
        const char* codice;
        const char* categoria;
        const char* formato;
        const char* libero6;
        const char* libero21;
        int campo;
        const char* atteso;
    };
    // Format 1 leaves field 38 empty and NULL gives 0,000. Category 15 blanks fields 4, 22 and 30
    // and writes zero alcohol although its row holds 11. The free field 21 splits as two, two and
    // three digits: 0102050 gives practices 01 and 02, while in 0100085 the 00 is dropped and 085
    // becomes 85,00 in field 17. The free field 6 splits after ten characters: 12 goes to field 31
    // and 30 to field 36, but 1.2 leaves field 31 empty.
    const Caso casi[] = {
        {"F1", "ROSSO1", "'1'", "", "", 38, ""},
        {"F2", "ROSSO1", "NULL", "", "", 38, "0,000"},
        {"F3", "ROSSO1", "'0,75'", "", "", 38, "0,750"},
        {"Q1", "C15", "NULL", "", "", 4, ""},
        {"Q2", "C15", "NULL", "", "", 19, "0,00"},
        {"Q3", "C15", "NULL", "", "", 22, ""},
        {"Q4", "C15", "NULL", "LOTTO1", "0102050", 30, ""},
        {"P1", "ROSSO1", "NULL", "12", "0102050", 30, "LL|01|02"},
        {"P2", "ROSSO1", "NULL", "", "0100085", 30, "01"},
        {"P3", "C05", "NULL", "", "", 30, "05"},
        {"P4", "C05", "NULL", "12        30", "0100085", 17, "85,00"},
        {"P5", "C05", "NULL", "12        30", "", 31, "12"},
        {"P6", "C05", "NULL", "1.2       30", "", 36, "30"},
        {"P7", "C05", "NULL", "1.2", "", 31, ""},
    };
    for (const Caso& c : casi) {
        articolo(c.codice, "Articolo", c.categoria, "SFU", c.formato, "0");
        esegui(azienda,
               "UPDATE MG_ARTBASE SET des_campo_libero6 = ?, des_campo_libero21 = ? "
               "WHERE Cod_Art = ?",
               {c.libero6, c.libero21, c.codice});
    }
    esegui(azienda, "DELETE FROM MG_ARTBASE WHERE Cod_Art = 'VINO1'");
    esporta(true);
    std::map<QString, QStringList> campi;
    for (const QByteArray& l : uscita->contenuto(FileMipaaf::Articoli).split('\n'))
        if (!l.isEmpty()) {
            // chopped drops the carriage return left by the split; otherwise it would end up in
            // field 38, which some cases compare.
            const QStringList f = QString::fromLatin1(l.chopped(1)).split(u';');
            EXPECT_EQ(f.size(), 38);
            campi[f[0]] = f;
        }
    for (const Caso& c : casi) {
        // Must stop the test when the code is missing: the lookup below would insert an empty list
        // and then index past its end.
        ASSERT_EQ(campi.count(c.codice), 1u) << c.codice;
        // Cases number the fields from 1, the list from 0.
        EXPECT_EQ(campi[c.codice][c.campo - 1], QString::fromUtf8(c.atteso)) << c.codice;
    }
}

// The denomination (table 008, second description) and the other varieties (table 019, first
// description) of the category, read from the MIPAAF tables once for the run; a code missing
// there leaves its field empty.
TEST_F(ArticoliMipaafTest, DenominazioneEAltreVarietaDalleTabelleMipaaf) {
    // The two rows have different texts in the two description columns, so reading the wrong one
    // would show in the result.
    esegui(azienda, "INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab2) VALUES "
                    "('008', 'D1', 'Dop', 'Chianti'), ('019', 'V7', 'Merlot', 'non letta')");
    esegui(azienda, "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Cat_Vin_02, Dop_Igp_08, "
                    "Altre_Var) VALUES ('DEN', 'Denominata', '01', 'D1', 'V7'), "
                    "('MANCA', 'Senza codici', '01', 'D9', 'V9')");
    articolo("D1", "Articolo", "DEN", "SFU", "NULL", "0");
    articolo("D2", "Articolo", "MANCA", "SFU", "NULL", "0");
    esegui(azienda, "DELETE FROM MG_ARTBASE WHERE Cod_Art = 'VINO1'");
    esporta(true);
    std::map<QString, QStringList> campi;
    for (const QByteArray& l : uscita->contenuto(FileMipaaf::Articoli).split('\n'))
        if (!l.isEmpty()) {
            const QStringList f = QString::fromLatin1(l.chopped(1)).split(u';');
            campi[f[0]] = f;
        }
    ASSERT_EQ(campi.count("D1"), 1u);
    ASSERT_EQ(campi.count("D2"), 1u);
    // Indexes 5 and 10 are fields 6 and 11 of the line.
    EXPECT_EQ(campi["D1"][5], "Chianti");
    EXPECT_EQ(campi["D1"][10], "Merlot");
    EXPECT_EQ(campi["D2"][5], "");
    EXPECT_EQ(campi["D2"][10], "");
}

// Vessels and vineyards.

class VasiVigneMipaafTest : public FileMipaafTest {
protected:
    void vaso(const char* codice, const char* descrizione, const char* tipo, double litri,
              const char* settore = "00", const char* obsoleto = "NULL") {
        // The capacity is given in litres, while the file holds hundreds of litres with three
        // decimals: 250 becomes 2,500. The obsolete date is pasted as SQL so that it can be NULL.
        esegui(azienda,
               QStringLiteral("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Tip_Rec, Qta_Rec, "
                              "Con_Rec, Obs_Rec) VALUES (?, ?, ?, ?, ?, %1)")
                   .arg(QLatin1String(obsoleto)),
               {codice, descrizione, tipo, litri, settore});
    }
};

TEST_F(VasiVigneMipaafTest, VasiEVigneByteAByteConLAvvisoInUnaRiga) {
    // Inserted in reverse order to show that the lines come out by code. O1 is left out for its
    // sector 01 and V0 for its obsolete date.
    vaso("V2", "Vasca", "00", 0);
    vaso("V1", "Botte rovere", "A", 250);
    vaso("O1", "Silos olio", "A", 1000, "01");
    vaso("V0", "Vecchia", "", 0, "00", "'2020-01-01'");
    // Vineyards are the rows of table 012; the row of table 008 must not reach the file.
    esegui(azienda, "INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1) VALUES "
                    "('012', 'VG01', 'Vigna del Colle'), ('008', 'X', 'Altro')");
    ASSERT_FALSE(Esamina_Record(suite(), parametri, {"IT001"}, *uscita));
    ASSERT_FALSE(Esporta_Vine(suite(), parametri, {"IT001"}, *uscita));
    EXPECT_EQ(uscita->contenuto(FileMipaaf::Vasi),
              righeLatin1({"V1;Botte rovere;A;2,500;01234567890;IT001",
                           "V2;Vasca;;0,000;01234567890;IT001"}));
    EXPECT_EQ(uscita->contenuto(FileMipaaf::Vigne),
              righeLatin1({"VG01;Vigna del Colle;01234567890;IT001"}));
    // V2 has type 00, which is written as empty, and no capacity. Both problems are joined in one
    // log line.
    EXPECT_EQ(uscita->log,
              QStringList({"-Attenzione!! su File <VASI VINARI>: Il Il Campo <Tipologia> del Vaso "
                           "<V2>. non è stato compilato correttamente. Il Campo <Capacità Lt> del "
                           "Vaso <V2>. non è stato compilato."}));
}

TEST_F(VasiVigneMipaafTest, OgniStabilimentoHaTuttiIVasiAvvisiUnaVoltaPerCodiceIntero) {
    // The two codes share their first ten characters, so a list of warned vessels keyed on a
    // shortened code would lose the second warning.
    vaso("CISTERNA01A", "Cisterna A", "", 100);
    vaso("CISTERNA01B", "Cisterna B", "", 200);
    vaso("V3", "Botte", "B", 50);
    parametri.separatore = u'|';
    ASSERT_FALSE(Esamina_Record(suite(), parametri, {"A", "B"}, *uscita));
    // Three vessels for two establishments give six lines, but the two vessels without a type are
    // warned about once each and not again for establishment B.
    EXPECT_EQ(uscita->contenuto(FileMipaaf::Vasi),
              righeLatin1({"CISTERNA01A|Cisterna A||1,000|01234567890|A",
                           "CISTERNA01B|Cisterna B||2,000|01234567890|A",
                           "V3|Botte|B|0,500|01234567890|A",
                           "CISTERNA01A|Cisterna A||1,000|01234567890|B",
                           "CISTERNA01B|Cisterna B||2,000|01234567890|B",
                           "V3|Botte|B|0,500|01234567890|B"}));
    EXPECT_EQ(uscita->log,
              QStringList({"-Attenzione!! su File <VASI VINARI>: Il Il Campo <Tipologia> del Vaso "
                           "<CISTERNA01A>. non è stato compilato correttamente.",
                           "-Attenzione!! su File <VASI VINARI>: Il Il Campo <Tipologia> del Vaso "
                           "<CISTERNA01B>. non è stato compilato correttamente."}));
}

TEST_F(VasiVigneMipaafTest, TabellaVigneVuotaLasciaIlFileVuoto) {
    ASSERT_FALSE(Esporta_Vine(suite(), parametri, {"A", "B"}, *uscita));
    // The file exists because the output creates it at the start; an empty table adds no line for
    // either establishment.
    EXPECT_TRUE(QFile::exists(uscita->percorso(FileMipaaf::Vigne)));
    EXPECT_TRUE(uscita->contenuto(FileMipaaf::Vigne).isEmpty());
}

} // namespace
