#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "suitedb/ParametriOlio.h"

#include <QString>
#include <QtGlobal>

#include <QHash>
#include <QPair>

#include <array>
#include <optional>

// One option of the register table of Ripri_St; the option is also the register's position in
// the printed flags.
struct RegistroRipristino {
    int opzione = 0;
    const char* didascalia = "";
    bool visibile = false;
    QString codice;        // "" for the placeholder 7
    QString tabellaTotali; // "" when the register keeps none
    qint16 tipoLista = 0;  // lookup list kind of the totals key, 0 for none
    bool accise() const { return opzione == 6; }
};

inline constexpr int kRegistriRipristino = 13;
const std::array<RegistroRipristino, kRegistriRipristino>& registriRipristino();
// nullptr outside 1..13.
const RegistroRipristino* registroRipristino(int opzione);

// The year text as a 16-bit whole number, rounded; nullopt when it is none.
std::optional<qint16> esercizioDaTesto(const QString& testo);

// What "&Ok" of Ripri_St works with: the window's fields as they stand.
struct RichiestaRipristino {
    int sceltaLavoro = 0; // 0 restore of printing, 2 progress write, 3 lot codes as vessels
    int opzione = 1;
    QString deposito;
    QString esercizio;
    QString inizio; // period start "yyyyMMdd", "" when not set
    QString fine;   // period end "yyyyMMdd", "" when not set
    bool azzeramentoTotale = false;
    // Progress write: the texts of Dt_Ult_St, Pro(0) page, Pro(1) row, Pro(2) and Pro(3).
    QString dataUltimaStampa;
    QString pagina;
    QString riga;
    QString cauzioneIniziale;
    QString cauzioneAttuale;
};

// The action of "&Ok" of Ripri_St: checks, questions, the scan of the movement rows, the
// whole-year reset and the progress write, with their messages.
class RipristinoStampa {
public:
    enum class Campo { Nessuno, Deposito, Esercizio, DataIniziale, DataFinale };
    struct Esito {
        Campo fuoco = Campo::Nessuno; // the field of a refusal
        bool eseguito = false;        // false: refused or answered No
        qint32 trattati = 0;
    };

    RipristinoStampa(ContestoHost host, QString titolo);

    Esito esegui(const RichiestaRipristino& richiesta);

private:
    // Record "009" into olio_: valore false when its goods groups are missing, or the failure.
    Lettura<bool> caricaParametriOlio(bool servonoSfusi);
    // The restore in one transaction, committed when whole: the rows treated, or the first
    // failure with everything rolled back.
    Lettura<qint32> ripristina(const RichiestaRipristino& r, const RegistroRipristino& registro,
                               std::optional<qint16> esercizioDaAzzerare);
    Lettura<qint32> scansione(const RichiestaRipristino& r, const RegistroRipristino& registro);
    Lettura<bool> daRipristinare(const RegistroRipristino& registro, const QSqlRecord& riga);
    Lettura<bool> contenitoreDaLotto(const QSqlRecord& riga);
    Lettura<QString> valoreArticolo(const QString& codiceArticolo, qint16 selettore);
    std::optional<Fallimento> azzeraEsercizio(const RichiestaRipristino& r,
                                              const RegistroRipristino& registro, qint16 esercizio);
    std::optional<Fallimento> scriviProgressivi(const RichiestaRipristino& r,
                                                const RegistroRipristino& registro,
                                                qint16 esercizio);

    ContestoHost host_;
    QString titolo_;
    ParametriOlio olio_; // the oil articles' goods group and bulk subgroup
    QHash<QPair<QString, qint16>, QString> articoli_; // values of one run, by article and selector
};
