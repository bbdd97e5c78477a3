/*
 * Builds the fixed-width text lines of a vessel's content list and the values shown beside it.
 * costruisciListaContenuto turns a finished scan and an optional saved balance into Voce records,
 * sorts them and hands out their lines together with the bulk warnings; usaSaldoSalvato tells
 * beforehand whether that balance applies. The total and the fill drawing are worked out apart
 * from the list, from plain numbers. The column positions of lineaMovimento are a contract,
 * because Visualizza_Movimento cuts the chosen line at them.
 */
#include "vessels/ContenutoRecipiente.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

// Pads on the left and then keeps the last characters, so the result has exactly larghezza
// characters: "7" in three columns gives two blanks and 7.
QString aDestra(const QString& testo, qsizetype larghezza) {
    return (QString(larghezza, u' ') + testo).right(larghezza);
}

QString aSinistra(const QString& testo, qsizetype larghezza) {
    return testo.leftJustified(larghezza, u' ', true);
}

struct Voce {
    QString chiave; // yyyymmdd + time
    qint32 movimento = 0;
    qint16 riga = 0;
    QString linea;
};

} // namespace

QString testoQuantita(double valore) {
    QString testo = ValoriHost::testoNumero(valore);
    // The cut works on the text, not on the number: 12,5 gets two zeros and keeps the first two
    // decimals, 12,50; 12,345 becomes 12,34; a whole 12 becomes 12,00.
    const qsizetype virgola = testo.indexOf(u',');
    if (virgola < 0)
        testo += QStringLiteral(",00");
    else
        testo = testo.left(virgola + 1) + (testo.mid(virgola + 1) + QStringLiteral("00")).left(2);
    return aDestra(testo, 8);
}

bool usaSaldoSalvato(const QString& dataSaldi, const QString& dataInizio) {
    const QDate saldi = QDate::fromString(dataSaldi.trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate inizio = QDate::fromString(dataInizio, QStringLiteral("yyyyMMdd"));
    // Calendar arithmetic carries the step over month and year ends, so a balance held on 31
    // December starts a period that begins on 1 January. A date that cannot be read gives false.
    return saldi.isValid() && inizio.isValid() && saldi.addDays(1) == inizio;
}

QString lineaMovimento(const MovimentoRecipiente& m, bool vino, bool mostraLotti) {
    const QString um =
        m.fuoriSfuso ? QStringLiteral("**") : (vino ? QStringLiteral("LT") : QStringLiteral("KG"));
    const QString movimento = QString::number(m.prg_movimento);
    const QString colonnaLotto = mostraLotti ? aSinistra(m.Cod_Lotto, 8) : aDestra(movimento, 8);
    // With a ten-character date the lot column starts at 46, the row number at 55 and the movement
    // number at 59; changing a width here means changing the offsets in Visualizza_Movimento too.
    return u'|' + m.dat_movimento.toString(QStringLiteral("dd/MM/yyyy")) + u'|' +
           aSinistra(m.ora_movimento, 5) + u'|' + aSinistra(m.Cod_Art, 13) + u'|' +
           aSinistra(m.segno, 1) + u'|' + um + u'|' + testoQuantita(m.quantita) + u'|' +
           colonnaLotto + u'|' + aDestra(QString::number(m.prg_movimento_riga), 3) + u'|' +
           aDestra(movimento, 8);
}

QString lineaSaldoPrecedente(const QString& dataSaldi, double saldo, bool vino) {
    const QDate data = QDate::fromString(dataSaldi.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // This line ends after 54 characters, before the row and movement columns, so
    // Visualizza_Movimento reads movement 0 from it and shows no detail.
    return u'|' + data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("|00:00|") +
           QStringLiteral("Saldo Preced.") + u'|' + (saldo > 0 ? u'+' : u'-') +
           (vino ? QStringLiteral("|LT|") : QStringLiteral("|KG|")) + testoQuantita(saldo) +
           QStringLiteral("|********");
}

QString avvisoSfuso(const MovimentoRecipiente& m, const QString& codice) {
    return QStringLiteral("Attenzione!! L'Articolo <") + m.Cod_Art +
           QStringLiteral("> su doc. n. ") + m.numeroDocumento + QStringLiteral(" del ") +
           m.Dat_Doc.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" è stato associato per errore al Contenitore <") + codice +
           QStringLiteral(">. Controllare!!");
}

ListaContenuto costruisciListaContenuto(const ScansioneRecipiente& scansione,
                                        const OpzioniListaContenuto& opzioni) {
    ListaContenuto lista;
    std::vector<Voce> voci;
    if (opzioni.saldoPrecedente) {
        const QDate data =
            QDate::fromString(opzioni.dataSaldi.trimmed(), QStringLiteral("dd/MM/yyyy"));
        // Movement 0 and time 00:00 give this entry the lowest place within its day, and the
        // descending sort puts it below that day's rows.
        voci.push_back(
            {data.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("00:00"), 0, 0,
             lineaSaldoPrecedente(opzioni.dataSaldi, *opzioni.saldoPrecedente, opzioni.vino)});
    }
    for (const MovimentoRecipiente& m : scansione.movimenti) {
        if (m.fuoriSfuso)
            lista.avvisi << avvisoSfuso(m, opzioni.codice);
        // Year first and a time of fixed width make the text order of the key the time order,
        // provided the hours have their leading zero: 08:30 sorts before 14:05.
        voci.push_back(
            {m.dat_movimento.toString(QStringLiteral("yyyyMMdd")) + aSinistra(m.ora_movimento, 5),
             m.prg_movimento, m.prg_movimento_riga,
             lineaMovimento(m, opzioni.vino, opzioni.mostraLotti)});
    }
    std::stable_sort(voci.begin(), voci.end(), [](const Voce& a, const Voce& b) {
        if (a.chiave != b.chiave)
            return a.chiave > b.chiave;
        if (a.movimento != b.movimento)
            return a.movimento > b.movimento;
        return a.riga > b.riga;
    });
    for (const Voce& v : voci)
        lista.linee << v.linea;
    return lista;
}

TotaleMostrato totaleMostrato(double totale, bool olio, bool saldiInKg, double densita,
                              double capacita) {
    TotaleMostrato t;
    const double arrotondato = Arrotonda_Due_Decimali(totale);
    auto numero = [](double v) {
        return ValoriHost::testoNumero(Arrotonda_Due_Decimali(v));
    };
    // Kilograms divided by the density give litres: 916 kg at 0,916 are 1000 litres. A density of
    // 0 gives 0 litres instead of a division by zero.
    auto litri = [densita](double kg) {
        return densita != 0 ? kg / densita : 0.0;
    };
    if (!olio) {
        t.Tot_LT = aDestra(numero(arrotondato), 8);
        t.Um_C = QStringLiteral("LT");
    } else if (saldiInKg) {
        t.Um_C = QStringLiteral("Kg");
        t.tooltipCapacita =
            QStringLiteral("Capacità del Contenitore in Kg. Pari a Lt:") + numero(litri(capacita));
        t.Tot_LT = aDestra(numero(arrotondato), 8);
        // The litres come from the unrounded total, so rounding happens once, after the division.
        t.tooltipTotale = QStringLiteral("Pari a Lt ") + numero(litri(totale));
    } else {
        t.Um_C = QStringLiteral("Lt");
        t.Tot_LT = aDestra(numero(litri(totale)), 8);
        t.tooltipTotale = QStringLiteral("Pari a Kg ") + numero(arrotondato);
    }
    return t;
}

DisegnoContenuto disegnoContenuto(double totale, double capacita, int altezzaPiena,
                                  const QString& codice, bool silenzioso) {
    DisegnoContenuto d;
    // The warning compares with the capacity rounded to a whole number: 99,6 counts as 100, so a
    // total of 100 raises none and 100,01 does.
    const double intera = std::round(capacita);
    d.riempimento = riempimentoVaso(totale, intera, altezzaPiena);
    if (totale > intera && !silenzioso)
        d.messaggio = QStringLiteral("Attenzione, la quantità inserita supera la capità del "
                                     "Contenitore selezionato <") +
                      codice + u'>';
    return d;
}
