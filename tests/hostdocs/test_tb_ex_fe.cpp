/*
 * Drives the window that links the host program's codes to outside codes, with real clicks and
 * keys against a test database. `apri()` builds the window for a work mode; a radio button then
 * picks a kind and fills the list, a clicked line fills the boxes, and Cmd_Salva stores the link.
 * The tests compare the boxes, the list model, the stored rows and the recorded messages. A code
 * is checked when its box loses the focus, so the way a text is entered decides which checks run.
 * A second fixture adds document types for work mode "01", where a type also has a field of its
 * own to keep in step with the link.
 */
#include "AmbienteCollegamenti.h"

#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoSuite.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "hostdocs/Tb_Ex_Fe.h"
#include "platform/IniFile.h"
#include "platform/PasswordVault.h"
#include "platform/StampanteRegistrata.h"
#include "suitedb/ListeFisse.h"
#include "support/ApriFinestreDiProva.h"
#include "support/ControlliDiProva.h"
#include "support/DesktopRegistrato.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class FinestraCollegamenti : public AmbienteCollegamenti {
protected:
    QTemporaryDir cartella;
    PasswordVault cassaforte{cartella.filePath(QStringLiteral("password.key"))};
    DesktopRegistrato desktop;
    ApriFinestreDiProva finestre;
    ParametriCondivisi parametri;
    // Built from the scripted dialogs, the desktop and the vault, so those two members have to be
    // declared above it.
    StatoSuite stato{a.dialoghi, desktop, cassaforte,
                     cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    QList<RichiestaLista> richieste;
    // What the next selection list gives back; left empty it stands for a list the user cancelled.
    QString rispostaLista;
    // Declared last and therefore destroyed first, while the state, the parameters and the window
    // opener it was built with still exist.
    std::unique_ptr<Tb_Ex_Fe> finestra;

    void SetUp() override {
        // The connections are opened with these names, so they have to point at the test databases
        // before Apri_Data_Base_Q is called.
        stato.parametri.Nome_Server = a.database.server();
        stato.parametri.Nome_Db_Azienda = AmbienteTools::kAzienda;
        stato.parametri.Nome_Db_Comune = a.nomeComune;
        stato.Testo_Azienda = QStringLiteral("Azienda di prova");
        // A fatal failure here keeps the test body from running on a window with no database.
        ASSERT_EQ(stato.connessioni.Apri_Data_Base_Q(stato.parametri, a.dialoghi), 0);
        auto stampante = std::make_unique<StampanteRegistrata>();
        stampante->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        stato.stampa.usaStampante(std::move(stampante));
        IniFile ini(stato.fileImpostazioni);
        // Written before a window exists, so that it can show the chosen printer when it opens:
        // "Laser su LPT1:".
        ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                  QStringLiteral("Laser,HP,LPT1:"));
        ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        comune("INSERT INTO CA_IVA (Cod_Iva, des_iva) VALUES ('22', 'Ordinaria'), "
               "('4', 'Minima')");
    }
    void apri(const Apertura& apertura,
              ContestoFinestra::Origine origine = ContestoFinestra::Origine::Menu) {
        const ContestoFinestra contesto(stato, finestre, parametri, apertura, origine);
        // Takes the place of the selection dialog: the request is noted and the prepared answer
        // comes back at once, with no window to wait for.
        finestra = std::make_unique<Tb_Ex_Fe>(contesto, [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            return rispostaLista;
        });
        mostraFinestraDiProva(finestra.get());
    }
    void apri(const QString& tipoLavoro) {
        Apertura apertura;
        apertura.Tipo_Lavoro = tipoLavoro;
        apri(apertura);
    }
    // Looks the control up by name in the window open now, so it needs `apri()` first, and a
    // pointer kept from it is not valid after the window is replaced.
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QString testo(const QString& nome) { return c<QLabel>(nome)->text(); }
    void clic(const QString& nome) { QTest::mouseClick(c<QAbstractButton>(nome), Qt::LeftButton); }
    // Clicks a line of the list as the user does.
    void scegliRiga(int linea) {
        QListView* lista = c<QListView>("Cod_Ori");
        // Codes count from 1, as in `linea()` and `riga()`, and the number goes to the list
        // unchanged: 2 in the VAT list is the code "4".
        const QRect r = lista->visualRect(lista->model()->index(linea, 0));
        // The click goes to the viewport, because that is the widget in which a list view receives
        // mouse events on its lines.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The line of the list that shows a host code.
    int lineaDi(const QString& codice) {
        for (int i = 1; i <= finestra->modello().numeroRighe(); ++i)
            if (finestra->modello().riga(i).codiceHost == codice)
                return i;
        ADD_FAILURE() << codice.toStdString();
        return 0;
    }
    // Types a text into a field and leaves it for another.
    void scrivi(const QString& nome, const QString& testo, const QString& poi = "Cmd_Salva") {
        QLineEdit* f = campo(nome);
        // The box needs the focus first: the check runs on losing it, and `setText` alone would
        // not start it. That is why some tests call `setText` directly, to reach the save with an
        // unchecked code.
        f->setFocus();
        f->setText(testo);
        c<QWidget>(poi)->setFocus();
    }
    void f6(const QString& nome) {
        campo(nome)->setFocus();
        QTest::keyClick(campo(nome), Qt::Key_F6);
    }
    QStringList testi() const { return a.dialoghi.testi(); }
};

TEST_F(FinestraCollegamenti, OpensOnVatCodesWithTheViewerChosen) {
    apri("00");
    EXPECT_EQ(finestra->windowTitle(),
              "Gestione Tabelle Collegamento per Import Fatture da Programmi Esterni");
    EXPECT_TRUE(c<QRadioButton>("Tipo_Lav_4")->isChecked());
    EXPECT_EQ(c<QRadioButton>("Tipo_Lav_4")->text(), "Codici &Iva");
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(c<QRadioButton>(QStringLiteral("Tipo_Lav_%1").arg(i))->isVisible()) << i;
    EXPECT_EQ(finestra->Tp(), u'I');
    // No link was stored before this opening: a code without one starts out linked to itself.
    EXPECT_EQ(finestra->modello().lineeRighe(),
              QStringList({"|22        |22        |Ordinaria", "|4         |4         |Minima"}));
    EXPECT_EQ(testo("Label4"), "|Origine Q/|Pr Esterno|Descrizione del Record su Q/");
    EXPECT_TRUE(c<QRadioButton>("dstampa_1")->isChecked());
    EXPECT_EQ(campo("Sep_Campo")->text(), "124");
    // The separator matters for the text file alone and the printer choice for the printer alone,
    // so with the viewer chosen both are off.
    EXPECT_FALSE(campo("Sep_Campo")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("scegli")->isEnabled());
    EXPECT_EQ(testo("Nome_Stampante"), "Laser su LPT1:");
    EXPECT_EQ(c<QPushButton>("CmdExit")->text(), "&Fine");
    EXPECT_EQ(testo("Ultima_riga"), "Azienda di prova");
    EXPECT_FALSE(campo("Cod_Ca_Col")->isVisible());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraCollegamenti, NoWorkModeMeansZeroZero) {
    apri(QString());
    // The opener remembers "00" and not the empty text, and the links are stored under "00" too.
    EXPECT_EQ(finestre.ultimi.Tipo_Lavoro, "00");
    EXPECT_TRUE(c<QRadioButton>("Tipo_Lav_4")->isChecked());
    EXPECT_EQ(codiceEsterno("00", "I", "22"), "22");
}

TEST_F(FinestraCollegamenti, SuppliersInWorkModeZeroTwo) {
    // One supplier and one customer, to show that the list keeps to suppliers; in work mode "03"
    // the same button lists customers.
    azienda("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('000201', 'F'), "
            "('000101', 'C')");
    apri("02");
    EXPECT_EQ(c<QRadioButton>("Tipo_Lav_12")->text(), "Anagrafe Fornit.");
    EXPECT_FALSE(c<QRadioButton>("Tipo_Lav_14")->isVisible());
    clic("Tipo_Lav_12");
    EXPECT_EQ(finestra->Tp(), u'F');
    EXPECT_EQ(finestra->modello().lineeRighe(), QStringList({"|000201    |000201    |"}));
}

TEST_F(FinestraCollegamenti, ClickedLineIsSavedAndTheListLineShowsTheNewCode) {
    apri("00");
    scegliRiga(2);
    EXPECT_EQ(testo("Cod_Su_Ori"), "4");
    EXPECT_EQ(campo("Cod_Su_Des_0")->text(), "4");
    EXPECT_EQ(testo("Des_Opz_0"), "Minima");
    // Thirteen characters, cut to the ten a link holds: "CODICE1234567" becomes "CODICE1234" both
    // in the list and in the table.
    scrivi("Cod_Su_Des_0", "CODICE1234567");
    clic("Cmd_Salva");
    EXPECT_EQ(testi(), QStringList({"La Riga è stata aggiornata"}));
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, finestra->windowTitle());
    EXPECT_EQ(finestra->modello().linea(2), "|4         |CODICE1234|Minima");
    EXPECT_EQ(codiceEsterno("00", "I", "4"), "CODICE1234");
}

TEST_F(FinestraCollegamenti, SaveBeforeAnyLineIsChosenIsRefused) {
    azienda("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES ('001', 0, 'Cantina')");
    apri("00");
    scegliRiga(1);
    // A change of kind drops the line chosen before, so the save below must not fall on the depot
    // that happens to be the current line.
    clic("Tipo_Lav_7");
    EXPECT_EQ(testo("Cod_Su_Ori"), "");
    clic("Cmd_Salva");
    EXPECT_EQ(testi(), QStringList({"Occorre scegliere Prima il Record da Aggiornare"}));
    // The link still has the value the listing gave it: the refused save wrote nothing.
    EXPECT_EQ(codiceEsterno("00", "D", "001"), "001");
    // Line 1, already current, is chosen by a click.
    scegliRiga(1);
    EXPECT_EQ(testo("Cod_Su_Ori"), "001");
}

TEST_F(FinestraCollegamenti, AnotherKindClearsEverythingOfTheLineChosenBefore) {
    azienda("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES ('001', 0, 'Cantina')");
    apri("00");
    scegliRiga(2);
    ASSERT_EQ(testo("Des_Opz_0"), "Minima");
    clic("Tipo_Lav_7");
    for (const char* etichetta : {"Cod_Su_Ori", "Des_Opz_0", "Des_Opz_1", "Des_Opz_2"})
        EXPECT_EQ(testo(etichetta), "") << etichetta;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(campo(QStringLiteral("Cod_Su_Des_%1").arg(i))->text(), "") << i;
    // Zero means that no line is chosen, as lines count from 1.
    EXPECT_EQ(finestra->Punt_Riga(), 0);
    // The list shows the depot's link as the listing stored it.
    EXPECT_EQ(finestra->modello().lineeRighe(), QStringList({"|001       |001       |Cantina"}));
    EXPECT_EQ(codiceEsterno("00", "D", "001"), "001");
}

TEST_F(FinestraCollegamenti, ClassificationSavePadsOrCutsEachCodeToTwo) {
    azienda("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('000001', 'C')");
    apri("00");
    clic("Tipo_Lav_14");
    // This kind uses boxes 1 to 4, one for each two-character code, in place of the single box 0.
    EXPECT_FALSE(campo("Cod_Su_Des_0")->isVisible());
    EXPECT_TRUE(campo("Cod_Su_Des_4")->isVisible());
    scegliRiga(1);
    // Typed straight into the boxes: a code is checked only when its box is left.
    campo("Cod_Su_Des_1")->setText("A1");
    campo("Cod_Su_Des_3")->setText("B");
    campo("Cod_Su_Des_4")->setText("C12");
    clic("Cmd_Salva");
    // Four pieces of two characters: "A1", two blanks for the empty box 2, "B" with a blank, and
    // "C12" cut to "C1". The blanks keep the later codes in their places.
    EXPECT_EQ(codiceEsterno("00", "N", "000001"), "A1  B C1");
    EXPECT_EQ(finestra->modello().linea(1), "|000001    |A1  B C1  |");
    // Chosen again to read the link back from the table: the blanks that pad a code are removed,
    // so box 2 is empty and box 3 holds "B".
    clic("Tipo_Lav_14");
    scegliRiga(1);
    EXPECT_EQ(campo("Cod_Su_Des_2")->text(), "");
    EXPECT_EQ(campo("Cod_Su_Des_3")->text(), "B");
}

TEST_F(FinestraCollegamenti, ClassificationCodesAreLookedUpAndChecked) {
    azienda("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('000001', 'C')");
    QString riga;
    // The row is taken from the list itself, so the expected texts below follow whatever it
    // describes for code "2".
    ASSERT_EQ(Leggi_Lista_Tabelle_Distributore(30, "2", riga), 0);
    apri("00");
    clic("Tipo_Lav_14");
    scegliRiga(1);
    rispostaLista = riga;
    f6("Cod_Su_Des_2");
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 30);
    EXPECT_EQ(richieste[0].Filtro_Lista, "");
    EXPECT_EQ(campo("Cod_Su_Des_2")->text(), riga.left(2));
    // The label is shared by two boxes: 33 blanks hold the place of box 1, which is empty, before
    // the description of box 2.
    EXPECT_EQ(testo("Des_Opz_1"), QString(33, u' ') + riga);
    // An empty answer is a cancelled list, and it clears the code that was there.
    rispostaLista.clear();
    f6("Cod_Su_Des_2");
    EXPECT_EQ(campo("Cod_Su_Des_2")->text(), "");

    scrivi("Cod_Su_Des_1", "ZZ");
    EXPECT_EQ(testi(), QStringList({"Il <Codice Operazione> indicato non Esiste"}));
    EXPECT_EQ(campo("Cod_Su_Des_1")->text(), "");
    // `scrivi` had moved the focus to Cmd_Salva; the refused code brings it back to its own box,
    // now empty.
    EXPECT_TRUE(campo("Cod_Su_Des_1")->hasFocus());
}

TEST_F(FinestraCollegamenti, F6InTheOutsideCodeCopiesTheHostCode) {
    apri("00");
    scegliRiga(1);
    // Emptied first, because the box already holds "22" after the click and the copy would not
    // show.
    campo("Cod_Su_Des_0")->clear();
    f6("Cod_Su_Des_0");
    EXPECT_EQ(campo("Cod_Su_Des_0")->text(), "22");
    // In this box F6 asks for no list, unlike the classification boxes.
    EXPECT_TRUE(richieste.isEmpty());
}

TEST_F(FinestraCollegamenti, SaveKeepsTheWorkModeOfItsOwnOpening) {
    apri("00");
    scegliRiga(1);
    finestre.ricordaTipoLavoro("03"); // another window changes the menu's work mode
    scrivi("Cod_Su_Des_0", "X22");
    clic("Cmd_Salva");
    // The stored code is filled with blanks up to ten characters.
    EXPECT_EQ(codiceEsterno("00", "I", "22"), "X22       ");
    // Null, not blank: no row was written under the other work mode.
    EXPECT_TRUE(codiceEsterno("03", "I", "22").isNull());
    // Choosing the kind again reads the list anew, which shows that reading too keeps to the "00"
    // of the opening.
    clic("Tipo_Lav_4");
    EXPECT_EQ(finestra->modello().linea(1), "|22        |X22       |Ordinaria");
}

TEST_F(FinestraCollegamenti, OpenedByAnotherWindowRestrictsOnlyTheListsChosenAfter) {
    azienda("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc) VALUES "
            "('EXTRA', 'Olio', 'OLI'), ('ROSSO', 'Vino', 'VIN')");
    // The per cent sign in the filter stands for itself: "C%1" begins with "C%" and is listed,
    // "C91" is not, though a wildcard would match both.
    azienda("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_esterno) VALUES "
            "('000001', 'C', 'C%1'), ('000002', 'C', 'C91')");
    // The blanks around the filters do not count: " OLI " finds the group "OLI".
    apri(aperturaTb_Ex_Fe("03", {" OLI ", " C% "}), ContestoFinestra::Origine::Modale);
    EXPECT_EQ(c<QPushButton>("CmdExit")->text(), "&Ritorno");
    // Opened from another window, the printer cannot be chosen and the exit button reads as a
    // return.
    EXPECT_FALSE(c<QRadioButton>("dstampa_0")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("scegli")->isEnabled());
    EXPECT_EQ(finestra->modello().numeroRighe(), 2); // the VAT codes, unrestricted
    clic("Tipo_Lav_13");
    EXPECT_EQ(finestra->modello().lineeRighe(), QStringList({"|EXTRA     |EXTRA     |Olio"}));
    clic("Tipo_Lav_12");
    EXPECT_EQ(finestra->modello().lineeRighe(), QStringList({"|000001    |000001    |"}));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraCollegamenti, SeparatorFieldRefusesCodesPast255) {
    apri("00");
    clic("dstampa_2");
    EXPECT_TRUE(campo("Sep_Campo")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("scegli")->isEnabled());
    // The focus goes to Ok_Stampa, a control in use here, so that leaving the field starts the
    // check.
    scrivi("Sep_Campo", "256", "Ok_Stampa");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, "Valore non ammesso.");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Errore");
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Avviso);
    EXPECT_TRUE(campo("Sep_Campo")->hasFocus());
    scrivi("Sep_Campo", "", "Ok_Stampa");
    // An emptied field takes the default code 124 again instead of being refused.
    EXPECT_EQ(campo("Sep_Campo")->text(), "124");
    clic("dstampa_0");
    EXPECT_TRUE(c<QPushButton>("scegli")->isEnabled());
    EXPECT_FALSE(campo("Sep_Campo")->isEnabled());
}

TEST_F(FinestraCollegamenti, PrintsTheListIntoATextFile) {
    apri("00");
    clic("dstampa_2");
    const QString file = cartella.filePath("lista.txt");
    // Set before the click, since the file is asked for while the print runs.
    a.dialoghi.scegliFile(file);
    clic("Ok_Stampa");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The last line ends with CR LF, so splitting leaves an empty piece at the end.
    EXPECT_EQ(
        QString::fromLatin1(f.readAll()).split("\r\n"),
        QStringList({"|Cod.su Q/ |Cod.su Prg|Descrizione del Record                   "
                     "                 |",
                     "|22        |22        |Ordinaria", "|4         |4         |Minima", ""}));
}

// Oil work mode: A1 and A16 on loading causes, A2 on an unloading one, SCI and the unloading
// types SCA, SCB and SCM of records "009" and "013".
class FinestraOperazioniOlio : public FinestraCollegamenti {
protected:
    void SetUp() override {
        // Comes first: the rows added below need the database that the base fixture opens.
        FinestraCollegamenti::SetUp();
        causale("CAR", "+");
        causale("SCA", "-");
        // The types whose code starts with A load stock, the others unload it; A2 is added apart
        // because it breaks that pattern.
        for (const char* codice : {"A1", "A16", "SCI", "SCA", "SCB"})
            tipoDoc(codice, QString::fromLatin1(codice).startsWith("A") ? "CAR" : "SCA");
        tipoDoc("A2", "SCA");
        // SCM is named among the unloading types below but has a loading cause, so it passes the
        // check on the name and fails the one on the movement.
        tipoDoc("SCM", "CAR");
        recordScarichi("SCA", "SCB", "SCM");
    }
};

TEST_F(FinestraOperazioniOlio, OpensOnTheDocumentTypesAlone) {
    apri("01");
    EXPECT_EQ(finestra->windowTitle(),
              "Associazione Codici Operazione DM 8087 a Tipi documenti di q/");
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(c<QRadioButton>(QStringLiteral("Tipo_Lav_%1").arg(i))->isVisible(), i == 11) << i;
    EXPECT_TRUE(c<QRadioButton>("Tipo_Lav_11")->isChecked());
    EXPECT_TRUE(campo("Cod_Ca_Col")->isVisible());
    EXPECT_EQ(testo("Label2"), "Cod. Oper.ne Associato");
    // A link of ten characters is shared here by two codes of five, the operation and the linked
    // type, so the box stops at five.
    EXPECT_EQ(campo("Cod_Su_Des_0")->maxLength(), 5);
    EXPECT_EQ(finestra->tipiDocScarico().tipi, (std::array<QString, 3>{"SCA", "SCB", "SCM"}));
    // "A16  " and "SCI  ", five characters each. The opening itself wrote this link, the linked
    // type included.
    EXPECT_EQ(finestra->modello().linea(lineaDi("A16")), "|A16       |A16  SCI  |Tipo A16");
    // The type's own field holds the operation's cell followed by the linked type, so the two
    // stores have to say the same thing.
    EXPECT_EQ(campoTipoDoc("A16"), cellaDi("A16") + "SCI");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraOperazioniOlio, OpeningTwiceWritesTheSameFields) {
    apri("01");
    // The first window is closed before the fields are changed, so that nothing but the second
    // opening can put them back.
    finestra.reset();
    azienda("UPDATE MG_TIPODOC SET des_campo_libero1 = 'cambiato' WHERE cod_tipodoc IN "
            "('A1', 'A16')");
    apri("01");
    EXPECT_EQ(campoTipoDoc("A1"), cellaDi("A1"));
    EXPECT_EQ(campoTipoDoc("A16"), cellaDi("A16") + "SCI");
}

TEST_F(FinestraOperazioniOlio, SelectingALoadAndUnloadLineEnablesItsLinkedType) {
    apri("01");
    scegliRiga(lineaDi("A16"));
    EXPECT_EQ(campo("Cod_Su_Des_0")->text(), "A16");
    EXPECT_EQ(campo("Cod_Ca_Col")->text(), "SCI");
    EXPECT_TRUE(campo("Cod_Ca_Col")->isEnabled());
    EXPECT_EQ(testo("Des_Opz_2"), "Tipo SCI");
    // The two signs mark an operation that both loads and unloads, the case in which a linked type
    // is wanted.
    EXPECT_TRUE(testo("Des_Opz_1").endsWith("(+)(-)"));
    EXPECT_EQ(finestra->ParClib1(), cellaDi("A16"));
    // A1 needs no linked type: moving to its line has to empty and disable the box that A16 had
    // filled.
    scegliRiga(lineaDi("A1"));
    EXPECT_EQ(campo("Cod_Ca_Col")->text(), "");
    EXPECT_FALSE(campo("Cod_Ca_Col")->isEnabled());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraOperazioniOlio, LinkedTypeMustBeAnUnloadingTypeThatUnloads) {
    apri("01");
    scegliRiga(lineaDi("A16"));
    // SCI is the type the opening had linked, yet when typed it is refused, because it is not one
    // of the three in the unloading records.
    scrivi("Cod_Ca_Col", "SCI");
    EXPECT_EQ(testi(), QStringList({"Attenzione, non è consentito associare un Codice Operazione "
                                    "diverso da <SCA>, <SCB>, <SCM> per le operazioni di "
                                    "<Scarico> dell'Olio durante la lavorazione"}));
    EXPECT_EQ(campo("Cod_Ca_Col")->text(), "");
    EXPECT_TRUE(campo("Cod_Ca_Col")->hasFocus());
    a.dialoghi.svuota();
    scrivi("Cod_Ca_Col", "SCM");
    EXPECT_EQ(testi(), QStringList({"Il <Codice tipo documento> scelto non è compatibile con il "
                                    "Tipo Operazione Collegata"}));
    // Here the message leaves the code in the box, whereas the refusal above empties it.
    EXPECT_EQ(campo("Cod_Ca_Col")->text(), "SCM");
    a.dialoghi.svuota();
    scrivi("Cod_Ca_Col", "SCB");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(testo("Des_Opz_2"), "Tipo SCB");
    clic("Cmd_Salva");
    EXPECT_EQ(campoTipoDoc("A16"), cellaDi("A16") + "SCB");
    // Ten characters again: "A16  " and "SCB  ".
    EXPECT_EQ(codiceEsterno("01", "M", "A16"), "A16  SCB  ");
}

TEST_F(FinestraOperazioniOlio, OperationCodeMustMoveStockAsTheTypesCause) {
    apri("01");
    scegliRiga(lineaDi("A2"));
    // A1 loads stock while the cause of A2 unloads it, so the pair is refused even though the
    // operation exists.
    scrivi("Cod_Su_Des_0", "A1");
    EXPECT_EQ(testi(), QStringList({"Il <Codice Operazione> scelto non è compatibile con il Tipo "
                                    "Documento di Q/"}));
    EXPECT_EQ(campo("Cod_Su_Des_0")->text(), "");
    // The refused operation leaves no cell behind that a later save could write into the type.
    EXPECT_EQ(finestra->ParClib1(), "");
    a.dialoghi.svuota();
    scrivi("Cod_Su_Des_0", "QQ9");
    EXPECT_EQ(testi(), QStringList({"Il <Codice Operazione> indicato non Esiste"}));
    a.dialoghi.svuota();
    scrivi("Cod_Su_Des_0", "S1");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(finestra->ParClib1(), cellaDi("S1"));
    // S1 unloads without loading, so there is no linked type to ask for.
    EXPECT_FALSE(campo("Cod_Ca_Col")->isEnabled());
    clic("Cmd_Salva");
    EXPECT_EQ(campoTipoDoc("A2"), cellaDi("S1"));
    EXPECT_EQ(codiceEsterno("01", "M", "A2"), "S1        ");
    EXPECT_EQ(finestra->modello().linea(lineaDi("A2")), "|A2        |S1        |Tipo A2");
}

TEST_F(FinestraOperazioniOlio, EmptiedOperationSavesBlanks) {
    apri("01");
    scegliRiga(lineaDi("A16"));
    scrivi("Cod_Su_Des_0", "");
    // The linked type hangs on the operation and goes with it as soon as the empty box is left.
    EXPECT_EQ(campo("Cod_Ca_Col")->text(), "");
    clic("Cmd_Salva");
    EXPECT_EQ(testi(), QStringList({"La Riga è stata aggiornata"}));
    // Blanks over the whole field, 150 characters, and ten in the link: the rows stay and are
    // blanked, not removed.
    EXPECT_EQ(campoTipoDoc("A16"), QString(150, u' '));
    EXPECT_EQ(codiceEsterno("01", "M", "A16"), QString(10, u' '));
}

TEST_F(FinestraOperazioniOlio, LoadAndUnloadWithoutLinkedTypeIsSavedWithAWarning) {
    apri("01");
    scegliRiga(lineaDi("A16"));
    // Cleared directly, without passing through the focus, so the missing type is met by the save
    // itself.
    campo("Cod_Ca_Col")->clear();
    clic("Cmd_Salva");
    EXPECT_EQ(testi(), QStringList({"Attenzione, non è stata indicato il tipo doc. di scarico "
                                    "collegato alla Operazione di Carico",
                                    "La Riga è stata aggiornata"}));
    // The warning does not stop the save: the field now holds the operation's cell with no linked
    // type after it.
    EXPECT_EQ(campoTipoDoc("A16"), cellaDi("A16"));
}

TEST_F(FinestraOperazioniOlio, UnloadingTypeTakesNoOperation) {
    apri("01");
    scegliRiga(lineaDi("SCB"));
    // Leaving the box raises no message, since S1 exists and unloads like the cause of SCB; the
    // objection comes with the save.
    scrivi("Cod_Su_Des_0", "S1");
    ASSERT_TRUE(a.dialoghi.voci().isEmpty()) << testi().join(" / ").toStdString();
    clic("Cmd_Salva");
    EXPECT_EQ(testi(), QStringList({"Attenzione, non è consentito associare un codice operazione "
                                    "ai tipi documento <SCA>, <SCB>, <SCM> destinati agli "
                                    "<Scarichi> dell'Olio",
                                    "La Riga è stata aggiornata"}));
    // The save goes through, but with the operation taken out: the box is emptied and blanks are
    // stored.
    EXPECT_EQ(campo("Cod_Su_Des_0")->text(), "");
    EXPECT_EQ(campoTipoDoc("SCB"), QString(150, u' '));
    EXPECT_EQ(codiceEsterno("01", "M", "SCB"), QString(10, u' '));
}

TEST_F(FinestraOperazioniOlio, OperationsAndLinkedTypesAreChosenFromTheirLists) {
    apri("01");
    scegliRiga(lineaDi("A16"));
    QString descrizione;
    QString configurazione;
    Leggi_Lista_Lista_Cod_Operazioni("A16", descrizione, configurazione);
    // The list answers with the description, a bar and the configuration; from it the window takes
    // both the code for the box and the cell.
    rispostaLista = descrizione + "|" + configurazione;
    campo("Cod_Su_Des_0")->clear();
    // A click on the label opens the operations list, as F6 in the box does.
    QTest::mouseClick(c<QLabel>("Label2"), Qt::LeftButton);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 27);
    // Empty: the operations offered are not restricted.
    EXPECT_EQ(richieste[0].Cod_Op_Olio_Ammessi, "");
    EXPECT_EQ(campo("Cod_Su_Des_0")->text(), "A16");
    EXPECT_EQ(finestra->ParClib1(), cellaDi("A16"));

    // The linked type's list leaves the operation's cell alone.
    rispostaLista = fisso("SCA", 10) + "Tipo SCA";
    // This list answers with the code in ten characters and then the description, so "SCA" is read
    // from the front.
    f6("Cod_Ca_Col");
    ASSERT_EQ(richieste.size(), 2);
    EXPECT_EQ(richieste[1].Tipo_Lista, 0);
    EXPECT_EQ(campo("Cod_Ca_Col")->text(), "SCA");
    EXPECT_EQ(testo("Des_Opz_1"), rispostaLista);
    // The next save joins this cell and the linked type, so overwriting it here would store the
    // wrong operation.
    EXPECT_EQ(finestra->ParClib1(), cellaDi("A16"));
    clic("Cmd_Salva");
    EXPECT_EQ(campoTipoDoc("A16"), cellaDi("A16") + "SCA");

    // A cancelled list empties the code.
    rispostaLista.clear();
    f6("Cod_Su_Des_0");
    EXPECT_EQ(campo("Cod_Su_Des_0")->text(), "");
}

TEST_F(FinestraOperazioniOlio, StoredCodeNoLongerInTheListIsTold) {
    apri("01");
    // Changed behind the open window, so the kind is clicked again below to bring the unknown code
    // into the list.
    azienda("UPDATE XX_TAB_IMPORT SET Cod_Tab_D = 'QQ9' WHERE Cod_Tab_Q = 'A1'");
    clic("Tipo_Lav_11");
    scegliRiga(lineaDi("A1"));
    // The stored code is checked when its line is chosen, not when the list is filled.
    EXPECT_EQ(testi(), QStringList({"Il <Codice Operazione> indicato non Esiste"}));
    EXPECT_EQ(campo("Cod_Su_Des_0")->text(), "");
    EXPECT_TRUE(campo("Cod_Su_Des_0")->hasFocus());
}

TEST_F(FinestraOperazioniOlio, FailedSaveChangesNeitherTheTypeNorTheLine) {
    apri("01");
    scegliRiga(lineaDi("A16"));
    // Kept to compare after the save, which has two places to write: the type's own field and the
    // link table.
    const QString prima = campoTipoDoc("A16");
    const QString linea = finestra->modello().linea(lineaDi("A16"));
    // Emptied so that a save that went through would blank the field; an unchanged field then
    // shows that nothing was kept.
    scrivi("Cod_Su_Des_0", "");
    // With the table gone the link cannot be written, which makes the save fail while the window
    // is open.
    azienda("DROP TABLE XX_TAB_IMPORT");
    clic("Cmd_Salva");
    // One message alone: the error is told and the confirmation of the update does not follow.
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << testi().join(" / ").toStdString();
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        "Si è verificato il seguente errore nella Sub Scrive_su_XX_TAB_IMPORT :"));
    EXPECT_EQ(campoTipoDoc("A16"), prima);
    // The list line keeps the old code too, so the window goes on showing what is stored in the
    // type.
    EXPECT_EQ(finestra->modello().linea(lineaDi("A16")), linea);
}

} // namespace
