/*
 * Reads a register period with one ordered query and folds the joined rows back into whole
 * movements. scorriMovimentiRegistro builds the SQL and feeds the rows to Raccolta, which knows
 * that a head is complete only when a row with another prg_movimento arrives or the scan ends. A
 * head therefore reaches perMovimento one step late, and the last one needs its own call after the
 * scan.
 */
#include "wine/register/LetturaMovimentiRegistro.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Gathers the rows of each head and hands the head on when the next one begins.
class Raccolta {
public:
    explicit Raccolta(const std::function<bool(MovimentoRegistro&)>& perMovimento)
        : perMovimento_(perMovimento) {}

    bool aggiungi(const RigaCorrente& q) {
        if (!posizioni_)
            posizioni_.emplace(q.record());
        const PosizioniColonneRegistro::Riga r = posizioni_->riga(q);
        const qint32 prg = r.value(kT_prg_movimento).toInt();
        // Rows of movements 7, 7, 9 deliver 7 when 9 arrives; if the callback then returns false,
        // 9 is not opened.
        if (aperto_ && prg != corrente_.testa.prg_movimento && !consegna())
            return false;
        if (!aperto_) {
            corrente_.testa = testataRegistroDa(r);
            corrente_.righe.clear();
            aperto_ = true;
        }
        // A head without rows comes out of the LEFT JOIN once, with the row key null.
        if (!r.value(kR_prg_movimento).isNull())
            corrente_.righe.push_back(rigaRegistroDa(r));
        return true;
    }

    bool consegna() {
        if (!aperto_)
            return true;
        aperto_ = false;
        return perMovimento_(corrente_);
    }

private:
    const std::function<bool(MovimentoRegistro&)>& perMovimento_;
    std::optional<PosizioniColonneRegistro> posizioni_;
    MovimentoRegistro corrente_;
    bool aperto_ = false;
};

} // namespace

DbError scorriMovimentiRegistro(Db& db, const QDate& dal, const QDate& al, const QString& deposito,
                                bool perDataDoc,
                                const std::function<bool(MovimentoRegistro&)>& perMovimento) {
    const QString data =
        perDataDoc ? QStringLiteral("t.Dat_Doc") : QStringLiteral("t.dat_movimento");
    QString sql = QStringLiteral("SELECT ") + colonneTestataRegistro(u"t") + QStringLiteral(", ") +
                  colonneRigaRegistro(u"r") +
                  QStringLiteral(" FROM MG_MOVMAGT t LEFT JOIN MG_MOVMAGR r ON r.prg_movimento = "
                                 "t.prg_movimento WHERE ") +
                  data + QStringLiteral(" >= ? AND ") + data + QStringLiteral(" < ?");
    // The day after the last one, excluded: the last day counts whole, whatever time is stored.
    Parametri parametri{dal, al.addDays(1)};
    if (!deposito.isEmpty()) {
        sql += QStringLiteral(" AND t.cod_dep_mov = ?");
        parametri.append(deposito);
    }
    // The rows of a head must be adjacent, or Raccolta would deliver it in pieces; prg_movimento
    // before the row keys ensures it.
    sql +=
        QStringLiteral(" ORDER BY t.dat_movimento, t.ora_movimento, t.prg_movimento, r.num_riga, "
                       "r.prg_movimento_riga");
    Raccolta raccolta(perMovimento);
    bool fermato = false;
    const DbError errore = db.scorriQuery(sql, parametri, [&](const RigaCorrente& r) {
        fermato = !raccolta.aggiungi(r);
        return !fermato;
    });
    // After an error the open head may lack rows, so it is dropped. The callback's answer no
    // longer matters here, as nothing is left to stop.
    if (errore.ok() && !fermato)
        raccolta.consegna();
    return errore;
}
