#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

struct StatoSuite;

// The function windows the menu can show, by name. Each exists once: showing an open one
// brings it to the front without loading it again. A window is made by its factory when it
// is not open, shown modeless with no owner, and destroyed when the user closes it.
class RegistroFinestre {
public:
    using Fabbrica = std::function<QWidget*(StatoSuite&)>;

    RegistroFinestre() = default;
    RegistroFinestre(const RegistroFinestre&) = delete;
    RegistroFinestre& operator=(const RegistroFinestre&) = delete;
    ~RegistroFinestre();

    void registra(const QString& nome, Fabbrica fabbrica);
    bool registrata(const QString& nome) const { return fabbriche_.contains(nome); }

    // The window shown, or nullptr when none is registered under the name.
    QWidget* mostra(const QString& nome, StatoSuite& stato);
    // The open window of that name, or nullptr.
    QWidget* aperta(const QString& nome) const;

private:
    QHash<QString, Fabbrica> fabbriche_;
    QHash<QString, QPointer<QWidget>> aperte_;
};
