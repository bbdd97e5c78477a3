/*
 * Composes, takes apart and stores the fixed-position text that ties a document type to its oil
 * operation. cella builds the first part, campo extends it to the whole field according to
 * caricoEScarico, and AGGIORNA_MG_TIPODOC writes it.
 */
#include "hostdb/OperazioneOlioTipodoc.h"

#include "hostdb/ValoriHost.h"

namespace CodOpOlioTipodoc {

QString cella(const QString& codice, const QString& configurazione) {
    return codice.left(kLunghezzaCodice).leftJustified(kLunghezzaCodice, u' ') + configurazione;
}

QString campo(const QString& cella, const QString& tipoScaricoCollegato) {
    if (cella.trimmed().isEmpty())
        return QString(kLunghezzaCampoVuoto, u' ');
    if (!caricoEScarico(cella))
        return cella;
    return cella + tipoScaricoCollegato.trimmed();
}

QString segno(const QString& cella) {
    return cella.mid(kLunghezzaCodice, 1);
}

bool caricoEScarico(const QString& cella) {
    // Positions count from 0, so 4 is the fifth character: code "C1" with configuration "+-O"
    // gives the cell "C1 +-O", where position 3 is "+" and position 4 is "-".
    return cella.mid(kLunghezzaCodice + 1, 1) == QStringLiteral("-");
}

} // namespace CodOpOlioTipodoc

DbError AGGIORNA_MG_TIPODOC(const ContestoHost& contesto, const QString& codiceTipoDoc,
                            const QString& campo) {
    const QString valore =
        campo.isEmpty() ? QString(CodOpOlioTipodoc::kLunghezzaCampoVuoto, u' ') : campo;
    const auto scritte =
        contesto.azienda.esegui(QStringLiteral("UPDATE MG_TIPODOC SET des_campo_libero1 = ? "
                                               "WHERE cod_tipodoc = ?"),
                                {valore, codiceTipoDoc});
    return scritte.errore;
}
