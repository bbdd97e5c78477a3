#pragma once

#include "platform/Fallimento.h"

#include <QString>
#include <QtGlobal>

#include <optional>

struct StatoSuite;

// Captions and help texts of the host's free fields, kept in TS_CAMPILIBERI of qSYS by table,
// field and database key.
namespace DidascalieCampiLiberi {

inline constexpr qint16 kDidascalia = 1;
inline constexpr qint16 kAiuto = 2;

inline constexpr qint16 kTrovata = 0;
inline constexpr qint16 kMancante = 1;
inline constexpr qint16 kErrore = -99; // the connection or the read failed

struct Lettura {
    qint16 esito = kTrovata;
    QString testo;
    std::optional<Fallimento> fallimento{}; // of a failed read, for the caller to show
};

// The keys callers pass: "AZI_" or "COM_" followed by Azienda_Sel.
QString chiaveAzienda(const StatoSuite& stato);
QString chiaveComune(const StatoSuite& stato);

// The key the row is kept under: the company database's name when the company and the common
// archives are one database, else the caller's key.
QString chiaveDatabase(const StatoSuite& stato, const QString& chiave);

} // namespace DidascalieCampiLiberi

// The caption (tipo 1) or help text (tipo 2) of a free field; "" when there is none. Uses the
// third connection on qSYS, opening and closing it when it is not open already. A connection
// that cannot be opened gives kErrore with no failure (the opener has told the user); a failed
// read gives kErrore with its failure, unreported.
DidascalieCampiLiberi::Lettura Leggi_TS_CAMPILIBERI(StatoSuite& stato, const QString& tabella,
                                                    qint16 tipo, const QString& campo,
                                                    const QString& chiaveDatabase);
