#pragma once

// The telematic values of the cellar register, taken from records "030" and "031".
//
//   const auto letti = leggiValoriTelematiciRegistro(suite, stato.Nome_File_Export);
//   riporta(suite, letti.fallimenti);
//   const ValoriTelematiciRegistro& valori = letti.valori;
//   if (valori.Stampa_Tutti_Dep) ...;  // one register for all depots
//   apri(valori.percorsiFile[0]);      // folder + "MGMOVMAG.CSV"

#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriExportVino.h"

#include <QString>

#include <array>
#include <vector>

struct ValoriTelematiciRegistro {
    qint16 N_Dep_Export = 0; // depot rows with a code
    QString Cod_CUAA;
    QString Cli_Cons_Finali;
    QString Sep_Export;
    QString Path_Export;                              // as stored
    std::array<QString, 6> Dep_Export;                // rows 1 to 6, three characters as stored
    std::array<QString, 6> Stab_Export;               // rows 1 to 6, trimmed
    std::array<std::array<QString, 6>, 2> Prg_Export; // flow 1 operations, flow 2 parties
    qint16 Genera_Files = 0;                          // option 1
    std::array<qint16, 3> Opz_Export{};               // options 2 to 4
    std::array<QString, 5> Gruppi_Merc;               // record "031": group and four subgroups
    std::array<QString, 6> Doc_Esclusi_Export;
    std::array<QString, 6> Cat_Escluse_Export;
    bool Stampa_Tutti_Dep = false;       // more than one depot, all of one establishment
    std::array<QString, 5> percorsiFile; // the folder joined to each name + ".CSV"
};

ValoriTelematiciRegistro valoriTelematiciRegistro(const ParametriTelematiciVino& invio,
                                                  const ParametriArticoliVino& articoli,
                                                  const std::array<QString, 5>& nomiFile);

struct LetturaValoriTelematici {
    ValoriTelematiciRegistro valori;
    // The failed reads in order (each leaves its record's values blank), for the window to
    // show.
    std::vector<Fallimento> fallimenti;
};

// Reads both records; a missing record (or table) gives blank values. Shows nothing.
LetturaValoriTelematici leggiValoriTelematiciRegistro(ContestoSuite& contesto,
                                                      const std::array<QString, 5>& nomiFile);
