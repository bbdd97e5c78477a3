/*
 * Converts the fifteen texts of the excise record into named fields and back, and reads, updates
 * or inserts its row. decodifica cuts the two slot fields itself and hands the tenth to
 * leggiCampo10, which splits it by position; codifica and campo10 rebuild the same layout. The
 * parts stay text and the number readers parse them on demand, so a moved position has to change
 * in both directions.
 */
#include "suitedb/ParametriAccise.h"

#include "core/Formattazione.h"
#include "platform/ConversioniNumeriche.h"
#include "suitedb/CampiParametri.h"

namespace {

// The text without any blank, inside ones too.
QString senzaSpazi(const QString& testo) {
    QString t = testo;
    return t.remove(u' ');
}

// Stops at the first character that is not a digit: "07" gives 7, "12A" gives 12, "A1" or a blank
// text gives 0.
int cifreIniziali(const QString& testo) {
    const QString t = testo.trimmed();
    int valore = 0;
    for (const QChar c : t) {
        if (!c.isDigit())
            break;
        valore = valore * 10 + c.digitValue();
    }
    return valore;
}

double decimale(const QString& testo) {
    return ConversioniNumeriche::numeroItaliano(testo.trimmed()).value_or(0.0);
}

// Fills on the left, then keeps the last characters: "7" at width 2 becomes "007", then "07". A
// longer text loses its start ("123" gives "23"), so the parts after it never shift.
QString aDestra(const QString& testo, int larghezza, QChar riempimento) {
    return (QString(larghezza, riempimento) + testo).right(larghezza);
}

// Indexed by Opzione, so the order must follow the enum.
constexpr std::array<int, ParametriAccise::kOpzioni> kPosizioniOpzioni{18, 19, 20, 21, 22, 27};

} // namespace

int ParametriAccise::numeroCampoLiberoAccisa() const {
    return cifreIniziali(campoLiberoAccisa);
}

int ParametriAccise::numeroCampoLiberoCausale() const {
    return cifreIniziali(campoLiberoCausale);
}

int ParametriAccise::numeroCausaleScarico() const {
    return cifreIniziali(causaleScarico);
}

double ParametriAccise::percentualeAccisa() const {
    return decimale(percentuale);
}

double ParametriAccise::arrotondamentoEuro() const {
    return decimale(arrotondamento);
}

// The default is applied only on reading: the stored text stays empty, so saving a blank type
// writes a blank and not "P".
QString ParametriAccise::tipoRegistro() const {
    const QString t = tipoRegistroMemorizzato.trimmed();
    return t.isEmpty() ? QStringLiteral("P") : t;
}

void ParametriAccise::leggiCampo10(const QString& c) {
    // The fields keep what they held, which under decodifica means empty texts and all options
    // off.
    if (c.isEmpty())
        return;
    campoLiberoAccisa = parte(c, 1, 2);
    campoLiberoCausale = parte(c, 3, 2);
    percentuale = parte(c, 5, 5);
    arrotondamento = parte(c, 10, 5);
    causaleRientri = senzaSpazi(parte(c, 15, 3));
    for (int o = 0; o < kOpzioni; ++o)
        opzioni[static_cast<size_t>(o)] =
            cifreIniziali(parte(c, kPosizioniOpzioni[static_cast<size_t>(o)], 1)) != 0;
    causaleScarico = parte(c, 23, 3);
    tipoRegistroMemorizzato = parte(c, 26, 1).trimmed();
    causaleDaa = senzaSpazi(parte(c, 28, 3));
}

QString ParametriAccise::campo10() const {
    // Empty parts are filled too: an empty percentuale is written as "00000", which still counts
    // as zero but no longer equals the empty text under ==.
    QString c = aDestra(campoLiberoAccisa, 2, u'0') + aDestra(campoLiberoCausale, 2, u'0') +
                aDestra(percentuale, 5, u'0') + aDestra(arrotondamento, 5, u'0') +
                causaleRientri.leftJustified(3, u' ', true);
    // Needs these five options to stay consecutive in the enum; kTracciatoWdaa is added after the
    // type to land on 27.
    for (int o = kRegistroUnico; o <= kGeneraInterchange; ++o)
        c += cifraFlag(opzioni[static_cast<size_t>(o)]);
    c += aDestra(causaleScarico, 3, u'0');
    c += tipoRegistroMemorizzato.isEmpty() ? QStringLiteral(" ") : tipoRegistroMemorizzato.right(1);
    c += cifraFlag(opzione(kTracciatoWdaa));
    c += causaleDaa.left(3);
    return c;
}

ParametriAccise ParametriAccise::decodifica(const VettoreParametri& v) {
    ParametriAccise p;
    p.utente = v[1].trimmed();
    p.codiceFiscale = v[2].trimmed();
    p.codiceAccisa = v[3].trimmed();
    p.ufficio = v[4].trimmed();
    p.annoProtocollo = v[5].trimmed();
    p.numeroProtocollo = v[6].trimmed();
    for (int i = 0; i < kDepositi; ++i) {
        // mid past the end gives an empty text, so "001002" fills slots 0 and 1 and leaves the
        // other eight empty.
        p.depositi[static_cast<size_t>(i)] = v[7].mid(i * kLarghezzaSlot, kLarghezzaSlot).trimmed();
        p.sedi[static_cast<size_t>(i)] = v[8].mid(i * kLarghezzaSlot, kLarghezzaSlot).trimmed();
    }
    p.cartella = v[9].trimmed();
    p.leggiCampo10(v[10]);
    p.ultimoInterchange = v[11].trimmed();
    p.dataUltimoInoltro = v[12].trimmed();
    p.codiceWdaa = v[13];
    p.campo14 = v[14];
    p.campo15 = v[15];
    return p;
}

void ParametriAccise::codifica(VettoreParametri& v) const {
    v[1] = utente;
    v[2] = codiceFiscale;
    v[3] = codiceAccisa;
    v[4] = ufficio;
    v[5] = annoProtocollo;
    v[6] = numeroProtocollo;
    // The slots are appended below, so text already in the caller's array must go first.
    v[7].clear();
    v[8].clear();
    for (int i = 0; i < kDepositi; ++i) {
        v[7] += aLarghezza(depositi[static_cast<size_t>(i)], kLarghezzaSlot);
        v[8] += aLarghezza(sedi[static_cast<size_t>(i)], kLarghezzaSlot);
    }
    v[9] = cartella;
    v[10] = campo10();
    v[11] = ultimoInterchange;
    v[12] = dataUltimoInoltro;
    v[13] = codiceWdaa;
    v[14] = campo14;
    v[15] = campo15;
    Q_ASSERT(v[7].size() == kLarghezzaCampoParametri);
}

LetturaParametriAccise leggiParametriAccise(ContestoSuite& contesto) {
    return leggiRecordExport<ParametriAccise>(contesto, kRecordAccise);
}

DbError salvaParametriAccise(Db& azienda, const ParametriAccise& parametri) {
    VettoreParametri vettore{};
    parametri.codifica(vettore);
    return Scrive_su_XX_PAR_EXPORT(azienda, 1, kRecordAccise, vettore);
}

DbError creaParametriAcciseVuoti(Db& azienda) {
    const VettoreParametri vuoto{};
    return Scrive_su_XX_PAR_EXPORT(azienda, 0, kRecordAccise, vuoto);
}
