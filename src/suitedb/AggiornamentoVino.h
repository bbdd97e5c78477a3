#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/ScritturaCampiLiberi.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ContestoSuite.h"

#include <QList>
#include <QString>

#include <optional>

// What the upgrade steps work with: the host connections and dialogs, the folder of the
// scripts, the company code of the captions and the title of the summaries.
struct ContestoAggiornamento {
    const ContestoHost& host;
    QString cartellaProgramma;
    QString titolo;

    ContestoSuite suite() const { return ContestoSuite{host.azienda, host.dialoghi}; }
};

// The parameter record that tells that the alcohol degrees have been moved already.
inline const QString kRecordGradiSpostati = QStringLiteral("V3G");

struct EsitoScript {
    qint16 esito = 0;  // 1 the script is missing or a failure was reported
    int conteggio = 0; // statements that ran
};

// Runs the script of the program folder, one statement a line ("*", "-" and empty lines are
// comments), then gives the document types with a stock cause and no operation code theirs.
// The script goes in whole or not at all: a statement refused because its row or object is
// already there is passed over silently and not counted; any other failure undoes the script
// and is reported with its line once undone (count 0).
EsitoScript Popola_Tab_MIPAAF(const ContestoAggiornamento& contesto, const QString& nomeScript);

// The operation code a document type gets from its own code and the sign of its cause.
QString codiceOperazionePerTipo(const QString& codTipoDoc, const QString& segnoCausale);

// The vintage taken from a production category's description: the four characters from the
// first "20" of the trimmed text, "" without one.
QString annataDaDescrizione(const QString& descrizione);

// The attributes every converted production category gets.
VettoreCategoria attributiCategoriaConvertita();

struct EsitoConversione {
    int categorie = 0; // categories written
    int record = 0;    // script statements run
};

// Turns each production category not yet in XX_TAB_CATVINO into a wine category, then, when
// none failed, loads T_MIPAAF.sql (which leaves type "GIIN": the conversion is done); ends with
// its summary.
EsitoConversione Conversione_CatVino_a_Rel3(const ContestoAggiornamento& contesto);

// Writes the default masks into the operation codes of one MIPAAF table, all or none.
void Aggiorna_Campi_Obbligatori_su_Causali(ContestoSuite& contesto, const QString& codTab);

// An alcohol degree as Alco_Tot keeps it: two decimals after a comma ("12,5" and "12.5" give
// "12,50"); nullopt for a text that holds no number.
std::optional<QString> gradoAlcolico(const QString& testo);

struct EsitoGradi {
    bool eseguito = false; // false: already done before, or the articles could not be read
    int saltati = 0;       // articles left as they were: their category does not exist
};

// Esito 0 record "V3G" exists (the degrees have been moved), 1 it does not (nor its table), or
// the failure for the caller to report.
Lettura<bool> esisteRecordGradi(ContestoSuite& contesto);

// Moves each article's alcohol degree (des_campo_libero6) to Alco_Tot of its wine category
// when that is empty, and empties the field. Runs once per company: record "V3G" of the
// parameter records, written only when every write succeeded, says it has run.
EsitoGradi Sposta_Gradi_Vino_Su_Categorie(const ContestoAggiornamento& contesto);

// The captions of the host's free fields, read and written by the caller's means.
class DidascalieCampi {
public:
    virtual ~DidascalieCampi() = default;
    // The caption kept for the field, "" when none; nullopt when it cannot be read.
    virtual std::optional<QString> leggi(const DidascaliaCampo& campo) = 0;
    virtual void scrivi(const DidascaliaCampo& campo) = 0;
};

// The 15 free fields the suite uses, with the database text of the company given.
QList<DidascaliaCampo> didascalieSuite(const QString& aziendaSel);

// Writes the captions that are missing; gives how many.
int Intesta_Campi_Liberi(const ContestoAggiornamento& contesto, DidascalieCampi& didascalie);
