/*
 * Wraps a FileLog for a register's run and remembers whether a line was asked for, which tells the
 * caller to open the log or delete it.
 */
#include "registers/LogRegistro.h"

#include "core/FileUtente.h"
#include "core/ParametriGenerali.h"

#include <QFile>

LogRegistro::LogRegistro(const QString& fileImpostazioni, const QString& nome)
    : log_(std::make_unique<FileLog>(Leggi_Chiave_Ini(QStringLiteral("PATH_FILE_TEMP"), QString(),
                                                      kSezioneAmbiente, fileImpostazioni),
                                     nome)) {}

LogRegistro::LogRegistro(const Cartella& cartella, const QString& nome)
    : log_(std::make_unique<FileLog>(cartella.percorso, nome)) {}

void LogRegistro::scrivi(const QString& riga) {
    // Raised before the write, so a line that fails to reach the file counts too.
    scritto_ = true;
    log_->scrivi(riga);
}

bool LogRegistro::apri(Desktop& desktop, Dialoghi& dialoghi, const QString& titolo) const {
    return apriFileUtente(desktop, dialoghi, percorso(), titolo);
}

void LogRegistro::elimina() const {
    // A log that was never created leaves nothing of this run to remove.
    if (!log_->erroreCreazione())
        QFile::remove(percorso());
}
