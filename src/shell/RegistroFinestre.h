#pragma once

#include "core/Apertura.h"
#include "core/ApriFinestre.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

struct ParametriCondivisi;
struct StatoSuite;

// The windows of the suite by name, and the menu's last opening values. A window opened the
// menu's way exists once: opening an open one brings it to the front without loading it
// again; it is shown modeless with no owner (while a modal window is up, as a window of it,
// which it outlives) and destroyed when the user closes it. A modal opening always builds its
// own instance. Every window opens whole on its screen, at a fixed size (fissaDimensioni).
class RegistroFinestre final : public ApriFinestre {
public:
    RegistroFinestre(StatoSuite& stato, ParametriCondivisi& parametri);
    RegistroFinestre(const RegistroFinestre&) = delete;
    RegistroFinestre& operator=(const RegistroFinestre&) = delete;
    ~RegistroFinestre() override;

    void registra(const QString& nome, FabbricaFinestra fabbrica);
    // The registration function every area's registraFinestre... takes.
    RegistraFinestra registrazione();

    bool registrata(const QString& nome) const override;
    // The names of the registered windows, sorted.
    QStringList nomi() const;
    QWidget* apri(const QString& nome) override;
    std::optional<QVariant> apriModale(const QString& nome, const Apertura& apertura,
                                       QWidget* padre = nullptr) override;
    void ricordaTipoLavoro(const QString& tipoLavoro) override;
    void ricordaVariante(qint16 variante) override;

    // The open window of that name (opened the menu's way), or nullptr.
    QWidget* aperta(const QString& nome) const;

    // The values the next window opened the menu's way gets; the menu sets them.
    const Apertura& ultimiValori() const { return ultimi_; }
    Apertura& ultimiValori() { return ultimi_; }

private:
    StatoSuite& stato_;
    ParametriCondivisi& parametri_;
    Apertura ultimi_;
    QHash<QString, FabbricaFinestra> fabbriche_;
    QHash<QString, QPointer<QWidget>> aperte_;
};
