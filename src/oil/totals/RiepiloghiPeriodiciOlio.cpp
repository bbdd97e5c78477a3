/*
 * Accumulates and prints the two half-year summaries, by movement and by party. The Elabora
 * functions add each scanned row to tables of the shared state, addressed by depot column and
 * origin row; the Stampa functions walk those tables, optionally merging the depots, and send the
 * lines built by the Prepara functions to the print. The two summaries use the same tables with
 * different meanings, so one filling must never be printed as the other. Lines follow layouts held
 * in the state, which give the code and width of the columns.
 */
#include "oil/totals/RiepiloghiPeriodiciOlio.h"

#include "core/Formattazione.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "oil/SelettoriLettureOlio.h"
#include "oil/register/AccumuloTotaliOlio.h"
#include "oil/register/StampaRegistroOlio.h"
#include "platform/Db.h"
#include "platform/RiportoFallimenti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Olio {
namespace {

using T = TabellaTotaliOlio;

// Positions in Campi_Stampa and Lunghezze_Stampa, the layouts of the two summaries.
constexpr int kLayoutMovimenti = 3;
constexpr int kLayoutCliFor = 4;
constexpr qint16 kTipoParteDocumento = 8;
constexpr qint16 kChiloIndipendenteDalTipo = 1;

// The eight tables the movement summary tests and combines.
constexpr std::array<T, 8> kTabelleMovimentiRiepilogo{
    T::Tot_Car_Sfuso, T::Tot_Car_Sfuso_Doc, T::Tot_Sca_Sfuso, T::Tot_Sfr_Sfuso,
    T::Tot_Car_Conf,  T::Tot_Car_Conf_Doc,  T::Tot_Sca_Conf,  T::Tot_Sfr_Conf};
// The six it prints, in column order 03 to 08.
constexpr std::array<T, 6> kColonneMovimenti{T::Tot_Car_Sfuso, T::Tot_Car_Conf,  T::Tot_Sca_Sfuso,
                                             T::Tot_Sca_Conf,  T::Tot_Sfr_Sfuso, T::Tot_Sfr_Conf};

Lettura<QString> segnoCausale(ServiziRegistroOlio& servizi, const MovimentoOlio& riga) {
    // Three outcomes: a failed read passes its failure on, a reason not found gives an empty sign,
    // a found one its trimmed sign.
    const auto segno =
        servizi.cache.Leggi_CA_CAUMAG(riga.testoRiga(QStringLiteral("Cod_Caumag")), kSegnoCausale);
    if (segno.errore())
        return segno.fallitaCome<QString>();
    return {segno.esito, segno.trovato() ? Db::testo(segno.valore).trimmed() : QString()};
}

// The depot columns a summary prints: all with "Stampa Unica per tutti i Depositi", else the
// chosen depot's.
std::vector<int> colonneDepositi(const StatoRegistroOlio& stato) {
    // Stays empty when the chosen depot has no column; the loops over it then print no origin
    // rows.
    std::vector<int> colonne;
    if (stato.TuttiIDepositi) {
        for (int d = 0; d < stato.totali.colonne(); ++d)
            colonne.push_back(d);
    } else if (const int d = stato.totali.colonnaDi(stato.CodDepSel); d >= 0) {
        colonne.push_back(d);
    }
    return colonne;
}

bool raggruppa(const StatoRegistroOlio& stato) {
    // Merging needs both choices: with all depots but no sum by category, an origin gets a row for
    // each depot that has moved it.
    return stato.TuttiIDepositi && stato.SommaPerCategoria;
}

// One column: text left-aligned, or a number with 3 decimals, then the separator.
QString testoRiepilogo(const StatoRegistroOlio& stato, Dialoghi& dialoghi, int larghezza,
                       const QString& valore) {
    // The formatting works on a local copy, so the caller's text stays as it was.
    QString v = valore;
    qint16 tipo = 0;
    return FormattaStringa(v, tipo, static_cast<qint16>(larghezza), 0, dialoghi) + stato.Br;
}

QString numero(const StatoRegistroOlio& stato, Dialoghi& dialoghi, int larghezza, double valore) {
    // Written with six decimals first, then brought to three by the formatting: 12.5 becomes
    // "12.500000" and then fills its column with three decimals.
    QString v = QString::number(valore, 'f', 6);
    qint16 tipo = 2;
    return FormattaStringa(v, tipo, static_cast<qint16>(larghezza), 3, dialoghi) + stato.Br;
}

// The columns of a layout: code and width, two digits each.
template <typename F> void perColonna(const StatoRegistroOlio& stato, int layout, F fai) {
    // The strings run in parallel, two digits a step: fields "0001" with widths "0630" call fai(0,
    // 6) and then fai(1, 30). They must be equally long, since a missing width reads as 0; a
    // single digit left at the end of the fields is ignored.
    const QString& campi = stato.Campi_Stampa.at(static_cast<size_t>(layout));
    const QString& larghezze = stato.Lunghezze_Stampa.at(static_cast<size_t>(layout));
    for (qsizetype i = 0; i + 1 < campi.size(); i += 2)
        fai(campi.mid(i, 2).toInt(), larghezze.mid(i, 2).toInt());
}

QString codiceOrigine(const StatoRegistroOlio& stato, int origine) {
    // Origins count from 1 while the list starts at 0, so origin 1 is CatOlio.at(0). Numbers
    // outside the list, such as the total row's, give an empty code instead of an access out of
    // bounds.
    return origine >= 1 && origine <= stato.PCatOlio() ? stato.CatOlio.at(origine - 1) : QString();
}

const OrigineRegistro* datiOrigine(const StatoRegistroOlio& stato, int origine) {
    // The result may be null, so callers test it before reading a description or category.
    const QString codice = codiceOrigine(stato, origine);
    return codice.isEmpty() ? nullptr : stato.origine(codice);
}

} // namespace

QString nomeCategoriaOlio(const QString& exOri) {
    bool ok = false;
    // Converted to a number first, so "2", " 2" and "02" all give "EXTRA VERGINE"; text that is no
    // number and unknown categories give an empty name.
    const int categoria = exOri.trimmed().toInt(&ok);
    if (!ok)
        return {};
    switch (categoria) {
    case 1:
        return QStringLiteral("VERGINE");
    case 2:
        return QStringLiteral("EXTRA VERGINE");
    case 3:
        return QStringLiteral("NON CLASSIFICATO");
    case 4:
        return QStringLiteral("LAMPANTE");
    case 5:
        return QStringLiteral("DOP/IGP");
    default:
        return {};
    }
}

void Elabora_X_Riep_Periodico_Mov(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                  const MovimentoOlio& riga, qint16 St, const QString& Tp_Do) {
    // Relies on stato.Ind_Cat having been set for this row before the call; only the depot index
    // is determined here.
    ++stato.PMovMag;
    stato.Ind_Dep = Cerca_Deposito(stato, riga.codDepMov());
    const Lettura<QString> causale = segnoCausale(servizi, riga);
    if (causale.errore())
        riporta(servizi.host, causale.fallimento);
    const QString& segno = causale.valore;
    const Lettura<double> quantita = riga.quantita(servizi.cache, St, stato.Densita_Olio);
    if (quantita.errore())
        riporta(servizi.cache.contesto(), quantita.fallimento);
    const double q = quantita.valore;
    // The movement is counted under "s" with its sign: a "+" reason with 10 adds 10, and any other
    // sign with 4 adds -4. This happens for every row, whatever its document type.
    Accumula_Totali_Categoria(stato, QStringLiteral("s"), St, stato.Ind_Dep, stato.Ind_Cat,
                              segno == u'+' ? q : -q, Tp_Do);
    const auto parte = servizi.cache.Leggi_MG_TIPODOC(kTipoParteDocumento, Tp_Do);
    if (parte.errore())
        riporta(servizi.cache.contesto(), parte.fallimento);
    // The second count uses the reason's own sign as the key, so here the quantity goes in without
    // the change of sign. It is made only for document types whose setting is found and not blank.
    if (parte.trovato() && !parte.valore.trimmed().isEmpty())
        Accumula_Totali_Categoria(stato, segno, St, stato.Ind_Dep, stato.Ind_Cat, q, Tp_Do);
}

QString Prepara_Riga_Riep_Periodico_Mov(const StatoRegistroOlio& stato, Dialoghi& dialoghi,
                                        bool totale, int colonna, int origine) {
    // The total line takes its figures from a reserved row of the same table, so they must have
    // been stored there before the call.
    const int riga = totale ? TotaliCategorieOlio::kRigaTotale : origine;
    const OrigineRegistro* dati = totale ? nullptr : datiOrigine(stato, origine);
    QString linea;
    perColonna(stato, kLayoutMovimenti, [&](int codice, int larghezza) {
        switch (codice) {
        case 0:
            linea += testoRiepilogo(stato, dialoghi, larghezza,
                                    totale ? QString() : codiceOrigine(stato, origine));
            return;
        case 1:
            linea += testoRiepilogo(stato, dialoghi, larghezza,
                                    totale ? QStringLiteral("TOTALE GENERALE")
                                           : (dati ? dati->Des_Ori : QString()));
            return;
        case 2:
            linea += testoRiepilogo(stato, dialoghi, larghezza,
                                    dati ? nomeCategoriaOlio(dati->Ex_Ori) : QString());
            return;
        default:
            break;
        }
        if (codice >= 3 && codice <= 8) {
            // Code 3 takes the first entry, Tot_Car_Sfuso, 4 Tot_Car_Conf, and so on up to 8,
            // Tot_Sfr_Conf.
            const T tabella = kColonneMovimenti.at(static_cast<size_t>(codice - 3));
            linea +=
                numero(stato, dialoghi, larghezza, stato.totali.valore(tabella, colonna, riga));
            return;
        }
        // An unknown code still fills its width with blanks, so the columns after it stay aligned
        // with the heading.
        linea += testoRiepilogo(stato, dialoghi, larghezza, QString());
    });
    return linea;
}

void Stampa_Riepilogo_Periodico_Mov(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                    StampaRegistroOlio& stampa) {
    TotaliCategorieOlio& t = stato.totali;
    stato.Tipo_Intest = kIntestazioneRiepilogoMovimenti;
    stampa.iniziaSezione(kIntestazioneRiepilogoMovimenti);
    const std::vector<int> colonne = colonneDepositi(stato);
    const int gruppo = TotaliCategorieOlio::kColonnaRaggruppamento;
    // Summed from the printed rows and kept apart from the tables until the loop ends, so that the
    // total agrees with what is on the page.
    std::array<double, kColonneMovimenti.size()> totali{};
    int ind = colonne.empty() ? 0 : colonne.front();
    for (int p = 1; p <= stato.PCatOlio(); ++p) {
        for (const int d : colonne) {
            ind = d;
            if (raggruppa(stato)) {
                // With depot columns 0, 1 and 2, the first two passes only add to the group
                // column; the third adds its share, switches ind to that column and prints one row
                // for the origin. The group column must be zero beforehand, since the amounts are
                // added to what it holds.
                for (const T tabella : kTabelleMovimentiRiepilogo)
                    t.aggiungi(tabella, gruppo, p, t.valore(tabella, d, p));
                if (d != colonne.back())
                    continue;
                ind = gruppo;
            }
            // All eight tables are tested although six are printed, so an origin with amounts only
            // in the two Doc tables still gets a row, showing zeros.
            const bool mosso =
                std::any_of(kTabelleMovimentiRiepilogo.begin(), kTabelleMovimentiRiepilogo.end(),
                            [&](T tabella) { return t.valore(tabella, ind, p) != 0.0; });
            if (!mosso)
                continue;
            stampa.Stampa_Riga(
                Prepara_Riga_Riep_Periodico_Mov(stato, servizi.dialoghi(), false, ind, p));
            for (size_t i = 0; i < kColonneMovimenti.size(); ++i)
                totali.at(i) += t.valore(kColonneMovimenti.at(i), ind, p);
        }
    }
    stato.Ind_Dep = ind;
    // The total line reads its figures from a table, so the sums are stored in the total row of
    // the last column used. With separate depots, the last depot's total row therefore holds the
    // sum over all depots. If no depot was found, column 0 serves.
    for (size_t i = 0; i < kColonneMovimenti.size(); ++i)
        t.imposta(kColonneMovimenti.at(i), ind, TotaliCategorieOlio::kRigaTotale, totali.at(i));
    stampa.Stampa_Riga(stampa.rigaIntestazione(5));
    stampa.Stampa_Riga(Prepara_Riga_Riep_Periodico_Mov(stato, servizi.dialoghi(), true, ind,
                                                       TotaliCategorieOlio::kRigaTotale));
}

void Elabora_X_Riep_Periodico_Cli_For(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                      const MovimentoOlio& riga, qint16 Ex) {
    // As in the movement summary, the origin index is expected to be in the state already.
    stato.Ind_Dep = Cerca_Deposito(stato, riga.codDepMov());
    const Lettura<QString> causale = segnoCausale(servizi, riga);
    if (causale.errore())
        riporta(servizi.host, causale.fallimento);
    const QString& segno = causale.valore;
    // The kind passed is a constant, not the row's own, so one unit applies to the whole summary.
    const Lettura<double> quantita =
        riga.quantita(servizi.cache, kChiloIndipendenteDalTipo, stato.Densita_Olio);
    if (quantita.errore())
        riporta(servizi.cache.contesto(), quantita.fallimento);
    double q = quantita.valore;
    // Only "-" turns the quantity round, so the tables hold the party's net amount: 30 in and 10
    // out leave 20.
    if (segno == u'-')
        q = -q;
    // In this summary the two tables separate categories, not loads from unloads: virgin goes to
    // Tot_Sca_Sfuso, extra virgin and DOP/IGP to Tot_Car_Sfuso. Other categories are not counted.
    if (Ex == kCategoriaVergine)
        stato.totali.aggiungi(T::Tot_Sca_Sfuso, stato.Ind_Dep, stato.Ind_Cat, q);
    else if (Ex == kCategoriaExtraVergine || Ex == kCategoriaDopIgp)
        stato.totali.aggiungi(T::Tot_Car_Sfuso, stato.Ind_Dep, stato.Ind_Cat, q);
}

RigheCliForOlio Prepara_Riga_Riep_Periodico_Cli_For(const StatoRegistroOlio& stato,
                                                    ServiziRegistroOlio& servizi, int colonna,
                                                    int origine, const QString& Cod_Ana,
                                                    const QString& Ind_CF) {
    CacheLetture& cache = servizi.cache;
    Dialoghi& dialoghi = servizi.dialoghi();
    RigheCliForOlio righe;
    // A failed read is noted and the line goes on with the value it returned, so one bad field
    // does not cost the whole row.
    const auto campo = [&](qint16 selettore) {
        const auto anagrafica = cache.Leggi_CA_ANAGRAFICHE(Cod_Ana, selettore);
        if (anagrafica.errore())
            righe.fallimenti.push_back(anagrafica.fallimento);
        return Db::testo(anagrafica.valore);
    };
    const auto quantita = [&](T tabella, int larghezza) {
        // The net amount is printed without its sign, so -12.5 appears as 12.500, and a zero
        // leaves the column blank.
        const double q = std::abs(stato.totali.valore(tabella, colonna, origine));
        return q == 0.0 ? testoRiepilogo(stato, dialoghi, larghezza, QString())
                        : numero(stato, dialoghi, larghezza, q);
    };
    const OrigineRegistro* dati = datiOrigine(stato, origine);
    perColonna(stato, kLayoutCliFor, [&](int codice, int larghezza) {
        QString prima;
        QString seconda;
        switch (codice) {
        case 0:
            prima = campo(4);
            break;
        case 1:
            // Type "C" is printed as "A"; other types appear unchanged.
            prima = Ind_CF == u'C' ? QStringLiteral("A") : Ind_CF;
            break;
        case 2:
            // The one column that uses the second line: its second part is printed under the
            // first.
            prima = campo(1);
            seconda = campo(2);
            break;
        case 3:
            prima = campo(5);
            break;
        case 4: {
            // The nation code is only the key for the name; without one the name is not looked up
            // and the column stays blank.
            const QString nazione = campo(3);
            if (!nazione.isEmpty()) {
                const auto nome = cache.Leggi_CA_NAZIONI_CAMPO(nazione, 3);
                if (nome.errore())
                    righe.fallimenti.push_back(nome.fallimento);
                prima = nome.valore;
            }
            break;
        }
        case 5:
            prima = dati ? dati->Des_Ori : QString();
            break;
        case 6:
            // The amount columns write themselves and return, skipping the common text ending
            // below. The second line gets a blank of equal width to stay in step.
            righe.Riga += quantita(T::Tot_Car_Sfuso, larghezza);
            righe.Riga2 += testoRiepilogo(stato, dialoghi, larghezza, QString());
            return;
        case 7:
            righe.Riga += quantita(T::Tot_Sca_Sfuso, larghezza);
            righe.Riga2 += testoRiepilogo(stato, dialoghi, larghezza, QString());
            return;
        default:
            break;
        }
        // Both lines grow by the same width at each column, which keeps them aligned one under the
        // other.
        righe.Riga += testoRiepilogo(stato, dialoghi, larghezza, prima);
        righe.Riga2 += testoRiepilogo(stato, dialoghi, larghezza, seconda);
    });
    return righe;
}

void Stampa_Riepilogo_Periodico_Cli_For(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                        StampaRegistroOlio& stampa, const QString& Cod_Ana,
                                        const QString& Ind_CF) {
    TotaliCategorieOlio& t = stato.totali;
    const std::vector<int> colonne = colonneDepositi(stato);
    const int gruppo = TotaliCategorieOlio::kColonnaRaggruppamento;
    // Prints the one party whose amounts the tables now hold. Nothing here empties them, so they
    // must start from zero for each party, group column included, or the amounts of the previous
    // one would be added in.
    for (int p = 1; p <= stato.PCatOlio(); ++p) {
        for (const int d : colonne) {
            int ind = d;
            if (raggruppa(stato)) {
                // Only these two tables are merged, because the per-party accumulation fills no
                // others. As in the movement summary, the row comes out at the last depot.
                for (const T tabella : {T::Tot_Car_Sfuso, T::Tot_Sca_Sfuso})
                    t.aggiungi(tabella, gruppo, p, t.valore(tabella, d, p));
                if (d != colonne.back())
                    continue;
                ind = gruppo;
            }
            stato.Ind_Dep = ind;
            // An origin is skipped when both nets are exactly zero, which includes movements that
            // cancel out, such as 15 in and 15 out.
            if (t.valore(T::Tot_Car_Sfuso, ind, p) == 0.0 &&
                t.valore(T::Tot_Sca_Sfuso, ind, p) == 0.0)
                continue;
            const RigheCliForOlio righe =
                Prepara_Riga_Riep_Periodico_Cli_For(stato, servizi, ind, p, Cod_Ana, Ind_CF);
            // Failures are reported before the lines go out, so the user sees the message ahead of
            // a row that may have blank fields.
            riporta(servizi.host, righe.fallimenti); // no transaction is open
            stampa.Stampa_Riga(righe.Riga);
            stampa.Stampa_Riga(righe.Riga2);
            stampa.Stampa_Riga(stampa.rigaIntestazione(5));
        }
    }
}

} // namespace Olio
