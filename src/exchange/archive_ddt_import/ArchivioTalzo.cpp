/*
 * Decodes the fixed-length records of the archive files and follows the links between them.
 * FileRecord fetches a numbered record as raw bytes, a decoder turns it into a struct through
 * CampiTalzo, and small functions derive keys, dates and codes from that struct. leggiTestate
 * reads the heads from record 1 on, testataSelezionata tells whether one falls within a selection,
 * and leggiRighe follows a head's primaRiga from row to row, joining the further data by record
 * number. Absent records come back as nullopt, while file errors stay in the FileRecord, so
 * callers must ask it for errore() to tell the two apart.
 */
#include "exchange/archive_ddt_import/ArchivioTalzo.h"

#include "platform/ConversioniNumeriche.h"
#include "platform/Cp1252.h"
#include "platform/RealiMbf.h"

#include <QSet>

#include <array>
#include <cmath>
#include <cstring>

namespace ArchivioTalzo {

namespace {

// Fields of a packed record by offset (from 0) and width.
struct CampiTalzo {
    // A view that does not own its bytes, so they must outlive it. The readers below do not check
    // their offsets; each decoder checks the exact record length first.
    QByteArrayView record;

    QString testo(qsizetype offset, qsizetype larghezza) const {
        return Cp1252::decode(record.sliced(offset, larghezza).toByteArray());
    }
    quint8 byte(qsizetype offset) const { return quint8(record[offset]); }
    qint16 intero16(qsizetype offset) const {
        // Low byte first: 34 12 (hex) gives 0x1234, that is 4660. Joining unsigned bytes keeps the
        // low one from spreading its sign, and the final cast makes FF FF -1.
        return qint16(quint16(byte(offset)) | quint16(byte(offset + 1)) << 8);
    }
    qint32 intero32(qsizetype offset) const {
        quint32 v = 0;
        // Starts from the last byte because the lowest comes first in the record: 01 02 00 00
        // gives 0x0201, that is 513.
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | byte(offset + i);
        return qint32(v);
    }
    float singolo(qsizetype offset) const {
        // The bytes are copied out untouched and converted by RealiMbf; a cast in place would read
        // them in the machine's own format and from offsets that may not be aligned.
        std::array<std::uint8_t, 4> b{};
        std::memcpy(b.data(), record.data() + offset, 4);
        return RealiMbf::singolo(b);
    }
    double doppio(qsizetype offset) const {
        std::array<std::uint8_t, 8> b{};
        std::memcpy(b.data(), record.data() + offset, 8);
        return RealiMbf::doppio(b);
    }
};

ErroreFile recordTalzoIllegibile(const QString& percorso, qint64 numero) {
    return ErroreFile{ErroreFile::Tipo::Altro, 0,
                      QStringLiteral("Il record n. %1 non è leggibile").arg(numero), percorso};
}

ErroreFile recordTalzoTroncato(const QString& percorso, qint64 numero) {
    return ErroreFile{ErroreFile::Tipo::Altro, 0,
                      QStringLiteral("Il file termina a metà del record n. %1").arg(numero),
                      percorso};
}

} // namespace

std::optional<Testata> decodificaTestata(QByteArrayView record) {
    // Exact length, not a minimum: a shorter record would be read past its end by the fixed
    // offsets below, which reach 272.
    if (record.size() != kLunghezzaDatbol)
        return std::nullopt;
    const CampiTalzo c{record};
    Testata t;
    t.codCliente = c.intero16(0);
    t.numDdt = c.singolo(2);
    t.serieDdt = c.testo(6, 1);
    t.dataDdt = c.intero32(7);
    t.codPagamento = c.byte(11);
    t.speseTrasporto = c.singolo(24);
    t.sconto1 = c.singolo(28);
    t.sconto2 = c.singolo(32);
    t.flagFatturato = c.testo(36, 1);
    t.flagEscluso = c.testo(37, 1);
    t.primaRiga = c.intero16(38);
    t.listino = c.testo(272, 1);
    return t;
}

std::optional<Riga> decodificaRiga(QByteArrayView record) {
    if (record.size() != kLunghezzaMovbol)
        return std::nullopt;
    const CampiTalzo c{record};
    Riga r;
    r.numDdt = c.singolo(2);
    r.articolo = c.testo(7, 15);
    r.descrizione = c.testo(22, 30);
    r.unitaMisura = c.testo(52, 2);
    r.quantita = c.singolo(54);
    r.prezzo = c.doppio(58);
    r.sconto1 = c.singolo(66);
    r.sconto2 = c.singolo(70);
    r.codiceIva = c.intero16(74);
    r.classeRicavo = c.testo(77, 1);
    r.rigaSuccessiva = c.intero16(78);
    r.tipoRiga = c.testo(80, 1);
    return r;
}

std::optional<DatiRiga> decodificaDatiRiga(QByteArrayView record) {
    if (record.size() != kLunghezzaClibrb)
        return std::nullopt;
    const CampiTalzo c{record};
    DatiRiga d;
    d.numColli = c.doppio(0);
    d.testoLibero1 = c.testo(40, 30);
    d.testoLibero2 = c.testo(70, 30);
    return d;
}

std::optional<ClienteArchivio> decodificaCliente(QByteArrayView record) {
    if (record.size() != kLunghezzaRecordClienti)
        return std::nullopt;
    const CampiTalzo c{record};
    ClienteArchivio k;
    k.ragioneSociale = c.testo(2, 40);
    k.indirizzo = c.testo(42, 27);
    k.localita = c.testo(69, 21);
    k.provincia = c.testo(90, 2);
    k.cap = c.testo(92, 5);
    k.codiceFiscale = c.testo(97, 16);
    k.riepilogoBolle = c.testo(133, 1);
    k.partitaIva = c.testo(167, 16);
    k.telefono = c.testo(195, 14);
    k.personaFisica = c.testo(214, 1);
    k.fax = c.testo(337, 18);
    k.contatto = c.testo(355, 35);
    k.ultimiPrezzi = c.testo(615, 1);
    return k;
}

DateTestata dateTestata(qint32 dataDdt) {
    // The number holds day, month and year, and loses the leading zero of the day: 5032021 becomes
    // "05032021", while 15032021 becomes "015032021" and is cut back to "15032021". The first
    // gives "05/03/2021", "2021-03-05", "20210305" and "2021". The calendar is not checked.
    const QString cifre = (QStringLiteral("0") + QString::number(dataDdt)).right(8);
    const QString gg = cifre.left(2);
    const QString mm = cifre.mid(2, 2);
    const QString aaaa = cifre.mid(4, 4);
    return DateTestata{gg + u'/' + mm + u'/' + aaaa, aaaa + u'-' + mm + u'-' + gg, aaaa + mm + gg,
                       aaaa};
}

QString chiaveTestata(const Testata& testata) {
    // Every digit of the whole number, however large the single (+ 0.0: no "-0").
    const double numero = ConversioniNumeriche::arrotondaPari(double(testata.numDdt)) + 0.0;
    const QString cifre = QString::number(numero, 'f', 0).rightJustified(6, u'0');
    // Only the last six digits count: 123 of series "A" gives "A000123", and 1234567 gives
    // "A234567". A blank series adds nothing.
    return testata.serieDdt.trimmed() + cifre.right(6);
}

std::optional<qint32> numeroTestata(const Testata& testata) {
    const auto intero = ConversioniNumeriche::intero32(double(testata.numDdt));
    // Converting back must give the same number, so 123 passes and 123.5, which would lose its
    // fraction, gives nullopt.
    if (!intero || double(*intero) != double(testata.numDdt))
        return std::nullopt;
    return intero;
}

QString pagamentoTestata(const Testata& testata) {
    return QString::number(testata.codPagamento);
}

QString listinoTestata(const Testata& testata) {
    return QStringLiteral("00") + testata.listino;
}

QString codiceArticolo(const Riga& riga) {
    // The first two characters are not part of the code: "01ABC" padded with blanks gives "ABC".
    return riga.articolo.mid(2).trimmed();
}

int classeRicavo(const Riga& riga) {
    // front() needs a non-empty string, so an empty class is read as '0'. Any character other than
    // a digit gives 0 as well.
    const QChar c = riga.classeRicavo.isEmpty() ? QChar(u'0') : riga.classeRicavo.front();
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

bool testataSelezionata(const Testata& testata, const Selezione& selezione) {
    if (testata.flagEscluso == QStringLiteral("S"))
        return false;
    if (!selezione.ancheFatturati && testata.flagFatturato == QStringLiteral("S"))
        return false;
    // The year-first form makes text order the same as date order: "20210305" comes before
    // "20211201". An empty dataIniziale turns the date filter off, whatever dataFinale holds.
    if (!selezione.dataIniziale.isEmpty()) {
        const QString data = dateTestata(testata.dataDdt).ordinabile;
        if (data < selezione.dataIniziale || data > selezione.dataFinale)
            return false;
    }
    // Without a first number the series limits are ignored too.
    if (selezione.numeroIniziale.isEmpty())
        return true;
    const QString chiave = chiaveTestata(testata);
    // Text comparison, the series before the number: from "A000100" to "B000050" takes "A000150".
    // The limits must therefore have six digits, padded as chiaveTestata pads them.
    return chiave >= selezione.serieIniziale + selezione.numeroIniziale &&
           chiave <= selezione.serieFinale + selezione.numeroFinale;
}

FileRecord::FileRecord(const QString& percorso, qint64 lunghezza)
    : percorso_(percorso), lunghezza_(lunghezza), file_(percorso) {
    // A failed opening does not throw: it is kept in errore_, and record() then gives nullopt for
    // every number.
    if (!file_.open(QIODevice::ReadOnly))
        errore_ = ErroreFile::daFile(file_, percorso_);
}

qint64 FileRecord::numeroRecord() const {
    // The division counts whole records only; leftover bytes at the end are handled in record().
    return file_.isOpen() ? file_.size() / lunghezza_ : 0;
}

// Records are numbered from 1. A nullopt without errore() means no such record; with it, a file
// that is not open, cut or unreadable. A later good read does not clear errore_.
std::optional<QByteArray> FileRecord::record(qint64 numero) {
    if (!file_.isOpen() || numero < 1)
        return std::nullopt;
    if (numero > numeroRecord()) {
        // The bytes after the last whole record are a record the file cut.
        if (numero == numeroRecord() + 1 && file_.size() % lunghezza_ != 0)
            errore_ = recordTalzoTroncato(percorso_, numero);
        return std::nullopt;
    }
    if (!file_.seek((numero - 1) * lunghezza_)) {
        errore_ = ErroreFile::daFile(file_, percorso_);
        return std::nullopt;
    }
    QByteArray dati = file_.read(lunghezza_);
    if (dati.size() != lunghezza_) {
        // The system's error is used only when nothing was read and the file reports one; a
        // partial read gets the message with the record number.
        errore_ = dati.isEmpty() && file_.error() != QFileDevice::NoError
                      ? ErroreFile::daFile(file_, percorso_)
                      : recordTalzoIllegibile(percorso_, numero);
        return std::nullopt;
    }
    return dati;
}

LetturaTestate leggiTestate(const QString& percorsoDatbol) {
    LetturaTestate r;
    FileRecord file(percorsoDatbol, kLunghezzaDatbol);
    if (file.errore()) {
        r.errore = file.errore();
        return r;
    }
    for (qint64 n = 1;; ++n) {
        const auto record = file.record(n);
        if (!record) {
            // At a clean end of file errore() is empty; a cut or unreadable record sets it. The
            // heads read up to there stay in testate either way.
            r.errore = file.errore();
            break;
        }
        const auto testata = decodificaTestata(*record);
        // A head with customer 0 ends the list, even if more records follow it.
        if (!testata || testata->codCliente == 0)
            break;
        r.testate.append(*testata);
    }
    return r;
}

// Either the whole chain or a refusal comes back, never the rows gathered before a bad link. A
// primaRiga of 0 gives an empty list.
EsitoCatena seguiCatena(qint16 primaRiga, const LettoreRecord& movbol,
                        const LettoreRecord& clibrb) {
    QList<RigaCatena> righe;
    QSet<qint32> letti;
    for (qint32 n = primaRiga; n != 0;) {
        // A link to a row already visited would loop forever: 5, 8, 5 is refused as Ciclo with n
        // 5.
        if (letti.contains(n))
            return CatenaRifiutata{CatenaRifiutata::Motivo::Ciclo, n};
        letti.insert(n);
        // A negative link is not passed to movbol and ends as FuoriArchivio, like a record that is
        // absent.
        const auto record = n > 0 ? movbol(n) : std::nullopt;
        const auto riga = record ? decodificaRiga(*record) : std::nullopt;
        if (!riga)
            return CatenaRifiutata{CatenaRifiutata::Motivo::FuoriArchivio, n};
        // Rows of type "A" are left out of the result, but their link is still followed below, so
        // the chain goes on past them.
        if (riga->tipoRiga != QStringLiteral("A")) {
            // The further data sits under the row's own number in clibrb; when absent, the row
            // gets a default DatiRiga.
            const auto dati = clibrb(n);
            const auto ulteriori = dati ? decodificaDatiRiga(*dati) : std::nullopt;
            righe.append(RigaCatena{n, *riga, ulteriori.value_or(DatiRiga{})});
        }
        n = riga->rigaSuccessiva;
    }
    return righe;
}

EsitoCatena leggiRighe(qint16 primaRiga, FileRecord& movbol, FileRecord& clibrb) {
    const auto esito = seguiCatena(
        primaRiga, [&movbol](qint32 n) { return movbol.record(n); },
        [&clibrb](qint32 n) { return clibrb.record(n); });
    // seguiCatena sees an unreadable row only as FuoriArchivio, so the file's own error must be
    // returned before esito to keep the real cause.
    if (movbol.errore())
        return *movbol.errore();
    // A further-data file that is missing reads as empty; one cut or unreadable does not.
    if (clibrb.aperto() && clibrb.errore())
        return *clibrb.errore();
    return esito;
}

} // namespace ArchivioTalzo
