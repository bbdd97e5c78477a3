#pragma once

#include <QByteArray>
#include <QSqlRecord>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The statements one embedded-engine connection has compiled, kept for the next run of the
// same text: a lookup or a write run for every row of a register is compiled once. A
// statement in use is out of the cache, so a read run inside another read of the same text
// compiles its own; one given back is reset, its values unbound. The engine compiles a kept
// statement again by itself when the schema changes.
class IstruzioniMotore {
public:
    // A statement taken from the cache until it goes out of scope.
    class Uso {
    public:
        Uso(const Uso&) = delete;
        Uso& operator=(const Uso&) = delete;
        Uso(Uso&& altro) noexcept;
        Uso& operator=(Uso&&) = delete;
        ~Uso();

        sqlite3_stmt* istruzione() const;
        // The column names, tables and types as the Qt driver gives them, in the current row:
        // kept while the statement stays as compiled, for a type taken from a value only for
        // this run.
        const QSqlRecord& colonne();

    private:
        friend class IstruzioniMotore;
        struct Voce;
        Uso(IstruzioniMotore* cache, std::unique_ptr<Voce> voce);

        IstruzioniMotore* cache_;
        std::unique_ptr<Voce> voce_;
    };

    // At most this many idle statements are kept; the one unused longest goes first.
    static constexpr size_t kMassimo = 64;

    IstruzioniMotore();
    IstruzioniMotore(const IstruzioniMotore&) = delete;
    IstruzioniMotore& operator=(const IstruzioniMotore&) = delete;
    ~IstruzioniMotore();

    struct Compilazione {
        std::optional<Uso> uso;       // none when the text did not compile or holds no statement
        int codice = 0;               // the engine's result code of the compilation
        bool altreIstruzioni = false; // more than one statement in the text: refused
    };
    // The statement of sql on motore, kept or compiled now; another connection empties the
    // cache first.
    Compilazione prendi(sqlite3* motore, const QString& sql);
    // Finalizes every kept statement (before the connection closes).
    void svuota();

private:
    void restituisci(std::unique_ptr<Uso::Voce> voce);

    sqlite3* motore_ = nullptr;
    std::vector<std::unique_ptr<Uso::Voce>> libere_;
    quint64 usi_ = 0;
};
