/*
 * Writes SQL text for two engines, with incorporato() choosing SQLite's form over SQL Server's
 * where they differ. Nothing is run here: the caller executes the text and binds its "?" marks in
 * order. Tables, columns and expressions go in as given; only database names are quoted, by
 * nomeSqlServer or identificatore. An empty text from bloccoRisorsa, modificaColonna or
 * queryStatoDatabase means that SQLite has nothing to run.
 */
#include "platform/SqlDialect.h"

// corpo is all that follows SELECT: "nome FROM t ORDER BY nome" with n = 5 becomes "SELECT TOP 5
// nome FROM t ORDER BY nome", or the same query ending in "LIMIT 5". It cannot start with
// DISTINCT, which SQL Server wants before TOP.
QString SqlDialect::primeRighe(int n, const QString& corpo) const {
    if (incorporato())
        return QStringLiteral("SELECT %1 LIMIT %2").arg(corpo).arg(n);
    return QStringLiteral("SELECT TOP %1 %2").arg(n).arg(corpo);
}

QString SqlDialect::concatena(const QStringList& espressioni) const {
    if (incorporato())
        return espressioni.join(QStringLiteral(" || "));
    // CONCAT and not "+", which adds when a piece is a number; it takes two pieces at least.
    if (espressioni.size() < 2)
        return espressioni.value(0);
    return QStringLiteral("CONCAT(%1)").arg(espressioni.join(QStringLiteral(", ")));
}

// Positions count from 1 on both engines: start 2 and length 3 take 'BCD' out of 'ABCDE'.
QString SqlDialect::sottostringa(const QString& espressione, int inizio, int lunghezza) const {
    return QStringLiteral("%1(%2, %3, %4)")
        .arg(incorporato() ? QStringLiteral("substr") : QStringLiteral("SUBSTRING"), espressione)
        .arg(inizio)
        .arg(lunghezza);
}

QString SqlDialect::senzaSpazi(const QString& espressione) const {
    return QStringLiteral("LTRIM(RTRIM(%1))").arg(espressione);
}

QString SqlDialect::lunghezza(const QString& espressione) const {
    // LEN ignores trailing blanks and length counts them, hence the RTRIM: 'AB  ' measures 2 on
    // both.
    return incorporato() ? QStringLiteral("length(RTRIM(%1))").arg(espressione)
                         : QStringLiteral("LEN(%1)").arg(espressione);
}

QString SqlDialect::dataAnnoMeseGiorno(const QString& colonna) const {
    // Expects a text that starts with yyyy-mm-dd: the first ten characters drop any time, and
    // removing the hyphens leaves yyyymmdd, the form that style 112 gives.
    if (incorporato())
        return QStringLiteral("replace(substr(%1, 1, 10), '-', '')").arg(colonna);
    return QStringLiteral("CONVERT(varchar(8), %1, 112)").arg(colonna);
}

QString SqlDialect::bloccoNumerazione(const QString& tabella) const {
    if (incorporato())
        return tabella;
    // UPDLOCK makes a second reader with the same hint wait until the transaction ends; HOLDLOCK
    // also covers the range, so no row can be inserted where none was found. SQLite has no such
    // hints.
    return tabella + QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)");
}

QString SqlDialect::bloccoRiga(const QString& tabella) const {
    if (incorporato())
        return tabella;
    // Without HOLDLOCK the range is not covered: a search that finds no row does not stop another
    // session from inserting it.
    return tabella + QStringLiteral(" WITH (UPDLOCK, ROWLOCK)");
}

// The lock belongs to the transaction, so the batch must run inside one, and commit or rollback
// releases it. The caller binds the resource name and reads @esito: 0 or 1 means granted, a
// negative number refused, -1 being the timeout. A nomeDatabase takes the lock in that database,
// an empty one in the current.
QString SqlDialect::bloccoRisorsa(const QString& nomeDatabase, int attesaMs) const {
    if (incorporato())
        return {};
    // Counts off so that the result of the procedure is the first thing the batch returns.
    return QStringLiteral("SET NOCOUNT ON; DECLARE @esito int; EXEC @esito = %1sp_getapplock "
                          "@Resource = ?, @LockMode = 'Exclusive', @LockOwner = 'Transaction', "
                          "@LockTimeout = %2; SET NOCOUNT OFF; SELECT @esito")
        .arg(nomeDatabase.isEmpty() ? QString()
                                    : nomeSqlServer(nomeDatabase) + QStringLiteral(".sys."),
             QString::number(attesaMs));
}

QStringList SqlDialect::apertura(int attesaMs) const {
    // SQLite leaves foreign keys unchecked unless each connection turns them on.
    if (incorporato())
        return {QStringLiteral("PRAGMA busy_timeout = %1").arg(attesaMs),
                QStringLiteral("PRAGMA foreign_keys = ON")};
    // Dates travel bound as dates; a date written as text would still be read year-month-day
    // whatever the login's language.
    return {QStringLiteral("SET LOCK_TIMEOUT %1").arg(attesaMs),
            QStringLiteral("SET DATEFORMAT ymd")};
}

// SQL Server accepts a value for an identity column only while this setting is on and the insert
// names its columns. A session can have it on for one table at a time, so one left on would block
// the next table.
QString SqlDialect::inserimentoIdentita(const QString& tabella, const QString& inserimento) const {
    if (incorporato())
        return inserimento;
    // Switched off again whatever the insert does: a failed insert re-raises its error after.
    return QStringLiteral("SET IDENTITY_INSERT %1 ON; BEGIN TRY %2; END TRY BEGIN CATCH "
                          "SET IDENTITY_INSERT %1 OFF; THROW; END CATCH; "
                          "SET IDENTITY_INSERT %1 OFF")
        .arg(tabella, inserimento);
}

QString SqlDialect::tabellaComune(const QString& nomeDbAzienda, const QString& nomeDbComune,
                                  const QString& tabella) const {
    if (nomeDbComune == nomeDbAzienda)
        return tabella;
    // nomeDbComune has to be the name under which the database is attached to the connection.
    if (incorporato())
        return identificatore(nomeDbComune) + u'.' + tabella;
    return nomeSqlServer(nomeDbComune) + QStringLiteral(".dbo.") + tabella;
}

QString SqlDialect::nomeSqlServer(const QString& nome) {
    QString quoted = nome;
    // Only the closing bracket needs doubling: a]b becomes [a]]b].
    quoted.replace(u']', QStringLiteral("]]"));
    return u'[' + quoted + u']';
}

QString SqlDialect::creaTabellaSeManca(const QString& tabella, const QStringList& colonne) const {
    const QString corpo =
        QStringLiteral("%1 (%2)").arg(tabella, colonne.join(QStringLiteral(", ")));
    if (incorporato())
        return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + corpo;
    // OBJECT_ID is Null when no user table has that name, so a second run does nothing, as with IF
    // NOT EXISTS.
    return QStringLiteral("IF OBJECT_ID(N'%1', N'U') IS NULL CREATE TABLE %2").arg(tabella, corpo);
}

QString SqlDialect::aggiungiChiavePrimaria(const QString& tabella,
                                           const QStringList& colonne) const {
    // queryChiavePrimariaEsiste looks for this very name on SQLite, where a key cannot be added to
    // an existing table and a unique index takes its place. Change the prefix in both.
    const QString nome = QStringLiteral("XPK") + tabella;
    if (incorporato())
        return QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
            .arg(nome, tabella, colonne.join(QStringLiteral(", ")));
    return QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)")
        .arg(tabella, nome, colonne.join(QStringLiteral(", ")));
}

QString SqlDialect::aggiungiColonna(const QString& tabella, const QString& definizione) const {
    return QStringLiteral("ALTER TABLE %1 ADD %2%3")
        .arg(tabella, incorporato() ? QStringLiteral("COLUMN ") : QString(), definizione);
}

// SQLite does not enforce the declared width, so the CHECK does: "codice" with width 5 gives
// "codice varchar(5) COLLATE NOCASE CHECK (length(codice) <= 5)". A Null passes the CHECK. The
// width stays in the type as well because queryLarghezzaColonna reads it there.
QString SqlDialect::colonnaTesto(const QString& nome, int larghezza, bool nulla) const {
    QString definizione = QStringLiteral("%1 varchar(%2)").arg(nome).arg(larghezza);
    if (incorporato())
        definizione +=
            QStringLiteral(" COLLATE NOCASE CHECK (length(%1) <= %2)").arg(nome).arg(larghezza);
    if (!nulla)
        definizione += QStringLiteral(" NOT NULL");
    return definizione;
}

QString SqlDialect::modificaColonna(const QString& tabella, const QString& definizione) const {
    // SQLite has no ALTER COLUMN, so the caller must be ready for an empty text.
    if (incorporato())
        return {};
    return QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2").arg(tabella, definizione);
}

QString SqlDialect::queryTabellaEsiste() const {
    if (incorporato())
        return QStringLiteral(
            "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    return QStringLiteral("SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = ?");
}

// The table name is bound first, then the column.
QString SqlDialect::queryColonnaEsiste() const {
    if (incorporato())
        return QStringLiteral("SELECT COUNT(*) FROM sqlite_master m, pragma_table_info(m.name) c "
                              "WHERE m.type = 'table' AND m.name = ? COLLATE NOCASE "
                              "AND c.name = ? COLLATE NOCASE");
    return QStringLiteral("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS "
                          "WHERE TABLE_NAME = ? AND COLUMN_NAME = ?");
}

// pk is 0 for a column outside the key, so the first EXISTS finds a key declared with the table
// and the second the index made by aggiungiChiavePrimaria. The || binds tighter than the =, so the
// index name is put together before it is compared.
QString SqlDialect::queryChiavePrimariaEsiste() const {
    if (incorporato())
        return QStringLiteral(
            "SELECT COUNT(*) FROM sqlite_master m WHERE m.type = 'table' "
            "AND m.name = ? COLLATE NOCASE "
            "AND (EXISTS (SELECT 1 FROM pragma_table_info(m.name) c WHERE c.pk > 0) "
            "     OR EXISTS (SELECT 1 FROM sqlite_master i WHERE i.type = 'index' "
            "                AND i.tbl_name = m.name AND i.name = 'XPK' || m.name COLLATE "
            "NOCASE))");
    return QStringLiteral("SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS "
                          "WHERE TABLE_NAME = ? AND CONSTRAINT_TYPE = 'PRIMARY KEY'");
}

QString SqlDialect::queryLarghezzaColonna() const {
    // For "varchar(50)" the parenthesis is at 8, the text from 9 is "50)", and the CAST reads its
    // leading digits, 50. A type without a parenthesis, such as "integer", gives 0.
    if (incorporato())
        // The type as declared, "varchar(5)": the number after the parenthesis.
        return QStringLiteral(
            "SELECT CAST(substr(c.type, instr(c.type, '(') + 1) AS INTEGER) "
            "FROM sqlite_master m, pragma_table_info(m.name) c "
            "WHERE m.type = 'table' AND m.name = ? COLLATE NOCASE AND c.name = ? COLLATE NOCASE");
    // Gives -1 for varchar(max) and Null for a column that holds no characters.
    return QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS "
                          "WHERE TABLE_NAME = ? AND COLUMN_NAME = ?");
}

QString SqlDialect::queryStatoDatabase() const {
    if (incorporato())
        return {};
    // One row: the read-only flag of the current database and the isolation level of this very
    // session.
    return QStringLiteral("SELECT d.is_read_only, s.transaction_isolation_level FROM sys.databases "
                          "d JOIN sys.dm_exec_sessions s ON s.session_id = @@SPID WHERE "
                          "d.database_id = DB_ID()");
}

QString SqlDialect::identificatore(const QString& nome) {
    QString quoted = nome;
    // A quote inside the name is doubled so that it does not end the identifier: a"b becomes
    // "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}
