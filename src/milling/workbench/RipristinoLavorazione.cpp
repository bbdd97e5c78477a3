/*
 * Undoes the milling of one load by deleting the movements it generated and emptying the data it
 * left on the load. ListaDoc_DblClick reads the stored list from the head, splits it with
 * movimentiDellElenco, and collects for each movement what the deletes need before it asks the
 * user. Inside the transaction it checks the printed flags again under lock, deletes, clears the
 * head and the row, and commits. Messages are shown once the transaction has ended, and the list
 * line is changed after a successful commit.
 */
#include "milling/workbench/RipristinoLavorazione.h"

#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/RigaCaricoOlive.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/StatoStampatoRegistri.h"


namespace Molitura {

namespace {

constexpr int kCifre = 7;
constexpr int kPosizioneRegistroOlio = 8;
constexpr qsizetype kLunghezzaArticolo = 25;
const QString kRoutineRipristino = QStringLiteral("ListaDoc_DblClick");
// The flags that the run itself writes on the rows of these loads.
const QStringList kTipiPreSegnati{QStringLiteral("A1"), QStringLiteral("T0A"),
                                  QStringLiteral("T0B")};
// The "1" stands at position 8, the oil register's own position, so this exact string would
// otherwise count as printed.
const QString kPreSegnatura = QStringLiteral("0000000100");

// Row 1 of a generated movement as the deletes need it.
struct MovimentoGenerato {
    // A movement whose row 1 is missing keeps an empty article: its lot delete is skipped, while
    // its documents, rows and head are still deleted.
    qint32 prg = 0;
    QString articolo; // "" when row 1 is missing or is not an article row
    bool lotti = false;
};

// Tells whether row 1 counts as printed on the oil register. For a load of type A1, T0A or T0B the
// flags "0000000100" do not count, though position 8 is "1"; any further difference in the string,
// or another load type, makes the same "1" block the restore.
bool stampatoSulRegistroOlio(const std::optional<QString>& flag, const QString& tipoCarico) {
    const QString testo = flag.value_or(QString());
    if (StatoStampatoRegistri(testo).carattere(kPosizioneRegistroOlio) == u'0')
        return false;
    return !(kTipiPreSegnati.contains(tipoCarico) && testo == kPreSegnatura);
}

// Row 1 of a generated movement printed on the oil register, read under its row lock inside
// the restore's transaction: a final print that another workstation commits after the check
// is seen here, and one still running holds the restore until it ends.
Risultato<bool> stampatoSottoBlocco(Db& db, qint32 prg, const QString& tipoCarico) {
    const auto letto =
        db.scalare(QStringLiteral("SELECT des_campo_libero6 FROM %1 WHERE prg_movimento = ? AND "
                                  "prg_movimento_riga = 1")
                       .arg(db.dialetto().bloccoRiga(QStringLiteral("MG_MOVMAGR"))),
                   {prg});
    if (!letto.ok())
        return {false, letto.errore};
    // A missing row and a Null column both leave flag empty, and are judged like an empty flags
    // string.
    std::optional<QString> flag;
    if (letto.valore && !letto.valore->isNull())
        flag = Db::testo(*letto.valore);
    return {stampatoSulRegistroOlio(flag, tipoCarico), {}};
}

// The deletes of one generated movement, in the order of its dependencies: the sales
// document, the lot rows of row 1 of a lot-managed article, the rows, the head.
DbError elimina(Db& db, const MovimentoGenerato& m) {
    const auto cancella = [&db, &m](const char* tabella) {
        return db
            .esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella) +
                        QStringLiteral(" WHERE prg_movimento = ?"),
                    {m.prg})
            .errore;
    };
    // The first failing delete ends the function, leaving the rest undone; the caller then
    // abandons the transaction. Deleting no rows is not an error, so a movement without a sales
    // document passes through.
    for (const char* tabella :
         {"VN_DOCUMENTO_SCAD", "VN_DOCUMENTO_IVA", "VN_DOCUMENTO_CONTR", "VN_DOCUMENTO"})
        if (DbError errore = cancella(tabella); !errore.ok())
            return errore;
    if (!m.articolo.isEmpty() && m.lotti) {
        const DbError errore =
            db.esegui(QStringLiteral("DELETE FROM MG_LOTTI_RIG WHERE cod_art = ? AND "
                                     "prg_movimento = ? AND prg_movimento_riga = 1"),
                      {m.articolo, m.prg})
                .errore;
        if (!errore.ok())
            return errore;
    }
    if (DbError errore = cancella("MG_MOVMAGR"); !errore.ok())
        return errore;
    return cancella("MG_MOVMAGT");
}

} // namespace

// Splits the list into groups of seven: "00001230000124" gives 123 and 124. An empty text gives an
// empty list, not nullopt. Seven digits reach at most 9999999, which fits a qint32.
std::optional<QList<qint32>> movimentiDellElenco(const QString& elenco) {
    if (elenco.size() % kCifre != 0)
        return std::nullopt;
    QList<qint32> numeri;
    for (qsizetype da = 0; da < elenco.size(); da += kCifre) {
        const QString voce = elenco.mid(da, kCifre);
        // The test accepts the characters 0 to 9 alone, so a sign or a blank, which toInt could
        // accept, marks the list as damaged.
        if (!std::all_of(voce.cbegin(), voce.cend(),
                         [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        numeri << voce.toInt();
    }
    return numeri;
}

EsitoRipristino ListaDoc_DblClick(const ContestoHost& host, QList<RigaListaDoc>& righe, int indice,
                                  bool soloNonElaborati, qint16 variante, const QString& titolo) {
    EsitoRipristino esito;
    if (soloNonElaborati || variante != 0 || indice < 0 || indice >= righe.size())
        return esito;
    const qint32 prg = righe[indice].movimento;
    const qint16 numRiga = righe[indice].riga;
    if (numRiga != 1)
        return esito;

    const auto testa = rigaMG_MOVMAGT(host, kRoutineRipristino, QString::number(prg));
    if (testa.errore()) {
        riporta(host.dialoghi, testa.fallimento);
        return esito;
    }
    // The list is kept in the result from here on, so it is filled even when the restore is later
    // refused or fails; ripristinata alone tells success.
    esito.movimentiGenerati = valoreMG_MOVMAGT(testa.seTrovato(), 10).valore;
    if (esito.movimentiGenerati.isEmpty())
        return esito;
    const QString tipoCarico = valoreMG_MOVMAGT(testa.seTrovato(), 6).valore;
    const auto numeri = movimentiDellElenco(esito.movimentiGenerati);
    if (!numeri) {
        // a damaged list deletes nothing: it could name movements of other documents
        riporta(host.dialoghi,
                Fallimento{kRoutineRipristino,
                           DbError::tipoNonCorrispondente(
                               QStringLiteral("Elenco dei movimenti generati non valido <") +
                               esito.movimentiGenerati + u'>')});
        return esito;
    }

    QList<MovimentoGenerato> generati;
    // This pass writes nothing. It refuses early if a movement is already printed, and learns each
    // article and whether it is lot-managed, so that the transaction need not read them.
    for (const qint32 n : *numeri) {
        MovimentoGenerato m{n, QString(), false};
        const auto riga = Leggi_MG_MOVMAGR(host, n, 1);
        if (riga.errore()) {
            riporta(host, riga.fallimento);
            return esito;
        }
        if (riga.trovato()) {
            if (stampatoSulRegistroOlio(riga.valore.libero6, tipoCarico)) {
                host.dialoghi.informazione(kRipristinoRifiutato, titolo);
                return esito;
            }
            m.articolo = riga.valore.codArt.value_or(QString()).left(kLunghezzaArticolo);
        }
        if (!m.articolo.isEmpty()) {
            const auto lotti = Leggi_MG_ArtBase(host, m.articolo, 4);
            if (lotti.errore()) {
                riporta(host, lotti.fallimento);
                return esito;
            }
            m.lotti = lotti.trovato() &&
                      ConversioniNumeriche::numeroIniziale(lotti.valore.toString()) == 1;
        }
        generati << m;
    }

    // The preset answer is No, and the question comes before the transaction opens, so no row lock
    // is held while the user decides.
    if (!host.dialoghi.domandaSiNo(kDomandaRipristino, kTitoloRipristino, Dialoghi::Icona::Nessuna,
                                   Dialoghi::Risposta::No))
        return esito;

    // Everything or nothing: a refusal or a failure is shown after the rollback.
    std::optional<Fallimento> fallimento;
    bool rifiutato = false; // a movement printed on the register meanwhile
    {
        Db& db = host.azienda;
        // The inner block ends the transaction before any message appears; leaving it without
        // conferma rolls everything back.
        Transazione transazione(db);
        fallimento = Fallimento::seErrore(kRoutineRipristino, transazione.errore());
        // Each step below runs only if no earlier one has failed or been refused, so the first
        // failure is the one reported.
        const auto prosegue = [&] {
            return !fallimento && !rifiutato;
        };
        // All the movements are locked and checked before the first delete. The locks last until
        // the transaction ends, so a flag found clear here cannot be changed by another session
        // before its row is deleted.
        for (const MovimentoGenerato& m : generati) {
            if (!prosegue())
                break;
            const auto stampato = stampatoSottoBlocco(db, m.prg, tipoCarico);
            fallimento = Fallimento::seErrore(kRoutineRipristino, stampato.errore);
            rifiutato = !fallimento && stampato.valore;
        }
        for (const MovimentoGenerato& m : generati) {
            if (!prosegue())
                break;
            fallimento = Fallimento::seErrore(kRoutineRipristino, elimina(db, m));
        }
        const auto nonTrovata = [](const QString& descrizione) {
            return Fallimento{
                kRoutineRipristino,
                DbError::nessunaRiga(descrizione, QString::number(Esito::kNonTrovato))};
        };
        if (prosegue()) {
            const auto testata = db.esegui(
                QStringLiteral(
                    "UPDATE MG_MOVMAGT SET des_campo_libero1 = ? WHERE prg_movimento = ?"),
                {QStringLiteral(""), prg});
            fallimento = Fallimento::seErrore(kRoutineRipristino, testata.errore);
            // An UPDATE that matches no row is no database error; it is turned into a failure
            // here, or the movements would be deleted while the load kept its list.
            if (!fallimento && testata.valore == 0)
                fallimento = nonTrovata(QStringLiteral("Movimento ") + QString::number(prg) +
                                        QStringLiteral(" non trovato"));
        }
        if (prosegue()) {
            const auto aggiornata =
                AGGIORNA_MG_MOVMAGR(host, 0, prg, numRiga, QString(), QString(), QString(), 0);
            // A row not found comes back as an outcome separate from an error, so both are tested;
            // either one prevents the commit.
            if (aggiornata.errore())
                fallimento = aggiornata.fallimento;
            else if (aggiornata.esito == Esito::kNonTrovato)
                fallimento = nonTrovata(QStringLiteral("Riga ") + QString::number(numRiga) +
                                        QStringLiteral(" del movimento ") + QString::number(prg) +
                                        QStringLiteral(" non trovata"));
        }
        // A failed commit is reported like any other failure and leaves the list line as it was.
        if (prosegue())
            fallimento = Fallimento::seErrore(kRoutineRipristino, transazione.conferma());
    }
    if (rifiutato) {
        host.dialoghi.informazione(kRipristinoRifiutato, titolo);
        return esito;
    }
    if (!riporta(host, fallimento))
        return esito;

    // Reached after the commit, so the line never shows as restored a load whose changes were
    // rolled back.
    righe[indice].svuotaLavorazione();
    esito.ripristinata = true;
    host.dialoghi.informazione(kLavorazioneRipristinata, titolo);
    return esito;
}

} // namespace Molitura
