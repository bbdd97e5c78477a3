#pragma once

#include "cellar/posting/IntestazioneCantina.h"
#include "cellar/posting/ScrittureHostCantina.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ScrittureGuid.h"
#include "platform/Fallimento.h"

#include <optional>

// The writers of a posted cellar operation: head, row, lot row and delivery-note footer, one
// row each on the company connection. They open no transaction: run them inside the posting's
// Transazione, where every failure comes back as a result and its report waits for the
// rollback. The header's values come from IntestazioneCantina: the fields of the writers'
// values marked "from the operation's header" are filled here, whatever the caller put there.
// The head writes Num_Doc_0 as a whole number, the lot row as it stands: when the posting
// takes the number itself (registraDocumento), it puts that number in Num_Doc_0 first.
//
//   IntestazioneCantina intestazione{dt0, dt1, numero, serie, ora, deposito, "01", cliente};
//   RichiestaRegistrazione r;
//   r.routine = "INSERT_MG_MOVMAGT";
//   r.scriviTestata = [&](qint32 movimento, qint32) {
//       testata.Prg_Movimento = movimento;
//       return OperazioneCantina::INSERT_MG_MOVMAGT(contesto, intestazione, testata);
//   };
//   r.scriviRighe = [&](qint32 movimento, qint32) {
//       riga.Prg_Movimento = movimento;
//       EsitoScrittura scritta = OperazioneCantina::INSERT_MG_MOVMAGR(contesto, intestazione,
//       riga); if (scritta.Salta == 0)
//           if (auto fallito = OperazioneCantina::Inserisci_Lotto(contesto, intestazione, lotto))
//               return EsitoScrittura(1, fallito->testo(), fallito);
//       return scritta;
//   };
//   const auto postato = registraDocumento(contesto, r);
//   riporta(contesto, postato.esito.Fallimenti); // once, after the rollback
namespace OperazioneCantina {

// The head. A refused insert gives Salta 1 and its failure under INSERT_MG_MOVMAGT, unshown
// (a number taken meanwhile is tried again by the posting). testata.Cod_Destinatario comes
// back as the party when it was "".
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto,
                                 const IntestazioneCantina& intestazione, TestataCantina& testata);

// One row; a refused insert comes back with its report, for the caller to show (riporta).
// riga.Cod_Um comes back "KG" when it was "", for the lot row of the same row.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto,
                                 const IntestazioneCantina& intestazione, RigaCantina& riga);

// The lot row of an article row under the host's lot-row counter (taken and stored under the
// numbering lock, in the posting's transaction): the lot's description from MG_LOTTI, the
// dates, number, series and depot from the header. Nothing when written; else the failure,
// unreported, the counter left as it was.
std::optional<Fallimento> Inserisci_Lotto(const ContestoHost& contesto,
                                          const IntestazioneCantina& intestazione,
                                          const RigaLottoMovimento& lotto,
                                          cCreateGUID& guid = generatoreGuid());

// The footer of a delivery note for the party of that kind ("C" or "F"), dated with DT_1; a
// refused insert comes back with its report, for the caller to show (riporta).
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto,
                                   const IntestazioneCantina& intestazione, const QString& parte,
                                   const QString& tipoParte, qint32 movimento);

} // namespace OperazioneCantina
