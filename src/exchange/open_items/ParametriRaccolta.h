#pragma once

// Record "002" of XX_PAR_EXPORT, the parameters of the open-items collection, in named fields.
//
//   ParametriRaccolta p = ParametriRaccolta::decodifica(vettore);   // code lists padded to 30
//   p.nazioni[0] = "IT";  VettoreParametri v{};  p.codifica(v);       // "IT" + 27 blanks

#include "core/ParametriCondivisi.h"
#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

inline const QString kRecordRaccolta = QStringLiteral("002");
inline const QString kTitoloEx_Vaspe = QStringLiteral("Raccolta dati programma Quenlo da Q/");

struct ParametriRaccolta {
    static constexpr int kCodici = 10; // slots of a code list
    static constexpr int kLarghezzaCodice = 3;
    static constexpr int kLarghezzaLista = kCodici * kLarghezzaCodice;
    using ListaCodici = std::array<QString, kCodici>;

    QString descrizione = QStringLiteral("Raccolta Dati Program.Quenlo"); // campo_01
    QString dataUltima;                                                   // campo_02
    QString numeroUltima;                                                 // campo_03
    QString cartella;                                                     // campo_04
    // campo_05 to campo_08: customers, movements, payment codes, causals.
    std::array<QString, 4> nomiFile{QStringLiteral("ANAGRA"), QStringLiteral("MOVIME"),
                                    QStringLiteral("PAGAME"), QStringLiteral("CAUCON")};
    ListaCodici nazioni{QStringLiteral("000")}; // campo_09
    ListaCodici apertura{};                     // campo_10
    ListaCodici chiusura{};                     // campo_11
    QString separatore = QStringLiteral("|");   // campo_12
    std::array<QString, 3> liberi{};            // campo_13 to campo_15, kept as read

    // From the array as Leggi_XX_PAR_EXPORT fills it: each code list padded to 30 characters
    // and cut into its ten slots, blanks kept.
    static ParametriRaccolta decodifica(const VettoreParametri& vettore);
    // Into elements 1 to 15; each code cut or padded to three characters, a list always 30.
    void codifica(VettoreParametri& vettore) const;

    // A code list as stored: the slots cut or padded to three characters and joined.
    static QString listaInCampo(const ListaCodici& lista);
    // The ten slots of a stored list, padded to 30 characters first.
    static ListaCodici listaDaCampo(const QString& campo);
};

// The record as the window opens it: XX_PAR_EXPORT created when missing, a missing record
// inserted with its defaults (campo_02 to campo_04 empty, Null where it has no default), each
// then read once more. The failure for the window to report when it still cannot be read.
Lettura<ParametriRaccolta> apriParametriRaccolta(ContestoSuite& contesto);

// Writes the record from the window's copy with mode 1; the failure for the caller to report
// under kRoutineScriveExport.
DbError salvaParametriRaccolta(Db& azienda, const ParametriRaccolta& parametri);

// The window's own readers, apart from the readers of the same names of other windows.
namespace LettureEx_Vaspe {
// The causal's des_caucon in any chart; Esito 1 when CA_CAUCON has no such code.
Lettura<QString> Leggi_CA_CAUCON(const ContestoHost& host, const QString& causale);
} // namespace LettureEx_Vaspe

// The checks of "&Salva" on the boxes' texts, in order: the message and the box of the first
// that fails (0 when all pass). nomi: the texts of boxes 1 to 39 by number (0 unused).
struct ControlloRaccolta {
    int casella = 0;
    QString messaggio;
};
ControlloRaccolta controllaParametriRaccolta(const std::array<QString, 40>& testi);
