#include "hostdocs/RigheImportate.h"

#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaMovimentoBase.h"
#include "hostdocs/ScritturaCA_IVA.h"
#include "hostdocs/ScritturaMG_ARTBASE.h"
#include "hostdocs/ScritturaMG_ARTBASEUM.h"
#include "hostdocs/ScritturaMG_ARTICOLI.h"
#include "hostdocs/ScritturaPZ_PREZZIBASE.h"

using ValoriHost::nulloSeVuoto;

namespace RigheImportate {

namespace {

auto unitaArticolo(const ContestoHost& contesto, CacheLetture* cache, const QString& articolo,
                   const QString& um) {
    return cache ? cache->Leggi_MG_ARTBASEUM(articolo, um)
                 : Leggi_MG_ARTBASEUM(contesto, articolo, um);
}

// The article's description, unit, sales VAT code and revenue account replace the row's, each
// when not Null. Esito kErroreDb after a read error, with its failure for the caller to report.
Lettura<bool> valoriArticolo(const ContestoHost& contesto, CacheLetture* cache,
                             Dati_Riga_Importata& d, QString& um) {
    if (!cache) {
        const auto letto = LettureImport::Leggi_MG_ARTBASE(contesto, d.Cod_Art,
                                                           {d.Descrizione, um, d.Cod_Iva, d.Conto});
        if (letto.errore())
            return letto.fallitaCome<bool>(false);
        d.Descrizione = letto.valore.descrizione;
        um = letto.valore.codiceUm;
        d.Cod_Iva = letto.valore.ivaVendita;
        d.Conto = letto.valore.contoRicavo;
        return {Esito::kTrovato, true};
    }
    const auto riga = cache->rigaMG_ARTBASE(QStringLiteral("Leggi_MG_ARTBASE"), d.Cod_Art);
    if (riga.errore())
        return riga.fallitaCome<bool>(false);
    if (!riga.trovato())
        return {Esito::kTrovato, true};
    const auto prendi = [&](ArtBase::Colonna colonna, QString& valore) {
        const QVariant v = riga.valore.value(colonna);
        if (!v.isNull())
            valore = v.toString();
    };
    prendi(ArtBase::Des_Articolo, d.Descrizione);
    prendi(ArtBase::cod_um, um);
    prendi(ArtBase::cod_iva_ven, d.Cod_Iva);
    prendi(ArtBase::cod_cpart_ric, d.Conto);
    return {Esito::kTrovato, true};
}

} // namespace

QString anagraficaNonImportabile(const QString& articolo, const QString& tabella) {
    return QStringLiteral("La Anagrafica dell'articolo <") + articolo +
           QStringLiteral("> non è importabile in ") + tabella;
}

QString prezzoNonImportabile(const QString& articolo) {
    return QStringLiteral("Il Prezzo dell'articolo <") + articolo +
           QStringLiteral("> non è importabile in PZ_PREZZIBASE");
}

// The message of a reader that failed (its failure goes to the writer's Fallimenti).
QString letturaFallita(const QString& lettura) {
    return Fallimento::proprio(kRoutineMovMagR,
                               QStringLiteral("lettura non riuscita in ") + lettura,
                               FormaRiporto::Import)
        .testo();
}

// The row refused with msg, keeping the failures left so far.
EsitoScrittura rifiutata(const EsitoScrittura& finora, QString msg) {
    return EsitoScrittura(1, std::move(msg)).conFallimenti(finora);
}

// Keeps what a master-data writer left to show; true when it wrote its row.
bool tieniFallimenti(EsitoScrittura& esito, const EsitoScrittura& scritto) {
    esito.conFallimenti(scritto);
    return scritto.Salta == 0;
}

void aggiungi(QString& msg, const QString& testo) {
    if (testo.isEmpty())
        return;
    msg = msg.isEmpty() ? testo : msg + u' ' + testo;
}

double prezzoNumero(QString prezzo) {
    return Converte_Virgola_in_Punto(prezzo).toDouble();
}

// A new article: its master rows, stopping at the first that is refused, and its price, whose
// refusal stops the row only when prezzoRichiesto (else the row goes on, the failure kept). False
// when the row must not be written.
bool creaArticolo(const ContestoHost& contesto, const Dati_Riga_Importata& d, const QString& iva,
                  bool prezzoRichiesto, EsitoScrittura& esito) {
    const EsitoScrittura base = nuovoArticoloSuUnitaEsistente(
        contesto, iva, d.Cod_Art, kUnitaPredefinita, d.Descrizione, d.Conto);
    if (!tieniFallimenti(esito, base)) {
        esito = rifiutata(esito, base.Msg + QStringLiteral("- ") +
                                     anagraficaNonImportabile(d.Cod_Art, "MG_ARTBASE"));
        return false;
    }
    aggiungi(esito.Msg, base.Msg);
    if (!tieniFallimenti(esito, nuovaVarianteArticolo(contesto, FormaRiporto::Sistema, d.Cod_Art,
                                                      d.Descrizione))) {
        esito =
            rifiutata(esito, anagraficaNonImportabile(d.Cod_Art, QStringLiteral("MG_ARTICOLI")));
        return false;
    }
    if (!tieniFallimenti(esito, nuovaUnitaArticolo(contesto, FormaRiporto::Sistema, d.Cod_Art,
                                                   kUnitaPredefinita))) {
        esito =
            rifiutata(esito, anagraficaNonImportabile(d.Cod_Art, QStringLiteral("MG_ARTBASEUM")));
        return false;
    }
    if (!tieniFallimenti(esito,
                         nuovoPrezzoBase(contesto, prezzoNumero(d.Prezzo), d.Cod_Art, d.Listino))) {
        if (prezzoRichiesto) {
            esito = rifiutata(esito, prezzoNonImportabile(d.Cod_Art));
            return false;
        }
        aggiungi(esito.Msg, prezzoNonImportabile(d.Cod_Art));
    }
    return true;
}

// The article's unit row, made when missing with its failure in form forma: "" when it is
// there, else the message of what failed. What its writer leaves to show goes to esito.
QString unitaDellArticolo(const ContestoHost& contesto, CacheLetture* cache,
                          const QString& articolo, const QString& um, FormaRiporto forma,
                          EsitoScrittura& esito) {
    const auto rigaUm = unitaArticolo(contesto, cache, articolo, um);
    if (rigaUm.errore()) {
        // The read's failure goes first, before those the row's writers left so far.
        esito.anteponi(rigaUm.fallimento);
        return letturaFallita(QStringLiteral("MG_ARTBASEUM"));
    }
    if (!rigaUm.trovato() &&
        !tieniFallimenti(esito, nuovaUnitaArticolo(contesto, forma, articolo, um)))
        return QStringLiteral("La Unità di misura <") + um + QStringLiteral("> dell'articolo <") +
               articolo + QStringLiteral("> non è importabile in MG_ARTBASEUM");
    return {};
}

// An article the host knows: its unit row and base price, then its own values. False when the
// row must not be written.
bool completaArticolo(const ContestoHost& contesto, CacheLetture* cache, Dati_Riga_Importata& d,
                      QString& um, EsitoScrittura& esito) {
    const auto unita = cache ? cache->Leggi_CA_UM(kUnitaPredefinita)
                             : LettureImport::Leggi_CA_UM(contesto, kUnitaPredefinita);
    if (unita.errore()) {
        esito = {1, letturaFallita(QStringLiteral("CA_UM")), unita.fallimento};
        return false;
    }
    if (!unita.trovato()) {
        esito = {1, unitaNonCaricata(kUnitaPredefinita)};
        return false;
    }
    if (const QString manca = unitaDellArticolo(contesto, cache, d.Cod_Art, kUnitaPredefinita,
                                                FormaRiporto::Sistema, esito);
        !manca.isEmpty()) {
        esito = rifiutata(esito, manca);
        return false;
    }
    const Lettura<QString> base =
        cache ? cache->Leggi_PZ_PREZZIBASE(d.Cod_Art, d.Listino, QStringLiteral("000"), 0)
              : Leggi_PZ_PREZZIBASE(contesto, d.Cod_Art, d.Listino, QStringLiteral("000"), 0);
    if (base.errore()) {
        esito = rifiutata(esito, letturaFallita(QStringLiteral("PZ_PREZZIBASE")));
        esito.anteponi(base.fallimento);
        return false;
    }
    if (base.trovato()) {
        d.Prezzo = base.valore.trimmed();
        if (prezzoNumero(d.Prezzo) == 0)
            aggiungi(esito.Msg, QStringLiteral("Attenzione Il Prezzo dell'articolo <") + d.Cod_Art +
                                    QStringLiteral("> è uguale a 0"));
    } else if (!tieniFallimenti(esito, nuovoPrezzoBase(contesto, prezzoNumero(d.Prezzo), d.Cod_Art,
                                                       d.Listino))) {
        esito = rifiutata(esito, prezzoNonImportabile(d.Cod_Art));
        return false;
    }
    if (const auto valori = valoriArticolo(contesto, cache, d, um); valori.errore()) {
        // The read's failure goes first, before those the row's writers left so far.
        esito = EsitoScrittura(1, letturaFallita(QStringLiteral("MG_ARTBASE")),
                               valori.fallimento.errore ? std::optional(valori.fallimento)
                                                        : std::nullopt)
                    .conFallimenti(esito);
        return false;
    }
    return true;
}

Lettura<QString> letturaIvaDellaRiga(const ContestoHost& contesto, const QString& iva,
                                     CacheLetture* cache) {
    return cache ? cache->Leggi_CA_IVA(0, iva, 1) : Leggi_CA_IVA(contesto, 0, iva, 1);
}

// The row's VAT code in CA_IVA, created when missing. False when it could not be.
bool codiceIva(const ContestoHost& contesto, CacheLetture* cache, const Dati_Riga_Importata& d,
               EsitoScrittura& esito) {
    if (d.Cod_Iva.isEmpty())
        return true;
    const auto letta = letturaIvaDellaRiga(contesto, d.Cod_Iva, cache);
    if (letta.errore()) {
        // The read's failure goes first, before those the row's writers left so far.
        esito.anteponi(letta.fallimento);
        esito.Salta = 1;
        aggiungi(esito.Msg, letturaFallita(QStringLiteral("CA_IVA")));
        return false;
    }
    const EsitoScrittura creato =
        letta.trovato() ? EsitoScrittura()
                        : creaCodiceIvaDellaRiga(contesto, FormaRiporto::Sistema, d.Cod_Iva);
    esito.conFallimenti(creato);
    esito.Salta = creato.Salta;
    aggiungi(esito.Msg, creato.Msg);
    return esito.Salta == 0;
}

EsitoScrittura scriviRigaImportata(const ContestoHost& contesto, CacheLetture* cache,
                                   Dati_Riga_Importata& dati, const QString& tipoRiga,
                                   const QVariant& articolo, const QVariant& um,
                                   const QString& aggiunta, const EsitoScrittura& esito) {
    Converte_Virgola_in_Punto(dati.Prezzo);
    const auto causaleTipo = causaleTipoDoc(contesto, cache, dati.Cod_Tipodoc);
    if (causaleTipo.errore()) {
        // The read's failure goes first, before those the row's writers left so far.
        return rifiutata(esito, letturaFallita(QStringLiteral("MG_TIPODOC")))
            .anteponi(causaleTipo.fallimento);
    }
    dati.Descrizione += aggiunta;
    const BaseRigaMovimento base{
        .movimento = dati.Prg_Movimento,
        .riga = dati.Num_Riga,
        .tipoRiga = tipoRiga,
        .articolo = articolo,
        .deposito = QStringLiteral("000"),
        .um = um,
        .descrizione = dati.Descrizione,
        .quantita = dati.Quantita,
        .prezzo = dati.Prezzo,
        .valore = importoQuantitaPrezzo(dati.Quantita, dati.Prezzo),
        .iva = nulloSeVuoto(dati.Cod_Iva),
        .contropartita = nulloSeVuoto(dati.Conto),
        .causale = causaleTipo.valore,
        .esercizio = dati.Anno,
    };
    const RigaHost riga = rigaImportata(base, dati.Data, QStringLiteral("Uxem"));
    const EsitoScrittura scritto = scriviRigaMovimento(contesto, riga, FormaRiporto::Import);
    if (scritto.Salta != 0)
        return rifiutata(esito, scritto.Msg).conFallimenti(scritto);
    return esito;
}

} // namespace RigheImportate
