#include "hostdocs/EsitoScrittura.h"

#include "hostdocs/RigaHost.h"
#include "platform/Dialoghi.h"

QString testoRiporto(FormaRiporto forma, const QString& routine, const QString& numero,
                     const QString& descrizione) {
    if (forma == FormaRiporto::Sistema)
        return testoErroreSub(routine, numero, descrizione);
    return QStringLiteral("Errore nella Sub ") + routine + QStringLiteral(" :") + numero + u'-' +
           descrizione;
}

QString riportoDi(const Fallimento& fallimento) {
    return testoRiporto(FormaRiporto::Sistema, fallimento.routine, fallimento.errore.numero,
                        fallimento.errore.descrizione);
}

QStringList riportiDi(const std::vector<Fallimento>& fallimenti) {
    QStringList riporti;
    for (const Fallimento& fallimento : fallimenti)
        riporti.append(riportoDi(fallimento));
    return riporti;
}

QString valoreTenuto(const Lettura<QString>& letto, std::vector<Fallimento>& fallimenti) {
    if (letto.errore())
        fallimenti.push_back(letto.fallimento);
    return letto.valore;
}

EsitoScrittura scritturaNonRiuscita(FormaRiporto forma, const QString& routine,
                                    const DbError& errore) {
    const QString testo = testoRiporto(forma, routine, errore.numero, errore.descrizione);
    return {1, testo, testo};
}

bool riportaEsito(const ContestoHost& contesto, const EsitoScrittura& esito) {
    Dialoghi& dialoghi = contesto.dialoghi;
    for (const QString& testo : esito.Riporti)
        contesto.connessioneDelleSegnalazioni().segnalaFuoriTransazione(
            [&dialoghi, testo] { dialoghi.critico(testo); });
    return esito.Salta == 0;
}

EsitoScrittura inserisciInAzienda(const ContestoHost& contesto, const RigaHost& riga,
                                  const QString& tabella, FormaRiporto forma,
                                  const QString& routine) {
    const auto scritto = riga.inserisci(contesto.azienda, tabella);
    if (!scritto.ok())
        return scritturaNonRiuscita(forma, routine, scritto.errore);
    return {};
}
