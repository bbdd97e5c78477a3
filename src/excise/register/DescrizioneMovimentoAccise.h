#pragma once

// The texts that describe a movement row of the excise register (Prepara_Riga_Movimento): 0 the
// status panel, 1 the rectification question, 2 the document alone, 3 the confirmation of
// A_Scelta. Line breaks are LF CR.

#include "excise/register/MovimentiRegistroAccise.h"
#include "excise/register/StatoRegistroAccise.h"
#include "hostdb/Esito.h"

#include <QSqlRecord>
#include <QString>

class CacheLetture;

// The text, with the failure of the article's read (3 only: the text then without the
// nomenclature).
Lettura<QString> Prepara_Riga_Movimento(CacheLetture& cache, const StatoRegistroAccise& stato,
                                        const TestaMovimentoAccise& testa,
                                        const RigaMovimentoAccise& riga, int tp);
