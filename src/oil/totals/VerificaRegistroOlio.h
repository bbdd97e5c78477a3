#pragma once

// The verification print of the oil register: the scan's rows summed into the running totals
// by product, sign and origin at the chosen depot, then one line per origin that compares the
// stored year totals (XX_PRO_CATOLIO, read once) with those sums, and a closing line of the
// grand totals. The result is 1 when every printed line balances at 2 decimals, 99 otherwise.
//
//   VerificaRegistroOlio verifica(stampa);
//   ...scan with verifica as consumer...;
//   const Lettura<qint16> risultato = verifica.Stampa_Totali_Da_Controllo(stato, servizi);

#include "hostdb/Esito.h"
#include "oil/register/ConsumatoreRigheOlio.h"
#include "oil/register/TotaliAnnoOlio.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace Olio {

class StampaRegistroOlio;

inline constexpr qint16 kVerificaInCorso = 0;
inline constexpr qint16 kVerificaAllineata = 1;
inline constexpr qint16 kVerificaDiscordante = 99;

// The six stored values of an origin: loads and unloads with waste of bulk oil, packaged oil
// and olives.
struct ProgressiviVerificaOlio {
    double Car_SS = 0;
    double Sca_SS = 0;
    double Car_CC = 0;
    double Sca_CC = 0;
    double Car_OO = 0;
    double Sca_OO = 0;

    bool zero() const {
        return Car_SS == 0.0 && Sca_SS == 0.0 && Car_CC == 0.0 && Sca_CC == 0.0 && Car_OO == 0.0 &&
               Sca_OO == 0.0;
    }
    ProgressiviVerificaOlio& operator+=(const ProgressiviVerificaOlio& altro);
};

// The stored year totals of one depot and year, by origin code, read in one query.
class ProgressiviAnnoVerificaOlio {
public:
    // The failure of the read, unreported.
    std::optional<Fallimento> leggi(ContestoSuite& contesto, const QString& deposito,
                                    qint16 esercizio);
    // A missing row, or a Null or missing column, reads 0.
    ProgressiviVerificaOlio di(const QString& origine) const;

private:
    QHash<QString, QuantitaTotaliOlio> righe_;
};

class VerificaRegistroOlio final : public ConsumatoreRigheOlio {
public:
    explicit VerificaRegistroOlio(StampaRegistroOlio& stampa) : stampa_(stampa) {}

    // Shows the text of the movement row being summed.
    void mostraPannello(std::function<void(const QString&)> pannello) {
        pannello_ = std::move(pannello);
    }

    // The scan's heading: the page frame starts afresh, no line is printed.
    void Prepara_Intestazione(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi) override;
    // An article row: counted, its quantity added by its kind and sign (loss document types as
    // waste) at its depot and origin; a packaging load also adds the bulk unload it carries.
    void Elabora_X_Stampa_Controllo(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                    const MovimentoOlio& riga,
                                    const ValoriScansioneOlio& valori) override;

    // The lines of the chosen depot and year and the closing line; kVerificaAllineata or
    // kVerificaDiscordante, or the failure to read the stored totals (not shown, nothing
    // printed).
    Lettura<qint16> Stampa_Totali_Da_Controllo(StatoRegistroOlio& stato,
                                               ServiziRegistroOlio& servizi);
    // The line of origin row `riga` (TotaliCategorieOlio::kRigaTotale for the closing line) at
    // the depot column; T becomes kVerificaDiscordante when a difference is not zero at 2
    // decimals.
    QString Prepara_Riga_Controllo(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                   qint16& T, int colonna, int riga,
                                   const ProgressiviVerificaOlio& memorizzati) const;

private:
    StampaRegistroOlio& stampa_;
    std::function<void(const QString&)> pannello_;
};

} // namespace Olio
