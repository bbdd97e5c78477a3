#pragma once

// "Gestione Terminali che si interfacciano con Q/": the handheld terminals of XX_TAB_TERMINALI
// and their print. Opened by the menu, or modally on a terminal whose code is the request of
// the opening record:
//
//   Apertura a;  a.richiesta = codiceTerminale;
//   finestre.apriModale(kFinestraQ_V_TB_P, a, this);

#include "core/CorniceTabellaCodici.h"
#include "core/FinestraCaricata.h"
#include "exchange/terminals/TabellaTerminali.h"
#include "lookup/TastoF6.h"

#include <array>

class CampoData;
class QLineEdit;
class QPushButton;

inline const QString kFinestraQ_V_TB_P = QStringLiteral("Q_V_TB_P");
inline const QString kTitoloQ_V_TB_P =
    QStringLiteral("Gestione Terminali che si interfacciano con Q/");
inline constexpr qint16 kListaTerminali = 23;

class Q_V_TB_P final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Q_V_TB_P(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    qint16 Fl_Variazione() const { return Fl_Variazione_; }
    // What a save would write now.
    DatiTerminale datiCorrenti() const;

private:
    void costruisci() override;
    void Form_Load() override;
    void Pulisci_Campi_Terminale();
    qint16 Visualizza_Cod_Rec(const QString& codice);
    EsitoRegola uscitaCodice();
    void codiceScelto(const QString& linea);
    void Salva_Click();
    void Rimuovi_Click();
    void Cms_Stampa_Click();

    ApriLista apriLista_;
    CorniceTabellaCodici cornice_;
    qint16 Fl_Variazione_ = 0;

    QLineEdit* codRec_ = nullptr;
    std::array<QLineEdit*, 3> cod_{};
    QLineEdit* targa_ = nullptr;
    QLineEdit* nomeVend_ = nullptr;
    std::array<QLineEdit*, 10> ivaOm_{};
    std::array<CampoData*, 3> dt_{};
    QPushButton* rimuovi_ = nullptr;
};
