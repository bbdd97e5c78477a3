#include "platform/RiportoFallimenti.h"

#include "platform/Db.h"
#include "platform/Dialoghi.h"

namespace {

void mostra(Dialoghi& dialoghi, const Fallimento& fallimento) {
    if (fallimento.forma == FormaRiporto::Sistema)
        dialoghi.erroreSub(fallimento.routine, fallimento.errore);
    else
        dialoghi.critico(fallimento.testo());
}

} // namespace

void riporta(const DestinoRiporto& destino, const Fallimento& fallimento) {
    Dialoghi& dialoghi = destino.dialoghi();
    if (Db* connessione = destino.connessione())
        connessione->segnalaFuoriTransazione(
            [&dialoghi, fallimento] { mostra(dialoghi, fallimento); });
    else
        mostra(dialoghi, fallimento);
}

bool riporta(const DestinoRiporto& destino, const std::optional<Fallimento>& fallimento) {
    if (fallimento)
        riporta(destino, *fallimento);
    return !fallimento;
}

bool riporta(const DestinoRiporto& destino, const std::vector<Fallimento>& fallimenti) {
    for (const Fallimento& fallimento : fallimenti)
        riporta(destino, fallimento);
    return fallimenti.empty();
}
