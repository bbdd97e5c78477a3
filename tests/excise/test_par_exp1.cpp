/*
 * Checks the parameter window of the data transmission at three levels: the pure rule that runs
 * when a box is left, the window itself, and the depot lookup. The rule is fed from a table of
 * cases with a stubbed lookup, so it needs neither window nor database. The window tests share one
 * fixture: they open Par_Exp1, fill or leave boxes, then compare the boxes, the collected dialog
 * texts and the row '004' of XX_PAR_EXPORT. Opening creates that table and row when absent, so a
 * test that edits the row with SQL must open the window first, then close and reopen it.
 */
#include "AmbienteAccise.h"

#include "excise/parameters/LogicaParExp1.h"
#include "excise/parameters/Par_Exp1.h"
#include "excise/parameters/Pro_Acc.h"
#include "support/ControlliDiProva.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>

namespace {

// The tests compare these texts whole, so a change of wording or spacing in the rules has to be
// repeated here.
const QString kMessaggio28 = QStringLiteral("I valori ammessi vanno da 1 a 6");
const QString kMessaggio29 =
    QStringLiteral("I valori ammessi vanno da 1 a 2, <0> se codice scarico unico");
const QString kMessaggio33 = QStringLiteral(
    "I valori ammessi vanno da <002> a <057> come da tabella TA21 Causali Scarico;(<016>="
    "Estrazione Dal Deposito <024>=Immissione in Consumo)");
const QString kMessaggio34 = QStringLiteral(
    "I valori ammessi sono: <M><L><S><D><G><F><N><C><P> come da tabella TA15 Tabella Tipi "
    "Registro;(<P>=Movimentazioni Intracomunitarie di vino in sospensione di accisa <N>=Prodotti "
    "finiti condizionati)");
const QString kMessaggioDeposito =
    QStringLiteral("Il deposito digitato non esiste nella lista dei depositi di q/");
const QString kMessaggioSede =
    QStringLiteral("Attenzione, non esiste il deposito corrispondente su q/");

// One exit from a box: what was typed and what the rule must answer.
struct CasoUscita {
    int casella;
    QString testo;
    // Boxes 17 to 26 pair with the depot boxes 7 to 16, ten numbers lower; this is the code held
    // by that partner. Box 17 is refused when it is empty, box 26 is accepted with "001".
    QString depositoSopra;
    QString valore;    // what the box holds afterwards
    QString messaggio; // "" when accepted
    // Three states: empty means the answer must not mention box 33, true means it is opened with
    // its value left alone, false means it is closed and set to "000".
    std::optional<bool> apre33;
};

class UscitaCasella : public testing::TestWithParam<CasoUscita> {};

TEST_P(UscitaCasella, ValoreMessaggioEFuoco) {
    const CasoUscita& c = GetParam();
    // Stands in for the depot table and knows one code, so "zz" in box 16 is refused without a
    // database.
    const auto esiste = [](const QString& codice) {
        return codice == "001";
    };
    const EsitoRegola e = uscitaCasellaParExp1(c.casella, c.testo, esiste, c.depositoSopra);
    const QString nome = QStringLiteral("Tx_Par_Tra_%1").arg(c.casella);
    EXPECT_EQ(e.valori.value(nome), c.valore);
    EXPECT_EQ(e.messaggio, c.messaggio);
    // A refusal sends the focus back to the box just left; an accepted value names no box, so the
    // focus goes where the user sent it.
    EXPECT_EQ(e.fuoco, c.messaggio.isEmpty() ? QString() : nome);
    if (c.apre33) {
        EXPECT_EQ(e.aperti.value("Tx_Par_Tra_33"), *c.apre33);
        // The "-" default tells a value that was not set from one set to an empty string.
        EXPECT_EQ(e.valori.value("Tx_Par_Tra_33", "-"), *c.apre33 ? "-" : "000");
    } else {
        EXPECT_FALSE(e.aperti.contains("Tx_Par_Tra_33"));
    }
}

// The separator is a backslash on Windows and a slash elsewhere, so expected paths are built with
// it rather than spelled out.
const QString kSep = QDir::separator();

// A refused value is replaced by a default, not kept: "7" in box 28 becomes "02", "58" in box 33
// becomes "016". Accepted values are padded, so "57" becomes "057". Box 29 accepts an empty text
// as "00" and opens box 33, while a refused "3" falls back to "02" without touching box 33. A path
// already ending in a backslash gets no second separator on either platform.
INSTANTIATE_TEST_SUITE_P(
    Caselle, UscitaCasella,
    testing::Values(
        CasoUscita{1, " ab1 ", "", "AB1", "", {}}, CasoUscita{28, "", "", "02", kMessaggio28, {}},
        CasoUscita{28, "7", "", "02", kMessaggio28, {}}, CasoUscita{28, "6", "", "06", "", {}},
        CasoUscita{28, "1", "", "01", "", {}}, CasoUscita{29, "", "", "00", "", true},
        CasoUscita{29, "2", "", "02", "", false}, CasoUscita{29, "3", "", "02", kMessaggio29, {}},
        CasoUscita{33, "", "", "016", kMessaggio33, {}},
        CasoUscita{33, "1", "", "016", kMessaggio33, {}}, CasoUscita{33, "2", "", "002", "", {}},
        CasoUscita{33, "57", "", "057", "", {}}, CasoUscita{33, "58", "", "016", kMessaggio33, {}},
        CasoUscita{34, "x", "", "P", kMessaggio34, {}}, CasoUscita{34, "n", "", "N", "", {}},
        CasoUscita{34, "", "", "P", kMessaggio34, {}}, CasoUscita{7, "001", "", "001", "", {}},
        CasoUscita{16, "zz", "", "", kMessaggioDeposito, {}}, CasoUscita{9, "", "", "", "", {}},
        CasoUscita{17, "10", "", "", kMessaggioSede, {}}, CasoUscita{26, "10", "001", "10", "", {}},
        CasoUscita{27, " /dati/Export ", "", "/dati/Export" + kSep, "", {}},
        CasoUscita{27, "C:\\EXPORT\\", "", "C:\\EXPORT\\", "", {}},
        CasoUscita{27, "", "", "", "", {}}, CasoUscita{32, "rie", "", "RIE", "", {}}));

// Owns the window under test and gives short access to its boxes, its check boxes and the saved
// row.
class FinestraParExp1 : public AmbienteAccise {
protected:
    std::unique_ptr<Par_Exp1> finestra;

    void apri() {
        // The new window is built before the assignment destroys the old one, so a test that
        // reopens should have closed or saved the old one by then.
        finestra = std::make_unique<Par_Exp1>(contesto());
        mostraFinestraDiProva(finestra.get());
    }
    QLineEdit* casella(int n) {
        // Widgets are found by object name, so renaming one in the window breaks these tests; the
        // number in the failure text tells which is missing.
        auto* c = finestra->findChild<QLineEdit*>(QStringLiteral("Tx_Par_Tra_%1").arg(n));
        EXPECT_NE(c, nullptr) << n;
        return c;
    }
    QCheckBox* spunta(const char* nome) {
        return finestra->findChild<QCheckBox*>(QString::fromLatin1(nome));
    }
    // Types into box n and leaves it for box poi.
    void scrivi(int n, const QString& testo, int poi = 1) {
        // The box must hold the focus before it loses it, because the exit rule hangs on that
        // change; setting the text alone would not run it.
        casella(n)->setFocus();
        casella(n)->setText(testo);
        casella(poi)->setFocus();
    }
    void ok() { finestra->findChild<QPushButton*>("CmdOK")->click(); }
    QString campo(const QString& colonna) {
        // Reads the table directly instead of the boxes, so a test sees what was really stored.
        return valore("SELECT " + colonna + " FROM XX_PAR_EXPORT WHERE cod_rec = '004'").toString();
    }
    // Fills two depot pairs, 7 with 17 and 8 with 18, and the remaining parameters. No focus moves
    // here, so values stay as a user would type them, such as "2" in box 28, and the padding has
    // to come from the save.
    void riempiEsempio() {
        for (int n = 1; n <= 6; ++n)
            casella(n)->setText(QStringLiteral("I%1").arg(n));
        casella(7)->setText("001");
        casella(8)->setText("002");
        casella(17)->setText("010");
        casella(18)->setText("020");
        casella(27)->setText("C:\\EXPORT");
        casella(28)->setText("2");
        casella(29)->setText("1");
        casella(30)->setText("12,5");
        casella(31)->setText("1");
        casella(32)->setText("RIE");
        casella(33)->setText("000");
        casella(34)->setText("P");
        casella(37)->setText("DAA");
        spunta("Reg_Unico")->setChecked(true);
        spunta("St_Riga_2")->setChecked(true);
        spunta("Genera_File")->setChecked(true);
    }
};

TEST_F(FinestraParExp1, SenzaTabellaCreaIlRecordVuotoEMostraTuttoVuoto) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Parametri per la Trasmissione dei Dati");
    EXPECT_TRUE(tabellaEsiste("XX_PAR_EXPORT"));
    // Column numbers are padded to two digits, 1 giving campo_01. The comparison with '' also
    // proves the columns are not NULL, since NULL = '' would not count the row.
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM XX_PAR_EXPORT WHERE "
                                        "cod_rec = '004' AND campo_%1 = ''")
                             .arg(n, 2, 10, QChar(u'0')))
                      .toInt(),
                  1)
            << n;
    for (int n = 1; n <= 37; ++n)
        EXPECT_TRUE(casella(n)->text().isEmpty()) << n;
    for (QCheckBox* c : finestra->findChildren<QCheckBox*>())
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_TRUE(casella(33)->isEnabled());
    finestra->close();
    // Closing without OK adds no second row to the one that opening created.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_EXPORT").toInt(), 1);
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraParExp1, UscitaDalleCaselleVuote) {
    apri();
    // An empty box 28 is refused: it takes "02", shows the message and pulls the focus back from
    // box 29.
    scrivi(28, "", 29);
    EXPECT_EQ(casella(28)->text(), "02");
    EXPECT_EQ(testi(), QStringList{kMessaggio28});
    EXPECT_EQ(a.dialoghi.voci().last().titolo, "Parametri per la Trasmissione dei Dati");
    EXPECT_TRUE(casella(28)->hasFocus());

    // The collected dialogs are emptied between steps so that each comparison sees just the
    // messages of its own step.
    a.dialoghi.svuota();
    // Box 29 must be left as "00" first, because "1" or "2" would close box 33 and the next step
    // could not enter it.
    scrivi(29, "", 33);
    EXPECT_EQ(casella(29)->text(), "00");
    EXPECT_TRUE(casella(33)->isEnabled());
    scrivi(33, "", 34);
    EXPECT_EQ(casella(33)->text(), "016");
    EXPECT_EQ(testi(), QStringList{kMessaggio33});

    a.dialoghi.svuota();
    // Merely entering an empty box 32 or 34 fills in its default, without a message; the single
    // text expected below comes from the "X".
    casella(32)->setFocus();
    EXPECT_EQ(casella(32)->text(), "RIE");
    casella(34)->setFocus();
    EXPECT_EQ(casella(34)->text(), "P");
    casella(34)->setText("X");
    casella(1)->setFocus();
    EXPECT_EQ(casella(34)->text(), "P");
    EXPECT_EQ(testi(), QStringList{kMessaggio34});

    a.dialoghi.svuota();
    scrivi(29, "1", 30);
    EXPECT_EQ(casella(33)->text(), "000");
    EXPECT_FALSE(casella(33)->isEnabled());

    a.dialoghi.svuota();
    // An unknown depot is cleared, and box 19 is cleared because its partner, box 9, is empty. The
    // lower case "zz9" is raised to "ZZ9" and found, which is why two messages are expected and
    // not three.
    scrivi(7, "zz", 8);
    EXPECT_EQ(casella(7)->text(), "");
    scrivi(19, "5", 20);
    EXPECT_EQ(casella(19)->text(), "");
    scrivi(8, "zz9", 9);
    EXPECT_EQ(casella(8)->text(), "ZZ9");
    EXPECT_EQ(testi(), (QStringList{kMessaggioDeposito, kMessaggioSede}));
}

TEST_F(FinestraParExp1, OkImpaccaIlRecordELoRilegge) {
    apri();
    // These two columns are set behind the window's back to prove that a save keeps them. The row
    // exists by now because the window was opened once.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_13 = 'IT00W', campo_14 = 'X14' "
             "WHERE cod_rec = '004'");
    finestra->close();
    apri();
    riempiEsempio();
    ok();
    EXPECT_FALSE(finestra->isVisible());
    // The packed text reads 02, 01, 012,5 and 00001 for boxes 28 to 31, then RIE, five flags
    // 10101, 000 for box 33, P for box 34, one more 0 and DAA for box 37. Widths are fixed, so
    // changing one shifts what follows it.
    EXPECT_EQ(campo("campo_10"), "0201012,500001RIE10101000P0DAA");
    // Depot codes take three characters each, box 7 first; the check covers the two filled slots
    // and leaves the rest of the column open.
    EXPECT_TRUE(campo("campo_07").startsWith("001002"));
    EXPECT_TRUE(campo("campo_08").startsWith("010020"));
    EXPECT_EQ(campo("campo_09"), "C:\\EXPORT" + kSep);
    EXPECT_EQ(campo("campo_13"), "IT00W");
    EXPECT_EQ(campo("campo_14"), "X14");
    EXPECT_EQ(campo("campo_01"), "I1");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();

    apri();
    // The value comes back padded to the five characters it has in the record, not as "12,5".
    EXPECT_EQ(casella(30)->text(), "012,5");
    EXPECT_EQ(casella(8)->text(), "002");
    EXPECT_EQ(casella(18)->text(), "020");
    EXPECT_EQ(casella(37)->text(), "DAA");
    EXPECT_TRUE(spunta("Genera_File")->isChecked());
    EXPECT_FALSE(spunta("No_Acc_Omaggi")->isChecked());
    // After loading box 33 is open whatever box 29 holds.
    EXPECT_EQ(casella(29)->text(), "01");
    EXPECT_TRUE(casella(33)->isEnabled());

    casella(37)->clear();
    ok();
    // The full record has 30 characters; with box 37 empty its three are left off and 27 remain.
    EXPECT_EQ(campo("campo_10").size(), 27);
}

// Slots are found by position, so the three blanks stand for an empty box 7. Trimming the column
// before cutting it would move "002" from box 8 to box 7.
TEST_F(FinestraParExp1, PrimoDepositoVuotoTieneILSecondoAlSuoPosto) {
    apri();
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_07 = '   002', campo_08 = '   020' "
             "WHERE cod_rec = '004'");
    finestra->close();
    apri();
    EXPECT_EQ(casella(7)->text(), "");
    EXPECT_EQ(casella(8)->text(), "002");
    EXPECT_EQ(casella(18)->text(), "020");
}

// A missing path blocks OK and nothing is written, whereas missing basic parameters bring a
// warning but the row is saved and the window closes.
TEST_F(FinestraParExp1, ControlliDiOk) {
    apri();
    ok();
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(testi(),
              QStringList{"Occorre impostare il percorso di destinazione dei file generati"});
    EXPECT_TRUE(casella(27)->hasFocus());
    EXPECT_EQ(campo("campo_09"), "");

    a.dialoghi.svuota();
    casella(27)->setText("/dati");
    casella(1)->setText("AB12");
    ok();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(testi(), QStringList{"Attenzione non sono stati impostati uno o più parametri "
                                   "fondamentali per la gestione della procedura"});
    EXPECT_EQ(campo("campo_09"), "/dati" + kSep);
    EXPECT_EQ(campo("campo_01"), "AB12");
}

TEST_F(FinestraParExp1, PercorsoTroppoLungoTieneApertaLaFinestra) {
    apri();
    riempiEsempio();
    // A slash and 29 letters make 30 characters; leaving the box adds the separator, and the
    // resulting 31 make the save fail.
    const QString trenta = "/" + QString(29, u'a');
    casella(27)->setFocus();
    casella(27)->setText(trenta);
    casella(28)->setFocus();
    EXPECT_EQ(casella(27)->text(), trenta + kSep);
    ok();
    EXPECT_TRUE(finestra->isVisible());
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi().first().contains("Scrive_su_XX_PAR_EXPORT"));
    // A failed save stores none of the row, even the columns that were valid, and leaves the boxes
    // as typed: box 30 still shows "12,5" and not its padded form.
    EXPECT_EQ(campo("campo_01"), "");
    EXPECT_EQ(casella(1)->text(), "I1");
    EXPECT_EQ(casella(30)->text(), "12,5");

    a.dialoghi.svuota();
    casella(27)->setText("/dati/");
    ok();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(campo("campo_01"), "I1");
}

// Here closing discards what was typed, while the Pro_Acc window saves on close.
TEST_F(FinestraParExp1, LaCasellaDiChiusuraNonSalva) {
    apri();
    riempiEsempio();
    finestra->close();
    EXPECT_EQ(campo("campo_10"), "");
    EXPECT_EQ(campo("campo_01"), "");
}

TEST_F(FinestraParExp1, ProgressiviApertiModaliLeCaselleRestano) {
    bool aperta = false;
    // The handler replaces the modal opening with a real Pro_Acc that is built but not shown,
    // which is enough to learn whether it loads in this context.
    finestre.modali.insert(kFinestraPro_Acc, [&](const Apertura&) {
        Pro_Acc progressivi(contesto(ContestoFinestra::Origine::Modale));
        aperta = progressivi.caricata();
        return QVariant();
    });
    apri();
    casella(1)->setText("AB12");
    finestra->findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(aperta);
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraPro_Acc});
    EXPECT_EQ(casella(1)->text(), "AB12");
    EXPECT_TRUE(finestra->isVisible());
}

TEST_F(FinestraParExp1, RecordIlleggibileChiudeSenzaSalvare) {
    // The table exists but lacks the campo columns, so reading the row fails.
    a.esegui("CREATE TABLE XX_PAR_EXPORT (cod_rec varchar(3))");
    finestra = std::make_unique<Par_Exp1>(contesto());
    // The unique_ptr owns the window; if closing also deleted it, the checks below would use a
    // dead object and it would be destroyed twice.
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(finestra->caricata());
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi().first().contains("Leggi_XX_PAR_EXPORT"));
    finestra->show();
    // Runs the event loop for a moment, so that a close queued by the window can take place.
    QTest::qWait(50);
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_EXPORT").toInt(), 0);
    // Still one message: closing must not try a save that would report a second error.
    EXPECT_EQ(testi().size(), 1);
}

TEST_F(FinestraParExp1, LettoreDeiDepositiTrovaOgniTipo) {
    const ContestoHost host = contestoHost(stato);
    // The result is 0 when the depot is found and 1 when it is not. The code with quotes must be
    // compared as plain text; were it read as SQL, its condition would match rows and give 0.
    EXPECT_EQ(Leggi_Id_MG_DEPOSITI(host, "ZZ9").esito, 0);
    EXPECT_EQ(Leggi_Id_MG_DEPOSITI(host, "002").esito, 0);
    EXPECT_EQ(Leggi_Id_MG_DEPOSITI(host, "ZZ8").esito, 1);
    EXPECT_EQ(Leggi_Id_MG_DEPOSITI(host, "0' OR '1'='1").esito, 1);
}

} // namespace
