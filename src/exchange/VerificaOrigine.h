#pragma once

// The check of an import's source before its run: its steps in order, the first that refuses
// told with its message; nothing is created. Each import gives its steps:
//
//   return verificaOrigine({PassoOrigine::rifiuto(cartella.isEmpty(), manca),
//                           PassoOrigine::cartella(cartella, manca),
//                           PassoOrigine::file(percorso, fileOrigineMancante(percorso))},
//                          dialoghi, titolo, sonda);

#include "core/RiprovaDisco.h"

#include <QList>
#include <QString>

class Dialoghi;

struct PassoOrigine {
    enum class Tipo {
        Rifiuto,  // told when its condition holds
        Cartella, // the folder there
        File,     // the file there, and no folder
    };
    Tipo tipo = Tipo::Rifiuto;
    bool rifiutato = false;
    QString percorso;
    QString messaggio; // told when refused or missing

    static PassoOrigine rifiuto(bool rifiutato, QString messaggio);
    static PassoOrigine cartella(QString cartella, QString mancante);
    static PassoOrigine file(QString percorso, QString mancante);
};

// "Il percorso indicato <cartella> non è corretto o non esiste. Impossibile continuare."
QString cartellaOrigineMancante(const QString& cartella);
// "Il file " + percorso + "Non Esiste. Impossibile Proseguire".
QString fileOrigineMancante(const QString& percorso);
inline const QString kFileOrigineNonScelto =
    QStringLiteral("Occorre scegliere il file da importare. Impossibile Proseguire");

// The steps in order: false after the message of the first that refuses (information, titolo),
// or when the user cancels the Retry/Cancel question of a device not ready or a protected disk.
// sonda stands for the disk; without it the disk is asked, and a folder where a file should be
// is told as a missing file.
bool verificaOrigine(const QList<PassoOrigine>& passi, Dialoghi& dialoghi, const QString& titolo,
                     const SondaPercorso& sonda = {});
