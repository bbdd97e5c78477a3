/*
 * Supplies the SYKOT values for the shared export frame as one constant object, handed out by
 * reference. The export run passes it to CorniceExport::nomeListato to name the listing when the
 * output is Excel or a file.
 */
#include "exchange/sykot/DifferenzeSykot.h"

const CorniceExport::Differenze& differenzeSykot() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // without copying. The designated initializers must stay in the order in which Differenze
    // declares its members, or this no longer compiles.
    static const CorniceExport::Differenze d{
        .oraETipoRecord = true,
        .caselleTipo1 = {10},
        .cifreProgressivo = 3,
        .manuale = QStringLiteral("ExpSykot.pdf"),
        .prefissoListato = QStringLiteral("SYKOT"),
        .versione = QStringLiteral("Ver. 01/2016"),
        .caselle =
            {
                {0, QString(), 0, QString()},
                {1, QString(), 30, QString()},
                {2, QStringLiteral("Path Archivi Destinaz."), 30,
                 QStringLiteral(
                     "Indicare la cartella di destinazione del file (Es. C:\\EXPORT\\)")},
                {3, QStringLiteral("Tipo Doc. da Esportare"), 10, QString()},
                {4, QString(), 30, QString()},
                {5, QString(), 30, QString()},
                {6, QString(), 30, QString()},
                {7, QStringLiteral("Prefisso al nome del file"), 5, QString()},
                {8, QStringLiteral("Codice Casella Postale "), 4, QString()},
                {9, QStringLiteral("Cod. Conc.da SYKOT"), 10, QString()},
                {10, QStringLiteral("Progressivo Ultimo Invio"), 3, QString()},
                {11, QStringLiteral("Data Ultimo Invio"), 10, QString()},
                {12, QStringLiteral("Gruppo Merc. Articoli"), 3, QString()},
                {13, QStringLiteral("Codice Est.Ident.Clienti "), 10, QString()},
            },
    };
    return d;
}
