/*
 * Formats values as fields of fixed-layout records and writes the records as Windows-1252 lines
 * ending in CR LF. CampoTelematico makes single fields as strings, while RecordTelematico appends
 * fields straight into one line buffer. FileTelematico opens its file at the first write and
 * either writes at once or gathers bytes into blocks. After a failed write the refused bytes are
 * kept for riprova(), which has to come before any other write. In block mode errors can surface
 * late, so the result of chiudi() must be checked.
 */
#include "core/RecordTelematico.h"

#include "core/ConsegnaFile.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Cp1252.h"
#include "platform/FileUscita.h"

#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cmath>

#include <unistd.h>
#include <utility>

namespace CampoTelematico {

// Exactly larghezza characters: the value is trimmed, then cut at the right or filled with blanks.
QString testo(const QString& valore, int larghezza) {
    return valore.trimmed().leftJustified(larghezza, u' ', true);
}

// Too long a value loses its left end: at width 5, "123" becomes "00123" and "123456" becomes
// "23456".
QString codice(const QString& valore, int larghezza) {
    const QString t = valore.trimmed();
    return t.size() > larghezza ? t.right(larghezza) : t.rightJustified(larghezza, u'0');
}

// The decimal point is implied: 12.5 with 2 decimals and width 6 gives "001250". The scaled value
// must fit 64 bits.
QString numero(double valore, int larghezza, int decimali) {
    const auto intero = static_cast<qint64>(std::llround(valore * std::pow(10.0, decimali)));
    return codice(QString::number(intero), larghezza);
}

// Rounds on the digits themselves, so no binary fraction can shift a half. "1,995" with 2 decimals
// keeps "199", sees the 5 that follows, carries through both nines to "200" and at width 6 returns
// "000200".
std::optional<QString> numeroDaTesto(const QString& valore, int larghezza, int decimali) {
    const QString t = valore.trimmed();
    QString intere = t;
    QString decimaliTesto;
    // The first point or comma: a scan, as a pattern compiled per value costs more than the rest.
    const auto separatore =
        std::find_if(t.cbegin(), t.cend(), [](QChar c) { return c == u'.' || c == u','; });
    const qsizetype marca = separatore == t.cend() ? -1 : separatore - t.cbegin();
    if (marca >= 0) {
        intere = t.left(marca);
        decimaliTesto = t.mid(marca + 1);
    }
    const auto soloCifre = [](const QString& s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // Signs, inner blanks, a second separator and a lone separator are refused; ".5", "5." and the
    // empty text, which counts as zero, are accepted.
    if (!soloCifre(intere) || !soloCifre(decimaliTesto) || (marca >= 0 && t.size() == 1))
        return std::nullopt;
    // One digit more than is kept, so that the rounding digit at index decimali exists even for a
    // whole number.
    decimaliTesto = decimaliTesto.leftJustified(decimali + 1, u'0');
    QString cifre = intere + decimaliTesto.left(decimali);
    if (decimaliTesto.at(decimali) >= u'5') {
        qsizetype i = cifre.size() - 1;
        for (; i >= 0 && cifre.at(i) == u'9'; --i)
            cifre[i] = u'0';
        // When every digit was a nine the carry runs off the left end: "99" has become "00" and
        // gets a 1 in front, "100".
        if (i >= 0)
            cifre[i] = QChar(cifre.at(i).unicode() + 1);
        else
            cifre.prepend(u'1');
    }
    while (cifre.size() > 1 && cifre.startsWith(u'0'))
        cifre.remove(0, 1);
    return codice(cifre.isEmpty() ? QStringLiteral("0") : cifre, larghezza);
}

QString testoNumero(double valore, QChar decimale) {
    if (!std::isfinite(valore))
        return QString::number(valore);
    // Catches negative zero too, which would otherwise be able to reach the sign handling below.
    if (valore == 0)
        return QStringLiteral("0");
    if (const auto cifre = ConversioniNumeriche::cifreBrevi(std::abs(valore), decimale))
        return valore < 0 ? u'-' + *cifre : *cifre;
    // Fifteen significant digits "d.dddddddddddddde±x", then the digits placed by the exponent.
    const QString scientifico = ConversioniNumeriche::quindiciCifre(std::abs(valore));
    const qsizetype e = scientifico.indexOf(u'e');
    QString cifre = scientifico.left(e);
    cifre.remove(u'.');
    while (cifre.size() > 1 && cifre.endsWith(u'0'))
        cifre.chop(1);
    // The number of digits before the decimal mark. For 0.0015 the exponent -3 gives -2, hence
    // "0", the mark, two zeros and "15"; for 123.45 the exponent 2 gives 3, hence "123", the mark
    // and "45".
    const qsizetype intere = scientifico.mid(e + 1).toInt() + 1;
    QString testo;
    if (intere <= 0)
        testo = QStringLiteral("0") + decimale + QString(-intere, u'0') + cifre;
    else if (intere >= cifre.size())
        testo = cifre + QString(intere - cifre.size(), u'0');
    else
        testo = cifre.left(intere) + decimale + cifre.mid(intere);
    return valore < 0 ? u'-' + testo : testo;
}

} // namespace CampoTelematico

QString FormaRecordTelematico::pulito(const QString& valore) const {
    if (caratteriVietati.isEmpty())
        return valore;
    const InsiemeCaratteri vietati(caratteriVietati);
    const auto vietato = [&vietati](QChar c) {
        return vietati.contiene(c);
    };
    // A value with nothing to replace is returned as it is, sharing its data instead of being
    // copied.
    if (std::none_of(valore.cbegin(), valore.cend(), vietato))
        return valore;
    QString v = valore;
    for (QChar& c : v)
        if (vietato(c))
            c = u' ';
    return v;
}

// Fits the value by moving the two indexes da and a over it, with no temporary string, then writes
// the field in one go. With Testo the left end survives a cut, with Zeri the right end, as in
// testo() and codice().
RecordTelematico& RecordTelematico::campoTagliato(QStringView valore, Adatta adatta,
                                                  int larghezza) {
    const auto vietato = [this](QChar c) {
        return vietati_.contiene(c);
    };
    // A forbidden character is a blank, so trimming takes it too.
    const auto bianco = [&](QChar c) {
        return c.isSpace() || vietato(c);
    };
    qsizetype da = 0;
    qsizetype a = valore.size();
    while (da < a && bianco(valore[da]))
        ++da;
    while (a > da && bianco(valore[a - 1]))
        --a;
    const qsizetype larga = std::max(larghezza, 0);
    if (adatta == Adatta::Testo && a - da > larga)
        a = da + larga;
    if (adatta == Adatta::Zeri && a - da > larga)
        da = a - larga;
    const qsizetype zeri = adatta == Adatta::Zeri ? larga - (a - da) : 0;
    const qsizetype blanchi = adatta == Adatta::Testo ? larga - (a - da) : 0;
    const bool prima = !forma_.separatoreFinale && campi_ > 0;
    // The room requested must equal the characters written below. A second field "ab" with Testo
    // at width 4 and no closing separator asks for 1 + 0 + 2 + 2 + 0 = 5.
    QChar* fuori = riga_.spazio((prima ? 1 : 0) + zeri + (a - da) + blanchi +
                                (forma_.separatoreFinale ? 1 : 0));
    if (prima)
        *fuori++ = forma_.separatore;
    fuori = riempiCaratteri(fuori, zeri, u'0');
    // Trimming removed forbidden characters only at the ends; those inside the value are still
    // there at this point.
    fuori = vietati_.copiaConBianchi(valore.sliced(da, a - da), fuori);
    fuori = riempiCaratteri(fuori, blanchi, u' ');
    if (forma_.separatoreFinale)
        *fuori = forma_.separatore;
    ++campi_;
    return *this;
}

RecordTelematico& RecordTelematico::campiDiUnBianco(int quanti) {
    if (quanti <= 0)
        return *this;
    const bool finale = forma_.separatoreFinale;
    // A separator after every field, or between the fields and before the first when one
    // came before it.
    const qsizetype separatori = finale ? quanti : quanti - 1 + (campi_ > 0 ? 1 : 0);
    // Three fields after an earlier one take 3 blanks and 3 separators; at the start of a record
    // they take 3 and 2. campi_ grows only after the loop, so inside it still tells whether a
    // field came before.
    QChar* fuori = riga_.spazio(quanti + separatori);
    for (int k = 0; k < quanti; ++k) {
        if (!finale && (k > 0 || campi_ > 0))
            *fuori++ = forma_.separatore;
        *fuori++ = u' ';
        if (finale)
            *fuori++ = forma_.separatore;
    }
    campi_ += quanti;
    return *this;
}

namespace {

constexpr qsizetype kBloccoFileTelematico = 1 << 16;

// The line in Windows-1252 and its CR LF, appended to byte.
void accodaRigaTelematica(const QString& riga, QByteArray& byte) {
    Cp1252::encodeAppend(riga, byte);
    byte.append("\r\n", 2);
}

} // namespace

FileTelematico::FileTelematico(QString percorso) : percorso_(std::move(percorso)) {}

FileTelematico::~FileTelematico() {
    // A run in blocks has checked chiudi(); anything still kept is written as it can be.
    static_cast<void>(scaricaBlocco());
}

// The kept block moves along with the rest, so the destructor of the source finds nothing to write
// a second time.
FileTelematico::FileTelematico(FileTelematico&& altro) noexcept = default;
FileTelematico& FileTelematico::operator=(FileTelematico&& altro) noexcept = default;

void FileTelematico::usa(const QString& percorso) {
    if (percorso == percorso_)
        return;
    // The kept block belongs to the old path and must be written before percorso_ changes. An
    // error here waits for a later chiudi(); one already waiting is handed back by this chiudi()
    // and stored again, unless a new error from the block takes its place.
    if (auto errore = chiudi(); errore && !erroreDifferito_)
        erroreDifferito_ = std::move(errore);
    percorso_ = percorso;
}

std::optional<ErroreFile> FileTelematico::crea() {
    blocco_.clear();
    file_.reset();
    FileUscita creato = apriFileUscita(percorso_, ModoUscita::Svuota);
    if (creato.errore)
        return creato.errore;
    // Closing before the check brings out errors that appear only when the file is closed. The
    // file is left empty and closed; the first write opens it again for appending.
    creato.file->close();
    if (creato.file->error() != QFileDevice::NoError)
        return ErroreFile::daFile(*creato.file, percorso_);
    return std::nullopt;
}

// In block mode an empty result may mean only that the line was accepted, not that it is in the
// file.
std::optional<ErroreFile> FileTelematico::aggiungi(const QString& riga) {
    if (!blocchi_) {
        QByteArray byte;
        accodaRigaTelematica(riga, byte);
        return scrivi(byte);
    }
    accodaRigaTelematica(riga, blocco_);
    return scaricaSePieno();
}

std::optional<ErroreFile> FileTelematico::aggiungiRighe(const QStringList& righe) {
    if (blocchi_) {
        for (const QString& riga : righe)
            accodaRigaTelematica(riga, blocco_);
        return scaricaSePieno();
    }
    QByteArray byte;
    for (const QString& riga : righe)
        accodaRigaTelematica(riga, byte);
    return scrivi(byte);
}

// Takes bytes already encoded; no line ending is added.
std::optional<ErroreFile> FileTelematico::aggiungiByte(const QByteArray& byte) {
    if (!blocchi_)
        return scrivi(byte);
    blocco_ += byte;
    return scaricaSePieno();
}

std::optional<ErroreFile> FileTelematico::scaricaSePieno() {
    // Tested after the append, so a block may exceed 65536 bytes and lines are not split between
    // blocks.
    return blocco_.size() >= kBloccoFileTelematico ? scaricaBlocco() : std::nullopt;
}

std::optional<ErroreFile> FileTelematico::scaricaBlocco() {
    if (blocco_.isEmpty())
        return std::nullopt;
    // The block is emptied even when the write fails, because scrivi() has by then put the refused
    // bytes in respinto_. Appending them again would write them twice after a riprova().
    auto errore = scrivi(blocco_);
    blocco_.resize(0); // the room stays for the next block
    return errore;
}

std::optional<ErroreFile> FileTelematico::apri() {
    if (file_)
        return std::nullopt;
    FileUscita aperto = apriFileUscita(percorso_, ModoUscita::Aggiungi, true);
    if (aperto.errore)
        return aperto.errore;
    file_ = std::move(aperto.file);
    return std::nullopt;
}

namespace {
const FileTelematico::LimiteDiProva* limiteDiProva = nullptr;
} // namespace

FileTelematico::LimiteDiProva::LimiteDiProva(QString nome_, qint64 limite_,
                                             std::function<void()> alLimite_)
    : nome(std::move(nome_)), limite(limite_), alLimite(std::move(alLimite_)) {
    // Only the address is kept, so this object must stay alive and in place while the limit
    // applies.
    limiteDiProva = this;
}

FileTelematico::LimiteDiProva::~LimiteDiProva() {
    limiteDiProva = nullptr;
}

std::optional<ErroreFile> FileTelematico::scrivi(const QByteArray& byte) {
    // Whatever an earlier failure left is dropped here, so riprova() must come before the next
    // write. On each failure respinto_ receives exactly the bytes the file did not take.
    respinto_.clear();
    if (auto errore = apri()) {
        respinto_ = byte;
        return errore;
    }
    if (limiteDiProva &&
        ConsegnaFile::finaleDi(QFileInfo(percorso_).fileName()) == limiteDiProva->nome &&
        file_->size() + byte.size() > limiteDiProva->limite) {
        // With a limit of 100, a file of 90 bytes and 25 to write, 10 go in and 15 are refused. A
        // file already beyond the limit takes none.
        const qint64 entrano =
            std::clamp<qint64>(limiteDiProva->limite - file_->size(), 0, byte.size());
        if (entrano > 0)
            file_->write(byte.first(entrano));
        if (limiteDiProva->alLimite) {
            // Flushed first so that alLimite finds the accepted bytes in the file.
            file_->flush();
            limiteDiProva->alLimite();
        }
        respinto_ = byte.sliced(entrano);
        file_.reset();
        return ErroreFile::daNumero(EFBIG, percorso_);
    }
    const qint64 scritti = file_->write(byte);
    if (scritti != byte.size()) {
        // The error is read before file_ is released, as it comes from that object. A result of -1
        // counts as nothing written, so all the bytes are kept; releasing the file makes the next
        // attempt open it anew.
        const ErroreFile errore = ErroreFile::daFile(*file_, percorso_);
        respinto_ = byte.sliced(std::max<qint64>(scritti, 0));
        file_.reset();
        return errore;
    }
    return std::nullopt;
}

std::optional<ErroreFile> FileTelematico::riprova() {
    if (respinto_.isEmpty())
        return apri();
    // The bytes are moved out first because scrivi() clears respinto_ at its start and would empty
    // its own argument.
    const QByteArray byte = std::exchange(respinto_, {});
    return scrivi(byte);
}

std::optional<ErroreFile> FileTelematico::chiudi() {
    // The block goes out before the file is released. Its error takes precedence over a deferred
    // one, which is cleared in either case.
    auto errore = scaricaBlocco();
    file_.reset();
    if (erroreDifferito_) {
        if (!errore)
            errore = std::move(erroreDifferito_);
        erroreDifferito_.reset();
    }
    return errore;
}

std::optional<ErroreFile> FileTelematico::elimina() {
    // Pending bytes are dropped so that neither chiudi() nor the destructor brings the deleted
    // file back. A file that does not exist counts as deleted.
    blocco_.clear();
    respinto_.clear();
    erroreDifferito_.reset();
    file_.reset();
    if (::unlink(QFile::encodeName(percorso_).constData()) == 0 || errno == ENOENT)
        return std::nullopt;
    return ErroreFile::daNumero(errno, percorso_);
}
