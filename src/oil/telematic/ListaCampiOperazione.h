#pragma once

// The fields an operations-file record carries and the operation code it writes, from the
// document type's oil operation field (Cod_Op_Olio_Tipodoc), the row's oil kind, the head's
// customer or supplier and the oil origins of the row and of its paired unload.
//
//   const auto l = Lista_Campi_Operazione(CL1_Doc, 3, "000100", &origineRiga, nullptr);
//   if (campoInLista(l.lista, 41)) ...   // l.codice: "A1", or "Z" for every generic one

#include <QString>

namespace Olio {

// The columns of an oil origin (XX_TAB_ORIGINE) the upload reads, trimmed, "" when Null.
struct OrigineUploadOlio {
    QString Tp_Ori; // macro-area, 12 13 14 DOP/IGP
    QString Ex_Ori; // category
    QString Sp_Ori; // specific origin
    QString Tp_Lav; // "1" cold pressed, "2" cold extracted, "3" both
    QString Fl_Bio; // "1" organic, "2" in conversion
};

struct ListaCampiOperazioneOlio {
    QString lista;  // two-digit field numbers run together
    QString codice; // the operation code the record carries, before any nation change
};

// Tp_Ol: 1 bulk oil, 2 packaged oil, 3 olives, 4 pomace. A missing origin is nullptr (the
// unload origin is nullptr when the row has no paired unload).
ListaCampiOperazioneOlio Lista_Campi_Operazione(const QString& CL1_Doc, qint16 Tp_Ol,
                                                const QString& cliFor,
                                                const OrigineUploadOlio* origineRiga,
                                                const OrigineUploadOlio* origineScarico);

// A two-character slot of the list, read from the first character, has the value n.
bool campoInLista(const QString& lista, int campo);

} // namespace Olio
