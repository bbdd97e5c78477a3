#include "oil/register/DispositivoRegistroOlio.h"

#include "core/StatoStampa.h"

namespace Olio {

void Imposta_Dispositivo_Olio(StatoStampa& stampa, qint16 dstampa, const QString& dataFin) {
    stampa.dispositivo.Nome_File_Stampa =
        QStringLiteral("Reg_Olio_") + dataFin + QStringLiteral(".txt");
    switch (dstampa) {
    case 0:
        stampa.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
        stampa.parametri.Orientamento_Stampa = QStringLiteral("2");
        stampa.parametri.Righe_Pagina = kRigheOrizzontalePredefinite;
        break;
    case 1:
        stampa.dispositivo.Dispositivo_Stampa = Dispositivo::Video;
        break;
    default:
        stampa.dispositivo.Dispositivo_Stampa = Dispositivo::File;
        break;
    }
}

} // namespace Olio
