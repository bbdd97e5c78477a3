/*
 * Turns rows of unload movements into work records and finds the one bulk row that goes with a
 * packaging load. ScarichiDistintaOlio reads the candidate unloads once and serves them by
 * movement number from memory, their rows in the num_riga order that
 * Esamina_MG_MOVMAGR_X_Scarico_Sfuso expects. That function classifies each article row, has
 * Salva_Riga_di_Scarico build the record and hands surplus records to Scarta_Riga_di_Scarico,
 * which logs them and sets Ok_Errori. Failed article reads are collected in fallimenti and do not
 * stop the work.
 */
#include "oil/register/AbbinamentoScarichiOlio.h"

#include "hostdb/ValoriHost.h"
#include "oil/register/ClassificazioneOlio.h"
#include "platform/ConversioniNumeriche.h"

namespace Olio {
namespace {

// Number and series are joined by a slash, as in "125/A"; without a series the number stands
// alone.
QString numeroDocumento(const MovimentoOlio& riga) {
    const QString numero = riga.testoTestata(QStringLiteral("Des_Num_Doc")).trimmed();
    const QString serie = riga.testoTestata(QStringLiteral("sig_serie_doc")).trimmed();
    return serie.isEmpty() ? numero : numero + u'/' + serie;
}

// The failed reads are added to fallimenti; the lot goes on without them.
QString lottoDi(ServiziRegistroOlio& servizi, const MovimentoOlio& riga,
                std::vector<Fallimento>& fallimenti) {
    const QString articolo = riga.codArt();
    const auto gestito = servizi.cache.Leggi_MG_ArtBase(articolo, 4);
    if (gestito.errore())
        fallimenti.push_back(gestito.fallimento);
    // For an article whose selector 4 reads "1" the row's own lot is final: a missing one gives an
    // empty lot and the fallbacks below are not tried. Otherwise des_campo_libero5 wins when not
    // blank, kept untrimmed, then the article's value under selector 3.
    if (Db::testo(gestito.valore).trimmed() == u'1')
        return riga.lottoRiga().value_or(QString());
    const QString libero5 = riga.testoRiga(QStringLiteral("des_campo_libero5"));
    if (!libero5.trimmed().isEmpty())
        return libero5;
    const auto articoloLotto = servizi.cache.Leggi_MG_ArtBase(articolo, 3);
    if (articoloLotto.errore())
        fallimenti.push_back(articoloLotto.fallimento);
    if (articoloLotto.trovato())
        return Db::testo(articoloLotto.valore);
    return {};
}

double quantitaDistinta(const StatoRegistroOlio& stato, const MovimentoOlio& riga) {
    const double quantita = riga.valoreRiga(QStringLiteral("Qta_Merce")).toDouble();
    if (riga.testoRiga(QStringLiteral("Cod_Um_Doc")).toUpper() != QStringLiteral("LT"))
        return quantita;
    // The density is text in Italian number format; one that does not parse counts as 0 and makes
    // the quantity 0. With "0,916", 10.5 litres give 9.618, rounded to 9.62.
    const double densita =
        ConversioniNumeriche::numeroItaliano(stato.Densita_Olio.trimmed()).value_or(0);
    return ValoriHost::arrotondaDueDecimali(quantita * densita);
}

} // namespace

RigaDiScarico Salva_Riga_di_Scarico(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                    const MovimentoOlio& riga, const QString& tipoDoc,
                                    qint16 statoOlio, double quantita,
                                    std::vector<Fallimento>& fallimenti) {
    RigaDiScarico scarico;
    const QString articolo = riga.codArt();
    const QString recipiente = riga.testoRiga(QStringLiteral("des_campo_libero4"));
    if (!recipiente.trimmed().isEmpty())
        scarico.recipiente = recipiente;
    const auto codiceOrigine = servizi.cache.Leggi_MG_ArtBase(articolo, 9);
    if (codiceOrigine.errore())
        fallimenti.push_back(codiceOrigine.fallimento);
    // A code without a loaded origin leaves the three origin columns as the new record has them.
    if (const OrigineRegistro* origine = stato.origine(Db::testo(codiceOrigine.valore))) {
        scarico.exOri = origine->Ex_Ori;
        scarico.tpOri = origine->Tp_Ori;
        scarico.spOri = origine->Sp_Ori;
    }
    scarico.quantita = quantita;
    scarico.lotto = lottoDi(servizi, riga, fallimenti);
    scarico.tipo = statoOlio;
    scarico.indCat = static_cast<qint16>(stato.Ind_Cat);
    scarico.articolo = articolo.trimmed();
    scarico.righe = {riga.chiave()};
    // testoQuantita takes its value from the record, so quantita has to be set before this text is
    // built. The text is prepared for every unload, since whether a load takes it is known only
    // later.
    scarico.descrizione =
        QStringLiteral("Il movimento di <scarico> doc.n.") + numeroDocumento(riga) +
        QStringLiteral(" del ") + riga.datMovimento().toString(QStringLiteral("dd/MM/yyyy")) +
        QStringLiteral(" relativo all'articolo <") + articolo + QStringLiteral(">, Tipo Doc.<") +
        tipoDoc + QStringLiteral(">, Quantità:<") + scarico.testoQuantita() +
        QStringLiteral(">,(id Testata ") + QString::number(riga.prgMovimento()) +
        QStringLiteral("), è stato <scartato> perchè non collegato a nessuna operazione di "
                       "<carico>. Controllare");
    return scarico;
}

EsitoScaricoSfuso Esamina_MG_MOVMAGR_X_Scarico_Sfuso(StatoRegistroOlio& stato,
                                                     ServiziRegistroOlio& servizi,
                                                     const std::vector<MovimentoOlio>& righe,
                                                     const QString& tipoDoc) {
    EsitoScaricoSfuso esito;
    for (const MovimentoOlio& riga : righe) {
        if (!riga.rigaArticolo())
            continue;
        const auto classe =
            Controlla_Appartenenza_Gruppo_Olio(servizi.cache, stato.Gruppi_Olio, riga.codArt());
        if (classe.fallimento)
            esito.fallimenti.push_back(*classe.fallimento);
        // St_Olio 1 is the first oil subgroup, bulk oil. A row whose classification failed has No
        // 1, so it is skipped here after its failure has been recorded.
        if (classe.No != 0 || classe.St_Olio != 1)
            continue;
        // The record is built even for a surplus row, because its log text is needed. With bulk
        // rows A and C around a packaged row B, A is paired, B skipped and C logged.
        RigaDiScarico scarico = Salva_Riga_di_Scarico(
            stato, servizi, riga, tipoDoc, 1, quantitaDistinta(stato, riga), esito.fallimenti);
        if (esito.riga) {
            // Only the first bulk row goes with the load; a further one is reported.
            Scarta_Riga_di_Scarico(stato, servizi, scarico);
            continue;
        }
        esito.riga = std::move(scarico);
        esito.Salta = 0;
    }
    return esito;
}

ScarichiDistintaOlio::Risposta ScarichiDistintaOlio::scarico(const StatoRegistroOlio& stato,
                                                             ServiziRegistroOlio& servizi,
                                                             qint32 prg) {
    // The first request loads everything. After a failed load fallita_ stops further attempts:
    // that request alone carries the failure, later ones just answer ok false.
    if (!scarichi_ && !fallita_) {
        if (auto fallimento = carica(stato, servizi)) {
            fallita_ = true;
            return {nullptr, false, std::move(fallimento)};
        }
    }
    if (fallita_)
        return {nullptr, false, std::nullopt};
    const auto trovato = scarichi_->find(prg);
    // The pointer leads into the map held by this object, so it must not outlive the object.
    return {trovato == scarichi_->end() ? nullptr : &trovato->second, true, std::nullopt};
}

std::optional<Fallimento> ScarichiDistintaOlio::carica(const StatoRegistroOlio& stato,
                                                       ServiziRegistroOlio& servizi) {
    // The heads of the two types with their rows (a head without rows gives one record of
    // Null row columns); the types are compared exactly once read.
    std::map<qint32, Scarico> scarichi;
    DivisoreMovimentoOlio divisore;
    // The period limits the preceding movement, not the unload itself: after a movement 500 on the
    // last day of the period, unload 501 is found even if it is dated later.
    const DbError errore = servizi.host.azienda.scorri(
        QStringLiteral("SELECT ") + selezioneMovimentoOlio() +
            QStringLiteral(" FROM MG_MOVMAGT T "
                           "LEFT JOIN MG_MOVMAGR R ON R.prg_movimento = T.prg_movimento "
                           "WHERE T.cod_tipodoc IN (?, ?) AND T.prg_movimento IN "
                           "(SELECT P.prg_movimento + 1 FROM MG_MOVMAGT P "
                           "WHERE P.dat_movimento >= ? AND P.dat_movimento < ?) "
                           "ORDER BY T.prg_movimento, R.num_riga, R.prg_movimento_riga"),
        {stato.Tp_Doc_Diba[0], stato.Tp_Doc_Diba[1], stato.inizioPeriodo(),
         stato.finePeriodoEsclusa()},
        [&](const QSqlRecord& unito) {
            MovimentoOlio riga = divisore.dividi(unito);
            const QString tipo = riga.testoTestata(QStringLiteral("cod_tipodoc")).trimmed();
            if (tipo != stato.Tp_Doc_Diba[0] && tipo != stato.Tp_Doc_Diba[1])
                return true;
            const qint32 prg = riga.valoreTestata(QStringLiteral("prg_movimento")).toInt();
            // The entry is made before the row test, so a head without rows is still found, with
            // empty righe, and differs from a number that is no unload.
            Scarico& scarico = scarichi[prg];
            scarico.tipo = tipo;
            if (!riga.valoreRiga(QStringLiteral("prg_movimento")).isNull())
                scarico.righe.push_back(std::move(riga));
            return true;
        });
    if (!errore.ok())
        return Fallimento{QStringLiteral("Esamina_MG_MOVMAGR_X_Scarico_Sfuso"), errore};
    // Stored only after a complete read, so a failure leaves no partial map to answer from.
    scarichi_ = std::move(scarichi);
    return std::nullopt;
}

void Scarta_Riga_di_Scarico(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                            const RigaDiScarico& scarico) {
    servizi.log.scrivi(QStringLiteral("****") + scarico.descrizione);
    stato.Ok_Errori = 1;
}

} // namespace Olio
