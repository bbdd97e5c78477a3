#include "shell/FinestreAvvioModali.h"

#include "shell/Par_Conn.h"
#include "shell/Sce_Azi.h"

bool FinestreAvvioModali::mostraParConn(StatoSuite& stato) {
    Par_Conn finestra(stato, parent_);
    finestra.exec();
    return !finestra.terminaProgramma();
}

bool FinestreAvvioModali::mostraSceAzi(StatoSuite& stato) {
    Sce_Azi finestra(stato, parent_);
    finestra.exec();
    return !finestra.terminaProgramma();
}
