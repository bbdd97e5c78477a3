/*
 * Runs the import of party codes from a semicolon-separated file against a test database, then two
 * batch updates on the same tables. Most import tests insert parties, write the file into a
 * temporary folder, call the import through one helper and read back the rows, the log and the
 * recorded dialog texts. The party table and its history table are checked together, because a
 * code has to reach both or neither. The column sig_tel2_fis is left out of the inserts, so a Null
 * there afterwards means that the import did not touch the party.
 */
#include "oil/telematic/SoggettiSian.h"
#include "platform/Cp1252.h"
#include "support/AmbienteTools.h"
#include "support/SqlServerDiProva.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

const QString kTitoloParametri = QStringLiteral("Parametri per la Gestione");

// The common parties in their own database, with their history rows.
class DatiSoggetti : public testing::Test {
protected:
    AmbienteTools a{true};
    QTemporaryDir cartella;
    QStringList pannello;

    ContestoHost host() {
        return ContestoHost{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                            a.nomeComune, QString(),   QString(),
                            a.dialoghi};
    }
    // Writes the same VAT number, flag and state to the party and to its history row, so that
    // later checks can expect equal values in both tables. The tax code goes to the party alone.
    // With storico false the party has no history row at all.
    void anagrafica(const QString& codice, const QVariant& piva, const QVariant& cfisc,
                    const QVariant& nazione = QStringLiteral("IT"),
                    const QVariant& flag = QStringLiteral("0"), const QVariant& stato = 0,
                    bool storico = true) {
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva, cod_cfisc, "
                 "Cod_naz, flg_piva_ver, val_campo_libero9) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {codice, "Ditta " + codice, piva, cfisc, nazione, flag, stato});
        if (storico)
            a.esegui(a.archivi(),
                     "INSERT INTO CA_ANAGRAFICHE_STO (cod_anagra, cod_piva, flg_piva_ver, "
                     "val_campo_libero9) VALUES (?, ?, ?, ?)",
                     {codice, piva, flag, stato});
    }
    // Reads one row by code; the table name is pasted into the text because a table cannot be a
    // bound value. A missing row fails the test here and gives an empty record, on which isNull
    // would answer true, so this check keeps the callers' Null tests from passing for the wrong
    // reason.
    QSqlRecord riga(const QString& tabella, const QString& codice) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.archivi().primaRiga(
            QStringLiteral("SELECT * FROM %1 WHERE cod_anagra = ?").arg(tabella), {codice});
        EXPECT_TRUE(r.ok() && r.valore) << codice.toStdString();
        return r.valore.value_or(QSqlRecord());
    }
    // Each call overwrites the same file. The text is encoded in code page 1252 with CRLF line
    // ends, and the file is closed on return, so its content is on disk before the import opens
    // it.
    QString fileSoggetti(const QStringList& righe) {
        const QString percorso = cartella.filePath("esportaDati.csv");
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Cp1252::encode(righe.join("\r\n") + "\r\n"));
        return percorso;
    }
    QString percorsoLog() const { return QDir(cartella.path()).filePath("Export.Log"); }
    // The log is read as UTF-8, unlike the input file. Skipping empty parts drops the empty piece
    // after the last CRLF, so the list holds just the messages.
    QStringList log() const {
        QFile f(percorsoLog());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    // Passes the temporary folder as the log folder, which is why percorsoLog looks there.
    // Progress texts pile up in pannello in the order they arrive, and only the number of updated
    // parties is returned.
    int importa(const QString& file) {
        return importaSoggettiSian(host(), file, cartella.path(), kTitoloParametri,
                                   [this](const QString& t) { pannello << t; })
            .aggiornate;
    }
};

TEST_F(DatiSoggetti, FileSenzaIntestazioneNonAggiornaNulla) {
    anagrafica("C00001", "00123456789", QVariant());
    // The next test shows that 123456789 does match the party 00123456789, so the zero here comes
    // from the missing "Codice Soggetto" line and not from a failed match.
    EXPECT_EQ(importa(fileSoggetti({"S001;123456789;VALIDO;Rossi"})), 0);
    EXPECT_TRUE(riga("CA_ANAGRAFICHE", "C00001").isNull("sig_tel2_fis"));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Non ci Sono Anagrafiche da aggiornare. Controllare il file di log <" +
                          percorsoLog() + "> delle anagrafiche non aggiornate"});
    EXPECT_EQ(a.dialoghi.voci().first().titolo, kTitoloParametri);
}

TEST_F(DatiSoggetti, CodiciSoggettoSuAnagraficaEStorico) {
    anagrafica("C00001", "00123456789", QVariant());
    anagrafica("C00002", QVariant(), "RSSMRA80A01H501U");
    anagrafica("C00003", QVariant(), "");
    // One line for each case. The title before the heading is ignored; 123456789 is padded to
    // eleven digits and meets 00123456789; S009 has no party; the line without a code is passed
    // over without a log entry; S004 has a code but no CF/PI and is logged as not found; a second
    // heading line changes nothing.
    const QString file = fileSoggetti(
        {"Elenco soggetti", "Codice Soggetto;CF/PI;Stato;Nome", "S001;123456789;SOSPESO;Rossi",
         "C00002;RSSMRA80A01H501U;VALIDO;Bianchi", "S009;99999999999;VALIDO;Ignoto",
         ";00123456789;VALIDO;Vuoto", "S004;;VALIDO;Senza", "Codice Soggetto;ancora"});
    EXPECT_EQ(importa(file), 2);

    EXPECT_EQ(riga("CA_ANAGRAFICHE", "C00001").value("sig_tel2_fis").toString(), "S001");
    EXPECT_EQ(riga("CA_ANAGRAFICHE_STO", "C00001").value("sig_tel2_fis").toString(), "S001");
    // The file gives this party its own code, C00002, as its code. It still counts as one of the
    // two updates, but what is stored is an empty string and not Null, in both tables.
    for (const char* tabella : {"CA_ANAGRAFICHE", "CA_ANAGRAFICHE_STO"}) {
        const QSqlRecord r = riga(tabella, "C00002");
        EXPECT_FALSE(r.isNull("sig_tel2_fis")) << tabella;
        EXPECT_EQ(r.value("sig_tel2_fis").toString(), "") << tabella;
    }
    // An empty CF/PI never meets a party whose tax code is empty.
    EXPECT_TRUE(riga("CA_ANAGRAFICHE", "C00003").isNull("sig_tel2_fis"));

    // A state other than VALIDO does not stop the update: S001 is stored and also logged as
    // SOSPESO. The log shows the number after padding, while the name comes from the file.
    EXPECT_EQ(log(), (QStringList{
                         "La Anagrafica con CF/PI <00123456789-Rossi> (Cod.su SIAN:S001) risulta "
                         "nello Stato: SOSPESO",
                         "La Anagrafica con CF/PI <99999999999-Ignoto> (Cod.su SIAN:S009) non è "
                         "presente su q/",
                         "La Anagrafica con CF/PI <-Senza> (Cod.su SIAN:S004) non è presente su q/",
                     }));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Sono state aggiornate n.  2 Anagrafiche. Controllare il file di log <" +
                          percorsoLog() + "> delle anagrafiche non trovate"});
    // The closing empty text follows the two updates and leaves the panel blank.
    EXPECT_EQ(pannello, (QStringList{"Aggiornato anagrafica C00001-Rossi",
                                     "Aggiornato anagrafica C00002-Bianchi", ""}));
}

TEST_F(DatiSoggetti, StoricoCheFallisceLasciaLAnagraficaComEraEFerma) {
    anagrafica("C00001", "00123456789", QVariant());
    anagrafica("C00002", "00000000002", QVariant());
    // The trigger makes every update of the history table fail, while the party table itself stays
    // writable. This shows that a failed history update leaves no code on the party either.
    a.esegui(a.archivi(), "CREATE TRIGGER blocca BEFORE UPDATE ON CA_ANAGRAFICHE_STO "
                          "BEGIN SELECT RAISE(ABORT, 'storico bloccato'); END");
    const QString file = fileSoggetti(
        {"Codice Soggetto;CF/PI", "S001;00123456789;VALIDO;Rossi", "S002;2;VALIDO;Verdi"});
    EXPECT_EQ(importa(file), 0);
    EXPECT_TRUE(riga("CA_ANAGRAFICHE", "C00001").isNull("sig_tel2_fis"));
    // The second party would match too, since 2 is padded to 00000000002. Its Null shows that the
    // import stops at the first error instead of going on to the next line.
    EXPECT_TRUE(riga("CA_ANAGRAFICHE", "C00002").isNull("sig_tel2_fis"));
    const QStringList testi = a.dialoghi.testi();
    // Stops the test before testi[0] and testi[1] are read from a shorter list. Two texts are
    // expected: one error, then the usual closing message for zero updates.
    ASSERT_EQ(testi.size(), 2) << testi.join(" / ").toStdString();
    EXPECT_TRUE(testi[0].startsWith("Si è verificato il seguente errore nella Sub "
                                    "Aggiorna_CA_LOCALITA :"))
        << testi[0].toStdString();
    EXPECT_TRUE(testi[1].startsWith("Non ci Sono Anagrafiche da aggiornare."));
}

TEST_F(DatiSoggetti, StoricoMancanteNonEErroreELAnagraficaResta) {
    anagrafica("C00001", "00123456789", QVariant(), "IT", "0", 0, false);
    // Having no history row is not an error: the outcome is still 1 and the party keeps the new
    // code. The same outcome comes back for C99999, which does not exist, so 1 does not prove that
    // a row was changed.
    EXPECT_EQ(SoggettiSian::Aggiorna_CA_LOCALITA(host(), "C00001", "S001").esito, 1);
    EXPECT_EQ(riga("CA_ANAGRAFICHE", "C00001").value("sig_tel2_fis").toString(), "S001");
    EXPECT_EQ(SoggettiSian::Aggiorna_CA_LOCALITA(host(), "C99999", "S001").esito, 1);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

TEST_F(DatiSoggetti, UnLinkAlPostoDelLogNonVieneSeguito) {
    anagrafica("C00001", "00123456789", QVariant());
    const QString bersaglio = cartella.filePath("altrui.txt");
    {
        // The inner block closes the file, so "intatto" is written out before the import runs.
        QFile f(bersaglio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("intatto");
    }
    ASSERT_TRUE(QFile::link(bersaglio, percorsoLog()));
    importa(fileSoggetti({"Codice Soggetto", "S001;00123456789;VALIDO;Rossi"}));
    QFile f(bersaglio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "intatto");
    // With a link in place of the log the import gives up before updating any party, and the first
    // dialog is a critical one.
    EXPECT_TRUE(riga("CA_ANAGRAFICHE", "C00001").isNull("sig_tel2_fis"));
    ASSERT_FALSE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(a.dialoghi.voci().first().icona, Dialoghi::Icona::Critico);
}

TEST_F(DatiSoggetti, FileMancante) {
    // The file alone, or its folder too.
    for (const char* percorso : {"manca.csv", "cartella_mancante/manca.csv"}) {
        // Clears the texts of the previous turn, so that positions 0 and 1 belong to the path
        // under test. The missing file is reported first, then the closing message still follows.
        a.dialoghi.svuota();
        importa(cartella.filePath(percorso));
        EXPECT_EQ(a.dialoghi.testi().value(0),
                  "Il file dei codici Soggetti non è presente. Impossibile Proseguire")
            << percorso;
        EXPECT_TRUE(
            a.dialoghi.testi().value(1).startsWith("Non ci Sono Anagrafiche da aggiornare."))
            << percorso;
    }
}

TEST_F(DatiSoggetti, MarcaLeAnagraficheConCodiceSian) {
    anagrafica("C00001", QVariant(), QVariant());
    anagrafica("C00002", QVariant(), QVariant());
    anagrafica("C00003", QVariant(), QVariant());
    anagrafica("C00004", QVariant(), QVariant());
    // The CASE has no ELSE, so C00004 gets Null while C00003 gets an empty string. Neither counts
    // as a code, which leaves two parties to mark.
    a.esegui(a.archivi(), "UPDATE CA_ANAGRAFICHE SET sig_tel2_fis = CASE cod_anagra "
                          "WHEN 'C00001' THEN 'S1' WHEN 'C00002' THEN 'S2' "
                          "WHEN 'C00003' THEN '' END");
    const ConteggioSoggettiSian marcate = marcaSoggettiSian(host());
    EXPECT_FALSE(marcate.fallimento);
    EXPECT_EQ(marcate.numero, 2);
    for (const auto& [codice, marcata] : {std::pair{"C00001", true}, std::pair{"C00002", true},
                                          std::pair{"C00003", false}, std::pair{"C00004", false}})
        EXPECT_EQ(riga("CA_ANAGRAFICHE", codice).value("ind_dom_diverso").toString() == "9",
                  marcata)
            << codice;
}

TEST_F(DatiSoggetti, PartitaIvaSegnapostoRimossa) {
    const QString zeri = "00000000000";
    // code, nation, flag, state before; VAT number, flag, state after (Null VAT as "<null>")
    const struct {
        const char* codice;
        const char* nazione;
        const char* flag;
        int stato;
        const char* pivaDopo;
        const char* flagDopo;
        int statoDopo;
    } casi[] = {
        {"C00001", "IT", "1", 0, "<null>", "0", 2},
        {"C00002", "IT", "1", 2, "00000000000", "1", 2},
        {"C00003", "000", "0", 1, "<null>", "0", 1},
        {"C00004", "FR", "1", 1, "00000000000", "0", 3},
        {"C00005", "FR", "0", 0, "00000000000", "0", 0},
    };
    for (const auto& c : casi)
        anagrafica(c.codice, zeri, QVariant(), c.nazione, c.flag, c.stato);
    // Same nation, flag and state as C00001, so only the real number explains why it is kept.
    anagrafica("C00006", "01234567890", QVariant(), "IT", "1", 0);
    const ConteggioSoggettiSian allineate = allineaPartiteIvaSegnaposto(host());
    EXPECT_FALSE(allineate.fallimento);
    // C00001, C00003 and C00004 change. Their history rows change as well but are not counted.
    EXPECT_EQ(allineate.numero, 3);
    for (const auto& c : casi) {
        for (const char* tabella : {"CA_ANAGRAFICHE", "CA_ANAGRAFICHE_STO"}) {
            const QSqlRecord r = riga(tabella, c.codice);
            EXPECT_EQ(r.isNull("cod_piva") ? QString("<null>") : r.value("cod_piva").toString(),
                      c.pivaDopo)
                << c.codice << " " << tabella;
            EXPECT_EQ(r.value("flg_piva_ver").toString(), c.flagDopo) << c.codice << " " << tabella;
            EXPECT_EQ(r.value("val_campo_libero9").toInt(), c.statoDopo)
                << c.codice << " " << tabella;
        }
    }
    EXPECT_EQ(riga("CA_ANAGRAFICHE", "C00006").value("cod_piva").toString(), "01234567890");
}

} // namespace
