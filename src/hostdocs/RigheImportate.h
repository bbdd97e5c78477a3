#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// The steps the movement rows of imported documents share: the master data of an article row
// created when missing, the row's VAT code, the messages of the run log. A step that fails puts
// what the run log shows in esito.Msg; the failures the writers it called leave go to
// esito.Fallimenti.
namespace RigheImportate {

// The unit of an article row that gives none.
inline const QString kUnitaPredefinita = QStringLiteral("N.");

QString anagraficaNonImportabile(const QString& articolo, const QString& tabella);
QString prezzoNonImportabile(const QString& articolo);

// The message of a reader that failed (its failure goes to the writer's Fallimenti).
QString letturaFallita(const QString& lettura);

// The row refused with msg, keeping the failures left so far.
EsitoScrittura rifiutata(const EsitoScrittura& finora, QString msg);

// Keeps what a master-data writer left to show; true when it wrote its row.
bool tieniFallimenti(EsitoScrittura& esito, const EsitoScrittura& scritto);

// msg followed by testo, one space between; testo "" changes nothing.
void aggiungi(QString& msg, const QString& testo);

// A price in the user's or the file's decimal form as a number.
double prezzoNumero(QString prezzo);

// The article's unit row, made when missing (nuovaUnitaArticolo) with its failure in form forma:
// "" when it is there, else the message of what failed. What its writer leaves to show goes to
// esito.
QString unitaDellArticolo(const ContestoHost& contesto, CacheLetture* cache,
                          const QString& articolo, const QString& um, FormaRiporto forma,
                          EsitoScrittura& esito);

// The VAT code of a row as CA_IVA holds it: found, not found, or the read's failure, unreported.
// A code not found is created with creaCodiceIvaDellaRiga.
Lettura<QString> letturaIvaDellaRiga(const ContestoHost& contesto, const QString& iva,
                                     CacheLetture* cache = nullptr);

// The values of a DDT row whose article takes its base price from a price list. The steps
// below hand back the values they replace (description, unit, VAT code, price, account).
struct Dati_Riga_Importata {
    QString Cod_Art;
    QString Descrizione;
    QString Cod_Iva;
    QDate Data;
    qint16 Anno = 0;
    QString Quantita; // with "." as the import writes it
    QString Prezzo;
    QString Conto;
    QString Cod_Tipodoc;
    QString Listino;
    qint32 Prg_Movimento = 0;
    qint16 Num_Riga = 0;
};

// A new article at the unit kUnitaPredefinita with the VAT code iva: its master rows, stopping
// at the first that is refused, and its price in the list, whose refusal stops the row only when
// prezzoRichiesto (else it is added to esito.Msg). False when the row must not be written.
bool creaArticolo(const ContestoHost& contesto, const Dati_Riga_Importata& d, const QString& iva,
                  bool prezzoRichiesto, EsitoScrittura& esito);

// An article the host knows: its unit row (kUnitaPredefinita) and base price in the list, then
// its own description, unit (in um), sales VAT code and revenue account, each when not Null.
// False when the row must not be written.
bool completaArticolo(const ContestoHost& contesto, CacheLetture* cache, Dati_Riga_Importata& d,
                      QString& um, EsitoScrittura& esito);

// The row's VAT code in CA_IVA, created when missing. False when it could not be.
bool codiceIva(const ContestoHost& contesto, CacheLetture* cache, const Dati_Riga_Importata& d,
               EsitoScrittura& esito);

// The movement row once its article and VAT code are in place: the price in dot form, the
// cause of its document type, the text extended by aggiunta, depot "000", user "Uxem". What
// esito holds so far comes back with it.
EsitoScrittura scriviRigaImportata(const ContestoHost& contesto, CacheLetture* cache,
                                   Dati_Riga_Importata& dati, const QString& tipoRiga,
                                   const QVariant& articolo, const QVariant& um,
                                   const QString& aggiunta, const EsitoScrittura& esito);

} // namespace RigheImportate
