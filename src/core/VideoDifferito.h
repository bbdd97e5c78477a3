#pragma once

#include "core/StatoStampa.h"

#include <QString>

#include <functional>

// Holds back the viewer of an output closed while it lives: a run shows its file only once it
// has stored and announced what it must (`mostra`). The print state's own viewer is put back at
// the end.
class VideoDifferito {
public:
    explicit VideoDifferito(StatoStampa& stampa);
    ~VideoDifferito();
    VideoDifferito(const VideoDifferito&) = delete;
    VideoDifferito& operator=(const VideoDifferito&) = delete;

    void mostra();

private:
    StatoStampa& stampa_;
    std::function<void(const QString&)> originale_;
    QString file_;
};
