/*
 * Opens the document print window from the menu of a demo company and checks what it shows, what
 * its state holds and what reaches the tables. Two fixtures change the print definitions before an
 * item is triggered; the third keeps the demo data as installed. A modal window blocks the call
 * that opens it, so what to do in it is queued in passi, and answers to questions in a.dialoghi,
 * before the click. The names of the modal windows that opened pile up in modali, in order.
 */
#include "support/MenuDemoDiProva.h"
#include "support/PassiModali.h"
#include "support/SceltaListRec.h"

#include "core/ImpostazioniModelli.h"
#include "prints/FinestreStampe.h"
#include "prints/templates/windows/FrmZqQXSTDO.h"
#include "support/SqlServerDiProva.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

class StampaDocumentiDalMenu : public MenuDemoDiProva {
protected:
    void SetUp() override {
        avviaMenuDemo(registraFinestreStampe);
        Db db = a.database.apri(QStringLiteral("QAZI001"));
        // Families '1' and '2' get at least one print each; a family with none would send the user
        // to the print parameters first, as
        // AFamilyWithoutPrintsClosesWhenTheParametersAreClosedByTheirBox shows. A statement that
        // fails ends SetUp with its text, and the test body is not run.
        for (const char* sql :
             {"DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '008'",
              "INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_07) VALUES ('008', "
              "'00000000000000000000000      1')",
              "INSERT INTO XX_PAR_STAMPE (tip_sta, des_sta, riga_campi, len_campi, riga_fil) "
              "VALUES ('1', 'PROVA ARTICOLI', '', '', 'a.rtf'), ('2', 'PROVA ANAGRAFICHE', '', "
              "'', 'b.rtf')"})
            ASSERT_TRUE(db.esegui(QString::fromLatin1(sql)).ok()) << sql;
    }
    // Null when the menu has no action of that name, which is why the names are asserted before
    // the first trigger.
    QAction* voce(const char* nome) { return menu->findChild<QAction*>(QString::fromLatin1(nome)); }
};

TEST_F(StampaDocumentiDalMenu, TheItemsOpenTheWindowAndAnotherItemRaisesItUnchanged) {
    for (const char* nome : {"M_St_Doc1", "M_St_Doc2", "M_St_Doc3"}) {
        ASSERT_NE(voce(nome), nullptr) << nome;
        EXPECT_TRUE(voce(nome)->isEnabled()) << nome;
    }
    voce("M_St_Doc1")->trigger();
    QWidget* finestra = menu->finestre().aperta(kFinestraFrmZqQXSTDO);
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    EXPECT_EQ(finestra->windowTitle(), "Stampa Documenti da Anagrafe Articoli");
    // The second item must give back the same pointer: the open window is reused, not replaced by
    // one set up for M_St_Doc2.
    voce("M_St_Doc2")->trigger();
    EXPECT_EQ(menu->finestre().aperta(kFinestraFrmZqQXSTDO), finestra);
    // Its work mode is its own: still the articles.
    EXPECT_EQ(finestra->windowTitle(), "Stampa Documenti da Anagrafe Articoli");
    // The state is read as well as the title, because a title left alone would hide a work mode
    // changed behind it.
    auto* frm = qobject_cast<FrmZqQXSTDO*>(finestra);
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->stato().Tipo_Lavoro, "1");
    EXPECT_TRUE(finestra->findChild<QGroupBox*>(QStringLiteral("Sel_da_Articoli"))->isVisible());
    finestra->close();
}

TEST_F(StampaDocumentiDalMenu, TheMenusParametersWriteNoDefinitionAfterTheArticlesWindow) {
    voce("M_St_Doc1")->trigger();
    ASSERT_NE(menu->finestre().aperta(kFinestraFrmZqQXSTDO), nullptr);
    Db db = a.database.apri(QStringLiteral("QAZI001"));
    // Counted with the print window already open and just before the parameters, so a difference
    // can only come from Par_Default and CmdOK.
    const auto prima = db.scalare(QStringLiteral("SELECT COUNT(*) FROM XX_PAR_STAMPE"));
    voce("M_Par_Sta2")->trigger();
    QWidget* parametri = menu->finestre().aperta(QStringLiteral("Par_Sta2"));
    ASSERT_NE(parametri, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(parametri));
    parametri->findChild<QPushButton*>(QStringLiteral("Par_Default"))->click();
    parametri->findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
    EXPECT_EQ(db.scalare(QStringLiteral("SELECT COUNT(*) FROM XX_PAR_STAMPE")).valore,
              prima.valore);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("/").toStdString();
    // The print window stays up until here, so the parameters were used and confirmed while it was
    // open.
    menu->finestre().aperta(kFinestraFrmZqQXSTDO)->close();
}

// On the demo company as it is installed: record "008" with the default type DDV, which is
// linked to "DDT CLIENTE".
class StampaDocumentiDemo : public MenuDemoDiProva {
protected:
    void SetUp() override { avviaMenuDemo(registraFinestreStampe); }
};

TEST_F(StampaDocumentiDemo, StockMovementsOpenOnTheDefaultTypeAndItsLinkedPrint) {
    menu->findChild<QAction*>(QStringLiteral("M_St_Doc3"))->trigger();
    auto* finestra = qobject_cast<FrmZqQXSTDO*>(menu->finestre().aperta(kFinestraFrmZqQXSTDO));
    ASSERT_NE(finestra, nullptr);
    auto* tipi = finestra->findChild<QComboBox*>(QStringLiteral("Doc_Sel"));
    // Rows of this box read "code | description". Matching the code with its separator keeps the
    // check free of the description and cannot take a longer code such as "DDV2" for it.
    EXPECT_TRUE(tipi->currentText().startsWith("DDV | ")) << tipi->currentText().toStdString();
    EXPECT_EQ(finestra->findChild<QComboBox*>(QStringLiteral("Stampa_Sel"))->currentText(),
              "DDT CLIENTE");
    // No choice has been made by the user at this point: the type, its print and the template
    // folder are what the window sets while it opens.
    EXPECT_EQ(finestra->stato().Path_File_Img, percorsoEsternoPredefinito(kChiavePathFileImg));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("/").toStdString();
    finestra->close();
}

} // namespace

namespace {

// The demo company with one document print, the default one of the stock movements, the type
// DDT with no linked print and its documents: 124/A and 125/B of 2024, 126 of 2023 and a DDV
// of 2024. What the user does in each modal window that opens is queued, one step a window.
class StampaDocumentiDdtDalMenu : public MenuDemoDiProva, protected PassiModali {
protected:
    // The predicate picks out the List_Rec windows, which SceltaListRec answers. The list opened
    // from Num_Doc therefore leaves no name in modali, and the later check expects just "Par_StDo"
    // and "FrmZqQXSTDO".
    StampaDocumentiDdtDalMenu()
        : PassiModali([](QWidget* modale) { return qobject_cast<List_Rec*>(modale) != nullptr; }) {}

    // Kept open for the whole test, to read back what the windows have written.
    Db azienda;

    void SetUp() override {
        avviaMenuDemo(registraFinestreStampe);
        azienda = a.database.apri(QStringLiteral("QAZI001"));
        // Lives until the end of SetUp, so it covers all the statements below.
        const SqlServerDiProva::DellaProva dellaProva;
        // Type and date decide which movements the list may show. For DDT in 2024 only 1240 and
        // 1250 remain: 1260 is dated 2023 and 1270 is a DDV. 1250 is inserted before 1240, so the
        // expected order 124, 125 is not the insertion order. The UPDATE takes DDV's link off "DDT
        // CLIENTE", a print of family '3' that the DELETE has just removed.
        for (const char* sql :
             {"DELETE FROM XX_PAR_STAMPE WHERE tip_sta = '3'",
              "INSERT INTO XX_PAR_STAMPE (tip_sta, des_sta, riga_campi, len_campi, riga_fil) "
              "VALUES ('3', 'LISTA CAMPI AMMESSI SU DOCUMENTI VENDITA', '', '', "
              "'Lista_Campi_da_Documenti.rtf')",
              "UPDATE MG_TIPODOC SET des_campo_libero2 = 'USSD' WHERE cod_tipodoc = 'DDV'",
              "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, "
              "Ind_CliFor) VALUES ('DDT', 'Documento di trasporto', 'VEN', 'BLV', 'C')",
              "INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, "
              "Des_Num_Doc, sig_serie_doc, Dat_Doc, dat_movimento, cod_attivita_cont, "
              "num_esercizio, cod_dep_mov) VALUES "
              "(1250, 'DDT', 'VEN', 'BLV', '125', 'B', '2024-05-10', '2024-05-10', '01', 2024, "
              "'001'), "
              "(1240, 'DDT', 'VEN', 'BLV', '124', 'A', '2024-03-01', '2024-03-01', '01', 2024, "
              "'001'), "
              "(1260, 'DDT', 'VEN', 'BLV', '126', NULL, '2023-12-20', '2023-12-20', '01', 2023, "
              "'001'), "
              "(1270, 'DDV', 'VEN', 'BLV', '127', NULL, '2024-06-01', '2024-06-01', '01', 2024, "
              "'001')"})
            ASSERT_TRUE(azienda.esegui(QString::fromLatin1(sql)).ok()) << sql;
        // Started last, so modali and passi deal only with windows opened by the test body.
        sorvegliaModali();
    }
    void TearDown() override {
        smettiDiSorvegliare();
        // aperta gives null when the window is not open, and deleting null does nothing, so this
        // also serves tests that end with the window gone.
        delete menu->finestre().aperta(kFinestraFrmZqQXSTDO);
    }

    // The default T is enough where only focus or visibility matters. ASSERT needs a function
    // returning void, so a wrong name is recorded with EXPECT and null still goes back to the
    // caller.
    template <typename T = QWidget> static T* c(QWidget* w, const QString& nome) {
        T* figlio = w->findChild<T*>(nome);
        EXPECT_NE(figlio, nullptr) << nome.toStdString();
        return figlio;
    }
    // Types into a box and moves on to another control, as the user does.
    static void digita(QWidget* finestra, const QString& nome, const QString& testo,
                       const QString& poi) {
        auto* campo = c<QLineEdit>(finestra, nome);
        campo->setFocus();
        // In a box with an input mask, typed keys would land from the cursor on, among the fixed
        // characters of the mask, so the text is set whole. Elsewhere the old text is selected
        // first and the keys replace it.
        if (campo->inputMask().isEmpty()) {
            campo->selectAll();
            QTest::keyClicks(campo, testo);
        } else {
            campo->setText(testo);
        }
        // Leaving the box is part of typing: QLineEdit emits editingFinished when it loses the
        // focus. poi must therefore name a different control that can take the focus, or the new
        // text is never confirmed.
        c(finestra, poi)->setFocus();
        QApplication::processEvents();
    }
    // One string a row, columns joined by "|". A null column reads as an empty one, so "3|DDT
    // CLIENTE|51||ddt.txt" means riga_campi 51, nothing in len_campi and riga_fil ddt.txt. Sorting
    // by des_sta makes the result independent of the order of insertion.
    QStringList definizioni() {
        QStringList r;
        const auto righe =
            azienda.righe(QStringLiteral("SELECT tip_sta, des_sta, riga_campi, len_campi, "
                                         "riga_fil FROM XX_PAR_STAMPE WHERE tip_sta = '3' "
                                         "ORDER BY des_sta"));
        EXPECT_TRUE(righe.ok());
        for (const QSqlRecord& riga : righe.valore) {
            QStringList colonne;
            for (int i = 0; i < riga.count(); ++i)
                colonne << riga.value(i).toString();
            r << colonne.join(u'|');
        }
        return r;
    }
};

TEST_F(StampaDocumentiDdtDalMenu, AFamilyWithoutPrintsClosesWhenTheParametersAreClosedByTheirBox) {
    ASSERT_TRUE(
        azienda.esegui(QStringLiteral("DELETE FROM XX_PAR_STAMPE WHERE tip_sta = '1'")).ok());
    // No step is queued in passi, so Par_Sta2 goes away without the test pressing any of its
    // buttons.
    menu->findChild<QAction*>(QStringLiteral("M_St_Doc1"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(modali, QStringList{"Par_Sta2"});
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Non esistono stampe impostate. Segue l'input dei Parametri di Stampa"});
    QWidget* finestra = menu->finestre().aperta(kFinestraFrmZqQXSTDO);
    // Either result counts as closed: the window is no longer listed, or it is listed but hidden.
    EXPECT_TRUE(finestra == nullptr || !finestra->isVisible());
    // Closing the parameters must not leave default definitions behind; the family is still as
    // empty as the DELETE made it.
    const auto definizioni =
        azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM XX_PAR_STAMPE WHERE tip_sta = '1'"));
    ASSERT_TRUE(definizioni.ok() && definizioni.valore);
    EXPECT_EQ(definizioni.valore->toInt(), 0);
}

TEST_F(StampaDocumentiDdtDalMenu, ANewPrintLinkedToTheTypeAndTheDocumentOfTheYear) {
    menu->findChild<QAction*>(QStringLiteral("M_St_Doc3"))->trigger();
    // QPointer turns null if the window is destroyed, which the isNull checks after each modal
    // window rely on. A plain pointer would dangle unnoticed.
    QPointer<FrmZqQXSTDO> finestra =
        qobject_cast<FrmZqQXSTDO*>(menu->finestre().aperta(kFinestraFrmZqQXSTDO));
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    EXPECT_EQ(finestra->windowTitle(), "Stampa Documenti da Movimenti di Magazzino");
    auto* stampe = c<QComboBox>(finestra, "Stampa_Sel");
    ASSERT_EQ(stampe->currentText(), "LISTA CAMPI AMMESSI SU DOCUMENTI VENDITA");
    EXPECT_TRUE(modali.isEmpty());

    // The definition of the chosen print, made into a new one.
    QString descrizione;
    bool con999 = false;
    // Queued before the click, because click() returns only when the definition window has closed.
    // The captures by reference hold, as the step runs inside that call. The two readings come
    // first, before digita overwrites the fields.
    passi << [&](QWidget* definizione) {
        descrizione = c<QLineEdit>(definizione, "Intesta_Stampa")->text();
        con999 = c(definizione, "Frm_999")->isVisible();
        digita(definizione, "Intesta_Stampa", "ddt cliente", "C_999");
        digita(definizione, "C_999", "51", "Nome_Testo");
        digita(definizione, "Nome_Testo", "ddt.txt", "Intesta_Stampa");
        c<QPushButton>(definizione, "Cmd_Salva")->click();
        definizione->close();
    };
    c<QPushButton>(finestra, "Crea_Stampa")->click();
    EXPECT_EQ(modali, QStringList{"Par_StDo"});
    EXPECT_EQ(descrizione, "LISTA CAMPI AMMESSI SU DOCUMENTI VENDITA");
    EXPECT_TRUE(con999);
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Inserita la nuova stampa nella lista"});
    // The print the user started from is still there: saving under another description inserts a
    // row and leaves the old one untouched. "ddt cliente" was typed in small letters and is stored
    // in capitals.
    EXPECT_EQ(definizioni(), (QStringList{"3|DDT CLIENTE|51||ddt.txt",
                                          "3|LISTA CAMPI AMMESSI SU DOCUMENTI VENDITA|||"
                                          "Lista_Campi_da_Documenti.rtf"}));
    ASSERT_FALSE(finestra.isNull());
    EXPECT_EQ(stampe->currentText(), "DDT CLIENTE");
    EXPECT_TRUE(c(finestra, "Frm_Dir_St")->isVisible());
    EXPECT_EQ(finestra->stato().definizione.des_sta, "DDT CLIENTE");

    // Linked to the type DDT.
    auto* tipi = c<QComboBox>(finestra, "Doc_Sel");
    tipi->setFocus();
    // findText gives -1 when no row matches; that clears the box, and the assertion below then
    // stops the test.
    tipi->setCurrentIndex(tipi->findText("DDT | ", Qt::MatchStartsWith));
    ASSERT_EQ(tipi->currentText(), "DDT | Documento di trasporto");
    // Moves out of the box before the button is pressed, so that whatever the window does when the
    // type loses the focus has been done.
    c(finestra, "Attivita")->setFocus();
    QApplication::processEvents();
    // Drops the message of the insertion, so the count of 1 below is the question alone. The yes
    // has to be ready before the click, since the question is answered within it.
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    c<QPushButton>(finestra, "Associa_Stampa")->click();
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "Confermi l'associazione del report di stampa <DDT CLIENTE> al Tipo documento "
              "<DDT | Documento di trasporto> ?");
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Associazione/Rimozione Report a Tipo Documento");
    // The link is the description of the print, stored as text in the row of the type, not a key.
    const auto legata = azienda.scalare(
        QStringLiteral("SELECT des_campo_libero2 FROM MG_TIPODOC WHERE cod_tipodoc = 'DDT'"));
    ASSERT_TRUE(legata.ok() && legata.valore);
    EXPECT_EQ(legata.valore->toString(), "DDT CLIENTE");

    // The depot passed through, the period of 2024 and the list of the documents.
    c(finestra, "Deposito_Sel")->setFocus();
    digita(finestra, "TData", "01/01/2024", "Attivita");
    digita(finestra, "TDataF", "31/12/2024", "Attivita");
    EXPECT_EQ(c<QLineEdit>(finestra, "TData")->text(), "01/01/2024");
    // Anno_Sel is not typed in; it has to agree with the year of the two dates.
    EXPECT_EQ(c<QLineEdit>(finestra, "Anno_Sel")->text(), "2024");
    {
        // Must exist before F6 is pressed, because the list opens and closes inside keyClick. The
        // braces end its life once the row is chosen, ahead of the modal window opened further
        // down.
        SceltaListRec scelta;
        scelta.codici << "125";
        auto* numero = c<QLineEdit>(finestra, "Num_Doc");
        numero->setFocus();
        QTest::keyClick(numero, Qt::Key_F6);
        ASSERT_EQ(scelta.aperte, 1);
        EXPECT_TRUE(scelta.tutteScelte());
        ASSERT_EQ(scelta.righe.size(), 1);
        QStringList numeri;
        // The number is the first column of each row, padded for display, so it is cut at the
        // first "|" and trimmed.
        for (const QString& linea : scelta.righe[0])
            numeri << linea.section(u'|', 0, 0).trimmed();
        EXPECT_EQ(numeri, (QStringList{"124", "125"}));
    }
    EXPECT_EQ(c<QLineEdit>(finestra, "Num_Doc")->text(), "125");
    EXPECT_EQ(c<QLineEdit>(finestra, "Alfa_Doc")->text(), "B");
    // Choosing the row brings more than the number: the series goes to its box, and the state
    // takes prg_movimento 1250, which identifies the document where the number 125 alone would
    // not.
    EXPECT_EQ(finestra->stato().Prg_Movimento_Doc, 1250);

    // A posting hands the same document in: a window of its own, on the linked print.
    QPointer<FrmZqQXSTDO> seconda;
    // Copies taken while the second window is open, since its controls may no longer exist when
    // apriModale returns.
    QString stampaSeconda, tipoSeconda, numeroSeconda, serieSeconda;
    qint32 movimentoSeconda = 0;
    passi << [&](QWidget* modale) {
        seconda = qobject_cast<FrmZqQXSTDO*>(modale);
        if (seconda) {
            stampaSeconda = c<QComboBox>(modale, "Stampa_Sel")->currentText();
            tipoSeconda = c<QComboBox>(modale, "Doc_Sel")->currentText();
            numeroSeconda = c<QLineEdit>(modale, "Num_Doc")->text();
            serieSeconda = c<QLineEdit>(modale, "Alfa_Doc")->text();
            movimentoSeconda = seconda->stato().Prg_Movimento_Doc;
        }
        // Outside the if, so a modal window of another kind is closed too and the test cannot hang
        // on it.
        modale->close();
    };
    Apertura apertura;
    apertura.Tipo_Lavoro = QStringLiteral("3");
    // The key has fixed widths: type in 10 characters, movement right-justified in 10, number in
    // 10, series in 3, for 33 in all. "1250" thus has six spaces before it; a lost space would
    // shift the fields after it.
    apertura.Chiave_Documento_Stampa = QStringLiteral("DDT       ") +
                                       QStringLiteral("1250").rightJustified(10, u' ') +
                                       QStringLiteral("125       ") + QStringLiteral("B  ");
    a.dialoghi.svuota();
    EXPECT_TRUE(menu->finestre().apriModale(kFinestraFrmZqQXSTDO, apertura, finestra));
    // "Par_StDo" is still there from the definition made earlier, as the list is not emptied
    // between steps.
    EXPECT_EQ(modali, (QStringList{"Par_StDo", "FrmZqQXSTDO"}));
    EXPECT_EQ(stampaSeconda, "DDT CLIENTE");
    EXPECT_EQ(tipoSeconda, "DDT | Documento di trasporto");
    EXPECT_EQ(numeroSeconda, "125");
    EXPECT_EQ(serieSeconda, "B");
    EXPECT_EQ(movimentoSeconda, 1250);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("/").toStdString();

    // The first window as it was.
    ASSERT_FALSE(finestra.isNull());
    // The modal window must not take the place of the first one in the menu's list. stampe and
    // tipi are children of that first window, so the check above also covers their use below.
    EXPECT_EQ(menu->finestre().aperta(kFinestraFrmZqQXSTDO), finestra.data());
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->windowTitle(), "Stampa Documenti da Movimenti di Magazzino");
    EXPECT_EQ(stampe->currentText(), "DDT CLIENTE");
    EXPECT_EQ(tipi->currentText(), "DDT | Documento di trasporto");
    EXPECT_EQ(c<QLineEdit>(finestra, "Num_Doc")->text(), "125");
    EXPECT_EQ(c<QLineEdit>(finestra, "Alfa_Doc")->text(), "B");
    EXPECT_EQ(c<QLineEdit>(finestra, "TData")->text(), "01/01/2024");
    EXPECT_EQ(c<QLineEdit>(finestra, "TDataF")->text(), "31/12/2024");
    EXPECT_EQ(finestra->stato().Prg_Movimento_Doc, 1250);
    EXPECT_EQ(finestra->stato().Tipo_Lavoro, "3");
    // The depot of all the inserted movements.
    EXPECT_EQ(finestra->stato().CodDepSel, "001");
}

} // namespace
