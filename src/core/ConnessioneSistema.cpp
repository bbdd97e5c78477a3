/*
 * Guards the third connection of Connessioni for one scope, either by borrowing an opening already
 * there or by making its own. The guard remembers the number of its opening, and each access
 * compares it with the current one.
 */
#include "core/ConnessioneSistema.h"

#include "core/StatoSuite.h"

ConnessioneSistema::ConnessioneSistema(StatoSuite& stato, const QString& nomeDatabase, Uso uso)
    : stato_(stato), nomeDatabase_(nomeDatabase) {
    Connessioni& c = stato_.connessioni;
    if (uso == Uso::Condivisa && c.terza_.aperta() && c.terza_.nomeDatabase() == nomeDatabase_) {
        // propria_ stays false here, so the destructor leaves a borrowed connection open.
        apertura_ = c.aperturaTerza_;
        return;
    }
    if (c.Apri_Data_Base_qXXX(stato_.parametri, nomeDatabase_, stato_.dialoghi) ==
        Connessioni::kAperta) {
        apertura_ = c.aperturaTerza_;
        propria_ = true;
    }
}

ConnessioneSistema::~ConnessioneSistema() {
    chiudi();
}

bool ConnessioneSistema::aperta() const {
    const Connessioni& c = stato_.connessioni;
    // If the connection was closed and opened again by another guard, the numbers differ and this
    // guard counts as closed.
    return apertura_ != 0 && c.aperturaTerza_ == apertura_ && c.terza_.aperta();
}

Db& ConnessioneSistema::db() const {
    return aperta() ? stato_.connessioni.terza_ : chiusa_;
}

bool ConnessioneSistema::chiudi() {
    if (!propria_)
        return false;
    if (aperta())
        stato_.connessioni.chiudiTerza();
    propria_ = false;
    apertura_ = 0;
    return true;
}
