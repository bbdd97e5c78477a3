/*
 * Keeps a window's work mode and variant in its own opening record, passing them to the opener
 * when the menu opened it.
 */
#include "core/ContestoFinestra.h"

#include "core/ApriFinestre.h"

void ContestoFinestra::impostaTipoLavoro(const QString& tipoLavoro) {
    apertura_.Tipo_Lavoro = tipoLavoro;
    if (origine_ == Origine::Menu)
        finestre_->ricordaTipoLavoro(tipoLavoro);
}

void ContestoFinestra::impostaVariante(qint16 variante) {
    apertura_.Variante_Menu = variante;
    if (origine_ == Origine::Menu)
        finestre_->ricordaVariante(variante);
}
