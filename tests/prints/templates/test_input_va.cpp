/*
 * Checks the dialog that asks for the value of a free variable, and the pure functions behind it.
 * The first tests call LogicaInput_Va directly for the lens powers, the exchange record and the
 * prompt; the others open Input_Va from a request, drive its widgets and read risposta() once it
 * has closed. The dialog has two faces, a single text box or the lens boxes, chosen by the field
 * code. Lists are replaced by a callback that logs the request and returns the next row of
 * righeLista, so rows must be queued before the action that opens a list.
 */
#include "AmbienteStampeDocumenti.h"

#include "prints/templates/windows/Input_Va.h"
#include "prints/templates/windows/LogicaInput_Va.h"
#include "support/ControlliDiProva.h"

#include <QLabel>
#include <QPushButton>

namespace {

using LogicaInput_Va::Calcola_Trasporto;

// The new sphere is the sum of sphere and cylinder, and the cylinder changes sign: +1.25 with
// -0.50 gives +0.75 and +0.50. The sphere is rewritten with a sign and two decimals, whereas the
// cylinder keeps its digits as typed, "+0.5" becoming "-0.5". An empty box counts as 0 in the sum.
TEST(LogicaInput_Va, PotereDiTrasporto) {
    const struct {
        const char* sfera;
        const char* cilindro;
        const char* sferaTrasporto;
        const char* cilindroTrasporto;
    } casi[] = {
        {"+1.25", "-0.50", "+0.75", "+0.50"}, {"-2.00", "+0.75", "-1.25", "-0.75"},
        {"+1.5", "+0.5", "+2.00", "-0.5"},    {"0", "0", "+0.00", "-0"},
        {"+1.00", "0.50", "+1.50", "-0.50"}, // unsigned cylinder: positive, its digits kept
        {"", "1.25", "+1.25", "-1.25"},       {"-0.25", "", "-0.25", "+"},
        {"+3.00", "-4.25", "-1.25", "+4.25"}, {"-.5", "", "-0.50", "+"},
    };
    for (const auto& caso : casi) {
        const auto t = Calcola_Trasporto(caso.sfera, caso.cilindro);
        EXPECT_EQ(t.sfera, caso.sferaTrasporto) << caso.sfera << " " << caso.cilindro;
        EXPECT_EQ(t.cilindro, caso.cilindroTrasporto) << caso.sfera << " " << caso.cilindro;
    }
}

TEST(LogicaInput_Va, RecordLente) {
    using LogicaInput_Va::Prepara_Valori_Scambio;
    // With neither article nor description a text template gets 95 blanks, and the powers typed
    // are dropped with the rest.
    EXPECT_EQ(Prepara_Valori_Scambio({"+1.00", "-0.50", "", "", "", "", "2"}, false).testo,
              QString(95, ' '));
    const auto testo =
        Prepara_Valori_Scambio({"+1.00", "", "+2.00", "", "ART01", "LENTE", "3"}, false);
    // Once there is an article, each empty power is filled with six underscores, and vuotiRiempiti
    // tells the dialog which of the four boxes to update on screen. The copies are left-justified
    // here.
    EXPECT_EQ(testo.testo, "+1.00 ______+2.00 ______" + QString("ART01").leftJustified(15) +
                               QString("LENTE").leftJustified(50) + "3     ");
    EXPECT_EQ(testo.testo.size(), 95);
    EXPECT_EQ(testo.vuotiRiempiti, (std::array<bool, 4>{false, true, false, true}));
    // For RTF the empty powers stay blank, and long texts are cut so the record keeps its size: 20
    // letters of article become 15 and eight digits of copies become six.
    const auto rtf =
        Prepara_Valori_Scambio({"", "", "", "", QString(20, 'A'), "", QString(8, '9')}, true);
    EXPECT_EQ(rtf.testo, QString(24, ' ') + QString(15, 'A') + QString(50, ' ') + "999999");
}

TEST(LogicaInput_Va, IngressoLenteEPrompt) {
    const QString record = "+1.00 -0.50 +0.50 +0.50 " + QString("ART01").leftJustified(15) +
                           QString("LENTE").leftJustified(50) + "2     ";
    // An "@" right after the 95 characters means that the values are to be offered again, and the
    // filter follows it. Without the "@" the boxes stay empty and the same tail is still taken as
    // the filter.
    const auto con = LogicaInput_Va::leggiIngressoLente(record + "@LEN");
    EXPECT_TRUE(con.conValori);
    EXPECT_EQ(con.caselle[1], "-0.50");
    EXPECT_EQ(con.caselle[4], "ART01");
    EXPECT_EQ(con.caselle[5], "LENTE");
    EXPECT_EQ(con.filtroArticolo, "LEN");
    const auto senza = LogicaInput_Va::leggiIngressoLente(record + "LEN");
    EXPECT_FALSE(senza.conValori);
    EXPECT_EQ(senza.caselle[4], "");
    EXPECT_EQ(senza.filtroArticolo, "LEN");

    using LogicaInput_Va::sovrascriviPrompt;
    // The arguments are the prompt, the start of the placeholder, the characters already typed,
    // the field width, the new character and whether it is a backspace. A character goes to start
    // plus typed, 6 + 0 here. A backspace puts a # one place earlier: with two typed, at 6 + 2 - 1
    // = 7.
    EXPECT_EQ(sovrascriviPrompt("Nome: 163###", 6, 0, 6, 'R', false), "Nome: R63###");
    EXPECT_EQ(sovrascriviPrompt("Nome: R63###", 6, 1, 6, 'O', false), "Nome: RO3###");
    EXPECT_EQ(sovrascriviPrompt("Nome: RO3###", 6, 2, 6, QChar(), true), "Nome: R#3###");
    EXPECT_EQ(sovrascriviPrompt("Nome: ROSSI#", 6, 6, 6, 'X', false), "Nome: ROSSI#"); // full
    // A backspace in an empty box changes nothing; otherwise it would overwrite the blank before
    // the placeholder.
    EXPECT_EQ(sovrascriviPrompt("Nome: 163###", 6, 0, 6, QChar(), true), "Nome: 163###");
    EXPECT_EQ(sovrascriviPrompt("163", 2, 3, 6, 'X', false), "163"); // beyond the prompt
}

// Opens the dialog on a request and stands in for the lists it calls. A test may call apri again:
// the new window then takes the place of the old one in finestra.
class DialogoVariabili : public AmbienteStampeDocumenti {
protected:
    std::unique_ptr<Input_Va> finestra;
    // Rows that the next lists will return, taken from the front. When none is left the callback
    // returns a null string, which the dialog treats as a cancelled list.
    QStringList righeLista;

    void apri(const RichiestaInput_Va& richiesta) {
        Apertura apertura;
        apertura.richiesta = QVariant::fromValue(richiesta);
        finestra = std::make_unique<Input_Va>(
            contesto(apertura), [this](const RichiestaLista& r, QWidget*) {
                richieste << r;
                return righeLista.isEmpty() ? QString() : righeLista.takeFirst();
            });
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    // Boxes 0 and 1 are the base sphere and cylinder, 2 and 3 the transposed ones, 4 the article,
    // 5 its description, 6 the copies and 7 the article filter.
    QLineEdit* tex(int k) { return c<QLineEdit>(QStringLiteral("Tex_%1").arg(k)); }
    // A copy of the answer as it is now. It can also be read after a close without buttons, when
    // data is false and the other members still have values.
    RispostaInput_Va risposta() const { return finestra->risposta().value<RispostaInput_Va>(); }
    static RichiestaInput_Va semplice() {
        RichiestaInput_Va r;
        r.Campo_Scambio = 163;
        r.Lunghezza_Scambio = 6;
        r.prompt = "Gentile 163###";
        // Start of "163" in the prompt: "Gentile " takes eight characters. The value must change
        // together with the prompt, since typed text is written from this position.
        r.Modo_Scambio = 8;
        r.Testo_Scambio = "000012 ROSSI";
        return r;
    }
    // A lens request leaves Modo_Scambio and Copie_Scambio at their defaults, so a test that needs
    // a mode or a number of copies sets it afterwards.
    static RichiestaInput_Va lente(int codice, bool rtf) {
        RichiestaInput_Va r;
        r.Campo_Scambio = codice;
        r.Lunghezza_Scambio = 6;
        r.Stampa_Rtf = rtf;
        r.Testo_Scambio = "ART01";
        return r;
    }
    // The same layout of 95 characters that the dialog returns. A test appends the filter, with or
    // without "@".
    static QString recordLente() {
        return "+1.00 -0.50 +0.50 +0.50 " + QString("ART01").leftJustified(15) +
               QString("LENTE").leftJustified(50) + "2     ";
    }
};

TEST_F(DialogoVariabili, PromptSovrascrittoDalTestoDigitato) {
    apri(semplice());
    EXPECT_EQ(finestra->windowTitle(), "000012 ROSSI");
    EXPECT_FALSE(finestra->lente());
    EXPECT_FALSE(c<QGroupBox>("Frm_Lenti")->isVisible());
    auto* input = c<QLineEdit>("Testo_Input");
    auto* prompt = c<QLabel>("Testo_Pre1");
    EXPECT_EQ(prompt->text(), "Gentile 163###");
    input->setFocus();
    QTest::keyClicks(input, "Ros");
    EXPECT_EQ(prompt->text(), "Gentile Ros###");
    QTest::keyClick(input, Qt::Key_Backspace);
    // The backspace leaves a # where the "s" was, not the digit 3 that the prompt showed there at
    // first.
    EXPECT_EQ(prompt->text(), "Gentile Ro####");
    QTest::keyClicks(input, "ssiXYZ");
    // Six characters is the width of the field, so "X" still fits and "YZ" is refused. The prompt
    // stops at the same point.
    EXPECT_EQ(input->text(), "Rossi" + QString("X"));
    EXPECT_EQ(prompt->text(), "Gentile RossiX");
    c<QCheckBox>("Modifica")->setFocus(); // the box left: padded to the field's width
    EXPECT_EQ(input->text(), "RossiX");
}

TEST_F(DialogoVariabili, PromptDelCampo162EdUscitaConUnCarattere) {
    RichiestaInput_Va richiesta;
    richiesta.Campo_Scambio = 162;
    richiesta.Lunghezza_Scambio = 6;
    richiesta.prompt = "Nome: 162###";
    richiesta.Modo_Scambio = 6;
    richiesta.Testo_Scambio = "000012 ROSSI";
    apri(richiesta);
    auto* input = c<QLineEdit>("Testo_Input");
    auto* prompt = c<QLabel>("Testo_Pre1");
    input->setFocus();
    QTest::keyClicks(input, "AB");
    // Two characters cover the first two digits of the code; the 2 of "162" is visible until a
    // third is typed.
    EXPECT_EQ(prompt->text(), "Nome: AB2###");
    QTest::keyClick(input, Qt::Key_Backspace);
    EXPECT_EQ(prompt->text(), "Nome: A#2###");
    // Leaving the box pads the text to six columns, which is why the answer is "A     " and not
    // "A".
    c<QCheckBox>("Modifica")->setFocus();
    c<QPushButton>("CmdOK")->click();
    EXPECT_TRUE(risposta().data);
    EXPECT_EQ(risposta().testo, "A     ");
}

// The tick starts from Non_Richiedere_Scambio and goes back with the answer. Return in the text
// box works as the end button: it closes the dialog with mode -1, unlike OK, which leaves the mode
// of the request.
TEST_F(DialogoVariabili, RispostaCortaRiempitaEdInvioPremeFine) {
    auto richiesta = semplice();
    richiesta.Non_Richiedere_Scambio = true;
    apri(richiesta);
    EXPECT_TRUE(c<QCheckBox>("Modifica")->isChecked());
    auto* input = c<QLineEdit>("Testo_Input");
    input->setFocus();
    QTest::keyClicks(input, "Ro");
    c<QCheckBox>("Modifica")->setFocus();
    EXPECT_EQ(input->text(), "Ro    ");
    c<QCheckBox>("Modifica")->setChecked(false);
    input->setFocus();
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_FALSE(finestra->isVisible());
    const auto r = risposta();
    EXPECT_TRUE(r.data);
    EXPECT_EQ(r.testo, "Ro    ");
    EXPECT_EQ(r.Modo_Scambio, -1);
    EXPECT_FALSE(r.Non_Richiedere_Scambio);
}

TEST_F(DialogoVariabili, OkLasciaIlModoEChiusuraSenzaPulsantiNonRisponde) {
    apri(semplice());
    c<QLineEdit>("Testo_Input")->setText("Bianca");
    c<QPushButton>("CmdOK")->click();
    EXPECT_EQ(risposta().testo, "Bianca");
    EXPECT_EQ(risposta().Modo_Scambio, 8);

    apri(semplice());
    c<QLineEdit>("Testo_Input")->setText("Verdi");
    finestra->close();
    EXPECT_FALSE(risposta().data);
    // Without a button the text of the answer is the prompt itself, so a caller must look at data
    // before using testo.
    EXPECT_EQ(risposta().testo, "Gentile 163###");
    EXPECT_EQ(risposta().Modo_Scambio, 8);
}

// Codes 176 to 178 show the powers, the copies and the filter, but no article or description. With
// those two empty the record is blank even after a power is typed, the same rule as in
// Prepara_Valori_Scambio.
TEST_F(DialogoVariabili, Codice176SoloPoteriERispostaVuota) {
    for (int codice : {176, 177, 178}) {
        apri(lente(codice, false));
        EXPECT_TRUE(finestra->lente()) << codice;
        EXPECT_TRUE(c<QGroupBox>("Frm_Lenti")->isVisible());
        EXPECT_FALSE(c<QLineEdit>("Testo_Input")->isVisible());
        EXPECT_FALSE(c<QCheckBox>("Modifica")->isVisible());
        for (const char* nascosto : {"Lb_Art", "Lb_Des"})
            EXPECT_FALSE(c<QLabel>(nascosto)->isVisible()) << nascosto;
        EXPECT_FALSE(tex(4)->isVisible());
        EXPECT_FALSE(tex(5)->isVisible());
        EXPECT_FALSE(c<QPushButton>("New_Art")->isVisible());
        EXPECT_TRUE(tex(6)->isVisible());
        EXPECT_TRUE(tex(7)->isVisible());
        EXPECT_EQ(tex(6)->text(), "1");
        tex(0)->setText("+1.00");
        c<QPushButton>("CmdOK")->click();
        EXPECT_EQ(risposta().testo, QString(95, ' '));
        EXPECT_EQ(risposta().Modo_Scambio, 0);
    }
}

TEST_F(DialogoVariabili, ModelloDiTestoConRecordPrecedente) {
    auto richiesta = lente(174, false);
    richiesta.Valore_Scambio = recordLente() + "@LEN";
    // The copies of the request win over those of the record: the box shows 4 although recordLente
    // ends with 2.
    richiesta.Copie_Scambio = 4;
    apri(richiesta);
    EXPECT_EQ(c<QPushButton>("Cmd_Fine")->text(), "Nuovi Poteri stesso Articolo");
    EXPECT_EQ(c<QPushButton>("Cmd_Fine")->toolTip(),
              "Consente di ripetere l'input dei valori per lo stesso Articolo");
    EXPECT_EQ(c<QPushButton>("CmdOK")->text(), "Fine");
    EXPECT_EQ(tex(1)->text(), "-0.50");
    EXPECT_EQ(tex(4)->text(), "ART01");
    EXPECT_EQ(tex(5)->text(), "LENTE");
    EXPECT_EQ(tex(6)->text(), "4");
    EXPECT_EQ(tex(7)->text(), "LEN");
    tex(2)->clear();
    c<QPushButton>("CmdOK")->click();
    // The underscores appear in the box as well as in the record, so screen and answer agree.
    EXPECT_EQ(tex(2)->text(), "______");
    EXPECT_EQ(risposta().testo, "+1.00 -0.50 ______+0.50 " + QString("ART01").leftJustified(15) +
                                    QString("LENTE").leftJustified(50) + "4     ");
}

// Without "@" the powers of the record are ignored and just the filter is taken over, and OK moves
// on to another article. Code 175 shows the description but not the article box, while 174 shows
// both. In RTF the copies box is disabled and the record carries 1.
TEST_F(DialogoVariabili, ModelloDiTestoSenzaValoriEModelloRtf) {
    auto richiesta = lente(175, false);
    richiesta.Valore_Scambio = recordLente() + "FILTRO";
    apri(richiesta);
    EXPECT_EQ(c<QPushButton>("CmdOK")->text(), "FINE");
    EXPECT_EQ(c<QPushButton>("CmdOK")->toolTip(), "Passa alla selezione di un nuovo Articolo");
    EXPECT_EQ(tex(0)->text(), "");
    EXPECT_EQ(tex(7)->text(), "FILTRO");
    EXPECT_TRUE(tex(5)->isVisible());
    EXPECT_FALSE(tex(4)->isVisible());

    apri(lente(174, true));
    EXPECT_EQ(c<QPushButton>("Cmd_Fine")->text(), "&Fine");
    EXPECT_EQ(c<QPushButton>("CmdOK")->text(), "&Ok");
    EXPECT_FALSE(tex(6)->isEnabled());
    tex(4)->setText("ART01");
    c<QPushButton>("CmdOK")->click();
    EXPECT_EQ(risposta().testo,
              QString(24, ' ') + QString("ART01").leftJustified(15) + QString(50, ' ') + "1     ");
}

TEST_F(DialogoVariabili, PoteriDallaListaEtrasportoInUscita) {
    apri(lente(174, false));
    tex(0)->setFocus();
    tex(0)->setText("+1.25");
    // Leaving the sphere box is what triggers the calculation: with no cylinder yet, the
    // transposed sphere equals the base one.
    tex(1)->setFocus();
    EXPECT_EQ(tex(2)->text(), "+1.25");
    righeLista << "-0.50";
    c<QPushButton>("cmd_1")->click();
    // The button and F6 open the same kind of list. The chosen row goes into the box concerned,
    // the transposed pair is worked out again as +1.25 - 0.50 = +0.75, and the focus returns to
    // that box.
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 98);
    EXPECT_EQ(richieste[0].Filtro_Lista, "");
    EXPECT_EQ(tex(1)->text(), "-0.50");
    EXPECT_EQ(tex(2)->text(), "+0.75");
    EXPECT_EQ(tex(3)->text(), "+0.50");
    EXPECT_TRUE(tex(1)->hasFocus());

    righeLista << "+2.25";
    tex(3)->setFocus();
    QTest::keyClick(tex(3), Qt::Key_F6);
    EXPECT_EQ(tex(3)->text(), "+2.25");
    c<QPushButton>("cmd_2")->click(); // cancelled: nothing changes, the focus back
    EXPECT_EQ(tex(2)->text(), "+0.75");
    EXPECT_TRUE(tex(2)->hasFocus());

    tex(6)->setFocus();
    tex(6)->setText("2.6");
    // Moving to another box commits the copies, rounded to a whole number, 2.6 giving 3. They
    // reach the answer even when the window is closed without a button.
    tex(7)->setFocus();
    finestra->close();
    EXPECT_EQ(risposta().Copie_Scambio, 3);
}

TEST_F(DialogoVariabili, NuovoArticolo) {
    auto richiesta = lente(174, false);
    richiesta.Modo_Scambio = -2;
    richiesta.Valore_Scambio = QString(95, ' ') + "@LEN";
    // Queued before apri, because mode -2 opens the article list while the dialog itself is
    // opening. The row is split at the bar and both parts lose their padding.
    righeLista << QString("ART02").leftJustified(25) + " | LENTE PROGRESSIVA";
    apri(richiesta);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 19);
    EXPECT_EQ(richieste[0].Filtro_Lista, "LEN");
    EXPECT_EQ(tex(4)->text(), "ART02");
    EXPECT_EQ(tex(5)->text(), "LENTE PROGRESSIVA");

    // With an article chosen the button closes the dialog and answers with mode -2. The text is
    // the record of 95 characters plus the three of "LEN", 98 in all, and has no "@" in between.
    c<QPushButton>("New_Art")->click();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(risposta().Modo_Scambio, -2);
    EXPECT_EQ(risposta().testo.size(), 98);
    EXPECT_TRUE(risposta().testo.endsWith("LEN"));

    // no article yet: the list, the focus on the base sphere, the dialog open
    richieste.clear();
    apri(lente(175, false));
    // A row without a bar cannot be split, so the boxes stay empty and the dialog stays open.
    righeLista << "senza barra";
    c<QPushButton>("New_Art")->click();
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(richieste.size(), 1);
    EXPECT_EQ(tex(5)->text(), "");
    EXPECT_TRUE(tex(0)->hasFocus());
    finestra->close();
    EXPECT_FALSE(risposta().data);
    EXPECT_EQ(risposta().Modo_Scambio, 0);
}

TEST_F(DialogoVariabili, ChiestoPerNomeAllApritore) {
    // Before a handler is registered under "Input_Va" the call still returns an answer, equal to
    // that of a dialog closed without a button.
    EXPECT_EQ(chiediInput_Va(finestre, semplice()).testo, "Gentile 163###");
    // The handler receives the request as a QVariant and must return a RispostaInput_Va wrapped
    // the same way, or chiediInput_Va could not unpack it.
    finestre.modali.insert("Input_Va", [](const Apertura& apertura) {
        const auto r = apertura.richiesta.value<RichiestaInput_Va>();
        RispostaInput_Va risposta;
        risposta.data = true;
        risposta.testo = QString::number(r.Campo_Scambio);
        return QVariant::fromValue(risposta);
    });
    const auto r = chiediInput_Va(finestre, semplice());
    EXPECT_TRUE(r.data);
    EXPECT_EQ(r.testo, "163");
}

} // namespace
