/*
 * Drives the bottling register window from outside, as a user would, against a prepared cellar
 * database. A fixture fills the tables, opens the window, writes in its boxes and clicks its
 * buttons; file choices and answers are queued on recorded dialogs before the run starts. Each
 * test then compares what the run left behind: the text file, the run log, the messages, the flags
 * on the movement rows, the totals by bottle format and the stored row, page and date of the
 * register. The runs are of three kinds, trial, final and control, and much of the checking is
 * about which of them may change stored data.
 */
#include "AmbienteFinestreVino.h"

#include "FlagStampaImbottigliamento.h"
#include "registers/ProgressiviFormati.h"
#include "suitedb/ParametriRegistroCantina.h"
#include "suitedb/ParametriRegistroImbottigliamento.h"
#include "suitedb/RecordProgressivi.h"
#include "support/ControlliDiProva.h"
#include "support/RigheSuPdf.h"
#include "wine/bottling/EsecuzioneRegistroImbottigliamento.h"
#include "wine/bottling/FrmZqRegImb.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using P = ParametriRegistroImbottigliamento;

class RegistroImb : public AmbienteFinestreVino {
protected:
    // As a member of the derived class the window is destroyed before the members of the base
    // fixture, whose context it was built with.
    std::unique_ptr<FrmZqRegImb> finestra;
    // GoogleTest builds a new fixture for each test, so the numbering starts again from 1 every
    // time.
    int prossimoMovimento = 1;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        stato.parametri.Azienda_Sel = QStringLiteral("AZ1");
        // The current year can also be 2023 or 2024, in which case the same key comes twice in the
        // list; OR REPLACE lets the second insert pass.
        for (const int anno : {2023, 2024, QDate::currentDate().year()})
            a.esegui(a.archivi(),
                     "INSERT OR REPLACE INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
                     "cod_attivita_cont, ind_stato_eserc_mg) VALUES ('AZ1', ?, '01', 'A')",
                     {anno});
        // The tests rely on exactly these depots. 002 differs from the other two by its
        // ind_tipodep of 1, and the run over the whole set of depots names it in the log.
        a.esegui("DELETE FROM MG_DEPOSITI");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce) VALUES "
                 "('001', 'Cantina', 0, 0), ('002', 'Terzi', 1, 0), ('003', 'Magazzino', 0, 0)");
        // The sign of the cause decides the column a bottling movement ends in: CAR adds to the
        // first total of a format, SCA to the second.
        a.esegui(a.archivi(), "INSERT OR REPLACE INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) "
                              "VALUES ('CAR', '+'), ('SCA', '-')");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('IMBO', "
                 "'Imbottigliamento'), ('IMBS', 'Scarico botte')");
        // The text in des_campo_libero4 is the bottle's capacity in litres. '0,75' leads to the
        // format key 000,75000 and to the litres of the register: 1200 bottles make 900 litres.
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                 "des_campo_libero4, flg_gest_lotti) VALUES ('VRB075', 'Rosso 0,75 l', 'DOC', "
                 "'0,75', '0'), ('VRS01', 'Rosso sfuso', 'DOC', '1', '0')");
        // VRB075 has NR as its only unit. The test on failed conversions depends on PZ being
        // absent here.
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('VRB075', 'NR', 1, 1, 1), ('VRS01', 'LT', 1, 1, 1)");
        ContestoSuite s{a.azienda, a.dialoghi};
        creaParametriRegistroCantinaSeManca(s);
        const auto letto = leggiParametriRegistroImbottigliamento(s);
        P p = letto.valore;
        // The first slot holds the type of the bottling documents, whose rows make up the
        // register. The fourth holds the type of the cask unloadings, which are not listed there
        // but whose litres are compared with the litres bottled.
        p.tipiDoc[0] = "IMBO";
        p.tipiDoc[3] = "IMBS";
        p.opzioni = "00";
        p.layout = P::layoutPredefiniti();
        // The second argument says whether the reading above found a stored record, so the same
        // call serves both a new and an existing one. A fatal failure inside SetUp keeps the test
        // body from running.
        ASSERT_TRUE(
            salvaParametriRegistroImbottigliamento(s.azienda, letto.esito == Esito::kTrovato, p)
                .ok());
    }
    // Stores the point the register has reached, as an earlier final print would have left it:
    // last row, last page and date of the last print. The window proposes the day after that date
    // as its start, so tests that skip this call write the start date themselves.
    void progressivo(const QString& deposito, qint32 riga, qint16 pagina, const QString& data) {
        ContestoSuite s{a.azienda, a.dialoghi};
        ASSERT_TRUE(
            Scrive_su_XX_PRO_REGLUTEM(s.azienda, 0, "RIMB", deposito, 2024, riga, pagina, data)
                .ok());
    }
    // A movement of one row; its number.
    int movimento(const QString& tipo, const QString& data, const QString& art, const QString& um,
                  double quantita, const QString& causale,
                  const QVariant& flags = kFlagImbNonStampata, const QString& deposito = "001",
                  const QString& numero = "120") {
        // Head and row share this number, and the row number inside the movement is fixed at 1. A
        // test can therefore find its row again by the movement number alone.
        const int prg = prossimoMovimento++;
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Des_Num_Doc, sig_serie_doc, "
                 "Dat_Doc, dat_movimento, ora_movimento, num_esercizio, cod_dep_mov) VALUES (?, "
                 "?, ?, 'A', ?, ?, '10:00', 2024, ?)",
                 {prg, tipo, numero, data, data, deposito});
        // The flags are bound as a QVariant so that a test can also pass an invalid one, which is
        // stored as Null. The exercise is fixed at 2024 whatever the date, so dates of another
        // year would not match it.
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, cod_dep_mov, "
                 "Cod_Caumag, dat_movimento, num_esercizio, des_campo_libero6) VALUES (?, 1, 1, "
                 "'A', ?, 'Rosso', ?, ?, ?, ?, ?, 2024, ?)",
                 {prg, art, um, quantita, deposito, causale, data, flags});
        return prg;
    }
    void apri() {
        // Can be called more than once in a test: the new window is built first, then the previous
        // one is destroyed. What the window shows comes from the database as it is at this moment,
        // so the data must be inserted before.
        finestra = std::make_unique<FrmZqRegImb>(contesto());
        // The unique_ptr owns the window. Without this line, a form that sets the attribute would
        // delete itself on closing and the pointer would delete it a second time.
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        ASSERT_TRUE(finestra->caricata());
        finestra->show();
        // Several tests read QApplication::focusWidget(), which gives a widget only while a window
        // of the application is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QString testo(const QString& nome) { return c<QLineEdit>(nome)->displayText(); }
    // Writes as a user does, entering the box and then leaving it. setText alone does not emit
    // editingFinished; QLineEdit emits it when the focus goes away, which is why the focus is
    // moved to another control at the end.
    void scrivi(const QString& nome, const QString& t) {
        QLineEdit* f = c<QLineEdit>(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>("Cmd_Par")->setFocus();
    }
    // click() does nothing on a disabled button and reports no failure, so a wrong state shows up
    // only in the later checks.
    void clic(const QString& nome) { c<QAbstractButton>(nome)->click(); }
    // A file that is missing or cannot be opened reads as empty text. A check that something is
    // not contained in it proves little unless another check shows the file was written.
    QString file(const QString& nome) {
        QFile f(cartella.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll());
    }
    QVariant flags(int prg) {
        return valore("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = ?", {prg});
    }
    // Totals of the 0,75 litre format for 2024. No value means that the row does not exist, which
    // the tests keep distinct from a row of zeros.
    std::optional<RigaFormato> formato(const QString& deposito) {
        return Leggi_XX_PRO_FORMATI(a.azienda, {"000,75000", deposito, 2024}).seTrovato();
    }
    // Row, page and date in the order used by the expected lists. Without a stored row the list is
    // empty and so equals none of them; the date is converted to QDate to be compared as a date
    // and not as text.
    QVariantList progresso(const QString& deposito) {
        const auto r = a.azienda.primaRiga(
            "SELECT prg_riga, prg_pag, dat_ult_st FROM XX_PRO_REGLUTEM WHERE cod_registro = "
            "'RIMB' AND cod_dep = ? AND num_esercizio = 2024",
            {deposito});
        if (!r.valore)
            return {};
        return {r.valore->value(0).toInt(), r.valore->value(1).toInt(),
                Db::data(r.valore->value(2))};
    }
    // A final print of March on a text file, answering Yes to the questions.
    void definitivaMarzo(int domande = 1) {
        scrivi("TDataF", "31/03/2024");
        clic("Tstampa_1");
        clic("dstampa_2");
        // The file and the answers are queued before CmdOK because click() returns only when the
        // whole run is over.
        a.dialoghi.scegliFile(cartella.filePath("RImb_20240331.txt"));
        for (int i = 0; i < domande; ++i)
            a.dialoghi.rispondi(true);
        clic("CmdOK");
    }
};

TEST_F(RegistroImb, FinalPrintOfMarchEndToEnd) {
    // Row 10 and page 3 are already used, so this run must go on with row 11 and page 4. The date
    // 29/02 makes the window propose 01/03 as the start.
    progressivo("001", 10, 3, "29/02/2024");
    const int imbo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    const int imbs = movimento("IMBS", "2024-03-05", "VRS01", "LT", 900, "SCA");
    apri();
    EXPECT_EQ(testo("TData"), "01/03/2024");
    definitivaMarzo();

    ASSERT_FALSE(a.dialoghi.richiesteFile().isEmpty());
    EXPECT_EQ(a.dialoghi.richiesteFile().constLast().nomeFile, "RImb_20240331.txt");
    const QString stampa = file("RImb_20240331.txt");
    // Page 4 holds the register and page 5 the summary. The text is cut at the two headings so
    // that a figure found in one part cannot satisfy a check meant for the other.
    const qsizetype pagina4 = stampa.indexOf("Foglio n. 0004");
    const qsizetype pagina5 = stampa.indexOf("Foglio n. 0005");
    ASSERT_GE(pagina4, 0) << stampa.toStdString();
    ASSERT_GT(pagina5, pagina4) << stampa.toStdString();
    const QString registro = stampa.mid(pagina4, pagina5 - pagina4);
    const QString sommario = stampa.mid(pagina5);
    EXPECT_TRUE(registro.contains("    11|05/03/2024|"));
    // 1200 bottles of 0,75 litres give 900 litres, the same as the cask unloading, so no
    // difference is logged and no log file remains.
    EXPECT_TRUE(registro.contains("900,00|"));
    EXPECT_TRUE(registro.contains("1200|"));
    EXPECT_TRUE(registro.contains("0,750|"));
    // The cask movement is not a row of the register, yet the run takes it into account: further
    // down its flags are expected to change like those of the bottling.
    EXPECT_FALSE(registro.contains("VRS01"));
    EXPECT_TRUE(sommario.contains(" - R I E P I L O G O"));
    EXPECT_TRUE(sommario.contains("000,75000      |Formato da Litri 0,75         |001 |"
                                  "              0|           1200|              0|"
                                  "           1200|          0,000|"))
        << sommario.toStdString();
    EXPECT_TRUE(testi().contains("Elaborazione Terminata"));
    EXPECT_FALSE(QFile::exists(cartella.filePath("RImb_20240331.log")));

    // One more row and two more pages. The date stored is that of the last movement printed, 5
    // March, and not the end of the period, so movements from 6 to 31 March can still follow in a
    // later print.
    EXPECT_EQ(progresso("001"), (QVariantList{11, 5, QDate(2024, 3, 5)}));
    EXPECT_EQ(formato("001"), (RigaFormato{1200, 0, 0}));
    // The stored form is spelt out here instead of using the constant: fifteen characters, of
    // which a final print sets the second to 1.
    EXPECT_EQ(flags(imbo), "010000000000000");
    EXPECT_EQ(flags(imbs), "010000000000000");
    // The window was not reopened: after the run it shows the new page and date by itself, and
    // moves its start to the day after the last movement.
    EXPECT_EQ(testo("Pag_Ult"), "5");
    EXPECT_EQ(c<QLabel>("Dt_Ult_St")->text(), "05/03/2024");
    EXPECT_EQ(testo("TData"), "06/03/2024");
}

TEST_F(RegistroImb, TheRegisterFitsTheA4PdfSheetAtTheCompressedSize) {
    progressivo("001", 10, 3, "29/02/2024");
    movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    apri();
    scrivi("TDataF", "31/03/2024");
    // A trial print sent to the printer, which needs neither an answer nor a file name. The
    // printer of the environment records the rows, and these are then measured on a PDF page.
    clic("Tstampa_0");
    clic("dstampa_0");
    clic("CmdOK");
    auto* stampante = dynamic_cast<StampanteRegistrata*>(&stato.stampa.stampante());
    ASSERT_NE(stampante, nullptr);
    const MisuraSuPdf misura = misuraSuPdf(stampante->righe());
    // An empty font name means that the host has no fixed pitch font to measure with; the column
    // counts would mean nothing, so the test is skipped rather than failed.
    if (misura.font.isEmpty())
        GTEST_SKIP() << kSenzaFontPassoFisso;
    EXPECT_GE(misura.colonne, 100) << testi().join(" / ").toStdString();
    EXPECT_TRUE(misura.tagliate.isEmpty()) << misura.tagliate.join("\n").toStdString();
}

TEST_F(RegistroImb, AFailedProgressWriteStoresNothing) {
    progressivo("001", 10, 3, "29/02/2024");
    const int imbo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    // The progress row already exists, so the run updates it and meets the trigger. Without the
    // call to progressivo there would be no row to update, and this trigger would not fire.
    a.esegui("CREATE TRIGGER blocco BEFORE UPDATE ON XX_PRO_REGLUTEM BEGIN SELECT "
             "RAISE(ABORT, 'scrittura rifiutata'); END");
    apri();
    definitivaMarzo();
    EXPECT_EQ(flags(imbo), kFlagImbNonStampata);
    // The row of the format is there with zeros, so it outlives the failure, while the 1200
    // bottles do not. Flags and progress must likewise be as they were before the run.
    EXPECT_EQ(formato("001"), (RigaFormato{0, 0, 0}));
    EXPECT_EQ(progresso("001"), (QVariantList{10, 3, QDate(2024, 2, 29)}));
    EXPECT_FALSE(testi().contains("Elaborazione Terminata"));
    bool riportato = false;
    for (const auto& v : a.dialoghi.voci())
        riportato = riportato || (v.icona == Dialoghi::Icona::Critico &&
                                  v.testo.contains("scrittura rifiutata"));
    EXPECT_TRUE(riportato) << testi().join('\n').toStdString();
}

TEST_F(RegistroImb, AFailedProgressWriteIsReportedOnceUnderItsWriterAfterTheRollback) {
    progressivo("001", 10, 3, "29/02/2024");
    movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    a.esegui("CREATE TRIGGER blocco BEFORE UPDATE ON XX_PRO_REGLUTEM BEGIN SELECT "
             "RAISE(ABORT, 'scrittura rifiutata'); END");
    // The dialogs refuse a message shown while a transaction is open.
    apri();
    definitivaMarzo();
    // Every message with the trigger's text is collected, whatever its icon, so a second report of
    // the same failure by a calling routine would make the count 2.
    QStringList riporti;
    for (const auto& v : a.dialoghi.voci())
        if (v.testo.contains("scrittura rifiutata"))
            riporti << v.testo;
    ASSERT_EQ(riporti.size(), 1) << testi().join('\n').toStdString();
    EXPECT_TRUE(riporti[0].startsWith("Si è verificato il seguente errore nella Sub "
                                      "Scrive_su_XX_PRO_REGLUTEM :"))
        << riporti[0].toStdString();
}

TEST_F(RegistroImb, ARunLogThatCannotBeCreatedStopsBeforeTheDeviceAndStoresNothing) {
    progressivo("001", 10, 3, "29/02/2024");
    const int imbo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    // A directory with the log's name makes the creation of the file fail. The name is the one the
    // run derives from the end date, 31/03/2024, so it must change together with the date in
    // definitivaMarzo.
    ASSERT_TRUE(QDir(cartella.path()).mkdir("RImb_20240331.log"));
    apri();
    definitivaMarzo();
    // No file was asked for, which shows that the log is opened before the output is chosen; the
    // file name queued by the helper stays unused.
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
    EXPECT_FALSE(QFile::exists(cartella.filePath("RImb_20240331.txt")));
    EXPECT_EQ(flags(imbo), kFlagImbNonStampata);
    EXPECT_EQ(progresso("001"), (QVariantList{10, 3, QDate(2024, 2, 29)}));
    EXPECT_FALSE(testi().contains("Elaborazione Terminata"));
    int riporti = 0;
    for (const auto& v : a.dialoghi.voci())
        riporti += v.icona == Dialoghi::Icona::Critico ? 1 : 0;
    EXPECT_EQ(riporti, 1) << testi().join('\n').toStdString();
}

TEST_F(RegistroImb, FinalSummaryOnlyTakesOnlyTheRowsNotYetPrinted) {
    progressivo("001", 10, 3, "15/03/2024");
    // The first movement is already printed and its 500 bottles are in the stored total. Counting
    // it again would give 1300 instead of 500 + 300 = 800.
    const int primo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 500, "CAR", kFlagImbStampata);
    const int secondo = movimento("IMBO", "2024-03-20", "VRB075", "NR", 300, "CAR");
    ASSERT_TRUE(
        Scrive_su_XX_PRO_FORMATI(a.azienda, 0, {"000,75000", "001", 2024}, {500, 0, 0}).ok());
    apri();
    // The period is moved back over the last final print of 15 March so that it contains both
    // movements; only the flags tell them apart.
    scrivi("TData", "01/03/2024");
    c<QAbstractButton>("Solo_Riepilogo")->setChecked(true);
    definitivaMarzo(2);
    EXPECT_TRUE(testi().contains("Attenzione!!! E' stata selezionata la stampa del Solo "
                                 "Riepilogo.\n\r\n\rVuoi Continuare ?"));
    EXPECT_EQ(formato("001"), (RigaFormato{800, 0, 0}));
    // One new row is counted, from 10 to 11, and a single page is used, from 3 to 4, because the
    // summary comes without register pages.
    EXPECT_EQ(progresso("001"), (QVariantList{11, 3 + 1, QDate(2024, 3, 20)}));
    EXPECT_EQ(flags(primo), kFlagImbStampata);
    EXPECT_EQ(flags(secondo), kFlagImbStampata);
}

TEST_F(RegistroImb, AllDepotsStoreTheirOwnProgressAndKeepAnUnlistedDepotApart) {
    movimento("IMBO", "2024-03-05", "VRB075", "NR", 100, "CAR");
    movimento("IMBO", "2024-03-06", "VRB075", "NR", 40, "CAR", kFlagImbNonStampata, "002", "121");
    // Depot 001 starts from 7 and must reach 107. Depot 002 has no stored total and must get a row
    // of its own with 40, not an addition to the one of 001.
    ASSERT_TRUE(Scrive_su_XX_PRO_FORMATI(a.azienda, 0, {"000,75000", "001", 2024}, {7, 0, 0}).ok());
    apri();
    c<QAbstractButton>("TuttiIDepositi")->click();
    scrivi("TData", "01/03/2024");
    definitivaMarzo();
    // A run over the whole set of depots keeps its progress under the code 999. Nothing was stored
    // before, so two movements give row 2, and one register page plus the summary give page 2.
    EXPECT_EQ(progresso("999"), (QVariantList{2, 2, QDate(2024, 3, 6)}));
    EXPECT_EQ(formato("001"), (RigaFormato{107, 0, 0}));
    EXPECT_EQ(formato("002"), (RigaFormato{40, 0, 0}));
    EXPECT_TRUE(file("RImb_20240331.log").contains("<002>"));
}

TEST_F(RegistroImb, CaskLitresApartFromBottledLitresAreLogged) {
    movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    // 910 litres leave the casks while 1200 bottles hold 900.
    movimento("IMBS", "2024-03-05", "VRS01", "LT", 910, "SCA");
    apri();
    scrivi("TData", "01/03/2024");
    scrivi("TDataF", "31/03/2024");
    clic("dstampa_2");
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240331.txt"));
    clic("CmdOK");
    // The comparison is on the whole trimmed text, so the log must contain this remark and no
    // other.
    EXPECT_EQ(file("RImb_20240331.log").trimmed(),
              "Attenzione !!!. Il <Totale Scarico> con tipi Documento <IMBS->, pari a Litri 910 "
              "non coincide con il <Totale Carico> sulle bottiglie pari a Litri 900. Controllare "
              "i <Movimenti di Magazzino> del periodo selezionato.");
    bool annunciato = false;
    for (const QString& t : testi())
        annunciato = annunciato || (t.startsWith("Controllare il file <") &&
                                    t.endsWith("RImb_20240331.log> relativo ai movimenti di "
                                               "magazzino esclusi dalla stampa"));
    EXPECT_TRUE(annunciato) << testi().join('\n').toStdString();
    // The log is also opened for the user, once.
    EXPECT_EQ(desktop.aperti.size(), 1);
}

TEST_F(RegistroImb, EqualLitresLeaveNoLog) {
    movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    // 900,004 litres against 900: a gap of a few thousandths is not reported, and a run without
    // remarks leaves no empty log behind.
    movimento("IMBS", "2024-03-05", "VRS01", "LT", 900.004, "SCA");
    apri();
    scrivi("TData", "01/03/2024");
    scrivi("TDataF", "31/03/2024");
    clic("dstampa_2");
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240331.txt"));
    clic("CmdOK");
    EXPECT_FALSE(QFile::exists(cartella.filePath("RImb_20240331.log")));
    EXPECT_TRUE(testi().contains("Elaborazione Terminata"));
}

TEST_F(RegistroImb, APeriodWithoutMovementsStoresNothing) {
    progressivo("001", 10, 3, "29/02/2024");
    apri();
    // The question on the copies is still answered Yes; the run finds out only afterwards that
    // there is nothing to print.
    definitivaMarzo();
    EXPECT_TRUE(testi().contains("Non Ci Sono Dati contabili da trattare per il periodo "
                                 "selezionato"));
    EXPECT_EQ(progresso("001"), (QVariantList{10, 3, QDate(2024, 2, 29)}));
}

TEST_F(RegistroImb, ReprintQuestionOnTheDateOfTheLastFinalPrint) {
    progressivo("001", 10, 3, "29/02/2024");
    apri();
    scrivi("TDataF", "31/03/2024");
    // The start falls on the very date of the last final print, not before it, and that is enough
    // to raise the question. Cancelling brings the focus back to the start date before a file is
    // asked for.
    scrivi("TData", "29/02/2024");
    a.dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    clic("CmdOK");
    ASSERT_FALSE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(a.dialoghi.voci().constLast().titolo, "Ristampa del Registro");
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("TData"));
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
}

TEST_F(RegistroImb, NoToAFinalPrintQuestionChangesNothing) {
    progressivo("001", 10, 3, "29/02/2024");
    const int imbo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    apri();
    scrivi("TDataF", "31/03/2024");
    clic("Tstampa_1");
    a.dialoghi.rispondi(false);
    clic("CmdOK");
    EXPECT_TRUE(testi().contains("Prima di utilizzare il presente programma si consiglia di "
                                 "eseguire le copie del Data Base di Q/.\n\rVuoi Continuare ?"));
    EXPECT_EQ(flags(imbo), kFlagImbNonStampata);
    // There is no row at all, unlike after a failed write, where a row of zeros remains: the
    // refusal comes before the run prepares the totals.
    EXPECT_FALSE(formato("001").has_value());
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
}

TEST_F(RegistroImb, ControlPrintRewritesTheTotalsOnYes) {
    // No dates are written in this test. A control print takes its period from the stored date,
    // from 1 January to 30 June 2024, and the file names follow that end date.
    progressivo("001", 10, 3, "30/06/2024");
    movimento("IMBO", "2024-03-05", "VRB075", "NR", 1000, "CAR", kFlagImbStampata);
    movimento("IMBO", "2024-04-05", "VRB075", "NR", 300, "SCA", kFlagImbStampata);
    // The casks give the litres bottled: the run log stays empty.
    movimento("IMBS", "2024-03-05", "VRS01", "LT", 750, "SCA", kFlagImbStampata);
    // The stored totals say 1000 in and 400 out, while the movements give 1000 and 300. The
    // difference printed is 300 - 400 = -100, and on Yes the second total becomes 300.
    ASSERT_TRUE(
        Scrive_su_XX_PRO_FORMATI(a.azienda, 0, {"000,75000", "001", 2024}, {1000, 400, 0}).ok());
    apri();
    clic("Tstampa_2");
    clic("dstampa_2");
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240630.txt"));
    a.dialoghi.rispondi(true);
    clic("CmdOK");
    EXPECT_TRUE(testi().contains(
        "Con la presente scelta la procedura esegue un confronto fra le risultanze degli "
        "imbottigliamenti alla data dell'utima stampa in bollato (30/06/2024) e la somma delle "
        "operazioni di imbottigliamento alla stessa data (dal 01/01/2024 al 30/06/2024)."));
    EXPECT_TRUE(file("RImb_20240630.txt").contains("-100|"));
    EXPECT_EQ(a.dialoghi.voci().constLast().titolo, "Aggiornamento Progressivi Carico/Scarico");
    EXPECT_EQ(formato("001"), (RigaFormato{1000, 300, 0}));
    // Only the totals are rewritten; row, page and date of the register stay as the last final
    // print left them.
    EXPECT_EQ(progresso("001"), (QVariantList{10, 3, QDate(2024, 6, 30)}));
}

TEST_F(RegistroImb, ChecksOfTheRunRefuseBeforeOpeningAnything) {
    struct Caso {
        QString inizio;
        QString fine;
        bool finePrima; // the end box is written first
        const char* tipo;
        QString messaggio;
        QString fuoco;
    };
    // In the first case only the end is missing, and the focus still goes to the start. In the
    // second the end is one day before the start; equal dates are accepted, as the one day period
    // shows. The third takes two consecutive days that belong to different years.
    const QList<Caso> casi{
        {"01/03/2024", "00/00/0000", true, "Tstampa_0", "Il Periodo di Stampa è Obbligatorio",
         "TData"},
        {"02/03/2024", "01/03/2024", true, "Tstampa_0",
         "La Data Finale deve essere maggiore della data Iniziale", "TDataF"},
        {"31/12/2023", "01/01/2024", false, "Tstampa_1",
         "Non è consentita la stampa di un periodo a cavallo di due esercizi", "TData"},
    };
    progressivo("001", 10, 3, "29/02/2024");
    const int imbo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.messaggio.toStdString());
        apri();
        clic(caso.tipo);
        clic("dstampa_2");
        if (caso.finePrima) {
            scrivi("TDataF", caso.fine);
            scrivi("TData", caso.inizio);
        } else {
            scrivi("TData", caso.inizio);
            scrivi("TDataF", caso.fine);
        }
        // Drops what was recorded while the window was opened and filled, so the list of messages
        // can be compared as a whole with the single refusal.
        a.dialoghi.svuota();
        clic("CmdOK");
        EXPECT_EQ(testi(), QStringList{caso.messaggio});
        EXPECT_EQ(QApplication::focusWidget(), c<QWidget>(caso.fuoco));
        EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
        // The pattern covers both the output and the log, so neither of them may have been
        // created.
        EXPECT_TRUE(QDir(cartella.path()).entryList({"RImb_*"}, QDir::Files).isEmpty());
        EXPECT_EQ(flags(imbo), kFlagImbNonStampata);
        EXPECT_EQ(progresso("001"), (QVariantList{10, 3, QDate(2024, 2, 29)}));
    }
}

TEST_F(RegistroImb, AControlPrintWithoutYearIsRefused) {
    progressivo("001", 10, 3, "30/06/2024");
    apri();
    clic("Tstampa_2");
    // The year is emptied without leaving the box, so the check has to come from CmdOK itself.
    c<QLineEdit>("Anno_Sel")->setText("");
    a.dialoghi.svuota();
    clic("CmdOK");
    EXPECT_EQ(
        testi(),
        QStringList{"Occorre impostare l'esercizio sul quale eseguire la stampa di controllo"});
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("Anno_Sel"));
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
}

TEST_F(RegistroImb, AOneDayPeriodTheDayAfterTheLastFinalPrintRunsWithoutQuestions) {
    // With the last print on 4 March the window proposes 5 March, which becomes both start and
    // end. The 24 bottles of 6 March must stay out, so the summary shows 1200 and not 1224.
    progressivo("001", 10, 3, "04/03/2024");
    movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    movimento("IMBS", "2024-03-05", "VRS01", "LT", 900, "SCA");
    movimento("IMBO", "2024-03-06", "VRB075", "NR", 24, "CAR", kFlagImbNonStampata, "001", "121");
    apri();
    EXPECT_EQ(testo("TData"), "05/03/2024");
    scrivi("TDataF", "05/03/2024");
    clic("dstampa_2");
    a.dialoghi.svuota();
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240305.txt"));
    clic("CmdOK");
    EXPECT_EQ(testi(), QStringList{"Elaborazione Terminata"});
    const QString stampa = file("RImb_20240305.txt");
    EXPECT_TRUE(stampa.contains("    11|05/03/2024|")) << stampa.toStdString();
    EXPECT_FALSE(stampa.contains("06/03/2024"));
    EXPECT_TRUE(stampa.contains("|001 |              0|           1200|              0|"
                                "           1200|          0,000|"));
}

TEST_F(RegistroImb, NoToEitherQuestionOfAFinalSummaryOnlyChangesNothing) {
    progressivo("001", 10, 3, "29/02/2024");
    const int imbo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    const QString avviso = QStringLiteral("Attenzione!!! E' stata selezionata la stampa del Solo "
                                          "Riepilogo.\n\r\n\rVuoi Continuare ?");
    const QString copie = QStringLiteral("Prima di utilizzare il presente programma si consiglia "
                                         "di eseguire le copie del Data Base di Q/.\n\rVuoi "
                                         "Continuare ?");
    struct Caso {
        QList<bool> risposte;
        QStringList domande;
    };
    // The warning on the summary comes first and the advice on copies second. A No to the first
    // must prevent the second from appearing, so the expected questions are one in the first case
    // and two in the other.
    for (const Caso& caso : QList<Caso>{{{false}, {avviso}}, {{true, false}, {avviso, copie}}}) {
        SCOPED_TRACE(caso.domande.size());
        apri();
        scrivi("TDataF", "31/03/2024");
        c<QAbstractButton>("Solo_Riepilogo")->setChecked(true);
        clic("Tstampa_1");
        clic("dstampa_2");
        a.dialoghi.svuota();
        for (const bool r : caso.risposte)
            a.dialoghi.rispondi(r);
        clic("CmdOK");
        EXPECT_EQ(testi(), caso.domande);
        for (const auto& v : a.dialoghi.voci())
            EXPECT_EQ(v.titolo, "Stampa Definitiva");
        EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
        EXPECT_EQ(flags(imbo), kFlagImbNonStampata);
        // Also guards the second turn of the loop: both cases share the same database, so the
        // first must leave nothing in it.
        EXPECT_FALSE(formato("001").has_value());
        EXPECT_EQ(progresso("001"), (QVariantList{10, 3, QDate(2024, 2, 29)}));
    }
}

TEST_F(RegistroImb, ATrialSummaryOnlyShowsTheStoredBalanceAndTheWholePeriod) {
    progressivo("001", 10, 3, "15/03/2024");
    const int primo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 500, "CAR", kFlagImbStampata);
    const int secondo = movimento("IMBO", "2024-03-20", "VRB075", "NR", 300, "CAR");
    // The opening balance is 1000 - 400 = 600. A trial counts both movements of the period
    // whatever their flags, 500 + 300 = 800, and ends at 1400, whereas a final print would take
    // only the unprinted 300.
    ASSERT_TRUE(
        Scrive_su_XX_PRO_FORMATI(a.azienda, 0, {"000,75000", "001", 2024}, {1000, 400, 0}).ok());
    apri();
    scrivi("TData", "01/03/2024");
    scrivi("TDataF", "31/03/2024");
    c<QAbstractButton>("Solo_Riepilogo")->setChecked(true);
    clic("dstampa_2");
    a.dialoghi.svuota();
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240331.txt"));
    clic("CmdOK");
    for (const auto& v : a.dialoghi.voci())
        EXPECT_NE(v.titolo, "Ristampa del Registro");
    const QString stampa = file("RImb_20240331.txt");
    EXPECT_TRUE(stampa.contains(" - R I E P I L O G O"));
    EXPECT_TRUE(stampa.contains("000,75000      |Formato da Litri 0,75         |001 |"
                                "            600|            800|              0|"
                                "           1400|          0,000|"))
        << stampa.toStdString();
    // The dates of the movements appear in the register rows, so their absence shows that only the
    // summary was printed.
    EXPECT_FALSE(stampa.contains("05/03/2024|"));
    EXPECT_EQ(formato("001"), (RigaFormato{1000, 400, 0}));
    EXPECT_EQ(flags(primo), kFlagImbStampata);
    EXPECT_EQ(flags(secondo), kFlagImbNonStampata);
    EXPECT_EQ(progresso("001"), (QVariantList{10, 3, QDate(2024, 3, 15)}));
}

// The Null flags a trial print reads as fifteen "0" reach the host once the print completed.
TEST_F(RegistroImb, ATrialPrintWritesTheNullFlagsAsZerosAtItsEnd) {
    // The invalid QVariant is bound as Null. It is the only thing the trial changes on the row:
    // the flags become the string for a row not printed, not the one for a printed row.
    const int nullo = movimento("IMBO", "2024-03-20", "VRB075", "NR", 300, "CAR", QVariant());
    apri();
    scrivi("TData", "01/03/2024");
    scrivi("TDataF", "31/03/2024");
    clic("dstampa_2");
    a.dialoghi.svuota();
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240331.txt"));
    clic("CmdOK");
    EXPECT_TRUE(a.dialoghi.testi().contains("Elaborazione Terminata"));
    EXPECT_EQ(flags(nullo), kFlagImbNonStampata);
}

TEST_F(RegistroImb, TheHundredAndFirstFormatIsSummarisedLikeTheOthers) {
    // Articles F001 to F101 of formats 0,001 to 0,101, each bottled once.
    const QString numeri =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "101) ");
    a.esegui(numeri + "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                      "des_campo_libero4, flg_gest_lotti) SELECT printf('F%03d', i), 'Rosso', "
                      "'DOC', printf('0,%03d', i), '0' FROM n");
    a.esegui(numeri + "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                      "mlt_unimis_div) SELECT printf('F%03d', i), 'NR', 1, 1, 1 FROM n");
    a.esegui(numeri + "INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Des_Num_Doc, "
                      "sig_serie_doc, Dat_Doc, dat_movimento, ora_movimento, num_esercizio, "
                      "cod_dep_mov) SELECT i, 'IMBO', i, 'A', '2024-03-05', '2024-03-05', "
                      "'10:00', 2024, '001' FROM n");
    a.esegui(numeri + "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                      "ind_tiporiga, Cod_Art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, "
                      "cod_dep_mov, Cod_Caumag, dat_movimento, num_esercizio, des_campo_libero6) "
                      "SELECT i, 1, 1, 'A', printf('F%03d', i), 'Rosso', 'NR', 10, '001', 'CAR', "
                      "'2024-03-05', 2024, ? FROM n",
             {kFlagImbNonStampata});
    apri();
    scrivi("TData", "01/03/2024");
    scrivi("TDataF", "31/03/2024");
    clic("dstampa_2");
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240331.txt"));
    clic("CmdOK");
    EXPECT_FALSE(testi().contains("Raggiunto il numero massimo dei Formati Gestibili"));
    const QString stampa = file("RImb_20240331.txt");
    // The text is cut at the heading of the summary, and the rows counted are those starting with
    // the format key, which leaves out headings and the grand total.
    const QString sommario = stampa.mid(stampa.indexOf(" - R I E P I L O G O"));
    int righeFormato = 0;
    for (const QString& riga : sommario.split('\n'))
        righeFormato += riga.startsWith("000,") ? 1 : 0;
    EXPECT_EQ(righeFormato, 101);
    EXPECT_TRUE(sommario.contains("000,10100      |Formato da Litri 0,101        |001 |"
                                  "              0|             10|"))
        << sommario.toStdString();
    // 101 formats of 10 bottles each make 1010, so a format left out would lower the total too.
    EXPECT_TRUE(sommario.contains("|TOTALE GENERALE               |    |              0|"
                                  "           1010|              0|           1010|"));
    // A trial print also leaves one row for each format met, although it does not add the bottles
    // printed to stored totals.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PRO_FORMATI").toInt(), 101);
}

TEST_F(RegistroImb, AControlPrintMarksNoRowAndAnUnprintedRowSuppressesTheRewrite) {
    progressivo("001", 10, 3, "30/06/2024");
    const int stampato =
        movimento("IMBO", "2024-03-05", "VRB075", "NR", 1000, "CAR", kFlagImbStampata);
    const int nonStampato = movimento("IMBO", "2024-04-05", "VRB075", "NR", 200, "CAR");
    // 900 litres match the 1000 + 200 bottles of 0,75 litres, so the log is not about a difference
    // in litres but about the unprinted row.
    const int botte = movimento("IMBS", "2024-03-05", "VRS01", "LT", 900, "SCA", kFlagImbStampata);
    ASSERT_TRUE(
        Scrive_su_XX_PRO_FORMATI(a.azienda, 0, {"000,75000", "001", 2024}, {1000, 0, 0}).ok());
    apri();
    clic("Tstampa_2");
    clic("dstampa_2");
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240630.txt"));
    // No answer is queued, because the question on rewriting must not appear. The movements add up
    // to 1200 against a stored 1000, but 200 of them were not printed in final form, so the stored
    // total is not replaced.
    clic("CmdOK");
    EXPECT_EQ(flags(stampato), kFlagImbStampata);
    EXPECT_EQ(flags(nonStampato), kFlagImbNonStampata);
    EXPECT_EQ(flags(botte), kFlagImbStampata);
    EXPECT_EQ(progresso("001"), (QVariantList{10, 3, QDate(2024, 6, 30)}));
    EXPECT_EQ(formato("001"), (RigaFormato{1000, 0, 0}));
    EXPECT_TRUE(file("RImb_20240630.log")
                    .contains("Esame Movimento VRB075 n.doc. 120/A del 05/04/2024-Attenzione!!, "
                              "il movimento non risulta stampato in definitiva sul "
                              "registro.Controllare."));
    for (const auto& v : a.dialoghi.voci())
        EXPECT_NE(v.titolo, "Aggiornamento Progressivi Carico/Scarico");
    bool annunciato = false;
    for (const QString& t : testi())
        annunciato = annunciato ||
                     t.endsWith("RImb_20240630.log> relativo ai movimenti di magazzino che non "
                                "risultano stampati in modo <definitivo> sul registro");
    EXPECT_TRUE(annunciato) << testi().join('\n').toStdString();
}

TEST_F(RegistroImb, TheLotOfALotManagedArticleComesWithItsRow) {
    a.esegui("UPDATE MG_ARTBASE SET flg_gest_lotti = '1' WHERE Cod_Art = 'VRB075'");
    const int imbo = movimento("IMBO", "2024-03-05", "VRB075", "NR", 1200, "CAR");
    // The lot is reached in two steps: this row ties the movement, by its number and its row 1, to
    // the code L24, and MG_LOTTI gives the description. The register joins them as L24-Vendemmia.
    a.esegui("INSERT INTO MG_LOTTI_RIG (guid_lotto, cod_art, prg_movimento, prg_movimento_riga, "
             "Cod_Lotto) VALUES ('{G1}', 'VRB075', ?, 1, 'L24')",
             {imbo});
    a.esegui("INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto) VALUES ('VRB075', 'L24', "
             "'Vendemmia')");
    apri();
    scrivi("TData", "01/03/2024");
    scrivi("TDataF", "31/03/2024");
    clic("dstampa_2");
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240331.txt"));
    clic("CmdOK");
    EXPECT_TRUE(file("RImb_20240331.txt").contains("|Lotto L24-Vendemmia"))
        << file("RImb_20240331.txt").toStdString();
}

} // namespace

namespace {

// A row whose quantity cannot be converted is shown as the run reaches it, and the run goes on
// with the next rows to its end message.
TEST_F(RegistroImb, ARowThatCannotBeConvertedIsShownAndTheRunGoesOn) {
    // PZ is not among the units of VRB075, so the quantity of this earlier row cannot be
    // converted; the row of the next day uses NR and must still be printed.
    movimento("IMBO", "2024-03-05", "VRB075", "PZ", 12, "CAR", kFlagImbNonStampata, "001", "118");
    movimento("IMBO", "2024-03-06", "VRB075", "NR", 1200, "CAR", kFlagImbNonStampata, "001", "119");
    apri();
    scrivi("TData", "01/03/2024");
    scrivi("TDataF", "31/03/2024");
    clic("dstampa_2");
    a.dialoghi.scegliFile(cartella.filePath("RImb_20240331.txt"));
    clic("CmdOK");

    // The failures come first, while the rows are read; the messages of the run's end after.
    const QStringList t = testi();
    const auto conversione = [](const QString& testo) {
        return testo.startsWith("Si è verificato il seguente errore nella Sub Calcola_QTA_I :");
    };
    // Finds the first message that is not a conversion failure. It must not be the first of the
    // list, so at least one failure was shown, and no failure may follow it; how many times the
    // failure is shown is left open.
    const auto altri = std::find_if_not(t.cbegin(), t.cend(), conversione);
    ASSERT_NE(altri, t.cbegin()) << t.join(" / ").toStdString();
    EXPECT_TRUE(t[0].contains("L'articolo VRB075 non ha l'unità di misura PZ"));
    EXPECT_EQ(std::find_if(altri, t.cend(), conversione), t.cend()) << t.join(" / ").toStdString();
    EXPECT_TRUE(t.contains("Elaborazione Terminata")) << t.join(" / ").toStdString();
    const QString stampa = file("RImb_20240331.txt");
    EXPECT_TRUE(stampa.contains("1200|")) << stampa.toStdString();
}

} // namespace
