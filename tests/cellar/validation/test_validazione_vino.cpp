/*
 * Runs the wine validation behind Cmd_OK_Vino against a small in-memory picture of an operation
 * and checks what it decides, what it says and what it changes. The fixture fills the article and
 * document type tables, operazione builds a complete operation, and valida passes it to the
 * validation, which can rewrite its quantities. Answers to questions are queued before the call,
 * because the dialogs consume them while it runs; the recorded dialogs are compared afterwards.
 * Those records pile up within a test, so they are cleared before a further call whose dialogs are
 * checked as a whole. A separate plain test covers the document type index of the three frames.
 */
#include "cellar/AziendaCantina.h"

#include "cellar/validation/AnnotazioneRegistro.h"
#include "cellar/validation/ValidazioneVino.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Window titles are part of the expected result: in the table of cases, blocking notices carry
// this one and yes/no questions carry kPreparazione.
const QString kTitoloFinestraVino = QStringLiteral("Gestione Operazioni di Cantina");
const QString kPreparazione = QStringLiteral("Preparazione scritture");
// Expected for a load of "0", of "0,0" and of an empty text alike, so the three spellings of
// nothing must end in the same notice.
const QString kZeroCarico =
    QStringLiteral("La quantità da <Caricare> non può essere uguale a Zero");

// A company with wines of the bulk subgroup "SFU" in the states "1" (VINO1-3) and none
// (NONATTO), a packaged one (BOTT), the document type CAR whose price is mandatory and LIB
// whose price is not.
class ValidazioneVinoTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object and runs SetUp for each TEST_F. Inside one test the
    // same object serves all calls, so table changes and recorded dialogs carry over from one call
    // to the next.
    AziendaCantina a;

    void SetUp() override {
        // CAR and LIB differ in flg_val_obbl: a case makes a price mandatory by putting CAR at the
        // right index of Lista_Parametri, while the NULL of LIB leaves an empty price acceptable.
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, flg_val_obbl) VALUES "
                 "('CAR', 'Carico', '1'), ('LIB', 'Libero', NULL)");
        // The last column is the product state. The NULL of NONATTO has to be read as state 0,
        // since the expected message calls it "0-Non Atto".
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_sgrumerc, "
                 "ind_campo_libero15) VALUES ('VINO1', 'Vino 1', 'SFU', '1'), "
                 "('VINO2', 'Vino 2', 'SFU', '1'), ('VINO3', 'Vino 3', 'SFU', '1'), "
                 "('NONATTO', 'Vino non atto', 'SFU', NULL), ('BOTT', 'Bottiglie', 'IMB', '1')");
    }

    // Operation T with one vessel per frame, each chosen; every document type LIB.
    static DatiOperazioneCantina operazione(int T, const std::array<QString, 3>& articoli,
                                            const std::array<QString, 3>& quantita) {
        // The defaults are meant to pass: vessels, document types and header are filled in, so a
        // test breaks just the one condition it is about.
        DatiOperazioneCantina op;
        op.settore = SettoreCantina::Vino;
        op.testata.DT_0 = QStringLiteral("30/03/2023");
        op.testata.Anno_Sel = QStringLiteral("2023");
        op.testata.Cod_Dep = QStringLiteral("001");
        op.stato.Ind_Operazione = static_cast<qint16>(T);
        // With LIB at each index no price is required; a test that wants the price check
        // overwrites a single entry.
        op.stato.Lista_Parametri.fill(QStringLiteral("LIB"));
        // With 1, a missing vessel in Lista_Rec leads to a question the user may answer with Yes.
        // The multi-vessel test sets 0, where the choice is read from Vasi_Scelti and a missing
        // one blocks.
        op.stato.Obbligo_Botte = 1;
        // The subgroup of an article is matched with these entries: SFU wines are asked for a
        // vessel and the IMB article is not.
        op.stato.Gruppi_Merce = {"VIN", "SFU", "IMB", "", ""};
        // The position equals the stored state, and the text is quoted in the messages: state "1"
        // picks index 1, "1-Atto".
        op.stato.Stati_Prodotto = {"0-Non Atto",           "1-Atto",           "2-Certificato",
                                   "3-Atto in stoccaggio", "4-Atto a riserva", ""};
        // Frame 0 is the load and frame 1 the unload. Frame 2 depends on the operation: the second
        // wine unloaded in a blending (8), the lees in a racking (10). The suffix in focus names
        // such as Qta_2 is this same index.
        for (int i = 0; i < 3; ++i) {
            op.telai[i].Cod_Art = articoli[i];
            op.telai[i].Qta = quantita[i];
            // Frame 0 gets vessel V1, frame 1 V2 and frame 2 V3. Tests assign an empty Lista_Rec
            // afterwards to stand for a vessel that was not chosen.
            op.vasi[i].Lista_Rec = {1, QStringLiteral("V%1").arg(i + 1), 1000};
            op.vasi[i].Frm_Rec_Abilitato = true;
        }
        return op;
    }

    // The operation is taken by non-const reference because the validation writes corrected
    // quantities back into it; a second call with the same object starts from those values.
    EsitoValidazioneCantina valida(DatiOperazioneCantina& op) { return Cmd_OK_Vino(a.host(), op); }
};

// One expected dialog. The flag domanda separates a yes/no question from a plain notice and also
// decides which icon the table test expects.
struct VoceAttesa {
    QString testo;
    QString titolo;
    bool domanda = false;
};

// One row of the table. The three-element arrays are indexed by frame, and an empty initializer
// for prezzi leaves the three prices empty.
struct CasoValidazioneVino {
    const char* nome;
    int T;
    std::array<QString, 3> articoli;
    std::array<QString, 3> quantita;
    std::array<QString, 3> prezzi;
    std::vector<std::pair<int, const char*>> tipiDoc; // Lista_Parametri other than LIB
    // Queued in order before the call, one for each question the row expects; notices need no
    // answer.
    std::vector<bool> risposte;
    // 1 means the operation is held back, 0 that it may go on; fuoco then names the field to
    // return to and is empty on a pass.
    qint16 stop;
    const char* fuoco;
    std::vector<VoceAttesa> voci;
    // Quantities after the call, compared as text. An empty quantity comes back as "0", while
    // typed forms such as "0,0" or "12a" stay as they were, unless the sum or the difference
    // replaces them.
    std::array<QString, 3> quantitaDopo;
};

TEST_F(ValidazioneVinoTest, TableOfCases) {
    // 40 of the 100 loaded come from one wine, hence 40 %. The same question is used for the Yes
    // row, which passes, and the No row, which stops at Cod_Art_0.
    const QString percentuale40 = QStringLiteral(
        "Attenzione!! con l'operazione in esame la Percentuale della annata del Vino in Carico è "
        "uguale al <40> %. Prosegui ?");
    const QString prezzoCarico =
        QStringLiteral("In base alle impostazioni del tipo documento Il prezzo unitario per il "
                       "carico non può essere nullo");
    // Corrected quantities still stop the operation, so the user sees the new figure. Racking: 120
    // unloaded less 100 loaded is 20, which replaces the 10 typed for the lees. Blending: 40,5 +
    // 60 puts 100,5 into the empty load, and 50 + 50 turns 90 into 100. The row with 100,3, 100,1
    // and 0,2 guards the comparison: in binary floating point 100.3 - 100.1 is not exactly 0.2, so
    // a bare equality test would reject a correct racking.
    const CasoValidazioneVino casi[] = {
        {"racking: the lees are the difference",
         10,
         {"VINO1", "VINO2", "VINO3"},
         {"100", "120", "10"},
         {},
         {},
         {},
         1,
         "Qta_2",
         {{"La quantità da <Caricare per Feccia di Vino>; deve essere uguale alla differenza fra "
           "il vino scaricato e quello caricato",
           kTitoloFinestraVino}},
         {"100", "120", "20"}},
        {"racking with decimals that add up",
         10,
         {"VINO1", "VINO2", "VINO3"},
         {"100,1", "100,3", "0,2"},
         {},
         {},
         {},
         0,
         "",
         {},
         {"100,1", "100,3", "0,2"}},
        {"blending 40 and 60: the vintage question, Yes",
         8,
         {"VINO1", "VINO2", "VINO3"},
         {"100", "40", "60"},
         {},
         {},
         {true},
         0,
         "",
         {{percentuale40, kPreparazione, true}},
         {"100", "40", "60"}},
        {"blending 40 and 60: No",
         8,
         {"VINO1", "VINO2", "VINO3"},
         {"100", "40", "60"},
         {},
         {},
         {false},
         1,
         "Cod_Art_0",
         {{percentuale40, kPreparazione, true}},
         {"100", "40", "60"}},
        {"blending 50 and 50 asks nothing",
         8,
         {"VINO1", "VINO2", "VINO3"},
         {"100", "50", "50"},
         {},
         {},
         {},
         0,
         "",
         {},
         {"100", "50", "50"}},
        {"blending with load 0: the sum goes into the load",
         8,
         {"VINO1", "VINO2", "VINO3"},
         {"0", "40", "60"},
         {},
         {},
         {},
         1,
         "Qta_0",
         {{kZeroCarico, kTitoloFinestraVino}},
         {"100", "40", "60"}},
        {"blending with an empty load",
         8,
         {"VINO1", "VINO2", "VINO3"},
         {"", "40,5", "60"},
         {},
         {},
         {},
         1,
         "Qta_0",
         {{kZeroCarico, kTitoloFinestraVino}},
         {"100,5", "40,5", "60"}},
        {"blending whose load is not the sum",
         8,
         {"VINO1", "VINO2", "VINO3"},
         {"90", "50", "50"},
         {},
         {},
         {},
         1,
         "Qta_0",
         {{"La quantità da <Caricare per Taglio>; deve essere uguale alla somma dei due vini "
           "scaricati",
           kTitoloFinestraVino}},
         {"100", "50", "50"}},
        {"states 1 and none",
         12,
         {"VINO1", "NONATTO", ""},
         {"100", "100", ""},
         {},
         {},
         {false},
         1,
         "Cod_Art_0",
         {{"Lo stato del prodotto <Caricato è nello stato 1-Atto> mentre lo stato del prodotto "
           "<Scaricato è nello stato 0-Non Atto>. Prosegui ?",
           kPreparazione, true}},
         {"100", "100", "0"}},
        {"a sale with only the unload frame",
         19,
         {"", "VINO1", ""},
         {"", "100", ""},
         {},
         {},
         {},
         0,
         "",
         {},
         {"0", "100", "0"}},
        {"a purchase with only the load frame",
         16,
         {"VINO1", "", ""},
         {"100", "", ""},
         {},
         {},
         {},
         0,
         "",
         {},
         {"100", "0", "0"}},
        {"load \"0,0\" is zero",
         16,
         {"VINO1", "", ""},
         {"0,0", "", ""},
         {},
         {},
         {},
         1,
         "Qta_0",
         {{kZeroCarico, kTitoloFinestraVino}},
         {"0,0", "0", "0"}},
        {"unload \"0,00\" is zero",
         19,
         {"", "VINO1", ""},
         {"", "0,00", ""},
         {},
         {},
         {},
         1,
         "Qta_1",
         {{"La quantità da <Scaricare> non può essere uguale a Zero", kTitoloFinestraVino}},
         {"0", "0,00", "0"}},
        {"the load article is required",
         12,
         {"", "VINO1", ""},
         {"", "100", ""},
         {},
         {},
         {},
         1,
         "Cod_Art_0",
         {{"Il codice dell'articolo da <Caricare> è obbligatorio", kTitoloFinestraVino}},
         {"0", "100", "0"}},
        {"the unload article is required",
         12,
         {"VINO1", "", ""},
         {"100", "", ""},
         {},
         {},
         {},
         1,
         "Cod_Art_1",
         {{"Il codice dell'articolo da <Scaricare> è obbligatorio", kTitoloFinestraVino}},
         {"100", "0", "0"}},
        {"the second wine of a blending is required",
         8,
         {"VINO1", "VINO2", ""},
         {"100", "100", ""},
         {},
         {},
         {},
         1,
         "Cod_Art_2",
         {{"Il Codice del 2° articolo <per Taglio> da scaricare è obbligatorio",
           kTitoloFinestraVino}},
         {"100", "100", "0"}},
        {"an empty price on a load type whose price is mandatory",
         16,
         {"VINO1", "", ""},
         {"100", "", ""},
         {"", "", ""},
         {{16, "CAR"}},
         {},
         1,
         "Prezzo_0",
         {{prezzoCarico, kTitoloFinestraVino}},
         {"100", "0", "0"}},
        {"a price \"0,00\" on a load type whose price is mandatory",
         16,
         {"VINO1", "", ""},
         {"100", "", ""},
         {"0,00", "", ""},
         {{16, "CAR"}},
         {},
         1,
         "Prezzo_0",
         {{prezzoCarico, kTitoloFinestraVino}},
         {"100", "0", "0"}},
        {"a price on a load type whose price is mandatory",
         16,
         {"VINO1", "", ""},
         {"100", "", ""},
         {"3,5", "", ""},
         {{16, "CAR"}},
         {},
         0,
         "",
         {},
         {"100", "0", "0"}},
        {"the lees of a racking take the type at index 15",
         10,
         {"VINO1", "VINO2", "VINO3"},
         {"100", "120", "20"},
         {"1", "1", ""},
         {{15, "CAR"}},
         {},
         1,
         "Prezzo_2",
         {{"In base alle impostazioni del tipo documento Il prezzo unitario per lo scarico non "
           "può essere nullo",
           kTitoloFinestraVino}},
         {"100", "120", "20"}},
        {"a quantity that is not a number",
         16,
         {"VINO1", "", ""},
         {"12a", "", ""},
         {},
         {},
         {},
         1,
         "Qta_0",
         {{"Il valore indicato nel campo <Quantità da Caricare> non è un numero valido",
           kTitoloFinestraVino}},
         {"12a", "0", "0"}},
        {"a price that is not a number",
         19,
         {"", "VINO1", ""},
         {"", "100", ""},
         {"", "1,2,3", ""},
         {},
         {},
         1,
         "Prezzo_1",
         {{"Il valore indicato nel campo <Prezzo di Scarico> non è un numero valido",
           kTitoloFinestraVino}},
         {"0", "100", "0"}},
    };
    for (const CasoValidazioneVino& c : casi) {
        // Adds the row's name to any failure message below; without it the shared assertions would
        // not tell which case failed.
        SCOPED_TRACE(c.nome);
        // The rows share one company, so the dialogs of the previous row must go before the count
        // is compared.
        a.dialoghi.svuota();
        for (const bool risposta : c.risposte)
            a.dialoghi.rispondi(risposta);
        // Built anew for each row, since the validation may have altered the quantities of the
        // last one.
        DatiOperazioneCantina op = operazione(c.T, c.articoli, c.quantita);
        for (int i = 0; i < 3; ++i)
            op.telai[i].Prezzo = c.prezzi[i];
        // The index is a position in Lista_Parametri, not a frame. With {15, "CAR"} and operation
        // 10 it is the lees, frame 2, whose price becomes mandatory, so the focus is Prezzo_2.
        for (const auto& [indice, tipo] : c.tipiDoc)
            op.stato.Lista_Parametri[indice] = tipo;
        const EsitoValidazioneCantina e = valida(op);
        EXPECT_EQ(e.stop, c.stop);
        EXPECT_EQ(e.fuoco, c.fuoco);
        // ASSERT rather than EXPECT, because the loop below indexes the recorded dialogs by the
        // expected count. A mismatch prints the texts that did appear and ends the whole test, so
        // later rows are not run.
        ASSERT_EQ(a.dialoghi.voci().size(), static_cast<qsizetype>(c.voci.size()))
            << a.dialoghi.testi().join(" | ").toStdString();
        for (size_t i = 0; i < c.voci.size(); ++i) {
            const auto& voce = a.dialoghi.voci().at(static_cast<qsizetype>(i));
            EXPECT_EQ(voce.testo, c.voci[i].testo);
            EXPECT_EQ(voce.titolo, c.voci[i].titolo);
            EXPECT_EQ(voce.domanda, c.voci[i].domanda);
            // The icon follows from the kind of dialog: questions have none, notices have the
            // information icon.
            EXPECT_EQ(voce.icona,
                      c.voci[i].domanda ? Dialoghi::Icona::Nessuna : Dialoghi::Icona::Informazione);
        }
        // Checked on rows that pass as well, so that a validation which lets the operation through
        // is also shown not to disturb valid quantities.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(op.telai[i].Qta, c.quantitaDopo[i]) << "Qta_" << i;
        EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    }
}

// The first call writes 50 + 50 = 100 into the load and stops; the second finds 100 and passes.
// Equal halves matter here: 40 and 60 would bring up the vintage question, and no answer is
// queued.
TEST_F(ValidazioneVinoTest, ASecondPressAfterTheCorrectedSumPasses) {
    DatiOperazioneCantina op = operazione(8, {"VINO1", "VINO2", "VINO3"}, {"0", "50", "50"});
    EXPECT_EQ(valida(op).stop, 1);
    EXPECT_EQ(op.telai[0].Qta, "100");
    a.dialoghi.svuota();
    EXPECT_EQ(valida(op).stop, 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ValidazioneVinoTest, AMissingVesselIsAskedForBulkWinesOnly) {
    // Sale of a bulk wine without a vessel: the unload question; a packaged article: none.
    DatiOperazioneCantina sfuso = operazione(19, {"", "VINO1", ""}, {"", "100", ""});
    // Only the unload frame loses its vessel, so the question must concern frame 1 and the focus
    // must be Lista_Rec_1.
    sfuso.vasi[1].Lista_Rec = {};
    // A No turns the question into a stop; the load case below answers Yes and goes through with
    // the vessel still missing.
    a.dialoghi.rispondi(false);
    const auto e = valida(sfuso);
    EXPECT_EQ(e.stop, 1);
    EXPECT_EQ(e.fuoco, "Lista_Rec_1");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, "Il codice del Contenitore per lo <Scarico> non è "
                                          "stato indicato. Prosegui ugualmente ?");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, kPreparazione);

    a.dialoghi.svuota();
    DatiOperazioneCantina carico = operazione(16, {"VINO1", "", ""}, {"100", "", ""});
    carico.vasi[0].Lista_Rec = {};
    a.dialoghi.rispondi(true);
    EXPECT_EQ(valida(carico).stop, 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    // Spelled with a capital S, unlike kPreparazione. The comparison is case-sensitive, so the
    // constant cannot be used for the load question.
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Preparazione Scritture");

    a.dialoghi.svuota();
    // BOTT belongs to subgroup IMB, so the missing vessel raises no question and no answer has to
    // be queued.
    DatiOperazioneCantina confezionato = operazione(19, {"", "BOTT", ""}, {"", "100", ""});
    confezionato.vasi[1].Lista_Rec = {};
    EXPECT_EQ(valida(confezionato).stop, 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ValidazioneVinoTest, MultiVesselModeFollowsTheMipaafMask) {
    // Field 30 mandatory on the load side of APRT, on neither side of TAGL.
    QString maschera(80, u'0');
    // The mask counts its fields from 1 and the string from 0, so field 30 is index 29.
    maschera[29] = u'1';
    // Links the pieces the validation follows: operation 16 takes type CAR from
    // Lista_Parametri[16], CAR points to the code APRT in des_campo_libero2, and the APRT row
    // below holds the mask.
    a.esegui("UPDATE MG_TIPODOC SET des_campo_libero2 = 'APRT' WHERE cod_tipodoc = 'CAR'");
    a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab2, Segno_Opz) VALUES "
             "('001', 'APRT', 'Pratiche', ?, '+')",
             {maschera});
    DatiOperazioneCantina op = operazione(16, {"VINO1", "", ""}, {"100", "", ""});
    // Switches from the single vessel in Lista_Rec to the lists in Vasi_Scelti. The V1 that
    // operazione put into Lista_Rec no longer satisfies the check.
    op.stato.Obbligo_Botte = 0;
    op.stato.Lista_Parametri[16] = QStringLiteral("CAR");
    // CAR also makes the price mandatory; without one the second call, which must pass, would be
    // stopped by the price check.
    op.telai[0].Prezzo = QStringLiteral("2");
    op.vasi[0].Frm_Rec_Abilitato = false;
    auto e = valida(op);
    EXPECT_EQ(e.stop, 1);
    // In this mode a missing load vessel sends the focus to the quantity, not to Lista_Rec_0.
    EXPECT_EQ(e.fuoco, "Qta_0");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Il codice del Vaso Vinario per il <Carico> è obbligatorio"});

    a.dialoghi.svuota();
    // Several vessels of one frame are joined with a vertical bar in a single string, here two for
    // the load.
    op.stato.Vasi_Scelti[0] = QStringLiteral("V1|V2");
    EXPECT_EQ(valida(op).stop, 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    // Blending: the second unload's vessels are always required.
    DatiOperazioneCantina taglio = operazione(8, {"VINO1", "VINO2", "VINO3"}, {"100", "50", "50"});
    taglio.stato.Obbligo_Botte = 0;
    // Load and first unload have their vessels; only the third entry is empty, which leads to the
    // focus on Lista_Rec_2.
    taglio.stato.Vasi_Scelti = {"V1", "V2", ""};
    e = valida(taglio);
    EXPECT_EQ(e.fuoco, "Lista_Rec_2");
    EXPECT_EQ(a.dialoghi.testi().last(), "I codici dei Vasi Vinari per lo <Scarico> sono "
                                         "obbligatori");
}

TEST_F(ValidazioneVinoTest, CertificationAndBlendingQuestions) {
    // The second value is split by position: the first four characters, "T1" and two blanks, are
    // the type, and the next three, "060", the percentage. The expected text shows both parts with
    // their padding, so the blanks count.
    a.esegui("UPDATE MG_ARTBASE SET des_campo_libero20 = 'C55', des_campo_libero21 = 'T1  060' "
             "WHERE Cod_Art = 'VINO1'");
    // Year 2023 and deposit 001 match the header set by operazione. The stock of 25 is what brings
    // up the question about an article whose stock is not zero.
    a.esegui("INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, "
             "qta_esistenza) VALUES ('VINO1', 2023, '001', '01', 25)");
    DatiOperazioneCantina certificazione = operazione(6, {"VINO1", "VINO1", ""}, {"10", "10", ""});
    certificazione.certificazione.Num_Doc_1 = QStringLiteral("12");
    // Yes to the overwriting of certificate C55 lets the validation reach the second question; No
    // to that one gives the stop at Cod_Art_0.
    a.dialoghi.rispondi(true);
    a.dialoghi.rispondi(false);
    auto e = valida(certificazione);
    EXPECT_EQ(e.stop, 1);
    EXPECT_EQ(e.fuoco, "Cod_Art_0");
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{"Attenzione!! la Certificazione fa giacenza; l'articolo <VINO1> ha "
                           "già il Certificato n.<C55>; se prosegui questo verrà sovrascritto. "
                           "Prosegui ?",
                           "Attenzione!! la Certificazione di un prodotto fa Giacenza. Si "
                           "consiglia la creazione di un nuovo Articolo per l'operazione di "
                           "carico. Prosegui ?"}));

    a.dialoghi.svuota();
    // VINO1 is both the result and the first wine unloaded, and 70 + 30 matches the load of 100,
    // so the sum check stays silent and the article questions are reached.
    DatiOperazioneCantina taglio = operazione(8, {"VINO1", "VINO1", "VINO3"}, {"100", "70", "30"});
    // Two answers for four dialogs: the two texts that begin with "Controllare" are notices and
    // consume none. Their place between the questions is part of the expected order.
    for (int i = 0; i < 2; ++i)
        a.dialoghi.rispondi(true);
    e = valida(taglio);
    EXPECT_EQ(e.stop, 0);
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{"Attenzione!! l'articolo <VINO1> ottenuto dal <Taglio> ha esistenza "
                           "diversa da Zero. Si consiglia la creazione di un nuovo Articolo su "
                           "operazioni di Taglio. Prosegui ?",
                           "Controllare le pratiche enologiche applicate all' articolo <VINO1> "
                           "al termine dell'operazione",
                           "Attenzione!! Il Vino in Carico è stato già sottoposto ad altri "
                           "Tagli: Tipo <T1  > % Annata <060%>. Prosegui ?",
                           "Controllare manualmente la % della annata sull'anagrafica dell' "
                           "articolo <VINO1> al termine dell'operazione"}));
}

TEST_F(ValidazioneVinoTest, AgeingNeedsItsBatch) {
    const QString messaggio = QStringLiteral("Per le operazioni che coinvolgono attività di "
                                             "Invecchiamento è necessario indicare il numero di "
                                             "partita.");
    DatiOperazioneCantina travaso = operazione(22, {"VINO1", "VINO2", ""}, {"100", "100", ""});
    // The ageing checks depend on this flag. Here a cycle is ticked but Num_Doc_4 is left empty,
    // so the batch number is what gets asked for.
    travaso.invecchiamento.Frm_Inv_Abilitato = true;
    travaso.invecchiamento.Ciclo_Inv[2] = true;
    auto e = valida(travaso);
    EXPECT_EQ(e.fuoco, "Num_Doc_4");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{messaggio});
    // After the stop for the missing batch, the load side must have no annotation lines in the
    // operation's state.
    EXPECT_EQ(righeAnnotazione(travaso.stato, kLatoCarico), QStringList{});

    DatiOperazioneCantina pratiche = operazione(21, {"VINO1", "VINO2", ""}, {"100", "100", ""});
    pratiche.invecchiamento.Frm_Inv_Abilitato = true;
    // The opposite gap: the batch is given and the first cycle is available, but no cycle is
    // ticked, so the focus moves to Ciclo_Inv_0.
    pratiche.invecchiamento.Ciclo_Inv_0_Abilitato = true;
    pratiche.invecchiamento.Num_Doc_4 = QStringLiteral("7");
    e = valida(pratiche);
    EXPECT_EQ(e.stop, 1);
    EXPECT_EQ(e.fuoco, "Ciclo_Inv_0");

    // With the frame disabled nothing is required.
    pratiche.invecchiamento.Frm_Inv_Abilitato = false;
    EXPECT_EQ(valida(pratiche).stop, 0);
}

TEST_F(ValidazioneVinoTest, AReadErrorStopsWithoutFocus) {
    // Makes the reading of the document type fail. The result must be a stop, not a pass with a
    // price rule that could not be read, and as no field is to blame the focus stays empty.
    a.esegui("DROP TABLE MG_TIPODOC");
    DatiOperazioneCantina op = operazione(16, {"VINO1", "", ""}, {"100", "", ""});
    const auto e = valida(op);
    EXPECT_EQ(e.stop, 1);
    EXPECT_EQ(e.fuoco, "");
    // Exactly one entry: the validation must not add a message of its own on top of this one.
    ASSERT_EQ(a.dialoghi.voci().size(), 1); // the reader's report
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
}

TEST_F(ValidazioneVinoTest, WineReadersWhateverTheContextsWorkMode) {
    // In oil mode the certificate reader would take the number from character 5 ("").
    a.esegui("UPDATE MG_ARTBASE SET des_campo_libero20 = 'C55' WHERE Cod_Art = 'VINO1'");
    DatiOperazioneCantina op = operazione(6, {"VINO1", "VINO2", ""}, {"10", "10", ""});
    a.dialoghi.rispondi(false);
    // Calls the validation directly because valida uses the host's default mode, and this test
    // needs one with "01". The whole "C55" in the message shows that the mode was not followed.
    EXPECT_EQ(Cmd_OK_Vino(a.host(QStringLiteral("01")), op).stop, 1);
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Attenzione!! la Certificazione fa giacenza; l'articolo <VINO1> ha "
                          "già il Certificato n.<C55>; se prosegui questo verrà sovrascritto. "
                          "Prosegui ?"});
}

// Needs no company or dialogs, as the index depends only on the operation number and the frame.
TEST(indiceTipoDocTelaio, DocumentTypeOfEachFrame) {
    struct Caso {
        int T;
        std::array<int, 3> indici;
    };
    // Operations 0, 16 and 22 count up from their own number: 16 gives 16, 17, 18. The others
    // depart from that: the two unloads of a blending share 9, the lees of a racking use 15, and
    // in 19 and 25 the first two frames share one index. A wrong index would apply the price rule
    // of another document type.
    const Caso casi[] = {{0, {0, 1, 2}},     {8, {8, 9, 9}},     {10, {10, 11, 15}},
                         {19, {19, 19, 21}}, {21, {21, 23, 24}}, {22, {22, 23, 24}},
                         {25, {25, 25, 27}}, {16, {16, 17, 18}}};
    for (const Caso& c : casi) {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(indiceTipoDocTelaio(c.T, i), c.indici[i]) << c.T << " " << i;
    }
}

} // namespace
