#pragma once

#include <QString>

#include <optional>

struct lxw_workbook;
struct lxw_worksheet;

struct ErroreCartella {
    int numero = 0; // libxlsxwriter's error number, or the system's for the text file
    QString descrizione;
};

// A workbook of one sheet written through libxlsxwriter: each line added goes, as text, into
// column A of the next row, so a line that begins with "=", "+", "-" or "@" is never a
// formula. The file is written by salva(); a workbook not saved leaves no file.
class CartellaLavoro {
public:
    static constexpr int kMaxCaratteriCella = 32767;
    static constexpr int kMaxRighe = 1048576;

    // The sheet takes the file's base name when it is a valid sheet name.
    explicit CartellaLavoro(const QString& percorso);
    ~CartellaLavoro();
    CartellaLavoro(const CartellaLavoro&) = delete;
    CartellaLavoro& operator=(const CartellaLavoro&) = delete;

    // Longer lines are cut to kMaxCaratteriCella characters; an empty line leaves its cell
    // empty.
    std::optional<ErroreCartella> aggiungiRiga(const QString& riga);
    std::optional<ErroreCartella> salva();

    int righe() const { return righe_; }

private:
    lxw_workbook* cartella_ = nullptr;
    lxw_worksheet* foglio_ = nullptr;
    int righe_ = 0;
};

// Turns a text file (Windows-1252, lines ended by CR LF) into a workbook, one line a row.
std::optional<ErroreCartella> testoInCartellaLavoro(const QString& fileTesto,
                                                    const QString& fileCartella);
