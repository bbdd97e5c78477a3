#pragma once

// What a run of the milling registers reads: the movement heads and rows of the period, the
// master data they refer to (read once per run) and the running totals, kept in cents.

#include "core/Formattazione.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "platform/DbError.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace Molitura {

struct TestataMolitura {
    qint32 prg_movimento = 0;
    QDate dat_movimento;
    QString cod_clifor_c; // trimmed; "" for no customer
    QString cod_dep_mov;
    QString cod_tipodoc;
    QString numero; // Des_Num_Doc, "/" and the series when there is one

    bool haCliente() const { return !cod_clifor_c.isEmpty(); }
    const QString& cliente() const { return cod_clifor_c; }
};

struct RigaMolitura {
    qint32 prg_movimento = 0;
    qint32 prg_movimento_riga = 0;
    QString ind_tiporiga;
    QString Cod_Art;
    QString Des_articolo_riga;
    QString Cod_Caumag;
    QString Cod_Um_Doc;
    double Qta_Merce = 0;            // 0 for Null
    std::optional<double> num_colli; // nullopt for Null
    QString cod_dep_mov;
    QDate dat_movimento;
    QDate Dat_Doc;
    std::optional<QString> libero1; // des_campo_libero1, the milling data; nullopt for Null
    std::optional<QString> libero2;
    std::optional<QString> libero3;
    QVariant libero6;              // the printed flags
    std::optional<double> acidita; // qta_campo_libero17; nullopt for Null

    bool articolo() const { return ind_tiporiga == QStringLiteral("A"); }
    double quantita() const { return Qta_Merce; }
};

// Characters da .. da + lunghezza - 1 (from 1) of a free column's text, without their blanks;
// empty for Null.
inline QStringView fettaCampo(const std::optional<QString>& colonna, int da, int lunghezza) {
    return colonna ? senzaBlanchiVista(parteVista(*colonna, da, lunghezza)) : QStringView();
}

// The twenty running totals (positions 1 to 20), exact to the cent.
class TotaliMolitura {
public:
    void aggiungi(int posizione, double valore);
    double valore(int posizione) const;
    // As FormattaStringa reads a number: "-1234.50".
    QString testo(int posizione) const;
    void azzera() { centesimi_.fill(0); }

private:
    std::array<qint64, 21> centesimi_{};
};

// An oil origin as the filters and the builders use it.
struct OrigineMolitura {
    int Tp_Ori = 0;
    int Ex_Ori = 0;
    int Fl_Bio = 0;
};

// Master data of one run: parties, customer groups and origins read once into maps; articles,
// causes and document types through the run's cache.
class LettureMolitura {
public:
    explicit LettureMolitura(const ContestoHost& host) : host_(host), cache_(host) {}

    // nullopt after a failed read (its error in errore()).
    bool prepara();
    const DbError& errore() const { return errore_; }

    // The readers give back their failure with an empty value; they show nothing.
    Lettura<QString> ragioneSociale(const QString& codice);
    QString gruppoCliente(const QString& codice) const { return gruppi_.value(codice); }
    OrigineMolitura origine(const QString& codice) const { return origini_.value(codice); }
    Lettura<QString> gruppoArticolo(const QString& codArt);
    Lettura<QString> sottogruppoArticolo(const QString& codArt);
    Lettura<QString> origineArticolo(const QString& codArt);
    // The stock sign of a cause; not found when the cause is missing.
    Lettura<QString> segnoCausale(const QString& causale);
    Lettura<QString> descrizioneTipoDoc(const QString& tipo);
    Lettura<QString> operazioneTipoDoc(const QString& tipo);
    CacheLetture& cache() { return cache_; }

private:
    const ContestoHost& host_;
    CacheLetture cache_;
    QHash<QString, QString> nomi_;
    QHash<QString, QString> gruppi_;
    QHash<QString, OrigineMolitura> origini_;
    // Group, subgroup and origin of the articles, each kept once found (a value not found is
    // read, and reported, again).
    struct ArticoloMolitura {
        std::optional<QString> gruppo;
        std::optional<QString> sottogruppo;
        std::optional<QString> origine;
    };
    Lettura<QString> valoreArticolo(const QString& codArt, qint16 selettore,
                                    std::optional<QString> ArticoloMolitura::*campo);
    QHash<QString, ArticoloMolitura> articoli_;
    // Signs of the causes and descriptions of the document types found.
    QHash<QString, QString> segni_;
    QHash<QString, QString> descrizioniTipi_;
    DbError errore_;
};

} // namespace Molitura
