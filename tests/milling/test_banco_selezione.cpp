/*
 * Checks how list lines are marked, refused, totalled and resold. Lines are built in memory and
 * clicked by index; a click changes the marks in the list, updates the shared selection state and
 * returns what the caller should do with the panel: fill it, empty it or leave it. Selecting all
 * extends an existing mark to the lines like it and is followed by a separate confirmation that
 * can undo it. Resale then works on the marked lines and writes to the stored rows, so those tests
 * also need matching movements in the database.
 */
#include "FrantoioDiProva.h"

#include "milling/workbench/RivenditaOlive.h"
#include "milling/workbench/SelezioneCarichi.h"

namespace {

class SelezioneCarichi : public FrantoioDiProva {
protected:
    QList<RigaListaDoc> righe;

    // A list line of movement prg row 1, not stored unless the test writes it.
    void linea(int prg, const QString& numero, double kg, const QString& tipo = "T1",
               const QString& articolo = "OLIVE01", const QString& parte = "000123",
               const QVariant& olio = QVariant()) {
        CaricoOlive c;
        c.dataMovimento = QDate(2024, 11, 5);
        c.numeroDocumento = numero;
        c.tipoParte = QStringLiteral("C");
        c.codiceParte = parte;
        c.tipoDocumento = tipo;
        c.qtaMerce = kg;
        c.datiFrangitura = olio;
        c.movimento = prg;
        c.riga = 1;
        c.articolo = articolo;
        righe << Molitura::Prepara_Riga(c, a.dialoghi);
    }
    EsitoSelezione clic(int indice, qint16 variante = 0) {
        return Molitura::Controlla_Righe_Selezionate(host(), s, p, righe, indice, variante,
                                                     kTitolo);
    }
    // Joins the first character of each line, X when marked and _ when not, so "X_" means that
    // only the first of two lines is selected.
    QString segni() const {
        QString t;
        for (const auto& r : righe)
            t += r.testo().at(0);
        return t;
    }
};

TEST_F(SelezioneCarichi, SelectedLinesListTheirDocumentsLowerFirstAndAddTheKilograms) {
    linea(501, "10", 100);
    linea(502, "11", 100);
    linea(503, "12", 1234.5);
    linea(504, "13", 100);
    linea(505, "15", 765.5);
    s.Tipo_Conto = 2;
    clic(2);
    const EsitoSelezione e = clic(4);
    EXPECT_EQ(segni(), "__X_X");
    // The number of the line clicked last, 15, stands in front of 12.
    EXPECT_EQ(s.Documenti_Selezionati, "15/12");
    EXPECT_EQ(s.Totale_Righe, 2);
    EXPECT_EQ(e.pannello, EsitoSelezione::Pannello::Riempi);
    EXPECT_EQ(e.linea.mid(61, 8), "    2000");
    EXPECT_EQ(e.indice, 4);
    EXPECT_TRUE(e.calcoli);
    EXPECT_EQ(e.fuoco, "Molitura_0");
    // With several lines marked, the current movement is that of the last click.
    EXPECT_EQ(s.Movimento_Sel, 505);
    EXPECT_FALSE(p.Cmd_Par_aperto);
}

TEST_F(SelezioneCarichi, UnlikeLinesAreRefusedWithTheFirstDifference) {
    struct Caso {
        QString tipo, articolo, parte;
        qint16 conto;
        QString messaggio;
    };
    const QList<Caso> casi{
        {"T2", "OLIVE02", "000123", 2,
         "Non è consentito selezionare pesate riferite a diverse Tipologie di <Documento di "
         "Carico>"},
        {"T1", "OLIVE02", "000123", 2,
         "Non è consentito selezionare pesate riferite a diverse tipologie di <Olive>"},
        {"T1", "OLIVE01", "000200", 2,
         "Non è consentito selezionare pesate riferite a clienti diversi"},
        {"T1", "OLIVE01", "000200", 1, ""},
    };
    for (const Caso& c : casi) {
        righe.clear();
        a.dialoghi.svuota();
        linea(501, "10", 100);
        linea(502, "11", 200, c.tipo, c.articolo, c.parte);
        s.Tipo_Conto = c.conto;
        clic(0);
        const EsitoSelezione e = clic(1);
        if (c.messaggio.isEmpty()) {
            EXPECT_EQ(segni(), "XX");
            EXPECT_TRUE(testi().isEmpty());
            continue;
        }
        EXPECT_EQ(segni(), "X_") << c.messaggio.toStdString();
        EXPECT_EQ(testi(), QStringList{c.messaggio});
        // A refusal leaves the earlier selection untouched: the first line stays marked, the count
        // stays 1 and the current movement is still 501.
        EXPECT_EQ(e.esito, 1);
        EXPECT_EQ(s.Movimento_Sel, 501);
        EXPECT_EQ(s.Totale_Righe, 1);
    }
}

TEST_F(SelezioneCarichi, ClickingTheOnlyMarkedLineEmptiesThePanel) {
    linea(501, "10", 100);
    clic(0);
    // Text typed after the selection has to go when the last mark is removed, or it would remain
    // on the panel with no load behind it.
    p.Molitura[0].testo = QStringLiteral("15");
    const EsitoSelezione e = clic(0);
    EXPECT_EQ(segni(), "_");
    EXPECT_EQ(e.pannello, EsitoSelezione::Pannello::Svuota);
    EXPECT_EQ(s.Totale_Righe, 0);
    EXPECT_FALSE(p.Conferma_aperto);
    EXPECT_FALSE(p.Cmd_Vendita_aperto);
    EXPECT_TRUE(p.Cmd_Par_aperto);
    EXPECT_TRUE(p.Molitura[0].testo.isEmpty());
    EXPECT_EQ(e.fuoco, "ListaDoc");
}

TEST_F(SelezioneCarichi, LoadsWithoutPomaceSwitchOffItsRowsAfterTheFill) {
    for (const QString tipo : {"G1", "G2", "TG1", "TG2", "T1"}) {
        righe.clear();
        linea(501, "10", 100, tipo);
        // The click only reports that the rows must be switched off. The caller has to do it after
        // filling the panel, because the fill would otherwise put the pomace data back.
        EXPECT_EQ(clic(0).spegniSansaAcqua, tipo != "T1") << tipo.toStdString();
    }
}

TEST_F(SelezioneCarichi, ProcessedAndInvoicedLoadsByMode) {
    QString fatturata(30, u' ');
    fatturata[29] = u'1';
    testata(501, "2024-11-05", "10");
    riga(501, 1, "OLIVE01", 100, QStringLiteral("150"), fatturata);
    // The line is built without milling data, while the stored row is processed and invoiced. The
    // outcome below therefore depends on the click reading the row and not on the text of the
    // line.
    linea(501, "10", 100);

    EsitoSelezione e = clic(0, 1);
    EXPECT_EQ(testi(), QStringList{"La partita selezionata risulta già fatturata. Impossibile "
                                   "elaborarla di nuovo"});
    EXPECT_EQ(segni(), "_");
    // In mode 1 the refusal changes nothing: no mark, panel left as it is, no current movement.
    // Mode 0 fills the panel with the same load but keeps the confirm button closed.
    EXPECT_EQ(e.pannello, EsitoSelezione::Pannello::Invariato);
    EXPECT_EQ(s.Movimento_Sel, 0);

    a.dialoghi.svuota();
    e = clic(0, 0); // shown for reference, never marked
    EXPECT_EQ(e.esito, 1);
    EXPECT_EQ(segni(), "_");
    EXPECT_EQ(e.pannello, EsitoSelezione::Pannello::Riempi);
    EXPECT_EQ(s.Movimento_Sel, 501);
    EXPECT_FALSE(p.Conferma_aperto);
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(SelezioneCarichi, SelectAllTakesTheAlikeLinesAndNoUnmarksThemAll) {
    linea(501, "12", 100);
    linea(502, "13", 100, "T2");
    linea(503, "15", 300);
    linea(504, "16", 100, "T1", "OLIVE01", "000123", QStringLiteral("150")); // processed
    s.Tipo_Conto = 2;

    // With no line marked there is no model to compare the others with, so the call warns and
    // leaves the panel alone.
    EsitoSelezione e = Molitura::Cmd_Tutti_Click(host(), s, righe, 0, kTitolo);
    EXPECT_EQ(testi(), QStringList{"Occorre selezionare almeno una riga"});
    EXPECT_EQ(e.pannello, EsitoSelezione::Pannello::Invariato);

    a.dialoghi.svuota();
    clic(0);
    e = Molitura::Cmd_Tutti_Click(host(), s, righe, 0, kTitolo);
    EXPECT_EQ(segni(), "X_X_");
    EXPECT_EQ(e.linea.mid(61, 8), "     400");
    EXPECT_EQ(e.indice, 0);
    a.dialoghi.rispondi(false);
    // Answering no removes every mark, including the one set by hand before selecting all, and
    // brings the count back to 0.
    Molitura::Cmd_Tutti_Conferma(host(), s, p, righe);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci().front().testo,
              "Sono state selezionate n.<2> Lavorazioni del Cliente, riferite ai documenti "
              "<15/12>. Confermi ? ");
    EXPECT_EQ(a.dialoghi.voci().front().titolo, "Selezione multipla di Carichi di Olive");
    EXPECT_EQ(segni(), "____");
    EXPECT_EQ(s.Totale_Righe, 0);
}

TEST_F(SelezioneCarichi, ResaleMarksTheFlagsOfEveryMarkedLoad) {
    testata(501, "2024-11-05", "13");
    // Two starting states are covered: load 500 has null flags and this one has only four
    // characters. Both must end as fifteen characters with 1 in the last place.
    riga(501, 1, "OLIVE01", 200, QVariant(), QVariant(), QStringLiteral("0000"));
    linea(500, "12", 1000);
    linea(501, "13", 200);
    clic(0);
    clic(1);
    // Clicking a line does not fill the panel at this level, so article and weight are entered by
    // hand; the sale message quotes them from there. 1200 is the sum of 1000 and 200.
    p.Molitura[11].testo = QStringLiteral("OLIVE01");
    p.Kg_Olive = QStringLiteral("1200");
    a.dialoghi.rispondi(true);
    const EsitoRivendita e = Molitura::Cmd_Vendita_Click(host(), s, p, righe, true, kTitolo);
    EXPECT_TRUE(e.rivendute);
    EXPECT_EQ(libero(500, 1, 6).toString(), "000000000000001");
    EXPECT_EQ(libero(501, 1, 6).toString(), "000000000000001");
    EXPECT_EQ(testi().last(), "Emettere Documento di Vendita di Olive con codice <OLIVE01> per "
                              "un totale di Kg. <1200> Non destinate alla molitura");
    EXPECT_EQ(segni(), "__");
    EXPECT_TRUE(righe[0].chiusa());
}

TEST_F(SelezioneCarichi, ResaleWithoutMarkedLineWritesNothing) {
    linea(500, "12", 1000);
    clic(0);
    clic(0); // unmarked again: the load stays in work
    // A current movement is set although no line is marked. The resale must go by the marks, and
    // by looking at this value alone it would flag load 500.
    s.Movimento_Sel = 500;
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    const EsitoRivendita e = Molitura::Cmd_Vendita_Click(host(), s, p, righe, true, kTitolo);
    EXPECT_FALSE(e.rivendute);
    EXPECT_EQ(testi().last(), "Occorre selezionare prima il documento da trattare");
    EXPECT_TRUE(libero(500, 1, 6).isNull());
}

TEST_F(SelezioneCarichi, ResaleOfAMissingRowWritesNoLoad) {
    linea(999, "99", 10); // no such movement; the lines are written from the last one
    linea(500, "12", 1000);
    clic(0);
    clic(1);
    a.dialoghi.rispondi(true);
    const EsitoRivendita e = Molitura::Cmd_Vendita_Click(host(), s, p, righe, true, kTitolo);
    EXPECT_FALSE(e.rivendute);
    // Writing starts from the last line, so load 500 is updated before the missing 999 fails. Null
    // flags here show that this first write was undone together with the rest.
    EXPECT_TRUE(libero(500, 1, 6).isNull());
    // The marks stay after a failure, so the selection still matches what is stored and can be
    // tried again.
    EXPECT_EQ(segni(), "XX");
    ASSERT_FALSE(testi().isEmpty());
    EXPECT_TRUE(testi().last().startsWith("Si è verificato il seguente errore nella Sub "
                                          "Cmd_Vendita_Click"));
}

} // namespace
