/*
 * Drives the oil register's parameter window through its widgets and checks what it leaves in
 * record "009" of XX_PAR_REGLUTEM. The fixture opens the window, fills fields by object name and
 * moves the focus so that the checks on leaving a field run; the columns are read back once the
 * window has closed. Answers to dialogs are queued before the action that asks, and messages pile
 * up in the same recorder until svuota() empties it. Apart from the two tests about a missing
 * record, each test inserts one first, because opening without it raises a question.
 */
#include "AmbienteFinestreOlio.h"
#include "support/ControlliDiProva.h"

#include "core/FiltriTasti.h"
#include "oil/Par_ROli.h"
#include "oil/telematic/Q_OlPaEx.h"
#include "support/DatabaseDiProva.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kDomandaPredefiniti = "Non Esistono Parametri Predefiniti. Vuoi Caricare quelli "
                                    "Consigliati dalla Procedura ?";

class FinestraParametriOlio : public AmbienteFinestreOlio, protected ControlliDiProva {
protected:
    // Owned by the fixture: a second apri() replaces, and so destroys, the window of the first.
    std::unique_ptr<Par_ROli> finestra;

    void apri() {
        finestra = std::make_unique<Par_ROli>(contesto(), lista());
        mostraFinestraDiProva(finestra.get());
    }
    // Root under which ControlliDiProva looks up the widgets, so apri() has to come before any
    // lookup by name.
    QWidget* radice() const override { return finestra.get(); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    void clic(const QString& nome) { c<QAbstractButton>(nome)->click(); }
    // setText alone does not leave the field; the move to poi does, and that triggers the exit
    // checks. poi must therefore be a different widget from nome. A refused value can pull the
    // focus back to the field it came from.
    void scrivi(const QString& nome, const QString& t, const QString& poi = "Gruppo_M_4") {
        campo(nome)->setFocus();
        campo(nome)->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    // A record "009" whose campo_07 says it was saved by the window, so nothing is asked.
    void recordSalvato(const QString& campo04 = "00/00/00000,916") {
        // campo_04 packs two values without a separator: ten characters of date, then the density,
        // so "00/00/00000,916" is an empty date followed by "0,916". campo_07 is 30 characters
        // long, and its last one is the "saved" mark.
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, "
                 "campo_05, campo_06, campo_07) VALUES ('009', '', '', '', ?, '', '', ?)",
                 {campo04, QString(29, '0') + "1"});
    }
    // The number is padded to two digits, so 7 reads campo_07.
    QString campoRecord(int n) {
        return valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'")
                          .arg(n, 2, 10, QLatin1Char('0')))
            .toString();
    }
};

TEST_F(FinestraParametriOlio, SenzaRecordLoCreaEProponeITipiConsigliati) {
    // Queued before apri() because the question is raised while the window is opening.
    a.dialoghi.rispondi(true);
    apri();
    ASSERT_EQ(testi(), QStringList{kDomandaPredefiniti});
    EXPECT_EQ(a.dialoghi.voci().first().titolo, "Documenti esclusi dalla Stampa");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'").toInt(), 1);
    EXPECT_EQ(finestra->windowTitle(),
              "Parametri per la Gestione del Registro di Carico/Scarico Olio con q/lutem");
    EXPECT_EQ(campo("Cod_Doc_13")->text(), "0,916");
    EXPECT_EQ(c<CampoData>("Dt_Ult_Agg_Pro")->testoData(), "00/00/0000");
    finestra->close();

    // The codes sit in three-character slots padded with blanks to 30 characters: "SP ", "TP ",
    // two empty slots, "061", "061", then four more empty slots.
    EXPECT_EQ(campoRecord(1), "SP TP       061061" + QString(12, ' '));
    EXPECT_EQ(campoRecord(2), "001CSM" + QString(24, ' '));
    EXPECT_EQ(campoRecord(7).size(), 30);
    EXPECT_EQ(campoRecord(7).right(1), "1");
    a.dialoghi.svuota();
    // Reopening shows that the mark written at the end of campo_07 is enough to stop the question
    // from being asked again.
    apri();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraParametriOlio, IntervalloEDensitaAllUscitaEInArchivio) {
    recordSalvato();
    // The rows share one record, so the second row has to blank out the 5000 saved by the first.
    // 5000 is below 10000 and draws the warning, yet it is still stored; an empty interval becomes
    // 000000 without any warning. An empty or zero density falls back to 0,916, while 0,92 is kept
    // as typed.
    const struct {
        const char* intervallo;
        const char* densita;
        bool avviso;
        const char* campo07; // characters 24-29
        const char* campo04; // whole field
    } casi[] = {
        {"5000", "", true, "005000", "00/00/00000,916"},
        {"", "0", false, "000000", "00/00/00000,916"},
        {"20000", "0,92", false, "020000", "00/00/00000,92"},
    };
    for (const auto& caso : casi) {
        a.dialoghi.svuota();
        apri();
        scrivi("Cod_Doc_12", caso.intervallo);
        scrivi("Cod_Doc_13", caso.densita);
        EXPECT_EQ(testi(), caso.avviso ? QStringList{"Si Sconsigliano Tempi di aggiornamento "
                                                     "inferiore a <10000 millisecondi>."}
                                       : QStringList{})
            << caso.intervallo;
        finestra->close();
        // mid() counts from zero, so position 23 is character 24; the interval fills six digits
        // there and 5000 reads back as 005000.
        EXPECT_EQ(campoRecord(7).mid(23, 6), caso.campo07) << caso.intervallo;
        EXPECT_EQ(campoRecord(4), caso.campo04) << caso.densita;
        // Saving also refreshes the parameters held in memory, not just the table. mid(10) skips
        // the date and leaves the density.
        EXPECT_EQ(parametri.Densita_Olio, QString(caso.campo04).mid(10)) << caso.densita;
    }
}

// The OK button and the close box differ here: OK refuses the combination and keeps the window
// open, while closing stores it unchecked.
TEST_F(FinestraParametriOlio, RaggruppaSenzaStampaUnicaRestaAperta) {
    recordSalvato();
    apri();
    c<QCheckBox>("Somma_Per_Origine")->setChecked(true);
    clic("CmdOK");
    EXPECT_EQ(testi(), QStringList{"La scelta <Raggruppa i depositi per Categoria> è ammessa "
                                   "solo congiuntamente con la <Stampa unica per tutti i "
                                   "depositi>"});
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("Somma_Per_Origine"));
    // The close box saves without the checks.
    a.dialoghi.svuota();
    finestra->close();
    EXPECT_TRUE(testi().isEmpty());
    // The second character of campo_07 carries the Somma_Per_Origine box, so the combination OK
    // had refused is now in the record.
    EXPECT_EQ(campoRecord(7).left(2), "01");
}

TEST_F(FinestraParametriOlio, TipoDocumentoDiQuattroCaratteriNonSiScrive) {
    recordSalvato();
    apri();
    for (int k = 0; k < 12; ++k) {
        campo(QString("Cod_Doc_%1").arg(k))->clear();
        // One key event is sent per character, so the limit is met the way a user meets it: A, B
        // and C are taken and D is dropped. The loop stops at Cod_Doc_11 because 12 and 13 hold
        // the interval and the density, which are longer than three characters.
        QTest::keyClicks(campo(QString("Cod_Doc_%1").arg(k)), "ABCD");
        EXPECT_EQ(campo(QString("Cod_Doc_%1").arg(k))->text(), "ABC") << k;
    }
}

TEST_F(FinestraParametriOlio, TipiDocumentoEGruppiAllUscita) {
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('SP', 'Sfridi')");
    a.esegui("INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('OLI', 'Oli')");
    a.esegui("INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES "
             "('OLI', 'SFU', 'Sfusi')");
    recordSalvato();
    apri();
    // Lower case and a trailing blank still find type "SP", and its description appears beside the
    // field.
    scrivi("Cod_Doc_0", "sp ", "Cod_Doc_1");
    EXPECT_EQ(c<QLabel>("Des_Doc_0")->text(), "Sfridi");
    // An unknown type costs the user the text but not the place: the field is emptied and takes
    // the focus back.
    scrivi("Cod_Doc_1", "XX", "Cod_Doc_2");
    EXPECT_EQ(testi(), QStringList{"Il Tipo documento Indicato non Esiste."});
    EXPECT_EQ(campo("Cod_Doc_1")->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), campo("Cod_Doc_1"));
    a.dialoghi.svuota();

    // A subgroup has no meaning before its group is known, so it is emptied silently. The check
    // after the next step expects just the group's own message, which also proves that nothing was
    // reported here.
    scrivi("Gruppo_M_1", "SFU", "Gruppo_M_2");
    EXPECT_EQ(campo("Gruppo_M_1")->text(), "") << "no group yet";
    scrivi("Gruppo_M_0", "ZZZ", "Gruppo_M_1");
    EXPECT_EQ(testi(), QStringList{"Il gruppo indicato non esiste"});
    scrivi("Gruppo_M_0", "OLI", "Gruppo_M_1");
    scrivi("Gruppo_M_1", "SFU", "Gruppo_M_2");
    // OLI has SFU as its sole subgroup, so CON is refused. The refusal must leave the valid
    // neighbour in Gruppo_M_1 alone.
    scrivi("Gruppo_M_2", "CON", "Gruppo_M_3");
    EXPECT_EQ(testi().last(), "Il sottogruppo indicato non esiste");
    EXPECT_EQ(campo("Gruppo_M_1")->text(), "SFU");
    EXPECT_EQ(campo("Gruppo_M_2")->text(), "");
    finestra->close();
    // Group and subgroup take the first two slots of campo_03; the other eight stay blank, 24
    // characters in all.
    EXPECT_EQ(campoRecord(3), "OLISFU" + QString(24, ' '));
}

// Saving must not put back values that were read at opening and have since been changed by someone
// else.
TEST_F(FinestraParametriOlio, CodiceProduttoreEModificheAltruiConservate) {
    recordSalvato("01/02/20260,916");
    apri();
    scrivi("Cod_Produttore", "ABC123", "Cod_Doc_0");
    // Meanwhile the cellar posting writes its seal numbers and the fill view its date.
    Db altra = a.database.apri(AmbienteTools::kAzienda);
    // Written through a second connection while the window still holds the old date, 01/02/2026,
    // and an empty campo_05.
    ASSERT_TRUE(altra
                    .esegui("UPDATE XX_PAR_REGLUTEM SET campo_05 = '00000000120000000340', "
                            "campo_04 = '15/03/20260,916' WHERE cod_rec = '009'")
                    .ok());
    finestra->close();
    EXPECT_EQ(campoRecord(6), "ABC123");
    EXPECT_EQ(campoRecord(5), "00000000120000000340");
    // The user never touched the date, so the newer one in the table survives the save, with the
    // density still behind it.
    EXPECT_EQ(campoRecord(4), "15/03/20260,916");
}

// Counterpart of the previous test: the stored date changes in the meantime as well, but this time
// the user has typed one, and 10/04/2026 replaces 15/03/2026.
TEST_F(FinestraParametriOlio, DataCambiataDallUtenteVinceSuQuellaSalvata) {
    recordSalvato("01/02/20260,916");
    apri();
    scrivi("Dt_Ult_Agg_Pro", "10/04/2026", "Cod_Doc_0");
    Db altra = a.database.apri(AmbienteTools::kAzienda);
    ASSERT_TRUE(altra
                    .esegui("UPDATE XX_PAR_REGLUTEM SET campo_04 = '15/03/20260,916' "
                            "WHERE cod_rec = '009'")
                    .ok());
    finestra->close();
    EXPECT_EQ(campoRecord(4), "10/04/20260,916");
}

TEST_F(FinestraParametriOlio, RecordNonCreabileChiudeSenzaSalvare) {
    // The trigger aborts each INSERT on the table, so the window cannot create its missing record.
    a.esegui("CREATE TRIGGER blocca BEFORE INSERT ON XX_PAR_REGLUTEM "
             "BEGIN SELECT RAISE(ABORT, 'bloccato'); END");
    finestra = std::make_unique<Par_ROli>(contesto(), lista());
    // The unique_ptr owns the window; if closing deleted it too, it would be freed twice.
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(finestra->caricata());
    ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
    EXPECT_TRUE(testi().first().startsWith("Si è verificato il seguente errore nella Sub "));
    finestra->show();
    // The window closes itself from the event loop after being shown, so the test polls instead of
    // checking at once.
    QTRY_VERIFY(!finestra->isVisible());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'").toInt(), 0);
}

TEST_F(FinestraParametriOlio, AggiornaCodiciIstatContaLeAnagraficheConCodiceSian) {
    recordSalvato();
    // C00001 and C00002 get a code that differs from their own, C00003 gets NULL and is not
    // counted: hence 2.
    for (const char* codice : {"C00001", "C00002", "C00003"})
        a.esegui(
            "INSERT INTO CA_ANAGRAFICHE (cod_anagra, sig_tel2_fis) VALUES (?, ?)",
            {codice, QString(codice) == "C00003" ? QVariant() : QVariant("S" + QString(codice))});
    apri();
    a.dialoghi.rispondi(false); // the ISTAT update's own question
    clic("CMD_Istat");
    EXPECT_EQ(testi().last(), "Ci sono n.  2 Anagrafiche con <Codice Soggetto SIAN> diverso dal "
                              "<Codice Anagrafica> di q/");
    EXPECT_EQ(c<QLabel>("pannello")->text(), "");
}

TEST_F(FinestraParametriOlio, AggiornaCodiciSoggettoDalFileScelto) {
    recordSalvato();
    // The table holds the number with leading zeros and the file holds it without them, so the
    // match depends on the two forms being treated as equal.
    a.esegui("INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_piva) VALUES ('C00001', '00123456789')");
    a.esegui("INSERT INTO CA_ANAGRAFICHE_STO (cod_anagra, cod_piva) VALUES ('C00001', "
             "'00123456789')");
    const QString file = cartella.filePath("scelto.csv");
    {
        // The inner scope closes the file, which flushes its content to disk before the window
        // reads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Codice Soggetto;CF/PI\r\nS001;123456789;VALIDO;Rossi\r\n");
    }
    apri();
    // Refusing the question moves the focus on to CMD_Stati and never reaches the file dialog.
    a.dialoghi.rispondi(false);
    clic("Cmd_Sogg");
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("CMD_Stati"));
    EXPECT_TRUE(a.dialoghi.richiesteFile().isEmpty());
    // The second run needs both queued: first the confirmation, then the file to choose.
    a.dialoghi.rispondi(true);
    a.dialoghi.scegliFile(file);
    clic("Cmd_Sogg");
    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 1);
    EXPECT_TRUE(a.dialoghi.richiesteFile().first().apertura);
    EXPECT_EQ(a.dialoghi.richiesteFile().first().nomeFile, "esportaDati.csv");
    EXPECT_EQ(QDir(a.dialoghi.richiesteFile().first().cartella), QDir(cartella.path()));
    EXPECT_EQ(
        valore("SELECT sig_tel2_fis FROM CA_ANAGRAFICHE WHERE cod_anagra = 'C00001'").toString(),
        "S001");
    EXPECT_EQ(testi().last(), "Sono state aggiornate n.  1 Anagrafiche. Controllare il file di "
                              "log <" +
                                  QDir(cartella.path()).filePath("Export.Log") +
                                  "> delle anagrafiche non trovate");
    EXPECT_EQ(a.dialoghi.voci().last().titolo, finestra->windowTitle());
}

TEST_F(FinestraParametriOlio, ProgressiviRicaricaIlRecordSalvato) {
    recordSalvato();
    apri();
    scrivi("Gruppo_M_4", "XYZ", "Cod_Doc_0");
    // Takes the place of the nested modal window and changes the record while the parameter window
    // waits for it to return.
    finestre.modali.insert(kFinestraQ_OlPaEx, [this](const Apertura&) {
        a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_03 = 'OLISFUCON' WHERE cod_rec = '009'");
        return QVariant();
    });
    clic("Cmd_Par");
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraQ_OlPaEx});
    EXPECT_EQ(campo("Gruppo_M_0")->text(), "OLI");
    EXPECT_EQ(campo("Gruppo_M_2")->text(), "CON");
    // The nine stored characters fill slots 0 to 2, so after the reload Gruppo_M_4 follows the
    // record and is empty.
    EXPECT_EQ(campo("Gruppo_M_4")->text(), "");
}

TEST_F(FinestraParametriOlio, VerificaEAggiornaCodiciStati) {
    recordSalvato();
    a.esegui("INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_piva, Cod_naz, flg_piva_ver, "
             "val_campo_libero9) VALUES ('C00001', '00000000000', 'IT', '1', 1)");
    apri();
    // A refusal must leave the number in place; the same click is then repeated with consent.
    a.dialoghi.rispondi(false);
    clic("Cmd_VerPI");
    EXPECT_EQ(testi(), QStringList{"Confermi la rimozione della P.Iva <00000000000> sulle "
                                   "Anagrafiche Comuni dei clienti privati già trasmesse al "
                                   "SIAN ?"});
    EXPECT_EQ(a.dialoghi.voci().first().titolo, "Avvertenza");
    EXPECT_FALSE(valore("SELECT cod_piva FROM CA_ANAGRAFICHE").isNull());
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    clic("Cmd_VerPI");
    EXPECT_EQ(testi().last(), "Sono state allineate n.  1 Anagrafiche di q/");
    EXPECT_TRUE(valore("SELECT cod_piva FROM CA_ANAGRAFICHE").isNull());
    // Besides clearing the number, the accepted run moves this field from 1 to 3.
    EXPECT_EQ(valore("SELECT val_campo_libero9 FROM CA_ANAGRAFICHE").toInt(), 3);

    a.dialoghi.svuota();
    a.dialoghi.rispondi(false); // the nations update's own question
    clic("CMD_Stati");
    EXPECT_EQ(testi(), QStringList{"Confermi l'operazione ?"});
    EXPECT_EQ(c<QLabel>("pannello")->text(), "");
}

} // namespace
