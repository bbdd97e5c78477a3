/*
 * Keeps the link table XX_TAB_EXPORT, which pairs host codes with destination codes, and reads it
 * by single row, by whole kind or as a list beside the host tables. The readers and writers share
 * one key, the first ten characters of the host code, and one treatment of the description. The
 * listing is also a synchronisation: it scans the host rows first, collects the link rows to
 * insert or rewrite, and then writes them in one transaction. Errors are returned to the caller,
 * and nothing is reported here.
 */
#include "exchange/ledger_transfer/TabellaExport.h"

#include "hostdb/ValoriHost.h"
#include "hostdocs/TabellaImport.h"

#include <QSqlRecord>

namespace {

const QString kRoutineLeggiTabExport = QStringLiteral("Leggi_XX_TAB_EXPORT");
const QString kRoutineListaExport = QStringLiteral("Leggi_TABELLE_su_Q");
// Rows of one insert: four parameters each.
constexpr qsizetype kRigheInserimentoExport = 25;

// The same treatment is applied when a description is written and when the listing compares it
// with the stored one. Comparing the raw host text instead would make a description that was cut
// on writing look changed at each listing.
QString descrizioneExport(const QString& testo) {
    return TabImport::descrizione(testo);
}

// The parameters are in the order of the placeholders in the text, so the two must be changed
// together.
struct SorgenteExport {
    QString sql;
    Parametri parametri;
};

// The host rows of a kind in use, with their link rows, in code order.
SorgenteExport sorgenteExport(const ContestoHost& contesto, QChar tipo) {
    const SqlDialect& dialetto = contesto.azienda.dialetto();
    QString tabella, codice, descrizione, join;
    QStringList condizioni{QStringLiteral("h.dat_obsoleto IS NULL")};
    Parametri parametri{QString(tipo)};
    switch (tipo.unicode()) {
    case u'P':
        tabella = QStringLiteral("CA_PIACONT");
        codice = QStringLiteral("h.cod_piacont");
        descrizione = QStringLiteral("h.des_piacont");
        condizioni << QStringLiteral("h.cod_piacont_mod = 'STD'")
                   << QStringLiteral("h.num_livello = 3");
        break;
    case u'A':
        tabella = QStringLiteral("CA_CAUCON");
        codice = QStringLiteral("h.cod_caucon");
        descrizione = QStringLiteral("h.des_caucon");
        condizioni << QStringLiteral("h.cod_piacont_mod = 'STD'");
        break;
    case u'I':
        tabella = QStringLiteral("CA_IVA");
        codice = QStringLiteral("h.Cod_Iva");
        descrizione = QStringLiteral("h.des_iva");
        break;
    default: // C and F
        tabella = QStringLiteral("CA_ANAGRAFICHE");
        codice = QStringLiteral("h.cod_anagra");
        descrizione = QStringLiteral("h.des_ragsoc");
        join = QStringLiteral(" JOIN CO_CLIFOR c ON c.cod_clifor = h.cod_anagra AND "
                              "c.ind_clifor = ? AND c.dat_obsoleto IS NULL");
        // The join's placeholder comes before the one on l.Tipo_Tab, so customers and suppliers
        // need two parameters, both holding the kind: "C" gives C, C, while "P" gives a single P.
        parametri.prepend(QString(tipo));
        break;
    }
    // The obsolete date of a master record is its CO_CLIFOR row's (the Part lists them all).
    if (tipo == u'C' || tipo == u'F')
        condizioni.removeFirst();
    // The left join keeps the host rows that have no link row yet; for them collegata is null,
    // which is how the listing recognises them. The host code is cut to ten characters in the join
    // because that is the key under which the link rows are stored.
    return {QStringLiteral("SELECT ") + codice + QStringLiteral(" AS codice, ") + descrizione +
                QStringLiteral(" AS descrizione, l.Tipo_Tab AS collegata, l.cod_Tab_D AS cod_d, "
                               "l.Des_Tab_Q AS des_q FROM ") +
                contesto.tabellaComune(tabella) + QStringLiteral(" h") + join +
                QStringLiteral(" LEFT JOIN XX_TAB_EXPORT l ON l.Tipo_Tab = ? AND l.Cod_Tab_Q = ") +
                dialetto.sottostringa(codice, 1, TabExport::kLarghezzaCodice) +
                (condizioni.isEmpty()
                     ? QString()
                     : QStringLiteral(" WHERE ") + condizioni.join(QStringLiteral(" AND "))) +
                QStringLiteral(" ORDER BY ") + codice,
            parametri};
}

// Writes the rows in batches, so that one statement carries at most 100 parameters: 60 rows go out
// as 25, 25 and 10. Each inner list must hold the four values in the order of the columns named
// below. No rows means no statement and no error. The first failed batch ends the work, and
// undoing the earlier ones is left to the caller's transaction.
DbError inserisciRigheExport(Db& azienda, const QList<QStringList>& righe) {
    for (qsizetype inizio = 0; inizio < righe.size(); inizio += kRigheInserimentoExport) {
        const qsizetype n = qMin(kRigheInserimentoExport, righe.size() - inizio);
        QStringList valori;
        Parametri parametri;
        for (qsizetype i = inizio; i < inizio + n; ++i) {
            valori << QStringLiteral("(?, ?, ?, ?)");
            for (const QString& v : righe[i])
                parametri << v;
        }
        const auto scritte = azienda.esegui(
            QStringLiteral("INSERT INTO XX_TAB_EXPORT (Tipo_Tab, Cod_Tab_Q, cod_Tab_D, "
                           "Des_Tab_Q) VALUES ") +
                valori.join(QStringLiteral(", ")),
            parametri);
        if (!scritte.ok())
            return scritte.errore;
    }
    return DbError::nessuno();
}

} // namespace

namespace TabExport {

QString nomeTabella(QChar tipo) {
    switch (tipo.unicode()) {
    case u'P':
        return QStringLiteral("Piano dei Conti");
    case u'C':
        return QStringLiteral("Clienti");
    case u'F':
        return QStringLiteral("Fornitori");
    case u'A':
        return QStringLiteral("Causali Contabili");
    case u'I':
        return QStringLiteral("Codici Iva");
    default:
        return {};
    }
}

QString chiave(const QString& codiceHost) {
    return codiceHost.left(kLarghezzaCodice);
}

// The code is cut before it is put in capitals, because capitals can be longer than the letters
// they replace. "abc1234567890" becomes "ABC1234567".
QString chiaveMappa(const QString& codiceHost) {
    return chiave(codiceHost).toUpper();
}

} // namespace TabExport

Lettura<qint16> Leggi_XX_TAB_EXPORT(const ContestoHost& contesto, const QString& tipo,
                                    const QString& keyRec, QString& valCod, QString& valDes) {
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT cod_Tab_D, Des_Tab_Q FROM XX_TAB_EXPORT WHERE Tipo_Tab = ? AND "
                       "Cod_Tab_Q = ?"),
        {tipo, TabExport::chiave(keyRec)});
    // A failure carries valore 1, the same as a row found, so the caller has to look at the error
    // as well as at valore.
    if (!riga.ok())
        return Lettura<qint16>::fallita(kRoutineLeggiTabExport, riga.errore, 1);
    if (!riga.valore)
        return {Esito::kNonTrovato, 0};
    const QVariant cod = riga.valore->value(0);
    const QVariant des = riga.valore->value(1);
    // A null column leaves the caller's variable untouched. A variable reused from an earlier call
    // therefore still holds the earlier value.
    if (!ValoriHost::nullo(cod))
        valCod = Db::testo(cod).trimmed();
    if (!ValoriHost::nullo(des))
        valDes = Db::testo(des).trimmed();
    return {Esito::kTrovato, 1};
}

DbError Scrive_su_XX_TAB_EXPORT(const ContestoHost& contesto, qint16 uA, const QString& tipo,
                                const QString& codSuQ, const QString& codSuD,
                                const QString& desSuQ) {
    if (uA == 0)
        return inserisciRigheExport(
            contesto.azienda,
            {{tipo, TabExport::chiave(codSuQ), codSuD.trimmed(), descrizioneExport(desSuQ)}});
    // The values to set come first and the key last, following the placeholders; this is a
    // different order from the insert above. Trimming removes the blanks with which the window
    // pads the code to ten characters.
    const auto scritte = contesto.azienda.esegui(
        QStringLiteral("UPDATE XX_TAB_EXPORT SET cod_Tab_D = ?, Des_Tab_Q = ? WHERE Tipo_Tab = ? "
                       "AND Cod_Tab_Q = ?"),
        {codSuD.trimmed(), descrizioneExport(desSuQ), tipo, TabExport::chiave(codSuQ)});
    if (!scritte.ok())
        return scritte.errore;
    // An update that touches no row is not an error for the database, so it is turned into one
    // here. For kind "I" and code "20" the message ends with <I-20>.
    if (scritte.valore == 0)
        return DbError::nessunaRiga(QStringLiteral("Nessuna riga di XX_TAB_EXPORT per <") + tipo +
                                    QStringLiteral("-") + codSuQ + u'>');
    return DbError::nessuno();
}

Lettura<QHash<QString, CollegamentoExport>> collegamentiExport(Db& azienda, const QString& tipo) {
    QHash<QString, CollegamentoExport> collegati;
    const DbError errore = azienda.scorri(
        QStringLiteral("SELECT Cod_Tab_Q, cod_Tab_D, Des_Tab_Q FROM XX_TAB_EXPORT WHERE "
                       "Tipo_Tab = ?"),
        {tipo}, [&](const QSqlRecord& record) {
            // Codes that give the same key share one entry, and the row read last replaces the
            // earlier one.
            collegati.insert(
                TabExport::chiaveMappa(Db::testo(record.value(0))),
                {Db::testo(record.value(1)).trimmed(), Db::testo(record.value(2)).trimmed()});
            return true;
        });
    if (errore)
        return Lettura<QHash<QString, CollegamentoExport>>::fallita(kRoutineCollegamentiExport,
                                                                    errore, std::move(collegati));
    // A kind with no link rows also comes back as found, with an empty map. On failure the map
    // holds what was read before the error.
    return {Esito::kTrovato, std::move(collegati)};
}

// Both codes are padded or cut to ten characters, which fixes the destination at position 12 and
// the description at 23. Tab_Expo cuts and rewrites the text at these positions, so the format
// cannot change here alone.
QString RigaListaExport::testo() const {
    return u'|' + codice.leftJustified(10, u' ', true) + u'|' + codD.leftJustified(10, u' ', true) +
           u'|' + descrizione;
}

ListaExport Leggi_TABELLE_su_Q_Export(const ContestoHost& contesto, QChar tipo) {
    // An unknown kind stops here. Further on, sorgenteExport would treat it as a customer or
    // supplier kind in its default case.
    if (!TabExport::kTipi.contains(tipo))
        return {Esito::kNonTrovato};
    const bool soggetti = tipo == u'C' || tipo == u'F';
    Transazione transazione(contesto.azienda);
    if (!transazione.ok())
        return ListaExport::fallita(kRoutineListaExport, transazione.errore());
    QList<RigaListaExport> righe;
    const SorgenteExport q = sorgenteExport(contesto, tipo);
    // The two lists are filled during the scan and written after it. Their entries follow the
    // placeholders of their own statements: nuove starts with the kind and the key, cambiate ends
    // with them.
    QList<QStringList> nuove;
    QList<QStringList> cambiate;
    QSet<QString> viste; // host codes that share their first 10 characters
    const DbError letta =
        contesto.azienda.scorri(q.sql, q.parametri, [&](const QSqlRecord& record) {
            RigaListaExport riga;
            const QString codiceHost = Db::testo(record.value(0));
            riga.codice = TabExport::chiave(codiceHost);
            riga.descrizione = Db::testo(record.value(1));
            const QString descrizione = descrizioneExport(riga.descrizione);
            const bool collegata = !ValoriHost::nullo(record.value(2));
            if (collegata) {
                const QString codD = Db::testo(record.value(3));
                riga.codD = codD.trimmed();
                // The stored code is compared before trimming, so a code saved with blanks around
                // it is rewritten too. When nothing differs the row is not written.
                if (codD != riga.codD || Db::testo(record.value(4)) != descrizione)
                    cambiate.append({riga.codD, descrizione, QString(tipo), riga.codice});
            } else {
                riga.codD =
                    soggetti ? codiceHost.trimmed().left(TabExport::kLarghezzaCodice) : QString();
                // Host codes 12345678901 and 12345678902 share the key 1234567890. Both are
                // listed, but the link row is inserted once; without this test the insert would
                // carry the same key twice.
                if (!viste.contains(riga.codice))
                    nuove.append({QString(tipo), riga.codice, riga.codD, descrizione});
            }
            viste.insert(riga.codice);
            righe.append(riga);
            return true;
        });
    // From here each step runs if the ones before it succeeded, so a failed read writes nothing
    // and a failed write skips the commit.
    DbError errore = letta;
    if (!errore)
        errore = inserisciRigheExport(contesto.azienda, nuove);
    if (!errore && !cambiate.isEmpty()) {
        // One statement is prepared and run again for each changed row. If preparing fails, errore
        // is already set and the loop does not start.
        auto preparata = contesto.azienda.preparaIstruzione(
            QStringLiteral("UPDATE XX_TAB_EXPORT SET cod_Tab_D = ?, Des_Tab_Q = ? WHERE "
                           "Tipo_Tab = ? AND Cod_Tab_Q = ?"));
        errore = preparata.errore;
        for (qsizetype i = 0; !errore && i < cambiate.size(); ++i) {
            Parametri p;
            for (const QString& v : cambiate[i])
                p << v;
            errore = contesto.azienda.eseguiPreparata(preparata.valore, p).errore;
        }
    }
    if (!errore)
        errore = transazione.conferma();
    // A failed read returns no rows, since the list would be partial. A failed write or commit is
    // returned under the writer's name with the complete list, whose proposed codes are then not
    // stored; the next listing finds those rows still missing and tries again.
    if (letta)
        return ListaExport::fallita(kRoutineListaExport, letta);
    if (errore)
        return ListaExport::fallita(kRoutineScriveTabExport, errore, std::move(righe));
    const qint16 esito = righe.isEmpty() ? Esito::kNonTrovato : Esito::kTrovato;
    return {esito, std::move(righe)};
}
