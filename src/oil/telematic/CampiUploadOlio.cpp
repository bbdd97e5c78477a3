/*
 * Builds the text of single fields for the oil upload records, either as a finished QString or, in
 * the accoda functions, directly on a RecordTelematico. Both ways rely on the one shape returned
 * by forma(), so separator and forbidden characters agree.
 */
#include "oil/telematic/CampiUploadOlio.h"

#include <algorithm>
#include <cmath>

namespace CampiUploadOlio {

FormaRecordTelematico forma() {
    return FormaRecordTelematico{u';', true, QStringLiteral(";\r\n"), u'.'};
}

QString pulito(const QString& valore) {
    return forma().pulito(valore);
}

QString testo(const QString& valore, int larghezza) {
    return CampoTelematico::testo(pulito(valore), larghezza);
}

QString numero(const QString& valore, int larghezza, bool vuotoInBianco) {
    const QString v = pulito(valore).trimmed();
    if (v.isEmpty() && vuotoInBianco)
        return QString(larghezza, u' ');
    return CampoTelematico::codice(v, larghezza);
}

std::optional<QString> decimale(const QString& valore, int larghezza) {
    return CampoTelematico::numeroDaTesto(pulito(valore), larghezza, kDecimali);
}

void accodaTesto(RecordTelematico& record, QStringView valore, int larghezza) {
    record.campoTagliato(valore, RecordTelematico::Adatta::Testo, larghezza);
}

void accodaNumero(RecordTelematico& record, QStringView valore, int larghezza) {
    const FormaRecordTelematico& f = record.forma();
    // True for an empty view as well as for one such as " ; ", which numero() also finds empty
    // once cleaned and trimmed.
    const bool vuoto = std::all_of(valore.begin(), valore.end(),
                                   [&f](QChar c) { return c.isSpace() || f.vietato(c); });
    record.campoTagliato(vuoto ? QStringView() : valore,
                         vuoto ? RecordTelematico::Adatta::Testo : RecordTelematico::Adatta::Zeri,
                         larghezza);
}

QString testoQuantita(double valore) {
    // The sign is dropped: -2.5 gives the same text as 2.5.
    return CampoTelematico::testoNumero(std::abs(valore), u'.');
}

} // namespace CampiUploadOlio
