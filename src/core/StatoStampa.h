#pragma once

#include "core/ParametriStampante.h"
#include "platform/ErroreFile.h"
#include "platform/Stampante.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class ApriFinestre;
class Desktop;
class Dialoghi;
class QLabel;
class QTemporaryDir;

inline const QString kFinestraFrmlstamp = QStringLiteral("Frmlstamp");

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
    // The print's own name, which the save dialog of devices 3 and 4 proposes and the printer
    // gives its document: set by the print before it opens the device, taken by the opening
    // (no print gets another's).
    QString Nome_File_Stampa;
    QString Percorso_File_Temp; // [AMBIENTE] PATH_FILE_TEMP, read when the viewer opens
    // The open file of devices 2 to 4: the viewer file, the text file, or the text that becomes
    // the workbook. A window that closes the device by itself uses this path.
    QString Path_File_Dispositivo;
    QString Ultima_Riga_Stampata;
    QString File_Cartella_Lavoro; // device 4: the workbook made at closing
    QString File_Scelto;          // device 4: the name chosen in the save dialog

    // The PDF files the printer wrote for this output (the PDF printer of a machine without
    // printers), named to the user when the output closes.
    QStringList pdfScritti;

    std::unique_ptr<QFile> file;
    bool righePerse = false;   // a line of this output could not be written
    bool righeScritte = false; // a line of this output was written
};

// The printing state of the suite: printer settings, output device, the printer object and the
// windows the printing procedures show. One per run, held by StatoSuite; printing windows
// receive it by reference.
struct StatoStampa {
    StatoStampa(Dialoghi& dialoghi, Desktop& desktop, QString fileImpostazioni);
    ~StatoStampa();
    StatoStampa(const StatoStampa&) = delete;
    StatoStampa& operator=(const StatoStampa&) = delete;

    Dialoghi& dialoghi;
    const QString fileImpostazioni;

    ParametriStampante parametri;
    StatoDispositivo dispositivo;

    Desktop& desktop;
    // Opens the printer settings window (Frmlstamp) when the printing procedures need it;
    // the main window sets it when it starts.
    ApriFinestre* finestre = nullptr;
    // Shows the viewer on a file; FrmVideo when empty (tests replace it).
    std::function<void(const QString& fileVideo)> mostraVideo;

    // The platform printer (Qt's unless replaced).
    Stampante& stampante();
    void usaStampante(std::unique_ptr<Stampante> stampante);

    // A folder of this user with a unique name, for the run's temporary files (removed at the
    // end of the run); "" when it cannot be made, with the reason in erroreCartellaTemporanea().
    QString cartellaTemporanea();
    const std::optional<ErroreFile>& erroreCartellaTemporanea() const {
        return erroreCartellaTemporanea_;
    }

private:
    std::unique_ptr<Stampante> stampante_;
    std::unique_ptr<QTemporaryDir> cartellaTemporanea_;
    std::optional<ErroreFile> erroreCartellaTemporanea_;
};

// Shows the printer settings window modally through the window opener.
void mostraFrmlstamp(StatoStampa& stato);

// The stored printer key; didascalia gets "<name> su <port>". Asks for a printer through the
// printer settings window while none is stored and installed; sets the printer up once a run.
QString Scelta_Stampante(StatoStampa& stato, QString& didascalia);

// The printer settings window, then the stored printer: its caption into nomeStampante and its
// settings read again, also when the window was left without confirming.
void cambiaStampante(StatoStampa& stato, QLabel& nomeStampante);
