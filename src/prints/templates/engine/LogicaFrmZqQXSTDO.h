#pragma once

// The rules of the template document print window apart from its controls: the document key,
// the print list and its preselection, the default print, the activation of a print, the
// reset of the document state, the value that links a print to a document type, the document
// filter of the document list and the completion of party codes.

#include "prints/templates/state/StatoFrmZqQXSTDO.h"
#include "suitedb/DefinizioneStampa.h"
#include "suitedb/ParametriStampaDocumenti.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace StampeDocumenti {

// The document key another window hands in (33 characters): type 1-10, movement 11-20,
// number 21-30, series from 31, each trimmed; blank or unreadable movement characters give 0.
struct ChiaveDocumento {
    QString tipo;
    qint32 movimento = 0;
    QString numero;
    QString serie;
};
ChiaveDocumento leggiChiaveDocumento(const QString& chiave);

// The entries of the print list and the one selected (-1 none): the family's names in their
// order; the last name beginning with the filter is selected, else the first; in work mode "3"
// an empty entry follows the names.
struct ListaStampe {
    QStringList voci;
    int scelta = -1;
    int stampe = 0; // the entries that are prints
};
ListaStampe listaStampe(const QStringList& nomi, const QString& filtro, const QString& tipoLavoro);

// The default print and the option boxes from record "008".
struct StampaPredefinita {
    int scelta = -1; // the entry to select, -1 to keep the list's choice
    // The check boxes St_a_Scelta, Salva_File and Input_Var_Lib: nullopt leaves a box as it is.
    std::optional<bool> St_a_Scelta;
    std::optional<bool> Salva_File;
    std::optional<bool> Input_Var_Lib;
};
// stampe: the entries that are prints; filtro: the window's Filtro_Lista (a linked or saved
// print wins over the default position).
StampaPredefinita stampaPredefinita(const ParametriStampaDocumenti& record,
                                    const QString& tipoLavoro, int stampe, const QString& filtro);

// Record "008" applied to the window's values: Parametri_MVV and Lun_Riga1_Articolo.
void applicaRecord008(StatoFrmZqQXSTDO& stato, const ParametriStampaDocumenti& record);

// Activates a definition read for the selected entry: the template kind from the last three
// characters of riga_fil (frames follow it), and in work mode "3" the row-mark code. A
// definition without template file keeps the kind. Returns whether the kind was set.
bool Attiva_Stampa_Scelta(StatoFrmZqQXSTDO& stato, const DefinizioneStampa& definizione);

// The document state cleared after a run and at start-up (the window empties Num_Doc,
// Alfa_Doc and its status panel).
void Azzera_Dati_Documento(StatoFrmZqQXSTDO& stato);

// The code of a Doc_Sel entry: its text before the first "|", trimmed.
QString codiceTipoDocumento(const QString& voce);

// The value of des_campo_libero2 linking a print to a document type: the operation code the
// field held, when it is one of the known codes, then the print's name trimmed and cut to 40
// ("" removes the link).
QString valoreAssociazione(const QString& campoAttuale, const QString& stampa);

// The question before linking stampa (trimmed, at most 40) to the type of the Doc_Sel entry
// whose current print is attuale; nullopt when nothing is asked: the same print (written
// again) or a removal with nothing linked (see associazioneDaScrivere).
inline const QString kTitoloAssociazione =
    QStringLiteral("Associazione/Rimozione Report a Tipo Documento");
std::optional<QString> domandaAssociazione(const QString& voceTipo, const QString& attuale,
                                           const QString& stampa);
// false when a removal finds nothing linked: nothing is written.
bool associazioneDaScrivere(const QString& attuale, const QString& stampa);
// The chosen print as the association takes it: trimmed, at most 40 characters.
QString stampaDaAssociare(const QString& voce);

// The filter of the document list (36 characters): activity 2, depot 3, year 4, type 5, six
// blanks, the two dates as yyyymmdd (blanks when empty).
QString filtroDocumenti(const QString& attivita, const QString& deposito, const QString& anno,
                        const QString& tipo, const QString& dataDa, const QString& dataA);

// A line of the document list: number, series and movement.
struct DocumentoScelto {
    QString numero;
    QString serie;
    qint32 movimento = 0;
};
std::optional<DocumentoScelto> documentoDallaLinea(const QString& linea);

// A supplier or party code beginning with a digit takes leading zeros to six characters (its
// last six); any other code is left as it is.
QString completaCodice(const QString& codice);

} // namespace StampeDocumenti
