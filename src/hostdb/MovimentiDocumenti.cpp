/*
 * Converts the quantity of a movement row through the article's unit factors, gives single fields
 * of movements and documents as text, and walks the days that have movements. Both Calcola_QTA
 * overloads run the same steps in calcola and differ in where the unit and the format are read,
 * the host or the cache. The fields of a movement pass through one selector switch fed by a column
 * function, so a record and any other source of columns give the same text.
 */
#include "hostdb/MovimentiDocumenti.h"

#include "hostdb/Articoli.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"

#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace {

using ValoriHost::nullo;
using ValoriHost::taglia;

const QString kCalcolaQta = QStringLiteral("Calcola_QTA");

// A multiplier as the unit reader gives it ("0,75" or "0.75"); nullopt when not a number.
std::optional<double> moltiplicatore(const QString& testo) {
    // A whole number of up to nine digits, the usual factor, read from its digits.
    const QStringView cifre = QStringView(testo).trimmed();
    // Nine digits at most keep n within a qint32, up to 999999999. Longer numbers, signs, decimal
    // marks and empty text go on to the general conversion below.
    if (!cifre.isEmpty() && cifre.size() <= 9 &&
        std::all_of(cifre.begin(), cifre.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        qint32 n = 0;
        for (const QChar c : cifre)
            n = n * 10 + (c.unicode() - u'0');
        return static_cast<double>(n);
    }
    QString t = testo.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

// "Movimento 12 riga 3, articolo X, unità BT: " before what went wrong.
QString rigaNonConvertibile(const RigaMovimento& riga, const QString& motivo) {
    // A number of 0 counts as not given: movement 0 leaves out the whole opening, row number
    // included, while row 0 leaves out just the row.
    QString testo;
    if (riga.prg_movimento != 0) {
        testo = QStringLiteral("Movimento %1").arg(riga.prg_movimento);
        if (riga.prg_movimento_riga != 0)
            testo += QStringLiteral(" riga %1").arg(riga.prg_movimento_riga);
        testo += QStringLiteral(", ");
    }
    // One arg() call with all the texts replaces them in a single pass, so a "%1" inside an
    // article code is not filled in by mistake.
    return testo +
           QStringLiteral("articolo %1, unità %2: %3").arg(riga.Cod_Art, riga.Cod_Um_Doc, motivo);
}

// For rows that were read but cannot be converted: the failure goes under Calcola_QTA, while a
// failed read is passed on with fallitaCome.
Lettura<double> nonConvertibile(const RigaMovimento& riga, const QString& motivo) {
    return Lettura<double>::fallita(
        Fallimento::proprio(kCalcolaQta, rigaNonConvertibile(riga, motivo)));
}

// The steps of Calcola_QTA on the unit reader and format reader given (with or without cache).
template <typename LeggiUnita, typename LeggiFormato>
Lettura<double> calcola(qint16 settore, const RigaMovimento& riga, const QString& densitaOlio,
                        LeggiUnita leggiUnita, LeggiFormato leggiFormato) {
    // The format is read only once the unit conversion has succeeded, so a row refused earlier
    // costs no second read.
    const Lettura<UnitaArticolo> unita = leggiUnita();
    if (unita.errore())
        return unita.fallitaCome<double>(0);
    const qint16 esitoUm = unita.esito;
    const qint16 principale = unita.valore.principale;
    const QString& mlt = unita.valore.moltiplicatore;
    const QString& mltDiv = unita.valore.divisore;
    if (esitoUm != Esito::kTrovato)
        return nonConvertibile(riga, QStringLiteral("l'articolo non ha questa unità di misura"));
    const auto moltiplica = moltiplicatore(mlt);
    const auto dividi = moltiplicatore(mltDiv);
    // The quantity is divided by this multiplier, hence zero is refused along with text that is
    // not a number.
    if (!moltiplica || !dividi || *moltiplica == 0)
        return nonConvertibile(
            riga,
            QStringLiteral("fattori di conversione non validi \"%1\" / \"%2\"").arg(mlt, mltDiv));
    // The divisor multiplies and the multiplier divides: 10 pieces with multiplier 4 and divisor 1
    // give 2.5.
    double quantita = riga.Qta_Merce * *dividi / *moltiplica;

    if (settore == 1) {
        // Density counts only for LT with principale 1 and KG with principale 0, in capitals or
        // not. It multiplies in both cases: 100 at a density of 0.916 gives 91.6.
        const QString um = riga.Cod_Um_Doc.toUpper();
        if ((um == QLatin1String("LT") && principale == 1) ||
            (um == QLatin1String("KG") && principale == 0)) {
            const auto densita = ConversioniNumeriche::numeroDecimale(densitaOlio);
            // Checked only where the density is used, so an invalid text does not stop the other
            // rows.
            if (!densita)
                return nonConvertibile(
                    riga, QStringLiteral("densità dell'olio non valida \"%1\"").arg(densitaOlio));
            quantita = ValoriHost::arrotondaDueDecimali(quantita * *densita);
        }
    }

    const Lettura<QVariant> formato = leggiFormato();
    if (formato.errore())
        return formato.fallitaCome<double>(0);
    // "" only for a missing article; the reader gives 1 for an article without a format.
    const QString testoFormato = ValoriHost::testoItaliano(formato.valore);
    // The format is applied after the rounding above and is not rounded again: 91.6 with format 6
    // gives 549.6. A format that is not a number counts as 1, and a missing article leaves the
    // quantity as it is.
    if (!testoFormato.isEmpty())
        quantita *= ConversioniNumeriche::numeroDecimale(testoFormato).value_or(1.0);
    return {Esito::kTrovato, quantita};
}

} // namespace

Lettura<double> Calcola_QTA(const ContestoHost& contesto, qint16 settore, const RigaMovimento& riga,
                            const QString& densitaOlio) {
    return calcola(
        settore, riga, densitaOlio,
        [&] { return Leggi_MG_ARTBASEUM(contesto, riga.Cod_Art, riga.Cod_Um_Doc); },
        [&] { return Leggi_MG_ArtBase(contesto, riga.Cod_Art, 2); });
}

Lettura<double> Calcola_QTA(CacheLetture& cache, qint16 settore, const RigaMovimento& riga,
                            const QString& densitaOlio) {
    return calcola(
        settore, riga, densitaOlio,
        [&] { return cache.Leggi_MG_ARTBASEUM(riga.Cod_Art, riga.Cod_Um_Doc); },
        [&] { return cache.Leggi_MG_ArtBase(riga.Cod_Art, 2); });
}

// The number comes as text, and one that is blank or not a whole number is answered as not found
// without a query. The routine name given is the one a failure carries, so each caller's own name
// shows.
Lettura<QSqlRecord> rigaMG_MOVMAGT(const ContestoHost& contesto, const QString& routine,
                                   const QString& prg_movimento) {
    bool numerico = false;
    const qlonglong prg = prg_movimento.trimmed().toLongLong(&numerico);
    if (!numerico)
        return {Esito::kNonTrovato};
    return letturaDa(
        routine, contesto.azienda.primaRiga(
                     QStringLiteral("SELECT * FROM MG_MOVMAGT WHERE prg_movimento = ?"), {prg}));
}

Lettura<QString> Leggi_MG_MOVMAGT(const ContestoHost& contesto, const QString& prg_movimento,
                                  qint16 selettore) {
    const auto r = rigaMG_MOVMAGT(contesto, QStringLiteral("Leggi_MG_MOVMAGT"), prg_movimento);
    // Passed on here because valoreMG_MOVMAGT receives just an optional record and could not tell
    // a failure from a missing row.
    if (r.errore())
        return r.fallitaCome<QString>(QStringLiteral(""));
    return valoreMG_MOVMAGT(r.seTrovato(), selettore);
}

Lettura<QString> valoreMG_MOVMAGT(const std::optional<QSqlRecord>& riga, qint16 selettore) {
    if (!riga)
        return {Esito::kNonTrovato, QStringLiteral("")};
    const QSqlRecord& testa = *riga;
    return valoreMG_MOVMAGT(
        [&testa](const char* nome) { return testa.value(QString::fromLatin1(nome)); }, selettore);
}

// Esito 0 here means that the movement exists, not that the field is filled: an empty column or an
// unknown selector gives "" with the same outcome. The column function is asked only for the
// columns the selector needs, for some of them twice.
Lettura<QString> valoreMG_MOVMAGT(const std::function<QVariant(const char* nome)>& colonna,
                                  qint16 selettore) {
    auto tagliata = [&colonna](const char* nome) {
        return taglia(ValoriHost::testoItaliano(colonna(nome)));
    };
    // Characters of des_campo_libero1, 1-based, trimmed.
    auto libero1 = [&colonna](qsizetype da, qsizetype quanti) {
        return taglia(
            ValoriHost::parte(ValoriHost::testoItaliano(colonna("des_campo_libero1")), da, quanti));
    };
    // Number 12 with series A gives "12/A", and "12" alone when the series is blank.
    auto numeroESerie = [&tagliata]() {
        QString testo = tagliata("Des_Num_Doc");
        const QString serie = tagliata("sig_serie_doc");
        if (!serie.isEmpty())
            testo += u'/' + serie;
        return testo;
    };

    QString valore;
    switch (selettore) {
    case 1:
        valore = tagliata("Des_Num_Doc");
        break;
    case 2:
        valore = tagliata("sig_serie_doc");
        break;
    case 3:
        valore = numeroESerie();
        break;
    case 4:
        valore = tagliata("ind_clifor_c");
        break;
    case 5:
        valore = tagliata("cod_clifor_c");
        break;
    case 6:
        valore = tagliata("cod_tipodoc");
        break;
    case 7:
        valore = ValoriHost::testoData(colonna("Dat_Doc"));
        break;
    case 8:
        valore = tagliata("cod_anagra_div");
        break;
    // A document 12 of series A and type FT without a date gives "12/A Tipo Doc FT"; a date goes
    // in between, after " del ". The type label is added even when the type is empty.
    case 9: {
        valore = numeroESerie();
        const QString data = ValoriHost::testoData(colonna("Dat_Doc"));
        if (!data.isEmpty())
            valore += QStringLiteral(" del ") + data;
        valore += QStringLiteral(" Tipo Doc ") + ValoriHost::testoItaliano(colonna("cod_tipodoc"));
        break;
    }
    case 10:
    case 22:
        valore = tagliata("des_campo_libero1");
        break;
    case 11:
        valore = tagliata("ora_movimento");
        break;
    // Selectors 12 to 17 cut des_campo_libero1 at fixed positions: 1-21, 22-43, 44-45, 46-55, then
    // 64 for selector 16 and 56-63 for selector 17. The pieces adjoin, so a change of one width
    // moves those after it.
    case 12:
        valore = libero1(1, 21);
        break;
    case 13:
        valore = libero1(22, 22);
        break;
    case 14:
        valore = libero1(44, 2);
        break;
    case 15:
        valore = libero1(46, 10);
        break;
    // A Null column gives "", but a filled one whose character 64 is blank gives "1".
    case 16:
        if (!nullo(colonna("des_campo_libero1"))) {
            valore = libero1(64, 1);
            if (valore.isEmpty())
                valore = QStringLiteral("1");
        }
        break;
    case 17:
        valore = libero1(56, 8);
        break;
    case 20:
        valore = tagliata("des_campo_libero2");
        break;
    case 21:
        valore = tagliata("des_campo_libero3");
        break;
    default:
        break;
    }
    return {Esito::kTrovato, valore};
}

Lettura<QString> Leggi_VN_DOCUMENTO(const ContestoHost& contesto, qint16 selettore,
                                    qint32 prg_movimento) {
    struct Colonna {
        const char* nome;
        // Whether a Null column is answered as not found; when false it counts as found, with "".
        bool provaNull;
    };
    // Indexed by the selector itself: the two empty entries at the start keep cod_vettore_1 at 2.
    // The range check below must follow the length of this table.
    static const Colonna kColonne[] = {
        {nullptr, false},
        {nullptr, false},
        {"cod_vettore_1", true},
        {"dat_iniz_trasp", true},
        {"des_ora_iniz_trasp", true},
        {"cdn_appalto", true},
        {"des_cau_trasp_lib", true},
        {"num_tot_colli", true},
        {"des_asp_beni_lib", true},
        {"qta_peso_lordo_kg", false},
        {"qta_peso_netto_kg", false},
        {"cod_caurit", true},
        {"val_ritenuta", false},
        {"val_bollo_ese", false},
        {"Cod_agenzia_azi", true},
        {"Cod_Iva", true},
        {"Cod_Pag", true},
        {"val_tot_iva", false},
        {"des_annotazioni", true},
        {"prg_elab_diff", true},
    };
    const auto r = contesto.azienda.primaRiga(
        QStringLiteral("SELECT * FROM VN_DOCUMENTO WHERE prg_movimento = ?"), {prg_movimento});
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_VN_DOCUMENTO"), r.errore,
                                         QStringLiteral(""));
    if (!r.valore)
        return {Esito::kNonTrovato, QStringLiteral("")};
    // Selector 1 asks only whether the document exists, so no column is read.
    if (selettore == 1)
        return {Esito::kTrovato, QStringLiteral("")};
    // Keeps the index inside kColonne and away from its nameless entries. An unknown selector is
    // not found here even though the document exists.
    if (selettore < 2 || selettore > 19)
        return {Esito::kNonTrovato, QStringLiteral("")};

    const Colonna& c = kColonne[selettore];
    const QVariant v = r.valore->value(QString::fromLatin1(c.nome));
    if (nullo(v))
        return {c.provaNull ? Esito::kNonTrovato : Esito::kTrovato, QStringLiteral("")};
    const QString testo = selettore == 3 ? ValoriHost::testoData(v) : ValoriHost::testoItaliano(v);
    return {Esito::kTrovato, testo};
}

// Each step asks for the earliest movement date from da on and restarts from the day after it, so
// days without movements cost no query. From the 1st to the 31st with movements on the 5th and the
// 20th, three queries run: they find the 5th, the 20th and nothing.
DbError scorriGiorniMovimenti(Db& db, const QDate& dal, const QDate& al,
                              const std::function<bool(const QDate& giorno)>& perGiorno) {
    if (!dal.isValid() || !al.isValid())
        return {};
    // The end is exclusive, so a movement on the last day still counts if its date carries a time.
    // With al before dal the loop does not start.
    const QDate dopoFine = al.addDays(1);
    for (QDate da = dal; da < dopoFine;) {
        const auto prossimo = db.scalare(QStringLiteral("SELECT MIN(dat_movimento) FROM "
                                                        "MG_MOVMAGT WHERE dat_movimento >= ? "
                                                        "AND dat_movimento < ?"),
                                         {da, dopoFine});
        if (!prossimo.ok())
            return prossimo.errore;
        if (!prossimo.valore || prossimo.valore->isNull())
            return {};
        const QDate giorno = Db::data(*prossimo.valore);
        // A day before da would send the loop backwards over the same dates, so it ends the walk
        // with an error.
        if (!giorno.isValid() || giorno < da)
            return DbError::proprio(QStringLiteral("Data di movimento non valida: ") +
                                    Db::testo(*prossimo.valore));
        // The callback ends the walk early by returning false, which is not an error.
        if (!perGiorno(giorno))
            return {};
        da = giorno.addDays(1);
    }
    return {};
}
