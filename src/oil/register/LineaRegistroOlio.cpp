/*
 * Turns one movement row into three parallel text lines, walking the layout's column codes in
 * order and padding each column to its width. Facts shared by several columns are read once at the
 * start; the loop then fills a fresh Colonna per code and appends it to the lines. Filling the
 * quantity columns also changes the running totals in the shared state, and the balance column
 * reads those totals back, so the layout must place codes 09 and 10 before 11. Failed reads do not
 * stop the build; they are collected and returned with the lines. Year balances, the parsed layout
 * and the origin list stay in the object from one row to the next.
 */
#include "oil/register/LineaRegistroOlio.h"

#include "core/Formattazione.h"
#include "core/TestoData.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "oil/SelettoriLettureOlio.h"
#include "oil/register/AccumuloTotaliOlio.h"
#include "oil/register/RegistrazioniOlio.h"
#include "oil/register/TotaliAnnoOlio.h"
#include "platform/DateInCifre.h"
#include "platform/Dialoghi.h"
#include "suitedb/ListeFisse.h"

#include <array>
#include <cmath>

namespace Olio {

namespace {

const QString kT0A = QStringLiteral("T0A");
const QString kT0B = QStringLiteral("T0B");
const QString kB3 = QStringLiteral("B3");
const QString kCaricoScarico = QStringLiteral("+-");
// Indexed by the origin's Ex_Ori code less one: code 2 gives "Extra Verg.". The order is therefore
// part of the meaning.
const std::array<QString, 10> kNomiCategoria{
    QStringLiteral("Vergine"),         QStringLiteral("Extra Verg."),
    QStringLiteral("Non classif."),    QStringLiteral("Lampante"),
    QStringLiteral("di Oliva"),        QStringLiteral("Raffinato"),
    QStringLiteral("Sansa Oliva"),     QStringLiteral("Sansa Greggio"),
    QStringLiteral("Sansa Raffinato"), QStringLiteral("Olio Semi")};

constexpr qint16 kRecipienteArticolo = 10;
constexpr qint16 kLottoArticolo = 3;
constexpr qint16 kGestioneLotti = 4;
constexpr qint16 kDescrizioneTipoDoc = 1;
constexpr qint16 kRecipienteRiga = 1;
constexpr qint16 kQuantitaRiga = 2;
// Field numbers asked of the year balances, chosen by product kind in saldo(): 9 for kind 1, 10
// for kind 2, 14 for kinds 3 and 4.
constexpr qint16 kSaldoSfuso = 9;
constexpr qint16 kSaldoConfezionato = 10;
constexpr qint16 kSaldoOlive = 14;

const QString kRoutineRigaOlio = QStringLiteral("Prepara_Riga_Olio");

// A quantity as the readers give it, decimal comma or point.
double quantitaTesto(QString testo) {
    // The text is taken by value because replace() edits it in place; "12,5" becomes "12.5" before
    // the leading number is read.
    return ValoriHost::numeroIniziale(testo.replace(u',', u'.'));
}

// Fifteen significant digits drop the binary tail of a sum: 0.1 + 0.2 gives "0.3", not
// "0.30000000000000004".
QString testoNumero(double valore) {
    return QString::number(valore, 'g', 15);
}

// One column's three texts, with the format kind and decimals FormattaStringa takes.
struct Colonna {
    QString riga1;
    QString riga2;
    QString riga3;
    // Kinds 0 and 1 let an empty text become plain blanks; quantities use kind 2, with three
    // decimals.
    qint16 tipo = 0;
    qint16 decimali = 0;
    bool segnalata = false;        // its failure is kept
    // Keeps a quantity as a double so that the first line can be formatted without passing through
    // text. While it is set it wins over riga1, so whoever empties the first line must reset both.
    std::optional<double> numero1; // the first line as a number, riga1 then empty

    void quantita(const QString& primo) {
        riga1 = primo;
        numero1.reset();
        tipo = 2;
        decimali = 3;
    }
    void quantita(double primo) {
        riga1.clear();
        numero1 = primo;
        tipo = 2;
        decimali = 3;
    }
};

// The row and its head as the columns read them, once per entry.
struct ContestoRiga {
    // False for a row that carries only a description: such a row fills columns 5 and 12 alone,
    // takes no row number and leaves the totals as they are.
    bool articolo = false;
    QString codOriArt;
    QString desOriArt;
    QString tipoDocMov; // cod_tipodoc of the head, untrimmed
    bool perdita = false;
    // Filled only for a "B3" head whose free text is not null; elsewhere it stays empty and column
    // 10 reads it as 0.
    QString prgMovCollegato;
    bool nonStampata = false; // printed flag "0"
    QString segno;
    QString operazione;         // characters 1-3 of CL1_Doc, trimmed
    bool caricoScarico = false; // "+-" in characters 4-5 of CL1_Doc
    QString liberoTestata;      // head des_campo_libero1 as stored
    // Kept beside the text so that a null field can be told from a stored one; linked movements
    // are looked up only when it is false.
    bool liberoTestataNullo = true;
};

} // namespace

void accodaQuantita(QString& riga, double numero, qint16 larghezza, qint16 decimali,
                    const QString& separatore, Dialoghi& dialoghi) {
    // Without an exponent the text is the number's fifteen digits, which the column rounds.
    // Below 1e14 the fifteen digits never round up to the 1e15 written with an exponent.
    const double modulo = std::abs(numero);
    // The lower bound is where the 'g' format turns to an exponent: 0.0001 is still written
    // plainly, 0.00001 becomes "1e-05". Numbers outside the range, and columns without decimals,
    // take the text path below.
    if (decimali > 0 && (modulo == 0 || (modulo >= 1e-4 && modulo < 1e14))) {
        riga += colonnaNumericaDi(numero, larghezza, decimali);
        riga += separatore;
        return;
    }
    QString testo = testoNumero(numero);
    accodaColonna(riga, testo, 2, larghezza, decimali, separatore, dialoghi);
}

void accodaColonna(QString& riga, QString& valore, qint16 tipo, qint16 larghezza, qint16 decimali,
                   const QString& separatore, Dialoghi& dialoghi) {
    // An empty text is the column's blanks, as FormattaStringa aligns it.
    if (valore.isEmpty() && (tipo == 0 || tipo == 1)) {
        // A negative width counts as 0, so the resize can only lengthen the line. The kind is
        // tested because an empty numeric text still has to go through FormattaStringa.
        riga.resize(riga.size() + qMax<qsizetype>(larghezza, 0), u' ');
    } else {
        riga += FormattaStringa(valore, tipo, larghezza, decimali, dialoghi);
    }
    riga += separatore;
}

double LineaRegistroOlio::saldoAnno(ServiziRegistroOlio& servizi, qint16 idCampo,
                                    const QString& origine, const QString& deposito,
                                    qint16 esercizio, FallimentiRigaOlio& fallimenti) {
    // The key holds every argument that selects the balance, so one run can mix depots, origins
    // and years without one answer standing in for another.
    auto chiave = std::make_tuple(idCampo, origine, deposito, esercizio);
    if (const auto trovato = saldiAnno_.find(chiave); trovato != saldiAnno_.end())
        return trovato->second;
    ContestoSuite suite = contestoSuite(servizi.host);
    const auto letto = Leggi_XX_PRO_CATOLIO(suite, origine, deposito, esercizio, idCampo);
    // A failed read is not stored: the next call for the same key tries again and adds its failure
    // again. Only a good read reaches the map, including one whose balance is 0.
    if (letto.fallimento) {
        fallimenti.push_back({*letto.fallimento});
        return 0;
    }
    saldiAnno_.emplace(std::move(chiave), letto.numero);
    return letto.numero;
}

double LineaRegistroOlio::saldo(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi, qint16 tipo,
                                int riga, FallimentiRigaOlio& fallimenti, bool conDoc) {
    // Origin rows count from 1, hence riga - 1 for CatOlio below, while the totals take riga as it
    // is. A row out of range has balance 0 and reads nothing.
    if (riga < 1 || riga > stato.PCatOlio())
        return 0;
    const QString origine = stato.CatOlio.at(riga - 1);
    const int colonna = stato.Ind_Dep;
    const QString deposito = stato.totali.codiceColonna(colonna);
    const TotaliCategorieOlio& t = stato.totali;
    using T = TabellaTotaliOlio;
    qint16 idCampo = kSaldoOlive;
    double movimenti = 0;
    // Every total is taken at the same depot column and origin row, so Ind_Dep must already be
    // that of the row being printed.
    const auto v = [&](T tabella) {
        return t.valore(tabella, colonna, riga);
    };
    // Each kind has its own stored field and its own totals: loads less unloads less the Sfr
    // total. For kind 1, with loads 50, document loads 20, unloads 30 and Sfr 5, the movements are
    // 35, or 15 when conDoc is false. Kinds 3 and 4 share the olive totals, where conDoc changes
    // nothing.
    switch (tipo) {
    case 1:
        idCampo = kSaldoSfuso;
        movimenti = v(T::Tot_Car_Sfuso) + (conDoc ? v(T::Tot_Car_Sfuso_Doc) : 0) -
                    v(T::Tot_Sca_Sfuso) - v(T::Tot_Sfr_Sfuso);
        break;
    case 2:
        idCampo = kSaldoConfezionato;
        movimenti = v(T::Tot_Car_Conf) + (conDoc ? v(T::Tot_Car_Conf_Doc) : 0) -
                    v(T::Tot_Sca_Conf) - v(T::Tot_Sfr_Conf);
        break;
    case 3:
    case 4:
        movimenti = v(T::Tot_Car_Olive) - v(T::Tot_Sca_Olive) - v(T::Tot_Sfr_Olive);
        break;
    default:
        return 0;
    }
    double anno = saldoAnno(servizi, idCampo, origine, deposito, stato.Esercizio_Sel, fallimenti);
    // With "N" the stored balance of Esercizio_Sel alone is not the whole opening figure, so that
    // of Esercizio_Sel - 1 is added to it. Each of the two can fail on its own and then counts 0.
    if (stato.Stato_Es_Mag == u"N")
        anno += saldoAnno(servizi, idCampo, origine, deposito,
                          static_cast<qint16>(stato.Esercizio_Sel - 1), fallimenti);
    return anno + movimenti;
}

const LineaRegistroOlio::Impaginazione&
LineaRegistroOlio::impaginazione(const StatoRegistroOlio& stato) {
    const QString& campi = stato.Campi_Stampa[0];
    const QString& lunghezze = stato.Lunghezze_Stampa[0];
    Impaginazione& i = impaginazione_;
    // The size of Br is compared too because it enters larghezzaRiga; its text does not matter
    // here, since the separator is taken from the state when a column is appended.
    if (i.letta && i.campi == campi && i.lunghezze == lunghezze && i.separatore == stato.Br.size())
        return i;
    i = Impaginazione{true, campi, lunghezze, stato.Br.size(), {}, 0};
    // Codes and widths are pairs of digits at the same positions: "0001..." with "0610..." gives
    // column 0 six wide and column 1 ten wide. A lone last digit of campi is ignored, and a code
    // with no matching width gets width 0.
    for (qsizetype p = 0; p + 1 < campi.size(); p += 2) {
        const auto larghezza = static_cast<qint16>(lunghezze.mid(p, 2).toInt());
        i.colonne.emplace_back(campi.mid(p, 2).toInt(), larghezza);
        i.larghezzaRiga += larghezza + stato.Br.size();
    }
    return i;
}

RigheRegistroOlio LineaRegistroOlio::Prepara_Riga_Olio(StatoRegistroOlio& stato,
                                                       ServiziRegistroOlio& servizi,
                                                       const MovimentoOlio& riga,
                                                       const ValoriScansioneOlio& valori) {
    CacheLetture& cache = servizi.cache;
    const qint16 st = valori.St;
    const QString& cdDoc = valori.Tp_Doc;
    const QString& cl1Doc = valori.Lib_Doc;
    const std::optional<RigaDiScarico>& scarico = valori.Riga_Scar;
    RigheRegistroOlio righe;
    FallimentiRigaOlio& fallimenti = righe.fallimenti;
    // Only notes the failure. The caller goes on with whatever value the read returned, so a
    // failed lookup does not end the row.
    const auto fallita = [&fallimenti](const auto& letto) {
        if (letto.errore())
            fallimenti.push_back({letto.fallimento});
    };

    ContestoRiga c;
    c.articolo = riga.rigaArticolo();
    const QVariant libero1 = riga.valoreTestata(QStringLiteral("des_campo_libero1"));
    c.liberoTestataNullo = ValoriHost::nullo(libero1);
    c.liberoTestata = Db::testo(libero1);
    // The two parts sit at fixed positions: "X  +-" gives operation "X" and sets caricoScarico.
    c.operazione = cl1Doc.left(3).trimmed();
    c.caricoScarico = cl1Doc.mid(3, 2) == kCaricoScarico;
    if (c.articolo) {
        // Counted before the columns because column 0 prints UltRiga + PMovMag: with UltRiga 120
        // the first article row becomes 121.
        ++stato.PMovMag;
        const auto articolo2 = cache.Leggi_MG_ArtBase(riga.codArt(), kOrigineArticolo);
        fallita(articolo2);
        c.codOriArt = articolo2.valore.toString();
        if (const OrigineRegistro* o = stato.origine(c.codOriArt))
            c.desOriArt = o->Des_Ori;
        // Must come before the columns: both the additions to the totals and the balances are
        // addressed by Ind_Dep. Ind_Cat is used in the same way but is taken as the state already
        // holds it.
        stato.Ind_Dep = Cerca_Deposito(stato, riga.codDepMov());
        // A document type in this list makes the row a loss: column 9 then stays empty and column
        // 10 adds the quantity under "s" instead of "-".
        for (const QString& tipo : stato.Tp_Doc_Perdite) {
            if (tipo == cdDoc) {
                c.perdita = true;
                break;
            }
        }
        c.tipoDocMov = riga.testoTestata(QStringLiteral("cod_tipodoc"));
        if (c.tipoDocMov == kB3 && !c.liberoTestataNullo)
            c.prgMovCollegato = QString::number(static_cast<qint64>(
                ValoriHost::numeroIniziale(ValoriHost::parte(c.liberoTestata, 1, 7).trimmed())));
        c.nonStampata = statoStampatoOlio(stato, riga) == 0;
        const auto segno =
            cache.Leggi_CA_CAUMAG(riga.testoRiga(QStringLiteral("Cod_Caumag")), kSegnoCausale);
        fallita(segno);
        c.segno = segno.valore.toString();
    }
    // Null when the state does not know the origin code; columns 6 and 8 have to allow for that.
    const OrigineRegistro* origine = stato.origine(c.codOriArt);

    // Quantity of the row, read once; of a linked movement at its row 1.
    std::optional<double> qRiga;
    const auto quantita = [&] {
        // The value is kept even when the read fails, so the columns can ask repeatedly while the
        // failure is recorded once per row.
        if (!qRiga) {
            const Lettura<double> q = riga.quantita(cache, st, stato.Densita_Olio);
            fallita(q);
            qRiga = q.valore;
        }
        return *qRiga;
    };
    // A value of row 1 of a linked movement; on a failed read the column's first line is
    // emptied and its failure kept (once), and the column goes on.
    const auto leggiCollegato = [&](qint32 prg, qint16 selettore, Colonna& col,
                                    int codice) -> std::optional<QString> {
        const auto letto = collegati_.valore(stato, servizi.host, prg, selettore);
        if (!letto.errore.ok()) {
            // Both forms of the first line are cleared, since a quantity may already have been set
            // in numero1. Additions made to the totals before this point stay.
            col.riga1.clear();
            col.numero1.reset();
            if (!col.segnalata)
                fallimenti.push_back({Fallimento{kRoutineRigaOlio, letto.errore}, codice});
            col.segnalata = true;
            return std::nullopt;
        }
        // An empty value and a failed read both come back as nullopt, so callers simply skip their
        // step; only the failed read leaves a failure behind.
        if (letto.valore.isEmpty())
            return std::nullopt;
        return letto.valore;
    };
    const auto collegato = [&](qsizetype da, qint16 selettore, Colonna& col,
                               int codice) -> std::optional<QString> {
        // The head's free text holds movement numbers in fields of seven characters: from
        // "00001230000124", da = 1 gives 123 and da = 8 gives 124. A null text or a number 0 means
        // there is no link, and nothing is read.
        const qint32 prg = static_cast<qint32>(
            ValoriHost::numeroIniziale(ValoriHost::parte(c.liberoTestata, da, 7).trimmed()));
        if (c.liberoTestataNullo || prg == 0)
            return std::nullopt;
        return leggiCollegato(prg, selettore, col, codice);
    };
    // A row already printed is shown again without being added to the totals; a summary-only run
    // adds it whatever its flag.
    const bool contaTotali = c.nonStampata || stato.Solo_Riepilogo;
    const auto accumula = [&](const QString& segno, qint16 tipo, double q, const QString& tipoDoc) {
        Accumula_Totali_Categoria(stato, segno, tipo, stato.Ind_Dep, stato.Ind_Cat, q, tipoDoc);
    };
    const bool t0a = c.tipoDocMov == kT0A;
    const bool t0b = c.tipoDocMov == kT0B;

    // Width of column 5, remembered for column 12, where a description row continues its text. The
    // layout must list 05 before 12; otherwise this is still 0 and column 12 starts again from the
    // first character.
    qsizetype lungCampo05 = 0;
    // Refers to the object's own stored layout, so nothing inside the loop may call
    // impaginazione() with a different layout.
    const Impaginazione& colonne = impaginazione(stato);
    // Room for the three lines at once: they grow a column at a time.
    for (QString* r : {&righe.Riga1, &righe.Riga2, &righe.Riga3})
        r->reserve(colonne.larghezzaRiga);
    for (const auto& [codice, larghezza] : colonne.colonne) {
        Colonna col;
        switch (codice) {
        case 0:
            if (c.articolo) {
                col.tipo = 1;
                if (stato.Genera_File_UpLoad && stato.Ok_UpLoad == 1) {
                    // Gives back the number taken at the start of the row: a "(*)" entry uses
                    // none, and the next numbered row follows on without a gap.
                    --stato.PMovMag;
                    col.riga1 = QStringLiteral("(*)");
                } else {
                    col.riga1 = QString::number(stato.UltRiga + stato.PMovMag);
                }
                if (stato.TuttiIDepositi)
                    col.riga2 = riga.codDepMov();
                else if (stato.Tipo_Ordinamento == 0)
                    col.riga2 = riga.testoTestata(QStringLiteral("ora_movimento"));
                // Article rows ask for the second line from here, even if it proves blank;
                // description rows never set the flag.
                righe.Ok_R2 = 1;
            }
            break;
        case 1:
            if (c.articolo) {
                col.riga1 = DateInCifre::ggmmaaaa(riga.datMovimento());
                col.riga2 = QString::number(stato.Num_Op_UpLoad).rightJustified(10, u' ');
                righe.Ok_R2 = 1;
            }
            break;
        case 2:
            if (c.articolo)
                col.riga1 = riga.valoreTestata(kNumeroDocumentoTesta).valore;
            break;
        case 3:
            if (c.articolo)
                col.riga1 =
                    DateInCifre::ggmmaaaa(Db::data(riga.valoreRiga(QStringLiteral("Dat_Doc"))));
            break;
        case 4:
            if (c.articolo) {
                // The operation code wins over the document type, and the four signed Z codes
                // below are all printed as a bare "Z".
                col.riga1 = c.operazione.isEmpty() ? cdDoc : c.operazione;
                if (c.operazione == u"Z+" || c.operazione == u"Z-" || c.operazione == u"ZT+" ||
                    c.operazione == u"ZT-")
                    col.riga1 = QStringLiteral("Z");
                if (st == 2)
                    col.riga2 = QStringLiteral("LT");
                else if (st == 1 || st == 3 || st == 4)
                    col.riga2 = QStringLiteral("KG");
            }
            break;
        case 5:
            lungCampo05 = larghezza;
            if (!c.articolo) {
                col.riga1 = riga.testoRiga(QStringLiteral("Des_articolo_riga"));
                break;
            }
            // With a party on the head the column shows its name, then its tax code and the
            // document type. Without one the document type moves up to the first line, leaving the
            // second for the unload or the notes.
            if (const QString parte = riga.testoTestata(QStringLiteral("cod_clifor_c")).trimmed();
                !parte.isEmpty()) {
                const auto valore = [&](const auto& letto) {
                    fallita(letto);
                    return letto.valore;
                };
                col.riga1 =
                    valore(cache.Leggi_CA_ANAGRAFICHE(parte, kRagioneSocialeParte)).toString();
                const QString codiceFiscale =
                    valore(cache.Leggi_CA_ANAGRAFICHE(parte, kCodiceFiscaleParte)).toString();
                col.riga2 = codiceFiscale + u'-' +
                            valore(cache.Leggi_MG_TIPODOC(kDescrizioneTipoDoc, c.tipoDocMov));
            } else {
                const auto tipoDoc2 = cache.Leggi_MG_TIPODOC(kDescrizioneTipoDoc, c.tipoDocMov);
                fallita(tipoDoc2);
                col.riga1 = tipoDoc2.valore;
                if (c.caricoScarico && scarico) {
                    col.riga2 = QStringLiteral("Scaricato - ") + scarico->articolo.trimmed();
                } else {
                    const QString nota = c.liberoTestata.trimmed();
                    // The same free text can hold linked movement numbers. Text that starts with a
                    // non-zero number, such as "0000123", is therefore not printed as a note.
                    if (!nota.isEmpty() && ValoriHost::numeroIniziale(nota) == 0)
                        col.riga2 = nota;
                    col.riga2 += valori.Nota_su_scarico.trimmed();
                }
            }
            break;
        case 6:
            if (c.articolo) {
                const QString exOri = origine ? origine->Ex_Ori : QString();
                const int n = static_cast<int>(ValoriHost::numeroIniziale(exOri));
                // A code outside 1 to 10 is printed as it stands instead of being used as an
                // index; with no origin the text is empty.
                col.riga1 = n >= 1 && n <= 10 ? kNomiCategoria[static_cast<size_t>(n - 1)] : exOri;
                if (st >= 1 && st <= 4)
                    col.riga2 = stato.Des_Tipo_Olio[static_cast<size_t>(st - 1)];
                // The suffix names the product on the second line of the quantity and balance
                // columns: "T0A" and "T0B" show linked quantities of kind 1 there, "B3" of kind 3.
                if (c.nonStampata && (t0a || t0b))
                    col.riga2 += QStringLiteral("/Olio");
                else if (c.nonStampata && c.tipoDocMov == kB3)
                    col.riga2 += QStringLiteral("/Olive");
                righe.Ok_R2 = 1;
            }
            break;
        case 7:
            if (c.articolo) {
                // The container is searched in order: the row's own field replaces the linked
                // movement's, then come the pending unload and finally the article's default. A
                // failed linked read leaves the line empty, so the later sources still apply.
                if (t0b)
                    col.riga1 = collegato(1, kRecipienteRiga, col, codice).value_or(QString());
                const auto recipiente = riga.valoreRiga(QStringLiteral("des_campo_libero4"));
                if (!ValoriHost::nullo(recipiente) && !Db::testo(recipiente).trimmed().isEmpty())
                    col.riga1 = Db::testo(recipiente);
                if (col.riga1.isEmpty() && scarico)
                    col.riga1 = scarico->recipiente.trimmed();
                if (col.riga1.isEmpty()) {
                    const auto recipienteArticolo =
                        cache.Leggi_MG_ArtBase(riga.codArt(), kRecipienteArticolo);
                    fallita(recipienteArticolo);
                    col.riga1 = recipienteArticolo.valore.toString();
                }
                if (st == 2) {
                    const auto gestito = cache.Leggi_MG_ArtBase(riga.codArt(), kGestioneLotti);
                    fallita(gestito);
                    const QVariant liberoLotto =
                        riga.valoreRiga(QStringLiteral("des_campo_libero5"));
                    const auto lottoRiga = riga.lottoRiga();
                    // The row's lot counts only if the article is managed by lots. Next comes the
                    // free field, which ends the search as soon as it is not null, even when
                    // blank; the article's own lot is the last resort.
                    if (gestito.trovato() && gestito.valore.toString() == u"1" && lottoRiga) {
                        col.riga2 = *lottoRiga;
                    } else if (!ValoriHost::nullo(liberoLotto)) {
                        col.riga2 = Db::testo(liberoLotto).trimmed();
                    } else {
                        const auto lottoArticolo =
                            cache.Leggi_MG_ArtBase(riga.codArt(), kLottoArticolo);
                        fallita(lottoArticolo);
                        if (lottoArticolo.trovato())
                            col.riga2 = lottoArticolo.valore.toString();
                    }
                    if (!col.riga2.isEmpty())
                        righe.Ok_R2 = 1;
                } else if (st == 1 && c.operazione == u"X") {
                    col.riga2 = scarico ? scarico->lotto.trimmed() : QString();
                } else if (st == 1 && c.caricoScarico && scarico) {
                    col.riga2 = scarico->recipiente.trimmed();
                }
            }
            break;
        case 8:
            if (c.articolo && origine) {
                const int n = static_cast<int>(ValoriHost::numeroIniziale(origine->Tp_Ori));
                // Loaded at the first row that needs it and then kept for the run.
                if (!listaOrigini_) {
                    listaOrigini_.emplace();
                    Leggi_Lista_Desc_Origine_Olio(*listaOrigini_);
                }
                // The code is used directly as index, so element 0 is not shown. An entry holds
                // two parts of nine characters, one for each line.
                if (n >= 1 && n <= 14) {
                    const QString& voce = (*listaOrigini_)[static_cast<size_t>(n)];
                    col.riga1 = voce.left(9);
                    col.riga2 = voce.mid(9, 9).trimmed();
                }
            }
            break;
        case 9:
            // Loads. The row's own quantity is added under its kind, and for "T0A" and "T0B" the
            // linked oil as well under kind 1. "T0A" takes the link from character 8, because its
            // first link is the oil unloaded in column 10; "T0B" takes it from character 1.
            if (c.articolo && !c.perdita && c.segno == u"+" && quantita() != 0) {
                col.quantita(quantita());
                if (contaTotali) {
                    accumula(QStringLiteral("+"), st, quantita(), cdDoc);
                    if ((t0a || t0b) && !stato.Solo_Riepilogo) {
                        if (const auto q = collegato(t0a ? 8 : 1, kQuantitaRiga, col, codice))
                            accumula(QStringLiteral("+"), 1, quantitaTesto(*q), c.tipoDocMov);
                    }
                }
                // Asks for the same linked quantity again, this time to print it. The column keeps
                // a single failure even if both reads fail.
                if (c.nonStampata && (t0a || t0b) && !stato.Solo_Riepilogo) {
                    if (const auto q = collegato(t0a ? 8 : 1, kQuantitaRiga, col, codice))
                        col.riga2 = testoNumero(quantitaTesto(*q));
                }
            }
            break;
        case 10:
            if (!c.articolo)
                break;
            // Losses come first, so a loss row with a sign other than "-" prints nothing here and
            // does not fall through to the unload branches.
            if (c.perdita) {
                if (c.segno == u"-" && quantita() != 0) {
                    col.quantita(quantita());
                    if (contaTotali)
                        accumula(QStringLiteral("s"), st, quantita(), cdDoc);
                }
            } else if (c.segno == u"-" ||
                       (c.segno == u"+" && c.nonStampata && (t0a || t0b || c.tipoDocMov == kB3))) {
                if (c.tipoDocMov != kB3) {
                    if (quantita() != 0) {
                        col.quantita(quantita());
                        if (contaTotali) {
                            accumula(QStringLiteral("-"), st, quantita(), cdDoc);
                            if (t0a && !stato.Solo_Riepilogo) {
                                if (const auto q = collegato(1, kQuantitaRiga, col, codice))
                                    accumula(QStringLiteral("-"), 1, quantitaTesto(*q),
                                             c.tipoDocMov);
                            }
                        }
                        if (c.nonStampata && t0a && !stato.Solo_Riepilogo) {
                            if (const auto q = collegato(1, kQuantitaRiga, col, codice))
                                col.riga2 = testoNumero(quantitaTesto(*q));
                        }
                    }
                } else if (ValoriHost::numeroIniziale(c.prgMovCollegato) != 0) {
                    const auto letto = leggiCollegato(
                        static_cast<qint32>(ValoriHost::numeroIniziale(c.prgMovCollegato)),
                        kQuantitaRiga, col, codice);
                    if (letto && *letto != u"0") {
                        col.riga2 = testoNumero(quantitaTesto(*letto));
                        // The kind and decimals are set by hand because only the second line is
                        // filled and Colonna::quantita() was not called.
                        col.tipo = 2;
                        col.decimali = 3;
                        if (c.nonStampata && !stato.Solo_Riepilogo)
                            accumula(QStringLiteral("-"), 3, quantitaTesto(*letto), c.tipoDocMov);
                    }
                }
            } else if (c.caricoScarico && scarico) {
                // Shown for information only: the pending unload's quantity is not added to the
                // totals here.
                col.quantita(scarico->testoQuantita());
            }
            break;
        case 11:
            if (c.articolo && c.nonStampata && !stato.Solo_Riepilogo) {
                // Includes this row, because columns 9 and 10 have already added to the totals.
                // Rows already printed and summary runs show no balance.
                col.quantita(saldo(stato, servizi, st, stato.Ind_Cat, fallimenti));
                if (t0a || t0b) {
                    col.riga2 = testoNumero(saldo(stato, servizi, 1, stato.Ind_Cat, fallimenti));
                } else if (c.tipoDocMov == kB3) {
                    // The second balance follows the product moved on the second line. A pending
                    // unload gets one only if its kind or origin row differs from this row's, as
                    // otherwise it would be the same balance; it is computed without the document
                    // loads.
                    col.riga2 = testoNumero(saldo(stato, servizi, 3, stato.Ind_Cat, fallimenti));
                } else if (c.caricoScarico && scarico &&
                           (scarico->tipo != st || scarico->indCat != stato.Ind_Cat)) {
                    col.riga2 = testoNumero(
                        saldo(stato, servizi, scarico->tipo, scarico->indCat, fallimenti, false));
                }
            }
            break;
        case 12:
            if (c.articolo) {
                col.riga1 = c.codOriArt + u'-' + c.desOriArt;
                col.riga2 =
                    riga.codArt() + u'-' + riga.testoRiga(QStringLiteral("Des_articolo_riga"));
            } else {
                col.riga1 = riga.testoRiga(QStringLiteral("Des_articolo_riga")).mid(lungCampo05);
            }
            break;
        default:
            break;
        }
        if (col.numero1)
            accodaQuantita(righe.Riga1, *col.numero1, larghezza, col.decimali, stato.Br,
                           servizi.dialoghi());
        else
            accodaColonna(righe.Riga1, col.riga1, col.tipo, larghezza, col.decimali, stato.Br,
                          servizi.dialoghi());
        // An empty text is passed as kind 0 so that it becomes blanks instead of being formatted
        // as a number. Each line receives the same width and separator for every code, unknown
        // ones included, which keeps the columns aligned.
        accodaColonna(righe.Riga2, col.riga2, col.riga2.isEmpty() ? 0 : col.tipo, larghezza,
                      col.decimali, stato.Br, servizi.dialoghi());
        accodaColonna(righe.Riga3, col.riga3, col.riga3.isEmpty() ? 0 : col.tipo, larghezza,
                      col.decimali, stato.Br, servizi.dialoghi());
    }
    return righe;
}

} // namespace Olio
