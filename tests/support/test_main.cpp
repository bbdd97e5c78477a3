#include "platform/Db.h"
#include "support/SqlServerDiProva.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SqlServerDiProva::installaSeRichiesto();
    // No transaction of the suite writes two database files, but those that say so
    // (Db::archiviComuniDopo): a posting across the two cannot slip in.
    Db::unDatabasePerTransazione(true);
    return RUN_ALL_TESTS();
}
