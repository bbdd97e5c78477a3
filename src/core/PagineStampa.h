#pragma once

// The page writer of the table prints: numbered heading slots, page headings on the printer and
// the viewer, the column titles once on a text file.
//
//   PagineStampa pagine(stato.stampa);
//   pagine.slot(5) = regola;  pagine.slot(6) = titoli;  ...  (slots 1-4 only off the file)
//   if (!pagine.apri(Dispositivo::Video, "Tab_Categorie_Vino.txt", 178)) return;
//   pagine.scriviRiga(linea);  ...  pagine.chiudi();

#include <QString>
#include <QtGlobal>

#include <array>

struct StatoStampa;

class PagineStampa {
public:
    static constexpr int kSlot = 8;
    // Heading slot 2 carries this, whose "0000" takes the page number.
    static inline const QString kFoglio = QStringLiteral("Foglio n. 0000 ===");

    explicit PagineStampa(StatoStampa& stato) : stato_(stato) {}

    // Slot 1 to 8 (an empty slot is not written); slot 6 is the column titles.
    QString& slot(int numero) { return slot_.at(static_cast<size_t>(numero)); }
    // Clears the slots.
    void pulisci() { slot_.fill(QString()); }
    // The page-number line of a width: "=== ", blanks, "Foglio n. 0000 ===".
    static QString rigaFoglio(int larghezza);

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
    std::array<QString, kSlot + 1> slot_;
    qint16 dispositivo_ = 0;
    int righeRestanti_ = 0;
    int pagina_ = 0;
    bool primaPagina_ = false;
};
