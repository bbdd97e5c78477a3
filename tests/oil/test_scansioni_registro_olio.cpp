#include "ConsumatoreRegistrazioneOlio.h"
#include "RegistroOlioDiProva.h"

#include "oil/register/FiltroRegistroOlio.h"
#include "oil/register/ScansioniRegistroOlio.h"

using namespace Olio;

namespace {

using T = TabellaTotaliOlio;

class ScansioniRegistroOlio : public RegistroOlioDiProva {
protected:
    // The milling of the fixture: olives OLIVE1, unloaded by type SCM (movement 110 on
    // 04/03/2025, document 7) and the oil produced, loaded by type PRO (operation M1, "+-").
    void molitura() {
        articolo("OLIVE1", "Olive da molire", "KG", "OLI", "OLV", "ITA01");
        tipoDocumento("SCM", "Scarico molitura", "SCA", "");
        tipoDocumento("PRO", "Produzione olio", "CAR", "M1");
        testata(110, "SCM", "2025-03-04", "11:00", "F", "000100", "7", "", "SCA");
        rigaArticolo(110, 1, "OLIVE1", 500, "KG", "SCA");
    }

    std::vector<ChiaveRigaMovimento> chiaviVoci() const {
        std::vector<ChiaveRigaMovimento> chiavi;
        for (const auto& v : consumatore.voci)
            chiavi.push_back(v.chiave);
        return chiavi;
    }
    static QString colonna(const QString& riga, int indice) {
        return riga.split(u'|').value(indice);
    }
    QString flags(qint32 prg) {
        const auto r = azienda.scalare(
            "SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = ?", {prg});
        return r.valore ? Db::testo(*r.valore) : QString();
    }

    EsitoScansioneOlio dataOra(StatoRegistroOlio& stato) {
        auto s = servizi();
        return Esamina_x_DATA_ORA(stato, s, filtro, consumatore);
    }

    FiltroRegistroOlio filtro;
    ConsumatoreRegistrazioneOlio consumatore;
    const std::vector<ChiaveRigaMovimento> kTreRighe{{101, 1}, {102, 1}, {103, 1}};
};

TEST_F(ScansioniRegistroOlio, ProvaPerDataEOraDelDeposito000) {
    StatoRegistroOlio stato = statoFinestra();
    const auto esito = dataOra(stato);
    ASSERT_TRUE(esito.ok);
    EXPECT_EQ(chiaviVoci(), kTreRighe);
    EXPECT_EQ(stato.PMovMag, 3);
    EXPECT_EQ(stato.UltimaData, "20250307");
    EXPECT_TRUE(stato.cambiamenti.vuoto());
    for (const qint32 prg : {101, 102, 103})
        EXPECT_EQ(flags(prg), QString(15, u'0'));

    const QStringList linee = consumatore.linee();
    ASSERT_EQ(linee.size(), 6);
    EXPECT_EQ(linee[0], QStringLiteral("     1|03/03/2025|15        |03/03/2025|C0  |Extra Verg|"
                                       "S1        |01 Italia|   200,000|          |  1.200,000|") +
                            QStringLiteral("FRANTOIO ROSSI").leftJustified(39) + u'|' +
                            QStringLiteral("ITA01-Extra vergine italiano").leftJustified(45) +
                            u'|');
    EXPECT_EQ(linee[0].size(), 197);
    EXPECT_EQ(linee[1],
              QStringLiteral(" 08:30|         1|          |          |KG  |Sfuso     |") +
                  QString(10, u' ') + u'|' + QString(9, u' ') + u'|' + QString(10, u' ') + u'|' +
                  QString(10, u' ') + u'|' + QString(11, u' ') + u'|' +
                  QStringLiteral("RSSMRA70A01H501X-Acquisto Olio").leftJustified(39) + u'|' +
                  QStringLiteral("OLIOSF-Olio extra vergine sfuso").leftJustified(45) + u'|')
        << linee[1].toStdString();
    EXPECT_TRUE(linee[2].startsWith("     2|05/03/2025|27/A      |05/03/2025|S1  |Extra Verg|"
                                    "S1        |01 Italia|          |    50,000|  1.150,000|"))
        << linee[2].toStdString();
    EXPECT_EQ(colonna(linee[3], 11).trimmed(), "-Vendita Olio");
    EXPECT_TRUE(linee[4].startsWith("     3|07/03/2025|16        |07/03/2025|C0  |Extra Verg|"
                                    "S1        |01 Italia|    91,600|          |  1.241,600|"))
        << linee[4].toStdString();
    EXPECT_TRUE(log.righe.isEmpty());
}

TEST_F(ScansioniRegistroOlio, PerDataStessoOrdineESenzaOra) {
    StatoRegistroOlio stato = statoFinestra();
    stato.Tipo_Ordinamento = 1;
    auto s = servizi();
    ASSERT_TRUE(Esamina_MG_MOVMAGR(stato, s, filtro, consumatore).ok);
    EXPECT_EQ(chiaviVoci(), kTreRighe);
    const QStringList linee = consumatore.linee();
    ASSERT_EQ(linee.size(), 6);
    EXPECT_EQ(colonna(linee[1], 0), QString(6, u' '));
    EXPECT_EQ(stato.UltimaData, "20250307");
}

TEST_F(ScansioniRegistroOlio, DefinitivaRaccoglieLeMarcheENonScriveNiente) {
    StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = kElaborazioneDefinitiva;
    ASSERT_TRUE(dataOra(stato).ok);
    ASSERT_EQ(stato.cambiamenti.stampati().size(), 3u);
    for (const auto& chiave : kTreRighe) {
        const auto marca = stato.cambiamenti.statoStampato(chiave);
        ASSERT_TRUE(marca) << chiave.first;
        EXPECT_EQ(marca->testo(), "000000010000000");
    }
    for (const qint32 prg : {101, 102, 103})
        EXPECT_EQ(flags(prg), QString(15, u'0'));
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Car_Sfuso, 0, 1), 291.6);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sca_Sfuso, 0, 1), 50);
}

TEST_F(ScansioniRegistroOlio, LoScaricoDiMolituraVaColCaricoCheSegue) {
    molitura();
    testata(111, "PRO", "2025-03-04", "12:00", "F", "000100", "8", "", "CAR");
    rigaArticolo(111, 1, "OLIOSF", 90, "KG", "CAR");
    StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = kElaborazioneDefinitiva;
    ASSERT_TRUE(dataOra(stato).ok);
    const auto chiavi = chiaviVoci();
    ASSERT_EQ(chiavi.size(), 4u);
    EXPECT_EQ(chiavi[1], (ChiaveRigaMovimento{111, 1}));
    EXPECT_EQ(colonna(consumatore.voci[1].righe.Riga1, 9).trimmed(), "500,000");
    EXPECT_TRUE(stato.cambiamenti.statoStampato({110, 1}));
    EXPECT_TRUE(stato.cambiamenti.statoStampato({111, 1}));
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sca_Olive, 0, 1), 500);
    EXPECT_TRUE(log.righe.isEmpty());
}

TEST_F(ScansioniRegistroOlio, LoScaricoPortatoDaUnCaricoSenzaMolituraVieneScartato) {
    molitura();
    // The next accepted row is 102 (VEO, "S1": not in the list and no "+-").
    StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = kElaborazioneDefinitiva;
    ASSERT_TRUE(dataOra(stato).ok);
    ASSERT_EQ(log.righe.size(), 1);
    EXPECT_EQ(log.righe[0],
              "****Il movimento di <scarico> doc.n.7 del 04/03/2025 relativo all'articolo "
              "<OLIVE1>, Tipo Doc.<SCM>, Quantità:<500>,(id Testata 110), è stato <scartato> "
              "perchè non collegato a nessuna operazione di <carico>. Controllare");
    EXPECT_EQ(stato.Ok_Errori, 1);
    EXPECT_FALSE(stato.cambiamenti.statoStampato({110, 1}));
    EXPECT_TRUE(stato.cambiamenti.statoStampato({102, 1}));
    EXPECT_EQ(stato.totali.valore(T::Tot_Sca_Olive, 0, 1), 0);
    EXPECT_EQ(chiaviVoci(), kTreRighe);
}

class ConfezionamentoOlio : public ScansioniRegistroOlio {
protected:
    // Packaging load 130 (type CNF, operation "L" linked to "061") of packaged oil OLIOCF on
    // 10/03/2025; the caller adds movement 131.
    void SetUp() override {
        ScansioniRegistroOlio::SetUp();
        articolo("OLIOCF", "Olio extra vergine in bottiglia", "LT", "OLI", "CON", "ITA01");
        tipoDocumento("CNF", "Confezionamento", "CAR", "L", "061");
        tipoDocumento("061", "Scarico sfuso da distinta", "SCA", "");
        testata(130, "CNF", "2025-03-10", "10:00", "F", QVariant(), "30", "", "CAR");
        rigaArticolo(130, 1, "OLIOCF", 1000, "LT", "CAR");
    }
};

TEST_F(ConfezionamentoOlio, LoSfusoInLitriDellaDistintaDiventaChili) {
    testata(131, "061", "2025-03-10", "10:00", "F", QVariant(), "30", "", "SCA");
    rigaArticolo(131, 1, "OLIOCF", 1000, "LT", "SCA");
    rigaArticolo(131, 2, "OLIOLT", 1000, "LT", "SCA");
    StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = kElaborazioneDefinitiva;
    ASSERT_TRUE(dataOra(stato).ok);
    const auto chiavi = chiaviVoci();
    const auto carico = std::find(chiavi.begin(), chiavi.end(), ChiaveRigaMovimento{130, 1});
    ASSERT_NE(carico, chiavi.end());
    const auto& voce = consumatore.voci[carico - chiavi.begin()];
    EXPECT_EQ(colonna(voce.righe.Riga1, 9).trimmed(), "916,000");
    EXPECT_TRUE(stato.cambiamenti.statoStampato({131, 2}));
    EXPECT_FALSE(stato.cambiamenti.statoStampato({131, 1}));
}

TEST_F(ConfezionamentoOlio, UnaSecondaRigaSfusaVieneSegnalataENonMarcata) {
    testata(131, "061", "2025-03-10", "10:00", "F", QVariant(), "30", "", "SCA");
    rigaArticolo(131, 1, "OLIOLT", 1000, "LT", "SCA");
    rigaArticolo(131, 2, "OLIOSF", 40, "KG", "SCA");
    StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = kElaborazioneDefinitiva;
    ASSERT_TRUE(dataOra(stato).ok);
    ASSERT_EQ(log.righe.size(), 1);
    EXPECT_TRUE(log.righe[0].startsWith("****Il movimento di <scarico> doc.n.30 del 10/03/2025 "
                                        "relativo all'articolo <OLIOSF>, Tipo Doc.<061>, "
                                        "Quantità:<40>,(id Testata 131)"));
    EXPECT_EQ(stato.Ok_Errori, 1);
    EXPECT_TRUE(stato.cambiamenti.statoStampato({131, 1}));
    EXPECT_FALSE(stato.cambiamenti.statoStampato({131, 2}));
}

TEST_F(ScansioniRegistroOlio, SuTuttiIDepositiUnDepositoFuoriListaHaLaSuaColonna) {
    esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                    "('005', 1, 'Deposito terzi')");
    testata(140, "ACO", "2025-03-12", "09:00", "F", "000100", "40", "", "CAR", "005");
    rigaArticolo(140, 1, "OLIOSF", 70, "KG", "CAR", "005");
    StatoRegistroOlio stato = statoFinestra();
    stato.TuttiIDepositi = true;
    ASSERT_TRUE(dataOra(stato).ok);
    EXPECT_EQ(consumatore.voci.size(), 4u);
    const int colonna005 = stato.totali.colonnaDi("005");
    ASSERT_EQ(colonna005, 1);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Car_Sfuso, colonna005, 1), 70);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Car_Sfuso, 0, 1), 291.6);
}

TEST_F(ScansioniRegistroOlio, LaCentounesimaOrigineEPresa) {
    for (int i = 1; i <= 100; ++i)
        esegui(azienda,
               "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) "
               "VALUES (?, '1', '2', 'Origine')",
               {QStringLiteral("ZZ%1").arg(i, 3, 10, QChar(u'0'))});
    articolo("OLIOZZ", "Olio dell'ultima origine", "KG", "OLI", "SFU", "ZZ100");
    testata(150, "ACO", "2025-03-15", "09:00", "F", "000100", "50", "", "CAR");
    rigaArticolo(150, 1, "OLIOZZ", 12, "KG", "CAR");
    StatoRegistroOlio stato = statoFinestra();
    ASSERT_EQ(stato.PCatOlio(), 101);
    ASSERT_TRUE(dataOra(stato).ok);
    EXPECT_EQ(consumatore.voci.size(), 4u);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Car_Sfuso, 0, 101), 12);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

} // namespace
