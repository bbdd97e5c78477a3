/*
 * Writes database tables out as text files of separated fields, one file per kind of data. Each
 * generator pairs a query with a layout: a row becomes a vector of values, the layout picks from
 * it by index or supplies a constant, and record() builds the line that ScritturaTerminali
 * appends. Failures are reported through the dialogs and the work goes on with the next field, row
 * or file. Genera_file_DatiTerm stores Dep_Lav, which the price list and personal conditions
 * queries bind, so it has to run before them.
 */
#include "exchange/terminals/FileTerminali.h"

#include "core/CampiFormattati.h"
#include "core/RecordTelematico.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/RecipientiOriginiTerminali.h"

#include <QSqlQuery>
#include <QVarLengthArray>

#include <algorithm>

#include <array>
#include <cmath>
#include <functional>

namespace FileTerminaliLayout {

namespace {

using enum Nullo;

// Built once on the first call and shared by every record. record() takes from it the separator,
// the test for forbidden characters and their cleaning, so a change here reaches all the files.
const FormaRecordTelematico& formaTerminali() {
    static const FormaRecordTelematico forma{u'|', true, QStringLiteral("|\r\n"), u','};
    return forma;
}

} // namespace

// Walks the layout, not the values: a value may feed two fields or none, and the order of the line
// is that of the layout. The caller must pass at least as many values as the highest sorgente of
// the layout plus one.
QString record(const std::vector<Campo>& layout, const Valori& valori, const QString& generatore,
               Dialoghi& dialoghi) {
    const FormaRecordTelematico& forma = formaTerminali();
    const auto vietato = [&forma](QChar ch) {
        return forma.vietato(ch);
    };
    CampiFormattati campi(dialoghi, generatore);
    for (const Campo& c : layout) {
        // The text and the buffer belong to the loop body because vista only points into one of
        // them (or into valori); they must still be alive when campo() reads the view at the end
        // of the iteration.
        QString valore;
        QVarLengthArray<QChar, 32> costante;
        QStringView vista;
        // A negative sorgente marks a field filled from its constant; in that case nullo plays no
        // part.
        if (c.sorgente < 0) {
            // A constant of plain characters taken as it stands, any other through UTF-8.
            const QLatin1StringView testo(c.costante);
            // An empty constant passes this test too and gives an empty field.
            if (std::all_of(testo.begin(), testo.end(), [](char ch) { return ch > 0; })) {
                for (const char ch : testo)
                    costante.append(QLatin1Char(ch));
                vista = QStringView(costante.data(), costante.size());
            } else {
                valore = QString::fromUtf8(c.costante);
                vista = valore;
            }
        } else {
            // at() throws std::out_of_range when a generator supplies fewer values than its layout
            // refers to, instead of reading past the end.
            const auto& letto = valori.at(static_cast<size_t>(c.sorgente));
            if (letto) {
                // Only a value with a forbidden character is copied and cleaned; the others are
                // viewed in place. Constants do not go through this check, so one added to a
                // layout must not hold a forbidden character.
                if (std::any_of(letto->cbegin(), letto->cend(), vietato)) {
                    valore = forma.pulito(*letto);
                    vista = valore;
                } else {
                    vista = *letto;
                }
            } else if (c.nullo == Errore) {
                // The report does not drop the field: vista stays empty and the field is still
                // added below, so those after it keep their place in the line. With Vuoto the same
                // thing happens without a report.
                dialoghi.critico(
                    testoErroreCampoTerminale(c.numero, generatore, QStringLiteral("94"),
                                              QStringLiteral("Uso non valido di Null")));
            }
        }
        // The separator follows each field, the last one included.
        campi.campo(c.numero, QLatin1StringView(c.tipo), c.larghezza, vista)
            .aggiungi(QStringView(&forma.separatore, 1));
    }
    return campi.riga();
}

// In each entry: field number, type, width, index of the value (-1 for the constant), constant,
// and what a Null does. The indexes follow the order in which Genera_file_DatiTerm lists its
// values. Like the other layouts it is a function static, so ScritturaTerminali can keep a
// reference to it.
const std::vector<Campo>& datiTerminale() {
    static const std::vector<Campo> l{
        {1, "AN", 3, 0, "", Vuoto},  {2, "AN", 10, 1, "", Vuoto},  {3, "AN", 20, 2, "", Vuoto},
        {4, "NU", 10, 3, "", Vuoto}, {5, "AN", 50, 4, "", Vuoto},  {6, "AN", 3, 5, "", Vuoto},
        {7, "AN", 3, 6, "", Vuoto},  {8, "AN", 3, 7, "", Vuoto},   {9, "AN", 3, 8, "", Vuoto},
        {10, "AN", 3, 9, "", Vuoto}, {11, "AN", 3, 10, "", Vuoto}, {12, "AN", 10, 11, "", Vuoto},
    };
    return l;
}

// A Null code is reported, a Null name is left blank: the query's outer join gives the latter for
// an agent without a master record.
const std::vector<Campo>& agenti() {
    static const std::vector<Campo> l{{1, "AN", 10, 0, "", Errore}, {2, "AN", 50, 1, "", Vuoto}};
    return l;
}

// Field 3 is a constant, so from field 4 on the value index lags the field number by two: field 4
// takes value 2, field 5 value 3.
const std::vector<Campo>& depositi() {
    static const std::vector<Campo> l{
        {1, "AN", 10, 0, "", Errore}, {2, "AN", 50, 1, "", Errore}, {3, "AN", 1, -1, "0", Vuoto},
        {4, "AN", 50, 2, "", Vuoto},  {5, "AN", 50, 3, "", Vuoto},
    };
    return l;
}

// Value 2 is not a column but the result of tipoIvaTerminale, and value 3 is the rate; the
// non-deductible percentage is used only to work out value 2 and has no field.
const std::vector<Campo>& codiciIva() {
    static const std::vector<Campo> l{
        {1, "AN", 3, 0, "", Errore}, {2, "AN", 50, 1, "", Errore}, {3, "AN", 1, 2, "", Vuoto},
        {4, "VN", 6, 3, "", Errore}, {5, "AN", 1, -1, "0", Vuoto}, {6, "AN", 3, -1, "", Vuoto},
        {7, "AN", 1, -1, "", Vuoto},
    };
    return l;
}

// Fields and columns run in step, and a Null in any of the three is reported.
const std::vector<Campo>& sottoclassi() {
    static const std::vector<Campo> l{
        {1, "AN", 10, 0, "", Errore}, {2, "AN", 10, 1, "", Errore}, {3, "AN", 50, 2, "", Errore}};
    return l;
}

// The indexes are those of the seven columns selected by Genera_file_Articoli: a column added in
// the middle of that query shifts every sorgente after it. Numeric constants use the decimal
// comma, as colonnaTerminali does for numbers read from the database.
const std::vector<Campo>& articoli() {
    static const std::vector<Campo> l{
        {1, "AN", 20, 0, "", Errore},
        {2, "AN", 50, 1, "", Errore},
        {3, "AN", 3, 2, "", Errore},
        {4, "AN", 3, 3, "", Vuoto},
        {5, "N3", 12, -1, "1,000", Vuoto},
        {6, "AN", 10, 4, "", Vuoto},
        {7, "AN", 10, 5, "", Vuoto},
        {8, "N3", 6, -1, "0,00", Vuoto},
        {9, "AN", 10, -1, "0000-00-00", Vuoto},
        {10, "AN", 10, -1, "0000-00-00", Vuoto},
        {11, "N3", 12, 6, "", Vuoto},
        {12, "AN", 20, -1, "", Vuoto},
        {13, "AN", 20, -1, "", Vuoto},
    };
    return l;
}

// Three values feed fields 1, 3 and 5; the other ten fields are the same in every record.
const std::vector<Campo>& listini() {
    static const std::vector<Campo> l{
        {1, "AN", 10, 0, "", Errore},  {2, "AN", 1, -1, "2", Vuoto},
        {3, "AN", 10, 1, "", Errore},  {4, "AN", 10, -1, "0000-00-00", Vuoto},
        {5, "N6", 19, 2, "", Errore},  {6, "AN", 1, -1, "0", Vuoto},
        {7, "AN", 1, -1, "0", Vuoto},  {8, "AN", 1, -1, "0", Vuoto},
        {9, "AN", 1, -1, "0", Vuoto},  {10, "AN", 1, -1, "0", Vuoto},
        {11, "AN", 1, -1, "0", Vuoto}, {12, "AN", 1, -1, "0", Vuoto},
        {13, "AN", 1, -1, "0", Vuoto},
    };
    return l;
}

// The customer and the article open the record, the three discounts fill fields 8 to 10 and the
// price list code field 11. A Null second or third discount is reported, since the query filters
// on the first one alone.
const std::vector<Campo>& condizioniPersonali() {
    static const std::vector<Campo> l{
        {1, "AN", 10, 0, "", Errore},
        {2, "AN", 20, 1, "", Errore},
        {3, "AN", 20, -1, "", Vuoto},
        {4, "AN", 10, -1, "", Vuoto},
        {5, "AN", 10, -1, "", Vuoto},
        {6, "AN", 10, -1, "0000-00-00", Vuoto},
        {7, "AN", 10, -1, "0000-00-00", Vuoto},
        {8, "N2", 6, 2, "", Errore},
        {9, "N2", 6, 3, "", Errore},
        {10, "N2", 6, 4, "", Errore},
        {11, "AN", 10, 5, "", Errore},
        {12, "AN", 1, -1, "0", Vuoto},
    };
    return l;
}

// Values 4 to 9 are the days of six rates. Fields 12 and 13 come from empty constants, so a
// further rate has no field to go to.
const std::vector<Campo>& pagamenti() {
    static const std::vector<Campo> l{
        {1, "AN", 10, 0, "", Errore}, {2, "AN", 50, 1, "", Errore}, {3, "AN", 1, -1, "6", Vuoto},
        {4, "AN", 1, 2, "", Vuoto},   {5, "AN", 2, 3, "", Vuoto},   {6, "NU", 3, 4, "", Vuoto},
        {7, "NU", 3, 5, "", Vuoto},   {8, "NU", 3, 6, "", Vuoto},   {9, "NU", 3, 7, "", Vuoto},
        {10, "NU", 3, 8, "", Vuoto},  {11, "NU", 3, 9, "", Vuoto},  {12, "NU", 3, -1, "", Vuoto},
        {13, "NU", 3, -1, "", Vuoto},
    };
    return l;
}

// Values of a customer: 0 cod_clifor, 1 des_ragsoc, 2 des_indir_res, 3 postal code and
// locality, 4 sig_prov_res, 5 cod_piva, 6 Cod_Pag, 7 Cod_Iva, 8 sig_tel_res, 9 sig_tel2_res,
// 10 sig_fax_res, 11 cod_listino, 12 price on DDT, 13 prc_sco1, 14 prc_sco2, 15 and 16 the
// route suffix flags, 17 the "000632" flag.
const std::vector<Campo>& clienti() {
    // A Null in fields 1, 2, 17 or 18 is reported. Genera_file_Clienti hands over an empty text,
    // not a Null, for the name of a customer without a master record, so field 2 is not reported a
    // second time here.
    static const std::vector<Campo> l{
        {1, "AN", 10, 0, "", Errore},     {2, "AN", 50, 1, "", Errore},
        {3, "AN", 50, 2, "", Vuoto},      {4, "AN", 50, 3, "", Vuoto},
        {5, "AN", 2, 4, "", Vuoto},       {6, "AN", 16, 5, "", Vuoto},
        {7, "AN", 10, -1, "", Vuoto},     {8, "AN", 10, 6, "", Vuoto},
        {9, "AN", 3, 7, "", Vuoto},       {10, "AN", 20, 8, "", Vuoto},
        {11, "AN", 20, 9, "", Vuoto},     {12, "AN", 20, 10, "", Vuoto},
        {13, "AN", 10, 11, "", Vuoto},    {14, "AN", 1, -1, "1", Vuoto},
        {15, "AN", 1, -1, "S", Vuoto},    {16, "AN", 1, 12, "", Vuoto},
        {17, "N2", 6, 13, "", Errore},    {18, "N2", 6, 14, "", Errore},
        {19, "N2", 6, -1, "0,00", Vuoto}, {20, "N2", 15, -1, "0,00", Vuoto},
        {21, "AN", 1, -1, "N", Vuoto},    {22, "AN", 1, -1, "S", Vuoto},
        {23, "AN", 1, 15, "", Vuoto},     {24, "AN", 1, 16, "", Vuoto},
        {25, "AN", 1, -1, "N", Vuoto},    {26, "AN", 1, -1, "N", Vuoto},
        {27, "AN", 1, 17, "", Vuoto},
    };
    return l;
}

// Value 2, the customer code, is written twice, in fields 3 and 5; a Null code is therefore
// reported twice.
const std::vector<Campo>& giriVisita() {
    static const std::vector<Campo> l{
        {1, "AN", 10, 0, "", Errore}, {2, "NU", 3, 1, "", Vuoto},   {3, "AN", 10, 2, "", Errore},
        {4, "AN", 10, -1, "", Vuoto}, {5, "AN", 10, 2, "", Errore},
    };
    return l;
}

} // namespace FileTerminaliLayout

// Shared by record() and ScritturaTerminali, so that all reports read alike. The last line joins
// number and description with a hyphen, as in "94-Uso non valido di Null".
QString testoErroreCampoTerminale(int campo, const QString& generatore, const QString& numero,
                                  const QString& descrizione) {
    return QStringLiteral("Si è verificato un errore sul campo ") + u' ' + QString::number(campo) +
           QStringLiteral(" della Sub ") + generatore +
           QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo + numero +
           u'-' + descrizione;
}

// Maps the type letter and two percentages to a one-digit code. "I" gives "2" with a
// non-deductible percentage above 0, and "1" when it is 0 or Null. "N" gives "5" only with a rate
// that is present and exactly 0: "N" with a Null rate falls through to "4", as do a Null type and
// any other letter.
QString tipoIvaTerminale(const std::optional<QString>& tipo,
                         const std::optional<double>& indetraibile,
                         const std::optional<double>& aliquota) {
    if (tipo == QStringLiteral("I"))
        return indetraibile && *indetraibile > 0 ? QStringLiteral("2") : QStringLiteral("1");
    if (tipo == QStringLiteral("E"))
        return QStringLiteral("3");
    if (tipo == QStringLiteral("N") && aliquota && *aliquota == 0)
        return QStringLiteral("5");
    return QStringLiteral("4");
}

// Takes the number before the first hyphen, so "12-2" gives 12 and a code without a hyphen is read
// whole. The result 0 means no usable position, and Genera_File_Girivisita skips such customers.
int progressivoGiro(const QString& codEsterno) {
    const qsizetype trattino = codEsterno.indexOf(u'-');
    const QString parte = trattino < 0 ? codEsterno : codEsterno.left(trattino);
    const double numero = ValoriHost::numeroIniziale(parte);
    // Written as a negation so that a NaN is refused as well. The upper bound keeps the cast below
    // within the range of int.
    if (!(numero > 0) || numero > 2e9)
        return 0;
    return static_cast<int>(std::floor(numero));
}

// The counterpart of progressivoGiro for what follows the first hyphen: "12-2" gives 2. A Null
// code, a missing hyphen and a number out of range all give 0, which Genera_file_Clienti takes as
// belonging to both suffixes.
int suffissoGiro(const std::optional<QString>& codEsterno) {
    if (!codEsterno)
        return 0;
    const qsizetype trattino = codEsterno->indexOf(u'-');
    if (trattino < 0)
        return 0;
    const double numero = ValoriHost::numeroIniziale(codEsterno->mid(trattino + 1));
    // The sign is not excluded here, as a second hyphen may follow the first, so the bound is
    // checked on the absolute value before the cast.
    if (std::abs(numero) > 2e9)
        return 0;
    // Rounds where progressivoGiro cuts; in the default rounding mode a half goes to the even
    // number, so 2.5 gives 2.
    return static_cast<int>(std::nearbyint(numero));
}

namespace {

using LayoutTerminali = std::vector<FileTerminaliLayout::Campo>;
using ValoriTerminali = FileTerminaliLayout::Valori;

// Fills the place of the error number in reports that have no database or file error behind them.
const QString kNumeroSenzaRigaTerminali = QStringLiteral("0");
const QString kSenzaRigaTerminali =
    QStringLiteral("Nessuna riga da elaborare: la selezione non ha restituito righe");
const QString kSenzaAnagraficaTerminali =
    QStringLiteral("Nessuna anagrafica per il codice: la selezione non ha restituito righe");

// A column as the files take it: its text (numbers in decimal form with the comma, no
// thousands marks), nullopt when Null.
std::optional<QString> colonnaTerminali(const RigaCorrente& q, int i) {
    const QVariant v = q.value(i);
    if (ValoriHost::nullo(v))
        return std::nullopt;
    return ValoriHost::testoItaliano(v);
}

// Gives nullopt both for a Null and for a value that does not convert, so callers can't tell the
// two apart. They treat it as a condition not met.
std::optional<double> numeroTerminali(const RigaCorrente& q, int i) {
    const QVariant v = q.value(i);
    if (ValoriHost::nullo(v))
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// One file of a generator: created anew, its lines written in blocks, every failure told with
// the field error report.
class ScritturaTerminali {
public:
    // A file that can't be created is reported but does not stop the generator, which goes on to
    // read its rows. dialoghi and layout are kept by reference and must outlive the object.
    ScritturaTerminali(QString generatore, const QString& percorso, Dialoghi& dialoghi,
                       const LayoutTerminali& layout)
        : generatore_(std::move(generatore)), dialoghi_(dialoghi), layout_(layout),
          file_(percorso) {
        file_.scriviABlocchi();
        if (const auto e = file_.crea())
            riportaFile(*e);
    }
    // Closing can fail too, and this is the last point at which it can be told. The generators
    // report their query errors before this runs, since the object dies at the end of their scope.
    ~ScritturaTerminali() {
        if (const auto e = file_.chiudi())
            riportaFile(*e);
    }
    // The object owns an open file that its destructor closes; a copy would close it twice.
    ScritturaTerminali(const ScritturaTerminali&) = delete;
    ScritturaTerminali& operator=(const ScritturaTerminali&) = delete;

    void riga(const ValoriTerminali& valori) {
        const QString r = FileTerminaliLayout::record(layout_, valori, generatore_, dialoghi_);
        // The line is counted before it is written, so a failed write is reported with the counter
        // past the last field, and the file does not pass for an empty selection because of it.
        ++righe_;
        if (const auto e = file_.aggiungi(r))
            riportaFile(*e);
    }
    // The field counter between records: 0 before the first, else one past the last field.
    int contatore() const { return righe_ == 0 ? 0 : static_cast<int>(layout_.size()) + 1; }
    // For reports that concern a precise field. The overload for database errors uses contatore():
    // with the two fields of agenti() that is 0 before the first record and 3 after it.
    void riporta(int campo, const QString& numero, const QString& descrizione) {
        dialoghi_.critico(testoErroreCampoTerminale(campo, generatore_, numero, descrizione));
    }
    void riporta(const DbError& e) { riporta(contatore(), e.numero, e.descrizione); }
    void senzaRighe() { riporta(0, kNumeroSenzaRigaTerminali, kSenzaRigaTerminali); }
    int righe() const { return righe_; }

private:
    void riportaFile(const ErroreFile& e) {
        riporta(contatore(), QString::number(e.numero), e.riporto());
    }

    QString generatore_;
    Dialoghi& dialoghi_;
    const LayoutTerminali& layout_;
    FileTelematico file_;
    int righe_ = 0;
};

// A file of one query: each row's values by valori, one record each; an empty selection is
// reported once unless quietly.
void fileDaQueryTerminali(Db& db, const QString& generatore, const QString& percorso,
                          Dialoghi& dialoghi, const LayoutTerminali& layout, const QString& sql,
                          const Parametri& parametri,
                          const std::function<ValoriTerminali(const RigaCorrente&)>& valori,
                          bool vuotaInSilenzio = false) {
    // The file is created before the query runs, so an empty selection or a failed query still
    // goes through its creation.
    ScritturaTerminali s(generatore, percorso, dialoghi, layout);
    // Returning true asks for the next row. A query that fails midway is reported after the loop,
    // and the records already appended are not taken back here.
    const DbError e = db.scorriQuery(sql, parametri, [&](const RigaCorrente& q) {
        s.riga(valori(q));
        return true;
    });
    if (e)
        s.riporta(e);
    else if (s.righe() == 0 && !vuotaInSilenzio)
        s.senzaRighe();
}

// Takes the first columns in the order of the SELECT, so that column i becomes value i of the
// layout. quante must cover the highest sorgente used there.
ValoriTerminali colonneTerminali(const RigaCorrente& q, int quante) {
    ValoriTerminali v;
    v.reserve(static_cast<size_t>(quante));
    for (int i = 0; i < quante; ++i)
        v.push_back(colonnaTerminali(q, i));
    return v;
}

} // namespace

FileTerminali::FileTerminali(const ContestoHost& host) : host_(host) {}

// For the tables shared between companies: the dialect builds the name from the two database
// names, which lets the queries on the company connection join them with its own tables.
QString FileTerminali::comune(const QString& tabella) const {
    return host_.azienda.dialetto().tabellaComune(host_.nomeDbAzienda, host_.nomeDbComune, tabella);
}

// Writes a single record. If the terminal can't be read, the failure is reported and the record is
// written all the same with what t holds, the terminal code coming from the argument.
void FileTerminali::Genera_file_DatiTerm(const QString& terminale, const QString& file) {
    const QString generatore = QStringLiteral("Genera_file_DatiTerm");
    RecordTerminale t;
    ContestoSuite suite = contestoSuite(host_);
    const auto letto = Leggi_Leggi_XX_TAB_TERMINALI(suite, terminale, t);
    if (letto.errore())
        riporta(host_, letto.fallimento);
    // Kept for Genera_file_Listini and Genera_file_CondPers, which filter on this depot; another
    // call with a different terminal changes what they select.
    Dep_Lav = t.cod_dep_ter;
    ValoriTerminali v{terminale,      t.cod_dep_ter, t.targa_ter, t.cod_ven_ter,
                      t.nome_ven_ter, t.lista1[0],   t.lista1[1], t.lista1[2],
                      t.lista1[3],    t.lista1[4],   t.lista1[5], t.new_cli_ter};
    ScritturaTerminali s(generatore, file, host_.dialoghi, FileTerminaliLayout::datiTerminale());
    s.riga(v);
}

// The outer join keeps agents that have no master record, written with a blank name instead of
// being lost from the file.
void FileTerminali::Genera_file_Agenti(const QString& file) {
    fileDaQueryTerminali(
        host_.azienda, QStringLiteral("Genera_file_Agenti"), file, host_.dialoghi,
        FileTerminaliLayout::agenti(),
        QStringLiteral("SELECT g.cod_agente, a.des_ragsoc FROM CO_AGENTI g LEFT JOIN %1 a ON "
                       "a.cod_anagra = g.cod_agente ORDER BY g.cod_agente")
            .arg(comune(QStringLiteral("CA_ANAGRAFICHE"))),
        {}, [](const RigaCorrente& q) { return colonneTerminali(q, 2); });
}

void FileTerminali::Genera_file_Depositi(const QString& file) {
    fileDaQueryTerminali(host_.azienda, QStringLiteral("Genera_file_Depositi"), file,
                         host_.dialoghi, FileTerminaliLayout::depositi(),
                         QStringLiteral("SELECT cod_dep, Des_Dep, des_indir, des_loc FROM "
                                        "MG_DEPOSITI ORDER BY cod_dep"),
                         {}, [](const RigaCorrente& q) { return colonneTerminali(q, 4); });
}

void FileTerminali::Genera_file_Codiva(const QString& file) {
    fileDaQueryTerminali(
        host_.azienda, QStringLiteral("Genera_file_Codiva"), file, host_.dialoghi,
        FileTerminaliLayout::codiciIva(),
        QStringLiteral("SELECT Cod_Iva, des_iva, ind_tipo_iva, prc_indetraibile, Prc_Iva FROM %1 "
                       "ORDER BY Cod_Iva")
            .arg(comune(QStringLiteral("CA_IVA"))),
        {}, [](const RigaCorrente& q) {
            // Built by hand because columns and values differ: columns 2, 3 and 4 merge into value
            // 2, and column 4 alone, the rate, is also value 3. For example type "I" with 40
            // non-deductible and rate 22 gives "2" and 22.
            return ValoriTerminali{colonnaTerminali(q, 0), colonnaTerminali(q, 1),
                                   tipoIvaTerminale(colonnaTerminali(q, 2), numeroTerminali(q, 3),
                                                    numeroTerminali(q, 4)),
                                   colonnaTerminali(q, 4)};
        });
}

void FileTerminali::Genera_file_Sottoclassi(const QString& file) {
    fileDaQueryTerminali(host_.azienda, QStringLiteral("Genera_file_Sottoclassi"), file,
                         host_.dialoghi, FileTerminaliLayout::sottoclassi(),
                         QStringLiteral("SELECT cod_grumerc, cod_sgrumerc, des_sgrumerc FROM "
                                        "MG_SGRUMERC ORDER BY cod_grumerc, cod_sgrumerc"),
                         {}, [](const RigaCorrente& q) { return colonneTerminali(q, 3); });
}

void FileTerminali::Genera_file_Articoli(const QString& file) {
    fileDaQueryTerminali(
        host_.azienda, QStringLiteral("Genera_file_Articoli"), file, host_.dialoghi,
        FileTerminaliLayout::articoli(),
        QStringLiteral("SELECT Cod_Art, Des_Articolo, cod_um, cod_iva_ven, cod_grumerc, "
                       "cod_sgrumerc, qta_pes_netto_kg FROM MG_ARTBASE ORDER BY Cod_Art"),
        {}, [](const RigaCorrente& q) { return colonneTerminali(q, 7); });
}

// prg_listino only settles the order and is not written: two rows of the same list and article
// give two records that differ at most in price.
void FileTerminali::Genera_file_Listini(const QString& file) {
    fileDaQueryTerminali(
        host_.azienda, QStringLiteral("Genera_file_Listini"), file, host_.dialoghi,
        FileTerminaliLayout::listini(),
        QStringLiteral("SELECT cod_listino, Cod_Art, Prz_Listino FROM PZ_PREZZIBASE WHERE "
                       "cod_dep = ? ORDER BY cod_listino, Cod_Art, prg_listino"),
        {Dep_Lav}, [](const RigaCorrente& q) { return colonneTerminali(q, 3); });
}

// The join has no condition linking customer and price row beyond the list, so the file grows as a
// product: 3 customers and 4 discounted rows give 12 records. The parameters are positional:
// depot, list of the prices, list of the customers. A first discount of 0 or Null leaves the row
// out whatever the other two are. The final true keeps an empty selection unreported, while a
// database error is still told.
void FileTerminali::Genera_file_CondPers(const QString& file) {
    // Every customer of the list with every discounted price row of the list and depot.
    fileDaQueryTerminali(
        host_.azienda, QStringLiteral("Genera_file_CondPers"), file, host_.dialoghi,
        FileTerminaliLayout::condizioniPersonali(),
        QStringLiteral("SELECT c.cod_clifor, p.Cod_Art, p.prc_sconto1, p.prc_sconto2, "
                       "p.prc_sconto3, p.cod_listino FROM CO_CLIFOR c JOIN PZ_PREZZIBASE p ON "
                       "p.cod_dep = ? AND p.cod_listino = ? WHERE c.ind_clifor = 'C' AND "
                       "c.cod_listino = ? AND p.prc_sconto1 <> 0 ORDER BY c.cod_clifor, "
                       "p.Cod_Art, p.prg_listino"),
        {Dep_Lav, listinoSconti, listinoSconti},
        [](const RigaCorrente& q) { return colonneTerminali(q, 6); }, true);
}

// Groups the joined rows by payment term and writes one record per term when the next one begins.
// This relies on the ORDER BY: terms first, so that each group is contiguous, then num_riga, which
// decides which rate is the first.
void FileTerminali::Genera_file_Pagamenti(const QString& file) {
    const QString generatore = QStringLiteral("Genera_file_Pagamenti");
    ScritturaTerminali s(generatore, file, host_.dialoghi, FileTerminaliLayout::pagamenti());
    // Values: 0 Cod_Pag, 1 des_pag, 2 rate count, 3 kind, 4 to 9 the days of rates 1 to 6.
    struct Pagamento {
        std::optional<QString> codice;
        std::optional<QString> descrizione;
        int rate = 0;
        QString tipo;
        std::array<QString, 6> giorni{};
    };
    std::optional<Pagamento> corrente;
    const auto scrivi = [&s](const Pagamento& p) {
        ValoriTerminali v{p.codice, p.descrizione, QString::number(p.rate).left(1), p.tipo};
        for (const QString& g : p.giorni)
            v.push_back(g);
        s.riga(v);
    };
    const DbError e = host_.azienda.scorriQuery(
        QStringLiteral("SELECT t.cod_pag, t.des_pag, r.Cod_Pag, r.ind_data_scad, r.num_giorni "
                       "FROM %1 t LEFT JOIN %2 r ON r.Cod_Pag = t.cod_pag ORDER BY t.cod_pag, "
                       "r.num_riga")
            .arg(comune(QStringLiteral("CA_PAGAMT")), comune(QStringLiteral("CA_PAGAMR"))),
        {}, [&](const RigaCorrente& q) {
            const std::optional<QString> codice = colonnaTerminali(q, 0);
            // The first test is needed besides the comparison: no term has been opened before the
            // first row, and there is nothing to write yet.
            if (!corrente || corrente->codice != codice) {
                if (corrente)
                    scrivi(*corrente);
                corrente = Pagamento{codice, colonnaTerminali(q, 1), 0, QString(), {}};
                // Unused rates are written as 0, not blank. Two rates at 30 and 60 days give a
                // count of 2 and the days 30, 60, 0, 0, 0, 0.
                corrente->giorni.fill(QStringLiteral("0"));
            }
            // The outer join gives a Null here for a term without rates: it stays open with count
            // 0, no kind and all days 0, and is written like the others.
            if (ValoriHost::nullo(q.value(2)))
                return true;
            Pagamento& p = *corrente;
            ++p.rate;
            // The first rate alone sets the kind for the whole term. A Null ind_data_scad compares
            // unequal to 4 and so gives "DF".
            if (p.rate == 1)
                p.tipo = numeroTerminali(q, 3) == 4.0 ? QStringLiteral("FM") : QStringLiteral("DF");
            // Rates after the sixth still raise the count but have no slot for their days. Null
            // days are reported and leave the 0 set when the term was opened.
            if (p.rate <= 6) {
                if (const auto giorni = colonnaTerminali(q, 4))
                    p.giorni.at(static_cast<size_t>(p.rate - 1)) = *giorni;
                else
                    s.riporta(s.contatore(), QStringLiteral("94"),
                              QStringLiteral("Uso non valido di Null"));
            }
            return true;
        });
    // The last term has no following row to trigger its writing. It is done before the error test,
    // so after a query that failed midway the term being collected is written with the rates read
    // so far.
    if (corrente)
        scrivi(*corrente);
    if (e)
        s.riporta(e);
    else if (s.righe() == 0)
        s.senzaRighe();
}

void FileTerminali::Genera_file_Clienti(const QString& file) {
    const QString generatore = QStringLiteral("Genera_file_Clienti");
    ScritturaTerminali s(generatore, file, host_.dialoghi, FileTerminaliLayout::clienti());
    const DbError e = host_.azienda.scorriQuery(
        QStringLiteral("SELECT c.cod_clifor, c.cod_esterno, c.Cod_Pag, c.Cod_Iva, c.cod_listino, "
                       "c.flg_stp_prz_bolla, c.prc_sco1, c.prc_sco2, a.cod_anagra, a.des_ragsoc, "
                       "a.des_indir_res, a.cod_cap_res, a.des_localita_res, a.sig_prov_res, "
                       "a.cod_piva, a.sig_tel_res, a.sig_tel2_res, a.sig_fax_res FROM CO_CLIFOR "
                       "c LEFT JOIN %1 a ON a.cod_anagra = c.cod_clifor WHERE c.ind_clifor = 'C' "
                       "ORDER BY c.cod_clifor")
            .arg(comune(QStringLiteral("CA_ANAGRAFICHE"))),
        {}, [&](const RigaCorrente& q) {
            const std::optional<QString> codice = colonnaTerminali(q, 0);
            // The joined key tells a missing master record from one that exists with empty
            // columns: only the former is reported.
            const bool anagrafica = !ValoriHost::nullo(q.value(8));
            // A master-record field of a customer without one: reported, written blank.
            const auto daAnagrafica = [&](int colonna, int campo) -> std::optional<QString> {
                if (anagrafica)
                    return colonnaTerminali(q, colonna);
                // One report per field, so a customer without a master record gives eight: fields
                // 2 to 6 and 10 to 12. The empty text returned is not a Null, so record() adds no
                // report of its own.
                s.riporta(campo, kNumeroSenzaRigaTerminali, kSenzaAnagraficaTerminali);
                return QString();
            };
            // Joins the two with a space only when both are present, so that neither leaves a
            // stray blank; with both Null the field is blank. Without a master record only the
            // field number 4 passed on matters, for the single report.
            const auto capLocalita = [&]() -> std::optional<QString> {
                if (!anagrafica)
                    return daAnagrafica(11, 4);
                const auto cap = colonnaTerminali(q, 11);
                const auto localita = colonnaTerminali(q, 12);
                if (cap && localita)
                    return *cap + u' ' + *localita;
                if (cap)
                    return cap;
                return localita;
            };
            const int suffisso = suffissoGiro(colonnaTerminali(q, 1));
            const auto flag = [](bool si) {
                return si ? QStringLiteral("S") : QStringLiteral("N");
            };
            const auto prezzo = numeroTerminali(q, 5);
            // The order is that of the value indexes in clienti(), not of the columns. A braced
            // list is evaluated from left to right, so the reports of daAnagrafica come out in
            // field order. The suffix sets the two route flags: 0 gives S and S, 1 gives S and N,
            // 2 gives N and S, any other N and N.
            ValoriTerminali v{codice,
                              daAnagrafica(9, 2),
                              daAnagrafica(10, 3),
                              capLocalita(),
                              daAnagrafica(13, 5),
                              daAnagrafica(14, 6),
                              colonnaTerminali(q, 2),
                              colonnaTerminali(q, 3),
                              daAnagrafica(15, 10),
                              daAnagrafica(16, 11),
                              daAnagrafica(17, 12),
                              colonnaTerminali(q, 4),
                              flag(prezzo && *prezzo == 1),
                              colonnaTerminali(q, 6),
                              colonnaTerminali(q, 7),
                              flag(suffisso == 0 || suffisso == 1),
                              flag(suffisso == 0 || suffisso == 2),
                              flag(codice == QStringLiteral("000632"))};
            s.riga(v);
            return true;
        });
    if (e)
        s.riporta(e);
    else if (s.righe() == 0)
        s.senzaRighe();
}

// One record per customer with a group and a usable position; within a group each position up to
// kPosti goes to the first customer met, in order of cod_esterno and then of code.
void FileTerminali::Genera_File_Girivisita(const QString& file) {
    const QString generatore = QStringLiteral("Genera_File_Girivisita");
    ScritturaTerminali s(generatore, file, host_.dialoghi, FileTerminaliLayout::giriVisita());
    constexpr int kPosti = 100;
    // Holds the customer code found at each position of the current group, an empty text meaning
    // free. It has one element more than kPosti so that the position is the index; element 0 stays
    // unused.
    std::array<QString, kPosti + 1> posti{};
    std::optional<QString> gruppo;
    // Tells an empty selection from one whose rows were all skipped. The count of written lines
    // would not do, being 0 in both cases.
    bool lette = false;
    const DbError e = host_.azienda.scorriQuery(
        QStringLiteral("SELECT cod_clifor, cod_gruclifor, cod_esterno FROM CO_CLIFOR WHERE "
                       "ind_clifor = 'C' ORDER BY cod_gruclifor, cod_esterno, cod_clifor"),
        {}, [&](const RigaCorrente& q) {
            lette = true;
            const auto codice = colonnaTerminali(q, 0);
            const auto gruppoRiga = colonnaTerminali(q, 1);
            const auto esterno = colonnaTerminali(q, 2);
            if (!gruppoRiga || !esterno)
                return true;
            // Positions are unique within a group, so the table is cleared at each change; the
            // ORDER BY on the group keeps its rows together. gruppo starts without a value, so the
            // first row always enters here.
            if (gruppoRiga != gruppo) {
                posti.fill(QString());
                gruppo = gruppoRiga;
            }
            const int progressivo = progressivoGiro(*esterno);
            if (progressivo <= 0)
                return true;
            // The limit bounds only the check for duplicates: a position above 100 is written
            // without it.
            if (progressivo <= kPosti) {
                QString& posto = posti.at(static_cast<size_t>(progressivo));
                // The suffix does not make a position distinct: in one group "5-1" and "5-2" both
                // give 5, so the second customer is announced and left out, and the run goes on.
                if (!posto.isEmpty()) {
                    host_.dialoghi.messaggio(
                        QStringLiteral("Attenzione, il cliente <") + codice.value_or(QString()) +
                            QStringLiteral("> ha lo stesso progressivo di giro del cliente <") +
                            posto + QStringLiteral("> e pertanto verrà scartato."),
                        kTitoloQ_V_IMEX, Dialoghi::Icona::Informazione);
                    return true;
                }
                // A Null code is stored as a space, because an empty text would leave the position
                // looking free to the next customer.
                posto = codice.value_or(QStringLiteral(" "));
            }
            s.riga({gruppoRiga, QString::number(progressivo), codice});
            return true;
        });
    if (e)
        s.riporta(e);
    else if (!lette)
        s.senzaRighe();
}
