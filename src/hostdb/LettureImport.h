#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>

// The lookups of the import windows and of their writers. Some share a name with a host
// reader of other selectors and results: they are other operations, hence the namespace.
// Each gives its failure back, unreported, under its own name.
namespace LettureImport {

// Whether the unit is in CA_UM: Esito 0 (true) or 1.
Lettura<bool> Leggi_CA_UM(const ContestoHost& contesto, const QString& codiceUm);
// The article of MG_ARTBASE: each of the four values takes its column (Des_Articolo, cod_um,
// cod_iva_ven, cod_cpart_ric) only when that is not Null, and keeps the text given otherwise;
// Esito 1, nothing changed, when the article is missing.
struct ArticoloImportato {
    QString descrizione;
    QString codiceUm;
    QString ivaVendita;
    QString contoRicavo;
};
Lettura<ArticoloImportato> Leggi_MG_ARTBASE(const ContestoHost& contesto,
                                            const QString& codiceArticolo,
                                            ArticoloImportato articolo);
// A field of a party (CA_ANAGRAFICHE): selector 1 Cod_Valuta, 2 cod_lingua; "000" when the
// column is Null or empty. Esito 1, the valore given, when the party is missing.
Lettura<QString> Leggi_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codice,
                                      qint16 selettore, QString valore = QString());
// The counter of a table in CA_PROGNUM: mode 0 reads prg_numero, any other mode writes numero
// into it (and gives it back). Inside a transaction under the counter's lock, held until it
// ends. A missing counter row is a failure: nothing written.
Lettura<qint32> Agg_CA_PROGNUM(const ContestoHost& contesto, qint16 modo, const QString& tabella,
                               qint32 numero = 0);
// The VAT code of a gift type (MG_TIPOOMAG): its Cod_Iva, or its own code when that is Null.
// Esito 1 and "" when there is no such gift type.
Lettura<QString> Leggi_MG_TIPOOMAG(const ContestoHost& contesto, const QString& tipoOmaggio);
// The host VAT code and gift type of an archive VAT code of three digits: "900" the gift type
// "SM" and its VAT code ("" when the host lacks "SM"); "9nn" gift type "OI" and the number
// nn; "8nn" "OM" and nn; any other code stays the VAT code, the gift type staying the one
// given. A failure when the gift type could not be read.
struct IvaImportata {
    QString codiceIva;
    QString tipoOmaggio;
};
Lettura<IvaImportata> Controllo_C_IVA(const ContestoHost& contesto, const QString& codiceEsterno,
                                      QString tipoOmaggio = QString());
// Whether the article has a variant row in MG_ARTICOLI (a base row alone does not count).
Lettura<bool> Leggi_MG_ARTICOLI(const ContestoHost& contesto, const QString& codiceArticolo);
// Whether the account is in the standard chart ("STD") of CA_PIACONT.
Lettura<bool> Leggi_ID_CA_PIACON(const ContestoHost& contesto, const QString& conto);
// Payments and banks of the invoice and archive imports. The readers of CO_PAGAMT, CA_PAGAMT
// and CA_PAGAMR give "" when the row is missing; those of CA_PAGAM_TIPO, CA_BANCHE and
// CA_AGENZIE the valore given (the column's Null reads as "").
Lettura<QString> Leggi_CO_PAGAMT(const ContestoHost& contesto, const QString& pagamento);
Lettura<QString> Leggi_CA_PAGAMT(const ContestoHost& contesto, const QString& pagamento);
Lettura<QString> Leggi_CA_PAGAMR(const ContestoHost& contesto, const QString& pagamento,
                                 qint16 riga);
Lettura<QString> Leggi_CA_PAGAM_TIPO(const ContestoHost& contesto, const QString& tipoPagamento,
                                     QString valore = QString());
Lettura<QString> Leggi_CA_BANCHE(const ContestoHost& contesto, const QString& abi,
                                 QString valore = QString());
Lettura<QString> Leggi_CA_AGENZIE(const ContestoHost& contesto, const QString& banca,
                                  const QString& cab, QString valore = QString());
// A party found by kind "P" (VAT number), "C" (tax code) or "N" (party code): from its row the
// value is emptied, then takes, when not Null, selector 0 Cod_Anagra, 1 Cod_Valuta or
// 2 cod_lingua. Esito 1, the valore given, when no party matches (or the kind is none of
// these).
Lettura<QString> Leggi_CA_ANAGRAFICHE_SU_Q(const ContestoHost& contesto, const QString& chiave,
                                           const QString& tipo, qint16 selettore,
                                           QString valore = QString());

} // namespace LettureImport
