/*
 * Turns the numeric code of a print field into its text, its format and, for code 42, also an
 * amount. valoreCampo first looks the code up in a table of plainly stored columns, then falls
 * back to a switch with one function for each computed field. The values come from the current
 * rows in c.righe or, when Saldi_Da_Mov is set, largely from the cells of c.stato.Valori, so the
 * caller must have loaded or computed these first. A missing row and a missing column travel back
 * as different outcomes. Not every field is a pure read: code 92 can ask the user, drop the line
 * and update the article, and code 94 sets a flag in the run's state.
 */
#include "prints/parametric/ValoriCampi.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "prints/parametric/ContestoStampa.h"
#include "prints/parametric/LettureValori.h"

#include <QDate>
#include <QSqlRecord>
#include <QVariant>

#include <array>

namespace StampeParametriche {

namespace {

// Articolo to OrConart name a row of c.righe, Cella means c.stato.Valori at the field's own code,
// and Nessuna has no row at all, so the field is blank unless conSaldi sends it to a cell.
enum class FonteValore : quint8 { Articolo, Riga, Testata, Conart, OrConart, Cella, Nessuna };
// Qta and Prezzi are not fixed counts: decimaliCampo takes them from the run's state.
enum class DecimaliValore : quint8 { Zero, Due, Tre, Qta, Prezzi };
// What changes when Saldi_Da_Mov is set: Uguale still reads the row, Cella reads the computed cell
// instead, Vuoto leaves the field blank.
enum class ValoreConSaldi : quint8 { Uguale, Cella, Vuoto };

// The codes that show one column of a row as it is stored.
struct ColonnaCampo {
    // Must be unique in the table, because colonnaCampo stops at the first match. It is also the
    // index into Valori for the entries that read a cell.
    qint16 codice;
    FonteValore fonte;
    const char* colonna;
    // Copied to ValoreCampo::tipo. Entries with 0 all carry DecimaliValore::Zero; 2 goes with the
    // entries shown as decimal numbers.
    qint16 tipo;
    DecimaliValore decimali;
    ValoreConSaldi conSaldi;
    // Selects the date format in testoColonna; without it the value would go through the number
    // and text conversion.
    bool data;
};

using FV = FonteValore;
using DV = DecimaliValore;
using VS = ValoreConSaldi;

// The table is consulted before the switch of valoreCampo, so a code added here hides a case with
// the same number there. Codes that need logic, such as 2, 3 or 92, must stay out of it. Entries
// with Cella or Nessuna return before any column lookup, so their column name is not read.
constexpr ColonnaCampo kColonneCampi[] = {
    {1, FV::Articolo, "Cod_Art", 0, DV::Zero, VS::Uguale, false},
    {4, FV::Articolo, "des_articolo_ex", 0, DV::Zero, VS::Uguale, false},
    {5, FV::Articolo, "des_ubicazione", 0, DV::Zero, VS::Uguale, false},
    {6, FV::Articolo, "cod_reparto", 0, DV::Zero, VS::Uguale, false},
    {7, FV::Articolo, "cod_iva_acq", 0, DV::Zero, VS::Uguale, false},
    {8, FV::Articolo, "cod_grumerc", 0, DV::Zero, VS::Uguale, false},
    {9, FV::Articolo, "cod_sgrumerc", 0, DV::Zero, VS::Uguale, false},
    {10, FV::Articolo, "cod_nomen_comb", 0, DV::Zero, VS::Uguale, false},
    {11, FV::Articolo, "cod_naz_origine", 0, DV::Zero, VS::Uguale, false},
    {12, FV::Articolo, "qta_massa_unit_kg", 2, DV::Tre, VS::Uguale, false},
    {15, FV::Articolo, "qta_pes_lordo_kg", 2, DV::Tre, VS::Uguale, false},
    {16, FV::Articolo, "qta_pes_netto_kg", 2, DV::Tre, VS::Uguale, false},
    {17, FV::Articolo, "Cod_Fornitore", 0, DV::Zero, VS::Uguale, false},
    {18, FV::Articolo, "qta_scorta_min", 2, DV::Qta, VS::Uguale, false},
    {19, FV::Articolo, "cod_cpart_cos", 0, DV::Zero, VS::Uguale, false},
    {21, FV::Articolo, "dat_obsoleto", 0, DV::Zero, VS::Uguale, true},
    {22, FV::Articolo, "val_costo_std", 2, DV::Prezzi, VS::Uguale, false},
    {23, FV::Articolo, "prc_ricar_ven", 2, DV::Zero, VS::Uguale, false},
    {25, FV::Articolo, "des_campo_libero5", 0, DV::Zero, VS::Uguale, false},
    {26, FV::Articolo, "des_campo_libero4", 0, DV::Zero, VS::Uguale, false},
    {27, FV::Articolo, "des_campo_libero6", 0, DV::Zero, VS::Uguale, false},
    {28, FV::Articolo, "cod_gruppostat", 0, DV::Zero, VS::Uguale, false},
    {29, FV::Articolo, "cod_dep_mov", 0, DV::Zero, VS::Uguale, false},
    {44, FV::Cella, "", 2, DV::Qta, VS::Cella, false},
    {45, FV::Cella, "", 2, DV::Due, VS::Cella, false},
    {46, FV::Cella, "", 2, DV::Qta, VS::Cella, false},
    {47, FV::Cella, "", 2, DV::Due, VS::Cella, false},
    {48, FV::Cella, "", 2, DV::Qta, VS::Cella, false},
    {49, FV::Cella, "", 2, DV::Due, VS::Cella, false},
    {50, FV::Testata, "ind_clifor_c", 0, DV::Zero, VS::Uguale, false},
    {51, FV::Testata, "cod_clifor_c", 0, DV::Zero, VS::Uguale, false},
    {54, FV::Testata, "Dat_Doc", 0, DV::Zero, VS::Uguale, true},
    {56, FV::Riga, "prc_sconto1", 0, DV::Zero, VS::Uguale, false},
    {57, FV::Riga, "prc_sconto2", 0, DV::Zero, VS::Uguale, false},
    {58, FV::Riga, "num_colli", 0, DV::Zero, VS::Uguale, false},
    {59, FV::Riga, "Cod_Iva", 0, DV::Zero, VS::Uguale, false},
    {60, FV::OrConart, "qta_fabbprod", 2, DV::Qta, VS::Cella, false},
    {61, FV::OrConart, "qta_daprodurre", 2, DV::Qta, VS::Cella, false},
    {62, FV::OrConart, "qta_inlavoraz", 2, DV::Qta, VS::Cella, false},
    {63, FV::OrConart, "qta_impproduz", 2, DV::Qta, VS::Cella, false},
    {64, FV::OrConart, "val_impproduz", 2, DV::Due, VS::Cella, false},
    {65, FV::OrConart, "qta_impegnata", 2, DV::Qta, VS::Cella, false},
    {66, FV::OrConart, "val_impegnato", 2, DV::Due, VS::Cella, false},
    {67, FV::OrConart, "qta_ordinata", 2, DV::Qta, VS::Cella, false},
    {68, FV::OrConart, "val_ordinato", 2, DV::Due, VS::Cella, false},
    {70, FV::Conart, "cod_attivita_cont", 0, DV::Zero, VS::Vuoto, false},
    {73, FV::Conart, "cod_clifor", 0, DV::Zero, VS::Vuoto, false},
    {74, FV::Conart, "qta_giaciniz", 2, DV::Qta, VS::Cella, false},
    {75, FV::Conart, "val_giaciniz", 2, DV::Due, VS::Cella, false},
    {76, FV::Conart, "qta_carichifor", 2, DV::Qta, VS::Cella, false},
    {77, FV::Conart, "val_carichifor", 2, DV::Due, VS::Cella, false},
    {78, FV::Conart, "qta_carichiint", 2, DV::Qta, VS::Cella, false},
    {79, FV::Conart, "val_carichiint", 2, DV::Due, VS::Cella, false},
    {80, FV::Conart, "qta_car_rett", 2, DV::Qta, VS::Cella, false},
    {81, FV::Conart, "val_car_rett", 2, DV::Due, VS::Cella, false},
    {82, FV::Conart, "qta_altricar", 2, DV::Qta, VS::Cella, false},
    {83, FV::Conart, "val_altricar", 2, DV::Due, VS::Cella, false},
    {84, FV::Conart, "qta_scar_cli", 2, DV::Qta, VS::Cella, false},
    {85, FV::Conart, "val_scar_cli", 2, DV::Due, VS::Cella, false},
    {86, FV::Conart, "qta_scar_int", 2, DV::Qta, VS::Cella, false},
    {87, FV::Conart, "val_scar_int", 2, DV::Due, VS::Cella, false},
    {88, FV::Conart, "qta_scar_rett", 2, DV::Qta, VS::Cella, false},
    {89, FV::Conart, "val_scar_rett", 2, DV::Due, VS::Cella, false},
    {90, FV::Conart, "qta_altriscar", 2, DV::Qta, VS::Cella, false},
    {91, FV::Conart, "val_altriscar", 2, DV::Due, VS::Cella, false},
    {95, FV::Nessuna, "", 2, DV::Qta, VS::Cella, false},
    {96, FV::Nessuna, "", 2, DV::Qta, VS::Cella, false},
    {97, FV::Nessuna, "", 2, DV::Qta, VS::Cella, false},
    {98, FV::Nessuna, "", 2, DV::Qta, VS::Cella, false},
};

// The pointer refers to the static table and stays valid for the whole program; nullptr sends the
// code on to the switch of valoreCampo.
const ColonnaCampo* colonnaCampo(int codice) {
    for (const ColonnaCampo& c : kColonneCampi)
        if (c.codice == codice)
            return &c;
    return nullptr;
}

qint16 decimaliCampo(const ContestoStampa& c, DecimaliValore d) {
    switch (d) {
    case DV::Due:
        return 2;
    case DV::Tre:
        return 3;
    case DV::Qta:
        return c.stato.Dec_Qta;
    case DV::Prezzi:
        return c.stato.Dec_Prezzi;
    case DV::Zero:
        break;
    }
    return 0;
}

// Returns a reference into the context, so a row is not copied for each field; it must not be kept
// after the caller moves to another row.
const std::optional<QSqlRecord>& rigaDi(const ContestoStampa& c, FonteValore fonte) {
    // Static because it is returned by reference: a plain local would be gone when the caller
    // reads it.
    static const std::optional<QSqlRecord> nessuna;
    switch (fonte) {
    case FV::Articolo:
        return c.righe.articolo;
    case FV::Riga:
        return c.righe.riga;
    case FV::Testata:
        return c.righe.testata;
    case FV::Conart:
        return c.righe.conart;
    case FV::OrConart:
        return c.righe.orConart;
    case FV::Cella:
    case FV::Nessuna:
        break;
    }
    return nessuna;
}

// One column of a row: nullopt with the outcome when the row is not given or lacks it.
struct LetturaColonna {
    // ok() tells whether the column was found, nullo() whether its value is Null. Test ok() first,
    // since after a failed lookup valore is just an empty QVariant and would pass for a Null
    // column.
    EsitoCampo esito = EsitoCampo::Valore;
    QVariant valore;
    DbError errore;
    bool ok() const { return esito == EsitoCampo::Valore; }
    bool nullo() const { return ValoriHost::nullo(valore); }
};

LetturaColonna leggiColonna(const std::optional<QSqlRecord>& riga, const QString& nome) {
    LetturaColonna l;
    if (!riga) {
        l.esito = EsitoCampo::RigaAssente;
        return l;
    }
    // QSqlRecord matches field names without regard to case, which is why Cod_Art and cod_art can
    // both be used in this code.
    const int i = riga->indexOf(nome);
    if (i < 0) {
        l.esito = EsitoCampo::Errore;
        l.errore = DbError::di(DbError::Tipo::ColonnaMancante, QStringLiteral("3265"),
                               QStringLiteral("Elemento non trovato nell'insieme: ") + nome);
        return l;
    }
    l.valore = riga->value(i);
    return l;
}

// Carries the failure of a lookup, row absent or column missing, unchanged to the caller of
// valoreCampo.
RisultatoCampo esitoDi(const LetturaColonna& l) {
    RisultatoCampo r;
    r.esito = l.esito;
    r.errore = l.errore;
    return r;
}

// The column's text: Null "", numbers with a decimal comma and unrounded, dates dd/mm/yyyy.
QString testoColonna(const LetturaColonna& l, bool data = false) {
    if (l.nullo())
        return QString();
    return data ? ValoriHost::testoData(l.valore) : ValoriHost::testoItaliano(l.valore);
}

// For arithmetic: Null and text that is not a number both count as zero, so a sum never stops on a
// blank column. Callers must have tested ok() already, or a missing column would be counted as
// zero too.
Decimale decimaleColonna(const LetturaColonna& l) {
    if (l.nullo())
        return {};
    return numeroCampo(ValoriHost::testoItaliano(l.valore)).value_or(Decimale{});
}

// A reader that fails for a reason of its own is tried once more; then the field is "0".
template <typename Leggi> Lettura<QString> conUnaRipetizione(Leggi leggi) {
    Lettura<QString> r = leggi();
    if (r.errore())
        r = leggi();
    // Only the value is replaced: the error stays in the result. Callers that take .valore go on
    // with "0", while tipoDocumento tests errore() again so as not to show "0" as a description.
    if (r.errore())
        r.valore = QStringLiteral("0");
    return r;
}

QString codiceArticolo(const ContestoStampa& c) {
    return c.righe.articolo ? Db::testo(c.righe.articolo->value(QStringLiteral("Cod_Art")))
                            : QString();
}

RisultatoCampo valoreSemplice(ContestoStampa& c, const ColonnaCampo& voce, const ArgomentiRiga& a,
                              ValoreCampo& v) {
    // Type and decimals are set before the first return, so a field left blank still has its
    // format.
    v.tipo = voce.tipo;
    v.decimali = decimaliCampo(c, voce.decimali);
    const bool saldi = c.sel.Saldi_Da_Mov;
    if (saldi && voce.conSaldi == VS::Vuoto)
        return {};
    // This test comes before those on the source, so with Saldi_Da_Mov the codes 60 to 68 take
    // their cell whatever Ok_Ord says, and 95 to 98 have a value although they have no row. Code
    // 60, for example, shows Valori[60] in that case and qta_fabbprod otherwise.
    if (voce.fonte == FV::Cella || (saldi && voce.conSaldi == VS::Cella)) {
        v.testo = c.stato.Valori[voce.codice].testo();
        return {};
    }
    if (voce.fonte == FV::Nessuna)
        return {};
    if ((voce.fonte == FV::Riga || voce.fonte == FV::Testata) && !c.sel.Stampa_Mov_Mag)
        return {};
    // A non-zero Ok_Ord means the order row is not to be read: the field stays blank instead of
    // reporting an absent row.
    if (voce.fonte == FV::OrConart && a.Ok_Ord != 0)
        return {};
    const LetturaColonna l = leggiColonna(rigaDi(c, voce.fonte), QString::fromLatin1(voce.colonna));
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l, voce.data);
    return {};
}

RisultatoCampo siNo(ContestoStampa& c, const char* colonna, ValoreCampo& v) {
    const LetturaColonna l = leggiColonna(c.righe.articolo, QString::fromLatin1(colonna));
    if (!l.ok())
        return esitoDi(l);
    // Only the value 1 gives "Si"; Null, 0 and other numbers give "No".
    v.testo = !l.nullo() && l.valore.toInt() == 1 ? QStringLiteral("Si") : QStringLiteral("No");
    return {};
}

// Codes 02 and 20: the detail row's column in a detail print, the article's otherwise.
RisultatoCampo articoloORiga(ContestoStampa& c, const char* colonnaRiga,
                             const char* colonnaArticolo, ValoreCampo& v) {
    // Only the row that applies is looked up, so a print without detail does not need
    // c.righe.riga.
    const LetturaColonna l =
        c.sel.Stampa_Mov_Mag ? leggiColonna(c.righe.riga, QString::fromLatin1(colonnaRiga))
                             : leggiColonna(c.righe.articolo, QString::fromLatin1(colonnaArticolo));
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l);
    return {};
}

RisultatoCampo unitaMisura(ContestoStampa& c, ValoreCampo& v) {
    // With St_Qta_x_Pezzatura the unit is fixed and no row is read, so neither the article's unit
    // nor the row's can fail or add an asterisk.
    if (c.sel.St_Qta_x_Pezzatura) {
        v.testo = QStringLiteral("Lt");
        return {};
    }
    const LetturaColonna um = leggiColonna(c.righe.articolo, QStringLiteral("cod_um"));
    if (!um.ok())
        return esitoDi(um);
    v.testo = testoColonna(um);
    if (!c.sel.Stampa_Mov_Mag)
        return {};
    const LetturaColonna umRiga = leggiColonna(c.righe.riga, QStringLiteral("Cod_Um_Doc"));
    if (!umRiga.ok())
        return esitoDi(umRiga);
    // The asterisk warns that the document row uses another unit than the article: article KG with
    // row CT gives "KG*". The texts are compared exactly, and a Null unit on the row adds no mark.
    if (!umRiga.nullo() && testoColonna(umRiga) != v.testo)
        v.testo += u'*';
    return {};
}

// Shows the category or the origin depending on which of the two was used to select the articles;
// a selection by category wins over one by origin. With neither, the category is shown and the
// origin replaces it only when the category is Null. Both columns must exist in the row, even
// though one is shown.
RisultatoCampo categoriaOrigine(ContestoStampa& c, ValoreCampo& v) {
    const LetturaColonna cat = leggiColonna(c.righe.articolo, QStringLiteral("des_campo_libero3"));
    if (!cat.ok())
        return esitoDi(cat);
    const LetturaColonna ori = leggiColonna(c.righe.articolo, QStringLiteral("des_campo_libero19"));
    if (!ori.ok())
        return esitoDi(ori);
    const QString origine = ValoriHost::taglia(testoColonna(ori));
    if (!c.sel.Cat_Vino.isEmpty() || c.sel.Solo_Art_Con_CatVino)
        v.testo = testoColonna(cat);
    else if (!c.sel.Cat_Olio.isEmpty() || c.sel.Solo_Art_Con_Origine)
        v.testo = origine;
    else
        v.testo = cat.nullo() ? origine : testoColonna(cat);
    return {};
}

RisultatoCampo prezzoListino(ContestoStampa& c, int codice, ValoreCampo& v) {
    v.tipo = 2;
    v.decimali = c.stato.Dec_Prezzi;
    // Tested before the price call, so an absent article is reported as such and no price is
    // looked up with an empty code.
    if (!c.righe.articolo)
        return {EsitoCampo::RigaAssente, {}, {}};
    const QString articolo = codiceArticolo(c);
    // Codes 30 to 34 map to positions 0 to 4 of Listini_Stampa; code 32 takes the third list.
    const QString listino = c.stato.Listini_Stampa.at(static_cast<size_t>(codice - 30));
    v.testo = conUnaRipetizione([&] { return c.prezzoListino(articolo, listino, 0); }).valore;
    return {};
}

RisultatoCampo campoLiberoRiga(ContestoStampa& c, int codice, ValoreCampo& v) {
    if (!c.sel.Saldi_Da_Mov)
        return {};
    // Codes 37 to 40 give free fields 1 to 4, and 43, which is out of sequence, gives field 5: for
    // 39 the column is des_campo_libero3.
    const int n = codice == 43 ? 5 : codice - 36;
    const LetturaColonna l =
        leggiColonna(c.righe.riga, QStringLiteral("des_campo_libero") + QString::number(n));
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l);
    return {};
}

// Cost of goods sold. With Saldi_Da_Mov it is the amount already in cell 42; otherwise it is the
// quantity issued to customers times a unit cost picked by Base_Costo_Venduto. The amount is
// returned in importo as well as in the text. A base that matches no case leaves the unit cost at
// "0" and so gives a zero amount.
RisultatoCampo costoVenduto(ContestoStampa& c, ValoreCampo& v) {
    v.tipo = 2;
    v.decimali = 2;
    RisultatoCampo r;
    if (c.sel.Saldi_Da_Mov) {
        r.importo = c.stato.Valori[42];
        v.testo = r.importo.testo();
        return r;
    }
    const LetturaColonna q = leggiColonna(c.righe.conart, QStringLiteral("qta_scar_cli"));
    if (!q.ok())
        return esitoDi(q);
    QString costo = QStringLiteral("0");
    const QString articolo = codiceArticolo(c);
    switch (c.stato.Base_Costo_Venduto) {
    case kCostoUltimoAcquisto: {
        const LetturaColonna u = leggiColonna(c.righe.conart, QStringLiteral("val_uca_acquis"));
        if (!u.ok())
            return esitoDi(u);
        if (!u.nullo())
            costo = testoColonna(u);
        // A last purchase cost that is Null or zero falls back to the price in the list
        // Lis_Ult_Costo, if one is set. ultimoCosto applies the same rule, so codes 42 and 93
        // start from the same cost when this base is chosen.
        if (numeroCampo(costo).value_or(Decimale{}).zero() && !c.stato.Lis_Ult_Costo.isEmpty())
            costo = conUnaRipetizione([&] {
                        return c.prezzoListino(articolo, c.stato.Lis_Ult_Costo, 0);
                    }).valore;
        break;
    }
    case kCostoStandard: {
        const LetturaColonna s = leggiColonna(c.righe.articolo, QStringLiteral("val_costo_std"));
        if (!s.ok())
            return esitoDi(s);
        if (!s.nullo())
            costo = testoColonna(s);
        break;
    }
    case kCostoListino:
        // Uses the first print list, the same one that code 30 shows.
        costo = conUnaRipetizione([&] {
                    return c.prezzoListino(articolo, c.stato.Listini_Stampa.at(0), 0);
                }).valore;
        if (costo.isEmpty())
            costo = QStringLiteral("0");
        break;
    default:
        break;
    }
    // The cost is still text here and one that cannot be read as a number counts as zero. Example:
    // 12 pieces at "3,456" make 41,472, rounded to 41,47.
    const Decimale prodotto = decimaleColonna(q) * numeroCampo(costo).value_or(Decimale{});
    r.importo = Decimale::daNumero(Arrotonda_Due_Decimali(prodotto.numero()));
    v.testo = r.importo.testo();
    return r;
}

RisultatoCampo tipoDocumento(ContestoStampa& c, ValoreCampo& v) {
    // Rows that do not come from movements show their document group; the type code with its
    // description is built for movements only.
    if (c.stato.Origine_Dati != kDaMovimenti) {
        const LetturaColonna g =
            leggiColonna(c.righe.testata, QStringLiteral("cod_gruppo_tipodoc"));
        if (!g.ok())
            return esitoDi(g);
        v.testo = testoColonna(g);
        return {};
    }
    const LetturaColonna t = leggiColonna(c.righe.testata, QStringLiteral("cod_tipodoc"));
    if (!t.ok())
        return esitoDi(t);
    if (t.nullo())
        return {};
    const QString codice = ValoriHost::taglia(testoColonna(t));
    const Lettura<QString> descrizione =
        conUnaRipetizione([&] { return c.cache.Leggi_MG_TIPODOC(1, codice); });
    // When both attempts to read the description fail, it is left out: a type FA gives "FA-" and
    // not "FA-0".
    v.testo =
        codice + u'-' + ValoriHost::taglia(descrizione.errore() ? QString() : descrizione.valore);
    return {};
}

RisultatoCampo numeroDocumento(ContestoStampa& c, ValoreCampo& v) {
    // The number is in a different column for movements and for orders, while the series column
    // has the same name in both heads. Number 125 with series A gives "125/A"; a Null series adds
    // no slash.
    const LetturaColonna n = leggiColonna(c.righe.testata, c.stato.Origine_Dati == kDaMovimenti
                                                               ? QStringLiteral("Des_Num_Doc")
                                                               : QStringLiteral("Num_Doc"));
    if (!n.ok())
        return esitoDi(n);
    const LetturaColonna s = leggiColonna(c.righe.testata, QStringLiteral("sig_serie_doc"));
    if (!s.ok())
        return esitoDi(s);
    v.testo = testoColonna(n);
    if (!s.nullo())
        v.testo += u'/' + testoColonna(s);
    return {};
}

RisultatoCampo causale(ContestoStampa& c, ValoreCampo& v) {
    // Origine_Dati must agree with the head row loaded in c.righe.testata: the column of the other
    // kind would be reported as missing.
    const LetturaColonna l = leggiColonna(c.righe.testata, c.stato.Origine_Dati == kDaMovimenti
                                                               ? QStringLiteral("Cod_Caumag")
                                                               : QStringLiteral("cod_cauord"));
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l);
    return {};
}

RisultatoCampo disponibilita(ContestoStampa& c, const ArgomentiRiga& a, ValoreCampo& v) {
    v.tipo = 2;
    v.decimali = c.stato.Dec_Qta;
    const ValoriCodici& s = c.stato.Valori;
    if (c.sel.Saldi_Da_Mov) {
        // Existence less committed plus ordered quantity, all from cells: 100 - 30 + 20 gives 90.
        // Cell 92 must therefore be complete before this code is asked for.
        v.testo = (s[92] - s[65] + s[67]).testo();
        return {};
    }
    const LetturaColonna e = leggiColonna(c.righe.conart, QStringLiteral("qta_esistenza"));
    if (!e.ok())
        return esitoDi(e);
    Decimale d = decimaleColonna(e);
    // The order quantities enter only when Ok_Ord is 0; otherwise the availability is the
    // existence alone. Null quantities count as zero.
    if (a.Ok_Ord == 0) {
        const LetturaColonna i = leggiColonna(c.righe.orConart, QStringLiteral("qta_impegnata"));
        if (!i.ok())
            return esitoDi(i);
        const LetturaColonna o = leggiColonna(c.righe.orConart, QStringLiteral("qta_ordinata"));
        if (!o.ok())
            return esitoDi(o);
        d = d - decimaleColonna(i) + decimaleColonna(o);
    }
    v.testo = d.testo();
    return {};
}

RisultatoCampo esercizio(ContestoStampa& c, const ArgomentiRiga& a, ValoreCampo& v) {
    v.tipo = 1;
    if (c.sel.Saldi_Da_Mov) {
        // The pass is recognised by its year: if it is the selected one, that year is shown,
        // otherwise the year before it. With 2024 selected, a pass whose Anno differs shows 2023.
        v.testo =
            c.sel.Anno_Sel == a.Anno ? c.sel.Anno_Sel : QString::number(c.sel.Anno_Sel.toInt() - 1);
        return {};
    }
    const LetturaColonna l = leggiColonna(c.righe.conart, QStringLiteral("Num_Esercizio"));
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l);
    return {};
}

RisultatoCampo depositoMovimento(ContestoStampa& c, ValoreCampo& v) {
    if (c.sel.Saldi_Da_Mov) {
        // Cells hold no depot, so the one of the current selection is shown in place of the row's.
        v.testo = c.stato.CodDepSel;
        return {};
    }
    const LetturaColonna l = leggiColonna(c.righe.conart, QStringLiteral("Cod_Dep"));
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l);
    return {};
}

RisultatoCampo ultimoCosto(ContestoStampa& c, ValoreCampo& v) {
    v.tipo = 2;
    v.decimali = 2;
    // Blank with Saldi_Da_Mov, but with type and decimals already set.
    if (c.sel.Saldi_Da_Mov)
        return {};
    const LetturaColonna l = leggiColonna(c.righe.conart, QStringLiteral("val_uca_acquis"));
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l);
    // A Null column gives an empty text, which counts as zero here and so also leads to the list
    // price.
    if (numeroCampo(v.testo).value_or(Decimale{}).zero() && !c.stato.Lis_Ult_Costo.isEmpty()) {
        const QString articolo = codiceArticolo(c);
        v.testo = conUnaRipetizione([&] {
                      return c.prezzoListino(articolo, c.stato.Lis_Ult_Costo, 0);
                  }).valore;
    }
    return {};
}

// Checks the stored existence against opening stock plus receipts less issues, and marks a
// difference with "**". Example: opening 10, receipts 5 and issues 3 make 12, so a stored 11 is
// marked. The check makes sense on stored balances only, hence nothing is done with Saldi_Da_Mov.
RisultatoCampo coerenzaEsistenza(ContestoStampa& c, ValoreCampo& v) {
    if (c.sel.Saldi_Da_Mov)
        return {};
    Decimale carichi;
    Decimale scarichi;
    for (const char* nome :
         {"qta_giaciniz", "qta_carichifor", "qta_carichiint", "qta_car_rett", "qta_altricar"}) {
        const LetturaColonna l = leggiColonna(c.righe.conart, QString::fromLatin1(nome));
        if (!l.ok())
            return esitoDi(l);
        carichi += decimaleColonna(l);
    }
    for (const char* nome : {"qta_scar_cli", "qta_scar_int", "qta_scar_rett", "qta_altriscar"}) {
        const LetturaColonna l = leggiColonna(c.righe.conart, QString::fromLatin1(nome));
        if (!l.ok())
            return esitoDi(l);
        scarichi += decimaleColonna(l);
    }
    const LetturaColonna e = leggiColonna(c.righe.conart, QStringLiteral("qta_esistenza"));
    if (!e.ok())
        return esitoDi(e);
    // A Null existence is not marked, although decimaleColonna would turn it into zero.
    if (!e.nullo() && carichi - scarichi != decimaleColonna(e)) {
        v.testo = QStringLiteral("**");
        // Stays set for the rest of the run as far as this code goes, so one inconsistent article
        // is enough to raise it.
        c.stato.Esistenza_Incoerente = QStringLiteral("1");
    }
    return {};
}

// Operation 8 on the existence just computed: drops the line of an article not chosen, or
// stores the print date as its obsolescence date.
RisultatoCampo obsolescenza(ContestoStampa& c, ArgomentiRiga& a, ValoreCampo& v) {
    RisultatoCampo scartata{EsitoCampo::Scartata, {}, {}};
    std::optional<Decimale> esistenza = numeroCampo(v.testo);
    // A blank existence is treated as zero and also shown as "0", so the criterion and the printed
    // field agree.
    if (!esistenza) {
        v.testo = QStringLiteral("0");
        esistenza = Decimale{};
    }
    const QString criterio = c.sel.Criterio_Obsolescenza;
    const QString articolo = codiceArticolo(c);
    QString ultimaVendita;
    bool obsoleto = false;
    // Only the date criterion needs the last sale and the present obsolescence date; the others
    // compare the existence alone and are spared these reads.
    if (criterio.startsWith(u'd')) {
        const LetturaColonna o = leggiColonna(c.righe.articolo, QStringLiteral("dat_obsoleto"));
        if (!o.ok())
            return esitoDi(o);
        obsoleto = !o.nullo();
        // Tried a second time after a database error. If ultimaVendita is still empty afterwards,
        // the date criterion does not choose the article and its line is dropped.
        if (Leggi_MG_CONART(c, 2, articolo, ultimaVendita) == Esito::kErroreDb)
            Leggi_MG_CONART(c, 2, articolo, ultimaVendita);
    }
    if (!sceltoPerObsolescenza(criterio, *esistenza, ultimaVendita, obsoleto))
        return scartata;
    // The question comes after the criterion and before the update, so the user is asked only
    // about articles that qualify and nothing is written without a yes.
    if (c.sel.St_a_Scelta) {
        const QString descrizione =
            c.righe.articolo ? Db::testo(c.righe.articolo->value(QStringLiteral("Des_Articolo")))
                             : QString();
        const Dialoghi::Risposta risposta = c.dialoghi().domandaSiNoAnnulla(
            QStringLiteral("L'articolo <") + articolo + QStringLiteral("> - ") + descrizione +
                QStringLiteral("> soddisfa le selezioni impostate. ") +
                QStringLiteral(" Vuoi trattarlo ?"),
            QStringLiteral("Stampa Pilotata"), Dialoghi::Icona::Domanda);
        // Cancel also drops this line, since it is not a yes; the 99 in Segnalato additionally
        // tells the caller about the cancellation.
        if (risposta == Dialoghi::Risposta::Annulla)
            a.Segnalato = 99;
        if (risposta != Dialoghi::Risposta::Si)
            return scartata;
    }
    // Dt_Stampa must be written as dd/MM/yyyy; it is bound as a date and not as text.
    const QDate data = QDate::fromString(c.sel.Dt_Stampa, QStringLiteral("dd/MM/yyyy"));
    const auto w = c.host.azienda.esegui(
        QStringLiteral("UPDATE MG_ARTBASE SET dat_obsoleto = ? WHERE cod_art = ?"),
        {data, articolo});
    if (!w.ok())
        return {EsitoCampo::Errore, w.errore, {}};
    return {};
}

RisultatoCampo esistenza(ContestoStampa& c, ArgomentiRiga& a, ValoreCampo& v) {
    v.tipo = 2;
    v.decimali = c.stato.Dec_Qta;
    if (c.sel.Saldi_Da_Mov) {
        v.testo = c.stato.Valori[92].testo();
    } else {
        const LetturaColonna l = leggiColonna(c.righe.conart, QStringLiteral("qta_esistenza"));
        if (!l.ok())
            return esitoDi(l);
        v.testo = testoColonna(l);
    }
    // With Totali_In_Corso non-zero the existence is only returned, with no question and no
    // update. In the other case, asking for code 92 has effects, so it should be evaluated once
    // for a line.
    if (c.stato.Lav_Scelta == 8 && c.stato.Totali_In_Corso == 0)
        return obsolescenza(c, a, v);
    return {};
}

} // namespace

std::optional<Decimale> numeroCampo(const QString& testo) {
    // Text that is not a number in Italian form gives nullopt, which lets callers choose between
    // zero and another value.
    if (!ConversioniNumeriche::numeroItaliano(testo))
        return std::nullopt;
    QString cifre = testo;
    // In this form the dot only groups thousands, so "1.234,5" reaches daTesto as "1234,5".
    cifre.remove(u'.');
    return Decimale::daTesto(cifre);
}

// The first character of the criterion is the test: =, < or > followed by a quantity to compare
// with the existence, or d followed by a date as ddmmyyyy. An empty or unreadable criterion
// chooses nothing, which matters because a chosen article gets updated. With "<5" an existence of
// 4 is chosen and 5 is not.
bool sceltoPerObsolescenza(const QString& criterio, const Decimale& esistenza,
                           const QString& ultimaVendita, bool obsoleto) {
    if (criterio.isEmpty())
        return false;
    const QChar primo = criterio.at(0);
    if (primo == u'd') {
        // An article with no last sale date is not chosen by the date criterion.
        if (ultimaVendita.isEmpty())
            return false;
        QString data = ultimaVendita;
        // Rebuilt as yyyymmdd so that comparing texts follows date order: "d31122023" becomes
        // "20231231". A sale on the limit day itself still qualifies, provided there is stock and
        // the article is not already obsolete.
        const QString limite = criterio.right(4) + criterio.mid(3, 2) + criterio.mid(1, 2);
        return RovesciaData(data) <= limite && !esistenza.zero() && !obsoleto;
    }
    const std::optional<Decimale> numero = Decimale::daTesto(criterio.mid(1));
    if (!numero)
        return false;
    if (primo == u'=')
        return esistenza == *numero;
    if (primo == u'<')
        return esistenza < *numero;
    if (primo == u'>')
        return esistenza > *numero;
    return false;
}

RisultatoCampo valoreCampo(ContestoStampa& c, int codice, ArgomentiRiga& a, ValoreCampo& v) {
    // Codes 50 to 59 belong to the detail rows and are blank in other prints. The test comes first
    // because it must also cover 52, 53 and 55, which are computed in the switch and would
    // otherwise look for a head row. Codes 2 and 20 are outside it, as they can fall back to the
    // article.
    if (codice >= 50 && codice <= 59 && !c.sel.Stampa_Mov_Mag)
        return {};
    if (const ColonnaCampo* voce = colonnaCampo(codice))
        return valoreSemplice(c, *voce, a, v);
    switch (codice) {
    case 2:
        return articoloORiga(c, "Des_articolo_riga", "Des_Articolo", v);
    case 3:
        return unitaMisura(c, v);
    case 13:
        return siNo(c, "flg_gest_lotti", v);
    case 14:
        return siNo(c, "flg_gest_matr", v);
    case 20:
        return articoloORiga(c, "cod_cpartita", "cod_cpart_ric", v);
    case 24:
        return categoriaOrigine(c, v);
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
        return prezzoListino(c, codice, v);
    case 37:
    case 38:
    case 39:
    case 40:
    case 43:
        return campoLiberoRiga(c, codice, v);
    // Exists only as a computed cell: with stored balances there is no column to read and the
    // field stays blank.
    case 41:
        v.tipo = 2;
        v.decimali = 2;
        if (c.sel.Saldi_Da_Mov)
            v.testo = c.stato.Valori[41].testo();
        return {};
    case 42:
        return costoVenduto(c, v);
    case 52:
        return tipoDocumento(c, v);
    case 53:
        return numeroDocumento(c, v);
    case 55:
        return causale(c, v);
    case 69:
        return disponibilita(c, a, v);
    case 71:
        return esercizio(c, a, v);
    case 72:
        return depositoMovimento(c, v);
    case 92:
        return esistenza(c, a, v);
    case 93:
        return ultimoCosto(c, v);
    case 94:
        return coerenzaEsistenza(c, v);
    default:
        break;
    }
    // Reached by codes neither in the table nor in the switch, such as 35 or 36; the outcome sets
    // them apart from a known field that is merely blank.
    return {EsitoCampo::SenzaColonna, {}, {}};
}

} // namespace StampeParametriche
