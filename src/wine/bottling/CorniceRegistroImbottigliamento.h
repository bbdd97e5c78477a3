#pragma once

// The bottling register's texts for the page frame: title, column tables of the register,
// the format summary and the format control print, and the print-mode text.

#include "registers/CorniceRegistro.h"

#include <QtGlobal>

namespace Imbottigliamento {

// Column texts of the register of bottling movements.
TabellaColonne Intestazione_X_Reg_Imb();
// Column texts of the format summary.
TabellaColonne Intestazione_X_Riepilogo_Reg_Imb();
// Column texts of the format control print.
TabellaColonne Intestazione_X_Stampa_Controllo();

} // namespace Imbottigliamento

class RegoleRegistroImbottigliamento : public RegoleCornice {
public:
    // The print kind of the window (Tstampa); set before each print.
    qint16 Tstampa = kStampaProva;

    QString titolo() const override;
    std::optional<TabellaColonne> colonne(qint16 tipoIntestazione) const override;
    // Depends on the print kind alone, not on the summary-only option.
    QString modoStampa() const override;
};
