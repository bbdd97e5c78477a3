#pragma once

#include "core/Apertura.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class ContestoFinestra;
class QWidget;

// The tooltip of what the suite shows but does not offer yet (a menu item, a button).
inline const QString kFunzioneNonDisponibile =
    QStringLiteral("Funzione non ancora disponibile in questa versione");

// The company change of the main window's "&Scelta Azienda", asked of the opener by a window:
// the connections closed, the company choice, the settings and the connections again, the main
// window's title and panel, or the end of the program. No window stays open.
inline const QString kFinestraCambioAzienda = QStringLiteral("Cambio_Azienda");

// A window opened modally may give a reply to whoever opened it.
class FinestraConRisposta {
public:
    virtual ~FinestraConRisposta() = default;
    virtual QVariant risposta() const = 0;
};

// Opens the suite's windows by name. The main window implements it; a window reaches it
// through its context.
class ApriFinestre {
public:
    virtual ~ApriFinestre() = default;

    // Whether a window of that name can be opened (a caller disables what it cannot open).
    virtual bool registrata(const QString& nome) const = 0;

    // The menu's way: modeless, one instance (an open one is raised), opened with the menu's
    // last values. nullptr when no window has the name.
    virtual QWidget* apri(const QString& nome) = 0;

    // A new instance with its own opening record, shown modally; the menu's last values are
    // left alone. The window's reply (an invalid QVariant when it gives none), or nullopt when
    // no window has the name.
    virtual std::optional<QVariant> apriModale(const QString& nome, const Apertura& apertura,
                                               QWidget* padre = nullptr) = 0;

    // A window opened by the menu that sets its work mode or variant sets the menu's last
    // value too.
    virtual void ricordaTipoLavoro(const QString& tipoLavoro) = 0;
    virtual void ricordaVariante(qint16 variante) = 0;
};

// Makes a window for its context; the window keeps a copy of the context.
using FabbricaFinestra = std::function<QWidget*(const ContestoFinestra&)>;
// What each area's window registration calls for every window it has.
using RegistraFinestra = std::function<void(const QString& nome, FabbricaFinestra fabbrica)>;
