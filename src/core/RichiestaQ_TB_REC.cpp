/*
 * Packs a vessel-table request into one fixed-width text and unpacks it again, so both functions
 * must keep the same widths in the same order: 4, 10, 10, 3, 10, 2 and 2 characters.
 */
#include "core/RichiestaQ_TB_REC.h"

#include "core/Formattazione.h"

namespace {

// Text that is not a whole number gives 0, the same as blank.
int posizione(const QString& testo) {
    return testo.trimmed().toInt();
}

// The last argument also cuts, so a value that is too long loses its tail instead of shifting
// every later column.
QString fisso(const QString& testo, qsizetype larghezza) {
    return testo.leftJustified(larghezza, u' ', true);
}

// Two digits at most: 7 gives "07", 123 gives "23".
QString dueCifre(int valore) {
    return QStringLiteral("%1").arg(valore, 2, 10, QLatin1Char('0')).right(2);
}

} // namespace

std::optional<RichiestaQ_TB_REC> leggiRichiestaQ_TB_REC(qint16 tipoLista, const QString& filtro) {
    RichiestaQ_TB_REC r;
    r.tipo = tipoLista;
    if (tipoLista == kRichiestaSoloCodice) {
        r.codice = filtro.trimmed();
        return r;
    }
    if (tipoLista != kRichiestaConPeriodo)
        return std::nullopt;
    if (filtro.isEmpty())
        return r;
    r.anno = parte(filtro, 1, 4).trimmed();
    r.dataInizio = parte(filtro, 5, 10);
    r.dataFine = parte(filtro, 15, 10);
    r.deposito = parte(filtro, 25, 3).trimmed();
    r.codice = parte(filtro, 28, 10).trimmed();
    r.posizioneOrigine = posizione(parte(filtro, 38, 2));
    r.posizioneCategoria = posizione(parte(filtro, 40, 2));
    return r;
}

QString scriviRichiestaQ_TB_REC(const RichiestaQ_TB_REC& r) {
    return fisso(r.anno, 4) + fisso(r.dataInizio, 10) + fisso(r.dataFine, 10) +
           fisso(r.deposito, 3) + fisso(r.codice, 10) + dueCifre(r.posizioneOrigine) +
           dueCifre(r.posizioneCategoria);
}
