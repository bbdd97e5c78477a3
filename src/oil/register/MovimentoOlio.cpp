/*
 * Splits each row of a select joining movement lines and heads into a line part, owned by the row,
 * and a head part, shared by consecutive rows of the same movement. The splitter works out the
 * column layout from the first record and reuses it, so one splitter serves one select. Rows then
 * find values by column name or through positions fixed in advance. Converted quantities are
 * remembered per row and head selectors per head, so rows that share a head also share what was
 * read from it.
 */
#include "oil/register/MovimentoOlio.h"

#include "hostdb/ValoriHost.h"
#include "oil/TestoOpzionaleOlio.h"
#include "platform/Db.h"

#include <QSqlField>

namespace Olio {

namespace {

const QString kLottoRiga = QStringLiteral("cod_lotto_riga_olio");
// Marks where the line columns end. Line and head both have columns such as prg_movimento, so
// names alone could not tell the two halves apart.
const QString kSeparatore = QStringLiteral("fine_riga_olio");

} // namespace

// The order matters: line columns, lot, separator, head columns. The calling query must name its
// tables R and T. MIN keeps one result per line when it has several lots, and gives Null when it
// has none.
QString selezioneMovimentoOlio() {
    return QStringLiteral("R.*, (SELECT MIN(L.Cod_Lotto) FROM MG_LOTTI_RIG L "
                          "WHERE L.prg_movimento = R.prg_movimento "
                          "AND L.prg_movimento_riga = R.prg_movimento_riga "
                          "AND L.cod_art = R.Cod_Art) AS %1, 0 AS %2, T.*")
        .arg(kLottoRiga, kSeparatore);
}

namespace {

size_t hashNomeColonna(size_t h, char16_t c) {
    // Folding case makes "Cod_Art" and "cod_art" hash alike. The ASCII branch is a shortcut and
    // must agree with the general folding.
    const char16_t piegato = c < 0x80 ? (c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c)
                                      : QChar(c).toCaseFolded().unicode();
    return (h ^ piegato) * 1099511628211ULL;
}

} // namespace

ColonneMovimentoOlio::ColonneMovimentoOlio(const QSqlRecord& riga, const QSqlRecord& testata)
    : riga_(indice(riga)), testata_(indice(testata)) {
    const auto di = [this](const char* nome) {
        return trova(riga_, QLatin1StringView(nome));
    };
    // Positions of the columns read through fixed accessors are looked up here once, which spares
    // a name search on every row.
    fisse_.prgMovimento = di("prg_movimento");
    fisse_.prgRiga = di("prg_movimento_riga");
    fisse_.datMovimento = di("dat_movimento");
    fisse_.codArt = di("Cod_Art");
    fisse_.codUmDoc = di("Cod_Um_Doc");
    fisse_.qtaMerce = di("Qta_Merce");
    fisse_.codDepMov = di("cod_dep_mov");
    fisse_.indTipoRiga = di("ind_tiporiga");
    fisse_.flags = di("des_campo_libero6");
    fisse_.lotto = trova(riga_, QStringView(kLottoRiga));
}

// Must give the same hash as the Latin-1 overload below for the same name, since the index is
// searched with both kinds of text. A change to the seed or the step has to reach both.
size_t ColonneMovimentoOlio::Hash::operator()(QStringView nome) const {
    size_t h = 14695981039346656037ULL;
    for (const QChar c : nome)
        h = hashNomeColonna(h, c.unicode());
    return h;
}

size_t ColonneMovimentoOlio::Hash::operator()(QLatin1StringView nome) const {
    size_t h = 14695981039346656037ULL;
    for (const char c : nome)
        h = hashNomeColonna(h, static_cast<uchar>(c));
    return h;
}

int ColonneMovimentoOlio::trovaEsatto(Esatti& esatti, const Indice& indice, const QString& nome) {
    // The memo is keyed on the exact spelling, so two spellings of one column get an entry each.
    // Results for absent columns are remembered as well.
    if (const auto trovata = esatti.constFind(nome); trovata != esatti.cend())
        return *trovata;
    const int posizione = trova(indice, QStringView(nome));
    esatti.insert(nome, posizione);
    return posizione;
}

ColonneMovimentoOlio::Indice ColonneMovimentoOlio::indice(const QSqlRecord& record) {
    Indice i;
    for (int c = 0; c < record.count(); ++c)
        i.try_emplace(record.fieldName(c), c);
    return i;
}

template <typename Unito> void DivisoreMovimentoOlio::separa(const Unito& unito, MovimentoOlio& m) {
    // Resizing instead of rebuilding lets a caller that passes the same row object again reuse its
    // storage.
    m.valoriRiga.resize(static_cast<size_t>(separatore_));
    for (int i = 0; i < separatore_; ++i)
        m.valoriRiga[static_cast<size_t>(i)] = unito.value(i);
    // The remembered quantity belongs to the line previously held by m.
    m.quantita_.reset();
    const QVariant prg = prgTestata_ >= 0 ? unito.value(prgTestata_) : QVariant();
    // The head is copied again when the movement number changes. A Null or absent number never
    // counts as equal, so such rows each get their own copy. Sharing works on neighbouring rows,
    // so a select ordered by movement gains the most.
    if (!ultimaTestata_ || prg.isNull() || ultimoPrg_.isNull() ||
        prg.toLongLong() != ultimoPrg_.toLongLong()) {
        // The last head's values are rewritten when no row holds them any more.
        m.valoriTestata.reset();
        m.selettoriTestata.reset();
        // The resets above give up m's own share first; otherwise a reused m would keep the count
        // above 1 and force a new vector each time. A count above 1 here means another row still
        // reads the old head, which must not be overwritten.
        if (!ultimaTestata_ || ultimaTestata_.use_count() > 1)
            ultimaTestata_ = std::make_shared<std::vector<QVariant>>();
        // With 60 columns and the separator at 40, the head has 60 - 40 - 1 = 19 values, and
        // column 41 goes to slot 0.
        ultimaTestata_->resize(static_cast<size_t>(colonne_ - separatore_ - 1));
        for (int i = separatore_ + 1; i < colonne_; ++i)
            (*ultimaTestata_)[static_cast<size_t>(i - separatore_ - 1)] = unito.value(i);
        if (!selettoriUltimaTestata_ || selettoriUltimaTestata_.use_count() > 1)
            selettoriUltimaTestata_ = std::make_shared<SelettoriTestataOlio>();
        // Answers kept for the previous head would be wrong for this one.
        selettoriUltimaTestata_->letti.clear();
        ultimoPrg_ = prg;
    }
    m.valoriTestata = ultimaTestata_;
    m.colonne = posizioni_;
    m.selettoriTestata = selettoriUltimaTestata_;
}

MovimentoOlio DivisoreMovimentoOlio::dividi(const RigaCorrente& query) {
    MovimentoOlio m;
    dividi(query, m);
    return m;
}

void DivisoreMovimentoOlio::dividi(const RigaCorrente& query, MovimentoOlio& riga) {
    // The layout is taken from the first row; later rows skip building a record.
    if (separatore_ < 0)
        prepara(query.record());
    separa(query, riga);
}

MovimentoOlio DivisoreMovimentoOlio::dividi(const QSqlRecord& unito) {
    if (separatore_ < 0)
        prepara(unito);
    MovimentoOlio m;
    separa(unito, m);
    return m;
}

// The record must contain the separator column. Fields before it describe the line, those after it
// the head, and the separator itself belongs to neither.
void DivisoreMovimentoOlio::prepara(const QSqlRecord& unito) {
    separatore_ = unito.indexOf(kSeparatore);
    colonne_ = unito.count();
    QSqlRecord riga;
    QSqlRecord testata;
    for (int i = 0; i < colonne_; ++i) {
        if (i < separatore_)
            riga.append(unito.field(i));
        else if (i > separatore_)
            testata.append(unito.field(i));
    }
    posizioni_ = std::make_shared<const ColonneMovimentoOlio>(riga, testata);
    const int prg = posizioni_->testata(QLatin1StringView("prg_movimento"));
    // Turns a head position into one of the joined row: with the separator at 40, head column 0 is
    // column 41.
    prgTestata_ = prg < 0 ? -1 : separatore_ + 1 + prg;
}

std::optional<QString> MovimentoOlio::lottoRiga() const {
    return testoOpzionale(valoreFisso(&ColonneMovimentoOlio::Fisse::lotto));
}

QString MovimentoOlio::testoFisso(int ColonneMovimentoOlio::Fisse::*colonna) const {
    return Db::testo(valoreFisso(colonna));
}

// A row that was never filled by the splitter has no column table and gives a Null value.
QVariant MovimentoOlio::valoreRiga(const QString& colonna) const {
    return colonne ? valore(valoriRiga, colonne->riga(colonna)) : QVariant();
}

QVariant MovimentoOlio::valoreTestata(const QString& colonna) const {
    return colonne ? valore(valoriTestata, colonne->testata(colonna)) : QVariant();
}

QString MovimentoOlio::testoRiga(const QString& colonna) const {
    return Db::testo(valoreRiga(colonna));
}

QString MovimentoOlio::testoTestata(const QString& colonna) const {
    return Db::testo(valoreTestata(colonna));
}

Lettura<QString> MovimentoOlio::valoreTestata(qint16 selettore) const {
    // The list of answers is shared through a pointer, so this const method can add to it and the
    // other rows of the head benefit. Failed readings are kept too and returned unchanged.
    if (selettoriTestata) {
        for (const auto& [giaLetto, valoreLetto] : selettoriTestata->letti)
            if (giaLetto == selettore)
                return valoreLetto;
    }
    Lettura<QString> letto = valoreMG_MOVMAGT(
        [this](const char* nome) {
            return colonne ? valore(valoriTestata, colonne->testata(QLatin1StringView(nome)))
                           : QVariant();
        },
        selettore);
    if (selettoriTestata)
        selettoriTestata->letti.emplace_back(selettore, letto);
    return letto;
}

Lettura<double> MovimentoOlio::quantita(CacheLetture& cache, qint16 tipo,
                                        const QString& densitaOlio) const {
    // One result is remembered, valid for the same type and density; a call with another pair
    // replaces it. Errors and "not found" are not stored, so they are worked out again at the next
    // call.
    if (quantita_ && quantita_->tipo == tipo && quantita_->densita == densitaOlio)
        return {Esito::kTrovato, quantita_->valore};
    const auto q = Calcola_QTA(cache, tipo, rigaMovimento(), densitaOlio);
    if (q.errore())
        return q.fallitaCome<double>(0.0);
    if (!q.trovato())
        return {Esito::kNonTrovato, 0.0};
    quantita_ = QuantitaConvertita{tipo, densitaOlio, q.valore};
    return {Esito::kTrovato, q.valore};
}

void MovimentoOlio::impostaRiga(const QString& colonna, const QVariant& nuovo) {
    // The new value may be one the conversion used, so the remembered quantity is dropped before
    // anything else.
    quantita_.reset();
    if (!colonne)
        return;
    const int posizione = colonne->riga(colonna);
    // An unknown column is ignored. The change stays in this row, because the line values, unlike
    // the head, are not shared.
    if (posizione >= 0 && posizione < static_cast<int>(valoriRiga.size()))
        valoriRiga[static_cast<size_t>(posizione)] = nuovo;
}

qint32 MovimentoOlio::prgMovimento() const {
    return valoreFisso(&ColonneMovimentoOlio::Fisse::prgMovimento).toInt();
}

qint16 MovimentoOlio::prgRiga() const {
    return static_cast<qint16>(valoreFisso(&ColonneMovimentoOlio::Fisse::prgRiga).toInt());
}

QDate MovimentoOlio::datMovimento() const {
    return Db::data(valoreFisso(&ColonneMovimentoOlio::Fisse::datMovimento));
}

// Collects the current line values for the quantity conversion, so a value replaced through
// impostaRiga is taken into account.
RigaMovimento MovimentoOlio::rigaMovimento() const {
    RigaMovimento r;
    r.Cod_Art = codArt();
    r.Cod_Um_Doc = testoFisso(&ColonneMovimentoOlio::Fisse::codUmDoc);
    r.Qta_Merce = valoreFisso(&ColonneMovimentoOlio::Fisse::qtaMerce).toDouble();
    r.prg_movimento = prgMovimento();
    r.prg_movimento_riga = prgRiga();
    return r;
}

} // namespace Olio
