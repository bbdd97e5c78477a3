/*
 * Reads and writes wine categories and MIPAAF codes, and builds the sample category's fixed-width
 * line. One table of column names, indexed by attribute number, drives the single-attribute
 * lookup, the row-to-array copy and the INSERT and UPDATE statements, so all of them agree on what
 * element N means. Readers hand database failures back under a routine name, while writers return
 * the bare DbError. The sample line is built and cut up with the same two widths.
 */
#include "suitedb/CategorieVino.h"

#include "core/DateVuote.h"
#include "hostdb/ValoriHost.h"

#include <QDate>
#include <QStringList>

namespace {

// The position in this array is the attribute number, so an entry moved or inserted would shift
// every later attribute to another column. The nullptr entries at 0 and 13 hold the places of
// numbers that have no column.
const char* const kColonne[26] = {
    nullptr,      "Annata",     "Cat_Vin_02", "Pra_Eno_03", "Zon_Vin_04", "Classif_05", "Colore_06",
    "Men_Tra_07", "Dop_Igp_08", "Varieta_09", "Proven_10",  "Zuccher_11", "Cod_Vigna",  nullptr,
    "Obb_Der_14", "Flg_Bio_15", "Att_Cer_16", "Bacchus_17", "Sot_Zon_18", "Altre_Var",  "Tb_Liber1",
    "Perc_Igp",   "Massa_Vo",   "Alco_Tot",   "Alco_Pot",   "Alco_Eff"};

const QString kSelezioneCategoria =
    QStringLiteral("SELECT * FROM XX_TAB_CATVINO WHERE Cod_Cat = ?");

// The value of a column that may be missing from the row; nullopt when missing.
std::optional<QVariant> colonnaSePresente(const QSqlRecord& riga, const QString& nome) {
    // A missing column must stay distinct from a Null one: Sposta_Campi_Su_Vettore fails on the
    // first and skips the second.
    const int i = riga.indexOf(nome);
    if (i < 0)
        return std::nullopt;
    return riga.value(i);
}

// The description fields of a category row: each missing or Null column leaves its output.
void leggiDescrizioni(const QSqlRecord& riga, QString& desCat, QString& obsCat,
                      QString& flDefault) {
    if (const auto v = colonnaSePresente(riga, QStringLiteral("Des_Cat")); v && !v->isNull())
        desCat = v->toString().trimmed();
    if (const auto v = colonnaSePresente(riga, QStringLiteral("Fl_Default")); v && !v->isNull())
        flDefault = v->toString();
    if (const auto v = colonnaSePresente(riga, QStringLiteral("Obs_Cat")); v && !v->isNull())
        obsCat = ValoriHost::testoData(*v).trimmed();
}

} // namespace

QString colonnaAttributo(int indice) {
    // The range test has to come first, since the selector comes from the caller and would
    // otherwise index outside the array.
    if (indice < 1 || indice > 25 || !kColonne[indice])
        return {};
    return QString::fromLatin1(kColonne[indice]);
}

// Stops at the first missing column, with the elements before it already copied: without
// Colore_06, elements 1 to 5 may hold new values although a failure comes back. Null columns leave
// old text in place, so a caller that reuses an array should clear it first.
std::optional<Fallimento> Sposta_Campi_Su_Vettore(const QSqlRecord& riga,
                                                  VettoreCategoria& vettore) {
    for (int n = 1; n <= 25; ++n) {
        const QString colonna = colonnaAttributo(n);
        if (colonna.isEmpty())
            continue;
        const auto v = colonnaSePresente(riga, colonna);
        if (!v)
            return Fallimento{
                QStringLiteral("Sposta_Campi_Su_Vettore"),
                DbError::colonnaMancante(QStringLiteral("Colonna mancante: ") + colonna)};
        if (!v->isNull())
            vettore[n] = v->toString();
    }
    return std::nullopt;
}

// Goes from the article to its category code, then to the category row, and picks the column last.
// Since valore is cleared at the start, no path leaves the caller with the value of an earlier
// call.
Lettura<bool> Leggi_XX_CAT_VINO(ContestoSuite& contesto, const QString& codArt, qint16 selettore,
                                QString& valore) {
    const QString routine = QStringLiteral("Leggi_XX_CAT_VINO");
    const Lettura<bool> trovato{Esito::kTrovato, true};
    const Lettura<bool> nonTrovato{Esito::kNonTrovato, false};
    valore.clear();
    const auto articolo = contesto.azienda.primaRiga(
        QStringLiteral("SELECT des_campo_libero3 FROM MG_ARTBASE WHERE cod_art = ?"), {codArt});
    if (!articolo.ok())
        return Lettura<bool>::fallita(routine, articolo.errore);
    if (!articolo.valore)
        return nonTrovato;
    const QVariant codCat = articolo.valore->value(0);
    // An article without a category is a valid answer, so it gives found with an empty value and
    // the second query is skipped.
    if (codCat.isNull())
        return trovato;

    const auto categoria = contesto.azienda.primaRiga(kSelezioneCategoria, {codCat.toString()});
    if (!categoria.ok())
        return Lettura<bool>::fallita(routine, categoria.errore);
    if (!categoria.valore)
        return nonTrovato;
    // The selector is examined only after the category row has been found, so a missing category
    // gives Esito 1 even for a selector such as 13 that names no attribute.
    const QString colonna = colonnaAttributo(selettore);
    if (colonna.isEmpty())
        return trovato;
    const auto v = colonnaSePresente(*categoria.valore, colonna);
    if (!v)
        return Lettura<bool>::fallita(
            routine, DbError::colonnaMancante(QStringLiteral("Colonna mancante: ") + colonna));
    if (!v->isNull())
        valore = v->toString();
    return trovato;
}

Lettura<bool> Leggi_XX_TAB_MIPAAF(ContestoSuite& contesto, const QString& codTab,
                                  const QString& codice, QString& desTab1, QString& desTab2,
                                  QString& segnoOpz) {
    desTab1.clear();
    desTab2.clear();
    segnoOpz.clear();
    const auto r = contesto.azienda.primaRiga(
        QStringLiteral("SELECT Des_Tab1, Des_Tab2, Segno_Opz FROM XX_TAB_MIPAAF "
                       "WHERE Cod_Tab = ? AND Codice = ?"),
        {codTab, codice});
    if (!r.ok())
        return Lettura<bool>::fallita(QStringLiteral("Leggi_XX_TAB_MIPAAF"), r.errore);
    if (!r.valore)
        return {Esito::kNonTrovato, false};
    desTab1 = r.valore->value(0).toString();
    segnoOpz = r.valore->value(2).toString();
    desTab2 = r.valore->value(1).toString().trimmed();
    return {Esito::kTrovato, true};
}

Lettura<bool> Leggi_XX_TAB_CATVINO(ContestoSuite& contesto, const QString& codCat, QString& desCat,
                                   QString& obsCat, QString& flDefault, VettoreCategoria* vettore) {
    const auto r = contesto.azienda.primaRiga(kSelezioneCategoria, {codCat});
    if (!r.ok())
        return Lettura<bool>::fallita(QStringLiteral("Leggi_XX_TAB_CATVINO"), r.errore);
    if (!r.valore)
        return {Esito::kNonTrovato, false};
    leggiDescrizioni(*r.valore, desCat, obsCat, flDefault);
    // The descriptions are already in the caller's variables at this point, so a failure on an
    // attribute column comes back with them filled in.
    if (vettore) {
        if (auto fallimento = Sposta_Campi_Su_Vettore(*r.valore, *vettore))
            return Lettura<bool>::fallita(std::move(*fallimento));
    }
    return {Esito::kTrovato, true};
}

Lettura<bool> Leggi_XX_TAB_CATVINO_DES(ContestoSuite& contesto, const QString& codCat,
                                       QString& desCat, QString& obsCat, QString& flDefault) {
    const auto r = contesto.azienda.primaRiga(kSelezioneCategoria, {codCat});
    if (!r.ok())
        return Lettura<bool>::fallita(QStringLiteral("Leggi_XX_TAB_CATVINO_DES"), r.errore);
    if (!r.valore) {
        // Only the description is cleared here; Leggi_XX_TAB_CATVINO leaves it as passed when no
        // row exists, so the two readers are not interchangeable for a caller that reuses its
        // variables.
        desCat.clear();
        return {Esito::kNonTrovato, false};
    }
    leggiDescrizioni(*r.valore, desCat, obsCat, flDefault);
    return {Esito::kTrovato, true};
}

DbError Scrive_su_XX_TAB_CATVINO(Db& azienda, qint16 modo, const QString& codCat,
                                 const QString& desCat, const QString& obsCat,
                                 const QString& flDefault, const VettoreCategoria& attributi) {
    // Stays a null QVariant, stored as Null, when obsCat is the blank date mask. Any other text
    // has to parse as a real date, so "31/02/2024" returns here before a statement is run.
    QVariant obsolescenza;
    if (obsCat != kMascheraDataVuota) {
        const QDate data = QDate::fromString(obsCat, QStringLiteral("dd/MM/yyyy"));
        if (!data.isValid())
            return DbError::tipoNonCorrispondente(QStringLiteral("Data non valida: ") + obsCat);
        obsolescenza = data;
    }
    // Column names and values grow in step, because the placeholders are bound by position. Three
    // descriptions and 24 attributes make 27 pairs; anything added to one list needs its partner
    // at the same place in the other.
    QStringList colonne{"Des_Cat", "Obs_Cat", "Fl_Default"};
    Parametri valori{desCat, obsolescenza, flDefault};
    for (int n = 1; n <= 25; ++n) {
        const QString colonna = colonnaAttributo(n);
        if (colonna.isEmpty())
            continue;
        colonne << colonna;
        valori << ValoriHost::nulloSeVuoto(attributi[n]);
    }
    QString sql;
    if (modo == 0) {
        // On insert the code goes first in both lists, giving 28 columns and 28 question marks.
        colonne.prepend(QStringLiteral("Cod_Cat"));
        valori.prepend(codCat);
        sql = QStringLiteral("INSERT INTO XX_TAB_CATVINO (") + colonne.join(QStringLiteral(", ")) +
              QStringLiteral(") VALUES (") +
              QStringList(colonne.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
    } else {
        // On update the code is bound last, because its placeholder stands in the WHERE clause
        // after the 27 assignments. It is left out of colonne, so the key itself is not changed.
        valori << codCat;
        // The separator puts " = ?" after every column but the last, which gets its own from the
        // text that follows: A and B become "A = ?, B = ?".
        sql = QStringLiteral("UPDATE XX_TAB_CATVINO SET ") +
              colonne.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ? WHERE Cod_Cat = ?");
    }
    return azienda.esegui(sql, valori).errore;
}

DbError Delete_Su_XX_TAB_CATVINO(Db& azienda, const QString& codCat) {
    return azienda.esegui(QStringLiteral("DELETE FROM XX_TAB_CATVINO WHERE Cod_Cat = ?"), {codCat})
        .errore;
}

DbError Scrive_su_XX_TAB_MIPAAF(Db& azienda, qint16 modo, const QString& codTab,
                                const QString& codice, const QString& desTab1) {
    if (modo == 0)
        return azienda
            .esegui(QStringLiteral("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, "
                                   "Des_Tab1) VALUES (?, ?, ?)"),
                    {codTab, codice, desTab1})
            .errore;
    // The values follow the order of the placeholders, description first and the two key parts
    // after it, unlike the insert above.
    return azienda
        .esegui(QStringLiteral("UPDATE XX_TAB_MIPAAF SET Des_Tab1 = ? "
                               "WHERE Cod_Tab = ? AND Codice = ?"),
                {desTab1, codTab, codice})
        .errore;
}

namespace {

constexpr qsizetype kLunghezzaCodiceCampione = 15;
constexpr qsizetype kLunghezzaAttributoCampione = 10;

// Attribute 2 is the first one after the code, hence the subtraction: position 2 starts at 15 and
// position 5 at 15 + 10 * 3 = 45. Positions below 2 have no slot.
qsizetype inizioCampione(int posizione) {
    return kLunghezzaCodiceCampione + kLunghezzaAttributoCampione * (posizione - 2);
}

} // namespace

// The line is built in a local string and assigned to riga only at the end, so a failure also
// leaves the caller's text untouched. A database error is named ESAMINA_Record, not after this
// function.
Lettura<bool> Leggi_Riga_Campione(ContestoSuite& contesto, QString& riga) {
    const auto campioni = contesto.azienda.primaRiga(
        QStringLiteral("SELECT * FROM XX_TAB_CATVINO WHERE Fl_Default = '1'"));
    if (!campioni.ok())
        return Lettura<bool>::fallita(QStringLiteral("ESAMINA_Record"), campioni.errore);
    if (!campioni.valore)
        return {Esito::kNonTrovato, false};
    VettoreCategoria attributi;
    if (auto fallimento = Sposta_Campi_Su_Vettore(*campioni.valore, attributi))
        return Lettura<bool>::fallita(std::move(*fallimento));
    // Padding and cutting both matter: a code or attribute of another length would shift every
    // slot after it. An attribute longer than ten characters therefore appears shortened in the
    // line.
    QString linea = campioni.valore->value(QStringLiteral("Cod_Cat"))
                        .toString()
                        .leftJustified(kLunghezzaCodiceCampione, u' ', true);
    for (int n = 2; n <= 25; ++n)
        linea += attributi[n].leftJustified(kLunghezzaAttributoCampione, u' ', true);
    riga = linea;
    return {Esito::kTrovato, true};
}

QString attributoCampione(const QString& riga, int posizione) {
    // A line that ends before the slot gives an empty text, as mid returns nothing past the end.
    QString valore = riga.mid(inizioCampione(posizione), kLunghezzaAttributoCampione);
    // Removes blanks at the end only, so blanks at the start of an attribute survive, which
    // trimmed() would not allow.
    while (valore.endsWith(u' '))
        valore.chop(1);
    return valore;
}

// The sort direction makes the first row the nearest one: with A, B and D stored, C gives D going
// forward and B going back. The starting code need not exist.
Lettura<QString> categoriaAccanto(ContestoSuite& contesto, const QString& codice, bool successiva) {
    const QString corpo = successiva ? QStringLiteral("Cod_Cat FROM XX_TAB_CATVINO WHERE "
                                                      "Cod_Cat > ? ORDER BY Cod_Cat")
                                     : QStringLiteral("Cod_Cat FROM XX_TAB_CATVINO WHERE "
                                                      "Cod_Cat < ? ORDER BY Cod_Cat DESC");
    const auto trovato =
        contesto.azienda.scalare(contesto.azienda.dialetto().primeRighe(1, corpo), {codice});
    if (!trovato.ok())
        return Lettura<QString>::fallita(QStringLiteral("categoriaAccanto"), trovato.errore);
    if (!trovato.valore)
        return {Esito::kNonTrovato, QString()};
    return {Esito::kTrovato, trovato.valore->toString()};
}
