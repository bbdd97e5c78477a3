#pragma once

// The question after a failed step on the telematic files or their folders, and the refusal of
// a part of their path taken from data.

#include "platform/ErroreFile.h"

#include <QString>

#include <functional>
#include <optional>

class Dialoghi;

// How riprovaSuDisco tells a failure it has no question for: with the system's report, or as
// the record files do, naming the number and going on with the next step.
enum class AltroErroreDisco { Riporto, RigaSuccessiva };

// A protected or full disk, a device not ready or a bad file name asks Retry or Cancel (true:
// try again); any other failure is told, with a beep, and ends the step. nonPronto, when given,
// is the question for a device not ready ("Inserire il disco nell' unità A" otherwise).
bool riprovaSuDisco(const ErroreFile& errore, Dialoghi& dialoghi, const QString& titolo,
                    AltroErroreDisco altro = AltroErroreDisco::Riporto,
                    const QString& nonPronto = QString());

// A part of a path taken from data (parteDiPercorsoValida) that would lead into another folder
// is told, naming what it is ("codice deposito") and the value: false, and the caller stops
// before anything is written. true when the part is valid.
bool parteDiPercorsoAmmessa(const QString& parte, const QString& cosa, Dialoghi& dialoghi,
                            const QString& titolo);

// The last level of a folder made when missing (the folder above it must be there): nullopt
// when the folder is there now; PercorsoMancante when the folder above it is missing.
std::optional<ErroreFile> creaCartellaUnLivello(const QString& cartella);

// A step tried until it passes or the user cancels at riprovaSuDisco's question: true when it
// passed.
bool passoRiprovato(Dialoghi& dialoghi, const QString& titolo,
                    const std::function<std::optional<ErroreFile>()>& passo,
                    AltroErroreDisco altro = AltroErroreDisco::Riporto);

// Why a path cannot be reached; nullopt when it is there (the disk's answer is
// ErroreFile::seManca).
using SondaPercorso = std::function<std::optional<ErroreFile>(const QString&)>;

// A path looked at by sonda until it is there: true then. A missing file or folder is told with
// mancante and gives false; any other failure asks riprovaSuDisco's question.
bool presenteRiprovando(const QString& percorso, const QString& mancante, Dialoghi& dialoghi,
                        const QString& titolo, const SondaPercorso& sonda);
