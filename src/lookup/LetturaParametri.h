#pragma once

#include "hostdb/Esito.h"
#include "lookup/RichiestaLista.h"
#include "platform/Db.h"

class Dialoghi;

// The parameter record codRec read over vettore (which it keeps when the record is missing or
// the read fails); the failure for the caller to report.
Lettura<VettoreParametri> vettoreDelRecord(Db& azienda, Dialoghi& dialoghi, const QString& codRec,
                                           VettoreParametri vettore);
