/*
 * Runs one pass of the register scan against real tables in a test database and checks which steps
 * it takes, in which order, and which telematic lines it hands over. Each test fills movement
 * heads and rows, runs a pass through the fixture, then compares the strings and lines that two
 * recording doubles gathered. The doubles, the collected flags and the run state belong to the
 * fixture and outlive a pass, so a test that runs several passes either clears the lists or
 * expects the entries to add up. A second fixture builds on the first for the grouped opening
 * lines, and a last test checks the quantity text alone.
 */
#include "hostdb/CacheLetture.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/SchemaSuite.h"
#include "support/AmbienteTools.h"
#include "wine/register/ScansioneRegistroCantina.h"

#include <gtest/gtest.h>

namespace {

// The row steps as recorded events: "filtra 501/1", "stampa 501/1", "controlla 501/1",
// "regola", "pannello <text>", "log <line>".
class PassiRegistrati : public PassiRigaRegistro {
public:
    // One list for all kinds of step, so a test can check how they interleave. A new pass does not
    // clear it: a second pass in the same test appends to the first.
    QStringList eventi;
    QSet<QString> scartati; // articles the row filter skips
    bool stampa_ = true;    // what a printed row leaves in Stampato_Qualcosa
    bool stampato = false;
    QString flagDaStampa; // the flags a printed row gets, when not empty
    // Stays null until the fixture's SetUp points it at the collected flags. It must be set before
    // a test fills flagDaStampa, because stampa then writes through it.
    StatiStampatiRaccolti* stati = nullptr;
    bool fallisci = false;

    // Resets the printed mark, so a pass that prints nothing is not taken for one that did because
    // of the pass before. The events are kept.
    bool iniziaPassata() override {
        eventi << QStringLiteral("inizio");
        stampato = false;
        return true;
    }
    // Records the row's flags as they stand at the call, with "Null" for an absent value, which
    // lets a test see whether flags collected earlier were laid over those of the table. An empty
    // code leaves two blanks in a row in the event. The returned value is true for a row to keep.
    Lettura<bool> filtra(const TestataRegistro&, RigaMovimentoRegistro& riga,
                         const QString& riferimento, const QString& codice) override {
        eventi << QStringLiteral("filtra %1 %2 %3 %4")
                      .arg(chiave(riga), riferimento, codice,
                           riga.des_campo_libero6.value_or("Null"));
        return {Esito::kTrovato, !scartati.contains(riga.Cod_Art)};
    }
    Lettura<bool> stampa(const TestataRegistro&, RigaMovimentoRegistro& riga) override {
        eventi << QStringLiteral("stampa ") + chiave(riga);
        // Once set, the mark holds for the rest of the pass: a later row that prints nothing does
        // not take it back.
        stampato = stampato || stampa_;
        if (!flagDaStampa.isEmpty())
            stati->imposta(riga, flagDaStampa);
        // The fallisci case is a successful outcome carrying false, not a Fallimento. The scan
        // must therefore stop on the value alone, and no message is expected from it.
        return {Esito::kTrovato, !fallisci};
    }
    std::optional<Fallimento> controlla(const TestataRegistro&,
                                        const RigaMovimentoRegistro& riga) override {
        eventi << QStringLiteral("controlla ") + chiave(riga);
        return std::nullopt;
    }
    bool stampatoQualcosa() const override { return stampato; }
    std::optional<Fallimento> stampaRegola() override {
        eventi << QStringLiteral("regola");
        return std::nullopt;
    }
    void registra(const QString& riga) override { eventi << QStringLiteral("log ") + riga; }
    void pannello(const TestataRegistro&, const RigaMovimentoRegistro& riga) override {
        eventi << QStringLiteral("pannello ") + chiave(riga);
    }

    static QString chiave(const RigaMovimentoRegistro& riga) {
        return QStringLiteral("%1/%2").arg(riga.prg_movimento).arg(riga.prg_movimento_riga);
    }
};

// The telematic writer as recorded calls.
class EsportazioneRegistrata : public EsportazioneRegistro {
public:
    // What the writer was given at one call, copied, since the day count is changed during that
    // same call and the row may not live beyond it.
    struct Linea {
        RigaTelematica riga;
        qint32 movimento;
        std::optional<int> Ind_Dep;
        qint16 Prg_Giorno;
    };
    std::vector<Linea> linee;
    QStringList parti; // "C:000123"

    std::optional<Fallimento> Prepara_Riga_MGMOVMAG(qint16& Prg_Giorno, const RigaTelematica& riga,
                                                    const TestataRegistro& testa,
                                                    std::optional<int> Ind_Dep,
                                                    QSet<QString>& Lista_Articoli) override {
        linee.push_back({riga, testa.prg_movimento, Ind_Dep, Prg_Giorno});
        // The set belongs to the caller. Filling it here lets a test find the articles in the run
        // state, which proves that the scan passed on that very set.
        Lista_Articoli.insert(riga.articolo);
        if (riga.numeroRiga == 1)
            ++Prg_Giorno;
        return std::nullopt;
    }
    std::optional<Fallimento> Verifica_X_Caricamento_ANACLIFOR(QSet<QString>& Lista_Cli_For,
                                                               const QString& codice,
                                                               const QString& tipo) override {
        // Recorded without looking in the list first, so a party asked for twice would show up
        // twice in the assertion.
        parti << tipo + u':' + codice;
        Lista_Cli_For.insert(codice);
        return std::nullopt;
    }
};

class ScansioneRegistroCantinaTest : public ::testing::Test {
protected:
    // The declaration order matters: members are built from top to bottom, host takes its
    // databases and dialogs from this one, and the cache takes host.
    AmbienteTools a;
    ContestoHost host{a.azienda, a.archivi(), AmbienteTools::kAzienda, a.nomeComune, QString(),
                      QString(), a.dialoghi};
    CacheLetture cache{host};
    StatoRegistroCantina stato;
    PassataRegistro passata;
    PassiRegistrati passi;
    EsportazioneRegistrata esportazione;
    // Shared by the recorded print step, which writes the flags, and by each scan, which reads
    // them. This is how one pass can see what an earlier one left.
    StatiStampatiRaccolti stati;
    StatoEsecuzioneRegistro esecuzione;
    // The packaging answer for each article; a code not listed gets "0". The values are told apart
    // in the party test: a movement starting with VB75 ("2") gives no party by default, one
    // starting with VC75 ("3") does.
    QHash<QString, QString> confezioni{{"VR01", "1"}, {"VB75", "2"}, {"VC75", "3"}};
    std::vector<LineaTelematica> lineeCollegate;
    // The movement that the linked search reports; 0 means that it finds none.
    qint32 collegato = 0;

    void SetUp() override {
        ContestoSuite suite{a.azienda, a.dialoghi};
        // The tables must exist before the inserts below, hence an assertion that leaves SetUp at
        // once.
        ASSERT_NE(Crea_Tabelle_Vino(suite).esito, 1);
        a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, "
                              "ind_funz_caumag, ind_tipo_caum) VALUES ('CAR', '+', '', 0), "
                              "('SCA', '-', '', 0)");
        // The second column ties a document type to an operation code of the table filled next. A
        // row of an "ACQ" document is thus expected to go out with the code "CASD".
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, des_campo_libero2) VALUES "
                 "('ACQ', 'CASD'), ('VEN', 'USSD'), ('SUP', 'SUPE'), ('APR', 'APRT'), "
                 "('SCR', 'ZZZZ'), ('GIA', 'GIIN')");
        a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Segno_Opz) VALUES "
                 "('001', 'CASD', 'c', '+'), ('001', 'USSD', 'u', '-'), ('001', 'SUPE', 's', "
                 "'+'), ('001', 'APRT', 'a', '+-'), ('001', 'ZZZZ', 'z', '-'), "
                 "('001', 'GIIN', 'g', '+')");
        // The last column is the content of one bottle in litres, as text with a decimal comma.
        // Twelve pieces of VB75 make 12 x 0,75 = 9 litres.
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, des_campo_libero3, des_campo_libero4) VALUES "
                 "('VR01', 'ROSSO', NULL), ('VB75', 'BIANCO', '0,75'), ('VC75', 'ROSSO', '0,75')");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('VR01', 'LT', 1, 1, 1), ('VB75', 'BT', 1, 1, 1), "
                 "('VC75', 'BT', 1, 1, 1)");
        stato.DataIniSel = "20240401";
        stato.DataFinSel = "20240430";
        // The two depot lists run in parallel: position 2 is depot 003 and its customer 000777.
        // The position is what the telematic lines carry as Ind_Dep.
        stato.depositi.voci = QStringList{"001 - Cantina", "002 - Magazzino", "003 - Conto"};
        stato.depositi.Dep_Cli = QStringList{"", "", "000777"};
        // The chosen depot narrows the printed heads when the telematic files are requested.
        // Without them, the tests expect movements of depot 002 to be printed as well.
        passata.CodDepSel = "001";
        // Padded with blanks to ten characters, while the tables hold plain "APR" and "SCR". The
        // linked movement test therefore also covers a comparison that disregards the trailing
        // blanks.
        stato.tipiProduzione.TipiDoc_Op_Multiple[0] = "APR       ";
        stato.tipiProduzione.TipiDoc_Scarico_Op_Multiple[0] = "SCR       ";
        stato.tipiProduzione.TipiDoc_Carico_Feccia[0] = TipiDocProduzione::kNessuno;
        passi.stati = &stati;
    }

    // Writes one movement head. The document date is the first ten characters of the movement
    // date, so a time of day stays out of it; a test that needs the two dates to differ updates
    // the table afterwards. A customer left out is stored as NULL.
    void testa(int prg, const char* data, const char* ora, const char* dep, const char* tipo,
               const char* causale, const QVariant& cliente = QVariant(),
               const char* numero = "1") {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, ora_movimento, Dat_Doc, "
                 "cod_dep_mov, cod_tipodoc, Cod_Caumag, cod_clifor_c, ind_clifor_c, Des_Num_Doc) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'C', ?)",
                 {prg, data, ora, QString(data).left(10), dep, tipo, causale, cliente, numero});
    }
    // Writes one movement row. The key (n) and the position in the document (numRiga) are
    // separate, so that a test can make them disagree. The unit follows the article code unless
    // given: codes ending in 75 are counted in bottles, the others in litres. The reason is always
    // "CAR", even under a head with "SCA", and the expected lines show that of the row.
    void riga(int prg, int n, int numRiga, const char* tipo, const char* art, double qta,
              const char* dep = "001", const QVariant& flag = QVariant(),
              const QVariant& vaso = QVariant(), const char* um = nullptr) {
        const QString unita = um ? QString(um) : QString(art).endsWith(u"75") ? "BT" : "LT";
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Qta_Merce, cod_dep_mov, des_campo_libero6, "
                 "des_campo_libero4, Cod_Um_Doc, Cod_Caumag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                 "?, 'CAR')",
                 {prg, n, numRiga, tipo, art, qta, dep, flag, vaso, unita});
    }

    // The article lookups without a database: the packaging from the map above, a fixed yes, and
    // the article code in brackets as the lot. A lot such as "[VB75]" in an expected line shows
    // that the lookup was used for that row.
    ArticoliTelematici articoli() {
        return {[this](const QString& art) {
                    return Lettura<QString>{Esito::kTrovato, confezioni.value(art, "0")};
                },
                [](const QString&) {
                    return Lettura<bool>{Esito::kTrovato, true};
                },
                [](const RigaMovimentoRegistro& r) {
                    return Lettura<QString>{Esito::kTrovato, "[" + r.Cod_Art + "]"};
                }};
    }

    // Gives the same answer whatever document is asked for. Each prepared line is copied and takes
    // the row kind of the caller, so the kind in an exported line comes from the scan and not from
    // the test data.
    RicercaMovimentiCollegati ricerca() {
        return [this](qint16 tipoRiga, const QString&, const QDate&, const QString&, const QString&,
                      std::vector<LineaTelematica>& righe) {
            EsitoRicercaCollegati e;
            for (LineaTelematica l : lineeCollegate) {
                l.Tipo_Riga = tipoRiga;
                righe.push_back(l);
            }
            if (collegato) {
                e.esito = Esito::kTrovato;
                e.prg_movimento = collegato;
            }
            return e;
        };
    }

    // One pass as the run makes it: the scan's own failure shown once it has returned.
    bool esamina(bool conEsportazione = false) {
        // A new scan for each pass: whatever carries over to the next one does so through the
        // fixture's objects, passed in here. The writer is null unless the test asks for it.
        ScansioneRegistroCantina scansione(cache, {a.azienda, a.dialoghi}, stato, passata, passi,
                                           ricerca(), articoli(),
                                           conEsportazione ? &esportazione : nullptr, stati);
        const bool riuscita = scansione.Esamina_MG_MOVMAGT(esecuzione);
        if (scansione.fallimento())
            riporta(a.dialoghi, *scansione.fallimento());
        return riuscita;
    }

    // Picks the events that begin with the given text, in their recorded order. A longer prefix
    // such as "filtra 602" narrows them to one movement.
    QStringList eventi(const QString& inizio) const {
        QStringList r;
        for (const QString& e : passi.eventi)
            if (e.startsWith(inizio))
                r << e;
        return r;
    }
};

// 401 and 402 share day and hour and fall back on the number, while 403 comes an hour later.
// Movements 400 and 405 lie one day outside the period on either side. Within a movement the rows
// follow num_riga and not their key: 403 gives 1, 7, 3.
TEST_F(ScansioneRegistroCantinaTest, PeriodoInOrdineDiDataOraENumero) {
    testa(400, "2024-03-31", "10:00", "001", "ACQ", "CAR");
    testa(403, "2024-04-01", "10:00", "001", "ACQ", "CAR");
    testa(402, "2024-04-01", "09:00", "001", "ACQ", "CAR");
    testa(401, "2024-04-01", "09:00", "001", "ACQ", "CAR");
    testa(404, "2024-04-30 18:30:00", "18:30", "002", "ACQ", "CAR"); // last day counts whole
    testa(405, "2024-05-01", "00:00", "001", "ACQ", "CAR");
    testa(406, "2024-04-15", "08:00", "001", "ACQ", "CAR"); // no rows
    for (int prg : {400, 401, 402, 403, 404, 405})
        riga(prg, 1, 2, "A", "VR01", 10);
    riga(401, 2, 1, "C", "", 0);
    riga(403, 7, 3, "A", "VR01", 5);
    riga(403, 3, 4, "A", "VR01", 5);

    ASSERT_TRUE(esamina());
    EXPECT_EQ(eventi("stampa"),
              (QStringList{"stampa 401/2", "stampa 401/1", "stampa 402/1", "stampa 403/1",
                           "stampa 403/7", "stampa 403/3", "stampa 404/1"}));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// The rule comes after a printed row and before the next filter call. The third row is dropped by
// the filter, so neither panel, print nor rule follows it. The reference joins document number and
// date, and the code is empty because "ACQ" is not among the production types.
TEST_F(ScansioneRegistroCantinaTest, RegolaDopoOgniRigaQuandoQualcosaEStampato) {
    testa(501, "2024-04-03", "10:00", "001", "ACQ", "CAR", QVariant(), "15");
    riga(501, 1, 1, "A", "VB75", 300);
    riga(501, 2, 2, "C", "", 0);
    riga(501, 3, 3, "A", "SCARTO", 1);
    passi.scartati = {"SCARTO"};

    ASSERT_TRUE(esamina());
    EXPECT_EQ(passi.eventi,
              (QStringList{"inizio", "filtra 501/1 N.<15> del <03/04/2024>  Null", "pannello 501/1",
                           "stampa 501/1", "regola", "filtra 501/2 N.<15> del <03/04/2024>  Null",
                           "pannello 501/2", "stampa 501/2", "regola",
                           "filtra 501/3 N.<15> del <03/04/2024>  Null"}));

    // "Stampa Solo Riepilogo": rows handed on, nothing printed, no rule
    passi.eventi.clear();
    passi.stampa_ = false;
    ASSERT_TRUE(esamina());
    EXPECT_EQ(eventi("stampa"), (QStringList{"stampa 501/1", "stampa 501/2"}));
    EXPECT_TRUE(eventi("regola").isEmpty());
}

// In a control pass each kept row goes to controlla in place of stampa. No line of the movement is
// exported either, although the files are requested and a writer is given.
TEST_F(ScansioneRegistroCantinaTest, StampaDiControlloNonStampaLeRighe) {
    testa(501, "2024-04-03", "10:00", "001", "ACQ", "CAR");
    riga(501, 1, 1, "A", "VB75", 300);
    passata.Tstampa = PassataRegistro::kControllo;
    passata.Genera_Files = true;
    ASSERT_TRUE(esamina(true));
    EXPECT_EQ(eventi("controlla"), QStringList{"controlla 501/1"});
    EXPECT_TRUE(eventi("stampa").isEmpty());
    EXPECT_TRUE(esportazione.linee.empty() ||
                std::none_of(esportazione.linee.begin(), esportazione.linee.end(),
                             [](const auto& l) { return l.movimento == 501; }));
}

// The first pass filters on the flags of the table, then its print step collects new ones. The
// second pass must filter on the collected value, although the table still holds the old one.
TEST_F(ScansioneRegistroCantinaTest, UnaPassataVedeIFlagRaccoltiDaUnaPrecedente) {
    testa(501, "2024-04-03", "10:00", "001", "ACQ", "CAR", QVariant(), "15");
    riga(501, 1, 1, "A", "VB75", 300, "001", "010000000000000");
    passi.flagDaStampa = "110000000000000";
    ASSERT_TRUE(esamina());
    ASSERT_TRUE(esamina());
    EXPECT_EQ(eventi("filtra"),
              (QStringList{"filtra 501/1 N.<15> del <03/04/2024>  010000000000000",
                           "filtra 501/1 N.<15> del <03/04/2024>  110000000000000"}));
    // nothing reached the table
    const auto r = a.azienda.scalare("SELECT des_campo_libero6 FROM MG_MOVMAGR");
    EXPECT_EQ(r.valore->toString(), "010000000000000");
}

TEST_F(ScansioneRegistroCantinaTest, RigheTelematicheDegliArticoli) {
    passata.Genera_Files = true;
    testa(501, "2024-04-03", "10:00", "001", "ACQ", "CAR", "000123");
    riga(501, 1, 1, "A", "VR01", 300.5, "001", QVariant(), "V1");
    // A row that is not an article is printed but takes no telematic number, so the next article
    // is number 2 and not 3.
    riga(501, 2, 2, "C", "", 0);
    riga(501, 3, 3, "A", "VB75", 12);
    testa(502, "2024-04-03", "11:00", "002", "VEN", "SCA", "000456"); // another depot
    riga(502, 1, 1, "A", "VR01", 7, "002");
    testa(503, "2024-04-04", "09:00", "001", "SUP", "CAR");
    riga(503, 1, 1, "A", "VR01", 40, "001", QVariant(), "V2");

    ASSERT_TRUE(esamina(true));
    // The customer of depot 003 is checked ahead of those of the movements. 000456 is missing
    // because its movement belongs to a depot that was not chosen.
    EXPECT_EQ(esportazione.parti, (QStringList{"C:000777", "C:000123"}));
    const auto rt = [](qint16 tipo, qint16 n, const char* art, const char* tipoDoc, const char* qta,
                       const char* um, const char* vaso, const char* lotto, const char* op,
                       const char* rif) {
        RigaTelematica r;
        r.tipoRiga = tipo;
        r.numeroRiga = n;
        r.articolo = art;
        r.tipoDoc = tipoDoc;
        r.causale = "CAR";
        r.quantita = qta;
        r.unita = um;
        r.vaso = vaso;
        r.lotto = lotto;
        r.codiceOperazione = op;
        r.riferimento = rif;
        return r;
    };
    // Stops the test on a wrong count, since the checks below index the vector directly.
    ASSERT_EQ(esportazione.linee.size(), 4u);
    EXPECT_EQ(esportazione.linee[0].riga,
              rt(1, 1, "VR01", "ACQ", "300,5", "LT", "V1", "", "CASD", "N.<1> del <03/04/2024>"));
    EXPECT_EQ(esportazione.linee[0].Ind_Dep, 0);
    EXPECT_EQ(esportazione.linee[0].Prg_Giorno, 0);
    // a packaged row: litres, its lot and no vessel
    EXPECT_EQ(esportazione.linee[1].riga,
              rt(1, 2, "VB75", "ACQ", "9", "BT", "", "[VB75]", "CASD", "N.<1> del <03/04/2024>"));
    // "SUPE": a zero line first, then the real one, a new day restarts the day's count
    EXPECT_EQ(esportazione.linee[2].riga,
              rt(1, 1, "VR01", "SUP", "0", "LT", "V2", "", "SUPE", "N.<1> del <04/04/2024>"));
    // The first line of 501 had raised the count to 1, so 0 here shows that it was reset on the
    // change of day.
    EXPECT_EQ(esportazione.linee[2].Prg_Giorno, 0);
    EXPECT_EQ(esportazione.linee[3].riga,
              rt(2, 2, "VR01", "SUP", "40", "LT", "V2", "", "SUPE", "N.<1> del <04/04/2024>"));
    EXPECT_EQ(esecuzione.Lista_Articoli, (QSet<QString>{"VR01", "VB75"}));
    // the printing still covered the rows of the depot's heads only
    EXPECT_EQ(eventi("stampa"),
              (QStringList{"stampa 501/1", "stampa 501/2", "stampa 501/3", "stampa 503/1"}));
}

// An exclusion ends the export of the rest of its movement but not the printing. 501 is logged
// once for two rows, 502 loses its valid second row after the negative one, and 503 keeps the row
// that came before the excluded category but not the one after it. All 2 + 2 + 3 = 7 rows are
// printed.
TEST_F(ScansioneRegistroCantinaTest, EsclusioniDalFileTelematico) {
    passata.Genera_Files = true;
    // The excluded code stands after blank entries, so a search that gave up at the first blank
    // would miss it.
    stato.telematici.Doc_Esclusi_Export = {"", "", "", "VEN", "", ""};
    stato.telematici.Cat_Escluse_Export = {"", "BIANCO", "", "", "", ""};
    testa(501, "2024-04-03", "10:00", "001", "VEN", "SCA", QVariant(), "7");
    riga(501, 1, 1, "A", "VR01", 10);
    riga(501, 2, 2, "A", "VR01", 20);
    testa(502, "2024-04-04", "10:00", "001", "ACQ", "CAR", QVariant(), "8");
    riga(502, 1, 1, "A", "VR01", -3);
    riga(502, 2, 2, "A", "VR01", 4);
    testa(503, "2024-04-05", "10:00", "001", "ACQ", "CAR", QVariant(), "9");
    riga(503, 1, 1, "A", "VR01", 5);
    riga(503, 2, 2, "A", "VB75", 6);
    riga(503, 3, 3, "A", "VC75", 2);

    ASSERT_TRUE(esamina(true));
    const QString inizio = "log -Attenzione!!, il movimento dell' Articolo <";
    EXPECT_EQ(eventi("log"),
              (QStringList{inizio + "VR01> su doc. n. 7 del 03/04/2024 non è stato incluso nel "
                                    "file MIPAAF perchè il tipo doc. <VEN> è escluso dall'export",
                           inizio + "VR01> su doc. n. 8 del 04/04/2024 non è stato incluso nel "
                                    "file MIPAAF perchè la quantità del movimento è negativa <-3>",
                           inizio + "VB75> su doc. n. 9 del 05/04/2024 non è stato incluso nel "
                                    "file MIPAAF perchè la Cat.Vino <BIANCO> è esclusa "
                                    "dall'export"}));
    EXPECT_TRUE(esecuzione.Log_Scritto);
    // every row printed; of 503 only the row before the excluded category went out
    EXPECT_EQ(eventi("stampa").size(), 7);
    ASSERT_EQ(esportazione.linee.size(), 1u);
    EXPECT_EQ(esportazione.linee[0].movimento, 503);
    EXPECT_EQ(esportazione.linee[0].riga.articolo, "VR01");
}

// The first row of a movement decides whether its party is checked. In 501 that row is not an
// article and the later article does not make up for it; in 502 it is packaged wine, which needs
// Opz_Export[2]; in 503 it passes with the default options.
TEST_F(ScansioneRegistroCantinaTest, ControlloDellaParteAllaPrimaRigaStampata) {
    passata.Genera_Files = true;
    // Without depot customers, the recorded parties come from the movements alone.
    stato.depositi.Dep_Cli = QStringList{"", "", ""};
    testa(501, "2024-04-03", "10:00", "001", "ACQ", "CAR", "000123");
    riga(501, 1, 1, "C", "", 0); // a first row that is not an article: no check
    riga(501, 2, 2, "A", "VR01", 5);
    testa(502, "2024-04-03", "11:00", "001", "ACQ", "CAR", "000124");
    riga(502, 1, 1, "A", "VB75", 6); // packaged
    riga(502, 2, 2, "A", "VR01", 5);
    testa(503, "2024-04-03", "12:00", "001", "ACQ", "CAR", "000125");
    riga(503, 1, 1, "A", "VC75", 6);
    riga(503, 2, 2, "A", "VR01", 5);
    ASSERT_TRUE(esamina(true));
    EXPECT_EQ(esportazione.parti, QStringList{"C:000125"});

    esportazione.parti.clear();
    stato.telematici.Opz_Export[1] = 1; // always export the articles: no party more
    ASSERT_TRUE(esamina(true));
    EXPECT_EQ(esportazione.parti, QStringList{"C:000125"});

    esportazione.parti.clear();
    stato.telematici.Opz_Export[2] = 1; // the parties of packaged wine too
    ASSERT_TRUE(esamina(true));
    EXPECT_EQ(esportazione.parti, (QStringList{"C:000124", "C:000125"}));
}

// The linked unload line goes out first, under the head of 601 and with the operation code of 601
// ("APRT"), but with its own document type "SCR". The row of 601 follows as number 2. Exactly two
// lines are expected, so 602 must be remembered as already exported when the scan reaches it.
TEST_F(ScansioneRegistroCantinaTest, MovimentiCollegatiEsportatiConLaLoroOperazione) {
    passata.Genera_Files = true;
    testa(601, "2024-04-03", "10:00", "001", "APR", "CAR");
    riga(601, 1, 1, "A", "VR01", 100);
    testa(602, "2024-04-03", "10:00", "001", "SCR", "SCA");
    riga(602, 1, 1, "A", "VR01", 100);
    LineaTelematica l;
    l.Cod_Art = "VR01";
    l.Cod_TipoDoc = "SCR";
    l.Cod_Caumag = "SCA";
    l.Quantita = "100";
    l.Cod_Um = "LT";
    l.Vaso = "V9";
    // The further vessels bring their own leading bar, so plain joining gives "V9|V10".
    l.Vaso_Aggiuntivo = "|V10";
    lineeCollegate = {l};
    collegato = 602;

    ASSERT_TRUE(esamina(true));
    ASSERT_EQ(esportazione.linee.size(), 2u);
    EXPECT_EQ(esportazione.linee[0].movimento, 601);
    EXPECT_EQ(esportazione.linee[0].riga.tipoRiga, 1);
    EXPECT_EQ(esportazione.linee[0].riga.numeroRiga, 1);
    EXPECT_EQ(esportazione.linee[0].riga.tipoDoc, "SCR");
    EXPECT_EQ(esportazione.linee[0].riga.vaso, "V9|V10");
    EXPECT_EQ(esportazione.linee[0].riga.codiceOperazione, "APRT");
    // the operation's own row two kinds above the linked one ("APRT")
    EXPECT_EQ(esportazione.linee[1].riga.tipoRiga, 3);
    EXPECT_EQ(esportazione.linee[1].riga.numeroRiga, 2);
    // the unload movement is printed with its own reference and code, not exported again
    EXPECT_EQ(eventi("stampa"), (QStringList{"stampa 601/1", "stampa 602/1"}));
    EXPECT_EQ(eventi("filtra 602"), QStringList{"filtra 602/1 N.<1> del <03/04/2024> ZZZZ Null"});
    EXPECT_TRUE(eventi("log").isEmpty());
}

// Two conditions are needed for the export: a writer and the request for files. Here the second is
// missing, and not even the depot customers are checked.
TEST_F(ScansioneRegistroCantinaTest, SenzaFileTelematiciNessunaRigaEsportata) {
    testa(501, "2024-04-03", "10:00", "002", "ACQ", "CAR", "000123");
    riga(501, 1, 1, "A", "VR01", 10, "002");
    ASSERT_TRUE(esamina(true)); // writer given, files not requested
    EXPECT_TRUE(esportazione.linee.empty());
    EXPECT_TRUE(esportazione.parti.isEmpty());
    EXPECT_EQ(eventi("stampa"), QStringList{"stampa 501/1"}); // all depots read
}

// Two ways to stop. A print step that answers false ends the pass before 502 and shows no message;
// a failed query ends it with one message naming the method. The single dialog entry at the end
// covers both passes.
TEST_F(ScansioneRegistroCantinaTest, ErroriFermanoLaPassata) {
    testa(501, "2024-04-03", "10:00", "001", "ACQ", "CAR");
    riga(501, 1, 1, "A", "VR01", 10);
    testa(502, "2024-04-04", "10:00", "001", "ACQ", "CAR");
    riga(502, 1, 1, "A", "VR01", 10);
    passi.fallisci = true;
    EXPECT_FALSE(esamina());
    EXPECT_EQ(eventi("stampa"), QStringList{"stampa 501/1"});

    passi.fallisci = false;
    // Comes last because the later pass can no longer read any row.
    a.esegui("DROP TABLE MG_MOVMAGR");
    EXPECT_FALSE(esamina());
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Esamina_MG_MOVMAGT"));
}

} // namespace

namespace {

// Passes that reduce the rows of "GIIN" documents to summed lines, with the files requested and
// all depots printed. It reuses the tables, doubles and run state of the fixture above.
class SaldoInizialeTest : public ScansioneRegistroCantinaTest {
protected:
    void SetUp() override {
        // Must come first: it creates the tables and the default selection that the lines below
        // extend.
        ScansioneRegistroCantinaTest::SetUp();
        passata.Genera_Files = true;
        passata.Solo_GIIN = true;
        passata.Stampa_Tutti_Dep = true;
        // Variants of VR01 that differ in one field each. VR02 has the same category and nothing
        // else, so it joins the group of VR01; VR03 and VR04 carry one more attribute and stay
        // apart; SENZA has no category and is left out.
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, des_campo_libero3, ind_campo_libero15, "
                 "des_campo_libero6) VALUES ('VR02', 'ROSSO', NULL, NULL), "
                 "('VR03', 'ROSSO', 'B', NULL), ('VR04', 'ROSSO', NULL, '12'), "
                 "('SENZA', NULL, NULL, NULL)");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('VR02', 'LT', 1, 1, 1), ('VR03', 'LT', 1, 1, 1), "
                 "('VR04', 'LT', 1, 1, 1), ('SENZA', 'LT', 1, 1, 1)");
        for (const char* art : {"VR02", "VR03", "VR04", "SENZA"})
            confezioni.insert(art, "1");
    }

    // Puts the row quantity into the lot text, so that a group's lot shows which rows were asked
    // for and in what order. The local variable hides the fixture's member of the same name.
    ArticoliTelematici articoliConQuantita() {
        ArticoliTelematici a = articoli();
        a.partita = [](const RigaMovimentoRegistro& r) {
            return Lettura<QString>{Esito::kTrovato,
                                    "[" + r.Cod_Art + "|" + QString::number(r.Qta_Merce) + "]"};
        };
        return a;
    }

    // Returns all lines recorded so far, not just those of this pass, so a test calling it twice
    // clears the writer in between. A failed pass is reported with the text of the first dialog,
    // if there is one.
    std::vector<EsportazioneRegistrata::Linea> giacenze() {
        ScansioneRegistroCantina scansione(cache, {a.azienda, a.dialoghi}, stato, passata, passi,
                                           ricerca(), articoliConQuantita(), &esportazione, stati);
        EXPECT_TRUE(scansione.Esamina_MG_MOVMAGT(esecuzione))
            << (a.dialoghi.voci().isEmpty() ? "" : a.dialoghi.voci()[0].testo.toStdString());
        return esportazione.linee;
    }
};

// The 175 litres are 100 + 50 + 25: same category, and no customer on the depot, whether listed or
// not. The vessels are compared as whole trimmed codes, so "V1" is added although "V10" contains
// it, and "V10 " is not repeated. Depot 003 has a customer and forms its own group with position
// 2.
TEST_F(SaldoInizialeTest, RigheRaggruppatePerCategoriaEClienteDelDeposito) {
    testa(701, "2024-04-01", "08:00", "001", "GIA", "CAR", QVariant(), "1");
    riga(701, 1, 1, "A", "VR01", 100, "001", QVariant(), "V10");
    riga(701, 2, 2, "A", "VR02", 50, "001", QVariant(), "V1");   // a code inside V10
    riga(701, 3, 3, "A", "VR01", 25, "009", QVariant(), "V10 "); // unlisted depot, no customer
    riga(701, 4, 4, "A", "VR01", 10, "003", QVariant(), "V3");   // depot with customer 000777
    riga(701, 5, 5, "A", "VB75", 12, "001");
    riga(701, 6, 6, "C", "", 0);
    testa(702, "2024-03-30", "08:00", "001", "GIA", "CAR", QVariant(), "2");
    // The movement date lies before the period and the document date within it. The rows are
    // expected in the result, so the document date selects them, while the movement date still
    // puts them first.
    a.esegui("UPDATE MG_MOVMAGT SET Dat_Doc = '2024-04-02' WHERE prg_movimento = 702");
    riga(702, 1, 1, "A", "VB75", 4, "002");
    riga(702, 2, 2, "A", "VR03", 7, "001"); // certification "B": a line of its own
    riga(702, 3, 3, "A", "VR04", 8, "001"); // ageing number 12: a line of its own
    testa(703, "2024-04-03", "08:00", "001", "ACQ", "CAR", QVariant(), "3"); // not GIIN
    riga(703, 1, 1, "A", "VR01", 99);

    const auto linee = giacenze();
    struct Attesa {
        qint32 movimento;
        const char* articolo;
        const char* quantita;
        const char* vaso;
        const char* lotto;
        std::optional<int> Ind_Dep;
    };
    // in the order the groups first appear: 702 comes first by its movement date
    const Attesa attese[] = {
        {702, "VB75", "12", "", "[VB75|4][VB75|12]", 0}, // 16 bottles of 0,75 litres
        {702, "VR03", "7", "", "", 0},
        {702, "VR04", "8", "", "", 0},
        {701, "VR01", "175", "V10|V1", "", 0},
        {701, "VR01", "10", "V3", "", 2},
    };
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(linee.size(), std::size(attese));
    for (std::size_t i = 0; i < linee.size(); ++i) {
        const RigaTelematica& r = linee[i].riga;
        SCOPED_TRACE(i);
        EXPECT_EQ(linee[i].movimento, attese[i].movimento);
        EXPECT_EQ(r.tipoRiga, 1);
        EXPECT_EQ(r.numeroRiga, 1);
        EXPECT_EQ(r.articolo, attese[i].articolo);
        EXPECT_EQ(r.tipoDoc, "GIA");
        EXPECT_EQ(r.quantita, attese[i].quantita);
        EXPECT_EQ(r.codiceOperazione, "GIIN");
        EXPECT_EQ(r.riferimento, "");
        EXPECT_EQ(r.vaso, attese[i].vaso);
        EXPECT_EQ(r.lotto, attese[i].lotto);
        EXPECT_EQ(linee[i].Ind_Dep, attese[i].Ind_Dep);
    }
    // the main loop writes no line of its own rows
    EXPECT_TRUE(std::all_of(linee.begin(), linee.end(),
                            [](const auto& l) { return l.riga.codiceOperazione == u"GIIN"; }));
}

// Of six rows just the fifth is exported. Two negative quantities cause a single warning, while
// the zero, the already printed row and the article without category are passed over without one.
TEST_F(SaldoInizialeTest, QuantitaNegativeEFlagStampati) {
    testa(701, "2024-04-01", "08:00", "001", "GIA", "CAR");
    riga(701, 1, 1, "A", "VR01", -5, "001", QVariant(), "V1");
    riga(701, 2, 2, "A", "VR01", 0, "001", QVariant(), "V2");
    riga(701, 3, 3, "A", "VR01", -6, "001", QVariant(), "V3");
    riga(701, 4, 4, "A", "VR01", 10, "001", "100000000000000", "V4"); // printed in final
    riga(701, 5, 5, "A", "VR01", 20, "001", QVariant(), "V5");
    riga(701, 6, 6, "A", "SENZA", 30, "001", QVariant(), "V6"); // no category

    auto linee = giacenze();
    ASSERT_EQ(linee.size(), 1u);
    EXPECT_EQ(linee[0].riga.quantita, "20");
    EXPECT_EQ(linee[0].riga.vaso, "V5");
    EXPECT_EQ(eventi("log"), QStringList{"log -Attenzione!!, ci sono dei movimenti di apertura "
                                         "con quantità negativa; questi non vengono conteggiati "
                                         "nel flusso MIPAAF"});
    EXPECT_TRUE(esecuzione.Log_Scritto);
    // only the row that reached the flags got fifteen "0"
    EXPECT_EQ(stati.raccolti(),
              (QHash<StatiStampatiRaccolti::Chiave, QString>{{{701, 5}, "000000000000000"}}));

    // a reprint takes the printed row too; no new warning once the log has lines
    esportazione.linee.clear();
    passi.eventi.clear();
    // With reprinting on, the row flagged as printed counts again: 10 + 20 = 30, with both
    // vessels. Log_Scritto is still true from the first pass, which is why the negative rows raise
    // no second warning.
    passata.RiStampa = true;
    linee = giacenze();
    ASSERT_EQ(linee.size(), 1u);
    EXPECT_EQ(linee[0].riga.quantita, "30");
    EXPECT_EQ(linee[0].riga.vaso, "V4|V5");
    EXPECT_TRUE(eventi("log").isEmpty());
}

// At most nine decimals are kept: 1234.1234567894 loses its tenth, and 0.0000000001 becomes "0". A
// negative value that rounds to zero must lose its sign too, and 1e15 is written out in full, not
// with an exponent.
TEST(TestoQuantitaTelematica, CifreConLaVirgolaESenzaZeriFinali) {
    const struct {
        double quantita;
        const char* testo;
    } casi[] = {
        {0, "0"},
        {-0.0, "0"},
        {1500, "1500"},
        {-42, "-42"},
        {999999999999999, "999999999999999"},
        {1e15, "1000000000000000"},
        {12.5, "12,5"},
        {-0.25, "-0,25"},
        {0.000000001, "0,000000001"},
        {0.0000000001, "0"},
        {-0.0000000001, "0"},
        {1234.1234567894, "1234,123456789"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(testoQuantitaTelematica(c.quantita), QString::fromLatin1(c.testo)) << c.quantita;
}

} // namespace
