/*
 * Builds the failures that stop a routine or a run and words them for the user. In a sequence of
 * steps, primo() is called after each one with the same optional, so that the first error is the
 * one left to show.
 */
#include "platform/Fallimento.h"

#include "platform/Dialoghi.h"

Fallimento Fallimento::proprio(QString routine, QString descrizione, FormaRiporto forma) {
    return {std::move(routine), DbError::proprio(std::move(descrizione)), forma};
}

Fallimento Fallimento::diEsecuzione(DbError errore, int riga) {
    return {QString(), std::move(errore), FormaRiporto::Esecuzione, riga};
}

QString Fallimento::testo() const {
    // Esecuzione names the stage in riga and leaves routine out; the other two forms name the
    // routine.
    if (forma == FormaRiporto::Sistema)
        return testoErroreSub(routine, errore.numero, errore.descrizione);
    if (forma == FormaRiporto::Esecuzione)
        return QStringLiteral("Si è verificato l'errore ") + errore.numero + u'-' +
               errore.descrizione + kACapo +
               QStringLiteral("nella esecuzione del comando alla riga ") + QString::number(riga);
    return QStringLiteral("Errore nella Sub ") + routine + QStringLiteral(" :") + errore.numero +
           u'-' + errore.descrizione;
}

std::optional<Fallimento> Fallimento::seErrore(const QString& routine, const DbError& errore) {
    if (errore)
        return Fallimento{routine, errore};
    return std::nullopt;
}

bool Fallimento::primo(std::optional<Fallimento>& fallimento, const QString& routine,
                       const DbError& errore) {
    // A later error is dropped; the result speaks of the kept failure, so it can be true when
    // errore is empty.
    if (!fallimento && errore)
        fallimento = Fallimento{routine, errore};
    return fallimento.has_value();
}
