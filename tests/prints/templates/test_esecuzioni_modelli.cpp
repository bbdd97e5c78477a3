/*
 * Runs the model prints over articles, over one party and over the rows of a movement, and
 * compares lines, files, questions and counters with exact values. A test writes a template, makes
 * it the chosen print with stampaScelta(), queues the dialog answers, opens the device with apri()
 * when the output is text, and starts the run with corri(), whose argument picks the kind: "1"
 * articles, "2" party, "3" movement. Text is read back with righeFile(), RTF documents with
 * documento(). Counters in run outlive a call, so tests that count again reset them first.
 */
#include "AmbienteEsecuzioniModelli.h"

#include "support/AziendaDemoDiProva.h"
#include "support/CartelleProva.h"
#include "support/DatabaseDiProva.h"

namespace {

using StampeDocumenti::SelezioniModello;

class EsecuzioniModelli : public AmbienteEsecuzioniModelli {
protected:
    // The articles of the filter cases and a one-line text template of their codes, to a file.
    void articoliDelFiltro() {
        // "a01" cannot sit beside "A01" in the table: the code table below has it.
        for (const char* codice : {"A01", "AX1", "AB1C", "B01", "A0"})
            articolo(QLatin1String(codice));
        // Under the group filter 05 the expected articles are G2 and G4: an empty group passes
        // like an equal one, while NULL and 07 are left out.
        const struct {
            const char* codice;
            QVariant gruppo;
        } gruppi[] = {{"G1", QVariant()}, {"G2", ""}, {"G3", "07"}, {"G4", "05"}};
        for (const auto& g : gruppi)
            articolo(QLatin1String(g.codice), QVariant(), "cod_grumerc", {g.gruppo});
        // Under the format filter 0,75 the values are compared as numbers, so 0,750 passes as
        // well. Zero also passes, while 1 and NULL do not.
        const struct {
            const char* codice;
            QVariant formato;
        } formati[] = {
            {"F1", "0,75"}, {"F2", "0,750"}, {"F3", "0"}, {"F4", "1"}, {"F5", QVariant()}};
        for (const auto& f : formati)
            articolo(QLatin1String(f.codice), QVariant(), "cod_grumerc, des_campo_libero4",
                     {QVariant(), f.formato});
        // The whole placeholder, digits included, gives the width of a field: "1#####" is six
        // characters, so A01 is written as "A01" and three blanks. That is why the filter test
        // trims the lines it reads.
        modello("cod.txt", "1#####\n");
        stampaScelta("cod.txt");
    }
};

TEST_F(EsecuzioniModelli, IlFiltroDegliArticoliPrendeQuelliAttesi) {
    articoliDelFiltro();
    const struct {
        const char* maschera;
        const char* gruppo;
        const char* formato;
        QStringList codici;
    } casi[] = {
        {"A*1", "", "", {"A01", "AB1C", "AX1"}},
        {"***************", "05", "", {"G2", "G4"}},
        {"", "", "0,75", {"F1", "F2", "F3"}},
    };
    for (const auto& caso : casi) {
        run.Sel_Su_Cod_Art = QLatin1String(caso.maschera);
        selezioni.Gruppo = QLatin1String(caso.gruppo);
        selezioni.Dim_Pezzatura = QLatin1String(caso.formato);
        // PrRiga goes on counting from its last value, so without this the second case would start
        // at 3 and not at 0.
        run.PrRiga = 0;
        apri(Dispositivo::File);
        EXPECT_EQ(corri("1"), 0);
        QStringList codici;
        for (const QString& riga : righeFile())
            codici.append(riga.trimmed());
        // The order counts too: AX1 is inserted before AB1C but expected after it, because the
        // articles come out by code.
        EXPECT_EQ(codici, caso.codici) << caso.maschera << caso.gruppo << caso.formato;
        EXPECT_EQ(run.PrRiga, caso.codici.size()) << caso.maschera;
    }
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join("|").toStdString();
}

// The mask decides how many positions are compared. "A*1" looks at three, so AB1C passes with A,
// any character and 1, and its C is not looked at. A0 fails because there is no third character to
// equal 1, but an asterisk accepts a missing position: fifteen of them let the single letter Z
// through.
TEST(FiltroArticoliModelli, LaMascheraConfrontaOgniPosizioneMaiuscoleComprese) {
    ScriptedDialoghi dialoghi;
    const struct {
        const char* maschera;
        const char* codice;
        qint16 salta;
    } casi[] = {
        {"A*1", "A01", 0}, {"A*1", "AX1", 0}, {"A*1", "AB1C", 0},          {"A*1", "B01", 1},
        {"A*1", "A0", 1},  {"A*1", "a01", 1}, {"***************", "Z", 0}, {"", "Z", 0},
    };
    for (const auto& caso : casi) {
        ModelliDocumento::Articolo articolo;
        articolo[ModelliDocumento::ColArticolo::Cod_Art] = QString::fromLatin1(caso.codice);
        // 0 keeps the article and 1 skips it. The empty selections leave the other filters out of
        // play, so the mask alone decides.
        EXPECT_EQ(
            StampeDocumenti::Filtra_Articoli(articolo, QLatin1String(caso.maschera), {}, dialoghi),
            caso.salta)
            << caso.maschera << " " << caso.codice;
    }
    EXPECT_TRUE(dialoghi.testi().isEmpty());
}

// A value that cannot be turned into a number costs only its own article: A1 is dropped with one
// message, and the run goes on to print A2.
TEST_F(EsecuzioniModelli, UnFormatoCheNonENumeroLasciaFuoriLArticoloConLaSegnalazione) {
    articolo("A1", QVariant(), "des_campo_libero4", {"grande"});
    articolo("A2", QVariant(), "des_campo_libero4", {"0,75"});
    modello("cod.txt", "1#####\n");
    stampaScelta("cod.txt");
    selezioni.Dim_Pezzatura = "0,75";
    apri(Dispositivo::File);
    corri("1");
    EXPECT_EQ(righeFile(), QStringList{"A2    "});
    ASSERT_EQ(dialoghi.testi().size(), 1);
    EXPECT_TRUE(dialoghi.testi().first().contains("Filtra_Articoli"));
}

// A2 falls on the category and A3 on the supplier. A4 has a supplier code that begins with F01 and
// holds quotes; it must be compared as one whole value, and so it does not match F01.
TEST_F(EsecuzioniModelli, IlFornitoreRestringeLaLetturaEIlFiltroLaCategoria) {
    articolo("A1", QVariant(), "cod_fornitore, des_campo_libero3", {"F01", "DOC"});
    articolo("A2", QVariant(), "cod_fornitore, des_campo_libero3", {"F01", "IGT"});
    articolo("A3", QVariant(), "cod_fornitore, des_campo_libero3", {"F02", "DOC"});
    articolo("A4", QVariant(), "cod_fornitore, des_campo_libero3", {"F01' OR '1'='1", "DOC"});
    modello("cod.txt", "1#####\n");
    stampaScelta("cod.txt");
    selezioni.Fornitore = "F01";
    selezioni.Cat_Produz = "DOC";
    apri(Dispositivo::File);
    corri("1");
    EXPECT_EQ(righeFile(), QStringList{"A1    "});
}

TEST_F(EsecuzioniModelli, IlGradoAlcolicoRestringeLaLettura) {
    articolo("A1", QVariant(), "des_campo_libero6", {"12"});
    articolo("A2", QVariant(), "des_campo_libero6", {"13"});
    // An article with no alcohol value is left out without any message.
    articolo("A3", QVariant(), "des_campo_libero6", {QVariant()});
    modello("cod.txt", "1#####\n");
    stampaScelta("cod.txt");
    selezioni.Grado_Alcol = "12";
    apri(Dispositivo::File);
    corri("1");
    EXPECT_EQ(righeFile(), QStringList{"A1    "});
    EXPECT_TRUE(dialoghi.testi().isEmpty());
}

TEST_F(EsecuzioniModelli, StampaAScelta) {
    articolo("A1", "UNO");
    articolo("A2", "DUE");
    modello("cod.txt", "1#####\n");
    stampaScelta("cod.txt");
    selezioni.St_a_Scelta = true;

    // No throughout: nothing made, nothing counted.
    dialoghi.rispondi(Dialoghi::Risposta::No);
    // Answers are used in the order they are queued, one for each article that passes the filters.
    dialoghi.rispondi(Dialoghi::Risposta::No);
    apri(Dispositivo::File);
    EXPECT_EQ(corri("1"), 0);
    EXPECT_TRUE(righeFile().isEmpty());
    EXPECT_EQ(run.PrRiga, 0);
    ASSERT_EQ(dialoghi.voci().size(), 2);
    const auto& domanda = dialoghi.voci().first();
    EXPECT_EQ(domanda.testo, "L'Articolo <A1 - UNO>  soddisfa le selezioni impostate.  Vuoi "
                             "trattarlo ?");
    EXPECT_EQ(domanda.titolo, "Stampa Pilotata");
    EXPECT_EQ(domanda.icona, Dialoghi::Icona::Nessuna);
    EXPECT_EQ(domanda.pulsanti, ScriptedDialoghi::Pulsanti::SiNoAnnulla);

    // Cancel at the first article: no document, the article counted.
    dialoghi.svuota();
    dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    apri(Dispositivo::File);
    corri("1");
    EXPECT_TRUE(righeFile().isEmpty());
    EXPECT_EQ(run.PrRiga, 1);
    // There are two articles but only one question: Cancel ends the loop before A2 is reached.
    EXPECT_EQ(dialoghi.voci().size(), 1);

    // No, then Yes.
    run.PrRiga = 0;
    dialoghi.rispondi(Dialoghi::Risposta::No);
    dialoghi.rispondi(Dialoghi::Risposta::Si);
    apri(Dispositivo::File);
    corri("1");
    EXPECT_EQ(righeFile(), QStringList{"A2    "});
    EXPECT_EQ(run.PrRiga, 1);
    EXPECT_EQ(pannello.last(), "In stampa:Articolo <A2 - DUE> ");
    EXPECT_EQ(dialoghi.nonPreviste(), 0);
}

TEST_F(EsecuzioniModelli, StampaAScelteChiedeConLaLetturaDegliArticoliChiusa) {
    articolo("A1", "UNO");
    articolo("A2", "DUE");
    articolo("A3", "TRE");
    modello("cod.txt", "1#####\n");
    stampaScelta("cod.txt");
    selezioni.St_a_Scelta = true;
    // Another workstation, which waits for no lock, posts while each question is on screen.
    SpecificaConnessione senzaAttesa;
    senzaAttesa.nomeServer = server();
    senzaAttesa.nomeDatabase = QStringLiteral("QAZI001");
    // The run cannot go on until the callback returns, so a wait for a lock held by the run would
    // never end. With no wait, such a lock shows up at once as an error in registrazioni.
    senzaAttesa.attesaBlocchiSecondi = 0;
    Db altra;
    ASSERT_TRUE(altra.apri(senzaAttesa).ok());
    altra.altraPostazione(true);
    QList<int> lettureAperte;
    QStringList registrazioni;
    // Called while each question is on screen. The lambda holds references to locals of this test,
    // so no question may be asked once the test body has ended.
    dialoghi.allaVoce([&] {
        lettureAperte.append(Db::lettureAperte());
        const SqlServerDiProva::DellaProva dellaProva;
        Transazione t(altra);
        // One error variable is carried through begin, update and commit. A step that fails skips
        // those after it, and its description is what gets recorded.
        DbError e = t.errore();
        if (e.ok())
            e = altra
                    .esegui("UPDATE MG_ARTBASE SET des_articolo = ? WHERE cod_art = 'A3'",
                            {QStringLiteral("TRE BIS")})
                    .errore;
        if (e.ok())
            e = t.conferma();
        registrazioni.append(e.ok() ? QStringLiteral("ok") : e.descrizione);
    });
    dialoghi.rispondi(Dialoghi::Risposta::Si);
    dialoghi.rispondi(Dialoghi::Risposta::No);
    dialoghi.rispondi(Dialoghi::Risposta::Si);
    apri(Dispositivo::File);
    EXPECT_EQ(corri("1"), 0);
    EXPECT_EQ(righeFile(), (QStringList{"A1    ", "A3    "}));
    // One entry for each of the three questions: no read was open during any of them.
    EXPECT_EQ(lettureAperte, (QList<int>{0, 0, 0}));
    EXPECT_EQ(registrazioni, QStringList(3, QStringLiteral("ok")));
    // The articles were read before the first question: the third is the one read then.
    EXPECT_EQ(dialoghi.voci().last().testo,
              "L'Articolo <A3 - TRE>  soddisfa le selezioni impostate.  Vuoi trattarlo ?");
}

TEST_F(EsecuzioniModelli, LInputLiberoNonLeggeArticoliEFaUnDocumento) {
    articolo("A1", "UNO");
    modello("libero.txt", "Documento 2######\n");
    stampaScelta("libero.txt");
    // A mask of a single @ selects free input. The article loop is passed over and one document is
    // merged without an article, so field 2 prints as seven blanks and nothing is counted.
    run.Sel_Su_Cod_Art = "@";
    apri(Dispositivo::File);
    EXPECT_EQ(corri("1"), 0);
    EXPECT_EQ(righeFile(), QStringList{"Documento        "});
    EXPECT_EQ(run.PrRiga, 0);
    EXPECT_EQ(pannello, QStringList{"In stampa:INPUT LIBERO "});
}

TEST_F(EsecuzioniModelli, CopieEPaginaOgniDueStampeSoloSullaStampante) {
    articolo("A1", "UNO");
    // The \P2 line is not printed itself; it asks for a new page after every two copies. Ten lines
    // in three copies give 30 lines in the file, where the page change has no effect, and on the
    // printer one page of 20 lines and one of 10.
    QByteArray testo = "\\P2\n";
    for (int i = 1; i <= 10; ++i)
        testo += "Riga " + QByteArray::number(i) + " 1#####\n";
    modello("copie.txt", testo);
    stampaScelta("copie.txt");

    run.Copie_Scambio = 3;
    apri(Dispositivo::File);
    corri("1");
    const QStringList righe = righeFile();
    ASSERT_EQ(righe.size(), 30);
    EXPECT_EQ(righe.mid(0, 10), righe.mid(10, 10));
    EXPECT_EQ(righe.mid(0, 10), righe.mid(20, 10));
    EXPECT_EQ(righe.at(9), "Riga 10 A1    ");
    EXPECT_EQ(run.Numero_Righe_Pagina, 0);

    run.PrRiga = 0;
    apri(Dispositivo::Stampa);
    corri("1");
    // The device is closed before the pages are read, so that the last page is complete.
    chiudi_dispositivo(*stampa);
    const auto pagine = stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 2);
    EXPECT_EQ(pagine.at(0).size(), 20);
    EXPECT_EQ(pagine.at(1).size(), 10);
}

TEST_F(EsecuzioniModelli, UnaCopiaSolaOZeroStampanoIlDocumentoUnaVolta) {
    articolo("A1", "UNO");
    modello("una.txt", "Riga 1#####\n");
    stampaScelta("una.txt");
    for (qint16 copie : {0, 1}) {
        run.Copie_Scambio = copie;
        // The counter and the page lines are put back, so that the turn with one copy starts from
        // the same state as the turn with zero.
        run.PrRiga = 0;
        run.Righe_Pagina.clear();
        run.Numero_Righe_Pagina = 0;
        apri(Dispositivo::File);
        corri("1");
        EXPECT_EQ(righeFile(), QStringList{"Riga A1    "}) << copie;
    }
}

TEST_F(EsecuzioniModelli, UnDocumentoSiRifaSoloDopoIlTastoFineDelDialogo) {
    articolo("A1", "UNO");
    articolo("A2", "DUE");
    // Field 162 takes its text from the variables dialog and is eight characters wide. When no
    // dialog is shown it prints as eight underscores.
    modello("rifa.txt", "1##### 162#####\n");
    stampaScelta("rifa.txt");
    run.Copie_Scambio = 1;

    // No dialog shown: a repetition left over from before is not carried out.
    run.Ripeti_Documento = 1;
    apri(Dispositivo::File);
    corri("1");
    EXPECT_EQ(righeFile(), (QStringList{"A1     ________", "A2     ________"}));

    // The dialog ended with its end button makes the same document again.
    run.PrRiga = 0;
    run.Input_Var_Lib = true;
    // The -1 is the end button: A1 is made again and the repeat takes the next answer, SECONDA.
    // That answer has no -1, so the run moves on and TERZA goes to A2.
    variabili.rispondi("PRIMA", -1);
    variabili.rispondi("SECONDA");
    variabili.rispondi("TERZA");
    apri(Dispositivo::File);
    corri("1");
    EXPECT_EQ(righeFile(), (QStringList{"A1     PRIMA   ", "A1     SECONDA ", "A2     TERZA   "}));
    // Three lines were written but two articles counted: making a document again does not add to
    // PrRiga.
    EXPECT_EQ(run.PrRiga, 2);
}

// A missing template does not stop the article loop. Each article gives its own message and is
// still counted, and the failure shows in the return value 1.
TEST_F(EsecuzioniModelli, SenzaModelloIlMessaggioVieneAdOgniArticolo) {
    articolo("A1");
    articolo("A2");
    stampaScelta("manca.txt");
    apri(Dispositivo::File);
    EXPECT_EQ(corri("1"), 1);
    EXPECT_EQ(dialoghi.testi(),
              QStringList(2, "Il file immagine <manca.txt> non è stato trovato. Impossibile "
                             "proseguire."));
    EXPECT_EQ(run.PrRiga, 2);
}

TEST_F(EsecuzioniModelli, LAnagraficaFaUnDocumento) {
    parte("000123", "ROSSI & C. SRL");
    // The field is 18 characters wide, so the 14 of the name are followed by four blanks.
    modello("lettera.txt", "Spett. 203###############\n");
    stampaScelta("lettera.txt");
    selezioni.Codice = "000123";
    apri(Dispositivo::File);
    EXPECT_EQ(corri("2"), 0);
    EXPECT_EQ(righeFile(), QStringList{"Spett. ROSSI & C. SRL    "});
    EXPECT_EQ(run.PrRiga, 1);
    EXPECT_EQ(pannello, QStringList{"In stampa:Anagrafica <000123 - ROSSI & C. SRL> "});

    // A code naming no party makes nothing; a missing template says so once.
    run.PrRiga = 0;
    selezioni.Codice = "999999";
    apri(Dispositivo::File);
    EXPECT_EQ(corri("2"), 0);
    EXPECT_TRUE(righeFile().isEmpty());
    EXPECT_EQ(run.PrRiga, 0);
    selezioni.Codice = "000123";
    stampaScelta("manca.txt");
    EXPECT_EQ(corri("2"), 1);
    // The single message belongs to the missing template, so the unknown code 999999 gave none.
    EXPECT_EQ(dialoghi.testi().size(), 1);
}

// Movement runs.

TEST_F(EsecuzioniModelli, BloccoRigheConStampaAScelta) {
    movimento("000123", {{"R1", 1}, {"R2", 2}, {"R3", 3}, {"R4", 4}, {"R5", 5}});
    modello("blocco.txt", "Righe\n999# 52####\n999# 52####\n999# 52####\n");
    // With "51" as second argument and 999 lines in the template, the rows of the movement share
    // one document. Without them, as in the tests further down, each row makes a document of its
    // own.
    stampaScelta("blocco.txt", "51");
    selezioni.St_a_Scelta = true;
    // The answers go to R1, R2, R3 and R4. A refused row takes no line of the block, so R3 follows
    // R1 directly. Cancel at R4 ends the choice: R5 is never asked about, the third line stays
    // blank, and the rows already accepted are still printed.
    for (auto r : {Dialoghi::Risposta::Si, Dialoghi::Risposta::No, Dialoghi::Risposta::Si,
                   Dialoghi::Risposta::Annulla})
        dialoghi.rispondi(r);
    apri(Dispositivo::File);
    EXPECT_EQ(corri("3"), 0);
    EXPECT_EQ(righeFile(), (QStringList{"Righe", "   1 R1    ", "   3 R3    ", "           "}));
    EXPECT_EQ(run.PrRiga, 2);
    EXPECT_EQ(run.Righe_Selezionate, (QList<qint32>{1, 3}));
    ASSERT_EQ(dialoghi.voci().size(), 4);
    // This question has one blank before "soddisfa", while the one of the article run has two;
    // both are compared to the letter.
    EXPECT_EQ(dialoghi.voci().at(1).testo,
              "L'Articolo <R2 - DESCR R2> soddisfa le selezioni impostate.  Vuoi trattarlo ?");
    EXPECT_EQ(pannello.last(), "Articolo in stampa:Articolo <R3 - DESCR R3> ");
}

TEST_F(EsecuzioniModelli, BloccoRigheSenzaLimiteDiRighe) {
    QList<std::pair<QString, double>> righe;
    for (int i = 1; i <= 150; ++i)
        righe.append({QStringLiteral("R%1").arg(i), i});
    movimento("000123", righe);
    QByteArray testo;
    for (int i = 0; i < 151; ++i)
        testo += "999# 52####\n";
    modello("lungo.txt", testo);
    stampaScelta("lungo.txt", "51");
    apri(Dispositivo::File);
    // Taken after the rows have been inserted, so that the difference counts the statements of the
    // run alone.
    const quint64 prima = azienda.istruzioniEseguite();
    corri("3");
    // The block takes its rows from the run's one read of the movement, not a query each.
    EXPECT_LT(azienda.istruzioniEseguite() - prima, 150u);
    const QStringList scritte = righeFile();
    ASSERT_EQ(scritte.size(), 151);
    // The number is set right in four places and the code left in six: row 7 is expected as three
    // blanks, "7", a blank, "R7" and four blanks.
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(scritte.at(i - 1), QStringLiteral("%1 R%2").arg(i, 4).arg(i, -5)) << i;
    EXPECT_EQ(scritte.at(150), QString(11, u' '));
    EXPECT_EQ(run.PrRiga, 150);
}

TEST_F(EsecuzioniModelli, UnDocumentoPerRigaConIlCodiceDiRiferimento) {
    const QByteArray rtf = "{\\rtf1 52#### 55#####\\par\n}\n";
    modello("riga.rtf", rtf);
    stampaScelta("riga.rtf");
    // Keeps each document under a name of its own, built here from customer, row number, article
    // code and template.
    run.Salva_File = true;
    movimento("000123", {{"R1", 1}, {"R/2", 2}, {"R3", 3}});
    EXPECT_EQ(corri("3"), 0);
    EXPECT_EQ(run.PrRiga, 3);
    EXPECT_EQ(aperti(), (QStringList{"000123_1_R1_riga.rtf", "000123_2_R_2_riga.rtf",
                                     "000123_3_R3_riga.rtf"}));
    // The slash is replaced in the file name only; the text keeps R/2. Lines end in CR LF although
    // the template has a bare LF.
    EXPECT_EQ(documento("000123_2_R_2_riga.rtf"), "{\\rtf1 R/2       2,00\\par\r\n}\r\n");
}

TEST_F(EsecuzioniModelli, SenzaClienteIlRiferimentoELaCausaleDellaPrimaRiga) {
    modello("riga.rtf", "{\\rtf1 52####\\par\n}\n");
    stampaScelta("riga.rtf");
    run.Salva_File = true;
    // With no customer the name is made from VEN and the template alone. It is the same for all
    // three rows, so each document replaces the one before: three openings, one file, and R3 as
    // its content.
    movimento(QVariant(), {{"R1", 1}, {"R2", 2}, {"R3", 3}}, "VEN");
    corri("3");
    EXPECT_EQ(aperti(), QStringList(3, "VEN_riga.rtf"));
    EXPECT_EQ(fileDocumenti(), QStringList{"VEN_riga.rtf"});
    EXPECT_EQ(documento("VEN_riga.rtf"), "{\\rtf1 R3    \\par\r\n}\r\n");
}

// The return values are the other way round from the article run. A missing template gives one
// message and 0, with no row counted, while a movement that has no header gives 1.
TEST_F(EsecuzioniModelli, MovimentoSenzaModelloOSenzaTestata) {
    movimento("000123", {{"R1", 1}});
    stampaScelta("manca.txt");
    apri(Dispositivo::File);
    EXPECT_EQ(corri("3"), 0);
    EXPECT_EQ(run.PrRiga, 0);
    EXPECT_EQ(dialoghi.testi().size(), 1);

    modello("c.txt", "52####\n");
    stampaScelta("c.txt");
    selezioni.prgMovimento = "2";
    EXPECT_EQ(corri("3"), 1);
    EXPECT_EQ(run.PrRiga, 0);
    EXPECT_TRUE(righeFile().isEmpty());
}

TEST_F(EsecuzioniModelli, StampaAScelteSenzaBloccoAnnullataAllaPrimaRiga) {
    movimento("000123", {{"R1", 1}, {"R2", 2}});
    modello("c.txt", "52####\n");
    stampaScelta("c.txt");
    selezioni.St_a_Scelta = true;
    // Cancel at the first row leaves the count at 0, whereas in the article run the article at
    // which Cancel is given is counted.
    dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    apri(Dispositivo::File);
    EXPECT_EQ(corri("3"), 0);
    EXPECT_EQ(run.PrRiga, 0);
    EXPECT_TRUE(righeFile().isEmpty());
}

} // namespace

namespace {

// The golden documents: a delivery note from a text template and labels from an RTF one.
class DocumentiCampione : public AmbienteEsecuzioniModelli {
protected:
    void ddt() {
        parte("000123", "ROSSI & C. SRL");
        esegui(azienda,
               "INSERT INTO MG_MOVMAGT (prg_movimento, cod_clifor_c, des_num_doc, sig_serie_doc, "
               "dat_doc) VALUES (1, '000123', '125', 'B', '2024-03-15')");
        const struct {
            int riga;
            const char* articolo;
            double quantita;
        } righe[] = {{1, "ART1", 12}, {2, "ART2", 0.5}};
        for (const auto& r : righe)
            esegui(azienda,
                   "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                   "ind_tiporiga, cod_art, qta_merce) VALUES (1, ?, ?, 'A', ?, ?)",
                   {r.riga, r.riga, QLatin1String(r.articolo), r.quantita});
        // The line that opens with an asterisk does not reach the output, and where \I1 stands the
        // output has an empty line. The lone # of the last line is not a field and is printed as
        // it is. There are three 999 lines for two rows, so the last one must come out blank.
        modello("ddt.txt", "*DDT di prova\r\n"
                           "Cliente: 203####################\r\n"
                           "Documento: 104#####103## del 105#######\r\n"
                           "999# 52######## 55#######\r\n"
                           "999# 52######## 55#######\r\n"
                           "999# 52######## 55#######\r\n"
                           "\\I1\r\n"
                           "Pagina #\r\n");
        stampaScelta("ddt.txt", "51");
        selezioni.prgMovimento = "1";
    }

    void etichette() {
        // These values hold characters that mean something to a path or to RTF: dots, slash and
        // blank in the codes, braces and backslashes in the descriptions.
        articolo("../Z1", "ACETO");
        articolo("A001", "VINO ROSSO {RISERVA}");
        articolo("B 02", "OLIO \\EXTRA\\");
        modello("etich.rtf",
                "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\n"
                "\\f0\\fs20 Codice: 1######## Descrizione: 2###################\\par\n"
                "Stampato il 151#######\\par\n"
                "}\n");
        stampaScelta("etich.rtf");
    }

    static bool graffeBilanciate(const QByteArray& rtf) {
        int livello = 0;
        for (qsizetype i = 0; i < rtf.size(); ++i) {
            if (rtf[i] == '\\')
                ++i;
            else if (rtf[i] == '{')
                ++livello;
            else if (rtf[i] == '}' && --livello < 0)
                return false;
        }
        // A closing brace that comes too early has already returned false, so "}{" fails even
        // though its counts are equal.
        return livello == 0;
    }
};

// The trailing blanks are part of the check, since each field fills its full width: 125 takes
// eight places and "/B" five. The blank row is 25 long: 4 + 1 + 10 + 1 + 9.
const QStringList kDdtCampione = {
    "Cliente: ROSSI & C. SRL" + QString(9, u' '),
    "Documento: 125     /B    del 15/03/2024",
    "   1 ART1           12,00",
    "   2 ART2            0,50",
    QString(25, u' '),
    "",
    "Pagina # ",
};

TEST_F(DocumentiCampione, IlDdtDiTestoSulFile) {
    ddt();
    apri(Dispositivo::File);
    EXPECT_EQ(corri("3"), 0);
    EXPECT_EQ(righeFile(), kDdtCampione);
    EXPECT_EQ(run.PrRiga, 2);
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join("|").toStdString();
}

TEST_F(DocumentiCampione, LeEtichetteRtfSalvateConNomiSicuri) {
    etichette();
    run.Salva_File = true;
    EXPECT_EQ(corri("1"), 0);
    EXPECT_EQ(run.PrRiga, 3);
    // Each character that does not suit a file name becomes an underscore: the three of "../" give
    // "___Z1", and the blank in "B 02" gives "B_02".
    EXPECT_EQ(fileDocumenti(),
              (QStringList{"A001_etich.rtf", "B_02_etich.rtf", "___Z1_etich.rtf"}));
    // No other entry may appear here: with "../" left in the name, the first label would have been
    // written one level above the documents folder.
    EXPECT_EQ(QDir(lavoro.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"documenti", "img"}));
    // Documents are opened in the order of the article codes, where "../Z1" comes first. The
    // folder listing above has another order.
    EXPECT_EQ(aperti(), (QStringList{"___Z1_etich.rtf", "A001_etich.rtf", "B_02_etich.rtf"}));
    const struct {
        const char* nome;
        const char* seconda;
    } attesi[] = {
        {"A001_etich.rtf",
         "\\f0\\fs20 Codice: A001      Descrizione: VINO ROSSO \\{RISERVA\\}\\par"},
        {"B_02_etich.rtf",
         "\\f0\\fs20 Codice: B 02      Descrizione: OLIO \\\\EXTRA\\\\        \\par"},
    };
    for (const auto& atteso : attesi) {
        const QByteArray rtf = documento(QLatin1String(atteso.nome));
        EXPECT_TRUE(rtf.endsWith("\r\n")) << atteso.nome;
        // With the CR LF pairs taken out, any LF still there is one written without its CR.
        EXPECT_FALSE(QByteArray(rtf).replace("\r\n", "").contains('\n')) << atteso.nome;
        const QList<QByteArray> righe = documento(QLatin1String(atteso.nome)).split('\n');
        // Four lines, each ended by LF, split into five pieces, the last one empty. The CR stays
        // at the end of each piece, which is why the expected texts below carry it.
        ASSERT_EQ(righe.size(), 5) << atteso.nome;
        EXPECT_EQ(righe.at(1), QByteArray(atteso.seconda) + '\r') << atteso.nome;
        EXPECT_EQ(righe.at(2), "Stampato il 31/12/2024\\par\r") << atteso.nome;
        EXPECT_TRUE(graffeBilanciate(documento(QLatin1String(atteso.nome)))) << atteso.nome;
    }
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join("|").toStdString();
}

// All labels share the name of the template, so each one replaces the last. The file is opened
// three times and ends up holding B 02, the last code.
TEST_F(DocumentiCampione, SenzaSalvareOgniEtichettaVaInEtich) {
    etichette();
    EXPECT_EQ(corri("1"), 0);
    EXPECT_EQ(fileDocumenti(), QStringList{"etich.rtf"});
    EXPECT_EQ(aperti(), QStringList(3, "etich.rtf"));
    EXPECT_TRUE(documento("etich.rtf").contains("Codice: B 02 "));
}

// The desktop's program holds each document open, as an office suite does with its lock file.
class DesktopCheBlocca final : public Desktop {
public:
    explicit DesktopCheBlocca(QString cartella) : cartella_(std::move(cartella)) {}
    QStringList aperti;
    bool apri(const QUrl& indirizzo) override {
        const QString nome = QFileInfo(indirizzo.toLocalFile()).fileName();
        aperti.append(nome);
        // The lock file is closed on return but not removed, so it is still in the folder when the
        // next document wants the same name. For etich.rtf it is called ".~lock.etich.rtf#".
        QFile blocco(unisciPercorso(cartella_, QStringLiteral(".~lock.") + nome + u'#'));
        return blocco.open(QIODevice::WriteOnly);
    }

private:
    QString cartella_;
};

TEST_F(DocumentiCampione, IlDocumentoPrecedenteApertoFermaLaStampaSuAnnulla) {
    etichette();
    DesktopCheBlocca blocca(documenti);
    // The run keeps using this pointer, so it must be set before corri() and blocca must live
    // until the run is over.
    desktopRun = &blocca;
    dialoghi.rispondiOk(false);
    // 2 tells that the run was stopped, here before the second label was written.
    EXPECT_EQ(corri("1"), 2);
    EXPECT_EQ(blocca.aperti, QStringList{"etich.rtf"});
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci().first().titolo, "Stampa documento successivo");
    EXPECT_TRUE(dialoghi.voci().first().testo.endsWith(
        "(Il documento precedente <etich.rtf> deve essere chiuso)"));
    EXPECT_EQ(dialoghi.voci().first().pulsanti, ScriptedDialoghi::Pulsanti::OkAnnulla);
    // The first label stays as written.
    EXPECT_TRUE(documento("etich.rtf").contains("Codice: ../Z1 "));
}

TEST_F(DocumentiCampione, UnModelloFuoriDallaCartellaNonVieneLetto) {
    etichette();
    // The file really exists, one level above the templates folder, so "not found" can only come
    // from the way the name is handled.
    QFile segreto(lavoro.filePath("secret.rtf"));
    ASSERT_TRUE(segreto.open(QIODevice::WriteOnly));
    segreto.write("{\\rtf1 1####}\n");
    segreto.close();
    stampaScelta("../secret.rtf");
    // Narrows the run to one article: a missing template gives its message once for each article.
    run.Sel_Su_Cod_Art = "A001";
    EXPECT_EQ(corri("1"), 1);
    EXPECT_EQ(dialoghi.testi(), QStringList{"Il file immagine <../secret.rtf> non è stato "
                                            "trovato. Impossibile proseguire."});
    EXPECT_TRUE(fileDocumenti().isEmpty());
    EXPECT_TRUE(aperti().isEmpty());
}

TEST_F(DocumentiCampione, SenzaCartellaDeiDocumentiLaStampaSiFermaSubito) {
    etichette();
    run.Path_File_Rtf = lavoro.filePath("manca");
    // Unlike a missing template, a missing folder ends the loop at the first article: one message
    // for three labels, and a count of 1 because that article had already been counted.
    EXPECT_EQ(corri("1"), 2);
    ASSERT_EQ(dialoghi.testi().size(), 1);
    EXPECT_TRUE(dialoghi.testi().first().startsWith("Attenzione, Non Esiste la cartella <" +
                                                    lavoro.filePath("manca") +
                                                    "> Impossibile Proseguire"));
    EXPECT_EQ(run.PrRiga, 1);
    EXPECT_TRUE(aperti().isEmpty());
}

} // namespace

namespace {

using DocumentiDemo = AziendaDemoDiProva;

// The demo company with the program's own templates: the delivery note of the DDV of 20/04/2026.
TEST_F(DocumentiDemo, IlDdtClienteDelDdvDiAprile) {
    DesktopRegistrato desktop;
    QTemporaryDir cartella;
    StatoStampa stampa(dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini")));
    CacheLetture cache(contestoHost(QStringLiteral("3")));
    ModelliDocumento::RisolutoreCampi risolutore(cache, QStringLiteral("3"), {});
    InputVariabiliRegistrato variabili;
    // Filled by hand with the values that the other tests choose through stampaScelta(): template,
    // text output and the row field for the 999 lines.
    StampeDocumenti::ContestoFusione c;
    c.Tipo_Lavoro = QStringLiteral("3");
    c.Path_File_Img = CartelleProva::risorse() + QStringLiteral("/img");
    c.nomeModello = QStringLiteral("ddt.txt");
    c.Stampa_Rtf = 0;
    c.Campo_999 = QStringLiteral("51");
    c.Dt_Stampa = QStringLiteral("20/04/2026");
    const QString file = cartella.filePath(QStringLiteral("ddt.txt"));
    stampa.dispositivo.Dispositivo_Stampa = Dispositivo::File;
    // The answer must be queued before Init_Dispositivo, which asks for the file name.
    dialoghi.scegliFile(file);
    ASSERT_EQ(Init_Dispositivo(stampa, 132), 0);
    // The run counts its rows in c through this object, so c must outlive it and c.PrRiga can be
    // read at the end.
    StampeDocumenti::AmbienteFusione fusione{c, risolutore, variabili, dialoghi, desktop, &stampa};
    StampeDocumenti::AmbienteModello run{fusione, risolutore, cache, {}};
    StampeDocumenti::SelezioniModello selezioni;
    selezioni.prgMovimento = QStringLiteral("4");
    EXPECT_EQ(StampeDocumenti::Esamina_MG_MOVMAGR(run, selezioni), 0);
    // Closing comes before reading, so that the file holds all that was printed.
    ASSERT_TRUE(chiudi_dispositivo(stampa));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString testo = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(testo.contains("Data: 20/04/2026")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("Destinatario: Enoteca Langhe S.n.c.")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("   1 VRB075")) << testo.toStdString();
    EXPECT_GT(c.PrRiga, 0);
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join("|").toStdString();
}

} // namespace
