/*
 * Drives the Kwelo export as a user would: it triggers the menu item M_Ex_Kwelo, finds the window
 * it opens, fills the boxes, presses Ricerca_DDT and reads back the two files and the dialogs. The
 * first fixture adds its own customer, invoice and parameter row to the demo databases before the
 * menu starts; the second uses the demo data and saves only the destination folder through the
 * window. In both, the dialog recorder is cleared just before the run, so the summary must be the
 * sole text it then holds.
 */
#include "AmbienteKwelo.h"
#include "support/MenuDemoDiProva.h"
#include "support/SqlServerDiProva.h"

#include "exchange/kwelo/FinestreKwelo.h"
#include "support/ControlliDiProva.h"
#include "support/RigheFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The golden invoice added to the demo company and sent from the menu item.
class KweloDalMenu : public MenuDemoDiProva {
protected:
    QTemporaryDir destinazione{QStringLiteral("/tmp/km-XXXXXX")};

    // The rows go in first and the menu starts last, so the window opens on data that is already
    // complete. The customer is split over two databases: its code and account go in QAZI001, its
    // name and address in QCOMUNE, joined by the code C001.
    void SetUp() override {
        preparaDemo();
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        Db comune = a.database.apri(QStringLiteral("QCOMUNE"));
        // An ASSERT inside a lambda returns from the lambda alone. A failed insert is still
        // recorded as fatal, and GoogleTest then skips the test body, so a half-filled database
        // does not reach the checks.
        const auto esegui = [](Db& db, const QString& sql, const QVariantList& valori = {}) {
            const SqlServerDiProva::DellaProva dellaProva;
            const auto r = db.esegui(sql, valori);
            ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        };
        esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('C001', 'C')");
        esegui(azienda, "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                        "VALUES ('C001', 'C', '1010001')");
        esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva, cod_cfisc, "
                       "des_indir_res, des_localita_res, cod_cap_res, sig_prov_res, sig_tel_fis, "
                       "sig_fax_res, Cod_naz) VALUES ('C001', 'Cliente Uno Srl', '01234567890', "
                       "'RSSMRA80A01H501U', 'Via Roma 1', 'Siena', '53100', 'SI', '0577123456', "
                       "'0577654321', 'IT')");
        // The total of 122 agrees with the two revenue rows inserted next: 60 + 40 = 100, plus 22
        // of tax. A change to one of these amounts needs the others, and the golden records,
        // changed with it.
        esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, "
                        "cod_tipodoc, cod_clifor_c, Des_Num_Doc, sig_serie_doc, Dat_Doc, "
                        "cod_caucon_fatt, cod_attivita_cont, val_tot_doc_fatt) VALUES (901, "
                        "'2010-03-15', '001', 'FTV', 'C001', '123', 'A', '2010-03-15', 'FV', "
                        "'01', 122)");
        esegui(azienda, "INSERT INTO VN_DOCUMENTO_CONTR (prg_movimento, prg_riga_contr, "
                        "cod_cpartita, val_cpartita, Cod_Iva) VALUES (901, 1, '4010001', 60, "
                        "'22'), (901, 2, '4010002', 40, '22')");
        // Only the folder and the two file names are set here. The progressive in campo_10 stays
        // as the demo has it, and the test expects the first send to store 000001.
        esegui(azienda,
               "UPDATE XX_PAR_EXPORT SET campo_02 = ?, campo_07 = 'MOVIM', "
               "campo_08 = 'ANAGR' WHERE cod_rec = '014'",
               {destinazione.path() + QDir::separator()});
        ASSERT_NO_FATAL_FAILURE(avviaMenu(registraFinestreKwelo));
    }

    template <typename T> T* c(QWidget* f, const char* nome) {
        return controlloDi<T>(f, QString::fromLatin1(nome));
    }
    // Types as the keyboard would. Selecting the old text first makes the keys replace it, and
    // moving the focus to the box named by poi makes the edited box lose focus, so whatever it
    // does on leaving has run before the next step.
    void scrivi(QWidget* f, const char* campo, const QString& testo, const char* poi) {
        auto* w = c<QLineEdit>(f, campo);
        w->setFocus();
        QApplication::processEvents();
        w->selectAll();
        QTest::keyClicks(w, testo);
        c<QWidget>(f, poi)->setFocus();
        QApplication::processEvents();
    }
    QByteArray contenuto(const char* nome) const {
        return contenutoFile(QDir(destinazione.path()).filePath(QString::fromLatin1(nome)));
    }
    // The closing line of the summary is built by the same function the export code offers, so the
    // expected text follows the real folder, whose name changes at each run.
    QString consegnati() const {
        const QDir d(destinazione.path());
        return ConsegnaFile::rigaConsegnati({d.filePath("MOVIM"), d.filePath("ANAGR")});
    }
};

TEST_F(KweloDalMenu, FileDoratiDalPeriodoDiMarzo2010) {
    QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_Ex_Kwelo"));
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    voce->trigger();
    QApplication::processEvents();
    QWidget* f = nullptr;
    // The trigger returns no window, so it is looked up among the top-level widgets by object
    // name. The visibility test leaves out a hidden window with the same name.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "ExpKweloE" && w->isVisible())
            f = w;
    ASSERT_NE(f, nullptr);
    // The item is matched by its beginning, so text after the code does not matter. 001 is the
    // depot given to the invoice in SetUp.
    auto* depositi = c<QComboBox>(f, "Deposito_Sel");
    depositi->setCurrentIndex(depositi->findText(QStringLiteral("001"), Qt::MatchStartsWith));
    scrivi(f, "Dt_0", "01032010", "Dt_1");
    scrivi(f, "Dt_1", "31032010", "Dt_2");
    scrivi(f, "Dt_2", "31032010", "N_DDT_0");
    a.dialoghi.svuota();
    // click() runs the connected slots before it returns, so the files and dialogs can be checked
    // at once.
    c<QPushButton>(f, "Ricerca_DDT")->click();
    EXPECT_EQ(contenuto("MOVIM"), conCrLf(movimentiDorati()));
    EXPECT_EQ(contenuto("ANAGR"), conCrLf({clienteDorato()}));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Elaborazione Terminata. sono state esportate:\n\r"
                                         "- Documenti di vendita:  1\n\r"
                                         "- Anagrafiche clienti.:  1\n\r") +
                          consegnati()});
    // The open window must show the new send without being reopened; the query that follows checks
    // that the same two values also reached the database.
    EXPECT_EQ(c<QLineEdit>(f, "Tx_Par_Tra_10")->text(), QStringLiteral("000001"));
    EXPECT_EQ(c<QLineEdit>(f, "Tx_Par_Tra_11")->text(), QStringLiteral("31/03/2010"));
    Db azienda = a.database.apri(QStringLiteral("QAZI001"));
    const auto campi = azienda.primaRiga(
        QStringLiteral("SELECT campo_10, campo_11 FROM XX_PAR_EXPORT WHERE cod_rec = '014'"));
    ASSERT_TRUE(campi.ok() && campi.valore);
    EXPECT_EQ(campi.valore->value(0).toString(), QStringLiteral("000001"));
    EXPECT_EQ(campi.valore->value(1).toString(), QStringLiteral("31/03/2010"));
    f->close();
}

} // namespace

namespace {

// The demo company as shipped: its March 2026 invoice goes out once the folder is saved.
class KweloDemo : public MenuDemoDiProva {
protected:
    QTemporaryDir destinazione{QStringLiteral("/tmp/kd-XXXXXX")};
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(avviaMenuDemo(registraFinestreKwelo)); }
};

TEST_F(KweloDemo, FatturaDiMarzoEIlSuoCliente) {
    menu->findChild<QAction*>(QStringLiteral("M_Ex_Kwelo"))->trigger();
    QApplication::processEvents();
    QWidget* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "ExpKweloE" && w->isVisible())
            f = w;
    ASSERT_NE(f, nullptr);
    // The folder goes through the window's own path: tick Varia_Par, fill the box, save. The path
    // has no final separator here, while the fixture above stores one, so both forms are
    // exercised.
    f->findChild<QCheckBox*>(QStringLiteral("Varia_Par"))->setChecked(true);
    f->findChild<QLineEdit*>(QStringLiteral("Tx_Par_Tra_2"))->setText(destinazione.path());
    f->findChild<QPushButton*>(QStringLiteral("Cmd_Salva"))->click();
    // Focus goes to N_DDT_0 after each date so that the box just typed in is left. Dt_2 is not
    // typed: it keeps what the window put there.
    const auto data = [f](const char* nome, const char* testo) {
        auto* w = f->findChild<QLineEdit*>(QString::fromLatin1(nome));
        w->setFocus();
        QApplication::processEvents();
        w->selectAll();
        QTest::keyClicks(w, QString::fromLatin1(testo));
        f->findChild<QWidget*>(QStringLiteral("N_DDT_0"))->setFocus();
        QApplication::processEvents();
    };
    data("Dt_0", "01032026");
    data("Dt_1", "31032026");
    a.dialoghi.svuota();
    f->findChild<QPushButton*>(QStringLiteral("Ricerca_DDT"))->click();
    const QDir cartella(destinazione.path());
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Elaborazione Terminata. sono state esportate:\n\r"
                                         "- Documenti di vendita:  1\n\r"
                                         "- Anagrafiche clienti.:  1\n\r") +
                          ConsegnaFile::rigaConsegnati(
                              {cartella.filePath("MOVKWELO"), cartella.filePath("ANAKWELO")})});
    QFile movimenti(QDir(destinazione.path()).filePath(QStringLiteral("MOVKWELO")));
    ASSERT_TRUE(movimenti.open(QIODevice::ReadOnly));
    QStringList tipi;
    // The text ends with a line feed, so the split yields an empty last piece that must be
    // skipped. A carriage return left at the end of a record does not touch its first two
    // characters.
    for (const QByteArray& r : movimenti.readAll().split('\n'))
        if (!r.isEmpty())
            tipi << QString::fromLatin1(r.left(2));
    // One document gives 01, 02, its 03 rows and 05, between the opening 00 and the closing 06.
    EXPECT_EQ(tipi, (QStringList{"00", "01", "02", "03", "03", "03", "05", "06"}));
    QFile clienti(QDir(destinazione.path()).filePath(QStringLiteral("ANAKWELO")));
    ASSERT_TRUE(clienti.open(QIODevice::ReadOnly));
    // The customer code starts at column 7, so this prefix ends with the code 000101, after the C
    // in column 6.
    EXPECT_TRUE(clienti.readAll().startsWith("000012C000101"));
    f->close();
}

} // namespace
