#pragma once

// The master-data files of a handheld terminal. Every file is created anew, in Windows-1252,
// one record per line ended by CR LF; a record is its fields in order, each built by
// Formatta_Campo from its text and followed by "|". A "|", CR or LF inside a value becomes a
// blank first. Each file comes from one query and one layout table; a generator reports its
// own failures with the field error report and always returns.
//
//   FileTerminali f(contestoHost(contesto));
//   f.Genera_file_DatiTerm("001", cartella + "datiterm_001.txt");   // sets Dep_Lav
//   f.Genera_file_Listini(cartella + "listini_001.txt");

#include <QString>

#include <optional>
#include <vector>

class Dialoghi;
struct ContestoHost;

// The caption of the exchange window, the title of the messages of its runs.
inline const QString kTitoloQ_V_IMEX =
    QStringLiteral("Importazione/Esportazione dati da Vexo Mobile");

namespace FileTerminaliLayout {

// What a field written from an absent value does: Vuoto writes it from an empty text without a
// word; Errore (a column read without a Null test) first shows the field error report.
enum class Nullo { Vuoto, Errore };

// One field of a layout: its number, type code and width, and its text: the value at index
// sorgente of the row, or the constant when sorgente is -1.
struct Campo {
    qint16 numero;
    const char* tipo;
    qint16 larghezza;
    int sorgente;
    const char* costante;
    Nullo nullo;
};

// The values a row hands to its layout; nullopt for a Null column or a missing master record.
using Valori = std::vector<std::optional<QString>>;

// The record of a row: every field formatted, each followed by "|", without the line end.
// Field reports name the generator.
QString record(const std::vector<Campo>& layout, const Valori& valori, const QString& generatore,
               Dialoghi& dialoghi);

// The layouts of the eleven files.
const std::vector<Campo>& datiTerminale();
const std::vector<Campo>& agenti();
const std::vector<Campo>& depositi();
const std::vector<Campo>& codiciIva();
const std::vector<Campo>& sottoclassi();
const std::vector<Campo>& articoli();
const std::vector<Campo>& listini();
const std::vector<Campo>& condizioniPersonali();
const std::vector<Campo>& pagamenti();
const std::vector<Campo>& clienti();
const std::vector<Campo>& giriVisita();

} // namespace FileTerminaliLayout

// "Si è verificato un errore sul campo " + " n" + " della Sub " + generatore +
// ".L'elaboraz.ne riprende dal campo successivo:" + line break + numero + "-" + descrizione.
QString testoErroreCampoTerminale(int campo, const QString& generatore, const QString& numero,
                                  const QString& descrizione);

// The kind of a VAT code for the terminal from ind_tipo_iva (exact, upper case),
// prc_indetraibile and Prc_Iva: "1" or "2" for I, "3" for E, "4" or "5" for N, else "4".
QString tipoIvaTerminale(const std::optional<QString>& tipo,
                         const std::optional<double>& indetraibile,
                         const std::optional<double>& aliquota);

// The route progressive of an external code: the number at the start of the text before its
// first "-", whole part; 0 when none.
int progressivoGiro(const QString& codEsterno);
// The route suffix: the number after the first "-", to the nearest whole number; 0 when the
// code is Null, has no "-" or no number after it.
int suffissoGiro(const std::optional<QString>& codEsterno);

class FileTerminali {
public:
    explicit FileTerminali(const ContestoHost& host);
    // It keeps the context it is given: never a temporary one.
    explicit FileTerminali(ContestoHost&&) = delete;

    // The working depot the terminal file sets; the price list and personal conditions files
    // select by it.
    QString Dep_Lav;
    // The price list with discounts, as the window's box holds it at the run.
    QString listinoSconti;

    void Genera_file_DatiTerm(const QString& terminale, const QString& file);
    void Genera_file_Agenti(const QString& file);
    void Genera_file_Depositi(const QString& file);
    void Genera_file_Codiva(const QString& file);
    void Genera_file_Sottoclassi(const QString& file);
    void Genera_file_Articoli(const QString& file);
    void Genera_file_Listini(const QString& file);
    void Genera_file_CondPers(const QString& file);
    void Genera_file_Pagamenti(const QString& file);
    void Genera_file_Clienti(const QString& file);
    void Genera_File_Girivisita(const QString& file);

private:
    const ContestoHost& host_;
    QString comune(const QString& tabella) const;
};
