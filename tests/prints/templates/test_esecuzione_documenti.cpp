#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "platform/IniFile.h"
#include "prints/templates/engine/EsecuzioneDocumenti.h"
#include "support/StatoSuiteDiProva.h"

#include <gtest/gtest.h>

namespace {

// The run of "&Ok" without the window: a recording run of the family.
class EsecuzioneDocumentiProva : public StatoSuiteDiProva {
protected:
    StampeDocumenti::StatoFrmZqQXSTDO s;
    StampeDocumenti::SelezioniDocumenti sel;
    QList<qint32> movimentiVisti;
    QTemporaryDir temporanei;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(connettiStato());
        usaStampanteLaser();
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temporanei.path());
        a.esegui("INSERT INTO XX_PAR_STAMPE (tip_sta, des_sta, riga_campi, len_campi, riga_fil) "
                 "VALUES ('3', 'DDT', '51', '', 'ddt.txt')");
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, des_num_doc, sig_serie_doc, "
                 "cod_tipodoc, cod_attivita_cont, num_esercizio, cod_dep_mov) VALUES (77, '45', "
                 "'A', 'DDT', '01', 2024, '001')");
        s.Tipo_Lavoro = StampeDocumenti::kFamigliaMovimenti;
        sel = {};
        sel.Stampa_Sel = QStringLiteral("DDT");
        sel.Deposito_Sel = QStringLiteral("001 - Cantina");
        sel.Attivita = QStringLiteral("01");
        sel.Anno_Sel = QStringLiteral("2024");
        sel.Doc_Sel = QStringLiteral("DDT | Trasporto");
        sel.Dt_Stampa = QStringLiteral("20/04/2026");
        sel.titolo = QStringLiteral("Stampa Documenti da Movimenti di Magazzino");
    }
    StampeDocumenti::EsitoCmdOK esegui() {
        StampeDocumenti::ContestoEsecuzione c{stato,  contestoHost(stato), s, sel, {}, finestre,
                                              nullptr};
        return StampeDocumenti::CmdOK_Click(c, [this](StampeDocumenti::ContestoEsecuzione& e) {
            movimentiVisti << e.stato.Prg_Movimento_Doc;
            e.stato.PrRiga = 1;
            return StampeDocumenti::Salta::Fatta;
        });
    }
};

TEST_F(EsecuzioneDocumentiProva, TheDocumentIsFoundInTheDepotLeftThenTheEntryGivesTheDepot) {
    // The depot field was left on 001; the entry shown now is another one.
    s.CodDepSel = QStringLiteral("001");
    sel.Deposito_Sel = QStringLiteral("002 - Oleificio");
    sel.Num_Doc = QStringLiteral("45");
    sel.dstampa = 1; // the viewer
    stato.stampa.mostraVideo = [](const QString&) {
    };
    const auto esito = esegui();
    EXPECT_TRUE(esito.eseguita);
    EXPECT_EQ(movimentiVisti, QList<qint32>{77});
    EXPECT_EQ(s.CodDepSel, "002");
    EXPECT_EQ(s.Campo_999, "51");
    EXPECT_EQ(s.Stampa_Rtf, 0);
    EXPECT_EQ(stato.stampa.dispositivo.Dispositivo_Stampa, Dispositivo::Video);
    // Cleared after the run.
    EXPECT_EQ(s.Prg_Movimento_Doc, 0);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

TEST_F(EsecuzioneDocumentiProva, ADeviceThatDoesNotOpenRunsNothing) {
    s.Prg_Movimento_Doc = 77;
    sel.dstampa = 2;
    a.dialoghi.annullaFile();
    const auto esito = esegui();
    EXPECT_FALSE(esito.eseguita);
    EXPECT_TRUE(movimentiVisti.isEmpty());
    EXPECT_EQ(a.dialoghi.testi().last(),
              "Si è verificato un errore nell'inizializzazione della stampante.");
    // The document stays for another try.
    EXPECT_EQ(s.Prg_Movimento_Doc, 77);
}

TEST_F(EsecuzioneDocumentiProva, ASeriesThatDoesNotMatchFindsNoDocument) {
    sel.Num_Doc = QStringLiteral("45");
    sel.Alfa_Doc = QStringLiteral("B");
    const auto esito = esegui();
    EXPECT_EQ(esito.fuoco, "Num_Doc");
    EXPECT_TRUE(movimentiVisti.isEmpty());
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Occorre selezionare il documento da trattare"});
}

TEST_F(EsecuzioneDocumentiProva, ADocumentThatCannotBeReadIsReportedBeforeTheCheckMessage) {
    sel.Num_Doc = QStringLiteral("45");
    a.esegui("DROP TABLE MG_MOVMAGT");
    const auto esito = esegui();
    EXPECT_EQ(esito.fuoco, "Num_Doc");
    EXPECT_FALSE(esito.eseguita);
    EXPECT_TRUE(movimentiVisti.isEmpty());
    const QStringList testi = a.dialoghi.testi();
    ASSERT_EQ(testi.size(), 2) << testi.join("|").toStdString();
    EXPECT_TRUE(testi[0].contains("Leggi_MG_MOVMAGT")) << testi[0].toStdString();
    EXPECT_EQ(testi[1], "Occorre selezionare il documento da trattare");
}

} // namespace
