#pragma once

// The yearly totals of the bottling register per bottle format, depot and year
// (XX_PRO_FORMATI): bottles loaded and unloaded and litres of waste as printed in final.
//
//   auto riga = Leggi_XX_PRO_FORMATI(azienda, {"000,75000", "001", 2024});
//   Scrive_su_XX_PRO_FORMATI(azienda, 1, chiave, {1600, 600, 0});   // inserts when missing
//   auto anno = Leggi_Esercizio_XX_PRO_FORMATI(azienda, 2024, "001"); // "" every depot
//   auto formati = Leggi_Deposito_XX_PRO_FORMATI(azienda, 2024, "001"); // by format code
//   SommaFormati somma(azienda); somma.aggiungi(chiave, {10, 0, 0});  // inserts when missing

#include "hostdb/Esito.h"
#include "platform/Db.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

struct ChiaveFormato {
    QString cod_for;
    QString cod_dep;
    qint32 num_esercizio = 0;

    bool operator==(const ChiaveFormato&) const = default;
};
size_t qHash(const ChiaveFormato& chiave, size_t seed = 0);

struct RigaFormato {
    double qta_carichi = 0;
    double qta_scarichi = 0;
    double qta_sfridi = 0; // litres: never part of the balance

    double saldo() const { return qta_carichi - qta_scarichi; }
    bool operator==(const RigaFormato&) const = default;
};

// The readers give their failure under kRoutineLeggiFormati, unreported.
inline const QString kRoutineLeggiFormati = QStringLiteral("Leggi_XX_PRO_FORMATI");
// The stored row of the key (a Null quantity reads 0); not found when there is none.
Lettura<RigaFormato> Leggi_XX_PRO_FORMATI(Db& azienda, const ChiaveFormato& chiave);

// Mode 0 inserts the row; any other mode sets the three quantities of the row and inserts it
// when it is missing. A failure is returned.
DbError Scrive_su_XX_PRO_FORMATI(Db& azienda, qint16 modo, const ChiaveFormato& chiave,
                                 const RigaFormato& quantita);

struct RigaFormatoAnno {
    QString cod_for;
    QString cod_dep;
    RigaFormato quantita;
};
// The stored rows of a year, of one depot or of every depot (""), by format code and then by
// depot code.
Lettura<QList<RigaFormatoAnno>> Leggi_Esercizio_XX_PRO_FORMATI(Db& azienda, qint32 anno,
                                                               const QString& deposito);

// The stored rows of one depot and year, by format code (the first row of a code when there
// are several), in one read; none after a failure.
Lettura<QHash<QString, RigaFormato>> Leggi_Deposito_XX_PRO_FORMATI(Db& azienda, qint32 anno,
                                                                   const QString& deposito);

// Adds quantities to the stored rows (a Null quantity counts 0), inserting a row when it is
// missing; its two statements prepared once. A failure is returned.
class SommaFormati {
public:
    explicit SommaFormati(Db& azienda) : azienda_(azienda) {}
    DbError aggiungi(const ChiaveFormato& chiave, const RigaFormato& quantita);

private:
    Db& azienda_;
    std::optional<IstruzionePreparata> aggiorna_;
    std::optional<IstruzionePreparata> inserisci_;
};
