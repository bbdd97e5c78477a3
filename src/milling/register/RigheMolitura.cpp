/*
 * Turns movement rows into the fixed-width text lines of the milling registers and adds up their
 * totals. riga() picks the builder for the register being printed; the builder hands componi() the
 * columns and a function that fills one cell by column code, and accodaCella() formats it. Totals
 * are added while the cells are filled, so a column left out of the layout adds nothing to its
 * total. The summary builders at the end read those totals and must run after the rows and before
 * the totals are cleared. Failed lookups are reported and leave the value empty, and the line goes
 * on.
 */
#include "milling/register/RigheMolitura.h"

#include "core/ColonneAccodate.h"
#include "core/Formattazione.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/StatoStampatoRegistri.h"
#include "suitedb/ListeFisse.h"

#include <algorithm>
#include <cmath>

namespace Molitura {

namespace {

// Alignment of a cell: the first two are laid out as text, the third goes through the number
// formatting.
constexpr qint16 kSinistra = 0;
constexpr qint16 kDestra = 1;
constexpr qint16 kNumero = 2;

// A number as FormattaStringa reads it ("." decimal mark).
QString cifre(double valore) {
    // Whole values under 1e15 are exact in a double and fit a qint64, so the integer route gives
    // the same text: 1250 becomes "1250.000000".
    if (std::abs(valore) < 1e15 && valore == std::floor(valore) && valore != 0)
        return QString::number(static_cast<qint64>(valore)) + QStringLiteral(".000000");
    return QString::number(valore, 'f', 6);
}

// A date as "dd/MM/yy"; "" when not valid.
QString dataCorta(const QDate& data) {
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    data.getDate(&anno, &mese, &giorno);
    // An invalid date, or a year below 0, is left to Qt's own formatting; the digits below are
    // built for the ordinary case.
    if (!data.isValid() || anno < 0)
        return data.toString(QStringLiteral("dd/MM/yy"));
    // 5 March 2024 gives year 24 and the text "05/03/24".
    anno %= 100;
    const QChar testo[] = {QChar(u'0' + giorno / 10), QChar(u'0' + giorno % 10), QChar(u'/'),
                           QChar(u'0' + mese / 10),   QChar(u'0' + mese % 10),   QChar(u'/'),
                           QChar(u'0' + anno / 10),   QChar(u'0' + anno % 10)};
    return QString(testo, 8);
}

// Document number and series of the processing document (41-47, 48-50).
QString documentoLavorazione(const RigaMolitura& r) {
    if (!r.libero1)
        return {};
    const QStringView numero = fettaCampo(r.libero1, 41, 7);
    const QStringView serie = fettaCampo(r.libero1, 48, 3);
    // Without a series the number stands alone, with no trailing "/".
    if (serie.isEmpty())
        return numero.toString();
    QString testo;
    testo.reserve(numero.size() + 1 + serie.size());
    return testo.append(numero).append(u'/').append(serie);
}

// The milling date of the slice at 56-65 as "dd/mm/yy" text: six digits rebuilt, a slashed date
// kept.
QString dataMoliturat(QStringView testo) {
    // Text that already has a "/" is taken as a finished date and not cut up.
    if (testo.isEmpty() || testo.contains(u'/'))
        return testo.toString();
    // Day, month and year, each as far as the slice has it, with "/" between.
    QChar data[8];
    QChar* fuori = data;
    // Reads two characters at a time and ignores what follows the sixth, where the time is:
    // "1203241530" gives "12/03/24". The buffer of eight is exactly three pairs and two slashes.
    for (qsizetype da = 0; da < 6; da += 2) {
        if (da > 0)
            *fuori++ = u'/';
        const QStringView cifre = testo.mid(da, 2);
        fuori = std::copy(cifre.begin(), cifre.end(), fuori);
    }
    return QString(data, fuori - data);
}

QString dataMoliturat(const RigaMolitura& r) {
    return dataMoliturat(fettaCampo(r.libero1, 56, 10));
}

// The origin list's entry of a type, from its fourth character; "" for no type.
QString descrizioneOrigine(int tipo) {
    // Keeps the index within the list; type 0, which an unknown origin has, ends here as "".
    if (tipo < 1 || tipo > 14)
        return {};
    // Loaded at the first call and then kept for the life of the program.
    static const ListaDescOlio lista = [] {
        ListaDescOlio l;
        Leggi_Lista_Desc_Origine_Olio(l);
        return l;
    }();
    return lista[static_cast<size_t>(tipo)].mid(3);
}

} // namespace

void RigheMolitura::mostra(const Fallimento& fallimento) {
    riporta(letture_.cache().contesto(), fallimento);
}

// Lets a cell use a lookup directly: a failure is shown at once and the value that comes back with
// it is empty, so the rest of the line is still built.
QString RigheMolitura::letto(const Lettura<QString>& lettura) {
    if (lettura.errore())
        mostra(lettura.fallimento);
    return lettura.valore;
}

// Reports a text that is not a number, naming column and routine. It does not stop anything
// itself: the callers leave the cell and go on with the next column, as the message says.
void RigheMolitura::errore(int codice, const QString& routine) {
    d_.messaggio(QStringLiteral("Si è verificato un errore sul campo ") + u' ' +
                     QString::number(codice) + QStringLiteral(" della Sub ") + routine +
                     QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
                     QString::number(kErroreTipoNonCorrispondente) + u'-' +
                     kDescrizioneTipoNonCorrispondente,
                 QString(), Dialoghi::Icona::Critico);
}

// Blank text counts as a valid 0. False means unreadable text, already reported, with valore left
// at 0, so the caller has just to skip its cell.
bool RigheMolitura::numero(QStringView testo, int codice, const QString& routine, double& valore) {
    valore = 0;
    if (testo.trimmed().isEmpty())
        return true;
    const auto letto = ConversioniNumeriche::numeroItaliano(testo);
    if (!letto) {
        errore(codice, routine);
        return false;
    }
    valore = *letto;
    return true;
}

// Number of the current article row. With Tstampa 2 the count starts from 1; otherwise it follows
// the last line printed, so 120 and a third row give 123. The builders must increment PMovMag
// before their cells are filled.
QString RigheMolitura::progressivo() const {
    return QString::number(
        a_.Tstampa == 2 ? PMovMag : static_cast<qint64>(a_.Ultima_Riga_Stampata) + PMovMag);
}

void RigheMolitura::accodaCella(QString& linea, Cella& cella, int larghezza, QChar dopo) {
    if (cella.numerica) {
        const double v = cella.numero;
        // Shortcut for whole numbers that skips the text conversion; amounts such as 12.5 go on
        // through cifre() and FormattaStringa().
        if (cella.tipo == kNumero && cella.decimali > 0 && std::abs(v) < 1e15 &&
            v == std::floor(v)) {
            accodaIntero(linea, static_cast<qint64>(v), larghezza, cella.decimali);
            if (!dopo.isNull())
                linea += dopo;
            return;
        }
        cella.valore = cifre(v);
    }
    if (cella.tipo == kSinistra || cella.tipo == kDestra) {
        accodaTesto(linea, cella.valore, cella.tipo, larghezza, dopo);
        return;
    }
    // Also reached by a numeric column that got no value: its empty text is formatted at the
    // column's width.
    linea += FormattaStringa(cella.valore, cella.tipo, static_cast<qint16>(larghezza),
                             cella.decimali, d_);
    // A null separator adds nothing between columns.
    if (!dopo.isNull())
        linea += dopo;
}

// Calls valore once for each column, in layout order. Builders rely on that: a cell may add to a
// total or leave a value for a later column.
template <typename Valore>
QString RigheMolitura::componi(const QList<Colonna>& colonne, Valore valore) {
    qsizetype larghezza = 0;
    // One more character per column for the separator, so that the line is allocated once.
    for (const Colonna& c : colonne)
        larghezza += c.larghezza + 1;
    QString linea;
    linea.reserve(larghezza);
    for (const Colonna& c : colonne) {
        // A fresh cell for each column, so a code that the builder does not handle comes out blank
        // instead of repeating its neighbour.
        Cella cella;
        valore(c.codice, cella);
        accodaCella(linea, cella, c.larghezza, a_.separatore);
    }
    return linea;
}

// Chooses the builder from the register being printed; a print number with no case of its own gets
// the member summary. Pomace and water share one builder. T3 is passed on to the member summary
// alone.
QString RigheMolitura::riga(const TestataMolitura& t, const RigaMolitura& r, qint16 conto,
                            QString& T3) {
    switch (a_.stampa) {
    case kRegistroMolitura:
        return Prepara_Riga_Molitura(t, r, conto);
    case kRegistroTemperature:
        return Prepara_Riga_Temperature(t, r);
    case kRegistroSansa:
        return Prepara_Riga_Sansa(t, r, conto, QStringLiteral("Prepara_Riga_Sansa"));
    case kRegistroAcque:
        return Prepara_Riga_Sansa(t, r, conto, QStringLiteral("Prepara_Riga_Acque"));
    case kRegistroIgp:
        return Prepara_Riga_IGP(t, r, conto);
    default:
        return Prepara_Riga_Mov_Soci(t, r, T3);
    }
}

QString RigheMolitura::Prepara_Riga_Molitura(const TestataMolitura& t, const RigaMolitura& r,
                                             qint16 conto) {
    const QString routine = QStringLiteral("Prepara_Riga_Molitura");
    const bool articolo = r.articolo();
    StatoStampatoRegistri flags;
    // Just article rows are numbered and carry printed flags; a description row leaves the flags
    // at their defaults.
    if (articolo) {
        ++PMovMag;
        flags = StatoStampatoRegistri::daCampo(r.libero6);
    }
    const bool dati = r.libero1.has_value();
    const QStringView dataOra = fettaCampo(r.libero1, 56, 10);
    const auto& def = stampa(kRegistroMolitura);
    // The layout is worked out at the first row and reused for the following ones.
    if (!colonneMolitura_)
        colonneMolitura_ = colonne(def, a_.Stampa_Completa);
    return componi(*colonneMolitura_, [&](int codice, Cella& c) {
        // A description row fills date, document number and text; its other cells stay blank and
        // add nothing to the totals.
        if (!articolo && codice != 1 && codice != 2 && codice != 3)
            return;
        switch (codice) {
        case 0:
            c.tipo = kDestra;
            c.valore = progressivo();
            break;
        case 1:
            c.valore = dataCorta(r.dat_movimento);
            break;
        case 2:
            c.valore = t.numero;
            break;
        case 11:
            if (dati)
                c.valore = dataMoliturat(dataOra);
            // A date written with a four-digit year loses the century: "12/03/2024" keeps "12/03/"
            // and "24".
            if (c.valore.size() == 10)
                c.valore = c.valore.left(6) + c.valore.mid(8);
            break;
        case 13:
            // The time follows a date written as six digits: "1203241530" gives "15:30". A date
            // with slashes has no time at those positions.
            if (!dataOra.isEmpty() && !dataOra.contains(u'/')) {
                c.valore.reserve(5);
                c.valore.append(parteVista(dataOra, 7, 2))
                    .append(u':')
                    .append(parteVista(dataOra, 9, 2));
            }
            break;
        case 3:
            // The customer's name for an article, the row's own text for a description row.
            c.valore = articolo ? letto(letture_.ragioneSociale(t.cliente())) : r.Des_articolo_riga;
            break;
        case 4:
            c.valore = conto == 1   ? QStringLiteral("P")
                       : conto == 2 ? QStringLiteral("T")
                                    : QString();
            break;
        case 5:
            // A zero quantity prints as blank, not as 0.00.
            if (r.quantita() != 0) {
                c.tipo = kNumero;
                c.decimali = 2;
                c.numeroDi(r.quantita());
                Totali_Riepilogo.aggiungi(5, r.quantita());
            }
            break;
        case 6: {
            // A row with flag 15 set shows asterisks in place of the quantity, which also stays
            // out of total 6.
            if (flags.carattere(15) == u'1') {
                c.valore = QStringLiteral("********");
                break;
            }
            // Oil due to a third party, so a row with conto 1 has nothing here. Oil 120 less 15
            // retained prints 105, and the same 105 goes to total 6.
            if (conto != 2)
                break;
            double olio = 0;
            double trattenuto = 0;
            if (!numero(fettaCampo(r.libero1, 1, 10), codice, routine, olio) ||
                !numero(fettaCampo(r.libero2, 26, 5), codice, routine, trattenuto))
                break;
            // Applied before the subtraction, so an oil figure of 0,5 with 3 retained gives -3.
            if (olio < 1)
                olio = 0;
            const double differenza = olio - trattenuto;
            if (differenza != 0) {
                c.tipo = kNumero;
                c.decimali = 2;
                c.numeroDi(differenza);
                Totali_Riepilogo.aggiungi(6, differenza);
            }
            break;
        }
        case 7: {
            double olio = 0;
            // The mill's own share: the whole oil figure when conto is 1, the retained part when
            // it is 2. With another conto olio stays 0 and the cell blank.
            if (conto == 1 && !numero(fettaCampo(r.libero1, 1, 10), codice, routine, olio))
                break;
            if (conto == 2 && !numero(fettaCampo(r.libero2, 26, 5), codice, routine, olio))
                break;
            if (olio != 0) {
                c.tipo = kNumero;
                c.decimali = 2;
                c.numeroDi(olio);
                Totali_Riepilogo.aggiungi(7, olio);
            }
            break;
        }
        case 12: {
            if (!dati)
                break;
            const QStringView primo = fettaCampo(r.libero1, 69, 12);
            const QStringView secondo = fettaCampo(r.libero3, 1, 12);
            // The second value is printed just as a companion of the first, after a "/"; alone it
            // does not appear.
            if (!primo.isEmpty()) {
                c.valore.reserve(primo.size() + 1 + secondo.size());
                c.valore.append(primo);
                if (!secondo.isEmpty())
                    c.valore.append(u'/').append(secondo);
            }
            break;
        }
        case 8: {
            double sansa = 0;
            if (dati && numero(fettaCampo(r.libero1, 11, 10), codice, routine, sansa) &&
                sansa != 0) {
                c.tipo = kNumero;
                c.decimali = 2;
                c.numeroDi(sansa);
                Totali_Riepilogo.aggiungi(8, sansa);
            }
            break;
        }
        case 9:
            if (dati)
                c.valore =
                    letto(letture_.descrizioneTipoDoc(fettaCampo(r.libero1, 51, 5).toString()));
            break;
        case 10:
            c.valore = documentoLavorazione(r);
            break;
        case 14:
            if (r.num_colli && *r.num_colli != 0)
                c.valore = ValoriHost::testoNumero(*r.num_colli);
            break;
        case 15: {
            // Goes from article to origin code to origin record. An article without origin gets a
            // default record, whose Fl_Bio of 0 prints nothing.
            const int bio = letture_.origine(letto(letture_.origineArticolo(r.Cod_Art))).Fl_Bio;
            c.valore = bio == 1   ? QStringLiteral("Biologico")
                       : bio == 2 ? QStringLiteral("In Conversione")
                                  : QString();
            break;
        }
        case 16:
            c.valore = descrizioneOrigine(
                letture_.origine(letto(letture_.origineArticolo(r.Cod_Art))).Tp_Ori);
            break;
        default:
            break;
        }
    });
}

QString RigheMolitura::Prepara_Riga_Temperature(const TestataMolitura& t, const RigaMolitura& r) {
    const QString routine = QStringLiteral("Prepara_Riga_Temperature");
    if (r.articolo())
        ++PMovMag;
    const bool dati = r.libero1.has_value();
    const auto& def = stampa(kRegistroTemperature);
    return componi(colonne(def, false), [&](int codice, Cella& c) {
        // Prints a number of the milling data unless it is zero, blank or unreadable. A totale of
        // 0 means that the column is not summed.
        const auto numeroNonNullo = [&](int da, int lunghezza, int totale) {
            double v = 0;
            if (!dati || !numero(fettaCampo(r.libero1, da, lunghezza), codice, routine, v) ||
                v == 0)
                return;
            c.tipo = kNumero;
            c.decimali = 2;
            c.numeroDi(v);
            if (totale > 0)
                Totali_Riepilogo.aggiungi(totale, v);
        };
        switch (codice) {
        case 0:
            c.tipo = kDestra;
            c.valore = progressivo();
            break;
        case 1:
            c.valore = t.numero;
            break;
        case 2:
            c.valore = r.dat_movimento.toString(QStringLiteral("dd/MM/yyyy"));
            break;
        case 3:
        case 4:
        case 5:
        case 6:
            // Four slots of five characters: columns 3 to 6 read from 21, 26, 31 and 36.
            // Temperatures are not summed.
            numeroNonNullo(21 + 5 * (codice - 3), 5, 0);
            break;
        case 7:
            if (dati)
                c.valore = fettaCampo(r.libero1, 69, 12).toString();
            break;
        case 8:
            numeroNonNullo(1, 10, 8);
            break;
        case 9:
            if (r.quantita() != 0) {
                const QString quantita = ValoriHost::testoNumero(r.quantita());
                c.valore = QStringLiteral("Totale Olive = Kg ") + quantita;
                // The long label takes 18 characters, leaving four for the figure: "1250" fits,
                // while "12500" would make 23 and gets the short label.
                if (c.valore.size() > 22)
                    c.valore = QStringLiteral("Olive Kg ") + quantita;
            }
            break;
        case 10:
            c.valore = documentoLavorazione(r);
            break;
        default:
            break;
        }
    });
}

QString RigheMolitura::Prepara_Riga_Sansa(const TestataMolitura& t, const RigaMolitura& r,
                                          qint16 conto, const QString& /*routine*/) {
    const bool articolo = r.articolo();
    QString segno;
    if (articolo) {
        ++PMovMag;
        // Read once per row, ahead of the cells, because both quantity columns depend on it.
        segno = letto(letture_.segnoCausale(r.Cod_Caumag));
    }
    const auto& def = stampa(a_.stampa);
    return componi(colonne(def, false), [&](int codice, Cella& c) {
        switch (codice) {
        case 0:
            if (articolo) {
                c.tipo = kDestra;
                // Continues from the last printed line whatever Tstampa is, unlike progressivo().
                c.valore = QString::number(static_cast<qint64>(a_.Ultima_Riga_Stampata) + PMovMag);
            }
            break;
        case 1:
            c.valore = r.Dat_Doc.toString(QStringLiteral("dd/MM/yyyy"));
            break;
        case 2:
            c.valore = t.numero;
            break;
        case 3:
            c.valore = articolo ? letto(letture_.ragioneSociale(t.cliente())) : r.Des_articolo_riga;
            break;
        case 4:
            if (articolo)
                c.valore = conto == 1   ? QStringLiteral("CP")
                           : conto == 2 ? QStringLiteral("CT")
                                        : QString();
            break;
        case 5:
        case 6:
            // One test serves both columns: sign "+" puts the quantity in column 5 and "-" in
            // column 6, each with the total of the same number. An empty sign leaves both blank.
            if (articolo && r.quantita() != 0 &&
                segno == (codice == 5 ? QStringLiteral("+") : QStringLiteral("-"))) {
                c.tipo = kNumero;
                c.decimali = 2;
                c.numeroDi(r.quantita());
                Totali_Riepilogo.aggiungi(codice, r.quantita());
            }
            break;
        case 7:
            c.valore =
                articolo ? t.cod_tipodoc + u'-' + letto(letture_.descrizioneTipoDoc(t.cod_tipodoc))
                         : QStringLiteral("-");
            break;
        case 10:
            if (articolo)
                c.valore = documentoLavorazione(r);
            break;
        default:
            break;
        }
    });
}

QString RigheMolitura::Prepara_Riga_IGP(const TestataMolitura& t, const RigaMolitura& r,
                                        qint16 conto) {
    const QString routine = QStringLiteral("Prepara_Riga_IGP");
    const bool articolo = r.articolo();
    const bool verifica = a_.Tstampa == 2;
    if (articolo)
        ++PMovMag;
    // Shared between the cells of one row: column 4 stores olio, column 6 reads trattenuto and
    // subtracts it from olio, column 7 reuses trattenuto. The layout must keep 4 before 6 and 6
    // before 7, or the later cells would work with 0.
    double olio = 0;
    double trattenuto = 0;
    const auto& def = stampa(kRegistroIgp);
    return componi(colonne(def, false), [&](int codice, Cella& c) {
        // Set in advance, so that these cells keep the number format even when they get no value.
        if (codice >= 3 && codice <= 7) {
            c.tipo = kNumero;
            c.decimali = 2;
        }
        switch (codice) {
        case 0:
            if (articolo) {
                c.tipo = kDestra;
                c.valore = progressivo();
            }
            break;
        case 1:
            if (!articolo)
                break;
            if (verifica) {
                c.valore = r.dat_movimento.toString(QStringLiteral("dd/MM/yyyy"));
                break;
            }
            c.valore = dataMoliturat(r);
            // Puts the century back in a date rebuilt from six digits: "12/03/24" becomes
            // "12/03/2024". A date already stored with slashes is printed as it is.
            if (!c.valore.isEmpty() && !fettaCampo(r.libero1, 56, 10).contains(u'/'))
                c.valore = c.valore.left(6) + QStringLiteral("20") + c.valore.mid(6);
            break;
        case 2:
            if (!articolo) {
                c.valore = r.Des_articolo_riga;
                break;
            }
            c.valore = letto(letture_.ragioneSociale(t.cliente()));
            // With Tstampa 2 the document number precedes the customer's name.
            if (verifica)
                c.valore = QStringLiteral("Doc.n.") + t.numero + u'-' + c.valore;
            break;
        case 3:
            if (articolo && r.quantita() != 0) {
                c.numeroDi(r.quantita());
                Totali_Riepilogo.aggiungi(3, r.quantita());
            }
            break;
        case 4:
            // A blank slice is ruled out first, since numero() accepts it as 0: blank stays blank,
            // while a stored 0 is printed.
            if (articolo && !fettaCampo(r.libero1, 1, 10).isEmpty() &&
                numero(fettaCampo(r.libero1, 1, 10), codice, routine, olio)) {
                c.numeroDi(olio);
                Totali_Riepilogo.aggiungi(4, olio);
            }
            break;
        case 5:
            if (r.acidita)
                c.numeroDi(*r.acidita);
            break;
        case 6:
            if (articolo && numero(fettaCampo(r.libero2, 26, 5), codice, routine, trattenuto) &&
                olio - trattenuto != 0) {
                c.numeroDi(olio - trattenuto);
                Totali_Riepilogo.aggiungi(6, olio - trattenuto);
            }
            break;
        case 7: {
            if (!articolo)
                break;
            double frantoio = 0;
            if (conto == 1 && !numero(fettaCampo(r.libero1, 1, 10), codice, routine, frantoio))
                break;
            // Taken from column 6 of the same row, already read there; if that text was unreadable
            // it is still 0 and this cell stays blank.
            if (conto == 2)
                frantoio = trattenuto;
            if (frantoio != 0) {
                c.numeroDi(frantoio);
                Totali_Riepilogo.aggiungi(7, frantoio);
            }
            break;
        }
        case 8:
            if (articolo)
                c.valore = fettaCampo(r.libero1, 69, 12).toString();
            break;
        default:
            break;
        }
    });
}

QString RigheMolitura::Prepara_Riga_Mov_Soci(const TestataMolitura& t, const RigaMolitura& r,
                                             QString& T3) {
    const QString routine = QStringLiteral("Prepara_Riga_Riep_Mov_Soci");
    enum class Classe { Nessuna, Sfuso, Confezionato, Olive };
    Classe classe = Classe::Nessuna;
    double segno = 1;
    QString segnoTesto;
    if (r.articolo()) {
        ++PMovMag;
        segnoTesto = letto(letture_.segnoCausale(r.Cod_Caumag));
        // A missing sign or one other than "-" counts as positive.
        segno = segnoTesto == QStringLiteral("-") ? -1 : 1;
        const QString sottogruppo = letto(letture_.sottogruppoArticolo(r.Cod_Art));
        const auto& g = a_.parametri->Gruppi_Olio;
        // Subgroup against the configured groups: bulk oil, packaged oil, olives. An empty
        // subgroup is excluded because a group left unset is also empty and would match it.
        if (!sottogruppo.isEmpty() && sottogruppo == g[1])
            classe = Classe::Sfuso;
        else if (!sottogruppo.isEmpty() && sottogruppo == g[2])
            classe = Classe::Confezionato;
        else if (!sottogruppo.isEmpty() && sottogruppo == g[3])
            classe = Classe::Olive;
    }
    // T3 carries a request between calls. A first call on a "T3" operation returns "T3" to ask for
    // a second line; the call that receives it builds that line and returns T3 empty, so the
    // request does not repeat.
    const bool secondo = T3 == QStringLiteral("T3");
    T3.clear();
    const QString operazione = letto(letture_.operazioneTipoDoc(t.cod_tipodoc));
    QString descrizione;
    QString maschera;
    if (!operazione.isEmpty())
        Leggi_Lista_Lista_Cod_Operazioni(operazione, descrizione, maschera);
    // Set just on a first line, which is what ends the exchange after two.
    if (!secondo && operazione == QStringLiteral("T3"))
        T3 = operazione;
    const bool quantita = r.articolo() && r.quantita() != 0;
    const RigaMovimento movimento{r.Cod_Art, r.Cod_Um_Doc, r.quantita(), r.prg_movimento,
                                  r.prg_movimento_riga};
    const auto& def = stampa(kRiepilogoSoci);
    return componi(colonne(def, false), [&](int codice, Cella& c) {
        if (codice >= 5) {
            c.tipo = kNumero;
            c.decimali = 2;
        }
        switch (codice) {
        case 0:
            if (!secondo)
                c.valore = r.dat_movimento.toString(QStringLiteral("dd/MM/yyyy"));
            break;
        case 1:
            if (!secondo)
                c.valore = t.numero;
            break;
        case 2:
            if (r.articolo())
                c.valore = r.Cod_Art;
            break;
        case 3:
            c.valore = letto(letture_.origineArticolo(r.Cod_Art));
            break;
        case 4:
            c.valore = descrizione;
            break;
        case 5:
            if (quantita && classe == Classe::Olive) {
                const double q = r.quantita();
                // Total 1 is the balance, while 11 and 12 gather loads and unloads without sign:
                // +500 and -200 leave 300, 500 and 200. A quantity without a sign goes to total 1
                // alone.
                c.numeroDi(segno * q);
                Totali_Riepilogo.aggiungi(1, segno * q);
                if (segnoTesto == QStringLiteral("+"))
                    Totali_Riepilogo.aggiungi(11, q);
                else if (segnoTesto == QStringLiteral("-"))
                    Totali_Riepilogo.aggiungi(12, q);
            }
            break;
        case 6:
            if (quantita && classe == Classe::Sfuso) {
                const auto kg = Calcola_QTA(letture_.cache(), 1, movimento, a_.Densita_Olio);
                if (kg.errore())
                    mostra(kg.fallimento);
                // Covers a failure, reported just above, as well as a quantity that could not be
                // found; either way the cell is blank and total 2 unchanged.
                if (!kg.trovato())
                    break;
                // The second line of a "T3" operation takes the oil away whatever the sign of its
                // cause: 50 kg become -50.
                const double valore = secondo ? -std::abs(kg.valore) : segno * kg.valore;
                c.numeroDi(valore);
                Totali_Riepilogo.aggiungi(2, valore);
            }
            break;
        case 7:
        case 8:
            if (quantita && classe == Classe::Confezionato) {
                const auto litri = Calcola_QTA(letture_.cache(), 2, movimento, a_.Densita_Olio);
                if (litri.errore())
                    mostra(litri.fallimento);
                if (!litri.trovato())
                    break;
                double valore = segno * litri.valore;
                // Column 7 is in kilos and column 8 in litres, both from the same litres: 100 at a
                // density of 0.916 give 91.60 and 100.
                if (codice == 7) {
                    const auto densita = ConversioniNumeriche::numeroDecimale(a_.Densita_Olio);
                    if (!densita) {
                        // An unreadable density costs just the kilos; the litres of column 8 do
                        // not need it.
                        errore(codice, routine);
                        break;
                    }
                    valore = Arrotonda_Due_Decimali(segno * litri.valore * *densita);
                    Totali_Riepilogo.aggiungi(3, valore);
                    // Packaged oil going out, in kilos and with its minus sign.
                    // Prepara_Riga_Olio_Disp_Soci() takes it off the bulk oil; in a print by
                    // customer the total stays 0.
                    if (segnoTesto == QStringLiteral("-") && !a_.Ordina_x_Cliente)
                        Totali_Riepilogo.aggiungi(10, valore);
                } else {
                    Totali_Riepilogo.aggiungi(4, valore);
                }
                c.numeroDi(valore);
            }
            break;
        default:
            break;
        }
    });
}

// Closing line of a register, on the same columns as its rows. It reads the totals and leaves them
// as they are, so clearing them between customers or periods is up to the caller.
QString RigheMolitura::rigaRiepilogo() {
    const auto& def = stampa(a_.stampa);
    // The columns of the register's lines, so that the line stays within the table's rules.
    const bool estesa = a_.Stampa_Completa;
    const auto numeroTotale = [this](Cella& c, int posizione) {
        c.tipo = kNumero;
        c.decimali = 2;
        // Passes the total as text made from its cents, so the printed figure does not go through
        // a double.
        c.valore = Totali_Riepilogo.testo(posizione);
    };
    return componi(colonne(def, estesa), [&](int codice, Cella& c) {
        switch (a_.stampa) {
        case kRegistroMolitura:
            if (codice == 3)
                c.valore = a_.Ordina_x_Cliente ? QStringLiteral("RIEPILOGO DEL CLIENTE")
                                               : QStringLiteral("RIEPILOGO DEL PERIODO");
            else if (codice >= 5 && codice <= 8)
                numeroTotale(c, codice);
            break;
        case kRegistroTemperature:
            if (codice == 7)
                c.valore = QStringLiteral("Totale Olio Kg");
            else if (codice == 8)
                numeroTotale(c, 8);
            break;
        case kRegistroSansa:
        case kRegistroAcque:
            if (codice == 3)
                c.valore = QStringLiteral("RIEPILOGO DEL PERIODO");
            else if (codice == 5 || codice == 6)
                numeroTotale(c, codice);
            break;
        case kRegistroIgp:
            if (codice == 2)
                c.valore =
                    QStringLiteral("RIEPILOGO DEL PERIODO(") + a_.TData + u'-' + a_.TDataF + u')';
            else if (codice == 3 || codice == 4 || codice == 6 || codice == 7)
                numeroTotale(c, codice);
            break;
        default:
            if (codice == 4)
                c.valore = QStringLiteral("RIEPILOGO (Dal ") + a_.TData + QStringLiteral(" Al ") +
                           a_.TDataF + u')';
            else if (codice >= 5)
                numeroTotale(c, codice - 4);
            // The member summary's columns start at 5 and its totals at 1: columns 5, 6, 7 and 8
            // show totals 1, 2, 3 and 4.
            break;
        }
    });
}

// Sediments line of the member summary. It also stores the deduction in total 5, so it must run
// once per summary and before Prepara_Riga_Olio_Disp_Soci(), which reads that total.
QString RigheMolitura::Prepara_Riga_Fondate_Olio() {
    const QString percentuale = a_.parametri->Parametri_Riepilogo[13];
    double fondate = 0;
    bool calcolate = false;
    // Without a percentage, or with no positive bulk oil balance, nothing is deducted and the
    // amount stays blank.
    if (!percentuale.isEmpty() && Totali_Riepilogo.valore(2) > 0) {
        if (const auto p = ConversioniNumeriche::numeroItaliano(percentuale)) {
            // A percentage of 2 on 1500 kg gives 30; total 5 receives -30 and the line shows -30.
            fondate = Arrotonda_Due_Decimali(*p * Totali_Riepilogo.valore(2) / 100.0);
            Totali_Riepilogo.aggiungi(5, -fondate);
            calcolate = true;
        } else {
            errore(6, QStringLiteral("Prepara_Riga_Fondate_Olio"));
        }
    }
    return componi(colonne(stampa(kRiepilogoSoci), false), [&](int codice, Cella& c) {
        if (codice == 4)
            c.valore = QStringLiteral("RIEPILOGO MORCHIE (") + percentuale + QStringLiteral("%)");
        if (codice == 6) {
            c.tipo = kNumero;
            c.decimali = 2;
            c.valore = calcolate ? cifre(-fondate) : QString();
        }
    });
}

QString RigheMolitura::Prepara_Riga_Olio_Conf_Restituito() {
    return componi(colonne(stampa(kRiepilogoSoci), false), [&](int codice, Cella& c) {
        if (codice == 4)
            c.valore = QStringLiteral("RIEPILOGO OLIO RESO CONFEZIONATO (in KG)");
        if (codice == 6) {
            c.tipo = kNumero;
            c.decimali = 2;
            // Total 10 already carries its minus sign. It is printed under bulk oil, in column 6,
            // because it is in kilos.
            c.valore = Totali_Riepilogo.testo(10);
        }
    });
}

// One line for loads (11) or unloads (12). The position chooses both the label and the total,
// shown in the olives column.
QString RigheMolitura::Prepara_Riga_Olive_car_scar(int posizione) {
    return componi(colonne(stampa(kRiepilogoSoci), false), [&](int codice, Cella& c) {
        if (codice == 4)
            c.valore = posizione == 11   ? QStringLiteral("TOTALE OLIVE  CARICO")
                       : posizione == 12 ? QStringLiteral("TOTALE OLIVE SCARICO")
                                         : QString();
        if (codice == 5) {
            c.tipo = kNumero;
            c.decimali = 2;
            c.valore = Totali_Riepilogo.testo(posizione);
        }
    });
}

QString RigheMolitura::Prepara_Riga_Olio_Disp_Soci() {
    const TotaliMolitura& t = Totali_Riepilogo;
    // Bulk balance, sediments and packaged oil returned; the last two are negative, so adding them
    // subtracts: 1500 - 30 - 200 = 1270.
    const double sfuso = t.valore(2) + t.valore(5) + t.valore(10);
    return componi(colonne(stampa(kRiepilogoSoci), false), [&](int codice, Cella& c) {
        if (codice == 4)
            c.valore = QStringLiteral("RIEPILOGO OLIO SFUSO DISPONIBILE");
        if (codice >= 6) {
            c.tipo = kNumero;
            c.decimali = 2;
            // Column 8 here holds kilos, the bulk oil available plus the packaged balance of total
            // 3: 1270 and 400 give 1670.
            c.valore = codice == 6   ? cifre(sfuso)
                       : codice == 7 ? t.testo(3)
                                     : cifre(sfuso + t.valore(3));
        }
    });
}

} // namespace Molitura
