/*
 * Builds a one-sheet workbook in libxlsxwriter row by row and writes the file when it is saved.
 * The constructor cannot report a failure, so it leaves null pointers that aggiungiRiga() and
 * salva() turn into errors. Rows record the longest cell of each column, and salva() turns those
 * lengths into widths before closing the workbook. testoInCartellaLavoro() drives the whole path
 * from a text file, stopping at the first error.
 */
#include "platform/CartellaLavoro.h"

#include "platform/Cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>

namespace {

// A spreadsheet's widest column, in characters.
constexpr int kLarghezzaMassima = 255;

ErroreFile errore(lxw_error numero, const QString& percorso) {
    return {ErroreFile::Tipo::Altro, static_cast<int>(numero),
            QString::fromUtf8(lxw_strerror(numero)), percorso};
}

} // namespace

CartellaLavoro::CartellaLavoro(const QString& percorso, const QString& nomeFoglio)
    : percorso_(percorso) {
    const QByteArray nome = QFile::encodeName(percorso);
    cartella_ = workbook_new(nome.constData());
    if (!cartella_)
        return;
    // Only the last extension goes: "vendite.2026.txt" names the sheet "vendite.2026". 31
    // characters is a spreadsheet's limit for a sheet name.
    const QByteArray foglio = QFileInfo(nomeFoglio.isEmpty() ? percorso : nomeFoglio)
                                  .completeBaseName()
                                  .left(31)
                                  .toUtf8();
    const bool nomeValido = !foglio.isEmpty() && workbook_validate_sheet_name(
                                                     cartella_, foglio.constData()) == LXW_NO_ERROR;
    // With a null name the library gives the sheet its own default name.
    foglio_ = workbook_add_worksheet(cartella_, nomeValido ? foglio.constData() : nullptr);
}

CartellaLavoro::~CartellaLavoro() {
    if (cartella_)
        lxw_workbook_free(cartella_);
}

std::optional<ErroreFile> CartellaLavoro::aggiungiRiga(const QString& riga) {
    if (!foglio_)
        return errore(LXW_ERROR_MEMORY_MALLOC_FAILED, percorso_);
    if (righe_ >= kMaxRighe)
        return errore(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, percorso_);
    const auto indice = static_cast<lxw_row_t>(righe_);
    // Counted before the cells are checked, so a row refused for too many columns still uses up
    // its number.
    ++righe_;
    // "A\t\tB" fills columns A and C; an empty line gives one empty cell, so its row stays blank
    // but is counted.
    const QStringList celle = riga.split(u'\t');
    if (celle.size() > kMaxColonne)
        return errore(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, percorso_);
    for (qsizetype colonna = 0; colonna < celle.size(); ++colonna) {
        // Skipped cells add no width: a column with nothing in it stays at 0 or outside
        // larghezze_, and salva() leaves its default width.
        if (celle[colonna].isEmpty())
            continue;
        const QString cella = celle[colonna].left(kMaxCaratteriCella);
        const QByteArray testo = cella.toUtf8();
        const lxw_error esito = worksheet_write_string(
            foglio_, indice, static_cast<lxw_col_t>(colonna), testo.constData(), nullptr);
        if (esito != LXW_NO_ERROR)
            return errore(esito, percorso_);
        if (larghezze_.size() <= static_cast<size_t>(colonna))
            larghezze_.resize(static_cast<size_t>(colonna) + 1, 0);
        int& larghezza = larghezze_[static_cast<size_t>(colonna)];
        larghezza = std::max(larghezza, static_cast<int>(cella.size()));
    }
    return std::nullopt;
}

std::optional<ErroreFile> CartellaLavoro::salva() {
    if (!cartella_)
        return errore(LXW_ERROR_MEMORY_MALLOC_FAILED, percorso_);
    for (size_t colonna = 0; foglio_ && colonna < larghezze_.size(); ++colonna) {
        if (larghezze_[colonna] == 0)
            continue;
        // One character more than the longest cell, as a spreadsheet's own fit leaves.
        const double larghezza = std::min(larghezze_[colonna] + 1, kLarghezzaMassima);
        const auto c = static_cast<lxw_col_t>(colonna);
        const lxw_error esito = worksheet_set_column(foglio_, c, c, larghezza, nullptr);
        if (esito != LXW_NO_ERROR)
            return errore(esito, percorso_);
    }
    // One page across; 0 leaves the number of pages down free.
    if (foglio_)
        worksheet_fit_to_pages(foglio_, 1, 0);
    // workbook_close() frees the workbook even when it fails, so the members are cleared first:
    // the destructor must not free it again, and a second salva() returns an error.
    lxw_workbook* cartella = cartella_;
    cartella_ = nullptr;
    foglio_ = nullptr;
    // Cleared so that a number left by an earlier call is not taken for the cause of this failure.
    errno = 0;
    const lxw_error esito = workbook_close(cartella);
    if (esito == LXW_NO_ERROR)
        return std::nullopt;
    // The file could not be made: the system tells why.
    const int numero = errno;
    if (numero != 0 && (esito == LXW_ERROR_CREATING_XLSX_FILE ||
                        esito == LXW_ERROR_CREATING_TMPFILE || esito == LXW_ERROR_ZIP_FILE_ADD ||
                        esito == LXW_ERROR_ZIP_FILE_OPERATION || esito == LXW_ERROR_ZIP_CLOSE))
        return ErroreFile::daNumero(numero, percorso_);
    return errore(esito, percorso_);
}

std::optional<ErroreFile> testoInCartellaLavoro(const QString& fileTesto,
                                                const QString& fileCartella,
                                                const QString& nomeFoglio) {
    QFile testo(fileTesto);
    if (!testo.open(QIODevice::ReadOnly))
        return ErroreFile::daFile(testo, fileTesto);
    CartellaLavoro cartella(fileCartella, nomeFoglio);
    while (!testo.atEnd()) {
        QByteArray riga = testo.readLine();
        // readLine() gives an empty array on failure too, which would otherwise pass for a blank
        // row.
        if (testo.error() != QFileDevice::NoError)
            return ErroreFile::daFile(testo, fileTesto);
        // LF goes before CR, so "a\tb\r\n" becomes "a\tb"; a last line without an ending is kept
        // whole.
        if (riga.endsWith('\n'))
            riga.chop(1);
        if (riga.endsWith('\r'))
            riga.chop(1);
        if (auto e = cartella.aggiungiRiga(Cp1252::decode(riga)))
            return e;
    }
    return cartella.salva();
}
