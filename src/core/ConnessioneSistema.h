#pragma once

#include "platform/Db.h"

#include <QString>
#include <QtGlobal>

struct StatoSuite;

// The only way to the third connection (qSYS, or another host database named by the caller).
// It knows which database it is bound to and whether it opened the connection itself: only
// the one that opened it closes it, at the latest when it goes out of scope.
class ConnessioneSistema {
public:
    static inline const QString kDatabaseSistema = QStringLiteral("qSYS");

    enum class Uso {
        Condivisa, // an open third connection on the same database is used as it is
        Propria,   // always a new opening (refused, with the opener's message, while open)
    };

    explicit ConnessioneSistema(StatoSuite& stato, const QString& nomeDatabase = kDatabaseSistema,
                                Uso uso = Uso::Condivisa);
    ~ConnessioneSistema();
    ConnessioneSistema(const ConnessioneSistema&) = delete;
    ConnessioneSistema& operator=(const ConnessioneSistema&) = delete;

    // false: it could not be opened (the opener has told the user), or it has been closed.
    bool aperta() const;
    // Opened here, and so closed here.
    bool propria() const { return propria_; }
    const QString& nomeDatabase() const { return nomeDatabase_; }
    // The connection while aperta(); otherwise a closed one, on which every statement fails
    // with the "closed connection" error.
    Db& db() const;

    // Closes the connection before the end of the scope. false, and nothing closed, when it
    // was not opened here.
    bool chiudi();

private:
    StatoSuite& stato_;
    QString nomeDatabase_;
    quint64 apertura_ = 0; // the opening this guard is bound to; 0 none
    bool propria_ = false;
    mutable Db chiusa_;
};
