#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/ScritturaCampiLiberi.h"
#include "platform/Dialoghi.h"
#include "platform/Fallimento.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ContestoSuite.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

struct DbError;
struct ErroreFile;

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

// A message an upgrade step leaves for its run: a script that cannot be read, a statement of a
// script run that failed, the summary of a step.
struct MessaggioAggiornamento {
    QString testo;
    QString titolo;
    Dialoghi::Icona icona = Dialoghi::Icona::Critico;
    bool segnale = false; // a beep before it

    // The report of a run that numbers its stages (Fallimento::diEsecuzione), critical icon.
    static MessaggioAggiornamento esecuzione(const DbError& errore, int riga,
                                             const QString& titolo = Dialoghi::kTitoloPredefinito);
    static MessaggioAggiornamento esecuzione(const ErroreFile& errore, int riga,
                                             const QString& titolo = Dialoghi::kTitoloPredefinito);
};

// What the upgrade steps leave for their run to show, in the order it happened: the failures
// of their routines and their messages. The steps show nothing; the run shows these once the
// step has returned.
class AvvisiAggiornamento {
public:
    using Voce = std::variant<Fallimento, MessaggioAggiornamento>;

    void aggiungi(Fallimento fallimento) { voci_.emplace_back(std::move(fallimento)); }
    void aggiungi(MessaggioAggiornamento messaggio) { voci_.emplace_back(std::move(messaggio)); }
    void aggiungi(const std::vector<Fallimento>& fallimenti);
    void aggiungi(const AvvisiAggiornamento& altri);

    const std::vector<Voce>& voci() const { return voci_; }
    bool vuoti() const { return voci_.empty(); }

    // Shows them in order: each failure as its routine's error report, each message as it is.
    void riporta(Dialoghi& dialoghi) const;

private:
    std::vector<Voce> voci_;
};

struct EsitoScript {
    qint16 esito = 0;  // 1 the script is missing or something failed
    int conteggio = 0; // statements that ran
    AvvisiAggiornamento avvisi;
};

// Runs the script of the program folder, one statement a line ("*", "-" and empty lines are
// comments), then gives the document types with a stock cause and no operation code theirs.
// The script goes in whole or not at all: a statement refused because its row or object is
// already there is passed over silently and not counted; any other failure undoes the script
// and comes back with its line once undone (count 0).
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
    AvvisiAggiornamento avvisi;
};

// Turns each production category not yet in XX_TAB_CATVINO into a wine category, then, when
// none failed, loads T_MIPAAF.sql (which leaves type "GIIN": the conversion is done); its
// summary comes last, after what failed.
EsitoConversione Conversione_CatVino_a_Rel3(const ContestoAggiornamento& contesto);

// Writes the default masks into the operation codes of one MIPAAF table, all or none; the
// failure, once the transaction is over, for the caller to show.
std::optional<Fallimento> Aggiorna_Campi_Obbligatori_su_Causali(ContestoSuite& contesto,
                                                                const QString& codTab);

// An alcohol degree as Alco_Tot keeps it: two decimals after a comma ("12,5" and "12.5" give
// "12,50"); nullopt for a text that holds no number.
std::optional<QString> gradoAlcolico(const QString& testo);

struct EsitoGradi {
    bool eseguito = false; // false: already done before, or the articles could not be read
    int saltati = 0;       // articles left as they were: their category does not exist
    AvvisiAggiornamento avvisi;
};

// Esito 0 record "V3G" exists (the degrees have been moved), 1 it does not (nor its table), or
// the failure for the caller to report.
Lettura<bool> esisteRecordGradi(ContestoSuite& contesto);

// Moves each article's alcohol degree (des_campo_libero6) to Alco_Tot of its wine category
// when that is empty, and empties the field. Runs once per company: record "V3G" of the
// parameter records, written only when every write succeeded, says it has run. A failed write
// of an article does not stop the others. The warning about the articles passed over comes
// last.
EsitoGradi Sposta_Gradi_Vino_Su_Categorie(const ContestoAggiornamento& contesto);

// A caption as read: the text kept for the field, "" when none; nullopt when it cannot be read,
// with the report of why when there is one.
struct DidascaliaLetta {
    std::optional<QString> testo;
    std::optional<MessaggioAggiornamento> errore;
};

// The captions of the host's free fields, read and written by the caller's means; their
// failures come back, unshown.
class DidascalieCampi {
public:
    virtual ~DidascalieCampi() = default;
    virtual DidascaliaLetta leggi(const DidascaliaCampo& campo) = 0;
    virtual std::optional<Fallimento> scrivi(const DidascaliaCampo& campo) = 0;
};

// The 15 free fields the suite uses, with the database text of the company given.
QList<DidascaliaCampo> didascalieSuite(const QString& aziendaSel);

struct EsitoDidascalie {
    int scritte = 0; // captions written or tried
    AvvisiAggiornamento avvisi;
};

// Writes the captions that are missing; a failed write does not stop the others, a caption that
// cannot be read stops the step.
EsitoDidascalie Intesta_Campi_Liberi(const ContestoAggiornamento& contesto,
                                     DidascalieCampi& didascalie);
