#pragma once

#include "core/RegoleUscita.h"

#include <QString>

// A rule's refusal of a field: the message, the field emptied, and the focus kept on it
// unless trattieni is false.
inline EsitoRegola rifiutaCampo(const QString& campo, const QString& messaggio,
                                bool trattieni = true) {
    EsitoRegola e;
    e.messaggio = messaggio;
    e.valori.insert(campo, QString());
    if (trattieni)
        e.fuoco = campo;
    return e;
}
