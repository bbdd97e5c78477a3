#include "support/TraduzioneTsql.h"

#include "support/CollazioneServer.h"

#include "platform/SqlDialect.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct Lessema {
    enum class Tipo { Spazio, Parola, Nome, Stringa, Numero, Simbolo };
    Tipo tipo;
    QString testo;
};
using Lessemi = std::vector<Lessema>;
using Tipo = Lessema::Tipo;

bool inizioParola(QChar c) {
    return c.isLetter() || c == u'_' || c == u'@' || c == u'#';
}

bool inParola(QChar c) {
    return inizioParola(c) || c.isDigit() || c == u'$';
}

// The text cut in words, names ([x] or "x"), strings ('x', N'x'), numbers, symbols and
// blanks; the pieces put together again give the text back.
Lessemi lessico(const QString& sql) {
    Lessemi lessemi;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    const auto fino = [&](qsizetype fine, Tipo tipo) {
        lessemi.push_back({tipo, sql.mid(i, fine - i)});
        i = fine;
    };
    // The end of a quoted piece, a doubled closing quote standing for itself.
    const auto fineTraVirgolette = [&](qsizetype da, QChar chiusura) {
        qsizetype j = da;
        while (j < n) {
            if (sql.at(j) == chiusura) {
                if (j + 1 < n && sql.at(j + 1) == chiusura) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    };
    while (i < n) {
        const QChar c = sql.at(i);
        qsizetype j = i + 1;
        if (c.isSpace()) {
            while (j < n && sql.at(j).isSpace())
                ++j;
            fino(j, Tipo::Spazio);
        } else if (c == u'-' && j < n && sql.at(j) == u'-') {
            while (j < n && sql.at(j) != u'\n')
                ++j;
            fino(j, Tipo::Spazio);
        } else if ((c == u'N' || c == u'n') && j < n && sql.at(j) == u'\'') {
            fino(fineTraVirgolette(j + 1, u'\''), Tipo::Stringa);
        } else if (inizioParola(c)) {
            while (j < n && inParola(sql.at(j)))
                ++j;
            fino(j, Tipo::Parola);
        } else if (c == u'\'') {
            fino(fineTraVirgolette(j, u'\''), Tipo::Stringa);
        } else if (c == u'[') {
            fino(fineTraVirgolette(j, u']'), Tipo::Nome);
        } else if (c == u'"') {
            fino(fineTraVirgolette(j, u'"'), Tipo::Nome);
        } else if (c.isDigit()) {
            while (j < n && (sql.at(j).isDigit() || sql.at(j) == u'.'))
                ++j;
            fino(j, Tipo::Numero);
        } else {
            fino(j, Tipo::Simbolo);
        }
    }
    return lessemi;
}

QString unisci(const Lessemi& l, size_t da, size_t a) {
    QString testo;
    for (size_t k = da; k < a && k < l.size(); ++k)
        testo += l[k].testo;
    return testo;
}

// A reader of the pieces that skips blanks.
class Cursore {
public:
    explicit Cursore(const Lessemi& l) : l_(l) {}

    size_t dopo(size_t i) const {
        while (i < l_.size() && l_[i].tipo == Tipo::Spazio)
            ++i;
        return i;
    }
    bool parola(size_t i, QStringView attesa) const {
        return i < l_.size() && l_[i].tipo == Tipo::Parola &&
               l_[i].testo.compare(attesa, Qt::CaseInsensitive) == 0;
    }
    bool simbolo(size_t i, QChar attesa) const {
        return i < l_.size() && l_[i].tipo == Tipo::Simbolo && l_[i].testo == attesa;
    }
    // The words in order, blanks between them; the position after the last, or nothing.
    std::optional<size_t> parole(size_t i, std::initializer_list<QStringView> attese) const {
        for (QStringView attesa : attese) {
            i = dopo(i);
            if (!parola(i, attesa))
                return std::nullopt;
            ++i;
        }
        return i;
    }
    // The closing parenthesis of the one at `apertura`; the end when it has none.
    size_t chiusa(size_t apertura) const {
        int profondita = 0;
        for (size_t k = apertura; k < l_.size(); ++k) {
            if (simbolo(k, u'('))
                ++profondita;
            else if (simbolo(k, u')') && --profondita == 0)
                return k;
        }
        return l_.size();
    }
    // The arguments between the parenthesis at `apertura` and its closing one.
    QList<std::pair<size_t, size_t>> argomenti(size_t apertura) const {
        QList<std::pair<size_t, size_t>> parti;
        const size_t fine = chiusa(apertura);
        int profondita = 0;
        size_t inizio = apertura + 1;
        for (size_t k = apertura + 1; k < fine; ++k) {
            if (simbolo(k, u'('))
                ++profondita;
            else if (simbolo(k, u')'))
                --profondita;
            else if (profondita == 0 && simbolo(k, u',')) {
                parti.append({inizio, k});
                inizio = k + 1;
            }
        }
        parti.append({inizio, fine});
        return parti;
    }
    // Where the query that starts at `inizio` ends: the parenthesis that closes around it,
    // a ";" or the end of the text.
    size_t fineQuery(size_t inizio) const {
        int profondita = 0;
        for (size_t k = inizio; k < l_.size(); ++k) {
            if (simbolo(k, u'('))
                ++profondita;
            else if (simbolo(k, u')') && --profondita < 0)
                return k;
            else if (profondita == 0 && simbolo(k, u';'))
                return k;
        }
        return l_.size();
    }
    // Where the branch of a UNION, EXCEPT or INTERSECT that starts at `inizio` ends, before
    // `fine`: at the operator that follows it, or at `fine`.
    size_t fineRamo(size_t inizio, size_t fine) const {
        int profondita = 0;
        for (size_t k = inizio; k < fine; ++k) {
            if (simbolo(k, u'('))
                ++profondita;
            else if (simbolo(k, u')'))
                --profondita;
            else if (profondita == 0 && operatoreInsiemi(k))
                return k;
        }
        return fine;
    }
    bool operatoreInsiemi(size_t i) const {
        return parola(i, u"UNION") || parola(i, u"EXCEPT") || parola(i, u"INTERSECT");
    }
    // The word before position i, skipping blanks; the end when there is none.
    size_t prima(size_t i) const {
        while (i > 0) {
            --i;
            if (l_[i].tipo != Tipo::Spazio)
                return i;
        }
        return l_.size();
    }

private:
    const Lessemi& l_;
};

QString traduci(const Lessemi& l, size_t da, size_t a);

QString argomento(const Lessemi& l, const std::pair<size_t, size_t>& parte) {
    return traduci(l, parte.first, parte.second).trimmed();
}

// The name of a SQL Server [name] or "name" as SQLite quotes it.
QString nomeSqlite(const QString& nome) {
    QString semplice = nome.mid(1, nome.size() - 2);
    semplice.replace(nome.front() == u'[' ? QStringLiteral("]]") : QStringLiteral("\"\""),
                     nome.front() == u'[' ? QStringLiteral("]") : QStringLiteral("\""));
    return SqlDialect::identificatore(semplice);
}

// The constructs that may stand anywhere in a statement, from `da` to `a`.
QString traduci(const Lessemi& l, size_t da, size_t a) {
    const Cursore c(l);
    QString esito;
    size_t i = da;
    while (i < a) {
        const Lessema& x = l[i];
        // SELECT TOP n ... -> SELECT ... LIMIT n; in a branch of a UNION, the branch alone:
        // SELECT * FROM (SELECT ... LIMIT n).
        if (c.parola(i, u"SELECT") && c.parola(c.dopo(i + 1), u"TOP") &&
            c.dopo(c.dopo(i + 1) + 1) < a && l[c.dopo(c.dopo(i + 1) + 1)].tipo == Tipo::Numero) {
            const size_t numero = c.dopo(c.dopo(i + 1) + 1);
            const size_t fineQuery = std::min(c.fineQuery(numero + 1), a);
            const size_t fine = c.fineRamo(numero + 1, fineQuery);
            const size_t precedente = c.prima(i);
            const bool ramo =
                fine < fineQuery || c.operatoreInsiemi(precedente) ||
                (c.parola(precedente, u"ALL") && c.operatoreInsiemi(c.prima(precedente)));
            const QString limitata = x.testo +
                                     traduci(l, numero + 1, fine).trimmed().prepend(u' ') +
                                     QStringLiteral(" LIMIT ") + l[numero].testo;
            esito += ramo ? QStringLiteral("SELECT * FROM (") + limitata +
                                (fine < fineQuery ? QStringLiteral(") ") : QStringLiteral(")"))
                          : limitata;
            i = fine;
            continue;
        }
        // WITH (UPDLOCK, HOLDLOCK | ROWLOCK): SQLite's transactions lock the whole file.
        if (c.parola(i, u"WITH") && c.simbolo(c.dopo(i + 1), u'(') &&
            c.parola(c.dopo(c.dopo(i + 1) + 1), u"UPDLOCK")) {
            const size_t fine = c.chiusa(c.dopo(i + 1));
            while (esito.endsWith(u' '))
                esito.chop(1);
            i = fine + 1;
            continue;
        }
        // [db].dbo.table -> "db".table, the database attached under its name.
        if (x.tipo == Tipo::Nome && c.simbolo(i + 1, u'.') && c.parola(i + 2, u"dbo") &&
            c.simbolo(i + 3, u'.')) {
            esito += nomeSqlite(x.testo) + u'.';
            i += 4;
            continue;
        }
        if (x.tipo == Tipo::Parola && c.simbolo(c.dopo(i + 1), u'(')) {
            const size_t apertura = c.dopo(i + 1);
            const auto parti = c.argomenti(apertura);
            const size_t dopoChiusa = c.chiusa(apertura) + 1;
            // CONVERT(varchar(8), x, 112): the date as yyyymmdd.
            if (c.parola(i, u"CONVERT") && parti.size() == 3 &&
                unisci(l, parti[0].first, parti[0].second).simplified().remove(u' ') ==
                    QStringLiteral("varchar(8)") &&
                unisci(l, parti[2].first, parti[2].second).trimmed() == QStringLiteral("112")) {
                esito += QStringLiteral("replace(substr(%1, 1, 10), '-', '')")
                             .arg(argomento(l, parti[1]));
                i = dopoChiusa;
                continue;
            }
            // LEN(x): its length without the trailing blanks.
            if (c.parola(i, u"LEN") && parti.size() == 1) {
                esito += QStringLiteral("length(RTRIM(%1))").arg(argomento(l, parti[0]));
                i = dopoChiusa;
                continue;
            }
            // CONCAT(a, b, ...): its pieces joined, a NULL piece as an empty text.
            if (c.parola(i, u"CONCAT") && parti.size() >= 2) {
                QStringList pezzi;
                for (const auto& parte : parti)
                    pezzi << QStringLiteral("COALESCE(%1, '')").arg(argomento(l, parte));
                esito += u'(' + pezzi.join(QStringLiteral(" || ")) + u')';
                i = dopoChiusa;
                continue;
            }
        }
        esito += x.testo;
        ++i;
    }
    return esito;
}

// The columns of a new table or column as SQL Server keeps them: a text column compares as the
// server's collation and refuses a longer value; a decimal is declared by its synonym numeric,
// which the driver hands over as a number, as SQL Server does, where it would hand a decimal
// column over as text.
QString colonneTesto(const Lessemi& l, size_t da) {
    const Cursore c(l);
    QString esito;
    size_t i = da;
    while (i < l.size()) {
        if (c.parola(i, u"decimal") && c.simbolo(c.dopo(i + 1), u'(')) {
            esito += QStringLiteral("numeric");
            ++i;
            continue;
        }
        const size_t tipo = c.dopo(i + 1);
        if (l[i].tipo == Tipo::Parola && c.parola(tipo, u"varchar") &&
            c.simbolo(c.dopo(tipo + 1), u'(')) {
            const size_t apertura = c.dopo(tipo + 1);
            const size_t chiusa = c.chiusa(apertura);
            const size_t seguente = c.dopo(chiusa + 1);
            esito += unisci(l, i, chiusa + 1);
            if (!c.parola(seguente, u"COLLATE"))
                esito += QStringLiteral(" COLLATE %1 CHECK (length(%2) <= %3)")
                             .arg(QLatin1String(CollazioneServer::kNome), l[i].testo,
                                  unisci(l, apertura + 1, chiusa).trimmed());
            i = chiusa + 1;
            continue;
        }
        esito += l[i].testo;
        ++i;
    }
    return esito;
}

// The errors the rehearsal raises itself, as the server raises them: an insert into the
// temporary table lutem_errore fails with the text of its number.
struct ErroreServer {
    int numero;
    const char* testo;
};

constexpr ErroreServer kErroriServer[] = {
    {1222, "Lock request time out period exceeded."},
    {1205, "Transaction was deadlocked on lock resources with another process and has been "
           "chosen as the deadlock victim. Rerun the transaction."},
    {544, "Cannot insert explicit value for identity column in table when IDENTITY_INSERT is "
          "set to OFF."},
    {545, "Explicit value must be specified for identity column in table either when "
          "IDENTITY_INSERT is set to ON or when a replication user is inserting into a NOT FOR "
          "REPLICATION identity column."},
    {8106, "Table does not have the identity property. Cannot perform SET operation."},
    {15600, "An invalid parameter or option was specified for procedure 'sp_getapplock'."},
    // The server takes a lock of the session; the suite's locks end with their transaction,
    // and it releases none: one of the session would be held until the connection closes.
    {50000, "The rehearsal refuses an application lock owned by the session."},
};

QString letteraleSqlite(const QString& testo) {
    QString escaped = testo;
    escaped.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escaped + u'\'';
}

// The placeholders of a statement, in their order: "?" and ":name".
QStringList segnaposti(const Lessemi& l) {
    QStringList trovati;
    for (size_t k = 0; k < l.size(); ++k) {
        if (l[k].tipo != Tipo::Simbolo)
            continue;
        if (l[k].testo == u'?')
            trovati << QStringLiteral("?");
        else if (l[k].testo == u':' && k + 1 < l.size() && l[k + 1].tipo == Tipo::Parola)
            trovati << u':' + l[k + 1].testo;
    }
    return trovati;
}

// The last part of a name such as [db].dbo.table, without its brackets, in capitals.
QString nomeSemplice(const Lessema& x) {
    QString nome = x.tipo == Tipo::Nome ? x.testo.mid(1, x.testo.size() - 2) : x.testo;
    return nome.toUpper();
}

// The table of a name that starts at i and the position after it.
std::pair<QString, size_t> tabellaA(const Lessemi& l, size_t i) {
    const Cursore c(l);
    QString tabella;
    while (i < l.size() && (l[i].tipo == Tipo::Parola || l[i].tipo == Tipo::Nome)) {
        tabella = nomeSemplice(l[i]);
        if (!c.simbolo(i + 1, u'.'))
            return {tabella, i + 1};
        i += 2;
    }
    return {tabella, i};
}

// INSERT INTO table (columns ...): the table and the columns, in capitals.
struct Inserimento {
    QString tabella;
    QStringList colonne;
};

std::optional<Inserimento> inserimento(const Lessemi& l) {
    const Cursore c(l);
    auto dopo = c.parole(0, {u"INSERT"});
    if (!dopo)
        return std::nullopt;
    if (const auto into = c.parole(*dopo, {u"INTO"}))
        dopo = into;
    const auto [tabella, fine] = tabellaA(l, c.dopo(*dopo));
    const size_t apertura = c.dopo(fine);
    if (tabella.isEmpty() || !c.simbolo(apertura, u'('))
        return std::nullopt;
    Inserimento r{tabella, {}};
    for (const auto& [da, a] : c.argomenti(apertura)) {
        const size_t colonna = c.dopo(da);
        if (colonna < a)
            r.colonne << nomeSemplice(l[colonna]);
    }
    return r;
}

// The error of an insert as the server's identity rules give it: an explicit value of an
// identity column outside its table's identity insert (544), none inside it (545).
std::optional<int> erroreIdentita(const Lessemi& l, const TraduzioneTsql::Server& server,
                                  const QString& tabellaInIdentita = QString()) {
    const auto ins = inserimento(l);
    if (!ins)
        return std::nullopt;
    const auto identita = server.identita.constFind(ins->tabella);
    if (identita == server.identita.cend())
        return std::nullopt;
    const bool elencata = ins->colonne.contains(identita->toUpper());
    if (ins->tabella == tabellaInIdentita)
        return elencata ? std::nullopt : std::optional<int>(545);
    return elencata ? std::optional<int>(544) : std::nullopt;
}

// sp_getapplock's parameters, checked as the server checks them; the lock answers as the
// server's plan says, or is granted.
QString bloccoApplicazione(const QString& tsql, const Lessemi& l,
                           const TraduzioneTsql::Server& server) {
    const Cursore c(l);
    const auto valore = [&](QStringView nome) -> std::optional<QString> {
        for (size_t k = 0; k < l.size(); ++k) {
            if (l[k].tipo != Tipo::Parola || l[k].testo.compare(nome, Qt::CaseInsensitive) != 0)
                continue;
            const size_t uguale = c.dopo(k + 1);
            if (!c.simbolo(uguale, u'='))
                continue;
            size_t v = c.dopo(uguale + 1);
            QString segno;
            if (c.simbolo(v, u'-')) {
                segno = QStringLiteral("-");
                v = c.dopo(v + 1);
            }
            if (v >= l.size())
                return QString();
            if (l[v].tipo == Tipo::Stringa) {
                const QString& t = l[v].testo;
                const qsizetype inizio = t.indexOf(u'\'') + 1;
                return t.mid(inizio, t.size() - inizio - 1)
                    .replace(QStringLiteral("''"), QStringLiteral("'"));
            }
            return segno + l[v].testo;
        }
        return std::nullopt;
    };
    static const QStringList kModi = {
        QStringLiteral("Shared"), QStringLiteral("Update"), QStringLiteral("IntentShared"),
        QStringLiteral("IntentExclusive"), QStringLiteral("Exclusive")};
    const auto modo = valore(u"@LockMode");
    if (!modo || !kModi.contains(*modo, Qt::CaseInsensitive))
        return TraduzioneTsql::fallimento(15600, tsql);
    const QString proprietario = valore(u"@LockOwner").value_or(QStringLiteral("Transaction"));
    if (proprietario.compare(u"Session", Qt::CaseInsensitive) == 0)
        return TraduzioneTsql::fallimento(50000, tsql);
    if (proprietario.compare(u"Transaction", Qt::CaseInsensitive) != 0)
        return TraduzioneTsql::fallimento(15600, tsql);
    if (const auto attesa = valore(u"@LockTimeout")) {
        bool numero = false;
        const int ms = attesa->toInt(&numero);
        if (!numero || ms < -1)
            return TraduzioneTsql::fallimento(15600, tsql);
    }
    if (valore(u"@Resource") != QStringLiteral("?") || tsql.count(u'?') != 1)
        return TraduzioneTsql::fallimento(15600, tsql);
    // The resource is bound: its answer is chosen where it is known, by the name compared as
    // the server compares it (binary).
    QString casi;
    QStringList senzaRiga;
    for (const TraduzioneTsql::RispostaBlocco& r : server.blocchi) {
        if (r.esito)
            casi += QStringLiteral(" WHEN r = %1 THEN %2")
                        .arg(letteraleSqlite(r.risorsa), QString::number(*r.esito));
        else
            senzaRiga << QStringLiteral("r IS NOT ") + letteraleSqlite(r.risorsa);
    }
    QString blocco = QStringLiteral("SELECT CASE WHEN r IS NULL THEN -999%1 ELSE 0 END FROM "
                                    "(SELECT ? AS r)")
                         .arg(casi);
    if (!senzaRiga.isEmpty())
        blocco += QStringLiteral(" WHERE ") + senzaRiga.join(QStringLiteral(" AND "));
    return blocco;
}

// The statements that SQLite has in another form as a whole.
std::optional<QString> istruzioneIntera(const QString& tsql, const Lessemi& l,
                                        const TraduzioneTsql::Server& delServer) {
    const Cursore c(l);
    const SqlDialect server(SqlDialect::Motore::SqlServer);
    const SqlDialect sqlite(SqlDialect::Motore::Incorporato);
    for (const auto& [delServer, diSqlite] :
         {std::pair{server.queryTabellaEsiste(), sqlite.queryTabellaEsiste()},
          std::pair{server.queryColonnaEsiste(), sqlite.queryColonnaEsiste()},
          std::pair{server.queryChiavePrimariaEsiste(), sqlite.queryChiavePrimariaEsiste()},
          std::pair{server.queryLarghezzaColonna(), sqlite.queryLarghezzaColonna()}}) {
        if (tsql.trimmed() == delServer)
            return diSqlite;
    }
    // The database's state: read-only while the connection is (PRAGMA query_only), and read
    // committed unless it reads uncommitted rows (PRAGMA read_uncommitted).
    if (tsql.trimmed() == server.queryStatoDatabase())
        return QStringLiteral("SELECT (SELECT query_only FROM pragma_query_only), CASE (SELECT "
                              "read_uncommitted FROM pragma_read_uncommitted) WHEN 1 THEN 1 ELSE "
                              "2 END");
    // SET LOCK_TIMEOUT n
    if (const auto dopo = c.parole(0, {u"SET", u"LOCK_TIMEOUT"})) {
        const size_t numero = c.dopo(*dopo);
        if (numero < l.size() && l[numero].tipo == Tipo::Numero)
            return QStringLiteral("PRAGMA busy_timeout = ") + l[numero].testo;
    }
    // SET DATEFORMAT ymd and nothing after: SQLite reads a date as year-month-day only, there
    // is nothing to set.
    if (const auto dopo = c.parole(0, {u"SET", u"DATEFORMAT", u"ymd"});
        dopo && c.dopo(*dopo) >= l.size())
        return QStringLiteral("SELECT 1");
    // The application lock: SQLite's transactions already hold the file; granted unless the
    // plan says otherwise, with the resource's name still bound.
    if (c.parole(0, {u"SET", u"NOCOUNT", u"ON"}) && tsql.contains(QStringLiteral("sp_getapplock")))
        return bloccoApplicazione(tsql, l, delServer);
    // SET IDENTITY_INSERT t ON; BEGIN TRY insert; END TRY ...: the insert alone, refused as
    // the server refuses it when the table has no identity column (8106) or the insert gives
    // no value of it (545).
    if (const auto dopo = c.parole(0, {u"SET", u"IDENTITY_INSERT"})) {
        const qsizetype inizio = tsql.indexOf(QStringLiteral("BEGIN TRY "));
        const qsizetype fine = tsql.indexOf(QStringLiteral("; END TRY"));
        if (inizio >= 0 && fine > inizio) {
            const QString dentro = tsql.mid(inizio + 10, fine - inizio - 10);
            const QString tabella = tabellaA(l, c.dopo(*dopo)).first;
            if (!delServer.identita.isEmpty() && !delServer.identita.contains(tabella))
                return TraduzioneTsql::fallimento(8106, dentro);
            if (const auto errore = erroreIdentita(lessico(dentro), delServer, tabella))
                return TraduzioneTsql::fallimento(*errore, dentro);
            TraduzioneTsql::Server senzaIdentita = delServer;
            senzaIdentita.identita.clear();
            return TraduzioneTsql::perSqlite(dentro, senzaIdentita);
        }
    }
    if (const auto errore = erroreIdentita(l, delServer))
        return TraduzioneTsql::fallimento(*errore, tsql);
    // IF OBJECT_ID(N't', N'U') IS NULL CREATE TABLE ...
    if (const auto dopo = c.parole(0, {u"IF", u"OBJECT_ID"})) {
        const size_t apertura = c.dopo(*dopo);
        if (c.simbolo(apertura, u'(')) {
            if (const auto crea =
                    c.parole(c.chiusa(apertura) + 1, {u"IS", u"NULL", u"CREATE", u"TABLE"}))
                return QStringLiteral("CREATE TABLE IF NOT EXISTS") + colonneTesto(l, *crea);
        }
    }
    if (const auto crea = c.parole(0, {u"CREATE", u"TABLE"}))
        return QStringLiteral("CREATE TABLE") + colonneTesto(l, *crea);
    // ALTER TABLE t ADD CONSTRAINT k PRIMARY KEY (...) -> the unique index of the key.
    if (const auto dopo = c.parole(0, {u"ALTER", u"TABLE"})) {
        const size_t tabella = c.dopo(*dopo);
        if (const auto vincolo = c.parole(tabella + 1, {u"ADD", u"CONSTRAINT"})) {
            const size_t nome = c.dopo(*vincolo);
            if (const auto colonne = c.parole(nome + 1, {u"PRIMARY", u"KEY"}))
                return QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 %3")
                    .arg(l[nome].testo, l[tabella].testo, unisci(l, *colonne, l.size()).trimmed());
        }
        if (const auto aggiunta = c.parole(tabella + 1, {u"ADD"}))
            return QStringLiteral("ALTER TABLE %1 ADD COLUMN").arg(l[tabella].testo) +
                   colonneTesto(l, *aggiunta);
    }
    return std::nullopt;
}

struct Errore {
    const char* motore;
    const char* numero;
    const char* testo;
};

// SQLite's texts, SQL Server's numbers and the start of its texts; the first that matches.
constexpr Errore kErrori[] = {
    {"CHECK constraint failed: length", "8152", "String or binary data would be truncated."},
    {"CHECK constraint failed: numero_", "8114", "Error converting data type varchar to numeric."},
    {"CHECK constraint failed: intero_", "245",
     "Conversion failed when converting the varchar value to data type int."},
    {"CHECK constraint failed: intervallo_", "8115",
     "Arithmetic overflow error converting numeric to data type numeric."},
    {"UNIQUE constraint failed", "2627",
     "Violation of PRIMARY KEY constraint. Cannot insert duplicate key."},
    {"NOT NULL constraint failed", "515", "Cannot insert the value NULL into column."},
    {"CHECK constraint failed", "547", "The statement conflicted with the CHECK constraint."},
    {"FOREIGN KEY constraint failed", "547",
     "The statement conflicted with the FOREIGN KEY constraint."},
    {"database is locked", "1222", "Lock request time out period exceeded."},
    {"no such table", "208", "Invalid object name."},
    {"no such column", "207", "Invalid column name."},
    {"has no column named", "207", "Invalid column name."},
    {"already exists", "2714", "There is already an object named so in the database."},
    {"duplicate column name", "2705", "Column names in each table must be unique."},
};

} // namespace

namespace TraduzioneTsql {

QString perSqlite(const QString& tsql, const Server& server) {
    const Lessemi l = lessico(tsql);
    if (auto intera = istruzioneIntera(tsql, l, server))
        return *intera;
    return traduci(l, 0, l.size());
}

QStringList apertura() {
    QString casi;
    for (const ErroreServer& e : kErroriServer)
        casi += QStringLiteral(" WHEN %1 THEN RAISE(ABORT, %2)")
                    .arg(QString::number(e.numero), letteraleSqlite(QString::fromLatin1(e.testo)));
    return {QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS lutem_errore (numero int)"),
            QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS lutem_errore_del_server BEFORE "
                           "INSERT ON lutem_errore BEGIN SELECT CASE NEW.numero%1 END; END")
                .arg(casi)};
}

QString fallimento(int numero, const QString& tsql) {
    const QStringList valori = segnaposti(lessico(tsql));
    if (valori.isEmpty())
        return QStringLiteral("INSERT INTO temp.lutem_errore (numero) VALUES (%1)").arg(numero);
    return QStringLiteral("INSERT INTO temp.lutem_errore (numero) SELECT %1 FROM (SELECT %2)")
        .arg(QString::number(numero), valori.join(QStringLiteral(", ")));
}

QString schemaPerSqlite(const QString& istruzione) {
    // One column a line: its name, its type and what follows.
    static const QRegularExpression colonna(
        QStringLiteral(
            "^(\\s+)(\\w+)\\s+(varchar|decimal|smallint|int|bigint)\\b(\\s*\\(([^)]*)\\))?(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList righe = istruzione.split(u'\n');
    for (QString& riga : righe) {
        const auto m = colonna.match(riga);
        if (!m.hasMatch())
            continue;
        const QString nome = m.captured(2);
        const QString tipo = m.captured(3).toLower();
        const QString misura = m.captured(5).trimmed();
        QString resto = m.captured(6);
        const bool virgola = resto.endsWith(u',');
        if (virgola)
            resto.chop(1);
        QString vincoli;
        QString dichiarato = tipo + m.captured(4);
        if (tipo == u"varchar") {
            vincoli = QStringLiteral(" CHECK (length(%1) <= %2)").arg(nome, misura);
        } else if (tipo == u"decimal") {
            const QStringList ps = misura.split(u',');
            const int interi = ps.value(0).trimmed().toInt() - ps.value(1).trimmed().toInt();
            dichiarato = QStringLiteral("numeric(") + misura + u')';
            vincoli = QStringLiteral(" CONSTRAINT numero_%1 CHECK (typeof(%1) IN ('integer', "
                                     "'real', 'null')) CONSTRAINT intervallo_%1 CHECK (abs(%1) "
                                     "< 1e%2)")
                          .arg(nome)
                          .arg(interi);
        } else {
            const QString limite = tipo == u"smallint" ? QStringLiteral("32767")
                                   : tipo == u"int"    ? QStringLiteral("2147483647")
                                                       : QStringLiteral("9223372036854775807");
            // The server reads an empty text as 0 in a whole number column.
            vincoli = QStringLiteral(" CONSTRAINT intero_%1 CHECK (typeof(%1) IN ('integer', "
                                     "'real', 'null') OR %1 = '') CONSTRAINT intervallo_%1 "
                                     "CHECK (%1 = '' OR %1 BETWEEN -%2 - 1 AND %2)")
                          .arg(nome, limite);
        }
        riga = m.captured(1) + nome + u' ' + dichiarato + resto + vincoli +
               (virgola ? QStringLiteral(",") : QString());
    }
    // A decimal written on one line with others, as the demo's suite tables are.
    static const QRegularExpression decimale(QStringLiteral("\\bdecimal\\s*\\("),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nocase(QStringLiteral("\\bCOLLATE\\s+NOCASE\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString esito = righe.join(u'\n');
    esito.replace(decimale, QStringLiteral("numeric("));
    return esito.replace(nocase,
                         QStringLiteral("COLLATE ") + QLatin1String(CollazioneServer::kNome));
}

QSqlError comeSqlServer(const QSqlError& errore) {
    const QString testo = errore.databaseText() + u' ' + errore.driverText();
    for (const ErroreServer& e : kErroriServer) {
        if (testo.contains(QLatin1String(e.testo)))
            return QSqlError(errore.driverText(), QString::fromLatin1(e.testo), errore.type(),
                             QString::number(e.numero));
    }
    for (const Errore& e : kErrori) {
        if (testo.contains(QLatin1String(e.motore), Qt::CaseInsensitive))
            return QSqlError(errore.driverText(),
                             QString::fromLatin1(e.testo) + u' ' + errore.databaseText(),
                             errore.type(), QString::fromLatin1(e.numero));
    }
    return errore;
}

} // namespace TraduzioneTsql
