#pragma once

// The readers and the writer of the template document print window: its lists, the party of
// the selections, the movement head of the chosen document and the link of a print to a
// document type. Readers report a database error under their name and give Esito::kErroreDb;
// found rows come back as values.

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/Db.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace StampeDocumenti {

// The depots of kind 0, "cod_dep - Des_Dep", in code order; none with the failure, unreported.
Lettura<QStringList> Leggi_Lista_MG_DEPOSITI(const ContestoHost& contesto);
// The document types, "cod_tipodoc | Des_tipodoc", in code order; the same on a failure.
Lettura<QStringList> Leggi_Lista_MG_TIPODOC(const ContestoHost& contesto);

// The search kinds of the party reader, named after the lists of the same fields.
namespace RicercaAnagrafica {
inline constexpr qint16 Fornitore = 4;   // cod_anagra, from Fornitore
inline constexpr qint16 Codice = 9;      // cod_anagra, from Codice
inline constexpr qint16 PartitaIva = 10; // cod_piva, from P_Iva
inline constexpr qint16 Nome = 11;       // des_ragsoc (exact), from Ra_Soc
} // namespace RicercaAnagrafica

// A party of CA_ANAGRAFICHE: the columns the window shows and the whole row for the merge.
struct Anagrafica {
    QString Cod_Anagra;
    QString des_ragsoc;
    std::optional<QString> cod_piva; // nullopt when Null
    QSqlRecord riga;
};
// The first party whose column of the kind equals valore (bound), on the common archives;
// Esito 1 when none.
Lettura<Anagrafica> Leggi_CA_ANAGRAFICHE(const ContestoHost& contesto, qint16 tipo,
                                         const QString& valore);

// The document fields of the window that find a movement.
struct DocumentoCercato {
    QString attivita;
    QString anno;
    QString deposito;
    QString tipo;
    QString numero;
    QString serie; // "" matches any series
};
// Mode 0: the movement head of the document fields (the lowest prg_movimento when several
// match); any other mode: the head of prgMovimento. Esito 1 when none.
Lettura<QSqlRecord> Leggi_MG_MOVMAGT(const ContestoHost& contesto, qint16 modo,
                                     const DocumentoCercato& documento, qint32 prgMovimento);

// des_campo_libero2 of one document type, with one statement; a missing type is a failure.
// Unreported.
DbError Scrive_Clib2_su_MG_TIPIDOC(Db& azienda, const QString& codiceTipoDoc,
                                   const QString& valore);

} // namespace StampeDocumenti
