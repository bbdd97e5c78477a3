#include "hostdb/RiportoEsecuzione.h"

#include "hostdb/ContestoHost.h"

QString testoErroreEsecuzione(const QString& numero, const QString& descrizione, int riga) {
    return QStringLiteral("Si è verificato l'errore ") + numero + u'-' + descrizione + kACapo +
           QStringLiteral("nella esecuzione del comando alla riga ") + QString::number(riga);
}

void erroreEsecuzione(Dialoghi& dialoghi, const DbError& errore, int riga, const QString& titolo) {
    dialoghi.messaggio(testoErroreEsecuzione(errore.numero, errore.descrizione, riga), titolo,
                       Dialoghi::Icona::Critico);
}

void erroreEsecuzione(Dialoghi& dialoghi, const ErroreFile& errore, int riga,
                      const QString& titolo) {
    dialoghi.messaggio(
        testoErroreEsecuzione(QString::number(errore.numero), errore.riporto(), riga), titolo,
        Dialoghi::Icona::Critico);
}

void erroreEsecuzione(const ContestoHost& contesto, const DbError& errore, int riga,
                      const QString& titolo) {
    Dialoghi& dialoghi = contesto.dialoghi;
    contesto.connessioneDelleSegnalazioni().segnalaFuoriTransazione(
        [&dialoghi, errore, riga, titolo] { erroreEsecuzione(dialoghi, errore, riga, titolo); });
}
