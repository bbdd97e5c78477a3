#include "suitedb/ParametriExportOlio.h"

#include "platform/ConversioniNumeriche.h"

namespace {

constexpr int kLarghezzaCuaa = 16;
constexpr int kLarghezzaTipoImpresa = 2;
constexpr int kLarghezzaDeposito = 3;
constexpr int kLarghezzaStabilimento = 10;
constexpr int kLarghezzaData = 10;
constexpr int kLarghezzaProgressivo = 5;
constexpr int kPerCampo = 3; // plants per field of ten characters

QString aLarghezza(const QString& testo, int larghezza) {
    return testo.leftJustified(larghezza, u' ', true);
}

// Characters `posizione` (from 1) to `posizione + lunghezza - 1` of the field.
QString pezzo(const QString& campo, int posizione, int lunghezza) {
    return campo.mid(posizione - 1, lunghezza);
}

// The field with the slice replaced; a shorter field is first filled with blanks.
void sostituisci(QString& campo, int posizione, int lunghezza, const QString& valore) {
    if (campo.size() < posizione - 1 + lunghezza)
        campo = campo.leftJustified(posizione - 1 + lunghezza, u' ');
    campo.replace(posizione - 1, lunghezza, aLarghezza(valore, lunghezza));
}

// Element of the field that holds the ten-character slot of plant d (0-5): the first
// three in `primo`, the other three in the next field.
size_t campoDiDieci(int primo, int d) {
    return static_cast<size_t>(primo + d / kPerCampo);
}
int posizioneDiDieci(int d) {
    return (d % kPerCampo) * kLarghezzaStabilimento + 1;
}

} // namespace

QString ParametriExportOlio::depositoPredefinito() const {
    return depositi[0].isEmpty() ? QStringLiteral("000") : depositi[0];
}

ParametriExportOlio ParametriExportOlio::decodifica(const VettoreParametri& vettore) {
    ParametriExportOlio p;
    p.cuaa = pezzo(vettore[1], 1, kLarghezzaCuaa).trimmed();
    p.tipoImpresa = static_cast<int>(ConversioniNumeriche::numeroIniziale(
        pezzo(vettore[1], kLarghezzaCuaa + 1, kLarghezzaTipoImpresa)));
    p.cartella = vettore[2];
    for (int d = 0; d < kNumeroDepositi; ++d) {
        const auto i = static_cast<size_t>(d);
        p.depositi[i] = pezzo(vettore[3], d * kLarghezzaDeposito + 1, kLarghezzaDeposito).trimmed();
        p.stabilimenti[i] =
            pezzo(vettore[campoDiDieci(4, d)], posizioneDiDieci(d), kLarghezzaStabilimento)
                .trimmed();
        p.dateInvioSilos[i] =
            pezzo(vettore[campoDiDieci(12, d)], posizioneDiDieci(d), kLarghezzaData).trimmed();
        p.progressiviSilos[i] = static_cast<int>(ConversioniNumeriche::numeroIniziale(
            pezzo(vettore[14], d * kLarghezzaProgressivo + 1, kLarghezzaProgressivo)));
    }
    return p;
}

void ParametriExportOlio::codifica(VettoreParametri& vettore) const {
    sostituisci(vettore[1], 1, kLarghezzaCuaa, cuaa.trimmed());
    sostituisci(vettore[1], kLarghezzaCuaa + 1, kLarghezzaTipoImpresa,
                QString::number(tipoImpresa));
    vettore[2] = cartella;
    for (int d = 0; d < kNumeroDepositi; ++d) {
        const auto i = static_cast<size_t>(d);
        sostituisci(vettore[3], d * kLarghezzaDeposito + 1, kLarghezzaDeposito,
                    depositi[i].trimmed());
        sostituisci(vettore[campoDiDieci(4, d)], posizioneDiDieci(d), kLarghezzaStabilimento,
                    stabilimenti[i].trimmed());
        sostituisci(vettore[campoDiDieci(12, d)], posizioneDiDieci(d), kLarghezzaData,
                    dateInvioSilos[i].trimmed());
        const QString progressivo =
            (QString(kLarghezzaProgressivo, u'0') + QString::number(qMax(0, progressiviSilos[i])))
                .right(kLarghezzaProgressivo);
        sostituisci(vettore[14], d * kLarghezzaProgressivo + 1, kLarghezzaProgressivo, progressivo);
    }
}

LetturaParametriExportOlio leggiParametriExportOlio(ContestoSuite& contesto) {
    VettoreParametri vettore{};
    LetturaParametriExportOlio lettura;
    lettura.esito = Leggi_XX_PAR_EXPORT(contesto, kRecordExportOlio, vettore);
    if (lettura.esito == Esito::kTrovato)
        lettura.parametri = ParametriExportOlio::decodifica(vettore);
    return lettura;
}

bool salvaParametriExportOlio(ContestoSuite& contesto, const ParametriExportOlio& parametri) {
    VettoreParametri vettore{};
    const qint16 esito = Leggi_XX_PAR_EXPORT(contesto, kRecordExportOlio, vettore);
    if (esito == Esito::kErroreDb)
        return false;
    parametri.codifica(vettore);
    return Scrive_su_XX_PAR_EXPORT(contesto, 1, kRecordExportOlio, vettore);
}
