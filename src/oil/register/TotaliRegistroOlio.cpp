/*
 * Prints the closing summary tables of the register and carries the run's quantities into the
 * stored year rows. Stampa_Totali_Oli_e_Olive loads the stored balances into saldi_, then each
 * table walks the origins by depot, sets the previous balance beside the cells of stato_.totali
 * and sends the lines to stampa_. The prints write to the grouping column and to row 0, while
 * Aggiorna_Totali_Cat_Olio reads the depot columns from row 1 on, so printing first does not
 * change what is stored.
 */
#include "oil/register/TotaliRegistroOlio.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "oil/register/StampaRegistroOlio.h"
#include "platform/Db.h"
#include "platform/RiportoFallimenti.h"
#include "registers/CorrezioneTotali.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace Olio {
namespace {

using T = TabellaTotaliOlio;

const QString kTabella = QStringLiteral("XX_PRO_CATOLIO");
const std::array<QString, 3> kColonneOlive{QStringLiteral("qta_carichi_olive"),
                                           QStringLiteral("qta_scarichi_olive"),
                                           QStringLiteral("qta_sfridi_olive")};

// The order of these nine names fixes what each position of QuantitaTotaliOlio means: loads,
// unloads and waste of bulk, then of packaged, then of olives.
const std::array<QString, 9>& colonneValori() {
    return tabellaTotali(8)->colonne;
}

// The separator keeps the codes from running together: without it, origin A1 with depot 2 and
// origin A with depot 12 would share one key.
QString chiave(const QString& origine, const QString& deposito, qint16 esercizio) {
    return origine + u'\x1f' + deposito + u'\x1f' + QString::number(esercizio);
}

QuantitaTotaliOlio quantita(const QSqlRecord& r) {
    QuantitaTotaliOlio q{};
    for (size_t i = 0; i < q.size(); ++i) {
        const QVariant v = r.value(colonneValori().at(i));
        // A column absent from the record gives an invalid value and counts as 0, so a table that
        // still lacks the olive columns can be read before they are added.
        q.at(i) = v.isNull() || !v.isValid() ? 0.0 : v.toDouble();
    }
    return q;
}

bool zero(const QuantitaTotaliOlio& q) {
    return std::all_of(q.begin(), q.end(), [](double v) { return v == 0.0; });
}

} // namespace

// An empty result means that the three columns are there. Each is checked by itself, so a table
// that has just some of them gets the rest. The routine name in the failure tells a failed check
// from a failed addition.
std::optional<Fallimento> Colonne_Olive_XX_PRO_CATOLIO(Db& db) {
    for (const QString& colonna : kColonneOlive) {
        const auto esiste = db.scalare(db.dialetto().queryColonnaEsiste(), {kTabella, colonna});
        if (!esiste.ok())
            return Fallimento{QStringLiteral("Leggi_XX_PRO_CATOLIO"), esiste.errore};
        if (esiste.valore && esiste.valore->toInt() != 0)
            continue;
        const auto aggiunta = db.esegui(
            db.dialetto().aggiungiColonna(kTabella, colonna + QStringLiteral(" decimal(13,5)")));
        if (!aggiunta.ok())
            return Fallimento{QStringLiteral("Stampa_Totali_Categorie_Olive"), aggiunta.errore};
    }
    return std::nullopt;
}

// Refills the map with both years in one query. After a failure it may hold just part of the rows.
// Two rows with the same key do not add up: the later one replaces the earlier.
std::optional<Fallimento> SaldiAnnoOlio::leggi(ContestoSuite& contesto, qint16 esercizio) {
    righe_.clear();
    const DbError errore = contesto.azienda.scorriQuery(
        QStringLiteral("SELECT * FROM XX_PRO_CATOLIO WHERE num_esercizio = ? OR "
                       "num_esercizio = ?"),
        {esercizio, static_cast<qint16>(esercizio - 1)}, [&](const RigaCorrente& q) {
            const QSqlRecord r = q.record();
            righe_.insert(
                chiave(Db::testo(r.value(QStringLiteral("cod_cat"))),
                       Db::testo(r.value(QStringLiteral("cod_dep"))),
                       static_cast<qint16>(r.value(QStringLiteral("num_esercizio")).toInt())),
                quantita(r));
            return true;
        });
    if (!errore.ok())
        return Fallimento{QStringLiteral("Leggi_XX_PRO_CATOLIO"), errore};
    return std::nullopt;
}

double SaldiAnnoOlio::saldo(qint16 tipo, const QString& origine, const QString& deposito,
                            qint16 esercizio) const {
    const auto trovata = righe_.constFind(chiave(origine, deposito, esercizio));
    if (trovata == righe_.constEnd() || tipo < 1 || tipo > 3)
        return 0;
    // Type 2 starts at position 3, so 120 loaded, 30 unloaded and 1.5 wasted give 88.5.
    const size_t primo = static_cast<size_t>(tipo - 1) * 3;
    const QuantitaTotaliOlio& q = *trovata;
    return ValoriHost::arrotondaDueDecimali(q.at(primo) - q.at(primo + 1) - q.at(primo + 2));
}

// The positions come out in ascending order, and the grouped prints take the last one as the sign
// that an origin is complete. A chosen depot without a column gives an empty range: no origin
// lines and a total of 0.
std::vector<int> TotaliRegistroOlio::depositi() const {
    std::vector<int> colonne;
    if (stato_.TuttiIDepositi) {
        for (int d = 0; d < stato_.totali.colonne(); ++d)
            colonne.push_back(d);
    } else if (const int d = stato_.totali.colonnaDi(stato_.CodDepSel); d >= 0) {
        colonne.push_back(d);
    }
    return colonne;
}

double TotaliRegistroOlio::precedente(qint16 tipo, int origine, int colonna) const {
    if (!saldi_ || (tipo == 3 && !saldiOlive_))
        return 0;
    const QString codice = stato_.CatOlio.at(origine - 1);
    const QString deposito = stato_.totali.codiceColonna(colonna);
    double saldo = saldi_->saldo(tipo, codice, deposito, stato_.Esercizio_Sel);
    // With state N the year before is added: 40 for this year and 10 for the last give 50. Each
    // year is rounded by itself before the sum.
    if (stato_.Stato_Es_Mag.trimmed() == u'N')
        saldo +=
            saldi_->saldo(tipo, codice, deposito, static_cast<qint16>(stato_.Esercizio_Sel - 1));
    return saldo;
}

QString TotaliRegistroOlio::colonna(int codice, int larghezza, const QString& testo) const {
    QString valore = testo;
    qint16 tipo = 0;
    static_cast<void>(codice);
    return FormattaStringa(valore, tipo, static_cast<qint16>(larghezza), 0, servizi_.dialoghi()) +
           stato_.Br;
}

QString TotaliRegistroOlio::colonna(int codice, int larghezza, double numero) const {
    static_cast<void>(codice);
    QString valore = QString::number(numero, 'f', 6);
    qint16 tipo = 2;
    return FormattaStringa(valore, tipo, static_cast<qint16>(larghezza), 3, servizi_.dialoghi()) +
           stato_.Br;
}

// The order of the two groups decides their codes: bulk takes 2 to 6 and packaged 7 to 11.
QString TotaliRegistroOlio::Prepara_Riga_Riepilogo_Olio(bool totale, int d, int p, double precSfuso,
                                                        double precConf) const {
    return rigaRiepilogo(
        totale, d, p,
        {GruppoRiepilogo{precSfuso, T::Tot_Car_Sfuso, T::Tot_Sca_Sfuso, T::Tot_Sfr_Sfuso},
         GruppoRiepilogo{precConf, T::Tot_Car_Conf, T::Tot_Sca_Conf, T::Tot_Sfr_Conf}});
}

QString TotaliRegistroOlio::Prepara_Riga_Riepilogo_Olive(bool totale, int d, int p,
                                                         double precOlive) const {
    return rigaRiepilogo(
        totale, d, p,
        {GruppoRiepilogo{precOlive, T::Tot_Car_Olive, T::Tot_Sca_Olive, T::Tot_Sfr_Olive}});
}

// Reads two parallel strings two characters at a time: the same offset gives a column's code in
// one and its width in the other. An odd last character is ignored, and a pair that is not a
// number reads as 0, so it prints the origin's code.
QString TotaliRegistroOlio::rigaRiepilogo(bool totale, int d, int p,
                                          const std::vector<GruppoRiepilogo>& gruppi) const {
    const TotaliCategorieOlio& t = stato_.totali;
    const int riga = totale ? TotaliCategorieOlio::kRigaTotale : p;
    const auto v = [&](T tabella) {
        return t.valore(tabella, d, riga);
    };
    const QString& campi = stato_.Campi_Stampa.at(1);
    const QString& larghezze = stato_.Lunghezze_Stampa.at(1);
    QString linea;
    for (qsizetype i = 0; i + 1 < campi.size(); i += 2) {
        const int codice = campi.mid(i, 2).toInt();
        const int larghezza = larghezze.mid(i, 2).toInt();
        if (codice == 0) {
            linea += colonna(codice, larghezza,
                             totale ? QStringLiteral("TOTALE GENERALE") : stato_.CatOlio.at(p - 1));
            continue;
        }
        if (codice == 1) {
            const OrigineRegistro* origine =
                totale ? nullptr : stato_.origine(stato_.CatOlio.at(p - 1));
            linea += colonna(codice, larghezza, origine ? origine->Des_Ori : QString());
            continue;
        }
        // Five columns a group from code 2: previous balance, loads, unloads, waste, new balance.
        const auto gruppo = static_cast<std::size_t>((codice - 2) / 5);
        // The division truncates towards zero, so code -1 would land in group 0 without the first
        // test. Code 9 gives group 1 and remainder 2, the packaged unloads.
        if (codice < 2 || gruppo >= gruppi.size()) {
            linea += colonna(codice, larghezza, QString());
            continue;
        }
        const GruppoRiepilogo& g = gruppi[gruppo];
        switch ((codice - 2) % 5) {
        case 0:
            linea += colonna(codice, larghezza, g.precedente);
            break;
        case 1:
            linea += colonna(codice, larghezza, v(g.carico));
            break;
        case 2:
            linea += colonna(codice, larghezza, v(g.scarico));
            break;
        case 3:
            linea += colonna(codice, larghezza, v(g.sfridi));
            break;
        default:
            // The new balance is worked out from the figures of the same line: 50 + 20 - 5 - 1
            // prints 64.
            linea +=
                colonna(codice, larghezza, g.precedente + v(g.carico) - v(g.scarico) - v(g.sfridi));
            break;
        }
    }
    return linea;
}

bool TotaliRegistroOlio::Stampa_Totali_Oli_e_Olive() {
    ContestoSuite suite = contestoSuite(servizi_.host);
    // Read into a local object and moved into saldi_ only after success, so a failed read leaves
    // no half-filled map behind.
    SaldiAnnoOlio saldi;
    if (const auto fallimento = saldi.leggi(suite, stato_.Esercizio_Sel)) {
        riporta(servizi_.dialoghi(), *fallimento); // printed before the run's transaction
        return false;
    }
    saldi_ = std::move(saldi);
    Stampa_Totali_Categorie_Olio();
    if (stato_.Ok_Olive == 1)
        Stampa_Totali_Categorie_Olive();
    return true;
}

// Prints a line per origin and depot, or per origin when grouping, and sums the printed figures
// for the total line. The grouping cells are added to and not cleared here, so they must be 0 at
// the start or the depots count twice.
void TotaliRegistroOlio::Stampa_Totali_Categorie_Olio() {
    TotaliCategorieOlio& t = stato_.totali;
    stato_.Tipo_Intest = kIntestazioneRiepilogo;
    stampa_.iniziaSezione(kIntestazioneRiepilogo);
    const std::vector<int> range = depositi();
    const int gruppo = TotaliCategorieOlio::kColonnaRaggruppamento;
    const std::array<T, 8> celle{T::Tot_Car_Sfuso, T::Tot_Car_Sfuso_Doc, T::Tot_Sca_Sfuso,
                                 T::Tot_Sfr_Sfuso, T::Tot_Car_Conf,      T::Tot_Car_Conf_Doc,
                                 T::Tot_Sca_Conf,  T::Tot_Sfr_Conf};
    double totPrecS = 0, totCarS = 0, totScaS = 0, totSfrS = 0;
    double totPrecC = 0, totCarC = 0, totScaC = 0, totSfrC = 0;
    // The column whose cells a line shows: the depot itself, or the grouping column once the
    // origin's last depot has been added. It outlives the loops because the total line uses the
    // column it ends on.
    int ind = range.empty() ? 0 : range.front();
    for (int p = 1; p <= stato_.PCatOlio(); ++p) {
        double gruppoS = 0;
        double gruppoC = 0;
        for (const int d : range) {
            ind = d;
            double precS = precedente(1, p, d);
            double precC = precedente(2, p, d);
            // With Solo_Riepilogo the Tot_T_ cells count as previous balance. They are added
            // before the zero test, so an origin with nothing else is still printed.
            if (stato_.Solo_Riepilogo) {
                precS += t.valore(T::Tot_T_Sfuso, d, p);
                precC += t.valore(T::Tot_T_Conf, d, p);
            }
            if (raggruppa()) {
                gruppoS = ValoriHost::arrotondaDueDecimali(gruppoS + precS);
                gruppoC = ValoriHost::arrotondaDueDecimali(gruppoC + precC);
                for (const T cella : celle)
                    t.aggiungi(cella, gruppo, p, t.valore(cella, d, p));
                if (d != range.back())
                    continue;
                ind = gruppo;
                precS = gruppoS;
                precC = gruppoC;
            }
            // The cells are tested one by one and not as a sum, so a load of 5 with an unload of 5
            // still counts as movement. Ok_Solo_Riep 1 prints all-zero lines too.
            const bool mosso = std::any_of(celle.begin(), celle.end(),
                                           [&](T cella) { return t.valore(cella, ind, p) != 0.0; });
            if (precS == 0.0 && precC == 0.0 && !mosso && stato_.Ok_Solo_Riep != 1)
                continue;
            // The _Doc loads have no column in the line, so they go in with the previous balance
            // and reach the new balance from there: 100 before, 20 of _Doc, 30 loaded and 10
            // unloaded print 120, 30, 10, 0 and 140.
            const double stampatoS = precS + t.valore(T::Tot_Car_Sfuso_Doc, ind, p);
            const double stampatoC = precC + t.valore(T::Tot_Car_Conf_Doc, ind, p);
            stampa_.Stampa_Riga(Prepara_Riga_Riepilogo_Olio(false, ind, p, stampatoS, stampatoC));
            totPrecS += stampatoS;
            totPrecC += stampatoC;
            totCarS += t.valore(T::Tot_Car_Sfuso, ind, p);
            totScaS += t.valore(T::Tot_Sca_Sfuso, ind, p);
            totSfrS += t.valore(T::Tot_Sfr_Sfuso, ind, p);
            totCarC += t.valore(T::Tot_Car_Conf, ind, p);
            totScaC += t.valore(T::Tot_Sca_Conf, ind, p);
            totSfrC += t.valore(T::Tot_Sfr_Conf, ind, p);
        }
    }
    const int totale = TotaliCategorieOlio::kRigaTotale;
    // Row 0 must be set before the total line is built, because rigaRiepilogo reads it back from
    // the cells. Without grouping the sum lands in the last depot's column, although it covers all
    // the depots printed.
    t.imposta(T::Tot_Car_Sfuso, ind, totale, totCarS);
    t.imposta(T::Tot_Sca_Sfuso, ind, totale, totScaS);
    t.imposta(T::Tot_Sfr_Sfuso, ind, totale, totSfrS);
    t.imposta(T::Tot_Car_Conf, ind, totale, totCarC);
    t.imposta(T::Tot_Sca_Conf, ind, totale, totScaC);
    t.imposta(T::Tot_Sfr_Conf, ind, totale, totSfrC);
    stampa_.Stampa_Riga(stampa_.rigaIntestazione(5));
    stampa_.Stampa_Riga(Prepara_Riga_Riepilogo_Olio(true, ind, totale, totPrecS, totPrecC));
    stampa_.Stampa_Riga(stampa_.rigaIntestazione(5));
}

// Works like the oil table with a single group and no _Doc loads, and sums the grouped previous
// balance without rounding. A failed column check is reported but does not stop the table: the
// previous balances then count as 0 and the run's own movements are still printed.
void TotaliRegistroOlio::Stampa_Totali_Categorie_Olive() {
    TotaliCategorieOlio& t = stato_.totali;
    const ContestoHost& host = servizi_.host;
    const auto fallimento = Colonne_Olive_XX_PRO_CATOLIO(host.azienda);
    if (fallimento)
        riporta(DestinoRiporto{host.azienda, host.dialoghi},
                Fallimento{fallimento->routine, fallimento->errore});
    saldiOlive_ = !fallimento;
    stato_.Tipo_Intest = kIntestazioneOlive;
    stampa_.cambiaIntestazione(kIntestazioneOlive);
    for (const int i : {6, 7, 8})
        stampa_.Scrive_Riga(stampa_.rigaIntestazione(i));
    stampa_.Cr() = static_cast<qint16>(stampa_.Cr() - 3);
    const std::vector<int> range = depositi();
    const int gruppo = TotaliCategorieOlio::kColonnaRaggruppamento;
    const std::array<T, 3> celle{T::Tot_Car_Olive, T::Tot_Sca_Olive, T::Tot_Sfr_Olive};
    double totPrec = 0, totCar = 0, totSca = 0, totSfr = 0;
    int ind = range.empty() ? 0 : range.front();
    for (int p = 1; p <= stato_.PCatOlio(); ++p) {
        double somma = 0;
        for (const int d : range) {
            ind = d;
            double prec = precedente(3, p, d);
            if (stato_.Solo_Riepilogo)
                prec += t.valore(T::Tot_T_Olive, d, p);
            if (raggruppa()) {
                somma += prec;
                for (const T cella : celle)
                    t.aggiungi(cella, gruppo, p, t.valore(cella, d, p));
                if (d != range.back())
                    continue;
                ind = gruppo;
                prec = somma;
            }
            const bool mosso = std::any_of(celle.begin(), celle.end(),
                                           [&](T cella) { return t.valore(cella, ind, p) != 0.0; });
            if (prec == 0.0 && !mosso && stato_.Ok_Solo_Riep != 1)
                continue;
            stampa_.Stampa_Riga(Prepara_Riga_Riepilogo_Olive(false, ind, p, prec));
            totPrec += prec;
            totCar += t.valore(T::Tot_Car_Olive, ind, p);
            totSca += t.valore(T::Tot_Sca_Olive, ind, p);
            totSfr += t.valore(T::Tot_Sfr_Olive, ind, p);
        }
    }
    const int totale = TotaliCategorieOlio::kRigaTotale;
    t.imposta(T::Tot_Car_Olive, ind, totale, totCar);
    t.imposta(T::Tot_Sca_Olive, ind, totale, totSca);
    t.imposta(T::Tot_Sfr_Olive, ind, totale, totSfr);
    stampa_.Stampa_Riga(stampa_.rigaIntestazione(5));
    stampa_.Stampa_Riga(Prepara_Riga_Riepilogo_Olive(true, ind, totale, totPrec));
    stampa_.Stampa_Riga(stampa_.rigaIntestazione(5));
}

// With 100 stored and a run of 20 loaded plus 5 of _Doc, mode 0 writes 125 and mode 1 writes 25.
// Mode 0 must run once for a set of movements, since a repeat adds them again.
std::optional<Fallimento> Aggiorna_Totali_Cat_Olio(StatoRegistroOlio& stato, Db& azienda,
                                                   qint16 modo) {
    const TotaliCategorieOlio& t = stato.totali;
    std::vector<int> range;
    if (stato.TuttiIDepositi) {
        for (int d = 0; d < t.colonne(); ++d)
            range.push_back(d);
    } else if (const int d = t.colonnaDi(stato.CodDepSel); d >= 0) {
        range.push_back(d);
    }
    for (int p = 1; p <= stato.PCatOlio(); ++p) {
        const QString origine = stato.CatOlio.at(p - 1);
        for (const int d : range) {
            const auto v = [&](T tabella) {
                return t.valore(tabella, d, p);
            };
            // The order must match colonneValori position by position, because the stored values
            // are added by index below. The _Doc loads have no stored column and are merged into
            // the loads.
            const QuantitaTotaliOlio movimenti{v(T::Tot_Car_Sfuso) + v(T::Tot_Car_Sfuso_Doc),
                                               v(T::Tot_Sca_Sfuso),
                                               v(T::Tot_Sfr_Sfuso),
                                               v(T::Tot_Car_Conf) + v(T::Tot_Car_Conf_Doc),
                                               v(T::Tot_Sca_Conf),
                                               v(T::Tot_Sfr_Conf),
                                               v(T::Tot_Car_Olive),
                                               v(T::Tot_Sca_Olive),
                                               v(T::Tot_Sfr_Olive)};
            // Looks at the cells before they are merged: a load of 5 and a _Doc load of -5 sum to
            // 0 but still count as moved.
            const bool mosso = v(T::Tot_Car_Sfuso) != 0.0 || v(T::Tot_Car_Sfuso_Doc) != 0.0 ||
                               v(T::Tot_Sca_Sfuso) != 0.0 || v(T::Tot_Sfr_Sfuso) != 0.0 ||
                               v(T::Tot_Car_Conf) != 0.0 || v(T::Tot_Car_Conf_Doc) != 0.0 ||
                               v(T::Tot_Sca_Conf) != 0.0 || v(T::Tot_Sfr_Conf) != 0.0 ||
                               v(T::Tot_Car_Olive) != 0.0 || v(T::Tot_Sca_Olive) != 0.0 ||
                               v(T::Tot_Sfr_Olive) != 0.0;
            if (modo == 0 && !mosso)
                continue;
            const QString deposito = t.codiceColonna(d);
            const auto letta = azienda.primaRiga(
                QStringLiteral("SELECT * FROM XX_PRO_CATOLIO "
                               "WHERE cod_cat = ? AND cod_dep = ? AND num_esercizio = ?"),
                {origine, deposito, stato.Esercizio_Sel});
            if (!letta.ok())
                return Fallimento{QStringLiteral("Aggiorna_Totali_Cat_Olio"), letta.errore};
            QuantitaTotaliOlio nuovi = movimenti;
            if (modo == 0 && letta.valore) {
                const QuantitaTotaliOlio memorizzati = quantita(*letta.valore);
                for (size_t i = 0; i < nuovi.size(); ++i)
                    nuovi.at(i) += memorizzati.at(i);
            }
            // A row that exists is written even when all nine values are 0, which is how mode 1
            // clears figures left from before.
            if (!letta.valore && zero(nuovi))
                continue;
            // A DbError that tests true is a failure. The first one ends the loop, with the
            // earlier rows already written.
            if (const DbError errore = Scrive_su_XX_PRO_CATOLIO(
                    azienda, kAggiornaTotali, origine, deposito, stato.Esercizio_Sel, nuovi))
                return Fallimento{kRoutineScriveCatOlio, errore};
        }
    }
    return std::nullopt;
}

} // namespace Olio
