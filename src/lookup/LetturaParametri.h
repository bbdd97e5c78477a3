#pragma once

#include "lookup/RichiestaLista.h"
#include "platform/Db.h"

class Dialoghi;

// The parameter record codRec read over vettore (which it keeps when the record is missing).
VettoreParametri vettoreDelRecord(Db& azienda, Dialoghi& dialoghi, const QString& codRec,
                                  VettoreParametri vettore);
