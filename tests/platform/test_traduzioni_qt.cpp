/*
 * Checks that Qt's own texts come out in Italian once installaTraduzioniQt has run. A fixture
 * installs the translator before each test and removes it afterwards. The tests then read the
 * labels of a widget file dialog, the date column of a save dialog that is really opened, and the
 * description of a system error. Translator and default locale are process-wide, so the fixture
 * puts both back.
 */
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/TraduzioniQt.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Qt's Italian texts for the test's length, removed after it.
class TraduzioniQt : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the install call, so that TearDown restores the locale that was in force
        // before the test, not the one left by the installation.
        prima = QLocale();
        traduttore = installaTraduzioniQt(*QCoreApplication::instance());
        ASSERT_NE(traduttore, nullptr);
    }
    void TearDown() override {
        QLocale::setDefault(prima);
        // TearDown also runs when the assertion in SetUp fails, and then there is no translator to
        // remove.
        if (traduttore) {
            QCoreApplication::removeTranslator(traduttore);
            delete traduttore;
        }
    }
    QTranslator* traduttore = nullptr;
    QLocale prima;
};

TEST_F(TraduzioniQt, TheSaveDialogSpeaksItalian) {
    QFileDialog dialogo;
    // Native dialogs have no Qt child widgets, so findChild could not reach the labels by object
    // name.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    const struct {
        const char* etichetta;
        const char* testo;
    } casi[] = {{"lookInLabel", "Cerca in:"},
                {"fileNameLabel", "&Nome del file:"},
                {"fileTypeLabel", "File di tipo:"}};
    for (const auto& caso : casi) {
        auto* etichetta = dialogo.findChild<QLabel*>(QString::fromLatin1(caso.etichetta));
        ASSERT_NE(etichetta, nullptr) << caso.etichetta;
        EXPECT_EQ(etichetta->text(), QString::fromUtf8(caso.testo)) << caso.etichetta;
    }
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), "Salva come");
}

TEST_F(TraduzioniQt, TheSaveDialogWritesItsDatesInItalian) {
    QTemporaryDir cartella;
    QFile file(cartella.filePath(QStringLiteral("Reg_Olio.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QDateTime modificato(QDate(2025, 12, 29), QTime(10, 30));
    ASSERT_TRUE(file.setFileTime(modificato, QFileDevice::FileModificationTime));
    file.close();
    QString data;
    QString intestazione;
    // Queued before salvaFile blocks: the callback fires inside the dialog's own event loop, the
    // only moment at which it can be read and closed.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        // The detail view of the folder, as the user sees it.
        if (auto* vista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"))) {
            const QModelIndex radice = vista->rootIndex();
            // The file model fills in the background, so the single row is waited for; on a
            // timeout both strings stay empty and the expectations below fail.
            if (QTest::qWaitFor([&] { return vista->model()->rowCount(radice) == 1; })) {
                // Column 3 of Qt's file system model is the modification date.
                data = vista->model()->index(0, 3, radice).data().toString();
                intestazione = vista->model()->headerData(3, Qt::Horizontal).toString();
            }
        }
        // Ends the modal loop, so salvaFile returns with the empty string of a cancelled choice.
        dialogo->reject();
    });
    MessageBoxDialoghi dialoghi;
    EXPECT_EQ(
        dialoghi.salvaFile(cartella.path(), QStringLiteral("Reg_Olio.txt"), QStringLiteral("txt")),
        QString());
    EXPECT_EQ(data,
              QLocale(QLocale::Italian, QLocale::Italy).toString(modificato, QLocale::ShortFormat));
    // Day 29 cannot be a month, so this start proves the day-first order.
    EXPECT_TRUE(data.startsWith(QStringLiteral("29/12/"))) << data.toStdString();
    EXPECT_EQ(intestazione, "Data di modifica");
}

TEST_F(TraduzioniQt, AMissingFolderIsToldInItalian) {
    const ErroreFile errore = ErroreFile::daNumero(ENOENT, "/non/esiste/file.txt");
    EXPECT_EQ(errore.descrizione, "File o cartella non trovati");
}

} // namespace
