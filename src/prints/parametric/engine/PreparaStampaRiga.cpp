/*
 * Builds the lines of the print column by column from the chosen definition and keeps the totals.
 * CostruttoreRiga walks the codes in Campi_Stampa, gets each value, formats it into a text buffer
 * and gathers the sums aside until the line is complete. Then the sums go into the general and
 * partial totals, and the line is printed unless it counts as blank. Stampa_Totali reuses the same
 * builder: it puts the totals into Valori and sets Totali_In_Corso, which makes the builder show
 * values without adding them again.
 */
#include "prints/parametric/engine/PreparaStampaRiga.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/parametric/engine/ValoriCampi.h"
#include "prints/parametric/output/RigaParametrica.h"
#include "prints/parametric/readers/LettureValori.h"

#include <QSqlRecord>
#include <QVariant>

#include <cmath>
#include <vector>

namespace StampeParametriche {

namespace {

// Quantity codes turned into litres.
bool codiceInLitri(int codice) {
    switch (codice) {
    case 44:
    case 46:
    case 48:
    case 60:
    case 61:
    case 62:
    case 63:
    case 65:
    case 67:
    case 69:
        return true;
    default:
        // In this range the even codes are quantities: 74 and 92 are converted, 75 is not.
        return codice >= 74 && codice <= 92 && codice % 2 == 0;
    }
}

// Codes added into the totals (41 only when its text is not empty).
bool codiceInTotale(int codice) {
    return codice == 41 || codice == 42 || (codice >= 44 && codice <= 49) ||
           (codice >= 60 && codice <= 69) || (codice >= 74 && codice <= 92) ||
           (codice >= 95 && codice <= 98);
}

// Codes that the totals line leaves blank.
bool codiceVuotoInTotale(int codice) {
    return (codice >= 0 && codice <= 40) || codice == 43 || (codice >= 50 && codice <= 59) ||
           (codice >= 70 && codice <= 73) || codice == 99;
}

Decimale arrotondato(double valore) {
    return Decimale::daNumero(Arrotonda_Due_Decimali(valore));
}

// One commission waiting to be added: its rate, its amount and the taxable base it was worked out
// on.
struct AggiuntaProvvigione {
    Decimale percentuale;
    Decimale provvigione;
    Decimale imponibile;
};

// What a line adds to the totals and the commissions, applied once the line is complete.
struct SommeRiga {
    ValoriCodici valori;
    std::vector<AggiuntaProvvigione> provvigioni;
};

// Row 1 of the table holds the rates, row 2 the taxable bases and row 3 the commissions. Columns 1
// to 20 are one per rate, and column 0 sums them all. A commission of 10 at 5% on 200 adds 10 to
// row 3 and 200 to row 2, both in the column of that rate and in column 0.
void aggiungiProvvigione(TabellaProvvigioni& t, const AggiuntaProvvigione& a) {
    // With all twenty columns taken by other rates, the amount goes into column 20, which keeps
    // the rate it already has.
    size_t k = 20;
    for (size_t i = 1; i <= 20; ++i) {
        // Columns fill from the left without gaps, so the first zero rate means that this rate is
        // new. The totals loop relies on the same rule to stop.
        if (t[1][i].zero() || t[1][i] == a.percentuale) {
            k = i;
            break;
        }
    }
    if (t[1][k].zero())
        t[1][k] = a.percentuale;
    t[3][k] += a.provvigione;
    t[3][0] += a.provvigione;
    t[2][k] += a.imponibile;
    t[2][0] += a.imponibile;
}

// Serves for a single line: the buffer, the blank flag and the pending sums start fresh with each
// object and are never reset.
class CostruttoreRiga {
public:
    CostruttoreRiga(ContestoStampa& c, qint16& segnalato, qint16 okOrd, const QString& anno)
        : c_(c), s_(c.stato), a_{segnalato, okOrd, anno} {}

    void costruisci();

private:
    bool totali() const { return s_.Totali_In_Corso == 1; }
    QString articolo() const { return Db::testo(c_.articolo(c_.colonne.Cod_Art)); }
    void colonna(QString testo, qint16 tipo, int larghezza, qint16 decimali);
    void segnalaErrore(int codice, const DbError& errore);
    void inLitri(ValoreCampo& v);
    void accumula(int codice, ValoreCampo& v);
    QString percentualeMargine(int codice, double valore);
    void colonneContratto(int larghezza);
    void colonneCostoVenduto(int larghezza, const Decimale& costo);
    void colonneListino(int codice);
    // The failures of the reads it takes the values from go to perse, in order.
    Decimale ricaricoOProvvigione(const QString& listino, std::vector<Fallimento>& perse);

    ContestoStampa& c_;
    StatoFrmZqQXSTAR& s_;
    ArgomentiRiga a_;
    QString linea_;
    // True while the line has shown nothing worth printing; such a line is dropped at the end.
    bool vuota_ = false;
    SommeRiga somme_;
};

// The separator follows the last column too. Callers may pass larghezza - 1, so a defined width of
// 0 arrives as -1 and is raised to 0.
void CostruttoreRiga::colonna(QString testo, qint16 tipo, int larghezza, qint16 decimali) {
    linea_ += FormattaStringa(testo, tipo, static_cast<qint16>(qMax(0, larghezza)), decimali,
                              c_.dialoghi()) +
              s_.Separatore_Campo;
}

void CostruttoreRiga::segnalaErrore(int codice, const DbError& errore) {
    c_.dialoghi().critico(QStringLiteral("Si è verificato un errore sul campo ") +
                          QString::number(codice) + QStringLiteral(" della Sub ") +
                          QStringLiteral("Prepara_Stampa_Riga") +
                          QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
                          errore.numero + u'-' + errore.descrizione);
}

// Multiplies a count by the article's format: 12 pieces of 0,75 become 9. A Null or zero format
// leaves the count as it is, while a missing article or a format that is no number gives "0".
void CostruttoreRiga::inLitri(ValoreCampo& v) {
    if (!c_.righe.articolo) {
        v.testo = QStringLiteral("0");
        return;
    }
    const QVariant formato = c_.articolo(c_.colonne.des_campo_libero4);
    if (ValoriHost::nullo(formato))
        return;
    const Decimale quantita = numeroCampo(v.testo).value_or(Decimale{});
    if (quantita.zero())
        return;
    // A format is written with a comma or a point.
    const std::optional<Decimale> litri = Decimale::daTesto(Db::testo(formato));
    if (!litri) {
        v.testo = QStringLiteral("0");
        return;
    }
    if (!litri->zero())
        v.testo = (quantita * *litri).testo();
}

void CostruttoreRiga::accumula(int codice, ValoreCampo& v) {
    // The totals line adds nothing, or the totals would be counted twice. Reaching a summed code
    // is enough to have it printed when movements are listed.
    if (totali()) {
        if (c_.sel.Stampa_Mov_Mag)
            vuota_ = false;
        return;
    }
    if (codice == 41 && v.testo.isEmpty())
        return;
    std::optional<Decimale> n = numeroCampo(v.testo);
    if (!n) {
        // The text is rewritten as well as the number, so the column printed agrees with what is
        // summed.
        v.testo = QStringLiteral("0");
        n = Decimale{};
    }
    // Kept in somme_ rather than in the totals, since a later column can still discard the line.
    somme_.valori[codice] += *n;
    // Matters when movements are listed, as only then does a line start as blank. A value other
    // than zero shows it, and Anche_val_0 lets a zero do so too.
    if ((c_.sel.Stampa_Mov_Mag && !n->zero()) || (c_.sel.Anche_val_0 && n->zero()))
        vuota_ = false;
}

// A margin % rounded to two decimals; one beyond the print's numbers is an overflow on the
// field, reported, and leaves the column empty.
QString CostruttoreRiga::percentualeMargine(int codice, double valore) {
    std::optional<Decimale> d;
    if (std::isfinite(valore))
        d = Decimale::daTesto(ValoriHost::testoNumero(Arrotonda_Due_Decimali(valore)));
    if (d)
        return d->testo();
    segnalaErrore(codice, DbError::overflow());
    return QString();
}

// The margin is value 85 less value 41, and its percentage is taken on 41: 120 against 100 gives
// 20 and 20%. With either value at zero the percentage column stays empty, which also avoids a
// division by zero.
void CostruttoreRiga::colonneContratto(int larghezza) {
    const ValoriCodici& v = s_.Valori;
    const Decimale margine = v[85] - v[41];
    QString percentuale;
    if (!v[85].zero() && !v[41].zero())
        percentuale = percentualeMargine(41, margine.numero() * 100.0 / v[41].numero());
    colonna(margine.testo(), 2, larghezza - 1, 2);
    colonna(percentuale, 2, larghezza - 1, 2);
}

// Here the percentage is taken on the sales, not on the cost: 200 sold at a cost of 150 gives 50
// and 25%. With balances from movements both figures come from Valori; otherwise the sales come
// from the stock row and the cost from the caller.
void CostruttoreRiga::colonneCostoVenduto(int larghezza, const Decimale& costo) {
    const ValoriCodici& v = s_.Valori;
    QString margine = QStringLiteral("0");
    QString percentuale = QStringLiteral("0");
    if (c_.sel.Saldi_Da_Mov) {
        if (!v[85].zero()) {
            margine = arrotondato((v[85] - v[42]).numero()).testo();
            percentuale = percentualeMargine(42, (v[85] - v[42]).numero() * 100.0 / v[85].numero());
        }
    } else if (c_.righe.conart) {
        const QVariant venduto = c_.colonne.val_scar_cli.valore(*c_.righe.conart);
        // A Null sales value leaves both columns at "0".
        if (!ValoriHost::nullo(venduto)) {
            const Decimale vendite =
                numeroCampo(ValoriHost::testoItaliano(venduto)).value_or(Decimale{});
            margine = arrotondato((vendite - costo).numero()).testo();
            if (!vendite.zero())
                percentuale =
                    percentualeMargine(42, (vendite - costo).numero() * 100.0 / vendite.numero());
        }
    }
    colonna(margine, 2, larghezza - 1, 2);
    colonna(percentuale, 2, larghezza - 1, 2);
}

Decimale CostruttoreRiga::ricaricoOProvvigione(const QString& listino,
                                               std::vector<Fallimento>& perse) {
    // Gives a markup or a commission according to Ricavo_Perc_Margine. Failed reads do not stop
    // it: each is noted in perse and its value counts as zero, so the caller still gets a number
    // for the column.
    const QString art = articolo();
    QString costo = QStringLiteral("0");
    if (!c_.sel.Saldi_Da_Mov) {
        // Tried once more; then "0".
        Lettura<QString> ultimo = Leggi_MG_CONART(c_, 1, art);
        if (ultimo.errore()) {
            perse.push_back(ultimo.fallimento);
            ultimo = Leggi_MG_CONART(c_, 1, art);
        }
        if (ultimo.errore())
            perse.push_back(ultimo.fallimento);
        else
            costo = ultimo.valore;
    }
    const auto numeroListino = [&](const QString& listinoLetto) {
        const Lettura<QString> p = c_.prezzoListino(art, listinoLetto, 0);
        if (p.errore())
            perse.push_back(p.fallimento);
        return numeroCampo(p.errore() ? QString() : p.valore).value_or(Decimale{});
    };
    Decimale nCosto = numeroCampo(costo).value_or(Decimale{});
    // The price list for last costs steps in when the cost is zero, which is also where a run on
    // movements starts, as it skips the read above.
    if (nCosto.zero() && !s_.Lis_Ult_Costo.isEmpty())
        nCosto = numeroListino(s_.Lis_Ult_Costo);
    // Reads the price on demand, so mode 1, which has no use for it, makes no query.
    auto prezzo = [&] {
        return numeroListino(listino);
    };
    const QVariant ricarico = c_.articolo(c_.colonne.prc_ricar_ven);
    const Decimale percentuale =
        ValoriHost::nullo(ricarico)
            ? Decimale{}
            : numeroCampo(ValoriHost::testoItaliano(ricarico)).value_or(Decimale{});
    const ValoriCodici& v = s_.Valori;
    const Decimale zero;
    Decimale importo;
    Decimale imponibile;
    switch (s_.Ricavo_Perc_Margine) {
    // Markup on cost: a cost of 8 and a price of 10 give (10 - 8) / 8 * 100 = 25. Both must be
    // above zero.
    case 0: {
        const Decimale p = prezzo();
        if (nCosto > zero && p > zero)
            importo = arrotondato((p - nCosto).numero() / nCosto.numero() * 100.0);
        break;
    }
    // Commission on value 85: 5% of 1000 gives 50, with 1000 as the taxable base.
    case 1:
        if (!v[85].zero() && !percentuale.zero()) {
            importo = arrotondato(v[85].numero() * percentuale.numero() / 100.0);
            imponibile = v[85];
        }
        break;
    // Commission on list price times value 84: a price of 2,50 by 40 makes a base of 100, and 5%
    // of it gives 5.
    case 2: {
        const Decimale p = prezzo();
        if (p > zero && !percentuale.zero()) {
            imponibile = p * v[84];
            importo = arrotondato(imponibile.numero() * percentuale.numero() / 100.0);
        }
        break;
    }
    default:
        break;
    }
    // Mode 0 is a markup and has no place in the commission table.
    if (!importo.zero() && s_.Ricavo_Perc_Margine != 0)
        somme_.provvigioni.push_back({percentuale, importo, imponibile});
    return importo;
}

void CostruttoreRiga::colonneListino(int codice) {
    if (s_.Con_Listini != 1)
        return;
    // Codes 30 to 34 map to entries 0 to 4, so code 32 takes entry 2. The callers check that range
    // first.
    const QString listino = s_.Listini_Stampa.at(static_cast<size_t>(codice - 30));
    if (s_.Lun_Sconti >= 1) {
        for (qint16 selettore : {qint16(1), qint16(2)}) {
            QString sconto;
            // On the totals line the discounts and the markup stay empty, but their columns are
            // still written to keep the line aligned with the others.
            if (!totali()) {
                const Lettura<QString> p = c_.prezzoListino(articolo(), listino, selettore);
                if (p.errore())
                    riporta(c_.host, p.fallimento);
                sconto = p.errore() ? QStringLiteral("0") : p.valore;
            }
            colonna(sconto, 2, s_.Lun_Sconti, 2);
        }
    }
    if (s_.Lun_Ricarico >= 1) {
        QString importo;
        if (!totali()) {
            std::vector<Fallimento> perse;
            // This column shows a decimal point: 12,5 is printed as 12.5.
            importo = ricaricoOProvvigione(listino, perse).testo().replace(u',', u'.');
            riporta(c_.host, perse);
        }
        colonna(importo, 2, s_.Lun_Ricarico, 2);
    }
}

void CostruttoreRiga::costruisci() {
    // Without movement detail the flag starts false and nothing sets it again, so every completed
    // line is printed.
    vuota_ = c_.sel.Stampa_Mov_Mag;
    if (!totali() && c_.righe.articolo)
        c_.pannello = QStringLiteral(" Esame Articolo <") + articolo() + QStringLiteral("> - ") +
                      Db::testo(c_.articolo(c_.colonne.Des_Articolo));
    // Counted before the columns, because code 0 prints this number. Lines discarded or held back
    // as blank later on use up a number too.
    ++s_.PMovMag;
    const QString& campi = s_.Campi_Stampa;
    // Positions start at 1 and advance by two, one two-character code at a time. The same position
    // in Lunghezze_Stampa gives the width.
    for (qsizetype p = 1; p <= campi.size(); p += 2) {
        const int codice = numeroDefinizione(campi, p);
        const int larghezza = numeroDefinizione(s_.Lunghezze_Stampa, p);
        if (codice == 35 || codice == 36 || codice > 99)
            continue;
        ValoreCampo v;
        // Columns without a total keep their place as blanks, and code 1 carries the label. Price
        // list codes add their extra columns here as well, since the continue skips the code
        // further down.
        if (totali() && (codice == 1 || codiceVuotoInTotale(codice))) {
            if (codice == 1)
                v.testo = QStringLiteral("TOTALI");
            colonna(v.testo, v.tipo, larghezza, v.decimali);
            if (codice >= 30 && codice <= 34)
                colonneListino(codice);
            continue;
        }
        RisultatoCampo r;
        if (codice == 0) {
            v.tipo = 1;
            v.testo = QString::number(s_.PMovMag);
        } else if (codice == 99) {
            if (c_.sel.Saldi_Da_Mov) {
                if (!c_.righe.riga) {
                    v.testo = QStringLiteral("0");
                } else {
                    const QVariant libero = c_.colonne.des_campo_libero6.valore(*c_.righe.riga);
                    if (!ValoriHost::nullo(libero))
                        v.testo = Db::testo(libero);
                }
            }
        } else {
            r = valoreCampo(c_, codice, a_, v);
            riporta(c_.host, r.fallimenti);
            // segnaObsoleto replaces the result, so the switch below acts on its outcome and may
            // still drop the line.
            if (r.esito == EsitoCampo::Obsoleto)
                r = segnaObsoleto(c_, a_);
            switch (r.esito) {
            case EsitoCampo::SenzaColonna:
                // Continues the loop over the codes, not just the switch: this code leaves no
                // column at all.
                continue;
            case EsitoCampo::Scartata:
                return; // nothing of this line is printed or added
            case EsitoCampo::RigaAssente:
                v.testo = QStringLiteral("0");
                break;
            case EsitoCampo::Errore:
                // Only this field is lost; the column is still written and the loop goes on.
                segnalaErrore(codice, r.errore);
                break;
            case EsitoCampo::Valore:
            case EsitoCampo::Obsoleto:
                break;
            }
        }
        // Converted before accumula, so the totals are already in litres. The totals line is left
        // out for that reason: converting again would multiply twice.
        if (c_.sel.St_Qta_x_Pezzatura && !totali() && codiceInLitri(codice) &&
            (codice < 60 || codice > 69 || !ValoriHost::taglia(v.testo).isEmpty()))
            inLitri(v);
        // Must come before colonna, because accumula can replace the text with "0".
        if (codiceInTotale(codice))
            accumula(codice, v);
        colonna(v.testo, v.tipo, larghezza, v.decimali);
        // Codes 41 and 42 bring two margin columns each, and the price list codes bring their
        // discounts and markup, always right after their own column.
        if (codice == 41)
            colonneContratto(larghezza);
        else if (codice == 42)
            colonneCostoVenduto(larghezza, r.importo);
        else if (codice >= 30 && codice <= 34)
            colonneListino(codice);
    }
    // Reached once all columns are done, so a discarded line leaves no partial sums. It also
    // precedes the blank test: a line not printed is still added.
    if (!totali()) {
        for (int k = kPrimoCodiceNumerico; k <= kUltimoCodiceNumerico; ++k) {
            s_.Totali_Generali[k] += somme_.valori[k];
            s_.Totali_Parziali[k] += somme_.valori[k];
        }
        for (const AggiuntaProvvigione& a : somme_.provvigioni)
            aggiungiProvvigione(s_.Tabella_Provvigioni, a);
    }
    if (vuota_)
        return;
    Stampa_Riga(c_, linea_);
    s_.Riga_Stampata = 1;
}

constexpr int kCodiciTotali[] = {41, 42, 44, 45, 46, 47, 48, 49};

// Wider than the set of summed codes: 70 to 73 are copied too, although their columns stay blank
// on the totals line.
bool codiceCopiatoNeiTotali(int codice) {
    for (int k : kCodiciTotali)
        if (k == codice)
            return true;
    return (codice >= 60 && codice <= 92) || (codice >= 95 && codice <= 98);
}

} // namespace

void Prepara_Stampa_Riga(ContestoStampa& c, qint16& Segnalato, qint16 Ok_Ord, const QString& Anno) {
    CostruttoreRiga(c, Segnalato, Ok_Ord, Anno).costruisci();
}

// Tells whether the lines of this run depend on the current row: either movements are listed, or
// the definition holds a code such as 99, which costruisci reads from c.righe.riga.
bool lineeLegonoRigaCorrente(const ContestoStampa& c) {
    if (c.sel.Stampa_Mov_Mag)
        return true;
    const QString& campi = c.stato.Campi_Stampa;
    for (qsizetype p = 1; p <= campi.size(); p += 2) {
        const int codice = numeroDefinizione(campi, p);
        if ((codice >= 37 && codice <= 40) || codice == 43 || codice == 99)
            return true;
    }
    return false;
}

void Stampa_Totali(ContestoStampa& c, qint16 TpSt) {
    StatoFrmZqQXSTAR& s = c.stato;
    const bool saldi = c.sel.Saldi_Da_Mov;
    s.Totali_In_Corso = 1;
    // Forced on so that colonneCostoVenduto works out the margin from the totals in Valori;
    // otherwise it would use the stock row of the last article. The user's choice is put back
    // below.
    c.sel.Saldi_Da_Mov = true;
    const ValoriCodici& totali = TpSt == 1 ? s.Totali_Generali : s.Totali_Parziali;
    // Valori is where the margin columns look, so the copy must be made before the line is built.
    for (int k = kPrimoCodiceNumerico; k <= kUltimoCodiceNumerico; ++k)
        if (codiceCopiatoNeiTotali(k))
            s.Valori[k] = totali[k];
    if (s.Riga_Sep == 0) {
        // A copy is passed, so the stored heading stays intact whatever Stampa_Riga does with its
        // argument.
        QString regola = s.Intesta[kRigaRegole];
        Stampa_Riga(c, regola);
    }
    qint16 segnalato = 0;
    Prepara_Stampa_Riga(c, segnalato, 0, QStringLiteral("0"));
    QString regola = s.Intesta[kRigaRegole];
    Stampa_Riga(c, regola);
    const TabellaProvvigioni& t = s.Tabella_Provvigioni;
    // The commission lines follow when at least one rate was collected and the mode is not the
    // markup one.
    if (!t[1][1].zero() && s.Ricavo_Perc_Margine != 0) {
        // Stops at the first column without a rate, as columns are filled in order.
        for (size_t k = 1; k <= 20 && !t[1][k].zero(); ++k) {
            QString riga = QStringLiteral("Provvigioni al ") + numeroProvvigione(t[1][k], 5) +
                           QStringLiteral("% - Imponibile: ") + numeroProvvigione(t[2][k], 10) +
                           QStringLiteral(" - Provvigione:") + numeroProvvigione(t[3][k], 10);
            Stampa_Riga(c, riga);
            --s.Cr;
        }
        // Column 0 already holds the sums over all rates, so nothing is added up here.
        QString totale = QStringLiteral("TOTALE PROVVIGIONI  ") +
                         QStringLiteral("% - Imponibile: ") + numeroProvvigione(t[2][0], 10) +
                         QStringLiteral(" - Provvigione:") + numeroProvvigione(t[3][0], 10);
        Stampa_Riga(c, totale);
        --s.Cr;
    }
    // Put back once the totals line is built, so the lines after a partial total use the original
    // selection and add to the sums again.
    c.sel.Saldi_Da_Mov = saldi;
    s.Totali_In_Corso = 0;
    if (TpSt == 1) {
        s.Totali_Generali.azzera();
    } else {
        s.Totali_Parziali.azzera();
        // After a partial total the scan can go on, so the totals copied into Valori are removed
        // as well. The general total leaves them in place.
        s.Valori.azzera();
    }
}

} // namespace StampeParametriche
