#pragma once

// Parameter record "017": one extra heading line for each of nine registers and prints,
// campo_01 to campo_09, stored trimmed; an empty field means no extra line.
//
//   const QString riga = intestazioneAggiuntiva(suite,
//   RegistroIntestato::CaricoScaricoOlio).valore; if (!riga.isEmpty()) intestazione.prepend(riga);

#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QString>

#include <array>
#include <vector>

inline const QString kRecordIntestazioni = QStringLiteral("017");
inline constexpr int kRigheIntestazione = 9;
// The width of a field of the record.
inline constexpr int kLunghezzaIntestazione = 256;

// The field of each register, from 0 (campo_01).
enum class RegistroIntestato {
    AttivitaMolitura = 0, // RMOL
    Temperature,          // RTEM
    Sansa,                // RSAN
    AcqueVegetazione,     // RACQ
    OliveDopIgp,          // RIGP
    MovimentiCisterna,    // vessel list and movements
    CaricoScaricoOlio,    // oil load/unload register
    RiepilogoMovimenti,   // half-year movement summary
    RiepilogoClientiFornitori,
};

struct IntestazioniAggiuntive {
    std::array<QString, kRigheIntestazione> righe;
    // The fields as read, campo_10 to campo_15 written back unchanged.
    VettoreParametri letto{};

    const QString& riga(RegistroIntestato registro) const {
        return righe[static_cast<size_t>(registro)];
    }

    // The nine lines of elements 0 to 8, trimmed; the array kept.
    static IntestazioniAggiuntive decodifica(const VettoreParametri& vettore);
    // The array to write: the kept one with elements 0 to 8 the lines trimmed.
    VettoreParametri codifica() const;
};

// Reads record "017"; a missing record is not created.
Lettura<IntestazioniAggiuntive> leggiIntestazioniAggiuntive(ContestoSuite& contesto);

// Record "017" as the window opens it, and what failed on the way, in order, for the window to
// show.
struct CaricamentoIntestazioni {
    IntestazioniAggiuntive intestazioni;
    std::vector<Fallimento> fallimenti;
};

// Reads record "017", creating it empty when missing; nine empty lines when it still cannot
// be read.
CaricamentoIntestazioni caricaIntestazioniAggiuntive(ContestoSuite& contesto);

// The line of one register as stored, "" when the record is missing; the failure for the
// caller to report.
Lettura<QString> intestazioneAggiuntiva(ContestoSuite& contesto, RegistroIntestato registro);
