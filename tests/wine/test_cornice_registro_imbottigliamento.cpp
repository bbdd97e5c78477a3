/*
 * Checks the bottling register's headings, page breaks and page closing on a recorded printer.
 * SetUp installs the printer, loads the four default layouts and sets company and selection.
 * Heading tests open a section with iniziaSezione and read Righe_Intestazione; paging tests first
 * set the page length, then call iniziaScansione, iniziaSezione and Stampa_Riga in that order, and
 * read the pages back through pagine. On a page the eight heading lines take positions 0 to 7, so
 * body lines start at 8.
 */
#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "platform/StampanteRegistrata.h"
#include "suitedb/ParametriRegistroImbottigliamento.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"
#include "wine/bottling/CorniceRegistroImbottigliamento.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using P = ParametriRegistroImbottigliamento;

const QString kTitoloImbottigliamento =
    QStringLiteral("=== R E G I S T R O  DI  I M B O T T I G L I A M E N T 0 Società: ");

class CorniceImbottigliamento : public testing::Test {
protected:
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    DesktopRegistrato desktop;
    StatoStampa stato{dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    // Only observes the printer: SetUp hands ownership to stato, and the pointer is good for as
    // long as stato keeps that printer.
    StampanteRegistrata* stampante = nullptr;
    // Declared before cornice, which keeps using it: a change to its Tstampa shows in the next
    // heading.
    RegoleRegistroImbottigliamento regole;
    CorniceRegistro cornice{stato, regole};

    void SetUp() override {
        auto registrata = std::make_unique<StampanteRegistrata>();
        registrata->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        // The address is taken before the move, which leaves registrata empty.
        stampante = registrata.get();
        stato.usaStampante(std::move(registrata));
        stato.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
        for (int l = 0; l < 4; ++l) {
            // Fields and widths come as a pair from a parameter object holding the default
            // layouts, so these tests follow any change to the defaults.
            const auto [campi, lunghezze] = [l] {
                P p;
                p.layout = P::layoutPredefiniti();
                return p.campiLayout(l);
            }();
            cornice.Campi_Stampa[static_cast<size_t>(l)] = campi;
            cornice.Lunghezze_Stampa[static_cast<size_t>(l)] = lunghezze;
        }
        cornice.Societa = QStringLiteral("CANTINA SRL");
        cornice.selezione = {QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"), false,
                             QStringLiteral("001 - Cantina"), false};
    }
    QList<QStringList> pagine() {
        // The document has to be ended before its pages are collected; a true result would mean a
        // failure.
        EXPECT_FALSE(stampante->fineDocumento());
        QList<QStringList> testi;
        for (const auto& pagina : stampante->pagine(1)) {
            QStringList righe;
            for (const auto& r : pagina)
                righe << r.testo;
            testi << righe;
        }
        return testi;
    }
};

TEST_F(CorniceImbottigliamento, RegisterHeadingOfTheDefaultOneDepotLayout) {
    // Must be set before the scan starts: numbering goes on from the last final page, so 3 here
    // gives sheet 0004 below.
    cornice.Ult_Pag_Def = 3;
    cornice.iniziaScansione();
    cornice.iniziaSezione(kIntestazioneRegistro);
    // A reference and not a copy, so the checks after Stampa_Riga see the page number as printed.
    const auto& r = cornice.Righe_Intestazione;
    EXPECT_EQ(cornice.larghezza(), 132);
    // The seventh column is eight characters wide, so its second title line is cut to "Lavorazi".
    EXPECT_EQ(r[7].split(u'|').value(6), "Lavorazi");
    EXPECT_EQ(r[6], "Progr.|Data      |Numero    |Descrizione Riga Articolo               |"
                    "Descrizione Operazione  |Sfuso Lt.|Calo di |Numero   |Formato|");
    ASSERT_FALSE(cornice.Stampa_Riga(QStringLiteral("riga")));
    EXPECT_TRUE(r[2].startsWith(kTitoloImbottigliamento + "CANTINA SRL"));
    EXPECT_TRUE(r[2].endsWith("Foglio n. 0004 ==="));
    EXPECT_EQ(r[2].size(), 132);
    EXPECT_EQ(r[4], "     Da Data: 01/01/2024     A data: 31/03/2024 - Deposito:001 - Cantina - "
                    "STAMPA DI PROVA  ");
}

TEST_F(CorniceImbottigliamento, AllDepotsLayoutAndSummaryAndControlHeadingsAre132Wide) {
    cornice.selezione.tuttiDepositi = true;
    struct Caso {
        qint16 tipo;
        int colonna;
        QString prima, seconda;
    };
    // Heading kind, column counted from 0, and the titles expected on the two lines. The depot
    // column at position 5 of the register appears because all depots are selected.
    for (const Caso& c : QList<Caso>{{kIntestazioneRegistro, 5, "Dep", ""},
                                     {kIntestazioneRiepilogo, 3, "Saldo Precedent", ""},
                                     {kIntestazioneRiepilogo, 7, "Totale Sfridi", "PERIODO"},
                                     {kIntestazioneControllo, 8, "Tot.Sfridi", "Da Movimen"},
                                     {kIntestazioneControllo, 2, "Tot.Carichi", "Ult. Stampa"}}) {
        cornice.iniziaSezione(c.tipo);
        EXPECT_EQ(cornice.larghezza(), 132) << c.tipo;
        // value() gives an empty text for a column that is not there, so a heading that is too
        // short fails the comparison without an index error.
        EXPECT_EQ(cornice.Righe_Intestazione[6].split(u'|').value(c.colonna).trimmed(), c.prima)
            << c.tipo << " " << c.colonna;
        EXPECT_EQ(cornice.Righe_Intestazione[7].split(u'|').value(c.colonna).trimmed(), c.seconda)
            << c.tipo << " " << c.colonna;
    }
}

TEST_F(CorniceImbottigliamento, PrintModeTextOfTheSelectionLine) {
    cornice.selezione.tuttiDepositi = true;
    const QString inizio = "     Da Data: 01/01/2024     A data: 31/03/2024 - R I E P I L O G O"
                           " - Deposito: Tutti - ";
    for (const auto& [tipo, testo] :
         QList<std::pair<qint16, QString>>{{kStampaProva, "STAMPA DI PROVA  "},
                                           {kStampaDefinitiva, "STAMPA DEFINITIVA"},
                                           {kStampaVerifica, "STAMPA DI VERIFICA"}}) {
        // The heading is rebuilt at each iniziaSezione, so the new mode has to be set before that
        // call.
        regole.Tstampa = tipo;
        cornice.iniziaSezione(kIntestazioneRiepilogo);
        EXPECT_EQ(cornice.Righe_Intestazione[4], inizio + testo);
    }
}

TEST_F(CorniceImbottigliamento, FiftyBodyLinesToAPageAndTheFiftyFirstOnTheNext) {
    stato.parametri.Righe_Pagina = 61; // 61 - 7 heading lines - 4 = 50
    cornice.iniziaScansione();
    cornice.iniziaSezione(kIntestazioneRegistro);
    for (int i = 1; i <= 51; ++i)
        ASSERT_FALSE(cornice.Stampa_Riga(QStringLiteral("riga %1").arg(i)));
    const auto p = pagine();
    ASSERT_EQ(p.size(), 2);
    // Eight heading lines, then the fiftieth body line at offset 49: position 57.
    EXPECT_EQ(p[0].value(8 + 49), "riga 50");
    EXPECT_TRUE(p[1].value(1).endsWith("Foglio n. 0002 ==="));
    EXPECT_EQ(p[1].value(8), "riga 51");
}

TEST_F(CorniceImbottigliamento, ClosingAPageWithFiveFreeLinesWritesTheStaircaseAndNoFooter) {
    stato.parametri.Righe_Pagina = 17; // 17 - 7 - 4 = 6 body lines
    cornice.iniziaScansione();
    cornice.iniziaSezione(kIntestazioneRegistro);
    ASSERT_FALSE(cornice.Stampa_Riga(QStringLiteral("riga 1")));
    // Cr counts the free body lines: six less the one just printed.
    ASSERT_EQ(cornice.Cr, 5);
    ASSERT_FALSE(cornice.Chiudi_Pagina());
    const auto p = pagine();
    // The staircase fills the five free lines exactly and may not open a second page.
    ASSERT_EQ(p.size(), 1);
    // Position 9 skips eight heading lines and one body line. A full row of stars comes first,
    // then four steps indented by 1, 3, 5 and 7 blanks. The list is compared whole, so a footer
    // after it would fail.
    EXPECT_EQ(p[0].mid(9),
              QStringList({QString(132, u'*'), " ***", "   ***", "     ***", "       ***"}));
}

} // namespace
