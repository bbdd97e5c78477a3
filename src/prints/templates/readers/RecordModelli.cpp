/*
 * Turns the stored columns of the host rows into the texts a template prints, and holds the column
 * names by which those rows are selected and copied. Each kNomi table serves twice: elencoColonne
 * joins it into the column list of a SELECT, and ValoriRiga::copia looks its names up in the
 * record that comes back. The three column functions then make text by the kind of the column,
 * leaving the parsing and the Italian formats to ValoriHost and ConversioniNumeriche.
 * DocumentoVendita::valore and Testata::prgMovimento choose among them for their own columns.
 * Nothing here keeps state beyond the constant tables.
 */
#include "prints/templates/readers/RecordModelli.h"

#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"

#include <QMetaType>

namespace ModelliDocumento {

namespace ColArticolo {
// Must keep the order of the enum Colonna, since copia stores the value of name i at position i
// and readers fetch it by enumerator. A swapped pair compiles and silently exchanges two fields. A
// name too many is a compile error, but one too few leaves a null pointer at the end, so enum and
// table change together.
const std::array<const char*, kColonne> kNomi = {"Cod_Art",
                                                 "Des_Articolo",
                                                 "cod_um",
                                                 "des_articolo_ex",
                                                 "des_ubicazione",
                                                 "cod_reparto",
                                                 "cod_iva_acq",
                                                 "cod_grumerc",
                                                 "cod_sgrumerc",
                                                 "cod_nomen_comb",
                                                 "cod_naz_origine",
                                                 "qta_massa_unit_kg",
                                                 "flg_gest_lotti",
                                                 "flg_gest_matr",
                                                 "qta_pes_lordo_kg",
                                                 "qta_pes_netto_kg",
                                                 "Cod_Fornitore",
                                                 "qta_scorta_min",
                                                 "cod_cpart_cos",
                                                 "cod_cpart_ric",
                                                 "dat_obsoleto",
                                                 "val_costo_std",
                                                 "cod_immagine",
                                                 "des_campo_libero1",
                                                 "des_campo_libero2",
                                                 "des_campo_libero3",
                                                 "des_campo_libero4",
                                                 "des_campo_libero5",
                                                 "des_campo_libero6",
                                                 "cod_dep_mov",
                                                 "val_campo_libero7",
                                                 "val_campo_libero8",
                                                 "val_campo_libero9",
                                                 "val_campo_libero10",
                                                 "val_campo_libero11",
                                                 "dat_campo_libero12",
                                                 "dat_campo_libero13"};
} // namespace ColArticolo

namespace ColAnagrafica {
const std::array<const char*, kColonne> kNomi = {"Cod_Anagra",
                                                 "Cod_naz",
                                                 "des_ragsoc",
                                                 "cod_cfisc",
                                                 "cod_piva",
                                                 "cod_lingua",
                                                 "Cod_Valuta",
                                                 "des_contatto",
                                                 "des_email1",
                                                 "des_email2",
                                                 "des_url",
                                                 "des_indir_fis",
                                                 "des_localita_fis",
                                                 "cod_cap_fis",
                                                 "sig_prov_fis",
                                                 "sig_tel_res",
                                                 "sig_tel1_res",
                                                 "sig_fax_res",
                                                 "sig_fax1_fis",
                                                 "des_note",
                                                 "des_campo_libero1",
                                                 "des_campo_libero2",
                                                 "des_campo_libero3",
                                                 "des_campo_libero4",
                                                 "des_campo_libero5",
                                                 "des_campo_libero6",
                                                 "val_campo_libero7",
                                                 "val_campo_libero8",
                                                 "val_campo_libero9",
                                                 "val_campo_libero10",
                                                 "val_campo_libero11",
                                                 "dat_campo_libero12",
                                                 "dat_campo_libero13",
                                                 "des_campo_libero14",
                                                 "des_campo_libero15"};
} // namespace ColAnagrafica

namespace ColTestata {
// The first name is the key that Testata::prgMovimento turns into text.
const std::array<const char*, kColonne> kNomi = {
    "prg_movimento",   "Num_Esercizio", "cod_dep_mov",   "sig_serie_doc", "Des_Num_Doc",
    "Dat_Doc",         "dat_movimento", "ora_movimento", "cod_clifor_c",  "cod_agente",
    "cod_agente_ca",   "cod_listino",   "cod_zona",      "cod_szona",     "cod_anagra_div",
    "ind_sede_div",    "cdn_sede_div",  "cod_tipodoc",   "Cod_Testo",     "val_tot_doc_fatt",
    "val_tot_imp_fatt"};
} // namespace ColTestata

namespace ColVendita {
// The order is also the numbering of the selectors: position plus one, so cod_vettore_1 is 1 and
// des_ora_iniz_trasp is 7. Moving a name changes what a selector prints.
const std::array<const char*, kColonne> kNomi = {
    "cod_vettore_1",    "qta_peso_lordo_kg", "qta_peso_netto_kg", "num_tot_colli",
    "des_asp_beni_lib", "dat_iniz_trasp",    "des_ora_iniz_trasp"};
} // namespace ColVendita

namespace ColRiga {
const std::array<const char*, kColonne> kNomi = {
    "prg_movimento",      "Prg_movimento_Riga", "num_riga",           "Cod_Art",
    "Cod_Um_Doc",         "Des_articolo_riga",  "Qta_Merce",          "Prz_Merce",
    "prc_magg1",          "prc_magg2",          "prc_sconto1",        "prc_sconto2",
    "prc_sconto3",        "prc_sconto4",        "val_merce_doc",      "Cod_Iva",
    "cod_cpartita",       "num_colli",          "Cod_Caumag",         "des_campo_libero1",
    "des_campo_libero2",  "des_campo_libero3",  "des_campo_libero4",  "des_campo_libero5",
    "des_campo_libero6",  "val_campo_libero7",  "val_campo_libero8",  "val_campo_libero9",
    "val_campo_libero10", "val_campo_libero11", "dat_campo_libero12", "dat_campo_libero13",
    "qta_campo_libero14", "qta_campo_libero15", "qta_campo_libero16", "qta_campo_libero17"};
} // namespace ColRiga

// Takes a pointer and a count because the tables differ in length and so in type. The names go in
// as written, unquoted; a count of 0 gives an empty text.
QString elencoColonne(const char* const* nomi, std::size_t quanti) {
    QString elenco;
    for (std::size_t i = 0; i < quanti; ++i) {
        // The separator goes before every name but the first, so none trails at the end of the
        // list.
        if (i > 0)
            elenco += QStringLiteral(", ");
        elenco += QLatin1String(nomi[i]);
    }
    return elenco;
}

QString testoColonna(const QVariant& valore) {
    return ValoriHost::testoItaliano(valore);
}

// Uses the same parser as testoNumeroColonna does for text, so both agree on what counts as a
// number.
std::optional<double> numeroDiTesto(const QString& testo) {
    return ConversioniNumeriche::numeroDecimale(testo);
}

QString testoNumeroColonna(const QVariant& valore) {
    // Null is tested first because a Null variant would convert to 0 and print as a number.
    if (ValoriHost::nullo(valore))
        return QStringLiteral("");
    // Text has to be caught before the conversion test below: a QString also converts to double,
    // but QVariant reads "0,916" as 0 because of its comma.
    if (valore.metaType().id() == QMetaType::QString) {
        // The embedded engine may hand back a number stored as text.
        const auto numero = ConversioniNumeriche::numeroDecimale(valore.toString());
        // Text that is no number is handed on unchanged, not blanked.
        return numero ? ValoriHost::testoNumero(*numero) : valore.toString();
    }
    // Dates are kept off the number path by name and fall through to the Italian text, like
    // whatever cannot become a double.
    if (valore.canConvert<double>() && valore.metaType().id() != QMetaType::QDate &&
        valore.metaType().id() != QMetaType::QDateTime)
        return ValoriHost::testoNumero(valore.toDouble());
    return ValoriHost::testoItaliano(valore);
}

QString testoDataColonna(const QVariant& valore) {
    if (ValoriHost::nullo(valore))
        return QStringLiteral("");
    // A real date-time is formatted whole; the steps below are for plain dates and for dates kept
    // as text.
    if (valore.metaType().id() == QMetaType::QDateTime)
        return ValoriHost::testoItaliano(valore);
    const QString data = ValoriHost::testoData(valore);
    // An empty result means the value was not taken as a date, so it is shown as ordinary text.
    if (data.isEmpty())
        return ValoriHost::testoItaliano(valore);
    // "YYYY-MM-DD HH:MM:SS" as the embedded engine keeps a date-time.
    const QString testo = valore.toString();
    // Position 11 is just past the date and its blank: "2024-03-05 14:30:00" has 19 characters and
    // yields "14:30:00", hence "05/03/2024 14:30:00". A bare date has 10 characters and yields no
    // time; a fraction after the seconds is dropped.
    const QString ora = testo.size() >= 19 ? testo.mid(11, 8) : QString();
    if (ora.isEmpty() || ora == QStringLiteral("00:00:00"))
        return data;
    return data + u' ' + ora;
}

QString DocumentoVendita::valore(qint16 selettore) const {
    // The range is checked before the cast, as operator[] does not check its index: 0, negatives
    // and 8 end here.
    if (selettore < 1 || selettore > static_cast<qint16>(ColVendita::kColonne))
        return QStringLiteral("");
    // Selectors count from 1 and the enum from 0: selector 2 becomes 1, qta_peso_lordo_kg.
    const auto colonna = static_cast<ColVendita::Colonna>(selettore - 1);
    if (nullo(colonna))
        return QStringLiteral("");
    QString testo;
    switch (colonna) {
    case ColVendita::qta_peso_lordo_kg:
    case ColVendita::qta_peso_netto_kg:
    case ColVendita::num_tot_colli:
        testo = testoNumeroColonna((*this)[colonna]);
        break;
    case ColVendita::dat_iniz_trasp:
        testo = testoDataColonna((*this)[colonna]);
        break;
    // Carrier, outward appearance of the goods and start time are plain text.
    default:
        testo = testoColonna((*this)[colonna]);
        break;
    }
    // Trimming comes before the midnight test, so a padded "00:00" is recognised too.
    testo = ValoriHost::taglia(testo);
    // Only the start time treats "00:00" as not given; the same text in another column is printed.
    if (colonna == ColVendita::des_ora_iniz_trasp && testo == QStringLiteral("00:00"))
        return QStringLiteral("");
    return testo;
}

// Gives the key as text without thousands marks, the form in which the readers take a movement
// number; a Null key gives "".
QString Testata::prgMovimento() const {
    return testoNumeroColonna((*this)[ColTestata::prg_movimento]);
}

} // namespace ModelliDocumento
