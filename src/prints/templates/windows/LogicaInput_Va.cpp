#include "prints/templates/windows/LogicaInput_Va.h"

#include "platform/ConversioniNumeriche.h"

namespace LogicaInput_Va {

namespace {

// A number with "." as its decimal point, at least two decimals and its sign.
QString potereConSegno(double valore) {
    QString numero = QString::number(qAbs(valore), 'f', 6);
    while (numero.endsWith(u'0'))
        numero.chop(1);
    const qsizetype punto = numero.indexOf(u'.');
    if (punto < 0)
        numero += QStringLiteral(".00");
    else if (numero.size() - punto - 1 == 0)
        numero += QStringLiteral("00");
    else if (numero.size() - punto - 1 == 1)
        numero += u'0';
    return (valore < 0 ? u'-' : u'+') + numero;
}

} // namespace

Trasporto Calcola_Trasporto(const QString& sferaBase, const QString& cilindroBase) {
    Trasporto t;
    const QString cilindro = cilindroBase.trimmed();
    if (cilindro.startsWith(u'+'))
        t.cilindro = u'-' + cilindro.mid(1);
    else if (cilindro.startsWith(u'-') || cilindro.isEmpty())
        t.cilindro = u'+' + cilindro.mid(1);
    else
        t.cilindro = u'-' + cilindro;
    const double somma = ConversioniNumeriche::numeroIniziale(sferaBase) +
                         ConversioniNumeriche::numeroIniziale(cilindroBase);
    // Sums of quarters: no rounding noise reaches the text.
    t.sfera = potereConSegno(qRound64(somma * 1e6) / 1e6);
    return t;
}

RecordLente Prepara_Valori_Scambio(const std::array<QString, 7>& caselle, bool stampaRtf) {
    RecordLente r;
    if (caselle[4].isEmpty() && caselle[5].isEmpty()) {
        r.testo = QString(95, u' ');
        return r;
    }
    for (size_t k = 0; k < caselle.size(); ++k) {
        QString testo = caselle[k];
        if (k < 4 && testo.isEmpty() && !stampaRtf) {
            testo = kPotereVuoto;
            r.vuotiRiempiti[k] = true;
        }
        r.testo += testo.leftJustified(kLarghezzeLente[k], u' ', true);
    }
    return r;
}

IngressoLente leggiIngressoLente(const QString& valoreScambio) {
    IngressoLente i;
    i.conValori = valoreScambio.mid(95, 1) == QStringLiteral("@");
    if (!i.conValori) {
        i.filtroArticolo = valoreScambio.mid(95);
        return i;
    }
    int inizio = 0;
    for (size_t k = 0; k < i.caselle.size(); ++k) {
        i.caselle[k] = valoreScambio.mid(inizio, kLarghezzeLente[k]).trimmed();
        inizio += kLarghezzeLente[k];
    }
    i.filtroArticolo = valoreScambio.mid(96);
    return i;
}

QString sovrascriviPrompt(const QString& prompt, int modo, int lunghezza, int larghezza,
                          QChar carattere, bool cancella) {
    QString nuovo = prompt;
    int posizione = -1; // from 0
    QChar scritto;
    if (cancella) {
        if (lunghezza > 0) {
            posizione = modo + lunghezza - 1;
            scritto = u'#';
        }
    } else if (lunghezza < larghezza && carattere.unicode() >= 32) {
        posizione = modo + lunghezza;
        scritto = carattere;
    }
    if (posizione >= 0 && posizione < nuovo.size())
        nuovo[posizione] = scritto;
    return nuovo;
}

LineaArticolo leggiLineaArticolo(const QString& linea) {
    LineaArticolo l;
    const qsizetype barra = linea.indexOf(u'|');
    if (barra < 0)
        return l;
    l.valida = true;
    l.codice = linea.left(barra).trimmed();
    l.descrizione = linea.mid(barra + 1).trimmed();
    return l;
}

} // namespace LogicaInput_Va
