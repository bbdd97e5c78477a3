/*
 * Runs the oil register scans over a test database, mostly Esamina_x_DATA_ORA, and checks what
 * each run leaves behind: entries handed to the consumer, rows marked as printed, totals, log
 * lines and dialogs. A test first adds its movements to the three rows of the fixture, then builds
 * a StatoRegistroOlio with statoFinestra, sets its options and scans. The rule most tests turn on
 * is that an unload belonging to a milling or packaging load gets no entry of its own: it is
 * printed and marked with the load that carries it, or logged as discarded. The last fixture
 * counts database statements instead, to show that a longer register costs no extra reads.
 */
#include "ConsumatoreRegistrazioneOlio.h"
#include "RegistroOlioDiProva.h"

#include "oil/register/FiltroRegistroOlio.h"
#include "oil/register/ScansioniRegistroOlio.h"

#include <algorithm>

using namespace Olio;

namespace {

using T = TabellaTotaliOlio;

// Holds the filter and the consumer as members, so two scans in one test write to the same
// consumer and their results add up unless the test clears them.
class ScansioniRegistroOlio : public RegistroOlioDiProva {
protected:
    // The milling of the fixture: olives OLIVE1, unloaded by type SCM (movement 110 on
    // 04/03/2025, document 7) and the oil produced, loaded by type PRO (operation M1, "+-").
    void molitura() {
        articolo("OLIVE1", "Olive da molire", "KG", "OLI", "OLV", "ITA01");
        tipoDocumento("SCM", "Scarico molitura", "SCA", "");
        tipoDocumento("PRO", "Produzione olio", "CAR", "M1");
        // At 11:00 on 04/03 the unload falls after row 101 (03/03) and before row 102 (05/03). A
        // test that wants it carried must therefore put a load between the two.
        testata(110, "SCM", "2025-03-04", "11:00", "F", "000100", "7", "", "SCA");
        rigaArticolo(110, 1, "OLIVE1", 500, "KG", "SCA");
    }

    // Keeps the order of consumatore.voci, so an index found in this list is also the index of the
    // entry there.
    std::vector<ChiaveRigaMovimento> chiaviVoci() const {
        std::vector<ChiaveRigaMovimento> chiavi;
        for (const auto& v : consumatore.voci)
            chiavi.push_back(v.chiave);
        return chiavi;
    }
    // Index 0 is the text before the first bar. An index past the last column gives an empty
    // string and not a failure, so a wrong index shows up as a failed comparison.
    static QString colonna(const QString& riga, int indice) {
        return riga.split(u'|').value(indice);
    }
    QString flags(qint32 prg) {
        const auto r = azienda.scalare(
            "SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = ?", {prg});
        return r.valore ? Db::testo(*r.valore) : QString();
    }

    EsitoScansioneOlio dataOra(StatoRegistroOlio& stato) {
        // Kept in a named variable because the scans take the services by non-const reference,
        // which a temporary cannot bind to.
        auto s = servizi();
        return Esamina_x_DATA_ORA(stato, s, filtro, consumatore);
    }

    FiltroRegistroOlio filtro;
    ConsumatoreRegistrazioneOlio consumatore;
    // The rows of the fixture that a plain run accepts, in date order: 03/03, 05/03 and 07/03.
    const std::vector<ChiaveRigaMovimento> kTreRighe{{101, 1}, {102, 1}, {103, 1}};
};

TEST_F(ScansioniRegistroOlio, IlPannelloMostraLaRigaInEsame) {
    StatoRegistroOlio stato = statoFinestra();
    ASSERT_FALSE(dataOra(stato).fallimento);
    EXPECT_EQ(consumatore.pannelli,
              QStringList({" Articolo <OLIOSF>. Doc.n. 15 del 03/03/2025 Tipo Doc ACO",
                           " Articolo <OLIOSF>. Doc.n. 27/A del 05/03/2025 Tipo Doc VEO",
                           " Articolo <OLIOLT>. Doc.n. 16 del 07/03/2025 Tipo Doc ACO"}));

    // The first scan has already filled the list. Without this the second comparison would see six
    // panels instead of three.
    consumatore.pannelli.clear();
    stato = statoFinestra();
    stato.Sc_St = kStampaRiepiloghiCliFor;
    stato.Tp_Sel = QStringLiteral("1 - Olio Sfuso");
    auto s = servizi();
    ASSERT_FALSE(Esamina_MG_MOVMAGT(stato, s, filtro, consumatore).fallimento);
    // The same three rows, but no longer by date: document 16 of 07/03 now comes before 27/A of
    // 05/03. The panel follows the order in which each scan reads its rows.
    EXPECT_EQ(consumatore.pannelli,
              QStringList({" Articolo <OLIOSF>. Doc.n. 15 del 03/03/2025 Tipo Doc ACO",
                           " Articolo <OLIOLT>. Doc.n. 16 del 07/03/2025 Tipo Doc ACO",
                           " Articolo <OLIOSF>. Doc.n. 27/A del 05/03/2025 Tipo Doc VEO"}));
}

// The unload of 11:00 is held back until the next accepted row. Here that is load 111 at 12:00,
// whose type has the milling operation, so the olives are printed on the load's own two lines.
TEST_F(ScansioniRegistroOlio, LoScaricoDiMolituraVaColCaricoCheSegue) {
    molitura();
    testata(111, "PRO", "2025-03-04", "12:00", "F", "000100", "8", "", "CAR");
    rigaArticolo(111, 1, "OLIOSF", 90, "KG", "CAR");
    StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = kElaborazioneDefinitiva;
    ASSERT_FALSE(dataOra(stato).fallimento);
    const auto chiavi = chiaviVoci();
    // Five rows are read but there are four entries: 101, 111, 102 and 103. Row 110 appears only
    // inside the entry of 111.
    ASSERT_EQ(chiavi.size(), 4u);
    EXPECT_EQ(chiavi[1], (ChiaveRigaMovimento{111, 1}));
    const auto& carico = consumatore.voci[1].righe;
    // Quantities are printed with a decimal comma, three decimals and a dot for thousands, so this
    // is 90 kg and the balance below is one thousand two hundred and ninety.
    EXPECT_EQ(colonna(carico.Riga1, 8).trimmed(), "90,000");
    EXPECT_EQ(colonna(carico.Riga1, 9).trimmed(), "500,000");
    // The balance already includes this load: 1.200 before it plus 90. The 500 kg of olives do not
    // touch it, since they are kept on a balance of their own.
    EXPECT_EQ(colonna(carico.Riga1, 10).trimmed(), "1.290,000");
    // The second balance is the one of the unloaded olives.
    EXPECT_EQ(colonna(carico.Riga2, 10).trimmed(), "-500,000");
    // Both rows must be marked, although only the load has an entry; the carried unload counts as
    // printed with it.
    EXPECT_TRUE(stato.cambiamenti.statoStampato({110, 1}));
    EXPECT_TRUE(stato.cambiamenti.statoStampato({111, 1}));
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sca_Olive, 0, 1), 500);
    EXPECT_TRUE(log.righe.isEmpty());
}

TEST_F(ScansioniRegistroOlio, LoScaricoPortatoDaUnCaricoSenzaMolituraVieneScartato) {
    molitura();
    // The next accepted row is 102 (VEO, "S1": not in the list and no "+-").
    StatoRegistroOlio stato = statoFinestra();
    // The checks on marked rows below are made on a definitive run.
    stato.Tstampa = kElaborazioneDefinitiva;
    ASSERT_FALSE(dataOra(stato).fallimento);
    // Just one line is logged: the unload is dropped once, when row 102 turns out unable to carry
    // it, and is not offered again to row 103.
    ASSERT_EQ(log.righe.size(), 1);
    EXPECT_EQ(log.righe[0],
              "****Il movimento di <scarico> doc.n.7 del 04/03/2025 relativo all'articolo "
              "<OLIVE1>, Tipo Doc.<SCM>, Quantità:<500>,(id Testata 110), è stato <scartato> "
              "perchè non collegato a nessuna operazione di <carico>. Controllare");
    EXPECT_EQ(stato.Ok_Errori, 1);
    EXPECT_FALSE(stato.cambiamenti.statoStampato({110, 1}));
    // Losing the held unload does not harm the row that came after it: 102 is printed and marked
    // as usual.
    EXPECT_TRUE(stato.cambiamenti.statoStampato({102, 1}));
    // The olives enter the total only when a load carries them. The discarded 500 kg must leave it
    // at zero, or the summary would disagree with the printed lines.
    EXPECT_EQ(stato.totali.valore(T::Tot_Sca_Olive, 0, 1), 0);
    EXPECT_EQ(chiaviVoci(), kTreRighe);
}

// Covers the end of the scan: with no later row to settle the held unload, it has to be discarded
// after the last row is read, otherwise it would vanish without a log line.
TEST_F(ScansioniRegistroOlio, LoScaricoAncoraInSospesoAllaFineVieneScartato) {
    molitura();
    // The date is stored on the header and on the row, so both are moved together. 20/03 puts the
    // unload after row 103 of 07/03, the last one of the fixture.
    esegui(azienda, "UPDATE MG_MOVMAGT SET dat_movimento = '2025-03-20' WHERE prg_movimento = 110");
    esegui(azienda, "UPDATE MG_MOVMAGR SET dat_movimento = '2025-03-20' WHERE prg_movimento = 110");
    StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = kElaborazioneDefinitiva;
    ASSERT_FALSE(dataOra(stato).fallimento);
    ASSERT_EQ(log.righe.size(), 1);
    EXPECT_TRUE(log.righe[0].startsWith(
        "****Il movimento di <scarico> doc.n.7 del 20/03/2025 relativo all'articolo <OLIVE1>"));
    EXPECT_EQ(stato.Ok_Errori, 1);
    EXPECT_FALSE(stato.cambiamenti.statoStampato({110, 1}));
    // The three rows of the fixture; the discarded unload is not among them.
    EXPECT_EQ(stato.cambiamenti.stampati().size(), 3u);
}

TEST_F(ScansioniRegistroOlio, UnaDefinitivaDelSoloRiepilogoMarcaOgniRigaTrattata) {
    // Row 101 starts with the mark already in place, so the test covers a row marked before the
    // run as well as two that are not prepared here.
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000010000000' "
                    "WHERE prg_movimento = 101");
    StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = kElaborazioneDefinitiva;
    stato.Solo_Riepilogo = true;
    ASSERT_FALSE(dataOra(stato).fallimento);
    // A summary-only run prints no register line, yet the rows it has treated must still be
    // marked, as the next checks show.
    EXPECT_TRUE(consumatore.linee().isEmpty());
    ASSERT_EQ(stato.cambiamenti.stampati().size(), 3u);
    // All three rows end with the same text: 101 keeps the mark it had, with nothing added or
    // cleared, and the other two are given it.
    for (const auto& chiave : kTreRighe)
        EXPECT_EQ(stato.cambiamenti.statoStampato(chiave)->testo(), "000000010000000");
}

// Deriving from ScansioniRegistroOlio brings in its helpers and members, not its tests: those stay
// tied to the parent fixture and are not run a second time here.
class ConfezionamentoOlio : public ScansioniRegistroOlio {
protected:
    // Packaging load 130 (type CNF, operation "L" linked to "061") of packaged oil OLIOCF on
    // 10/03/2025; the caller adds movement 131.
    void SetUp() override {
        // Must come first: the articles, document types and movements below are written into the
        // database that the parent prepares.
        ScansioniRegistroOlio::SetUp();
        articolo("OLIOCF", "Olio extra vergine in bottiglia", "LT", "OLI", "CON", "ITA01");
        tipoDocumento("CNF", "Confezionamento", "CAR", "L", "061");
        tipoDocumento("061", "Scarico sfuso da distinta", "SCA", "");
        // Document 30 has no party. The tests give movement 131 the same date, hour, number and
        // empty party, so that it matches this load.
        testata(130, "CNF", "2025-03-10", "10:00", "F", QVariant(), "30", "", "CAR");
        rigaArticolo(130, 1, "OLIOCF", 1000, "LT", "CAR");
    }
};

// The linked unload has two rows, the bottled article itself and the bulk oil. Only the bulk row
// is joined to the load, and its litres are turned into kilograms on the way.
TEST_F(ConfezionamentoOlio, LoSfusoInLitriDellaDistintaDiventaChili) {
    testata(131, "061", "2025-03-10", "10:00", "F", QVariant(), "30", "", "SCA");
    rigaArticolo(131, 1, "OLIOCF", 1000, "LT", "SCA");
    rigaArticolo(131, 2, "OLIOLT", 1000, "LT", "SCA");
    StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = kElaborazioneDefinitiva;
    ASSERT_FALSE(dataOra(stato).fallimento);
    const auto chiavi = chiaviVoci();
    // Looked up by key, because the entry's position depends on the rows of the fixture that come
    // before it.
    const auto carico = std::find(chiavi.begin(), chiavi.end(), ChiaveRigaMovimento{130, 1});
    ASSERT_NE(carico, chiavi.end());
    const auto& voce = consumatore.voci[carico - chiavi.begin()];
    // 1000 litres of bulk oil at 0,916 kg per litre give 916 kg. The 1000 LT of row 1, the bottled
    // article, add nothing.
    EXPECT_EQ(colonna(voce.righe.Riga1, 9).trimmed(), "916,000");
    EXPECT_EQ(colonna(voce.righe.Riga2, 4), "LT  ");
    EXPECT_TRUE(stato.cambiamenti.statoStampato({130, 1}));
    EXPECT_TRUE(stato.cambiamenti.statoStampato({131, 2}));
    // Row 1 of the unload is the packaged article and not bulk oil, so it is not the row carried
    // by the load and stays unmarked.
    EXPECT_FALSE(stato.cambiamenti.statoStampato({131, 1}));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// When a load is left out of the upload, the bulk row attached to it has to go too. If it stayed
// pending, the next packaging load would print oil it never used.
TEST_F(ConfezionamentoOlio, LoSfusoDiUnCaricoScartatoDaiFileVaViaColCarico) {
    testata(131, "061", "2025-03-10", "10:00", "F", QVariant(), "30", "", "SCA");
    rigaArticolo(131, 1, "OLIOLT", 1000, "LT", "SCA");
    // The packaging operation becomes one that needs a note, and no note is given.
    esegui(azienda, "UPDATE MG_TIPODOC SET des_campo_libero1 = 'G9 ' || substr(des_campo_libero1, "
                    "4) WHERE cod_tipodoc = 'CNF'");
    // The next accepted load is a packaging operation too: it must not carry 131.
    tipoDocumento("CNA", "Confezionamento altro", "CAR", "L");
    // Dated the day after the refused load, so it is read while a wrongly kept bulk row would
    // still be waiting.
    testata(135, "CNA", "2025-03-11", "10:00", "F", "000100", "35", "", "CAR");
    rigaArticolo(135, 1, "OLIOCF", 10, "LT", "CAR");
    StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = kElaborazioneDefinitiva;
    stato.Genera_File_UpLoad = true;
    ASSERT_FALSE(dataOra(stato).fallimento);
    const auto chiavi = chiaviVoci();
    EXPECT_EQ(std::count(chiavi.begin(), chiavi.end(), ChiaveRigaMovimento{130, 1}), 0);
    const auto avvisi = dialoghi.voci();
    // Exactly one notice for document 30, however often the scan looks at the load. Other dialogs
    // are not ruled out by this check.
    EXPECT_EQ(
        std::count_if(avvisi.begin(), avvisi.end(),
                      [](const auto& voce) {
                          return voce.testo ==
                                 "Il doc.n.30 del 10/03/2025 Tipo Doc CNF non ha la Annotazione "
                                 "<obbligatoria> per la generazione del file Upload e "
                                 "pertanto verrà scartato.";
                      }),
        1);
    // The log gives the quantity after conversion: 1000 litres at 0,916 are reported as 916.
    EXPECT_EQ(log.righe,
              QStringList({"****Il movimento di <scarico> doc.n.30 del 10/03/2025 relativo "
                           "all'articolo <OLIOLT>, Tipo Doc.<061>, Quantità:<916>,(id Testata "
                           "131), è stato <scartato> perchè non collegato a nessuna operazione "
                           "di <carico>. Controllare"}));
    EXPECT_EQ(stato.Ok_Errori, 1);
    EXPECT_FALSE(stato.cambiamenti.statoStampato({130, 1}));
    EXPECT_FALSE(stato.cambiamenti.statoStampato({131, 1}));
    const auto altro = std::find(chiavi.begin(), chiavi.end(), ChiaveRigaMovimento{135, 1});
    ASSERT_NE(altro, chiavi.end());
    // Ten blanks fill the whole column: load 135 is printed with no bulk quantity at all, not with
    // a zero.
    EXPECT_EQ(colonna(consumatore.voci[altro - chiavi.begin()].righe.Riga1, 9), QString(10, u' '));
    // The 50 come from the fixture's own rows. Had the discarded bulk oil been counted, the total
    // would be 966.
    EXPECT_EQ(stato.totali.valore(T::Tot_Sca_Sfuso, 0, 1), 50);
}

// A load has room for a single bulk row. The first one met is joined to it, while a second is
// logged, counted as an error and left unmarked, so its 40 kg are not lost in silence.
TEST_F(ConfezionamentoOlio, UnaSecondaRigaSfusaVieneSegnalataENonMarcata) {
    testata(131, "061", "2025-03-10", "10:00", "F", QVariant(), "30", "", "SCA");
    rigaArticolo(131, 1, "OLIOLT", 1000, "LT", "SCA");
    rigaArticolo(131, 2, "OLIOSF", 40, "KG", "SCA");
    StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = kElaborazioneDefinitiva;
    ASSERT_FALSE(dataOra(stato).fallimento);
    ASSERT_EQ(log.righe.size(), 1);
    EXPECT_TRUE(log.righe[0].startsWith("****Il movimento di <scarico> doc.n.30 del 10/03/2025 "
                                        "relativo all'articolo <OLIOSF>, Tipo Doc.<061>, "
                                        "Quantità:<40>,(id Testata 131)"));
    EXPECT_EQ(stato.Ok_Errori, 1);
    EXPECT_TRUE(stato.cambiamenti.statoStampato({131, 1}));
    EXPECT_FALSE(stato.cambiamenti.statoStampato({131, 2}));
}

// With all depots selected, a depot missing from the list is given a new column when its first row
// turns up, so its quantities do not end up in another depot's totals.
TEST_F(ScansioniRegistroOlio, SuTuttiIDepositiUnDepositoFuoriListaHaLaSuaColonna) {
    esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                    "('005', 1, 'Deposito terzi')");
    testata(140, "ACO", "2025-03-12", "09:00", "F", "000100", "40", "", "CAR", "005");
    rigaArticolo(140, 1, "OLIOSF", 70, "KG", "CAR", "005");
    StatoRegistroOlio stato = statoFinestra();
    stato.TuttiIDepositi = true;
    ASSERT_FALSE(dataOra(stato).fallimento);
    EXPECT_EQ(consumatore.voci.size(), 4u);
    const int colonna005 = stato.totali.colonnaDi("005");
    // Stops the test here if the column is not the expected one, since the index is used to read
    // the totals below.
    ASSERT_EQ(colonna005, 1);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Car_Sfuso, colonna005, 1), 70);
    // Column 0 must not take the 70 kg of depot 005; with them it would read 361,6.
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Car_Sfuso, 0, 1), 291.6);
}

// Guards against a fixed limit of one hundred origins: the 101st must have its own place in the
// totals, and its article must be printed like the others.
TEST_F(ScansioniRegistroOlio, LaCentounesimaOrigineEPresa) {
    for (int i = 1; i <= 100; ++i)
        esegui(azienda,
               "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) "
               "VALUES (?, '1', '2', 'Origine')",
               {QStringLiteral("ZZ%1").arg(i, 3, 10, QChar(u'0'))});
    articolo("OLIOZZ", "Olio dell'ultima origine", "KG", "OLI", "SFU", "ZZ100");
    testata(150, "ACO", "2025-03-15", "09:00", "F", "000100", "50", "", "CAR");
    rigaArticolo(150, 1, "OLIOZZ", 12, "KG", "CAR");
    // Built after the inserts, because the number of origins is already checked on the state
    // before any scan has run.
    StatoRegistroOlio stato = statoFinestra();
    ASSERT_EQ(stato.PCatOlio(), 101);
    ASSERT_FALSE(dataOra(stato).fallimento);
    EXPECT_EQ(consumatore.voci.size(), 4u);
    // The third index is the origin's position, counted from 1. The fixture's own origin takes 1,
    // so ZZ001 to ZZ100 take 2 to 101.
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Car_Sfuso, 0, 101), 12);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

} // namespace

namespace {

// Movement groups of five rows of the same articles, parties and origins: a packaging load of
// lot-managed bottles with its bill-of-materials unload, a load of processed olives linked to
// two bulk movements of February, a milling unload and the load that carries it.
class LettureScansioneOlio : public ScansioniRegistroOlio {
protected:
    void SetUp() override {
        ScansioniRegistroOlio::SetUp();
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_MOVMAGT");
        // Called for the article and document types it defines. It also writes movement 110, which
        // is why the movements are deleted again straight after.
        molitura();
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_MOVMAGT");
        articolo("OLIOCF", "Olio extra vergine in bottiglia", "LT", "OLI", "CON", "ITA01");
        // With lots managed on the article, the scan has a lot to look up for every packaging
        // load, one of the reads whose number must not grow with the rows.
        esegui(azienda, "UPDATE MG_ARTBASE SET flg_gest_lotti = '1' WHERE Cod_Art = 'OLIOCF'");
        tipoDocumento("CNF", "Confezionamento", "CAR", "L", "061");
        tipoDocumento("061", "Scarico sfuso da distinta", "SCA", "");
        tipoDocumento("T0A", "Olive lavorate", "CAR", "");
    }

    void gruppi(int quanti) {
        // Clears what an earlier call wrote, so the same numbers can be used again when a test
        // asks first for 2 groups and then for 40.
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_MOVMAGT");
        esegui(azienda, "DELETE FROM MG_LOTTI_RIG");
        for (int g = 0; g < quanti; ++g) {
            // Group 0 takes 1000 to 1004 and group 39 takes 1390 to 1394. The linked movements
            // start at 5000, so the two ranges stay apart below 400 groups.
            const qint32 base = 1000 + 10 * g;
            // A day's groups one after the other.
            const QString data = QDate(2025, 3, 1).addDays(g % 28).toString(Qt::ISODate);
            // Groups sharing a day are an hour apart: group 0 is on 1 March at 06 and group 28 on
            // the same day at 07. Their rows never interleave, so each unload is followed by its
            // own load.
            const auto ora = [g](int minuto) {
                return QStringLiteral("%1:%2")
                    .arg(6 + g / 28, 2, 10, QChar(u'0'))
                    .arg(minuto, 2, 10, QChar(u'0'));
            };
            const QString n = QString::number(base);
            testata(base, "CNF", data, ora(0), "F", "000100", n, "", "CAR");
            rigaArticolo(base, 1, "OLIOCF", 10, "LT", "CAR");
            esegui(azienda,
                   "INSERT INTO MG_LOTTI_RIG (guid_lotto, prg_movimento, prg_movimento_riga, "
                   "cod_art, Cod_Lotto) VALUES (?, ?, 1, 'OLIOCF', ?)",
                   {QStringLiteral("G%1").arg(base), base, QStringLiteral("L%1").arg(base)});
            testata(base + 1, "061", data, ora(0), "F", QVariant(), n, "", "SCA");
            rigaArticolo(base + 1, 1, "OLIOLT", 10, "LT", "SCA");
            // Two linked movements for each group, 5000 and 5001 for the first, so that no group
            // can reuse what was read for another. Dated in February, they give no entry of their
            // own.
            const qint32 collegato = 5000 + 2 * g;
            for (const qint32 prg : {collegato, collegato + 1}) {
                testata(prg, "ACO", "2025-02-10", "08:00", "F", "000100", "1", "", "CAR");
                rigaArticolo(prg, 1, "OLIOSF", 3, "KG", "CAR");
            }
            // The last argument joins the two linked numbers, seven digits each: 0005000 and
            // 0005001 for group 0. The padding gives each number a fixed width. The depot is
            // passed only to reach that argument.
            testata(base + 2, "T0A", data, ora(2), "C", "000200", n, "", "CAR", "000",
                    QStringLiteral("%1%2")
                        .arg(collegato, 7, 10, QChar(u'0'))
                        .arg(collegato + 1, 7, 10, QChar(u'0')));
            rigaArticolo(base + 2, 1, "OLIVE1", 40, "KG", "CAR");
            // One minute before the load of the same group, with no row between them, so the load
            // finds this unload pending and carries it.
            testata(base + 3, "SCM", data, ora(3), "F", "000100", n, "", "SCA");
            rigaArticolo(base + 3, 1, "OLIVE1", 50, "KG", "SCA");
            testata(base + 4, "PRO", data, ora(4), "F", "000100", n, "", "CAR");
            rigaArticolo(base + 4, 1, "OLIOSF", 8, "KG", "CAR");
        }
    }

    // The statements of a trial run over the rows, with the run's own cache and objects.
    quint64 istruzioniProva(int righeAttese) {
        // A new cache for each run. With a shared one the second run would find tables already
        // read by the first, and the two counts could not be compared.
        CacheLetture cacheRun{host()};
        Olio::ServiziRegistroOlio s{host(), cacheRun, log};
        FiltroRegistroOlio filtroRun;
        ConsumatoreRegistrazioneOlio consumatoreRun;
        StatoRegistroOlio stato = statoFinestra();
        // Both databases are counted, so a read moved from one to the other cannot hide from the
        // test.
        const quint64 prima = azienda.istruzioniEseguite() + comune.istruzioniEseguite();
        EXPECT_FALSE(Esamina_x_DATA_ORA(stato, s, filtroRun, consumatoreRun).fallimento);
        const quint64 dopo = azienda.istruzioniEseguite() + comune.istruzioniEseguite();
        // Each group prints its packaging load, its olives and its milling load.
        EXPECT_EQ(static_cast<int>(consumatoreRun.voci.size()), righeAttese / 5 * 3);
        // The check above does not stop the function, so an empty list has to be kept away from
        // front().
        if (!consumatoreRun.voci.empty()) {
            const auto& confezione = consumatoreRun.voci.front().righe;
            EXPECT_EQ(colonna(confezione.Riga2, 6).trimmed(), "L1000");
            // 10 litres of bulk oil at 0,916 kg each.
            EXPECT_EQ(colonna(confezione.Riga1, 9).trimmed(), "9,160");
            const auto& olive = consumatoreRun.voci[1].righe;
            // The 3 kg of each linked February movement, one per column. They prove that the links
            // were really followed, so the count of statements includes that work.
            EXPECT_EQ(colonna(olive.Riga2, 8).trimmed(), "3,000");
            EXPECT_EQ(colonna(olive.Riga2, 9).trimmed(), "3,000");
        }
        return dopo - prima;
    }
};

TEST_F(LettureScansioneOlio, LeRigheNonAggiungonoLetture) {
    gruppi(2);
    const quint64 dieci = istruzioniProva(10);
    gruppi(40);
    const quint64 duecento = istruzioniProva(200);
    // Equal, not merely close: twenty times the rows must cost the same number of statements. A
    // single read made per row or per group would break this.
    EXPECT_EQ(duecento, dieci);
    EXPECT_TRUE(log.righe.isEmpty()) << log.righe.join(u'\n').toStdString();
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// A scan whose read fails gives the failure back under its routine and shows nothing: the run
// that called it shows it once.
TEST_F(ScansioniRegistroOlio, LaLetturaFallitaTornaAlChiamanteSenzaMostrarsi) {
    using Scansione = EsitoScansioneOlio (*)(StatoRegistroOlio&, ServiziRegistroOlio&,
                                             FiltroRigheOlio&, ConsumatoreRigheOlio&);
    // The name given back is not always that of the function: Esamina_MG_MOVMAGT reports its
    // failure as Esamina_MOVMAGT.
    const struct {
        Scansione scansione;
        const char* routine;
    } casi[] = {{Esamina_MG_MOVMAGR, "Esamina_MG_MOVMAGR"},
                {Esamina_x_DATA_ORA, "Esamina_x_DATA_ORA"},
                {Esamina_MG_MOVMAGT, "Esamina_MOVMAGT"}};
    // Without the table of movement rows all three scans fail on their read.
    esegui(azienda, "DROP TABLE MG_MOVMAGR");
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.routine);
        StatoRegistroOlio stato = statoFinestra();
        auto s = servizi();
        const EsitoScansioneOlio esito = caso.scansione(stato, s, filtro, consumatore);
        // Leaves the test when there is no failure to look at, because the next lines read through
        // it.
        ASSERT_TRUE(esito.fallimento);
        EXPECT_EQ(esito.fallimento->routine, caso.routine);
        EXPECT_FALSE(esito.fallimento->errore.ok());
        EXPECT_TRUE(dialoghi.voci().isEmpty());
        // A failed read must not leave a count of movements behind in the state.
        EXPECT_EQ(stato.PMovMag, 0);
    }
}

} // namespace
