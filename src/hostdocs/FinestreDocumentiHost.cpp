/*
 * Registers Tb_Ex_Fe under kFinestraTb_Ex_Fe with a function that makes a new window from the
 * given context.
 */
#include "hostdocs/FinestreDocumentiHost.h"

#include "core/ContestoFinestra.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "hostdocs/Tb_Ex_Fe.h"

void registraFinestreDocumentiHost(const RegistraFinestra& registra) {
    registra(kFinestraTb_Ex_Fe,
             [](const ContestoFinestra& contesto) { return new Tb_Ex_Fe(contesto); });
}
