#pragma once

#include "hostdb/ContestoHost.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// One row of the link table XX_TAB_IMPORT, as it is written: the codes keep their first 10
// characters, the description its first 60 without blanks at the ends.
struct RigaTabImport {
    QString tipoImp; // Tipo_Imp_Q: the work mode
    QString tipo;    // Tipo_Tab: the kind letter
    QString codQ;    // Cod_Tab_Q: the host code
    QString codD;    // Cod_Tab_D: the outside code
    QString desQ;    // Des_Tab_Q: the description of the host record
};

namespace TabImport {
inline constexpr int kLarghezzaCodice = 10;
inline constexpr int kLarghezzaDescrizione = 60;
// In the oil work mode Cod_Tab_D holds the operation code and the linked type in 5 each.
inline constexpr int kLarghezzaOperazione = 5;
// The key of a host code in the link table.
QString chiave(const QString& codiceHost);
// The description as the link table keeps it.
QString descrizione(const QString& testo);
} // namespace TabImport

// Scrive_su_XX_TAB_IMPORT: modo 0 inserts the row; any other mode rewrites Cod_Tab_D and
// Des_Tab_Q of the row of its key. The error unreported, for the caller to report under
// kRoutineScriveTabImport.
inline const QString kRoutineScriveTabImport = QStringLiteral("Scrive_su_XX_TAB_IMPORT");
DbError Scrive_su_XX_TAB_IMPORT(const ContestoHost& contesto, qint16 modo,
                                const RigaTabImport& riga);

// Inserts the rows, a few at a time; the error as Scrive_su_XX_TAB_IMPORT's.
DbError inserisciRigheTabImport(const ContestoHost& contesto, const QList<RigaTabImport>& righe);
