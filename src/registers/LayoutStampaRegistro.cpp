/*
 * Builds the frame of the print layouts and moves their texts in and out as one flat array. The
 * constructor fixes the order of the boxes, and testi() and imposta() rely on it.
 */
#include "registers/LayoutStampaRegistro.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// At two figures a column, as the tooltips say, 30 characters hold at most 15 columns.
constexpr int kLunghezza = 30;

QLineEdit* testoLayout(int indice, bool larghezze) {
    auto* c = new QLineEdit;
    c->setObjectName(nomeConIndice(QStringLiteral("Par_Stampa"), indice));
    c->setMaxLength(kLunghezza);
    c->setToolTip(larghezze ? QStringLiteral("La lunghezza di ogni campo in stampa è indicato con "
                                             "due cifre come indicato sul manuale in linea ")
                            : QStringLiteral("Ogni campo in stampa è rappresentato da un codice "
                                             "numerico di 2 cifre come indicato nel manuale in "
                                             "linea"));
    CampoEvidenziato::Opzioni opzioni;
    opzioni.taglia = true;
    CampoEvidenziato::installa(c, opzioni);
    FiltroTasti::installa(c, TipoCampo::Testo);
    return c;
}

} // namespace

LayoutStampaRegistro::LayoutStampaRegistro(const std::array<QString, kLayout>& titoli) {
    cornice_ = new QGroupBox(QStringLiteral("Parametri per la Stampa del Registro"));
    cornice_->setObjectName(QStringLiteral("Frm_Par_Stampa"));
    auto* griglia = new QGridLayout(cornice_);
    for (int l = 0; l < kLayout; ++l) {
        auto* frm = new QGroupBox(titoli[static_cast<size_t>(l)]);
        auto* g = new QGridLayout(frm);
        for (int k = 0; k < 2; ++k) {
            // Codes take the even places and widths the odd ones: layout 2 has its codes at 4 and
            // its widths at 5.
            const int i = 2 * l + k;
            QLineEdit* testo = testoLayout(i, k == 1);
            parStampa_[static_cast<size_t>(i)] = testo;
            g->addWidget(new QLabel(k == 0 ? QStringLiteral("Campi") : QStringLiteral("Lunghezza")),
                         k, 0);
            g->addWidget(testo, k, 1);
        }
        griglia->addWidget(frm, l, 0);
    }
}

LayoutStampaRegistro::Testi LayoutStampaRegistro::testi() const {
    Testi t;
    for (size_t i = 0; i < t.size(); ++i)
        t[i] = parStampa_[i]->text();
    return t;
}

// A text longer than kLunghezza is cut by its box, so testi() may return less than was set here.
void LayoutStampaRegistro::imposta(const Testi& testi) {
    for (size_t i = 0; i < testi.size(); ++i)
        parStampa_[i]->setText(testi[i]);
}

// Only the codes of the first layout count; the other seven boxes may hold text.
bool LayoutStampaRegistro::vuoto() const {
    return parStampa_[0]->text().isEmpty();
}

void LayoutStampaRegistro::apertaDa(QCheckBox* varia, QPushButton* predefiniti) {
    // The handler runs on a change of varia, not at connection. varia must stand outside the
    // frame, since a disabled frame disables its children too.
    QObject::connect(varia, &QCheckBox::toggled, cornice_,
                     [cornice = cornice_, predefiniti](bool attivo) {
                         cornice->setEnabled(attivo);
                         predefiniti->setEnabled(attivo);
                     });
}
