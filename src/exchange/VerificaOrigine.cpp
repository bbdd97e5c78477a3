/*
 * Walks the steps of an import's source check in list order and stops at the first that fails, so
 * a later step can count on the earlier ones. The factories fill one plain struct; a refusal's
 * condition is already evaluated when the list is built, while paths are probed only when their
 * step is reached.
 */
#include "exchange/VerificaOrigine.h"

#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"

#include <QFileInfo>

PassoOrigine PassoOrigine::rifiuto(bool rifiutato, QString messaggio) {
    return {Tipo::Rifiuto, rifiutato, QString(), std::move(messaggio)};
}

PassoOrigine PassoOrigine::cartella(QString cartella, QString mancante) {
    return {Tipo::Cartella, false, std::move(cartella), std::move(mancante)};
}

PassoOrigine PassoOrigine::file(QString percorso, QString mancante) {
    return {Tipo::File, false, std::move(percorso), std::move(mancante)};
}

QString cartellaOrigineMancante(const QString& cartella) {
    return QStringLiteral("Il percorso indicato <") + cartella +
           QStringLiteral("> non è corretto o non esiste. Impossibile continuare.");
}

QString fileOrigineMancante(const QString& percorso) {
    return QStringLiteral("Il file ") + percorso +
           QStringLiteral("Non Esiste. Impossibile Proseguire");
}

bool verificaOrigine(const QList<PassoOrigine>& passi, Dialoghi& dialoghi, const QString& titolo,
                     const SondaPercorso& sonda) {
    // An empty sonda falls back to ErroreFile::seManca, the probe of the real disk.
    const SondaPercorso prova = sonda ? sonda : SondaPercorso(&ErroreFile::seManca);
    for (const PassoOrigine& passo : passi) {
        switch (passo.tipo) {
        case PassoOrigine::Tipo::Rifiuto:
            if (passo.rifiutato) {
                dialoghi.informazione(passo.messaggio, titolo);
                return false;
            }
            break;
        case PassoOrigine::Tipo::Cartella:
            if (!presenteRiprovando(cartellaNormalizzata(passo.percorso), passo.messaggio, dialoghi,
                                    titolo, prova))
                return false;
            break;
        case PassoOrigine::Tipo::File:
            if (!presenteRiprovando(passo.percorso, passo.messaggio, dialoghi, titolo, prova))
                return false;
            // Asked only without a sonda, since a path that a sonda declares present need not
            // exist on the disk.
            if (!sonda && !QFileInfo(passo.percorso).isFile()) {
                dialoghi.informazione(passo.messaggio, titolo);
                return false;
            }
            break;
        }
    }
    return true;
}
