#pragma once

// The preparation of a terminal's master data: the folder check, then the eleven files in the
// order the terminal loads them and the marker file holding "Fine".
//
//   if (Verifica_Esistenza_Files_Origine(disco, cartella, dialoghi, titolo) == 1) return;
//   preparaDatiTerminale(host, cartella, "001", listino, [](const QString& t) { panel(t); });

#include <QString>
#include <QStringList>

#include <functional>

class Dialoghi;
class DiscoRecord;
struct ContestoHost;

// The names of the eleven files of a terminal, in the order they are written, then the marker.
QStringList fileDatiTerminale(const QString& terminale);
QString fileFineTerminale(const QString& terminale);

// Creates the folder (one level; an existing one is no failure). A missing parent path, or an
// empty folder, stops with "Il percorso indicato <...> non è corretto o non esiste. ..."; a
// device not ready, a full or protected disk asks Retry or Cancel, Cancel stopping; any other
// failure is told and the check goes on. 0 go on, 1 stop.
qint16 Verifica_Esistenza_Files_Origine(DiscoRecord& disco, const QString& cartella,
                                        Dialoghi& dialoghi, const QString& titolo);

// Writes the files of the terminal into the folder, each whatever happened to the one before,
// then the marker (an earlier one replaced). pannello gets "Elaborazione file " and each name
// before its file is written. listinoSconti is the price list with discounts.
void preparaDatiTerminale(const ContestoHost& host, const QString& cartella,
                          const QString& terminale, const QString& listinoSconti,
                          const std::function<void(const QString&)>& pannello);
