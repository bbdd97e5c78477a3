#pragma once

// The frame the import windows share: the period, the number and series range, the parameter
// boxes' formatting and key filters, and the table of what differs between the windows.
//
//   const auto uscita = CorniceImport::uscitaDataIniziale(testoBox, QDate::currentDate());
//   regole.applica(uscita.esito); if (uscita.aaaammgg) dataIniziale = *uscita.aaaammgg;

#include "core/RegoleUscita.h"
#include "platform/ErroreFile.h"

#include <QDate>
#include <QString>

#include <optional>

class Dialoghi;
class FileLog;

namespace CorniceImport {

enum class Finestra { ImpBTz, ImpBCo, ImpFFe, ImOlwka };

// What differs between the import windows.
struct Differenze {
    QString didascalia;
    QString didascaliaParametri;
    QString versione;
    QString etichettaDataUltimo;
    QString etichettaNumeroUltimo;
    QString etichettaDaData;
    QString etichettaAData;
    QString etichettaDaNumero;
    QString etichettaANumero;
    QString nomeNumero; // "N_DDT" or "N_Fat", with "_0" and "_1"
    QString nomeAlfa;   // "Alfa_DDT" or "Alfa_Fat"
    int lunghezzaAlfa = 1;
    bool alfaVisibili = true;
    QString didascaliaVaria;
    QString suggerimentoVaria;
    QString manuale;
    QString pannello;
};
const Differenze& differenze(Finestra finestra);

// Box name of an element of a control array: "Tx_Par_Tra_9".
QString nomeElemento(const QString& matrice, int indice);

// The key filter type of parameter box indice.
qint16 tipoTastoParametro(Finestra finestra, int indice);
// The text of parameter box indice once left; lunghezzaMassima is the box's maximum length.
// The source folder (box 4) keeps its case and gets the system's separator.
QString parametroLasciato(Finestra finestra, int indice, const QString& testo,
                          int lunghezzaMassima);
// Whether parameter box indice is recoloured by the edit toggle.
bool parametroModificabile(Finestra finestra, int indice);

// The refusal of a date box whose text is no calendar date: the error report, the focus kept.
EsitoRegola dataNonValida(const QString& nomeBox);
// The date a masked box denotes, when it is one.
std::optional<QDate> dataDelBox(const QString& testo);

// A date box left: the rule's result and, when the box holds a date, that date as yyyymmdd.
struct UscitaData {
    EsitoRegola esito;
    std::optional<QString> aaaammgg;
};
UscitaData uscitaDataIniziale(Finestra finestra, const QString& testo, const QDate& oggi);
// dataIniziale: the start date text (yyyymmdd) as the window keeps it.
UscitaData uscitaDataFinale(Finestra finestra, const QString& testo, const QString& testoIniziale,
                            const QString& dataIniziale, const QDate& oggi);

// A number box (indice 0 or 1) left, with the texts of both boxes.
EsitoRegola uscitaNumero(Finestra finestra, int indice, const QString& primo,
                         const QString& ultimo);
// An alphanumeric box (indice 0 or 1) left, with the texts of both boxes.
EsitoRegola uscitaAlfa(Finestra finestra, int indice, const QString& primo, const QString& ultimo);

// No run without its log: the message that stops a run, before it posts anything, when its
// log cannot be created (a link under its name, a folder that refuses it). It names the log and
// the system's reason.
QString logNonCreato(const ErroreFile& errore);
// The log of a run closed; a line or the closing that failed is shown (critical, titolo).
void chiudiLog(FileLog& log, Dialoghi& dialoghi, const QString& titolo);

} // namespace CorniceImport
