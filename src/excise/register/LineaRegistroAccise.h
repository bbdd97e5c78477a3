#pragma once

// One row of the excise register: its number, litres and duty, the three print lines of its
// twelve columns, and the running totals and guarantee balance of the run. The duty of a DAA
// returned outside the procedure is asked through Rie_Acc.
//
//   LineaRegistroAccise linea(cache, stato, scelta, dialoghi, chiediAccisaRientro);
//   RigheRegistroAccise r = linea.iniziaRiga(riga);          // show r.fallimenti
//   r = linea.Prepara_Riga_RAcc(testa, riga, std::move(r));  // show r.fallimenti
//   stampa(r.riga1); if (scelta.stampaRiga2) { stampa(r.riga2); stampa(r.riga3); }

#include "core/DecimaleFisso.h"
#include "excise/register/MovimentiRegistroAccise.h"
#include "excise/register/SceltaRegistroAccise.h"
#include "excise/register/StatoRegistroAccise.h"
#include "hostdb/Esito.h"
#include "suitedb/AliquoteAccise.h"

#include <QHash>
#include <QSqlRecord>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class CacheLetture;
class Dialoghi;

// Column codes and widths of the register line.
inline const QString kCampiStampaAccise = QStringLiteral("000102030405060708091011");
inline const QString kLunghezzeStampaAccise = QStringLiteral("061003071036021208080810");

// Quantities of a row: litres, quantity in the article's base unit, format (litres per unit).
struct QuantitaRigaAccise {
    double litri = 0;
    double base = 0;
    double formato = 0;
};

// The quantities of Calcola_QTA_RA and the failures of its reads and of the conversion, in
// order, for the caller to show.
struct CalcoloQuantitaAccise {
    QuantitaRigaAccise quantita;
    std::vector<Fallimento> fallimenti;
};

// Litres of the row through its unit conversion and the article's format; a missing
// conversion fails under "Calcola_QTA_RA" and leaves litres and base quantity 0.
CalcoloQuantitaAccise Calcola_QTA_RA(CacheLetture& cache, const RigaMovimentoAccise& riga);

// What Calcola_QTA_RA read of an article and unit whose rows were all found.
struct FattoriQuantitaAccise {
    double moltiplicatore = 0;
    double divisore = 0;
    double formato = 0;
    QuantitaRigaAccise di(double qtaMerce) const;
};
// Calcola_QTA_RA, giving also the factors it read when they were all found.
CalcoloQuantitaAccise Calcola_QTA_RA(CacheLetture& cache, const RigaMovimentoAccise& riga,
                                     std::optional<FattoriQuantitaAccise>& fattori);

// The duty of litres at a rate per hectolitre, percentage of the rate applied and rounding step
// (0 or less: none; a duty off the step goes up to the next multiple), in exact decimals, to
// cents.
Importo accisaRiga(double litri, const AliquotaAccisa& aliquota, double percentuale,
                   double arrotondamento);

// The exchange text of Rie_Acc: number and series (cut to 15), date (10), article (25) and the
// computed duty right-aligned in 10, decimal comma.
struct DatiRientroFuoriProcedura {
    QString numero; // number, "/" and the series when there is one
    QString data;   // dd/mm/yyyy
    QString articolo;
    Importo accisa;
    QString testo() const; // 60 characters
};
// Shows Rie_Acc and gives back the text left in its duty field.
using RichiestaAccisaRientro = std::function<QString(const DatiRientroFuoriProcedura&)>;

// Nation code, area indicator ("0" when unknown) and ISO code of the head's party.
struct NazioneCliente {
    QString codice;
    QString area = QStringLiteral("0");
    QString iso;
};
// Found when the party's and the nation's rows were both found; after a failed read the other
// is still read and the first failure kept.
Lettura<NazioneCliente> Leggi_Codice_Nazione(CacheLetture& cache, const TestaMovimentoAccise& testa,
                                             int nCampoCodAccisa);

// What the register line gives the printing and the telematic files.
struct RigheRegistroAccise {
    QString riga1;
    QString riga2; // blank unless St_Riga_2
    QString riga3;
    QuantitaRigaAccise quantita;
    Importo accisa;
    QString numeroRiga; // the register row number printed in column 0
    bool rientro = false;
    // The failures of the step that gave the row, in order, for the run to show.
    std::vector<Fallimento> fallimenti;
};

class LineaRegistroAccise {
public:
    LineaRegistroAccise(CacheLetture& cache, StatoRegistroAccise& stato,
                        const SceltaRegistroAccise& scelta, Dialoghi& dialoghi,
                        RichiestaAccisaRientro chiediAccisaRientro);

    // The register row of a kept row of the head, in two steps; the run shows the failures of
    // each before what follows. First its number (raising Num_Opz, and PMovMag for a new
    // number), quantities and duty.
    RigheRegistroAccise iniziaRiga(const RigaMovimentoAccise& riga);
    // Then the rest of the row begun: the duty of a DAA returned outside the procedure asked,
    // the duty added to Totali_Operazione and Var_Cauzione as the run and row require, the
    // lines built.
    RigheRegistroAccise Prepara_Riga_RAcc(const TestaMovimentoAccise& testa,
                                          const RigaMovimentoAccise& riga,
                                          RigheRegistroAccise iniziata);

private:
    CalcoloQuantitaAccise quantita(const RigaMovimentoAccise& riga);
    // Selectors 1, 4 and 5 of the party's row, read once when the row is found.
    Lettura<QString> valoreParte(const QString& parte, qint16 selettore);
    // Lines 2 and 3 of a row when they are not printed: every column blank, the same each row.
    const QString& righeSottoVuote();

    CacheLetture& cache_;
    StatoRegistroAccise& stato_;
    const SceltaRegistroAccise& scelta_;
    Dialoghi& dialoghi_;
    RichiestaAccisaRientro chiediAccisaRientro_;
    // The conversion factors and format of each article and unit whose rows were all found.
    // By article, then by unit.
    QHash<QString, QHash<QString, FattoriQuantitaAccise>> fattori_;
    QHash<QString, std::array<QString, 3>> partiRiga_;
    QString righeSottoVuote_;
    QChar separatoreRigheSotto_;
};
