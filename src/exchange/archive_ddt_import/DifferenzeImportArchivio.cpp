/*
 * Supplies the texts and the parameter-box rules by which this import differs from the shared
 * import frame. They are built once, on the first call, and callers get a reference to that one
 * constant object, which stays valid until the program ends.
 */
#include "exchange/archive_ddt_import/DifferenzeImportArchivio.h"

const CorniceImport::Differenze& differenzeImportArchivio() {
    using Lascia = CorniceImport::Lascia;
    // The named initializers must keep the order in which Differenze declares its fields.
    static const CorniceImport::Differenze d{
        .didascalia = QStringLiteral("Importazione DDT su q/ da Talzo Nx"),
        .didascaliaParametri = QStringLiteral("Definizione parametri su Origine dati da TalzoNx"),
        .versione = QStringLiteral("Ver. 01/2012"),
        .etichettaDataUltimo = QStringLiteral("Data Ultimo DDT Trasferito"),
        .etichettaNumeroUltimo = QStringLiteral("Num.Ultimo DDT Trasferito"),
        .didascaliaVaria = QStringLiteral("Varia i Parametri di Esportazione"),
        .suggerimentoVaria =
            QStringLiteral("Attiva la maschera dei parametri per l'esportazione dei DDT"),
        .manuale = QStringLiteral("Q_TlcIII.pdf"),
        .cavalloEsercizi =
            QStringLiteral("Non è consentita la esportazione di DDT a cavallo di due esercizi"),
        // The revenue accounts of the ten classes.
        .caselleNumeriche = {{9, 19}},
        .lasciate = {{{1, 5}, Lascia::Maiuscolo}, {{9, 21}, Lascia::Riempito}},
        .modificabili = {{4, 21}},
    };
    return d;
}
