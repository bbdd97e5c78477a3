/*
 * These tests run the register's scans over a small set of movements and compare what comes out:
 * row keys in order, the unload carried by each row, totals, counters and log lines. A scripted
 * filter decides row by row what passes and turns milling unloads into a pending record, which the
 * scan then hands to a later row or reports in the log. A recording consumer notes each call it
 * gets, so that a test can compare whole lists. Tests add their own headers and rows to movements
 * 101 to 103 of the base fixture, take a fresh state from statoFinestra() and then run a scan. The
 * first two tests call the unload functions directly, without a full scan.
 */
#include "RegistroOlioDiProva.h"

#include "oil/register/AbbinamentoScarichiOlio.h"
#include "oil/register/ScansioniRegistroOlio.h"

using namespace Olio;

namespace {

using T = TabellaTotaliOlio;

// A filter that takes every article row of the chosen depot as bulk oil of its origin and
// turns the rows of the milling unload type into the pending unload, as the register's does.
class FiltroDiProva final : public FiltroRigheOlio {
public:
    // Salta starts at 1, so each early return leaves the row out, and just the last path sets it
    // to 0. Row 110/1 of type SCM comes back with Salta 1 and valori.Riga_Scar filled, while row
    // 111/1 of type PRO comes back with Salta 0 and goes on to the consumer.
    EsitoFiltroOlio Filtra_Movimenti(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                     MovimentoOlio& riga, ValoriScansioneOlio& valori) override {
        EsitoFiltroOlio esito;
        esito.Salta = 1;
        if (!riga.rigaArticolo())
            return esito;
        if (!stato.TuttiIDepositi && riga.codDepMov() != stato.CodDepSel)
            return esito;
        valori.St = 1;
        valori.Tp_Doc = riga.testoTestata("cod_tipodoc");
        // The type's text is read before the unload branch, so the values are complete for an
        // unload row as well as for a printed one.
        valori.Lib_Doc = servizi.cache.Leggi_MG_TIPODOC(3, valori.Tp_Doc).valore;
        stato.Ind_Cat = 1;
        // The unload travels in valori while Salta stays 1: it gets no register row of its own but
        // waits for a later row to carry it. UltimaData is left alone too, since the return comes
        // before it is set.
        if (valori.Tp_Doc == stato.Tp_Doc_Scarico) {
            valori.Riga_Scar =
                Salva_Riga_di_Scarico(stato, servizi, riga, valori.Tp_Doc, 3,
                                      riga.valoreRiga("Qta_Merce").toDouble(), esito.fallimenti);
            return esito;
        }
        // Year first, so that comparing the texts compares the dates: 04/03/2025 becomes 20250304.
        stato.UltimaData = riga.datMovimento().toString("yyyyMMdd");
        esito.Salta = 0;
        return esito;
    }
    void Aggiorna_Num_Operazione(StatoRegistroOlio& stato, const MovimentoOlio&) override {
        ++stato.Num_Op_UpLoad;
    }
};

// Records what reaches it: each row's key and the unload it carries.
class ConsumatoreDiProva final : public ConsumatoreRigheOlio {
public:
    void Prepara_Intestazione(StatoRegistroOlio&, ServiziRegistroOlio&) override { ++intestazioni; }
    // Advances PMovMag itself, which lets a test read the number of printed rows from the state. A
    // row without an unload adds an empty string, so scarichi stays in step with stampate, index
    // by index.
    void Stampa_Riga_Registro(StatoRegistroOlio& stato, ServiziRegistroOlio&,
                              const MovimentoOlio& riga,
                              const ValoriScansioneOlio& valori) override {
        ++stato.PMovMag;
        stampate.push_back(riga.chiave());
        scarichi << (valori.Riga_Scar ? valori.Riga_Scar->articolo : QString());
    }
    void Elabora_X_Riep_Periodico_Mov(StatoRegistroOlio&, ServiziRegistroOlio&,
                                      const MovimentoOlio& riga,
                                      const ValoriScansioneOlio&) override {
        riepilogo.push_back(riga.chiave());
    }
    // Shares the scarichi list with the register print but leaves PMovMag as it is. A test tells
    // the two prints apart by whether controllo or stampate was filled.
    void Elabora_X_Stampa_Controllo(StatoRegistroOlio&, ServiziRegistroOlio&,
                                    const MovimentoOlio& riga,
                                    const ValoriScansioneOlio& valori) override {
        controllo.push_back(riga.chiave());
        scarichi << (valori.Riga_Scar ? valori.Riga_Scar->articolo : QString());
    }
    void Verifica_X_Caricamento_ANAGFCTO(StatoRegistroOlio&, ServiziRegistroOlio&,
                                         const MovimentoOlio& riga, ValoriScansioneOlio&) override {
        anagrafiche.push_back(riga.chiave());
    }
    // The message is handed back whatever the answer is, so one test can check both the logging of
    // messages and the cancel. With annullaA left at 0 no movement of these tests cancels.
    qint16 Prepara_Riga_OPERREGI(StatoRegistroOlio&, ServiziRegistroOlio&,
                                 const MovimentoOlio& riga, const ValoriScansioneOlio&,
                                 QString& messaggio) override {
        esportate.push_back(riga.chiave());
        messaggio = messaggioOperregi;
        return riga.prgMovimento() == annullaA ? kRispostaExportAnnullato : 0;
    }
    // Notes "movement:category:PMovMag" at the moment of the call, so "103:2:2" is movement 103,
    // category 2, with the counter at 2. The counter is read here and not advanced.
    void Elabora_X_Riep_Periodico_Cli_For(StatoRegistroOlio& stato, ServiziRegistroOlio&,
                                          const MovimentoOlio& riga, qint16 categoria) override {
        perParte << QStringLiteral("%1:%2:%3")
                        .arg(riga.prgMovimento())
                        .arg(categoria)
                        .arg(stato.PMovMag);
    }
    // Goes into the same list as the rows, which lets a test check that the summary comes after
    // the rows of its own party.
    void Stampa_Riepilogo_Periodico_Cli_For(StatoRegistroOlio&, ServiziRegistroOlio&,
                                            const QString& codice, const QString& tipo) override {
        perParte << QStringLiteral("riepilogo %1 %2").arg(codice, tipo);
    }

    int intestazioni = 0;
    std::vector<ChiaveRigaMovimento> stampate, riepilogo, controllo, anagrafiche, esportate;
    QStringList scarichi, perParte;
    QString messaggioOperregi;
    qint32 annullaA = 0;
};

class AbbinamentoScarichiOlio : public RegistroOlioDiProva {
protected:
    // The base SetUp runs first because the article and the two document types are added to the
    // company it prepares. PRO differs from a plain load by the "M1" in its last argument; the
    // pairing tests depend on that, since a pending unload goes with a PRO load and is discarded
    // without one.
    void SetUp() override {
        RegistroOlioDiProva::SetUp();
        articolo("OLIVE1", "Olive da molire", "KG", "OLI", "OLV", "ITA01");
        tipoDocumento("SCM", "Scarico molitura", "SCA", "");
        tipoDocumento("PRO", "Produzione olio", "CAR", "M1");
    }
    // Milling unload 110 (document 7, 04/03/2025, 500 KG of OLIVE1).
    void scaricoMolitura(const QString& data = "2025-03-04") {
        testata(110, "SCM", data, "11:00", "F", "000100", "7", "", "SCA");
        rigaArticolo(110, 1, "OLIVE1", 500, "KG", "SCA");
    }
    // The services are new at each call, but filter and consumer belong to the fixture: a second
    // scan in the same test appends to the consumer's lists unless the test clears them.
    EsitoScansioneOlio dataOra(StatoRegistroOlio& stato) {
        auto s = servizi();
        return Esamina_x_DATA_ORA(stato, s, filtro, consumatore);
    }
    // Repeats the number, date, article, type and quantity written by scaricoMolitura() with its
    // default date. A change to that movement has to be made here as well.
    const QString kScartato110 =
        "****Il movimento di <scarico> doc.n.7 del 04/03/2025 relativo all'articolo <OLIVE1>, "
        "Tipo Doc.<SCM>, Quantità:<500>,(id Testata 110), è stato <scartato> perchè non "
        "collegato a nessuna operazione di <carico>. Controllare";

    FiltroDiProva filtro;
    ConsumatoreDiProva consumatore;
};

// Checks the fixed-width text of the work record, where every field must keep its width. The silo
// name is cut to ten characters, SILO-NUMER, the lot is padded to 20 and the article to 15, for 69
// characters in total.
TEST_F(AbbinamentoScarichiOlio, IlRecordDiLavoroEIlSuoTesto) {
    scaricoMolitura();
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero4 = 'SILO-NUMERO-12', "
                    "des_campo_libero5 = 'L25/03' WHERE prg_movimento = 110");
    // Without a WHERE every origin gets 007, so the result does not depend on which origin row the
    // article leads to. The updates come before the services and the movement are read.
    esegui(azienda, "UPDATE XX_TAB_ORIGINE SET Sp_Ori = '007'");
    StatoRegistroOlio stato = statoFinestra();
    stato.Ind_Cat = 1;
    auto s = servizi();
    const MovimentoOlio riga = movimento(110);
    std::vector<Fallimento> fallimenti;
    // The quantity passed, 500.25, differs on purpose from the 500 stored on the row: both the
    // record and its description must show the one passed.
    const RigaDiScarico scarico =
        Salva_Riga_di_Scarico(stato, s, riga, "SCM", 3, 500.25, fallimenti);
    EXPECT_EQ(scarico.testo(), QStringLiteral("SILO-NUMER2 1 007500.25       ") +
                                   QStringLiteral("L25/03").leftJustified(20) +
                                   QStringLiteral("31  OLIVE1         "));
    EXPECT_EQ(scarico.testo().size(), 69);
    EXPECT_EQ(scarico.righe, (std::vector<ChiaveRigaMovimento>{{110, 1}}));
    EXPECT_TRUE(scarico.descrizione.startsWith("Il movimento di <scarico> doc.n.7 del 04/03/2025"));
    EXPECT_TRUE(scarico.descrizione.contains("Quantità:<500.25>"));
}

// Unload 131 has three rows: OLIOCF is packed and passed over, OLIOLT is the first bulk row and is
// taken, OLIOSF is a second bulk row and ends up in the log.
TEST_F(AbbinamentoScarichiOlio, LaDistintaInLitriDiventaChiliELaSecondaRigaSfusaESegnalata) {
    articolo("OLIOCF", "Olio in bottiglia", "LT", "OLI", "CON", "ITA01");
    tipoDocumento("061", "Scarico sfuso da distinta", "SCA", "");
    testata(130, "ACO", "2025-03-10", "10:00", "F", QVariant(), "29", "", "CAR");
    testata(131, "061", "2025-03-10", "10:00", "F", QVariant(), "30", "B", "SCA");
    rigaArticolo(131, 1, "OLIOCF", 1000, "LT", "SCA");
    rigaArticolo(131, 2, "OLIOLT", 1000, "LT", "SCA");
    rigaArticolo(131, 3, "OLIOSF", 40, "KG", "SCA");
    // 104 follows movement 103 but is of another type; 140 follows no movement of the period.
    testata(104, "VEO", "2025-04-10", "10:00", "C", "000200", "31", "", "SCA");
    testata(140, "061", "2025-04-10", "10:00", "F", QVariant(), "32", "", "SCA");
    StatoRegistroOlio stato = statoFinestra();
    stato.Ind_Cat = 1;
    auto s = servizi();
    ScarichiDistintaOlio distinta;
    const auto trovato = distinta.scarico(stato, s, 131);
    ASSERT_TRUE(trovato.ok);
    ASSERT_NE(trovato.scarico, nullptr);
    EXPECT_EQ(trovato.scarico->tipo, "061");
    ASSERT_EQ(trovato.scarico->righe.size(), 3u);
    // 999 was never inserted, so a number without a header must also give a null unload.
    for (const qint32 prg : {104, 140, 999})
        EXPECT_EQ(distinta.scarico(stato, s, prg).scarico, nullptr) << prg;

    const auto sfuso =
        Esamina_MG_MOVMAGR_X_Scarico_Sfuso(stato, s, trovato.scarico->righe, trovato.scarico->tipo);
    // ASSERT rather than EXPECT, because the lines below dereference the optional row.
    ASSERT_EQ(sfuso.Salta, 0);
    ASSERT_TRUE(sfuso.riga);
    // 1000 litres at 0.916 kg per litre make 916 kg.
    EXPECT_DOUBLE_EQ(sfuso.riga->quantita, 916);
    EXPECT_EQ(sfuso.riga->articolo, "OLIOLT");
    EXPECT_EQ(sfuso.riga->righe, (std::vector<ChiaveRigaMovimento>{{131, 2}}));
    ASSERT_EQ(log.righe.size(), 1);
    EXPECT_TRUE(log.righe[0].startsWith("****Il movimento di <scarico> doc.n.30/B del 10/03/2025 "
                                        "relativo all'articolo <OLIOSF>, Tipo Doc.<061>, "
                                        "Quantità:<40>,(id Testata 131)"));
    EXPECT_EQ(stato.Ok_Errori, 1);
    // Choosing the bulk row, even with a warning logged, must queue no database change.
    EXPECT_TRUE(stato.cambiamenti.vuoto());

    // With just the packed row left there is nothing to pair, so the answer is Salta 1 and no row.
    const std::vector<MovimentoOlio> soloConfezionato{trovato.scarico->righe.front()};
    const auto nessuna = Esamina_MG_MOVMAGR_X_Scarico_Sfuso(stato, s, soloConfezionato, "061");
    EXPECT_EQ(nessuna.Salta, 1);
    EXPECT_FALSE(nessuna.riga);
}

// The edges of March are tested by date: 105 on the 31st at 23:59 is in, while 106 on 1 April at
// 00:00 and 107 on 28 February are out. 108 falls within the period but belongs to depot 001. 104
// has a higher number than 101 but an earlier time, so it comes first.
TEST_F(AbbinamentoScarichiOlio, ScansioneInOrdineDiDataOraEPeriodoComeDate) {
    testata(104, "ACO", "2025-03-03", "07:00", "F", "000100", "17", "", "CAR");
    rigaArticolo(104, 1, "OLIOSF", 1, "KG", "CAR");
    testata(105, "ACO", "2025-03-31", "23:59", "F", "000100", "18", "", "CAR");
    rigaArticolo(105, 1, "OLIOSF", 1, "KG", "CAR");
    testata(106, "ACO", "2025-04-01", "00:00", "F", "000100", "19", "", "CAR");
    rigaArticolo(106, 1, "OLIOSF", 1, "KG", "CAR");
    testata(107, "ACO", "2025-02-28", "12:00", "F", "000100", "20", "", "CAR");
    rigaArticolo(107, 1, "OLIOSF", 1, "KG", "CAR");
    testata(108, "ACO", "2025-03-08", "09:00", "F", "000100", "21", "", "CAR", "001");
    rigaArticolo(108, 1, "OLIOSF", 1, "KG", "CAR", "001");

    StatoRegistroOlio stato = statoFinestra();
    ASSERT_FALSE(dataOra(stato).fallimento);
    EXPECT_EQ(consumatore.stampate,
              (std::vector<ChiaveRigaMovimento>{{104, 1}, {101, 1}, {102, 1}, {103, 1}, {105, 1}}));
    EXPECT_EQ(consumatore.intestazioni, 1);
    EXPECT_EQ(stato.PMovMag, 5);
    EXPECT_EQ(stato.Num_Op_UpLoad, 5);

    // The consumer outlives the first scan, so its list is emptied by hand; the counters restart
    // with the new state.
    consumatore.stampate.clear();
    stato = statoFinestra();
    stato.Tipo_Ordinamento = 1;
    auto s = servizi();
    // This scan does not go by time within a day: 101 now precedes 104, the lower number first,
    // while the days stay in order.
    ASSERT_FALSE(Esamina_MG_MOVMAGR(stato, s, filtro, consumatore).fallimento);
    EXPECT_EQ(consumatore.stampate,
              (std::vector<ChiaveRigaMovimento>{{101, 1}, {104, 1}, {102, 1}, {103, 1}, {105, 1}}));
}

// A header whose cause has ind_funz_caumag '3' is dropped with its rows, so 102 disappears and its
// neighbours stay.
TEST_F(AbbinamentoScarichiOlio, UnaTestataDiCausaleFunzione3EScartata) {
    esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, ind_funz_caumag) "
                   "VALUES ('TRA', '+', '3')");
    esegui(azienda, "UPDATE MG_MOVMAGT SET Cod_Caumag = 'TRA' WHERE prg_movimento = 102");
    StatoRegistroOlio stato = statoFinestra();
    ASSERT_FALSE(dataOra(stato).fallimento);
    EXPECT_EQ(consumatore.stampate, (std::vector<ChiaveRigaMovimento>{{101, 1}, {103, 1}}));
}

// Unload 110 at 11:00 is pending when load 111 arrives at 12:00, and 111 carries it, as the second
// entry of scarichi shows. The 500 kg enter the olive total, and the empty log proves that the
// unload was not reported again at the end of the scan.
TEST_F(AbbinamentoScarichiOlio, LoScaricoVaColCaricoPiuMenoENeiTotaliDelSuoDeposito) {
    scaricoMolitura();
    testata(111, "PRO", "2025-03-04", "12:00", "F", "000100", "8", "", "CAR");
    rigaArticolo(111, 1, "OLIOSF", 90, "KG", "CAR");
    StatoRegistroOlio stato = statoFinestra();
    ASSERT_FALSE(dataOra(stato).fallimento);
    EXPECT_EQ(consumatore.stampate,
              (std::vector<ChiaveRigaMovimento>{{101, 1}, {111, 1}, {102, 1}, {103, 1}}));
    EXPECT_EQ(consumatore.scarichi, QStringList({"", "OLIVE1", "", ""}));
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sca_Olive, 0, 1), 500);
    EXPECT_TRUE(log.righe.isEmpty());
}

// Here load 111 already has a register number on its row. A normal run then leaves the 500 kg out
// of the totals, while a summary-only run counts them. The second run needs a new state so that
// its totals start from zero.
TEST_F(AbbinamentoScarichiOlio, LoScaricoGiaStampatoNonRientraNeiTotali) {
    scaricoMolitura();
    testata(111, "PRO", "2025-03-04", "12:00", "F", "000100", "8", "", "CAR");
    rigaArticolo(111, 1, "OLIOSF", 90, "KG", "CAR", "000", "000000010000000");
    StatoRegistroOlio stato = statoFinestra();
    ASSERT_FALSE(dataOra(stato).fallimento);
    EXPECT_EQ(stato.totali.valore(T::Tot_Sca_Olive, 0, 1), 0);
    stato = statoFinestra();
    stato.Solo_Riepilogo = true;
    ASSERT_FALSE(dataOra(stato).fallimento);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sca_Olive, 0, 1), 500);
}

// Same unload, but no PRO load follows it. It is discarded with exactly one log line, no row
// carries it and the olive total stays at 0.
TEST_F(AbbinamentoScarichiOlio, UnCaricoSenzaPiuMenoScartaLoScarico) {
    scaricoMolitura();
    StatoRegistroOlio stato = statoFinestra();
    ASSERT_FALSE(dataOra(stato).fallimento);
    EXPECT_EQ(log.righe, QStringList({kScartato110}));
    EXPECT_EQ(stato.Ok_Errori, 1);
    EXPECT_EQ(consumatore.scarichi, QStringList({"", "", ""}));
    EXPECT_EQ(stato.totali.valore(T::Tot_Sca_Olive, 0, 1), 0);
}

// Dated after the other movements, the unload meets no later row, so the end of the scan has to
// report it. The expected text is the usual one with the date changed, built on a copy because
// replace() alters its string.
TEST_F(AbbinamentoScarichiOlio, UnoScaricoInSospesoAllaFineESegnalato) {
    scaricoMolitura("2025-03-20");
    StatoRegistroOlio stato = statoFinestra();
    ASSERT_FALSE(dataOra(stato).fallimento);
    ASSERT_EQ(log.righe.size(), 1);
    EXPECT_EQ(log.righe[0], QString(kScartato110).replace("04/03/2025", "20/03/2025"));
    EXPECT_EQ(stato.Ok_Errori, 1);
}

// The same data that gives a discard in a register print gives none here: the next row, 102, takes
// the unload without being a PRO load, and 103 gets nothing because the unload has been used up.
TEST_F(AbbinamentoScarichiOlio, NellaVerificaLoScaricoEPresoUnaVolta) {
    scaricoMolitura();
    StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = kElaborazioneVerifica;
    ASSERT_FALSE(dataOra(stato).fallimento);
    EXPECT_EQ(consumatore.controllo,
              (std::vector<ChiaveRigaMovimento>{{101, 1}, {102, 1}, {103, 1}}));
    EXPECT_EQ(consumatore.scarichi, QStringList({"", "OLIVE1", ""}));
    EXPECT_TRUE(consumatore.stampate.empty());
    EXPECT_TRUE(log.righe.isEmpty());
}

// The cancel at 112/1 stops the scan after that row has been printed, so neither 112/2 nor 103 is
// reached. Two log lines remain, for 101 and 102; the message that came with the cancel is not
// logged. With UltRiga at 40 the first register number shown is 41.
TEST_F(AbbinamentoScarichiOlio, FileTelematiciAnagraficaUnaVoltaPerMovimentoEAnnullamento) {
    testata(112, "ACO", "2025-03-06", "08:00", "F", "000100", "9", "", "CAR");
    rigaArticolo(112, 1, "OLIOSF", 3, "KG", "CAR");
    rigaArticolo(112, 2, "OLIOSF", 4, "KG", "CAR");
    StatoRegistroOlio stato = statoFinestra();
    stato.Genera_File_UpLoad = true;
    stato.UltRiga = 40;
    consumatore.messaggioOperregi = "manca il lotto";
    consumatore.annullaA = 112;
    const auto esito = dataOra(stato);
    EXPECT_TRUE(esito.annullata);
    EXPECT_EQ(consumatore.anagrafiche,
              (std::vector<ChiaveRigaMovimento>{{101, 1}, {102, 1}, {112, 1}}));
    EXPECT_EQ(consumatore.stampate,
              (std::vector<ChiaveRigaMovimento>{{101, 1}, {102, 1}, {112, 1}}));
    ASSERT_EQ(log.righe.size(), 2);
    EXPECT_TRUE(log.righe[0].startsWith("****File <OPERREGI> Progr.Registro 41/1."));
    EXPECT_TRUE(log.righe[0].endsWith(" Cod.Opz <ACO>:manca il lotto"));
}

// VEO sits in one slot of the exclusion list, which is enough to keep 102 out of the file and set
// Ok_Mov_No_UpLoad to 1.
TEST_F(AbbinamentoScarichiOlio, UnTipoEsclusoDallUploadNonVaNelFile) {
    StatoRegistroOlio stato = statoFinestra();
    stato.Genera_File_UpLoad = true;
    stato.Tp_Doc_No_UpLoad[2] = QStringLiteral("VEO");
    ASSERT_FALSE(dataOra(stato).fallimento);
    EXPECT_EQ(consumatore.esportate, (std::vector<ChiaveRigaMovimento>{{101, 1}, {103, 1}}));
    EXPECT_EQ(stato.Ok_Mov_No_UpLoad, 1);
}

// Rows are grouped by party and each group is closed by its summary. Supplier 000100 has 101 and
// 103 with the counter at 1 and 2, then customer 000300 starts again at 1 with 160.
TEST_F(AbbinamentoScarichiOlio, PerParteUnRiepilogoPerFornitoreOCliente) {
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET ind_tipo_diciva = 'C' WHERE cod_anagra = '000200'");
    testata(160, "VEO", "2025-03-06", "10:00", "C", "000300", "60", "", "SCA");
    rigaArticolo(160, 1, "OLIOSF", 5, "KG", "SCA");
    testata(161, "ACO", "2025-03-06", "11:00", "F", QVariant(), "61", "", "CAR");
    rigaArticolo(161, 1, "OLIOSF", 5, "KG", "CAR");
    StatoRegistroOlio stato = statoFinestra();
    stato.Sc_St = kStampaRiepiloghiCliFor;
    auto s = servizi();
    ASSERT_FALSE(Esamina_MG_MOVMAGT(stato, s, filtro, consumatore).fallimento);
    // 000200 is a customer of kind "C" and 161 has no party: both left out; PMovMag restarts
    // after each party.
    EXPECT_EQ(consumatore.perParte, QStringList({"101:2:1", "103:2:2", "riepilogo 000100 F",
                                                 "160:2:1", "riepilogo 000300 C"}));
    EXPECT_EQ(stato.Tipo_Intest, 4);
}

} // namespace
