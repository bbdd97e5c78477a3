#pragma once

#include "core/ConsegnaFile.h"
#include "platform/BloccoCartella.h"

#include <QDir>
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

// Runs programma as a workstation that kills itself at punto (UccisioneDiProva's text) while
// it runs tipo into cartella, to its death.
inline void esportazioneUccisa(const QString& programma, const QString& server, const QString& tipo,
                               const QString& comune, const QString& cartella,
                               const QString& punto) {
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LUTEM_UCCIDI"), punto);
    processo.setProcessEnvironment(ambiente);
    processo.start(programma, {server, QStringLiteral("QAZI001"), QStringLiteral("0"),
                               tipo + u'|' + comune + u'|' + cartella});
    // A worker that waits for its word to start gets it at once.
    processo.write("via\n");
    ASSERT_TRUE(processo.waitForFinished(120000));
    ASSERT_EQ(processo.exitStatus(), QProcess::CrashExit)
        << processo.readAllStandardError().toStdString();
}

// The files of the folder under a temporary name (none once a run is over or recovered).
inline QStringList fileProvvisori(const QString& cartella) {
    QStringList provvisori;
    for (const QString& nome : QDir(cartella).entryList(QDir::Files | QDir::Hidden))
        if (ConsegnaFile::finaleDi(nome) != nome)
            provvisori << nome;
    return provvisori;
}

// Another workstation holding the folder, as its export's lock does.
inline std::unique_ptr<BloccoCartella> cartellaPresaDaAltri(const QString& cartella) {
    auto presa = BloccoCartella::prendi(cartella, QStringLiteral("ALTRA\t2026-12-29 10:15:00"));
    EXPECT_TRUE(presa.blocco);
    return std::move(presa.blocco);
}

// The message of a run that found the folder held by cartellaPresaDaAltri.
inline QString testoCartellaPresa() {
    return QStringLiteral("Esportazione in corso sulla postazione ALTRA dalle 10:15 del "
                          "29/12/2026");
}
