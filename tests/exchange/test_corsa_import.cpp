#include "support/ControlliDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include "core/ContestoFinestra.h"
#include "core/Dispositivo.h"
#include "core/FileUtente.h"
#include "core/ParametriGenerali.h"
#include "core/RegoleUscita.h"
#include "exchange/CorsaImport.h"
#include "platform/FileLog.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

const QString kTitoloCorsa = QStringLiteral("Importazione di prova");

// An engine that says what it is told to and logs one line a run.
class MotoreDiProva final : public MotoreImport {
public:
    bool origine = true;
    int presi = 0;
    bool rifiutata = false; // the whole source refused
    ErroriImport daDire;
    QStringList passi; // what the run asked of it, in order
    std::function<void()> durante = {};

    bool verificaOrigine(Dialoghi& dialoghi, const QString& titolo) override {
        passi << QStringLiteral("origine");
        if (!origine)
            dialoghi.informazione(QStringLiteral("Manca il file"), titolo);
        return origine;
    }
    QString nomeLog() const override { return QStringLiteral("Imp_Prova.log"); }
    void esegui(const ContestoHost&, FileLog& log,
                const std::function<void(const QString&)>& pannello) override {
        passi << QStringLiteral("esegui");
        if (durante)
            durante();
        pannello(QStringLiteral("Documento 1"));
        log.scrivi(QStringLiteral("riga del motore"));
    }
    int acquisiti() const override { return presi; }
    bool origineRifiutata() const override { return rifiutata; }
    ErroriImport errori(const FileLog&, const QString&) const override { return daDire; }
};

class CorsaImportDiProva : public StatoSuiteDiProva {
protected:
    QTemporaryDir temp{QStringLiteral("/tmp/ci-XXXXXX")};
    QWidget finestra;
    QLabel* pannello = new QLabel;
    QLineEdit* origine = new QLineEdit;
    QLineEdit* altro = new QLineEdit;
    qint16 inCaricamento = 0;
    RegoleUscita regole{finestra, inCaricamento, a.dialoghi};
    MotoreDiProva motore;
    ContestoFinestra contesto{stato, finestre, parametri, Apertura{},
                              ContestoFinestra::Origine::Menu};
    int ricordati = 0;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(connettiStato());
        stato.stampa.mostraVideo = [](const QString&) {
        };
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temp.path() + u'/');
        auto* l = new QVBoxLayout(&finestra);
        l->addWidget(origine);
        l->addWidget(altro);
        l->addWidget(pannello);
        ASSERT_NO_FATAL_FAILURE(mostraFinestraDiProva(&finestra));
        a.dialoghi.svuota();
    }
    QString log() const { return temp.filePath(QStringLiteral("Imp_Prova.log")); }
    void esegui(std::function<bool()> controlli = {}) {
        PassiImport passi;
        passi.controlli = std::move(controlli);
        passi.fuocoSenzaOrigine = origine;
        passi.origineTrovata = [this] {
            motore.passi << QStringLiteral("trovata");
        };
        passi.ricorda = [this] {
            ++ricordati;
        };
        eseguiImport({contesto, regole, kTitoloCorsa, *pannello}, motore, passi);
        QApplication::processEvents();
    }
    QStringList messaggi() const {
        QStringList m;
        for (const auto& v : a.dialoghi.voci())
            m << v.titolo + u'|' + v.testo;
        return m;
    }
};

// The end of a run by what it took: the message, the last document remembered only when it
// took something, nothing said when the whole source was refused.
TEST_F(CorsaImportDiProva, TheEndSaysWhatTheRunTook) {
    const struct {
        int presi;
        bool rifiutata;
        const char* messaggio;
        int ricordati;
    } casi[] = {
        {3, false, "Elaborazione terminata con successo; sono stati acquisiti n.< 3> DDT", 1},
        {40000, false, "Elaborazione terminata con successo; sono stati acquisiti n.< 40000> DDT",
         1},
        {0, false, "Non sono state individuati DDT da importare", 0},
        {0, true, nullptr, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.presi);
        motore.presi = c.presi;
        motore.rifiutata = c.rifiutata;
        motore.passi.clear();
        ricordati = 0;
        a.dialoghi.svuota();
        esegui();
        EXPECT_EQ(motore.passi, (QStringList{"origine", "trovata", "esegui"}));
        EXPECT_EQ(messaggi(), c.messaggio ? QStringList{Dialoghi::kTitoloPredefinito + u'|' +
                                                        QString::fromUtf8(c.messaggio)}
                                          : QStringList{});
        EXPECT_EQ(ricordati, c.ricordati);
        EXPECT_TRUE(pannello->text().isEmpty());
        QFile f(log());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "riga del motore\r\n");
    }
}

// Before the run: the window's checks, then the source; a refusal stops it with no log.
TEST_F(CorsaImportDiProva, ARefusalBeforeTheRunWritesNothing) {
    esegui([] { return false; });
    EXPECT_TRUE(motore.passi.isEmpty());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    motore.origine = false;
    altro->setFocus();
    esegui([] { return true; });
    EXPECT_EQ(motore.passi, QStringList{"origine"});
    EXPECT_EQ(messaggi(), QStringList{kTitoloCorsa + "|Manca il file"});
    EXPECT_EQ(QApplication::focusWidget(), origine);
    EXPECT_FALSE(QFileInfo::exists(log()));
}

// No run without its log: the message names it, the engine does not run.
TEST_F(CorsaImportDiProva, NoRunWithoutItsLog) {
    QTemporaryDir altrove;
    const QString vittima = altrove.filePath(QStringLiteral("dati.txt"));
    QFile v(vittima);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("altro");
    v.close();
    ASSERT_TRUE(QFile::link(vittima, log()));
    motore.presi = 1;
    esegui();
    EXPECT_EQ(motore.passi, (QStringList{"origine", "trovata"}));
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, kTitoloCorsa);
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(QStringLiteral("Il file di log <")));
    EXPECT_EQ(ricordati, 0);
    QFile f(vittima);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "altro");
}

// The documents refused: the engine's message after the end, the log handed to the desktop as
// the engine asks, the user told where it is only when asked to.
TEST_F(CorsaImportDiProva, TheRefusedDocumentsAreToldAfterTheEnd) {
    const QString nessuno = Dialoghi::kTitoloPredefinito + "|Non sono state individuati DDT da "
                                                           "importare";
    const QString avviso = kTitoloCorsa + "|Vedi il log";
    const QString nonAperto = kTitoloCorsa + u'|' + testoFileNonAperto(log());
    const struct {
        ErroriImport::Log modo;
        bool desktopRiesce;
        int aperti;
        QStringList messaggi;
    } casi[] = {
        {ErroriImport::Log::Chiuso, true, 0, {nessuno, avviso}},
        {ErroriImport::Log::Aperto, true, 1, {nessuno, avviso}},
        {ErroriImport::Log::Aperto, false, 1, {nessuno, avviso, nonAperto}},
        {ErroriImport::Log::ApertoSenzaAvviso, false, 1, {nessuno, avviso}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(int(c.modo));
        motore.daDire = {QStringLiteral("Vedi il log"), c.modo};
        desktop.riesce = c.desktopRiesce;
        desktop.aperti.clear();
        a.dialoghi.svuota();
        esegui();
        EXPECT_EQ(messaggi(), c.messaggi);
        ASSERT_EQ(desktop.aperti.size(), c.aperti);
        if (c.aperti) {
            EXPECT_EQ(QFileInfo(desktop.aperti[0].toLocalFile()).canonicalFilePath(),
                      QFileInfo(log()).canonicalFilePath());
        }
    }
}

// What the window keeps of a run once its output closed: whatever the run took, after the
// output and the panel are closed and before the end message.
TEST_F(CorsaImportDiProva, TheEndStepFollowsTheClosedOutput) {
    for (const int presi : {2, 0, -1}) {
        SCOPED_TRACE(presi);
        // -1: the whole source refused, nothing taken.
        motore.presi = std::max(presi, 0);
        motore.rifiutata = presi < 0;
        a.dialoghi.svuota();
        QStringList visto;
        PassiImport passi;
        passi.ricorda = [&] {
            visto << QStringLiteral("ricorda");
        };
        passi.finita = [&] {
            visto << QStringLiteral("finita");
            EXPECT_EQ(stato.stampa.dispositivo.file, nullptr);
            EXPECT_TRUE(pannello->text().isEmpty());
            EXPECT_TRUE(a.dialoghi.voci().isEmpty());
        };
        eseguiImport({contesto, regole, kTitoloCorsa, *pannello}, motore, passi);
        EXPECT_EQ(visto, (presi > 0 ? QStringList{"ricorda", "finita"} : QStringList{"finita"}));
        EXPECT_EQ(a.dialoghi.voci().size(), presi < 0 ? 0 : 1);
    }
}

// The output the window lets the user choose: its device and file name for the run, the
// progress on a status bar.
TEST_F(CorsaImportDiProva, TheRunGoesToTheChosenOutput) {
    StampanteRegistrata* stampante = usaStampanteLaser();
    ASSERT_NE(stampante, nullptr);
    QStatusBar barra;
    QStringList visto;
    motore.presi = 1;
    motore.durante = [&] {
        visto << QString::number(stato.stampa.dispositivo.Dispositivo_Stampa)
              << stampante->nomeDocumento();
    };
    PassiImport passi;
    passi.uscita = UscitaImport{Dispositivo::Stampa, QStringLiteral("Import_Prova.txt")};
    passi.finita = [&] {
        visto << barra.currentMessage();
    };
    eseguiImport({contesto, regole, kTitoloCorsa, barra}, motore, passi);
    EXPECT_EQ(visto, (QStringList{QString::number(Dispositivo::Stampa), "Import_Prova", ""}));
    EXPECT_EQ(messaggi(), QStringList{Dialoghi::kTitoloPredefinito +
                                      "|Elaborazione terminata con successo; sono stati "
                                      "acquisiti n.< 1> DDT"});
}

} // namespace
