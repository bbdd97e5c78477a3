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

qint16 unitaArticolo(const ContestoHost& contesto, CacheLetture* cache, const QString& articolo,
                     const QString& um) {
    qint16 principale = 0;
    QString moltiplicatore;
    QString divisore;
    return cache ? cache->Leggi_MG_ARTBASEUM(articolo, um, principale, moltiplicatore, divisore)
                 : Leggi_MG_ARTBASEUM(contesto, articolo, um, principale, moltiplicatore, divisore);
}

// The article's description, unit, sales VAT code and revenue account replace the row's, each
// when not Null. False after a read error.
bool valoriArticolo(const ContestoHost& contesto, CacheLetture* cache, Dati_Riga_Importata& d,
                    QString& um) {
    if (!cache)
        return LettureImport::Leggi_MG_ARTBASE(contesto, d.Cod_Art, d.Descrizione, um, d.Cod_Iva,
                                               d.Conto) != Esito::kErroreDb;
    const auto riga = cache->rigaMG_ARTBASE(d.Cod_Art);
    if (!riga.ok()) {
        ValoriHost::riporta(contesto, QStringLiteral("Leggi_MG_ARTBASE"), riga.errore);
        return false;
    }
    if (!riga.valore)
        return true;
    const auto prendi = [&](ArtBase::Colonna colonna, QString& valore) {
        const QVariant v = riga.valore->value(colonna);
        if (!v.isNull())
            valore = v.toString();
    };
    prendi(ArtBase::Des_Articolo, d.Descrizione);
    prendi(ArtBase::cod_um, um);
    prendi(ArtBase::cod_iva_ven, d.Cod_Iva);
    prendi(ArtBase::cod_cpart_ric, d.Conto);
    return true;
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

// The message of a reader that failed (it has shown its own report).
QString letturaFallita(const QString& lettura) {
    return testoRiporto(FormaRiporto::Import, kRoutineMovMagR, QStringLiteral("0"),
                        QStringLiteral("lettura non riuscita in ") + lettura);
}

// The row refused with msg, keeping the reports left so far.
EsitoScrittura rifiutata(const EsitoScrittura& finora, QString msg) {
    return EsitoScrittura(1, std::move(msg)).conRiporti(finora);
}

// Keeps what a master-data writer left to show; true when it wrote its row.
bool tieniRiporti(EsitoScrittura& esito, const EsitoScrittura& scritto) {
    esito.conRiporti(scritto);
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
// refusal stops the row only when prezzoRichiesto (else it is reported). False when the row must
// not be written.
bool creaArticolo(const ContestoHost& contesto, const Dati_Riga_Importata& d, const QString& iva,
                  bool prezzoRichiesto, EsitoScrittura& esito) {
    const EsitoScrittura base = ImportConsorzio::INSERT_MG_ARTBASE(
        contesto, iva, d.Cod_Art, kUnitaPredefinita, d.Descrizione, d.Conto);
    if (!tieniRiporti(esito, base)) {
        esito = rifiutata(esito, base.Msg + QStringLiteral("- ") +
                                     anagraficaNonImportabile(d.Cod_Art, "MG_ARTBASE"));
        return false;
    }
    aggiungi(esito.Msg, base.Msg);
    if (!tieniRiporti(esito,
                      ImportConsorzio::INSERT_MG_ARTICOLI(contesto, d.Cod_Art, d.Descrizione))) {
        esito =
            rifiutata(esito, anagraficaNonImportabile(d.Cod_Art, QStringLiteral("MG_ARTICOLI")));
        return false;
    }
    if (!tieniRiporti(
            esito, ImportConsorzio::INSERT_MG_ARTBASEUM(contesto, d.Cod_Art, kUnitaPredefinita))) {
        esito =
            rifiutata(esito, anagraficaNonImportabile(d.Cod_Art, QStringLiteral("MG_ARTBASEUM")));
        return false;
    }
    if (!tieniRiporti(esito, ImportConsorzio::INSERT_PZ_PREZZIBASE(contesto, prezzoNumero(d.Prezzo),
                                                                   d.Cod_Art, d.Listino))) {
        if (prezzoRichiesto) {
            esito = rifiutata(esito, prezzoNonImportabile(d.Cod_Art));
            return false;
        }
        aggiungi(esito.Msg, prezzoNonImportabile(d.Cod_Art));
    }
    return true;
}

// The article's unit row, made by crea when missing: "" when it is there, else the message of
// what failed. What crea leaves to show goes to esito.
QString unitaDellArticolo(const ContestoHost& contesto, CacheLetture* cache,
                          const QString& articolo, const QString& um,
                          EsitoScrittura (*crea)(const ContestoHost&, const QString&,
                                                 const QString&),
                          EsitoScrittura& esito) {
    const qint16 rigaUm = unitaArticolo(contesto, cache, articolo, um);
    if (rigaUm == Esito::kErroreDb)
        return letturaFallita(QStringLiteral("MG_ARTBASEUM"));
    if (rigaUm != Esito::kTrovato && !tieniRiporti(esito, crea(contesto, articolo, um)))
        return QStringLiteral("La Unità di misura <") + um + QStringLiteral("> dell'articolo <") +
               articolo + QStringLiteral("> non è importabile in MG_ARTBASEUM");
    return {};
}

// An article the host knows: its unit row and base price, then its own values. False when the
// row must not be written.
bool completaArticolo(const ContestoHost& contesto, CacheLetture* cache, Dati_Riga_Importata& d,
                      QString& um, EsitoScrittura& esito) {
    const qint16 unita = cache ? cache->Leggi_CA_UM(kUnitaPredefinita)
                               : LettureImport::Leggi_CA_UM(contesto, kUnitaPredefinita);
    if (unita != Esito::kTrovato) {
        esito = {
            1, unita == Esito::kErroreDb
                   ? letturaFallita(QStringLiteral("CA_UM"))
                   : QStringLiteral("Non è stato possibile caricare in CA_UM l'unità di misura <") +
                         kUnitaPredefinita + u'>'};
        return false;
    }
    if (const QString manca = unitaDellArticolo(contesto, cache, d.Cod_Art, kUnitaPredefinita,
                                                &ImportConsorzio::INSERT_MG_ARTBASEUM, esito);
        !manca.isEmpty()) {
        esito = rifiutata(esito, manca);
        return false;
    }
    const Lettura<QString> base =
        cache ? cache->Leggi_PZ_PREZZIBASE(d.Cod_Art, d.Listino, QStringLiteral("000"), 0)
              : Leggi_PZ_PREZZIBASE(contesto, d.Cod_Art, d.Listino, QStringLiteral("000"), 0);
    if (base.errore()) {
        esito = rifiutata(esito, letturaFallita(QStringLiteral("PZ_PREZZIBASE")));
        return false;
    }
    if (base.trovato()) {
        d.Prezzo = base.valore.trimmed();
        if (prezzoNumero(d.Prezzo) == 0)
            aggiungi(esito.Msg, QStringLiteral("Attenzione Il Prezzo dell'articolo <") + d.Cod_Art +
                                    QStringLiteral("> è uguale a 0"));
    } else if (!tieniRiporti(esito, ImportConsorzio::INSERT_PZ_PREZZIBASE(
                                        contesto, prezzoNumero(d.Prezzo), d.Cod_Art, d.Listino))) {
        esito = rifiutata(esito, prezzoNonImportabile(d.Cod_Art));
        return false;
    }
    if (!valoriArticolo(contesto, cache, d, um)) {
        esito = rifiutata(esito, letturaFallita(QStringLiteral("MG_ARTBASE")));
        return false;
    }
    return true;
}

// The VAT code of a row in CA_IVA, created when missing: what the creation gave (nothing when
// the code was there); nullopt when it could not be read (its reader has reported it).
std::optional<EsitoScrittura> ivaDellaRiga(const ContestoHost& contesto, const QString& iva,
                                           FormaRiporto forma, CacheLetture* cache) {
    const Lettura<QString> letto =
        cache ? cache->Leggi_CA_IVA(0, iva, 1) : Leggi_CA_IVA(contesto, 0, iva, 1);
    if (letto.errore())
        return std::nullopt;
    if (letto.trovato())
        return EsitoScrittura();
    return creaCodiceIvaDellaRiga(contesto, forma, iva);
}

// The row's VAT code in CA_IVA, created when missing. False when it could not be.
bool codiceIva(const ContestoHost& contesto, CacheLetture* cache, const Dati_Riga_Importata& d,
               EsitoScrittura& esito) {
    if (d.Cod_Iva.isEmpty())
        return true;
    const auto creato = ivaDellaRiga(contesto, d.Cod_Iva, FormaRiporto::Sistema, cache);
    if (creato)
        esito.conRiporti(*creato);
    esito.Salta = creato ? creato->Salta : 1;
    aggiungi(esito.Msg, creato ? creato->Msg : letturaFallita(QStringLiteral("CA_IVA")));
    return esito.Salta == 0;
}

EsitoScrittura scriviRigaImportata(const ContestoHost& contesto, CacheLetture* cache,
                                   Dati_Riga_Importata& dati, const QString& tipoRiga,
                                   const QVariant& articolo, const QVariant& um,
                                   const QString& aggiunta, const EsitoScrittura& esito) {
    Converte_Virgola_in_Punto(dati.Prezzo);
    const auto causaleTipo = causaleTipoDoc(contesto, cache, dati.Cod_Tipodoc);
    if (!causaleTipo)
        return rifiutata(esito, letturaFallita(QStringLiteral("MG_TIPODOC")));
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
        .causale = *causaleTipo,
        .esercizio = dati.Anno,
    };
    const RigaHost riga = rigaImportata(base, dati.Data, QStringLiteral("Uxem"));
    const EsitoScrittura scritto = scriviRigaMovimento(contesto, riga, FormaRiporto::Import);
    if (scritto.Salta != 0)
        return rifiutata(esito, scritto.Msg).conRiporti(scritto);
    return esito;
}

} // namespace RigheImportate
