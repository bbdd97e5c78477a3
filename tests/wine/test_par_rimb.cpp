/*
 * Drives the bottling register settings window against record 001 of XX_PAR_REGLUTEM, with a fixed
 * set of document types behind it. Seven type boxes share six columns, because campo_04 holds box
 * 3 and box 6 in two halves; options go by position into campo_07 and the eight layouts into
 * campo_08 to campo_15. What the window shows on opening depends on whether the record exists,
 * whether any of its types is still known and whether its first layout is filled. CmdOK validates
 * before saving, whereas the close box saves without that validation.
 */
#include "AmbienteFinestreVino.h"
#include "MessaggioLayoutParametri.h"

#include "support/ControlliDiProva.h"
#include "wine/bottling/LogicaParRImb.h"
#include "wine/bottling/Par_RImb.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kMessaggioFormato =
    QStringLiteral("La scelta <Raggruppa i depositi per Formato> è ammessa solo congiuntamente "
                   "con la <Stampa unica per tutti i depositi>");
// Codes and widths alternate, each pair equal in length: 18, 20, 16 and 18 characters. The list
// index matches the number in Par_Stampa_n.
const QStringList kLayoutPredefiniti{
    "000102030904050706", "061010402409080907", "00010203090804050706", "06101040200309080907",
    "0001020304050607",   "1530041515151515",   "000103040506070809",   "153111111111111111"};

class FinestraParRImb : public AmbienteFinestreVino {
protected:
    std::unique_ptr<Par_RImb> finestra;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        // The table is emptied completely because the window proposes a default type only if it
        // exists here. NRI is left out on purpose of the data: tests that need the third default
        // insert it themselves.
        a.esegui("DELETE FROM MG_TIPODOC");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES "
                 "('IMBO', 'Imbottigliamento'), ('LAVC', 'Lavorazione conto terzi'), "
                 "('IMBS', 'Scarico sfuso'), ('IMBP', 'Perdita'), ('IMBX', 'Scarico botte'), "
                 "('PERD', 'Cali'), ('CAL2', 'Altri cali')");
    }

    void apri() {
        finestra = std::make_unique<Par_RImb>(contesto(), lista());
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QString testo(const QString& nome) { return c<QLineEdit>(nome)->text(); }
    QCheckBox* casella(const QString& nome) { return c<QCheckBox>(nome); }
    // Writes a type and moves the focus away, which triggers the check on leaving. Pass another
    // poi when the field written is Cod_Doc_1 itself.
    void scrivi(const QString& nome, const QString& t, const QString& poi = "Cod_Doc_1") {
        QLineEdit* f = c<QLineEdit>(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    void ok() { QTest::mouseClick(c<QPushButton>("CmdOK"), Qt::LeftButton); }
    QString campo(const QString& colonna) {
        return valore("SELECT " + colonna + " FROM XX_PAR_REGLUTEM WHERE cod_rec = '001'")
            .toString();
    }
    QStringList caselle(const QString& base, int quante) {
        QStringList t;
        for (int i = 0; i < quante; ++i)
            t << testo(QStringLiteral("%1_%2").arg(base).arg(i));
        return t;
    }
    // tipi must have six entries, one for each column from campo_01 to campo_06, so box 6 can be
    // set only through the second half of the fourth. Only the first layout varies: "0001" agrees
    // in length with the fixed "0610" and marks a stored layout, while an empty text asks for the
    // defaults.
    void record(const QStringList& tipi, const QString& opzioni, const QString& layout0) {
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, "
                 "campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, "
                 "campo_12, campo_13, campo_14, campo_15) VALUES ('001', ?, ?, ?, ?, ?, ?, ?, ?, "
                 "'0610', '00', '06', '00', '06', '00', '06')",
                 {tipi[0], tipi[1], tipi[2], tipi[3], tipi[4], tipi[5], opzioni, layout0});
    }
};

TEST_F(FinestraParRImb, MissingRecordProposesTheDefaultsThatExistAndTheCloseBoxInsertsThem) {
    apri();
    EXPECT_EQ(finestra->windowTitle(),
              "Parametri per la Gestione del Registro di Imbottigliamento con q/_lutem");
    EXPECT_EQ(caselle("Cod_Doc", 7),
              QStringList({"IMBO", "LAVC", "", "IMBS", "IMBP", "", ""})); // no NRI on the host
    EXPECT_EQ(c<QLabel>("Des_Doc_0")->text(), "Imbottigliamento");
    for (const char* o : {"Stampa_Tutti_I_Depositi", "Somma_Per_Formato", "Stampa_Lotto",
                          "Stampa_Cl5", "Var_Par_St"})
        EXPECT_FALSE(casella(o)->isChecked()) << o;
    EXPECT_EQ(caselle("Par_Stampa", 8), kLayoutPredefiniti);
    EXPECT_FALSE(c<QGroupBox>("Frm_Par_Stampa")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Cmd_Par_Default")->isEnabled());

    finestra->close();
    EXPECT_EQ(campo("campo_01"), "IMBO");
    EXPECT_EQ(campo("campo_03"), "");
    // 4 + 26 = 30 characters: the column is written at full width even when box 6 is empty, unlike
    // campo_03, which is stored empty.
    EXPECT_EQ(campo("campo_04"), "IMBS" + QString(26, u' '));
    EXPECT_EQ(campo("campo_05"), "IMBP");
    EXPECT_EQ(campo("campo_07"), QString(30, u'0'));
    QStringList layout;
    for (int n = 8; n <= 15; ++n)
        layout << campo(QStringLiteral("campo_%1").arg(n, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(layout, kLayoutPredefiniti);
    EXPECT_TRUE(testi().isEmpty()) << testi().join('\n').toStdString();
}

TEST_F(FinestraParRImb, GroupingWithoutTheSingleRegisterIsRefusedByOkButStoredByTheCloseBox) {
    apri();
    // The box reacts although the single register is off: click() does nothing on a disabled box,
    // so here the rule is left to OK.
    casella("Somma_Per_Formato")->click();
    ok();
    EXPECT_EQ(testi(), QStringList{kMessaggioFormato});
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), casella("Somma_Per_Formato"));
    // The refused OK must not have written anything; only the close box below creates the record,
    // with the forbidden pair "01" in it.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM").toInt(), 0);
    finestra->close();
    EXPECT_EQ(campo("campo_07"), "01" + QString(28, u'0'));
}

TEST_F(FinestraParRImb, LayoutsMustBeFilledAndOfEqualLength) {
    struct Caso {
        int coppia;
        QString campi, lunghezze;
    };
    apri();
    casella("Var_Par_St")->click();
    EXPECT_TRUE(c<QGroupBox>("Frm_Par_Stampa")->isEnabled());
    // Three ways to fail: 4 characters against 2, both texts empty although equal in length, and 2
    // against 1. The number is the first box of the pair, which must receive the focus.
    for (const Caso& caso : QList<Caso>{{0, "0001", "06"}, {2, "", ""}, {6, "00", "0"}}) {
        // Messages pile up between passes, so they are cleared to let the check expect exactly
        // one.
        a.dialoghi.svuota();
        // Putting all eight texts back undoes the previous case; otherwise its broken pair, which
        // comes earlier, would be the one reported.
        for (int i = 0; i < 8; ++i)
            c<QLineEdit>(QStringLiteral("Par_Stampa_%1").arg(i))->setText(kLayoutPredefiniti[i]);
        c<QLineEdit>(QStringLiteral("Par_Stampa_%1").arg(caso.coppia))->setText(caso.campi);
        c<QLineEdit>(QStringLiteral("Par_Stampa_%1").arg(caso.coppia + 1))->setText(caso.lunghezze);
        ok();
        EXPECT_EQ(testi(), QStringList{kMessaggioLayoutParametri}) << caso.coppia;
        EXPECT_TRUE(finestra->isVisible());
        EXPECT_EQ(QApplication::focusWidget()->objectName(),
                  QStringLiteral("Par_Stampa_%1").arg(caso.coppia));
    }
}

TEST_F(FinestraParRImb, BothLotOptionsStoredOpenWithOnlyTheMovementOne) {
    // Positions 2 (Stampa_Lotto) and 3 (Stampa_Cl5) are both set, followed by 25 zeros and a 1 in
    // the thirtieth place, which has to survive the save unchanged.
    record({"IMBO", "", "", "IMBS", "", ""}, "0011" + QString(25, u'0') + "1", "0001");
    apri();
    EXPECT_FALSE(casella("Stampa_Lotto")->isChecked());
    EXPECT_TRUE(casella("Stampa_Cl5")->isChecked());
    // From here each click switches the other option off, so the sequence ends where it began,
    // with Stampa_Cl5 alone.
    casella("Stampa_Lotto")->click();
    EXPECT_FALSE(casella("Stampa_Cl5")->isChecked());
    casella("Stampa_Cl5")->click();
    EXPECT_FALSE(casella("Stampa_Lotto")->isChecked());
    finestra->close();
    EXPECT_EQ(campo("campo_07"), "0001" + QString(25, u'0') + "1"); // position 30 carried
}

// Each half is 15 characters: IMBS and 11 blanks, then IMBX and 11 blanks. Without the padding the
// second type would not start at position 15.
TEST_F(FinestraParRImb, TwoCaskUnloadTypesAreStoredInTheirHalves) {
    apri();
    scrivi("Cod_Doc_6", "IMBX");
    EXPECT_EQ(c<QLabel>("Des_Doc_6")->text(), "Scarico botte");
    finestra->close();
    EXPECT_EQ(campo("campo_04"), "IMBS" + QString(11, u' ') + "IMBX" + QString(11, u' '));
}

TEST_F(FinestraParRImb, UnknownTypedTypeIsRefusedAndStoredTypesThatNoLongerExistEmptySilently) {
    // GONE is not in the table, but other stored types are, so the defaults are not proposed and
    // box 1 just opens empty.
    record({"IMBO", "GONE", "", "IMBS", "IMBP", "PERD"}, QString(30, u'0'), "0001");
    apri();
    EXPECT_EQ(caselle("Cod_Doc", 7), QStringList({"IMBO", "", "", "IMBS", "IMBP", "PERD", ""}));
    EXPECT_TRUE(testi().isEmpty());
    scrivi("Cod_Doc_2", "NOPE");
    EXPECT_EQ(testi(), QStringList{"Il Tipo documento indicato non esiste."});
    EXPECT_EQ(testo("Cod_Doc_2"), "");
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("Cod_Doc_2"));
    finestra->close();
    // Closing writes the emptied box back, so the vanished type also disappears from the record.
    EXPECT_EQ(campo("campo_02"), "");
    EXPECT_EQ(campo("campo_08"), "0001");
}

TEST_F(FinestraParRImb, RecordWhoseTypesAllVanishedGetsTheDefaultsButNotTheThirdType) {
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('NRI', 'Nuovo')");
    // None of these types exists, so the defaults step in. NRI has just been added and still the
    // third box stays empty, while the stored layout "0001" is kept: only the types are replaced.
    record({"OLD1", "OLD2", "NRI9", "OLD3", "", "OLD5"}, "", "0001");
    apri();
    EXPECT_EQ(caselle("Cod_Doc", 7), QStringList({"IMBO", "LAVC", "", "IMBS", "IMBP", "", ""}));
    EXPECT_EQ(testo("Par_Stampa_0"), "0001");
}

TEST_F(FinestraParRImb, EmptyFirstLayoutLoadsTheWholeDefaultSetTypesIncluded) {
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('NRI', 'Nuovo')");
    // Valid types do not protect the record when the first layout is empty: LAVC and IMBX give way
    // to IMBO and IMBS, and NRI is filled in this time. Box 5 has no default and keeps its PERD.
    record({"LAVC", "", "", "IMBX", "", "PERD"}, QString(30, u'0'), "");
    apri();
    EXPECT_EQ(caselle("Cod_Doc", 7),
              QStringList({"IMBO", "LAVC", "NRI", "IMBS", "IMBP", "PERD", ""}));
    EXPECT_EQ(caselle("Par_Stampa", 8), kLayoutPredefiniti);
}

// Answering no leaves everything as typed. Answering yes reloads types and layouts, empties box 6
// and puts box 5 back to PERD, the value it had on opening, rather than the CAL2 typed since.
TEST_F(FinestraParRImb, DefaultAnsweredYesRestoresTypesAndGivesBoxFiveItsOpeningValue) {
    record({"LAVC", "", "", "IMBX", "", "PERD"}, QString(30, u'0'), "0001");
    apri();
    scrivi("Cod_Doc_5", "CAL2");
    scrivi("Cod_Doc_6", "IMBX");
    // The button for the defaults is disabled until this option is ticked.
    casella("Var_Par_St")->click();
    a.dialoghi.rispondi(false);
    QTest::mouseClick(c<QPushButton>("Cmd_Par_Default"), Qt::LeftButton);
    EXPECT_EQ(testo("Cod_Doc_5"), "CAL2");
    EXPECT_EQ(testo("Par_Stampa_0"), "0001");
    a.dialoghi.rispondi(true);
    QTest::mouseClick(c<QPushButton>("Cmd_Par_Default"), Qt::LeftButton);
    // The trailing blank belongs to the text compared.
    EXPECT_EQ(a.dialoghi.voci().last().testo,
              "Confermi il caricamento dei Tipi Documento predefiniti? ");
    EXPECT_EQ(caselle("Cod_Doc", 7), QStringList({"IMBO", "LAVC", "", "IMBS", "IMBP", "PERD", ""}));
    EXPECT_EQ(caselle("Par_Stampa", 8), kLayoutPredefiniti);
}

// Unlike the layout and grouping refusals, this message is only a reminder: OK still saves and
// closes. With boxes 3 and 6 both empty, campo_04 becomes 30 blanks, not an empty text.
TEST_F(FinestraParRImb, OkRemindsOfTheMissingTypesAndCloses) {
    apri();
    scrivi("Cod_Doc_3", "", "Cod_Doc_4");
    ok();
    EXPECT_EQ(testi(), QStringList{kPromemoriaParRImb});
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(campo("campo_04"), QString(30, u' '));
}

TEST_F(FinestraParRImb, F6ChoosesADocumentTypeOfTenCharacters) {
    apri();
    // The code fills all ten characters before the first bar, so nothing may be cut from it, and
    // the later parts of the answer must not reach the box.
    rispostaLista = "ABCDEFGHIJ| Tipo lungo                    |IMBO";
    QLineEdit* box = c<QLineEdit>("Cod_Doc_1");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F6);
    EXPECT_EQ(richieste.value(0).Tipo_Lista, 0);
    EXPECT_EQ(box->text(), "ABCDEFGHIJ");
}

} // namespace
