/*
 * Drives the window Q_TB_OLI through its own widgets and compares what they show with what reaches
 * the tables XX_TAB_ORIGINE, XX_TAB_ORIGINES and XX_PAR_REGLUTEM. Each test calls apri() itself,
 * so that rows, triggers and parameters the window must meet while opening can be put in place
 * first. Dialog answers and file choices are queued before the click that needs them. The dialog
 * texts pile up in testi() until a.dialoghi.svuota(), so a test empties them before it compares
 * the whole list again.
 */
#include "AmbienteFinestreOlio.h"
#include "support/ControlliDiProva.h"

#include "oil/Q_TB_OLI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// radice() hands the base classes the window under test; it is null until apri() has run, so no
// widget can be looked up before that.
class FinestraOrigini : public AmbienteFinestreOlio, protected ControlliDiProva {
protected:
    std::unique_ptr<Q_TB_OLI> finestra;

    void apri(const Apertura& apertura = {}) {
        finestra = std::make_unique<Q_TB_OLI>(contesto(apertura), lista());
        mostraFinestraDiProva(finestra.get());
    }
    QWidget* radice() const override { return finestra.get(); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QComboBox* elenco(const QString& nome) { return c<QComboBox>(nome); }
    void clic(const QString& nome) { c<QAbstractButton>(nome)->click(); }
    // setText() alone emits no textEdited and moves no focus, so the helper enters the field, sets
    // the text and then moves the focus to poi, which makes the field lose it as it would for a
    // user. poi must be another widget that can take the focus: for Des_Tab itself the default
    // would cause no focus-out.
    void scrivi(const QString& nome, const QString& t, const QString& poi = "Des_Tab") {
        QLineEdit* f = campo(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    void scegli(const QString& nome, int voce, const QString& poi = "Des_Tab") {
        elenco(nome)->setFocus();
        elenco(nome)->setCurrentIndex(voce);
        c<QWidget>(poi)->setFocus();
    }
};

TEST_F(FinestraOrigini, SalvaUnaNuovaOrigineEPulisceICampi) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Gestione Tabella di Origine delle Olive e degli  Oli ");
    EXPECT_EQ(elenco("Spec_Sel")->itemText(2), "002 ES-Spagna");
    EXPECT_EQ(elenco("Extr_Sel")->currentIndex(), 1);
    scrivi("Cod_Rec", "SPA02");
    scrivi("Des_Tab", "Vergine spagnolo biologico", "Extr_Sel");
    // Entry 1 is already the current one, so the index does not change here and only the focus
    // moves on to the next list.
    scegli("Extr_Sel", 1, "Tipo_Sel");
    scegli("Tipo_Sel", 2, "Spec_Sel");
    scegli("Spec_Sel", 2, "Tp_Lav_Sel");
    scegli("Tp_Lav_Sel", 1, "Tp_BioCon_Sel");
    scegli("Tp_BioCon_Sel", 1, "Nota_Tab");
    clic("Salva");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    const auto riga = a.azienda.primaRiga("SELECT * FROM XX_TAB_ORIGINE WHERE Cod_Ori = 'SPA02'");
    ASSERT_TRUE(riga.ok() && riga.valore);
    const QSqlRecord& r = *riga.valore;
    // The entry indexes are stored as they are: Tipo_Sel 2, Extr_Sel 1, Spec_Sel 2, Tp_Lav_Sel 1
    // and Tp_BioCon_Sel 1 read back in this column order as 21211. A NULL column would add nothing
    // and shorten the text.
    EXPECT_EQ(r.value("Tp_Ori").toString() + r.value("Ex_Ori").toString() +
                  r.value("Sp_Ori").toString() + r.value("Tp_Lav").toString() +
                  r.value("Fl_Bio").toString(),
              "21211");
    EXPECT_TRUE(r.isNull("Lib_Ori"));
    EXPECT_TRUE(r.isNull("Obs_Ori"));
    EXPECT_EQ(campo("Cod_Rec")->text(), "");
    EXPECT_EQ(campo("Des_Tab")->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), campo("Cod_Rec"));
}

TEST_F(FinestraOrigini, CodiceConApostrofoERegoleDelleListe) {
    apri();
    scrivi("Cod_Rec", "O'LIVA");
    EXPECT_EQ(campo("Cod_Rec")->text(), "O LIVA");
    // Entry 5 of Extr_Sel closes the four dependent lists and puts them back to entry 0; entry 2
    // opens them again.
    scegli("Extr_Sel", 5, "Tipo_Sel");
    for (const char* n : {"Tipo_Sel", "Spec_Sel", "Tp_Lav_Sel", "Tp_BioCon_Sel"}) {
        EXPECT_FALSE(elenco(n)->isEnabled()) << n;
        EXPECT_EQ(elenco(n)->currentIndex(), 0) << n;
    }
    scegli("Extr_Sel", 2, "Des_Tab");
    for (const char* n : {"Tipo_Sel", "Spec_Sel", "Tp_Lav_Sel", "Tp_BioCon_Sel"})
        EXPECT_TRUE(elenco(n)->isEnabled()) << n;
    // Spec_Sel follows Tipo_Sel: entry 3 closes it, entry 4 opens it. Entry 11 then shows that a
    // Spec_Sel still at 0 blocks the save, which takes the focus there and writes no row.
    scegli("Tipo_Sel", 3, "Des_Tab");
    EXPECT_FALSE(elenco("Spec_Sel")->isEnabled());
    scegli("Tipo_Sel", 4, "Des_Tab");
    EXPECT_TRUE(elenco("Spec_Sel")->isEnabled());
    scegli("Tipo_Sel", 11, "Des_Tab");
    scrivi("Des_Tab", "Senza specifica", "Nota_Tab");
    clic("Salva");
    EXPECT_EQ(testi(), QStringList{"La descrizione specifica dell'Origine è obbligatoria"});
    EXPECT_EQ(QApplication::focusWidget(), elenco("Spec_Sel"));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_ORIGINE").toInt(), 0);
}

TEST_F(FinestraOrigini, RecordEsistenteCategoriaSeiEdEliminazione) {
    // Category 6 closes Tipo_Sel and Spec_Sel but leaves Tp_Lav_Sel open, unlike entry 5 of the
    // list, which closes all four.
    a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori) VALUES "
             "('RAF', '0', '6', '0', 'Raffinato')");
    apri();
    scrivi("Cod_Rec", "RAF");
    EXPECT_EQ(campo("Des_Tab")->text(), "Raffinato");
    EXPECT_FALSE(campo("Cod_Rec")->isEnabled());
    EXPECT_FALSE(elenco("Tipo_Sel")->isEnabled());
    EXPECT_FALSE(elenco("Spec_Sel")->isEnabled());
    EXPECT_TRUE(elenco("Tp_Lav_Sel")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("Rimuovi")->isEnabled());

    // Saving with an empty description unlocks the code field. Any text shown on the way is
    // dropped unchecked, so that the next comparison sees the delete question alone.
    scrivi("Des_Tab", "", "Nota_Tab");
    clic("Salva");
    EXPECT_TRUE(campo("Cod_Rec")->isEnabled());
    a.dialoghi.svuota();

    a.dialoghi.rispondi(false);
    clic("Rimuovi");
    EXPECT_EQ(testi(), QStringList{"Confermi la cancellazione del Record ? "});
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_ORIGINE").toInt(), 1);
    a.dialoghi.rispondi(true);
    clic("Rimuovi");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_ORIGINE").toInt(), 0);
    EXPECT_EQ(campo("Cod_Rec")->text(), "");
}

TEST_F(FinestraOrigini, ApertaSuUnCodiceRestituisceIlCodiceScelto) {
    a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori) VALUES "
             "('ITA01', '1', '2', '0', 'Extra vergine italiano'), "
             "('ITA02', '1', '1', '0', 'Vergine italiano')");
    Apertura apertura;
    apertura.Tipo_Lista = kRichiestaOrigine;
    apertura.Filtro_Lista = "ITA01";
    apri(apertura);
    EXPECT_EQ(c<QPushButton>("CmdExit")->text(), "Ritorno");
    EXPECT_EQ(campo("Des_Tab")->text(), "Extra vergine italiano");
    rispostaLista = "ITA02          |Vergine italiano";
    // A loaded record locks its code, and a disabled field takes neither focus nor keys, so the
    // field is unlocked by hand before F6.
    campo("Cod_Rec")->setEnabled(true);
    campo("Cod_Rec")->setFocus();
    QTest::keyClick(campo("Cod_Rec"), Qt::Key_F6);
    EXPECT_EQ(campo("Des_Tab")->text(), "Vergine italiano");
    // The fixture owns the window, so the answer can still be read after close(). It is the last
    // code loaded, not the one passed at opening, and it comes without the padding of the list
    // answer.
    finestra->close();
    EXPECT_EQ(finestra->risposta().toString(), "ITA02");
}

TEST_F(FinestraOrigini, OrigineSpecificaNuovaEsistenteECodiceVuoto) {
    apri();
    elenco("Spec_Sel")->setFocus();
    QTest::keyClick(elenco("Spec_Sel"), Qt::Key_F8);
    EXPECT_TRUE(c<QGroupBox>("Frm_New_OS")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), campo("Rec_Sel_2"));
    // The letter is refused, so only 7 remains; leaving the field pads it to 007 and brings up the
    // description already stored under that code.
    QTest::keyClicks(campo("Rec_Sel_2"), "a7");
    EXPECT_EQ(campo("Rec_Sel_2")->text(), "7");
    campo("Rec_Sel_3")->setFocus();
    EXPECT_EQ(campo("Rec_Sel_2")->text(), "007");
    EXPECT_EQ(campo("Rec_Sel_3")->text(), "CY-Cipro");
    a.dialoghi.rispondi(false);
    clic("Ok_OS");
    EXPECT_EQ(testi(), QStringList{"La descrizione Specifica <007> - CY-Cipro già esiste. "
                                   "Vuoi sovrascriverla? "});
    EXPECT_TRUE(c<QGroupBox>("Frm_New_OS")->isEnabled());
    a.dialoghi.svuota();

    campo("Rec_Sel_2")->setText("");
    campo("Rec_Sel_3")->setText("Senza codice");
    clic("Ok_OS");
    EXPECT_EQ(testi(), QStringList{"Il codice della Record non può essere nullo."});
    EXPECT_EQ(QApplication::focusWidget(), campo("Rec_Sel_2"));
    a.dialoghi.svuota();

    scrivi("Rec_Sel_2", "024", "Rec_Sel_3");
    campo("Rec_Sel_3")->setText("HR-Croazia");
    c<QCheckBox>("Fl_Dop_2")->setChecked(true);
    clic("Ok_OS");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    EXPECT_EQ(elenco("Spec_Sel")->currentText(), "024 HR-Croazia");
    // The list has 24 entries at opening, indexes 0 to 23, so the added one lands at 24 and
    // becomes the current one.
    EXPECT_EQ(elenco("Spec_Sel")->currentIndex(), 24);
    // Fl_Dop_2 counts from 0 and is therefore Fl3. In SQL a NULL operand makes the whole
    // concatenation NULL, so 001 also proves that the two unchecked flags were written as 0.
    EXPECT_EQ(
        valore("SELECT Fl1 || Fl2 || Fl3 FROM XX_TAB_ORIGINES WHERE Cod_OriS = '024'").toString(),
        "001");
    EXPECT_FALSE(c<QGroupBox>("Frm_New_OS")->isEnabled());
}

TEST_F(FinestraOrigini, StampaSuFileDallaFinestra) {
    // One row has no Sp_Ori; the other has a code that sorts after a bare Z, which a code range
    // ending at Z would leave out.
    a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori) VALUES "
             "('ITA01', '1', '2', NULL, 'Extra vergine italiano'), "
             "('ZA1', '2', '1', '2', 'Dopo la zeta')");
    // A row with Obs_Ori filled is not printed: three rows are stored, but the file has the
    // heading and two lines.
    a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori, Obs_Ori) VALUES "
             "('OBS', '1', '1', 'Obsoleta', '2020-01-01')");
    apri();
    clic("Tp_Lav_1");
    clic("dstampa_2");
    const QString file = cartella.filePath("origini.txt");
    a.dialoghi.scegliFile(file);
    clic("Cms_Stampa");
    EXPECT_EQ(testi().last(), "Elaborazione Terminata");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 3) << righe.join("\n").toStdString();
    EXPECT_EQ(righe[0], "|Cod. Origine   |Descrizione della Tipo di Olio      |Categoria Olio "
                        "|Descr.MacroArea|Specifica |RMA|Data      |Tipo Lavorazio.|Tipo di Olio   "
                        "|");
    EXPECT_EQ(righe[1], "|ITA01          |Extra vergine italiano              |2 Olio Extra Ve|01 "
                        "Italia      |          |000|          |               |               |");
    // Nine columns of 15, 36, 15, 15, 10, 3, 10, 15 and 15 characters make 134, and ten bars bring
    // the line to 144. Longer texts are cut to the column, as 002 ES-Spagna becomes 002 ES-Spa.
    EXPECT_EQ(righe[1].size(), 144);
    EXPECT_EQ(righe[2], "|ZA1            |Dopo la zeta                        |1 Olio di "
                        "Oliva|02 Paese Comuni|002 ES-Spa|000|          |               |       "
                        "        |");
}

TEST_F(FinestraOrigini, ApreIlRecordOlioCreandoloUnaVoltaSola) {
    // A starting value unlike the expected one shows that opening really replaces it, along with
    // leaving exactly one record 009.
    parametri.Densita_Olio = "9,999";
    apri();
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'").toInt(), 1);
    EXPECT_EQ(parametri.Densita_Olio, "0,916");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraOrigini, RecordOlioNonCreabileApreConICampiVuoti) {
    // The trigger refuses every insert in the table, so the record that opening wants to create
    // cannot be stored.
    a.esegui("CREATE TRIGGER blocca BEFORE INSERT ON XX_PAR_REGLUTEM "
             "BEGIN SELECT RAISE(ABORT, 'bloccato'); END");
    apri();
    ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi().first().startsWith("Si è verificato il seguente errore nella Sub "));
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(campo("Cod_Rec")->text(), "");
    EXPECT_EQ(elenco("Spec_Sel")->count(), 24);
}

TEST_F(FinestraOrigini, ElaborazioneTerminataDopoStampanteEFileNonDopoIlVideo) {
    a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori) VALUES "
             "('ITA01', '1', '2', '0', 'Extra vergine italiano')");
    apri();
    clic("Tp_Lav_1");
    EXPECT_TRUE(c<QGroupBox>("Stampa")->isEnabled());
    EXPECT_FALSE(c<QGroupBox>("Frm_Car_Var")->isEnabled());
    // dstampa_1 shows the print on video and gives no closing message; dstampa_0 and dstampa_2
    // give it, the latter only if a file was chosen.
    clic("dstampa_1");
    clic("Cms_Stampa");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    EXPECT_EQ(videoMostrati.size(), 1);
    clic("dstampa_0");
    clic("Cms_Stampa");
    EXPECT_EQ(testi(), QStringList{"Elaborazione Terminata"});
    a.dialoghi.svuota();
    clic("dstampa_2");
    a.dialoghi.annullaFile();
    clic("Cms_Stampa");
    EXPECT_TRUE(testi().isEmpty()) << "no device, no closing message";
    a.dialoghi.scegliFile(cartella.filePath("origini.txt"));
    clic("Cms_Stampa");
    EXPECT_EQ(testi(), QStringList{"Elaborazione Terminata"});
}

TEST_F(FinestraOrigini, F6SuDaCodiceMetteSoloIlCodice) {
    apri();
    clic("Tp_Lav_1");
    // Only the part before the bar is used, without its blanks: Rec_Sel_1 stays empty although the
    // answer carries a description.
    rispostaLista = "ITA01          |Extra vergine italiano";
    campo("Rec_Sel_0")->setFocus();
    QTest::keyClick(campo("Rec_Sel_0"), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste.first().Tipo_Lista, 14);
    EXPECT_EQ(campo("Rec_Sel_0")->text(), "ITA01");
    EXPECT_EQ(campo("Rec_Sel_1")->text(), "");
}

TEST_F(FinestraOrigini, ScritturaRifiutataTieneICampi) {
    // The refusal comes from the database at the insert, once the window's own checks have passed,
    // hence the single message about the failed write.
    a.esegui("CREATE TRIGGER blocca BEFORE INSERT ON XX_TAB_ORIGINE "
             "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END");
    apri();
    scrivi("Cod_Rec", "ITA09");
    scrivi("Des_Tab", "Rifiutata", "Nota_Tab");
    scegli("Extr_Sel", 4, "Nota_Tab");
    clic("Salva");
    ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi().first().startsWith(
        "Si è verificato il seguente errore nella Sub Scrive_su_XX_TAB_OLIO :"))
        << testi().first().toStdString();
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_ORIGINE").toInt(), 0);
    EXPECT_EQ(campo("Cod_Rec")->text(), "ITA09");
    EXPECT_EQ(campo("Des_Tab")->text(), "Rifiutata");
}

} // namespace
