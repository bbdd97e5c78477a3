#include "exchange/consortium_ddt_import/DifferenzeImportConsorzio.h"

const CorniceImport::Differenze& differenzeImportConsorzio() {
    using Lascia = CorniceImport::Lascia;
    static const CorniceImport::Differenze d{
        .didascalia = QStringLiteral("Importazione DDT su q/ da Procedura Esterna Kelvaro"),
        .didascaliaParametri = QStringLiteral("Definizione parametri "),
        .versione = QStringLiteral("Ver. 01/2012"),
        .etichettaDataUltimo = QStringLiteral("Data Ultimo DDT Generato"),
        .etichettaNumeroUltimo = QStringLiteral("Num.Ultimo DDT Generato"),
        .alfaVisibili = false,
        .manuale = QStringLiteral("ImpBolCo.pdf"),
        .cavalloEsercizi =
            QStringLiteral("Non è consentita la esportazione di DDT a cavallo di due esercizi"),
        // The mark-up, the revenue accounts, the price lists and the grid of the fees.
        .caselleNumeriche = {{0, 0}, {7, 7}, {9, 9}, {12, 12}, {14, 14}, {16, 45}},
        // The file name keeps its case, as the folder does.
        .lasciate = {{{5, 5}, Lascia::Rifilato}, {{1, 5}, Lascia::Maiuscolo}},
        .altrimenti = Lascia::Riempito,
        .modificabili = {{0, 0}, {4, 48}},
    };
    return d;
}
