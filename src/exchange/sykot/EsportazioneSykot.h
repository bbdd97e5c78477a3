#pragma once

// The SYKOT export run: the checks of the inputs, the destination folder and its work files,
// the customers pass or the documents pass, the assembly of the export file with its control
// listing, and the write-back of the send. The export file is delivered through ConsegnaFile:
// one run per folder (its work files with it), written under a temporary name and registered
// in the one transaction that clears the titles of the customers it holds and stores the send's
// progressive, named after it; what a killed run left is recovered and told first, and the run
// stops there.
//
//   SelezioneSykot s = ...;                       // the window's boxes as they stand
//   EsitoSykot e = eseguiSykot(s, host, stato.stampa, pannello);
//   if (!e.fuoco.isEmpty()) focus to the control named e.fuoco

#include "exchange/sykot/RecordSykot.h"
#include "hostdocs/IntervalloDocumenti.h"
#include "hostdocs/ListatoControllo.h"

#include <QChar>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

struct StatoStampa;

namespace Sykot {

// The run's name in the record of the runs in progress, and what it sends.
inline const QString kEsportazioneSykot = QStringLiteral("EXPORT_SYKOT");
inline const QString kVociSykot = QStringLiteral("documenti");

struct SelezioneSykot {
    VettoreParametri caselle{}; // the parameter boxes 1 to 13 as they stand
    QString nomeFile;           // box 0, built from the saved values
    QString progressivo;        // its progressive
    // campo_10 as the window read or last stored it: the send is refused when another
    // workstation has stored another one since.
    QString ultimoInvio;
    QString dataIniziale; // yyyymmdd, "" or "00000000" when the box is empty
    QString dataFinale;
    QString dataCreazione;
    QString testoDataCreazione; // Dt(2) as shown, "" when empty
    QString ora;                // hhmm
    IntervalloDocumenti intervallo;
    QString deposito; // the first three characters of the chosen depot line
    bool tuttiDepositi = false;
    bool soloAnagrafiche = false;
    QString tipoRecord; // of a customers-only run
    QString tipoLavoro = QStringLiteral("00");
    QChar separatore = QLatin1Char('|');
    qint16 dispositivo = 2; // Dispositivo_Stampa of the chosen option
};

enum class FineSykot {
    Completata,      // "Elaborazione Terminata."
    NessunDocumento, // "Non Ci Sono documenti da trattare per il periodo selezionato"
    Interrotta,      // stopped at a question: "L'elaborazione è stata interrotta"
    Fallita,         // stopped by a write or a mark that failed: no title cleared
    InviatoAltrove,  // another workstation stored a send meanwhile: no title cleared, nothing
                     // stored, the export file under its name as it was (told)
    NonPreparata,    // the folder step refused or failed
    NonAperto,       // the output device not opened
    InputRifiutato,  // a check of the inputs failed
};

struct EsitoSykot {
    FineSykot fine = FineSykot::InputRifiutato;
    QString fuoco; // object name of the control that takes the focus, "" none
    ContatoriSykot contatori;
    qint64 documentiElaborati = -1;
    qint64 clientiGiaInviati = 0; // left out: their titles cleared by another workstation
    QString nomeFileExport;
    QString fileClienti;   // TMP/ANACL.txt
    QString fileDocumenti; // TMP/DOCUM.txt
    // Boxes 10 and 11 once a send is stored, by this run or meanwhile by another workstation;
    // "" when none is.
    QString progressivo;
    QString data;
};

// The folder step: the destination folder and its "TMP" subfolder, the overwrite question
// before an existing export file, a name no file can take (a folder) refused. The run removes
// its work files once the folder is its own, and its export file replaces the old one as it
// ends. 1 stops the run.
struct FileSykot {
    QString esportazione;
    QString clienti;
    QString documenti;
};
qint16 Verifica_Esistenza_Path_Archivi(const QString& cartella, const QString& nomeFile,
                                       Dialoghi& dialoghi, FileSykot& file);

// The progress text of a head: "Esame Documento n. 125/B del 14/03/2016".
QString Prepara_Riga_Pannello(const TestataSykot& testata);

// The listing of the SYKOT export: six columns, heading lines 5 to 8.
FormaListato formaListatoSykot();

// Stores dat_ult_modif of the customer's master record on the common archives. The failure
// unreported.
DbError Scrive_DT_VARIAZIONE_SU_CA_ANAGRAFICHE(const ContestoHost& host, const QString& codice,
                                               const QDate& data);

// The run. pannello shows the progress texts (may be empty).
EsitoSykot eseguiSykot(const SelezioneSykot& selezione, const ContestoHost& host,
                       StatoStampa& stampa, const std::function<void(const QString&)>& pannello);

} // namespace Sykot
