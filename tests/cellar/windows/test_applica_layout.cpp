/*
 * Applies computed layouts to a bare QWidget whose children carry the cellar window's control
 * names, and checks the effect on real Qt controls without a database. Personalizza_Form,
 * Pulisci_Campi_Operazione and didascaliaCambioTipoImpresa produce the layouts, and applicaLayout
 * carries them out on the controls. SetUp gives many controls a starting content that differs from
 * the expected result, so a layout that does nothing is noticed. Several tests apply layouts one
 * after another to the same widget, because what a layout leaves untouched matters as much as what
 * it sets.
 */
#include "cellar/layouts/LayoutOperazione.h"
#include "cellar/layouts/PuliziaOperazione.h"
#include "cellar/windows/ApplicaLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The part of the cellar window that the layouts touch, with the window's control names.
class ApplicaLayoutSullaFinestra : public ::testing::Test {
protected:
    // Owns every control made by aggiungi, which are destroyed with it. It is never shown in these
    // tests.
    QWidget finestra;

    template <typename W> W* aggiungi(const QString& nome) {
        auto* w = new W(&finestra);
        w->setObjectName(nome);
        return w;
    }
    template <typename W> void serie(const char* nome, int da, int a) {
        // Both ends are included: serie("Contr", 0, 22) makes 23 fields, Contr_0 to Contr_22.
        for (int i = da; i <= a; ++i)
            aggiungi<W>(QStringLiteral("%1_%2").arg(QString::fromLatin1(nome)).arg(i));
    }

    void SetUp() override {
        serie<QGroupBox>("Frm_Car", 0, 2);
        serie<QGroupBox>("Frm_Rec", 0, 2);
        for (const char* riquadro : {"Frm_Inv", "Frm_Nt_Ri", "Frm_Appr", "Frm_Dop", "Frm_Car_Var"})
            aggiungi<QGroupBox>(QString::fromLatin1(riquadro));
        serie<QCheckBox>("Ciclo_Inv", 0, 3);
        aggiungi<QCheckBox>("Inizio_Aff");
        for (const char* etichetta : {"Lb_CliFor", "Des_Cli_For", "Des_Op"})
            aggiungi<QLabel>(QString::fromLatin1(etichetta))->setText("Cli/Fornit");
        serie<QLabel>("Capacita", 0, 5);
        serie<QLabel>("Lb_Um", 0, 9);
        serie<QLabel>("Des_Art", 0, 2);
        serie<QLabel>("Lb_Lotto", 0, 2);
        serie<QLineEdit>("Cli_For", 0, 1);
        serie<QLineEdit>("DT", 0, 9);
        serie<QLineEdit>("Contr", 0, 22);
        serie<QLineEdit>("Num_Doc", 0, 5);
        serie<QLineEdit>("Alf_Doc", 0, 1);
        serie<QLineEdit>("Cod_Art", 0, 2);
        serie<QLineEdit>("Qta", 0, 2);
        serie<QLineEdit>("Prezzo", 0, 2);
        aggiungi<QLineEdit>("Ora_Reg");
        serie<QPlainTextEdit>("Nota", 0, 2);
        // The combos start on their last entry and the lists on their second row, so a reset to
        // the first entry or to an empty list can be told from the starting state.
        for (int i = 0; i <= 2; ++i) {
            auto* vasi = aggiungi<QComboBox>(QStringLiteral("Lista_Rec_%1").arg(i));
            vasi->addItems({QString(), "V01", "V02"});
            vasi->setCurrentIndex(2);
            auto* righe = aggiungi<QListWidget>(QStringLiteral("List_Mov_%1").arg(i));
            righe->addItems({"riga 1", "riga 2"});
            righe->setCurrentRow(1);
        }
        aggiungi<QListWidget>("List_Note")->addItem("nota");
        for (const char* barra : {"Rec_Pie_0", "Rec_Pie_1", "Per_Pie_0", "Per_Pie_1"}) {
            auto* b = aggiungi<QProgressBar>(QString::fromLatin1(barra));
            // Starts at 30 of 100, so that a gauge sent to its maximum visibly changes.
            b->setRange(0, 100);
            b->setValue(30);
        }
        // A capacity other than 0, the value that the reset has to write.
        for (int i = 0; i <= 5; ++i)
            figlio<QLabel>(QStringLiteral("Capacita_%1").arg(i))->setText("120");
    }

    template <typename W> W* figlio(const QString& nome) {
        // findChild matches the type as well as the name, so a control of the right name but
        // another class is reported here too. The name is printed before the caller uses the null
        // pointer.
        W* w = finestra.findChild<W*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    QColor base(const QString& nome) {
        return figlio<QWidget>(nome)->palette().color(QPalette::Base);
    }

    void vino(qint16 indice) {
        // The texts and the counterpart are the same at each call and only the index varies, so
        // differences between two calls come from the index or from what the earlier layout left
        // behind.
        DatiLayoutOperazione d;
        d.Ind_Operazione = indice;
        d.desOp = QStringLiteral("Acquisto");
        d.indControparte = QStringLiteral("2");
        applicaLayout(finestra, Personalizza_Form(d).layout);
    }
};

TEST_F(ApplicaLayoutSullaFinestra, PurchaseThenBottlingKeepsTheSupplierLabel) {
    vino(16);
    EXPECT_EQ(figlio<QLabel>("Lb_CliFor")->text(), QStringLiteral("Fornitore"));
    EXPECT_EQ(figlio<QGroupBox>("Frm_Car_0")->title(),
              QStringLiteral("Prodotto da Caricare per Acquisto"));
    // The label was "Cli/Fornit" at the start and "Fornitore" after index 16. Index 0 retitles the
    // load boxes but must not bring the first text back.
    vino(0);
    EXPECT_EQ(figlio<QLabel>("Lb_CliFor")->text(), QStringLiteral("Fornitore"));
    EXPECT_EQ(figlio<QGroupBox>("Frm_Car_0")->title(),
              QStringLiteral("Prodotto Imbottigliato da Caricare"));
    // The blank at the end belongs to the title and is compared with it.
    EXPECT_EQ(figlio<QGroupBox>("Frm_Car_1")->title(),
              QStringLiteral("Prodotto Sfuso da Scaricare "));
    // The controls are all direct children of finestra here, so isEnabled tells what was set on
    // the control itself and not the state of a group box around it.
    EXPECT_FALSE(figlio<QGroupBox>("Frm_Rec_0")->isEnabled());
    EXPECT_TRUE(figlio<QGroupBox>("Frm_Rec_1")->isEnabled());
    EXPECT_TRUE(figlio<QCheckBox>("Ciclo_Inv_3")->isEnabled());
    EXPECT_FALSE(figlio<QCheckBox>("Ciclo_Inv_0")->isEnabled());
    EXPECT_TRUE(figlio<QCheckBox>("Inizio_Aff")->isEnabled());
}

TEST_F(ApplicaLayoutSullaFinestra, SealAnnotationThenAnotherTypeHidesItAndReopensTheDatesInWhite) {
    // Taken from the running application, because the button colour depends on the platform style
    // and palette.
    const QColor facciaPulsante = QApplication::palette().color(QPalette::Button);
    // A title set beforehand shows that index 26 leaves this box's caption alone: it must still
    // read "Prima" afterwards.
    figlio<QGroupBox>("Frm_Car_1")->setTitle("Prima");
    vino(26);
    // isHidden tells whether the control itself was hidden. isVisible would be false for all of
    // them, since the parent is not shown.
    EXPECT_FALSE(figlio<QGroupBox>("Frm_Nt_Ri")->isHidden());
    EXPECT_TRUE(figlio<QGroupBox>("Frm_Nt_Ri")->isEnabled());
    EXPECT_FALSE(figlio<QLineEdit>("DT_2")->isEnabled());
    EXPECT_EQ(base("DT_2"), facciaPulsante);
    EXPECT_EQ(base("DT_3"), facciaPulsante);
    EXPECT_EQ(figlio<QGroupBox>("Frm_Car_1")->title(), QStringLiteral("Prima"));
    EXPECT_EQ(figlio<QGroupBox>("Frm_Car_0")->title(), QString());

    vino(22);
    EXPECT_TRUE(figlio<QGroupBox>("Frm_Nt_Ri")->isHidden());
    EXPECT_FALSE(figlio<QGroupBox>("Frm_Nt_Ri")->isEnabled());
    // The grey background lives in the field's own palette and does not go away when the field is
    // enabled again, so both the state and the colour have to be restored.
    for (const char* data : {"DT_2", "DT_3"}) {
        EXPECT_TRUE(figlio<QLineEdit>(data)->isEnabled()) << data;
        EXPECT_EQ(base(data), QColor(Qt::white)) << data;
    }
}

TEST_F(ApplicaLayoutSullaFinestra, TickOfInizioFollowsTheIndex) {
    // A new QCheckBox is unticked, so this tick can only come from the layout.
    vino(21);
    EXPECT_TRUE(figlio<QCheckBox>("Ciclo_Inv_0")->isChecked());
    EXPECT_TRUE(figlio<QCheckBox>("Ciclo_Inv_0")->isEnabled());
    vino(14); // leaves the tick as it is
    EXPECT_TRUE(figlio<QCheckBox>("Ciclo_Inv_0")->isChecked());
    // Tick and enabled state are set independently: after index 14 the box is still ticked but can
    // no longer be changed.
    EXPECT_FALSE(figlio<QCheckBox>("Ciclo_Inv_0")->isEnabled());
    vino(16);
    EXPECT_FALSE(figlio<QCheckBox>("Ciclo_Inv_0")->isChecked());
    EXPECT_TRUE(figlio<QCheckBox>("Ciclo_Inv_0")->isEnabled());
}

TEST_F(ApplicaLayoutSullaFinestra, ResetKeepsAnnotationAndBatchEmptiesVesselsAndCapacities) {
    // Contr_11 and Contr_3 belong to the same series but are treated differently by the reset: the
    // first keeps its text and the second is emptied. The rule goes by single control, not by
    // series.
    figlio<QLineEdit>("Contr_11")->setText("Annotazione");
    figlio<QLineEdit>("Num_Doc_4")->setText("P12");
    figlio<QLineEdit>("Contr_3")->setText("A");
    figlio<QLineEdit>("Cod_Art_0")->setText("ART");
    figlio<QPlainTextEdit>("Nota_0")->setPlainText("Nota");

    int barre = 0;
    // The third argument supplies a hook that is called with each gauge. Here it only counts, and
    // the four calls expected below match Rec_Pie_0, Rec_Pie_1, Per_Pie_0 and Per_Pie_1.
    applicaLayout(finestra, Pulisci_Campi_Operazione(false, QString()).layout, {[&barre](QWidget&) {
                      ++barre;
                  }});

    EXPECT_EQ(figlio<QLineEdit>("Contr_11")->text(), QStringLiteral("Annotazione"));
    EXPECT_EQ(figlio<QLineEdit>("Num_Doc_4")->text(), QStringLiteral("P12"));
    EXPECT_EQ(figlio<QLineEdit>("Contr_3")->text(), QString());
    EXPECT_EQ(figlio<QLineEdit>("Cod_Art_0")->text(), QString());
    EXPECT_EQ(figlio<QPlainTextEdit>("Nota_0")->toPlainText(), QString());
    EXPECT_FALSE(figlio<QPlainTextEdit>("Nota_0")->isEnabled());
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(figlio<QComboBox>(QStringLiteral("Lista_Rec_%1").arg(i))->currentIndex(), 0);
        // The combo goes back to its empty first line but keeps its entries, while the movement
        // lists lose their rows.
        EXPECT_EQ(figlio<QComboBox>(QStringLiteral("Lista_Rec_%1").arg(i))->count(), 3);
        EXPECT_EQ(figlio<QListWidget>(QStringLiteral("List_Mov_%1").arg(i))->count(), 0);
    }
    EXPECT_EQ(figlio<QListWidget>("List_Note")->count(), 0);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(figlio<QLabel>(QStringLiteral("Capacita_%1").arg(i))->text(),
                  QStringLiteral("0"));
    EXPECT_EQ(barre, 4);
    EXPECT_TRUE(figlio<QGroupBox>("Frm_Dop")->isHidden());
}

TEST_F(ApplicaLayoutSullaFinestra, GaugeWithoutHookGoesToItsMaximum) {
    applicaLayout(finestra, Pulisci_Campi_Operazione(true, QString()).layout);
    // With no hook given, applicaLayout moves the bar itself: from the 30 of SetUp to the 100 that
    // ends its range.
    EXPECT_EQ(figlio<QProgressBar>("Rec_Pie_0")->value(), 100);
    EXPECT_EQ(figlio<QProgressBar>("Per_Pie_1")->value(), 100);
}

TEST_F(ApplicaLayoutSullaFinestra, OilLayoutOpensTheRecipientAndCaptionsTheLoad) {
    DatiLayoutOperazione d;
    d.olio = true;
    d.codDoc = QStringLiteral("Z+");
    d.configurazioneOlio = QStringLiteral("Z  + O");
    d.indControparte = QStringLiteral("1");
    d.codiciCliFor2 = QStringLiteral("A1 Z  T3 ");
    applicaLayout(finestra, Personalizza_Form(d).layout);
    EXPECT_EQ(figlio<QGroupBox>("Frm_Car_0")->title(), QStringLiteral("Carico/Acquisto"));
    EXPECT_TRUE(figlio<QGroupBox>("Frm_Car_0")->isEnabled());
    // The load box is open while the first vessel box is closed, and Cod_Art_1 below shows the
    // button colour of a closed field.
    EXPECT_FALSE(figlio<QGroupBox>("Frm_Rec_0")->isEnabled());
    EXPECT_TRUE(figlio<QLineEdit>("Cli_For_1")->isEnabled());
    EXPECT_EQ(base("Cli_For_1"), QColor(Qt::white));
    EXPECT_TRUE(figlio<QLineEdit>("Cli_For_0")->isEnabled());
    EXPECT_EQ(base("Cod_Art_1"), QApplication::palette().color(QPalette::Button));

    // A layout that carries a caption, applied on top of the previous one. The title is a fixed
    // beginning followed by the text passed in.
    applicaLayout(finestra,
                  didascaliaCambioTipoImpresa(QStringLiteral("2 - Confezionatore/Etichettatore")));
    EXPECT_EQ(
        figlio<QGroupBox>("Frm_Car_Var")->title(),
        QStringLiteral("Scelta Tipo Operazione per Inpresa: 2 - Confezionatore/Etichettatore"));
}

} // namespace
