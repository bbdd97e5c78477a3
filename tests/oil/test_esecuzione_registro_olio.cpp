/*
 * Runs the oil register from request to result on the March 2025 data and checks the printed
 * lines, the messages and what is stored afterwards. Three stored things are followed throughout:
 * the flags of the stock documents, the year's totals, and the progress, which holds last row,
 * last sheet and last date. A final print moves all three, while a trial print, a refused run or a
 * failed run must leave them as they were. A test that follows a final print therefore passes the
 * stored progress 3, 2, 07/03/2025 in its next request. Dialog answers and the output file are
 * queued before the run that uses them.
 */
#include "EsecuzioneRegistroOlioDiProva.h"

#include "registers/RegistroMossoAltrove.h"
#include "support/CartelleProva.h"
#include "support/RigheSuPdf.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kCampione =
    CartelleProva::fixture() + QStringLiteral("/registri/registro_olio_definitiva_marzo_2025.txt");

class EsecuzioneRegistroOlioTest : public EsecuzioneRegistroOlioDiProva {};

// The whole output is compared with the sample first, then a few lines are checked against
// literals, so that a sample replaced by a wrong one still fails.
TEST_F(EsecuzioneRegistroOlioTest, DefinitivaDiMarzoAlFileUgualeAlCampione) {
    const Olio::EsitoRegistroOlio esito = definitivaDiMarzo();
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    const QStringList righe = righeRegistro();
    const QStringList campione = righeDi(kCampione);
    ASSERT_EQ(campione.size(), 126);
    ASSERT_EQ(righe.size(), campione.size());
    for (qsizetype i = 0; i < righe.size(); ++i)
        EXPECT_EQ(righe.at(i), campione.at(i)) << "line " << i + 1;

    // What the headings and the totals fix, apart from the sample.
    const QString uguali(197, u'=');
    EXPECT_EQ(righe.at(0), uguali);
    EXPECT_EQ(righe.at(1), QStringLiteral("===  REGISTRO DI CARICO E SCARICO DEGLI OLI DI CUI "
                                          "ALL'ART.7 DEL D.M. 8087 DEL 10/11/2009 - Società : "
                                          "OLEIFICIO DEMO SRL")
                                   .leftJustified(173, u' ') +
                               QStringLiteral("Foglio n. 0001 ==="));
    EXPECT_EQ(righe.at(3), QStringLiteral("Da Data: 01/03/2025 A data: 31/03/2025 - Deposito:000 - "
                                          "Deposito Centrale -  STAMPA DEFINITIVA"));
    EXPECT_EQ(righe.at(14), QString(197, u'*'));
    EXPECT_EQ(righe.at(62), QString(95, u' ') + QStringLiteral("***"));
    EXPECT_TRUE(righe.at(64).endsWith(QStringLiteral("Foglio n. 0002 ===")));
    EXPECT_EQ(righe.at(66), QStringLiteral("Da Data: 01/03/2025 A data: 31/03/2025 - R I E P I L O "
                                           "G O - Deposito:000 - Deposito Centrale -  STAMPA "
                                           "DEFINITIVA"));
    // The figures tie up with the rest of the suite: 1.000,000 at the start plus 291,600 in less
    // 50,000 out gives 1.241,600. The year's totals after the same run are 1291.6 (1000 + 291.6)
    // and 50.
    EXPECT_EQ(righe.at(71),
              QStringLiteral("ITA01          |    1.000,000|      291,600|       50,000|        "
                             "0,000|    1.241,600|        0,000|        0,000|        0,000|     "
                             "   0,000|        0,000|Extra vergine italiano                  |"));
    EXPECT_EQ(righe.at(73).left(16), QStringLiteral("TOTALE GENERALE|"));
    // Ten numbers of 13 characters with a bar before each make 10 x 14 = 140 characters, starting
    // from the bar at index 15. With a single oil in the summary, the grand total must repeat its
    // figures exactly.
    EXPECT_EQ(righe.at(73).mid(15, 140), righe.at(71).mid(15, 140));
    EXPECT_EQ(righe.at(125), QString(91, u' ') + QStringLiteral("***"));
}

TEST_F(EsecuzioneRegistroOlioTest, IlRegistroStaNelFoglioA4DelPdfInCompresso) {
    Olio::RichiestaRegistroOlio r = richiesta(Olio::kElaborazioneProva);
    // With this choice the lines go to the recording printer, where they can be measured, instead
    // of to the chosen file.
    r.dstampa = 0;
    const Olio::EsitoRegistroOlio esito = corri(r);
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    const MisuraSuPdf misura = misuraSuPdf(stampante->righe());
    // Without a fixed-width font the measured widths mean nothing, so the test is skipped rather
    // than failed on such a machine.
    if (misura.font.isEmpty())
        GTEST_SKIP() << kSenzaFontPassoFisso;
    // The widest line has to reach the full 197 columns; otherwise an empty cut-off list could
    // simply mean that short lines were measured.
    EXPECT_GE(misura.colonne, 197);
    EXPECT_TRUE(misura.tagliate.isEmpty()) << misura.tagliate.join("\n").toStdString();
}

TEST_F(EsecuzioneRegistroOlioTest, DefinitivaDiMarzoRegistraSegniTotaliEProgressivo) {
    const Olio::EsitoRegistroOlio esito = definitivaDiMarzo();
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    // Of the fifteen flags, the eighth is the one a final print of this register sets. The other
    // seven on either side must stay at zero.
    for (const int prg : {101, 102, 103})
        EXPECT_EQ(flags(prg), QStringLiteral("000000010000000")) << prg;
    EXPECT_EQ(totaliAnno(), QStringLiteral("1291.6 50"));
    // Three rows on two sheets, the last dated 7 March. The same triple must come back in the
    // result, and the start proposed for the next run is the day after that date, 08/03/2025.
    EXPECT_EQ(progressivo(), QStringLiteral("3 2 07/03/2025"));
    ASSERT_TRUE(esito.progressivo);
    EXPECT_EQ(*esito.progressivo, (Olio::ProgressivoOlio{3, 2, QStringLiteral("07/03/2025")}));
    EXPECT_EQ(esito.inizioProposto, QStringLiteral("08/03/2025"));
    EXPECT_EQ(testi().last(), QStringLiteral("Elaborazione Terminata"));
    EXPECT_FALSE(critico());
    // Nothing was left out: the run log is gone.
    EXPECT_TRUE(QDir(cartellaUpload()).entryList({QStringLiteral("*.log")}).isEmpty());
    EXPECT_TRUE(desktop.aperti.isEmpty());
}

TEST_F(EsecuzioneRegistroOlioTest, SecondaDefinitivaContinuaRigheFogliESaldo) {
    ASSERT_TRUE(definitivaDiMarzo().completata);
    // One more load of 10 KG, dated after the last final row, is enough to show all the carried
    // values: row 3 + 1 = 4, first sheet 2 + 1 = 3, balance 1.241,600 + 10 = 1.251,600, and year's
    // total 1291.6 + 10 = 1301.6.
    testata(104, "ACO", "2025-03-10", "11:00", "F", "000100", "17", "", "CAR");
    rigaArticolo(104, 1, "OLIOSF", 10, "KG", "CAR");
    dialoghi.svuota();
    Olio::RichiestaRegistroOlio r = richiesta(Olio::kElaborazioneDefinitiva);
    r.TData = QStringLiteral("08/03/2025");
    // The request carries the progress left by the first final print. It has to agree with the
    // stored one, since a final run that finds a different progress is refused, as the
    // ProgressivoMosso case shows.
    r.progressivo = {3, 2, QStringLiteral("07/03/2025")};
    dialoghi.scegliFile(fileRegistro());
    const Olio::EsitoRegistroOlio esito = corri(r);
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    const QStringList righe = righeRegistro();
    ASSERT_GT(righe.size(), 8);
    EXPECT_TRUE(righe.at(1).endsWith(QStringLiteral("Foglio n. 0003 ===")))
        << righe.at(1).toStdString();
    EXPECT_TRUE(righe.at(8).startsWith(QStringLiteral("     4|"))) << righe.at(8).toStdString();
    EXPECT_TRUE(righe.at(8).contains(QStringLiteral("|  1.251,600|"))) << righe.at(8).toStdString();
    EXPECT_EQ(flags(104), QStringLiteral("000000010000000"));
    // The sheet goes from 2 to 4 for a single row, because this run too takes two sheets, 3 and 4.
    EXPECT_EQ(progressivo(), QStringLiteral("4 4 10/03/2025"));
    EXPECT_EQ(totaliAnno(), QStringLiteral("1301.6 50"));
}

TEST_F(EsecuzioneRegistroOlioTest, ProvaDopoLaDefinitivaChiedeLaRistampa) {
    ASSERT_TRUE(definitivaDiMarzo().completata);
    const Olio::ProgressivoOlio dopo{3, 2, QStringLiteral("07/03/2025")};

    // No: only the rows not yet printed in final, and there are none.
    dialoghi.svuota();
    dialoghi.rispondi(Dialoghi::Risposta::No);
    dialoghi.scegliFile(fileRegistro());
    Olio::RichiestaRegistroOlio r = richiesta(Olio::kElaborazioneProva);
    // The same request serves both runs below, so the answer to the question is what makes them
    // differ.
    r.progressivo = dopo;
    corri(r);
    ASSERT_GE(testi().size(), 2);
    EXPECT_TRUE(testi().at(0).startsWith(QStringLiteral("Il periodo richiesto in stampa include")));
    EXPECT_TRUE(testi().contains(
        QStringLiteral("Non Ci Sono Movimenti da trattare per il periodo selezionato")));
    EXPECT_EQ(progressivo(), QStringLiteral("3 2 07/03/2025"));

    // Yes: the three rows again, numbered after the last final row, without balance.
    dialoghi.svuota();
    dialoghi.rispondi(Dialoghi::Risposta::Si);
    dialoghi.scegliFile(fileRegistro());
    const Olio::EsitoRegistroOlio esito = corri(r);
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    EXPECT_FALSE(esito.progressivo);
    const QStringList righe = righeRegistro();
    ASSERT_GT(righe.size(), 14);
    EXPECT_TRUE(righe.at(3).endsWith(QStringLiteral(" STAMPA DI PROVA   (Ristampa)")))
        << righe.at(3).toStdString();
    EXPECT_TRUE(righe.at(1).endsWith(QStringLiteral("Foglio n. 0003 ===")));
    for (const int i : {8, 10, 12}) {
        const QString atteso = QStringLiteral("     %1|").arg(4 + (i - 8) / 2);
        EXPECT_TRUE(righe.at(i).startsWith(atteso)) << righe.at(i).toStdString();
    }
    // The quantity is printed but the balance column stays blank: these rows are already counted
    // in the stored totals, so a running balance would add them twice.
    EXPECT_TRUE(righe.at(8).contains(QStringLiteral("|   200,000|          |           |")))
        << righe.at(8).toStdString();
    for (const int prg : {101, 102, 103})
        EXPECT_EQ(flags(prg), QStringLiteral("000000010000000"));
    // The reprint numbers its rows and sheets from the stored progress but stores nothing, so a
    // later final print still starts at row 4 and sheet 3.
    EXPECT_EQ(progressivo(), QStringLiteral("3 2 07/03/2025"));
    EXPECT_EQ(totaliAnno(), QStringLiteral("1291.6 50"));
}

} // namespace

namespace {

// A printer whose every line fails once the first page is over: the second page's heading
// cannot be written, nor anything after it.
class StampanteGuastaAPagina2 final : public Stampante {
public:
    // Takes the calls that are let through. It is public so that a test can set up its list of
    // printers before handing the object over.
    StampanteRegistrata registrata;
    // Counts the refused lines, which tells a run that stops at the first error from one that goes
    // on printing.
    int fallite = 0;

    QList<InfoStampante> stampanti() const override { return registrata.stampanti(); }
    int indiceCorrente() const override { return registrata.indiceCorrente(); }
    bool impostaCorrente(int indice) override { return registrata.impostaCorrente(indice); }
    QStringList fonts() const override { return registrata.fonts(); }
    void impostaFont(const FontStampa& font) override { registrata.impostaFont(font); }
    FontStampa font() const override { return registrata.font(); }
    void impostaOrientamento(int o) override { registrata.impostaOrientamento(o); }
    int orientamento() const override { return registrata.orientamento(); }
    double altezzaPagina() const override { return registrata.altezzaPagina(); }
    double altezzaTesto() const override { return registrata.altezzaTesto(); }
    double posizioneX() const override { return registrata.posizioneX(); }
    double posizioneY() const override { return registrata.posizioneY(); }
    void impostaPosizione(double x, double y) override { registrata.impostaPosizione(x, y); }
    // The refusal depends on finished pages, not on a number of lines, so the first page is
    // recorded whole and the failure falls on the first line after the page change. A refused line
    // does not reach the recording.
    std::optional<ErroreStampa> stampa(const QString& testo) override {
        if (pagineFinite_ > 0) {
            ++fallite;
            return ErroreStampa{482, QStringLiteral("Errore della stampante")};
        }
        return registrata.stampa(testo);
    }
    std::optional<ErroreStampa> nuovaPagina() override {
        ++pagineFinite_;
        return registrata.nuovaPagina();
    }
    std::optional<ErroreStampa> fineDocumento() override { return registrata.fineDocumento(); }

private:
    int pagineFinite_ = 0;
};

// Each value breaks the run at a different point: while the progress is stored, while the second
// page is printed, while the file is written, or because the progress was changed by others.
enum class Guasto { Trigger, StampantePagina2, FilePieno, ProgressivoMosso };

class RegistrazioneUnicaTest : public EsecuzioneRegistroOlioDiProva,
                               public ::testing::WithParamInterface<Guasto> {};

// Whatever breaks, the outcome must be all or nothing: flags, totals and progress keep the values
// they had before the run.
TEST_P(RegistrazioneUnicaTest, UnGuastoNonRegistraNulla) {
    {
        // Stores a progress of zero rows and zero sheets first. The trigger below fires on
        // updates, so it needs an existing row, and the later comparison expects "0 0 " with an
        // empty date instead of a missing record.
        ContestoSuite s = suite();
        ASSERT_TRUE(Scrive_su_XX_PRO_REGLUTEM(s.azienda, 0, Olio::kRegistroOlio,
                                              QStringLiteral("000"), 2025, 0, 0, QString())
                        .ok());
    }
    Olio::RichiestaRegistroOlio r = richiesta(Olio::kElaborazioneDefinitiva);
    // Declared outside the switch so that the second connection outlives its case and is still
    // there while the run executes.
    Db altra;
    QString attesoProgressivo = QStringLiteral("0 0 ");
    // Set in the printer case and null in the others. Ownership passes to statoStampa, so this
    // pointer is good for reading the count after the run, not for deleting.
    StampanteGuastaAPagina2* guasta = nullptr;
    switch (GetParam()) {
    case Guasto::Trigger:
        esegui(azienda, "CREATE TRIGGER no_upd BEFORE UPDATE ON XX_PRO_REGLUTEM BEGIN SELECT "
                        "RAISE(ABORT, 'progressivo bloccato'); END");
        dialoghi.scegliFile(fileRegistro());
        break;
    case Guasto::StampantePagina2: {
        auto s = std::make_unique<StampanteGuastaAPagina2>();
        s->registrata.impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        guasta = s.get();
        statoStampa->usaStampante(std::move(s));
        r.dstampa = 0;
        break;
    }
    case Guasto::FilePieno:
        // On Linux this device can be opened but fails writes as a full disk does. Systems without
        // it skip the case.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            GTEST_SKIP() << "no /dev/full";
        dialoghi.scegliFile(QStringLiteral("/dev/full"));
        break;
    case Guasto::ProgressivoMosso: {
        // Another workstation stores a final print after the window read the progress.
        altra = apri(kDbAzienda);
        ContestoSuite s{altra, dialoghi};
        // The stored progress becomes 5 and 1 while the request r, built earlier, still carries
        // the old one. The run must notice the difference, and the other workstation's values must
        // survive it.
        ASSERT_TRUE(Scrive_su_XX_PRO_REGLUTEM(s.azienda, 1, Olio::kRegistroOlio,
                                              QStringLiteral("000"), 2025, 5, 1, QString())
                        .ok());
        dialoghi.scegliFile(fileRegistro());
        attesoProgressivo = QStringLiteral("5 1 ");
        break;
    }
    }
    const Olio::EsitoRegistroOlio esito = corri(r);

    EXPECT_FALSE(esito.completata);
    EXPECT_FALSE(esito.progressivo);
    EXPECT_FALSE(testi().contains(QStringLiteral("Elaborazione Terminata")))
        << testi().join(" / ").toStdString();
    // Fifteen zeros mean that no document was marked as printed. A flag left set here would keep
    // the row out of the next final print although its register was never completed.
    for (const int prg : {101, 102, 103})
        EXPECT_EQ(flags(prg), QString(15, u'0')) << prg;
    EXPECT_EQ(totaliAnno(), QStringLiteral("1000 0"));
    EXPECT_EQ(progressivo(), attesoProgressivo);
    switch (GetParam()) {
    case Guasto::ProgressivoMosso:
        EXPECT_TRUE(testi().contains(kRegistroMossoAltrove)) << testi().join(" / ").toStdString();
        break;
    case Guasto::StampantePagina2: {
        const QString atteso = QStringLiteral("La elaborazione verrà interrotta per un errore di "
                                              "stampa irreversibile nella Sub "
                                              "Stampa_Intestazione.\r\n482-Errore della stampante");
        // One message and one refused line together show that the error ends the run at once: no
        // second attempt, no closing lines sent to the broken printer, no repeated warning.
        EXPECT_EQ(testi().count(atteso), 1) << testi().join(" / ").toStdString();
        EXPECT_EQ(guasta->fallite, 1);
        break;
    }
    default:
        // The trigger and the full device have system-dependent texts, so the check is that a
        // critical message appeared, not its wording.
        EXPECT_TRUE(critico()) << testi().join(" / ").toStdString();
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Guasti, RegistrazioneUnicaTest,
                         ::testing::Values(Guasto::Trigger, Guasto::StampantePagina2,
                                           Guasto::FilePieno, Guasto::ProgressivoMosso));

} // namespace

namespace {

// A check of the run: the choices, today, the answers; the first message (or question) and
// the focus it leaves.
struct ControlloRun {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits,
    // as GoogleTest requires.
    const char* nome;
    // Changes a valid request for a final print, so each case states just what makes it stop.
    std::function<void(Olio::RichiestaRegistroOlio&)> scelte;
    QDate oggi;
    QString testo;
    QString titolo;
    // Name of the field that the result asks the window to focus.
    QString fuoco;
};

class ControlliRegistroOlioTest : public EsecuzioneRegistroOlioDiProva,
                                  public ::testing::WithParamInterface<ControlloRun> {};

TEST_P(ControlliRegistroOlioTest, SiFermaConIlMessaggioEIlFuoco) {
    const ControlloRun& c = GetParam();
    Olio::RichiestaRegistroOlio r = richiesta(Olio::kElaborazioneDefinitiva);
    c.scelte(r);
    oggi = c.oggi;
    // Refuses the two cases that ask a question, FinoAOggi and DalPrimoGennaio. The other four
    // show a plain message.
    dialoghi.rispondi(false);
    const Olio::EsitoRegistroOlio esito = corri(r);
    ASSERT_FALSE(dialoghi.voci().isEmpty());
    EXPECT_EQ(dialoghi.voci().first().testo, c.testo);
    EXPECT_EQ(dialoghi.voci().first().titolo, c.titolo);
    EXPECT_EQ(esito.fuoco, c.fuoco);
    EXPECT_FALSE(esito.completata);
    // A single entry proves that the run stopped at the first check that failed and did not go on
    // to the next ones.
    EXPECT_EQ(dialoghi.voci().size(), 1);
    // Nothing was opened.
    EXPECT_FALSE(QFileInfo::exists(fileRegistro()));
    // No progress record may be created by a refused run, not even one holding zeros.
    EXPECT_EQ(progressivo(), QStringLiteral("assente"));
}

const QString kTitoloAttesoRegistroOlio =
    QStringLiteral("Registro di Carico Scarico degli Oli Vergini e Extra Vergini di Oliva");

// The current day is put far ahead, in December 2026, except in FinoAOggi, where it equals the
// period's last day, 31/03/2025. Otherwise the question about printing up to today could come
// first and hide the message under test.
INSTANTIATE_TEST_SUITE_P(
    Controlli, ControlliRegistroOlioTest,
    ::testing::Values(
        ControlloRun{"PeriodoVuoto",
                     [](auto& r) {
                         r.TData.clear();
                         r.TDataF.clear();
                     },
                     QDate(2026, 12, 17), QStringLiteral("Il Periodo di Stampa e' obbligatorio"),
                     kTitoloAttesoRegistroOlio, QStringLiteral("TData")},
        ControlloRun{"FineprimaDellInizio", [](auto& r) { r.TData = QStringLiteral("01/04/2025"); },
                     QDate(2026, 12, 17),
                     QStringLiteral("La Data Finale deve essere maggiore della data Iniziale"),
                     kTitoloAttesoRegistroOlio, QStringLiteral("TDataF")},
        ControlloRun{"DueEsercizi",
                     [](auto& r) {
                         // The shortest period that spans two years: two consecutive days.
                         r.TData = QStringLiteral("31/12/2024");
                         r.TDataF = QStringLiteral("01/01/2025");
                     },
                     QDate(2026, 12, 17),
                     QStringLiteral("Non è consentita la stampa di un periodo a cavallo di due "
                                    "esercizi"),
                     kTitoloAttesoRegistroOlio, QStringLiteral("TData")},
        ControlloRun{"EsercizioMancante",
                     [](auto& r) {
                         // Both dates and the selected year move together, so the period is valid
                         // in itself and the missing year is what stops the run.
                         r.TData = QStringLiteral("01/03/2030");
                         r.TDataF = QStringLiteral("31/03/2030");
                         r.Anno_Sel = QStringLiteral("2030");
                     },
                     QDate(2026, 12, 17),
                     QStringLiteral("L'esercizio <2030> non esiste su q/. Impossibile proseguire"),
                     kTitoloAttesoRegistroOlio, QStringLiteral("Anno_Sel")},
        ControlloRun{"FinoAOggi", [](auto&) {}, QDate(2025, 3, 31),
                     QStringLiteral("Confermi la Stampa/Generazione Flusso SIAN fino alla data "
                                    "odierna ?"),
                     QStringLiteral("Stampa fino a data 31/03/2025"), QStringLiteral("TDataF")},
        ControlloRun{"DalPrimoGennaio", [](auto& r) { r.TData = QStringLiteral("01/01/2025"); },
                     QDate(2026, 12, 17),
                     QStringLiteral("Confermi la stampa dal 01 Gennaio dell'anno ?"),
                     QStringLiteral("Stampa dal Primo Gennaio"), QStringLiteral("TData")}),
    [](const auto& info) { return std::string(info.param.nome); });

class ControlliRegistroOlioPassaTest : public EsecuzioneRegistroOlioDiProva {};

TEST_F(ControlliRegistroOlioPassaTest, UnPeriodoFinoAIeriNonChiedeNulla) {
    // The day after the period ends, one day later than in the FinoAOggi case: together the two
    // fix the limit at which the question appears.
    oggi = QDate(2025, 4, 1);
    dialoghi.scegliFile(fileRegistro());
    const Olio::EsitoRegistroOlio esito = corri(richiesta(Olio::kElaborazioneProva));
    EXPECT_TRUE(esito.completata);
    EXPECT_EQ(testi(), QStringList{QStringLiteral("Elaborazione Terminata")});
}

TEST_F(ControlliRegistroOlioPassaTest, UnaCartellaMancanteFermaLaRistampaENonLaLasciaAllaProssima) {
    ASSERT_TRUE(definitivaDiMarzo().completata);
    Olio::RichiestaRegistroOlio r = richiesta(Olio::kElaborazioneProva);
    r.progressivo = {3, 2, QStringLiteral("07/03/2025")};

    // Yes to the reprint, then the folder cannot be made: the run stops, nothing opened.
    dialoghi.svuota();
    QFile::remove(fileRegistro());
    dialoghi.rispondi(Dialoghi::Risposta::Si);
    Olio::RichiestaRegistroOlio senzaCartella = r;
    // The folder is asked for below the register's own path, where a plain file is created just
    // after. A folder cannot be made under a file, so the failure does not depend on permissions
    // or on the platform.
    senzaCartella.parametriExport.cartella = fileRegistro() + QStringLiteral("/upload/");
    QFile occupato(fileRegistro());
    ASSERT_TRUE(occupato.open(QIODevice::WriteOnly));
    occupato.close();
    const Olio::EsitoRegistroOlio fermata = corri(senzaCartella);
    EXPECT_EQ(testi().last(),
              QStringLiteral("Il percorso indicato in parametri <PATH FILE> non è corretto o non "
                             "esiste. Impossibile continuare."));
    EXPECT_EQ(fermata.fuoco, QStringLiteral("DT_Upload"));
    // The file is still empty, so the stopped run wrote nothing to it.
    EXPECT_EQ(QFileInfo(fileRegistro()).size(), 0);

    // The next run answered No takes only the rows not yet printed in final: none.
    dialoghi.svuota();
    // If the earlier Yes had outlived the stopped run, the three rows already printed in final
    // would come out again. With the answer No there must be nothing to process.
    dialoghi.rispondi(Dialoghi::Risposta::No);
    dialoghi.scegliFile(fileRegistro());
    corri(r);
    EXPECT_TRUE(testi().contains(
        QStringLiteral("Non Ci Sono Movimenti da trattare per il periodo selezionato")))
        << testi().join(" / ").toStdString();
}

TEST_F(ControlliRegistroOlioPassaTest, UnLogScrittoVieneAnnunciatoEAperto) {
    // The article has a null last value, which keeps its document out of the register. The run
    // still completes, and the exclusion is reported in the log instead.
    articolo("OLIONO", "Olio senza origine", "KG", "OLI", "SFU", QVariant());
    testata(105, "ACO", "2025-03-12", "09:00", "F", "000100", "18", "", "CAR");
    rigaArticolo(105, 1, "OLIONO", 5, "KG", "CAR");
    dialoghi.scegliFile(fileRegistro());
    const Olio::EsitoRegistroOlio esito = corri(richiesta(Olio::kElaborazioneProva));
    EXPECT_TRUE(esito.completata);
    // The log's name joins deposit 000 and the period's last day, 2025-03-31, written as 20250331.
    const QString log = QDir(cartellaUpload()).filePath(QStringLiteral("Errori_00020250331.log"));
    EXPECT_TRUE(testi().contains(
        QStringLiteral("Controllare il file <") + log +
        QStringLiteral("> relativo ai movimenti di magazzino esclusi dalla elaborazione e/o agli "
                       "errori presenti sui files <OPERREGI> e <ANAGFCTO>")))
        << testi().join(" / ").toStdString();
    // The log is opened once, and the file opened must be the one named in the message.
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_EQ(desktop.aperti.first().toLocalFile(), log);
    EXPECT_TRUE(righeLogDi(log).first().contains(QStringLiteral("OLIONO")));
}

} // namespace

namespace {

class RigheRegistroOlioTest : public EsecuzioneRegistroOlioDiProva {
protected:
    // A trial run of March with field 7 of record "009" as given.
    QStringList provaConCampo7(const QString& campo7) {
        // The value is changed in the database before the run, whereas campo06 in a later test is
        // set directly in the request.
        esegui(azienda, "UPDATE XX_PAR_REGLUTEM SET campo_07 = ? WHERE cod_rec = '009'", {campo7});
        dialoghi.scegliFile(fileRegistro());
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that returns a list.
        EXPECT_TRUE(corri(richiesta(Olio::kElaborazioneProva)).completata);
        return righeRegistro();
    }
};

TEST_F(RigheRegistroOlioTest, Campo7VuotoStampaSenzaSeparatoriNeErrori) {
    const QStringList righe = provaConCampo7(QString());
    EXPECT_EQ(testi(), QStringList{QStringLiteral("Elaborazione Terminata")});
    // The rows of the three documents follow one another.
    EXPECT_TRUE(righe.at(8).startsWith(QStringLiteral("     1|")));
    EXPECT_TRUE(righe.at(10).startsWith(QStringLiteral("     2|")));
    EXPECT_TRUE(righe.at(12).startsWith(QStringLiteral("     3|")));
}

TEST_F(RigheRegistroOlioTest, RigaDiStaccoTraDocumentiNonPrimaDelPrimo) {
    const QStringList righe = provaConCampo7(QStringLiteral("0011"));
    // The rule that closes the column headings serves as the model. A separator adds one line to
    // the two of each document, so the rows start at 8, 11 and 14 with rules at 10 and 13, and no
    // second rule comes before row 1.
    const QString regola = righe.at(7);
    ASSERT_TRUE(regola.startsWith(QStringLiteral("------|")));
    EXPECT_TRUE(righe.at(8).startsWith(QStringLiteral("     1|")));
    EXPECT_EQ(righe.at(10), regola);
    EXPECT_TRUE(righe.at(11).startsWith(QStringLiteral("     2|")));
    EXPECT_EQ(righe.at(13), regola);
    EXPECT_TRUE(righe.at(14).startsWith(QStringLiteral("     3|")));
}

TEST_F(RigheRegistroOlioTest, IntestazioneAggiuntivaEProduttore) {
    Olio::RichiestaRegistroOlio r = richiesta(Olio::kElaborazioneProva);
    r.Int_Agg = QStringLiteral("OLEIFICIO DEMO - REG. N. 1");
    r.parametri.campo06 = QStringLiteral("ABC123");
    dialoghi.scegliFile(fileRegistro());
    ASSERT_TRUE(corri(r).completata);
    const QStringList righe = righeRegistro();
    EXPECT_EQ(righe.first(), QStringLiteral("OLEIFICIO DEMO - REG. N. 1"));
    // Two sheets, two headings: the added line is repeated on each page. It also pushes the rest
    // down by one, so the line with the dates is at index 4 and not 3.
    EXPECT_EQ(righe.filter(QStringLiteral("Foglio n.")).size(), 2);
    EXPECT_EQ(righe.filter(QStringLiteral("OLEIFICIO DEMO - REG. N. 1")).size(), 2);
    EXPECT_TRUE(righe.at(4).contains(
        QStringLiteral(" - Deposito:000 - Deposito Centrale -  CODICE ALFAN.PRODUTTORE: ABC123 "
                       "STAMPA DI PROVA  ")))
        << righe.at(4).toStdString();
}

TEST_F(RigheRegistroOlioTest, DefinitivaSenzaIntestazioneNumeraComunqueIFogli) {
    const QString campo7 = QStringLiteral("0000");
    esegui(azienda, "UPDATE XX_PAR_REGLUTEM SET campo_07 = ? WHERE cod_rec = '009'", {campo7});
    const Olio::EsitoRegistroOlio esito = definitivaDiMarzo();
    ASSERT_TRUE(esito.completata);
    const QStringList righe = righeRegistro();
    // The title block is gone, so the line with the dates, normally at index 3, comes first.
    EXPECT_TRUE(righe.first().startsWith(QStringLiteral("Da Data: 01/03/2025")));
    EXPECT_TRUE(righe.filter(QStringLiteral("Foglio n.")).isEmpty());
    EXPECT_TRUE(righe.filter(QStringLiteral("=====")).isEmpty());
    // The sheets are counted even when their number is not printed: the stored progress is the
    // same as with headings, so a later run that prints them carries on from the right sheet.
    EXPECT_EQ(progressivo(), QStringLiteral("3 2 07/03/2025"));
}

} // namespace
