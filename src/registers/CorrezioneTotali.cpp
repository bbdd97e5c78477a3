/*
 * Reads, shows and rewrites the quantity totals kept per key, depot and year in three tables.
 * tabellaTotali turns a register option into a table description, from which the other functions
 * take column and error names. Reading goes from cercaChiaveTotali through leggiTotali to
 * testoTotale, which makes the box texts; scriviTotali parses such texts back into numbers. Box i
 * of ValoriTotali belongs to column i of the description, so reordering columns moves values
 * between boxes.
 */
#include "registers/CorrezioneTotali.h"

#include "core/Formattazione.h"
#include "registers/ProgressiviFormati.h"
#include "registers/TotaliCatVino.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ProgressiviOlio.h"
#include "suitedb/RecipientiOriginiTerminali.h"

#include <QLocale>
#include <QSqlRecord>

#include <cmath>

namespace {

// These two options are read and written through functions of their own. A table with another
// option is read by the SELECT built in leggiTotali and written through ProgressiviOlio.
constexpr int kOpzioneCatVino = 1;
constexpr int kOpzioneFormati = 2;

} // namespace

const TabellaTotali* tabellaTotali(int opzione) {
    // Built on the first call and kept until the program ends, so the returned pointers stay valid
    // and callers neither copy nor free them.
    static const std::array<TabellaTotali, 3> tabelle{{
        {1,
         QStringLiteral("XX_PRO_CATVINO"),
         QStringLiteral("cod_cat"),
         {QStringLiteral("qta_carichi"), QStringLiteral("qta_scarichi")},
         QStringLiteral("Leggi_XX_PRO_CATVINO"),
         QStringLiteral("Scrive_su_XX_PRO_CATVINO")},
        {2,
         QStringLiteral("XX_PRO_FORMATI"),
         QStringLiteral("cod_for"),
         {QStringLiteral("qta_carichi"), QStringLiteral("qta_scarichi"),
          QStringLiteral("qta_sfridi")},
         QStringLiteral("Leggi_XX_PRO_FORMATI"),
         QStringLiteral("Scrive_su_XX_PRO_FORMATI")},
        {8, QStringLiteral("XX_PRO_CATOLIO"), QStringLiteral("cod_cat"),
         ProgressiviOlio::colonneQuantita(), QStringLiteral("Leggi_XX_PRO_CATOLIO"),
         QStringLiteral("Scrive_su_XX_PRO_CATOLIO")},
    }};
    for (const TabellaTotali& t : tabelle)
        if (t.opzione == opzione)
            return &t;
    return nullptr;
}

// The result is what scriviTotali can parse again: 1234.5 becomes "1234.50000", then "1234.5",
// then "1234,5". More than five decimals are rounded away, so a value read and written back
// unchanged can lose its smallest digits.
QString testoTotale(const QVariant& valore) {
    if (valore.isNull())
        return QStringLiteral("0");
    bool ok = false;
    const double numero = valore.toDouble(&ok);
    // A stored value that does not convert to a number is shown as its own text, without
    // surrounding blanks.
    if (!ok)
        return valore.toString().trimmed();
    // The C locale fixes the point as decimal sign whatever the workstation's settings, which the
    // trimming below relies on.
    QString testo = QLocale::c().toString(numero, 'f', 5);
    // The test for the point protects whole numbers: "100.00000" loses its zeros, then the point,
    // and the loop stops at "100" instead of going on to "1".
    while (testo.contains(u'.') && (testo.endsWith(u'0') || testo.endsWith(u'.')))
        testo.chop(1);
    // A tiny negative such as -0.000001 rounds to "-0.00000" and is trimmed to "-0"; the sign is
    // dropped so the box shows a plain zero.
    if (testo == QStringLiteral("-0"))
        testo = QStringLiteral("0");
    return testo.replace(u'.', u',');
}

namespace {

// Drops the unused boxes, whose empty names would leave gaps between the commas of the SELECT
// list.
QStringList colonneUsate(const TabellaTotali& tabella) {
    QStringList colonne;
    for (const QString& c : tabella.colonne)
        if (!c.isEmpty())
            colonne << c;
    return colonne;
}

// The column name takes the place of %1 because a name cannot be bound as a parameter; key, depot
// and year are bound to the question marks in that order.
const QString kCondizione = QStringLiteral(" WHERE %1 = ? AND cod_dep = ? AND num_esercizio = ?");

} // namespace

// The boxes are assigned only once a row has been found. After a missing row or a failed read they
// still hold their earlier texts, so the caller must look at the result before using them.
Lettura<bool> leggiTotali(ContestoSuite& contesto, const TabellaTotali& tabella,
                          const QString& chiave, const QString& deposito, qint16 esercizio,
                          ValoriTotali& valori) {
    const Lettura<bool> nessuna{Esito::kNonTrovato, false};
    if (tabella.opzione == kOpzioneCatVino) {
        const auto letta = Leggi_XX_PRO_CATVINO(contesto.azienda, {chiave, deposito, esercizio});
        if (letta.errore())
            return letta.fallitaCome<bool>(false);
        if (!letta.trovato())
            return nessuna;
        valori[0] = testoTotale(letta.valore.qta_carichi);
        valori[1] = testoTotale(letta.valore.qta_scarichi);
        return {Esito::kTrovato, true};
    }
    if (tabella.opzione == kOpzioneFormati) {
        const auto letta = Leggi_XX_PRO_FORMATI(contesto.azienda, {chiave, deposito, esercizio});
        if (letta.errore())
            return letta.fallitaCome<bool>(false);
        if (!letta.trovato())
            return nessuna;
        valori[0] = testoTotale(letta.valore.qta_carichi);
        valori[1] = testoTotale(letta.valore.qta_scarichi);
        valori[2] = testoTotale(letta.valore.qta_sfridi);
        return {Esito::kTrovato, true};
    }
    // The remaining table is read by column name, so the SELECT follows the description and a
    // column added there is read without changes here.
    const QStringList colonne = colonneUsate(tabella);
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT ") + colonne.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
            tabella.tabella + kCondizione.arg(tabella.colonnaChiave),
        {chiave, deposito, esercizio});
    // A failed query and an empty result are told apart: the first carries the error under the
    // table's reader name, the second is an ordinary "not found".
    if (!riga.ok())
        return Lettura<bool>::fallita(tabella.lettore, riga.errore, false);
    if (!riga.valore)
        return nessuna;
    // The index runs over all nine boxes, not over the shortened column list, so that each value
    // lands in its own box even if an unused one lies between.
    for (size_t i = 0; i < tabella.colonne.size(); ++i)
        if (!tabella.colonne[i].isEmpty())
            valori[i] = testoTotale(riga.valore->value(tabella.colonne[i]));
    return {Esito::kTrovato, true};
}

Lettura<bool> scriviTotali(ContestoSuite& contesto, const TabellaTotali& tabella,
                           const QString& chiave, const QString& deposito, int esercizio,
                           const ValoriTotali& valori) {
    // Every value is checked before any is written: one that is not a number writes nothing.
    Parametri parametri;
    // The values are gathered in column order without the unused boxes. The calls below pick them
    // by position, so a table's used columns must come first and without gaps for position and box
    // to agree.
    for (size_t i = 0; i < tabella.colonne.size(); ++i) {
        if (tabella.colonne[i].isEmpty())
            continue;
        const QString testo = valori[i].trimmed();
        bool numero = true;
        // Plus signs are removed and a comma becomes a point: "+12,5" gives 12.5. A thousands
        // separator is refused, since "1.234,5" turns into "1.234.5", which is no number.
        const double valore =
            testo.isEmpty() ? 0.0
                            : QString(testo).remove(u'+').replace(u',', u'.').toDouble(&numero);
        if (!numero || !std::isfinite(valore)) {
            return Lettura<bool>::fallita(tabella.scrittore, DbError::tipoNonCorrispondente(),
                                          false);
        }
        parametri << valore;
    }
    if (parametri.isEmpty())
        return {Esito::kTrovato, true};
    if (tabella.opzione == kOpzioneFormati) {
        const DbError errore = Scrive_su_XX_PRO_FORMATI(
            contesto.azienda, 1, {chiave, deposito, esercizio},
            {parametri.at(0).toDouble(), parametri.at(1).toDouble(), parametri.at(2).toDouble()});
        if (!errore.ok())
            return Lettura<bool>::fallita(tabella.scrittore, errore, false);
        return {Esito::kTrovato, true};
    }
    // The two remaining writers return the same kind of result, so the lambda lets them share the
    // error handling that follows.
    const auto scritta = [&] {
        if (tabella.opzione == kOpzioneCatVino)
            return Scrive_su_XX_PRO_CATVINO(contesto.azienda, 1, {chiave, deposito, esercizio},
                                            parametri.at(0).toDouble(), parametri.at(1).toDouble());
        // The oil writer takes a fixed-size array. The description must supply at least as many
        // used columns as that array has elements, or at() would be read past its end.
        ProgressiviOlio::QuantitaTotaliOlio quantita{};
        for (size_t i = 0; i < quantita.size(); ++i)
            quantita[i] = parametri.at(static_cast<qsizetype>(i)).toDouble();
        return ProgressiviOlio::Aggiorna_XX_PRO_CATOLIO(contesto.azienda, chiave, deposito,
                                                        esercizio, quantita);
    }();
    if (scritta.errore())
        return scritta;
    return {Esito::kTrovato, scritta.trovato()};
}

ChiaveTotali cercaChiaveTotali(ContestoSuite& contesto, int opzione, const QString& chiave,
                               const QString& deposito, qint16 esercizio, ValoriTotali& valori) {
    ChiaveTotali esito;
    const TabellaTotali* tabella = tabellaTotali(opzione);
    if (!tabella)
        return esito;
    // For wine categories the description is an extra: a failed read is noted and the totals are
    // still looked up. Option 2 has no description and goes straight to the totals.
    if (opzione == 1) {
        QString obsoleta, predefinita;
        const auto categoria =
            Leggi_XX_TAB_CATVINO_DES(contesto, chiave, esito.descrizione, obsoleta, predefinita);
        if (categoria.errore())
            esito.fallimenti.push_back(categoria.fallimento);
    } else if (opzione == 8) {
        const auto origine = Leggi_XX_TAB_ORIGINE(contesto, chiave, 1, esito.descrizione);
        if (origine.errore())
            esito.fallimenti.push_back(origine.fallimento);
        // Without its origin an oil key is given up here, before the totals are read, so the boxes
        // stay as they were.
        if (!origine.trovato()) {
            esito.descrizione.clear();
            return esito;
        }
    }
    const Lettura<bool> totali =
        leggiTotali(contesto, *tabella, chiave, deposito, esercizio, valori);
    if (totali.errore())
        esito.fallimenti.push_back(totali.fallimento);
    esito.letta = totali.trovato();
    // A description found for a key without totals is cleared again, so the window does not show a
    // name beside boxes that do not belong to it.
    if (!esito.letta)
        esito.descrizione.clear();
    return esito;
}
