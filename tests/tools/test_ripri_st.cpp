/*
 * Exercises the Ripri_St window on a test database: which controls each choice of work (Sce_Lav)
 * and register (Sce_Reg) enables, how fields are checked when left, and what the confirming
 * buttons write. SetUp only opens the connection; each test prepares its rows and then calls
 * apri(), so the window finds them when it reads. The lookup list is replaced by a function that
 * records the request in richieste and answers with rispostaLista. Results are checked on the
 * controls, in the dialog texts and in the tables.
 */
#include "support/AmbienteTools.h"
#include "support/ControlliDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include "core/ContestoFinestra.h"
#include "core/FiltriTasti.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "platform/PasswordVault.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"
#include "tools/Ripri_St.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTest>

namespace {

class FinestraRipristino : public StatoSuiteDiProva, protected ControlliDiProva {
protected:
    QList<RichiestaLista> richieste;
    // Reply given to the next list request, read at call time so that it can be set after apri().
    // An empty text stands for a cancelled list.
    QString rispostaLista;
    std::unique_ptr<Ripri_St> finestra;
    // The window opens on the current year, so the expected text is computed rather than fixed.
    const QString anno = QString::number(QDate::currentDate().year());

    void SetUp() override {
        stato.parametri.Nome_Server = a.database.server();
        // Company and common data share one test database, so a single connection setup serves
        // both names.
        stato.parametri.Nome_Db_Azienda = AmbienteTools::kAzienda;
        stato.parametri.Nome_Db_Comune = AmbienteTools::kAzienda;
        ASSERT_EQ(stato.connessioni.Apri_Data_Base_Q(stato.parametri, a.dialoghi), 0);
    }
    void apri() {
        const ContestoFinestra contesto(stato, finestre, parametri, Apertura{},
                                        ContestoFinestra::Origine::Menu);
        finestra = std::make_unique<Ripri_St>(contesto, [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            return rispostaLista;
        });
        mostraFinestraDiProva(finestra.get());
    }
    // Null until apri() has run, so controls can be looked up only after it.
    QWidget* radice() const override { return finestra.get(); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    void clic(const QString& nome) { QTest::mouseClick(c<QAbstractButton>(nome), Qt::LeftButton); }
    // Types a text into a field and leaves it for another.
    void scrivi(const QString& nome, const QString& testo, const QString& poi = "CmdExit") {
        QLineEdit* f = campo(nome);
        f->setFocus();
        f->setText(testo);
        // Moving the focus is what makes the window check the text and load what depends on it;
        // setText alone is not enough. The destination matters when a test goes on from a
        // particular field.
        c<QWidget>(poi)->setFocus();
    }
    // Stores a counter row with a fixed last print date of 28 February 2024. The row number comes
    // before the page number here, the reverse of the order on screen.
    void progressivo(const QString& registro, const QString& deposito, int esercizio, int riga,
                     int pagina) {
        a.esegui(QStringLiteral("INSERT INTO XX_PRO_REGLUTEM (cod_registro, cod_dep, "
                                "num_esercizio, prg_riga, prg_pag, dat_ult_st) VALUES "
                                "(?, ?, ?, ?, ?, '2024-02-28')"),
                 {registro, deposito, esercizio, riga, pagina});
    }
};

TEST_F(FinestraRipristino, AperturaSceltaZeroCantinaDepositoZeroAnnoCorrente) {
    // The key matches what the window selects on opening: RCOM, deposit 000 and the current year.
    // Row 17 and page 4 must then appear as Pro(1) = 17 and Pro(0) = 4.
    progressivo("RCOM", "000", QDate::currentDate().year(), 17, 4);
    apri();
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Ripristino Stampa Registri"));
    EXPECT_TRUE(c<QRadioButton>("Sce_Lav(0)")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("Sce_Reg(1)")->isChecked());
    EXPECT_FALSE(c<QRadioButton>("Sce_Reg(3)")->isVisible());
    EXPECT_FALSE(c<QRadioButton>("Sce_Lav(3)")->isEnabled());
    EXPECT_EQ(campo("Deposito")->text(), QStringLiteral("000"));
    EXPECT_EQ(campo("Esercizio")->text(), anno);
    // An unset date is shown as zeros, not as an empty field.
    EXPECT_EQ(campo("TData")->text(), QStringLiteral("00/00/0000"));
    EXPECT_EQ(campo("TDataF")->text(), QStringLiteral("00/00/0000"));
    // Of the three frames checked here, only Frm_Mo is open under choice 0; Frm_Re opens with
    // choice 2 and Frm_CS with choice 1.
    EXPECT_TRUE(c<QGroupBox>("Frm_Mo")->isEnabled());
    EXPECT_TRUE(c<QCheckBox>("Azzera_Reg")->isEnabled());
    EXPECT_FALSE(c<QCheckBox>("Azzera_Reg")->isChecked());
    EXPECT_FALSE(c<QGroupBox>("Frm_Re")->isEnabled());
    EXPECT_FALSE(c<QGroupBox>("Frm_CS")->isEnabled());
    EXPECT_EQ(campo("Pro(0)")->text(), QStringLiteral("4"));
    EXPECT_EQ(campo("Pro(1)")->text(), QStringLiteral("17"));
    EXPECT_EQ(campo("Dt_Ult_St")->text(), QStringLiteral("28/02/2024"));
    EXPECT_EQ(finestra->tipoLista(), 34);
}

TEST_F(FinestraRipristino, SceltaDueAcciseAbilitaLeCauzioni) {
    apri();
    clic("Sce_Lav(2)");
    // Register 6 uses all four counters, and one without a stored value shows 0.
    clic("Sce_Reg(6)");
    EXPECT_TRUE(c<QGroupBox>("Frm_Re")->isEnabled());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(campo(QStringLiteral("Pro(%1)").arg(i))->isEnabled()) << i;
    EXPECT_EQ(campo("Pro(2)")->text(), QStringLiteral("0"));
    // Register 2 does not use Pro(2), which is disabled and emptied, so a blank differs from a
    // counter that is 0.
    clic("Sce_Reg(2)");
    EXPECT_TRUE(campo("Pro(1)")->isEnabled());
    EXPECT_FALSE(campo("Pro(2)")->isEnabled());
    EXPECT_TRUE(campo("Pro(2)")->text().isEmpty());
    EXPECT_EQ(finestra->tipoLista(), 5);
}

TEST_F(FinestraRipristino, RegistroSenzaTotaliRiportaAllaSceltaZero) {
    apri();
    clic("Sce_Reg(8)");
    clic("Sce_Lav(1)");
    EXPECT_TRUE(c<QGroupBox>("Frm_CS")->isEnabled());
    EXPECT_TRUE(c<QLabel>("Lb_tipo")->isVisible());
    EXPECT_TRUE(campo("Tx_Pro(8)")->isEnabled());
    // Register 6 has no totals, so choice 1 cannot stay selected. The window goes back to choice 0
    // by itself, disables the button for choice 1 and enables the one for choice 3, which is
    // disabled on opening.
    clic("Sce_Reg(6)");
    EXPECT_EQ(finestra->sceltaLavoro(), 0);
    EXPECT_TRUE(c<QRadioButton>("Sce_Lav(0)")->isChecked());
    EXPECT_FALSE(c<QRadioButton>("Sce_Lav(1)")->isEnabled());
    EXPECT_TRUE(c<QRadioButton>("Sce_Lav(3)")->isEnabled());
    EXPECT_FALSE(c<QGroupBox>("Frm_CS")->isEnabled());
}

TEST_F(FinestraRipristino, DepositoNovecentonovantanoveSoloConSceltaDue) {
    apri();
    // Under choice 0 the refused deposit is replaced by 000 instead of being left for correction.
    scrivi("Deposito", "999");
    EXPECT_EQ(campo("Deposito")->text(), QStringLiteral("000"));
    EXPECT_EQ(a.dialoghi.testi().back(),
              QStringLiteral("Il deposito non può assumere il valore <999>"));
    clic("Sce_Lav(2)");
    scrivi("Deposito", "999");
    EXPECT_EQ(campo("Deposito")->text(), QStringLiteral("999"));
    // Still the single message of the first attempt: under choice 2 the same value is accepted
    // silently.
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
}

TEST_F(FinestraRipristino, AzzeramentoTotaleBloccaAnnoEDateFinoAlCambioRegistro) {
    apri();
    scrivi("Esercizio", "2024");
    // The full reset takes its period from the year: 2024 gives 01/01/2024 to 31/12/2024, held
    // internally as 20240101 and 20241231. Year and dates are locked so that they cannot drift
    // from it.
    clic("Azzera_Reg");
    EXPECT_EQ(campo("TData")->text(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(campo("TDataF")->text(), QStringLiteral("31/12/2024"));
    EXPECT_EQ(finestra->inizioPeriodo(), QStringLiteral("20240101"));
    EXPECT_EQ(finestra->finePeriodo(), QStringLiteral("20241231"));
    EXPECT_FALSE(campo("Esercizio")->isEnabled());
    EXPECT_FALSE(campo("TData")->isEnabled());
    // Changing register cancels the reset and unlocks the fields, but the dates already filled in
    // remain.
    clic("Sce_Reg(2)");
    EXPECT_FALSE(c<QCheckBox>("Azzera_Reg")->isChecked());
    EXPECT_TRUE(campo("Esercizio")->isEnabled());
    EXPECT_TRUE(campo("TData")->isEnabled());
    EXPECT_EQ(campo("TData")->text(), QStringLiteral("01/01/2024"));
}

TEST_F(FinestraRipristino, DataFinalePrimaDellInizialeRifiutata) {
    apri();
    scrivi("TData", "10/03/2024");
    // One day before the start date. The focus goes back to the start date, not to the field just
    // left.
    scrivi("TDataF", "09/03/2024");
    EXPECT_EQ(a.dialoghi.testi().back(),
              QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"));
    EXPECT_TRUE(campo("TData")->hasFocus());
    // Equal dates are accepted and make a period of one day.
    scrivi("TDataF", "10/03/2024");
    EXPECT_EQ(finestra->finePeriodo(), QStringLiteral("20240310"));
    // The year follows the dates: the field opened on the current year and now shows 2024.
    EXPECT_EQ(campo("Esercizio")->text(), QStringLiteral("2024"));
    // Zeros clear the limit, so the internal value becomes empty rather than a string of zeros.
    scrivi("TData", "00/00/0000");
    EXPECT_TRUE(finestra->inizioPeriodo().isEmpty());
}

TEST_F(FinestraRipristino, OkRipristinaLaStampaDelPeriodo) {
    // Two movements with the same date and flags but different deposits, so a restore that ignored
    // the deposit would change the second as well.
    a.esegui(QStringLiteral("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, "
                            "cod_dep_mov, dat_movimento, des_campo_libero6) VALUES "
                            "(1, 1, '001', '2024-03-05', '110000000000000'), "
                            "(2, 1, '002', '2024-03-05', '110000000000000')"));
    apri();
    scrivi("Deposito", "001");
    scrivi("TData", "01/03/2024");
    scrivi("TDataF", "31/03/2024");
    a.dialoghi.rispondi(true);
    clic("CmdOK");
    const auto righe = a.azienda.righe(
        QStringLiteral("SELECT des_campo_libero6 FROM MG_MOVMAGR ORDER BY prg_movimento"));
    ASSERT_TRUE(righe.ok());
    // Only the first character goes from 1 to 0; the second keeps its 1, as does the whole text of
    // deposit 002.
    EXPECT_EQ(righe.valore.at(0).value(0).toString(), QStringLiteral("010000000000000"));
    EXPECT_EQ(righe.valore.at(1).value(0).toString(), QStringLiteral("110000000000000"));
    // The count in the message agrees with the one row changed.
    EXPECT_TRUE(a.dialoghi.testi().back().contains(QStringLiteral("n.  1 Movimenti")));
}

TEST_F(FinestraRipristino, OkScriveIProgressiviDelRegistro) {
    apri();
    clic("Sce_Lav(2)");
    scrivi("Deposito", "001");
    scrivi("Esercizio", "2024");
    scrivi("Dt_Ult_St", "15/05/2024");
    scrivi("Pro(0)", "7");
    // A counter left blank counts as 0: CmdOK writes 0 both in the field and in prg_riga, while
    // the 7 of Pro(0) goes to prg_pag.
    scrivi("Pro(1)", "");
    clic("CmdOK");
    EXPECT_EQ(campo("Pro(1)")->text(), QStringLiteral("0"));
    const auto riga = a.azienda.primaRiga(
        QStringLiteral("SELECT prg_riga, prg_pag, dat_ult_st FROM XX_PRO_REGLUTEM WHERE "
                       "cod_registro = 'RCOM' AND cod_dep = '001' AND num_esercizio = 2024"));
    // The query must succeed and also find a row, since the optional is dereferenced below.
    ASSERT_TRUE(riga.ok() && riga.valore);
    EXPECT_EQ(riga.valore->value(0).toInt(), 0);
    EXPECT_EQ(riga.valore->value(1).toInt(), 7);
    EXPECT_EQ(Db::data(riga.valore->value(2)), QDate(2024, 5, 15));
    EXPECT_EQ(a.dialoghi.testi().back(), QStringLiteral("Progressivi del registro aggiornati"));
}

TEST_F(FinestraRipristino, TotaliIllegibiliRiportatiUnaVoltaPrimaDelMessaggioDellaChiave) {
    // Without its table, every read of the category totals fails.
    a.esegui(QStringLiteral("DROP TABLE XX_PRO_CATVINO"));
    apri();
    scrivi("Deposito", "001");
    scrivi("Esercizio", "2024");
    clic("Sce_Lav(1)");
    // Removes earlier messages, so the two counted below come only from leaving the key.
    a.dialoghi.svuota();
    scrivi("TxKey(0)", "DOC", "Tx_Pro(0)");
    const QStringList testi = a.dialoghi.testi();
    // The database error is reported once and comes first. The failed read then counts as no
    // totals, which brings the usual message and empties the key.
    ASSERT_EQ(testi.size(), 2) << testi.join(" / ").toStdString();
    EXPECT_TRUE(testi.at(0).startsWith(
        QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_XX_PRO_CATVINO :")));
    EXPECT_EQ(testi.at(1),
              QStringLiteral("Per la Tipologia di prodotto indicata non esistono progressivi per "
                             "l'es.2024 e Deposito 001."));
    EXPECT_TRUE(campo("TxKey(0)")->text().isEmpty());
}

TEST_F(FinestraRipristino, TotaliCategoriaDaListaCorrettiEConfermati) {
    a.esegui(QStringLiteral("INSERT INTO XX_PRO_CATVINO (cod_cat, cod_dep, num_esercizio, "
                            "qta_carichi, qta_scarichi) VALUES ('DOC', '001', 2024, 150.25, 40)"));
    apri();
    scrivi("Deposito", "001");
    scrivi("Esercizio", "2024");
    clic("Sce_Lav(1)");
    EXPECT_EQ(c<QGroupBox>("Frm_CS")->title(),
              QStringLiteral("Progressivi Carico/Scarico Commercializ.ne"));
    EXPECT_EQ(c<QLabel>("LbKey(0)")->text(), QStringLiteral("Categoria Vino"));

    // A list line holds the code, padding, a bar and the description; the window keeps only the
    // code, DOC.
    rispostaLista = QStringLiteral("DOC             | Vino DOC");
    QTest::mouseClick(c<QLabel>("LbKey(0)"), Qt::LeftButton);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste.at(0).Tipo_Lista, 34);
    // The filter joins deposit and year, 001 and 2024, so both have to be entered before the list
    // is opened.
    EXPECT_EQ(richieste.at(0).Filtro_Lista, QStringLiteral("0012024"));
    EXPECT_EQ(campo("TxKey(0)")->text(), QStringLiteral("DOC"));
    // A choice from the list only fills the key and keeps the focus there; the totals are loaded
    // when the field is left, on the next step.
    EXPECT_TRUE(campo("TxKey(0)")->hasFocus());

    c<QWidget>("Tx_Pro(0)")->setFocus();
    EXPECT_EQ(campo("Tx_Pro(0)")->text(), QStringLiteral("150,25"));
    EXPECT_EQ(campo("Tx_Pro(1)")->text(), QStringLiteral("40"));
    campo("Tx_Pro(0)")->setText(QStringLiteral("99,5"));
    clic("Cmd_Conferma");
    // After saving, the key is emptied and the totals return to 0, ready for another category.
    EXPECT_TRUE(campo("TxKey(0)")->text().isEmpty());
    EXPECT_EQ(campo("Tx_Pro(0)")->text(), QStringLiteral("0"));
    const auto valore = a.azienda.scalare(QStringLiteral("SELECT qta_carichi FROM XX_PRO_CATVINO"));
    EXPECT_DOUBLE_EQ(valore.valore.value_or(QVariant()).toDouble(), 99.5);

    // F6 opens the same list; a cancelled list leaves the key as it is.
    rispostaLista.clear();
    campo("TxKey(0)")->setText(QStringLiteral("DOC"));
    QTest::keyClick(campo("TxKey(0)"), Qt::Key_F6);
    // The second request in all, after the one made from the caption.
    EXPECT_EQ(richieste.size(), 2);
    EXPECT_EQ(campo("TxKey(0)")->text(), QStringLiteral("DOC"));
    campo("TxKey(0)")->clear();

    // A key without totals.
    scrivi("TxKey(0)", "IGT", "Tx_Pro(0)");
    // IGT has no row, and the message is the same as when the totals cannot be read, but without a
    // database error before it.
    EXPECT_EQ(a.dialoghi.testi().back(),
              QStringLiteral("Per la Tipologia di prodotto indicata non esistono progressivi per "
                             "l'es.2024 e Deposito 001."));
    EXPECT_TRUE(campo("TxKey(0)")->text().isEmpty());
}

} // namespace
