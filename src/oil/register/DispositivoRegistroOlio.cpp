/*
 * Builds the text file names of the oil prints from the end of the period, and points the print
 * state at the chosen device, storing the name there whichever device is chosen.
 */
#include "oil/register/DispositivoRegistroOlio.h"

#include "core/StatoStampa.h"
#include "oil/register/StatoRegistroOlio.h"

namespace Olio {

QString nomeFileRegistroOlio(const QString& dataFin) {
    return QStringLiteral("Reg_Olio_") + dataFin + QStringLiteral(".txt");
}

QString nomeFileRiepilogoOlio(qint16 scelta, const QString& dataFin) {
    const QString testa = scelta == kStampaRiepiloghiCliFor
                              ? QStringLiteral("Riep_Cli_For_Olio_")
                              : QStringLiteral("Riep_Movimenti_Olio_");
    return testa + dataFin + QStringLiteral(".txt");
}

void Imposta_Dispositivo_Olio(StatoStampa& stampa, qint16 dstampa, const QString& nomeFile) {
    stampa.dispositivo.Nome_File_Stampa = nomeFile;
    switch (dstampa) {
    case 0:
        stampa.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
        // Orientation and page length are set for the printer alone; the other two devices leave
        // them as they were.
        stampa.parametri.Orientamento_Stampa = QStringLiteral("2");
        stampa.parametri.Righe_Pagina = kRigheOrizzontalePredefinite;
        break;
    case 1:
        stampa.dispositivo.Dispositivo_Stampa = Dispositivo::Video;
        break;
    // Every value other than 0 and 1 ends here and prints to a file.
    default:
        stampa.dispositivo.Dispositivo_Stampa = Dispositivo::File;
        break;
    }
}

} // namespace Olio
