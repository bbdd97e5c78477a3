#pragma once

// "Parametri per Stampa Schede Movimenti Clienti": the operation types left out of the member
// movements summary and the sediments percentage (record "015"). However it closes, it saves.
//
//   finestre.apriModale(kFinestraPar_Riep, Apertura{}, this);

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "lookup/TastoF6.h"
#include "milling/register/ParametriRiepilogoSoci.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

inline const QString kFinestraPar_Riep = QStringLiteral("Par_Riep");

class Par_Riep final : public QDialog {
    Q_OBJECT
public:
    explicit Par_Riep(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    void done(int risultato) override;

private:
    static constexpr int kCodici = Molitura::ParametriRiepilogoSoci::kCodici;

    void costruisci(ApriLista apriLista);
    void Carica_Cod_Doc();
    void Leggi_Des_Tipi_Doc();
    EsitoRegola uscitaCodice(int k);
    EsitoRegola uscitaPercentuale();

    ContestoFinestra contesto_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    Molitura::ParametriRiepilogoSoci parametri_;
    bool salvato_ = false;
    std::array<QLineEdit*, kCodici + 1> codDoc_{};
    std::array<QLabel*, kCodici> desDoc_{};
};
