/*
 * Swaps the print state's viewer callback for one that records the latest file, which mostra then
 * shows once.
 */
#include "core/VideoDifferito.h"

#include "core/FrmVideo.h"

VideoDifferito::VideoDifferito(StatoStampa& stampa)
    : stampa_(stampa), originale_(std::move(stampa.mostraVideo)) {
    stampa_.mostraVideo = [this](const QString& file) {
        file_ = file;
    };
}

VideoDifferito::~VideoDifferito() {
    // The installed lambda captures this, so it must not outlive the object.
    stampa_.mostraVideo = std::move(originale_);
}

void VideoDifferito::mostra() {
    if (file_.isEmpty())
        return;
    if (originale_)
        originale_(file_);
    else
        FrmVideo::mostra(file_, stampa_.dialoghi);
    file_.clear();
}
