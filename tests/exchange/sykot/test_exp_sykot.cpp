/*
 * Drives the SYKOT export window through its named widgets, as a user would, and checks what the
 * boxes show, which dialogs come up, where the focus goes, and what ends in the stored parameters
 * and the exported files. The fixture joins the database side with the widget helpers, and apri()
 * has to run before a control is looked up, because the window is the root of the search. Answers
 * to dialogs and file requests are queued before the click that raises them. Tests that export
 * documents type the period first, since the header record, the stored date and the listing's
 * proposed name come from it.
 */
#include "AmbienteSykot.h"
#include "exchange/NomeFileRifiutato.h"
#include "support/ControlliDiProva.h"

#include "core/FiltriTasti.h"
#include "exchange/sykot/ExpSykot.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Read once, when the program's statics are built, in the dd/MM/yyyy form of the date boxes; it is
// compared with the day the window fills in by itself.
const QString kOggi = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

class FinestraExpSykot : public AmbienteSykot, public ControlliDiProva {
protected:
    // Null until apri() runs; the next apri() replaces the window and reset() drops it.
    std::unique_ptr<ExpSykot> finestra;

    QWidget* radice() const override { return finestra.get(); }

    void apri(const QString& lavoro = QString()) {
        Apertura apertura;
        apertura.Tipo_Lavoro = lavoro;
        finestra = std::make_unique<ExpSykot>(ContestoFinestra(stato, finestre, parametri, apertura,
                                                               ContestoFinestra::Origine::Menu));
        // With this attribute on, Qt would delete the window when it closes and the unique_ptr
        // would delete it a second time.
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        finestra->show();
        QApplication::processEvents();
    }
    // Boxes from 1 up pair with the field of the same number in the parameter record; box 0 is
    // apart and shows the name of the next file.
    QLineEdit* box(int n) { return c<QLineEdit>(QStringLiteral("Tx_Par_Tra_%1").arg(n)); }
    void premi(const char* nome) { c<QPushButton>(QString::fromLatin1(nome))->click(); }
    // The period March 2016, created on 01/04/2016 at 0905.
    void periodo() {
        // The start goes in first: the window opens with today in Dt_0, and an end of 31/03/2016
        // checked against that would raise the date dialog.
        scrivi("Dt_0", "01032016", "Dt_1");
        scrivi("Dt_1", "31032016", "Dt_2");
        scrivi("Dt_2", "01042016", "Alfa_DDT_2");
        scrivi("Alfa_DDT_2", "0905", "N_DDT_0");
    }
};

TEST_F(FinestraExpSykot, SenzaRecordNasceLaRigaPredefinita) {
    // With the table emptied, the fields read below can only come from the record that opening the
    // window creates.
    a.esegui("DELETE FROM XX_PAR_EXPORT");
    apri();
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Creazione File Documenti da Esportare "));
    EXPECT_EQ(testo("Vr_Prg"), QStringLiteral("Ver. 01/2016"));
    EXPECT_EQ(campo(1), QStringLiteral("Export Documenti x SYKOT"));
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(campo(n), QString()) << n;
    for (int n = 11; n <= 15; ++n)
        EXPECT_EQ(campo(n), QStringLiteral("<Null>")) << n;
    EXPECT_TRUE(casella("Varia_Par")->isChecked());
    EXPECT_TRUE(c<QWidget>("Frm_Par")->isEnabled());
    // The name is prefix, mailbox, a dot and the last number plus one in three digits. With the
    // three of them empty that gives ".001"; with EXPO, 1234 and 007 it gives EXPO1234.008.
    EXPECT_EQ(box(0)->text(), QStringLiteral(".001"));
    EXPECT_EQ(finestra->lavoro(), QStringLiteral("00"));
    EXPECT_EQ(testo("Dt_0"), kOggi);
    EXPECT_TRUE(opzione("dstampa", 1)->isChecked());
    // The separator is shown as a character code, 9 being the tab. The box stays closed with
    // option 1 chosen; option 2 opens it.
    EXPECT_EQ(testo("Sep_Campo"), QStringLiteral("9"));
    EXPECT_FALSE(c<QWidget>("Sep_Campo")->isEnabled());
    EXPECT_FALSE(c<QWidget>("Alfa_DDT_3")->isEnabled());
    EXPECT_EQ(testo("Ultima_riga"), QStringLiteral("Azienda: Azienda di prova"));
    auto* depositi = c<QComboBox>("Deposito_Sel");
    ASSERT_EQ(depositi->count(), 2);
    EXPECT_EQ(depositi->currentText(), QStringLiteral("001 - Sede"));
    EXPECT_EQ(depositi->itemText(1), QStringLiteral("003 - Magazzino"));
}

TEST_F(FinestraExpSykot, RecordPresenteParametriChiusi) {
    apri();
    EXPECT_FALSE(casella("Varia_Par")->isChecked());
    EXPECT_FALSE(c<QWidget>("Frm_Par")->isEnabled());
    EXPECT_EQ(box(0)->text(), QStringLiteral("EXPO1234.008"));
    EXPECT_EQ(box(9)->text(), QStringLiteral("CONC1"));
}

TEST_F(FinestraExpSykot, SalvataggioSenzaCartella) {
    apri();
    casella("Varia_Par")->setChecked(true);
    box(2)->setText(QString());
    // A second change beside the missing folder: field 3 still reading DDV afterwards shows that
    // the refusal stops the whole save, not just the folder.
    box(3)->setText(QStringLiteral("ALTRO"));
    premi("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre impostare la cartella di Destinazione dei file da esportare"});
    EXPECT_EQ(campo(3), QStringLiteral("DDV"));
    EXPECT_EQ(fuoco(), box(2));
}

// The prefix and the mailbox code make the name of the next file: a name that would lead out of
// the destination folder is not saved, and the focus goes to the part that makes it so.
TEST_F(FinestraExpSykot, SalvataggioDiNomeConPercorsoRifiutato) {
    // The name is what the two parts give with number 008, and fuoco is the box to correct: 7 for
    // the prefix, 8 for the mailbox. In the last case neither part holds two dots in a row; they
    // meet only when joined, and the mailbox is the one pointed at.
    const struct {
        const char* prefisso;
        const char* casella;
        const char* nome;
        int fuoco;
    } casi[] = {
        {"../FU", "1234", "../FU1234.008", 7},
        {"EXPO", "..\\X", "EXPO..\\X.008", 8},
        {"EXP.", ".123", "EXP..123.008", 8},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        a.dialoghi.svuota();
        apri();
        casella("Varia_Par")->setChecked(true);
        box(7)->setText(QString::fromLatin1(caso.prefisso));
        box(8)->setText(QString::fromLatin1(caso.casella));
        // An acceptable change saved together with the bad name; field 9 must stay CONC1, so
        // nothing is stored in part.
        box(9)->setText(QStringLiteral("ALTRO"));
        premi("Cmd_Salva");
        EXPECT_EQ(a.dialoghi.testi(), QStringList{nomeFileRifiutato(caso.nome)});
        EXPECT_EQ(campo(7), QStringLiteral("EXPO"));
        EXPECT_EQ(campo(8), QStringLiteral("1234"));
        EXPECT_EQ(campo(9), QStringLiteral("CONC1"));
        EXPECT_EQ(box(0)->text(), QStringLiteral("EXPO1234.008"));
        EXPECT_TRUE(casella("Varia_Par")->isChecked());
        EXPECT_EQ(fuoco(), box(caso.fuoco));
        // Dropped here because apri() builds the new window before its assignment destroys the old
        // one, and two would otherwise exist at once.
        finestra.reset();
    }
}

TEST_F(FinestraExpSykot, ProgressivoRiempitoEIlNomeSegueDopoIlSalvataggio) {
    // A mark in a field this test does not touch in the window: the save must leave it as it is.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_15 = 'TIENI' WHERE cod_rec = '016'");
    apri();
    casella("Varia_Par")->setChecked(true);
    scrivi("Tx_Par_Tra_10", "7", "Tx_Par_Tra_11");
    EXPECT_EQ(box(10)->text(), QStringLiteral("007"));
    scrivi("Tx_Par_Tra_10", "41", "Tx_Par_Tra_11");
    // Typing 41 does not move the name yet; it follows after the save, when 41 plus one gives the
    // extension 042 while field 10 keeps the last number, 041.
    EXPECT_EQ(box(0)->text(), QStringLiteral("EXPO1234.008"));
    lascia("Tx_Par_Tra_2", destinazione.path(), "Tx_Par_Tra_3");
    EXPECT_EQ(box(2)->text(), cartellaDestinazione());
    premi("Cmd_Salva");
    EXPECT_EQ(box(0)->text(), QStringLiteral("EXPO1234.042"));
    EXPECT_EQ(campo(10), QStringLiteral("041"));
    EXPECT_EQ(campo(14), QStringLiteral("0"));
    EXPECT_EQ(campo(15), QStringLiteral("TIENI"));
    EXPECT_FALSE(casella("Varia_Par")->isChecked());
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Salvataggio delle impostazioni Eseguito Correttamente"});
}

TEST_F(FinestraExpSykot, OraDiCreazione) {
    apri();
    // An empty messaggio means that no dialog is expected, and trattenuta that the focus must stay
    // in the box.
    struct Caso {
        QString digitata, dopo, messaggio;
        bool trattenuta;
    };
    // Four digits are required, so 930 is refused, as are 60 minutes and a letter. 2400 is
    // accepted as the end of the day. A refused entry is replaced by 0000.
    const QList<Caso> casi{
        {"930", "0000", "L'ora digitata non è ammessa", true},
        {"2360", "0000", "I minuti impostati non sono ammessi", true},
        {"9x05", "0000", "L'ora digitata non è ammessa", true},
        {"0905", "0905", "", false},
        {"2400", "2400", "", false},
    };
    for (const Caso& k : casi) {
        a.dialoghi.svuota();
        lascia("Alfa_DDT_2", k.digitata, "N_DDT_0");
        EXPECT_EQ(testo("Alfa_DDT_2"), k.dopo) << k.digitata.toStdString();
        EXPECT_EQ(a.dialoghi.testi(),
                  k.messaggio.isEmpty() ? QStringList{} : QStringList{k.messaggio});
        EXPECT_EQ(fuoco() == c<QWidget>("Alfa_DDT_2"), k.trattenuta) << k.digitata.toStdString();
    }
}

TEST_F(FinestraExpSykot, TipoRecordDeiClienti) {
    apri();
    c<QCheckBox>("Solo_Anagrafiche")->click();
    EXPECT_EQ(testo("Alfa_DDT_3"), QStringLiteral("C8"));
    EXPECT_TRUE(c<QWidget>("Alfa_DDT_3")->isEnabled());
    // The first is refused for its lower case, the second because C4 is not among the customers'
    // record types. Either one empties the box and keeps the focus there.
    for (const char* rifiutato : {"c1", "C4"}) {
        a.dialoghi.svuota();
        lascia("Alfa_DDT_3", QString::fromLatin1(rifiutato), "N_DDT_0");
        EXPECT_EQ(testo("Alfa_DDT_3"), QString());
        EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il codice digitato non è ammesso"});
        EXPECT_EQ(fuoco(), c<QWidget>("Alfa_DDT_3"));
    }
    c<QCheckBox>("Solo_Anagrafiche")->click();
    EXPECT_FALSE(c<QWidget>("Alfa_DDT_3")->isEnabled());
    EXPECT_EQ(testo("Alfa_DDT_3"), QString());
}

TEST_F(FinestraExpSykot, ControlliDelleDate) {
    apri();
    scrivi("Dt_0", "10032016", "Dt_1");
    scrivi("Dt_1", "09032016", "Dt_2");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"La Data Finale deve essere superiore alla data Iniziale"});
    EXPECT_EQ(fuoco(), c<QWidget>("Dt_0"));
    a.dialoghi.svuota();
    // A period of one day is accepted, although the message speaks of a later date: only an end
    // before the start is refused.
    scrivi("Dt_1", "10032016", "Dt_2");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
    // The two empty dates differ: the end silently becomes today, while the start also becomes
    // today but with a message and the focus held.
    scrivi("Dt_1", "", "Dt_2");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
    EXPECT_EQ(testo("Dt_1"), kOggi);
    scrivi("Dt_0", "", "Dt_1");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"La Data non può essere nulla"});
    EXPECT_EQ(testo("Dt_0"), kOggi);
    EXPECT_EQ(fuoco(), c<QWidget>("Dt_0"));
    a.dialoghi.svuota();
    scrivi("Dt_2", "31022016", "Dt_0");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_EQ(fuoco(), c<QWidget>("Dt_2"));
}

TEST_F(FinestraExpSykot, SeparatoreENomeDelListato) {
    documentoDorato();
    apri();
    periodo();
    opzione("dstampa", 2)->click();
    EXPECT_EQ(testo("Sep_Campo"), QStringLiteral("9"));
    EXPECT_TRUE(c<QWidget>("Sep_Campo")->isEnabled());
    // The codes just outside the accepted range; 255, its upper edge, passes below.
    for (const char* rifiutato : {"0", "256"}) {
        a.dialoghi.svuota();
        lascia("Sep_Campo", QString::fromLatin1(rifiutato), "N_DDT_0");
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << rifiutato;
        EXPECT_EQ(a.dialoghi.voci()[0].testo, QStringLiteral("Valore non ammesso."));
        EXPECT_EQ(a.dialoghi.voci()[0].titolo, QStringLiteral("Errore"));
        EXPECT_EQ(fuoco(), c<QWidget>("Sep_Campo"));
    }
    a.dialoghi.svuota();
    lascia("Sep_Campo", QStringLiteral("255"), "N_DDT_0");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
    lascia("Sep_Campo", QStringLiteral("9"), "N_DDT_0");
    // The code decides the kind of listing: a tab gives device 4 and an .xlsx name, a semicolon
    // (59) a .txt name. The name carries the end of the period, 20160331.
    EXPECT_EQ(finestra->selezioneCorrente().dispositivo, 4);
    a.dialoghi.annullaFile();
    premi("Ricerca_DDT");
    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 1);
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].nomeFile, QStringLiteral("SYKOT20160331.xlsx"));
    lascia("Sep_Campo", QStringLiteral("59"), "N_DDT_0");
    EXPECT_EQ(finestra->selezioneCorrente().separatore, QLatin1Char(';'));
    a.dialoghi.rispondi(true);
    a.dialoghi.annullaFile();
    premi("Ricerca_DDT");
    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 2);
    EXPECT_EQ(a.dialoghi.richiesteFile()[1].nomeFile, QStringLiteral("SYKOT20160331.txt"));
    for (int i : {0, 1}) {
        // Option 2 is chosen again so that each pass is a change away from it. It is that change
        // which brings 124, the bar; a window just opened shows 9 with option 1 chosen.
        opzione("dstampa", 2)->click();
        opzione("dstampa", i)->click();
        EXPECT_EQ(testo("Sep_Campo"), QStringLiteral("124"));
        EXPECT_EQ(finestra->selezioneCorrente().separatore, QLatin1Char('|'));
    }
}

TEST_F(FinestraExpSykot, GestioneTabelleSulProprioLavoro) {
    apri(QStringLiteral("00"));
    // The two values are typed and not saved: the request for the tables window must carry what
    // the boxes hold now, together with the window's own job.
    box(12)->setText(QStringLiteral("AB"));
    box(13)->setText(QStringLiteral("S"));
    premi("Cmd_Ges_Tab");
    ASSERT_EQ(finestre.aperture.size(), 1);
    const Apertura& ap = finestre.aperture[0];
    EXPECT_EQ(ap.Tipo_Lavoro, QStringLiteral("00"));
    const auto richiesta = richiestaTb_Ex_Fe(ap);
    ASSERT_TRUE(richiesta.has_value());
    EXPECT_EQ(richiesta->gruppoMerceologico, QStringLiteral("AB"));
    EXPECT_EQ(richiesta->inizioCodiceEsterno, QStringLiteral("S"));
}

TEST_F(FinestraExpSykot, IlLavoroDellAperturaRestaQuelloDeiCollegamenti) {
    documentoDorato();
    // Links of the same customer and document type under job "01". Were they taken, the D1 record
    // would show ALTRO in place of SYK77.
    collega("X", "000001", "ALTRO", "01");
    collega("M", "DDV", "2", "01");
    apri(QString()); // an empty work mode is "00"
    periodo();
    premi("Ricerca_DDT");
    const QStringList r = righe(esportazione());
    ASSERT_GE(r.size(), 5);
    EXPECT_EQ(r[4], QStringLiteral("D1CONC1     00012320160314125B      0111000001SYK77     "
                                   "0000002000000002000000039605"));
}

TEST_F(FinestraExpSykot, DaCapoAFondoSuFile) {
    documentoDorato();
    apri();
    periodo();
    opzione("dstampa", 2)->click();
    lascia("Sep_Campo", QStringLiteral("124"), "N_DDT_0");
    const QString listato = cartella.filePath(QStringLiteral("SYKOT.txt"));
    a.dialoghi.scegliFile(listato);
    premi("Ricerca_DDT");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Elaborazione Terminata." + consegnato()});
    const QStringList r = righe(esportazione());
    // Records 4 and 5 are compared with themselves here and with the work file just below. The
    // header reads A0, 1234, 2016, 008, 20160401, 0905: mailbox, year, number, creation date and
    // time.
    EXPECT_EQ(
        r, (QStringList{"A012342016008201604010905", "C0", "C9000000", "D0", r.value(4), r.value(5),
                        "D90000010000010000002000000000020000000000000000000000", "Z9"}));
    EXPECT_EQ(righe(lavoro("DOCUM.txt")), r.mid(4, 2));
    EXPECT_FALSE(QFile::exists(lavoro("ANACL.txt")));
    const QStringList l = righe(listato);
    ASSERT_EQ(l.size(), 9);
    EXPECT_EQ(l[4], QStringLiteral("D1|20160314|125B      |      20,00|     2,00|     3,96|"));
    EXPECT_EQ(campo(10), QStringLiteral("008"));
    EXPECT_EQ(campo(11), QStringLiteral("01/04/2016"));
    // The window takes the send stored: the next run is numbered after it, and asks before a
    // file of that name is replaced.
    EXPECT_EQ(box(10)->text(), QStringLiteral("008"));
    EXPECT_EQ(box(11)->text(), QStringLiteral("01/04/2016"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("EXPO1234.009"));
    // An empty file under the next name is enough to raise the question; the refusal must leave
    // the number at 008.
    QFile seguente(esportazione(QStringLiteral("EXPO1234.009")));
    ASSERT_TRUE(seguente.open(QIODevice::WriteOnly));
    seguente.close();
    a.dialoghi.svuota();
    a.dialoghi.rispondi(false);
    premi("Ricerca_DDT");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        QStringLiteral("Il file <") + esportazione(QStringLiteral("EXPO1234.009"))));
    EXPECT_EQ(fuoco(), c<QWidget>("Ricerca_DDT"));
    EXPECT_EQ(campo(10), QStringLiteral("008"));
}

TEST_F(FinestraExpSykot, SoloAnagraficheSiSpegneDopoLaCorsa) {
    apri();
    periodo();
    c<QCheckBox>("Solo_Anagrafiche")->click();
    // Keeps the customers' stored record types when the run asks about clearing them.
    a.dialoghi.rispondi(false);
    premi("Ricerca_DDT");
    EXPECT_EQ(tipi(esportazione()), (QStringList{"A0", "C0", "C8", "C9", "D0", "D9", "Z9"}));
    EXPECT_FALSE(casella("Solo_Anagrafiche")->isChecked());
    EXPECT_EQ(testo("Alfa_DDT_3"), QString());
}

} // namespace
