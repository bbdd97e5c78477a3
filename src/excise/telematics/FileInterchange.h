#pragma once

// The folders and files of the excise telematic run: P/ALCOAV holds the Interchange file and
// the W-DAA files, P/ALCOAV/TMP the record file the scan appends to (P the folder of the
// parameters).
//
//   if (Verifica_Esistenza_Path_Archivi(0, nome, parametri, stato, dialoghi, titolo) == 1)
//       return;   // the user was told
//   FileTelematico temporaneo(stato.Nome_File_Tmp);   // kept for the scan
//   Scrivi_Record_Tmp(temporaneo, record, dialoghi);

#include "core/RecordTelematico.h"
#include "excise/register/StatoRegistroAccise.h"
#include "suitedb/ParametriAccise.h"

#include <QString>

#include <cstdint>

class Dialoghi;

inline const QString kCartellaInterchange = QStringLiteral("ALCOAV");
inline const QString kCartellaTemporanea = QStringLiteral("TMP");

// Where a file of the run lies: the folder of the parameters, "ALCOAV", the name.
QString percorsoInterchange(const ParametriAccise& parametri, const QString& nome);

// Creates the folders; kind 0 prepares the Interchange file nomeInterchange (the overwrite
// question) and empties its record file, kind 1 deletes the three W-DAA files. The paths go
// into stato. 1 tells the caller to stop (the user was told), else 0.
int Verifica_Esistenza_Path_Archivi(int tp, const QString& nomeInterchange,
                                    const ParametriAccise& parametri, StatoRegistroAccise& stato,
                                    Dialoghi& dialoghi, const QString& titolo);

// Appends one line to the record file; a failure is reported.
void Scrivi_Record_Tmp(FileTelematico& file, const QString& riga, Dialoghi& dialoghi);
// Reports a failure of the record file as Scrivi_Record_Tmp does.
void riportaRecordTmp(const ErroreFile& errore, Dialoghi& dialoghi);

// The Interchange file: the head, record A, then the lines of the record file in order.
void Scrive_File_Interschange(const ParametriAccise& parametri, const StatoRegistroAccise& stato,
                              const QString& nomeInterchange, const QString& sito,
                              Dialoghi& dialoghi);
