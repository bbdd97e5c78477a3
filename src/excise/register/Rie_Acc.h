#pragma once

// "Rientro DAA fuori Procedura": the duty of a DAA return that came back outside the return
// procedure. Modal; takes the 60-character exchange text of the row (number and series,
// date, article, computed duty) in its opening request and replies the text left in its duty
// field, however it is closed:
//
//   Apertura apertura;  apertura.Filtro_Lista = dati.testo();
//   accisa = finestre.apriModale(kFinestraRie_Acc, apertura, this)->toString();

#include "core/ApriFinestre.h"
#include "core/ContestoFinestra.h"

#include <QDialog>

class QLabel;
class QLineEdit;

inline const QString kFinestraRie_Acc = QStringLiteral("Rie_Acc");

class Rie_Acc final : public QDialog, public FinestraConRisposta {
    Q_OBJECT
public:
    explicit Rie_Acc(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // The duty field as it stands.
    QVariant risposta() const override;

private:
    void costruisci();

    QLabel* nDoc_ = nullptr;
    QLabel* dataDoc_ = nullptr;
    QLabel* codArt_ = nullptr;
    QLineEdit* valAccisa_ = nullptr;
};
