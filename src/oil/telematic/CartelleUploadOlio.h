#pragma once

// The folders of the oil telematic files: the folder of the parameters and its subfolder of
// the depot, where the register run keeps its log and the depot's files.

#include <QString>
#include <QtGlobal>

class Dialoghi;

namespace Olio {

inline const QString kPercorsoUploadErrato =
    QStringLiteral("Il percorso indicato in parametri <PATH FILE> non è corretto o non esiste. "
                   "Impossibile continuare.");

// The folder and the subfolder of the depot, each created when missing. 0 go on; 1 stop,
// after the message (the window's caption as title) when either is not an absolute path or
// cannot be created, or the depot code would name another folder (told first); a protected
// or full disk asks Retry or Cancel first.
qint16 Verifica_Cartelle_UpLoad(const QString& Path_UpLoad, const QString& deposito,
                                Dialoghi& dialoghi, const QString& titolo);

// Creates a folder with its parents; a protected or full disk asks Retry or Cancel, a folder
// that cannot be made for another reason is told as a wrong path. false: not created.
bool creaCartellaUpload(const QString& cartella, Dialoghi& dialoghi, const QString& titolo);

} // namespace Olio
