#pragma once

// The ANAGSILO upload of depot 000 run by another workstation (upload_anagsilo_worker) on the
// company of the test, killed at a point of its delivery (UccisioneDiProva).

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// "" once the worker was killed there; otherwise what went wrong.
inline QString uccidiAltraPostazioneAnagSilo(const QString& server, const QString& database,
                                             const QString& punto) {
    QTemporaryDir lavoro;
    QProcess altra;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LUTEM_UCCIDI"), punto);
    altra.setProcessEnvironment(ambiente);
    altra.start(QCoreApplication::applicationDirPath() + QStringLiteral("/upload_anagsilo_worker"),
                {server, database, QStringLiteral("0"), lavoro.path()});
    if (!altra.waitForReadyRead(120000))
        return QStringLiteral("not started: ") +
               QString::fromLocal8Bit(altra.readAllStandardError());
    altra.readAllStandardOutput();
    altra.write("via\n");
    if (!altra.waitForFinished(300000))
        return QStringLiteral("not finished");
    if (altra.exitStatus() != QProcess::CrashExit)
        return QStringLiteral("not killed, exit code ") + QString::number(altra.exitCode()) +
               QStringLiteral(": ") + QString::fromLocal8Bit(altra.readAllStandardError());
    return QString();
}
