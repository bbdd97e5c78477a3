#pragma once

// The selection of olive loads in the workbench's list: a click on a line with its checks,
// "SEL.TUTTE", and the count, document list and olive total of the selection. What the
// selection hands to the panel comes back as a request; the window (or Banco) carries it out.

#include "hostdb/ContestoHost.h"
#include "milling/workbench/PannelloMolitura.h"
#include "milling/workbench/RigaListaDoc.h"
#include "milling/workbench/StatoMolitura.h"

#include <QList>
#include <QString>

struct EsitoSelezione {
    enum class Pannello {
        Invariato, // nothing to do with the panel
        Svuota,    // empty the fields of the load (the selection holds no kilograms)
        Riempi,    // fill it from linea, then run the calculations when calcoli
    };
    qint16 esito = 0; // 1: a processed load shown, or a refused selection
    Pannello pannello = Pannello::Invariato;
    QString linea; // the clicked or first marked line with the total at 62-69
    int indice = -1;
    bool calcoli = false;
    // After the fill: switch off the pomace and water rows (loads of types G1, G2, TG1, TG2).
    bool spegniSansaAcqua = false;
    QString fuoco; // object name of the control to focus, "" to leave it
};

namespace Molitura {

inline const QString kTitoloSelezioneMultipla =
    QStringLiteral("Selezione multipla di Carichi di Olive");

// Adds the marked lines other than indice, and indice itself when contata, into Totale_Righe
// and Documenti_Selezionati (lines from the last to the first); returns the olive total, kg
// being the clicked line's kilograms (0 when it is not counted by weight).
double Calcola_Tot_Olive(const QList<RigaListaDoc>& righe, int indice, double kg, bool contata,
                         StatoMolitura& stato);

// The click on line indice. Reads the load's row to tell a processed or invoiced load. The
// messages are shown titled titolo.
EsitoSelezione Controlla_Righe_Selezionate(const ContestoHost& host, StatoMolitura& stato,
                                           PannelloMolitura& pannello, QList<RigaListaDoc>& righe,
                                           int indice, qint16 variante, const QString& titolo);

// "SEL.TUTTE": marks every line alike to the first marked one. The question of a multiple
// selection is asked by Cmd_Tutti_Conferma once the panel is filled.
EsitoSelezione Cmd_Tutti_Click(const ContestoHost& host, StatoMolitura& stato,
                               QList<RigaListaDoc>& righe, qint16 variante, const QString& titolo);
// The question when more than one load is counted; No unmarks every line and empties the
// selection and the panel.
void Cmd_Tutti_Conferma(const ContestoHost& host, StatoMolitura& stato, PannelloMolitura& pannello,
                        QList<RigaListaDoc>& righe);

// The fields the selection empties when it holds no kilograms or shows a processed load.
void svuotaCampiCarico(PannelloMolitura& pannello);

} // namespace Molitura
