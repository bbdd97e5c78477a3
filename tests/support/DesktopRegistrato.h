#pragma once

#include "platform/Desktop.h"

#include <QList>
#include <QUrl>

// A desktop that opens nothing and records what it was asked to open.
class DesktopRegistrato final : public Desktop {
public:
    QList<QUrl> aperti;
    bool riesce = true;

    bool apri(const QUrl& indirizzo) override {
        aperti.append(indirizzo);
        return riesce;
    }
};
