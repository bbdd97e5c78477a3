/*
 * Runs the two periodic oil summaries from request to printed output and compares the lines with
 * expected text: one totals movements by origin, the other lists bulk or packaged oil by party.
 * The fixture loads the data, riepilogo builds a trial request, and stampa prepares the dialogs,
 * runs the request and returns the lines of the file. corpo and finoAllaChiusura then cut away the
 * page heading and closing, so that a test can compare the entries alone. Dialog answers must be
 * set before a run, and its messages are read after it. RiepiloghiOlioGrandi enlarges the data to
 * 100 origins and 11 depots.
 */
#include "EsecuzioneRegistroOlioDiProva.h"
#include "RiepiloghiOlioDiProva.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Colonne = std::vector<std::pair<QString, int>>;

// Columns left-aligned and cut to their widths, each followed by "|".
QString colonne(const Colonne& c) {
    // The true argument makes leftJustified truncate, so a long text cannot push later columns to
    // the right. The text F in a width of 3 becomes "F  |", one character more than the width.
    QString riga;
    for (const auto& [testo, larghezza] : c)
        riga += testo.leftJustified(larghezza, u' ', true) + u'|';
    return riga;
}

// The widths add up to 160 and the nine bars bring the line to 169 characters, the same length as
// the rows of equals signs and asterisks around the page. corpo searches for this exact text, so a
// changed width here makes it return an empty list.
const QString kRegolaMovimenti = colonne({{QString(15, u'-'), 15},
                                          {QString(40, u'-'), 40},
                                          {QString(15, u'-'), 15},
                                          {QString(15, u'-'), 15},
                                          {QString(15, u'-'), 15},
                                          {QString(15, u'-'), 15},
                                          {QString(15, u'-'), 15},
                                          {QString(15, u'-'), 15},
                                          {QString(15, u'-'), 15}});
// Rule of the per-party page, 173 characters of columns plus eight bars. It closes the heading and
// also follows the two lines of an entry, so corpo must stop looking after its second occurrence.
const QString kRegolaCliFor = colonne({{QString(11, u'-'), 11},
                                       {QString(3, u'-'), 3},
                                       {QString(40, u'-'), 40},
                                       {QString(40, u'-'), 40},
                                       {QString(5, u'-'), 5},
                                       {QString(12, u'-'), 12},
                                       {QString(12, u'-'), 12},
                                       {QString(50, u'-'), 50}});

// A movement summary line: code, description, type, then the six quantities as printed.
QString rigaMovimenti(const QString& codice, const QString& descrizione, const QString& tipo,
                      const QStringList& quantita) {
    // Quantities are right-aligned and, unlike the text columns, not cut: 291,600 gets eight
    // leading spaces, but a number longer than 15 characters would lengthen the line and fail the
    // comparison.
    QString riga = colonne({{codice, 15}, {descrizione, 40}, {tipo, 15}});
    for (const QString& q : quantita)
        riga += q.rightJustified(15, u' ') + u'|';
    return riga;
}

const QString kItalia = QStringLiteral("Extra vergine italiano");
const QString kTitoloMovimenti =
    QStringLiteral("===  RIEPILOGO PERIODICO DELLA MOVIMENTAZIONE DEGLI OLI CON DESIGNAZIONE "
                   "DELL'ORIGINE DI CUI AL DM 10/10/2007 - Società : OLEIFICIO DEMO SRL");
const QString kTitoloCliFor = QStringLiteral(
    "===  RIEPILOGO PERIODICO DEGLI OLI SFUSI EXTRAVERGINI E VERGINI DI OLIVA ACQUISTATI PER IL "
    "CONFEZIONAMENTO O VENDUTI - Società : OLEIFICIO DEMO SRL");
// Asked by the per-party summary even when the period already begins on 1 January. The movement
// summary has a different question, and only for a later start.
const QString kPrimoGennaio = QStringLiteral("Confermi la stampa dal 01 Gennaio dell'anno ?");

// Shared ground of the summary tests: it adds the summary data to the two databases and offers the
// steps from request to page body. A test normally adjusts the request from riepilogo, passes it
// to stampa and compares what corpo returns.
class RiepiloghiOlio : public EsecuzioneRegistroOlioDiProva {
protected:
    // The base setup comes first because the summary data are added to azienda and comune, which
    // the base class provides.
    void SetUp() override {
        EsecuzioneRegistroOlioDiProva::SetUp();
        datiRiepiloghiOlio(azienda, comune);
    }

    // A summary of depot 000 from 1 January to 31 March 2025 to the file; the per-party one
    // of bulk oil.
    Olio::RichiestaRegistroOlio riepilogo(qint16 stampa) {
        // Starting from a trial request matters to the tests that check that flags, year totals
        // and sent parties stay untouched.
        Olio::RichiestaRegistroOlio r = richiesta(Olio::kElaborazioneProva);
        r.Sc_St = stampa;
        r.TData = QStringLiteral("01/01/2025");
        // Without a kind of oil the per-party summary stops with a message before printing, so the
        // helper fills it in. Tests of that stop, or of packaged oil, overwrite Tp_Sel afterwards.
        if (stampa == Olio::kStampaRiepiloghiCliFor)
            r.Tp_Sel = QStringLiteral("1 - Olio Sfuso");
        return r;
    }
    // The run answering Yes to every question; the lines of the file.
    QStringList stampa(const Olio::RichiestaRegistroOlio& r) {
        // Messages of an earlier run are dropped first, so that testi and voci describe this run
        // only. The reply and the file must both be in place before corri, which needs them while
        // it runs.
        dialoghi.svuota();
        dialoghi.rispondi(true);
        dialoghi.scegliFile(fileRegistro());
        corri(r);
        return righeRegistro();
    }
    // The lines after the page heading (which closes with its rule repeated).
    static QStringList corpo(const QStringList& righe, const QString& regola) {
        const qsizetype primo = righe.indexOf(regola);
        const qsizetype secondo = righe.indexOf(regola, primo + 1);
        return secondo < 0 ? QStringList() : righe.mid(secondo + 1);
    }
    // The lines up to the "*" line that closes the page.
    static QStringList finoAllaChiusura(const QStringList& righe) {
        // Without a closing line the whole list comes back, so a page that was never closed is not
        // reported here.
        QStringList r;
        for (const QString& riga : righe) {
            if (riga.startsWith(u'*'))
                break;
            r << riga;
        }
        return r;
    }

    // Posts a document with a single row at noon. The movement number doubles as the document
    // number, and the cause goes on both the header and the row, so prg must not repeat one
    // already in the data.
    void movimento(qint32 prg, const QString& tipo, const QString& data, const QString& parte,
                   const QString& tipoParte, const QString& causale, const QString& articolo,
                   double quantita, const QString& um) {
        testata(prg, tipo, data, "12:00", tipoParte, parte, QString::number(prg), "", causale);
        rigaArticolo(prg, 1, articolo, quantita, um, causale);
    }
};

// The period begins on 1 January, so no question appears and the closing message is the only
// dialog. The whole page is checked here, heading included, and the other movement tests can limit
// themselves to the body.
TEST_F(RiepiloghiOlio, MovimentiDalPrimoGennaioSenzaDomande) {
    const QStringList righe = stampa(riepilogo(Olio::kStampaRiepilogoMovimenti));
    EXPECT_EQ(dialoghi.testi(), QStringList{"Elaborazione Terminata"});
    // Stops the test before the fixed positions below, since at on a missing line would abort the
    // program instead of failing one check.
    ASSERT_GE(righe.size(), 11) << righe.join('\n').toStdString();

    const QString uguali(169, u'=');
    EXPECT_EQ(righe.at(0), uguali);
    EXPECT_EQ(righe.at(1),
              kTitoloMovimenti.leftJustified(145, u' ') + QStringLiteral("Foglio n. 0001 ==="));
    EXPECT_EQ(righe.at(2), uguali);
    EXPECT_EQ(righe.at(3),
              QStringLiteral("Da Data: 01/01/2025 A data: 31/03/2025 - Deposito:000 - Deposito "
                             "Centrale - "));
    EXPECT_EQ(righe.at(4), kRegolaMovimenti);
    EXPECT_EQ(righe.at(5), colonne({{"CODICE   ", 15},
                                    {"DESCRIZIONE DELL'ORIGINE DELL' OLIO", 40},
                                    {"TIPO OLIO", 15},
                                    {"  ACQUISTATO ", 15},
                                    {"  ACQUISTATO ", 15},
                                    {"    VENDUTO  ", 15},
                                    {"    VENDUTO  ", 15},
                                    {"   GIACENTE  ", 15},
                                    {"   GIACENTE  ", 15}}));
    EXPECT_EQ(righe.at(6), colonne({{"ORIGINE", 15},
                                    {"", 40},
                                    {"", 15},
                                    {"    SFUSO    ", 15},
                                    {" CONFEZIONATO", 15},
                                    {"     SFUSO    ", 15},
                                    {"  CONFEZIONATO", 15},
                                    {"    SFUSO    ", 15},
                                    {" CONFEZIONATO", 15}}));
    EXPECT_EQ(righe.at(7), kRegolaMovimenti);
    // The stock is what was bought less what was sold, 291,600 - 50,000 = 241,600, worked out
    // separately for bulk and packaged oil. With a single origin the grand total repeats the same
    // figures.
    const QStringList attese{
        QStringLiteral("ITA01          |Extra vergine italiano                  |EXTRA VERGINE  |"
                       "        291,600|          0,000|         50,000|          0,000|"
                       "        241,600|          0,000|"),
        kRegolaMovimenti,
        QStringLiteral("               |TOTALE GENERALE                         |               |"
                       "        291,600|          0,000|         50,000|          0,000|"
                       "        241,600|          0,000|"),
        QString(169, u'*'),
    };
    // Four lines from position 8 cover the entry, the rule, the total and the row of asterisks
    // that closes the page.
    EXPECT_EQ(righe.mid(8, 4), attese);

    // A trial print: no mark, no year totals, no progress.
    for (const int prg : {101, 102, 103})
        EXPECT_EQ(flags(prg), QString(15, u'0')) << prg;
    EXPECT_EQ(totaliAnno(), "1000 0");
    EXPECT_EQ(progressivo(), "assente");
}

// The data have no movement up to 28 February, yet the page is still produced, with its title and
// a total of six zeros, and the run ends with the normal message.
TEST_F(RiepiloghiOlio, PeriodoSenzaMovimentiStampaSoloIlTotaleAZero) {
    Olio::RichiestaRegistroOlio r = riepilogo(Olio::kStampaRiepilogoMovimenti);
    r.TDataF = QStringLiteral("28/02/2025");
    const QStringList righe = stampa(r);
    EXPECT_EQ(dialoghi.testi(), QStringList{"Elaborazione Terminata"});
    const QStringList zeri(6, QStringLiteral("0,000"));
    // The rule once more (a page begins with the first line), then the total.
    EXPECT_EQ(finoAllaChiusura(corpo(righe, kRegolaMovimenti)),
              (QStringList{kRegolaMovimenti, rigaMovimenti("", "TOTALE GENERALE", "", zeri)}))
        << righe.join('\n').toStdString();
    EXPECT_TRUE(righe.at(1).startsWith(kTitoloMovimenti));
}

// An entry takes two lines, the first with tax number, name, country, kilograms and origin and the
// second with the address, followed by the rule. The supplier is marked F and the buyer A, and the
// 50 kilograms sold are printed as a positive quantity.
TEST_F(RiepiloghiOlio, PerFornitoreEClienteConDomandaDelPrimoGennaio) {
    const QStringList righe = stampa(riepilogo(Olio::kStampaRiepiloghiCliFor));
    EXPECT_EQ(dialoghi.testi(), (QStringList{kPrimoGennaio, "Elaborazione Terminata"}));
    EXPECT_EQ(dialoghi.voci().at(0).titolo, "Stampa dal Primo Gennaio");
    ASSERT_GE(righe.size(), 8);
    EXPECT_EQ(righe.at(1),
              kTitoloCliFor.leftJustified(157, u' ') + QStringLiteral("Foglio n. 0001 ==="));
    EXPECT_EQ(righe.at(3), QStringLiteral("Da Data: 01/01/2025 A data: 31/03/2025 - Deposito:000 "
                                          "- Deposito Centrale -  Rlevazione:1 - Olio Sfuso"));
    EXPECT_EQ(righe.at(5), colonne({{"PARTITA IVA", 11},
                                    {"F/A", 3},
                                    {"RAGIONE SOCIALE DEL FORNITORE/ACQUIRENTE", 40},
                                    {"CAP.  COMUNE PROVINCIA", 40},
                                    {"STATO", 5},
                                    {"EXTRAVERGINE", 12},
                                    {"  VERGINE   ", 12},
                                    {"DESCRIZIONE DELL'ORIGINE DELL' OLIO", 50}}));
    EXPECT_EQ(righe.at(6), colonne({{"FORN./ACQUI", 11},
                                    {"", 3},
                                    {"INDIRIZZO", 40},
                                    {"", 40},
                                    {"", 5},
                                    {"Quantità(Kg)", 12},
                                    {"Quantità(Kg)", 12},
                                    {"", 50}}));
    // Quantities are written with their leading spaces because colonne aligns to the left: five
    // spaces and 291,600 fill the twelve characters. The virgin column stays blank instead of
    // showing a zero.
    const QStringList attese{
        colonne({{"01234567890", 11},
                 {"F", 3},
                 {"FRANTOIO ROSSI", 40},
                 {"", 40},
                 {"IT", 5},
                 {"     291,600", 12},
                 {"", 12},
                 {kItalia, 50}}),
        colonne({{"", 11},
                 {"", 3},
                 {"VIA ROMA 1", 40},
                 {"", 40},
                 {"", 5},
                 {"", 12},
                 {"", 12},
                 {"", 50}}),
        kRegolaCliFor,
        colonne({{"B12345678", 11},
                 {"A", 3},
                 {"OLEARIA IBERICA SL", 40},
                 {"", 40},
                 {"ES", 5},
                 {"      50,000", 12},
                 {"", 12},
                 {kItalia, 50}}),
        colonne({{"", 11},
                 {"", 3},
                 {"CALLE MAYOR 1", 40},
                 {"", 40},
                 {"", 5},
                 {"", 12},
                 {"", 12},
                 {"", 50}}),
        kRegolaCliFor,
    };
    EXPECT_EQ(finoAllaChiusura(corpo(righe, kRegolaCliFor)), attese)
        << righe.join('\n').toStdString();
    // These literals do not pass through colonne, so they would catch a fault in the helper that
    // built the expected lines.
    EXPECT_TRUE(attese.at(0).startsWith("01234567890|F  |FRANTOIO ROSSI"));
    EXPECT_TRUE(attese.at(0).contains("IT   |     291,600|            |Extra vergine italiano"));
    // Counts the rows whose bulk load differs from 1000, so 0 means that the trial changed no
    // total.
    EXPECT_EQ(testo("SELECT COUNT(*) FROM XX_PRO_CATOLIO WHERE qta_carichi_sfuso <> 1000"), "0");
    // The query must succeed before its value is read, otherwise a failed read could pass for zero
    // parties marked as sent.
    const auto inviati =
        comune.scalare("SELECT COUNT(*) FROM CA_ANAGRAFICHE WHERE val_campo_libero9 <> 0");
    ASSERT_TRUE(inviati.ok() && inviati.valore);
    EXPECT_EQ(inviati.valore->toInt(), 0);
}

// A nation that cannot be read leaves the party's STATO column empty; its failure shows at
// once for each entry, and the summary goes on.
TEST_F(RiepiloghiOlio, PerParteLaNazioneNonLettaSiMostraELaStampaProsegue) {
    // Renaming the table makes the nation lookup fail while the parties themselves stay readable.
    esegui(comune, "ALTER TABLE CA_NAZIONI RENAME TO CA_NAZIONI_ALTRA");
    const QStringList righe = stampa(riepilogo(Olio::kStampaRiepiloghiCliFor));
    const QStringList testi = dialoghi.testi();
    ASSERT_EQ(testi.size(), 4) << testi.join(" / ").toStdString();
    EXPECT_EQ(testi.at(0), kPrimoGennaio);
    // The question comes first and the closing message last. The two errors between them belong to
    // the two entries, supplier and buyer, which shows that the failure is not reported just once
    // for the run.
    for (const int i : {1, 2}) {
        EXPECT_TRUE(testi.at(i).startsWith(
            "Si è verificato il seguente errore nella Sub Leggi_CA_NAZIONI_CAMPO :"))
            << testi.at(i).toStdString();
        EXPECT_EQ(dialoghi.voci().at(i).icona, Dialoghi::Icona::Critico);
    }
    EXPECT_EQ(testi.at(3), "Elaborazione Terminata");
    const QStringList corpoStampato = finoAllaChiusura(corpo(righe, kRegolaCliFor));
    // Two entries of three lines make six, so the buyer starts at index 3. Checking the size first
    // also keeps the two at calls below within the list.
    ASSERT_EQ(corpoStampato.size(), 6) << righe.join('\n').toStdString();
    EXPECT_TRUE(corpoStampato.at(0).startsWith("01234567890|F  |FRANTOIO ROSSI"));
    EXPECT_TRUE(corpoStampato.at(0).contains("|     |     291,600|"))
        << corpoStampato.at(0).toStdString();
    EXPECT_TRUE(corpoStampato.at(3).contains("|     |      50,000|"))
        << corpoStampato.at(3).toStdString();
}

// On the printer: landscape for lines of 200 characters; a second run numbers its sheets
// from 1 again.
TEST_F(RiepiloghiOlio, SullaStampanteInOrizzontaleDaFoglioUno) {
    for (int volta = 1; volta <= 2; ++volta) {
        Olio::RichiestaRegistroOlio r = riepilogo(Olio::kStampaRiepiloghiCliFor);
        // Sends the output to the printer instead of the file, which is why this test calls corri
        // directly and sets no file.
        r.dstampa = 0;
        dialoghi.svuota();
        dialoghi.rispondi(true);
        corri(r);
        EXPECT_EQ(dialoghi.testi(), (QStringList{kPrimoGennaio, "Elaborazione Terminata"}));
        EXPECT_EQ(stampante->orientamento(), Stampante::kOrizzontale);
        // The same printer object serves both runs, so its count of finished documents follows
        // volta. The pages are then asked for by that number, and the second document must again
        // say sheet 0001.
        ASSERT_EQ(stampante->documentiConclusi(), volta);
        const auto pagine = stampante->pagine(volta);
        ASSERT_EQ(pagine.size(), 1) << volta;
        const auto& riga = pagine.at(0);
        // The heading is searched among the texts of the page and not expected at a fixed
        // position. Both ends of the text are checked, so a title with another sheet number does
        // not match.
        const bool foglioUno = std::any_of(riga.begin(), riga.end(), [](const auto& r) {
            return r.testo.startsWith(kTitoloCliFor) && r.testo.endsWith("Foglio n. 0001 ===");
        });
        EXPECT_TRUE(foglioUno) << volta;
        const bool fornitore = std::any_of(riga.begin(), riga.end(), [](const auto& r) {
            return r.testo.startsWith("01234567890|F  |FRANTOIO ROSSI");
        });
        EXPECT_TRUE(fornitore) << volta;
    }
}

// The first two cases are questions answered with No, the third is a plain message about a missing
// choice. In all three the run must stop after one dialog, name the field to return to and leave
// no file behind.
TEST_F(RiepiloghiOlio, ControlliEDomandeFermanoPrimaDellaStampa) {
    struct Caso {
        qint16 stampa;
        QString dal;
        QString tipo;
        QString messaggio;
        QString titolo;
        QString fuoco;
    };
    // Title of the plain message. The loop also uses it to tell a message from a question.
    const QString titolo =
        QStringLiteral("Registro di Carico Scarico degli Oli Vergini e Extra Vergini di Oliva");
    const std::vector<Caso> casi{
        {Olio::kStampaRiepilogoMovimenti, "01/02/2025", "",
         "Ai fini del Calcolo delle giacenze alla data finale è consigliato la stampa dal 01 "
         "Gennaio dell'anno. Prosegui ?",
         "Stampa dal Primo Gennaio", "TData"},
        {Olio::kStampaRiepiloghiCliFor, "01/01/2025", "1 - Olio Sfuso", kPrimoGennaio,
         "Stampa dal Primo Gennaio", "TData"},
        {Olio::kStampaRiepiloghiCliFor, "01/01/2025", "",
         "Occorre scegliere il tipo di rilevazione", titolo, "Tp_Sel"},
    };
    for (const Caso& k : casi) {
        Olio::RichiestaRegistroOlio r = riepilogo(k.stampa);
        r.TData = k.dal;
        r.Tp_Sel = k.tipo;
        dialoghi.svuota();
        // A reply is queued only when a question is expected. One queued for the plain message
        // would never be consumed, and the check that no replies are left over would fail.
        if (k.titolo != titolo)
            dialoghi.rispondi(false);
        const Olio::EsitoRegistroOlio esito = corri(r);
        EXPECT_EQ(dialoghi.risposteResidue(), 0) << k.messaggio.toStdString();
        ASSERT_EQ(dialoghi.voci().size(), 1) << k.messaggio.toStdString();
        EXPECT_EQ(dialoghi.voci().at(0).testo, k.messaggio);
        EXPECT_EQ(dialoghi.voci().at(0).titolo, k.titolo);
        EXPECT_EQ(esito.fuoco, k.fuoco);
        EXPECT_FALSE(QFile::exists(fileRegistro())) << k.messaggio.toStdString();
    }
    // Yes to the advice prints the period asked for.
    Olio::RichiestaRegistroOlio r = riepilogo(Olio::kStampaRiepilogoMovimenti);
    // Starting on 4 March leaves out the 200 kilograms bought the day before, so the stock is
    // 91,600 - 50,000 = 41,600. It covers the chosen period alone, which is what the question
    // warns about.
    r.TData = QStringLiteral("04/03/2025");
    const QStringList righe = stampa(r);
    EXPECT_TRUE(
        corpo(righe, kRegolaMovimenti)
            .contains(rigaMovimenti("ITA01", kItalia, "EXTRA VERGINE",
                                    {"91,600", "0,000", "50,000", "0,000", "41,600", "0,000"})))
        << righe.join('\n').toStdString();
}

// The categories as the two summaries count them: the movement summary names all five, the
// per-party summary counts 2 and 5 as extra-virgin, 1 as virgin, 3 and 4 not at all.
TEST_F(RiepiloghiOlio, CategorieDellOrigine) {
    // extra and vergine are the quantities expected in the two columns of the per-party page. When
    // both are empty, the origin must produce no entry at all.
    struct Caso {
        QString exOri;
        QString nome;
        QString extra;
        QString vergine;
    };
    const std::vector<Caso> casi{
        {"1", "VERGINE", "", "291,600"},   {"2", "EXTRA VERGINE", "291,600", ""},
        {"3", "NON CLASSIFICATO", "", ""}, {"4", "LAMPANTE", "", ""},
        {"5", "DOP/IGP", "291,600", ""},
    };
    for (const Caso& k : casi) {
        // The category belongs to the origin, so changing this one row moves the oil of both
        // summaries without touching the movements.
        esegui(azienda, "UPDATE XX_TAB_ORIGINE SET Ex_Ori = ? WHERE Cod_Ori = 'ITA01'", {k.exOri});
        const QStringList movimenti =
            corpo(stampa(riepilogo(Olio::kStampaRiepilogoMovimenti)), kRegolaMovimenti);
        // value(0) yields an empty string when the body is missing, so the comparison fails with a
        // message instead of the program aborting.
        EXPECT_EQ(movimenti.value(0),
                  rigaMovimenti("ITA01", kItalia, k.nome,
                                {"291,600", "0,000", "50,000", "0,000", "241,600", "0,000"}))
            << k.exOri.toStdString();

        const QStringList parti = finoAllaChiusura(
            corpo(stampa(riepilogo(Olio::kStampaRiepiloghiCliFor)), kRegolaCliFor));
        // Categories 3 and 4 leave the page without entries, so there is no line from which to
        // read the columns.
        if (k.extra.isEmpty() && k.vergine.isEmpty()) {
            EXPECT_TRUE(parti.isEmpty()) << k.exOri.toStdString();
            continue;
        }
        ASSERT_FALSE(parti.isEmpty()) << k.exOri.toStdString();
        // The first five columns take 99 characters and five bars, so the extra-virgin cell starts
        // at 104. The 26 characters are the two cells of twelve with their bars.
        EXPECT_EQ(parti.at(0).mid(104, 26), k.extra.rightJustified(12, u' ') + u'|' +
                                                k.vergine.rightJustified(12, u' ') + u'|')
            << k.exOri.toStdString();
    }
}

// A cause with an empty sign lowers the stock and is neither bought nor sold; a document type
// without a party kind moves the stock only; the per-party summary adds the empty sign's row
// as positive kilograms.
TEST_F(RiepiloghiOlio, SegniECausaliSenzaParte) {
    // VAR has an empty sign, and GIA joins the loading cause to a document type whose Ind_CliFor
    // is NULL. The two rows below use one each.
    esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, des_caumag, "
                   "ind_funz_caumag, ind_tipo_caum) VALUES ('VAR', '', 'Variazione', '1', 0)");
    esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, Ind_CliFor) "
                    "VALUES ('RVA', 'Rettifica', 'VAR', 'F'), ('GIA', 'Giacenza', 'CAR', NULL)");
    movimento(104, "RVA", "2025-03-10", "000100", "F", "VAR", "OLIOSF", 10, "KG");
    movimento(105, "GIA", "2025-03-11", "000100", "F", "CAR", "OLIOSF", 5, "KG");

    const QStringList movimenti =
        corpo(stampa(riepilogo(Olio::kStampaRiepilogoMovimenti)), kRegolaMovimenti);
    // Bought and sold do not move, while the stock does: 241,600 - 10,000 + 5,000 = 236,600.
    EXPECT_EQ(movimenti.value(0),
              rigaMovimenti("ITA01", kItalia, "EXTRA VERGINE",
                            {"291,600", "0,000", "50,000", "0,000", "236,600", "0,000"}));

    const QStringList parti =
        corpo(stampa(riepilogo(Olio::kStampaRiepiloghiCliFor)), kRegolaCliFor);
    // Both new rows count here, the one without a party kind included: 291,600 + 10,000 + 5,000 =
    // 306,600.
    EXPECT_TRUE(parti.value(0).contains("IT   |     306,600|            |"))
        << parti.value(0).toStdString();
}

// Packaged oil: litres bought in the movement summary, kilograms in the per-party summary.
TEST_F(RiepiloghiOlio, ConfezionatoInLitriEPerParteInChili) {
    // The new article is handled in litres and shares origin ITA01 with the bulk oil, so it adds
    // to the packaged columns of the same line and leaves the bulk figures unchanged.
    articolo("OLIOCF", "Olio extra vergine in bottiglia", "LT", "OLI", "CON", "ITA01");
    movimento(104, "ACO", "2025-03-12", "000100", "F", "CAR", "OLIOCF", 100, "LT");

    const QStringList movimenti =
        corpo(stampa(riepilogo(Olio::kStampaRiepilogoMovimenti)), kRegolaMovimenti);
    EXPECT_EQ(movimenti.value(0),
              rigaMovimenti("ITA01", kItalia, "EXTRA VERGINE",
                            {"291,600", "100,000", "50,000", "0,000", "241,600", "100,000"}));

    Olio::RichiestaRegistroOlio r = riepilogo(Olio::kStampaRiepiloghiCliFor);
    // Choosing packaged oil leaves only the new purchase, hence a single entry of three lines. Its
    // 100 litres are printed as 91,600 kilograms, which is 0.916 kilograms to the litre.
    r.Tp_Sel = QStringLiteral("2 - Olio Confezionato");
    const QStringList parti = finoAllaChiusura(corpo(stampa(r), kRegolaCliFor));
    ASSERT_EQ(parti.size(), 3) << parti.join('\n').toStdString();
    EXPECT_TRUE(parti.at(0).startsWith("01234567890|F  |FRANTOIO ROSSI"));
    EXPECT_TRUE(parti.at(0).contains("IT   |      91,600|            |"));
}

// 100 origins and 11 depots: the grand total and the combined column are cells of their own.
class RiepiloghiOlioGrandi : public RiepiloghiOlio {
protected:
    // The base data must exist first, because the updates below change its article and its
    // movement 102. The added codes run from ORI001 to ORI099 and, with ITA01, make 100 origins.
    void SetUp() override {
        RiepiloghiOlio::SetUp();
        for (int i = 1; i <= 99; ++i)
            esegui(azienda,
                   "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) "
                   "VALUES (?, '1', '2', ?)",
                   {QStringLiteral("ORI%1").arg(i, 3, 10, QChar(u'0')),
                    QStringLiteral("Origine %1").arg(i)});
        // The bulk oil in kilograms goes to the last of the 100 origins.
        esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero19 = ? WHERE Cod_Art = 'OLIOSF'",
               {QStringLiteral("ORI099").leftJustified(30, u' ')});
        // Codes are padded to three digits, from 001 to 010, and join depot 000 to make eleven.
        for (int d = 1; d <= 10; ++d)
            esegui(azienda,
                   "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES (?, 0, ?)",
                   {QStringLiteral("%1").arg(d, 3, 10, QChar(u'0')),
                    QStringLiteral("Deposito %1").arg(d)});
        // The sale from the last of the 11 depots.
        esegui(azienda, "UPDATE MG_MOVMAGT SET cod_dep_mov = '010' WHERE prg_movimento = 102");
        // The depot is stored on both the header and the row, so both are changed to keep movement
        // 102 consistent.
        esegui(azienda, "UPDATE MG_MOVMAGR SET cod_dep_mov = '010' WHERE prg_movimento = 102");
    }
    // Builds a request over all eleven depots. With raggruppa set, the quantities of an origin are
    // added up across depots, otherwise a depot's quantities keep a line of their own.
    Olio::RichiestaRegistroOlio tutti(qint16 stampa, bool raggruppa) {
        Olio::RichiestaRegistroOlio r = riepilogo(stampa);
        r.Deposito_Sel.clear();
        r.Deposito_Sel << QStringLiteral("000 - Deposito Centrale");
        for (int d = 1; d <= 10; ++d)
            r.Deposito_Sel << QStringLiteral("%1 - Deposito %2").arg(d, 3, 10, QChar(u'0')).arg(d);
        r.TuttiIDepositi = true;
        r.SommaPerCategoria = raggruppa;
        // The current depot is none of the eleven selected, so the expected figures must come from
        // the selection and not from this field.
        r.Deposito_Corrente = QStringLiteral("999");
        return r;
    }
};

// The oil of ORI099 is bought in one depot and sold from depot 010. Grouping joins the two into
// one line with a stock of 200,000 - 50,000 = 150,000.
TEST_F(RiepiloghiOlioGrandi, MovimentiRaggruppatiSullUltimaOrigineEDeposito) {
    const QStringList righe = stampa(tutti(Olio::kStampaRiepilogoMovimenti, true));
    const QStringList attese{
        rigaMovimenti("ITA01", kItalia, "EXTRA VERGINE",
                      {"91,600", "0,000", "0,000", "0,000", "91,600", "0,000"}),
        rigaMovimenti("ORI099", "Origine 99", "EXTRA VERGINE",
                      {"200,000", "0,000", "50,000", "0,000", "150,000", "0,000"}),
        kRegolaMovimenti,
        rigaMovimenti("", "TOTALE GENERALE", "",
                      {"291,600", "0,000", "50,000", "0,000", "241,600", "0,000"}),
    };
    EXPECT_EQ(finoAllaChiusura(corpo(righe, kRegolaMovimenti)), attese)
        << righe.join('\n').toStdString();
}

// Ungrouped, ORI099 appears twice, and the depot that only sold shows a stock of -50,000. The
// total is the same as in the grouped print: 91,600 + 200,000 - 50,000 = 241,600.
TEST_F(RiepiloghiOlioGrandi, MovimentiPerDepositoSenzaRaggruppare) {
    const QStringList righe = stampa(tutti(Olio::kStampaRiepilogoMovimenti, false));
    const QStringList attese{
        rigaMovimenti("ITA01", kItalia, "EXTRA VERGINE",
                      {"91,600", "0,000", "0,000", "0,000", "91,600", "0,000"}),
        rigaMovimenti("ORI099", "Origine 99", "EXTRA VERGINE",
                      {"200,000", "0,000", "0,000", "0,000", "200,000", "0,000"}),
        rigaMovimenti("ORI099", "Origine 99", "EXTRA VERGINE",
                      {"0,000", "0,000", "50,000", "0,000", "-50,000", "0,000"}),
        kRegolaMovimenti,
        rigaMovimenti("", "TOTALE GENERALE", "",
                      {"291,600", "0,000", "50,000", "0,000", "241,600", "0,000"}),
    };
    EXPECT_EQ(finoAllaChiusura(corpo(righe, kRegolaMovimenti)), attese)
        << righe.join('\n').toStdString();
}

// Three entries of three lines start at 0, 3 and 6. The supplier has two of them because its oil
// comes from two origins: 91,600 and 200,000 stay apart even when depots are grouped.
TEST_F(RiepiloghiOlioGrandi, PerParteRaggruppata) {
    const QStringList righe =
        finoAllaChiusura(corpo(stampa(tutti(Olio::kStampaRiepiloghiCliFor, true)), kRegolaCliFor));
    ASSERT_EQ(righe.size(), 9) << righe.join('\n').toStdString();
    EXPECT_TRUE(righe.at(0).contains("|      91,600|            |" + kItalia));
    EXPECT_TRUE(righe.at(3).startsWith("01234567890|F  |FRANTOIO ROSSI"));
    EXPECT_TRUE(righe.at(3).contains("|     200,000|            |Origine 99"));
    EXPECT_TRUE(righe.at(6).startsWith("B12345678  |A  |OLEARIA IBERICA SL"));
    EXPECT_TRUE(righe.at(6).contains("|      50,000|            |Origine 99"));
}

// Each summary's save dialog proposes its own name, not the register's.
TEST_F(RiepiloghiOlio, EachSummaryProposesItsOwnFileName) {
    const struct {
        qint16 stampa;
        const char* nome;
    } casi[] = {{Olio::kStampaRiepilogoMovimenti, "Riep_Movimenti_Olio_20250331.txt"},
                {Olio::kStampaRiepiloghiCliFor, "Riep_Cli_For_Olio_20250331.txt"}};
    for (const auto& caso : casi) {
        // The list of file requests is not emptied between runs, so the check is on its growth:
        // from 0 to 1 in the first case and from 1 to 2 in the second.
        const auto prima = dialoghi.richiesteFile().size();
        stampa(riepilogo(caso.stampa));
        ASSERT_EQ(dialoghi.richiesteFile().size(), prima + 1);
        // The date in the name is the end of the period, 31/03/2025, written as year, month and
        // day.
        EXPECT_EQ(dialoghi.richiesteFile().last().nomeFile, caso.nome);
    }
}

} // namespace
