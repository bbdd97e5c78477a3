/*
 * Runs six import windows of the demo company through their widgets and compares what they leave
 * behind with fixed results: messages, database rows, run logs and, for the terminals, exported
 * files. Each test first puts its input in the short temporary folder, then opens a window, types
 * and saves the parameters, and starts the run with CmdOK. The recorded dialogs are shared by
 * these phases, so a test empties them after the save; otherwise the comparison of the run's
 * messages would also meet those of the save. Movement heads are told from the demo's own by their
 * number, above 37.
 */
#include "StradeDemo.h"

#include "core/ConsegnaFile.h"
#include "support/PassiModali.h"

#include <QFileInfo>
#include <QListWidget>

#include <initializer_list>
#include <utility>

namespace {

// The import roads of the README: the demo's input files copied to a short folder, the
// parameters typed into the window as the README lists them, the run from "&Ok".
class StradeDemoImport : public StradeDemo, protected PassiModali {
protected:
    // The source boxes hold 30 characters: a folder under /tmp, as the README's examples.
    QTemporaryDir sorgente{QStringLiteral("/tmp/sd-XXXXXX")};

    // The slash at the end is part of the value typed into the parameter boxes and counts towards
    // their length: "/tmp/sd-" with six random characters and the slash makes 15 of the 30
    // characters allowed.
    QString cartella() const { return sorgente.path() + u'/'; }
    // The files of demo/<origine> (with their sub-folders) copied into the short folder.
    void copiaDemo(const QString& origine) {
        // A longer temporary path stops the copy here, before a file is touched. An ASSERT leaves
        // just the function it stands in, so the tests wrap this helper in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_LE(cartella().size(), 30);
        const QDir demo(CartelleProva::demo() + u'/' + origine);
        QDirIterator it(demo.path(), QDir::Files, QDirIterator::Subdirectories);
        // The path relative to the demo folder is kept in the copy, so a file "x/y.txt" lands in
        // x/ under the short folder. The parent folder has to exist before QFile::copy, which does
        // not create it and also refuses to replace a file already there; mkpath succeeds when the
        // folder exists.
        while (it.hasNext()) {
            const QString relativo = demo.relativeFilePath(it.next());
            const QString copia = sorgente.filePath(relativo);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(copia).path()));
            ASSERT_TRUE(QFile::copy(it.filePath(), copia)) << relativo.toStdString();
        }
    }
    // Each value typed into box Tx_Par_Tra_<indice>.
    static void parametri(QWidget* w, std::initializer_list<std::pair<int, const char*>> box) {
        // Boxes are filled in the order of the list, not of their numbers. The pair {5, "01"} goes
        // to "Tx_Par_Tra_5".
        for (const auto& [indice, valore] : box) {
            // The name stays in a local variable because constData() points into it and must
            // remain valid during the call to digita.
            const QByteArray nome = "Tx_Par_Tra_" + QByteArray::number(indice);
            digita(w, nome.constData(), QString::fromUtf8(valore));
        }
    }
    // A click on the line of the file list that names file.
    static void scegliFile(QWidget* w, const QString& file) {
        auto* lista = c<QListWidget>(w, "Lista_File");
        ASSERT_NE(lista, nullptr);
        // Exactly one line must carry the name: no match means the window did not list the file,
        // and two would leave it open which one the click chooses.
        const auto trovati = lista->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(trovati.size(), 1) << file.toStdString();
        // visualItemRect answers in the coordinates of the viewport, so the click is sent to the
        // viewport and not to the list around it.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(trovati.first()).center());
    }
    // Both ends are given as day/month/year, the form the boxes take. The end date matters beyond
    // the selection: 31/03/2026 comes back as 20260331 in the names of the logs.
    static void periodo(QWidget* w, const char* da, const char* a) {
        digita(w, "TData", QString::fromLatin1(da));
        digita(w, "TDataF", QString::fromLatin1(a));
    }
    // The number range of the README's steps: from 1 to 999999.
    static void tuttiINumeri(QWidget* w, const char* primo, const char* ultimo) {
        // Both boxes are passed by name because the windows differ: N_DDT_0 and N_DDT_1 for the
        // DDT, N_Fat_0 and N_Fat_1 for the invoices.
        digita(w, primo, QStringLiteral("1"));
        digita(w, ultimo, QStringLiteral("999999"));
    }
    // The movement heads the road wrote (the demo's end at 37).
    QStringList testateScritte() {
        // The order by prg_movimento makes the comparison depend on the sequence in which the run
        // numbered its documents. An empty series shows as two bars together, as in
        // "DDV|101||2026-03-10|000|000150".
        return righe("SELECT cod_tipodoc, Des_Num_Doc, sig_serie_doc, Dat_Doc, cod_dep_mov, "
                     "cod_clifor_c FROM MG_MOVMAGT WHERE prg_movimento > 37 ORDER BY "
                     "prg_movimento");
    }
    // Each run log with its lines.
    QStringList logConRighe() const {
        // A log with the lines a and b becomes "name:a/b", and an empty one "name:" with nothing
        // after it. Since the whole list is compared, a log that should not be there fails the
        // test just as an unexpected line does.
        QStringList r;
        for (const QString& log : logScritti())
            r << log + u':' + righeLog(uscita.filePath(log)).join(u'/');
        return r;
    }
};

// Text of the one dialog the tests expect after Cmd_Salva, before they empty the list and start
// the run.
const QString kSalvato = QStringLiteral("Salvataggio delle impostazioni Eseguito");

// Archive DDT import: the demo archive's two DDT of March 2026, with the new customer 000150
// on the demo's customers account; the empty log says no DDT was refused.
TEST_F(StradeDemoImport, ArchiveImportGivesTwoDdtOfTheNewCustomer) {
    ASSERT_NO_FATAL_FAILURE(copiaDemo(QStringLiteral("talzo")));
    QWidget* w = apri("M_ExTlc3", QStringLiteral("Q_ImpBTz"));
    ASSERT_NE(w, nullptr);
    clic(w, "Varia_Par");
    // The folder is typed on its own because it is known just at run time, while parametri takes
    // literals.
    digita(w, "Tx_Par_Tra_4", cartella());
    parametri(w, {{5, "01"}, {6, "DDV"}, {7, "000"}, {8, "000"}, {9, "0401001"}, {20, "001"}});
    clic(w, "Cmd_Salva");
    EXPECT_EQ(testo(a.dialoghi.testi()), testo(QStringList{kSalvato}));
    a.dialoghi.svuota();
    periodo(w, "01/03/2026", "31/03/2026");
    // With the range this wide, the choice of documents rests on the March dates typed above.
    tuttiINumeri(w, "N_DDT_0", "N_DDT_1");
    clic(w, "CmdOK");
    EXPECT_EQ(
        testo(a.dialoghi.testi()),
        testo(QStringList{"Elaborazione terminata con successo; sono stati acquisiti n.< 2> DDT"}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    // Type DDV is the value typed into box 6. Both heads carry customer 000150, and the check
    // further down looks up the record created for it.
    EXPECT_EQ(testo(testateScritte()), testo(QStringList{"DDV|101||2026-03-10|000|000150",
                                                         "DDV|102||2026-03-12|000|000150"}));
    // The join gives a row just when the customer exists together with its account link. Price
    // list 001 and account 0401001 are the values typed into boxes 20 and 9.
    EXPECT_EQ(testo(righe("SELECT c.ind_clifor, c.cod_listino, p.cod_piacont FROM CO_CLIFOR c "
                          "JOIN CO_CLIFOR_PIACONT p ON p.cod_clifor = c.cod_clifor AND "
                          "p.ind_clifor = c.ind_clifor WHERE c.cod_clifor = '000150'")),
              testo(QStringList{"C|001|0401001"}));
    // Record "003" keeps the date and number of the last document taken, here DDT 102 of
    // 12/03/2026, the second of the two heads.
    EXPECT_EQ(testo(righe("SELECT campo_02, campo_03 FROM XX_PAR_EXPORT WHERE cod_rec = '003'")),
              testo(QStringList{"12/03/2026|102"}));
    EXPECT_EQ(testo(logConRighe()), testo(QStringList{"Imp_DTT_Tlc3_al_20260331.log:"}));
}

// Consortium DDT import: each DDT of the demo file becomes a seal DDT and a fee DDT (the Rosso
// fee DDT in its own series), the articles they create priced in the consortium's list.
TEST_F(StradeDemoImport, ConsortiumImportGivesASealAndAFeeDdtOfEachDdt) {
    ASSERT_NO_FATAL_FAILURE(copiaDemo(QStringLiteral("kelvaro")));
    QWidget* w = apri("M_Imp_Co", QStringLiteral("Q_ImpBCo"));
    ASSERT_NE(w, nullptr);
    clic(w, "Varia_Par");
    digita(w, "Tx_Par_Tra_4", cartella());
    // The groups' five columns, the grid rows of the formats 0,75 and 1,50, the surcharge.
    parametri(w, {{5, "DDT_KELVARO.TXT"},
                  {6, "DCO"},
                  {7, "6101002"},
                  {8, "22"},
                  {9, "002"},
                  {10, "C"},
                  {11, "DQU"},
                  {12, "6101003"},
                  {13, "22"},
                  {14, "002"},
                  {15, "Q"},
                  {27, "1,50"},
                  {28, "0,30"},
                  {29, "0,80"},
                  {30, "0,20"},
                  {32, "3,00"},
                  {33, "0,60"},
                  {34, "1,60"},
                  {35, "0,40"},
                  {0, "0,02"},
                  {46, "RS"}});
    // These two boxes are not typed by the test: 0,75 and 1,50 must already stand in the window,
    // as the heads of the rows whose values go into boxes 27 to 30 and 32 to 35.
    EXPECT_EQ(c<QLineEdit>(w, "Tx_Par_Tra_26")->text(), "0,75");
    EXPECT_EQ(c<QLineEdit>(w, "Tx_Par_Tra_31")->text(), "1,50");
    clic(w, "Cmd_Salva");
    EXPECT_EQ(testo(a.dialoghi.testi()), testo(QStringList{kSalvato}));
    a.dialoghi.svuota();
    periodo(w, "01/03/2026", "31/03/2026");
    tuttiINumeri(w, "N_DDT_0", "N_DDT_1");
    clic(w, "CmdOK");
    // The count is of the DDT written, not of those read: numbers 15 and 16 of the file give two
    // each, hence 4.
    EXPECT_EQ(
        testo(a.dialoghi.testi()),
        testo(QStringList{"Elaborazione terminata con successo; sono stati acquisiti n.< 4> DDT"}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    // Both DCO heads precede both DQU heads, so the run writes one group after the other rather
    // than the pair of each DDT. Series C and Q come from boxes 10 and 15; number 16 takes RS, the
    // value of box 46, for its DQU head while its DCO head keeps C.
    EXPECT_EQ(testo(testateScritte()), testo(QStringList{"DCO|000015|C|2026-03-10|000|000101",
                                                         "DCO|000016|C|2026-03-12|000|000102",
                                                         "DQU|000015|Q|2026-03-10|000|000101",
                                                         "DQU|000016|RS|2026-03-12|000|000102"}));
    // List 002 is the one typed into boxes 9 and 14. The six codes form three pairs with the same
    // ending, such as A-Bris19-150 and FcBris19-150: one article beginning with "A-" and one
    // beginning with "F" for each ending.
    EXPECT_EQ(testo(righe("SELECT Cod_Art FROM PZ_PREZZIBASE WHERE cod_listino = '002' ORDER "
                          "BY Cod_Art")),
              testo(QStringList{"A-Bris19-150", "A-Brun21-075", "A-Ross24-075", "FaBrun21-075",
                                "FcBris19-150", "FcRoss24-075"}));
    // The number is kept without its leading zeros: head 000016 leaves 16 in record "006".
    EXPECT_EQ(testo(righe("SELECT campo_02, campo_03 FROM XX_PAR_EXPORT WHERE cod_rec = '006'")),
              testo(QStringList{"12/03/2026|16"}));
    EXPECT_EQ(testo(logConRighe()), testo(QStringList{"Imp_DTT_al_20260331.log:"}));
}

// Invoice import: the links of work mode "03" (the file's depot "000" to the cellar 001), then
// the demo file's invoice 501 with its VAT row and two due dates.
TEST_F(StradeDemoImport, InvoiceImportPostsTheInvoiceWithItsLinks) {
    ASSERT_NO_FATAL_FAILURE(copiaDemo(QStringLiteral("fatture")));
    QWidget* w = apri("F_IMP_CO", QStringLiteral("Q_ImpFFe"));
    ASSERT_NE(w, nullptr);
    // One row for each link to set: the button that shows the table, the host's code to look for
    // in the list, and the outside code to type beside it. The depot row joins host 001 to outside
    // 000.
    const struct {
        const char* tabella;
        const char* host;
        const char* esterno;
    } collegamenti[] = {{"Tipo_Lav_0", "0401001", "0401001"}, {"Tipo_Lav_0", "6101001", "6101001"},
                        {"Tipo_Lav_2", "001", "1"},           {"Tipo_Lav_1", "RB", "RB"},
                        {"Tipo_Lav_7", "001", "000"},         {"Tipo_Lav_4", "22", "22"}};
    QStringList esiti;
    // The step is queued now and runs when the modal window opens, inside the click on
    // Cmd_Ges_Tab. It captures by reference, which holds because that click returns before the
    // variables go out of scope.
    passi << [&](QWidget* tabelle) {
        for (const auto& l : collegamenti) {
            SCOPED_TRACE(l.host);
            clic(tabelle, l.tabella);
            auto* lista = c<QListView>(tabelle, "Cod_Ori");
            // The code is padded to ten characters and closed by a bar, so "22" becomes "|22
            // |" and a longer code that merely begins with 22 does not match.
            const QString inizio = u'|' + QString::fromLatin1(l.host).leftJustified(10) + u'|';
            int linea = -1;
            // The list belongs to the table whose button was just clicked, so it is searched
            // afresh for each link. The loop runs to the end and keeps the last row that matches.
            for (int i = 0; i < lista->model()->rowCount(); ++i)
                if (lista->model()->index(i, 0).data().toString().startsWith(inizio))
                    linea = i;
            // Both -1, when no row matches, and row 0 are refused before the click.
            ASSERT_GT(linea, 0);
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualRect(lista->model()->index(linea, 0)).center());
            digita(tabelle, "Cod_Su_Des_0", QString::fromLatin1(l.esterno));
            clic(tabelle, "Cmd_Salva");
        }
        // The messages are taken before the window closes, so they cover the six saves and nothing
        // that closing might add. Closing then lets the click that opened the window return.
        esiti = a.dialoghi.testi();
        tabelle->close();
    };
    // The watch must be on before the click, which does not return while the modal window is open;
    // the queued step could not run otherwise.
    sorvegliaModali();
    clic(w, "Cmd_Ges_Tab");
    smettiDiSorvegliare();
    EXPECT_EQ(modali, QStringList{"Tb_Ex_Fe"});
    // Six equal texts, one for each row of the table of links; a save that failed or spoke
    // differently would change the list.
    EXPECT_EQ(testo(esiti), testo(QStringList(6, QStringLiteral("La Riga è stata aggiornata"))));
    // AND binds before OR here: the codes in the first list are taken from any table, while 001 is
    // taken just from tables D and L. The expected rows show where each button writes, for
    // instance Tipo_Lav_7 to D and Tipo_Lav_2 to L.
    EXPECT_EQ(testo(righe("SELECT Tipo_Tab, Cod_Tab_Q, RTRIM(Cod_Tab_D) FROM XX_TAB_IMPORT "
                          "WHERE Tipo_Imp_Q = '03' AND (Cod_Tab_Q IN ('0401001', '6101001', "
                          "'RB', '22') OR Tipo_Tab IN ('D', 'L') AND Cod_Tab_Q = '001') "
                          "ORDER BY Tipo_Tab, Cod_Tab_Q")),
              testo(QStringList{"C|0401001|0401001", "C|6101001|6101001", "D|001|000", "I|22|22",
                                "L|001|1", "P|RB|RB"}));
    a.dialoghi.svuota();

    clic(w, "Varia_Par");
    digita(w, "Tx_Par_Tra_4", cartella());
    parametri(w, {{5, "FATTURE.TXT"},
                  {11, "0000000000"},
                  {12, "0401001"},
                  {13, "090"},
                  {14, "093"},
                  {15, "FA"},
                  {16, "ND"},
                  {18, "01"},
                  {19, "6101001"},
                  {21, "01"},
                  {22, "6101001"},
                  {23, "2301001"},
                  {24, "6101004"},
                  {25, "6101005"},
                  {26, "22"}});
    clic(w, "Cmd_Salva");
    EXPECT_EQ(testo(a.dialoghi.testi()), testo(QStringList{kSalvato}));
    a.dialoghi.svuota();
    periodo(w, "01/03/2026", "31/03/2026");
    tuttiINumeri(w, "N_Fat_0", "N_Fat_1");
    // The answer is queued before the click because the question is asked and answered while the
    // click is still running.
    a.dialoghi.rispondi(true); // "Prima di utilizzare il presente programma ..."
    clic(w, "CmdOK");
    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo(QStringList{"Prima di utilizzare il presente programma si consiglia di "
                                "eseguire le copie degli archivi.\r\nVuoi Continuare ?",
                                "Elaborazione terminata con successo; sono stati acquisiti n.< "
                                "1> Documenti"}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    // Depot 001 is the effect of the D link saved above, since the file itself says 000. Without
    // that link the head could not be expected in the cellar depot. Type 090 is the value of box
    // 13.
    EXPECT_EQ(testo(testateScritte()), testo(QStringList{"090|501||2026-03-05|001|000101"}));
    // Usable as a single value after "=" because the run is expected to add one head above 37.
    const QString documento = QStringLiteral("(SELECT prg_movimento FROM MG_MOVMAGT WHERE "
                                             "prg_movimento > 37)");
    EXPECT_EQ(testo(righe("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = " + documento)),
              "2");
    EXPECT_EQ(
        testo(righe("SELECT Cod_Iva FROM VN_DOCUMENTO_IVA WHERE prg_movimento = " + documento)),
        "22");
    // The two dates fall 30 and 60 days after the invoice of 05/03/2026: 04/04 and 04/05.
    EXPECT_EQ(testo(righe("SELECT dat_scadenza, cod_tipo_pag FROM VN_DOCUMENTO_SCAD WHERE "
                          "prg_movimento = " +
                          documento + " ORDER BY dat_scadenza")),
              testo(QStringList{"2026-04-04|RB", "2026-05-04|RB"}));
    EXPECT_EQ(testo(righe("SELECT campo_02, campo_03 FROM XX_PAR_EXPORT WHERE cod_rec = '005'")),
              testo(QStringList{"05/03/2026|501"}));
    EXPECT_EQ(testo(logConRighe()), testo(QStringList{"Imp_FAT_al_20260331.log:"}));
}

// Web DDT import: the two DDT of January 2026 of customer 000101, with the new article OLW01.
TEST_F(StradeDemoImport, WebImportGivesTwoDdtAndTheNewArticle) {
    ASSERT_NO_FATAL_FAILURE(copiaDemo(QStringLiteral("web")));
    QWidget* w = apri("M_Imp_Ow", QStringLiteral("Q_ImOlwka"));
    ASSERT_NE(w, nullptr);
    clic(w, "Varia_Par");
    digita(w, "Tx_Par_Tra_4", cartella());
    parametri(w, {{6, "DDW"}, {7, "6101001"}, {8, "22"}, {9, "001"}});
    clic(w, "Cmd_Salva");
    EXPECT_EQ(testo(a.dialoghi.testi()), testo(QStringList{kSalvato}));
    a.dialoghi.svuota();
    // The input file is picked in the window's list and not typed as a parameter, so it is chosen
    // after the save and before CmdOK.
    scegliFile(w, QStringLiteral("DDT_WEB.TXT"));
    periodo(w, "01/01/2026", "31/01/2026");
    clic(w, "CmdOK");
    // Here the count is written "<2>", without the blank that the archive and consortium imports
    // put before the number.
    EXPECT_EQ(
        testo(a.dialoghi.testi()),
        testo(QStringList{"Elaborazione terminata con successo; sono stati acquisiti n.<2> DDT"}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    // The second field is the document's number and the last one the customer, so 000101 in both
    // places of the first head is a coincidence of the demo data.
    EXPECT_EQ(testo(testateScritte()), testo(QStringList{"DDW|000101||2026-01-15|000|000101",
                                                         "DDW|000102||2026-01-20|000|000101"}));
    // Three rows over two documents, in the order of document and row. VRB075 and VRB150 are known
    // articles; OLW01 is the one the import creates.
    EXPECT_EQ(testo(righe("SELECT r.Cod_Art FROM MG_MOVMAGR r JOIN MG_MOVMAGT t ON "
                          "t.prg_movimento = r.prg_movimento WHERE t.cod_tipodoc = 'DDW' "
                          "ORDER BY r.prg_movimento, r.num_riga")),
              testo(QStringList{"VRB075", "OLW01", "VRB150"}));
    // The new article gets rate 4 although box 8 holds 22, so a change that applied the parameter
    // to it would fail here.
    EXPECT_EQ(testo(righe("SELECT cod_iva_ven FROM MG_ARTBASE WHERE Cod_Art = 'OLW01'")), "4");
    EXPECT_EQ(testo(logConRighe()), testo(QStringList{"Imp_DTT_al_20260131.log:"}));
}

// Price-list import: the demo list prices three articles in list 001, GRS01 created; record
// "025" keeps the last file.
TEST_F(StradeDemoImport, PriceListImportPricesThreeArticles) {
    ASSERT_NO_FATAL_FAILURE(copiaDemo(QStringLiteral("listini")));
    QWidget* w = apri("M_ImpLis", QStringLiteral("q_ImpLis"));
    ASSERT_NE(w, nullptr);
    clic(w, "Varia_Par");
    digita(w, "Tx_Par_Tra_4", cartella());
    parametri(w, {{5, "001"}, {6, "22"}, {7, "0"}});
    clic(w, "Cmd_Salva");
    EXPECT_EQ(testo(a.dialoghi.testi()), testo(QStringList{kSalvato}));
    a.dialoghi.svuota();
    scegliFile(w, QStringLiteral("LISTINO.CSV"));
    clic(w, "CmdOK");
    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo(QStringList{"Elaborazione terminata con successo; sono stati "
                                "importati/aggiornati n.< 3> Articoli"}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    // The price is multiplied by 100 to compare whole numbers: 6,90 is read as 690 and 15,50 as
    // 1550.
    EXPECT_EQ(testo(righe("SELECT Cod_Art, Prz_Listino * 100 FROM PZ_PREZZIBASE WHERE cod_dep "
                          "= '000' AND cod_listino = '001' AND Cod_Art IN ('VRB075', "
                          "'VRB150', 'GRS01') ORDER BY Cod_Art")),
              testo(QStringList{"GRS01|240", "VRB075|690", "VRB150|1550"}));
    EXPECT_EQ(testo(righe("SELECT cod_iva_ven FROM MG_ARTBASE WHERE Cod_Art = 'GRS01'")), "22");
    // Both records are asked for but just "025" is expected, which also proves that this road
    // leaves no record "022". Its last field is the list code typed into box 5.
    EXPECT_EQ(testo(righe("SELECT cod_rec, campo_03, campo_05 FROM XX_PAR_EXPORT WHERE cod_rec "
                          "IN ('022', '025')")),
              testo(QStringList{"025|LISTINO.CSV|001"}));
    EXPECT_EQ(testo(logConRighe()), testo(QStringList{"Import_Listini.log:"}));
}

// Handheld terminals: terminal 001's document file acquired (three DDT and a return), then
// the November DDT of the second kind and the return exported; the returns' file takes only
// the customer of "Cod.Cliente x Export Reso", left empty here.
TEST_F(StradeDemoImport, TerminalDocumentsAcquiredThenExported) {
    ASSERT_TRUE(QFile::copy(CartelleProva::demo() + QStringLiteral("/terminale_001_documenti.txt"),
                            sorgente.filePath(QStringLiteral("terminale_001_documenti.txt"))));
    // Input and output use different folders: box 2 takes the short source folder, box 3 this one
    // under the output folder.
    const QString ddt = uscita.filePath(QStringLiteral("ddt")) + u'/';
    QWidget* w = apri("M_Imp_VE", QStringLiteral("Q_V_IMEX"));
    ASSERT_NE(w, nullptr);
    clic(w, "Varia_Par");
    digita(w, "Tx_Par_Tra_2", cartella());
    digita(w, "Tx_Par_Tra_3", ddt);
    // Boxes 5, 6 and 7 give the types of the documents acquired; boxes 4 and 9 give the beginnings
    // of the names of the files exported later.
    parametri(w, {{5, "VT1"}, {6, "VT2"}, {7, "030"}, {4, "DDT2"}, {9, "RESI"}});
    clic(w, "Cmd_Salva");
    EXPECT_EQ(testo(a.dialoghi.testi()), testo(QStringList{kSalvato}));
    a.dialoghi.svuota();
    scegliFile(w, QStringLiteral("terminale_001_documenti.txt"));
    clic(w, "CmdOK");
    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo(QStringList{
                  "Elaborazione terminata con successo; sono stati acquisiti n.< 4> Documenti"}));
    EXPECT_EQ(
        testo(testateScritte()),
        testo(QStringList{"VT1|101|A|2026-11-12|000|000101", "VT1|102|A|2026-11-12|000|000102",
                          "VT2|201|B|2026-11-13|000|000103", "030|301||2026-11-13|000|000101"}));
    // The terminal's record keeps the last number of each kind of DDT, 102 for VT1 and 201 for
    // VT2. The return's 301 goes into neither counter.
    EXPECT_EQ(testo(righe("SELECT nddt_1, nddt_2 FROM XX_TAB_TERMINALI WHERE cod_ter = '001'")),
              testo(QStringList{"102|201"}));

    a.dialoghi.svuota();
    // The second half works in the same window, on the documents just acquired, so it depends on
    // the first run having written them.
    clic(w, "Sce_Tb_2");
    periodo(w, "01/11/2026", "30/11/2026");
    clic(w, "CmdOK");
    // The name joins the typed beginning, the end of the period and the extension: DDT2 and
    // 30/11/2026 give DDT2_20261130.txt.
    const QString clienti = ddt + QStringLiteral("DDT2_20261130.txt");
    const QString resi = ddt + QStringLiteral("RESI_20261130.txt");
    EXPECT_EQ(
        testo(a.dialoghi.testi()),
        testo(QStringList{"Elaborazione Terminata. sono stati creati i file:\n\rDDT di "
                          "Clienti <" +
                          clienti + "> Per n.<2> DDT\n\rDDT di Reso  <" + resi + "> Per n.<0> DDT" +
                          ConsegnaFile::rigaConsegnati({clienti, resi})}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    // Each line opens with the number on ten digits, the date and the customer: 0000000201,
    // 20261113, 000103. The second line is the return 301, marked R1 instead of V1, which goes
    // into the customers' file here. A missing file would show as "<mancante>".
    EXPECT_EQ(testo(righeFile(clienti).value_or(QStringList{"<mancante>"})),
              testo(QStringList{"000000020120261113000103    VBB075         24,00V1",
                                "000000030120261113000101    VRB075          2,00R1"}));
    // The returns' file must exist and be empty; the substitute text keeps a missing file from
    // passing as an empty one.
    EXPECT_EQ(testo(righeFile(resi).value_or(QStringList{"<mancante>"})), std::string());
    // Just the two documents exported are flagged as transferred. The VT1 documents 101 and 102
    // lie in the same period but are of the first kind and stay unflagged.
    EXPECT_EQ(testo(righe("SELECT t.Des_Num_Doc FROM VN_DOCUMENTO d JOIN MG_MOVMAGT t ON "
                          "t.prg_movimento = d.prg_movimento WHERE d.flg_trasf = '1' ORDER BY "
                          "t.prg_movimento")),
              testo(QStringList{"201", "301"}));
    EXPECT_EQ(testo(logConRighe()), testo(QStringList{"File_da_Terminale.log:"}));
}

} // namespace
