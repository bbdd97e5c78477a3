#pragma once

#include "platform/Stampante.h"
#include "shell/ParametriStampante.h"

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class Dialoghi;
class QTemporaryDir;

// Values of Dispositivo_Stampa.
namespace Dispositivo {
inline constexpr qint16 Nessuno = 0;
inline constexpr qint16 Stampa = 1; // the printer
inline constexpr qint16 Video = 2;
inline constexpr qint16 File = 3;
inline constexpr qint16 Excel = 4;
} // namespace Dispositivo

// The output device: which one the printing window chose and the file it writes.
struct StatoDispositivo {
    qint16 Dispositivo_Stampa = Dispositivo::Nessuno;
    QString Nome_File_Stampa;   // name proposed by the save dialog of devices 3 and 4
    QString Percorso_File_Temp; // [AMBIENTE] PATH_FILE_TEMP, read when the viewer opens
    // The open file of devices 2 to 4: the viewer file, the text file, or the text that becomes
    // the workbook. A window that closes the device by itself uses this path.
    QString Path_File_Dispositivo;
    QString Ultima_Riga_Stampata;
    QString File_Cartella_Lavoro; // device 4: the workbook made at closing
    QString File_Scelto;          // device 4: the name chosen in the save dialog

    std::unique_ptr<QFile> file;
    std::optional<QString> tipoCarattereDaRipristinare; // after a normal-font print
};

// The printing state of the suite: printer settings, output device, the printer object and the
// windows the printing procedures show. One per run, held by StatoSuite; printing windows
// receive it by reference.
struct StatoStampa {
    StatoStampa(Dialoghi& dialoghi, QString fileImpostazioni);
    ~StatoStampa();
    StatoStampa(const StatoStampa&) = delete;
    StatoStampa& operator=(const StatoStampa&) = delete;

    Dialoghi& dialoghi;
    const QString fileImpostazioni;

    ParametriStampante parametri;
    StatoDispositivo dispositivo;

    // Frmlstamp shown modally, and the viewer shown on a file; tests replace them.
    std::function<void(StatoStampa&)> mostraFrmlstamp;
    std::function<void(StatoStampa&, const QString& fileVideo)> mostraVideo;

    // The platform printer (Qt's unless replaced).
    Stampante& stampante();
    void usaStampante(std::unique_ptr<Stampante> stampante);

    // A folder of this user with a unique name, for the run's temporary files (removed at the
    // end of the run); "" when it cannot be made.
    QString cartellaTemporanea();

private:
    std::unique_ptr<Stampante> stampante_;
    std::unique_ptr<QTemporaryDir> cartellaTemporanea_;
};

// Opens the device of Dispositivo_Stampa for lines of larghezzaRiga characters: 0 open (or no
// device), -1 not opened or cancelled.
qint16 Init_Dispositivo(StatoStampa& stato, qint16 larghezzaRiga);

// Writes one line on the open device. The page breaks are the printing window's.
std::optional<ErroreStampa> Scrive_Riga_Dispositivo(StatoStampa& stato, const QString& riga);

// Ends the printer document, shows the viewer, closes the text file or makes the workbook.
void chiudi_dispositivo(StatoStampa& stato);
