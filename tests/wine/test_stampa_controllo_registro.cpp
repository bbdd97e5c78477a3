/*
 * Checks the control print that compares the totals stored at the last register print with those
 * recomputed from the stock movements. The tests follow the data: one formatted line and its
 * verdict, the question whether to update the totals, the adding up of movements into litres, and
 * the printed section as a whole. The recomputed figures live in progressivi, in cells found by
 * depot and category, while the stored ones are read from the database. The verdict comes from the
 * grand total line, and failures are returned for the caller to show.
 */
#include "AmbienteTotaliRegistro.h"
#include "platform/RiportoFallimenti.h"

#include "wine/register/StampaControlloRegistro.h"

namespace {

// Layout and widths are read in pairs of digits and go side by side: column 00 is 15 wide, 01 is
// 40, and 03 to 07 are 14 each. A change to one string needs the matching change in the other.
const QString kLayoutControllo = QStringLiteral("00010304050607");
const QString kLarghezzeControllo = QStringLiteral("15401414141414");

// A control line of the default layout.
QString lineaControllo(const QString& cat, const QString& des, const QString& carSt,
                       const QString& scaSt, const QString& carMov, const QString& scaMov,
                       const QString& diff) {
    // The expected amounts are passed as finished text, so a test states the rounding and the
    // decimal comma itself.
    return cat.leftJustified(15) + u'|' + des.leftJustified(40) + u'|' + numero(carSt, 14) + u'|' +
           numero(scaSt, 14) + u'|' + numero(carMov, 14) + u'|' + numero(scaMov, 14) + u'|' +
           numero(diff, 14) + u'|';
}
// Follows the widths of the default layout: 15, 40 and five times 14.
const QString kRegolaControllo =
    QString(15, u'-') + u'|' + QString(40, u'-') + u'|' + (QString(14, u'-') + u'|').repeated(5);

TEST(PreparaRigaControllo, StoredAgainstRecomputedTotals) {
    ScriptedDialoghi dialoghi;
    // Stored 100 and 40 against loads 70, opening loads 20 and unloads 40: 10 apart.
    const ValoriControllo valori{"ROSSO", "Rosso da tavola", "001", 100, 40, 90, 40};
    // Zero on entry asks for a category line. It stays zero even though this line shows a
    // difference of (100 - 40) - (90 - 40) = 10.
    qint16 flag = 0;
    EXPECT_EQ(
        Prepara_Riga_Controllo(flag, valori, kLayoutControllo, kLarghezzeControllo, u'|', dialoghi),
        lineaControllo("ROSSO", "Rosso da tavola", "100,000", "40,000", "90,000", "40,000",
                       "10,000"));
    EXPECT_EQ(flag, 0);

    struct Caso {
        const char* nome;
        ValoriControllo valori;
        QString layout;
        qint16 attesa;
    };
    // What is compared is loads less unloads, not each figure: 100 - 40 equals 95 - 35, so that
    // case agrees. The difference is rounded to two decimals first, so 0.004 vanishes and 0.006
    // counts as 0.01. Without column 07 in the layout the verdict is agreement, even with the
    // totals 10 apart.
    const std::vector<Caso> casi{
        {"a difference", {"", "", "", 100, 40, 90, 40}, kLayoutControllo, kControlloDiscorde},
        {"no difference", {"", "", "", 100, 40, 95, 35}, kLayoutControllo, kControlloConcorde},
        {"a difference rounding to zero",
         {"", "", "", 100.004, 0, 100, 0},
         kLayoutControllo,
         kControlloConcorde},
        {"a difference rounding to a cent",
         {"", "", "", 100.006, 0, 100, 0},
         kLayoutControllo,
         kControlloDiscorde},
        {"no difference column", {"", "", "", 100, 40, 90, 40}, "000103040506", kControlloConcorde},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The flag works both ways: 1 on entry asks for the total line, and on return it holds the
        // verdict. It must therefore be set again for every case.
        qint16 totale = 1;
        Prepara_Riga_Controllo(totale, caso.valori, caso.layout, kLarghezzeControllo, u'|',
                               dialoghi);
        EXPECT_EQ(totale, caso.attesa);
    }

    // The total line: no code, the depot, an unknown code blank.
    qint16 totale = 1;
    // On the total line the category code given is left out and the description becomes TOTALE
    // GENERALE. Column 09 is not known, yet it still takes its 4 characters, so the columns after
    // it would keep their place.
    EXPECT_EQ(Prepara_Riga_Controllo(totale, {"ROSSO", "", "001", 1, 1, 1, 1}, "00010209",
                                     "05160304", u';', dialoghi),
              "     ;TOTALE GENERALE ;001;    ;");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST(AggiornamentoProgressivi, AskedOnlyForDifferingTotalsAndAnEmptyLog) {
    ScriptedDialoghi dialoghi;
    // No answer is queued for these two calls, and the empty list of dialogs proves that no
    // question was asked: the totals agree in the first, and the log is not empty in the second.
    EXPECT_FALSE(chiediAggiornamentoProgressivi(kControlloConcorde, false, dialoghi));
    EXPECT_FALSE(chiediAggiornamentoProgressivi(kControlloDiscorde, true, dialoghi));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    dialoghi.rispondi(true);
    EXPECT_TRUE(chiediAggiornamentoProgressivi(kControlloDiscorde, false, dialoghi));
    dialoghi.rispondi(false);
    EXPECT_FALSE(chiediAggiornamentoProgressivi(kControlloDiscorde, false, dialoghi));
    // One entry for each of the two calls that had to ask; the answer given is the value returned.
    ASSERT_EQ(dialoghi.voci().size(), 2);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              "Sono state riscontrate delle discordanze sui progressivi del registro.\n\rVuoi "
              "Aggiornarli con i Progressivi dei Movimenti Stampati ?");
    EXPECT_EQ(dialoghi.voci()[0].titolo, "Aggiornamento Progressivi Carico/Scarico");
    EXPECT_EQ(testoConfrontoControllo("01/01/2024", "31/03/2024", "001 - Cantina"),
              "Con la presente scelta la procedura esegue un confronto fra le risultanze delle "
              "categorie vino alla data dell'utima stampa in bollato (31/03/2024) e la somma dei "
              "movimenti di magazzino alla stessa data (dal 01/01/2024 al 31/03/2024) del "
              "Deposito 001 - Cantina.");
}

// Adds to the base fixture one article with two units of measure and three causes, CAR with a
// plus, SCA with a minus and NUL, which moves no stock.
class Controllo : public AmbienteTotaliRegistro {
protected:
    void SetUp() override {
        AmbienteTotaliRegistro::SetUp();
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, des_campo_libero4) VALUES ('VINO75', '0,75')");
        // BT is the main unit. CT has multiplier 1 and divisor 6, so one case is six bottles.
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('VINO75', 'BT', 1, 1, 1), ('VINO75', 'CT', 0, 1, 6)");
        for (const auto& [causale, segno] : {std::pair{"CAR", "+"}, {"SCA", "-"}, {"NUL", ""}})
            a.esegui("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES (?, ?)",
                     {causale, segno});
    }

    // Two cases of six bottles of 0,75: 9 litres.
    RigaControllo riga(const QString& tipo, const QString& deposito, const QString& tipoDoc,
                       const QString& causale, const QString& categoria) {
        // The movement is 2 CT of VINO75, as movement 7, row 1: 2 * 6 = 12 bottles, and 12 * 0,75
        // = 9 litres. The category code is turned into its place in lista, which is also how the
        // cells of progressivi are addressed.
        return {tipo,
                deposito,
                tipoDoc,
                causale,
                {"VINO75", "CT", 2, 7, 1},
                lista.Cerca_CatVino(categoria)};
    }

    // Prints the section inside the frame supplied by stampaSezione and returns the lines. The
    // verdict or the failure leaves through flag, which is captured by reference and filled while
    // the section is printed.
    QStringList controllo(Lettura<qint16>& flag) {
        return stampaSezione({.Tstampa = kStampaVerifica}, [&](CorniceRegistro& cornice) {
            flag =
                Stampa_Totali_Da_Controllo(cornice, cache, stato, {}, lista, progressivi, archivio);
        });
    }
};

TEST_F(Controllo, ArticleRowsAddTheirLitresBySignAndType) {
    // Counts across calls: it is handed to every call and goes up for article rows.
    qint32 PMovMag = 0;
    const QString apertura = QStringLiteral("APE");
    for (const RigaControllo& r :
         {riga("A", "001", "ACQ", "CAR", "ROSSO"), riga("A", "001", "APE", "CAR", "ROSSO"),
          riga("A", "001", "VEN", "SCA", "ROSSO"), riga("A", "001", "VEN", "SCA", "ROSSO"),
          riga("A", "001", "RET", "NUL", "ROSSO"), riga("C", "001", "ACQ", "CAR", "ROSSO"),
          riga("A", "007", "ACQ", "CAR", "BIANCO")})
        ASSERT_FALSE(Elabora_X_Stampa_Controllo(cache, r, apertura, progressivi, PMovMag));
    // Seven rows go in and the one of type C is not counted. The NUL row is counted although it
    // adds no litres.
    EXPECT_EQ(PMovMag, 6); // the article rows
    const CellaCategoria rosso = std::as_const(progressivi).cella(0, lista.Cerca_CatVino("ROSSO"));
    // 9 litres of loads from ACQ, 18 of unloads from the two VEN rows, and 9 of opening balance,
    // because a load whose document type equals apertura goes there instead of among the loads.
    EXPECT_EQ(rosso, (CellaCategoria{9, 18, 9, 0}));
    // Depot 007 has cells of its own, so its 9 litres do not touch those of depot 0.
    const auto altro = progressivi.cercaDeposito("007");
    ASSERT_TRUE(altro);
    EXPECT_EQ(std::as_const(progressivi).cella(*altro, lista.Cerca_CatVino("BIANCO")),
              (CellaCategoria{9, 0, 0, 0}));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(Controllo, ARowThatCannotBeConvertedFails) {
    qint32 PMovMag = 0;
    RigaControllo r = riga("A", "001", "ACQ", "CAR", "ROSSO");
    // The article has BT and CT but no KG, so its quantity cannot be turned into litres.
    r.movimento.Cod_Um_Doc = "KG";
    const auto fallimento = Elabora_X_Stampa_Controllo(cache, r, "APE", progressivi, PMovMag);
    ASSERT_TRUE(fallimento);
    riporta(a.dialoghi, *fallimento); // as the run shows it
    EXPECT_FALSE(a.dialoghi.voci().isEmpty());
    // The failure comes before anything is added, so the cell is still at zero.
    EXPECT_EQ(std::as_const(progressivi).cella(0, lista.Cerca_CatVino("ROSSO")), CellaCategoria{});
}

TEST_F(Controllo, PrintsTheSelectedDepotAndTellsWhetherTheTotalsDiffer) {
    // memorizza stores the totals of the last print; the cells filled below stand for what the
    // movements gave.
    memorizza("ROSSO", "001", 2024, 100, 40);
    memorizza("BIANCO", "001", 2024, 10, 0);
    // If the depot were ignored, this 999 would show up in the BIANCO line and in the total of
    // 110.
    memorizza("BIANCO", "002", 2024, 999, 0); // another depot
    CellaCategoria& rosso = progressivi.cella(0, lista.Cerca_CatVino("ROSSO"));
    // The printed column of recomputed loads includes the opening balance, so 70 and 20 appear as
    // 90.
    rosso.Progr_Carichi = 70;
    rosso.Progr_Saldo_Iniziale = 20;
    rosso.Progr_Scarichi = 40;
    // VR99 has no stored totals and is still printed, with zeros on that side: 0 - (0 - 5) = 5.
    progressivi.cella(0, lista.Cerca_CatVino("VR99")).Progr_Scarichi = 5;

    // ROSSO is 10 apart and VR99 5; BIANCO's recomputed loads vary.
    const QString lineaRosso = lineaControllo("ROSSO", "Rosso da tavola", "100,000", "40,000",
                                              "90,000", "40,000", "10,000");
    const QString lineaVR99 =
        lineaControllo("VR99", "Rosso sfuso", "0,000", "0,000", "0,000", "5,000", "5,000");
    const QString biancoPari =
        lineaControllo("BIANCO", "Bianco DOC", "10,000", "0,000", "10,000", "0,000", "0,000");
    const QString totale15 =
        lineaControllo("", "TOTALE GENERALE", "110,000", "40,000", "100,000", "45,000", "15,000");
    struct Caso {
        const char* nome;
        qint16 categorieAZero;
        double caricoBianco;
        qint16 flag;
        QStringList attese;
    };
    // With BIANCO level, the total is (110 - 40) - (100 - 45) = 15 and the verdict is a
    // difference. With its loads at 25 the line shows -15, which cancels the 10 of ROSSO and the 5
    // of VR99: the verdict is agreement although three lines differ. The last case adds the NULLA
    // line, which has zeros throughout and leaves the total unchanged.
    const std::vector<Caso> casi{
        {"totals 15 apart",
         0,
         10,
         kControlloDiscorde,
         {biancoPari, lineaRosso, lineaVR99, kRegolaControllo, totale15}},
        {"differences that cancel out",
         0,
         25,
         kControlloConcorde,
         {lineaControllo("BIANCO", "Bianco DOC", "10,000", "0,000", "25,000", "0,000", "-15,000"),
          lineaRosso, lineaVR99, kRegolaControllo,
          lineaControllo("", "TOTALE GENERALE", "110,000", "40,000", "115,000", "45,000",
                         "0,000")}},
        {"categories at zero too",
         1,
         10,
         kControlloDiscorde,
         {biancoPari, lineaRosso, lineaVR99,
          lineaControllo("NULLA", "Nulla", "0,000", "0,000", "0,000", "0,000", "0,000"),
          kRegolaControllo, totale15}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        stato.Par_Stampa_Cat_a_0 = caso.categorieAZero;
        // Assigned, not added, so the loads of one case do not pile up on those of the next.
        progressivi.cella(0, lista.Cerca_CatVino("BIANCO")).Progr_Carichi = caso.caricoBianco;
        Lettura<qint16> flag;
        EXPECT_EQ(corpo(controllo(flag)), caso.attese);
        // The value is meaningful only if the read succeeded, so a failure stops the test here
        // with its text.
        ASSERT_FALSE(flag.errore()) << flag.fallimento.testo().toStdString();
        EXPECT_EQ(flag.valore, caso.flag);
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(Controllo, HasTheHeadingsOfTheControlLayout) {
    Lettura<qint16> flag;
    const QStringList righe = controllo(flag);
    // Must hold before the heading lines are picked by index.
    ASSERT_GT(righe.size(), kRigheIntestazione);
    EXPECT_TRUE(righe[3].endsWith(" - STAMPA DI VERIFICA")) << righe[3].toStdString();
    EXPECT_EQ(righe[4], kRegolaControllo);
    // The headings take two lines that are read together: the first pair of totals is from the
    // last print, the second from the movements.
    EXPECT_EQ(righe[5], "Categoria      |Descrizione della Categoria             |Totale Carichi|"
                        "Totale Scarich|Totale Carichi|Totale Scarich|Differenza    |");
    EXPECT_EQ(righe[6], "Vino           |                                        |Ultima Stampa |"
                        "Ultima Stampa |Da Movimenti  |Da Movimenti  |              |");
}

TEST_F(Controllo, AReadFailureIsGivenBack) {
    // Removes the table of the stored totals, so the print fails while reading them.
    a.esegui("DROP TABLE XX_PRO_CATVINO");
    Lettura<qint16> flag;
    controllo(flag);
    ASSERT_TRUE(flag.errore());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the print shows nothing itself
    // Reporting is the caller's job; the single message counted below shows that the failure is
    // not shown twice.
    riporta(a.dialoghi, flag.fallimento);     // as the run shows it
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi().first().startsWith(
        "Si è verificato il seguente errore nella Sub Stampa_Totali_Da_Controllo :"));
}

} // namespace
