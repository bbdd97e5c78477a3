/*
 * Drives the Par_Sta2 window against a test database and checks what it leaves in two tables.
 * Opening the window reads record 008 of XX_PAR_REGLUTEM into the boxes, or creates it, and
 * closing writes the boxes back as fixed-width text. The Par_Default and CmdOK buttons write the
 * default list print of the opened family to XX_PAR_STAMPE. Rows and triggers a test depends on
 * must therefore be in place before apri, and stored boxes are compared after close.
 */
#include "AmbienteStampeDocumenti.h"

#include "prints/templates/windows/Par_Sta2.h"
#include "suitedb/ParametriStampaDocumenti.h"
#include "support/ControlliDiProva.h"

#include <QPushButton>

namespace {

const QString kListaDocumenti = QStringLiteral("LISTA CAMPI AMMESSI SU DOCUMENTI VENDITA");

class ParametriDocumenti : public AmbienteStampeDocumenti {
protected:
    std::unique_ptr<Par_Sta2> finestra;

    // The new window is built before the assignment destroys the previous one, so a test may call
    // this again for another family or another round.
    void apri(const QString& famiglia) {
        Apertura apertura;
        apertura.Tipo_Lavoro = famiglia;
        finestra = std::make_unique<Par_Sta2>(contesto(apertura));
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QLineEdit* daa(int k) { return c<QLineEdit>(QStringLiteral("Daa_627_%1").arg(k)); }
    // The number is padded to two digits to form the column name: 7 becomes campo_07.
    QString campo008(int n) {
        return valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_REGLUTEM WHERE cod_rec = '008'")
                          .arg(n, 2, 10, QChar('0')))
            .toString();
    }
    // Leaves campo_03 to campo_05 out of the insert. The text "sei" in campo_06 is a marker that
    // shows whether saving touches that column.
    void record008(const QString& campo01, const QString& campo02, const QString& campo07) {
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_06, campo_07) "
                 "VALUES ('008', ?, ?, 'sei', ?)",
                 {campo01, campo02, campo07});
    }
};

TEST_F(ParametriDocumenti, SenzaRecordCaselleVuoteEChiusuraConTrentaCaratteri) {
    apri("0");
    // The record exists as soon as the window is open, before anything is saved.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '008'").toInt(), 1);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(daa(k)->text(), "") << k;
    EXPECT_FALSE(c<QCheckBox>("St_Scelta_Doc")->isChecked());
    EXPECT_EQ(c<QLineEdit>("Stampa_Pred_Doc_1")->text(), "");
    EXPECT_EQ(c<QLineEdit>("Tp_Doc_Pre")->text(), "");
    finestra->close();
    // Counted from 1, the 30 characters are zeros at 1-20, the three-character code at 21-23, the
    // six-character type at 24-29 and a flag at 30. Empty code and type boxes are stored as
    // blanks, not zeros.
    EXPECT_EQ(campo008(7), QString(20, '0') + "   " + "      " + "0");
    EXPECT_EQ(campo008(1), QString(256, ' '));
    EXPECT_EQ(campo008(5), QString(256, ' '));
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(definizioni(), 0);
}

// The stored 101040 is the first box ticked, the second not, the third ticked, then the default
// prints 0, 4 and 0. An empty print box gives 0 because the new record has no earlier digit to
// keep.
TEST_F(ParametriDocumenti, OpzioniCodiciECasella3ScrittiAlleLoroPosizioni) {
    const struct {
        const char* riga1;
        const char* tipo;
        const char* posizioni21a29;
    } casi[] = {{"7", "DDV", "7  DDV   "}, {"", "", "         "}, {"040", "IMBOTT", "040IMBOTT"}};
    for (const auto& caso : casi) {
        // Each round must start without a record, or the boxes would open with the values saved by
        // the round before.
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '008'");
        apri("3");
        c<QCheckBox>("St_Scelta_Doc")->setChecked(true);
        c<QCheckBox>("Input_Var_Lib")->setChecked(true);
        c<QLineEdit>("Stampa_Pred_Doc_2")->setText("4");
        daa(3)->setText(caso.riga1);
        // Moving the focus to another box is what triggers the padding of the type to six
        // characters.
        scriviELascia(*finestra, "Tp_Doc_Pre", caso.tipo, "Stampa_Pred_Doc_1");
        EXPECT_EQ(c<QLineEdit>("Tp_Doc_Pre")->text(), QString(caso.tipo).leftJustified(6, ' '));
        finestra->close();
        EXPECT_EQ(campo008(7), "101040" + QString(14, '0') + caso.posizioni21a29 + "0")
            << caso.riga1;
    }
}

TEST_F(ParametriDocumenti, RecordMostratoERiscrittoUguale) {
    // Boxes 0, 1 and 2 take ten characters each, box 4 the next twenty and box 5 the rest. Box 3
    // is not in this column: its 045 comes from positions 21-23 of campo_07.
    const QString campo01 = "3         A         12        ICQRF01             SEED0001";
    const QString campo02 = QString("UFFICIO").leftJustified(60) +
                            QString("VIA ROMA 1").leftJustified(60) + "00100 ROMA RM";
    const QString campo07 = "011239" + QString(14, '0') + "045" + "000000" + "1";
    record008(campo01, campo02, campo07);
    apri("3");
    // Boxes show their slice with its padding, while the last slice of a short column ends where
    // the stored text ends.
    EXPECT_EQ(daa(0)->text(), "3         ");
    EXPECT_EQ(daa(1)->text(), "A         ");
    EXPECT_EQ(daa(2)->text(), "12        ");
    EXPECT_EQ(daa(4)->text(), QString("ICQRF01").leftJustified(20));
    EXPECT_EQ(daa(5)->text(), "SEED0001");
    EXPECT_EQ(daa(6)->text(), QString("UFFICIO").leftJustified(60));
    EXPECT_EQ(daa(8)->text(), "00100 ROMA RM");
    EXPECT_EQ(daa(9)->text(), "");
    EXPECT_EQ(daa(3)->text(), "045");
    EXPECT_FALSE(c<QCheckBox>("St_Scelta_Doc")->isChecked());
    EXPECT_TRUE(c<QCheckBox>("Salva_File")->isChecked());
    EXPECT_TRUE(c<QCheckBox>("Input_Var_Lib")->isChecked());
    EXPECT_EQ(c<QLineEdit>("Stampa_Pred_Doc_1")->text(), "2");
    EXPECT_EQ(c<QLineEdit>("Stampa_Pred_Doc_2")->text(), "3");
    EXPECT_EQ(c<QLineEdit>("Stampa_Pred_Doc_3")->text(), "9");
    EXPECT_EQ(c<QLineEdit>("Tp_Doc_Pre")->text(), "      ");

    // clearing a default print code keeps the stored one
    c<QLineEdit>("Stampa_Pred_Doc_3")->clear();
    finestra->close();
    EXPECT_EQ(campo008(1), campo01.leftJustified(256));
    EXPECT_EQ(campo008(2), campo02.leftJustified(256));
    EXPECT_EQ(campo008(3), QString(256, ' '));
    // The marker survives, so saving leaves campo_06 alone.
    EXPECT_EQ(campo008(6), "sei");
    EXPECT_EQ(campo008(7), "011239" + QString(14, '0') + "045" + "      " + "1");
    EXPECT_TRUE(testi().isEmpty());
}

// Boxes 7 and 8 are lost because box 6, the first of their group, is empty, and box 12 is lost
// with box 11 empty. Boxes 9 and 10 have their first box filled, as have 14 and 15, so each pair
// is stored in two halves of 128 characters. An empty group still writes 256 blanks.
TEST_F(ParametriDocumenti, GruppoSenzaPrimaCasellaNonSalvato) {
    apri("1");
    daa(7)->setText("VIA ROMA");
    daa(8)->setText("ROMA");
    daa(9)->setText("CAMION");
    daa(10)->setText("AB123CD");
    daa(12)->setText("DOP");
    daa(14)->setText("INFO");
    daa(15)->setText("ALTRE");
    finestra->close();
    EXPECT_EQ(campo008(2), QString(256, ' '));
    EXPECT_EQ(campo008(3),
              QString("CAMION").leftJustified(128) + QString("AB123CD").leftJustified(128));
    EXPECT_EQ(campo008(4), QString(256, ' '));
    EXPECT_EQ(campo008(5),
              QString("INFO").leftJustified(128) + QString("ALTRE").leftJustified(128));
}

// The flag is raised for a record that already existed with 0 there; the records created at
// opening in the tests above keep their 0. Opening changes that one character, and the type at
// 24-29 turns into blanks only on closing.
TEST_F(ParametriDocumenti, Posizione30AZeroAllargaESalvaSubito) {
    record008("", "", "1" + QString(29, '0'));
    apri("2");
    // widened at opening: position 30 stored at once
    EXPECT_EQ(campo008(7), "1" + QString(28, '0') + "1");
    finestra->close();
    // "000000" at 24-29 is shown and stored as six blanks
    EXPECT_EQ(campo008(7), "1" + QString(19, '0') + "000" + "      " + "1");
}

// Family 0 has no default print to write, yet CmdOK still closes the window.
TEST_F(ParametriDocumenti, DalMenuNeDefaultNeOkScrivonoDefinizioni) {
    apri("0");
    c<QPushButton>("Par_Default")->click();
    c<QPushButton>("CmdOK")->click();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(definizioni(), 0);
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(ParametriDocumenti, DefaultNellaFamiglia3InserisceEpoiChiede) {
    apri("3");
    c<QPushButton>("Par_Default")->click();
    EXPECT_EQ(testi(), QStringList{"Inserita la stampa <" + kListaDocumenti + "> nella lista."});
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Parametri per stampa documenti");
    EXPECT_EQ(colonnaDocumenti("riga_fil", "3", kListaDocumenti).toString(),
              "Lista_Campi_da_Documenti.rtf");
    EXPECT_EQ(colonnaDocumenti("riga_campi", "3", kListaDocumenti).toString(), "");
    EXPECT_EQ(colonnaDocumenti("len_campi", "3", kListaDocumenti).toString(), "");
    EXPECT_EQ(definizioni(), 1);

    // Changes the stored file name so that an overwrite can be told from a row left alone.
    a.esegui("UPDATE XX_PAR_STAMPE SET riga_fil = 'mio.rtf'");
    a.dialoghi.svuota();
    // The answer must be ready before the click, because click() runs the whole handler, question
    // included, before it returns.
    a.dialoghi.rispondi(false);
    c<QPushButton>("Par_Default")->click();
    EXPECT_EQ(testi(), QStringList{"La Stampa <" + kListaDocumenti +
                                   "> già esiste in archivio.\n\rVuoi Sovrascriverla ?"});
    EXPECT_EQ(colonnaDocumenti("riga_fil", "3", kListaDocumenti).toString(), "mio.rtf");
    a.dialoghi.rispondi(true);
    c<QPushButton>("Par_Default")->click();
    EXPECT_EQ(colonnaDocumenti("riga_fil", "3", kListaDocumenti).toString(),
              "Lista_Campi_da_Documenti.rtf");
}

// What counts is the opened family, not the whole table: family 2 gets its default print although
// the table already holds a row of family 1.
TEST_F(ParametriDocumenti, OkScriveLaPredefinitaSoloInUnaFamigliaSenzaStampe) {
    definizioneDocumenti("1", "ETICHETTA", "52", "etich.rtf");
    apri("1");
    c<QPushButton>("CmdOK")->click();
    EXPECT_EQ(definizioni(), 1);
    EXPECT_TRUE(testi().isEmpty());
    apri("2");
    c<QPushButton>("CmdOK")->click();
    EXPECT_EQ(testi(), QStringList{"Inserita la stampa <LISTA CAMPI AMMESSI SU ANAGRAFICA "
                                   "COMUNE> nella lista."});
    EXPECT_EQ(
        colonnaDocumenti("riga_fil", "2", "LISTA CAMPI AMMESSI SU ANAGRAFICA COMUNE").toString(),
        "Lista_Campi_da_Anagrafiche.rtf");
    EXPECT_FALSE(finestra->isVisible());
}

// The triggers make the inserts fail, so opening, the default button and closing each hit an
// error. A single message per step shows that no success text follows the error.
TEST_F(ParametriDocumenti, ScrittureRifiutateRiportateSenzaAndareAvanti) {
    a.esegui("CREATE TRIGGER rifiuta_008 BEFORE INSERT ON XX_PAR_REGLUTEM WHEN NEW.cod_rec = '008' "
             "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    a.esegui("CREATE TRIGGER rifiuta_stampe BEFORE INSERT ON XX_PAR_STAMPE "
             "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END");
    apri("3");
    // Ends the test before testi()[0] is read from an empty list.
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].startsWith(
        "Si è verificato il seguente errore nella Sub Crea_Rec_Vuoto_Su_XX_Par_RegLutem :"));
    a.dialoghi.svuota();
    c<QPushButton>("Par_Default")->click();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].startsWith(
        "Si è verificato il seguente errore nella Sub Scrive_su_XX_PAR_STAMPE"));
    a.dialoghi.svuota();
    finestra->close();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].startsWith(
        "Si è verificato il seguente errore nella Sub Scrive_su_XX_PAR_REGLUTEM"));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '008'").toInt(), 0);
}

} // namespace
