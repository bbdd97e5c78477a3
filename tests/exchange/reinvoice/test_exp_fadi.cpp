/*
 * Opens the ExpFadi window on a test database, types into its boxes and compares what it shows
 * with what XX_PAR_EXPORT holds. The window reads its parameter record on opening, so a test
 * stores the record first and then calls apri; calling apri again replaces the window and reads
 * the record afresh. The menu variant selects the record, and together with the layout in campo_08
 * it decides which boxes appear. The closing test checks the week calculation alone and needs
 * neither window nor database.
 */
#include "exchange/NomeFileRifiutato.h"

#include "core/ParametriGenerali.h"
#include "exchange/reinvoice/ExpFadi.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "platform/IniFile.h"
#include "support/ControlliDiProva.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class FinestraExpFadi : public StatoSuiteDiProva, public ControlliDiProva {
protected:
    std::unique_ptr<ExpFadi> finestra;

    QWidget* radice() const override { return finestra.get(); }

    // A failed connection ends the setup at once, because the statements below need the database.
    // XX_PAR_EXPORT is left empty, so a test has just the parameter record it inserts or the one
    // the window creates.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(connettiStato(QStringLiteral("Azienda di prova")));
        for (const char* t : {"XX_PAR_EXPORT", "MG_DEPOSITI"})
            a.esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                 "('001', 0, 'Sede'), ('002', 0, 'Filiale'), ('003', 1, 'Terzi')");
    }
    // Columns not listed in the INSERT, such as campo_06, stay NULL; the refused-save test relies
    // on that to show that nothing was written. The values are bound in the order of the question
    // marks, not in the order of this method's arguments.
    void record(const QString& codRec, const QString& tracciato, const QString& campo5 = QString(),
                const QString& campo10 = QString()) {
        a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_05, "
                 "campo_08, campo_09, campo_10) VALUES (?, 'Prova', '/tmp/', 'N.TXT', ?, ?, "
                 "'16-10-0041', ?)",
                 {codRec, campo5, tracciato, campo10});
    }
    // Assigning the new window destroys the previous one, so control pointers taken before a
    // second apri must not be used after it.
    void apri(qint16 variante, const QString& lavoro = QString()) {
        Apertura apertura;
        apertura.Tipo_Lavoro = lavoro;
        apertura.Variante_Menu = variante;
        finestra = std::make_unique<ExpFadi>(ContestoFinestra(stato, finestre, parametri, apertura,
                                                              ContestoFinestra::Origine::Menu));
        // The unique_ptr owns the window; with delete-on-close set, closing it would free it a
        // second time.
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        finestra->show();
        // Lets the pending show and focus events run before the test reads the controls.
        QApplication::processEvents();
    }
    QLineEdit* box(int n) { return c<QLineEdit>(QStringLiteral("Tx_Par_Tra_%1").arg(n)); }
    // Pads the column number to two digits, so 1 reads campo_01 and 11 reads campo_11. A missing
    // value and a stored NULL both come back as "<Null>", which keeps them distinct from an empty
    // string.
    QString campo(const QString& codRec, int n) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto v =
            a.azienda.scalare(QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = ?")
                                  .arg(n, 2, 10, QLatin1Char('0')),
                              {codRec});
        return v.valore && !v.valore->isNull() ? v.valore->toString() : QStringLiteral("<Null>");
    }
};

TEST_F(FinestraExpFadi, PrimaAperturaCreaIlRecordInModifica) {
    // With the table gone, opening the window has to create the table as well as record "020".
    a.esegui("DROP TABLE XX_PAR_EXPORT");
    apri(1);
    EXPECT_EQ(testo("Vr_Prg"), QStringLiteral("Ver. 02/2015"));
    EXPECT_EQ(campo("020", 1), QStringLiteral("Rifatturazione FILKOVAD"));
    EXPECT_EQ(campo("020", 11), QStringLiteral("<Null>"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("Rifatturazione FILKOVAD"));
    // While Varia_Par is ticked the parameters can be edited and the run button is locked;
    // clearing it below reverses both.
    EXPECT_TRUE(casella("Varia_Par")->isChecked());
    EXPECT_FALSE(c<QPushButton>("Ricerca_DDT")->isEnabled());
    EXPECT_TRUE(c<QCheckBox>("Flg_Grp")->isEnabled());
    EXPECT_EQ(box(0)->text(), QStringLiteral("0"));
    EXPECT_EQ(box(13)->text(), QStringLiteral("0"));
    EXPECT_FALSE(c<QCheckBox>("Flg_Grp")->isChecked());

    casella("Varia_Par")->setChecked(false);
    EXPECT_TRUE(c<QPushButton>("Ricerca_DDT")->isEnabled());
    EXPECT_FALSE(c<QCheckBox>("Flg_Grp")->isEnabled());
}

TEST_F(FinestraExpFadi, CaselleDelModoEDelTracciato) {
    struct Caso {
        qint16 variante;
        QString codRec, tracciato;
        bool filtro, fattura, filiale, listino;
    };
    // Layout "03" turns N_DDT_2 into a filter and "00" into an invoice number, while "05" hides
    // it. The record code follows the variant alone: 1 gives "020", 2 gives "021", 3 gives "022".
    const QList<Caso> casi{
        {2, "021", "03", true, false, false, false},  {2, "021", "00", false, true, false, false},
        {2, "021", "05", false, false, false, false}, {3, "022", "02", false, false, true, false},
        {1, "020", "04", false, false, true, true},
    };
    for (const Caso& caso : casi) {
        // Several cases share a record code, so the row of the previous case has to go before the
        // next is inserted.
        a.esegui("DELETE FROM XX_PAR_EXPORT");
        record(caso.codRec, caso.tracciato);
        apri(caso.variante);
        // isHidden reports the control's own state, whereas isVisible would also depend on its
        // parents being shown.
        const bool nDdt2 = !c<QWidget>("N_DDT_2")->isHidden();
        EXPECT_EQ(nDdt2, caso.filtro || caso.fattura) << caso.tracciato.toStdString();
        if (caso.filtro) {
            EXPECT_EQ(testo("Lb_N_DDT_2"), QStringLiteral("Filtro su Descr.Sede"));
            // The rule of the box acts when the focus moves on to Dt_0: twelve typed characters
            // end up as ten, in capitals.
            scrivi("N_DDT_2", "macelleria x", "Dt_0");
            EXPECT_EQ(testo("N_DDT_2"), QStringLiteral("MACELLERIA"));
        }
        if (caso.fattura) {
            EXPECT_EQ(testo("Lb_N_DDT_2"), QStringLiteral("N.Fattura di Rif.to"));
        }
        EXPECT_EQ(!box(10)->isHidden(), caso.filiale) << caso.tracciato.toStdString();
        EXPECT_EQ(!box(12)->isHidden(), caso.listino) << caso.tracciato.toStdString();
        EXPECT_EQ(c<QWidget>("Alfa_DDT_2")->isHidden(), caso.variante == 2);
        EXPECT_EQ(finestra->selezioneCorrente().codRec, caso.codRec);
    }
}

TEST_F(FinestraExpFadi, RegoleDelleCaselleAllUscita) {
    record("020", "00", QString(), QStringLiteral("1"));
    apri(1);
    // A stored campo_10 of "1" does not tick the group box.
    EXPECT_FALSE(c<QCheckBox>("Flg_Grp")->isChecked());
    EXPECT_EQ(box(0)->text(), QStringLiteral("0"));
    casella("Varia_Par")->setChecked(true);
    // The third argument names the control that receives the focus, and leaving the box is what
    // applies its rule: "2" becomes "02", and that layout enables box 13.
    scrivi("Tx_Par_Tra_8", "2", "Tx_Par_Tra_7");
    EXPECT_EQ(box(8)->text(), QStringLiteral("02"));
    EXPECT_TRUE(box(13)->isEnabled());
    // Box 13 does not keep a 7 but falls back to 2.
    scrivi("Tx_Par_Tra_13", "7", "Tx_Par_Tra_7");
    EXPECT_EQ(box(13)->text(), QStringLiteral("2"));
    // Changing to layout "03" resets box 13 to "0" and disables it, so the value entered for "02"
    // does not linger.
    scrivi("Tx_Par_Tra_8", "3", "Tx_Par_Tra_7");
    EXPECT_EQ(box(8)->text(), QStringLiteral("03"));
    EXPECT_EQ(box(13)->text(), QStringLiteral("0"));
    EXPECT_FALSE(box(13)->isEnabled());
    // An emptied layout becomes a single "0", not the padded "00".
    scrivi("Tx_Par_Tra_8", "", "Tx_Par_Tra_7");
    EXPECT_EQ(box(8)->text(), QStringLiteral("0"));
    scrivi("Tx_Par_Tra_0", "5", "Tx_Par_Tra_7");
    EXPECT_EQ(box(0)->text(), QStringLiteral("1"));
    scrivi("Alfa_DDT_2", "5", "Dt_0");
    EXPECT_EQ(testo("Alfa_DDT_2"), QStringLiteral("05"));
}

TEST_F(FinestraExpFadi, SalvataggioDelleParti) {
    record("020", "04");
    apri(1);
    casella("Varia_Par")->setChecked(true);
    scrivi("Tx_Par_Tra_5", "", "Tx_Par_Tra_10");
    scrivi("Tx_Par_Tra_10", "b1", "Tx_Par_Tra_7");
    c<QPushButton>("Cmd_Salva")->click();
    EXPECT_EQ(a.dialoghi.testi().last(),
              QStringLiteral("Salvataggio delle impostazioni Eseguito Correttamente"));
    // Saving the parameters leaves the progressive in campo_09 as it was.
    EXPECT_EQ(campo("020", 9), QStringLiteral("16-10-0041"));
    // Reopening proves that the values come from the database: the cleared box 5 stays empty and
    // "b1" returns in capitals.
    apri(1);
    EXPECT_EQ(box(5)->text(), QString());
    EXPECT_EQ(box(10)->text(), QStringLiteral("B1"));

    casella("Varia_Par")->setChecked(true);
    // An empty file name stops the save with a message.
    box(3)->clear();
    c<QPushButton>("Cmd_Salva")->click();
    EXPECT_EQ(a.dialoghi.testi().last(),
              QStringLiteral("Occorre impostare la cartella di Destinazione e il nome del file "
                             "da esportare"));
}

// A file name that would lead out of the destination folder is not saved: the box keeps the
// focus, the parameters stay open and the run button locked.
TEST_F(FinestraExpFadi, SalvataggioDiNomeConPercorsoRifiutato) {
    record("020", "00");
    apri(1);
    casella("Varia_Par")->setChecked(true);
    // A valid change made beside the refused name; campo_06 staying NULL shows that the save is
    // refused as a whole, not box by box.
    box(6)->setText(QStringLiteral("FD"));
    box(3)->setText(QStringLiteral("../FUORI.TXT"));
    c<QPushButton>("Cmd_Salva")->click();
    EXPECT_EQ(a.dialoghi.testi(), QStringList{nomeFileRifiutato("../FUORI.TXT")});
    EXPECT_EQ(campo("020", 3), QStringLiteral("N.TXT"));
    EXPECT_EQ(campo("020", 6), QStringLiteral("<Null>"));
    EXPECT_TRUE(casella("Varia_Par")->isChecked());
    EXPECT_FALSE(c<QWidget>("Ricerca_DDT")->isEnabled());
    EXPECT_EQ(fuoco(), box(3));
}

TEST_F(FinestraExpFadi, DepositoDiFatturazione) {
    // The deposit code sits in campo_05 after the first twenty characters, here filled with
    // blanks.
    record("020", "00", QString(20, QLatin1Char(' ')) + "002");
    apri(1);
    EXPECT_EQ(c<QComboBox>("Deposito_Sel")->currentText(), QStringLiteral("002 - Filiale"));
    // No deposit "009" exists in MG_DEPOSITI, so the combo box must end up with no selection
    // rather than with another deposit.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_05 = ?", {QString(20, QLatin1Char(' ')) + "009"});
    apri(1);
    EXPECT_EQ(c<QComboBox>("Deposito_Sel")->currentIndex(), -1);
}

TEST_F(FinestraExpFadi, LavoroDellApertura) {
    record("020", "00");
    // Opened without a work mode, the window falls back to "00"; a mode given by the opening is
    // kept as it is.
    apri(1);
    EXPECT_EQ(finestra->lavoro(), QStringLiteral("00"));
    EXPECT_EQ(finestra->selezioneCorrente().tipoLavoro, QStringLiteral("00"));
    apri(1, QStringLiteral("01"));
    EXPECT_EQ(finestra->selezioneCorrente().tipoLavoro, QStringLiteral("01"));
}

// "&Gestione Tabelle" opens the link table window modally, in the work mode of this window's
// own opening ("00" when it had none).
TEST_F(FinestraExpFadi, GestioneTabelleNelLavoroDellApertura) {
    record("020", "00");
    // Answers the modal opening with an empty result, so the click returns without a real window.
    finestre.modali.insert(kFinestraTb_Ex_Fe, [](const Apertura&) { return QVariant(); });
    for (const QString& lavoro : {QString(), QStringLiteral("01")}) {
        // Both lists are emptied so that the size check below counts the opening of this pass
        // alone.
        finestre.aperte.clear();
        finestre.aperture.clear();
        apri(1, lavoro);
        QTest::mouseClick(c<QPushButton>("Cmd_Ges_Tab"), Qt::LeftButton);
        ASSERT_EQ(finestre.aperture.size(), 1);
        EXPECT_EQ(finestre.aperte, QStringList{"Tb_Ex_Fe"});
        EXPECT_EQ(finestre.aperture[0].Tipo_Lavoro,
                  lavoro.isEmpty() ? QStringLiteral("00") : lavoro);
        EXPECT_TRUE(richiestaTb_Ex_Fe(finestre.aperture[0]).has_value());
    }
}

// The week starts at 1 and grows by one on each Sunday after 1 January. 1 January 2023 is itself a
// Sunday and remains week 1, while 8 January gives 2. The year 2000 has 53 Sundays after its first
// day, the last on 31 December, hence week 54.
TEST(SettimanaRifatturazione, DomenicheDopoIlPrimoGennaio) {
    struct Caso {
        QDate data;
        int settimana;
    };
    const QList<Caso> casi{{{2024, 1, 6}, 1},    {{2024, 1, 7}, 2}, {{2023, 1, 1}, 1},
                           {{2023, 1, 7}, 1},    {{2023, 1, 8}, 2}, {{2024, 12, 31}, 53},
                           {{2000, 12, 31}, 54}, {{2024, 1, 1}, 1}};
    for (const Caso& c : casi)
        EXPECT_EQ(Rifatturazione::Calcola_Settimana(c.data), c.settimana)
            << c.data.toString().toStdString();
}

} // namespace
