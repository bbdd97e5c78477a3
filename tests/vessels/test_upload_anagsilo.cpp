#include "support/AmbienteTools.h"
#include "support/SqlServerDiProva.h"

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "platform/StampanteRegistrata.h"
#include "support/DesktopRegistrato.h"
#include "vessels/ListaRecipienti.h"
#include "vessels/UpLoadAnagSilo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kTitoloUpLoad =
    QStringLiteral("Generazione file ANAGSILO dei Recipienti di Stoccaggio");
const QString kNomeAnagSilo = QStringLiteral("01234567890_20261215_00004_ANAGSILO.txt");
const QString kNomeLogAnagSilo = QStringLiteral("Errori_AnagSilo_20261215.log");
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
        parametri = leggiParametriExportOlio(suite).parametri;
        s.modo = 2;
        s.tipoLavoro = QStringLiteral("01");
        s.deposito = QStringLiteral("000");
        s.esercizio = QStringLiteral("2026");
        s.dataStampa = QStringLiteral("31/12/2026");
        s.dataInizio = QStringLiteral("20260101");
        s.dataFine = QStringLiteral("20261231");
        s.nomeFileUpload = kNomeAnagSilo;
    }

    // The run as the vessel list window makes it: file and log, the scan handing each vessel
    // to the file through `invio` (the upload's own when empty), then the end of the run.
    FineUpLoadAnagSilo esegui(UpLoadAnagSilo& upload, const InviaRecipiente& invio = {}) {
        EXPECT_TRUE(upload.preparaFile(parametri.cartella, QStringLiteral("000"), kNomeAnagSilo));
        EXPECT_TRUE(upload.apriLog(kNomeLogAnagSilo));
        s.inviaRecipiente =
            invio ? invio : [&upload](const RecipienteDaInviare& r, double saldo, int n) {
                return upload.invia(r, saldo, n);
            };
        stato.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
        const RigheIntestazione righe = Prepara_Intestazione(s, false);
        EXPECT_EQ(Init_Dispositivo(stato, static_cast<qint16>(righe[5].size())), 0);
        EsitoEsame esito;
        {
            PagineRecipienti pagine(stato, righe);
            CacheLetture cache(a.ambiente().host);
            esito = ESAMINA_Record(cache, pagine, s, kTitoloUpLoad);
        }
        chiudi_dispositivo(stato);
        return upload.concludi(esito, QStringLiteral("15/12/2026"), QStringLiteral("00004"));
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

// A link planted under the file's name once it was made: its first line is refused, the run
// stops, and the file the link points to is untouched.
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
                EXPECT_TRUE(QFile::remove(fileAnagSilo()));
                EXPECT_TRUE(QFile::link(vittima, fileAnagSilo()));
            }
            return upload.invia(r, saldo, n);
        });
    EXPECT_EQ(fine, FineUpLoadAnagSilo::Interrotto);
    EXPECT_EQ(inviati, 1);
    QFile v(vittima);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), "dati di un altro");
    EXPECT_FALSE(QFileInfo(fileAnagSilo()).isSymLink());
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

} // namespace
