#pragma once

#include <QString>

// A folder and a file name joined with exactly one separator. The folder may come from a
// user or a stored setting written on Windows: "\" and "/" both separate its parts, anywhere
// in it. An empty folder gives the bare name.
QString unisciPercorso(const QString& cartella, const QString& nomeFile);

// A folder typed or stored with either separator, in this system's form, without a final
// separator (the root keeps its own).
QString cartellaNormalizzata(const QString& cartella);
