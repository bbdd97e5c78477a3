#include "suitedb/MovimentiRecipiente.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/Lotti.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"

#include <QSqlRecord>

namespace {

using ValoriHost::taglia;

// The columns of the query, in its order.
enum Colonna {
    kData,
    kMovimento,
    kRiga,
    kArticolo,
    kUnita,
    kQuantita,
    kCausale,
    kSegno,
    kCliFor,
    kOra,
    kLotti
};

QString testo(const QSqlRecord& riga, Colonna colonna) {
    return Db::testo(riga.value(colonna));
}

// The rows of the vessel in the period with their cause's sign, their head's party and time
// and, when a lot is sought, how many lot rows each has.
QString interrogazione(const ContestoHost& contesto, const RichiestaMovimentiRecipiente& r) {
    const SqlDialect& dialetto = contesto.azienda.dialetto();
    const QString giorno = dialetto.dataAnnoMeseGiorno(QStringLiteral("r.dat_movimento"));
    QString sql =
        QStringLiteral(
            "SELECT r.dat_movimento, r.prg_movimento, r.prg_movimento_riga, r.Cod_Art, "
            "r.Cod_Um_Doc, r.Qta_Merce, r.Cod_Caumag, c.ind_qta_esistenza, t.cod_clifor_c, "
            "t.ora_movimento%1 FROM MG_MOVMAGR r LEFT JOIN %2 c ON c.Cod_Caumag = r.Cod_Caumag "
            "LEFT JOIN MG_MOVMAGT t ON t.prg_movimento = r.prg_movimento "
            "WHERE %3 >= ? AND %3 <= ? AND r.des_campo_libero4 = ?")
            .arg(r.cercaLotto
                     ? QStringLiteral(", (SELECT COUNT(*) FROM MG_LOTTI_RIG l WHERE l.cod_art = "
                                      "r.Cod_Art AND l.prg_movimento = r.prg_movimento AND "
                                      "l.prg_movimento_riga = r.prg_movimento_riga) AS n_lotti")
                     : QString(),
                 dialetto.tabellaComune(contesto.nomeDbAzienda, contesto.nomeDbComune,
                                        QStringLiteral("CA_CAUMAG")),
                 giorno);
    if (r.deposito)
        sql += QStringLiteral(" AND r.cod_dep_mov = ?");
    const QString verso = r.ordine == OrdineNelGiorno::MovimentoCrescente ? QStringLiteral("")
                                                                          : QStringLiteral(" DESC");
    sql += QStringLiteral(" ORDER BY %1 DESC, r.prg_movimento%2, r.prg_movimento_riga%2")
               .arg(giorno, verso);
    return sql;
}

} // namespace

ScansioneRecipiente scansionaMovimentiRecipiente(CacheLetture& cache,
                                                 const RichiestaMovimentiRecipiente& richiesta) {
    const ContestoHost& contesto = cache.contesto();
    Parametri parametri{richiesta.dataInizio, richiesta.dataFine, richiesta.Cod_Rec};
    if (richiesta.deposito)
        parametri << *richiesta.deposito;
    const QString soloCliFor = taglia(richiesta.soloCliFor);

    ScansioneRecipiente scansione;
    bool lottoCercato = !richiesta.cercaLotto;
    std::optional<MovimentoRecipiente> caricoConLotto;
    const DbError errore = contesto.azienda.scorri(
        interrogazione(contesto, richiesta), parametri, [&](const QSqlRecord& riga) {
            MovimentoRecipiente m;
            m.segno = taglia(testo(riga, kSegno));
            if (m.segno.isEmpty())
                return true;
            m.cod_clifor_c = taglia(testo(riga, kCliFor));
            if (!soloCliFor.isEmpty() && m.cod_clifor_c != soloCliFor)
                return true;
            m.dat_movimento = Db::data(riga.value(kData));
            m.prg_movimento = riga.value(kMovimento).toInt();
            m.prg_movimento_riga = static_cast<qint16>(riga.value(kRiga).toInt());
            m.Cod_Art = testo(riga, kArticolo);
            m.Cod_Caumag = testo(riga, kCausale);
            m.ora_movimento = taglia(testo(riga, kOra));
            const RigaMovimento daConvertire{m.Cod_Art, testo(riga, kUnita),
                                             riga.value(kQuantita).toDouble(), m.prg_movimento,
                                             m.prg_movimento_riga};
            const Lettura<double> quantita =
                Calcola_QTA(cache, richiesta.settore, daConvertire, richiesta.densitaOlio);
            m.quantita = quantita.trovato() ? quantita.valore : 0.0;
            if (m.carico()) {
                scansione.totale = ValoriHost::arrotondaDueDecimali(scansione.totale + m.quantita);
                if (!lottoCercato && riga.value(kLotti).toInt() > 0) {
                    lottoCercato = true;
                    caricoConLotto = m;
                }
            } else {
                scansione.totale = ValoriHost::arrotondaDueDecimali(scansione.totale - m.quantita);
            }
            scansione.movimenti.push_back(std::move(m));
            return true;
        });
    if (!errore.ok()) {
        scansione.esito = ValoriHost::riporta(contesto, richiesta.routine, errore);
        return scansione;
    }

    if (caricoConLotto) {
        LottoRecipiente lotto;
        QVariant valore;
        const qint16 esito =
            Leggi_MG_LOTTI_RIG(contesto, caricoConLotto->Cod_Art, caricoConLotto->prg_movimento,
                               caricoConLotto->prg_movimento_riga, lotto.Cod_Lotto, valore);
        if (esito == Esito::kTrovato) {
            if (valore.isValid() && !valore.isNull())
                lotto.valoreUnitario = valore.toDouble();
            lotto.prg_movimento = caricoConLotto->prg_movimento;
            lotto.prg_movimento_riga = caricoConLotto->prg_movimento_riga;
            scansione.lotto = lotto;
        } else if (esito == Esito::kErroreDb) {
            scansione.esito = Esito::kErroreDb;
        }
    }
    return scansione;
}
