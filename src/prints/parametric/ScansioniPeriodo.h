#pragma once

// The period figures of one article rebuilt from its stock movement rows and order rows, with
// the special operations of the run on the movement rows. The rows come with their heads from
// one query per article; causes, parties, contracts and costs are read once a run.

#include "hostdb/Esito.h"
#include "prints/parametric/ContestoStampa.h"
#include "prints/parametric/Decimale.h"

#include <QDate>
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QtGlobal>

#include <utility>

namespace StampeParametriche {

// A row of a join split into the row's columns and its head's, at the column marker.
std::pair<QSqlRecord, QSqlRecord> dividiRigaTestata(const QSqlRecord& unita,
                                                    const QString& marcatore);

// The period of a pass: the first day and the day after the last. The previous-year pass takes
// the pass year in place of the year of both dates.
std::pair<QDate, QDate> periodoPassata(const ContestoStampa& c, bool okEsPre, const QString& anno);

class ScansioniPeriodo {
public:
    explicit ScansioniPeriodo(ContestoStampa& c) : c_(c) {}

    // The article of c.righe.articolo: its movement rows of the period and depot into Valori
    // (in detail mode one line each). nienteTrovato 1 when the period has no row.
    void Esamina_MG_MOVMAGR(qint16& nienteTrovato, qint16& Segnalato, qint16& Ok_Ord,
                            const QString& Anno);
    // The same from the article's order rows of the period as chosen, whatever the pass; the
    // pass year goes to the detail lines only.
    void Esamina_OR_ORDINIR(qint16& nienteTrovato, qint16& Segnalato, qint16& Ok_Ord,
                            const QString& Anno);

    // Read once a run.
    qint16 flagCausaleMagazzino(const QString& causale, QString& flag);
    qint16 flagCausaleOrdine(const QString& causale, QString& flag);

private:
    // The head tests of the movement selections; true drops the row.
    bool testataEsclusa(const QSqlRecord& riga, const QSqlRecord& testata, bool ordini);
    QString gruppoParte(const QString& tipo, const QString& codice);
    Lettura<QString> contrattoParte(const QString& tipo, const QString& codice);
    Decimale valoreContratto(const QSqlRecord& riga, const QSqlRecord& testata);
    Decimale costoVenduto(const QSqlRecord& riga);
    QString ultimoCosto(const QString& articolo);
    void operazioneSpeciale(QSqlRecord& riga, const QSqlRecord& testata);
    // Writes the columns on the movement row and on riga; the error is left for the caller.
    DbError salvaRigaMovimento(QSqlRecord& riga, const QVariantMap& valori);
    // The same, reporting the error.
    void aggiornaRigaMovimento(QSqlRecord& riga, const QVariantMap& valori);
    void cambioArticoloDettaglio(const QString& articolo);
    Decimale quantitaArticolo();

    ContestoStampa& c_;
    QHash<QString, std::pair<qint16, QString>> causaliMagazzino_;
    QHash<QString, std::pair<qint16, QString>> causaliOrdine_;
    QHash<QString, QString> gruppi_;
    QHash<QString, Lettura<QString>> contratti_;
    QHash<QString, std::pair<qint16, Decimale>> prezziContratto_;
    QHash<QString, QString> ultimiCosti_;
};

} // namespace StampeParametriche
