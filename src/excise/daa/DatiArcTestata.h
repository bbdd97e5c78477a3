#pragma once

// The ARC references of an excise document, packed in the three free fields of its movement
// head. Field 1 (64 characters when complete): ARC code 1-21, draft identifier 22-43,
// progressive 44-45, validation date 46-55, customs office 56-63, destination type 64. Fields
// 2 and 3, one change of destination each: the consignee's excise code 1-16, then its
// progressive (readers take position 17 alone); Null when there is no change.
//
//   const QString campo1 = DatiArcTestata::campo1(arc, draft, prg, data, ufficio, tipo);
//   const DatiArc dati = DatiArcTestata::leggi(testa.value("des_campo_libero1"), ...);

#include "excise/CambioDestinazione.h"

#include <QString>
#include <QVariant>

#include <optional>

// The pieces as every reader takes them: each trimmed, an empty destination type read "1".
struct DatiArc {
    QString arc;
    QString draft;
    QString progressivo;
    QString data;
    QString ufficio;
    QString tipoDestinazione;
    std::optional<CambioDestinazione> cambio1;
    std::optional<CambioDestinazione> cambio2;

    // A blank ARC code: the document has no ARC references.
    bool haArc() const { return !arc.isEmpty(); }
    bool operator==(const DatiArc&) const = default;
};

namespace DatiArcTestata {

inline constexpr int kLunghezzaArc = 21;
inline constexpr int kLunghezzaDraft = 22;
inline constexpr int kLunghezzaProgressivo = 2;
inline constexpr int kLunghezzaUfficio = 8;
inline constexpr int kLunghezzaCodiceCambio = 16;

// Field 1 from the window's texts as they stand: the ARC code as typed (at most 21), the draft
// identifier in 22, the progressive in 2, the date text, the office in 8, then the type as
// typed (nothing when empty).
QString campo1(const QString& arc, const QString& draft, const QString& progressivo,
               const QString& data, const QString& ufficio, const QString& tipo);
// Field 2 or 3: the excise code in 16 followed by the progressive as typed; Null when the code
// is blank.
QVariant campoCambio(const QString& codiceAccisa, const QString& progressivo);

// The pieces of the three fields by the reading rules (a Null field reads as empty).
DatiArc leggi(const QVariant& campo1, const QVariant& campo2, const QVariant& campo3);
std::optional<CambioDestinazione> leggiCambio(const QVariant& campo);

} // namespace DatiArcTestata
