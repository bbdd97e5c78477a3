/*
 * Drives the vessel master window and the print window it opens through their real controls,
 * against a test database, and checks fields, messages, table rows, printed pages and export
 * files. The fixtures build on one another: the first seeds vessels and opens the window, the
 * second adds a recorded printer and captured screen output, the third adds the upload settings
 * and an output folder, and the last changes the depot of those settings. A test inserts its extra
 * rows, calls apri(), queues the answers to the questions, presses a button and then reads the
 * result. Messages pile up in a.dialoghi until svuota() is called.
 */
#include "AltraPostazioneAnagSilo.h"
#include "support/AmbienteTools.h"
#include "support/ControlliDiProva.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include "core/ContestoFinestra.h"
#include "core/DispositivoVideo.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/SerbatoioVaso.h"
#include "core/StatoSuite.h"
#include "platform/IniFile.h"
#include "platform/PasswordVault.h"
#include "platform/StampanteRegistrata.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/ProprietaControlli.h"
#include "vessels/Q_TB_REC.h"
#include "vessels/Stm_Txt.h"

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
#include <QSqlRecord>
#include <QTest>

namespace {

// Base fixture, with one vessel window at a time. The window is a member of the derived class, so
// it is destroyed before the inherited state and database it works on.
class FinestraRecipienti : public StatoSuiteDiProva, protected ControlliDiProva {
protected:
    std::unique_ptr<Q_TB_REC> finestra;
    // The lookup callback built in apri() reads this at the moment a list is asked for, so a value
    // set after the window is open still counts.
    QString rispostaLista;

    // The seed covers the cases the tests tell apart. V1 and V2 are oil vessels (Con_Rec 01), A1
    // and B1 wine vessels (00), and B1 has an empty type to exercise the default. ART1 has both KG
    // and LT, each with factor 1, and CAR adds to the stock while SCA subtracts from it.
    void SetUp() override {
        stato.parametri.Nome_Server = a.database.server();
        stato.parametri.Nome_Db_Azienda = AmbienteTools::kAzienda;
        stato.parametri.Nome_Db_Comune = AmbienteTools::kAzienda;
        stato.parametri.Azienda_Sel = QStringLiteral("001");
        ASSERT_EQ(stato.connessioni.Apri_Data_Base_Q(stato.parametri, a.dialoghi), 0);
        a.esegui("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES ('CAR', '+'), "
                 "('SCA', '-')");
        a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
                 "('ITA', '03', '02', 'Italia')");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero19) VALUES "
                 "('ART1', 'Sfuso', 'ITA')");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('ART1', 'KG', 1, 1, 1), ('ART1', 'LT', 0, 1, 1)");
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
                 "Clib1_Rec) VALUES ('V1', 'Silo uno', 1000, '03', '01', '2AB1'), "
                 "('V2', 'Silo due', 500, '01', '01', '0'), "
                 "('A1', 'Vasca legno', 1000, 'C', '00', '0'), "
                 "('B1', 'Vasca', 1000, '', '00', '0')");
    }
    // Writes a movement as one head and one detail row tied by prg, so calls within a test use
    // different numbers. The vessel is stored in des_campo_libero4 of the detail row, which is
    // what links the quantity to it. Article, unit and depot are fixed at ART1, KG and 000, and a
    // test that needs another unit updates the row afterwards.
    void movimento(int prg, const QString& data, const QString& causale, double qta,
                   const QString& recipiente = QStringLiteral("V1")) {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, ora_movimento) VALUES "
                 "(?, ?, '08:30')",
                 {prg, data});
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                 "Cod_Um_Doc, Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, "
                 "des_campo_libero4) VALUES (?, 1, 'ART1', 'KG', ?, ?, ?, '000', ?)",
                 {prg, qta, causale, data, recipiente});
    }
    // A list type of zero opens the window as from the menu, any other value as a modal request
    // whose filter says what to load. The context is a local that ends with this call while the
    // window lives on, as it does in the program. The new window is built before the assignment
    // destroys a previous one, so a test that opens twice resets finestra first.
    void apri(const QString& tipoLavoro, qint16 tipoLista = 0, const QString& filtro = {}) {
        Apertura apertura;
        apertura.Tipo_Lavoro = tipoLavoro;
        apertura.Tipo_Lista = tipoLista;
        apertura.Filtro_Lista = filtro;
        const ContestoFinestra contesto(stato, finestre, parametri, apertura,
                                        tipoLista ? ContestoFinestra::Origine::Modale
                                                  : ContestoFinestra::Origine::Menu);
        finestra = std::make_unique<Q_TB_REC>(
            contesto, [this](const RichiestaLista&, QWidget*) { return rispostaLista; });
        mostraFinestraDiProva(finestra.get());
    }
    // Gives the inherited control lookup its starting point. It is null until apri() has run and
    // again after finestra.reset().
    QWidget* radice() const override { return finestra.get(); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    // Tries a label first and falls back to an edit field, so tests can read either kind by name.
    // The label search does not record a failure when it finds nothing, which is normal for a
    // field.
    QString testo(const QString& nome) {
        if (auto* l = finestra->findChild<QLabel*>(nome))
            return l->text();
        return campo(nome)->text();
    }
    // The button takes the focus, as a click gives it, then is pressed.
    void clic(const QString& nome) {
        QPushButton* b = c<QPushButton>(nome);
        b->setFocus();
        b->click();
    }
    // Types a value as a user would leave it: focus in, text, focus out. Moving the focus to poi
    // is what starts the window's check of the field, so poi must differ from nome and be enabled.
    // A check that refuses the value may pull the focus back, and some tests look for that.
    void scrivi(const QString& nome, const QString& valore, const QString& poi = "Des_Tab_1") {
        QLineEdit* f = campo(nome);
        f->setFocus();
        f->setText(valore);
        c<QWidget>(poi)->setFocus();
    }
    // Returns the texts recorded since the last svuota(), questions included. A test that confirms
    // an operation therefore counts its question among the messages.
    QStringList messaggi() {
        QStringList t;
        for (const auto& v : a.dialoghi.voci())
            t << v.testo;
        return t;
    }
    // Only a failing query is an error here. A code that is not in the table gives an empty
    // record, which the deletion test relies on.
    QSqlRecord riga(const QString& codice) {
        const auto r = a.azienda.primaRiga(
            QStringLiteral("SELECT * FROM XX_TAB_RECIPIENTI WHERE Cod_Rec = ?"), {codice});
        EXPECT_TRUE(r.ok());
        return r.valore.value_or(QSqlRecord());
    }
};

// A request in fixed columns: year 2025, start 01/01/2025, end 31/12/2025, depot 000, the vessel
// code padded with blanks to ten characters, then two pairs of digits. The pairs 03 and 02 end up
// as index 3 of Origine_Sel and index 2 of Categ_Sel. Changing the padding would shift the fields
// behind it.
const QString kRichiestaV1 = QStringLiteral("202501/01/202531/12/2025000V1        0302");

// Opens with list type 9999, which carries the whole request, and checks that each part lands in
// its control. The movement of 1200 exceeds the capacity of 1000 on purpose. A window opened this
// way acts as a dialogue: the exit button reads Ritorno, the three menu operations are disabled
// and the code is returned as the answer.
TEST_F(FinestraRecipienti, ApertaSuUnRecipienteConPeriodoEPosizioni) {
    movimento(1, "2025-03-05", "CAR", 1200);
    apri(QStringLiteral("01"), 9999, kRichiestaV1);
    EXPECT_EQ(c<QComboBox>("Origine_Sel")->currentIndex(), 3);
    EXPECT_EQ(c<QComboBox>("Categ_Sel")->currentIndex(), 2);
    EXPECT_EQ(testo("Cod_Rec"), "V1");
    EXPECT_EQ(testo("Des_Tab_0"), "Silo uno");
    EXPECT_EQ(testo("Anno_Sel"), "2025");
    EXPECT_EQ(finestra->dataInizioElab(), "20250101");
    EXPECT_EQ(c<QListWidget>("List_Mov")->count(), 1);
    EXPECT_EQ(c<QPushButton>("CmdExit")->text(), "&Ritorno");
    for (const char* b : {"Stampa", "Rip_Sal", "Genera"})
        EXPECT_FALSE(c<QPushButton>(b)->isEnabled()) << b;
    // over the capacity: drawn full, no warning in a window opened on the vessel
    auto* vaso = c<SerbatoioVaso>("Rec_Vuo");
    EXPECT_EQ(vaso->altezzaRiempita(), vaso->altezzaPiena());
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join('\n').toStdString();
    clic("CmdExit");
    EXPECT_EQ(finestra->risposta().toString(), "V1");
}

// With list type 8888 the filter is the bare vessel code. The vessel is loaded but no period comes
// with it, so the year stays empty.
TEST_F(FinestraRecipienti, ApertaSulSoloCodice) {
    apri(QStringLiteral("01"), 8888, QStringLiteral("V2"));
    EXPECT_EQ(testo("Cod_Rec"), "V2");
    EXPECT_EQ(testo("Des_Tab_0"), "Silo due");
    EXPECT_EQ(testo("Anno_Sel"), "");
}

TEST_F(FinestraRecipienti, CampiDelPeriodoEDelContenutoConLunghezzeESuggerimenti) {
    apri(QStringLiteral("00"));
    // Each row holds the control name, a length and the hint. The blank at the end of two of the
    // hints is written as part of the expected text.
    const ProprietaControllo righe[] = {
        {"Id_Cantina", 10,
         "Codice attributo alla porzione di cantina/edificio/stabile dove è ubicato il "
         "recipiente "},
        {"Anno_Sel", 4, "Esercizio Fiscale corrente"},
        {"DT_2", 0, "D = Data del giorno. Data di Inizio del periodo da Esaminare"},
        {"DT_3", 0, "D = Data del giorno. Data di Fine del periodo da esaminare"},
        {"Cod_CF", 6, "Codice del cliente/fornitore che ha movimentato il contenitore"},
        {"Ra_Soc", 0, "Ragione Sociale del soggetto da Ricercare"},
        {"Elabora", 0,
         "Esamina i movimenti del periodo selezionato e calcola il totale del prodotto "},
        {"List_Mov", 0, "Con un Click si Visualizza il dettaglio del movimento di magazzino"},
    };
    for (const ProprietaControllo& riga : righe)
        verificaProprieta(*finestra, riga);
}

// The year is in state N, and the period then begins one year early: for 2025 it runs from
// 01/01/2024 to 31/12/2025, while the year field still shows 2025. The row is inserted before the
// opening because the window proposes the period as it opens.
TEST_F(FinestraRecipienti, DalMenuConEsercizioNuovoIlPeriodoPartaDallAnnoPrima) {
    a.esegui("INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
             "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) VALUES "
             "('001', 2025, '01', '2025-01-01', '2025-12-31', 'N', 'N')");
    apri(QStringLiteral("00"));
    EXPECT_EQ(testo("Anno_Sel"), "2025");
    EXPECT_EQ(testo("DT_2"), "01/01/2024");
    EXPECT_EQ(testo("DT_3"), "31/12/2025");
    EXPECT_EQ(c<QPushButton>("CmdExit")->text(), "&Fine Lavoro");
    EXPECT_TRUE(c<QPushButton>("Stampa")->isEnabled());
}

TEST_F(FinestraRecipienti, OlioSenzaRecord009LoCreaVuoto) {
    // The delete must come before apri(), since it is the opening with job type 01 that creates
    // the row again. The heading is checked too, to show that the window works from the freshly
    // created row.
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'");
    apri(QStringLiteral("01"));
    const auto n = a.azienda.scalare(
        QStringLiteral("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'"));
    EXPECT_EQ(n.valore->toInt(), 1);
    EXPECT_EQ(testo("Lb_Cnt"), "|Data      | ora |Articolo     |s|UM|Quantità|Id mov. |");
}

TEST_F(FinestraRecipienti, CodiceNormalizzatoEScorrimentoNelSettore) {
    apri(QStringLiteral("00"));
    // The outer blanks are removed and the letters raised, so the text becomes AB 1. The blank in
    // the middle is kept and reported rather than dropped, and the code does not count as an
    // existing vessel.
    scrivi("Cod_Rec", QStringLiteral(" ab 1 "));
    EXPECT_EQ(testo("Cod_Rec"), "AB 1");
    EXPECT_EQ(messaggi(), QStringList{"Attenzione, non è ammesso il carattere <spazio> "
                                      "all'interno del codice dei recipienti"});
    EXPECT_FALSE(finestra->recipienteEsistente());

    QLineEdit* codice = campo("Cod_Rec");
    // The keys reach the window only through a field that is enabled and focused, so the test puts
    // it in that state itself before scrolling.
    codice->setEnabled(true);
    codice->setFocus();
    codice->clear();
    QTest::keyClick(codice, Qt::Key_Down);
    EXPECT_EQ(codice->text(), "A1"); // the first wine vessel, never an oil one
    EXPECT_EQ(c<QComboBox>("Tp_Recipiente")->currentText(), "C  - Legno");
    // Scrolling stops at both ends instead of wrapping round. Up on A1 stays on A1, and Down on B1
    // stays on B1 although V1 and V2 follow it in code order, because they belong to the other job
    // type. B1 has an empty type in the table and shows as A  - Acciaio.
    QTest::keyClick(codice, Qt::Key_Up);
    EXPECT_EQ(codice->text(), "A1");
    QTest::keyClick(codice, Qt::Key_Down);
    EXPECT_EQ(codice->text(), "B1");
    EXPECT_EQ(c<QComboBox>("Tp_Recipiente")->currentText(), "A  - Acciaio");
    QTest::keyClick(codice, Qt::Key_Down);
    EXPECT_EQ(codice->text(), "B1");
}

TEST_F(FinestraRecipienti, CapacitaInOlioEFornitore) {
    a.esegui("INSERT INTO CA_ANAGRAFICHE (Cod_Anagra, des_ragsoc) VALUES ('000012', 'Rossi')");
    parametri.Densita_Olio = QStringLiteral("0,916");
    apri(QStringLiteral("01"));
    // The first ten characters of campo_04 are the place of a date, left blank here, and the
    // density follows. It is set again in parametri after the opening, so the conversion below
    // does not depend on what the opening left there.
    a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_04 = '          0,916' WHERE cod_rec = '009'");
    parametri.Densita_Olio = QStringLiteral("0,916");
    scrivi("Capacita", QStringLiteral("916"));
    // The capacity is entered in kilograms and the hint gives litres: 916 divided by 0,916 is
    // 1000. An emptied capacity becomes 0 and is not left blank.
    EXPECT_EQ(campo("Capacita")->toolTip(), "Capacità del Contenitore in Kg. Pari a Lt:1000");
    scrivi("Capacita", QString());
    EXPECT_EQ(testo("Capacita"), "0");
    // A short supplier code is filled with zeros on the left to six digits, so 12 becomes 000012,
    // and it is this form that finds the name.
    scrivi("Cod_Fornitore", QStringLiteral("12"));
    EXPECT_EQ(testo("Cod_Fornitore"), "000012");
    EXPECT_EQ(testo("Des_Fornit"), "Rossi");
}

// Goes through a refused save first: without a code the window reports it and puts the focus on
// the code field. The code is then entered before the other fields, because leaving it clears the
// form and would wipe whatever had been set earlier.
TEST_F(FinestraRecipienti, SalvataggioDiUnNuovoRecipienteOlio) {
    apri(QStringLiteral("01"));
    clic("Salva");
    EXPECT_EQ(messaggi(), QStringList{"Il codice della Record non può essere nullo."});
    EXPECT_TRUE(campo("Cod_Rec")->hasFocus());

    scrivi("Cod_Rec", QStringLiteral("s9"));
    c<QComboBox>("Tp_Silos")->setCurrentIndex(2);
    c<QComboBox>("Tp_Recipiente")->setCurrentIndex(1); // the clearing left it blank
    scrivi("Des_Tab_0", QStringLiteral("Autocisterna"));
    scrivi("Des_Tab_4", QStringLiteral("AB123CD"));
    // A capacity of zero is accepted for this vessel. The save below must go through without a
    // message.
    scrivi("Capacita", QStringLiteral("0,00"));
    scrivi("DT_1", QStringLiteral("15/02/2025"));
    scrivi("DT_0", QStringLiteral("01/01/2030"));
    a.dialoghi.svuota();
    clic("Salva");
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join('\n').toStdString();
    const QSqlRecord r = riga(QStringLiteral("S9"));
    // Clib1_Rec joins two controls: the index 2 of Tp_Silos and the text of Des_Tab_4, giving
    // 2AB123CD. Con_Rec is the job type the window was opened with, and the typed code s9 is
    // stored as S9.
    EXPECT_EQ(r.value("Clib1_Rec").toString(), "2AB123CD");
    EXPECT_EQ(r.value("Con_Rec").toString(), "01");
    EXPECT_EQ(r.value("Tip_Rec").toString(), "01");
    // The two dates go to different columns: DT_1 is stored in Dat_Rec and DT_0 in Obs_Rec. Using
    // distinct values shows that they are not swapped.
    EXPECT_EQ(Db::data(r.value("Dat_Rec")), QDate(2025, 2, 15));
    EXPECT_EQ(Db::data(r.value("Obs_Rec")), QDate(2030, 1, 1));
    EXPECT_EQ(testo("Des_Tab_0"), ""); // cleared, the code stays
    EXPECT_EQ(testo("Cod_Rec"), "S9");
}

TEST_F(FinestraRecipienti, SalvataggioDiUnoEsistenteEDiUnoRifiutato) {
    // Clib2_Rec is set straight in the table with a value the test does not type anywhere. Finding
    // 250 after the save proves that updating a vessel leaves its stored balance alone.
    a.esegui("UPDATE XX_TAB_RECIPIENTI SET Clib2_Rec = 250 WHERE Cod_Rec = 'A1'");
    apri(QStringLiteral("00"));
    scrivi("Cod_Rec", QStringLiteral("A1"));
    ASSERT_TRUE(finestra->recipienteEsistente());
    scrivi("Des_Tab_3", QStringLiteral("nota nuova"));
    clic("Salva");
    const QSqlRecord r = riga(QStringLiteral("A1"));
    EXPECT_EQ(r.value("Clib2_Rec").toDouble(), 250);
    EXPECT_EQ(r.value("Tip_Rec").toString(), "C");
    EXPECT_EQ(r.value("Clib1_Rec").toString(), "0");
    EXPECT_EQ(r.value("Nota_Rec").toString(), "nota nuova");
    // A supplier left empty is stored as null, not as an empty string.
    EXPECT_TRUE(r.value("For_Rec").isNull());

    // The trigger makes the next update fail inside the database. It is created after the first
    // save, which has to succeed, and the vessel is then loaded again because a successful save
    // clears the form.
    a.esegui("CREATE TRIGGER rifiuta BEFORE UPDATE ON XX_TAB_RECIPIENTI BEGIN "
             "SELECT RAISE(ABORT, 'rifiutato'); END");
    scrivi("Cod_Rec", QStringLiteral("A1"));
    scrivi("Des_Tab_3", QStringLiteral("altra nota"));
    a.dialoghi.svuota();
    clic("Salva");
    EXPECT_EQ(messaggi().size(), 1);
    // After a refused save the form keeps what was typed, so the user can try again. A successful
    // one would have emptied these fields.
    EXPECT_EQ(testo("Des_Tab_3"), "altra nota");
    EXPECT_EQ(testo("Des_Tab_0"), "Vasca legno");
}

TEST_F(FinestraRecipienti, CancellazioneConfermataONo) {
    // The movement refers to A1, the vessel about to be deleted. It must still be there at the
    // end: the deletion removes the vessel row and touches neither the movements nor the other
    // vessels.
    movimento(1, "2025-03-05", "CAR", 10, QStringLiteral("A1"));
    apri(QStringLiteral("00"));
    scrivi("Cod_Rec", QStringLiteral("A1"));
    // The answer is queued before the click because the question is asked during it. With a
    // refusal the row stays, and with a confirmation the same button removes it.
    a.dialoghi.rispondi(false);
    clic("Rimuovi");
    EXPECT_FALSE(riga(QStringLiteral("A1")).isEmpty());
    a.dialoghi.rispondi(true);
    clic("Rimuovi");
    EXPECT_EQ(a.dialoghi.voci().last().testo, "Confermi la cancellazione del Record ? ");
    EXPECT_TRUE(riga(QStringLiteral("A1")).isEmpty());
    EXPECT_FALSE(riga(QStringLiteral("B1")).isEmpty());
    const auto n = a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM MG_MOVMAGR"));
    EXPECT_EQ(n.valore->toInt(), 1);
}

// The counterpart of the opening on a request: the same 1200 in a vessel of 1000, but in a window
// opened from the menu, gives the warning. The year row supplies the period in which the movement
// of March falls. For a wine vessel the quantity is shown as 1200, without the density being
// applied.
TEST_F(FinestraRecipienti, OltreLaCapacitaDalMenuAvvisa) {
    movimento(1, "2025-03-05", "CAR", 1200, QStringLiteral("A1"));
    a.esegui("INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
             "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) VALUES "
             "('001', 2025, '01', '2025-01-01', '2025-12-31', 'A', 'A')");
    apri(QStringLiteral("00"));
    scrivi("Cod_Rec", QStringLiteral("A1"));
    EXPECT_EQ(testo("Tot_LT"), "    1200");
    EXPECT_EQ(messaggi(), QStringList{"Attenzione, la quantità inserita supera la capità del "
                                      "Contenitore selezionato <A1>"});
}

} // namespace

namespace {

TEST_F(FinestraRecipienti, CornicePeriodo) {
    a.esegui("INSERT INTO CA_ANAGRAFICHE (Cod_Anagra, des_ragsoc) VALUES ('000123', 'Bianchi')");
    a.esegui("INSERT INTO MG_DEPOSITI (Cod_Dep, Des_Dep, ind_tipodep) VALUES ('000', 'Sede', 0)");
    apri(QStringLiteral("01"), 9999, kRichiestaV1);
    // The year is inserted after the opening, so the window has to look it up when the field is
    // left. 1999 has no row and the focus is sent back without a message, while 2025 is accepted.
    a.esegui("INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
             "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) VALUES "
             "('001', 2025, '01', '2025-01-01', '2025-12-31', 'A', 'A')");
    scrivi("Anno_Sel", QStringLiteral("1999"), "Cod_CF");
    EXPECT_TRUE(campo("Anno_Sel")->hasFocus());
    EXPECT_TRUE(messaggi().isEmpty());
    scrivi("Anno_Sel", QStringLiteral("2025"), "Cod_CF");
    EXPECT_TRUE(messaggi().isEmpty());

    scrivi("Cod_Dep", QString(), "Cod_CF");
    EXPECT_EQ(messaggi(), QStringList{"Il Deposito è obbligatorio."});
    // An emptied depot is reported and then replaced by 000, so the field does not remain blank.
    EXPECT_EQ(testo("Cod_Dep"), "000");

    a.dialoghi.svuota();
    scrivi("Cod_CF", QStringLiteral("123"), "DT_2");
    EXPECT_EQ(testo("Cod_CF"), "000123");
    EXPECT_EQ(testo("Ra_Soc"), "Bianchi");

    // The period starts on 01/01/2025, so an end on 31/12/2024 is one day too early. The focus
    // goes to the start date, not to the end date that was just typed.
    scrivi("DT_3", QStringLiteral("31/12/2024"), "Cod_CF");
    EXPECT_EQ(messaggi(), QStringList{"La Data di Fine del periodo deve essere superiore alla "
                                      "data di Inizio periodo"});
    EXPECT_TRUE(campo("DT_2")->hasFocus());
}

TEST_F(FinestraRecipienti, SaldoSalvatoSoloDalGiornoDopo) {
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'");
    // campo_04 holds the date of the saved balance followed directly by the density, here
    // 30/06/2025 and 0,916. The saved balance itself is the 250 set in Clib2_Rec just below.
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_04, campo_07) VALUES ('009', "
             "'30/06/20250,916', '000010000')"); // content in kilograms
    a.esegui("UPDATE XX_TAB_RECIPIENTI SET Clib2_Rec = 250 WHERE Cod_Rec = 'V1'");
    a.esegui("UPDATE MG_ARTBASE SET des_campo_libero19 = NULL");
    movimento(1, "2025-03-05", "CAR", 100);
    movimento(2, "2025-08-05", "CAR", 10);
    // The period starts on 01/07/2025, the day after the saved balance. The balance of 250 then
    // stands for everything before, so the 100 of March is not counted and the 10 of August brings
    // the total to 260. The list shows two lines, the August movement and the balance.
    apri(QStringLiteral("01"), 9999, QStringLiteral("202501/07/202531/12/2025000V1        0000"));
    auto* lista = c<QListWidget>("List_Mov");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(1)->text(), "|30/06/2025|00:00|Saldo Preced.|+|KG|  250,00|********");
    EXPECT_EQ(testo("Tot_LT").trimmed(), "260");

    // Now the period starts on 01/01/2025, before the date of the balance. The balance would count
    // March twice, so the total comes from the movements alone: 100 plus 10 gives 110. The first
    // window is destroyed before the second is built.
    finestra.reset();
    apri(QStringLiteral("01"), 9999, QStringLiteral("202501/01/202531/12/2025000V1        0000"));
    EXPECT_EQ(c<QListWidget>("List_Mov")->count(), 2); // two movements, no previous balance
    EXPECT_EQ(testo("Tot_LT").trimmed(), "110");
}

// A movement whose unit the article lacks: left out of the total, its failure shown once by
// the window after the scan.
TEST_F(FinestraRecipienti, RigaNonConvertitaMostrataDallaFinestra) {
    a.esegui("UPDATE MG_ARTBASE SET des_campo_libero19 = NULL");
    movimento(1, "2025-03-05", "CAR", 100);
    movimento(2, "2025-04-05", "CAR", 10);
    // ART1 has the units KG and LT, so BT cannot be converted. The row is changed after the
    // insertion because movimento() always writes KG.
    a.esegui("UPDATE MG_MOVMAGR SET Cod_Um_Doc = 'BT' WHERE prg_movimento = 2");
    apri(QStringLiteral("01"), 9999, QStringLiteral("202501/01/202531/12/2025000V1        0000"));
    // Both movements are listed, but the second adds nothing to the total. The 100 kilograms
    // divided by 0,916 give 109,17 litres.
    EXPECT_EQ(c<QListWidget>("List_Mov")->count(), 2);
    EXPECT_EQ(testo("Tot_LT").trimmed(), "109,17"); // the 100 kg alone, in litres
    ASSERT_EQ(messaggi().size(), 1) << messaggi().join(" / ").toStdString();
    EXPECT_TRUE(messaggi()[0].startsWith(
        QStringLiteral("Si è verificato il seguente errore nella Sub Calcola_QTA")))
        << messaggi()[0].toStdString();
}

// Adds what the print window needs. Tests open it through a button of the vessel window and then
// reach its controls with lista() and l().
class FinestraListaRecipienti : public FinestraRecipienti {
protected:
    QStringList videoMostrati;

    // The base seeding runs first because the rest works on the same state. The printer in the
    // settings file has the same name, driver and port as the one registered in the recorded
    // printer. Temporary print files go to the folder of the test, and the screen callback notes
    // their paths instead of showing them.
    void SetUp() override {
        FinestraRecipienti::SetUp();
        auto stampante = std::make_unique<StampanteRegistrata>();
        stampante->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        stato.stampa.usaStampante(std::move(stampante));
        stato.stampa.mostraVideo = [this](const QString& file) {
            videoMostrati << file;
        };
        IniFile ini(stato.fileImpostazioni);
        ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                  QStringLiteral("Laser,HP,LPT1:"));
        ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
    }
    // The print window exists once Stampa, Rip_Sal or Genera has opened it, and this records a
    // failure when it is absent. A test that expects no window searches the children directly
    // instead.
    Stm_Txt* lista() {
        auto* l = finestra->findChild<Stm_Txt*>();
        EXPECT_NE(l, nullptr);
        return l;
    }
    // Like c(), but inside the print window. The name may then be one that the vessel window uses
    // as well, such as DT_0 or DT_2.
    template <typename T> T* l(const QString& nome) {
        T* w = lista()->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    // Joins the pages of the latest screen output, numbered from 1, into one list of lines. With
    // nothing printed it returns an empty list, so the caller's own check reports the problem.
    QStringList video() {
        QStringList righe;
        if (videoMostrati.isEmpty())
            return righe;
        LettoreVideo lettore(videoMostrati.last());
        EXPECT_TRUE(lettore.apri());
        for (qint64 p = 1; p <= lettore.pagine(); ++p)
            righe << lettore.pagina(p);
        return righe;
    }
};

TEST_F(FinestraListaRecipienti, StampaLasciaIlCodiceApertoEIlSalvataggioNonSvuota) {
    apri(QStringLiteral("00"));
    scrivi("Cod_Rec", QStringLiteral("A1"));
    ASSERT_TRUE(finestra->recipienteEsistente());
    ASSERT_FALSE(campo("Cod_Rec")->isEnabled());
    clic("Stampa");
    // Pressing Stampa lets go of the loaded vessel: the code field opens again and the vessel no
    // longer counts as existing, although its code was A1 a moment ago.
    EXPECT_TRUE(campo("Cod_Rec")->isEnabled());
    EXPECT_FALSE(finestra->recipienteEsistente());
    ASSERT_NE(lista(), nullptr);
    EXPECT_TRUE(lista()->isVisible());
    EXPECT_EQ(lista()->windowTitle(), "Stampa lista recipienti di Stoccaggio");
    EXPECT_EQ(lista()->modoElaborazione(), Stm_Txt::kModoLista);

    // With no vessel loaded, this typing must not reach the row of A1. The save leaves its
    // description and type as they were.
    scrivi("Des_Tab_0", QStringLiteral("Altro"));
    scrivi("Capacita", QStringLiteral("5"));
    a.dialoghi.svuota();
    clic("Salva");
    const QSqlRecord r = riga(QStringLiteral("A1"));
    EXPECT_EQ(r.value("Des_Rec").toString(), "Vasca legno");
    EXPECT_EQ(r.value("Tip_Rec").toString(), "C");

    // Pressed again: the same window comes forward.
    Stm_Txt* prima = lista();
    clic("Stampa");
    EXPECT_EQ(finestra->findChildren<Stm_Txt*>().size(), 1);
    EXPECT_EQ(lista(), prima);
}

TEST_F(FinestraListaRecipienti, DataDiUnAltroEsercizioRifiutata) {
    apri(QStringLiteral("00"));
    clic("Stampa");
    // The year 2026 and a date in 2025 do not match. The run must stop before anything is printed,
    // which the empty list of video files shows.
    l<QLineEdit>("Rec_Sel_3")->setText(QStringLiteral("2026"));
    l<QLineEdit>("DT_0")->setText(QStringLiteral("31/12/2025"));
    a.dialoghi.svuota();
    lista()->activateWindow();
    l<QPushButton>("Cmd_Stampa")->click();
    EXPECT_EQ(messaggi(), QStringList{"La Data deve essere riferita all'esercizio selezionato"});
    EXPECT_TRUE(videoMostrati.isEmpty());
}

TEST_F(FinestraListaRecipienti, ListaMovimentiConDalFuoriEsercizio) {
    a.esegui("INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
             "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) VALUES "
             "('001', 2025, '01', '2025-01-01', '2025-12-31', 'A', 'A')");
    apri(QStringLiteral("00"));
    clic("Stampa");
    l<QLineEdit>("Rec_Sel_3")->setText(QStringLiteral("2025"));
    l<QCheckBox>("Stampa_Mov")->setChecked(true);
    // The start lies one day before the first day of the year, 01/01/2025, while the end is inside
    // it. The refusal can therefore come from the start date alone. Stampa_Mov is ticked because
    // the movement list is what uses a start date.
    l<QLineEdit>("DT_2")->setText(QStringLiteral("31/12/2024"));
    l<QLineEdit>("DT_0")->setText(QStringLiteral("31/12/2025"));
    a.dialoghi.svuota();
    l<QPushButton>("Cmd_Stampa")->click();
    EXPECT_EQ(messaggi(), QStringList{"La data iniziale deve essere ricompresa nell'esercizio "
                                      "scelto. Impossibile Proseguire"});
    EXPECT_TRUE(videoMostrati.isEmpty());
}

TEST_F(FinestraListaRecipienti, ListaAVideoDeiRecipientiDelSettore) {
    // This article is measured in litres alone, so the quantities in the printed list can be
    // compared without a conversion.
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('VINO', 'Vino')");
    a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
             "mlt_unimis_div) VALUES ('VINO', 'LT', 1, 1, 1)");
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (1, '2025-03-05')");
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
             "Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, des_campo_libero4) VALUES "
             "(1, 1, 'VINO', 'LT', 100, 'CAR', '2025-03-05', '000', 'A1')");
    apri(QStringLiteral("00"));
    clic("Stampa");
    // Depot 999 stands for all depots, and the heading prints it as Tutti.
    l<QLineEdit>("Rec_Sel_2")->setText(QStringLiteral("999"));
    l<QLineEdit>("Rec_Sel_3")->setText(QStringLiteral("2025"));
    l<QLineEdit>("DT_0")->setText(QStringLiteral("31/12/2025"));
    a.dialoghi.svuota();
    l<QPushButton>("Cmd_Stampa")->click();
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join('\n').toStdString();
    const QStringList righe = video();
    // The blank after the code makes the search match A1 as a whole and not a longer code that
    // begins with it.
    const auto a1 = std::find_if(righe.cbegin(), righe.cend(),
                                 [](const QString& r) { return r.startsWith("|A1 "); });
    ASSERT_NE(a1, righe.cend()) << righe.join('\n').toStdString();
    // The 34 characters from position 51 hold three amounts with their bars: content, free space
    // and capacity. With 100 litres in a vessel of 1000 they are 100,00, 900,00 and 1000,00.
    EXPECT_EQ(a1->mid(51, 34), "|    100,00|    900,00|   1000,00|");
    EXPECT_EQ(std::count_if(righe.cbegin(), righe.cend(),
                            [](const QString& r) { return r.startsWith("|V1 "); }),
              0); // an oil vessel
    EXPECT_TRUE(std::any_of(righe.cbegin(), righe.cend(), [](const QString& r) {
        return r.contains("Brogliaccio Recipienti al 31/12/2025 - Deposito: Tutti");
    }));
}

TEST_F(FinestraListaRecipienti, RipresaSaldiVinoSenzaObbligoCisterne) {
    // Without row 011 the wine carry-over is refused at once. The print window is not even
    // created, so the check looks for the child directly.
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '011'");
    apri(QStringLiteral("00"));
    a.dialoghi.svuota();
    clic("Rip_Sal");
    EXPECT_EQ(messaggi(), QStringList{"Non è possibile la ripresa Saldi in assenza dell'Obbligo "
                                      "delle Cisterne sulle operazioni di Cantina."});
    EXPECT_EQ(finestra->findChild<Stm_Txt*>(), nullptr);
}

// Walks through the checks of the carry-over in the order the run makes them, correcting one field
// at a time. The year 2025 is closed and 2026 open, so the two can be told apart.
TEST_F(FinestraListaRecipienti, RipresaSaldiOlioControlli) {
    a.esegui("INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
             "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) VALUES "
             "('001', 2025, '01', '2025-01-01', '2025-12-31', 'C', 'C'), "
             "('001', 2026, '01', '2026-01-01', '2026-12-31', 'A', 'A')");
    // With no document type set, the window warns, falls back to 001 and still opens. The column
    // is emptied before apri(), so the window cannot have read an earlier value.
    a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_02 = NULL WHERE cod_rec = '009'");
    apri(QStringLiteral("01"));
    a.dialoghi.svuota();
    clic("Rip_Sal");
    ASSERT_NE(lista(), nullptr);
    EXPECT_EQ(messaggi(),
              QStringList{"Non è presente in parametri il codice <Tipo documento> utilizzato su "
                          "q/ per le operazioni di Saldo Iniziale. In sua assenza verrà "
                          "utilizzato il codice <001>."});
    EXPECT_EQ(lista()->tipoDocApertura(), "001");
    EXPECT_EQ(lista()->windowTitle(), "Ripresa Saldi Recipienti di Stoccaggio");

    // Depot 999 means all depots in the plain list, but a carry-over has to write to one depot and
    // refuses it.
    l<QLineEdit>("Rec_Sel_2")->setText(QStringLiteral("999"));
    a.dialoghi.svuota();
    l<QPushButton>("Cmd_Stampa")->click();
    EXPECT_EQ(messaggi(), QStringList{"Per la Ripresa Saldi occorre indicare un deposito "
                                      "diverso da <999>."});

    l<QLineEdit>("Rec_Sel_2")->setText(QStringLiteral("001"));
    l<QLineEdit>("Rec_Sel_3")->setText(QStringLiteral("2025"));
    a.dialoghi.svuota();
    l<QPushButton>("Cmd_Stampa")->click();
    EXPECT_EQ(messaggi(), QStringList{"L'esercizio Selezionato non è nello stato "
                                      "<Aperto>.Impossibile Proseguire"});

    // With an open year the checks pass and the question appears. It names 31/12/2025, the day
    // before 2026 begins, as the date of the stock to be shared out. The answer is no, so nothing
    // may be printed.
    l<QLineEdit>("Rec_Sel_3")->setText(QStringLiteral("2026"));
    a.dialoghi.svuota();
    a.dialoghi.rispondi(false);
    l<QPushButton>("Cmd_Stampa")->click();
    ASSERT_EQ(messaggi().size(), 1);
    EXPECT_TRUE(messaggi()[0].startsWith(
        "La procedura Ripartisce i <Saldi iniziali> dei prodotti sfusi sui contenitori sulla "
        "base delle giacenze di questi al 31/12/2025"));
    EXPECT_TRUE(videoMostrati.isEmpty());
}

// Adds the settings row 012 for the upload file, an output folder and one stock movement. It keeps
// the print window and screen capture of its base.
class FinestraUpLoad : public FinestraListaRecipienti {
protected:
    // A new folder for each test, removed together with the fixture, so a file written by one run
    // cannot be found by another.
    QTemporaryDir uscita{QStringLiteral("/tmp/up-XXXXXX")};

    void SetUp() override {
        FinestraListaRecipienti::SetUp();
        ASSERT_TRUE(uscita.isValid());
        a.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '012'");
        // campo_14 begins with the last progressive used, 00003, so the next file is number 00004.
        // campo_02 receives the output folder and campo_03 the depot, both bound as values because
        // they differ between tests or runs.
        a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, "
                 "campo_14) VALUES ('012', '01234567890     1 ', ?, ?, '12345', "
                 "'00003000000000000000000000000')",
                 {uscita.path(), deposito});
        // V1 gets an origin and V2 does not. The export can then be checked for both a filled and
        // a blank origin.
        a.esegui("UPDATE XX_TAB_RECIPIENTI SET Ori_Olio_Rec = 'ITA' WHERE Cod_Rec = 'V1'");
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (1, "
                 "'2026-03-05')");
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                 "Cod_Um_Doc, Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, "
                 "des_campo_libero4) VALUES (1, 1, 'ART1', 'KG', 250, 'CAR', '2026-03-05', "
                 "'000', 'V1')");
    }
    // Read by SetUp when it inserts row 012, so a derived fixture must change it before calling
    // this SetUp.
    QString deposito = QStringLiteral("000");
    // Reads a column of row 012 and hides the inherited campo(), which finds an edit field. In the
    // upload tests campo("campo_14") is therefore database content. The column name is put into
    // the text because a placeholder can bind values but not names. A failed query gives an empty
    // string.
    QString campo(const char* colonna) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r =
            a.azienda.scalare(QStringLiteral("SELECT %1 FROM XX_PAR_EXPORT WHERE cod_rec = '012'")
                                  .arg(QLatin1String(colonna)));
        return r.valore ? r.valore->toString() : QString();
    }
};

TEST_F(FinestraUpLoad, GeneraFileAVideo) {
    apri(QStringLiteral("01"));
    clic("Genera");
    ASSERT_NE(lista(), nullptr);
    EXPECT_EQ(lista()->windowTitle(), "Generazione file ANAGSILO dei Recipienti di Stoccaggio");
    EXPECT_EQ(l<QPushButton>("Cmd_Stampa")->text(), "&Genera File Upload");
    const QString oggi = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The file name is built from the first digits of campo_01, the current date and the
    // progressive after the stored one: 00003 gives 00004.
    const QString nome = QStringLiteral("01234567890_") +
                         QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                         QStringLiteral("_00004_ANAGSILO.txt");
    EXPECT_EQ(l<QLabel>("Nome_File_upload")->text(), nome);
    l<QLineEdit>("DT_0")->setText(QStringLiteral("31/12/2026"));
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    l<QPushButton>("Cmd_Stampa")->click();
    // The two messages are the question before the run and the report after it. On success the
    // report replaces the general closing text.
    EXPECT_EQ(messaggi().size(), 2) << messaggi().join(QChar(10)).toStdString();
    // The file the run delivered named on a line of its own.
    EXPECT_TRUE(messaggi().contains("Sono State Esportate  2 Scritture riferite ai Contenitori"
                                    "\n\rFile nella cartella <" +
                                    QDir::toNativeSeparators(uscita.filePath("000")) +
                                    ">: " + nome))
        << messaggi().join(QChar(10)).toStdString();
    EXPECT_FALSE(messaggi().contains("Elaborazione Terminata"));
    const QStringList righe = video();
    EXPECT_TRUE(std::any_of(righe.cbegin(), righe.cend(), [&](const QString& r) {
        return r.contains("Recipienti su file UpLoad <" + nome +
                          ">. Giacenze al 31/12/2026 - Deposito: 000");
    }));
    QFile file(uscita.filePath(QStringLiteral("000/") + nome));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One line for each vessel. Quantities are written with three decimals and no separator, in 13
    // digits: the capacity 1000 becomes 0000001000000 and the content 250 becomes 0000000250000.
    // V1 shows 02 and 03, the Ex_Ori and Tp_Ori of ITA, where V2 has blanks. The last number
    // agrees with the vessel type, 3 for V1 and 1 for V2.
    const QByteArray attesa =
        QByteArray("01234567890     ;0000012345;V1        ;0000001000000; ;") +
        QByteArray(16, ' ') + ';' + QByteArray(8, ' ') + ";0000000250000;31122026;02;03;" +
        QByteArray(80, ' ') + "; ; ; ; ;3;\r\n" +
        "01234567890     ;0000012345;V2        ;0000000500000; ;" + QByteArray(16, ' ') + ';' +
        QByteArray(8, ' ') + ";0000000000000;31122026;  ;  ;" + QByteArray(80, ' ') +
        "; ; ; ; ;1;\r\n";
    EXPECT_EQ(file.readAll(), attesa);
    // A finished run leaves three traces: the progressive moves to 00004, campo_12 starts with the
    // date of the run, and NDoc_Rec of the vessel is set to an asterisk. That mark is what the
    // second run below goes by.
    EXPECT_TRUE(campo("campo_14").startsWith("00004"));
    EXPECT_TRUE(campo("campo_12").startsWith(oggi));
    EXPECT_EQ(riga(QStringLiteral("V1")).value("NDoc_Rec").toString(), "*");
    EXPECT_FALSE(QFile::exists(uscita.filePath(
        QStringLiteral("000/Errori_AnagSilo_") +
        QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"))));

    // Already sent: a second run leaves them out, and finds none.
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true); // the question of the run
    a.dialoghi.rispondi(true); // the existing file of the label's name is replaced
    l<QPushButton>("Cmd_Stampa")->click();
    EXPECT_TRUE(messaggi().contains("Non sono stati trovati Contenitori da Esportare"))
        << messaggi().join('\n').toStdString();
}

TEST_F(FinestraUpLoad, FileEsistenteNonSovrascritto) {
    apri(QStringLiteral("01"));
    clic("Genera");
    const QString nome = l<QLabel>("Nome_File_upload")->text();
    // The folder is created here because the file has to exist before the run does. The name is
    // taken from the label, so it is exactly the one the run will want to write.
    QDir().mkpath(uscita.filePath(QStringLiteral("000")));
    QFile vecchio(uscita.filePath(QStringLiteral("000/") + nome));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();
    a.dialoghi.svuota();
    // The answers are used in the order they are queued: yes to the run, no to replacing the file.
    // The old content must survive and the progressive must stay at 00003, as no file was
    // delivered.
    a.dialoghi.rispondi(true);
    a.dialoghi.rispondi(false);
    l<QPushButton>("Cmd_Stampa")->click();
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchio.readAll(), "vecchio");
    EXPECT_TRUE(campo("campo_14").startsWith("00003"));
}

TEST_F(FinestraUpLoad, StoreThatFailsLeavesNoMarkNoProgressiveAndNoFile) {
    // The trigger blocks updates of the settings row, so storing the new progressive fails. The
    // row itself was inserted in SetUp, before the trigger existed.
    a.esegui("CREATE TRIGGER guasto_012 BEFORE UPDATE ON XX_PAR_EXPORT BEGIN SELECT "
             "RAISE(ABORT, 'progressivo bloccato'); END");
    apri(QStringLiteral("01"));
    clic("Genera");
    const QString nome = l<QLabel>("Nome_File_upload")->text();
    l<QLineEdit>("DT_0")->setText(QStringLiteral("31/12/2026"));
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    l<QPushButton>("Cmd_Stampa")->click();
    const QString tutti = messaggi().join(QChar(10));
    EXPECT_TRUE(tutti.contains("progressivo bloccato")) << tutti.toStdString();
    EXPECT_FALSE(tutti.contains("Sono State Esportate")) << tutti.toStdString();
    EXPECT_FALSE(tutti.contains("Elaborazione Terminata")) << tutti.toStdString();
    // The marks on the vessels, the progressive and the file stand or fall together. If a mark
    // stayed without its file, a later run would skip a vessel that was never delivered.
    EXPECT_TRUE(riga(QStringLiteral("V1")).value("NDoc_Rec").isNull());
    EXPECT_TRUE(riga(QStringLiteral("V2")).value("NDoc_Rec").isNull());
    EXPECT_TRUE(campo("campo_14").startsWith("00003"));
    EXPECT_FALSE(QFile::exists(uscita.filePath(QStringLiteral("000/") + nome)));
}

// Another workstation killed right after its upload committed: the window in upload mode,
// as it opens, gives the file its name and tells what it found.
TEST_F(FinestraUpLoad, AllAperturaRimetteLInvioDiUnaPostazioneUccisa) {
    SALTA_SU_SQLSERVER_DI_PROVA("a killed workstation: the folder's lock is this machine's");
    // The helper returns an error text, so an empty string means that the other process was
    // stopped at the intended point.
    const QString uccisa = uccidiAltraPostazioneAnagSilo(
        a.database.server(), AmbienteTools::kAzienda, QStringLiteral("dopocommit:1"));
    ASSERT_TRUE(uccisa.isEmpty()) << uccisa.toStdString();
    // This local name hides the fixture's own cartella and points to the depot's subfolder. The
    // single tmp file is the upload that was written but had not yet received its final name.
    const QDir cartella(uscita.filePath(QStringLiteral("000")));
    ASSERT_EQ(cartella.entryList({QStringLiteral("*.tmp")}, QDir::Files).size(), 1);

    apri(QStringLiteral("01"));
    a.dialoghi.svuota();
    // The recovery belongs to the upload mode, so it is Genera that starts it and not the opening
    // of the vessel window. The earlier messages are cleared in between so that just its report is
    // counted.
    clic("Genera");
    ASSERT_EQ(messaggi().size(), 1) << messaggi().join(QChar(10)).toStdString();
    EXPECT_TRUE(messaggi()[0].contains(u"è stata interrotta")) << messaggi()[0].toStdString();
    EXPECT_TRUE(messaggi()[0].contains(u"contengono quanto risulta inviato: n. 2 recipienti"))
        << messaggi()[0].toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
    EXPECT_EQ(cartella.entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
    // The recovered file keeps the name given by the stopped run, with that run's date and not
    // today's. Its two line ends match the two vessels named in the message, and both carry the
    // sent mark.
    QFile file(cartella.filePath(QStringLiteral("01234567890_20261215_00004_ANAGSILO.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 2);
    EXPECT_EQ(riga(QStringLiteral("V1")).value("NDoc_Rec").toString(), "*");
    EXPECT_EQ(riga(QStringLiteral("V2")).value("NDoc_Rec").toString(), "*");
    EXPECT_TRUE(campo("campo_14").startsWith("00004"));
    // The window's next file name follows the progressive the recovered run stored.
    EXPECT_TRUE(l<QLabel>("Nome_File_upload")->text().contains(QStringLiteral("_00005_")))
        << l<QLabel>("Nome_File_upload")->text().toStdString();
}

// The same upload settings, but with depot D01 in the place of 000.
class FinestraUpLoadSenzaSlot : public FinestraUpLoad {
protected:
    void SetUp() override {
        // Set before the base SetUp, which writes it into row 012. Assigned afterwards it would
        // have no effect on the database.
        deposito = QStringLiteral("   D01");
        FinestraUpLoad::SetUp();
    }
};

TEST_F(FinestraUpLoadSenzaSlot, DepositoNonConfiguratoStampaLaLista) {
    apri(QStringLiteral("01"));
    a.dialoghi.svuota();
    clic("Genera");
    EXPECT_EQ(messaggi(), QStringList{"il deposito <000> non è configurato per la gestione del "
                                      "file UPLOAD. Impossibile proseguire"});
    // Without a configured depot the window still opens, but falls back to the plain list mode.
    // The rest of the test runs that list and finds V1 in it.
    EXPECT_EQ(lista()->modoElaborazione(), Stm_Txt::kModoLista);
    l<QLineEdit>("Rec_Sel_3")->setText(QStringLiteral("2026"));
    l<QLineEdit>("DT_0")->setText(QStringLiteral("31/12/2026"));
    a.dialoghi.svuota();
    l<QPushButton>("Cmd_Stampa")->click();
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join('\n').toStdString();
    const QStringList righe = video();
    EXPECT_TRUE(std::any_of(righe.cbegin(), righe.cend(),
                            [](const QString& r) { return r.startsWith("|V1 "); }));
}

TEST_F(FinestraUpLoad, SaldoNegativoNelRegistroErrori) {
    // A second row under the existing movement 1 takes 30 out of V2, which has nothing in it, so
    // its balance is minus 30. V1 keeps its 250 and remains exportable.
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
             "Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, des_campo_libero4) VALUES (1, "
             "2, 'ART1', 'KG', 30, 'SCA', '2026-03-05', '000', 'V2')");
    apri(QStringLiteral("01"));
    clic("Genera");
    const QString log = uscita.filePath(QStringLiteral("000/Errori_AnagSilo_") +
                                        QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                                        QStringLiteral(".log"));
    l<QLineEdit>("DT_0")->setText(QStringLiteral("31/12/2026"));
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    l<QPushButton>("Cmd_Stampa")->click();
    EXPECT_TRUE(messaggi().contains("Sono State Esportate  1 Scritture riferite ai Contenitori"
                                    "\n\rFile nella cartella <" +
                                    QDir::toNativeSeparators(uscita.filePath("000")) +
                                    ">: " + l<QLabel>("Nome_File_upload")->text()))
        << messaggi().join(QChar(10)).toStdString();
    EXPECT_TRUE(messaggi().contains("Controllare il file <" + log +
                                    "> relativo ai Recipienti di Stoccaggio con errori"));
    QFile registro(log);
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    // The log is compared byte by byte. The accented letter is the single byte e8, as in Latin-1,
    // and not the two bytes of UTF-8. The row number is 2 because V2 comes second, even though it
    // was not exported.
    EXPECT_EQ(registro.readAll(),
              "****File <ANAGSILO> riga <2> Codice <V2>:.Il Campo <Giacenza> \xe8 negativo. -\r\n");
    // The refused vessel stays unmarked and the exported one is marked, so a later run can still
    // pick up V2.
    EXPECT_TRUE(riga(QStringLiteral("V2")).value("NDoc_Rec").isNull());
    EXPECT_EQ(riga(QStringLiteral("V1")).value("NDoc_Rec").toString(), "*");
}

TEST_F(FinestraListaRecipienti, RipresaSaldiConfermataRipartisceLApertura) {
    a.esegui("INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
             "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) VALUES "
             "('001', 2026, '01', '2026-01-01', '2026-12-31', 'A', 'A')");
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'");
    // campo_03 joins the group OLI and the subgroup SFU, and the article is given the same two
    // codes below so that the carry-over selects it. campo_04 holds an empty date followed by the
    // density.
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_02, campo_03, campo_04) VALUES "
             "('009', '001', 'OLISFU', '00/00/00000,916')");
    a.esegui("UPDATE MG_ARTBASE SET cod_grumerc = 'OLI', cod_sgrumerc = 'SFU', ind_tiporiga = "
             "'A' WHERE Cod_Art = 'ART1'");
    // V1 holds 60 kilograms at the end of 2025. The opening document of 2026 has 100 kilograms of
    // the same article in one row without a vessel, and it is this row that must be split.
    movimento(1, "2025-03-05", "CAR", 60);
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, cod_tipodoc) "
             "VALUES (2, '2026-01-01', '000', '001')");
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, Cod_Art, "
             "Cod_Um_Doc, Qta_Merce, Prz_Merce, Cod_Caumag, dat_movimento, Dat_Doc, "
             "cod_dep_mov) VALUES (2, 1, 1, 'ART1', 'KG', 100, 2, 'CAR', '2026-01-01', "
             "'2026-01-01', '000')");
    apri(QStringLiteral("01"));
    clic("Rip_Sal");
    l<QLineEdit>("Rec_Sel_2")->setText(QStringLiteral("000"));
    l<QLineEdit>("Rec_Sel_3")->setText(QStringLiteral("2026"));
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    l<QPushButton>("Cmd_Stampa")->click();
    EXPECT_EQ(messaggi().size(), 1) << messaggi().join(QChar(10)).toStdString();
    {
        // The block limits dellaProva to this one query.
        const SqlServerDiProva::DellaProva dellaProva;
        const auto righe = a.azienda.scalare(
            QStringLiteral("SELECT group_concat(num_riga || ':' || Qta_Merce || ':' || "
                           "coalesce(des_campo_libero4, ''), ' ') FROM (SELECT * FROM MG_MOVMAGR "
                           "WHERE prg_movimento = 2 ORDER BY num_riga)"));
        ASSERT_TRUE(righe.valore);
        // Each entry reads row number, quantity and vessel. The 60 found in V1 become a new row 2
        // on that vessel, and row 1 keeps the other 40 without one, so the total is still 100.
        EXPECT_EQ(righe.valore->toString(), "1:40: 2:60:V1");
    }
    const QStringList stampate = video();
    EXPECT_TRUE(std::any_of(stampate.cbegin(), stampate.cend(), [](const QString& r) {
        return r.contains("Brogliaccio Recipienti al 31/12/2025 - Con Ripresa Saldi - Deposito: "
                          "000");
    }));
}

// While the carry-over runs the status line names the article and the vessel; a failure is
// reported with that text still shown, and the line is emptied at the end.
TEST_F(FinestraListaRecipienti, RipresaSaldiMostraLAvanzamento) {
    a.esegui("INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
             "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) VALUES "
             "('001', 2026, '01', '2026-01-01', '2026-12-31', 'A', 'A')");
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'");
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_02, campo_03, campo_04) VALUES "
             "('009', '001', 'OLISFU', '00/00/00000,916')");
    a.esegui("UPDATE MG_ARTBASE SET cod_grumerc = 'OLI', cod_sgrumerc = 'SFU', ind_tiporiga = "
             "'A' WHERE Cod_Art = 'ART1'");
    movimento(1, "2025-03-05", "CAR", 60);
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, cod_tipodoc) "
             "VALUES (2, '2026-01-01', '000', '001')");
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, Cod_Art, "
             "Cod_Um_Doc, Qta_Merce, Prz_Merce, Cod_Caumag, dat_movimento, Dat_Doc, "
             "cod_dep_mov) VALUES (2, 1, 1, 'ART1', 'KG', 100, 2, 'CAR', '2026-01-01', "
             "'2026-01-01', '000')");
    // The trigger refuses inserted rows that name V1, which is the row the split adds. It has to
    // be created after movimento(), whose own row names V1 too and would be refused.
    a.esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGR WHEN NEW.des_campo_libero4 = "
             "'V1' BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    apri(QStringLiteral("01"));
    clic("Rip_Sal");
    l<QLineEdit>("Rec_Sel_2")->setText(QStringLiteral("000"));
    l<QLineEdit>("Rec_Sel_3")->setText(QStringLiteral("2026"));
    QLabel* ultimaRiga = l<QLabel>("Ultima_riga");
    QStringList mostrate;
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    // The callback runs as each message is shown, which is the one moment when the status text can
    // be caught, since the line is empty again once the click returns.
    a.dialoghi.allaVoce([&] { mostrate << ultimaRiga->text(); });
    l<QPushButton>("Cmd_Stampa")->click();
    // The callback refers to local variables of this test, so it is removed before they go out of
    // scope.
    a.dialoghi.allaVoce({});
    EXPECT_TRUE(mostrate.contains(QStringLiteral("Esame movimenti Art.<ART1> su Cont.<V1>")))
        << mostrate.join(QChar(10)).toStdString();
    EXPECT_TRUE(ultimaRiga->text().isEmpty());
}

} // namespace
