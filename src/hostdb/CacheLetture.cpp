/*
 * Answers repeated lookups of master data from memory, reading a row from the database when it is
 * not kept yet. Each cached table has two stores, one for confirmed rows and one for rows read
 * after the open transaction wrote to that table. A lookup first calls aggiorna, which drops what
 * writes or a change of transaction made stale and returns the store for new rows, and then
 * searches both stores. Over the rows lie decoded values by selector, so that a repeated selector
 * skips the decoding too. AnagraficheLette adds parties remembered from a scan and falls back on
 * the cache for the others.
 */
#include "hostdb/CacheLetture.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/Articoli.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/NazioniLocalita.h"
#include "hostdb/Nomenclature.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "platform/DateInCifre.h"
#include "platform/Db.h"
#include "platform/RigaCorrente.h"
#include "platform/VersioniTabelle.h"

#include <atomic>

namespace {

// Indexed by Tabella, so the names must stand in the order of that enum. The static_assert in
// aggiorna compares the number of entries, not their order.
constexpr QStringView kNomiTabelle[] = {
    u"MG_TIPODOC",     u"CA_CAUMAG",  u"MG_ARTBASE",    u"MG_ARTBASEUM", u"MG_DEPOSITI",
    u"CA_ANAGRAFICHE", u"CA_NAZIONI", u"CA_NOMEN_COMB", u"CO_VETTORI",   u"XX_TAB_CATVINO",
    u"MG_ARTICOLI",    u"CA_UM",      u"CA_IVA",        u"PZ_LISTINI",   u"PZ_PREZZIBASE",
};

// The counts of writes of the cached tables, in the order of kNomiTabelle.
const std::array<const std::atomic<quint64>*, std::size(kNomiTabelle)>& contatori() {
    // Built on the first call and shared by all later ones: the counters are looked up by name
    // once, and afterwards a check costs one load through the pointer.
    static const auto contatori = [] {
        std::array<const std::atomic<quint64>*, std::size(kNomiTabelle)> c{};
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = &VersioniTabelle::contatore(kNomiTabelle[i]);
        return c;
    }();
    return contatori;
}

// Keys made of several codes.
QString chiave(const QString& primo, const QString& secondo) {
    // The separator 0x1f keeps pairs apart that would otherwise run together: "A" with "BC" and
    // "AB" with "C" give different keys.
    QString k;
    k.reserve(primo.size() + 1 + secondo.size());
    k += primo;
    k += QChar(0x1f);
    k += secondo;
    return k;
}

} // namespace

// Rows and what was derived from them go together; a decoded value left behind would outlive its
// row and still be found by valoriConservati.
void CacheLetture::Righe::svuota() {
    perChiave.clear();
    gruppiLetti.clear();
    valori.clear();
    valoriUnita.clear();
    letture.clear();
}

// The recorded write counts stay as they are: they tell when to drop rows, and empty stores agree
// with any count.
void CacheLetture::svuota() {
    for (Righe& r : confermate_)
        r.svuota();
    for (Righe& r : transazione_)
        r.svuota();
}

// Must run before a store is searched, because the search functions do not check whether a row is
// still current. The reference returned is the store where a row read now belongs.
CacheLetture::Righe& CacheLetture::aggiorna(Tabella tabella) {
    static_assert(std::size(kNomiTabelle) == kTabelle);
    const quint64 versione = contatori()[tabella]->load(std::memory_order_relaxed);
    // The count moved since the last look, so a write to this table was recorded; which rows it
    // touched is not known, and both stores of the table are emptied.
    if (versioni_[tabella] != versione) {
        confermate_[tabella].svuota();
        transazione_[tabella].svuota();
        versioni_[tabella] = versione;
    }
    const Transazioni attuale{contesto_.azienda.transazioneCorrente(),
                              contesto_.comune.transazioneCorrente()};
    // A transaction began, ended or gave way to another on one of the two connections. Rows read
    // inside the previous one may have been rolled back, so the transaction stores of all tables
    // are emptied, not just this one's.
    if (attuale != inTransazione_) {
        for (Righe& r : transazione_)
            r.svuota();
        inTransazione_ = attuale;
    }
    // Inside a transaction that has not written the table, its rows are the confirmed ones and may
    // outlast the transaction. Once it has written the table, a row read may be uncommitted and
    // goes to the store that is emptied at its end.
    return attuale.aperta() && scrittaOra(tabella) ? transazione_[tabella] : confermate_[tabella];
}

// A write on either connection counts, since the table name alone does not tell which of the two
// was used.
bool CacheLetture::scrittaOra(Tabella tabella) const {
    return contesto_.azienda.scrittaInTransazione(kNomiTabelle[tabella]) ||
           contesto_.comune.scrittaInTransazione(kNomiTabelle[tabella]);
}

// The transaction store is searched first, so its version of a row wins over the confirmed one.
// The pointer leads into the store and must be used before that store changes.
const QSqlRecord* CacheLetture::trovata(Tabella tabella, const QString& chiave) const {
    for (const Righe* righe : {&transazione_[tabella], &confermate_[tabella]}) {
        const auto r = righe->perChiave.constFind(chiave);
        if (r != righe->perChiave.cend())
            return &*r;
    }
    return nullptr;
}

// Searches in the same order as trovata, so values decoded from a row are put beside the row that
// trovata returns.
CacheLetture::Righe* CacheLetture::deposito(Tabella tabella, const QString& chiave) {
    for (Righe* righe : {&transazione_[tabella], &confermate_[tabella]}) {
        if (righe->perChiave.contains(chiave))
            return righe;
    }
    return nullptr;
}

// When the row is kept but nothing was decoded yet, an empty set of values is created for it,
// which the caller fills selector by selector. nullopt means that the row itself must be read
// first. The pointers are for immediate use, before the stores change again.
std::optional<CacheLetture::ValoriConservati>
CacheLetture::valoriConservati(Tabella tabella, const QString& chiave) {
    // A key has decoded values only in the store that keeps its row: one look finds both.
    for (Righe* righe : {&transazione_[tabella], &confermate_[tabella]}) {
        if (const auto valori = righe->valori.find(chiave); valori != righe->valori.end())
            return ValoriConservati{righe, &*valori};
        if (righe->perChiave.contains(chiave))
            return ValoriConservati{righe, &righe->valori[chiave]};
    }
    return std::nullopt;
}

// Serves a row from the stores or reads it with leggi. A missing row and a failed read are
// returned but not kept, so the next call asks the database again and finds a row added meanwhile.
template <typename Leggi>
Risultato<std::optional<QSqlRecord>> CacheLetture::riga(Tabella tabella, const QString& chiave,
                                                        Leggi leggi) {
    Righe& righe = aggiorna(tabella);
    if (const QSqlRecord* r = trovata(tabella, chiave))
        return {*r, {}};
    auto letta = leggi();
    if (letta.ok() && letta.valore)
        righe.perChiave.insert(chiave, *letta.valore);
    return letta;
}

// The counterpart of riga for tables whose finished result is kept instead of the row. Here the
// key has to contain whatever the result depends on, the selector included. Results other than
// found are not kept.
template <typename Leggi>
Lettura<QString> CacheLetture::lettura(Tabella tabella, const QString& chiave, Leggi leggi) {
    Righe& righe = aggiorna(tabella);
    for (const Righe* r : {&transazione_[tabella], &confermate_[tabella]}) {
        const auto trovata = r->letture.constFind(chiave);
        if (trovata != r->letture.cend())
            return *trovata;
    }
    Lettura<QString> letta = leggi();
    if (letta.trovato())
        righe.letture.insert(chiave, letta);
    return letta;
}

namespace {

// An existence test as the text store keeps it, and back.
Lettura<QString> comeTesto(const Lettura<bool>& letta) {
    // The value can be dropped because the outcome alone says whether the row exists;
    // comeEsistenza rebuilds the bool from it.
    return {letta.esito, {}, letta.fallimento};
}
Lettura<bool> comeEsistenza(const Lettura<QString>& letta) {
    return {letta.esito, letta.trovato(), letta.fallimento};
}

} // namespace

Lettura<bool> CacheLetture::Leggi_MG_ARTICOLI(const QString& codiceArticolo) {
    return comeEsistenza(lettura(Varianti, codiceArticolo, [&] {
        return comeTesto(LettureImport::Leggi_MG_ARTICOLI(contesto_, codiceArticolo));
    }));
}

Lettura<bool> CacheLetture::Leggi_CA_UM(const QString& codiceUm) {
    return comeEsistenza(lettura(UnitaMisura, codiceUm, [&] {
        return comeTesto(LettureImport::Leggi_CA_UM(contesto_, codiceUm));
    }));
}

Lettura<QString> CacheLetture::Leggi_CA_IVA(qint16 modo, const QString& chiave, qint16 selettore) {
    // Modes other than 0 share one key: modes 1 and 2 both give "1" in front. This holds as long
    // as ::Leggi_CA_IVA treats them alike. The selector is part of the key because the text kept
    // is already the one it chose.
    const QString k = QString::number(modo == 0 ? 0 : 1) + QChar(0x1f) +
                      QString::number(selettore) + QChar(0x1f) + chiave;
    return lettura(CodiciIva, k,
                   [&] { return ::Leggi_CA_IVA(contesto_, modo, chiave, selettore); });
}

Lettura<QString> CacheLetture::Leggi_ID_PZ_LISTINI(const QString& codListino, qint16 selettore) {
    return lettura(Listini, chiave(QString::number(selettore), codListino),
                   [&] { return ::Leggi_ID_PZ_LISTINI(contesto_, codListino, selettore); });
}

Lettura<QString> CacheLetture::Leggi_PZ_PREZZIBASE(const QString& codiceArticolo,
                                                   const QString& codiceListino,
                                                   const QString& codiceDeposito,
                                                   qint16 selettore) {
    // The price depends on four values, so all four enter the key: selector, deposit, price list,
    // article. Leaving one out would give one combination the price of another.
    const QString k = chiave(chiave(QString::number(selettore), codiceDeposito),
                             chiave(codiceListino, codiceArticolo));
    return lettura(Prezzi, k, [&] {
        return ::Leggi_PZ_PREZZIBASE(contesto_, codiceArticolo, codiceListino, codiceDeposito,
                                     selettore);
    });
}

Risultato<std::optional<QSqlRecord>> CacheLetture::rigaMG_ARTBASE(const QString& codiceArticolo) {
    return riga(Articoli, codiceArticolo,
                [&] { return ::rigaMG_ARTBASE(contesto_, codiceArticolo); });
}

// The first unit asked of an article brings in all its units with one query, so the following
// units of that article need no further reading. Units not found that way are asked for one at a
// time.
Risultato<std::optional<QSqlRecord>> CacheLetture::rigaMG_ARTBASEUM(const QString& codiceArticolo,
                                                                    const QString& codiceUm) {
    Righe& righe = aggiorna(UnitaArticoli);
    const QString k = chiave(codiceArticolo, codiceUm);
    if (const QSqlRecord* r = trovata(UnitaArticoli, k))
        return {*r, {}};
    // The group may have been read into the confirmed store before the transaction wrote the
    // table, so both places are checked.
    const bool gruppoLetto = righe.gruppiLetti.contains(codiceArticolo) ||
                             confermate_[UnitaArticoli].gruppiLetti.contains(codiceArticolo);
    if (gruppoLetto) {
        // Missing when the article's units were read: it may have been added since.
        auto letta = ::rigaMG_ARTBASEUM(contesto_, codiceArticolo, codiceUm);
        if (letta.ok() && letta.valore)
            righe.perChiave.insert(k, *letta.valore);
        return letta;
    }
    const auto tutte = righeMG_ARTBASEUM(contesto_, codiceArticolo);
    // Returns before the group is marked as read, so a failure leads to a new attempt at the next
    // call.
    if (!tutte.ok())
        return {std::nullopt, tutte.errore};
    // Marked even when the article has no units: later calls then go straight to the query for the
    // single unit.
    righe.gruppiLetti.insert(codiceArticolo);
    for (const QSqlRecord& unita : tutte.valore)
        righe.perChiave.insert(chiave(codiceArticolo, Db::testo(unita.value(ArtBaseUm::cod_um))),
                               unita);
    if (const QSqlRecord* r = trovata(UnitaArticoli, k))
        return {*r, {}};
    // Units compare as the database compares them (letter case aside): ask it.
    auto letta = ::rigaMG_ARTBASEUM(contesto_, codiceArticolo, codiceUm);
    // Kept under the spelling asked for: if the database matches "kg" to a stored "KG", the next
    // request for "kg" is answered from the store.
    if (letta.ok() && letta.valore)
        righe.perChiave.insert(k, *letta.valore);
    return letta;
}

// The key is the one Leggi_CA_ANAGRAFICHE builds for a lookup by cod_anagra, so a row read by
// either method serves the other.
Risultato<std::optional<QSqlRecord>> CacheLetture::rigaCA_ANAGRAFICHE(const QString& codAnagra) {
    // Selector 0 finds the party by cod_anagra.
    return riga(Anagrafiche, chiave(QStringLiteral("0"), codAnagra),
                [&] { return ::rigaCA_ANAGRAFICHE(contesto_, codAnagra, 0); });
}

Risultato<std::optional<QSqlRecord>> CacheLetture::rigaCA_NOMEN_COMB(const QString& codice) {
    return riga(Nomenclature, codice, [&] { return ::rigaCA_NOMEN_COMB(contesto_, codice); });
}

Risultato<std::optional<QSqlRecord>>
CacheLetture::rigaXX_TAB_CATVINO(const QString& codiceCategoria) {
    return riga(CategorieVino, codiceCategoria,
                [&] { return ::rigaXX_TAB_CATVINO(contesto_, codiceCategoria); });
}

Lettura<QString> CacheLetture::Leggi_MG_TIPODOC(qint16 selettore, const QString& codiceTipoDoc) {
    // The range check protects the index into the set of decoded values. Other selectors take the
    // path through riga below and are decoded at each call.
    if (selettore >= 0 && selettore < kSelettoriArticolo) {
        // valoriConservati does not look at the write counts, so stale rows have to be dropped
        // first.
        aggiorna(TipiDoc);
        if (const auto conservati = valoriConservati(TipiDoc, codiceTipoDoc)) {
            auto& valore = (*conservati->valori)[selettore];
            // Filled on the first use with a kept row. For a new code, call one reads the row,
            // call two decodes the selector and keeps it, and call three returns the kept value.
            if (!valore) {
                const Lettura<QString> letta =
                    valoreMG_TIPODOC(conservati->righe->perChiave.value(codiceTipoDoc), selettore);
                // The set of values is shared by tables with different results and holds QVariant,
                // so the text is wrapped here and unwrapped on return.
                valore = Lettura<QVariant>{letta.esito, letta.valore};
            }
            return {valore->esito, valore->valore.toString()};
        }
    }
    const auto r =
        riga(TipiDoc, codiceTipoDoc, [&] { return rigaMG_TIPODOC(contesto_, codiceTipoDoc); });
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_MG_TIPODOC"), r.errore,
                                         QStringLiteral(""));
    return valoreMG_TIPODOC(r.valore, selettore);
}

// Works like Leggi_MG_TIPODOC, but the decoded result is already a QVariant and is kept without
// conversion. A failed read comes back under this routine's name with the value "".
Lettura<QVariant> CacheLetture::Leggi_CA_CAUMAG(const QString& codiceCausale, qint16 selettore) {
    if (selettore >= 0 && selettore < kSelettoriArticolo) {
        aggiorna(Causali);
        if (const auto conservati = valoriConservati(Causali, codiceCausale)) {
            auto& valore = (*conservati->valori)[selettore];
            if (!valore)
                valore =
                    valoreCA_CAUMAG(conservati->righe->perChiave.value(codiceCausale), selettore);
            return *valore;
        }
    }
    const auto r =
        riga(Causali, codiceCausale, [&] { return rigaCA_CAUMAG(contesto_, codiceCausale); });
    if (!r.ok())
        return Lettura<QVariant>::fallita(QStringLiteral("Leggi_CA_CAUMAG"), r.errore,
                                          QStringLiteral(""));
    return valoreCA_CAUMAG(r.valore, selettore);
}

Lettura<QVariant> CacheLetture::Leggi_MG_ArtBase(const QString& codiceArticolo, qint16 selettore) {
    // Selector 6 also depends on a row of XX_TAB_CATVINO, whose writes have their own count. A
    // value kept with the article would survive a change of the category, so it is decoded anew
    // from the two rows.
    const bool conservato = selettore >= 0 && selettore < kSelettoriArticolo && selettore != 6;
    if (conservato) {
        aggiorna(Articoli);
        if (const auto conservati = valoriConservati(Articoli, codiceArticolo)) {
            auto& valore = (*conservati->valori)[selettore];
            if (!valore)
                valore = valoreMG_ArtBase(
                    contesto_, conservati->righe->perChiave.value(codiceArticolo), selettore);
            return *valore;
        }
    }
    const QString routine = QStringLiteral("Leggi_MG_ArtBase");
    const auto r = rigaMG_ARTBASE(codiceArticolo);
    if (!r.ok())
        return Lettura<QVariant>::fallita(routine, r.errore, QStringLiteral(""));
    std::optional<QSqlRecord> categoria;
    // The second row is looked up for selector 6 alone, and not when the article or its category
    // code is missing; valoreMG_ArtBase then gets no category and settles the outcome.
    const auto codice = selettore == 6 ? categoriaMG_ARTBASE(r.valore) : std::nullopt;
    if (codice) {
        // Goes through the cached reader, so articles of the same category share one row.
        auto letta = rigaXX_TAB_CATVINO(*codice);
        if (!letta.ok())
            return Lettura<QVariant>::fallita(routine, letta.errore, QStringLiteral(""));
        categoria = std::move(letta.valore);
    }
    return valoreMG_ArtBase(contesto_, r.valore, selettore, categoria);
}

Lettura<UnitaArticolo> CacheLetture::Leggi_MG_ARTBASEUM(const QString& codiceArticolo,
                                                        const QString& codiceUm,
                                                        qint16 principale) {
    // A unit decoded before: its values, from the store that holds its row.
    aggiorna(UnitaArticoli);
    const QString k = chiave(codiceArticolo, codiceUm);
    const auto decodificati = [&](const Righe& righe) -> std::optional<UnitaArticolo> {
        const auto trovati = righe.valoriUnita.constFind(k);
        if (trovati == righe.valoriUnita.cend())
            return std::nullopt;
        return *trovati;
    };
    if (const Righe* righe = deposito(UnitaArticoli, k))
        if (const auto u = decodificati(*righe))
            return {Esito::kTrovato, *u};
    const auto r = rigaMG_ARTBASEUM(codiceArticolo, codiceUm);
    if (!r.ok())
        return Lettura<UnitaArticolo>::fallita(
            QStringLiteral("Leggi_MG_ARTBASEUM"), r.errore,
            {principale, QStringLiteral(""), QStringLiteral("")});
    // A missing unit is not kept: its result carries the principale of this caller, which another
    // caller may give differently.
    if (!r.valore)
        return valoreMG_ARTBASEUM(r.valore, principale);
    // Found: the row is kept, and so are its decoded values.
    Righe* righe = deposito(UnitaArticoli, k);
    if (!righe)
        return valoreMG_ARTBASEUM(r.valore, principale);
    if (const auto u = decodificati(*righe))
        return {Esito::kTrovato, *u};
    const auto letta = valoreMG_ARTBASEUM(r.valore, principale);
    // Stored beside the row it came from, so that both disappear at the same svuota.
    righe->valoriUnita.insert(k, letta.valore);
    return letta;
}

Lettura<QString> CacheLetture::Leggi_MG_DEPOSITI(qint16 selettore, const QString& codiceDeposito,
                                                 QString valore) {
    // The parameter valore doubles as the fallback: after a failed read it goes back unchanged.
    const auto r =
        riga(Depositi, codiceDeposito, [&] { return rigaMG_DEPOSITI(contesto_, codiceDeposito); });
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_MG_DEPOSITI"), r.errore,
                                         std::move(valore));
    // The decoder works on valore itself, so it has to finish before the text is moved into the
    // result.
    const qint16 esito = valoreMG_DEPOSITI(r.valore, selettore, valore);
    return {esito, std::move(valore)};
}

Lettura<QVariant> CacheLetture::Leggi_CA_ANAGRAFICHE(const QString& codice, qint16 selettore) {
    // The key column follows the selector (98 tax code, 99 VAT number, else cod_anagra).
    const qint16 tipoChiave =
        selettore == kPerCodiceFiscale || selettore == kPerPartitaIva ? selettore : 0;
    // The kind of key comes first so that equal codes of different kinds stay apart: "123" as a
    // VAT number is filed under 99, as a party code under 0.
    const QString k = chiave(QString::number(tipoChiave), codice);
    if (selettore >= 0 && selettore < kSelettoriArticolo) {
        aggiorna(Anagrafiche);
        if (const auto conservati = valoriConservati(Anagrafiche, k)) {
            auto& valore = (*conservati->valori)[selettore];
            if (!valore)
                valore = valoreCA_ANAGRAFICHE(conservati->righe->perChiave.value(k), selettore);
            return *valore;
        }
    }
    const auto r =
        riga(Anagrafiche, k, [&] { return ::rigaCA_ANAGRAFICHE(contesto_, codice, tipoChiave); });
    if (!r.ok())
        return Lettura<QVariant>::fallita(QStringLiteral("Leggi_CA_ANAGRAFICHE"), r.errore,
                                          QStringLiteral(""));
    return valoreCA_ANAGRAFICHE(r.valore, selettore);
}

// Uses the same rows and keys as Leggi_CA_NAZIONI, so a country read by one of the two is ready
// for the other.
Lettura<QString> CacheLetture::Leggi_CA_NAZIONI_CAMPO(const QString& codice, qint16 selettore) {
    const auto r = riga(Nazioni, codice, [&] { return rigaCA_NAZIONI(contesto_, codice); });
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_CA_NAZIONI_CAMPO"), r.errore,
                                         QStringLiteral(""));
    return valoreCA_NAZIONI_CAMPO(r.valore, selettore);
}

// The caller's dati comes in by value and is filled field by field, so a failed read returns it as
// it was given.
Lettura<DatiNazione> CacheLetture::Leggi_CA_NAZIONI(const QString& codice, DatiNazione dati) {
    const auto r = riga(Nazioni, codice, [&] { return rigaCA_NAZIONI(contesto_, codice); });
    if (!r.ok())
        return Lettura<DatiNazione>::fallita(QStringLiteral("Leggi_CA_NAZIONI"), r.errore,
                                             std::move(dati));
    const qint16 esito = valoriCA_NAZIONI(r.valore, dati.iso, dati.area, dati.uic, dati.nome);
    return {esito, std::move(dati)};
}

Lettura<QString> CacheLetture::Leggi_CO_VETTORI(const QString& codVettore, qint16 selettore) {
    const auto r =
        riga(Vettori, codVettore, [&] { return ::rigaCO_VETTORI(contesto_, codVettore); });
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_CO_VETTORI"), r.errore,
                                         QStringLiteral(""));
    return valoreCO_VETTORI(r.valore, selettore);
}

// The position -1 means "not looked up yet". posizioni_ takes its size from colonne_, so colonne_
// must be declared before it in the class.
AnagraficheLette::AnagraficheLette(QList<QLatin1String> colonne)
    : colonne_(std::move(colonne)), posizioni_(colonne_.size(), -1) {}

// Gives the select list for a scan in which the party table has the alias a. cod_anagra comes
// first and the columns follow in list order, which is the layout ricorda expects.
QString AnagraficheLette::colonneScansione() const {
    QString colonne = QStringLiteral("a.cod_anagra");
    for (const QLatin1String c : colonne_)
        colonne += QStringLiteral(", a.") + c;
    return colonne;
}

// Selector 1 is treated as a date, so the first column of the list must be a date column; the
// others are given as trimmed text.
QString AnagraficheLette::valore(int selettore, const QVariant& colonna) const {
    return selettore == 1 ? DateInCifre::aaaammgg(Db::data(colonna)) : Db::testo(colonna).trimmed();
}

// prima is the position of cod_anagra in the scanned row. Null there means that the scan found no
// party for the code, which is remembered as missing. Otherwise the columns follow it: with prima
// 5, selector 1 is read from position 6 and selector 2 from position 7.
void AnagraficheLette::ricorda(const QString& codice, const RigaCorrente& riga, int prima) {
    if (riga.isNull(prima)) {
        lette_.insert(codice, std::nullopt);
        return;
    }
    QStringList valori;
    valori.reserve(colonne_.size());
    for (int i = 0; i < colonne_.size(); ++i)
        valori.append(valore(i + 1, riga.value(prima + 1 + i)));
    lette_.insert(codice, std::move(valori));
}

// Remembered parties are answered first, without the cache and its write counts. A selector
// outside the list still tells whether the party exists, with an empty value.
Lettura<QString> AnagraficheLette::Leggi_CA_ANAGRAFICHE(CacheLetture& cache, const QString& codice,
                                                        qint16 selettore) {
    const bool nellaLista = selettore >= 1 && selettore <= colonne_.size();
    Lettura<QString> l;
    if (const auto letta = lette_.constFind(codice); letta != lette_.constEnd()) {
        if (!*letta)
            l.esito = Esito::kNonTrovato;
        else if (nellaLista)
            l.valore = (**letta)[selettore - 1];
        return l;
    }
    const auto r = cache.rigaCA_ANAGRAFICHE(codice);
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_CA_ANAGRAFICHE"), r.errore);
    if (!r.valore) {
        l.esito = Esito::kNonTrovato;
        return l;
    }
    if (!nellaLista)
        return l;
    // Every kept row has the table's columns in one order: each one is looked up once.
    const QLatin1String nome = colonne_[selettore - 1];
    int& colonna = posizioni_[selettore - 1];
    // The remembered position is used only if the field there still has the expected name;
    // otherwise the column is searched again and the new position kept.
    if (colonna < 0 || r.valore->fieldName(colonna).compare(nome, Qt::CaseInsensitive) != 0)
        colonna = r.valore->indexOf(nome);
    // The same conversion as in ricorda, so a party gives the same text whether it comes from the
    // scan or from the cache.
    l.valore = valore(selettore, r.valore->value(colonna));
    return l;
}
