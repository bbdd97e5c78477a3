/*
 * Cuts list columns to a fixed width and keeps a drop-down list's tooltip in step with the chosen
 * entry.
 */
#include "core/ColonneElenco.h"

#include <QComboBox>

QString colonnaTroncata(const QString& testo, int larghezza) {
    if (testo.size() <= larghezza)
        return testo.leftJustified(larghezza, u' ');
    return testo.left(larghezza - 1) + u'…';
}

void suggerimentoDellaVoce(QComboBox& elenco) {
    // Copied before the first update, since the tooltip is overwritten below; reading it again at
    // each change would pile up the entries' texts.
    const QString proprio = elenco.toolTip();
    const auto aggiorna = [&elenco, proprio] {
        const QString voce = elenco.currentData(Qt::ToolTipRole).toString();
        elenco.setToolTip(voce.isEmpty() ? proprio
                                         : (proprio.isEmpty() ? voce : proprio + u'\n' + voce));
    };
    QObject::connect(&elenco, &QComboBox::currentIndexChanged, &elenco, aggiorna);
    // A model reset or changed entries keep the index but change what it shows.
    QObject::connect(&elenco, &QComboBox::currentTextChanged, &elenco, aggiorna);
    // Covers the entry already chosen, for which no signal will come.
    aggiorna();
}
