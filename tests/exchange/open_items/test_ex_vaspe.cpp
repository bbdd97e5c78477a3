/*
 * Drives the parameters window as a user would, typing into boxes, moving the focus and pressing
 * buttons, then checks the messages, the stored record and the files delivered. Opening the window
 * creates the parameters table, so tests that store parameters directly open it once before and
 * again after, to load them. Boxes are locked until the change option is ticked, and a successful
 * save locks them again. Dialogs pile up in one recorder, which is emptied between steps when a
 * test checks several.
 */
#include "AmbienteRaccolta.h"
#include "support/ControlliDiProva.h"

#include "core/ConsegnaFile.h"
#include "exchange/open_items/Ex_Vaspe.h"
#include "suitedb/RecordParametri.h"

#include <QPushButton>

namespace {

class FinestraEx_Vaspe : public AmbienteRaccolta, public ControlliDiProva {
protected:
    // Resetting it destroys the window, so the next apri has to load everything from the database.
    std::unique_ptr<Ex_Vaspe> finestra;

    // The inherited lookups of controls by name start from here, so they need apri to have run.
    QWidget* radice() const override { return finestra.get(); }

    void apri() {
        finestra = std::make_unique<Ex_Vaspe>(ContestoFinestra(
            stato, finestre, parametri, Apertura{}, ContestoFinestra::Origine::Menu));
        // The unique_ptr owns the window; if closing it also deleted it, it would be destroyed
        // twice.
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        finestra->show();
        QApplication::processEvents();
    }
    QLineEdit* box(int n) { return c<QLineEdit>(QStringLiteral("Tx_Par_Tra_%1").arg(n)); }
    // Setting a text doesn't leave a box. The focus must first be on n and then move to poi for
    // the leaving checks to run, and events are processed after each move so that they have
    // finished on return. Both boxes must be enabled to take the focus.
    void lascia(int n, const QString& testo, int poi) {
        box(n)->setFocus();
        QApplication::processEvents();
        box(n)->setText(testo);
        box(poi)->setFocus();
        QApplication::processEvents();
    }
    // A click on a disabled button does nothing, and does not move the focus either.
    void premi(const char* nome) { c<QPushButton>(QString::fromLatin1(nome))->click(); }
    // The line of the finish message that names the files delivered into the destination.
    QString consegnati(const QStringList& nomi) const {
        // The order of the names counts, because the result is compared as part of the whole
        // message.
        QStringList percorsi;
        for (const QString& nome : nomi)
            percorsi << QDir(destinazione.path()).filePath(nome);
        return ConsegnaFile::rigaConsegnati(percorsi);
    }
    // The number is padded to two digits, so 4 reads campo_04. A null field comes back as an empty
    // string.
    QString campo(int n) {
        return a.azienda
            .scalare(QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = '002'")
                         .arg(n, 2, 10, QChar(u'0')))
            .valore->toString();
    }
    // A first date already given, so that leaving its box asks nothing.
    void sblocca() {
        c<QLineEdit>("TData")->setText("01/01/2026");
        // Ticking this opens the frame; without it the boxes stay disabled and can't take the
        // focus.
        casella("Varia_Par")->setChecked(true);
    }
};

TEST_F(FinestraEx_Vaspe, PrimaAperturaCreaTabelleERecord) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Raccolta dati programma Quenlo da Q/");
    const QStringList attesi{
        "Raccolta Dati Program.Quenlo", "", "", "", "ANAGRA", "MOVIME", "PAGAME", "CAUCON", "000"};
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(box(n)->text(), attesi[n - 1]) << n;
    // Three blanks, not an empty text: the codes are stored as fixed pieces of three characters,
    // and an unused piece loads as its padding.
    for (int n = 10; n <= 38; ++n)
        EXPECT_EQ(box(n)->text(), "   ") << n;
    EXPECT_EQ(box(39)->text(), "|");
    // Read from the table, to show that the defaults were stored and not just displayed.
    EXPECT_EQ(campo(1), "Raccolta Dati Program.Quenlo");
    EXPECT_FALSE(c<QWidget>("Frm_Par")->isEnabled());
    EXPECT_FALSE(box(2)->isEnabled());
    EXPECT_FALSE(c<QWidget>("Sep_Campo")->isVisible());
    EXPECT_EQ(testo("Ultima_riga"), "Azienda: Azienda di prova");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("/").toStdString();
}

TEST_F(FinestraEx_Vaspe, UscitaDalleCaselle) {
    apri();
    sblocca();
    // Leaving a box tidies its value: the folder gains a final separator, the file name is trimmed
    // and put in capitals, and a blank field separator goes back to the bar.
    lascia(4, "c:\\Export", 5);
    EXPECT_EQ(box(4)->text(), "c:\\Export" + QString(QDir::separator()));
    lascia(5, " anagra ", 6);
    EXPECT_EQ(box(5)->text(), "ANAGRA");
    lascia(39, " ", 38);
    EXPECT_EQ(box(39)->text(), "|");
    lascia(19, "001", 20);
    EXPECT_EQ(testo("Lb_Cau"), "Fattura di vendita");
    // An unknown causal is told, cleared and given the focus back, even though lascia had already
    // moved on to box 20.
    lascia(19, "777", 20);
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"La causale digitata non esiste"});
    EXPECT_EQ(box(19)->text(), "");
    EXPECT_EQ(fuoco(), box(19));
}

TEST_F(FinestraEx_Vaspe, SalvaControllaEImpacchettaLeListe) {
    apri();
    sblocca();
    box(4)->setText("C:\\Q");
    // With the first nation box empty the save is refused, although the second holds a code, and
    // the focus goes to the first.
    box(9)->setText("");
    box(10)->setText("IT");
    premi("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre impostare i codici delle nazioni dei clienti da rilevare, "
                          "almeno una."});
    EXPECT_EQ(fuoco(), box(9));
    a.dialoghi.svuota();
    box(9)->setText("IT");
    box(10)->setText("");
    box(19)->setText("001");
    box(29)->setText("020");
    // A file name that carries a path is refused with one message, and the frame stays open for
    // correction.
    box(7)->setText("..\\PAGAME");
    premi("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(casella("Varia_Par")->isChecked());
    a.dialoghi.svuota();
    box(7)->setText("PAGAME");
    premi("Cmd_Salva");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("/").toStdString();
    // Ten codes of three characters fill a field of 30: "IT" is followed by 28 blanks, "001" by
    // 27. Boxes 9 to 18 go into field 9 and boxes 19 to 28 into field 10.
    EXPECT_EQ(campo(9), "IT" + QString(28, u' '));
    EXPECT_EQ(campo(10), "001" + QString(27, u' '));
    EXPECT_EQ(campo(4), "C:\\Q" + QString(QDir::separator()));
    EXPECT_FALSE(casella("Varia_Par")->isChecked());
    EXPECT_FALSE(c<QWidget>("Frm_Par")->isEnabled());
    // Loads back into its ten boxes.
    finestra.reset();
    apri();
    // The padding stays when the field is cut again, hence the blank after IT.
    EXPECT_EQ(box(9)->text(), "IT ");
    EXPECT_EQ(box(10)->text(), "   ");
}

TEST_F(FinestraEx_Vaspe, SalvataggioFallitoLasciaIlFrameAperto) {
    apri();
    sblocca();
    // Thirty characters fill the folder field by themselves; the final separator makes 31, so the
    // write fails.
    box(4)->setText(QString(30, u'x'));
    box(19)->setText("001");
    box(29)->setText("020");
    premi("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].contains("Scrive_su_XX_PAR_EXPORT"))
        << a.dialoghi.testi()[0].toStdString();
    // After the failure the user's changes are still open for editing, and the stored folder is
    // the empty one from the first opening.
    EXPECT_TRUE(casella("Varia_Par")->isChecked());
    EXPECT_EQ(campo(4), "");
}

TEST_F(FinestraEx_Vaspe, EsecuzioneConFornitoreUltimoMemorizzaLUltimaTrattata) {
    registrazione(1, "2026-03-01", 101, "001", {{1, "000101", "C", "D", 300}});
    collega(10, 1, 1);
    documento(10, "FT/10", "2026-02-28");
    scadenza(101, 10, 1, "2026-04-30", 300);
    // A supplier's entry, later than the customer's: it must be counted as discarded and must not
    // become the last one treated.
    registrazione(2, "2026-03-05", 102, "001", {{1, "000201", "F", "D", 50}});
    collega(11, 2, 1);
    apri();
    ContestoSuite suite{a.azienda, a.dialoghi};
    ParametriRaccolta p = parametriProva();
    // Works only after the first apri, which created the table and its record. A true result would
    // be an error.
    ASSERT_FALSE(salvaParametriRaccolta(suite.azienda, p));
    finestra.reset();
    apri();
    c<QLineEdit>("TData")->setFocus();
    QTest::keyClicks(c<QLineEdit>("TData"), "01012026");
    c<QLineEdit>("TDataF")->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(c<QLineEdit>("TDataF"), "31122026");
    // The click alone would leave the focus in the second date box, so it is moved first to let
    // that box finish its checks.
    c<QPushButton>("CmdOK")->setFocus();
    QApplication::processEvents();
    premi("CmdOK");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Elaborazione terminata con successo.\n\r- Scritture Trattate n. 1\n\r- "
                          "Scritture scartate perchè riferite a fornitori n. 1" +
                          consegnati({"ANAGRA", "MOVIME", "PAGAME", "CAUCON"})});
    // Date and number are those of entry 101, not of the discarded 102, and the open window shows
    // the new date without being reloaded.
    EXPECT_EQ(campo(2), "01/03/2026");
    EXPECT_EQ(campo(3), "101");
    EXPECT_EQ(box(2)->text(), "01/03/2026");
    EXPECT_EQ(record("MOVIME", 124).size(), 1);
    EXPECT_TRUE(videoMostrati.isEmpty());
}

TEST_F(FinestraEx_Vaspe, SenzaDateNonSelezionaNiente) {
    registrazione(1, "2026-03-01", 101, "001", {{1, "000101", "C", "D", 300}});
    apri();
    ContestoSuite suite{a.azienda, a.dialoghi};
    ASSERT_FALSE(salvaParametriRaccolta(suite.azienda, parametriProva()));
    finestra.reset();
    apri();
    premi("CmdOK");
    // Payments and causals come from their own tables, not from the entries, so their two files
    // are delivered even when no entry is selected.
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Non sono state individuate operazioni da elaborare" +
                                              consegnati({"PAGAME", "CAUCON"})});
    EXPECT_EQ(campo(2), "");
    // One record for each of the three payment codes of SetUp, the one without description
    // included.
    EXPECT_EQ(record("PAGAME", 67).size(), 3);
    EXPECT_EQ(marcate(), 0);
}

} // namespace
