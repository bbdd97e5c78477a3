#include "AmbienteStampeDocumenti.h"

#include "prints/templates/windows/DefinizioniDocumenti.h"
#include "prints/templates/windows/Par_StDo.h"
#include "support/ControlliDiProva.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

const QString kInserita = QStringLiteral("Inserita la nuova stampa nella lista");
const QString kCartelle = QStringLiteral("Il nome del file non può contenere cartelle o percorsi");
// Compared character by character with the window's message, including the two blanks before
// <.TXT>.
const QString kEstensione =
    QStringLiteral("Il nome del file deve avere la estensione <.RTF> o  <.TXT>");

class DefinizioniDocumento : public AmbienteStampeDocumenti {
protected:
    std::unique_ptr<Par_StDo> finestra;
    // Programs the window asked to start, with their arguments, in order of the calls.
    QList<QPair<QString, QStringList>> avviati;
    int esitoAvvio = 0;

    // The description travels in Filtro_Lista, and when it is given the window opens with that
    // definition loaded. The lambda takes the place of the real launcher: it notes the call and
    // returns esitoAvvio.
    void apri(const QString& famiglia, const QString& descrizione = QString()) {
        Apertura apertura;
        apertura.Tipo_Lavoro = famiglia;
        apertura.Filtro_Lista = descrizione;
        finestra = std::make_unique<Par_StDo>(
            contesto(apertura), [this](const QString& programma, const QStringList& argomenti) {
                avviati.append({programma, argomenti});
                return esitoAvvio;
            });
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QLineEdit* casella(const QString& nome) { return c<QLineEdit>(nome); }
    void clic(const QString& nome) { c<QPushButton>(nome)->click(); }
    QString risposta() const { return finestra->risposta().toString(); }
    QString percorsoModello(const QString& nome) const {
        return QDir(cartellaModelli).filePath(nome);
    }
    // The template folder the frame names: in its caption, or in its tooltip when the caption
    // shortens it.
    QString cartellaIndicata() {
        const auto* cornice = c<QGroupBox>("Edit_Testo");
        const QString inizio = QStringLiteral("Scelta del file Immagine della stampa da ");
        EXPECT_TRUE(cornice->title().startsWith(inizio)) << cornice->title().toStdString();
        // An empty tooltip means the caption was not shortened, so the folder is whatever follows
        // the fixed text.
        return cornice->toolTip().isEmpty() ? cornice->title().mid(inizio.size())
                                            : cornice->toolTip();
    }
};

// An empty C_999 means two things: a new definition gets 52, both in the box and in the table,
// while an overwrite stores the empty value as it is.
TEST_F(DefinizioniDocumento, NuovaConCampo999VuotoSalva52ESovrascritturaSalvaVuoto) {
    apri("3");
    EXPECT_TRUE(c<QGroupBox>("Frm_999")->isVisible());
    // Leaving the box trims the description and puts it in capitals; setText alone would not,
    // since the focus does not move.
    scriviELascia(*finestra, "Intesta_Stampa", " ddt vino ", "Nome_Testo");
    EXPECT_EQ(casella("Intesta_Stampa")->text(), "DDT VINO");
    casella("Nome_Testo")->setText("ddt.txt");
    clic("Cmd_Salva");
    EXPECT_EQ(casella("C_999")->text(), "52");
    EXPECT_EQ(colonnaDocumenti("riga_campi", "3", "DDT VINO").toString(), "52");
    EXPECT_EQ(colonnaDocumenti("len_campi", "3", "DDT VINO").toString(), "");
    EXPECT_EQ(colonnaDocumenti("riga_fil", "3", "DDT VINO").toString(), "ddt.txt");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, kInserita);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Associazione Documenti alle  Stampe");
    EXPECT_EQ(risposta(), "DDT VINO");

    a.dialoghi.svuota();
    // Empties the 52 that the first save put in the box, so that the overwrite has an empty value
    // to store.
    casella("C_999")->clear();
    casella("Nome_Testo")->setText("ddt2.TXT");
    a.dialoghi.rispondi(true);
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "La Stampa <DDT VINO> già esiste in archivio.\r\nVuoi Sovrascriverla ?");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Salva Stampa");
    EXPECT_EQ(colonnaDocumenti("riga_campi", "3", "DDT VINO").toString(), "");
    EXPECT_EQ(colonnaDocumenti("riga_fil", "3", "DDT VINO").toString(), "ddt2.TXT");

    // No leaves the stored definition alone
    casella("Nome_Testo")->setText("altro.rtf");
    a.dialoghi.rispondi(false);
    clic("Cmd_Salva");
    EXPECT_EQ(colonnaDocumenti("riga_fil", "3", "DDT VINO").toString(), "ddt2.TXT");
    EXPECT_EQ(definizioni(), 1);
}

// The same description in family 3 neither raises the overwrite question nor changes: its row
// keeps 60, and family 1 gets a row of its own with the default 52 although the box is hidden.
TEST_F(DefinizioniDocumento, FamigliaDellAperturaAncheConIlCampo999Nascosto) {
    definizioneDocumenti("3", "ETICHETTA", "60", "etich.rtf");
    apri("1");
    EXPECT_FALSE(c<QGroupBox>("Frm_999")->isVisible());
    casella("Intesta_Stampa")->setText("ETICHETTA");
    casella("Nome_Testo")->setText("etich.rtf");
    clic("Cmd_Salva");
    EXPECT_EQ(colonnaDocumenti("riga_campi", "1", "ETICHETTA").toString(), "52");
    EXPECT_EQ(colonnaDocumenti("riga_campi", "3", "ETICHETTA").toString(), "60");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{kInserita});
}

// The two rows differ by family, so loading by description alone could pick 70 and altro.rtf.
// Closing without saving still returns the description that was received.
TEST_F(DefinizioniDocumento, CaricaLaDefinizioneDellaFamigliaEDaLaDescrizioneRicevuta) {
    definizioneDocumenti("3", "DDT CLIENTE", "51", "ddt.txt");
    definizioneDocumenti("2", "DDT CLIENTE", "70", "altro.rtf");
    apri("3", "DDT CLIENTE");
    EXPECT_EQ(casella("Intesta_Stampa")->text(), "DDT CLIENTE");
    EXPECT_EQ(casella("C_999")->text(), "51");
    EXPECT_EQ(casella("Nome_Testo")->text(), "ddt.txt");
    EXPECT_EQ(cartellaIndicata(), cartellaModelli);
    finestra->close();
    EXPECT_EQ(risposta(), "DDT CLIENTE");
}

// The limits 51 and 100 belong to the accepted range, and an empty box may be left. A refused
// number is cleared without a message, and the focus staying in the box is the sign of the
// refusal.
TEST_F(DefinizioniDocumento, Campo999FuoriDa51A100SvuotatoEtrattenuto) {
    const struct {
        const char* scritto;
        const char* dopo;
        bool trattenuto;
    } casi[] = {{"50", "", true},      {"101", "", true}, {"51", "51", false},
                {"100", "100", false}, {"", "", false},   {"7", "", true}};
    apri("3");
    for (const auto& caso : casi) {
        scriviELascia(*finestra, "C_999", caso.scritto, "Intesta_Stampa");
        EXPECT_EQ(casella("C_999")->text(), caso.dopo) << caso.scritto;
        EXPECT_EQ(casella("C_999")->hasFocus(), caso.trattenuto) << caso.scritto;
    }
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

// The name is trimmed before the check, and the extension may mix capitals and small letters. Both
// kinds of slash are refused. Unlike C_999, a refused name stays in the box to be corrected, and a
// message says why.
TEST_F(DefinizioniDocumento, NomeDelModelloControllatoInUscita) {
    const struct {
        const char* nome;
        const char* messaggio; // "" accepted
    } casi[] = {{"etich.DOC", "Il nome del file deve avere la estensione <.RTF> o  <.TXT>"},
                {"etich.rtf", ""},
                {"etich.Rtf", ""},
                {" DDT.TXT ", ""},
                {"../etich.rtf", "Il nome del file non può contenere cartelle o percorsi"},
                {"sub/etich.rtf", "Il nome del file non può contenere cartelle o percorsi"},
                {"sub\\etich.rtf", "Il nome del file non può contenere cartelle o percorsi"},
                {"tool.sh", "Il nome del file deve avere la estensione <.RTF> o  <.TXT>"}};
    apri("3");
    for (const auto& caso : casi) {
        a.dialoghi.svuota();
        scriviELascia(*finestra, "Nome_Testo", caso.nome, "Intesta_Stampa");
        const bool rifiutato = QString(caso.messaggio).size() > 0;
        EXPECT_EQ(casella("Nome_Testo")->hasFocus(), rifiutato) << caso.nome;
        EXPECT_EQ(casella("Nome_Testo")->text(), QString(caso.nome).trimmed()) << caso.nome;
        if (rifiutato) {
            ASSERT_EQ(a.dialoghi.voci().size(), 1) << caso.nome;
            EXPECT_EQ(a.dialoghi.voci()[0].testo, caso.messaggio);
            EXPECT_EQ(a.dialoghi.voci()[0].titolo, Dialoghi::kTitoloPredefinito);
        } else {
            EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << caso.nome;
            EXPECT_TRUE(c<QPushButton>("Cmd_Edit")->isEnabled()) << caso.nome;
        }
    }
    // A name made of blanks is trimmed to nothing; it brings no refusal, but there is no file to
    // edit, so the button goes off.
    scriviELascia(*finestra, "Nome_Testo", "  ", "Intesta_Stampa");
    EXPECT_FALSE(c<QPushButton>("Cmd_Edit")->isEnabled());
}

// setText and click() do not move the focus, so the check on leaving the box never runs here. Save
// and edit must each check the name themselves, which is why the same message appears twice and
// nothing is stored, opened or started.
TEST_F(DefinizioniDocumento, NomiConCartelleRifiutatiAncheDaSalvaEDaVaria) {
    for (const char* nome : {"../etich.rtf", "sub/etich.rtf"}) {
        apri("3");
        a.dialoghi.svuota();
        casella("Intesta_Stampa")->setText("ETICHETTA");
        casella("Nome_Testo")->setText(nome);
        clic("Cmd_Salva");
        clic("Cmd_Edit");
        EXPECT_EQ(a.dialoghi.testi(), QStringList({kCartelle, kCartelle})) << nome;
        EXPECT_EQ(definizioni(), 0);
        EXPECT_TRUE(desktop.aperti.isEmpty());
        EXPECT_TRUE(avviati.isEmpty());
        finestra->close();
    }
}

TEST_F(DefinizioniDocumento, ListaDeiModelliEFileSceltoNellaListaControllatoDalSalva) {
    // The two names differ only in case, so this test needs a file system that keeps them as two
    // files.
    modello("etich.rtf");
    modello("ETICH.RTF");
    modello("tool.sh");
    modello(".nascosto.rtf");
    QDir(cartellaModelli).mkdir("sottocartella.rtf");
    definizioneDocumenti("1", "ETICHETTA", "52", "etich.rtf");
    apri("1", "ETICHETTA");
    auto* lista = c<QComboBox>("Lista_Img");
    // The four entries are the blank one, both spellings of etich.rtf and tool.sh. The hidden file
    // and the folder are left out, though both names end in .rtf. The list does not filter by
    // extension, so that check falls to the save.
    ASSERT_EQ(lista->count(), 4);
    EXPECT_EQ(lista->itemText(0), "");
    EXPECT_EQ(lista->currentText(), "etich.rtf");
    EXPECT_NE(lista->findText("ETICH.RTF", Qt::MatchExactly | Qt::MatchCaseSensitive), -1);

    const int shell = lista->findText("tool.sh");
    ASSERT_GT(shell, 0);
    lista->setCurrentIndex(shell);
    // setCurrentIndex does not emit activated, which Qt sends when a user picks an entry, so the
    // test emits it itself.
    emit lista->activated(shell);
    EXPECT_EQ(casella("Nome_Testo")->text(), "tool.sh");
    // A yes is ready for the overwrite question, so if the save got that far the row would change.
    // The extension message must come alone and etich.rtf must stay.
    a.dialoghi.rispondi(true);
    clic("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{kEstensione});
    EXPECT_EQ(colonnaDocumenti("riga_fil", "1", "ETICHETTA").toString(), "etich.rtf");
    emit lista->activated(0);
    EXPECT_EQ(casella("Nome_Testo")->text(), "");
}

// The list holds just the blank entry at first. A file added while the window is open appears once
// the name box gets the focus.
TEST_F(DefinizioniDocumento, ListaRifattaQuandoIlNomeRiceveIlFuoco) {
    apri("2");
    EXPECT_EQ(c<QComboBox>("Lista_Img")->count(), 1);
    modello("nuovo.rtf");
    // The focus has to be elsewhere first, since setting it on a box that already has it sends no
    // new focus event.
    casella("Intesta_Stampa")->setFocus();
    casella("Nome_Testo")->setFocus();
    EXPECT_EQ(c<QComboBox>("Lista_Img")->count(), 2);
    EXPECT_EQ(c<QLabel>("pannello")->text(), "Nome del file immagine della stampa");
}

TEST_F(DefinizioniDocumento, EliminaSoloNellaFamigliaDellApertura) {
    definizioneDocumenti("1", "ETICHETTA", "52", "etich.rtf");
    definizioneDocumenti("3", "DDT CLIENTE", "51", "ddt.txt");
    apri("3");
    // This print exists in family 1 only, so from family 3 it must be reported as missing and both
    // rows must stay.
    casella("Intesta_Stampa")->setText("etichetta");
    clic("Elimina");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"La stampa indicata non esiste."});
    EXPECT_EQ(definizioni(), 2);

    a.dialoghi.svuota();
    casella("Intesta_Stampa")->setText("DDT CLIENTE");
    a.dialoghi.rispondi(false);
    clic("Elimina");
    EXPECT_EQ(definizioni(), 2);
    a.dialoghi.rispondi(true);
    clic("Elimina");
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_EQ(a.dialoghi.voci()[1].testo,
              "Vuoi Eliminare la Stampa <DDT CLIENTE>\n\rdalla lista ?");
    EXPECT_EQ(a.dialoghi.voci()[1].titolo, "Elimina Stampa");
    EXPECT_EQ(definizioni(), 1);
    // The description stays in the box after the row is gone.
    EXPECT_EQ(casella("Intesta_Stampa")->text(), "DDT CLIENTE");

    a.dialoghi.svuota();
    casella("Intesta_Stampa")->clear();
    clic("Elimina");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Indicare il nome della Stampa da Eliminare"});
}

// No editor is set here, so the template goes to the desktop as a local file with its full path.
// Afterwards a message asks the user to confirm, and the focus returns to the name box.
TEST_F(DefinizioniDocumento, VariaApreIlModelloDellaCartellaConIlDesktop) {
    modello("etich.rtf");
    apri("1");
    casella("Nome_Testo")->setText("etich.rtf");
    clic("Cmd_Edit");
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_EQ(desktop.aperti[0].toLocalFile(), percorsoModello("etich.rtf"));
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, "Digitare <OK> per proseguire");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Associazione Documenti alle  Stampe");
    EXPECT_TRUE(avviati.isEmpty());
    EXPECT_TRUE(casella("Nome_Testo")->hasFocus());
}

TEST_F(DefinizioniDocumento, VariaConLEditorDelleImpostazioniEnomeVuoto) {
    // With Editor_Rtf in the settings, the launcher is used in place of the desktop.
    Scrive_Chiave_Ini(kSezioneAmbiente, "Editor_Rtf", "/opt/editor/scrivi", stato.fileImpostazioni);
    apri("1");
    // The message proves that the button works right after opening with no name, since click()
    // does nothing on a disabled button.
    clic("Cmd_Edit");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre indicare il nome del file da modificare o creare"});
    a.dialoghi.svuota();
    // This file does not exist in the folder; its path is passed on all the same, so the editor
    // can create it.
    casella("Nome_Testo")->setText("nuovo.TXT");
    clic("Cmd_Edit");
    ASSERT_EQ(avviati.size(), 1);
    EXPECT_EQ(avviati[0].first, "/opt/editor/scrivi");
    EXPECT_EQ(avviati[0].second, QStringList{percorsoModello("nuovo.TXT")});
    EXPECT_TRUE(desktop.aperti.isEmpty());
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Digitare <OK> per proseguire"});
}

// The failed opening shows one message and the paths window, then tries once more and stops. Both
// attempts are in desktop.aperti because the file exists and the desktop is asked each time. The
// second failure brings no further message or window, so the user is not caught in a loop. The
// empty <> is the editor path, which is not set.
TEST_F(DefinizioniDocumento, AperturaFallitaMostraEditorEPercorsiUnaVolta) {
    desktop.riesce = false;
    int percorsi = 0;
    finestre.modali.insert("Path_Est", [&percorsi](const Apertura&) {
        ++percorsi;
        return QVariant();
    });
    modello("etich.rtf");
    apri("1");
    casella("Nome_Testo")->setText("etich.rtf");
    clic("Cmd_Edit");
    EXPECT_EQ(percorsi, 1);
    EXPECT_EQ(desktop.aperti.size(), 2);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "L'editor del documento non è stato trovato.\n\rLa procedura lo ha cercato nel "
              "percorso:\n\r<>\n\rCorreggere il percorso di ricerca nella maschera che segue:\n\r");
}

TEST_F(DefinizioniDocumento, SecondoTentativoConLaCartellaCorretta) {
    // The paths window corrects the template folder: the second opening finds the file.
    Scrive_Chiave_Ini(kSezioneAmbiente, "Path_File_Img", cartella.filePath("manca"),
                      stato.fileImpostazioni);
    modello("etich.rtf");
    finestre.modali.insert("Path_Est", [this](const Apertura&) {
        Scrive_Chiave_Ini(kSezioneAmbiente, "Path_File_Img", cartellaModelli,
                          stato.fileImpostazioni);
        return QVariant();
    });
    apri("1");
    casella("Nome_Testo")->setText("etich.rtf");
    clic("Cmd_Edit");
    // One request reached the desktop, not two: with the folder "manca" the first attempt failed
    // before the desktop was asked.
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_EQ(desktop.aperti[0].toLocalFile(), percorsoModello("etich.rtf"));
    // The first message reports the failed attempt, the second follows the successful one.
    EXPECT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_EQ(a.dialoghi.voci().last().testo, "Digitare <OK> per proseguire");
    // The frame must name the corrected folder too, not the one read at opening.
    EXPECT_EQ(cartellaIndicata(), cartellaModelli);
}

// A folder name of 120 letters does not fit in the caption. The shortening must keep the end of
// the path, here at least the last eight letters, and the tooltip holds the whole path.
TEST_F(DefinizioniDocumento, CartellaLungaAccorciataNellIntestazioneEInteraNelSuggerimento) {
    const QString lunga = cartella.filePath(QString(120, 'c'));
    Scrive_Chiave_Ini(kSezioneAmbiente, "Path_File_Img", lunga, stato.fileImpostazioni);
    apri("1");
    const auto* cornice = c<QGroupBox>("Edit_Testo");
    EXPECT_EQ(cornice->toolTip(), lunga);
    EXPECT_LT(cornice->title().size(),
              QString("Scelta del file Immagine della stampa da ").size() + lunga.size());
    EXPECT_TRUE(cornice->title().endsWith(QString(8, 'c'))) << cornice->title().toStdString();
}

// The trigger refuses the insert, so the error must be the only message; a success text after it
// would make two.
TEST_F(DefinizioniDocumento, InserimentoFallitoSenzaMessaggioDiSuccesso) {
    a.esegui("CREATE TRIGGER rifiuta_stampe BEFORE INSERT ON XX_PAR_STAMPE "
             "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END");
    apri("3");
    casella("Intesta_Stampa")->setText("DDT");
    casella("Nome_Testo")->setText("ddt.txt");
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        "Si è verificato il seguente errore nella Sub Scrive_su_XX_PAR_STAMPE :"));
    EXPECT_EQ(definizioni(), 0);
}

// An empty result means accepted, and an empty name is accepted too, so callers that need a name
// must check for it themselves. The folder rule comes before the extension rule: "..rtf" ends in
// .rtf but is refused for its two leading dots. "rtf" has no dot and so no extension, and in
// "lettera.rtf.sh" the last extension counts.
TEST(DefinizioniDocumenti, NomiDeiModelli) {
    using DefinizioniDocumenti::rifiutoNomeModello;
    EXPECT_EQ(rifiutoNomeModello("LETTERA.rtf"), "");
    EXPECT_EQ(rifiutoNomeModello("a.txt"), "");
    EXPECT_EQ(rifiutoNomeModello(""), "");
    EXPECT_EQ(rifiutoNomeModello(".."), kCartelle);
    EXPECT_EQ(rifiutoNomeModello("..rtf"), kCartelle);
    EXPECT_EQ(rifiutoNomeModello("rtf"), kEstensione);
    EXPECT_EQ(rifiutoNomeModello("lettera.rtf.sh"), kEstensione);
}

} // namespace
