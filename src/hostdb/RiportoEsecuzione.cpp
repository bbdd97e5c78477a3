#include "hostdb/RiportoEsecuzione.h"

QString testoErroreEsecuzione(const QString& numero, const QString& descrizione, int riga) {
    return QStringLiteral("Si è verificato l'errore ") + numero + u'-' + descrizione + kACapo +
           QStringLiteral("nella esecuzione del comando alla riga ") + QString::number(riga);
}

void erroreEsecuzione(Dialoghi& dialoghi, const DbError& errore, int riga, const QString& titolo) {
    dialoghi.messaggio(testoErroreEsecuzione(errore.numero, errore.descrizione, riga), titolo,
                       Dialoghi::Icona::Critico);
}
