/*
 * Runs the re-invoicing window from its menu item and checks what one search leaves behind. The
 * fixture seeds an invoice into the demo database, starts the menu and captures the print instead
 * of showing it. The test then types the parameters and the period as a user would, starts the
 * search, and compares the message, the text file, the captured print and the number saved in the
 * database. The seeding has to come before the menu starts.
 */
#include "support/MenuDemoDiProva.h"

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

// The demo company's deferred invoice of May 2026 re-invoiced from the menu item with the
// rows of the DDT it names.
class RifatturazioneDalMenu : public MenuDemoDiProva {
protected:
    QTemporaryDir destinazione{QStringLiteral("/tmp/fm-XXXXXX")};
    // Lines of the last captured print. It stays empty until something is printed, so a test
    // checks that before taking the first or last line.
    QStringList video;

    void SetUp() override {
        preparaDemo();
        {
            // A deferred invoice of May 2026 naming the DDT 1 of 20/04/2026 (movement 4).
            Db azienda = a.database.apri(QStringLiteral("QAZI001"));
            // The invoice itself holds one article row, 20 at 57 = 1140, after the descriptive row
            // naming the DDT. The test expects two detail records, so they can't come from this
            // row alone.
            for (const char* sql :
                 {"INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Des_Num_Doc, Dat_Doc, "
                  "dat_movimento, num_esercizio, cod_dep_mov, ind_clifor_c, cod_clifor_c, "
                  "val_tot_imp_fatt) VALUES (900, 'FDI', '5', '2026-05-31', '2026-05-31', 2026, "
                  "'001', 'C', '000101', 1770)",
                  "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                  "ind_tiporiga, Des_articolo_riga) VALUES (900, 1, 1, 'D', "
                  "'Da DDT 1 del 20/04/2026')",
                  "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                  "ind_tiporiga, Cod_Art, Qta_Merce, Prz_Merce, val_merce_doc, cod_iva) VALUES "
                  "(900, 2, 2, 'A', 'VRB075', 20, 57, 1140, '22')"})
                ASSERT_TRUE(azienda.esegui(QString::fromLatin1(sql)).ok()) << sql;
        }
        // A fatal assertion in a called function leaves just that function; the wrapper makes
        // SetUp stop as well, and the test body is then skipped.
        ASSERT_NO_FATAL_FAILURE(avviaMenu(registraFinestreRifatturazione));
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
    // Types into a field the way a user does. The old text is selected so that the keys replace
    // it, and the focus then moves to the control named by poi, because a line edit reports the
    // end of editing when it loses the focus. Events are processed after each focus change so that
    // the window's handlers run before the next step.
    void scrivi(QWidget* f, const char* campo, const QString& testo, const char* poi) {
        auto* w = c<QLineEdit>(f, campo);
        w->setFocus();
        QApplication::processEvents();
        w->selectAll();
        QTest::keyClicks(w, testo);
        c<QWidget>(f, poi)->setFocus();
        QApplication::processEvents();
    }
};

TEST_F(RifatturazioneDalMenu, FatturaDifferitaConIlDettaglioDelDdt) {
    QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_Ex_Fadi"));
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    voce->trigger();
    QApplication::processEvents();
    QWidget* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Exp_Fadi" && w->isVisible())
            f = w;
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(c<QCheckBox>(f, "Varia_Par")->isChecked());
    scrivi(f, "Tx_Par_Tra_2", destinazione.path(), "Tx_Par_Tra_3");
    scrivi(f, "Tx_Par_Tra_3", "FADI.TXT", "Tx_Par_Tra_4");
    scrivi(f, "Tx_Par_Tra_4", "000101", "Tx_Par_Tra_5");
    scrivi(f, "Tx_Par_Tra_5", "12", "Tx_Par_Tra_6");
    scrivi(f, "Tx_Par_Tra_6", "FDI", "Tx_Par_Tra_7");
    scrivi(f, "Tx_Par_Tra_7", "Da DDT", "Tx_Par_Tra_8");
    // The focus goes back to the previous field just to make this last one lose it before the
    // save.
    scrivi(f, "Tx_Par_Tra_8", "01", "Tx_Par_Tra_7");
    c<QPushButton>(f, "Cmd_Salva")->click();
    // Dates are typed as ddmmyyyy without separators. The period 01/05 to 31/05/2026 takes in the
    // seeded invoice, dated on its last day; the third date comes back in the print heading.
    scrivi(f, "Dt_0", "01052026", "Dt_1");
    scrivi(f, "Dt_1", "31052026", "Dt_2");
    scrivi(f, "Dt_2", "01062026", "Alfa_DDT_2");
    scrivi(f, "Alfa_DDT_2", "22", "N_DDT_0");
    // Drops whatever the save may have said, so the list compared below holds the search's
    // messages alone.
    a.dialoghi.svuota();
    c<QPushButton>(f, "Ricerca_DDT")->click();
    EXPECT_EQ(a.dialoghi.testi(), QStringList{QStringLiteral("Elaborazione Terminata.")});

    QFile file(QDir(destinazione.path()).filePath(QStringLiteral("FADI.TXT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each record and an empty last piece
    // after the final newline, hence the check on empty pieces.
    const QList<QByteArray> righe = file.readAll().split('\n');
    QStringList tipi;
    for (const QByteArray& r : righe)
        if (!r.isEmpty()) {
            EXPECT_TRUE(r.endsWith('\r'));
            tipi << QString::fromLatin1(r.left(1));
        }
    EXPECT_EQ(tipi, (QStringList{"1", "2", "2", "9"}));
    // The DDT's header: customer 000101, DDT date 20/04/26, number 1, the invoice as reference.
    EXPECT_EQ(righe.first().left(28), QByteArray("1001200010126042000000000013"));
    // The invoice number 5, left-aligned in nine columns from offset 60.
    EXPECT_EQ(righe.first().mid(60, 9), QByteArray("5        "));

    ASSERT_FALSE(video.isEmpty());
    EXPECT_TRUE(video.first().startsWith(QStringLiteral("Data:01/06/2026 Conc.:12 File:")));
    EXPECT_TRUE(video.first().endsWith(QStringLiteral(" Pr.Invio:26-22-0001")));
    EXPECT_EQ(video.last(), QStringLiteral("(*)=Cod.Prodotto di q/."));

    // Read back from the company database: the sending number printed in the heading must also be
    // the one stored.
    const auto v = a.stato.connessioni.azienda().scalare(
        QStringLiteral("SELECT campo_09 FROM XX_PAR_EXPORT WHERE cod_rec = '020'"));
    ASSERT_TRUE(v.valore.has_value());
    EXPECT_EQ(v.valore->toString(), QStringLiteral("26-22-0001"));
    f->close();
}

} // namespace
