#pragma once

// The movement heads the milling run looks up: a document already posted under a number, and
// the date and hour of a movement.
//
//   Leggi_ID_MOVMAGT(host, 0, chiave).trovato();  // the number exists, .valore its number
//   Leggi_ID_MOVMAGT(host, 505, {}).valore;        // "2024030508:30"

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>

// A document by its key. serie "" asks for a document without series; the party side is "C"
// and the party itself is not compared, so a document of any customer counts.
struct ChiaveDocumentoMolitura {
    QString attivita = QStringLiteral("01");
    qint16 anno = 0; // num_esercizio and num_anno
    QString gruppo;  // cod_gruppo_tipodoc
    QString deposito;
    QString serie;
    QString numero; // des_num_doc
};

// movimento not 0: the head of that movement, its date "yyyymmdd" followed by its hour
// "hh:mm"; else the first head of the key, its des_num_doc. Esito 0 found, 1 not found (valore
// as passed), kErroreDb with the failure, unreported.
Lettura<QString> Leggi_ID_MOVMAGT(const ContestoHost& contesto, qint32 movimento,
                                  const ChiaveDocumentoMolitura& chiave, QString valore = {});
