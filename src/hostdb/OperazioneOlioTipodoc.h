#pragma once

#include "hostdb/ContestoHost.h"

#include <QString>
#include <QtGlobal>

// The oil operation of a document type (Cod_Op_Olio_Tipodoc), kept in des_campo_libero1 of
// MG_TIPODOC: characters 1-3 the operation code, 4-66 the operation's configuration from the
// fixed list (4-5 the sign "+ ", "- " or "+-", 6 the product letter), then, for a "+-"
// operation, the linked unloading document type. Characters 1-66 are the operation cell.
namespace CodOpOlioTipodoc {

inline constexpr int kLunghezzaCodice = 3;
inline constexpr int kLunghezzaConfigurazione = 63;
inline constexpr int kLunghezzaCella = kLunghezzaCodice + kLunghezzaConfigurazione;
// What a document type without an operation holds.
inline constexpr int kLunghezzaCampoVuoto = 150;

// The cell of an operation: the code blank-padded (or cut) to 3, then the configuration as
// the fixed list gives it.
QString cella(const QString& codice, const QString& configurazione);

// The field of a document type: the cell, followed for a "+-" operation by the linked type
// without its blanks. Without a cell it is 150 blanks, whatever linked type is given.
QString campo(const QString& cella, const QString& tipoScaricoCollegato);

// The cell's effect on stock (character 4): "+" or "-"; "" for a short cell.
QString segno(const QString& cella);
// A cell whose operation loads and unloads (character 5 "-", as in "+-"), which takes a
// linked unloading type.
bool caricoEScarico(const QString& cella);

} // namespace CodOpOlioTipodoc

// AGGIORNA_MG_TIPODOC: writes the field of the document type (150 blanks for ""). A missing
// document type is passed over. The error unreported, for the caller to report under
// kRoutineAggiornaTipoDoc.
inline const QString kRoutineAggiornaTipoDoc = QStringLiteral("AGGIORNA_MG_TIPODOC");
DbError AGGIORNA_MG_TIPODOC(const ContestoHost& contesto, const QString& codiceTipoDoc,
                            const QString& campo);
