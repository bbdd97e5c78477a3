#pragma once

#include <QLabel>

#include <functional>
#include <utility>

// A label that runs its action when pressed while enabled (a label that opens a lookup list).
class EtichettaCliccabile final : public QLabel {
public:
    EtichettaCliccabile(const QString& testo, QWidget* padre, std::function<void()> azione)
        : QLabel(testo, padre), azione_(std::move(azione)) {}

protected:
    void mousePressEvent(QMouseEvent*) override {
        if (isEnabled() && azione_)
            azione_();
    }

private:
    std::function<void()> azione_;
};
