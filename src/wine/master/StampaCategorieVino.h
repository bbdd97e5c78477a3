#pragma once

// "Brogliaccio Categorie Vino": the wine categories of a code range, ordered by their
// attributes, one 178-character line each, a repeated set of attributes marked.
//
//   OpzioniStampaCategorie o;  o.daCodice = Rec_Sel_0;  o.dispositivo = Dispositivo::Video;
//   StampaCategorieVino(stato.stampa).esegui(suite, o);

#include "core/StampaTabella.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ContestoSuite.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

struct StatoStampa;

inline constexpr int kLarghezzaRigaCategoria = 178;

// The line of a category; S the separator.
QString rigaCategoria(const QString& codice, const QString& descrizione,
                      const VettoreCategoria& attributi, QChar separatore);
// The mark "**CAT.DOPPIA**" in characters 39-52 when characters 53-160 equal those of the
// previous line.
QString segnaDoppia(const QString& riga, const QString& precedente);

inline constexpr EsitoStampaTabella kStampaEseguita = EsitoStampaTabella::Eseguita;
inline constexpr EsitoStampaTabella kStampaFallita = EsitoStampaTabella::Fallita;
inline constexpr EsitoStampaTabella kStampaNonAperta = EsitoStampaTabella::NonAperta;

struct OpzioniStampaCategorie {
    QString daCodice; // blank: no lower bound
    QString aCodice;  // blank: no upper bound
    bool ancheObsoleti = false;
    QString dataStampa;
    qint16 dispositivo = 2;
    QChar separatore = QChar(u'|');
};

class StampaCategorieVino {
public:
    static inline const QString kNomeFile = QStringLiteral("Tab_Categorie_Vino.txt");

    explicit StampaCategorieVino(StatoStampa& stato) : stato_(stato) {}

    // The whole run: device opened, lines, footnotes, device closed. kStampaNonAperta when the
    // device was not opened (nothing printed), kStampaFallita after a reported failure.
    EsitoStampaTabella esegui(ContestoSuite& contesto, const OpzioniStampaCategorie& opzioni);

private:
    StatoStampa& stato_;
};
