#pragma once

// The movements of an excise register period, from an ordered join of heads and rows (by
// dat_movimento, prg_movimento, num_riga) read one day at a time: a day's read is over before
// its first movement is handed, so the run asks the user with no read open. A head without rows
// comes with none.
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

#include <array>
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

// The positions of the columns in a head of the scan, for reads by position.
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
} // namespace TestaAccise

// A head as the register reads it: the MG_MOVMAGT columns the register reads, under their
// names: prg_movimento, Des_Num_Doc, sig_serie_doc, ind_clifor_c, cod_clifor_c, cod_tipodoc,
// Dat_Doc, cod_anagra_div, des_campo_libero1 to 3, ora_movimento, cod_dep_mov, dat_movimento,
// Cod_Caumag; and of its footer kPiedeMovimento, cod_vettore_1, dat_iniz_trasp,
// des_ora_iniz_trasp. A record of kColonne columns is taken in that order, any other record (a
// whole MG_MOVMAGT row) by name, its other columns still read by name. The values are kept by
// position, so reading a column copies no field; the texts and decoded values the readers ask
// for are kept until the head changes, as every row of a movement asks for the same ones.
class TestaMovimentoAccise {
public:
    TestaMovimentoAccise() : TestaMovimentoAccise(QSqlRecord()) {}
    // Implicit: the readers take any head record.
    TestaMovimentoAccise(const QSqlRecord& record); // NOLINT(google-explicit-constructor)

    // The head as a record (the scan's layout, or the record it was made from).
    operator const QSqlRecord&() const { return record(); }
    const QSqlRecord& record() const;
    QVariant value(int i) const { return record().value(i); }
    QVariant value(const QString& nome) const { return record().value(nome); }

    // The column c; an invalid QVariant when a record by name lacks it.
    const QVariant& valore(TestaAccise::Colonna c) const { return valori_[static_cast<size_t>(c)]; }
    // Read by position: a record of the scan's layout.
    bool perPosizione() const { return perPosizione_; }
    // The scan's layout, with the footer joined under kPiedeMovimento.
    bool conPiede() const { return conPiede_; }

    // The text of column c, trimmed.
    const QString& testo(TestaAccise::Colonna c) const;
    // valoreMG_MOVMAGT of the head.
    QString valoreHost(qint16 selettore) const;

    // The scan sets the columns of each head in place.
    void imposta(TestaAccise::Colonna c, const QVariant& v) {
        valori_[static_cast<size_t>(c)] = v;
        recordAggiornato_ = false;
        decodificati_ = false;
    }

private:
    static constexpr size_t kSelettori = 23; // valoreMG_MOVMAGT's selectors are 1 to 22
    void svuotaDecodificati() const;

    mutable QSqlRecord record_;
    mutable bool recordAggiornato_ = true;
    mutable bool decodificati_ = true;
    mutable std::array<std::optional<QString>, TestaAccise::kColonne> testi_;
    mutable std::array<std::optional<QString>, kSelettori> valoriHost_;
    std::array<QVariant, TestaAccise::kColonne> valori_;
    bool perPosizione_ = false;
    bool conPiede_ = false;
};

// A head with its rows in num_riga order.
struct MovimentoAccise {
    TestaMovimentoAccise testa;
    std::vector<RigaMovimentoAccise> righe;
};

namespace TestaAccise {
// The column c of the head.
inline const QVariant& valore(const TestaMovimentoAccise& testa, Colonna c) {
    return testa.valore(c);
}
// The value of a column by name (any case); an invalid QVariant for a name the head lacks.
QVariant valore(const TestaMovimentoAccise& testa, const char* nome);
// The text of a column, trimmed.
inline QString testo(const TestaMovimentoAccise& testa, Colonna c) {
    return testa.testo(c);
}
// valoreMG_MOVMAGT on the head, without a look-up by name.
inline QString valoreMG_MOVMAGT(const TestaMovimentoAccise& testa, qint16 selettore) {
    return testa.valoreHost(selettore);
}
} // namespace TestaAccise

// Heads whose dat_movimento is from dal to al, both days whole (the bound after al is the next
// day, so a time on the last day is in). perMovimento returns false to stop. Error: the
// database error, not reported; the days before it were handed.
DbError scorriMovimentiAccise(Db& db, const QDate& dal, const QDate& al,
                              const std::function<bool(const MovimentoAccise&)>& perMovimento);
