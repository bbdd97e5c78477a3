#include "platform/RiportoFallimenti.h"
#include "suitedb/ParametriOperazioniCantina.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include "AmbienteSuite.h"
#include "PezziDelRecord.h"

namespace {

QString slot(const QString& codice) {
    return codice.leftJustified(10, ' ');
}

const QString kStelle(10, '*');

// A record "011" written out by hand, slot by slot.
VettoreParametri recordCantinaVino() {
    VettoreParametri v{};
    v[0] = unito({slot("IMBO"), slot("IMBS"), kStelle});
    v[1] = unito({slot("ETIC"), slot("ETIS"), slot("ETIP")});
    v[2] = unito({kStelle, kStelle, kStelle});
    v[3] = unito({slot("TAGL"), slot("TAGS"), slot("SFEC")});
    v[4] = unito({slot("SFES"), slot("DERI"), slot("DERS")});
    v[5] = unito({slot("SUPE"), slot("SFCF"), slot("GIIN")});
    v[6] = unito({slot("LAVC"), slot("010"), slot("LAVS")});
    v[7] = unito({slot("PERD"), slot("APRT"), slot("TRSO")});
    v[8] = unito({slot("TRSS"), slot("PERD"), "NRI"}); // trailing blanks lost by the reader
    v[9] = unito({"1", "1.234,50 ", "??X????????????"});
    v[10] = unito({"0", "0,3"});
    v[11] = "dodici";
    v[13] = "quattordici";
    v[14] = unito({"0101", QString(25, '0'), "1"});
    return v;
}

TEST(ParametriCantina, CodiceDelRecordDalTipoDiLavoro) {
    const struct {
        const char* tipoLavoro;
        const char* codice;
    } casi[] = {{"00", "011"}, {"01", "010"}, {"", "010"}, {"02", "010"}, {"0", "010"}};
    for (const auto& caso : casi)
        EXPECT_EQ(codiceRecordCantina(caso.tipoLavoro), caso.codice) << caso.tipoLavoro;
}

TEST(ParametriCantina, DecodificaIlRecordDelVino) {
    const ParametriCantinaVino p = ParametriCantinaVino::decodifica(recordCantinaVino());
    const std::array<QString, 27> attesi{"IMBO", "IMBS", "",     "ETIC", "ETIS", "ETIP", "",
                                         "",     "",     "TAGL", "TAGS", "SFEC", "SFES", "DERI",
                                         "DERS", "SUPE", "SFCF", "GIIN", "LAVC", "010",  "LAVS",
                                         "PERD", "APRT", "TRSO", "TRSS", "PERD", "NRI"};
    EXPECT_EQ(p.tipiDocumento, attesi);

    EXPECT_TRUE(p.sfrido[0].calcolaSfrido);
    EXPECT_EQ(p.sfrido[0].percSfrido, "1.234,50");
    EXPECT_DOUBLE_EQ(p.sfrido[0].percSfridoNumero(), 1234.5);
    EXPECT_EQ(p.sfrido[0].artScarico, "??X????????????");
    EXPECT_FALSE(p.sfrido[1].calcolaSfrido);
    EXPECT_EQ(p.sfrido[1].percSfrido, "0,3");
    EXPECT_DOUBLE_EQ(p.sfrido[1].percSfridoNumero(), 0.3);
    EXPECT_EQ(p.sfrido[1].artScarico, "");

    EXPECT_FALSE(p.obbligoBotte);
    EXPECT_TRUE(p.scaricoDiba);
    EXPECT_FALSE(p.attivaStampaDoc);
    EXPECT_TRUE(p.filtraXDep);
    EXPECT_TRUE(p.salvatoDaiParametri);
    EXPECT_EQ(p.campiNonUsati, (std::array<QString, 3>{"dodici", "", "quattordici"}));
}

// A record just created empty: no slot, no option, not saved, percentages 0.
TEST(ParametriCantina, RecordVuotoSenzaTipiNeOpzioni) {
    const ParametriCantinaVino p = ParametriCantinaVino::decodifica(VettoreParametri{});
    for (const QString& tipo : p.tipiDocumento)
        EXPECT_TRUE(tipo.isEmpty());
    EXPECT_FALSE(p.haTipiDocumento());
    EXPECT_FALSE(p.obbligoBotte || p.scaricoDiba || p.attivaStampaDoc || p.filtraXDep);
    EXPECT_FALSE(p.salvatoDaiParametri);
    EXPECT_DOUBLE_EQ(p.sfrido[0].percSfridoNumero(), 0.0);

    VettoreParametri soloPrimo{};
    soloPrimo[0] = kStelle;
    EXPECT_FALSE(ParametriCantinaVino::decodifica(soloPrimo).haTipiDocumento());
    soloPrimo[8] = unito({kStelle, kStelle, "NRI"});
    EXPECT_TRUE(ParametriCantinaVino::decodifica(soloPrimo).haTipiDocumento());
}

TEST(ParametriCantina, OpzioniDalleCifreDiCampo15) {
    const struct {
        const char* campo15;
        bool botte, diba, stampa, filtra, salvato;
    } casi[] = {
        {"", false, false, false, false, false},
        {"1111", true, true, true, true, false},
        {"2 0x", true, false, false, false, false},
        {"000000000000000000000000000001", false, false, false, false, true},
        {"100000000000000000000000000002", true, false, false, false, false},
    };
    for (const auto& caso : casi) {
        VettoreParametri v{};
        v[14] = caso.campo15;
        const ParametriCantinaVino p = ParametriCantinaVino::decodifica(v);
        EXPECT_EQ(p.obbligoBotte, caso.botte) << caso.campo15;
        EXPECT_EQ(p.scaricoDiba, caso.diba) << caso.campo15;
        EXPECT_EQ(p.attivaStampaDoc, caso.stampa) << caso.campo15;
        EXPECT_EQ(p.filtraXDep, caso.filtra) << caso.campo15;
        EXPECT_EQ(p.salvatoDaiParametri, caso.salvato) << caso.campo15;
    }
}

TEST(ParametriCantina, CodificaDelVinoNellePosizioniDelTracciato) {
    ParametriCantinaVino p;
    p.tipiDocumento[0] = "IMBO";
    p.tipiDocumento[1] = " IMBS ";
    p.tipiDocumento[3] = "ETICHETTATURA"; // longer than a slot: its first ten
    p.tipiDocumento[25] = "120";
    p.tipiDocumento[26] = "ALTRO"; // slot 26 is always "NRI"
    p.sfrido[0] = {true, "0,50", "??X??"};
    p.sfrido[1] = {false, "  ", ""};
    p.obbligoBotte = true;
    p.attivaStampaDoc = true;
    p.campiNonUsati = {"dodici", "", "quattordici"};

    VettoreParametri v{};
    v[15] = "fuori";
    p.codifica(v);
    EXPECT_EQ(v[0], "IMBO      IMBS      **********");
    EXPECT_EQ(v[1], "ETICHETTAT********************");
    for (int f = 2; f < 8; ++f)
        EXPECT_EQ(v[f], QString(30, '*')) << f;
    EXPECT_EQ(v[8], "**********120       NRI       ");
    EXPECT_EQ(v[9], "10,50     ??X??" + QString(15, ' '));
    EXPECT_EQ(v[10], "00        " + QString(20, ' '));
    EXPECT_EQ(v[11], "dodici");
    EXPECT_EQ(v[12], "");
    EXPECT_EQ(v[13], "quattordici");
    EXPECT_EQ(v[14], "1010" + QString(25, '0') + "1");
    EXPECT_EQ(v[15], "fuori");
}

TEST(ParametriCantina, VinoLettoERiscrittoNonCambia) {
    const VettoreParametri originale = recordCantinaVino();
    VettoreParametri v = originale;
    ParametriCantinaVino::decodifica(originale).codifica(v);
    for (int f = 0; f < 15; ++f)
        EXPECT_EQ(v[f].trimmed(), originale[f].trimmed()) << f;
    EXPECT_EQ(ParametriCantinaVino::decodifica(v).tipiDocumento,
              ParametriCantinaVino::decodifica(originale).tipiDocumento);
}

TEST(ParametriCantina, DecodificaECodificaDellOlio) {
    VettoreParametri v{};
    v[0] = "A1 A2 Z+    ZT+T1 T2 T3 T4 T5 ";
    v[1] = "C10"; // the rest of the field lost its trailing blanks
    v[2] = "";
    v[3] = "quattro";
    v[13] = "quattordici";
    v[14] = "1";
    const ParametriCantinaOlio p = ParametriCantinaOlio::decodifica(v);
    EXPECT_EQ(p.codiciAmmessi[0], "A1");
    EXPECT_EQ(p.codiciAmmessi[2], "Z+");
    EXPECT_EQ(p.codiciAmmessi[3], "");
    EXPECT_EQ(p.codiciAmmessi[4], "ZT+");
    EXPECT_EQ(p.codiciAmmessi[9], "T5");
    EXPECT_EQ(p.codiciAmmessi[10], "C10");
    EXPECT_EQ(p.codiciAmmessi[11], "");
    EXPECT_EQ(p.codiciAmmessi[29], "");
    EXPECT_TRUE(p.attivaSoloOpzIndicate);
    EXPECT_EQ(p.campiNonUsati[0], "quattro");
    EXPECT_EQ(p.campiNonUsati[10], "quattordici");

    ParametriCantinaOlio q = p;
    q.codiciAmmessi[29] = "TG8X"; // cut to three
    q.attivaSoloOpzIndicate = false;
    VettoreParametri w{};
    q.codifica(w);
    EXPECT_EQ(w[0], "A1 A2 Z+    ZT+T1 T2 T3 T4 T5 ");
    EXPECT_EQ(w[1], "C10" + QString(27, ' '));
    EXPECT_EQ(w[2], QString(27, ' ') + "TG8");
    EXPECT_EQ(w[3], "quattro");
    EXPECT_EQ(w[13], "quattordici");
    EXPECT_EQ(w[14], QString(30, '0'));

    q.attivaSoloOpzIndicate = true;
    q.codifica(w);
    EXPECT_EQ(w[14], "1" + QString(29, '0')); // never a saved mark
}

TEST(ParametriCantina, OlioSoloConUnoInPrimaPosizione) {
    for (const char* campo15 : {"", "0", "2", " 1"}) {
        VettoreParametri v{};
        v[14] = campo15;
        EXPECT_FALSE(ParametriCantinaOlio::decodifica(v).attivaSoloOpzIndicate) << campo15;
    }
}

// Saved and read again through the table; the shared array of the run is not involved.
TEST(ParametriCantina, SalvatiERilettiDallaTabella) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0);
    EXPECT_EQ(leggiParametriCantinaVino(a.contesto).esito, Esito::kNonTrovato);
    EXPECT_FALSE(riporta(a.contesto,
                         Fallimento::seErrore(kRoutineScriveRegLutem,
                                              salvaParametriCantinaVino(a.contesto.azienda,
                                                                        ParametriCantinaVino{}))));
    a.dialoghi.svuota();

    ASSERT_TRUE(Crea_Rec_Vuoto_Su_XX_Par_RegLutem(a.contesto.azienda, kRecordCantinaVino).ok());
    a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_13 = 'conservato' WHERE cod_rec = '011'");
    LetturaParametriCantinaVino lettura = leggiParametriCantinaVino(a.contesto);
    ASSERT_EQ(lettura.esito, Esito::kTrovato);
    EXPECT_FALSE(lettura.valore.salvatoDaiParametri);

    lettura.valore.tipiDocumento[0] = "IMBO";
    lettura.valore.sfrido[0].percSfrido = "";
    ASSERT_TRUE(salvaParametriCantinaVino(a.contesto.azienda, lettura.valore).ok());
    EXPECT_EQ(a.valore("SELECT campo_01 FROM XX_PAR_REGLUTEM WHERE cod_rec = '011'").toString(),
              "IMBO      ********************");
    EXPECT_EQ(a.valore("SELECT campo_10 FROM XX_PAR_REGLUTEM WHERE cod_rec = '011'").toString(),
              "00        " + QString(20, ' '));
    EXPECT_EQ(a.valore("SELECT campo_13 FROM XX_PAR_REGLUTEM WHERE cod_rec = '011'").toString(),
              "conservato");

    const LetturaParametriCantinaVino riletta = leggiParametriCantinaVino(a.contesto);
    EXPECT_EQ(riletta.valore.tipiDocumento[0], "IMBO");
    EXPECT_EQ(riletta.valore.tipiDocumento[1], "");
    EXPECT_EQ(riletta.valore.tipiDocumento[26], "NRI");
    EXPECT_EQ(riletta.valore.sfrido[0].percSfrido, "0");
    EXPECT_TRUE(riletta.valore.salvatoDaiParametri);

    ASSERT_TRUE(Crea_Rec_Vuoto_Su_XX_Par_RegLutem(a.contesto.azienda, kRecordCantinaOlio).ok());
    ParametriCantinaOlio olio;
    olio.codiciAmmessi[0] = "A1";
    olio.attivaSoloOpzIndicate = true;
    ASSERT_TRUE(salvaParametriCantinaOlio(a.contesto.azienda, olio).ok());
    const LetturaParametriCantinaOlio olioLetto = leggiParametriCantinaOlio(a.contesto);
    ASSERT_EQ(olioLetto.esito, Esito::kTrovato);
    EXPECT_EQ(olioLetto.valore.codiciAmmessi[0], "A1");
    EXPECT_TRUE(olioLetto.valore.attivaSoloOpzIndicate);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
