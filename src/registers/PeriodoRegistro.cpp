/*
 * Converts register dates between the typed form and yyyymmdd, checks a print period and asks what
 * to do with days already printed. The checks compare dates as text, which follows the calendar
 * only for eight digits with the year first, so typed dates go through aaaammgg before controlla
 * or fineAnteriore.
 */
#include "registers/PeriodoRegistro.h"

#include "platform/Dialoghi.h"

#include <QDate>

namespace PeriodoRegistro {

QString aaaammgg(const QString& data) {
    // The day must exist: "05/03/2024" gives "20240305", "31/02/2024" gives "".
    const QDate d = QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString ggmmaaaa(const QString& data) {
    const QDate d = QDate::fromString(data, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

bool assente(const QString& data) {
    // toLongLong gives 0 for text that is no number too, so "00000000" and "abc" both count as
    // absent.
    return data.trimmed().isEmpty() || data.toLongLong() == 0;
}

std::optional<Rifiuto> controlla(const QString& inizio, const QString& fine) {
    if (assente(inizio) || assente(fine))
        return Rifiuto{QStringLiteral("Il Periodo di Stampa è Obbligatorio"),
                       QStringLiteral("TData")};
    if (inizio > fine)
        return Rifiuto{QStringLiteral("La Data Finale deve essere maggiore della data Iniziale"),
                       QStringLiteral("TDataF")};
    // The first four characters are the year: 20231215 to 20240115 is refused, 20240101 to
    // 20241231 passes.
    if (inizio.left(4) != fine.left(4))
        return Rifiuto{
            QStringLiteral("Non è consentita la stampa di un periodo a cavallo di due esercizi"),
            QStringLiteral("TData")};
    return std::nullopt;
}

EsitoRegola fineRifiutata(const QString& fuoco) {
    EsitoRegola e;
    e.segnale = true;
    e.messaggio = QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");
    e.fuoco = fuoco;
    return e;
}

std::optional<EsitoRegola> fineAnteriore(const QString& inizio, const QString& fine,
                                         const QString& fuoco) {
    // An empty start sorts before "00000000", so one comparison covers both forms of an absent
    // start. Equal dates are accepted.
    if (fine.isEmpty() || inizio <= QStringLiteral("00000000") || fine >= inizio)
        return std::nullopt;
    return fineRifiutata(fuoco);
}

Ristampa chiediRistampa(Dialoghi& dialoghi) {
    const auto risposta = dialoghi.domandaSiNoAnnulla(
        QStringLiteral("Il periodo richiesto in stampa include anche un periodo già stampato "
                       "in definitiva. Quale azione vuoi Intraprendere ?") +
            kACapo + QStringLiteral("<SI>         = Ristampo anche il periodo già stampato.") +
            kACapo + QStringLiteral("<NO>       = Stampo solo eventuali scritture non stampate.") +
            kACapo + QStringLiteral("<Annulla> = Abbandono la Stampa."),
        QStringLiteral("Ristampa del Registro"), Dialoghi::Icona::Nessuna);
    if (risposta == Dialoghi::Risposta::Annulla)
        return Ristampa::Annulla;
    return risposta == Dialoghi::Risposta::Si ? Ristampa::AncheGiaStampato
                                              : Ristampa::SoloNonStampato;
}

} // namespace PeriodoRegistro
