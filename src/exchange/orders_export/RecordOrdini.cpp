/*
 * Turns an order head and its rows into fixed-width text records and gathers a report for each
 * field that cannot be read. The column classes resolve names to positions once per query; leggi()
 * then fills TestataOrdine or RigaOrdine by position, and the builders pass the values in output
 * order through CostruttoreRecord to Formatta_Campo. A field's place is the sum of the widths
 * before it, so a value that fails is still written at full width. Showing the reports is left to
 * the caller.
 */
#include "exchange/orders_export/RecordOrdini.h"

#include "core/Formattazione.h"
#include "core/TestoData.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Db.h"

#include <QDate>
#include <QRegularExpression>
#include <QVariant>

#include <cmath>

namespace {

const QString kRoutineT01 = QStringLiteral("Prepara_Riga_T01");
const QString kRoutineR01 = QStringLiteral("Prepara_Riga_R01");
constexpr int kErroreNulloOrdini = 94;
const QString kTestoNulloOrdini = QStringLiteral("Uso non valido di Null");

QString testoOrdine(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// The text a number gives under the Italian settings: decimal comma, no thousands marks.
QString numeroItalianoOrdini(double valore) {
    // Fifteen significant digits hide the binary remainder of a subtraction: 10.3 - 0.1 is held as
    // 10.200000000000001 and comes out as "10,2".
    QString testo = QString::number(valore, 'g', 15);
    testo.replace(u'.', u',');
    return testo;
}

// Puts a full width of zeros in front and keeps the last larghezza characters. "12,5" at 11 gives
// "000000012,5" and an empty value gives all zeros; a longer text loses its first characters,
// "1234" at 3 giving "234".
QString riempiNumero(const QString& valore, qint16 larghezza) {
    const QString pieno = QString(larghezza, u'0') + valore;
    return pieno.right(larghezza);
}

// A CR with the character after it becomes " |" (" " at the very end); any other CR or LF a
// blank, so that the record stays one line.
QString senzaACapoOrdini(const QString& testo) {
    QString esito;
    esito.reserve(testo.size() + 8);
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c == u'\r') {
            // The character after the CR is consumed whatever it is: "a\r\nb" becomes "a |b". Each
            // replacement is as long as what it replaces, so the text keeps its length.
            if (i + 1 < testo.size()) {
                esito += QStringLiteral(" |");
                ++i;
            } else {
                esito += u' ';
            }
        } else if (c == u'\n') {
            esito += u' ';
        } else {
            esito += c;
        }
    }
    return esito;
}

// The builder's state: the record, the reports.
struct CostruttoreRecord {
    RecordCostruito esito;
    // Must be set before the first field, because nullo() puts it into its reports.
    QString routine;

    // valore is a copy because Formatta_Campo writes the trimmed text back into it.
    void campo(QString valore, qint16 tipo, qint16 larghezza, qint16 decimali = 0) {
        Formatta_Campo(esito.record, valore, tipo, larghezza, decimali, &esito.errori);
    }
    void vuoto(qint16 tipo, qint16 larghezza) { campo(QString(), tipo, larghezza); }
    // A column read without a Null test: Null reports the field and leaves it empty.
    bool nullo(const QVariant& v, int numero) {
        if (!v.isNull())
            return false;
        // Runs while the argument of campo() is evaluated, so this report precedes those the
        // formatter may add for the same field.
        esito.errori.append(
            erroreCampoOrdini(numero, routine, kErroreNulloOrdini, kTestoNulloOrdini));
        return true;
    }
};

// Both records write this as field 3, which ties the rows to their head: number 125 and series "A"
// give "125A". A Null part adds nothing.
QString numeroSerieOrdine(const TestataOrdine& testata) {
    return testoOrdine(testata.numDoc) + testoOrdine(testata.serieDoc);
}

// N comes from the name list and must equal the size of colonne_ in the class, 25 or 9, or the
// assignment in the constructor does not compile.
template <std::size_t N>
std::array<int, N> indiciOrdine(const QSqlRecord& nomi, const char* const (&colonne)[N]) {
    std::array<int, N> indici{};
    for (std::size_t i = 0; i < N; ++i)
        indici[i] = nomi.indexOf(QString::fromLatin1(colonne[i]));
    return indici;
}

} // namespace

ColonneTestataOrdine::ColonneTestataOrdine(const QSqlRecord& nomi) {
    // The order must match the members of TestataOrdine, which leggi() fills by position. All of
    // them are QVariant, so two swapped names would compile and put values into the wrong fields.
    static const char* const colonne[] = {
        "prg_ordine",        "Num_Doc",           "sig_serie_doc",     "Dat_Doc",
        "dat_evasione",      "cod_tipoord",       "cod_dep_mov",       "cod_stato_doc",
        "cod_cauord",        "cod_clifor_c",      "cod_anagra_div",    "cdn_sede_div",
        "ind_sede_div",      "qta_peso_lordo_kg", "qta_peso_netto_kg", "num_tot_colli",
        "val_lordo_merce",   "val_acconto",       "val_campo_libero7", "des_num_esterno",
        "sig_serie_esterno", "dat_doc_esterno",   "des_riferimento",   "des_annotazioni",
        "des_note"};
    colonne_ = indiciOrdine(nomi, colonne);
}

ColonneRigaOrdine::ColonneRigaOrdine(const QSqlRecord& nomi) {
    // Same rule as for the head: one name per member of RigaOrdine, in the order of the struct.
    static const char* const colonne[] = {"num_riga",          "ind_tiporiga",  "Cod_Art",
                                          "Des_articolo_riga", "dat_evas_riga", "Cod_Um_Doc",
                                          "Qta_Merce",         "Qta_evasa",     "cod_tipoomag"};
    colonne_ = indiciOrdine(nomi, colonne);
}

// campo counts the fields of the record from 1, not the database columns. A Null in field 9 of the
// head gives a text that closes with "94-Uso non valido di Null".
QString erroreCampoOrdini(int campo, const QString& routine, int numero,
                          const QString& descrizione) {
    return QStringLiteral("Si è verificato un errore sul campo ") + u' ' + QString::number(campo) +
           QStringLiteral(" della Sub ") + routine +
           QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
           QStringLiteral("\n\r") + QString::number(numero) + u'-' + descrizione;
}

void Formatta_Campo(QString& record, QString& valore, qint16 tipo, qint16 larghezza,
                    qint16 decimali, QStringList* errori) {
    valore = senzaBlanchi(valore);
    // QString::right returns the whole text for a negative count; at zero nothing is appended.
    if (larghezza < 0)
        larghezza = 0;
    switch (tipo) {
    case TipoCampoOrdini::kTesto:
        // The last argument cuts as well as pads: "ABCDE" at 3 leaves "ABC". Text keeps its start,
        // while numbers keep their end.
        record += valore.leftJustified(larghezza, u' ', true);
        return;
    case TipoCampoOrdini::kNumero:
        record += riempiNumero(valore, larghezza);
        return;
    case TipoCampoOrdini::kDecimaliImpliciti: {
        // An empty value counts as zero and so gives no report.
        QString numero = valore.isEmpty() ? QStringLiteral("0") : valore;
        numero.replace(u'.', u',');
        const auto letto = ConversioniNumeriche::numeroItaliano(numero);
        if (!letto || !std::isfinite(*letto)) {
            if (errori) {
                const QString riporto =
                    QStringLiteral("Si è verificato il seguente errore nella Sub ") +
                    QStringLiteral("Formatta_Campo") + QStringLiteral(" :") +
                    QStringLiteral("\n\r") + QString::number(kErroreTipoNonCorrispondente) + u'-' +
                    kDescrizioneTipoNonCorrispondente;
                errori->append(riporto);
                errori->append(riporto);
            }
            // The unread text still fills the width, so the fields after it keep their places.
            record += riempiNumero(valore, larghezza);
            return;
        }
        QString cifre = cifreArrotondate(*letto, decimali);
        // Without the point the decimals are implied: 12,34 with two decimals becomes "1234", at
        // width 11 "00000001234".
        cifre.remove(u'.');
        // The minus is written only when a digit other than zero is left: -0,004 with two decimals
        // rounds to zero and gets no sign.
        const bool negativo =
            *letto < 0 && cifre.contains(QRegularExpression(QStringLiteral("[1-9]")));
        valore = negativo ? u'-' + cifre : cifre;
        record += riempiNumero(valore, larghezza);
        return;
    }
    default:
        return;
    }
}

// The free texts follow a head laid out by width: the last ten characters of the external number,
// set right, then the first three of the series, set left. "4711" and "B" give six blanks, "4711B"
// and two blanks.
QString noteOrdine(const TestataOrdine& testata) {
    QString note = QStringLiteral("Ordine n.");
    const QVariant& esterno = testata.numeroEsterno;
    note += esterno.isNull() ? QString(10, u' ')
                             : esterno.toString().right(10).rightJustified(10, u' ');
    const QVariant& serie = testata.serieEsterna;
    note += serie.isNull() ? QString(3, u' ') : serie.toString().left(3).leftJustified(3, u' ');
    const QDate data = Db::data(testata.dataEsterna);
    note += data.isValid() ? ggmmaaaaDellaData(data) : QString(10, u' ');
    note += u'|';
    // A Null column still gets its bar, so the three texts keep their sequence. T01 cuts the whole
    // at 255 characters, which shortens the last texts first.
    for (const QVariant* colonna : {&testata.riferimento, &testata.annotazioni, &testata.note})
        note += senzaACapoOrdini(testoOrdine(*colonna)) + u'|';
    return note;
}

// Looks up the column names again on each call; for many heads, keep one ColonneTestataOrdine and
// use the other overload.
QString noteOrdine(const QSqlRecord& testata) {
    return noteOrdine(ColonneTestataOrdine(testata).leggi(testata));
}

// The order of the calls is the order of the fields, and the numbers given to nullo() are written
// by hand: adding or moving a field means renumbering them. The widths add up to kLunghezzaT01.
RecordCostruito Prepara_Riga_T01(const TestataOrdine& testata, const QString& committente,
                                 const LuoghiOrdine& luoghi) {
    using namespace TipoCampoOrdini;
    CostruttoreRecord c;
    c.routine = kRoutineT01;
    c.campo(QStringLiteral("O"), kTesto, 1);
    c.campo(committente, kTesto, 15);
    c.campo(numeroSerieOrdine(testata), kTesto, 10);
    c.campo(aaaammggDellaData(Db::data(testata.datDoc)), kTesto, 8);
    c.vuoto(kTesto, 10);
    c.vuoto(kTesto, 8);
    c.vuoto(kTesto, 1);
    c.campo(aaaammggDellaData(Db::data(testata.datEvasione)), kTesto, 8);

    const QVariant& parteDest = testata.parteDest;
    const QVariant& sede = testata.sedeDest;
    // Party 4711 with site 12 gives "4711-012", without a site "4711-000". A Null party is
    // reported and leaves just the dash and the site part.
    QString destinazione = c.nullo(parteDest, 9) ? QString() : parteDest.toString();
    destinazione += u'-';
    destinazione +=
        sede.isNull() ? QStringLiteral("000") : (QStringLiteral("000") + sede.toString()).right(3);
    c.campo(destinazione, kTesto, 15);

    // Fields 10 to 14: the destination party is read again for each; with a site, its kind.
    const QVariant& tipoSede = testata.tipoSedeDest;
    const LuogoOrdine& d = luoghi.destinazione;
    const QString valoriDest[] = {d.nome, d.indirizzo, d.cap, d.localita, d.provincia};
    const qint16 largDest[] = {60, 60, 5, 60, 2};
    for (int i = 0; i < 5; ++i) {
        // The tests stop at the first Null, so a field gets one report at most here. Together with
        // field 9, a Null party gives six reports, 9 to 14.
        const bool manca =
            c.nullo(parteDest, 10 + i) || (!sede.isNull() && c.nullo(tipoSede, 10 + i));
        c.campo(manca ? QString() : valoriDest[i], kTesto, largDest[i]);
    }
    const QVariant& cliente = testata.cliente;
    const LuogoOrdine& k = luoghi.cliente;
    const QString valoriCli[] = {k.nome, k.indirizzo, k.cap, k.localita, k.provincia};
    // The destination widths serve the customer too, as both blocks hold the same five parts.
    for (int i = 0; i < 5; ++i)
        c.campo(c.nullo(cliente, 15 + i) ? QString() : valoriCli[i], kTesto, largDest[i]);

    // Must follow the position of the weights, fields 20 and 21, for the reports to name the right
    // one.
    int numeroCampo = 20;
    for (const QVariant* peso : {&testata.pesoLordo, &testata.pesoNetto}) {
        const QVariant& v = *peso;
        c.campo(c.nullo(v, numeroCampo) ? QString() : numeroItalianoOrdini(v.toDouble()), kNumero,
                11);
        ++numeroCampo;
    }
    const QVariant& colli = testata.colli;
    // A Null here is not reported, unlike the weights, but it too is written as eleven zeros.
    c.campo(colli.isNull() ? QString() : numeroItalianoOrdini(colli.toDouble()), kNumero, 11);
    c.vuoto(kTesto, 11);
    c.vuoto(kNumero, 11);
    const QVariant& lordo = testata.lordoMerce;
    c.campo(lordo.isNull() ? QString() : numeroItalianoOrdini(lordo.toDouble()), kDecimaliImpliciti,
            11, 2);
    const double acconto = testata.acconto.toDouble();
    const double libero = testata.campoLibero7.toDouble();
    const double campo26 = acconto != 0 ? acconto : libero;
    c.campo(campo26 != 0 ? numeroItalianoOrdini(campo26) : QString(), kDecimaliImpliciti, 11, 2);
    c.vuoto(kTesto, 15);
    c.campo(noteOrdine(testata), kTesto, 255);
    return c.esito;
}

RecordCostruito Prepara_Riga_T01(const QSqlRecord& testata, const QString& committente,
                                 const LuoghiOrdine& luoghi) {
    return Prepara_Riga_T01(ColonneTestataOrdine(testata).leggi(testata), committente, luoghi);
}

// The first four fields have the widths of the head record, with a blank where the head has "O".
// The widths add up to kLunghezzaR01.
RecordCostruito Prepara_Riga_R01(const TestataOrdine& testata, const RigaOrdine& riga,
                                 qint16 contatore, const QString& committente) {
    using namespace TipoCampoOrdini;
    CostruttoreRecord c;
    c.routine = kRoutineR01;
    c.vuoto(kTesto, 1);
    c.campo(committente, kTesto, 15);
    c.campo(numeroSerieOrdine(testata), kTesto, 10);
    c.campo(aaaammggDellaData(Db::data(testata.datDoc)), kTesto, 8);
    // Counter 7 is written "007"; just the last three characters fit.
    c.campo(QString::number(contatore), kNumero, 3);
    const QVariant& articolo = riga.articolo;
    c.campo(c.nullo(articolo, 6) ? QString() : articolo.toString(), kTesto, 15);
    const QVariant& descrizione = riga.descrizione;
    c.campo(c.nullo(descrizione, 7) ? QString() : senzaACapoOrdini(descrizione.toString()), kTesto,
            90);
    c.vuoto(kTesto, 15);
    c.vuoto(kTesto, 15);
    c.vuoto(kTesto, 15);
    c.campo(aaaammggDellaData(Db::data(riga.dataEvasione)), kTesto, 8);
    const QVariant& um = riga.unita;
    c.campo(c.nullo(um, 12) ? QString() : um.toString(), kTesto, 10);
    const QVariant& ordinata = riga.ordinata;
    const QVariant& evasa = riga.evasa;
    const bool manca = c.nullo(ordinata, 13) || c.nullo(evasa, 13);
    c.campo(manca ? QString() : numeroItalianoOrdini(ordinata.toDouble() - evasa.toDouble()),
            kNumero, 11);
    c.vuoto(kNumero, 11);
    c.vuoto(kNumero, 11);
    c.vuoto(kNumero, 11);
    // This filler brings the next field to position 523, the last of the record.
    c.vuoto(kTesto, 273);
    c.campo(riga.tipoOmaggio.isNull() ? QStringLiteral("V") : QStringLiteral("O"), kTesto, 1);
    return c.esito;
}

// Resolves both column lists on each call; in a loop over rows the overload taking the structs
// avoids that.
RecordCostruito Prepara_Riga_R01(const QSqlRecord& testata, const QSqlRecord& riga,
                                 qint16 contatore, const QString& committente) {
    return Prepara_Riga_R01(ColonneTestataOrdine(testata).leggi(testata),
                            ColonneRigaOrdine(riga).leggi(riga), contatore, committente);
}
