#pragma once

// The free-variable dialog of the template merge: a plain prompt for a free variable (its
// typed value shown over the field code), or the lens layout for the lens codes, which answers
// with one 95-character lens record. The request travels in the opening's `richiesta`, the
// answer is the reply (ScambioInput_Va.h).

#include "core/ApriFinestre.h"
#include "core/FinestraCaricata.h"
#include "lookup/TastoF6.h"
#include "prints/templates/engine/ScambioInput_Va.h"
#include "prints/templates/windows/FinestreDocumenti.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class Input_Va final : public FinestraCaricata, public FinestraConRisposta {
    Q_OBJECT
public:
    explicit Input_Va(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    QVariant risposta() const override { return QVariant::fromValue(risposta_); }
    // Whether the dialog shows the lens layout.
    bool lente() const { return lente_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci() override;
    void Form_Load() override;
    void Prepara_Valori_Scambio();
    void Calcola_Trasporto();
    void CmdOK_Click();
    void Cmd_Fine_Click();
    void New_Art_Click();
    // The lens power list for box k (0 to 3); true when a line was chosen.
    bool listaPoteri(int k);
    // The article list filtered by Tex 7: fills the code and the description shown.
    void listaArticoli();
    void chiudiConRisposta();

    ApriLista apriLista_;
    RichiestaInput_Va richiesta_;
    RispostaInput_Va risposta_;
    bool lente_ = false;
    bool conArticolo_ = false;    // Lb_Art and Tex 4 shown
    bool conDescrizione_ = false; // Lb_Des and Tex 5 shown

    QLabel* testoPre1_ = nullptr;
    QLineEdit* testoInput_ = nullptr;
    QCheckBox* modifica_ = nullptr;
    QGroupBox* frmLenti_ = nullptr;
    std::array<QLineEdit*, 8> tex_{};
    std::array<QPushButton*, 4> cmd_{};
    QLabel* lbArt_ = nullptr;
    QLabel* lbDes_ = nullptr;
    QPushButton* newArt_ = nullptr;
    QPushButton* cmdFine_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};
