/*
 * Supplies one constant table of labels, flags and numbered parameter boxes, which ExpKweloE hands
 * to the CorniceExport it constructs.
 */
#include "exchange/kwelo/DifferenzeKwelo.h"

const CorniceExport::Differenze& differenzeKwelo() {
    // Built on the first call and shared by all later ones. The number opening each entry of
    // caselle is the box's own number, the one the run and the window use as an index: a completed
    // run writes its progressive back to box 10 and its date to box 11. Keep the numbers in step
    // with CampoKwelo when a box is added or moved, or a value lands in the wrong slot.
    static const CorniceExport::Differenze d{
        .etichettaCreazione = QStringLiteral("Data di Creazione del File "),
        .tuttiDepositi = false,
        .primaData = CorniceExport::PrimaData::PrimoDelMese,
        .direzioneVisibile = false,
        .separatoreVuoto = QStringLiteral("124"),
        .flgExcel = false,
        .ultimaVaria = 11,
        .ultimaCasella = 11,
        .caselleTipo1 = {10},
        .cifreProgressivo = 6,
        .manuale = QStringLiteral("ExpKweloE.pdf"),
        .versione = QStringLiteral("Ver. 01/2010"),
        .caselle =
            {
                {1, QString(), 30, QString()},
                {2, QStringLiteral("Path File Destinazione"), 30,
                 QStringLiteral("Indicate la cartella di destinazione dei file generati dalla "
                                "procedura. Es. C:\\EXPORT\\)")},
                {3, QStringLiteral("Tipo Doc. da Esportare"), 10, QString()},
                {4, QString(), 30, QString()},
                {5, QString(), 30, QString()},
                {6, QString(), 30, QString()},
                {7, QStringLiteral("Nome file Movimenti"), 10,
                 QStringLiteral("Nome del file dei movimenti")},
                {8, QStringLiteral("Nome file Anagrafiche"), 10,
                 QStringLiteral("Nome del file Anagrafiche")},
                {9, QStringLiteral("Codice Sociatà di Kwelo"), 6,
                 QStringLiteral("Codice Società di Kwelo")},
                {10, QStringLiteral("Progr. Ultimo Invio"), 6,
                 QStringLiteral("Numero ultimo invio")},
                {11, QStringLiteral("Data Ultimo Invio"), 10, QStringLiteral("Data ultimo invio")},
            },
    };
    // The reference stays valid after the return because the table is static.
    return d;
}
