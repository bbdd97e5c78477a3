#pragma once

#include <QString>
#include <QUrl>

#include <functional>

struct StatoSuite;

// Routines of the higher subsystems that the shell calls. The application fills them when it
// starts; an empty one is a routine the suite does not have yet.
struct ServiziShell {
    // Leggi_MG_TIPODOC / Leggi_CA_CAUMAG reduced to the existence of a code: 0 found,
    // 1 missing, any other value a database error already reported.
    std::function<int(StatoSuite&, const QString& codice)> esisteTipoDocumento;
    std::function<int(StatoSuite&, const QString& codice)> esisteCausaleMagazzino;
    // The suite's base tables in the company database; result 0 or 1.
    std::function<int(StatoSuite&)> Crea_Tabelle_Q_Lutem;
    // Captions of the suite's free fields; the number of captions written.
    std::function<int(StatoSuite&)> Intesta_Campi_Liberi;
    // Opens a file with the desktop's program for its type (QDesktopServices when empty).
    std::function<bool(const QUrl&)> apriDocumento;
};
