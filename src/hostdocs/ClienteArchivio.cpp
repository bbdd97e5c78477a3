/*
 * Reads one customer out of a file of fixed-length records, found by its number, and cuts the
 * record into fields by position. Each failure returns at once with r.errore set and r.cliente
 * untouched.
 */
#include "hostdocs/ClienteArchivio.h"

#include "platform/Cp1252.h"

#include <QFile>

namespace {

ErroreFile recordMancante(qint32 numero, const QString& percorso) {
    return ErroreFile{ErroreFile::Tipo::Altro, 0,
                      QStringLiteral("Il cliente n. %1 non esiste nel file").arg(numero), percorso};
}

} // namespace

LetturaClienteArchivio leggiClienteArchivio(const QString& percorso, qint32 numeroCliente) {
    LetturaClienteArchivio r;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        r.errore = ErroreFile::daFile(file, percorso);
        return r;
    }
    // A number below 1 would give an offset before the start of the file.
    if (numeroCliente < 1) {
        r.errore = recordMancante(numeroCliente, percorso);
        return r;
    }
    // Widened to 64 bits before the multiplication, so a high number cannot overflow. Customer 1
    // starts at byte 0.
    const qint64 inizio = (static_cast<qint64>(numeroCliente) - 1) * kLunghezzaRecordClienti;
    // The whole record must fit: an incomplete one at the end counts as missing.
    if (file.size() < inizio + kLunghezzaRecordClienti) {
        r.errore = recordMancante(numeroCliente, percorso);
        return r;
    }
    if (!file.seek(inizio)) {
        r.errore = ErroreFile::daFile(file, percorso);
        return r;
    }
    const QByteArray record = file.read(kLunghezzaRecordClienti);
    if (record.size() != kLunghezzaRecordClienti) {
        r.errore = record.isEmpty() && file.error() != QFileDevice::NoError
                       ? ErroreFile::daFile(file, percorso)
                       : recordMancante(numeroCliente, percorso);
        return r;
    }
    // Position counted from 1 and width, as the record layout gives them.
    const auto campo = [&record](int posizione, int larghezza) {
        // The cut is made on bytes, before decoding, because the layout counts bytes. campo(3, 40)
        // takes 40 bytes from offset 2.
        return Cp1252::decode(record.mid(posizione - 1, larghezza));
    };
    ClienteArchivio c;
    c.ragioneSociale = campo(3, 40);
    c.indirizzo = campo(43, 27);
    c.localita = campo(70, 21);
    c.provincia = campo(91, 2);
    c.cap = campo(93, 5);
    c.codiceFiscale = campo(98, 16);
    c.riepilogoBolle = campo(134, 1);
    c.partitaIva = campo(168, 16);
    c.telefono = campo(196, 14);
    c.personaFisica = campo(215, 1);
    c.fax = campo(338, 18);
    c.contatto = campo(356, 35);
    c.ultimiPrezzi = campo(616, 1);
    r.cliente = c;
    return r;
}
