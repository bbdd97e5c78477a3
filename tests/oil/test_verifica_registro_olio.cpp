/*
 * Checks the verification that compares the stored yearly totals of each oil origin with the sums
 * of its warehouse movements, prints both with their difference and may offer to realign the
 * stored ones. The first fixture makes a final print, queues the dialog answers and starts the
 * complete run, then looks at the printed file, the log, the dialogs and the tables. The second
 * calls the single steps on a hand-made run state and reads the accumulated matrix. In both,
 * answers and stored rows must be in place before the verification starts.
 */
#include "EsecuzioneRegistroOlioDiProva.h"

#include "oil/register/AccumuloTotaliOlio.h"
#include "oil/register/StampaRegistroOlio.h"
#include "oil/totals/VerificaRegistroOlio.h"

#include <QDir>

namespace {

using T = Olio::TabellaTotaliOlio;

// discordanzeChieste() recognises the question by this title, so it must match the dialog's title
// to the letter.
const QString kTitoloDiscordanze = QStringLiteral("Aggiornamento Progressivi Carico/Scarico");
// After the 12-character code come three groups, for bulk, packaged and olives. Each holds stored
// loads, stored unloads, movement loads, movement unloads and the difference, which is the stored
// balance minus the balance of the movements. Unloads include waste.
const QString kRigaAllineata =
    QStringLiteral("ITA01       |     291,600|      50,000|     291,600|      50,000|     0,000|"
                   "       0,000|       0,000|       0,000|       0,000|     0,000|       0,000|"
                   "       0,000|       0,000|       0,000|     0,000|");

// The verification of depot 000 for 2025 after the final print of March: the fixture without
// its stored row, so that the final print leaves 291,6 loaded and 50 unloaded.
class VerificaRegistroOlioTest : public EsecuzioneRegistroOlioDiProva {
protected:
    void SetUp() override {
        EsecuzioneRegistroOlioDiProva::SetUp();
        // Without this the final print would add to the fixture's stored quantities, and stored
        // totals and movements would disagree from the start.
        esegui(azienda, "DELETE FROM XX_PRO_CATOLIO");
        // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
        // without a finished final print.
        ASSERT_TRUE(definitivaDiMarzo().completata) << testi().join(" / ").toStdString();
        ASSERT_EQ(totaliAnno(), QStringLiteral("291.6 50"));
        // Drops the messages of the final print, so that testi() begins with the verification's
        // first question.
        dialoghi.svuota();
    }

    // The test itself chooses this path, by giving it as the answer to the file dialog.
    QString fileVerifica() const {
        return uscita.filePath(QStringLiteral("Reg_Olio_20250307.txt"));
    }
    // The code under test builds this name from the depot code and the closing date: 000 followed
    // by 20250307 for 07/03/2025.
    QString fileLog() const {
        return QDir(cartellaUpload()).filePath(QStringLiteral("Errori_00020250307.log"));
    }

    // The request as the window makes it once "Verifica" has set the period.
    Olio::RichiestaRegistroOlio richiestaVerifica() {
        // The period ends on the date of the last final print, the third value of progressivo.
        // Movements up to that day should already be in the stored totals, which is what makes the
        // two sides comparable.
        Olio::RichiestaRegistroOlio r = richiesta(Olio::kElaborazioneVerifica);
        r.TData = QStringLiteral("01/01/2025");
        r.TDataF = QStringLiteral("07/03/2025");
        r.progressivo = {3, 2, QStringLiteral("07/03/2025")};
        return r;
    }
    // Runs it with the answers queued in order: the parties question first.
    Olio::EsitoRegistroOlio verifica(std::initializer_list<bool> risposte,
                                     const Olio::RichiestaRegistroOlio& r) {
        // Empties the dialogs first, so a test that runs the verification several times sees only
        // the messages and answers of the latest run.
        dialoghi.svuota();
        for (const bool si : risposte)
            dialoghi.rispondi(si);
        dialoghi.scegliFile(fileVerifica());
        return corri(r);
    }
    Olio::EsitoRegistroOlio verifica(std::initializer_list<bool> risposte) {
        return verifica(risposte, richiestaVerifica());
    }

    QStringList righeVerifica() const { return righeDi(fileVerifica()); }
    static QString rigaDi(const QStringList& righe, const QString& inizio) {
        for (const QString& r : righe)
            if (r.startsWith(inizio))
                return r;
        return QStringLiteral("<none>");
    }
    bool discordanzeChieste() const {
        const auto& voci = dialoghi.voci();
        return std::any_of(voci.begin(), voci.end(),
                           [](const auto& v) { return v.titolo == kTitoloDiscordanze; });
    }
    // Gives the party's mark as text: "0" while not forced, "2" once declared as already sent.
    // "assente" keeps a missing value apart from a zero.
    QString inviato(const QString& parte) {
        const auto r = comune.scalare(
            QStringLiteral("SELECT val_campo_libero9 FROM CA_ANAGRAFICHE WHERE cod_anagra = ?"),
            {parte});
        return r.valore ? QString::number(r.valore->toDouble()) : QStringLiteral("assente");
    }
    // Only the stored loads change, so the difference of the origin moves by the same amount.
    // Being an UPDATE, it needs the row to exist already, which is why secondaOrigine() inserts
    // one full of zeros.
    void caricoMemorizzato(const QString& origine, double carichi) {
        esegui(azienda,
               "UPDATE XX_PRO_CATOLIO SET qta_carichi_sfuso = ? WHERE cod_cat = ? AND "
               "cod_dep = '000' AND num_esercizio = 2025",
               {carichi, origine});
    }
    // A second origin with its bulk article OLIO2 and its zero row of stored totals.
    void secondaOrigine() {
        esegui(azienda, "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori) "
                        "VALUES ('ITA02', '1', '2', NULL, 'Extra vergine toscano')");
        articolo("OLIO2", "Olio toscano sfuso", "KG", "OLI", "SFU", "ITA02");
        esegui(azienda, "INSERT INTO XX_PRO_CATOLIO (cod_cat, cod_dep, num_esercizio, "
                        "qta_carichi_sfuso, qta_scarichi_sfuso, qta_carichi_confe, "
                        "qta_scarichi_confe, qta_sfridi_sfuso, qta_sfridi_confe, "
                        "qta_carichi_olive, qta_scarichi_olive, qta_sfridi_olive) "
                        "VALUES ('ITA02', '000', 2025, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    }
    // A movement of the period already printed in final.
    void stampato(qint32 prg, const QString& tipo, const QString& data, const QString& articolo,
                  double quantita, const QString& causale) {
        // The movement number also serves as the document number, so movement 106 appears in the
        // log as "Doc.n. 106".
        testata(prg, tipo, data, "12:00", "F", "000100", QString::number(prg), "", causale);
        // The last text is the mark that makes the row count as printed in final.
        // RigaNonStampataInDefinitivaNonFaChiedere replaces it with fifteen zeros to get the
        // opposite.
        rigaArticolo(prg, 1, articolo, quantita, "KG", causale, "000",
                     QStringLiteral("000000010000000"));
    }
};

// Stored totals and movements agree, so the run should print, say that it has ended and change
// nothing. Only the answer to the parties question is queued; nonPreviste() would reveal a further
// question.
TEST_F(VerificaRegistroOlioTest, TotaliAllineatiStampanoLaRigaERispondonoUno) {
    const Olio::EsitoRegistroOlio esito = verifica({false});
    ASSERT_TRUE(esito.completata) << testi().join(" / ").toStdString();
    const QStringList righe = righeVerifica();
    EXPECT_EQ(rigaDi(righe, QStringLiteral("ITA01")), kRigaAllineata);
    const QString chiusura = rigaDi(righe, QStringLiteral("TOTALE GENER|"));
    // With one origin the closing line must repeat its figures. Both codes fill 12 characters, so
    // the comparison starts at the first bar.
    EXPECT_EQ(chiusura.mid(12), kRigaAllineata.mid(12));
    // 202 is 13 characters for the code and its bar, plus three groups of 63: four quantities of
    // 12 and a difference of 10, each with a bar.
    EXPECT_EQ(chiusura.size(), 202);
    EXPECT_EQ(rigaDi(righe, QStringLiteral("Da Data:")),
              QStringLiteral("Da Data: 01/01/2025 A data: 07/03/2025 - Deposito:000 - Deposito "
                             "Centrale -  STAMPA DI VERIFICA"));
    // The first 76 characters are the code (13) and the bulk group (63).
    EXPECT_EQ(rigaDi(righe, QStringLiteral("Cod.")).left(76),
              QStringLiteral("Cod.        |T.Car. Sfusi|T.Scar.Sfusi|T.Car. Sfusi|T.Scar.Sfusi|"
                             "Differenza|"));
    // The parties question, then the end: no discrepancy question, nothing recorded.
    EXPECT_EQ(testi().size(), 2) << testi().join(" / ").toStdString();
    EXPECT_EQ(dialoghi.voci().first().titolo,
              QStringLiteral("Verifica Scritture già trasmesse al SIAN"));
    EXPECT_TRUE(testi().first().startsWith(
        QStringLiteral("Con la presente scelta la procedura esegue un confronto fra le risultanze "
                       "delle Tipologie Olio alla data dell'utima stampa Definitiva (07/03/2025) e "
                       "la somma dei movimenti di magazzino alla stessa data (dal 01/01/2025 al "
                       "07/03/2025).\r\nVuoi anche verificare")));
    EXPECT_EQ(testi().last(), QStringLiteral("Elaborazione Terminata"));
    EXPECT_EQ(dialoghi.nonPreviste(), 0);
    EXPECT_EQ(totaliAnno(), QStringLiteral("291.6 50"));
    // The party question was answered no, so the party keeps its mark, and with nothing to report
    // no log file is created.
    EXPECT_EQ(inviato(QStringLiteral("000100")), QStringLiteral("0"));
    EXPECT_FALSE(QFileInfo::exists(fileLog()));
}

// The movements load 291,6. A stored 291,604 is off by 0,004 and passes in silence, while 291,61
// and 291,59 are off by 0,01 and raise the question. Yes rewrites the stored load to 291,6; no
// leaves it as it was.
TEST_F(VerificaRegistroOlioTest, DifferenzaSuiCarichiChiedeERiallineaDaCentesimo) {
    struct Caso {
        double memorizzato;
        bool domanda;
        bool si;
        QString dopo;
    };
    const std::vector<Caso> casi{
        {291.604, false, false, QStringLiteral("291.604 50")},
        {291.61, true, false, QStringLiteral("291.61 50")},
        {291.61, true, true, QStringLiteral("291.6 50")},
        {291.59, true, true, QStringLiteral("291.6 50")},
    };
    for (const Caso& k : casi) {
        // Sets the stored load anew for each case, so the result of the previous one does not
        // matter.
        caricoMemorizzato(QStringLiteral("ITA01"), k.memorizzato);
        // The second answer is queued only where the question is expected. A question in the wrong
        // case would then show up in nonPreviste() as well as in discordanzeChieste().
        const Olio::EsitoRegistroOlio esito =
            k.domanda ? verifica({false, k.si}) : verifica({false});
        EXPECT_TRUE(esito.completata) << k.memorizzato;
        EXPECT_EQ(discordanzeChieste(), k.domanda) << k.memorizzato;
        EXPECT_EQ(dialoghi.nonPreviste(), 0) << k.memorizzato;
        EXPECT_EQ(totaliAnno(), k.dopo) << k.memorizzato;
        if (k.domanda) {
            EXPECT_EQ(testi().last(), QStringLiteral("Sono state riscontrate delle discordanze "
                                                     "sui progressivi del registro.\r\nVuoi "
                                                     "Aggiornarli con i Progressivi dei Movimenti "
                                                     "Stampati ?"));
        }
    }
}

// An origin with neither loads nor unloads must still get its line when it has waste. The waste of
// 5 appears in the unload columns on both sides, and the total unloads become 50 + 5 = 55.
TEST_F(VerificaRegistroOlioTest, OrigineConSoliSfridiStampataESommata) {
    // A loss document type counts as waste even with a loading cause.
    esegui(azienda, "UPDATE XX_PAR_REGLUTEM SET campo_01 = 'PER' WHERE cod_rec = '009'");
    tipoDocumento("PER", "Perdite", "CAR", "");
    secondaOrigine();
    esegui(azienda, "UPDATE XX_PRO_CATOLIO SET qta_sfridi_sfuso = 5 WHERE cod_cat = 'ITA02'");
    stampato(104, "PER", "2025-03-06", "OLIO2", 5, "CAR");

    ASSERT_TRUE(verifica({false}).completata) << testi().join(" / ").toStdString();
    const QStringList righe = righeVerifica();
    EXPECT_EQ(
        rigaDi(righe, QStringLiteral("ITA02")).left(76),
        QStringLiteral("ITA02       |       0,000|       5,000|       0,000|       5,000|     "
                       "0,000|"));
    EXPECT_EQ(
        rigaDi(righe, QStringLiteral("TOTALE GENER")).left(76),
        QStringLiteral("TOTALE GENER|     291,600|      55,000|     291,600|      55,000|     "
                       "0,000|"));
    EXPECT_FALSE(discordanzeChieste());
}

// ITA01 stores 296,6 against 291,6 moved, so +5; ITA02 stores 5 against 10 moved, so -5. The total
// line shows zero, yet the question must come: the decision rests on each origin, not on the sum.
TEST_F(VerificaRegistroOlioTest, DifferenzeOpposteSuDueOriginiSonoDiscordanze) {
    secondaOrigine();
    stampato(105, "ACO", "2025-03-06", "OLIO2", 10, "CAR");
    caricoMemorizzato(QStringLiteral("ITA02"), 5);
    caricoMemorizzato(QStringLiteral("ITA01"), 296.6);

    ASSERT_TRUE(verifica({false, false}).completata) << testi().join(" / ").toStdString();
    const QStringList righe = righeVerifica();
    const auto differenza = [&](const QString& inizio) {
        // Column 5 is the difference of the bulk group, after the code and four quantities.
        return rigaDi(righe, inizio).split(u'|').value(5);
    };
    EXPECT_EQ(differenza(QStringLiteral("ITA01")), QStringLiteral("     5,000"));
    EXPECT_EQ(differenza(QStringLiteral("ITA02")), QStringLiteral("    -5,000"));
    EXPECT_EQ(differenza(QStringLiteral("TOTALE GENER")), QStringLiteral("     0,000"));
    EXPECT_TRUE(discordanzeChieste());
    // The second answer was no, so the wrong stored load stays.
    EXPECT_EQ(totaliAnno(), QStringLiteral("296.6 50"));
}

// Each missing value must stop the run with one message under the request's own title, name the
// field to focus and leave no print file. No answers are queued, because the checks come before
// the parties question.
TEST_F(VerificaRegistroOlioTest, ControlliSenzaEsercizioOSenzaDefinitiva) {
    struct Caso {
        QString anno;
        QString ultimaStampa;
        QString messaggio;
        QString fuoco;
    };
    const std::vector<Caso> casi{
        {QString(), QStringLiteral("07/03/2025"),
         QStringLiteral("Occorre impostare l'esercizio sul quale eseguire la stampa di controllo"),
         QStringLiteral("Anno_Sel")},
        {QStringLiteral("2025"), QString(),
         QStringLiteral("Nell'anno 2025 non risulta stampato il registro del deposito <000 - "
                        "Deposito Centrale>. Impossibile eseguire la stampa di controllo."),
         QStringLiteral("Tstampa_2")},
    };
    for (const Caso& k : casi) {
        Olio::RichiestaRegistroOlio r = richiestaVerifica();
        r.Anno_Sel = k.anno;
        r.progressivo.Dt_Ult_St = k.ultimaStampa;
        dialoghi.svuota();
        const Olio::EsitoRegistroOlio esito = corri(r);
        EXPECT_EQ(testi(), QStringList{k.messaggio}) << k.fuoco.toStdString();
        EXPECT_EQ(dialoghi.voci().value(0).titolo, r.titolo);
        EXPECT_EQ(esito.fuoco, k.fuoco);
        EXPECT_FALSE(QFileInfo::exists(fileVerifica()));
    }
}

TEST_F(VerificaRegistroOlioTest, AnagraficheForzateTrasmesseInUnaTransazione) {
    // A difference of 0,01 would normally raise the discrepancy question. It is planted here to
    // show that the log written for the parties suppresses it.
    caricoMemorizzato(QStringLiteral("ITA01"), 291.61);
    // The hook checks, when a dialog comes up, that the company database has no open transaction,
    // since one held while the user thinks would keep its locks for as long.
    dialoghi.allaVoce([this] { EXPECT_FALSE(azienda.inTransazione()); });
    ASSERT_TRUE(verifica({true}).completata) << testi().join(" / ").toStdString();
    EXPECT_EQ(inviato(QStringLiteral("000100")), QStringLiteral("2"));
    EXPECT_EQ(inviato(QStringLiteral("000200")), QStringLiteral("2"));
    // One line for each party, with the document that led to it, in the order of the movements.
    const QStringList log = righeLogDi(fileLog());
    EXPECT_EQ(log, QStringList({"Attenzione!!,l'Anagrafica con codice <000100>, collegata all' "
                                "Articolo <OLIOSF>. Doc.n. 15 del 03/03/2025 Tipo Doc ACO è stata "
                                "forzata nello stato <già trasmessa al SIAN>.",
                                "Attenzione!!,l'Anagrafica con codice <000200>, collegata all' "
                                "Articolo <OLIOSF>. Doc.n. 27/A del 05/03/2025 Tipo Doc VEO è "
                                "stata forzata nello stato <già trasmessa al SIAN>."}));
    // contains() on a list compares whole strings, so the complete message has to match, including
    // its closing part about the parties.
    EXPECT_TRUE(testi().contains(QStringLiteral("Controllare il file <") + fileLog() +
                                 QStringLiteral("> relativo ai movimenti di magazzino che "
                                                "risultano non stampati in modo <definitivo> sul "
                                                "registro\r\ne alle anagrafiche dichiarate <già "
                                                "trasmesse al SIAN>")))
        << testi().join(" / ").toStdString();
    EXPECT_EQ(desktop.aperti.size(), 1);
    // The log is not empty: the differences are printed but nothing is asked or rewritten.
    EXPECT_FALSE(discordanzeChieste());
    EXPECT_EQ(totaliAnno(), QStringLiteral("291.61 50"));
}

TEST_F(VerificaRegistroOlioTest, AnagraficaNonScrivibileNonNeSegnaNessuna) {
    // SQLite's ABORT undoes the failing statement but leaves the transaction open with its earlier
    // changes. An update already made to 000100 therefore disappears only if the whole transaction
    // is rolled back.
    esegui(comune, "CREATE TRIGGER blocca_000200 BEFORE UPDATE ON CA_ANAGRAFICHE "
                   "WHEN old.cod_anagra = '000200' BEGIN SELECT RAISE(ABORT, 'bloccata'); END");
    dialoghi.allaVoce([this] { EXPECT_FALSE(azienda.inTransazione()); });
    const Olio::EsitoRegistroOlio esito = verifica({true});
    EXPECT_FALSE(esito.completata);
    // The failure must reach the user as a critical message as well as in the result.
    EXPECT_TRUE(critico()) << testi().join(" / ").toStdString();
    EXPECT_EQ(inviato(QStringLiteral("000100")), QStringLiteral("0"));
    EXPECT_EQ(inviato(QStringLiteral("000200")), QStringLiteral("0"));
    // The print itself is still there.
    EXPECT_EQ(rigaDi(righeVerifica(), QStringLiteral("ITA01")), kRigaAllineata);
}

// Both origins are out of line: ITA01 by 0,01, and ITA02 by 7 because it has no movements. When
// the rewrite of ITA02 fails, ITA01 must keep its stored 291,61 too.
TEST_F(VerificaRegistroOlioTest, RiallineamentoFallitoNonScriveNulla) {
    secondaOrigine();
    caricoMemorizzato(QStringLiteral("ITA02"), 7);
    caricoMemorizzato(QStringLiteral("ITA01"), 291.61);
    // Created after caricoMemorizzato() has run, because the trigger would block that update of
    // ITA02 as well.
    esegui(azienda, "CREATE TRIGGER blocca_ita02 BEFORE UPDATE ON XX_PRO_CATOLIO "
                    "WHEN old.cod_cat = 'ITA02' BEGIN SELECT RAISE(ABORT, 'bloccata'); END");
    dialoghi.allaVoce([this] { EXPECT_FALSE(azienda.inTransazione()); });
    const Olio::EsitoRegistroOlio esito = verifica({false, true});
    EXPECT_TRUE(discordanzeChieste());
    EXPECT_FALSE(esito.completata);
    EXPECT_TRUE(critico()) << testi().join(" / ").toStdString();
    EXPECT_EQ(totaliAnno(), QStringLiteral("291.61 50"));
}

// Reading the movements by number instead of the default order may change the path of the scan,
// but not the sums or the printed line.
TEST_F(VerificaRegistroOlioTest, ScansionePerNumeroDiMovimentoStessaRiga) {
    Olio::RichiestaRegistroOlio r = richiestaVerifica();
    r.Tipo_Ordinamento = 1;
    ASSERT_TRUE(verifica({false}, r).completata) << testi().join(" / ").toStdString();
    EXPECT_EQ(rigaDi(righeVerifica(), QStringLiteral("ITA01")).toStdString(),
              kRigaAllineata.toStdString());
}

TEST_F(VerificaRegistroOlioTest, RigaNonStampataInDefinitivaNonFaChiedere) {
    // Inserted after the final print of SetUp, so its 8 kg are missing from the stored 291,6. The
    // movements add up to 299,6 and the difference is -8.
    stampato(106, "ACO", "2025-03-06", "OLIOSF", 8, "CAR");
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = ? WHERE prg_movimento = 106",
           {QString(15, u'0')});
    ASSERT_TRUE(verifica({false}).completata) << testi().join(" / ").toStdString();
    // Summed all the same, so the line differs; the log names the row and nothing is asked.
    EXPECT_EQ(rigaDi(righeVerifica(), QStringLiteral("ITA01")).split(u'|').value(5).toStdString(),
              "    -8,000");
    EXPECT_EQ(righeLogDi(fileLog()),
              QStringList{"Attenzione!!,l' Articolo <OLIOSF>. Doc.n. 106 del 06/03/2025 Tipo Doc "
                          "ACO risulta non stampato in definitiva sul registro.Controllare."});
    // The whole message must match and here it ends at "registro": with no forced parties, the
    // part about them is left out.
    EXPECT_TRUE(testi().contains(QStringLiteral("Controllare il file <") + fileLog() +
                                 QStringLiteral("> relativo ai movimenti di magazzino che "
                                                "risultano non stampati in modo <definitivo> sul "
                                                "registro")))
        << testi().join(" / ").toStdString();
    EXPECT_FALSE(discordanzeChieste());
    EXPECT_EQ(totaliAnno(), QStringLiteral("291.6 50"));
}

// The verification's own steps on the run state, without the run.
class VerificaRegistroOlioPassiTest : public EsecuzioneRegistroOlioDiProva {
protected:
    // Starts from the fixture's own stored row, since no final print is made here. PER is the only
    // loss document type; the other three entries stay empty.
    void SetUp() override {
        EsecuzioneRegistroOlioDiProva::SetUp();
        stato = statoFinestra();
        stato.Tstampa = Olio::kElaborazioneVerifica;
        stato.Tp_Doc_Perdite = {QStringLiteral("PER"), QString(), QString(), QString()};
    }

    // Hands a row of bulk oil of origin row 1 to the verification.
    void somma(qint32 prg, const QString& libDoc = QString(),
               std::optional<Olio::RigaDiScarico> scarico = std::nullopt, qint16 riga = 1) {
        const QString testoStampa = uscita.filePath(QStringLiteral("passi.txt"));
        const Olio::RegoleRegistroOlio regole(stato, {});
        Olio::StampaRegistroOlio pagine(*statoStampa, regole, stato, QString(), dialoghi);
        Olio::VerificaRegistroOlio verifica(pagine);
        // A new verification is built on each call, so whatever adds up from one call to the next
        // does so in stato.
        Olio::ValoriScansioneOlio valori;
        valori.St = 1;
        valori.Lib_Doc = libDoc;
        valori.Riga_Scar = std::move(scarico);
        stato.Ind_Cat = 1;
        auto s = servizi();
        verifica.Elabora_X_Stampa_Controllo(stato, s, movimento(prg, riga), valori);
    }
    // By default reads the first depot of the list and the first origin; depots count from 0,
    // origins from 1.
    double cella(T tabella, int colonna = 0, int riga = 1) const {
        return stato.totali.valore(tabella, colonna, riga);
    }
};

// 101 loads 200, while 102 and 103 together bring the other 91,6 loaded and the 50 unloaded. 104
// has a loading cause, but its type is a loss, so its 4 go to waste and not to loads.
TEST_F(VerificaRegistroOlioPassiTest, RigheSommatePerSegnoEPerdite) {
    tipoDocumento("PER", "Perdite", "CAR", "");
    testata(104, "PER", "2025-03-06", "12:00", "F", "000100", "9", "", "CAR");
    rigaArticolo(104, 1, "OLIOSF", 4, "KG", "CAR");
    // The "D" makes this a comment row, without article or quantity.
    rigaArticolo(101, 2, "", 0, "", "CAR", "000", QString(15, u'0'), QVariant(), "D");

    somma(101);
    somma(102);
    somma(103);
    somma(104);
    somma(101, QString(), std::nullopt, 2); // a comment row adds nothing
    // Five rows were handed over, but the comment row leaves PMovMag at 4.
    EXPECT_EQ(stato.PMovMag, 4);
    EXPECT_DOUBLE_EQ(cella(T::Tot_Car_Sfuso), 291.6);
    EXPECT_DOUBLE_EQ(cella(T::Tot_Sca_Sfuso), 50);
    EXPECT_DOUBLE_EQ(cella(T::Tot_Sfr_Sfuso), 4);
}

TEST_F(VerificaRegistroOlioPassiTest, ConfezionamentoPortaLoScaricoDelloSfuso) {
    esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                    "('001', 0, 'Deposito Nord')");
    stato.Deposito_Sel << QStringLiteral("001 - Deposito Nord");
    // Needed after the list has grown, so that the totals have a column for depot 001.
    Olio::Prepara_Totali(stato);
    // Moves the row to the second depot, so a quantity booked on the first one by mistake would
    // show up in column 0.
    esegui(azienda, "UPDATE MG_MOVMAGR SET cod_dep_mov = '001' WHERE prg_movimento = 101");
    // The unload that goes with the packaging row: 30 of origin row 1.
    Olio::RigaDiScarico scarico;
    scarico.tipo = 1;
    scarico.indCat = 1;
    scarico.quantita = 30;
    somma(101, QStringLiteral("L  +-C"), scarico);
    // Both at the packaging row's depot; a pair without "+-" takes no unload.
    EXPECT_DOUBLE_EQ(cella(T::Tot_Car_Sfuso, 1), 200);
    EXPECT_DOUBLE_EQ(cella(T::Tot_Sca_Sfuso, 1), 30);
    somma(101, QStringLiteral("C0 + S"), scarico);
    EXPECT_DOUBLE_EQ(cella(T::Tot_Sca_Sfuso, 1), 30);
    EXPECT_DOUBLE_EQ(cella(T::Tot_Sca_Sfuso, 0), 0);
}

// Gives each kind of total its own value, so that a swapped column changes the printed line. Loads
// add the "_Doc" quantities (20 + 7 = 27 and 10 + 1 = 11), and unloads add the waste (2 + 1 = 3, 3
// + 1 = 4 and 40 + 5 = 45).
TEST_F(VerificaRegistroOlioPassiTest, ColonneDiSfusoConfezionatoEOlive) {
    auto& t = stato.totali;
    t.aggiungi(T::Tot_Car_Sfuso, 0, 1, 20);
    t.aggiungi(T::Tot_Car_Sfuso_Doc, 0, 1, 7);
    t.aggiungi(T::Tot_Sca_Sfuso, 0, 1, 2);
    t.aggiungi(T::Tot_Sfr_Sfuso, 0, 1, 1);
    t.aggiungi(T::Tot_Car_Conf, 0, 1, 10);
    t.aggiungi(T::Tot_Car_Conf_Doc, 0, 1, 1);
    t.aggiungi(T::Tot_Sca_Conf, 0, 1, 3);
    t.aggiungi(T::Tot_Sfr_Conf, 0, 1, 1);
    t.aggiungi(T::Tot_Car_Olive, 0, 1, 1000);
    t.aggiungi(T::Tot_Sca_Olive, 0, 1, 40);
    t.aggiungi(T::Tot_Sfr_Olive, 0, 1, 5);
    // Stored: loads, unloads and waste of bulk, packaged and olives.
    esegui(azienda, "UPDATE XX_PRO_CATOLIO SET qta_carichi_sfuso = 27, qta_scarichi_sfuso = 2, "
                    "qta_sfridi_sfuso = 1, qta_carichi_confe = 11, qta_scarichi_confe = 3, "
                    "qta_sfridi_confe = 1, qta_carichi_olive = 1000, qta_scarichi_olive = 40, "
                    "qta_sfridi_olive = 6");
    // Passed to the step, which changes it as soon as a line disagrees; here the olives alone do
    // so.
    qint16 esito = Olio::kVerificaInCorso;
    const Olio::RegoleRegistroOlio regole(stato, {});
    Olio::StampaRegistroOlio pagine(*statoStampa, regole, stato, QString(), dialoghi);
    Olio::VerificaRegistroOlio verifica(pagine);
    auto s = servizi();
    Olio::ProgressiviAnnoVerificaOlio memorizzati;
    ContestoSuite contesto = suite();
    // The stored rows of the depot and year are read once, then looked up by origin with di(). A
    // true result would be an error.
    ASSERT_FALSE(memorizzati.leggi(contesto, QStringLiteral("000"), 2025));
    const QString riga = verifica.Prepara_Riga_Controllo(stato, s, esito, 0, 1,
                                                         memorizzati.di(QStringLiteral("ITA01")));
    // Stored olive waste is 6 against 5 moved, so stored unloads are 46 against 45. The balances
    // are 954 and 955, and the difference is -1.
    EXPECT_EQ(riga.toStdString(),
              "ITA01       |      27,000|       3,000|      27,000|       3,000|     0,000|"
              "      11,000|       4,000|      11,000|       4,000|     0,000|   1.000,000|"
              "      46,000|   1.000,000|      45,000|    -1,000|");
    EXPECT_EQ(esito, Olio::kVerificaDiscordante);
    // A row nobody stored reads 0 and shows the movements as its whole difference.
    EXPECT_EQ(memorizzati.di(QStringLiteral("ITA99")).Car_SS, 0.0);
}

// Uses the last depot column and the last origin row, where an index wrong by one or a table too
// small would show. The selected depot 011 is column 11, and O100 is row 100.
TEST_F(VerificaRegistroOlioPassiTest, CentoOriginiEDodiciDepositiSenzaTraboccare) {
    QStringList depositi;
    for (int d = 0; d < 12; ++d)
        depositi << QStringLiteral("%1 - Deposito %2").arg(d, 3, 10, QLatin1Char('0')).arg(d);
    stato.Deposito_Sel = depositi;
    stato.CodDepSel = QStringLiteral("011");
    stato.CatOlio.clear();
    for (int p = 1; p <= 100; ++p)
        stato.CatOlio << QStringLiteral("O%1").arg(p, 3, 10, QLatin1Char('0'));
    Olio::Prepara_Totali(stato);
    // Only two of the hundred origins get quantities, equal to the stored rows inserted below, so
    // the result must be aligned.
    stato.totali.aggiungi(T::Tot_Car_Sfuso, 11, 100, 40);
    stato.totali.aggiungi(T::Tot_Car_Sfuso, 11, 1, 2);
    esegui(azienda, "INSERT INTO XX_PRO_CATOLIO (cod_cat, cod_dep, num_esercizio, "
                    "qta_carichi_sfuso, qta_scarichi_sfuso, qta_carichi_confe, "
                    "qta_scarichi_confe, qta_sfridi_sfuso, qta_sfridi_confe, "
                    "qta_carichi_olive, qta_scarichi_olive, qta_sfridi_olive) VALUES "
                    "('O100', '011', 2025, 40, 0, 0, 0, 0, 0, 0, 0, 0), "
                    "('O001', '011', 2025, 2, 0, 0, 0, 0, 0, 0, 0, 0)");

    statoStampa->dispositivo.Dispositivo_Stampa = Dispositivo::File;
    const QString file = uscita.filePath(QStringLiteral("cento.txt"));
    dialoghi.scegliFile(file);
    const Olio::RegoleRegistroOlio regole(stato, {});
    Olio::StampaRegistroOlio pagine(*statoStampa, regole, stato, QString(), dialoghi);
    ASSERT_EQ(Init_Dispositivo(*statoStampa, 200), 0);
    Olio::VerificaRegistroOlio verifica(pagine);
    auto s = servizi();
    const auto risultato = verifica.Stampa_Totali_Da_Controllo(stato, s);
    ASSERT_TRUE(chiudi_dispositivo(*statoStampa));
    ASSERT_TRUE(risultato.trovato());
    EXPECT_EQ(risultato.valore, Olio::kVerificaAllineata);
    const QStringList righe = righeDi(file);
    // Collects any origin line from O001 to O199 and the total. The 98 origins without values must
    // therefore be absent from the print. Cutting at 65 characters keeps the code and the four
    // bulk quantities, without the difference.
    QStringList stampate;
    for (const QString& r : righe)
        if (r.startsWith(QStringLiteral("O0")) || r.startsWith(QStringLiteral("O1")) ||
            r.startsWith(QStringLiteral("TOTALE")))
            stampate << r.left(65);
    EXPECT_EQ(stampate.join(u'/').toStdString(),
              "O001        |       2,000|       0,000|       2,000|       0,000|/"
              "O100        |      40,000|       0,000|      40,000|       0,000|/"
              "TOTALE GENER|      42,000|       0,000|      42,000|       0,000|");
    // The origin rows keep their movements: the total went to its own row.
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Car_Sfuso, 11, 100), 40);
    EXPECT_DOUBLE_EQ(
        stato.totali.valore(T::Tot_Car_Sfuso, 11, Olio::TotaliCategorieOlio::kRigaTotale), 42);
}

} // namespace
