#pragma once

// The restore of a processed olive load (a double click on its line in milling management):
// the movements its milling generated, listed on the load's head, are deleted with their
// sales documents and the lot rows of their first row; the list and the load row's milling
// data are emptied. All of it in one transaction, or nothing. It is refused while a generated
// movement is printed in final form on the oil register: checked before the question, and
// again under the rows' lock inside the transaction, for a print made elsewhere meanwhile.
//
//   const EsitoRipristino esito = Molitura::ListaDoc_DblClick(host, righe, indice, ...);
//   if (esito.ripristinata) ... the line's oil, pomace and acidity columns are blank

#include "hostdb/ContestoHost.h"
#include "milling/workbench/RigaListaDoc.h"

#include <QList>
#include <QString>

#include <optional>

struct EsitoRipristino {
    bool ripristinata = false;
    // The load's list of generated movements as read, "" when it was not read.
    QString movimentiGenerati;
};

namespace Molitura {

inline const QString kTitoloRipristino = QStringLiteral("RIPRISTINO LAVORAZIONE");
inline const QString kDomandaRipristino =
    QStringLiteral("Vuoi Ripristinare la lavorazione della Pesata Selezionata ed eliminare i "
                   "movimenti generati durante la precedente lavorazione ?");
inline const QString kRipristinoRifiutato =
    QStringLiteral("Non è possibile ripristinare la lavorazione selezionata in quanto alcuni "
                   "movimenti collegati sono stati già <esportati> per l'invio al SIAN.");
inline const QString kLavorazioneRipristinata =
    QStringLiteral("La lavorazione selezionata è stata Ripristinata.");

// The movement numbers of a stored list, seven digits each; nullopt when the list is damaged
// (an entry that is not seven digits, a length that is not a multiple of seven).
std::optional<QList<qint32>> movimentiDellElenco(const QString& elenco);

// The double click on line indice. Nothing happens while soloNonElaborati ("Ricerca solo
// Documenti non Elaborati" ticked), in deferred invoicing, for a load not on row 1 of its
// movement or without a stored list.
EsitoRipristino ListaDoc_DblClick(const ContestoHost& host, QList<RigaListaDoc>& righe, int indice,
                                  bool soloNonElaborati, qint16 variante, const QString& titolo);

} // namespace Molitura
