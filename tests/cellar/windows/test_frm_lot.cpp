/*
 * Drives the lot window Frm_Lot through its widgets and checks the texts, focus, messages and
 * MG_LOTTI rows that result. apri() opens it on article OLIO1, without a lot to enter a new one or
 * with a lot to show it only; scrivi() and clic() then move the focus and press buttons, because
 * leaving a box is what starts its check. The selection list is replaced by a callback that notes
 * the request in richieste and answers with rispostaLista, so that answer must be set before the
 * key or click that asks for it.
 */
#include "cellar/AmbienteCantina.h"

#include "cellar/TestiCantinaDiProva.h"
#include "cellar/windows/Frm_Lot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

class FinestraLotti : public AmbienteCantina {
protected:
    // The base SetUp comes first because the inserts need the company it prepares. L9 belongs to
    // ALTRO alone, which lets a test tell a code taken for OLIO1 from one taken elsewhere.
    void SetUp() override {
        AmbienteCantina::SetUp();
        azienda("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('OLIO1', 'Olio extra "
                "vergine'), ('ALTRO', 'Altro olio')");
        azienda("INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) VALUES "
                "('OLIO1', 'L1', 'Lotto uno', 1), ('ALTRO', 'L9', 'Lotto altrui', 1)");
    }

    void apri(const QString& lotto = QString()) {
        // The callback reads rispostaLista when the window asks, not when it is built, so a test
        // may set the answer after apri().
        dialogo = std::make_unique<Frm_Lot>(host(), k("OLIO1"), lotto,
                                            [this](const RichiestaLista& r, QWidget*) {
                                                richieste << r;
                                                return rispostaLista;
                                            });
        dialogo->show();
        // Focus events reach the boxes only while the window is active; without this wait the
        // checks on leaving a box might not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    }
    // Type and object name must both match: a widget of another class under the same name counts
    // as not found.
    template <typename T> T* c(const char* nome) {
        T* w = dialogo->findChild<T*>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QLineEdit* campo(const char* nome) { return c<QLineEdit>(nome); }
    // Types a text into a box and leaves it for another control.
    void scrivi(const char* nome, const QString& testo, const char* poi) {
        // The box needs the focus before it can lose it, and setText() alone sends no focus-out
        // event, so the check would not start.
        campo(nome)->setFocus();
        campo(nome)->setText(testo);
        c<QWidget>(poi)->setFocus();
    }
    void clic(const char* nome) { QTest::mouseClick(c<QPushButton>(nome), Qt::LeftButton); }
    QWidget* fuoco() const { return QApplication::focusWidget(); }
    // Counts the code over all articles, not for OLIO1 alone.
    int lotti(const QString& codice) {
        return valore(k("SELECT COUNT(*) FROM MG_LOTTI WHERE Cod_Lotto = ?"), {codice}).toInt();
    }
    QStringList messaggi() const { return a.dialoghi.testi(); }

    std::unique_ptr<Frm_Lot> dialogo;
    QList<RichiestaLista> richieste;
    QString rispostaLista;
};

TEST_F(FinestraLotti, SiApreSullArticoloPerUnLottoNuovo) {
    apri();
    EXPECT_EQ(dialogo->windowTitle(), k("Gestione Lotti"));
    EXPECT_EQ(campo("Cod_Art")->text(), k("OLIO1"));
    EXPECT_FALSE(campo("Cod_Art")->isEnabled());
    EXPECT_EQ(campo("Des_Cod_Articolo")->text(), k("Olio extra vergine"));
    EXPECT_FALSE(campo("Des_Cod_Articolo")->isEnabled());
    EXPECT_TRUE(campo("Cod_Lotto")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("Salva")->isEnabled());
    EXPECT_EQ(c<QPushButton>("CmdExit")->text(), k("&Ritorno"));
    EXPECT_EQ(dialogo->Modo_Visione(), 0);
}

TEST_F(FinestraLotti, UnCodiceGiaEsistentePerLArticoloVieneRifiutato) {
    apri();
    scrivi("Cod_Lotto", k("L1"), "Des_Cod_Lotto");
    EXPECT_EQ(messaggi(), QStringList{k("Il Lotto indicato già esiste.")});
    EXPECT_EQ(a.dialoghi.voci().first().titolo, k("Gestione Lotti"));
    EXPECT_EQ(campo("Cod_Lotto")->text(), QString());
    EXPECT_EQ(campo("Des_Cod_Lotto")->text(), QString());
    // scrivi() had moved the focus to the description; the refusal takes it back.
    EXPECT_EQ(fuoco(), campo("Cod_Lotto"));

    // A code that only another article has is a new lot for this one.
    a.dialoghi.svuota();
    scrivi("Cod_Lotto", k(" L9 "), "Des_Cod_Lotto");
    EXPECT_TRUE(messaggi().isEmpty());
    EXPECT_EQ(campo("Cod_Lotto")->text(), k("L9"));
}

TEST_F(FinestraLotti, UnLottoSceltoDaF6EsisteEVieneRifiutatoUscendo) {
    apri();
    // A list line as the window expects it: the code padded to 30, a bar, the description padded
    // to 29, a bar. F6 puts both parts into the boxes without their padding.
    rispostaLista = pad(k("L1"), 30) + u'|' + pad(k("Lotto uno"), 29) + u'|';
    campo("Cod_Lotto")->setFocus();
    QTest::keyClick(campo("Cod_Lotto"), Qt::Key_F6);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 28);
    EXPECT_EQ(richieste[0].Filtro_Lista, k("OLIO1"));
    EXPECT_EQ(campo("Cod_Lotto")->text(), k("L1"));
    EXPECT_EQ(campo("Des_Cod_Lotto")->text(), k("Lotto uno"));
    // The choice is checked like a typed code, once the focus leaves the box. L1 exists for OLIO1,
    // so it is refused and both boxes are emptied.
    c<QWidget>("Des_Cod_Lotto")->setFocus();
    EXPECT_EQ(messaggi(), QStringList{k("Il Lotto indicato già esiste.")});
    EXPECT_EQ(campo("Cod_Lotto")->text(), QString());
    EXPECT_EQ(campo("Des_Cod_Lotto")->text(), QString());
}

TEST_F(FinestraLotti, ICaratteriSpecialiDelCodiceDiventanoSpazi) {
    apri();
    // Each quote becomes one space, so the text keeps its five characters: L, space, 1, space, A.
    scrivi("Cod_Lotto", k("L'1\"A"), "Des_Cod_Lotto");
    EXPECT_EQ(campo("Cod_Lotto")->text(), k("L 1 A"));
}

TEST_F(FinestraLotti, RitornoSenzaDescrizioneChiedeLaDescrizione) {
    apri();
    scrivi("Cod_Lotto", k("NUOVO"), "Des_Cod_Lotto");
    clic("CmdExit");
    EXPECT_EQ(messaggi(), QStringList{k("La descrizione del Lotto non può essere nulla.")});
    EXPECT_EQ(fuoco(), campo("Des_Cod_Lotto"));
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(lotti(k("NUOVO")), 0);
    // codice() stays empty until a lot is saved, so a caller cannot take NUOVO for a stored one.
    EXPECT_EQ(dialogo->codice(), QString());
}

TEST_F(FinestraLotti, RitornoConIlCodiceVuotoChiudeSenzaLotto) {
    apri();
    clic("CmdExit");
    EXPECT_FALSE(dialogo->isVisible());
    // The result is Accepted even without a lot; the empty codice() is what tells the caller that
    // none was entered.
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(dialogo->codice(), QString());
    EXPECT_TRUE(messaggi().isEmpty());
}

TEST_F(FinestraLotti, SalvaSenzaCodiceLoChiede) {
    apri();
    // An empty code is refused here, while "&Ritorno" takes it as leaving without a lot.
    clic("Salva");
    EXPECT_EQ(messaggi(), QStringList{k("Il codice del Lotto non può essere nullo.")});
    EXPECT_EQ(fuoco(), campo("Cod_Lotto"));
}

TEST_F(FinestraLotti, RitornoConCodiceEDescrizioneSalvaEChiude) {
    apri();
    scrivi("Cod_Lotto", k("NUOVO"), "Des_Cod_Lotto");
    // Salva only receives the focus here and is not pressed; the row is written by the click on
    // CmdExit, with the outer spaces of the description removed.
    scrivi("Des_Cod_Lotto", k(" Lotto nuovo "), "Salva");
    clic("CmdExit");
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->codice(), k("NUOVO"));
    EXPECT_EQ(valore(k("SELECT Des_Lotto || '/' || Cod_Art || '/' || prg_art FROM MG_LOTTI "
                       "WHERE Cod_Lotto = 'NUOVO'"))
                  .toString(),
              k("Lotto nuovo/OLIO1/1"));
}

TEST_F(FinestraLotti, DopoSalvaRitornoChiudeSubitoColLottoSalvato) {
    apri();
    scrivi("Cod_Lotto", k("NUOVO"), "Des_Cod_Lotto");
    scrivi("Des_Cod_Lotto", k("Lotto nuovo"), "Salva");
    clic("Salva");
    EXPECT_TRUE(messaggi().isEmpty());
    EXPECT_EQ(lotti(k("NUOVO")), 1);
    // After a save the window stays open with empty boxes, ready for the next lot.
    EXPECT_EQ(campo("Cod_Lotto")->text(), QString());
    EXPECT_EQ(campo("Des_Cod_Lotto")->text(), QString());
    EXPECT_EQ(fuoco(), campo("Cod_Lotto"));
    EXPECT_TRUE(dialogo->isVisible());

    // A code typed after the save is dropped by "&Ritorno".
    scrivi("Cod_Lotto", k("SCARTATO"), "Des_Cod_Lotto");
    clic("CmdExit");
    EXPECT_FALSE(dialogo->isVisible());
    // SCARTATO has no description and would bring up the message if it were still checked. After a
    // save that check is skipped, and codice() keeps the lot that was stored.
    EXPECT_EQ(dialogo->codice(), k("NUOVO"));
    EXPECT_EQ(lotti(k("SCARTATO")), 0);
    EXPECT_TRUE(messaggi().isEmpty());
}

TEST_F(FinestraLotti, ApertoSuUnLottoEsistenteLoMostraSoltanto) {
    apri(k("L1"));
    EXPECT_EQ(dialogo->Modo_Visione(), 1);
    EXPECT_EQ(campo("Cod_Lotto")->text(), k("L1"));
    EXPECT_EQ(campo("Des_Cod_Lotto")->text(), k("Lotto uno"));
    EXPECT_FALSE(campo("Cod_Lotto")->isEnabled());
    EXPECT_FALSE(campo("Des_Cod_Lotto")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Salva")->isEnabled());
    // The same click asks for the list when a new lot is being entered; in view mode it must ask
    // for nothing.
    QTest::mouseClick(c<QLabel>("Lb_Lotto"), Qt::LeftButton);
    EXPECT_TRUE(richieste.isEmpty());
    clic("CmdExit");
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->codice(), k("L1"));
    EXPECT_TRUE(messaggi().isEmpty());
}

TEST_F(FinestraLotti, IlClicSullEtichettaPrendeLaColonnaDelCodice) {
    apri();
    rispostaLista = pad(k("L1"), 30) + u'|' + pad(k("Lotto uno"), 29) + u'|';
    QTest::mouseClick(c<QLabel>("Lb_Lotto"), Qt::LeftButton);
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 28);
    EXPECT_EQ(richieste[0].Filtro_Lista, k("OLIO1"));
    // Unlike F6, the click takes 29 characters of the line and keeps the padding: "L1" and 27
    // spaces.
    EXPECT_EQ(campo("Cod_Lotto")->text(), pad(k("L1"), 29));
    EXPECT_EQ(fuoco(), campo("Cod_Lotto"));
}

TEST_F(FinestraLotti, MostraModaleRestituisceIlLotto) {
    // mostra() does not return until the window closes, so the click is queued beforehand and runs
    // inside the modal loop.
    QTimer::singleShot(0, [] {
        auto* attivo = qobject_cast<Frm_Lot*>(QApplication::activeModalWidget());
        ASSERT_NE(attivo, nullptr);
        attivo->findChild<QPushButton*>(k("CmdExit"))->click();
    });
    EXPECT_EQ(Frm_Lot::mostra(host(), k("OLIO1"), k("L1"), {}), k("L1"));
}

} // namespace
