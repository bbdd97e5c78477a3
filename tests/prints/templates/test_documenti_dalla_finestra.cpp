#include "AmbienteStampaDocumenti.h"

#include "platform/Percorsi.h"
#include "prints/templates/engine/EsecuzioneDocumenti.h"
#include "prints/templates/engine/ScambioInput_Va.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>

namespace {

// "&Ok" of the print window with the suite's own runs, over a template folder and a documents
// folder named in the settings file.
class DocumentiDallaFinestra : public AmbienteStampaDocumenti {
protected:
    QString img;
    QString documenti;

    void SetUp() override {
        // The base goes first, since the temporary folder and the settings file used below belong
        // to its state.
        AmbienteStampaDocumenti::SetUp();
        img = temporanei.filePath(QStringLiteral("img"));
        documenti = temporanei.filePath(QStringLiteral("documenti"));
        QDir().mkpath(img);
        QDir().mkpath(documenti);
        IniFile ini(stato.fileImpostazioni);
        // Both folders are in the settings before a window is opened, so the run takes templates
        // from img and saves RTF documents to documenti.
        ini.write(kSezioneAmbiente, QStringLiteral("Path_File_Img"), img);
        ini.write(kSezioneAmbiente, QStringLiteral("Path_File_Rtf"), documenti);
    }

    void modello(const QString& nome, const QByteArray& contenuto) {
        QFile f(unisciPercorso(img, nome));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    void scegli(const QString& stampa) {
        // findText gives -1 for a missing name, which clears the selection, so the check below
        // reports a print that isn't in the list.
        combo("Stampa_Sel")->setCurrentIndex(combo("Stampa_Sel")->findText(stampa));
        ASSERT_EQ(combo("Stampa_Sel")->currentText(), stampa);
    }
    QStringList aperti() const {
        QStringList nomi;
        for (const QUrl& url : desktop.aperti)
            nomi.append(QFileInfo(url.toLocalFile()).fileName());
        // Bare names in the order of opening, because the folder before them is a temporary one
        // and differs between runs.
        return nomi;
    }
};

TEST_F(DocumentiDallaFinestra, IlDdtDelDocumentoSceltoSulFileDiTesto) {
    record008(opzioni(QStringLiteral("000000"), QStringLiteral("DDT   ")));
    tipoDoc("DDT", "Trasporto");
    definizione("3", "DDT CLIENTE", "ddt.txt", "51");
    // A placeholder is as wide as its code plus its # signs: 104##### takes 8 characters, so
    // number 125 is followed by five spaces. The first line, with its asterisk, isn't printed.
    modello("ddt.txt", "*DDT di prova\r\n"
                       "Cliente: 203####################\r\n"
                       "Documento: 104#####103## del 105#######\r\n"
                       "999# 52######## 55#######\r\n"
                       "999# 52######## 55#######\r\n"
                       "999# 52######## 55#######\r\n"
                       "\\I1\r\n"
                       "Pagina #\r\n");
    a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('000123', "
                          "'ROSSI & C. SRL')");
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_clifor_c, des_num_doc, sig_serie_doc, "
             "dat_doc, cod_tipodoc, cod_attivita_cont, num_esercizio, cod_dep_mov) VALUES (1, "
             "'000123', '125', 'B', '2024-03-15', 'DDT', '01', 2024, '000')");
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, "
             "cod_art, qta_merce) VALUES (1, 1, 1, 'A', 'ART1', 12), (1, 2, 2, 'A', 'ART2', 0.5)");

    ASSERT_TRUE(apri("3", QString(), StampeDocumenti::esecuzioniDocumenti()));
    lascia("TData", "01/01/2024", "Attivita");
    lascia("TDataF", "31/12/2024", "Attivita");
    // Queued before F6 asks for it. The chosen row carries movement 1, which then has to turn up
    // in Prg_Movimento_Doc.
    risposteLista << "125       | B  |del 15/03/2024|1|ROSSI & C. SRL";
    f6("Num_Doc");
    ASSERT_EQ(finestra->stato().Prg_Movimento_Doc, 1);
    scegli("DDT CLIENTE");
    campo("Dt_Stampa")->setText("20/04/2026");
    c<QRadioButton>("dstampa_2")->click();
    const QString file = temporanei.filePath(QStringLiteral("ddt.txt"));
    a.dialoghi.scegliFile(file);
    clic("CmdOK");

    ASSERT_FALSE(a.dialoghi.richiesteFile().isEmpty());
    // The proposed name ends with the print date from Dt_Stampa, written as year, month and day.
    // The output itself goes to the path that the dialog returned.
    EXPECT_EQ(a.dialoghi.richiesteFile().last().nomeFile, "Stampa_da_Articoli_20260420.txt");
    QFile scritto(file);
    ASSERT_TRUE(scritto.open(QIODevice::ReadOnly));
    // Three item rows meet two articles, so the third prints as blanks: 4 + 1 + 10 + 1 + 9 = 25
    // spaces. The empty line after it comes from \I1, and the lone # in the last line stays as
    // text because no code precedes it. Quantities are aligned right with a comma and two
    // decimals, so 0.5 becomes 0,50.
    EXPECT_EQ(QString::fromLatin1(scritto.readAll()),
              "Cliente: ROSSI & C. SRL" + QString(9, u' ') +
                  "\r\n"
                  "Documento: 125     /B    del 15/03/2024\r\n"
                  "   1 ART1           12,00\r\n"
                  "   2 ART2            0,50\r\n" +
                  QString(25, u' ') + "\r\n\r\nPagina # \r\n");
    EXPECT_TRUE(testi().isEmpty()) << testi().join("|").toStdString();
    EXPECT_EQ(finestra->stato().PrRiga, 0);
}

TEST_F(DocumentiDallaFinestra, LeEtichetteRtfScritteEAperteSenzaDispositivo) {
    record008(opzioni());
    definizione("1", "ETICHETTA", "etich.rtf", "52");
    modello("etich.rtf",
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\n"
            "\\f0\\fs20 Codice: 1######## Descrizione: 2###################\\par\n"
            "Stampato il 151#######\\par\n"
            "}\n");
    // Codes and texts hold characters that can't be copied as they are: dots, slash and space in a
    // file name, braces and backslashes in RTF.
    for (const auto& [codice, descrizione] : {std::pair<const char*, const char*>{"../Z1", "ACETO"},
                                              {"A001", "VINO ROSSO {RISERVA}"},
                                              {"B 02", "OLIO \\EXTRA\\"}})
        a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_um) VALUES (?, ?, 'PZ')",
                 {QString::fromLatin1(codice), QString::fromLatin1(descrizione)});

    ASSERT_TRUE(apri("1", QString(), StampeDocumenti::esecuzioniDocumenti()));
    scegli("ETICHETTA");
    campo("Dt_Stampa")->setText("31/12/2024");
    c<QCheckBox>("Salva_File")->setChecked(true);
    clic("CmdOK");

    // Labels open in article order, and ../Z1 comes first because a dot sorts before the letters.
    // Its two dots and its slash each become an underscore, as does the space in B 02.
    EXPECT_EQ(aperti(), (QStringList{"___Z1_etich.rtf", "A001_etich.rtf", "B_02_etich.rtf"}));
    QStringList scritti = QDir(documenti).entryList(QDir::Files);
    // An underscore sorts after the capitals, so ___Z1 moves from first place to last.
    scritti.sort();
    EXPECT_EQ(scritti, (QStringList{"A001_etich.rtf", "B_02_etich.rtf", "___Z1_etich.rtf"}));
    QFile a001(unisciPercorso(documenti, QStringLiteral("A001_etich.rtf")));
    ASSERT_TRUE(a001.open(QIODevice::ReadOnly));
    // The description fills its 20 characters before the braces are escaped, so the added
    // backslashes don't cut the text. Splitting at \n leaves a \r at the end: lines are written
    // with \r\n although the template has \n alone.
    EXPECT_EQ(a001.readAll().split('\n').at(1),
              "\\f0\\fs20 Codice: A001      Descrizione: VINO ROSSO \\{RISERVA\\}\\par\r");
    // Labels go straight to files and the desktop, so no path is asked, no printer job ends and no
    // device stays set.
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
    EXPECT_EQ(stampante->documentiConclusi(), 0);
    EXPECT_EQ(stato.stampa.dispositivo.Dispositivo_Stampa, Dispositivo::Nessuno);
    EXPECT_TRUE(testi().isEmpty()) << testi().join("|").toStdString();
}

// A desktop that opens no document: each label is still written and offered to it, and the
// end of the run says once how many were not opened and in which folder they are.
TEST_F(DocumentiDallaFinestra, EtichetteCheIlSistemaNonApreDetteUnaVoltaConLaCartella) {
    record008(opzioni());
    definizione("1", "ETICHETTA", "etich.rtf", "52");
    modello("etich.rtf", "{\\rtf1\\ansi Codice: 1######## \\par\n}\n");
    for (const char* codice : {"A001", "A002", "A003"})
        a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_um) VALUES (?, 'VINO', 'PZ')",
                 {QString::fromLatin1(codice)});
    desktop.riesce = false;

    ASSERT_TRUE(apri("1", QString(), StampeDocumenti::esecuzioniDocumenti()));
    scegli("ETICHETTA");
    campo("Dt_Stampa")->setText("31/12/2024");
    c<QCheckBox>("Salva_File")->setChecked(true);
    clic("CmdOK");

    EXPECT_EQ(aperti(), (QStringList{"A001_etich.rtf", "A002_etich.rtf", "A003_etich.rtf"}));
    EXPECT_EQ(QDir(documenti).entryList(QDir::Files, QDir::Name),
              (QStringList{"A001_etich.rtf", "A002_etich.rtf", "A003_etich.rtf"}));
    EXPECT_EQ(testi(), QStringList{"Il sistema non ha potuto aprire n. <3> documenti stampati.\n\r"
                                   "I documenti sono nella cartella " +
                                   QDir::toNativeSeparators(documenti)})
        << testi().join("|").toStdString();

    // Not saved under names of their own, the labels are one document, written again for each
    // article: one document not opened, told in the singular.
    a.dialoghi.svuota();
    // The addresses of the first run have to go, or they would be compared together with those of
    // the second.
    desktop.aperti.clear();
    c<QCheckBox>("Salva_File")->setChecked(false);
    clic("CmdOK");
    // Three offers of the same path count as one document, so the message counts files and not
    // attempts.
    EXPECT_EQ(aperti(), (QStringList{"etich.rtf", "etich.rtf", "etich.rtf"}));
    EXPECT_EQ(testi(), QStringList{"Il sistema non ha potuto aprire il documento stampato.\n\r"
                                   "Il documento è nella cartella " +
                                   QDir::toNativeSeparators(documenti)})
        << testi().join("|").toStdString();
}

TEST_F(DocumentiDallaFinestra, VariabiliLibereDalDialogoEColloRiportatoNellaFinestra) {
    record008(opzioni(QStringLiteral("001000")));
    definizione("1", "NOTA", "nota.txt");
    modello("nota.txt", "1#### Nota: 162##### Collo 99###\n");
    for (const char* codice : {"A1", "A2"})
        a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_um) VALUES (?, 'UNO', 'PZ')",
                 {QString::fromLatin1(codice)});
    QList<RichiestaInput_Va> chieste;
    // Takes the place of the input dialog and notes what was asked. The request is added before
    // the answer is built, so the answers are CIAO1 and CIAO2. chieste is captured by reference
    // and must live as long as the handler can be called.
    finestre.modali.insert(kFinestraInput_Va, [&chieste](const Apertura& apertura) {
        chieste << apertura.richiesta.value<RichiestaInput_Va>();
        RispostaInput_Va risposta;
        risposta.data = true;
        risposta.testo = QStringLiteral("CIAO%1").arg(chieste.size());
        return QVariant::fromValue(risposta);
    });

    ASSERT_TRUE(apri("1", QString(), StampeDocumenti::esecuzioniDocumenti()));
    scegli("NOTA");
    ASSERT_TRUE(c<QCheckBox>("Input_Var_Lib")->isChecked());
    campo("Collo_Ini")->setText("5");
    c<QRadioButton>("dstampa_2")->click();
    const QString file = temporanei.filePath(QStringLiteral("nota.txt"));
    a.dialoghi.scegliFile(file);
    clic("CmdOK");

    QFile scritto(file);
    ASSERT_TRUE(scritto.open(QIODevice::ReadOnly));
    // 99### starts at the 5 typed in Collo_Ini and goes up by one per article.
    EXPECT_EQ(QString::fromLatin1(scritto.readAll()),
              "A1    Nota: CIAO1    Collo 5    \r\nA2    Nota: CIAO2    Collo 6    \r\n");
    ASSERT_EQ(chieste.size(), 2);
    EXPECT_EQ(chieste.first().Campo_Scambio, 162);
    // The length passed to the dialog is the width of the placeholder: 162##### is 3 + 5 = 8
    // characters.
    EXPECT_EQ(chieste.first().Lunghezza_Scambio, 8);
    EXPECT_EQ(chieste.first().Testo_Scambio, "Articolo <A1 - UNO> ");
    EXPECT_FALSE(chieste.first().Stampa_Rtf);
    // The window receives the last number used, not the next one, so a second run from here would
    // start at 6 again.
    EXPECT_EQ(testo("Collo_Ini"), "6");
    EXPECT_TRUE(testi().isEmpty()) << testi().join("|").toStdString();
}

TEST_F(DocumentiDallaFinestra, NuovoArticoloDalDialogoRipeteIlDocumentoSullaListaArticoli) {
    record008(opzioni(QStringLiteral("001000")));
    definizione("1", "LENTE", "lente.txt");
    modello("lente.txt", "174########\n");
    // The answer has fixed columns: 24 + 15 + 50 + 6 = 95 characters. leftJustified only pads, so
    // a longer text in one column would shift those after it.
    const QString lente = QStringLiteral("+1.00").leftJustified(24) +
                          QStringLiteral("LENTE1").leftJustified(15) + QString(50, u' ') +
                          QStringLiteral("1").leftJustified(6);
    QList<RichiestaInput_Va> chieste;
    finestre.modali.insert(kFinestraInput_Va, [&](const Apertura& apertura) {
        chieste << apertura.richiesta.value<RichiestaInput_Va>();
        RispostaInput_Va risposta;
        risposta.data = true;
        risposta.testo = lente;
        // The first answer asks for a new article: LEN follows the 95 characters and Modo_Scambio
        // is -2. The second leaves the mode at its default, which ends the repetition.
        if (chieste.size() == 1) {
            risposta.testo += QStringLiteral("LEN"); // "Scelta Nuovo Articolo", filter LEN
            risposta.Modo_Scambio = -2;
        }
        return QVariant::fromValue(risposta);
    });

    ASSERT_TRUE(apri("1", QString(), StampeDocumenti::esecuzioniDocumenti()));
    scegli("LENTE");
    campo("Sel_Su_Cod_Art")->setText("@");
    c<QRadioButton>("dstampa_2")->click();
    const QString file = temporanei.filePath(QStringLiteral("lente.txt"));
    a.dialoghi.scegliFile(file);
    clic("CmdOK");

    ASSERT_EQ(chieste.size(), 2);
    EXPECT_EQ(chieste[1].Modo_Scambio, -2);
    // The second request brings back the previous answer with the filter added as @LEN. The same
    // filter goes to Sel_Su_Cod_Art, which held a lone @ before the run.
    EXPECT_EQ(chieste[1].Valore_Scambio, lente + QStringLiteral("@LEN"));
    EXPECT_EQ(testo("Sel_Su_Cod_Art"), "@LEN");
    QFile scritto(file);
    ASSERT_TRUE(scritto.open(QIODevice::ReadOnly));
    // The template has a single line, so two lines mean that the document was written twice.
    // 174######## is 11 wide: LENTE1 and five spaces.
    EXPECT_EQ(QString::fromLatin1(scritto.readAll()), "LENTE1     \r\nLENTE1     \r\n");
    EXPECT_TRUE(testi().isEmpty()) << testi().join("|").toStdString();
}

} // namespace
