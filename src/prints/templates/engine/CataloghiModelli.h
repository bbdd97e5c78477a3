#pragma once

// The six field catalogues of the template merge: the value of one field code from the
// current records (held as values), unformatted; the line merge places it.

#include "hostdb/Esito.h"
#include "prints/templates/readers/RecordModelli.h"
#include "prints/templates/state/FonteCampi.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace ModelliDocumento {

using StampeDocumenti::CampoFonte;
using StampeDocumenti::FonteCampi;
using StampeDocumenti::ValoreCampo;

// A step of a code that failed: the field error report shows it, the field prints "" with
// the kind already set.
struct ErroreCampo {
    int numero = 0;
    QString descrizione;
};

// The failures of the code's reads come in their order, unreported: the run shows them before
// the field error report.
struct EsitoCatalogo {
    ValoreCampo valore;
    std::optional<ErroreCampo> errore;
    std::vector<Fallimento> fallimenti;
};

// What the row and milling catalogues read beyond the row itself.
class FontiRiga {
public:
    virtual ~FontiRiga() = default;
    // Leggi_MG_ArtBase of an article by selector (6, 8, 9, 17, 18); the failure unreported.
    virtual Lettura<QVariant> articolo(const QString& codiceArticolo, qint16 selettore) = 0;
    // Leggi_XX_TAB_ORIGINE of an oil origin by selector (6 Tp_Lav, 7 Fl_Bio); "" when missing;
    // the failure unreported.
    virtual Lettura<QString> origine(const QString& codiceOrigine, qint16 selettore) = 0;
    // The oil density, kilograms per litre with a decimal comma; the failure unreported.
    virtual Lettura<QString> densitaOlio() = 0;
};

// Codes 1-50 of an article; any other code "" with kind 0.
ValoreCampo Select_da_ARTBASE(const Articolo& articolo, int codice);
// Codes 201-235, 127-136 and 137-145 of a party; any other code "".
ValoreCampo Select_da_CA_ANAGRAFICHE(const Anagrafica& anagrafica, int codice);
// Codes 100-118 and 147-149 of a movement head.
ValoreCampo Select_da_MOVMAGT(const Testata& testata, int codice);
// Codes 51-97 of a movement row, with the zero rule (a number "0" prints blank).
EsitoCatalogo Select_da_MOVMAGR(const Riga& riga, const ParametriMvv& mvv, FontiRiga& fonti,
                                int codice);
// Codes 179-200, the milling data of a row.
EsitoCatalogo Select_da_FRANGITURA(const Riga& riga, FontiRiga& fonti, int codice);
// Codes 401-415 of the accompanying-document values of record "008".
ValoreCampo Select_da_PARMVV(const ParametriMvv& mvv, int codice);

// "Si è verificato un errore sul campo <code> della Sub <routine>.L'elaboraz.ne riprende dal
// campo successivo:" + line break + number + "-" + description.
QString testoErroreCampo(int codice, const QString& routine, const ErroreCampo& errore);

} // namespace ModelliDocumento
