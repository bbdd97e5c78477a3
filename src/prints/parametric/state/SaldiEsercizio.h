#pragma once

// The stock rows of a year (MG_CONART) and the order rows (OR_CONART) of the articles of a
// walk, all their columns, each read once for the whole walk and handed out by article in the
// order the reads of one article take them (prg_conart, prg_art). The rows are the walk's as
// read: a run that writes them has no walk set here.
//
//   SaldiEsercizio saldi(db);
//   saldi.articoliDellaScansione(articoli);
//   if (const auto righe = saldi.conart(codice, anno, deposito)) ... else <read the article's>

#include "platform/Db.h"
#include "prints/parametric/state/ArticoliScansione.h"

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include <optional>

namespace StampeParametriche {

class SaldiEsercizio {
public:
    explicit SaldiEsercizio(Db& db) : db_(db) {}

    // The walk's articles from now on (nullopt: none); what was read before is dropped.
    void articoliDellaScansione(std::optional<ArticoliScansione> articoli);

    // The article's stock rows of the year and depot. nullopt out of a walk, for an article
    // the walk's read did not give or after that read failed: the caller reads the article's
    // own.
    std::optional<QList<QSqlRecord>> conart(const QString& articolo, const QString& anno,
                                            const QString& deposito);
    // The article's order rows of the depot; nullopt as for conart.
    std::optional<QList<QSqlRecord>> orConart(const QString& articolo, const QString& deposito);

private:
    // The rows of every article of the walk (none for an article without rows); nullopt after
    // a failed read.
    using RighePerArticolo = std::optional<QHash<QString, QList<QSqlRecord>>>;

    // The walk's rows of the table whose columns match the values (condizione's "?"), sorted
    // by ordine, read on the first request of the key.
    std::optional<QList<QSqlRecord>> righe(QHash<QString, RighePerArticolo>& lette,
                                           const QString& chiave, const QString& articolo,
                                           const QString& tabella, const QString& condizione,
                                           const Parametri& valori, const QString& ordine);

    Db& db_;
    std::optional<ArticoliScansione> articoli_;
    QHash<QString, RighePerArticolo> conart_;   // by year and depot
    QHash<QString, RighePerArticolo> orConart_; // by depot
};

} // namespace StampeParametriche
