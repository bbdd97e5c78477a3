/*
 * Opens the print window on a prepared database and checks the controls, the state behind them,
 * the messages and the windows it opens in turn. The definitions, the options record and the
 * settings file have to be written before apri(), which loads them. Other windows are replaced by
 * handlers in finestre.modali, found by window name, which change the database as the user would
 * have done there; the print window then reads it again. finestre.aperte and finestre.aperture
 * keep the openings in order.
 */
#include "AmbienteStampeParametriche.h"

#include "core/ApriFinestre.h"

namespace {

class AperturaStampeParametriche : public AmbienteStampeParametriche {};

TEST_F(AperturaStampeParametriche, OpensOnTheDefaultDefinitionWithTheRecordsOptions) {
    // Position 5 picks the third, 7 and 10 the decimals, 15-17 the group.
    QString campo07 = campo07Vuoto();
    // Offsets count from 0 and positions from 1, so position 5 is offset 4. The choice itself also
    // counts from 0: "2" picks the third definition.
    campo07.replace(4, 1, "2").replace(6, 1, "3").replace(9, 1, "4").replace(0, 1, "1");
    // The group fills three characters, so VI carries a trailing blank, which the control does not
    // show.
    campo07.replace(14, 3, "VI ");
    // The description beside the group is looked up in this table.
    a.esegui("INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('VI', 'Vini')");
    definizioniEOpzioni(campo07);
    IniFile(stato.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("Listino_Ult_Costo"), QStringLiteral("005"));
    // Read as a whole number: 2,5 gives 2 in the state.
    IniFile(stato.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("Ricavo_da_Perc_Margine"), QStringLiteral("2,5"));
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Stampe Parametriche da Articoli e Movimenti di Magazzino");
    EXPECT_EQ(righe("Stampa_Sel"),
              QStringList({"ANAGRAFICA ARTICOLI PRIMA PARTE", "DATI CONTABILI DA ARTICOLI",
                           "DATI CONTABILI DA ORDINI E IMPEGNI"}));
    EXPECT_EQ(c<QComboBox>("Stampa_Sel")->currentText(), "DATI CONTABILI DA ORDINI E IMPEGNI");
    EXPECT_EQ(finestra->stato().Campi_Stampa, "00010203926566676869");
    // Set by the chosen definition, which holds order columns.
    EXPECT_EQ(finestra->stato().Con_Dati_Ord, 1);
    EXPECT_EQ(finestra->stato().Dec_Qta, 3);
    EXPECT_EQ(finestra->stato().Dec_Prezzi, 4);
    EXPECT_TRUE(spunta("St_Art_Obso")->isChecked());
    EXPECT_EQ(testo("Gruppo"), "VI");
    EXPECT_EQ(c<QLabel>("D_Gruppo")->text(), "Vini");
    EXPECT_TRUE(spunta("Gruppo_Escluso")->isEnabled());
    EXPECT_EQ(c<QGroupBox>("Frm_Selezioni")->title(),
              "Selezioni sugli Articoli  - Listino Ultimo Costo =005");
    EXPECT_EQ(finestra->stato().Lis_Ult_Costo, "005");
    EXPECT_EQ(finestra->stato().Ricavo_Perc_Margine, 2);
    // Taken from today's date, so the expected text is worked out the same way; the option for the
    // previous year shows one less.
    EXPECT_EQ(testo("Anno_Sel"), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(spunta("Ok_Es_Pre")->text(),
              QStringLiteral("Stampa Anche Esercizio %1").arg(QDate::currentDate().year() - 1));
    EXPECT_EQ(testo("Tp_CF"), "");
    EXPECT_EQ(testo("Tp_Ag"), "A");
    EXPECT_EQ(testo("Sep_Campo"), "124");
    // As an article mask, stars alone let any code through.
    EXPECT_EQ(testo("Sel_Su_Cod_Art"), QString(25, u'*'));
    EXPECT_TRUE(c<QRadioButton>("dstampa_1")->isChecked());
    EXPECT_EQ(c<QComboBox>("Deposito_Sel")->currentText(), "001 - Deposito Centrale");
    EXPECT_EQ(c<QComboBox>("Lav_Sel")->currentIndex(), 0);
    EXPECT_EQ(c<QComboBox>("Lav_Sel")->count(), 9);
    EXPECT_FALSE(c<QComboBox>("Lav_Sel")->isVisible());
    EXPECT_EQ(c<QLabel>("Ultima_riga")->text(), "Azienda di prova");
    EXPECT_EQ(c<QLabel>("Nome_Stampante")->text(), "Laser su LPT1:");
    auto* ok = c<QPushButton>("CmdOK");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(finestre.ultimi.Tipo_Lavoro, "0");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(AperturaStampeParametriche, ADefaultPositionBeyondTheListLeavesTheFirst) {
    definizione("PRIMA", "0001", "0315");
    definizione("SECONDA", "0001", "0315");
    QString campo07 = campo07Vuoto();
    // "3" asks for the fourth definition and the list has two, so the choice stays on the first
    // instead of ending up empty.
    campo07[4] = u'3';
    record007(campo07);
    apri();
    EXPECT_EQ(c<QComboBox>("Stampa_Sel")->currentText(), "PRIMA");
}

TEST_F(AperturaStampeParametriche, DefinitionDecidesThePeriodOverTheRecord) {
    // The record asks the period balances; a master-data definition turns them off.
    QString campo07 = campo07Vuoto();
    // Offsets 5 and 10 are the options that the definition has to override.
    campo07[5] = u'1';
    campo07[10] = u'1';
    definizione("ANAGRAFICA", "000102", "031545");
    // Read in pairs: columns 00, 01 and 45, with widths 03, 15 and 10. Code 45 is what sets this
    // definition apart from the one above.
    definizione("ASSEGNATI", "000145", "031510");
    record007(campo07);
    apri();
    ASSERT_EQ(c<QComboBox>("Stampa_Sel")->currentText(), "ANAGRAFICA");
    // The record asked for it, but a definition with no stock column wins and leaves the dates
    // empty too.
    EXPECT_FALSE(spunta("Saldi_Da_Mov")->isChecked());
    EXPECT_FALSE(spunta("Ok_Es_Pre")->isChecked());
    EXPECT_FALSE(c<QGroupBox>("Altre_Sel1")->isEnabled());
    EXPECT_FALSE(c<QGroupBox>("Altre_Sel2")->isEnabled());
    EXPECT_EQ(finestra->stato().Data_Da, "");
    // Another definition: code 45 ticks the period, and its year is the whole of Anno_Sel.
    c<QComboBox>("Stampa_Sel")->setCurrentText("ASSEGNATI");
    EXPECT_TRUE(c<QGroupBox>("Altre_Sel2")->isEnabled());
    EXPECT_TRUE(spunta("Saldi_Da_Mov")->isChecked());
    EXPECT_TRUE(spunta("Escludi_Art_Es_0")->isChecked());
    EXPECT_EQ(spunta("Escludi_Art_Es_0")->text(), "Escludi Articoli non assegnati");
    // Taken from the control and not from the clock, since the period has to follow the year
    // shown.
    const QString anno = testo("Anno_Sel");
    EXPECT_EQ(c<CampoData>("TData")->testoData(), "01/01/" + anno);
    EXPECT_EQ(c<CampoData>("TDataF")->testoData(), "31/12/" + anno);
    // The control shows day/month/year, while the state keeps the same date as year, month and day
    // without separators, the form that can be compared as text.
    EXPECT_EQ(finestra->stato().Data_A, anno + "1231");
    EXPECT_TRUE(c<QLineEdit>("Serie_Doc")->isEnabled());
}

TEST_F(AperturaStampeParametriche, FirstUseShowsTheOptionsOnceForEachMissingThing) {
    QStringList aperture;
    // Stands in for the options window. The database starts with neither the record nor a
    // definition, and each lack opens the options once; a definition appears on the second
    // opening, so the window can go on loading.
    finestre.modali[kFinestraPar_STAR] = [&](const Apertura& apertura) {
        aperture << apertura.Tipo_Lavoro;
        if (aperture.size() == 2)
            definizione("NUOVA", "0001", "0315");
        return QVariant();
    };
    apri();
    EXPECT_EQ(aperture, QStringList({"0", "0"}));
    // One record 007 must be there afterwards, not one for each opening.
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '007'")
                  .valore.value_or(0)
                  .toInt(),
              1);
    // A single message for two openings: it goes with the missing definitions, not with the
    // missing record.
    EXPECT_EQ(testi(), QStringList{"Non esistono stampe impostate. Segue l'input dei Parametri "
                                   "di Stampa"});
    EXPECT_EQ(a.dialoghi.voci().first().titolo, finestra->windowTitle());
    EXPECT_TRUE(finestra->caricata());
    EXPECT_EQ(c<QComboBox>("Stampa_Sel")->currentText(), "NUOVA");
}

TEST_F(AperturaStampeParametriche, NoDefinitionAfterTheOptionsClosesTheWindow) {
    // With the record present, the lack of definitions is the one reason left to open the options,
    // hence a single opening below.
    record007(campo07Vuoto());
    finestra = std::make_unique<FrmZqQXSTAR>(contesto(), lista());
    // The test's unique_ptr owns the window; if closing deleted it as well, it would be freed
    // twice.
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    finestra->show();
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraPar_STAR});
    EXPECT_FALSE(finestra->caricata());
    // The window may still be visible when show() returns, so the check lets events run until it
    // has closed.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !finestra->isVisible(); }));
}

TEST_F(AperturaStampeParametriche, NoDefinitionLeftAfterACommandClosesTheWindow) {
    // The options or the editor leave the family without definitions; the options shown
    // again either write one or are closed with nothing.
    struct Caso {
        const char* pulsante;
        QString svuota; // the window that deletes the definitions
        bool scritta;   // the options shown again write a definition
    };
    const Caso casi[] = {
        {"Cmd_Par", kFinestraPar_STAR, false},
        {"Crea_Stampa", kFinestraPar_Stam, false},
        {"Cmd_Par", kFinestraPar_STAR, true},
        {"Crea_Stampa", kFinestraPar_Stam, true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.pulsante) + (caso.scritta ? " written" : " closed"));
        a.esegui("DELETE FROM XX_PAR_STAMPE");
        // Done before apri(), so that the opening finds what it needs and the windows counted
        // below come from the button.
        definizioniEOpzioni();
        apri();
        // Drops what the opening recorded, so the checks see the effects of the command alone.
        finestre.aperte.clear();
        a.dialoghi.svuota();
        int opzioni = 0;
        const auto cancella = [this](const Apertura&) {
            a.esegui("DELETE FROM XX_PAR_STAMPE");
            return QVariant();
        };
        // The editor does nothing by default; the line after replaces it when the editor is the
        // one that deletes.
        finestre.modali[kFinestraPar_Stam] = [](const Apertura&) {
            return QVariant();
        };
        finestre.modali[caso.svuota] = cancella;
        // Replaces the handler just set when the options are the window that deletes, which is why
        // that case is handled again inside.
        finestre.modali[kFinestraPar_STAR] = [&](const Apertura& apertura) {
            ++opzioni;
            // With Cmd_Par the first opening is the command itself, which deletes, and the second
            // is the options shown again. With Crea_Stampa the editor has deleted already, so the
            // first opening is the one that may write.
            if (caso.svuota == kFinestraPar_STAR && opzioni == 1)
                return cancella(apertura);
            if (caso.scritta)
                definizione("NUOVA", "0001", "0315");
            return QVariant();
        };
        c<QPushButton>(caso.pulsante)->click();
        EXPECT_EQ(testi(), QStringList{"Non esistono stampe impostate. Segue l'input dei "
                                       "Parametri di Stampa"});
        EXPECT_EQ(finestre.aperte.last(), kFinestraPar_STAR);
        if (caso.scritta) {
            EXPECT_TRUE(finestra->isVisible());
            EXPECT_EQ(righe("Stampa_Sel"), QStringList{"NUOVA"});
        } else {
            // Closing goes through the event loop, so it has to be waited for.
            EXPECT_TRUE(QTest::qWaitFor([this] { return !finestra->isVisible(); }));
        }
        // Ends the window before the next turn empties the table and builds another.
        finestra.reset();
    }
}

TEST_F(AperturaStampeParametriche, AMissingTableOfDefinitionsIsReportedAndTheListStaysEmpty) {
    record007(campo07Vuoto());
    a.esegui("DROP TABLE XX_PAR_STAMPE");
    apri();
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    // The beginning alone is compared, because the database's own error text follows.
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        "La tabella <XX_PAR_STAMPE> non Esiste. Per crearla è opportuno passare per la funzione "
        "Scelta Azienda del Menu Tabelle. Errore nella Sub Leggi_Lista_STAMPE :\n\r"));
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(finestra->caricata());
    EXPECT_EQ(c<QComboBox>("Stampa_Sel")->count(), 0);
    // A table that cannot be read is not taken for an empty one: the window stays open and the
    // options are not shown.
    EXPECT_TRUE(finestre.aperte.isEmpty());
    // With no definition chosen, "Crea/Varia Stampe" opens the options, not the editor.
    c<QPushButton>("Crea_Stampa")->click();
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraPar_STAR});
}

TEST_F(AperturaStampeParametriche, ListsOfDocumentAndGiftTypes) {
    definizioniEOpzioni();
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('DDV', 'DDT vendita')");
    a.esegui("INSERT INTO OR_TIPODOC (cod_tipoord, des_tipoord) VALUES ('OCL', 'Ordine')");
    apri();
    // Warehouse and order types share one list, each group under its own heading line.
    EXPECT_EQ(righe("Doc_Sel"), QStringList({"----Per Movimenti Magazzino----", "DDV | DDT vendita",
                                             "----Per Mov.Impegni/Ordini----", "OCL | Ordine"}));
    // With no gift types in the database the entry for all of them is still there.
    EXPECT_EQ(righe("Omaggi_Sel"), QStringList{"TT - Tutti i tipi di Omaggio"});
    for (const char* nome : {"Doc_Sel", "Omaggi_Sel"})
        EXPECT_FALSE(c<QWidget>(nome)->isEnabled()) << nome;
}

TEST_F(AperturaStampeParametriche, CommandsOpenTheOptionsTheEditorAndTheCompanyChange) {
    definizioniEOpzioni();
    apri();
    // Not the first entry, so the check after the editor shows that the choice survives the list
    // being read again.
    c<QComboBox>("Stampa_Sel")->setCurrentIndex(1);
    finestre.modali[kFinestraPar_Stam] = [this](const Apertura&) {
        // The editor changes the chosen definition.
        a.esegui("UPDATE XX_PAR_STAMPE SET riga_campi = '0001020392', len_campi = '0315020808' "
                 "WHERE des_sta = 'DATI CONTABILI DA ARTICOLI'");
        return QVariant();
    };
    c<QPushButton>("Crea_Stampa")->click();
    ASSERT_EQ(finestre.aperture.size(), 1);
    // The editor is told which definition to open by its description.
    EXPECT_EQ(finestre.aperture.last().Filtro_Lista, "DATI CONTABILI DA ARTICOLI");
    EXPECT_EQ(c<QComboBox>("Stampa_Sel")->currentIndex(), 1);
    // The same entry is still chosen, but its columns are the new ones: the state was refreshed
    // from the database.
    EXPECT_EQ(finestra->stato().Campi_Stampa, "0001020392");

    // The options change the default group, read again after the options window.
    finestre.modali[kFinestraPar_STAR] = [this](const Apertura&) {
        QString campo07 = campo07Vuoto();
        // Offset 6 holds the quantity decimals, so Dec_Qta becomes 2.
        campo07[6] = u'2';
        record007(campo07);
        return QVariant();
    };
    c<QPushButton>("Cmd_Par")->click();
    EXPECT_EQ(finestre.aperte.last(), kFinestraPar_STAR);
    EXPECT_EQ(finestra->stato().Dec_Qta, 2);

    // Set before the click in place of a choice made in the window for changing company; on return
    // the caption shows the code before the name.
    stato.parametri.Azienda_Sel = QStringLiteral("002");
    c<QPushButton>("Cmd_Sce_Azi")->click();
    EXPECT_EQ(finestre.aperte.last(), kFinestraCambioAzienda);
    EXPECT_EQ(c<QLabel>("Ultima_riga")->text(), "Azienda:002 - Azienda di prova");
}

} // namespace
