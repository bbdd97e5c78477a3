#include "core/ImpostazioniModelli.h"
#include "core/ParametriGenerali.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ImpostazioniModelliProva : public testing::Test {
protected:
    QTemporaryDir cartella;
    QString ini() const { return cartella.filePath("Q_Lutem.ini"); }
    QString letto(const QString& chiave) const {
        return IniFile(ini()).read(kSezioneAmbiente, chiave, "<assente>");
    }
    void SetUp() override { qputenv("QLUTEM_HOME", cartella.path().toUtf8()); }
    void TearDown() override { qunsetenv("QLUTEM_HOME"); }
};

TEST_F(ImpostazioniModelliProva, ChiaviAssentiPrendonoIlPredefinitoECheVieneScritto) {
    const ImpostazioniModelli m = Leggi_Prametri_Q_Lutem(ini());
    const QString img = QDir(cartella.path()).filePath("img");
    const QString documenti = QDir(cartella.path()).filePath("documenti");
    EXPECT_EQ(m.Editor_Rtf, "");
    EXPECT_EQ(m.Path_File_Img, img);
    EXPECT_EQ(m.Path_File_Rtf, documenti);
    EXPECT_EQ(letto("Editor_Rtf"), "");
    EXPECT_EQ(letto("Path_File_Img"), img);
    EXPECT_EQ(letto("Path_File_Rtf"), documenti);
    EXPECT_EQ(percorsoEsternoPredefinito("Path_File_Img"), img);
    EXPECT_EQ(percorsoEsternoPredefinito("Path_Acrobat"), "");
}

TEST_F(ImpostazioniModelliProva, CartelleSalvateNormalizzateSenzaSeparatoreFinale) {
    Scrive_Chiave_Ini(kSezioneAmbiente, "Editor_Rtf", "/usr/bin/editor", ini());
    Scrive_Chiave_Ini(kSezioneAmbiente, "Path_File_Img", "/srv/modelli/", ini());
    Scrive_Chiave_Ini(kSezioneAmbiente, "Path_File_Rtf", "\\srv\\uscita\\", ini());
    const ImpostazioniModelli m = Leggi_Prametri_Q_Lutem(ini());
    EXPECT_EQ(m.Editor_Rtf, "/usr/bin/editor");
    EXPECT_EQ(m.Path_File_Img, "/srv/modelli");
    EXPECT_EQ(m.Path_File_Rtf, "/srv/uscita");
    // stored values are not rewritten
    EXPECT_EQ(letto("Path_File_Img"), "/srv/modelli/");
}

} // namespace
