#pragma once

// The readers of the template merge: each runs one query with bound values and hands back
// the row as values. Not the host readers of the same names (MovimentiDocumenti.h,
// RigaCaricoOlive.h). A missing row gives Esito 1 silently; a database error is reported
// under the reader's name and gives Esito::kErroreDb.

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "prints/templates/readers/RecordModelli.h"

#include <QList>
#include <QString>
#include <QVariant>

class CacheLetture;

namespace LettureModelli {

using ModelliDocumento::Anagrafica;
using ModelliDocumento::Articolo;
using ModelliDocumento::DocumentoVendita;
using ModelliDocumento::Riga;
using ModelliDocumento::Testata;
namespace ColAnagrafica = ModelliDocumento::ColAnagrafica;
namespace ColArticolo = ModelliDocumento::ColArticolo;
namespace ColRiga = ModelliDocumento::ColRiga;
namespace ColTestata = ModelliDocumento::ColTestata;
namespace ColVendita = ModelliDocumento::ColVendita;

// The sales-document footer of a movement (its first VN_DOCUMENTO row): the transport
// columns at once, taken by selector with DocumentoVendita::valore.
Lettura<DocumentoVendita> Leggi_VN_DOCUMENTO(const ContestoHost& contesto,
                                             const QString& prgMovimento);

// The article of a code, its catalogue columns; kErroreDb with the failure, unreported.
Lettura<Articolo> Leggi_MG_ARTBASE_OPEN(const ContestoHost& contesto,
                                        const QString& codiceArticolo);

// txt_testo of the first MG_MOVMAGT_TESTI row of the code; a Null text reads as "".
Lettura<QString> Leggi_MG_MOVMAGT_TESTI(const ContestoHost& contesto, const QString& codiceTesto);

// The movement number as the key column holds it; a text that is no number finds nothing.
QVariant chiaveMovimentoModelli(const QString& prgMovimento);

// All rows of a movement in row order.
Lettura<QList<Riga>> righeMovimento(const ContestoHost& contesto, const QString& prgMovimento);

// The movement head with its document text, its type's description (through the run's
// cache) and its sales footer: what a document's header fields read, once per document. A
// head read anyway when one of the other three fails: their failures in perse, in order.
// None of the failures is shown.
Lettura<Testata> leggiTestata(CacheLetture& cache, const QString& prgMovimento,
                              std::vector<Fallimento>& perse);

// A party through the run's cache; its failure under the name Leggi_CA_ANAGRAFICHE.
Lettura<Anagrafica> leggiAnagrafica(CacheLetture& cache, const QString& codice);

} // namespace LettureModelli
