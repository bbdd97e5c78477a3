#pragma once

// The line merge of templates: each placeholder of a line becomes the value of its field,
// laid into its width; text-template lines are classified and written to the output device.

#include "prints/templates/state/ContestoFusione.h"
#include "prints/templates/state/FonteCampi.h"

#include <QString>

namespace StampeDocumenti {

// Handles one template line. RTF template: riga comes back merged. Text template: a comment
// is dropped, a printer command carried out, a sheet control line prompts (line 1 on the
// printer), any other line is merged, written to the device and kept in the page buffer.
void Tratta_Riga_Documento(AmbienteFusione& ambiente, QString& riga, const QString& Des_Doc);

// Merges one line: every placeholder replaced by its placed value.
void Toglie_Cancelletti(AmbienteFusione& ambiente, const QString& riga, QString& unita,
                        const QString& Des_Doc);

// Resolves one placeholder: testo holds the merged line so far on entry and the placed value
// on return (RTF-escaped in an RTF template). codice may be renumbered.
void Prepara_Riga_Documenti(AmbienteFusione& ambiente, int& codice, int larghezza, QString& testo,
                            const QString& Des_Doc);

// Codes 174 to 178 out of the 95-character special-input record.
void Input_Speciale_AM(int codice, const QString& record, QString& valore);

// Month name of 1 to 12; any other number leaves testo as it was.
void Leggi_Mese(int mese, QString& testo);

// What the reads of a field of the source could not do shown, in order (its failures, then its
// field error report), before the merge places the field's value.
void mostraCampo(const CampoFonte& campo, Dialoghi& dialoghi);

// The value laid into the width: kind 2 with automatic decimals (0) takes those it has after
// its first "," (at least 2), then FormattaStringa.
QString collocaValore(const ValoreCampo& valore, int larghezza, Dialoghi& dialoghi);

// A value placed into an RTF document: "\", "{" and "}" escaped.
QString testoRtf(const QString& testo);

} // namespace StampeDocumenti
