/*
 * Follows a DAA from the menu through the two uses of FrmRIEDAA: registering its return, and
 * changing its ARC and draft data. The fixture adds two DAA of March 2024 to the demo company, one
 * with ARC data and one without, so that both the direct path and the question can be tried. The
 * tests search a period, click rows of the list and confirm, then compare dialogs, focus and
 * labels with the movements stored in the database. The second menu item shares its window name
 * with the first, so one window has to close before the other variant can open.
 */
#include "support/AvvioSenzaParConnESceAzi.h"
#include "support/MenuDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/ParametriCondivisi.h"
#include "excise/FinestreAccise.h"
#include "excise/daa/DatiArcTestata.h"
#include "excise/daa/FrmRIEDAA.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"
#include "suitedb/ParametriAccise.h"
#include "support/AvvioSenzaParConnESceAzi.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The demo company with a DAA to a German customer, movement 41 of 12/03/2024.
class RientroDaaDalMenu : public MenuDemoDiProva {
protected:
    void SetUp() override {
        // A fatal assertion inside avviaMenuDemo ends only that function; the macro makes SetUp
        // stop as well, before the menu and the database are used.
        ASSERT_NO_FATAL_FAILURE(avviaMenuDemo(registraFinestreAccise));
        Db& azienda = a.stato.connessioni.azienda();
        ContestoSuite suite{azienda, a.dialoghi};
        // Empty parameters are created only when none are found. They are then read again, so that
        // the two codes below are added to the stored values and the rest is saved back unchanged.
        if (leggiParametriAccise(suite).esito != Esito::kTrovato) {
            ASSERT_TRUE(creaParametriAcciseVuoti(suite.azienda).ok());
        }
        ParametriAccise p = leggiParametriAccise(suite).valore;
        p.causaleRientri = QStringLiteral("RIE");
        p.causaleDaa = QStringLiteral("DAA");
        ASSERT_TRUE(salvaParametriAccise(suite.azienda, p).ok());
        // Nations and customers go into the common database, while the rates, the article and the
        // movements go into the company's.
        Db comune = a.database.apri(QStringLiteral("QCOMUNE"));
        for (const char* sql :
             {"INSERT INTO CA_NAZIONI (cod_naz, des_naz, ind_area_naz, sig_iso) VALUES "
              "('DE', 'GERMANIA', '1', 'DE')",
              "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, "
              "des_localita_res, Cod_naz) VALUES ('000123', 'WEINHAUS MUELLER GMBH', "
              "'HAUPTSTRASSE 5', 'MAINZ', 'DE'), ('000124', 'VINOTHEK SCHMIDT', "
              "'RINGSTRASSE 1', 'BONN', 'DE')"})
            ASSERT_TRUE(comune.esegui(QString::fromLatin1(sql)).ok()) << sql;
        esegui("INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, Val_Accisa, "
               "Val_Iva) VALUES ('DE', '00', '2009-01-01', 'GERMANIA', 0, 19)");
        esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, des_campo_libero3) "
               "VALUES ('VINO075', 'ROSSO DA TAVOLA', 'BT', 'A0')");
        daa(41, "000123",
            DatiArcTestata::campo1("24ITA0000000000123456", "DRAFT0001", "1", "12/03/2024", "",
                                   "1"));
        // A null in des_campo_libero1 is what makes this the DAA without ARC data.
        daa(43, "000124", QVariant());
        a.dialoghi.svuota();
    }
    void esegui(const QString& sql, const Parametri& p = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.stato.connessioni.azienda().esegui(sql, p);
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
    }
    // No value becomes an invalid QVariant, which reads as 0 or as empty text, so a failed query
    // fails the comparison instead of stopping the test.
    QVariant valore(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        return a.stato.connessioni.azienda().scalare(sql).valore.value_or(QVariant());
    }
    // Writes one header and three article rows of 6 BT each. The document number is the movement
    // plus 84, so movement 41 is document 125 and movement 43 is document 127.
    void daa(int movimento, const char* cliente, const QVariant& arc) {
        esegui("INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, ind_clifor_c, "
               "cod_clifor_c, cod_tipodoc, Cod_Caumag, Dat_Doc, dat_movimento, cod_dep_mov, "
               "des_campo_libero1, cod_utente) VALUES (?, ?, 'DAA', 'C', ?, 'DAA', 'DAA', "
               "'2024-03-12', '2024-03-12', '001', ?, 'mrossi')",
               {movimento, QString::number(movimento + 84), QString::fromLatin1(cliente), arc});
        for (int r = 1; r <= 3; ++r)
            esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                   "ind_tiporiga, cod_art, cod_um_doc, qta_merce, dat_doc) VALUES (?, ?, ?, 'A', "
                   "'VINO075', 'BT', 6, '2024-03-12')",
                   {movimento, r, r});
    }
    // Both menu items lead to the same window name, so the caption is passed in to tell which item
    // was used.
    FrmRIEDAA* apri(const char* voce, const char* testo) {
        QAction* azione = menu->findChild<QAction*>(QString::fromLatin1(voce));
        EXPECT_TRUE(azione && azione->isEnabled()) << voce;
        if (!azione)
            return nullptr;
        EXPECT_EQ(azione->text(), QString::fromUtf8(testo));
        azione->trigger();
        auto* f = qobject_cast<FrmRIEDAA*>(menu->finestre().aperta(kFinestraFrmRIEDAA));
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        }
        return f;
    }
    // The window reacts when the field is left, hence the move to poi and the events processed
    // after it. Text is selected first only in a QLineEdit.
    static void scrivi(QWidget* campo, const QString& testo, QWidget* poi) {
        campo->setFocus();
        QApplication::processEvents();
        if (auto* e = qobject_cast<QLineEdit*>(campo))
            e->selectAll();
        QTest::keyClicks(campo, testo);
        poi->setFocus();
        QApplication::processEvents();
    }
    // A real click at the centre of row n. visualRect() is in viewport coordinates, so the event
    // is sent to the viewport and not to the list itself.
    static void clicca(QListView* l, int n) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualRect(l->model()->index(n, 0)).center());
    }
    // March 2024 takes in the two DAA of the fixture and leaves out the demo's own, which are of
    // May 2026.
    static void cerca(FrmRIEDAA* f) {
        scrivi(f->findChild<QWidget*>("TData"), "01032024", f->findChild<QWidget*>("TDataF"));
        scrivi(f->findChild<QWidget*>("TDataF"), "31032024", f->findChild<QWidget*>("Tp_Doc_TA05"));
        f->findChild<QPushButton*>("Ricerca_DAA")->click();
    }
};

TEST_F(RientroDaaDalMenu, IDaaDiMaggioDellaDemo) {
    FrmRIEDAA* f = apri("M_Rie_DAA", "Registrazione  Rientri Terza Copia DAA o Doc. Equivalenti");
    ASSERT_NE(f, nullptr);
    scrivi(f->findChild<QWidget*>("TData"), "01052026", f->findChild<QWidget*>("TDataF"));
    scrivi(f->findChild<QWidget*>("TDataF"), "31052026", f->findChild<QWidget*>("Tp_Doc_TA05"));
    f->findChild<QPushButton*>("Ricerca_DAA")->click();
    auto* lista = f->findChild<QListView*>("ListaDAA");
    ASSERT_EQ(lista->model()->rowCount(), 2) << a.dialoghi.testi().join(" / ").toStdString();
    // No row has been clicked: the search alone already describes the first DAA.
    EXPECT_EQ(f->findChild<QLabel*>("Destinatario")->text(), "Vins de Provence SARL");
}

TEST_F(RientroDaaDalMenu, RientroEPoiArc) {
    FrmRIEDAA* f = apri("M_Rie_DAA", "Registrazione  Rientri Terza Copia DAA o Doc. Equivalenti");
    ASSERT_NE(f, nullptr);
    cerca(f);
    auto* lista = f->findChild<QListView*>("ListaDAA");
    ASSERT_EQ(lista->model()->rowCount(), 2);
    // Row 0 is movement 41 and row 1 movement 43; the labels describe row 0 straight after the
    // search, and the focus goes to the list.
    EXPECT_EQ(f->findChild<QLabel*>("Numero_Documento")->text(), "125");
    EXPECT_EQ(f->findChild<QLabel*>("Alfa_Documento")->text(), "DAA");
    EXPECT_EQ(f->findChild<QLabel*>("Data_Documento")->text(), "12/03/2024");
    EXPECT_EQ(f->findChild<QLabel*>("Destinatario")->text(), "WEINHAUS MUELLER GMBH");
    EXPECT_EQ(f->findChild<QLabel*>("Indirizzo")->text(), "HAUPTSTRASSE 5");
    EXPECT_EQ(f->findChild<QLabel*>("Citta")->text(), "MAINZ");
    EXPECT_EQ(QApplication::focusWidget(), lista);

    // The other menu item raises the open window unchanged.
    menu->findChild<QAction*>("M_RIEDAA")->trigger();
    EXPECT_EQ(menu->finestre().aperta(kFinestraFrmRIEDAA), f);
    EXPECT_EQ(f->windowTitle(), "Registrazione Esemplare n.3 del DAA o Doc. equivalente");

    // A DAA without ARC data asks before the return.
    a.dialoghi.rispondi(false);
    clicca(lista, 1);
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Il Documento Scelto non ha il numero di ARC e Draft. Prosegui "
                          "ugualmente con il rientro ?"});
    // After a refusal the focus stays on the list, and the return date is not offered.
    EXPECT_EQ(QApplication::focusWidget(), lista);
    a.dialoghi.svuota();

    clicca(lista, 0);
    auto* rientro = f->findChild<QWidget*>("DT_Rientro");
    // This DAA has its ARC data, so no question comes and the focus goes straight to the return
    // date.
    EXPECT_EQ(QApplication::focusWidget(), rientro);
    scrivi(rientro, "20032024", f->findChild<QWidget*>("Conferma"));
    f->findChild<QPushButton*>("Conferma")->click();
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il documento è stato regolarmente elaborato"});
    // A returned DAA stays in the list, with 23 asterisks from character 36 on, counted from 0.
    EXPECT_EQ(lista->model()->index(0, 0).data().toString().mid(36, 23), QString(23, u'*'));
    // The return is a new movement, 44, the next after 43. It takes the type RIE set in the
    // parameters, the typed date 20/03/2024, and the ARC and draft data of the DAA.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento = 44 AND "
                     "cod_tipodoc = 'RIE' AND dat_movimento = '2024-03-20' AND "
                     "des_campo_libero1 LIKE '24ITA0000000000123456DRAFT0001%'")
                  .toInt(),
              1);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = 44").toInt(), 3);
    // The counter must follow the number just used, or the next movement would be given 44 again.
    EXPECT_EQ(valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'").toInt(),
              44);
    a.dialoghi.svuota();
    clicca(lista, 0);
    // A second click on the same DAA is refused, so one document can't be returned twice.
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il documento selezionato è stato già elaborato"});
    f->close();
    // Waits until the window has left the menu's list; while it is open, the other item would only
    // raise it, as shown above.
    QTRY_VERIFY(menu->finestre().aperta(kFinestraFrmRIEDAA) == nullptr);

    // The ARC variant lists the DAA again and stores a new draft identifier.
    a.dialoghi.svuota();
    FrmRIEDAA* arc = apri("M_RIEDAA", "Attribuzione Codice ARC e Numero Draft ai DAA");
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->windowTitle(), "Inserimento Numero ARC sui documenti");
    cerca(arc);
    auto* listaArc = arc->findChild<QListView*>("ListaDAA");
    // Still two rows: movement 44 falls within the period too, but a return is not listed as a
    // DAA.
    ASSERT_EQ(listaArc->model()->rowCount(), 2);
    clicca(listaArc, 0);
    EXPECT_EQ(arc->findChild<QLineEdit*>("N_ARC_0")->text(), "24ITA0000000000123456");
    EXPECT_EQ(arc->findChild<QLineEdit*>("N_ARC_2")->text(), "DRAFT0001");
    EXPECT_EQ(arc->findChild<QLineEdit*>("DT_Rientro")->displayText(), "12/03/2024");
    scrivi(arc->findChild<QWidget*>("N_ARC_2"), "DRAFT0777", arc->findChild<QWidget*>("N_ARC_5"));
    arc->findChild<QPushButton*>("Conferma")->click();
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Il documento è stato regolarmente elaborato"});
    // SQL counts from 1, so substr starts after the 21 characters of the ARC. The draft fills 22:
    // DRAFT0777 takes 9, and 13 spaces follow.
    EXPECT_EQ(valore("SELECT substr(des_campo_libero1, 22, 22) FROM MG_MOVMAGT WHERE "
                     "prg_movimento = 41")
                  .toString(),
              "DRAFT0777" + QString(13, u' '));
    arc->close();
}

} // namespace
