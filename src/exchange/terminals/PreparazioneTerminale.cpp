/*
 * Prepares the master-data folder of one terminal, in two steps that the caller runs in order. The
 * folder check creates the folder if needed and answers whether the run may go on; the preparation
 * then writes the terminal file, the ten files of the table and the end marker. One FileTerminali
 * serves the whole run, because what the first file sets is read by later ones. File names are
 * built in one function, so the written names and the listed names cannot drift apart.
 */
#include "exchange/terminals/PreparazioneTerminale.h"

#include "core/FileRecordExport.h"
#include "core/RecordTelematico.h"
#include "core/RiprovaDisco.h"
#include "exchange/VerificaOrigine.h"
#include "exchange/terminals/FileTerminali.h"
#include "hostdb/ContestoHost.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"

#include <QApplication>

namespace {

// Ties a file name prefix to the generator that fills the file. A generator with other parameters
// than the path, such as the one of the terminal file, cannot be an entry.
struct FileDaPreparare {
    const char* prefisso;
    void (FileTerminali::*genera)(const QString&);
};

// In the order the terminal loads them; the terminal file first, since it sets the depot.
constexpr FileDaPreparare kFileDaPreparare[] = {
    {"agenti_", &FileTerminali::Genera_file_Agenti},
    {"depositi_", &FileTerminali::Genera_file_Depositi},
    {"codiva_", &FileTerminali::Genera_file_Codiva},
    {"sottoclassi_", &FileTerminali::Genera_file_Sottoclassi},
    {"articoli_", &FileTerminali::Genera_file_Articoli},
    {"listini_", &FileTerminali::Genera_file_Listini},
    {"condpers_", &FileTerminali::Genera_file_CondPers},
    {"pagamenti_", &FileTerminali::Genera_file_Pagamenti},
    {"clienti_", &FileTerminali::Genera_file_Clienti},
    {"girivisita_", &FileTerminali::Genera_File_Girivisita},
};

const QString kPrefissoDatiTerminale = QStringLiteral("datiterm_");
const QString kElaborazioneFileTerminale = QStringLiteral("Elaborazione file ");

} // namespace

// The terminal file takes place 0 and entry i of the table place i + 1: for "001" the list runs
// from datiterm_001.txt and agenti_001.txt to girivisita_001.txt. preparaDatiTerminale relies on
// this shift. The marker is not in the list.
QStringList fileDatiTerminale(const QString& terminale) {
    QStringList nomi{kPrefissoDatiTerminale + terminale + QStringLiteral(".txt")};
    for (const FileDaPreparare& f : kFileDaPreparare)
        nomi << QString::fromLatin1(f.prefisso) + terminale + QStringLiteral(".txt");
    return nomi;
}

QString fileFineTerminale(const QString& terminale) {
    return terminale + QStringLiteral("_OK.txt");
}

qint16 Verifica_Esistenza_Files_Origine(DiscoRecord& disco, const QString& cartella,
                                        Dialoghi& dialoghi, const QString& titolo) {
    const auto percorsoErrato = [&] {
        dialoghi.informazione(cartellaOrigineMancante(cartella), titolo);
        return qint16{1};
    };
    if (cartella.trimmed().isEmpty())
        return percorsoErrato();
    const QString nativa = cartellaNormalizzata(cartella);
    // The loop turns again only after a Retry; each other outcome returns.
    for (;;) {
        const auto errore = disco.creaCartella(nativa);
        if (!errore)
            return 0;
        switch (errore->tipo) {
        case ErroreFile::Tipo::PercorsoMancante:
        case ErroreFile::Tipo::NonTrovato:
            return percorsoErrato();
        case ErroreFile::Tipo::NonPronto:
        case ErroreFile::Tipo::DiscoPieno:
        case ErroreFile::Tipo::ProtettoScrittura:
        case ErroreFile::Tipo::NomeNonValido:
            if (!riprovaSuDisco(*errore, dialoghi, titolo))
                return 1;
            continue;
        case ErroreFile::Tipo::Altro:
            break;
        }
        // The answer is ignored on purpose of the result: a failure of another kind is told, then
        // the run goes on with 0.
        riprovaSuDisco(*errore, dialoghi, titolo, AltroErroreDisco::RigaSuccessiva);
        return 0;
    }
}

void preparaDatiTerminale(const ContestoHost& host, const QString& cartella,
                          const QString& terminale, const QString& listinoSconti,
                          const std::function<void(const QString&)>& pannello) {
    FileTerminali generatori(host);
    generatori.listinoSconti = listinoSconti;
    const auto percorso = [&cartella](const QString& nome) {
        return unisciPercorso(cartella, nome);
    };
    const QStringList nomi = fileDatiTerminale(terminale);
    pannello(kElaborazioneFileTerminale + percorso(nomi.front()));
    // Runs before the table and outside it: it needs the terminal code too, and it sets the
    // Dep_Lav that the price list and personal conditions files select by.
    generatori.Genera_file_DatiTerm(terminale, percorso(nomi.front()));
    for (size_t i = 0; i < std::size(kFileDaPreparare); ++i) {
        const QString file = percorso(nomi.at(static_cast<qsizetype>(i) + 1));
        pannello(kElaborazioneFileTerminale + file);
        (generatori.*kFileDaPreparare[i].genera)(file);
    }
    const QString fine = percorso(fileFineTerminale(terminale));
    pannello(kElaborazioneFileTerminale + fine);
    // The marker comes last, once the other files have been through their generators. Create,
    // append and close are chained, so the first failure skips the remaining steps and is the one
    // reported.
    FileTelematico marcatore(fine);
    auto errore = marcatore.crea();
    if (!errore)
        errore = marcatore.aggiungi(QStringLiteral("Fine"));
    if (!errore)
        errore = marcatore.chiudi();
    if (errore)
        riporta(host.dialoghi,
                Fallimento{QStringLiteral("Cmd_Ok_CLick"), DbError::diFile(*errore)});
}
