/*
 * Fetches one customer's record by number and decodes it, returning an error when the file or the
 * record is not to be had.
 */
#include "exchange/archive_ddt_import/ClienteArchivio.h"

#include "exchange/archive_ddt_import/ArchivioTalzo.h"

LetturaClienteArchivio leggiClienteArchivio(const QString& percorso, qint32 numeroCliente) {
    LetturaClienteArchivio r;
    ArchivioTalzo::FileRecord file(percorso, kLunghezzaRecordClienti);
    if (file.errore()) {
        r.errore = *file.errore();
        return r;
    }
    const auto record = file.record(numeroCliente);
    if (!record) {
        // A number with no record leaves errore() empty, so its text is made here.
        r.errore = file.errore().value_or(ErroreFile{
            ErroreFile::Tipo::Altro, 0,
            QStringLiteral("Il cliente n. %1 non esiste nel file").arg(numeroCliente), percorso});
        return r;
    }
    r.cliente = ArchivioTalzo::decodificaCliente(*record);
    return r;
}
