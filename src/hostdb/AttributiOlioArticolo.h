#pragma once

// The oil attributes an article keeps in the free fields of MG_ARTBASE, packed and unpacked
// in one place for every reader and writer: des_campo_libero19 holds the origin and the
// vessel (15 + 15 characters), des_campo_libero20 the vintage (four characters, "0000" for
// none) followed by the certificate number; dat_campo_libero12 is the certificate date.
//
//   Olio::ArticoloOlio articolo;
//   if (Olio::RW_MG_ARTBASE(contesto, Olio::kLeggiAttributi, "OLIO1", articolo) !=
//           Esito::kErroreDb && articolo.esiste) {
//       articolo.attributi.origine = "ITA01";
//       Olio::RW_MG_ARTBASE(contesto, Olio::kScriviAttributi, "OLIO1", articolo);
//   }
//   const auto [origine, recipiente, presente] =
//       AttributiOlio::leggiOrigineRecipiente(riga.value("des_campo_libero19"));

#include "core/DateVuote.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace AttributiOlio {

inline constexpr qsizetype kLunghezzaCodice = 15;
inline constexpr qsizetype kLunghezzaAnnata = 4;
inline const QString kAnnataAssente = QStringLiteral("0000");
// Number of the free field that holds origin and vessel.
inline constexpr int kCampoLiberoOrigine = 19;

struct OrigineRecipiente {
    QString origine;
    QString recipiente;
    bool presente = false; // the column held something (not Null, not "")
};

// des_campo_libero19: each code blank-padded and cut to 15, always 30 characters.
QString origineRecipiente(const QString& origine, const QString& recipiente);
// Characters 1-15 and 16-30, each trimmed; Null or "" reads neither, not present.
OrigineRecipiente leggiOrigineRecipiente(const QVariant& colonna);

struct AnnataCertificato {
    QString annata; // "" when the stored year's value is 0
    QString numero; // from character 5 on, as stored
};

// des_campo_libero20: the vintage, or "0000" when empty, followed by the number.
QString annataCertificato(const QString& annata, const QString& numero);
// nullopt for a Null column.
std::optional<AnnataCertificato> leggiAnnataCertificato(const QVariant& colonna);

// dat_campo_libero12 from the date box: Null for the empty box, the date of a complete
// "dd/mm/yyyy" text; nullopt for any other text.
std::optional<QVariant> dataCertificato(const QString& testo);
// The stored date as "dd/mm/yyyy", the empty box for Null.
QString leggiDataCertificato(const QVariant& colonna);

} // namespace AttributiOlio

namespace Olio {

// The oil attributes of an article as the window's fields show them.
struct AttributiOlioArticolo {
    QString origine;
    QString recipiente;
    QString formato;
    QString lotto;
    qint16 nonEtichettato = 0;
    QString annata;
    QString dataCertificato = kMascheraDataVuota; // "dd/mm/yyyy" or the empty box
    QString numeroCertificato;

    bool operator==(const AttributiOlioArticolo&) const = default;
};

struct ArticoloOlio {
    bool esiste = false; // read: the article was found
    QString descrizione; // read only
    QString unitaMisura; // cod_um, read only
    QString sottogruppo; // cod_sgrumerc, read only
    AttributiOlioArticolo attributi;
};

inline constexpr qint16 kLeggiAttributi = 0;
inline constexpr qint16 kScriviAttributi = 1;

// Mode 0 reads: description, unit, subgroup, origin, vessel, format, lot and flag reset
// first; vintage and certificate number keep the caller's values when des_campo_libero20 is
// Null. Result 1 when no article has the code, also when the article stores no origin and
// vessel (its other values read; esiste tells the two apart).
// Any other mode writes the six columns with one UPDATE, then marks MG_ARTBASE written.
// Result 1 when no article has the code (nothing written); a certificate date that is no
// date, or a failed statement, writes nothing and gives Esito::kErroreDb with the failure
// under kRoutineRW_MG_ARTBASE, unreported; so does a failed read.
Lettura<bool> RW_MG_ARTBASE(const ContestoHost& contesto, qint16 modo, const QString& codArt,
                            ArticoloOlio& articolo);

} // namespace Olio
