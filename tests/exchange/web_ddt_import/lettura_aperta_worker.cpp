// A second workstation whose run stopped in the middle of its rows: it reads a table of the
// database and, at its first row, writes "aperta" and keeps the read open until a line or the
// end comes on its input. Arguments: server, database, 0, table.
#include "support/SecondaPostazione.h"

#include <QSqlRecord>

#include <cstdio>

int main(int argc, char* argv[]) {
    return eseguiSecondaPostazione(argc, argv, [](Db& db, const ArgomentiPostazione& argomenti) {
        bool letta = false;
        const DbError errore = db.scorri(
            QStringLiteral("SELECT * FROM ") + SqlDialect::identificatore(argomenti.etichetta), {},
            [&letta](const QSqlRecord&) {
                letta = true;
                std::fputs("aperta\n", stdout);
                std::fflush(stdout);
                for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
                }
                return false;
            });
        if (errore) {
            std::fprintf(stderr, "%s\n", qPrintable(errore.descrizione));
            return 1;
        }
        return letta ? 0 : 3;
    });
}
