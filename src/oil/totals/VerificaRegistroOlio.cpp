/*
 * Compares the movements of one depot with its stored year totals and prints the outcome. During
 * the scan, Elabora_X_Stampa_Controllo adds article rows into stato.totali; afterwards
 * Stampa_Totali_Da_Controllo loads the stored figures and has Prepara_Riga_Controllo build the
 * origin lines and the closing one. The two sides meet as ProgressiviVerificaOlio values, in which
 * waste is already part of the unloads. The print overwrites the total row of stato.totali, so the
 * scan must be complete before it starts.
 */
#include "oil/totals/VerificaRegistroOlio.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "oil/SelettoriLettureOlio.h"
#include "oil/register/AccumuloTotaliOlio.h"
#include "oil/register/StampaRegistroOlio.h"
#include "platform/Db.h"
#include "platform/RiportoFallimenti.h"
#include "registers/CorrezioneTotali.h"
#include "suitedb/ContestoSuite.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <array>

namespace Olio {
namespace {

using T = TabellaTotaliOlio;

// Position of this print's column codes and widths in stato.Campi_Stampa and
// stato.Lunghezze_Stampa; both must have an entry there.
constexpr qint16 kLayoutVerifica = 2;

// The tables a movement reaches (the "t" tables never do in a verification).
constexpr std::array<T, 11> kTabelleMovimentiVerifica{
    T::Tot_Car_Sfuso, T::Tot_Car_Sfuso_Doc, T::Tot_Sca_Sfuso, T::Tot_Sfr_Sfuso,
    T::Tot_Car_Conf,  T::Tot_Car_Conf_Doc,  T::Tot_Sca_Conf,  T::Tot_Sfr_Conf,
    T::Tot_Car_Olive, T::Tot_Sca_Olive,     T::Tot_Sfr_Olive};

// A cell of the verified depot; a depot missing from the totals has none.
double cella(const TotaliCategorieOlio& totali, T tabella, int colonna, int riga) {
    return colonna < 0 ? 0.0 : totali.valore(tabella, colonna, riga);
}

// The movement sums of a line, in the order of the stored values.
ProgressiviVerificaOlio movimenti(const TotaliCategorieOlio& t, int d, int p) {
    const auto v = [&](T tabella) {
        return cella(t, tabella, d, p);
    };
    // The values fill the struct by position, so their order must stay that of its fields. Bulk
    // unloads of 30 with waste of 5 give Sca_SS 35.
    return {v(T::Tot_Car_Sfuso) + v(T::Tot_Car_Sfuso_Doc),
            v(T::Tot_Sca_Sfuso) + v(T::Tot_Sfr_Sfuso),
            v(T::Tot_Car_Conf) + v(T::Tot_Car_Conf_Doc),
            v(T::Tot_Sca_Conf) + v(T::Tot_Sfr_Conf),
            v(T::Tot_Car_Olive),
            v(T::Tot_Sca_Olive) + v(T::Tot_Sfr_Olive)};
}

// Looks at the tables one by one, not at their sums: 50 in Tot_Car_Sfuso and -50 in
// Tot_Car_Sfuso_Doc add up to 0, yet the origin has moved and must be printed.
bool mossa(const TotaliCategorieOlio& t, int d, int p) {
    return std::any_of(kTabelleMovimentiVerifica.begin(), kTabelleMovimentiVerifica.end(),
                       [&](T tabella) { return cella(t, tabella, d, p) != 0.0; });
}

// A number as the print shows it ("1.234,500") read back.
double numeroStampato(const QString& testo) {
    // The thousands dots must go before the comma becomes the decimal point, or the two could not
    // be told apart: "1.234,500" turns into "1234,500", then "1234.500", read as 1234.5.
    QString n = testo.trimmed();
    n.remove(u'.');
    n.replace(u',', u'.');
    return n.toDouble();
}

// An empty document type is never a loss, even if the list holds an empty entry.
bool tipoPerdita(const StatoRegistroOlio& stato, const QString& tipoDoc) {
    return !tipoDoc.isEmpty() && std::find(stato.Tp_Doc_Perdite.begin(), stato.Tp_Doc_Perdite.end(),
                                           tipoDoc) != stato.Tp_Doc_Perdite.end();
}

} // namespace

ProgressiviVerificaOlio& ProgressiviVerificaOlio::operator+=(const ProgressiviVerificaOlio& altro) {
    Car_SS += altro.Car_SS;
    Sca_SS += altro.Sca_SS;
    Car_CC += altro.Car_CC;
    Sca_CC += altro.Sca_CC;
    Car_OO += altro.Car_OO;
    Sca_OO += altro.Sca_OO;
    return *this;
}

std::optional<Fallimento> ProgressiviAnnoVerificaOlio::leggi(ContestoSuite& contesto,
                                                             const QString& deposito,
                                                             qint16 esercizio) {
    // Emptied first, so that a second call cannot mix the rows of two depots or years.
    righe_.clear();
    // Column i of this list fills quantity i; di() relies on that order when it adds the
    // quantities by index.
    const auto& colonne = tabellaTotali(8)->colonne;
    const DbError errore = contesto.azienda.scorriQuery(
        QStringLiteral("SELECT * FROM XX_PRO_CATOLIO WHERE cod_dep = ? AND num_esercizio = ?"),
        {deposito, esercizio}, [&](const RigaCorrente& q) {
            const QSqlRecord r = q.record();
            QuantitaTotaliOlio quantita{};
            for (size_t i = 0; i < quantita.size(); ++i) {
                // An older table without the olive columns reads them as 0.
                const QVariant v = r.value(colonne.at(i));
                // QSqlRecord gives an invalid QVariant for a column it does not have, and a null
                // one for an SQL NULL, hence the two tests.
                quantita.at(i) = v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
            }
            // If an origin code comes twice, insert replaces the earlier row and the last one read
            // counts.
            righe_.insert(Db::testo(r.value(QStringLiteral("cod_cat"))), quantita);
            return true;
        });
    if (!errore.ok())
        return Fallimento{QStringLiteral("Leggi_XX_PRO_CATOLIO"), errore};
    return std::nullopt;
}

// Folds the nine stored quantities into six by adding waste to the unloads: 100, 30 and 5 in the
// first three give Car_SS 100 and Sca_SS 35. This must match what movimenti() does on the other
// side, or the differences would show the waste.
ProgressiviVerificaOlio ProgressiviAnnoVerificaOlio::di(const QString& origine) const {
    const auto trovata = righe_.constFind(origine);
    if (trovata == righe_.constEnd())
        return {};
    const QuantitaTotaliOlio& q = *trovata;
    return {q[0], q[1] + q[2], q[3], q[4] + q[5], q[6], q[7] + q[8]};
}

void VerificaRegistroOlio::Prepara_Intestazione(StatoRegistroOlio& stato,
                                                ServiziRegistroOlio& servizi) {
    stampa_.Prepara_Intestazione(stato, servizi);
}

void VerificaRegistroOlio::Elabora_X_Stampa_Controllo(StatoRegistroOlio& stato,
                                                      ServiziRegistroOlio& servizi,
                                                      const MovimentoOlio& riga,
                                                      const ValoriScansioneOlio& valori) {
    if (!riga.rigaArticolo())
        return;
    ++stato.PMovMag;
    // Calling an empty std::function throws, so the panel stays optional.
    if (pannello_)
        pannello_(stato.pannello);
    // Kept in stato because both accumulations below use this depot. Ind_Cat is not set here: it
    // must already point to the row's origin.
    stato.Ind_Dep = Cerca_Deposito(stato, riga.codDepMov());
    const QString tipoDoc = riga.testoTestata(QStringLiteral("cod_tipodoc")).trimmed();
    const auto segnoCausale =
        servizi.cache.Leggi_CA_CAUMAG(riga.testoRiga(QStringLiteral("Cod_Caumag")), kSegnoCausale);
    // A failed read is reported but does not end the scan; the row goes on with the value the
    // result carries.
    if (segnoCausale.errore())
        riporta(servizi.cache.contesto(), segnoCausale.fallimento);
    QString segno = segnoCausale.valore.toString();
    const Lettura<double> letta = riga.quantita(servizi.cache, valori.St, stato.Densita_Olio);
    if (letta.errore())
        riporta(servizi.cache.contesto(), letta.fallimento);
    const double quantita = letta.valore;
    // Must follow the reading of the cause, whose sign it replaces: for a loss the document type
    // decides, not the cause.
    if (tipoPerdita(stato, tipoDoc))
        segno = QStringLiteral("s");
    Accumula_Totali_Categoria(stato, segno, valori.St, stato.Ind_Dep, stato.Ind_Cat, quantita,
                              tipoDoc);

    // A packaging load carries the bulk unload it was made from, at its own depot.
    if (valori.Lib_Doc.mid(3, 2) == QStringLiteral("+-") && valori.Riga_Scar) {
        // The unload has its own kind, origin and quantity; just the depot is shared with the
        // load. Its document type is passed empty, so the load's type does not follow it. A
        // Lib_Doc shorter than five characters cannot match, as mid() then returns less than "+-".
        const RigaDiScarico& scarico = *valori.Riga_Scar;
        Accumula_Totali_Categoria(stato, QStringLiteral("-"), scarico.tipo, stato.Ind_Dep,
                                  scarico.indCat, scarico.quantita, QString());
    }
}

Lettura<qint16> VerificaRegistroOlio::Stampa_Totali_Da_Controllo(StatoRegistroOlio& stato,
                                                                 ServiziRegistroOlio& servizi) {
    const QString deposito = stato.CodDepSel;
    ContestoSuite suite = contestoSuite(servizi.host);
    ProgressiviAnnoVerificaOlio memorizzati;
    if (const auto fallimento = memorizzati.leggi(suite, deposito, stato.Esercizio_Sel))
        return Lettura<qint16>::fallita(*fallimento);

    // Set only after the stored totals have been read, so a failure leaves the heading type and
    // the print untouched.
    stato.Tipo_Intest = kIntestazioneControlloOlio;
    stampa_.iniziaSezione(kIntestazioneControlloOlio);
    TotaliCategorieOlio& t = stato.totali;
    // Negative when the depot has no column in the totals: movements then read as 0 and the stored
    // figures are compared with nothing.
    const int d = t.colonnaDi(deposito);
    ProgressiviVerificaOlio totaleMemorizzato;
    ProgressiviVerificaOlio totaleMovimenti;
    qint16 risultato = kVerificaInCorso;
    // Origin rows count from 1 in the totals, while CatOlio counts from 0, hence p - 1.
    for (int p = 1; p <= stato.PCatOlio(); ++p) {
        const ProgressiviVerificaOlio m = memorizzati.di(stato.CatOlio.at(p - 1));
        // Waste counts too: an origin whose only movements are losses is verified as well.
        if (m.zero() && !mossa(t, d, p) && stato.Ok_Solo_Riep != 1)
            continue;
        // Origins skipped above hold only zeros on both sides, so the grand totals lose nothing.
        totaleMemorizzato += m;
        totaleMovimenti += movimenti(t, d, p);
        // Fresh for each line, because Prepara_Riga_Controllo sets the discordant value but never
        // clears it.
        qint16 esito = kVerificaInCorso;
        stampa_.Stampa_Riga(Prepara_Riga_Controllo(stato, servizi, esito, d, p, m));
        if (esito == kVerificaDiscordante)
            risultato = kVerificaDiscordante;
    }

    // The grand totals go into the total row's own cells, its other cells at 0.
    const int totale = TotaliCategorieOlio::kRigaTotale;
    // Without a depot column there is no cell to write; the closing line then shows its movements
    // as 0.
    if (d >= 0) {
        // movimenti() adds the document and waste cells again when it reads the total row. With
        // unloads of 30 and waste of 5, Tot_Sca_Sfuso receives 35; a 5 left in Tot_Sfr_Sfuso would
        // make the closing line show 40.
        for (const T tabella : kTabelleMovimentiVerifica)
            t.imposta(tabella, d, totale, 0.0);
        t.imposta(T::Tot_Car_Sfuso, d, totale, totaleMovimenti.Car_SS);
        t.imposta(T::Tot_Sca_Sfuso, d, totale, totaleMovimenti.Sca_SS);
        t.imposta(T::Tot_Car_Conf, d, totale, totaleMovimenti.Car_CC);
        t.imposta(T::Tot_Sca_Conf, d, totale, totaleMovimenti.Sca_CC);
        t.imposta(T::Tot_Car_Olive, d, totale, totaleMovimenti.Car_OO);
        t.imposta(T::Tot_Sca_Olive, d, totale, totaleMovimenti.Sca_OO);
    }
    stampa_.Stampa_Riga(stampa_.rigaIntestazione(5));
    qint16 chiusura = kVerificaAllineata;
    stampa_.Stampa_Riga(
        Prepara_Riga_Controllo(stato, servizi, chiusura, d, totale, totaleMemorizzato));
    // A discordant origin prevails over a balanced closing line: differences of 10 and -10 cancel
    // out in the grand totals. The reverse also happens: three differences of 0.004 each round to
    // 0, but their sum 0.012 does not.
    return {Esito::kTrovato, risultato == kVerificaDiscordante ? risultato : chiusura};
}

// Walks the layout's column codes and appends one formatted column for each. Within this method T
// is the result parameter and hides the table alias of the same name.
QString VerificaRegistroOlio::Prepara_Riga_Controllo(const StatoRegistroOlio& stato,
                                                     ServiziRegistroOlio& servizi, qint16& T,
                                                     int colonna, int riga,
                                                     const ProgressiviVerificaOlio& m) const {
    const bool chiusura = riga == TotaliCategorieOlio::kRigaTotale;
    const ProgressiviVerificaOlio mov = movimenti(stato.totali, colonna, riga);
    const auto testo = [&](const QString& valore, int larghezza) {
        QString v = valore;
        qint16 tipo = 0;
        return FormattaStringa(v, tipo, static_cast<qint16>(larghezza), 0, servizi.dialoghi());
    };
    const auto numero = [&](double valore, int larghezza) {
        // Format 'f' keeps large values out of exponent notation, and QString::number writes a
        // point in any locale: 1234.5 becomes "1234.500000".
        QString v = QString::number(valore, 'f', 6);
        qint16 tipo = 2;
        return FormattaStringa(v, tipo, static_cast<qint16>(larghezza), 3, servizi.dialoghi());
    };
    const auto differenza = [&](double valore, int larghezza) {
        const QString stampato = numero(valore, larghezza);
        // Judged on the printed text read back, so the result agrees with the figure on paper and
        // not with binary residues of the sums.
        if (ValoriHost::arrotondaDueDecimali(numeroStampato(stampato)) != 0.0)
            T = kVerificaDiscordante;
        return stampato;
    };

    const QString& campi = stato.Campi_Stampa.at(kLayoutVerifica);
    const QString& larghezze = stato.Lunghezze_Stampa.at(kLayoutVerifica);
    QString linea;
    // Codes and widths are parallel strings of two-digit pairs: "0002" with "1210" prints column 0
    // at width 12 and column 2 at width 10. An odd last character is ignored.
    for (qsizetype i = 0; i + 1 < campi.size(); i += 2) {
        const int codice = campi.mid(i, 2).toInt();
        const int w = larghezze.mid(i, 2).toInt();
        QString colonnaStampata;
        switch (codice) {
        case 0:
            colonnaStampata =
                testo(chiusura ? QStringLiteral("TOTALE GENERALE") : stato.CatOlio.at(riga - 1), w);
            break;
        case 1: {
            // Null for the closing line or for a code the origin table lacks; the description is
            // then blank.
            const OrigineRegistro* origine =
                chiusura ? nullptr : stato.origine(stato.CatOlio.at(riga - 1));
            colonnaStampata = testo(origine ? origine->Des_Ori : QString(), w);
            break;
        }
        case 2:
            colonnaStampata = numero(m.Car_SS, w);
            break;
        case 3:
            colonnaStampata = numero(m.Sca_SS, w);
            break;
        case 4:
            colonnaStampata = numero(mov.Car_SS, w);
            break;
        case 5:
            colonnaStampata = numero(mov.Sca_SS, w);
            break;
        case 6:
            // Compares balances, not loads and unloads apart: 100 - 40 stored against 90 - 30
            // moved gives 0 and counts as aligned.
            colonnaStampata = differenza((m.Car_SS - m.Sca_SS) - (mov.Car_SS - mov.Sca_SS), w);
            break;
        case 7:
            colonnaStampata = numero(m.Car_CC, w);
            break;
        case 8:
            colonnaStampata = numero(m.Sca_CC, w);
            break;
        case 9:
            colonnaStampata = numero(mov.Car_CC, w);
            break;
        case 10:
            colonnaStampata = numero(mov.Sca_CC, w);
            break;
        case 11:
            colonnaStampata = differenza((m.Car_CC - m.Sca_CC) - (mov.Car_CC - mov.Sca_CC), w);
            break;
        case 12:
            colonnaStampata = numero(m.Car_OO, w);
            break;
        case 13:
            colonnaStampata = numero(m.Sca_OO, w);
            break;
        case 14:
            colonnaStampata = numero(mov.Car_OO, w);
            break;
        case 15:
            colonnaStampata = numero(mov.Sca_OO, w);
            break;
        case 16:
            colonnaStampata = differenza((m.Car_OO - m.Sca_OO) - (mov.Car_OO - mov.Sca_OO), w);
            break;
        // An unknown code still fills its width, so the columns after it stay in place.
        default:
            colonnaStampata = testo(QString(), w);
            break;
        }
        linea += colonnaStampata + stato.Br;
    }
    return linea;
}

} // namespace Olio
