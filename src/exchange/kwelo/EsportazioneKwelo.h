#pragma once

// The Kwelo export run: the checks of the inputs, the two destination files, the documents
// scan (movements file and, option off, each document's customer), the customers scan (option
// on), the summary and the write-back of the send. The files are delivered through
// ConsegnaFile: one run per folder, written under temporary names, registered in the
// transaction that stores the send's progressive and given their names after it; what a killed
// run left is recovered and told first, and the run stops there.
//
//   SelezioneKwelo s = ...;                    // the window's boxes as they stand
//   EsitoKwelo e = eseguiKwelo(s, host, pannello);
//   if (!e.fuoco.isEmpty()) focus to the control named e.fuoco

#include "core/ParametriCondivisi.h"
#include "exchange/kwelo/RecordKwelo.h"

#include <QString>
#include <QStringList>

#include <functional>

class Dialoghi;

namespace Kwelo {

struct SelezioneKwelo {
    VettoreParametri caselle{}; // the parameter boxes 1 to 11 as they stand
    bool tutteAnagrafiche = false;
    QString dataIniziale; // yyyymmdd, "" or "00000000" when the box is empty
    QString dataFinale;
    QString dataCreazione;
    QString testoDataCreazione; // Dt(2) as shown, "" when empty
    IntervalloDocumenti intervallo;
    QString deposito; // the first three characters of the chosen depot line
    // campo_10 as the window read or last stored it: the send is refused when another
    // workstation has stored another one since.
    QString ultimoInvio;
};

enum class FineKwelo {
    Completata,      // the summary shown, the send stored
    NessunDocumento, // "Non Ci Sono documenti da trattare per il periodo selezionato"
    Fallita,         // stopped by a write or the send's record that failed (told)
    InviatoAltrove,  // another workstation stored a send meanwhile: nothing stored, the files
                     // under their names as they were (told)
    NonPreparata,    // an interrupted run recovered, the folder busy, the files' step refused
    InputRifiutato,  // a check of the inputs failed
};

struct EsitoKwelo {
    FineKwelo fine = FineKwelo::InputRifiutato;
    QString fuoco; // object name of the control that takes the focus, "" none
    ContatoriKwelo contatori;
    QString progressivo;    // box 10 after a completed run, or as another workstation stored it
    QString data;           // box 11 the same
    QStringList consegnati; // the files delivered, under their final names
};

// The run's name in the record of the runs in progress, and what it sends.
inline const QString kEsportazioneKwelo = QStringLiteral("EXPORT_KWELO");
inline const QString kVociKwelo = QStringLiteral("documenti");

// The two destination files.
struct FileKwelo {
    QString movimenti;
    QString anagrafiche;
};

// The files' step: the folder made (one level), the question before an old file of the run is
// overwritten, an old name that no file can replace (a folder) refused. The run's files replace
// the old ones as it ends. 1 stops the run.
qint16 Verifica_Esistenza_Path_Archivi(const QString& cartella, const QString& movimenti,
                                       const QString& anagrafiche, Dialoghi& dialoghi,
                                       FileKwelo& file);

// The run. pannello shows the progress texts (may be empty).
EsitoKwelo eseguiKwelo(const SelezioneKwelo& selezione, const ContestoHost& host,
                       const std::function<void(const QString&)>& pannello);

} // namespace Kwelo
