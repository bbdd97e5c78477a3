#pragma once

// One document of the DAA list: the values the window's handlers use, and its fixed-column
// line. The line's movement-number column is six characters wide; the document carries the
// whole number.
//
//   "|12/03/2024|125    |DAA|C|000123|DE|WEINHAUS MUELLER GMBH  |DAA|41    |<ARC 64>|<17>|<17>|"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

struct DocumentoListaDaa {
    qint32 movimento = 0;
    QDate dataDocumento;
    QString numeroDocumento; // trimmed
    QString serie;           // trimmed
    QString tipoParte;       // ind_clifor_c
    QString codiceParte;     // cod_clifor_c
    QString isoNazione;
    QString ragioneSociale;
    QString causale;
    // The three ARC fields of the head as the search read them (Null kept).
    QVariant campo1;
    QVariant campo2;
    QVariant campo3;
    bool elaborato = false;
};

// 23 asterisks: the mark of a processed line, in the name column.
inline const QString kMarcaElaborato = QString(23, u'*');

namespace DocumentiDaa {

// The 172-character line (Prepara_Riga): each field right-trimmed, blank-padded or cut to its
// width, between "|"; a processed document shows the mark in the name column (37-59).
QString Prepara_Riga(const DocumentoListaDaa& documento);
// The status panel text while the head is examined: "Esame Documento n. 125/DAA del 12/03/2024".
QString Prepara_Riga_Pannello(const QString& numero, const QString& serie, const QDate& data);

} // namespace DocumentiDaa
