/*
 * Drives the parameter window for the data transmission as a user would, typing into boxes, moving
 * the focus, pressing F6 and OK, and then reads what was stored. The settings end up in two
 * records of XX_PAR_EXPORT, "030" and "031", whose fifteen text fields are divided into
 * fixed-width slots. Leaving a box triggers its check, OK checks the required values and saves,
 * and closing without OK saves nothing. A further test opens the window from the cellar register,
 * and the last one covers a record that cannot be created.
 */
#include "AmbienteFinestreVino.h"

#include "core/DateVuote.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/ParametriRegistroCantina.h"
#include "wine/register/FrmRegcom.h"
#include "wine/telematic/PvMIPAAF.h"

#include "core/FiltriTasti.h"
#include "support/ControlliDiProva.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>

namespace {

class FinestraPvMIPAAF : public AmbienteFinestreVino {
protected:
    std::unique_ptr<PvMIPAAF> finestra;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        a.esegui("DELETE FROM MG_DEPOSITI");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce) VALUES "
                 "('000', 'Sede', 0, 0), ('001', 'Cantina', 0, 0), ('002', 'Magazzino', 0, 0)");
        // Customer 000124 is removed and not put back, because a later check needs a code that
        // surely does not exist. NOPE among the document types serves the same end.
        a.esegui(a.archivi(),
                 "DELETE FROM CA_ANAGRAFICHE WHERE cod_anagra IN ('000123', '000124')");
        a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                              "('000123', 'Consumatori Finali')");
        a.esegui("DELETE FROM MG_TIPODOC WHERE cod_tipodoc IN ('VEN', 'GIIN', 'NOPE')");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('VEN', 'Vendita'), "
                 "('GIIN', 'Giacenza iniziale')");
        a.esegui("DELETE FROM MG_SGRUMERC");
        a.esegui("DELETE FROM MG_GRUMERC");
        a.esegui("INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('VIN', 'Vini')");
        a.esegui("INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES "
                 "('VIN', 'SFU', 'Sfuso'), ('VIN', 'CON', 'Confezionato')");
        ContestoSuite suite{a.azienda, a.dialoghi};
        VettoreCategoria attributi;
        // ROSSO is the category the tests can select; BIANCO is left undefined here for the
        // refusals.
        ASSERT_TRUE(Scrive_su_XX_TAB_CATVINO(suite.azienda, 0, "ROSSO", "Rosso da tavola",
                                             kMascheraDataVuota, "0", attributi)
                        .ok());
        // Without the table, the first opening has to create it along with both records, as for a
        // new company.
        a.esegui("DROP TABLE IF EXISTS XX_PAR_EXPORT");
    }
    // Calling it again replaces the previous window with one that loads from the database, which
    // is how the tests look at what was really saved.
    void apri() {
        finestra = std::make_unique<PvMIPAAF>(contesto(), lista());
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QString testo(const QString& nome) { return campo(nome)->displayText(); }
    // Typed into the box, then the focus goes to another control, as the user does.
    void scrivi(const QString& nome, const QString& t, const QString& poi = "Tx_Par_Tra_0") {
        QLineEdit* f = campo(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    void ok() { c<QAbstractButton>("CmdOK")->click(); }
    // The field number is padded to two digits, so 3 reads campo_03. NULL and a missing record
    // both come back as an empty text.
    QString campoDb(const QString& rec, int n) {
        return valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = ?")
                          .arg(n, 2, 10, QChar(u'0')),
                      {rec})
            .toString();
    }
    // The least that OK accepts: the CUAA code, a destination folder, and one depot with its
    // establishment. The depot goes in before the establishment, which is refused on a row without
    // one.
    void minimi() {
        scrivi("Tx_Par_Tra_0", "01234567890", "Tx_Par_Tra_9");
        scrivi("Tx_Par_Tra_9", "/dati/wm");
        scrivi("Tx_Par_Tra_10", "001");
        scrivi("Tx_Par_Tra_11", "it001");
    }
};

TEST_F(FinestraPvMIPAAF, NewCompanyEmptyRecordsAndTheThreeRefusalsOfOk) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Parametri per la Trasmissione dei Dati");
    // Merely opening the window creates "030" and "031", with their fields still empty; slots of
    // blanks and zeros are written only by OK.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_EXPORT").toInt(), 2);
    for (const char* rec : {"030", "031"})
        for (int n = 1; n <= 15; ++n)
            EXPECT_EQ(campoDb(rec, n), "") << rec << n;
    for (int n = 1; n <= 18; ++n)
        EXPECT_EQ(c<CampoData>(QStringLiteral("Dt_Ui_%1").arg(n))->testoData(), "00/00/0000") << n;
    for (int i = 0; i < 4; ++i) {
        auto* opzione = c<QCheckBox>(QStringLiteral("Genera_Files_%1").arg(i));
        EXPECT_FALSE(opzione->isChecked()) << i;
        EXPECT_EQ(opzione->isEnabled(), i == 0) << i;
    }

    // The steps build on each other, each filling one more box. The last shows that a depot alone
    // is not enough: without its establishment, the refusal is the same as with neither.
    const struct {
        QString campo;
        QString valore;
        QString messaggio;
        QString fuoco;
    } passi[] = {
        {"", "", "Il Codice CUAA della azienda è obbligatorio", "Tx_Par_Tra_0"},
        {"Tx_Par_Tra_0", "01234567890",
         "Occorre impostare il percorso di destinazione dei file generati", "Tx_Par_Tra_9"},
        {"Tx_Par_Tra_9", "/dati/wm",
         "Occorre indicare almeno un codice di identificazione di uno stabilimento",
         "Tx_Par_Tra_10"},
        {"Tx_Par_Tra_10", "001",
         "Occorre indicare almeno un codice di identificazione di uno stabilimento",
         "Tx_Par_Tra_10"},
    };
    for (const auto& passo : passi) {
        if (!passo.campo.isEmpty())
            scrivi(passo.campo, passo.valore, "Tx_Par_Tra_1");
        // Emptied after the typing, so that only the message raised by OK is compared.
        a.dialoghi.svuota();
        ok();
        ASSERT_EQ(testi(), QStringList{passo.messaggio});
        EXPECT_EQ(a.dialoghi.voci()[0].titolo, finestra->windowTitle());
        EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
        EXPECT_TRUE(campo(passo.fuoco)->hasFocus()) << passo.fuoco.toStdString();
        EXPECT_TRUE(finestra->isVisible());
        // A refused OK must leave the record as it was created, even though boxes are already
        // filled.
        EXPECT_EQ(campoDb("030", 1), "");
    }
}

TEST_F(FinestraPvMIPAAF, OkStoresBothRecordsSlotBySlotAndReopeningShowsThem) {
    apri();
    minimi();
    ok();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    EXPECT_FALSE(finestra->isVisible());
    // The first field is 25 characters long: the code padded to 24, then the separator in the last
    // place.
    EXPECT_EQ(campoDb("030", 1), "01234567890" + QString(13, u' ') + ";");
    EXPECT_EQ(campoDb("030", 2), "/dati/wm/");
    // Six depots of three characters. Their establishments need ten each, so they are split three
    // and three between campo_04 and campo_05.
    EXPECT_EQ(campoDb("030", 3), "001" + QString(15, u' '));
    EXPECT_EQ(campoDb("030", 4), "IT001" + QString(25, u' '));
    EXPECT_EQ(campoDb("030", 5), QString(30, u' '));
    // Three dates of ten characters in each of six fields make up the eighteen dates of the
    // window.
    for (const int n : {6, 7, 9, 10, 12, 13})
        EXPECT_EQ(campoDb("030", n), QString("00/00/0000").repeated(3)) << n;
    // Six numbers of five digits in each field, with zeros for those not filled in.
    for (const int n : {8, 11, 14})
        EXPECT_EQ(campoDb("030", n), QString("00000").repeated(6)) << n;
    EXPECT_EQ(campoDb("030", 15), QString(30, u'0'));
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(campoDb("031", n), QString(30, u' ')) << n;

    // The new window must show the values without their padding, whereas the empty number keeps
    // its five zeros.
    apri();
    EXPECT_EQ(testo("Tx_Par_Tra_0"), "01234567890");
    EXPECT_EQ(testo("Tx_Par_Tra_2"), ";");
    EXPECT_EQ(testo("Tx_Par_Tra_9"), "/dati/wm/");
    EXPECT_EQ(testo("Tx_Par_Tra_10"), "001");
    EXPECT_EQ(testo("Tx_Par_Tra_11"), "IT001");
    EXPECT_EQ(testo("Tx_Par_Tra_13"), "00000");
    EXPECT_EQ(c<CampoData>("Dt_Ui_7")->testoData(), "00/00/0000");
}

TEST_F(FinestraPvMIPAAF, SlotsKeepTheirRowsAndTheSendValuesAreTheUsers) {
    apri();
    minimi();
    // The tens in the box name are the row, the units the column: 50 is the depot of row 5 and 51
    // its establishment.
    scrivi("Tx_Par_Tra_50", "001");
    scrivi("Tx_Par_Tra_51", "IT005");
    scrivi("Tx_Par_Tra_60", "002");
    scrivi("Tx_Par_Tra_61", "IT006");
    scrivi("Tx_Par_Tra_60", ""); // the establishment stays, and both are stored
    scrivi("Tx_Par_Tra_64", "12");
    scrivi("Dt_Ui_17", "15/03/2026");
    scrivi("Cod_Doc_1", "VEN");
    EXPECT_EQ(c<QLabel>("Des_Doc_1")->text(), "Vendita");
    scrivi("Cod_Doc_7", "ROSSO");
    EXPECT_EQ(c<QLabel>("Des_Doc_7")->text(), "Rosso da tavola");
    ok();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    // Row 5 starts after four slots of three, at offset 12, and the depot cleared in row 6 leaves
    // its last three places blank. Empty rows are not closed up.
    EXPECT_EQ(campoDb("030", 3), "001" + QString(9, u' ') + "001" + QString(3, u' '));
    // Rows 4, 5 and 6 at ten characters each: row 4 is blank, and row 6 keeps its establishment
    // although its depot was cleared.
    EXPECT_EQ(campoDb("030", 5), QString(10, u' ') + "IT005     IT006     ");
    EXPECT_EQ(campoDb("030", 11), QString("00000").repeated(5) + "00012");
    // Dates 16, 17 and 18 share this field, so the seventeenth is the middle one.
    EXPECT_EQ(campoDb("030", 13), QString("00/00/0000").repeated(1) + "15/03/2026" + "00/00/0000");
    // Document codes take five characters each, so box 1 begins at offset 5. In the next field,
    // box 7 begins at offset 15.
    EXPECT_EQ(campoDb("031", 2), QString(5, u' ') + "VEN" + QString(22, u' '));
    EXPECT_EQ(campoDb("031", 3), QString(15, u' ') + "ROSSO" + QString(10, u' '));

    apri();
    // Rows left empty in between must come back empty, with the later values still in their own
    // boxes.
    EXPECT_EQ(testo("Tx_Par_Tra_41"), "");
    EXPECT_EQ(testo("Tx_Par_Tra_51"), "IT005");
    EXPECT_EQ(testo("Tx_Par_Tra_61"), "IT006");
    EXPECT_EQ(testo("Tx_Par_Tra_64"), "00012");
    EXPECT_EQ(testo("Cod_Doc_0"), "");
    EXPECT_EQ(testo("Cod_Doc_1"), "VEN");
    EXPECT_EQ(c<QLabel>("Des_Doc_1")->text(), "Vendita");
    EXPECT_EQ(testo("Cod_Doc_7"), "ROSSO");
}

TEST_F(FinestraPvMIPAAF, ChecksOnLeavingABox) {
    apri();
    // resta is the text the box shows after it is left, and trattiene tells whether it keeps the
    // focus. A customer code is padded to six digits before the search, so "123" is found as
    // 000123. A folder gains its closing separator only if it lacks one. A subgroup without a
    // group is cleared silently, while an unknown group gives a message but lets the focus go on.
    const struct {
        const char* campo;
        const char* digitato;
        const char* resta;
        const char* messaggio;
        bool trattiene;
    } casi[] = {
        {"Tx_Par_Tra_1", "123", "000123", "", false},
        {"Tx_Par_Tra_1", "124", "", "Il cliente digitato non esiste su q/", true},
        {"Tx_Par_Tra_2", "|", "|", "", false},
        {"Tx_Par_Tra_0", " abc ", "ABC", "", false},
        {"Tx_Par_Tra_9", "/Dati/Misti", "/Dati/Misti/", "", false},
        {"Tx_Par_Tra_9", "C:\\Reg\\", "C:\\Reg\\", "", false},
        {"Tx_Par_Tra_20", "999", "",
         "Il deposito digitato non esiste nella lista dei depositi di q/", true},
        {"Tx_Par_Tra_31", "IT003", "", "Attenzione, non esiste il deposito corrispondente su q/",
         true},
        {"Cod_Doc_2", "NOPE", "", "Il Tipo documento Indicato non Esiste.", true},
        {"Cod_Doc_8", "BIANCO", "", "La categoria vino indicata non Esiste.", true},
        {"Gruppo_M_1", "SFU", "", "", false},
        {"Gruppo_M_0", "XXX", "", "Il gruppo indicato non esiste", false},
        {"Dt_Ui_3", "", "00/00/0000", "", false},
        {"Dt_Ui_4", "15/03/2026", "15/03/2026", "", false},
    };
    for (const auto& caso : casi) {
        // Clearing happens before the next typing, which first takes the focus away from a box
        // that held it. The exact comparison below thus also shows that such a box, now empty, can
        // be left without a message.
        a.dialoghi.svuota();
        // Puts back an accepted separator, so that the "|" of one case does not carry over into
        // the next.
        campo("Tx_Par_Tra_2")->setText(";");
        // The focus goes to Tx_Par_Tra_0, except when that is the box under check, since it would
        // then never be left.
        scrivi(caso.campo, caso.digitato,
               "Tx_Par_Tra_0" == QString(caso.campo) ? "Tx_Par_Tra_1" : "Tx_Par_Tra_0");
        EXPECT_EQ(testo(caso.campo), caso.resta) << caso.campo << " " << caso.digitato;
        EXPECT_EQ(testi(),
                  QString(caso.messaggio).isEmpty() ? QStringList{} : QStringList{caso.messaggio})
            << caso.campo << " " << caso.digitato;
        EXPECT_EQ(campo(caso.campo)->hasFocus(), caso.trattiene) << caso.campo;
    }
    // Any other separator, or none, is emptied: the focus comes back and the box proposes ";".
    for (const char* separatore : {",", "x", ""}) {
        a.dialoghi.svuota();
        scrivi("Tx_Par_Tra_2", separatore);
        EXPECT_TRUE(campo("Tx_Par_Tra_2")->hasFocus()) << separatore;
        EXPECT_EQ(testo("Tx_Par_Tra_2"), ";") << separatore;
        EXPECT_TRUE(testi().isEmpty());
    }
    // A subgroup in the group typed is checked against it.
    scrivi("Gruppo_M_0", "VIN", "Gruppo_M_2");
    scrivi("Gruppo_M_2", "CON", "Gruppo_M_3");
    EXPECT_EQ(testo("Gruppo_M_2"), "CON");
    a.dialoghi.svuota();
    scrivi("Gruppo_M_3", "ZZZ", "Gruppo_M_4");
    EXPECT_EQ(testi(), QStringList{"Il sottogruppo indicato non esiste"});
    EXPECT_EQ(testo("Gruppo_M_3"), "");
}

TEST_F(FinestraPvMIPAAF, FirstOptionGovernsTheOthersAndF6ListsTheGroupsSubgroups) {
    apri();
    auto* genera = c<QCheckBox>("Genera_Files_0");
    genera->click();
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(c<QCheckBox>(QStringLiteral("Genera_Files_%1").arg(i))->isEnabled());
        c<QCheckBox>(QStringLiteral("Genera_Files_%1").arg(i))->click();
    }
    // Switching the first option off must clear the other three as well as disable them; otherwise
    // ticks that can no longer be reached would be saved.
    genera->click();
    for (int i = 1; i < 4; ++i) {
        auto* opzione = c<QCheckBox>(QStringLiteral("Genera_Files_%1").arg(i));
        EXPECT_FALSE(opzione->isChecked()) << i;
        EXPECT_FALSE(opzione->isEnabled()) << i;
    }
    minimi();
    scrivi("Gruppo_M_0", "VIN", "Gruppo_M_1");
    // The list answers with a whole line, of which the box takes the part before the bar, without
    // padding.
    rispostaLista = "CON | Confezionato";
    QTest::keyClick(campo("Gruppo_M_1"), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 3);
    // The group typed in the first box is passed as the filter, so the list offers only its
    // subgroups.
    EXPECT_EQ(richieste[0].Filtro_Lista, "VIN");
    EXPECT_EQ(testo("Gruppo_M_1"), "CON");
    rispostaLista = "VEN       | Vendita                       |    ";
    QTest::keyClick(campo("Cod_Doc_0"), Qt::Key_F6);
    EXPECT_EQ(richieste.last().Tipo_Lista, 0);
    EXPECT_EQ(testo("Cod_Doc_0"), "VEN");
    EXPECT_EQ(c<QLabel>("Des_Doc_0")->text(), "Vendita");
    ok();
    // The options were ticked and then cleared through the first one, so the record holds only
    // zeros.
    EXPECT_EQ(campoDb("030", 15), QString(30, u'0'));
    // Group and first subgroup are stored side by side, three characters each.
    EXPECT_EQ(campoDb("031", 1).left(6), "VINCON");
}

TEST_F(FinestraPvMIPAAF, MissingCodesDroppedQuietlyAndClosingWithoutOkSavesNothing) {
    ContestoSuite suite{a.azienda, a.dialoghi};
    // Creates the two records beforehand, so that the updates below have rows to act on.
    ASSERT_TRUE(apriParametriExportVino(suite).trovato());
    // Two slots of five characters: the unknown NOPE is in the first and VEN in the second. On
    // loading, the first box stays empty and VEN must not move up.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_02 = 'NOPE VEN  ' WHERE cod_rec = '031'");
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_03 = 'BIANCO' WHERE cod_rec = '031'");
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_01 = 'CUAA' WHERE cod_rec = '030'");
    apri();
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(testo("Cod_Doc_0"), "");
    EXPECT_EQ(testo("Cod_Doc_1"), "VEN");
    EXPECT_EQ(testo("Cod_Doc_6"), "");
    scrivi("Tx_Par_Tra_0", "ALTRO");
    finestra->close();
    EXPECT_EQ(campoDb("030", 1), "CUAA");
    // The code dropped on screen is still in the record, because neither loading nor closing
    // writes anything.
    EXPECT_EQ(campoDb("031", 2), "NOPE VEN  ");
}

// The cellar register window opens the parameters by itself once when record "030" is
// missing, and by its button; after the button the register names its files in the folder.
TEST_F(FinestraPvMIPAAF, CellarRegisterOpensTheWindowModallyAndReadsTheRecordsAgain) {
    ContestoSuite suite{a.azienda, a.dialoghi};
    ParametriRegistroCantina registro;
    registro.layout = ParametriRegistroCantina::layoutPredefiniti();
    registro.impostaOpzione(ParametriRegistroCantina::kSalvato, true);
    ASSERT_TRUE(salvaParametriRegistroCantina(suite.azienda, false, registro).ok());
    stato.parametri.Azienda_Sel = QStringLiteral("AZ1");
    a.esegui(a.archivi(),
             "INSERT OR REPLACE INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
             "cod_attivita_cont, ind_stato_eserc_mg) VALUES ('AZ1', ?, '01', 'A')",
             {QDate::currentDate().year()});
    int aperture = 0;
    // Runs in place of the modal opening and returns when the window is done with. The first time
    // it closes without OK, the second time it fills in the values and confirms.
    finestre.modali.insert(kFinestraPvMIPAAF, [&](const Apertura&) {
        ++aperture;
        apri();
        if (aperture == 1) {
            finestra->close();
        } else {
            minimi();
            // The register's current depot, so that it is configured for the export.
            scrivi("Tx_Par_Tra_10", "000");
            ok();
        }
        return QVariant();
    });
    auto cantina = std::make_unique<FrmRegcom>(contesto());
    // The unique_ptr owns the window; if closing also deleted it, it would be destroyed twice.
    cantina->setAttribute(Qt::WA_DeleteOnClose, false);
    // Already 1 before show: the opening happens while the register window is being built, and
    // showing it must not cause another.
    EXPECT_EQ(aperture, 1);
    cantina->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cantina.get()));
    EXPECT_EQ(aperture, 1);
    auto* bottone = cantina->findChild<QAbstractButton*>("Cmd_Par_Mipaaf");
    ASSERT_TRUE(bottone && bottone->isEnabled());
    bottone->click();
    EXPECT_EQ(aperture, 2);
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    // The folder was typed as "/dati/wm"; its closing slash was added when the box was left, and
    // the file names rely on it.
    const QStringList attesi{"/dati/wm/MGMOVMAG.CSV", "/dati/wm/ANACLIFO.CSV",
                             "/dati/wm/ARTICOLI.CSV", "/dati/wm/VASI_VINARI.CSV",
                             "/dati/wm/VIGNE.CSV"};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(cantina->findChild<QLabel*>(QStringLiteral("Nome_File_upload_%1").arg(k))->text(),
                  attesi[k - 1]);
    // The same register window must hold the new code, which shows that it reads the records again
    // after the button.
    EXPECT_EQ(cantina->stato().telematici.Cod_CUAA, "01234567890");
}

TEST_F(FinestraPvMIPAAF, CodeUpdatesAskTheirOwnConfirmation) {
    apri();
    const struct {
        const char* pulsante;
        const char* domanda;
    } casi[] = {
        {"CMD_Istat", "L'aggiornamento può durare diversi minuti. Confermi l'operazione ?"},
        {"CMD_Stati", "Confermi l'operazione ?"},
    };
    for (const auto& caso : casi) {
        a.dialoghi.svuota();
        // The answer no is prepared before the click. The operation must then not start, which the
        // empty panel confirms.
        a.dialoghi.rispondi(false);
        c<QAbstractButton>(caso.pulsante)->click();
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << caso.pulsante;
        // Only the end is compared, since the question may follow other text in the same message.
        EXPECT_TRUE(a.dialoghi.voci()[0].testo.endsWith(caso.domanda)) << caso.pulsante;
        EXPECT_TRUE(c<QLabel>("pannello")->text().isEmpty());
    }
}

TEST_F(FinestraPvMIPAAF, RecordThatCannotBeCreatedClosesTheWindowAfterOneReport) {
    ContestoSuite suite{a.azienda, a.dialoghi};
    // The table has to exist before the trigger can be attached; the trigger then makes each
    // insert into it fail.
    ASSERT_EQ(Crea_Tabelle_Import_Export(suite).esito, 0);
    a.esegui("CREATE TRIGGER nessun_record BEFORE INSERT ON XX_PAR_EXPORT BEGIN "
             "SELECT RAISE(ABORT, 'rifiutato'); END");
    finestra = std::make_unique<PvMIPAAF>(contesto(), lista());
    // Keeps the object alive after the window closes by itself, as it is still queried and is
    // owned by the unique_ptr.
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(finestra->caricata());
    finestra->show();
    // Waits for the window to disappear, as the closing may take place only once events are
    // processed.
    QTRY_VERIFY(!finestra->isVisible());
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_EXPORT").toInt(), 0);
}

} // namespace
