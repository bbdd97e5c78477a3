/*
 * Maps the oil export record to named values for six plants, by cutting and replacing fixed slices
 * of its fields. Element NN of the array holds campo_NN, so element 0 is not used. There are two
 * ways to write: codifica and codificaInvio change slices of an array that already holds the
 * record, while codificaTutto clears it and builds every field. Saving follows the first way,
 * which is why it reads the row again before encoding.
 */
#include "suitedb/ParametriExportOlio.h"

#include "core/Formattazione.h"
#include "platform/ConversioniNumeriche.h"
#include "suitedb/CampiParametri.h"
#include "suitedb/RecordParametri.h"

namespace {

constexpr int kLarghezzaCuaa = 16;
constexpr int kLarghezzaTipoImpresa = 2;
constexpr int kPerCampo = 3; // plants per field of ten characters

// The field with the slice replaced; a shorter field is first filled with blanks.
void sostituisci(QString& campo, int posizione, int lunghezza, const QString& valore) {
    // Position 17 with length 2 needs 18 characters. Without the blanks, a value written into a
    // short or empty field would not land at its position.
    if (campo.size() < posizione - 1 + lunghezza)
        campo = campo.leftJustified(posizione - 1 + lunghezza, u' ');
    // The slots after this one stay in place only because the new text has the same length as the
    // text it replaces.
    campo.replace(posizione - 1, lunghezza, aLarghezza(valore, lunghezza));
}

// Element of the field that holds the ten-character slot of plant d (0-5): the first
// three in `primo`, the other three in the next field.
size_t campoDiDieci(int primo, int d) {
    // Plant 4 with primo 4 gives 4 + 4 / 3 = 5, so its identifier is in element 5.
    return static_cast<size_t>(primo + d / kPerCampo);
}
int posizioneDiDieci(int d) {
    // Plant 4 is the second of its field: (4 % 3) * 10 + 1 = 11. Dates use the same start because
    // their slots are ten characters wide too.
    return (d % kPerCampo) * kLarghezzaStabilimentoExport + 1;
}

// The date of plant d in the pair of fields that starts at element `primo`.
QString dataDi(const VettoreParametri& vettore, int primo, int d) {
    return parte(vettore[campoDiDieci(primo, d)], posizioneDiDieci(d), kLarghezzaDataExport)
        .trimmed();
}
void scriviData(VettoreParametri& vettore, int primo, int d, const QString& data) {
    sostituisci(vettore[campoDiDieci(primo, d)], posizioneDiDieci(d), kLarghezzaDataExport,
                data.trimmed());
}

// The progressive of plant d in the field of element `campo`: five digits, the rightmost
// five of a longer number.
int progressivoDi(const VettoreParametri& vettore, int campo, int d) {
    // Unlike the dates, all six progressives share one field, so plant 5 starts at 5 * 5 + 1 = 26.
    return static_cast<int>(ConversioniNumeriche::numeroIniziale(
        parte(vettore[static_cast<size_t>(campo)], d * kLarghezzaProgressivoExport + 1,
              kLarghezzaProgressivoExport)));
}
void scriviProgressivo(VettoreParametri& vettore, int campo, int d, int progressivo) {
    // 123 becomes "00123" and 123456 becomes "23456"; a negative number is stored as "00000".
    const QString testo =
        (QString(kLarghezzaProgressivoExport, u'0') + QString::number(qMax(0, progressivo)))
            .right(kLarghezzaProgressivoExport);
    sostituisci(vettore[static_cast<size_t>(campo)], d * kLarghezzaProgressivoExport + 1,
                kLarghezzaProgressivoExport, testo);
}

} // namespace

QString ParametriExportOlio::depositoPredefinito() const {
    // decodifica trims the depots, so a slot of blanks also counts as empty here.
    return depositi[0].isEmpty() ? QStringLiteral("000") : depositi[0];
}

ParametriExportOlio ParametriExportOlio::decodifica(const VettoreParametri& vettore) {
    ParametriExportOlio p;
    p.cuaa = parte(vettore[1], 1, kLarghezzaCuaa).trimmed();
    p.tipoImpresa = static_cast<int>(ConversioniNumeriche::numeroIniziale(
        parte(vettore[1], kLarghezzaCuaa + 1, kLarghezzaTipoImpresa)));
    p.cartella = vettore[2];
    // The element numbers in this loop must match those in codifica, codificaTutto and
    // codificaInvio: plants 4-5, operations 6-8, subjects 9-11, vessels 12-14.
    for (int d = 0; d < kNumeroDepositi; ++d) {
        const auto i = static_cast<size_t>(d);
        p.depositi[i] =
            parte(vettore[3], d * kLarghezzaDepositoExport + 1, kLarghezzaDepositoExport).trimmed();
        p.stabilimenti[i] =
            parte(vettore[campoDiDieci(4, d)], posizioneDiDieci(d), kLarghezzaStabilimentoExport)
                .trimmed();
        p.dateInvioOperazioni[i] = dataDi(vettore, 6, d);
        p.progressiviOperazioni[i] = progressivoDi(vettore, 8, d);
        p.dateInvioAnagrafiche[i] = dataDi(vettore, 9, d);
        p.progressiviAnagrafiche[i] = progressivoDi(vettore, 11, d);
        p.dateInvioSilos[i] = dataDi(vettore, 12, d);
        p.progressiviSilos[i] = progressivoDi(vettore, 14, d);
    }
    // An empty field gives an empty left(1), hence false.
    p.generazioneAttiva = vettore[15].left(1) == QStringLiteral("1");
    return p;
}

void ParametriExportOlio::codifica(VettoreParametri& vettore) const {
    sostituisci(vettore[1], 1, kLarghezzaCuaa, cuaa.trimmed());
    sostituisci(vettore[1], kLarghezzaCuaa + 1, kLarghezzaTipoImpresa,
                QString::number(tipoImpresa));
    // The folder is the one field replaced whole, without trimming or filling.
    vettore[2] = cartella;
    for (int d = 0; d < kNumeroDepositi; ++d) {
        const auto i = static_cast<size_t>(d);
        sostituisci(vettore[3], d * kLarghezzaDepositoExport + 1, kLarghezzaDepositoExport,
                    depositi[i].trimmed());
        sostituisci(vettore[campoDiDieci(4, d)], posizioneDiDieci(d), kLarghezzaStabilimentoExport,
                    stabilimenti[i].trimmed());
        // Of the three kinds of send, the vessel one alone is written here. The operations and
        // subjects values held in this struct may be older than the stored ones, and leaving
        // elements 6 to 11 untouched keeps them from overwriting the row.
        scriviData(vettore, 12, d, dateInvioSilos[i]);
        scriviProgressivo(vettore, 14, d, progressiviSilos[i]);
    }
}

void ParametriExportOlio::codificaTutto(VettoreParametri& vettore) const {
    // The clearing must come before codifica, which keeps whatever characters it finds outside its
    // slices.
    vettore.fill(QString());
    codifica(vettore);
    for (int d = 0; d < kNumeroDepositi; ++d) {
        const auto i = static_cast<size_t>(d);
        scriviData(vettore, 6, d, dateInvioOperazioni[i]);
        scriviProgressivo(vettore, 8, d, progressiviOperazioni[i]);
        scriviData(vettore, 9, d, dateInvioAnagrafiche[i]);
        scriviProgressivo(vettore, 11, d, progressiviAnagrafiche[i]);
    }
    QString flag(kLarghezzaCampoParametri, u'0');
    if (generazioneAttiva)
        flag[0] = u'1';
    // Set whether or not generation is on, so the field always has its full width and ends in "1".
    flag[kLarghezzaCampoParametri - 1] = u'1';
    vettore[15] = flag;
}

void ParametriExportOlio::codificaInvio(VettoreParametri& vettore, int d, bool anagrafiche,
                                        const QString& data, int progressivo) {
    // The date element is the first of a pair, from which scriviData picks the right one by plant;
    // the progressive element is a single field.
    scriviData(vettore, anagrafiche ? 9 : 6, d, data);
    scriviProgressivo(vettore, anagrafiche ? 11 : 8, d, progressivo);
}

LetturaParametriExportOlio leggiParametriExportOlio(ContestoSuite& contesto) {
    return leggiRecordExport<ParametriExportOlio>(contesto, kRecordExportOlio);
}

std::optional<Fallimento> salvaParametriExportOlio(Db& azienda,
                                                   const ParametriExportOlio& parametri) {
    VettoreParametri vettore{};
    const Lettura<bool> letto =
        Leggi_XX_PAR_EXPORT_InTransazione(azienda, kRecordExportOlio, vettore);
    // A missing table does not stop the save here: the write below is still tried, and its own
    // error is what the caller gets. Any other read error returns before writing, because the
    // array would not hold the stored characters that codifica is meant to keep.
    if (letto.errore() && letto.fallimento.errore.tipo != DbError::Tipo::TabellaMancante)
        return letto.fallimento;
    parametri.codifica(vettore);
    if (const DbError errore = Scrive_su_XX_PAR_EXPORT(azienda, 1, kRecordExportOlio, vettore))
        return Fallimento{kRoutineScriveExport, errore};
    return std::nullopt;
}
