#include "support/AmbienteAnagrafiche.h"
#include "support/CartelleProva.h"
#include "support/FileIlleggibile.h"
#include "support/SqlServerDiProva.h"

#include "hostdb/CodiciIstat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cerrno>

namespace {

const QString kCartellaFile = CartelleProva::fixture() + QStringLiteral("/codici");

struct CodiciIstat : ::testing::Test {
    AmbienteAnagrafiche a;
    QTemporaryDir temp;
    QStringList logAperti;
    AmbienteCodici ambiente;

    void SetUp() override {
        ambiente.cartellaProgramma = kCartellaFile;
        ambiente.cartellaLog = temp.filePath("log/nuova");
        ambiente.apriLog = [this](const QString& file) {
            logAperti << file;
        };
        AmbienteAnagrafiche::esegui(
            a.comune,
            "INSERT INTO CA_LOCALITA (cod_localita, des_localita, sig_istat_loc, flg_provincia, "
            "sig_prov, Cod_Cap) VALUES ('L1', 'TORINO', NULL, 0, 'TO', '10100'), "
            "('L2', 'ALPIGNANO', NULL, 0, 'TO', '10091'), "
            "('L3', 'CANTÙ', '078', 0, 'CO', '22063'), "
            "('L4', 'AGLIÈ', NULL, 0, 'TO', '10011'), "
            "('L5', 'SAN MARTINO', NULL, 0, 'TO', '10050'), "
            "('L6', 'SAN MARTINO', NULL, 0, 'TO', '10050'), "
            "('L7', 'ASTI', '005', 0, 'AT', '14100'), "
            "('L8', 'PINO', NULL, 0, 'TO', '')");
        AmbienteAnagrafiche::esegui(
            a.comune,
            "INSERT INTO CA_ANAGRAFICHE (cod_anagra, Cod_naz, des_localita_res, cod_localita_res, "
            "cod_cap_res, sig_prov_res) VALUES ('P1', 'IT', 'Torino', NULL, NULL, NULL), "
            "('P2', '000', 'Paperopoli', NULL, NULL, NULL), "
            "('P3', 'FR', 'Torino', NULL, NULL, NULL), "
            "('P4', 'IT', 'Torino', 'X', '', 'XX'), "
            "('P5', 'IT', 'Cantù', NULL, NULL, NULL), "
            "('P6', 'IT', 'Pino', 'OLD', '10025', ''), "
            "('P7', NULL, 'Torino', NULL, NULL, NULL), "
            "('P8', 'IT', 'San Martino', NULL, NULL, NULL)");
        AmbienteAnagrafiche::esegui(a.comune,
                                    "INSERT INTO CA_NAZIONI (cod_naz, des_naz, cod_pae_uic) VALUES "
                                    "('001', 'FRANCIA', NULL), ('002', 'COSTA D''AVORIO', NULL), "
                                    "('086', 'ITALIA', NULL)");
    }

    QSqlRecord riga(const QString& sql, const QString& chiave) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.comune.primaRiga(sql, {chiave});
        EXPECT_TRUE(r.ok() && r.valore);
        return r.valore.value_or(QSqlRecord());
    }
    QSqlRecord localita(const QString& codice) {
        return riga("SELECT * FROM CA_LOCALITA WHERE cod_localita = ?", codice);
    }
    QSqlRecord anagrafica(const QString& codice) {
        return riga("SELECT * FROM CA_ANAGRAFICHE WHERE cod_anagra = ?", codice);
    }
    QStringList righeLog(const QString& nome) {
        QFile f(QDir(ambiente.cartellaLog).filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QString testo = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(testo.isEmpty() || testo.endsWith("\r\n"));
        QStringList righe = testo.split("\r\n");
        righe.removeLast();
        return righe;
    }
};

TEST(RecordComuni, SeveralRecordsOnOneLineUntilAnotherTag) {
    QFile f(kCartellaFile + "/tabwmipaaf.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = righeTesto(f.readAll());
    ASSERT_EQ(righe.size(), 4);
    const auto primi = recordComuni(righe[0]);
    ASSERT_EQ(primi.size(), 2);
    EXPECT_EQ(primi[0].provincia, "001");
    EXPECT_EQ(primi[0].comune, "272");
    EXPECT_EQ(primi[0].nome, "TORINO");
    EXPECT_EQ(primi[0].codicePostale, "10100");
    EXPECT_EQ(primi[1].nome, "ALPIGNANO");
    // "ISTATC" is no municipality record: the records after it on the line are not read.
    const auto secondi = recordComuni(righe[1]);
    ASSERT_EQ(secondi.size(), 1);
    EXPECT_EQ(secondi[0].nome, "NOWHERE");
    EXPECT_EQ(recordComuni(righe[2])[0].nome, QString::fromUtf8("CANTÙ"));

    QString nonValido;
    EXPECT_TRUE(recordComuni("istatc 001 272|x|TORINO", &nonValido).isEmpty());
    EXPECT_EQ(nonValido, "istatc 001 272|x|TORINO");
}

TEST(RecordComuni, AccentedVowelsAndApostrophe) {
    EXPECT_EQ(Verifica_Car_Accentati("AGLIE'"), 1);
    EXPECT_EQ(Verifica_Car_Accentati(QString::fromUtf8("Cantù")), 1);
    EXPECT_EQ(Verifica_Car_Accentati(QString::fromUtf8("perché")), 1);
    EXPECT_EQ(Verifica_Car_Accentati(QString::fromUtf8("CANTÙ")), 0);
    EXPECT_EQ(Verifica_Car_Accentati("TORINO"), 0);
}

TEST_F(CodiciIstat, LocalityUpdateCodesLocalitiesAndParties) {
    a.dialoghi.rispondi(true);
    EXPECT_EQ(Aggiorna_Codici_Istat_su_CA_LOCALITA_e_Cod_Localita_su_CA_ANAGRAFICHE(a.contesto(),
                                                                                    ambiente),
              0);

    // Chief town: municipality and province codes, flg_provincia 1.
    EXPECT_EQ(localita("L1").value("sig_istat_loc").toString(), "272001");
    EXPECT_EQ(localita("L1").value("flg_provincia").toInt(), 1);
    EXPECT_EQ(localita("L1").value("flg_agg_release").toInt(), 0);
    EXPECT_EQ(localita("L2").value("sig_istat_loc").toString(), "003");
    EXPECT_EQ(localita("L2").value("flg_provincia").toInt(), 0);
    // Already coded: untouched. Name with an apostrophe: found by its postal code.
    EXPECT_EQ(localita("L3").value("sig_istat_loc").toString(), "078");
    EXPECT_EQ(localita("L4").value("sig_istat_loc").toString(), "001");
    // Two localities of the same name: neither is changed.
    EXPECT_TRUE(localita("L5").value("sig_istat_loc").isNull());
    EXPECT_TRUE(localita("L6").value("sig_istat_loc").isNull());
    // Chief town with a 3-character code: completed, flags kept.
    EXPECT_EQ(localita("L7").value("sig_istat_loc").toString(), "005005");
    EXPECT_EQ(localita("L7").value("flg_provincia").toInt(), 0);

    const QSqlRecord p1 = anagrafica("P1");
    EXPECT_EQ(p1.value("cod_localita_res").toString(), "L1");
    EXPECT_EQ(p1.value("cod_localita_fis").toString(), "L1");
    EXPECT_EQ(p1.value("cod_cap_res").toString(), "10100");
    EXPECT_EQ(p1.value("cod_cap_fis").toString(), "10100");
    EXPECT_EQ(p1.value("sig_prov_res").toString(), "TO");
    EXPECT_EQ(p1.value("sig_prov_fis").toString(), "TO");
    // Locality with an empty postal code: the party keeps its own.
    const QSqlRecord p6 = anagrafica("P6");
    EXPECT_EQ(p6.value("cod_localita_res").toString(), "L8");
    EXPECT_EQ(p6.value("cod_cap_res").toString(), "10025");
    EXPECT_EQ(p6.value("sig_prov_res").toString(), "TO");
    for (const QString& intatta : QStringList{"P3", "P4", "P5", "P7", "P8"})
        EXPECT_NE(anagrafica(intatta).value("cod_localita_res").toString(), "L1")
            << intatta.toStdString();
    EXPECT_EQ(anagrafica("P4").value("cod_localita_res").toString(), "X");

    EXPECT_EQ(
        righeLog("Comuni.Log"),
        QStringList({
            QString::fromUtf8("Il Comune di <NOWHERE                       > Con codice "
                              "Comune <999> e cod. Provincia <001> Non è presente su q/"),
            QString::fromUtf8("Il Comune di <SAN MARTINO                   > Con codice "
                              "Comune <150> e cod. Provincia <001> corrisponde a più "
                              "Località su q/: non aggiornato"),
            QString::fromUtf8("L'anagrafica del Cli/For <P2> ha una Località non conosciuta "
                              "dal Sistema (Paperopoli). Controllare."),
            QString::fromUtf8("L'anagrafica del Cli/For <P8> ha una Località presente più "
                              "volte nel Sistema (San Martino): non aggiornata. Controllare."),
        }));

    const QString log = QDir::toNativeSeparators(QDir(ambiente.cartellaLog).filePath("Comuni.Log"));
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_EQ(a.dialoghi.voci()[1].testo,
              QString::fromUtf8("Sono state aggiornate n.  4 Località e n.  2 Anagrafiche \n\r"
                                "Controllare il file di log <") +
                  log + "> dei comuni e delle anagrafiche non aggiornati");
    EXPECT_EQ(a.dialoghi.voci()[1].icona, Dialoghi::Icona::Nessuna);
    EXPECT_EQ(logAperti, QStringList({QDir(ambiente.cartellaLog).filePath("Comuni.Log")}));

    // A second run changes nothing more.
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    Aggiorna_Codici_Istat_su_CA_LOCALITA_e_Cod_Localita_su_CA_ANAGRAFICHE(a.contesto(), ambiente);
    EXPECT_TRUE(a.dialoghi.voci()[1].testo.startsWith(
        QString::fromUtf8("Non ci Sono località e Anagrafiche da aggiornare.")));
}

TEST_F(CodiciIstat, BadRecordAnywhereInTheFileWritesNothing) {
    QFile buono(kCartellaFile + "/tabwmipaaf.txt");
    ASSERT_TRUE(buono.open(QIODevice::ReadOnly));
    const QByteArray contenuto = buono.readAll();
    const QByteArray cattivi[] = {"istatc 0A1 272|x|TORINO|10100\n\r",
                                  "istatc 001 272|x||10100\n\r", "istatc 001 272|x|TORINO|101\n\r"};
    for (const QByteArray& cattivo : cattivi) {
        QFile f(temp.filePath("tabwmipaaf.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto + cattivo);
        f.close();
        ambiente.cartellaProgramma = temp.path();
        a.dialoghi.svuota();
        a.dialoghi.rispondi(true);
        EXPECT_EQ(Aggiorna_Codici_Istat_su_CA_LOCALITA_e_Cod_Localita_su_CA_ANAGRAFICHE(
                      a.contesto(), ambiente),
                  1)
            << cattivo.constData();
        EXPECT_TRUE(localita("L1").value("sig_istat_loc").isNull()); // valid records not written
        EXPECT_TRUE(anagrafica("P1").value("cod_localita_res").isNull());
        ASSERT_EQ(a.dialoghi.voci().size(), 2); // the question, then one error and no summary
        EXPECT_EQ(a.dialoghi.voci()[1].icona, Dialoghi::Icona::Critico);
        EXPECT_TRUE(a.dialoghi.voci()[1].testo.contains("Record dei comuni non valido"));
    }
}

TEST_F(CodiciIstat, DeclinedRunTouchesNothing) {
    a.dialoghi.rispondi(false);
    EXPECT_EQ(Aggiorna_Codici_Istat_su_CA_LOCALITA_e_Cod_Localita_su_CA_ANAGRAFICHE(a.contesto(),
                                                                                    ambiente),
              1);
    a.dialoghi.rispondi(false);
    EXPECT_EQ(CMD_Stati(a.contesto(), ambiente), 1);
    EXPECT_TRUE(localita("L1").value("sig_istat_loc").isNull());
    EXPECT_FALSE(QDir(ambiente.cartellaLog).exists());
    EXPECT_TRUE(logAperti.isEmpty());
}

TEST_F(CodiciIstat, MissingFileEndsAsAnEmptyRun) {
    ambiente.cartellaProgramma = temp.path();
    a.dialoghi.rispondi(true);
    EXPECT_EQ(Aggiorna_Codici_Istat_su_CA_LOCALITA_e_Cod_Localita_su_CA_ANAGRAFICHE(a.contesto(),
                                                                                    ambiente),
              1);
    ASSERT_EQ(a.dialoghi.voci().size(), 3);
    EXPECT_EQ(a.dialoghi.voci()[1].testo,
              QString::fromUtf8("Il file dei comuni non è presente.Impossibile Proseguire"));
    EXPECT_EQ(a.dialoghi.voci()[1].icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(a.dialoghi.voci()[2].testo.startsWith("Non ci Sono"));
    EXPECT_EQ(logAperti.size(), 1);
    EXPECT_TRUE(anagrafica("P1").value("cod_localita_res").isNull());
}

// A file that is there but cannot be read is no missing file: the system's error, then the run
// ends as an empty one.
TEST_F(CodiciIstat, UnreadableFileGivesTheSystemsError) {
    const QString programma = temp.filePath("programma");
    ASSERT_TRUE(QDir().mkpath(programma + "/tabwmipaaf.txt"));
    ASSERT_TRUE(collegaFileIlleggibile(programma + "/Stati.txt"));
    const QString senzaCartella = temp.filePath("manca");
    const struct {
        const char* caso;
        QString cartella;
        QString file;
        int numero;
        std::function<qint16()> corsa;
        QString fine;
    } casi[] = {
        {"a folder in place of the file", programma, "tabwmipaaf.txt", EISDIR,
         [&] {
             return Aggiorna_Codici_Istat_su_CA_LOCALITA_e_Cod_Localita_su_CA_ANAGRAFICHE(
                 a.contesto(), ambiente);
         },
         "Non ci Sono località"},
        {"the program folder missing", senzaCartella, "tabwmipaaf.txt", ENOENT,
         [&] {
             return Aggiorna_Codici_Istat_su_CA_LOCALITA_e_Cod_Localita_su_CA_ANAGRAFICHE(
                 a.contesto(), ambiente);
         },
         "Non ci Sono località"},
        {"a file whose reading fails", programma, "Stati.txt", EIO,
         [&] { return CMD_Stati(a.contesto(), ambiente); }, "Non ci Sono Nazioni"},
    };
    for (const auto& caso : casi) {
        ambiente.cartellaProgramma = caso.cartella;
        a.dialoghi.svuota();
        a.dialoghi.rispondi(true);
        EXPECT_EQ(caso.corsa(), 1) << caso.caso;
        ASSERT_EQ(a.dialoghi.voci().size(), 3) << caso.caso;
        const auto& riporto = a.dialoghi.voci()[1];
        EXPECT_EQ(riporto.testo, QString::fromUtf8("Si è verificato l'errore ") +
                                     erroreDiSistema(caso.numero, caso.cartella + "/" + caso.file) +
                                     "\n\rnella esecuzione del comando alla riga 50")
            << caso.caso;
        EXPECT_EQ(riporto.icona, Dialoghi::Icona::Critico);
        EXPECT_TRUE(a.dialoghi.voci()[2].testo.startsWith(caso.fine)) << caso.caso;
    }
    EXPECT_TRUE(localita("L1").value("sig_istat_loc").isNull());
}

TEST_F(CodiciIstat, CountryUpdate) {
    a.dialoghi.rispondi(true);
    EXPECT_EQ(CMD_Stati(a.contesto(), ambiente), 0);
    EXPECT_EQ(
        riga("SELECT cod_pae_uic FROM CA_NAZIONI WHERE cod_naz = ?", "001").value(0).toString(),
        "FR");
    EXPECT_TRUE(
        riga("SELECT cod_pae_uic FROM CA_NAZIONI WHERE cod_naz = ?", "086").value(0).isNull());
    EXPECT_TRUE(
        riga("SELECT cod_pae_uic FROM CA_NAZIONI WHERE cod_naz = ?", "002").value(0).isNull());
    EXPECT_EQ(righeLog("stati.Log"),
              QStringList({QString::fromUtf8(
                  "La Nazione <XX-ATLANTIDE                     > non è presente su q/")}));
    ASSERT_EQ(a.dialoghi.voci().size(), 2); // the question, the summary
    const QString log = QDir::toNativeSeparators(QDir(ambiente.cartellaLog).filePath("stati.Log"));
    EXPECT_EQ(a.dialoghi.voci()[1].testo,
              "Sono state aggiornate n.  1 Nazioni.\n\rControllare il file di log <" + log +
                  "> delle nazioni non trovate");
}

TEST_F(CodiciIstat, ALinkPlantedAsTheLogIsRefusedAndReported) {
    QTemporaryDir altrove;
    const QString vittima = altrove.filePath("dati.txt");
    {
        QFile f(vittima);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dati di un altro");
    }
    ASSERT_TRUE(QDir().mkpath(ambiente.cartellaLog));
    const struct {
        QString log;
        std::function<qint16()> corsa;
    } casi[] = {
        {"Comuni.Log",
         [&] {
             return Aggiorna_Codici_Istat_su_CA_LOCALITA_e_Cod_Localita_su_CA_ANAGRAFICHE(
                 a.contesto(), ambiente);
         }},
        {"stati.Log",
         [&] {
             return CMD_Stati(a.contesto(), ambiente);
         }},
    };
    for (const auto& caso : casi) {
        const QString nome = QDir(ambiente.cartellaLog).filePath(caso.log);
        ASSERT_TRUE(QFile::link(vittima, nome));
        a.dialoghi.svuota();
        a.dialoghi.rispondi(true);
        EXPECT_EQ(caso.corsa(), 0) << caso.log.toStdString();

        // The question, the report of the log, then the run goes on to its summary.
        ASSERT_EQ(a.dialoghi.voci().size(), 3) << caso.log.toStdString();
        const auto& riporto = a.dialoghi.voci()[1];
        EXPECT_EQ(riporto.icona, Dialoghi::Icona::Critico);
        EXPECT_TRUE(riporto.testo.startsWith(QString::fromUtf8("Si è verificato l'errore ") +
                                             QString::number(EEXIST) + "-"))
            << riporto.testo.toStdString();
        EXPECT_TRUE(riporto.testo.contains(QDir::toNativeSeparators(nome)));
        EXPECT_TRUE(riporto.testo.endsWith("nella esecuzione del comando alla riga 20"));
        EXPECT_TRUE(a.dialoghi.voci()[2].testo.startsWith("Sono state aggiornate n. "));
        EXPECT_TRUE(QFileInfo(nome).isSymLink());
    }
    QFile f(vittima);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "dati di un altro");
}

TEST_F(CodiciIstat, CountriesFileWithABadLineWritesNothing) {
    QFile buono(kCartellaFile + "/Stati.txt");
    ASSERT_TRUE(buono.open(QIODevice::ReadOnly));
    for (const QByteArray& cattiva : {QByteArray("NOTAB\r\n"), QByteArray("\tFRANCIA\r\n")}) {
        QFile f(temp.filePath("Stati.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(buono.readAll() + cattiva);
        buono.seek(0);
        f.close();
        ambiente.cartellaProgramma = temp.path();
        a.dialoghi.svuota();
        a.dialoghi.rispondi(true);
        EXPECT_EQ(CMD_Stati(a.contesto(), ambiente), 1);
        EXPECT_TRUE(
            riga("SELECT cod_pae_uic FROM CA_NAZIONI WHERE cod_naz = ?", "001").value(0).isNull());
        ASSERT_EQ(a.dialoghi.voci().size(), 2); // the question, then one error and no summary
        EXPECT_TRUE(
            a.dialoghi.voci()[1].testo.endsWith("nella esecuzione del comando alla riga 50"));
    }
}

} // namespace

#include "hostdb/ScritturaCampiLiberi.h"
#include "support/AmbienteShell.h"

namespace {

TEST(AmbienteCodiciSuite, LogsGoToTheTemporaryFolderOfTheSettings) {
    AmbienteShell a;
    a.scrivi("PATH_FILE_TEMP", a.cartella.filePath("tmp") + "/");
    EXPECT_EQ(QDir(ambienteCodici(a.stato).cartellaLog), QDir(a.cartella.filePath("tmp")));
    a.scrivi("PATH_FILE_TEMP", "");
    EXPECT_EQ(QDir(ambienteCodici(a.stato).cartellaLog), QDir(QDir::tempPath()));
}

TEST(ScriviCampiLiberiSistema, OpensAndClosesTheSystemDatabase) {
    AmbienteShell a;
    a.database.creaAziendaDemo();
    a.impostazioniComplete();
    a.stato.parametri.Nome_Server = a.database.server();
    a.stato.parametri.Nome_Db_Azienda = "QAZI001";
    a.stato.parametri.Nome_Db_Comune = "QCOMUNE";
    const DidascaliaCampo d{"MG_TIPODOC", "des_campo_libero2", "AZI_001", "Codice Opz. MIPAAF",
                            "GIIN"};
    EXPECT_EQ(Scrivi_TS_CAMPILIBERI(a.stato, d).esito, 0);
    EXPECT_FALSE(a.stato.connessioni.terzaAperta());
    Db sistema = a.database.apri("qSYS");
    EXPECT_EQ(AmbienteAnagrafiche::valore(sistema, "SELECT des_label FROM TS_CAMPILIBERI WHERE "
                                                   "des_database = 'AZI_001' AND cod_tabella = "
                                                   "'MG_TIPODOC'")
                  .toString(),
              "Codice Opz. MIPAAF");
}

} // namespace
