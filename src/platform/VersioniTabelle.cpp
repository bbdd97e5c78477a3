/*
 * Counts the writes of each table in process-wide atomics and reads SQL text to find the tables it
 * may write. The two halves share no state: scritte() turns a statement into names, incrementa()
 * takes names and raises their counters, which trova() creates at zero on first use. Lettore cuts
 * the text into tokens on demand, and Analisi acts on the keywords, taking the names that follow
 * them from the same reader. What depends on the whole statement, such as an alias declared after
 * its use, waits until fineIstruzione() settles it. Finished results are remembered per thread.
 */
#include "platform/VersioniTabelle.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>

namespace {

// The counters by case-folded name; a counter never moves nor goes away.
struct Registro {
    // Shared by lookups, exclusive while a counter is added; the counts themselves are atomic and
    // need no lock.
    std::shared_mutex blocco;
    QHash<QString, std::atomic<quint64>*> perNome;
    // A deque, since emplace_back() leaves the elements already there in place: the pointers in
    // perNome and the references given out by contatore() stay valid.
    std::deque<std::atomic<quint64>> contatori;
};

Registro& registro() {
    static Registro* r = new Registro; // never destroyed: a Db may close during the exit
    return *r;
}

// Finds the counter of a name in any letter case, creating it at zero when the name is new, so
// even asking for the version of an unknown table adds an entry.
std::atomic<quint64>& trova(QStringView tabella) {
    const QString chiave = tabella.toString().toCaseFolded();
    Registro& r = registro();
    {
        // The common case, a known table: readers do not hold each other up. The lock must be
        // released at the end of this block, because a shared_mutex cannot be upgraded and taking
        // it exclusively while still holding it would deadlock.
        std::shared_lock lettura(r.blocco);
        const auto c = r.perNome.constFind(chiave);
        if (c != r.perNome.cend())
            return **c;
    }
    std::unique_lock scrittura(r.blocco);
    // Another thread may have added the same name between the two locks. operator[] gives a null
    // pointer only for a new key, so the test below keeps one counter per name.
    std::atomic<quint64>*& c = r.perNome[chiave];
    if (!c)
        c = &r.contatori.emplace_back(0);
    return *c;
}

struct Token {
    enum class Tipo { Fine, Parola, Nome, Punto, Virgola, Aperta, Chiusa, PuntoVirgola, Altro };
    Tipo tipo = Tipo::Fine;
    // A view into the SQL text, valid only as long as that text.
    QStringView testo; // a Nome keeps its delimiters
};

// The ASCII characters of words, looked up: every character of every statement passes here.
constexpr std::array<bool, 128> kDiParola = [] {
    std::array<bool, 128> di{};
    for (char16_t c = 0; c < 128; ++c)
        di[c] = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                c == u'_' || c == u'@' || c == u'#' || c == u'$';
    return di;
}();

// Beyond ASCII Qt's Unicode classes decide, so an accented letter such as "à" belongs to the word
// around it.
inline bool carattereParola(QChar c) {
    const char16_t u = c.unicode();
    return u < 128 ? kDiParola[u] : c.isLetterOrNumber();
}

// The tokens of SQL text: words, quoted names, punctuation; blanks and comments skipped, a
// string literal or a bound parameter one Altro.
class Lettore {
public:
    explicit Lettore(QStringView sql) : sql_(sql) {}

    // Gives the next token and moves past it; at the end of the text it gives Fine, however many
    // times it is called.
    Token leggi() {
        using T = Token::Tipo;
        for (;;) {
            while (i_ < sql_.size() && sql_[i_].isSpace())
                ++i_;
            if (i_ >= sql_.size())
                return {};
            const qsizetype inizio = i_;
            const QChar c = sql_[i_];
            // A null character at the end of the text, which matches none of the two-character
            // openings below.
            const QChar poi = i_ + 1 < sql_.size() ? sql_[i_ + 1] : QChar();
            if (c == u'-' && poi == u'-') {
                while (i_ < sql_.size() && sql_[i_] != u'\n')
                    ++i_;
                continue;
            }
            if (c == u'/' && poi == u'*') {
                const qsizetype fine = sql_.indexOf(u"*/", i_ + 2);
                i_ = fine < 0 ? sql_.size() : fine + 2;
                continue;
            }
            if (c == u'\'') {
                chiudi(u'\'');
                return {T::Altro, sql_.sliced(inizio, i_ - inizio)};
            }
            if (c == u'"' || c == u'[' || c == u'`') {
                chiudi(c == u'[' ? QChar(u']') : c);
                return {T::Nome, sql_.sliced(inizio, i_ - inizio)};
            }
            // The sign of a bound parameter is taken together with its name: ":from" is one Altro
            // and cannot be mistaken for the keyword FROM.
            if (carattereParola(c) || ((c == u':' || c == u'?') && carattereParola(poi))) {
                ++i_;
                while (i_ < sql_.size() && carattereParola(sql_[i_]))
                    ++i_;
                const auto parola = sql_.sliced(inizio, i_ - inizio);
                return {carattereParola(c) ? T::Parola : T::Altro, parola};
            }
            ++i_;
            const auto uno = sql_.sliced(inizio, 1);
            switch (c.unicode()) {
            case u'.':
                return {T::Punto, uno};
            case u',':
                return {T::Virgola, uno};
            case u'(':
                return {T::Aperta, uno};
            case u')':
                return {T::Chiusa, uno};
            case u';':
                return {T::PuntoVirgola, uno};
            default:
                return {T::Altro, uno};
            }
        }
    }

    // The next token without moving: the copy is only a view and an index, and it alone advances.
    Token guarda() const {
        Lettore copia = *this;
        return copia.leggi();
    }

private:
    // Past the closing delimiter (doubled, it stands for itself) or to the end.
    void chiudi(QChar chiusura) {
        // Steps over the opening delimiter first, otherwise a quote would close itself at once. In
        // 'a''b' the middle pair is skipped as one character and the literal ends at the last
        // quote.
        ++i_;
        while (i_ < sql_.size()) {
            if (sql_[i_++] != chiusura)
                continue;
            if (i_ < sql_.size() && sql_[i_] == chiusura)
                ++i_;
            else
                return;
        }
    }

    QStringView sql_;
    qsizetype i_ = 0;
};

// Whether the token is this keyword. Only a Parola can be one, so a quoted [from] remains a name;
// the sizes are compared first because they rule out most words cheaply.
bool e(const Token& t, QLatin1StringView parola) {
    return t.tipo == Token::Tipo::Parola && t.testo.size() == parola.size() &&
           t.testo.compare(parola, Qt::CaseInsensitive) == 0;
}

// Words that are never the name of a table nor its alias.
bool riservata(const Token& t) {
    static constexpr QLatin1StringView kParole[] = {
        QLatin1StringView("ALTER"),   QLatin1StringView("APPLY"),
        QLatin1StringView("AS"),      QLatin1StringView("BEGIN"),
        QLatin1StringView("CREATE"),  QLatin1StringView("CROSS"),
        QLatin1StringView("DEFAULT"), QLatin1StringView("DELETE"),
        QLatin1StringView("DROP"),    QLatin1StringView("END"),
        QLatin1StringView("EXCEPT"),  QLatin1StringView("FOR"),
        QLatin1StringView("FROM"),    QLatin1StringView("FULL"),
        QLatin1StringView("GROUP"),   QLatin1StringView("HAVING"),
        QLatin1StringView("IF"),      QLatin1StringView("INNER"),
        QLatin1StringView("INSERT"),  QLatin1StringView("INTERSECT"),
        QLatin1StringView("INTO"),    QLatin1StringView("JOIN"),
        QLatin1StringView("LEFT"),    QLatin1StringView("LIMIT"),
        QLatin1StringView("MERGE"),   QLatin1StringView("NATURAL"),
        QLatin1StringView("ON"),      QLatin1StringView("OPTION"),
        QLatin1StringView("ORDER"),   QLatin1StringView("OUTER"),
        QLatin1StringView("OUTPUT"),  QLatin1StringView("RENAME"),
        QLatin1StringView("REPLACE"), QLatin1StringView("RETURNING"),
        QLatin1StringView("RIGHT"),   QLatin1StringView("SELECT"),
        QLatin1StringView("SET"),     QLatin1StringView("TABLE"),
        QLatin1StringView("THEN"),    QLatin1StringView("TRUNCATE"),
        QLatin1StringView("UNION"),   QLatin1StringView("UPDATE"),
        QLatin1StringView("USING"),   QLatin1StringView("VALUES"),
        QLatin1StringView("WHEN"),    QLatin1StringView("WHERE"),
        QLatin1StringView("WITH"),
    };
    if (t.tipo != Token::Tipo::Parola)
        return false;
    for (const QLatin1StringView parola : kParole) {
        if (e(t, parola))
            return true;
    }
    return false;
}

// The name without its quotes, doubled closing delimiters made single: "[a]]b]" gives "a]b". The
// name must not be empty, as its first character is read; aggiungiIntero() tests the qualifiers
// for this.
QString senzaDelimitatori(QStringView nome) {
    const QChar apertura = nome.front();
    if (apertura != u'"' && apertura != u'[' && apertura != u'`')
        return nome.toString();
    const QString chiusura = apertura == u'[' ? QStringLiteral("]") : QString(apertura);
    QString testo = nome.sliced(1).toString();
    if (testo.endsWith(chiusura))
        testo.chop(1);
    return testo.replace(chiusura + chiusura, chiusura);
}

// Reads the statements of a batch and collects the tables they write.
class Analisi {
public:
    explicit Analisi(QStringView sql) : lettore_(sql) {}

    // tabelle() has to run first, as it fills both lists. It also uses up the reader, so an
    // Analisi serves for one reading.
    VersioniTabelle::Scritture scritture() {
        tabelle();
        return {scritte_, interi_};
    }

    // Walks the tokens to the end of the text. parolaChiave() reads ahead on the same reader, so
    // the names it takes do not come back through this loop.
    QStringList tabelle() {
        using T = Token::Tipo;
        bool dopoPunto = false;
        for (;;) {
            const Token t = lettore_.leggi();
            switch (t.tipo) {
            case T::Fine:
                // The last statement needs no semicolon: the end of the text closes it as well.
                fineIstruzione();
                return scritte_;
            case T::PuntoVirgola:
                fineIstruzione();
                dopoPunto = false;
                // Skips the end of the loop, which would clear the primaParola_ that
                // fineIstruzione() has just set for the next statement.
                continue;
            case T::Aperta:
                ++profondita_;
                break;
            case T::Chiusa:
                // A stray closing parenthesis does not take the depth below zero.
                profondita_ = std::max(0, profondita_ - 1);
                break;
            case T::Parola:
                if (!dopoPunto) // a.update is a name
                    parolaChiave(t);
                break;
            default:
                break;
            }
            dopoPunto = t.tipo == T::Punto;
            primaParola_ = false;
        }
    }

private:
    using L = QLatin1StringView;

    // A name as written: its parts, the table's last.
    struct NomeLetto {
        // Never empty once nome() has returned it, which ultima() relies on. The parts keep their
        // delimiters and view the SQL text.
        QVarLengthArray<QStringView, 3> parti;
        QStringView ultima() const { return parti.back(); }
    };

    struct Fonte {
        NomeLetto nome;
        QStringView alias;
        // The parenthesis depth at which the table was read: it tells the sources of a write from
        // those of its subqueries.
        int profondita;
    };

    // The target of an UPDATE or DELETE, which may be the alias of one of its sources.
    struct Bersaglio {
        NomeLetto nome;
        int profondita;
    };

    enum class Chiave {
        Nessuna,
        With,
        Insert,
        Replace,
        Into,
        Merge,
        Update,
        Delete,
        Create,
        Alter,
        Truncate,
        Drop,
        Rename,
        From,
        Join
    };

    // Most words are not one of these: their length rules them out at once.
    static Chiave chiave(const Token& t) {
        using C = Chiave;
        // The first keyword of the list equal to the token, or Nessuna.
        const auto tra = [&t](std::initializer_list<std::pair<L, C>> parole) {
            for (const auto& [parola, c] : parole) {
                if (e(t, parola))
                    return c;
            }
            return C::Nessuna;
        };
        // A new keyword must go under the case of its own length, or it is never compared.
        switch (t.testo.size()) {
        case 4:
            return tra({{L("FROM"), C::From},
                        {L("JOIN"), C::Join},
                        {L("INTO"), C::Into},
                        {L("WITH"), C::With},
                        {L("DROP"), C::Drop}});
        case 5:
            return tra({{L("MERGE"), C::Merge}, {L("ALTER"), C::Alter}});
        case 6:
            return tra({{L("INSERT"), C::Insert},
                        {L("UPDATE"), C::Update},
                        {L("DELETE"), C::Delete},
                        {L("CREATE"), C::Create},
                        {L("RENAME"), C::Rename}});
        case 7:
            return tra({{L("REPLACE"), C::Replace}});
        case 8:
            return tra({{L("TRUNCATE"), C::Truncate}});
        default:
            return C::Nessuna;
        }
    }

    void parolaChiave(const Token& t) {
        using C = Chiave;
        switch (chiave(t)) {
        case C::Nessuna:
            break;
        case C::With:
            // Only a WITH that opens the statement counts; one found later, such as a table hint,
            // leaves the flag as it was.
            conWith_ = conWith_ || primaParola_;
            break;
        case C::Insert:
            // Each of these parts is optional: INSERT OR REPLACE INTO t, INSERT TOP (5) INTO t and
            // INSERT t all arrive at t. In the INSERT (a, b) of a MERGE a parenthesis follows,
            // nome() gives nothing and nothing is recorded.
            saltaOr();
            saltaTop();
            salta(L("INTO"));
            scrittura(nome());
            break;
        case C::Replace: // REPLACE INTO, not the function
            if (salta(L("INTO")))
                scrittura(nome());
            break;
        case C::Into: // of SELECT ... INTO: the others take theirs
            scrittura(nome());
            break;
        case C::Merge:
            saltaTop();
            salta(L("INTO"));
            scrittura(nome());
            break;
        case C::Update:
        case C::Delete:
            saltaOr();
            saltaTop();
            // Takes the FROM of DELETE FROM t, so that t is read as the target. In DELETE a FROM t
            // a the FROM comes after the target and reaches fonti() through the main loop.
            salta(L("FROM"));
            // UPDATE SET of an upsert or a MERGE, DELETE of a MERGE: no name.
            if (auto n = nome()) {
                // The short name is recorded at once, even if it turns out to be an alias. The
                // full one waits in bersagli_, because the FROM that explains the alias has not
                // been read yet. The name is moved away two lines below, so this comes first.
                aggiungi(n->ultima());
                scrive_ = true;
                bersagli_.append({std::move(*n), profondita_});
            }
            break;
        case C::Create:
            // Only tables are of interest: after CREATE INDEX or CREATE VIEW nothing is recorded
            // here.
            if (!salta(L("TEMP")))
                salta(L("TEMPORARY"));
            if (salta(L("TABLE")))
                scritturaSeEsiste();
            break;
        case C::Alter:
        case C::Truncate:
            if (salta(L("TABLE")))
                scritturaSeEsiste();
            break;
        case C::Drop:
            if (salta(L("TABLE"))) {
                scritturaSeEsiste();
                // DROP TABLE a, b names several tables; IF EXISTS can stand only before the first.
                while (salta(Token::Tipo::Virgola))
                    scrittura(nome());
            }
            break;
        case C::Rename:
            // ALTER TABLE a RENAME TO b has already recorded a, and b is added here. In RENAME
            // COLUMN x TO y the next word is not TO, so no column is taken for a table.
            if (salta(L("TO")))
                scrittura(nome());
            break;
        case C::From:
        case C::Join:
            fonti();
            break;
        }
    }

    // Consumes the next token only if it is this word; otherwise the reader stays where it was and
    // the caller can try something else.
    bool salta(QLatin1StringView parola) {
        if (!e(lettore_.guarda(), parola))
            return false;
        lettore_.leggi();
        return true;
    }

    bool salta(Token::Tipo tipo) {
        if (lettore_.guarda().tipo != tipo)
            return false;
        lettore_.leggi();
        return true;
    }

    // From an opening parenthesis to its closing one.
    void saltaParentesi() {
        // The opening parenthesis must still be unread: it brings the level to 1, and the closing
        // one that brings it back to 0 ends the skip. Since both are consumed here, profondita_
        // does not change.
        int livello = 0;
        for (Token t = lettore_.leggi(); t.tipo != Token::Tipo::Fine; t = lettore_.leggi()) {
            if (t.tipo == Token::Tipo::Aperta)
                ++livello;
            else if (t.tipo == Token::Tipo::Chiusa && --livello <= 0)
                return;
        }
    }

    void saltaOr() {
        if (salta(L("OR")))
            lettore_.leggi(); // REPLACE, IGNORE...
    }

    // Skips TOP 10, TOP (10) or TOP (10) PERCENT, which would otherwise stand where the table name
    // is expected.
    void saltaTop() {
        if (!salta(L("TOP")))
            return;
        if (lettore_.guarda().tipo == Token::Tipo::Aperta)
            saltaParentesi();
        else
            lettore_.leggi();
        salta(L("PERCENT"));
    }

    // A qualified name; nothing when no name follows.
    std::optional<NomeLetto> nome() {
        using T = Token::Tipo;
        // Looked at before it is taken: a reserved word stays in the reader for the main loop. A
        // quoted [order] is accepted, being a Nome, and so is a reserved word after a dot, as in
        // dbo.order.
        const Token primo = lettore_.guarda();
        if (primo.tipo != T::Nome && (primo.tipo != T::Parola || riservata(primo)))
            return std::nullopt;
        lettore_.leggi();
        NomeLetto letto;
        letto.parti.append(primo.testo);
        while (salta(T::Punto)) {
            const Token parte = lettore_.guarda();
            if (parte.tipo == T::Parola || parte.tipo == T::Nome) {
                lettore_.leggi();
                letto.parti.append(parte.testo);
            } else {
                // The second dot is not consumed here but by the loop condition: db..t gives the
                // parts "db", "" and "t".
                letto.parti.append(QStringView()); // the empty part of db..table
            }
        }
        return letto;
    }

    // Records a certain target in both lists and marks the statement as a writing one; without a
    // name it does nothing.
    void scrittura(const std::optional<NomeLetto>& tabella) {
        if (!tabella)
            return;
        scrive_ = true;
        aggiungi(tabella->ultima());
        aggiungiIntero(*tabella);
    }

    void scritturaSeEsiste() {
        if (salta(L("IF"))) {
            salta(L("NOT"));
            salta(L("EXISTS"));
        }
        scrittura(nome());
    }

    // The tables of a FROM or JOIN, each with its alias and table hints.
    void fonti() {
        using T = Token::Tipo;
        for (;;) {
            // A subquery in place of a table begins with a parenthesis, so this returns and the
            // main loop goes on inside it, one level deeper.
            auto n = nome();
            if (!n)
                return;
            Fonte fonte{std::move(*n), {}, profondita_};
            salta(L("AS"));
            const Token alias = lettore_.guarda();
            if (alias.tipo == T::Nome || (alias.tipo == T::Parola && !riservata(alias))) {
                lettore_.leggi();
                fonte.alias = alias.testo;
            }
            fonti_.append(std::move(fonte));
            // Two tokens have to be seen before deciding, so a copy of the reader goes ahead. Only
            // WITH followed by a parenthesis is a hint, as in "t WITH (NOLOCK)"; any other WITH is
            // left unread.
            Lettore dopo = lettore_;
            if (e(dopo.leggi(), L("WITH")) && dopo.leggi().tipo == T::Aperta) {
                lettore_.leggi();
                saltaParentesi();
            }
            if (!salta(T::Virgola))
                return;
        }
    }

    // Settles the statement just read. UPDATE a SET ... FROM ordini a JOIN clienti c gives the
    // short names a, ordini and clienti, but in full only ordini. WITH x AS (SELECT * FROM ordini)
    // DELETE FROM x gives both x and ordini in either list.
    void fineIstruzione() {
        for (const Fonte& f : fonti_) {
            const bool diUnBersaglio =
                std::any_of(bersagli_.cbegin(), bersagli_.cend(),
                            [&f](const Bersaglio& b) { return b.profondita == f.profondita; });
            // Tested here and not in fonti(), because the write often comes after the sources, as
            // it does with WITH.
            if ((conWith_ && scrive_) || diUnBersaglio)
                aggiungi(f.nome.ultima());
            if (conWith_ && scrive_)
                aggiungiIntero(f.nome);
        }
        // Needs the sources still in place: the reference returned points into fonti_ or
        // bersagli_, which are cleared only afterwards.
        for (const Bersaglio& b : bersagli_)
            aggiungiIntero(tabellaDelBersaglio(b));
        fonti_.clear();
        bersagli_.clear();
        primaParola_ = true;
        conWith_ = false;
        scrive_ = false;
    }

    // The source a one-part target names by its alias, or by its name when it has none;
    // the target itself when none does.
    const NomeLetto& tabellaDelBersaglio(const Bersaglio& b) const {
        // A qualified name cannot be an alias, so it stands for itself.
        if (b.nome.parti.size() != 1)
            return b.nome;
        const QString cercato = senzaDelimitatori(b.nome.ultima());
        const auto stesso = [&cercato](QStringView nome) {
            return !nome.isEmpty() &&
                   senzaDelimitatori(nome).compare(cercato, Qt::CaseInsensitive) == 0;
        };
        // A source with an alias answers to that alone. UPDATE ordini ... FROM dbo.ordini resolves
        // to dbo.ordini, while with FROM dbo.ordini o the target stays ordini.
        for (const Fonte& f : fonti_) {
            if (f.profondita == b.profondita &&
                (f.alias.isEmpty() ? stesso(f.nome.ultima()) : stesso(f.alias)))
                return f.nome;
        }
        return b.nome;
    }

    void aggiungi(QStringView tabella) {
        const QString nome = senzaDelimitatori(tabella);
        if (!nome.isEmpty() && !scritte_.contains(nome, Qt::CaseInsensitive))
            scritte_.append(nome);
    }

    // Keeps a name with its qualifiers unless the same one is already there, letter case aside.
    // comune.T and T are two entries here, though aggiungi() keeps a single T.
    void aggiungiIntero(const NomeLetto& letto) {
        VersioniTabelle::TabellaScritta tabella;
        // Each part but the last. An empty one is kept as an empty string, so that the others hold
        // their positions.
        for (qsizetype i = 0; i + 1 < letto.parti.size(); ++i)
            tabella.qualificatori.append(
                letto.parti.at(i).isEmpty() ? QString() : senzaDelimitatori(letto.parti.at(i)));
        tabella.nome = senzaDelimitatori(letto.ultima());
        if (tabella.nome.isEmpty())
            return;
        const auto uguale = [&tabella](const VersioniTabelle::TabellaScritta& t) {
            return t.nome.compare(tabella.nome, Qt::CaseInsensitive) == 0 &&
                   t.qualificatori.join(u'.').compare(tabella.qualificatori.join(u'.'),
                                                      Qt::CaseInsensitive) == 0;
        };
        if (std::none_of(interi_.cbegin(), interi_.cend(), uguale))
            interi_.append(std::move(tabella));
    }

    Lettore lettore_;
    int profondita_ = 0;
    QStringList scritte_;
    QList<VersioniTabelle::TabellaScritta> interi_;
    // The statement being read.
    bool primaParola_ = true;
    bool conWith_ = false;
    bool scrive_ = false;
    QVarLengthArray<Fonte, 8> fonti_;
    QVarLengthArray<Bersaglio, 2> bersagli_;
};

} // namespace

namespace VersioniTabelle {

// Holding on to the reference saves the lookup and the lock at later readings.
const std::atomic<quint64>& contatore(QStringView tabella) {
    return trova(tabella);
}

// The relaxed order concerns the count alone: it does not order other data between threads.
quint64 versione(QStringView tabella) {
    return trova(tabella).load(std::memory_order_relaxed);
}

// A name listed twice is counted twice; the lists from scritte() hold each name once.
void incrementa(const QStringList& tabelle) {
    for (const QString& tabella : tabelle)
        trova(tabella).fetch_add(1, std::memory_order_relaxed);
}

Scritture scritture(QStringView sql) {
    // A run repeats the same few statements: each text is read once per thread.
    constexpr qsizetype kTestiRicordati = 256;
    // One per thread, so it needs no lock. The key is a copy of the whole text and the results own
    // their strings, so neither depends on sql once the call has ended.
    thread_local QHash<QString, Scritture> lette;
    const auto trovata = lette.constFind(sql.toString());
    if (trovata != lette.cend())
        return *trovata;
    Scritture trovate = Analisi(sql).scritture();
    // Emptied as a whole before the insertion, so it never holds more than 256 texts; a statement
    // forgotten this way is simply read again.
    if (lette.size() >= kTestiRicordati)
        lette.clear();
    lette.insert(sql.toString(), trovate);
    return trovate;
}

QStringList scritte(QStringView sql) {
    return scritture(sql).tabelle;
}

} // namespace VersioniTabelle
