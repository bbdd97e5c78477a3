/*
 * Decides, head by head, whether a movement goes on, is skipped or ends the run with a failed
 * read. filtra applies the list checks first, then those on the movement reason (causale); when
 * files are generated, controllaOperazione compares the operation's sign with the reason's and
 * hands "+-" operations to operazioneMultipla, which looks for their linked movements. Verdict,
 * warnings and linked lines travel together in EsitoFiltroTestata. The caller keeps UltimaData,
 * Prg_Giorno and collegati from one head to the next, and codici_ remembers the operation codes,
 * so one object should serve the whole run.
 */
#include "wine/register/FiltroTestataRegistro.h"

#include "core/TestoData.h"
#include "hostdb/CacheLetture.h"
#include "suitedb/CategorieVino.h"
#include "wine/register/RigaRegistroCantina.h"

namespace {

constexpr qint16 kProsegue = 0;
const QString kAttenzioneFiltro = QStringLiteral("-Attenzione!!, ");

// The leading '>' closes the '<' that the caller's text leaves open before a code. Callers whose
// text is already closed drop it with mid(1).
QString coda(const TestataRegistro& testa) {
    return QStringLiteral("> e pertanto verrà scartato. <Id ") +
           QString::number(testa.prg_movimento) + u'>';
}

QString idMovimento(const TestataRegistro& testa) {
    return QStringLiteral(" <Id ") + QString::number(testa.prg_movimento) + u'>';
}

// Compares trimmed texts and passes over blank entries, so a blank valore is never found. quanti
// must not exceed the size of elenco.
bool tra(const QString& valore, const auto& elenco, int quanti) {
    for (int i = 0; i < quanti; ++i)
        if (!elenco[i].trimmed().isEmpty() && elenco[i].trimmed() == valore.trimmed())
            return true;
    return false;
}

} // namespace

// cache and stato are kept by reference and must outlive the filter.
FiltroTestataRegistro::FiltroTestataRegistro(CacheLetture& cache, ContestoSuite suite,
                                             const StatoRegistroCantina& stato,
                                             OpzioniFiltroTestata opzioni,
                                             RicercaMovimentiCollegati ricerca)
    : cache_(cache), suite_(suite), stato_(stato), opzioni_(opzioni), ricerca_(std::move(ricerca)) {
}

// Results are kept under the exact text of tipoDoc, including types without a code or without a
// table row, which keep kNonTrovato. Failed reads return before the insertion, so the next call
// for that type tries again.
CodiceOperazioneTipoDoc FiltroTestataRegistro::Leggi_Codice_Mipaaf_Tipodoc(const QString& tipoDoc) {
    const auto trovato = codici_.constFind(tipoDoc);
    if (trovato != codici_.cend())
        return *trovato;
    CodiceOperazioneTipoDoc c;
    const auto codice = cache_.Leggi_MG_TIPODOC(20, tipoDoc);
    if (codice.errore()) {
        c.esito = Esito::kErroreDb;
        c.fallimento = codice.fallimento;
        return c;
    }
    c.codice = codice.valore.trimmed().toUpper();
    if (!c.codice.isEmpty()) {
        QString des1, des2, segno;
        const auto letta =
            Leggi_XX_TAB_MIPAAF(suite_, QStringLiteral("001"), c.codice, des1, des2, segno);
        if (letta.errore()) {
            c.esito = Esito::kErroreDb;
            c.fallimento = letta.fallimento;
            return c;
        }
        c.segno = segno.trimmed();
        c.esito = letta.trovato() ? Esito::kTrovato : Esito::kNonTrovato;
    }
    codici_.insert(tipoDoc, c);
    return c;
}

bool FiltroTestataRegistro::depositoStampato(const QString& deposito) const {
    // Every configured slot counts, a blank one before it too.
    return tra(deposito, stato_.telematici.Dep_Export, 6);
}

EsitoFiltroTestata FiltroTestataRegistro::filtra(const TestataRegistro& testa, QString& UltimaData,
                                                 qint16& Prg_Giorno, QSet<qint32>& collegati) {
    EsitoFiltroTestata e;
    e.riferimento = testa.riferimentoDocumento();
    // Skips made through this carry no message; an explained skip comes from controllaOperazione
    // or operazioneMultipla.
    const auto salta = [&e] {
        e.esito = Esito::kNonTrovato;
        return e;
    };
    const auto fallita = [&e](const Fallimento& fallimento) {
        e.esito = Esito::kErroreDb;
        e.fallimento = fallimento;
        return e;
    };

    if (opzioni_.Stampa_Tutti_Dep && !depositoStampato(testa.cod_dep_mov))
        return salta();
    // Bottling documents are left out of a plain print unless the parameter asks for them. With
    // Genera_Files on they stay in, whatever the parameter says.
    if (!opzioni_.Genera_Files && stato_.Par_Stampa_Op_Imb == 0 &&
        tra(testa.cod_tipodoc, stato_.TipiDoc_Imbottigliamento, 5))
        return salta();
    if (tra(testa.cod_tipodoc, stato_.TipiDoc_Esclusi, 5))
        return salta();

    const auto segnoCausale = cache_.Leggi_CA_CAUMAG(testa.Cod_Caumag, 1);
    if (segnoCausale.errore())
        return fallita(segnoCausale.fallimento);
    if (!segnoCausale.trovato())
        return salta();
    const auto funzione = cache_.Leggi_CA_CAUMAG(testa.Cod_Caumag, 4);
    if (funzione.errore())
        return fallita(funzione.fallimento);
    if (funzione.valore.toString().trimmed() == u"3")
        return salta();

    if (opzioni_.Genera_Files) {
        // A value other than kProsegue is either a skip, perhaps with its message, or kErroreDb
        // with the failure already placed in e.
        const qint16 esito = controllaOperazione(testa, e, collegati);
        if (esito != kProsegue) {
            e.esito = esito;
            return e;
        }
    }

    if (opzioni_.Solo_Intra) {
        if (!testa.cod_clifor_c)
            return salta();
        const auto nazione = Leggi_Codice_Nazione(cache_, *testa.cod_clifor_c);
        if (nazione.errore())
            return fallita(nazione.fallimento);
        // toInt gives 0 for blank or non-numeric text, so a country without a usable area is
        // skipped, like a head without customer or supplier above.
        if (nazione.valore.area.trimmed().toInt() != 1)
            return salta();
    }

    // As yyyymmdd text, dates compare in calendar order: after "20240331" a head of 1 April gives
    // "20240401" and restarts the daily number, while a second head of that day leaves it running.
    // This stands last so that skipped heads do not touch the counter.
    const QString data = aaaammggDellaData(testa.dat_movimento);
    if (data > UltimaData) {
        Prg_Giorno = 0;
        UltimaData = data;
    }
    return e;
}

qint16 FiltroTestataRegistro::controllaOperazione(const TestataRegistro& testa,
                                                  EsitoFiltroTestata& e, QSet<qint32>& collegati) {
    const auto fallita = [&e](const Fallimento& fallimento) {
        e.fallimento = fallimento;
        return Esito::kErroreDb;
    };
    // The code is copied to e before the checks because the warnings quote it and the swap below
    // may replace it.
    const auto operazione = Leggi_Codice_Mipaaf_Tipodoc(testa.cod_tipodoc);
    if (operazione.esito == Esito::kErroreDb)
        return fallita(operazione.fallimento);
    e.codiceOperazione = operazione.codice;
    if (operazione.esito != Esito::kTrovato) {
        e.messaggio = kAttenzioneFiltro + QStringLiteral("il documento ") + e.riferimento +
                      QStringLiteral(" non ha un codice Operazione MIPAAF valido sul tipo doc. <") +
                      testa.cod_tipodoc + coda(testa);
        return Esito::kNonTrovato;
    }

    const auto segnoCausale = cache_.Leggi_CA_CAUMAG(testa.Cod_Caumag, 1);
    if (segnoCausale.errore())
        return fallita(segnoCausale.fallimento);
    const auto tipoCausale = cache_.Leggi_CA_CAUMAG(testa.Cod_Caumag, 5);
    if (tipoCausale.errore())
        return fallita(tipoCausale.fallimento);
    const QString segnoEsistenza = segnoCausale.valore.toString().trimmed();
    QString segno = operazione.segno;
    // For a reason of type 2 whose sign contradicts the operation, CASD and USSD are each other's
    // mirror and are exchanged with their sign: CASD "+" on a "-" reason goes on as USSD "-".
    // Other codes have no counterpart here and the head is discarded.
    if (!segnoEsistenza.isEmpty() && tipoCausale.valore.toString().trimmed().toInt() == 2 &&
        segno.left(1) != segnoEsistenza) {
        if (e.codiceOperazione == u"CASD") {
            e.codiceOperazione = QStringLiteral("USSD");
            segno = QStringLiteral("-");
        } else if (e.codiceOperazione == u"USSD") {
            e.codiceOperazione = QStringLiteral("CASD");
            segno = QStringLiteral("+");
        } else {
            e.messaggio = kAttenzioneFiltro + QStringLiteral("l'operazione <") + testa.cod_tipodoc +
                          QStringLiteral("> su causale richiamata <") + testa.Cod_Caumag +
                          QStringLiteral("> sul documento ") + e.riferimento +
                          QStringLiteral(" non è ammessa per la causale MIPAAF <") +
                          e.codiceOperazione + coda(testa);
            return Esito::kNonTrovato;
        }
    }
    // A reason without a sign skips the swap above and is rejected here. Since the first character
    // is compared, a "+-" operation needs a reason with "+".
    if (segnoEsistenza.isEmpty() || segno.left(1) != segnoEsistenza) {
        e.messaggio = kAttenzioneFiltro + QStringLiteral("il segno della operazione <") +
                      testa.cod_tipodoc + QStringLiteral("> sul documento ") + e.riferimento +
                      QStringLiteral(" è diverso da quello della causale MIPAAF <") +
                      e.codiceOperazione + u'-' + segno + coda(testa);
        return Esito::kNonTrovato;
    }

    // Placed after the sign checks, so a wrongly coded head is still warned about in a GIIN run,
    // while a correct head with another code is skipped without a message.
    if (opzioni_.Solo_GIIN && e.codiceOperazione != u"GIIN")
        return Esito::kNonTrovato;

    if (segno == u"+-")
        return operazioneMultipla(testa, e, collegati);
    // ZZZZ and YYYY are the codes operazioneMultipla requires of the unload and lees types. Met as
    // a head of their own they are warned about, but the head still goes on.
    if (segno == u"-" && e.codiceOperazione == u"ZZZZ")
        e.avvisi << kAttenzioneFiltro + QStringLiteral("l'operazione di Scarico <") +
                        testa.cod_tipodoc + u'-' + e.codiceOperazione +
                        QStringLiteral("> con documento ") + e.riferimento +
                        QStringLiteral(" non ha il corrispondente movimento di Carico. "
                                       "Verificare.") +
                        idMovimento(testa);
    if (segno == u"+" && e.codiceOperazione == u"YYYY")
        e.avvisi << kAttenzioneFiltro + QStringLiteral("l'operazione di Carico <") +
                        testa.cod_tipodoc + u'-' + e.codiceOperazione +
                        QStringLiteral("> con documento ") + e.riferimento +
                        QStringLiteral(" non ha il corrispondente movimento di Scarico. "
                                       "Verificare.") +
                        idMovimento(testa);
    return kProsegue;
}

qint16 FiltroTestataRegistro::operazioneMultipla(const TestataRegistro& testa,
                                                 EsitoFiltroTestata& e, QSet<qint32>& collegati) {
    // The position of the load type is the index into both TipiDoc_Scarico_Op_Multiple and
    // TipiDoc_Carico_Feccia, so the lists must stay aligned.
    const auto posizione = stato_.tipiProduzione.posizioneCarico(testa.cod_tipodoc);
    if (!posizione) {
        e.messaggio = kAttenzioneFiltro + QStringLiteral("il documento ") + e.riferimento +
                      QStringLiteral(" ha il Codice Tipo Doc <") + testa.cod_tipodoc +
                      QStringLiteral("> destinato a operazioni multiple non compreso fra quelle "
                                     "riconosciute dalla procedura") +
                      coda(testa).mid(1);
        return Esito::kNonTrovato;
    }
    const QString senzaTipo = kAttenzioneFiltro + QStringLiteral("il tipo doc. <") +
                              testa.cod_tipodoc + QStringLiteral("> sul documento ") +
                              e.riferimento + QStringLiteral(" non ha il corrispondente <");
    const QString tipoScarico =
        stato_.tipiProduzione.TipiDoc_Scarico_Op_Multiple[*posizione].trimmed();
    // A blank type is not looked up: the default result is already kNonTrovato and leads to the
    // same rejection as a type whose code is not ZZZZ.
    const auto codiceScarico = tipoScarico.isEmpty() ? CodiceOperazioneTipoDoc{}
                                                     : Leggi_Codice_Mipaaf_Tipodoc(tipoScarico);
    if (codiceScarico.esito == Esito::kErroreDb) {
        e.fallimento = codiceScarico.fallimento;
        return Esito::kErroreDb;
    }
    if (codiceScarico.esito != Esito::kTrovato || codiceScarico.codice != u"ZZZZ") {
        e.messaggio = senzaTipo + QStringLiteral("Tipo documento per lo Scarico> in Parametri") +
                      coda(testa).mid(1);
        return Esito::kNonTrovato;
    }

    const auto scarico =
        ricerca_(1, tipoScarico, testa.Dat_Doc, testa.Des_Num_Doc.value_or(QString()),
                 testa.sig_serie_doc, e.collegate);
    if (scarico.esito == Esito::kErroreDb) {
        e.fallimento = scarico.fallimento;
        return Esito::kErroreDb;
    }
    // A missing unload gives a warning and does not discard the load. This test must come before
    // the second search, which receives the same e.collegate.
    if (e.collegate.empty())
        e.avvisi << kAttenzioneFiltro + QStringLiteral("l'operazione di Carico <") +
                        testa.cod_tipodoc + QStringLiteral("> con documento ") + e.riferimento +
                        QStringLiteral(" non ha i corrispondenti movimenti di Scarico. "
                                       "Verificare.") +
                        idMovimento(testa);
    else if (scarico.esito == Esito::kTrovato)
        collegati.insert(scarico.prg_movimento);

    // kNessuno states that the operation has no lees and ends here successfully. A blank type is
    // different: it counts as not configured and discards the head.
    const QString tipoFeccia = stato_.tipiProduzione.TipiDoc_Carico_Feccia[*posizione].trimmed();
    if (tipoFeccia == TipiDocProduzione::kNessuno)
        return kProsegue;
    const auto codiceFeccia =
        tipoFeccia.isEmpty() ? CodiceOperazioneTipoDoc{} : Leggi_Codice_Mipaaf_Tipodoc(tipoFeccia);
    if (codiceFeccia.esito == Esito::kErroreDb) {
        e.fallimento = codiceFeccia.fallimento;
        return Esito::kErroreDb;
    }
    if (codiceFeccia.esito != Esito::kTrovato || codiceFeccia.codice != u"YYYY") {
        e.messaggio = senzaTipo +
                      QStringLiteral("Tipo documento per il carico della Feccia> in Parametri") +
                      coda(testa).mid(1);
        return Esito::kNonTrovato;
    }
    const auto feccia =
        ricerca_(2, tipoFeccia, testa.Dat_Doc, testa.Des_Num_Doc.value_or(QString()),
                 testa.sig_serie_doc, e.collegate);
    if (feccia.esito == Esito::kErroreDb) {
        e.fallimento = feccia.fallimento;
        return Esito::kErroreDb;
    }
    // Unlike the unload, lees that are not found give no warning.
    if (feccia.esito == Esito::kTrovato)
        collegati.insert(feccia.prg_movimento);
    return kProsegue;
}
