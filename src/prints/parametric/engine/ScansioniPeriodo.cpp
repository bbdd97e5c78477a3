/*
 * Sums the movement and order rows of a period into the columns of Valori, using the sign each
 * causal holds for each column. Rows come for a single article, or for a whole walk in one read
 * between inizioArticoli and fineArticoli, and are then handed out by article code. Each row
 * passes the tests on its head, then its causal, before its quantities and values are added. The
 * scans never empty Valori first, so the caller must do it; a detail print builds a line after
 * each row counted and empties it then. Repeated lookups are answered from caches, and failures
 * are reported while the scan goes on.
 */
#include "prints/parametric/engine/ScansioniPeriodo.h"

#include "core/Formattazione.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/parametric/engine/PreparaStampaRiga.h"
#include "prints/parametric/output/RigaParametrica.h"
#include "prints/parametric/readers/LettureCausali.h"

#include <QVariant>

namespace StampeParametriche {

namespace {

const QString kRoutineMovimenti = QStringLiteral("Esamina_MG_MOVMAGR");
const QString kRoutineOrdini = QStringLiteral("Esamina_OR_ORDINIR");
// The value of unloads to customers signs the contract value and the cost of goods sold.
constexpr int kPosizioneScarichiClienti = 85;

// A missing number counts as zero, so the callers need no separate test for null columns.
Decimale numeroPeriodo(const std::optional<double>& valore) {
    return valore ? Decimale::daNumero(*valore) : Decimale{};
}

// "+" at the position adds, "-" subtracts, anything else leaves the column.
void applicaSegnoPeriodo(ValoriCodici& valori, const QString& flag, int codice,
                         const Decimale& importo, int posizione = 0) {
    // Codes count from 1 and the flag string from 0, so code 74 reads character 73. With posizione
    // given, the sign comes from there but the column stays codice: code 41 with position 85 reads
    // character 84 and changes column 41. The flag must be long enough for the position asked.
    const QChar segno = flag.at((posizione ? posizione : codice) - 1);
    if (segno == u'+')
        valori[codice] += importo;
    else if (segno == u'-')
        valori[codice] -= importo;
}

// A column against the code typed: the head's value, Null failing.
bool agenteEscludePeriodo(const SelezioniRun& s, const RigaPeriodo& riga) {
    if (!s.Solo_Agente)
        return false;
    // Kinds A and C drop a row whose agent is missing or differs from the chosen one.
    if (s.Tp_Ag == u"A")
        return !riga.cod_agente || *riga.cod_agente != s.Codice_Ag;
    if (s.Tp_Ag == u"C")
        return !riga.cod_agente_ca || *riga.cod_agente_ca != s.Codice_Ag;
    // Kind N works the other way round: it keeps only the rows where cod_agente_ca is missing.
    if (s.Tp_Ag == u"N")
        return riga.cod_agente_ca.has_value();
    return false;
}

} // namespace

// Gives the first day of the pass and the day after its last one. With 20240301 to 20240331 and a
// pass for 2023, the result is 1 March 2023 and 1 April 2023. The dates move only when okEsPre is
// set and the year differs from the chosen one.
std::pair<QDate, QDate> periodoPassata(const ContestoStampa& c, bool okEsPre, const QString& anno) {
    QString da = c.stato.Data_Da;
    QString a = c.stato.Data_A;
    if (okEsPre && anno != c.sel.Anno_Sel) {
        da.replace(0, 4, anno.left(4));
        a.replace(0, 4, anno.left(4));
    }
    const QString formato = QStringLiteral("yyyyMMdd");
    // The end is the day after, so that a row dated on the last day with a time of day can still
    // fall inside.
    return {QDate::fromString(da, formato), QDate::fromString(a, formato).addDays(1)};
}

void ScansioniPeriodo::inizioArticoli(ArticoliScansione articoli) {
    // Rows and prices already read belong to the former article set and must go before the new one
    // is stored.
    fineArticoli();
    articoli_ = std::move(articoli);
    // Decided once for the walk, so all its grouped reads ask for the same columns.
    lineeLette_ = lineeLegonoRigaCorrente(c_);
}

// Drops what depends on the article set; causals, party groups, contracts and last costs stay for
// the next walk. Pointers obtained from righeArticolo must not be used after this.
void ScansioniPeriodo::fineArticoli() {
    articoli_.reset();
    movimenti_.clear();
    ordini_.reset();
    prezziContratti_.clear();
    righeDelCodice_ = false;
    righeLette_.clear();
}

// Reads a causal's flags once and then answers from memory. An answer without error is kept,
// whatever it is; a failed read is not, so the next row with that causal tries again.
Lettura<QString> ScansioniPeriodo::flagCausaleMagazzino(const QString& causale) {
    const auto trovata = causaliMagazzino_.constFind(causale);
    if (trovata != causaliMagazzino_.constEnd())
        return *trovata;
    auto letta = Leggi_CA_CAUMAG(c_.host, causale);
    if (!letta.errore())
        causaliMagazzino_.insert(causale, letta);
    return letta;
}

// Works as for the stock causals but with its own map, because the same code may mean different
// flags in the two tables.
Lettura<QString> ScansioniPeriodo::flagCausaleOrdine(const QString& causale) {
    const auto trovata = causaliOrdine_.constFind(causale);
    if (trovata != causaliOrdine_.constEnd())
        return *trovata;
    auto letta = Leggi_OR_CAUMAG(c_.host, causale);
    if (!letta.errore())
        causaliOrdine_.insert(causale, letta);
    return letta;
}

// Gives the supplier of the current article. A null supplier in the walk's row is answered as not
// found.
Lettura<QVariant> ScansioniPeriodo::fornitoreArticolo() {
    // The walk's article row holds it unless operation 3 has written suppliers since.
    if (!articoli_ || fornitoriScritti_ || !c_.righe.articolo)
        return c_.cache.Leggi_MG_ArtBase(codiceArticolo(), 21);
    const QVariant fornitore = c_.articolo(c_.colonne.Cod_Fornitore);
    if (ValoriHost::nullo(fornitore))
        return {Esito::kNonTrovato, QVariant()};
    return {Esito::kTrovato, fornitore};
}

QString ScansioniPeriodo::codiceArticolo() const {
    return Db::testo(c_.articolo(c_.colonne.Cod_Art));
}

// Returns the current article's rows, reading them first if needed. The pointer leads into this
// object's own storage, so it should be used before the next call. It is not const because the
// special operations change prices and values in the rows.
Lettura<RigheArticolo*> ScansioniPeriodo::righeArticolo(OrigineRighe origine, const QDate& inizio,
                                                        const QDate& dopoFine) {
    const QString& routine =
        origine == OrigineRighe::Movimenti ? kRoutineMovimenti : kRoutineOrdini;
    // Only movements can be asked for by description, for articles whose ind_tiporiga is C; orders
    // are always read by code.
    const bool perDescrizione = origine == OrigineRighe::Movimenti &&
                                Db::testo(c_.articolo(c_.colonne.ind_tiporiga)) == u"C";
    RichiestaRighe richiesta;
    richiesta.origine = origine;
    richiesta.inizio = inizio;
    richiesta.dopoFine = dopoFine;
    richiesta.deposito = c_.stato.CodDepSel;
    richiesta.perDescrizione = perDescrizione;
    // Outside a walk the article is read alone on each call and nothing is kept for later. A
    // failure here gives a null pointer, which the scans treat as no rows.
    if (!articoli_) {
        richiesta.codice = codiceArticolo();
        richiesta.descrizione = Db::testo(c_.articolo(c_.colonne.Des_Articolo));
        richiesta.tipoRiga = QStringLiteral("C");
        richiesta.linea = lineeLegonoRigaCorrente(c_);
        auto lette = leggiRighePeriodo(c_.host.azienda, routine, richiesta);
        if (lette.errore())
            return lette.fallitaCome<RigheArticolo*>(nullptr);
        righeLette_ = std::move(lette.valore[QString()]);
        return {Esito::kTrovato, &righeLette_};
    }
    // Orders need a single set, since their scan asks for the same period in both passes.
    // Movements are kept by start date, because the pass for the year before has other dates, and
    // each period has one set by code and one by description, filled on first need.
    std::optional<QHash<QString, RigheArticolo>>* gruppi = &ordini_;
    if (origine == OrigineRighe::Movimenti) {
        PeriodoLetto& periodo = movimenti_[inizio.toString(Qt::ISODate)];
        gruppi = perDescrizione ? &periodo.perDescrizione : &periodo.perCodice;
    }
    std::optional<Fallimento> fallimento;
    if (!*gruppi) {
        richiesta.articoli = articoli_->condizione;
        richiesta.valoriArticoli = articoli_->valori;
        richiesta.linea = lineeLette_;
        auto lette = leggiRighePeriodo(c_.host.azienda, routine, richiesta);
        // The set is stored even when the read failed. The failure is then returned for this
        // article only, and the following ones use whatever rows arrived without repeating the
        // query.
        gruppi->emplace(std::move(lette.valore));
        if (lette.errore())
            fallimento = std::move(lette.fallimento);
    }
    // An article without rows gets the emptied righeLette_, so inside a walk the pointer is never
    // null.
    RigheArticolo* righe = &righeLette_;
    const auto trovate = (*gruppi)->find(codiceArticolo());
    if (trovate == (*gruppi)->end())
        righeLette_.clear();
    else
        righe = &*trovate;
    if (fallimento)
        return Lettura<RigheArticolo*>::fallita(std::move(*fallimento), righe);
    return {Esito::kTrovato, righe};
}

Lettura<QString> ScansioniPeriodo::gruppoParte(const QString& tipo, const QString& codice) {
    // The separator keeps kind and code apart: without it, kind C with code 12 and a kind C1 with
    // code 2 would share the key C12.
    const QString chiave = tipo + u'\x1f' + codice;
    const auto trovato = gruppi_.constFind(chiave);
    if (trovato != gruppi_.constEnd())
        return {Esito::kTrovato, *trovato};
    const Lettura<QString> r = Leggi_CO_CLIFOR(c_.host, codice, 15, tipo);
    if (r.errore())
        return r.fallitaCome<QString>();
    // A party that is not found is remembered with an empty group, so it is not looked up again.
    // Failures are not remembered.
    const QString gruppo = r.trovato() ? r.valore : QString();
    gruppi_.insert(chiave, gruppo);
    return {Esito::kTrovato, gruppo};
}

Lettura<QString> ScansioniPeriodo::contrattoParte(const QString& tipo, const QString& codice) {
    const QString chiave = tipo + u'\x1f' + codice;
    const auto trovato = contratti_.constFind(chiave);
    if (trovato != contratti_.constEnd())
        return *trovato;
    // The whole answer is cached, so a party without a contract is remembered as such and not
    // queried for each of its rows.
    const Lettura<QString> r = Leggi_PZ_CONTRATTO(c_.host, tipo, codice);
    if (!r.errore())
        contratti_.insert(chiave, r);
    return r;
}

// The party's nation and group tests; true drops the row. With no kind chosen the group is
// looked up under the head's kind. A value that cannot be read counts as "", its failure added
// to perse.
bool ScansioniPeriodo::testataEsclusa(const RigaPeriodo& riga, bool ordini,
                                      std::vector<Fallimento>& perse) {
    const SelezioniRun& s = c_.sel;
    const QString parte = riga.cod_clifor_c.value_or(QString());
    if (s.Solo_Cli_For) {
        // A movement without a party is dropped as soon as a party filter is on. An order without
        // one goes on to the tests below with an empty code.
        if (!ordini && !riga.cod_clifor_c)
            return true;
        if (!s.Tp_CF.isEmpty() && riga.ind_clifor_c != s.Tp_CF)
            return true;
        if (!s.Codice_CF.isEmpty() && parte != s.Codice_CF)
            return true;
    }
    if (!s.Serie_Doc.isEmpty() && riga.sig_serie_doc.trimmed() != s.Serie_Doc)
        return true;
    if (!ordini) {
        if (s.Solo_Omaggi) {
            if (!riga.cod_tipoomag)
                return true;
            // The first two characters hold the gift type. TT accepts any type, but a row with no
            // type at all has already been dropped.
            const QString scelto = s.Omaggi_Sel.left(2);
            if (scelto != u"TT" && scelto != *riga.cod_tipoomag)
                return true;
        }
        // For movements the document type is the trimmed text before the first bar, so "AB | text"
        // gives AB. For orders it is the first three characters of the choice.
        if (s.Solo_Doc && riga.tipoDocumento != s.Doc_Sel.section(u'|', 0, 0).trimmed())
            return true;
        if (!s.Stato_Doc.isEmpty() && (!riga.cod_stato_doc || *riga.cod_stato_doc != s.Stato_Doc))
            return true;
        // Only values strictly below zero stay; a missing value counts as zero and is dropped.
        if (c_.sel.Solo_Val_Merce_Negativa && !(numeroPeriodo(riga.val_merce_doc) < Decimale{}))
            return true;
    } else if (s.Solo_Doc && riga.tipoDocumento != s.Doc_Sel.left(3)) {
        return true;
    }
    if (agenteEscludePeriodo(s, riga))
        return true;
    // The nation and group tests below apply only when the print is limited by party.
    if (!s.Solo_Cli_For)
        return false;
    // Turn 0 tests the nation and turn 1 the group. An empty code skips its turn, and the row must
    // pass both.
    for (int i = 0; i < 2; ++i) {
        if (s.Codice_Na_Gr[i].isEmpty())
            continue;
        QString valore;
        if (i == 0) {
            const Lettura<QVariant> n = c_.cache.Leggi_CA_ANAGRAFICHE(parte, 3);
            if (n.errore())
                perse.push_back(n.fallimento);
            valore = n.trovato() ? n.valore.toString() : QString();
        } else {
            const Lettura<QString> g =
                gruppoParte(s.Tp_CF.isEmpty() ? riga.ind_clifor_c : s.Tp_CF, parte);
            if (g.errore())
                perse.push_back(g.fallimento);
            valore = g.valore;
        }
        // With IT chosen, the excluding form drops parties whose value is IT and the plain form
        // drops all others. A value that could not be read counts as different from IT, so it
        // passes the first form and fails the second.
        if (s.Na_Gr_Esclusa[i] ? valore == s.Codice_Na_Gr[i] : valore != s.Codice_Na_Gr[i])
            return true;
    }
    return false;
}

// Keeps each article's last cost after the first good read. Operation 7 removes the entry when it
// writes a cost, so the next request reads the table again.
Lettura<QString> ScansioniPeriodo::ultimoCosto(const QString& articolo) {
    const auto trovato = ultimiCosti_.constFind(articolo);
    if (trovato != ultimiCosti_.constEnd())
        return {Esito::kTrovato, *trovato};
    const Lettura<QString> costo = Leggi_MG_CONART(c_, 1, articolo);
    if (!costo.errore())
        ultimiCosti_.insert(articolo, costo.valore);
    return costo;
}

// Tries the contract price, then the row's price list, then the row's own Val_Merce. Failures go
// to perse and the next source is tried, so a value always comes back.
Decimale ScansioniPeriodo::valoreContratto(const RigaPeriodo& riga,
                                           std::vector<Fallimento>& perse) {
    const QString& articolo = riga.Cod_Art;
    const QString quantita = numeroPeriodo(riga.Qta_Merce).testo();
    Decimale v;
    bool trovato = false;
    const Lettura<QString> contratto =
        contrattoParte(riga.ind_clifor_c, riga.cod_clifor_c.value_or(QString()));
    if (contratto.errore())
        perse.push_back(contratto.fallimento);
    // The prices read in bulk cover the walk's articles and are looked up by the current article's
    // code, so they serve only when righeDelCodice_ is set. That flag is set only while articoli_
    // holds a set, which prezziDelContratto needs because it dereferences it.
    const std::optional<QHash<QString, PrezzoContratto>>* delContratto =
        contratto.trovato() && righeDelCodice_ ? &prezziDelContratto(contratto.valore) : nullptr;
    if (delContratto && *delContratto) {
        // An article with no price in the contract is passed on as nullopt, and the answer decides
        // whether the price list is tried.
        const auto letto = (*delContratto)->constFind(codiceArticolo());
        const Lettura<Decimale> valore = valorePZ_PREZZI_CONTRATTI(
            letto == (*delContratto)->constEnd() ? std::nullopt
                                                 : std::optional<PrezzoContratto>(*letto),
            quantita);
        if (valore.errore())
            perse.push_back(valore.fallimento);
        trovato = valore.trovato();
        if (trovato)
            v = valore.valore;
    } else if (contratto.trovato()) {
        // The quantity is part of the key because the stored result is a value for that quantity,
        // not a unit price.
        const QString chiave = contratto.valore + u'\x1f' + articolo + u'\x1f' + quantita;
        auto prezzo = prezziContratto_.constFind(chiave);
        if (prezzo == prezziContratto_.constEnd()) {
            const Lettura<Decimale> letto =
                Leggi_PZ_PREZZI_CONTRATTI(c_.host, contratto.valore, articolo, quantita);
            if (letto.errore())
                perse.push_back(letto.fallimento);
            // The outcome is stored even after a failure, so the failure is added to perse once
            // for this key and later counts as no price found.
            prezzo = prezziContratto_.insert(chiave, {letto.esito, letto.valore});
        }
        trovato = prezzo->first == Esito::kTrovato;
        if (trovato)
            v = prezzo->second;
    }
    // The price list is used only when no contract price was found: 3 pieces at 2.50 give 7.50. A
    // contract value of zero does not lead here but goes straight to the row's own value.
    if (!trovato && riga.cod_listino) {
        const Lettura<QString> p = c_.prezzoListino(articolo, *riga.cod_listino, 0);
        if (p.errore())
            perse.push_back(p.fallimento);
        const double prezzo = Decimale::daTesto(p.valore).value_or(Decimale{}).numero();
        v = Decimale::daNumero(Arrotonda_Due_Decimali(riga.Qta_Merce.value_or(0) * prezzo));
    }
    // A zero result from any source is replaced by the value written on the row.
    if (v.zero())
        v = numeroPeriodo(riga.Val_Merce);
    return v;
}

// Reads the prices of one contract for all the walk's articles at the first request. The reference
// leads into the cache, so it should be used before another contract is inserted.
const std::optional<QHash<QString, PrezzoContratto>>&
ScansioniPeriodo::prezziDelContratto(const QString& contratto) {
    const auto letti = prezziContratti_.constFind(contratto);
    if (letti != prezziContratti_.constEnd())
        return *letti;
    // The join to MG_ARTBASE is needed because the walk's condition is written on the alias a. The
    // contract stays the first parameter, as its placeholder comes before those of the condition.
    QString sql = QStringLiteral(
        "SELECT a.Cod_Art, p.Prz_Merce, p.prc_sconto1, p.prc_sconto2, p.prc_sconto3, "
        "p.prc_sconto4 FROM MG_ARTBASE a JOIN PZ_PREZZICONTR p ON p.cod_art_base = a.cod_art "
        "WHERE p.cod_contratto = ?");
    Parametri parametri{contratto};
    if (!articoli_->condizione.isEmpty()) {
        sql += QStringLiteral(" AND ") + articoli_->condizione;
        parametri += articoli_->valori;
    }
    // Only the first row met for an article is kept, so this order decides the price: an article
    // listed at 4 and at 5 keeps 4, and equal prices are decided by the discounts.
    sql += QStringLiteral(" ORDER BY a.Cod_Art, p.Prz_Merce, p.prc_sconto1, p.prc_sconto2, "
                          "p.prc_sconto3, p.prc_sconto4");
    QHash<QString, PrezzoContratto> prezzi;
    // 0 article, 1 Prz_Merce, 2-5 prc_sconto1 to 4
    const DbError errore =
        c_.host.azienda.scorriQuery(sql, parametri, [&prezzi](const RigaCorrente& q) {
            const QString articolo = q.testo(0);
            if (!prezzi.contains(articolo))
                prezzi.insert(articolo,
                              {q.value(1), {q.value(2), q.value(3), q.value(4), q.value(5)}});
            return true;
        });
    // After a failure each article is read on its own.
    return *prezziContratti_.insert(contratto,
                                    errore.ok() ? std::optional(std::move(prezzi)) : std::nullopt);
}

// Multiplies the row's quantity by the unit cost of the chosen basis. The last cost is looked up
// by the row's own article, while the standard cost and the list price belong to the article being
// walked.
Decimale ScansioniPeriodo::costoVenduto(const RigaPeriodo& riga, std::vector<Fallimento>& perse) {
    Decimale costo;
    switch (c_.stato.Base_Costo_Venduto) {
    case kCostoUltimoAcquisto: {
        const Lettura<QString> ultimo = ultimoCosto(riga.Cod_Art);
        if (ultimo.errore())
            perse.push_back(ultimo.fallimento);
        costo = Decimale::daTesto(ultimo.valore).value_or(Decimale{});
        break;
    }
    case kCostoStandard: {
        const QVariant standard = c_.articolo(c_.colonne.val_costo_std);
        costo = ValoriHost::nullo(standard) ? Decimale{} : Decimale::daNumero(standard.toDouble());
        break;
    }
    case kCostoListino: {
        const Lettura<QString> listino =
            c_.prezzoListino(codiceArticolo(), c_.stato.Listini_Stampa[0], 0);
        if (listino.errore())
            perse.push_back(listino.fallimento);
        costo = Decimale::daTesto(listino.valore).value_or(Decimale{});
        break;
    }
    default:
        break; // no basis: the row's own value
    }
    // A quantity of 4 at cost 1.25 gives 5.00. With no basis, no cost found or no quantity the
    // product is zero, and the row's own value takes its place.
    Decimale v = Decimale::daNumero(
        Arrotonda_Due_Decimali(numeroPeriodo(riga.Qta_Merce).numero() * costo.numero()));
    if (v.zero())
        v = numeroPeriodo(riga.Val_Merce);
    return v;
}

// Writes the given columns to the movement row, then brings the row in memory into line. The keys
// of valori go into the statement as column names, so they must be fixed names from the code, and
// at least one is needed; the values are bound.
DbError ScansioniPeriodo::salvaRigaMovimento(RigaPeriodo& riga, const QVariantMap& valori) {
    QStringList assegnazioni;
    Parametri parametri;
    for (auto it = valori.cbegin(); it != valori.cend(); ++it) {
        assegnazioni << it.key() + QStringLiteral(" = ?");
        parametri << it.value();
    }
    // The two keys of the row come last, because their placeholders follow those of the
    // assignments.
    parametri << riga.prg << riga.prgRiga;
    const auto r = c_.host.azienda.esegui(QStringLiteral("UPDATE MG_MOVMAGR SET ") +
                                              assegnazioni.join(QStringLiteral(", ")) +
                                              QStringLiteral(" WHERE prg_movimento = ? AND "
                                                             "prg_movimento_riga = ?"),
                                          parametri);
    // On failure the row in memory keeps its old figures and so still agrees with the table.
    if (!r.ok())
        return r.errore;
    // The columns the scan reads again.
    const std::pair<const char*, std::optional<double>*> lette[] = {
        {"Prz_Merce", &riga.Prz_Merce},
        {"Val_Merce", &riga.Val_Merce},
        {"val_merce_doc", &riga.val_merce_doc},
    };
    // The scan goes on to sum these figures from the row in memory, so without this step the line
    // would show the amounts from before the update.
    for (const auto& [nome, colonna] : lette) {
        const auto scritta = valori.constFind(QString::fromLatin1(nome));
        if (scritta != valori.cend())
            *colonna = scritta->toDouble();
    }
    return {};
}

// A failed write is reported and the scan goes on with the old figures of the row.
void ScansioniPeriodo::aggiornaRigaMovimento(RigaPeriodo& riga, const QVariantMap& valori) {
    if (const DbError salvata = salvaRigaMovimento(riga, valori); !salvata.ok())
        riporta(c_.host, Fallimento{kRoutineMovimenti, salvata});
}

// Applies the maintenance operation chosen in Lav_Scelta to one movement row, writing to the
// database during the print. It runs for each row whose head passed the filters, before the
// causal's flags are looked at, so rows that add nothing to the columns are treated too.
void ScansioniPeriodo::operazioneSpeciale(RigaPeriodo& riga) {
    const qint16 operazione = c_.stato.Lav_Scelta;
    const QString& causale = riga.causale;
    const QString& articolo = riga.Cod_Art;
    const Decimale prezzo = numeroPeriodo(riga.Prz_Merce);
    const Decimale qta = numeroPeriodo(riga.Qta_Merce);
    const Decimale valoreDoc = numeroPeriodo(riga.val_merce_doc);
    switch (operazione) {
    // Fills a missing price from the document value: 20.00 over 8 pieces gives 2.50. The test on
    // the quantity also prevents a division by zero.
    case 1:
        if (prezzo.zero() && !valoreDoc.zero() && !qta.zero())
            aggiornaRigaMovimento(riga,
                                  {{QStringLiteral("Prz_Merce"),
                                    Arrotonda_Due_Decimali(valoreDoc.numero() / qta.numero())}});
        return;
    // Both operations price rows of causal 001 that have a quantity but no price; 2 takes the
    // price from the list in Lis_Ult_Costo, 6 from the standard cost.
    case 2:
    case 6: {
        if (!prezzo.zero() || qta.zero() || causale != u"001")
            return;
        QString p;
        if (operazione == 2) {
            if (c_.stato.Lis_Ult_Costo.isEmpty())
                return;
            const Lettura<QString> listino = c_.prezzoListino(articolo, c_.stato.Lis_Ult_Costo, 0);
            if (listino.errore())
                riporta(c_.host, listino.fallimento);
            p = listino.valore;
        } else {
            const QVariant standard = c_.articolo(c_.colonne.val_costo_std);
            if (ValoriHost::nullo(standard)) {
                riporta(c_.dialoghi(),
                        Fallimento{kRoutineMovimenti, DbError::usoNonValidoDiNull()});
                return;
            }
            p = Decimale::daNumero(standard.toDouble()).testo();
        }
        // Text that is not a number, or a price of 0, leaves the row untouched.
        const auto nuovo = Decimale::daTesto(p);
        if (!nuovo || p == u"0")
            return;
        // The price is stored as found and only the product is rounded: 3 pieces at 2.50 write
        // 7.50 into all the value columns.
        const double valore = Arrotonda_Due_Decimali(qta.numero() * nuovo->numero());
        aggiornaRigaMovimento(riga, {{QStringLiteral("Prz_Merce"), nuovo->numero()},
                                     {QStringLiteral("Val_Merce"), valore},
                                     {QStringLiteral("val_merce_doc"), valore},
                                     {QStringLiteral("val_importo_doc"), valore},
                                     {QStringLiteral("val_merce_nosp_doc"), valore}});
        return;
    }
    // Gives an article its supplier from the party of a row with causal 010. Only a supplier
    // answered as not found is filled in, so an existing one is never replaced.
    case 3: {
        if (causale != u"010")
            return;
        const Lettura<QVariant> fornitore = c_.cache.Leggi_MG_ArtBase(articolo, 21);
        if (fornitore.errore())
            riporta(c_.cache.contesto(), fornitore.fallimento);
        if (fornitore.esito != Esito::kNonTrovato)
            return;
        // From here on the article rows the walk has read may hold an outdated supplier, so
        // fornitoreArticolo stops using them.
        fornitoriScritti_ = true;
        const auto r = c_.host.azienda.esegui(
            QStringLiteral("UPDATE MG_ARTBASE SET cod_fornitore = ? WHERE cod_art = ?"),
            {riga.cod_clifor_c.value_or(QString()), articolo});
        if (!r.ok())
            riporta(c_.host, Fallimento{kRoutineMovimenti, r.errore});
        return;
    }
    // Writes the price of a row with causal 001 as last purchase cost when the cost read is 0.
    // Once a cost is written, later rows find it and leave it alone, so the first suitable row
    // decides.
    case 7: {
        if (causale != u"001" || !(prezzo > Decimale{}))
            return;
        const Lettura<QString> ultimo = ultimoCosto(articolo);
        if (ultimo.errore())
            riporta(c_.host, ultimo.fallimento);
        if (ultimo.valore != u"0")
            return;
        const auto r = c_.host.azienda.esegui(
            QStringLiteral("UPDATE MG_CONART SET val_uca_acquis = ? WHERE cod_art = ? AND "
                           "num_esercizio = ? AND cod_dep = ?"),
            {prezzo.numero(), articolo, c_.sel.Anno_Sel, c_.stato.CodDepSel});
        // The cached 0 must go, or the following rows of the article would still see no cost and
        // write again.
        ultimiCosti_.remove(articolo);
        if (!r.ok())
            riporta(c_.host, Fallimento{kRoutineMovimenti, r.errore});
        return;
    }
    default:
        return;
    }
}

// Puts a row and its head where the line builder reads them. A row without linea leaves the
// previous ones in place.
void ScansioniPeriodo::rigaCorrente(OrigineRighe origine, const RigaPeriodo& riga) {
    if (riga.linea.empty())
        return; // the lines read neither
    c_.righe.riga = recordRiga(origine, riga);
    c_.righe.testata = recordTestata(origine, riga);
}

// In a detail print, closes the previous article with rule and partial totals. It must run before
// the new article's first line is built: with rows A, A, B the totals of A come out when B
// arrives. The very first article is only recorded.
void ScansioniPeriodo::cambioArticoloDettaglio(const QString& articolo) {
    StatoFrmZqQXSTAR& s = c_.stato;
    if (s.Ult_Art.isEmpty()) {
        s.Ult_Art = articolo;
    } else if (s.Ult_Art != articolo) {
        if (s.Riga_Sep == 1) {
            QString regole = s.Intesta[kRigaRegole];
            Stampa_Riga(c_, regole);
        }
        Stampa_Totali(c_, 0);
        s.Ult_Art = articolo;
    }
}

// Gives the row's quantity, or the fulfilled one, converted with the row's multiplier and divisor.
// If the conversion fails the quantity counts as zero and the rest of the row is still used.
Decimale ScansioniPeriodo::quantitaArticolo(const RigaPeriodo& riga, std::vector<Fallimento>& perse,
                                            bool evasa) {
    Decimale q;
    if (auto fallimento = quantitaNellUnita(evasa ? riga.Qta_evasa : riga.Qta_Merce,
                                            riga.moltiplicatore, riga.divisore, q)) {
        perse.push_back(std::move(*fallimento));
        return Decimale{};
    }
    return q;
}

// Adds the movements of the current article to Valori. nienteTrovato becomes 1 only when no rows
// were read; rows that were all dropped by the filters leave it at 0.
void ScansioniPeriodo::Esamina_MG_MOVMAGR(qint16& nienteTrovato, qint16& Segnalato, qint16& Ok_Ord,
                                          const QString& Anno) {
    nienteTrovato = 0;
    StatoFrmZqQXSTAR& s = c_.stato;
    s.Origine_Dati = kDaMovimenti;
    const auto [inizio, dopoFine] = periodoPassata(c_, c_.sel.Ok_Es_Pre, Anno);
    const Lettura<RigheArticolo*> lette = righeArticolo(OrigineRighe::Movimenti, inizio, dopoFine);
    // A failure does not end the scan by itself: any rows returned with it are still counted.
    if (lette.errore())
        riporta(c_.host, lette.fallimento);
    RigheArticolo* righe = lette.valore;
    if (!righe || righe->empty()) {
        nienteTrovato = 1;
        return;
    }
    const QString codiceArticolo = this->codiceArticolo();
    const bool dettaglio = c_.sel.Stampa_Mov_Mag;
    // Articles of kind C can collect rows of other codes through their description, so the
    // contract prices held by article code are not used for them.
    righeDelCodice_ = articoli_ && Db::testo(c_.articolo(c_.colonne.ind_tiporiga)) != u"C";
    // Out of a detail print the lines read the last row counted, once the rows are done.
    const RigaPeriodo* ultima = nullptr;
    for (RigaPeriodo& riga : *righe) {
        if (!riga.conTestata)
            continue;
        std::vector<Fallimento> perse;
        const bool esclusa = testataEsclusa(riga, false, perse);
        riporta(c_.host, perse);
        if (esclusa)
            continue;
        // Must come before price and value are read below, so that figures just written by the
        // operation are the ones summed.
        operazioneSpeciale(riga);
        const Lettura<QString> causale = flagCausaleMagazzino(riga.causale);
        if (causale.errore())
            riporta(c_.host, causale.fallimento);
        const QString& flag = causale.valore;
        // A causal with all flags at zero, or with 3 in its function position, takes no part in
        // the print, so its rows give neither sums nor a detail line.
        if (flag == QString(kLunghezzaFlagMagazzino, u'0') ||
            flag.at(kPosizioneFunzioneCausale - 1) == u'3')
            continue;
        if (dettaglio) {
            rigaCorrente(OrigineRighe::Movimenti, riga);
            cambioArticoloDettaglio(codiceArticolo);
        } else {
            // The pointer stays good because the list of rows does not change during the loop.
            ultima = &riga;
        }
        const Decimale qta = numeroPeriodo(riga.Qta_Merce);
        const Decimale prezzo = numeroPeriodo(riga.Prz_Merce);
        const Decimale valore = numeroPeriodo(riga.Val_Merce);
        // A row with neither quantity nor document value adds nothing to the signed columns, but
        // its free quantities below still count.
        if (!qta.zero() || !numeroPeriodo(riga.val_merce_doc).zero()) {
            if (s.Con_Val_Contratto == 1) {
                perse.clear();
                const Decimale contratto = valoreContratto(riga, perse);
                riporta(c_.host, perse);
                applicaSegnoPeriodo(s.Valori, flag, 41, contratto, kPosizioneScarichiClienti);
            }
            if (s.Con_Costo_Venduto == 1) {
                perse.clear();
                const Decimale costo = costoVenduto(riga, perse);
                riporta(c_.host, perse);
                applicaSegnoPeriodo(s.Valori, flag, 42, costo, kPosizioneScarichiClienti);
            }
            perse.clear();
            const Decimale q = quantitaArticolo(riga, perse);
            riporta(c_.host, perse);
            // A negative price turns a positive quantity round: 5 pieces at -2 count as -5.
            const Decimale quantita = q > Decimale{} && prezzo < Decimale{} ? Decimale{} - q : q;
            // In a print of gifts alone, a row without value is worth price times quantity, so 3
            // pieces at 2.00 count as 6.00.
            const Decimale importo = c_.sel.Solo_Omaggi && valore.zero() ? prezzo * qta : valore;
            // In this range even codes take the quantity and odd ones the amount: 74 gets the
            // quantity, 75 the amount.
            for (int codice = 74; codice <= 92; ++codice)
                applicaSegnoPeriodo(s.Valori, flag, codice, codice % 2 == 0 ? quantita : importo);
        }
        // The four free quantities go to columns 95 to 98 and are added as they are, without a
        // sign from the causal.
        for (int i = 0; i < 4; ++i) {
            const auto& libera = riga.qtaLibere[static_cast<std::size_t>(i)];
            if (libera)
                s.Valori[95 + i] += numeroPeriodo(libera);
        }
        if (dettaglio) {
            // Each row has its own line, so the values are emptied right after it; otherwise the
            // next line would show a running sum.
            Prepara_Stampa_Riga(c_, Segnalato, Ok_Ord, Anno);
            s.Valori.azzera();
        }
    }
    // A summary line is built by the caller after the scan, so the last row counted is left in
    // place for its row fields.
    if (ultima)
        rigaCorrente(OrigineRighe::Movimenti, *ultima);
}

// Adds the orders of the current article to Valori, on top of what the movements scan may have
// left there. As in that scan, nienteTrovato is 1 only when no rows were read.
void ScansioniPeriodo::Esamina_OR_ORDINIR(qint16& nienteTrovato, qint16& Segnalato, qint16& Ok_Ord,
                                          const QString& Anno) {
    nienteTrovato = 0;
    StatoFrmZqQXSTAR& s = c_.stato;
    s.Origine_Dati = kDaOrdini;
    // The orders of the period as chosen, in the previous-year pass too.
    const auto [inizio, dopoFine] = periodoPassata(c_, false, c_.sel.Anno_Sel);
    const Lettura<RigheArticolo*> lette = righeArticolo(OrigineRighe::Ordini, inizio, dopoFine);
    if (lette.errore())
        riporta(c_.host, lette.fallimento);
    RigheArticolo* righe = lette.valore;
    if (!righe || righe->empty()) {
        nienteTrovato = 1;
        return;
    }
    const QString codiceArticolo = this->codiceArticolo();
    const bool dettaglio = c_.sel.Stampa_Mov_Mag;
    const RigaPeriodo* ultima = nullptr;
    for (const RigaPeriodo& riga : *righe) {
        if (!riga.conTestata)
            continue;
        std::vector<Fallimento> perse;
        const bool esclusa = testataEsclusa(riga, true, perse);
        riporta(c_.host, perse);
        if (esclusa)
            continue;
        const Lettura<QString> causale = flagCausaleOrdine(riga.causale);
        if (causale.errore())
            riporta(c_.host, causale.fallimento);
        const QString& flag = causale.valore;
        // Causals whose flags are all zero are left out before the row can become the current one.
        if (flag == QString(kLunghezzaFlagOrdini, u'0'))
            continue;
        if (dettaglio) {
            rigaCorrente(OrigineRighe::Ordini, riga);
            cambioArticoloDettaglio(codiceArticolo);
        } else {
            ultima = &riga;
        }
        perse.clear();
        const Decimale q = quantitaArticolo(riga, perse);
        riporta(c_.host, perse);
        const Decimale qta = numeroPeriodo(riga.Qta_Merce);
        const Decimale evasa = numeroPeriodo(riga.Qta_evasa);
        const Decimale prezzo = numeroPeriodo(riga.Prz_Merce);
        // Codes 64, 66 and 68 take amounts, the others quantities. The amount multiplies the price
        // by the quantity as written on the row, not by the converted one in q.
        for (int codice = 60; codice <= 68; ++codice) {
            const bool valore = codice == 64 || codice == 66 || codice == 68;
            applicaSegnoPeriodo(s.Valori, flag, codice, valore ? qta * prezzo : q);
        }
        if (s.Con_Assegnati == 1) {
            perse.clear();
            const Decimale e = quantitaArticolo(riga, perse, true);
            riporta(c_.host, perse);
            const Decimale residuo = q - e;
            // The entries follow codes 44 to 49 in order, so code 46 takes the third one, the
            // fulfilled quantity, and code 48 the fifth, what remains.
            const Decimale importi[] = {q + e,   (qta + evasa) * prezzo, e, evasa * prezzo,
                                        residuo, residuo * prezzo};
            for (int codice = 44; codice <= 49; ++codice) {
                // Here only a plus counts; a minus does not subtract, unlike in
                // applicaSegnoPeriodo.
                if (flag.at(codice - 1) != u'+')
                    continue;
                // Only a remainder above zero is passed on with the article's supplier: 10 ordered
                // and 4 fulfilled leave 6, while a fully delivered row passes nothing. The text
                // takes a point as decimal sign in place of the comma.
                if (codice == 48 && residuo > Decimale{}) {
                    const Lettura<QVariant> fornitore = fornitoreArticolo();
                    if (fornitore.errore())
                        riporta(c_.host, fornitore.fallimento);
                    Aggiungi_Residuo_Ordine(c_, codiceArticolo, residuo.testo().replace(u',', u'.'),
                                            fornitore);
                }
                s.Valori[codice] += importi[codice - 44];
            }
        }
        if (dettaglio) {
            Prepara_Stampa_Riga(c_, Segnalato, Ok_Ord, Anno);
            s.Valori.azzera();
        }
    }
    // When both scans run, the last order counted takes the place of the last movement as current
    // row, because the orders are read second.
    if (ultima)
        rigaCorrente(OrigineRighe::Ordini, *ultima);
}

} // namespace StampeParametriche
