#pragma once

// The re-invoicing run: the checks of the selection, the next send progressive, the
// destination file, the scan of the deferred invoices (their own rows, or the rows of the DDTs
// their description rows name) into the file of the layout, the control listing, and the
// progressive stored in the mode's record (campo_09 alone). The file is delivered through
// ConsegnaFile: one run per folder, written under a temporary name, registered in the
// transaction that stores the progressive and named after it; what a killed run left is
// recovered and told first, and the run stops there.
//
//   SelezioneRifatturazione s = ...;        // the window's boxes and its record as loaded
//   EsitoRifatturazione e = eseguiRifatturazione(s, host, stato.stampa, pannello);

#include "exchange/reinvoice/ParametriRifatturazione.h"
#include "exchange/reinvoice/RecordRifatturazione.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/IntervalloDocumenti.h"
#include "hostdocs/ListatoControllo.h"

#include <QChar>
#include <QString>

#include <functional>

class Dialoghi;
struct StatoStampa;

namespace Rifatturazione {

// The run's name in the record of the runs in progress, and what it sends.
inline const QString kEsportazioneRifatturazione = QStringLiteral("EXPORT_RIFATTURAZIONE");
inline const QString kVociRifatturazione = QStringLiteral("fatture");

struct SelezioneRifatturazione {
    CaselleRifatturazione caselle; // the parameter boxes as they stand
    QString codRec = QStringLiteral("020");
    int variante = 1;                          // the mode of the window's opening
    QString tipoLavoro = QStringLiteral("00"); // the work mode of the window's opening
    // campo_09 as loaded or last stored: the run counts from it, and is refused when another
    // workstation has stored another one since.
    QString progressivoSalvato;
    QString dataIniziale; // yyyymmdd, "" or zeros when the box is empty
    QString dataFinale;
    QString testoDataFinale;    // Dt(1) dd/mm/yyyy
    QString testoDataCreazione; // Dt(2) as shown
    QString settimana;          // Alfa_DDT(2)
    IntervalloDocumenti intervallo;
    QString nDdt2;    // reference invoice number, or the site filter
    QString deposito; // the first three characters of the chosen depot line
    QChar separatore = QLatin1Char('|');
    qint16 dispositivo = 2; // Dispositivo_Stampa of the chosen option
};

enum class FineRifatturazione {
    Completata,      // "Elaborazione Terminata."
    NessunDocumento, // "Non Ci Sono documenti da trattare per il periodo selezionato"
    Interrotta,      // "L'elaborazione è stata interrotta"
    Fallita,         // stopped by a write or the progressive's record that failed (told)
    InviatoAltrove,  // another workstation stored a progressive meanwhile: nothing stored, the
                     // file under its name as it was (told)
    NonPreparata,    // an interrupted run recovered, the folder busy, the file step stopped
    NonAperto,       // the output device not opened
    InputRifiutato,  // a check of the selection failed
};

struct EsitoRifatturazione {
    FineRifatturazione fine = FineRifatturazione::InputRifiutato;
    QString fuoco;       // object name of the control that takes the focus, "" none
    QString progressivo; // the new send progressive, "" before it is made; or, InviatoAltrove,
                         // the one another workstation stored
    QString nomeFile;    // the destination file
    ContatoriRifatturazione contatori;
    qint64 documenti = -1;
};

// The next send progressive "AA-SS-PPPP": the year of the to-date, the week, the stored
// number + 1 (after 999, 1).
QString Crea_Pro_Invio(const QString& salvato, const QString& testoDataFinale,
                       const QString& settimana);
// The destination file: in mode 2 with layout "03" and a site filter, the name before ".TXT",
// "_", the filter's first three characters (those a file name may not hold as "_") and ".TXT".
QString nomeFileRifatturazione(const QString& cartella, const QString& nomeFile,
                               const QString& tracciato, int variante, const QString& filtro);
// Creates the folder (its parent must be there), asks before an existing file is replaced and
// refuses a name no file can take (a folder); the run's file replaces the old one as it ends.
// 1 stops the run.
qint16 Verifica_Esistenza_Path_Archivi(const QString& cartella, const QString& percorso,
                                       Dialoghi& dialoghi);

// "Esame Documento n. 125/B del 14/03/2016".
QString Prepara_Riga_Pannello(const QVariant& numero, const QVariant& serie, const QDate& data);

// The listing of the re-invoicing export: ten columns, heading lines 4 to 8.
FormaListato formaListatoRifatturazione(const QString& riga4);

// The run. pannello shows the progress texts (may be empty).
EsitoRifatturazione eseguiRifatturazione(const SelezioneRifatturazione& selezione,
                                         const ContestoHost& host, StatoStampa& stampa,
                                         const std::function<void(const QString&)>& pannello);

} // namespace Rifatturazione
