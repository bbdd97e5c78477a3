#include "platform/ErroreFile.h"
#include "platform/TraduzioniQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Qt's Italian texts for the test's length, removed after it.
class TraduzioniQt : public ::testing::Test {
protected:
    void SetUp() override {
        traduttore = installaTraduzioniQt(*QCoreApplication::instance());
        ASSERT_NE(traduttore, nullptr);
    }
    void TearDown() override {
        if (traduttore) {
            QCoreApplication::removeTranslator(traduttore);
            delete traduttore;
        }
    }
    QTranslator* traduttore = nullptr;
};

TEST_F(TraduzioniQt, TheSaveDialogSpeaksItalian) {
    QFileDialog dialogo;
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

TEST_F(TraduzioniQt, AMissingFolderIsToldInItalian) {
    const ErroreFile errore = ErroreFile::daNumero(ENOENT, "/non/esiste/file.txt");
    EXPECT_EQ(errore.descrizione, "File o cartella non trovati");
}

} // namespace
