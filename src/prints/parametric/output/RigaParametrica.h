#pragma once

// The parametric line printed: the line printer with its page heading, the helpers of the
// column heading and the commission lines.

#include "hostdb/Esito.h"
#include "prints/parametric/state/ContestoStampa.h"
#include "prints/parametric/state/StatoStampeParametriche.h"

#include <QString>
#include <QtGlobal>

namespace StampeParametriche {

// The number of the two characters at the 1-based posizione of a definition's codes or
// widths: leading blanks skipped, reading stops at the first other character; 0 when none.
int numeroDefinizione(const QString& testo, qsizetype posizione);

// Prints one body line, its bars turned into the separator (in the caller's text too); a new
// page with its heading when the page is full.
void Stampa_Riga(ContestoStampa& c, QString& Riga);

// Con_Listini, Lun_Sconti and Lun_Ricarico from the definition's codes and widths.
void Verifica_x_Listini(StatoFrmZqQXSTAR& stato, const QString& Campi, const QString& Len_C);

// Appends one column of Nca characters to heading lines 5 to 8.
void Prepara_Intesta(StatoFrmZqQXSTAR& stato, QString& Int1, QString& Int2, qint16 Nca);

// 1 when the article has a value in the period.
qint16 Verifica_Art_Movimentato(const StatoFrmZqQXSTAR& stato);

// Adds the residual-order line of the article's usual supplier to List_Tabacom when the
// quantity is above 0 and the article has a supplier.
void Aggiungi_Residuo_Ordine(ContestoStampa& c, const QString& articolo, const QString& quantita);
// The same with the article's supplier already read (Leggi_MG_ArtBase selector 21).
void Aggiungi_Residuo_Ordine(ContestoStampa& c, const QString& articolo, const QString& quantita,
                             const Lettura<QVariant>& fornitore);

// The heading of the chosen definition: lines 1 to 7 of Intesta.
void Prepara_Intestazione(ContestoStampa& c);
// Lines 5 to 8 of Intesta, the column heading.
void Intestazione(ContestoStampa& c);
// Starts a page with the heading and sets Cr to the body lines it takes.
void Stampa_Intestazione(ContestoStampa& c, RigheIntestazione& righe);

// A commission line's number: the plain form, right-aligned in larghezza, whole when longer.
QString numeroProvvigione(const Decimale& valore, int larghezza);

} // namespace StampeParametriche
