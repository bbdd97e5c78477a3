#pragma once

#include <QString>

#include <optional>

class QFileDevice;

// A failed file operation, in the classes the suite's messages tell apart, with the system's
// own number and text. Every writer and reader of files reports its failures through it.
struct ErroreFile {
    enum class Tipo {
        NonTrovato,        // the file does not exist
        ProtettoScrittura, // access refused: file, folder or disk protected
        DiscoPieno,        // no room left on the disk (or in the user's quota)
        PercorsoMancante,  // a folder of the path does not exist
        NonPronto,         // the device or medium does not answer (none inserted, gone away)
        NomeNonValido,     // a name the system cannot take (too long, bad characters)
        Altro,
    };

    Tipo tipo = Tipo::Altro;
    int numero = 0;      // the system's error number
    QString descrizione; // the system's text for it
    QString percorso;    // the file the operation was on

    // The failure of number numero (errno) on the file. A name that does not exist is
    // "not found" when its folder exists, else the path is missing.
    static ErroreFile daNumero(int numero, const QString& percorso);
    // The failure Qt just described with testoQt: called right after the failed call, before
    // anything else can change errno. When errno is not the one Qt met (Qt's text is not the
    // system's text for it), number 0 and Qt's text, class "other".
    static ErroreFile daTesto(const QString& testoQt, const QString& percorso);
    // As daTesto, for an operation of a QFile; a folder that Qt refused to open is EISDIR.
    // Without a system number, Qt's own error number.
    static ErroreFile daFile(const QFileDevice& file, const QString& percorso);

    // Why the file or folder cannot be reached, asking the system only (nothing is opened or
    // created); nullopt when it is there.
    static std::optional<ErroreFile> seManca(const QString& percorso);

    // The text of the error reports: the system's text followed by the file, "<...>".
    QString riporto() const;
};
