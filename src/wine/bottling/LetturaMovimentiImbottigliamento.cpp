#include "wine/bottling/LetturaMovimentiImbottigliamento.h"

#include <QSqlQuery>

namespace {

// Positions of the select list below.
enum ColonnaLetturaImb {
    kTPrgMovimento,
    kTCodTipodoc,
    kTDesNumDoc,
    kTSigSerieDoc,
    kTDatDoc,
    kTDatMovimento,
    kRPrgMovimento,
    kRPrgMovimentoRiga,
    kRIndTiporiga,
    kRCodArt,
    kRCodUmDoc,
    kRQtaMerce,
    kRDatMovimento,
    kRDesArticoloRiga,
    kRCodDepMov,
    kRCodCaumag,
    kRDesCampoLibero5,
    kRDesCampoLibero6,
    kRNumEsercizio,
    kRCodLotto,
    kRDesLotto,
};

const QString kLottoRiga =
    QStringLiteral("SELECT MIN(lr.Cod_Lotto) FROM MG_LOTTI_RIG lr WHERE lr.prg_movimento = "
                   "r.prg_movimento AND lr.prg_movimento_riga = r.prg_movimento_riga AND "
                   "lr.cod_art = r.Cod_Art");

QString istruzione() {
    return QStringLiteral("SELECT t.prg_movimento, t.cod_tipodoc, t.Des_Num_Doc, t.sig_serie_doc, "
                          "t.Dat_Doc, t.dat_movimento, r.prg_movimento, r.prg_movimento_riga, "
                          "r.ind_tiporiga, r.Cod_Art, r.Cod_Um_Doc, r.Qta_Merce, r.dat_movimento, "
                          "r.Des_articolo_riga, r.cod_dep_mov, r.Cod_Caumag, r.des_campo_libero5, "
                          "r.des_campo_libero6, r.num_esercizio, (") +
           kLottoRiga +
           QStringLiteral("), (SELECT MIN(lt.Des_Lotto) FROM MG_LOTTI lt WHERE lt.Cod_Art = "
                          "r.Cod_Art AND lt.Cod_Lotto = (") +
           kLottoRiga +
           QStringLiteral(")) FROM MG_MOVMAGT t LEFT JOIN MG_MOVMAGR r ON r.prg_movimento = "
                          "t.prg_movimento WHERE t.dat_movimento >= ? AND t.dat_movimento < ? "
                          "ORDER BY t.dat_movimento, t.ora_movimento, t.prg_movimento, "
                          "r.num_riga, r.prg_movimento_riga");
}

TestataImbottigliamento testataDa(const RigaCorrente& q) {
    TestataImbottigliamento t;
    t.prg_movimento = static_cast<qint32>(q.intero(kTPrgMovimento));
    t.cod_tipodoc = Db::testo(q.value(kTCodTipodoc)).trimmed();
    t.Des_Num_Doc = q.value(kTDesNumDoc);
    t.sig_serie_doc = q.value(kTSigSerieDoc);
    t.Dat_Doc = q.value(kTDatDoc);
    return t;
}

// The row into letta, as the join gives it.
void rigaDa(const RigaCorrente& q, RigaMovimentoImb& letta) {
    RigaImbottigliamento& r = letta.riga;
    r.prg_movimento = static_cast<qint32>(q.intero(kRPrgMovimento));
    r.prg_movimento_riga = static_cast<qint16>(q.intero(kRPrgMovimentoRiga));
    r.ind_tiporiga = Db::testo(q.value(kRIndTiporiga)).trimmed();
    r.Cod_Art = Db::testo(q.value(kRCodArt)).trimmed();
    r.Cod_Um_Doc = Db::testo(q.value(kRCodUmDoc)).trimmed();
    r.Qta_Merce = q.value(kRQtaMerce);
    r.dat_movimento = q.value(kRDatMovimento);
    r.Des_articolo_riga = q.value(kRDesArticoloRiga);
    r.cod_dep_mov = q.value(kRCodDepMov);
    r.Cod_Caumag = q.value(kRCodCaumag);
    r.des_campo_libero5 = q.value(kRDesCampoLibero5);
    r.des_campo_libero6 = q.value(kRDesCampoLibero6);
    r.lotto = RigaImbottigliamento::Lotto{q.value(kRCodLotto), q.value(kRDesLotto)};
    letta.num_esercizio = static_cast<qint32>(q.intero(kRNumEsercizio));
}

} // namespace

DbError scorriMovimentiImbottigliamento(
    Db& db, const QDate& dal, const QDate& al,
    const std::function<bool(MovimentoImbottigliamento&)>& perMovimento) {
    MovimentoImbottigliamento corrente;
    bool aperto = false;
    bool fermato = false;
    // The day after the last one, excluded: the last day counts whole, whatever time is stored.
    const DbError errore =
        db.scorriQuery(istruzione(), {dal, al.addDays(1)}, [&](const RigaCorrente& q) {
            const auto prg = static_cast<qint32>(q.intero(kTPrgMovimento));
            if (aperto && prg != corrente.testa.prg_movimento) {
                aperto = false;
                if (!perMovimento(corrente)) {
                    fermato = true;
                    return false;
                }
            }
            if (!aperto) {
                corrente.testa = testataDa(q);
                corrente.dat_movimento = q.data(kTDatMovimento);
                corrente.righe.clear();
                aperto = true;
            }
            if (!q.isNull(kRPrgMovimento))
                rigaDa(q, corrente.righe.emplace_back());
            return true;
        });
    if (errore.ok() && !fermato && aperto)
        perMovimento(corrente);
    return errore;
}
