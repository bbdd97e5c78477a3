#include "FrantoioDiProva.h"

#include "core/FiltriTasti.h"
#include "core/RichiestaQ_TB_REC.h"
#include "milling/workbench/FrmGDDT.h"
#include "milling/workbench/Frm_Temp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

class FinestraFrmGDDT : public FrantoioDiProva {
protected:
    std::unique_ptr<FrmGDDT> w;

    void apri(qint16 variante = 0) {
        Apertura apertura;
        apertura.Variante_Menu = variante;
        apertura.Tipo_Lavoro = QStringLiteral("01");
        w.reset(new FrmGDDT(contesto(apertura), lista()));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    template <typename T> T* c(const QString& nome) {
        T* x = w->findChild<T*>(nome);
        EXPECT_NE(x, nullptr) << nome.toStdString();
        return x;
    }
    QLineEdit* m(int i) { return c<QLineEdit>(QStringLiteral("Molitura_%1").arg(i)); }
    QString etichetta(const QString& nome) { return c<QLabel>(nome)->text(); }
    // Types into a field, then moves the focus to another control of the window.
    void scrivi(QLineEdit* campo, const QString& testo, QWidget* poi = nullptr) {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, testo);
        (poi ? poi : c<QWidget>("Tp_Doc_TA05"))->setFocus();
    }
    void periodo() {
        scrivi(c<QLineEdit>("TData"), "01112024", c<QWidget>("TDataF"));
        scrivi(c<QLineEdit>("TDataF"), "30112024");
    }
    void cerca() { QTest::mouseClick(c<QPushButton>("Ricerca_Pesate"), Qt::LeftButton); }
    void clicRiga(int riga) {
        auto* lista = c<QListView>("ListaDoc");
        const QRect r = lista->visualRect(lista->model()->index(riga, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace

TEST_F(FinestraFrmGDDT, OpensInMillingManagement) {
    apri(0);
    EXPECT_EQ(w->windowTitle(), "Gestione della Attività di Molitura con Generazione dei "
                                "Movimenti di Carico/Scarico e DDT di Reso");
    auto* doc = c<QCheckBox>("Doc_No_Elab");
    EXPECT_TRUE(doc->isChecked());
    EXPECT_TRUE(doc->isVisible());
    auto* depositi = c<QComboBox>("Deposito_Sel");
    ASSERT_EQ(depositi->count(), 2);
    EXPECT_EQ(depositi->itemText(1), "002 - Secondo");
    EXPECT_EQ(depositi->currentText(), "000 - Frantoio");
    doc->click();
    EXPECT_EQ(doc->text(), "Ricerca anche Documenti Elaborati");
    EXPECT_FALSE(c<QPushButton>("Cmd_Tutti")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Conferma")->isEnabled());
}

TEST_F(FinestraFrmGDDT, OpensInDeferredInvoicing) {
    apri(1);
    EXPECT_EQ(w->windowTitle(), "Fatturazione della Molitura ai Soci per Olive Conferite");
    EXPECT_EQ(c<QGroupBox>("FrmDtM")->title(), "Data di Fatturazione");
    EXPECT_FALSE(c<QCheckBox>("Doc_No_Elab")->isVisible());
    EXPECT_EQ(c<QComboBox>("Tp_Doc_Sel")->currentIndex(), 0); // fewer than six entries
}

TEST_F(FinestraFrmGDDT, SearchClickAndTheOilField) {
    apri(0);
    periodo();
    cerca();
    ASSERT_EQ(w->banco().righe.size(), 1);
    EXPECT_TRUE(c<QPushButton>("Cmd_Tutti")->isEnabled());
    clicRiga(0);
    EXPECT_TRUE(w->banco().righe[0].selezionata());
    EXPECT_EQ(etichetta("X_Conto_Des"), "C/Terzi");
    EXPECT_EQ(etichetta("Kg_Olive"), "1000");
    EXPECT_EQ(m(0)->text(), "150");
    EXPECT_EQ(etichetta("Resa"), "15");
    EXPECT_EQ(etichetta("Tot_Spesa"), "183");
    EXPECT_EQ(c<QLineEdit>("DT_0")->text(), "05/11/2024");
    EXPECT_FALSE(m(11)->isEnabled());
    EXPECT_TRUE(c<QPushButton>("Conferma")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Cmd_Par")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), m(0));

    scrivi(m(0), "160", m(1));
    EXPECT_EQ(etichetta("Resa"), "16");
    EXPECT_EQ(m(2)->text(), "400");

    m(9)->setFocus();
    QTest::keyClick(m(9), Qt::Key_F6);
    EXPECT_EQ(m(9)->text(), "160");
    m(1)->setFocus();
    EXPECT_EQ(m(14)->text(), "T4");
    EXPECT_EQ(m(37)->text(), "160");
    EXPECT_TRUE(m(26)->isEnabled());

    // F8 in the first tank opens the vessel table on the year of the search's start
    m(26)->setFocus();
    QTest::keyClicks(m(26), "C1");
    QTest::keyClick(m(26), Qt::Key_F8);
    ASSERT_EQ(finestre.aperte.last(), kFinestraQ_TB_REC);
    const Apertura a8 = finestre.aperture.last();
    const auto r = leggiRichiestaQ_TB_REC(a8.Tipo_Lista, a8.Filtro_Lista);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->anno, "2024");
    EXPECT_EQ(r->dataInizio, "01/01/2024");
    EXPECT_EQ(r->dataFine, "31/12/2024");
    EXPECT_EQ(r->deposito, "000");
    EXPECT_EQ(r->codice, "C1");
}

TEST_F(FinestraFrmGDDT, MillingDateBeforeTheLoadIsRefused) {
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    a.dialoghi.svuota();
    scrivi(c<QLineEdit>("DT_5"), "01112024", m(39));
    EXPECT_EQ(testi(), QStringList{"La data di Lavorazione non può essere inferiore alla data "
                                   "di carico delle Olive."});
    EXPECT_EQ(c<QLineEdit>("DT_0")->text(), "05/11/2024");
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("DT_5"));
}

TEST_F(FinestraFrmGDDT, ProcessingDocumentBoxDrivesThePomaceReturn) {
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    auto* documento = c<QCheckBox>("Genera_Mov_4");
    auto* resa = c<QCheckBox>("Genera_Mov_5");
    ASSERT_TRUE(documento->isChecked());
    documento->click();
    EXPECT_FALSE(resa->isChecked());
    EXPECT_FALSE(resa->isEnabled());
    documento->click();
    EXPECT_TRUE(resa->isEnabled());
}

TEST_F(FinestraFrmGDDT, TemperatureDescriptionOfAPhase) {
    finestre.modali[kFinestraFrm_Temp] = [this](const Apertura& apertura) {
        Frm_Temp dialogo(contesto(apertura));
        EXPECT_EQ(dialogo.findChild<QLabel*>("Lb_Temp")->text(), "Temperatura A3");
        auto* des = dialogo.findChild<QLineEdit*>("Des_Temp");
        EXPECT_EQ(des->maxLength(), 25);
        des->clear();
        dialogo.close();
        return dialogo.risposta();
    };
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    QTest::mouseClick(c<QPushButton>("T_3"), Qt::LeftButton);
    ASSERT_EQ(finestre.aperture.size(), 1);
    EXPECT_EQ(finestre.aperture[0].richiesta.toStringList().value(0), "A3");
    EXPECT_TRUE(w->banco().stato.Desc_Temperature[2].descrizione.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), m(7));
}

TEST_F(FinestraFrmGDDT, PartyLookupByCodeOrName) {
    apri(0);
    m(35)->setFocus();
    QTest::keyClicks(m(35), "123");
    QTest::keyClick(m(35), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 9);
    EXPECT_EQ(richieste[0].Filtro_Lista, "000123");
    EXPECT_TRUE(m(35)->text().isEmpty());

    QTest::keyClicks(m(35), "coop");
    QTest::keyClick(m(35), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 2);
    EXPECT_EQ(richieste[1].Tipo_Lista, 11);
    EXPECT_EQ(richieste[1].Filtro_Lista, "coop");
}

TEST_F(FinestraFrmGDDT, QuantityFieldsTakeAZeroAndACommaForAPoint) {
    apri(0);
    periodo();
    cerca();
    clicRiga(0);
    m(2)->setFocus();
    m(2)->clear();
    QTest::keyClick(m(2), Qt::Key_Right);
    EXPECT_EQ(m(2)->text(), "0");
    m(1)->setFocus();
    m(1)->clear();
    QTest::keyClicks(m(1), "18.5");
    EXPECT_EQ(m(1)->text(), "18,5");
}
