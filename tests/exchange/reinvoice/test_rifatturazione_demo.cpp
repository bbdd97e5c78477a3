/*
 * Starts the demo menu, opens the re-invoicing window from its menu item and exports an invoice
 * through the same controls a user would touch. The parameters are typed and saved first, because
 * the run button stays locked while they are open for editing; then come the dates and the run.
 * The result is checked in three places: the exported file, the printed report caught in video,
 * and the progressive stored in record "020". The window stays open between runs, so a later
 * choice from the menu reaches the same one.
 */
#include "support/MenuDemoDiProva.h"

#include "core/ConsegnaFile.h"
#include "exchange/reinvoice/ExpFadi.h"
#include "exchange/reinvoice/FinestreRifatturazione.h"
#include "platform/IniFile.h"
#include "support/ControlliDiProva.h"
#include "support/RigheFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The demo company's deferred invoice 5 of May 2026 re-invoiced from the menu item with the
// rows of the DDT 1 of 20/04/2026 it names.
class RifatturazioneDalMenu : public MenuDemoDiProva {
protected:
    QTemporaryDir destinazione{QStringLiteral("/tmp/fm-XXXXXX")};
    QStringList video;

    void SetUp() override {
        preparaDemo();
        ASSERT_NO_FATAL_FAILURE(avviaMenu(registraFinestreRifatturazione));
        // Catches the report that would go to the preview and keeps its lines for the test to
        // read.
        a.stato.stampa.mostraVideo = [this](const QString& file) {
            video = righeFisse(file, 132);
        };
        IniFile(a.stato.fileImpostazioni)
            .write(QStringLiteral("AMBIENTE"), QStringLiteral("PATH_FILE_TEMP"),
                   destinazione.path());
    }

    template <typename T> T* c(QWidget* f, const char* nome) {
        return controlloDi<T>(f, QString::fromLatin1(nome));
    }
    // Selecting the old text makes the typed text replace it, and moving the focus to poi applies
    // the rules of the box just left. An empty testo types nothing and so leaves the old content
    // in place.
    void scrivi(QWidget* f, const char* campo, const QString& testo, const char* poi) {
        auto* w = c<QLineEdit>(f, campo);
        w->setFocus();
        QApplication::processEvents();
        w->selectAll();
        QTest::keyClicks(w, testo);
        c<QWidget>(f, poi)->setFocus();
        QApplication::processEvents();
    }

    // The open re-invoicing window, nullptr when none.
    QWidget* finestraAperta() {
        QWidget* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Exp_Fadi" && w->isVisible()) {
                EXPECT_EQ(f, nullptr) << "two re-invoicing windows";
                f = w;
            }
        return f;
    }
    QWidget* scegli(const char* voce) {
        QAction* azione = menu->findChild<QAction*>(QString::fromLatin1(voce));
        EXPECT_NE(azione, nullptr) << voce;
        // EXPECT_NE reports a missing menu item but does not stop, so the pointer needs its own
        // check before use.
        if (!azione)
            return nullptr;
        EXPECT_TRUE(azione->isEnabled()) << voce;
        azione->trigger();
        QApplication::processEvents();
        return finestraAperta();
    }
};

// Both ways of the demo invoice: the rows of the DDT it names (layout "01", the DDT's date and
// number in the header, the invoice as reference) and its own rows (layout "00", its own date
// and number); each run stores the next progressive.
TEST_F(RifatturazioneDalMenu, FatturaDifferitaConIlDettaglioDelDdt) {
    struct Caso {
        QString tracciato;
        QByteArray testata;     // positions 1-28 of the header
        QByteArray riferimento; // positions 61-69 of the header
        QString progressivo;
        QString totale; // the DDT's taxable total or the invoice's
        QString lordo;  // the header's amount, positions 37-44
    };
    // The header opens with the record type 1, then the typed 12 as 0012 and the typed 000101.
    // Next comes the date as year, month, day: 260420 for the DDT, 260531 for the invoice. The
    // document number follows, 1 or 5. The amount is in cents padded to eight digits: 1770,00
    // gives 00177000.
    const QList<Caso> casi{
        {"01", "1001200010126042000000000013", "5        ", "26-22-0001", "1770,00", "00177000"},
        {"00", "1001200010126053100000000053", "         ", "26-22-0002", "1770,00", "00177000"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.tracciato.toStdString());
        QWidget* f = scegli("M_Ex_Fadi");
        ASSERT_NE(f, nullptr);
        auto* varia = c<QCheckBox>(f, "Varia_Par");
        // Clicks just when needed, since a click on a ticked box would close the parameters and
        // lock the boxes filled below.
        if (!varia->isChecked())
            varia->click();
        ASSERT_TRUE(varia->isChecked());
        scrivi(f, "Tx_Par_Tra_2", destinazione.path(), "Tx_Par_Tra_3");
        scrivi(f, "Tx_Par_Tra_3", "FADI.TXT", "Tx_Par_Tra_4");
        scrivi(f, "Tx_Par_Tra_4", "000101", "Tx_Par_Tra_5");
        scrivi(f, "Tx_Par_Tra_5", "12", "Tx_Par_Tra_6");
        scrivi(f, "Tx_Par_Tra_6", "FDI", "Tx_Par_Tra_7");
        scrivi(f, "Tx_Par_Tra_7", "Da DDT", "Tx_Par_Tra_8");
        scrivi(f, "Tx_Par_Tra_8", caso.tracciato, "Tx_Par_Tra_7");
        // The save has to come before the run: it stores the parameters and ends the editing that
        // keeps Ricerca_DDT disabled.
        c<QPushButton>(f, "Cmd_Salva")->click();
        scrivi(f, "Dt_0", "01052026", "Dt_1");
        scrivi(f, "Dt_1", "31052026", "Dt_2");
        scrivi(f, "Dt_2", "01062026", "Alfa_DDT_2");
        // Supplies the middle part of the progressive, as in 26-22-0001.
        scrivi(f, "Alfa_DDT_2", "22", "N_DDT_0");
        const QString percorso = QDir(destinazione.path()).filePath(QStringLiteral("FADI.TXT"));
        // Removes the file of the previous pass, so no question about replacing it appears and the
        // closing message is the only dialogue.
        QFile::remove(percorso);
        a.dialoghi.svuota();
        c<QPushButton>(f, "Ricerca_DDT")->click();
        EXPECT_EQ(a.dialoghi.testi(), QStringList{QStringLiteral("Elaborazione Terminata.") +
                                                  ConsegnaFile::rigaConsegnati({percorso})});

        QFile file(percorso);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> righe = file.readAll().split('\n');
        QStringList tipi;
        // Splitting at the newline leaves the carriage return on each record, which proves the
        // two-character line ending; the empty piece after the last record is skipped.
        for (const QByteArray& r : righe)
            if (!r.isEmpty()) {
                EXPECT_TRUE(r.endsWith('\r'));
                tipi << QString::fromLatin1(r.left(1));
            }
        EXPECT_EQ(tipi, (QStringList{"1", "2", "2", "9"}));
        EXPECT_EQ(righe.first().left(28), caso.testata);
        // Offsets count from 0 while the positions in Caso count from 1: position 61 is offset 60,
        // position 37 is offset 36.
        EXPECT_EQ(righe.first().mid(60, 9), caso.riferimento);
        EXPECT_EQ(righe.first().mid(36, 8), caso.lordo);

        ASSERT_FALSE(video.isEmpty());
        // The report carries the date typed in Dt_2, not either end of the search range.
        EXPECT_TRUE(video.first().startsWith(QStringLiteral("Data:01/06/2026 Conc.:12 File:")));
        EXPECT_TRUE(video.first().endsWith(QStringLiteral(" Pr.Invio:") + caso.progressivo));
        // The four records are one header, two goods rows and the trailer, matching the types read
        // from the file above.
        EXPECT_TRUE(video.contains(
            QStringLiteral("N.Rec.Testata=:1 N.Rec.Merce=:2 N.Tot.Rec.=:4 Tot.Lordo Merce=:") +
            caso.totale));
        EXPECT_EQ(video.last(), QStringLiteral("(*)=Cod.Prodotto di q/."));

        const auto v = a.stato.connessioni.azienda().scalare(
            QStringLiteral("SELECT campo_09 FROM XX_PAR_EXPORT WHERE cod_rec = '020'"));
        ASSERT_TRUE(v.valore.has_value());
        // The second pass expects 0002 because the first one has already stored 0001.
        EXPECT_EQ(v.valore->toString(), caso.progressivo);
    }
    finestraAperta()->close();
}

// Another re-invoicing item raises the open window as it stands: its record, its boxes and the
// mode it runs with stay those of its own opening.
TEST_F(RifatturazioneDalMenu, UnAltraVoceAlzaLaFinestraAperta) {
    QWidget* f = scegli("M_Ex_Fadi");
    ASSERT_NE(f, nullptr);
    // Typed but not saved, so the text survives just as long as the window is not rebuilt or
    // reloaded.
    scrivi(f, "Tx_Par_Tra_3", "FADI.TXT", "Tx_Par_Tra_4");
    // Record "021" belongs to the other menu item. Its absence is checked before that item is
    // chosen, so the same check at the end shows that nothing was created in between.
    ASSERT_EQ(
        a.stato.connessioni.azienda()
            .scalare(QStringLiteral("SELECT COUNT(*) FROM XX_PAR_EXPORT WHERE cod_rec = '021'"))
            .valore.value_or(QVariant())
            .toInt(),
        0);
    EXPECT_EQ(scegli("EXP_FA2"), f);
    EXPECT_EQ(c<QLineEdit>(f, "Tx_Par_Tra_1")->text(), QStringLiteral("Rifatturazione FILKOVAD"));
    EXPECT_EQ(c<QLineEdit>(f, "Tx_Par_Tra_3")->text(), QStringLiteral("FADI.TXT"));
    EXPECT_TRUE(c<QCheckBox>(f, "Varia_Par")->isChecked());
    // The cast relies on finestraAperta having matched the object name Exp_Fadi.
    const auto selezione = static_cast<ExpFadi*>(f)->selezioneCorrente();
    EXPECT_EQ(selezione.codRec, QStringLiteral("020"));
    EXPECT_EQ(selezione.variante, 1);
    // The raised window opened nothing of mode 2.
    EXPECT_EQ(
        a.stato.connessioni.azienda()
            .scalare(QStringLiteral("SELECT COUNT(*) FROM XX_PAR_EXPORT WHERE cod_rec = '021'"))
            .valore.value_or(QVariant())
            .toInt(),
        0);
    f->close();
}

} // namespace
