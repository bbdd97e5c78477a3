/*
 * Checks the closing part of a milling run, mostly without the database: sharing the typed
 * quantities among the selected loads, laying them out in fixed-width texts, composing the summary
 * and choosing the document to print. Componi_Marcature works out the shares or a refusal,
 * Completa_Marcature then adds what is known after the documents are generated, and testiMarcatura
 * turns a load into its texts. The fixture holds the list of loads, the panel and the rows as
 * read, which must agree with one another.
 */
#include "FrantoioDiProva.h"

#include "milling/generation/FineLavorazione.h"
#include "platform/Dialoghi.h"

namespace {

class FineLavorazione : public FrantoioDiProva {
protected:
    BancoMolitura b;
    // What was read for each load, keyed by movement and row. A line in the list needs its entry
    // here under the same key, which is why aggiungi fills both.
    QHash<ChiaveCarico, RigaCaricoLetta> lette;

    void SetUp() override {
        FrantoioDiProva::SetUp();
        b.finestra = f;
        for (int i = 0; i < 3; ++i)
            aggiungi(700 + i, 1000.0 * (i + 1));
        // The sum of the three loads, 1000 + 2000 + 3000. The shares are proportions of this
        // total, so a test that replaces the loads and checks shares must set it again.
        b.pannello.Kg_Olive = QStringLiteral("6000");
        for (int i : {0, 2, 4, 9})
            m(i) = QStringLiteral("0");
        m(39) = QStringLiteral("10:00");
        m(34) = QStringLiteral("0,3");
        b.pannello.DT[5].testo = QStringLiteral("05/11/2024");
    }
    // A selected line of load prg with its olives, listed below the others.
    void aggiungi(int prg, double kg, const QString& terzo = QString()) {
        CaricoOlive c;
        c.dataMovimento = QDate(2024, 11, 5);
        c.numeroDocumento = QString::number(prg);
        c.tipoParte = QStringLiteral("C");
        c.codiceParte = QStringLiteral("000123");
        c.tipoDocumento = QStringLiteral("T1");
        c.qtaMerce = kg;
        c.movimento = prg;
        c.riga = 1;
        c.articolo = QStringLiteral("OLIVE01");
        RigaListaDoc r = Molitura::Prepara_Riga(c, a.dialoghi);
        r.segna(true);
        b.righe << r;
        lette.insert({prg, 1}, RigaCaricoLetta{kg, terzo});
        // The row count is kept apart from the list. After a test clears righe it is stale until
        // the next call of aggiungi sets it.
        b.stato.Totale_Righe = static_cast<qint16>(b.righe.size());
    }
    // Returns a reference, so tests assign the panel fields through it.
    QString& m(int i) { return b.pannello.Molitura[static_cast<size_t>(i)].testo; }
};

TEST_F(FineLavorazione, SharesFollowTheOlivesAndTheTopLoadTakesTheRest) {
    m(0) = QStringLiteral("600");
    m(2) = QStringLiteral("100");
    const Marcature mc = Molitura::Componi_Marcature(b, lette);
    ASSERT_FALSE(mc.rifiuto);
    ASSERT_EQ(mc.carichi.size(), 3);
    // processed from the bottom of the list up
    EXPECT_EQ(mc.carichi[0].movimento, 702);
    // Load 702 has 3000 of the 6000 kg, so half of the 600. The others get 2000/6000 and 1000/6000
    // of it.
    EXPECT_EQ(mc.carichi[0].dati.olio, "300");
    EXPECT_EQ(mc.carichi[1].dati.olio, "200");
    EXPECT_EQ(mc.carichi[2].dati.olio, "100");
    EXPECT_EQ(mc.carichi[0].dati.sansa, "50");
    EXPECT_EQ(mc.carichi[1].dati.sansa, "33,33");
    // The topmost load comes last and takes what is left: 100 - 50 - 33,33 = 16,67.
    EXPECT_EQ(mc.carichi[2].dati.sansa, "16,67");
    EXPECT_EQ(mc.carichi[0].olioLista, "    300");
    EXPECT_EQ(mc.carichi[1].sansaLista, "   33,33");
    for (const MarcaturaCarico& c : mc.carichi) {
        const TestiFrangitura t = Molitura::testiMarcatura(c);
        // Characters 25 to 29 hold the oil taken in charge, right-aligned. A zero is written as a
        // digit and not left blank.
        EXPECT_EQ(t.secondo.mid(25, 5), "    0");
        EXPECT_DOUBLE_EQ(c.acidita, 0.3);
    }
}

TEST_F(FineLavorazione, RoundedSharesStillAddUpToTheOilTyped) {
    b.righe.clear();
    lette.clear();
    for (int i = 0; i < 3; ++i)
        aggiungi(710 + i, 1000);
    b.pannello.Kg_Olive = QStringLiteral("3000");
    m(0) = QStringLiteral("100");
    m(9) = QStringLiteral("10");
    const Marcature mc = Molitura::Componi_Marcature(b, lette);
    ASSERT_EQ(mc.carichi.size(), 3);
    // 100 / 3 rounds to 33,33 twice, and the last load takes 33,34. Three rounded shares would add
    // up to 99,99.
    EXPECT_EQ(mc.carichi[0].dati.olio, "33,33");
    EXPECT_EQ(mc.carichi[1].dati.olio, "33,33");
    EXPECT_EQ(mc.carichi[2].dati.olio, "33,34");
    EXPECT_EQ(mc.carichi[0].dati.olioInCarico, "3,33");
    EXPECT_EQ(mc.carichi[2].dati.olioInCarico, "3,34");
}

TEST_F(FineLavorazione, AShareWiderThanItsSlotRefusesTheRun) {
    b.righe.clear();
    lette.clear();
    aggiungi(720, 1);
    aggiungi(721, 2);
    b.pannello.Kg_Olive = QStringLiteral("3");
    // The bottom load has 2 of the 3 kg: 1000 x 2/3 = 666,67, six characters for a slot of five.
    // The oil in m(0) gives the same figure but has a slot of ten, so the refusal points at field
    // 9.
    m(9) = QStringLiteral("1000");
    m(0) = QStringLiteral("1000");
    const Marcature mc = Molitura::Componi_Marcature(b, lette);
    ASSERT_TRUE(mc.rifiuto);
    EXPECT_EQ(mc.rifiuto->messaggio, "La quantità <666,67> supera i 5 caratteri ammessi nei dati "
                                     "di lavorazione. Impossibile Proseguire.");
    EXPECT_EQ(mc.rifiuto->fuoco, "Molitura_9");
}

TEST_F(FineLavorazione, GeneratedFlagsAndTheProcessingDocumentComeAfterTheRun) {
    b.righe.clear();
    lette.clear();
    QString fatturato(30, u' ');
    // The thirtieth character of the third text is the invoiced mark, and it must survive a new
    // milling of the load.
    fatturato[29] = u'1';
    aggiungi(730, 1000, fatturato);
    b.pannello.Kg_Olive = QStringLiteral("1000");
    m(0) = QStringLiteral("150");
    m(2) = QStringLiteral("400");
    m(31) = QStringLiteral("021");
    m(32) = QStringLiteral("1");
    b.pannello.DT[4].testo = QStringLiteral("05/11/2024");
    for (size_t k = 0; k < 7; ++k)
        b.pannello.Genera_Mov[k].spuntata = k != 3 && k != 5;
    Marcature mc = Molitura::Componi_Marcature(b, lette);
    // Works on the loads prepared by Componi_Marcature, so it has to come second. The "2" passed
    // here appears at character 40 of the first text.
    Molitura::Completa_Marcature(mc.carichi, b.pannello, b.stato, QStringLiteral("2"));
    ASSERT_EQ(mc.carichi.size(), 1);
    const TestiFrangitura t = Molitura::testiMarcatura(mc.carichi[0]);
    // Fixed columns: oil and pomace take ten characters each, the document type starts at 50, the
    // date at 55 and the three generation flags at 65. An omitted blank would shift whatever
    // follows it.
    EXPECT_EQ(t.primo, QStringLiteral("150       400       ") + QString(20, u' ') + "2      " +
                           "   " + "021  " + "051124" + "1000" + "111");
    EXPECT_EQ(t.secondo,
              QStringLiteral("0") + QString(9, u' ') + QString(12, u' ') + "010" + "    0");
    // an invoiced load milled again keeps its invoiced mark
    EXPECT_EQ(t.terzo, fatturato.left(29) + "1");
}

TEST_F(FineLavorazione, NothingGeneratedKeepsTheMillingDateAndShowsTheNotice) {
    b.pannello.Numero_Documento = QStringLiteral("12");
    b.pannello.Alfa_Documento = QStringLiteral("B");
    b.pannello.Data_Documento = QStringLiteral("05/11/2024");
    for (auto& g : b.pannello.Genera_Mov)
        g.spuntata = false;
    m(0) = QStringLiteral("600");
    Marcature mc = Molitura::Componi_Marcature(b, lette);
    Molitura::Completa_Marcature(mc.carichi, b.pannello, b.stato, QString());
    const TestiFrangitura t = Molitura::testiMarcatura(mc.carichi[0]);
    // With nothing generated there is no document to name, so characters 40 to 54 stay blank. The
    // date at 55 is filled all the same.
    EXPECT_EQ(t.primo.mid(40, 15), QString(15, u' '));
    EXPECT_EQ(t.primo.mid(55, 6), "051124");
    // The notice replaces the list of operations and names the document as number/series, 12/B
    // here.
    EXPECT_EQ(Molitura::Testo_Riepilogo(b.pannello, 0),
              QStringLiteral("Attenzione!! Sono state aggiornate solo <le Informazioni relative "
                             "alla Lavorazione> utilizzate sui Registri delle <Attività di "
                             "Molitura>.") +
                  kACapo +
                  "Eventuali Rettifiche ai Carichi/Scarichi dei componenti della molitura vanno "
                  "fatte da <Movimenti di Magazzino di q/>" +
                  kACapo +
                  "ricercando i movimenti collegati al documento n.ro 12/B del "
                  "05/11/2024.");
}

TEST_F(FineLavorazione, SummaryLinesOfWhatWasGenerated) {
    for (size_t k = 0; k < 7; ++k)
        b.pannello.Genera_Mov[k].spuntata = k != 3;
    m(0) = QStringLiteral("150");
    const QString atteso = QStringLiteral("Il documento è stato regolarmente elaborato e sono "
                                          "state eseguite le seguenti operazioni:") +
                           kACapo + "- Carico/Scarico dell'Olio" + kACapo +
                           "- Scarico delle Olive" + kACapo + "- Carico/Scarico della Sansa" +
                           kACapo +
                           "- Generazione del Documento di Lavorazione con <Addebito Molitura> "
                           "e <Reso Olio>" +
                           kACapo;
    EXPECT_EQ(Molitura::Testo_Riepilogo(b.pannello, 0), atteso);
    // The second argument changes the last line: with 1 the document is described as a charge
    // alone, without the returned oil.
    EXPECT_TRUE(Molitura::Testo_Riepilogo(b.pannello, 1)
                    .endsWith(QStringLiteral("- Generazione del Documento di <Addebito "
                                             "Molitura>") +
                              kACapo));
}

TEST_F(FineLavorazione, DeferredInvoicingOnlyMarksTheThirdText) {
    // This variant marks the loads as invoiced, with no oil or pomace typed in.
    b.finestra.variante = 1;
    b.righe.clear();
    lette.clear();
    aggiungi(740, 1000, QStringLiteral("C2"));
    aggiungi(741, 500);
    const Marcature mc = Molitura::Componi_Marcature(b, lette);
    ASSERT_EQ(mc.carichi.size(), 2);
    EXPECT_EQ(mc.carichi[0].terzoFatturato, QString(29, u' ') + "1");
    // The text already there is kept and padded: 2 characters, 27 blanks and the mark make 30.
    // This load was added first, so it comes second in the result.
    EXPECT_EQ(mc.carichi[1].terzoFatturato, QStringLiteral("C2") + QString(27, u' ') + "1");
}

TEST_F(FineLavorazione, PrintKeyAndTheEntryToPrint) {
    DocRun run;
    run[5] = {QStringLiteral("021"), QStringLiteral("505"), QStringLiteral("1"), QString()};
    run[6] = {QStringLiteral("T1"), QStringLiteral("500"), QStringLiteral("12"), QString()};
    // The key has 33 characters with blanks as filler: the movement is right-aligned, while type
    // and number start at the left of their fields. The empty series still takes its three blanks.
    EXPECT_EQ(Molitura::Chiave_Documento_Stampa(run[5]), QStringLiteral("021") + QString(7, u' ') +
                                                             QString(7, u' ') + "505" + "1" +
                                                             QString(9, u' ') + QString(3, u' '));
    // Positions count from 1, so 6 reads run[5]. Position 0 is a case apart and gives the document
    // held in run[6], movement 500.
    EXPECT_EQ(Molitura::Documento_Da_Stampare(run, 6)->movimento, "505");
    EXPECT_EQ(Molitura::Documento_Da_Stampare(run, 0)->movimento, "500");
    EXPECT_FALSE(Molitura::Documento_Da_Stampare(run, 1)); // step 0 wrote nothing
    EXPECT_FALSE(Molitura::Documento_Da_Stampare(run, 8));
    EXPECT_FALSE(Molitura::Documento_Da_Stampare(run, 9));
}

} // namespace
