/*
 * Scans an article's warehouse movements and order rows for a period and adds them into the
 * numbered columns of the shared Valori. Each joined record is split into row and head, tested
 * against the run's selections, then placed in c_.righe, where the quantity conversion reads it.
 * The causal's flag text decides by position whether a column gains, loses or ignores an amount.
 * In detail mode a row is printed and the columns cleared at once; otherwise the sums stay for the
 * caller. Lookups by causal, party, contract and article are remembered across rows.
 */
#include "prints/parametric/ScansioniPeriodo.h"

#include "core/Formattazione.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "prints/parametric/LettureCausali.h"
#include "prints/parametric/LettureValori.h"
#include "prints/parametric/RigaParametrica.h"

#include <QSqlField>
#include <QVariant>

namespace StampeParametriche {

namespace {

// Alias of the head's key, placed between r.* and t.* in both queries. It marks where the head's
// columns begin, and a null in it means the left join found no head.
const QString kMarcatoreTestataPeriodo = QStringLiteral("testata_del_periodo");
const QString kRoutineMovimenti = QStringLiteral("Esamina_MG_MOVMAGR");
const QString kRoutineOrdini = QStringLiteral("Esamina_OR_ORDINIR");
// The value of unloads to customers signs the contract value and the cost of goods sold.
constexpr int kPosizioneScarichiClienti = 85;

// Null counts as zero, so an empty amount neither adds to a column nor stops the scan.
Decimale numeroPeriodo(const QVariant& valore) {
    return ValoriHost::nullo(valore) ? Decimale{} : Decimale::daNumero(valore.toDouble());
}

// "+" at the position adds, "-" subtracts, anything else leaves the column.
void applicaSegnoPeriodo(ValoriCodici& valori, const QString& flag, int codice,
                         const Decimale& importo, int posizione = 0) {
    // Positions count from 1. Without posizione the code is its own position: code 74 reads index
    // 73, while code 41 with position 85 reads index 84 and still adds to column 41.
    const QChar segno = flag.at((posizione ? posizione : codice) - 1);
    if (segno == u'+')
        valori[codice] += importo;
    else if (segno == u'-')
        valori[codice] -= importo;
}

// A column against the code typed: the head's value, Null failing.
bool agenteEscludePeriodo(const SelezioniRun& s, const QSqlRecord& testata) {
    if (!s.Solo_Agente)
        return false;
    const QVariant agente = testata.value(QStringLiteral("cod_agente"));
    const QVariant capoArea = testata.value(QStringLiteral("cod_agente_ca"));
    if (s.Tp_Ag == u"A")
        return ValoriHost::nullo(agente) || agente.toString() != s.Codice_Ag;
    if (s.Tp_Ag == u"C")
        return ValoriHost::nullo(capoArea) || capoArea.toString() != s.Codice_Ag;
    // N needs no typed code: it keeps the heads whose cod_agente_ca is null.
    if (s.Tp_Ag == u"N")
        return !ValoriHost::nullo(capoArea);
    return false;
}

} // namespace

// Row and head share column names such as prg_movimento, and a lookup by name in the joined record
// would find the row's one first. Splitting by position gives each side its own record; the marker
// itself goes to neither. Without a marker the second record stays empty.
std::pair<QSqlRecord, QSqlRecord> dividiRigaTestata(const QSqlRecord& unita,
                                                    const QString& marcatore) {
    std::pair<QSqlRecord, QSqlRecord> parti;
    bool testata = false;
    for (int i = 0; i < unita.count(); ++i) {
        const QSqlField campo = unita.field(i);
        if (!testata && campo.name().compare(marcatore, Qt::CaseInsensitive) == 0) {
            testata = true;
            continue;
        }
        (testata ? parti.second : parti.first).append(campo);
    }
    return parti;
}

// Returns a half-open range: the end is the day after Data_A, so a Data_A of 20231231 gives 1
// January 2024 and rows carrying a time on the last day are still included.
std::pair<QDate, QDate> periodoPassata(const ContestoStampa& c, bool okEsPre, const QString& anno) {
    QString da = c.stato.Data_Da;
    QString a = c.stato.Data_A;
    if (okEsPre && anno != c.sel.Anno_Sel) {
        // For another year's pass just the four year digits change: 20240301 with anno 2023
        // becomes 20230301.
        da.replace(0, 4, anno.left(4));
        a.replace(0, 4, anno.left(4));
    }
    const QString formato = QStringLiteral("yyyyMMdd");
    return {QDate::fromString(da, formato), QDate::fromString(a, formato).addDays(1)};
}

// Reads a causal's flags once and then answers from the cache. An unknown causal is remembered
// with its outcome, but a database error is returned without being stored, so a later row with the
// same causal reads again.
qint16 ScansioniPeriodo::flagCausaleMagazzino(const QString& causale, QString& flag) {
    auto trovata = causaliMagazzino_.constFind(causale);
    if (trovata == causaliMagazzino_.constEnd()) {
        QString letto;
        const qint16 esito = Leggi_CA_CAUMAG(c_.host, causale, letto);
        if (esito == Esito::kErroreDb) {
            flag = letto;
            return esito;
        }
        trovata = causaliMagazzino_.insert(causale, {esito, letto});
    }
    flag = trovata->second;
    return trovata->first;
}

// Same caching rule as for warehouse causals, in a separate map because order causals come from
// another reader.
qint16 ScansioniPeriodo::flagCausaleOrdine(const QString& causale, QString& flag) {
    auto trovata = causaliOrdine_.constFind(causale);
    if (trovata == causaliOrdine_.constEnd()) {
        QString letto;
        const qint16 esito = Leggi_OR_CAUMAG(c_.host, causale, letto);
        if (esito == Esito::kErroreDb) {
            flag = letto;
            return esito;
        }
        trovata = causaliOrdine_.insert(causale, {esito, letto});
    }
    flag = trovata->second;
    return trovata->first;
}

// Gives empty text both for an unknown party and for a failed read, but caches just the former.
// The key holds the kind as well as the code, so equal codes of two kinds stay apart.
QString ScansioniPeriodo::gruppoParte(const QString& tipo, const QString& codice) {
    const QString chiave = tipo + u'\x1f' + codice;
    const auto trovato = gruppi_.constFind(chiave);
    if (trovato != gruppi_.constEnd())
        return *trovato;
    const Lettura<QString> r = Leggi_CO_CLIFOR(c_.host, codice, 15, tipo);
    const QString gruppo = r.trovato() ? r.valore : QString();
    if (!r.errore())
        gruppi_.insert(chiave, gruppo);
    return gruppo;
}

// The whole outcome is cached, so a party known to have no contract costs a single query per scan
// object.
Lettura<QString> ScansioniPeriodo::contrattoParte(const QString& tipo, const QString& codice) {
    const QString chiave = tipo + u'\x1f' + codice;
    const auto trovato = contratti_.constFind(chiave);
    if (trovato != contratti_.constEnd())
        return *trovato;
    const Lettura<QString> r = Leggi_PZ_CONTRATTO(c_.host, tipo, codice);
    if (!r.errore())
        contratti_.insert(chiave, r);
    return r;
}

// The party's nation and group tests; true drops the row. With no kind chosen the group is
// looked up under the head's kind.
bool ScansioniPeriodo::testataEsclusa(const QSqlRecord& riga, const QSqlRecord& testata,
                                      bool ordini) {
    const SelezioniRun& s = c_.sel;
    const QVariant parte = testata.value(QStringLiteral("cod_clifor_c"));
    const QString tipoTestata = Db::testo(testata.value(QStringLiteral("ind_clifor_c")));
    // Kind and code are tested separately, and an empty selection accepts any value. A movement
    // without a party is dropped at once, while an order without one goes on to the tests below.
    if (s.Solo_Cli_For) {
        if (!ordini && ValoriHost::nullo(parte))
            return true;
        if (!s.Tp_CF.isEmpty() && tipoTestata != s.Tp_CF)
            return true;
        if (!s.Codice_CF.isEmpty() && Db::testo(parte) != s.Codice_CF)
            return true;
    }
    if (!s.Serie_Doc.isEmpty() &&
        Db::testo(testata.value(QStringLiteral("sig_serie_doc"))).trimmed() != s.Serie_Doc)
        return true;
    if (!ordini) {
        // In a gifts run a row without a gift code is dropped even when the choice is TT, which
        // otherwise accepts any code.
        if (s.Solo_Omaggi) {
            const QVariant omaggio = riga.value(QStringLiteral("cod_tipoomag"));
            if (ValoriHost::nullo(omaggio))
                return true;
            const QString scelto = s.Omaggi_Sel.left(2);
            if (scelto != u"TT" && scelto != omaggio.toString())
                return true;
        }
        // The movement's document type is the part of Doc_Sel before the first bar, trimmed: "AB |
        // text" compares as "AB". Orders compare the first three characters instead.
        if (s.Solo_Doc && Db::testo(testata.value(QStringLiteral("cod_tipodoc"))) !=
                              s.Doc_Sel.section(u'|', 0, 0).trimmed())
            return true;
        if (!s.Stato_Doc.isEmpty()) {
            const QVariant stato = riga.value(QStringLiteral("cod_stato_doc"));
            if (ValoriHost::nullo(stato) || stato.toString() != s.Stato_Doc)
                return true;
        }
        // The value must be strictly below zero, so null and zero drop the row too.
        if (c_.sel.Solo_Val_Merce_Negativa &&
            !(numeroPeriodo(riga.value(QStringLiteral("val_merce_doc"))) < Decimale{}))
            return true;
    } else if (s.Solo_Doc &&
               Db::testo(testata.value(QStringLiteral("cod_tipoord"))) != s.Doc_Sel.left(3)) {
        return true;
    }
    if (agenteEscludePeriodo(s, testata))
        return true;
    // The nation and group criteria have effect just when a customer or supplier selection is
    // active.
    if (!s.Solo_Cli_For)
        return false;
    // Index 0 is the nation and index 1 the group; both must pass, and an empty code skips its
    // test.
    for (int i = 0; i < 2; ++i) {
        if (s.Codice_Na_Gr[i].isEmpty())
            continue;
        QString valore;
        if (i == 0) {
            const Lettura<QVariant> n = c_.cache.Leggi_CA_ANAGRAFICHE(Db::testo(parte), 3);
            valore = n.trovato() ? n.valore.toString() : QString();
        } else {
            valore = gruppoParte(s.Tp_CF.isEmpty() ? tipoTestata : s.Tp_CF, Db::testo(parte));
        }
        // With code X, an excluding criterion drops parties whose value is X and an including one
        // drops those whose value differs. A value that could not be read is empty, so it passes
        // the first and fails the second.
        if (s.Na_Gr_Esclusa[i] ? valore == s.Codice_Na_Gr[i] : valore != s.Codice_Na_Gr[i])
            return true;
    }
    return false;
}

// The cost may come from the price list, as Leggi_MG_CONART falls back on it. Its text is cached
// per article unless the read ended in a database error.
QString ScansioniPeriodo::ultimoCosto(const QString& articolo) {
    const auto trovato = ultimiCosti_.constFind(articolo);
    if (trovato != ultimiCosti_.constEnd())
        return *trovato;
    QString costo;
    if (Leggi_MG_CONART(c_, 1, articolo, costo) != Esito::kErroreDb)
        ultimiCosti_.insert(articolo, costo);
    return costo;
}

// Values the row by the first source that applies: the party's contract price, then the head's
// price list, then the row's own Val_Merce.
Decimale ScansioniPeriodo::valoreContratto(const QSqlRecord& riga, const QSqlRecord& testata) {
    const QString articolo = Db::testo(riga.value(QStringLiteral("Cod_Art")));
    const QVariant qta = riga.value(QStringLiteral("Qta_Merce"));
    const QString quantita = numeroPeriodo(qta).testo();
    Decimale v;
    bool trovato = false;
    const Lettura<QString> contratto =
        contrattoParte(Db::testo(testata.value(QStringLiteral("ind_clifor_c"))),
                       Db::testo(testata.value(QStringLiteral("cod_clifor_c"))));
    if (contratto.trovato()) {
        // The cached figure is the value for the whole quantity, so the quantity has to be in the
        // key: 5 and 10 pieces of one article are two entries.
        const QString chiave = contratto.valore + u'\x1f' + articolo + u'\x1f' + quantita;
        auto prezzo = prezziContratto_.constFind(chiave);
        if (prezzo == prezziContratto_.constEnd()) {
            Decimale valore;
            const qint16 esito =
                Leggi_PZ_PREZZI_CONTRATTI(c_.host, contratto.valore, articolo, quantita, valore);
            prezzo = prezziContratto_.insert(chiave, {esito, valore});
        }
        trovato = prezzo->first == Esito::kTrovato;
        if (trovato)
            v = prezzo->second;
    }
    const QVariant listino = testata.value(QStringLiteral("cod_listino"));
    // The list price is tried when the contract gave no row for the article. Here the value is
    // quantity by price, 3 at 12,34 giving 37,02, with no discounts applied.
    if (!trovato && !ValoriHost::nullo(listino)) {
        const Lettura<QString> p = c_.prezzoListino(articolo, listino.toString(), 0);
        const double prezzo = Decimale::daTesto(p.valore).value_or(Decimale{}).numero();
        v = Decimale::daNumero(Arrotonda_Due_Decimali(qta.toDouble() * prezzo));
    }
    // This also covers a contract row found with a zero price: the price list is skipped for it,
    // and the row's own value is used.
    if (v.zero())
        v = numeroPeriodo(riga.value(QStringLiteral("Val_Merce")));
    return v;
}

// The current article must already be set in c_.righe, since its record is dereferenced without a
// test. The result is the cost of the whole row, not of one unit.
Decimale ScansioniPeriodo::costoVenduto(const QSqlRecord& riga) {
    const QSqlRecord& articolo = *c_.righe.articolo;
    Decimale costo;
    switch (c_.stato.Base_Costo_Venduto) {
    case kCostoUltimoAcquisto:
        costo = Decimale::daTesto(ultimoCosto(Db::testo(riga.value(QStringLiteral("Cod_Art")))))
                    .value_or(Decimale{});
        break;
    case kCostoStandard:
        costo = numeroPeriodo(articolo.value(QStringLiteral("val_costo_std")));
        break;
    case kCostoListino:
        costo =
            Decimale::daTesto(c_.prezzoListino(Db::testo(articolo.value(QStringLiteral("Cod_Art"))),
                                               c_.stato.Listini_Stampa[0], 0)
                                  .valore)
                .value_or(Decimale{});
        break;
    default:
        break; // no basis: the row's own value
    }
    // Quantity 4 at cost 2,5 gives 10. A missing or zero cost makes the product zero, and the
    // row's own value then stands in for it.
    Decimale v = Decimale::daNumero(Arrotonda_Due_Decimali(
        numeroPeriodo(riga.value(QStringLiteral("Qta_Merce"))).numero() * costo.numero()));
    if (v.zero())
        v = numeroPeriodo(riga.value(QStringLiteral("Val_Merce")));
    return v;
}

// Updates one movement row, identified by movement and row number. Column names go straight into
// the statement, so the map's keys must be real MG_MOVMAGR columns; the values are bound.
DbError ScansioniPeriodo::salvaRigaMovimento(QSqlRecord& riga, const QVariantMap& valori) {
    QStringList assegnazioni;
    Parametri parametri;
    // Names and values are collected in the same pass, which keeps the placeholders in step with
    // the parameters; the two key values must follow them.
    for (auto it = valori.cbegin(); it != valori.cend(); ++it) {
        assegnazioni << it.key() + QStringLiteral(" = ?");
        parametri << it.value();
    }
    parametri << riga.value(QStringLiteral("prg_movimento"))
              << riga.value(QStringLiteral("prg_movimento_riga"));
    const auto r = c_.host.azienda.esegui(QStringLiteral("UPDATE MG_MOVMAGR SET ") +
                                              assegnazioni.join(QStringLiteral(", ")) +
                                              QStringLiteral(" WHERE prg_movimento = ? AND "
                                                             "prg_movimento_riga = ?"),
                                          parametri);
    if (!r.ok())
        return r.errore;
    // The record in memory follows the table just after a successful write, so the sums made later
    // from this row use the stored figures.
    for (auto it = valori.cbegin(); it != valori.cend(); ++it)
        riga.setValue(it.key(), it.value());
    return {};
}

// A failed write is reported and the scan goes on with the row's old values.
void ScansioniPeriodo::aggiornaRigaMovimento(QSqlRecord& riga, const QVariantMap& valori) {
    if (const DbError salvata = salvaRigaMovimento(riga, valori); !salvata.ok())
        ValoriHost::riporta(c_.host, kRoutineMovimenti, salvata);
}

// Applies the maintenance operation chosen in Lav_Scelta to one row. Operations 1, 2 and 6 change
// the movement and its record in memory; 3 and 7 write to the article tables instead. A number
// without a case does nothing.
void ScansioniPeriodo::operazioneSpeciale(QSqlRecord& riga, const QSqlRecord& testata) {
    const qint16 operazione = c_.stato.Lav_Scelta;
    const QString causale = Db::testo(riga.value(QStringLiteral("Cod_Caumag")));
    const QString articolo = Db::testo(riga.value(QStringLiteral("Cod_Art")));
    const Decimale prezzo = numeroPeriodo(riga.value(QStringLiteral("Prz_Merce")));
    const Decimale qta = numeroPeriodo(riga.value(QStringLiteral("Qta_Merce")));
    const Decimale valoreDoc = numeroPeriodo(riga.value(QStringLiteral("val_merce_doc")));
    switch (operazione) {
    case 1:
        // Derives a missing unit price from the document value: 50 over a quantity of 4 stores
        // 12,5. The quantity test also guards the division.
        if (prezzo.zero() && !valoreDoc.zero() && !qta.zero())
            aggiornaRigaMovimento(riga,
                                  {{QStringLiteral("Prz_Merce"),
                                    Arrotonda_Due_Decimali(valoreDoc.numero() / qta.numero())}});
        return;
    case 2:
    case 6: {
        // Both operations fill in a price just for rows of causal 001 that have a quantity and no
        // price yet. Operation 2 takes it from the list in Lis_Ult_Costo, operation 6 from the
        // article's standard cost.
        if (!prezzo.zero() || qta.zero() || causale != u"001")
            return;
        QString p;
        if (operazione == 2) {
            if (c_.stato.Lis_Ult_Costo.isEmpty())
                return;
            p = c_.prezzoListino(articolo, c_.stato.Lis_Ult_Costo, 0).valore;
        } else {
            // A null standard cost is reported to the operator and the row stays unchanged,
            // whereas a zero cost is passed over silently below.
            const QVariant standard = c_.righe.articolo->value(QStringLiteral("val_costo_std"));
            if (ValoriHost::nullo(standard)) {
                c_.dialoghi().erroreSub(kRoutineMovimenti,
                                        DbError::di(DbError::Tipo::Altro, QStringLiteral("94"),
                                                    QStringLiteral("Utilizzo non valido di Null")));
                return;
            }
            p = Decimale::daNumero(standard.toDouble()).testo();
        }
        const auto nuovo = Decimale::daTesto(p);
        if (!nuovo || p == u"0")
            return;
        const double valore = Arrotonda_Due_Decimali(qta.numero() * nuovo->numero());
        // The four value columns receive the same rounded amount, so they agree with one another
        // and with the new price.
        aggiornaRigaMovimento(riga, {{QStringLiteral("Prz_Merce"), nuovo->numero()},
                                     {QStringLiteral("Val_Merce"), valore},
                                     {QStringLiteral("val_merce_doc"), valore},
                                     {QStringLiteral("val_importo_doc"), valore},
                                     {QStringLiteral("val_merce_nosp_doc"), valore}});
        return;
    }
    case 3: {
        if (causale != u"010")
            return;
        const Lettura<QVariant> fornitore = c_.cache.Leggi_MG_ArtBase(articolo, 21);
        // The supplier is written just when the lookup answers not found. A supplier already
        // present is kept, and a failed read does not lead to a write.
        if (fornitore.esito != Esito::kNonTrovato)
            return;
        const QString parte = Db::testo(testata.value(QStringLiteral("cod_clifor_c")));
        const auto r = c_.host.azienda.esegui(
            QStringLiteral("UPDATE MG_ARTBASE SET cod_fornitore = ? WHERE cod_art = ?"),
            {parte, articolo});
        if (!r.ok())
            ValoriHost::riporta(c_.host, kRoutineMovimenti, r.errore);
        return;
    }
    case 7: {
        if (causale != u"001" || !(prezzo > Decimale{}))
            return;
        // Because ultimoCosto can answer with a list price, an article that has one is left alone
        // here even if its own MG_CONART cost is empty.
        if (ultimoCosto(articolo) != u"0")
            return;
        const auto r = c_.host.azienda.esegui(
            QStringLiteral("UPDATE MG_CONART SET val_uca_acquis = ? WHERE cod_art = ? AND "
                           "num_esercizio = ? AND cod_dep = ?"),
            {prezzo.numero(), articolo, c_.sel.Anno_Sel, c_.stato.CodDepSel});
        // The cached cost is dropped so that the next row of this article reads what is now
        // stored; otherwise the old "0" would let a later row overwrite the new cost.
        ultimiCosti_.remove(articolo);
        if (!r.ok())
            ValoriHost::riporta(c_.host, kRoutineMovimenti, r.errore);
        return;
    }
    default:
        return;
    }
}

// Closes the previous article when the code changes: a separator line if Riga_Sep is 1, then its
// totals. The first article is merely recorded, and repeated calls for the same one do nothing.
// Ult_Art changes after the totals, so they are printed while it still names the old article.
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

// The row's quantity in the article's unit; 0 when the conversion fails (after its report).
Decimale ScansioniPeriodo::quantitaArticolo() {
    Decimale q;
    if (!Calcola_QTA_S(c_, 0, q))
        return Decimale{};
    return q;
}

// nienteTrovato becomes 1 when the query fails or returns no rows. It stays 0 when rows were read
// but the filters dropped them, so 0 does not mean that something was added. Valori is not cleared
// on entry, and outside detail mode the sums add to what it already holds.
void ScansioniPeriodo::Esamina_MG_MOVMAGR(qint16& nienteTrovato, qint16& Segnalato, qint16& Ok_Ord,
                                          const QString& Anno) {
    nienteTrovato = 0;
    StatoFrmZqQXSTAR& s = c_.stato;
    s.Origine_Dati = kDaMovimenti;
    const QSqlRecord articolo = c_.righe.articolo.value_or(QSqlRecord());
    const auto [inizio, dopoFine] = periodoPassata(c_, c_.sel.Ok_Es_Pre, Anno);
    QString sql = QStringLiteral("SELECT r.*, t.prg_movimento AS ") + kMarcatoreTestataPeriodo +
                  QStringLiteral(", t.* FROM MG_MOVMAGR r LEFT JOIN MG_MOVMAGT t ON "
                                 "t.prg_movimento = r.prg_movimento WHERE r.dat_movimento >= ? "
                                 "AND r.dat_movimento < ? AND r.cod_dep_mov = ? AND ");
    Parametri parametri{inizio, dopoFine, s.CodDepSel};
    const QString tipoRiga = Db::testo(articolo.value(QStringLiteral("ind_tiporiga")));
    // Rows of type C are matched on description and row type instead of article code.
    if (tipoRiga == u"C") {
        sql += QStringLiteral("r.des_articolo_riga = ? AND r.ind_tiporiga = ?");
        parametri << Db::testo(articolo.value(QStringLiteral("Des_Articolo"))) << tipoRiga;
    } else {
        sql += QStringLiteral("r.cod_art = ?");
        parametri << Db::testo(articolo.value(QStringLiteral("Cod_Art")));
    }
    sql += QStringLiteral(" ORDER BY r.dat_movimento, r.prg_movimento, r.prg_movimento_riga");
    // The rows are read before the loop begins, so the updates made by the special operations do
    // not change which rows are visited.
    const auto righe = c_.host.azienda.righe(sql, parametri);
    if (!righe.ok()) {
        ValoriHost::riporta(c_.host, kRoutineMovimenti, righe.errore);
        nienteTrovato = 1;
        return;
    }
    if (righe.valore.isEmpty()) {
        nienteTrovato = 1;
        return;
    }
    const QString codiceArticolo = Db::testo(articolo.value(QStringLiteral("Cod_Art")));
    for (const QSqlRecord& unita : righe.valore) {
        // The left join also returns movements without a head; the selections cannot be tested on
        // those, so they are skipped.
        if (ValoriHost::nullo(unita.value(kMarcatoreTestataPeriodo)))
            continue;
        auto [riga, testata] = dividiRigaTestata(unita, kMarcatoreTestataPeriodo);
        if (testataEsclusa(riga, testata, false))
            continue;
        // Comes after the selections, so rows outside them are never modified, and before the
        // amounts are read, so a new price or value counts in this same pass. It also precedes the
        // flag test: a row the causal leaves out of the sums may still be updated.
        operazioneSpeciale(riga, testata);
        QString flag;
        flagCausaleMagazzino(Db::testo(riga.value(QStringLiteral("Cod_Caumag"))), flag);
        // Flags that are all "0" touch no column, so the row is skipped before it can start a new
        // article or print a line. A "3" at the causal's function position has the same effect.
        if (flag == QString(kLunghezzaFlagMagazzino, u'0') ||
            flag.at(kPosizioneFunzioneCausale - 1) == u'3')
            continue;
        // Must follow the special operation, since these are copies, and precede the quantity
        // conversion and printing, which work on the current row.
        c_.righe.riga = riga;
        c_.righe.testata = testata;
        if (c_.sel.Stampa_Mov_Mag)
            cambioArticoloDettaglio(codiceArticolo);
        const Decimale qta = numeroPeriodo(riga.value(QStringLiteral("Qta_Merce")));
        const Decimale prezzo = numeroPeriodo(riga.value(QStringLiteral("Prz_Merce")));
        const Decimale valore = numeroPeriodo(riga.value(QStringLiteral("Val_Merce")));
        // A row with neither quantity nor document value adds nothing to the signed columns, but
        // its free quantities below still count.
        if (!qta.zero() || !numeroPeriodo(riga.value(QStringLiteral("val_merce_doc"))).zero()) {
            // Columns 41 and 42 have no flag of their own; both take their sign from the position
            // of unloads to customers.
            if (s.Con_Val_Contratto == 1)
                applicaSegnoPeriodo(s.Valori, flag, 41, valoreContratto(riga, testata),
                                    kPosizioneScarichiClienti);
            if (s.Con_Costo_Venduto == 1)
                applicaSegnoPeriodo(s.Valori, flag, 42, costoVenduto(riga),
                                    kPosizioneScarichiClienti);
            const Decimale q = quantitaArticolo();
            // A negative price on a positive quantity turns the quantity negative: 5 pieces at -2
            // count as -5. A quantity that is already negative keeps its sign.
            const Decimale quantita = q > Decimale{} && prezzo < Decimale{} ? Decimale{} - q : q;
            // Gift rows may carry no value, so in a gifts run price by quantity replaces a zero: 4
            // at 3 counts as 12.
            const Decimale importo = c_.sel.Solo_Omaggi && valore.zero() ? prezzo * qta : valore;
            // Quantity and amount alternate from 74 to 92, even codes taking the quantity and odd
            // ones the amount, each signed by its own flag position.
            for (int codice = 74; codice <= 92; ++codice)
                applicaSegnoPeriodo(s.Valori, flag, codice, codice % 2 == 0 ? quantita : importo);
        }
        // Fields qta_campo_libero14 to qta_campo_libero17 go to columns 95 to 98. They are added
        // as stored, without a flag and without conversion to the article's unit.
        for (int i = 0; i < 4; ++i) {
            const QVariant libera =
                riga.value(QStringLiteral("qta_campo_libero") + QString::number(14 + i));
            if (!ValoriHost::nullo(libera))
                s.Valori[95 + i] += numeroPeriodo(libera);
        }
        // In detail mode the columns hold a single row: it is printed and they are cleared, so the
        // next row does not include it.
        if (c_.sel.Stampa_Mov_Mag) {
            Prepara_Stampa_Riga(c_, Segnalato, Ok_Ord, Anno);
            s.Valori.azzera();
        }
    }
}

// Follows the same steps as the movement scan, with order causals and order columns, but runs no
// special operation and matches the article by code alone. nienteTrovato has the same meaning
// there and here.
void ScansioniPeriodo::Esamina_OR_ORDINIR(qint16& nienteTrovato, qint16& Segnalato, qint16& Ok_Ord,
                                          const QString& Anno) {
    nienteTrovato = 0;
    StatoFrmZqQXSTAR& s = c_.stato;
    s.Origine_Dati = kDaOrdini;
    const QString codiceArticolo =
        Db::testo(c_.righe.articolo.value_or(QSqlRecord()).value(QStringLiteral("Cod_Art")));
    // The orders of the period as chosen, in the previous-year pass too.
    const auto [inizio, dopoFine] = periodoPassata(c_, false, c_.sel.Anno_Sel);
    // The deposit is a condition of the join, not of the WHERE clause, so orders of another
    // deposit come back with a null head and are dropped by the marker test in the loop.
    const auto righe = c_.host.azienda.righe(
        QStringLiteral("SELECT r.*, t.prg_ordine AS ") + kMarcatoreTestataPeriodo +
            QStringLiteral(", t.* FROM OR_ORDINIR r LEFT JOIN OR_ORDINIT t ON t.prg_ordine = "
                           "r.prg_ordine AND t.cod_dep_mov = ? WHERE r.dat_doc >= ? AND "
                           "r.dat_doc < ? AND r.cod_art = ? ORDER BY r.dat_doc, r.prg_ordine, "
                           "r.prg_ordine_riga"),
        {s.CodDepSel, inizio, dopoFine, codiceArticolo});
    if (!righe.ok()) {
        ValoriHost::riporta(c_.host, kRoutineOrdini, righe.errore);
        nienteTrovato = 1;
        return;
    }
    if (righe.valore.isEmpty()) {
        nienteTrovato = 1;
        return;
    }
    for (const QSqlRecord& unita : righe.valore) {
        if (ValoriHost::nullo(unita.value(kMarcatoreTestataPeriodo)))
            continue;
        auto [riga, testata] = dividiRigaTestata(unita, kMarcatoreTestataPeriodo);
        if (testataEsclusa(riga, testata, true))
            continue;
        QString flag;
        flagCausaleOrdine(Db::testo(riga.value(QStringLiteral("cod_cauord"))), flag);
        if (flag == QString(kLunghezzaFlagOrdini, u'0'))
            continue;
        // Set before the conversions, since Calcola_QTA_S reads both Qta_Merce and Qta_evasa from
        // this record.
        c_.righe.riga = riga;
        c_.righe.testata = testata;
        if (c_.sel.Stampa_Mov_Mag)
            cambioArticoloDettaglio(codiceArticolo);
        const Decimale q = quantitaArticolo();
        const Decimale qta = numeroPeriodo(riga.value(QStringLiteral("Qta_Merce")));
        const Decimale evasa = numeroPeriodo(riga.value(QStringLiteral("Qta_evasa")));
        const Decimale prezzo = numeroPeriodo(riga.value(QStringLiteral("Prz_Merce")));
        // Columns 64, 66 and 68 take amounts and the rest up to 68 quantities. Amounts use the
        // quantity as written on the order, because the price belongs to that unit, while
        // quantities are in the article's unit.
        for (int codice = 60; codice <= 68; ++codice) {
            const bool valore = codice == 64 || codice == 66 || codice == 68;
            applicaSegnoPeriodo(s.Valori, flag, codice, valore ? qta * prezzo : q);
        }
        if (s.Con_Assegnati == 1) {
            Decimale e;
            if (!Calcola_QTA_S(c_, 1, e))
                e = Decimale{};
            const Decimale residuo = q - e;
            // The order matches columns 44 to 49. With 10 in Qta_Merce, 4 in Qta_evasa, price 2
            // and no unit conversion they are 14, 28, 4, 8, 6 and 12.
            const Decimale importi[] = {q + e,   (qta + evasa) * prezzo, e, evasa * prezzo,
                                        residuo, residuo * prezzo};
            for (int codice = 44; codice <= 49; ++codice) {
                // Here just "+" has effect; a "-" leaves the column alone instead of subtracting,
                // unlike in applicaSegnoPeriodo.
                if (flag.at(codice - 1) != u'+')
                    continue;
                // The residual quantity is also recorded per article, and just when flag 48 is
                // "+". It is passed as text with a decimal point, so 2,5 goes as "2.5".
                if (codice == 48)
                    Aggiungi_Residuo_Ordine(c_, codiceArticolo,
                                            residuo.testo().replace(u',', u'.'));
                s.Valori[codice] += importi[codice - 44];
            }
        }
        // As for movements, the line is printed from this row's columns alone, which are then
        // cleared for the next one.
        if (c_.sel.Stampa_Mov_Mag) {
            Prepara_Stampa_Riga(c_, Segnalato, Ok_Ord, Anno);
            s.Valori.azzera();
        }
    }
}

} // namespace StampeParametriche
