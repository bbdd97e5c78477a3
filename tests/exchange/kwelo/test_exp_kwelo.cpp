/*
 * Drives the Kwelo export window through its controls and checks the database, the files, the
 * messages and the focus after each action. Each test prepares the stored record first and then
 * calls apri, because the window loads its boxes when it opens. Varia_Par opens the parameter
 * boxes for editing, Cmd_Salva stores them and Ricerca_DDT runs the export with what the boxes
 * hold, saved or not. Tests that loop over cases destroy the window and clear the messages between
 * one case and the next.
 */
#include "AmbienteKwelo.h"
#include "exchange/NomeFileRifiutato.h"
#include "exchange/SecondaEsportazione.h"
#include "support/ControlliDiProva.h"

#include "exchange/kwelo/ExpKweloE.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace {

class FinestraExpKweloE : public AmbienteKwelo, public ControlliDiProva {
protected:
    // As a member of the derived class it is destroyed before the base fixtures, so the window
    // goes before the objects they own.
    std::unique_ptr<ExpKweloE> finestra;

    QWidget* radice() const override { return finestra.get(); }

    void apri() {
        finestra = std::make_unique<ExpKweloE>(ContestoFinestra(
            stato, finestre, parametri, Apertura{}, ContestoFinestra::Origine::Menu));
        // The unique_ptr owns the window; if closing it also deleted it, the pointer would be left
        // dangling and the object deleted twice.
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        finestra->show();
        // Events queued by show() are handled here, so the tests look at a window that has
        // finished opening.
        QApplication::processEvents();
    }
    QLineEdit* box(int n) { return c<QLineEdit>(QStringLiteral("Tx_Par_Tra_%1").arg(n)); }
    void premi(const char* nome) { c<QPushButton>(QString::fromLatin1(nome))->click(); }
    bool bianca(QLineEdit* b) { return b->palette().color(QPalette::Base) == QColor(Qt::white); }
};

// A run killed once its send committed: the window, as it opens, gives its files their names
// and tells it.
TEST_F(FinestraExpKweloE, LaCorsaInterrottaRecuperataAllApertura) {
    SALTA_SU_SQLSERVER_DI_PROVA("a second workstation's process: the locks here are SQLite's");
    fatturaDorata();
    // A separate process exports to the same database and folder and dies right after its first
    // commit: the progressive is already stored, but the files do not have their final names yet.
    esportazioneUccisa(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../invio_progressivo_worker"),
                       a.database.server(), QStringLiteral("kwelo"), a.nomeComune,
                       destinazione.path(), QStringLiteral("dopocommit:1"));
    EXPECT_FALSE(QFile::exists(movimenti()));
    apri();
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
    EXPECT_TRUE(a.dialoghi.testi()[0].contains(QStringLiteral("è stata interrotta")));
    EXPECT_TRUE(a.dialoghi.testi()[0].contains(QStringLiteral("ANAGR, MOVIM")))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_EQ(contenuto(movimenti()), conCrLf(movimentiDorati()));
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
    // The killed run had already moved 000041 on to 000042; the recovery finishes that send and
    // must not count a new one.
    EXPECT_EQ(campo(10), QStringLiteral("000042"));
}

TEST_F(FinestraExpKweloE, SenzaTabellaNasceLaRigaPredefinita) {
    a.esegui("DROP TABLE XX_PAR_EXPORT");
    apri();
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Creazione File Documenti da Esportare "));
    EXPECT_EQ(testo("Vr_Prg"), QStringLiteral("Ver. 01/2010"));
    EXPECT_EQ(campo(1), QStringLiteral("Export Documenti x Kwelo Euro"));
    // In the default row fields 2 to 10 are empty strings and 11 to 15 are Null. campo() keeps the
    // two apart, so the loops would notice one taking the place of the other.
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(campo(n), QString()) << n;
    for (int n = 11; n <= 15; ++n)
        EXPECT_EQ(campo(n), QStringLiteral("<Null>")) << n;
    EXPECT_EQ(box(1)->text(), QStringLiteral("Export Documenti x Kwelo Euro"));
    EXPECT_TRUE(casella("Varia_Par")->isChecked());
    for (int n = 2; n <= 11; ++n) {
        EXPECT_TRUE(box(n)->isEnabled()) << n;
        EXPECT_TRUE(bianca(box(n))) << n;
        EXPECT_EQ(box(n)->text(), QString()) << n;
    }
    EXPECT_TRUE(casella("Tutte_Le_Anagrafiche")->isEnabled());
    EXPECT_FALSE(casella("Tutte_Le_Anagrafiche")->isChecked());
    EXPECT_TRUE(c<QWidget>("Cmd_Salva")->isEnabled());
}

TEST_F(FinestraExpKweloE, AperturaConRecordDateECornici) {
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_12 = '1' WHERE cod_rec = '014'");
    apri();
    const QDate oggi = QDate::currentDate();
    EXPECT_EQ(testo("Dt_0"), QDate(oggi.year(), oggi.month(), 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(testo("Dt_1"), oggi.toString("dd/MM/yyyy"));
    EXPECT_EQ(testo("Dt_2"), oggi.toString("dd/MM/yyyy"));
    EXPECT_EQ(testo("Deposito_4"), QStringLiteral("Data di Creazione del File "));
    EXPECT_FALSE(casella("Varia_Par")->isChecked());
    // With the parameters closed the box is locked, yet it still shows the stored 1 as a check
    // mark.
    EXPECT_FALSE(casella("Tutte_Le_Anagrafiche")->isEnabled());
    EXPECT_TRUE(casella("Tutte_Le_Anagrafiche")->isChecked());
    EXPECT_FALSE(bianca(box(2)));
    EXPECT_EQ(box(9)->text(), QStringLiteral("12"));
    EXPECT_FALSE(c<QWidget>("Frame2")->isVisible());
    EXPECT_FALSE(c<QWidget>("Frame3")->isVisible());
    EXPECT_FALSE(c<QWidget>("Tutti_i_Depositi")->isVisible());
    EXPECT_EQ(testo("Sep_Campo"), QStringLiteral("124"));
    EXPECT_EQ(c<QComboBox>("Deposito_Sel")->currentText(), QStringLiteral("001 - Sede"));
    casella("Varia_Par")->setChecked(true);
    EXPECT_TRUE(casella("Tutte_Le_Anagrafiche")->isEnabled());
    EXPECT_TRUE(bianca(box(11)));
}

TEST_F(FinestraExpKweloE, SalvataggioDiCartellaEProgressivo) {
    // campo_13 and campo_15 hold values that the boxes set here do not touch, so finding RESTA and
    // TIENI after the save shows that it does not blank the rest of the record.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_15 = 'TIENI' WHERE cod_rec = '014'");
    apri();
    casella("Varia_Par")->setChecked(true);
    scrivi("Tx_Par_Tra_10", "7", "Tx_Par_Tra_11");
    EXPECT_EQ(box(10)->text(), QStringLiteral("000007"));
    // The folder is given without its final separator, and the save must add it.
    box(2)->setText(destinazione.path());
    casella("Tutte_Le_Anagrafiche")->setChecked(true);
    premi("Cmd_Salva");
    EXPECT_EQ(campo(2), cartellaDestinazione());
    EXPECT_EQ(campo(10), QStringLiteral("000007"));
    EXPECT_EQ(campo(12), QStringLiteral("1"));
    EXPECT_EQ(campo(13), QStringLiteral("RESTA"));
    EXPECT_EQ(campo(15), QStringLiteral("TIENI"));
    EXPECT_FALSE(casella("Varia_Par")->isChecked());
    EXPECT_FALSE(casella("Tutte_Le_Anagrafiche")->isEnabled());
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Salvataggio delle impostazioni Eseguito Correttamente"});
}

TEST_F(FinestraExpKweloE, SalvataggioSenzaCartella) {
    apri();
    casella("Varia_Par")->setChecked(true);
    box(2)->setText(QStringLiteral("  "));
    // The 99 is a probe: finding 12 in the record afterwards shows that nothing was saved, not
    // just that the folder was refused.
    box(9)->setText(QStringLiteral("99"));
    premi("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Occorre impostare la cartella di Destinazione dei file da esportare"});
    EXPECT_EQ(campo(9), QStringLiteral("12"));
    EXPECT_EQ(fuoco(), box(2));
}

// A file name that would lead out of the destination folder is not saved: the box keeps the
// focus and the parameters stay open.
TEST_F(FinestraExpKweloE, SalvataggioDiNomeConPercorsoRifiutato) {
    // Both file names go through the same check. The fixture is shared by the two rounds, so
    // messages are cleared and the window is rebuilt each time.
    for (int n : {CampoKwelo::kFileMovimenti, CampoKwelo::kFileAnagrafiche}) {
        SCOPED_TRACE(n);
        a.dialoghi.svuota();
        apri();
        casella("Varia_Par")->setChecked(true);
        box(9)->setText(QStringLiteral("99"));
        box(n)->setText(QStringLiteral("../FUORI"));
        premi("Cmd_Salva");
        EXPECT_EQ(a.dialoghi.testi(), QStringList{nomeFileRifiutato("../FUORI")});
        EXPECT_EQ(campo(7), QStringLiteral("MOVIM"));
        EXPECT_EQ(campo(8), QStringLiteral("ANAGR"));
        EXPECT_EQ(campo(9), QStringLiteral("12"));
        EXPECT_TRUE(casella("Varia_Par")->isChecked());
        EXPECT_EQ(fuoco(), box(n));
        finestra.reset();
    }
}

TEST_F(FinestraExpKweloE, CorsaDallaFinestraConCaselleNonSalvate) {
    fatturaDorata();
    apri();
    scrivi("Dt_0", "01032010", "Dt_1");
    scrivi("Dt_1", "31032010", "Dt_2");
    scrivi("Dt_2", "31032010", "N_DDT_0");
    casella("Varia_Par")->setChecked(true);
    // This code is never saved, so the run must take it from the box: 77 reaches the file while
    // the record keeps 12. The progressive is different, since the run itself stores it.
    box(9)->setText(QStringLiteral("77"));
    premi("Ricerca_DDT");
    // The second line is the 01 record, where the company code takes six characters after the
    // type.
    EXPECT_EQ(righe(movimenti())[1].mid(2, 6), QStringLiteral("77    "));
    EXPECT_EQ(box(10)->text(), QStringLiteral("000042"));
    EXPECT_EQ(box(11)->text(), QStringLiteral("31/03/2010"));
    EXPECT_EQ(campo(9), QStringLiteral("12"));
    EXPECT_EQ(campo(10), QStringLiteral("000042"));
    EXPECT_EQ(finestra->copia()[10], QStringLiteral("000042"));
    EXPECT_EQ(fuoco(), c<QWidget>("Dt_0"));
}

// A blank file name would make the folder itself the file: the run refuses it before the
// folder is made or anything is written, and the focus goes to the box, the parameters opened
// when a stored blank name finds them closed.
TEST_F(FinestraExpKweloE, NomeFileVuotoRifiutatoPrimaDiScrivere) {
    fatturaDorata();
    // salvato tells where the blank name comes from: typed into an open box, or already stored and
    // met with the parameters closed. In the second case the window has to open them before it can
    // give the box the focus.
    const struct {
        int casella;
        bool salvato;
        const char* messaggio;
    } casi[] = {
        {7, false, "Occorre impostare il nome del file dei Movimenti"},
        {8, false, "Occorre impostare il nome del file delle Anagrafiche"},
        {8, true, "Occorre impostare il nome del file delle Anagrafiche"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(testing::Message() << caso.casella << (caso.salvato ? " salvato" : ""));
        a.dialoghi.svuota();
        // Both names are written again for each case, so no round depends on the one before it.
        a.esegui("UPDATE XX_PAR_EXPORT SET campo_07 = 'MOVIM', campo_08 = ? WHERE cod_rec = "
                 "'014'",
                 {caso.salvato ? QString() : QStringLiteral("ANAGR")});
        apri();
        scrivi("Dt_0", "01032010", "Dt_1");
        scrivi("Dt_1", "31032010", "Dt_2");
        const QString nuova = file(QStringLiteral("nuova")) + QDir::separator();
        // This folder does not exist yet, so a run that created its destination before checking
        // the names would leave it behind. The listing of the parent folder below catches any
        // other file.
        box(2)->setText(nuova);
        if (!caso.salvato) {
            casella("Varia_Par")->setChecked(true);
            box(caso.casella)->setText(QStringLiteral("   "));
        }
        // The stored case means something only if the window opened with the parameters closed, so
        // this is checked before the button is pressed.
        ASSERT_EQ(casella("Varia_Par")->isChecked(), !caso.salvato);
        premi("Ricerca_DDT");
        EXPECT_EQ(a.dialoghi.testi(), QStringList{QString::fromUtf8(caso.messaggio)});
        EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
        EXPECT_TRUE(casella("Varia_Par")->isChecked());
        EXPECT_EQ(fuoco(), box(caso.casella));
        EXPECT_FALSE(QFileInfo::exists(nuova));
        EXPECT_EQ(QDir(destinazione.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList());
        EXPECT_EQ(box(10)->text(), QStringLiteral("000041"));
        EXPECT_EQ(campo(10), QStringLiteral("000041"));
        finestra.reset();
    }
}

TEST_F(FinestraExpKweloE, RispostaNoLasciaIlFuocoSulPulsante) {
    fatturaDorata();
    // An empty file already under the name of the movements makes the run ask before going on. The
    // answer No has to be queued before the click, because the question comes up while the click
    // is being handled.
    QFile f(movimenti());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    apri();
    scrivi("Dt_0", "01032010", "Dt_1");
    scrivi("Dt_1", "31032010", "Dt_2");
    a.dialoghi.rispondi(false);
    premi("Ricerca_DDT");
    EXPECT_EQ(fuoco(), c<QWidget>("Ricerca_DDT"));
    EXPECT_EQ(box(10)->text(), QStringLiteral("000041"));
}

} // namespace
