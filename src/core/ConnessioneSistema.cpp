#include "core/ConnessioneSistema.h"

#include "core/StatoSuite.h"

ConnessioneSistema::ConnessioneSistema(StatoSuite& stato) : stato_(stato) {
    if (stato_.connessioni.terza().aperta()) {
        aperta_ = true;
        return;
    }
    aperta_ = stato_.connessioni.Apri_Data_Base_qXXX(stato_.parametri, QStringLiteral("qSYS"),
                                                     stato_.dialoghi) == Connessioni::kAperta;
    apertaQui_ = aperta_;
}

ConnessioneSistema::~ConnessioneSistema() {
    if (apertaQui_)
        stato_.connessioni.chiudiTerza();
}
