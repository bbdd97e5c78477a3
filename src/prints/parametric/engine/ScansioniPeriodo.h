#pragma once

// The period figures of one article rebuilt from its stock movement rows and order rows, with
// the special operations of the run on the movement rows. In an article walk (from
// inizioArticoli to fineArticoli) the rows of a period, with their heads and unit factors, are
// read once for all the walk's articles and each article is handed its own, and so are the
// last purchase costs of the year; called on its own, a scan reads the one article's rows.
// Causes, parties, contracts and costs are read once a run.

#include "hostdb/Esito.h"
#include "prints/parametric/readers/LettureValori.h"
#include "prints/parametric/readers/RighePeriodo.h"
#include "prints/parametric/state/ContestoStampa.h"
#include "prints/parametric/state/StatoStampeParametriche.h"

#include <QDate>
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace StampeParametriche {

// The period of a pass: the first day and the day after the last. The previous-year pass takes
// the pass year in place of the year of both dates.
std::pair<QDate, QDate> periodoPassata(const ContestoStampa& c, bool okEsPre, const QString& anno);

class ScansioniPeriodo {
public:
    explicit ScansioniPeriodo(ContestoStampa& c) : c_(c) {}

    // The walk over the articles: from here to fineArticoli the rows are read once per period.
    void inizioArticoli(ArticoliScansione articoli);
    // Drops what the walk read.
    void fineArticoli();

    // The article of c.righe.articolo: its movement rows of the period and depot into Valori
    // (in detail mode one line each). nienteTrovato 1 when the period has no row.
    void Esamina_MG_MOVMAGR(qint16& nienteTrovato, qint16& Segnalato, qint16& Ok_Ord,
                            const QString& Anno);
    // The same from the article's order rows of the period as chosen, whatever the pass; the
    // pass year goes to the detail lines only.
    void Esamina_OR_ORDINIR(qint16& nienteTrovato, qint16& Segnalato, qint16& Ok_Ord,
                            const QString& Anno);

    // Read once a run; a failed read is read again next time, its failure unreported.
    Lettura<QString> flagCausaleMagazzino(const QString& causale);
    Lettura<QString> flagCausaleOrdine(const QString& causale);

private:
    // What a walk read of one period: the rows by article code and, once an article of kind
    // "C" asks, by description. nullopt not read yet; a failed read is kept as empty.
    struct PeriodoLetto {
        std::optional<QHash<QString, RigheArticolo>> perCodice;
        std::optional<QHash<QString, RigheArticolo>> perDescrizione;
    };

    // The rows of the current article, in the order the scan takes them, or the failure of
    // their read, unreported: nullptr when the article's own rows could not be read; in a walk
    // a period that could not be read has no rows, its failure given back the first time only.
    Lettura<RigheArticolo*> righeArticolo(OrigineRighe origine, const QDate& inizio,
                                          const QDate& dopoFine);
    // The head tests of the movement selections; true drops the row.
    bool testataEsclusa(const RigaPeriodo& riga, bool ordini, std::vector<Fallimento>& perse);
    Lettura<QString> gruppoParte(const QString& tipo, const QString& codice);
    Lettura<QString> contrattoParte(const QString& tipo, const QString& codice);
    // The failures of the reads it takes the value from go to perse, in order.
    Decimale valoreContratto(const RigaPeriodo& riga, std::vector<Fallimento>& perse);
    // The walk's price rows of a contract by article, the first of each; nullopt after a
    // failed read.
    const std::optional<QHash<QString, PrezzoContratto>>&
    prezziDelContratto(const QString& contratto);
    Decimale costoVenduto(const RigaPeriodo& riga, std::vector<Fallimento>& perse);
    // Read once an article; a failed read is read again next time.
    Lettura<QString> ultimoCosto(const QString& articolo);
    void operazioneSpeciale(RigaPeriodo& riga);
    // Writes the columns on the movement row and on riga; the error is left for the caller.
    DbError salvaRigaMovimento(RigaPeriodo& riga, const QVariantMap& valori);
    // The same, reporting the error.
    void aggiornaRigaMovimento(RigaPeriodo& riga, const QVariantMap& valori);
    // The row and its head become the current rows of the lines.
    void rigaCorrente(OrigineRighe origine, const RigaPeriodo& riga);
    void cambioArticoloDettaglio(const QString& articolo);
    // The row's quantity (Qta_evasa for evasa) in the article's unit; 0 when the conversion
    // fails, its failure to perse.
    Decimale quantitaArticolo(const RigaPeriodo& riga, std::vector<Fallimento>& perse,
                              bool evasa = false);
    QString codiceArticolo() const;
    // Leggi_MG_ArtBase selector 21 of the current article.
    Lettura<QVariant> fornitoreArticolo();

    ContestoStampa& c_;
    QHash<QString, Lettura<QString>> causaliMagazzino_;
    QHash<QString, Lettura<QString>> causaliOrdine_;
    QHash<QString, QString> gruppi_;
    QHash<QString, Lettura<QString>> contratti_;
    QHash<QString, std::pair<qint16, Decimale>> prezziContratto_;
    QHash<QString, QString> ultimiCosti_;

    std::optional<ArticoliScansione> articoli_;
    bool righeDelCodice_ = false;            // the rows at hand are the walk article's by its code
    bool fornitoriScritti_ = false;          // operation 3 has written article suppliers
    bool lineeLette_ = false;                // the walk's rows carry the line's columns
    QHash<QString, PeriodoLetto> movimenti_; // by the period's first day
    std::optional<QHash<QString, RigheArticolo>> ordini_;
    QHash<QString, std::optional<QHash<QString, PrezzoContratto>>> prezziContratti_;
    RigheArticolo righeLette_; // an article's own rows, out of a walk
};

} // namespace StampeParametriche
