#pragma once

// The records of the four files of the open-items collection: each field as Formatta_Campo
// formats it, followed by the separator; every builder but the head part ends its line
// with CR LF.
//
//   const QString riga = Prepara_Record_di_TESTA(codice, partita, numero, data, testata, sep,
//                                                dialoghi) +
//                        Prepara_Record_SCAD(lato, scadenza, importo, testata, sep, dialoghi);

#include <QString>
#include <QtGlobal>

#include <optional>

class Dialoghi;

// Files by number, and the length of their records.
namespace FileRaccolta {
inline constexpr int kClienti = 5;
inline constexpr int kMovimenti = 6;
inline constexpr int kPagamenti = 7;
inline constexpr int kCausali = 8;
inline constexpr int kLunghezzaClienti = 200;
inline constexpr int kLunghezzaMovimenti = 124;
inline constexpr int kLunghezzaPagamenti = 67;
inline constexpr int kLunghezzaCausali = 42;
} // namespace FileRaccolta

// A column as read: nullopt for Null.
using ValoreRaccolta = std::optional<QString>;

// What the movement builders read of the journal entry they serve.
struct TestataRaccolta {
    qint32 prgPrinota = 0;
    ValoreRaccolta numRegistrazione; // as text
    ValoreRaccolta datRegistrazione; // dd/mm/yyyy
    ValoreRaccolta codCaucon;
    ValoreRaccolta desNumDoc;
};

// The customer's master row and its CO_CLIFOR values (empty when it has no row of kind "C").
struct ClienteRaccolta {
    ValoreRaccolta ragioneSociale, indirizzo, cap, localita, provincia, nazione, codiceFiscale,
        partitaIva;
    QString codicePagamento, scadenzeSospese, bloccato;
};

// The customer code as field 1 of the customers record and of the movements records carries
// it, followed by its separator: what the customers file is searched for.
QString chiaveCliente(const QString& codice, const QString& separatore, Dialoghi& dialoghi);

QString Prepara_Record_CliFor(const QString& codice, const ClienteRaccolta& cliente,
                              const QString& separatore, Dialoghi& dialoghi);
// Fields 1 to 7, without line end. numeroDocumento and dataDocumento as handed ("" blanks).
QString Prepara_Record_di_TESTA(const QString& codice, qint32 partita,
                                const QString& numeroDocumento, const QString& dataDocumento,
                                const TestataRaccolta& testata, const QString& separatore,
                                Dialoghi& dialoghi);
// Fields 8 to 13 and CR LF: the side, the due date (dd/mm/yyyy or "") and the amount as text.
QString Prepara_Record_SCAD(const QString& lato, const QString& scadenza, const QString& importo,
                            const TestataRaccolta& testata, const QString& separatore,
                            Dialoghi& dialoghi);
QString Prepara_Record_Pagame(const QString& codPag, const ValoreRaccolta& descrizione,
                              const QString& separatore, Dialoghi& dialoghi);
// The whole line, CR LF included: its record keeps the first 42 characters.
QString Prepara_Record_Caucon(const QString& codCaucon, const ValoreRaccolta& descrizione,
                              const ValoreRaccolta& partite, const ValoreRaccolta& cliFor,
                              const ValoreRaccolta& operazione, const QString& separatore,
                              Dialoghi& dialoghi);
