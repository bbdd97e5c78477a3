#pragma once

// The records of the customs Interchange file: the head, the summary A, the movement records C
// and the daily guarantee records F. Fields from 5 on are followed by a TAB.
//
//   const QString a = Genera_Record_A(parametri, stato.N_Rec_C, stato.N_Rec_F);
//   RecordCInterchange recordC;  // one per run
//   const QString c = recordC.Genera_Record_C(parametri, stato, riga, TipoRecordC::I, {}, d);

#include "core/RecordTelematico.h"
#include "excise/CambioDestinazione.h"
#include "excise/register/StatoRegistroAccise.h"
#include "suitedb/ParametriAccise.h"

#include <QDate>
#include <QString>

#include <cstdint>

class Dialoghi;

enum class TipoCampoInterchange { AN, NU };

// The value trimmed and in capitals; AN left-aligned and blank-filled, NU the integer part
// zero-filled on the left; both cut to the width (NU keeps its rightmost digits). A NU value
// that is not a number shows the formatter's message and gives "".
QString Formatta_Campo(const QString& valore, TipoCampoInterchange tipo, int larghezza,
                       Dialoghi& dialoghi);

// Number text with "." brought to exactly `decimali` decimals, cut not rounded; 0 or fewer
// decimals leave it as it is.
QString Cambia_Virgola_con_Punto(const QString& numero, int decimali);

// How the Interchange file and its record file write their records: a TAB after every field,
// TAB, CR and LF of a value made blanks, "." before the decimals.
const FormaRecordTelematico& formaInterchange();

// Plain text of a number: "." for decimals, no grouping, at most 15 significant digits,
// never an exponent.
QString testoNumeroInterchange(double valore);

// A field value fit for a TAB-separated line: TAB, CR and LF become blanks.
QString valoreSenzaSeparatori(const QString& valore);

// `lunghezza` blanks; with `aCapo` the last two are CR and LF.
QString Genera_Record_Vuoto(int lunghezza, bool aCapo);

// Positions 1-28: "ALCOAV", the obliged subject's excise code, the date, the record type.
QString Genera_Record_Parte_Fissa(const ParametriAccise& parametri, const QString& dataRif,
                                  const QString& tipoRecord, Dialoghi& dialoghi);

QString Genera_Record_A(const ParametriAccise& parametri, std::int32_t nRecC, std::int32_t nRecF,
                        Dialoghi& dialoghi);

// The guarantee record of the day dtRif (yyyymmdd).
QString Genera_Record_F(const ParametriAccise& parametri, const StatoRegistroAccise& stato,
                        const QString& dtRif, Dialoghi& dialoghi);

enum class TipoRecordC { I, C, R, S };

// What record C reads of the current register row, its head, article and parties.
struct RigaInterchange {
    QDate dataMovimento;
    QString statoStampato; // printed flags of the row
    QString rifRegistro;   // year 1-4, protocol 5-14, row number 15-21
    QString serie;         // sig_serie_doc of the head
    QDate dataDocumento;   // of the head
    QString datiArc;       // ARC data of the head, 64 characters
    // Changes of destination of a returned DAA on the head: excise code 1-16, progressive 17.
    QString cambioDestinazione1;
    QString cambioDestinazione2;
    QString codiceNomenclatura;
    QString codiciAccisaNomenclatura; // des_unimis_supp: CPA 1-4, TARIC 5-6, CADD 7-10
    QString caddArticolo;             // the article's des_campo_libero2, "" when missing
    // The consignee that Sel_Sogg_Accisa names: excise code, VAT number, tax code.
    QString accisaDestinatario;
    QString pivaDestinatario;
    QString cfiscDestinatario;
    // The document type's reason field selected by N_Campo_Causale.
    QString causaleTipoDocumento;
    double litri = 0;
    double pezzi = 0;
    double formato = 0;
    int posizione = 0; // the row's position in its movement, from 1
};

// The movement records C of one run. The fixed part changes with the day: the last one is
// kept for the run.
class RecordCInterchange {
public:
    QString Genera_Record_C(const ParametriAccise& parametri, const StatoRegistroAccise& stato,
                            const RigaInterchange& riga, TipoRecordC tipo,
                            const CambioDestinazione& cambio, Dialoghi& dialoghi);

private:
    struct ParteFissa {
        QString accisa;
        QDate giorno;
        QString parte;
    } fissa_;
    // A number's text with five decimals, kept for the next record with the same value.
    class CinqueDecimali {
    public:
        const QString& testo(double valore);

    private:
        quint64 bit_ = 0;
        QString testo_;
    };
    CinqueDecimali litri_;
    CinqueDecimali formato_;
};

// The site of the depot printed: the first slot of campo_07 holding it gives the site of
// campo_08 ("001" when none); one register for all depots gives the first site.
QString sitoInterchange(const ParametriAccise& parametri, bool registroUnico,
                        const QString& deposito);

// The head of a file of numRec records (head and A included), 75 characters.
QString Genera_Record_di_TESTA(const ParametriAccise& parametri, const QString& nomeFile,
                               const QString& sito, std::int32_t numRec, Dialoghi& dialoghi);

// Month and day MMGG of sending: month 1-12 and day 1-31.
bool mmggValido(const QString& mmgg);
// The file name: trimmed user code, MMGG, ".C" and the two last digits of campo_11 + 1.
QString nomeFileInterchange(const QString& utente, const QString& mmgg, const QString& campo11);
// Today's MMGG.
QString mmggOggi(const QDate& oggi);

// The Interchange frame after the option changes: unticked, both texts empty; ticked, the
// MMGG typed (today's when blank) and the file name.
struct FrameInterchange {
    QString mmgg;
    QString nomeFile;
};
FrameInterchange Abilita_Interchange(bool richiesto, const QString& mmgg,
                                     const ParametriAccise& parametri, const QDate& oggi);
