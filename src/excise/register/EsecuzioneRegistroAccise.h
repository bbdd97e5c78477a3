#pragma once

// The run of the excise register behind "&Ok": the checks and questions, the telematic folders,
// the run log and the output device, the scan of the period with its printing, the closing
// lines, and, when the output completed, one transaction that stores the marks of the printed
// rows, the progress row and the Interchange progressive of record "004". It works on the
// window's run state and hands back what the window must show; nothing of the window changes
// before the commit.
//
//   EsecuzioneRegistroAccise esecuzione(host, stampa, desktop, condivisi, stato);
//   esecuzione.chiediAccisaRientro([&](const DatiRientroFuoriProcedura& d) { ...Rie_Acc... });
//   const EsitoRegistroAccise esito = esecuzione.CmdOK(richiesta);
//   if (!esito.fuoco.isEmpty()) ...focus it...;  if (esito.progressivo) ...show it...

#include "core/DecimaleFisso.h"
#include "excise/register/LineaRegistroAccise.h"
#include "excise/register/SceltaRegistroAccise.h"
#include "excise/register/StatoRegistroAccise.h"
#include "hostdb/ContestoHost.h"
#include "suitedb/ParametriAccise.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class Desktop;
struct ParametriCondivisi;
struct StatoStampa;

// The progress of the last definitive print as the window shows it.
struct ProgressivoMostrato {
    qint32 Ult_Riga = 0;
    qint16 Ult_Pag = 0;
    QString Dt_Ult_St; // "dd/mm/yyyy", "" before the first definitive print
    Importo Cauzione_Ult_Stampa;

    bool operator==(const ProgressivoMostrato&) const = default;
};

// What the window hands at "&Ok".
struct RichiestaRegistroAccise {
    // The period as typed ("dd/mm/yyyy"); the run reads it into scelta.dal and scelta.al.
    QString TData;
    QString TDataF;
    // The selected entry of the depot list as it shows it ("001 - SEDE"), for the heading.
    QString voceDeposito;
    // The window's choices; scelta.titolo is the caption, title of the run's messages.
    SceltaRegistroAccise scelta;
    // The window's copy of record "004".
    ParametriAccise parametri;
    ProgressivoMostrato progressivo;
    qint16 dispositivo = 1; // Dispositivo::Stampa, Video or File
};

// What the window must show after the run.
struct EsitoRegistroAccise {
    QString fuoco; // the control to focus, "" none
    // After a committed definitive print: the new labels and progress.
    std::optional<ProgressivoMostrato> progressivo;
    // After a committed definitive print that wrote the Interchange file: the new fields 11 and
    // 12 of the window's record "004".
    std::optional<QString> ultimoInterchange; // campo_11
    std::optional<QString> dataUltimoInoltro; // campo_12
    bool completata = false;                  // the run got to its end without a failure
};

// The run state that record "004" sets: causes, free-field numbers, duty percentage and
// rounding, register type and the Interchange permission.
void applicaParametriAccise(const ParametriAccise& parametri, StatoRegistroAccise& stato);

// The user code that begins the Interchange file name: exactly four letters or digits.
bool codiceUtenteInterchangeValido(const QString& utente);

class EsecuzioneRegistroAccise {
public:
    // stato is the window's run state; condivisi takes the oil density of record "009".
    EsecuzioneRegistroAccise(ContestoHost host, StatoStampa& stampa, Desktop& desktop,
                             ParametriCondivisi& condivisi, StatoRegistroAccise& stato)
        : host_(std::move(host)), stampa_(stampa), desktop_(desktop), condivisi_(condivisi),
          stato_(stato) {}

    // Asks the duty of a DAA returned outside the procedure (Rie_Acc).
    void chiediAccisaRientro(RichiestaAccisaRientro richiesta) {
        chiediAccisaRientro_ = std::move(richiesta);
    }
    // Shows the text of the movement row being examined.
    void mostraPannello(std::function<void(const QString&)> pannello) {
        pannello_ = std::move(pannello);
    }

    EsitoRegistroAccise CmdOK(const RichiestaRegistroAccise& richiesta);

private:
    ContestoHost host_;
    StatoStampa& stampa_;
    Desktop& desktop_;
    ParametriCondivisi& condivisi_;
    StatoRegistroAccise& stato_;
    RichiestaAccisaRientro chiediAccisaRientro_;
    std::function<void(const QString&)> pannello_;
};
