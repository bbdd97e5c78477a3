#pragma once

// Which movements enter an excise register run: the wine categories the register may hold,
// the head filter (reason, nation, document kind, unloading reason, ARC) and the row filter
// (row type, oil, rate, printed state, depot, free goods, category, format, nomenclature and
// the user's confirmation). Each judgement keeps (0), drops (1) or stops the run (2). Warnings
// go to the run log once per key, one key text shared by every warning of the run.
//
//   ListaCategorieAccise categorie;
//   Leggi_Lista_XX_TAB_CATVINO(suite, riferimento, titolo, categorie);
//   SelezioneRegistroAccise selezione(cache, aliquote, stato, scelta, categorie, dialoghi, log);
//   if (selezione.Filtra_Causale_Testata(testa).valore == 0 &&
//       selezione.Filtra_Testata_Movimenti(testa).valore == 0) ...

#include "excise/register/LettoriRegistroAccise.h"
#include "excise/register/LineaRegistroAccise.h"
#include "excise/register/MovimentiRegistroAccise.h"
#include "excise/register/SceltaRegistroAccise.h"
#include "excise/register/StatoRegistroAccise.h"
#include "platform/Fallimento.h"
#include "suitedb/ContestoSuite.h"

#include <QDate>
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AliquoteAccise;
class CacheLetture;
class Dialoghi;

inline constexpr qint16 kTieni = 0;
inline constexpr qint16 kScarta = 1;
inline constexpr qint16 kFerma = 2;

// The codes a row's wine category (or its article code) must match, in reading order.
class ListaCategorieAccise {
public:
    static constexpr int NCatVin = 900;
    // false when the list was full (the code is not added).
    bool aggiungi(const QString& codice);
    // Index (1-based) of the first entry equal to the code, 0 when none.
    int Cerca_CatVino(const QString& codice) const { return posizioni_.value(codice, 0); }
    int PCatVin() const { return static_cast<int>(codici_.size()); }
    void svuota();

private:
    QStringList codici_;
    QHash<QString, int> posizioni_;
};

// Categories of XX_TAB_CATVINO not obsolete at the reference date, in Cod_Cat order (the list
// emptied first). On a full list "Raggiunto il numero massimo delle Categorie Vino Gestibili"
// (titled with the window's caption) and the reading stops. The failure of the read, if any.
std::optional<Fallimento> Leggi_Lista_XX_TAB_CATVINO(ContestoSuite& contesto,
                                                     const QDate& riferimento,
                                                     const QString& titolo,
                                                     ListaCategorieAccise& lista);
// Articles without a wine category, of goods group grpMer ("" any), not obsolete before the
// reference date, as their own category: the first 15 characters of the code, appended.
std::optional<Fallimento> Leggi_CATEGORIE_DA_MG_ARTBASE(ContestoSuite& contesto,
                                                        const QDate& riferimento,
                                                        const QString& grpMer,
                                                        const QString& titolo,
                                                        ListaCategorieAccise& lista);

// The head's document designation: "125/B del 12/03/2010" ("" without number).
QString Prepara_Estremi_Documento(const TestaMovimentoAccise& testa);

// The fixed lists of the head filter.
bool nazioneUnioneEuropea(const QString& iso);
bool tipoDocumentoAmmesso(const QString& serie);
bool causaleScaricoAmmessa(const QString& causale);

// Writes a warning to the run log unless the key was used; then the key is used.
void segnalaUnaVolta(StatoRegistroAccise& stato, const QString& chiave, const QString& testo,
                     const std::function<void(const QString&)>& log);

class SelezioneRegistroAccise {
public:
    SelezioneRegistroAccise(CacheLetture& cache, AliquoteAccise& aliquote,
                            StatoRegistroAccise& stato, const SceltaRegistroAccise& scelta,
                            const ListaCategorieAccise& categorie, Dialoghi& dialoghi,
                            std::function<void(const QString&)> log);

    // The head's reason gate and the nation of its party, set in the state: kTieni or kScarta.
    // A failed read is given back with kErroreDb when it ends the scan (the reason), with kTieni
    // when the head is judged on (the nation, blank).
    Lettura<qint16> Filtra_Causale_Testata(const TestaMovimentoAccise& testa);
    // Judges a head Filtra_Causale_Testata kept. The failure of a read ends the scan.
    Lettura<qint16> Filtra_Testata_Movimenti(const TestaMovimentoAccise& testa);
    // Judges a row of a kept head; sets Val_Accisa_Mov. A Null printed-flags field is read as
    // fifteen "0" and the row changed in place (azzerata true); the scan collects it for the
    // store. The failure of a read ends the scan, as kErroreDb from the rates (told by them).
    // The user's confirmation of A_Scelta is the run's.
    Lettura<qint16> Filtra_Movimenti(const TestaMovimentoAccise& testa, RigaMovimentoAccise& riga,
                                     bool& azzerata);

private:
    // The excise codes of a nomenclature (selector 2), kept once found.
    Lettura<RegistroAccise::ValoriNomenclatura> codiciNomenclatura(const QString& nomenclatura);
    // Leggi_Codice_Nazione, kept by party once its rows were found.
    Lettura<NazioneCliente> nazioneCliente(const TestaMovimentoAccise& testa);

    CacheLetture& cache_;
    AliquoteAccise& aliquote_;
    StatoRegistroAccise& stato_;
    const SceltaRegistroAccise& scelta_;
    const ListaCategorieAccise& categorie_;
    Dialoghi& dialoghi_;
    std::function<void(const QString&)> log_;
    QHash<QString, RegistroAccise::ValoriNomenclatura> nomenclature_;
    QHash<QString, NazioneCliente> nazioni_;
};
