// Takes numbers under the numbering lock, as a second workstation would.
#include "platform/Db.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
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
    const int volte = args[3].toInt();
    for (int i = 0; i < volte; ++i) {
        Transazione t(db);
        if (!t.ok()) {
            std::fprintf(stderr, "begin: %s\n", qPrintable(t.errore().descrizione));
            return 1;
        }
        const auto ultimo = db.scalare("SELECT COALESCE(MAX(n), 0) FROM " +
                                       db.dialetto().bloccoNumerazione("NUMERI"));
        const int numero = ultimo.valore.value_or(0).toInt() + 1;
        const auto scritto =
            db.esegui("INSERT INTO NUMERI (n, chi) VALUES (?, ?)", {numero, args[4]});
        if (!ultimo.ok() || !scritto.ok() || !t.conferma().ok()) {
            std::fprintf(stderr, "numero %d: %s\n", numero, qPrintable(scritto.errore.descrizione));
            return 1;
        }
    }
    return 0;
}
