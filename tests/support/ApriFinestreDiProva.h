#pragma once

#include "core/Apertura.h"
#include "core/ApriFinestre.h"

#include <QHash>
#include <QStringList>

#include <functional>

// A window opener for tests: a modal opening runs the function given for the name, with the
// opening record; every opening is recorded.
class ApriFinestreDiProva final : public ApriFinestre {
public:
    using Modale = std::function<QVariant(const Apertura&)>;

    QHash<QString, Modale> modali;
    QStringList aperte;       // names, in the order they were asked for
    QList<Apertura> aperture; // the opening records of the modal openings
    Apertura ultimi;          // the last values windows remembered

    bool registrata(const QString& nome) const override { return modali.contains(nome); }
    QWidget* apri(const QString& nome) override {
        aperte.append(nome);
        return nullptr;
    }
    std::optional<QVariant> apriModale(const QString& nome, const Apertura& apertura,
                                       QWidget*) override {
        aperte.append(nome);
        aperture.append(apertura);
        const auto modale = modali.constFind(nome);
        if (modale == modali.cend())
            return std::nullopt;
        return (*modale)(apertura);
    }
    void ricordaTipoLavoro(const QString& tipoLavoro) override { ultimi.Tipo_Lavoro = tipoLavoro; }
    void ricordaVariante(qint16 variante) override { ultimi.Variante_Menu = variante; }
};
