/*
 * Builds the WHERE clause of a table query and prints rows or ready lines through PagineStampa.
 * Both esegui overloads follow one path: open, write until something fails, close, and report
 * success only if every stage worked. The query form also turns each record into a line through
 * riga and adds the closing lines at the end.
 */
#include "core/StampaTabella.h"

// Text and value are added together, so the values keep the order of the ? marks.
void CondizioniSql::aggiungi(const QString& condizione, const QVariant& valore) {
    condizioni_ << condizione;
    valori_ << valore;
}

// Both ends are included, and a blank end adds no condition: "10" and "" give only the >= part.
void CondizioniSql::intervallo(const QString& colonna, const QString& da, const QString& a) {
    if (!da.trimmed().isEmpty())
        aggiungi(colonna + QStringLiteral(" >= ?"), da.trimmed());
    if (!a.trimmed().isEmpty())
        aggiungi(colonna + QStringLiteral(" <= ?"), a.trimmed());
}

QString CondizioniSql::where() const {
    if (condizioni_.isEmpty())
        return {};
    // The leading blank lets the clause follow the query text directly.
    return QStringLiteral(" WHERE ") + condizioni_.join(QStringLiteral(" AND "));
}

bool StampaTabella::apri(PagineStampa& pagine, qint16 dispositivo) {
    const bool aperta = pagine.apri(testata_, dispositivo);
    // The slots are taken even when opening failed.
    slot_ = pagine.slotCorrenti();
    return aperta;
}

EsitoStampaTabella StampaTabella::esegui(Db& db, qint16 dispositivo, const QString& sql,
                                         const Parametri& valori, const Riga& riga,
                                         const Riporto& riporta, const QStringList& chiusura) {
    PagineStampa pagine(stato_);
    if (!apri(pagine, dispositivo))
        return EsitoStampaTabella::NonAperta;
    bool scritte = true;
    bool fallita = false;
    const DbError errore = db.scorri(sql, valori, [&](const QSqlRecord& r) {
        const std::optional<QString> linea = riga(r);
        // A row without a line ends the print as failed, and the closing lines are then left out.
        if (!linea) {
            fallita = true;
            return false;
        }
        scritte = pagine.scriviRiga(*linea);
        return scritte;
    });
    if (!errore.ok()) {
        riporta(errore);
        fallita = true;
    }
    for (const QString& linea : chiusura) {
        if (!scritte || fallita)
            break;
        scritte = pagine.scriviRiga(linea);
    }
    // Called on its own line so that the print is closed after a failure too; inside the && below
    // it would be skipped.
    const bool chiuso = pagine.chiudi();
    return scritte && !fallita && chiuso ? EsitoStampaTabella::Eseguita
                                         : EsitoStampaTabella::Fallita;
}

EsitoStampaTabella StampaTabella::esegui(qint16 dispositivo, const QStringList& linee) {
    PagineStampa pagine(stato_);
    if (!apri(pagine, dispositivo))
        return EsitoStampaTabella::NonAperta;
    bool scritte = true;
    for (const QString& linea : linee) {
        scritte = pagine.scriviRiga(linea);
        if (!scritte)
            break;
    }
    const bool chiuso = pagine.chiudi();
    return scritte && chiuso ? EsitoStampaTabella::Eseguita : EsitoStampaTabella::Fallita;
}
