/*
 * Drives two minimal windows, one on each register base class, through focus changes, clicks and
 * closes, and checks how the shared frame treats the input. In the register window, rules tied to
 * the boxes run as the focus leaves them and put what they took into public fields, which the
 * tests read beside the messages recorded in a.dialoghi. SetUp() connects the company, a recorded
 * printer and the 2024 exercise; apri() then shows a window and wipes the traces of its opening.
 * The parameter window and failed load tests build their windows themselves, without apri().
 */
#include "registers/FinestraDiRegistro.h"
#include "registers/FinestraParametriRegistro.h"
#include "support/ControlliDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include "core/ControlliFinestra.h"
#include "core/Dispositivo.h"
#include "core/FiltriTasti.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "platform/PasswordVault.h"
#include "platform/StampanteRegistrata.h"
#include "registers/ControlliRegistro.h"
#include "registers/PeriodoRegistro.h"
#include "support/AmbienteTools.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A register window of the least: the frame's year, period, device and buttons, whose rules
// record what they took.
class RegistroDiProva final : public FinestraDiRegistro {
public:
    RegistroDiProva(const ContestoFinestra& contesto, bool caricabile)
        : FinestraDiRegistro(
              contesto,
              {.nome = QStringLiteral("FrmProva"), .titolo = QStringLiteral("Registro di prova")},
              nullptr),
          caricabile_(caricabile) {
        // Called from this body because virtual calls made in the base constructor would not reach
        // the overrides below. By now caricabile_ and the fields with initialisers are set, so
        // Form_Load() can read and write them.
        costruisciECarica();
    }

    // Written by two rules: the one of the year box, and the one of the end date, which puts the
    // year of an accepted date here.
    qint16 anno = 0;
    QString inizio;
    QString fine;
    QChar separatore;
    // Counts the times the year rule went on to the window; a refused year leaves it alone.
    int dopoAnno = 0;
    int dopoFine = 0;
    QString statoLetto;
    SceltaFinestraRegistro scelta;
    // The panel as read while the run is on, since it is empty again once the run is over.
    QStringList pannelloDurante;
    QString fuocoDellaCorsa;

private:
    void costruisci() override {
        creaAnno(QStringLiteral("Esercizio"), QStringLiteral("Esercizio da stampare"), true);
        creaDeposito();
        creaPeriodo(true);
        tipo_ = creaTipoStampa(*this, QStringLiteral("Tipo stampa"), {}, AvvisoOpzione::Clic, {});
        auto* principale = new QVBoxLayout(this);
        principale->addLayout(grigliaAnnoEPeriodo());
        principale->addWidget(tipo_.cornice);
        principale->addWidget(direzione_.cornice());
        principale->addWidget(direzione_.corniceStampante());
        principale->addLayout(rigaPulsanti({pulsanteOk(), pulsanteFineLavoro(*this)}));
        principale->addWidget(pannello_);
        principale->addWidget(creaRigaAzienda());
        // The year goes into anno, and the inner function runs only for an accepted year. Copying
        // statoEsercizio_ there shows that the state of the exercise is already known at that
        // point.
        regole_.aggiungi(annoSel_, [this] {
            return uscitaAnno(anno, Esercizio::Controllato, [this] {
                ++dopoAnno;
                statoLetto = statoEsercizio_;
            });
        });
        // Never refuses: it only keeps the start as year, month and day text for the end rule, so
        // 10/05/2024 is held as 20240510.
        regole_.aggiungi(tData_, [this] {
            inizio = PeriodoRegistro::aaaammgg(tData_->testoData());
            return EsitoRegola{};
        });
        // The start compared is the one stored when TData was last left. The date goes into fine
        // before the check, so a refused end is held there too, while anno and dopoFine change
        // only for an accepted one.
        regole_.aggiungi(tDataF_, [this] {
            fine = PeriodoRegistro::aaaammgg(tDataF_->testoData());
            return uscitaFine(inizio, fine, QStringLiteral("TDataF"), &anno,
                              [this] { ++dopoFine; });
        });
        regole_.aggiungi(direzione_.sepCampo(), [this] { return uscitaSeparatore(separatore); });
    }
    void Form_Load() override {
        scelteIniziali();
        separatoreIniziale(separatore);
        // The year must be one that SetUp() gives an exercise: the window starts in this box, and
        // a refused year would keep the focus there when apri() moves it away.
        annoSel_->setText(QStringLiteral("2024"));
        mostraStampante();
        // Stands for the outcome of a real load; with false the window closes as it is shown.
        caricata_ = caricabile_;
    }
    void CmdOK_Click() override {
        scelteDellaFinestra(scelta);
        // The function passed in is the work of the run: its argument writes to the panel, and the
        // name it returns is the box that takes the focus afterwards.
        fuocoDellaCorsa = esegui([this](const auto& pannello) {
            pannello(QStringLiteral("Elaborazione in corso"));
            pannelloDurante << pannello_->text();
            return QStringLiteral("TData");
        });
        tornaA(fuocoDellaCorsa);
    }

    bool caricabile_;
};

// A parameter window whose store at closing answers as the test says.
class ParametriDiProva final : public FinestraParametriRegistro {
public:
    ParametriDiProva(const ContestoFinestra& contesto, bool caricabile)
        : FinestraParametriRegistro(
              contesto,
              {.nome = QStringLiteral("Par_Prova"), .titolo = QStringLiteral("Parametri di prova")},
              {}, nullptr),
          caricabile_(caricabile) {
        costruisciECarica();
    }

    bool salvabile = true;
    // Counts the stores that succeeded, while tentativi counts each time the window asked; the gap
    // between the two is the refusals.
    int salvataggi = 0;
    int tentativi = 0;

private:
    void costruisci() override {
        auto* principale = new QVBoxLayout(this);
        principale->addWidget(
            casellaParametro(QStringLiteral("Cod_Doc_0"), 3, TipoCampo::Testo, true));
        principale->addWidget(pulsanteOk());
    }
    void Form_Load() override { caricata_ = caricabile_; }
    // False keeps the window open. The attempt is counted before salvabile is looked at, so a
    // refusal leaves its trace as well.
    bool salvaAllaChiusura() override {
        ++tentativi;
        if (!salvabile)
            return false;
        ++salvataggi;
        return true;
    }

    bool caricabile_;
};

class FinestreRegistro : public StatoSuiteDiProva {
protected:
    // Being a member of the derived fixture, it is destroyed before the state in the base from
    // which its context was made.
    std::unique_ptr<RegistroDiProva> finestra;

    void SetUp() override {
        // A fatal failure inside a helper ends only the helper; this wrapper ends SetUp() as well.
        ASSERT_NO_FATAL_FAILURE(
            connettiStato(QStringLiteral("Azienda di prova"), QStringLiteral("AZ1")));
        auto stampante = std::make_unique<StampanteRegistrata>();
        stampante->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        stato.stampa.usaStampante(std::move(stampante));
        // The blanks around the A are deliberate: the year test expects the window to hold "A",
        // without them. No exercise is added for 2031, which that test needs to be refused.
        a.esegui(a.archivi(),
                 "INSERT OR REPLACE INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
                 "cod_attivita_cont, ind_stato_eserc_mg) VALUES ('AZ1', 2024, '01', ' A ')");
    }
    ContestoFinestra contesto() {
        return ContestoFinestra(stato, finestre, parametri, Apertura{},
                                ContestoFinestra::Origine::Menu);
    }
    void apri(bool caricabile = true) {
        finestra = std::make_unique<RegistroDiProva>(contesto(), caricabile);
        mostraFinestraDiProva(finestra.get());
        // Out of the year box the window starts in, with nothing recorded yet.
        c(QStringLiteral("CmdOK"))->setFocus();
        // Leaving the year box runs its rule on 2024, so the year and the count are put back to 0
        // for the test to see only its own actions.
        a.dialoghi.svuota();
        finestra->anno = 0;
        finestra->dopoAnno = 0;
    }
    // The default type is enough where only the focus matters. A missing name fails the test with
    // the name in the message.
    template <typename T = QWidget> T* c(const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    // The text typed into a box, then the focus taken elsewhere, as the user does.
    void scrivi(const QString& nome, const QString& testo, const QString& poi) {
        // The focus comes first, so that moving it to the other widget is a real exit from this
        // box and runs its rule on the new text.
        auto* campo = c<QLineEdit>(nome);
        campo->setFocus();
        campo->setText(testo);
        c(poi)->setFocus();
    }
    QStringList testi() const { return a.dialoghi.testi(); }
};

// The value of anno does not tell whether a year was accepted: 2031 is refused and yet stays
// there. The count in dopoAnno and the focus do tell.
TEST_F(FinestreRegistro, TheYearIsTakenOnlyWhenTheStockHasItsExercise) {
    const QString mancante =
        QStringLiteral("L'esercizio Selezionato non esiste su q/.Impossibile proseguire");
    const struct {
        const char* testo;
        bool preso;    // the box is left, the rule went on to the window
        qint16 anno;   // the year the window holds after it
        QString detto; // the message shown, "" none
    } casi[] = {
        {"1999", false, 0, QString()},   // before 2000: the box keeps the focus, untold
        {"2031", false, 2031, mancante}, // no such exercise: told
        {"", false, 0, mancante},        // an empty box asks for year 0
        {"2024", true, 2024, QString()},
        {"2024,", true, 2024, QString()}, // the leading figures, as the suite reads a year
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.testo);
        // A new window for each case, so that the count, the year and the messages start from
        // nothing.
        apri();
        scrivi(QStringLiteral("Anno_Sel"), QString::fromUtf8(caso.testo), QStringLiteral("TData"));
        EXPECT_EQ(finestra->anno, caso.anno);
        EXPECT_EQ(finestra->dopoAnno, caso.preso ? 1 : 0);
        EXPECT_EQ(c(QStringLiteral("Anno_Sel"))->hasFocus(), !caso.preso);
        EXPECT_EQ(testi(), caso.detto.isEmpty() ? QStringList() : QStringList{caso.detto});
        if (caso.preso) {
            EXPECT_EQ(finestra->statoLetto, "A");
        }
    }
}

TEST_F(FinestreRegistro, AnEmptyYearTakesTheCurrentOneOnEnteringAndShowsItsHelp) {
    apri();
    // The focus is on CmdOK here, so clearing the box does not run its exit rule; entering it is
    // what fills in the year.
    c<QLineEdit>(QStringLiteral("Anno_Sel"))->clear();
    c(QStringLiteral("TData"))->setFocus();
    c(QStringLiteral("Anno_Sel"))->setFocus();
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("Anno_Sel"))->text(),
              QString::number(QDate::currentDate().year()));
    EXPECT_EQ(c<QLabel>(QStringLiteral("pannello"))->text(), "Esercizio da stampare");
}

TEST_F(FinestreRegistro, AnEndBeforeTheStartIsRefusedAndARealEndGivesTheYear) {
    apri();
    scrivi(QStringLiteral("TData"), QStringLiteral("10/05/2024"), QStringLiteral("TDataF"));
    scrivi(QStringLiteral("TDataF"), QStringLiteral("01/05/2024"), QStringLiteral("CmdOK"));
    EXPECT_EQ(testi(), QStringList{"La Data Finale deve essere superiore alla data Iniziale"});
    EXPECT_TRUE(c(QStringLiteral("TDataF"))->hasFocus());
    EXPECT_EQ(finestra->anno, 0);
    EXPECT_EQ(finestra->dopoFine, 0);

    a.dialoghi.svuota();
    // The end falls in another year than the start, which proves that 2025 was taken from the end
    // date.
    scrivi(QStringLiteral("TDataF"), QStringLiteral("31/05/2025"), QStringLiteral("CmdOK"));
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(finestra->anno, 2025);
    EXPECT_EQ(finestra->dopoFine, 1);

    // An empty end is no end: nothing refused, the year left as it is.
    scrivi(QStringLiteral("TDataF"), QString(), QStringLiteral("CmdOK"));
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(finestra->anno, 2025);
    EXPECT_EQ(finestra->dopoFine, 1);
}

// The box holds the decimal code of a character: 124 is the vertical bar and 9 the tab.
TEST_F(FinestreRegistro, TheSeparatorStartsAt124ClosedAndARefusedCodeKeepsTheBox) {
    apri();
    auto* separatore = c<QLineEdit>(QStringLiteral("Sep_Campo"));
    EXPECT_EQ(separatore->text(), "124");
    EXPECT_FALSE(separatore->isEnabled());
    EXPECT_EQ(finestra->separatore, QChar(u'|'));
    // Choosing the file device opens the box. It must come before the typing, because a disabled
    // box cannot take the focus.
    c<QRadioButton>(QStringLiteral("dstampa_2"))->click();
    scrivi(QStringLiteral("Sep_Campo"), QStringLiteral("9"), QStringLiteral("TData"));
    EXPECT_EQ(finestra->separatore, QChar(u'\t'));
    EXPECT_TRUE(testi().isEmpty());
    scrivi(QStringLiteral("Sep_Campo"), QStringLiteral("999"), QStringLiteral("TData"));
    EXPECT_EQ(testi().size(), 1);
    EXPECT_TRUE(separatore->hasFocus());
    // The refused 999 leaves the tab accepted before it in place.
    EXPECT_EQ(finestra->separatore, QChar(u'\t'));
}

TEST_F(FinestreRegistro, OkHandsTheChoicesToTheRunWithItsProgressInThePanel) {
    apri();
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("Tstampa_0"))->isChecked());
    EXPECT_TRUE(c<QRadioButton>(QStringLiteral("dstampa_0"))->isChecked());
    EXPECT_EQ(c<QLabel>(QStringLiteral("Ultima_riga"))->text(), "Azienda di prova");
    // The texts are set without moving the focus, so the choices checked below come from the boxes
    // as they stand at the click.
    c<QLineEdit>(QStringLiteral("Anno_Sel"))->setText(QStringLiteral("2024"));
    c<QLineEdit>(QStringLiteral("TData"))->setText(QStringLiteral("01/05/2024"));
    c<QLineEdit>(QStringLiteral("TDataF"))->setText(QStringLiteral("31/05/2024"));
    c<QRadioButton>(QStringLiteral("Tstampa_1"))->click();
    c<QRadioButton>(QStringLiteral("dstampa_2"))->click();
    c<QPushButton>(QStringLiteral("CmdOK"))->click();

    const SceltaFinestraRegistro& s = finestra->scelta;
    EXPECT_EQ(s.Tstampa, 1);
    EXPECT_EQ(s.dispositivo, Dispositivo::File);
    EXPECT_EQ(s.TData, "01/05/2024");
    EXPECT_EQ(s.TDataF, "31/05/2024");
    EXPECT_EQ(s.Anno_Sel, "2024");
    EXPECT_EQ(s.titolo, "Registro di prova");
    EXPECT_EQ(finestra->pannelloDurante, QStringList{"Elaborazione in corso"});
    EXPECT_TRUE(c<QLabel>(QStringLiteral("pannello"))->text().isEmpty());
    EXPECT_TRUE(c(QStringLiteral("TData"))->hasFocus());
}

TEST_F(FinestreRegistro, AWindowWhoseLoadFailedClosesAsItIsShown) {
    finestra = std::make_unique<RegistroDiProva>(contesto(), false);
    // The unique_ptr owns the window, so Qt must not delete it at the close too.
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(finestra->caricata());
    finestra->show();
    // Runs the event loop until the window is hidden, so the check holds even if the close comes
    // after show() returns.
    QTRY_VERIFY(!finestra->isVisible());
}

TEST_F(FinestreRegistro, AParameterWindowStoresOnceAtTheCloseItAllows) {
    auto parametriFinestra = std::make_unique<ParametriDiProva>(contesto(), true);
    ParametriDiProva& p = *parametriFinestra;
    p.setAttribute(Qt::WA_DeleteOnClose, false);
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));

    // A store refused keeps the window open; the next close stores.
    p.salvabile = false;
    EXPECT_FALSE(p.close());
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.salvataggi, 0);
    p.salvabile = true;
    // OK closes the window through the same store as close() does, and this time it is allowed.
    p.findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.salvataggi, 1);
    // Closed again, it does not store again.
    p.show();
    p.close();
    // Two attempts in all, the refused one and the stored one: the close after the second show()
    // did not even ask.
    EXPECT_EQ(p.tentativi, 2);
    EXPECT_EQ(p.salvataggi, 1);
}

TEST_F(FinestreRegistro, AParameterWindowThatDidNotLoadStoresNothing) {
    auto parametriFinestra = std::make_unique<ParametriDiProva>(contesto(), false);
    ParametriDiProva& p = *parametriFinestra;
    p.setAttribute(Qt::WA_DeleteOnClose, false);
    p.show();
    QTRY_VERIFY(!p.isVisible());
    // Counting attempts rather than stores shows that the window was never asked to save boxes it
    // had not loaded.
    EXPECT_EQ(p.tentativi, 0);
}

} // namespace
