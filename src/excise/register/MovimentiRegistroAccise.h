#pragma once

// The movements of an excise register period, streamed from one ordered join of heads and
// rows: by dat_movimento, prg_movimento, num_riga. A head without rows comes with none.
//
//   scorriMovimentiAccise(db, dal, al, [&](const MovimentoAccise& m) {
//       ... m.testa (the head row, decoded by valoreMG_MOVMAGT), m.righe ...
//       return true; // false stops
//   });

#include "platform/Db.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

// The columns of a movement row (MG_MOVMAGR) the register reads; Null texts as nullopt where
// the rules tell Null from empty.
struct RigaMovimentoAccise {
    qint32 prg_movimento = 0;
    qint32 prg_movimento_riga = 0;
    qint32 num_riga = 0;
    QString ind_tiporiga;
    std::optional<QString> Cod_Art;
    QString Des_articolo_riga;
    std::optional<QString> Cod_Caumag;
    QString Cod_Um_Doc;
    double Qta_Merce = 0;
    std::optional<double> num_colli;
    QString cod_dep_mov;
    std::optional<QString> cod_tipoomag;
    QDate dat_movimento;
    QDate Dat_Doc;
    std::optional<QString> des_campo_libero6; // Stato_Stampato_Registri
    std::optional<QString> des_campo_libero3; // Rif_Registro_Accise

    // Cod_Art as a text ("" when Null).
    QString articolo() const { return Cod_Art.value_or(QString()); }
};

// The field of a head record that holds the movement number of its footer (VN_DOCUMENTO), Null
// when the movement has none.
inline constexpr const char* kPiedeMovimento = "piede_prg_movimento";

// A head with its rows in num_riga order. testa holds the MG_MOVMAGT columns the register
// reads, under their names: prg_movimento, Des_Num_Doc, sig_serie_doc, ind_clifor_c,
// cod_clifor_c, cod_tipodoc, Dat_Doc, cod_anagra_div, des_campo_libero1 to 3, ora_movimento,
// cod_dep_mov, dat_movimento, Cod_Caumag; and of its footer kPiedeMovimento, cod_vettore_1,
// dat_iniz_trasp, des_ora_iniz_trasp.
struct MovimentoAccise {
    QSqlRecord testa;
    std::vector<RigaMovimentoAccise> righe;
};

// The positions of the columns in MovimentoAccise::testa, for reads by position.
namespace TestaAccise {
enum Colonna : int {
    prg_movimento,
    Des_Num_Doc,
    sig_serie_doc,
    ind_clifor_c,
    cod_clifor_c,
    cod_tipodoc,
    Dat_Doc,
    cod_anagra_div,
    des_campo_libero1,
    des_campo_libero2,
    des_campo_libero3,
    ora_movimento,
    cod_dep_mov,
    dat_movimento,
    Cod_Caumag,
    piede_prg_movimento,
    cod_vettore_1,
    dat_iniz_trasp,
    des_ora_iniz_trasp,
    kColonne
};
// A head of the scan's layout (kColonne columns) is read by position, any other record (a
// whole MG_MOVMAGT row) by name.
QVariant valore(const QSqlRecord& testa, Colonna c);
// The value of a column by name (any case); an invalid QVariant for a name the head lacks.
QVariant valore(const QSqlRecord& testa, const char* nome);
// The text of a column, trimmed.
inline QString testo(const QSqlRecord& testa, Colonna c) {
    return valore(testa, c).toString().trimmed();
}
// valoreMG_MOVMAGT on the head, without a look-up by name.
QString valoreMG_MOVMAGT(const QSqlRecord& testa, qint16 selettore);
} // namespace TestaAccise

// Heads whose dat_movimento is from dal to al, both days whole (the bound after al is the next
// day, so a time on the last day is in). perMovimento returns false to stop. Error: the
// database error, not reported.
DbError scorriMovimentiAccise(Db& db, const QDate& dal, const QDate& al,
                              const std::function<bool(const MovimentoAccise&)>& perMovimento);
