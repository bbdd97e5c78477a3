#pragma once

// What the vessel windows share: the kinds of the lookup list they open (with the shared ones),
// the named buttons they build and the dates of their period boxes (through core).

#include "core/ControlliFinestra.h"
#include "core/Formattazione.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "lookup/NumeriLista.h"

#include <QPushButton>
#include <QString>

#include <vector>

class QComboBox;
class QWidget;

inline constexpr qint16 kListaAnagrafiche = 9;      // parties by code
inline constexpr qint16 kListaAnagraficheNome = 11; // parties by name
inline constexpr qint16 kListaDepositi = 18;

// The latest year of the warehouse (activity "01", this year when there is none) with its state
// and its start and end dates. A failed read leaves its value and goes on.
struct EsercizioMagazzino {
    qint16 anno = 0;
    Lettura<QString> stato{};
    QString inizio{};
    QString fine{};
    // The failed reads in order, for the window to show.
    std::vector<Fallimento> fallimenti{};
};
EsercizioMagazzino ultimoEsercizioMagazzino(const ContestoHost& host);

// The oil origins and categories offered by the period frame.
void caricaSelezioniOlio(QComboBox& origini, QComboBox& categorie);

// "&Elabora" (Elabora) of the period frame, which Enter does not press.
inline QPushButton* pulsanteElabora(QWidget* padre) {
    return pulsanteNonPredefinito(
        QStringLiteral("Elabora"), QStringLiteral("&Elabora"),
        QStringLiteral(
            "Esamina i movimenti del periodo selezionato e calcola il totale del prodotto "),
        padre);
}
