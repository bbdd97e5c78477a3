#include "hostdocs/EsitoScrittura.h"

#include "platform/Dialoghi.h"

QString testoRiporto(FormaRiporto forma, const QString& routine, const QString& numero,
                     const QString& descrizione) {
    if (forma == FormaRiporto::Sistema)
        return testoErroreSub(routine, numero, descrizione);
    return QStringLiteral("Errore nella Sub ") + routine + QStringLiteral(" :") + numero + u'-' +
           descrizione;
}

QString riportaScrittura(const ContestoHost& contesto, FormaRiporto forma, const QString& routine,
                         const DbError& errore) {
    const QString testo = testoRiporto(forma, routine, errore.numero, errore.descrizione);
    Dialoghi& dialoghi = contesto.dialoghi;
    contesto.connessioneDelleSegnalazioni().segnalaFuoriTransazione(
        [&dialoghi, testo] { dialoghi.critico(testo); });
    return testo;
}
