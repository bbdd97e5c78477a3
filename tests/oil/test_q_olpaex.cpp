/*
 * Drives the window holding the parameters for data transmission and checks record "012" of
 * XX_PAR_EXPORT. Opening inserts an empty record when there is none, and the OK button alone
 * saves: closing the window discards the input. Some values are checked on leaving a box, others
 * when OK is clicked, so the tests either move the focus or fill the boxes directly, depending on
 * which check they want.
 */
#include "AmbienteFinestreOlio.h"
#include "support/ControlliDiProva.h"

#include "core/FiltriTasti.h"
#include "oil/telematic/Q_OlPaEx.h"
#include "suitedb/RecordParametri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>

namespace {

class FinestraTrasmissioneOlio : public AmbienteFinestreOlio, protected ControlliDiProva {
protected:
    std::unique_ptr<Q_OlPaEx> finestra;

    void apri() {
        finestra = std::make_unique<Q_OlPaEx>(contesto());
        mostraFinestraDiProva(finestra.get());
    }
    QWidget* radice() const override { return finestra.get(); }
    QLineEdit* casella(int indice) { return c<QLineEdit>(QString("Tx_Par_Tra_%1").arg(indice)); }
    // The move to poi triggers the exit check, so a call for box 0 would have to name another
    // widget.
    void scrivi(int indice, const QString& t, const QString& poi = "Tx_Par_Tra_0") {
        casella(indice)->setFocus();
        casella(indice)->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    // Uses a dialog recorder of its own, so nothing from this preparation reaches the messages the
    // test examines. Call it before apri(), which loads the record.
    void record(const VettoreParametri& v) {
        ScriptedDialoghi d;
        ContestoSuite suite{a.azienda, d};
        ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(suite.azienda, 0, "012", v).ok());
    }
    QString campo(int n) {
        return valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = '012'")
                          .arg(n, 2, 10, QLatin1Char('0')))
            .toString();
    }
    // The three boxes that "&Ok" requires, filled.
    void obbligatori(const QString& cartella = "/srv/Olio/upload") {
        // No focus moves here, so the depot lookup made on leaving box 10 does not run and D01
        // need not exist in MG_DEPOSITI.
        casella(0)->setText("RSSMRA80A01H501U");
        casella(9)->setText(cartella);
        casella(10)->setText("D01");
        casella(11)->setText("123");
    }
};

TEST_F(FinestraTrasmissioneOlio, SenzaRecordInserisceQuelloVuotoEChiuderloNonSalva) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Parametri per la Trasmissione dei Dati");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_EXPORT WHERE cod_rec = '012'").toInt(), 1);
    EXPECT_EQ(campo(1) + campo(2) + campo(15), "");
    EXPECT_EQ(c<CampoData>("Dt_Ui_1")->testoData(), "00/00/0000");
    obbligatori();
    finestra->close();
    // The row created at opening is still empty although the boxes were filled.
    EXPECT_EQ(campo(1), "");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraTrasmissioneOlio, RecordNonCreabileRiportatoUnaVoltaEChiude) {
    a.esegui("CREATE TRIGGER blocca BEFORE INSERT ON XX_PAR_EXPORT "
             "BEGIN SELECT RAISE(ABORT, 'bloccato'); END");
    finestra = std::make_unique<Q_OlPaEx>(contesto());
    // The fixture's unique_ptr must remain the sole owner when the window closes itself.
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(finestra->caricata());
    ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi().first().contains("bloccato")) << testi().first().toStdString();
    finestra->show();
    QTRY_VERIFY(!finestra->isVisible());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_EXPORT WHERE cod_rec = '012'").toInt(), 0);
    // Closing after the failed load adds no second message.
    EXPECT_EQ(testi().size(), 1);
}

TEST_F(FinestraTrasmissioneOlio, OkRifiutaICampiObbligatori) {
    // Each row breaks one requirement. A path of blanks counts as missing, and a depot without its
    // plant is refused like a plant without its depot, both with the focus on box 10.
    const struct {
        const char* cuaa;
        const char* cartella;
        const char* deposito;
        const char* stabilimento;
        const char* messaggio;
        const char* fuoco;
    } casi[] = {
        {"", "/tmp/", "D01", "1", "Il Codice CUAA della azienda è obbligatorio", "Tx_Par_Tra_0"},
        {"X", " ", "D01", "1", "Occorre impostare il percorso di destinazione dei file generati",
         "Tx_Par_Tra_9"},
        {"X", "/tmp/", "", "1",
         "Occorre indicare almeno un codice di identificazione di uno stabilimento",
         "Tx_Par_Tra_10"},
        {"X", "/tmp/", "D01", "",
         "Occorre indicare almeno un codice di identificazione di uno stabilimento",
         "Tx_Par_Tra_10"},
    };
    apri();
    for (const auto& caso : casi) {
        a.dialoghi.svuota();
        casella(0)->setText(caso.cuaa);
        casella(9)->setText(caso.cartella);
        casella(10)->setText(caso.deposito);
        casella(11)->setText(caso.stabilimento);
        c<QAbstractButton>("CmdOK")->click();
        EXPECT_EQ(testi(), QStringList{caso.messaggio});
        EXPECT_EQ(QApplication::focusWidget(), c<QWidget>(caso.fuoco)) << caso.messaggio;
        EXPECT_TRUE(finestra->isVisible());
    }
    // After four refusals the record is still as it was created.
    EXPECT_EQ(campo(15), "");
}

TEST_F(FinestraTrasmissioneOlio, DepositoSconosciutoEStabilimentoSenzaDeposito) {
    a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep) VALUES ('D01', 'Frantoio')");
    apri();
    scrivi(20, "zz9");
    EXPECT_EQ(testi(), QStringList{"Il deposito digitato non esiste nella lista dei depositi "
                                   "di q/"});
    EXPECT_EQ(casella(20)->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), casella(20));
    a.dialoghi.svuota();
    // The code is looked up regardless of case and then shown in upper case.
    scrivi(10, "d01");
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(casella(10)->text(), "D01");
    // A plant code needs a depot to belong to; with none entered for it, the box is emptied.
    scrivi(31, "77");
    EXPECT_EQ(testi(), QStringList{"Attenzione, non esiste il deposito corrispondente su q/"});
    EXPECT_EQ(casella(31)->text(), "");
}

TEST_F(FinestraTrasmissioneOlio, OkScriveTuttoIlRecord) {
    VettoreParametri v{};
    // The company type is stored right behind the 16-character code. Here it is -1, which opens on
    // the first entry of the list.
    v[1] = "RSSMRA80A01H501U-1";
    v[14] = "00003";
    record(v);
    apri();
    EXPECT_EQ(c<QComboBox>("Tp_Ditta")->currentText(), "0 - Non Definito (tutti)");
    EXPECT_EQ(casella(15)->text(), "00003");
    obbligatori();
    c<QComboBox>("Tp_Ditta")->setCurrentIndex(2);
    c<QCheckBox>("Genera_File")->setChecked(true);
    casella(13)->setText("7");
    casella(14)->setText("");
    c<CampoData>("Dt_Ui_1")->setText("05/06/2026");
    c<CampoData>("Dt_Ui_7")->clear();
    c<QAbstractButton>("CmdOK")->click();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    EXPECT_FALSE(finestra->isVisible());

    // Index 2 is stored as "2 ", padded to two characters.
    EXPECT_EQ(campo(1), "RSSMRA80A01H501U2 ");
    EXPECT_EQ(campo(2), "/srv/Olio/upload" + QString(QDir::separator()));
    // Depots and plants go to separate columns in three-character slots: 18 characters for the
    // first, 30 for the second.
    EXPECT_EQ(campo(3), "D01" + QString(15, ' '));
    EXPECT_EQ(campo(4), "123" + QString(27, ' '));
    EXPECT_EQ(campo(6).left(10), "05/06/2026");
    // Numbers are padded to five digits: "7" becomes 00007, an emptied box 00000, and the
    // untouched 00003 is written back unchanged.
    EXPECT_EQ(campo(8).left(5), "00007");
    EXPECT_EQ(campo(9).left(10), "00/00/0000");
    EXPECT_EQ(campo(11).left(5), "00000");
    EXPECT_EQ(campo(14).left(5), "00003");
    // Compared whole, so a flag set by mistake among the 28 zeros would show.
    EXPECT_EQ(campo(15), "1" + QString(28, '0') + "1");
}

TEST_F(FinestraTrasmissioneOlio, CartellaComeScrittaConIlSeparatore) {
    const struct {
        const char* scritta;
        QString memorizzata;
    } casi[] = {
        {"/srv/Olio/upload", "/srv/Olio/upload" + QString(QDir::separator())},
        {"C:\\Dati\\Olio\\", "C:\\Dati\\Olio\\"},
        {"/srv/olio/", "/srv/olio/"},
    };
    for (const auto& caso : casi) {
        // OK closes the window, so each row needs a new one.
        apri();
        obbligatori(caso.scritta);
        // Leaving the box adds the separator. A path that already ends in a slash or a backslash
        // is kept as typed, even when that is not the platform's own separator.
        scrivi(9, caso.scritta, "Tx_Par_Tra_0");
        EXPECT_EQ(casella(9)->text(), caso.memorizzata) << caso.scritta;
        c<QAbstractButton>("CmdOK")->click();
        EXPECT_EQ(campo(2), caso.memorizzata) << caso.scritta;
    }
    apri();
    EXPECT_EQ(casella(9)->maxLength(), 29);
}

} // namespace
