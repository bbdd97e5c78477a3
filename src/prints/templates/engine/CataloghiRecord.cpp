/*
 * Finds the value of a template field code in an article, a party, a movement head or the
 * accompanying-document texts. Codes that stand for a single column are rows of constant tables,
 * searched by one shared template that applies the row's rule to the column. Codes that join
 * columns, depend on optional data or need arithmetic are handled in the movement head's switch,
 * which falls back to its table. Each result carries the kind and decimals beside the text, and an
 * unknown code simply comes back blank.
 */
#include "prints/templates/engine/CataloghiModelli.h"

#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"

#include <cmath>

namespace ModelliDocumento {

namespace {

// How a column becomes the value of its code.
enum class RegolaRecord {
    Testo,   // as stored
    Numero,  // plain number, decimal comma
    Data,    // "dd/mm/yyyy"
    DataOra, // "dd/mm/yyyy", with the time when not midnight
    SiNo,    // "Si" when the column is the number 1, else "No" (Null too)
    Piva,    // as stored; eleven "0" give ""
};

// One row of a catalogue: the code, the index of its column in the record, the kind and decimals
// handed to the caller, and the rule that makes the text. In these tables the rows with rule
// Numero have kind 2 and the others kind 0, so a new row should keep the two in step.
struct VoceRecord {
    int codice;
    int colonna;
    qint16 tipo;
    qint16 decimali;
    RegolaRecord regola;
};

// Expects a column that is not Null, which valoreDaTabella has already checked. Testo leaves the
// switch and shares the final return.
QString valoreRecord(const QVariant& colonna, RegolaRecord regola) {
    switch (regola) {
    case RegolaRecord::Numero:
        return testoNumeroColonna(colonna);
    case RegolaRecord::Data:
        return ValoriHost::testoData(colonna);
    case RegolaRecord::DataOra:
        return testoDataColonna(colonna);
    case RegolaRecord::SiNo: {
        // The comparison is made on the number and not on the text. A column that cannot be read
        // as a number gives "No", as does any number other than 1, such as 2 or -1.
        const auto numero = numeroDiTesto(testoNumeroColonna(colonna));
        return numero && *numero == 1 ? QStringLiteral("Si") : QStringLiteral("No");
    }
    case RegolaRecord::Piva: {
        const QString testo = testoColonna(colonna);
        // Only the exact text of eleven zeros is blanked; a shorter run of zeros is returned as
        // stored.
        return testo == QStringLiteral("00000000000") ? QStringLiteral("") : testo;
    }
    case RegolaRecord::Testo:
        break;
    }
    return testoColonna(colonna);
}

// Works for any record type that has a colonne array. The table must be built with the column
// constants of that same record, since the index is used without a check against the record. The
// search stops at the first row with the code, so a second row for it would never be reached.
template <typename R, std::size_t N>
ValoreCampo valoreDaTabella(const R& record, const std::array<VoceRecord, N>& tabella, int codice) {
    ValoreCampo v;
    for (const VoceRecord& voce : tabella) {
        if (voce.codice != codice)
            continue;
        // Kind and decimals are set before the column is looked at, so a Null weight, code 12,
        // still comes back as kind 2 with 3 decimals and a blank value.
        v.tipo = voce.tipo;
        v.decimali = voce.decimali;
        // A Null column never reaches valoreRecord, so the "No" of a yes/no code has to be put in
        // place beforehand.
        if (voce.regola == RegolaRecord::SiNo)
            v.valore = QStringLiteral("No");
        const QVariant& colonna = record.colonne[static_cast<std::size_t>(voce.colonna)];
        if (!ValoriHost::nullo(colonna))
            v.valore = valoreRecord(colonna, voce.regola);
        break;
    }
    return v;
}

namespace CArt = ColArticolo;
// Codes 24 to 27 and 40 to 43 read the same four free fields, but not in the same order: 25 is
// field 5 and 26 is field 4, while 41 is field 4 and 42 is field 5. Codes 28 and 30 to 37 have no
// row and print blank. The array size must follow the number of rows: a size too large would leave
// zeroed rows that answer to code 0.
constexpr std::array<VoceRecord, 41> kCatalogoArticoli = {{
    {1, CArt::Cod_Art, 0, 0, RegolaRecord::Testo},
    {2, CArt::Des_Articolo, 0, 0, RegolaRecord::Testo},
    {3, CArt::cod_um, 0, 0, RegolaRecord::Testo},
    {4, CArt::des_articolo_ex, 0, 0, RegolaRecord::Testo},
    {5, CArt::des_ubicazione, 0, 0, RegolaRecord::Testo},
    {6, CArt::cod_reparto, 0, 0, RegolaRecord::Testo},
    {7, CArt::cod_iva_acq, 0, 0, RegolaRecord::Testo},
    {8, CArt::cod_grumerc, 0, 0, RegolaRecord::Testo},
    {9, CArt::cod_sgrumerc, 0, 0, RegolaRecord::Testo},
    {10, CArt::cod_nomen_comb, 0, 0, RegolaRecord::Testo},
    {11, CArt::cod_naz_origine, 0, 0, RegolaRecord::Testo},
    {12, CArt::qta_massa_unit_kg, 2, 3, RegolaRecord::Numero},
    {13, CArt::flg_gest_lotti, 0, 0, RegolaRecord::SiNo},
    {14, CArt::flg_gest_matr, 0, 0, RegolaRecord::SiNo},
    {15, CArt::qta_pes_lordo_kg, 2, 3, RegolaRecord::Numero},
    {16, CArt::qta_pes_netto_kg, 2, 3, RegolaRecord::Numero},
    {17, CArt::Cod_Fornitore, 0, 0, RegolaRecord::Testo},
    {18, CArt::qta_scorta_min, 2, 0, RegolaRecord::Numero},
    {19, CArt::cod_cpart_cos, 0, 0, RegolaRecord::Testo},
    {20, CArt::cod_cpart_ric, 0, 0, RegolaRecord::Testo},
    {21, CArt::dat_obsoleto, 0, 0, RegolaRecord::Data},
    {22, CArt::val_costo_std, 2, 2, RegolaRecord::Numero},
    {23, CArt::cod_immagine, 0, 0, RegolaRecord::Testo},
    {24, CArt::des_campo_libero3, 0, 0, RegolaRecord::Testo},
    {25, CArt::des_campo_libero5, 0, 0, RegolaRecord::Testo},
    {26, CArt::des_campo_libero4, 0, 0, RegolaRecord::Testo},
    {27, CArt::des_campo_libero6, 0, 0, RegolaRecord::Testo},
    {29, CArt::cod_dep_mov, 0, 0, RegolaRecord::Testo},
    {38, CArt::des_campo_libero1, 0, 0, RegolaRecord::Testo},
    {39, CArt::des_campo_libero2, 0, 0, RegolaRecord::Testo},
    {40, CArt::des_campo_libero3, 0, 0, RegolaRecord::Testo},
    {41, CArt::des_campo_libero4, 0, 0, RegolaRecord::Testo},
    {42, CArt::des_campo_libero5, 0, 0, RegolaRecord::Testo},
    {43, CArt::des_campo_libero6, 0, 0, RegolaRecord::Testo},
    {44, CArt::val_campo_libero7, 2, 0, RegolaRecord::Numero},
    {45, CArt::val_campo_libero8, 2, 0, RegolaRecord::Numero},
    {46, CArt::val_campo_libero9, 2, 0, RegolaRecord::Numero},
    {47, CArt::val_campo_libero10, 2, 0, RegolaRecord::Numero},
    {48, CArt::val_campo_libero11, 2, 0, RegolaRecord::Numero},
    {49, CArt::dat_campo_libero12, 0, 0, RegolaRecord::DataOra},
    {50, CArt::dat_campo_libero13, 0, 0, RegolaRecord::DataOra},
}};

namespace CAna = ColAnagrafica;
// Holds only codes 201 to 235. The destination and carrier codes are translated to these before
// the search, so a change to a row here also changes the fields that map to it.
constexpr std::array<VoceRecord, 35> kCatalogoAnagrafiche = {{
    {201, CAna::Cod_Anagra, 0, 0, RegolaRecord::Testo},
    {202, CAna::Cod_naz, 0, 0, RegolaRecord::Testo},
    {203, CAna::des_ragsoc, 0, 0, RegolaRecord::Testo},
    {204, CAna::cod_cfisc, 0, 0, RegolaRecord::Testo},
    {205, CAna::cod_piva, 0, 0, RegolaRecord::Piva},
    {206, CAna::cod_lingua, 0, 0, RegolaRecord::Testo},
    {207, CAna::Cod_Valuta, 0, 0, RegolaRecord::Testo},
    {208, CAna::des_contatto, 0, 0, RegolaRecord::Testo},
    {209, CAna::des_email1, 0, 0, RegolaRecord::Testo},
    {210, CAna::des_email2, 0, 0, RegolaRecord::Testo},
    {211, CAna::des_url, 0, 0, RegolaRecord::Testo},
    {212, CAna::des_indir_fis, 0, 0, RegolaRecord::Testo},
    {213, CAna::des_localita_fis, 0, 0, RegolaRecord::Testo},
    {214, CAna::cod_cap_fis, 0, 0, RegolaRecord::Testo},
    {215, CAna::sig_prov_fis, 0, 0, RegolaRecord::Testo},
    {216, CAna::sig_tel_res, 0, 0, RegolaRecord::Testo},
    {217, CAna::sig_tel1_res, 0, 0, RegolaRecord::Testo},
    {218, CAna::sig_fax_res, 0, 0, RegolaRecord::Testo},
    {219, CAna::sig_fax1_fis, 0, 0, RegolaRecord::Testo},
    {220, CAna::des_note, 0, 0, RegolaRecord::Testo},
    {221, CAna::des_campo_libero1, 0, 0, RegolaRecord::Testo},
    {222, CAna::des_campo_libero2, 0, 0, RegolaRecord::Testo},
    {223, CAna::des_campo_libero3, 0, 0, RegolaRecord::Testo},
    {224, CAna::des_campo_libero4, 0, 0, RegolaRecord::Testo},
    {225, CAna::des_campo_libero5, 0, 0, RegolaRecord::Testo},
    {226, CAna::des_campo_libero6, 0, 0, RegolaRecord::Testo},
    {227, CAna::val_campo_libero7, 2, 0, RegolaRecord::Numero},
    {228, CAna::val_campo_libero8, 2, 0, RegolaRecord::Numero},
    {229, CAna::val_campo_libero9, 2, 0, RegolaRecord::Numero},
    {230, CAna::val_campo_libero10, 2, 0, RegolaRecord::Numero},
    {231, CAna::val_campo_libero11, 2, 0, RegolaRecord::Numero},
    {232, CAna::dat_campo_libero12, 0, 0, RegolaRecord::DataOra},
    {233, CAna::dat_campo_libero13, 0, 0, RegolaRecord::DataOra},
    {234, CAna::des_campo_libero14, 0, 0, RegolaRecord::Testo},
    {235, CAna::des_campo_libero15, 0, 0, RegolaRecord::Testo},
}};

// The destination (127-136) and carrier (137-145) codes as the customer code of the same
// column.
int codiceClienteDi(int codice) {
    // The position in the array is the code less 127: code 129 takes position 2 and becomes 214,
    // the postal code. The order therefore is the meaning of the codes and must not be rearranged.
    static constexpr std::array<int, 10> kDestinazione = {203, 212, 214, 213, 215,
                                                          205, 204, 216, 221, 222};
    // Same order as the destination but one entry shorter: 145 becomes 221, and there is no
    // carrier counterpart of 222.
    static constexpr std::array<int, 9> kVettore = {203, 212, 214, 213, 215, 205, 204, 216, 221};
    if (codice >= 127 && codice <= 136)
        return kDestinazione[static_cast<std::size_t>(codice - 127)];
    if (codice >= 137 && codice <= 145)
        return kVettore[static_cast<std::size_t>(codice - 137)];
    // Any other code passes unchanged, so customer codes go straight to the table and unknown ones
    // find no row there.
    return codice;
}

namespace CTes = ColTestata;
// Reached only from the default branch of Select_da_MOVMAGT. A row added here for a code that has
// its own case there would have no effect.
constexpr std::array<VoceRecord, 12> kCatalogoTestata = {{
    {101, CTes::Num_Esercizio, 0, 0, RegolaRecord::Testo},
    {102, CTes::cod_dep_mov, 0, 0, RegolaRecord::Testo},
    {105, CTes::Dat_Doc, 0, 0, RegolaRecord::Data},
    {106, CTes::dat_movimento, 0, 0, RegolaRecord::Data},
    {107, CTes::ora_movimento, 0, 0, RegolaRecord::Testo},
    {108, CTes::cod_clifor_c, 0, 0, RegolaRecord::Testo},
    {109, CTes::cod_agente, 0, 0, RegolaRecord::Testo},
    {110, CTes::cod_agente_ca, 0, 0, RegolaRecord::Testo},
    {111, CTes::cod_listino, 0, 0, RegolaRecord::Testo},
    {113, CTes::cod_zona, 0, 0, RegolaRecord::Testo},
    {114, CTes::cod_szona, 0, 0, RegolaRecord::Testo},
    {116, CTes::cod_anagra_div, 0, 0, RegolaRecord::Testo},
}};

// The columns of a number are decimal(18,6): a difference is kept to six decimals.
QString differenzaTotali(const Testata& t) {
    // Both totals must be readable as numbers, otherwise the field stays blank instead of showing
    // one total as the difference. Rounding removes the residue of binary arithmetic: 0.3 less 0.1
    // is 0.19999999999999998 in double precision and comes out as 0.2.
    const auto totale = numeroDiTesto(testoNumeroColonna(t[CTes::val_tot_doc_fatt]));
    const auto imponibile = numeroDiTesto(testoNumeroColonna(t[CTes::val_tot_imp_fatt]));
    if (!totale || !imponibile)
        return QStringLiteral("");
    return ValoriHost::testoNumero(std::round((*totale - *imponibile) * 1e6) / 1e6);
}

} // namespace

ValoreCampo Select_da_ARTBASE(const Articolo& articolo, int codice) {
    return valoreDaTabella(articolo, kCatalogoArticoli, codice);
}

ValoreCampo Select_da_CA_ANAGRAFICHE(const Anagrafica& anagrafica, int codice) {
    // Which party is read depends on the record the caller passes: code 127 gives the name held in
    // this record, just as 203 does. The code alone does not pick the destination or the carrier.
    return valoreDaTabella(anagrafica, kCatalogoAnagrafiche, codiceClienteDi(codice));
}

ValoreCampo Select_da_MOVMAGT(const Testata& t, int codice) {
    ValoreCampo v;
    switch (codice) {
    case 100:
        // The text is used only when the head names one; a named text that was not found prints
        // blank.
        if (!t.nullo(CTes::Cod_Testo))
            v.valore = t.testoDocumento.value_or(QStringLiteral(""));
        return v;
    case 103: {
        const QString serie = ValoriHost::taglia(testoColonna(t[CTes::sig_serie_doc]));
        // The slash belongs to the series, so a series "A" gives "/A" and a missing one leaves no
        // lone slash.
        if (!serie.isEmpty())
            v.valore = u'/' + serie;
        return v;
    }
    case 104:
        v.valore = ValoriHost::taglia(testoColonna(t[CTes::Des_Num_Doc]));
        return v;
    // Always blank, with kind 0.
    case 112:
        return v;
    case 115:
        if (t.vendita)
            v.valore = t.vendita->valore(1);
        return v;
    case 117:
        // The number decides: when it is Null the indicator is not printed either. With indicator
        // "C" and number 12 the field is "C12".
        if (!t.nullo(CTes::cdn_sede_div))
            v.valore =
                testoColonna(t[CTes::ind_sede_div]) + testoNumeroColonna(t[CTes::cdn_sede_div]);
        return v;
    case 118:
        // The dash is kept when the description is missing, so a type "FT" without one prints
        // "FT-".
        if (!t.nullo(CTes::cod_tipodoc))
            v.valore = testoColonna(t[CTes::cod_tipodoc]) + u'-' +
                       t.descrizioneTipo.value_or(QStringLiteral(""));
        return v;
    case 147:
    case 148:
        // Decimals are left at their default for the totals and their difference, unlike the table
        // rows, which set them explicitly.
        v.tipo = 2;
        v.valore =
            testoNumeroColonna(t[codice == 147 ? CTes::val_tot_doc_fatt : CTes::val_tot_imp_fatt]);
        return v;
    case 149:
        v.tipo = 2;
        v.valore = differenzaTotali(t);
        return v;
    default:
        return valoreDaTabella(t, kCatalogoTestata, codice);
    }
}

ValoreCampo Select_da_PARMVV(const ParametriMvv& mvv, int codice) {
    // A slice of one of the texts: its index counted from 0, the first character counted from 1,
    // and the length.
    struct Pezzo {
        int testo;
        int inizio;
        int lunghezza;
    };
    // Row n answers to code 401 + n. Code 404 is row 3, the 20 characters from position 31 of the
    // first text; code 415 is the last row, 128 characters from position 129 of the fifth.
    static constexpr std::array<Pezzo, 15> kPezzi = {{
        {0, 1, 10},
        {0, 11, 10},
        {0, 21, 10},
        {0, 31, 20},
        {0, 51, 20},
        {1, 1, 60},
        {1, 61, 60},
        {1, 121, 60},
        {2, 1, 128},
        {2, 129, 128},
        {3, 1, 60},
        {3, 61, 60},
        {3, 121, 60},
        {4, 1, 128},
        {4, 129, 128},
    }};
    ValoreCampo v;
    // This test keeps the index inside the table, so its bounds must move together with the number
    // of rows.
    if (codice < 401 || codice > 415)
        return v;
    const Pezzo& p = kPezzi[static_cast<std::size_t>(codice - 401)];
    v.valore = ValoriHost::taglia(
        ValoriHost::parte(mvv.testi[static_cast<std::size_t>(p.testo)], p.inizio, p.lunghezza));
    return v;
}

// Only builds the message and shows nothing. The routine name comes from the caller and must be
// that of the catalogue where the code failed.
QString testoErroreCampo(int codice, const QString& routine, const ErroreCampo& errore) {
    return QStringLiteral("Si è verificato un errore sul campo ") + QString::number(codice) +
           QStringLiteral(" della Sub ") + routine +
           QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + kACapo +
           QString::number(errore.numero) + u'-' + errore.descrizione;
}

} // namespace ModelliDocumento
