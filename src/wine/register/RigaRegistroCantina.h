#pragma once

// The register row of a movement row that the row filter kept: its main line and
// continuation lines by the layout of the pass, the quantity for the category totals and the
// final mark. Nothing is printed or written here: the scan prints the lines and the run
// collects the totals and the mark.
//
//   const StampaRigaRegistro s = Stampa_Riga_Registro_Comm(cache, stato, passata, testa, riga,
//                                                           filtro, PMovMag);
//   if (s.errore()) return s.fallimento;         // the run reports it
//   for (const QString& linea : s.daStampare) cornice.Stampa_Riga(linea);
//   if (s.Stampato_Qualcosa) Stampato_Qualcosa = 1;
//   if (s.apporto) totali.aggiungi(*s.apporto);
//   if (s.Stato_Stampato) raccolta.statoStampato(riga, *s.Stato_Stampato);

#include "hostdb/CacheLetture.h"
#include "hostdb/Esito.h"
#include "wine/register/FiltroRigaRegistro.h"
#include "wine/register/MovimentoRegistroCantina.h"
#include "wine/register/PassataRegistroCantina.h"
#include "wine/register/StatoRegistroCantina.h"

#include <QString>
#include <QStringList>

#include <optional>

struct RigaRegistroCantina {
    qint16 esito = Esito::kTrovato; // kErroreDb: a read failed
    Fallimento fallimento;          // when errore(), unreported
    // Index 0 the main line, then the continuation lines (no fixed number).
    QStringList linee;
    // The quantity of an article row for the category totals, when it counts.
    std::optional<ApportoCategoria> apporto;
    // Run-log lines (a row of a depot not in the depot list).
    QStringList righeLog;

    bool errore() const { return esito == Esito::kErroreDb; }
};

// Builds the lines of the row by layout slot Stampa_Tutti_Dep of the window's layouts; an
// article row adds 1 to PMovMag (its row number is Ult_Riga_Def + PMovMag). filtro is what
// the row filter handed back for this row (category position, article without category,
// flags field made of zeros).
RigaRegistroCantina Prepara_Riga_RCom(CacheLetture& cache, const StatoRegistroCantina& stato,
                                      const PassataRegistro& passata, const TestataRegistro& testa,
                                      const RigaMovimentoRegistro& riga,
                                      const EsitoFiltroRiga& filtro, qint32& PMovMag);

struct StampaRigaRegistro {
    qint16 esito = Esito::kTrovato;
    Fallimento fallimento;  // when errore(), unreported
    QStringList daStampare; // the non-empty lines, none with "Stampa Solo Riepilogo"
    bool Stampato_Qualcosa = false;
    std::optional<ApportoCategoria> apporto;
    QStringList righeLog;
    // The flags field with this register's mark, in a final print.
    std::optional<QString> Stato_Stampato;

    bool errore() const { return esito == Esito::kErroreDb; }
};

// The row built, its lines to print and its final mark.
StampaRigaRegistro Stampa_Riga_Registro_Comm(CacheLetture& cache, const StatoRegistroCantina& stato,
                                             const PassataRegistro& passata,
                                             const TestataRegistro& testa,
                                             const RigaMovimentoRegistro& riga,
                                             const EsitoFiltroRiga& filtro, qint32& PMovMag);

// The lot of a movement row: for an article that manages lots, its lot row's code (with mode
// 1 followed by "-" and the lot's description when it has one), "" without a lot row; else
// the article's free field 5 with Lotto_Da_Art, else the row's lot text with Lotto_Da_Riga.
// The lot row and its description are those of the row (Cod_Lotto, Des_Lotto).
Lettura<QString> Ricerca_Lotto(CacheLetture& cache, const StatoRegistroCantina& stato, qint16 modo,
                               const RigaMovimentoRegistro& riga, const QString& lottoRiga);

// The nation of a party. Area "0" and the other fields "" when the party, its nation or a
// column is missing.
struct NazioneParte {
    QString codice;
    QString area = QStringLiteral("0");
    QString iso;
    QString uic;
    QString nome;
};
Lettura<NazioneParte> Leggi_Codice_Nazione(CacheLetture& cache, const QString& codiceParte);
