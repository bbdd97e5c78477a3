#pragma once

// The mark of a journal entry (CG_PRINOTAT, by prg_prinota) sent on to the accounting:
// flg_trasf_coge 1.

#include "core/MarcaturaInvio.h"

MarcaturaInvio::Marca marcaTrasferimentoCoge();
