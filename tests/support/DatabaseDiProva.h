#pragma once

#include "platform/Db.h"

#include <QStringList>
#include <QTemporaryDir>

// A folder of embedded databases built from demo/host_schema.sql (and optionally the demo
// data), for tests. The schema file is split in sections by lines "-- @database <name>":
// sistema (TS_ tables), comune (CA_ tables), azienda (the company's tables).
class DatabaseDiProva {
public:
    static const QStringList kTutte;

    DatabaseDiProva();

    QString cartella() const { return dir_.path(); }
    QString server() const { return QStringLiteral("sqlite:") + dir_.path(); }

    // Creates <cartella>/<nome>.sqlite with the given schema sections; with datiDemo also
    // fills the rows of demo/demo_data.sql of those sections.
    void crea(const QString& nome, const QStringList& sezioni = kTutte, bool datiDemo = false);

    // The host's usual layout: qSYS, a common-archives database and a company database.
    void creaAziendaDemo(const QString& dbAzienda = QStringLiteral("QAZI001"),
                         const QString& dbComune = QStringLiteral("QCOMUNE"));

    // Opens a connection on one of the databases.
    Db apri(const QString& nome) const;

    // Copies a database file to a new one (owner read and write). Throws when a connection
    // is open on either: a database in the write-ahead log is whole in its file only once its
    // last connection has closed.
    static void copia(const QString& origine, const QString& destinazione);

    // The statements of the given sections of a script file, in order.
    static QStringList istruzioni(const QString& file, const QStringList& sezioni);

private:
    QTemporaryDir dir_;
};
