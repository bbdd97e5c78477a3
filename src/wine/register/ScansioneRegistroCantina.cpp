/*
 * Scans the movements of the selected period and takes them through the head filter, the row
 * filter, the panel text and then either the control or the print. A telematic pass also exports
 * article rows, with opening balances and depot customers handled before the scan and linked rows
 * ahead of a movement's own. The last date, the day counter and the last printed movement live on
 * from one movement to the next, so Esamina_MG_MOVMAGT resets them first. Steps answer false to
 * stop the reading, and fallimento_ keeps the first failure.
 */
#include "wine/register/ScansioneRegistroCantina.h"

#include "hostdb/CacheLetture.h"
#include "wine/register/FiltroRigaRegistro.h"
#include "wine/register/FiltroSaldoIniziale.h"
#include "wine/register/MovimentiCollegati.h"
#include "wine/register/PannelloMovimentoCantina.h"
#include "wine/register/ProgressivoRegistroCantina.h"
#include "wine/register/RigaPannelloRegistro.h"

#include <cmath>

namespace {

const QString kEsamina = QStringLiteral("Esamina_MG_MOVMAGT");
const QString kEsaminaGiin = QStringLiteral("Esamina_MG_MOVMAGT_X_GIIN");

QDate daAaaammgg(const QString& testo) {
    return QDate::fromString(testo, QStringLiteral("yyyyMMdd"));
}

// The log line of a movement left out of the MIPAAF file, and why.
QString escluso(const QString& pannello, const QString& motivo) {
    return QStringLiteral("-Attenzione!!, il movimento dell'") + pannello +
           QStringLiteral(" non è stato incluso nel file MIPAAF perchè ") + motivo;
}

// Blank slots are passed over, so a blank value never matches; without that test a document
// without a type would match the first unused slot. Both sides are compared without their outer
// blanks.
bool traSlot(const QString& valore, const std::array<QString, 6>& slot) {
    for (const QString& s : slot)
        if (!s.trimmed().isEmpty() && s.trimmed() == valore.trimmed())
            return true;
    return false;
}

} // namespace

// The three functions hold cache and stato by reference, so both must outlive the object given
// back.
ArticoliTelematici articoliTelematici(CacheLetture& cache, const StatoRegistroCantina& stato) {
    return {[&cache, &stato](const QString& codArt) {
                return Leggi_Tipo_Confezione_Articolo(cache, stato.Gruppi_Merc, codArt);
            },
            [&cache, &stato](const QString& codArt) {
                return Controlla_Appartenenza_Gruppo_Vino(cache, stato.Gruppi_Merc, codArt);
            },
            [&cache, &stato](const RigaMovimentoRegistro& riga) {
                return Prepara_Partita_Confezionamento(cache, stato, riga);
            }};
}

RicercaMovimentiCollegati ricercaMovimentiCollegati(CacheLetture& cache,
                                                    const StatoRegistroCantina& stato) {
    return [&cache, &stato](qint16 tipoRiga, const QString& tipoDoc, const QDate& dataDoc,
                            const QString& numeroDoc, const QString& serieDoc,
                            std::vector<LineaTelematica>& righe) {
        return Ricerca_MG_MOVMAGR_Collegati(cache, stato, tipoRiga, tipoDoc, dataDoc, numeroDoc,
                                            serieDoc, righe);
    };
}

// Writes a quantity with a decimal comma and no trailing zeros: 12 becomes "12", while 12.5 is
// first "12.500000000", then "12.5" and at last "12,5".
QString testoQuantitaTelematica(double quantita) {
    // A whole quantity, the usual one, is its digits.
    if (std::abs(quantita) < 1e15 && quantita == std::floor(quantita))
        return QString::number(static_cast<qint64>(quantita));
    QString testo = QString::number(quantita, 'f', 9);
    // The decimal point stops this loop, so the zeros of the whole part are never cut.
    while (testo.endsWith(u'0'))
        testo.chop(1);
    if (testo.endsWith(u'.'))
        testo.chop(1);
    // A tiny negative such as -0.0000000001 is written "-0.000000000" and arrives here as "-0".
    if (testo == u"-0")
        testo = QStringLiteral("0");
    return testo.replace(u'.', u',');
}

// The head filter takes its options from passata_, because the parameter has been moved from by
// then; passata_ must therefore be declared before filtro_ in the class. A telematic pass needs a
// non-null esportazione, as its steps use the pointer without a test.
ScansioneRegistroCantina::ScansioneRegistroCantina(
    CacheLetture& cache, ContestoSuite suite, const StatoRegistroCantina& stato,
    PassataRegistro passata, PassiRigaRegistro& passi, RicercaMovimentiCollegati ricerca,
    ArticoliTelematici articoli, EsportazioneRegistro* esportazione, StatiStampatiRaccolti& stati)
    : cache_(cache), stato_(stato), passata_(std::move(passata)), passi_(passi),
      articoli_(std::move(articoli)), esportazione_(esportazione), stati_(stati),
      filtro_(cache, suite, stato,
              {passata_.Stampa_Tutti_Dep, passata_.Genera_Files, passata_.Solo_GIIN,
               passata_.Solo_Intra},
              std::move(ricerca)) {}

void ScansioneRegistroCantina::registra(const QString& riga, StatoEsecuzioneRegistro& esecuzione) {
    passi_.registra(riga);
    esecuzione.Log_Scritto = true;
}

bool ScansioneRegistroCantina::fallita(const DbError& errore, const QString& routine) {
    return fallita(Fallimento{routine, errore});
}

// Always gives false, so a step can record its failure and stop the reading in one statement.
bool ScansioneRegistroCantina::fallita(Fallimento fallimento) {
    if (!fallimento_) // a step's failure stops the reading: it is the one to show
        fallimento_ = std::move(fallimento);
    return false;
}

// False means a failure or a stop asked for by a step. For a stop nothing is added to fallimento_,
// so the answer alone does not tell the two apart.
bool ScansioneRegistroCantina::Esamina_MG_MOVMAGT(StatoEsecuzioneRegistro& esecuzione) {
    if (!passi_.iniziaPassata())
        return false;
    // These must be cleared before anything else, since the opening-balance step below already
    // uses Prg_Giorno_.
    UltimaData_.clear();
    Prg_Giorno_ = 0;
    ultimoMovimentoStampato_.reset();

    if (passata_.Solo_GIIN && telematico() && !Esamina_MG_MOVMAGT_X_GIIN(Prg_Giorno_, esecuzione))
        return false;
    // The customers tied to the depots are handed over as kind "C" whether or not a movement names
    // them.
    if (telematico())
        for (const QString& cliente : stato_.depositi.Dep_Cli)
            if (!cliente.trimmed().isEmpty())
                if (auto f = esportazione_->Verifica_X_Caricamento_ANACLIFOR(
                        esecuzione.Lista_Cli_For, cliente.trimmed(), QStringLiteral("C")))
                    return fallita(std::move(*f));

    const QString deposito =
        telematico() && !passata_.Stampa_Tutti_Dep ? passata_.CodDepSel : QString();
    // Taken once, after the opening-balance step, which is given stati_ too, and before the first
    // movement. Marks collected later in this scan do not switch it on.
    raccoltiPrima_ = !stati_.vuoto();
    bool riuscito = true;
    // The callback's answer is kept in riuscito, apart from the error of the reading itself. If
    // both go wrong, fallita keeps the step's failure, which was recorded first.
    const DbError errore = scorriMovimentiRegistro(
        cache_.contesto().azienda, daAaaammgg(stato_.DataIniSel), daAaaammgg(stato_.DataFinSel),
        deposito, false, [&](MovimentoRegistro& m) {
            riuscito = movimento(m, esecuzione);
            return riuscito;
        });
    if (!errore.ok())
        return fallita(errore, kEsamina);
    return riuscito;
}

// Gives true also for a movement that is left out, so that the reading goes on. tipoRiga and
// numeroRiga start at 0 for every movement and run on from its linked rows to its own.
bool ScansioneRegistroCantina::movimento(MovimentoRegistro& m,
                                         StatoEsecuzioneRegistro& esecuzione) {
    const TestataRegistro& testa = m.testa;
    bool fermaEsportazione = false;
    qint16 tipoRiga = 0;
    qint16 numeroRiga = 0;
    QString riferimento;
    QString codiceOperazione;

    if (telematico() && esecuzione.Lista_Mov_Collegati.contains(testa.prg_movimento)) {
        // Exported with its operation already: printed, with its own reference and code.
        fermaEsportazione = true;
        riferimento = testa.riferimentoDocumento();
        const auto codice = filtro_.Leggi_Codice_Mipaaf_Tipodoc(testa.cod_tipodoc);
        if (codice.esito == Esito::kErroreDb)
            return fallita(codice.fallimento);
        codiceOperazione = codice.codice;
    } else {
        const EsitoFiltroTestata e =
            filtro_.filtra(testa, UltimaData_, Prg_Giorno_, esecuzione.Lista_Mov_Collegati);
        if (e.esito == Esito::kErroreDb)
            return fallita(e.fallimento);
        // Warnings and message are logged before the outcome is looked at, so a movement that is
        // left out still leaves its trace.
        for (const QString& avviso : e.avvisi)
            registra(avviso, esecuzione);
        if (!e.messaggio.isEmpty())
            registra(e.messaggio, esecuzione);
        if (e.esito != Esito::kTrovato)
            return true;
        riferimento = e.riferimento;
        codiceOperazione = e.codiceOperazione;
        // Linked rows are exported first and set the row type from which the movement's own rows
        // continue; without any, the own rows start at type 1.
        if (!e.collegate.empty()) {
            if (!righeCollegate(testa, e, tipoRiga, numeroRiga, esecuzione))
                return false;
        } else {
            tipoRiga = 1;
        }
    }

    for (RigaMovimentoRegistro& riga : m.righe) {
        // The marks collected before this scan are applied ahead of the row filter, so that the
        // steps below work on the updated row.
        if (raccoltiPrima_)
            stati_.applica(riga);
        const Lettura<bool> filtrata = passi_.filtra(testa, riga, riferimento, codiceOperazione);
        if (filtrata.errore())
            return fallita(filtrata.fallimento);
        if (!filtrata.valore)
            continue;
        passi_.pannello(testa, riga);
        // A control pass neither prints nor exports, and leaves ultimoMovimentoStampato_ as it
        // was.
        if (passata_.controllo()) {
            if (auto f = passi_.controlla(testa, riga))
                return fallita(std::move(*f));
        } else {
            const Lettura<bool> stampata = passi_.stampa(testa, riga);
            if (stampata.errore())
                return fallita(stampata.fallimento);
            // A false value without an error is a request to stop: the scan ends and no failure is
            // recorded.
            if (!stampata.valore)
                return false;
            Telematico esito = Telematico::Completo;
            if (riga.articolo() && telematico() && !fermaEsportazione) {
                esito = righeArticolo(testa, riga, codiceOperazione, riferimento, tipoRiga,
                                      numeroRiga, esecuzione);
                if (esito == Telematico::Fallito)
                    return false;
                // Once an article row is held back, the movement's later rows are still printed
                // but no longer exported. Rows that went out before it are not taken back here.
                fermaEsportazione = esito == Telematico::Fermato;
            }
            if (esito == Telematico::Completo)
                ultimoMovimentoStampato_ = riga.prg_movimento;
        }
        if (passi_.stampatoQualcosa())
            if (auto f = passi_.stampaRegola())
                return fallita(std::move(*f));
    }
    return true;
}

bool ScansioneRegistroCantina::righeCollegate(const TestataRegistro& testa,
                                              const EsitoFiltroTestata& filtro, qint16& tipoRiga,
                                              qint16& numeroRiga,
                                              StatoEsecuzioneRegistro& esecuzione) {
    // The linked movements belong to the head's operation and depot.
    const auto deposito = Cerca_Deposito(stato_.depositi.voci, testa.cod_dep_mov);
    for (const LineaTelematica& linea : filtro.collegate) {
        ++numeroRiga;
        tipoRiga = linea.Tipo_Riga;
        RigaTelematica r;
        r.tipoRiga = tipoRiga;
        r.numeroRiga = numeroRiga;
        r.articolo = linea.Cod_Art.trimmed();
        r.tipoDoc = linea.Cod_TipoDoc.trimmed();
        r.causale = linea.Cod_Caumag.trimmed();
        r.quantita = linea.Quantita.trimmed();
        r.unita = linea.Cod_Um.trimmed();
        r.vaso = linea.Vaso.trimmed() + linea.Vaso_Aggiuntivo;
        r.nota = linea.Nota.trimmed();
        r.lotto = linea.Lotto.trimmed();
        r.codiceOperazione = filtro.codiceOperazione;
        r.riferimento = filtro.riferimento;
        if (auto f = esportazione_->Prepara_Riga_MGMOVMAG(Prg_Giorno_, r, testa, deposito,
                                                          esecuzione.Lista_Articoli))
            return fallita(std::move(*f));
    }
    // tipoRiga now holds the type of the last linked row. The movement's own rows take the next
    // one, or the one after that for "APRT": a last type of 2 gives 3, or 4.
    tipoRiga += filtro.codiceOperazione == u"APRT" ? 2 : 1;
    return true;
}

// Tests the exclusions first, those needing no database read ahead of the category, then hands the
// row to the export. Fermato means held back, with a log line except under Solo_GIIN; Fallito
// means the failure is already in fallimento_. tipoRiga and numeroRiga are references, so what is
// added here carries over to the movement's next article row.
ScansioneRegistroCantina::Telematico ScansioneRegistroCantina::righeArticolo(
    const TestataRegistro& testa, const RigaMovimentoRegistro& riga,
    const QString& codiceOperazione, const QString& riferimento, qint16& tipoRiga,
    qint16& numeroRiga, StatoEsecuzioneRegistro& esecuzione) {
    if (passata_.Solo_GIIN)
        return Telematico::Fermato;
    // The panel text of the row, only for the messages of an excluded row.
    const auto pannello = [&testa, &riga] {
        return testoPannelloCantina(testa, riga);
    };
    if (riga.Qta_Merce < 0) {
        registra(escluso(pannello(), QStringLiteral("la quantità del movimento è negativa <")) +
                     testoQuantitaTelematica(riga.Qta_Merce) + u'>',
                 esecuzione);
        return Telematico::Fermato;
    }
    const auto& telematici = stato_.telematici;
    if (traSlot(testa.cod_tipodoc, telematici.Doc_Esclusi_Export)) {
        registra(escluso(pannello(), QStringLiteral("il tipo doc. <")) + testa.cod_tipodoc +
                     QStringLiteral("> è escluso dall'export"),
                 esecuzione);
        return Telematico::Fermato;
    }
    // The category is read only when at least one slot is filled, which otherwise spares a lookup
    // for each row.
    if (std::any_of(telematici.Cat_Escluse_Export.cbegin(), telematici.Cat_Escluse_Export.cend(),
                    [](const QString& s) { return !s.trimmed().isEmpty(); })) {
        const auto categoria = cache_.Leggi_MG_ArtBase(riga.Cod_Art, 1);
        if (categoria.errore()) {
            fallita(categoria.fallimento);
            return Telematico::Fallito;
        }
        const QString cat = categoria.valore.toString().trimmed();
        if (categoria.trovato() && traSlot(cat, telematici.Cat_Escluse_Export)) {
            registra(escluso(pannello(), QStringLiteral("la Cat.Vino <")) + cat +
                         QStringLiteral("> è esclusa dall'export"),
                     esecuzione);
            return Telematico::Fermato;
        }
    }

    const auto tipo = articoli_.tipoConfezione(riga.Cod_Art);
    if (tipo.errore()) {
        fallita(tipo.fallimento);
        return Telematico::Fallito;
    }
    // The party is skipped once a row of the same movement has been completed, when the head has
    // no party code, and for a type "2" article unless Opz_Export[2] is 1.
    if (riga.prg_movimento != ultimoMovimentoStampato_ && testa.cod_clifor_c &&
        (telematici.Opz_Export[2] == 1 || tipo.valore != u"2"))
        if (auto f = esportazione_->Verifica_X_Caricamento_ANACLIFOR(
                esecuzione.Lista_Cli_For, *testa.cod_clifor_c, testa.ind_clifor_c)) {
            fallita(std::move(*f));
            return Telematico::Fallito;
        }

    ++numeroRiga;
    RigaTelematica r;
    r.articolo = riga.Cod_Art;
    r.tipoDoc = testa.cod_tipodoc;
    r.causale = riga.Cod_Caumag;
    r.unita = riga.Cod_Um_Doc;
    const VasoTelematico vaso = vasoTelematico(riga, tipo.valore);
    r.vaso = vaso.vaso + vaso.aggiuntivo;
    r.nota = riga.des_campo_libero1.value_or(QString());
    r.codiceOperazione = codiceOperazione;
    r.riferimento = riferimento;
    const auto deposito = Cerca_Deposito(stato_.depositi.voci, riga.cod_dep_mov);

    // This operation sends two rows: a copy with quantity 0, then the real one. The copy is made
    // before quantity and lot are set, so its lot stays empty. Starting from type 1 and number 1,
    // the zero row goes out as 1 and 1 and the real row as 2 and 2.
    if (codiceOperazione == u"SUPE") {
        RigaTelematica zero = r;
        zero.tipoRiga = tipoRiga;
        zero.numeroRiga = numeroRiga;
        zero.quantita = QStringLiteral("0");
        if (auto f = esportazione_->Prepara_Riga_MGMOVMAG(Prg_Giorno_, zero, testa, deposito,
                                                          esecuzione.Lista_Articoli)) {
            fallita(std::move(*f));
            return Telematico::Fallito;
        }
        ++tipoRiga;
        ++numeroRiga;
    }

    const auto quantita = quantitaDellaRiga(cache_, riga);
    if (quantita.errore()) {
        fallita(quantita.fallimento);
        return Telematico::Fallito;
    }
    r.quantita = testoQuantitaTelematica(quantita.valore);
    if (tipo.valore != u"1") {
        const auto partita = articoli_.partita(riga);
        if (partita.errore()) {
            fallita(partita.fallimento);
            return Telematico::Fallito;
        }
        r.lotto = partita.valore;
    }
    r.tipoRiga = tipoRiga;
    r.numeroRiga = numeroRiga;
    if (auto f = esportazione_->Prepara_Riga_MGMOVMAG(Prg_Giorno_, r, testa, deposito,
                                                      esecuzione.Lista_Articoli)) {
        fallita(std::move(*f));
        return Telematico::Fallito;
    }
    return Telematico::Completo;
}

// Collects first and writes after: the filter is given the movements of the whole period, and its
// lines are exported only when the reading has ended without a failure. They all go out with row
// type 1 and row number 1.
bool ScansioneRegistroCantina::Esamina_MG_MOVMAGT_X_GIIN(qint16& Prg_Giorno,
                                                         StatoEsecuzioneRegistro& esecuzione) {
    FiltroSaldoIniziale filtro(
        cache_, stato_,
        {static_cast<qint16>(passata_.RiStampa), passata_.Solo_Riepilogo, passata_.Solo_Intra},
        articoli_,
        [this](const QString& tipoDoc) { return filtro_.Leggi_Codice_Mipaaf_Tipodoc(tipoDoc); },
        stati_, esecuzione.Log_Scritto, [this](const QString& riga) { passi_.registra(riga); });
    std::optional<Fallimento> fallimentoFiltro;
    const DbError errore = scorriMovimentiRegistro(
        cache_.contesto().azienda, daAaaammgg(stato_.DataIniSel), daAaaammgg(stato_.DataFinSel),
        passata_.Stampa_Tutti_Dep ? QString() : passata_.CodDepSel, true,
        [&](const MovimentoRegistro& m) {
            fallimentoFiltro = filtro.filtra(m);
            return !fallimentoFiltro;
        });
    // Tested ahead of errore so that the filter's failure, which stopped the reading, is the one
    // recorded.
    if (fallimentoFiltro)
        return fallita(std::move(*fallimentoFiltro));
    if (!errore.ok())
        return fallita(errore, kEsaminaGiin);

    for (const LineaSaldoIniziale& linea : filtro.linee()) {
        // A line under "000000" takes depot position 0 without a search; for any other code the
        // position is whatever the search gives.
        std::optional<int> deposito = 0;
        if (linea.clienteDeposito != u"000000")
            deposito = Cerca_Deposito_da_Dep_Cli(stato_.depositi.Dep_Cli, linea.clienteDeposito);
        RigaTelematica r;
        r.tipoRiga = 1;
        r.numeroRiga = 1;
        r.articolo = linea.articolo;
        r.tipoDoc = linea.tipoDoc;
        r.causale = linea.causale;
        r.quantita = testoQuantitaTelematica(linea.quantita);
        r.unita = linea.unita;
        r.vaso = linea.vasi.join(u'|');
        r.nota = linea.nota.trimmed();
        r.lotto = linea.lotti.trimmed();
        r.codiceOperazione = QStringLiteral("GIIN");
        if (auto f = esportazione_->Prepara_Riga_MGMOVMAG(Prg_Giorno, r, linea.testa, deposito,
                                                          esecuzione.Lista_Articoli))
            return fallita(std::move(*f));
    }
    return true;
}
