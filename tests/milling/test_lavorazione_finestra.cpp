/*
 * Drives the milling window through its widgets against a test database and checks what a
 * confirmed run leaves behind: movements, lots, counters, milling data on the load, the list line
 * and the messages. The scenarios go through lavora() or fattura(), which empty the recorded
 * dialogs just before pressing Conferma, so that testi() afterwards holds the messages of that
 * press. Failures are forced with database triggers, and the tests then check that the tables and
 * counters are as they were before the run. The invoicing fixture adds loads 600 and 601 to load
 * 500 of the base fixture, so its checks look at movements above 601.
 */
#include "FinestraGDDTDiProva.h"
#include "LavorazioneDiProva.h"

#include "milling/workbench/FrmGDDT.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// Five movement numbers of seven digits, zero padded and joined without a separator: 0000501,
// 0000502 and so on up to 0000505. The list can be split again only by cutting every seven
// characters, so the width is part of the stored format.
const QString kElencoMovimenti = QStringLiteral("00005010000502000050300005040000505");

class LavorazioneFinestra : public FinestraGDDTDiProva<LavorazioneDiProva> {
protected:
    // The milling of load 500 as a user enters it.
    void lavora() {
        apri(0);
        periodo();
        cerca();
        clicRiga(0);
        // The time of milling, typed without a colon: 1000 means 10:00 and ends up as the four
        // characters 1000 in the first free text of the row.
        scrivi(m(39), "1000", m(34));
        // Typed with a decimal comma and stored as the number 0.3 in qta_campo_libero17.
        scrivi(m(34), "0,3");
        // Dropping the earlier dialogs here is what lets the tests count the messages of the run
        // exactly.
        a.dialoghi.svuota();
        QTest::mouseClick(c<QPushButton>("Conferma"), Qt::LeftButton);
    }
    // The types of the movements numbered above dopo.
    QStringList tipiGenerati(int dopo = 500) {
        // The numbers are handed out progressively, so sorting by them gives the order of the
        // steps, and comparing the list checks the sequence as well as the types. The default of
        // 500 leaves out the load of the fixture itself.
        QStringList tipi;
        const auto r = a.azienda.righe("SELECT cod_tipodoc FROM MG_MOVMAGT WHERE prg_movimento > ? "
                                       "ORDER BY prg_movimento",
                                       {dopo});
        for (const auto& riga : r.valore)
            tipi << riga.value(0).toString();
        return tipi;
    }
    qint64 righeDi(const QString& tabella) {
        // A table name cannot be a bound parameter, so it is put into the text of the query; pass
        // fixed names here.
        return conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabella));
    }
};

TEST_F(LavorazioneFinestra, MillingManagementWritesTheWholeRun) {
    lavora();
    // The position gives the number: SCI is 501, T3 is 502, T2 is 503, CSM is 504 and 021 is 505.
    // The lot and document checks below rely on this mapping.
    EXPECT_EQ(tipiGenerati(), (QStringList{"SCI", "T3", "T2", "CSM", "021"}));
    EXPECT_EQ(valore("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = 500"),
              kElencoMovimenti);
    EXPECT_EQ(valore("SELECT des_num_doc FROM MG_MOVMAGT WHERE prg_movimento = 505"), "1");
    // The counter holds the last number used, not the next free one: five movements after 500
    // leave 505.
    EXPECT_EQ(valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'"), 505);
    EXPECT_EQ(valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_LOTTI_RIG'"), 13);
    // The oil lot appears with the same quantity on the unload (501) and on the load (502), hence
    // two rows.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_LOTTI_RIG WHERE cod_lotto = 'Lcs_OLIOSF' AND "
                    "prg_movimento IN (501, 502) AND qta_lotto = 150"),
              2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_LOTTI_RIG WHERE cod_lotto = 'L500' AND "
                    "prg_movimento = 503 AND qta_lotto = 1000 AND val_lotto = 500"),
              1);

    // The text has fixed widths: oil in characters 0-9, pomace in 10-19, twenty blanks, document
    // number in 40-46, three blanks, document type in 50-54, date in 55-60, time in 61-64 and the
    // three flags of generated movements in 65-67. Changing one width shifts everything after it,
    // including the mid(65, 3) reads of the step tests.
    EXPECT_EQ(libero(500, 1, 1).toString(), QStringLiteral("150       400       ") +
                                                QString(20, u' ') + "1      " + "   " + "021  " +
                                                "051124" + "1000" + "111");
    // Again 30 characters by position: one, then 21 blanks, then three, then a 0 right-aligned in
    // five.
    EXPECT_EQ(libero(500, 1, 2).toString(),
              QStringLiteral("0") + QString(9 + 12, u' ') + "010" + "    0");
    EXPECT_EQ(libero(500, 1, 3).toString(), "");
    EXPECT_DOUBLE_EQ(
        valore("SELECT qta_campo_libero17 FROM MG_MOVMAGR WHERE prg_movimento = 500").toDouble(),
        0.3);

    // The run rewrites the line in the list without a new search. Oil is right-aligned in 7
    // columns from 70, pomace in 8 from 78, and the 0,3 in 5 from 114.
    const QString linea = w->banco().righe[0].testo();
    EXPECT_EQ(linea.left(1), "_");
    EXPECT_EQ(linea.mid(70, 7), "    150");
    EXPECT_EQ(linea.mid(78, 8), "     400");
    EXPECT_EQ(linea.mid(114, 5), "  0,3");

    // This has to stop the test, because testi()[0] is read next and does not exist when no
    // message came.
    ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
    EXPECT_EQ(testi()[0], QStringLiteral("Il documento è stato regolarmente elaborato e sono state "
                                         "eseguite le seguenti operazioni:") +
                              kACapo + "- Carico/Scarico dell'Olio" + kACapo +
                              "- Scarico delle Olive" + kACapo + "- Carico della Sansa" + kACapo +
                              "- Generazione del Documento di Lavorazione con <Addebito "
                              "Molitura> e <Reso Olio>" +
                              kACapo);
    // A finished run closes the entry, so the same load cannot be confirmed a second time by
    // pressing the button again, and the focus goes back to the list.
    EXPECT_FALSE(c<QPushButton>("Conferma")->isEnabled());
    EXPECT_FALSE(c<QWidget>("FrmInput")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("Cmd_Par")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("ListaDoc"));
    EXPECT_TRUE(finestre.aperte.isEmpty());
}

TEST_F(LavorazioneFinestra, AFailingLotRowRollsTheWholeRunBack) {
    // The trigger refuses the lot row of movement 503, the unload of the olives. The oil movements
    // 501 and 502 come earlier in the sequence, so unchanged tables at the end show that completed
    // steps are undone too, not just the failing one.
    a.esegui("CREATE TRIGGER lotto_rifiutato BEFORE INSERT ON MG_LOTTI_RIG WHEN "
             "NEW.prg_movimento = 503 BEGIN SELECT RAISE(ABORT, 'lotto rifiutato'); END");
    const QStringList tabelle{"MG_MOVMAGT",         "MG_MOVMAGR",       "VN_DOCUMENTO",
                              "VN_DOCUMENTO_CONTR", "VN_DOCUMENTO_IVA", "VN_DOCUMENTO_SCAD",
                              "MG_LOTTI",           "MG_LOTTI_RIG",     "CO_PROGRESSIVI_DOC",
                              "CO_PROGRESSIVI_REG"};
    // Row counts before the run, in the order of tabelle; the loop after the run pairs the two
    // lists by index.
    QList<qint64> prima;
    for (const QString& t : tabelle)
        prima << righeDi(t);
    // The counters are joined into one text of table=number pairs, so a single comparison covers
    // them all. A run that is undone must not use up numbers.
    const QVariant contatori = valore("SELECT group_concat(cod_tabella || '=' || prg_numero) "
                                      "FROM CO_PROGNUM");

    lavora();

    ASSERT_EQ(testi().size(), 3) << testi().join(" / ").toStdString();
    // The messages go from the detail to the outcome: the database error with the text of the
    // trigger, the article that was not processed, and the end of the whole run.
    EXPECT_TRUE(testi()[0].startsWith("Si è verificato il seguente errore nella Sub "));
    EXPECT_TRUE(testi()[0].contains("lotto rifiutato"));
    EXPECT_EQ(testi()[1], "Il documento relativo all'artico OLIVE01 non è stato elaborato");
    EXPECT_EQ(testi()[2], "La elaberazione è stata Interrotta per errori gravi");
    for (qsizetype i = 0; i < tabelle.size(); ++i)
        EXPECT_EQ(righeDi(tabelle[i]), prima[i]) << tabelle[i].toStdString();
    EXPECT_EQ(valore("SELECT group_concat(cod_tabella || '=' || prg_numero) FROM CO_PROGNUM"),
              contatori);
    EXPECT_TRUE(
        valore("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = 500").isNull());
    EXPECT_TRUE(libero(500, 1, 1).isNull());
    EXPECT_TRUE(
        valore("SELECT dat_campo_libero12 FROM MG_MOVMAGR WHERE prg_movimento = 500").isNull());
    // The failure also clears the entry, which is why the load is searched, selected and filled in
    // again below.
    EXPECT_FALSE(c<QPushButton>("Conferma")->isEnabled());
    EXPECT_EQ(m(0)->text(), "0");

    // the load is still to be processed, and the run goes through without the fault
    a.esegui("DROP TRIGGER lotto_rifiutato");
    a.dialoghi.svuota();
    QTest::mouseClick(c<QPushButton>("Ricerca_Pesate"), Qt::LeftButton);
    ASSERT_EQ(w->banco().righe.size(), 1);
    EXPECT_TRUE(w->banco().righe[0].senzaOlio());
    clicRiga(0);
    scrivi(m(39), "1000", m(34));
    scrivi(m(34), "0,3");
    a.dialoghi.svuota();
    QTest::mouseClick(c<QPushButton>("Conferma"), Qt::LeftButton);
    // The second run gets 501 to 505 again, which is possible only because the failed one gave its
    // numbers back.
    EXPECT_EQ(tipiGenerati(), (QStringList{"SCI", "T3", "T2", "CSM", "021"}));
    EXPECT_EQ(valore("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = 500"),
              kElencoMovimenti);
}

TEST_F(LavorazioneFinestra, TheProcessingDocumentGoesToTheDocumentPrintWhenItIsThere) {
    QString opzioni(30, u'0');
    // The options are kept by position in a text of 30 characters; positions 7 and 9, counted from
    // zero, differ from 0 here.
    opzioni[7] = u'1';
    opzioni[9] = u'6';
    a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_07 = ? WHERE cod_rec = '012'", {opzioni});
    a.esegui("UPDATE MG_TIPODOC SET des_campo_libero2 = 'DDT_MOLITURA' WHERE cod_tipodoc = '021'");
    QString chiave;
    // This handler takes the place of the print window. It is called while lavora() runs and
    // writes into chiave by reference, so chiave must be declared before it and outlive the run.
    finestre.modali.insert(QStringLiteral("FrmZqQXSTDO"), [&](const Apertura& apertura) {
        EXPECT_EQ(apertura.Tipo_Lavoro, "3");
        chiave = apertura.Chiave_Documento_Stampa;
        return QVariant();
    });
    lavora();
    EXPECT_EQ(finestre.aperte, QStringList{"FrmZqQXSTDO"});
    // The key has 33 characters: the type left-aligned in 10, movement 505 right-aligned in 10,
    // the 1 left-aligned in 10, and three blanks.
    EXPECT_EQ(chiave, QStringLiteral("021") + QString(7, u' ') + QString(7, u' ') + "505" + "1" +
                          QString(9, u' ') + QString(3, u' '));
}

// The options and the linked print are those of the previous test, but no handler is registered
// for the window. The five movements must be written all the same, and no window may be recorded
// as opened.
TEST_F(LavorazioneFinestra, WithoutTheDocumentPrintWindowTheRunEndsAsWithoutALinkedPrint) {
    QString opzioni(30, u'0');
    opzioni[7] = u'1';
    opzioni[9] = u'6';
    a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_07 = ? WHERE cod_rec = '012'", {opzioni});
    a.esegui("UPDATE MG_TIPODOC SET des_campo_libero2 = 'DDT_MOLITURA' WHERE cod_tipodoc = '021'");
    lavora();
    EXPECT_TRUE(finestre.aperte.isEmpty());
    EXPECT_EQ(tipiGenerati().size(), 5);
}

// Two processed loads of member 000200 not yet invoiced, and the sales register "V" of 2024.
class FatturazioneDifferita : public LavorazioneFinestra {
protected:
    void SetUp() override {
        // The base fixture comes first and its load 500 stays in the table, so the updates below
        // are limited to numbers from 600 on.
        LavorazioneFinestra::SetUp();
        DatiFrangitura d;
        d.olio = QStringLiteral("150");
        d.sansa = QStringLiteral("400");
        d.dataMolitura = QDate(2024, 11, 6);
        d.generati = {true, true, true, false, true, false};
        d.olioInCarico = QStringLiteral("0");
        // The first text goes in with the row and the second with the update below. The third free
        // text is left null, which is how the tests recognise a load not yet invoiced.
        const TestiFrangitura t = d.componi();
        testata(600, "2024-11-06", "20", QVariant(), QStringLiteral("T1"),
                QStringLiteral("000200"));
        riga(600, 1, "OLIVE01", 1000, t.primo);
        testata(601, "2024-11-07", "21", QVariant(), QStringLiteral("T1"),
                QStringLiteral("000200"));
        riga(601, 1, "OLIVE01", 500, t.primo);
        a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero2 = ? WHERE prg_movimento >= 600",
                 {t.secondo});
        a.esegui("UPDATE MG_MOVMAGT SET ora_movimento = '08:00', cod_attivita_cont = '01' "
                 "WHERE prg_movimento >= 600");
        // The register starts from 0, so the first invoice of series A becomes number 1.
        a.esegui("INSERT INTO CO_PROGRESSIVI_REG (prg_prog_reg, num_reg_iva, cod_reg_iva, "
                 "num_anno, sig_serie_doc, num_ult_doc) VALUES (1, 1, 'V', 2024, 'A', 0)");
    }
    // An ASSERT that fails in here leaves this helper but not the test that called it, which then
    // goes on with its own checks.
    void fattura() {
        apri(1);
        periodo();
        cerca();
        // Loads 600 and 601 are listed, while load 500 of the base fixture is not.
        ASSERT_EQ(w->banco().righe.size(), 2);
        clicRiga(0);
        clicRiga(1);
        // The label adds up the selected loads: 1000 + 500 kg.
        ASSERT_EQ(c<QLabel>("Kg_Olive")->text(), "1500");
        scrivi(c<QLineEdit>("DT_5"), "30112024", m(31));
        scrivi(m(31), "FT1", m(33));
        scrivi(m(33), "A", m(32));
        scrivi(m(32), "1");
        a.dialoghi.svuota();
        QTest::mouseClick(c<QPushButton>("Conferma"), Qt::LeftButton);
    }
    // The third free text of an invoiced load: 29 blanks and the mark 1 in the thirtieth
    // character.
    QString fatturato() { return QString(29, u' ') + u'1'; }
};

TEST_F(FatturazioneDifferita, OneInvoiceForTheSelectedLoadsWhichAreMarkedInvoiced) {
    fattura();
    ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi()[0].endsWith(
        QStringLiteral("- Generazione del Documento di <Addebito Molitura>") + kACapo));
    // Two loads give a single movement, which takes 602, the first number after the loads.
    EXPECT_EQ(tipiGenerati(601), (QStringList{"FT1"})) << tipiGenerati(601).join(" ").toStdString();
    EXPECT_EQ(valore("SELECT des_num_doc || '/' || sig_serie_doc || ' ' || cod_clifor_c FROM "
                     "MG_MOVMAGT WHERE prg_movimento = 602"),
              "1/A 000200");
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_REG WHERE cod_reg_iva = 'V'"), 1);
    for (int prg : {600, 601}) {
        EXPECT_EQ(libero(prg, 1, 3).toString(), fatturato()) << prg;
        // The list of generated movements belongs to a milling run; invoicing must leave it null
        // on the heads.
        EXPECT_TRUE(
            valore("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = ?", {prg})
                .isNull());
    }
    for (const RigaListaDoc& r : w->banco().righe) {
        EXPECT_FALSE(r.selezionata());
        EXPECT_TRUE(r.chiusa());
    }
}

TEST_F(FatturazioneDifferita, AFailingDueDateRowLeavesNothingAndNoLoadMarked) {
    // With no WHEN clause the trigger refuses every due date row. The document must then
    // disappear, and the register must stay at 0 so that number 1 is still free.
    a.esegui("CREATE TRIGGER scadenza_rifiutata BEFORE INSERT ON VN_DOCUMENTO_SCAD BEGIN "
             "SELECT RAISE(ABORT, 'scadenza rifiutata'); END");
    fattura();
    // The checks fix just the first message, which names the failing step, and the last, which
    // closes the run; the number of messages between them is left open.
    ASSERT_GE(testi().size(), 2) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi()[0].contains("INSERT_VN_DOCUMENTO_SCAD"));
    EXPECT_EQ(testi().last(), "La elaberazione è stata Interrotta per errori gravi");
    EXPECT_TRUE(tipiGenerati(601).isEmpty());
    EXPECT_EQ(righeDi("VN_DOCUMENTO"), 0);
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_REG WHERE cod_reg_iva = 'V'"), 0);
    for (int prg : {600, 601})
        EXPECT_TRUE(libero(prg, 1, 3).isNull()) << prg;
    for (const RigaListaDoc& r : w->banco().righe)
        EXPECT_FALSE(r.chiusa());
}

} // namespace
