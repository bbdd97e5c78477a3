/*
 * Runs the document print command without its window and checks which document it settles on, when
 * it refuses to run and what name the print gets. The fixture stores one movement, 77, and a
 * selection that leads to it once the number 45 is filled in. A test changes a few fields and
 * calls esegui(), which hands the command a callback in place of the real print, so the tests see
 * the movement number and not a page. Messages are collected by the scripted dialogs and read
 * after the run. The naming function is also called directly, with no database.
 */
#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "prints/templates/engine/EsecuzioneDocumenti.h"
#include "support/StatoSuiteDiProva.h"

#include <gtest/gtest.h>

namespace {

// The run of "&Ok" without the window: a recording run of the family.
class EsecuzioneDocumentiProva : public StatoSuiteDiProva {
protected:
    // A run changes this state, clearing the movement number for example, and it lives on between
    // two calls of esegui() in the same test.
    StampeDocumenti::StatoFrmZqQXSTDO s;
    StampeDocumenti::SelezioniDocumenti sel;
    // One entry for each call of the callback; empty means the command stopped before printing.
    QList<qint32> movimentiVisti;
    QTemporaryDir temporanei;

    void SetUp() override {
        // A fatal assertion inside a helper only leaves that helper; the wrapper makes SetUp stop
        // too, before the inserts below use a connection that failed.
        ASSERT_NO_FATAL_FAILURE(connettiStato());
        usaStampanteLaser();
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temporanei.path());
        a.esegui("INSERT INTO XX_PAR_STAMPE (tip_sta, des_sta, riga_campi, len_campi, riga_fil) "
                 "VALUES ('3', 'DDT', '51', '', 'ddt.txt')");
        // Type, activity, year and depot agree with the selection below. The series A is not
        // selected by default, and a run with Alfa_Doc empty still finds the row.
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
        // By the time the callback runs, the command has already put the document it found in the
        // state.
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
    // With the movement already set, Num_Doc can stay empty: the run still gets as far as opening
    // the device.
    s.Prg_Movimento_Doc = 77;
    sel.dstampa = 2;
    // The text-file device asks for a file name, and cancelling that question is what keeps it
    // from opening.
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
    // Number 45 exists, but in series A, so asking for series B must end like an unknown number.
    sel.Num_Doc = QStringLiteral("45");
    sel.Alfa_Doc = QStringLiteral("B");
    const auto esito = esegui();
    EXPECT_EQ(esito.fuoco, "Num_Doc");
    EXPECT_TRUE(movimentiVisti.isEmpty());
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Occorre selezionare il documento da trattare"});
}

TEST_F(EsecuzioneDocumentiProva, ADocumentThatCannotBeReadIsReportedBeforeTheCheckMessage) {
    sel.Num_Doc = QStringLiteral("45");
    // Without the table the lookup itself fails, which gives two messages: the read error first,
    // then the usual request to select a document.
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

namespace {

// The document on the printer is named after itself, whichever print ran before: the oil
// register, the parametric print, the terminal import, or none since the suite started.
TEST_F(EsecuzioneDocumentiProva, TheDocumentOnThePrinterIsNamedAfterItselfNeverAfterTheLastPrint) {
    StampanteRegistrata* stampante = usaStampanteLaser();
    ASSERT_NE(stampante, nullptr);
    for (const QString& precedente :
         {QStringLiteral("Reg_Olio_20261130.txt"), QStringLiteral("Stampa_Articoli_20261130.txt"),
          QStringLiteral("Import_Tabelle.txt"), QString()}) {
        stato.stampa.dispositivo.Nome_File_Stampa = precedente;
        s.CodDepSel = QStringLiteral("001");
        sel.Num_Doc = QStringLiteral("45");
        sel.Alfa_Doc = QStringLiteral("A");
        sel.dstampa = 0; // the printer
        movimentiVisti.clear();
        const auto esito = esegui();
        EXPECT_TRUE(esito.eseguita);
        EXPECT_EQ(movimentiVisti, QList<qint32>{77});
        EXPECT_EQ(stampante->nomeDocumento(), "DDT_DDT_45_A") << precedente.toStdString();
    }
    // The file the text-file device proposes stays the one the window always proposed.
    s.CodDepSel = QStringLiteral("001");
    sel.Num_Doc = QStringLiteral("45");
    sel.Alfa_Doc = QStringLiteral("A");
    sel.dstampa = 2;
    // The dialog is cancelled because only the proposed name matters; its date is Dt_Stampa turned
    // round, 20/04/2026 giving 20260420.
    a.dialoghi.annullaFile();
    esegui();
    ASSERT_FALSE(a.dialoghi.richiesteFile().isEmpty());
    EXPECT_EQ(a.dialoghi.richiesteFile().last().nomeFile, "Stampa_da_Articoli_20260420.txt");
}

TEST(NomeStampaDocumenti, EachFamilyNamesItsPrintAfterWhatItPrints) {
    StampeDocumenti::SelezioniDocumenti s;
    s.Stampa_Sel = QStringLiteral("DDT CLIENTE");
    s.Doc_Sel = QStringLiteral("021 | DDT di vendita");
    s.Num_Doc = QStringLiteral("2");
    s.Codice = QStringLiteral("C0001");
    EXPECT_EQ(StampeDocumenti::nomeStampaDocumenti(StampeDocumenti::kFamigliaMovimenti, s),
              "DDT CLIENTE_021_2.txt");
    // The trailing blank must not reach the name: "B " adds "_B" before the extension.
    s.Alfa_Doc = QStringLiteral("B ");
    EXPECT_EQ(StampeDocumenti::nomeStampaDocumenti(StampeDocumenti::kFamigliaMovimenti, s),
              "DDT CLIENTE_021_2_B.txt");
    // Codice was filled from the start, yet only this family uses it; number and series are
    // ignored here in turn.
    EXPECT_EQ(StampeDocumenti::nomeStampaDocumenti(StampeDocumenti::kFamigliaAnagrafiche, s),
              "DDT CLIENTE_C0001.txt");
    EXPECT_EQ(StampeDocumenti::nomeStampaDocumenti(StampeDocumenti::kFamigliaArticoli, s),
              "DDT CLIENTE.txt");
    s.Stampa_Sel.clear();
    EXPECT_EQ(StampeDocumenti::nomeStampaDocumenti(StampeDocumenti::kFamigliaArticoli, s),
              "Stampa_Documenti.txt");
}

} // namespace
