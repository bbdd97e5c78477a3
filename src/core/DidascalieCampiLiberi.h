#pragma once

#include <QString>
#include <QtGlobal>

struct StatoSuite;

// Captions and help texts of the host's free fields, kept in TS_CAMPILIBERI of qSYS by table,
// field and database key.
namespace DidascalieCampiLiberi {

inline constexpr qint16 kDidascalia = 1;
inline constexpr qint16 kAiuto = 2;

inline constexpr qint16 kTrovata = 0;
inline constexpr qint16 kMancante = 1;
inline constexpr qint16 kErrore = -99; // a database error, already reported

struct Lettura {
    qint16 esito = kTrovata;
    QString testo;
};

// The keys callers pass: "AZI_" or "COM_" followed by Azienda_Sel.
QString chiaveAzienda(const StatoSuite& stato);
QString chiaveComune(const StatoSuite& stato);

// The key the row is kept under: the company database's name when the company and the common
// archives are one database, else the caller's key.
QString chiaveDatabase(const StatoSuite& stato, const QString& chiave);

} // namespace DidascalieCampiLiberi

// The caption (tipo 1) or help text (tipo 2) of a free field; "" when there is none. Uses the
// third connection on qSYS, opening and closing it when it is not open already.
DidascalieCampiLiberi::Lettura Leggi_TS_CAMPILIBERI(StatoSuite& stato, const QString& tabella,
                                                    qint16 tipo, const QString& campo,
                                                    const QString& chiaveDatabase);
