/*
 * Checks the replay of stock movements that reports each operation leaving an article below zero.
 * SetUp stores three articles, three causes and ten movements whose numbers do not follow their
 * times; the tests run Esamina_CRONOLOGIA with variations of the selection from aprile and compare
 * the returned lines, in order, with texts built by rigaDisponibilita. Messages are returned to
 * the caller and not shown, on success as on failure.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteTools.h"

#include "hostdb/CacheLetture.h"
#include "wine/register/DisponibilitaArticoli.h"

namespace {

// Wines of group "VIN" moved around April 2024 in depots 001 and 002.
class DisponibilitaArticoli : public testing::Test {
protected:
    AmbienteTools a;
    // Built on the host of a, so it must come after it. GoogleTest makes a new fixture for each
    // test, so no reading is carried over from another.
    CacheLetture cache{a.ambiente().host};

    void SetUp() override {
        for (const auto& [art, gruppo] :
             {std::pair{"VR01", "VIN"}, {"VB01", "VIN"}, {"OL01", "OLI"}})
            a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc) VALUES (?, ?, ?)",
                     {art, art, gruppo});
        // The sign tells how a cause moves the stock; NUL has none, so its quantity of 500 must
        // change nothing.
        for (const auto& [causale, segno] : {std::pair{"CAR", "+"}, {"SCA", "-"}, {"NUL", ""}})
            a.esegui("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES (?, ?)",
                     {causale, segno});
        // movement, number, series, type, date, time, depot, article, cause, quantity
        movimento(1, "10", "", "ACQ", "2024-01-05", "08:00", "001", "VR01", "CAR", 100);
        // Stored before the 08:30 movement of the same day, so a replay by number instead of time
        // would go from 100 to -50 here.
        movimento(2, "7", "A", "VEN", "2024-04-10", "09:00", "001", "VR01", "SCA", 150);
        movimento(3, "8", "A", "VEN", "2024-04-10", "08:30", "001", "VR01", "SCA", 20);
        movimento(4, "9", "", "RET", "2024-04-12", "10:00", "001", "VR01", "NUL", 500);
        movimento(5, "11", "", "ACQ", "2024-04-15", "10:00", "001", "VR01", "CAR", 70);
        // Depot 002 has only this movement: counted alone it would give -5, together with 001 it
        // gives -6.25.
        movimento(6, "12", "B", "VEN", "2024-04-20", "10:00", "002", "VR01", "SCA", 5);
        movimento(7, "13", "", "VEN", "2024-04-21", "10:00", "001", "OL01", "SCA", 10);
        // The only movement of VB01, before April: it matters just when the period reaches back to
        // February.
        movimento(8, "14", "", "VEN", "2024-02-01", "10:00", "001", "VB01", "SCA", 30);
        movimento(9, "15", "", "VEN", "2024-04-11", "07:00", "001", "VR01", "SCA", 1.25);
        // After the end of April and far larger than the rest, so a replay running past the period
        // would show at once.
        movimento(10, "16", "", "ACQ", "2024-05-02", "07:00", "001", "VR01", "SCA", 900);
    }

    void movimento(int prg, const QString& numero, const QString& serie, const QString& tipo,
                   const QString& data, const QString& ora, const QString& deposito,
                   const QString& articolo, const QString& causale, double quantita) {
        // One movement is a header and a single row tied by prg. The time is stored in the header
        // only, while date and depot go in both, so the two must be given the same values.
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, "
                 "cod_tipodoc, Dat_Doc, dat_movimento, ora_movimento, cod_dep_mov) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {prg, numero, serie, tipo, data, data, ora, deposito});
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Cod_Caumag, Qta_Merce, Dat_Doc, dat_movimento, "
                 "cod_dep_mov) VALUES (?, 1, 1, 'A', ?, ?, ?, ?, ?, ?)",
                 {prg, articolo, causale, quantita, data, data, deposito});
    }

    static SelezioneDisponibilita aprile() {
        // Period as year, month and day without separators, then the year, the depot, the
        // all-depots flag, the last final print (empty for none) and the goods group.
        return {"20240401", "20240430", "2024", "001", false, "", "VIN"};
    }
};

QString rigaDisponibilita(const QString& giacenza, const QString& articolo,
                          const QString& documento, const QString& data, const QString& ora,
                          const QString& tipo, const QString& deposito) {
    // The document is number and series joined by a slash, which stays when the series is empty:
    // "15/".
    return "Attenzione! giacenza negativa (" + giacenza + ") su Articolo <" + articolo +
           "> dopo operazione con doc. n.<" + documento + "> del <" + data + ">, ora <" + ora +
           ">, Tipo Doc. <" + tipo + ">, Deposito <" + deposito + ">. Controllare.";
}

TEST_F(DisponibilitaArticoli, ReplaysFromFirstJanuaryAndLogsEveryNegativeStock) {
    // VR01: 100, 80 (08:30 before 09:00), -70, -71.25, unchanged by the cause without sign,
    // -1.25, and in depot 002 -6.25; a stock of exactly zero is never logged.
    const QString l2 = rigaDisponibilita("-70", "VR01", "7/A", "10/04/2024", "09:00", "VEN", "001");
    const QString l9 =
        rigaDisponibilita("-71.25", "VR01", "15/", "11/04/2024", "07:00", "VEN", "001");
    const QString l5 =
        rigaDisponibilita("-1.25", "VR01", "11/", "15/04/2024", "10:00", "ACQ", "001");
    const QString l6 =
        rigaDisponibilita("-6.25", "VR01", "12/B", "20/04/2024", "10:00", "VEN", "002");
    const QString vb = rigaDisponibilita("-30", "VB01", "14/", "01/02/2024", "10:00", "VEN", "001");

    struct Caso {
        const char* nome;
        SelezioneDisponibilita selezione;
        QStringList attese;
    };
    std::vector<Caso> casi;
    casi.push_back({"one depot", aprile(), {l2, l9, l5}});
    SelezioneDisponibilita tutti = aprile();
    tutti.Stampa_Tutti_Dep = true;
    casi.push_back({"one stock over every depot", tutti, {l2, l9, l5, l6}});
    SelezioneDisponibilita stampato = tutti;
    // Written day first, unlike the period. The line of 10 April disappears, but its quantities
    // still count: the next one remains -71.25.
    stampato.Dt_Ult_St = "10/04/2024";
    casi.push_back({"movements up to the last final print left out", stampato, {l9, l5, l6}});
    SelezioneDisponibilita daFebbraio = tutti;
    // VB01 now has a movement within the period and comes first with -30. The lines of VR01 stay
    // the same, as its stock was already counted from January.
    daFebbraio.DataIniSel = "20240201";
    casi.push_back(
        {"an article moved in the period only from February", daFebbraio, {vb, l2, l9, l5, l6}});
    SelezioneDisponibilita altroGruppo = aprile();
    // OL01 has no load at all, so its single unloading of 10 goes from 0 to -10; the wines drop
    // out.
    altroGruppo.grumercVini = "OLI";
    casi.push_back(
        {"the articles of the group only",
         altroGruppo,
         {rigaDisponibilita("-10", "OL01", "13/", "21/04/2024", "10:00", "VEN", "001")}});

    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const Lettura<QStringList> esito = Esamina_CRONOLOGIA(cache, caso.selezione);
        EXPECT_TRUE(esito.trovato());
        EXPECT_EQ(esito.valore, caso.attese);
    }
    // Negative stock is no error: the lines come back in the result and no dialog appears.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(DisponibilitaArticoli, AFailureIsReportedAndGivesNoLine) {
    // Without the movement headers the reading cannot succeed, which forces the failure path.
    a.esegui("DROP TABLE MG_MOVMAGT");
    const Lettura<QStringList> esito = Esamina_CRONOLOGIA(cache, aprile());
    EXPECT_TRUE(esito.errore());
    EXPECT_TRUE(esito.valore.isEmpty());
    riporta(a.dialoghi, esito.fallimento); // as the run shows it
    // Exactly one message after riporta, so the function itself showed none; the caller decides
    // when to report.
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi().first().startsWith(
        "Si è verificato il seguente errore nella Sub Esamina_CRONOLOGIA :"));
}

} // namespace
