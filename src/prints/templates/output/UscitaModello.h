#pragma once

// The template output: one document from a template, line by line through the line merge.
// Text templates go to the run's output device; an RTF template becomes a document file of
// the documents folder, written in Windows-1252 with CR LF after each line, and opened with
// the desktop's program.

#include "prints/templates/state/ContestoFusione.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace StampeDocumenti {

// The row-block mark of a template.
inline const QString kMarcaBlocco = QStringLiteral("999#");

// The lines of a template file read as Windows-1252: a line ends at CR, CR LF or LF.
QStringList righeModello(const QByteArray& contenuto);

// A code as part of a document file name: every character other than A-Z, a-z, 0-9, "_" and
// "-" becomes "_".
QString codiceNomeFile(const QString& codice);

// folder + name when name is one entry of the folder (no separator, no ".."), else nullopt.
std::optional<QString> percorsoNellaCartella(const QString& cartella, const QString& nome);

// The document file nome of the folder is held open by another program: the office suite's
// lock file (".~lock." + nome + "#") is beside it, or it exists and could not be opened for
// writing (not a file, or not writable).
bool documentoTenutoAperto(const QString& cartella, const QString& nome);

// One document of a template without row block. Salta out: 0 done, 1 template missing,
// 2 stop the run.
void Doc_No_Par_999(AmbienteFusione& ambiente, qint16& Salta, const QString& Cod_Riferimento,
                    const QString& Des_Doc);
// The one document of a template with row block; Des_Doc names it in the messages only.
void Doc_Si_Par_999(AmbienteFusione& ambiente, qint16& Salta, const QString& Cod_Rec,
                    const QString& Des_Doc);

// ok 1 when a line of the template nome of the folder holds Str_Spec (case counts), else 0;
// Salta 1, after the missing-template message, when there is no such template.
void Ricerca_Car_Spec_Su_File(Dialoghi& dialoghi, qint16& Salta, const QString& Str_Spec,
                              const QString& cartella, const QString& nome, qint16& ok);

// Opens the document Nome_File of the folder Path_File with the desktop's program; false when
// no program could open it (or the name leads out of the folder).
bool Stampa_File_Rtf(Desktop& desktop, const QString& Path_File, const QString& Nome_File);

// After a run, once: how many of its documents the desktop could not open, and the folder
// that holds them; nothing when it opened every one.
void avvisoDocumentiNonAperti(Dialoghi& dialoghi, const ContestoFusione& contesto);

} // namespace StampeDocumenti
