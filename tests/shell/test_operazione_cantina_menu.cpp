/*
 * Takes operations from the menu to the database: a test opens the cellar window through its menu
 * item, types into the fields, presses Cmd_Salva, and compares messages, notes and stored rows.
 * The fixture extends the demo company before the menu exists, then registers the windows and
 * starts the menu. Database checks go through connections opened by the helpers, so they see what
 * was stored and not what the window holds in memory. Triggers that refuse one insert show that a
 * failed posting leaves nothing behind and can be repeated from the same screen.
 */
#include "FinestreScriptate.h"
#include "support/AmbienteShell.h"
#include "support/SqlServerDiProva.h"

#include "cellar/FinestreCantina.h"
#include "cellar/posting/SalvataggioCantina.h"
#include "cellar/windows/ModelliContenitori.h"
#include "core/ContestoFinestra.h"
#include "core/FiltriTasti.h"
#include "core/ParametriCondivisi.h"
#include "hostdocs/FinestreDocumentiHost.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Carries the vessel V1 and the batch 7 that compila() types, so the three must be changed
// together. A posting stores it twice: on the article row and as the description of the comment
// row.
const QString kTestoInizio =
    QStringLiteral("Inizio Invecchiamento in Botte Legno n.V1 Partita n.7");

// The main window on the demo company, where "APRT" (operation 21, loading without a
// counterpart) ages a bulk wine VINO1 in the oak barrel V1 and the movements stop at 41.
class OperazioneDalMenu : public testing::Test {
protected:
    AmbienteShell a;
    FinestreScriptate avvio;
    ParametriCondivisi parametri;
    // A pointer because the menu can only be built in SetUp, once the database and settings are
    // ready. It is declared after the objects it is built from, so it is destroyed before them.
    std::unique_ptr<Q_QxMenu> menu;
    // The window opened last by apri(), not owned here. It is stale once the window has been
    // deleted, until apri() is called again.
    QWidget* finestra = nullptr;
    // One entry for each loading of the document print, in order, filled by the factory registered
    // in SetUp.
    QList<Apertura> stampe;

    // The order matters: company and extra rows first, then settings and printer, then the menu
    // with its windows, and avvia() last, when everything it may need is present.
    void SetUp() override {
        a.database.creaAziendaDemo();
        esegui("CREATE TABLE XX_TAB_CATVINO (Cod_Cat varchar(15) NOT NULL, Des_Cat varchar(60) "
               "NULL)");
        // The type belongs to group 'APR', the key under which the tests look for its document
        // numbers in CO_PROGRESSIVI_DOC. Ind_CliFor stays NULL, since the operation has no
        // counterpart.
        esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
               "cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, "
               "ind_proponi_desart) VALUES ('APRT', 'Altre pratiche enologiche', 'CAR', 'APR', "
               "NULL, '0', '0', 0)");
        // VINO1 has flg_gest_lotti '0', which is why its posting is expected to write no row in
        // MG_LOTTI_RIG.
        esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, "
               "cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, "
               "qta_pes_netto_kg, flg_trasf, des_campo_libero4) VALUES ('VINO1', 'Vino rosso "
               "sfuso', 'LT', 'VIN', 'SFU', '0', 1, '22', '22', 1, '0', '1')");
        esegui("INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES "
               "('VINO1', 1, 'Vino rosso sfuso', 1)");
        esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
               "mlt_unimis_div) VALUES ('VINO1', 'LT', 1, 1, 1)");
        // V1 is the code that scegliVaso() searches for in the list of vessels.
        esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
               "Id_Cantina) VALUES ('V1', 'Botte uno', 1000, 'C', '00', NULL)");
        // The last movement and the counter are both brought to 41, so that they agree and the
        // first posting of a test gets 42, the number written into the expected rows.
        esegui("INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (41)");
        esegui("UPDATE CO_PROGNUM SET prg_numero = 41 WHERE cod_tabella = 'MG_MOVMAGT'");
        // Operation 21 is the first slot of campo_08.
        esegui("UPDATE XX_PAR_REGLUTEM SET campo_08 = 'APRT      ' || substr(campo_08, 11) "
               "WHERE cod_rec = '011'");

        a.impostazioniComplete();
        // Hands over a recording printer, whose ownership passes to the print object.
        a.stato.stampa.usaStampante(std::make_unique<StampanteRegistrata>());
        menu = std::make_unique<Q_QxMenu>(a.stato, parametri, avvio);
        registraFinestreDocumentiHost(menu->registrazione());
        registraFinestreCantina(menu->registrazione());
        // The document print: records how it was opened and closes.
        menu->registrazione()(kFinestraStampaDocumento, [this](const ContestoFinestra& contesto) {
            // Stores a copy of the opening values at the moment of loading, so a later opening
            // does not change what was recorded.
            stampe << contesto.apertura();
            auto* stampa = new QDialog;
            // The rejection is queued instead of called, because the dialog has not been shown
            // yet. It runs at the next turn of the event loop, so a modal wait on the dialog ends
            // without a user. With stampa as context, the timer is dropped if the dialog is
            // deleted first.
            QTimer::singleShot(0, stampa, &QDialog::reject);
            return stampa;
        });
        ASSERT_EQ(menu->avvia(), Avvio::Esito::Pronto);
        // Messages of the start are discarded, so the counts in the tests concern only what they
        // do themselves.
        a.dialoghi.svuota();
    }
    // Opens the cellar window from a menu item: "M_G_Pro" wine, "M_G_Pro1" oil.
    void apri(const char* nome, const char* didascalia) {
        QAction* voce = menu->findChild<QAction*>(QString::fromLatin1(nome));
        ASSERT_TRUE(voce && voce->isEnabled()) << nome;
        // The caption is checked too, so that a test does not open the window through the wrong
        // sector's item.
        ASSERT_EQ(voce->text(), QString::fromUtf8(didascalia));
        voce->trigger();
        // Wine and oil items open a window under the same name, so one lookup serves both.
        finestra = menu->finestre().aperta(QStringLiteral("Q_G_PROD"));
        ASSERT_NE(finestra, nullptr);
        // Typing and focus changes work as for a user only in the active window, and activation
        // arrives through the event loop.
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
        a.dialoghi.svuota();
    }
    void apriVino() { apri("M_G_Pro", "&Gestione Operazioni  di Cantina (carico/scarico)"); }
    // The window goes first, while the menu and the database still exist. Deleting null does
    // nothing, so a test that opened no window, or has already deleted its own, needs no special
    // case.
    void TearDown() override {
        if (menu)
            delete menu->finestre().aperta(QStringLiteral("Q_G_PROD"));
    }

    // Runs one statement on the company database through a connection of its own. A failure is
    // reported with the error text and the statement, since many calls look alike.
    void esegui(const char* sql) {
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.esegui(QString::fromUtf8(sql));
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString() << " in " << sql;
    }
    // Builds the same type that righe() returns. With std::string the test library prints the
    // differing rows as readable text.
    static std::vector<std::string> elenco(const QStringList& righe) {
        std::vector<std::string> v;
        for (const QString& riga : righe)
            v.push_back(riga.toStdString());
        return v;
    }
    // The rows of a query, columns joined by "|", Null as "NULL".
    std::vector<std::string> righe(const QString& sql) {
        std::vector<std::string> v;
        for (const QString& riga : righeTesto(sql))
            v.push_back(riga.toStdString());
        return v;
    }
    // Null is spelled out because toString() would turn it into an empty text and hide the
    // difference. A row with movement 42, type APRT and a null third column becomes
    // "42|APRT|NULL".
    QStringList righeTesto(const QString& sql) {
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        const SqlServerDiProva::DellaProva dellaProva;
        QStringList r;
        const auto letto = azienda.scorri(sql, {}, [&](const QSqlRecord& rec) {
            QStringList c;
            for (int i = 0; i < rec.count(); ++i)
                c << (rec.isNull(i) ? QStringLiteral("NULL") : rec.value(i).toString());
            r << c.join(u'|');
            return true;
        });
        EXPECT_TRUE(letto.ok()) << letto.descrizione.toStdString();
        return r;
    }
    // What a failed posting must leave as it was.
    QStringList istantanea() {
        // Covers heads, rows, lots, documents, both kinds of counter and the articles. Sorting
        // keeps the rows in the same order in two snapshots, so that comparing the lists compares
        // the data.
        QStringList s;
        for (const char* sql :
             {"SELECT * FROM MG_MOVMAGT ORDER BY 1", "SELECT * FROM MG_MOVMAGR ORDER BY 1, 2",
              "SELECT * FROM MG_LOTTI_RIG ORDER BY 1", "SELECT * FROM VN_DOCUMENTO",
              "SELECT * FROM CO_PROGNUM ORDER BY 1", "SELECT * FROM CO_PROGRESSIVI_DOC ORDER BY 1",
              "SELECT * FROM MG_ARTBASE ORDER BY 1"})
            s << righeTesto(QString::fromLatin1(sql));
        return s;
    }

    // Searches by name and widget type in the window set by apri(), which must come first. A
    // mismatch of either is reported and gives null.
    template <typename T> T* c(const char* nome) {
        T* w = finestra->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // The user clicks into the field, types over its text and leaves it with a click elsewhere.
    void digita(const char* nome, const QString& testo) {
        // Goes through focus and keys instead of setText(), because the window reacts to a field
        // being entered, edited and left. The field must be enabled, so each call also checks that
        // the operation allows it.
        auto* campo = c<QLineEdit>(nome);
        ASSERT_TRUE(campo->isEnabled()) << nome;
        QTest::mouseClick(campo, Qt::LeftButton);
        campo->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // Selected text is replaced by the first key. With an empty testo no key is sent and the
        // old text stays: the call then only enters and leaves the field.
        campo->selectAll();
        QTest::keyClicks(campo, testo);
        // Moving the focus to CmdExit is what leaves the field; the events are processed at once
        // so that its effects are there when the call returns.
        c<QWidget>("CmdExit")->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    void scegliVaso(const char* nome, const QString& codice) {
        auto* vasi = c<QComboBox>(nome);
        int linea = -1;
        for (int i = 0; i < vasi->count(); ++i)
            if (vasi->itemData(i, ModelloContenitori::kRuoloCodice).toString() == codice)
                linea = i;
        ASSERT_GT(linea, 0) << codice.toStdString();
        vasi->setCurrentIndex(linea);
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
        // user, so the signal is sent by hand.
        emit vasi->activated(linea);
    }
    // The start of ageing of 100 litres of VINO1 in V1, batch 7, typed as the user does.
    void compila() {
        // The operation type comes first because it decides which fields are open. For APRT it
        // opens the batch field Num_Doc_4, filled last; digita() would fail on a disabled field.
        digita("Cod_Doc", QStringLiteral("APRT"));
        digita("DT_0", QStringLiteral("15/03/2026"));
        digita("DT_1", QStringLiteral("15/03/2026"));
        digita("Num_Doc_0", QStringLiteral("15"));
        digita("Ora_Reg", QStringLiteral("10:30"));
        digita("Cod_Art_0", QStringLiteral("VINO1"));
        digita("Qta_0", QStringLiteral("100"));
        scegliVaso("Lista_Rec_0", QStringLiteral("V1"));
        digita("Num_Doc_4", QStringLiteral("7"));
    }
    void genera() {
        // Cleared before the click, so that the messages read afterwards belong to this posting.
        a.dialoghi.svuota();
        QTest::mouseClick(c<QPushButton>("Cmd_Salva"), Qt::LeftButton);
    }
    QStringList righeNote() {
        QStringList r;
        auto* note = c<QListWidget>("List_Note");
        for (int i = 0; i < note->count(); ++i)
            r << note->item(i)->text();
        return r;
    }
};

TEST_F(OperazioneDalMenu, StartOfAgeingTypedAndPosted) {
    apriVino();
    compila();
    // The layout of the operation ticks the start of ageing by itself.
    EXPECT_TRUE(c<QCheckBox>("Ciclo_Inv_0")->isChecked());
    EXPECT_EQ(c<QLineEdit>("Num_Doc_4")->text(), "7");
    genera();

    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].testo, "La Operazione è stata eseguita correttamente.");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Gestione Operazioni di Cantina");
    EXPECT_FALSE(a.dialoghi.voci()[0].domanda); // the wine sector never asks to repeat
    EXPECT_EQ(finestra->focusWidget(), c<QWidget>("Cod_Doc"));
    // The note pads the quantity to ten digits: 100 becomes 0000000100.
    EXPECT_EQ(righeNote(), QStringList{"- Caricato  <0000000100> <LT> di <VINO1>"});
    EXPECT_FALSE(c<QPushButton>("Cmd_Salva")->isEnabled());

    // Movements up to 41 belong to the setup, so the filter leaves only what this posting wrote.
    EXPECT_EQ(righe("SELECT prg_movimento, cod_tipodoc, cod_utente, ind_testata, des_num_doc "
                    "FROM MG_MOVMAGT WHERE prg_movimento > 41 ORDER BY 1"),
              elenco({"42|APRT|uxem|0|15"}));
    // Two rows are expected: "A" for the article, with quantity 100 and vessel V1, and "C" for the
    // comment, with quantity 0 and no article. Both carry batch 7 in qta_campo_libero16.
    EXPECT_EQ(
        righe("SELECT prg_movimento_riga, ind_tiporiga, cod_art, cod_um_doc, qta_merce, "
              "des_campo_libero4, des_campo_libero5, des_campo_libero6, "
              "qta_campo_libero16, des_campo_libero1, des_articolo_riga FROM MG_MOVMAGR "
              "WHERE prg_movimento = 42 ORDER BY 1"),
        elenco({"1|A|VINO1|LT|100|V1|NULL|000000001000000|7|" + kTestoInizio + "|Vino rosso sfuso",
                "2|C|NULL|NULL|0|NULL|NULL|NULL|7|NULL|" + kTestoInizio}));
    EXPECT_TRUE(righe("SELECT * FROM MG_LOTTI_RIG WHERE prg_movimento = 42").empty());
    EXPECT_EQ(righe("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'"),
              elenco({"42"}));
    // The typed number 15 becomes the last one used by the group in 2026, the year of the typed
    // date.
    EXPECT_EQ(righe("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE cod_gruppo_tipodoc = "
                    "'APR' AND num_anno = '2026'"),
              elenco({"15"}));
    EXPECT_EQ(righe("SELECT des_campo_libero6 FROM MG_ARTBASE WHERE cod_art = 'VINO1'"),
              elenco({"7"}));
}

// The refused row is the second of the movement, so the head and the article row come before it.
// RAISE(ABORT) undoes only the failing statement; that the earlier ones vanish as well is the work
// of the posting's own transaction.
TEST_F(OperazioneDalMenu, ARefusedCommentRowLeavesEverythingAsTypedUntilItIsDropped) {
    esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGR WHEN NEW.ind_tiporiga = 'C' "
           "BEGIN SELECT RAISE(ABORT, 'riga di commento rifiutata'); END");
    apriVino();
    compila();
    // Taken after the typing, so that the comparison covers the posting alone.
    const QStringList prima = istantanea();
    genera();

    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("INSERT_MG_MOVMAGR"))
        << a.dialoghi.voci()[0].testo.toStdString();
    EXPECT_EQ(istantanea(), prima);
    EXPECT_TRUE(righeNote().isEmpty());
    EXPECT_TRUE(c<QPushButton>("Cmd_Salva")->isEnabled());
    // The first element names std::pair so that the type of the whole list can be deduced; the
    // others follow it.
    for (const auto& [nome, testo] : {std::pair{"Cod_Doc", "APRT"},
                                      {"Num_Doc_0", "15"},
                                      {"Cod_Art_0", "VINO1"},
                                      {"Qta_0", "100"},
                                      {"Num_Doc_4", "7"}})
        EXPECT_EQ(c<QLineEdit>(nome)->text(), testo) << nome;

    esegui("DROP TRIGGER rifiuta");
    // Nothing is typed again: the screen left by the refusal must be enough. The movement is 42
    // once more, as the failed attempt used up no number.
    genera();
    ASSERT_EQ(a.dialoghi.testi(), QStringList{"La Operazione è stata eseguita correttamente."});
    EXPECT_EQ(righe("SELECT prg_movimento, cod_tipodoc FROM MG_MOVMAGT WHERE prg_movimento > 41"),
              elenco({"42|APRT"}));
    EXPECT_EQ(righe("SELECT prg_movimento_riga, ind_tiporiga FROM MG_MOVMAGR WHERE "
                    "prg_movimento = 42 ORDER BY 1"),
              elenco({"1|A", "2|C"}));
    EXPECT_EQ(righeNote(), QStringList{"- Caricato  <0000000100> <LT> di <VINO1>"});
}

// A second choice of type must undo what the first one set. Otherwise batch 7, typed for the
// ageing, would stay on a bottling that has not asked for it.
TEST_F(OperazioneDalMenu, AnotherOperationClosesAndEmptiesTheBatch) {
    apriVino();
    digita("Cod_Doc", QStringLiteral("APRT"));
    ASSERT_TRUE(c<QCheckBox>("Ciclo_Inv_0")->isChecked());
    digita("Num_Doc_4", QStringLiteral("7"));
    // Bottling leaves every ageing box unticked.
    digita("Cod_Doc", QStringLiteral("IMBO"));
    EXPECT_FALSE(c<QCheckBox>("Ciclo_Inv_0")->isChecked());
    EXPECT_EQ(c<QLineEdit>("Num_Doc_4")->text(), "");
    EXPECT_FALSE(c<QLineEdit>("Num_Doc_4")->isEnabled());
}

TEST_F(OperazioneDalMenu, ThePrintLinkedToTheTypeOpensWithThePostingsKey) {
    esegui("UPDATE MG_TIPODOC SET des_campo_libero2 = 'APRTDOCAPRT' WHERE cod_tipodoc = 'APRT'");
    // Document print after a posting: record "011", campo_15 position 3.
    esegui("UPDATE XX_PAR_REGLUTEM SET campo_15 = substr(campo_15, 1, 2) || '1' || "
           "substr(campo_15, 4) WHERE cod_rec = '011'");
    apriVino();
    compila();
    // Leaving the series proposes a number: the user types it again.
    digita("Alf_Doc_0", QStringLiteral("b"));
    // Without this the number proposed on leaving the series would take the place of the 15 that
    // the key below contains.
    digita("Num_Doc_0", QStringLiteral("15"));
    genera();

    ASSERT_EQ(stampe.size(), 1);
    EXPECT_EQ(stampe[0].Tipo_Lavoro, "3");
    // The key is made of fixed columns: type in 10 characters, movement right-aligned in 10,
    // number left-aligned in 10, series in 3. Here these are "APRT" and 6 blanks, 8 blanks and
    // "42", "15" and 8 blanks, "B" and 2 blanks. The series typed as "b" is stored in upper case.
    EXPECT_EQ(stampe[0].Chiave_Documento_Stampa,
              "APRT      " + QString(8, u' ') + "42" + "15" + QString(8, u' ') + "B  ");
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"La Operazione è stata eseguita correttamente."});
    EXPECT_EQ(righe("SELECT sig_serie_doc FROM MG_MOVMAGT WHERE prg_movimento = 42"),
              elenco({"B"}));
}

// The demo's oil "+-" operation M1: extra virgin oil moved from silo S01 into silo S02.
TEST_F(OperazioneDalMenu, OilMovementAsksForAnotherWithTheSameHeader) {
    // Document print after a posting: record "009", campo_07 position 9.
    esegui("UPDATE XX_PAR_REGLUTEM SET campo_07 = substr(campo_07, 1, 8) || '1' || "
           "substr(campo_07, 10) WHERE cod_rec = '009'");
    esegui("UPDATE MG_TIPODOC SET des_campo_libero2 = 'DOCOLIO' WHERE cod_tipodoc = 'M1'");
    apri("M_G_Pro1", "&Gestione delle Operazioni  di Carico e Scarico delle Olive e degli Oli");
    digita("Cod_Doc", QStringLiteral("M1"));
    digita("DT_0", QStringLiteral("20/11/2026"));
    digita("DT_1", QStringLiteral("20/11/2026"));
    digita("Num_Doc_0", QStringLiteral("8"));
    digita("Ora_Reg", QStringLiteral("11:00"));
    // Frame 1 is the unload and frame 0 the load: S01 gives the 50 that S02 receives.
    digita("Cod_Art_1", QStringLiteral("OEV01"));
    digita("Qta_1", QStringLiteral("50"));
    scegliVaso("Lista_Rec_1", QStringLiteral("S01"));
    digita("Cod_Art_0", QStringLiteral("OEV01"));
    digita("Qta_0", QStringLiteral("50"));
    scegliVaso("Lista_Rec_0", QStringLiteral("S02"));
    // Reads the header and both frames from the screen, so the same list can be taken before and
    // after the posting.
    const auto valori = [this] {
        QStringList v;
        for (const char* nome : {"Cod_Doc", "DT_0", "Num_Doc_0", "Ora_Reg", "Cod_Art_0", "Qta_0",
                                 "Cod_Art_1", "Qta_1"})
            v << c<QLineEdit>(nome)->text();
        v << c<QComboBox>("Lista_Rec_0")->currentText()
          << c<QComboBox>("Lista_Rec_1")->currentText();
        return v;
    };
    const QStringList digitati = valori();
    a.dialoghi.svuota();
    // The answer has to be ready before the click, because the question is asked while the click
    // is being handled.
    a.dialoghi.rispondi(true);
    QTest::mouseClick(c<QPushButton>("Cmd_Salva"), Qt::LeftButton);

    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(a.dialoghi.voci()[0].domanda);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "La Operazione è stata eseguita correttamente.\n\rConfermare con il tasto:\n\r- "
              "<SI> per nuova operazione di <" +
                  c<QLabel>("Des_Op")->text() +
                  "> con stessa testata.\n\r- <NO> per una operazione di tipo diverso o "
                  "diversa testata.");
    // The unload MS is numbered before the load M1, the reverse of the bottling test, where the
    // load takes 42.
    EXPECT_EQ(righe("SELECT prg_movimento, cod_tipodoc, cod_caumag FROM MG_MOVMAGT WHERE "
                    "prg_movimento > 41 ORDER BY 1"),
              elenco({"42|MS|SCA", "43|M1|CAR"}));
    EXPECT_EQ(righe("SELECT prg_movimento, cod_art, qta_merce, des_campo_libero4, "
                    "des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento > 41 ORDER BY 1"),
              elenco({"42|OEV01|50|S01|NULL", "43|OEV01|50|S02|NULL"}));
    // The notes list the load first, although its movement has the higher number.
    EXPECT_EQ(righeNote(), (QStringList{"- Caricato  <0000000050> <KG> di <OEV01>",
                                        "- Scaricato <0000000050> <KG> di <OEV01>"}));
    // Yes: the same header and frames, ready for the next operation.
    EXPECT_EQ(valori(), digitati);
    EXPECT_TRUE(c<QPushButton>("Cmd_Salva")->isEnabled());
    // With the header kept, the focus goes to the first article and not back to the operation
    // type.
    EXPECT_EQ(finestra->focusWidget(), c<QWidget>("Cod_Art_0"));

    // The next operation of the same header keeps the typed document number.
    a.dialoghi.svuota();
    a.dialoghi.rispondi(false);
    QTest::mouseClick(c<QPushButton>("Cmd_Salva"), Qt::LeftButton);
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    // The second posting adds 44 and 45 under the same document number 8. After the answer "no"
    // the window expects a new type: saving is disabled and the focus is on Cod_Doc.
    EXPECT_EQ(righe("SELECT prg_movimento, cod_tipodoc, des_num_doc FROM MG_MOVMAGT WHERE "
                    "prg_movimento > 41 ORDER BY 1"),
              elenco({"42|MS|8", "43|M1|8", "44|MS|8", "45|M1|8"}));
    EXPECT_FALSE(c<QPushButton>("Cmd_Salva")->isEnabled());
    EXPECT_EQ(finestra->focusWidget(), c<QWidget>("Cod_Doc"));
    // Both prints name the load movement of the first operation, the header's type.
    ASSERT_EQ(stampe.size(), 2);
    for (const Apertura& stampa : stampe)
        EXPECT_EQ(stampa.Chiave_Documento_Stampa,
                  "M1        " + QString(8, u' ') + "43" + "8" + QString(9, u' ') + "   ");
}

// The demo's lot-managed bottle VRL075 bottled from the bulk VRS01 of vessel V01, ending the
// ageing of batch 7: a refused unload head writes nothing, not even the ageing days.
TEST_F(OperazioneDalMenu, BottlingEndingTheAgeingIsPostedWholeOrNotAtAll) {
    // The refused head is that of the second movement, so by then the load movement IMBO has been
    // written and must be taken back too.
    esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGT WHEN NEW.cod_tipodoc = 'IMBS' "
           "BEGIN SELECT RAISE(ABORT, 'testata rifiutata'); END");
    apriVino();
    digita("Cod_Doc", QStringLiteral("IMBO"));
    digita("DT_0", QStringLiteral("10/05/2026"));
    digita("DT_1", QStringLiteral("10/05/2026"));
    digita("Num_Doc_0", QStringLiteral("9"));
    digita("Ora_Reg", QStringLiteral("08:00"));
    digita("Cod_Art_0", QStringLiteral("VRL075"));
    digita("Num_Doc_2", QStringLiteral("L26NEB02"));
    digita("Qta_0", QStringLiteral("100"));
    digita("Cod_Art_1", QStringLiteral("VRS01"));
    digita("Qta_1", QStringLiteral("75"));
    scegliVaso("Lista_Rec_1", QStringLiteral("V01"));
    // Under this type the batch field is closed until the end of ageing is ticked, so the click
    // comes before the batch. Counted from 1 January to 10 May with both days included, the ageing
    // is 31 + 28 + 31 + 30 + 10 = 130 days, the value expected at the end.
    c<QCheckBox>("Ciclo_Inv_3")->click();
    digita("Num_Doc_4", QStringLiteral("7"));
    const QStringList prima = istantanea();

    // No start of the batch's ageing: counted from 1 January.
    a.dialoghi.rispondi(true);
    genera();
    EXPECT_EQ(istantanea(), prima);
    // Three messages in order: the question about the missing start, the refused insert, and the
    // notice that the linked document was not processed.
    ASSERT_EQ(a.dialoghi.voci().size(), 3) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(a.dialoghi.voci()[0].domanda);
    EXPECT_TRUE(a.dialoghi.voci()[1].testo.contains("INSERT_MG_MOVMAGT"))
        << a.dialoghi.voci()[1].testo.toStdString();
    EXPECT_EQ(a.dialoghi.voci()[2].testo,
              "Il documento collegato all'articolo <VRS01> non è stato elaborato");
    EXPECT_TRUE(righeNote().isEmpty());
    EXPECT_TRUE(c<QPushButton>("Cmd_Salva")->isEnabled());

    esegui("DROP TRIGGER rifiuta");
    // The failed attempt stored nothing about the ageing, so the question comes up again and needs
    // its own answer.
    a.dialoghi.rispondi(true);
    genera();
    ASSERT_EQ(a.dialoghi.voci().size(), 2) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.voci()[1].testo,
              "La Operazione è stata eseguita correttamente.\n\rSono stati scaricati anche i "
              "componenti indicati sulla distinta dell'articolo <VRL075>");
    EXPECT_EQ(righe("SELECT prg_movimento, cod_tipodoc FROM MG_MOVMAGT WHERE prg_movimento > 41 "
                    "ORDER BY 1"),
              elenco({"42|IMBO", "43|IMBS"}));
    // The unload holds the typed 75 of wine and also TAP01 and BOT01 from the article's bill of
    // materials, one each for the 100 bottles. Comment rows are filtered out.
    EXPECT_EQ(righe("SELECT prg_movimento, ind_tiporiga, cod_art, qta_merce FROM MG_MOVMAGR "
                    "WHERE prg_movimento > 41 AND ind_tiporiga = 'A' ORDER BY 1, "
                    "prg_movimento_riga"),
              elenco({"42|A|VRL075|100", "43|A|VRS01|75", "43|A|TAP01|100", "43|A|BOT01|100"}));
    // Only the lot-managed bottle has a lot row; the unloaded components have none.
    EXPECT_EQ(righe("SELECT prg_movimento, cod_lotto FROM MG_LOTTI_RIG WHERE prg_movimento > 41"),
              elenco({"42|L26NEB02"}));
    // 1 January to 10 May 2026.
    EXPECT_EQ(righe("SELECT des_campo_libero6 FROM MG_ARTBASE WHERE cod_art = 'VRS01'"),
              elenco({QString(10, u' ') + "130"}));
}

// The number the window proposed is taken again under the lock when another workstation
// has posted it meanwhile; a number the user typed is posted as it stands.
TEST_F(OperazioneDalMenu, ProposedNumberIsTakenAgainTypedNumberIsKept) {
    for (const bool digitato : {false, true}) {
        // Names the pass in any failure, as both run the same lines.
        SCOPED_TRACE(digitato ? "typed" : "proposed");
        apriVino();
        compila();
        // Leaving the series proposes the next number of the type's group: none yet.
        digita("Alf_Doc_0", QString());
        // The group has no counter row yet, so the proposal is 1. It replaces the 15 typed by
        // compila().
        ASSERT_EQ(c<QLineEdit>("Num_Doc_0")->text(), "1");
        if (digitato)
            digita("Num_Doc_0", QStringLiteral("1"));
        // Another workstation posts document 1 of the group.
        esegui(("INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, "
                "cod_attivita, cod_dep, sig_serie_doc, num_ult_doc) VALUES (90, 'APR', '2026', "
                "'01', '" +
                c<QLineEdit>("Cod_Dep")->text().toStdString() + "', NULL, 1)")
                   .c_str());
        genera();
        ASSERT_EQ(a.dialoghi.testi(), QStringList{"La Operazione è stata eseguita correttamente."});
        // The proposed 1 is found taken, with 1 as the last number used, so it becomes 2. In the
        // typed pass the field shows the same 1, which tells that the window remembers who entered
        // the number and does not judge by its value.
        const char* atteso = digitato ? "1" : "2";
        EXPECT_EQ(righe("SELECT des_num_doc FROM MG_MOVMAGT WHERE prg_movimento = 42"),
                  elenco({atteso}));
        // The screen must show the number actually posted, not the one proposed earlier.
        EXPECT_EQ(c<QLineEdit>("Num_Doc_0")->text(), atteso);

        // The next pass needs a fresh window and a group without numbers, so the window, the
        // movement and the counter rows are removed.
        delete menu->finestre().aperta(QStringLiteral("Q_G_PROD"));
        esegui("DELETE FROM MG_MOVMAGR WHERE prg_movimento = 42");
        esegui("DELETE FROM MG_MOVMAGT WHERE prg_movimento = 42");
        esegui("DELETE FROM CO_PROGRESSIVI_DOC WHERE cod_gruppo_tipodoc = 'APR'");
    }
}

// The demo's blending (operations 8 and 9): two bulk wines into a third, the second unload
// written into the unload movement.
TEST_F(OperazioneDalMenu, BlendingOfTwoWinesFromTheDemo) {
    apriVino();
    digita("Cod_Doc", QStringLiteral("TAGL"));
    digita("DT_0", QStringLiteral("12/06/2026"));
    digita("DT_1", QStringLiteral("12/06/2026"));
    digita("Num_Doc_0", QStringLiteral("30"));
    digita("Ora_Reg", QStringLiteral("09:00"));
    // Frame 0 receives the blend; frames 1 and 2 each give 50 of the 100 loaded.
    digita("Cod_Art_0", QStringLiteral("VTS01"));
    digita("Qta_0", QStringLiteral("100"));
    scegliVaso("Lista_Rec_0", QStringLiteral("V03"));
    digita("Cod_Art_1", QStringLiteral("VRS01"));
    digita("Qta_1", QStringLiteral("50"));
    scegliVaso("Lista_Rec_1", QStringLiteral("V01"));
    digita("Cod_Art_2", QStringLiteral("VBS01"));
    digita("Qta_2", QStringLiteral("50"));
    scegliVaso("Lista_Rec_2", QStringLiteral("V02"));
    genera();

    ASSERT_EQ(a.dialoghi.testi(), QStringList{"La Operazione è stata eseguita correttamente."});
    // Three frames make two movements: the load TAGL and a single unload TAGS.
    EXPECT_EQ(righe("SELECT prg_movimento, cod_tipodoc FROM MG_MOVMAGT WHERE prg_movimento > 41 "
                    "ORDER BY 1"),
              elenco({"42|TAGL", "43|TAGS"}));
    // Both unloads stand in movement 43 as rows 1 and 2, in the order of their frames, each with
    // its own vessel.
    EXPECT_EQ(righe("SELECT prg_movimento, prg_movimento_riga, cod_art, cod_caumag, qta_merce, "
                    "des_campo_libero4 FROM MG_MOVMAGR WHERE prg_movimento > 41 ORDER BY 1, 2"),
              elenco({"42|1|VTS01|CAR|100|V03", "43|1|VRS01|SCA|50|V01", "43|2|VBS01|SCA|50|V02"}));
    EXPECT_EQ(righeNote(), (QStringList{"- Caricato  <0000000100> <LT> di <VTS01>",
                                        "- Scaricato <0000000050> <LT> di <VRS01>",
                                        "- Scaricato <0000000050> <LT> di <VBS01>"}));
}

} // namespace
