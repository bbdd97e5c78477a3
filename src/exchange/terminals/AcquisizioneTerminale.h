#pragma once

// The acquisition of a terminal's document file: each DDT of kind 1, 2 or 9 posted as a host
// DDT whole in one transaction, or not at all.
//
//   StatoAcquisizione stato; stato.tipiDocumento = {campo_05, campo_06, campo_07};
//   stato.terminali = the codes of Ter_Sel;
//   MotoreImportDi motore(kImportTerminale, AcquisizioneDaCartella{&disco, cartella, nomeFile,
//                                                                   titolo, stato});
//   eseguiImport({...}, motore, {.fuocoSenzaOrigine = Lista_File, .finita = [&] {
//       if (motore.stato().stato.Doc_Acquisiti != 0) Scrive_Progr_su_TAB_TERMINALI(...); }});

#include "exchange/CorsaImport.h"
#include "platform/FileLog.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class Dialoghi;
class DiscoRecord;
struct ContestoHost;

inline const QString kLogAcquisizione = QStringLiteral("File_da_Terminale.log");

struct StatoAcquisizione {
    // Host document types of the DDT of kind 1, of kind 2 and of the return DDT.
    std::array<QString, 3> tipiDocumento{};
    QStringList terminali; // the terminals the window lists
    QString Terminale;     // set from the file
    std::array<QString, 10> Dati_Terminale{};
    // Lb_DDT(0) to Lb_DDT(5): number, series, date of the last DDT of type 1, then of type 2.
    std::array<QString, 6> Lb_DDT{};
    int Doc_Acquisiti = 0;
    int Doc_Scartati = 0;          // the documents not taken, each one logged
    bool terminaleTrovato = false; // the file named a listed terminal
};

// Reads the file and posts its documents, asking and telling through dialoghi (titolo: the
// window's caption); each document not taken gets a line in log with the reason, and a cut one
// (its RP missing, a number field not whole on its line, the file ending inside its last line)
// is not taken. pannello shows the progress.
void Importa_Documenti(const ContestoHost& contesto, StatoAcquisizione& stato,
                       const QString& percorso, FileLog& log, Dialoghi& dialoghi,
                       const QString& titolo,
                       const std::function<void(const QString&)>& pannello = {});

// The files of the terminals' folder, by name, the folder made when missing. A missing parent
// path is told and the list is empty; a device not ready, a full or protected disk asks Retry
// or Cancel; any other failure is told as the record files do.
QStringList fileDaAcquisire(DiscoRecord& disco, const QString& cartella, Dialoghi& dialoghi,
                            const QString& titolo);

// The acquisition as an import run: the folder (made when missing) and the file chosen in it as
// its source.
struct AcquisizioneDaCartella {
    DiscoRecord* disco = nullptr;
    QString cartella;
    QString nomeFile; // the file chosen in cartella, empty when none is
    QString titolo;   // of the run's questions
    // What the run found: the terminal of the file, its references and the documents taken.
    StatoAcquisizione stato;
};

extern const ImportDiStato<AcquisizioneDaCartella> kImportTerminale;
