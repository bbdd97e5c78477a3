/*
 * Drives the print destination controls, built inside a plain QWidget, and checks what each choice
 * enables and which device it gives. The fixture shares one loading flag with the controls: they
 * raise it while the printer window or an error message is open and lower it afterwards, and hooks
 * in the fake environment read it at that moment. The remaining tests cover the options that
 * change names, texts and layout, and the rule that turns the separator field into a character.
 */
#include "core/DirezioneStampa.h"

#include "core/StatoStampa.h"
#include "test_stampante_ambiente.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The order of the members matters: direzione is built from the three before it, so it must be
// declared last. It writes to inCaricamento itself, not to a copy, which is how the tests can
// follow the flag.
struct Finestra {
    AmbienteStampa ambiente;
    QWidget finestra;
    qint16 inCaricamento = 0;
    DirezioneStampa direzione;

    explicit Finestra(const DirezioneStampa::Opzioni& opzioni = {})
        : direzione(finestra, ambiente.stato, inCaricamento, opzioni) {}

    QLabel* nomeStampante() const {
        return direzione.corniceStampante()->findChild<QLabel*>(QStringLiteral("Nome_Stampante"));
    }
};

} // namespace

TEST(DirezioneStampa, EachChoiceEnablesItsOwnControlsAndGivesItsDevice) {
    struct Caso {
        int indice;
        bool scegliAttivo;
        bool separatoreAperto;
        qint16 dispositivo;
    };
    Finestra f;
    f.direzione.opzione(2)->setChecked(true); // a start other than the printer
    // setChecked on a button that is already checked emits no signal, so the start on button 2
    // makes the first case a real change. The last case comes back from File, to see that the
    // separator closes and the printer button opens again.
    for (const Caso& c :
         {Caso{0, true, false, Dispositivo::Stampa}, Caso{1, false, false, Dispositivo::Video},
          Caso{2, false, true, Dispositivo::File}, Caso{0, true, false, Dispositivo::Stampa}}) {
        SCOPED_TRACE(c.indice);
        f.direzione.opzione(c.indice)->setChecked(true);
        EXPECT_EQ(f.direzione.scegli()->isEnabled(), c.scegliAttivo);
        EXPECT_EQ(f.direzione.sepCampo()->isEnabled(), c.separatoreAperto);
        EXPECT_EQ(f.direzione.dispositivo(), c.dispositivo);
    }
}

TEST(DirezioneStampa, ClickOnlyChoiceIgnoresAButtonCheckedByTheCode) {
    DirezioneStampa::Opzioni opzioni;
    opzioni.avviso = AvvisoOpzione::Clic;
    Finestra f(opzioni);
    f.direzione.opzione(0)->setChecked(true);
    // Enabled by hand to leave a mark: if the setChecked on the next line ran the choice's rule,
    // File would disable it. The device still changes to File, since it follows the checked button
    // and not the click.
    f.direzione.scegli()->setEnabled(true);
    f.direzione.opzione(2)->setChecked(true);
    EXPECT_TRUE(f.direzione.scegli()->isEnabled());
    EXPECT_EQ(f.direzione.dispositivo(), Dispositivo::File);
    f.direzione.opzione(1)->click();
    EXPECT_FALSE(f.direzione.scegli()->isEnabled());
    f.direzione.opzione(2)->click();
    EXPECT_TRUE(f.direzione.sepCampo()->isEnabled());
}

TEST(DirezioneStampa, AFinalPrintTurnsVideoOffAndTakesThePrinter) {
    Finestra f;
    f.direzione.opzione(1)->setChecked(true);
    // Video is the checked choice here, so turning it off must also move the choice to the
    // printer. Lifting the limit later enables Video again but leaves the File choice alone.
    f.direzione.soloStampanteOFile(true);
    EXPECT_FALSE(f.direzione.opzione(1)->isEnabled());
    EXPECT_EQ(f.direzione.dispositivo(), Dispositivo::Stampa);
    EXPECT_TRUE(f.direzione.scegli()->isEnabled());

    f.direzione.opzione(2)->setChecked(true);
    f.direzione.soloStampanteOFile(false);
    EXPECT_TRUE(f.direzione.opzione(1)->isEnabled());
    EXPECT_EQ(f.direzione.dispositivo(), Dispositivo::File);
}

TEST(DirezioneStampa, ChoosingAPrinterRaisesTheLoadingFlagAndShowsThePrinterChosen) {
    Finestra f;
    f.inCaricamento = 0;
    qint16 duranteLaScelta = -1;
    // Plays the user's choice while the printer window is open. The start value -1 would remain if
    // the hook did not run, so the 1 expected below proves both that it ran and that the flag was
    // up.
    f.ambiente.sceltaNellaFinestra = [&f, &duranteLaScelta](StatoStampa& s) {
        duranteLaScelta = f.inCaricamento;
        f.ambiente.scegli(AmbienteStampa::chiaveAghi());
        s.parametri.Indice_Stampante = 1;
        s.parametri.Stampante_Impostata = 1;
    };
    f.direzione.scegli()->click();
    EXPECT_EQ(f.ambiente.frmlstampMostrata, 1);
    EXPECT_EQ(duranteLaScelta, 1);
    EXPECT_EQ(f.inCaricamento, 0);
    EXPECT_EQ(f.nomeStampante()->text(), "Aghi Magazzino su \\\\srv\\lq");
}

TEST(DirezioneStampa, FramesCarryTheNamesAndTextsAsked) {
    DirezioneStampa::Opzioni opzioni;
    opzioni.nomeCornice = QStringLiteral("Frame_dstampa");
    opzioni.didascalie = {QStringLiteral("Su Stampante"), QStringLiteral("Su Video"),
                          QStringLiteral("Su file")};
    opzioni.etichettaSeparatore = false;
    opzioni.nomeStampantePrima = true;
    Finestra f(opzioni);
    EXPECT_EQ(f.direzione.cornice()->objectName(), "Frame_dstampa");
    EXPECT_EQ(f.direzione.opzione(1)->objectName(), "dstampa_1");
    EXPECT_EQ(f.direzione.opzione(1)->text(), "Su Video");
    // The choice frame holds no other label, so an empty list means that the separator's caption
    // was left out.
    EXPECT_TRUE(f.direzione.cornice()->findChildren<QLabel*>().isEmpty());
    const auto* strato = f.direzione.corniceStampante()->layout();
    EXPECT_EQ(strato->itemAt(0)->widget(), f.nomeStampante());
    EXPECT_EQ(strato->itemAt(1)->widget(), f.direzione.scegli());
}

TEST(DirezioneStampa, SeparatorRuleTakesACodeAndRefusesAControlCharacter) {
    struct Caso {
        const char* scritto;
        const char* mostrato;
        bool preso;
        QChar separatore;
    };
    // The field holds a character code in decimal: 59 gives a semicolon, 9 a tab, and an empty
    // field is filled with 124, the vertical bar. 10 is a control character and 300 is beyond one
    // byte, so both are refused and the text stays as typed.
    for (const Caso& c : {Caso{"", "124", true, QChar(u'|')}, Caso{"9", "9", true, QChar(u'\t')},
                          Caso{"59", "59", true, QChar(u';')}, Caso{"10", "10", false, QChar()},
                          Caso{"300", "300", false, QChar()}}) {
        SCOPED_TRACE(c.scritto);
        Finestra f;
        qint16 duranteIlMessaggio = -1;
        f.ambiente.dialoghi.allaVoce(
            [&f, &duranteIlMessaggio] { duranteIlMessaggio = f.inCaricamento; });
        // A character that none of the accepted cases yields, so a refusal that still changed the
        // separator would show.
        QChar separatore(u'#');
        f.direzione.sepCampo()->setText(QString::fromUtf8(c.scritto));
        const EsitoRegola e = f.direzione.uscitaSepCampo(f.ambiente.dialoghi, separatore);
        EXPECT_EQ(f.direzione.sepCampo()->text(), c.mostrato);
        if (c.preso) {
            EXPECT_EQ(separatore, c.separatore);
            EXPECT_EQ(e, EsitoRegola{});
            EXPECT_TRUE(f.ambiente.dialoghi.voci().isEmpty());
        } else {
            EXPECT_EQ(separatore, QChar(u'#'));
            EXPECT_EQ(e.fuoco, "Sep_Campo");
            ASSERT_EQ(f.ambiente.dialoghi.voci().size(), 1);
            EXPECT_EQ(f.ambiente.dialoghi.voci().front().testo, "Valore non ammesso.");
            EXPECT_EQ(f.ambiente.dialoghi.voci().front().titolo, "Errore");
            EXPECT_EQ(duranteIlMessaggio, 1);
            EXPECT_EQ(f.inCaricamento, 0);
        }
    }
}
