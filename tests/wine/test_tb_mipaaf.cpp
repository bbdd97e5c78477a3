/*
 * Drives the TB_MIPAAF window through its widgets, found by name, and checks the fields, the
 * messages and the rows of XX_TAB_MIPAAF. The usual path is to choose a table, enter a code, leave
 * the field so that the record is looked up, edit it and press Salva, which writes the row and
 * empties the form. Focus matters because leaving a field starts the lookup or the check on it.
 * Dialog answers and file names are set before the click that needs them, and rows the window
 * should find are inserted directly with SQL.
 */
#include "AmbienteFinestreVino.h"

#include "suitedb/TabelleMipaaf.h"
#include "support/ControlliDiProva.h"
#include "wine/master/TB_MIPAAF.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

class FinestraTB_MIPAAF : public AmbienteFinestreVino {
protected:
    // Being a member of the derived fixture, the window is destroyed before the base class that
    // supplied its context.
    std::unique_ptr<TB_MIPAAF> finestra;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        a.esegui("DELETE FROM XX_TAB_MIPAAF");
        codice("001", "IMBO", "Imbottigliamento", QString(80, u'0'), "+-");
        // Opening the list window L_Mipaaf returns an empty result at once, so a test does not
        // wait for a user.
        finestre.modali.insert(QStringLiteral("L_Mipaaf"),
                               [](const Apertura&) { return QVariant(); });
    }
    // Goes around the window and its checks, so a test can store values as they are, such as a
    // mask shorter than 80 characters.
    void codice(const QString& tab, const QString& cod, const QString& des,
                const QString& des2 = {}, const QString& segno = {}) {
        a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab2, Segno_Opz) "
                 "VALUES (?, ?, ?, ?, ?)",
                 {tab, cod, des, des2, segno});
    }
    // Kept out of SetUp so that a test can add its rows first. The window has to be shown because
    // isVisible and hasFocus depend on it.
    void apri() {
        finestra = std::make_unique<TB_MIPAAF>(contesto(), lista());
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QString testo(const QString& nome) { return campo(nome)->text(); }
    // Moving the focus to poi is what makes the window handle the new text. setText sends no key
    // events, so the filter on typed keys plays no part here; the test of that filter uses
    // QTest::keyClicks.
    void scrivi(const QString& nome, const QString& t, const QString& poi = "Des_Tab") {
        QLineEdit* f = campo(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    // voce is the position in the combo box and matches the table number: 8 works on the rows
    // stored under 008. The focus then moves to Salva so that the combo box is left as well.
    void scegliTabella(int voce) {
        auto* combo = c<QComboBox>("Tabella_Sel");
        combo->setFocus();
        combo->setCurrentIndex(voce);
        c<QWidget>("Salva")->setFocus();
    }
    QCheckBox* casella(int riga, int n) {
        return c<QCheckBox>(QStringLiteral("Check%1_%2").arg(riga).arg(n));
    }
    // Gives the numbers of the ticked boxes in one row, from 1 to 32 in rising order, so it can be
    // compared with a plain list.
    QList<int> spuntate(int riga) {
        QList<int> n;
        for (int k = 1; k <= 32; ++k)
            if (casella(riga, k)->isChecked())
                n << k;
        return n;
    }
    void f8() { QTest::keyClick(campo("Des_Tab"), Qt::Key_F8); }
    void salva() { c<QAbstractButton>("Salva")->click(); }
    // A column name cannot be bound, so colonna goes into the text of the query, while the two key
    // values are bound.
    QVariant db(const QString& colonna, const QString& tab, const QString& cod) {
        return valore(QStringLiteral("SELECT %1 FROM XX_TAB_MIPAAF WHERE Cod_Tab = ? AND "
                                     "Codice = ?")
                          .arg(colonna),
                      {tab, cod});
    }
};

TEST_F(FinestraTB_MIPAAF, OpensOnOperationCodes) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Gestione Tabelle MIPAAF Vino");
    EXPECT_EQ(finestra->Tabella_Corrente(), "001");
    EXPECT_EQ(c<QComboBox>("Tabella_Sel")->count(), 21);
    EXPECT_EQ(c<QGroupBox>("Frm_Car_Var")->title(),
              "Caricamento/Variazione Tabella 001 Codici Operazione");
    EXPECT_TRUE(c<QRadioButton>("Tp_Lav_0")->isChecked());
    EXPECT_TRUE(c<QWidget>("Frm_Lista")->isVisible());
    EXPECT_FALSE(c<QWidget>("Cod2_T8")->isVisible());
    EXPECT_FALSE(c<QWidget>("Stampa")->isVisible());
    EXPECT_TRUE(c<QRadioButton>("dstampa_1")->isChecked());
    // The separator is entered as a decimal character code, and 124 is the vertical bar. The field
    // becomes editable when file output is chosen, as the print test shows.
    EXPECT_EQ(testo("Sep_Campo"), "124");
    EXPECT_FALSE(c<QWidget>("Sep_Campo")->isEnabled());
    // Table 8 brings in a second code field and hides the list panel and the sign.
    scegliTabella(8);
    EXPECT_TRUE(c<QWidget>("Cod2_T8")->isVisible());
    EXPECT_FALSE(c<QWidget>("Frm_Lista")->isVisible());
    EXPECT_FALSE(c<QWidget>("Segno_Opz")->isVisible());
}

TEST_F(FinestraTB_MIPAAF, CodesAreLookedUpAndShownAsStored) {
    codice("002", "05", "Vino");
    codice("003", "05", "Pratica");
    codice("010", "05", "Provenienza");
    codice("002", "12", "Altro");
    codice("004", "7", "Zona");
    codice("017", "ABC", "Bacchus");
    apri();
    // A single digit is completed to two figures for tables 2, 3 and 10, so 5 finds 05, while
    // table 4 looks up 7 as it is. In table 17, PDO-ABC finds the record ABC.
    const struct {
        int voce;
        const char* digitato;
        const char* mostrato;
        const char* descrizione;
    } casi[] = {
        {2, "5", "05", "Vino"},   {3, "5", "05", "Pratica"}, {10, "5", "05", "Provenienza"},
        {2, "12", "12", "Altro"}, {4, "7", "7", "Zona"},     {17, "PDO-ABC", "ABC", "Bacchus"},
    };
    for (const auto& caso : casi) {
        scegliTabella(caso.voce);
        // From the second case on, the previous hit has locked the code box, and changing the
        // table must open it again.
        EXPECT_TRUE(campo("Cod_Rec")->isEnabled());
        scrivi("Cod_Rec", caso.digitato);
        EXPECT_EQ(testo("Cod_Rec"), caso.mostrato) << caso.voce << " " << caso.digitato;
        EXPECT_EQ(testo("Des_Tab"), caso.descrizione) << caso.voce;
        EXPECT_FALSE(campo("Cod_Rec")->isEnabled()) << caso.voce;
        EXPECT_TRUE(c<QWidget>("Rimuovi")->isEnabled()) << caso.voce;
    }
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(FinestraTB_MIPAAF, KeysOfTheCodeBoxFollowTheTable) {
    apri();
    // Table 6 takes digits and turns a point into a comma, but drops the letter and the minus
    // sign. Table 1 takes letters, minus and point. Position 0 lets neither A nor B in, and table
    // 13 refuses the digits 1 and 2.
    const struct {
        int voce;
        const char* tasti;
        const char* testo;
    } casi[] = {
        {6, "a", ""},         {6, "-", ""},  {6, ".", ","},  {6, "7", "7"},
        {1, "a-.X9", "a-.X"}, {0, "AB", ""}, {13, "12", ""},
    };
    for (const auto& caso : casi) {
        scegliTabella(caso.voce);
        QLineEdit* codice = campo("Cod_Rec");
        // Text left by the previous case would mix with the new keys.
        codice->clear();
        QTest::keyClicks(codice, caso.tasti);
        EXPECT_EQ(codice->text(), caso.testo) << caso.voce << " " << caso.tasti;
    }
}

TEST_F(FinestraTB_MIPAAF, InvalidSignIsClearedAndKeepsTheFocus) {
    apri();
    // An empty sign is refused too, and the order of the characters counts: -+ is cleared, while
    // +- is accepted below.
    for (const char* segno : {"-+", "++", ""}) {
        scrivi("Segno_Opz", segno);
        EXPECT_EQ(testo("Segno_Opz"), "") << segno;
        EXPECT_TRUE(campo("Segno_Opz")->hasFocus()) << segno;
    }
    scrivi("Segno_Opz", "+-");
    EXPECT_EQ(testo("Segno_Opz"), "+-");
    EXPECT_FALSE(campo("Segno_Opz")->hasFocus());
}

TEST_F(FinestraTB_MIPAAF, SavingAsksForCodeDescriptionAndANewCodesConfirmation) {
    apri();
    salva();
    EXPECT_EQ(testi(),
              QStringList{"Inserire Il Codice da attribuire alla Tabella (Vedi Tab.Mipaaf 6.1)"});
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Gestione Tabelle MIPAAF Vino");
    a.dialoghi.svuota();
    // ZZ1 is not in the table, so its lookup brings no description, and the next save stops at
    // that message.
    scrivi("Cod_Rec", "ZZ1", "Segno_Opz");
    scrivi("Segno_Opz", "+");
    salva();
    EXPECT_EQ(testi(), QStringList{"Inserire la descrizione della Tabella (Vedi Tab.Mipaaf 6.1"});
    a.dialoghi.svuota();
    campo("Des_Tab")->setText("Nuovo");
    // The refusal writes nothing, keeps the code and empties the description, which is why the
    // text is set again before the second try.
    a.dialoghi.rispondi(false);
    salva();
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "Confermi il caricamento del nuovo codice <ZZ1> nella tabella MIPAAF 6.1 ?");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Attenzione!");
    EXPECT_TRUE(a.dialoghi.voci()[0].domanda);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_MIPAAF WHERE Codice = 'ZZ1'").toInt(), 0);
    EXPECT_EQ(testo("Cod_Rec"), "ZZ1");
    EXPECT_EQ(testo("Des_Tab"), "");
    campo("Des_Tab")->setText("Nuovo");
    a.dialoghi.rispondi(true);
    salva();
    EXPECT_EQ(db("Des_Tab1", "001", "ZZ1").toString(), "Nuovo");
    EXPECT_EQ(db("Segno_Opz", "001", "ZZ1").toString(), "+");
    EXPECT_EQ(testo("Cod_Rec"), "");
    EXPECT_TRUE(campo("Cod_Rec")->isEnabled());
    // Table 12: the number without its leading zeros.
    scegliTabella(12);
    // The earlier question is still among the recorded dialogs; clearing them lets the next check
    // see one message.
    a.dialoghi.svuota();
    salva();
    EXPECT_EQ(testi(),
              QStringList{"Inserire Il Codice da attribuire alla Tabella (Vedi Tab.Mipaaf 6.12)"});
}

TEST_F(FinestraTB_MIPAAF, DeleteRefusedByAReferenceLeavesTheRowShown) {
    apri();
    // click() does nothing on a disabled button, so it is enabled by hand to be sure that the
    // missing code is what stops the deletion.
    c<QAbstractButton>("Rimuovi")->setEnabled(true);
    c<QAbstractButton>("Rimuovi")->click();
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // no code: nothing asked
    // The trigger makes the delete fail with the text of a foreign key error, without needing a
    // table that refers to the row.
    a.esegui("CREATE TRIGGER mipaaf_collegata BEFORE DELETE ON XX_TAB_MIPAAF BEGIN "
             "SELECT RAISE(ABORT, 'FOREIGN KEY constraint failed'); END");
    scrivi("Cod_Rec", "IMBO");
    a.dialoghi.rispondi(true);
    c<QAbstractButton>("Rimuovi")->click();
    // First the question, then the refusal. The form keeps showing the record, so the later click
    // can delete it without a new lookup.
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, "Confermi la cancellazione del Record ? ");
    EXPECT_TRUE(a.dialoghi.voci()[1].testo.startsWith(
        "Il Record <IMBO> non può essere cancellata perchè collegata ad altre tabelle:\n\r-"));
    EXPECT_EQ(testo("Des_Tab"), "Imbottigliamento");
    EXPECT_EQ(testo("Cod_Rec"), "IMBO");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_MIPAAF WHERE Codice = 'IMBO'").toInt(), 1);
    a.esegui("DROP TRIGGER mipaaf_collegata");
    a.dialoghi.rispondi(true);
    c<QAbstractButton>("Rimuovi")->click();
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_MIPAAF WHERE Codice = 'IMBO'").toInt(), 0);
    EXPECT_EQ(testo("Des_Tab"), "");
}

TEST_F(FinestraTB_MIPAAF, DefaultMaskByF8FollowsTheSign) {
    codice("001", "CARI", "Solo carico", QString(80, u'0'), "+");
    codice("001", "ALTR", "Non predefinita", QString(80, u'0'), "+-");
    apri();
    scrivi("Cod_Rec", "IMBO");
    // With the sign +- F8 fills both rows of boxes, and the two defaults differ: the first ends in
    // 31, the second in 30.
    f8();
    EXPECT_EQ(spuntate(1), (QList<int>{3, 5, 22, 31}));
    EXPECT_EQ(spuntate(2), (QList<int>{3, 5, 22, 30}));
    // "+": only the first row; the second stays as it was and cannot be edited.
    campo("Segno_Opz")->setText("+");
    // This box is a witness: F8 must leave it ticked, together with 3, 5, 22 and 30 from the
    // earlier fill.
    casella(2, 1)->setChecked(true);
    f8();
    EXPECT_EQ(spuntate(2), (QList<int>{1, 3, 5, 22, 30}));
    salva();

    scrivi("Cod_Rec", "CARI");
    // Here the sign + comes from the stored record, and the lookup itself locks the second row.
    EXPECT_FALSE(casella(2, 1)->isEnabled());
    salva();
    scrivi("Cod_Rec", "ALTR");
    // F8 has no default for ALTR, so it changes nothing: box 7 stays ticked and the second row
    // stays empty.
    casella(1, 7)->setChecked(true);
    f8();
    EXPECT_EQ(spuntate(1), QList<int>{7});
    EXPECT_TRUE(spuntate(2).isEmpty());
}

TEST_F(FinestraTB_MIPAAF, MaskStoredInEightyCharactersAndOtherTablesSecondDescription) {
    // The final 1 of this short mask belongs to no box. It is therefore not shown, and saving
    // writes a 0 in its place and fills the mask up to 80 characters.
    codice("001", "CORT", "Corta", QStringLiteral("0010000000000000000000000000000000000001"), "-");
    codice("001", "PIEN", "Piena", QString(80, u'1'), "+-");
    codice("005", "A", "Classe", "resta", "");
    codice("008", "DOC1", "Nome", "vecchio", "");
    apri();
    scrivi("Cod_Rec", "CORT");
    EXPECT_EQ(spuntate(1), QList<int>{3});
    EXPECT_TRUE(spuntate(2).isEmpty());
    salva();
    EXPECT_EQ(db("Des_Tab2", "001", "CORT").toString(), "001" + QString(77, u'0'));
    scrivi("Cod_Rec", "PIEN");
    EXPECT_EQ(spuntate(2).size(), 32);
    // Only 64 boxes are cleared, yet 80 zeros are expected: the eight characters after each group
    // of 32 have no box and must be written as zero too.
    for (int riga = 1; riga <= 2; ++riga)
        for (int n = 1; n <= 32; ++n)
            casella(riga, n)->setChecked(false);
    salva();
    EXPECT_EQ(db("Des_Tab2", "001", "PIEN").toString(), QString(80, u'0'));

    scegliTabella(5);
    scrivi("Cod_Rec", "A");
    campo("Des_Tab")->setText("Classe nuova");
    salva();
    // For table 5 the save must keep the stored second description; for table 8 the same column is
    // edited through Cod2_T8.
    EXPECT_EQ(db("Des_Tab2", "005", "A").toString(), "resta");
    EXPECT_EQ(db("Des_Tab1", "005", "A").toString(), "Classe nuova");
    EXPECT_EQ(db("Segno_Opz", "005", "A").toString(), "");
    scegliTabella(8);
    scrivi("Cod_Rec", "DOC1");
    EXPECT_EQ(testo("Cod2_T8"), "vecchio");
    campo("Cod2_T8")->setText("NUOVO2");
    salva();
    EXPECT_EQ(db("Des_Tab2", "008", "DOC1").toString(), "NUOVO2");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraTB_MIPAAF, OperationCodeEndToEnd) {
    apri();
    c<QAbstractButton>("Cmd_Lista")->click();
    EXPECT_EQ(finestre.aperte, QStringList{"L_Mipaaf"});
    scegliTabella(1);
    QLineEdit* codice = campo("Cod_Rec");
    codice->setFocus();
    QTest::keyClicks(codice, "IMBO");
    campo("Des_Tab")->setFocus();
    EXPECT_TRUE(campo("Des_Tab")->hasFocus());
    QTest::keyClick(campo("Des_Tab"), Qt::Key_F8);
    // F8 ticked 3, 5, 22 and 31 in the first row, and this click takes 31 off again.
    casella(1, 31)->click();
    salva();
    const QString maschera = db("Des_Tab2", "001", "IMBO").toString();
    ASSERT_EQ(maschera.size(), 80);
    // Box n of the first row is character n, and box n of the second is character 40 + n. So 3, 5
    // and 22 come from the first row, and 43, 45, 62 and 70 from boxes 3, 5, 22 and 30 of the
    // second.
    for (int p = 1; p <= 80; ++p)
        EXPECT_EQ(maschera[p - 1], QList<int>({3, 5, 22, 43, 45, 62, 70}).contains(p) ? u'1' : u'0')
            << p;
    EXPECT_EQ(testo("Cod_Rec"), "");
    EXPECT_TRUE(campo("Cod_Rec")->isEnabled());
    // IMBO already exists from SetUp, so saving asks for no confirmation.
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraTB_MIPAAF, PrintToATextFileWithTheSeparatorTyped) {
    codice("001", "AUCO", "Autoconsumo", QString(80, u'0'), "-");
    apri();
    c<QRadioButton>("Tp_Lav_1")->click();
    EXPECT_TRUE(c<QWidget>("Stampa")->isVisible());
    EXPECT_FALSE(c<QWidget>("Frm_Car_Var")->isVisible());
    c<QRadioButton>("dstampa_2")->click();
    EXPECT_TRUE(c<QWidget>("Sep_Campo")->isEnabled());
    EXPECT_FALSE(c<QWidget>("scegli")->isEnabled());
    // 59 is the character code of the semicolon. It separates the data rows, while the title line
    // keeps its vertical bars.
    campo("Sep_Campo")->setText("59");
    const QString nome = cartella.filePath("tab.txt");
    a.dialoghi.scegliFile(nome);
    c<QAbstractButton>("Cms_Stampa")->click();
    EXPECT_EQ(testi(), QStringList{"Elaborazione Terminata"});
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece after the last CR LF, which leaves the title and two
    // rows.
    const QStringList righe = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 3);
    EXPECT_TRUE(righe[0].startsWith("|Codice    |Descrizione"));
    EXPECT_TRUE(righe[1].startsWith(";AUCO      ;Autoconsumo"));
    EXPECT_TRUE(righe[2].startsWith(";IMBO      ;"));
    // A cancelled file ends the print without the closing message.
    a.dialoghi.svuota();
    a.dialoghi.annullaFile();
    c<QAbstractButton>("Cms_Stampa")->click();
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(FinestraTB_MIPAAF, LookupsByF6AndByTheCodeCaption) {
    apri();
    // The list answers with one line of text: the code in 10 characters, the description in 60 (16
    // + 44) and the sign, divided by vertical bars. The fields must show the values without the
    // padding.
    rispostaLista = "IMBO      |Imbottigliamento" + QString(44, u' ') + "|+-  |";
    QLineEdit* codiceBox = campo("Cod_Rec");
    codiceBox->setText(" IM ");
    QTest::keyClick(codiceBox, Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 35);
    // The filter is the table code followed by the typed text without its spaces: 001 and IM.
    EXPECT_EQ(richieste[0].Filtro_Lista, "001IM");
    EXPECT_EQ(testo("Cod_Rec"), "IMBO");
    EXPECT_EQ(testo("Des_Tab"), "Imbottigliamento");
    EXPECT_EQ(testo("Segno_Opz"), "+-");
    // Saving empties the form, so the second lookup starts without a code and its filter is the
    // table code alone.
    c<QAbstractButton>("Salva")->click();
    // With an empty answer nothing is filled in: the code box stays empty and gets the focus back.
    rispostaLista.clear();
    QTest::mouseClick(c<QLabel>("Lb_Cod"), Qt::LeftButton);
    ASSERT_EQ(richieste.size(), 2);
    EXPECT_EQ(richieste[1].Filtro_Lista, "001");
    EXPECT_EQ(testo("Cod_Rec"), "");
    EXPECT_TRUE(campo("Cod_Rec")->hasFocus());
}

} // namespace
