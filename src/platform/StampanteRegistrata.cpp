/*
 * Keeps what is printed in memory as one flat list of lines, each tagged with its document and
 * page, which pagine() sorts back into pages. A document opens with the first text or page change
 * and closes in fineDocumento(); a planted error is returned once, by the next call it is meant
 * for.
 */
#include "platform/StampanteRegistrata.h"

StampanteRegistrata::StampanteRegistrata() {
    impostaStampanti(
        {{QStringLiteral("Laser Ufficio"), QStringLiteral("HP LaserJet"), QStringLiteral("LPT1:")}},
        0);
    fonts_ = {QStringLiteral("Arial"), QStringLiteral("Courier New"),
              QStringLiteral("Times New Roman")};
}

void StampanteRegistrata::impostaStampanti(QList<InfoStampante> elenco, int corrente) {
    stampanti_ = std::move(elenco);
    corrente_ = corrente;
}

bool StampanteRegistrata::impostaCorrente(int indice) {
    if (indice < 0 || indice >= stampanti_.size())
        return false;
    corrente_ = indice;
    return true;
}

void StampanteRegistrata::impostaPosizione(double x, double y) {
    x_ = x;
    y_ = y;
}

std::optional<ErroreStampa> StampanteRegistrata::stampa(const QString& testo) {
    if (errore_) {
        std::optional<ErroreStampa> errore;
        // The swap empties errore_, so only one call fails. It returns before a document is opened
        // or a line recorded.
        errore.swap(errore_);
        return errore;
    }
    if (!aperto_) {
        aperto_ = true;
        ++documento_;
        pagina_ = 1;
    }
    righe_.append({testo, x_, y_, font_, documento_, pagina_, orientamento_});
    return std::nullopt;
}

std::optional<ErroreStampa> StampanteRegistrata::nuovaPagina() {
    if (!aperto_) {
        aperto_ = true;
        ++documento_;
        pagina_ = 1;
    }
    // A document opened here has page 1 already, so its first text lands on page 2.
    ++pagina_;
    x_ = 0;
    y_ = 0;
    return std::nullopt;
}

std::optional<ErroreStampa> StampanteRegistrata::fineDocumento() {
    x_ = 0;
    y_ = 0;
    // The document closes even when the planted error follows, but then it is not counted as
    // concluded.
    const bool aperto = aperto_;
    aperto_ = false;
    if (erroreFine_) {
        std::optional<ErroreStampa> errore;
        errore.swap(erroreFine_);
        return errore;
    }
    if (aperto)
        ++documentiConclusi_;
    return std::nullopt;
}

QList<QList<StampanteRegistrata::Riga>> StampanteRegistrata::pagine(int documento) const {
    QList<QList<Riga>> result;
    for (const Riga& riga : righe_) {
        if (riga.documento != documento)
            continue;
        // Pages without text become empty lists: a first line on page 3 gives three entries, two
        // of them empty. Blank pages after the last text do not appear.
        while (result.size() < riga.pagina)
            result.append(QList<Riga>());
        result[riga.pagina - 1].append(riga);
    }
    return result;
}

void StampanteRegistrata::sequenzaEscape(int codice) {
    Stampante::sequenzaEscape(codice);
    escape_.append(codice);
}

void StampanteRegistrata::impostaModoScala(int modo) {
    Stampante::impostaModoScala(modo);
    modiScala_.append(modo);
}
