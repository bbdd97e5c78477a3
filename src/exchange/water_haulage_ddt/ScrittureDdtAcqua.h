#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

#include <QDate>
#include <QString>
#include <QVariant>

// A row of a water-haulage DDT as its window gathered it: a transport row (the hours at the
// hourly price, the haulage data in the free fields) or a call-out row (no haulage data). The
// texts of the free fields 3 to 6 write Null when empty. Its creator and modifier stay Null,
// the movement's date in both their dates.
struct RigaTrasportoAcqua {
    qint32 Prg_Movimento = 0;
    qint16 Prg_Movimento_Riga = 0;
    qint16 Num_Riga = 0;
    QString Cod_Art;
    QString Descrizione;
    double Quantita = 0;
    double Prezzo = 0;
    QVariant DatiTrasporto; // des_campo_libero1; Null on a call-out row
    QString DepositoScarico;
    QString ComuneDeposito;
    QString Targa;
    QString Autista;
    double Km = 0;
    double OreMezzo = 0;
    double Carburante = 0;
    QString Deposito; // cod_dep_mov
    // The article's unit, sales VAT code and revenue account.
    QString Um;
    QString Iva;
    QString Conto;
    // From the movement head.
    QString Cod_Caumag;
    QDate Dat_Doc;
    QDate Dat_Movimento;
    QString Attivita;
    QVariant Esercizio;
};

// Inserts the row; the amount is quantity times price to the cent (0 when the price is 0). A
// refused insert gives Salta 1 and its failure under INSERT_MG_MOVMAGR, unshown.
namespace TrasportoAcqua {
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const RigaTrasportoAcqua& dati);
} // namespace TrasportoAcqua
