#pragma once

// A movement head and a movement row as the cellar register's scan reads them (one join of
// MG_MOVMAGT and MG_MOVMAGR), the values that the row filter, the row builder and the
// telematic lines work on.
//
//   const QString sql = QStringLiteral("SELECT ") + colonneTestataRegistro(u"t") + ", " +
//                       colonneRigaRegistro(u"r") +
//                       " FROM MG_MOVMAGT t JOIN MG_MOVMAGR r ON r.prg_movimento = "
//                       "t.prg_movimento WHERE ... ORDER BY ..., r.num_riga";
//   db.scorri(sql, parametri, [&](const QSqlRecord& rec) {
//       const TestataRegistro testa = testataRegistroDa(rec);
//       const RigaMovimentoRegistro riga = rigaRegistroDa(rec);
//       ...
//   });

#include "hostdb/Esito.h"
#include "platform/RigaCorrente.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class CacheLetture;

// The head columns (MG_MOVMAGT) the row procedures read.
struct TestataRegistro {
    qint32 prg_movimento = 0;
    QString cod_tipodoc;
    std::optional<QString> Des_Num_Doc; // nullopt when Null
    QString sig_serie_doc;              // as stored, "" when Null
    QDate Dat_Doc;
    QDate dat_movimento;
    QString ora_movimento;
    QString cod_dep_mov;
    std::optional<QString> cod_clifor_c; // nullopt when Null
    QString ind_clifor_c;
    QString Cod_Caumag; // the head's stock cause

    // Leggi_MG_MOVMAGT selector 3: the number trimmed, then "/" and the series trimmed when
    // it is not blank.
    QString numeroDocumento() const;
    // The document reference of the run's messages: "N.<" the number ("Mancante" when Null),
    // "/" and the series when it has one, "> del <" the document date ">".
    QString riferimentoDocumento() const;
};

// The row columns (MG_MOVMAGR) the row procedures read. A column whose Null matters is an
// optional (nullopt when Null).
struct RigaMovimentoRegistro {
    qint32 prg_movimento = 0;
    qint16 prg_movimento_riga = 0;
    qint16 num_riga = 0;
    std::optional<QString> ind_tiporiga; // "A" article row, "C" comment row
    QString Cod_Art;
    QString Cod_Um_Doc;
    double Qta_Merce = 0;
    QString Cod_Caumag;
    QString cod_dep_mov;
    qint16 num_esercizio = 0;
    QDate dat_movimento;
    std::optional<QString> Des_articolo_riga;
    std::optional<QString> des_campo_libero1; // note
    std::optional<QString> des_campo_libero3; // seal series and numbers, 10 characters each
    std::optional<QString> des_campo_libero4; // vessel
    std::optional<QString> des_campo_libero5; // the row's lot text
    std::optional<QString> des_campo_libero6; // printed flags of the registers
    // The lot of the row in MG_LOTTI_RIG (nullopt when it has none) and that lot's
    // description in MG_LOTTI ("" when missing or Null).
    std::optional<QString> Cod_Lotto;
    QString Des_Lotto;
    // The row's quantity in its article's unit once computed (quantitaDellaRiga).
    mutable std::optional<double> quantitaCalcolata;

    bool articolo() const { return ind_tiporiga == QStringLiteral("A"); }
};

// Calcola_QTA of the row (sector 0, no oil density), computed once: the row filter, the line
// and the telematic record ask for it in turn. A failure is not kept.
Lettura<double> quantitaDellaRiga(CacheLetture& cache, const RigaMovimentoRegistro& riga);

// The select lists of the two, every column named with a prefix of its own ("T_", "R_"), so
// that one join of heads and rows reads both; alias is the table's alias in the statement.
// The row's lot (the lowest lot code of its MG_LOTTI_RIG rows) and its description come from
// subqueries on the row's article, movement and row number.
QString colonneTestataRegistro(QStringView alias);
QString colonneRigaRegistro(QStringView alias);

TestataRegistro testataRegistroDa(const QSqlRecord& record);
RigaMovimentoRegistro rigaRegistroDa(const QSqlRecord& record);

// The columns of a statement that selects the two lists, found by name once; each row is then
// read from the query by position, with no record built per row (Db::scorriQuery).
// The columns of the two lists, heads first, in the order they are selected.
enum ColonnaRegistro {
    kT_prg_movimento,
    kT_cod_tipodoc,
    kT_Des_Num_Doc,
    kT_sig_serie_doc,
    kT_Dat_Doc,
    kT_dat_movimento,
    kT_ora_movimento,
    kT_cod_dep_mov,
    kT_cod_clifor_c,
    kT_ind_clifor_c,
    kT_Cod_Caumag,
    kR_prg_movimento,
    kR_prg_movimento_riga,
    kR_num_riga,
    kR_ind_tiporiga,
    kR_Cod_Art,
    kR_Cod_Um_Doc,
    kR_Qta_Merce,
    kR_Cod_Caumag,
    kR_cod_dep_mov,
    kR_num_esercizio,
    kR_dat_movimento,
    kR_Des_articolo_riga,
    kR_des_campo_libero1,
    kR_des_campo_libero3,
    kR_des_campo_libero4,
    kR_des_campo_libero5,
    kR_des_campo_libero6,
    kR_Cod_Lotto,
    kR_Des_Lotto,
    kColonneRegistro
};

class PosizioniColonneRegistro {
public:
    explicit PosizioniColonneRegistro(const QSqlRecord& colonne);

    // A row of the query as the readers take it.
    struct Riga {
        const PosizioniColonneRegistro& posizioni;
        const RigaCorrente& query;
        QVariant value(ColonnaRegistro colonna) const { return query.value(posizione(colonna)); }
        QString testo(ColonnaRegistro colonna) const { return query.testo(posizione(colonna)); }
        bool isNull(ColonnaRegistro colonna) const { return query.isNull(posizione(colonna)); }
        qint64 intero(ColonnaRegistro colonna) const { return query.intero(posizione(colonna)); }
        QDate data(ColonnaRegistro colonna) const { return query.data(posizione(colonna)); }
        std::optional<QString> testoONullo(ColonnaRegistro colonna) const {
            return query.testoONullo(posizione(colonna));
        }

    private:
        int posizione(ColonnaRegistro colonna) const {
            return posizioni.posizioni_[static_cast<size_t>(colonna)];
        }
    };
    Riga riga(const RigaCorrente& query) const { return {*this, query}; }

private:
    std::array<int, kColonneRegistro> posizioni_{};
};

TestataRegistro testataRegistroDa(const PosizioniColonneRegistro::Riga& riga);
RigaMovimentoRegistro rigaRegistroDa(const PosizioniColonneRegistro::Riga& riga);
