#pragma once

#include "platform/IniFile.h"
#include "platform/PasswordVault.h"
#include "platform/ScriptedDialoghi.h"
#include "shell/Avvio.h"
#include "shell/StatoSuite.h"
#include "support/DatabaseDiProva.h"

#include <QTemporaryDir>

#include <functional>

// Start-up windows for tests: each call records its name and runs what the user would do.
class FinestreScriptate final : public FinestreAvvio {
public:
    std::function<bool(StatoSuite&)> parConn = [](StatoSuite&) {
        return true;
    };
    std::function<bool(StatoSuite&)> sceAzi = [](StatoSuite&) {
        return true;
    };
    QStringList chiamate;

    bool mostraParConn(StatoSuite& stato) override {
        chiamate << QStringLiteral("Par_Conn");
        return parConn(stato);
    }
    bool mostraSceAzi(StatoSuite& stato) override {
        chiamate << QStringLiteral("Sce_Azi");
        return sceAzi(stato);
    }
};

// A settings file, a password key, scripted dialogs and the demo databases in temp folders.
struct AmbienteShell {
    QTemporaryDir cartella;
    DatabaseDiProva database;
    PasswordVault cassaforte{cartella.filePath(QStringLiteral("password.key"))};
    ScriptedDialoghi dialoghi;
    StatoSuite stato{dialoghi, cassaforte, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    IniFile ini{stato.fileImpostazioni};

    void scrivi(const QString& chiave, const QString& valore) {
        ini.write(QStringLiteral("AMBIENTE"), chiave, valore);
    }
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
