#include "support/SqlServerDiProva.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The test programs' main on a headless 1280x800 screen at 96 dpi, the smallest screen the
// suite's windows are made for.
int main(int argc, char** argv) {
    QTemporaryDir cartella;
    const QString configurazione = cartella.filePath(QStringLiteral("schermo.json"));
    QFile file(configurazione);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
"screens": [{"name": "Schermo", "x": 0, "y": 0, "width": 1280, "height": 800,
"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configurazione));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SqlServerDiProva::installaSeRichiesto();
    return RUN_ALL_TESTS();
}
