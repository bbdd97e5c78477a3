#pragma once

#include "hostdb/Esito.h"
#include "suitedb/AggiornamentoVino.h"
#include "suitedb/SchemaSuite.h"

#include <QString>

// The wine-module upgrade steps and the markers that tell which of them a company still
// needs: each step is guarded by what it leaves, so that a start-up after a failed or broken
// one finishes the work. The suite-tables library gives the real ones; tests give their own.
// The steps show nothing: their failures and messages come back, in order, for the run
// (Attiva_Moduli) to show as each step returns.
class PassiModuloVino {
public:
    virtual ~PassiModuloVino() = default;

    // Esito 0 the document type exists, 1 it does not, or the failure, shown by Attiva_Moduli.
    virtual Lettura<bool> esisteTipoDocumento(const QString& codice) = 0;
    // Des_Tab2 of code "AUCO" of MIPAAF table "001"; "" when the row is missing or with the
    // failure, shown by Attiva_Moduli.
    virtual Lettura<QString> mascheraAuco() = 0;
    // Esito 0 the alcohol degrees have been moved (parameter record "V3G"), 1 not yet, or the
    // failure, shown by Attiva_Moduli.
    virtual Lettura<bool> esisteRecordGradi() = 0;

    // Esito 0 both wine tables have just been created, 2 some were there, 1 a failure.
    virtual CreazioneTabelle Crea_Tabelle_Vino() = 0;
    // Converts the categories not yet converted, then loads T_MIPAAF.sql (type "GIIN").
    virtual AvvisiAggiornamento Conversione_CatVino_a_Rel3() = 0;
    virtual AvvisiAggiornamento Intesta_Campi_Liberi() = 0;
    virtual AvvisiAggiornamento Popola_Tab_MIPAAF(const QString& nomeScript) = 0;
    virtual AvvisiAggiornamento Aggiorna_Campi_Obbligatori_su_Causali(const QString& codTab) = 0;
    virtual AvvisiAggiornamento Sposta_Gradi_Vino_Su_Categorie() = 0;
    // Widens XX_TAB_MIPAAF.Segno_Opz when the database declares it narrower than the schema.
    virtual AvvisiAggiornamento Allarga_Segno_Opz() = 0;
};

inline const QString kScriptMipaaf = QStringLiteral("T_MIPAAF.sql");
inline const QString kScriptMipaaf2 = QStringLiteral("T_MIPAAF2.sql");
inline const QString kTitoloConversioneRel3 =
    QStringLiteral("Conversione Tabelle q/Lutem alla Rel. 3.0");
