#include "support/AmbienteTools.h"
#include "support/SqlServerDiProva.h"

#include "AltraPostazioneAnagSilo.h"
#include "UpLoadAnagSiloDiProva.h"
#include "core/ConsegnaFile.h"
#include "platform/BloccoCartella.h"
#include "platform/StampanteRegistrata.h"
#include "support/DesktopRegistrato.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kTitoloUpLoad = kTitoloUpLoadAnagSilo;
const QString kProgressiviPrima = QStringLiteral("000030000700000000000000000000");

// Two oil vessels of depot 000, V1 holding 250 kg, and export record "012" with slot 1 at
// progressive 00003 and slot 2 at 00007, as the window reads it before a run.
class UpLoadAnagSiloTest : public testing::Test {
protected:
    AmbienteTools a;
    QTemporaryDir cartella;
    QTemporaryDir radice;
    DesktopRegistrato desktop;
    StatoStampa stato{a.dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    ContestoSuite suite{a.azienda, a.dialoghi};
    ParametriExportOlio parametri;
    SelezioniListaRecipienti s;

    QString uscita() const { return radice.filePath(QStringLiteral("SIAN")); }
    QString fileAnagSilo() const { return uscita() + QStringLiteral("/000/") + kNomeAnagSilo; }
    QString logAnagSilo() const { return uscita() + QStringLiteral("/000/") + kNomeLogAnagSilo; }

    void SetUp() override {
        auto stampante = std::make_unique<StampanteRegistrata>();
        stampante->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        stato.usaStampante(std::move(stampante));
        stato.parametri.Orientamento_Stampa = QStringLiteral("1");
        a.esegui("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES ('CAR', '+')");
        a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
                 "('ITA', '03', '02', 'Italia')");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero19) VALUES "
                 "('ART1', 'Sfuso', 'ITA')");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('ART1', 'KG', 1, 1, 1)");
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
                 "Ori_Olio_Rec) VALUES ('V1', 'Silo uno', 1000, '03', '01', 'ITA'), "
                 "('V2', 'Silo due', 500, '01', '01', NULL)");
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (1, '2026-03-05')");
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
                 "Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, des_campo_libero4) VALUES "
                 "(1, 1, 'ART1', 'KG', 250, 'CAR', '2026-03-05', '000', 'V1')");
        a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, "
                 "campo_14) VALUES ('012', '01234567890     1 ', ?, '000000', '12345     67890', "
                 "?)",
                 {uscita(), kProgressiviPrima});
        parametri = leggiParametriExportOlio(suite).valore;
        s = selezioniUpLoadAnagSilo();
    }

    // The run as the vessel list window makes it (see corriUpLoadAnagSilo); nullopt when the
    // preparation stopped it.
    std::optional<FineUpLoadAnagSilo> corri(UpLoadAnagSilo& upload,
                                            const InviaRecipiente& invio = {},
                                            const QString& nome = kNomeAnagSilo) {
        return corriUpLoadAnagSilo(upload, stato, a.ambiente().host, s, parametri.cartella, invio,
                                   nome);
    }
    FineUpLoadAnagSilo esegui(UpLoadAnagSilo& upload, const InviaRecipiente& invio = {}) {
        const auto fine = corri(upload, invio);
        EXPECT_TRUE(fine.has_value()) << a.dialoghi.testi().join(" / ").toStdString();
        return fine.value_or(FineUpLoadAnagSilo::Interrotto);
    }

    // The depot folder's entries but its lock file.
    QStringList fileCartella() const {
        QStringList nomi = QDir(uscita() + QStringLiteral("/000"))
                               .entryList(QDir::Files | QDir::Hidden, QDir::Name);
        nomi.removeAll(BloccoCartella::kNomeFile);
        return nomi;
    }
    QByteArray contenuto(const QString& percorso) const {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("assente");
    }

    QVariant marca(const char* codice) {
        const auto r = a.azienda.scalare(
            QStringLiteral("SELECT NDoc_Rec FROM XX_TAB_RECIPIENTI WHERE Cod_Rec = ?"),
            {QString::fromLatin1(codice)});
        EXPECT_TRUE(r.ok() && r.valore);
        return r.valore.value_or(QVariant());
    }
    QString campo(const char* colonna) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r =
            a.azienda.scalare(QStringLiteral("SELECT %1 FROM XX_PAR_EXPORT WHERE cod_rec = '012'")
                                  .arg(QLatin1String(colonna)));
        return r.valore ? r.valore->toString() : QString();
    }
};

TEST_F(UpLoadAnagSiloTest, CompleteFileStoresTheMarksAndOnlyItsSlotsProgressive) {
    UpLoadAnagSilo upload(suite, kTitoloUpLoad, parametri, 0, s.dataStampa);
    // Another workstation sends slot 2's file while this run writes its own.
    int inviati = 0;
    const FineUpLoadAnagSilo fine =
        esegui(upload, [&](const RecipienteDaInviare& r, double saldo, int n) {
            if (++inviati == 2)
                a.esegui("UPDATE XX_PAR_EXPORT SET campo_14 = '000030000800000000000000000000' "
                         "WHERE cod_rec = '012'");
            return upload.invia(r, saldo, n);
        });
    EXPECT_EQ(fine, FineUpLoadAnagSilo::Inviato);
    EXPECT_EQ(marca("V1").toString(), "*");
    EXPECT_EQ(marca("V2").toString(), "*");
    EXPECT_EQ(campo("campo_14"), "000040000800000000000000000000");
    EXPECT_TRUE(campo("campo_12").startsWith("15/12/2026"));
    QFile file(fileAnagSilo());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 2);
    // V2 has no origin but no balance either: no error line, no log.
    EXPECT_FALSE(QFileInfo::exists(logAnagSilo()));
    // Under its final name alone, and named for the end message.
    EXPECT_EQ(fileCartella(), QStringList{kNomeAnagSilo});
    EXPECT_EQ(upload.fileConsegnati(), QStringLiteral("\n\rFile nella cartella <") +
                                           QDir::toNativeSeparators(uscita() + "/000") +
                                           QStringLiteral(">: ") + kNomeAnagSilo);
}

// Another workstation sends slot 1's file 00004 into this depot's folder between the window's
// read of record "012" and this run's end: this run marks no vessel, stores nothing, leaves the
// other send's file as it stands and tells it once; a run with the record read again sends
// 00005. With vessels written and without.
TEST_F(UpLoadAnagSiloTest, ASendStoredMeanwhileElsewhereStoresNothingAndKeepsItsFile) {
    for (const bool conRecipienti : {true, false}) {
        SCOPED_TRACE(conRecipienti ? "with vessels" : "without vessels");
        a.esegui("UPDATE XX_TAB_RECIPIENTI SET NDoc_Rec = NULL");
        a.esegui("UPDATE XX_PAR_EXPORT SET campo_14 = ? WHERE cod_rec = '012'",
                 {kProgressiviPrima});
        parametri = leggiParametriExportOlio(suite).valore; // the window opened on 00003
        const QByteArray altroInvio("ALTRO INVIO;00004\r\n");
        ASSERT_TRUE(QDir().mkpath(uscita() + QStringLiteral("/000")));
        {
            QFile f(fileAnagSilo());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(altroInvio);
        }
        a.esegui("UPDATE XX_PAR_EXPORT SET campo_14 = '000040000700000000000000000000' "
                 "WHERE cod_rec = '012'");
        a.dialoghi.svuota();
        a.dialoghi.rispondi(true); // the file found replaced

        UpLoadAnagSilo upload(suite, kTitoloUpLoad, parametri, 0, s.dataStampa);
        const InviaRecipiente nessuno = [](const RecipienteDaInviare&, double, int) {
            return EsitoInvioRecipiente{};
        };
        EXPECT_EQ(esegui(upload, conRecipienti ? InviaRecipiente{} : nessuno),
                  FineUpLoadAnagSilo::InviatoAltrove);
        ASSERT_EQ(a.dialoghi.voci().size(), 2) << a.dialoghi.testi().join(" / ").toStdString();
        EXPECT_TRUE(a.dialoghi.voci()[0].domanda);
        EXPECT_EQ(a.dialoghi.voci()[1].testo,
                  QStringLiteral("Nel frattempo un'altra postazione ha eseguito l'invio n. "
                                 "00004.\n\rNulla è stato registrato e i file della cartella "
                                 "sono rimasti come erano: ripetere l'esportazione."));
        EXPECT_TRUE(marca("V1").isNull());
        EXPECT_TRUE(marca("V2").isNull());
        EXPECT_EQ(campo("campo_14"), "000040000700000000000000000000");
        EXPECT_EQ(contenuto(fileAnagSilo()), altroInvio);
        EXPECT_EQ(fileCartella(), QStringList{kNomeAnagSilo});
        EXPECT_EQ(
            a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM ") + ConsegnaFile::kTabella)
                .valore.value_or(-1)
                .toInt(),
            0);
    }

    // The record read again, as the window does after the message: the next number.
    a.dialoghi.svuota();
    parametri = leggiParametriExportOlio(suite).valore;
    const QString seguente = QStringLiteral("01234567890_20261215_00005_ANAGSILO.txt");
    UpLoadAnagSilo upload(suite, kTitoloUpLoad, parametri, 0, s.dataStampa);
    EXPECT_EQ(corri(upload, {}, seguente), FineUpLoadAnagSilo::Inviato)
        << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(campo("campo_14"), "000050000700000000000000000000");
    EXPECT_EQ(marca("V1").toString(), "*");
    EXPECT_EQ(fileCartella(), (QStringList{kNomeAnagSilo, seguente}));
}

// Whatever stops the run after its first record, no vessel is marked as sent for a file that
// was not completed, the progressive of the slot stays, and the file and its log are gone.
TEST_F(UpLoadAnagSiloTest, AFaultAfterTheFirstRecordMarksNoVesselAndMovesNoProgressive) {
    const struct {
        const char* caso;
        const char* guasto; // a statement that makes the store fail
        bool fermaAlSecondo;
    } casi[] = {
        {"the file takes no line after the first", nullptr, true},
        {"the store of the marks and the progressive fails",
         "CREATE TRIGGER guasto_012 BEFORE UPDATE ON XX_PAR_EXPORT BEGIN SELECT "
         "RAISE(ABORT, 'progressivo bloccato'); END",
         false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        a.dialoghi.svuota();
        if (caso.guasto)
            a.esegui(QString::fromLatin1(caso.guasto));
        UpLoadAnagSilo upload(suite, kTitoloUpLoad, parametri, 0, s.dataStampa);
        int inviati = 0;
        const FineUpLoadAnagSilo fine =
            esegui(upload, [&](const RecipienteDaInviare& r, double saldo, int n) {
                if (++inviati == 2 && caso.fermaAlSecondo) {
                    EsitoInvioRecipiente fermo;
                    fermo.interrotta = true;
                    return fermo;
                }
                return upload.invia(r, saldo, n);
            });
        EXPECT_EQ(fine, FineUpLoadAnagSilo::Interrotto);
        EXPECT_EQ(inviati, 2);
        EXPECT_TRUE(marca("V1").isNull());
        EXPECT_TRUE(marca("V2").isNull());
        EXPECT_EQ(campo("campo_14"), kProgressiviPrima);
        EXPECT_FALSE(QFileInfo::exists(fileAnagSilo()));
        EXPECT_FALSE(QFileInfo::exists(logAnagSilo()));
    }
    // The failed store was reported once it had rolled back.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("progressivo bloccato"))
        << a.dialoghi.voci()[0].testo.toStdString();
}

// A link planted under the name of the file the run writes (its temporary name) once it was
// made: its first line is refused, the run stops, and the file the link points to is
// untouched.
TEST_F(UpLoadAnagSiloTest, ALinkPlantedUnderTheFileStopsTheRunAndIsNotWrittenThrough) {
    QTemporaryDir altrove;
    const QString vittima = altrove.filePath(QStringLiteral("dati.txt"));
    {
        QFile v(vittima);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("dati di un altro");
    }
    UpLoadAnagSilo upload(suite, kTitoloUpLoad, parametri, 0, s.dataStampa);
    int inviati = 0;
    const FineUpLoadAnagSilo fine =
        esegui(upload, [&](const RecipienteDaInviare& r, double saldo, int n) {
            if (++inviati == 1) {
                const QDir cartella(uscita() + QStringLiteral("/000"));
                const QStringList scritti = cartella.entryList({QStringLiteral("*.tmp")});
                EXPECT_EQ(scritti.size(), 1);
                const QString scritto = cartella.filePath(scritti.value(0));
                EXPECT_TRUE(QFile::remove(scritto));
                EXPECT_TRUE(QFile::link(vittima, scritto));
            }
            return upload.invia(r, saldo, n);
        });
    EXPECT_EQ(fine, FineUpLoadAnagSilo::Interrotto);
    EXPECT_EQ(inviati, 1);
    QFile v(vittima);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), "dati di un altro");
    EXPECT_FALSE(QFileInfo(fileAnagSilo()).isSymLink());
    EXPECT_EQ(fileCartella(), QStringList()); // neither the link nor a file of the run
    EXPECT_TRUE(marca("V1").isNull());
    EXPECT_EQ(campo("campo_14"), kProgressiviPrima);
}

TEST_F(UpLoadAnagSiloTest, ADepotCodeLeadingOutOfTheFolderMakesNothing) {
    UpLoadAnagSilo upload(suite, kTitoloUpLoad, parametri, 0, s.dataStampa);
    EXPECT_FALSE(upload.preparaFile(parametri.cartella, QStringLiteral("../x"), kNomeAnagSilo));
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{QStringLiteral("Il codice deposito <../x> contiene \"/\", \"\\\" o "
                                          "\"..\": non può dare il nome a una cartella o a un "
                                          "file."),
                           QStringLiteral("Il percorso indicato in parametri <PATH FILE> non è "
                                          "corretto o non esiste. Impossibile continuare.")}));
    EXPECT_TRUE(QDir(radice.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// While another workstation holds the depot's folder, the run is told who holds it after the
// question on the existing file, and writes and marks nothing: the previous file stays.
TEST_F(UpLoadAnagSiloTest, AFolderAnotherWorkstationHoldsWritesAndMarksNothing) {
    ASSERT_TRUE(QDir().mkpath(uscita() + QStringLiteral("/000")));
    {
        QFile vecchio(fileAnagSilo());
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("invio precedente\r\n");
    }
    // Two opens of the lock file feel each other's lock, in one process too.
    const auto altra = BloccoCartella::prendi(uscita() + QStringLiteral("/000"),
                                              QStringLiteral("PC2\t2026-12-29 10:15:00"));
    ASSERT_TRUE(altra.blocco);
    a.dialoghi.rispondi(Dialoghi::Risposta::Si); // the existing file may be replaced
    UpLoadAnagSilo upload(suite, kTitoloUpLoad, parametri, 0, s.dataStampa);
    EXPECT_FALSE(corri(upload).has_value());
    ASSERT_EQ(a.dialoghi.testi().size(), 2) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(a.dialoghi.testi()[0].endsWith("Vuoi Sovrascriverlo ?"));
    EXPECT_EQ(a.dialoghi.voci()[0].predefinita, Dialoghi::Risposta::No);
    EXPECT_TRUE(a.dialoghi.testi()[1].startsWith(
        "Esportazione in corso sulla postazione PC2 dalle 10:15 del 29/12/2026"))
        << a.dialoghi.testi()[1].toStdString();
    EXPECT_EQ(a.dialoghi.voci()[1].icona, Dialoghi::Icona::Informazione);
    EXPECT_EQ(fileCartella(), QStringList{kNomeAnagSilo});
    EXPECT_EQ(contenuto(fileAnagSilo()), "invio precedente\r\n");
    EXPECT_TRUE(marca("V1").isNull());
    EXPECT_TRUE(marca("V2").isNull());
    EXPECT_EQ(campo("campo_14"), kProgressiviPrima);
}

struct UccisioneAnagSilo {
    const char* punto;
    bool segnata; // the run's transaction committed
};

class UpLoadAnagSiloUcciso : public UpLoadAnagSiloTest,
                             public testing::WithParamInterface<UccisioneAnagSilo> {};

// Another workstation killed as its transaction commits, right after it, or after its file
// took its name: the next run here puts right what it left, tells it and stops; then the
// vessel marks, the progressive and the file agree, and a further run sends the rest once.
TEST_P(UpLoadAnagSiloUcciso, LaCorsaSeguenteRimetteEDiceCosaHaTrovato) {
    SALTA_SU_SQLSERVER_DI_PROVA("a killed workstation: the folder's lock is this machine's");
    const QString uccisa = uccidiAltraPostazioneAnagSilo(
        a.database.server(), AmbienteTools::kAzienda, QString::fromLatin1(GetParam().punto));
    ASSERT_TRUE(uccisa.isEmpty()) << uccisa.toStdString();

    UpLoadAnagSilo upload(suite, kTitoloUpLoad, parametri, 0, s.dataStampa);
    EXPECT_FALSE(corri(upload).has_value());
    ASSERT_EQ(a.dialoghi.testi().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    const QString avviso = a.dialoghi.testi()[0];
    EXPECT_TRUE(avviso.contains(u"è stata interrotta")) << avviso.toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
    EXPECT_EQ(QDir(uscita() + QStringLiteral("/000"))
                  .entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden),
              QStringList());
    if (GetParam().segnata) {
        EXPECT_TRUE(avviso.contains(u"contengono quanto risulta inviato: n. 2 recipienti"))
            << avviso.toStdString();
        EXPECT_EQ(marca("V1").toString(), "*");
        EXPECT_EQ(marca("V2").toString(), "*");
        EXPECT_EQ(campo("campo_14"), "000040000700000000000000000000");
        const QByteArray file = contenuto(fileAnagSilo());
        EXPECT_EQ(file.count("\r\n"), 2) << file.toStdString();
        EXPECT_TRUE(file.endsWith("\r\n"));
        EXPECT_TRUE(file.contains(";V1        ;") && file.contains(";V2        ;"));
    } else {
        EXPECT_TRUE(marca("V1").isNull());
        EXPECT_TRUE(marca("V2").isNull());
        EXPECT_EQ(campo("campo_14"), kProgressiviPrima);
        EXPECT_FALSE(QFileInfo::exists(fileAnagSilo()));
    }

    // The next run: what was not sent, once; the recovered file stays as it is.
    a.dialoghi.svuota();
    const QByteArray recuperato = contenuto(fileAnagSilo());
    // The record as the window reads it after the recovery: the send the killed run stored.
    parametri = leggiParametriExportOlio(suite).valore;
    UpLoadAnagSilo seguente(suite, kTitoloUpLoad, parametri, 0, s.dataStampa);
    const QString nome = GetParam().segnata
                             ? QStringLiteral("01234567890_20261215_00005_ANAGSILO.txt")
                             : kNomeAnagSilo;
    EXPECT_EQ(corri(seguente, {}, nome), GetParam().segnata ? FineUpLoadAnagSilo::NessunRecipiente
                                                            : FineUpLoadAnagSilo::Inviato)
        << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.testi(), QStringList());
    EXPECT_EQ(fileCartella(), QStringList{kNomeAnagSilo});
    EXPECT_EQ(marca("V1").toString(), "*");
    EXPECT_EQ(marca("V2").toString(), "*");
    EXPECT_EQ(campo("campo_14"), "000040000700000000000000000000");
    if (GetParam().segnata)
        EXPECT_EQ(contenuto(fileAnagSilo()), recuperato);
    else
        EXPECT_EQ(contenuto(fileAnagSilo()).count("\r\n"), 2);
}

INSTANTIATE_TEST_SUITE_P(Punti, UpLoadAnagSiloUcciso,
                         testing::Values(UccisioneAnagSilo{"commit:1", false},
                                         UccisioneAnagSilo{"dopocommit:1", true},
                                         UccisioneAnagSilo{"rinomina:1", true}),
                         [](const testing::TestParamInfo<UccisioneAnagSilo>& info) {
                             QString nome = QString::fromLatin1(info.param.punto);
                             nome.remove(u':');
                             return nome.toStdString();
                         });

} // namespace
