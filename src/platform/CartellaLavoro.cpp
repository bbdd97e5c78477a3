#include "platform/CartellaLavoro.h"

#include "platform/Cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <cerrno>

namespace {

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
    const QByteArray foglio = QFileInfo(nomeFoglio.isEmpty() ? percorso : nomeFoglio)
                                  .completeBaseName()
                                  .left(31)
                                  .toUtf8();
    const bool nomeValido = !foglio.isEmpty() && workbook_validate_sheet_name(
                                                     cartella_, foglio.constData()) == LXW_NO_ERROR;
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
    ++righe_;
    const QStringList celle = riga.split(u'\t');
    if (celle.size() > kMaxColonne)
        return errore(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, percorso_);
    for (qsizetype colonna = 0; colonna < celle.size(); ++colonna) {
        if (celle[colonna].isEmpty())
            continue;
        const QByteArray testo = celle[colonna].left(kMaxCaratteriCella).toUtf8();
        const lxw_error esito = worksheet_write_string(
            foglio_, indice, static_cast<lxw_col_t>(colonna), testo.constData(), nullptr);
        if (esito != LXW_NO_ERROR)
            return errore(esito, percorso_);
    }
    return std::nullopt;
}

std::optional<ErroreFile> CartellaLavoro::salva() {
    if (!cartella_)
        return errore(LXW_ERROR_MEMORY_MALLOC_FAILED, percorso_);
    lxw_workbook* cartella = cartella_;
    cartella_ = nullptr;
    foglio_ = nullptr;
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
        if (testo.error() != QFileDevice::NoError)
            return ErroreFile::daFile(testo, fileTesto);
        if (riga.endsWith('\n'))
            riga.chop(1);
        if (riga.endsWith('\r'))
            riga.chop(1);
        if (auto e = cartella.aggiungiRiga(Cp1252::decode(riga)))
            return e;
    }
    return cartella.salva();
}
