/*
 * Follows a template from its file to a finished document: its lines are read, placeholders are
 * filled from fonte, and the result goes to the documents folder or to the output device, with rtf
 * documents then handed to the desktop. The fixture gives each test its own template and document
 * folders and sets contesto, which the calls both read and update. Doc_No_Par_999 and
 * Doc_Si_Par_999 handle one record and answer through salta: 0 goes on, 1 leaves the record out, 2
 * stops the run. Answers to dialogs have to be queued before the call that asks.
 */
#include "AmbienteFusioneModelli.h"
#include "platform/Percorsi.h"
#include "prints/templates/engine/DocumentoModello.h"
#include "prints/templates/engine/FusioneRiga.h"
#include "prints/templates/output/UscitaModello.h"

#include <QDir>
#include <QFileInfo>

namespace StampeDocumenti {
namespace {

TEST(UscitaModelloTesti, TemplateLinesEndAtCrCrLfOrLf) {
    // A terminator closes a line and does not open another: "a\r\n" is one line and empty content
    // has none, while "a\n\nb\r\r" gives four, two of them empty. Bytes are read as Windows-1252,
    // where 0x80 is "€" and 0xE0 is "à".
    const struct {
        QByteArray contenuto;
        QStringList righe;
    } casi[] = {
        {"a\rb\r\nc\nd", {"a", "b", "c", "d"}},   {"a\r\n", {"a"}},
        {"a\n\nb\r\r", {"a", "", "b", ""}},       {"", {}},
        {"\x80 5\xe0", {QStringLiteral("€ 5à")}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(righeModello(c.contenuto), c.righe) << c.contenuto.toStdString();
}

TEST(UscitaModelloTesti, CodesBecomeSafeFileNameParts) {
    // ASCII letters, digits, "-" and "_" stay; each other character becomes one "_". "../Z1" has
    // three of them and gives "___Z1". "É" counts once although it takes two bytes in UTF-8, so
    // "CAFÉ:1" gives "CAF__1".
    const struct {
        const char* codice;
        const char* nome;
    } casi[] = {{"A001", "A001"},   {"B 02", "B_02"}, {"../Z1", "___Z1"},  {"a\\b/c", "a_b_c"},
                {"X-1_y", "X-1_y"}, {"", ""},         {"CAFÉ:1", "CAF__1"}};
    for (const auto& c : casi)
        EXPECT_EQ(codiceNomeFile(QString::fromUtf8(c.codice)), QString::fromUtf8(c.nome))
            << c.codice;
}

TEST(UscitaModelloTesti, OnlyBareNamesStayInsideTheFolder) {
    const QString cartella = QDir::tempPath() + QStringLiteral("/documenti");
    EXPECT_EQ(percorsoNellaCartella(cartella, QStringLiteral("etich.rtf")),
              unisciPercorso(cartella, QStringLiteral("etich.rtf")));
    // A backslash is refused on every platform, even where it is an ordinary character in a name.
    // A refusal is an empty optional, not a path changed to fit.
    for (const char* nome : {"../etich.rtf", "sub/etich.rtf", "a\\b.rtf", "..", ".", ""})
        EXPECT_FALSE(percorsoNellaCartella(cartella, QString::fromUtf8(nome)).has_value()) << nome;
}

class UscitaModello : public AmbienteFusioneModelli {
protected:
    QString img;
    QString documenti;

    void SetUp() override {
        // The base comes first, because cartella and contesto are used straight after it.
        AmbienteFusioneModelli::SetUp();
        QDir(cartella.path()).mkdir(QStringLiteral("img"));
        QDir(cartella.path()).mkdir(QStringLiteral("documenti"));
        img = cartella.filePath(QStringLiteral("img"));
        documenti = cartella.filePath(QStringLiteral("documenti"));
        contesto.Path_File_Img = img;
        contesto.Path_File_Rtf = documenti;
    }

    // WriteOnly truncates, so a second call with the same name replaces the template. The file is
    // closed when f goes out of scope, and the content is on disk by the time the test goes on.
    void modello(const QString& nome, const QByteArray& contenuto) {
        QFile f(unisciPercorso(img, nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    // Empty both for a missing document and for an empty one; a test that must tell them apart
    // asks QFileInfo::exists.
    QByteArray documento(const QString& nome) {
        QFile f(unisciPercorso(documenti, nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // LibreOffice marks an open document with a file named ".~lock.<name>#" beside it. Creating
    // that file is enough to make the document count as held open.
    void blocca(const QString& nome) {
        QFile f(unisciPercorso(documenti, QStringLiteral(".~lock.") + nome + u'#'));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Bare names, in the order the desktop was asked, with repeats kept.
    QStringList aperti() const {
        QStringList nomi;
        for (const QUrl& url : desktop.aperti)
            nomi.append(QFileInfo(url.toLocalFile()).fileName());
        return nomi;
    }

    // The widths matter to the expected texts: code 1 has 9 characters, code 2 has 20 and code 151
    // has 10, exactly a date. No print device is set, since these rtf documents are written as
    // files.
    void etichette() {
        modello(QStringLiteral("etich.rtf"),
                "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\n"
                "\\f0\\fs20 Codice: 1######## Descrizione: 2###################\\par\n"
                "Stampato il 151#######\\par\n"
                "}\n");
        contesto.Tipo_Lavoro = QStringLiteral("1");
        contesto.nomeModello = QStringLiteral("etich.rtf");
        contesto.Stampa_Rtf = 1;
        contesto.Dt_Stampa = QStringLiteral("31/12/2024");
        ambiente.stampa = nullptr;
    }

    // An article run in small: each article current in turn, one document each, until stopped.
    qint16 articoli(const QList<std::pair<QString, QString>>& elenco) {
        qint16 salta = 0;
        for (const auto& [codice, descrizione] : elenco) {
            fonte.campi[1] = {codice, 0, 0};
            fonte.campi[2] = {descrizione, 0, 0};
            // The description passed here is what the dialogs show, and codice is what a saved
            // file is named after.
            Doc_No_Par_999(ambiente, salta, codice,
                           QStringLiteral("Articolo <") + codice + QStringLiteral(" - ") +
                               descrizione + QStringLiteral("> "));
            // Only 2 ends the run; after a 1 the next article still has its turn. The value
            // returned is that of the last article tried, so for a list of one it is that
            // article's own result.
            if (salta == 2)
                break;
        }
        return salta;
    }

    // Each article brings a difficulty: a path in the code, rtf braces in a description that fills
    // its 20 characters exactly, a space in the code together with rtf backslashes.
    const QList<std::pair<QString, QString>> kArticoli = {
        {QStringLiteral("../Z1"), QStringLiteral("ACETO")},
        {QStringLiteral("A001"), QStringLiteral("VINO ROSSO {RISERVA}")},
        {QStringLiteral("B 02"), QStringLiteral("OLIO \\EXTRA\\")},
    };
};

// Counts the braces that open and close rtf groups, leaving out the escaped ones.
bool graffeBilanciate(const QByteArray& rtf) {
    int livello = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            // Skips the byte after a backslash, so "\{", "\}" and the second half of "\\" are not
            // counted.
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++livello;
        // Going below zero fails at once: "}{" would otherwise end at 0 and pass.
        if (rtf[i] == '}' && --livello < 0)
            return false;
    }
    return livello == 0;
}

TEST_F(UscitaModello, SavedRtfDocumentsAreEscapedAndStayInTheDocumentsFolder) {
    etichette();
    contesto.Salva_File = true;
    EXPECT_EQ(articoli(kArticoli), 0);

    QStringList fatti = QDir(documenti).entryList(QDir::Files | QDir::Hidden);
    fatti.sort();
    // Sorted by character, capitals come before "_", so "___Z1" is last here although its article
    // is the first of the run, as the order of opening further down shows.
    EXPECT_EQ(fatti, QStringList({"A001_etich.rtf", "B_02_etich.rtf", "___Z1_etich.rtf"}));
    // Unchanged, "../Z1" would have put its document in this parent folder. It must hold the ini
    // file and no document.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Q_Lutem.ini"}));
    EXPECT_EQ(QDir(img).entryList(QDir::Files), QStringList({"etich.rtf"}));

    const QByteArray a001 = documento(QStringLiteral("A001_etich.rtf"));
    const QList<QByteArray> righe = a001.split('\n');
    // Four lines, plus the empty piece after the last line feed. Each piece keeps its "\r", hence
    // the "\r" at the end of the expected texts.
    ASSERT_EQ(righe.size(), 5);
    // Width is counted on the text before escaping. "VINO ROSSO {RISERVA}" already has 20
    // characters, so it gets no padding and the two added backslashes make the line longer. "OLIO
    // \EXTRA\" has 12 and gets 8 spaces.
    EXPECT_EQ(righe[1],
              "\\f0\\fs20 Codice: A001      Descrizione: VINO ROSSO \\{RISERVA\\}\\par\r");
    EXPECT_EQ(righe[2], "Stampato il 31/12/2024\\par\r");
    EXPECT_TRUE(a001.endsWith("}\r\n"));
    const QByteArray b02 = documento(QStringLiteral("B_02_etich.rtf"));
    EXPECT_EQ(b02.split('\n')[1],
              "\\f0\\fs20 Codice: B 02      Descrizione: OLIO \\\\EXTRA\\\\        \\par\r");
    for (const QString& nome : fatti) {
        const QByteArray rtf = documento(nome);
        EXPECT_TRUE(graffeBilanciate(rtf)) << nome.toStdString();
        // Equal counts of "\r\n" and "\n" mean that no bare line feed is left over from the
        // template, which was written with "\n" alone.
        EXPECT_EQ(rtf.count("\r\n"), 4) << nome.toStdString();
        EXPECT_EQ(rtf.count('\n'), 4) << nome.toStdString();
    }
    EXPECT_EQ(aperti(), QStringList({"___Z1_etich.rtf", "A001_etich.rtf", "B_02_etich.rtf"}));
    EXPECT_EQ(contesto.Nome_File_Dispositivo, QStringLiteral("B_02_etich.rtf"));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(UscitaModello, UnsavedDocumentsReplaceOneFile) {
    etichette();
    EXPECT_EQ(articoli(kArticoli), 0);
    // Without Salva_File the document takes the template's name with no code in front, so each
    // article overwrites the one before and only the last, "B 02", is left. The desktop is still
    // asked once for each.
    EXPECT_EQ(QDir(documenti).entryList(QDir::Files | QDir::Hidden), QStringList({"etich.rtf"}));
    EXPECT_TRUE(documento(QStringLiteral("etich.rtf")).contains("Codice: B 02 "));
    EXPECT_EQ(aperti(), QStringList({"etich.rtf", "etich.rtf", "etich.rtf"}));
}

// The template is kept between the documents of a run only while its file stays the same.
TEST_F(UscitaModello, ATemplateChangedDuringTheRunIsReadAgain) {
    etichette();
    contesto.Salva_File = true;
    EXPECT_EQ(articoli({kArticoli[1]}), 0);
    // Rewritten between two runs that share the same ambiente. The second document must follow the
    // new text, with "B 02" padded to 9 characters.
    modello(QStringLiteral("etich.rtf"), "{\\rtf1 Articolo 1########\\par\n}\n");
    EXPECT_EQ(articoli({kArticoli[2]}), 0);
    EXPECT_TRUE(documento(QStringLiteral("A001_etich.rtf")).contains("Codice: A001 "));
    EXPECT_EQ(documento(QStringLiteral("B_02_etich.rtf")),
              "{\\rtf1 Articolo B 02     \\par\r\n}\r\n");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(UscitaModello, APreviousDocumentHeldOpenAsksAndCancelStopsTheRun) {
    etichette();
    // Queued early but not used by the first document, as no lock exists yet.
    dialoghi.rispondiOk(false);
    qint16 salta = 0;
    fonte.campi[1] = {QStringLiteral("A001"), 0, 0};
    // Makes the previous document and leaves its name in contesto.Nome_File_Dispositivo. The lock
    // comes only afterwards, so it falls on a finished document.
    Doc_No_Par_999(ambiente, salta, QStringLiteral("A001"),
                   QStringLiteral("Articolo <A001 - VINO> "));
    ASSERT_EQ(salta, 0);
    blocca(QStringLiteral("etich.rtf"));
    // Cancel at the first article gives 2 and the other two are not tried, hence a single dialog.
    // The file still holds A001, and the desktop was asked only for that one.
    EXPECT_EQ(articoli(kArticoli), 2);

    ASSERT_EQ(dialoghi.voci().size(), 1);
    const auto& voce = dialoghi.voci()[0];
    EXPECT_EQ(voce.pulsanti, ScriptedDialoghi::Pulsanti::OkAnnulla);
    EXPECT_EQ(voce.titolo, QStringLiteral("Stampa documento successivo"));
    EXPECT_EQ(voce.icona, Dialoghi::Icona::Nessuna);
    EXPECT_EQ(voce.testo,
              QStringLiteral("Confermare con <OK> per procedere alla elaborazione \n\r"
                             "Articolo <../Z1 - ACETO> \n\r"
                             "(Il documento precedente <etich.rtf> deve essere chiuso)"));
    EXPECT_EQ(aperti(), QStringList({"etich.rtf"}));
    EXPECT_TRUE(documento(QStringLiteral("etich.rtf")).contains("Codice: A001 "));
    EXPECT_EQ(contesto.Nome_File_Dispositivo, QStringLiteral("etich.rtf"));
}

TEST_F(UscitaModello, OkAfterClosingThePreviousDocumentGoesOn) {
    etichette();
    // Names the previous document directly instead of running an article for it.
    contesto.Nome_File_Dispositivo = QStringLiteral("etich.rtf");
    // Creates the empty document: the temporary QFile is closed at the end of the statement.
    QFile(unisciPercorso(documenti, QStringLiteral("etich.rtf"))).open(QIODevice::WriteOnly);
    blocca(QStringLiteral("etich.rtf"));
    dialoghi.rispondiOk(true);
    // Runs while the question is up, as if the user closed the document and then pressed OK. The
    // lock is gone when the run resumes, so there is no second question.
    dialoghi.allaVoce(
        [&] { QFile::remove(unisciPercorso(documenti, QStringLiteral(".~lock.etich.rtf#"))); });
    EXPECT_EQ(articoli({kArticoli[1]}), 0);
    EXPECT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(aperti(), QStringList({"etich.rtf"}));
}

TEST_F(UscitaModello, TheNewDocumentHeldOpenOffersRetryOrCancel) {
    etichette();
    contesto.Salva_File = true;
    // Here the lock is on the document about to be written, not on the one before, and the message
    // is a different one.
    blocca(QStringLiteral("A001_etich.rtf"));
    // OK tries again and finds the lock still there, so it asks a second time; the cancel then
    // stops the run with 2.
    dialoghi.rispondiOk(true);
    dialoghi.rispondiOk(false);
    EXPECT_EQ(articoli({kArticoli[1]}), 2);
    ASSERT_EQ(dialoghi.voci().size(), 2);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              QStringLiteral("Il documento Articolo <A001 - VINO ROSSO {RISERVA}> \n\r"
                             "è aperto. Occorre chiuderlo per procedere con l'elaborazione."));
    EXPECT_EQ(dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_EQ(dialoghi.voci()[0].pulsanti, ScriptedDialoghi::Pulsanti::OkAnnulla);
    EXPECT_TRUE(aperti().isEmpty());
    EXPECT_TRUE(documento(QStringLiteral("A001_etich.rtf")).isEmpty());
}

TEST_F(UscitaModello, AnEmptyTemplateGivesAnEmptyDocumentOpenedAllTheSame) {
    modello(QStringLiteral("vuoto.rtf"), QByteArray());
    contesto.nomeModello = QStringLiteral("vuoto.rtf");
    contesto.Stampa_Rtf = 1;
    contesto.Salva_File = true;
    ambiente.stampa = nullptr;
    // Starts from a value the call does not give back, so the 0 below shows that salta was
    // written.
    qint16 salta = 9;
    Doc_No_Par_999(ambiente, salta, QString(), QStringLiteral("INPUT LIBERO "));
    EXPECT_EQ(salta, 0);
    // An empty code still leaves its separator, hence the leading "_".
    EXPECT_EQ(contesto.Nome_File_Documento, QStringLiteral("_vuoto.rtf"));
    EXPECT_TRUE(QFileInfo::exists(unisciPercorso(documenti, QStringLiteral("_vuoto.rtf"))));
    EXPECT_TRUE(documento(QStringLiteral("_vuoto.rtf")).isEmpty());
    EXPECT_EQ(aperti(), QStringList({"_vuoto.rtf"}));
}

TEST_F(UscitaModello, AMissingTextTemplateIsNamedAndTheRecordLeftOut) {
    contesto.nomeModello = QStringLiteral("manca.txt");
    apri(Dispositivo::File);
    qint16 salta = 0;
    Doc_No_Par_999(ambiente, salta, QStringLiteral("A001"), QString());
    // A missing template costs this record only; the value is 1, not the 2 that stops a run.
    EXPECT_EQ(salta, 1);
    EXPECT_EQ(dialoghi.testi(), QStringList({"Il file immagine <manca.txt> non è stato trovato. "
                                             "Impossibile proseguire."}));
    EXPECT_EQ(dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(righeFile().isEmpty());
}

TEST_F(UscitaModello, ATemplateNameWithAFolderIsAMissingTemplate) {
    etichette();
    // The file does exist one level above img, so what turns it down is the name, not a failed
    // search. Its content is a placeholder that would ask fonte for a field if it were merged.
    QFile segreto(cartella.filePath(QStringLiteral("secret.rtf")));
    ASSERT_TRUE(segreto.open(QIODevice::WriteOnly));
    segreto.write("1####");
    segreto.close();
    contesto.nomeModello = QStringLiteral("../secret.rtf");
    EXPECT_EQ(articoli({kArticoli[1]}), 1);
    EXPECT_EQ(dialoghi.testi(),
              QStringList({"Il file immagine <../secret.rtf> non è stato trovato. Impossibile "
                           "proseguire."}));
    // No field was asked for: the template is turned down before any merging starts.
    EXPECT_TRUE(fonte.chiesti.isEmpty());
    EXPECT_TRUE(QDir(documenti).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(aperti().isEmpty());
}

TEST_F(UscitaModello, AMissingDocumentsFolderStopsTheRunWithOneMessage) {
    etichette();
    contesto.Path_File_Rtf = cartella.filePath(QStringLiteral("manca"));
    // 2 and not 1, since a missing folder would stop each of the articles; three of them give one
    // message. The folder is not created either.
    EXPECT_EQ(articoli(kArticoli), 2);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_TRUE(dialoghi.voci()[0].testo.startsWith(
        QStringLiteral("Attenzione, Non Esiste la cartella <") + contesto.Path_File_Rtf +
        QStringLiteral("> Impossibile Proseguire\n\r")));
    EXPECT_FALSE(QFileInfo::exists(contesto.Path_File_Rtf));
    EXPECT_TRUE(aperti().isEmpty());
}

TEST_F(UscitaModello, ARowBlockDocumentIsNamedAfterTheStockDocument) {
    etichette();
    contesto.Tipo_Lavoro = QStringLiteral("3");
    contesto.Salva_File = true;
    // While Campo_999 is set, the name is built from Num_Doc, Alfa_Doc and the year of TDataF, and
    // the record code is ignored. An empty series drops its separator too, while "../" becomes
    // "___" between two separators: "125_____2023".
    contesto.Campo_999 = QStringLiteral("51");
    contesto.Num_Doc = QStringLiteral("125");
    contesto.TDataF = QStringLiteral("31/12/2023");
    const struct {
        const char* alfa;
        const char* nome;
    } casi[] = {{"B", "125_B_2023_etich.rtf"},
                {"", "125_2023_etich.rtf"},
                {"../", "125_____2023_etich.rtf"}};
    for (const auto& c : casi) {
        contesto.Alfa_Doc = QString::fromUtf8(c.alfa);
        qint16 salta = 0;
        Doc_Si_Par_999(ambiente, salta, QStringLiteral("000123_ART1"), QStringLiteral("x"));
        EXPECT_EQ(salta, 0);
        EXPECT_EQ(contesto.Nome_File_Documento, QString::fromUtf8(c.nome));
    }
    // Without Campo_999 the record code names the file again, cleaned like any other code.
    contesto.Campo_999.clear();
    qint16 salta = 0;
    Doc_Si_Par_999(ambiente, salta, QStringLiteral("000123_A 1"), QStringLiteral("x"));
    EXPECT_EQ(contesto.Nome_File_Documento, QStringLiteral("000123_A_1_etich.rtf"));
}

TEST_F(UscitaModello, ARepeatedDocumentWithoutDialogIsNotRepeated) {
    modello(QStringLiteral("etich.txt"), "Codice 1####\n");
    contesto.nomeModello = QStringLiteral("etich.txt");
    apri(Dispositivo::File);
    contesto.Ripeti_Documento = 1; // left by an earlier document
    fonte.campi[1] = {QStringLiteral("A001"), 0, 0};
    qint16 salta = 0;
    Doc_No_Par_999(ambiente, salta, QStringLiteral("A001"), QString());
    // The flag is cleared and the line appears once in the output. "A001" is padded to the 5
    // characters of "1####".
    EXPECT_EQ(contesto.Ripeti_Documento, 0);
    EXPECT_EQ(righeFile(), QStringList({"Codice A001 "}));
}

TEST_F(UscitaModello, TextTemplateGolden) {
    // The "*" line is a comment and does not reach the output, and "\I1" comes out as an empty
    // line. The three "999#" lines form the block for the rows.
    modello(QStringLiteral("ddt.txt"), "*DDT di prova\n"
                                       "Cliente: 203####################\n"
                                       "Documento: 104#####103## del 105#######\n"
                                       "999# 52######## 55#######\n"
                                       "999# 52######## 55#######\n"
                                       "999# 52######## 55#######\n"
                                       "\\I1\n"
                                       "Pagina #\n");
    contesto.Tipo_Lavoro = QStringLiteral("3");
    contesto.nomeModello = QStringLiteral("ddt.txt");
    contesto.Campo_999 = QStringLiteral("51");
    contesto.PrRiga = 2;
    contesto.Righe_Selezionate = {1, 2};
    fonte.campi[203] = {QStringLiteral("ROSSI & C. SRL"), 0, 0};
    fonte.campi[104] = {QStringLiteral("125"), 0, 0};
    fonte.campi[103] = {QStringLiteral("/B"), 0, 0};
    fonte.campi[105] = {QStringLiteral("15/03/2024"), 0, 0};
    // The second member decides the layout here: 0 goes left as text, 1 goes right as it is, 2
    // goes right with two decimals, so "0,5" becomes "0,50". Field 51 is the one named in
    // Campo_999 and fills the 4 characters of "999#".
    fonte.righe[1] = {{51, {"1", 1, 0}}, {52, {"ART1", 0, 0}}, {55, {"12", 2, 0}}};
    fonte.righe[2] = {{51, {"2", 1, 0}}, {52, {"ART2", 0, 0}}, {55, {"0,5", 2, 0}}};
    apri(Dispositivo::File);

    qint16 salta = 0;
    qint16 ok = 0;
    // Run before the merge: ok = 1 says that the template has a row block, the kind Doc_Si_Par_999
    // fills.
    Ricerca_Car_Spec_Su_File(dialoghi, salta, kMarcaBlocco, img, contesto.nomeModello, ok);
    ASSERT_EQ(ok, 1);
    Doc_Si_Par_999(ambiente, salta, QStringLiteral("000123_ART2"),
                   QStringLiteral("Articolo <ART2 - VINO> "));
    EXPECT_EQ(salta, 0);
    // Two rows are selected for three block lines, so the third is filled with blanks: 4 + 1 + 10
    // + 1 + 9 = 25. The document keeps its height whatever the number of rows.
    EXPECT_EQ(righeFile(),
              QStringList({"Cliente: ROSSI & C. SRL         ",
                           "Documento: 125     /B    del 15/03/2024", "   1 ART1           12,00",
                           "   2 ART2            0,50", QString(25, u' '), "", "Pagina # "}));
    EXPECT_EQ(contesto.PrRiga, 2);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    // Text output stays on the device; the desktop is not asked to open it.
    EXPECT_TRUE(desktop.aperti.isEmpty());
}

// The template reader gives its lines, or not found for a name that is no file of the folder;
// what to show is its caller's.
TEST_F(UscitaModello, TheTemplateReaderGivesBackWhatItFound) {
    modello(QStringLiteral("a.txt"), "Riga 1\nRiga 2\n");
    // A folder with a name like a template's. It exists, yet it must be reported as not found,
    // just like a missing file, a name with a path and an empty name.
    ASSERT_TRUE(QDir(img).mkdir(QStringLiteral("cartella.txt")));
    const Lettura<QStringList> letto =
        leggiModello(img, QStringLiteral("a.txt"), QStringLiteral("Doc_No_Par_999"));
    ASSERT_TRUE(letto.trovato());
    EXPECT_EQ(letto.valore, righeModello("Riga 1\nRiga 2\n"));
    for (const char* nome : {"manca.txt", "../a.txt", "cartella.txt", ""}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(
            leggiModello(img, QString::fromUtf8(nome), QStringLiteral("Doc_No_Par_999")).esito,
            Esito::kNonTrovato);
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(UscitaModello, SearchForTheRowBlockMark) {
    // The mark counts even in a comment line, so a.txt gives ok = 1. In b.txt "999" stands alone
    // or has a space before the "#", and neither is a mark.
    modello(QStringLiteral("a.txt"), "*999# nel commento\nRiga\n");
    modello(QStringLiteral("b.txt"), "Riga 999\n999 #\n");
    const struct {
        const char* nome;
        qint16 salta;
        qint16 ok;
        const char* messaggio;
    } casi[] = {{"a.txt", 0, 1, nullptr},
                {"b.txt", 0, 0, nullptr},
                {"c.txt", 1, 0, "PERCORSO"},
                {"../a.txt", 1, 0, "../a.txt"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        dialoghi.svuota();
        // Both start at 9, a value no case expects, so each call has to write them both, also when
        // the file is missing.
        qint16 salta = 9;
        qint16 ok = 9;
        Ricerca_Car_Spec_Su_File(dialoghi, salta, kMarcaBlocco, img, QString::fromUtf8(c.nome), ok);
        EXPECT_EQ(salta, c.salta);
        EXPECT_EQ(ok, c.ok);
        if (!c.messaggio) {
            EXPECT_TRUE(dialoghi.voci().isEmpty());
            continue;
        }
        // A missing file with a bare name is reported with its full path, known only at run time,
        // so the table says "PERCORSO" for it. A name that leaves the folder is reported as it was
        // given.
        const QString nome = QString::fromUtf8(c.messaggio) == u"PERCORSO"
                                 ? unisciPercorso(img, QString::fromUtf8(c.nome))
                                 : QString::fromUtf8(c.messaggio);
        EXPECT_EQ(dialoghi.testi(),
                  QStringList({"Il file immagine <" + nome +
                               "> non è stato trovato. Impossibile proseguire."}));
    }
}

TEST_F(UscitaModello, OpeningADocumentAsksTheDesktopForThatFileOnly) {
    EXPECT_TRUE(Stampa_File_Rtf(desktop, documenti, QStringLiteral("A001_etich.rtf")));
    // Turned down before the desktop is reached, which is why the count below stays at 1.
    EXPECT_FALSE(Stampa_File_Rtf(desktop, documenti, QStringLiteral("../fuori.rtf")));
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_EQ(desktop.aperti[0].toLocalFile(),
              unisciPercorso(documenti, QStringLiteral("A001_etich.rtf")));
    // A document no program opens.
    desktop.riesce = false;
    // This time the desktop is asked, so the count rises to 2, and its failure comes back as
    // false.
    EXPECT_FALSE(Stampa_File_Rtf(desktop, documenti, QStringLiteral("A001_etich.rtf")));
    EXPECT_EQ(desktop.aperti.size(), 2);
}

} // namespace
} // namespace StampeDocumenti
