#pragma once

// The page writer of the table prints: numbered heading slots, page headings on the printer and
// the viewer, the column titles once on a text file.
//
//   PagineStampa pagine(stato.stampa);
//   if (!pagine.apri(testata, Dispositivo::Video)) return;
//   pagine.scriviRiga(linea);  ...  pagine.chiudi();
//
// or slot by slot: pagine.slot(5) = regola;  pagine.slot(6) = titoli;  ...
//   pagine.apri(Dispositivo::Video, "Tab_Categorie_Vino.txt", 178);

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>

struct StatoStampa;

// The heading of a table print.
struct TestataTabella {
    QString nomeFile;      // proposed for the text file
    int larghezza = 132;   // characters of a line
    QString titolo;        // under the sheet number, off the text file
    QString regola;        // the column rule, under the heading of every page
    QString titoli;        // the column titles, also the first line of a text file
    QString sottotitoli{}; // a second line of titles on the pages, "" none
    // Not null: off the text file the rule and the titles, padded (the rule with "-") or cut to
    // one character less than a line, end with it.
    QChar chiusura{};
    QString routineIntestazione = QStringLiteral("Stampa_Intestazione"); // named in its errors
};

class PagineStampa {
public:
    static constexpr int kSlot = 8;
    using Slot = std::array<QString, kSlot + 1>;
    // Heading slot 2 carries this, whose "0000" takes the page number.
    static inline const QString kFoglio = QStringLiteral("Foglio n. 0000 ===");

    explicit PagineStampa(StatoStampa& stato) : stato_(stato) {}

    // Slot 1 to 8 (an empty slot is not written); slot 6 is the column titles.
    QString& slot(int numero) { return slot_.at(static_cast<size_t>(numero)); }
    const Slot& slotCorrenti() const { return slot_; }
    // Clears the slots.
    void pulisci() { slot_.fill(QString()); }
    // The page-number line of a width: "=== ", blanks, "Foglio n. 0000 ===".
    static QString rigaFoglio(int larghezza);
    // The heading slots of a table print on a text file (file) or on the pages: 5 the rule,
    // 6 the titles, 8 the second titles; off the file 1 and 3 "=" lines, 2 the sheet number
    // and 4 the title.
    static Slot slotTestata(const TestataTabella& testata, bool file);

    // Opens the device with the heading of a table print. false when it is not opened.
    bool apri(const TestataTabella& testata, qint16 dispositivo);

    // Opens the device for lines of larghezza characters, proposing nomeFile for the text
    // file. false when it is not opened (or the user cancelled).
    bool apri(qint16 dispositivo, const QString& nomeFile, qint16 larghezza);
    // Writes a line, after the page heading when the page is full. false after a write error
    // (reported).
    bool scriviRiga(const QString& linea);
    // Closes the device; true when the output completed.
    bool chiudi();

    qint16 dispositivo() const { return dispositivo_; }

private:
    bool intestazione();
    bool scrivi(const QString& linea);

    StatoStampa& stato_;
    Slot slot_;
    QString routineIntestazione_ = QStringLiteral("Stampa_Intestazione");
    qint16 dispositivo_ = 0;
    int righeRestanti_ = 0;
    int pagina_ = 0;
    bool primaPagina_ = false;
};
