/*
 * Checks the vessel view at two levels. The filter, paging, tile text and timer tests call plain
 * functions on literal values, while the ScansioneVistaDb tests seed vessels and stock movements
 * and run the scan and the saving of balances on them. A scan derives each content from the
 * movements between two dates, or from the saved balances plus later movements. The saving tests
 * then read Clib2_Rec back from the vessel table to see what was really written.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteTools.h"
#include "support/RoutineDeiFallimenti.h"

#include "hostdb/ValoriHost.h"
#include "vessels/VistaRecipienti.h"

#include <QSqlRecord>

namespace {

// Builds a vessel that has only a code, a capacity of 1000 and type 01. The supplier and
// Id_Cantina stay unset, which the filter tests rely on to see a vessel refused.
RecipienteVista recipiente(const char* codice) {
    RecipienteVista r;
    r.Cod_Rec = QString::fromLatin1(codice);
    r.Qta_Rec = 1000;
    r.Tip_Rec = QStringLiteral("01");
    return r;
}

TEST(FiltriContenitori, MascheraFornitoreTipoCapacitaEId) {
    FiltriContenitori maschera;
    // A star stands for one character and the mask is compared with the start of the code only.
    // AB12 passes because its third character is 1, while A1 has no third character to match.
    maschera.maschera = QStringLiteral("**1");
    EXPECT_TRUE(passaFiltriContenitori(recipiente("AB1"), maschera));
    EXPECT_TRUE(passaFiltriContenitori(recipiente("AB12"), maschera));
    EXPECT_FALSE(passaFiltriContenitori(recipiente("A1"), maschera));
    // Fifteen stars still accept a code of two characters, so a star does not require a character
    // to be present.
    maschera.maschera = QStringLiteral("***************");
    EXPECT_TRUE(passaFiltriContenitori(recipiente("A1"), maschera));

    FiltriContenitori fornitore;
    fornitore.fornitore = QStringLiteral("000012");
    RecipienteVista conFornitore = recipiente("V1");
    EXPECT_FALSE(passaFiltriContenitori(conFornitore, fornitore)); // Null supplier
    conFornitore.For_Rec = QStringLiteral("000012");
    EXPECT_TRUE(passaFiltriContenitori(conFornitore, fornitore));
    conFornitore.For_Rec = QStringLiteral("000013");
    EXPECT_FALSE(passaFiltriContenitori(conFornitore, fornitore));

    FiltriContenitori altri;
    altri.tipo = QStringLiteral("02 - vasca inter.porcellata");
    EXPECT_FALSE(passaFiltriContenitori(recipiente("V1"), altri));
    // A blank type switches the type filter off. The capacity is text with a decimal comma, so
    // "1000,00" has to equal the numeric Qta_Rec of 1000.
    altri.tipo = QStringLiteral(" ");
    altri.capacita = QStringLiteral("1000,00");
    EXPECT_TRUE(passaFiltriContenitori(recipiente("V1"), altri));
    // The same filter object keeps its blank type and matching capacity, so only Id_Cantina can
    // cause this refusal.
    altri.Id_Cantina = QStringLiteral("C1");
    EXPECT_FALSE(passaFiltriContenitori(recipiente("V1"), altri));
    // A one-letter code is padded to two characters before the dash. Passing true puts the blank
    // entry, the one that filters nothing, in first place.
    EXPECT_EQ(vociFiltroTipo(false).at(3), "C  - Legno");
    EXPECT_EQ(vociFiltroTipo(true).at(0), " ");
}

TEST(PaginazioneTile, PagineAvantiEIndietro) {
    using I = Paginazione::Intervallo;
    // Intervals count from 1 and include both ends.
    auto uguale = [](const I& a, int primo, int ultimo) {
        return a.primo == primo && a.ultimo == ultimo;
    };
    Paginazione diciassette;
    // A page holds 16 tiles, so with 17 vessels one is left over and the next button has to be on.
    EXPECT_TRUE(uguale(diciassette.dopoScansione(17), 1, 16));
    EXPECT_TRUE(diciassette.successiviAttivo);
    // Exactly one full page must not offer an empty second one.
    Paginazione sedici;
    EXPECT_TRUE(uguale(sedici.dopoScansione(16), 1, 16));
    EXPECT_FALSE(sedici.successiviAttivo);
    EXPECT_FALSE(sedici.precedentiAttivo);

    Paginazione p;
    // Forty vessels make the pages 1-16, 17-32 and 33-40. Going back from the short last page
    // moves by a whole page, to 17-32, not by the 8 tiles shown.
    p.dopoScansione(40);
    EXPECT_TRUE(uguale(p.successivi(), 17, 32));
    EXPECT_TRUE(uguale(p.successivi(), 33, 40));
    EXPECT_FALSE(p.successiviAttivo);
    EXPECT_TRUE(uguale(p.precedenti(), 17, 32));
    // a refresh keeps the page chosen
    EXPECT_TRUE(uguale(p.dopoScansione(40), 17, 32));
    EXPECT_TRUE(p.successiviAttivo && p.precedentiAttivo);
    EXPECT_EQ(p.ultimoVisualizzato, 32);
    // fewer vessels than the page kept: the last page
    EXPECT_TRUE(uguale(p.dopoScansione(20), 17, 20));
    // With 20 vessels the page starting at 17 still existed and was only shortened. With 10 that
    // start lies past the end, so the view falls back to 1-10.
    EXPECT_TRUE(uguale(p.dopoScansione(10), 1, 10));
}

TEST(TestiTile, OlioInLitriOChiliEVino) {
    // At density 0.916 these kilograms give round litres: 916 / 0.916 = 1000 of capacity and 458 /
    // 0.916 = 500 of content.
    const VoceContenitore v{QStringLiteral("V1"), 916, 458, QStringLiteral("0")};
    const TestiTile litri = testiTile(v, {true, false, false, 0.916});
    // Short texts are right-aligned to eight characters, and the tooltip gives the capacity in the
    // unit that the tile does not show.
    EXPECT_EQ(litri.capacita, "    1000");
    EXPECT_EQ(litri.tooltipCapacita, "Pari a Kg 916");
    EXPECT_EQ(litri.contenuto, "  Lt 500");
    const TestiTile chili = testiTile(v, {true, true, false, 0.916});
    EXPECT_EQ(chili.capacita, "     916");
    EXPECT_EQ(chili.tooltipCapacita, "Pari a Lt 1000");
    // With default options nothing is converted by density, and texts longer than eight characters
    // are kept in full.
    const TestiTile vino = testiTile({QStringLiteral("A1"), 123456789, 12345678.5, "0"}, {});
    EXPECT_EQ(vino.capacita, "123456789"); // whole, never cut
    EXPECT_EQ(vino.contenuto, "Lt 12345678,5");
}

TEST(TimerVista, IntervalloDaiCaratteri24_29) {
    // Twenty-three filler characters put the six digits at positions 24 to 29. They are read as
    // one number, so 010000 gives 10000, and a text too short to hold them gives 0.
    const QString prima(23, u'0');
    EXPECT_EQ(intervalloTimer(prima + QStringLiteral("010000")), 10000);
    EXPECT_EQ(intervalloTimer(prima + QStringLiteral("000000")), 0);
    EXPECT_EQ(intervalloTimer(QString()), 0);
}

class ScansioneVistaDb : public testing::Test {
protected:
    AmbienteTools a;
    // Members are initialised in declaration order, so a has to stay declared above this one,
    // whose initialiser reads its database and dialogs.
    ContestoHost contesto{a.azienda,
                          a.azienda,
                          AmbienteTools::kAzienda,
                          AmbienteTools::kAzienda,
                          QString(),
                          QStringLiteral("01"),
                          a.dialoghi};

    void SetUp() override {
        a.esegui("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES ('CAR', '+')");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('OLIO', 'Olio')");
        // The factor is 1/1 on the main unit KG, so a movement of 100 counts as 100. An article
        // without such a row cannot be converted.
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('OLIO', 'KG', 1, 1, 1)");
        // S1 to S3 belong to sector 01, and S3 is obsolete because Obs_Rec holds a date. V1
        // differs in type and Con_Rec and falls outside the sector.
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
                 "Id_Cantina, Obs_Rec) VALUES ('S1', 'x', 1000, '01', '01', 'C1', NULL), "
                 "('S2', 'x', 1000, '01', '01', NULL, NULL), "
                 "('S3', 'x', 1000, '01', '01', NULL, '2020-01-01'), "
                 "('V1', 'x', 1000, 'A', '00', NULL, NULL)");
        // Saving the balances writes its date by updating this row, so the row has to exist
        // beforehand.
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_04) VALUES ('009', '')");
        int prg = 0;
        // S1 moves both before and after 30 June, which tells a half-year balance of 100 from a
        // full-year one of 110. Nothing moves in April.
        for (const auto& [codice, data, qta] :
             {std::tuple{"S1", "2025-03-01", 100.0}, std::tuple{"S1", "2025-08-01", 10.0},
              std::tuple{"S2", "2025-03-01", 200.0}, std::tuple{"S3", "2025-03-01", 300.0}}) {
            ++prg;
            a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (?, ?)",
                     {prg, data});
            // The vessel code travels in des_campo_libero4, and depot 000 is the one richiesta
            // asks for.
            a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                     "Cod_Um_Doc, Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, "
                     "des_campo_libero4) VALUES (?, 1, 'OLIO', 'KG', ?, 'CAR', ?, '000', ?)",
                     {prg, qta, data, codice});
        }
    }
    // Dates are passed as yyyymmdd text. The parameter a hides the fixture member of the same name
    // inside this method.
    RichiestaVista richiesta(const char* da, const char* a) const {
        RichiestaVista r;
        r.settore = QStringLiteral("01");
        r.deposito = QStringLiteral("000");
        r.dataDa = QString::fromLatin1(da);
        r.dataA = QString::fromLatin1(a);
        r.densitaOlio = QStringLiteral("0,916");
        return r;
    }
    // Keeps the order of the scan, so comparing the result checks the sequence of vessels as well
    // as their contents.
    std::vector<std::pair<QString, double>> voci(const ScansioneVista& s) {
        std::vector<std::pair<QString, double>> v;
        for (const VoceContenitore& c : s.voci)
            v.emplace_back(c.Cod_Rec, c.contenuto);
        return v;
    }
    // Returns -1 when there is no row or the column is NULL, which keeps "never saved" apart from
    // a saved balance of 0.
    double saldo(const char* codice) {
        const auto r = a.azienda.scalare(
            QStringLiteral("SELECT Clib2_Rec FROM XX_TAB_RECIPIENTI WHERE Cod_Rec = ?"),
            {QString::fromLatin1(codice)});
        return r.valore && !r.valore->isNull() ? r.valore->toDouble() : -1;
    }
};

using Voci = std::vector<std::pair<QString, double>>;

TEST_F(ScansioneVistaDb, SettoreObsoletiEVuoti) {
    FiltriContenitori f;
    EXPECT_EQ(voci(ESAMINA_Recipienti(contesto, richiesta("20250101", "20251231"), f)),
              (Voci{{"S1", 110}, {"S2", 200}}));
    f.ancheObsoleti = true;
    f.escludiVuoti = true;
    // No vessel has movements in April, so excluding empty ones leaves nothing. Without that
    // exclusion all three of the sector come back, S3 included.
    EXPECT_EQ(voci(ESAMINA_Recipienti(contesto, richiesta("20250401", "20250430"), f)), Voci{});
    f.escludiVuoti = false;
    EXPECT_EQ(ESAMINA_Recipienti(contesto, richiesta("20250401", "20250430"), f).voci.size(), 3u);
}

TEST_F(ScansioneVistaDb, SaldiSalvatiDiTuttoIlSettoreEPoiSommati) {
    ASSERT_TRUE(salvaSaldiContenitori(contesto, richiesta("20250101", "20250630"),
                                      QStringLiteral("30/06/2025"))
                    .salvati);
    EXPECT_EQ(saldo("S1"), 100);
    EXPECT_EQ(saldo("S2"), 200);
    // S3 gets its balance although it is obsolete, because saving takes no filters and covers the
    // whole sector.
    EXPECT_EQ(saldo("S3"), 300);
    EXPECT_EQ(saldo("V1"), -1); // another sector
    const auto campo = a.azienda.scalare(
        QStringLiteral("SELECT campo_04 FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'"));
    EXPECT_TRUE(campo.valore->toString().startsWith("30/06/2025"));

    // The period starts the day after the saved date. With saldiTenuti S1 becomes 100 saved + 10
    // of August = 110; the movements of this period alone would give 10.
    RichiestaVista dopo = richiesta("20250701", "20251231");
    dopo.saldiTenuti = true;
    EXPECT_EQ(voci(ESAMINA_Recipienti(contesto, dopo, {})), (Voci{{"S1", 110}, {"S2", 200}}));
}

// A row the totals cannot convert is left out; the view and the saved balances hand its
// failure back, shown by the window.
TEST_F(ScansioneVistaDb, RigaNonConvertitaTornaAllaFinestra) {
    // This article has no row in MG_ARTBASEUM, so its 5 KG cannot be converted. S2 must stay at
    // 200, and the scan still ends without an error of its own.
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('SENZAUM', 'Senza')");
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (10, '2025-04-01')");
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
             "Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, des_campo_libero4) VALUES "
             "(10, 1, 'SENZAUM', 'KG', 5, 'CAR', '2025-04-01', '000', 'S2')");
    const ScansioneVista vista =
        ESAMINA_Recipienti(contesto, richiesta("20250101", "20251231"), {});
    EXPECT_EQ(voci(vista), (Voci{{"S1", 110}, {"S2", 200}}));
    EXPECT_FALSE(vista.errore);
    EXPECT_EQ(routineDei(vista.fallimenti), QStringList{"Calcola_QTA"});

    const SaldiSalvati salvati = salvaSaldiContenitori(contesto, richiesta("20250101", "20250630"),
                                                       QStringLiteral("30/06/2025"));
    EXPECT_TRUE(salvati.salvati);
    EXPECT_EQ(saldo("S2"), 200);
    EXPECT_EQ(routineDei(salvati.fallimenti), QStringList{"Calcola_QTA"});
    // Neither call shows a message itself; the failures are only returned.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ScansioneVistaDb, DataNonScrittaNessunSaldo) {
    // The trigger makes the update of the date fail, which has to undo the vessel balances too.
    a.esegui("CREATE TRIGGER rifiuta BEFORE UPDATE ON XX_PAR_REGLUTEM BEGIN "
             "SELECT RAISE(ABORT, 'rifiutato'); END");
    const SaldiSalvati salvati = salvaSaldiContenitori(contesto, richiesta("20250101", "20250630"),
                                                       QStringLiteral("30/06/2025"));
    EXPECT_FALSE(salvati.salvati);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // shown by the window, after the rollback
    // This has to be an ASSERT, because front() below needs an element.
    ASSERT_EQ(salvati.fallimenti.size(), 1u);
    riporta(contesto, salvati.fallimenti.front());
    EXPECT_EQ(saldo("S1"), -1);
    EXPECT_EQ(saldo("S2"), -1);
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
}

} // namespace
