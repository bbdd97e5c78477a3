#include "platform/ProgramFolder.h"
#include "support/ProgrammaInCartella.h"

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

} // namespace
