/*
 * Builds one movement of the register as three text lines of fixed-width columns and books its
 * duty in the shared StatoRegistroAccise. iniziaRiga comes first: it numbers the row and works out
 * litres and duty from the rate already in the state. Its result goes into Prepara_Riga_RAcc,
 * which may replace the duty with one from the callback, books it and only then writes the
 * columns, since the balance column shows the state after this row. Both methods change the state,
 * so each must run once per movement. Unit factors, party texts and blank lines are kept between
 * rows to spare repeated work.
 */
#include "excise/register/LineaRegistroAccise.h"

#include "core/ColonneAccodate.h"
#include "core/Formattazione.h"
#include "excise/register/LettoriRegistroAccise.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/DateInCifre.h"
#include "platform/Dialoghi.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QString kRoutineRiga = QStringLiteral("Prepara_Riga_RAcc");
const QString kRoutineQuantita = QStringLiteral("Calcola_QTA_RA");

// A factor of the unit row as text ("0,75" or "0.75"); nullopt when not a number.
std::optional<double> fattore(const QString& testo) {
    return ConversioniNumeriche::numeroDecimale(testo);
}

QString testoImporto(const Importo& importo) {
    return ValoriHost::testoNumero(importo.numero());
}

// Codes and widths of the line's columns, read once from kCampiStampaAccise and
// kLunghezzeStampaAccise.
struct ColonneRigaAccise {
    static constexpr int kQuante = 12;
    std::array<int, kQuante> codice{};
    std::array<int, kQuante> larghezza{};

    // Built on the first call and shared afterwards. A code or width takes two digits, so column i
    // sits at 2 * i: a list starting with "0001" gives code 0, then code 1. Both lists must hold
    // 24 characters, so a new column means changing kQuante and the two lists together.
    static const ColonneRigaAccise& tutte() {
        static const ColonneRigaAccise colonne = [] {
            ColonneRigaAccise c;
            Q_ASSERT(kCampiStampaAccise.size() == 2 * kQuante &&
                     kLunghezzeStampaAccise.size() == 2 * kQuante);
            for (int i = 0; i < kQuante; ++i) {
                c.codice[static_cast<size_t>(i)] = kCampiStampaAccise.mid(2 * i, 2).toInt();
                c.larghezza[static_cast<size_t>(i)] = kLunghezzeStampaAccise.mid(2 * i, 2).toInt();
            }
            return c;
        }();
        return colonne;
    }
};

// The width of a column on lines 2 and 3 of a row; 0 when they leave it out.
int larghezzaRigheSotto(int codice, int larghezza) {
    // Below the first line, column 2 is 22 characters wide to hold the codes written there, while
    // columns 3 and 4, which have content only on the first line, are left out. Prepara_Riga_RAcc
    // and righeSottoVuote both size their columns here, so filled and blank lines share one
    // layout.
    if (codice == 2)
        return 22;
    if (codice == 3 || codice == 4)
        return 0;
    return larghezza;
}

// The print state of a row, at the DAA return's position of its flags.
int statoStampaRiga(const QString& flags) {
    // A flag that is not a digit counts as 0, which the callers treat as a row not printed yet.
    const QChar carattere =
        StatoRegistroAccise::flagStampato(flags, StatoRegistroAccise::PosInd - 1);
    return carattere.isDigit() ? carattere.digitValue() : 0;
}

// The report of a field of the line builder.
QString erroreCampo(int campo, const QString& numero, const QString& descrizione) {
    return QStringLiteral("Si è verificato un errore sul campo %1 della Sub ").arg(campo) +
           kRoutineRiga + QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
           numero + u'-' + descrizione;
}

} // namespace

// Stands in for Calcola_QTA_RA on later rows of the same article and unit, so it must give the
// same figures: both multiply before dividing. Quantity 12 with divisore 1 and moltiplicatore 2
// gives a base of 6, and a formato of 0.75 then gives 4.5 litres.
QuantitaRigaAccise FattoriQuantitaAccise::di(double qtaMerce) const {
    QuantitaRigaAccise q;
    q.base = std::abs(qtaMerce * divisore / moltiplicatore);
    q.formato = formato;
    if (q.formato != 0)
        q.litri = std::abs(q.base * q.formato);
    return q;
}

CalcoloQuantitaAccise Calcola_QTA_RA(CacheLetture& cache, const RigaMovimentoAccise& riga) {
    std::optional<FattoriQuantitaAccise> fattori;
    return Calcola_QTA_RA(cache, riga, fattori);
}

// Collects failures instead of stopping at the first one: when the unit cannot be read or
// converted, the format is read all the same. `fattori` is filled only when everything a later row
// needs is known.
CalcoloQuantitaAccise Calcola_QTA_RA(CacheLetture& cache, const RigaMovimentoAccise& riga,
                                     std::optional<FattoriQuantitaAccise>& fattori) {
    fattori.reset();
    CalcoloQuantitaAccise calcolo;
    QuantitaRigaAccise& q = calcolo.quantita;
    const QString articolo = riga.articolo();
    std::optional<double> m;
    std::optional<double> d;
    const auto unita = cache.Leggi_MG_ARTBASEUM(articolo, riga.Cod_Um_Doc);
    if (unita.errore())
        calcolo.fallimenti.push_back(unita.fallimento);
    const QString& moltiplicatore = unita.valore.moltiplicatore;
    const QString& divisore = unita.valore.divisore;
    const qint16 esito = unita.esito;
    if (esito == Esito::kTrovato) {
        m = fattore(moltiplicatore);
        d = fattore(divisore);
        // Both factors are tested for zero: the multiplier because it divides, the divisor because
        // it would turn any quantity into 0.
        if (m && d && *m != 0 && *d != 0)
            q.base = std::abs(riga.Qta_Merce * *d / *m);
        else
            calcolo.fallimenti.push_back(Fallimento::proprio(
                kRoutineQuantita, QStringLiteral("articolo %1, unità %2: fattori di conversione "
                                                 "non validi \"%3\" / \"%4\"")
                                      .arg(articolo, riga.Cod_Um_Doc, moltiplicatore, divisore)));
    } else if (esito == Esito::kNonTrovato) {
        calcolo.fallimenti.push_back(Fallimento::proprio(
            kRoutineQuantita, QStringLiteral("articolo %1, unità %2: l'articolo non ha "
                                             "questa unità di misura")
                                  .arg(articolo, riga.Cod_Um_Doc)));
    }
    const auto formato = cache.Leggi_MG_ArtBase(articolo, 2);
    if (formato.errore())
        calcolo.fallimenti.push_back(formato.fallimento);
    // A format that is not a number counts as 0, and then no litres are worked out.
    if (formato.trovato())
        q.formato = ConversioniNumeriche::numeroDecimale(ValoriHost::testoItaliano(formato.valore))
                        .value_or(0);
    if (q.formato != 0)
        q.litri = std::abs(q.base * q.formato);
    // A base other than 0 proves that m and d were read, so they can be dereferenced. A row with
    // quantity 0 records nothing, and the next row of that article and unit looks the factors up
    // again.
    if (q.base != 0 && formato.trovato())
        fattori = FattoriQuantitaAccise{*m, *d, q.formato};
    return calcolo;
}

// Fixed decimals keep binary fractions from pushing an exact duty up by a whole step. 50 litres at
// a rate of 1035.52 and 100 per cent give 50 × 1035.52 ÷ 100 = 517.76. The signs of litres, rate
// and percentage are dropped, so the result is not negative; Prepara_Riga_RAcc decides whether to
// add or subtract it.
Importo accisaRiga(double litri, const AliquotaAccisa& aliquota, double percentuale,
                   double arrotondamento) {
    if (aliquota.zero())
        return {};
    // The litres read to 9 decimals, the percentage and the step to 4.
    const auto l = DecimaleFisso<9>::inUnita(std::llround(std::abs(litri) * 1e9));
    const auto p = DecimaleFisso<0>::intero(std::llround(std::abs(percentuale) * 1e4));
    const auto passo = DecimaleFisso<4>::inUnita(std::llround(arrotondamento * 1e4));
    const AliquotaAccisa::Valore r = aliquota.valore() < AliquotaAccisa::Valore{}
                                         ? AliquotaAccisa::Valore{} - aliquota.valore()
                                         : aliquota.valore();
    // litres × rate ÷ 100 × percentage ÷ 100 has 22 decimals: it is kept exactly 10^8 times
    // over, at 14 decimals (the percentage in ten-thousandths, a whole number).
    constexpr auto kVolte = DecimaleFisso<0>::intero(100000000);
    DecimaleFisso<14> accisa = l.per(r).per(p);
    // A step that is negative, or 0 at four decimals, leaves the duty as it is.
    if (passo > DecimaleFisso<4>{}) {
        // A duty off the step goes up to the next multiple.
        const DecimaleFisso<4> passoVolte = passo.per(kVolte);
        // If the multiples found fall short of the duty, one more is taken; a duty already on the
        // step stays. With 517.76 and a step of 0.05, 10355 steps make only 517.75, so 10356 are
        // used and give 517.80. The step is above zero here, so the quotient can be dereferenced.
        auto multipli = *DecimaleFisso<0>::quoziente(accisa, passoVolte);
        if (passoVolte.per(multipli).riscalato<14>() < accisa)
            multipli += DecimaleFisso<0>::intero(1);
        accisa = passoVolte.per(multipli).riscalato<14>();
    }
    return *Importo::quoziente(accisa, kVolte);
}

// Fixed positions: number 15, date 10, article 25 and duty 10, which makes 60 characters. The
// first three are padded or cut on the right; the duty is aligned to the right.
QString DatiRientroFuoriProcedura::testo() const {
    return numero.leftJustified(15, u' ', true) + data.leftJustified(10, u' ', true) +
           articolo.leftJustified(25, u' ', true) +
           testoImporto(accisa).rightJustified(10, u' ').right(10);
}

// Two reads in a chain: the party gives the nation code, and that code gives ISO code and area.
// `n` is filled before the outcomes are tested, so a failed result still carries what was read. If
// both reads fail, the party's failure is the one returned; kTrovato needs both rows.
Lettura<NazioneCliente> Leggi_Codice_Nazione(CacheLetture& cache, const TestaMovimentoAccise& testa,
                                             int nCampoCodAccisa) {
    NazioneCliente n;
    const QString parte = TestaAccise::testo(testa, TestaAccise::cod_clifor_c);
    if (parte.isEmpty())
        return {Esito::kNonTrovato, n};
    const auto codice = RegistroAccise::Leggi_CA_ANAGRAFICHE(cache, parte, 3, nCampoCodAccisa);
    n.codice = codice.valore.toString();
    const auto nazione = cache.Leggi_CA_NAZIONI(n.codice);
    const QString& iso = nazione.valore.iso;
    const QString& area = nazione.valore.area;
    if (!iso.isNull())
        n.iso = iso.trimmed();
    if (!area.isNull())
        n.area = area.trimmed();
    if (codice.errore())
        return codice.fallitaCome(n);
    if (nazione.errore())
        return nazione.fallitaCome(n);
    return {codice.trovato() && nazione.trovato() ? Esito::kTrovato : Esito::kNonTrovato, n};
}

LineaRegistroAccise::LineaRegistroAccise(CacheLetture& cache, StatoRegistroAccise& stato,
                                         const SceltaRegistroAccise& scelta, Dialoghi& dialoghi,
                                         RichiestaAccisaRientro chiediAccisaRientro)
    : cache_(cache), stato_(stato), scelta_(scelta), dialoghi_(dialoghi),
      chiediAccisaRientro_(std::move(chiediAccisaRientro)) {}

// Calcola_QTA_RA, with the factors of an article and unit read once when its rows were found.
CalcoloQuantitaAccise LineaRegistroAccise::quantita(const RigaMovimentoAccise& riga) {
    const QString articolo = riga.articolo();
    // Kept factors answer without a read and without failures. An article and unit whose factors
    // were not recorded go through Calcola_QTA_RA again at the next row, so a lasting problem is
    // reported for each of its rows.
    if (const auto unita = fattori_.constFind(articolo); unita != fattori_.cend())
        if (const auto noti = unita->constFind(riga.Cod_Um_Doc); noti != unita->cend())
            return {noti->di(riga.Qta_Merce), {}};
    std::optional<FattoriQuantitaAccise> fattori;
    CalcoloQuantitaAccise calcolo = Calcola_QTA_RA(cache_, riga, fattori);
    if (fattori)
        fattori_[articolo].insert(riga.Cod_Um_Doc, *fattori);
    return calcolo;
}

// Keeps the three texts the party column needs, so a party is decoded once. An entry holds the
// free field that N_Campo_Cod_Accisa chose when the entry was made. A null column comes back from
// here as kTrovato with an empty text, where the reader says kNonTrovato; Prepara_Riga_RAcc only
// asks whether the read failed.
Lettura<QString> LineaRegistroAccise::valoreParte(const QString& parte, qint16 selettore) {
    constexpr qint16 kSelettori[] = {1, 4, 5};
    const auto letto = [&] {
        const auto l = RegistroAccise::Leggi_CA_ANAGRAFICHE(cache_, parte, selettore,
                                                            stato_.N_Campo_Cod_Accisa);
        return Lettura<QString>{l.esito, l.valore.toString(), l.fallimento};
    };
    auto nota = partiRiga_.constFind(parte);
    if (nota == partiRiga_.cend()) {
        const auto riga = cache_.rigaCA_ANAGRAFICHE(QStringLiteral("Leggi_CA_ANAGRAFICHE"), parte);
        // Nothing is kept for a party that failed or is missing: the reader supplies the outcome,
        // and a later row tries again.
        if (riga.errore() || !riga.trovato())
            return letto();
        std::array<QString, 3> valori;
        for (size_t i = 0; i < valori.size(); ++i)
            valori[i] = RegistroAccise::valoreAnagrafica(riga.seTrovato(), kSelettori[i],
                                                         stato_.N_Campo_Cod_Accisa)
                            .valore.toString();
        nota = partiRiga_.insert(parte, valori);
    }
    for (size_t i = 0; i < std::size(kSelettori); ++i)
        if (kSelettori[i] == selettore)
            return {Esito::kTrovato, (*nota)[i]};
    return letto();
}

RigheRegistroAccise LineaRegistroAccise::iniziaRiga(const RigaMovimentoAccise& riga) {
    RigheRegistroAccise r;
    const int statoStampa = statoStampaRiga(riga.des_campo_libero6.value_or(QString()));
    const bool rettifica = stato_.Rettifica == 1;
    // With no return reason configured, or none on the row, the movement is not a return: two
    // empty reasons must not match.
    r.rientro = riga.Cod_Caumag && !stato_.Causale_Rientro_DAA.isEmpty() &&
                *riga.Cod_Caumag == stato_.Causale_Rientro_DAA;

    ++stato_.Num_Opz;
    // A rectification, or the reprint of a printed row while Nota has text, shows the number held
    // in characters 15 to 21 of des_campo_libero3. PMovMag stays put in that case, so the row uses
    // up no new number.
    if (rettifica || (statoStampa != 0 && stato_.RiStampa == 1 && !stato_.Nota.isEmpty())) {
        r.numeroRiga = riga.des_campo_libero3.value_or(QString()).mid(14, 7).trimmed();
    } else {
        ++stato_.PMovMag;
        r.numeroRiga = QString::number(stato_.rigaCorrente());
    }

    CalcoloQuantitaAccise calcolo = quantita(riga);
    r.quantita = calcolo.quantita;
    r.fallimenti = std::move(calcolo.fallimenti);
    // Rate, percentage and step come from the state, so they must be set for this row before
    // iniziaRiga is called.
    r.accisa = accisaRiga(r.quantita.litri, stato_.Val_Accisa_Mov, stato_.Perc_Accisa,
                          stato_.Arrotondamento);
    return r;
}

RigheRegistroAccise LineaRegistroAccise::Prepara_Riga_RAcc(const TestaMovimentoAccise& testa,
                                                           const RigaMovimentoAccise& riga,
                                                           RigheRegistroAccise iniziata) {
    RigheRegistroAccise r = std::move(iniziata);
    // The failures of iniziaRiga are dropped here: the caller must take them before handing the
    // row over, and gets back only those met while filling the columns.
    r.fallimenti.clear();
    const auto dallaTesta = [&](qint16 selettore) {
        return TestaAccise::valoreMG_MOVMAGT(testa, selettore);
    };
    const QString flags = riga.des_campo_libero6.value_or(QString());
    const int statoStampa = statoStampaRiga(flags);
    const bool rettifica = stato_.Rettifica == 1;

    // Asks for the duty only when a callback was given and a return has '0' in both flag
    // positions; a blank in either is not enough. The callback is shown the computed duty. Its
    // answer is read as an Italian number, so "12,50" gives 12.50; anything that is not a number
    // is reported and the computed duty stays.
    if (r.rientro &&
        StatoRegistroAccise::flagStampato(flags, StatoRegistroAccise::PosInd - 1) == u'0' &&
        StatoRegistroAccise::flagStampato(flags, StatoRegistroAccise::PosInd) == u'0' &&
        chiediAccisaRientro_) {
        DatiRientroFuoriProcedura dati;
        dati.numero = dallaTesta(1);
        const QString serie = dallaTesta(2);
        if (!serie.isEmpty())
            dati.numero += u'/' + serie;
        dati.data = dallaTesta(7);
        dati.articolo = riga.articolo();
        dati.accisa = r.accisa;
        const QString risposta = chiediAccisaRientro_(dati);
        if (const auto letta = ConversioniNumeriche::numeroItaliano(risposta))
            r.accisa = Importo::daNumero(*letta);
        else
            dialoghi_.critico(erroreCampo(0, QString::number(kErroreTipoNonCorrispondente),
                                          kDescrizioneTipoNonCorrispondente));
    }

    // Totals and balance.
    const Importo d = r.accisa;
    bool mostraSaldo = false;
    if (rettifica) {
        stato_.Totali_Operazione[0] = stato_.Totali_Operazione[0] - d;
        if (r.rientro) {
            stato_.Var_Cauzione = stato_.Var_Cauzione - d;
        } else {
            // For a dispatch this undoes the first booking: with a duty of 100, totals 0 and 2 go
            // down by 100 and Var_Cauzione goes up by 100.
            stato_.Totali_Operazione[2] = stato_.Totali_Operazione[2] - d;
            stato_.Var_Cauzione = stato_.Var_Cauzione + d;
        }
        mostraSaldo = !scelta_.verifica();
    } else if (statoStampa == 0) {
        // First print of a row: a dispatch of 100 adds 100 to totals 0 and 2, a return of 100 adds
        // it to total 1. A row already printed and not being rectified reaches neither branch, so
        // a reprint counts nothing twice and leaves the balance column blank.
        if (r.rientro) {
            stato_.Totali_Operazione[1] = stato_.Totali_Operazione[1] + d;
        } else {
            stato_.Totali_Operazione[0] = stato_.Totali_Operazione[0] + d;
            stato_.Totali_Operazione[2] = stato_.Totali_Operazione[2] + d;
        }
        // A dispatch of 100 takes 100 from Var_Cauzione and a return of 100 gives it back. In this
        // branch a verification run leaves Var_Cauzione alone and shows no balance.
        if (!scelta_.verifica()) {
            stato_.Var_Cauzione = r.rientro ? stato_.Var_Cauzione + d : stato_.Var_Cauzione - d;
            mostraSaldo = true;
        }
    }

    // Columns.
    const QString accisaColonna = rettifica ? QStringLiteral("-") + testoImporto(d) : QString();
    const bool riga2 = scelta_.stampaRiga2;
    const ColonneRigaAccise& colonne = ColonneRigaAccise::tutte();
    r.riga1.reserve(160);
    if (riga2) {
        r.riga2.reserve(160);
        r.riga3.reserve(160);
    }
    // Columns follow the order of kCampiStampaAccise, and the code, not the position, chooses the
    // content. A case that sets nothing still has its column written, blank, so the later ones
    // keep their place.
    for (int p = 0; p < ColonneRigaAccise::kQuante; ++p) {
        const int codice = colonne.codice[static_cast<size_t>(p)];
        int larghezza = colonne.larghezza[static_cast<size_t>(p)];
        QString v1;
        QString v2;
        QString v3;
        qint16 tipo = 0;
        qint16 decimali = 0;
        // A number column taken as a number; a rectified duty goes as its text with the sign.
        std::optional<double> numero;
        const auto accisa = [&] {
            if (rettifica)
                v1 = accisaColonna;
            else
                numero = d.numero();
        };
        switch (codice) {
        case 0:
            v1 = r.numeroRiga;
            tipo = 1;
            break;
        case 1:
            v1 = DateInCifre::ggmmaaaa(riga.dat_movimento);
            if (riga2) {
                v2 = QStringLiteral("N.ARC");
                v3 = QStringLiteral("N.DRAFT");
            }
            break;
        case 2:
            v1 = r.rientro ? QStringLiteral("ROR") : QStringLiteral("EAD");
            if (riga2) {
                v2 = dallaTesta(12);
                v3 = dallaTesta(13);
            }
            break;
        case 3:
            v1 = dallaTesta(1);
            break;
        case 4:
            v1 = dallaTesta(15);
            if (v1.isEmpty())
                v1 = dallaTesta(7);
            break;
        case 5: {
            const QString parte = dallaTesta(5);
            // This leaves the switch, not the loop, so the empty party column is still written.
            if (parte.isEmpty())
                break;
            // A failed read leaves the column blank.
            const auto anagrafica = [&](qint16 selettore) {
                const auto letto = valoreParte(parte, selettore);
                if (letto.errore())
                    r.fallimenti.push_back(letto.fallimento);
                return letto.valore;
            };
            v1 = anagrafica(1);
            if (riga2) {
                const QString accisa = stato_.Sel_Sogg_Accisa == 5
                                           ? anagrafica(4)
                                           : u'(' + stato_.Testo_Scambio + u')';
                // The excise code is padded or cut to 15 characters so that the VAT number starts
                // at the same position on every row.
                v2 = accisa.leftJustified(15, u' ', true) + anagrafica(5);
                if (dallaTesta(16) == QStringLiteral("6"))
                    v2 += QStringLiteral(" Dog:") + dallaTesta(17);
                // The third line takes one text only: the duty rate, when chosen, goes before
                // Nota.
                if (scelta_.valoreAccisaPerHl)
                    v3 = QStringLiteral("Valore Accisa per HL: ") +
                         stato_.Val_Accisa_Mov.testo().replace(u'.', u',');
                else if (!stato_.Nota.isEmpty())
                    v3 = stato_.Nota;
            }
            break;
        }
        case 6:
            v1 = stato_.Iso_Naz_Cliente;
            break;
        case 7: {
            const auto descrizione = cache_.Leggi_MG_ArtBase(riga.articolo(), 8);
            if (descrizione.errore())
                r.fallimenti.push_back(descrizione.fallimento);
            v1 = descrizione.valore.toString();
            if (riga2)
                v2 = riga.articolo().leftJustified(12, u' ', true);
            break;
        }
        case 8:
            numero = r.quantita.litri;
            tipo = 2;
            decimali = 2;
            break;
        case 9:
            // A row fills just one of columns 9 and 10: the duty of a dispatch goes here, that of
            // a return in the next.
            if (!r.rientro) {
                accisa();
                tipo = 2;
                decimali = 2;
            }
            break;
        case 10:
            if (r.rientro) {
                accisa();
                tipo = 2;
                decimali = 2;
            }
            break;
        case 11:
            if (mostraSaldo) {
                numero = stato_.saldo().numero();
                tipo = 2;
                decimali = 2;
            }
            break;
        default:
            break;
        }
        if (tipo == 0 || tipo == 1) {
            accodaTesto(r.riga1, v1, tipo, larghezza, scelta_.separatore);
        } else {
            // The numeric cases above all set 2 decimals, so the second branch is reached only by
            // a figure that is infinite or not a number. The last branch serves rectified duties,
            // which are already text, and blank columns.
            if (numero && std::isfinite(*numero) && decimali > 0)
                accodaNumero(r.riga1, *numero, larghezza, decimali);
            else if (numero)
                r.riga1 += FormattaStringa(v1 = ValoriHost::testoNumero(*numero), tipo,
                                           static_cast<qint16>(larghezza), decimali, dialoghi_);
            else
                r.riga1 +=
                    FormattaStringa(v1, tipo, static_cast<qint16>(larghezza), decimali, dialoghi_);
            r.riga1 += scelta_.separatore;
        }
        // The width may change only now, after the first line has used its own.
        larghezza = larghezzaRigheSotto(codice, larghezza);
        if (riga2 && larghezza > 0) {
            accodaTesto(r.riga2, v2, 0, larghezza, scelta_.separatore);
            accodaTesto(r.riga3, v3, 0, larghezza, scelta_.separatore);
        }
    }
    if (!riga2) {
        r.riga2 = righeSottoVuote();
        r.riga3 = r.riga2;
    }
    return r;
}

const QString& LineaRegistroAccise::righeSottoVuote() {
    // Blank lines depend only on the widths and the separator, so they are built once and again
    // when the separator changes; a null text means not built yet. The returned reference is to
    // the kept text, which a rebuild replaces, so Prepara_Riga_RAcc copies it.
    if (righeSottoVuote_.isNull() || separatoreRigheSotto_ != scelta_.separatore) {
        const ColonneRigaAccise& colonne = ColonneRigaAccise::tutte();
        QString riga(0, u' '); // not null, even without a column
        for (int p = 0; p < ColonneRigaAccise::kQuante; ++p) {
            const int larghezza = larghezzaRigheSotto(colonne.codice[static_cast<size_t>(p)],
                                                      colonne.larghezza[static_cast<size_t>(p)]);
            if (larghezza > 0)
                accodaTesto(riga, {}, 0, larghezza, scelta_.separatore);
        }
        righeSottoVuote_ = std::move(riga);
        separatoreRigheSotto_ = scelta_.separatore;
    }
    return righeSottoVuote_;
}
