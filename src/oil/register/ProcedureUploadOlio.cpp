/*
 * Normalises hour texts, keeps a list of codes free of repeats and tests document types for
 * exclusion.
 */
#include "oil/register/ProcedureUploadOlio.h"

namespace Olio {

QString Formatta_Ora_Upload(QString& ora) {
    QString testo = ora;
    const qsizetype virgola = testo.indexOf(u',');
    if (virgola >= 0)
        testo[virgola] = u':';
    else
        testo += QStringLiteral(":00");
    if (testo.indexOf(u':') == 1)
        testo.prepend(u'0');
    // Padding comes before the cut so that a single minute digit becomes tens: "14,5" is "14:5"
    // here and leaves as "14:50".
    testo = (testo + QStringLiteral("00")).left(5);
    ora = testo;
    return testo + QStringLiteral(":00");
}

void Aggiunge_Codice_Alla_Lista(QString& lista, const QString& codice) {
    // Only whole slots are compared: "23" is still appended to "1233".
    for (qsizetype i = 0; i < lista.size(); i += 2) {
        if (lista.mid(i, 2) == codice)
            return;
    }
    lista += codice;
}

void Controlla_Tipo_Doc_No_UpLoad(const QString& tipoDoc, const std::array<QString, 6>& tipiEsclusi,
                                  int& escluso, int& qualcunoEscluso) {
    escluso = 0;
    for (const QString& tipo : tipiEsclusi) {
        if (tipo == tipoDoc) {
            escluso = 1;
            qualcunoEscluso = 1;
            return;
        }
    }
}

} // namespace Olio
