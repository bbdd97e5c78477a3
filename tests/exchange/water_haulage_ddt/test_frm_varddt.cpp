/*
 * Works the DDT window and its parameter dialog through focus, keys and clicks, and checks fields,
 * messages and tables together. The fixture owns the window under test, answers its lookup lists
 * from a queue and records what was asked. Most checks in the window run when a field loses the
 * focus, so the helpers that type also move on to another field, while those that only set text
 * deliberately skip these checks. A usual test opens the window, chooses a document so that its
 * rows are listed, fills or loads the fields and then updates or adds. Parameters and refusing
 * triggers have to be in the tables before the step that reads or hits them.
 */
#include "AmbienteDdtAcqua.h"
#include "support/ControlliDiProva.h"
#include "support/PassiModali.h"

#include "exchange/water_haulage_ddt/FrmVARDDT.h"
#include "exchange/water_haulage_ddt/Par_RDDT.h"

#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The window on the fixture company; the lookup lists answer from risposte (then "") and
// record their requests.
class FinestraDdtAcqua : public AmbienteDdtAcqua, public ControlliDiProva, public PassiModali {
protected:
    // Owns the window being tested and is the root for the field lookups through radice(), so
    // these work only after one of the opening helpers has run.
    std::unique_ptr<QWidget> finestra;
    // Grows for the whole test, also across several windows; a size check therefore counts the
    // requests since the start of the test.
    QList<RichiestaLista> richieste;
    // Taken from the front, one for each list opened. When it is empty the list returns "", as if
    // nothing had been chosen.
    QStringList risposte;

    QWidget* radice() const override { return finestra.get(); }

    void TearDown() override { smettiDiSorvegliare(); }

    void apri() {
        // The callback keeps a pointer to the fixture, which is valid because the fixture owns the
        // window and outlives it.
        auto* f = new FrmVARDDT(contestoFinestra(), [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            return risposte.isEmpty() ? QString() : risposte.takeFirst();
        });
        // Set before the window is shown, so that lookups already work for whatever happens during
        // opening. A window left from an earlier round of a loop is destroyed here.
        finestra.reset(f);
        ASSERT_NO_FATAL_FAILURE(mostraFinestraDiProva(f));
    }
    void apriPar_RDDT() {
        finestra = std::make_unique<Par_RDDT>(contestoFinestra());
        ASSERT_NO_FATAL_FAILURE(mostraFinestraDiProva(finestra.get()));
    }
    // Customer 000012, year 2024 and the number left.
    void scegli(const QString& numero) {
        // Emptying the number first keeps an earlier one from being paired with the year and
        // customer entered next.
        c<QLineEdit>("Num_Doc")->clear();
        c<QLineEdit>("Esercizio")->setText("2024");
        scrivi("Cod_Cli", "12", "Alf_Doc");
        // Going on to ListaRighe is what makes the window look up the document and fill the list,
        // or refuse it.
        scrivi("Num_Doc", numero, "ListaRighe");
    }
    QListView* lista() { return c<QListView>("ListaRighe"); }
    QStringList linee() {
        QStringList l;
        for (int i = 0; i < lista()->model()->rowCount(); ++i)
            l << lista()->model()->index(i, 0).data().toString();
        return l;
    }
    void clicLinea(int riga) {
        const QModelIndex indice = lista()->model()->index(riga, 0);
        // The rectangle of a row scrolled out of sight lies outside the viewport and the click
        // would miss it.
        lista()->scrollTo(indice);
        QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {},
                          lista()->visualRect(indice).center());
        QApplication::processEvents();
    }
    void clic(const char* nome) {
        // click() does not move the focus to the button, so the field being edited is not left and
        // its checks do not run because of the button.
        c<QPushButton>(QString::fromLatin1(nome))->click();
        QApplication::processEvents();
    }
    QString r(int i) { return c<QLineEdit>(QStringLiteral("R_DDT_%1").arg(i))->text(); }
    // Puts a value in without typing or leaving the field, so the window neither checks nor
    // completes it. Tests use this to reach states that typing would correct.
    void imposta(int i, const QString& valore) {
        c<QLineEdit>(QStringLiteral("R_DDT_%1").arg(i))->setText(valore);
    }
    // A field typed and left for the next one.
    void scriviRiga(int i, const QString& valore) {
        const QByteArray campo = QStringLiteral("R_DDT_%1").arg(i).toLatin1();
        // After field 8 the next one is 13: fields 9 to 12 are skipped because the window fills
        // them from the hours.
        const QByteArray poi = QStringLiteral("R_DDT_%1").arg(i == 8 ? 13 : i + 1).toLatin1();
        scrivi(campo.constData(), valore, poi.constData());
    }
    // A new transport of 12 cubic metres, 08:00 to 10:30, article TRASP (group 3).
    void nuovoTrasporto(const QString& chiamata) {
        scriviRiga(0, "TRASP");
        scriviRiga(1, "15/03/2024");
        scriviRiga(2, "A123");
        // Null and empty differ here. A null value moves from field 3 straight to 5, so the
        // call-out field never has the focus; any other value is typed and left.
        if (chiamata.isNull()) {
            scrivi("R_DDT_3", "12", "R_DDT_5");
        } else {
            scriviRiga(3, "12");
            scriviRiga(4, chiamata);
        }
        // The short forms are part of the test: "8" becomes 08:00 and "1030" becomes 10:30, which
        // gives 2,5 hours.
        scriviRiga(5, "8");
        scriviRiga(6, "1030");
        // Types the computed hours again unchanged, because leaving this field is what settles the
        // price and the hours of the group.
        scriviRiga(7, r(7));
    }
};

TEST_F(FinestraDdtAcqua, MissingRecordAsksTheParametersFirst) {
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '014'");
    bool vuotoPrima = false;
    passi << [&](QWidget* m) {
        // Noted while the dialog is open: the empty record must already be in the table before the
        // user has confirmed anything.
        vuotoPrima = campo014(1) == "" && campo014(3) == "" &&
                     valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '014'") == 1;
        EXPECT_EQ(m->windowTitle(), "Parametri procedura rettifica DDT");
        auto* tipo = m->findChild<QLineEdit*>("Cod_Doc_0");
        auto* importo = m->findChild<QLineEdit*>("Cod_Doc_2");
        tipo->setFocus();
        QTest::keyClicks(tipo, "ACQ");
        importo->setFocus();
        // Typed characters are filtered: the point turns into a comma and the letters are dropped,
        // leaving "25,5". The value set afterwards is stored as written, with its final zero.
        QTest::keyClicks(importo, "25.5ab");
        EXPECT_EQ(importo->text(), "25,5");
        importo->setText("25,50");
        m->findChild<QPushButton*>("CmdOK")->click();
    };
    sorvegliaModali();
    ASSERT_NO_FATAL_FAILURE(apri());
    EXPECT_EQ(modali, QStringList{"Par_RDDT"});
    EXPECT_TRUE(vuotoPrima);
    EXPECT_EQ(campo014(1), "ACQ");
    EXPECT_EQ(campo014(2), "");
    EXPECT_EQ(campo014(3), "25,50");
    EXPECT_EQ(campo014(7), QString(29, u'0') + "1");
    EXPECT_EQ(finestra->windowTitle(), "Input Campi Liberi su documenti di Vendita di tipo DDT");
    EXPECT_TRUE(finestra->isVisible());
    // The input group stays disabled until a document has been accepted and its rows listed.
    EXPECT_FALSE(c<QGroupBox>("Frm_Input")->isEnabled());
    EXPECT_EQ(r(5), "00:00");
    EXPECT_EQ(fuoco(), c("Cod_Cli"));
}

TEST_F(FinestraDdtAcqua, WindowClosesWhenTheRecordStaysMissing) {
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '014'");
    // With the insert refused, the window has no parameters to work with; it must report this once
    // and close without offering the dialog.
    a.esegui("CREATE TRIGGER niente_record BEFORE INSERT ON XX_PAR_REGLUTEM BEGIN SELECT "
             "RAISE(ABORT, 'record rifiutato'); END");
    sorvegliaModali();
    auto* f = new FrmVARDDT(contestoFinestra(), {});
    finestra.reset(f);
    // The unique_ptr owns the window, so it must not delete itself on closing; the lines below
    // still read it, and it would be destroyed twice.
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->show();
    QApplication::processEvents();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(modali.isEmpty());
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].contains("Crea_Rec_Vuoto_Su_XX_Par_RegLutem"));
}

TEST_F(FinestraDdtAcqua, ParametersRefusedOnOkAndStoredByTheCloseBox) {
    ASSERT_NO_FATAL_FAILURE(apriPar_RDDT());
    EXPECT_EQ(testo("Cod_Doc_0"), "ACQ");
    EXPECT_EQ(testo("Lb_Campi_0"), "Cod. Tipo doc. x  Operazioni Acqua");
    EXPECT_EQ(c<QLineEdit>("Cod_Doc_1")->maxLength(), 13);
    // Three refusals in a row: no type, then neither article nor amount, then both. The earlier
    // fault is corrected before the next is made, so each press of CmdOK gives a single message.
    scrivi("Cod_Doc_0", "", "Cod_Doc_1");
    clic("CmdOK");
    scrivi("Cod_Doc_0", "ACQ", "Cod_Doc_1");
    scrivi("Cod_Doc_2", "", "Cod_Doc_1");
    clic("CmdOK");
    EXPECT_EQ(fuoco(), c("Cod_Doc_1"));
    scrivi("Cod_Doc_1", "CHIAM", "Cod_Doc_2");
    scrivi("Cod_Doc_2", "50", "Cod_Doc_1");
    clic("CmdOK");
    EXPECT_EQ(testi(),
              (QStringList{"Inserire il codice del <Tipo Documento> relativo ai tipi documento da "
                           "trattare.",
                           "Inserire il codice Articolo per l'addebito del diritto di chiamata o "
                           "l'importo fisso da addebitare.",
                           "Scegliere una delle soluzioni seguenti per l'addebito del diritto di "
                           "chiamata: il <codice articolo> o <l'importo da addebitare> ."}));
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(campo014(2), "");
    // The close box stores the fields as they stand, including the pair that OK has just refused.
    // Before it the table still has an empty article, which shows that a refused OK writes
    // nothing. campo_08 is outside the fields saved.
    finestra->close();
    EXPECT_EQ(campo014(2), "CHIAM");
    EXPECT_EQ(campo014(3), "50");
    EXPECT_EQ(campo014(8), "otto");
}

TEST_F(FinestraDdtAcqua, CustomerTypedSearchedAndRefused) {
    ASSERT_NO_FATAL_FAILURE(apri());
    // Digits are taken as a code and padded to six places, so no list is opened.
    scrivi("Cod_Cli", "12", "Alf_Doc");
    EXPECT_EQ(testo("Cod_Cli"), "000012");
    EXPECT_EQ(testo("Lb_Cli"), "Autotrasporti Rossi");

    risposte << "000012 | Autotrasporti Rossi";
    // Text that is not a number starts a search with that text as filter; the code is what stands
    // before the bar in the chosen line.
    scrivi("Cod_Cli", "Rossi", "Alf_Doc");
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, -4);
    EXPECT_EQ(richieste[0].Filtro_Lista, "Rossi");
    EXPECT_EQ(testo("Cod_Cli"), "000012");

    // The apostrophe is refused before any list is asked for: the number of requests is still 1 at
    // the end.
    scrivi("Cod_Cli", "Ro'ss", "Alf_Doc");
    EXPECT_EQ(testo("Cod_Cli"), "");
    // An unknown code is emptied but the name of the previous customer stays on the label. A
    // customer without a price list is emptied too, yet its own name is shown, as the 13 below
    // proves.
    scrivi("Cod_Cli", "99", "Alf_Doc");
    EXPECT_EQ(testo("Cod_Cli"), "");
    EXPECT_EQ(testo("Lb_Cli"), "Autotrasporti Rossi");
    EXPECT_EQ(fuoco(), c("Cod_Cli"));
    scrivi("Cod_Cli", "13", "Alf_Doc");
    EXPECT_EQ(testo("Cod_Cli"), "");
    EXPECT_EQ(testo("Lb_Cli"), "Bar Senza Listino");
    EXPECT_EQ(testi(),
              (QStringList{"Il carattere <'> non è ammesso nelle stringhe di ricerca.",
                           "L'anagrafica indicato non esiste.",
                           "Attenzione, Il CLiente non ha il listino associato. Impossibile "
                           "proseguire"}));
    EXPECT_EQ(richieste.size(), 1);
}

TEST_F(FinestraDdtAcqua, F6ListsTheCustomersDdtOfTheType) {
    ASSERT_NO_FATAL_FAILURE(apri());
    c<QLineEdit>("Esercizio")->setText("2024");
    scrivi("Cod_Cli", "12", "Alf_Doc");
    // The answer has the layout of a real list line; the number and the date are cut from it at
    // the bars.
    risposte << "7         |   |del 15/03/2024|700|000012|Autotrasporti Rossi";
    c("Num_Doc")->setFocus();
    QApplication::processEvents();
    QTest::keyClick(c("Num_Doc"), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 8);
    EXPECT_EQ(richieste[0].Filtro_Lista, "010002024ACQ  000012");
    EXPECT_EQ(testo("Num_Doc"), "7");
    EXPECT_EQ(testo("Lb_Doc"), "del 15/03/2024");
    // Choosing from the list only fills number and date. The rows are read when the number field
    // is left, as the move to ListaRighe then shows.
    EXPECT_TRUE(linee().isEmpty());
    c("ListaRighe")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(linee().size(), 3);
}

TEST_F(FinestraDdtAcqua, DdtRefusedOrListed) {
    ASSERT_NO_FATAL_FAILURE(apri());
    const struct {
        const char* numero;
        const char* messaggio;
    } rifiuti[] = {
        {"99", "documento inesistente"},
        {"8", "Il documento selezionato non appartiene al tipo <ACQ>. Impossibile proseguire"},
        {"9", "Il documento selezionato non appartiene al tipo <ACQ>. Impossibile proseguire"},
        {"10", "Documento già Fatturato."},
        {"11", "Non Ci Sono righe da trattare sul doc. selezionato"},
    };
    for (const auto& rif : rifiuti) {
        // Emptied in each round because the check wants exactly the message of this document.
        a.dialoghi.svuota();
        scegli(QString::fromLatin1(rif.numero));
        EXPECT_EQ(testi(), QStringList{QString::fromUtf8(rif.messaggio)}) << rif.numero;
        EXPECT_TRUE(linee().isEmpty()) << rif.numero;
        EXPECT_EQ(fuoco(), c("Num_Doc")) << rif.numero;
    }
    a.dialoghi.svuota();
    scegli("7");
    EXPECT_TRUE(testi().isEmpty()) << testi().join("/").toStdString();
    ASSERT_EQ(linee().size(), 3);
    EXPECT_EQ(linee()[0],
              "1  |TRASP        |15/03/2024-Rif.Vs.Ordine       A123|    2,50|65,000000|1  |");
    // The first row is current after listing but is not loaded: the fields stay empty until the
    // user picks a row.
    EXPECT_EQ(lista()->currentIndex().row(), 0);
    EXPECT_EQ(r(0), "");
    EXPECT_TRUE(c<QGroupBox>("Frm_Input")->isEnabled());
    EXPECT_EQ(fuoco(), c("ListaRighe"));
}

TEST_F(FinestraDdtAcqua, NumberWithoutCustomerLooksNothingUp) {
    ASSERT_NO_FATAL_FAILURE(apri());
    scegli("7");
    ASSERT_EQ(linee().size(), 3);
    scrivi("Cod_Cli", "", "Alf_Doc");
    c("Num_Doc")->setFocus();
    // Two rounds of events, so that a focus change queued during the first can take effect before
    // the check.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(fuoco(), c("Cod_Cli"));
    // Without a customer nothing is looked up, so the rows listed before remain and no message
    // appears.
    EXPECT_EQ(linee().size(), 3);
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(FinestraDdtAcqua, RowsLoadedIntoTheFields) {
    ASSERT_NO_FATAL_FAILURE(apri());
    scegli("7");
    clicLinea(0);
    EXPECT_EQ(r(0), "TRASP");
    EXPECT_EQ(r(13), "AB123CD");
    EXPECT_EQ(r(8), "65");
    EXPECT_EQ(fuoco(), c("R_DDT_0"));
    // The second row is not a transport. It is refused with a message and the fields keep the row
    // loaded before, so r(0) is still TRASP.
    clicLinea(1);
    EXPECT_EQ(testi(), QStringList{"Riga Non Editabile"});
    EXPECT_EQ(r(0), "TRASP");
    EXPECT_TRUE(c("Nuovo")->isEnabled());
    clicLinea(2);
    EXPECT_EQ(r(0), "TRASPF");
    // Row 3 has no vehicle data; the fields must be emptied, otherwise they would keep the plate
    // of the first row.
    for (const int i : {13, 14, 15, 16})
        EXPECT_EQ(r(i), "") << i;
    // Loading shows the price stored in the row, 65; leaving the article field again replaces it
    // with the list price, 40.
    clicLinea(0);
    scriviRiga(0, "TRASP");
    EXPECT_EQ(r(8), "40");
}

TEST_F(FinestraDdtAcqua, FieldsCompleteEachOther) {
    ASSERT_NO_FATAL_FAILURE(apri());
    scegli("7");
    scriviRiga(0, "TRASP");
    // A single letter is completed to "SI" when the field is left.
    scriviRiga(4, "s");
    EXPECT_EQ(r(4), "SI");
    scriviRiga(5, "8");
    scriviRiga(6, "10");
    EXPECT_EQ(r(5), "08:00");
    EXPECT_EQ(r(7), "2");
    // With the call-out at SI the price goes from the list's 40 to 65 when the hours are left. The
    // same step repeated below must keep 65, so the increase is applied once only. The 2 hours of
    // group 3 go into field 11.
    scriviRiga(7, "2");
    EXPECT_EQ(r(8), "65");
    EXPECT_EQ(r(11), "2");
    EXPECT_EQ(r(9), "0");
    scriviRiga(7, "2");
    EXPECT_EQ(r(8), "65");
    scriviRiga(0, "NOPE");
    EXPECT_EQ(r(0), "");
    EXPECT_EQ(testi(), QStringList{"L'Articolo Digitato non esiste."});
}

TEST_F(FinestraDdtAcqua, UpdateWithoutARowOrWithMissingFields) {
    ASSERT_NO_FATAL_FAILURE(apri());
    scegli("7");
    // The current row of a fresh list does not count as chosen: Aggiorna refuses, empties the
    // fields and sends the user to the list.
    imposta(3, "12");
    clic("Aggiorna");
    EXPECT_EQ(testi(), QStringList{"Occorre scegliere la Riga da aggiornare"});
    EXPECT_EQ(r(3), "");
    EXPECT_EQ(fuoco(), c("ListaRighe"));
    clicLinea(0);
    a.dialoghi.svuota();
    // The values are set without leaving the fields, so the refusals come from Aggiorna itself.
    // Article, quantity and price are broken one after another, and a refusal at this point keeps
    // what was entered, unlike the one without a row.
    imposta(0, "");
    clic("Aggiorna");
    imposta(0, "TRASP");
    imposta(3, "0");
    clic("Aggiorna");
    imposta(3, "12");
    imposta(8, "0");
    clic("Aggiorna");
    EXPECT_EQ(testi(), (QStringList{"Occorre indicare l'articolo da Fatturare",
                                    "Occorre indicare la quantità di Acqua Trasportata",
                                    "Occorre indicare il prezzo unitario della fornitura"}));
    EXPECT_EQ(r(3), "12");
}

TEST_F(FinestraDdtAcqua, NewRowMessagesFollowTheCallOut) {
    const struct {
        const char* articolo;
        const char* importo;
        QString chiamata; // null: never entered
        int righe;
        const char* messaggio;
    } casi[] = {
        {"CHIAM", "", QStringLiteral("SI"), 2,
         "Aggiunta una nuova riga di trasporto + una riga di addebito diritto di chiamata"},
        {"CHIAM", "", QStringLiteral("NO"), 1, "Aggiunta una nuova riga di trasporto"},
        {"", "50", QStringLiteral("SI"), 1,
         "Aggiunta una nuova riga di trasporto con maggiorazione per diritto di chiamata"},
        {"", "0", QStringLiteral("SI"), 1, ""},
        {"CHIAM", "", QString(), 1, ""},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.messaggio);
        // Stored before the window opens, because that is when it reads its parameters.
        record014("ACQ", QString::fromLatin1(caso.articolo), QString::fromLatin1(caso.importo));
        // Removes the rows of the previous case, so every case starts from the three of the
        // fixture.
        a.esegui("DELETE FROM MG_MOVMAGR WHERE prg_movimento = 700 AND prg_movimento_riga > 3");
        ASSERT_NO_FATAL_FAILURE(apri());
        scegli("7");
        nuovoTrasporto(caso.chiamata);
        a.dialoghi.svuota();
        clic("Nuovo");
        EXPECT_EQ(righeMovimento(700), 3 + caso.righe);
        // An empty expected text means that no dialog at all may appear, not one with an empty
        // text.
        EXPECT_EQ(testi(), caso.messaggio[0] ? QStringList{QString::fromUtf8(caso.messaggio)}
                                             : QStringList{});
        EXPECT_EQ(linee().size(), 3 + caso.righe);
        // After adding, the fields keep their values and the focus goes to the article, ready for
        // a similar row.
        EXPECT_EQ(r(0), "TRASP");
        EXPECT_EQ(fuoco(), c("R_DDT_0"));
    }
}

TEST_F(FinestraDdtAcqua, RefusedHoursAreNotWritten) {
    ASSERT_NO_FATAL_FAILURE(apri());
    scegli("7");
    nuovoTrasporto("NO");
    // From 22:00 to "0200" the unloading field comes back as 00:00 and the hours are 0 less 22,
    // that is -22. The second pair gives 10:15 less 10:30, a quarter of an hour below zero. Hours
    // that are not positive stop Nuovo in both cases and the table keeps its three rows.
    scriviRiga(5, "2200");
    scriviRiga(6, "0200");
    EXPECT_EQ(r(6), "00:00");
    EXPECT_EQ(r(7), "-22");
    a.dialoghi.svuota();
    clic("Nuovo");
    scriviRiga(5, "1030");
    scriviRiga(6, "1015");
    EXPECT_EQ(r(7), "-0,25");
    clic("Nuovo");
    EXPECT_EQ(testi(), (QStringList{"Occorre indicare le ore da fatturare",
                                    "Occorre indicare le ore da fatturare"}));
    EXPECT_EQ(righeMovimento(700), 3);
}

TEST_F(FinestraDdtAcqua, FailedUpdateKeepsRowFieldsAndLine) {
    ASSERT_NO_FATAL_FAILURE(apri());
    scegli("7");
    clicLinea(0);
    // Set after the row has been loaded, so that only the insert made by the update is refused.
    insertRifiutato("TRASP");
    const QString linea = linee()[0];
    scriviRiga(6, "1100");
    a.dialoghi.svuota();
    clic("Aggiorna");
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].contains("INSERT_MG_MOVMAGR")) << testi()[0].toStdString();
    EXPECT_EQ(rigaMovimento(700, 1).value("des_campo_libero1").toString(), kDatiRiga1);
    // The correction stays in the fields for another attempt, while the table and the list line
    // still show the old row.
    EXPECT_EQ(r(6), "11:00");
    EXPECT_EQ(r(0), "TRASP");
    EXPECT_EQ(linee()[0], linea);
}

TEST_F(FinestraDdtAcqua, FailedCallOutRowWritesNeitherRow) {
    // An article and no fixed amount, so that answering SI requires the second row whose insert is
    // refused.
    record014("ACQ", "CHIAM", "");
    insertRifiutato("CHIAM");
    ASSERT_NO_FATAL_FAILURE(apri());
    scegli("7");
    nuovoTrasporto("SI");
    a.dialoghi.svuota();
    clic("Nuovo");
    EXPECT_EQ(righeMovimento(700), 3);
    ASSERT_EQ(testi().size(), 1);
    // The one message must be the error; a success text would mean that the window ignored the
    // failure.
    EXPECT_FALSE(testi()[0].startsWith("Aggiunta"));
    EXPECT_EQ(linee().size(), 3);
}

TEST_F(FinestraDdtAcqua, ArticleListAndEnterAddsTheRow) {
    ASSERT_NO_FATAL_FAILURE(apri());
    scegli("7");
    imposta(0, "TRA");
    c("R_DDT_0")->setFocus();
    QApplication::processEvents();
    // The text in the field becomes the filter. No answer is queued, so the list returns nothing
    // and the field is emptied.
    QTest::keyClick(c("R_DDT_0"), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 19);
    EXPECT_EQ(richieste[0].Filtro_Lista, "TRA");
    EXPECT_EQ(r(0), "");
    // The code is padded to 25 characters in the list line and must arrive in the field without
    // the trailing blanks.
    risposte << QStringLiteral("TRASP").leftJustified(25) + " | Trasporto festivo";
    nuovoTrasporto("NO");
    imposta(0, "");
    c("R_DDT_0")->setFocus();
    QApplication::processEvents();
    QTest::keyClick(c("R_DDT_0"), Qt::Key_F6);
    EXPECT_EQ(r(0), "TRASP");
    a.dialoghi.svuota();
    // Enter in a field does the same as the Nuovo button, here with the values left by
    // nuovoTrasporto.
    QTest::keyClick(c("R_DDT_0"), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(testi(), QStringList{"Aggiunta una nuova riga di trasporto"});
    EXPECT_EQ(righeMovimento(700), 4);
}

TEST_F(FinestraDdtAcqua, ParametersReloadedAndTheListKept) {
    ASSERT_NO_FATAL_FAILURE(apri());
    scegli("7");
    passi << [](QWidget* m) {
        // Only the type is changed; the other parameters keep what the record had, so OK accepts
        // them.
        m->findChild<QLineEdit*>("Cod_Doc_0")->setText("DDV");
        m->findChild<QPushButton*>("CmdOK")->click();
    };
    sorvegliaModali();
    clic("Cmd_Par");
    EXPECT_EQ(modali, QStringList{"Par_RDDT"});
    EXPECT_EQ(campo014(1), "DDV");
    EXPECT_EQ(linee().size(), 3);
    EXPECT_EQ(fuoco(), c("Cod_Cli"));
    // Number 8 is refused for its type under ACQ. Now it gets past that check and fails for having
    // no rows, which proves that the window uses the new type without being reopened.
    scegli("8");
    EXPECT_EQ(testi(), QStringList{"Non Ci Sono righe da trattare sul doc. selezionato"});
    EXPECT_TRUE(linee().isEmpty());
    EXPECT_EQ(fuoco(), c("Num_Doc"));
}

TEST_F(FinestraDdtAcqua, TheBandFollowsTheLastGroupRead) {
    record014("ACQ", "CHIAM", "");
    ASSERT_NO_FATAL_FAILURE(apri());
    scegli("7");
    scriviRiga(0, "TRASP");
    // The call-out article is refused, but its price of 25 has already been put into the field.
    scriviRiga(0, "CHIAM");
    EXPECT_EQ(r(8), "25");
    EXPECT_EQ(fuoco(), c("R_DDT_0"));
    imposta(0, "");
    // Fields 9 to 12 stand for groups 1 to 4. CHIAM has group 0 and does not replace the 3 read
    // from TRASP, so the hours still go into field 11.
    scriviRiga(7, "2");
    EXPECT_EQ(r(11), "2");
    // Group 5 does replace the remembered one although the article is refused; no field belongs to
    // it, so the same 2 hours leave all four at 0.
    scriviRiga(0, "GRP5");
    imposta(0, "");
    scriviRiga(7, "2");
    for (const int i : {9, 10, 11, 12})
        EXPECT_EQ(r(i), "0") << i;
    EXPECT_EQ(testi(),
              (QStringList{"La riga si riferisce al diritto di chimata. Si può modificare solo da "
                           "gestione DDT.",
                           "L'Articolo Digitato appartiene a un Gruppo statistico non "
                           "gestito.Impossibile proseguire."}));
}

TEST_F(FinestraDdtAcqua, ArrowKeysLoadTheRowsAndAClickReloadsTheCurrentOne) {
    ASSERT_NO_FATAL_FAILURE(apri());
    scegli("7");
    ASSERT_EQ(fuoco(), lista());
    // The two presses go from the first row over the second, which gives the message, to the
    // third, which is loaded.
    QTest::keyClick(lista(), Qt::Key_Down);
    QTest::keyClick(lista(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(testi(), QStringList{"Riga Non Editabile"});
    EXPECT_EQ(r(0), "TRASPF");
    // Emptied so that a reload can be seen: the row clicked next is already the current one, and a
    // change of current row alone would not load it again.
    imposta(0, "");
    clicLinea(2);
    EXPECT_EQ(r(0), "TRASPF");
    imposta(0, "");
    // A click jumps from the third row to the first without passing over the second, so the number
    // of messages stays at 1.
    clicLinea(0);
    EXPECT_EQ(r(0), "TRASP");
    EXPECT_EQ(testi().size(), 1);
}

TEST_F(FinestraDdtAcqua, ACustomerFromAListIsCheckedAndPricesWithItsOwnList) {
    record014("ACQ", "CHIAM", "");
    // The name is in the archive database and the customer's price list in the company one; both
    // rows are needed for the customer to be accepted.
    a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                          "('000014', 'Trasporti Bianchi')");
    a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino) VALUES "
             "('000014', 'C', '002')");
    // The call-out article costs 35 on list 002 and 25 on 001, so the price written shows whose
    // list was used.
    a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, "
             "Prz_Listino) VALUES ('CHIAM', '002', '000', 1, 35)");
    const QString nessunListino = QStringLiteral(
        "Attenzione, Il CLiente non ha il listino associato. Impossibile proseguire");
    const struct {
        bool daEtichetta; // the click on "Cliente", else F6 in Cod_Cli
        const char* linea;
        const char* codice;
        const char* nome;
        QStringList messaggi;
        double prezzoChiamata; // of the call-out row that Enter then adds; 0 no Enter
    } casi[] = {
        {false, "000014 | Trasporti Bianchi", "000014", "Trasporti Bianchi", {}, 35},
        {true, "000014 | Trasporti Bianchi", "000014", "Trasporti Bianchi", {}, 35},
        {false, "000013 | Bar Senza Listino", "", "Bar Senza Listino", {nessunListino}, 0},
        {true, "000013 | Bar Senza Listino", "", "Bar Senza Listino", {nessunListino}, 0},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.linea) + (caso.daEtichetta ? " label" : " F6"));
        a.esegui("DELETE FROM MG_MOVMAGR WHERE prg_movimento = 700 AND prg_movimento_riga > 3");
        ASSERT_NO_FATAL_FAILURE(apri());
        scegli("7");
        nuovoTrasporto("SI");
        a.dialoghi.svuota();
        // Replaces the queue instead of adding to it, so an answer left from an earlier case
        // cannot be used in this one.
        risposte = QStringList{QString::fromLatin1(caso.linea)};
        if (caso.daEtichetta) {
            QLabel* cliente = nullptr;
            // The label is found by its text. If several had the same text, the last one would be
            // taken.
            for (QLabel* l : finestra->findChildren<QLabel*>())
                if (l->text() == QStringLiteral("Cliente"))
                    cliente = l;
            ASSERT_NE(cliente, nullptr);
            QTest::mouseClick(cliente, Qt::LeftButton);
        } else {
            c("Cod_Cli")->setFocus();
            QApplication::processEvents();
            QTest::keyClick(c("Cod_Cli"), Qt::Key_F6);
        }
        QApplication::processEvents();
        EXPECT_EQ(testi(), caso.messaggi);
        EXPECT_EQ(testo("Cod_Cli"), caso.codice);
        EXPECT_EQ(testo("Lb_Cli"), caso.nome);
        EXPECT_EQ(fuoco(), c("Cod_Cli"));
        if (caso.prezzoChiamata == 0)
            continue;
        // Enter adds the rows without the focus leaving the customer.
        QTest::keyClick(c("Cod_Cli"), Qt::Key_Return);
        QApplication::processEvents();
        // The three existing rows plus transport and call-out. The rows go to the document already
        // chosen, while the call-out is priced with the list of the customer just picked.
        ASSERT_EQ(righeMovimento(700), 5);
        EXPECT_EQ(valore("SELECT Prz_Merce FROM MG_MOVMAGR WHERE prg_movimento = 700 AND "
                         "Cod_Art = 'CHIAM'")
                      .toDouble(),
                  caso.prezzoChiamata);
    }
}

} // namespace
