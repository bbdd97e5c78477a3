#include "core/Dispositivo.h"

#include "core/DispositivoVideo.h"
#include "core/FrmVideo.h"
#include "core/ParametriGenerali.h"
#include "platform/CartellaLavoro.h"
#include "platform/Cp1252.h"
#include "platform/Dialoghi.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>
#include <filesystem>

namespace {

void messaggioInit(Dialoghi& dialoghi, int numero) {
    dialoghi.messaggio(QStringLiteral("Si è verificato l'errore") + QString::number(numero) +
                           QStringLiteral(" in Init_Dispositivo"),
                       Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna);
}

void erroreChiusura(Dialoghi& dialoghi, int numero, const QString& descrizione) {
    dialoghi.critico(
        testoErroreSub(QStringLiteral("chiudi_dispositivo"), QString::number(numero), descrizione));
}

// A new empty file of this user, kept after the object is gone.
std::unique_ptr<QFile> fileTemporaneo(const QString& cartella, const QString& modello) {
    if (cartella.isEmpty())
        return nullptr;
    auto file = std::make_unique<QTemporaryFile>(QDir(cartella).filePath(modello));
    file->setAutoRemove(false);
    if (!file->open())
        return nullptr;
    return file;
}

bool finisceCon(const QString& nome, const char* estensione) {
    return nome.endsWith(QLatin1String(estensione), Qt::CaseInsensitive);
}

void apriStampante(StatoStampa& stato, qint16 larghezzaRiga) {
    ParametriStampante& p = stato.parametri;
    Stampante& stampante = stato.stampante();
    if (p.Richiesta_Font_Normale == u"n") {
        stato.dispositivo.tipoCarattereDaRipristinare = p.Tipo_Carattere;
        DefinisceFontPrinter(p, stampante); // takes the request
    } else if (!p.Richiesta_Font_Normale.isEmpty()) {
        p.Tipo_Carattere = p.Richiesta_Font_Normale;
        p.Richiesta_Font_Normale.clear();
    }
    if (p.Orientamento_Stampa.trimmed().isEmpty())
        p.Orientamento_Stampa = QStringLiteral("1");
    if (p.Orientamento_Stampa == u"1" && larghezzaRiga > 132)
        p.Orientamento_Stampa = QStringLiteral("2");
    if (p.Orientamento_Stampa == u"2") {
        p.Righe_Pagina =
            p.Righe_Orizzontale > 0 ? p.Righe_Orizzontale : kRigheOrizzontalePredefinite;
    } else if (p.Orientamento_Stampa == u"1") {
        p.Righe_Pagina = p.Righe_Verticale > 0 ? p.Righe_Verticale : kRigheVerticalePredefinite;
    }
    stampante.impostaOrientamento(p.Orientamento_Stampa == u"2" ? Stampante::kOrizzontale
                                                                : Stampante::kVerticale);
}

qint16 apriVideo(StatoStampa& stato) {
    StatoDispositivo& d = stato.dispositivo;
    d.Percorso_File_Temp = Leggi_Chiave_Ini(QStringLiteral("PATH_FILE_TEMP"), QString(),
                                            kSezioneAmbiente, stato.fileImpostazioni);
    if (d.Percorso_File_Temp.isEmpty())
        mostraFrmlstamp(stato);
    d.file = fileTemporaneo(stato.cartellaTemporanea(), QStringLiteral("videotmp-XXXXXX.txt"));
    if (!d.file) {
        messaggioInit(stato.dialoghi, errno);
        return -1;
    }
    d.Path_File_Dispositivo = d.file->fileName();
    return 0;
}

// The name without its extension (".xls", ".xlsx" or any other).
QString senzaEstensione(const QString& nome) {
    const QFileInfo info(nome);
    if (info.suffix().isEmpty())
        return nome;
    return nome.left(nome.size() - info.suffix().size() - 1);
}

qint16 apriFile(StatoStampa& stato) {
    StatoDispositivo& d = stato.dispositivo;
    const QString cartella = Leggi_Chiave_Ini(QStringLiteral("PATH_FILE_TEMP"), QString(),
                                              kSezioneAmbiente, stato.fileImpostazioni);
    const QString suffisso = QFileInfo(d.Nome_File_Stampa).suffix();
    const QString estensione = suffisso.isEmpty() ? d.Nome_File_Stampa.right(3) : suffisso;
    const QString scelto = stato.dialoghi.salvaFile(cartella, d.Nome_File_Stampa, estensione);
    if (scelto.isEmpty())
        return -1;
    if (d.Dispositivo_Stampa == Dispositivo::Excel) {
        d.File_Scelto = scelto;
        d.File_Cartella_Lavoro = senzaEstensione(scelto) + QStringLiteral(".xlsx");
        d.file = fileTemporaneo(stato.cartellaTemporanea(), QStringLiteral("excel-XXXXXX.txt"));
        if (!d.file)
            return -1;
        d.Path_File_Dispositivo = d.file->fileName();
        return 0;
    }
    // A text file never takes a workbook's name.
    d.Path_File_Dispositivo = finisceCon(scelto, "xls") || finisceCon(scelto, ".xlsx")
                                  ? senzaEstensione(scelto) + QStringLiteral(".txt")
                                  : scelto;
    d.file = std::make_unique<QFile>(d.Path_File_Dispositivo);
    if (!d.file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        d.file.reset();
        return -1;
    }
    return 0;
}

std::optional<ErroreStampa> scriviFile(StatoDispositivo& d, const QByteArray& dati) {
    if (!d.file || !d.file->isOpen())
        return ErroreStampa{EBADF,
                            QStringLiteral("Il file del dispositivo di stampa non è aperto")};
    if (d.file->write(dati) != dati.size())
        return ErroreStampa{errno, d.file->errorString()};
    return std::nullopt;
}

// Closes the device's file; false with the error shown when it could not be written whole.
bool chiudiFile(StatoStampa& stato) {
    StatoDispositivo& d = stato.dispositivo;
    if (!d.file)
        return false;
    const bool scritto = d.file->flush();
    if (!scritto)
        erroreChiusura(stato.dialoghi, errno, d.file->errorString());
    d.file->close();
    d.file.reset();
    return scritto;
}

void creaCartellaLavoro(StatoStampa& stato) {
    StatoDispositivo& d = stato.dispositivo;
    const QString testo = d.Path_File_Dispositivo;
    const auto conservaTesto = [&](int numero, const QString& descrizione) {
        erroreChiusura(stato.dialoghi, numero,
                       descrizione + QStringLiteral(". Le righe stampate sono nel file ") +
                           QDir::toNativeSeparators(testo));
    };
    // The new workbook takes the place of an older one only once it exists.
    const QFileInfo destinazione(d.File_Cartella_Lavoro);
    QTemporaryFile provvisorio(destinazione.dir().filePath(
        QStringLiteral(".") + destinazione.completeBaseName() + QStringLiteral("-XXXXXX.xlsx")));
    if (!provvisorio.open()) {
        conservaTesto(errno, provvisorio.errorString());
        return;
    }
    provvisorio.close();
    if (const auto errore = testoInCartellaLavoro(testo, provvisorio.fileName())) {
        conservaTesto(errore->numero, errore->descrizione);
        return;
    }
    std::error_code codice;
    std::filesystem::rename(QFile::encodeName(provvisorio.fileName()).toStdString(),
                            QFile::encodeName(d.File_Cartella_Lavoro).toStdString(), codice);
    if (codice) {
        conservaTesto(codice.value(), QString::fromStdString(codice.message()));
        return;
    }
    provvisorio.setAutoRemove(false);
    if (d.File_Scelto != d.File_Cartella_Lavoro && finisceCon(d.File_Scelto, "xls"))
        QFile::remove(d.File_Scelto);
    QFile::remove(testo);
}

} // namespace

qint16 Init_Dispositivo(StatoStampa& stato, qint16 larghezzaRiga) {
    StatoDispositivo& d = stato.dispositivo;
    d.file.reset();
    d.tipoCarattereDaRipristinare.reset();
    switch (d.Dispositivo_Stampa) {
    case Dispositivo::Stampa:
        apriStampante(stato, larghezzaRiga);
        return 0;
    case Dispositivo::Video:
        return apriVideo(stato);
    case Dispositivo::File:
    case Dispositivo::Excel:
        return apriFile(stato);
    default:
        return 0;
    }
}

std::optional<ErroreStampa> Scrive_Riga_Dispositivo(StatoStampa& stato, const QString& riga) {
    StatoDispositivo& d = stato.dispositivo;
    switch (d.Dispositivo_Stampa) {
    case Dispositivo::Stampa: {
        Stampante& stampante = stato.stampante();
        const float giu = static_cast<float>(stampante.posizioneY()) + 1.0f / 6.0f;
        stampante.impostaPosizione(0, giu);
        if (auto errore = stampante.stampa(riga))
            return errore;
        break;
    }
    case Dispositivo::Video:
        if (auto errore = scriviFile(d, FileVideo::record(riga)))
            return errore;
        break;
    case Dispositivo::Excel:
        if (riga.startsWith(u'=') || riga.startsWith(u'-'))
            return std::nullopt; // rule lines stay out of the workbook
        [[fallthrough]];
    case Dispositivo::File:
        if (auto errore = scriviFile(d, Cp1252::encode(riga) + "\r\n"))
            return errore;
        break;
    default:
        break;
    }
    d.Ultima_Riga_Stampata = riga;
    return std::nullopt;
}

void chiudi_dispositivo(StatoStampa& stato) {
    StatoDispositivo& d = stato.dispositivo;
    switch (d.Dispositivo_Stampa) {
    case Dispositivo::Stampa: {
        if (const auto errore = stato.stampante().fineDocumento())
            erroreChiusura(stato.dialoghi, errore->numero, errore->descrizione);
        if (d.tipoCarattereDaRipristinare) {
            stato.parametri.Tipo_Carattere = *d.tipoCarattereDaRipristinare;
            d.tipoCarattereDaRipristinare.reset();
            DefinisceFontPrinter(stato.parametri, stato.stampante());
        }
        break;
    }
    case Dispositivo::Video: {
        if (!chiudiFile(stato))
            break;
        if (QFileInfo(d.Path_File_Dispositivo).size() > 0) {
            if (stato.mostraVideo)
                stato.mostraVideo(d.Path_File_Dispositivo);
            else
                FrmVideo::mostra(d.Path_File_Dispositivo, stato.dialoghi);
        } else {
            QFile::remove(d.Path_File_Dispositivo);
        }
        break;
    }
    case Dispositivo::File:
        chiudiFile(stato);
        break;
    case Dispositivo::Excel:
        if (chiudiFile(stato))
            creaCartellaLavoro(stato);
        break;
    default:
        break;
    }
}
