#pragma once

// The template output: the template files read, the document files of the documents folder
// written (Windows-1252, CR LF after each line) and opened with the desktop's program.

#include "hostdb/Esito.h"
#include "platform/ErroreFile.h"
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

// The lines of the template nome of the folder; not found when it is no file of the folder,
// and the file error under procedura when it cannot be read. With letto, a template whose file
// has kept its time and size since is not read again.
Lettura<QStringList> leggiModello(const QString& cartella, const QString& nome,
                                  const QString& procedura,
                                  ContestoFusione::ModelloLetto* letto = nullptr);
// "Il file immagine <nome> non è stato trovato. Impossibile proseguire.": a template missing.
void modelloMancanteUscita(Dialoghi& dialoghi, const QString& nome);

// Writes a document file whole, emptying it first; the failure, the file closed.
std::optional<ErroreFile> scriviDocumento(const QString& percorso, const QByteArray& contenuto);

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
