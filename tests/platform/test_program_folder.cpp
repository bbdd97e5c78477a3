#include "platform/ProgramFolder.h"
#include "support/CartelleProva.h"
#include "support/ProgrammaInCartella.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A folder a parameter record stores relative lies in the program folder; any absolute form,
// this system's or one written on Windows, is left as it is.
TEST(ProgramFolder, ARelativeFolderOfTheParametersLiesInTheProgramFolder) {
    QTemporaryDir programma;
    const ProgrammaInCartella inCartella(programma.path());
    const struct {
        QString memorizzata;
        QString attesa;
    } casi[] = {
        {"upload/", programma.path() + "/upload/"},
        {"  accise  ", programma.path() + "/accise"},
        {"telematici\\accise\\", programma.path() + "/telematici\\accise\\"},
        {"/srv/upload/", "/srv/upload/"},
        {"\\\\server\\upload\\", "\\\\server\\upload\\"},
        {"C:\\Upload\\", "C:\\Upload\\"},
        {"", ""},
        {"   ", "   "},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ProgramFolder::resolve(c.memorizzata), c.attesa) << c.memorizzata.toStdString();
}

// A script beside the executable for the life of the object, as an installation puts it there.
class ScriptDelProgramma {
public:
    explicit ScriptDelProgramma(const QString& nome)
        : percorso_(QCoreApplication::applicationDirPath() + u'/' + nome) {
        copiato_ = QFile::copy(CartelleProva::risorse() + u'/' + nome, percorso_);
    }
    ~ScriptDelProgramma() {
        if (copiato_)
            QFile::remove(percorso_);
    }
    ScriptDelProgramma(const ScriptDelProgramma&) = delete;
    ScriptDelProgramma& operator=(const ScriptDelProgramma&) = delete;
    bool pronto() const { return copiato_; }
    const QString& percorso() const { return percorso_; }

private:
    QString percorso_;
    bool copiato_ = false;
};

// With QLUTEM_HOME on a folder of settings, the program's scripts still come from beside the
// executable; a program folder that carries its own copy keeps it.
TEST(ProgramFolder, TheProgramsScriptsComeFromBesideTheExecutable) {
    const ScriptDelProgramma installato(QStringLiteral("Lis_TpCM.sql"));
    ASSERT_TRUE(installato.pronto());
    QTemporaryDir impostazioni;
    const ProgrammaInCartella inCartella(impostazioni.path());
    QFile proprio(impostazioni.filePath(QStringLiteral("Lis_DoOl.sql")));
    ASSERT_TRUE(proprio.open(QIODevice::WriteOnly));
    proprio.close();
    const struct {
        QString nome;
        QString atteso;
    } casi[] = {
        {"Lis_TpCM.sql", installato.percorso()},
        {"Lis_DoOl.sql", impostazioni.filePath("Lis_DoOl.sql")},
        // Nowhere: the name in the program folder, as the message of a missing script shows it.
        {"T_MIPAAF9.sql", impostazioni.filePath("T_MIPAAF9.sql")},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ProgramFolder::ownFile(c.nome), c.atteso) << c.nome.toStdString();
}

} // namespace
