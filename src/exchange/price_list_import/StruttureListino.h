#pragma once

// The six CSV structures of the suppliers' price lists, as one table that the run and the tests
// read, and the normalisation of the values of a line. Only QtCore: the line comes here cleaned
// of its special characters.
//
//   const auto valori = StruttureListino::tagliaRiga(struttura, riga);
//   const auto prezzo = StruttureListino::prezzoItaliano(valori.prezzo);

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace StruttureListino {

inline constexpr int kNumeroStrutture = 6;

// What a cut of a line gives.
enum class Campo { Codice, Unita, Descrizione, Prezzo, Barcode, Scartato };
// What the text left after the cuts becomes.
enum class Dopo {
    Niente,           // dropped
    PrezzoSeVuoto,    // an empty price takes it, trimmed
    BarcodeInvariato, // the barcode, not trimmed
};

struct Struttura {
    QString voce;        // the item of Origine_Lis
    QString descrizione; // the label under the choice
    int lineeSaltate = 0;
    QList<Campo> tagli;
    Dopo dopo = Dopo::Niente;
    bool unitaDalFile = false; // else "N."
};
const Struttura& struttura(int numero); // 0 to 5
QStringList voci();

// The values of one line as the structure cuts it; the unit "N." when the structure has none.
struct ValoriRiga {
    QString codice; // the code field as cut
    QString descrizione;
    QString prezzo;
    QString unita;
    QString barcode;
};
// The text before the first ";" of riga, trimmed, riga becoming what follows it; "" and riga
// unchanged when it holds no ";".
QString Estrae_Campo(QString& riga);
ValoriRiga tagliaRiga(int numero, QString riga);

// The article code handed on: the code cut to its first 25 characters and trimmed, after the
// prefix trimmed. "" when the code itself is empty: such a line is passed over.
QString codiceArticolo(const QString& codice, const QString& prefisso);

// The price read the Italian way ("1.234,50" is 1234,5), an empty price being "0", written back
// with "," and no thousands marks ("1234,5", "0"); nullopt when it is no such number.
std::optional<QString> prezzoItaliano(const QString& prezzo);
// The same price with "." as decimal mark, as the price writers take it.
QString prezzoConPunto(const QString& prezzoItaliano);

} // namespace StruttureListino
