/*
 * Follows three paths from the main menu into the vessel windows on the demo company. A click on a
 * drawn vessel opens the vessel table on that vessel, while the table's Stampa and Genera buttons
 * open a list window that prints or writes an upload file. The fixture registers the vessel
 * windows before the menu starts, and a test then triggers an item and fetches the opened window
 * by name. Apart from the first path, the results are read outside the windows: from the recording
 * printer, the viewer's pages, the written file and the parameter table.
 */
#include "FinestreScriptate.h"
#include "support/AmbienteShell.h"

#include "core/DispositivoVideo.h"
#include "core/ParametriCondivisi.h"
#include "core/SerbatoioVaso.h"
#include "platform/StampanteRegistrata.h"
#include "shell/Q_QxMenu.h"
#include "vessels/FinestreRecipienti.h"
#include "vessels/Stm_Txt.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The main window on the demo company with the vessel windows, started.
class RecipientiDalMenu : public testing::Test {
protected:
    AmbienteShell a;
    FinestreScriptate avvio;
    ParametriCondivisi parametri;
    // Declared last so that it is destroyed before the environment, the start windows and the
    // parameters it was built with.
    std::unique_ptr<Q_QxMenu> menu;

    void SetUp() override {
        a.database.creaAziendaDemo();
        a.impostazioniComplete();
        menu = std::make_unique<Q_QxMenu>(a.stato, parametri, avvio);
        registraFinestreRecipienti(menu->registrazione());
        ASSERT_EQ(menu->avvia(), Avvio::Esito::Pronto);
        a.dialoghi.svuota();
    }
    template <typename T> static T* c(QWidget* finestra, const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    // Reads a quantity as the windows show it: the unit goes, spaces are trimmed and the decimal
    // comma becomes a point, so "1500,5 Lt" gives 1500.5. A text that is not a number gives 0. The
    // argument is taken by value because remove and replace change it in place.
    static double numero(QString testo) {
        return testo.remove(QStringLiteral("Kg"))
            .remove(QStringLiteral("Lt"))
            .trimmed()
            .replace(u',', u'.')
            .toDouble();
    }
};

TEST_F(RecipientiDalMenu, LaTileApreLaTabellaSulSuoRecipiente) {
    QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_Vis_Oli"));
    ASSERT_TRUE(voce && voce->isEnabled());
    voce->trigger();
    QWidget* vista = menu->finestre().aperta(QStringLiteral("Q_VIS_CAN"));
    ASSERT_NE(vista, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(vista));
    c<QPushButton>(vista, QStringLiteral("Elabora"))->click();
    const QString codice = c<QGroupBox>(vista, QStringLiteral("Cnt_0"))->title();
    const double contenuto = numero(c<QLabel>(vista, QStringLiteral("Tot_Litri_0"))->text());
    // The code and contents of the first tile are the reference for the table opened below, so an
    // empty code would make the comparison worthless.
    ASSERT_FALSE(codice.isEmpty());
    const QString dal = c<QLineEdit>(vista, QStringLiteral("DT_0"))->text();
    const QString deposito = c<QLineEdit>(vista, QStringLiteral("Cod_Dep"))->text();

    QString visto;
    // Queued before the click because the table is modal and the click returns only after it has
    // closed; the locals captured by reference are therefore still alive. If another window is in
    // front, visto stays empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
        QWidget* tabella = QApplication::activeModalWidget();
        if (!tabella || tabella->objectName() != QLatin1String("Q_TB_REC"))
            return;
        // One joined string lets a single comparison cover the button, code, date, depot and
        // litres. The litres pass through numero and QString::number on both sides, so units and
        // padding do not count.
        visto = c<QPushButton>(tabella, QStringLiteral("CmdExit"))->text() + u'|' +
                c<QLineEdit>(tabella, QStringLiteral("Cod_Rec"))->text() + u'|' +
                c<QLineEdit>(tabella, QStringLiteral("DT_2"))->text() + u'|' +
                c<QLineEdit>(tabella, QStringLiteral("Cod_Dep"))->text() + u'|' +
                QString::number(numero(c<QLabel>(tabella, QStringLiteral("Tot_LT"))->text()));
        c<QPushButton>(tabella, QStringLiteral("CmdExit"))->click();
    });
    QTest::mouseClick(c<SerbatoioVaso>(vista, QStringLiteral("Rec_Vuo_0")), Qt::LeftButton);
    EXPECT_EQ(visto, QStringLiteral("&Ritorno|%1|%2|%3|%4")
                         .arg(codice, dal, deposito, QString::number(contenuto)));
    // After the return, the view must still show the same vessel in its first tile.
    EXPECT_EQ(c<QGroupBox>(vista, QStringLiteral("Cnt_0"))->title(), codice);
}

// From the wine vessel table's menu item, "&Stampa " opens the vessel list and prints the
// demo's wine vessels at the end of 2025 on the printer.
TEST_F(RecipientiDalMenu, LaTabellaStampaLaListaDeiRecipienti) {
    auto registrata = std::make_unique<StampanteRegistrata>();
    registrata->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
    // The pointer is taken before the printer is moved into the state, which owns it from then on.
    // It is used at the end to read the printed lines.
    const StampanteRegistrata* stampante = registrata.get();
    a.stato.stampa.usaStampante(std::move(registrata));
    // The ini entry names the same printer, driver and port as the one registered above.
    a.ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                QStringLiteral("Laser,HP,LPT1:"));
    a.scrivi(QStringLiteral("PATH_FILE_TEMP"), a.cartella.path());

    QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_Tab_Bot"));
    ASSERT_TRUE(voce && voce->isEnabled());
    voce->trigger();
    QWidget* tabella = menu->finestre().aperta(QStringLiteral("Q_TB_REC"));
    ASSERT_NE(tabella, nullptr);
    QPushButton* stampa = c<QPushButton>(tabella, QStringLiteral("Stampa"));
    ASSERT_EQ(stampa->text(), QStringLiteral("&Stampa "));
    stampa->click();
    // The click has already returned with the list on screen, so it can be filled in directly,
    // without a timer. It is found by type among the table's children.
    auto* lista = tabella->findChild<Stm_Txt*>();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->isVisible());
    c<QRadioButton>(lista, QStringLiteral("dstampa_0"))->setChecked(true);
    c<QLineEdit>(lista, QStringLiteral("Rec_Sel_2"))->setText(QStringLiteral("999"));
    c<QLineEdit>(lista, QStringLiteral("Rec_Sel_3"))->setText(QStringLiteral("2025"));
    c<QLineEdit>(lista, QStringLiteral("DT_0"))->setText(QStringLiteral("31/12/2025"));
    a.dialoghi.svuota();
    c<QPushButton>(lista, QStringLiteral("Cmd_Stampa"))->click();
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi().contains(QStringLiteral("Elaborazione Terminata")));

    // Start of each vessel line: code, description, balance, free capacity, capacity and
    // last article; V10 is obsolete and left out.
    const auto inizio = [](const QString& codice, const QString& descrizione, const QString& numeri,
                           const QString& articolo) {
        // The code is padded to 15 characters, the description to 34 and the article to 10. The
        // text in numeri already ends with a bar, so none is added before the article.
        return u'|' + codice.leftJustified(15) + u'|' + descrizione.leftJustified(34) + u'|' +
               numeri + articolo.leftJustified(10) + u'|';
    };
    // The free capacity is the capacity less the balance: for V01, 15000 - 2500 = 12500.
    const QStringList attese{
        inizio("B01", "Botte rovere 2000 l", "      0,00|   2000,00|   2000,00|", ""),
        inizio("V01", "Vasca acciaio Nebbiolo", "   2500,00|  12500,00|  15000,00|", "VRS01"),
        inizio("V02", "Vasca acciaio Arneis", "   2000,00|   8000,00|  10000,00|", "VBS01"),
        inizio("V03", "Vasca cemento rosso", "      0,00|   3000,00|   3000,00|", "")};
    QStringList recipienti;
    QString totali;
    // Headings and other lines are passed over, and matches are collected in print order. Equality
    // with attese then proves that these four vessels are printed once each and in this order.
    for (const auto& r : stampante->righe()) {
        for (const QString& atteso : attese)
            if (r.testo.startsWith(atteso))
                recipienti << atteso;
        if (r.testo.startsWith(QLatin1String("|TOTALI")))
            totali = r.testo;
    }
    EXPECT_EQ(recipienti, attese);
    // The totals are in hectolitres, the lines in litres. The balances give 2500 + 2000 = 4500, so
    // 45,00; the free capacities give 25500, so 255,00; the capacities give 30000, so 300,00.
    EXPECT_TRUE(totali.startsWith(QStringLiteral("|TOTALI IN HL   |") + QString(34, u' ') +
                                  QStringLiteral("|     45,00|    255,00|    300,00|")))
        << totali.toStdString();
}

// From the oil vessel table's menu item, "&Genera File" writes the upload file of depot 002
// and shows the list on the viewer.
TEST_F(RecipientiDalMenu, LaTabellaOliGeneraIlFileUpLoad) {
    QStringList video;
    // Stands in for the viewer: it opens the file it is given and collects its pages, which are
    // numbered from 1.
    a.stato.stampa.mostraVideo = [&](const QString& file) {
        LettoreVideo lettore(file);
        ASSERT_TRUE(lettore.apri());
        for (qint64 p = 1; p <= lettore.pagine(); ++p)
            video << lettore.pagina(p);
    };
    a.scrivi(QStringLiteral("PATH_FILE_TEMP"), a.cartella.path());
    // The test creates neither this folder nor the 002 below it, yet it opens the file there at
    // the end, so the run has to make both.
    const QString uscita = a.cartella.filePath(QStringLiteral("upload/"));
    Db azienda = a.database.apri(QStringLiteral("QAZI001"));
    ASSERT_TRUE(azienda
                    .esegui(QStringLiteral("UPDATE XX_PAR_EXPORT SET campo_02 = ? WHERE cod_rec "
                                           "= '012'"),
                            {uscita})
                    .ok());

    QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_Tab_Oli2"));
    ASSERT_TRUE(voce && voce->isEnabled());
    voce->trigger();
    QWidget* tabella = menu->finestre().aperta(QStringLiteral("Q_TB_REC"));
    ASSERT_NE(tabella, nullptr);
    c<QPushButton>(tabella, QStringLiteral("Genera"))->click();
    auto* lista = tabella->findChild<Stm_Txt*>();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->windowTitle(),
              QStringLiteral("Generazione file ANAGSILO dei Recipienti di Stoccaggio"));
    EXPECT_EQ(c<QPushButton>(lista, QStringLiteral("Cmd_Stampa"))->text(),
              QStringLiteral("&Genera File Upload"));
    c<QRadioButton>(lista, QStringLiteral("dstampa_1"))->setChecked(true);
    // The file name and the date are read before the run and then used to build the expected title
    // and path.
    const QString nome = c<QLabel>(lista, QStringLiteral("Nome_File_upload"))->text();
    const QString data = c<QLineEdit>(lista, QStringLiteral("DT_0"))->text();
    a.dialoghi.svuota();
    // The answer is prepared before the click, because the whole run takes place inside it.
    a.dialoghi.rispondi(true);
    c<QPushButton>(lista, QStringLiteral("Cmd_Stampa"))->click();

    // Unlike the printed list, this run does not end with the completion message.
    EXPECT_FALSE(a.dialoghi.testi().contains(QStringLiteral("Elaborazione Terminata")));
    const QString titolo = QStringLiteral("Recipienti su file UpLoad <") + nome +
                           QStringLiteral(">. Giacenze al ") + data +
                           QStringLiteral(" - Deposito: 002");
    EXPECT_TRUE(std::any_of(video.cbegin(), video.cend(), [&](const QString& r) {
        return r.contains(titolo);
    })) << video.join(u'\n').toStdString();
    QFile file(QDir(uscita).filePath(QStringLiteral("002/") + nome));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = file.readAll().split('\n');
    ASSERT_EQ(righe.size(), 3); // S01, S02 and the end after the last CR LF
    // The code is padded to 10 characters between semicolons: S01 and seven spaces.
    EXPECT_TRUE(righe[0].contains(";S01       ;"));
    EXPECT_TRUE(righe[1].contains(";S02       ;"));
    EXPECT_TRUE(righe[2].isEmpty());
    QString campo14;
    // The run also updates the parameter row that holds the output folder: afterwards campo_14
    // begins with 00001.
    ASSERT_TRUE(azienda
                    .scorri(QStringLiteral("SELECT campo_14 FROM XX_PAR_EXPORT WHERE cod_rec = "
                                           "'012'"),
                            {},
                            [&](const QSqlRecord& r) {
                                campo14 = r.value(0).toString();
                                return true;
                            })
                    .ok());
    EXPECT_TRUE(campo14.startsWith(QStringLiteral("00001"))) << campo14.toStdString();
}

} // namespace
