#pragma once

// A stock movement as the cellar register scan reads it: the head and its rows, with the
// columns the filters, the row builder and the telematic lines use. Nullable columns stay
// QVariant (a Null reads as an invalid QVariant).
//
//   const RigaMovimento q = riga.perQuantita();
//   if (riga.articolo()) ... Calcola_QTA(cache, 0, q, densita) ...

#include "hostdb/MovimentiDocumenti.h"
#include "platform/Db.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

struct TestataMovimento {
    qint32 prg_movimento = 0;
    QVariant Des_Num_Doc;
    QVariant sig_serie_doc;
    QDate Dat_Doc;
    QDate dat_movimento;
    QString ora_movimento;
    QString cod_dep_mov;
    QString cod_tipodoc;
    QString Cod_Caumag;
    QVariant cod_clifor_c;
    QString ind_clifor_c;

    // The number trimmed ("" when Null) and, when the series is not blank, "/" and the series.
    QString numeroConSerie() const;
    QString serie() const { return sig_serie_doc.toString().trimmed(); }
};

struct RigaMovimentoRegistro {
    qint32 prg_movimento = 0;
    qint32 prg_movimento_riga = 0;
    qint16 num_riga = 0;
    QVariant ind_tiporiga; // "A" article, "C" comment
    QString Cod_Art;
    QString Cod_Um_Doc;
    double Qta_Merce = 0;
    QString Cod_Caumag;
    QString cod_dep_mov;
    qint16 num_esercizio = 0;
    QDate dat_movimento;
    QString Des_articolo_riga;
    QVariant des_campo_libero1; // note
    QVariant des_campo_libero3; // seal series and numbers
    QVariant des_campo_libero4; // vessel
    QVariant des_campo_libero5; // lot
    QVariant des_campo_libero6; // printed flags (StatoStampatoRegistri)

    bool articolo() const { return ind_tiporiga.toString() == u"A"; }
    bool commento() const { return ind_tiporiga.toString() == u"C"; }
    RigaMovimento perQuantita() const {
        return {Cod_Art, Cod_Um_Doc, Qta_Merce, prg_movimento, prg_movimento_riga};
    }
};

// A head with its rows in num_riga order.
struct MovimentoRegistro {
    TestataMovimento testa;
    std::vector<RigaMovimentoRegistro> righe;
};

// The movements of a period streamed from one ordered join of heads and rows: heads whose
// dat_movimento (perDataDoc: dat_doc) is from dal to al, both days whole, in dat_movimento,
// ora_movimento and prg_movimento order, each with its rows by num_riga (a head without rows
// comes with none). deposito not empty keeps the heads of that depot only. perMovimento
// returns false to stop. Error: the database error (not reported).
DbError scorriMovimentiRegistro(Db& db, const QDate& dal, const QDate& al, const QString& deposito,
                                bool perDataDoc,
                                const std::function<bool(const MovimentoRegistro&)>& perMovimento);
// One movement by number (head and rows); nullopt when there is none.
Risultato<std::optional<MovimentoRegistro>> leggiMovimentoRegistro(Db& db, qint32 prg_movimento);
