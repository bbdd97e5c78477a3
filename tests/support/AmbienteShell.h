/*
 * Gives shell tests a complete application state in temporary folders, with dialogs and desktop
 * replaced by test doubles. A test writes settings through scrivi or impostazioniComplete and
 * reads them back with leggi, on the same file that StatoSuite uses.
 */
#pragma once

#include "core/StatoSuite.h"
#include "platform/IniFile.h"
#include "platform/PasswordVault.h"
#include "support/DatabaseDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"

#include <QTemporaryDir>

// A settings file, a password key, scripted dialogs and the demo databases in temp folders.
struct AmbienteShell {
    // Members are initialised in the order of declaration: the folder must come before the key and
    // the settings paths built from it, and stato before ini, which takes its file name.
    QTemporaryDir cartella;
    DatabaseDiProva database;
    PasswordVault cassaforte{cartella.filePath(QStringLiteral("password.key"))};
    ScriptedDialoghi dialoghi;
    DesktopRegistrato desktop;
    StatoSuite stato{dialoghi, desktop, cassaforte,
                     cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    IniFile ini{stato.fileImpostazioni};

    void scrivi(const QString& chiave, const QString& valore) {
        ini.write(QStringLiteral("AMBIENTE"), chiave, valore);
    }
    // A missing key gives an empty text, the default passed here.
    QString leggi(const QString& chiave) const {
        return ini.read(QStringLiteral("AMBIENTE"), chiave, QString());
    }
    // Connection and company settings of the demo company, Windows login.
    void impostazioniComplete(const QString& dbAzienda = QStringLiteral("QAZI001"),
                              const QString& dbComune = QStringLiteral("QCOMUNE")) {
        scrivi(QStringLiteral("Nome_Server"), database.server());
        scrivi(QStringLiteral("Tipo_Connessione"), QStringLiteral("0"));
        scrivi(QStringLiteral("Azienda_Sel"), QStringLiteral("001"));
        scrivi(QStringLiteral("Nome_Db_Azienda"), dbAzienda);
        scrivi(QStringLiteral("Nome_Db_Comune"), dbComune);
    }
};
