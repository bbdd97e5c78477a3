#pragma once

// The fields that select the articles of a print window: the merchandise group and subgroup
// and the wine category, checked on leaving them.

#include "core/RegoleUscita.h"
#include "hostdb/ContestoHost.h"

class QLabel;
class QLineEdit;

struct CampiGruppoMerce {
    QLineEdit* gruppo;
    QLabel* dGruppo;
    QLineEdit* sGruppo;
    QLabel* dSgruppo;
};

// How leaving a field ended.
enum class UscitaCampoArticoli { Vuoto, Rifiutato, Letto };

// Leaving the group field: its code is written back trimmed. Empty: its description and the
// subgroup are cleared. Unknown: esito gets the refusal (the focus kept on the field when
// trattieni). Otherwise its description is shown and the subgroup opened.
UscitaCampoArticoli uscitaGruppoMerce(const ContestoHost& host, const CampiGruppoMerce& campi,
                                      EsitoRegola& esito, bool trattieni = true);

// Leaving the subgroup field: its code is written back trimmed and looked up within the group;
// empty, its description is cleared.
EsitoRegola uscitaSottogruppoMerce(const ContestoHost& host, const CampiGruppoMerce& campi);

// Leaving a wine category field: its code is written back trimmed. Empty: its description is
// cleared. Unknown: esito gets the refusal. Otherwise its description is shown.
UscitaCampoArticoli uscitaCategoriaVino(const ContestoHost& host, QLineEdit& campo,
                                        QLabel& descrizione, EsitoRegola& esito);
