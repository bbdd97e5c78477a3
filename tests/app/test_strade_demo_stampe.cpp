/*
 * Runs the print windows and the late-payment interest window on the demo company, and compares
 * the files, opened documents, messages and database rows with fixed results. SetUp builds a
 * private program folder, points QLUTEM_HOME at it and starts the watch on modal windows, so the
 * tests find the templates there and leave their documents there too. Steps for a modal window,
 * answers and file choices are queued before the click that needs them, because the click does not
 * return until they are used. Recorded messages, modal windows and opened documents gather during
 * a test, so the order of checks and of emptying matters.
 */
#include "StradeDemo.h"

#include "support/CelleCartella.h"
#include "support/PassiModali.h"

#include "platform/Cp1252.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// The prints of the README on the demo company, in a program folder made as run.sh makes it:
// the resources of the sources with their templates in img/, and the documents folder
// documenti/. The modal windows a road opens take its steps in order.
class StradeDemoStampe : public StradeDemo, protected PassiModali {
protected:
    // A fresh folder for each test, removed with the fixture: the documents one test writes cannot
    // be met by the next, and the sources' own resources are not written to.
    QTemporaryDir programma;

    void SetUp() override {
        // The base preparation comes first, and a fatal failure in it stops this one, since ASSERT
        // alone would leave just the inner function.
        ASSERT_NO_FATAL_FAILURE(StradeDemo::SetUp());
        const QDir risorse(CartelleProva::risorse());
        QDirIterator it(risorse.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // The path below the resources folder is kept, so that templates stay in the
            // sub-folder where the program looks for them. The parent is made first because
            // QFile::copy does not create folders.
            const QString copia = programma.filePath(risorse.relativeFilePath(file));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(copia).path()));
            ASSERT_TRUE(QFile::copy(file, copia)) << copia.toStdString();
        }
        ASSERT_TRUE(QDir(programma.path()).mkpath(QStringLiteral("documenti")));
        // The variable belongs to the whole process, so it is set again for each test with that
        // test's folder, and before a test opens a window.
        qputenv("QLUTEM_HOME", QFile::encodeName(programma.path()));
        // The watch lasts for the whole test, because some windows show a modal one as soon as
        // they open.
        sorvegliaModali();
    }
    void TearDown() override {
        // The watch ends before the windows go. They are then deleted ahead of the base clean-up,
        // so none is left over a folder about to disappear; deleting a null pointer does nothing,
        // so a name that yields none needs no test.
        smettiDiSorvegliare();
        for (const char* nome : {"FrmZqQXSTAR", "FrmZqQXSTDO", "FrmCINT"})
            delete menu->finestre().aperta(QString::fromLatin1(nome));
        StradeDemo::TearDown();
    }

    QString documenti() const { return programma.filePath(QStringLiteral("documenti")); }
    // The lines of a text the suite wrote, without the blanks that fill its placeholders.
    static QStringList righeStampate(const QString& file) {
        // A file that does not exist gives an empty list, not an error. Callers that would read
        // its first line must therefore check that the list is not empty.
        QStringList r = righeFile(file).value_or(QStringList());
        // Blanks are cut just at the end of a line. Those inside stay, so in an RTF line the
        // padding before "\par" is still compared, while a text line that ends in a padded value
        // loses it.
        for (QString& riga : r)
            while (riga.endsWith(u' '))
                riga.chop(1);
        return r;
    }
    // A box of a list chosen and left, as the user does with the mouse.
    static void scegliVoce(QWidget* w, const char* nome, const QString& inizio) {
        auto* lista = c<QComboBox>(w, nome);
        // Focus goes to the list, the choice is made, then focus moves to CmdOK. Leaving the box
        // is what makes the window act on the choice, so setting the index alone would not be
        // enough. Events are processed after each move so that the window has dealt with it before
        // the next step.
        lista->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // The beginning of the entry is enough: "001" finds "001 - Cantina". With no match
        // findText gives -1, which would clear the selection, hence the check before it is used.
        const int voce = lista->findText(inizio, Qt::MatchStartsWith);
        ASSERT_GE(voce, 0) << inizio.toStdString();
        lista->setCurrentIndex(voce);
        c<QWidget>(w, "CmdOK")->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // The field codes a field-list document lists, in order: the lines that start with a
    // code and a blank.
    static QStringList codiciElencati(const QStringList& lista) {
        // Digits must open the line and be followed by a blank. "51   Progressivo riga" gives 51,
        // while a line that starts with an RTF command gives nothing. Being static, the expression
        // is built once.
        static const QRegularExpression kCodice(QStringLiteral("^(\\d+) "));
        QStringList codici;
        for (const QString& riga : lista)
            if (const auto m = kCodice.match(riga); m.hasMatch())
                codici << m.captured(1);
        return codici;
    }
    // Both ends are included and the ranges keep the order given: {1, 3} and {7, 7} give 1, 2, 3,
    // 7. Nothing is sorted, so the caller's order is part of what is compared.
    static QStringList codiciTra(std::initializer_list<std::pair<int, int>> intervalli) {
        QStringList codici;
        for (const auto& [da, a] : intervalli)
            for (int codice = da; codice <= a; ++codice)
                codici << QString::number(codice);
        return codici;
    }
    // "&Default" of the print parameters ("&Parametri") writes the family's built-in list of
    // fields, which is then chosen in "Scelta Stampa".
    void scegliListaPredefinita(QWidget* w, const QString& famiglia, const QString& nome,
                                const QString& file) {
        // Queued before the click on Cmd_Par, which opens the modal window and returns once this
        // step has closed it with CmdOK.
        passi << [](QWidget* parametri) {
            clic(parametri, "Par_Default");
            clic(parametri, "CmdOK");
        };
        a.dialoghi.svuota();
        clic(w, "Cmd_Par");
        // The whole list is compared, so this helper fits a test in which no other modal window
        // has been opened before.
        EXPECT_EQ(modali, QStringList{"Par_Sta2"});
        EXPECT_EQ(
            testo(a.dialoghi.testi()),
            testo(QStringList{QStringLiteral("Inserita la stampa <%1> nella lista.").arg(nome)}));
        // The message alone does not prove the save: the stored row must carry the family, the
        // description and the template's name.
        EXPECT_EQ(testo(righe(QStringLiteral("SELECT riga_fil FROM XX_PAR_STAMPE WHERE tip_sta = "
                                             "'%1' AND des_sta = '%2'")
                                  .arg(famiglia, nome))),
                  testo(QStringList{file}));
        // The new definition does not have to be the current one after the parameters close, so it
        // is chosen by name; the list finding it also shows that the window has reloaded its
        // prints.
        scegliVoce(w, "Stampa_Sel", nome);
        EXPECT_EQ(c<QComboBox>(w, "Stampa_Sel")->currentText(), nome);
        // The insertion message is cleared because documentoRtf expects no message after its own
        // click.
        a.dialoghi.svuota();
    }
    // "&Ok" on a print of an RTF template: the document of the documents folder named as its
    // template, opened, every placeholder merged.
    QStringList documentoRtf(QWidget* w, const QString& file) {
        // The checks below are EXPECT and not ASSERT because a function that returns a value
        // cannot use ASSERT. They must therefore hold up on an empty result.
        clic(w, "CmdOK");
        EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << messaggi().toStdString();
        const QString documento = QDir(documenti()).filePath(file);
        // One document, and no other, must have been opened since the test began.
        EXPECT_EQ(a.desktop.aperti, QList<QUrl>{QUrl::fromLocalFile(documento)});
        const QStringList lista = righeStampate(documento);
        EXPECT_FALSE(lista.isEmpty());
        // value(0) gives an empty string when the list is empty, so a missing document is reported
        // as a failure instead of ending the program.
        EXPECT_TRUE(lista.value(0).startsWith(u"{\\rtf1"));
        // The templates mark their placeholders with "#", so one left in the text means a field
        // that was not merged.
        EXPECT_FALSE(lista.join(u'\n').contains(u'#')) << testo(lista);
        return lista;
    }
    // A line of a field list as the RTF document holds it: code, description and the value
    // in the placeholder's width, the letters outside ASCII as RTF escapes.
    static QString campo(int codice, const char* descrizione, const QString& valore, int larghezza,
                         bool aDestra = false) {
        // Five characters for the code, 29 for the description, then the value in its own width:
        // the value starts at column 34, as in "205  Partita IVA
        // 02345670042\par". A value longer than the width is not cut. Numbers are set to the right
        // by aDestra.
        const QString testo =
            QString::number(codice).leftJustified(5) +
            QString::fromUtf8(descrizione).leftJustified(29) +
            (aDestra ? valore.rightJustified(larghezza) : valore.leftJustified(larghezza)) +
            QStringLiteral("\\par");
        QString rtf;
        // Escapes are made after the padding, so that "à" counts as one character of the width and
        // not as the four of its escape. "Località" thus keeps its 29 places and becomes
        // "Localit\'e0".
        for (const QChar ch : testo) {
            if (ch.unicode() < 0x80)
                rtf += ch;
            else
                rtf += QStringLiteral("\\'%1").arg(
                    static_cast<uchar>(Cp1252::encode(QString(ch)).at(0)), 2, 16, QChar(u'0'));
        }
        return rtf;
    }
    static void clicLinea(QListView* lista, int riga) {
        // The row must exist, so callers check the row count first. The rectangle is in viewport
        // coordinates, which is why the click goes there.
        const QModelIndex indice = lista->model()->index(riga, 0);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualRect(indice).center());
    }
};

// The parametric print's first opening writes its four built-ins; each then prints year 2026
// of a depot to a text file or a workbook, from the year stock rows or from the period's
// movements and order rows, to the same totals.
TEST_F(StradeDemoStampe, ParametricPrintWritesItsBuiltInsAndPrintsTheDemoYear) {
    // "&Ritorno" of the options window the first opening shows.
    passi << [](QWidget* opzioni) {
        // This step is queued before the window is opened, because the options window appears
        // during the opening itself and apri would not return while it waits.
        clic(opzioni, "CmdOK");
    };
    QWidget* w = apri("M_Star_3", QStringLiteral("FrmZqQXSTAR"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(modali, QStringList{"Par_STAR"});
    // The messages are expected in the order in which the definitions are written, which is also
    // the order of these names.
    QStringList inserite;
    for (const char* nome : {"ANAGRAFICA ARTICOLI PRIMA PARTE", "ANAGRAFICA ARTICOLI SECONDA PARTE",
                             "DATI CONTABILI DA ARTICOLI", "DATI CONTABILI DA ORDINI E IMPEGNI"})
        inserite << QStringLiteral("Inserita la stampa <%1> nella lista.").arg(nome);
    EXPECT_EQ(testo(a.dialoghi.testi()), testo(inserite));
    auto* stampe = c<QComboBox>(w, "Stampa_Sel");
    // A fatal check, since the runs below choose their print from this list by name.
    ASSERT_EQ(stampe->count(), 4);

    // Two pairs of rows differ just in saldiDaMovimenti and expect the same figures: depot 002 of
    // the third print, 1260, and depot 001 of the fourth. The last row repeats the fourth print as
    // a workbook. In the figures of VRB075, 2154 less 120 leaves 2034.
    const struct {
        const char* stampa;
        const char* deposito;
        bool saldiDaMovimenti;
        bool cartella; // "Formato Excel"
        const char* articolo;
        const char* riga; // a part of the article's line
    } corse[] = {
        {"ANAGRAFICA ARTICOLI PRIMA PARTE", "001", false, false, "VRB075",
         "|Nebbiolo d'Alba DOC 0,75 l                   |BT|22 |VIN |BOT |   1,300|   0,750|DOC  "},
        {"ANAGRAFICA ARTICOLI SECONDA PARTE", "001", false, false, "VBB075", "|22042138  |"},
        {"DATI CONTABILI DA ARTICOLI", "001", false, false, "VRB075", "|    2154|2026|001|"},
        {"DATI CONTABILI DA ARTICOLI", "002", false, false, "OEV01", "|    1260|2026|002|"},
        {"DATI CONTABILI DA ARTICOLI", "002", true, false, "OEV01", "|    1260|2026|002|"},
        {"DATI CONTABILI DA ORDINI E IMPEGNI", "001", false, false, "VRB075",
         "|    2154|     120|  1.140,00|       0|      0,00|    2034|"},
        {"DATI CONTABILI DA ORDINI E IMPEGNI", "001", true, false, "VRB075",
         "|    2154|     120|  1.140,00|       0|      0,00|    2034|"},
        {"DATI CONTABILI DA ORDINI E IMPEGNI", "001", false, true, "VRB075",
         "|2154|120|1.140,00|0|0,00|2034"},
    };
    for (const auto& corsa : corse) {
        SCOPED_TRACE(std::string(corsa.stampa) + " " + corsa.deposito +
                     (corsa.saldiDaMovimenti ? " saldi" : ""));
        // One window serves the eight runs, so each inherits what the one before left in it; every
        // choice that a row names is set again.
        stampe->setCurrentIndex(stampe->findText(QString::fromLatin1(corsa.stampa)));
        auto* depositi = c<QComboBox>(w, "Deposito_Sel");
        depositi->setCurrentIndex(
            depositi->findText(QString::fromLatin1(corsa.deposito), Qt::MatchStartsWith));
        // Not each print leaves the year box enabled, so the year is typed just where the window
        // accepts it. This must follow the choice of the print, on which it depends.
        if (c<QLineEdit>(w, "Anno_Sel")->isEnabled())
            digita(w, "Anno_Sel", QStringLiteral("2026"), "CmdOK");
        digita(w, "Dt_Stampa", QStringLiteral("31/12/2026"), "CmdOK");
        // A click reverses a box, so it is given just when the present state differs from the one
        // wanted. An unconditional click would undo the setting carried over from the run before.
        if (c<QCheckBox>(w, "Saldi_Da_Mov")->isChecked() != corsa.saldiDaMovimenti)
            clic(w, "Saldi_Da_Mov");
        clic(w, "dstampa_2");
        if (c<QCheckBox>(w, "For_Excel")->isChecked() != corsa.cartella)
            clic(w, "For_Excel");
        const QString estensione =
            corsa.cartella ? QStringLiteral(".xlsx") : QStringLiteral(".txt");
        const QString file = uscita.filePath(QStringLiteral("stampa") + estensione);
        // Four runs in a row share the name stampa.txt or more, so the old file is removed: the
        // lines read afterwards can come just from the present run.
        QFile::remove(file);
        a.dialoghi.svuota();
        // The file dialog is answered with this path during the click, so the choice is queued
        // before it.
        a.dialoghi.scegliFile(file);
        clic(w, "CmdOK");
        EXPECT_EQ(testo(a.dialoghi.testi()), testo(QStringList{kTerminata}));
        // The name the window proposes differs from the one chosen: it takes the print date turned
        // round, 31/12/2026 to 20261231, and the extension of the format.
        EXPECT_EQ(a.dialoghi.richiesteFile().last().nomeFile,
                  QStringLiteral("Stampa_Articoli_20261231") + estensione);
        // The sheet's rows as the text file's lines, their cells between "|".
        QStringList linee;
        // Cells of a workbook row are joined with the same bar the text file uses, so one search
        // serves both formats. The cells carry no padding and no bar stands before the first or
        // after the last.
        if (corsa.cartella) {
            for (const QStringList& celle : righeCartella(file))
                linee << celle.join(u'|');
        } else {
            linee = righeFile(file).value_or(QStringList());
            // The heading is read from the second line, so at least two must exist before it is
            // indexed.
            ASSERT_GT(linee.size(), 1);
            EXPECT_TRUE(linee[1].startsWith(
                "=== STAMPA PARAMETRICA ARTICOLI - Società: Cantina Demo S.r.l."));
        }
        ASSERT_FALSE(linee.isEmpty());
        // The closing line carries the print's own name, which shows that the run used the
        // definition chosen in this round and not the one before.
        EXPECT_EQ(linee.last(), QStringLiteral("Data Stampa: 31/12/2026 - ") + corsa.stampa);
        const QString articolo = QString::fromLatin1(corsa.articolo);
        // The code is looked for as a whole cell: "|VRB075         |" with 15 characters in the
        // text, "|VRB075|" in the workbook. A code that merely contains it does not match.
        const QString colonna =
            u'|' + (corsa.cartella ? articolo : articolo.leftJustified(15)) + u'|';
        // The first line with that cell is taken. The iterator is compared with the end before it
        // is read, as an absent article would leave nothing to read.
        const auto riga = std::find_if(linee.cbegin(), linee.cend(),
                                       [&](const QString& r) { return r.contains(colonna); });
        ASSERT_NE(riga, linee.cend()) << testo(linee);
        // The expected part follows the format: numbers are padded in the text, as in "|    2154|
        // 120|", and bare in the workbook, as in "|2154|120|".
        EXPECT_TRUE(riga->contains(QString::fromUtf8(corsa.riga))) << riga->toStdString();
    }
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
}

// "DDT CLIENTE" prints the sales DDT 1 of 20/04/2026 of the cellar depot to a text file. The
// window searches the host's main depot "000" until its depot box is left, so the document is
// found once "001" is chosen there.
TEST_F(StradeDemoStampe, DdtClienteOfTheCellarDepotPrintsToATextFile) {
    QWidget* w = apri("M_St_Doc3", QStringLiteral("FrmZqQXSTDO"));
    ASSERT_NE(w, nullptr);
    // Unlike the party print, this window finds its print already defined, so it opens without a
    // modal window or a message.
    EXPECT_TRUE(modali.isEmpty()) << testo(modali);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << messaggi().toStdString();
    EXPECT_EQ(c<QComboBox>(w, "Stampa_Sel")->currentText(), "DDT CLIENTE");
    EXPECT_EQ(c<QComboBox>(w, "Doc_Sel")->currentText(), "DDV | DDT di vendita");
    EXPECT_EQ(c<QComboBox>(w, "Deposito_Sel")->currentText(), "001 - Cantina");
    digita(w, "Anno_Sel", QStringLiteral("2026"), "CmdOK");
    digita(w, "Num_Doc", QStringLiteral("1"), "CmdOK");
    clic(w, "CmdOK");
    // Year and number are right but the document is not found yet, so CmdOK is refused with this
    // message. It is expected here, and fixes the rule that the depot box must be left first.
    EXPECT_EQ(testo(a.dialoghi.testi()),
              testo(QStringList{"Occorre selezionare il documento da trattare"}));

    a.dialoghi.svuota();
    // The box already shows 001, so setting the index again changes nothing; what counts in this
    // step is that the box takes the focus and loses it.
    scegliVoce(w, "Deposito_Sel", QStringLiteral("001"));
    // The date typed here appears twice in the result: as 20260420 in the name proposed and as the
    // last date printed, "Data di stampa".
    digita(w, "Dt_Stampa", QStringLiteral("20/04/2026"), "CmdOK");
    clic(w, "dstampa_2");
    const QString file = uscita.filePath(QStringLiteral("ddt.txt"));
    a.dialoghi.scegliFile(file);
    clic(w, "CmdOK");
    // A successful print of this kind is silent, unlike the parametric print, which ends with a
    // message.
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << messaggi().toStdString();
    EXPECT_EQ(a.dialoghi.richiesteFile().last().nomeFile, "Stampa_da_Articoli_20260420.txt");
    // The lines are compared after their trailing blanks are cut, so the expected text has none.
    // Blanks between columns are kept and fix the layout; the two rules are 76 dashes wide.
    EXPECT_EQ(
        testo(righeStampate(file)),
        testo(QStringList{
            "                         DOCUMENTO DI TRASPORTO",
            "Numero: 1                   Data: 20/04/2026    Tipo: DDV-DDT di vendita",
            "Destinatario: Enoteca Langhe S.n.c.",
            "              Via Vittorio Emanuele 10",
            "              12042 Bra                            CN",
            "Partita IVA:  02345670042",
            "Riga Articolo        Descrizione                               Quantita'",
            QString(76, u'-'),
            "   1 VRB075          Nebbiolo d'Alba DOC 0,75 l                       20,00",
            QString(76, u'-'),
            "Colli:     30   Aspetto dei beni:              Cartoni   Peso lordo kg    262,5   "
            "Peso netto kg      180",
            "Vettore: Trasporti Roero S.n.c.                Targa: CN 123 AB    Inizio "
            "trasporto: 20/04/2026 08:30",
            "Data di stampa: 20/04/2026",
            "Firma del conducente ____________________   Firma del destinatario "
            "____________________",
        }));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
}

// "ETICHETTA" with "Salva Documenti stampati" writes one RTF label per article into the
// documents folder and opens each.
TEST_F(StradeDemoStampe, EtichettaWritesOneRtfLabelPerArticleIntoTheDocumentsFolder) {
    QWidget* w = apri("M_St_Doc1", QStringLiteral("FrmZqQXSTDO"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(modali.isEmpty()) << testo(modali);
    EXPECT_EQ(c<QComboBox>(w, "Stampa_Sel")->currentText(), "ETICHETTA");
    digita(w, "Dt_Stampa", QStringLiteral("20/04/2026"), "CmdOK");
    // With this box ticked the labels are kept as documents, so the run asks for no file name and
    // the test queues no choice.
    clic(w, "Salva_File");
    clic(w, "CmdOK");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << messaggi().toStdString();

    QStringList etichette;
    QList<QUrl> aperte;
    // The expected names come from the article table, so the demo may gain or lose articles
    // without a change here. VRB075, for example, gives VRB075_etich.rtf.
    for (const QString& articolo : righe(QStringLiteral("SELECT cod_art FROM MG_ARTBASE"))) {
        etichette << articolo + QStringLiteral("_etich.rtf");
        aperte << QUrl::fromLocalFile(QDir(documenti()).filePath(etichette.last()));
    }
    // The query states no order, so the names are sorted to match the listing of the folder, which
    // is sorted by name. Equality also means that nothing else was written there.
    etichette.sort();
    EXPECT_EQ(testo(QDir(documenti()).entryList(QDir::Files, QDir::Name)), testo(etichette));
    std::sort(aperte.begin(), aperte.end());
    // The expected addresses are sorted but the recorded ones are not, so this check also demands
    // that the labels are opened in ascending order.
    EXPECT_EQ(a.desktop.aperti, aperte);
    // The description keeps the padding of its placeholder because "\b0\par" follows it, and the
    // "à" of "Unità" is written as the escape \'e0.
    EXPECT_EQ(testo(righeStampate(QDir(documenti()).filePath(QStringLiteral("VRB075_etich.rtf")))),
              testo(QStringList{
                  "{\\rtf1\\ansi\\ansicpg1252\\deff0",
                  "{\\fonttbl{\\f0\\fswiss Arial;}}",
                  "\\paperw4820\\paperh2835\\margl283\\margr283\\margt283\\margb283",
                  "\\f0\\fs32\\b Nebbiolo d'Alba DOC 0,75 l     \\b0\\par",
                  "\\fs20 Codice articolo: VRB075         \\par",
                  "Unit\\'e0 di misura: BT \\par",
                  "Stampata il 20/04/2026\\par",
                  "}",
              }));
}

// The party print's first opening writes its built-in definition from the parameters window;
// for customer 000101 its template of the program folder lists every party field the merge
// accepts, with the party's values, in a document of the documents folder.
TEST_F(StradeDemoStampe, PartyPrintWritesItsBuiltInAndListsThePartyFields) {
    passi << [](QWidget* parametri) {
        // With no print stored for this family, the opening itself brings up the parameters
        // window. Closing it with CmdOK is enough to have the built-in definition written.
        clic(parametri, "CmdOK");
    };
    QWidget* w = apri("M_St_Doc2", QStringLiteral("FrmZqQXSTDO"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(modali, QStringList{"Par_Sta2"});
    // The order is fixed: first the notice that no print exists, then the insertion that follows
    // from the parameters window.
    EXPECT_EQ(
        testo(a.dialoghi.testi()),
        testo(QStringList{"Non esistono stampe impostate. Segue l'input dei Parametri di Stampa",
                          "Inserita la stampa <LISTA CAMPI AMMESSI SU ANAGRAFICA COMUNE> nella "
                          "lista."}));
    // Family "2" must hold exactly this one row, so a second definition written by mistake would
    // fail here.
    EXPECT_EQ(testo(righe(QStringLiteral("SELECT des_sta, riga_fil FROM XX_PAR_STAMPE WHERE "
                                         "tip_sta = '2'"))),
              testo(QStringList{
                  "LISTA CAMPI AMMESSI SU ANAGRAFICA COMUNE|Lista_Campi_da_Anagrafiche.rtf"}));
    EXPECT_EQ(c<QComboBox>(w, "Stampa_Sel")->currentText(),
              "LISTA CAMPI AMMESSI SU ANAGRAFICA COMUNE");

    a.dialoghi.svuota();
    digita(w, "Codice", QStringLiteral("101"), "CmdOK");
    // The short form 101 is enough to find the party: its name appears at once, and the document
    // below shows the full code 000101.
    EXPECT_EQ(c<QLineEdit>(w, "Ra_Soc")->text(), "Enoteca Langhe S.n.c.");
    digita(w, "Dt_Stampa", QStringLiteral("20/04/2026"), "CmdOK");
    clic(w, "CmdOK");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << messaggi().toStdString();
    const QString documento =
        QDir(documenti()).filePath(QStringLiteral("Lista_Campi_da_Anagrafiche.rtf"));
    EXPECT_EQ(a.desktop.aperti, QList<QUrl>{QUrl::fromLocalFile(documento)});
    const QStringList lista = righeStampate(documento);
    // A fatal check, because first() on an empty list is not allowed.
    ASSERT_FALSE(lista.isEmpty());
    EXPECT_TRUE(lista.first().startsWith(u"{\\rtf1"));
    EXPECT_FALSE(lista.join(u'\n').contains(u'#')) << testo(lista);
    // One line per field code, in order.
    QStringList codici;
    // The length is tested first so that position 3 can be read. toInt gives 0 for text that is
    // not a number, so RTF commands fall below 201 and are passed over; "201  Codice anagrafica"
    // gives 201.
    for (const QString& riga : lista)
        if (riga.size() > 4 && riga.left(3).toInt() >= 201 && riga.at(3) == u' ')
            codici << riga.left(3);
    // The 35 codes from 201 to 235, without gaps. A code missing, repeated or out of place changes
    // the list and fails the comparison below.
    QStringList attesi;
    for (int codice = 201; codice <= 235; ++codice)
        attesi << QString::number(codice);
    EXPECT_EQ(testo(codici), testo(attesi));
    // Each value takes the width of its placeholder.
    for (const QString& riga :
         {QStringLiteral("201  Codice anagrafica            000101\\par"),
          QStringLiteral("203  Ragione sociale              ") +
              QStringLiteral("Enoteca Langhe S.n.c.").leftJustified(40) + QStringLiteral("\\par"),
          QStringLiteral("205  Partita IVA                  02345670042\\par"),
          campo(212, "Indirizzo (sede fiscale)", QStringLiteral("Via Vittorio Emanuele 10"), 40),
          campo(213, "Località (sede fiscale)", QStringLiteral("Bra"), 30),
          campo(214, "CAP (sede fiscale)", QStringLiteral("12042"), 5),
          campo(215, "Provincia (sede fiscale)", QStringLiteral("CN"), 4),
          QStringLiteral("227  Campo libero 7 (numero)              0,00\\par"),
          QStringLiteral("Stampata il 20/04/2026\\par")})
        EXPECT_TRUE(lista.contains(riga)) << riga.toStdString() << "\n" << testo(lista);
}

// The article print's "&Default" writes its built-in list of fields; for article VRB075 its
// template of the program folder lists every article field the merge accepts, with the
// article's values.
TEST_F(StradeDemoStampe, ArticlePrintDefaultListsTheArticleFields) {
    QWidget* w = apri("M_St_Doc1", QStringLiteral("FrmZqQXSTDO"));
    ASSERT_NE(w, nullptr);
    // The built-in list is not the current print of this window until the helper has written and
    // chosen it, so this comes before the article and the date. Family "1" is the article's.
    ASSERT_NO_FATAL_FAILURE(scegliListaPredefinita(
        w, QStringLiteral("1"), QStringLiteral("LISTA CAMPI AMMESSI SU ANAGRAFE ARTICOLI"),
        QStringLiteral("Lista_Campi_da_Articoli.rtf")));
    digita(w, "Sel_Su_Cod_Art", QStringLiteral("VRB075"), "CmdOK");
    digita(w, "Dt_Stampa", QStringLiteral("20/04/2026"), "CmdOK");
    // The helper presses CmdOK itself, so the article and the date must be typed before this call.
    const QStringList lista = documentoRtf(w, QStringLiteral("Lista_Campi_da_Articoli.rtf"));
    // Forty-one codes are expected: 28 and those from 30 to 37 are absent from the list, and
    // finding one of them would fail as surely as missing another.
    EXPECT_EQ(testo(codiciElencati(lista)), testo(codiciTra({{1, 27}, {29, 29}, {38, 50}})));
    // Widths differ by field and belong to the template: 15 for the code, 40 for the description,
    // 12 for the numbers. The numbers are set to the right, so "1,300" has seven blanks before it.
    for (const QString& riga : {
             campo(1, "Codice articolo", QStringLiteral("VRB075"), 15),
             campo(2, "Descrizione", QStringLiteral("Nebbiolo d'Alba DOC 0,75 l"), 40),
             campo(3, "Unità di misura", QStringLiteral("BT"), 3),
             campo(8, "Gruppo merceologico", QStringLiteral("VIN"), 3),
             campo(10, "Nomenclatura combinata", QStringLiteral("22042138"), 10),
             campo(15, "Peso lordo kg", QStringLiteral("1,300"), 12, true),
             campo(22, "Costo standard", QStringLiteral("4,20"), 12, true),
             campo(13, "Gestione lotti (Si/No)", QStringLiteral("No"), 3),
             campo(24, "Categoria vino (libero 3)", QStringLiteral("DOC"), 15),
             campo(25, "Lotto (libero 5)", QStringLiteral("L26NEB01"), 15),
             QStringLiteral("Stampata il 20/04/2026\\par"),
         })
        EXPECT_TRUE(lista.contains(riga)) << riga.toStdString() << "\n" << testo(lista);
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
}

// The document print's "&Default" writes its built-in list of fields; for the DDV 1 of
// 20/04/2026 of the cellar depot its template lists every document field the merge accepts,
// the head, the row block and the footer, with the document's values.
TEST_F(StradeDemoStampe, DocumentPrintDefaultListsTheDocumentFields) {
    QWidget* w = apri("M_St_Doc3", QStringLiteral("FrmZqQXSTDO"));
    ASSERT_NE(w, nullptr);
    ASSERT_NO_FATAL_FAILURE(scegliListaPredefinita(
        w, QStringLiteral("3"), QStringLiteral("LISTA CAMPI AMMESSI SU DOCUMENTI VENDITA"),
        QStringLiteral("Lista_Campi_da_Documenti.rtf")));
    // The depot is chosen and its box left before year and number are typed, because the search
    // stays on the main depot until then.
    scegliVoce(w, "Deposito_Sel", QStringLiteral("001"));
    digita(w, "Anno_Sel", QStringLiteral("2026"), "CmdOK");
    digita(w, "Num_Doc", QStringLiteral("1"), "CmdOK");
    digita(w, "Dt_Stampa", QStringLiteral("20/04/2026"), "CmdOK");
    const QStringList lista = documentoRtf(w, QStringLiteral("Lista_Campi_da_Documenti.rtf"));
    // The ranges follow the document and not the numbers: codes of the head come first, 999 stands
    // before 51, and 155 closes the list. Sorting the ranges would break the comparison.
    EXPECT_EQ(testo(codiciElencati(lista)), testo(codiciTra({{100, 111},
                                                             {113, 146},
                                                             {156, 161},
                                                             {201, 235},
                                                             {301, 335},
                                                             {401, 415},
                                                             {999, 999},
                                                             {51, 72},
                                                             {78, 97},
                                                             {251, 277},
                                                             {279, 279},
                                                             {288, 300},
                                                             {179, 200},
                                                             {147, 149},
                                                             {99, 99},
                                                             {150, 150},
                                                             {152, 155}})));
    // The same description may stand under several codes: "Ragione sociale" is the carrier at 137,
    // the customer at 203 and the company at 303. Weight 68 belongs to the row, 20,00 pieces at
    // 1,300 kg making 26,00, while 156 is the document's 262,5. The month APRILE follows from the
    // print date 20/04/2026.
    for (const QString& riga : {
             campo(104, "Numero documento", QStringLiteral("1"), 10),
             campo(105, "Data documento", QStringLiteral("20/04/2026"), 10),
             campo(108, "Codice cliente/fornitore", QStringLiteral("000101"), 6),
             campo(118, "Tipo documento", QStringLiteral("DDV-DDT di vendita"), 30),
             campo(137, "Ragione sociale", QStringLiteral("Trasporti Roero S.n.c."), 40),
             campo(146, "Targa", QStringLiteral("CN 123 AB"), 10),
             campo(156, "Peso lordo kg", QStringLiteral("262,5"), 10, true),
             campo(159, "Aspetto dei beni", QStringLiteral("Cartoni"), 20, true),
             campo(161, "Ora inizio trasporto", QStringLiteral("08:30"), 5),
             campo(203, "Ragione sociale", QStringLiteral("Enoteca Langhe S.n.c."), 40),
             campo(205, "Partita IVA", QStringLiteral("02345670042"), 11),
             campo(303, "Ragione sociale", QStringLiteral("Cantina Demo S.r.l."), 40),
             campo(402, "Zona viticola (17.2b)", QStringLiteral("C II"), 10),
             campo(406, "Autorità competente (10)",
                   QStringLiteral("ICQRF Nord-Ovest - Ufficio di Torino"), 40),
             campo(51, "Progressivo riga", QStringLiteral("1"), 5, true),
             campo(52, "Codice articolo", QStringLiteral("VRB075"), 15),
             campo(55, "Quantità", QStringLiteral("20,00"), 12, true),
             campo(68, "Peso lordo kg", QStringLiteral("26,00"), 12, true),
             campo(252, "Descrizione", QStringLiteral("Nebbiolo d'Alba DOC 0,75 l"), 40),
             campo(260, "Nomenclatura combinata", QStringLiteral("22042138"), 10),
             campo(155, "Mese di stampa in lettere", QStringLiteral("APRILE"), 10),
             QStringLiteral("Stampata il 20/04/2026\\par"),
         })
        EXPECT_TRUE(lista.contains(riga)) << riga.toStdString() << "\n" << testo(lista);
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
}

// Late-payment interest of customer 000101: the instalment due 10/04/2026 still open at
// 30/04/2026, then the one due 10/03/2026 collected on 15/04/2026, each calculated at 8% on
// 1.220,00 and charged as an invoice of type FIM recorded in the instalment's history, numbered
// after the invoice 12 of sales register 1.
TEST_F(StradeDemoStampe, LatePaymentInterestChargesTheOpenAndTheCollectedInstalment) {
    QWidget* w = apri("M_CALINT", QStringLiteral("FrmCINT"));
    ASSERT_NE(w, nullptr);
    auto* lista = c<QListView>(w, "ListaDoc");
    // One entry for each kind of search: the button, the dates it needs, and the results expected.
    // The order matters, because the first charge takes number 13 and the second then finds 14.
    // The days run from the due date: 10/04 to 30/04 makes 20, and 10/03 to the collection of
    // 15/04 makes 36.
    const struct {
        const char* tipo;
        std::vector<std::pair<const char*, const char*>> date;
        const char* scadenza;
        const char* giorni;
        const char* interessi;
        const char* numero;
    } partite[] = {
        {"Tp_Pa_0",
         {{"DT_0", "30/04/2026"}, {"DT_2", "30/04/2026"}},
         "10/04/2026",
         "20",
         "5,36",
         "13"},
        {"Tp_Pa_1",
         {{"DT_0", "01/01/2026"}, {"DT_3", "30/04/2026"}},
         "10/03/2026",
         "36",
         "9,65",
         "14"},
    };
    for (const auto& p : partite) {
        SCOPED_TRACE(p.tipo);
        // The round before ends with two messages, which would fail the check for an empty list
        // further down.
        a.dialoghi.svuota();
        clic(w, p.tipo);
        // The date boxes differ by search, DT_2 for the first and DT_3 for the second, so they are
        // taken from the entry.
        for (const auto& [campo, data] : p.date)
            digita(w, campo, QString::fromLatin1(data), "Ricerca_Scadenze");
        digita(w, "Cal_Int_0", QStringLiteral("101"), "Ricerca_Scadenze");
        // The first search has its row in the list once the boxes are filled; the second is
        // started by this button.
        if (QString::fromLatin1(p.tipo) == u"Tp_Pa_1")
            clic(w, "Ricerca_Scadenze");
        EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << messaggi().toStdString();
        // A fatal check: row 0 is read and clicked next, and one row means that the search has
        // separated the open instalment from the collected one.
        ASSERT_EQ(lista->model()->rowCount(), 1);
        // The due date takes ten characters of the line, from the fourth on.
        EXPECT_EQ(lista->model()->index(0, 0).data().toString().mid(3, 10), p.scadenza);
        // The click fills the calculation boxes, so the checks on amount, days, rate, interest and
        // number come after it.
        clicLinea(lista, 0);
        EXPECT_EQ(c<QLineEdit>(w, "Cal_Int_1")->text(), "1.220,00");
        EXPECT_EQ(c<QLineEdit>(w, "Cal_Int_2")->text(), p.giorni);
        EXPECT_EQ(c<QLineEdit>(w, "Cal_Int_5")->text(), "8,00");
        EXPECT_EQ(c<QLineEdit>(w, "Cal_Int_6")->text(), p.interessi);
        EXPECT_EQ(c<QLineEdit>(w, "Cal_Int_8")->text(), p.numero);
        // This is the date of the new document, not a limit of the search. It returns in the
        // question, in the final message and in the head written.
        digita(w, "DT_1", QStringLiteral("30/04/2026"), "Conferma");
        // Confirm is queued first, since the question is asked during the click.
        a.dialoghi.rispondi(true);
        clic(w, "Conferma");
        EXPECT_EQ(testo(a.dialoghi.testi()),
                  testo(QStringList{
                      QStringLiteral("Confermi la generazione del documento n. <%1> del "
                                     "<30/04/2026>")
                          .arg(p.numero),
                      QStringLiteral("E' stato caricato il documento  n. <%1> del <30/04/2026>.")
                          .arg(p.numero)}));
    }
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    // Three rows for each document: the first carries the article and the interest, the other two
    // are text with quantity and price at zero. The third row names the day on which the count
    // ends, 30/04/2026 for the open instalment and 15/04/2026 for the collected one, while both
    // heads are dated 30/04/2026.
    EXPECT_EQ(
        testo(righe(QStringLiteral(
            "SELECT t.des_num_doc, t.dat_doc, t.cod_clifor_c, r.num_riga, r.cod_art, r.qta_merce, "
            "r.prz_merce, r.des_articolo_riga FROM MG_MOVMAGT t JOIN MG_MOVMAGR r ON "
            "r.prg_movimento = t.prg_movimento WHERE t.cod_tipodoc = 'FIM' ORDER BY "
            "t.prg_movimento, r.num_riga"))),
        testo(QStringList{
            "13|2026-04-30|000101|1|INTMORA|1|5.36|Interessi di mora",
            "13|2026-04-30|000101|2||0|0|- Scadenza del 10/04/2026 di Euro 1.220,00 su fattura n. "
            "12 del 10/02/2026",
            "13|2026-04-30|000101|3||0|0|- Numero giorni di ritardato pagamento al 30/04/2026: 20. "
            "Tasso di Interesse applicato:8,00%",
            "14|2026-04-30|000101|1|INTMORA|1|9.65|Interessi di mora",
            "14|2026-04-30|000101|2||0|0|- Scadenza del 10/03/2026 di Euro 1.220,00 su fattura n. "
            "12 del 10/02/2026",
            "14|2026-04-30|000101|3||0|0|- Numero giorni di ritardato pagamento al 15/04/2026: 36. "
            "Tasso di Interesse applicato:8,00%",
        }));
    // The history is listed by instalment and not by charge: 2001 is the one due in March, with 36
    // days and document 14, and 2002 the one due in April, with 20 days and document 13. The date
    // at the end is that of the document, written without slashes.
    EXPECT_EQ(testo(righe(QStringLiteral("SELECT prg_scadenza, des_campo_libero1 FROM "
                                         "CO_SCADENZE WHERE prg_documento = 1001 ORDER BY 1"))),
              testo(QStringList{"2001|  36   14   30042026", "2002|  20   13   30042026"}));
}

} // namespace
