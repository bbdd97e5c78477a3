#include "support/TraduzioneTsql.h"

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
        // SELECT TOP n ... -> SELECT ... LIMIT n
        if (c.parola(i, u"SELECT") && c.parola(c.dopo(i + 1), u"TOP") &&
            c.dopo(c.dopo(i + 1) + 1) < a && l[c.dopo(c.dopo(i + 1) + 1)].tipo == Tipo::Numero) {
            const size_t numero = c.dopo(c.dopo(i + 1) + 1);
            const size_t fine = std::min(c.fineQuery(numero + 1), a);
            esito += x.testo + traduci(l, numero + 1, fine).trimmed().prepend(u' ') +
                     QStringLiteral(" LIMIT ") + l[numero].testo;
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
            // CONCAT(a, b, ...): its pieces joined.
            if (c.parola(i, u"CONCAT") && parti.size() >= 2) {
                QStringList pezzi;
                for (const auto& parte : parti)
                    pezzi << argomento(l, parte);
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

// The columns of a new table or column as SQL Server keeps them: a text column compares
// case-insensitively and refuses a longer value; a decimal is declared by its synonym numeric,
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
                esito += QStringLiteral(" COLLATE NOCASE CHECK (length(%1) <= %2)")
                             .arg(l[i].testo, unisci(l, apertura + 1, chiusa).trimmed());
            i = chiusa + 1;
            continue;
        }
        esito += l[i].testo;
        ++i;
    }
    return esito;
}

// The statements that SQLite has in another form as a whole.
std::optional<QString> istruzioneIntera(const QString& tsql, const Lessemi& l) {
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
    // The application lock: SQLite's transactions already hold the file; granted, with the
    // resource's name still bound.
    if (c.parole(0, {u"SET", u"NOCOUNT", u"ON"}) &&
        tsql.contains(QStringLiteral("sp_getapplock")) && tsql.count(u'?') == 1)
        return QStringLiteral("SELECT CASE WHEN ? IS NULL THEN -999 ELSE 0 END");
    // SET IDENTITY_INSERT t ON; BEGIN TRY insert; END TRY ...: the insert alone.
    if (c.parole(0, {u"SET", u"IDENTITY_INSERT"})) {
        const qsizetype inizio = tsql.indexOf(QStringLiteral("BEGIN TRY "));
        const qsizetype fine = tsql.indexOf(QStringLiteral("; END TRY"));
        if (inizio >= 0 && fine > inizio)
            return TraduzioneTsql::perSqlite(tsql.mid(inizio + 10, fine - inizio - 10));
    }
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

QString perSqlite(const QString& tsql) {
    const Lessemi l = lessico(tsql);
    if (auto intera = istruzioneIntera(tsql, l))
        return *intera;
    return traduci(l, 0, l.size());
}

QString schemaPerSqlite(const QString& istruzione) {
    static const QRegularExpression decimale(QStringLiteral("\\bdecimal\\s*\\("),
                                             QRegularExpression::CaseInsensitiveOption);
    QString esito = istruzione;
    return esito.replace(decimale, QStringLiteral("numeric("));
}

QSqlError comeSqlServer(const QSqlError& errore) {
    const QString testo = errore.databaseText() + u' ' + errore.driverText();
    for (const Errore& e : kErrori) {
        if (testo.contains(QLatin1String(e.motore), Qt::CaseInsensitive))
            return QSqlError(errore.driverText(),
                             QString::fromLatin1(e.testo) + u' ' + errore.databaseText(),
                             errore.type(), QString::fromLatin1(e.numero));
    }
    return errore;
}

} // namespace TraduzioneTsql
