#pragma once

// The user in the modal windows a test opens: each modal window shown takes the next queued
// step, or is closed when none is left, and its name is kept, in order. `lascia` names the
// modal windows the test handles itself.
//
//   passi << [&](QWidget* modale) { ... };   ...   EXPECT_EQ(modali, QStringList{"Par_Sta2"});

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class PassiModali {
public:
    explicit PassiModali(std::function<bool(QWidget*)> lascia = {}) : lascia_(std::move(lascia)) {
        sorveglianza_.setInterval(10);
        QObject::connect(&sorveglianza_, &QTimer::timeout, [this] { tratta(); });
    }

protected:
    void sorvegliaModali() { sorveglianza_.start(); }
    void smettiDiSorvegliare() { sorveglianza_.stop(); }

    QList<std::function<void(QWidget*)>> passi; // for each modal window, in order
    QStringList modali;                         // the modal windows met, by name

private:
    void tratta() {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || modale->property("trattata").toBool() || !modale->isVisible() ||
            (lascia_ && lascia_(modale)))
            return;
        modale->setProperty("trattata", true);
        modali << modale->objectName();
        if (passi.isEmpty())
            modale->close();
        else
            passi.takeFirst()(modale);
    }

    std::function<bool(QWidget*)> lascia_;
    QTimer sorveglianza_;
};
