/*
 * Runs a whole ledger transfer from the menu: open Expo_Dat, save its settings, launch it with
 * CmdOK, then check the files, the database and the window. The fixture starts the main window on
 * the demo company, and uscita gives the transfer a folder of its own. The steps build on each
 * other: the link rows go in before the transfer needs them, and the settings with the output
 * folder are saved before CmdOK. The test writes and reads through the application's own company
 * connection, and a.dialoghi is emptied between the two button presses.
 */
#include "FinestreScriptate.h"
#include "support/AmbienteShell.h"

#include "core/ConsegnaFile.h"
#include "core/ParametriCondivisi.h"
#include "exchange/ledger_transfer/FinestreTrasferimentoCoge.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window on the demo company (two journal entries of March 2026) with the ledger
// transfer windows, started.
class TrasferimentoCogeDalMenu : public testing::Test {
protected:
    AmbienteShell a;
    FinestreScriptate avvio;
    ParametriCondivisi parametri;
    std::unique_ptr<Q_QxMenu> menu;
    // Receives the transfer files; the folder is removed with the fixture.
    QTemporaryDir uscita;

    void SetUp() override {
        a.database.creaAziendaDemo();
        a.impostazioniComplete();
        a.stato.stampa.usaStampante(std::make_unique<StampanteRegistrata>());
        menu = std::make_unique<Q_QxMenu>(a.stato, parametri, avvio);
        registraFinestreTrasferimentoCoge(menu->registrazione());
        ASSERT_EQ(menu->avvia(), Avvio::Esito::Pronto);
        a.dialoghi.svuota();
    }
    template <typename T> static T* c(QWidget* finestra, const char* nome) {
        T* w = finestra->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // Types into a box and leaves it for another control.
    static void scrivi(QWidget* finestra, const char* nome, const QString& testo, const char* poi) {
        auto* campo = c<QLineEdit>(finestra, nome);
        campo->setFocus();
        // Events are processed here so that whatever the box does on gaining focus is over before
        // its text is selected.
        QApplication::processEvents();
        campo->selectAll();
        QTest::keyClicks(campo, testo);
        // A line edit emits editingFinished when it loses focus, so poi must name a control other
        // than nome, or the typed text is never concluded.
        c<QWidget>(finestra, poi)->setFocus();
        QApplication::processEvents();
    }
};

TEST_F(TrasferimentoCogeDalMenu, DueRegistrazioniTrasferiteEMarcate) {
    QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_ExpoCG"));
    ASSERT_TRUE(voce && voce->isEnabled());
    voce->trigger();
    QWidget* finestra = menu->finestre().aperta(QStringLiteral("Expo_Dat"));
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    // Link rows for every code of the two entries.
    Db& db = a.stato.connessioni.azienda();
    // Table type, own code and outside code: {"P", "0401001", "C401"} links 0401001 to C401.
    const char* collegamenti[][3] = {{"P", "0401001", "C401"}, {"P", "6101001", "R610"},
                                     {"P", "2301001", "IVA"},  {"P", "1401001", "F140"},
                                     {"P", "5101001", "A510"}, {"A", "001", "101"},
                                     {"A", "002", "201"},      {"I", "22", "22"},
                                     {"C", "000101", "C101"},  {"F", "000201", "F201"}};
    for (const auto& l : collegamenti)
        ASSERT_TRUE(db.esegui(QStringLiteral("INSERT INTO XX_TAB_EXPORT (Tipo_Tab, Cod_Tab_Q, "
                                             "cod_Tab_D, Des_Tab_Q) VALUES (?, ?, ?, '')"),
                              {QString::fromLatin1(l[0]), QString::fromLatin1(l[1]),
                               QString::fromLatin1(l[2])})
                        .ok());
    // Dates are typed as digits without separators: 01032026 is 1 March 2026.
    scrivi(finestra, "TData", QStringLiteral("01032026"), "TDataF");
    c<QCheckBox>(finestra, "Varia_Par")->setChecked(true);
    c<QLineEdit>(finestra, "Tx_Par_Tra_4")->setText(uscita.path());
    QTest::mouseClick(c<QPushButton>(finestra, "Cmd_Salva"), Qt::LeftButton);
    ASSERT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Salvataggio delle impostazioni Eseguito")});
    // The settings message is cleared so that the list compared after CmdOK holds the transfer's
    // message alone.
    a.dialoghi.svuota();
    scrivi(finestra, "TDataF", QStringLiteral("31032026"), "TData");
    QTest::mouseClick(c<QPushButton>(finestra, "CmdOK"), Qt::LeftButton);

    const QDir d(uscita.path());
    // The whole text is compared, so there must be one message, naming the four files in this
    // order.
    EXPECT_EQ(
        a.dialoghi.testi(),
        QStringList{QStringLiteral("Elaborazione terminata con successo") +
                    ConsegnaFile::rigaConsegnati({d.filePath("MOVIM"), d.filePath("IVAMOV"),
                                                  d.filePath("CLIZYMP"), d.filePath("FORZYMP")})})
        << a.dialoghi.testi().join(u'\n').toStdString();
    // Sizes are record count times record length: 6 * 217 = 1302 bytes for MOVIM and 2 * 171 = 342
    // for IVAMOV, so a missing or badly padded record shows up.
    EXPECT_EQ(QFileInfo(d.filePath(QStringLiteral("MOVIM"))).size(), 6 * 217);
    EXPECT_EQ(QFileInfo(d.filePath(QStringLiteral("IVAMOV"))).size(), 2 * 171);
    EXPECT_EQ(QFileInfo(d.filePath(QStringLiteral("CLIZYMP"))).size(), 304);
    EXPECT_EQ(QFileInfo(d.filePath(QStringLiteral("FORZYMP"))).size(), 304);
    const auto marcate =
        db.scalare(QStringLiteral("SELECT COUNT(*) FROM CG_PRINOTAT WHERE flg_trasf_coge = 1"));
    // A failed count gives an empty QVariant, hence 0, and fails here instead of throwing.
    EXPECT_EQ(marcate.valore.value_or(QVariant()).toInt(), 2);
    const auto record = db.primaRiga(
        QStringLiteral("SELECT campo_02, campo_03 FROM XX_PAR_EXPORT WHERE cod_rec = '001'"));
    ASSERT_TRUE(record.valore.has_value());
    // The date kept is 15/03/2026, inside the typed range, and not the range's end of 31/03/2026;
    // the Tx_Par_Tra_2 box must show the same one.
    EXPECT_EQ(record.valore->value(0).toString(), QStringLiteral("15/03/2026"));
    EXPECT_EQ(record.valore->value(1).toString(), QStringLiteral("13"));
    EXPECT_EQ(c<QLineEdit>(finestra, "Tx_Par_Tra_2")->text(), QStringLiteral("15/03/2026"));
    // FrmVideo must not be left open once the transfer has ended.
    EXPECT_EQ(menu->finestre().aperta(QStringLiteral("FrmVideo")), nullptr);
}

} // namespace
