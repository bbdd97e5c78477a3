#pragma once

// One line of the olive-load list of the milling workbench: the 122-character text the list
// shows, and the values it stands for. Readers of a key take the values, never the text: the
// text's columns are cut to their widths (a movement number of seven digits does not fit).
//
//   const RigaListaDoc riga = Molitura::Prepara_Riga(carico, dialoghi);
//   riga.selezionata(); riga.movimento; riga.segna(u'X');

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class Dialoghi;

// The head and row values a line is built from, Null columns as invalid QVariants.
struct CaricoOlive {
    QDate dataMovimento;
    QVariant numeroDocumento; // Des_Num_Doc
    QVariant serieDocumento;  // sig_serie_doc
    QString tipoParte;        // ind_clifor_c
    QString codiceParte;      // cod_clifor_c
    QString tipoDocumento;    // cod_tipodoc
    QString ragioneSociale;   // "" when the party is unknown
    QVariant qtaMerce;
    QVariant datiFrangitura; // des_campo_libero1 of the row
    qint32 movimento = 0;
    qint16 riga = 0;
    QString articolo;
    QVariant acidita; // qta_campo_libero17
};

class RigaListaDoc {
public:
    static constexpr int kLunghezza = 122;

    RigaListaDoc() = default;
    RigaListaDoc(QString testo, const CaricoOlive& carico);

    const QString& testo() const { return testo_; }

    qint32 movimento = 0;
    qint16 riga = 0;
    QString articolo;      // olive article, trimmed
    QString tipoDocumento; // document type of the load, trimmed, as the line shows it
    QString cliente;       // party code, trimmed, as the line shows it
    double kg = 0;         // olive kilograms, rounded to 2 decimals

    // Mark at position 1: "X" taken into the selection, "_" not.
    bool selezionata() const { return testo_.at(0) == u'X'; }
    void segna(bool selezionata);
    // Position 121: "1" once resold or invoiced while the window is open.
    bool chiusa() const { return testo_.at(120) == u'1'; }
    void chiudi();
    // Positions 71-77 blank: no oil yet, the load is not processed.
    bool senzaOlio() const;
    // Document number of positions 13-19, trimmed.
    QString numeroDocumento() const;
    // Positions 71-77, 79-86 and 115-119 blank: the oil, pomace and acidity of a restored load.
    void svuotaLavorazione();
    // A new olive article, in the value and in positions 99-113.
    void cambiaArticolo(const QString& nuovo);
    // The copy handed to the panel: positions 62-69 hold the total of the selection.
    QString conTotale(double totale) const;

private:
    QString testo_ = QString(kLunghezza, u' ');
};

namespace Molitura {

// The line of a load: each field formatted to its column and followed by "|". A value that
// is not a number is reported through dialoghi and shown as far as it was formatted.
RigaListaDoc Prepara_Riga(const CaricoOlive& carico, Dialoghi& dialoghi);

// The progress text of a head: "Esame Documento n. 12/A del 05/03/2021".
QString Prepara_Riga_Pannello(const QVariant& numeroDocumento, const QVariant& serieDocumento,
                              const QVariant& dataDocumento);

} // namespace Molitura
