#pragma once

// The movement scan of an excise register run: the heads of the period and their rows from one
// ordered join, each judged by the selection; every kept row built by the register line,
// printed through the run's printing and handed to the telematic files; the day's separator
// and Interchange record F at each change of day; the customer's excise code checked at the
// first kept row of a movement; the movement's W-DAA document appended when the scan leaves it;
// at the end the Interchange file. A definitive run's marks are collected, not written: the run
// stores them with its progress in one transaction.
//
//   ScansioneRegistroAccise scan(cache, aliquote, parametri, stato, scelta, categorie,
//                                dialoghi, log, stampa, chiediAccisaRientro);
//   const EsitoScansioneAccise esito = scan.Esamina_MG_MOVMAGT();
//   if (esito.erroreDb) ...   // reported: nothing to store, no Interchange file

#include "core/DecimaleFisso.h"
#include "excise/register/DescrizioneMovimentoAccise.h"
#include "excise/register/LineaRegistroAccise.h"
#include "excise/register/MarcheRegistroAccise.h"
#include "excise/register/MovimentiRegistroAccise.h"
#include "excise/register/SceltaRegistroAccise.h"
#include "excise/register/SelezioneRegistroAccise.h"
#include "excise/register/StatoRegistroAccise.h"
#include "excise/telematic/ProduzioneInterchange.h"
#include "suitedb/ParametriAccise.h"

#include <QSqlRecord>
#include <QString>

#include <functional>
#include <optional>

class AliquoteAccise;
class CacheLetture;
class Dialoghi;

// What the scan prints through: the register's page printing, owned by the run.
class StampaRegistroAccise {
public:
    virtual ~StampaRegistroAccise() = default;
    // Before the first register row of the run: the opening line with the balance of the last
    // definitive print, then the dashed line.
    virtual void saldoPrecedente(const Importo& saldo) = 0;
    // A register row: line 1, then lines 2 and 3 when St_Riga_2 is ticked.
    virtual void rigaRegistro(const RigheRegistroAccise& righe) = 0;
    // The dashed line (heading line 5): at a change of day, and at the end when rows were kept.
    virtual void separatoreGiorno() = 0;
    // The row being handled, for the window's status panel.
    virtual void movimentoInEsame(const QString& testo) { (void)testo; }
    // Whether movimentoInEsame wants the text (false: the scan does not build it).
    virtual bool mostraMovimentoInEsame() const { return true; }
};

struct EsitoScansioneAccise {
    // A database error ended the scan (already reported): the run stores nothing and writes no
    // Interchange file.
    bool erroreDb = false;
    // The selection, a Cancel or a customer without excise code stopped the scan.
    bool fermata = false;
    // The Null flags met and, in a definitive run, the marks of the printed rows.
    MarcheRegistroAccise marche;
    // After a definitive run that wrote the Interchange file: fields 11 and 12 of record "004".
    std::optional<ProgressivoInterchange> progressivoInterchange;
};

class ScansioneRegistroAccise {
public:
    // The run has named the telematic files in stato (Verifica_Esistenza_Path_Archivi) and
    // emptied Codici_Segnalati; parametri is the window's copy of record "004".
    ScansioneRegistroAccise(CacheLetture& cache, AliquoteAccise& aliquote,
                            const ParametriAccise& parametri, StatoRegistroAccise& stato,
                            const SceltaRegistroAccise& scelta,
                            const ListaCategorieAccise& categorie, Dialoghi& dialoghi,
                            std::function<void(const QString&)> log, StampaRegistroAccise& stampa,
                            RichiestaAccisaRientro chiediAccisaRientro);

    // Resets the run's counters, scans the period and writes the Interchange file when asked
    // and records were appended. UltimaData, Num_Opz, PMovMag, Var_Cauzione and
    // Codici_Segnalati are left for the run's closing steps.
    EsitoScansioneAccise Esamina_MG_MOVMAGT();

private:
    // The user's confirmation of a kept row (A_Scelta): kTieni, kScarta or kFerma in giudizio.
    void A_Scelta(qint16& giudizio, const TestaMovimentoAccise& testa,
                  const RigaMovimentoAccise& riga);

    CacheLetture& cache_;
    AliquoteAccise& aliquote_;
    const ParametriAccise& parametri_;
    StatoRegistroAccise& stato_;
    const SceltaRegistroAccise& scelta_;
    const ListaCategorieAccise& categorie_;
    Dialoghi& dialoghi_;
    std::function<void(const QString&)> log_;
    StampaRegistroAccise& stampa_;
    RichiestaAccisaRientro chiediAccisaRientro_;
};
