#pragma once

#include <QString>

// The windows of the template document prints, opened by name through the window opener.
//
// Par_Sta2: the options of record "008". The opening record's Tipo_Lavoro is the family ("1",
// "2", "3"; "0" from the menu); no reply. It stores record "008" whichever way it closes.
inline const QString kFinestraPar_Sta2 = QStringLiteral("Par_Sta2");
// Par_StDo: one definition of a family. Tipo_Lavoro the family ("1", "2", "3"), Filtro_Lista
// the description to edit ("" for a new one); the reply is a QString: the description that
// "Salva Stampa" last took, or the one handed in when it was never pressed.
inline const QString kFinestraPar_StDo = QStringLiteral("Par_StDo");
