/*
 * Keeps compiled SQLite statements for reuse, found by their exact SQL text, and describes their
 * columns as a QSqlRecord. prendi() takes an entry out of libere_ or compiles one and lends it in
 * a Uso; when that is destroyed, restituisci() puts the entry back. The entries belong to one
 * connection at a time, and sqlite3_close() refuses to close it while they live. The cache must
 * outlive every Uso, which returns its entry through a plain pointer.
 */
#include "platform/IstruzioniMotore.h"

#include <QSqlField>

#include <sqlite3.h>

#include <algorithm>

namespace {

// A column's type as the Qt driver gives it: from its declared type, or else from its value
// in the current row.
QMetaType tipoColonna(sqlite3_stmt* istruzione, int colonna, bool& dalValore) {
    const char* dichiarato = sqlite3_column_decltype(istruzione, colonna);
    dalValore = dichiarato == nullptr || *dichiarato == '\0';
    if (dalValore) {
        // The value's type needs a current row. A NULL value gives an invalid QMetaType, as
        // nothing tells its type.
        switch (sqlite3_column_type(istruzione, colonna)) {
        case SQLITE_INTEGER:
            return QMetaType::fromType<int>();
        case SQLITE_FLOAT:
            return QMetaType::fromType<double>();
        case SQLITE_BLOB:
            return QMetaType::fromType<QByteArray>();
        case SQLITE_TEXT:
            return QMetaType::fromType<QString>();
        default:
            return QMetaType();
        }
    }
    const QByteArray tipo = QByteArray(dichiarato).toLower();
    if (tipo == "integer" || tipo == "int")
        return QMetaType::fromType<int>();
    // Only numeric is matched by its beginning, so "numeric(10,2)" is a double, while
    // "varchar(20)" falls through to QString.
    if (tipo == "double" || tipo == "float" || tipo == "real" || tipo.startsWith("numeric"))
        return QMetaType::fromType<double>();
    if (tipo == "blob")
        return QMetaType::fromType<QByteArray>();
    if (tipo == "boolean" || tipo == "bool")
        return QMetaType::fromType<bool>();
    return QMetaType::fromType<QString>();
}

// A computed column has no table, so SQLite gives a null table name, which becomes empty here.
QString nomeSenzaVirgolette(const char* nome) {
    return QString::fromUtf8(nome == nullptr ? "" : nome).remove(u'"');
}

} // namespace

struct IstruzioniMotore::Uso::Voce {
    QString sql;
    sqlite3_stmt* istruzione = nullptr;
    QSqlRecord colonne;
    int compilazioni = 0;          // the engine's count of recompilations when colonne was filled
    bool tipiDaiValori = false;    // some column's type came from the row: filled again each run
    quint64 esecuzione = 0;        // this run of the statement
    quint64 esecuzioneColonne = 0; // the run colonne was filled in
    quint64 ultimoUso = 0;

    // Finalizing a null statement does nothing, so an entry whose compilation failed can be
    // destroyed too.
    ~Voce() { sqlite3_finalize(istruzione); }
};

IstruzioniMotore::Uso::Uso(IstruzioniMotore* cache, std::unique_ptr<Voce> voce)
    : cache_(cache), voce_(std::move(voce)) {}

// The source is left with a null voce_, so its destructor gives nothing back and the entry returns
// once.
IstruzioniMotore::Uso::Uso(Uso&& altro) noexcept
    : cache_(altro.cache_), voce_(std::move(altro.voce_)) {}

IstruzioniMotore::Uso::~Uso() {
    if (voce_)
        cache_->restituisci(std::move(voce_));
}

sqlite3_stmt* IstruzioniMotore::Uso::istruzione() const {
    return voce_->istruzione;
}

// The record lives in the entry: the reference must not outlast this Uso, and a later call may
// refill it. Declared types stay valid from run to run, but a column such as count(*) has none, so
// its record is filled again in each run.
const QSqlRecord& IstruzioniMotore::Uso::colonne() {
    Voce& v = *voce_;
    // A statement compiled again (the schema changed) may have other columns.
    const int compilazioni = sqlite3_stmt_status(v.istruzione, SQLITE_STMTSTATUS_REPREPARE, 0);
    const bool valide = !v.colonne.isEmpty() && compilazioni == v.compilazioni &&
                        (!v.tipiDaiValori || v.esecuzioneColonne == v.esecuzione);
    if (valide)
        return v.colonne;
    v.colonne.clear();
    v.compilazioni = compilazioni;
    v.esecuzioneColonne = v.esecuzione;
    v.tipiDaiValori = false;
    const int quante = sqlite3_column_count(v.istruzione);
    for (int c = 0; c < quante; ++c) {
        bool dalValore = false;
        const QMetaType tipo = tipoColonna(v.istruzione, c, dalValore);
        v.tipiDaiValori = v.tipiDaiValori || dalValore;
        QSqlField campo(nomeSenzaVirgolette(sqlite3_column_name(v.istruzione, c)), tipo,
                        nomeSenzaVirgolette(sqlite3_column_table_name(v.istruzione, c)));
        campo.setSqlType(sqlite3_column_type(v.istruzione, c));
        v.colonne.append(campo);
    }
    return v.colonne;
}

IstruzioniMotore::IstruzioniMotore() = default;

IstruzioniMotore::~IstruzioniMotore() {
    svuota();
}

IstruzioniMotore::Compilazione IstruzioniMotore::prendi(sqlite3* motore, const QString& sql) {
    // A statement works only on the connection that compiled it, so a change of connection empties
    // the cache.
    if (motore != motore_) {
        svuota();
        motore_ = motore;
    }
    Compilazione c;
    // An entry in use is not in libere_, so a second request for the same SQL meanwhile compiles
    // its own statement and the two never share a cursor or bindings.
    const auto trovata = std::find_if(libere_.begin(), libere_.end(),
                                      [&sql](const auto& voce) { return voce->sql == sql; });
    if (trovata != libere_.end()) {
        std::unique_ptr<Uso::Voce> voce = std::move(*trovata);
        libere_.erase(trovata);
        // The new run number makes colonne() discard types taken from an earlier run's row.
        ++voce->esecuzione;
        c.codice = SQLITE_OK;
        c.uso.emplace(Uso(this, std::move(voce)));
        return c;
    }
    const QByteArray testo = sql.toUtf8();
    const char* coda = nullptr;
    auto voce = std::make_unique<Uso::Voce>();
    voce->sql = sql;
    c.codice = sqlite3_prepare_v2(motore, testo.constData(), static_cast<int>(testo.size()),
                                  &voce->istruzione, &coda);
    if (c.codice != SQLITE_OK)
        return c;
    // SQLite compiles the first statement only and points coda at the rest. "SELECT 1; " leaves a
    // blank and passes; "SELECT 1; SELECT 2" is refused, and the statement already compiled is
    // finalized with voce.
    if (coda != nullptr && !QByteArray(coda).trimmed().isEmpty()) {
        c.altreIstruzioni = true;
        c.codice = SQLITE_MISUSE;
        return c;
    }
    // Here codice is SQLITE_OK but uso is empty, so callers must check uso before running
    // anything.
    if (voce->istruzione == nullptr)
        return c; // only blanks or a comment: nothing to run

    voce->compilazioni = sqlite3_stmt_status(voce->istruzione, SQLITE_STMTSTATUS_REPREPARE, 0);
    c.uso.emplace(Uso(this, std::move(voce)));
    return c;
}

void IstruzioniMotore::restituisci(std::unique_ptr<Uso::Voce> voce) {
    // The reset ends the run and its hold on the database, but keeps the bound values; they are
    // cleared separately so that the next user does not inherit them.
    sqlite3_reset(voce->istruzione);
    sqlite3_clear_bindings(voce->istruzione);
    if (motore_ == nullptr || sqlite3_db_handle(voce->istruzione) != motore_)
        return; // the cache was emptied meanwhile: finalized here
    // A growing counter serves as the time of use: the entry with the lowest number was returned
    // longest ago and is finalized to make room.
    voce->ultimoUso = ++usi_;
    if (libere_.size() >= kMassimo) {
        const auto vecchia =
            std::min_element(libere_.begin(), libere_.end(), [](const auto& a, const auto& b) {
                return a->ultimoUso < b->ultimoUso;
            });
        libere_.erase(vecchia);
    }
    libere_.push_back(std::move(voce));
}

void IstruzioniMotore::svuota() {
    // Only idle statements are finalized here. Those still lent out stay usable, and with motore_
    // null restituisci() finalizes them on return.
    libere_.clear();
    motore_ = nullptr;
}
