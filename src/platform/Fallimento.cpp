#include "platform/Fallimento.h"

#include "platform/Dialoghi.h"

Fallimento Fallimento::proprio(QString routine, QString descrizione) {
    return {std::move(routine), DbError::proprio(std::move(descrizione))};
}

void Fallimento::riporta(Dialoghi& dialoghi) const {
    dialoghi.erroreSub(routine, errore);
}

bool Fallimento::primo(std::optional<Fallimento>& fallimento, const QString& routine,
                       const DbError& errore) {
    if (!fallimento && errore)
        fallimento = Fallimento{routine, errore};
    return fallimento.has_value();
}
