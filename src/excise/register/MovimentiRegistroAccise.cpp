/*
 * Reads the movements of a date range, one joined query per day, and hands each head with its rows
 * to a callback. The scan fills a head's values by position, in the order the column arrays give
 * the SELECT, and the row columns follow at a fixed offset. Texts and host values are decoded from
 * those values at first request and then cached. Heads and row lists are reused from one day to
 * the next, so a callback that needs a movement later must copy it.
 */
#include "excise/register/MovimentiRegistroAccise.h"

#include "hostdb/MovimentiDocumenti.h"

#include <QSqlField>
#include <QSqlQuery>

#include <array>

namespace {

// The scan casts a column's index to TestaAccise::Colonna, so a name moved here must move in that
// enumeration too.
constexpr std::array kColonneTestata{"prg_movimento",     "Des_Num_Doc",       "sig_serie_doc",
                                     "ind_clifor_c",      "cod_clifor_c",      "cod_tipodoc",
                                     "Dat_Doc",           "cod_anagra_div",    "des_campo_libero1",
                                     "des_campo_libero2", "des_campo_libero3", "ora_movimento",
                                     "cod_dep_mov",       "dat_movimento",     "Cod_Caumag"};
// The footer's columns, joined to the head, under the names of the head record.
constexpr std::array kColonnePiede{"prg_movimento", "cod_vettore_1", "dat_iniz_trasp",
                                   "des_ora_iniz_trasp"};
// Runs parallel to kColonnePiede. Only the first name differs: both tables have a prg_movimento,
// and a lookup by that name must reach the head's.
constexpr std::array kNomiPiede{kPiedeMovimento, "cod_vettore_1", "dat_iniz_trasp",
                                "des_ora_iniz_trasp"};
// Checks the count alone, 15 + 4 = 19; two names swapped would still compile.
static_assert(kColonneTestata.size() + kColonnePiede.size() == TestaAccise::kColonne);

// The row columns, in the order the reader takes them after the head's. The row's
// prg_movimento is the head's (the join's key); prg_movimento_riga is Null only for a head
// without rows.
enum ColonnaRiga {
    // Offsets from the first row column: with 19 head columns before them, kArticolo (3) is result
    // column 22.
    kPrgRiga,
    kNumRiga,
    kTipoRiga,
    kArticolo,
    kDescrizione,
    kCausale,
    kUnita,
    kQuantita,
    kColli,
    kDeposito,
    kOmaggio,
    kDataMovimento,
    kDataDoc,
    kFlags,
    kRiferimento,
    kColonneRiga
};
// Must follow ColonnaRiga entry by entry. A name too many does not compile, but one too few leaves
// a null pointer at the end.
constexpr std::array<const char*, kColonneRiga> kColonneRiga_{"prg_movimento_riga",
                                                              "num_riga",
                                                              "ind_tiporiga",
                                                              "Cod_Art",
                                                              "Des_articolo_riga",
                                                              "Cod_Caumag",
                                                              "Cod_Um_Doc",
                                                              "Qta_Merce",
                                                              "num_colli",
                                                              "cod_dep_mov",
                                                              "cod_tipoomag",
                                                              "dat_movimento",
                                                              "Dat_Doc",
                                                              "des_campo_libero6",
                                                              "des_campo_libero3"};

// Alias "t" gives "t.prg_movimento, t.Des_Num_Doc, ...".
QString colonne(const char* alias, const auto& nomi) {
    QStringList elenco;
    for (const char* nome : nomi)
        elenco << QString::fromLatin1(alias) + u'.' + QString::fromLatin1(nome);
    return elenco.join(QStringLiteral(", "));
}

RigaMovimentoAccise rigaDa(const RigaCorrente& q, int primo, qint32 prg) {
    const auto testo = [&](int colonna) {
        return q.testo(primo + colonna);
    };
    const auto testoONullo = [&](int colonna) {
        return q.testoONullo(primo + colonna);
    };
    RigaMovimentoAccise r;
    r.prg_movimento = prg;
    r.prg_movimento_riga = static_cast<qint32>(q.intero(primo + kPrgRiga));
    r.num_riga = static_cast<qint32>(q.intero(primo + kNumRiga));
    r.ind_tiporiga = testo(kTipoRiga);
    // Read so that Null stays distinct from an empty text, as for the cause, gift type, flags and
    // reference below.
    r.Cod_Art = testoONullo(kArticolo);
    r.Des_articolo_riga = testo(kDescrizione);
    r.Cod_Caumag = testoONullo(kCausale);
    r.Cod_Um_Doc = testo(kUnita);
    r.Qta_Merce = q.numeroONullo(primo + kQuantita).value_or(0);
    // A Null count leaves num_colli at its default, whereas a Null quantity above becomes 0.
    if (const auto colli = q.numeroONullo(primo + kColli))
        r.num_colli = *colli;
    r.cod_dep_mov = testo(kDeposito);
    r.cod_tipoomag = testoONullo(kOmaggio);
    r.dat_movimento = q.data(primo + kDataMovimento);
    r.Dat_Doc = q.data(primo + kDataDoc);
    r.des_campo_libero6 = testoONullo(kFlags);
    r.des_campo_libero3 = testoONullo(kRiferimento);
    return r;
}

} // namespace

namespace {

const char* nomeInTesta(size_t i) {
    return i < kColonneTestata.size() ? kColonneTestata[i] : kNomiPiede[i - kColonneTestata.size()];
}

// Ignores case, as QSqlRecord does with field names. The head's names are tried first and the
// footer's follow them: "cod_vettore_1" is 15 + 1 = 16. An unknown name gives -1.
int posizioneInTesta(const char* nome) {
    for (int i = 0; i < static_cast<int>(kColonneTestata.size()); ++i)
        if (qstricmp(kColonneTestata[static_cast<size_t>(i)], nome) == 0)
            return i;
    for (int i = 0; i < static_cast<int>(kNomiPiede.size()); ++i)
        if (qstricmp(kNomiPiede[static_cast<size_t>(i)], nome) == 0)
            return static_cast<int>(kColonneTestata.size()) + i;
    return -1;
}

} // namespace

// A record with the layout's number of fields is read by position, any other by name, where an
// absent field gives an invalid QVariant. The footer counts as present only in the first case,
// with its alias in the expected place. The initialiser of conPiede_ reads perPosizione_, so that
// member must stay declared before it.
TestaMovimentoAccise::TestaMovimentoAccise(const QSqlRecord& record)
    : record_(record), perPosizione_(record.count() == TestaAccise::kColonne),
      conPiede_(perPosizione_ && record.fieldName(TestaAccise::piede_prg_movimento) ==
                                     QLatin1StringView(kPiedeMovimento)) {
    for (size_t i = 0; i < valori_.size(); ++i)
        valori_[i] = perPosizione_ ? record.value(static_cast<int>(i))
                                   : record.value(QLatin1StringView(nomeInTesta(i)));
}

// The values live in valori_; they are copied back into the record only when someone asks for it,
// and not again while recordAggiornato_ holds.
const QSqlRecord& TestaMovimentoAccise::record() const {
    if (!recordAggiornato_) {
        // Only the scan sets values, and only in a record of its layout.
        for (size_t i = 0; i < valori_.size(); ++i)
            record_.setValue(static_cast<int>(i), valori_[i]);
        recordAggiornato_ = true;
    }
    return record_;
}

// Drops both caches together when decodificati_ is down. testo and valoreHost call it before
// touching a cache, so neither returns a text decoded from earlier values.
void TestaMovimentoAccise::svuotaDecodificati() const {
    if (decodificati_)
        return;
    testi_ = {};
    valoriHost_ = {};
    decodificati_ = true;
}

// The reference points into the cache and must not be kept past the next emptying, as when the
// scan refills this head. A Null column gives an empty text.
const QString& TestaMovimentoAccise::testo(TestaAccise::Colonna c) const {
    svuotaDecodificati();
    std::optional<QString>& t = testi_[static_cast<size_t>(c)];
    if (!t)
        t = valore(c).toString().trimmed();
    return *t;
}

QString TestaMovimentoAccise::valoreHost(qint16 selettore) const {
    const auto decodifica = [&] {
        return ::valoreMG_MOVMAGT(
                   [this](const char* nome) { return TestaAccise::valore(*this, nome); }, selettore)
            .valore;
    };
    // A selector with no slot in the cache is decoded anew at each call.
    if (selettore < 0 || static_cast<size_t>(selettore) >= kSelettori)
        return decodifica();
    svuotaDecodificati();
    std::optional<QString>& v = valoriHost_[static_cast<size_t>(selettore)];
    if (!v)
        v = decodifica();
    return *v;
}

namespace TestaAccise {

// With the positional layout the record is left alone, which spares the copy made by record(); an
// unknown name gives an invalid QVariant, as the record itself would.
QVariant valore(const TestaMovimentoAccise& testa, const char* nome) {
    if (!testa.perPosizione())
        return testa.record().value(QLatin1StringView(nome));
    const int p = posizioneInTesta(nome);
    return p < 0 ? QVariant() : testa.valore(static_cast<Colonna>(p));
}

} // namespace TestaAccise

DbError scorriMovimentiAccise(Db& db, const QDate& dal, const QDate& al,
                              const std::function<bool(const MovimentoAccise&)>& perMovimento) {
    // The left joins keep a movement without footer or rows. The upper bound is exclusive, so a
    // movement at any hour of the day is taken once. Ordering by date and prg_movimento keeps the
    // rows of a movement adjacent, which the grouping below depends on.
    const QString sql =
        QStringLiteral("SELECT ") + colonne("t", kColonneTestata) + QStringLiteral(", ") +
        colonne("d", kColonnePiede) + QStringLiteral(", ") + colonne("r", kColonneRiga_) +
        QStringLiteral(" FROM MG_MOVMAGT t LEFT JOIN VN_DOCUMENTO d ON d.prg_movimento = "
                       "t.prg_movimento LEFT JOIN MG_MOVMAGR r ON r.prg_movimento = "
                       "t.prg_movimento WHERE t.dat_movimento >= ? AND t.dat_movimento < ? "
                       "ORDER BY t.dat_movimento, t.prg_movimento, r.num_riga, "
                       "r.prg_movimento_riga");
    // Carries the field names of the full layout, footer alias included, so each head built from
    // it is positional and has its footer.
    QSqlRecord modello;
    for (const char* nome : kColonneTestata)
        modello.append(QSqlField(QString::fromLatin1(nome)));
    for (const char* nome : kNomiPiede)
        modello.append(QSqlField(QString::fromLatin1(nome)));
    constexpr int kPrimaRiga = static_cast<int>(kColonneTestata.size() + kColonnePiede.size());

    // Day by day, each day's movements read whole before they are handed: the order is the
    // join's, and no read stays open while the run asks the user about a movement. The
    // movements of a day fill those of the day before in place.
    std::vector<MovimentoAccise> movimenti;
    // Kept outside the callback, which can return only a bool, so that the error of a failed read
    // survives to the end.
    DbError errore;
    const DbError ricerca = scorriGiorniMovimenti(db, dal, al, [&](const QDate& giorno) {
        size_t letti = 0;
        qint64 prgCorrente = 0;
        errore = db.scorriQuery(sql, {giorno, giorno.addDays(1)}, [&](const RigaCorrente& q) {
            const qint64 prg = q.intero(0);
            // A change of prg_movimento opens a new movement: rows with 7, 7, 9 give two. The test
            // on letti opens the first one even if its number is 0, the starting value of
            // prgCorrente.
            if (letti == 0 || prg != prgCorrente) {
                // The vector grows only when the day needs more places than it has. The reference
                // is taken after push_back, which may move the elements.
                if (letti == movimenti.size())
                    movimenti.push_back({TestaMovimentoAccise(modello), {}});
                MovimentoAccise& nuovo = movimenti[letti++];
                // Every head column is overwritten, Nulls included, so nothing of the movement
                // that held this place before remains; its rows are cleared for the same reason.
                for (int i = 0; i < kPrimaRiga; ++i)
                    nuovo.testa.imposta(static_cast<TestaAccise::Colonna>(i), q.value(i));
                nuovo.righe.clear();
                prgCorrente = prg;
            }
            // A Null here is the left join's mark of a head without rows; that movement is still
            // handed over, with an empty list.
            if (!q.isNull(kPrimaRiga + kPrgRiga))
                movimenti[letti - 1].righe.push_back(
                    rigaDa(q, kPrimaRiga, static_cast<qint32>(prg)));
            return true;
        });
        // When the read fails, none of the day's movements is handed over, not even those already
        // read; earlier days have been.
        if (!errore.ok())
            return false;
        // Stops at letti, not at the vector's size: places beyond it still hold movements of an
        // earlier day.
        for (size_t i = 0; i < letti; ++i) {
            if (!perMovimento(movimenti[i]))
                return false;
        }
        return true;
    });
    // A failed day's read takes precedence over the result of the walk through the days.
    return errore.ok() ? ricerca : errore;
}
