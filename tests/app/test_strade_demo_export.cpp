/*
 * Drives the export and import windows of the demo company as a user would, with typed boxes,
 * clicks and keys, then checks what each run leaves behind. A test usually opens a window, types
 * and saves its parameters, starts the run, and compares dialog texts, files in a temporary folder
 * and table rows with literal expectations. StradeDemoExport holds the folder, the last listing
 * shown and the helpers that turn files and lists into comparable lines; the later fixtures add a
 * shared opening sequence for one window. Order matters: parameters are saved before the run, and
 * answers to questions are queued before the click that raises them.
 */
#include "StradeDemo.h"

#include "core/ConsegnaFile.h"
#include "support/PassiModali.h"
#include "support/RigheFile.h"
#include "support/SceltaListRec.h"

#include <QListWidget>
#include <QSet>

namespace {

// The exports and the order exchange of the README on the demo company: each road with a
// destination folder of its own whose absolute path fits the boxes of 30 characters, and the
// viewer's listing kept as the user would read it.
class StradeDemoExport : public StradeDemo {
protected:
    // Created anew for each test, since the framework builds a fresh fixture every time, and
    // removed with its contents at the end. Checks on the full folder listing rely on it starting
    // empty.
    QTemporaryDir destinazione;
    // Holds the last listing passed to mostraVideo, as each call replaces the content. It stays
    // empty when no listing is shown, which some tests check.
    QStringList video;

    void SetUp() override {
        // A fatal failure in the base set-up only returns from that function; the wrapper makes
        // this one stop too, so the test body is skipped instead of running on a half-built
        // company.
        ASSERT_NO_FATAL_FAILURE(StradeDemo::SetUp());
        // The length includes the final slash: a folder path of 29 characters passes, one of 30
        // stops the test here, before a shortened path could send files elsewhere and give
        // confusing failures later.
        ASSERT_LE(cartella().size(), 30);
        // The handler captures this fixture, so it may be called only while the fixture lives. It
        // reads the file at once and keeps the lines, so later checks do not need the file.
        a.stato.stampa.mostraVideo = [this](const QString& file) {
            video = righeFisse(file, 132);
        };
    }

    // The final slash is part of the value typed into the windows, and the checks on the saved
    // parameters expect it back unchanged.
    QString cartella() const { return destinazione.path() + u'/'; }
    // The line of a finish message that names the files delivered into the folder.
    QString consegnati(const QStringList& nomi) const {
        // The order of the names counts, because the paths are passed on in that order: the Kwelo
        // message names MOVKWELO before ANAKWELO, while scritti() returns them sorted.
        QStringList percorsi;
        for (const QString& nome : nomi)
            percorsi << cartella() + nome;
        return ConsegnaFile::rigaConsegnati(percorsi);
    }
    QString scritto(const char* nome) const {
        return destinazione.filePath(QString::fromLatin1(nome));
    }
    // Comparing this whole sorted list, instead of testing single names, also catches an extra
    // file left in the folder.
    QStringList scritti() const {
        return QDir(destinazione.path()).entryList(QDir::Files, QDir::Name);
    }
    static QString oggi(const char* formato) {
        return QDate::currentDate().toString(QString::fromLatin1(formato));
    }
    // A check box clicked with the mouse: the box takes the focus, so that the box left runs
    // its rule, then toggles.
    static void spunta(QWidget* w, const char* nome) {
        // The assertions below return from this helper only, so a caller goes on after a failure.
        // The click toggles: used on a box already ticked it would clear it, which is why
        // rifattura() checks the state of Varia_Par and does not call this.
        auto* casella = c<QCheckBox>(w, nome);
        ASSERT_NE(casella, nullptr);
        ASSERT_TRUE(casella->isEnabled()) << nome;
        casella->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        casella->click();
        QApplication::processEvents();
    }
    static void scegliDeposito(QWidget* w, const char* codice) {
        auto* depositi = c<QComboBox>(w, "Deposito_Sel");
        // The entries begin with the code and go on with other text, so a prefix is matched.
        // findText gives -1 when nothing matches, and the assertion then leaves the selection as
        // it was.
        const int riga = depositi->findText(QString::fromLatin1(codice), Qt::MatchStartsWith);
        ASSERT_GE(riga, 0) << codice;
        depositi->setCurrentIndex(riga);
    }
    static QStringList lineeVista(QListView* lista) {
        QStringList r;
        for (int i = 0; i < lista->model()->rowCount(); ++i)
            r << lista->model()->index(i, 0).data().toString();
        return r;
    }
    static void clicRiga(QListView* lista, int riga) {
        // visualRect gives coordinates of the viewport, so the click must go to the viewport and
        // not to the list widget itself.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualRect(lista->model()->index(riga, 0)).center());
        QApplication::processEvents();
    }
    // The parts of each ";" or "|" line that a road promises.
    static QStringList campi(const QStringList& righe, QChar separatore, const QList<int>& quali) {
        // An index past the end of a line gives an empty part, not a failure: "a|b" with parts 1
        // and 2 becomes "b|". A short line therefore shows up as a mismatch in the comparison.
        QStringList r;
        for (const QString& riga : righe) {
            const QStringList f = riga.split(separatore);
            QStringList scelti;
            for (int i : quali)
                scelti << f.value(i).trimmed();
            r << scelti.join(u'|');
        }
        return r;
    }
    // The first characters of each line, without the blanks that end them.
    static QStringList inizi(const QStringList& righe, int lunghezza) {
        // The cut comes first and the blanks are dropped after it, so the padding of fixed-width
        // fields need not be written in the expectations. Leading blanks stay: a line of the R
        // file is expected as " COMM01         101".
        QStringList r;
        for (const QString& riga : righe) {
            QString inizio = riga.left(lunghezza);
            while (inizio.endsWith(u' '))
                inizio.chop(1);
            r << inizio;
        }
        return r;
    }
    // A file that cannot be read becomes the single line "<manca>", so the comparison fails with a
    // readable text instead of looking like an empty file.
    QStringList fileScritto(const char* nome) const {
        return righeFile(scritto(nome)).value_or(QStringList{QStringLiteral("<manca>")});
    }
};

// Shared by the tests whose windows confirm the save with this full wording; the ledger windows
// use a shorter text, written out where it is checked.
const QString kSalvataggio =
    QStringLiteral("Salvataggio delle impostazioni Eseguito Correttamente");

// "&Export Documenti Programma Kwelo Euro" for March 2026 at the cellar depot.
TEST_F(StradeDemoExport, KweloExportWritesTheMarchInvoiceAndItsCustomer) {
    QWidget* w = apri("M_Ex_Kwelo", QStringLiteral("ExpKweloE"));
    ASSERT_NE(w, nullptr);
    spunta(w, "Varia_Par");
    digita(w, "Tx_Par_Tra_2", cartella());
    clic(w, "Cmd_Salva");
    digita(w, "Dt_0", QStringLiteral("01/03/2026"));
    digita(w, "Dt_1", QStringLiteral("31/03/2026"));
    scegliDeposito(w, "001");
    clic(w, "Ricerca_DDT");

    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo({kSalvataggio, "Elaborazione Terminata. sono state esportate:\n\r- Documenti "
                                   "di vendita:  1\n\r- Anagrafiche clienti.:  1\n\r" +
                                       consegnati({"MOVKWELO", "ANAKWELO"})}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    EXPECT_EQ(testo(scritti()), testo({"ANAKWELO", "MOVKWELO"}));
    // The expected amounts tie together: the revenue rows 12000 and 8000 make 20000, and 22 per
    // cent more gives the customer's debit of 24400. The last line, 0600008, ends in the count of
    // the eight lines, itself included.
    const QStringList movimenti = fileScritto("MOVKWELO");
    // A non-fatal check, so every line of the wrong width is reported with its text, not just the
    // first.
    for (const QString& r : movimenti)
        EXPECT_EQ(r.size(), 300) << r.toStdString();
    // Head with the creation date, the invoice, its description, the customer's debit and
    // the two revenue rows, the document end and the file end.
    EXPECT_EQ(testo(inizi(movimenti, 44)),
              testo({"00" + oggi("yyyyMMdd"), "0112    V20260320202603202026032020260301FV",
                     "02FATT.N.    15 DEL 20/03/2026", "030401001         000101  D000000024400+",
                     "030501001                 A000000012000+22",
                     "030501002                 A000000008000+22", "05001001003000", "0600008"}));
    const QStringList clienti = fileScritto("ANAKWELO");
    // Fatal, because the next check indexes the first element, which must exist.
    ASSERT_EQ(clienti.size(), 1) << testo(clienti);
    EXPECT_TRUE(clienti[0].startsWith(QStringLiteral("000012C000101  02345670042 IT"
                                                     "Enoteca Langhe S.n.c.")))
        << clienti[0].toStdString();
    // The run also leaves its trace in the parameter record: besides the folder typed, campo_11
    // holds the day of the run, so it is compared with today's date and not with a literal.
    EXPECT_EQ(testo(righe("SELECT campo_02, campo_10, campo_11 FROM XX_PAR_EXPORT "
                          "WHERE cod_rec = '014'")),
              testo({cartella() + "|000001|" + oggi("dd/MM/yyyy")}));
}

// "&Raccolta dati programma Quenlo" for 2026: the sale to 000101 with its two due dates and
// the receipt of the first, both marked; the purchase, a supplier's, is left to the ledger.
TEST_F(StradeDemoExport, OpenItemsCollectionWritesTheCustomerItemsAndMarksThem) {
    QWidget* w = apri("M_ExVaspe", QStringLiteral("Ex_Vaspe"));
    ASSERT_NE(w, nullptr);
    digita(w, "TData", QStringLiteral("01/01/2026"), "TDataF");
    digita(w, "TDataF", QStringLiteral("31/12/2026"));
    spunta(w, "Varia_Par");
    digita(w, "Tx_Par_Tra_4", cartella());
    digita(w, "Tx_Par_Tra_9", QStringLiteral("IT"));
    digita(w, "Tx_Par_Tra_19", QStringLiteral("001"));
    digita(w, "Tx_Par_Tra_29", QStringLiteral("INC"));
    clic(w, "Cmd_Salva");
    clic(w, "CmdOK");

    // Saving the parameters adds no message in this window: the closing text stands alone. The two
    // entries it counts are those found marked below, 1 and 902, although MOVIME has three lines,
    // as the sale gives one for each due date.
    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo({"Elaborazione terminata con successo. Scritture Trattate n. 2" +
                     ConsegnaFile::rigaConsegnati({scritto("ANAGRA"), scritto("MOVIME"),
                                                   scritto("PAGAME"), scritto("CAUCON")})}));
    EXPECT_EQ(testo(scritti()), testo({"ANAGRA", "CAUCON", "MOVIME", "PAGAME"}));
    EXPECT_EQ(testo(campi(fileScritto("ANAGRA"), u'|', {0, 1, 8})),
              testo({"000101|ENOTECA LANGHE S.N.C.|02345670042"}));
    // Customer, document, due date, amount, sign and causal of each movement.
    EXPECT_EQ(testo(campi(fileScritto("MOVIME"), u'|', {0, 1, 7, 8, 9, 10})),
              testo({"000101|12|30/04/2026|0000000061000|D|001",
                     "000101|12|31/05/2026|0000000061000|D|001",
                     "000101|12|30/04/2026|0000000061000|A|INC"}));
    // Just the first part is compared, so the descriptions of the payment codes can change without
    // touching this test.
    EXPECT_EQ(testo(campi(fileScritto("PAGAME"), u'|', {0})), testo({"R30", "R60", "RB", "RB6"}));
    EXPECT_TRUE(
        fileScritto("CAUCON").join(u'\n').contains(QStringLiteral("INC|INCASSO DA CLIENTE")));
    // Entry 2 keeps its 0 because it was not exported; marking it here would wrongly hide it from
    // a later ledger transfer.
    EXPECT_EQ(testo(righe("SELECT prg_prinota, flg_trasf_coge FROM CG_PRINOTAT ORDER BY 1")),
              testo({"1|1", "2|0", "902|1"}));
    EXPECT_EQ(testo(righe("SELECT campo_02, campo_03, campo_04 FROM XX_PAR_EXPORT "
                          "WHERE cod_rec = '002'")),
              testo({"30/04/2026|52|" + cartella()}));
    EXPECT_TRUE(video.isEmpty()) << testo(video);
}

// "&Gestione Tabelle di collegamento": each kind listed once, customers and suppliers linked
// to their own codes, VAT 22 given its code; then the trial ledger transfer of 2026 into a
// folder whose name keeps its case, and the journal export for the outside program.
TEST_F(StradeDemoExport, LedgerTransferTrialThenTheJournalExportMarksTheEntries) {
    QWidget* t = apri("M_TabExpo", QStringLiteral("Tab_Expo"));
    ASSERT_NE(t, nullptr);
    auto* lista = c<QListWidget>(t, "Cod_Ori");
    // Row 0 is skipped, and the search for VAT 22 starts at 1 as well. The lambda keeps a pointer
    // to the list, so it must not be called once the window has been closed.
    const auto elenco = [lista] {
        QStringList r;
        for (int i = 1; i < lista->count(); ++i)
            r << lista->item(i)->text();
        return r;
    };
    // Each expectation is the source code, a bar and the destination code: "000101|000101" is
    // linked to its own code, "0101001|" has no destination yet. The item texts begin with a bar,
    // so after the split the code is part 1 and part 0 is empty.
    const struct {
        const char* tipo;
        QStringList codici; // of the list, with their destination
    } tipi[] = {
        {"Tipo_Lav_0",
         {"0101001|", "0401001|", "1401001|", "2301001|", "2401001|", "5101001|", "6101001|",
          "6101002|", "6101003|", "6101004|", "6101005|"}},
        {"Tipo_Lav_1", {"000101|000101", "000102|000102", "000103|000103"}},
        {"Tipo_Lav_2", {"000201|000201", "000202|000202"}},
        {"Tipo_Lav_3", {"001|", "002|", "FA|", "FVE|", "INC|", "ND|"}},
        {"Tipo_Lav_4", {"10|", "22|", "4|", "I10|", "I22|", "I4|", "T10|", "T22|", "T4|"}},
    };
    for (const auto& tipo : tipi) {
        SCOPED_TRACE(tipo.tipo);
        clic(t, tipo.tipo);
        EXPECT_EQ(testo(campi(elenco(), u'|', {1, 2})), testo(tipo.codici));
    }
    // Zero can mean "not found" because the search starts at row 1. It reads the list left by the
    // last pass of the loop above, so Tipo_Lav_4 must stay the last kind. The blank in "|22 " ends
    // the code, and the leading bar keeps out I22 and T22.
    int iva22 = 0;
    for (int i = 1; i < lista->count(); ++i)
        if (lista->item(i)->text().startsWith(QStringLiteral("|22 ")))
            iva22 = i;
    ASSERT_GT(iva22, 0) << testo(elenco());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(iva22)).center());
    digita(t, "Cod_Des", QStringLiteral("22"));
    clic(t, "Cmd_Salva");
    // This link is what the transfer relies on further down, where none of its questions may name
    // "Codici Iva".
    EXPECT_EQ(testo(righe("SELECT cod_Tab_D FROM XX_TAB_EXPORT WHERE Tipo_Tab = 'I' AND "
                          "Cod_Tab_Q = '22'")),
              testo({"22"}));
    chiudi(t, QStringLiteral("Tab_Expo"));
    // Neither the browsing of the five kinds nor the save raised a message, so the dialogs noted
    // from here on belong to the transfer window.
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << messaggi().toStdString();

    QWidget* w = apri("M_ExpoCG", QStringLiteral("Expo_Dat"));
    ASSERT_NE(w, nullptr);
    digita(w, "TData", QStringLiteral("01/01/2026"), "TDataF");
    digita(w, "TDataF", QStringLiteral("31/12/2026"));
    spunta(w, "Varia_Par");
    digita(w, "Tx_Par_Tra_4", cartella());
    clic(w, "Cmd_Salva");
    spunta(w, "Elab_Prova");
    // Every account and causal of the three entries has no destination code yet.
    for (int i = 0; i < 18; ++i)
        a.dialoghi.rispondi(true);
    // The questions come up while this click is being handled, so the answers had to be queued
    // before it. There are 18 answers for nine distinct codes, since a code can be asked about
    // more than once; one answer too many shows in risposteResidue().
    clic(w, "CmdOK");
    // Guards the calls to first() and last() below, which need at least one entry.
    ASSERT_FALSE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(a.dialoghi.voci().first().testo, "Salvataggio delle impostazioni Eseguito");
    // QDir joins the names without doubling the slash that already ends cartella().
    const QDir uscita(cartella());
    EXPECT_EQ(
        a.dialoghi.voci().last().testo,
        QStringLiteral("Elaborazione terminata con successo") +
            ConsegnaFile::rigaConsegnati({uscita.filePath("MOVIM"), uscita.filePath("IVAMOV"),
                                          uscita.filePath("CLIZYMP"), uscita.filePath("FORZYMP")}));
    QSet<QString> chiesti;
    // The first entry is the save message and the last the closing one, so the loop covers just
    // what lies between them. Those must all be questions about a missing code.
    for (qsizetype i = 1; i + 1 < a.dialoghi.voci().size(); ++i) {
        const auto& voce = a.dialoghi.voci()[i];
        EXPECT_TRUE(voce.domanda);
        EXPECT_TRUE(voce.testo.startsWith("Non esiste il codice corrispondete sulla Tabella "))
            << voce.testo.toStdString();
        EXPECT_FALSE(voce.testo.contains("Codici Iva")) << voce.testo.toStdString();
        // Takes what stands between the first "<" and the next ">": a text with "<INC>" gives INC.
        // The set drops the repeats.
        chiesti.insert(voce.testo.section(u'<', 1).section(u'>', 0, 0));
    }
    // A QSet has no fixed order, so the codes are sorted before they are compared.
    QStringList codiciChiesti(chiesti.cbegin(), chiesti.cend());
    codiciChiesti.sort();
    EXPECT_EQ(testo(codiciChiesti), testo({"001", "002", "0101001", "0401001", "1401001", "2301001",
                                           "5101001", "6101001", "INC"}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    EXPECT_EQ(a.dialoghi.risposteResidue(), 0);
    EXPECT_EQ(testo(scritti()), testo({"CLIZYMP", "FORZYMP", "IVAMOV", "MOVIM"}));
    EXPECT_EQ(fileScritto("MOVIM").size(), 8);
    EXPECT_EQ(fileScritto("IVAMOV").size(), 2);
    EXPECT_EQ(testo(inizi(fileScritto("CLIZYMP"), 6)), testo({"000101"}));
    EXPECT_EQ(testo(inizi(fileScritto("FORZYMP"), 6)), testo({"000201"}));
    // A trial run writes its files but leaves all three entries at 0. The journal export below
    // depends on this, as it must find them still to be exported.
    EXPECT_EQ(testo(righe("SELECT prg_prinota, flg_trasf_coge FROM CG_PRINOTAT ORDER BY 1")),
              testo({"1|0", "2|0", "902|0"}));
    EXPECT_EQ(testo(righe("SELECT campo_04 FROM XX_PAR_EXPORT WHERE cod_rec = '001'")),
              testo({cartella()}));
    EXPECT_TRUE(video.isEmpty()) << testo(video);
    // The next window is opened under the same name, Expo_Dat, so this one is closed first to keep
    // the two apart.
    chiudi(w, QStringLiteral("Expo_Dat"));

    // Without this the texts of the transfer, its 18 questions included, would still be in the
    // list compared after the journal export.
    a.dialoghi.svuota();
    QWidget* p = apri("Ow_Exp_P", QStringLiteral("Expo_Dat"));
    ASSERT_NE(p, nullptr);
    digita(p, "TData", QStringLiteral("01/01/2026"), "TDataF");
    digita(p, "TDataF", QStringLiteral("31/12/2026"));
    spunta(p, "Varia_Par");
    digita(p, "Tx_Par_Tra_4", cartella());
    digita(p, "Tx_Par_Tra_11", QStringLiteral("0401001"));
    clic(p, "Cmd_Salva");
    clic(p, "CmdOK");
    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo({"Salvataggio delle impostazioni Eseguito",
                     QStringLiteral("Elaborazione terminata con successo") +
                         ConsegnaFile::rigaConsegnati({uscita.filePath("MOVCLI.TXT")})}));
    // Both lines carry the account typed above and customer 000101: the invoice has 1220,00 in the
    // first amount, the receipt 610,00 in the second, which is one of the two equal due dates.
    EXPECT_EQ(testo(fileScritto("MOVCLI.TXT")),
              testo({"0401001;000101;02345670042;02345670042     ;10/03/2026;0000000012;001 ;"
                     "FATTURA DI VENDITA            ;000001220,00;000000000,00;",
                     "0401001;000101;02345670042;02345670042     ;30/04/2026;          ;INC ;"
                     "INCASSO DA CLIENTE            ;000000000,00;000000610,00;"}));
    // All three entries turn to 1, entry 2 included, although the file has no line for a purchase.
    EXPECT_EQ(testo(righe("SELECT prg_prinota, flg_trasf_coge FROM CG_PRINOTAT ORDER BY 1")),
              testo({"1|1", "2|1", "902|1"}));
}

// "&Export Ordini/Impegni": the parameters of record "018", orders 101 and 102 of 2026
// listed and exported.
class StradeDemoOrdini : public StradeDemoExport {
protected:
    // Returns null when the window does not open, and callers must check it: fatal assertions work
    // only in functions that return void, so they cannot be used here.
    QWidget* ordiniElencati() {
        QWidget* w = apri("M_ExpIMP", QStringLiteral("Q_ExpIMP"));
        if (!w)
            return nullptr;
        spunta(w, "Varia_Par");
        digita(w, "Tx_Par_Tra_4", cartella());
        digita(w, "Tx_Par_Tra_2", QStringLiteral("T"));
        digita(w, "Tx_Par_Tra_3", QStringLiteral("R"));
        digita(w, "Tx_Par_Tra_5", QStringLiteral("30"));
        digita(w, "Tx_Par_Tra_6", QStringLiteral("01"));
        digita(w, "Tx_Par_Tra_7", QStringLiteral("COMM01"));
        digita(w, "Tx_Par_Tra_8", QStringLiteral("001"));
        digita(w, "Tx_Par_Tra_9", QStringLiteral("0"));
        digita(w, "Tx_Par_Tra_10", QStringLiteral(".dat"));
        clic(w, "Cmd_Salva");
        digita(w, "TData", QStringLiteral("01/01/2026"), "TDataF");
        // The range ends today, so the two orders are listed only when the clock of the machine
        // stands at 06/03/2026 or later.
        digita(w, "TDataF", oggi("dd/MM/yyyy"));
        clic(w, "Ricerca_DDT");
        // The X in the first column shows that both orders are already marked when listed, so the
        // tests export without clicking a row.
        EXPECT_EQ(testo(lineeVista(c<QListView>(w, "ListaIMP"))),
                  testo({"X|05/03/2026|101    |   |30 |Enoteca Langhe S.n.c.                   "
                         "|9001  |",
                         "X|06/03/2026|102    |   |30 |Enoteca Langhe S.n.c.                   "
                         "|9002  |"}));
        return w;
    }
};

TEST_F(StradeDemoOrdini, OrdersExportWritesBothMarkedOrders) {
    QWidget* w = ordiniElencati();
    ASSERT_NE(w, nullptr);
    clic(w, "Cmd_Export");
    // The file names come from the last order of the list: prefix T or R, its date 20260306, its
    // number 102 and the extension. Both orders go into the same pair of files.
    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo({"Sono stati esportati i documenti fino al n. 102 del 06/03/2026" +
                     ConsegnaFile::rigaConsegnati(
                         {scritto("T20260306_102.DAT"), scritto("R20260306_102.DAT")})}));
    // The boxes keep the prefixes and the extension in capitals.
    EXPECT_EQ(testo(scritti()), testo({"R20260306_102.DAT", "T20260306_102.DAT"}));
    EXPECT_EQ(testo(inizi(fileScritto("T20260306_102.DAT"), 75)),
              testo({"OCOMM01         101       20260305                   20260325000101-000",
                     "OCOMM01         102       20260306                   20260330000101-000"}));
    // One line for each order row: after the date come the row number and the article, so
    // "001OEV075" is row 1 with article OEV075. Order 101 gives two lines and order 102 one.
    EXPECT_EQ(testo(inizi(fileScritto("R20260306_102.DAT"), 43)),
              testo({" COMM01         101       20260305001OEV075",
                     " COMM01         101       20260305002VBB075",
                     " COMM01         102       20260306001VRB075"}));
    EXPECT_EQ(testo(righe("SELECT prg_ordine, cod_stato_doc FROM OR_ORDINIT WHERE cod_tipoord = "
                          "'30' ORDER BY 1")),
              testo({"9001|I4", "9002|I4"}));
    // The state must reach the rows as well as the heads.
    EXPECT_EQ(testo(righe("SELECT prg_ordine, num_riga, cod_stato_doc FROM OR_ORDINIR WHERE "
                          "prg_ordine > 9000 ORDER BY 1, 2")),
              testo({"9001|1|I4", "9001|2|I4", "9002|1|I4"}));
    EXPECT_EQ(testo(righe("SELECT campo_04, campo_10 FROM XX_PAR_EXPORT WHERE cod_rec = '018'")),
              testo({cartella() + "|.DAT"}));
}

// Order 102 exported by another workstation while the list is on screen: the run leaves it
// out and says so, and the files hold order 101 alone.
TEST_F(StradeDemoOrdini, OrdersExportLeavesTheOrderAnotherWorkstationTook) {
    QWidget* w = ordiniElencati();
    ASSERT_NE(w, nullptr);
    // The change is made straight in the table after the list was filled, so the window still
    // shows order 102 as marked. Only the head is set to I4; its row is left alone on purpose for
    // the last check.
    ASSERT_TRUE(azienda()
                    .esegui("UPDATE OR_ORDINIT SET cod_stato_doc = 'I4' WHERE prg_ordine = 9002")
                    .ok());
    clic(w, "Cmd_Export");
    // The message and the file names still carry order 102, the last one listed, even though it
    // was left out.
    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo({"Sono stati esportati i documenti fino al n. 102 del 06/03/2026\n\r"
                     "Documenti già esportati da un'altra postazione n. 1" +
                     ConsegnaFile::rigaConsegnati(
                         {scritto("T20260306_102.DAT"), scritto("R20260306_102.DAT")})}));
    EXPECT_EQ(testo(inizi(fileScritto("T20260306_102.DAT"), 19)), testo({"OCOMM01         101"}));
    EXPECT_EQ(testo(inizi(fileScritto("R20260306_102.DAT"), 19)),
              testo({" COMM01         101", " COMM01         101"}));
    // The empty state of row 1 of order 9002 proves that the run did not touch the rows of the
    // skipped order, since nothing else in this test sets them.
    EXPECT_EQ(testo(righe("SELECT prg_ordine, num_riga, cod_stato_doc FROM OR_ORDINIR WHERE "
                          "prg_ordine > 9000 ORDER BY 1, 2")),
              testo({"9001|1|I4", "9001|2|I4", "9002|1|"}));
}

// "&Import  DDT": the return files of demo/ordini in the source folder of record "019"; DDT
// 501 of 25/03/2026 posted against order 101 with its lot and fulfilments.
TEST_F(StradeDemoExport, DdtReturnImportPostsDdt501AgainstOrder101) {
    // The copies must be in the folder before the list is refreshed, because that is when the
    // window looks for them.
    for (const char* nome : {"TESTATE_0325.TXT", "RIGHE_0325.TXT"})
        ASSERT_TRUE(QFile::copy(CartelleProva::demo() + "/ordini/" + nome, scritto(nome)));
    QWidget* w = apri("M_ImpDDT", QStringLiteral("Q_ImpDDT"));
    ASSERT_NE(w, nullptr);
    spunta(w, "Varia_Par");
    digita(w, "Tx_Par_Tra_4", cartella());
    digita(w, "Tx_Par_Tra_2", QStringLiteral("TESTATE_"));
    digita(w, "Tx_Par_Tra_3", QStringLiteral("RIGHE_"));
    digita(w, "Tx_Par_Tra_6", QStringLiteral("01"));
    digita(w, "Tx_Par_Tra_9", QStringLiteral("30"));
    digita(w, "Tx_Par_Tra_8", QStringLiteral("001"));
    digita(w, "Tx_Par_Tra_5", QStringLiteral("DDV"));
    clic(w, "Cmd_Salva");
    clic(w, "Aggiorna_Lista");
    auto* file = c<QListWidget>(w, "Lista_File");
    // Two files are in the folder but one is listed: the heads file, found by its prefix, stands
    // for the pair. The assertion also protects the access to item 0.
    ASSERT_EQ(file->count(), 1);
    EXPECT_EQ(file->item(0)->text(), "TESTATE_0325.TXT");
    QTest::mouseClick(file->viewport(), Qt::LeftButton, {},
                      file->visualItemRect(file->item(0)).center());
    auto* ddt = c<QListView>(w, "ListaDDT");
    EXPECT_EQ(testo(lineeVista(ddt)),
              testo({"|000101|0000501|25/03/2026|101    |05/03/2026|Enoteca Langhe|"}));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << messaggi().toStdString();
    // Read before the click that posts the document. The queries below use it as a lower bound to
    // pick the new movement alone, so taking it later would leave them empty.
    const QString ultimo = righe("SELECT MAX(prg_movimento) FROM MG_MOVMAGT").value(0);
    clicRiga(ddt, 0);

    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo({"Il documento scelto è stato regolarmente elaborato"}));
    // The row stays in the list but is overwritten with asterisks, so the document is visibly
    // done.
    EXPECT_EQ(testo(lineeVista(ddt)),
              testo({"|***********************************************************|"}));
    EXPECT_EQ(testo(righe("SELECT cod_tipodoc, Des_Num_Doc, Dat_Doc, cod_clifor_c, cod_dep_mov "
                          "FROM MG_MOVMAGT WHERE prg_movimento > " +
                          ultimo)),
              testo({"DDV|501|2026-03-25|000101|001"}));
    EXPECT_EQ(testo(righe("SELECT Cod_Art, Qta_Merce FROM MG_MOVMAGR WHERE prg_movimento > " +
                          ultimo + " AND Cod_Art IS NOT NULL ORDER BY num_riga")),
              testo({"OEV075|12", "VBB075|20"}));
    EXPECT_EQ(testo(righe("SELECT Cod_Lotto, qta_lotto FROM MG_LOTTI_RIG WHERE prg_movimento > " +
                          ultimo)),
              testo({"L26OEV01|12"}));
    EXPECT_EQ(testo(righe("SELECT prg_ordine, prg_ordine_riga, qta_evasione FROM OR_EVASIONI "
                          "WHERE prg_movimento > " +
                          ultimo + " ORDER BY 2")),
              testo({"9001|1|12", "9001|2|20"}));
    // Qta_Merce holds what is still to deliver. Row 1 has 0 left after 12 and is at E; row 2 has 4
    // left after 20, that is 24 ordered, and is at P. With one row still open the head below is at
    // P too.
    EXPECT_EQ(testo(righe("SELECT num_riga, Qta_Merce, Qta_evasa, ind_stato_riga FROM OR_ORDINIR "
                          "WHERE prg_ordine = 9001 ORDER BY 1")),
              testo({"1|0|12|E", "2|4|20|P"}));
    EXPECT_EQ(testo(righe("SELECT ind_stato_evas FROM OR_ORDINIT WHERE prg_ordine = 9001")),
              testo({"P"}));
    // Compared with an empty string instead of testing for emptiness, so a failure prints what was
    // logged.
    EXPECT_EQ(testo(logScritti()), std::string());
}

// "&Caricamento DDT Trasporto Acqua": the parameters typed at the first opening, DDT 41 of
// customer 101 chosen with F6, its transport row clicked and added again with the call-out.
class StradeDemoAcqua : public StradeDemoExport, public PassiModali {
protected:
    // The watch on modal dialogs ends before the base class tears down, so no step can run on a
    // window that is being destroyed.
    void TearDown() override {
        smettiDiSorvegliare();
        StradeDemoExport::TearDown();
    }
    // The window on the transport row of DDT 41, clicked.
    QWidget* rigaDelDdt41() {
        // The step is queued before the window is opened, because the parameter dialog appears
        // inside apri() and holds it until something closes it.
        passi << [](QWidget* parametri) {
            for (const auto& [nome, valore] :
                 {std::pair{"Cod_Doc_0", "DTA"}, {"Cod_Doc_1", "DIRCH"}}) {
                auto* casella = parametri->findChild<QLineEdit*>(QString::fromLatin1(nome));
                casella->setFocus();
                QTest::keyClicks(casella, QString::fromLatin1(valore));
            }
            // The focus moves to the button first so that the last box typed in is left, as it
            // would be with a mouse click, before the dialog is confirmed.
            auto* ok = parametri->findChild<QPushButton*>(QStringLiteral("CmdOK"));
            ok->setFocus();
            ok->click();
        };
        sorvegliaModali();
        QWidget* w = apri("Tras_100", QStringLiteral("FrmVARDDT"));
        if (!w)
            return nullptr;
        EXPECT_EQ(modali, QStringList{"Par_RDDT"});
        digita(w, "Esercizio", QStringLiteral("2026"), "Cod_Cli");
        // The customer is typed as 101; on leaving the box it is filled with zeros to six digits,
        // as checked next.
        digita(w, "Cod_Cli", QStringLiteral("101"), "Alf_Doc");
        EXPECT_EQ(c<QLineEdit>(w, "Cod_Cli")->text(), "000101");
        {
            // The choice must be prepared before F6 is pressed, since the list opens while the key
            // is handled. The block limits its life to this one selection, and the check before
            // its end shows that 41 was really picked.
            SceltaListRec scelta;
            scelta.codici << "41";
            auto* numero = c<QLineEdit>(w, "Num_Doc");
            numero->setFocus();
            QApplication::processEvents();
            QTest::keyClick(numero, Qt::Key_F6);
            EXPECT_TRUE(scelta.tutteScelte());
        }
        auto* lista = c<QListView>(w, "ListaRighe");
        // Moving the focus away leaves Num_Doc, and the events are processed before the rows are
        // read.
        lista->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(testo(lineeVista(lista)), testo({"1" + kRigaTrasporto + "1  |"}));
        clicRiga(lista, 0);
        EXPECT_EQ(c<QLineEdit>(w, "R_DDT_0")->text(), "TRFES");
        EXPECT_EQ(c<QLineEdit>(w, "R_DDT_4")->text(), "NO");
        return w;
    }
    // Reads movement 19, the one behind DDT 41. The last column is itself a list of parts divided
    // by bars, among them the two hours, so one line shows price, value and hours together.
    QStringList righeDelDdt41() {
        return righe("SELECT num_riga, Cod_Art, Qta_Merce, Prz_Merce, val_merce, "
                     "des_campo_libero1 FROM MG_MOVMAGR WHERE prg_movimento = 19 ORDER BY "
                     "num_riga");
    }
    // The part that equal transport rows share. The row number goes in front and again behind: "2"
    // + kRigaTrasporto + "2  |" is the whole line of row 2.
    const QString kRigaTrasporto =
        QStringLiteral("  |TRFES        |15/03/2026-Rif.Vs.Ordine       A123|    2,50|40,000000|");
};

TEST_F(StradeDemoAcqua, WaterDdtRowAddedWithItsCallOut) {
    QWidget* w = rigaDelDdt41();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(testo(righe("SELECT campo_01, campo_02 FROM XX_PAR_REGLUTEM WHERE cod_rec = '014'")),
              testo({"DTA|DIRCH"}));
    digita(w, "R_DDT_4", QStringLiteral("SI"), "Nuovo");
    clic(w, "Nuovo");

    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo({"Aggiunta una nuova riga di trasporto + una riga di addebito diritto di "
                     "chiamata"}));
    EXPECT_EQ(
        testo(lineeVista(c<QListView>(w, "ListaRighe"))),
        testo({"1" + kRigaTrasporto + "1  |", "2" + kRigaTrasporto + "2  |",
               "3  |DIRCH        |Diritto di chiamata                |    1,00|25,000000|3  |"}));
    // The value is quantity times price: 2,5 by 40 gives 100, and 1 by 25 gives 25. Row 1 keeps
    // its NO, so the SI typed in the window goes to the new row alone.
    EXPECT_EQ(testo(righeDelDdt41()),
              testo({"1|TRFES|2.5|40|100|08:00|10:30|12   |0    |0    |2,5  |0    |NO   ",
                     "2|TRFES|2.5|40|100|08:00|10:30|12   |0    |0    |2,5  |0    |SI   ",
                     "3|DIRCH|1|25|25|"}));
}

// Enter in the unloading hour adds the row as a click on "&Nuova Riga" does: the hour box left
// first, so the row takes the hour and the hours it makes. The bands follow "T Ore" when that
// box is left, as with the mouse: they keep the 2,5 hours loaded.
TEST_F(StradeDemoAcqua, WaterDdtRowAddedWithEnterTakesTheHoursTyped) {
    QWidget* w = rigaDelDdt41();
    ASSERT_NE(w, nullptr);
    auto* scarico = c<QLineEdit>(w, "R_DDT_6");
    scarico->setFocus();
    QApplication::processEvents();
    // The old hour is selected so that typing replaces it; otherwise the digits would be added to
    // it.
    scarico->selectAll();
    QTest::keyClicks(scarico, QStringLiteral("1130"));
    QTest::keyClick(scarico, Qt::Key_Return);
    QApplication::processEvents();

    EXPECT_EQ(testo(a.dialoghi.testi()), testo({"Aggiunta una nuova riga di trasporto"}));
    // From 08:00 to 11:30 makes 3,5 hours, and 3,5 by 40 gives 140, while the band still shows
    // 2,5. If the row is missing, value(1) gives an empty text and the check fails without a
    // crash.
    EXPECT_EQ(righeDelDdt41().value(1).toStdString(),
              "2|TRFES|3.5|40|140|08:00|11:30|12   |0    |0    |2,5  |0    |NO   ");
}

// "&Export Fatture Differite (con dettaglio da DDT) " of May 2026 on its first opening, in
// the layout of the DDT's rows ("01") or of the invoice's own ("00"): the file FADI.TXT, the
// control listing on the viewer and the send progressive, in record "020" alone.
class StradeDemoRifatturazione : public StradeDemoExport {
protected:
    // Runs the whole export for one layout. testata is the first 28 characters of the file and
    // totale the gross total in the listing. A fatal failure in here returns to the test, which
    // then goes on to its own checks.
    void rifattura(const char* tracciato, const QString& testata, const QString& totale) {
        QWidget* w = apri("M_Ex_Fadi", QStringLiteral("Exp_Fadi"));
        ASSERT_NE(w, nullptr);
        // On a first opening the box is already ticked, so the parameter boxes are filled without
        // clicking it.
        EXPECT_TRUE(c<QCheckBox>(w, "Varia_Par")->isChecked());
        digita(w, "Tx_Par_Tra_2", cartella());
        digita(w, "Tx_Par_Tra_3", QStringLiteral("FADI.TXT"));
        digita(w, "Tx_Par_Tra_4", QStringLiteral("000101"));
        digita(w, "Tx_Par_Tra_5", QStringLiteral("12"));
        digita(w, "Tx_Par_Tra_6", QStringLiteral("FDI"));
        digita(w, "Tx_Par_Tra_7", QStringLiteral("Da DDT"));
        digita(w, "Tx_Par_Tra_8", QString::fromLatin1(tracciato));
        clic(w, "Cmd_Salva");
        digita(w, "Dt_0", QStringLiteral("01/05/2026"));
        digita(w, "Dt_1", QStringLiteral("31/05/2026"));
        digita(w, "Alfa_DDT_2", QStringLiteral("22"));
        clic(w, "dstampa_1");
        clic(w, "Ricerca_DDT");

        EXPECT_EQ(testo(a.dialoghi.testi()),
                  testo({kSalvataggio, "Elaborazione Terminata." + consegnati({"FADI.TXT"})}));
        EXPECT_EQ(testo(scritti()), testo({"FADI.TXT"}));
        const QStringList file = fileScritto("FADI.TXT");
        // One head, two rows and a closing line make the four records that the listing must report
        // as 1, 2 and 4.
        EXPECT_EQ(testo(inizi(file, 1)), testo({"1", "2", "2", "9"}));
        EXPECT_EQ(file.value(0).left(28), testata);
        ASSERT_FALSE(video.isEmpty());
        EXPECT_TRUE(video.first().startsWith("Data:" + oggi("dd/MM/yyyy") + " Conc.:12 File:"));
        EXPECT_TRUE(video.first().endsWith(QStringLiteral(" Pr.Invio:26-22-0001")));
        EXPECT_TRUE(video.contains(
            "N.Rec.Testata=:1 N.Rec.Merce=:2 N.Tot.Rec.=:4 Tot.Lordo Merce=:" + totale))
            << testo(video);
        // The query asks for five records and expects one back, so it also proves that the four
        // others were not written. In 26-22-0001 the middle part is the 22 typed in the window.
        EXPECT_EQ(testo(righe("SELECT cod_rec, campo_08, campo_09 FROM XX_PAR_EXPORT WHERE "
                              "cod_rec IN ('020', '021', '022', '023', '025')")),
                  testo({QStringLiteral("020|") + tracciato + "|26-22-0001"}));
    }
};

TEST_F(StradeDemoRifatturazione, ReinvoicingWithTheRowsOfTheDdt) {
    // The DDT's date and number in the header; its taxable total under "Importo Lordo DDT",
    // the rows' amounts under "Importo Lordo Riga".
    rifattura("01", QStringLiteral("1001200010126042000000000013"), QStringLiteral("1770,00"));
    EXPECT_TRUE(video.contains(QStringLiteral("20/04/26|     1|      |11|   1770,00|        5|"
                                              "      101| |        20|   1140,00|")))
        << testo(video);
}

TEST_F(StradeDemoRifatturazione, ReinvoicingWithTheRowsOfTheInvoice) {
    // Compared with the other layout, the head changes from 260420 to 260531 after the customer
    // code, and its ending from 13 to 53, that is from DDT 1 to invoice 5. The total stays
    // 1770,00, since the goods are the same.
    rifattura("00", QStringLiteral("1001200010126053100000000053"), QStringLiteral("1770,00"));
}

// "&Export Documenti Programma SYKOT" of 2026: the three sales DDT of the year, the customer
// record of 000101 (record type C8) with each of its two DDT; the record type is kept.
TEST_F(StradeDemoExport, SykotExportWritesTheSalesDdtOfTheYear) {
    QWidget* w = apri("M_Ex_SYKOT", QStringLiteral("ExpSykot"));
    ASSERT_NE(w, nullptr);
    spunta(w, "Varia_Par");
    digita(w, "Tx_Par_Tra_2", cartella());
    clic(w, "Cmd_Salva");
    digita(w, "Dt_0", QStringLiteral("01/01/2026"));
    digita(w, "Dt_1", QStringLiteral("31/12/2026"));
    // Queued before the run, which puts its question at the end. The answer is no, so the customer
    // keeps the C8 checked last.
    a.dialoghi.rispondi(false);
    clic(w, "Ricerca_DDT");

    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo({kSalvataggio, "Elaborazione Terminata." + consegnati({"EXPO1234.001"}),
                     "Vuoi azzerare il campo <Tipo Inserimento> sulle Schede Anagrafiche dei "
                     "CLienti ?"}));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    EXPECT_EQ(testo(scritti()), testo({"EXPO1234.001"}));
    const QStringList file = fileScritto("EXPO1234.001");
    EXPECT_EQ(testo(inizi(file, 2)), testo({"A0", "C0", "C8", "C8", "C9", "D0", "D1", "D2", "D2",
                                            "D1", "D2", "D1", "D2", "D9", "Z9"}));
    // The ten characters from position 18 hold the date and the start of the number: "202605152A"
    // is 20260515 followed by 2A. This is enough while the numbers have at most two characters.
    // The six from position 40 are the customer.
    QStringList documenti;
    for (const QString& r : file)
        if (r.startsWith(u"D1"))
            documenti << r.mid(18, 10).trimmed() + u'|' + r.mid(40, 6);
    EXPECT_EQ(testo(documenti),
              testo({"202604201|000101", "202605152A|000101", "202611101|000102"}));
    EXPECT_TRUE(
        video.contains(QStringLiteral("D9|Totale  |          |    5151,00|     0,00|         |")))
        << testo(video);
    EXPECT_EQ(testo(righe("SELECT campo_02, campo_10, campo_11 FROM XX_PAR_EXPORT WHERE "
                          "cod_rec = '016'")),
              testo({cartella() + "|001|" + oggi("dd/MM/yyyy")}));
    EXPECT_EQ(testo(righe("SELECT cod_titolo FROM CO_CLIFOR WHERE cod_clifor = '000101' AND "
                          "ind_clifor = 'C'")),
              testo({"C8"}));
}

} // namespace
