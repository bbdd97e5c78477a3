/*
 * Runs the member summary print on a small set of November 2024 movements and compares the
 * resulting text file and the dialogs shown. SetUp() replaces three parameter records, writes five
 * documents of customer 000123 and fills the shared request; the tests then change the request,
 * queue the answers to the customer questions and call esegui(). Answers are consumed in the order
 * of the questions, so they have to be queued before the run. One test compares the whole file,
 * the others look for names, totals or the suggested file name.
 */
#include "AmbienteRegistriMolitura.h"

namespace {

class RiepilogoSoci : public AmbienteRegistriMolitura {
protected:
    void SetUp() override {
        AmbienteRegistriMolitura::SetUp();
        registro.Deposito_Corrente = QStringLiteral("000");
        richiesta.Deposito_Sel = QStringLiteral("000 - Sede");
        // The three records are removed before being written again, so the values below apply
        // whatever the base SetUp() left there.
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec IN ('012', '013', '015')");
        record("012", {"2024/2025"});
        record("013", {"", "", "", "", "", "", "SOC"});
        // The 2,5 is the percentage printed on the MORCHIE line: 2,5% of 200 kg of oil is 5 kg.
        record("015", {"T7", "", "", "", "2,5", "", QString(29, u'0') + u'1'});
        // A braced list is evaluated left to right, so the heads are created in date order. Their
        // numbers link the rows below to them.
        const int testate[] = {testata("A1D", "2024-11-05", "000123", "12", "000"),
                               testata("T3D", "2024-11-06", "000123", "13", "000"),
                               testata("B1D", "2024-11-07", "000123", "14", "000"),
                               testata("B0D", "2024-11-08", "000123", "15", "000"),
                               testata("T7D", "2024-11-09", "000123", "16", "000")};
        riga(testate[0], 1, nuovaRiga([&](Riga& r) {
                 r.articolo = "OLIVE01";
                 r.quantita = 1000;
             }),
             "000");
        riga(testate[1], 1, nuovaRiga([&](Riga& r) {
                 r.articolo = "OLIOSF";
                 r.quantita = 150;
             }),
             "000");
        riga(testate[2], 1, nuovaRiga([&](Riga& r) {
                 r.articolo = "OLIOSF";
                 r.quantita = 200;
             }),
             "000");
        riga(testate[3], 1, nuovaRiga([&](Riga& r) {
                 r.articolo = "OLIVE01";
                 r.quantita = 400;
                 // The quantity is stored as a positive 400; with this causale the print is
                 // expected to show it as -400,00.
                 r.causale = "SCA";
             }),
             "000");
        riga(testate[4], 1, nuovaRiga([&](Riga& r) {
                 r.articolo = "OLIOSF";
                 r.quantita = 50;
                 r.causale = "SCA";
             }),
             "000");
        definisci(Molitura::kRiepilogoSoci);
        periodo("01/11/2024", "30/11/2024");
        richiesta.titolo = Molitura::kTitoloRiepilogo;
        richiesta.Ordina_x_Cliente = true;
        // With A_Scelta on, the run asks one question per customer. Soci_Sel takes 1 for members,
        // 2 for non-members and 0 for both.
        richiesta.A_Scelta = true;
        richiesta.Soci_Sel = 1;
    }
};

TEST_F(RiepilogoSoci, MemberSummaryOfNovemberOnTextFile) {
    a.dialoghi.rispondi(Dialoghi::Risposta::Si);
    const auto esito = esegui();
    EXPECT_TRUE(esito.completata);

    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 1);
    EXPECT_EQ(a.dialoghi.richiesteFile().first().nomeFile, "R_Mov_Soci20241130.txt");
    // One customer gives one question, and the end message makes two entries.
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Stampa Pilotata");
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "Il Cliente <000123> - <ROSSI MARIO> soddisfa le selezioni impostate.  Vuoi "
              "trattarlo ?");
    EXPECT_EQ(a.dialoghi.voci()[1].testo, "Elaborazione Terminata");

    // Column widths are eight times 10 plus one of 42, with nine separators: 131 characters, the
    // same as the lines of equal signs. The T3 description is cut at 42, after "Immedi".
    const QString regola = "----------|----------|----------|----------|-----------------------"
                           "-------------------|----------|----------|----------|----------|";
    // Olives: 1000 loaded less 400 unloaded gives 600. Oil: the T3 document prints 150 and then
    // -150, so the 200 of B1 remain, and less 5 of MORCHIE 195 are available. Document 16 of type
    // T7D has no line here and its 50 is in no total.
    const QStringList attese = {
        QString(131, u'='),
        "=== RIEPILOGO MOVIMENTI PER CLIENTE/SOCIO - Azienda: FRANTOIO DEMO SRL                   "
        "                        Foglio n. 0001 ===",
        QString(131, u'='),
        "Da Data: 01/11/2024 A data: 30/11/2024 - Dep.:000 - Sede -  CLIENTE: 000123 - ROSSI MARIO",
        regola,
        "Data Opz. |N.ro Doc. |Codice    |Origine   |Descrizione della Operazione              "
        "|Movimento |Mov.Olio  |Mov.Olio  |Mov.Olio  |",
        "          |          |Prodotto  |Prodotto  |                                          "
        "|Olive KG  |Sfuso KG  |Confez.Kg |Confez.Lt |",
        regola,
        "05/11/2024|12        |OLIVE01   |IT01      |A1 Carico di Olive da ditta Italiana      "
        "|  1.000,00|      0,00|      0,00|      0,00|",
        "06/11/2024|13        |OLIOSF    |IT01      |T3 Produzione Olio Con Restituzione Immedi"
        "|      0,00|    150,00|      0,00|      0,00|",
        "          |          |OLIOSF    |IT01      |T3 Produzione Olio Con Restituzione Immedi"
        "|      0,00|   -150,00|      0,00|      0,00|",
        "07/11/2024|14        |OLIOSF    |IT01      |B1 Produzione Olio Classificato           "
        "|      0,00|    200,00|      0,00|      0,00|",
        "08/11/2024|15        |OLIVE01   |IT01      |B0 Scarico giornaliero Olive Avviate alla "
        "|   -400,00|      0,00|      0,00|      0,00|",
        regola,
        "          |          |          |          |RIEPILOGO (Dal 01/11/2024 Al 30/11/2024)  "
        "|    600,00|    200,00|      0,00|      0,00|",
        "          |          |          |          |RIEPILOGO MORCHIE (2,5%)                  "
        "|          |     -5,00|          |          |",
        "          |          |          |          |TOTALE OLIVE  CARICO                      "
        "|  1.000,00|          |          |          |",
        "          |          |          |          |TOTALE OLIVE SCARICO                      "
        "|    400,00|          |          |          |",
        "          |          |          |          |RIEPILOGO OLIO SFUSO DISPONIBILE          "
        "|          |    195,00|      0,00|    195,00|",
        regola,
        regola};
    EXPECT_EQ(file(), attese);
}

TEST_F(RiepilogoSoci, ANonMemberIsLeftOutWhenMembersAreChosenAndKeptForNonMembers) {
    riga(testata("A1D", "2024-11-10", "000200", "20", "000"), 1, nuovaRiga([&](Riga& r) {
             r.articolo = "OLIVE01";
             r.quantita = 70;
         }),
         "000");
    riga(testata("A1D", "2024-11-11", QVariant(), "21", "000"), 1, nuovaRiga([&](Riga& r) {
             r.articolo = "OLIVE01";
             r.quantita = 80;
         }),
         "000");
    // With no choice per customer no answer is queued, and the selection rests on Soci_Sel alone.
    richiesta.A_Scelta = false;
    esegui();
    EXPECT_FALSE(file().join(u'\n').contains("BIANCHI"));

    richiesta.Soci_Sel = 2;
    esegui();
    // The text must come from the second run: ROSSI, printed by the first one, may not be left in
    // it.
    const QString testo = file().join(u'\n');
    EXPECT_TRUE(testo.contains("CLIENTE: 000200 - BIANCHI LUCA"));
    EXPECT_FALSE(testo.contains("ROSSI"));
    EXPECT_FALSE(testo.contains("|21        |")) << "a head without customer is not summarised";
}

TEST_F(RiepilogoSoci, NoLeavesOutTheCustomerAndCancelEndsWithTheTotalsSoFar) {
    riga(testata("A1D", "2024-11-10", "000200", "20", "000"), 1, nuovaRiga([&](Riga& r) {
             r.articolo = "OLIVE01";
             r.quantita = 70;
         }),
         "000");
    richiesta.Soci_Sel = 0;
    // The questions follow the customer codes: No goes to 000123 ROSSI, Yes to 000200 BIANCHI.
    // With the end message that makes three entries.
    a.dialoghi.rispondi(Dialoghi::Risposta::No);
    a.dialoghi.rispondi(Dialoghi::Risposta::Si);
    esegui();
    QString testo = file().join(u'\n');
    EXPECT_FALSE(testo.contains("ROSSI"));
    EXPECT_TRUE(testo.contains("BIANCHI LUCA"));
    EXPECT_EQ(a.dialoghi.voci().size(), 3) << "one question per customer";

    a.dialoghi.svuota();
    a.dialoghi.rispondi(Dialoghi::Risposta::Si);
    // Cancel at the second question stops the customers but not the print: the run still counts as
    // completed.
    a.dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    const auto esito = esegui();
    EXPECT_TRUE(esito.completata);
    testo = file().join(u'\n');
    EXPECT_TRUE(testo.contains("ROSSI MARIO"));
    EXPECT_FALSE(testo.contains("BIANCHI"));
    // 600 is 1000 less 400 of ROSSI; the 70 of BIANCHI would have made it 670.
    EXPECT_TRUE(testo.contains("RIEPILOGO (Dal 01/11/2024 Al 30/11/2024)  |    600,00|"));
}

TEST_F(RiepilogoSoci, APeriodAcrossTwoYearsIsAcceptedForTheSummary) {
    // The file name takes the end of the period, so it carries 2025 although the documents are of
    // 2024.
    periodo("01/11/2024", "31/01/2025");
    a.dialoghi.rispondi(Dialoghi::Risposta::Si);
    EXPECT_TRUE(esegui().completata);
    EXPECT_EQ(a.dialoghi.richiesteFile().first().nomeFile, "R_Mov_Soci20250131.txt");
}

} // namespace
