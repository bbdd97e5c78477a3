/*
 * Drives the excise rates window as a user would, with focus changes, key presses and clicks, and
 * compares its fields, list and messages with the rows in XX_TAB_ACCISE_2. Tests call apri first,
 * since the field helpers search inside the open window. Most then add rates with nuova or pick
 * one with clicRiga, which switches the window from a new rate to a chosen one. Answers to the
 * country list and to confirmations must be set before the action that asks for them.
 */
#include "AmbienteAccise.h"

#include "core/FiltriTasti.h"
#include "excise/rates/TbAccise.h"
#include "support/ControlliDiProva.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The window has its own text for a duplicate, different from the one reported for a refused table
// write.
const QString kDuplicato =
    QStringLiteral("Il record già esiste; selezionarlo dalla lista prima di apportare modifiche");

class FinestraTbAccise : public AmbienteAccise {
protected:
    std::unique_ptr<TbAccise> finestra;

    void apri() {
        // The new window is built before the assignment destroys the previous one, so opening
        // twice in a test is allowed.
        finestra = std::make_unique<TbAccise>(contesto(), lista());
        mostraFinestraDiProva(finestra.get());
    }
    // The numbers are 0 country code, 1 description, 2 type, 3 excise, 4 VAT and 5 note.
    QLineEdit* tx(int n) {
        return finestra->findChild<QLineEdit*>(QStringLiteral("Tx_Acc_%1").arg(n));
    }
    CampoData* data() { return finestra->findChild<CampoData*>("Dt_Deco"); }
    QListWidget* listaAccise() { return finestra->findChild<QListWidget*>("Cod_Ori"); }
    QPushButton* pulsante(const char* nome) {
        return finestra->findChild<QPushButton*>(QString::fromLatin1(nome));
    }
    QStringList linee() {
        QStringList l;
        for (int i = 0; i < listaAccise()->count(); ++i)
            l << listaAccise()->item(i)->text();
        return l;
    }
    void clicEtichetta(int n) {
        QLabel* l = finestra->findChild<QLabel*>(QStringLiteral("Lb_Acc_%1").arg(n));
        QTest::mouseClick(l, Qt::LeftButton);
    }
    // List items are not widgets, so the click goes to the viewport, at the centre of the item's
    // rectangle in viewport coordinates. The row must exist, because item() gives null beyond the
    // end.
    void clicRiga(int riga) {
        QListWidgetItem* item = listaAccise()->item(riga);
        QTest::mouseClick(listaAccise()->viewport(), Qt::LeftButton, {},
                          listaAccise()->visualItemRect(item).center());
    }
    // A new rate typed in the fields and saved.
    void nuova(const QString& naz, const QString& tipo, const QString& dal, const QString& accisa,
               const QString& iva) {
        // The order of focus changes matters: leaving the country field looks the code up and
        // leaving the date field checks the date. The description is never typed here; it comes
        // from the country lookup.
        tx(0)->setFocus();
        tx(0)->setText(naz);
        data()->setFocus();
        data()->setText(dal);
        tx(1)->setFocus();
        tx(2)->setFocus();
        tx(2)->setText(tipo);
        tx(3)->setFocus();
        tx(3)->clear();
        // keyClicks sends real key events, which setText would bypass. The field is cleared first
        // because typing adds to what is there.
        QTest::keyClicks(tx(3), accisa);
        tx(4)->setFocus();
        tx(4)->setText(iva);
        pulsante("Cmd_Salva")->click();
    }
    int quante() { return valore("SELECT COUNT(*) FROM XX_TAB_ACCISE_2").toInt(); }
};

TEST_F(FinestraTbAccise, AperturaSenzaTabella) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Tabella Accise Vini ");
    EXPECT_TRUE(tabellaEsiste("XX_TAB_ACCISE_2"));
    // An empty table still shows one blank line, and clicking it below must not count as choosing
    // a rate.
    EXPECT_EQ(linee(), QStringList{""});
    EXPECT_TRUE(finestra->findChild<QCheckBox*>("Solo_Cee")->isChecked());
    EXPECT_FALSE(pulsante("Cmd_Cancella")->isEnabled());
    EXPECT_EQ(finestra->findChild<QLineEdit*>("Sep_Campo")->text(), "124");
    EXPECT_FALSE(finestra->findChild<QLineEdit*>("Sep_Campo")->isEnabled());
    clicRiga(0);
    EXPECT_EQ(finestra->Modo_Scrittura(), TbAccise::kNuovaAccisa);
    EXPECT_TRUE(tx(0)->isEnabled());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraTbAccise, MigrazioneAllApertura) {
    a.esegui("CREATE TABLE XX_TAB_ACCISE (Cod_naz varchar(3), Tp_Vino varchar(2), "
             "des_naz varchar(30), Val_Accisa decimal(13,5), Val_Iva decimal(13,5), "
             "Note_Acc varchar(120))");
    a.esegui("INSERT INTO XX_TAB_ACCISE VALUES ('004', '00', 'GERMANIA', 1.5, 19, NULL), "
             "('001', '00', 'FRANCIA', 0, 19.6, NULL), ('036', '01', 'SVIZZERA', 2.25, 8, 'fine')");
    apri();
    EXPECT_FALSE(tabellaEsiste("XX_TAB_ACCISE"));
    // Opening the window runs the migration. The rows were inserted as 004, 001, 036 and are
    // listed in key order.
    EXPECT_EQ(linee(),
              (QStringList{"|001 |00|01/01/2009|FRANCIA             |0          |19,6 |",
                           "|004 |00|01/01/2009|GERMANIA            |1,5        |19   |",
                           "|036 |01|01/01/2009|SVIZZERA            |2,25       |8    |fine"}));
    // The description, amounts and note of a migrated rate remain in the fields, but the window is
    // still in new-rate mode, so nothing is selected.
    EXPECT_EQ(tx(1)->text(), "SVIZZERA");
    EXPECT_EQ(tx(3)->text(), "2,25");
    EXPECT_EQ(tx(4)->text(), "8");
    EXPECT_EQ(tx(5)->text(), "fine");
    EXPECT_EQ(finestra->Modo_Scrittura(), TbAccise::kNuovaAccisa);
    finestra->close();
    apri();
    EXPECT_EQ(linee().size(), 3);
    // On the second opening there is no old table to copy, so the fields start empty.
    EXPECT_TRUE(tx(1)->text().isEmpty());
}

TEST_F(FinestraTbAccise, NuovaAccisaEDuplicato) {
    apri();
    nuova("004", "00", "01/01/2009", "1.5", "");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    EXPECT_EQ(linee(), QStringList{"|004 |00|01/01/2009|GERMANIA            |1,5        |0    |"});
    EXPECT_DOUBLE_EQ(valore("SELECT Val_Accisa FROM XX_TAB_ACCISE_2").toDouble(), 1.5);
    // VAT was left blank in the window and is saved as 0, not refused.
    EXPECT_EQ(valore("SELECT Val_Iva FROM XX_TAB_ACCISE_2").toDouble(), 0);
    // The first listed rate's start date stays, the rest is cleared.
    EXPECT_EQ(data()->testoData(), "01/01/2009");
    EXPECT_TRUE(tx(0)->text().isEmpty());
    EXPECT_TRUE(tx(1)->text().isEmpty());
    EXPECT_EQ(finestra->Modo_Scrittura(), TbAccise::kNuovaAccisa);

    // Only the amounts differ, so the key is taken; the save is refused and the stored 1.5 stays.
    nuova("004", "00", "01/01/2009", "7", "7");
    EXPECT_EQ(testi(), QStringList{kDuplicato});
    EXPECT_EQ(quante(), 1);
    EXPECT_DOUBLE_EQ(valore("SELECT Val_Accisa FROM XX_TAB_ACCISE_2").toDouble(), 1.5);
}

TEST_F(FinestraTbAccise, DescrizioneGiaScrittaRestaNuovaAccisa) {
    apri();
    nuova("004", "00", "01/01/2009", "1", "0");
    // The description is filled in before the code, so leaving the code field must neither replace
    // it with GERMANIA nor switch to the existing 004 rate.
    tx(1)->setText("scritta prima");
    tx(0)->setFocus();
    tx(0)->setText("004");
    tx(1)->setFocus();
    EXPECT_EQ(tx(1)->text(), "scritta prima");
    EXPECT_EQ(finestra->Modo_Scrittura(), TbAccise::kNuovaAccisa);
    // The later start date makes a new key, so the save adds a second row instead of meeting the
    // duplicate check.
    data()->setText("01/07/2012");
    tx(2)->setText("00");
    pulsante("Cmd_Salva")->click();
    EXPECT_EQ(quante(), 2);
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraTbAccise, NazioneInesistenteEDataObbligatoria) {
    apri();
    tx(0)->setFocus();
    tx(0)->setText("999");
    data()->setFocus();
    EXPECT_EQ(testi(), QStringList{"La nazione indicata non esiste nella lista dei nazioni di q/"});
    EXPECT_TRUE(tx(0)->text().isEmpty());
    // A rejected code is cleared and the focus returns to its field, even though the user had
    // moved on to the date.
    EXPECT_TRUE(tx(0)->hasFocus());

    a.dialoghi.svuota();
    data()->setFocus();
    // The date field proposes 1 January of the current year, so the missing date can be tested
    // only after clearing it.
    EXPECT_EQ(data()->testoData(), QStringLiteral("01/01/%1").arg(QDate::currentDate().year()));
    data()->clear();
    tx(1)->setFocus();
    EXPECT_EQ(testi(), QStringList{"La data di decorrenza è obbligatoria"});
    EXPECT_TRUE(data()->hasFocus());
}

TEST_F(FinestraTbAccise, SelezioneBloccaLaChiaveEIlClicSulleEtichetteNonFaNulla) {
    apri();
    nuova("004", "00", "01/01/2009", "1,5", "19");
    nuova("001", "00", "01/01/2009", "2", "20");
    // Row 1 is 004, although it was saved first, because the list is sorted by country.
    clicRiga(1);
    EXPECT_EQ(finestra->Modo_Scrittura(), TbAccise::kAccisaScelta);
    EXPECT_EQ(tx(0)->text(), "004");
    // Country, type and date identify the row, so all three are locked while a rate is chosen; the
    // amounts stay editable.
    EXPECT_FALSE(tx(0)->isEnabled());
    EXPECT_FALSE(tx(2)->isEnabled());
    EXPECT_FALSE(data()->isEnabled());
    EXPECT_TRUE(pulsante("Cmd_Cancella")->isEnabled());
    // An answer is ready so that, if the label did open the list, the code would change to 001 and
    // the test would notice.
    rispostaLista = "001   | FRANCIA                        | FR ";
    clicEtichetta(0);
    EXPECT_TRUE(richieste.isEmpty());
    EXPECT_EQ(tx(0)->text(), "004");

    tx(3)->setText("3,5");
    pulsante("Cmd_Salva")->click();
    EXPECT_DOUBLE_EQ(
        valore("SELECT Val_Accisa FROM XX_TAB_ACCISE_2 WHERE Cod_Naz = '004'").toDouble(), 3.5);
    // Saving a chosen rate updates its row from 1.5 to 3.5 and adds none.
    EXPECT_EQ(quante(), 2);
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraTbAccise, ListaNazioniDaF6EDalleEtichette) {
    apri();
    rispostaLista = "036   | SVIZZERA                       | CH ";
    tx(0)->setFocus();
    QTest::keyClick(tx(0), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 13);
    EXPECT_EQ(richieste[0].Filtro_Lista, "");
    // The code is the part of the chosen line before the first bar, without its padding.
    EXPECT_EQ(tx(0)->text(), "036");
    EXPECT_TRUE(testi().isEmpty());

    finestra->findChild<QCheckBox*>("Solo_Cee")->setChecked(false);
    clicEtichetta(4);
    ASSERT_EQ(richieste.size(), 2);
    // With Solo_Cee unticked the request carries list type 12 instead of 13.
    EXPECT_EQ(richieste[1].Tipo_Lista, 12);
    EXPECT_EQ(richieste[1].Filtro_Lista, "");
}

TEST_F(FinestraTbAccise, CancellazioneChiedeConferma) {
    apri();
    nuova("004", "00", "01/01/2009", "1", "0");
    nuova("004", "00", "01/07/2012", "2", "0");
    clicRiga(1);
    // The reply is queued before the click because the question is asked while the click is being
    // handled.
    a.dialoghi.rispondi(false);
    pulsante("Cmd_Cancella")->click();
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "Confermi la cancellazione del record corrente dalla tabella delle Accise ? ");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Cancellazione record da tabella accise");
    EXPECT_EQ(quante(), 2);

    a.dialoghi.rispondi(true);
    pulsante("Cmd_Cancella")->click();
    EXPECT_EQ(quante(), 1);
    EXPECT_EQ(linee().size(), 1);
    // Only the chosen start date, 01/07/2012, is deleted; the other rate of the same country and
    // type remains.
    EXPECT_TRUE(linee()[0].startsWith("|004 |00|01/01/2009"));
    EXPECT_EQ(data()->testoData(), "01/01/2009");
    EXPECT_FALSE(pulsante("Cmd_Cancella")->isEnabled());
}

TEST_F(FinestraTbAccise, CancellazioneFallitaLasciaLaLista) {
    apri();
    nuova("004", "00", "01/01/2009", "1", "0");
    clicRiga(0);
    // The trigger makes the database refuse the delete, so the failure comes after the user has
    // confirmed.
    a.esegui("CREATE TRIGGER no_delete BEFORE DELETE ON XX_TAB_ACCISE_2 "
             "BEGIN SELECT RAISE(ABORT, 'bloccato'); END");
    a.dialoghi.rispondi(true);
    pulsante("Cmd_Cancella")->click();
    // The first text is the confirmation question, the second the error.
    ASSERT_EQ(testi().size(), 2);
    EXPECT_TRUE(testi()[1].contains("Cmd_Cancella"));
    // After the failure the list and the fields still show the rate that is still stored.
    EXPECT_EQ(linee().size(), 1);
    EXPECT_EQ(tx(0)->text(), "004");
}

} // namespace
