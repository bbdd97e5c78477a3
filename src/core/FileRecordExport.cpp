#include "core/FileRecordExport.h"

#include "core/RecordTelematico.h"
#include "core/RiprovaDisco.h"
#include "platform/Cp1252.h"
#include "platform/Dialoghi.h"
#include "platform/FileUscita.h"
#include "platform/Percorsi.h"

#include <cerrno>

#include <sys/stat.h>

namespace {

enum class FrePasso { Cartella, Apertura };

std::optional<ErroreFile> freErroreDiSistema(const QString& percorso) {
    return ErroreFile::daNumero(errno, percorso);
}

} // namespace

DiscoRecord::DiscoRecord() = default;

DiscoRecord::~DiscoRecord() {
    chiudi();
}

std::optional<ErroreFile> DiscoRecord::creaCartella(const QString& cartella) {
    const QByteArray nativo = QFile::encodeName(cartella);
    if (::mkdir(nativo.constData(), 0777) == 0 || errno == EEXIST)
        return std::nullopt;
    return freErroreDiSistema(cartella);
}

std::optional<ErroreFile> DiscoRecord::tocca(const QString& percorso) {
    return apriFileUscita(percorso, ModoUscita::Aggiungi).errore;
}

std::optional<ErroreFile> DiscoRecord::elimina(const QString& percorso) {
    chiudiFile(percorso);
    const QByteArray nativo = QFile::encodeName(percorso);
    if (::unlink(nativo.constData()) == 0)
        return std::nullopt;
    return freErroreDiSistema(percorso);
}

std::optional<ErroreFile> DiscoRecord::scrivi(const QString& percorso, qint64 posizione,
                                              const QByteArray& byte) {
    if (posizione == dimensione(percorso)) {
        auto& file = aperti_[percorso];
        if (!file)
            file = std::make_shared<FileTelematico>(percorso);
        auto errore = file->aggiungiByte(byte);
        if (errore)
            chiudiFile(percorso);
        return errore;
    }
    chiudiFile(percorso);
    FileUscita uscita = apriFileUscita(percorso, ModoUscita::Posiziona, true);
    if (uscita.errore)
        return uscita.errore;
    if (!uscita.file->seek(posizione) || uscita.file->write(byte) != byte.size())
        return ErroreFile::daFile(*uscita.file, percorso);
    return std::nullopt;
}

std::optional<ErroreFile> DiscoRecord::leggi(const QString& percorso, qint64 posizione,
                                             qint64 quanti, QByteArray& byte) {
    byte.clear();
    FileUscita uscita = riapriFileUscita(percorso);
    if (uscita.errore)
        return uscita.errore;
    if (!uscita.file->seek(posizione))
        return std::nullopt; // beyond the end: nothing to read
    byte = uscita.file->read(quanti);
    if (uscita.file->error() != QFileDevice::NoError)
        return ErroreFile::daFile(*uscita.file, percorso);
    return std::nullopt;
}

std::optional<ErroreFile> DiscoRecord::leggiTutto(const QString& percorso, QByteArray& byte) {
    byte.clear();
    FileUscita uscita = riapriFileUscita(percorso);
    if (uscita.errore)
        return uscita.errore;
    byte = uscita.file->readAll();
    if (uscita.file->error() != QFileDevice::NoError)
        return ErroreFile::daFile(*uscita.file, percorso);
    return std::nullopt;
}

qint64 DiscoRecord::dimensione(const QString& percorso) {
    struct stat info {};
    const QByteArray nativo = QFile::encodeName(percorso);
    if (::lstat(nativo.constData(), &info) != 0)
        return 0;
    return static_cast<qint64>(info.st_size);
}

std::optional<ErroreFile> DiscoRecord::accorcia(const QString& percorso, qint64 lunghezza) {
    chiudiFile(percorso);
    // Only ever shorter: a missing file is not created, a short one is not filled up.
    if (dimensione(percorso) <= lunghezza)
        return std::nullopt;
    FileUscita uscita = apriFileUscita(percorso, ModoUscita::Posiziona);
    if (uscita.errore)
        return uscita.errore;
    if (!uscita.file->resize(lunghezza))
        return ErroreFile::daFile(*uscita.file, percorso);
    return std::nullopt;
}

void DiscoRecord::chiudi() {
    const auto percorsi = aperti_.keys();
    for (const QString& percorso : percorsi)
        chiudiFile(percorso);
}

std::optional<ErroreFile> DiscoRecord::chiudiFile(const QString& percorso) {
    auto trovato = aperti_.find(percorso);
    if (trovato == aperti_.end())
        return std::nullopt;
    auto file = trovato.value();
    aperti_.erase(trovato);
    return file->chiudi();
}

FileRecordExport::FileRecordExport(QList<VoceFileRecord> tabella,
                                   std::shared_ptr<DiscoRecord> disco)
    : tabella_(std::move(tabella)),
      disco_(disco ? std::move(disco) : std::make_shared<DiscoRecord>()) {}

const VoceFileRecord* FileRecordExport::voce(int punt) const {
    for (const VoceFileRecord& v : tabella_)
        if (v.numero == punt)
            return &v;
    return nullptr;
}

QString FileRecordExport::nomeFile(const QString& cartella, const QString& nome) {
    return unisciPercorso(cartellaConSeparatore(cartella), nome.trimmed());
}

int FileRecordExport::verificaEsistenzaFilesExport(const QString& cartella,
                                                   const std::function<QString(int)>& casella,
                                                   Dialoghi& dialoghi, const QString& titolo) {
    QStringList percorsi;
    for (const VoceFileRecord& v : tabella_) {
        const QString nome = casella(v.casella).trimmed();
        if (nome.isEmpty())
            continue;
        if (!parteDiPercorsoAmmessa(nome, QStringLiteral("nome del file"), dialoghi, titolo))
            return 1;
        percorsi << nomeFile(cartella, nome);
    }
    const QString destinazione = cartellaConSeparatore(cartella);

    // One step, tried again while the user asks so; false ends the preparation.
    const auto esegui = [&](FrePasso passo, const QString& percorso,
                            const std::function<std::optional<ErroreFile>()>& azione) {
        bool cartellaCreata = false;
        bool apertoPerNome = false;
        for (;;) {
            const auto errore = azione();
            if (!errore)
                return true;
            switch (errore->tipo) {
            case ErroreFile::Tipo::NonTrovato:
                return true;
            case ErroreFile::Tipo::ProtettoScrittura:
                if (passo == FrePasso::Cartella)
                    return true;
                if (!riprovaSuDisco(*errore, dialoghi, titolo))
                    return false;
                continue;
            case ErroreFile::Tipo::NonPronto:
            case ErroreFile::Tipo::DiscoPieno:
                if (!riprovaSuDisco(*errore, dialoghi, titolo))
                    return false;
                continue;
            case ErroreFile::Tipo::PercorsoMancante:
                if (passo == FrePasso::Cartella || cartellaCreata) {
                    dialoghi.messaggio(QStringLiteral("Il percorso indicato <") + destinazione +
                                           QStringLiteral("> non è corretto o non esiste. "
                                                          "Impossibile continuare."),
                                       titolo, Dialoghi::Icona::Informazione);
                    return false;
                }
                disco_->creaCartella(destinazione);
                cartellaCreata = true;
                continue;
            case ErroreFile::Tipo::NomeNonValido:
                if (!apertoPerNome) {
                    disco_->tocca(percorso);
                    apertoPerNome = true;
                    continue;
                }
                break;
            case ErroreFile::Tipo::Altro:
                break;
            }
            riprovaSuDisco(*errore, dialoghi, titolo, AltroErroreDisco::RigaSuccessiva);
            return true;
        }
    };

    if (!esegui(FrePasso::Cartella, destinazione,
                [&] { return disco_->creaCartella(destinazione); }))
        return 1;
    for (const QString& percorso : percorsi) {
        if (!esegui(FrePasso::Apertura, percorso, [&] { return disco_->tocca(percorso); }))
            return 1;
    }
    return 0;
}

std::optional<ErroreFile> FileRecordExport::rwRecord(int punt, const QString& nomeFile, int& rw,
                                                     int rec, QString& riga) {
    const VoceFileRecord* v = voce(punt);
    if (!v || v->lunghezza <= 0)
        return std::nullopt;
    const qint64 lunghezza = v->lunghezza;
    const qint64 posizione = rec >= 1 ? (rec - 1) * lunghezza : -1;
    if (rw != 0) {
        if (posizione < 0)
            return std::nullopt;
        return disco_->scrivi(nomeFile, posizione,
                              Cp1252::encode(riga.leftJustified(v->lunghezza, u' ', true)));
    }
    if (posizione < 0) {
        rw = 99;
        return std::nullopt;
    }
    QByteArray byte;
    auto errore = disco_->leggi(nomeFile, posizione, lunghezza, byte);
    if (errore || byte.size() < lunghezza) {
        rw = 99;
        return errore;
    }
    riga = Cp1252::decode(byte);
    return std::nullopt;
}

FileRecordExport::Ricerca FileRecordExport::ricercaRecordSuFile(const QString& nomeFile,
                                                                const QString& codTab) {
    Ricerca esito;
    QByteArray byte;
    if (auto errore = disco_->leggiTutto(nomeFile, byte)) {
        if (errore->tipo != ErroreFile::Tipo::NonTrovato &&
            errore->tipo != ErroreFile::Tipo::PercorsoMancante)
            esito.errore = errore;
        return esito;
    }
    const QString testo = Cp1252::decode(byte);
    qsizetype inizio = 0;
    while (inizio < testo.size()) {
        qsizetype fine = inizio;
        while (fine < testo.size() && testo[fine] != u'\r' && testo[fine] != u'\n')
            ++fine;
        ++esito.proRec;
        if (QStringView(testo).mid(inizio, fine - inizio).startsWith(codTab)) {
            esito.rec = esito.proRec;
            return esito;
        }
        inizio = fine;
        if (inizio < testo.size() && testo[inizio] == u'\r')
            ++inizio;
        if (inizio < testo.size() && testo[inizio] == u'\n')
            ++inizio;
    }
    return esito;
}
