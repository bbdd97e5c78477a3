#pragma once

// "Lista Campi su Operazioni di Cantina": the 32 numbered fields the masks of the operation
// codes refer to. Opened modally by the MIPAAF tables window.

#include "core/ContestoFinestra.h"

#include <QWidget>

inline const QString kFinestraL_Mipaaf = QStringLiteral("L_Mipaaf");

// Caption of field n (1 to 32).
QString didascaliaCampoMipaaf(int campo);

class L_Mipaaf final : public QWidget {
    Q_OBJECT
public:
    explicit L_Mipaaf(const ContestoFinestra& contesto, QWidget* parent = nullptr);
};
