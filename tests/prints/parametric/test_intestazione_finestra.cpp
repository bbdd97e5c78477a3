/*
 * Follows a definition from the editor to the printed heading: the editor, opened through the
 * print window, saves it, the print window loads it into its state, and Prepara_Intestazione
 * builds the heading lines from that state. The editor here is the real one, run inside the
 * handler that otherwise stands in for it. The definition is saved once and reused, while the
 * settings file changes before each opening.
 */
#include "AmbienteStampeParametriche.h"

#include "core/StatoStampa.h"
#include "prints/parametric/output/RigaParametrica.h"
#include "prints/parametric/state/ContestoStampa.h"

namespace {

class IntestazioneDallaFinestra : public AmbienteStampeParametriche {
protected:
    // The heading of the window's chosen definition, on a copy of its state.
    StampeParametriche::StatoFrmZqQXSTAR intestazione() {
        // Prepara_Intestazione writes into the state it is given, so it works on a copy and the
        // window's own stays as it was.
        StampeParametriche::StatoFrmZqQXSTAR copia = finestra->stato();
        StampeParametriche::ContestoStampa c(copia, contestoHost(contesto()), stato.stampa);
        StampeParametriche::Prepara_Intestazione(c);
        return copia;
    }
    // Types into a field of the editor and leaves it for another control, as the user does.
    static void scriviNellEditor(QWidget& editor, const char* nome, const char* testo,
                                 const char* poi) {
        auto* campo = editor.findChild<QLineEdit*>(QString::fromLatin1(nome));
        // A fatal check can be used only in a function that returns void, and it leaves this
        // helper, not the test.
        ASSERT_NE(campo, nullptr) << nome;
        // setText() alone does not count as the user finishing the edit. The field has to gain the
        // focus and then lose it, with events processed after each step, for the editor to react
        // as it does to typing.
        campo->setFocus();
        QApplication::processEvents();
        campo->setText(QString::fromLatin1(testo));
        editor.findChild<QWidget*>(QString::fromLatin1(poi))->setFocus();
        QApplication::processEvents();
    }
};

// The editor opened from the print window: a new definition typed and saved there.
TEST_F(IntestazioneDallaFinestra, ListinoConScontiERicaricoDellaStampaScelta) {
    definizioniEOpzioni();
    a.database.crea(QStringLiteral("qSYS"), {QStringLiteral("sistema")}); // the editor's captions
    a.esegui("INSERT INTO PZ_LISTINI (cod_listino, des_listino) VALUES ('001', 'Listino base')");
    finestre.modali[kFinestraPar_Stam] = [this](const Apertura& apertura) {
        Par_Stam editor(ContestoFinestra(stato, finestre, parametri, apertura,
                                         ContestoFinestra::Origine::Modale));
        editor.show();
        // Focus changes reach the controls of an active window, and scriviNellEditor depends on
        // them.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
        editor.findChild<QPushButton*>(QStringLiteral("Canc_st"))->click();
        scriviNellEditor(editor, "Intesta_Stampa", "listino", "Stampa1_0");
        for (const char* codice : {"30", "35", "36"})
            editor.findChild<QCheckBox*>(QStringLiteral("Stampa1_") + codice)->click();
        // Widths 10, 6 and 7 for columns 30, 35 and 36 come back below as Lunghezze_Stampa
        // "100607".
        scriviNellEditor(editor, "Lc_A_30", "10", "Stampa1_0");
        scriviNellEditor(editor, "Lc_A_35", "6", "Stampa1_0");
        scriviNellEditor(editor, "Lc_A_36", "7", "Stampa1_0");
        scriviNellEditor(editor, "N_Lis_0", "001", "Stampa1_0");
        editor.findChild<QPushButton*>(QStringLiteral("Cmd_Salva"))->click();
        return QVariant();
    };
    // The setting changes the last column alone: its two heading lines go from margin to
    // commission wording.
    const struct {
        const char* ricavo;
        const char* riga6;
        const char* riga7;
    } casi[] = {
        {"0", "Listino   |Sconto|Sconto|% Margi|", "001       |  01  |  02  |Presunt|"},
        {"1", "Listino   |Sconto|Sconto|Provv.n|", "001       |  01  |  02  |Maturat|"},
    };
    // The editor is opened on the first turn; on the second the definition is already in the
    // database and is just chosen.
    bool salvata = false;
    for (const auto& caso : casi) {
        IniFile(stato.fileImpostazioni)
            .write(QStringLiteral("AMBIENTE"), QStringLiteral("Ricavo_da_Perc_Margine"),
                   QString::fromUtf8(caso.ricavo));
        // Opened again on each turn because the setting is read when the window loads.
        apri();
        if (!salvata) {
            c<QPushButton>("Crea_Stampa")->click();
            ASSERT_EQ(testi(), QStringList{"Inserita la nuova stampa nella lista"});
            salvata = true;
        }
        // Typed as "listino", it is listed in capitals.
        ASSERT_TRUE(righe("Stampa_Sel").contains("LISTINO"));
        c<QComboBox>("Stampa_Sel")->setCurrentText("LISTINO");
        ASSERT_EQ(finestra->stato().Campi_Stampa, "303536");
        ASSERT_EQ(finestra->stato().Lunghezze_Stampa, "100607");
        ASSERT_EQ(finestra->stato().Listini_Stampa[0], "001");
        const StampeParametriche::StatoFrmZqQXSTAR s = intestazione();
        // Column 35 prints two discounts of 6 characters each, so three columns give four cells.
        // With a bar after each: 10 + 6 + 6 + 7 + 4 = 33.
        EXPECT_EQ(s.Intesta[5].size(), 33);
        EXPECT_EQ(s.Intesta[5], "----------|------|------|-------|");
        EXPECT_EQ(s.Intesta[6], caso.riga6) << caso.ricavo;
        EXPECT_EQ(s.Intesta[7], caso.riga7) << caso.ricavo;
        finestra.reset();
    }
}

} // namespace
