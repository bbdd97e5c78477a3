#pragma once

#include "platform/ErroreFile.h"

#include <QString>

#include <optional>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;

// A workbook of one sheet written through libxlsxwriter: each line added fills the next row,
// split at its TAB characters into the cells of columns A, B, C ... as a spreadsheet's text
// import splits it. Every cell is text, so one that begins with "=", "+", "-" or "@" is never
// a formula. Each column is as wide as its longest cell (up to a spreadsheet's widest column),
// and a printed sheet fits its columns in the width of one page. The file is written by salva(); a
// workbook not saved leaves no file. Failures are file errors: the system's when the file cannot be
// written, else libxlsxwriter's own number and text (class "other").
class CartellaLavoro {
public:
    static constexpr int kMaxCaratteriCella = 32767;
    static constexpr int kMaxRighe = 1048576;
    static constexpr int kMaxColonne = 16384;

    // The sheet takes the base name of nomeFoglio (of the file itself when empty) when it is a
    // valid sheet name.
    explicit CartellaLavoro(const QString& percorso, const QString& nomeFoglio = QString());
    ~CartellaLavoro();
    CartellaLavoro(const CartellaLavoro&) = delete;
    CartellaLavoro& operator=(const CartellaLavoro&) = delete;

    // Longer cells are cut to kMaxCaratteriCella characters; an empty one stays empty.
    std::optional<ErroreFile> aggiungiRiga(const QString& riga);
    std::optional<ErroreFile> salva();

    int righe() const { return righe_; }

private:
    QString percorso_;
    lxw_workbook* cartella_ = nullptr;
    lxw_worksheet* foglio_ = nullptr;
    int righe_ = 0;
    std::vector<int> larghezze_; // characters of the longest cell of each column
};

// Turns a text file (Windows-1252, lines ended by CR LF) into a workbook, one line a row; the
// sheet is named as CartellaLavoro names it.
std::optional<ErroreFile> testoInCartellaLavoro(const QString& fileTesto,
                                                const QString& fileCartella,
                                                const QString& nomeFoglio = QString());
