#pragma once

// The wine attributes an article keeps in the free fields of MG_ARTBASE, packed and unpacked
// in one place for every reader and writer.
//
//   ArticoloVino articolo;
//   if (RW_MG_ARTBASE(contesto, kLeggiAttributi, "VINO1", articolo) == 0) {
//       articolo.attributi.formato = "0,75";
//       RW_MG_ARTBASE(contesto, kScriviAttributi, "VINO1", articolo);
//   }
//   const auto [partita, giorni] = AttributiVino::leggiPartita(riga.value("des_campo_libero6"));

#include "core/DateVuote.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QVariant>

namespace AttributiVino {

inline constexpr qsizetype kLunghezzaPartita = 10;

struct PartitaInvecchiamento {
    QString partita;
    QString giorni;
};

// des_campo_libero6: the batch blank-padded and cut to 10, then the days as given.
QString partitaEGiorni(const QString& partita, const QString& giorni);
// des_campo_libero6 holding the batch alone, as given (the days dropped).
QString soloPartita(const QString& partita);
// Characters 1-10 and 11 onward, trimmed; a Null column reads batch "" and days "0".
PartitaInvecchiamento leggiPartita(const QVariant& colonna);

struct TagliAnnata {
    QString taglio1; // "07", "08" or "" for none
    QString taglio2;
    QString percentuale;
};

// des_campo_libero21: each cut code as the last two characters of "00" + code, then the
// percentage; Null when the three are empty.
QVariant tagliAnnata(const TagliAnnata& tagli);
// Characters 1-2, 3-4 and 5-7 trimmed; a cut code whose value is 0 reads "".
TagliAnnata leggiTagli(const QVariant& colonna);

// The litres of a format text: decimal comma, a point accepted too; 0 when it is not a number.
double litriFormato(const QString& formato);

} // namespace AttributiVino

// The wine attributes of an article as the window fields show them.
struct AttributiVinoArticolo {
    QString categoria;
    QString formato;
    QString lotto;
    QString partita;
    QString giorni = QStringLiteral("0");
    QString dataCertificato = kMascheraDataVuota; // "dd/mm/yyyy" or the empty box
    QString numeroCertificato;
    QString statoVino; // ind_campo_libero15, "" for none
    QString taglio1;
    QString taglio2;
    QString percentualeAnnata;

    bool operator==(const AttributiVinoArticolo&) const = default;
};

struct ArticoloVino {
    QString descrizione; // read only
    QString sottogruppo; // cod_sgrumerc, read only
    AttributiVinoArticolo attributi;
};

inline constexpr qint16 kLeggiAttributi = 0;
inline constexpr qint16 kScriviAttributi = 1;

// Mode 0 reads the article into articolo (reset first); any other mode writes its attributes
// with one UPDATE (empty category, state and date as Null, empty lot and certificate number
// as "") and marks MG_ARTBASE written. Esito 0 done, 1 no such article (nothing written),
// Esito::kErroreDb with the failure of the read or the write under kRoutineRW_MG_ARTBASE,
// unreported: a certificate date that is not a date writes nothing.
Lettura<bool> RW_MG_ARTBASE(const ContestoHost& contesto, qint16 modo, const QString& codArt,
                            ArticoloVino& articolo);
