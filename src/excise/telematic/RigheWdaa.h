#pragma once

// The rows of the files for the outside DAA program: fixed-width fields joined by "|".
// Parties go to "Anagrafe.txt" and articles to "Articoli.txt" once per run; each movement's
// TE, DT, DD and IM rows are gathered and appended to "DAA.txt" when the scan leaves it.
//
//   ListeCodiciWdaa liste;   if (liste.Cerca_Nella_Lista(cliente, 1) == 0) ...
//   RigheMovimentiWdaa righe;  // one per run
//   MovimentoWdaa movimento; movimento.aggiungiTestata(righe.Prepara_Riga_WDAA_TESTATA(t)); ...
//   movimento.fineMovimento(stato.Totali_Operazione[2], stato.File_Scritti[3], dialoghi);

#include "core/DecimaleFisso.h"
#include "core/RecordTelematico.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

class Dialoghi;

// How the W-DAA files write their rows: fields joined by "|", a "|", CR or LF of a value made
// a blank, the decimal comma.
const FormaRecordTelematico& formaWdaa();

// One row: kind T left-aligned and blank-filled, kind Z right-aligned and zero-filled, both
// cut to the width; width 0 an empty field. Values are cleaned and trimmed first.
class RigaWdaa {
public:
    RigaWdaa() = default;
    // A row of about `caratteri` characters, its room taken at once.
    explicit RigaWdaa(qsizetype caratteri) : record_(formaWdaa(), riservata(caratteri)) {}
    RigaWdaa& testo(const QString& valore, int larghezza);
    RigaWdaa& zeri(const QString& valore, int larghezza);
    RigaWdaa& vuoto() { return testo({}, 0); }
    RigaWdaa& spazi(int quanti); // `quanti` fields of one blank
    // The fields of another row, as written there.
    RigaWdaa& campi(const RigaWdaa& altra) {
        record_.campiDi(altra.record_);
        return *this;
    }
    // The length of the fields so far with the separator before the next field.
    qsizetype lunghezzaInizio() const { return record_.lunghezzaInizio(); }
    QString riga() const { return record_.riga(); }

private:
    static QString riservata(qsizetype caratteri) {
        QString s;
        s.reserve(caratteri);
        return s;
    }
    RecordTelematico record_{formaWdaa()};
};

// Plain text of a number with the decimal comma, no grouping, at most 15 significant digits.
QString testoNumeroWdaa(double valore);

// The number a party's address ends with (its last two characters), 0 when none.
QString numeroCivico(const QString& indirizzo);
// HH:MM as HHMM00; a zero time is 100000.
QString oraInizioTrasporto(const QString& ora);
// The company's party code: what follows the first "_" of the company database name.
QString codiceAziendaDaDatabase(const QString& nomeDbAzienda);

// A party of the master records, as the rows use it ("" for what is missing).
struct ParteWdaa {
    QString codice;
    QString tipoDichiarazioneIva;
    QString ragioneSociale;
    QString partitaIva;
    QString codiceFiscale;
    QString codiceAccisa;
    QString indirizzo;
    QString localita;
    QString cap;
    QString desNazione;
    QString isoNazione;
    QString eori;
};

// Excise codes of an article: those of its nomenclature, the article's own CADD in place of
// the nomenclature's when it has one.
struct CodiciAccisaArticolo {
    QString cpa;
    QString taric;
    QString cadd;
};
// nomenclatura: des_unimis_supp of the article's nomenclature (nullopt when missing or Null).
CodiciAccisaArticolo codiciAccisaArticolo(const std::optional<QString>& nomenclatura,
                                          const QString& caddArticolo);

struct ArticoloWdaa {
    QString codice;
    QString descrizione;
    QString unitaMisura;
    QString nomenclatura;
    CodiciAccisaArticolo codici;
    double pesoLordo = 0;
    double pesoNetto = 0;
    QString gradoAlcolico; // Alco_Tot of its wine category
};

// kind: "C" customer or destination, "V" carrier.
QString Prepara_Riga_WDAA_ANAGRA(const ParteWdaa& parte, const QString& tipoSoggetto);
QString Prepara_Riga_WDAA_ANAART(const ArticoloWdaa& articolo);

struct TestataWdaa {
    QString codiceAccisa; // campo_03 of record "004"
    QString ufficio;      // campo_04
    QString campo13;
    QString inizioPeriodo; // yyyymmdd
    QString numero;
    QString serie;
    QDate dataDocumento;
    QDate inizioTrasporto; // of the footer; invalid when none
    QString oraTrasporto;
    ParteWdaa azienda;
    ParteWdaa destinatario;
    std::optional<ParteWdaa> vettore; // nullopt when the footer names none
};

// The TE row with its duty field of zeros, and the length of the row before that field.
struct RigaTestataWdaa {
    QString riga;
    int P_TT_Acc = 0;
};

// A block of fields that depends only on its key: built again only when the key changes.
template <size_t N> class BloccoWdaa {
public:
    template <typename Costruisci>
    const RigaWdaa& di(const std::array<QString, N>& chiave, Costruisci costruisci) {
        if (!campi_ || chiave != chiave_) {
            chiave_ = chiave;
            campi_ = RigaWdaa(600);
            costruisci(*campi_);
        }
        return *campi_;
    }

private:
    std::array<QString, N> chiave_;
    std::optional<RigaWdaa> campi_;
};

// Blocks of fields by code, for rows that repeat the values of a few codes in turn; a code
// whose values changed gets its block again.
template <size_t N> class BlocchiWdaa {
public:
    template <typename Costruisci>
    const RigaWdaa& di(const QString& codice, const std::array<QString, N>& chiave,
                       Costruisci costruisci) {
        auto voce = voci_.find(codice);
        if (voce == voci_.end() || voce->chiave != chiave) {
            if (voci_.size() >= kMassimo)
                voci_.clear();
            RigaWdaa campi(160);
            costruisci(campi);
            voce = voci_.insert(codice, {chiave, std::move(campi)});
        }
        return voce->campi;
    }

private:
    static constexpr qsizetype kMassimo = 4096;
    struct Voce {
        std::array<QString, N> chiave;
        RigaWdaa campi;
    };
    QHash<QString, Voce> voci_;
};

// The TE, DT and DD rows of one run. What repeats from a movement to the next is kept for the
// run: the company and consignee blocks of the TE row, the last DT row, the trailing fields of
// each article's DD row.
class RigheMovimentiWdaa {
public:
    RigaTestataWdaa Prepara_Riga_WDAA_TESTATA(const TestataWdaa& testata);
    // targa: the carrier's plate ("" without one); isoVettore: nullopt when no carrier.
    QString Prepara_Riga_WDAA_TRASPORTO(const QString& targa,
                                        const std::optional<QString>& isoVettore);
    // quantitaMerce: the row's Qta_Merce.
    QString Prepara_Riga_WDAA_DETTAGLI(const ArticoloWdaa& articolo, double litri,
                                       double quantitaMerce);

private:
    const RigaWdaa& bloccoAzienda(const QString& codiceAccisa, const ParteWdaa& azienda);
    const RigaWdaa& bloccoDestinatario(const ParteWdaa& destinatario);

    BloccoWdaa<5> azienda_;
    BloccoWdaa<6> destinatario_;
    struct UltimoTrasporto {
        std::optional<std::pair<QString, std::optional<QString>>> chiave;
        QString riga;
    } trasporto_;
    BlocchiWdaa<4> articoli_;
};

// colli: num_colli of the row, nullopt when Null.
QString Prepara_Riga_WDAA_IMBALLAGGI(int progressivo, const std::optional<double>& colli);

// The codes met in a run: list 1 parties (slots of 6), list 2 articles (slots of 25).
class ListeCodiciWdaa {
public:
    static constexpr std::array<int, 3> Lung_Codici_WDAA{0, 6, 25};
    // 1 when the code was in the list; else 0 and the code is added, cut to its slot.
    int Cerca_Nella_Lista(const QString& campo, int lista);
    void svuota() { Liste_Codici_WDAA = {}; }

private:
    // Each list's slots by their trimmed text.
    std::array<QSet<QString>, 3> Liste_Codici_WDAA;
};

// The DAA.txt rows of the movement being scanned.
class MovimentoWdaa {
public:
    void aggiungiTestata(const RigaTestataWdaa& testata);
    void aggiungi(const QString& riga) { Righe_WDAA << riga; }
    const QStringList& righe() const { return Righe_WDAA; }
    // Leaving the movement: the duty total into the TE row when the movement has one; the rows
    // appended to the file fileDaa, which stays open for the next movements; the buffer emptied.
    void fineMovimento(const Importo& totale, const QString& fileDaa, Dialoghi& dialoghi);
    // DAA.txt is written a block at a time; a failure is reported when the block is written,
    // at the latest by chiudi().
    void scriviABlocchi() { daa_.scriviABlocchi(); }
    // Writes what DAA.txt keeps back and closes it; a failure is reported.
    void chiudi(Dialoghi& dialoghi);
    // A scan that stops at this movement writes none of its rows.
    void scarta() {
        Righe_WDAA.clear();
        conTestata_ = false;
        P_TT_Acc = 0;
    }

private:
    QStringList Righe_WDAA;
    bool conTestata_ = false;
    int P_TT_Acc = 0;
    FileTelematico daa_;
};

// Appends a party or article row to its file; a failure is reported.
void aggiungiRigaWdaa(FileTelematico& file, const QString& riga, const QString& routine,
                      Dialoghi& dialoghi);
// Closes a party or article file; a failure is reported as aggiungiRigaWdaa does.
void chiudiFileRigheWdaa(FileTelematico& file, const QString& routine, Dialoghi& dialoghi);
