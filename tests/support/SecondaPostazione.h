#pragma once

// The frame of a worker process that acts as a second workstation on a shared database.
// Arguments: server, database, count, tag.
#include "platform/Db.h"
#include "support/SqlServerDiProva.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

struct ArgomentiPostazione {
    QString database;
    int volte = 0;
    QString etichetta;
};

// Exit codes: 2 for wrong arguments, 1 when the database does not open (error on stderr),
// otherwise what the work returns.
template <typename Lavoro> int eseguiSecondaPostazione(int argc, char* argv[], Lavoro lavoro) {
    QCoreApplication app(argc, argv);
    // On the rehearsal engine as the test that started it.
    SqlServerDiProva::installaSeRichiesto();
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    SpecificaConnessione s;
    s.nomeServer = args[1];
    s.nomeDatabase = args[2];
    Db db;
    if (const DbError e = db.apri(s)) {
        std::fprintf(stderr, "%s\n", qPrintable(e.descrizione));
        return 1;
    }
    return lavoro(db, ArgomentiPostazione{args[2], args[3].toInt(), args[4]});
}

// The common archives of a worker's company, when they are a database of their own (nomeComune
// is not the company's): opened on the worker's server and attached to the company connection.
// false after a failure, told on stderr.
inline bool apriArchiviComuni(Db& azienda, Db& comune, const ArgomentiPostazione& argomenti,
                              const QString& nomeComune) {
    if (nomeComune == argomenti.database)
        return true;
    SpecificaConnessione s;
    s.nomeServer = QCoreApplication::arguments().at(1);
    s.nomeDatabase = nomeComune;
    DbError e = comune.apri(s);
    if (!e)
        e = azienda.collegaArchivioComune(comune);
    if (e)
        std::fprintf(stderr, "%s\n", qPrintable(e.descrizione));
    return !e;
}
