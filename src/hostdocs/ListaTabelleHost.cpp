/*
 * Lists the host codes of one kind, such as payments or document types, with the outside code
 * linked to each, and creates the links that are still missing. A kind letter picks a row of
 * kSorgenti, from which one query is built that joins the host table to its names and to
 * XX_TAB_IMPORT. The rows are read completely, then turned into list lines; unlinked ones also
 * become new link rows. Reading and writing share one transaction, and when it does not go through
 * the new lines lose their outside codes.
 */
#include "hostdocs/ListaTabelleHost.h"

#include "hostdb/OperazioneOlioTipodoc.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/OperazioniOlioTipiDoc.h"
#include "hostdocs/TabellaImport.h"
#include "lookup/LineaLista.h"

#include <QHash>
#include <QSqlRecord>

#include <optional>

namespace {

const QString kRoutineTabelleHost = QStringLiteral("Leggi_TABELLE_su_Q");
// Both the document type looked up before the scan and the one linked to an operation that loads
// and unloads.
const QString kTipoDocScarico = QStringLiteral("SCI");

// The master record that gives the description instead of a column of the host row.
enum class Anagrafica { Nessuna, RagioneSociale, Banca };

// One kind of code and where the host keeps it. With Anagrafica::Nessuna descrizione must name a
// column; with the other values chiaveAnagrafica must, because the query puts these names into its
// text without testing for nullptr.
struct Sorgente {
    char tipo;
    const char* tabella;
    // true when the table is reached through tabellaComune, false when its plain name is used.
    bool comune;
    const char* codice;
    const char* descrizione; // nullptr: from the master record
    Anagrafica anagrafica;
    const char* chiaveAnagrafica; // the host column that names the master record
};

// clang-format off
constexpr Sorgente kSorgenti[] = {
    {'C', "CA_PIACONT", true, "cod_piacont", "des_piacont", Anagrafica::Nessuna, nullptr},
    {'P', "CA_PAGAMT", true, "cod_pag", "des_pag", Anagrafica::Nessuna, nullptr},
    {'L', "PZ_LISTINI", false, "cod_listino", "des_listino", Anagrafica::Nessuna, nullptr},
    {'A', "CO_AGENTI", false, "cod_agente", nullptr, Anagrafica::RagioneSociale, "cod_agente"},
    {'I', "CA_IVA", true, "Cod_Iva", "des_iva", Anagrafica::Nessuna, nullptr},
    {'O', "MG_TIPOOMAG", false, "cod_tipoomag", "des_tipoomag", Anagrafica::Nessuna, nullptr},
    {'B', "CO_AGENZIA_AZI", false, "cod_agenzia_azi", nullptr, Anagrafica::Banca, "cod_banca"},
    {'D', "MG_DEPOSITI", false, "cod_dep", "Des_Dep", Anagrafica::Nessuna, nullptr},
    {'V', "CA_VALUTE", true, "cod_valuta", "des_valuta", Anagrafica::Nessuna, nullptr},
    {'G', "CA_LINGUA", true, "cod_lingua", "des_lingua", Anagrafica::Nessuna, nullptr},
    {'T', "CA_PAGAM_TIPO", true, "cod_tipo_pag", "des_tipo_pag", Anagrafica::Nessuna, nullptr},
    {'M', "MG_TIPODOC", false, "cod_tipodoc", "Des_tipodoc", Anagrafica::Nessuna, nullptr},
    {'X', "CO_CLIFOR", false, "cod_clifor", nullptr, Anagrafica::RagioneSociale, "cod_clifor"},
    {'F', "CO_CLIFOR", false, "cod_clifor", nullptr, Anagrafica::RagioneSociale, "cod_clifor"},
    {'Z', "MG_ARTBASE", false, "Cod_Art", "Des_Articolo", Anagrafica::Nessuna, nullptr},
    {'N', "CO_CLIFOR", false, "cod_clifor", nullptr, Anagrafica::RagioneSociale, "cod_clifor"},
};
// clang-format on

const Sorgente* sorgente(QChar tipo) {
    // A letter without a row gives nullptr, which the listing answers with kNonTrovato before it
    // opens a transaction.
    for (const Sorgente& s : kSorgenti)
        if (QChar::fromLatin1(s.tipo) == tipo)
            return &s;
    return nullptr;
}

// These three kinds read the same table, CO_CLIFOR: F takes its rows marked F, X and N those
// marked C.
bool clientiOFornitori(QChar tipo) {
    return tipo == u'X' || tipo == u'F' || tipo == u'N';
}

// One row of the scan.
struct RigaLetta {
    QString codice;
    QString descrizione;
    // True when the left join found a row of XX_TAB_IMPORT; the two fields below then come from
    // that row.
    bool collegata = false;
    QString codTabD;
    QString desTabQ;
    QVariant segnoCausale; // oil work mode: ind_qta_esistenza of the type's cause
};

// The query of a kind: the host rows in use, their master names and their link rows.
struct InterrogazioneTabella {
    QString sql;
    Parametri parametri;
};

// Host names are joined with LEFT JOIN, so a code whose master record is absent is still listed,
// with an empty description. Table and column names come from kSorgenti, while values and filters
// are passed as parameters.
InterrogazioneTabella interrogazione(const ContestoHost& contesto, const Sorgente& s, QChar tipo,
                                     bool causali, const FiltriListaHost& filtri) {
    const SqlDialect& dialetto = contesto.azienda.dialetto();
    const QString tabella = QString::fromLatin1(s.tabella);
    const QString codice = QStringLiteral("h.") + QString::fromLatin1(s.codice);
    QStringList colonne{codice + QStringLiteral(" AS codice")};
    QString join;
    switch (s.anagrafica) {
    case Anagrafica::Nessuna:
        colonne << QStringLiteral("h.") + QString::fromLatin1(s.descrizione) +
                       QStringLiteral(" AS descrizione");
        break;
    case Anagrafica::RagioneSociale:
        colonne << QStringLiteral("a.des_ragsoc AS descrizione");
        join += QStringLiteral(" LEFT JOIN ") +
                contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE")) +
                QStringLiteral(" a ON a.cod_anagra = h.") + QString::fromLatin1(s.chiaveAnagrafica);
        break;
    case Anagrafica::Banca:
        colonne << QStringLiteral("b.cod_banca AS banca")
                << QStringLiteral("b.des_banca AS descrizione");
        join += QStringLiteral(" LEFT JOIN ") +
                contesto.tabellaComune(QStringLiteral("CA_BANCHE")) +
                QStringLiteral(" b ON b.cod_banca = h.") + QString::fromLatin1(s.chiaveAnagrafica);
        break;
    }
    // The cause is joined only for document types in oil work mode; leggiRiga must get the same
    // flag, since the column segno exists only then.
    if (causali) {
        colonne << QStringLiteral("c.ind_qta_esistenza AS segno");
        join += QStringLiteral(" LEFT JOIN ") +
                contesto.tabellaComune(QStringLiteral("CA_CAUMAG")) +
                QStringLiteral(" c ON c.Cod_Caumag = ") +
                dialetto.senzaSpazi(QStringLiteral("h.Cod_Caumag"));
    }
    colonne << QStringLiteral("l.Tipo_Tab AS collegata") << QStringLiteral("l.Cod_Tab_D AS cod_d")
            << QStringLiteral("l.Des_Tab_Q AS des_q");
    // The link is matched on the first kLarghezzaCodice characters of the host code, so longer
    // codes with the same beginning share one link row.
    join += QStringLiteral(" LEFT JOIN XX_TAB_IMPORT l ON l.Tipo_Imp_Q = ? AND l.Tipo_Tab = ? AND "
                           "l.Cod_Tab_Q = ") +
            dialetto.sottostringa(codice, 1, TabImport::kLarghezzaCodice);
    // Parameters are bound by position: these two belong to the placeholders in the join, which
    // stand before those of the WHERE clause. A new placeholder in an earlier join would shift
    // them all.
    Parametri parametri{contesto.tipoLavoro, QString(tipo)};

    QStringList condizioni{QStringLiteral("h.dat_obsoleto IS NULL")};
    if (tipo == u'C') {
        condizioni << QStringLiteral("h.cod_piacont_mod = ?")
                   << QStringLiteral("h.num_livello = ?");
        parametri << QStringLiteral("STD") << 3;
    }
    if (clientiOFornitori(tipo)) {
        condizioni << QStringLiteral("h.ind_clifor = ?");
        parametri << (tipo == u'F' ? QStringLiteral("F") : QStringLiteral("C"));
        // An empty filter adds no condition, so all customers or suppliers of the kind are listed.
        // Filters set for other kinds are ignored here.
        if (!filtri.inizioCodiceEsterno.isEmpty()) {
            condizioni << QStringLiteral("h.cod_esterno LIKE ?") + LineaLista::kEscapeLike;
            parametri << LineaLista::modelloPrefisso(filtri.inizioCodiceEsterno);
        }
    }
    if (tipo == u'Z' && !filtri.gruppoMerceologico.isEmpty()) {
        condizioni << QStringLiteral("h.cod_grumerc = ?");
        parametri << filtri.gruppoMerceologico;
    }
    const QString sorgenteHost = s.comune ? contesto.tabellaComune(tabella) : tabella;
    // The order matters beyond display: among unlinked codes that share a key, the first one read
    // supplies the description and the full code of the new link row.
    return {QStringLiteral("SELECT ") + colonne.join(QStringLiteral(", ")) +
                QStringLiteral(" FROM ") + sorgenteHost + QStringLiteral(" h") + join +
                QStringLiteral(" WHERE ") + condizioni.join(QStringLiteral(" AND ")) +
                QStringLiteral(" ORDER BY ") + codice,
            parametri};
}

RigaLetta leggiRiga(const QSqlRecord& record, const Sorgente& s, bool causali) {
    RigaLetta r;
    r.codice = Db::testo(record.value(QStringLiteral("codice")));
    // A bank is shown as code and name joined by a dash, such as 1234-Name. A null code means that
    // the join found no bank, and the description stays empty instead of being a lone dash.
    if (s.anagrafica == Anagrafica::Banca) {
        const QVariant banca = record.value(QStringLiteral("banca"));
        if (!ValoriHost::nullo(banca))
            r.descrizione =
                Db::testo(banca) + u'-' + Db::testo(record.value(QStringLiteral("descrizione")));
    } else {
        r.descrizione = Db::testo(record.value(QStringLiteral("descrizione")));
    }
    // Tipo_Tab is tested because the join condition requires it to equal the kind, so it is null
    // only when no link row matched.
    r.collegata = !ValoriHost::nullo(record.value(QStringLiteral("collegata")));
    r.codTabD = Db::testo(record.value(QStringLiteral("cod_d")));
    r.desTabQ = Db::testo(record.value(QStringLiteral("des_q")));
    if (causali)
        r.segnoCausale = record.value(QStringLiteral("segno"));
    return r;
}

// The oil operation proposed for a new document type: the one of its own code, when the
// type's warehouse cause moves stock the same way.
struct Proposta {
    QString cella;
    QString tipoCollegato;
};

// Gives nothing unless three things hold: an operation is found, its code equals the type's own,
// and its sign equals that of the warehouse cause. esisteSci only decides whether a second type is
// linked.
std::optional<Proposta> proposta(const RigaLetta& letta, bool esisteSci) {
    const QString codice = letta.codice.trimmed();
    const RicercaCodice operazione = cercaOperazioneOlio(codice);
    // The code at the start of the found cell is compared again, so a hit on a different code is
    // not proposed.
    if (operazione.esito != Esito::kTrovato ||
        operazione.cella.left(CodOpOlioTipodoc::kLunghezzaCodice).trimmed() != codice)
        return std::nullopt;
    // A type without a cause, or whose cause has no sign, gets no proposal.
    if (ValoriHost::nullo(letta.segnoCausale) ||
        Db::testo(letta.segnoCausale) != CodOpOlioTipodoc::segno(operazione.cella))
        return std::nullopt;
    Proposta p{operazione.cella, {}};
    // An operation that both loads and unloads needs a second type for the unloading; if that type
    // does not exist, the operation is proposed without it.
    if (CodOpOlioTipodoc::caricoEScarico(operazione.cella) && esisteSci)
        p.tipoCollegato = kTipoDocScarico;
    return p;
}

} // namespace

// Callers must look at fallimenti as well as esito: a failed write or confirmation is reported
// there alone, and the lines are still returned.
ListaCodiciHost Leggi_TABELLE_su_Q(const ContestoHost& contesto, QChar tipo,
                                   const FiltriListaHost& filtri) {
    ListaCodiciHost lista;
    const Sorgente* s = sorgente(tipo);
    if (!s) {
        lista.esito = Esito::kNonTrovato;
        return lista;
    }
    const bool olio = contesto.tipoLavoro == kLavoroOperazioniOlio;
    const bool causali = olio && tipo == u'M';

    // The scan, the new link rows and the operations proposed are one transaction: another
    // station listing the same kind waits, and a failure leaves nothing half written.
    Transazione transazione(contesto.azienda);
    if (!transazione.ok()) {
        lista.fallimenti.push_back({kRoutineTabelleHost, transazione.errore()});
        lista.esito = Esito::kNonTrovato;
        return lista;
    }
    bool esisteSci = false;
    bool sciLetto = true;
    if (causali) {
        const auto scarico = Leggi_MG_TIPODOC(contesto, 1, kTipoDocScarico);
        // A failed read does not end the listing: the codes are still shown, but sciLetto blocks
        // the writes and the confirmation, as proposals made without knowing whether the type
        // exists could be incomplete.
        if (scarico.errore()) {
            lista.fallimenti.push_back(scarico.fallimento);
            sciLetto = false;
        }
        esisteSci = scarico.esito == Esito::kTrovato;
    }

    const InterrogazioneTabella q = interrogazione(contesto, *s, tipo, causali, filtri);
    QList<RigaLetta> lette;
    // The rows are gathered first and handled after the scan, so the updates of document types do
    // not run while the query is being read.
    const DbError errore = contesto.azienda.scorri(q.sql, q.parametri, [&](const QSqlRecord& r) {
        lette.append(leggiRiga(r, *s, causali));
        return true;
    });
    if (errore) {
        lista.fallimenti.push_back({kRoutineTabelleHost, errore});
        lista.esito = Esito::kNonTrovato;
        return lista;
    }
    // No rows gives the same esito as a failed scan, but without an entry for the scan in
    // fallimenti.
    if (lette.isEmpty()) {
        lista.esito = Esito::kNonTrovato;
        return lista;
    }

    QList<RigaTabImport> nuove;
    QHash<QString, RigaCodici> nuovePerChiave; // host codes that share their first 10 characters
    // Without the unloading type nothing is written, and the listing says it was undone.
    bool scritto = sciLetto;
    QList<qsizetype> righeNuove; // the lines whose link row this listing writes
    lista.righe.reserve(lette.size());
    for (const RigaLetta& letta : lette) {
        RigaCodici riga;
        riga.codiceHost = TabImport::chiave(letta.codice);
        // Keys are compared in upper case, so codes that differ only in case, such as ab1 and AB1,
        // get a single new link row.
        const QString chiave = riga.codiceHost.toUpper();
        // A stored link wins over the host: its description is shown even when the host's has
        // changed, and no proposal is made.
        if (letta.collegata) {
            LineaCodici::leggiCodTabD(letta.codTabD, olio, riga);
            riga.descrizione = letta.desTabQ.trimmed();
        } else if (const auto gia = nuovePerChiave.constFind(chiave);
                   gia != nuovePerChiave.cend()) {
            // A later code with the same key repeats the first one's line and adds no link row. It
            // is still noted in righeNuove, so that its outside code is cleared too if the writing
            // fails.
            riga = *gia;
            righeNuove.append(lista.righe.size());
        } else {
            riga.descrizione = TabImport::descrizione(letta.descrizione);
            QString codTabD;
            if (causali) {
                if (const auto p = proposta(letta, esisteSci)) {
                    riga.codiceEsterno = letta.codice.trimmed();
                    riga.tipoCollegato = p->tipoCollegato;
                    // With a linked type, the field holds the operation code brought to
                    // kLarghezzaOperazione characters, followed by that type; without one, it
                    // holds the code alone.
                    codTabD = p->tipoCollegato.isEmpty()
                                  ? letta.codice
                                  : LineaLista::fisso(riga.codiceEsterno,
                                                      TabImport::kLarghezzaOperazione) +
                                        p->tipoCollegato;
                    // After a first failure no further type is updated, but the loop goes on so
                    // that the list is complete.
                    if (scritto) {
                        if (const DbError errore = AGGIORNA_MG_TIPODOC(
                                contesto, letta.codice,
                                CodOpOlioTipodoc::campo(p->cella, p->tipoCollegato))) {
                            lista.fallimenti.push_back({kRoutineAggiornaTipoDoc, errore});
                            scritto = false;
                        }
                    }
                }
            } else if (!olio && tipo != u'N') {
                // Outside oil work mode a code is proposed as its own outside code, except for
                // kind N. The line shows the shortened key, while the link row receives the code
                // as read.
                riga.codiceEsterno = riga.codiceHost;
                codTabD = letta.codice;
            }
            // A row is added even when codTabD is empty. Once stored, it counts as linked at the
            // next listing, so a type without a proposal now gets none later.
            nuove.append(
                {contesto.tipoLavoro, QString(tipo), letta.codice, codTabD, riga.descrizione});
            nuovePerChiave.insert(chiave, riga);
            righeNuove.append(lista.righe.size());
        }
        lista.righe.append(riga);
    }
    // The link rows go in together after the type updates; if they fail, the updates are not
    // confirmed either.
    if (scritto && !nuove.isEmpty()) {
        if (const DbError errore = inserisciRigheTabImport(contesto, nuove)) {
            lista.fallimenti.push_back({kRoutineScriveTabImport, errore});
            scritto = false;
        }
    }
    if (!sciLetto) {
        lista.fallimenti.push_back(
            Fallimento{kRoutineTabelleHost, DbError::transazioneAnnullata()});
    } else if (scritto) {
        // The confirmation also runs when there was nothing new to write. Its failure counts as a
        // failed write, so the new lines are cleared below.
        if (const DbError confermata = transazione.conferma()) {
            lista.fallimenti.push_back({kRoutineTabelleHost, confermata});
            scritto = false;
        }
    }
    // The list shows what is stored: a link that was not written has no outside code yet.
    if (!scritto) {
        // Only new lines are touched, found by their position in lista.righe; lines already linked
        // keep their stored codes, and the descriptions stay on all of them.
        for (const qsizetype i : righeNuove) {
            lista.righe[i].codiceEsterno.clear();
            lista.righe[i].tipoCollegato.clear();
        }
    }
    return lista;
}
