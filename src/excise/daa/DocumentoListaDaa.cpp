/*
 * Formats a document as a fixed-width line for the list and as a short text for the panel. Both
 * only read the values given to them.
 */
#include "excise/daa/DocumentoListaDaa.h"

#include "platform/Db.h"

namespace {

// Appends exactly larghezza characters and a bar: "12" in 7 becomes "12", five blanks and "|"; a
// longer value loses its right end.
void accoda(QString& riga, const QString& valore, int larghezza) {
    qsizetype fine = valore.size();
    while (fine > 0 && valore.at(fine - 1) == u' ')
        --fine;
    riga += valore.left(fine).leftJustified(larghezza, u' ', true);
    riga += u'|';
}

} // namespace

namespace DocumentiDaa {

QString Prepara_Riga(const DocumentoListaDaa& d) {
    QString riga(1, u'|');
    // The full length of the line: 159 characters of columns, 12 closing bars and the opening one.
    riga.reserve(172);
    accoda(riga, d.dataDocumento.toString(QStringLiteral("dd/MM/yyyy")), 10);
    accoda(riga, d.numeroDocumento, 7);
    accoda(riga, d.serie, 3);
    accoda(riga, d.tipoParte, 1);
    accoda(riga, d.codiceParte, 6);
    accoda(riga, d.isoNazione, 2);
    accoda(riga, d.elaborato ? kMarcaElaborato : d.ragioneSociale, 23);
    accoda(riga, d.causale, 3);
    accoda(riga, QString::number(d.movimento), 6);
    accoda(riga, Db::testo(d.campo1), 64);
    accoda(riga, Db::testo(d.campo2), 17);
    accoda(riga, Db::testo(d.campo3), 17);
    return riga;
}

QString Prepara_Riga_Pannello(const QString& numero, const QString& serie, const QDate& data) {
    QString testo = QStringLiteral("Esame Documento n. ") + numero.trimmed();
    // The slash appears only with a series: "12/A del 05/03/2024", but "12 del 05/03/2024" when it
    // is blank.
    if (!serie.trimmed().isEmpty())
        testo += u'/' + serie.trimmed();
    return testo + QStringLiteral(" del ") + data.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace DocumentiDaa
