#pragma once

// The run of a milling print behind "&Ok": checks and questions, the headings on the page
// frame, the output device, the scan of the period's movements with its head and row filters,
// the line builders, the totals block and the filler. The rows' printed marks, the flags of
// rows read without any and, in final mode, the register progress are gathered while the run
// prints and written in one transaction only once the output completed.
//
//   EsecuzioneRegistriMolitura esecuzione(host, stampa, stato, Densita_Olio);
//   const EsitoRegistriMolitura esito = esecuzione.CmdOK(richiesta);

#include "hostdb/ContestoHost.h"
#include "milling/register/StatoRegistriMolitura.h"
#include "registers/SceltaFinestraRegistro.h"

#include <QChar>
#include <QString>

#include <functional>

struct StatoStampa;

namespace Molitura {

// The window's selections when "&Ok" is pressed (Tstampa: 0 trial, 1 final, 2 verification).
struct RichiestaRegistriMolitura : SceltaFinestraRegistro {
    QString Deposito_Sel; // the selected line of the depot list
    bool TuttiIDepositi = false;
    QString Cli_For;
    bool Ordina_x_Cliente = false;
    bool A_Scelta = false;
    int Soci_Sel = 0;
    int Lavorazione_Sel = 0;
    QString voceLavorazione;
    int StatoLavora_Sel = 0;
    QString voceStatoLavora;
    int Origine_Sel = 0;
    QString voceOrigine;
    int Categ_Sel = 0;
    QString voceCategoria;
    int Cisterna_Sel = 0;
    QString voceCisterna;
    bool Solo_Bio = false;
    bool Solo_Conv = false;
    bool Solo_Olive_Vendute = false;
    bool Riga_Sep = false;
    bool Stampa_Completa = false;
    QChar separatore = QChar(u'|');
};

struct EsitoRegistriMolitura {
    QString fuoco;               // the control to focus, "" none
    bool chiudiFinestra = false; // a page heading could not be printed
    bool completata = false;     // the run got to its end without a failure
};

class EsecuzioneRegistriMolitura {
public:
    EsecuzioneRegistriMolitura(ContestoHost host, StatoStampa& stampa, StatoRegistriMolitura& stato,
                               QString Densita_Olio)
        : host_(std::move(host)), stampa_(stampa), stato_(stato),
          densita_(std::move(Densita_Olio)) {}

    // Shows the progress text of the movement row being examined.
    void mostraPannello(std::function<void(const QString&)> pannello) {
        pannello_ = std::move(pannello);
    }

    EsitoRegistriMolitura CmdOK(const RichiestaRegistriMolitura& richiesta);

private:
    ContestoHost host_;
    StatoStampa& stampa_;
    StatoRegistriMolitura& stato_;
    QString densita_;
    std::function<void(const QString&)> pannello_;
};

} // namespace Molitura
