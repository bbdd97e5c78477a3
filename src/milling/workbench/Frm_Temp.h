#pragma once

// "Descrizione della Temperatura": the description of one temperature phase of a milling.
// Modal; takes the phase label ("A1" to "A4") and the description in its opening request and
// replies the description however it is closed (there is no cancel):
//
//   Apertura apertura;  apertura.richiesta = QStringList{"A3", descrizione};
//   descrizione = finestre.apriModale(kFinestraFrm_Temp, apertura, this)->toString();

#include "core/ApriFinestre.h"
#include "core/ContestoFinestra.h"

#include <QDialog>

class QLineEdit;

inline const QString kFinestraFrm_Temp = QStringLiteral("Frm_Temp");

class Frm_Temp final : public QDialog, public FinestraConRisposta {
    Q_OBJECT
public:
    explicit Frm_Temp(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    QVariant risposta() const override;

private:
    QLineEdit* desTemp_ = nullptr;
};
