/*
 * Drives the terminals table window and the import/export window through their real widgets, and
 * checks what the user sees (texts, focus, dialogs) against what ends up in the database and on
 * disk. The fixture drops the two tables both windows work on, so a test gets them back by opening
 * a window or by calling Crea_Tabelle_VEXO, and only then can it insert terminals. A typical test
 * opens a window, fills fields, clicks a button, then reads the recorded dialogs and queries the
 * tables. The dialog log accumulates, so it is emptied between steps whose messages must be told
 * apart.
 */
#include "exchange/terminals/Q_V_IMEX.h"
#include "exchange/terminals/Q_V_TB_P.h"

#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/TestoData.h"
#include "exchange/SecondaEsportazione.h"
#include "platform/IniFile.h"
#include "suitedb/SchemaSuite.h"
#include "support/ControlliDiProva.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

class FinestreTerminaliProva : public StatoSuiteDiProva, protected ControlliDiProva {
protected:
    // Owns the window under test. Opening another one through mostra() destroys the previous one.
    std::unique_ptr<QWidget> finestra;
    // Short enough for the 30 characters of the folder boxes.
    QTemporaryDir uscita{QStringLiteral("/tmp/qt-XXXXXX")};
    QStringList righeLista; // what the F6 list offers: the first line is chosen

    void SetUp() override {
        // A fatal assertion inside a helper only leaves that helper; this wrapper makes SetUp stop
        // too, so the lines below never run on a half-connected state.
        ASSERT_NO_FATAL_FAILURE(connettiStato(QStringLiteral("Azienda di prova")));
        stato.stampa.mostraVideo = [](const QString&) {
        };
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        // Without these tables the first window opened has to create them, which some tests check.
        // It also means that terminale() and direct updates fail if they run before a window or
        // Crea_Tabelle_VEXO has rebuilt the tables.
        a.esegui("DROP TABLE IF EXISTS XX_PAR_EXPORT");
        a.esegui("DROP TABLE IF EXISTS XX_TAB_TERMINALI");
        // The modal opening of the terminals table returns at once with an invalid QVariant, so
        // the button that opens it from the exchange window does not block the test.
        finestre.modali.insert(kFinestraQ_V_TB_P, [](const Apertura&) { return QVariant(); });
    }
    // The window goes while the state, the window registry and the list lambda it was built with
    // are still alive.
    void TearDown() override { finestra.reset(); }
    // Gives the widget helpers the current window to search in; it is null before the first
    // opening and after a reset.
    QWidget* radice() const override { return finestra.get(); }

    // Takes ownership of the window and shows it. Deletion on close is turned off because the
    // unique_ptr already deletes the window, and a second deletion would corrupt memory. The wait
    // for activation matters because the focus checks depend on an active window.
    template <class F> F* mostra(F* f) {
        finestra.reset(f);
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }
    // Opens the terminals table, optionally with a code to show straight away. The list picker is
    // replaced by a lambda that reads righeLista when it is called, not when the window is built,
    // so a test may fill the lines after opening. With no lines it returns a null string.
    Q_V_TB_P* apriTabella(const QString& richiesta = QString()) {
        Apertura apertura;
        apertura.richiesta = richiesta;
        return mostra(new Q_V_TB_P(
            ContestoFinestra(stato, finestre, parametri, apertura, ContestoFinestra::Origine::Menu),
            [this](const RichiestaLista&, QWidget*) {
                return righeLista.isEmpty() ? QString() : righeLista.front();
            }));
    }
    Q_V_IMEX* apriScambio() {
        return mostra(new Q_V_IMEX(ContestoFinestra(stato, finestre, parametri, Apertura{},
                                                    ContestoFinestra::Origine::Menu)));
    }
    // Inserts a row directly, bypassing the windows. The fixed document values are the ones the
    // tests look for later: number 000012, series A and date 2026-02-03, shown on screen as
    // 03/02/2026.
    void terminale(const QString& codice, const QString& nome) {
        a.esegui("INSERT INTO XX_TAB_TERMINALI (cod_ter, cod_dep_ter, targa_ter, cod_ven_ter, "
                 "nome_ven_ter, alfa_1, nddt_1, dt_1) VALUES (?, 'D01', 'AB123CD', '7', ?, 'A', "
                 "'000012', '2026-02-03')",
                 {codice, nome});
    }
    // The query must yield a value, as COUNT does, because the result is dereferenced without a
    // fallback.
    qint64 conta(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        return a.azienda.scalare(sql).valore->toLongLong();
    }
    // Reads one parameter of record 009, padding the number to two digits: campo(2) reads
    // campo_02, campo(11) reads campo_11. When no value comes back it returns a marker instead of
    // an empty string, so a check against "" cannot pass merely because the record is absent.
    QString campo(int n) {
        const auto r = a.azienda.scalare(
            QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = '009'")
                .arg(n, 2, 10, QChar(u'0')));
        return r.valore ? r.valore->toString() : QStringLiteral("<nessuno>");
    }
    // QPushButton::click() does nothing on a disabled button, so a click also relies on the window
    // having enabled it.
    void clic(const char* nome) { c<QPushButton>(QString::fromLatin1(nome))->click(); }
    // Fills the fields a save needs except Cod_Rec, which the caller must have set before.
    void scriviTerminale() {
        lascia("Cod_0", "001", "Targa");
        lascia("Targa", "AB123CD", "Cod_1");
        lascia("Cod_1", "7", "Nome_Vend");
        c<QLineEdit>("Nome_Vend")->setText("Mario Rossi");
    }
};

// --- The terminals table.

TEST_F(FinestreTerminaliProva, AperturaCreaRecordETabella) {
    // Opening is the only action here: it must rebuild both tables and add one parameter record,
    // silently. The comparisons with '' also prove that the unused fields hold empty strings,
    // since NULL would not match.
    apriTabella();
    EXPECT_EQ(campo(1), "Import/Export da Vexo Mobile");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_PAR_EXPORT WHERE cod_rec = '009' AND campo_02 = '' "
                    "AND campo_09 = '' AND campo_15 = ''"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_TAB_TERMINALI"), 0);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

// Cod_0 is skipped on purpose. The refused save must name the missing field, move the focus to it,
// keep what was typed and write nothing; completing the form then lets the same save succeed.
TEST_F(FinestreTerminaliProva, SalvataggioConCampiObbligatoriMancanti) {
    apriTabella();
    lascia("Cod_Rec", "001", "Cod_0");
    lascia("Targa", "AB123CD", "Cod_1");
    lascia("Cod_1", "7", "Nome_Vend");
    clic("Salva");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Il Codice Automezzo/Deposito non può essere nullo."});
    EXPECT_EQ(fuoco(), c("Cod_0"));
    EXPECT_EQ(testo("Targa"), "AB123CD");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_TAB_TERMINALI"), 0);
    a.dialoghi.svuota();
    scriviTerminale();
    clic("Salva");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("\n").toStdString();
    // Boxes left empty are stored as NULL, not as empty strings or as the empty date mask.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_TAB_TERMINALI WHERE cod_ter = '001' AND "
                    "nome_ven_ter = 'Mario Rossi' AND om_im_20 IS NULL AND alfa_1 IS NULL AND "
                    "nddt_2 IS NULL AND new_cli_ter IS NULL AND obs_ter IS NULL AND dt_1 IS NULL"),
              1);
    // A successful save clears the form for the next record: the date box goes back to its empty
    // mask and the focus returns to the code.
    EXPECT_EQ(testo("Cod_Rec"), "");
    EXPECT_EQ(testo("Dt_0"), kMascheraDataVuota);
    EXPECT_EQ(fuoco(), c("Cod_Rec"));
}

TEST_F(FinestreTerminaliProva, CodiceEsistenteSiAggiornaSenzaSecondaRiga) {
    apriTabella();
    // Inserted after the opening, because the opening is what creates the table.
    terminale("001", "Mario Rossi");
    lascia("Cod_Rec", "001", "Cod_0");
    // Leaving the code field with a code already stored loads its row. The key is then locked so
    // that the save updates that same row, deletion becomes possible, and the focus lands on Targa
    // although the move was towards Cod_0.
    EXPECT_FALSE(c("Cod_Rec")->isEnabled());
    EXPECT_TRUE(c("Rimuovi")->isEnabled());
    EXPECT_EQ(fuoco(), c("Targa"));
    EXPECT_EQ(testo("Nome_Vend"), "Mario Rossi");
    EXPECT_EQ(testo("Iva_Om_8"), "000012");
    EXPECT_EQ(testo("Dt_1"), "03/02/2026");
    EXPECT_EQ(dynamic_cast<Q_V_TB_P*>(finestra.get())->Fl_Variazione(), 1);
    lascia("Targa", "ZZ999ZZ", "Cod_1");
    clic("Salva");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_TAB_TERMINALI"), 1);
    // The untouched date must survive the round trip: 2026-02-03 is shown as 03/02/2026 and has to
    // be written back as 2026-02-03.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_TAB_TERMINALI WHERE targa_ter = 'ZZ999ZZ' AND "
                    "dt_1 = '2026-02-03'"),
              1);
    EXPECT_TRUE(c("Cod_Rec")->isEnabled());
}

TEST_F(FinestreTerminaliProva, ScritturaRifiutataTieneIValori) {
    apriTabella();
    // The trigger makes only the INSERT fail, while reads keep working, so the window gets as far
    // as the write itself. It needs the table, hence its place after the opening.
    a.esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON XX_TAB_TERMINALI BEGIN SELECT "
             "RAISE(ABORT, 'rifiutato'); END");
    lascia("Cod_Rec", "002", "Cod_0");
    scriviTerminale();
    lascia("Iva_Om_0", "O20", "Iva_Om_1");
    clic("Salva");
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi().front().contains("Scrive_su_TAB_TERMINALI"));
    // After a failed write the form is not cleared, so the user can try again. The record code 002
    // and the Cod_0 value 001 differ so that a mix-up between the two fields would show.
    EXPECT_EQ(testo("Cod_Rec"), "002");
    EXPECT_EQ(testo("Cod_0"), "001");
    EXPECT_EQ(testo("Nome_Vend"), "Mario Rossi");
    EXPECT_EQ(testo("Iva_Om_0"), "O20");
    EXPECT_EQ(fuoco(), c("Cod_Rec"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_TAB_TERMINALI"), 0);
}

TEST_F(FinestreTerminaliProva, CancellazioneNoESi) {
    apriTabella();
    terminale("001", "Mario Rossi");
    lascia("Cod_Rec", "001", "Cod_0");
    // Moves the focus away from where loading left it, and lets pending events run before the
    // deletion is tried.
    c("Cod_1")->setFocus();
    QApplication::processEvents();
    // The answer must be set before the click, because the confirmation is asked while click() is
    // still running. A refusal leaves both the row and the form as they were.
    a.dialoghi.rispondi(false);
    clic("Rimuovi");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Confermi la cancellazione del Record ? "});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_TAB_TERMINALI"), 1);
    EXPECT_EQ(testo("Cod_Rec"), "001");
    a.dialoghi.rispondi(true);
    clic("Rimuovi");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_TAB_TERMINALI"), 0);
    EXPECT_EQ(testo("Cod_Rec"), "");
    EXPECT_EQ(fuoco(), c("Cod_Rec"));
}

TEST_F(FinestreTerminaliProva, F6ERichiestaDaAltraFinestra) {
    ContestoSuite suite{a.azienda, a.dialoghi};
    // Here the row must exist before the first window opens, so the tables are created explicitly.
    ASSERT_EQ(Crea_Tabelle_VEXO(suite).esito, 0);
    terminale("01", "Corto");
    // A code passed by the opener fills the form but leaves the key enabled, unlike a code typed
    // by hand.
    apriTabella("01");
    EXPECT_EQ(testo("Cod_Rec"), "01");
    EXPECT_EQ(testo("Nome_Vend"), "Corto");
    EXPECT_TRUE(c("Cod_Rec")->isEnabled());
    finestra.reset();
    auto* f = apriTabella();
    // The picker returns a whole line; the window must keep only the code before the bar, without
    // its padding: "01 |Corto" gives "01".
    righeLista = {QStringLiteral("01 |Corto")};
    c("Cod_Rec")->setFocus();
    QTest::keyClick(c("Cod_Rec"), Qt::Key_F6);
    EXPECT_EQ(testo("Cod_Rec"), "01");
    EXPECT_EQ(testo("Nome_Vend"), "Corto");
    // A record brought in by F6 is shown without entering the change state, which is 1 after a
    // typed code.
    EXPECT_EQ(f->Fl_Variazione(), 0);
}

TEST_F(FinestreTerminaliProva, StampaSuFileDallaFinestra) {
    apriTabella();
    terminale("001", "Mario Rossi");
    terminale("Z01", "Zeta");
    lascia("Cod_Rec", "001", "Cod_0");
    opzione("Tp_Lav", 1)->click();
    // The print empties the load fields.
    EXPECT_EQ(testo("Cod_Rec"), "");
    EXPECT_EQ(testo("Nome_Vend"), "");
    EXPECT_EQ(testo("Sep_Campo"), "124");
    // Sends the print to a file. The path is handed to the dialog double before the click, since
    // the file is asked for during the print.
    opzione("dstampa", 2)->click();
    const QString file = uscita.filePath("terminali.txt");
    a.dialoghi.scegliFile(file);
    clic("Cms_Stampa");
    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 1);
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].nomeFile, "Tab_Terminali.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // Four pieces: the heading, the two terminals, and whatever follows the last CRLF, which
    // split() returns even when it is empty.
    ASSERT_EQ(righe.size(), 4);
    EXPECT_TRUE(righe[0].startsWith("|Cod.|cod.Autom.|"));
    // Columns have a fixed width: the code is padded to 4 characters and the next column to 10,
    // matching their headings.
    EXPECT_TRUE(righe[1].startsWith("|001 |D01       |AB123CD"));
    EXPECT_TRUE(righe[2].startsWith("|Z01 |"));
    // Going back to the first mode must unlock the code, which loading 001 had locked before the
    // print.
    opzione("Tp_Lav", 0)->click();
    EXPECT_TRUE(c("Cod_Rec")->isEnabled());
    EXPECT_EQ(fuoco(), c("Cod_Rec"));
}

// --- The exchange window.

TEST_F(FinestreTerminaliProva, PrimaAperturaSenzaRecord) {
    auto* f = apriScambio();
    EXPECT_EQ(testo("Tx_Par_Tra_1"), "Import/Export da Vexo Mobile");
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(c<QLineEdit>(QStringLiteral("Tx_Par_Tra_%1").arg(n))->text(), "") << n;
    // Parameters open read-only: neither the frame nor the save button reacts until Varia_Par is
    // ticked.
    EXPECT_FALSE(c("Frm_Par")->isEnabled());
    EXPECT_FALSE(c("Cmd_Salva")->isEnabled());
    // It opens on the acquisition, every operation available.
    EXPECT_TRUE(opzione("Sce_Tb", 1)->isChecked());
    EXPECT_EQ(f->Id_Tabell(), 3);
    EXPECT_TRUE(opzione("Sce_Tb", 0)->isEnabled());
    EXPECT_TRUE(opzione("Sce_Tb", 2)->isEnabled());
    EXPECT_FALSE(c("Frm_Periodo")->isEnabled());
    EXPECT_EQ(testo("Ultima_riga"), "Azienda: Azienda di prova");
    // With no terminals the combo still has one entry, so the first real terminal is at index 1 in
    // the tests below.
    EXPECT_EQ(c<QComboBox>("Ter_Sel")->count(), 1);
    EXPECT_EQ(campo(1), "Import/Export da Vexo Mobile");
}

TEST_F(FinestreTerminaliProva, SalvataggioParametri) {
    auto* f = apriScambio();
    // Changed behind the open window. The check after the save finds this field empty, which shows
    // that the save rewrites it too instead of leaving the stored value alone.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_11 = 'tenuto' WHERE cod_rec = '009'");
    casella("Varia_Par")->click();
    EXPECT_TRUE(c("Frm_Par")->isEnabled());
    clic("Cmd_Salva");
    // The folder in field 2 is mandatory: the save stops with this message and the stored value
    // stays empty.
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre impostare la cartella di Appoggio per gli archivi da "
                          "trasferire sul Terminale"});
    EXPECT_EQ(campo(2), "");
    a.dialoghi.svuota();
    const QString esporta = uscita.filePath("EXPORT");
    const QString ddt = uscita.filePath("DDT");
    lascia("Tx_Par_Tra_2", esporta, "Tx_Par_Tra_3");
    lascia("Tx_Par_Tra_3", ddt, "Tx_Par_Tra_4");
    lascia("Tx_Par_Tra_4", "ddt_t2 ", "Tx_Par_Tra_8");
    lascia("Tx_Par_Tra_8", "c0001", "Tx_Par_Tra_10");
    // Field 4 is trimmed and put in upper case, so "ddt_t2 " becomes "DDT_T2"; field 8 keeps its
    // case.
    EXPECT_EQ(testo("Tx_Par_Tra_4"), "DDT_T2");
    EXPECT_EQ(testo("Tx_Par_Tra_8"), "c0001");
    clic("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Salvataggio delle impostazioni Eseguito"});
    // Folders are stored with a closing separator, although they were typed without one.
    EXPECT_EQ(campo(2), esporta + QDir::separator());
    EXPECT_EQ(campo(3), ddt + QDir::separator());
    EXPECT_EQ(campo(4), "DDT_T2");
    EXPECT_EQ(campo(8), "c0001");
    EXPECT_EQ(campo(11), "");
    // Saving locks the parameters again and refreshes the window's own copy, not just the
    // database.
    EXPECT_FALSE(casella("Varia_Par")->isChecked());
    EXPECT_FALSE(c("Frm_Par")->isEnabled());
    EXPECT_EQ(f->copia()[2], esporta + QDir::separator());
}

TEST_F(FinestreTerminaliProva, IlSalvataggioDiUnaNuovaCartellaNeMostraIFile) {
    apriScambio();
    const QString scarichi = uscita.filePath("SCARICHI");
    ASSERT_TRUE(QDir().mkpath(scarichi));
    // Created in reverse order, so the sorted list expected below cannot come from creation order.
    // Opening for writing is enough to make the empty files.
    for (const char* nome : {"002_doc.txt", "001_doc.txt"}) {
        QFile f(QDir(scarichi).filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto* lista = c<QListWidget>("Lista_File");
    // The list is still empty although the files exist: it fills only once their folder has been
    // saved as a parameter.
    EXPECT_EQ(lista->count(), 0);
    casella("Varia_Par")->click();
    lascia("Tx_Par_Tra_2", scarichi, "Tx_Par_Tra_3");
    lascia("Tx_Par_Tra_3", uscita.filePath("DDT"), "Tx_Par_Tra_4");
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.testi(), QStringList{"Salvataggio delle impostazioni Eseguito"});
    QStringList elencati;
    for (int i = 0; i < lista->count(); ++i)
        elencati << lista->item(i)->text();
    EXPECT_EQ(elencati, (QStringList{"001_doc.txt", "002_doc.txt"}));
}

TEST_F(FinestreTerminaliProva, RegoleDelPeriodo) {
    apriScambio();
    // The frame is disabled on opening, and fields inside a disabled frame cannot take the focus,
    // so the test enables it directly.
    c("Frm_Periodo")->setEnabled(true);
    lascia("N_DDT_0", "12", "Alfa_DDT_0");
    // Numbers are padded with zeros to six digits.
    EXPECT_EQ(testo("N_DDT_0"), "000012");
    lascia("N_DDT_0", "100", "N_DDT_1");
    // An empty final number does not mean "no limit": with 100 as the first number it is refused,
    // and the focus stays on the field.
    lascia("N_DDT_1", "", "Alfa_DDT_0");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Il numero finale deve essere maggiore dell'iniziale"});
    EXPECT_EQ(fuoco(), c("N_DDT_1"));
    a.dialoghi.svuota();
    lascia("N_DDT_1", "200", "Alfa_DDT_0");
    lascia("Alfa_DDT_0", "b", "Alfa_DDT_1");
    EXPECT_EQ(testo("Alfa_DDT_0"), "B");
    // The letters are compared after being put in upper case: A comes before B, so the range is
    // refused.
    lascia("Alfa_DDT_1", "a", "TData");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"La parte Alfanumerica finale deve essere superiore a quella iniziale"});
    EXPECT_EQ(fuoco(), c("Alfa_DDT_1"));
    a.dialoghi.svuota();
    lascia("Alfa_DDT_1", "c", "Alfa_DDT_0");
    // With the initial letter emptied there is no lower bound, and the same "a" that was refused
    // above is accepted.
    lascia("Alfa_DDT_0", "", "Alfa_DDT_1");
    lascia("Alfa_DDT_1", "a", "N_DDT_0");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
    const QString oggi = ggmmaaaaDellaData(QDate::currentDate());
    // The two dates treat an empty text differently: the initial one complains and then takes
    // today's date, the final one takes it silently.
    lascia("TData", "", "TDataF");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"La Data Iniziale non può essere nulla"});
    EXPECT_EQ(testo("TData"), oggi);
    a.dialoghi.svuota();
    lascia("TDataF", "", "N_DDT_0");
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
    EXPECT_EQ(testo("TDataF"), oggi);
    // A text that is no calendar date: the import windows' report, the text and the focus kept.
    lascia("TData", "31/02/2015", "TDataF");
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi().front().startsWith("Si è verificato un errore nel campo Data"));
    EXPECT_EQ(testo("TData"), "31/02/2015");
    EXPECT_EQ(fuoco(), c("TData"));
}

TEST_F(FinestreTerminaliProva, TerminaleSceltoMostraUltimiDdtEGestioneTerminali) {
    ContestoSuite suite{a.azienda, a.dialoghi};
    ASSERT_EQ(Crea_Tabelle_VEXO(suite).esito, 0);
    terminale("01", "Venditore dal nome molto lungo");
    auto* f = apriScambio();
    auto* ter = c<QComboBox>("Ter_Sel");
    ASSERT_EQ(ter->count(), 2);
    // The entry is the code, a dash and the name cut to 20 characters.
    EXPECT_EQ(ter->itemText(1), "01-Venditore dal nome m");
    ter->setCurrentIndex(1);
    // Choosing a terminal shows its last document from the stored row: number, series and date.
    EXPECT_EQ(testo("Lb_DDT_0"), "000012");
    EXPECT_EQ(testo("Lb_DDT_1"), "A");
    EXPECT_EQ(testo("Lb_DDT_2"), "03/02/2026");
    EXPECT_EQ(f->Dati_Terminale()[6], "A");
    // Added while the window is open, so the combo does not know it yet. Returning from the
    // terminals table must reload the list, giving three entries, and drop the selection back to
    // index 0.
    terminale("02", "Nuovo");
    clic("Cmd_Ges_Tab");
    ASSERT_EQ(finestre.aperture.size(), 1);
    EXPECT_EQ(finestre.aperte.last(), kFinestraQ_V_TB_P);
    // The code of the chosen terminal is passed on, so that the table opens on that record.
    EXPECT_EQ(finestre.aperture.last().richiesta.toString(), "01");
    EXPECT_EQ(ter->count(), 3);
    EXPECT_EQ(ter->currentIndex(), 0);
}

TEST_F(FinestreTerminaliProva, PreparazioneDallaFinestra) {
    ContestoSuite suite{a.azienda, a.dialoghi};
    ASSERT_EQ(Crea_Tabelle_VEXO(suite).esito, 0);
    terminale("001", "Mario Rossi");
    auto* f = apriScambio();
    QStringList pannello;
    // Each message replaces the one before it, so they are collected as they appear. Empty texts
    // are skipped because clearing the bar emits the signal too.
    QObject::connect(c<QStatusBar>("Pannello"), &QStatusBar::messageChanged,
                     [&pannello](const QString& t) {
                         if (!t.isEmpty())
                             pannello << t;
                     });
    const QString esporta = uscita.filePath("EXPORT");
    opzione("Sce_Tb", 0)->click();
    casella("Varia_Par")->click();
    lascia("Tx_Par_Tra_2", esporta, "Tx_Par_Tra_3");
    lascia("Tx_Par_Tra_3", uscita.filePath("DDT"), "Tx_Par_Tra_4");
    clic("Cmd_Salva");
    a.dialoghi.svuota();
    // No terminal is chosen yet: the run must stop before it touches the disk, so not even the
    // export folder is created.
    clic("CmdOK");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Occorre scegliere il Palmare da Trattare"});
    EXPECT_FALSE(QDir(esporta).exists());
    a.dialoghi.svuota();
    c<QComboBox>("Ter_Sel")->setCurrentIndex(1);
    clic("CmdOK");
    EXPECT_EQ(f->Terminale(), "001");
    // The order matters, because it is compared with the order of the status messages: the
    // 001_OK.txt marker comes after all the data files.
    const QStringList attesi{"datiterm_001.txt", "agenti_001.txt",      "depositi_001.txt",
                             "codiva_001.txt",   "sottoclassi_001.txt", "articoli_001.txt",
                             "listini_001.txt",  "condpers_001.txt",    "pagamenti_001.txt",
                             "clienti_001.txt",  "girivisita_001.txt",  "001_OK.txt"};
    QStringList mostrati;
    for (const QString& t : pannello) {
        ASSERT_TRUE(t.startsWith("Elaborazione file ")) << t.toStdString();
        // Skips the 18 characters of "Elaborazione file " to reach the path.
        mostrati << QFileInfo(t.mid(18)).fileName();
        EXPECT_EQ(QFileInfo(t.mid(18)).absolutePath(), esporta);
    }
    EXPECT_EQ(mostrati, attesi);
    for (const QString& nome : attesi)
        EXPECT_TRUE(QFile::exists(QDir(esporta).filePath(nome))) << nome.toStdString();
    ASSERT_FALSE(a.dialoghi.testi().isEmpty());
    // Only the last dialog is compared, so the run may show others before it.
    EXPECT_EQ(a.dialoghi.testi().last(),
              "Elaborazione Terminata. Procedere con l'invio dei dati al Terminale");
    QFile fine(QDir(esporta).filePath("001_OK.txt"));
    ASSERT_TRUE(fine.open(QIODevice::ReadOnly));
    EXPECT_EQ(fine.readAll(), QByteArray("Fine\r\n"));
}

TEST_F(FinestreTerminaliProva, CartellaConGenitoreMancanteFermaLaPreparazione) {
    ContestoSuite suite{a.azienda, a.dialoghi};
    ASSERT_EQ(Crea_Tabelle_VEXO(suite).esito, 0);
    terminale("001", "Mario Rossi");
    apriScambio();
    // Here the parent folder is missing as well, whereas in the test above only the last level had
    // to be created. The run must report the path and leave it uncreated.
    const QString manca = uscita.filePath("manca/EXPORT");
    casella("Varia_Par")->click();
    lascia("Tx_Par_Tra_2", manca, "Tx_Par_Tra_3");
    lascia("Tx_Par_Tra_3", uscita.filePath("DDT"), "Tx_Par_Tra_4");
    clic("Cmd_Salva");
    // Drops the messages of the save, so that the single dialog counted below belongs to the run.
    a.dialoghi.svuota();
    c<QComboBox>("Ter_Sel")->setCurrentIndex(1);
    clic("CmdOK");
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(
        a.dialoghi.testi().front().startsWith(QStringLiteral("Il percorso indicato <") + manca));
    EXPECT_FALSE(QDir(manca).exists());
}

// A DDT export killed once its marks committed: the window, as it opens, gives its files their
// names and tells it.
TEST_F(FinestreTerminaliProva, LEsportazioneInterrottaRecuperataAllApertura) {
    SALTA_SU_SQLSERVER_DI_PROVA("a second workstation's process: the locks here are SQLite's");
    // One document with one line, tied together across the three tables by prg_movimento 1.
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, num_esercizio, dat_movimento, dat_doc, "
             "cod_tipodoc, cod_clifor_c, des_num_doc, sig_serie_doc) VALUES (1, 2015, "
             "'2015-03-02', '2015-03-02', 'DT2', 'C1', '1', 'D')");
    a.esegui("INSERT INTO VN_DOCUMENTO (prg_movimento, flg_trasf) VALUES (1, '0')");
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, cod_art, "
             "qta_merce, prz_merce) VALUES (1, 1, 1, 'ART1', 1, 2)");
    // The export runs in a separate program that is killed midway. Its path is relative to the
    // folder of the test executable, so the program must be found one level above it.
    esportazioneUccisa(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../esportazione_worker"),
                       a.database.server(), QStringLiteral("ddt"), a.nomeComune, uscita.path(),
                       QStringLiteral("dopocommit:1"));
    const QString clienti = QDir(uscita.path()).filePath(QStringLiteral("DDT2_20150331.txt"));
    // The killed export has not yet given the file its final name; if it had, the recovery would
    // have nothing to prove.
    EXPECT_FALSE(QFile::exists(clienti));
    apriScambio();
    QStringList recuperi;
    // Opening the window may show other dialogs too, so only the recovery notice is picked out,
    // and it must appear exactly once.
    for (const QString& t : a.dialoghi.testi())
        if (t.contains(QStringLiteral("è stata interrotta")))
            recuperi << t;
    ASSERT_EQ(recuperi.size(), 1) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_TRUE(
        recuperi[0].contains(QStringLiteral("contengono quanto risulta inviato: n. 1 DDT.")))
        << recuperi[0].toStdString();
    // The size shows that the renamed file has its content and is not an empty placeholder; no
    // provisional file may remain beside it.
    EXPECT_EQ(QFileInfo(clienti).size(), 52);
    EXPECT_EQ(fileProvvisori(uscita.path()), QStringList());
}

} // namespace
