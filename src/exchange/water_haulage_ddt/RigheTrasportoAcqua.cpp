/*
 * Turns the texts of a transport row into times, hours, prices and fixed-width strings, keeping no
 * state between calls. A typed time goes through formattaOra first, because oreDi and minutiDi
 * read fixed positions of "hh:mm"; oreTrasporto then gives the hours that fasceOrarie and
 * prezzoConChiamata take as text. Numbers pass through numero and testoNumero, so fields and
 * calculations share the decimal comma. The writer and the reader of the haulage data follow one
 * table of fields, and controllaCampi decides whether a row is complete.
 */
#include "exchange/water_haulage_ddt/RigheTrasportoAcqua.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"

#include <cmath>

namespace RigheAcqua {

namespace {

// "hh:mm" fills a block exactly, while a longer text loses its end: "123,45" is stored as "123,4".
// The width is part of the stored layout, so changing it would make existing rows unreadable to
// leggiDatiTrasporto.
constexpr int kBloccoTrasporto = 5;
// The fields of the haulage data (des_campo_libero1), block by block.
constexpr int kCampiDatiTrasporto[] = {CampoAcqua::OraCarico,      CampoAcqua::OraScarico,
                                       CampoAcqua::MetriCubi,      CampoAcqua::OreFeriali,
                                       CampoAcqua::OreFeriali + 1, CampoAcqua::OreFeriali + 2,
                                       CampoAcqua::OreFeriali + 3, CampoAcqua::Chiamata};

// An empty text passes too; formattaOra has already padded its text to four characters when it
// asks.
bool soloCifre(const QString& testo) {
    for (const QChar c : testo)
        if (!c.isDigit())
            return false;
    return true;
}

QString dueCifre(int valore) {
    return QStringLiteral("%1").arg(valore, 2, 10, QLatin1Char('0'));
}

// One column of the list line: the value, or blanks when it is Null (or, for a number, zero).
QString colonnaLineaAcqua(int codice, const QVariant& valore, qint16 larghezza, qint16 decimali,
                          Dialoghi& dialoghi) {
    if (valore.isNull() || !valore.isValid())
        return QString(larghezza, u' ');
    // Zero decimals marks a text column. The row number and the progressive take this path as
    // well, so the blanking of zeros further down does not apply to them.
    if (decimali == 0) {
        QString testo = valore.toString().trimmed();
        qint16 tipo = 0;
        return FormattaStringa(testo, tipo, larghezza, 0, dialoghi);
    }
    bool ok = false;
    const double numero = valore.toDouble(&ok);
    // A value that does not convert is reported and replaced by blanks of the full width, so the
    // columns after it keep their positions and the line is still completed.
    if (!ok) {
        dialoghi.critico(QStringLiteral("Si è verificato un errore sul campo ") +
                             QString::number(codice).prepend(u' ') +
                             QStringLiteral(" della Sub Prepara_Riga.L'elaboraz.ne riprende dal "
                                            "campo successivo:") +
                             kACapo + QString::number(kErroreTipoNonCorrispondente) + u'-' +
                             kDescrizioneTipoNonCorrispondente,
                         QString());
        return QString(larghezza, u' ');
    }
    if (numero == 0)
        return QString(larghezza, u' ');
    return colonnaNumericaDi(numero, larghezza, decimali);
}

} // namespace

std::optional<double> numero(const QString& testo) {
    const QString t = testo.trimmed();
    // A point is refused rather than read as a thousands or decimal sign: "1.5" and "1.234,5" both
    // give nullopt, while "1234,5" is read.
    if (t.isEmpty() || t.contains(u'.'))
        return std::nullopt;
    return ConversioniNumeriche::numeroItaliano(t);
}

QString testoNumero(double valore) {
    return ValoriHost::testoNumero(valore);
}

QString formattaOra(const QString& testo) {
    QString t = testo.trimmed();
    const qsizetype duePunti = t.indexOf(u':');
    // Removed before the length is tested, so "8:30" and "830" follow the same path: three digits,
    // then "0830".
    if (duePunti >= 0)
        t.remove(duePunti, 1);
    if (t.isEmpty())
        t = QStringLiteral("0000");
    if (t.size() == 3)
        t.prepend(u'0');
    else if (t.size() >= 4)
        t = t.right(4);
    else
        t = t.rightJustified(2, u'0') + QStringLiteral("00");
    if (!soloCifre(t))
        return QStringLiteral("00:00");
    int ore = t.left(2).toInt();
    // Minutes above 59 move to the next full hour instead of carrying the excess. This must come
    // before the check on the hour: "2375" becomes hour 24 here and only then falls back to
    // "00:00".
    if (t.mid(2, 2).toInt() > 59) {
        ++ore;
        t = dueCifre(ore) + QStringLiteral("00");
    }
    if (ore > 23)
        t = QStringLiteral("0000");
    return t.left(2) + u':' + t.mid(2, 2);
}

int oreDi(const QString& ora) {
    return ora.left(2).toInt();
}

int minutiDi(const QString& ora) {
    return ora.mid(3, 2).toInt();
}

QString oraScaricoControllata(const QString& carico, const QString& scarico) {
    // Equal hours pass whatever the minutes: loading "10:30" and unloading "10:15" stay as they
    // are. For that pair oreTrasporto gives "-0,25", and controllaCampi accepts no hours at or
    // below zero.
    return oreDi(carico) > oreDi(scarico) ? QStringLiteral("00:00") : scarico;
}

QString oreTrasporto(const QString& carico, const QString& scarico) {
    // Both times are counted in minutes from midnight and divided by 60.0 to keep the fraction:
    // "08:00" to "10:20" is 140 minutes, shown as "2,33".
    const int minuti =
        (oreDi(scarico) * 60 + minutiDi(scarico)) - (oreDi(carico) * 60 + minutiDi(carico));
    return testoNumero(Arrotonda_Due_Decimali(minuti / 60.0));
}

QString flagChiamata(const QString& testo) {
    // Blanks are not trimmed, so " s" counts as "NO". prezzoConChiamata compares with the exact
    // text "SI" and relies on this form.
    const QString t = testo.toUpper();
    if (t == QStringLiteral("S") || t == QStringLiteral("SI"))
        return QStringLiteral("SI");
    return QStringLiteral("NO");
}

std::array<QString, 4> fasceOrarie(int gruppo, const QString& ore) {
    std::array<QString, 4> fasce;
    fasce.fill(QStringLiteral("0"));
    if (gruppo >= 1 && gruppo <= 4)
        fasce[static_cast<std::size_t>(gruppo - 1)] = ore;
    return fasce;
}

std::optional<QString> prezzoConChiamata(const QString& flag, const QString& importoFisso,
                                         const QString& ore, const QString& prezzoListino) {
    if (flag != QStringLiteral("SI") || importoFisso.trimmed().isEmpty())
        return std::nullopt;
    const auto h = numero(ore);
    const auto importo = numero(importoFisso);
    const auto listino = numero(prezzoListino);
    // Hours at or below zero stop here, before they can become the divisor.
    if (!h || !importo || !listino || *h <= 0)
        return std::nullopt;
    // With amount "50", hours "2,5" and list price "60" this is (50 + 150) / 2,5 = "80", so price
    // times hours returns the whole amount. Starting from the list price, not from a price already
    // raised, keeps a repeated calculation from adding the amount twice.
    return testoNumero((*importo + *h * *listino) / *h);
}

// Cutting and then padding gives each block the same width, so block n starts at character 6n and
// the whole text is 47 characters long.
QString datiTrasporto(const CampiRigaAcqua& campi) {
    QStringList blocchi;
    for (const int campo : kCampiDatiTrasporto)
        blocchi << campi[static_cast<std::size_t>(campo)]
                       .left(kBloccoTrasporto)
                       .leftJustified(kBloccoTrasporto, u' ');
    return blocchi.join(u'|');
}

void leggiDatiTrasporto(const QString& dati, CampiRigaAcqua& campi) {
    qsizetype inizio = 0;
    for (const int campo : kCampiDatiTrasporto) {
        // Blocks are found by position and the "|" is skipped without being looked for. Data that
        // ends early leaves the remaining fields empty, so no value of a previously read row
        // survives in these eight.
        campi[static_cast<std::size_t>(campo)] = dati.mid(inizio, kBloccoTrasporto).trimmed();
        inizio += kBloccoTrasporto + 1;
    }
}

QString descrizioneTrasporto(const QString& data, const QString& ordine) {
    // The parts take 10, 15 and 10 characters, together the 35 of the description column in
    // Prepara_Riga.
    return data.left(10).leftJustified(10, u' ') + QStringLiteral("-Rif.Vs.Ordine ") +
           ordine.right(10).rightJustified(10, u' ');
}

QString Prepara_Riga(const ValoriLineaAcqua& v, Dialoghi& dialoghi) {
    // Column codes "000102030405", widths "031335080903".
    const QVariant descrizione =
        v.descrizione.isNull() ? QVariant() : QVariant(v.descrizione.toString().trimmed());
    // The entries hold references, so the local description must outlive the loop. The widths add
    // up to 71 and the six separators bring the line to 77; the position in the table is also the
    // column code shown in an error message.
    const struct {
        const QVariant& valore;
        qint16 larghezza;
        qint16 decimali;
    } colonne[] = {{v.numRiga, 3, 0},  {v.articolo, 13, 0}, {descrizione, 35, 0},
                   {v.quantita, 8, 2}, {v.prezzo, 9, 6},    {v.prgRiga, 3, 0}};
    QString linea;
    int codice = 0;
    for (const auto& c : colonne)
        linea += colonnaLineaAcqua(codice++, c.valore, c.larghezza, c.decimali, dialoghi) + u'|';
    return linea;
}

QString controllaCampi(const CampiRigaAcqua& campi) {
    using namespace CampoAcqua;
    const auto campo = [&campi](int i) {
        return campi[static_cast<std::size_t>(i)];
    };
    // Catches the empty text and a plain "0"; whether the text is a number at all is tested
    // separately by the callers.
    const auto vuotoOZero = [&](int i) {
        return campo(i).isEmpty() || campo(i) == QStringLiteral("0");
    };
    if (campo(Articolo).isEmpty())
        return QStringLiteral("Occorre indicare l'articolo da Fatturare");
    if (vuotoOZero(MetriCubi) || !numero(campo(MetriCubi)))
        return QStringLiteral("Occorre indicare la quantità di Acqua Trasportata");
    const auto ore = numero(campo(Ore));
    // The test for a missing number comes before the comparison, since an empty optional must not
    // be dereferenced.
    if (vuotoOZero(Ore) || !ore || *ore <= 0)
        return QStringLiteral("Occorre indicare le ore da fatturare");
    if (vuotoOZero(PrezzoOrario) || !numero(campo(PrezzoOrario)))
        return QStringLiteral("Occorre indicare il prezzo unitario della fornitura");
    const struct {
        int indice;
        const char* didascalia;
    } facoltativi[] = {{Km, "KM"}, {OreMezzo, "Ore"}, {Carburante, "Carb."}};
    // These three may stay empty, but a filled one must be readable by numero: "12.5" is refused
    // for its point, "12,5" passes.
    for (const auto& f : facoltativi)
        if (!campo(f.indice).isEmpty() && !numero(campo(f.indice)))
            return QStringLiteral("Il valore del campo <") + QString::fromLatin1(f.didascalia) +
                   QStringLiteral("> non è un numero.");
    return {};
}

} // namespace RigheAcqua
