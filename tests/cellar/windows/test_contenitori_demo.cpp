/*
 * Checks the vessel list and the content of single vessels against the demo company, first for
 * three pairs of work type and depot, then for one vessel with its movements. The value from
 * finestra() carries the filters: Leggi_Lista_Contenitori turns it into rows, and
 * Aggiorna_Contenitore takes the same filters with one row and gives the content and the movements
 * behind it. The expected figures hold only for the movements that company has in the 2026 period.
 */
#include "cellar/windows/ContenitoriCantina.h"
#include "support/AziendaDemoDiProva.h"

#include <gtest/gtest.h>

namespace {

// The demo company as run.sh builds it: its vessels and the movements that fill them.
class ContenitoriDemo : public AziendaDemoDiProva {
protected:
    ContestoHost host() { return contestoHost(QString()); }

    static FinestraPerContenitori finestra(const char* tipoLavoro, const char* deposito) {
        FinestraPerContenitori f;
        f.Tipo_Lavoro = QString::fromLatin1(tipoLavoro);
        f.Obbligo_Botte = 1;
        f.Filtra_X_Dep = 1;
        f.Cod_Dep = QString::fromLatin1(deposito);
        f.Inizio_Periodo = QStringLiteral("20260101");
        f.Fine_Periodo = QStringLiteral("20261231");
        f.Densita_Olio = QStringLiteral("0,916");
        return f;
    }
};

TEST_F(ContenitoriDemo, ContenitoriERiempimentoDellAziendaDimostrativa) {
    struct Caso {
        const char* tipoLavoro;
        const char* deposito;
        QStringList codici;
        double contenutoPrimo;
    };
    const Caso casi[] = {
        {"00", "001", {"B01", "V01", "V02", "V03"}, 1500}, // the Arneis racked in May
        {"00", "002", {"B01", "V10"}, 0},
        {"01", "002", {"S01", "S02"}, 460}, // 520 kg loaded, 60 withdrawn by a member
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tipoLavoro) + " " + c.deposito);
        const FinestraPerContenitori f = finestra(c.tipoLavoro, c.deposito);
        const std::vector<RigaContenitore> righe = Leggi_Lista_Contenitori(host(), f).valore;
        QStringList codici;
        for (const RigaContenitore& r : righe)
            codici << r.Cod_Rec;
        // Order counts as well as the codes: the next call takes the first row, and contenutoPrimo
        // is the content of the first code in the case.
        EXPECT_EQ(codici, c.codici);
        const auto primo = Aggiorna_Contenitore(host(), f, righe.front());
        ASSERT_TRUE(primo);
        EXPECT_DOUBLE_EQ(primo->Contenuto_Mostrato, c.contenutoPrimo);
    }
    // The row is built by hand, so this part does not rest on the lists read above.
    const auto v01 = Aggiorna_Contenitore(host(), finestra("00", "001"),
                                          RigaContenitore{"V01", "Vasca", 15000, {}});
    ASSERT_TRUE(v01);
    // Loaded in January, 900 l drawn for the March bottling; the latest first.
    ASSERT_EQ(v01->carico.righe.size(), 2u);
    EXPECT_EQ(lineaListaMov(v01->carico.righe[0]), "|05/03/2026|VRS01        |-|  900,00");
    EXPECT_EQ(lineaListaMov(v01->carico.righe[1]), "|12/01/2026|VRS01        |+|12000,00");
    // 12000 loaded less 900 drawn leaves 11100.
    EXPECT_DOUBLE_EQ(v01->Contenuto_Mostrato, 11100);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

} // namespace
