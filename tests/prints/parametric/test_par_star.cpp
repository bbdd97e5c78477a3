/*
 * Drives the print options window against a test database and checks what it leaves in the tables.
 * The options live in one 30-character string, campo_07 of record '007', where the position of a
 * character gives its meaning; the tests store such a string, open the window, act on its controls
 * and read the string back. The built-in prints are rows of XX_PAR_STAMPE, and the scripted
 * dialogs record the messages and questions that writing them causes. Rows and answers are
 * prepared before the step that uses them, and the window is closed or confirmed before the saved
 * string is read.
 */
#include "prints/AmbienteParametriStampe.h"

#include "prints/parametric/windows/Par_STAR.h"
#include "prints/parametric/windows/Par_Stam.h"
#include "prints/parametric/windows/StampePredefinite.h"
#include "support/ControlliDiProva.h"

#include <QPushButton>

namespace {

// Fourteen option digits, a blank three-character group and a thirteen-character tail add up to
// the 30 characters saved when nothing has been set.
const QString kCampo07Nuovo = QString(14, '0') + "   " + QString(13, '0');

class OpzioniStampe : public AmbienteParametriStampe {
protected:
    // Owned here and null until apri runs, so the control helpers below work only after it.
    // Opening again replaces the previous window.
    std::unique_ptr<Par_STAR> finestra;

    void apri(const QString& tipoLavoro = QStringLiteral("0")) {
        Apertura apertura;
        apertura.Tipo_Lavoro = tipoLavoro;
        finestra = std::make_unique<Par_STAR>(contesto(apertura));
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QString testo(const QString& nome) { return c<QLineEdit>(nome)->text(); }
    // Stores the named built-ins in advance with their own field codes and widths. A name that is
    // not in kStampe matches nothing and is skipped without an error, so the spelling has to be
    // exact.
    void predefinite(std::initializer_list<const char*> nomi) {
        for (const char* nome : nomi)
            for (const auto& p : StampePredefinite::kStampe)
                if (QString::fromLatin1(p.nome) == QString::fromLatin1(nome))
                    definizione(p.nome, p.riga_campi, p.len_campi);
    }
    // Keeps the order of kStampe, because the tests compare this list entry by entry with the
    // recorded messages.
    QStringList nomiInseriti() const {
        QStringList nomi;
        for (const auto& p : StampePredefinite::kStampe)
            nomi << QStringLiteral("Inserita la stampa <%1> nella lista.").arg(p.nome);
        return nomi;
    }
};

TEST_F(OpzioniStampe, PrimoUsoCreaIlRecordEChiudendoSalvaTrentaCaratteri) {
    apri();
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '007'").toInt(), 1);
    EXPECT_EQ(testo("L_Art"), "");
    EXPECT_EQ(testo("Num_Dec_Qta"), "");
    finestra->close();
    EXPECT_EQ(campo07(), kCampo07Nuovo);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_STAMPE").toInt(),
              0); // the close box writes no built-in
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(OpzioniStampe, ControlliDalRecordESalvataggioPosizionePerPosizione) {
    // From the left: 1101 are four tick boxes, 3 the default print, 1 Saldi_Da_Mov, 2 the quantity
    // decimals, 0 and 1 two more boxes, 1 Num_Dec_Pz, 1 St_anno_Pre, 08 the L_Art width shown as
    // 8, 0 Ord_x_Descrizione, then the group in three characters. The letters fill positions 18 to
    // 30, so a shift or loss in the tail shows at once.
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_07) VALUES "
             "('007', 'resta', '11013120111080G1 ABCDEFGHIJKLM')");
    apri();
    EXPECT_TRUE(c<QCheckBox>("St_Art_Obso")->isChecked());
    EXPECT_TRUE(c<QCheckBox>("Escludi_Art_Es_0")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("St_Qta_x_Pezzatura")->isChecked());
    EXPECT_TRUE(c<QCheckBox>("St_Art_Con_Pezz")->isChecked());
    EXPECT_EQ(testo("Stampa_Predefinita"), "3");
    EXPECT_TRUE(c<QCheckBox>("Saldi_Da_Mov")->isChecked());
    EXPECT_EQ(testo("Num_Dec_Qta"), "2");
    EXPECT_FALSE(c<QCheckBox>("St_Riga_Sep")->isChecked());
    EXPECT_TRUE(c<QCheckBox>("St_a_Scelta")->isChecked());
    EXPECT_EQ(testo("Num_Dec_Pz"), "1");
    EXPECT_TRUE(c<QCheckBox>("St_anno_Pre")->isChecked());
    EXPECT_EQ(testo("L_Art"), "8");
    EXPECT_FALSE(c<QCheckBox>("Ord_x_Descrizione")->isChecked());
    EXPECT_EQ(testo("Grp_Default"), "G1");

    // The two clicks flip positions 1 and 14, turning 11013120111080 into 01013120111081. The
    // digits between them, the tail and campo_01 must survive the save.
    c<QCheckBox>("St_Art_Obso")->click();
    c<QCheckBox>("Ord_x_Descrizione")->click();
    scriviELascia(*finestra, "Grp_Default", "01", "L_Art");
    c<QPushButton>("CmdOK")->click(); // family "0" holds no print yet: the four built-ins
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(campo07(), "01013120111081" + QString("01 ") + "ABCDEFGHIJKLM");
    EXPECT_EQ(valore("SELECT campo_01 FROM XX_PAR_REGLUTEM WHERE cod_rec = '007'").toString(),
              "resta");
    EXPECT_EQ(testi(), nomiInseriti());
}

TEST_F(OpzioniStampe, CampiCorrettiInUscita) {
    // The correction differs by field: an L_Art of 30 or 0 falls back to 10, while 9 quantity
    // decimals come down to 6. Empty or blank decimals become 0. None of this shows a message.
    const struct {
        const char* campo;
        const char* scritto;
        const char* dopo;
    } casi[] = {
        {"L_Art", "8", "8"},      {"L_Art", "30", "10"},     {"L_Art", "0", "10"},
        {"L_Art", "25", "25"},    {"Num_Dec_Qta", "9", "6"}, {"Num_Dec_Qta", "", "0"},
        {"Num_Dec_Pz", "4", "4"}, {"Num_Dec_Pz", " ", "0"},  {"Stampa_Predefinita", "2", "2"}};
    apri();
    for (const auto& caso : casi) {
        // The correction belongs to leaving the field, so the focus goes to another control before
        // the text is read.
        scriviELascia(*finestra, caso.campo, caso.scritto, "Grp_Default");
        EXPECT_EQ(testo(caso.campo), caso.dopo) << caso.campo << " " << caso.scritto;
    }
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(OpzioniStampe, LarghezzaArticoloEGruppoNelRecord) {
    // Positions 12 and 13 hold the width in two digits, 14 the sort flag and 15 to 17 the group
    // filled with blanks, so 8 and 01 give 08, 0 and "01 ". An empty width is stored as 00 and
    // comes back as 10.
    const struct {
        const char* lArt; // typed, not left
        const char* gruppo;
        const char* posizioni12a17;
        const char* rilettoLArt;
        const char* rilettoGruppo;
    } casi[] = {{"8", "01", "08001 ", "8", "01"},
                {"12", "2", "1202  ", "12", "2"},
                {"", "", "000   ", "10", ""},
                {"25", "ABC", "250ABC", "25", "ABC"}};
    for (const auto& caso : casi) {
        // Deleting the record makes each case start from the defaults and not from the width and
        // group saved by the case before.
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '007'");
        apri();
        // setText changes the text without leaving the field, so these values reach the save
        // without the correction made on leaving.
        c<QLineEdit>("L_Art")->setText(caso.lArt);
        c<QLineEdit>("Grp_Default")->setText(caso.gruppo);
        finestra->close();
        EXPECT_EQ(campo07().mid(11, 6), caso.posizioni12a17) << caso.lArt;
        apri();
        EXPECT_EQ(testo("L_Art"), caso.rilettoLArt) << caso.lArt;
        EXPECT_EQ(testo("Grp_Default"), caso.rilettoGruppo) << caso.gruppo;
        finestra->close();
    }
}

TEST_F(OpzioniStampe, DecimaliEStampaPredefinitaNelleLoroPosizioni) {
    apri();
    c<QLineEdit>("Num_Dec_Qta")->setText("2");
    c<QLineEdit>("Num_Dec_Pz")->setText("5");
    c<QLineEdit>("Stampa_Predefinita")->setText("3");
    finestra->close();
    // The default print 3 sits at position 5, the quantity decimals 2 at position 7 and the 5 of
    // Num_Dec_Pz at position 10.
    EXPECT_EQ(campo07(), "0000302005" + QString(4, '0') + "   " + QString(13, '0'));
}

TEST_F(OpzioniStampe, DefaultChiedePerOgniPredefinitaEsistente) {
    predefinite({"ANAGRAFICA ARTICOLI PRIMA PARTE", "ANAGRAFICA ARTICOLI SECONDA PARTE",
                 "DATI CONTABILI DA ARTICOLI", "DATI CONTABILI DA ORDINI E IMPEGNI"});
    // All the stored prints get the same marker values, so a row that still holds 0001 and 0303
    // afterwards was not overwritten.
    a.esegui("UPDATE XX_PAR_STAMPE SET riga_campi = '0001', len_campi = '0303', riga_fil = "
             "'001000000000000'");
    apri();
    // One answer for each built-in, in the order of kStampe: the first and third are overwritten,
    // the second and fourth keep their markers. An accepted overwrite adds no message, hence four
    // entries in all.
    for (bool si : {true, false, true, false})
        a.dialoghi.rispondi(si);
    c<QPushButton>("Cmd_Par_Default")->click();
    ASSERT_EQ(a.dialoghi.voci().size(), 4);
    for (int k = 0; k < 4; ++k) {
        const auto& voce = a.dialoghi.voci().at(k);
        EXPECT_EQ(voce.testo, QStringLiteral("La Stampa <%1> già esiste in archivio.\n\rVuoi "
                                             "Sovrascriverla ?")
                                  .arg(StampePredefinite::kStampe[static_cast<size_t>(k)].nome));
        EXPECT_EQ(voce.titolo, "Salva Stampa");
        EXPECT_TRUE(voce.domanda);
    }
    EXPECT_EQ(colonnaStampa("riga_campi", "ANAGRAFICA ARTICOLI PRIMA PARTE").toString(),
              "000102030708091516242617");
    EXPECT_EQ(colonnaStampa("riga_fil", "ANAGRAFICA ARTICOLI PRIMA PARTE").toString(),
              "001000000000000"); // never written by the built-ins
    EXPECT_EQ(colonnaStampa("riga_campi", "ANAGRAFICA ARTICOLI SECONDA PARTE").toString(), "0001");
    EXPECT_EQ(colonnaStampa("len_campi", "DATI CONTABILI DA ARTICOLI").toString(),
              "031502080403100810081008100810");
    EXPECT_EQ(colonnaStampa("len_campi", "DATI CONTABILI DA ORDINI E IMPEGNI").toString(), "0303");
}

TEST_F(OpzioniStampe, UnaPredefinitaEliminataTornaSenzaDomanda) {
    predefinite({"ANAGRAFICA ARTICOLI PRIMA PARTE", "ANAGRAFICA ARTICOLI SECONDA PARTE",
                 "DATI CONTABILI DA ORDINI E IMPEGNI"});
    apri();
    // Three answers for the three prints that exist. The absent one, third in kStampe, is inserted
    // without a question and takes no answer, so none may be left at the end.
    for (int k = 0; k < 3; ++k)
        a.dialoghi.rispondi(false);
    c<QPushButton>("Cmd_Par_Default")->click();
    EXPECT_EQ(a.dialoghi.voci().at(2).testo,
              "Inserita la stampa <DATI CONTABILI DA ARTICOLI> nella lista.");
    EXPECT_EQ(a.dialoghi.voci().at(2).titolo, "Parametri per stampe parametriche articoli");
    EXPECT_EQ(colonnaStampa("riga_campi", "DATI CONTABILI DA ARTICOLI").toString(),
              "000103927172227475767788899091");
    EXPECT_TRUE(colonnaStampa("riga_fil", "DATI CONTABILI DA ARTICOLI").isNull());
    EXPECT_EQ(a.dialoghi.risposteResidue(), 0);
}

TEST_F(OpzioniStampe, RitornoScriveLePredefiniteSoloSeLaFamigliaEVuota) {
    // Another family's print does not count: the window works in its own family "0".
    a.esegui("INSERT INTO XX_PAR_STAMPE VALUES ('1', 'MODELLO', '52', '', 'a.rtf')");
    apri();
    c<QPushButton>("CmdOK")->click();
    EXPECT_EQ(testi(), nomiInseriti());
    for (const auto& p : StampePredefinite::kStampe) {
        EXPECT_EQ(colonnaStampa("len_campi", p.nome).toString(), p.len_campi) << p.nome;
        EXPECT_TRUE(colonnaStampa("riga_fil", p.nome).isNull()) << p.nome;
    }

    a.dialoghi.svuota();
    // One surviving print of family "0" is enough to keep CmdOK from writing the built-ins, so the
    // deleted ones stay deleted.
    a.esegui("DELETE FROM XX_PAR_STAMPE WHERE des_sta <> 'DATI CONTABILI DA ARTICOLI'");
    apri();
    c<QPushButton>("CmdOK")->click();
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(Leggi_Lista_XX_PAR_STAMPE(a.azienda, "0").valore,
              QStringList{"DATI CONTABILI DA ARTICOLI"});
}

TEST_F(OpzioniStampe, PredefinitaRifiutataMostraLErroreENonInserita) {
    // The abort hits the second insert alone. Its entry in the messages is the error in place of
    // the confirmation, and the remaining built-ins are still written, which makes four messages.
    a.esegui("CREATE TRIGGER rifiuta_seconda BEFORE INSERT ON XX_PAR_STAMPE "
             "WHEN NEW.des_sta = 'ANAGRAFICA ARTICOLI SECONDA PARTE' "
             "BEGIN SELECT RAISE(ABORT, 'seconda rifiutata'); END");
    apri();
    c<QPushButton>("Cmd_Par_Default")->click();
    const QStringList t = testi();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t.at(0), "Inserita la stampa <ANAGRAFICA ARTICOLI PRIMA PARTE> nella lista.");
    EXPECT_TRUE(t.at(1).startsWith(
        "Si è verificato il seguente errore nella Sub Scrive_su_XX_PAR_STAMPE :"));
    EXPECT_TRUE(t.at(1).contains("seconda rifiutata"));
    EXPECT_EQ(t.at(2), "Inserita la stampa <DATI CONTABILI DA ARTICOLI> nella lista.");
    EXPECT_TRUE(colonnaStampa("des_sta", "ANAGRAFICA ARTICOLI SECONDA PARTE").isNull());
}

TEST_F(OpzioniStampe, CreaApreLEditorPerUnaStampaNuova) {
    // Thirteen zeros put the 1 at position 14 and the group at 15 to 17, the stretch read back
    // with mid(13, 4) once the editor has returned.
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_07) VALUES ('007', ?)",
             {QString(13, '0') + "1" + "G1 " + QString(13, '0')});
    // Takes the place of the editor and returns an empty value at once, so the click comes back
    // and the recorded opening can be examined.
    finestre.modali[kFinestraPar_Stam] = [](const Apertura&) {
        return QVariant();
    };
    apri();
    c<QPushButton>("Crea_stampa_Par")->click();
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraPar_Stam});
    ASSERT_EQ(finestre.aperture.size(), 1);
    EXPECT_EQ(finestre.aperture.at(0).Filtro_Lista, "");
    EXPECT_EQ(testo("Grp_Default"), "G1");
    finestra->close();
    EXPECT_EQ(campo07().mid(13, 4), "1G1 ");
}

} // namespace
