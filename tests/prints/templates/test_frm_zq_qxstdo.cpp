/*
 * Tests the document printing window for its three work modes: "1" articles, "2" parties and "3"
 * warehouse movements. A test first writes its rows (record "008", document types, print
 * definitions), then opens the window with apri, drives its controls and reads back the window's
 * state, the dialogs, the printer or the database. The rows come first because the window reads
 * them while it opens; a later change to them needs a new opening or a return from the parameters
 * window to show. Real print runs are replaced by a recording one, so the checks concern what the
 * window hands over, what it takes back and when it opens or closes the device.
 */
#include "AmbienteStampaDocumenti.h"

#include "core/Dispositivo.h"
#include "core/ImpostazioniModelli.h"
#include "hostdb/CacheLetture.h"
#include "platform/Dialoghi.h"

namespace {

using StampeDocumenti::ContestoEsecuzione;
using StampeDocumenti::EsecuzioniDocumenti;

// Builds the fixed-width start-up key: type in 10 characters, movement right-aligned in 10, number
// in 10, series in 3. So ("DDT", "1234", "45", "A") gives "DDT" and 7 spaces, 6 spaces and "1234",
// "45" and 8 spaces, "A" and 2 spaces, 33 characters in all. The padding does not truncate, so a
// longer part would shift the ones after it.
QString chiave(const QString& tipo, const QString& movimento, const QString& numero,
               const QString& serie) {
    return tipo.leftJustified(10, u' ') + movimento.rightJustified(10, u' ') +
           numero.leftJustified(10, u' ') + serie.leftJustified(3, u' ');
}

// Adds to the shared printing environment a run that records its calls instead of printing.
// GoogleTest builds a new object for each test, so the counters and settings below start afresh,
// but they add up over several openings within one test.
class FrmZqQXSTDOProva : public AmbienteStampaDocumenti {
protected:
    // The calls of the recording run, and what it does.
    int esecuzioni = 0;
    // Copies taken when the run is entered, before it changes the selections, so they show what
    // the window passed and not what the run wrote back.
    QList<StampeDocumenti::SelezioniDocumenti> selezioniViste;
    // Becomes the run's row count; 0 makes the run count as empty, which is what brings up the
    // message about no matching records.
    qint32 righeDaContare = 1;
    // Fatta stands for a completed run; a test sets Fermata to act out a stopped one.
    qint16 esitoEsecuzione = StampeDocumenti::Salta::Fatta;
    bool scriviRiga = false;

    // The closure holds the fixture itself, not copies of its settings. A test can therefore
    // change the row count, the outcome or the written line after apri and still affect the next
    // click on OK.
    StampeDocumenti::EsecuzioneDocumenti registrata() {
        return [this](ContestoEsecuzione& c) {
            ++esecuzioni;
            selezioniViste << c.selezioni;
            c.stato.PrRiga = righeDaContare;
            // Off by default, since a run of an RTF print gets no open device to write to.
            if (scriviRiga)
                Scrive_Riga_Dispositivo(c.suite.stampa, QStringLiteral("riga"));
            // These two changes are marks: the window must show them after the run, "5" in
            // Collo_Ini and a "#" added to the article selection. A test that runs twice has to
            // set the article selection again if it needs an exact value.
            c.selezioni.Collo_Ini = QStringLiteral("5");
            c.selezioni.Sel_Su_Cod_Art += QStringLiteral("#");
            return esitoEsecuzione;
        };
    }
    // The positions follow the work modes "1", "2" and "3". The three closures share the same
    // counter and list, so a test cannot tell from them which family ran.
    EsecuzioniDocumenti tutte() { return {registrata(), registrata(), registrata()}; }

    // Selects by text. A name that is not in the list gives index -1 and clears the selection, and
    // choosing the entry already current emits no change signal from the combo box.
    void scegliStampa(const QString& nome) {
        combo("Stampa_Sel")->setCurrentIndex(combo("Stampa_Sel")->findText(nome));
    }
};

// --- Start-up -------------------------------------------------------------------------------

TEST_F(FrmZqQXSTDOProva, DocumentKeySelectsTypeMovementAndTheLinkedPrint) {
    record008(opzioni("000001"));
    tipoDoc("DDT", "Trasporto", "DDT");
    tipoDoc("AAA", "Primo");
    // The type is linked to "DDT", which matches both "DDT" and "DDT VINO"; "FATTURA" is there as
    // the entry that must not be taken.
    for (const char* nome : {"DDT", "DDT VINO", "FATTURA"})
        definizione("3", nome, "ddt.txt");
    ASSERT_TRUE(apri("3", chiave("DDT", "1234", "45", "A")));
    EXPECT_EQ(combo("Doc_Sel")->currentText(), "DDT | Trasporto");
    EXPECT_EQ(finestra->stato().Prg_Movimento_Doc, 1234);
    EXPECT_EQ(testo("Num_Doc"), "45");
    EXPECT_EQ(testo("Alfa_Doc"), "A");
    // The later match of the linked print, not the default position 1.
    EXPECT_EQ(combo("Stampa_Sel")->currentText(), "DDT VINO");
    // Counts the openings of the parameters window; with record "008" present and a print defined
    // there is no reason to open it.
    EXPECT_EQ(par_Sta2, 0);
}

// An unknown type must not disturb the list: the first type stays selected, the blank movement
// reads as 0, and no linked print is looked for, so the filter stays empty.
TEST_F(FrmZqQXSTDOProva, KeyOfAnUnknownTypeLeavesTheFirstTypeAndNoMovement) {
    record008(opzioni());
    tipoDoc("AAA", "Primo");
    tipoDoc("DDT", "Trasporto", "DDT");
    definizione("3", "DDT", "ddt.txt");
    ASSERT_TRUE(apri("3", chiave("XXX", "", "7", "")));
    EXPECT_EQ(combo("Doc_Sel")->currentIndex(), 0);
    EXPECT_EQ(finestra->stato().Prg_Movimento_Doc, 0);
    EXPECT_EQ(finestra->stato().Filtro_Lista, "");
}

TEST_F(FrmZqQXSTDOProva, WithoutKeyTheDefaultTypeOfTheRecordAndItsPrint) {
    // The second argument is the default document type, padded with spaces to six characters; it
    // must still match the type "DDT", which here is second in the list.
    record008(opzioni("000000", "DDT   "));
    tipoDoc("AAA", "Primo");
    tipoDoc("DDT", "Trasporto", "DDT CLIENTE");
    definizione("3", "ALTRA", "a.txt");
    definizione("3", "DDT CLIENTE", "ddt.txt");
    ASSERT_TRUE(apri("3"));
    EXPECT_EQ(combo("Doc_Sel")->currentText(), "DDT | Trasporto");
    EXPECT_EQ(combo("Stampa_Sel")->currentText(), "DDT CLIENTE");
}

// Opens the window once for each work mode and checks that exactly one selection frame shows,
// together with the controls that belong to movements alone.
TEST_F(FrmZqQXSTDOProva, EachWorkModeShowsItsSelections) {
    struct Caso {
        const char* lavoro;
        const char* coda;
        bool articoli;
        bool anagrafiche;
        bool documenti;
    };
    const Caso casi[] = {
        {"1", " Anagrafe Articoli", true, false, false},
        {"2", " Anagrafiche Comuni", false, true, false},
        {"3", " Movimenti di Magazzino", false, false, true},
    };
    record008(opzioni());
    for (const char* f : {"1", "2", "3"})
        definizione(f, "STAMPA", "s.rtf");
    for (const Caso& k : casi) {
        ASSERT_TRUE(apri(k.lavoro)) << k.lavoro;
        EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Stampa Documenti da") + k.coda);
        EXPECT_EQ(visibile("Sel_da_Articoli"), k.articoli) << k.lavoro;
        EXPECT_EQ(visibile("Sel_da_Ana"), k.anagrafiche) << k.lavoro;
        EXPECT_EQ(visibile("Sel_da_Documenti"), k.documenti) << k.lavoro;
        EXPECT_EQ(c("Sel_da_Ana")->isEnabled(), k.anagrafiche) << k.lavoro;
        for (const char* nome : {"Doc_Sel", "Deposito_5", "Associa_Stampa"})
            EXPECT_EQ(visibile(nome), k.documenti) << k.lavoro << nome;
        // The list of prints ends with an empty entry for movements only; there it serves to
        // remove the print linked to a document type.
        EXPECT_EQ(voci("Stampa_Sel").last().isEmpty(), k.documenti) << k.lavoro;
        EXPECT_TRUE(visibile("Cmd_Par"));
        EXPECT_EQ(testo("Collo_Ini"), "0");
    }
    EXPECT_EQ(testo("Sel_Su_Cod_Art"), QString(15, u'*'));
}

// The template's extension decides the kind, without regard to case: "LETTERA.RTF" counts as RTF
// just like "LETTERA.rtf", while "ETICHETTA.TXT" brings up the device frames instead of the file
// option.
TEST_F(FrmZqQXSTDOProva, TemplateKindShowsItsFrames) {
    record008(opzioni());
    definizione("1", "LETTERA", "LETTERA.rtf");
    definizione("1", "LETTERA MAIUSCOLA", "LETTERA.RTF");
    definizione("1", "ETICHETTA", "ETICHETTA.TXT");
    definizione("1", "SENZA MODELLO", "");
    ASSERT_TRUE(apri("1"));
    // Until a print is activated: the RTF kind.
    EXPECT_TRUE(visibile("Salva_File"));
    EXPECT_FALSE(visibile("Frm_Dir_St"));
    struct Caso {
        const char* stampa;
        bool rtf;
    };
    // The order matters: "SENZA MODELLO" follows a text print and so expects false. Placed after
    // "LETTERA" it would have to expect true, because a print without template keeps the kind of
    // the one before.
    const Caso casi[] = {
        {"LETTERA", true},
        {"ETICHETTA", false},
        {"SENZA MODELLO", false}, // no template: the kind stays
        {"LETTERA MAIUSCOLA", true},
    };
    for (const Caso& k : casi) {
        scegliStampa(k.stampa);
        EXPECT_EQ(visibile("Salva_File"), k.rtf) << k.stampa;
        EXPECT_EQ(visibile("Frm_Dir_St"), !k.rtf) << k.stampa;
        EXPECT_EQ(visibile("Frm_Sce_St"), !k.rtf) << k.stampa;
        EXPECT_EQ(finestra->stato().Stampa_Rtf, k.rtf ? 1 : 0) << k.stampa;
    }
}

TEST_F(FrmZqQXSTDOProva, TheEmptyEntryOfMovementsActivatesNothing) {
    record008(opzioni());
    tipoDoc("DDT", "Trasporto");
    definizione("3", "DDT", "ddt.txt", "51");
    ASSERT_TRUE(apri("3"));
    EXPECT_EQ(voci("Stampa_Sel"), (QStringList{"DDT", ""}));
    // Moving to the empty entry first also makes the later choice of "DDT" a real change of index,
    // which is what activates the print.
    combo("Stampa_Sel")->setCurrentIndex(1);
    EXPECT_EQ(finestra->stato().definizione.des_sta, "");
    EXPECT_FALSE(visibile("Frm_Dir_St"));
    scegliStampa("DDT");
    EXPECT_EQ(finestra->stato().Campo_999, "51");
    combo("Stampa_Sel")->setCurrentIndex(1);
    // Going back to the empty entry keeps the definition and frames of the last activated print,
    // so the state can hold "DDT" while the list shows nothing.
    EXPECT_EQ(finestra->stato().definizione.des_sta, "DDT");
    EXPECT_TRUE(visibile("Frm_Dir_St"));
}

TEST_F(FrmZqQXSTDOProva, DefaultPositionOfTheFamilyUnlessBeyondTheList) {
    tipoDoc("DDT", "Trasporto");
    definizione("3", "PRIMA", "a.txt");
    definizione("3", "SECONDA", "b.rtf");
    // The last digit asks for position 3 in a list of two prints, so the first is taken; "101002"
    // below asks for position 2 and gets "SECONDA".
    record008(opzioni("000003"));
    ASSERT_TRUE(apri("3"));
    EXPECT_EQ(combo("Stampa_Sel")->currentText(), "PRIMA");
    record008(opzioni("101002"));
    ASSERT_TRUE(apri("3"));
    EXPECT_EQ(combo("Stampa_Sel")->currentText(), "SECONDA");
    // The change of selection activated the print.
    EXPECT_EQ(finestra->stato().definizione.des_sta, "SECONDA");
    // The first three digits of "101002" are the three options in this order: 1 checks
    // St_a_Scelta, 0 leaves Salva_File unchecked, 1 checks Input_Var_Lib.
    EXPECT_TRUE(casella("St_a_Scelta")->isChecked());
    EXPECT_FALSE(casella("Salva_File")->isChecked());
    EXPECT_TRUE(casella("Input_Var_Lib")->isChecked());
}

// Depot "001" has kind 1 and is left out of the list. The code in use starts as "000", not as the
// one listed depot "002": the list gives its code only when the user passes through it.
TEST_F(FrmZqQXSTDOProva, DepotsOfKindZeroAndTheDepotCode000) {
    record008(opzioni());
    a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES ('001', 1, "
             "'Terzisti'), ('002', 0, 'Cantina')");
    definizione("3", "DDT", "ddt.txt");
    ASSERT_TRUE(apri("3"));
    EXPECT_EQ(voci("Deposito_Sel"), QStringList{"002 - Cantina"});
    EXPECT_EQ(finestra->stato().CodDepSel, "000");
    EXPECT_EQ(testo("Attivita"), "01");
    EXPECT_EQ(testo("Anno_Sel"), QString::number(QDate::currentDate().year()));
}

TEST_F(FrmZqQXSTDOProva, AbsentSettingsAreWrittenWithTheirDefaults) {
    record008(opzioni());
    definizione("1", "ETICHETTA", "etich.rtf");
    ASSERT_TRUE(apri("1"));
    // The file is read after the opening with "?" as fallback, so a key that was not written would
    // show as "?" and differ from an empty value that was written.
    IniFile ini(stato.fileImpostazioni);
    const QString documenti = percorsoEsternoPredefinito(kChiavePathFileRtf);
    EXPECT_EQ(ini.read(kSezioneAmbiente, kChiavePathFileRtf, "?"), documenti);
    EXPECT_EQ(ini.read(kSezioneAmbiente, kChiavePathFileImg, "?"),
              percorsoEsternoPredefinito(kChiavePathFileImg));
    // No editor: the desktop's program.
    EXPECT_EQ(ini.read(kSezioneAmbiente, kChiaveEditorRtf, "?"), "");
    EXPECT_TRUE(c("Salva_File")->toolTip().endsWith(" (in " + documenti + ")"));
    EXPECT_EQ(finestra->stato().Path_File_Rtf, documenti);
}

// --- Record "008" ---------------------------------------------------------------------------

TEST_F(FrmZqQXSTDOProva, AMissingRecordIsInsertedAndItsWindowShownOnce) {
    definizione("1", "ETICHETTA", "etich.rtf");
    allaPar_Sta2 = [this](const Apertura& apertura) {
        EXPECT_EQ(apertura.Tipo_Lavoro, "1");
        EXPECT_EQ(campo07(), ""); // the empty record inserted before
        a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_07 = ? WHERE cod_rec = '008'",
                 {opzioni("100000")});
    };
    ASSERT_TRUE(apri("1"));
    EXPECT_EQ(par_Sta2, 1);
    EXPECT_TRUE(casella("St_a_Scelta")->isChecked());
}

// Unlike a missing record, an existing one with empty options is repaired silently: it is filled
// to 30 characters, 29 zeros and a final "1", and saved without opening the parameters window.
TEST_F(FrmZqQXSTDOProva, AnEmptyOptionsFieldIsWidenedAndSavedWithoutItsWindow) {
    record008(QString());
    definizione("1", "ETICHETTA", "etich.rtf");
    ASSERT_TRUE(apri("1"));
    EXPECT_EQ(par_Sta2, 0);
    EXPECT_EQ(campo07(), QString(29, u'0') + "1");
}

// The length stands in characters 21 to 23 of the 30 options: 20 zeros, the three characters under
// test, 6 spaces and "1". "040" gives 40, while zeros or blanks fall back to 50.
TEST_F(FrmZqQXSTDOProva, LengthOfTheFirstDescriptionLine) {
    definizione("1", "ETICHETTA", "etich.rtf");
    const std::pair<QString, qint16> casi[] = {{"000", 50}, {"   ", 50}, {"040", 40}};
    for (const auto& [cifre, lunghezza] : casi) {
        record008(QString(20, u'0') + cifre + QString(6, u' ') + "1");
        ASSERT_TRUE(apri("1"));
        EXPECT_EQ(finestra->stato().Lun_Riga1_Articolo, lunghezza) << cifre.toStdString();
    }
}

TEST_F(FrmZqQXSTDOProva, ARecordThatCannotBeWrittenLeavesThirtyZeros) {
    // The trigger makes SQLite refuse the insertion of record "008" alone, so the window has to go
    // on with options held in memory.
    a.esegui("CREATE TRIGGER no008 BEFORE INSERT ON XX_PAR_REGLUTEM WHEN NEW.cod_rec = '008' "
             "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    definizione("1", "ETICHETTA", "etich.rtf");
    a.dialoghi.svuota();
    ASSERT_TRUE(apri("1"));
    EXPECT_EQ(par_Sta2, 1);
    // Thirty zeros, with no final "1" as in the repaired record; the zero length again falls back
    // to 50.
    EXPECT_EQ(finestra->record008().opzioni(), QString(30, u'0'));
    EXPECT_EQ(finestra->stato().Lun_Riga1_Articolo, 50);
}

// The print of family "2" does not count for family "1". The parameters window is offered once,
// and as it adds nothing the opening fails instead of asking again.
TEST_F(FrmZqQXSTDOProva, AFamilyWithoutPrintsClosesAfterOneRequest) {
    record008(opzioni());
    definizione("2", "ALTRA FAMIGLIA", "a.rtf");
    EXPECT_FALSE(apri("1"));
    EXPECT_EQ(par_Sta2, 1);
    EXPECT_EQ(testi(),
              QStringList{"Non esistono stampe impostate. Segue l'input dei Parametri di Stampa"});
}

// The counterpart of the case above: a print defined while the parameters window is open is found
// when the list is read again, and the opening succeeds.
TEST_F(FrmZqQXSTDOProva, APrintMadeInTheParametersWindowIsOffered) {
    record008(opzioni());
    allaPar_Sta2 = [this](const Apertura&) {
        definizione("1", "NUOVA", "n.rtf");
    };
    ASSERT_TRUE(apri("1"));
    EXPECT_EQ(voci("Stampa_Sel"), QStringList{"NUOVA"});
}

// --- Run ------------------------------------------------------------------------------------

TEST_F(FrmZqQXSTDOProva, OkIsClosedForAFamilyWithoutItsRun) {
    record008(opzioni());
    definizione("1", "ETICHETTA", "etich.rtf");
    ASSERT_TRUE(apri("1"));
    EXPECT_FALSE(c("CmdOK")->isEnabled());
    EXPECT_EQ(c("CmdOK")->toolTip(), kFunzioneNonDisponibile);
    ASSERT_TRUE(apri("1", QString(), {registrata(), {}, {}}));
    EXPECT_TRUE(c("CmdOK")->isEnabled());
    EXPECT_EQ(c("CmdOK")->toolTip(), "Conferma l'esecuzione del programma");
}

// The missing party code is checked before anything is started: no run, no device chosen, no wait
// cursor left behind, and the focus goes to the field to fill.
TEST_F(FrmZqQXSTDOProva, PartiesWithoutCodeStopBeforeTheDevice) {
    record008(opzioni());
    definizione("2", "LETTERA", "lettera.txt");
    ASSERT_TRUE(apri("2", QString(), tutte()));
    clic("CmdOK");
    EXPECT_EQ(testi(), QStringList{"Occorre selezionare il Codice della anagrafica da trattare"});
    EXPECT_EQ(a.dialoghi.voci().last().titolo, finestra->windowTitle());
    EXPECT_EQ(esecuzioni, 0);
    EXPECT_EQ(stato.stampa.dispositivo.Dispositivo_Stampa, Dispositivo::Nessuno);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(fuoco(), c("Codice"));
}

// The print is checked before the document, so the first click complains of the empty entry, and
// the second, with a print chosen, of the missing document.
TEST_F(FrmZqQXSTDOProva, MovementsNeedAPrintAndADocument) {
    record008(opzioni());
    tipoDoc("DDT", "Trasporto");
    definizione("3", "DDT", "ddt.txt");
    ASSERT_TRUE(apri("3", QString(), tutte()));
    combo("Stampa_Sel")->setCurrentIndex(1); // the empty entry
    clic("CmdOK");
    combo("Stampa_Sel")->setCurrentIndex(0);
    clic("CmdOK");
    EXPECT_EQ(testi(), (QStringList{"Occorre selezionare un modulo di stampa valido",
                                    "Occorre selezionare il documento da trattare"}));
    EXPECT_EQ(fuoco(), c("Num_Doc"));
    EXPECT_EQ(esecuzioni, 0);
}

TEST_F(FrmZqQXSTDOProva, ATextFileIsProposedUnderTheNameOfThePrintDateInEveryFamily) {
    record008(opzioni());
    tipoDoc("DDT", "Trasporto");
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc) VALUES (7, 'DDT')");
    for (const char* famiglia : {"1", "2", "3"}) {
        definizione(famiglia, "TESTO", "testo.txt");
        // The same key and the party code below serve all three families: movement 7 satisfies the
        // check of documents, the code that of parties, so that each opening gets as far as the
        // file request.
        ASSERT_TRUE(apri(famiglia, chiave("DDT", "7", "", ""), tutte())) << famiglia;
        campo("Codice")->setText("000001");
        campo("Dt_Stampa")->setText("20/04/2026");
        if (QString(famiglia) != "3")
            scegliStampa("TESTO");
        c<QRadioButton>("dstampa_2")->click();
        a.dialoghi.scegliFile(temporanei.filePath(QStringLiteral("doc%1.txt").arg(famiglia)));
        clic("CmdOK");
        ASSERT_FALSE(a.dialoghi.richiesteFile().isEmpty()) << famiglia;
        // The date 20/04/2026 is turned into 20260420. The first part of the name stays
        // "Stampa_da_Articoli" for parties and movements too.
        EXPECT_EQ(a.dialoghi.richiesteFile().last().nomeFile, "Stampa_da_Articoli_20260420.txt");
    }
    EXPECT_EQ(esecuzioni, 3);
}

// An RTF print runs without file request, printer document or device. The selections changed by
// the run are still copied back to the fields.
TEST_F(FrmZqQXSTDOProva, AnRtfPrintOpensNoDevice) {
    record008(opzioni());
    definizione("1", "LETTERA", "lettera.rtf");
    ASSERT_TRUE(apri("1", QString(), tutte()));
    scriviRiga = false;
    clic("CmdOK");
    EXPECT_EQ(esecuzioni, 1);
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
    EXPECT_EQ(stampante->documentiConclusi(), 0);
    EXPECT_EQ(stato.stampa.dispositivo.Dispositivo_Stampa, Dispositivo::Nessuno);
    // What the run wrote back is shown.
    EXPECT_EQ(testo("Collo_Ini"), "5");
    EXPECT_EQ(testo("Sel_Su_Cod_Art"), QString(15, u'*') + "#");
}

// Zero rows would normally bring up the empty-run message, but a stopped run must stay silent. A
// line is written so that the printer has a document, whose closing can then be counted.
TEST_F(FrmZqQXSTDOProva, AStoppedRunClosesTheDeviceWithoutTheEmptyRunMessage) {
    record008(opzioni());
    definizione("1", "ETICHETTA", "etichetta.txt");
    ASSERT_TRUE(apri("1", QString(), tutte()));
    scegliStampa("ETICHETTA");
    righeDaContare = 0;
    scriviRiga = true;
    esitoEsecuzione = StampeDocumenti::Salta::Fermata;
    a.dialoghi.svuota();
    clic("CmdOK");
    EXPECT_EQ(esecuzioni, 1);
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(stampante->documentiConclusi(), 1);
    EXPECT_FALSE(stampante->documentoAperto());
}

TEST_F(FrmZqQXSTDOProva, AnEmptyRunIsToldUnlessTheInputIsDirect) {
    record008(opzioni());
    definizione("1", "ETICHETTA", "etichetta.txt");
    ASSERT_TRUE(apri("1", QString(), tutte()));
    righeDaContare = 0;
    a.dialoghi.svuota();
    clic("CmdOK");
    EXPECT_EQ(testi(), QStringList{"Non ci sono scritture che soddisfanno le selezioni impostate"});
    a.dialoghi.svuota();
    // Set after the first run, which has written its own "#" into this field. With "@" alone the
    // input counts as direct, and the same zero rows give no message.
    campo("Sel_Su_Cod_Art")->setText("@");
    clic("CmdOK");
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(selezioniViste.last().Sel_Su_Cod_Art, "@");
}

// The movement taken from the key is cleared after the run together with the number, so a second
// click cannot print document 42 again and asks for a document instead.
TEST_F(FrmZqQXSTDOProva, AKeyServesOneRun) {
    record008(opzioni());
    tipoDoc("DDT", "Trasporto");
    definizione("3", "DDT", "ddt.rtf");
    ASSERT_TRUE(apri("3", chiave("DDT", "42", "15", "B"), tutte()));
    clic("CmdOK");
    EXPECT_EQ(esecuzioni, 1);
    EXPECT_EQ(finestra->stato().Prg_Movimento_Doc, 0);
    EXPECT_EQ(testo("Num_Doc"), "");
    clic("CmdOK");
    EXPECT_EQ(esecuzioni, 1);
    EXPECT_EQ(testi().last(), "Occorre selezionare il documento da trattare");
}

// --- Association ----------------------------------------------------------------------------

TEST_F(FrmZqQXSTDOProva, AssociationKeepsTheOperationCode) {
    record008(opzioni());
    tipoDoc("TAG", "Taglio", "TAGLVECCHIA");
    tipoDoc("ZZZ", "Altro", "VECCHIA");
    definizione("3", "DDT CLIENTE", "ddt.txt");
    ASSERT_TRUE(apri("3"));
    struct Caso {
        const char* tipo;
        int stampa; // 0 the print, 1 the empty entry
        QString domanda;
        QString valore;
    };
    // The cases run in order on the same window, each starting from the field left by the one
    // before: the removal question names "DDT CLIENTE" because the first case has just linked it.
    // An empty question means that its text is not checked, not that none is asked.
    const Caso casi[] = {
        {"TAG", 0,
         "Confermi la variazione del report di stampa associato al Tipo documento <TAG | "
         "Taglio> da <VECCHIA> a <DDT CLIENTE> ?",
         "TAGLDDT CLIENTE"},
        {"TAG", 1,
         "Confermi la rimozione della associazione del Report <DDT CLIENTE> al Tipo documento "
         "<TAG | Taglio> ?",
         "TAGL"},
        {"ZZZ", 0, "", "DDT CLIENTE"}, // the field's whole text was the print: replaced
        {"ZZZ", 1, "", ""},
    };
    for (const Caso& k : casi) {
        // The entries read "TAG | Taglio", so the type is found by the start of the text.
        combo("Doc_Sel")->setCurrentIndex(combo("Doc_Sel")->findText(k.tipo, Qt::MatchStartsWith));
        combo("Stampa_Sel")->setCurrentIndex(k.stampa);
        a.dialoghi.svuota();
        a.dialoghi.rispondi(true);
        clic("Associa_Stampa");
        if (!k.domanda.isEmpty()) {
            ASSERT_FALSE(a.dialoghi.voci().isEmpty());
            EXPECT_EQ(a.dialoghi.voci().first().testo, k.domanda);
            EXPECT_EQ(a.dialoghi.voci().first().titolo,
                      "Associazione/Rimozione Report a Tipo Documento");
        }
        EXPECT_EQ(libero2(k.tipo), k.valore) << k.tipo << k.stampa;
    }
}

// Linking the print already linked asks nothing and writes nothing. A refused question leaves the
// field as it was and returns the focus to the list of prints.
TEST_F(FrmZqQXSTDOProva, AssociationRefusedOrRepeated) {
    record008(opzioni());
    tipoDoc("DDT", "Trasporto", "ATTUALE");
    definizione("3", "ATTUALE", "a.txt");
    definizione("3", "NUOVA", "n.txt");
    ASSERT_TRUE(apri("3"));
    ASSERT_EQ(combo("Stampa_Sel")->currentText(), "ATTUALE");
    // The same print: no question.
    a.dialoghi.svuota();
    clic("Associa_Stampa");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(libero2("DDT"), "ATTUALE");
    scegliStampa("NUOVA");
    a.dialoghi.rispondi(false);
    clic("Associa_Stampa");
    EXPECT_EQ(libero2("DDT"), "ATTUALE");
    EXPECT_EQ(fuoco(), c("Stampa_Sel"));
}

TEST_F(FrmZqQXSTDOProva, ALongPrintIsLinkedByItsFirstFortyCharactersAndSeenByARunsCache) {
    record008(opzioni());
    tipoDoc("DDT", "Trasporto");
    // 45 characters, five more than the link keeps; both the question and the saved field show the
    // 40 "L" without "CINQU".
    const QString lunga = QString(40, u'L') + QStringLiteral("CINQU");
    definizione("3", lunga, "l.txt");
    ASSERT_TRUE(apri("3"));
    CacheLetture cache(contestoHost(stato));
    // This first reading matters: it lets the cache meet the old empty value, so the same reading
    // after the association proves that it does not go on serving it.
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(4, "DDT").valore, "");
    ASSERT_EQ(combo("Stampa_Sel")->currentText(), lunga);
    a.dialoghi.rispondi(true);
    clic("Associa_Stampa");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, "Confermi l'associazione del report di stampa <" +
                                              QString(40, u'L') +
                                              "> al Tipo documento <DDT | Trasporto> ?");
    EXPECT_EQ(libero2("DDT"), QString(40, u'L'));
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(4, "DDT").valore, QString(40, u'L'));
}

TEST_F(FrmZqQXSTDOProva, AfterTheParametersTheLinkedPrintIsSelected) {
    record008(opzioni());
    tipoDoc("DDT", "Trasporto");
    definizione("3", "ALTRA", "a.txt");
    definizione("3", "DDT CLIENTE", "d.txt");
    ASSERT_TRUE(apri("3"));
    EXPECT_EQ(combo("Stampa_Sel")->currentText(), "ALTRA");
    // The link is changed directly in the database, behind the open window. Closing the parameters
    // window makes it read the type's link again and select that print.
    a.esegui("UPDATE MG_TIPODOC SET des_campo_libero2 = 'DDT CLIENTE'");
    clic("Cmd_Par");
    EXPECT_EQ(par_Sta2, 1);
    EXPECT_EQ(finestra->stato().Filtro_Lista, "DDT CLIENTE");
    EXPECT_EQ(combo("Stampa_Sel")->currentText(), "DDT CLIENTE");
}

TEST_F(FrmZqQXSTDOProva, CreateOrChangeOpensTheDefinitionOfTheChosenPrint) {
    record008(opzioni());
    definizione("1", "ETICHETTA", "e.rtf");
    ASSERT_TRUE(apri("1"));
    rispostaPar_StDo = QStringLiteral("ETICHETTA NUOVA");
    allaPar_Sta2 = {};
    // Replaces the answer of the definition window: it checks that the chosen print arrives as
    // filter, adds the new definition and returns its name, as a user saving a copy would.
    finestre.modali.insert(kFinestraPar_StDo, [this](const Apertura& apertura) {
        EXPECT_EQ(apertura.Tipo_Lavoro, "1");
        EXPECT_EQ(apertura.Filtro_Lista, "ETICHETTA");
        definizione("1", "ETICHETTA NUOVA", "n.txt");
        return QVariant(rispostaPar_StDo);
    });
    clic("Crea_Stampa");
    EXPECT_EQ(finestre.aperte.last(), kFinestraPar_StDo);
    // The returned name becomes the filter, yet the selection goes by position: the first entry is
    // still "ETICHETTA" although "ETICHETTA NUOVA" is now defined.
    EXPECT_EQ(finestra->stato().Filtro_Lista, "ETICHETTA NUOVA");
    // The position noted before stays.
    EXPECT_EQ(combo("Stampa_Sel")->currentText(), "ETICHETTA");
}

// --- Selection fields -----------------------------------------------------------------------

TEST_F(FrmZqQXSTDOProva, SupplierCodesAreCompleted) {
    record008(opzioni());
    definizione("1", "ETICHETTA", "e.rtf");
    // The supplier needs two rows, one in each database: the "F" row makes the code a supplier,
    // the archive row gives the name shown.
    a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('000012', 'F')");
    a.esegui(a.archivi(),
             "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('000012', 'Vetreria')");
    ASSERT_TRUE(apri("1"));
    lascia("Fornitore", "12", "Cat_Produz");
    EXPECT_EQ(testo("Fornitore"), "000012");
    EXPECT_EQ(testo("D_Fornitore"), "Vetreria");
    lascia("Fornitore", "1000012", "Cat_Produz");
    EXPECT_EQ(testo("Fornitore"), "000012");
    a.dialoghi.svuota();
    lascia("Fornitore", "A12", "Cat_Produz");
    EXPECT_EQ(testi(), QStringList{"Il nominativo indicato non è un fornitore."});
    EXPECT_EQ(testo("Fornitore"), "");
    EXPECT_EQ(fuoco(), c("Fornitore"));
}

TEST_F(FrmZqQXSTDOProva, PartyListsAndCodesFillTheFrame) {
    record008(opzioni());
    definizione("2", "LETTERA", "l.rtf");
    a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva) VALUES "
                          "('000012', 'Rossi Vini', '01234567890')");
    ASSERT_TRUE(apri("2"));
    risposteLista << "000012 | Rossi Vini                    |Via Roma 1               |Siena";
    f6("Ra_Soc");
    EXPECT_EQ(richieste.last().Tipo_Lista, 11);
    EXPECT_EQ(testo("Codice"), "000012");
    EXPECT_EQ(testo("Ra_Soc"), "Rossi Vini");
    // The chosen line carries no VAT number, so this value was read from the party's row through
    // the code.
    EXPECT_EQ(testo("P_Iva"), "01234567890");
    EXPECT_FALSE(c("Ra_Soc")->isEnabled());
    // The focus in Codice opens and empties the name.
    c("Codice")->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(c("Ra_Soc")->isEnabled());
    EXPECT_EQ(testo("Ra_Soc"), "");
    lascia("Codice", "", "P_Iva");
    risposteLista << "000012 | Rossi Vini | 01234567890";
    f6("P_Iva");
    EXPECT_EQ(richieste.last().Tipo_Lista, 10);
    EXPECT_EQ(testo("Ra_Soc"), "Rossi Vini");
    // A party picked through the VAT number leaves the name open, unlike one picked by name or
    // found by code, which locks it.
    EXPECT_TRUE(c("Ra_Soc")->isEnabled());
    // The code typed is completed before the list.
    campo("Codice")->setText("12");
    f6("Codice");
    EXPECT_EQ(richieste.last().Tipo_Lista, 9);
    EXPECT_EQ(richieste.last().Filtro_Lista, "000012");
    // A code of digits is completed on leaving, and its party found.
    lascia("Codice", "12", "P_Iva");
    EXPECT_EQ(testo("Codice"), "000012");
    EXPECT_EQ(testo("Ra_Soc"), "Rossi Vini");
    EXPECT_FALSE(c("Ra_Soc")->isEnabled());
    a.dialoghi.svuota();
    lascia("Codice", "99", "P_Iva");
    // No party has the code typed as "99", so leaving the field is refused and the focus comes
    // back to it.
    EXPECT_EQ(testi(), QStringList{"L'anagrafica indicato non esiste."});
    EXPECT_EQ(fuoco(), c("Codice"));
}

// The year 1999 is refused and 2000 accepted; an empty activity is refused too, while an empty
// parcel number becomes "0". The last check shows that all of this happens without a message.
TEST_F(FrmZqQXSTDOProva, YearActivityAndParcelRules) {
    record008(opzioni());
    definizione("3", "DDT", "d.txt");
    ASSERT_TRUE(apri("3"));
    a.dialoghi.svuota();
    lascia("Anno_Sel", "1999", "Attivita");
    EXPECT_EQ(fuoco(), c("Anno_Sel"));
    lascia("Anno_Sel", "2000", "Attivita");
    EXPECT_EQ(fuoco(), c("Attivita"));
    lascia("Attivita", "", "Num_Doc");
    EXPECT_EQ(fuoco(), c("Attivita"));
    lascia("Attivita", "01", "Num_Doc");
    lascia("Collo_Ini", "", "Num_Doc");
    EXPECT_EQ(testo("Collo_Ini"), "0");
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(FrmZqQXSTDOProva, DatesAndTheDocumentFilter) {
    record008(opzioni());
    tipoDoc("DDT", "Trasporto");
    definizione("3", "DDT", "d.txt");
    ASSERT_TRUE(apri("3"));
    lascia("Anno_Sel", "2023", "Attivita");
    lascia("TData", "01/01/2024", "Attivita");
    lascia("TDataF", "31/12/2024", "Attivita");
    // The year was set to 2023 and follows the dates once they are entered, so year and period
    // cannot disagree in the filter.
    EXPECT_EQ(testo("Anno_Sel"), "2024");
    f6("Num_Doc");
    ASSERT_FALSE(richieste.isEmpty());
    EXPECT_EQ(richieste.last().Tipo_Lista, 8);
    // The filter joins activity "01", depot "000", year "2024", the padded type and the two dates
    // as year, month and day: 20240101 and 20241231.
    EXPECT_EQ(richieste.last().Filtro_Lista, "010002024DDT        2024010120241231");
    a.dialoghi.svuota();
    lascia("TDataF", "31/12/2023", "Attivita");
    EXPECT_EQ(testi(), QStringList{"La Data Finale deve essere superiore alla data Iniziale"});
    EXPECT_EQ(fuoco(), c("TDataF"));
    // Puts back a valid final date, since the focus was held in this field, before the first date
    // is emptied.
    lascia("TDataF", "31/12/2024", "Attivita");
    // An emptied box.
    lascia("TData", "", "Attivita");
    EXPECT_EQ(testo("TData"), "00/00/0000");
    // The box shows zeros for an empty date, but the state keeps an empty string, so no lower
    // limit is set.
    EXPECT_EQ(finestra->stato().Data_Da, "");
    // Not a calendar date: kept, without a message.
    a.dialoghi.svuota();
    lascia("TDataF", "31/02/2024", "Attivita");
    EXPECT_EQ(fuoco(), c("TDataF"));
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(FrmZqQXSTDOProva, DocumentsFromTheListOrByNumber) {
    record008(opzioni());
    tipoDoc("DDT", "Trasporto");
    definizione("3", "DDT", "d.txt");
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, des_num_doc, sig_serie_doc, cod_tipodoc, "
             "cod_attivita_cont, num_esercizio, cod_dep_mov) VALUES (88, '45', 'A', 'DDT', '01', "
             "2024, '000')");
    ASSERT_TRUE(apri("3"));
    // The inserted movement belongs to 2024, while the window starts with the current year;
    // without this step document 45 A would not be looked for in its own year.
    lascia("Anno_Sel", "2024", "Attivita");
    a.dialoghi.svuota();
    lascia("Num_Doc", "99", "Alfa_Doc");
    // Number and series identify the document together, so the search is made on leaving the
    // series; on failure the number is emptied and gets the focus.
    lascia("Alfa_Doc", "Z", "Attivita");
    EXPECT_EQ(testi(), QStringList{"Il documento indicato non esiste."});
    EXPECT_EQ(testo("Num_Doc"), "");
    EXPECT_EQ(fuoco(), c("Num_Doc"));
    lascia("Num_Doc", "45", "Alfa_Doc");
    lascia("Alfa_Doc", "A", "Attivita");
    EXPECT_EQ(finestra->stato().Prg_Movimento_Doc, 88);
    risposteLista << "46        | B  |del 20/04/2024|91|Cliente";
    f6("Num_Doc");
    EXPECT_EQ(testo("Num_Doc"), "46");
    EXPECT_EQ(testo("Alfa_Doc"), "B");
    // Movement 91 has no row in the table: the number comes from the fourth part of the chosen
    // line.
    EXPECT_EQ(finestra->stato().Prg_Movimento_Doc, 91);
}

} // namespace

namespace {

// Follows the focus through the two lists: leaving the type selects its linked print, leaving the
// depot list takes over the code of the chosen depot.
TEST_F(FrmZqQXSTDOProva, LeavingTheTypeProposesItsPrintAndTheDepotGivesItsCode) {
    record008(opzioni());
    tipoDoc("AAA", "Primo");
    tipoDoc("DDT", "Trasporto", "DDT CLIENTE");
    a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES ('001', 0, 'Uno'), "
             "('002', 0, 'Due')");
    definizione("3", "ALTRA", "a.txt");
    definizione("3", "DDT CLIENTE", "d.txt");
    ASSERT_TRUE(apri("3"));
    EXPECT_EQ(combo("Stampa_Sel")->currentText(), "ALTRA");
    c("Doc_Sel")->setFocus();
    combo("Doc_Sel")->setCurrentIndex(1);
    c("Attivita")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(combo("Stampa_Sel")->currentText(), "DDT CLIENTE");
    // The depot is still "000" here because its list has not been visited yet, even though it
    // already has entries.
    EXPECT_EQ(finestra->stato().CodDepSel, "000");
    c("Deposito_Sel")->setFocus();
    combo("Deposito_Sel")->setCurrentIndex(1);
    c("Attivita")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(finestra->stato().CodDepSel, "002");
    // Leaving the final date carries the chosen depot into the current one used by the window.
    lascia("TDataF", "31/12/2026", "Attivita");
    EXPECT_EQ(finestra->stato().Deposito_Corrente, "002");
}

TEST_F(FrmZqQXSTDOProva, TheRunGetsTheWindowsSelectionsAndTheActivatedPrint) {
    // The digits 1, 1, 0 set St_a_Scelta and Salva_File and leave Input_Var_Lib off; the run must
    // receive exactly these three values.
    record008(opzioni("110000"));
    definizione("1", "ETICHETTA", "etich.rtf", "00");
    ASSERT_TRUE(apri("1", QString(), tutte()));
    campo("Sel_Su_Cod_Art")->setText("AB*");
    campo("Gruppo")->setText("VIN");
    campo("Dt_Stampa")->setText("20/04/2026");
    clic("CmdOK");
    ASSERT_EQ(selezioniViste.size(), 1);
    // A reference into the recorded list: another run would append to it and could invalidate the
    // reference, so no further click may come before the checks.
    const auto& s = selezioniViste.first();
    EXPECT_EQ(s.Sel_Su_Cod_Art, "AB*");
    EXPECT_EQ(s.Gruppo, "VIN");
    EXPECT_EQ(s.Dt_Stampa, "20/04/2026");
    EXPECT_TRUE(s.St_a_Scelta);
    EXPECT_TRUE(s.Salva_File);
    EXPECT_FALSE(s.Input_Var_Lib);
    EXPECT_EQ(s.Stampa_Sel, "ETICHETTA");
    EXPECT_EQ(s.titolo, "Stampa Documenti da Anagrafe Articoli");
    EXPECT_EQ(finestra->stato().definizione.riga_fil, std::optional<QString>("etich.rtf"));
    EXPECT_EQ(finestra->stato().Stampa_Rtf, 1);
}

} // namespace
