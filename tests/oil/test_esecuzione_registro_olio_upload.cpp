#include "EsecuzioneRegistroOlioDiProva.h"
#include "RecordUploadOlioAttesi.h"

#include "core/RecordTelematico.h"
#include "oil/register/LogicaFrmZqRegOli.h"
#include "oil/telematic/FileUploadOlio.h"
#include "platform/BloccoCartella.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <functional>

using namespace RecordUploadOlioAttesi;

namespace {

// While the question is on screen the file turns into a link to a folder that does not exist:
// no record can be appended to it.
void rendiNonScrivibile(const QString& percorso) {
    QFile::remove(percorso);
    QFile::link(QFileInfo(percorso).path() + QStringLiteral("/manca/file.txt"), percorso);
}

// The register run of depot 000 over March 2025 with "Genera i Files per Upload a SIAN " ticked,
// the send date 31/03/2025 and the labels of slot 1's next send, as the window hands it over.
class EsecuzioneUploadOlioTest : public EsecuzioneRegistroOlioDiProva {
protected:
    void SetUp() override {
        EsecuzioneRegistroOlioDiProva::SetUp();
        preparaUpload(cartellaUpload() + u'/');
        Olio::Assegna_Valori_x_UpLoad(exportOlio(), stato);
    }

    Olio::RichiestaRegistroOlio richiestaUpload(qint16 tipo) {
        Olio::RichiestaRegistroOlio r = richiesta(tipo);
        r.parametriExport = exportOlio();
        r.Genera_File_UpLoad = true;
        r.DT_Upload = QStringLiteral("31/03/2025");
        r.Pos_Dep_UpLoad = 1;
        r.Nome_File_upload = {kOperazioni, kAnagrafiche};
        return r;
    }
    Olio::EsitoRegistroOlio corriUpload(qint16 tipo) {
        dialoghi.scegliFile(fileRegistro());
        return corri(richiestaUpload(tipo));
    }

    QString fileUpload(const QString& nome) const {
        return QDir(cartellaUpload()).filePath(QStringLiteral("000/") + nome);
    }
    QByteArray contenuto(const QString& nome) const {
        QFile f(fileUpload(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool esiste(const QString& nome) const { return QFileInfo::exists(fileUpload(nome)); }
    // The file as the run writes it until its end: under its temporary name.
    QString fileScritto(const QString& nome) const {
        const QDir cartella(QDir(cartellaUpload()).filePath(QStringLiteral("000")));
        return cartella.filePath(
            cartella.entryList({nome + QStringLiteral(".*.tmp")}, QDir::Files).value(0));
    }
    // The end message of a run that delivered its files.
    QString fine(bool anagrafiche = true) const {
        return QStringLiteral("Elaborazione Terminata\n\rFile nella cartella <") +
               QDir(cartellaUpload()).filePath(QStringLiteral("000")) + QStringLiteral(">: ") +
               kOperazioni + (anagrafiche ? QStringLiteral(", ") + kAnagrafiche : QString());
    }
    bool terminata() const {
        const QStringList mostrati = testi();
        return std::any_of(mostrati.cbegin(), mostrati.cend(), [](const QString& t) {
            return t.startsWith(QStringLiteral("Elaborazione Terminata"));
        });
    }
    QString notaFile(bool anagrafiche = true) const {
        QString nota = QStringLiteral("Nome File OPERAZIONI:<") + fileUpload(kOperazioni) + u'>';
        if (anagrafiche)
            nota += QStringLiteral(" - Nome File ANAGRAFICHE:<") + fileUpload(kAnagrafiche) + u'>';
        return nota;
    }
};

// Another workstation holds the depot's folder: the final print is told who holds it and since
// when, and writes and marks nothing.
TEST_F(EsecuzioneUploadOlioTest, CartellaPresaAltroveNonScriveNeSegnaNulla) {
    const QString cartella = QDir(cartellaUpload()).filePath(QStringLiteral("000"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    const auto presa = BloccoCartella::prendi(cartella, QStringLiteral("PC9\t2026-12-29 10:15:00"));
    ASSERT_TRUE(presa.blocco);
    const QString flagsPrima = flags(101);

    const Olio::EsitoRegistroOlio esito = corriUpload(Olio::kElaborazioneDefinitiva);
    EXPECT_FALSE(esito.completata);
    EXPECT_EQ(testi(), QStringList{QStringLiteral("Esportazione in corso sulla postazione PC9 "
                                                  "dalle 10:15 del 29/12/2026 nella cartella <") +
                                   cartella +
                                   QStringLiteral(">\n\rNulla è stato esportato: riprovare al suo "
                                                  "termine.")});
    EXPECT_EQ(dialoghi.voci().value(0).icona, Dialoghi::Icona::Informazione);
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList());
    EXPECT_EQ(flags(101), flagsPrima);
    EXPECT_EQ(progressivo(), QStringLiteral("assente"));
    EXPECT_EQ(exportOlio().progressiviOperazioni[0], 0);
}

TEST_F(EsecuzioneUploadOlioTest, DefinitivaScriveIFileERegistraInvioESoggetti) {
    const Olio::EsitoRegistroOlio esito = corriUpload(Olio::kElaborazioneDefinitiva);
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    EXPECT_EQ(testi(), QStringList{fine()});

    EXPECT_EQ(contenuto(kOperazioni), righeFile({kRecord101, kRecord102, kRecord103}));
    EXPECT_EQ(contenuto(kAnagrafiche), righeFile({kSoggetto100, kSoggetto200}));

    // The closing notes end with the "=" line and the names of the two files.
    const QStringList righe = righeRegistro();
    const auto nota = std::find(righe.begin(), righe.end(), notaFile());
    ASSERT_NE(nota, righe.end());
    EXPECT_EQ(*(nota - 1), QString(197, u'='));
    EXPECT_TRUE((nota - 2)->startsWith(QStringLiteral("LA COLONNA <SALDO CONTO> RIPORTA")));
    EXPECT_FALSE(righe.contains(QStringLiteral("(*) Movimenti esclusi dal flusso Upload")));

    // Slot 1 records the send; slot 2 keeps its own.
    const VettoreParametri v = vettoreExport();
    EXPECT_EQ(v[6].left(10), "31/03/2025");
    EXPECT_EQ(v[9].left(10), "31/03/2025");
    EXPECT_EQ(v[8].left(5), "00001");
    EXPECT_EQ(v[11].left(5), "00001");
    EXPECT_EQ(v[6].mid(10, 10), "15/01/2025");
    EXPECT_EQ(v[8].mid(5, 5), "00004");
    EXPECT_EQ(stato.Prg_Invii[Olio::indiceInvio(1, Olio::kFileOperazioni)], "00001");
    EXPECT_EQ(statoInviato("000100").toInt(), 2);
    EXPECT_EQ(statoInviato("000200").toInt(), 2);
    // With the rest of the final print.
    EXPECT_EQ(progressivo(), QStringLiteral("3 2 07/03/2025"));
    for (const int prg : {101, 102, 103})
        EXPECT_EQ(flags(prg), QStringLiteral("000000010000000")) << prg;
    // The run log is named by the send date, and is gone with nothing in it.
    EXPECT_TRUE(QDir(cartellaUpload()).entryList({QStringLiteral("*.log")}).isEmpty());
}

TEST_F(EsecuzioneUploadOlioTest, ProvaScriveGliStessiFileENonRegistraNulla) {
    const VettoreParametri prima = vettoreExport();
    const Olio::EsitoRegistroOlio esito = corriUpload(Olio::kElaborazioneProva);
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    EXPECT_EQ(contenuto(kOperazioni), righeFile({kRecord101, kRecord102, kRecord103}));
    EXPECT_EQ(contenuto(kAnagrafiche), righeFile({kSoggetto100, kSoggetto200}));
    EXPECT_TRUE(righeRegistro().contains(notaFile()));
    EXPECT_EQ(vettoreExport(), prima);
    EXPECT_EQ(stato.Prg_Invii[Olio::indiceInvio(1, Olio::kFileOperazioni)], "00000");
    EXPECT_EQ(statoInviato("000100").toInt(), 0);
    EXPECT_EQ(statoInviato("000200").toInt(), 0);
    EXPECT_EQ(progressivo(), QStringLiteral("assente"));
}

// The option handed over with a print that takes no files: the summaries and a register's
// summary alone run without them.
TEST_F(EsecuzioneUploadOlioTest, SenzaFileFuoriDalRegistro) {
    struct Caso {
        const char* nome;
        qint16 stampa;
        bool soloRiepilogo;
    };
    for (const Caso& caso : {Caso{"riepilogo movimenti", Olio::kStampaRiepilogoMovimenti, false},
                             Caso{"solo riepilogo", Olio::kStampaRegistro, true}}) {
        Olio::RichiestaRegistroOlio r = richiestaUpload(Olio::kElaborazioneProva);
        r.Sc_St = caso.stampa;
        r.Solo_Riepilogo = caso.soloRiepilogo;
        if (caso.stampa == Olio::kStampaRiepilogoMovimenti)
            dialoghi.rispondi(true); // a start other than 1 January: go on
        dialoghi.scegliFile(fileRegistro());
        const Olio::EsitoRegistroOlio esito = corri(r);
        EXPECT_TRUE(esito.completata) << caso.nome << ": " << testi().join(" / ").toStdString();
        EXPECT_FALSE(esiste(kOperazioni)) << caso.nome;
        EXPECT_FALSE(esiste(kAnagrafiche)) << caso.nome;
    }
}

TEST_F(EsecuzioneUploadOlioTest, IlLogDellaCorsaPrendeLaDataDInvio) {
    // A party without tax code: its subjects record is logged.
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET cod_cfisc = NULL WHERE cod_anagra = '000100'");
    const Olio::EsitoRegistroOlio esito = corriUpload(Olio::kElaborazioneProva);
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    const QString log = QDir(cartellaUpload()).filePath(QStringLiteral("Errori_00020250331.log"));
    ASSERT_TRUE(QFileInfo::exists(log));
    EXPECT_EQ(righeLogDi(log), QStringList{"****File <ANAGFCTO> riga <1> Codice <000100>:.Il Campo "
                                           "<Codice Fiscale Soggetto> non è stato compilato. -"});
}

TEST_F(EsecuzioneUploadOlioTest, MovimentiEsclusiDalFlussoSegnalatiSulRegistro) {
    esegui(azienda, "UPDATE XX_PAR_REGLUTEM SET campo_02 = '   VEO' WHERE cod_rec = '009'");
    const Olio::EsitoRegistroOlio esito = corriUpload(Olio::kElaborazioneProva);
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    EXPECT_EQ(contenuto(kOperazioni), righeFile({kRecord101, kRecord103}));
    // Only the supplier: the customer's movement is left out.
    EXPECT_EQ(contenuto(kAnagrafiche), righeFile({kSoggetto100}));
    const QStringList righe = righeRegistro();
    const qsizetype esclusi = righe.indexOf("(*) Movimenti esclusi dal flusso Upload");
    ASSERT_GE(esclusi, 0);
    // The sale is marked in the register, the note follows its last row and comes before the
    // category totals.
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const QString& r) {
        return r.startsWith(QStringLiteral("   (*)|05/03/2025|27/A"));
    })) << righe.join(u'\n').toStdString();
    const auto ultima = std::find_if(righe.begin(), righe.end(), [](const QString& r) {
        return r.startsWith(QStringLiteral("     2|07/03/2025|16"));
    });
    ASSERT_NE(ultima, righe.end()) << righe.join(u'\n').toStdString();
    EXPECT_EQ(esclusi, ultima - righe.begin() + 2);
    const auto riepilogo = std::find_if(righe.begin(), righe.end(), [](const QString& r) {
        return r.contains(QStringLiteral("R I E P I L O G O"));
    });
    ASSERT_NE(riepilogo, righe.end());
    EXPECT_LT(esclusi, riepilogo - righe.begin());
}

// A run that ends early or leaves files out: which files stay, what is recorded, what is told.
struct CasoUpload {
    const char* nome;
    std::function<void(EsecuzioneUploadOlioTest&, Olio::RichiestaRegistroOlio&)> prepara;
    bool completata;
    bool operazioni;      // the operations file stays
    bool anagrafiche;     // the subjects file stays
    bool inviiOperazioni; // slot 1's OPERREGI send recorded
    int statoParti;       // the parties' sent state after the run
    QString messaggio;    // a message the run shows ("" none in particular)
    QString fuoco;
};

class CasiUploadOlioTest : public EsecuzioneUploadOlioTest,
                           public ::testing::WithParamInterface<CasoUpload> {
public:
    using EsecuzioneUploadOlioTest::cartellaUpload;
    using EsecuzioneUploadOlioTest::comune;
    using EsecuzioneUploadOlioTest::dialoghi;
    using EsecuzioneUploadOlioTest::esegui;
    using EsecuzioneUploadOlioTest::fileScritto;
    using EsecuzioneUploadOlioTest::fileUpload;
};

TEST_P(CasiUploadOlioTest, FileERegistrazioni) {
    const CasoUpload& k = GetParam();
    Olio::RichiestaRegistroOlio r = richiestaUpload(Olio::kElaborazioneDefinitiva);
    k.prepara(*this, r);
    dialoghi.scegliFile(fileRegistro());
    const Olio::EsitoRegistroOlio esito = corri(r);

    EXPECT_EQ(esito.completata, k.completata) << testi().join(" / ").toStdString();
    EXPECT_EQ(terminata(), k.completata);
    if (!k.messaggio.isEmpty()) {
        EXPECT_TRUE(testi().contains(k.messaggio)) << testi().join(" / ").toStdString();
    }
    EXPECT_EQ(esito.fuoco, k.fuoco);
    EXPECT_EQ(esiste(kOperazioni), k.operazioni);
    EXPECT_EQ(esiste(kAnagrafiche), k.anagrafiche);
    const ParametriExportOlio p = exportOlio();
    EXPECT_EQ(p.progressiviOperazioni[0], k.inviiOperazioni ? 1 : 0);
    EXPECT_EQ(p.dateInvioOperazioni[0], k.inviiOperazioni ? "31/03/2025" : "");
    // The subjects file's send only with subjects written.
    EXPECT_EQ(p.progressiviAnagrafiche[0], k.anagrafiche && k.inviiOperazioni ? 1 : 0);
    EXPECT_EQ(p.progressiviOperazioni[1], 4);
    EXPECT_EQ(statoInviato("000100").toInt(), k.statoParti);
    EXPECT_EQ(statoInviato("000200").toInt(), k.statoParti);
    if (!k.inviiOperazioni) {
        for (const int prg : {101, 102, 103})
            EXPECT_EQ(flags(prg), QString(15, u'0')) << prg;
        EXPECT_EQ(progressivo(), QStringLiteral("assente"));
    }
}

void confermaRecord(EsecuzioneUploadOlioTest&, Olio::RichiestaRegistroOlio& r) {
    r.A_Scelta = true;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CasiUploadOlioTest,
    ::testing::Values(
        // Cancel to the first record's question: the files go, nothing is recorded.
        CasoUpload{"AnnullaAllaConferma",
                   [](EsecuzioneUploadOlioTest& t, Olio::RichiestaRegistroOlio& r) {
                       confermaRecord(t, r);
                       static_cast<CasiUploadOlioTest&>(t).dialoghi.rispondi(
                           Dialoghi::Risposta::Annulla);
                   },
                   false, false, false, false, 0, QString(), QString()},
        // No to every record: the run goes on, and the files hold no operation.
        CasoUpload{"NoATuttiIRecord",
                   [](EsecuzioneUploadOlioTest& t, Olio::RichiestaRegistroOlio& r) {
                       confermaRecord(t, r);
                       for (int i = 0; i < 3; ++i)
                           static_cast<CasiUploadOlioTest&>(t).dialoghi.rispondi(
                               Dialoghi::Risposta::No);
                   },
                   true, true, true, true, 2, QString(), QString()},
        // The operations file cannot take its first record: reported, files gone.
        CasoUpload{"RecordNonScrivibile",
                   [](EsecuzioneUploadOlioTest& t, Olio::RichiestaRegistroOlio& r) {
                       confermaRecord(t, r);
                       auto& c = static_cast<CasiUploadOlioTest&>(t);
                       c.dialoghi.rispondi(Dialoghi::Risposta::Si);
                       c.dialoghi.allaVoce([&c] {
                           const auto& voci = c.dialoghi.voci();
                           if (voci.last().titolo == "Selezione movimenti su file UPLOAD")
                               rendiNonScrivibile(c.fileScritto(kOperazioni));
                       });
                   },
                   false, false, false, false, 0, QString(), QString()},
        // Nobody to send: only the operations file, its send alone recorded.
        CasoUpload{"NessunSoggetto",
                   [](EsecuzioneUploadOlioTest& t, Olio::RichiestaRegistroOlio&) {
                       auto& c = static_cast<CasiUploadOlioTest&>(t);
                       c.esegui(c.comune, "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 3");
                   },
                   true, true, false, true, 3, QString(), QString()},
        // No movement in the period: both files go, nothing recorded.
        CasoUpload{"NessunMovimento",
                   [](EsecuzioneUploadOlioTest&, Olio::RichiestaRegistroOlio& r) {
                       r.TData = QStringLiteral("01/04/2025");
                       r.TDataF = QStringLiteral("30/04/2025");
                   },
                   true, false, false, false, 0,
                   QStringLiteral("Non Ci Sono Movimenti da trattare per il periodo selezionato"),
                   QString()},
        // No to replacing the operations file: the run ends before the subjects file.
        CasoUpload{"NoAllaSovrascrittura",
                   [](EsecuzioneUploadOlioTest& t, Olio::RichiestaRegistroOlio&) {
                       auto& c = static_cast<CasiUploadOlioTest&>(t);
                       const QString percorso = c.fileUpload(kOperazioni);
                       QDir().mkpath(QFileInfo(percorso).path());
                       QFile vecchio(percorso);
                       ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
                       vecchio.write("vecchio\r\n");
                       c.dialoghi.rispondi(false);
                   },
                   false, true, false, false, 0, QString(), QStringLiteral("DT_Upload")}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EsecuzioneUploadOlioTest, AnnullaAllaConfermaNonMostraFineEAvvisaUnaVolta) {
    Olio::RichiestaRegistroOlio r = richiestaUpload(Olio::kElaborazioneDefinitiva);
    r.A_Scelta = true;
    dialoghi.rispondi(Dialoghi::Risposta::Si);
    dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    dialoghi.scegliFile(fileRegistro());
    const Olio::EsitoRegistroOlio esito = corri(r);
    EXPECT_FALSE(esito.completata);
    // The two record questions and nothing else: no box about the print.
    ASSERT_EQ(dialoghi.voci().size(), 2) << testi().join(" / ").toStdString();
    EXPECT_TRUE(dialoghi.voci().at(1).testo.contains(QStringLiteral("Doc. n.<27/A>")))
        << dialoghi.voci().at(1).testo.toStdString();
    EXPECT_FALSE(esiste(kOperazioni));
    EXPECT_FALSE(esiste(kAnagrafiche));
    EXPECT_EQ(flags(101), QString(15, u'0'));
    EXPECT_EQ(statoInviato("000100").toInt(), 0);
}

TEST_F(EsecuzioneUploadOlioTest, RecordNonScrivibileRiportatoDalCostruttore) {
    Olio::RichiestaRegistroOlio r = richiestaUpload(Olio::kElaborazioneProva);
    r.A_Scelta = true;
    dialoghi.rispondi(Dialoghi::Risposta::Si);
    dialoghi.allaVoce([this] {
        if (dialoghi.voci().last().titolo == "Selezione movimenti su file UPLOAD")
            rendiNonScrivibile(fileScritto(kOperazioni));
    });
    dialoghi.scegliFile(fileRegistro());
    EXPECT_FALSE(corri(r).completata);
    ASSERT_EQ(dialoghi.voci().size(), 2) << testi().join(" / ").toStdString();
    EXPECT_TRUE(dialoghi.voci().at(1).testo.startsWith(
        QStringLiteral("Si è verificato il seguente errore nella Sub Prepara_Riga_OPERREGI :")))
        << dialoghi.voci().at(1).testo.toStdString();
    EXPECT_EQ(dialoghi.voci().at(1).icona, Dialoghi::Icona::Critico);
    EXPECT_FALSE(esiste(kAnagrafiche));
}

TEST_F(EsecuzioneUploadOlioTest, UnaDefinitivaNonRegistrataNonLasciaFile) {
    // The progress row cannot be written: the transaction rolls back, the files go.
    {
        ContestoSuite s = suite();
        ASSERT_TRUE(Scrive_su_XX_PRO_REGLUTEM(s.azienda, 0, Olio::kRegistroOlio,
                                              QStringLiteral("000"), 2025, 0, 0, QString())
                        .ok());
    }
    esegui(azienda, "CREATE TRIGGER no_upd BEFORE UPDATE ON XX_PRO_REGLUTEM BEGIN SELECT "
                    "RAISE(ABORT, 'progressivo bloccato'); END");
    const Olio::EsitoRegistroOlio esito = corriUpload(Olio::kElaborazioneDefinitiva);
    EXPECT_FALSE(esito.completata);
    EXPECT_TRUE(critico());
    EXPECT_FALSE(esiste(kOperazioni));
    EXPECT_FALSE(esiste(kAnagrafiche));
    EXPECT_EQ(exportOlio().progressiviOperazioni[0], 0);
    EXPECT_EQ(stato.Prg_Invii[Olio::indiceInvio(1, Olio::kFileOperazioni)], "00000");
    EXPECT_EQ(statoInviato("000100").toInt(), 0);
}

// Another workstation sends the first party while this run asks about its last record: the run
// records nothing and its files go, since they hold that party too; the next run sends the
// other party alone.
TEST_F(EsecuzioneUploadOlioTest, SoggettoInviatoNelFrattempoNonRegistraNulla) {
    Olio::RichiestaRegistroOlio r = richiestaUpload(Olio::kElaborazioneDefinitiva);
    r.A_Scelta = true;
    for (int i = 0; i < 3; ++i)
        dialoghi.rispondi(Dialoghi::Risposta::Si);
    int domande = 0;
    dialoghi.allaVoce([&] {
        if (dialoghi.voci().last().titolo == "Selezione movimenti su file UPLOAD" && ++domande == 3)
            esegui(comune, "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 2 WHERE cod_anagra = "
                           "'000100'");
    });
    dialoghi.scegliFile(fileRegistro());
    EXPECT_FALSE(corri(r).completata);
    dialoghi.allaVoce({});
    EXPECT_EQ(domande, 3);
    ASSERT_TRUE(critico()) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi().join(u'|').contains(
        QStringLiteral("Il soggetto <000100> è stato inviato da un'altra postazione")))
        << testi().join(" / ").toStdString();
    EXPECT_FALSE(esiste(kOperazioni));
    EXPECT_FALSE(esiste(kAnagrafiche));
    EXPECT_EQ(flags(101), QString(15, u'0'));
    EXPECT_EQ(statoInviato("000200").toInt(), 0);
    EXPECT_EQ(stato.Prg_Invii[Olio::indiceInvio(1, Olio::kFileOperazioni)], "00000");

    dialoghi.svuota();
    ASSERT_TRUE(corriUpload(Olio::kElaborazioneDefinitiva).completata)
        << testi().join(" / ").toStdString();
    EXPECT_EQ(contenuto(kAnagrafiche), righeFile({kSoggetto200}));
    EXPECT_EQ(statoInviato("000100").toInt(), 2);
    EXPECT_EQ(statoInviato("000200").toInt(), 2);
}

// The wine register marks the first party sent while this run asks about its last record: the
// oil mark joins it (1 becomes 3), the run goes on and the wine mark stays.
TEST_F(EsecuzioneUploadOlioTest, MarcaDelVinoNelFrattempoResta) {
    Olio::RichiestaRegistroOlio r = richiestaUpload(Olio::kElaborazioneDefinitiva);
    r.A_Scelta = true;
    for (int i = 0; i < 3; ++i)
        dialoghi.rispondi(Dialoghi::Risposta::Si);
    int domande = 0;
    dialoghi.allaVoce([&] {
        if (dialoghi.voci().last().titolo == "Selezione movimenti su file UPLOAD" && ++domande == 3)
            esegui(comune, "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 1 WHERE cod_anagra = "
                           "'000100'");
    });
    dialoghi.scegliFile(fileRegistro());
    EXPECT_TRUE(corri(r).completata) << testi().join(" / ").toStdString();
    dialoghi.allaVoce({});
    EXPECT_EQ(domande, 3);
    EXPECT_TRUE(esiste(kAnagrafiche));
    EXPECT_EQ(statoInviato("000100").toInt(), 3);
    EXPECT_EQ(statoInviato("000200").toInt(), 2);
}

// The subjects file fills up at the second party: the files go, no party is marked; the next
// run sends both, once.
TEST_F(EsecuzioneUploadOlioTest, FileDeiSoggettiCheSiRiempie) {
    {
        const qint64 primo = righeFile({kSoggetto100}).size();
        const FileTelematico::LimiteDiProva limite(QFileInfo(fileUpload(kAnagrafiche)).fileName(),
                                                   primo + 10);
        EXPECT_FALSE(corriUpload(Olio::kElaborazioneDefinitiva).completata);
    }
    EXPECT_TRUE(critico()) << testi().join(" / ").toStdString();
    EXPECT_FALSE(esiste(kOperazioni));
    EXPECT_FALSE(esiste(kAnagrafiche));
    EXPECT_EQ(statoInviato("000100").toInt(), 0);
    EXPECT_EQ(statoInviato("000200").toInt(), 0);
    EXPECT_EQ(progressivo(), QStringLiteral("assente"));

    dialoghi.svuota();
    ASSERT_TRUE(corriUpload(Olio::kElaborazioneDefinitiva).completata)
        << testi().join(" / ").toStdString();
    EXPECT_EQ(contenuto(kAnagrafiche), righeFile({kSoggetto100, kSoggetto200}));
    EXPECT_EQ(statoInviato("000100").toInt(), 2);
    EXPECT_EQ(statoInviato("000200").toInt(), 2);
}

struct UccisioneOlio {
    const char* punto;
    bool segnata; // the run's transaction committed
};

class UploadOlioUccisa : public EsecuzioneUploadOlioTest,
                         public ::testing::WithParamInterface<UccisioneOlio> {};

// Another workstation's final print killed as its transaction commits, right after it, or
// between the renames of its two files: the next run here puts right what it left, tells it and
// stops; then the marks, the send progressive and the files agree (the rows marked printed
// stand whole in the files under their final names, no temporary file left).
TEST_P(UploadOlioUccisa, LaCorsaSeguenteRimetteEDiceCosaHaTrovato) {
    SALTA_SU_SQLSERVER_DI_PROVA("a killed workstation: the folder's lock is this machine's");
    QTemporaryDir lavoro;
    QProcess seconda;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LUTEM_UCCIDI"), QString::fromLatin1(GetParam().punto));
    seconda.setProcessEnvironment(ambiente);
    seconda.start(
        QCoreApplication::applicationDirPath() + QStringLiteral("/registro_olio_worker"),
        {server(), kDbAzienda, QStringLiteral("0"), QStringLiteral("QCOMUNE|") + lavoro.path()});
    ASSERT_TRUE(seconda.waitForReadyRead(120000)) << seconda.readAllStandardError().toStdString();
    seconda.readAllStandardOutput();
    seconda.write("via\n");
    ASSERT_TRUE(seconda.waitForFinished(300000));
    ASSERT_EQ(seconda.exitStatus(), QProcess::CrashExit)
        << seconda.readAllStandardError().toStdString();

    EXPECT_FALSE(corriUpload(Olio::kElaborazioneDefinitiva).completata);
    ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi()[0].contains(u"è stata interrotta")) << testi()[0].toStdString();
    EXPECT_EQ(dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);

    const QDir cartella(QDir(cartellaUpload()).filePath(QStringLiteral("000")));
    EXPECT_EQ(cartella.entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
    if (GetParam().segnata) {
        EXPECT_TRUE(testi()[0].contains(u"contengono quanto risulta inviato: n. 3 operazioni")) << testi()[0].toStdString();
        EXPECT_EQ(contenuto(kOperazioni), righeFile({kRecord101, kRecord102, kRecord103}));
        EXPECT_EQ(contenuto(kAnagrafiche), righeFile({kSoggetto100, kSoggetto200}));
        for (const int prg : {101, 102, 103})
            EXPECT_EQ(flags(prg).mid(7, 1), QStringLiteral("1")) << prg;
        EXPECT_EQ(exportOlio().progressiviOperazioni[0], 1);
    } else {
        EXPECT_FALSE(esiste(kOperazioni));
        EXPECT_FALSE(esiste(kAnagrafiche));
        for (const int prg : {101, 102, 103})
            EXPECT_NE(flags(prg).mid(7, 1), QStringLiteral("1")) << prg;
        EXPECT_EQ(exportOlio().progressiviOperazioni[0], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Punti, UploadOlioUccisa,
                         ::testing::Values(UccisioneOlio{"commit:1", false},
                                           UccisioneOlio{"dopocommit:1", true},
                                           UccisioneOlio{"rinomina:1", true}),
                         [](const ::testing::TestParamInfo<UccisioneOlio>& info) {
                             QString nome = QString::fromLatin1(info.param.punto);
                             nome.remove(u':');
                             return nome.toStdString();
                         });

} // namespace
