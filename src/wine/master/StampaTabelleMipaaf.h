#pragma once

// "Brogliaccio Tabella ...": the rows of one MIPAAF code table between two codes, in code
// order, one 115-character line each, on the printer, the viewer or a text file.
//
//   OpzioniStampaMipaaf o;  o.codTab = "001";  o.testoTabella = "001 Codici Operazione";
//   StampaTabelleMipaaf(stato.stampa).esegui(suite, o);

#include "core/StampaTabella.h"
#include "suitedb/ContestoSuite.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

struct StatoStampa;

inline constexpr int kLarghezzaRigaMipaaf = 115;

// The printed line of a row: code 10, description 81, second description 14, sign 5, each
// padded or cut, between separators.
QString rigaTabellaMipaaf(const QString& codice, const QString& desTab1, const QString& desTab2,
                          const QString& segno, QChar separatore);

struct OpzioniStampaMipaaf {
    QString codTab;       // three digits
    QString testoTabella; // the entry of the table choice, for the title
    QString daCodice;     // blank: no lower bound
    QString aCodice;      // blank: no upper bound
    QString dataStampa;
    qint16 dispositivo = 2;
    QChar separatore = QChar(u'|');
};

class StampaTabelleMipaaf {
public:
    static inline const QString kNomeFile = QStringLiteral("Tabelle_Mipaaf.txt");
    using Esito = EsitoStampaTabella;

    explicit StampaTabelleMipaaf(StatoStampa& stato) : stato_(stato) {}

    // Opens the device, writes the rows and closes the device. NonAperta: the device did not
    // open and nothing was written; Fallita after a reported failure.
    Esito esegui(ContestoSuite& contesto, const OpzioniStampaMipaaf& opzioni);

private:
    StatoStampa& stato_;
};
