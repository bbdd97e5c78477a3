#pragma once

// The acquisition of a terminal's document file: each DDT of kind 1, 2 or 9 posted as a host
// DDT whole in one transaction, or not at all.
//
//   StatoAcquisizione stato; stato.tipiDocumento = {campo_05, campo_06, campo_07};
//   stato.terminali = the codes of Ter_Sel;
//   FileLog log(cartellaTemp, kLogAcquisizione);
//   Importa_Documenti(host, stato, percorso, log, dialoghi, titolo, pannello);
//   if (stato.Doc_Acquisiti != 0) Scrive_Progr_su_TAB_TERMINALI(...);

#include "platform/FileLog.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class Dialoghi;
struct ContestoHost;

inline const QString kLogAcquisizione = QStringLiteral("File_da_Terminale.log");

struct StatoAcquisizione {
    // Host document types of the DDT of kind 1, of kind 2 and of the return DDT.
    std::array<QString, 3> tipiDocumento{};
    QStringList terminali; // the terminals the window lists
    QString Terminale;     // set from the file
    std::array<QString, 10> Dati_Terminale{};
    // Lb_DDT(0) to Lb_DDT(5): number, series, date of the last DDT of type 1, then of type 2.
    std::array<QString, 6> Lb_DDT{};
    qint16 Doc_Acquisiti = 0;
    qint16 Doc_Scartati = 0;
    bool terminaleTrovato = false; // the file named a listed terminal
};

// Reads the file and posts its documents, asking and telling through dialoghi (titolo: the
// window's caption); each discarded document gets a line in log. pannello shows the progress.
void Importa_Documenti(const ContestoHost& contesto, StatoAcquisizione& stato,
                       const QString& percorso, FileLog& log, Dialoghi& dialoghi,
                       const QString& titolo,
                       const std::function<void(const QString&)>& pannello = {});
