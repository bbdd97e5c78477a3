#pragma once

#include "platform/Db.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

// Changes an embedded database through a connection of its own that the database layer does
// not see, as another program would: for the tests of what a run keeps of what it read.
inline void scriviDaAltroProgramma(const Db& db, const QString& sql) {
    const QString nome = QStringLiteral("altro-programma");
    {
        QSqlDatabase connessione = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        connessione.setDatabaseName(db.fileDatabase());
        ASSERT_TRUE(connessione.open()) << connessione.lastError().text().toStdString();
        QSqlQuery q(connessione);
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(nome);
}
