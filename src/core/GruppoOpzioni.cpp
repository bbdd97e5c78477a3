/*
 * Builds a framed grid of radio buttons from a definition and returns pointers to its parts. An
 * entry's position in voci serves as the button's group id, its name suffix, its place in the grid
 * and the number passed to avvisa.
 */
#include "core/GruppoOpzioni.h"

#include "core/ControlliFinestra.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>

GruppoOpzioni creaGruppoOpzioni(QWidget& finestra, const DefinizioneGruppoOpzioni& definizione,
                                std::function<void(int)> avvisa) {
    GruppoOpzioni g;
    // Created without a parent: the caller has to put the frame into a layout of the window.
    g.cornice = new QGroupBox(definizione.titolo);
    if (!definizione.nome.isEmpty())
        g.cornice->setObjectName(definizione.nome);
    g.griglia = new QGridLayout(g.cornice);
    g.gruppo = new QButtonGroup(&finestra);
    const int numero = static_cast<int>(definizione.voci.size());
    const int colonne = definizione.colonne > 0 ? definizione.colonne : std::max(numero, 1);
    for (int i = 0; i < numero; ++i) {
        const VoceOpzione& voce = definizione.voci[static_cast<size_t>(i)];
        auto* o = new QRadioButton(voce.didascalia);
        o->setObjectName(nomeConIndice(definizione.base, i));
        if (!voce.suggerimento.isEmpty())
            o->setToolTip(voce.suggerimento);
        g.gruppo->addButton(o, i);
        // With 3 columns, button 4 goes to row 4 / 3 = 1 and column 4 % 3 = 1.
        g.griglia->addWidget(o, i / colonne, i % colonne);
        g.opzioni.push_back(o);
        if (!avvisa)
            continue;
        if (definizione.avviso == AvvisoOpzione::Clic) {
            QObject::connect(o, &QRadioButton::clicked, &finestra, [avvisa, i] { avvisa(i); });
        } else {
            QObject::connect(o, &QRadioButton::toggled, &finestra, [avvisa, i](bool attivo) {
                // toggled also fires for the button being switched off, so without this test one
                // change would notify twice.
                if (attivo)
                    avvisa(i);
            });
        }
    }
    return g;
}

GruppoOpzioni creaSceltaLavoro(QWidget& finestra, std::function<void(int)> avvisa) {
    return creaGruppoOpzioni(
        finestra,
        {.titolo = QStringLiteral("Scelta Lavoro"),
         .base = QStringLiteral("Tp_Lav"),
         .voci = {{QStringLiteral("Caricamento/Variazione"), {}}, {QStringLiteral("Stampa"), {}}},
         .avviso = AvvisoOpzione::Clic},
        std::move(avvisa));
}
