// Opens the company connections as the settings file given as first argument says, the
// password key being the second, in a process of its own: the test gives it the ODBC
// configuration files it needs (ODBCSYSINI, ODBCINI), which unixODBC reads once a process.
// It prints the opener's result on the first line, then each message shown as a JSON string.
#include "core/Connessioni.h"
#include "core/ParametriGenerali.h"
#include "platform/PasswordVault.h"
#include "support/ScriptedDialoghi.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    ParametriGenerali parametri;
    if (leggi_Parametri_Generali(parametri, QString::fromLocal8Bit(argv[1]),
                                 PasswordVault(QString::fromLocal8Bit(argv[2]))))
        return 3;
    ScriptedDialoghi dialoghi;
    Connessioni connessioni;
    const int esito = connessioni.Apri_Data_Base_Q(parametri, dialoghi);
    std::printf("%d\n", esito);
    for (const ScriptedDialoghi::Voce& voce : dialoghi.voci())
        std::printf(
            "%s\n",
            QJsonDocument(QJsonArray{voce.testo}).toJson(QJsonDocument::Compact).constData());
    return 0;
}
