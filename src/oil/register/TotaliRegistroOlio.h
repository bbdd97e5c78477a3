#pragma once

// The category totals of the oil register: the oil table (bulk and packaged oil) and the
// olive table per origin and depot, each closed by its grand total, and the year totals of
// XX_PRO_CATOLIO they start from and that a final print adds to. The stored rows of the year
// (and of the year before) are read once per print.
//
//   TotaliRegistroOlio totali(stato, servizi, stampa);
//   totali.Stampa_Totali_Oli_e_Olive();
//   ... in the recording transaction: fallimento = Aggiorna_Totali_Cat_Olio(stato, db, 0);

#include "oil/register/ServiziRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"
#include "oil/register/TotaliAnnoOlio.h"
#include "platform/Fallimento.h"
#include "suitedb/ContestoSuite.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace Olio {

class StampaRegistroOlio;

// The olive columns of XX_PRO_CATOLIO: added once when an older table lacks them. true when
// they are there (also after adding them); the failure unreported, for the caller to report.
std::optional<Fallimento> Colonne_Olive_XX_PRO_CATOLIO(Db& db);

// The stored year totals of the origins per depot, read once.
class SaldiAnnoOlio {
public:
    // The rows of the year and of the year before. The failure of the read, unreported.
    std::optional<Fallimento> leggi(ContestoSuite& contesto, qint16 esercizio);
    // The stored balances (loads less unloads less waste, rounded to 2 decimals), 0 for a row
    // that is not stored: 1 bulk, 2 packaged, 3 olives.
    double saldo(qint16 tipo, const QString& origine, const QString& deposito,
                 qint16 esercizio) const;

private:
    QHash<QString, QuantitaTotaliOlio> righe_;
};

class TotaliRegistroOlio {
public:
    TotaliRegistroOlio(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                       StampaRegistroOlio& stampa)
        : stato_(stato), servizi_(servizi), stampa_(stampa) {}

    // The oil table, then the olive table when Ok_Olive is 1. false when the stored totals
    // could not be read (reported): nothing printed.
    bool Stampa_Totali_Oli_e_Olive();
    void Stampa_Totali_Categorie_Olio();
    void Stampa_Totali_Categorie_Olive();

    // The line of an origin (totale false) or the grand total, at the depot column colonna.
    QString Prepara_Riga_Riepilogo_Olio(bool totale, int colonna, int origine, double precSfuso,
                                        double precConf) const;
    QString Prepara_Riga_Riepilogo_Olive(bool totale, int colonna, int origine,
                                         double precOlive) const;

private:
    // One group of five summary columns: its previous balance and its three tables.
    struct GruppoRiepilogo {
        double precedente;
        TabellaTotaliOlio carico;
        TabellaTotaliOlio scarico;
        TabellaTotaliOlio sfridi;
    };
    // Codes 0 and 1 name the origin; from code 2 each group has five columns; others blank.
    QString rigaRiepilogo(bool totale, int colonna, int origine,
                          const std::vector<GruppoRiepilogo>& gruppi) const;

    // The depot columns of the print: every column with all depots, else the chosen depot's.
    std::vector<int> depositi() const;
    bool raggruppa() const { return stato_.TuttiIDepositi && stato_.SommaPerCategoria; }
    // The stored balance of the year (and of the year before in a year still open).
    double precedente(qint16 tipo, int origine, int colonna) const;
    QString colonna(int codice, int larghezza, const QString& testo) const;
    QString colonna(int codice, int larghezza, double numero) const;

    StatoRegistroOlio& stato_;
    ServiziRegistroOlio& servizi_;
    StampaRegistroOlio& stampa_;
    std::optional<SaldiAnnoOlio> saldi_;
    bool saldiOlive_ = true; // the olive columns were there before this print
};

// Writes the run's totals into the year totals of every origin and depot column of the run
// (never the grouping column). Mode 0 adds them to the stored values of the rows the run
// moved; mode 1 writes them alone over every origin and depot. No row is created whose nine
// values are all zero. Inside the caller's transaction; the failure unreported, for the caller
// to report after the rollback.
std::optional<Fallimento> Aggiorna_Totali_Cat_Olio(StatoRegistroOlio& stato, Db& azienda,
                                                   qint16 modo);

} // namespace Olio
