/*
 * Converts between the record's fields and the window's boxes, and picks the record and defaults
 * of a work mode. decodifica and codifica must agree on the layout of field 15, or saved boxes
 * come back shifted.
 */
#include "exchange/ledger_transfer/ParametriTrasferimento.h"

namespace {
constexpr int kLarghezzaCausaleEsclusa = 5;
} // namespace

ParametriTrasferimento ParametriTrasferimento::decodifica(const VettoreParametri& vettore) {
    ParametriTrasferimento p;
    for (int n = 1; n <= 14; ++n)
        p[n] = vettore[static_cast<size_t>(n)].trimmed();
    const QString& campo = vettore[15];
    p[kSeparatore] = campo.left(1).trimmed();
    // The offsets are 1, 6 and 11: from ";150  160" box 16 gets "150", box 17 "160", and box 18,
    // past the end, stays empty.
    for (int i = 0; i < 3; ++i)
        p[kPrimaCausaleEsclusa + i] =
            campo.mid(1 + i * kLarghezzaCausaleEsclusa, kLarghezzaCausaleEsclusa).trimmed();
    return p;
}

VettoreParametri ParametriTrasferimento::codifica() const {
    VettoreParametri v{};
    for (int n = 1; n <= 14; ++n)
        v[static_cast<size_t>(n)] = (*this)[n];
    // The blank holds position 0 so that box 16 still starts at position 1; decodifica trims it
    // back to empty.
    QString campo =
        (*this)[kSeparatore].isEmpty() ? QStringLiteral(" ") : (*this)[kSeparatore].left(1);
    for (int n = kPrimaCausaleEsclusa; n <= kUltimaCausaleEsclusa; ++n)
        campo += (*this)[n].leftJustified(kLarghezzaCausaleEsclusa, u' ', true);
    v[15] = campo;
    return v;
}

QString lavoroTrasferimento(const QString& tipoLavoro) {
    return tipoLavoro == kLavoroPrimaNota ? kLavoroPrimaNota : kLavoroTrasferimentoCoge;
}

QString recordTrasferimento(const QString& lavoro) {
    return lavoro == kLavoroPrimaNota ? kRecordPrimaNota : kRecordTrasferimentoCoge;
}

VettoreParametri parametriPredefiniti(const QString& codRec) {
    // Fields not set below stay empty, the destination folder in field 4 among them.
    VettoreParametri v{};
    if (codRec == kRecordPrimaNota) {
        v[1] = QStringLiteral("Export PRIMA NOTA X AKYNA");
        v[5] = QStringLiteral("MOVCLI.TXT");
        v[9] = QStringLiteral("0148001");
        v[10] = QStringLiteral("0231001");
        v[15] = QStringLiteral(";");
    } else {
        v[1] = QStringLiteral("Export ZYMPAC/KOWMO");
        v[5] = QStringLiteral("MOVIM");
        v[6] = QStringLiteral("IVAMOV");
        v[7] = QStringLiteral("CLIZYMP");
        v[8] = QStringLiteral("FORZYMP");
    }
    return v;
}
