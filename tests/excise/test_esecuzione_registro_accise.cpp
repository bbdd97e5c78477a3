#include "RegistroAcciseDiProva.h"
#include "core/Dispositivo.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "excise/register/EsecuzioneRegistroAccise.h"
#include "platform/BloccoCartella.h"
#include "platform/Cp1252.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "registers/PeriodoRegistro.h"
#include "registers/RegistroMossoAltrove.h"
#include "suitedb/ParametriAccise.h"
#include "suitedb/ProgressivoAccise.h"
#include "support/DesktopRegistrato.h"
#include "support/RigheSuPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// The register of 12-13/03/2024 on sheet 4, as the text file holds it.
QStringList registroFoglio4Atteso(const QString& modo) {
    // Only the mode text varies between a trial and a final print. The sheet is 4 because the
    // stored page is 3, and the opening balance of 1.000,00 is the stored 1000.
    QStringList righe{
        QString(132, u'='),
        QStringLiteral("== OPERAZIONI INTRACOMUNITARIE DEI PRODOTTI SOGGETTI AD ACCISA Societa': "
                       "CANTINA ESEMPIO SRL") +
            QString(22, u' ') + QStringLiteral("Foglio n. 0004 ==="),
        QString(132, u'='),
        QStringLiteral("     Da Data: 12/03/2024     A data: 13/03/2024 - Deposito:001 - SEDE - ") +
            modo,
        kRegolaRegistro,
        QStringLiteral("Progr.|Data Mov./|Tip|Numero |Data Emi/ |Ragione Sociale Destinatario    "
                       "    |St|Prodotto    |Quantità|Cauzione|SuAccisa|Residuo   |"),
        QStringLiteral("Riga  |Rientro   |Doc|Documen|Convalida |                                "
                       "    |to|            |Litri   |Carico  |Scarico |(Saldo)   |"),
        kRegolaRegistro,
        QStringLiteral("      |          |   |       |          |Saldo precedente Accisa         "
                       "    |  |            |        |        |        |  1.000,00|"),
        kRegolaRegistro,
        kRigaRegistro45,
        kRegolaRegistro,
        kRigaRegistro46,
        kRegolaRegistro,
        QString(132, u'*'),
    };
    // The closing staircase of asterisks moves two columns at each step, from 1 leading blank at i
    // = 1 to 95 at i = 48.
    for (int i = 1; i <= 48; ++i)
        righe << QString(2 * i - 1, u' ') + QStringLiteral("***");
    return righe;
}

// Adds to the base fixture what a whole run needs: print state, printer, viewer, stored parameters
// and stored progress. The helpers build a request, run it and read back the outcome as short
// strings, so that one comparison covers several columns.
class EsecuzioneRegistroAcciseTest : public RegistroAcciseDiProva {
protected:
    DesktopRegistrato desktop;
    ParametriCondivisi condivisi;
    // Built from desktop, which therefore has to be declared above it.
    StatoStampa statoStampa{a.dialoghi, desktop, uscita.filePath(QStringLiteral("Q_Lutem.ini"))};
    // Not owned: statoStampa takes the printer over in SetUp, and this pointer is kept only to
    // inject failures and read the printed lines.
    StampanteRegistrata* stampante = nullptr;
    QStringList videoMostrati;

    void SetUp() override {
        // The base fixture goes first, because the lines below already use its database, folder
        // and parameters.
        RegistroAcciseDiProva::SetUp();
        auto s = std::make_unique<StampanteRegistrata>();
        s->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        // The address must be taken before the move, which leaves s empty.
        stampante = s.get();
        statoStampa.usaStampante(std::move(s));
        // Records the file instead of opening a viewer, so a test can count how often one was
        // shown.
        statoStampa.mostraVideo = [this](const QString& file) {
            videoMostrati << file;
        };
        IniFile ini(statoStampa.fileImpostazioni);
        ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                  QStringLiteral("Laser,HP,LPT1:"));
        // Sends temporary files to the test's own folder. The value is written with its final
        // slash.
        ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), uscita.path() + u'/');
        statoStampa.parametri.Righe_Pagina = 66;
        statoStampa.parametri.Margine_Superiore = 0;
        statoStampa.parametri.Margine_Inferiore = 0;

        // The empty record is created first and then filled by the save.
        ASSERT_TRUE(creaParametriAcciseVuoti(suite().azienda).ok());
        ASSERT_TRUE(salvaParametriAccise(suite().azienda, parametri).ok());
        // The starting point of the tests: last row 44, last page 3, last print on 11/03/2024 and
        // balance 1000. The usual period starts the day after, on 12/03/2024, so it is not a
        // reprint.
        ProgressivoAccise p;
        p.valCauIniz = 500;
        p.valCauUltStampa = 1000;
        p.prgRiga = 44;
        p.prgPag = 3;
        p.datUltSt = QDate(2024, 3, 11);
        ASSERT_TRUE(scriviProgressivoAccise(suite().azienda, p).ok());
        scelta.separatore = u'|';
    }

    // The name carries the last day of the period, 13/03/2024. Tests give this path as the answer
    // to the file choice and then read the same file back.
    QString fileRegistro() const { return uscita.filePath(QStringLiteral("RAccise_20240313.txt")); }

    // The default request covers 12-13/03/2024 and goes to a file. Tests change single fields of
    // the returned copy, while options such as scelta.interchange are set on the fixture before
    // this call.
    RichiestaRegistroAccise richiesta(TipoStampaAccise tipo) const {
        RichiestaRegistroAccise r;
        r.TData = QStringLiteral("12/03/2024");
        r.TDataF = QStringLiteral("13/03/2024");
        r.voceDeposito = QStringLiteral("001 - SEDE");
        r.scelta = scelta;
        r.scelta.tipoStampa = tipo;
        r.parametri = parametri;
        // Repeats the progress that SetUp stored, with the balance in cents: 100000 is 1000.00. A
        // test that changes the stored row may have to change this too.
        r.progressivo = {44, 3, QStringLiteral("11/03/2024"), Importo::daCentesimi(100000)};
        r.dispositivo = Dispositivo::File;
        return r;
    }

    // Each call builds a new run, so what passes from one run to the next is the database, the
    // files and the fixture's shared objects. The callback must be set before CmdOK; it notes the
    // question and gives the answer prepared in rispostaRientro.
    EsitoRegistroAccise esegui(const RichiestaRegistroAccise& r) {
        EsecuzioneRegistroAccise esecuzione(host, statoStampa, desktop, condivisi, stato);
        esecuzione.chiediAccisaRientro([this](const DatiRientroFuoriProcedura& dati) {
            richiesteRientro << dati.testo();
            return rispostaRientro;
        });
        return esecuzione.CmdOK(r);
    }

    // Decodes the file as Windows-1252, since the headings hold accented letters. One final line
    // break is cut off, or the split would add an empty last entry. A file that can't be opened
    // gives an empty list, which fails the comparison.
    QStringList righeRegistro() const {
        QFile f(fileRegistro());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString testo = Cp1252::decode(f.readAll());
        if (testo.endsWith(QStringLiteral("\r\n")))
            testo.chop(2);
        return testo.split(QStringLiteral("\r\n"));
    }
    // Joins the flags and the register reference of a movement. A database null is turned into the
    // word NULL, because otherwise the concatenation itself would be null and the other column
    // would be lost.
    QString marca(int prg) {
        return valore("SELECT COALESCE(des_campo_libero6, 'NULL') || ' ' || "
                      "COALESCE(des_campo_libero3, 'NULL') FROM MG_MOVMAGR WHERE "
                      "prg_movimento = ?",
                      {prg})
            .toString();
    }
    // Gives row, page, date and balance in that order, as in "44 3 11/03/2024 1000".
    QString progressivo() {
        ProgressivoAccise p;
        EXPECT_EQ(leggiProgressivoAccise(suite(), p).esito, 0);
        return QStringLiteral("%1 %2 %3 %4")
            .arg(p.prgRiga)
            .arg(p.prgPag)
            .arg(p.datUltSt.toString(QStringLiteral("dd/MM/yyyy")))
            .arg(p.valCauUltStampa);
    }
    // Gives number and date with a slash between them, so a lone "/" means that no Interchange
    // file has been recorded yet.
    QString interchangeMemorizzato() {
        const LetturaParametriAccise l = leggiParametriAccise(suite());
        return l.parametri.ultimoInterchange + u'/' + l.parametri.dataUltimoInoltro;
    }
    bool critico() const {
        return std::any_of(a.dialoghi.voci().begin(), a.dialoghi.voci().end(),
                           [](const auto& v) { return v.icona == Dialoghi::Icona::Critico; });
    }
    QStringList testi() const { return a.dialoghi.testi(); }
    // Nothing of the run is stored: marks, progress row and record "004" as the fixture left
    // them.
    void nienteMemorizzato() {
        // Movement 42 starts with its seventh flag set. A final print sets the sixth, so a run
        // that overwrote the flags instead of adding to them would show up here or in the final
        // values.
        EXPECT_EQ(marca(41), QStringLiteral("000000000000000 NULL"));
        EXPECT_EQ(marca(42), QStringLiteral("000000100000000 NULL"));
        EXPECT_EQ(progressivo(), QStringLiteral("44 3 11/03/2024 1000"));
        EXPECT_EQ(interchangeMemorizzato(), QStringLiteral("/"));
        // The shared state must not move either, or the next run in the same session would number
        // its rows from the wrong place.
        EXPECT_EQ(stato.Ult_Riga, 44);
    }
};

// Another workstation holds ALCOAV: the final print is told who holds it and since when, and
// writes and marks nothing.
TEST_F(EsecuzioneRegistroAcciseTest, CartellaPresaAltroveNonScriveNeSegnaNulla) {
    scelta.interchange = true;
    const QString alcoav = uscita.filePath(QStringLiteral("ALCOAV"));
    ASSERT_TRUE(QDir().mkpath(alcoav));
    // The lock lives as long as presa, that is to the end of the test, so it is still held while
    // the run tries to take it.
    const auto presa = BloccoCartella::prendi(alcoav, QStringLiteral("PC9\t2026-12-29 10:15:00"));
    ASSERT_TRUE(presa.blocco);
    const QString marche = marca(41) + u'|' + marca(42);

    a.dialoghi.scegliFile(fileRegistro());
    const EsitoRegistroAccise esito = esegui(richiesta(TipoStampaAccise::Definitiva));
    EXPECT_FALSE(esito.completata);
    // The single message also proves that the run stopped before asking to confirm the final
    // print. The lock's text "2026-12-29 10:15:00" is shown as 10:15 of 29/12/2026.
    EXPECT_EQ(testi(), QStringList{QStringLiteral("Esportazione in corso sulla postazione PC9 "
                                                  "dalle 10:15 del 29/12/2026 nella cartella <") +
                                   alcoav +
                                   QStringLiteral(">\n\rNulla è stato esportato: riprovare al suo "
                                                  "termine.")});
    EXPECT_EQ(a.dialoghi.voci().value(0).icona, Dialoghi::Icona::Informazione);
    EXPECT_EQ(QDir(alcoav).entryList(QDir::Files), QStringList());
    EXPECT_EQ(marca(41) + u'|' + marca(42), marche);
    EXPECT_EQ(progressivo(), QStringLiteral("44 3 11/03/2024 1000"));
    EXPECT_EQ(interchangeMemorizzato(), QStringLiteral("/"));
}

// A final print given up at its questions, after the files were made under their temporary
// names, leaves the previous run's files of ALCOAV as they were.
TEST_F(EsecuzioneRegistroAcciseTest, DefinitivaAbbandonataLasciaIFileDellaCorsaPrecedente) {
    scelta.interchange = true;
    const QDir alcoav(uscita.filePath(QStringLiteral("ALCOAV")));
    ASSERT_TRUE(alcoav.mkpath(QStringLiteral(".")));
    const QStringList nomi{"WXYZ1215.C01", "Anagrafe.txt", "Articoli.txt", "DAA.txt"};
    for (const QString& nome : nomi) {
        QFile f(alcoav.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each file gets a content of its own, so that a replaced or swapped file is noticed and
        // not only a missing one.
        f.write("precedente " + nome.toUtf8());
    }
    a.dialoghi.rispondi(true);  // "Vuoi Sovrascriverlo ?"
    a.dialoghi.rispondi(false); // "Stampa Definitiva": Vuoi Continuare ?
    const EsitoRegistroAccise esito = esegui(richiesta(TipoStampaAccise::Definitiva));
    EXPECT_FALSE(esito.completata);
    // Zero means that the run asked nothing beyond the two prepared answers.
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    // The exact list also shows that no temporary file stays behind after the refusal.
    EXPECT_EQ(alcoav.entryList(QDir::Files, QDir::Name),
              (QStringList{"Anagrafe.txt", "Articoli.txt", "DAA.txt", "WXYZ1215.C01"}));
    for (const QString& nome : nomi) {
        QFile f(alcoav.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "precedente " + nome.toUtf8()) << nome.toStdString();
    }
    nienteMemorizzato();
}

TEST_F(EsecuzioneRegistroAcciseTest, DefinitivaAlFileStampaIlRegistroEMemorizzaTutto) {
    scelta.interchange = true;
    // One confirmation is enough here: ALCOAV holds no earlier file, so there is no question about
    // overwriting.
    a.dialoghi.rispondi(true); // "Stampa Definitiva"
    a.dialoghi.scegliFile(fileRegistro());
    const EsitoRegistroAccise esito = esegui(richiesta(TipoStampaAccise::Definitiva));

    EXPECT_EQ(righeRegistro(), registroFoglio4Atteso(QStringLiteral("STAMPA DEFINITIVA")));
    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 1);
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].nomeFile, QStringLiteral("RAccise_20240313.txt"));
    EXPECT_TRUE(esito.completata);
    EXPECT_EQ(testi().last(), fineConFile(uscita.path(), {"WXYZ1215.C01", "Anagrafe.txt",
                                                          "Articoli.txt", "DAA.txt"}))
        << testi().last().toStdString();
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);

    // The sixth flag is now set and the reference ends with the row number, 45 for this movement.
    // On movement 42 the seventh flag, set before the run, is kept beside the new one.
    EXPECT_EQ(marca(41), QStringLiteral("000001000000000 2024PR123          45"));
    EXPECT_EQ(marca(42), QStringLiteral("000001100000000 2024PR123          46"));
    // Two movements take the row from 44 to 46 and one sheet takes the page from 3 to 4. The date
    // becomes the end of the period and the balance stays at 1000.
    EXPECT_EQ(progressivo(), QStringLiteral("46 4 13/03/2024 1000"));
    EXPECT_EQ(interchangeMemorizzato(), QStringLiteral("01/1215"));
    ASSERT_TRUE(esito.progressivo);
    // The values handed back for display must match those just stored, so the caller can show them
    // without reading the database again.
    EXPECT_EQ(*esito.progressivo, (ProgressivoMostrato{46, 4, QStringLiteral("13/03/2024"),
                                                       Importo::daCentesimi(100000)}));
    EXPECT_EQ(esito.ultimoInterchange, QStringLiteral("01"));
    EXPECT_EQ(esito.dataUltimoInoltro, QStringLiteral("1215"));
    EXPECT_EQ(stato.Ult_Riga, 46);
    // The Interchange file of the run, and nothing reported: the log is gone.
    EXPECT_TRUE(QFile::exists(stato.Nome_File_Export[0]));
    EXPECT_GT(QFile(stato.Nome_File_Export[0]).size(), 0);
    EXPECT_FALSE(QFile::exists(uscita.filePath(QStringLiteral("RAcc_20240313.log"))));
    EXPECT_TRUE(desktop.aperti.isEmpty());
}

TEST_F(EsecuzioneRegistroAcciseTest, ProvaStampaGliStessiRigheESenzaMemorizzare) {
    // Starts movement 41 from a null flag field. The check at the end expects fifteen zeros there,
    // so the trial has to fill the field in.
    a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = NULL WHERE prg_movimento = 41");
    a.dialoghi.scegliFile(fileRegistro());
    const EsitoRegistroAccise esito = esegui(richiesta(TipoStampaAccise::Prova));

    // The two blanks after the trial text bring it to 17 characters, the length of "STAMPA
    // DEFINITIVA".
    EXPECT_EQ(righeRegistro(), registroFoglio4Atteso(QStringLiteral("STAMPA DI PROVA  ")));
    EXPECT_TRUE(esito.completata);
    // A trial returns no progress and no Interchange number, which tells the caller to leave the
    // displayed values alone.
    EXPECT_FALSE(esito.progressivo);
    EXPECT_FALSE(esito.ultimoInterchange);
    EXPECT_EQ(testi().last(),
              fineConFile(uscita.path(), {"Anagrafe.txt", "Articoli.txt", "DAA.txt"}))
        << testi().last().toStdString();
    // Only the Null flags become fifteen "0".
    nienteMemorizzato();
}

TEST_F(EsecuzioneRegistroAcciseTest, ControlliPrimaDiAprireQualcosa) {
    // One refused request: the dates, a change applied to the request, the one message expected
    // and the name of the field that gets the focus.
    struct Caso {
        const char* nome;
        QString da;
        QString a_;
        TipoStampaAccise tipo;
        std::function<void(RichiestaRegistroAccise&)> prepara;
        QString messaggio;
        QString fuoco;
    };
    const auto nessuna = [](RichiestaRegistroAccise&) {
    };
    // The order of the dates, the year and the two Interchange parameters each have a case. An
    // unreadable end date gives the same message as an empty start and also sends the focus to
    // TData, while an end before the start sends it to TDataF. The parameter cases switch
    // Interchange on, since their message concerns its settings.
    const Caso casi[] = {
        {"inizio vuoto", "", "13/03/2024", TipoStampaAccise::Prova, nessuna,
         "Il Periodo di Stampa e' obbligatorio", "TData"},
        {"fine illeggibile", "12/03/2024", "32/13/2024", TipoStampaAccise::Prova, nessuna,
         "Il Periodo di Stampa e' obbligatorio", "TData"},
        {"fine prima", "14/03/2024", "13/03/2024", TipoStampaAccise::Prova, nessuna,
         "La Data Finale deve essere maggiore della data Iniziale", "TDataF"},
        {"due esercizi", "31/12/2023", "01/01/2024", TipoStampaAccise::Prova, nessuna,
         "Non è consentita la stampa di un periodo a cavallo di due esercizi", "TData"},
        {"separatore a capo", "12/03/2024", "13/03/2024", TipoStampaAccise::Prova,
         [](RichiestaRegistroAccise& r) { r.scelta.separatore = QChar(u'\r'); },
         "Valore non ammesso.", "Sep_Campo"},
        {"campo 7 vuoto", "12/03/2024", "13/03/2024", TipoStampaAccise::Prova,
         [](RichiestaRegistroAccise& r) {
             r.scelta.interchange = true;
             r.parametri.depositi = {};
         },
         kParametriInterchangeMancanti, "Cmd_Par"},
        {"codice utente con separatore", "12/03/2024", "13/03/2024", TipoStampaAccise::Prova,
         [](RichiestaRegistroAccise& r) {
             r.scelta.interchange = true;
             r.parametri.utente = QStringLiteral("WX/Z");
         },
         kParametriInterchangeMancanti, "Cmd_Par"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Clears the dialogs of the previous case, so that the exact comparison below sees one
        // message only.
        a.dialoghi.svuota();
        RichiestaRegistroAccise r = richiesta(caso.tipo);
        r.TData = caso.da;
        r.TDataF = caso.a_;
        caso.prepara(r);
        const EsitoRegistroAccise esito = esegui(r);
        EXPECT_EQ(testi(), QStringList{caso.messaggio});
        EXPECT_EQ(esito.fuoco, caso.fuoco);
        EXPECT_FALSE(esito.completata);
        // A refused request must leave no trace: no file choice, no log and no ALCOAV folder.
        EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
        EXPECT_FALSE(QFile::exists(uscita.filePath(QStringLiteral("RAcc_20240313.log"))));
        EXPECT_FALSE(QDir(uscita.filePath(QStringLiteral("ALCOAV"))).exists());
    }
    nienteMemorizzato();
}

TEST_F(EsecuzioneRegistroAcciseTest, RistampaAnnullataTornaAllaDataIniziale) {
    RichiestaRegistroAccise r = richiesta(TipoStampaAccise::Prova);
    // The start falls on the day of the last print, 11/03/2024, so part of the period was already
    // printed and the reprint question appears.
    r.TData = QStringLiteral("11/03/2024");
    a.dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    const EsitoRegistroAccise esito = esegui(r);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, QStringLiteral("Ristampa del Registro delle Accise"));
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains(
        QStringLiteral("Intraprendere ?\n\r<SI>         = Ristampo")));
    EXPECT_EQ(esito.fuoco, QStringLiteral("TData"));
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());

    // No to "Stampa Definitiva" stops before the device too.
    a.dialoghi.svuota();
    a.dialoghi.rispondi(false);
    const EsitoRegistroAccise no = esegui(richiesta(TipoStampaAccise::Definitiva));
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, QStringLiteral("Stampa Definitiva"));
    // Refusing the confirmation leaves the focus where it is, unlike cancelling the reprint, which
    // sends it back to the start date.
    EXPECT_TRUE(no.fuoco.isEmpty());
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
    nienteMemorizzato();
}

TEST_F(EsecuzioneRegistroAcciseTest, UnaScritturaFallitaNonMemorizzaNullaEUnaSecondaTutto) {
    scelta.interchange = true;
    // The trigger makes the update of the progress row fail inside the run. Marks and Interchange
    // number must then be missing too, which shows that they are stored together with the progress
    // or not at all.
    a.esegui("CREATE TRIGGER no_upd BEFORE UPDATE ON XX_PRO_ACCISE BEGIN SELECT "
             "RAISE(ABORT, 'progressivo bloccato'); END");
    a.dialoghi.rispondi(true);
    a.dialoghi.scegliFile(fileRegistro());
    const EsitoRegistroAccise fallita = esegui(richiesta(TipoStampaAccise::Definitiva));
    EXPECT_FALSE(fallita.completata);
    EXPECT_FALSE(fallita.progressivo);
    EXPECT_FALSE(fallita.ultimoInterchange);
    EXPECT_TRUE(critico()) << testi().join(" / ").toStdString();
    EXPECT_FALSE(testi().contains(QStringLiteral("Elaborazione Terminata")));
    nienteMemorizzato();

    a.esegui("DROP TRIGGER no_upd");
    a.dialoghi.svuota();
    // Both answers are yes, so the test does not depend on which of the two questions comes first.
    a.dialoghi.rispondi(true);
    a.dialoghi.rispondi(true); // overwrite the Interchange file of the failed run
    a.dialoghi.scegliFile(fileRegistro());
    const EsitoRegistroAccise seconda = esegui(richiesta(TipoStampaAccise::Definitiva));
    EXPECT_TRUE(seconda.completata) << testi().join(" / ").toStdString();
    // The same values as in a run without a failure: the failed attempt used up no row, page or
    // Interchange number.
    EXPECT_EQ(marca(41), QStringLiteral("000001000000000 2024PR123          45"));
    EXPECT_EQ(marca(42), QStringLiteral("000001100000000 2024PR123          46"));
    EXPECT_EQ(progressivo(), QStringLiteral("46 4 13/03/2024 1000"));
    EXPECT_EQ(interchangeMemorizzato(), QStringLiteral("01/1215"));
}

TEST_F(EsecuzioneRegistroAcciseTest, ProgressivoMossoAltroveDuranteLaSceltaNonMemorizza) {
    // A second connection to the same database plays the other workstation, so its write is really
    // committed apart from the run's own connection.
    Db altra;
    SpecificaConnessione specifica;
    specifica.nomeServer = a.database.server();
    specifica.nomeDatabase = AmbienteTools::kAzienda;
    ASSERT_TRUE(altra.apri(specifica).ok());
    ContestoSuite suiteAltra{altra, a.dialoghi};
    // Another workstation stores a final print while the question on the last movement waits.
    bool mosso = false;
    int domande = 0;
    // Called at each dialog entry. Only the questions about a movement are counted, because the
    // count stands last in the condition, and the write happens at the second one. Once mosso is
    // true, later entries do nothing.
    a.dialoghi.allaVoce([&] {
        if (mosso || !a.dialoghi.voci().last().testo.contains(u"MOVIMENTO IN ESAME") ||
            ++domande < 2)
            return;
        ProgressivoAccise p;
        // A failed ASSERT here leaves only the lambda, not the test. In that case mosso stays
        // false and the check after the run stops the test.
        ASSERT_EQ(leggiProgressivoAccise(suiteAltra, p).esito, 0);
        p.prgRiga = 50;
        mosso = scriviProgressivoAccise(suiteAltra.azienda, p).ok();
    });
    // With this option the run asks about the movements one by one. The queued answers are the
    // confirmation of the final print and then a yes for each of the two movements.
    scelta.aScelta = true;
    a.dialoghi.rispondi(true);
    a.dialoghi.rispondi(Dialoghi::Risposta::Si);
    a.dialoghi.rispondi(Dialoghi::Risposta::Si);
    a.dialoghi.scegliFile(fileRegistro());
    const EsitoRegistroAccise esito = esegui(richiesta(TipoStampaAccise::Definitiva));

    ASSERT_TRUE(mosso);
    EXPECT_FALSE(esito.completata);
    EXPECT_FALSE(esito.progressivo);
    EXPECT_EQ(testi().last(), kRegistroMossoAltrove);
    EXPECT_FALSE(testi().contains(QStringLiteral("Elaborazione Terminata")));
    EXPECT_EQ(marca(41), QStringLiteral("000000000000000 NULL"));
    EXPECT_EQ(marca(42), QStringLiteral("000000100000000 NULL"));
    // Row 50 from the other workstation must survive, with the page and date it found. For this
    // reason nienteMemorizzato, which expects row 44, can't be used here.
    EXPECT_EQ(progressivo(), QStringLiteral("50 3 11/03/2024 1000"));
    EXPECT_EQ(stato.Ult_Riga, 44);
}

TEST_F(EsecuzioneRegistroAcciseTest, UscitaIncompletaNonMemorizza) {
    // The error comes when the document is closed, after the lines were sent. Until the printer
    // has accepted the whole document the register doesn't count as printed, so nothing may be
    // stored.
    stampante->fallisciFineDocumento({5, QStringLiteral("Carta esaurita")});
    a.dialoghi.rispondi(true);
    RichiestaRegistroAccise r = richiesta(TipoStampaAccise::Definitiva);
    r.dispositivo = Dispositivo::Stampa;
    const EsitoRegistroAccise esito = esegui(r);
    EXPECT_FALSE(esito.completata);
    EXPECT_FALSE(esito.progressivo);
    EXPECT_TRUE(critico()) << testi().join(" / ").toStdString();
    EXPECT_FALSE(testi().contains(QStringLiteral("Elaborazione Terminata")));
    nienteMemorizzato();
}

TEST_F(EsecuzioneRegistroAcciseTest, IlRegistroStaNelFoglioA4DelPdfInCompresso) {
    RichiestaRegistroAccise r = richiesta(TipoStampaAccise::Prova);
    r.dispositivo = Dispositivo::Stampa;
    const EsitoRegistroAccise esito = esegui(r);
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    const MisuraSuPdf misura = misuraSuPdf(stampante->righe());
    // The measure needs a fixed-width font on the machine. Without one the test is skipped, since
    // its result would say nothing about the register.
    if (misura.font.isEmpty())
        GTEST_SKIP() << kSenzaFontPassoFisso;
    // The register's widest rules are 132 characters, so the page must hold at least that many
    // columns, and no line may be cut.
    EXPECT_GE(misura.colonne, 132);
    EXPECT_TRUE(misura.tagliate.isEmpty()) << misura.tagliate.join("\n").toStdString();
}

TEST_F(EsecuzioneRegistroAcciseTest, MessaggiDiChiusura) {
    // A period without movements: the message, then the end; nothing stored, no log left.
    RichiestaRegistroAccise vuoto = richiesta(TipoStampaAccise::Definitiva);
    vuoto.TData = QStringLiteral("14/03/2024");
    vuoto.TDataF = QStringLiteral("15/03/2024");
    a.dialoghi.rispondi(true);
    a.dialoghi.scegliFile(uscita.filePath(QStringLiteral("RAccise_20240315.txt")));
    const EsitoRegistroAccise senzaMovimenti = esegui(vuoto);
    // An empty period is a completed run, but it returns no progress because there is nothing to
    // number.
    EXPECT_TRUE(senzaMovimenti.completata);
    EXPECT_FALSE(senzaMovimenti.progressivo);
    // Skips the first entry, which is the confirmation of the final print.
    EXPECT_EQ(testi().mid(1),
              (QStringList{"Non Ci Sono Movimenti da trattare per il periodo selezionato",
                           "Elaborazione Terminata"}));
    EXPECT_FALSE(QFile::exists(uscita.filePath(QStringLiteral("RAcc_20240315.log"))));
    nienteMemorizzato();

    // On the viewer with a customer in the log: the log message without a final period, the
    // log opened, the viewer announced and shown, no "Elaborazione Terminata".
    a.esegui(a.archivi(),
             "UPDATE CA_ANAGRAFICHE SET des_campo_libero2 = NULL WHERE cod_anagra = '000123'");
    a.dialoghi.svuota();
    RichiestaRegistroAccise video = richiesta(TipoStampaAccise::Prova);
    video.dispositivo = Dispositivo::Video;
    const EsitoRegistroAccise conLog = esegui(video);
    const QString log = uscita.filePath(QStringLiteral("RAcc_20240313.log"));
    EXPECT_TRUE(conLog.completata);
    // The exact list shows that the log message takes the place of the usual closing one, and that
    // the viewer is announced after it.
    EXPECT_EQ(testi(), (QStringList{"Controllare il file <" + log +
                                        "> relativo ai documenti e movimenti di magazzino da "
                                        "controllare",
                                    "Digitare <OK> per visualizzare il registro"}));
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_EQ(desktop.aperti[0].toLocalFile(), log);
    EXPECT_EQ(videoMostrati.size(), 1);
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("il cliente <000123> non ha un il codice Accisa"));
}

TEST_F(EsecuzioneRegistroAcciseTest, RettificaSenzaNotaAvvisaEPoiChiede) {
    // Asks for a correction while the note is left empty.
    stato.Rettifica = 1;
    scelta.interchange = true;
    a.dialoghi.rispondi(false); // "Generazione Rettifiche su Registro"
    const EsitoRegistroAccise esito = esegui(richiesta(TipoStampaAccise::Prova));
    // The missing note gives a critical message but doesn't end the run by itself: the question
    // still follows, and it is the no that stops it before the file choice.
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        QStringLiteral("Attenzione, il campo Note è obbligatorio nel caso di rettifiche")));
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_EQ(a.dialoghi.voci()[1].titolo, QStringLiteral("Generazione Rettifiche su Registro"));
    EXPECT_TRUE(a.dialoghi.voci()[1].testo.endsWith(
        QStringLiteral("viene richiesta la conferma.\r\nVuoi Continuare ?")));
    EXPECT_FALSE(esito.completata);
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
    nienteMemorizzato();
}

TEST_F(EsecuzioneRegistroAcciseTest, RistampaDefinitivaNonRiportaIndietroLaData) {
    ProgressivoAccise p;
    ASSERT_EQ(leggiProgressivoAccise(suite(), p).esito, 0);
    // Moves the last print to 20/03/2024, later than the end of the requested period. The request
    // gets the same date further down, so that it agrees with the stored row.
    p.datUltSt = QDate(2024, 3, 20);
    ASSERT_TRUE(scriviProgressivoAccise(suite().azienda, p).ok());
    RichiestaRegistroAccise r = richiesta(TipoStampaAccise::Definitiva);
    r.progressivo.Dt_Ult_St = QStringLiteral("20/03/2024");
    a.dialoghi.rispondi(true);                   // "Stampa Definitiva"
    a.dialoghi.rispondi(Dialoghi::Risposta::Si); // print again what was printed
    a.dialoghi.scegliFile(fileRegistro());
    const EsitoRegistroAccise esito = esegui(r);

    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    // Index 3 is the fourth line of the sheet, the one with period, deposit and mode, where a
    // reprint is marked.
    EXPECT_EQ(righeRegistro().at(3),
              QStringLiteral("     Da Data: 12/03/2024     A data: 13/03/2024 - Deposito:001 - "
                             "SEDE - STAMPA DEFINITIVA (Ristampa)"));
    // Rows and page go on as usual, from 44 to 46 and from 3 to 4, but the date keeps the later of
    // 20/03 and 13/03. Taking it back would make days already printed look new.
    EXPECT_EQ(progressivo(), QStringLiteral("46 4 20/03/2024 1000"));
    ASSERT_TRUE(esito.progressivo);
    EXPECT_EQ(esito.progressivo->Dt_Ult_St, QStringLiteral("20/03/2024"));
}

// A point at which the second process is killed, with the state that the next run is expected to
// leave.
struct UccisioneAccise {
    const char* punto;
    bool segnata; // the run's transaction committed
};

// Joins the whole register fixture with the kill points, so each point starts from a fresh
// database and folder.
class RegistroAcciseUcciso : public EsecuzioneRegistroAcciseTest,
                             public ::testing::WithParamInterface<UccisioneAccise> {};

// Another workstation's final print with the Interchange file killed as its transaction
// commits, right after it, or between the renames of its files: the next run here puts right
// what it left, tells it and stops; then the marks, the progress and the files of ALCOAV agree.
TEST_P(RegistroAcciseUcciso, LaCorsaSeguenteRimetteEDiceCosaHaTrovato) {
    SALTA_SU_SQLSERVER_DI_PROVA("a killed workstation: the folder's lock is this machine's");
    QTemporaryDir lavoro;
    QProcess seconda;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Tells the worker where to die. The variable is set only in the environment given to that
    // process, so the runs made here are not affected.
    ambiente.insert(QStringLiteral("LUTEM_UCCIDI"), QString::fromLatin1(GetParam().punto));
    seconda.setProcessEnvironment(ambiente);
    seconda.start(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/registro_accise_worker"),
                  {a.database.server(), AmbienteTools::kAzienda, QStringLiteral("0"),
                   a.nomeComune + u'|' + lavoro.path()});
    // The worker writes something when it is ready and then waits for a line. Its output is
    // awaited before "via" is sent, and a worker that never starts fails here after two minutes.
    ASSERT_TRUE(seconda.waitForReadyRead(120000)) << seconda.readAllStandardError().toStdString();
    seconda.readAllStandardOutput();
    seconda.write("via\n");
    ASSERT_TRUE(seconda.waitForFinished(300000));
    // The worker must have been killed and not have ended by itself. A normal exit would mean that
    // the kill point was never reached, and the recovery below would have nothing to recover.
    ASSERT_EQ(seconda.exitStatus(), QProcess::CrashExit)
        << seconda.readAllStandardError().toStdString();

    scelta.interchange = true;
    a.dialoghi.scegliFile(fileRegistro());
    // The run that finds the leftovers only repairs and reports. It isn't completed and asks
    // nothing, so the user has to start the print again.
    EXPECT_FALSE(esegui(richiesta(TipoStampaAccise::Definitiva)).completata);
    ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi()[0].contains(u"è stata interrotta")) << testi()[0].toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);

    const QDir alcoav(uscita.filePath(QStringLiteral("ALCOAV")));
    // Temporary names must be gone in both outcomes, either renamed to their final name or
    // deleted.
    EXPECT_EQ(alcoav.entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
    const QStringList file{QStringLiteral("WXYZ1215.C01"), QStringLiteral("Anagrafe.txt"),
                           QStringLiteral("Articoli.txt"), QStringLiteral("DAA.txt")};
    // The commit decides. After it the recovery brings the files to their final names, because the
    // database already counts them as made; before it the files are removed and the progress is
    // still at row 44.
    if (GetParam().segnata) {
        for (const QString& nome : file)
            EXPECT_GT(QFileInfo(alcoav.filePath(nome)).size(), 0) << nome.toStdString();
        EXPECT_EQ(marca(41), QStringLiteral("000001000000000 2024PR123          45"));
        EXPECT_EQ(marca(42), QStringLiteral("000001100000000 2024PR123          46"));
        EXPECT_EQ(progressivo(), QStringLiteral("46 4 13/03/2024 1000"));
        EXPECT_EQ(interchangeMemorizzato(), QStringLiteral("01/1215"));
    } else {
        for (const QString& nome : file)
            EXPECT_FALSE(QFileInfo::exists(alcoav.filePath(nome))) << nome.toStdString();
        EXPECT_EQ(progressivo(), QStringLiteral("44 3 11/03/2024 1000"));
        EXPECT_EQ(interchangeMemorizzato(), QStringLiteral("/"));
    }
}

// The files are renamed only after the commit, so a kill at "rinomina:1" already counts as stored,
// like "dopocommit:1". Only "commit:1" falls before the transaction has taken effect.
INSTANTIATE_TEST_SUITE_P(Punti, RegistroAcciseUcciso,
                         ::testing::Values(UccisioneAccise{"commit:1", false},
                                           UccisioneAccise{"dopocommit:1", true},
                                           UccisioneAccise{"rinomina:1", true}),
                         [](const ::testing::TestParamInfo<UccisioneAccise>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the colon goes and "commit:1" becomes "commit1".
                             QString nome = QString::fromLatin1(info.param.punto);
                             nome.remove(u':');
                             return nome.toStdString();
                         });

} // namespace
