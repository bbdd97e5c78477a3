/*
 * Builds the fixed-width text line of an olive load and edits it by column position. Prepara_Riga
 * turns a CaricoOlive into formatted fields, joins them and hands the text to the constructor,
 * which reads document type and party back out of the columns but takes movement, row, article and
 * kilograms from the load itself. Later edits overwrite a column with text of the same width, so
 * whatever stands to its right keeps its position.
 */
#include "milling/workbench/RigaListaDoc.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"

#include <QLocale>

#include <array>

namespace {

// Positions count from 1, as parte takes them; QString::replace and operator[] count from 0, so
// those uses subtract 1.
constexpr qsizetype kKgOlive = 62;
constexpr qsizetype kLarghezzaKg = 8;
constexpr qsizetype kOlio = 71;
constexpr qsizetype kSansa = 79;
constexpr qsizetype kAcidita = 115;
constexpr qsizetype kArticolo = 99;
constexpr qsizetype kLarghezzaArticolo = 15;
constexpr qsizetype kChiusa = 121;

struct CampoRigaListaDoc {
    QString valore;
    qint16 tipo = 0;
    qint16 larghezza = 0;
    qint16 decimali = 0;
};

QString testoOVuoto(const QVariant& v) {
    return ValoriHost::nullo(v) ? QString() : senzaBlanchi(Db::testo(v));
}

QString numeroDaColonna(const QVariant& v) {
    return ValoriHost::nullo(v) ? QString() : ValoriHost::testoNumero(v.toDouble());
}

// Oil (da 1) or pomace (da 11) of the milling data: blank for Null, a number otherwise.
CampoRigaListaDoc quantitaFrangitura(const QVariant& dati, qsizetype da, qint16 larghezza) {
    // The milling data holds its quantities in blocks of ten characters: da 1 reads characters
    // 1-10, da 11 reads 11-20.
    if (ValoriHost::nullo(dati))
        return {QString(), 0, larghezza, 0};
    return {senzaBlanchi(parte(Db::testo(dati), da, 10)), 2, larghezza, 2};
}

CampoRigaListaDoc acidita(const QVariant& v) {
    // Null becomes the ready text "0,00" passed as type 0; a number goes through type 2 with two
    // decimals.
    if (ValoriHost::nullo(v))
        return {QStringLiteral("0,00"), 0, 5, 0};
    return {ValoriHost::testoNumero(Arrotonda_Due_Decimali(v.toDouble())), 2, 5, 2};
}

} // namespace

RigaListaDoc::RigaListaDoc(QString testo, const CaricoOlive& carico)
    : movimento(carico.movimento), riga(carico.riga), articolo(senzaBlanchi(carico.articolo)),
      testo_(std::move(testo)) {
    // A short text is padded, so that the mark at position 1 and the closed flag at 121 can be
    // indexed directly. Without the truncate argument a longer text is not cut.
    testo_ = testo_.leftJustified(kLunghezza, u' ');
    tipoDocumento = senzaBlanchi(parte(testo_, 34, 3));
    cliente = senzaBlanchi(parte(testo_, 27, 6));
    kg = ValoriHost::nullo(carico.qtaMerce) ? 0.0
                                            : Arrotonda_Due_Decimali(carico.qtaMerce.toDouble());
}

void RigaListaDoc::segna(bool selezionata) {
    testo_[0] = selezionata ? u'X' : u'_';
}

void RigaListaDoc::chiudi() {
    testo_[kChiusa - 1] = u'1';
}

void RigaListaDoc::scriviLavorazione(const QString& olio, const QString& sansa,
                                     const QString& acidita) {
    // Offsets 70, 78 and 114 from 0 are positions 71, 79 and 115. The true argument cuts a longer
    // value to its column; without it the columns to the right would shift.
    testo_.replace(kOlio - 1, 7, olio.leftJustified(7, u' ', true));
    testo_.replace(kOlio + 7, 8, sansa.leftJustified(8, u' ', true));
    testo_.replace(114, 5, acidita.leftJustified(5, u' ', true));
}

bool RigaListaDoc::senzaOlio() const {
    return senzaBlanchi(parte(testo_, kOlio, 7)).isEmpty();
}

QString RigaListaDoc::numeroDocumento() const {
    return senzaBlanchi(parte(testo_, 13, 7));
}

void RigaListaDoc::svuotaLavorazione() {
    for (const auto& [da, larghezza] :
         {std::pair<qsizetype, qsizetype>{kOlio, 7}, {kSansa, 8}, {kAcidita, 5}})
        testo_.replace(da - 1, larghezza, QString(larghezza, u' '));
}

void RigaListaDoc::cambiaArticolo(const QString& nuovo) {
    articolo = senzaBlanchi(nuovo);
    testo_.replace(kArticolo - 1, kLarghezzaArticolo,
                   nuovo.leftJustified(kLarghezzaArticolo, u' ', true));
}

QString RigaListaDoc::conTotale(double totale) const {
    // The edit is made on a copy: the line keeps its own kilograms, which the next total is summed
    // from.
    QString copia = testo_;
    const QString kg = ValoriHost::testoNumero(Arrotonda_Due_Decimali(totale));
    copia.replace(kKgOlive - 1, kLarghezzaKg, kg.rightJustified(kLarghezzaKg, u' ', true));
    return copia;
}

namespace Molitura {

RigaListaDoc Prepara_Riga(const CaricoOlive& c, Dialoghi& dialoghi) {
    // The widths add up to 106; fifteen separators and the leading mark bring the line to 122
    // characters. The number, for instance, starts at 1 + 10 + 1 + 1 = 13. Changing a width or the
    // order moves the positions used by the constants and the readers.
    const std::array<CampoRigaListaDoc, 15> campi{{
        {c.dataMovimento.toString(QStringLiteral("dd/MM/yyyy")), 0, 10, 0},
        {testoOVuoto(c.numeroDocumento), 0, 7, 0},
        {testoOVuoto(c.serieDocumento), 0, 3, 0},
        {c.tipoParte, 0, 1, 0},
        {c.codiceParte, 0, 6, 0},
        {c.tipoDocumento, 0, 3, 0},
        {c.ragioneSociale, 0, 23, 0},
        {numeroDaColonna(c.qtaMerce), 2, 8, 2},
        quantitaFrangitura(c.datiFrangitura, 1, 7),
        quantitaFrangitura(c.datiFrangitura, 11, 8),
        {QString::number(c.movimento), 0, 6, 0},
        {QString::number(c.riga), 0, 3, 0},
        {c.articolo, 0, 15, 0},
        acidita(c.acidita),
        {QStringLiteral("_"), 0, 1, 0},
    }};
    QString linea = QStringLiteral("_");
    for (CampoRigaListaDoc campo : campi) {
        linea +=
            FormattaStringa(campo.valore, campo.tipo, campo.larghezza, campo.decimali, dialoghi);
        linea += u'|';
    }
    return RigaListaDoc(linea, c);
}

QString Prepara_Riga_Pannello(const QVariant& numeroDocumento, const QVariant& serieDocumento,
                              const QVariant& dataDocumento) {
    QString testo = QStringLiteral("Esame Documento n. ") + testoOVuoto(numeroDocumento);
    const QString serie = testoOVuoto(serieDocumento);
    if (!serie.isEmpty())
        testo += u'/' + serie;
    testo += QStringLiteral(" del ");
    // With a Null date the text ends after " del ".
    if (!ValoriHost::nullo(dataDocumento))
        testo += QLocale::system().toString(Db::data(dataDocumento), QLocale::ShortFormat);
    return testo;
}

} // namespace Molitura
