/*
 * Turns the flat records of a join of heads and rows into whole movements, one at a time. Both
 * readers run the same columns and ordering through Raccolta, which fills one movement and passes
 * it on when a record with another head number arrives. The last movement has no such record after
 * it, so each reader must call consegna once more when the query has ended well.
 */
#include "wine/MovimentoRegistroCantina.h"

namespace {

// Head columns first (0-10), then the row's (11 on); r_prg is Null for a head without rows.
const QString kColonne = QStringLiteral(
    "SELECT t.prg_movimento, t.Des_Num_Doc, t.sig_serie_doc, t.Dat_Doc, t.dat_movimento, "
    "t.ora_movimento, t.cod_dep_mov, t.cod_tipodoc, t.Cod_Caumag, t.cod_clifor_c, "
    "t.ind_clifor_c, r.prg_movimento AS r_prg, r.prg_movimento_riga, r.num_riga, "
    "r.ind_tiporiga, r.Cod_Art, r.Cod_Um_Doc, r.Qta_Merce, r.Cod_Caumag, r.cod_dep_mov, "
    "r.num_esercizio, r.dat_movimento, r.Des_articolo_riga, r.des_campo_libero1, "
    "r.des_campo_libero3, r.des_campo_libero4, r.des_campo_libero5, r.des_campo_libero6 "
    "FROM MG_MOVMAGT t LEFT JOIN MG_MOVMAGR r ON r.prg_movimento = t.prg_movimento ");

// t.prg_movimento must stay ahead of the row columns: it keeps the records of one head together
// when two heads share date and time, and Raccolta would otherwise split a movement in pieces.
const QString kOrdine =
    QStringLiteral(" ORDER BY t.dat_movimento, t.ora_movimento, t.prg_movimento, r.num_riga, "
                   "r.prg_movimento_riga");

// Gives an untyped, invalid QVariant for a Null, whatever typed null the driver returns, and text
// for the rest.
QVariant nullabile(const QSqlRecord& r, int i) {
    const QVariant v = r.value(i);
    return v.isNull() ? QVariant() : QVariant(v.toString());
}

// Columns are read by position here and in riga(), since names such as Cod_Caumag occur in both
// tables; a column added to kColonne shifts the ones after it.
TestataMovimento testata(const QSqlRecord& r) {
    TestataMovimento t;
    t.prg_movimento = r.value(0).toInt();
    t.Des_Num_Doc = nullabile(r, 1);
    t.sig_serie_doc = nullabile(r, 2);
    t.Dat_Doc = Db::data(r.value(3));
    t.dat_movimento = Db::data(r.value(4));
    t.ora_movimento = Db::testo(r.value(5));
    t.cod_dep_mov = Db::testo(r.value(6));
    t.cod_tipodoc = Db::testo(r.value(7));
    t.Cod_Caumag = Db::testo(r.value(8));
    t.cod_clifor_c = nullabile(r, 9);
    t.ind_clifor_c = Db::testo(r.value(10));
    return t;
}

RigaMovimentoRegistro riga(const QSqlRecord& r) {
    RigaMovimentoRegistro g;
    g.prg_movimento = r.value(11).toInt();
    g.prg_movimento_riga = r.value(12).toInt();
    g.num_riga = static_cast<qint16>(r.value(13).toInt());
    g.ind_tiporiga = nullabile(r, 14);
    g.Cod_Art = Db::testo(r.value(15));
    g.Cod_Um_Doc = Db::testo(r.value(16));
    g.Qta_Merce = r.value(17).toDouble();
    g.Cod_Caumag = Db::testo(r.value(18));
    g.cod_dep_mov = Db::testo(r.value(19));
    g.num_esercizio = static_cast<qint16>(r.value(20).toInt());
    g.dat_movimento = Db::data(r.value(21));
    g.Des_articolo_riga = Db::testo(r.value(22));
    g.des_campo_libero1 = nullabile(r, 23);
    g.des_campo_libero3 = nullabile(r, 24);
    g.des_campo_libero4 = nullabile(r, 25);
    g.des_campo_libero5 = nullabile(r, 26);
    g.des_campo_libero6 = nullabile(r, 27);
    return g;
}

// Gathers the rows of each head and hands the head on when the next one begins.
class Raccolta {
public:
    explicit Raccolta(std::function<bool(const MovimentoRegistro&)> perMovimento)
        : perMovimento_(std::move(perMovimento)) {}

    bool aggiungi(const QSqlRecord& r) {
        const qint32 prg = r.value(0).toInt();
        // With head numbers 7, 7, 9 the third record delivers movement 7 with its two rows, then
        // opens 9. If the receiver refuses 7, the record of 9 is dropped unread.
        if (aperto_ && prg != corrente_.testa.prg_movimento && !consegna())
            return false;
        if (!aperto_) {
            corrente_.testa = testata(r);
            corrente_.righe.clear();
            aperto_ = true;
        }
        // A head without rows still yields one record from the left join, with r_prg Null; it
        // opens the movement but adds no row.
        if (!r.value(11).isNull())
            corrente_.righe.push_back(riga(r));
        return true;
    }

    bool consegna() {
        if (!aperto_)
            return true;
        // Closed before the callback, so a refused movement is not delivered again by a later
        // call.
        aperto_ = false;
        return perMovimento_(corrente_);
    }

private:
    std::function<bool(const MovimentoRegistro&)> perMovimento_;
    MovimentoRegistro corrente_;
    bool aperto_ = false;
};

} // namespace

// Number " 12 " with series "A" gives "12/A"; a Null number with that series gives "/A".
QString TestataMovimento::numeroConSerie() const {
    QString testo = Des_Num_Doc.toString().trimmed();
    if (!serie().isEmpty())
        testo += u'/' + serie();
    return testo;
}

DbError scorriMovimentiRegistro(Db& db, const QDate& dal, const QDate& al, const QString& deposito,
                                bool perDataDoc,
                                const std::function<bool(const MovimentoRegistro&)>& perMovimento) {
    const QString colonnaData =
        perDataDoc ? QStringLiteral("t.Dat_Doc") : QStringLiteral("t.dat_movimento");
    QString sql = kColonne + QStringLiteral("WHERE ") + colonnaData + QStringLiteral(" >= ? AND ") +
                  colonnaData + QStringLiteral(" < ?");
    // The upper bound is the day after al, excluded, so times on the last day count: up to 31
    // March becomes before 1 April.
    Parametri parametri{dal, al.addDays(1)};
    if (!deposito.isEmpty()) {
        sql += QStringLiteral(" AND t.cod_dep_mov = ?");
        parametri.append(deposito);
    }
    Raccolta raccolta(perMovimento);
    bool fermato = false;
    const DbError errore = db.scorri(sql + kOrdine, parametri, [&](const QSqlRecord& r) {
        fermato = !raccolta.aggiungi(r);
        return !fermato;
    });
    // After an error the movement still open is not delivered, as some of its rows may not have
    // been read.
    if (!errore.ok() || fermato)
        return errore;
    // The answer of the callback is ignored here because nothing is left to stop; with no records
    // at all it is not called.
    raccolta.consegna();
    return {};
}

Risultato<std::optional<MovimentoRegistro>> leggiMovimentoRegistro(Db& db, qint32 prg_movimento) {
    Risultato<std::optional<MovimentoRegistro>> r;
    // The number selects a single head, so this runs at most once, and valore stays nullopt when
    // no record came.
    Raccolta raccolta([&r](const MovimentoRegistro& m) {
        r.valore = m;
        return true;
    });
    r.errore =
        db.scorri(kColonne + QStringLiteral("WHERE t.prg_movimento = ?") + kOrdine, {prg_movimento},
                  [&](const QSqlRecord& riga) { return raccolta.aggiungi(riga); });
    if (r.ok())
        raccolta.consegna();
    return r;
}
