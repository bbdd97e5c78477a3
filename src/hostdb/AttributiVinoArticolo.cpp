/*
 * Packs the wine attributes of an article into columns of its MG_ARTBASE row and unpacks them
 * again. The AttributiVino functions hold the layout of the columns that carry several values, and
 * a change to a packing function needs the same change in its reader. RW_MG_ARTBASE picks by mode
 * between a SELECT that refills the whole ArticoloVino and a single UPDATE of its attributes.
 * Nothing is kept between calls.
 */
#include "hostdb/AttributiVinoArticolo.h"

#include "core/DateVuote.h"
#include "hostdb/RoutineRW_MG_ARTBASE.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"

#include <QDate>

using namespace ValoriHost;

namespace AttributiVino {

namespace {

// The last two characters of "00" followed by the code.
QString codiceTaglio(const QString& codice) {
    // "7" gives "007" and then "07"; an empty code gives "00", which still fills its two places.
    return (QStringLiteral("00") + codice).right(2);
}

// The reverse of codiceTaglio: the filler "00" has the value 0 and comes back as "".
QString taglioLetto(const QString& testo) {
    const QString codice = taglia(testo);
    return numeroIniziale(codice) == 0 ? QString() : codice;
}

} // namespace

// The padding puts the days at character 11 whatever the length of the batch: "L1" and "30" are
// stored as "L1", eight blanks, "30".
QString partitaEGiorni(const QString& partita, const QString& giorni) {
    return partita.leftJustified(kLunghezzaPartita, u' ', true) + giorni;
}

QString soloPartita(const QString& partita) {
    return partita;
}

// A Null column and a column without days differ: Null gives days "0", while a text of ten
// characters or fewer, such as one from soloPartita, gives days "".
PartitaInvecchiamento leggiPartita(const QVariant& colonna) {
    if (nullo(colonna))
        return {QString(), QStringLiteral("0")};
    const QString testo = testoItaliano(colonna);
    return {taglia(testo.left(kLunghezzaPartita)), taglia(testo.mid(kLunghezzaPartita))};
}

// One filled value is enough to write both code places, which keeps the percentage at character 5:
// "7", "" and "85" give "070085", and leggiTagli turns that into "07", "" and "85". The percentage
// is not cut here, but three characters of it are read back.
QVariant tagliAnnata(const TagliAnnata& tagli) {
    if (tagli.taglio1.isEmpty() && tagli.taglio2.isEmpty() && tagli.percentuale.isEmpty())
        return QVariant();
    return codiceTaglio(tagli.taglio1) + codiceTaglio(tagli.taglio2) + tagli.percentuale;
}

TagliAnnata leggiTagli(const QVariant& colonna) {
    if (nullo(colonna))
        return {};
    const QString testo = testoItaliano(colonna);
    return {taglioLetto(parte(testo, 1, 2)), taglioLetto(parte(testo, 3, 2)),
            taglia(parte(testo, 5, 3))};
}

double litriFormato(const QString& formato) {
    return ConversioniNumeriche::numeroDecimale(formato).value_or(0.0);
}

} // namespace AttributiVino

namespace {

Lettura<bool> leggiAttributiVino(const ContestoHost& contesto, const QString& codArt,
                                 ArticoloVino& articolo) {
    // A fresh object also brings back the defaults, days "0" and the empty date box, so they hold
    // when the article is missing or the read fails.
    articolo = ArticoloVino{};
    // Columns are read by position, 0 to 9, so this order and the r.value calls below must change
    // together.
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT Des_Articolo, cod_sgrumerc, des_campo_libero3, des_campo_libero4, "
                       "des_campo_libero5, des_campo_libero6, des_campo_libero20, "
                       "des_campo_libero21, dat_campo_libero12, ind_campo_libero15 "
                       "FROM MG_ARTBASE WHERE cod_art = ?"),
        {codArt});
    if (!riga.ok())
        return Lettura<bool>::fallita(kRoutineRW_MG_ARTBASE, riga.errore, false);
    if (!riga.valore)
        return {Esito::kNonTrovato, false};
    const QSqlRecord& r = *riga.valore;
    AttributiVinoArticolo& a = articolo.attributi;
    articolo.descrizione = testoItaliano(r.value(0));
    articolo.sottogruppo = testoItaliano(r.value(1));
    a.categoria = testoItaliano(r.value(2));
    a.formato = testoItaliano(r.value(3));
    a.lotto = testoItaliano(r.value(4));
    const auto partita = AttributiVino::leggiPartita(r.value(5));
    a.partita = partita.partita;
    a.giorni = partita.giorni;
    a.numeroCertificato = testoItaliano(r.value(6));
    const auto tagli = AttributiVino::leggiTagli(r.value(7));
    a.taglio1 = tagli.taglio1;
    a.taglio2 = tagli.taglio2;
    a.percentualeAnnata = tagli.percentuale;
    // For a Null date the empty box set by the reset stays in place.
    if (!nullo(r.value(8)))
        a.dataCertificato = testoData(r.value(8));
    a.statoVino = testoItaliano(r.value(9));
    return {Esito::kTrovato, true};
}

Lettura<bool> scriviAttributiVino(const ContestoHost& contesto, const QString& codArt,
                                  const AttributiVinoArticolo& a) {
    // Left invalid for the empty date box, which binds Null and so erases a stored date.
    QVariant data;
    if (a.dataCertificato != kMascheraDataVuota) {
        const QDate giorno = QDate::fromString(a.dataCertificato, QStringLiteral("dd/MM/yyyy"));
        // Returns before the UPDATE, so no attribute is written when the date is unusable.
        if (!giorno.isValid())
            return Lettura<bool>::fallita(
                kRoutineRW_MG_ARTBASE,
                DbError::tipoNonCorrispondente(QStringLiteral("Data del certificato non valida: ") +
                                               a.dataCertificato),
                false);
        data = giorno;
    }
    // The values follow the order of the question marks, not that of the struct: batch and days
    // come before the cuts, and the lot after them.
    const auto scritte = contesto.azienda.esegui(
        QStringLiteral("UPDATE MG_ARTBASE SET des_campo_libero3 = ?, des_campo_libero4 = ?, "
                       "des_campo_libero6 = ?, des_campo_libero21 = ?, des_campo_libero5 = ?, "
                       "dat_campo_libero12 = ?, des_campo_libero20 = ?, ind_campo_libero15 = ? "
                       "WHERE cod_art = ?"),
        {nulloSeVuoto(a.categoria), a.formato, AttributiVino::partitaEGiorni(a.partita, a.giorni),
         AttributiVino::tagliAnnata({a.taglio1, a.taglio2, a.percentualeAnnata}), a.lotto, data,
         a.numeroCertificato, nulloSeVuoto(a.statoVino), codArt});
    if (!scritte.ok())
        return Lettura<bool>::fallita(kRoutineRW_MG_ARTBASE, scritte.errore, false);
    // The count of rows touched tells a missing article (0) from a written one.
    return esitoLettura(scritte.valore == 0 ? Esito::kNonTrovato : Esito::kTrovato);
}

} // namespace

Lettura<bool> RW_MG_ARTBASE(const ContestoHost& contesto, qint16 modo, const QString& codArt,
                            ArticoloVino& articolo) {
    if (modo == kLeggiAttributi)
        return leggiAttributiVino(contesto, codArt, articolo);
    return scriviAttributiVino(contesto, codArt, articolo.attributi);
}
