#include "platform/CartellaLavoro.h"

#include "platform/Cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <cerrno>

namespace {

ErroreCartella errore(lxw_error numero) {
    return {static_cast<int>(numero), QString::fromUtf8(lxw_strerror(numero))};
}

} // namespace

CartellaLavoro::CartellaLavoro(const QString& percorso) {
    const QByteArray nome = QFile::encodeName(percorso);
    cartella_ = workbook_new(nome.constData());
    if (!cartella_)
        return;
    const QByteArray foglio = QFileInfo(percorso).completeBaseName().left(31).toUtf8();
    const bool nomeValido = !foglio.isEmpty() && workbook_validate_sheet_name(
                                                     cartella_, foglio.constData()) == LXW_NO_ERROR;
    foglio_ = workbook_add_worksheet(cartella_, nomeValido ? foglio.constData() : nullptr);
}

CartellaLavoro::~CartellaLavoro() {
    if (cartella_)
        lxw_workbook_free(cartella_);
}

std::optional<ErroreCartella> CartellaLavoro::aggiungiRiga(const QString& riga) {
    if (!foglio_)
        return errore(LXW_ERROR_MEMORY_MALLOC_FAILED);
    if (righe_ >= kMaxRighe)
        return errore(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    const auto indice = static_cast<lxw_row_t>(righe_);
    ++righe_;
    if (riga.isEmpty())
        return std::nullopt;
    const QByteArray testo = riga.left(kMaxCaratteriCella).toUtf8();
    const lxw_error esito = worksheet_write_string(foglio_, indice, 0, testo.constData(), nullptr);
    if (esito != LXW_NO_ERROR)
        return errore(esito);
    return std::nullopt;
}

std::optional<ErroreCartella> CartellaLavoro::salva() {
    if (!cartella_)
        return errore(LXW_ERROR_MEMORY_MALLOC_FAILED);
    lxw_workbook* cartella = cartella_;
    cartella_ = nullptr;
    foglio_ = nullptr;
    const lxw_error esito = workbook_close(cartella);
    if (esito != LXW_NO_ERROR)
        return errore(esito);
    return std::nullopt;
}

std::optional<ErroreCartella> testoInCartellaLavoro(const QString& fileTesto,
                                                    const QString& fileCartella) {
    QFile testo(fileTesto);
    if (!testo.open(QIODevice::ReadOnly))
        return ErroreCartella{errno, testo.errorString()};
    CartellaLavoro cartella(fileCartella);
    while (!testo.atEnd()) {
        QByteArray riga = testo.readLine();
        if (riga.endsWith('\n'))
            riga.chop(1);
        if (riga.endsWith('\r'))
            riga.chop(1);
        if (auto e = cartella.aggiungiRiga(Cp1252::decode(riga)))
            return e;
    }
    if (testo.error() != QFileDevice::NoError)
        return ErroreCartella{errno, testo.errorString()};
    return cartella.salva();
}
