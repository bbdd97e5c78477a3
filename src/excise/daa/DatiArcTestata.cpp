/*
 * Packs the ARC references into fixed positions and takes them apart again. Writing and reading
 * share no layout table: campo1 relies on the order and widths of its pieces, while leggi uses
 * literal positions, so a changed width must be changed in both.
 */
#include "excise/daa/DatiArcTestata.h"

#include "core/CampiFissi.h"
#include "platform/Db.h"

namespace {

QString nelCampo(const QString& testo, int larghezza) {
    return campoFisso(testo, larghezza);
}

QString pezzo(const QString& testo, int posizione, int lunghezza) {
    return leggiCampoFisso(testo, posizione, lunghezza);
}

} // namespace

namespace DatiArcTestata {

QString campo1(const QString& arc, const QString& draft, const QString& progressivo,
               const QString& data, const QString& ufficio, const QString& tipo) {
    // The ARC code and the date are not padded. The later positions hold only with 21 and 10
    // characters: 21 + 22 + 2 + 10 puts the office at 56, and 8 more put the type at 64.
    return arc.left(kLunghezzaArc) + nelCampo(draft, kLunghezzaDraft) +
           nelCampo(progressivo, kLunghezzaProgressivo) + data +
           nelCampo(ufficio, kLunghezzaUfficio) + tipo;
}

QVariant campoCambio(const QString& codiceAccisa, const QString& progressivo) {
    if (codiceAccisa.trimmed().isEmpty())
        return QVariant();
    return nelCampo(codiceAccisa, kLunghezzaCodiceCambio) + progressivo;
}

std::optional<CambioDestinazione> leggiCambio(const QVariant& campo) {
    // Only Null means no change; a field that is empty but not Null still gives a
    // CambioDestinazione, with empty pieces.
    if (!campo.isValid() || campo.isNull())
        return std::nullopt;
    const QString testo = campo.toString();
    return CambioDestinazione{pezzo(testo, 1, kLunghezzaCodiceCambio), pezzo(testo, 17, 1)};
}

DatiArc leggi(const QVariant& campo1, const QVariant& campo2, const QVariant& campo3) {
    const QString testo = Db::testo(campo1);
    DatiArc dati;
    dati.arc = pezzo(testo, 1, 21);
    dati.draft = pezzo(testo, 22, 22);
    dati.progressivo = pezzo(testo, 44, 2);
    dati.data = pezzo(testo, 46, 10);
    dati.ufficio = pezzo(testo, 56, 8);
    dati.tipoDestinazione = pezzo(testo, 64, 1);
    // Covers a Null or short field that does not reach position 64.
    if (dati.tipoDestinazione.isEmpty())
        dati.tipoDestinazione = QStringLiteral("1");
    dati.cambio1 = leggiCambio(campo2);
    dati.cambio2 = leggiCambio(campo3);
    return dati;
}

} // namespace DatiArcTestata
