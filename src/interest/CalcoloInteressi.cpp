/*
 * Turns one instalment of the list into late-payment interest and keeps the list's totals in step
 * with it. Scorpora_Riga copies a line of the model into the Cal_Int texts; in mode 0 it goes on
 * to Calcola_Interessi, which works out the interest, writes it back to the line and ends in
 * Ricalcola_Totali. The shared state is the CampiInteressi passed by reference, so its dates in DT
 * and its rate parameter must be filled in before a calculation.
 */
#include "interest/CalcoloInteressi.h"

#include "core/DecimaleFisso.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "platform/ConversioniNumeriche.h"

#include <QDate>

#include <cmath>

namespace {

// The days between two dd/mm/yyyy texts; 0 when either holds no date.
qint64 giorniTraDateInteressi(const QString& da, const QString& a) {
    const QDate inizio = CampoData::dataDelTesto(da);
    const QDate fine = CampoData::dataDelTesto(a);
    // Negative when the second date comes before the first.
    return inizio.isValid() && fine.isValid() ? inizio.daysTo(fine) : 0;
}

// An amount of the list in the Italian form; 0 when it is no number.
Importo importoDelTesto(const QString& testo) {
    return Importo::daTestoItaliano(testo).value_or(Importo{});
}

} // namespace

// Fields 7, 14 and 15, the totals, are left alone; Ricalcola_Totali maintains them.
void Pulisci_Campi_Input(CampiInteressi& campi) {
    for (int i = 1; i <= 6; ++i)
        campi.Cal_Int[i].clear();
    campi.Cal_Int[13] = QStringLiteral("0");
}

int divisoreAnno(const QString& dataDocumento) {
    bool ok = false;
    // An empty date leaves slashes or blanks in the last four characters, toInt fails, and the
    // resulting 0 makes the interest "0".
    const int anno = senzaBlanchi(dataDocumento).right(4).toInt(&ok);
    if (!ok || anno < 1 || anno > 9999)
        return 0;
    return static_cast<int>(QDate(anno, 1, 1).daysTo(QDate(anno, 12, 31)));
}

QString interesseMora(const QString& importo, qint64 giorni, const QString& tasso, int divisore) {
    if (divisore == 0)
        return QStringLiteral("0");
    // amount × days × rate (to four decimals) / (divisor × 100)
    const auto tassoScalato = DecimaleFisso<4>::daTestoItaliano(tasso).value_or(DecimaleFisso<4>{});
    // 1000,00 for 30 days at 8 with divisor 364 gives 240000 / 36400 = 6,593..., hence "6,59".
    // Dividing last means the result is rounded once.
    const auto numeratore =
        importoDelTesto(importo).per(DecimaleFisso<0>::intero(giorni)).per(tassoScalato);
    const auto interesse =
        Importo::quoziente(numeratore, DecimaleFisso<0>::intero(qint64{divisore} * 100));
    return interesse.value_or(Importo{}).testo();
}

qint64 giorniDelCampo(const QString& testo) {
    return static_cast<qint64>(ConversioniNumeriche::numeroIniziale(testo));
}

qint16 Scorpora_Riga(CampiInteressi& campi, ModelloScadenze& modello, int indice, qint16 modo,
                     qint32 giorniGia, QString& rifiuto) {
    rifiuto.clear();
    Pulisci_Campi_Input(campi);
    const ScadenzaInteressi& s = modello.riga(indice);
    campi.Cal_Int[10] = senzaBlanchi(s.dataScadenza);
    // Here the days run to the collection date of the line. DT[2] keeps that date after the call,
    // so a caller needing the original must pass a copy.
    if (campi.Tipo_Partite == 1)
        campi.DT[2] = senzaBlanchi(s.dataIncasso);
    // Reversed dates are compared because dd/mm/yyyy text would sort by day first. A refusal
    // leaves fields 1 to 6 empty and the line unchanged.
    if (modo == 0 && dataRovesciata(campi.Cal_Int[10]) > dataRovesciata(campi.DT[2])) {
        rifiuto = kScadenzaSuccessiva;
        return 1;
    }
    campi.Cal_Int[1] = s.testoImporto();
    campi.Cal_Int[11] = senzaBlanchi(s.numeroFattura);
    campi.Cal_Int[12] = senzaBlanchi(s.dataFattura);
    // Stored values are taken without recalculating, so document rows carry the figures held in
    // the list; fields 2 and 3 stay empty.
    if (modo == 1) {
        campi.Cal_Int[4] = senzaBlanchi(s.giorniCalcolati);
        campi.Cal_Int[5] = senzaBlanchi(s.tasso);
        campi.Cal_Int[6] = senzaBlanchi(s.interesse);
        return 0;
    }
    campi.Cal_Int[2] = QString::number(giorniTraDateInteressi(campi.Cal_Int[10], campi.DT[2]));
    campi.Cal_Int[3] = QString::number(giorniGia);
    // Days already charged are taken off: 30 days late with 10 charged leaves 20.
    campi.Cal_Int[4] =
        QString::number(giorniDelCampo(campi.Cal_Int[2]) - giorniDelCampo(campi.Cal_Int[3]));
    campi.Cal_Int[5] = campi.parametri.valori[ParametriInteressi::kTasso];
    Calcola_Interessi(campi, modello, indice);
    return 0;
}

void Calcola_Interessi(CampiInteressi& campi, ModelloScadenze& modello, int indice) {
    // One divisor, from the year of the document date, serves the whole period even when it
    // crosses a year end.
    const int divisore = divisoreAnno(campi.DT[1]);
    campi.Cal_Int[6] = QStringLiteral("0");
    const qint64 giorni = giorniDelCampo(campi.Cal_Int[2]) - giorniDelCampo(campi.Cal_Int[3]);
    campi.Cal_Int[4] = QString::number(giorni);
    if (!senzaBlanchi(campi.Cal_Int[1]).isEmpty() && divisore != 0)
        campi.Cal_Int[6] = interesseMora(campi.Cal_Int[1], giorni, campi.Cal_Int[5], divisore);
    campi.Cal_Int[13] = QString::number(giorniTraDateInteressi(campi.Cal_Int[12], campi.DT[2]));
    if (indice >= 0 && indice < modello.conteggio()) {
        // Charged days plus those of this calculation; giorniAddebito later subtracts
        // giorniCalcolati from this sum to recover the days charged before.
        const QString totali =
            QString::number(giorniDelCampo(campi.Cal_Int[3]) + giorniDelCampo(campi.Cal_Int[4]));
        modello.modifica(indice, [&](ScadenzaInteressi& s) {
            s.giorniCalcolati = campi.Cal_Int[4];
            s.tasso = campi.Cal_Int[5];
            s.interesse = campi.Cal_Int[6];
            s.giorniTotali = totali;
            s.giorniDallaFattura = campi.Cal_Int[13];
        });
    }
    Ricalcola_Totali(campi, modello, modello.conteggio());
}

void Ricalcola_Totali(CampiInteressi& campi, const ModelloScadenze& modello, int conteggio) {
    campi.Cal_Int[7] = QStringLiteral("0");
    campi.Cal_Int[14] = QStringLiteral("0");
    Importo totale;
    qint64 sommaGiorni = 0;
    qint64 n = 0;
    for (int i = 0; i < conteggio && i < modello.conteggio(); ++i) {
        const ScadenzaInteressi& s = modello.riga(i);
        qint64 giorni = 0;
        if (campi.Ricerca_In_Corso)
            giorni = giorniTraDateInteressi(s.dataFattura,
                                            campi.Tipo_Partite == 1 ? s.dataIncasso : campi.DT[2]);
        else
            giorni = giorniDelCampo(s.giorniDallaFattura);
        // Lines with zero days stay out of the average: 30, 0 and 45 give 75 / 2, stored as 37.
        if (giorni != 0) {
            ++n;
            sommaGiorni += giorni;
        }
        const Importo interesse = importoDelTesto(s.interesse);
        // The same lines that righeDaAddebitare leaves out are skipped here, though their days
        // still count in the average.
        if (!s.caricata() && !interesse.zero())
            totale += interesse;
    }
    campi.Cal_Int[7] = totale.testo();
    if (n == 0)
        return;
    // floor rounds down for negative sums too: -7 over 2 gives -4, where integer division would
    // give -3.
    const qint64 media =
        static_cast<qint64>(std::floor(static_cast<double>(sommaGiorni) / static_cast<double>(n)));
    campi.Cal_Int[14] = QString::number(media);
    campi.Cal_Int[15] = QString::number(n);
}

bool escludibile(const ScadenzaInteressi& s) {
    return !importoDelTesto(s.interesse).zero() || giorniDelCampo(s.giorniDallaFattura) != 0;
}

void escludiScadenza(CampiInteressi& campi, ModelloScadenze& modello, int indice) {
    // The line is reset first because Ricalcola_Totali reads the values stored in the model.
    modello.modifica(indice, [](ScadenzaInteressi& s) { s.azzeraCalcolo(); });
    Pulisci_Campi_Input(campi);
    Ricalcola_Totali(campi, modello, modello.conteggio());
}
