#pragma once

#include <QString>

// A folder and a file name joined with exactly one separator. The folder may come from a
// user or a stored setting written on Windows: "\" and "/" both separate its parts, anywhere
// in it. An empty folder gives the bare name.
QString unisciPercorso(const QString& cartella, const QString& nomeFile);

// A part of a path taken from data (a depot code, a CUAA code, a file name made of them)
// names one entry of the folder it is joined to: false when it holds "/", "\", ".." or a NUL,
// which would lead into another folder.
bool parteDiPercorsoValida(const QString& parte);

// A folder box's text, trimmed, with the system's separator at its end when it ends with
// neither "\" nor "/"; an empty text stays empty. The case is kept.
QString cartellaConSeparatore(const QString& cartella);

// A folder typed or stored with either separator, in this system's form, without a final
// separator (the root keeps its own).
QString cartellaNormalizzata(const QString& cartella);
