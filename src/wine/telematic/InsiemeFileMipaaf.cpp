/*
 * Prepares the export folder and its files, telling the user about problems through dialogs and
 * returning 1 when the run must stop, 0 when it may go on. The path check makes the folder in mode
 * 0; in another mode it looks for files already present and asks before they are lost. The second
 * function later deletes and recreates the files one at a time, staying on a file while the user
 * chooses Retry. Both use the same folder helper, so a folder that has gone missing between the
 * two steps is made again.
 */
#include "wine/telematic/InsiemeFileMipaaf.h"

#include "core/RecordTelematico.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString percorsoErrato(const QString& cartella) {
    return QStringLiteral("Il percorso <") + cartella +
           QStringLiteral("> non è corretto o non esiste. Impossibile continuare.");
}

enum class EsitoCartella { Fatto, Interrompi, Mancante };

// The last level of the folder; a parent that does not exist, or a name the system refuses,
// counts as a missing path. Access refused on an existing parent is left to the files' step.
EsitoCartella creaCartella(const QString& cartella) {
    // Cleaning drops a closing separator, without which absolutePath() below would give the folder
    // itself as its own parent: "C:/export/" becomes "C:/export", whose parent is "C:/".
    const QString pulita = QDir::cleanPath(QDir::fromNativeSeparators(cartella));
    if (QFileInfo(pulita).isDir())
        return EsitoCartella::Fatto;
    const QFileInfo padre(QFileInfo(pulita).absolutePath());
    if (!padre.isDir())
        return EsitoCartella::Mancante;
    // mkdir makes a single level, which is why the parent had to be there first.
    if (QDir().mkdir(pulita))
        return EsitoCartella::Fatto;
    return padre.isWritable() ? EsitoCartella::Mancante : EsitoCartella::Fatto;
}

// Deletes (when it exists) and creates one file; nullopt when done.
std::optional<ErroreFile> rifai(const QString& percorso) {
    FileTelematico file(percorso);
    // A failed deletion returns before crea() is tried, so a Retry starts again from the deletion.
    if (auto errore = file.elimina())
        return errore;
    return file.crea();
}

} // namespace

qint16 Verifica_Esistenza_Path_Archivi(qint16 Tipo_Verifica, const QString& cartella,
                                       const std::array<QString, 5>& file, Dialoghi& dialoghi,
                                       const QString& titolo) {
    const auto informa = [&](const QString& testo) {
        dialoghi.messaggio(testo, titolo, Dialoghi::Icona::Informazione);
    };
    const QString pulita = cartella.trimmed();
    // A relative folder would depend on the directory the program was started from, so it is
    // refused like an empty one.
    if (pulita.isEmpty() || QDir::isRelativePath(QDir::fromNativeSeparators(pulita))) {
        informa(percorsoErrato(cartella));
        return 1;
    }
    if (Tipo_Verifica == kCreaCartella) {
        if (creaCartella(pulita) == EsitoCartella::Mancante) {
            informa(percorsoErrato(cartella));
            return 1;
        }
        return 0;
    }

    // The first file found brings up the question, and its one answer holds for the whole set: Yes
    // gives 0, No gives 1. With no file present the loop ends and no dialog appears.
    for (const QString& percorso : file) {
        if (QFileInfo::exists(percorso))
            return dialoghi.domandaSiNo(
                       QStringLiteral("Attenzione i files della precedente esportazione verranno "
                                      "cancellati.\r\nVuoi Proseguire ?"),
                       QStringLiteral("Generazione file UpLoad"), Dialoghi::Icona::Nessuna,
                       Dialoghi::Risposta::No)
                       ? 0
                       : 1;
    }
    return 0;
}

qint16 creaFileMipaaf(const QString& cartella, const std::array<QString, 5>& scritti,
                      Dialoghi& dialoghi, const QString& titolo) {
    const auto informa = [&](const QString& testo) {
        dialoghi.messaggio(testo, titolo, Dialoghi::Icona::Informazione);
    };
    const QString pulita = cartella.trimmed();
    for (const QString& percorso : scritti) {
        for (;;) {
            const auto errore = rifai(percorso);
            if (!errore || errore->tipo == ErroreFile::Tipo::NonTrovato)
                break;
            if (errore->tipo == ErroreFile::Tipo::PercorsoMancante) {
                if (creaCartella(pulita) == EsitoCartella::Mancante) {
                    informa(percorsoErrato(cartella));
                    return 1;
                }
                // Belongs to the inner loop: the same file is tried again now that the folder step
                // has run.
                continue;
            }
            if (errore->tipo == ErroreFile::Tipo::ProtettoScrittura ||
                errore->tipo == ErroreFile::Tipo::DiscoPieno) {
                const QString testo =
                    errore->tipo == ErroreFile::Tipo::DiscoPieno
                        ? QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A")
                        : QStringLiteral("Il disco è protetto da scrittura. Rimuovere la "
                                         "protezione");
                // Cancel stops the run here; files already recreated in earlier turns stay on
                // disk, empty.
                if (!dialoghi.riprovaAnnulla(testo, titolo, Dialoghi::Icona::Informazione))
                    return 1;
                continue;
            }
            informa(QStringLiteral("Si è verificato l'errore ") + QString::number(errore->numero) +
                    u' ' + errore->descrizione);
            break;
        }
    }
    return 0;
}
