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
    kSottogruppo,
    kOrigine,
    kNumeroDoc,
    kSerieDoc,
    kDataDoc,
    kLotti,
    kLottoRiga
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
            "t.ora_movimento, a.cod_sgrumerc, a.des_campo_libero19, t.Des_Num_Doc, "
            "t.sig_serie_doc, r.Dat_Doc, (SELECT COUNT(*) FROM MG_LOTTI_RIG l WHERE l.cod_art = "
            "r.Cod_Art AND l.prg_movimento = r.prg_movimento AND l.prg_movimento_riga = "
            "r.prg_movimento_riga) AS n_lotti%1 FROM MG_MOVMAGR r LEFT JOIN %2 c ON "
            "c.Cod_Caumag = r.Cod_Caumag LEFT JOIN MG_MOVMAGT t ON t.prg_movimento = "
            "r.prg_movimento LEFT JOIN MG_ARTBASE a ON a.Cod_Art = r.Cod_Art "
            "WHERE %3 >= ? AND %3 <= ? AND r.des_campo_libero4 = ?")
            .arg(r.lottoDiOgniRiga
                     ? QStringLiteral(", (SELECT MIN(l.Cod_Lotto) FROM MG_LOTTI_RIG l WHERE "
                                      "l.cod_art = r.Cod_Art AND l.prg_movimento = "
                                      "r.prg_movimento AND l.prg_movimento_riga = "
                                      "r.prg_movimento_riga) AS lotto_riga")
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

// Position text of an origin column: its numeric value, 0 when empty or not a number.
int posizione(const QString& testo) {
    return taglia(testo).toInt();
}

bool passaFiltri(const RichiestaMovimentiRecipiente& r, const PosizioniOrigini& origini,
                 const QString& codiceOrigine) {
    if (r.posizioneOrigine <= 0 && r.posizioneCategoria <= 0)
        return true;
    const auto trovata = origini.find(codiceOrigine);
    const PosizioniOrigine p = trovata != origini.end() ? trovata->second : PosizioniOrigine{};
    if (r.posizioneOrigine > 0 && p.tipo != r.posizioneOrigine)
        return false;
    return r.posizioneCategoria <= 0 || p.categoria == r.posizioneCategoria;
}

QString numeroDocumento(const QString& numero, const QString& serie) {
    const QString s = taglia(serie);
    return s.isEmpty() ? taglia(numero) : taglia(numero) + u'/' + s;
}

} // namespace

Lettura<PosizioniOrigini> leggiPosizioniOrigini(const ContestoHost& contesto,
                                                const QString& routine) {
    Lettura<PosizioniOrigini> lettura;
    const auto esiste = contesto.azienda.scalare(contesto.azienda.dialetto().queryTabellaEsiste(),
                                                 {QStringLiteral("XX_TAB_ORIGINE")});
    if (!esiste.ok()) {
        lettura.esito = ValoriHost::riporta(contesto, routine, esiste.errore);
        return lettura;
    }
    if (!esiste.valore || esiste.valore->toInt() == 0)
        return lettura;
    const DbError errore = contesto.azienda.scorri(
        QStringLiteral("SELECT Cod_Ori, Tp_Ori, Ex_Ori FROM XX_TAB_ORIGINE"), {},
        [&](const QSqlRecord& riga) {
            lettura.valore[taglia(Db::testo(riga.value(0)))] = PosizioniOrigine{
                posizione(Db::testo(riga.value(1))), posizione(Db::testo(riga.value(2)))};
            return true;
        });
    if (!errore.ok())
        lettura.esito = ValoriHost::riporta(contesto, routine, errore);
    return lettura;
}

ScansioneRecipiente scansionaMovimentiRecipiente(CacheLetture& cache,
                                                 const RichiestaMovimentiRecipiente& richiesta) {
    const ContestoHost& contesto = cache.contesto();
    Parametri parametri{richiesta.dataInizio, richiesta.dataFine, richiesta.Cod_Rec};
    if (richiesta.deposito)
        parametri << *richiesta.deposito;
    const QString soloCliFor = taglia(richiesta.soloCliFor);

    ScansioneRecipiente scansione;
    PosizioniOrigini origini;
    if ((richiesta.posizioneOrigine > 0 || richiesta.posizioneCategoria > 0) &&
        !richiesta.origini) {
        Lettura<PosizioniOrigini> lette = leggiPosizioniOrigini(contesto, richiesta.routine);
        if (lette.errore()) {
            scansione.esito = Esito::kErroreDb;
            return scansione;
        }
        origini = std::move(lette.valore);
    }
    const PosizioniOrigini& posizioni = richiesta.origini ? *richiesta.origini : origini;
    scansione.totale = ValoriHost::arrotondaDueDecimali(richiesta.saldoIniziale);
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
            if (!passaFiltri(richiesta, posizioni, taglia(testo(riga, kOrigine).left(15))))
                return true;
            m.dat_movimento = Db::data(riga.value(kData));
            m.prg_movimento = riga.value(kMovimento).toInt();
            m.prg_movimento_riga = static_cast<qint16>(riga.value(kRiga).toInt());
            m.Cod_Art = testo(riga, kArticolo);
            m.Cod_Caumag = testo(riga, kCausale);
            m.ora_movimento = taglia(testo(riga, kOra));
            m.numeroDocumento = numeroDocumento(testo(riga, kNumeroDoc), testo(riga, kSerieDoc));
            m.Dat_Doc = Db::data(riga.value(kDataDoc));
            if (richiesta.sottogruppoSfuso)
                m.fuoriSfuso = taglia(testo(riga, kSottogruppo)) != *richiesta.sottogruppoSfuso;
            if (richiesta.lottoDiOgniRiga)
                m.Cod_Lotto = taglia(testo(riga, kLottoRiga));
            const RigaMovimento daConvertire{m.Cod_Art, testo(riga, kUnita),
                                             riga.value(kQuantita).toDouble(), m.prg_movimento,
                                             m.prg_movimento_riga};
            const Lettura<double> quantita =
                Calcola_QTA(cache, richiesta.settore, daConvertire, richiesta.densitaOlio);
            m.convertita = quantita.trovato();
            m.quantita = m.convertita ? quantita.valore : 0.0;
            if (!m.convertita) {
                // left out of the total: the conversion has reported it
            } else if (m.carico()) {
                scansione.caricoTrovato = true;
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
