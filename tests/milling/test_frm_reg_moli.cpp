/*
 * Drives the FrmRegMoli and Par_Riep windows through widgets found by object name, then checks
 * what those widgets show, the window's own state, the dialogs raised and the rows left in the
 * database. A test first prepares rows and the answers to coming dialogs or list requests, then
 * opens the window and acts on it with clic and scrivi. The order matters because opening already
 * reads the data, and a dialog is answered while the call that raises it is still running.
 */
#include "AmbienteRegistriMolitura.h"
#include "support/ControlliDiProva.h"

#include "milling/register/FrmRegMoli.h"
#include "milling/register/Par_Riep.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class FinestraRegistri : public AmbienteRegistriMolitura, protected ControlliDiProva {
protected:
    std::unique_ptr<FrmRegMoli> finestra;

    // The menu variant decides which print the window starts on. A second call builds the new
    // window before the assignment destroys the old one, so the two exist together for a moment.
    void apri(qint16 variante) {
        Apertura apertura;
        apertura.Variante_Menu = variante;
        apertura.Tipo_Lavoro = "01";
        finestra = std::make_unique<FrmRegMoli>(contesto(apertura), lista());
        mostraFinestraDiProva(finestra.get());
    }
    QWidget* radice() const override { return finestra.get(); }
    bool attivo(const QString& nome) { return c<QWidget>(nome)->isEnabled(); }
    bool scelto(const QString& nome) { return c<QAbstractButton>(nome)->isChecked(); }
    void clic(const QString& nome) { c<QAbstractButton>(nome)->click(); }
    // Selecting the old text first makes the typed keys replace it. Moving the focus to Cmd_Par
    // afterwards makes the field lose focus, which is when the window gets to judge the value;
    // without that step the entry would still be in editing.
    void scrivi(const QString& nome, const QString& testo) {
        QLineEdit* f = c<QLineEdit>(nome);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, testo);
        c<QWidget>("Cmd_Par")->setFocus();
    }
};

TEST_F(FinestraRegistri, EachRegisterItemOpensOnItsOwnPrint) {
    for (qint16 variante = 0; variante <= 3; ++variante) {
        SCOPED_TRACE(variante);
        apri(variante);
        EXPECT_TRUE(scelto(QStringLiteral("Sc_St_%1").arg(variante)));
        // Sc_St_4 is enabled too, although no variant of this loop starts on it; Sc_St_5 belongs
        // to the member summary and stays locked.
        for (int i = 0; i <= 4; ++i)
            EXPECT_TRUE(attivo(QStringLiteral("Sc_St_%1").arg(i)));
        EXPECT_FALSE(attivo("Sc_St_5"));
        EXPECT_EQ(finestra->windowTitle(), Molitura::kTitoloFinestra);
        EXPECT_FALSE(scelto("Stampa_Completa"));
        EXPECT_EQ(finestra->stato().stampa, variante);
    }
    EXPECT_EQ(c<QLineEdit>("Rig_Ult")->text(), "0");
    EXPECT_FALSE(attivo("Rig_Ult"));
}

TEST_F(FinestraRegistri, TheMemberSummaryLocksItsPrintAndWritesNoProgress) {
    // Emptied before opening, so that the zero count at the end proves that opening this variant
    // added no progress row.
    a.esegui("DELETE FROM XX_PRO_REGLUTEM");
    apri(Molitura::kRiepilogoSoci);
    EXPECT_EQ(finestra->windowTitle(), "Riepiloghi Movimenti Olio per Cliente/Socio");
    for (int i = 0; i <= 5; ++i)
        EXPECT_FALSE(attivo(QStringLiteral("Sc_St_%1").arg(i)));
    EXPECT_TRUE(scelto("Sc_St_5"));
    EXPECT_FALSE(attivo("Tstampa_1"));
    EXPECT_FALSE(attivo("Tstampa_2"));
    EXPECT_TRUE(c<QWidget>("Anno_Sel")->isHidden());
    EXPECT_TRUE(c<QWidget>("Frm_Ult_St")->isHidden());
    EXPECT_TRUE(scelto("Ordina_x_Cliente"));
    EXPECT_EQ(c<QCheckBox>("Ordina_x_Cliente")->text(), "Stampa Tutti i Clienti/Soci");
    EXPECT_TRUE(scelto("A_Scelta"));
    EXPECT_EQ(c<QComboBox>("Soci_Sel")->currentText(), "1 - Soci");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_PRO_REGLUTEM"), 0);
}

TEST_F(FinestraRegistri, SelectionsKeepEachOtherConsistent) {
    apri(Molitura::kRegistroMolitura);
    scrivi("Anno_Sel", "1999");
    // scrivi left the focus on Cmd_Par, so finding it here again means the window refused 1999 and
    // pulled the focus back, without a message.
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("Anno_Sel"));
    EXPECT_TRUE(testi().isEmpty());
    scrivi("Anno_Sel", "2024");
    EXPECT_EQ(finestra->stato().Anno_Esercizio, 2024);

    clic("dstampa_1");
    // Tstampa_1 excludes dstampa_1: the choice made just before falls back to dstampa_0 and the
    // button is disabled. Ordina_x_Cliente then returns to Tstampa_0, which enables it again.
    clic("Tstampa_1");
    EXPECT_TRUE(scelto("dstampa_0"));
    EXPECT_FALSE(attivo("dstampa_1"));
    clic("Ordina_x_Cliente");
    EXPECT_TRUE(scelto("Tstampa_0"));
    EXPECT_TRUE(attivo("dstampa_1"));

    clic("Solo_Conv");
    clic("Solo_Bio");
    EXPECT_FALSE(scelto("Solo_Conv"));

    clic("dstampa_2");
    scrivi("Sep_Campo", "9");
    scrivi("Sep_Campo", "256");
    EXPECT_EQ(a.dialoghi.voci().last().testo, "Valore non ammesso.");
    EXPECT_EQ(a.dialoghi.voci().last().titolo, "Errore");
}

TEST_F(FinestraRegistri, AllDepotsShowTheProgressOf999) {
    registro.Deposito_Corrente = "999";
    progressivo("RMOL", 77, 7, "15/10/2024");
    apri(Molitura::kRegistroMolitura);
    // The row must carry the year the window works with, known only once it is open, and must be
    // in place before the click that makes the window show 77 and 7.
    a.esegui("UPDATE XX_PRO_REGLUTEM SET num_esercizio = ? WHERE cod_dep = '999'",
             {finestra->stato().Anno_Esercizio});
    clic("TuttiIDepositi");
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "999");
    EXPECT_EQ(c<QLineEdit>("Rig_Ult")->text(), "77");
    EXPECT_EQ(c<QLineEdit>("Pag_Ult")->text(), "7");
    EXPECT_FALSE(attivo("Deposito_Sel"));
}

TEST_F(FinestraRegistri, AFinalDateBeforeTheInitialOneIsRefused) {
    apri(Molitura::kRegistroMolitura);
    scrivi("TData", "10112024");
    scrivi("TDataF", "01112024");
    EXPECT_TRUE(testi().contains("La Data Finale deve essere superiore alla data Iniziale"));
}

// The typed 12 is padded to six digits, both in the field and in the filter sent to the list.
TEST_F(FinestraRegistri, F6OnANumberOpensTheCustomerListOnTheCodePadded) {
    apri(Molitura::kRegistroMolitura);
    QLineEdit* codice = c<QLineEdit>("Cli_For");
    codice->setFocus();
    QTest::keyClicks(codice, "12");
    QTest::keyClick(codice, Qt::Key_F6);
    EXPECT_EQ(codice->text(), "000012");
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste.first().Tipo_Lista, -4);
    EXPECT_EQ(richieste.first().Filtro_Lista, "000012");
}

TEST_F(FinestraRegistri, ALabelClickOpensTheListWithAnEmptyFilterAndTakesTheChosenCode) {
    a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('000101', "
                          "'Oleificio Socio')");
    apri(Molitura::kRegistroMolitura);
    QLineEdit* codice = c<QLineEdit>("Cli_For");
    // The label ignores this text: the filter goes out empty, where F6 would have sent 000012. Of
    // the answer, the part before the bar becomes the code.
    codice->setText("12");
    rispostaLista = "000101|Oleificio Socio";
    QTest::mouseClick(c<QLabel>("Lb_CliFor"), Qt::LeftButton);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste.first().Tipo_Lista, -4);
    EXPECT_EQ(richieste.first().Filtro_Lista, "");
    EXPECT_EQ(codice->text(), "000101");
    EXPECT_EQ(c<QLabel>("Des_Cli_For")->text(), "Oleificio Socio");
    EXPECT_EQ(QApplication::focusWidget(), codice);
}

TEST_F(FinestraRegistri, OkRunsThePrintOfTheWindow) {
    carico("CPR", "2024-11-05", nuovaRiga([&](Riga& r) { r.quantita = 100; }));
    apri(Molitura::kRegistroMolitura);
    scrivi("TData", "01112024");
    scrivi("TDataF", "30112024");
    c<QComboBox>("Deposito_Sel")->setCurrentIndex(1);
    clic("dstampa_2");
    // Queued before CmdOK, because the file is asked for during the click. The name proposed comes
    // from the final date: 30/11/2024 gives 20241130.
    a.dialoghi.scegliFile(cartella.filePath("stampa.txt"));
    clic("CmdOK");
    EXPECT_EQ(a.dialoghi.richiesteFile().first().nomeFile, "R_Molitura_20241130.txt");
    EXPECT_TRUE(testi().contains("Elaborazione Terminata"));
    const QStringList righe = corpo();
    ASSERT_FALSE(righe.isEmpty()) << file().join(u'\n').toStdString();
    EXPECT_EQ(colonne(righe.first())[0], "    1");
}

TEST_F(FinestraRegistri, ParRiepOnANewRecordLoadsTheRecommendedTypes) {
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '015'");
    // The question is raised inside the constructor, so its answer has to be waiting before the
    // window is built.
    a.dialoghi.rispondi(true);
    {
        Par_Riep par(contesto(), [](const RichiestaLista&, QWidget*) { return QString(); });
        EXPECT_EQ(a.dialoghi.voci().first().titolo, "Documenti esclusi dalla Stampa");
        EXPECT_EQ(a.dialoghi.voci().first().testo,
                  "Non Esistono Parametri Predefiniti. Vuoi Caricare quelli Consigliati dalla "
                  "Procedura ?");
        EXPECT_EQ(par.findChild<QLineEdit*>("Cod_Doc_0")->text(), "T7");
        EXPECT_FALSE(par.findChild<QLabel*>("Des_Doc_0")->text().isEmpty());
        // A negative number is not stored as such: after closing, field 5 holds just 0.
        par.findChild<QLineEdit*>("Cod_Doc_12")->setText("-3");
        par.show();
        par.close();
    }
    // Closing the window saves the record, with three codes to a field, each padded to ten
    // characters.
    EXPECT_EQ(campo("015", 1), pad("T7", 10) + pad("S0", 10) + pad("S1", 10));
    EXPECT_EQ(campo("015", 2), pad("A1", 10) + pad("A2", 10) + pad("A3", 10));
    EXPECT_EQ(campo("015", 7), QString(29, u'0') + "1");
    EXPECT_EQ(campo("015", 5).trimmed(), "0");

    // The record now exists, so no question is asked. The code ZZ is not shown, and closing writes
    // field 1 back blank. The dialogs are cleared first, or those of the first half would still be
    // counted.
    a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_01 = 'ZZ' WHERE cod_rec = '015'");
    a.dialoghi.svuota();
    {
        Par_Riep par(contesto(), [](const RichiestaLista&, QWidget*) { return QString(); });
        EXPECT_TRUE(a.dialoghi.voci().isEmpty());
        EXPECT_TRUE(par.findChild<QLineEdit*>("Cod_Doc_0")->text().isEmpty());
        par.show();
        par.close();
    }
    EXPECT_TRUE(campo("015", 1).trimmed().isEmpty());
}

} // namespace
