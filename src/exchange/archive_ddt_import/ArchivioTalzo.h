#pragma once

#include "exchange/archive_ddt_import/ClienteArchivio.h"
#include "platform/ErroreFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

// The archive files of the DOS-era sales program: fixed-length records, texts in
// Windows-1252 padded with blanks, integers little-endian, reals in Microsoft Binary Format.
namespace ArchivioTalzo {

inline constexpr qint64 kLunghezzaDatbol = 300;
inline constexpr qint64 kLunghezzaMovbol = 100;
inline constexpr qint64 kLunghezzaClibrb = 230;

// A DDT head of DATBOL, its reals converted. Texts as stored, untrimmed.
struct Testata {
    qint16 codCliente = 0; // 0 marks the end of the heads in use
    float numDdt = 0;
    QString serieDdt;
    qint32 dataDdt = 0; // day x 1000000 + month x 10000 + year
    quint8 codPagamento = 0;
    float speseTrasporto = 0;
    float sconto1 = 0;
    float sconto2 = 0;
    QString flagFatturato; // "S": already invoiced
    QString flagEscluso;   // "S": never imported
    qint16 primaRiga = 0;  // first row in MOVBOL, 0 when none
    QString listino;       // one character
};

// A row of MOVBOL.
struct Riga {
    float numDdt = 0;
    QString articolo; // 15 characters; 3 to 15 hold the code or a row-kind letter
    QString descrizione;
    QString unitaMisura;
    float quantita = 0;
    double prezzo = 0;
    float sconto1 = 0;
    float sconto2 = 0;
    qint16 codiceIva = 0;
    QString classeRicavo;
    qint16 rigaSuccessiva = 0;
    QString tipoRiga; // "A": passed over
};

// The further data of a row (CLIBRB, record n for row n of MOVBOL).
struct DatiRiga {
    double numColli = 0;
    QString testoLibero1;
    QString testoLibero2;
};

// Decoders of one record; nullopt when the bytes are not one whole record.
std::optional<Testata> decodificaTestata(QByteArrayView record);
std::optional<Riga> decodificaRiga(QByteArrayView record);
std::optional<DatiRiga> decodificaDatiRiga(QByteArrayView record);
std::optional<ClienteArchivio> decodificaCliente(QByteArrayView record);

// The head's date texts: "dd/mm/yyyy", "yyyy-mm-dd", "yyyymmdd" and the year, made from the
// digits of Data_DDT with a "0" in front, last 8 kept.
struct DateTestata {
    QString italiana;
    QString sql;
    QString ordinabile;
    QString anno;
};
DateTestata dateTestata(qint32 dataDdt);

// The head's key for the number range: the series trimmed and the number, whole, left-filled
// with zeros and cut to its last 6 characters ("A000123", "000045").
QString chiaveTestata(const Testata& testata);
// The DDT number when it is a whole number that fits 32 bits; nullopt otherwise.
std::optional<qint32> numeroTestata(const Testata& testata);
// The payment as the decimal text of its byte; the host price list "00" + the character.
QString pagamentoTestata(const Testata& testata);
QString listinoTestata(const Testata& testata);
// The article code (characters 3 to 15, trimmed) and the revenue class 0 to 9 of a row.
QString codiceArticolo(const Riga& riga);
int classeRicavo(const Riga& riga);

// What the run selects: the period (yyyymmdd, empty start date for no period), the number
// boxes as the frame keeps them (six digits, or empty) with their series, and the option
// "Elabora anche i DDT già fatturati".
struct Selezione {
    QString dataIniziale;
    QString dataFinale;
    QString numeroIniziale;
    QString numeroFinale;
    QString serieIniziale;
    QString serieFinale;
    bool ancheFatturati = false;
};
// Filtra_Testate_Documenti: true when the head is selected.
bool testataSelezionata(const Testata& testata, const Selezione& selezione);

// A file of fixed-length records, numbered from 1, opened for reading only.
class FileRecord {
public:
    FileRecord(const QString& percorso, qint64 lunghezza);
    // Why the file could not be opened, or the failure of the last record read.
    const std::optional<ErroreFile>& errore() const { return errore_; }
    bool aperto() const { return file_.isOpen(); }
    // Number of whole records.
    qint64 numeroRecord() const;
    // Record n; nullopt past the end or below 1. A read failure is kept in errore(), and so is
    // the record the file ends inside of.
    std::optional<QByteArray> record(qint64 numero);

private:
    QString percorso_;
    qint64 lunghezza_;
    QFile file_;
    std::optional<ErroreFile> errore_;
};

// The heads in record order up to the first record whose customer is 0, or the end of file.
// A record that cannot be read, or one the file ends inside of, ends the list, with the error.
struct LetturaTestate {
    QList<Testata> testate;
    std::optional<ErroreFile> errore;
};
LetturaTestate leggiTestate(const QString& percorsoDatbol);

// A row of the chain, its record number and its further data.
struct RigaCatena {
    qint32 record = 0;
    Riga riga;
    DatiRiga dati;
};
// Why a chain was refused: a record read twice in it, or one outside MOVBOL.
struct CatenaRifiutata {
    enum class Motivo { Ciclo, FuoriArchivio };
    Motivo motivo = Motivo::Ciclo;
    qint32 record = 0;
};
using EsitoCatena = std::variant<QList<RigaCatena>, CatenaRifiutata, ErroreFile>;

// The rows of a head from Prima_Riga through Riga_Successiva to 0, rows "A" passed over but
// followed. The record callers give the bytes of record n of MOVBOL and CLIBRB, nullopt when
// the file has none; a further-data record that is missing reads as empty further data.
using LettoreRecord = std::function<std::optional<QByteArray>(qint32)>;
EsitoCatena seguiCatena(qint16 primaRiga, const LettoreRecord& movbol, const LettoreRecord& clibrb);
// The same on the two files; a record of either that cannot be read, or that the file ends
// inside of, gives the file's error.
EsitoCatena leggiRighe(qint16 primaRiga, FileRecord& movbol, FileRecord& clibrb);

} // namespace ArchivioTalzo
