#pragma once

// One document from a template, line by line through the line merge: text templates go to
// the run's output device; an RTF template becomes a document file of the documents folder,
// opened with the desktop's program.

#include "prints/templates/state/ContestoFusione.h"

#include <QString>
#include <QtGlobal>

namespace StampeDocumenti {

// One document of a template without row block. Salta out: 0 done, 1 template missing,
// 2 stop the run.
void Doc_No_Par_999(AmbienteFusione& ambiente, qint16& Salta, const QString& Cod_Riferimento,
                    const QString& Des_Doc);
// The one document of a template with row block; Des_Doc names it in the messages only.
void Doc_Si_Par_999(AmbienteFusione& ambiente, qint16& Salta, const QString& Cod_Rec,
                    const QString& Des_Doc);

} // namespace StampeDocumenti
