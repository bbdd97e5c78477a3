/*
 * Checks the lines that the wine validation prepares for the cellar register. Cmd_OK_Vino takes a
 * whole operation, empties the line store in op.stato, and the annotation functions then append
 * text to the load side or the unload side; righeAnnotazione reads a side back. Along the way the
 * operation also receives a short note, Nota_0 for load or Nota_1 for unload, and the days of
 * ageing. Some tests go through the full validation with a company database, others call one
 * annotation function directly on a prepared operation.
 */
#include "cellar/AziendaCantina.h"

#include "cellar/validation/AnnotazioneRegistro.h"
#include "cellar/validation/ValidazioneVino.h"

#include <gtest/gtest.h>

namespace {

// What a date field holds when nothing has been typed; it is not an empty string, so code testing
// for a missing date has to know this form.
const QString kDataVuotaMaschera = QStringLiteral("  /  /    ");
// Marks a suspension or resumption that did not take place when calling periodoInvecchiamento.
const QString kNessunaData = QStringLiteral("0000000000");

// A seal operation with its fields filled; tests blank or change single ones. The type decides the
// wording: 0 gives "Acquisto", 1 gives "Carico", and 4 uses the free text alone. Seals 1 to 600 of
// series A make the 600 pieces of the expected line.
DatiOperazioneCantina sigilli(qint16 tipo) {
    DatiOperazioneCantina op;
    op.settore = SettoreCantina::Vino;
    op.stato.Ind_Operazione = 26;
    AnnotazioneContrassegni& s = op.annotazione;
    s.Tp_Op = tipo;
    s.Tp_Vino = QStringLiteral("DOCG");
    s.Contr_1 = QStringLiteral("1");
    s.Contr_2 = QStringLiteral("600");
    s.Contr_3 = QStringLiteral("A");
    s.Contr_4 = QStringLiteral("600");
    s.Contr_5 = QStringLiteral("0,75");
    s.DT_5 = kDataVuotaMaschera;
    s.DT_6 = kDataVuotaMaschera;
    return op;
}

// A company with the wine VINO1, the oak barrel V1 and the steel tank V2.
class AnnotazioneTest : public ::testing::Test {
protected:
    AziendaCantina a;

    void SetUp() override {
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('LIB', 'Libero')");
        // The 12 at the end of des_campo_libero6 are days of ageing already on the article; they
        // count when no start date is found and the user agrees to include them.
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_sgrumerc, "
                 "des_campo_libero6) VALUES ('VINO1', 'Vino 1', 'SFU', '7         12')");
        // The vessel type chooses the label in the text: C gives "Botte Legno", A gives "Vasca
        // Acciaio".
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) "
                 "VALUES ('V1', 'Barrique', 225, 'C', '0'), ('V2', 'Vasca', 5000, 'A', '0')");
    }

    // A cellar row of VINO1 in batch 7 with the ageing event at character 9 of its flags.
    void evento(const char* data, char codice) {
        // Fifteen flags, all zero but the ninth, which is index 8. There '1' stands for the start
        // of ageing, '2' for a suspension and '3' for a resumption.
        QString flag(15, u'0');
        flag[8] = QChar::fromLatin1(codice);
        // The date is stored in ISO form, unlike the dd/mm/yyyy of the operation's fields. Raising
        // the counter first gives each event a movement number of its own.
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                 "qta_campo_libero16, des_campo_libero6, dat_movimento) VALUES (?, 1, 'VINO1', 7, "
                 "?, ?)",
                 {++movimenti_, flag, QString::fromLatin1(data)});
    }

    // A sale of VINO1 from the barrel V1, batch 7, registered on 30/03/2023.
    static DatiOperazioneCantina vendita() {
        // Index 1 of telai and vasi is the unload side. The function leaves Ciclo_Inv unset: a
        // test switches on the step it needs, 0 start, 1 suspension, 2 resumption, 3 end.
        DatiOperazioneCantina op;
        op.settore = SettoreCantina::Vino;
        op.testata.DT_0 = QStringLiteral("30/03/2023");
        op.testata.Anno_Sel = QStringLiteral("2023");
        op.testata.Cod_Dep = QStringLiteral("001");
        op.stato.Ind_Operazione = 19;
        // All slots get the one document type stored in SetUp, so the operation finds a valid type
        // whichever slot it reads.
        op.stato.Lista_Parametri.fill(QStringLiteral("LIB"));
        // With this flag at 1 the operation names a single vessel in Lista_Rec; at 0 the text
        // comes from Vasi_Scelti.
        op.stato.Obbligo_Botte = 1;
        op.stato.Gruppi_Merce = {"VIN", "SFU", "IMB", "", ""};
        op.telai[1].Cod_Art = QStringLiteral("VINO1");
        op.telai[1].Qta = QStringLiteral("100");
        op.vasi[1].Lista_Rec = {1, QStringLiteral("V1"), 225};
        op.invecchiamento.Frm_Inv_Abilitato = true;
        op.invecchiamento.Num_Doc_4 = QStringLiteral("7");
        return op;
    }

    QString giorniArticolo() {
        return a.valore("SELECT des_campo_libero6 FROM MG_ARTBASE WHERE Cod_Art = 'VINO1'")
            .toString();
    }

private:
    int movimenti_ = 0;
};

TEST_F(AnnotazioneTest, SealsOfTheBottlingRegister) {
    DatiOperazioneCantina op = sigilli(1);
    // Article codes typed in the hidden frames are not looked at.
    op.telai[0].Cod_Art = QStringLiteral("VINO1");
    op.telai[0].Qta = QStringLiteral("non numero");
    const auto e = Cmd_OK_Vino(a.host(), op);
    EXPECT_EQ(e.stop, 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(op.annotazione.Contr_0, "Carico");
    EXPECT_EQ(op.annotazione.Contr_6, "DOCG");
    // The lines for wine, report and lot are left out when their fields are empty, but the closing
    // note is added even when blank, hence the empty third line.
    EXPECT_EQ(righeAnnotazione(op.stato, kLatoCarico),
              (QStringList{"Carico di n. 600 Contrassegni di Stato DOCG per btg da 0,75 litri ",
                           "Serie A dal n. 1 al n. 600.", ""}));
    EXPECT_TRUE(righeAnnotazione(op.stato, kLatoScarico).isEmpty());
}

TEST(Annotazione_Contrassegni, EveryLineOfTheSeals) {
    DatiOperazioneCantina op = sigilli(0);
    // The trailing blank of the type does not reach the text, which has a single space between DOC
    // and "per".
    op.annotazione.Tp_Vino = QStringLiteral("DOC ");
    op.annotazione.Contr_7 = QStringLiteral("Barolo");
    op.annotazione.Contr_8 = QStringLiteral("L23");
    op.annotazione.Contr_9 = QStringLiteral("5");
    op.annotazione.DT_5 = QStringLiteral("01/02/2023");
    op.annotazione.Contr_10 = QStringLiteral("9");
    op.annotazione.Contr_11 = QStringLiteral("Nota");
    Annotazione_Contrassegni(op);
    EXPECT_EQ(op.annotazione.Contr_0, "Acquisto");
    EXPECT_EQ(righeAnnotazione(op.stato, kLatoCarico),
              (QStringList{"Acquisto di n. 600 Contrassegni di Stato DOC per btg da 0,75 litri ",
                           "di vino Barolo;", "Serie A dal n. 1 al n. 600.",
                           "Verbale n. 5 del 01/02/2023; Giudizio n. 9.",
                           "Contrassegni riferiti al lotto n. L23.", "Nota"}));
}

TEST_F(AnnotazioneTest, SealAnnotationRefusals) {
    // Type 4 ignores the seal fields, filled as they are, and requires the free text instead; its
    // absence sends the focus to that field.
    DatiOperazioneCantina libera = sigilli(4);
    auto e = Cmd_OK_Vino(a.host(), libera);
    EXPECT_EQ(e.fuoco, "Contr_11");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre compilare la annotazione da riportare sul registro"});
    // The same operation is validated again after the correction, as a user would do, and gives
    // the free text as its one line.
    libera.annotazione.Contr_11 = QStringLiteral("Rottura di 3 bottiglie");
    EXPECT_EQ(Cmd_OK_Vino(a.host(), libera).stop, 0);
    EXPECT_EQ(righeAnnotazione(libera.stato, kLatoCarico), QStringList{"Rottura di 3 bottiglie"});

    a.dialoghi.svuota();
    DatiOperazioneCantina incompleta = sigilli(2);
    // One missing seal field is enough for a refusal. The focus goes to the first field of the
    // group, not to the empty one, and no line is left behind.
    incompleta.annotazione.Contr_5.clear();
    e = Cmd_OK_Vino(a.host(), incompleta);
    EXPECT_EQ(e.fuoco, "Contr_1");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre indicare gli elementi di identificazione dei Contrassegni"});
    EXPECT_TRUE(righeAnnotazione(incompleta.stato, kLatoCarico).isEmpty());
}

TEST_F(AnnotazioneTest, EndOfAgeingWithoutSuspension) {
    evento("2023-03-01", '1');
    DatiOperazioneCantina op = vendita();
    op.invecchiamento.Ciclo_Inv[3] = true;
    const QString prima = giorniArticolo();
    EXPECT_EQ(Cmd_OK_Vino(a.host(), op).stop, 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    // Both end days count: from 1 to 30 March is a difference of 29, plus one makes 30.
    EXPECT_EQ(righeAnnotazione(op.stato, kLatoScarico),
              (QStringList{"Fine Invecch.to in Botte Legno n.V1",
                           "Periodo di Invecc.to: dal 01/03/2023 al 30/03/2023",
                           "-N.ro Giorni di invecch.to: 30 Partita n.7"}));
    // The note joins the vessel text and the days directly, without a separator, and leaves out
    // the period line.
    EXPECT_EQ(op.Nota_1,
              "Fine Invecch.to in Botte Legno n.V1-N.ro Giorni di invecch.to: 30 Partita n.7");
    EXPECT_EQ(op.Giorni_Invecchiamento, 30);
    // The days go to the article with the posting, not before.
    EXPECT_EQ(giorniArticolo(), prima);
}

// A period end that is no date is a type mismatch, shown once; the check goes on and the
// annotation keeps its lines.
TEST_F(AnnotazioneTest, EndOfAgeingOnADateThatIsNoneIsShownAndGoesOn) {
    evento("2023-03-01", '1');
    DatiOperazioneCantina op = vendita();
    op.invecchiamento.Ciclo_Inv[3] = true;
    // February has no 31st, so the days cannot be computed, but the period line still prints the
    // text as typed.
    op.testata.DT_0 = QStringLiteral("31/02/2023");
    EXPECT_EQ(Cmd_OK_Vino(a.host(), op).stop, 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci().first().icona, Dialoghi::Icona::Critico);
    EXPECT_EQ(a.dialoghi.voci().first().testo,
              testoErroreSub("Cmd_OK_Vino", "13", "Tipo non corrispondente"));
    EXPECT_EQ(righeAnnotazione(op.stato, kLatoScarico).value(1),
              "Periodo di Invecc.to: dal 01/03/2023 al 31/02/2023");
}

TEST_F(AnnotazioneTest, EndOfAgeingAfterASuspension) {
    evento("2023-03-01", '1');
    evento("2023-03-10", '2');
    evento("2023-03-20", '3');
    DatiOperazioneCantina op = vendita();
    op.invecchiamento.Ciclo_Inv[3] = true;
    EXPECT_EQ(Cmd_OK_Vino(a.host(), op).stop, 0);
    // The pause is left out and both stretches include their end days: 1 to 10 March gives 10, 20
    // to 30 March gives 11, together 21.
    EXPECT_EQ(righeAnnotazione(op.stato, kLatoScarico),
              (QStringList{"Fine Invecch.to in Botte Legno n.V1",
                           "Periodo di Invecc.to: dal 01/03/2023 al 10/03/2023, dal 20/03/2023 "
                           "al 30/03/2023",
                           "-N.ro Giorni di invecch.to: 21 Partita n.7"}));
    EXPECT_EQ(op.Giorni_Invecchiamento, 21);
}

TEST_F(AnnotazioneTest, EndOfAgeingWithoutAStart) {
    // Yes: from 1 January with the 12 days on the article: 89 + 12.
    DatiOperazioneCantina si = vendita();
    si.invecchiamento.Ciclo_Inv[3] = true;
    // The answer has to be queued before the validation, which asks its question during the call.
    a.dialoghi.rispondi(true);
    EXPECT_EQ(Cmd_OK_Vino(a.host(), si).stop, 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "Non è stata trovata la data di inizio Invecchiamento. Vuoi calcolare la durata "
              "dell'invecchiamento partendo dal 01/01 sommando anche i giorni presenti "
              "sull'articolo ? ");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, Dialoghi::kTitoloPredefinito);
    // The first line, with the vessel, is skipped here as it does not depend on the answer.
    // January, February and March up to the 30th give 31 + 28 + 30 = 89 days.
    EXPECT_EQ(righeAnnotazione(si.stato, kLatoScarico).mid(1),
              (QStringList{"Periodo di Invecc.to: dal 01/01/2023 al 30/03/2023",
                           "-N.ro Giorni di invecch.to: 101 Partita n.7"}));
    EXPECT_EQ(si.Giorni_Invecchiamento, 101);

    // No: the "Fine" text alone, no days, and the validation goes on.
    a.dialoghi.svuota();
    DatiOperazioneCantina no = vendita();
    no.invecchiamento.Ciclo_Inv[3] = true;
    // The lot gives a line written after the ageing text, so its presence shows that the
    // validation went on after the refusal.
    no.Num_Doc_3 = QStringLiteral("L9");
    a.dialoghi.rispondi(false);
    EXPECT_EQ(Cmd_OK_Vino(a.host(), no).stop, 0);
    EXPECT_EQ(righeAnnotazione(no.stato, kLatoScarico),
              (QStringList{"Fine Invecch.to in Botte Legno n.V1", "Lotto N. L9"}));
    EXPECT_EQ(no.Nota_1, "Fine Invecch.to in Botte Legno n.V1");
    // The days stay without a value rather than becoming 0, so "not computed" can be told from a
    // computed number.
    EXPECT_FALSE(no.Giorni_Invecchiamento.has_value());
}

TEST(periodoInvecchiamento, PeriodAndDaysOfABatch) {
    struct Caso {
        const char* nome;
        QString inizio, sospensione, ripresa;
        qint32 giorniIniziali;
        QString riga;
        qint32 giorni;
    };
    // Each case gives the dates of one batch and the days already on the article, with 30/03/2023
    // as the common end. The last case has a start 335 days after the end: counting both ends
    // gives -335 + 1 = -334, which is returned as it is and not flagged as an invalid date.
    const Caso casi[] = {
        {"no suspension", "01/03/2023", kNessunaData, kNessunaData, 0,
         "Periodo di Invecc.to: dal 01/03/2023 al 30/03/2023", 30},
        {"suspension and resumption", "01/03/2023", "10/03/2023", "20/03/2023", 0,
         "Periodo di Invecc.to: dal 01/03/2023 al 10/03/2023, dal 20/03/2023 al 30/03/2023", 21},
        {"suspension without resumption", "01/03/2023", "10/03/2023", kNessunaData, 0,
         "Periodo di Invecc.to: dal 01/03/2023 al 10/03/2023, dal 0000000000 al 30/03/2023", 10},
        {"days already on the article", "01/01/2023", kNessunaData, kNessunaData, 12,
         "Periodo di Invecc.to: dal 01/01/2023 al 30/03/2023", 101},
        {"a start after the registration date", "28/02/2024", kNessunaData, kNessunaData, 0,
         "Periodo di Invecc.to: dal 28/02/2024 al 30/03/2023", -334},
    };
    for (const Caso& c : casi) {
        const auto p = periodoInvecchiamento(c.inizio, c.sospensione, c.ripresa,
                                             QStringLiteral("30/03/2023"), c.giorniIniziali);
        EXPECT_EQ(p.riga, c.riga) << c.nome;
        EXPECT_EQ(p.giorni, c.giorni) << c.nome;
        EXPECT_FALSE(p.dataNonValida) << c.nome;
    }
    EXPECT_EQ(rigaGiorniInvecchiamento(30, QStringLiteral("P7")),
              "-N.ro Giorni di invecch.to: 30 Partita n.P7");
    EXPECT_EQ(rigaGiorniInvecchiamento(21, QStringLiteral("P7")),
              "-N.ro Giorni di invecch.to: 21 Partita n.P7");
    // A positive number has a blank in front where the minus sign would stand, so -3 follows the
    // colon directly. An empty batch drops the words "Partita n." as well.
    EXPECT_EQ(rigaGiorniInvecchiamento(-3, QString()), "-N.ro Giorni di invecch.to:-3");
    // Text that cannot be read as a date sets the flag instead of stopping the call.
    EXPECT_TRUE(periodoInvecchiamento("01/01/20xx", kNessunaData, kNessunaData, "30/03/2023", 0)
                    .dataNonValida);
}

TEST(Annotazione_Periodo, BatchP7EndsTheUnloadNote) {
    DatiOperazioneCantina op;
    op.invecchiamento.Num_Doc_4 = QStringLiteral("P7");
    // The vessel text is put in the note by an earlier step of the validation. Annotazione_Periodo
    // appends the days to it, so the note must be set first, and the vessel line itself is absent
    // from the lines below.
    op.Nota_1 = QStringLiteral("Fine Invecch.to in Botte Legno n.V1");
    Annotazione_Periodo(
        op, periodoInvecchiamento("01/03/2023", kNessunaData, kNessunaData, "30/03/2023", 0));
    EXPECT_EQ(righeAnnotazione(op.stato, kLatoScarico),
              (QStringList{"Periodo di Invecc.to: dal 01/03/2023 al 30/03/2023",
                           "-N.ro Giorni di invecch.to: 30 Partita n.P7"}));
    EXPECT_EQ(op.Nota_1, "Fine Invecch.to in Botte Legno n.V1-N.ro Giorni di invecch.to: 30 "
                         "Partita n.P7");
    EXPECT_EQ(op.Giorni_Invecchiamento, 30);
}

TEST_F(AnnotazioneTest, AgeingLinesAndNotes) {
    // Start on V1: the label of an oak barrel.
    DatiOperazioneCantina inizio = vendita();
    inizio.stato.Ind_Operazione = 16;
    // Moves article and vessel from the unload side to the load side, since operation 16 writes
    // there; the copy has to come before the unload frame is cleared.
    inizio.telai[0] = inizio.telai[1];
    inizio.telai[1] = {};
    inizio.vasi[0] = inizio.vasi[1];
    inizio.invecchiamento.Ciclo_Inv[0] = true;
    EXPECT_EQ(Cmd_OK_Vino(a.host(), inizio).stop, 0);
    EXPECT_EQ(righeAnnotazione(inizio.stato, kLatoCarico),
              QStringList{"Inizio Invecchiamento in Botte Legno n.V1 Partita n.7"});
    EXPECT_EQ(inizio.Nota_0, "Inizio Invecchiamento in Botte Legno n.V1 Partita n.7");

    // Resumption and refinement in multi-vessel mode: no label, two blanks before "n.".
    DatiOperazioneCantina ripresa = inizio;
    ripresa.stato.Obbligo_Botte = 0;
    // In this mode the chosen vessels are printed as one text, bar included, without looking up a
    // label, which leaves the two blanks.
    ripresa.stato.Vasi_Scelti[0] = QStringLiteral("V1|V2");
    ripresa.invecchiamento.Ciclo_Inv[0] = false;
    ripresa.invecchiamento.Ciclo_Inv[2] = true;
    ripresa.invecchiamento.Inizio_Aff = true;
    EXPECT_EQ(Cmd_OK_Vino(a.host(), ripresa).stop, 0);
    EXPECT_EQ(righeAnnotazione(ripresa.stato, kLatoCarico),
              (QStringList{"Ripreso Invecchiamento in  n.V1|V2 Partita n.7",
                           "Inizio Affinamento in vetro "}));
    // Both texts become lines, but the note keeps the last one: the refinement replaces the
    // resumption.
    EXPECT_EQ(ripresa.Nota_0, "Inizio Affinamento in vetro ");

    // Suspension on the unload side, from a steel tank.
    DatiOperazioneCantina sospeso = vendita();
    sospeso.vasi[1].Lista_Rec = {2, QStringLiteral("V2"), 5000};
    sospeso.invecchiamento.Ciclo_Inv[1] = true;
    EXPECT_EQ(Cmd_OK_Vino(a.host(), sospeso).stop, 0);
    EXPECT_EQ(righeAnnotazione(sospeso.stato, kLatoScarico),
              QStringList{"Sospeso Invecchiamento in Vasca Acciaio n.V2 Partita n.7"});
    EXPECT_EQ(sospeso.Nota_1, "Sospeso Invecchiamento in Vasca Acciaio n.V2 Partita n.7");
}

TEST(Annotazione_Autorizzazione, CertificateNumberAndDate) {
    DatiOperazioneCantina op;
    op.certificazione.Num_Doc_1 = QStringLiteral("12");
    // The date is printed as it stands, even when the mask is blank, and without a second part the
    // number has no slash.
    op.certificazione.DT_4 = kDataVuotaMaschera;
    Annotazione_Autorizzazione(op);
    op.certificazione = {QStringLiteral("13"), QStringLiteral("B"), QStringLiteral("05/05/2023")};
    Annotazione_Autorizzazione(op);
    // With nothing filled in no line is added, so the three calls leave two lines in the store,
    // which these functions do not empty themselves.
    op.certificazione = {};
    Annotazione_Autorizzazione(op);
    EXPECT_EQ(righeAnnotazione(op.stato, kLatoCarico),
              (QStringList{"Autorizzazione N. 12 del   /  /    ",
                           "Autorizzazione N. 13/B del 05/05/2023"}));
}

TEST(Annotazione_Lotto, OnlyForArticlesWithoutLotManagement) {
    DatiOperazioneCantina op;
    op.Num_Doc_2 = QStringLiteral("L1");
    op.Num_Doc_3 = QStringLiteral("L2");
    // While lots are managed for the article, both calls return without adding a line. Otherwise
    // the load side prints Num_Doc_2 and the unload side Num_Doc_3.
    op.stato.Gest_Lotti = {1, 1, 0};
    Annotazione_Lotto_Carico(op);
    Annotazione_Lotto_Scarico(op);
    EXPECT_EQ(op.stato.Num_Righe_Annotazione, (std::array<qint16, 2>{0, 0}));
    op.stato.Gest_Lotti = {0, 0, 0};
    Annotazione_Lotto_Carico(op);
    Annotazione_Lotto_Scarico(op);
    EXPECT_EQ(righeAnnotazione(op.stato, kLatoCarico), QStringList{"Lotto N. L1"});
    EXPECT_EQ(righeAnnotazione(op.stato, kLatoScarico), QStringList{"Lotto N. L2"});
}

TEST(aggiungiRigaAnnotazione, ASideHoldsTenLines) {
    StatoOperazioneCantina stato;
    // Twelve lines are offered: "0" to "9" fill the side, and the last two are dropped without an
    // error and without moving the count past 10.
    for (int i = 0; i < 12; ++i)
        aggiungiRigaAnnotazione(stato, kLatoScarico, QString::number(i));
    EXPECT_EQ(stato.Num_Righe_Annotazione[kLatoScarico], 10);
    EXPECT_EQ(righeAnnotazione(stato, kLatoScarico).last(), "9");
    // Emptying resets the count and also wipes the texts, so an old line cannot reappear behind a
    // new count.
    svuotaAnnotazione(stato);
    EXPECT_EQ(stato.Num_Righe_Annotazione[kLatoScarico], 0);
    EXPECT_EQ(stato.Righe_Annotazione[kLatoScarico][0], "");
}

TEST_F(AnnotazioneTest, EachValidationStartsFromAnEmptyStore) {
    DatiOperazioneCantina op = vendita();
    op.Num_Doc_3 = QStringLiteral("L9");
    EXPECT_EQ(Cmd_OK_Vino(a.host(), op).stop, 0);
    // Validating twice must not double the lot line, as happens to a user who presses OK again
    // after a correction.
    EXPECT_EQ(Cmd_OK_Vino(a.host(), op).stop, 0);
    EXPECT_EQ(righeAnnotazione(op.stato, kLatoScarico), QStringList{"Lotto N. L9"});
}

} // namespace
