/*
 * Supplies the captions, version, manual and box rules that set the web DDT import apart on the
 * common import frame, as one constant built at the first call and shared by reference afterwards.
 */
#include "exchange/web_ddt_import/DifferenzeImportWeb.h"

const CorniceImport::Differenze& differenzeImportWeb() {
    using Lascia = CorniceImport::Lascia;
    // Box numbers agree with the Tx_Par_Tra indexes read in ImportDdtWeb.cpp, 7 for the account
    // and 9 for the price list, so renumbering must touch both.
    static const CorniceImport::Differenze d{
        .didascalia = QStringLiteral("Importazione DDT su q/ da Procedura Esterna OWKA"),
        .didascaliaParametri = QStringLiteral("Definizione parametri per Importazione DDT"),
        .versione = QStringLiteral("Ver. 01/2009"),
        .etichettaDataUltimo = QStringLiteral("Data Ultimo DDT Importato"),
        .etichettaNumeroUltimo = QStringLiteral("Num.Ultimo DDT Importato"),
        .alfaVisibili = false,
        .manuale = QStringLiteral("Q_ImOlwka.pdf"),
        .cavalloEsercizi =
            QStringLiteral("Non è consentita la importazione di DDT a cavallo di due esercizi"),
        // The revenue account and the price list.
        .caselleNumeriche = {{7, 7}, {9, 9}},
        .lasciate = {{{1, 5}, Lascia::Maiuscolo}},
        .altrimenti = Lascia::Riempito,
        .modificabili = {{4, 10}},
    };
    return d;
}
