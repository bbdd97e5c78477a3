/*
 * Works out what the definition editor needs from one string of two-digit codes, kept in the order
 * of ticking, without touching a widget. Ticks and unticks both pass through the removal of a
 * code, so a code stands in the string at most once after either. The saving checks read the same
 * string as a set, and the saved definition takes its widths in the string's order.
 */
#include "prints/parametric/windows/SelezioneCampiStampa.h"

#include <QSet>

namespace SelezioneCampiStampa {

namespace {

QSet<int> codiciSelezionati(const QString& campiSel) {
    const DefinizioneStampa d{QString(), campiSel, QString(), std::nullopt};
    QSet<int> codici;
    for (int k = 0; k < d.numeroColonne(); ++k)
        codici.insert(d.codice(k));
    return codici;
}

} // namespace

// Reads the string in steps of two, so "01" is matched only at a pair boundary: code 1 taken out
// of "001012" leaves it whole.
QString Cerca_Index(const QString& campi, int codice) {
    const QString cercato = dueCifre(codice);
    QString resto;
    for (qsizetype p = 0; p + 1 < campi.size(); p += 2) {
        const QString pezzo = campi.mid(p, 2);
        if (pezzo != cercato)
            resto += pezzo;
    }
    return resto;
}

Spunta spunta(const QString& campiSel, int codice, bool spuntata) {
    if (!spuntata)
        return {true, Cerca_Index(campiSel, codice)};
    // The code is removed before the limit is tested, so ticking one already present moves it to
    // the end even in a full row.
    const QString senza = Cerca_Index(campiSel, codice);
    if (senza.size() / 2 >= kMassimoColonneStampa)
        return {false, campiSel};
    return {true, senza + dueCifre(codice)};
}

QString pannelloSelezioni(int codice, const QString& campiSel) {
    QString testo = dueCifre(codice) + QStringLiteral(" - Selezioni Correnti:");
    for (qsizetype p = 0; p + 1 < campiSel.size(); p += 2)
        testo += campiSel.mid(p, 2) + QLatin1Char('-');
    return testo;
}

Larghezza larghezzaInUscita(const QString& testo) {
    // "5" gives "05" and "12" stays "12". An empty box, text that is no number, and "100", whose
    // last two characters are "00", all fall back to "01" with zero set.
    const QString due = (QStringLiteral("0") + testo).right(2);
    if (due.toInt() == 0)
        return {QStringLiteral("01"), true};
    return {due, false};
}

QString listinoSalvato(const QString& testo) {
    return (QStringLiteral("000") + testo).right(3);
}

std::optional<Rifiuto> controllaSalvataggio(const QString& nome, const QString& campiSel) {
    if (nome.isEmpty())
        return Rifiuto{QStringLiteral("L'intestazione della Stampa non può essere nulla"), -1};
    if (campiSel.isEmpty())
        return Rifiuto{QStringLiteral("Occorre selezionare almeno un campo in stampa"), 0};
    const QSet<int> c = codiciSelezionati(campiSel);
    // Codes 35 and 36 are satisfied by any of the lists 30 to 34, whereas code 42 below accepts
    // only list 30.
    const bool listino =
        c.contains(30) || c.contains(31) || c.contains(32) || c.contains(33) || c.contains(34);
    if ((c.contains(35) || c.contains(36)) && !listino)
        return Rifiuto{QStringLiteral("La selezione degli Sconti sul listini e/o % Ricarico "
                                      "Presunto sono ammesse solo in presenza di un listino "
                                      "selezionato"),
                       36};
    if (c.contains(41) && !c.contains(85))
        return Rifiuto{QStringLiteral("La selezione del valore merce da Contratto va abbinata "
                                      "alla selezione del <Valore scarichi clienti> della riga"),
                       85};
    if (c.contains(42) &&
        !(c.contains(84) && c.contains(85) && (c.contains(93) || c.contains(22) || c.contains(30))))
        return Rifiuto{QStringLiteral("La selezione del <Costo del Venduto> va abbinata alla "
                                      "selezione  degli <Scarichi Clienti>, <Valore Scarichi> "
                                      "e di uno dei seguenti elementi:<Ultimo Costo Acq>, "
                                      "<Costo Standard>, <Listino>"),
                       22};
    return std::nullopt;
}

DefinizioneStampa definizioneSalvata(const QString& nome, const QString& campiSel,
                                     const std::function<QString(int)>& larghezzaDi,
                                     const std::array<QString, kListiniStampa>& listini) {
    // riga_fil starts as an empty string and not as nullopt, because the loop over the lists
    // appends through it. An empty box adds "000".
    DefinizioneStampa d{nome, campiSel, QString(), QString()};
    for (int k = 0; k < d.numeroColonne(); ++k)
        d.len_campi += larghezzaDi(d.codice(k));
    for (const QString& listino : listini)
        *d.riga_fil += listinoSalvato(listino);
    return d;
}

} // namespace SelezioneCampiStampa
