/*
 * Checks the heading lines of the cellar register against exact texts: column titles, print mode,
 * period and depot, title and page number. The fixture's blocco builds a frame with the default
 * layouts, prepares one heading and returns its lines without printing. Each test varies the
 * options, the heading kind or the choice of all depots and compares single lines: 2 is the title,
 * 4 the selection, 6 and 7 the column titles.
 */
#include "wine/register/CorniceRegistroCantina.h"

#include "core/StatoStampa.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CorniceRegistroCantinaTest : public testing::Test {
protected:
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    DesktopRegistrato desktop;
    // Keeps its dialogs and desktop from the members above, so it has to be declared after them,
    // and after the folder that supplies its path.
    StatoStampa stato{dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};

    // The heading block of the default layouts for these options and heading kind.
    std::array<QString, 11> blocco(const OpzioniCorniceCantina& opzioni, qint16 tipo,
                                   bool tutti = false) {
        // Must outlive cornice, which is built on it; both end with the call, and the heading
        // lines are returned as a copy.
        const RegoleRegistroCantina regole(opzioni);
        CorniceRegistro cornice(stato, regole);
        // The four layouts by position: 0 is the register of one depot, 1 that of all depots with
        // its extra column, 2 the category summary. The frame picks one from the heading kind and
        // from tutti.
        cornice.Campi_Stampa = {"0001020304050607", "000102030405060807", "00010203040506",
                                "00010304050607"};
        cornice.Lunghezze_Stampa = {"0610083012121830", "061008301212130330", "15400417171717",
                                    "15401414141414"};
        cornice.Societa = QStringLiteral("CANTINA DEMO SRL");
        // In order: first day, last day, all depots, the depot text as printed, and a last flag
        // that stays off in these tests.
        cornice.selezione = {"01/04/2024", "30/04/2024", tutti, "001 - Cantina", false};
        cornice.Tipo_Intestazione = tipo;
        cornice.Prepara_Intestazione();
        return cornice.Righe_Intestazione;
    }
};

TEST_F(CorniceRegistroCantinaTest, TrialRegisterHeadingOfTheDefaultLayoutIs134Wide) {
    const auto righe = blocco({}, kIntestazioneRegistro);
    // The widths 6, 10, 8, 30, 12, 12, 18 and 30 add up to 126, and eight separators make 134.
    EXPECT_EQ(righe[5].size(), 134);
    EXPECT_TRUE(righe[6].startsWith(QStringLiteral("Progr.|Data      |Numero  |")));
    EXPECT_TRUE(righe[7].startsWith(QStringLiteral("Riga  |Documento |Document|")));
    // Position 84 is where the seventh column starts: the first six take 78 characters and six
    // separators. Compared as standard strings so that a failure prints readable text.
    EXPECT_EQ(righe[6].mid(84).toStdString(), "Descrizione       |Ragione Sociale    Codice     |");
    EXPECT_EQ(righe[7].mid(84).toStdString(), "Operazione        |Cliente/Fornitore  Articolo   |");
    // The left part is padded to 116 and the page text takes 18, again 134. The number is 0000
    // because no page has been started.
    EXPECT_EQ(righe[2], QStringLiteral("===  R E G I S T R O   GENERALE DI CARICO SCARICO      "
                                       "Societa': CANTINA DEMO SRL")
                                .leftJustified(116) +
                            QStringLiteral("Foglio n. 0000 ==="));
}

TEST_F(CorniceRegistroCantinaTest, ColumnTextsFollowThePrintKindAndTheGoodsDescriptionOption) {
    OpzioniCorniceCantina definitiva;
    definitiva.Tstampa = kStampaDefinitiva;
    // With this option the fourth column announces the goods description and the lot number, and
    // the last one no longer has room set aside for the article code.
    definitiva.St_Des_Art = true;
    const auto righe = blocco(definitiva, kIntestazioneRegistro, true);
    // Layout of all depots: the depot column comes last but one.
    EXPECT_EQ(righe[6].toStdString(),
              "Progr.|Data      |Numero  |Descrizione Riga Articolo     |Carico      |Scarico     "
              "|Descrizione  |Dep|Ragione Sociale Cliente/Fornit|");
    EXPECT_EQ(righe[7].toStdString(),
              "Riga  |Documento |Document|Numero del lotto              |Litri       |Litri       "
              "|Operazione   |   |                              |");
}

TEST_F(CorniceRegistroCantinaTest, SummaryHeadingShowsItsColumnsAndMarker) {
    OpzioniCorniceCantina definitiva;
    definitiva.Tstampa = kStampaDefinitiva;
    const auto righe = blocco(definitiva, kIntestazioneRiepilogo);
    EXPECT_EQ(righe[6],
              QStringLiteral("Categoria      |Descrizione della Categoria             |N.ro|"
                             "Saldo            |Totale           |Totale           |Nuova "
                             "           |"));
    EXPECT_EQ(righe[7],
              QStringLiteral("Vino           |                                        |Dep.|"
                             "Precedente       |Carico           |Scarico          |"
                             "Giacenza         |"));
    // The spaced marker stands between the period and the depot, and only the summary heading
    // carries it.
    EXPECT_EQ(righe[4],
              QStringLiteral("     Da Data: 01/04/2024     A data: 30/04/2024 - R I E P I L "
                             "O G O - Deposito:001 - Cantina - STAMPA DEFINITIVA"));
}

TEST_F(CorniceRegistroCantinaTest, PrintModeTextOfTheSelectionLine) {
    struct Caso {
        qint16 tstampa;
        bool soloIntra;
        bool soloRiepilogo;
        QString modo;
    };
    // Solo_Intra replaces the mode with the legal reference, with or without Solo_Riepilogo.
    // Solo_Riepilogo alone blanks the trial text but leaves the final one. The trial text ends in
    // two blanks, which bring it to the 17 characters of "STAMPA DEFINITIVA".
    const Caso casi[] = {
        {kStampaDefinitiva, false, false, "STAMPA DEFINITIVA"},
        {kStampaVerifica, false, false, "STAMPA DI VERIFICA"},
        {kStampaProva, false, false, "STAMPA DI PROVA  "},
        {kStampaProva, true, false, "(Art.37 del D.L.vo 26/10/1995 n. 504)"},
        {kStampaProva, true, true, "(Art.37 del D.L.vo 26/10/1995 n. 504)"},
        {kStampaProva, false, true, ""},
        {kStampaDefinitiva, false, true, "STAMPA DEFINITIVA"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.modo.toStdString());
        OpzioniCorniceCantina opzioni;
        opzioni.Tstampa = caso.tstampa;
        opzioni.Solo_Intra = caso.soloIntra;
        opzioni.Solo_Riepilogo = caso.soloRiepilogo;
        // The line up to the depot is the same in all cases; a blanked mode still leaves the " - "
        // before it.
        EXPECT_EQ(blocco(opzioni, kIntestazioneRegistro)[4],
                  "     Da Data: 01/04/2024     A data: 30/04/2024 - Deposito:001 - Cantina - " +
                      caso.modo);
    }
}

TEST_F(CorniceRegistroCantinaTest, IntrastatFormHasItsOwnTitle) {
    OpzioniCorniceCantina intra;
    intra.Solo_Intra = true;
    const auto righe = blocco(intra, kIntestazioneRegistro);
    EXPECT_TRUE(righe[2].startsWith(QStringLiteral(
        "== OPERAZIONI INTRACOMUNITARIE DEI PRODOTTI SOGGETTI AD ACCISA Societa': CANTINA DEMO "
        "SRL ")));
    // The longer title must not push the page text out: the line keeps the width of the ordinary
    // register.
    EXPECT_EQ(righe[2].size(), 134);
}

} // namespace
