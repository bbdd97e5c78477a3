#pragma once

// The texts that describe a movement row of the excise register (Prepara_Riga_Movimento): 0 the
// status panel, 1 the rectification question, 2 the document alone, 3 the confirmation of
// A_Scelta. Line breaks are LF CR.

#include "excise/register/MovimentiRegistroAccise.h"
#include "excise/register/StatoRegistroAccise.h"

#include <QSqlRecord>
#include <QString>

class CacheLetture;

QString Prepara_Riga_Movimento(CacheLetture& cache, const StatoRegistroAccise& stato,
                               const TestaMovimentoAccise& testa, const RigaMovimentoAccise& riga,
                               int tp);
