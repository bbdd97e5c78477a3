#pragma once

// The duplicate check of a document number among the movement heads, shared by the interest
// document and the imports.
//
//   DuplicatiDocumento::ChiaveDocumento chiave{.anno = 2024, .gruppo = "FAV", .deposito = "000",
//                                               .numero = "7", .latoParte = "C"};
//   if (DuplicatiDocumento::Leggi_ID_MOVMAGT(contesto, chiave).trovato()) ...

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>

#include <optional>

namespace DuplicatiDocumento {

// The depot column a key compares: the movement's depot or the numbering's.
enum class ColonnaDeposito { Movimento, Numerazione };

struct ChiaveDocumento {
    QString attivita = QStringLiteral("01");
    qint16 anno = 0; // num_esercizio and num_anno
    QString gruppo;  // cod_gruppo_tipodoc
    QString deposito;
    // cod_dep_mov (Movimento) or cod_dep_num (Numerazione) equal to deposito.
    ColonnaDeposito colonnaDeposito = ColonnaDeposito::Movimento;
    QString serie; // "": only a head with a Null series counts
    QString numero;
    // ind_clifor_c of the head ("C" customers); none: the party side is not compared.
    std::optional<QString> latoParte = std::nullopt;
};

// Esito 0 when a head of the key exists, 1 when none does, or the failure for the caller to
// report.
Lettura<bool> Leggi_ID_MOVMAGT(const ContestoHost& contesto, const ChiaveDocumento& chiave);

} // namespace DuplicatiDocumento
