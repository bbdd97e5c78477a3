/*
 * Puts the upload state and its frame in their switched-off condition, and makes sure the two
 * folders of a register run exist. The folder check turns a file system error into one message for
 * the user and a 0 or 1 that tells the run whether to go on.
 */
#include "oil/telematic/CartelleTelematicheOlio.h"

#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/Percorsi.h"

#include <filesystem>
#include <system_error>

namespace Olio {

namespace {

const QString kPercorsoErrato =
    QStringLiteral("Il percorso indicato in parametri <PATH FILE> non è corretto o non esiste. "
                   "Impossibile continuare.");
const QString kDiscoProtetto =
    QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione");

// The folder with any missing parent; an existing folder is fine.
std::optional<ErroreFile> creaCartella(const QString& cartella) {
    // An empty path is reported as ENOENT without asking the file system.
    if (cartella.isEmpty())
        return ErroreFile::daNumero(ENOENT, cartella);
    std::error_code errore;
    const std::filesystem::path percorso(cartella.toStdString());
    std::filesystem::create_directories(percorso, errore);
    if (!errore)
        return std::nullopt;
    if (errore == std::errc::file_exists && std::filesystem::is_directory(percorso))
        return std::nullopt;
    return ErroreFile::daNumero(errore.value(), cartella);
}

} // namespace

FrameUpLoad Abilita_UpLoad(StatoRegistroOlio& stato) {
    // State and returned frame are reset together, so both show no note, no file names and
    // A_Scelta off.
    stato.Pos_Dep_UpLoad = 0;
    stato.A_Scelta = false;
    stato.Nota.clear();
    stato.Nomi_File_UpLoad = {};
    return FrameUpLoad{};
}

qint16 Verifica_Esistenza_Path_Archivi(Dialoghi& dialoghi, const QString& titolo,
                                       const QString& pathUpLoad, const QString& deposito) {
    const QString cartella = cartellaNormalizzata(pathUpLoad);
    // The parent comes first: when it fails, the loop ends before the depot's subfolder is tried,
    // so the user sees a single message.
    for (const QString& c : {cartella, unisciPercorso(cartella, deposito)}) {
        const auto errore = creaCartella(c);
        if (!errore)
            continue;
        // Only write protection has its own text; any other error, an empty path included, is told
        // as a wrong path.
        dialoghi.messaggio(errore->tipo == ErroreFile::Tipo::ProtettoScrittura ? kDiscoProtetto
                                                                               : kPercorsoErrato,
                           titolo, Dialoghi::Icona::Informazione);
        return 1;
    }
    return 0;
}

} // namespace Olio
