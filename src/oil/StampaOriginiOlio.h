#pragma once

// "Brogliaccio Tipologie Origini Olio": the oil origins of a code range, one 144-character line
// each, with the texts of their coded columns.
//
//   OpzioniStampaOrigini o;  o.dispositivo = Dispositivo::File;  o.vociSpecifiche = voci;
//   StampaOriginiOlio(stato.stampa).esegui(suite, o);

#include "core/StampaTabella.h"
#include "oil/OrigineOlio.h"
#include "suitedb/ContestoSuite.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct StatoStampa;

inline constexpr int kLarghezzaRigaOrigine = 144;

// The flags "RMA" of a specific origin, "000" when it has none.
struct RigaStampaOrigine {
    RecordOrigineOlio record; // Obs_Ori "" when Null
    QString voceSpecifica;    // the list entry of Sp_Ori, "" when none
    QString flagSpecifica = "000";
};

// The line of an origin, separatore at the ten column marks.
QString rigaOrigine(const RigaStampaOrigine& riga, QChar separatore);
// The column rule and the column titles with separatore at the ten column marks.
QString regolaOrigini(QChar separatore);
QString titoliOrigini(QChar separatore);

inline constexpr EsitoStampaTabella kStampaOriginiEseguita = EsitoStampaTabella::Eseguita;
inline constexpr EsitoStampaTabella kStampaOriginiFallita = EsitoStampaTabella::Fallita;
inline constexpr EsitoStampaTabella kStampaOriginiNonAperta = EsitoStampaTabella::NonAperta;

struct OpzioniStampaOrigini {
    QString daCodice; // blank: no lower bound
    QString aCodice;  // blank: no upper bound
    bool ancheObsoleti = false;
    QString dataStampa;
    qint16 dispositivo = 2;
    QChar separatore = QChar(u'|'); // on the text file only
    QStringList vociSpecifiche;     // the window's specific-origin list, entry 0 blank
};

class StampaOriginiOlio {
public:
    static inline const QString kNomeFile = QStringLiteral("Tab_Origine_Oli.txt");

    explicit StampaOriginiOlio(StatoStampa& stato) : stato_(stato) {}

    // Device opened, lines, device closed. kStampaOriginiNonAperta when the device was not
    // opened (nothing printed), kStampaOriginiFallita after a reported failure.
    EsitoStampaTabella esegui(ContestoSuite& contesto, const OpzioniStampaOrigini& opzioni);

private:
    StatoStampa& stato_;
};
