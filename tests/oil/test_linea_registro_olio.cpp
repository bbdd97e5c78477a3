#include "ConsumatoreRegistrazioneOlio.h"
#include "RegistroOlioDiProva.h"

#include "oil/register/FiltroRegistroOlio.h"
#include "oil/register/ScansioniRegistroOlio.h"

namespace {

QString colonna(const QString& testo, int larghezza) {
    return testo.leftJustified(larghezza, u' ', true) + u'|';
}

// The second line of an entry: its columns 00 to 04 and 06 as given, blanks up
// to column 05.
QString secondaRiga(const QString& inizio, const QString& colonna05, const QString& colonna12) {
    return inizio + QString(10, u' ') + u'|' + QString(9, u' ') + u'|' + QString(10, u' ') + u'|' +
           QString(10, u' ') + u'|' + QString(11, u' ') + u'|' + colonna(colonna05, 39) +
           colonna(colonna12, 45);
}

class LineaRegistroOlioTest : public RegistroOlioDiProva {
protected:
    void SetUp() override {
        RegistroOlioDiProva::SetUp();
        // The rows carry their article's description, as the host writes them.
        esegui(azienda, "UPDATE MG_MOVMAGR SET Des_articolo_riga = (SELECT Des_Articolo FROM "
                        "MG_ARTBASE WHERE MG_ARTBASE.Cod_Art = MG_MOVMAGR.Cod_Art)");
    }

    Olio::EsitoScansioneOlio scansione(Olio::StatoRegistroOlio& stato) {
        auto s = servizi();
        return stato.Tipo_Ordinamento == 1
                   ? Olio::Esamina_MG_MOVMAGR(stato, s, filtro, consumatore)
                   : Olio::Esamina_x_DATA_ORA(stato, s, filtro, consumatore);
    }

    // Column k (0-based, in layout order) of a line.
    static QString colonnaDi(const QString& linea, int k) { return linea.split(u'|').value(k); }

    const QString ditta = colonna(QStringLiteral("FRANTOIO ROSSI"), 39) +
                          colonna(QStringLiteral("ITA01-Extra vergine italiano"), 45);
    const QStringList attese{
        QStringLiteral("     1|03/03/2025|15        |03/03/2025|C0  |Extra "
                       "Verg|S1        |01 "
                       "Italia|   200,000|          |  1.200,000|") +
            ditta,
        secondaRiga(QStringLiteral(" 08:30|         1|          |          |KG  |Sfuso     |"),
                    QStringLiteral("RSSMRA70A01H501X-Acquisto Olio"),
                    QStringLiteral("OLIOSF-Olio extra vergine sfuso")),
        QStringLiteral("     2|05/03/2025|27/A      |05/03/2025|S1  |Extra "
                       "Verg|S1        |01 "
                       "Italia|          |    50,000|  1.150,000|") +
            colonna(QStringLiteral("OLEARIA IBERICA SL"), 39) +
            colonna(QStringLiteral("ITA01-Extra vergine italiano"), 45),
        secondaRiga(QStringLiteral(" 10:00|         1|          |          |KG  |Sfuso     |"),
                    QStringLiteral("-Vendita Olio"),
                    QStringLiteral("OLIOSF-Olio extra vergine sfuso")),
        QStringLiteral("     3|07/03/2025|16        |07/03/2025|C0  |Extra "
                       "Verg|S1        |01 "
                       "Italia|    91,600|          |  1.241,600|") +
            ditta,
        secondaRiga(QStringLiteral(" 09:15|         1|          |          |KG  |Sfuso     |"),
                    QStringLiteral("RSSMRA70A01H501X-Acquisto Olio"),
                    QStringLiteral("OLIOLT-Olio extra vergine sfuso")),
    };

    Olio::FiltroRegistroOlio filtro;
    ConsumatoreRegistrazioneOlio consumatore;
};

TEST_F(LineaRegistroOlioTest, TrialRunByDateAndTimeGivesTheRegisterLines) {
    Olio::StatoRegistroOlio stato = statoFinestra();
    ASSERT_TRUE(scansione(stato).ok);
    EXPECT_EQ(consumatore.linee(), attese);
    EXPECT_EQ(attese.first().size(), 197);
    EXPECT_EQ(stato.PMovMag, 3);
    EXPECT_EQ(stato.UltimaData, "20250307");
    EXPECT_TRUE(stato.cambiamenti.vuoto());
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE des_campo_libero6 = ?",
                    {QString(15, u'0')}),
              3);
    EXPECT_TRUE(log.righe.isEmpty());
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(LineaRegistroOlioTest, ScanByDateGivesTheSameRowsWithoutTheTime) {
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Tipo_Ordinamento = 1;
    ASSERT_TRUE(scansione(stato).ok);
    QStringList senzaOra = attese;
    for (int k = 1; k < senzaOra.size(); k += 2)
        senzaOra[k].replace(0, 6, QString(6, u' '));
    EXPECT_EQ(consumatore.linee(), senzaOra);
}

TEST_F(LineaRegistroOlioTest, FinalRunRecordsTheMarksAndTotalsWithoutWriting) {
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = Olio::kElaborazioneDefinitiva;
    ASSERT_TRUE(scansione(stato).ok);
    EXPECT_EQ(consumatore.linee(), attese);
    const QString marcato = QStringLiteral("000000010000000");
    for (qint32 prg : {101, 102, 103}) {
        const auto m = stato.cambiamenti.statoStampato({prg, 1});
        ASSERT_TRUE(m.has_value()) << prg;
        EXPECT_EQ(m->testo(), marcato);
    }
    EXPECT_EQ(stato.cambiamenti.stampati().size(), 3u);
    EXPECT_EQ(
        conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE des_campo_libero6 = ?", {marcato}),
        0);
    using T = Olio::TabellaTotaliOlio;
    const int colonna000 = stato.totali.colonnaDi("000");
    EXPECT_NEAR(stato.totali.valore(T::Tot_Car_Sfuso, colonna000, 1), 291.6, 1e-9);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sca_Sfuso, colonna000, 1), 50);
}

TEST_F(LineaRegistroOlioTest, BalanceStartsFromThePreviousYearWhenTheStockYearIsNew) {
    esegui(azienda, "DELETE FROM XX_PRO_CATOLIO");
    esegui(azienda, "INSERT INTO XX_PRO_CATOLIO (cod_cat, cod_dep, num_esercizio, "
                    "qta_carichi_sfuso, qta_scarichi_sfuso, qta_carichi_confe, "
                    "qta_scarichi_confe, qta_sfridi_sfuso, qta_sfridi_confe, qta_carichi_olive, "
                    "qta_scarichi_olive) VALUES ('ITA01', '000', 2024, 300, 0, 0, 0, 0, 0, 0, 0)");
    esegui(azienda, "DELETE FROM MG_MOVMAGR WHERE prg_movimento <> 101");
    esegui(azienda, "UPDATE MG_MOVMAGR SET Qta_Merce = 20 WHERE prg_movimento = 101");
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Stato_Es_Mag = QStringLiteral("N");
    ASSERT_TRUE(scansione(stato).ok);
    ASSERT_EQ(consumatore.voci.size(), 1u);
    EXPECT_EQ(colonnaDi(consumatore.voci[0].righe.Riga1, 10), "    320,000");
}

TEST_F(LineaRegistroOlioTest, RowPrintedInFinalShowsItsQuantityButNoBalanceInAReprint) {
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000010000000' "
                    "WHERE prg_movimento = 101");
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.RiStampa = 1;
    ASSERT_TRUE(scansione(stato).ok);
    ASSERT_EQ(consumatore.voci.size(), 3u);
    const QString& prima = consumatore.voci[0].righe.Riga1;
    EXPECT_EQ(colonnaDi(prima, 8), "   200,000");
    EXPECT_EQ(colonnaDi(prima, 10), QString(11, u' '));
    // The next row's balance holds only its own quantity beside the stored 1000.
    EXPECT_EQ(colonnaDi(consumatore.voci[1].righe.Riga1, 10), "    950,000");
}

TEST_F(LineaRegistroOlioTest, LossDocumentsGoToWasteOnlyWithAnUnloadCause) {
    tipoDocumento("PES", "Perdita olio", "SCA", "S1");
    tipoDocumento("PEC", "Perdita a carico", "CAR", "C0");
    testata(180, "PES", "2025-03-08", "08:00", "F", "000100", "60", "", "SCA");
    rigaArticolo(180, 1, "OLIOSF", 5, "KG", "SCA");
    testata(181, "PEC", "2025-03-08", "09:00", "F", "000100", "61", "", "CAR");
    rigaArticolo(181, 1, "OLIOSF", 7, "KG", "CAR");
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Tp_Doc_Perdite = {"PES", "PEC", "", ""};
    ASSERT_TRUE(scansione(stato).ok);
    ASSERT_EQ(consumatore.voci.size(), 5u);
    const QString& perdita = consumatore.voci[3].righe.Riga1;
    EXPECT_EQ(colonnaDi(perdita, 8), QString(10, u' '));
    EXPECT_EQ(colonnaDi(perdita, 9), "     5,000");
    EXPECT_EQ(colonnaDi(perdita, 10), "  1.236,600");
    const QString& carico = consumatore.voci[4].righe.Riga1;
    EXPECT_EQ(colonnaDi(carico, 8), QString(10, u' '));
    EXPECT_EQ(colonnaDi(carico, 9), QString(10, u' '));
    using T = Olio::TabellaTotaliOlio;
    const int c = stato.totali.colonnaDi("000");
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sfr_Sfuso, c, 1), 5);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Sca_Sfuso, c, 1), 50);
}

TEST_F(LineaRegistroOlioTest, RowsAreNumberedAfterTheLastPrintAndExcludedRowsTakeNoNumber) {
    tipoDocumento("ACE", "Acquisto escluso", "CAR", "C0");
    testata(190, "ACE", "2025-03-04", "08:00", "F", "000100", "70", "", "CAR");
    rigaArticolo(190, 1, "OLIOSF", 1, "KG", "CAR");
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.UltRiga = 250;
    stato.Genera_File_UpLoad = true;
    stato.Tp_Doc_No_UpLoad = {"ACE", "", "", "", "", ""};
    ASSERT_TRUE(scansione(stato).ok);
    QStringList numeri;
    for (const auto& voce : consumatore.voci)
        numeri << colonnaDi(voce.righe.Riga1, 0);
    EXPECT_EQ(numeri, QStringList({"   251", "   (*)", "   252", "   253"}));
    EXPECT_EQ(stato.PMovMag, 3);
    EXPECT_EQ(stato.Ok_Mov_No_UpLoad, 1);
}

} // namespace
