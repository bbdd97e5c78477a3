/*
 * Checks the summary of wine categories per depot at three levels: the text of one line, the
 * printed section and the totals written back to the yearly table. The fixture stores yearly loads
 * and unloads in the database and puts those of the current print in the cells of progressivi,
 * reached by depot and category position. The summary combines the two sources, and its final
 * balance is the previous one plus loads minus unloads. The write-back gathers rows in an archive,
 * which reaches the table when scrivi() runs.
 */
#include "AmbienteTotaliRegistro.h"
#include "RegolaRiepilogoCategorie.h"
#include "platform/RiportoFallimenti.h"

#include "wine/register/RiepilogoCategorie.h"

namespace {

// Two digits name a column, seven in all, and the same positions of kLarghezzeRiepilogo hold its
// width: 00 is 15 wide, 01 is 40, 02 is 4 and the four numbers are 17.
const QString kLayoutRiepilogo = QStringLiteral("00010203040506");
const QString kLarghezzeRiepilogo = QStringLiteral("15400417171717");

// A summary line of the default layout; an empty number is a blank column.
QString lineaRiepilogo(const QString& cat, const QString& des, const QString& dep,
                       const QString& prec, const QString& car, const QString& sca,
                       const QString& nuova) {
    return cat.leftJustified(15) + u'|' + des.leftJustified(40) + u'|' + dep.leftJustified(4) +
           u'|' + numero(prec, 17) + u'|' + numero(car, 17) + u'|' + numero(sca, 17) + u'|' +
           numero(nuova, 17) + u'|';
}
QString totale(const QString& prec, const QString& car, const QString& sca, const QString& nuova) {
    return lineaRiepilogo("", "TOTALE GENERALE", "", prec, car, sca, nuova);
}

TEST(PreparaRigaRiepilogo, BuildsTheColumnsOfTheLayout) {
    ScriptedDialoghi dialoghi;
    // The new balance is computed, not passed: 600 + 300 - 100 = 800.
    const ValoriRiepilogo rosso{"ROSSO", "Rosso da tavola", "001", 600, 300, 100};
    EXPECT_EQ(Prepara_Riga_Riepilogo(0, rosso, kLayoutRiepilogo, kLarghezzeRiepilogo, u'|', false,
                                     dialoghi),
              "ROSSO          |Rosso da tavola                         |001 |          600,000|"
              "          300,000|          100,000|          800,000|");
    const ValoriRiepilogo somma{"", "", "", 600, 550, 150};
    // Mode 1 is the total line and supplies its own description, as somma has none; the balance is
    // 600 + 550 - 150 = 1000.
    EXPECT_EQ(Prepara_Riga_Riepilogo(1, somma, kLayoutRiepilogo, kLarghezzeRiepilogo, u'|', false,
                                     dialoghi),
              "               |TOTALE GENERALE                         |    |          600,000|"
              "          550,000|          150,000|        1.000,000|");
    // Intrastat: no balances; an unknown code is a blank column; another separator.
    EXPECT_EQ(Prepara_Riga_Riepilogo(0, rosso, "0309060405", "0508100707", u';', true, dialoghi),
              "     ;        ;          ;300,000;100,000;");
    EXPECT_EQ(
        Prepara_Riga_Riepilogo(0, {"X", "", "", -1234.5, 0, 0}, "03", "12", u'|', false, dialoghi),
        numero("-1.234,500", 12) + u'|');
    EXPECT_EQ(Prepara_Riga_Riepilogo(0, rosso, "", "", u'|', false, dialoghi), "");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

class Riepilogo : public AmbienteTotaliRegistro {
protected:
    void SetUp() override {
        AmbienteTotaliRegistro::SetUp();
        // Loads come before unloads: 1000 - 400 leaves 600 for depot 001 in 2024. The 2023 row
        // enters the summary when the stock year is still open.
        memorizza("ROSSO", "001", 2024, 1000, 400);
        memorizza("ROSSO", "002", 2024, 100, 0);
        memorizza("ROSSO", "001", 2023, 50, 0);
        CellaCategoria& bianco = progressivi.cella(0, lista.Cerca_CatVino("BIANCO"));
        bianco.Progr_Carichi = 250;
        bianco.Progr_Scarichi = 50;
        CellaCategoria& rosso = progressivi.cella(0, lista.Cerca_CatVino("ROSSO"));
        rosso.Progr_Carichi = 300;
        rosso.Progr_Scarichi = 100;
        // The opening 20 raises the previous balance from 600 to 620 in a normal print; the
        // correction of -30 counts in a summary-only print, giving 590.
        rosso.Progr_Saldo_Iniziale = 20;
        rosso.Progr_Rettifica_Saldo = -30;
        progressivi.cella(1, lista.Cerca_CatVino("VR99")).Progr_Carichi = 10;
        // A depot that is not in the list keeps its own code.
        progressivi.cella(progressivi.posizioneDeposito("007"), lista.Cerca_CatVino("ROSSO"))
            .Progr_Carichi = 5;
    }

    // Runs the summary inside a section and returns the printed lines. The failure is carried out
    // of the lambda through a captured variable, because stampaSezione returns the lines.
    QStringList riepilogo(const SceltePerRiepilogo& scelte) {
        std::optional<Fallimento> fallimento;
        const QStringList righe = stampaSezione({}, [&](CorniceRegistro& cornice) {
            fallimento = Stampa_Totali_Categorie(cornice, cache, stato, scelte, lista, progressivi,
                                                 archivio);
        });
        EXPECT_FALSE(fallimento) << fallimento->testo().toStdString();
        return righe;
    }
};

TEST_F(Riepilogo, OneLinePerCategoryAndDepotWithSomethingToShow) {
    struct Caso {
        const char* nome;
        // SommaPerCategoria takes effect together with Stampa_Tutti_Dep; without it the lines keep
        // their depot.
        SceltePerRiepilogo scelte;
        // The value N brings in the 2023 balance of 50, so ROSSO opens with 620 + 50 = 670.
        QString statoEsercizio;
        // At 1, categories without any amount are listed too, such as BIANCO and NULLA in depot
        // 002; at 0 they are left out.
        qint16 categorieAZero;
        QStringList attese;
    };
    const QString bianco =
        lineaRiepilogo("BIANCO", "Bianco DOC", "001", "0,000", "250,000", "50,000", "200,000");
    // With every depot, ROSSO brings 620 from 001 and 100 from 002, so the previous total is 720;
    // loads are 250 + 300 + 5 + 10 = 565 and the final balance is 720 + 565 - 150 = 1135. Grouping
    // merges the three ROSSO lines into one with 305 loads and a blank depot, without changing the
    // total.
    const std::vector<Caso> casi{
        {"one depot: the opening loads join the stored balance",
         {},
         "",
         0,
         {bianco,
          lineaRiepilogo("ROSSO", "Rosso da tavola", "001", "620,000", "300,000", "100,000",
                         "820,000"),
          kRegolaRiepilogoCategorie, totale("620,000", "550,000", "150,000", "1.020,000")}},
        {"stock year still open: the previous year's balance too",
         {},
         "N",
         0,
         {bianco,
          lineaRiepilogo("ROSSO", "Rosso da tavola", "001", "670,000", "300,000", "100,000",
                         "870,000"),
          kRegolaRiepilogoCategorie, totale("670,000", "550,000", "150,000", "1.070,000")}},
        {"summary only: corrected by the rows printed in final",
         {.Solo_Riepilogo = true},
         "",
         0,
         {bianco,
          lineaRiepilogo("ROSSO", "Rosso da tavola", "001", "590,000", "300,000", "100,000",
                         "790,000"),
          kRegolaRiepilogoCategorie, totale("590,000", "550,000", "150,000", "990,000")}},
        {"every depot, the unlisted one under its own code",
         {.Stampa_Tutti_Dep = true},
         "",
         0,
         {bianco,
          lineaRiepilogo("ROSSO", "Rosso da tavola", "001", "620,000", "300,000", "100,000",
                         "820,000"),
          lineaRiepilogo("ROSSO", "Rosso da tavola", "002", "100,000", "0,000", "0,000", "100,000"),
          lineaRiepilogo("ROSSO", "Rosso da tavola", "007", "0,000", "5,000", "0,000", "5,000"),
          lineaRiepilogo("VR99", "Rosso sfuso", "002", "0,000", "10,000", "0,000", "10,000"),
          kRegolaRiepilogoCategorie, totale("720,000", "565,000", "150,000", "1.135,000")}},
        {"grouped by category",
         {.Stampa_Tutti_Dep = true, .SommaPerCategoria = true},
         "",
         0,
         {lineaRiepilogo("BIANCO", "Bianco DOC", "", "0,000", "250,000", "50,000", "200,000"),
          lineaRiepilogo("ROSSO", "Rosso da tavola", "", "720,000", "305,000", "100,000",
                         "925,000"),
          lineaRiepilogo("VR99", "Rosso sfuso", "", "0,000", "10,000", "0,000", "10,000"),
          kRegolaRiepilogoCategorie, totale("720,000", "565,000", "150,000", "1.135,000")}},
        {"grouping needs every depot",
         {.SommaPerCategoria = true, .depositoSelezionato = 1},
         "",
         0,
         {lineaRiepilogo("ROSSO", "Rosso da tavola", "002", "100,000", "0,000", "0,000", "100,000"),
          lineaRiepilogo("VR99", "Rosso sfuso", "002", "0,000", "10,000", "0,000", "10,000"),
          kRegolaRiepilogoCategorie, totale("100,000", "10,000", "0,000", "110,000")}},
        {"categories at zero too",
         {.depositoSelezionato = 1},
         "",
         1,
         {lineaRiepilogo("BIANCO", "Bianco DOC", "002", "0,000", "0,000", "0,000", "0,000"),
          lineaRiepilogo("ROSSO", "Rosso da tavola", "002", "100,000", "0,000", "0,000", "100,000"),
          lineaRiepilogo("VR99", "Rosso sfuso", "002", "0,000", "10,000", "0,000", "10,000"),
          lineaRiepilogo("NULLA", "Nulla", "002", "0,000", "0,000", "0,000", "0,000"),
          kRegolaRiepilogoCategorie, totale("100,000", "10,000", "0,000", "110,000")}},
        {"Intrastat: no balances",
         {.Solo_Intra = true},
         "",
         0,
         {lineaRiepilogo("BIANCO", "Bianco DOC", "001", "", "250,000", "50,000", ""),
          lineaRiepilogo("ROSSO", "Rosso da tavola", "001", "", "300,000", "100,000", ""),
          kRegolaRiepilogoCategorie, totale("", "550,000", "150,000", "")}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Both values are set for every case, as stato is shared by the loop and one left over
        // would change the next print.
        stato.Stato_Esercizio_Mag = caso.statoEsercizio;
        stato.Par_Stampa_Cat_a_0 = caso.categorieAZero;
        EXPECT_EQ(corpo(riepilogo(caso.scelte)), caso.attese);
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(Riepilogo, IsASectionOfItsOwnWithTheSummaryHeadings) {
    const QStringList righe = riepilogo({});
    ASSERT_GT(righe.size(), kRigheIntestazione);
    EXPECT_EQ(righe[3], "     Da Data:      A data:  - R I E P I L O G O - Deposito: - STAMPA DI "
                        "PROVA  ");
    EXPECT_TRUE(righe[5].startsWith("Categoria      |Descrizione della Categoria             |"
                                    "N.ro|Saldo            |"));
    EXPECT_EQ(righe[7], kRegolaRiepilogoCategorie);
}

TEST_F(Riepilogo, AnEmptyListPrintsTheRuleAndZeroTotals) {
    // The cells keep their loads, yet the totals are zero: they are gathered by going through the
    // listed categories.
    lista.svuota();
    EXPECT_EQ(corpo(riepilogo({})),
              (QStringList{kRegolaRiepilogoCategorie, totale("0,000", "0,000", "0,000", "0,000")}));
}

TEST_F(Riepilogo, AReadFailureEndsTheSummaryAndIsGivenBack) {
    // Without the table the stored balances cannot be read. The failure comes back as a value, and
    // showing it is left to the caller.
    a.esegui("DROP TABLE XX_PRO_CATVINO");
    std::optional<Fallimento> fallimento;
    stampaSezione({}, [&](CorniceRegistro& cornice) {
        fallimento =
            Stampa_Totali_Categorie(cornice, cache, stato, {}, lista, progressivi, archivio);
    });
    ASSERT_TRUE(fallimento);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the summary shows nothing itself
    riporta(a.dialoghi, *fallimento);         // as the run shows it
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi().first().startsWith(
        "Si è verificato il seguente errore nella Sub Stampa_Totali_Categorie :"));
}

TEST_F(Riepilogo, WriteBackAddsOrReplacesUnderTheRegisterYear) {
    struct Caso {
        const char* nome;
        qint16 modo;
        SceltePerRiepilogo scelte;
        QStringList attese;
    };
    // Mode 0 adds to the row: ROSSO in 001 gets 1000 + 300 + 20 = 1320 loads and 400 + 100 = 500
    // unloads. Mode 1 replaces it with 320 and 100. The -30 is not written, and the 2023 row is
    // left alone. ROSSO in 002 has a row but no movement, so a rewrite sets it to 0-0, while
    // NULLA, with neither, gets no row.
    const std::vector<Caso> casi{
        {"final print of one depot",
         0,
         {},
         {"BIANCO/001/2024=250-50", "ROSSO/001/2023=50-0", "ROSSO/001/2024=1320-500",
          "ROSSO/002/2024=100-0"}},
        {"final print of every depot",
         0,
         {.Stampa_Tutti_Dep = true},
         {"BIANCO/001/2024=250-50", "ROSSO/001/2023=50-0", "ROSSO/001/2024=1320-500",
          "ROSSO/002/2024=100-0", "ROSSO/007/2024=5-0", "VR99/002/2024=10-0"}},
        {"confirmed rewrite: zeros replace, no row of zeros is created",
         1,
         {.Stampa_Tutti_Dep = true},
         {"BIANCO/001/2024=250-50", "ROSSO/001/2023=50-0", "ROSSO/001/2024=320-100",
          "ROSSO/002/2024=0-0", "ROSSO/007/2024=5-0", "VR99/002/2024=10-0"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A new archive for each case, so that rows gathered by the case before are not written
        // again.
        ArchivioCatVino archivioCaso(a.azienda);
        ASSERT_FALSE(Aggiorna_Totali_Categorie(caso.modo, stato, caso.scelte, lista, progressivi,
                                               archivioCaso));
        // Opened before scrivi(), so that tabella() sees the written rows and they are undone when
        // the case ends.
        Transazione t(a.azienda);
        ASSERT_TRUE(archivioCaso.scrivi().ok());
        EXPECT_EQ(tabella(), caso.attese);
        // Rolled back: each case starts from the same rows.
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(Riepilogo, OpeningLoadsAloneAreAddedByAFinalPrint) {
    progressivi.azzera();
    // There are no loads or unloads, just an opening of 40, and the row must still be made, with
    // the 40 as loads. It is read from the archive, without scrivi().
    progressivi.cella(1, lista.Cerca_CatVino("NULLA")).Progr_Saldo_Iniziale = 40;
    ASSERT_FALSE(Aggiorna_Totali_Categorie(0, stato, {.depositoSelezionato = 1}, lista, progressivi,
                                           archivio));
    EXPECT_EQ(archivio.riga({"NULLA", "002", 2024}, "Prova").valore, (RigaCatVino{40, 0}));
}

} // namespace
