#include "core/Dispositivo.h"
#include "core/DispositivoVideo.h"
#include "core/FileRecordExport.h"
#include "core/ParametriGenerali.h"
#include "core/RiprovaDisco.h"
#include "exchange/terminals/PreparazioneTerminale.h"
#include "exchange/terminals/TabellaTerminali.h"
#include "platform/IniFile.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"
#include "support/ScriptedDialoghi.h"
#include "support/StatoSuiteDiProva.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class TabellaTerminaliProva : public StatoSuiteDiProva {
protected:
    QStringList videoMostrati;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(connettiStato(QStringLiteral("Azienda di prova")));
        stato.stampa.mostraVideo = [this](const QString& file) {
            videoMostrati << file;
        };
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        ContestoSuite suite{a.azienda, a.dialoghi};
        ASSERT_EQ(Crea_Tabelle_VEXO(suite).esito, 0);
        a.esegui("DELETE FROM XX_TAB_TERMINALI");
    }

    static DatiTerminale completo(const QString& codice) {
        DatiTerminale d;
        d.cod_ter = codice;
        d.cod_dep_ter = QStringLiteral("001");
        d.targa_ter = QStringLiteral("AB123CD");
        d.cod_ven_ter = QStringLiteral("7");
        d.nome_ven_ter = QStringLiteral("Mario Rossi");
        d.dt_1 = d.dt_2 = d.obs_ter = QStringLiteral("  /  /    ");
        return d;
    }

    void terminale(const QString& codice, const QString& nome, const QVariant& obsoleto = {}) {
        a.esegui("INSERT INTO XX_TAB_TERMINALI (cod_ter, cod_dep_ter, targa_ter, cod_ven_ter, "
                 "nome_ven_ter, obs_ter) VALUES (?, 'D1', 'TG', '1', ?, ?)",
                 {codice, nome, obsoleto});
    }

    QStringList righeVideo() {
        if (videoMostrati.isEmpty())
            return {};
        LettoreVideo lettore(videoMostrati.last());
        if (!lettore.apri())
            return {};
        QStringList righe;
        for (qint64 p = 1; p <= lettore.pagine(); ++p)
            for (QString r : lettore.pagina(p)) {
                while (r.endsWith(u' '))
                    r.chop(1);
                righe << r;
            }
        return righe;
    }
};

TEST_F(TabellaTerminaliProva, ControlliNellOrdineDeiCampi) {
    DatiTerminale d = completo(QStringLiteral("001"));
    EXPECT_EQ(controllaTerminale(d).risultato, 0);
    d.cod_dep_ter = QStringLiteral(" ");
    d.nome_ven_ter.clear();
    EXPECT_EQ(controllaTerminale(d).risultato, 2);
    EXPECT_EQ(controllaTerminale(d).messaggio,
              QStringLiteral("Il Codice Automezzo/Deposito non può essere nullo."));
    d.cod_ter = QStringLiteral("  ");
    EXPECT_EQ(controllaTerminale(d).risultato, 1);
    EXPECT_EQ(controllaTerminale(d).messaggio,
              QStringLiteral("Il codice della Record non può essere nullo."));
}

TEST_F(TabellaTerminaliProva, InserimentoConNullEAggiornamento) {
    ASSERT_TRUE(Scrive_su_XX_TAB_TERMINALI(a.azienda, 0, completo(QStringLiteral("001"))).ok());
    const auto nulli = a.azienda.scalare(
        "SELECT COUNT(*) FROM XX_TAB_TERMINALI WHERE cod_ter = '001' AND om_im_20 IS NULL AND "
        "om_to_04 IS NULL AND alfa_1 IS NULL AND alfa_2 IS NULL AND nddt_1 IS NULL AND nddt_2 IS "
        "NULL AND new_cli_ter IS NULL AND dt_1 IS NULL AND dt_2 IS NULL AND obs_ter IS NULL");
    ASSERT_TRUE(nulli.ok());
    EXPECT_EQ(nulli.valore->toInt(), 1);
    DatiTerminale d = completo(QStringLiteral("001"));
    d.targa_ter = QStringLiteral("ZZ999ZZ");
    d.obs_ter = QStringLiteral("31/12/2025");
    d.omaggi[0] = QStringLiteral("O20");
    ASSERT_TRUE(Scrive_su_XX_TAB_TERMINALI(a.azienda, 1, d).ok());
    const auto riga = a.azienda.primaRiga(
        "SELECT COUNT(*) OVER (), targa_ter, obs_ter, om_im_20 FROM XX_TAB_TERMINALI");
    ASSERT_TRUE(riga.ok() && riga.valore);
    EXPECT_EQ(riga.valore->value(0).toInt(), 1);
    EXPECT_EQ(riga.valore->value(1).toString(), "ZZ999ZZ");
    EXPECT_EQ(Db::data(riga.valore->value(2)), QDate(2025, 12, 31));
    EXPECT_EQ(riga.valore->value(3).toString(), "O20");
    // An insert of a code that exists fails at the key.
    EXPECT_FALSE(Scrive_su_XX_TAB_TERMINALI(a.azienda, 0, d).ok());
}

TEST_F(TabellaTerminaliProva, DataNonDiCalendarioNonScriveNulla) {
    DatiTerminale d = completo(QStringLiteral("001"));
    d.dt_1 = QStringLiteral("31/02/2015");
    const DbError e = Scrive_su_XX_TAB_TERMINALI(a.azienda, 0, d);
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.descrizione.contains("31/02/2015"));
    d.dt_1 = QStringLiteral("12/05/    ");
    EXPECT_FALSE(Scrive_su_XX_TAB_TERMINALI(a.azienda, 0, d).ok());
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM XX_TAB_TERMINALI").valore->toInt(), 0);
}

TEST_F(TabellaTerminaliProva, CancellazioneEAggiornamentoDiUnCodiceSparito) {
    terminale("001", "Uno");
    EXPECT_TRUE(Delete_Su_XX_TAB_TERMINALI(a.azienda, "001").ok());
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM XX_TAB_TERMINALI").valore->toInt(), 0);
    EXPECT_FALSE(Scrive_su_XX_TAB_TERMINALI(a.azienda, 1, completo("001")).ok());
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM XX_TAB_TERMINALI").valore->toInt(), 0);
}

TEST_F(TabellaTerminaliProva, ParametriPredefinitiESalvataggioCheTieneICampiAltri) {
    a.esegui("DROP TABLE IF EXISTS XX_PAR_EXPORT");
    ContestoSuite suite{a.azienda, a.dialoghi};
    const auto letti = apriParametriVexo(suite);
    ASSERT_TRUE(letti.trovato());
    EXPECT_EQ(letti.valore[1], "Import/Export da Vexo Mobile");
    const auto vuoti = a.azienda.scalare(
        "SELECT COUNT(*) FROM XX_PAR_EXPORT WHERE cod_rec = '009' AND campo_02 = '' AND "
        "campo_10 = '' AND campo_15 = ''");
    EXPECT_EQ(vuoti.valore->toInt(), 1);
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_12 = 'altro' WHERE cod_rec = '009'");
    std::array<QString, 11> caselle;
    caselle[1] = QStringLiteral("Descrizione");
    caselle[2] = QStringLiteral("/tmp/EXPORT/");
    caselle[10] = QStringLiteral("L1");
    ASSERT_TRUE(salvaParametriVexo(a.azienda, letti.valore, caselle).ok());
    const auto r = a.azienda.primaRiga(
        "SELECT campo_01, campo_02, campo_10, campo_12 FROM XX_PAR_EXPORT WHERE cod_rec = '009'");
    ASSERT_TRUE(r.ok() && r.valore);
    EXPECT_EQ(r.valore->value(0).toString(), "Descrizione");
    EXPECT_EQ(r.valore->value(1).toString(), "/tmp/EXPORT/");
    EXPECT_EQ(r.valore->value(2).toString(), "L1");
    // Read before another window changed it: the save keeps what was read.
    EXPECT_EQ(r.valore->value(3).toString(), "");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

TEST_F(TabellaTerminaliProva, StampaSuFileSoloTitoliERighe) {
    terminale("002", "Luigi Bianchi");
    terminale("001", "Mario Rossi");
    terminale("003", "Obsoleto", QStringLiteral("2024-01-01"));
    const QString file = cartella.filePath("Tab.txt");
    a.dialoghi.scegliFile(file);
    FiltroStampaTerminali filtro;
    filtro.dataStampa = QStringLiteral("01/03/2026");
    EXPECT_EQ(stampaTerminali(stato.stampa, a.azienda, a.dialoghi, Dispositivo::File, filtro),
              EsitoStampaTabella::Eseguita);
    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 1);
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].nomeFile, "Tab_Terminali.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(righe.size(), 4);
    EXPECT_EQ(righe[0], QStringLiteral("|Cod.|cod.Autom.|Targa Automezzo     |Cod.Vendit|Nome del "
                                       "Venditore                                |"));
    EXPECT_EQ(righe[1], QStringLiteral("|001 |D1        |TG                  |1         |") +
                            QStringLiteral("Mario Rossi").leftJustified(50) + u'|');
    EXPECT_EQ(righe[1].size(), 100);
    EXPECT_TRUE(righe[2].startsWith("|002 |"));
    EXPECT_EQ(righe[3], QString());
}

TEST_F(TabellaTerminaliProva, ObsoletiSoloARichiestaECodiciOltreLaZeta) {
    terminale("001", "Uno");
    terminale("003", "Obsoleto", QStringLiteral("2024-01-01"));
    terminale("Z01", "Zeta");
    terminale("z99", "zeta minuscola");
    FiltroStampaTerminali filtro;
    stampaTerminali(stato.stampa, a.azienda, a.dialoghi, Dispositivo::Video, filtro);
    QStringList codici;
    for (const QString& r : righeVideo())
        if (r.startsWith(u'|') && r.mid(1, 4).trimmed().size() == 3 && r.size() == 100)
            codici << r.mid(1, 3);
    EXPECT_EQ(codici, (QStringList{"001", "Z01", "z99"}));
    filtro.ancheObsoleti = true;
    filtro.da = QStringLiteral("002");
    filtro.a = QStringLiteral("003");
    stampaTerminali(stato.stampa, a.azienda, a.dialoghi, Dispositivo::Video, filtro);
    codici.clear();
    for (const QString& r : righeVideo())
        if (r.size() == 100)
            codici << r.mid(1, 3);
    EXPECT_EQ(codici, QStringList{"003"});
}

TEST_F(TabellaTerminaliProva, VideoPagineDa56RigheEFoglioDaUnoAOgniStampa) {
    for (int i = 1; i <= 60; ++i)
        terminale(QStringLiteral("%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("V"));
    FiltroStampaTerminali filtro;
    filtro.dataStampa = QStringLiteral("01/03/2026");
    for (int stampa = 0; stampa < 2; ++stampa) {
        stampaTerminali(stato.stampa, a.azienda, a.dialoghi, Dispositivo::Video, filtro);
        const QStringList r = righeVideo();
        ASSERT_GE(r.size(), 7 + 56 + 7 + 4);
        EXPECT_EQ(r[0], QString(132, u'='));
        EXPECT_EQ(r[1], QStringLiteral("=== ") + QString(110, u' ') +
                            QStringLiteral("Foglio n. 0001 ==="));
        EXPECT_EQ(r[3], QStringLiteral("Elenco Terminali al 01/03/2026"));
        EXPECT_EQ(r[4].size(), 132);
        EXPECT_TRUE(r[4].endsWith(QStringLiteral("-|")));
        EXPECT_EQ(r[5].size(), 132);
        EXPECT_EQ(r[6], r[4]);
        EXPECT_TRUE(r[7].startsWith("|001 |"));
        EXPECT_TRUE(r[62].startsWith("|056 |"));
        // The heading repeats without a page break.
        EXPECT_EQ(r[63], QString(132, u'='));
        EXPECT_TRUE(r[64].endsWith(QStringLiteral("Foglio n. 0002 ===")));
        EXPECT_TRUE(r[70].startsWith("|057 |"));
    }
}

} // namespace

namespace {

// A folder creation that fails as queued, then succeeds.
class DiscoCheFallisce final : public DiscoRecord {
public:
    QList<ErroreFile::Tipo> errori;
    int tentativi = 0;
    std::optional<ErroreFile> creaCartella(const QString& cartella) override {
        ++tentativi;
        if (errori.isEmpty())
            return std::nullopt;
        ErroreFile e;
        e.tipo = errori.takeFirst();
        e.numero = 5;
        e.descrizione = QStringLiteral("errore di prova");
        e.percorso = cartella;
        return e;
    }
};

TEST(CartellaTerminali, RiprovaEAnnullaSuDiscoNonProntoOPieno) {
    ScriptedDialoghi d;
    DiscoCheFallisce disco;
    disco.errori = {ErroreFile::Tipo::NonPronto, ErroreFile::Tipo::DiscoPieno};
    d.rispondiRiprova(true);
    d.rispondiRiprova(true);
    EXPECT_EQ(Verifica_Esistenza_Files_Origine(disco, "/x/EXPORT/", d, "T"), 0);
    EXPECT_EQ(disco.tentativi, 3);
    EXPECT_EQ(d.testi(), (QStringList{"Inserire il disco nell' unità A",
                                      "Disco Pieno, inserire un nuovo disco nell' unità A"}));
    d.svuota();
    disco.errori = {ErroreFile::Tipo::NonPronto};
    d.rispondiRiprova(false);
    EXPECT_EQ(Verifica_Esistenza_Files_Origine(disco, "/x/EXPORT/", d, "T"), 1);
    d.svuota();
    disco.errori = {ErroreFile::Tipo::PercorsoMancante};
    EXPECT_EQ(Verifica_Esistenza_Files_Origine(disco, "/x/EXPORT/", d, "T"), 1);
    EXPECT_EQ(d.testi(), QStringList{"Il percorso indicato </x/EXPORT/> non è corretto o non "
                                     "esiste. Impossibile continuare."});
    d.svuota();
    EXPECT_EQ(Verifica_Esistenza_Files_Origine(disco, "  ", d, "T"), 1);
    EXPECT_EQ(d.testi().size(), 1);
    // Any other failure is told and the check goes on.
    d.svuota();
    disco.errori = {ErroreFile::Tipo::Altro};
    EXPECT_EQ(Verifica_Esistenza_Files_Origine(disco, "/x/EXPORT/", d, "T"), 0);
    EXPECT_EQ(d.testi(), QStringList{"Si è verificato l'errore 5. l'esecuzione del programma "
                                     "riprende dalla riga successiva"});
    EXPECT_EQ(d.nonPreviste(), 0);
}

TEST(CartellaTerminali, DomandaPropriaPerIlDispositivoNonPronto) {
    ScriptedDialoghi d;
    ErroreFile e;
    e.tipo = ErroreFile::Tipo::NonPronto;
    d.rispondiRiprova(false);
    EXPECT_FALSE(riprovaSuDisco(e, d, "T", AltroErroreDisco::RigaSuccessiva,
                                "Inserire il disco per l'export nell' unità A"));
    EXPECT_EQ(d.testi(), QStringList{"Inserire il disco per l'export nell' unità A"});
}

} // namespace
