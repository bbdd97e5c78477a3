#include "suitedb/AllargamentoColonne.h"
#include "suitedb/ParametriStampaDocumenti.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"
#include "support/SqlServerDiProva.h"

#include "AmbienteSuite.h"
#include "PezziDelRecord.h"

namespace {

VettoreParametri conCampo07Documenti(const QString& campo07) {
    VettoreParametri v{};
    v[6] = campo07;
    return v;
}

// campo_01 to campo_05 filled so that each slice is a different letter.
VettoreParametri campiMvvDiProva() {
    VettoreParametri v{};
    v[0] = unito(
        {QString(10, 'A'), QString(10, 'B'), QString(10, 'C'), QString(20, 'D'), QString(20, 'E')});
    v[1] = unito({QString(60, 'F'), QString(60, 'G'), QString(60, 'H')});
    v[2] = unito({QString(128, 'I'), QString(128, 'J')});
    v[3] = unito({QString(60, 'K'), QString(60, 'L'), QString(60, 'M')});
    v[4] = unito({QString(128, 'N'), QString(128, 'O')});
    v[6] = unito({"000", "000", QString(14, '0'), " 40", "DDT   ", "1"});
    return v;
}

TEST(ParametriStampaDocumenti, CaselleECodiciMvvDalleLoroFette) {
    const auto p = ParametriStampaDocumenti::decodifica(campiMvvDiProva());
    // box -> letter and width; box 3 is 21-23 of campo_07
    const struct {
        int casella;
        char lettera;
        int larghezza;
    } casi[] = {{0, 'A', 10},  {1, 'B', 10},  {2, 'C', 10},  {4, 'D', 20},   {5, 'E', 20},
                {6, 'F', 60},  {7, 'G', 60},  {8, 'H', 60},  {9, 'I', 128},  {10, 'J', 128},
                {11, 'K', 60}, {12, 'L', 60}, {13, 'M', 60}, {14, 'N', 128}, {15, 'O', 128}};
    for (const auto& caso : casi) {
        EXPECT_EQ(p.casella(caso.casella), QString(caso.larghezza, caso.lettera)) << caso.casella;
        EXPECT_EQ(ParametriStampaDocumenti::larghezzaCasella(caso.casella), caso.larghezza);
    }
    EXPECT_EQ(p.casella(3), " 40");
    EXPECT_EQ(ParametriStampaDocumenti::larghezzaCasella(3), 3);
    const char lettere[] = "ABCDEFGHIJKLMNO";
    for (int codice = 401; codice <= 415; ++codice)
        EXPECT_EQ(p.campoMvv(codice).left(1), QString(QChar(lettere[codice - 401]))) << codice;
    EXPECT_EQ(p.campoMvv(400), "");
    EXPECT_EQ(p.campoMvv(416), "");
}

TEST(ParametriStampaDocumenti, CodiciMvvTagliatiEFetteOltreLaFine) {
    VettoreParametri v{};
    v[0] = "3         A         "; // the reader keeps no trailing blanks: 17.2.1a and beyond short
    v[1] = "UFFICIO";
    const auto p = ParametriStampaDocumenti::decodifica(v);
    EXPECT_EQ(p.campoMvv(401), "3");
    EXPECT_EQ(p.campoMvv(402), "A");
    EXPECT_EQ(p.campoMvv(403), "");
    EXPECT_EQ(p.campoMvv(405), "");
    EXPECT_EQ(p.campoMvv(406), "UFFICIO");
    EXPECT_EQ(p.casella(7), "");
    EXPECT_EQ(p.campoMvv(415), "");
}

TEST(ParametriStampaDocumenti, PosizioniDelCampo07) {
    const struct {
        const char* campo07;
        bool scelta, salva, variabili;
        int st1, st2, st3;
        int riga1;
        const char* tipo;
        bool allargate, maiCompilato;
    } casi[] = {
        {"101234"
         "00000000000000"
         "040"
         "DDV   "
         "1",
         true, false, true, 2, 3, 4, 40, "DDV", true, false},
        {"000000"
         "00000000000000"
         "000"
         "000000"
         "0",
         false, false, false, 0, 0, 0, 50, "", false, true},
        {"0109x0"
         "00000000000000"
         "   "
         "      "
         "1",
         false, true, false, 9, 0, 0, 50, "", true, false},
        {"000000"
         "00000000000000"
         "7  "
         " IMBO "
         "0",
         false, false, false, 0, 0, 0, 7, "IMBO", false, false},
        {"", false, false, false, 0, 0, 0, 50, "", false, false},
        {"11", true, true, false, 0, 0, 0, 50, "", false, false},
    };
    for (const auto& caso : casi) {
        const auto p = ParametriStampaDocumenti::decodifica(conCampo07Documenti(caso.campo07));
        EXPECT_EQ(p.opzione(kPosStampaAScelta), caso.scelta) << caso.campo07;
        EXPECT_EQ(p.opzione(kPosSalvaFile), caso.salva) << caso.campo07;
        EXPECT_EQ(p.opzione(kPosInputVarLib), caso.variabili) << caso.campo07;
        EXPECT_EQ(p.stampaPredefinita("1"), caso.st1) << caso.campo07;
        EXPECT_EQ(p.stampaPredefinita("2"), caso.st2) << caso.campo07;
        EXPECT_EQ(p.stampaPredefinita("3"), caso.st3) << caso.campo07;
        EXPECT_EQ(p.stampaPredefinita("0"), 0) << caso.campo07;
        EXPECT_EQ(p.Lun_Riga1_Articolo(), caso.riga1) << caso.campo07;
        EXPECT_EQ(p.tipoDocumentoPredefinito(), caso.tipo) << caso.campo07;
        EXPECT_EQ(p.colonneAllargate(), caso.allargate) << caso.campo07;
        EXPECT_EQ(p.maiCompilato(), caso.maiCompilato) << caso.campo07;
    }
}

TEST(ParametriStampaDocumenti, ImpostaPosizioniPartendoDaTrentaZeri) {
    ParametriStampaDocumenti p;
    p.impostaPosizioni(kPosRiga1Articolo, "7", kLarghezzaRiga1Articolo);
    EXPECT_EQ(p.campo07, QString(20, '0') + "7  " + QString(7, '0'));
    p.impostaPosizioni(kPosTipoDocPredefinito, "DOCUMENTO", kLarghezzaTipoDocPredefinito);
    p.impostaOpzione(kPosSalvaFile, true);
    p.impostaOpzione(kPosColonneAllargate, true);
    EXPECT_EQ(p.campo07, "01" + QString(18, '0') + "7  DOCUME1");
    VettoreParametri v{};
    v[5] = "sei";
    p.Parametri_MVV[1] = "due";
    p.codifica(v);
    EXPECT_EQ(v[1], "due");
    EXPECT_EQ(v[5], "sei");
    EXPECT_EQ(v[6], p.campo07);
}

class RecordStampaDocumenti : public testing::Test {
protected:
    AmbienteSuite a;
    void SetUp() override { ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0); }
    QString campo(int n) {
        return a
            .valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_REGLUTEM WHERE cod_rec = '008'")
                        .arg(n, 2, 10, QChar('0')))
            .toString();
    }
    int larghezza(int n) {
        const auto l =
            larghezzaColonna(a.contesto, "XX_PAR_REGLUTEM",
                             QStringLiteral("campo_%1").arg(n, 2, 10, QChar('0')), "prova");
        return l.valore;
    }
};

TEST_F(RecordStampaDocumenti, InserimentoEAggiornamentoConUnaSolaIstruzione) {
    ParametriStampaDocumenti p;
    p.Parametri_MVV[0] = "CATEGORIA";
    p.Parametri_MVV[4] = "ALTRO";
    p.campo07 = QString(29, '0') + "1";
    ASSERT_TRUE(scriviParametriStampaDocumenti(a.db, false, p).ok());
    EXPECT_EQ(campo(1), "CATEGORIA");
    EXPECT_EQ(campo(5), "ALTRO");
    EXPECT_EQ(campo(7), p.campo07);
    // a second insert fails and changes nothing
    p.Parametri_MVV[0] = "ALTRA";
    EXPECT_FALSE(scriviParametriStampaDocumenti(a.db, false, p).ok());
    EXPECT_EQ(campo(1), "CATEGORIA");
    // the update leaves campo_06 and campo_08 alone
    a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_06 = 'sei', campo_08 = 'otto' WHERE cod_rec = "
             "'008'");
    ASSERT_TRUE(scriviParametriStampaDocumenti(a.db, true, p).ok());
    EXPECT_EQ(campo(1), "ALTRA");
    EXPECT_EQ(campo(6), "sei");
    EXPECT_EQ(campo(8), "otto");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
    const auto letto = leggiParametriStampaDocumenti(a.contesto);
    EXPECT_EQ(letto.esito, Esito::kTrovato);
    EXPECT_EQ(letto.valore.Parametri_MVV[0], "ALTRA");
    EXPECT_TRUE(letto.valore.colonneAllargate());
}

TEST_F(RecordStampaDocumenti, AggiornamentoDiUnRecordMancanteFallisceEsenzaMessaggi) {
    EXPECT_FALSE(scriviParametriStampaDocumenti(a.db, true, ParametriStampaDocumenti{}).ok());
    EXPECT_EQ(a.conta("XX_PAR_REGLUTEM"), 0);
    ASSERT_TRUE(creaRecordStampaDocumentiVuoto(a.db).ok());
    EXPECT_FALSE(creaRecordStampaDocumentiVuoto(a.db).ok());
    EXPECT_EQ(a.conta("XX_PAR_REGLUTEM"), 1);
    EXPECT_EQ(campo(7), "");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

TEST_F(RecordStampaDocumenti, AllargamentoDelleColonneStrette) {
    // a database of an older release: the fifteen fields 30 wide
    a.esegui("DROP TABLE XX_PAR_REGLUTEM");
    QStringList colonne{"cod_rec varchar(3) NOT NULL PRIMARY KEY"};
    for (int n = 1; n <= 15; ++n)
        colonne << QStringLiteral("campo_%1 varchar(30) NULL").arg(n, 2, 10, QChar('0'));
    a.esegui("CREATE TABLE XX_PAR_REGLUTEM (" + colonne.join(", ") + ")");
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_07) VALUES ('008', 'MVV', '')");
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_03) VALUES ('001', 'altro record')");
    ASSERT_EQ(larghezza(1), 30);

    auto p = leggiParametriStampaDocumenti(a.contesto).valore;
    if (SqlServerDiProva::attivo()) {
        // The server's ALTER COLUMN reaches the trace as the upgrade sends it; SQLite refuses it.
        EXPECT_FALSE(allargaColonneStampaDocumenti(a.db, p, "Allarga").empty());
        SALTA_SU_SQLSERVER_DI_PROVA(
            "SQLite cannot change a column's declared width (ALTER COLUMN)");
    }
    EXPECT_TRUE(allargaColonneStampaDocumenti(a.db, p, "Allarga").empty());
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(larghezza(n), 256) << n;
    EXPECT_EQ(p.campo07, QString(29, '0') + "1");
    EXPECT_EQ(campo(7), QString(29, '0') + "1");
    EXPECT_EQ(campo(1), "MVV");
    EXPECT_EQ(a.valore("SELECT campo_03 FROM XX_PAR_REGLUTEM WHERE cod_rec = '001'").toString(),
              "altro record");
    // 256 characters now fit
    p.Parametri_MVV[1] = QString(256, 'x');
    EXPECT_TRUE(scriviParametriStampaDocumenti(a.db, true, p).ok());
    EXPECT_EQ(campo(2).size(), 256);
}

TEST_F(RecordStampaDocumenti, AllargamentoSuColonneGiaLargheSegnaSoloLaPosizione30) {
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_07) VALUES ('008', ?)",
             {"1" + QString(28, '0') + "0"});
    auto p = leggiParametriStampaDocumenti(a.contesto).valore;
    EXPECT_TRUE(allargaColonneStampaDocumenti(a.db, p, "Allarga").empty());
    EXPECT_EQ(campo(7), "1" + QString(28, '0') + "1");
}

TEST_F(RecordStampaDocumenti, AllargamentoSenzaRecordRiportaLaScritturaFallita) {
    ParametriStampaDocumenti p;
    const auto errori = allargaColonneStampaDocumenti(a.db, p, "Allarga");
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(errori[0].routine, "Allarga");
    EXPECT_EQ(p.campo07, QString(29, '0') + "1");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

} // namespace
