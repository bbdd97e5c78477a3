#pragma once

#include "core/Apertura.h"

#include <QString>
#include <QtGlobal>

class ApriFinestre;
struct ParametriCondivisi;
struct StatoSuite;

// What a window gets when it opens: the run's shared state, the window opener, the run's
// parameter array and its own copy of the opening record.
class ContestoFinestra {
public:
    enum class Origine { Menu, Modale };

    ContestoFinestra(StatoSuite& stato, ApriFinestre& finestre, ParametriCondivisi& parametri,
                     Apertura apertura, Origine origine)
        : stato_(&stato), finestre_(&finestre), parametri_(&parametri),
          apertura_(std::move(apertura)), origine_(origine) {}

    StatoSuite& stato() const { return *stato_; }
    ApriFinestre& finestre() const { return *finestre_; }
    ParametriCondivisi& parametriCondivisi() const { return *parametri_; }

    const Apertura& apertura() const { return apertura_; }
    const QString& tipoLavoro() const { return apertura_.Tipo_Lavoro; }
    qint16 variante() const { return apertura_.Variante_Menu; }

    // The window's own work mode and variant; a window opened by the menu sets the menu's last
    // value too.
    void impostaTipoLavoro(const QString& tipoLavoro);
    void impostaVariante(qint16 variante);

private:
    StatoSuite* stato_;
    ApriFinestre* finestre_;
    ParametriCondivisi* parametri_;
    Apertura apertura_;
    Origine origine_;
};
