/*
 * Runs Cmd_OK_Olio, the check of an oil operation, against a test database and compares whether it
 * stops, which control gets the focus and which dialogs were shown. operazione() fills in a
 * complete operation and a test spoils or completes the part it is about. A refusal ends the check
 * with a single message, so whatever is examined earlier must be in order for a test to reach its
 * own subject. The operation is passed by reference and is written to as well: it receives the
 * origin types and, once it passes, the note lines.
 */
#include "cellar/AziendaCantina.h"

#include "cellar/validation/AnnotazioneRegistro.h"
#include "cellar/validation/ValidazioneOlio.h"

#include <gtest/gtest.h>

namespace {

const QString kTitoloFinestraOlio = QStringLiteral("Gestione Operazioni di Carico/Scarico");

// The oil code lists of the window, as it sets them in the oil sector.
const QString kConNota = QStringLiteral("Z+ Z- A12S7 G9 T7 TG9CX SX ZT+ZT-");
// Codes sit in cells of three characters, the shorter ones padded with blanks: "A14C2 C10" is A14,
// C2 and C10. Removing a blank would shift the codes after it.
const QString kNonDop = QStringLiteral(
    "A2 A3 A5 A6 A10A14C2 C10S2 S3 SS L1 L2 M2 M3 M4 R1 R2 T16T19T26T27TL1TL2TR1TR2TPR");
// The last cell is F with two blanks; without them that code would no longer be found.
const QString kVasiDiversi = QStringLiteral("M1 M2 M3 M4 T12T16T25T26T27F  ");
const QString kVasiUguali = QStringLiteral("N  O0 O1 T24C9 ");

// Oils and olives: OLIO1 of an ordinary origin (type 1, category 2), OLIVE of a DOP/IGP one
// (type 12, category 2), OLIO13 of a would-be DOP one (type 13); silos S1 and S2 without an
// origin of their own; the document type OPE whose price is mandatory, LIB whose is not.
class ValidazioneOlioTest : public ::testing::Test {
protected:
    AziendaCantina a;

    void SetUp() override {
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, flg_val_obbl) VALUES "
                 "('OPE', 'Operazione', '1'), ('LIB', 'Libero', '0')");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_sgrumerc, "
                 "des_campo_libero19) VALUES ('OLIO1', 'Olio', 'SFU', 'ORD'), "
                 "('OLIVE', 'Olive DOP', 'SFU', 'DOP'), ('OLIO13', 'Olio', 'SFU', 'ADOP')");
        a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
                 "('ORD', '1', '2', 'Italia'), ('DOP', '12', '2', 'DOP'), "
                 "('ADOP', '13', '2', 'Atto a divenire')");
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) "
                 "VALUES ('S1', 'Silo 1', 1000, 'A', '0'), ('S2', 'Silo 2', 1000, 'A', '0')");
    }

    // Operation with its definition ("T1 + ", "O0 +-" ...), the load in S1, the unload in S2.
    static DatiOperazioneCantina operazione(const QString& definizione, const QString& carico,
                                            const QString& scarico) {
        DatiOperazioneCantina op;
        op.settore = SettoreCantina::Olio;
        op.testata.Cod_Doc = QStringLiteral("LIB");
        op.stato.Ind_Operazione = 3;
        // LIB does not require a price. Tests on prices and delivery notes replace entry 3, the
        // document type of a one-sided operation.
        op.stato.Lista_Parametri.fill(QStringLiteral("LIB"));
        // The first three characters are the code and the next two the signs of load and unload:
        // "T1 + " is code T1 with a load and no unload.
        op.stato.Op_Olio_Corrente = definizione;
        op.stato.Codici_Nota_Obbligatoria = kConNota;
        op.stato.Codici_No_Dop = kNonDop;
        op.stato.Codici_Vasi_Diversi = kVasiDiversi;
        op.stato.Codici_Vasi_Uguali = kVasiUguali;
        // SFU is the group of the articles inserted above; CONF is the one a test moves an article
        // to in order to make it a packaged oil.
        op.stato.Gruppi_Merce = {"OLI", "SFU", "CONF", "", ""};
        op.stato.Tipo_Doc_Scarico_Cont = QStringLiteral("LIB");
        op.stato.St_Dop_Igt = 1;
        op.telai[0].Cod_Art = carico;
        op.telai[1].Cod_Art = scarico;
        const QString vasi[] = {QStringLiteral("S1"), QStringLiteral("S2")};
        for (int i = 0; i < 2; ++i) {
            // A side without an article keeps no quantity and a disabled vessel list on its empty
            // entry.
            if (op.telai[i].Cod_Art.isEmpty())
                continue;
            op.telai[i].Qta = QStringLiteral("100");
            // The index starts at 1 because 0 stands for the empty entry of the list.
            op.vasi[i].Lista_Rec = {i + 1, vasi[i], 1000};
            op.vasi[i].Lista_Rec_Abilitata = true;
        }
        return op;
    }

    EsitoValidazioneCantina valida(DatiOperazioneCantina& op) {
        return Cmd_OK_Olio(a.host("01"), op);
    }

    // The one refusal shown, with the window's caption.
    void rifiutata(DatiOperazioneCantina& op, const QString& messaggio, const QString& fuoco) {
        // Dialogs left by earlier calls would spoil the count of one below.
        a.dialoghi.svuota();
        const auto e = valida(op);
        EXPECT_EQ(e.stop, 1);
        EXPECT_EQ(e.fuoco, fuoco);
        // Asserted, not just expected, because the next lines read the first element.
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" | ").toStdString();
        EXPECT_EQ(a.dialoghi.voci()[0].testo, messaggio);
        EXPECT_EQ(a.dialoghi.voci()[0].titolo, kTitoloFinestraOlio);
        EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
        // The note lines belong to an operation that passed; a refused one must not have them on
        // its load side.
        EXPECT_TRUE(righeAnnotazione(op.stato, kLatoCarico).isEmpty());
    }
};

TEST_F(ValidazioneOlioTest, AnEnabledVesselListLeftOnItsEmptyEntry) {
    DatiOperazioneCantina op = operazione("A1 + ", "OLIO1", "");
    // The list is enabled, so its empty entry is an omission. Once the list is disabled, the same
    // empty entry is accepted.
    op.vasi[0].Lista_Rec = {};
    rifiutata(op, "Il codice del contenitore per il <Carico> è obbligatorio", "Lista_Rec_0");
    op.vasi[0].Lista_Rec_Abilitata = false;
    a.dialoghi.svuota();
    EXPECT_EQ(valida(op).stop, 0);

    DatiOperazioneCantina scarico = operazione("V1 - ", "", "OLIO1");
    scarico.vasi[1].Lista_Rec = {};
    rifiutata(scarico, "Il codice del contenitore per lo <Scarico> è obbligatorio", "Lista_Rec_1");
}

TEST_F(ValidazioneOlioTest, VesselsThatMustBeTheSameOrDiffer) {
    // O0 is among the codes that want a single vessel, while operazione() gives S1 and S2. Copying
    // the first choice onto the second is enough to pass.
    DatiOperazioneCantina uguali = operazione("O0 +-", "OLIO1", "OLIO1");
    rifiutata(uguali, "Il codice del contenitore di Origine e di Destinazione devono essere uguali",
              "Lista_Rec_0");
    uguali.vasi[1].Lista_Rec = uguali.vasi[0].Lista_Rec;
    a.dialoghi.svuota();
    EXPECT_EQ(valida(uguali).stop, 0);

    // M1 is in the opposite list, so here it is the shared S1 that gets refused.
    DatiOperazioneCantina diversi = operazione("M1 +-", "OLIO1", "OLIO1");
    diversi.vasi[1].Lista_Rec = diversi.vasi[0].Lista_Rec;
    rifiutata(diversi,
              "Il codice del contenitore di Origine e di Destinazione non possono essere uguali",
              "Lista_Rec_0");
    // Both lists disabled, both on the empty entry: two indexes of 0 are the same vessel.
    for (SlotVaso& slot : diversi.vasi)
        slot = {};
    rifiutata(diversi,
              "Il codice del contenitore di Origine e di Destinazione non possono essere uguali",
              "Lista_Rec_0");
}

TEST_F(ValidazioneOlioTest, T1OnDopOlives) {
    // The origin of OLIVE is of type 12, which code T1 does not admit for a load. The type is
    // already stored in Origini_Olio when the check stops.
    DatiOperazioneCantina op = operazione("T1 + ", "OLIVE", "");
    rifiutata(op, "Non è possibile utilizzare la causale <T1> su Olive di tipo DOP/IGP",
              "Cod_Art_0");
    EXPECT_EQ(op.Origini_Olio[0], "12");

    // Only the load counts: a DOP unload with ordinary olives passes.
    DatiOperazioneCantina scarico = operazione("T1 +-", "OLIO1", "OLIVE");
    a.dialoghi.svuota();
    EXPECT_EQ(valida(scarico).stop, 0);
    // The types of both sides are kept as text, and the unused third stays empty.
    EXPECT_EQ(scarico.Origini_Olio, (std::array<QString, 3>{"1", "12", ""}));
}

TEST_F(ValidazioneOlioTest, ANoteIsRequired) {
    DatiOperazioneCantina op = operazione("Z+ + ", "OLIO1", "");
    rifiutata(op, "Il campo <nota> è obbligatorio", "Nota_0");
    // Blanks alone do not count as a note.
    op.Nota_0 = QStringLiteral("   ");
    op.Nota_1 = QStringLiteral(" ");
    rifiutata(op, "Il campo <nota> è obbligatorio", "Nota_0");

    // With an unload sign the note asked for is that of the unload side, and the focus follows it.
    DatiOperazioneCantina scarico = operazione("Z- - ", "", "OLIO1");
    rifiutata(scarico, "Il campo <nota> è obbligatorio", "Nota_1");

    // Passing, the notes become the first line of each side as typed.
    scarico.Nota_1 = QStringLiteral("Campione ");
    a.dialoghi.svuota();
    EXPECT_EQ(valida(scarico).stop, 0);
    EXPECT_TRUE(righeAnnotazione(scarico.stato, kLatoCarico).isEmpty());
    EXPECT_EQ(righeAnnotazione(scarico.stato, kLatoScarico), QStringList{"Campione "});
}

TEST_F(ValidazioneOlioTest, QuantitiesAndPricesByTheirValue) {
    DatiOperazioneCantina op = operazione("A1 + ", "OLIO1", "");
    // Zero is judged by value, so "0,00" is refused like an empty box.
    op.telai[0].Qta = QStringLiteral("0,00");
    rifiutata(op, "La quantità da <Caricare> non può essere uguale a Zero", "Qta_0");
    op.telai[0].Qta.clear();
    rifiutata(op, "La quantità da <Caricare> non può essere uguale a Zero", "Qta_0");
    // The point separates thousands and the comma decimals, so this is a valid 1000.5. With the
    // quantity in order and OPE as document type, the check gets as far as the price.
    op.telai[0].Qta = QStringLiteral("1.000,5");
    op.stato.Lista_Parametri[3] = QStringLiteral("OPE");
    rifiutata(op, "Il prezzo unitario non può essere nullo", "Prezzo_0");
    op.telai[0].Prezzo = QStringLiteral("0,0");
    rifiutata(op, "Il prezzo unitario non può essere nullo", "Prezzo_0");
    // The last character is the letter O, not a zero, so the text is no number and gets a
    // different message from a price of zero.
    op.telai[0].Prezzo = QStringLiteral("4,2O");
    rifiutata(op, "Il valore indicato nel campo <Prezzo di Carico> non è un numero valido",
              "Prezzo_0");
    op.telai[0].Prezzo = QStringLiteral("4,20");
    a.dialoghi.svuota();
    EXPECT_EQ(valida(op).stop, 0);

    // The unload price of a "+-" operation follows the unload type of its definition.
    DatiOperazioneCantina scambio =
        operazione("T2 +-" + QString(61, u' ') + "OPE", "OLIO1", "OLIO1");
    // The definition has 5 characters, then 61 blanks, so OPE takes up characters 67 to 69. With
    // the load price given, the unload price is the one missing.
    scambio.telai[0].Prezzo = QStringLiteral("1");
    rifiutata(scambio, "Il prezzo unitario non può essere nullo", "Prezzo_1");
    // The unload price is still missing, yet the quantity is what gets reported: quantities are
    // checked before prices.
    scambio.telai[1].Qta = QStringLiteral("cento");
    rifiutata(scambio,
              "Il valore indicato nel campo <Quantità da Scaricare> non è un numero "
              "valido",
              "Qta_1");
}

TEST_F(ValidazioneOlioTest, ArticlesRequiredBySign) {
    // With no article on either side there is no single box to blame, so the focus goes to the
    // save button.
    DatiOperazioneCantina nessuno = operazione("A1 + ", "", "");
    rifiutata(nessuno, "E' necessario indicare l'articolo da Movimentare", "Cmd_Salva");
    // An article on the unload side does not make up for the load that the sign "+ " requires.
    DatiOperazioneCantina carico = operazione("A1 + ", "", "OLIO1");
    rifiutata(carico, "Il codice dell'articolo da Caricare è obbligatorio", "Cod_Art_0");
    DatiOperazioneCantina scarico = operazione("T2 +-", "OLIO1", "");
    rifiutata(scarico, "Il codice dell'articolo da <Scaricare> è obbligatorio", "Cod_Art_1");
}

TEST_F(ValidazioneOlioTest, DopOriginsAndCategories) {
    // A code not admitted for DOP/IGP oils, on a bulk oil: refused; on a packaged one: passes.
    DatiOperazioneCantina op = operazione("L1 - ", "", "OLIVE");
    // The message shows the code with its padding blank, as it stands in the three-character cell.
    rifiutata(op, "Il Codice Operazione <L1 > non è ammesso per la gestione degli OLI Dop/Igp",
              "Cod_Art_0");
    a.esegui("UPDATE MG_ARTBASE SET cod_sgrumerc = 'CONF' WHERE Cod_Art = 'OLIVE'");
    a.dialoghi.svuota();
    EXPECT_EQ(valida(op).stop, 0);

    // "+-" with different categories and a DOP origin not on the register: two questions.
    a.esegui("UPDATE XX_TAB_ORIGINE SET Ex_Ori = '5' WHERE Cod_Ori = 'ADOP'");
    DatiOperazioneCantina scambio = operazione("T2 +-", "OLIO13", "OLIO1");
    // With 0 an oil of DOP/IGP origin brings up the second question. The first comes from the
    // categories, 5 for the load against 2 for the unload.
    scambio.stato.St_Dop_Igt = 0;
    a.dialoghi.svuota();
    // Answers are used in the order of the questions: the yes lets the check go on to the second
    // one, and the no stops it there.
    a.dialoghi.rispondi(true);
    a.dialoghi.rispondi(false);
    const auto e = valida(scambio);
    EXPECT_EQ(e.stop, 1);
    EXPECT_EQ(e.fuoco, "Cod_Art_0");
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{"Il tipo di Olio <Caricato-5> è diversa dal tipo di Olio "
                           "<Scaricato-2>. Confermi l'Operazione ? ",
                           "Uno dei due Oli movimentati é di Origine DOP/IGP, escluso dalla "
                           "rilevazione SIAN. Confermi l'Operazione ? "}));
    // The question carries the default title, while refusals carry the caption of the window.
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, Dialoghi::kTitoloPredefinito);
}

TEST_F(ValidazioneOlioTest, AVesselHoldingAnotherOil) {
    // S1 now holds an oil of origin DOP. Loading OLIO1, of origin ORD, brings up a question, and
    // answering no sends the focus to the vessel list. OLIVE has the same origin as the vessel and
    // passes without a dialog.
    a.esegui("UPDATE XX_TAB_RECIPIENTI SET Ori_Olio_Rec = 'DOP' WHERE Cod_Rec = 'S1'");
    DatiOperazioneCantina op = operazione("A1 + ", "OLIO1", "");
    a.dialoghi.rispondi(false);
    const auto e = valida(op);
    EXPECT_EQ(e.fuoco, "Lista_Rec_0");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il Tipo di Olio associato al Contenitore <S1> è "
                                              "diverso da quello Movimentato. Confermi "
                                              "l'Operazione ? "});
    DatiOperazioneCantina stessa = operazione("A1 + ", "OLIVE", "");
    a.dialoghi.svuota();
    EXPECT_EQ(valida(stessa).stop, 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ValidazioneOlioTest, DeliveryNotesNeedCounterAccounts) {
    // DDT belongs to the group BLV. An unload under this type needs a counter account on the
    // article, and filling in cod_cpart_ric is enough to pass.
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, cod_gruppo_tipodoc) VALUES "
             "('DDT', 'Bolla', 'BLV')");
    DatiOperazioneCantina op = operazione("V1 - ", "", "OLIO1");
    op.stato.Lista_Parametri[3] = QStringLiteral("DDT");
    rifiutata(op, "In presenza di DDT è obbligatoria la contropartita sull'articolo <OLIO1>",
              "Cod_Art_1");
    a.esegui("UPDATE MG_ARTBASE SET cod_cpart_ric = '0401' WHERE Cod_Art = 'OLIO1'");
    a.dialoghi.svuota();
    EXPECT_EQ(valida(op).stop, 0);
}

TEST_F(ValidazioneOlioTest, AFailedReadIsShownOnceAndStopsWithoutAFocus) {
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, cod_gruppo_tipodoc) VALUES "
             "('DDT', 'Bolla', 'BLV')");
    const struct {
        QString tabella; // renamed away
        QString definizione;
        QString carico;
        QString scarico;
        QString tipoDoc;
        QString routine;
    } casi[] = {
        // The counter account of a delivery note, the origin of an article.
        {"MG_ARTBASE", "V1 - ", "", "OLIO1", "DDT", "Leggi_MG_ArtBase"},
        {"MG_ARTBASE", "A1 + ", "OLIO1", "", "LIB", "Leggi_MG_ArtBase"},
        // The type of the origins, read before the questions on them are asked.
        {"XX_TAB_ORIGINE", "T2 +-", "OLIO13", "OLIO1", "LIB", "Leggi_XX_TAB_ORIGINE"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE((caso.tabella + " " + caso.definizione).toStdString());
        // With its table renamed, the read fails in the database itself. The name is put back at
        // the end of the turn because the next case needs the table.
        a.esegui("ALTER TABLE " + caso.tabella + " RENAME TO altrove");
        DatiOperazioneCantina op = operazione(caso.definizione, caso.carico, caso.scarico);
        op.stato.Lista_Parametri[3] = caso.tipoDoc;
        // With 0 the origin of OLIO13 would bring up a question; the single dialog counted below
        // shows that the failed read comes first.
        op.stato.St_Dop_Igt = 0;
        a.dialoghi.svuota();
        const auto e = valida(op);

        EXPECT_EQ(e.stop, 1);
        // No field is to blame, so no control is named, but the operation is still stopped: what
        // could not be read could not be checked.
        EXPECT_EQ(e.fuoco, "");
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" | ").toStdString();
        // The comparison ends at the colon and leaves out the details of the error.
        EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
            "Si è verificato il seguente errore nella Sub " + caso.routine + " :\n\r"))
            << a.dialoghi.voci()[0].testo.toStdString();
        // A failed read is told apart from a refusal by its icon, Critico instead of Informazione.
        EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
        EXPECT_TRUE(righeAnnotazione(op.stato, kLatoCarico).isEmpty());
        a.esegui("ALTER TABLE altrove RENAME TO " + caso.tabella);
    }
}

TEST(codiceInLista, ThreeCharacterCells) {
    EXPECT_TRUE(codiceInLista("T1 ", "A1 T1 "));
    // T12 and T16 begin with T1, but the code looked for has a blank in third place, so a longer
    // code does not match.
    EXPECT_FALSE(codiceInLista("T1 ", "T12T16"));
    EXPECT_TRUE(codiceInLista("F  ", kVasiDiversi));
    // An empty code belongs to no list, although a plain substring search would find it in any
    // text.
    EXPECT_FALSE(codiceInLista("", kVasiDiversi));
}

} // namespace
