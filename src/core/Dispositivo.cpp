#include "core/Dispositivo.h"

#include "core/DispositivoVideo.h"
#include "core/FileUtente.h"
#include "core/FrmVideo.h"
#include "core/ParametriGenerali.h"
#include "platform/CartellaLavoro.h"
#include "platform/Cp1252.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/FileUscita.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <filesystem>
#include <utility>
#include <variant>

namespace {

// A printer line that would end lower than this below the printable area starts a new page.
constexpr double kTolleranzaPagina = 1e-4;

void messaggioInit(Dialoghi& dialoghi, const ErroreFile& errore) {
    const QString testo =
        errore.tipo == ErroreFile::Tipo::PercorsoMancante
            ? QStringLiteral("Il percorso per i file temporanei non esiste. Verificare su "
                             "Parametri di stampa tramite il tasto <Imposta>")
            : QStringLiteral("Si è verificato l'errore") + QString::number(errore.numero) +
                  QStringLiteral(" in Init_Dispositivo");
    dialoghi.messaggio(testo, Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna);
}

// A failure of the closing, shown at once: the output holds no transaction.
void erroreChiusura(Dialoghi& dialoghi, const DbError& errore) {
    riporta(dialoghi, Fallimento{QStringLiteral("chiudi_dispositivo"), errore});
}

// A new empty file of this user named after the pattern, kept after the object is gone.
std::variant<std::unique_ptr<QFile>, ErroreFile> fileNuovo(const QString& modello) {
    auto file = std::make_unique<QTemporaryFile>(modello);
    file->setAutoRemove(false);
    if (!file->open())
        return ErroreFile::daFile(*file, modello);
    return file;
}

bool finisceCon(const QString& nome, const char* estensione) {
    return nome.endsWith(QLatin1String(estensione), Qt::CaseInsensitive);
}

void apriStampante(StatoStampa& stato, qint16 larghezzaRiga, const QString& nomeStampa) {
    ParametriStampante& p = stato.parametri;
    Stampante& stampante = stato.stampante();
    // The request sets the kind the window pages by; the printer keeps its font.
    if (!p.Richiesta_Font_Normale.isEmpty()) {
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
    // The print is named as its file would be: "RCom_20240430.txt" gives "RCom_20240430".
    stampante.impostaNomeDocumento(QFileInfo(nomeStampa).completeBaseName());
}

qint16 apriVideo(StatoStampa& stato) {
    StatoDispositivo& d = stato.dispositivo;
    d.Percorso_File_Temp = Leggi_Chiave_Ini(QStringLiteral("PATH_FILE_TEMP"), QString(),
                                            kSezioneAmbiente, stato.fileImpostazioni);
    if (d.Percorso_File_Temp.isEmpty())
        mostraFrmlstamp(stato);
    const QString cartella = stato.cartellaTemporanea();
    if (cartella.isEmpty()) {
        messaggioInit(stato.dialoghi, stato.erroreCartellaTemporanea().value_or(ErroreFile{}));
        return -1;
    }
    auto creato = fileNuovo(unisciPercorso(cartella, QStringLiteral("videotmp-XXXXXX.txt")));
    if (const auto* errore = std::get_if<ErroreFile>(&creato)) {
        messaggioInit(stato.dialoghi, *errore);
        return -1;
    }
    d.file = std::move(std::get<std::unique_ptr<QFile>>(creato));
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

qint16 apriFile(StatoStampa& stato, const QString& nomeStampa) {
    StatoDispositivo& d = stato.dispositivo;
    const QString cartella = Leggi_Chiave_Ini(QStringLiteral("PATH_FILE_TEMP"), QString(),
                                              kSezioneAmbiente, stato.fileImpostazioni);
    const QString suffisso = QFileInfo(nomeStampa).suffix();
    const QString estensione = suffisso.isEmpty() ? nomeStampa.right(3) : suffisso;
    const QString scelto = stato.dialoghi.salvaFile(cartella, nomeStampa, estensione);
    if (scelto.isEmpty())
        return -1;
    if (d.Dispositivo_Stampa == Dispositivo::Excel) {
        // The lines wait beside the workbook, where they stay if it cannot be made.
        const QFileInfo info(scelto);
        d.File_Scelto = scelto;
        d.File_Cartella_Lavoro = senzaEstensione(scelto) + QStringLiteral(".xlsx");
        FileUscitaNuovo creato = apriFileUscitaNuovo(unisciPercorso(
            info.absolutePath(), info.completeBaseName() + QStringLiteral("-XXXXXX.txt")));
        if (creato.uscita.errore)
            return -1;
        d.file = std::move(creato.uscita.file);
        d.Path_File_Dispositivo = creato.nome;
        return 0;
    }
    // A text file never takes a workbook's name.
    d.Path_File_Dispositivo = finisceCon(scelto, "xls") || finisceCon(scelto, ".xlsx")
                                  ? senzaEstensione(scelto) + QStringLiteral(".txt")
                                  : scelto;
    // A link planted under the chosen name is not written through: the file is not made.
    FileUscita creato = apriFileUscita(d.Path_File_Dispositivo, ModoUscita::Svuota);
    if (creato.errore)
        return -1;
    d.file = std::move(creato.file);
    return 0;
}

std::optional<ErroreStampa> scriviFile(StatoDispositivo& d, const QByteArray& dati) {
    if (!d.file || !d.file->isOpen())
        return ErroreStampa{EBADF,
                            QStringLiteral("Il file del dispositivo di stampa non è aperto")};
    if (d.file->write(dati) != dati.size()) {
        const ErroreFile errore = ErroreFile::daFile(*d.file, d.Path_File_Dispositivo);
        return ErroreStampa{errore.numero, errore.riporto()};
    }
    return std::nullopt;
}

// Writes what is left and closes the device's file; false, with the error shown, when it
// could not be written whole.
bool chiudiFile(StatoStampa& stato) {
    StatoDispositivo& d = stato.dispositivo;
    if (!d.file)
        return false;
    std::optional<ErroreFile> errore;
    if (!d.file->flush())
        errore = ErroreFile::daFile(*d.file, d.Path_File_Dispositivo);
    d.file->unsetError();
    d.file->close();
    if (!errore && d.file->error() != QFileDevice::NoError)
        errore = ErroreFile::daFile(*d.file, d.Path_File_Dispositivo);
    d.file.reset();
    if (errore)
        erroreChiusura(stato.dialoghi, DbError::diFile(*errore));
    return !errore;
}

// Turns the text into the workbook of the chosen name; on failure the text stays where it is,
// beside the chosen name, and the report names it.
bool creaCartellaLavoro(StatoStampa& stato) {
    StatoDispositivo& d = stato.dispositivo;
    const QString testo = d.Path_File_Dispositivo;
    const auto conservaTesto = [&](const ErroreFile& errore) {
        DbError chiusura = DbError::diFile(errore);
        chiusura.descrizione +=
            QStringLiteral(". Le righe stampate sono nel file ") + QDir::toNativeSeparators(testo);
        erroreChiusura(stato.dialoghi, chiusura);
        return false;
    };
    // The new workbook takes the place of an older one only once it exists.
    const QFileInfo destinazione(d.File_Cartella_Lavoro);
    const QString modello = unisciPercorso(destinazione.absolutePath(),
                                           QStringLiteral(".") + destinazione.completeBaseName() +
                                               QStringLiteral("-XXXXXX.xlsx"));
    // Made as every other output is, so the workbook renamed from it has their permissions.
    FileUscitaNuovo provvisorio = apriFileUscitaNuovo(modello);
    if (provvisorio.uscita.errore)
        return conservaTesto(*provvisorio.uscita.errore);
    provvisorio.uscita.file.reset();
    const auto scartaProvvisorio = [&](const ErroreFile& errore) {
        QFile::remove(provvisorio.nome);
        return conservaTesto(errore);
    };
    if (const auto errore = testoInCartellaLavoro(testo, provvisorio.nome, d.File_Cartella_Lavoro))
        return scartaProvvisorio(*errore);
    std::error_code codice;
    std::filesystem::rename(QFile::encodeName(provvisorio.nome).toStdString(),
                            QFile::encodeName(d.File_Cartella_Lavoro).toStdString(), codice);
    if (codice)
        return scartaProvvisorio(ErroreFile::daNumero(codice.value(), d.File_Cartella_Lavoro));
    if (d.File_Scelto != d.File_Cartella_Lavoro && finisceCon(d.File_Scelto, "xls"))
        QFile::remove(d.File_Scelto);
    QFile testoFile(testo);
    if (!testoFile.remove())
        erroreChiusura(stato.dialoghi, DbError::diFile(ErroreFile::daFile(testoFile, testo)));
    return true;
}

// The PDF files the output wrote, opened with the desktop and named in one message.
void annunciaPdf(StatoStampa& stato) {
    const QStringList scritti = std::exchange(stato.dispositivo.pdfScritti, QStringList());
    if (scritti.isEmpty())
        return;
    QStringList righe;
    for (const QString& pdf : scritti)
        righe << (apriFileUtente(stato.desktop, pdf) ? testoStampaSalvata(pdf)
                                                     : testoFileNonAperto(pdf));
    stato.dialoghi.messaggio(righe.join(kACapo), Dialoghi::kTitoloPredefinito,
                             Dialoghi::Icona::Informazione);
}

} // namespace

qint16 Init_Dispositivo(StatoStampa& stato, qint16 larghezzaRiga) {
    StatoDispositivo& d = stato.dispositivo;
    d.file.reset();
    d.righePerse = false;
    d.righeScritte = false;
    d.pdfScritti.clear();
    // The name is this print's: the next one names itself or goes unnamed.
    const QString nomeStampa = std::exchange(d.Nome_File_Stampa, QString());
    switch (d.Dispositivo_Stampa) {
    case Dispositivo::Stampa:
        apriStampante(stato, larghezzaRiga, nomeStampa);
        return 0;
    case Dispositivo::Video:
        return apriVideo(stato);
    case Dispositivo::File:
    case Dispositivo::Excel:
        return apriFile(stato, nomeStampa);
    default:
        return 0;
    }
}

namespace {

std::optional<ErroreStampa> stampaRiga(Stampante& stampante, const QString& riga) {
    float giu = static_cast<float>(stampante.posizioneY()) + 1.0f / 6.0f;
    // A line below the printable area would be lost: it opens the next page.
    if (stampante.posizioneY() > 0 &&
        giu + stampante.altezzaTesto() > stampante.altezzaPagina() + kTolleranzaPagina) {
        if (auto errore = stampante.nuovaPagina())
            return errore;
        giu = static_cast<float>(stampante.posizioneY()) + 1.0f / 6.0f;
    }
    stampante.impostaPosizione(0, giu);
    return stampante.stampa(riga);
}

std::optional<ErroreStampa> scriviRiga(StatoStampa& stato, const QString& riga) {
    StatoDispositivo& d = stato.dispositivo;
    switch (d.Dispositivo_Stampa) {
    case Dispositivo::Stampa:
        return stampaRiga(stato.stampante(), riga);
    case Dispositivo::Video:
        return scriviFile(d, FileVideo::record(riga));
    case Dispositivo::Excel:
    case Dispositivo::File: {
        // One buffer for every line: a register writes hundreds of thousands.
        thread_local QByteArray linea;
        linea.resize(0);
        Cp1252::encodeAppend(riga, linea);
        linea.append("\r\n", 2);
        return scriviFile(d, linea);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<ErroreStampa> Scrive_Riga_Dispositivo(StatoStampa& stato, const QString& riga) {
    StatoDispositivo& d = stato.dispositivo;
    if (d.Dispositivo_Stampa == Dispositivo::Excel &&
        (riga.startsWith(u'=') || riga.startsWith(u'-')))
        return std::nullopt; // rule lines stay out of the workbook
    if (auto errore = scriviRiga(stato, riga)) {
        d.righePerse = true;
        return errore;
    }
    d.Ultima_Riga_Stampata = riga;
    d.righeScritte = true;
    return std::nullopt;
}

bool chiudi_dispositivo(StatoStampa& stato) {
    StatoDispositivo& d = stato.dispositivo;
    bool completato = false;
    switch (d.Dispositivo_Stampa) {
    case Dispositivo::Stampa:
        if (const auto errore = stato.stampante().fineDocumento())
            erroreChiusura(stato.dialoghi, DbError::diStampa(*errore));
        else
            completato = true;
        annunciaPdf(stato);
        break;
    case Dispositivo::Video:
        if (!chiudiFile(stato))
            break;
        completato = true;
        if (QFileInfo(d.Path_File_Dispositivo).size() > 0) {
            if (stato.mostraVideo)
                stato.mostraVideo(d.Path_File_Dispositivo);
            else
                FrmVideo::mostra(d.Path_File_Dispositivo, stato.dialoghi);
        } else {
            QFile::remove(d.Path_File_Dispositivo);
        }
        break;
    case Dispositivo::File:
        completato = chiudiFile(stato);
        break;
    case Dispositivo::Excel:
        completato = chiudiFile(stato) && creaCartellaLavoro(stato);
        break;
    default:
        break;
    }
    return completato && !d.righePerse;
}
