#pragma once

// The print of a code table: the rows a query reads, one line each, under the heading of the
// table, on the printer, the viewer or a text file.
//
//   CondizioniSql c;  c.intervallo("Cod_Cat", daCodice, aCodice);  c.aggiungi("Obs_Cat IS NULL");
//   StampaTabella stampa(stato.stampa, testata);
//   const EsitoStampaTabella esito = stampa.esegui(db, Dispositivo::Video,
//       "SELECT * FROM XX_TAB_CATVINO" + c.where() + " ORDER BY Cod_Cat", c.valori(),
//       [](const QSqlRecord& r) { return std::optional<QString>(linea(r)); }, riporta);

#include "core/PagineStampa.h"
#include "platform/Db.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// The conditions of a query joined by AND, with their values bound in order.
class CondizioniSql {
public:
    void aggiungi(const QString& condizione) { condizioni_ << condizione; }
    void aggiungi(const QString& condizione, const QVariant& valore);
    // colonna between da and a, trimmed; a blank end leaves its side open.
    void intervallo(const QString& colonna, const QString& da, const QString& a);

    // " WHERE c1 AND c2 ...", "" when there is no condition.
    QString where() const;
    const Parametri& valori() const { return valori_; }

private:
    QStringList condizioni_;
    Parametri valori_;
};

// NonAperta: the device did not open and nothing was printed; Fallita after a reported failure.
enum class EsitoStampaTabella { Eseguita, NonAperta, Fallita };

class StampaTabella {
public:
    // The line of a row; nullopt stops the print as failed (the failure already reported).
    using Riga = std::function<std::optional<QString>(const QSqlRecord&)>;
    using Riporto = std::function<void(const DbError&)>;

    StampaTabella(StatoStampa& stato, TestataTabella testata)
        : stato_(stato), testata_(std::move(testata)) {}

    // Opens the device, prints a line for each row of the query and, when all of them were
    // printed, the closing lines, then closes the device. A read error goes to riporta.
    EsitoStampaTabella esegui(Db& db, qint16 dispositivo, const QString& sql,
                              const Parametri& valori, const Riga& riga, const Riporto& riporta,
                              const QStringList& chiusura = {});
    // The same for lines already made.
    EsitoStampaTabella esegui(qint16 dispositivo, const QStringList& linee);

    // The heading slots of the last run.
    const PagineStampa::Slot& slot() const { return slot_; }

private:
    // Opens the device with the table's heading, keeping its slots.
    bool apri(PagineStampa& pagine, qint16 dispositivo);

    StatoStampa& stato_;
    TestataTabella testata_;
    PagineStampa::Slot slot_{};
};
