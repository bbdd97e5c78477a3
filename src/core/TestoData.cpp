#include "core/TestoData.h"

#include "core/FiltriTasti.h"

#include <QDate>

QString aaaammggDelTesto(const QString& testo) {
    const QDate d = CampoData::dataDelTesto(testo);
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

void riscriviData(CampoData& campo) {
    const QDate d = CampoData::dataDelTesto(campo.testoData());
    if (d.isValid())
        campo.setText(d.toString(QStringLiteral("dd/MM/yyyy")));
}
