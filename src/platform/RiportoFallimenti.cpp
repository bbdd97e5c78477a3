/*
 * Shows failures through the dialogs; the overloads for an optional and for a list pass each
 * failure to the first one, which decides when it appears.
 */
#include "platform/RiportoFallimenti.h"

#include "platform/Db.h"
#include "platform/Dialoghi.h"

void riporta(const DestinoRiporto& destino, const Fallimento& fallimento, const QString& titolo) {
    Dialoghi& dialoghi = destino.dialoghi();
    // Failure and title are captured by value because the connection may run this after riporta
    // has returned; the dialogs are captured by reference and must still exist then.
    const auto mostra = [&dialoghi, fallimento, titolo] {
        dialoghi.critico(fallimento.testo(), titolo);
    };
    if (Db* connessione = destino.connessione())
        connessione->segnalaFuoriTransazione(mostra);
    else
        mostra();
}

bool riporta(const DestinoRiporto& destino, const std::optional<Fallimento>& fallimento,
             const QString& titolo) {
    if (fallimento)
        riporta(destino, *fallimento, titolo);
    return !fallimento;
}

bool riporta(const DestinoRiporto& destino, const std::vector<Fallimento>& fallimenti,
             const QString& titolo) {
    for (const Fallimento& fallimento : fallimenti)
        riporta(destino, fallimento, titolo);
    return fallimenti.empty();
}
