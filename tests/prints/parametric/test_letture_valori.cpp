/*
 * Checks the readers that compute one value for a print row: contract code and price, last cost or
 * last sale date, quantity in the article's unit, and the update of the standard cost. Several of
 * them take a fallback value from the caller and hand it back when nothing is found or the
 * computation fails. A failure travels in the result with the name of the routine it belongs to,
 * and nothing is shown until riporta is called. Numbers are compared as text with a decimal comma.
 */
#include "AmbienteMotoreRiga.h"
#include "platform/RiportoFallimenti.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "prints/parametric/readers/LettureValori.h"

using namespace StampeParametriche;

namespace {

class LettureValoriTest : public AmbienteMotoreRiga {
protected:
    // Needs four discounts, since sconti is indexed from 0 to 3 without a check. An empty QVariant
    // is stored as NULL.
    void prezzoContratto(const QVariant& prezzo, const QVariantList& sconti) {
        a.esegui("INSERT INTO PZ_PREZZICONTR (cod_contratto, cod_art_base, Prz_Merce, "
                 "prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4) VALUES ('K1', 'ART1', ?, ?, "
                 "?, ?, ?)",
                 {prezzo, sconti[0], sconti[1], sconti[2], sconti[3]});
    }
};

TEST_F(LettureValoriTest, ContrattoDellaParte) {
    // K2 is inserted before K1, yet K1 is expected: the lowest code wins. K9 has the same party
    // code under the other kind and must not be picked.
    a.esegui("INSERT INTO PZ_CONTRATTI (ind_clifor, cod_clifor, cod_contratto) VALUES "
             "('C', '000001', 'K2'), ('C', '000001', 'K1'), ('F', '000001', 'K9')");
    const Lettura<QString> trovato = Leggi_PZ_CONTRATTO(host, "C", "000001");
    EXPECT_EQ(trovato.esito, Esito::kTrovato);
    EXPECT_EQ(trovato.valore, "K1");
    const Lettura<QString> mancante = Leggi_PZ_CONTRATTO(host, "C", "000002");
    EXPECT_EQ(mancante.esito, Esito::kNonTrovato);
    EXPECT_EQ(mancante.valore, "");
}

TEST_F(LettureValoriTest, ValoreAlPrezzoDiContratto) {
    // The discounts apply one after the other: 10 x 3 = 30, less 10% is 27, less 5% is 25,65. A
    // NULL discount counts as none, which gives 27. A zero or NULL price is still a found row
    // worth 0, so the fallback 99 must not appear.
    const struct {
        QVariant prezzo;
        QVariantList sconti;
        const char* valore;
    } casi[] = {
        {10, {10, 5, 0, 0}, "25,65"},
        {0, {10, 5, 0, 0}, "0"},
        {QVariant(), {10, 5, 0, 0}, "0"},
        {10, {10, QVariant(), 0, 0}, "27"},
    };
    for (const auto& caso : casi) {
        // The same contract and article are used in each case, so the previous row has to go
        // first.
        a.esegui("DELETE FROM PZ_PREZZICONTR");
        prezzoContratto(caso.prezzo, caso.sconti);
        const Lettura<Decimale> valore =
            Leggi_PZ_PREZZI_CONTRATTI(host, "K1", "ART1", "3", Decimale::intero(99));
        EXPECT_EQ(valore.esito, Esito::kTrovato);
        EXPECT_EQ(valore.valore.testo(), caso.valore) << caso.prezzo.toString().toStdString();
    }
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("|").toStdString();
}

TEST_F(LettureValoriTest, SenzaPrezzoDiContrattoIlValoreDelChiamanteResta) {
    const Lettura<Decimale> valore =
        Leggi_PZ_PREZZI_CONTRATTI(host, "K1", "ART1", "3", Decimale::intero(7));
    // A missing row, unlike a row with a zero price, gives back the caller's 7.
    EXPECT_EQ(valore.esito, Esito::kNonTrovato);
    EXPECT_EQ(valore.valore, Decimale::intero(7));
}

TEST_F(LettureValoriTest, UnaQuantitaCheNonENumeroDaIlFallimentoSenzaMessaggi) {
    // The row is built in memory, so the failure can come only from converting the quantity "tre".
    // It is reported under the name of the reader, not of the function called here.
    const PrezzoContratto riga{10, {QVariant(), QVariant(), QVariant(), QVariant()}};
    const Lettura<Decimale> valore = valorePZ_PREZZI_CONTRATTI(riga, "tre", Decimale::intero(7));
    ASSERT_TRUE(valore.errore());
    EXPECT_EQ(valore.fallimento.routine, "Leggi_PZ_PREZZI_CONTRATTI");
    EXPECT_EQ(valore.fallimento.errore.numero, QString::number(kErroreTipoNonCorrispondente));
    EXPECT_EQ(valore.valore, Decimale::intero(7));
    EXPECT_EQ(valorePZ_PREZZI_CONTRATTI(riga, "3").valore.testo(), "30");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("|").toStdString();
}

TEST_F(LettureValoriTest, UltimoCostoEDataDiVenditaDallaRigaDiMagazzino) {
    a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino) "
             "VALUES ('ART3', '005', '001', 1, 4.5)");
    // Selector 1 asks for the last cost and 2 for the last sale date. A stock row with a NULL
    // value counts as found and gives "0" or an empty date. Without a stock row the cost falls
    // back to the price list: ART3 gets 4,5 from list 005, while ART4 has no price there and ends
    // as kNonTrovato.
    const struct {
        const char* articolo;
        const char* stock; // "" no stock row
        const char* listino;
        qint16 selettore;
        const char* valore;
        qint16 esito;
    } casi[] = {
        {"ART1", "val_uca_acquis = 12.50", "", 1, "12,5", Esito::kTrovato},
        {"ART2", "val_uca_acquis = NULL", "", 1, "0", Esito::kTrovato},
        {"ART3", "", "005", 1, "4,5", Esito::kTrovato},
        {"ART4", "", "005", 1, "0", Esito::kNonTrovato},
        {"ART5", "dat_upv_vendit = '2008-03-05'", "", 2, "05/03/2008", Esito::kTrovato},
        {"ART6", "dat_upv_vendit = NULL", "", 2, "", Esito::kTrovato},
        {"ART7", "", "", 2, "", Esito::kNonTrovato},
    };
    for (const auto& caso : casi) {
        if (caso.stock[0])
            conart(caso.articolo, caso.stock);
        // Set in each case, so that the price list of an earlier one doesn't carry over.
        stato.Lis_Ult_Costo = caso.listino;
        const Lettura<QString> valore = Leggi_MG_CONART(c, caso.selettore, caso.articolo);
        EXPECT_EQ(valore.esito, caso.esito) << caso.articolo;
        EXPECT_EQ(valore.valore, caso.valore) << caso.articolo;
    }
}

TEST_F(LettureValoriTest, QuantitaNellUnitaDellArticolo) {
    // The quantity is multiplied by mlt_unimis_div and divided by mlt_unimis: 10 CT give 10 x 6 /
    // 1 = 60, and 10 DZ give 10 x 1 / 12 = 0,833333333. ZZ would divide by zero and XX has no row;
    // both fail and keep the caller's 5.
    a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, mlt_unimis, mlt_unimis_div) VALUES "
             "('ART1', 'CT', 1, 6), ('ART1', 'DZ', 12, 1), ('ART1', 'ZZ', 0, 1)");
    const struct {
        const char* um;
        bool riuscito;
        const char* quantita;
    } casi[] = {
        {"CT", true, "60"},
        {"DZ", true, "0,833333333"},
        {"ZZ", false, "5"},
        {"XX", false, "5"},
    };
    int prg = 0;
    for (const auto& caso : casi) {
        // A new movement number per case lets riga load just the row of that case.
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
                 "Qta_Merce) VALUES (?, 1, 'ART1', ?, 10)",
                 {++prg, caso.um});
        c.righe.riga = riga("MG_MOVMAGR", "prg_movimento", prg);
        // Failures reported in earlier cases stay in the dialogs, so the count taken here
        // separates the new messages.
        const qsizetype messaggi = a.dialoghi.testi().size();
        const Lettura<Decimale> quantita = Calcola_QTA_S(c, 0, Decimale::intero(5));
        EXPECT_EQ(quantita.trovato(), caso.riuscito) << caso.um;
        EXPECT_EQ(quantita.errore(), !caso.riuscito) << caso.um;
        EXPECT_EQ(quantita.valore.testo(), caso.quantita) << caso.um;
        EXPECT_EQ(a.dialoghi.testi().size(), messaggi) << caso.um;
        // Shown as the scan shows the failures of its conversions.
        if (quantita.errore())
            riporta(host, quantita.fallimento);
        const QStringList nuovi = a.dialoghi.testi().mid(messaggi);
        if (caso.riuscito) {
            EXPECT_TRUE(nuovi.isEmpty());
        } else {
            ASSERT_EQ(nuovi.size(), 1);
            EXPECT_TRUE(nuovi[0].contains("Calcola_QTA_S")) << nuovi[0].toStdString();
        }
    }
}

TEST_F(LettureValoriTest, UnaUnitaCheNonSiLeggeDaIlSuoFallimentoSenzaMessaggi) {
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
             "Qta_Merce) VALUES (1, 1, 'ART1', 'CT', 10)");
    c.righe.riga = riga("MG_MOVMAGR", "prg_movimento", 1);
    // The table goes away after the movement row is loaded, so the reading of the unit is what
    // fails. The failure keeps the name of that inner reader instead of Calcola_QTA_S.
    a.esegui("DROP TABLE MG_ARTBASEUM");
    const Lettura<Decimale> quantita = Calcola_QTA_S(c, 0, Decimale::intero(5));
    ASSERT_TRUE(quantita.errore());
    EXPECT_EQ(quantita.fallimento.routine, "Leggi_MG_ARTBASEUM");
    EXPECT_EQ(quantita.valore.testo(), "5");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("|").toStdString();
}

TEST_F(LettureValoriTest, CostoStandardDellaVariante) {
    a.esegui("INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, val_costo_std) VALUES ('ART1', 1, 3), "
             "('ART2', 2, 3)");
    EXPECT_EQ(Aggiorna_MG_ARTICOLI(host, "ART1", 1, 1, "12,5").esito, Esito::kTrovato);
    // ART2 exists with prg_art 2, so asking for it with 1 matches no row and its cost must stay 3.
    // For ART1 the text "12,5" is stored as the number 12.5.
    EXPECT_EQ(Aggiorna_MG_ARTICOLI(host, "ART2", 1, 1, "12,5").esito, Esito::kNonTrovato);
    const auto costi =
        a.azienda.righe("SELECT Cod_Art, prg_art, val_costo_std FROM MG_ARTICOLI ORDER BY Cod_Art");
    ASSERT_TRUE(costi.ok());
    ASSERT_EQ(costi.valore.size(), 2);
    EXPECT_DOUBLE_EQ(costi.valore[0].value(2).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(costi.valore[1].value(2).toDouble(), 3);
}

} // namespace
