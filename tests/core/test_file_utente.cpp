/*
 * Checks how a finished file is handed to the user: apriFileUtente opens it through the desktop,
 * and a print made without a printer ends as a PDF that is opened the same way. Both the desktop
 * and the message boxes are recording doubles, so the tests read back which file was opened and
 * what the user was told. A print goes through Init_Dispositivo, Scrive_Riga_Dispositivo and
 * chiudi_dispositivo in that order, all sharing one StatoStampa.
 */
#include "core/Dispositivo.h"
#include "core/FileUtente.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "platform/IniFile.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(apriFileUtente, AFileTheDesktopCannotOpenIsNamedWithItsFullPath) {
    QTemporaryDir cartella;
    // The path goes in relative, while the desktop and the box must both get the absolute one. The
    // test does not create the file, since the double just records the request.
    const QString relativo = QDir::current().relativeFilePath(cartella.filePath("RCom.log"));
    const QString assoluto = QDir::toNativeSeparators(cartella.filePath("RCom.log"));
    for (const bool riesce : {true, false}) {
        SCOPED_TRACE(riesce);
        ScriptedDialoghi dialoghi;
        DesktopRegistrato desktop;
        desktop.riesce = riesce;
        EXPECT_EQ(apriFileUtente(desktop, dialoghi, relativo, "Registro"), riesce);
        ASSERT_EQ(desktop.aperti.size(), 1);
        EXPECT_EQ(desktop.aperti[0].toLocalFile(), cartella.filePath("RCom.log"));
        if (riesce) {
            EXPECT_TRUE(dialoghi.voci().isEmpty());
            continue;
        }
        ASSERT_EQ(dialoghi.voci().size(), 1);
        EXPECT_EQ(dialoghi.voci()[0].testo,
                  "Il file <" + assoluto + "> è stato salvato ma non è stato possibile aprirlo.");
        EXPECT_EQ(dialoghi.voci()[0].titolo, "Registro");
        EXPECT_EQ(dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
    }
}

// The print state's own printer on a machine without printers: the PDF printer.
class StampaPdfTest : public testing::Test {
protected:
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    DesktopRegistrato desktop;
    // Built from the three members above, so it must stay declared after them.
    StatoStampa stato{dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};

    // GTEST_SKIP returns from SetUp and keeps the test body from running. Otherwise PATH_FILE_TEMP
    // points the PDFs at the temporary folder, where the tests look for them.
    void SetUp() override {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            GTEST_SKIP() << "a printer is installed: prints would not go to a PDF file";
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
    }

    // One line printed as the named print; the PDF written.
    QString stampa(const QString& nomeFile) {
        stato.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
        stato.dispositivo.Nome_File_Stampa = nomeFile;
        EXPECT_EQ(Init_Dispositivo(stato, 132), 0);
        EXPECT_FALSE(Scrive_Riga_Dispositivo(stato, QStringLiteral("riga")));
        EXPECT_TRUE(chiudi_dispositivo(stato));
        // The double records a request even when riesce is false, so the path comes back for a PDF
        // that could not be opened too.
        return desktop.aperti.isEmpty() ? QString() : desktop.aperti.last().toLocalFile();
    }
};

TEST_F(StampaPdfTest, ThePdfIsNamedAfterThePrintAndTheDayAndNeverReplacesAnother) {
    const QString prima = QDate::currentDate().toString("yyyyMMdd");
    const QString uno = stampa("RCom_20240430.txt");
    const QString due = stampa("RCom_20240430.txt");
    const QString anonimo = stampa(QString());
    const QString dopo = QDate::currentDate().toString("yyyyMMdd");
    ASSERT_EQ(desktop.aperti.size(), 3);
    // The day of the print, whichever side of midnight it fell.
    const QString giorno = QFileInfo(uno).fileName().mid(14, 8);
    EXPECT_TRUE(giorno == prima || giorno == dopo) << giorno.toStdString();
    EXPECT_EQ(uno, cartella.filePath("RCom_20240430_" + giorno + ".pdf"));
    const QString giornoDue = QFileInfo(due).fileName().mid(14, 8);
    // The second print gets "-2" only if it fell on the same day as the first; past midnight its
    // name is free and needs no suffix.
    EXPECT_EQ(due, cartella.filePath("RCom_20240430_" + giornoDue +
                                     (giornoDue == giorno ? "-2" : "") + ".pdf"));
    EXPECT_TRUE(QFileInfo(anonimo).fileName().startsWith("Stampa_")) << anonimo.toStdString();
    for (const QString& pdf : {uno, due, anonimo})
        EXPECT_GT(QFileInfo(pdf).size(), 0) << pdf.toStdString();
    // The end of each print names its file.
    EXPECT_EQ(dialoghi.testi(), (QStringList{testoStampaSalvata(uno), testoStampaSalvata(due),
                                             testoStampaSalvata(anonimo)}));
}

// A print that does not name itself is never named after the print before it: the name is
// the one print's that set it.
TEST_F(StampaPdfTest, APrintIsNeverNamedAfterThePrintBeforeIt) {
    const QString registro = stampa("Reg_Olio_20261130.txt");
    // Spelled out instead of calling stampa(), which would assign Nome_File_Stampa. Here the field
    // keeps whatever the first print left in it, and that must not be its name.
    stato.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
    ASSERT_EQ(Init_Dispositivo(stato, 132), 0);
    EXPECT_FALSE(Scrive_Riga_Dispositivo(stato, QStringLiteral("DDT")));
    EXPECT_TRUE(chiudi_dispositivo(stato));
    ASSERT_EQ(desktop.aperti.size(), 2);
    const QString dopo = desktop.aperti.last().toLocalFile();
    EXPECT_TRUE(QFileInfo(registro).fileName().startsWith("Reg_Olio_20261130_"));
    EXPECT_TRUE(QFileInfo(dopo).fileName().startsWith("Stampa_")) << dopo.toStdString();
    EXPECT_EQ(dialoghi.testi().last(), testoStampaSalvata(dopo));
    EXPECT_TRUE(dialoghi.testi().last().contains(QDir::toNativeSeparators(dopo)));
}

TEST_F(StampaPdfTest, APdfTheDesktopCannotOpenIsNamedWithItsFullPath) {
    desktop.riesce = false;
    const QString pdf = stampa("RImb_20240331.txt");
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(pdf));
    // A single box: the one about the failed opening takes the place of the "saved" one, and the
    // PDF itself stays on disk.
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo, testoFileNonAperto(pdf));
    EXPECT_TRUE(dialoghi.voci()[0].testo.contains(QDir::toNativeSeparators(pdf)));
}

} // namespace
