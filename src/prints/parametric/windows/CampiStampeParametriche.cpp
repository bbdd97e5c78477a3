/*
 * Checks and normalises what is typed in the print window, from text to text, without touching
 * widgets or stored state. A refused condition comes back as a message with an empty testo.
 */
#include "prints/parametric/windows/CampiStampeParametriche.h"

#include "platform/ConversioniNumeriche.h"

#include <algorithm>

namespace StampeParametriche {

QString codiceSeiCifre(const QString& testo) {
    // "42" becomes "00000042", whose last six characters are "000042"; an empty text gives
    // "000000".
    return (QStringLiteral("000000") + testo).right(6);
}

bool ricercaPerNome(const QString& testo) {
    return ConversioniNumeriche::numeroIniziale(testo) == 0.0;
}

QString codiceAnagraficaDaLinea(const QString& linea) {
    const qsizetype barra = linea.indexOf(u'|');
    if (barra < 0)
        return linea;
    // In "000123 | Name" the bar is at 7, so the code is the first 6 characters. A bar at 0 would
    // ask for left(-1), which returns the whole line; max makes it an empty code.
    return linea.left(std::max<qsizetype>(barra - 1, 0));
}

QString nomeAnagraficaDaLinea(const QString& linea) {
    // The 3 skips " | ": in the same line the name starts at 6 + 3 = 9. A line without a bar is
    // all code and has no name.
    return linea.mid(codiceAnagraficaDaLinea(linea).size() + 3);
}

EsitoCondizione verificaCondizioneEsistenza(const QString& testo) {
    EsitoCondizione esito;
    const QString condizione = testo.trimmed().toLower();
    const QChar primo = condizione.isEmpty() ? QChar() : condizione.front();
    if (condizione.isEmpty() || !QStringLiteral("=<>d").contains(primo)) {
        esito.messaggio = QStringLiteral("Valori ammessi su prima posizione: '<', '=' ,'>', 'd'.");
        return esito;
    }
    const QString resto = condizione.mid(1);
    if (resto.isEmpty()) {
        esito.messaggio =
            primo == u'd'
                ? QStringLiteral("Valore ammesso dalla 2^ posizione: data nel formato ggmmaaaa.")
                : QStringLiteral("Valori ammessi su 2^ posizione: numero da 0 a 99.");
        return esito;
    }
    if (primo == u'd' && resto.size() != 8) {
        esito.messaggio = QStringLiteral("la data deve essere nel formato <ggmmaaaa>.");
        return esito;
    }
    esito.testo = condizione;
    return esito;
}

QString tipoCliForNormale(const QString& testo) {
    const QString tipo = testo.toUpper().trimmed();
    if (tipo.isEmpty() || tipo == QStringLiteral("C") || tipo == QStringLiteral("F"))
        return tipo;
    return QStringLiteral("C");
}

QString tipoAgenteNormale(const QString& testo) {
    const QString tipo = testo.toUpper();
    if (tipo == QStringLiteral("N") || tipo == QStringLiteral("A") || tipo == QStringLiteral("C"))
        return tipo;
    return QStringLiteral("A");
}

bool annoRifiutato(const QString& testo) {
    return !testo.isEmpty() && ConversioniNumeriche::numeroIniziale(testo) < 2000;
}

QString didascaliaEsercizioPrecedente(const QString& anno) {
    return QStringLiteral("Stampa Anche Esercizio ") +
           QString::number(static_cast<qint64>(ConversioniNumeriche::numeroIniziale(anno)) - 1);
}

QString formatoDaCodice(const QString& codice) {
    const auto numero = ConversioniNumeriche::numeroDecimale(codice.trimmed());
    if (!numero)
        return QString();
    QString testo = QString::number(*numero, 'f', 6);
    // The loop stops at the point, so "10.000000" ends as "10" and keeps its own zero, while
    // "1.500000" ends as "1,5".
    while (testo.endsWith(u'0'))
        testo.chop(1);
    if (testo.endsWith(u'.'))
        testo.chop(1);
    return testo.replace(u'.', u',');
}

} // namespace StampeParametriche
