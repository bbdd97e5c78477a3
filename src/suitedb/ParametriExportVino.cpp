#include "suitedb/ParametriExportVino.h"

namespace {

constexpr int kLarghezzaCampo = 30;
constexpr int kLarghezzaGruppo = 3;
constexpr int kLarghezzaTipoDoc = 5;
constexpr int kLarghezzaCategoria = 15;

QString aLarghezza(const QString& testo, int larghezza) {
    return testo.leftJustified(larghezza, u' ', true);
}

// Category k (0-5): two per field, from campo_03.
size_t campoCategoria(int k) {
    return static_cast<size_t>(3 + k / 2);
}

} // namespace

ParametriArticoliVino ParametriArticoliVino::decodifica(const VettoreParametri& vettore) {
    ParametriArticoliVino p;
    for (int i = 0; i < 5; ++i)
        p.gruppiMerce[static_cast<size_t>(i)] =
            vettore[1].mid(i * kLarghezzaGruppo, kLarghezzaGruppo).trimmed();
    for (int k = 0; k < 6; ++k) {
        p.tipiDocEsclusi[static_cast<size_t>(k)] =
            vettore[2].mid(k * kLarghezzaTipoDoc, kLarghezzaTipoDoc).trimmed();
        p.categorieEscluse[static_cast<size_t>(k)] =
            vettore[campoCategoria(k)]
                .mid((k % 2) * kLarghezzaCategoria, kLarghezzaCategoria)
                .trimmed();
    }
    return p;
}

void ParametriArticoliVino::codifica(VettoreParametri& vettore) const {
    QStringList campi(15, QString());
    for (const QString& gruppo : gruppiMerce)
        campi[0] += aLarghezza(gruppo.trimmed(), kLarghezzaGruppo);
    for (int k = 0; k < 6; ++k) {
        campi[1] += aLarghezza(tipiDocEsclusi[static_cast<size_t>(k)].trimmed(), kLarghezzaTipoDoc);
        campi[2 + k / 2] +=
            aLarghezza(categorieEscluse[static_cast<size_t>(k)].trimmed(), kLarghezzaCategoria);
    }
    for (int n = 1; n <= 15; ++n)
        vettore[static_cast<size_t>(n)] = aLarghezza(campi[n - 1], kLarghezzaCampo);
}

LetturaParametriArticoliVino leggiParametriArticoliVino(ContestoSuite& contesto) {
    VettoreParametri vettore{};
    LetturaParametriArticoliVino lettura;
    lettura.esito = Leggi_XX_PAR_EXPORT(contesto, kRecordArticoliVino, vettore);
    if (lettura.esito == Esito::kTrovato)
        lettura.parametri = ParametriArticoliVino::decodifica(vettore);
    return lettura;
}

bool salvaParametriArticoliVino(ContestoSuite& contesto, const ParametriArticoliVino& parametri) {
    VettoreParametri vettore{};
    parametri.codifica(vettore);
    return Scrive_su_XX_PAR_EXPORT(contesto, 1, kRecordArticoliVino, vettore);
}
