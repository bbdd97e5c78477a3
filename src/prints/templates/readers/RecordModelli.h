#pragma once

// The host rows a template document is merged from, held as values: the readers copy the
// columns the catalogues use once, by name, and no recordset stays open between fields.

#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>

namespace ModelliDocumento {

// The columns of a row by position: E is the enum of their names, nomi the same names in
// the same order, for the SELECT and for copying a record.
template <typename E, std::size_t N> struct ValoriRiga {
    static constexpr std::size_t kColonne = N;
    std::array<QVariant, N> colonne;

    const QVariant& operator[](E c) const { return colonne[static_cast<std::size_t>(c)]; }
    QVariant& operator[](E c) { return colonne[static_cast<std::size_t>(c)]; }
    bool nullo(E c) const { return !(*this)[c].isValid() || (*this)[c].isNull(); }

    // The columns of the record with the given names; a column the record lacks stays Null.
    void copia(const QSqlRecord& record, const std::array<const char*, N>& nomi) {
        for (std::size_t i = 0; i < N; ++i) {
            const int indice = record.indexOf(QLatin1String(nomi[i]));
            colonne[i] = indice < 0 ? QVariant() : record.value(indice);
        }
    }
};

// "a, b, c" of the names, for a SELECT.
QString elencoColonne(const char* const* nomi, std::size_t quanti);

// Texts of stored values as the catalogues hand them over: numbers with a decimal comma, no
// thousands marks and no trailing zeros; dates "dd/mm/yyyy", followed by a blank and
// "hh:mm:ss" when a time other than midnight is stored; text as stored; Null "".
QString testoColonna(const QVariant& valore);
QString testoNumeroColonna(const QVariant& valore);
QString testoDataColonna(const QVariant& valore);
// A number kept as text by the host or typed with a comma ("0,916", "1.2"); nullopt when it
// is empty or no number.
std::optional<double> numeroDiTesto(const QString& testo);

// MG_ARTBASE: the columns of the article catalogue.
namespace ColArticolo {
enum Colonna : int {
    Cod_Art,
    Des_Articolo,
    cod_um,
    des_articolo_ex,
    des_ubicazione,
    cod_reparto,
    cod_iva_acq,
    cod_grumerc,
    cod_sgrumerc,
    cod_nomen_comb,
    cod_naz_origine,
    qta_massa_unit_kg,
    flg_gest_lotti,
    flg_gest_matr,
    qta_pes_lordo_kg,
    qta_pes_netto_kg,
    Cod_Fornitore,
    qta_scorta_min,
    cod_cpart_cos,
    cod_cpart_ric,
    dat_obsoleto,
    val_costo_std,
    cod_immagine,
    des_campo_libero1,
    des_campo_libero2,
    des_campo_libero3,
    des_campo_libero4,
    des_campo_libero5,
    des_campo_libero6,
    cod_dep_mov,
    val_campo_libero7,
    val_campo_libero8,
    val_campo_libero9,
    val_campo_libero10,
    val_campo_libero11,
    dat_campo_libero12,
    dat_campo_libero13,
    kColonne
};
extern const std::array<const char*, kColonne> kNomi;
} // namespace ColArticolo
using Articolo = ValoriRiga<ColArticolo::Colonna, ColArticolo::kColonne>;

// CA_ANAGRAFICHE: the columns of the party catalogue.
namespace ColAnagrafica {
enum Colonna : int {
    Cod_Anagra,
    Cod_naz,
    des_ragsoc,
    cod_cfisc,
    cod_piva,
    cod_lingua,
    Cod_Valuta,
    des_contatto,
    des_email1,
    des_email2,
    des_url,
    des_indir_fis,
    des_localita_fis,
    cod_cap_fis,
    sig_prov_fis,
    sig_tel_res,
    sig_tel1_res,
    sig_fax_res,
    sig_fax1_fis,
    des_note,
    des_campo_libero1,
    des_campo_libero2,
    des_campo_libero3,
    des_campo_libero4,
    des_campo_libero5,
    des_campo_libero6,
    val_campo_libero7,
    val_campo_libero8,
    val_campo_libero9,
    val_campo_libero10,
    val_campo_libero11,
    dat_campo_libero12,
    dat_campo_libero13,
    des_campo_libero14,
    des_campo_libero15,
    kColonne
};
extern const std::array<const char*, kColonne> kNomi;
} // namespace ColAnagrafica
using Anagrafica = ValoriRiga<ColAnagrafica::Colonna, ColAnagrafica::kColonne>;

// MG_MOVMAGT: the columns of the header catalogue and of the resolver.
namespace ColTestata {
enum Colonna : int {
    prg_movimento,
    Num_Esercizio,
    cod_dep_mov,
    sig_serie_doc,
    Des_Num_Doc,
    Dat_Doc,
    dat_movimento,
    ora_movimento,
    cod_clifor_c,
    cod_agente,
    cod_agente_ca,
    cod_listino,
    cod_zona,
    cod_szona,
    cod_anagra_div,
    ind_sede_div,
    cdn_sede_div,
    cod_tipodoc,
    Cod_Testo,
    val_tot_doc_fatt,
    val_tot_imp_fatt,
    kColonne
};
extern const std::array<const char*, kColonne> kNomi;
} // namespace ColTestata

// The sales-document footer (VN_DOCUMENTO) of a movement: the columns of the transport data,
// by the selector of Leggi_VN_DOCUMENTO (1 to 7).
namespace ColVendita {
enum Colonna : int {
    cod_vettore_1,
    qta_peso_lordo_kg,
    qta_peso_netto_kg,
    num_tot_colli,
    des_asp_beni_lib,
    dat_iniz_trasp,
    des_ora_iniz_trasp,
    kColonne
};
extern const std::array<const char*, kColonne> kNomi;
} // namespace ColVendita
struct DocumentoVendita : ValoriRiga<ColVendita::Colonna, ColVendita::kColonne> {
    // The value of a selector, trimmed; "" for a Null column, a start time of "00:00" and
    // any other selector.
    QString valore(qint16 selettore) const;
};

// The movement head with the values that hang on it, read once per document.
struct Testata : ValoriRiga<ColTestata::Colonna, ColTestata::kColonne> {
    // txt_testo of the document text (Cod_Testo); nullopt when Cod_Testo is Null or no text
    // has that code.
    std::optional<QString> testoDocumento;
    // Des_tipodoc of the document type; nullopt when the type is missing or it is Null.
    std::optional<QString> descrizioneTipo;
    // The footer; nullopt when the movement has no sales document.
    std::optional<DocumentoVendita> vendita;

    QString prgMovimento() const;
};

// MG_MOVMAGR: the columns of the row and milling catalogues and of the runs.
namespace ColRiga {
enum Colonna : int {
    prg_movimento,
    Prg_movimento_Riga,
    num_riga,
    Cod_Art,
    Cod_Um_Doc,
    Des_articolo_riga,
    Qta_Merce,
    Prz_Merce,
    prc_magg1,
    prc_magg2,
    prc_sconto1,
    prc_sconto2,
    prc_sconto3,
    prc_sconto4,
    val_merce_doc,
    Cod_Iva,
    cod_cpartita,
    num_colli,
    Cod_Caumag,
    des_campo_libero1,
    des_campo_libero2,
    des_campo_libero3,
    des_campo_libero4,
    des_campo_libero5,
    des_campo_libero6,
    val_campo_libero7,
    val_campo_libero8,
    val_campo_libero9,
    val_campo_libero10,
    val_campo_libero11,
    dat_campo_libero12,
    dat_campo_libero13,
    qta_campo_libero14,
    qta_campo_libero15,
    qta_campo_libero16,
    qta_campo_libero17,
    kColonne
};
extern const std::array<const char*, kColonne> kNomi;
} // namespace ColRiga
using Riga = ValoriRiga<ColRiga::Colonna, ColRiga::kColonne>;

// The accompanying-document values of record "008": campo_01 to campo_05 as loaded, and the
// length of the first line of a row description (characters 21-23 of campo_07, 50 for 0).
struct ParametriMvv {
    std::array<QString, 5> testi;
    qint16 lunRiga1Articolo = 50;
};

} // namespace ModelliDocumento
