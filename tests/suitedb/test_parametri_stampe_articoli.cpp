#include "suitedb/ParametriStampeArticoli.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"

#include "AmbienteSuite.h"
#include "PezziDelRecord.h"

namespace {

VettoreParametri conCampo07(const QString& campo07) {
    VettoreParametri v{};
    v[6] = campo07;
    return v;
}

TEST(ParametriStampeArticoli, OgniPosizioneDelCampo07) {
    // 1-4 flags, 5 print, 6 flag, 7 decimals, 8-9 flags, 10 decimals, 11 flag, 12-13 width,
    // 14 flag, 15-17 group, 18-30 free.
    const auto p = ParametriStampeArticoli::decodifica(conCampo07(
        unito({"1010", "3", "1", "4", "01", "5", "1", "12", "1", "G1 ", "ABCDEFGHIJKLM"})));
    EXPECT_FALSE(p.campoVuoto);
    EXPECT_TRUE(p.stampaObsoleti);
    EXPECT_FALSE(p.escludiEsistenzaZero);
    EXPECT_TRUE(p.quantitaInLitri);
    EXPECT_FALSE(p.soloConCategoriaVino);
    EXPECT_EQ(p.stampaPredefinita, 3);
    EXPECT_TRUE(p.saldiDaMovimenti);
    EXPECT_EQ(p.decimaliQuantita, 4);
    EXPECT_FALSE(p.rigaSeparazione);
    EXPECT_TRUE(p.stampaAScelta);
    EXPECT_EQ(p.decimaliPrezzi, 5);
    EXPECT_TRUE(p.annoPrecedente);
    EXPECT_EQ(p.larghezzaArticolo, 12);
    EXPECT_TRUE(p.ordinaPerDescrizione);
    EXPECT_EQ(p.gruppoPredefinito, "G1");
    EXPECT_EQ(p.posizioniLibere, "ABCDEFGHIJKLM");
    EXPECT_EQ(p.campo07(),
              unito({"1010", "3", "1", "4", "01", "5", "1", "12", "1", "G1 ", "ABCDEFGHIJKLM"}));
}

TEST(ParametriStampeArticoli, CampoVuotoVale30ZeriESalvaTreBlanchiPerIlGruppo) {
    const auto p = ParametriStampeArticoli::decodifica(VettoreParametri{});
    EXPECT_TRUE(p.campoVuoto);
    EXPECT_EQ(p.larghezzaArticolo, 0);
    EXPECT_EQ(p.colonnaArticolo(), 10);
    EXPECT_EQ(p.campo07(), QString(14, '0') + "   " + QString(13, '0'));
    EXPECT_EQ(p.campo07().size(), 30);
}

TEST(ParametriStampeArticoli, NumeriEGruppoAlleLoroPosizioni) {
    const struct {
        int decimali;
        int larghezza;
        const char* gruppo;
        const char* posizioni7a17; // what campo07() writes at 7..17
    } casi[] = {
        {2, 8, "01", "2000008101 "},
        {6, 25, "ABCD", "60000251ABC"},
        {0, 0, "", "00000001   "},
    };
    for (const auto& caso : casi) {
        ParametriStampeArticoli p;
        p.decimaliQuantita = caso.decimali;
        p.larghezzaArticolo = caso.larghezza;
        p.ordinaPerDescrizione = true;
        p.gruppoPredefinito = caso.gruppo;
        EXPECT_EQ(p.campo07().mid(6, 11), caso.posizioni7a17) << caso.gruppo;
        EXPECT_EQ(p.campo07().mid(14, 3), QString(caso.gruppo).leftJustified(3, ' ', true));
        const auto letto = ParametriStampeArticoli::decodifica(conCampo07(p.campo07()));
        EXPECT_EQ(letto.decimaliQuantita, caso.decimali);
        EXPECT_EQ(letto.larghezzaArticolo, caso.larghezza);
        EXPECT_EQ(letto.gruppoPredefinito, QString(caso.gruppo).left(3));
    }
}

TEST(ParametriStampeArticoli, TestiStraniLettiComeZeroOComeNumeroIniziale) {
    const struct {
        const char* campo07;
        int predefinita;
        int decimali;
        int larghezza;
        int colonna;
    } casi[] = {
        {"0000x0y00z0 8", 0, 0, 8, 8},  {"00007020090008", 7, 2, 0, 10},
        {"0000103000008", 1, 3, 8, 8}, // shorter than 30: "0" after its end
        {"0000000000000", 0, 0, 0, 10}, {"0000000000015", 0, 0, 15, 15},
    };
    for (const auto& caso : casi) {
        const auto p = ParametriStampeArticoli::decodifica(conCampo07(caso.campo07));
        EXPECT_EQ(p.stampaPredefinita, caso.predefinita) << caso.campo07;
        EXPECT_EQ(p.decimaliQuantita, caso.decimali) << caso.campo07;
        EXPECT_EQ(p.larghezzaArticolo, caso.larghezza) << caso.campo07;
        EXPECT_EQ(p.colonnaArticolo(), caso.colonna) << caso.campo07;
    }
}

TEST(ParametriStampeArticoli, CodificaScriveSoloIlCampo07) {
    VettoreParametri v{};
    v[0] = "uno";
    v[7] = "otto";
    ParametriStampeArticoli p;
    p.rigaSeparazione = true;
    p.codifica(v);
    EXPECT_EQ(v[6], "00000001000000   " + QString(13, '0'));
    EXPECT_EQ(v[0], "uno");
    EXPECT_EQ(v[7], "otto");
}

TEST(ParametriStampeArticoli, LetturaDelRecord007) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0);
    EXPECT_EQ(leggiParametriStampeArticoli(a.contesto).esito, Esito::kNonTrovato);
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_06, campo_07) VALUES "
             "('007', '11111', '0000200000002')");
    const auto lettura = leggiParametriStampeArticoli(a.contesto);
    EXPECT_EQ(lettura.esito, Esito::kTrovato);
    EXPECT_EQ(lettura.valore.stampaPredefinita, 2);
    EXPECT_EQ(lettura.valore.decimaliPrezzi, 0);
    EXPECT_EQ(lettura.valore.larghezzaArticolo, 2);
}

} // namespace
