#pragma once

// The period of a register run, as the register windows check it before printing.
//
//   if (const auto rifiuto = PeriodoRegistro::controlla(inizio, fine)) { show rifiuto->messaggio }
//   const auto scelta = PeriodoRegistro::chiediRistampa(dialoghi);

#include "core/RegoleUscita.h"

#include <QString>

#include <optional>

namespace PeriodoRegistro {

// "dd/mm/yyyy" as yyyymmdd, and back; "" when it is not a date.
QString aaaammgg(const QString& data);
QString ggmmaaaa(const QString& data);

// An empty date or one of zeros.
bool assente(const QString& data);

// Why a period cannot be printed, and the field to go back to.
struct Rifiuto {
    QString messaggio;
    QString fuoco;
};

// Both dates (yyyymmdd) given, the end not before the start, within one year.
std::optional<Rifiuto> controlla(const QString& inizio, const QString& fine);

// The refusal of an end date before the start, as the end-date box tells it: a beep, the
// message, the focus on the box named fuoco.
EsitoRegola fineRifiutata(const QString& fuoco);

// fineRifiutata for an end date (yyyymmdd) before the start; nullopt when the end is empty,
// the start absent ("" or zeros) or the end not before the start.
std::optional<EsitoRegola> fineAnteriore(const QString& inizio, const QString& fine,
                                         const QString& fuoco);

enum class Ristampa { AncheGiaStampato, SoloNonStampato, Annulla };

// The question when the period reaches into what a final print already holds.
Ristampa chiediRistampa(Dialoghi& dialoghi);

} // namespace PeriodoRegistro
