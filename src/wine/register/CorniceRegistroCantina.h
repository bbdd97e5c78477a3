#pragma once

// The cellar register's texts for the page frame: title, column tables by heading kind and
// print-mode text, from the register window's options.

#include "registers/CorniceRegistro.h"

#include <QtGlobal>

struct OpzioniCorniceCantina {
    qint16 Tstampa = kStampaProva;
    bool Solo_Intra = false;     // "Stampa solo Operazioni IntraStat"
    bool Solo_Riepilogo = false; // "Stampa Solo Riepilogo"
    bool St_Des_Art = false;     // "Stampa la Descrizione Merce del Movimento"
};

// Column texts of the register of movements.
TabellaColonne Intestazione_X_Reg_Com(const OpzioniCorniceCantina& opzioni);
// Column texts of the summary of the wine categories.
TabellaColonne Intestazione_X_Riepilogo_Reg_Com();

class RegoleRegistroCantina : public RegoleCornice {
public:
    explicit RegoleRegistroCantina(OpzioniCorniceCantina opzioni) : opzioni_(opzioni) {}

    QString titolo() const override;
    std::optional<TabellaColonne> colonne(qint16 tipoIntestazione) const override;
    QString modoStampa() const override;

    const OpzioniCorniceCantina& opzioni() const { return opzioni_; }

private:
    OpzioniCorniceCantina opzioni_;
};
