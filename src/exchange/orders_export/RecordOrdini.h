#pragma once

// The two fixed-width records of the orders export: the head record T01 of an order and the
// row record R01 of each row still to deliver, with the window's own field formatter.
//
//   LuoghiOrdine luoghi = ...;            // destination and customer, read by the caller
//   const RecordCostruito t01 = Prepara_Riga_T01(testata, committente, luoghi);
//   for (const QString& errore : t01.errori) dialoghi.critico(errore);

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

// Kinds of Formatta_Campo: text, number as its text, number with implied decimals.
namespace TipoCampoOrdini {
inline constexpr qint16 kTesto = 0;
inline constexpr qint16 kNumero = 1;
inline constexpr qint16 kDecimaliImpliciti = 2;
} // namespace TipoCampoOrdini

inline constexpr qsizetype kLunghezzaT01 = 797;
inline constexpr qsizetype kLunghezzaR01 = 523;

// Appends the value formatted to larghezza to the record; the value comes back trimmed (kind
// 2: the digits written). Kind 2 of a text that is no number appends it unchanged and adds the
// formatter's two reports to errori. Another kind appends nothing.
void Formatta_Campo(QString& record, QString& valore, qint16 tipo, qint16 larghezza,
                    qint16 decimali, QStringList* errori = nullptr);

// Name, address, postal code, town and province of a party or site ("" when missing).
struct LuogoOrdine {
    QString nome;
    QString indirizzo;
    QString cap;
    QString localita;
    QString provincia;
};

// The destination (the site when the order names one, else the destination party) and the
// customer of an order head.
struct LuoghiOrdine {
    LuogoOrdine destinazione;
    LuogoOrdine cliente;
};

// An order head as the records read it, its columns taken once from its row; a column the row
// lacks reads as Null.
struct TestataOrdine {
    QVariant prgOrdine;     // prg_ordine
    QVariant numDoc;        // Num_Doc
    QVariant serieDoc;      // sig_serie_doc
    QVariant datDoc;        // Dat_Doc
    QVariant datEvasione;   // dat_evasione
    QVariant tipoOrdine;    // cod_tipoord
    QVariant deposito;      // cod_dep_mov
    QVariant statoDoc;      // cod_stato_doc
    QVariant causale;       // cod_cauord
    QVariant cliente;       // cod_clifor_c
    QVariant parteDest;     // cod_anagra_div
    QVariant sedeDest;      // cdn_sede_div
    QVariant tipoSedeDest;  // ind_sede_div
    QVariant pesoLordo;     // qta_peso_lordo_kg
    QVariant pesoNetto;     // qta_peso_netto_kg
    QVariant colli;         // num_tot_colli
    QVariant lordoMerce;    // val_lordo_merce
    QVariant acconto;       // val_acconto
    QVariant campoLibero7;  // val_campo_libero7
    QVariant numeroEsterno; // des_num_esterno
    QVariant serieEsterna;  // sig_serie_esterno
    QVariant dataEsterna;   // dat_doc_esterno
    QVariant riferimento;   // des_riferimento
    QVariant annotazioni;   // des_annotazioni
    QVariant note;          // des_note
};

// An order row as the records read it.
struct RigaOrdine {
    QVariant numRiga;      // num_riga
    QVariant tipoRiga;     // ind_tiporiga
    QVariant articolo;     // Cod_Art
    QVariant descrizione;  // Des_articolo_riga
    QVariant dataEvasione; // dat_evas_riga
    QVariant unita;        // Cod_Um_Doc
    QVariant ordinata;     // Qta_Merce
    QVariant evasa;        // Qta_evasa
    QVariant tipoOmaggio;  // cod_tipoomag
};

// The positions of those columns in the rows of one query, resolved once from its column names
// (as QSqlRecord finds a name: case aside; -1 for a column the query lacks); the values of each
// row are then read by position, from a QSqlRecord or a scan's current row.
class ColonneTestataOrdine {
public:
    explicit ColonneTestataOrdine(const QSqlRecord& nomi);
    template <class Riga> TestataOrdine leggi(const Riga& r) const {
        const auto v = [&r](int i) {
            return i < 0 ? QVariant() : r.value(i);
        };
        const auto& c = colonne_;
        return {v(c[0]),  v(c[1]),  v(c[2]),  v(c[3]),  v(c[4]),  v(c[5]),  v(c[6]),
                v(c[7]),  v(c[8]),  v(c[9]),  v(c[10]), v(c[11]), v(c[12]), v(c[13]),
                v(c[14]), v(c[15]), v(c[16]), v(c[17]), v(c[18]), v(c[19]), v(c[20]),
                v(c[21]), v(c[22]), v(c[23]), v(c[24])};
    }

private:
    std::array<int, 25> colonne_{};
};

class ColonneRigaOrdine {
public:
    explicit ColonneRigaOrdine(const QSqlRecord& nomi);
    template <class Riga> RigaOrdine leggi(const Riga& r) const {
        const auto v = [&r](int i) {
            return i < 0 ? QVariant() : r.value(i);
        };
        const auto& c = colonne_;
        return {v(c[0]), v(c[1]), v(c[2]), v(c[3]), v(c[4]), v(c[5]), v(c[6]), v(c[7]), v(c[8])};
    }

private:
    std::array<int, 9> colonne_{};
};

// A record and the field reports met while building it, in order (each to be shown with the
// critical icon); the record keeps its full length whatever failed.
struct RecordCostruito {
    QString record;
    QStringList errori;
};

// The record of the order head.
RecordCostruito Prepara_Riga_T01(const TestataOrdine& testata, const QString& committente,
                                 const LuoghiOrdine& luoghi);
// The same of a head read whole (all columns of OR_ORDINIT).
RecordCostruito Prepara_Riga_T01(const QSqlRecord& testata, const QString& committente,
                                 const LuoghiOrdine& luoghi);
// The record of an order row of that head, with its counter.
RecordCostruito Prepara_Riga_R01(const TestataOrdine& testata, const RigaOrdine& riga,
                                 qint16 contatore, const QString& committente);
// The same of a head and a row read whole (all columns of OR_ORDINIT and OR_ORDINIR).
RecordCostruito Prepara_Riga_R01(const QSqlRecord& testata, const QSqlRecord& riga,
                                 qint16 contatore, const QString& committente);

// Field 28 of T01 before its fitting: "Ordine n." and the customer's order, reference,
// annotations and notes, each closed by "|", every line break made harmless.
QString noteOrdine(const TestataOrdine& testata);
QString noteOrdine(const QSqlRecord& testata);

// The report of a field that could not be read, as the builders show it.
QString erroreCampoOrdini(int campo, const QString& routine, int numero,
                          const QString& descrizione);
