#pragma once

// The folders and files of the excise telematic run: P/ALCOAV holds the Interchange file and
// the W-DAA files, P/ALCOAV/TMP the record file the scan appends to (P the folder of the
// parameters).
//
//   if (Verifica_Esistenza_Path_Archivi(0, nome, parametri, stato, dialoghi, titolo) == 1)
//       return;   // the user was told
//   FileTelematico temporaneo(stato.Nome_File_Tmp);   // kept for the scan
//   Scrivi_Record_Tmp(temporaneo, record, dialoghi);
//
// The register run hands the files of P/ALCOAV over whole (ConsegnaFile): it makes the folders
// and asks its question first, then takes the folder and prepares the files under temporary
// names:
//   if (creaCartelleInterchange(parametri, dialoghi, titolo) == 1) return;
//   if (chiediSovrascritturaInterchange(nome, parametri, dialoghi) == 1) return;
//   auto consegna = ...{kEsportazioneAccise, ..., cartellaInterchange(parametri),
//                       nomiFileAccise(nome, interchange), definitiva}...;
//   Verifica_Esistenza_Path_Archivi(0, nome, parametri, stato, dialoghi, titolo, consegna.get());

#include "core/RecordTelematico.h"
#include "excise/register/StatoRegistroAccise.h"
#include "suitedb/ParametriAccise.h"

#include <QString>

#include <cstdint>

class ConsegnaFile;
class Dialoghi;

// The run's name in the record of the deliveries in progress.
inline const QString kEsportazioneAccise = QStringLiteral("REGISTRO_ACCISE");

inline const QString kCartellaInterchange = QStringLiteral("ALCOAV");
inline const QString kCartellaTemporanea = QStringLiteral("TMP");

// Where a file of the run lies: the folder of the parameters, "ALCOAV", the name.
QString percorsoInterchange(const ParametriAccise& parametri, const QString& nome);

// The folder of the files handed over: that of the parameters, "ALCOAV".
QString cartellaInterchange(const ParametriAccise& parametri);
// The names of the files the run may write there: the three W-DAA files and, when asked, the
// Interchange file.
QStringList nomiFileAccise(const QString& nomeInterchange, bool interchange);

// Creates the folders P, P/ALCOAV and P/ALCOAV/TMP. 1 tells the caller to stop (told), else 0.
int creaCartelleInterchange(const ParametriAccise& parametri, Dialoghi& dialoghi,
                            const QString& titolo);
// The question before an existing Interchange file is replaced; 1 for No, else 0.
int chiediSovrascritturaInterchange(const QString& nomeInterchange,
                                    const ParametriAccise& parametri, Dialoghi& dialoghi);

// Creates the folders; kind 0 prepares the Interchange file nomeInterchange (the overwrite
// question) and empties its record file, kind 1 deletes the three W-DAA files. The paths go
// into stato: Nome_File_Export, and File_Scritti where the run writes them. With a delivery
// (consegna) the files are made under its temporary names, the previous ones staying until it
// replaces them, and the question is not asked (the run asked it before taking the folder).
// 1 tells the caller to stop (the user was told), else 0.
int Verifica_Esistenza_Path_Archivi(int tp, const QString& nomeInterchange,
                                    const ParametriAccise& parametri, StatoRegistroAccise& stato,
                                    Dialoghi& dialoghi, const QString& titolo,
                                    const ConsegnaFile* consegna = nullptr);

// Appends one line to the record file; a failure is reported.
void Scrivi_Record_Tmp(FileTelematico& file, const QString& riga, Dialoghi& dialoghi);
// Reports a failure of the record file as Scrivi_Record_Tmp does.
void riportaRecordTmp(const ErroreFile& errore, Dialoghi& dialoghi);

// The Interchange file: the head, record A, then the lines of the record file in order.
void Scrive_File_Interschange(const ParametriAccise& parametri, const StatoRegistroAccise& stato,
                              const QString& nomeInterchange, const QString& sito,
                              Dialoghi& dialoghi);
