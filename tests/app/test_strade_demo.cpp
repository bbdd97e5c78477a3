/*
 * Drives the program's windows as a user would, through the StradeDemo fixture: a test opens a
 * window, types into its fields by name, clicks its buttons, then compares dialog texts, database
 * rows and written files with exact expectations. A click on a confirming button runs the whole
 * operation before it returns, so the answers and file names its dialogs will want are queued
 * beforehand. Dialog texts pile up in a.dialoghi until svuota, which is why tests with several
 * runs empty it between them. The expected numbers rest on the demo data, whose movements are
 * taken to end at 37.
 */
#include "StradeDemo.h"

#include "core/ApriFinestre.h"
#include "shell/MenuPrincipale.h"

namespace {

// A bottling and a blending as the README proposes them, on the cellar depot: the stock
// and the vessels of the demo give no warning while the boxes are filled.
TEST_F(StradeDemo, BottlingAndBlendingOfTheCellarPostWithoutWarnings) {
    QWidget* w = cantinaVino();
    ASSERT_NE(w, nullptr);
    // The header values are operation code, day-first date, document number and time. They come
    // before the article rows, here and in the other postings.
    testata(w, {"IMBO", "10/05/2026", "9", "08:00"});
    // Row 0 is the bottled article and row 1 the wine drawn from vessel V01. The quantities belong
    // together: 100 pieces against 75 is 0.75 for each piece.
    digita(w, "Cod_Art_0", QStringLiteral("VRL075"));
    digita(w, "Num_Doc_2", QStringLiteral("L26NEB02"));
    digita(w, "Qta_0", QStringLiteral("100"));
    digita(w, "Cod_Art_1", QStringLiteral("VRS01"));
    digita(w, "Qta_1", QStringLiteral("75"));
    scegliVaso(w, "Lista_Rec_1", QStringLiteral("V01"));
    clic(w, "Cmd_Salva");
    // The whole list of dialogs is compared, so one extra warning fails the test just as a missing
    // confirmation does. The separator is \n\r in that order, not the usual \r\n, and has to match
    // exactly.
    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo(QStringList{kEseguita + "\n\rSono stati scaricati anche i componenti indicati "
                                            "sulla distinta dell'articolo <VRL075>"}));

    // Without this the list would still hold the bottling's message, and the comparison after the
    // blending would find two texts instead of one.
    a.dialoghi.svuota();
    testata(w, {"TAGL", "12/06/2026", "30", "09:00"});
    // The blend balances: 100 of VTS01 in V03 is made from 50 of VRS01 out of V01 and 50 of VBS01
    // out of V02.
    digita(w, "Cod_Art_0", QStringLiteral("VTS01"));
    digita(w, "Qta_0", QStringLiteral("100"));
    scegliVaso(w, "Lista_Rec_0", QStringLiteral("V03"));
    digita(w, "Cod_Art_1", QStringLiteral("VRS01"));
    digita(w, "Qta_1", QStringLiteral("50"));
    scegliVaso(w, "Lista_Rec_1", QStringLiteral("V01"));
    digita(w, "Cod_Art_2", QStringLiteral("VBS01"));
    digita(w, "Qta_2", QStringLiteral("50"));
    scegliVaso(w, "Lista_Rec_2", QStringLiteral("V02"));
    clic(w, "Cmd_Salva");
    EXPECT_EQ(testo(a.dialoghi.testi()), testo(QStringList{kEseguita}));
    // Movements up to 37 belong to the demo, so only what this test posted is read, in posting
    // order. Each operation leaves a pair of records, IMBO with IMBS and TAGL with TAGS. The
    // blending has three article rows but still two records, because both unloaded wines share the
    // single TAGS movement.
    EXPECT_EQ(
        testo(righe("SELECT cod_tipodoc, cod_dep_mov FROM MG_MOVMAGT WHERE prg_movimento > 37 "
                    "ORDER BY prg_movimento")),
        testo(QStringList{"IMBO|001", "IMBS|001", "TAGL|001", "TAGS|001"}));
}

// After a bottling the unload vessel shows its movements and fill with the bottling, as
// choosing it again does, and leaving the operation box as it stands lets the next one post.
TEST_F(StradeDemo, BottlingRefreshesItsVesselAndTheOperationBoxOpensTheNextPosting) {
    QWidget* w = cantinaVino();
    ASSERT_NE(w, nullptr);
    testata(w, {"IMBO", "10/05/2026", "9", "08:00"});
    digita(w, "Cod_Art_0", QStringLiteral("VRL075"));
    digita(w, "Num_Doc_2", QStringLiteral("L26NEB02"));
    digita(w, "Qta_0", QStringLiteral("100"));
    digita(w, "Cod_Art_1", QStringLiteral("VRS01"));
    digita(w, "Qta_1", QStringLiteral("75"));
    scegliVaso(w, "Lista_Rec_1", QStringLiteral("V01"));
    auto* movimenti = c<QListView>(w, "List_Mov_1");
    auto* serbatoio = c<SerbatoioVaso>(w, "Rec_Vuo_1");
    // Reads the widgets afresh at each call: two labels, the filled height of the drawing and then
    // each row of the movement list. A row added or removed changes the length of the result, so
    // one comparison covers the entire vessel display.
    const auto vaso = [&] {
        QStringList r{c<QLabel>(w, "Capacita_1")->text(), c<QLabel>(w, "Capacita_3")->text(),
                      QString::number(serbatoio->altezzaRiempita())};
        for (int i = 0; i < movimenti->model()->rowCount(); ++i)
            r << movimenti->model()->index(i, 0).data().toString();
        return r;
    };
    const QStringList prima = vaso();
    clic(w, "Cmd_Salva");
    // One dialog means the posting gave its outcome and nothing else. If it failed, the
    // comparisons below would say nothing about the refresh, so the test stops here and prints the
    // messages.
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << messaggi().toStdString();
    // This snapshot has to be taken before the vessel is chosen again. Taken later, it would
    // compare the reloaded display with itself and miss a posting that leaves the old figures on
    // screen.
    const QStringList dopo = vaso();
    scegliVaso(w, "Lista_Rec_1", QStringLiteral("V01"));
    // Shows that the bottling did change the display. Without this check, the equality below would
    // also hold for a vessel whose figures never move.
    EXPECT_NE(testo(prima), testo(vaso()));
    EXPECT_EQ(testo(dopo), testo(vaso()));

    auto* codice = c<QLineEdit>(w, "Cod_Doc");
    // focusWidget of the window gives the child that would have the focus, even when the window is
    // not the active one, so the check does not depend on the desktop giving it activation.
    EXPECT_EQ(w->focusWidget(), codice);
    EXPECT_FALSE(c<QPushButton>(w, "Cmd_Salva")->isEnabled());
    // Moving on to the depot makes the operation box lose the focus with its text untouched, as
    // the Tab key would. Pending events are run before the result is read.
    c<QWidget>(w, "Cod_Dep")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(codice->text(), "IMBO");
    EXPECT_TRUE(c<QPushButton>(w, "Cmd_Salva")->isEnabled());
}

// The oil "+-" operation M1 of the README, from the oil item on the oil mill's depot.
TEST_F(StradeDemo, OilMovementBetweenTheSilosPostsWithoutWarnings) {
    QWidget* w = apri("M_G_Pro1", QStringLiteral("Q_G_PROD"));
    ASSERT_NE(w, nullptr);
    // The depot is already 002 when the window opens; the test does not type it, and the articles
    // below rely on it.
    EXPECT_EQ(c<QLineEdit>(w, "Cod_Dep")->text(), "002");
    testata(w, {"M1", "20/11/2026", "8", "11:00"});
    // The same article and the same 50 stand on both rows, so only the silo differs: S01 on row 1
    // and S02 on row 0.
    digita(w, "Cod_Art_1", QStringLiteral("OEV01"));
    digita(w, "Qta_1", QStringLiteral("50"));
    scegliVaso(w, "Lista_Rec_1", QStringLiteral("S01"));
    digita(w, "Cod_Art_0", QStringLiteral("OEV01"));
    digita(w, "Qta_0", QStringLiteral("50"));
    scegliVaso(w, "Lista_Rec_0", QStringLiteral("S02"));
    a.dialoghi.rispondi(false); // no other operation with the same header
    clic(w, "Cmd_Salva");
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << messaggi().toStdString();
    // The outcome and the question about another operation arrive in one dialog. That is why there
    // is one entry, marked as a question, and only the start of its text is compared.
    EXPECT_TRUE(a.dialoghi.voci()[0].domanda);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(kEseguita)) << messaggi().toStdString();
    // ORDER BY 1 sorts by the code itself and not by posting order: M1 comes before MS because the
    // digit sorts before the letter.
    EXPECT_EQ(
        testo(righe("SELECT cod_tipodoc FROM MG_MOVMAGT WHERE prg_movimento > 37 ORDER BY 1")),
        testo(QStringList{"M1", "MS"}));
}

// The trial register of the cellar depot with the five wine telematic files. The run log
// keeps what the register says of every opening balance (type "001", operation GIIN) that no
// final print has covered yet: it goes to the authorities in a flow of its own. The March
// bottling goes out as one operation "IMBO", its cask unload and its bottles; its code asks
// the classification of the wine category, which the categories converted at the first start
// leave to the wine category window. Every other movement of the depot goes out with the
// operation code of its document type.
TEST_F(StradeDemo, CellarRegisterTrialWritesTheWineFiles) {
    // Has to exist before the register is opened, since its list of opened windows is read
    // straight afterwards and must already contain Par_RCom.
    ParametriAllaPrimaApertura parametriRegistro;
    QWidget* w = apri("M_Reg_Com", QStringLiteral("FrmRegcom"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(parametriRegistro.aperte, QStringList{"Par_RCom"});
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << messaggi().toStdString();
    auto* depositi = c<QComboBox>(w, "Deposito_Sel");
    depositi->setFocus();
    // The depot is looked up by the start of its text, so the description after the code does not
    // matter. If nothing matched, findText would give -1 and the box would be left with no
    // selection.
    depositi->setCurrentIndex(depositi->findText(QStringLiteral("001"), Qt::MatchStartsWith));
    digita(w, "Anno_Sel", QStringLiteral("2026"), "CmdOK");
    digita(w, "TData", QStringLiteral("01/01/2026"), "CmdOK");
    digita(w, "TDataF", QStringLiteral("30/11/2026"), "CmdOK");
    // Tstampa_0 selects the trial print and dstampa_2 the output to a file, whose name is queued
    // further down, before the confirming click.
    clic(w, "Tstampa_0");
    clic(w, "dstampa_2");
    clic(w, "Genera_Files");
    clic(w, "Genera_Files_Vari");
    a.dialoghi.scegliFile(uscita.filePath(QStringLiteral("RCom_20261130.txt")));
    clic(w, "CmdOK");

    // The run log takes the folder and base name of the chosen print file, with .log in place of
    // .txt.
    const QString log = uscita.filePath(QStringLiteral("RCom_20261130.log"));
    // Two dialogs are expected in this order: the pointer to the log, then the end of the run with
    // the files written. The message shows the folder without its final separator, hence
    // chopped(1).
    EXPECT_EQ(
        testo(a.dialoghi.testi()),
        testo(QStringList{"Controllare il file <" + log +
                              "> relativo alle anomalie riscontrate sui movimenti di magazzino",
                          kTerminata + QStringLiteral("\n\rFile nella cartella <") +
                              cartellaUpload().chopped(1) +
                              QStringLiteral(">: MGMOVMAG.CSV, ANACLIFO.CSV, ARTICOLI.CSV, "
                                             "VASI_VINARI.CSV, VIGNE.CSV")}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    const QString apertura = QStringLiteral(" su doc. n. 1 del 01/01/2026");
    // The order of the lines counts as well. VRS01 and VBS01 both get the reminder about the
    // opening balance, but the exclusion of document type 001 is reported once, after the first
    // article. The last two lines come from the two sides of the March bottling, IMBS for the wine
    // and IMBO for the bottles.
    EXPECT_EQ(
        testo(righeLog(log)),
        testo(QStringList{"-Attenzione!!, L' Articolo <VRS01>" + apertura +
                              " ha causale <GIIN -Giacenza Iniziale>; si rammenta che questo va "
                              "trattato con un flusso autonomo.",
                          "-Attenzione!!, il movimento dell' Articolo <VRS01>" + apertura +
                              " non è stato incluso nel file MIPAAF perchè il tipo doc. <001> è "
                              "escluso dall'export",
                          "-Attenzione!!, L' Articolo <VBS01>" + apertura +
                              " ha causale <GIIN -Giacenza Iniziale>; si rammenta che questo va "
                              "trattato con un flusso autonomo.",
                          "Attenzione!! su Doc. N.<1> del <05/03/2026>, Causale <IMBS-IMBO>, "
                          "Cat.Vino <DOC>, Articolo <VRS01>, non sono valorizzati i seguenti "
                          "campi: 5-Codice Classificazione-",
                          "Attenzione!! su Doc. N.<1> del <05/03/2026>, Causale <IMBO-IMBO>, "
                          "Cat.Vino <DOC>, Articolo <VRB075>, non sono valorizzati i seguenti "
                          "campi: 5-Codice Classificazione-"}));
    EXPECT_EQ(testo(logScritti()), testo(QStringList{"RCom_20261130.log"}));
    const auto registro = righeFile(uscita.filePath(QStringLiteral("RCom_20261130.txt")));
    ASSERT_TRUE(registro.has_value());
    EXPECT_TRUE(registro->join(u'\n').contains(QStringLiteral("R I E P I L O G O")));
    for (const char* nome :
         {"MGMOVMAG.CSV", "ANACLIFO.CSV", "ARTICOLI.CSV", "VASI_VINARI.CSV", "VIGNE.CSV"})
        EXPECT_TRUE(QFile::exists(cartellaUpload() + QString::fromLatin1(nome))) << nome;
    // Of each movement record: operation code, date, document number and party; of each
    // product record: its series, article, quantity and vessel.
    QStringList movimenti;
    // value_or returns the list by value, and the loop keeps it alive. Dereferencing the temporary
    // optional here would leave a dangling reference before C++23. A file that could not be read
    // becomes an empty list and fails the comparison below.
    for (const QString& riga :
         righeFile(cartellaUpload() + QStringLiteral("MGMOVMAG.CSV")).value_or(QStringList())) {
        const QStringList f = riga.split(u';');
        // The size checks guard the highest index read, 9 and 30. split gives at least one
        // element, so f[0] exists even for an empty line. A record that is short or of another
        // kind is kept whole, so it shows up in the comparison instead of vanishing.
        if (f[0] == u"MV" && f.size() > 9)
            movimenti << QStringList{f[0], f[3], f[5], f[6], f[9]}.join(u'|');
        else if (f[0].startsWith(u"PR") && f.size() > 30)
            movimenti << QStringList{f[0], f[1], f[2], f[30]}.join(u'|');
        else
            movimenti << riga;
    }
    // The bottling is one MV with PR1 for the 900 drawn from V01 and PR2 for the 900 bottled. A
    // CASD document puts its products under one MV, each as PR1, while USSD repeats the MV for
    // each product: document 1 of 20 April appears twice. Documents 20 and 21 are the two sides of
    // one transfer, 1500 from V02 to B01. Bottled articles have an empty vessel.
    EXPECT_EQ(testo(movimenti),
              testo(QStringList{"MV|CASD|20260112|1|",    "PR1|VRS01|12000,000|V01",
                                "PR1|VBS01|8000,000|V02", "MV|CASD|20260220|15|000201",
                                "PR1|VTS01|2500,000|V03", "MV|IMBO|20260305|1|",
                                "PR1|VRS01|900,000|V01",  "PR2|VRB075|900,000|",
                                "MV|CASD|20260316|2|",    "PR1|VRB075|900,000|",
                                "PR1|VBB075|450,000|",    "MV|USSD|20260420|1|000101",
                                "PR1|VRB075|90,000|",     "MV|USSD|20260420|1|000101",
                                "PR1|VBB075|45,000|",     "MV|USSD|20260512|1/DAA|000103",
                                "PR1|VRB075|45,000|",     "MV|USSD|20260512|1/DAA|000103",
                                "PR1|VBB075|18,000|",     "MV|USSD|20260514|2/DAA|000103",
                                "PR1|VRB075|27,000|",     "MV|USSD|20260515|2/A|000101",
                                "PR1|VRB075|22,500|",     "MV|USSD|20260515|20|",
                                "PR1|VBS01|1500,000|V02", "MV|CASD|20260515|21|",
                                "PR1|VBS01|1500,000|B01"}));
}

// A purchase load of bulk wine ("LAVC" of the cellar operation parameters) stays out of the
// bottling register, whose final print and control print of the year agree.
TEST_F(StradeDemo, BottlingRegisterKeepsToTheBottlingsOfTheDemo) {
    QWidget* w = cantinaVino();
    ASSERT_NE(w, nullptr);
    testata(w, {"LAVC", "20/03/2026", "40", "10:00"});
    digita(w, "Cod_Art_0", QStringLiteral("VTS01"));
    digita(w, "Qta_0", QStringLiteral("100"));
    scegliVaso(w, "Lista_Rec_0", QStringLiteral("V03"));
    clic(w, "Cmd_Salva");
    // The load must really be posted, otherwise its absence from the register below would prove
    // nothing.
    ASSERT_EQ(testo(a.dialoghi.testi()), testo(QStringList{kEseguita}));
    chiudi(w, QStringLiteral("Q_G_PROD"));

    QWidget* r = apri("M_Reg_Imb", QStringLiteral("FrmZqRegImb"));
    ASSERT_NE(r, nullptr);
    // The order of the entries matters: the control print compares the bottlings with the last
    // final print, so it runs after the final one. Its message gives 05/03/2026, the day of the
    // March bottling, and not the 30/11/2026 typed as the end of the period.
    const struct {
        const char* tipo;
        const char* file;
        QStringList attesi;
    } stampe[] = {
        {"Tstampa_0", "RImb_prova.txt", {kTerminata}},
        {"Tstampa_1",
         "RImb_definitiva.txt",
         {"Prima di utilizzare il presente programma si consiglia di eseguire le copie del Data "
          "Base di Q/.\n\rVuoi Continuare ?",
          kTerminata}},
        {"Tstampa_2",
         "RImb_controllo.txt",
         {"Con la presente scelta la procedura esegue un confronto fra le risultanze degli "
          "imbottigliamenti alla data dell'utima stampa in bollato (05/03/2026) e la somma delle "
          "operazioni di imbottigliamento alla stessa data (dal 01/01/2026 al 05/03/2026).",
          kTerminata}},
    };
    // The three prints share one open window, so dates and choices are set again on each turn, and
    // the dialogs are emptied so that each run is compared with its own texts only.
    for (const auto& stampa : stampe) {
        SCOPED_TRACE(stampa.tipo);
        a.dialoghi.svuota();
        digita(r, "TData", QStringLiteral("01/01/2026"), "CmdOK");
        digita(r, "TDataF", QStringLiteral("30/11/2026"), "CmdOK");
        clic(r, stampa.tipo);
        clic(r, "dstampa_2");
        // Queued on every turn alike, although only the final print's expected text ends with a
        // question.
        a.dialoghi.rispondi(true);
        const QString file = uscita.filePath(QString::fromLatin1(stampa.file));
        a.dialoghi.scegliFile(file);
        clic(r, "CmdOK");
        EXPECT_EQ(testo(a.dialoghi.testi()), testo(stampa.attesi));
        const auto righeStampa = righeFile(file);
        ASSERT_TRUE(righeStampa.has_value());
        // The space after the 1 belongs to the search: without it, a size such as 10 or 1,5 would
        // match too.
        EXPECT_FALSE(righeStampa->join(u'\n').contains(QStringLiteral("Formato da Litri 1 ")))
            << righeStampa->join(u'\n').toStdString();
    }
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    EXPECT_EQ(testo(logScritti()), std::string());
}

// The excise register of May 2026 with the customs Interchange file of both DAA.
TEST_F(StradeDemo, ExciseRegisterWritesTheInterchangeFileOfBothDaa) {
    QWidget* w = apri("M_Reg_Acc", QStringLiteral("FrmTrCom"));
    ASSERT_NE(w, nullptr);
    digita(w, "TData", QStringLiteral("01/05/2026"), "A_Scelta");
    digita(w, "TDataF", QStringLiteral("31/05/2026"), "A_Scelta");
    clic(w, "dstampa_2");
    clic(w, "Genera_File_Interchange");
    a.dialoghi.scegliFile(uscita.filePath(QStringLiteral("RAccise_20260531.txt")));
    clic(w, "CmdOK");
    // The part of the name after WXYZ is not fixed here, so the file is found by pattern.
    // Requiring exactly one match comes first, because first() is used below for the dialog, the
    // content and the log, and must not be called on an empty list.
    const QStringList interchange = QDir(uscita.filePath(QStringLiteral("accise/ALCOAV")))
                                        .entryList({QStringLiteral("WXYZ*.C01")}, QDir::Files);
    ASSERT_EQ(interchange.size(), 1);
    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo(QStringList{kTerminata + QStringLiteral("\n\rFile nella cartella <") +
                                uscita.filePath(QStringLiteral("accise/ALCOAV")) +
                                QStringLiteral(">: ") + interchange.first() +
                                QStringLiteral(", Anagrafe.txt, Articoli.txt, DAA.txt")}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    // A missing file becomes empty text, so the checks below fail with a message and do not read
    // an empty optional.
    const QString file =
        righeFile(uscita.filePath(QStringLiteral("accise/ALCOAV/")) + interchange.first())
            .value_or(QStringList())
            .join(u'\n');
    for (const char* arc : {"26ITA0000000000000001", "26ITA0000000000000002"})
        EXPECT_TRUE(file.contains(QString::fromLatin1(arc))) << arc << file.toStdString();
    // Only the working copy of the records beside the file, no run log.
    EXPECT_EQ(testo(logScritti()),
              testo(QStringList{"accise/ALCOAV/TMP/" + interchange.first() + ".log"}));
}

// The oil register of the oil mill with the SIAN files: every movement has what the files ask
// (the vegetation water is the milling registers' business), so no error log is written.
TEST_F(StradeDemo, OilRegisterWritesTheSianFilesWithoutAnErrorLog) {
    QWidget* w = apri("M_RegOli1", QStringLiteral("FrmZqRegOli"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(c<QComboBox>(w, "Deposito_Sel")->currentText(), "002 - Oleificio");
    clic(w, "dstampa_2");
    digita(w, "Anno_Sel", QStringLiteral("2026"), "CmdOK");
    digita(w, "TData", QStringLiteral("01/01/2026"), "CmdOK");
    digita(w, "TDataF", QStringLiteral("30/11/2026"), "CmdOK");
    // The focus goes back to the year and pending events are run, so whatever the window does on a
    // focus change is over before the next click.
    c<QWidget>(w, "Anno_Sel")->setFocus();
    QApplication::processEvents();
    clic(w, "Genera_File_UpLoad");
    a.dialoghi.rispondi(true); // "Confermi la stampa dal 01 Gennaio dell'anno ?"
    a.dialoghi.scegliFile(uscita.filePath(QStringLiteral("Reg_Olio_20261130.txt")));
    clic(w, "CmdOK");
    // The question comes before the run, the closing message after it. In the file names 20261130
    // is the end date typed above, and the files lie in a subfolder named after depot 002.
    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo(QStringList{"Confermi la stampa dal 01 Gennaio dell'anno ?",
                                kTerminata + QStringLiteral("\n\rFile nella cartella <") +
                                    cartellaUpload() +
                                    QStringLiteral("002>: 01234560041_20261130_00001_OPERREGI.txt, "
                                                   "01234560041_20261130_00001_ANAGFCTO.txt")}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    EXPECT_EQ(testo(logScritti()), std::string());
    const QString cartella = cartellaUpload() + QStringLiteral("002/");
    const auto operazioni =
        righeFile(cartella + QStringLiteral("01234560041_20261130_00001_OPERREGI.txt"));
    ASSERT_TRUE(operazioni.has_value());
    // The members' oil withdrawal (document 106) names the silo it comes from.
    const auto ritiro =
        std::find_if(operazioni->cbegin(), operazioni->cend(),
                     [](const QString& r) { return r.contains(QStringLiteral(";106       ;")); });
    // Fields are padded to ten characters between semicolons, so 106 is followed by seven spaces.
    // Searching with padding and separators keeps longer numbers such as 1061 from matching. The
    // iterator is checked before it is dereferenced below.
    ASSERT_NE(ritiro, operazioni->cend()) << operazioni->join(u'\n').toStdString();
    EXPECT_TRUE(ritiro->contains(QStringLiteral(";S01       ;"))) << ritiro->toStdString();
    EXPECT_TRUE(
        QFile::exists(cartella + QStringLiteral("01234560041_20261130_00001_ANAGFCTO.txt")));
}

// The README's milling of load 27 on the workbench, then each milling register of the
// campaign on a file.
TEST_F(StradeDemo, MillingOfALoadThenTheMillingRegisters) {
    // The cast gives null both when no window opened and when it is of another type, so the one
    // assertion below covers both.
    auto* banco = qobject_cast<FrmGDDT*>(apri("M_GesAM", QStringLiteral("FrmGDDT")));
    ASSERT_NE(banco, nullptr);
    digita(banco, "TDataF", QStringLiteral("31122026"), "Tp_Doc_TA05");
    clic(banco, "Ricerca_Pesate");
    int riga = -1;
    // The position in righe is used below as the row of the list as well, so the two must keep the
    // same order. If movement 27 is not found, riga stays -1 and the test stops.
    for (int i = 0; i < banco->banco().righe.size(); ++i)
        if (banco->banco().righe[i].movimento == 27)
            riga = i;
    ASSERT_GE(riga, 0);
    auto* lista = c<QListView>(banco, "ListaDoc");
    // Item views take mouse events on their viewport, and visualRect is in viewport coordinates,
    // so the click goes there and not to the view itself.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(riga, 0)).center());
    digita(banco, "Molitura_39", QStringLiteral("1100"), "Molitura_34");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << messaggi().toStdString();
    // The run hands its processing document to the print linked to its type, which the user
    // prints to a file.
    QStringList stampa;
    const QString documento = uscita.filePath(QStringLiteral("lavorazione.txt"));
    // The click on Conferma does not return while the modal print window is open, so code after it
    // could not operate that window. The timer fires inside the window's own event loop and does
    // it from there.
    QTimer finestraStampa;
    finestraStampa.setInterval(10);
    QObject::connect(&finestraStampa, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->property("stampata").toBool())
            return;
        // Marked before anything is clicked: the clicks below may process events and let the timer
        // fire again, and that second call must leave the window alone. Until it is set, the
        // property reads as false.
        w->setProperty("stampata", true);
        stampa << w->objectName() << c<QComboBox>(w, "Stampa_Sel")->currentText()
               << c<QComboBox>(w, "Doc_Sel")->currentText() << c<QLineEdit>(w, "Num_Doc")->text();
        clic(w, "dstampa_2");
        a.dialoghi.scegliFile(documento);
        clic(w, "CmdOK");
        // Closing the window ends its modal loop, which lets the click on Conferma return.
        w->close();
    });
    finestraStampa.start();
    clic(banco, "Conferma");
    // Stopped so that the timer does not act on a modal window opened later in this test.
    finestraStampa.stop();
    // The four values are added once for each print window, so this also proves that exactly one
    // appeared; with none, the list would be empty.
    EXPECT_EQ(testo(stampa), testo(QStringList{"FrmZqQXSTDO", "DDT CLIENTE",
                                               "021 | DDT di lavorazione molitura", "107"}));
    const QString stampato = righeFile(documento).value_or(QStringList()).join(u'\n');
    // The leading line break ties each text to the start of a line, so the same words further
    // along a line would not count.
    for (const char* riga :
         {"\nNumero: 107                 Data: 10/11/2026    Tipo: 021-DDT di lavorazione",
          "\n   1                 -Molito KG 1250 di Olive da olio Taggiasca"})
        EXPECT_TRUE(stampato.contains(QString::fromLatin1(riga))) << riga << stampato.toStdString();
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << messaggi().toStdString();
    EXPECT_TRUE(a.dialoghi.testi().first().startsWith(
        "Il documento è stato regolarmente elaborato e sono state eseguite le seguenti "
        "operazioni:"))
        << messaggi().toStdString();
    chiudi(banco, QStringLiteral("FrmGDDT"));

    // Each register lists the questions it asks before it finishes. The loop queues one yes for
    // each and expects the same texts, in order, ahead of the closing message.
    const struct {
        const char* voce;
        QStringList domande;
    } registri[] = {
        {"M_Reg_AM1", {}},
        {"M_Reg_AM3", {}},
        {"M_Reg_AM4", {}},
        {"M_Reg_AM5",
         {"Il Cliente <000101> - <Enoteca Langhe S.n.c.> soddisfa le selezioni impostate.  Vuoi "
          "trattarlo ?"}},
    };
    for (const auto& registro : registri) {
        SCOPED_TRACE(registro.voce);
        a.dialoghi.svuota();
        QWidget* r = apri(registro.voce, QStringLiteral("FrmRegMoli"));
        ASSERT_NE(r, nullptr);
        // The period has to include 10/11/2026, the date of the milling document printed above.
        digita(r, "TData", QStringLiteral("01/10/2026"), "Cmd_Par");
        digita(r, "TDataF", QStringLiteral("31/12/2026"), "Cmd_Par");
        clic(r, "dstampa_2");
        const QString file = uscita.filePath(QString::fromLatin1(registro.voce) + ".txt");
        a.dialoghi.scegliFile(file);
        for (qsizetype i = 0; i < registro.domande.size(); ++i)
            a.dialoghi.rispondi(true);
        clic(r, "CmdOK");
        EXPECT_EQ(testo(a.dialoghi.testi()), testo(registro.domande + QStringList{kTerminata}));
        const auto stampa = righeFile(file);
        ASSERT_TRUE(stampa.has_value());
        // The string_view makes this a comparison of characters; two const char pointers would be
        // compared by address.
        if (registro.voce == std::string_view("M_Reg_AM1")) {
            const QString pagine = stampa->join(u'\n');
            EXPECT_TRUE(pagine.contains(QStringLiteral(
                "=== REGISTRO DELL'ATTIVITA' DI MOLITURA - CAMPAGNA 2026/2027 - Società : ")))
                << pagine.toStdString();
        }
        // Closed on every turn because the registers all open under the same window name,
        // FrmRegMoli.
        chiudi(r, QStringLiteral("FrmRegMoli"));
    }
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    EXPECT_EQ(testo(logScritti()), std::string());
}

// Every menu item that opens a window finds it registered: none is disabled for want of one.
TEST_F(StradeDemo, EveryMenuItemOfAWindowIsEnabled) {
    using MenuPrincipale::Azione;
    // Counts the items really checked, so that an empty list, or one without window items, fails
    // at the end instead of passing with nothing tested.
    int finestre = 0;
    for (const MenuPrincipale::Voce& voce : MenuPrincipale::voci()) {
        if (voce.azione != Azione::Finestra)
            continue;
        ++finestre;
        // The action is searched by object name, which has to equal the item's nome. A missing one
        // stops the test, since the checks below dereference it.
        const auto* azione = menu->findChild<QAction*>(QString::fromUtf8(voce.nome));
        ASSERT_NE(azione, nullptr) << voce.nome;
        EXPECT_TRUE(azione->isEnabled()) << voce.nome << " " << voce.destinazione;
        // Checked apart from the enabled state, so an item that is enabled but still carries the
        // text for an unavailable function fails too.
        EXPECT_NE(azione->toolTip(), kFunzioneNonDisponibile) << voce.nome;
    }
    EXPECT_GT(finestre, 0);
}

} // namespace
