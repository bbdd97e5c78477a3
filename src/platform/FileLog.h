#pragma once

#include "platform/ErroreFile.h"

#include <QFile>
#include <QString>

#include <memory>
#include <optional>

// A run log, for people to read: created anew at every run, one line of text a call, in UTF-8
// ended by CR LF. An old log of the same name is removed when it is a plain file; the new one is
// created exclusively (FileUscita, ModoUscita::Nuovo), so a link or another user's file left
// under that name in a shared folder is refused and reported, never written through.
class FileLog {
public:
    FileLog(const QString& cartella, const QString& nome);
    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;

    bool aperto() const { return file_ != nullptr; }
    // Why the log could not be created; nullopt when it was.
    const std::optional<ErroreFile>& erroreCreazione() const { return erroreCreazione_; }
    // The full name, as it was joined.
    const QString& percorso() const { return percorso_; }

    // Writes one line, on disk when the call returns; a log not created takes none. The first
    // failure is kept for chiudi().
    void scrivi(const QString& riga);
    // Writes what is left and closes; the first failure of a line or of the closing, if any.
    std::optional<ErroreFile> chiudi();

private:
    QString percorso_;
    std::unique_ptr<QFile> file_;
    std::optional<ErroreFile> erroreCreazione_;
    std::optional<ErroreFile> erroreScrittura_;
};
