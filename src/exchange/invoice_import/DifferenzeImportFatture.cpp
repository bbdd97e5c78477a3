/*
 * Supplies the import frame with the captions, range labels, parameter names and choices of the
 * invoice window, along with the message for a range that crosses two financial years. The
 * function holds no logic and no state of a run; it hands out one constant set of values.
 */
#include "exchange/invoice_import/DifferenzeImportFatture.h"

const CorniceImport::Differenze& differenzeImportFatture() {
    using Lascia = CorniceImport::Lascia;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers share the same object.
    static const CorniceImport::Differenze d{
        .didascalia = QStringLiteral("Importazione FATTURE su q/ da Procedura Esterna"),
        .didascaliaParametri = QStringLiteral("Parametri definizione Origine dati"),
        .versione = QStringLiteral("Rev. 06/2019"),
        .etichettaDataUltimo = QStringLiteral("Data Ultima Fattura Trasferita"),
        .etichettaNumeroUltimo = QStringLiteral("Num.Ultima Fattura Trasferita"),
        .etichettaDaData = QStringLiteral("Da Data Fattura"),
        .etichettaAData = QStringLiteral("A Data Fattura"),
        .etichettaDaNumero = QStringLiteral("Da Numero Fattura"),
        .etichettaANumero = QStringLiteral("A Numero Fattura"),
        .nomeNumero = QStringLiteral("N_Fat"),
        .nomeAlfa = QStringLiteral("Alfa_Fat"),
        .lunghezzaAlfa = 3,
        .didascaliaVaria = QStringLiteral("Varia parametri di Import"),
        .suggerimentoVaria =
            QStringLiteral("Attiva la maschera dei parametri per l'esportazione dei DDT"),
        .manuale = QStringLiteral("Q_ImpFFe.pdf"),
        .pannello = QStringLiteral("Pannello"),
        .cavalloEsercizi =
            QStringLiteral("Non è consentita la importazione di Fatture a cavallo di due esercizi"),
        .lasciate = {{{0, 11}, Lascia::Maiuscolo}},
        .modificabili = {{4, 29}},
        .dataParziale = CorniceImport::DataParziale::Vuota,
    };
    return d;
}
