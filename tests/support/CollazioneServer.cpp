/*
 * Gives SQLite connections a collation and their own LIKE, UPPER and LOWER, which treat the
 * letters of Latin-1 and Latin Extended-A as the server does. suOgniConnessione registers
 * suConnessione, which SQLite then runs on each connection opened afterwards, so it must be called
 * before the databases are opened. The callbacks turn SQLite's values into byte views, and Lettore
 * decodes these into code points for confronta, somiglia and the case functions. Nothing is kept
 * between calls.
 */
#include "support/CollazioneServer.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

// The code points of a UTF-8 text; a byte that starts no valid sequence stands for itself.
class Lettore {
public:
    // Holds a view, not a copy, so the bytes must outlive it. Copying a Lettore saves its
    // position, which somigliaDa uses to look ahead and to retry.
    explicit Lettore(QByteArrayView testo) : testo_(testo) {}

    bool fine() const { return i_ >= testo_.size(); }

    // Call it only when fine() is false. The bytes C3 A0 give (0x03 << 6) | 0x20 = 0xE0, an
    // accented a; a lone byte E0 has no valid continuation and gives 0xE0 as well, moving on by
    // one byte.
    char32_t prossimo() {
        const auto byte = [&](qsizetype k) {
            return static_cast<unsigned char>(testo_[k]);
        };
        const unsigned char primo = byte(i_);
        int seguenti = 0;
        char32_t c = primo;
        if (primo >= 0xF0 && primo < 0xF8) {
            seguenti = 3;
            c = primo & 0x07;
        } else if (primo >= 0xE0 && primo < 0xF0) {
            seguenti = 2;
            c = primo & 0x0F;
        } else if (primo >= 0xC0 && primo < 0xE0) {
            seguenti = 1;
            c = primo & 0x1F;
        }
        bool valida = seguenti > 0;
        for (int k = 1; k <= seguenti && valida; ++k)
            valida = i_ + k < testo_.size() && (byte(i_ + k) & 0xC0) == 0x80;
        if (valida) {
            for (int k = 1; k <= seguenti; ++k)
                c = (c << 6) | (byte(i_ + k) & 0x3F);
            i_ += seguenti + 1;
            return c;
        }
        ++i_;
        return primo;
    }

private:
    QByteArrayView testo_;
    qsizetype i_ = 0;
};

// The small letter of a letter of the server's code page (Latin-1 and Latin Extended-A).
char32_t minuscola(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    // 0xD7 is the multiplication sign, in the middle of the capitals; its counterpart among the
    // small letters is 0xF7, the division sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    if (c == 0x178)
        return 0xFF;
    // In these ranges the capital is even and its small letter the next odd number: 0x100 gives
    // 0x101. In the ranges below it is the other way round: 0x139 gives 0x13A. Letters without a
    // partner here, such as 0x131 and 0x138, fall between the ranges and stay as they are.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c + 1 : c;
    return c;
}

// The capital of a small letter of the same code page.
char32_t maiuscola(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    if (c == 0xFF)
        return 0x178;
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c & ~char32_t(1);
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c : c - 1;
    return c;
}

void accoda(QByteArray& testo, char32_t c) {
    // The reverse of Lettore::prossimo: 0xE0 becomes C3 A0. A stray byte above 0x7F that was read
    // as itself therefore comes out as a valid sequence of two bytes.
    if (c < 0x80) {
        testo += char(c);
    } else if (c < 0x800) {
        testo += char(0xC0 | (c >> 6));
        testo += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        testo += char(0xE0 | (c >> 12));
        testo += char(0x80 | ((c >> 6) & 0x3F));
        testo += char(0x80 | (c & 0x3F));
    } else {
        testo += char(0xF0 | (c >> 18));
        testo += char(0x80 | ((c >> 12) & 0x3F));
        testo += char(0x80 | ((c >> 6) & 0x3F));
        testo += char(0x80 | (c & 0x3F));
    }
}

// A small letter without its accent, for the first pass of the order.
char32_t senzaAccento(char32_t c) {
    // Indexed from 0xE0, so the argument must already be a small letter: a capital from 0xC0 to
    // 0xDE would pass through with its accent. The entries given as numbers are signs and letters
    // that keep their own weight.
    static constexpr char32_t kLatino1[32] = {U'a', U'a', U'a', U'a', U'a', U'a', 0xE6, U'c',
                                              U'e', U'e', U'e', U'e', U'i', U'i', U'i', U'i',
                                              0xF0, U'n', U'o', U'o', U'o', U'o', U'o', 0xF7,
                                              U'o', U'u', U'u', U'u', U'u', U'y', 0xFE, U'y'};
    if (c >= 0xE0 && c <= 0xFF)
        return kLatino1[c - 0xE0];
    struct Gruppo {
        char32_t da;
        char32_t a;
        char32_t lettera;
    };
    static constexpr Gruppo kEstesoA[] = {
        {0x100, 0x105, U'a'}, {0x106, 0x10D, U'c'}, {0x10E, 0x111, U'd'}, {0x112, 0x11B, U'e'},
        {0x11C, 0x123, U'g'}, {0x124, 0x127, U'h'}, {0x128, 0x131, U'i'}, {0x134, 0x135, U'j'},
        {0x136, 0x138, U'k'}, {0x139, 0x142, U'l'}, {0x143, 0x14B, U'n'}, {0x14C, 0x151, U'o'},
        {0x154, 0x159, U'r'}, {0x15A, 0x161, U's'}, {0x162, 0x167, U't'}, {0x168, 0x173, U'u'},
        {0x174, 0x175, U'w'}, {0x176, 0x178, U'y'}, {0x179, 0x17E, U'z'}, {0x17F, 0x17F, U's'}};
    // Codes that no group covers, such as 0x153, are returned unchanged and sort after the plain
    // letters.
    for (const Gruppo& g : kEstesoA) {
        if (c >= g.da && c <= g.a)
            return g.lettera;
    }
    return c;
}

QByteArrayView senzaBlanchiFinali(QByteArrayView testo) {
    qsizetype n = testo.size();
    while (n > 0 && testo[n - 1] == ' ')
        --n;
    return testo.first(n);
}

template <typename Peso> int confrontaPer(QByteArrayView a, QByteArrayView b, Peso peso) {
    Lettore x(a);
    Lettore y(b);
    // The first differing weight decides; when one text is the beginning of the other, the shorter
    // comes first.
    while (!x.fine() && !y.fine()) {
        const char32_t px = peso(x.prossimo());
        const char32_t py = peso(y.prossimo());
        if (px != py)
            return px < py ? -1 : 1;
    }
    if (x.fine() && y.fine())
        return 0;
    return x.fine() ? -1 : 1;
}

// LIKE over code points: '%' any run, '_' one, the escape character makes the next literal.
bool somigliaDa(Lettore testo, Lettore modello, char32_t escape) {
    while (!modello.fine()) {
        char32_t m = modello.prossimo();
        if (m == U'%') {
            // A run of '%' counts as one, which avoids a needless level of recursion for each. If
            // the pattern ends there, the rest of the text matches whatever it is.
            while (!modello.fine()) {
                Lettore dopo = modello;
                if (dopo.prossimo() != U'%')
                    break;
                modello = dopo;
            }
            if (modello.fine())
                return true;
            // Tries the rest of the pattern at each position of the text. For "c%À" on "Città" the
            // attempts start at i, t, t and then à, where the last one succeeds. Both readers are
            // passed by value, so a failed attempt leaves the positions here untouched.
            for (;;) {
                if (somigliaDa(testo, modello, escape))
                    return true;
                if (testo.fine())
                    return false;
                testo.prossimo();
            }
        }
        if (testo.fine())
            return false;
        const char32_t t = testo.prossimo();
        if (m == U'_')
            continue;
        // The character after the escape is compared as a plain one: with '!' as escape, "10!%"
        // matches only "10%". A pattern that ends with the escape matches nothing.
        if (escape != 0 && m == escape) {
            if (modello.fine())
                return false;
            m = modello.prossimo();
        }
        // Only the case is folded here, not the accent: 'À' matches 'à' but not 'a'.
        if (minuscola(t) != minuscola(m))
            return false;
    }
    return testo.fine();
}

QByteArrayView testoDi(sqlite3_value* valore) {
    // The text is asked for before its length, because asking for it can convert the value and
    // change the number of bytes. The view is valid only during the callback.
    const auto* testo = reinterpret_cast<const char*>(sqlite3_value_text(valore));
    return QByteArrayView(testo, testo ? sqlite3_value_bytes(valore) : 0);
}

void like(sqlite3_context* contesto, int argomenti, sqlite3_value** valori) {
    for (int k = 0; k < argomenti; ++k) {
        if (sqlite3_value_type(valori[k]) == SQLITE_NULL) {
            sqlite3_result_null(contesto);
            return;
        }
    }
    char32_t escape = 0;
    if (argomenti == 3) {
        Lettore e(testoDi(valori[2]));
        // 0 means no escape character, which is also what an empty third argument gives.
        escape = e.fine() ? 0 : e.prossimo();
        if (!e.fine()) {
            sqlite3_result_error(contesto, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    // SQLite passes X LIKE Y as like(Y, X), the pattern first, hence the exchanged arguments.
    sqlite3_result_int(contesto,
                       CollazioneServer::somiglia(testoDi(valori[1]), testoDi(valori[0]), escape));
}

// UPPER and LOWER as the server's: every letter of its code page.
template <char32_t (*Lettera)(char32_t)>
void caso(sqlite3_context* contesto, int, sqlite3_value** valori) {
    if (sqlite3_value_type(valori[0]) == SQLITE_NULL) {
        sqlite3_result_null(contesto);
        return;
    }
    QByteArray esito;
    for (Lettore l(testoDi(valori[0])); !l.fine();)
        accoda(esito, Lettera(l.prossimo()));
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since esito is destroyed on return.
    sqlite3_result_text(contesto, esito.constData(), int(esito.size()), SQLITE_TRANSIENT);
}

int collazione(void*, int na, const void* a, int nb, const void* b) {
    return CollazioneServer::confronta(QByteArrayView(static_cast<const char*>(a), na),
                                       QByteArrayView(static_cast<const char*>(b), nb));
}

int suConnessione(sqlite3* db, char**, const sqlite3_api_routines*) {
    int esito = sqlite3_create_collation_v2(db, CollazioneServer::kNome, SQLITE_UTF8, nullptr,
                                            collazione, nullptr);
    // SQLite looks functions up by their number of arguments too: the form with three serves LIKE
    // with ESCAPE. Without both, one form would keep the built-in behaviour.
    for (int argomenti : {2, 3}) {
        if (esito == SQLITE_OK)
            esito =
                sqlite3_create_function(db, "like", argomenti, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                        nullptr, like, nullptr, nullptr);
    }
    for (const auto& [nome, funzione] :
         {std::pair{"upper", &caso<maiuscola>}, std::pair{"lower", &caso<minuscola>}}) {
        if (esito == SQLITE_OK)
            esito = sqlite3_create_function(db, nome, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                            nullptr, funzione, nullptr, nullptr);
    }
    // The first failure skips the registrations after it and is returned, which makes SQLite fail
    // the opening of the connection.
    return esito;
}

} // namespace

namespace CollazioneServer {

int confronta(QByteArrayView a, QByteArrayView b) {
    a = senzaBlanchiFinali(a);
    b = senzaBlanchiFinali(b);
    // Accents count only between texts that are otherwise equal. "però" comes before "perz"
    // because the first pass sees o < z, and after "pero" because only the second pass sees the
    // accent; in a single pass with accents, 0xF2 would put it after "perz". The result is 0 when
    // the texts differ at most in case and trailing blanks.
    if (const int lettere =
            confrontaPer(a, b, [](char32_t c) { return senzaAccento(minuscola(c)); }))
        return lettere;
    return confrontaPer(a, b, minuscola);
}

bool somiglia(QByteArrayView testo, QByteArrayView modello, char32_t escape) {
    return somigliaDa(Lettore(testo), Lettore(modello), escape);
}

void suOgniConnessione() {
    using Inizio = void (*)();
    // SQLite declares the parameter as a function without arguments but calls it with those of
    // suConnessione, hence the cast. Registering the same function again has no effect.
    if (sqlite3_auto_extension(reinterpret_cast<Inizio>(suConnessione)) != SQLITE_OK)
        throw std::runtime_error("cannot register the server's collation");
}

} // namespace CollazioneServer
