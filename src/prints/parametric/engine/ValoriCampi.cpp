/*
 * Gives the value of one print field, chosen by its numeric code, for the rows current in
 * ContestoStampa: text, type, decimals and an outcome. valoreCampo looks the code up in a
 * compile-time table of plain columns and hands the codes it finds there to one common reader, the
 * others to a function of their own. Both ways end in leggiColonna, which needs the column list
 * that the first call puts in the context. With Saldi_Da_Mov set, many figures come from the cells
 * of c.stato.Valori, which must be filled before the field is asked for. In operation 8, field 92
 * also decides whether the article is chosen, and segnaObsoleto writes the date on a chosen one.
 */
#include "prints/parametric/engine/ValoriCampi.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "prints/parametric/readers/LettureValori.h"
#include "prints/parametric/state/ContestoStampa.h"

#include <QDate>
#include <QSqlRecord>
#include <QVariant>

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace StampeParametriche {

namespace {

// Where a value is taken from. The first five are rows of c.righe; Cella is the cell of
// c.stato.Valori with the field's own code; Nessuna has no stored column, so such a field is empty
// unless Saldi_Da_Mov sends it to its cell.
enum class FonteValore : quint8 { Articolo, Riga, Testata, Conart, OrConart, Cella, Nessuna };
// Kept symbolic because Qta and Prezzi depend on settings of the run, which a compile-time table
// cannot hold; decimaliCampo turns them into numbers.
enum class DecimaliValore : quint8 { Zero, Due, Tre, Qta, Prezzi };
// What Saldi_Da_Mov does to a field: Uguale still reads the column, Cella takes the computed cell
// in its place, Vuoto leaves the field empty.
enum class ValoreConSaldi : quint8 { Uguale, Cella, Vuoto };

// The codes that show one column of a row as it is stored.
struct ColonnaCampo {
    // Must lie in 0-99 and be unique: it is the index into kVoceDelCodice, and for cell values the
    // index into Valori too.
    qint16 codice;
    FonteValore fonte;
    // Empty for the sources Cella and Nessuna, which are answered before any column is read.
    const char* colonna;
    // Copied to ValoreCampo::tipo. The table uses 0 and 2, and the entries with 0 have no
    // decimals.
    qint16 tipo;
    // Travels beside the text and does not round it: the text keeps the digits of the stored
    // value.
    DecimaliValore decimali;
    ValoreConSaldi conSaldi;
    // True for date columns, whose text is then made by testoData in place of testoItaliano.
    bool data;
};

// The order of the entries is free for the lookup by code, but an entry's position here is also
// its position in ContestoStampa::colonneCampi, so both are always walked from the start.
constexpr ColonnaCampo kColonneCampi[] = {
    {1, FonteValore::Articolo, "Cod_Art", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale, false},
    {4, FonteValore::Articolo, "des_articolo_ex", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {5, FonteValore::Articolo, "des_ubicazione", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {6, FonteValore::Articolo, "cod_reparto", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {7, FonteValore::Articolo, "cod_iva_acq", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {8, FonteValore::Articolo, "cod_grumerc", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {9, FonteValore::Articolo, "cod_sgrumerc", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {10, FonteValore::Articolo, "cod_nomen_comb", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {11, FonteValore::Articolo, "cod_naz_origine", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {12, FonteValore::Articolo, "qta_massa_unit_kg", 2, DecimaliValore::Tre, ValoreConSaldi::Uguale,
     false},
    {15, FonteValore::Articolo, "qta_pes_lordo_kg", 2, DecimaliValore::Tre, ValoreConSaldi::Uguale,
     false},
    {16, FonteValore::Articolo, "qta_pes_netto_kg", 2, DecimaliValore::Tre, ValoreConSaldi::Uguale,
     false},
    {17, FonteValore::Articolo, "Cod_Fornitore", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {18, FonteValore::Articolo, "qta_scorta_min", 2, DecimaliValore::Qta, ValoreConSaldi::Uguale,
     false},
    {19, FonteValore::Articolo, "cod_cpart_cos", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {21, FonteValore::Articolo, "dat_obsoleto", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     true},
    {22, FonteValore::Articolo, "val_costo_std", 2, DecimaliValore::Prezzi, ValoreConSaldi::Uguale,
     false},
    {23, FonteValore::Articolo, "prc_ricar_ven", 2, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {25, FonteValore::Articolo, "des_campo_libero5", 0, DecimaliValore::Zero,
     ValoreConSaldi::Uguale, false},
    {26, FonteValore::Articolo, "des_campo_libero4", 0, DecimaliValore::Zero,
     ValoreConSaldi::Uguale, false},
    {27, FonteValore::Articolo, "des_campo_libero6", 0, DecimaliValore::Zero,
     ValoreConSaldi::Uguale, false},
    {28, FonteValore::Articolo, "cod_gruppostat", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {29, FonteValore::Articolo, "cod_dep_mov", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {44, FonteValore::Cella, "", 2, DecimaliValore::Qta, ValoreConSaldi::Cella, false},
    {45, FonteValore::Cella, "", 2, DecimaliValore::Due, ValoreConSaldi::Cella, false},
    {46, FonteValore::Cella, "", 2, DecimaliValore::Qta, ValoreConSaldi::Cella, false},
    {47, FonteValore::Cella, "", 2, DecimaliValore::Due, ValoreConSaldi::Cella, false},
    {48, FonteValore::Cella, "", 2, DecimaliValore::Qta, ValoreConSaldi::Cella, false},
    {49, FonteValore::Cella, "", 2, DecimaliValore::Due, ValoreConSaldi::Cella, false},
    {50, FonteValore::Testata, "ind_clifor_c", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {51, FonteValore::Testata, "cod_clifor_c", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale,
     false},
    {54, FonteValore::Testata, "Dat_Doc", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale, true},
    {56, FonteValore::Riga, "prc_sconto1", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale, false},
    {57, FonteValore::Riga, "prc_sconto2", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale, false},
    {58, FonteValore::Riga, "num_colli", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale, false},
    {59, FonteValore::Riga, "Cod_Iva", 0, DecimaliValore::Zero, ValoreConSaldi::Uguale, false},
    {60, FonteValore::OrConart, "qta_fabbprod", 2, DecimaliValore::Qta, ValoreConSaldi::Cella,
     false},
    {61, FonteValore::OrConart, "qta_daprodurre", 2, DecimaliValore::Qta, ValoreConSaldi::Cella,
     false},
    {62, FonteValore::OrConart, "qta_inlavoraz", 2, DecimaliValore::Qta, ValoreConSaldi::Cella,
     false},
    {63, FonteValore::OrConart, "qta_impproduz", 2, DecimaliValore::Qta, ValoreConSaldi::Cella,
     false},
    {64, FonteValore::OrConart, "val_impproduz", 2, DecimaliValore::Due, ValoreConSaldi::Cella,
     false},
    {65, FonteValore::OrConart, "qta_impegnata", 2, DecimaliValore::Qta, ValoreConSaldi::Cella,
     false},
    {66, FonteValore::OrConart, "val_impegnato", 2, DecimaliValore::Due, ValoreConSaldi::Cella,
     false},
    {67, FonteValore::OrConart, "qta_ordinata", 2, DecimaliValore::Qta, ValoreConSaldi::Cella,
     false},
    {68, FonteValore::OrConart, "val_ordinato", 2, DecimaliValore::Due, ValoreConSaldi::Cella,
     false},
    {70, FonteValore::Conart, "cod_attivita_cont", 0, DecimaliValore::Zero, ValoreConSaldi::Vuoto,
     false},
    {73, FonteValore::Conart, "cod_clifor", 0, DecimaliValore::Zero, ValoreConSaldi::Vuoto, false},
    {74, FonteValore::Conart, "qta_giaciniz", 2, DecimaliValore::Qta, ValoreConSaldi::Cella, false},
    {75, FonteValore::Conart, "val_giaciniz", 2, DecimaliValore::Due, ValoreConSaldi::Cella, false},
    {76, FonteValore::Conart, "qta_carichifor", 2, DecimaliValore::Qta, ValoreConSaldi::Cella,
     false},
    {77, FonteValore::Conart, "val_carichifor", 2, DecimaliValore::Due, ValoreConSaldi::Cella,
     false},
    {78, FonteValore::Conart, "qta_carichiint", 2, DecimaliValore::Qta, ValoreConSaldi::Cella,
     false},
    {79, FonteValore::Conart, "val_carichiint", 2, DecimaliValore::Due, ValoreConSaldi::Cella,
     false},
    {80, FonteValore::Conart, "qta_car_rett", 2, DecimaliValore::Qta, ValoreConSaldi::Cella, false},
    {81, FonteValore::Conart, "val_car_rett", 2, DecimaliValore::Due, ValoreConSaldi::Cella, false},
    {82, FonteValore::Conart, "qta_altricar", 2, DecimaliValore::Qta, ValoreConSaldi::Cella, false},
    {83, FonteValore::Conart, "val_altricar", 2, DecimaliValore::Due, ValoreConSaldi::Cella, false},
    {84, FonteValore::Conart, "qta_scar_cli", 2, DecimaliValore::Qta, ValoreConSaldi::Cella, false},
    {85, FonteValore::Conart, "val_scar_cli", 2, DecimaliValore::Due, ValoreConSaldi::Cella, false},
    {86, FonteValore::Conart, "qta_scar_int", 2, DecimaliValore::Qta, ValoreConSaldi::Cella, false},
    {87, FonteValore::Conart, "val_scar_int", 2, DecimaliValore::Due, ValoreConSaldi::Cella, false},
    {88, FonteValore::Conart, "qta_scar_rett", 2, DecimaliValore::Qta, ValoreConSaldi::Cella,
     false},
    {89, FonteValore::Conart, "val_scar_rett", 2, DecimaliValore::Due, ValoreConSaldi::Cella,
     false},
    {90, FonteValore::Conart, "qta_altriscar", 2, DecimaliValore::Qta, ValoreConSaldi::Cella,
     false},
    {91, FonteValore::Conart, "val_altriscar", 2, DecimaliValore::Due, ValoreConSaldi::Cella,
     false},
    {95, FonteValore::Nessuna, "", 2, DecimaliValore::Qta, ValoreConSaldi::Cella, false},
    {96, FonteValore::Nessuna, "", 2, DecimaliValore::Qta, ValoreConSaldi::Cella, false},
    {97, FonteValore::Nessuna, "", 2, DecimaliValore::Qta, ValoreConSaldi::Cella, false},
    {98, FonteValore::Nessuna, "", 2, DecimaliValore::Qta, ValoreConSaldi::Cella, false},
};

constexpr std::size_t kQuanteColonneCampi = std::size(kColonneCampi);

// The entry of each code 0-99 in kColonneCampi; kQuanteColonneCampi none.
constexpr auto kVoceDelCodice = [] {
    // Built while compiling: a code outside 0-99 in the table would index past the array, which a
    // constant expression does not allow, so the build stops.
    std::array<std::size_t, 100> voci{};
    // The table's size serves as the mark for no entry, since 0 is the valid position of code 1.
    voci.fill(kQuanteColonneCampi);
    // The second entry has code 4, so voci[4] becomes 1, while voci[2] and voci[3] keep the mark.
    // With a code entered twice the later entry would win.
    for (std::size_t i = 0; i < kQuanteColonneCampi; ++i)
        voci[static_cast<std::size_t>(kColonneCampi[i].codice)] = i;
    return voci;
}();

// Returns a pointer into the table itself, which colonna relies on; nullptr both for a code out of
// range and for one that has no plain column.
const ColonnaCampo* colonnaCampo(int codice) {
    // The test for negatives comes before the cast to size_t, which would turn -1 into a huge
    // index.
    if (codice < 0 || codice >= static_cast<int>(kVoceDelCodice.size()))
        return nullptr;
    const std::size_t voce = kVoceDelCodice[static_cast<std::size_t>(codice)];
    return voce < kQuanteColonneCampi ? &kColonneCampi[voce] : nullptr;
}

// The columns the other fields read, each of one row, after those of kColonneCampi in
// ContestoStampa::colonneCampi.
struct AltraColonna {
    FonteValore fonte;
    const char* nome;
};
// A name may appear under more than one source, as des_campo_libero3 does for the article and for
// the row, so the lookup needs both. The five des_campo_libero entries of Riga must stay together
// and in order, because campoLiberoRigaCampo reaches them by offset.
constexpr AltraColonna kAltreColonne[] = {
    {FonteValore::Articolo, "Des_Articolo"},
    {FonteValore::Articolo, "cod_cpart_ric"},
    {FonteValore::Articolo, "flg_gest_lotti"},
    {FonteValore::Articolo, "flg_gest_matr"},
    {FonteValore::Articolo, "cod_um"},
    {FonteValore::Articolo, "des_campo_libero3"},
    {FonteValore::Articolo, "des_campo_libero19"},
    {FonteValore::Articolo, "val_costo_std"},
    {FonteValore::Articolo, "dat_obsoleto"},
    {FonteValore::Riga, "Des_articolo_riga"},
    {FonteValore::Riga, "cod_cpartita"},
    {FonteValore::Riga, "Cod_Um_Doc"},
    {FonteValore::Riga, "des_campo_libero1"},
    {FonteValore::Riga, "des_campo_libero2"},
    {FonteValore::Riga, "des_campo_libero3"},
    {FonteValore::Riga, "des_campo_libero4"},
    {FonteValore::Riga, "des_campo_libero5"},
    {FonteValore::Testata, "cod_gruppo_tipodoc"},
    {FonteValore::Testata, "cod_tipodoc"},
    {FonteValore::Testata, "Des_Num_Doc"},
    {FonteValore::Testata, "Num_Doc"},
    {FonteValore::Testata, "sig_serie_doc"},
    {FonteValore::Testata, "Cod_Caumag"},
    {FonteValore::Testata, "cod_cauord"},
    {FonteValore::Conart, "qta_scar_cli"},
    {FonteValore::Conart, "val_uca_acquis"},
    {FonteValore::Conart, "qta_esistenza"},
    {FonteValore::Conart, "Num_Esercizio"},
    {FonteValore::Conart, "Cod_Dep"},
    {FonteValore::Conart, "qta_giaciniz"},
    {FonteValore::Conart, "qta_carichifor"},
    {FonteValore::Conart, "qta_carichiint"},
    {FonteValore::Conart, "qta_car_rett"},
    {FonteValore::Conart, "qta_altricar"},
    {FonteValore::Conart, "qta_scar_int"},
    {FonteValore::Conart, "qta_scar_rett"},
    {FonteValore::Conart, "qta_altriscar"},
    {FonteValore::OrConart, "qta_impegnata"},
    {FonteValore::OrConart, "qta_ordinata"},
};

// A column of kAltreColonne: its row and its position in ContestoStampa::colonneCampi.
struct AltraLetta {
    FonteValore fonte;
    std::size_t posizione;
};
// Found while compiling.
consteval AltraLetta altra(FonteValore fonte, std::string_view nome) {
    // Positions start after the plain columns: the first entry here gets kQuanteColonneCampi + 0.
    // This matches the order in which trovaColonneCampi appends the two tables.
    for (std::size_t i = 0; i < std::size(kAltreColonne); ++i)
        if (kAltreColonne[i].fonte == fonte && nome == kAltreColonne[i].nome)
            return {fonte, kQuanteColonneCampi + i};
    // Reached only for a pair that is not in the table; a throw cannot be part of a consteval
    // result, so a mistyped column name is a build error and not a failure in a print.
    throw "colonna non in kAltreColonne";
}

// The columns of kColonneCampi, then those of kAltreColonne, in the run's context: set by the
// run's first field.
void trovaColonneCampi(ContestoStampa& c) {
    // A filled list is taken as complete, so it is built once per context and later fields cost
    // only this test.
    if (!c.colonneCampi.empty())
        return;
    c.colonneCampi.reserve(kQuanteColonneCampi + std::size(kAltreColonne));
    // Entries without a column are added too, with an empty name: skipping them would shift all
    // later positions, and fields would read one another's columns.
    for (const ColonnaCampo& voce : kColonneCampi)
        c.colonneCampi.emplace_back(QString::fromLatin1(voce.colonna));
    for (const AltraColonna& altra : kAltreColonne)
        c.colonneCampi.emplace_back(QString::fromLatin1(altra.nome));
}

// Works out the position from the address of the entry, so voce must be a reference to an element
// of kColonneCampi; a copy would give a meaningless index.
const PosizioneColonna& colonna(const ContestoStampa& c, const ColonnaCampo& voce) {
    return c.colonneCampi[static_cast<std::size_t>(&voce - kColonneCampi)];
}

qint16 decimaliCampo(const ContestoStampa& c, DecimaliValore d) {
    switch (d) {
    case DecimaliValore::Due:
        return 2;
    case DecimaliValore::Tre:
        return 3;
    case DecimaliValore::Qta:
        return c.stato.Dec_Qta;
    case DecimaliValore::Prezzi:
        return c.stato.Dec_Prezzi;
    case DecimaliValore::Zero:
        break;
    }
    return 0;
}

const std::optional<QSqlRecord>& rigaDi(const ContestoStampa& c, FonteValore fonte) {
    // Static because the function returns a reference: an empty row local to the call would be
    // gone before the caller looks at it.
    static const std::optional<QSqlRecord> nessuna;
    switch (fonte) {
    case FonteValore::Articolo:
        return c.righe.articolo;
    case FonteValore::Riga:
        return c.righe.riga;
    case FonteValore::Testata:
        return c.righe.testata;
    case FonteValore::Conart:
        return c.righe.conart;
    case FonteValore::OrConart:
        return c.righe.orConart;
    case FonteValore::Cella:
    case FonteValore::Nessuna:
        break;
    }
    return nessuna;
}

// One column of a row: nullopt with the outcome when the row is not given or lacks it.
struct LetturaColonna {
    // Valore means that the column was found, not that it holds something: a database Null is
    // still ok(), and callers test nullo() apart.
    EsitoCampo esito = EsitoCampo::Valore;
    QVariant valore;
    DbError errore;
    bool ok() const { return esito == EsitoCampo::Valore; }
    bool nullo() const { return ValoriHost::nullo(valore); }
};

// Tells a missing row (RigaAssente, no error filled in) from a row that lacks the column (Errore,
// with the column's name in the error), so that the caller can treat the two differently.
LetturaColonna leggiColonna(const std::optional<QSqlRecord>& riga,
                            const PosizioneColonna& colonna) {
    LetturaColonna l;
    if (!riga) {
        l.esito = EsitoCampo::RigaAssente;
        return l;
    }
    const int i = colonna.indice(*riga);
    if (i < 0) {
        l.esito = EsitoCampo::Errore;
        l.errore = DbError::elementoNonTrovato(colonna.nome());
        return l;
    }
    l.valore = riga->value(i);
    return l;
}
LetturaColonna leggiColonna(const ContestoStampa& c, AltraLetta colonna) {
    return leggiColonna(rigaDi(c, colonna.fonte), c.colonneCampi[colonna.posizione]);
}

// Hands on a failed read as the field's result. The callers use it after ok() has said no, and
// leave at once.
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

// Reads the number by way of its Italian text, so a column is parsed by the same rules as a text
// field. Null and text that is not a number both count as zero, without any error.
Decimale decimaleColonna(const LetturaColonna& l) {
    if (l.nullo())
        return {};
    return numeroCampo(ValoriHost::testoItaliano(l.valore)).value_or(Decimale{});
}

// A reader that fails for a reason of its own is tried once more; then the field is "0". The
// failure of each try goes to perse, in order.
template <typename Leggi>
Lettura<QString> conUnaRipetizione(Leggi leggi, std::vector<Fallimento>& perse) {
    // At most two calls: a success at the first try leaves perse as it was, a failure followed by
    // a success adds one entry, two failures add two.
    Lettura<QString> r = leggi();
    if (r.errore()) {
        perse.push_back(r.fallimento);
        r = leggi();
    }
    if (r.errore()) {
        perse.push_back(r.fallimento);
        // Only the value is replaced; the failure stays in r, so a caller can still ask errore()
        // and choose something other than "0", as tipoDocumentoCampo52 does.
        r.valore = QStringLiteral("0");
    }
    return r;
}

QString codiceArticoloCampo(const ContestoStampa& c) {
    return Db::testo(c.articolo(c.colonne.Cod_Art));
}

RisultatoCampo valoreSempliceCampo(ContestoStampa& c, const ColonnaCampo& voce,
                                   const ArgomentiRiga& a, ValoreCampo& v) {
    // Type and decimals are set before any early return, so that an empty field still carries its
    // format.
    v.tipo = voce.tipo;
    v.decimali = decimaliCampo(c, voce.decimali);
    const bool saldi = c.sel.Saldi_Da_Mov;
    // The order of these tests decides the field. Code 65 with Saldi_Da_Mov gives Valori[65];
    // without it the order row's qta_impegnata, or nothing when Ok_Ord is not 0; code 70 with
    // Saldi_Da_Mov stops here, empty.
    if (saldi && voce.conSaldi == ValoreConSaldi::Vuoto)
        return {};
    if (voce.fonte == FonteValore::Cella || (saldi && voce.conSaldi == ValoreConSaldi::Cella)) {
        v.testo = c.stato.Valori[voce.codice].testo();
        return {};
    }
    // Comes after the cell test, so codes 95-98 show their cell with Saldi_Da_Mov and are empty
    // without it.
    if (voce.fonte == FonteValore::Nessuna)
        return {};
    // Outside a detail print the document columns are left empty and not read, which avoids a
    // RigaAssente for rows that a summary line does not use.
    if ((voce.fonte == FonteValore::Riga || voce.fonte == FonteValore::Testata) &&
        !c.sel.Stampa_Mov_Mag)
        return {};
    // Ok_Ord other than 0 means that the order balance is not to be used for this line: the field
    // is empty and not an error.
    if (voce.fonte == FonteValore::OrConart && a.Ok_Ord != 0)
        return {};
    const LetturaColonna l = leggiColonna(rigaDi(c, voce.fonte), colonna(c, voce));
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l, voce.data);
    return {};
}

RisultatoCampo siNoCampo(ContestoStampa& c, AltraLetta colonna, ValoreCampo& v) {
    const LetturaColonna l = leggiColonna(c, colonna);
    if (!l.ok())
        return esitoDi(l);
    // Only the value 1 gives "Si"; Null, 0 and any other number give "No".
    v.testo = !l.nullo() && l.valore.toInt() == 1 ? QStringLiteral("Si") : QStringLiteral("No");
    return {};
}

// Codes 02 and 20: the detail row's column in a detail print, the article's otherwise.
RisultatoCampo articoloORigaCampo(ContestoStampa& c, AltraLetta colonnaRiga,
                                  AltraLetta colonnaArticolo, ValoreCampo& v) {
    // The choice depends on the print mode alone: a Null in the detail row prints as empty and
    // does not fall back on the article's column.
    const LetturaColonna l =
        c.sel.Stampa_Mov_Mag ? leggiColonna(c, colonnaRiga) : leggiColonna(c, colonnaArticolo);
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l);
    return {};
}

RisultatoCampo unitaMisuraCampo03(ContestoStampa& c, ValoreCampo& v) {
    // Quantities by pezzatura are shown as "Lt" whatever the article's unit, so neither unit is
    // read and no asterisk can appear.
    if (c.sel.St_Qta_x_Pezzatura) {
        v.testo = QStringLiteral("Lt");
        return {};
    }
    const LetturaColonna um = leggiColonna(c, altra(FonteValore::Articolo, "cod_um"));
    if (!um.ok())
        return esitoDi(um);
    v.testo = testoColonna(um);
    if (!c.sel.Stampa_Mov_Mag)
        return {};
    const LetturaColonna umRiga = leggiColonna(c, altra(FonteValore::Riga, "Cod_Um_Doc"));
    if (!umRiga.ok())
        return esitoDi(umRiga);
    // The asterisk marks a document row whose unit is not the article's: article "PZ" with row
    // "KG" gives "PZ*". A row without a unit gets no mark, and the comparison is exact, so "Kg"
    // and "KG" count as different.
    if (!umRiga.nullo() && testoColonna(umRiga) != v.testo)
        v.testo += u'*';
    return {};
}

RisultatoCampo categoriaOrigineCampo24(ContestoStampa& c, ValoreCampo& v) {
    const LetturaColonna cat = leggiColonna(c, altra(FonteValore::Articolo, "des_campo_libero3"));
    if (!cat.ok())
        return esitoDi(cat);
    // Both columns are read before choosing, so a row that lacks either one gives an error even
    // when the other would be shown.
    const LetturaColonna ori = leggiColonna(c, altra(FonteValore::Articolo, "des_campo_libero19"));
    if (!ori.ok())
        return esitoDi(ori);
    const QString origine = ValoriHost::taglia(testoColonna(ori));
    // The wine selections are tested first and win when both kinds are set. With none set the
    // category is shown, and the origin stands in only when the category is Null.
    if (!c.sel.Cat_Vino.isEmpty() || c.sel.Solo_Art_Con_CatVino)
        v.testo = testoColonna(cat);
    else if (!c.sel.Cat_Olio.isEmpty() || c.sel.Solo_Art_Con_Origine)
        v.testo = origine;
    else
        v.testo = cat.nullo() ? origine : testoColonna(cat);
    return {};
}

RisultatoCampo prezzoListinoCampo(ContestoStampa& c, int codice, ValoreCampo& v) {
    v.tipo = 2;
    v.decimali = c.stato.Dec_Prezzi;
    // Checked before the article code is taken from the row; without an article there is nothing
    // to look up, and the line gets RigaAssente instead of a price.
    if (!c.righe.articolo)
        return {EsitoCampo::RigaAssente, {}, {}, {}};
    const QString articolo = codiceArticoloCampo(c);
    // Codes 30 to 34 map to the lists 0 to 4: code 32 takes Listini_Stampa.at(2).
    const QString listino = c.stato.Listini_Stampa.at(static_cast<size_t>(codice - 30));
    RisultatoCampo r;
    // A price that fails twice is printed as "0" while the outcome stays a value; the failures
    // reach the caller through r.fallimenti.
    v.testo = conUnaRipetizione([&] { return c.prezzoListino(articolo, listino, 0); }, r.fallimenti)
                  .valore;
    return r;
}

RisultatoCampo campoLiberoRigaCampo(ContestoStampa& c, int codice, ValoreCampo& v) {
    if (!c.sel.Saldi_Da_Mov)
        return {};
    // Codes 37 to 40 are the free fields 1 to 4, and 43 is the fifth because 41 and 42 are other
    // fields: 38 gives 2, 43 gives 5.
    const int n = codice == 43 ? 5 : codice - 36;
    // des_campo_libero1 to 5 follow each other in kAltreColonne.
    AltraLetta libero = altra(FonteValore::Riga, "des_campo_libero1");
    // n counts from 1 and the offset from 0: code 43 moves four entries on from des_campo_libero1,
    // to des_campo_libero5.
    libero.posizione += static_cast<std::size_t>(n - 1);
    const LetturaColonna l = leggiColonna(c, libero);
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l);
    return {};
}

RisultatoCampo costoVendutoCampo42(ContestoStampa& c, ValoreCampo& v) {
    v.tipo = 2;
    v.decimali = 2;
    RisultatoCampo r;
    // The cell already holds the cost of goods sold, so neither the quantity nor the costing basis
    // is looked at. The amount goes to r.importo as well as to the text.
    if (c.sel.Saldi_Da_Mov) {
        r.importo = c.stato.Valori[42];
        v.testo = r.importo.testo();
        return r;
    }
    const LetturaColonna q = leggiColonna(c, altra(FonteValore::Conart, "qta_scar_cli"));
    if (!q.ok())
        return esitoDi(q);
    // Stays "0" when the chosen cost is Null or the basis is none of the three below, which makes
    // the amount zero and not an error.
    QString costo = QStringLiteral("0");
    const QString articolo = codiceArticoloCampo(c);
    switch (c.stato.Base_Costo_Venduto) {
    case kCostoUltimoAcquisto: {
        const LetturaColonna u = leggiColonna(c, altra(FonteValore::Conart, "val_uca_acquis"));
        if (!u.ok())
            return esitoDi(u);
        if (!u.nullo())
            costo = testoColonna(u);
        // The list price replaces a purchase cost that is Null, zero or not a number, and only if
        // a list for it is set. Otherwise the cost stays as it is.
        if (numeroCampo(costo).value_or(Decimale{}).zero() && !c.stato.Lis_Ult_Costo.isEmpty())
            costo = conUnaRipetizione(
                        [&] { return c.prezzoListino(articolo, c.stato.Lis_Ult_Costo, 0); },
                        r.fallimenti)
                        .valore;
        break;
    }
    case kCostoStandard: {
        const LetturaColonna s = leggiColonna(c, altra(FonteValore::Articolo, "val_costo_std"));
        if (!s.ok())
            return esitoDi(s);
        if (!s.nullo())
            costo = testoColonna(s);
        break;
    }
    case kCostoListino: {
        costo = conUnaRipetizione(
                    [&] { return c.prezzoListino(articolo, c.stato.Listini_Stampa.at(0), 0); },
                    r.fallimenti)
                    .valore;
        // An empty answer is not a failure, so conUnaRipetizione lets it through; it is made "0"
        // here.
        if (costo.isEmpty())
            costo = QStringLiteral("0");
        break;
    }
    default:
        break;
    }
    // Quantity sold to customers times unit cost, rounded only at the end: 3 pieces at 2,333 make
    // 6.999, which becomes 7.00. Rounding the cost first would give 6.99.
    const Decimale prodotto = decimaleColonna(q) * numeroCampo(costo).value_or(Decimale{});
    r.importo = Decimale::daNumero(Arrotonda_Due_Decimali(prodotto.numero()));
    v.testo = r.importo.testo();
    return r;
}

RisultatoCampo tipoDocumentoCampo52(ContestoStampa& c, ValoreCampo& v) {
    // Only movement rows have their type described; for the other origins the group code is
    // printed as stored, with no lookup.
    if (c.stato.Origine_Dati != kDaMovimenti) {
        const LetturaColonna g = leggiColonna(c, altra(FonteValore::Testata, "cod_gruppo_tipodoc"));
        if (!g.ok())
            return esitoDi(g);
        v.testo = testoColonna(g);
        return {};
    }
    const LetturaColonna t = leggiColonna(c, altra(FonteValore::Testata, "cod_tipodoc"));
    if (!t.ok())
        return esitoDi(t);
    // Without a type code the field is empty, so no lookup is made and no lone hyphen is printed.
    if (t.nullo())
        return {};
    const QString codice = ValoriHost::taglia(testoColonna(t));
    RisultatoCampo r;
    const Lettura<QString> descrizione =
        conUnaRipetizione([&] { return c.cache.Leggi_MG_TIPODOC(1, codice); }, r.fallimenti);
    // After two failures the value would be "0", which would read as a description; testing
    // errore() leaves that part empty, so type "12" prints as "12-".
    v.testo =
        codice + u'-' + ValoriHost::taglia(descrizione.errore() ? QString() : descrizione.valore);
    return r;
}

RisultatoCampo numeroDocumentoCampo53(ContestoStampa& c, ValoreCampo& v) {
    // The number has a column of its own for each origin: Des_Num_Doc on movement heads, Num_Doc
    // on the others.
    const LetturaColonna n = leggiColonna(c, c.stato.Origine_Dati == kDaMovimenti
                                                 ? altra(FonteValore::Testata, "Des_Num_Doc")
                                                 : altra(FonteValore::Testata, "Num_Doc"));
    if (!n.ok())
        return esitoDi(n);
    const LetturaColonna s = leggiColonna(c, altra(FonteValore::Testata, "sig_serie_doc"));
    if (!s.ok())
        return esitoDi(s);
    v.testo = testoColonna(n);
    // The series is added only when there is one: number 125 with series A gives "125/A", without
    // a series "125".
    if (!s.nullo())
        v.testo += u'/' + testoColonna(s);
    return {};
}

RisultatoCampo causaleCampo55(ContestoStampa& c, ValoreCampo& v) {
    const LetturaColonna l = leggiColonna(c, c.stato.Origine_Dati == kDaMovimenti
                                                 ? altra(FonteValore::Testata, "Cod_Caumag")
                                                 : altra(FonteValore::Testata, "cod_cauord"));
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l);
    return {};
}

RisultatoCampo disponibilitaCampo69(ContestoStampa& c, const ArgomentiRiga& a, ValoreCampo& v) {
    v.tipo = 2;
    v.decimali = c.stato.Dec_Qta;
    const ValoriCodici& s = c.stato.Valori;
    if (c.sel.Saldi_Da_Mov) {
        // Existence less committed plus ordered: with 100, 30 and 20 the field is 90. The three
        // cells are read as they stand at the call.
        v.testo = (s[92] - s[65] + s[67]).testo();
        return {};
    }
    const LetturaColonna e = leggiColonna(c, altra(FonteValore::Conart, "qta_esistenza"));
    if (!e.ok())
        return esitoDi(e);
    Decimale d = decimaleColonna(e);
    // With Ok_Ord other than 0 the order row is not touched and the field is the bare existence.
    // Null quantities count as zero in either case.
    if (a.Ok_Ord == 0) {
        const LetturaColonna i = leggiColonna(c, altra(FonteValore::OrConart, "qta_impegnata"));
        if (!i.ok())
            return esitoDi(i);
        const LetturaColonna o = leggiColonna(c, altra(FonteValore::OrConart, "qta_ordinata"));
        if (!o.ok())
            return esitoDi(o);
        d = d - decimaleColonna(i) + decimaleColonna(o);
    }
    v.testo = d.testo();
    return {};
}

RisultatoCampo esercizioCampo71(ContestoStampa& c, const ArgomentiRiga& a, ValoreCampo& v) {
    v.tipo = 1;
    if (c.sel.Saldi_Da_Mov) {
        // A pass whose year differs from the selected one is taken as the previous-year pass: with
        // 2024 selected, the pass of 2023 prints "2023", worked out from the selected year and not
        // from the pass.
        v.testo =
            c.sel.Anno_Sel == a.Anno ? c.sel.Anno_Sel : QString::number(c.sel.Anno_Sel.toInt() - 1);
        return {};
    }
    const LetturaColonna l = leggiColonna(c, altra(FonteValore::Conart, "Num_Esercizio"));
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l);
    return {};
}

RisultatoCampo depositoMovimentoCampo72(ContestoStampa& c, ValoreCampo& v) {
    if (c.sel.Saldi_Da_Mov) {
        v.testo = c.stato.CodDepSel;
        return {};
    }
    const LetturaColonna l = leggiColonna(c, altra(FonteValore::Conart, "Cod_Dep"));
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l);
    return {};
}

RisultatoCampo ultimoCostoCampo93(ContestoStampa& c, ValoreCampo& v) {
    v.tipo = 2;
    v.decimali = 2;
    // Type and decimals are already set, so the field stays an empty number when balances come
    // from the movements.
    if (c.sel.Saldi_Da_Mov)
        return {};
    const LetturaColonna l = leggiColonna(c, altra(FonteValore::Conart, "val_uca_acquis"));
    if (!l.ok())
        return esitoDi(l);
    v.testo = testoColonna(l);
    RisultatoCampo r;
    // The same fallback on the list as in field 42, but without a list the stored text is kept, so
    // a Null cost stays empty here where field 42 counts it as "0".
    if (numeroCampo(v.testo).value_or(Decimale{}).zero() && !c.stato.Lis_Ult_Costo.isEmpty()) {
        const QString articolo = codiceArticoloCampo(c);
        v.testo =
            conUnaRipetizione([&] { return c.prezzoListino(articolo, c.stato.Lis_Ult_Costo, 0); },
                              r.fallimenti)
                .valore;
    }
    return r;
}

RisultatoCampo coerenzaEsistenzaCampo94(ContestoStampa& c, ValoreCampo& v) {
    if (c.sel.Saldi_Da_Mov)
        return {};
    Decimale carichi;
    Decimale scarichi;
    // Opening stock and the four kinds of load make one side, the four kinds of unload the other.
    // A column missing from the row ends the check with its error, before anything is marked.
    for (const AltraLetta colonna :
         {altra(FonteValore::Conart, "qta_giaciniz"), altra(FonteValore::Conart, "qta_carichifor"),
          altra(FonteValore::Conart, "qta_carichiint"), altra(FonteValore::Conart, "qta_car_rett"),
          altra(FonteValore::Conart, "qta_altricar")}) {
        const LetturaColonna l = leggiColonna(c, colonna);
        if (!l.ok())
            return esitoDi(l);
        carichi += decimaleColonna(l);
    }
    for (const AltraLetta colonna :
         {altra(FonteValore::Conart, "qta_scar_cli"), altra(FonteValore::Conart, "qta_scar_int"),
          altra(FonteValore::Conart, "qta_scar_rett"),
          altra(FonteValore::Conart, "qta_altriscar")}) {
        const LetturaColonna l = leggiColonna(c, colonna);
        if (!l.ok())
            return esitoDi(l);
        scarichi += decimaleColonna(l);
    }
    const LetturaColonna e = leggiColonna(c, altra(FonteValore::Conart, "qta_esistenza"));
    if (!e.ok())
        return esitoDi(e);
    // The comparison is exact, with no tolerance: 10 opening plus 50 loaded less 20 unloaded is
    // 40, so a stored existence of 38 prints "**". A Null existence is not checked.
    if (!e.nullo() && carichi - scarichi != decimaleColonna(e)) {
        v.testo = QStringLiteral("**");
        // Set for the whole print and not cleared here, so one incoherent article is enough to
        // leave the mark after the walk has gone on.
        c.stato.Esistenza_Incoerente = QStringLiteral("1");
    }
    return {};
}

// Operation 8 on the existence just computed: drops the line of an article not chosen, or
// chooses it for segnaObsoleto. The failures of its reads come back with either.
RisultatoCampo obsolescenzaCampo92(ContestoStampa& c, ValoreCampo& v) {
    RisultatoCampo r;
    // Uses the text that esistenzaCampo92 has just written, so it must run after it. A text that
    // is not a number is replaced by "0", both in the print and in the choice.
    std::optional<Decimale> esistenza = numeroCampo(v.testo);
    if (!esistenza) {
        v.testo = QStringLiteral("0");
        esistenza = Decimale{};
    }
    const QString criterio = c.sel.Criterio_Obsolescenza;
    const QString articolo = codiceArticoloCampo(c);
    QString ultimaVendita;
    bool obsoleto = false;
    // Only the date criterion needs the last sale and the obsolescence date; the comparisons on
    // quantity ignore both, so their reads are spared.
    if (criterio.startsWith(u'd')) {
        const LetturaColonna o = leggiColonna(c, altra(FonteValore::Articolo, "dat_obsoleto"));
        if (!o.ok())
            return esitoDi(o);
        obsoleto = !o.nullo();
        // Tried once more; a date that cannot be read is "".
        Lettura<QString> vendita = Leggi_MG_CONART(c, 2, articolo);
        // Goes round at most twice: the first failure is recorded and the read repeated, a second
        // is recorded and ends the loop. An article whose date stays unknown is then not chosen.
        for (int prova = 0; prova < 2 && vendita.errore(); ++prova) {
            r.fallimenti.push_back(vendita.fallimento);
            if (prova == 0)
                vendita = Leggi_MG_CONART(c, 2, articolo);
        }
        ultimaVendita = vendita.valore;
    }
    // The outcome is set in either case, so this path never ends as a plain value: the caller
    // learns from it whether to drop the line or go on to mark the article.
    r.esito = sceltoPerObsolescenza(criterio, *esistenza, ultimaVendita, obsoleto)
                  ? EsitoCampo::Obsoleto
                  : EsitoCampo::Scartata;
    return r;
}

RisultatoCampo esistenzaCampo92(ContestoStampa& c, ValoreCampo& v) {
    v.tipo = 2;
    v.decimali = c.stato.Dec_Qta;
    if (c.sel.Saldi_Da_Mov) {
        v.testo = c.stato.Valori[92].testo();
    } else {
        const LetturaColonna l = leggiColonna(c, altra(FonteValore::Conart, "qta_esistenza"));
        if (!l.ok())
            return esitoDi(l);
        v.testo = testoColonna(l);
    }
    // The choice is made on article lines only: while totals are in progress the field is a plain
    // figure, since there is no article to drop or mark.
    if (c.stato.Lav_Scelta == 8 && c.stato.Totali_In_Corso == 0)
        return obsolescenzaCampo92(c, v);
    return {};
}

} // namespace

// Gives nullopt for text that is not an Italian number, so each caller decides what that means;
// most take it as zero.
std::optional<Decimale> numeroCampo(const QString& testo) {
    if (!ConversioniNumeriche::numeroItaliano(testo))
        return std::nullopt;
    QString cifre = testo;
    // The dots go as thousands separators, after the check has accepted them: "1.234,5" is parsed
    // from "1234,5".
    cifre.remove(u'.');
    return Decimale::daTesto(cifre);
}

// The first character of the criterion is the test and the rest its operand. An empty criterion,
// an unknown first character or an operand that is not a number chooses nothing, so a malformed
// criterion cannot mark articles.
bool sceltoPerObsolescenza(const QString& criterio, const Decimale& esistenza,
                           const QString& ultimaVendita, bool obsoleto) {
    if (criterio.isEmpty())
        return false;
    const QChar primo = criterio.at(0);
    if (primo == u'd') {
        // An article with no known last sale is not chosen by date; an empty text would otherwise
        // sort before any limit and always pass.
        if (ultimaVendita.isEmpty())
            return false;
        QString data = ultimaVendita;
        // The criterion is "d" and the day, month and year without separators: "d31122023" becomes
        // "20231231". Year first, a comparison of texts follows the order of dates.
        const QString limite = criterio.right(4) + criterio.mid(3, 2) + criterio.mid(1, 2);
        // A last sale on the limit day itself still counts. The article must also have stock other
        // than zero and not be marked already, so a second run does not change its date.
        return RovesciaData(data) <= limite && !esistenza.zero() && !obsoleto;
    }
    const std::optional<Decimale> numero = Decimale::daTesto(criterio.mid(1));
    if (!numero)
        return false;
    // With "<5" an existence of 3 is chosen and one of 5 is not. These tests ignore the
    // obsolescence mark, so an article already marked can be chosen again.
    if (primo == u'=')
        return esistenza == *numero;
    if (primo == u'<')
        return esistenza < *numero;
    if (primo == u'>')
        return esistenza > *numero;
    return false;
}

// Meant for an article that field 92 has returned as Obsoleto: it does not repeat the choice, and
// asks the user only when St_a_Scelta is set.
RisultatoCampo segnaObsoleto(ContestoStampa& c, ArgomentiRiga& a) {
    trovaColonneCampi(c);
    const QString articolo = codiceArticoloCampo(c);
    if (c.sel.St_a_Scelta) {
        const QString descrizione = Db::testo(c.articolo(c.colonne.Des_Articolo));
        const Dialoghi::Risposta risposta = c.confermaArticolo(articolo, descrizione);
        // Cancelling differs from a plain no: both drop the line, but 99 in Segnalato also tells
        // the caller, through the shared arguments, that the user cancelled.
        if (risposta == Dialoghi::Risposta::Annulla)
            a.Segnalato = 99;
        if (risposta != Dialoghi::Risposta::Si)
            return {EsitoCampo::Scartata, {}, {}, {}};
    }
    // Dt_Stampa must have exactly this form, since fromString gives an invalid date for any other
    // text.
    const QDate data = QDate::fromString(c.sel.Dt_Stampa, QStringLiteral("dd/MM/yyyy"));
    const auto w = c.host.azienda.esegui(
        QStringLiteral("UPDATE MG_ARTBASE SET dat_obsoleto = ? WHERE cod_art = ?"),
        {data, articolo});
    // A failed update is returned as the field's error and not reported here; the article then
    // keeps the date it had.
    if (!w.ok())
        return {EsitoCampo::Errore, w.errore, {}, {}};
    return {};
}

RisultatoCampo valoreCampo(ContestoStampa& c, int codice, ArgomentiRiga& a, ValoreCampo& v) {
    // Must come before any column is read: leggiColonna indexes the list without checking that it
    // has been filled.
    trovaColonneCampi(c);
    // Covers the computed codes 52, 53 and 55 as well as the plain ones, whose own test comes
    // later. v is left as the caller gave it.
    if (codice >= 50 && codice <= 59 && !c.sel.Stampa_Mov_Mag)
        return {};
    // The table is asked first, so a code added to it would hide a case of the same number below.
    if (const ColonnaCampo* voce = colonnaCampo(codice))
        return valoreSempliceCampo(c, *voce, a, v);
    switch (codice) {
    case 2:
        return articoloORigaCampo(c, altra(FonteValore::Riga, "Des_articolo_riga"),
                                  altra(FonteValore::Articolo, "Des_Articolo"), v);
    case 3:
        return unitaMisuraCampo03(c, v);
    case 13:
        return siNoCampo(c, altra(FonteValore::Articolo, "flg_gest_lotti"), v);
    case 14:
        return siNoCampo(c, altra(FonteValore::Articolo, "flg_gest_matr"), v);
    case 20:
        return articoloORigaCampo(c, altra(FonteValore::Riga, "cod_cpartita"),
                                  altra(FonteValore::Articolo, "cod_cpart_ric"), v);
    case 24:
        return categoriaOrigineCampo24(c, v);
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
        return prezzoListinoCampo(c, codice, v);
    case 37:
    case 38:
    case 39:
    case 40:
    case 43:
        return campoLiberoRigaCampo(c, codice, v);
    case 41:
        // This field has no stored column to fall back on: without Saldi_Da_Mov it is an empty
        // number with two decimals.
        v.tipo = 2;
        v.decimali = 2;
        if (c.sel.Saldi_Da_Mov)
            v.testo = c.stato.Valori[41].testo();
        return {};
    case 42:
        return costoVendutoCampo42(c, v);
    case 52:
        return tipoDocumentoCampo52(c, v);
    case 53:
        return numeroDocumentoCampo53(c, v);
    case 55:
        return causaleCampo55(c, v);
    case 69:
        return disponibilitaCampo69(c, a, v);
    case 71:
        return esercizioCampo71(c, a, v);
    case 72:
        return depositoMovimentoCampo72(c, v);
    case 92:
        return esistenzaCampo92(c, v);
    case 93:
        return ultimoCostoCampo93(c, v);
    case 94:
        return coerenzaEsistenzaCampo94(c, v);
    default:
        break;
    }
    // Codes known neither to the table nor to the switch, such as 35 or 36, get an outcome of
    // their own, distinct from an empty value and from an error.
    return {EsitoCampo::SenzaColonna, {}, {}, {}};
}

} // namespace StampeParametriche
