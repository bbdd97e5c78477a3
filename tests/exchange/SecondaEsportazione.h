#pragma once

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// Starts programma (the export worker) as a second workstation running tipo into cartella on
// the server's company database (common archives in comune), and lets it begin once it is
// ready: the caller then runs its own export at the same time.
inline void avviaSecondaEsportazione(QProcess& processo, const QString& programma,
                                     const QString& server, const QString& tipo,
                                     const QString& comune, const QString& cartella) {
    processo.start(programma, {server, QStringLiteral("QAZI001"), QStringLiteral("0"),
                               tipo + u'|' + comune + u'|' + cartella});
    ASSERT_TRUE(processo.waitForReadyRead(120000)) << processo.readAllStandardError().toStdString();
    processo.write("via\n");
    ASSERT_TRUE(processo.waitForBytesWritten(10000));
}

// The second workstation's end: its run showed no message.
inline void attendiSecondaEsportazione(QProcess& processo) {
    ASSERT_TRUE(processo.waitForFinished(300000));
    EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
}
