/*
 * Reads articles and their units of measure and turns single columns into values chosen by a
 * numeric selector. Leggi_MG_ArtBase fetches the row, adds the wine category row only when the
 * selector needs it, and hands both to valoreMG_ArtBase, which runs no query. Small helpers decide
 * for each kind of column what counts as not found and which value goes back with it. Article and
 * unit rows are read by position, so their select lists and the Colonna and ArtBaseUm positions
 * must change together.
 */
#include "hostdb/Articoli.h"

#include "hostdb/AttributiOlioArticolo.h"
#include "hostdb/AttributiVinoArticolo.h"
#include "hostdb/ValoriHost.h"

using namespace ValoriHost;

namespace {

const QString kLeggiArticolo = QStringLiteral("Leggi_MG_ArtBase");

// The select list of an article row, in the order of ArtBase::Colonna.
const QString kSelezioneArticolo = [] {
    // The names must follow the enum one by one. The assertion below compares only the counts: two
    // names swapped would still compile, and every selector reading them would give the other
    // column.
    constexpr QStringView kNomi[] = {u"Cod_Art",
                                     u"Des_Articolo",
                                     u"des_articolo_ex",
                                     u"cod_um",
                                     u"cod_grumerc",
                                     u"cod_sgrumerc",
                                     u"cod_nomen_comb",
                                     u"cod_gruppostat",
                                     u"flg_gest_lotti",
                                     u"val_costo_std",
                                     u"cod_iva_ven",
                                     u"cod_iva_acq",
                                     u"cod_cpart_ric",
                                     u"cod_cpart_cos",
                                     u"Cod_Fornitore",
                                     u"qta_pes_lordo_kg",
                                     u"qta_pes_netto_kg",
                                     u"flg_trasf",
                                     u"dim_volume_colli",
                                     u"des_campo_libero2",
                                     u"des_campo_libero3",
                                     u"des_campo_libero4",
                                     u"des_campo_libero5",
                                     u"des_campo_libero6",
                                     u"des_campo_libero19",
                                     u"des_campo_libero20",
                                     u"des_campo_libero21",
                                     u"dat_campo_libero12",
                                     u"ind_campo_libero14",
                                     u"ind_campo_libero15"};
    static_assert(std::size(kNomi) == ArtBase::kColonne);
    QStringList nomi;
    for (const QStringView nome : kNomi)
        nomi << nome.toString();
    return nomi.join(QStringLiteral(", "));
}();

// A text of three characters: the code right-aligned, or its last three characters.
QString cellaIva(const QVariant& codice) {
    // "4" becomes two blanks and "4", "1022" becomes "022", and a Null code three blanks. The
    // width is fixed so that two cells can be joined and cut apart again by position.
    const QString testoCodice = taglia(testoItaliano(codice));
    if (testoCodice.size() >= 3)
        return testoCodice.right(3);
    return testoCodice.rightJustified(3, u' ');
}

// The defaults mean found with "". A selector that sets only valore, or sets nothing at all,
// therefore answers Esito found.
struct Attributo {
    qint16 esito = Esito::kTrovato;
    QVariant valore = QStringLiteral("");
};

// Not found can still carry a value: some callers pass a fallback such as 1 or 0, or the rejected
// text itself.
Attributo nonTrovato(QVariant valore = QStringLiteral("")) {
    return {Esito::kNonTrovato, std::move(valore)};
}

// Trimmed text; Esito 1 when Null (and, with vuotoMancante, when blank).
Attributo tagliato(const QVariant& colonna, bool vuotoMancante) {
    // Null is tested before the conversion to text, because afterwards it could not be told from
    // an empty column. With vuotoMancante false a blank column is found with "".
    if (nullo(colonna))
        return nonTrovato();
    const QString valore = taglia(testoItaliano(colonna));
    if (vuotoMancante && valore.isEmpty())
        return nonTrovato();
    return {Esito::kTrovato, valore};
}

// As stored; Esito 1 when Null.
Attributo memorizzato(const QVariant& colonna) {
    if (nullo(colonna))
        return nonTrovato();
    return {Esito::kTrovato, colonna};
}

Attributo formato(const QVariant& colonna) {
    // A missing format gives 1 as fallback, so the value stays usable as a quantity even with
    // Esito 1. The fallback is a number, while a format found is text.
    if (nullo(colonna))
        return nonTrovato(1);
    const QString valore = taglia(testoItaliano(colonna));
    // A text from which no litres can be read is treated like Null; otherwise the trimmed text
    // goes back, not the litres.
    if (AttributiVino::litriFormato(valore) == 0.0)
        return nonTrovato(1);
    return {Esito::kTrovato, valore};
}

Attributo gradoCategoria(const std::optional<QSqlRecord>& categoria) {
    // No category row and a category without a strength give the same answer, so a caller cannot
    // tell them apart.
    if (!categoria)
        return nonTrovato();
    const QVariant grado = categoria->value(QStringLiteral("Alco_Tot"));
    if (nullo(grado))
        return nonTrovato();
    return {Esito::kTrovato, testoItaliano(grado)};
}

Attributo parteTagliata(const QVariant& colonna, qsizetype posizione, qsizetype lunghezza) {
    if (nullo(colonna))
        return nonTrovato();
    // The piece is cut from the untrimmed text, since trimming first would shift the positions;
    // only the piece is trimmed. If nothing but blanks remains, it is not found.
    const QString valore = taglia(parte(testoItaliano(colonna), posizione, lunghezza));
    if (valore.isEmpty())
        return nonTrovato();
    return {Esito::kTrovato, valore};
}

// Origin (1-15) or vessel (16-30) of an oil article; Esito 1 when empty.
Attributo origineORecipiente(const QVariant& colonna, bool recipiente) {
    // Both parts live in one column and are decoded together; recipiente only chooses which of the
    // two to return.
    const auto campo = AttributiOlio::leggiOrigineRecipiente(colonna);
    const QString valore = recipiente ? campo.recipiente : campo.origine;
    if (valore.isEmpty())
        return nonTrovato();
    return {Esito::kTrovato, valore};
}

Attributo annoRaccolta(const QVariant& colonna) {
    const auto campo = AttributiOlio::leggiAnnataCertificato(colonna);
    // Two cases end as not found: a column that gives no decoded field, and one whose year is
    // empty.
    if (!campo || campo->annata.isEmpty())
        return nonTrovato();
    return {Esito::kTrovato, campo->annata};
}

// In the oil work mode the number of the oil layout, at most ten characters; otherwise the
// whole field.
Attributo certificato(const QVariant& colonna, const QString& tipoLavoro) {
    constexpr qsizetype kLunghezzaNumero = 10;
    const auto campo = AttributiOlio::leggiAnnataCertificato(colonna);
    // The decoding must succeed in the other work modes too, although they return the whole column
    // and not its parts.
    if (!campo)
        return nonTrovato();
    if (tipoLavoro == kTipoLavoroOlio)
        return {Esito::kTrovato, taglia(campo->numero.left(kLunghezzaNumero))};
    return {Esito::kTrovato, taglia(testoItaliano(colonna))};
}

Attributo numeroPartita(const QVariant& colonna) {
    if (nullo(colonna))
        return nonTrovato();
    const QString valore = AttributiVino::leggiPartita(colonna).partita;
    // This test must come before the numeric one: "12,5" starts with a number other than zero and
    // would otherwise pass as a lot number. Such a text is rejected with the number 0 as value.
    if (valore.contains(u',') || valore.contains(u'.') || valore.contains(u'%'))
        return nonTrovato(0);
    // A leading number of zero is also not found, but the text is kept: "0/24" goes back as it is
    // with Esito 1. A caller that needs a valid number must look at Esito, not at whether the
    // value is empty.
    if (numeroIniziale(valore) == 0.0)
        return nonTrovato(valore);
    return {Esito::kTrovato, valore};
}

Attributo giorniAffinamento(const QVariant& colonna) {
    if (nullo(colonna))
        return nonTrovato();
    const QString valore = AttributiVino::leggiPartita(colonna).giorni;
    // The days come from the same column as the lot number. Zero days count as none and give "",
    // unlike the lot number, which keeps its text.
    if (numeroIniziale(valore) == 0.0)
        return nonTrovato();
    return {Esito::kTrovato, valore};
}

} // namespace

Lettura<QSqlRecord> rigaMG_ARTBASE(const ContestoHost& contesto, const QString& routine,
                                   const QString& codiceArticolo) {
    // The fixed select list is what makes the row readable by ArtBase positions; a row from
    // another query must not be passed to the decoders below.
    return letturaDa(
        routine,
        contesto.azienda.primaRiga(
            QStringLiteral("SELECT %1 FROM MG_ARTBASE WHERE cod_art = ?").arg(kSelezioneArticolo),
            {codiceArticolo}));
}

std::optional<QString> categoriaMG_ARTBASE(const std::optional<QSqlRecord>& riga) {
    // Only a missing row or a Null gives nullopt. A blank column gives "", which still counts as a
    // category code and leads to a lookup.
    if (!riga)
        return std::nullopt;
    const QVariant categoria = riga->value(ArtBase::des_campo_libero3);
    if (nullo(categoria))
        return std::nullopt;
    return taglia(testoItaliano(categoria));
}

Lettura<QSqlRecord> rigaXX_TAB_CATVINO(const ContestoHost& contesto, const QString& routine,
                                       const QString& codiceCategoria) {
    // All columns are taken because this row is read by name, Alco_Tot, and not by position as the
    // article row is.
    return letturaDa(routine, contesto.azienda.primaRiga(
                                  QStringLiteral("SELECT * FROM XX_TAB_CATVINO WHERE Cod_Cat = ?"),
                                  {codiceCategoria}));
}

Lettura<QVariant> valoreMG_ArtBase(const ContestoHost& contesto,
                                   const std::optional<QSqlRecord>& riga, qint16 selettore,
                                   const std::optional<QSqlRecord>& categoria) {
    // A missing article gives Esito 1 and "" for every selector, before any fallback such as the 1
    // of the format applies.
    if (!riga)
        return {Esito::kNonTrovato, QStringLiteral("")};
    const auto colonna = [&riga](ArtBase::Colonna c) {
        return riga->value(c);
    };
    Attributo a;
    switch (selettore) {
    // An empty description is no failure: this selector sets no Esito and gives "" as found.
    // Selector 23 does the same for the second description.
    case 0:
        a.valore = taglia(testoItaliano(colonna(ArtBase::Des_Articolo)));
        break;
    case 1:
        a = tagliato(colonna(ArtBase::des_campo_libero3), true);
        break;
    case 2:
        a = formato(colonna(ArtBase::des_campo_libero4));
        break;
    case 3:
        a = tagliato(colonna(ArtBase::des_campo_libero5), true);
        break;
    case 4:
        a = tagliato(colonna(ArtBase::flg_gest_lotti), false);
        break;
    // This selector reads no column and answers not found for every article.
    case 5:
        a = nonTrovato();
        break;
    // The category row counts only if the article itself names a category, so a row passed in by
    // mistake for an article without one is ignored. The caller must have read it, as no query
    // runs here.
    case 6:
        a = categoriaMG_ARTBASE(riga) ? gradoCategoria(categoria) : nonTrovato();
        break;
    case 7:
        a = tagliato(colonna(ArtBase::cod_grumerc), false);
        break;
    case 8:
        a = tagliato(colonna(ArtBase::cod_nomen_comb), false);
        break;
    case 9:
        a = origineORecipiente(colonna(ArtBase::des_campo_libero19), false);
        break;
    case 10:
        a = origineORecipiente(colonna(ArtBase::des_campo_libero19), true);
        break;
    case 11:
        a = tagliato(colonna(ArtBase::cod_sgrumerc), false);
        break;
    case 12:
        a = tagliato(colonna(ArtBase::cod_um), false);
        break;
    case 13:
        a = tagliato(colonna(ArtBase::val_costo_std), false);
        break;
    // Six characters, sales code first and purchase code after it: "4" and "22" give "  4 22".
    // Codes that are not set leave blanks, and Esito stays found.
    case 14:
        a.valore =
            cellaIva(colonna(ArtBase::cod_iva_ven)) + cellaIva(colonna(ArtBase::cod_iva_acq));
        break;
    case 15:
        a = memorizzato(colonna(ArtBase::cod_cpart_ric));
        break;
    case 16:
        a = memorizzato(colonna(ArtBase::cod_gruppostat));
        break;
    // For 17 to 20 a Null is no reason for Esito 1: the result is found, and the caller has to
    // look at the value itself.
    case 17:
        a.valore = comeMemorizzato(colonna(ArtBase::qta_pes_lordo_kg));
        break;
    case 18:
        a.valore = comeMemorizzato(colonna(ArtBase::qta_pes_netto_kg));
        break;
    case 19:
        a.valore = comeMemorizzato(colonna(ArtBase::flg_trasf));
        break;
    case 20:
        a.valore = comeMemorizzato(colonna(ArtBase::dim_volume_colli));
        break;
    case 21:
        a = memorizzato(colonna(ArtBase::Cod_Fornitore));
        break;
    case 22:
        a = tagliato(colonna(ArtBase::des_campo_libero2), true);
        break;
    case 23:
        a.valore = taglia(testoItaliano(colonna(ArtBase::des_articolo_ex)));
        break;
    case 24:
        a = memorizzato(colonna(ArtBase::cod_cpart_cos));
        break;
    case 25:
        a = memorizzato(colonna(ArtBase::ind_campo_libero14));
        break;
    case 26:
        a = annoRaccolta(colonna(ArtBase::des_campo_libero20));
        break;
    case 27:
        a = certificato(colonna(ArtBase::des_campo_libero20), contesto.tipoLavoro);
        break;
    // The column goes through Db::data, so the value is what that conversion gives and not the
    // stored form; Null is sorted out first.
    case 28: {
        const QVariant data = colonna(ArtBase::dat_campo_libero12);
        if (nullo(data))
            a = nonTrovato();
        else
            a.valore = Db::data(data);
        break;
    }
    case 29:
        a = memorizzato(colonna(ArtBase::ind_campo_libero15));
        break;
    // 30 and 31 read the same column, whose text holds both the lot number and the days.
    case 30:
        a = numeroPartita(colonna(ArtBase::des_campo_libero6));
        break;
    case 31:
        a = giorniAffinamento(colonna(ArtBase::des_campo_libero6));
        break;
    case 32:
        a = parteTagliata(colonna(ArtBase::des_campo_libero21), 1, 7);
        break;
    // An unknown selector on an existing article is found with "", from the defaults of Attributo.
    default:
        break;
    }
    return {a.esito, a.valore};
}

Lettura<QVariant> Leggi_MG_ArtBase(const ContestoHost& contesto, const QString& codiceArticolo,
                                   qint16 selettore) {
    const auto riga = rigaMG_ARTBASE(contesto, kLeggiArticolo, codiceArticolo);
    if (riga.errore())
        return riga.fallitaCome<QVariant>(QStringLiteral(""));
    std::optional<QSqlRecord> categoria;
    // The category code is asked for only with selector 6, so the other selectors cost one query.
    // Without a code the second query is skipped and the decoding answers not found.
    const auto codice = selettore == 6 ? categoriaMG_ARTBASE(riga.seTrovato()) : std::nullopt;
    if (codice) {
        const auto letta = rigaXX_TAB_CATVINO(contesto, kLeggiArticolo, *codice);
        // A failed category read is passed on as a failure; going on without it would look like a
        // category with no strength.
        if (letta.errore())
            return letta.fallitaCome<QVariant>(QStringLiteral(""));
        categoria = letta.seTrovato();
    }
    return valoreMG_ArtBase(contesto, riga.seTrovato(), selettore, categoria);
}

Lettura<QSqlRecord> rigaMG_ARTBASEUM(const ContestoHost& contesto, const QString& routine,
                                     const QString& codiceArticolo, const QString& codiceUm) {
    // Article and unit together are the key. The column order is the one valoreMG_ARTBASEUM reads
    // by position.
    return letturaDa(
        routine,
        contesto.azienda.primaRiga(
            QStringLiteral("SELECT cod_art, cod_um, Flg_Principale, mlt_unimis, mlt_unimis_div "
                           "FROM MG_ARTBASEUM WHERE cod_art = ? AND cod_um = ?"),
            {codiceArticolo, codiceUm}));
}

Lettura<QList<QSqlRecord>> righeMG_ARTBASEUM(const ContestoHost& contesto, const QString& routine,
                                             const QString& codiceArticolo) {
    // The same columns in the same order as the single row, so each row of the list can be decoded
    // by valoreMG_ARTBASEUM. No order of rows is asked for.
    return letturaDa(
        routine,
        contesto.azienda.righe(
            QStringLiteral("SELECT cod_art, cod_um, Flg_Principale, mlt_unimis, mlt_unimis_div "
                           "FROM MG_ARTBASEUM WHERE cod_art = ?"),
            {codiceArticolo}));
}

Lettura<UnitaArticolo> valoreMG_ARTBASEUM(const std::optional<QSqlRecord>& riga,
                                          qint16 principale) {
    // The caller's principale is the fallback: it goes back unchanged when the article has no such
    // unit, with both factors "".
    UnitaArticolo u{principale, QStringLiteral(""), QStringLiteral("")};
    if (!riga)
        return {Esito::kNonTrovato, u};
    u.moltiplicatore = taglia(testoItaliano(riga->value(ArtBaseUm::mlt_unimis)));
    u.divisore = taglia(testoItaliano(riga->value(ArtBaseUm::mlt_unimis_div)));
    // From here the stored flag replaces the caller's value. A Null flag becomes 0, since toInt
    // gives 0 for it, and not the fallback.
    u.principale = static_cast<qint16>(riga->value(ArtBaseUm::Flg_Principale).toInt());
    return {Esito::kTrovato, u};
}

Lettura<UnitaArticolo> Leggi_MG_ARTBASEUM(const ContestoHost& contesto,
                                          const QString& codiceArticolo, const QString& codiceUm,
                                          qint16 principale) {
    const auto riga =
        rigaMG_ARTBASEUM(contesto, QStringLiteral("Leggi_MG_ARTBASEUM"), codiceArticolo, codiceUm);
    // On failure the result has the same shape as for a missing unit, with principale kept; only
    // the error tells the two apart.
    if (riga.errore())
        return riga.fallitaCome<UnitaArticolo>(
            {principale, QStringLiteral(""), QStringLiteral("")});
    return valoreMG_ARTBASEUM(riga.seTrovato(), principale);
}
