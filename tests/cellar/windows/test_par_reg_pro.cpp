/*
 * Drives the operation parameters window through focus changes, keys, clicks and closing, then
 * checks its fields, its dialogs and the tables of the company. The fixture hands the window a
 * list function that notes the request and returns a prepared line, so no list appears on screen.
 * Fields are checked when they lose the focus, and the record is saved on closing. Answers to
 * dialogs have to be set before opening, because a company without a record is asked about the
 * suggested types at that moment.
 */
#include "cellar/AmbienteCantina.h"

#include "cellar/FinestreCantina.h"
#include "cellar/windows/ParRegPro.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "suitedb/RecordParametri.h"
#include "support/ControlliDiProva.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString kDomanda =
    "Non Esistono Documenti Predefiniti. Vuoi Caricare quelli Consigliati dalla Procedura ?";

class FinestraParRegPro : public AmbienteCantina {
protected:
    // Requests are kept in the order they came, so a test can tell the first F6 from the second by
    // index.
    QList<RichiestaLista> richieste;
    // The line handed back as if the user had picked it; an empty one stands for a list closed
    // without a choice.
    QString rispostaLista;
    std::function<void()> duranteLaLista;
    // Held by pointer so that a test can close the window, destroy it and open a second one on the
    // same data.
    std::unique_ptr<ParRegPro> finestra;

    void apri(const QString& tipoLavoro) {
        Apertura apertura;
        apertura.Tipo_Lavoro = tipoLavoro;
        const ContestoFinestra contesto(stato, finestre, parametri, apertura,
                                        ContestoFinestra::Origine::Modale);
        finestra = std::make_unique<ParRegPro>(contesto, [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            // Calling an empty std::function throws, and few tests set this one, hence the check.
            if (duranteLaLista)
                duranteLaLista();
            return rispostaLista;
        });
        finestra->show();
        // Without an active window the focus events that start the field checks would not arrive.
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    }
    void chiudi() {
        // Closing must come before destroying: the save hangs on the close, and deleting a widget
        // sends it no close event.
        finestra->close();
        finestra.reset();
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QString testo(const QString& nome) { return campo(nome)->text(); }
    QString etichetta(const QString& nome) { return c<QLabel>(nome)->text(); }
    QCheckBox* casella(const QString& nome) { return c<QCheckBox>(nome); }
    // Types into a field and leaves it for another.
    void scrivi(const QString& nome, const QString& t, const QString& poi = "Causale_25") {
        QLineEdit* f = campo(nome);
        f->setFocus();
        f->setText(t);
        campo(poi)->setFocus();
    }
    void f6(const QString& nome) {
        campo(nome)->setFocus();
        QTest::keyClick(campo(nome), Qt::Key_F6);
    }
    QStringList testi() const { return a.dialoghi.testi(); }
    // Writes a saved wine record before the window opens. In campo_10 the first character is the
    // flag for the waste calculation and the percentage follows it, so "10,25" means checked with
    // 0,25; the article starts at the eleventh character.
    void recordVino(const QString& campo01, const QString& campo15) {
        azienda("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_10, campo_15) "
                "VALUES ('011', ?, ?, ?)",
                {campo01, "10,25     ??X" + QString(17, ' '), campo15});
    }
};

TEST_F(FinestraParRegPro, RegistrataDallaCantina) {
    QStringList nomi;
    registraFinestreCantina([&nomi](const QString& nome, const FabbricaFinestra& fabbrica) {
        // A name registered with an empty factory could not open anything, so it is not counted.
        if (fabbrica)
            nomi << nome;
    });
    EXPECT_TRUE(nomi.contains("ParRegPro"));
}

// A company without record "011": the record is created and the suggested types offered.
TEST_F(FinestraParRegPro, VinoSenzaRecordProponeIPredefiniti) {
    // The answer must be ready before apri, since the question comes up while the window is
    // opening.
    a.dialoghi.rispondi(true);
    apri("00");
    EXPECT_EQ(finestra->windowTitle(), "Parametri per la Gestione della Produzione settore Vino");
    EXPECT_EQ(finestra->codRecCorrente(), "011");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, kDomanda);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Documenti per la gestione della Produzione");
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Nessuna);
    EXPECT_EQ(testo("Causale_0"), "IMBO");
    EXPECT_EQ(etichetta("Des_Cau_0"), "Tipo IMBO");
    EXPECT_EQ(testo("C_Mipaaf_0"), "IMBO");
    EXPECT_EQ(testo("Causale_1"), "IMBS");
    EXPECT_EQ(testo("Causale_2"), ""); // IMBP missing
    EXPECT_EQ(testo("Causale_3"), "ETIC");
    EXPECT_EQ(testo("Causale_8"), "TAGL");
    EXPECT_EQ(testo("Causale_16"), ""); // GIIN missing
    EXPECT_EQ(testo("Causale_20"), "PERD");
    for (const char* opzione :
         {"Obbligo_Botte", "Scarico_Diba", "Attiva_Stampa_Doc", "Filtra_X_Dep"})
        EXPECT_FALSE(casella(opzione)->isChecked()) << opzione;
    EXPECT_EQ(testo("Art_Scarico_0"), "???????????????");
    EXPECT_FALSE(c<QGroupBox>("Parametri_12")->isVisible());
    EXPECT_FALSE(c<QPushButton>("Cmd_Cau_Olio")->isVisible());
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
}

TEST_F(FinestraParRegPro, RecordSalvatoNonChiedeIPredefiniti) {
    // The thirty asterisks are three unset slots. The record holds no type in them, and still no
    // question comes. Of the four leading options the second and the fourth are set.
    recordVino(QString(30, '*'), "0101" + QString(25, '0') + "1");
    apri("00");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(testo("Causale_0"), "");
    EXPECT_FALSE(casella("Obbligo_Botte")->isChecked());
    EXPECT_TRUE(casella("Scarico_Diba")->isChecked());
    EXPECT_TRUE(casella("Filtra_X_Dep")->isChecked());
    EXPECT_TRUE(casella("Calcola_Sfrido_0")->isChecked());
    EXPECT_EQ(testo("Perc_Sfrido_0"), "0,25");
    EXPECT_EQ(testo("Art_Scarico_0"), "??X");
    EXPECT_EQ(testo("Art_Scarico_1"), "???????????????");
}

TEST_F(FinestraParRegPro, ControlliDelCodiceMipaaf) {
    a.dialoghi.rispondi(false);
    apri("00");
    a.dialoghi.svuota();
    // The type goes in first because the code beside it is checked against it; with no type the
    // message would be a different one.
    scrivi("Causale_1", "IMBS", "C_Mipaaf_1");
    scrivi("C_Mipaaf_1", "USSD", "Causale_2");
    EXPECT_EQ(testi(), QStringList{"Il Codice Operazione indicato non è ammesso.Deve Essere = a "
                                   "<ZZZZ>"});
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, finestra->windowTitle());
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
    EXPECT_EQ(testo("C_Mipaaf_1"), "ZZZZ");
    // After a refusal the focus goes back to the field, although the test had already moved it to
    // Causale_2.
    EXPECT_TRUE(campo("C_Mipaaf_1")->hasFocus());

    a.dialoghi.svuota();
    scrivi("Causale_0", "IMBO", "C_Mipaaf_0");
    scrivi("C_Mipaaf_0", "CASD", "Causale_2");
    EXPECT_EQ(testi(), QStringList{"Il Segno della Operazione indicato non è ammesso. Deve essere "
                                   "= a <+->"});
    EXPECT_EQ(testo("C_Mipaaf_0"), "");
}

TEST_F(FinestraParRegPro, TipoNonAmmessoNelCampo) {
    a.dialoghi.rispondi(false);
    apri("00");
    a.dialoghi.svuota();
    scrivi("Causale_1", "IMBO");
    EXPECT_EQ(testi(), QStringList{"Il tipo documento selezionato non è ammesso"});
    EXPECT_EQ(testo("Causale_1"), "");
    EXPECT_TRUE(campo("Causale_1")->hasFocus());
    // Yellow marks the field that has the focus. Causale_25 held it for a moment and must be white
    // again after giving it back.
    EXPECT_EQ(campo("Causale_1")->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(campo("Causale_25")->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(FinestraParRegPro, AssociazioneImmediata) {
    a.dialoghi.rispondi(false);
    apri("00");
    scrivi("Causale_26", "X1", "C_Mipaaf_26");
    scrivi("C_Mipaaf_26", "IMBO", "Causale_2");
    // The code is in the table while the window is still open, unlike the other fields, whose
    // values are stored on closing.
    EXPECT_EQ(campoLibero2("X1"), "IMBOSTAMPA1");
    EXPECT_EQ(testo("Causale_26"), "");
    EXPECT_EQ(testo("C_Mipaaf_26"), "");
    // Both fields are emptied and the focus returns to the type, ready for the next association.
    EXPECT_TRUE(campo("Causale_26")->hasFocus());
}

TEST_F(FinestraParRegPro, OlioControllaICodici) {
    // C6 is created too, so that its refusal comes from the oil rules and not from a missing type.
    tipoDoc("A1", "CAR");
    tipoDoc("C6", "CAR");
    apri("01");
    EXPECT_EQ(finestra->windowTitle(), "Parametri per la Gestione della Produzione settore Olio");
    EXPECT_EQ(finestra->codRecCorrente(), "010");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_TRUE(c<QGroupBox>("Parametri_12")->isVisible());
    EXPECT_FALSE(c<QGroupBox>("Parametri_0")->isVisible());
    EXPECT_FALSE(c<QGroupBox>("Frm_AltriPar")->isVisible());
    EXPECT_FALSE(c<QPushButton>("Cmd_Default")->isVisible());
    EXPECT_TRUE(c<QPushButton>("Cmd_Cau_Olio")->isVisible());

    scrivi("Causale_31", "ZZ", "Causale_40");
    EXPECT_EQ(testi(), QStringList{"Il Tipo documento indicato non esiste."});
    a.dialoghi.svuota();
    scrivi("Causale_31", "C6", "Causale_40");
    EXPECT_EQ(testi(), QStringList{"Il tipo documento selezionato non è ammesso"});
    a.dialoghi.svuota();
    scrivi("Causale_31", "A1", "Causale_40");
    EXPECT_TRUE(testi().isEmpty());
    casella("Attiva_Solo_Opz_Indicate")->setChecked(true);
    chiudi();
    // Unset oil slots are stored as blanks, where the wine record has asterisks. Causale_31 is the
    // first slot of the column.
    EXPECT_EQ(campoRecord("010", 1), "A1" + QString(28, ' '));
    EXPECT_EQ(campoRecord("010", 15), "1" + QString(29, '0'));
}

TEST_F(FinestraParRegPro, CodiciOperazioneAprono) {
    // Answers the modal opening at once with an empty value, so the click returns and the request
    // can be examined.
    finestre.modali.insert(kFinestraTb_Ex_Fe, [](const Apertura&) { return QVariant(); });
    apri("01");
    QTest::mouseClick(c<QPushButton>("Cmd_Cau_Olio"), Qt::LeftButton);
    ASSERT_EQ(finestre.aperture.size(), 1);
    EXPECT_EQ(finestre.aperte, QStringList{"Tb_Ex_Fe"});
    EXPECT_EQ(finestre.aperture[0].Tipo_Lavoro, "01");
    EXPECT_TRUE(richiestaTb_Ex_Fe(finestre.aperture[0]).has_value());
}

TEST_F(FinestraParRegPro, ListeDeiCampi) {
    a.dialoghi.rispondi(false);
    apri("00");
    rispostaLista = "IMBS       | Scarico imbottigliamento";
    // What the field holds when F6 is pressed becomes the filter of the list.
    campo("Causale_1")->setText("IM");
    f6("Causale_1");
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 0);
    EXPECT_EQ(richieste[0].Filtro_Lista, "IM");
    EXPECT_EQ(testo("Causale_1").trimmed(), "IMBS");
    // The description is taken from the chosen line, after the bar; the table would have given
    // "Tipo IMBS".
    EXPECT_EQ(etichetta("Des_Cau_1"), "Scarico imbottigliamento");

    rispostaLista = "ZZZZ   | Scarico";
    f6("C_Mipaaf_1");
    EXPECT_EQ(richieste[1].Tipo_Lista, 35);
    EXPECT_EQ(richieste[1].Filtro_Lista, "001");
    EXPECT_EQ(testo("C_Mipaaf_1"), "ZZZZ");

    // A load type chosen for an unload field is refused.
    rispostaLista = "ETIC       | Etichettatura";
    f6("Causale_4");
    EXPECT_EQ(testo("Causale_4"), "");
    EXPECT_EQ(etichetta("Des_Cau_4"), "");
    // Earlier messages, the opening question among them, were not cleared, so just the last one is
    // compared.
    EXPECT_EQ(testi().last(), "Il tipo documento selezionato non è ammesso");

    // The label opens the list with no request.
    rispostaLista.clear();
    // Differs from F6 in that the text already in the field does not become the filter. The empty
    // answer then leaves PE untouched.
    campo("Causale_5")->setText("PE");
    QTest::mouseClick(c<QLabel>("Label1_5"), Qt::LeftButton);
    EXPECT_EQ(richieste.last().Tipo_Lista, 0);
    EXPECT_EQ(richieste.last().Filtro_Lista, "");
    EXPECT_EQ(testo("Causale_5"), "PE");
}

TEST_F(FinestraParRegPro, ListaOlioDiTipo27) {
    apri("01");
    // The code of an oil line is its first three characters, blank included, and not everything
    // before the bar as in the wine list.
    rispostaLista = "T3 Trasferimento" + QString(34, ' ') + "|+-X";
    campo("Causale_33")->setText("A");
    f6("Causale_33");
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].Tipo_Lista, 27);
    EXPECT_EQ(richieste[0].Filtro_Lista, "A");
    EXPECT_EQ(testo("Causale_33"), "T3 ");
}

// While the list is open, leaving fields checks nothing.
TEST_F(FinestraParRegPro, ControlliFermiConLaListaAperta) {
    a.dialoghi.rispondi(false);
    apri("00");
    // Runs inside the list call, while In_Caricamento is 1. Moving from Causale_2 to Causale_3
    // would otherwise refuse MANCA and clear it, since that type does not exist.
    duranteLaLista = [this] {
        EXPECT_EQ(finestra->In_Caricamento(), 1);
        scrivi("Causale_2", "MANCA", "Causale_3");
    };
    f6("Causale_1");
    EXPECT_EQ(testi(), QStringList{kDomanda}); // the opening question only
    EXPECT_EQ(testo("Causale_2"), "MANCA");
    // The counter has to be back at zero once the list is closed, or the checks would stay off for
    // the rest of the session.
    EXPECT_EQ(finestra->In_Caricamento(), 0);
}

TEST_F(FinestraParRegPro, PercentualeEArticolo) {
    a.dialoghi.rispondi(false);
    apri("00");
    QLineEdit* perc = campo("Perc_Sfrido_0");
    perc->setFocus();
    perc->clear();
    // Sent as keystrokes because the letters are dropped while typing: "a1x,5" leaves 1,5. The
    // second decimal is added later, when the field is left.
    QTest::keyClicks(perc, "a1x,5");
    EXPECT_EQ(perc->text(), "1,5");
    campo("Causale_3")->setFocus();
    EXPECT_EQ(perc->text(), "1,50");
    scrivi("Perc_Sfrido_1", "");
    EXPECT_EQ(testo("Perc_Sfrido_1"), "0");
    scrivi("Art_Scarico_1", "");
    EXPECT_EQ(testo("Art_Scarico_1"), "???????????????");
}

TEST_F(FinestraParRegPro, DefaultSostituisceITipi) {
    recordVino("TAGL      " + QString(20, '*'), "");
    apri("00");
    EXPECT_EQ(testo("Causale_0"), "TAGL");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // a type exists: no question
    a.dialoghi.rispondi(true);
    QTest::mouseClick(c<QPushButton>("Cmd_Default"), Qt::LeftButton);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "Confermi il caricamento dei Tipi Documento predefiniti? ");
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Nessuna);
    EXPECT_EQ(testo("Causale_0"), "IMBO");
    EXPECT_EQ(testo("Causale_1"), "IMBS");
    EXPECT_TRUE(casella("Obbligo_Botte")->isChecked());
    // The suggested types replace TAGL and fill the other type fields, but the percentage and the
    // article read from the record stay.
    EXPECT_EQ(testo("Perc_Sfrido_0"), "0,25");
    EXPECT_EQ(testo("Art_Scarico_0"), "??X");
}

// Closing with the close box saves what was typed; reopening shows it again.
TEST_F(FinestraParRegPro, ChiusuraSalvaEriaperturaMostra) {
    a.dialoghi.rispondi(false);
    apri("00");
    scrivi("Causale_0", "X1", "C_Mipaaf_0");
    scrivi("C_Mipaaf_0", "IMBO", "Causale_1");
    scrivi("Causale_1", "IMBS");
    scrivi("Causale_2", "PERD");
    scrivi("Perc_Sfrido_0", "0,5");
    casella("Obbligo_Botte")->setChecked(true);
    casella("Attiva_Stampa_Doc")->setChecked(true);
    chiudi();

    EXPECT_EQ(campoRecord("011", 1), "X1        IMBS      PERD      ");
    // The first zero is the waste flag, left unchecked, and 0,50 is the percentage as formatted on
    // leaving. The article was never typed and is stored as question marks.
    EXPECT_EQ(campoRecord("011", 10), "00,50     ???????????????     ");
    EXPECT_EQ(campoRecord("011", 15), "1010" + QString(25, '0') + "1");
    // The code beside a type is not part of the record: it is stored on the document type and read
    // back from there when the window opens again.
    EXPECT_EQ(campoLibero2("X1"), "IMBOSTAMPA1");

    // Cleared so that the next check tells whether the second opening asks anything.
    a.dialoghi.svuota();
    apri("00");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(testo("Causale_0"), "X1");
    EXPECT_EQ(testo("C_Mipaaf_0"), "IMBO");
    EXPECT_EQ(testo("Perc_Sfrido_0"), "0,50");
    EXPECT_TRUE(casella("Obbligo_Botte")->isChecked());
    EXPECT_TRUE(casella("Attiva_Stampa_Doc")->isChecked());
    EXPECT_FALSE(casella("Scarico_Diba")->isChecked());
}

TEST_F(FinestraParRegPro, ConfermaSalvaUnaVolta) {
    a.dialoghi.rispondi(false);
    apri("00");
    scrivi("Causale_3", "ETIC");
    QTest::mouseClick(c<QPushButton>("Comferma"), Qt::LeftButton);
    EXPECT_FALSE(finestra->isVisible());
    // With three types to a column, Causale_3 is the first slot of the second one.
    EXPECT_EQ(campoRecord("011", 2).left(10), "ETIC      ");
}

// A record that cannot be read after its creation: one report, empty fields, no loop.
TEST_F(FinestraParRegPro, RecordMancanteDopoLaCreazione) {
    // The row vanishes as soon as it is inserted: the creation succeeds, and the read after it
    // finds nothing.
    azienda("CREATE TRIGGER sparisce AFTER INSERT ON XX_PAR_REGLUTEM BEGIN "
            "DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = NEW.cod_rec; END");
    a.dialoghi.rispondi(false);
    apri("00");
    int segnalazioni = 0;
    // Reports are counted by how their text begins, so that other dialogs, such as the question
    // about suggested types, do not enter the total.
    for (const auto& voce : a.dialoghi.voci())
        segnalazioni += voce.testo.startsWith("Si è verificato") ? 1 : 0;
    EXPECT_EQ(segnalazioni, 1);
    EXPECT_EQ(testo("Causale_0"), "");
    chiudi();
    // The trigger would remove a row inserted on closing as well, so the table stays empty to the
    // end.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM").toInt(), 0);
}

} // namespace
