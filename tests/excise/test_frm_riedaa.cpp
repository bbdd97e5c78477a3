/*
 * Drives the window FrmRIEDAA with key presses, mouse clicks and focus changes, then checks its
 * widgets, its messages and the rows left in the database. A test prepares its tables before apri,
 * because parameters and depots are read at opening, and then goes through cerca, clicca and the
 * Conferma button. Variant 0 records the return of a document as a new movement, while variant 1
 * rewrites the ARC fields of the existing one. Messages pile up in a.dialoghi until svuota is
 * called, so tests with several steps empty it before comparing the list again.
 */
#include "AmbienteRientroDaa.h"

#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "excise/daa/FrmRIEDAA.h"
#include "excise/parameters/Par_Exp1.h"
#include "support/ControlliDiProva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

// These texts are compared as the whole list of messages, so an extra message fails a test as
// surely as a wrong one.
const QString kElaborato = QStringLiteral("Il documento è stato regolarmente elaborato");
const QString kGiaElaborato = QStringLiteral("Il documento selezionato è stato già elaborato");
const QString kNonElaborato = QStringLiteral("Il documento selezionato non è stato elaborato");

class FinestraRientroDaa : public AmbienteRientroDaa {
protected:
    // Being a member of the derived fixture, the window is destroyed before the members of the
    // base fixtures.
    std::unique_ptr<FrmRIEDAA> finestra;

    // Opens the window as the menu would, with the variant carried by Apertura. The assignment
    // builds the new window before it destroys the old one, so a test that opens twice resets
    // finestra in between.
    void apri(qint16 variante) {
        Apertura apertura;
        apertura.Variante_Menu = variante;
        finestra = std::make_unique<FrmRIEDAA>(ContestoFinestra(
            stato, finestre, parametri, apertura, ContestoFinestra::Origine::Menu));
        mostraFinestraDiProva(finestra.get());
    }
    // Finds a child by object name and type. EXPECT_NE is used because the ASSERT macros need a
    // function returning void; a wrong name is reported and null goes back to the caller.
    template <typename T = QWidget> T* c(const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    QLineEdit* arc(int i) { return c<QLineEdit>(QStringLiteral("N_ARC_%1").arg(i)); }
    CampoData* data(const char* nome) { return c<CampoData>(QString::fromLatin1(nome)); }
    QListView* lista() { return c<QListView>("ListaDAA"); }
    QString riga(int n) { return lista()->model()->index(n, 0).data().toString(); }
    // Types into a field and leaves it for another one.
    void scrivi(QWidget* campo, const QString& testo, QWidget* poi) {
        // The pending events are processed so that the field has handled the focus before the keys
        // arrive. A line edit then gets its text selected, so typing replaces the old value
        // instead of adding to it.
        campo->setFocus();
        QApplication::processEvents();
        if (auto* e = qobject_cast<QLineEdit*>(campo))
            e->selectAll();
        QTest::keyClicks(campo, testo);
        // The checks of a field run when it loses the focus, and they may send the focus back. The
        // events must be processed before a test looks at the text, the messages or fuoco.
        poi->setFocus();
        QApplication::processEvents();
    }
    void premi(const char* pulsante) { c<QPushButton>(QString::fromLatin1(pulsante))->click(); }
    // The final date is left explicitly for Tp_Doc_TA05 because click() on a button does not move
    // the focus, and the check on leaving the field would otherwise not run before the search.
    void cerca(const QString& dal = QStringLiteral("01012024"),
               const QString& al = QStringLiteral("31122024")) {
        scrivi(data("TData"), dal, data("TDataF"));
        scrivi(data("TDataF"), al, c("Tp_Doc_TA05"));
        premi("Ricerca_DAA");
    }
    // The click goes to the viewport, which is the widget that receives the mouse events of a list
    // view, at the centre of the row.
    void clicca(int n) {
        QListView* l = lista();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualRect(l->model()->index(n, 0)).center());
    }
    QWidget* fuoco() { return QApplication::focusWidget(); }
};

TEST_F(FinestraRientroDaa, AperturaVarianteRientri) {
    apri(0);
    EXPECT_EQ(finestra->windowTitle(), "Registrazione Esemplare n.3 del DAA o Doc. equivalente");
    EXPECT_EQ(c<QPushButton>("Conferma")->text(), "&Genera Rientro");
    // The nine fields exist in both variants, so c finds them here too; only their visibility
    // differs.
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(arc(i)->isVisible()) << i;
    EXPECT_FALSE(c("Doc_Rie")->isVisible());
    EXPECT_EQ(data("TData")->testoData(),
              QStringLiteral("01/01/%1").arg(QDate::currentDate().year()));
    EXPECT_EQ(data("TDataF")->testoData(), testoOggi());
    EXPECT_EQ(data("DT_Rientro")->testoData(), testoOggi());
    EXPECT_EQ(c<QLineEdit>("Tp_Doc_TA05")->text(), "DAA");
    auto* depositi = c<QComboBox>("Deposito_Sel");
    ASSERT_EQ(depositi->count(), 1);
    EXPECT_EQ(depositi->currentText(), "001 - Cantina");
    EXPECT_EQ(c<QLabel>("Ultima_riga")->text(), "Azienda di prova");
    // The header gives the fixed columns of a row: the customer name starts at offset 36 and is 23
    // characters wide, and the last bar is at 63. That is why the tests read the name with mid(36,
    // 23) and the movement number from offset 64.
    EXPECT_EQ(c<QLabel>("Label3")->text(),
              "|Data Doc. |Numero |Alf|T|Cl/For|NA|Ragione Sociale Cli/For|Cau|");
    EXPECT_EQ(finestra->parametri().Cau_Rientri, "RIE");
    EXPECT_EQ(finestra->parametri().Cau_DAA, "DAA");
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(FinestraRientroDaa, AperturaVarianteArc) {
    apri(1);
    EXPECT_EQ(finestra->windowTitle(), "Inserimento Numero ARC sui documenti");
    EXPECT_EQ(c<QPushButton>("Conferma")->text(), "Aggiorna DAA");
    EXPECT_EQ(c<QLabel>("Lb_DtRie_0")->text(), "Data Emissione/Convalida ARC");
    EXPECT_TRUE(c("Doc_Rie")->isVisible());
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(arc(i)->isVisible()) << i;
    // Field 4 is shown but disabled at opening; it becomes available when field 3 holds 6, as
    // CampiArc checks.
    EXPECT_FALSE(arc(4)->isEnabled());
}

TEST_F(FinestraRientroDaa, ChiusuraRiportaLaVarianteAZero) {
    apri(1);
    // Set by hand to the value left by a menu choice, so that the zero found afterwards can only
    // come from closing the window.
    finestre.ultimi.Variante_Menu = 1;
    finestra->close();
    EXPECT_EQ(finestre.ultimi.Variante_Menu, 0);
}

TEST_F(FinestraRientroDaa, SenzaDepositiDiTipoZeroComboVuotaSenzaMessaggi) {
    // Only depots with ind_tipodep = 0 feed the combo, and having none is not reported to the
    // user.
    a.esegui("DELETE FROM MG_DEPOSITI WHERE ind_tipodep = 0");
    apri(0);
    EXPECT_EQ(c<QComboBox>("Deposito_Sel")->count(), 0);
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(FinestraRientroDaa, RecordMancanteParametriApertiUnaVolta) {
    a.esegui("DELETE FROM XX_PAR_EXPORT");
    apri(0);
    // The missing record opens the parameters once. No handler saves anything here, so the window
    // has to go on with empty values instead of asking again.
    EXPECT_EQ(finestre.aperte.count(kFinestraPar_Exp1), 1);
    EXPECT_EQ(finestra->parametri().Cau_Rientri, "");
    EXPECT_FALSE(finestra->parametri().Fl_Escluso_Acc_0);
}

TEST_F(FinestraRientroDaa, RecordCantinaCreatoOLetto) {
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '002'");
    apri(0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '002'"), 1);
    EXPECT_FALSE(finestra->parametri().Cat_Art);
    // The first window is destroyed before the record changes, so the second apri has to read
    // campo_07 afresh. In 00000001OLI the eight digits ending in 1 turn Cat_Art on and the letters
    // after them become Grp_Mer.
    finestra.reset();
    a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_07 = '00000001OLI' WHERE cod_rec = '002'");
    apri(1);
    EXPECT_TRUE(finestra->parametri().Cat_Art);
    EXPECT_EQ(finestra->parametri().Grp_Mer, "OLI");
}

TEST_F(FinestraRientroDaa, ManualeDellaProcedura) {
    apri(0);
    premi("Help");
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].startsWith("il manuale <Q_QXRDAA.pdf> non è stato trovato in <"))
        << testi()[0].toStdString();
}

TEST_F(FinestraRientroDaa, ParametriRilettiDopoLaFinestra) {
    apri(0);
    // The handler stands in for the parameters window and changes the record while that window
    // would be open. RIX follows the first fourteen characters of campo_10 and DAX closes it; both
    // must show up after Cmd_Par without reopening the window.
    finestre.modali.insert(kFinestraPar_Exp1, [this](const Apertura&) {
        a.esegui("UPDATE XX_PAR_EXPORT SET campo_10 = '00000000000000RIX00000000P0DAX'");
        return QVariant();
    });
    premi("Cmd_Par");
    EXPECT_EQ(finestra->parametri().Cau_Rientri, "RIX");
    EXPECT_EQ(finestra->parametri().Cau_DAA, "DAX");
}

TEST_F(FinestraRientroDaa, CampiArc) {
    apri(1);
    // Codes outside the accepted ones are replaced without a message when the field is left: 7
    // becomes 1 in field 3, while 8 stays.
    scrivi(arc(3), "7", arc(0));
    EXPECT_EQ(arc(3)->text(), "1");
    scrivi(arc(3), "8", arc(0));
    EXPECT_EQ(arc(3)->text(), "8");
    scrivi(arc(3), "6", arc(0));
    EXPECT_TRUE(arc(4)->isEnabled());
    scrivi(arc(4), "it057", arc(0));
    EXPECT_EQ(arc(4)->text(), "IT057");
    // Moving field 3 from 6 to 3 disables field 4 and also empties it, so no customs code survives
    // for a type that does not use it.
    scrivi(arc(3), "3", arc(0));
    EXPECT_FALSE(arc(4)->isEnabled());
    EXPECT_EQ(arc(4)->text(), "");
    scrivi(arc(1), "0", arc(0));
    EXPECT_EQ(arc(1)->text(), "1");
    scrivi(arc(7), "1", arc(0));
    EXPECT_EQ(arc(7)->text(), "2");
    scrivi(arc(8), "2", arc(0));
    EXPECT_EQ(arc(8)->text(), "3");
    scrivi(arc(7), "5", arc(0));
    EXPECT_EQ(arc(7)->text(), "5");
    EXPECT_TRUE(testi().isEmpty());

    scrivi(arc(3), "6", arc(0));
    // Field 4 is entered and left without typing, so scrivi is not used. It is enabled but empty,
    // which raises the message and brings the focus back.
    arc(4)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(c<QLabel>("pannello")->text(),
              "Indicare il codice della dogana Italiana dalla quale è uscita la merce (ITnnnnn)");
    arc(0)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(testi(), QStringList{"Campo Obbligatorio. Codice della dogana di uscita della "
                                   "Merce (ITnnnnn)."});
    EXPECT_EQ(fuoco(), arc(4));
}

TEST_F(FinestraRientroDaa, DateNonValideRiprendonoLUltima) {
    apri(0);
    // 31 February does not exist, so the field goes back to its last valid date, 1 January, and
    // keeps the focus.
    scrivi(data("TData"), "31022024", data("TDataF"));
    EXPECT_EQ(data("TData")->testoData(),
              QStringLiteral("01/01/%1").arg(QDate::currentDate().year()));
    EXPECT_EQ(fuoco(), data("TData"));
    scrivi(data("TData"), "01032024", data("TDataF"));
    EXPECT_EQ(finestra->dataIniziale(), "20240301");
    // 29 February 2024 is a real date but comes before 1 March. It is reported and still kept as
    // the final date, so Ricerca_DAA has to check the order again, with a slightly different text.
    scrivi(data("TDataF"), "29022024", c("Tp_Doc_TA05"));
    EXPECT_EQ(testi(), QStringList{"La Data Finale deve essere superiore alla data Iniziale"});
    EXPECT_EQ(fuoco(), data("TDataF"));
    EXPECT_EQ(finestra->dataFinale(), "20240229");
    a.dialoghi.svuota();
    premi("Ricerca_DAA");
    EXPECT_EQ(testi(), QStringList{"La Data Finale deve essere maggiore della data Iniziale"});
    EXPECT_EQ(fuoco(), data("TDataF"));
}

TEST_F(FinestraRientroDaa, RicercaSenzaDocumenti) {
    apri(0);
    cerca("01012023", "31122023");
    EXPECT_EQ(testi(), QStringList{"Non Ci Sono Documenti da trattare per il periodo "
                                   "selezionato"});
    EXPECT_EQ(fuoco(), data("TDataF"));
    EXPECT_EQ(lista()->model()->rowCount(), 0);
}

TEST_F(FinestraRientroDaa, RientroDallaFinestra) {
    apri(0);
    cerca();
    ASSERT_EQ(lista()->model()->rowCount(), 1);
    EXPECT_EQ(c<QLabel>("Numero_Documento")->text(), "125");
    EXPECT_EQ(c<QLabel>("Destinatario")->text(), "WEINHAUS MUELLER GMBH");
    // The search already selects the first row and shows its document, but leaves the focus on the
    // list; only a click moves on to the return date.
    EXPECT_EQ(fuoco(), lista());
    clicca(0);
    EXPECT_EQ(fuoco(), data("DT_Rientro"));
    scrivi(data("DT_Rientro"), "20032024", c("Conferma"));
    premi("Conferma");
    EXPECT_EQ(testi(), QStringList{kElaborato});
    EXPECT_EQ(riga(0).mid(36, 23), QString(23, u'*'));
    // The return of movement 41 is written as the new movement 42 with its three lines. The name
    // in the list turns to stars, and the choice is dropped so that a second Conferma cannot
    // return it twice.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = 42"), 3);
    EXPECT_FALSE(finestra->movimentoScelto());
    EXPECT_EQ(data("DT_Rientro")->testoData(), "20/03/2024"); // kept in variant 0
    a.dialoghi.svuota();
    premi("Conferma");
    EXPECT_EQ(testi(), QStringList{"Occorre selezionare prima il documento da trattare"});
    a.dialoghi.svuota();
    clicca(0);
    EXPECT_EQ(testi(), QStringList{kGiaElaborato});
    // A new search no longer lists the returned DAA.
    a.dialoghi.svuota();
    premi("Ricerca_DAA");
    EXPECT_EQ(lista()->model()->rowCount(), 0);
}

// The number, series and date of the chosen document show whole in their frame.
TEST_F(FinestraRientroDaa, DocumentoSceltoInteroNellaCornice) {
    apri(0);
    // At the fixed size the menu opens it with.
    fissaDimensioni(*finestra);
    cerca();
    ASSERT_EQ(lista()->model()->rowCount(), 1);
    QApplication::processEvents();
    // An empty label would pass the width check below with a width of zero.
    EXPECT_FALSE(c<QLabel>("Data_Documento")->text().isEmpty());
    for (const char* nome : {"Numero_Documento", "Alfa_Documento", "Data_Documento"}) {
        auto* valore = c<QLabel>(QString::fromLatin1(nome));
        EXPECT_GE(valore->contentsRect().width(),
                  valore->fontMetrics().horizontalAdvance(valore->text()))
            << nome << " \"" << valore->text().toStdString() << "\"";
    }
}

TEST_F(FinestraRientroDaa, DataDiRientroVuota) {
    apri(0);
    cerca();
    clicca(0);
    data("DT_Rientro")->clear();
    premi("Conferma");
    EXPECT_EQ(testi(), QStringList{"Occorre indicare la data di rientro del DAA"});
    EXPECT_EQ(fuoco(), data("DT_Rientro"));
    // The one header is the original document, so nothing was written.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), 1);
}

TEST_F(FinestraRientroDaa, ConfermaSenzaListaEConListaMarcata) {
    apri(0);
    premi("Conferma");
    EXPECT_EQ(testi(), QStringList{"Occorre caricare nella lista i documenti da trattare"});
    EXPECT_EQ(fuoco(), c("Ricerca_DAA"));
}

TEST_F(FinestraRientroDaa, ScritturaFallitaLasciaIlDocumentoScelto) {
    // The third line of the new movement is rejected when earlier ones have already been inserted.
    // The counts at the end prove that the header, the lines and the counter are undone together.
    a.esegui("CREATE TRIGGER rifiuta_terza BEFORE INSERT ON MG_MOVMAGR WHEN "
             "NEW.prg_movimento = 42 AND NEW.prg_movimento_riga = 3 BEGIN "
             "SELECT RAISE(ABORT, 'riga rifiutata'); END");
    apri(0);
    cerca();
    clicca(0);
    scrivi(data("DT_Rientro"), "20032024", c("Conferma"));
    premi("Conferma");
    ASSERT_EQ(testi().size(), 2);
    EXPECT_TRUE(testi()[0].contains("INSERT_MG_MOVMAGR"));
    EXPECT_EQ(testi()[1], kNonElaborato);
    EXPECT_EQ(riga(0).mid(36, 23), "WEINHAUS MUELLER GMBH  ");
    // The document stays chosen and its row unmarked after a failure, so the user can confirm
    // again.
    EXPECT_EQ(finestra->movimentoScelto(), 41);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CO_PROGNUM"), 0);
}

TEST_F(FinestraRientroDaa, RigheRientrateDaAltraPostazione) {
    apri(0);
    cerca();
    clicca(0);
    // A second connection marks the lines as returned after the window has listed them: the 1 is
    // the seventh character of des_campo_libero6. Conferma must look at the current rows, not at
    // what the search read.
    Db altra = a.database.apri(AmbienteTools::kAzienda);
    ASSERT_TRUE(altra
                    .esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000100000000' "
                            "WHERE prg_movimento = 41")
                    .ok());
    scrivi(data("DT_Rientro"), "20032024", c("Conferma"));
    premi("Conferma");
    EXPECT_EQ(testi(), QStringList{kNonElaborato});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), 1);
}

TEST_F(FinestraRientroDaa, DaaSenzaArcChiedeConferma) {
    a.esegui("UPDATE MG_MOVMAGT SET des_campo_libero1 = NULL");
    apri(0);
    // Answers are prepared before the action, because the question is asked while the search or
    // the click is still running. Refusing keeps the document chosen but leaves the focus on the
    // list.
    a.dialoghi.rispondi(false); // the question of the first line selected by the search
    cerca();
    a.dialoghi.svuota();
    a.dialoghi.rispondi(false);
    clicca(0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Rientro 3^ Copia DAA");
    EXPECT_EQ(testi(), QStringList{"Il Documento Scelto non ha il numero di ARC e Draft. Prosegui "
                                   "ugualmente con il rientro ?"});
    EXPECT_EQ(fuoco(), lista());
    EXPECT_EQ(finestra->movimentoScelto(), 41);
    a.dialoghi.rispondi(true);
    clicca(0);
    EXPECT_EQ(fuoco(), data("DT_Rientro"));
}

TEST_F(FinestraRientroDaa, ArcDallaFinestra) {
    // The code takes the first sixteen characters, padded with spaces, and the type follows:
    // FR00XYZ goes to field 6 and 3 to field 8.
    a.esegui("UPDATE MG_MOVMAGT SET des_campo_libero3 = 'FR00XYZ         3'");
    apri(1);
    cerca();
    ASSERT_EQ(lista()->model()->rowCount(), 1);
    clicca(0);
    EXPECT_EQ(arc(0)->text(), "24ITA0000000000123456");
    EXPECT_EQ(arc(2)->text(), "DRAFT0001");
    EXPECT_EQ(arc(1)->text(), "1");
    EXPECT_EQ(data("DT_Rientro")->testoData(), "12/03/2024");
    EXPECT_EQ(arc(3)->text(), "1");
    EXPECT_EQ(arc(6)->text(), "FR00XYZ");
    EXPECT_EQ(arc(8)->text(), "3");
    EXPECT_EQ(fuoco(), data("DT_Rientro"));
    scrivi(arc(2), "DRAFT0002", arc(5));
    scrivi(arc(5), "IT00ABC", arc(7));
    scrivi(arc(7), "2", arc(6));
    arc(6)->clear();
    premi("Conferma");
    EXPECT_EQ(testi(), QStringList{kElaborato});
    // Offsets matter in this text: the ARC fills 21 characters, the draft is padded to 22, and the
    // date starts at 45.
    EXPECT_EQ(valore("SELECT des_campo_libero1 FROM MG_MOVMAGT").toString(),
              "24ITA0000000000123456DRAFT0002             1 12/03/2024        1");
    EXPECT_EQ(valore("SELECT des_campo_libero2 FROM MG_MOVMAGT").toString(),
              "IT00ABC" + QString(9, u' ') + "2");
    // With field 6 empty the whole column becomes null, even though field 8 still holds 3.
    EXPECT_TRUE(valore("SELECT des_campo_libero3 FROM MG_MOVMAGT").isNull());
    EXPECT_EQ(riga(0).mid(36, 23), QString(23, u'*'));
    // Fields 0 to 6 and the date are emptied for the next document, while 7 and 8 keep their
    // values. Variant 0 keeps its date instead.
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(arc(i)->text(), "") << i;
    EXPECT_EQ(arc(7)->text(), "2");
    EXPECT_EQ(arc(8)->text(), "3");
    EXPECT_EQ(data("DT_Rientro")->testoData(), CampoData::kVuota);
    a.dialoghi.svuota();
    premi("Conferma");
    EXPECT_EQ(testi(), QStringList{"Occorre selezionare prima il documento da trattare"});
}

TEST_F(FinestraRientroDaa, ArcDataPlausibile) {
    apri(1);
    cerca();
    clicca(0);
    // 11/03/2024 is one day before the stored 12/03/2024 and raises a question; refusing it writes
    // nothing. The 12th goes through without asking.
    scrivi(data("DT_Rientro"), "11032024", c("Conferma"));
    a.dialoghi.rispondi(false);
    premi("Conferma");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Controllo su Data Convalida");
    EXPECT_EQ(fuoco(), data("DT_Rientro"));
    EXPECT_EQ(valore("SELECT des_campo_libero1 FROM MG_MOVMAGT").toString().mid(45, 10),
              "12/03/2024");
    a.dialoghi.svuota();
    scrivi(data("DT_Rientro"), "12032024", c("Conferma"));
    premi("Conferma");
    EXPECT_EQ(testi(), QStringList{kElaborato});
}

TEST_F(FinestraRientroDaa, ArcCambiatoDaAltraConnessione) {
    apri(1);
    cerca();
    clicca(0);
    // The ARC text changes after the window has read it. The update must be refused, leaving ALTRO
    // in place and the row unmarked.
    Db altra = a.database.apri(AmbienteTools::kAzienda);
    ASSERT_TRUE(altra.esegui("UPDATE MG_MOVMAGT SET des_campo_libero1 = 'ALTRO'").ok());
    premi("Conferma");
    EXPECT_EQ(testi(), QStringList{kNonElaborato});
    EXPECT_EQ(valore("SELECT des_campo_libero1 FROM MG_MOVMAGT").toString(), "ALTRO");
    EXPECT_NE(riga(0).mid(36, 23), QString(23, u'*'));
}

TEST_F(FinestraRientroDaa, MovimentoDiSetteCifre) {
    a.esegui("UPDATE MG_MOVMAGT SET prg_movimento = 1234567");
    a.esegui("UPDATE MG_MOVMAGR SET prg_movimento = 1234567");
    apri(0);
    cerca();
    // The list has room for six digits only, so 1234567 shows as 123456. The confirmation has to
    // use the full number and not the text of the row: it marks the three original lines and moves
    // the counter to 1234568.
    EXPECT_EQ(riga(0).mid(64, 6), "123456");
    clicca(0);
    scrivi(data("DT_Rientro"), "20032024", c("Conferma"));
    premi("Conferma");
    EXPECT_EQ(testi(), QStringList{kElaborato});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = 1234567 AND "
                    "des_campo_libero6 LIKE '______1%'"),
              3);
    EXPECT_EQ(conta("SELECT prg_numero FROM CO_PROGNUM"), 1234568);
}

} // namespace
