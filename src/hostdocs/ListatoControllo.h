#pragma once

// The control listing of an export run: a page heading of column rules and titles, one line per
// record written, and closing lines, on the output device the window chose.
//
//   ListatoControllo listato(stato.stampa, formaListatoSykot(), '|');
//   listato.Intestazione();                      // before Init_Dispositivo(.., larghezza())
//   listato.Stampa_Riga(rigaD1);  ...  listato.righeFinali({rigaTotali});

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

struct StatoStampa;

struct ColonnaListato {
    int codice = 0;
    int larghezza = 0;
    QString titolo1; // heading line 6
    QString titolo2; // heading line 7
};

// What tells one window's listing from another's.
struct FormaListato {
    QList<ColonnaListato> colonne;
    // The heading line 4, "" when the listing has none.
    QString riga4;
    // The heading line that opens and closes the final lines (8 or 5), and a note after them.
    int rigaChiusura = 8;
    QString notaFinale;
};

class ListatoControllo {
public:
    static constexpr int kRighe = 10;

    ListatoControllo(StatoStampa& stampa, FormaListato forma, QChar separatore);

    // Builds the heading lines from the columns; the run then opens the device with larghezza().
    void Intestazione();
    // Heading line 1 to 10.
    const QString& riga(int numero) const { return righe_.at(static_cast<size_t>(numero - 1)); }
    // The line width of the device: the length of heading line 5.
    int larghezza() const { return static_cast<int>(riga(5).size()); }
    // The codes and widths as two-digit lists ("010405101112", "020810110909").
    QString codici() const;
    QString larghezze() const;

    // Prints one line, with the page heading first when the page is full. A workbook skips a
    // line equal to heading line 5 and does not count it.
    void Stampa_Riga(const QString& linea);
    // The closing line, the lines given, the closing line again, then the note when there is one.
    void righeFinali(const QStringList& centrali);

private:
    void Stampa_Intestazione();
    void scrivi(const QString& linea, const QString& routine);

    StatoStampa& stampa_;
    FormaListato forma_;
    QChar separatore_;
    std::array<QString, kRighe> righe_{};
    int cr_ = 0;
    bool intestazioneFatta_ = false;
};
