/*
 * Tests the milling run without the window, by setting the state of the workbench b directly and
 * reading the result that conferma() returns along with the database. A test selects loads with
 * prendi() or selezionaTutte(), changes fields or tables to create its case, and then confirms;
 * the order matters, because the run works on what was selected earlier. The cases cover the order
 * and numbering of the steps, several loads milled together, runs that must write nothing, and a
 * second run on a load already milled.
 */
#include "LavorazioneDiProva.h"

#include "milling/workbench/CalcoliLavorazione.h"
#include "support/SqlServerDiProva.h"

namespace {

class PassiLavorazione : public LavorazioneDiProva {
protected:
    QStringList tipiGenerati() {
        QStringList tipi;
        // The fixed limit of 500 means that loads added by a test need lower numbers, or they
        // would be listed as generated.
        const auto r = a.azienda.righe("SELECT cod_tipodoc FROM MG_MOVMAGT WHERE prg_movimento "
                                       "> 500 ORDER BY prg_movimento");
        for (const auto& riga : r.valore)
            tipi << riga.value(0).toString();
        return tipi;
    }
    // A further load of 05/11/2024 of member 000123, with its lot.
    void carico(int prg, const QString& numero, double kg) {
        // The number given is the movement number, and the lot takes its name from it: 490 gives
        // lot L490.
        testata(prg, "2024-11-05", numero);
        riga(prg, 1, "OLIVE01", kg);
        lottoCarico(prg, QStringLiteral("L%1").arg(prg));
    }
    void selezionaTutte() {
        cerca();
        for (int i = 0; i < b.righe.size(); ++i)
            b.clic(host(), i);
        // The date and the time go straight into the state, as prepared text with separators,
        // since no input field is there to format them.
        b.pannello.DT[5].testo = QStringLiteral("05/11/2024");
        m(39) = QStringLiteral("10:00");
        a.dialoghi.svuota();
    }
};

TEST_F(PassiLavorazione, LoadAndUnloadOperationWithAllTheOilKeptWritesNoOilMovement) {
    prendi();
    ASSERT_EQ(m(14), "T3");
    // The oil taken in charge is set equal to the oil obtained, so no difference is left to
    // unload. Neither SCI nor T3 is written, and the numbering starts with T2 at 501.
    m(9) = m(0);
    const EsitoLavorazione e = conferma();
    ASSERT_TRUE(e.registrata) << testi().join(" / ").toStdString();
    EXPECT_EQ(tipiGenerati(), (QStringList{"T2", "CSM", "021"}));
    EXPECT_FALSE(testi().join(u'|').contains("Olio'"));
    // Three numbers of seven digits: 0000501, 0000502 and 0000503.
    EXPECT_EQ(e.Movimenti_Generati, "000050100005020000503");
    // The places in docRun belong to the steps and not to the order of writing: a step that is
    // skipped keeps its place with an empty movement, and the processing document stays at 5 even
    // though it is the third one written.
    EXPECT_EQ(e.docRun[0].movimento, "");
    EXPECT_EQ(e.docRun[5].movimento, "503");
    // the oil flag of the milling data stays 0
    EXPECT_EQ(libero(500, 1, 1).toString().mid(65, 3), "011");
}

TEST_F(PassiLavorazione, TheUnloadOfTheDifferenceComesFirst) {
    prendi();
    const EsitoLavorazione e = conferma();
    ASSERT_TRUE(e.registrata) << testi().join(" / ").toStdString();
    // The oil fields stay as prendi() left them, so both oil movements are written, and the unload
    // must take the lower number.
    EXPECT_EQ(valore("SELECT cod_tipodoc FROM MG_MOVMAGT WHERE prg_movimento = 501"), "SCI");
    EXPECT_EQ(valore("SELECT cod_tipodoc FROM MG_MOVMAGT WHERE prg_movimento = 502"), "T3");
    EXPECT_EQ(e.docRun[0].tipo, "SCI");
    EXPECT_EQ(e.docRun[1].movimento, "502");
    EXPECT_EQ(e.docRun[5].numero, "1");
}

TEST_F(PassiLavorazione, TwoLoadsGiveTheirJoinedNumbersAndNoSeriesCounter) {
    carico(490, QStringLiteral("15"), 1000);
    selezionaTutte();
    ASSERT_EQ(b.stato.Totale_Righe, 2);
    const QString numeri = b.stato.Documenti_Selezionati;
    // Load 500 has document number 12. Both orders are accepted, so the test does not depend on
    // how the list is sorted.
    ASSERT_TRUE(numeri == "15/12" || numeri == "12/15") << numeri.toStdString();
    // The total is read before the run, so the expected value does not depend on what conferma()
    // does to the fields.
    const double olioBattuto = Molitura::numeroCampo(m(0));
    const EsitoLavorazione e = conferma(-1);
    ASSERT_TRUE(e.registrata) << testi().join(" / ").toStdString();
    // the joined numbers reach every step; a head with a party keeps the number before "/"
    for (const qint16 passo : {0, 1, 2})
        EXPECT_EQ(e.docRun[static_cast<size_t>(passo)].numero, numeri.section(u'/', 0, 0)) << passo;
    EXPECT_EQ(e.docRun[3].numero, numeri);
    EXPECT_EQ(valore("SELECT des_num_doc FROM MG_MOVMAGT WHERE cod_tipodoc = 'CSM'"), numeri);
    EXPECT_EQ(valore("SELECT des_num_doc FROM MG_MOVMAGT WHERE cod_tipodoc = '021'"), "1");
    // The joined numbers are used in place of a progressive one, so no counter row may appear for
    // the group.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC WHERE cod_gruppo_tipodoc = 'MOV'"), 0);
    // both loads share the oil and carry the same processing document
    const auto olio = [this](int prg) {
        // The oil is in the first ten characters of the text, padded with blanks.
        return Molitura::numeroCampo(libero(prg, 1, 1).toString().left(10));
    };
    // Without this check two shares of 0 would also add up to the total, and the comparison below
    // would prove nothing.
    EXPECT_GT(olioBattuto, 0);
    EXPECT_DOUBLE_EQ(olio(500) + olio(490), olioBattuto);
    EXPECT_EQ(libero(500, 1, 1).toString().mid(40, 7).trimmed(), "1");
    EXPECT_EQ(libero(490, 1, 1).toString().mid(40, 7).trimmed(), "1");
}

TEST_F(PassiLavorazione, ThreeLoadsGiveThreeOliveLotRowsFromTheBottomUp) {
    carico(480, QStringLiteral("13"), 2000);
    carico(490, QStringLiteral("14"), 3000);
    selezionaTutte();
    ASSERT_EQ(b.righe.size(), 3);
    QStringList attesi;
    // The expected lots are collected before the run, from the last row of the list to the first.
    for (int i = static_cast<int>(b.righe.size()) - 1; i >= 0; --i)
        attesi << (b.righe[i].movimento == 500 ? QStringLiteral("L500")
                                               : QStringLiteral("L%1").arg(b.righe[i].movimento));
    const qint32 alto = b.righe[0].movimento;
    const EsitoLavorazione e = conferma(-1);
    ASSERT_TRUE(e.registrata) << testi().join(" / ").toStdString();
    const QString olive = e.docRun[2].movimento;
    // The guard declared below lives until the end of the test, so the later query on the head
    // runs under it as well.
    QStringList lotti;
    // The test's own check, in the engine's order of insertion.
    const SqlServerDiProva::DellaProva dellaProva;
    const auto r =
        a.azienda.righe("SELECT Cod_Lotto FROM MG_LOTTI_RIG WHERE prg_movimento = ? ORDER BY rowid",
                        {olive.toInt()});
    for (const auto& riga : r.valore)
        lotti << riga.value(0).toString();
    EXPECT_EQ(lotti, attesi);
    // the list of the run is kept on the head of the topmost load
    EXPECT_EQ(valore("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = ?", {alto})
                  .toString(),
              e.Movimenti_Generati);
    for (const RigaListaDoc& riga : b.righe) {
        EXPECT_FALSE(riga.selezionata());
        EXPECT_FALSE(riga.senzaOlio());
    }
}

TEST_F(PassiLavorazione, AMovementNumberPastSevenDigitsWritesNothing) {
    // 9999999 is the highest number that fits the seven digits of the movement list; the next one,
    // 10000000, would need eight. Head, row and lot are renumbered together so that they still
    // belong to the same load.
    a.esegui("UPDATE MG_MOVMAGT SET prg_movimento = 9999999 WHERE prg_movimento = 500");
    a.esegui("UPDATE MG_MOVMAGR SET prg_movimento = 9999999 WHERE prg_movimento = 500");
    a.esegui("UPDATE MG_LOTTI_RIG SET prg_movimento = 9999999 WHERE prg_movimento = 500");
    prendi();
    const EsitoLavorazione e = conferma();
    EXPECT_FALSE(e.registrata);
    EXPECT_TRUE(testi().contains(
        "Il numero del movimento supera 9999999: impossibile registrare la lavorazione."))
        << testi().join(" / ").toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), 1);
    EXPECT_TRUE(libero(9999999, 1, 1).isNull());
}

TEST_F(PassiLavorazione, ALoadDeletedMeanwhileFailsTheRun) {
    prendi();
    // The row goes after the selection, so the run still holds a load that is no longer complete.
    // The head stays, which is why one movement is counted at the end.
    a.esegui("DELETE FROM MG_MOVMAGR WHERE prg_movimento = 500");
    const EsitoLavorazione e = conferma();
    EXPECT_FALSE(e.registrata);
    EXPECT_EQ(testi().last(), Molitura::kErroriGravi);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), 1);
}

TEST_F(PassiLavorazione, ALoadMilledAgainKeepsTheMovementsOfItsFirstRunListed) {
    prendi();
    ASSERT_TRUE(conferma().registrata) << testi().join(" / ").toStdString();
    const QString primaLista =
        valore("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = 500").toString();
    // Five movements of seven digits each.
    ASSERT_EQ(primaLista.size(), 35);

    // The load is now processed, and the search would leave it out with this filter on.
    sel.soloNonElaborati = false;
    cerca();
    ASSERT_EQ(b.righe.size(), 1);
    b.clic(host(), 0);
    ASSERT_EQ(b.stato.Riga_Elaborata, 1);
    // With no movement to generate, the run just updates the milling data. This is the case in
    // which the old list could be lost by writing an empty one over it.
    for (auto& g : b.pannello.Genera_Mov)
        g.spuntata = false;
    m(0) = QStringLiteral("160");
    m(2) = QStringLiteral("400");
    b.pannello.DT[5].testo = QStringLiteral("05/11/2024");
    m(39) = QStringLiteral("10:00");
    a.dialoghi.svuota();
    const EsitoLavorazione e = conferma();
    ASSERT_TRUE(e.registrata) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi().last().startsWith("Attenzione!! Sono state aggiornate solo"));
    EXPECT_EQ(valore("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = 500"),
              primaLista);
    EXPECT_EQ(libero(500, 1, 1).toString().left(10), "160       ");
    // the movements of the first run still count as generated
    EXPECT_EQ(libero(500, 1, 1).toString().mid(65, 3), "111");
    EXPECT_EQ(b.righe[0].testo().mid(70, 7), "    160");
}

} // namespace
