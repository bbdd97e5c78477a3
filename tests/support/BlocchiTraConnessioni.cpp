/*
 * Finds the tables of a statement by pattern matching on its text and compares them with what the
 * open transactions of other connections hold. For one statement the order is attesa before it
 * runs and eseguita once it has run; transazioneFinita drops everything the connection held. The
 * shared state is aperte_, read and changed only under the mutex, with an entry just for
 * connections that hold something. Tables are compared through the keys made by chiave, so two
 * connections on different files of one folder can meet on the same table.
 */
#include "support/BlocchiTraConnessioni.h"

#include "platform/VersioniTabelle.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

// One part of a name: in brackets (with ]] for a bracket inside), in double quotes, or plain,
// where a leading # marks a temporary table.
const QString kNome = QStringLiteral(R"((?:\[(?:[^\]]|\]\])*\]|"[^"]*"|[A-Za-z_#][\w$#@]*))");

QString senzaDelimitatori(QString parte) {
    parte = parte.trimmed();
    if (parte.size() >= 2 && (parte.front() == u'[' || parte.front() == u'"'))
        parte = parte.mid(1, parte.size() - 2);
    return parte;
}

// The table of a name as the server reaches it from a connection on the file: the database
// before the schema, or the connection's own.
QString chiave(const QString& file, const QStringList& qualificatori, const QString& tabella) {
    // A temporary table belongs to one connection, so nobody else can wait for it; the empty key
    // tells the callers to skip it.
    if (tabella.startsWith(u'#'))
        return {};
    const QFileInfo info(file);
    QString database = info.completeBaseName();
    // The database is the part before the schema. On /t/QAZI001.db, QCOMUNE.dbo.Clienti and
    // QCOMUNE..Clienti both give /t/qcomune|clienti, while dbo.Clienti gives /t/qazi001|clienti.
    if (qualificatori.size() >= 2 && !qualificatori.at(qualificatori.size() - 2).isEmpty())
        database = qualificatori.at(qualificatori.size() - 2);
    return (info.path() + u'/' + database + u'|' + tabella).toCaseFolded();
}

// The text with its strings emptied: a word inside one names no table.
QString senzaStringhe(const QString& sql) {
    static const QRegularExpression stringa(QStringLiteral("N?'(?:[^']|'')*'"));
    QString testo = sql;
    return testo.replace(stringa, QStringLiteral("''"));
}

} // namespace

BlocchiTraConnessioni::Tabelle BlocchiTraConnessioni::tabelle(const QString& file,
                                                              const QString& sql) {
    static const QRegularExpression dopoParola(
        QStringLiteral(R"(\b(?:FROM|JOIN|UPDATE|INTO)\s+(%1(?:\s*\.\s*(?:%1)?)*))").arg(kNome),
        QRegularExpression::CaseInsensitiveOption);
    // What may stand between a table and the next one of a comma list: an alias and a lock hint.
    // The lookahead keeps WITH, WHERE and ON from being taken for the alias.
    static const QRegularExpression altraDellElenco(
        QStringLiteral(
            R"(\s*(?:(?:AS\s+)?(?!WITH\b|WHERE\b|ON\b)\w+\s*)?(?:WITH\s*\([^)]*\)\s*)?,\s*(%1(?:\s*\.\s*(?:%1)?)*))")
            .arg(kNome),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bloccoDopo(
        QStringLiteral(R"(\s*(?:(?:AS\s+)?(?!WITH\b)\w+\s*)?WITH\s*\(\s*UPDLOCK\b)"),
        QRegularExpression::CaseInsensitiveOption);
    Tabelle t;
    const QString testo = senzaStringhe(sql);
    const auto aggiungi = [&](const QString& nome, qsizetype fine) {
        QStringList parti;
        for (const QString& parte : nome.split(u'.'))
            parti << senzaDelimitatori(parte);
        const QString tabella = parti.takeLast();
        const QString k = chiave(file, parti, tabella);
        if (k.isEmpty())
            return;
        t.toccate.insert(k);
        // The match is anchored at the end of this name, so a hint further on, belonging to
        // another table, does not count for this one.
        if (bloccoDopo
                .match(testo, fine, QRegularExpression::NormalMatch,
                       QRegularExpression::AnchorAtOffsetMatchOption)
                .hasMatch())
            t.bloccate.insert(k);
    };
    for (auto it = dopoParola.globalMatch(testo); it.hasNext();) {
        const auto m = it.next();
        aggiungi(m.captured(1), m.capturedEnd(1));
        // FROM a x, b y: every table of the list.
        for (qsizetype fine = m.capturedEnd(1);;) {
            const auto altra = altraDellElenco.match(testo, fine, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchorAtOffsetMatchOption);
            if (!altra.hasMatch())
                break;
            aggiungi(altra.captured(1), altra.capturedEnd(1));
            fine = altra.capturedEnd(1);
        }
    }
    // Written tables go into toccate too, so scritte is always a part of it; attesa relies on this
    // to find two writers of one table with its first loop.
    for (const VersioniTabelle::TabellaScritta& scritta :
         VersioniTabelle::scritture(sql).nomiInteri) {
        const QString k = chiave(file, scritta.qualificatori, scritta.nome);
        if (!k.isEmpty()) {
            t.scritte.insert(k);
            t.toccate.insert(k);
        }
    }
    return t;
}

std::optional<QSqlError> BlocchiTraConnessioni::attesa(const QString& connessione,
                                                       const QString& file, const QString& sql) {
    {
        // Quick way out while no other connection holds anything, which spares the parsing. The
        // mutex is released before the text is parsed and taken again for the comparison, which
        // reads aperte_ afresh.
        const QMutexLocker blocco(&mutex_);
        if (aperte_.isEmpty() || (aperte_.size() == 1 && aperte_.contains(connessione)))
            return std::nullopt;
    }
    const Tabelle t = tabelle(file, sql);
    const QMutexLocker blocco(&mutex_);
    const auto errore = [&](const QString& tabella, const QString& tenuta, const char* come) {
        return QSqlError(
            QStringLiteral("rehearsal engine"),
            QStringLiteral("Lock request time out period exceeded. The statement would wait on "
                           "another connection of this process, whose open transaction %1 %2 "
                           "with: %3 -- the statement: %4")
                .arg(QLatin1String(come), tabella, tenuta, sql),
            QSqlError::StatementError, QStringLiteral("1222"));
    };
    for (auto it = aperte_.cbegin(); it != aperte_.cend(); ++it) {
        if (it.key() == connessione)
            continue;
        for (const QString& tabella : t.toccate) {
            if (const auto scritta = it->scritte.constFind(tabella); scritta != it->scritte.cend())
                return errore(tabella, *scritta, "wrote");
        }
        // Rows read under an update lock stop writers only: a plain read of the same table passes.
        for (const QString& tabella : t.scritte) {
            if (const auto letta = it->bloccate.constFind(tabella); letta != it->bloccate.cend())
                return errore(tabella, *letta, "read under an update lock");
        }
    }
    return std::nullopt;
}

void BlocchiTraConnessioni::eseguita(const QString& connessione, const QString& file,
                                     bool inTransazione, const QString& sql) {
    // Outside a transaction the locks end with the statement, so there is nothing to remember.
    if (!inTransazione)
        return;
    const Tabelle t = tabelle(file, sql);
    // Leaving before aperte_[connessione] avoids an empty entry, which would defeat the quick way
    // out in attesa.
    if (t.scritte.isEmpty() && t.bloccate.isEmpty())
        return;
    const QMutexLocker blocco(&mutex_);
    Tenute& tenute = aperte_[connessione];
    for (const QString& tabella : t.scritte) {
        // The first statement that took the table is kept, as the one the error will name.
        if (!tenute.scritte.contains(tabella))
            tenute.scritte.insert(tabella, sql);
    }
    for (const QString& tabella : t.bloccate) {
        if (!tenute.bloccate.contains(tabella))
            tenute.bloccate.insert(tabella, sql);
    }
}

void BlocchiTraConnessioni::transazioneFinita(const QString& connessione) {
    const QMutexLocker blocco(&mutex_);
    // Without this call the connection's tables would stay held and later statements of the others
    // would fail.
    aperte_.remove(connessione);
}
