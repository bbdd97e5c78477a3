#include "hostdocs/ListatoControllo.h"

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "platform/Dialoghi.h"

namespace {

// The last argument cuts a longer text, so a title never pushes the following columns away from
// their dashes.
QString colonnaListato(const QString& testo, int larghezza) {
    return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

QString dueCifreListato(int n) {
    // right(2) keeps an entry at two characters, so the joined list can be split by position: 4
    // gives "04".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')).right(2);
}

QString testoErroreListato(const QString& routine, int numero, const QString& descrizione) {
    return QStringLiteral("Si è verificato un errore nella Sub ") + routine +
           QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:") + kACapo +
           QString::number(numero) + QLatin1Char('-') + descrizione;
}

} // namespace

ListatoControllo::ListatoControllo(StatoStampa& stampa, FormaListato forma, QChar separatore)
    : stampa_(stampa), forma_(std::move(forma)), separatore_(separatore) {}

QString ListatoControllo::codici() const {
    QString r;
    for (const ColonnaListato& c : forma_.colonne)
        r += dueCifreListato(c.codice);
    return r;
}

QString ListatoControllo::larghezze() const {
    QString r;
    for (const ColonnaListato& c : forma_.colonne)
        r += dueCifreListato(c.larghezza);
    return r;
}

void ListatoControllo::Intestazione() {
    righe_.fill(QString());
    for (const ColonnaListato& c : forma_.colonne) {
        const QString trattini(c.larghezza, QLatin1Char('-'));
        righe_[4] += trattini + separatore_;
        righe_[5] += colonnaListato(c.titolo1, c.larghezza) + separatore_;
        righe_[6] += colonnaListato(c.titolo2, c.larghezza) + separatore_;
        righe_[7] += trattini + separatore_;
    }
    righe_[3] = forma_.riga4;
    // With no lines left, the first Stampa_Riga prints the heading.
    cr_ = 0;
    intestazioneFatta_ = false;
}

void ListatoControllo::scrivi(const QString& linea, const QString& routine) {
    if (const auto errore = Scrive_Riga_Dispositivo(stampa_, linea))
        stampa_.dialoghi.critico(testoErroreListato(routine, errore->numero, errore->descrizione));
}

void ListatoControllo::Stampa_Riga(const QString& linea) {
    const qint16 dispositivo = stampa_.dispositivo.Dispositivo_Stampa;
    if (dispositivo == Dispositivo::Excel && linea == riga(5))
        return;
    --cr_;
    if (cr_ < 0) {
        Stampa_Intestazione();
        // The heading has just reset the count; the line about to be printed is taken off it.
        --cr_;
    }
    scrivi(linea, QStringLiteral("Stampa_Riga"));
}

void ListatoControllo::Stampa_Intestazione() {
    const qint16 dispositivo = stampa_.dispositivo.Dispositivo_Stampa;
    const ParametriStampante& p = stampa_.parametri;
    const int lunghezza = p.Righe_Pagina > 0 ? p.Righe_Pagina : kRigheVerticalePredefinite;
    if (dispositivo == Dispositivo::Excel && intestazioneFatta_) {
        // A workbook has one heading; later calls just refill the count.
        cr_ = lunghezza + 1;
        return;
    }
    const QString routine = QStringLiteral("Stampa_Intestazione");
    if (intestazioneFatta_ && dispositivo == Dispositivo::Stampa) {
        scrivi(QString(), routine);
        if (const auto errore = stampa_.stampante().nuovaPagina())
            stampa_.dialoghi.critico(
                testoErroreListato(routine, errore->numero, errore->descrizione));
    } else {
        intestazioneFatta_ = true;
    }
    for (int i = 0; i < p.Margine_Superiore; ++i)
        scrivi(QString(), routine);
    int scritte = 0;
    for (int n = 1; n <= 8; ++n) {
        if (riga(n).isEmpty())
            continue;
        ++scritte;
        scrivi(riga(n), routine);
    }
    // With 66 lines, no margins and five heading lines, 66 - 5 - 4 leaves 57 lines for the page.
    cr_ = lunghezza - scritte - p.Margine_Superiore - p.Margine_Inferiore - 4;
}

void ListatoControllo::righeFinali(const QStringList& centrali) {
    const QString chiusura = riga(forma_.rigaChiusura);
    Stampa_Riga(chiusura);
    for (const QString& linea : centrali)
        Stampa_Riga(linea);
    Stampa_Riga(chiusura);
    if (!forma_.notaFinale.isEmpty())
        Stampa_Riga(forma_.notaFinale);
}
