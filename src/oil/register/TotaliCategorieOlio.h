#pragma once

// The running totals of an oil register run: fourteen tables of quantities by depot column
// and origin row. The depot columns are the entries of the depot list, then one for each
// further depot that a run over all depots meets, under its own code; the origin rows are
// the positions 1 to n of the origin table. The totals prints' grouping column and
// grand-total row are cells of their own (kColonnaRaggruppamento, kRigaTotale).

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace Olio {

enum class TabellaTotaliOlio {
    Tot_Car_Sfuso,
    Tot_Car_Sfuso_Doc,
    Tot_Sca_Sfuso,
    Tot_Sfr_Sfuso,
    Tot_T_Sfuso,
    Tot_Car_Conf,
    Tot_Car_Conf_Doc,
    Tot_Sca_Conf,
    Tot_Sfr_Conf,
    Tot_T_Conf,
    Tot_Car_Olive,
    Tot_Sca_Olive,
    Tot_Sfr_Olive,
    Tot_T_Olive,
};
inline constexpr int kTabelleTotaliOlio = 14;

class TotaliCategorieOlio {
public:
    static constexpr int kColonnaRaggruppamento = -1;
    static constexpr int kRigaTotale = 0;

    // Columns for the depot codes (in list order) and rows 1 to origini; all cells 0.
    void prepara(const QStringList& codiciDepositi, int origini);
    // Every cell back to 0; columns and rows stay.
    void azzera();

    int colonne() const { return static_cast<int>(codici_.size()); }
    int righe() const { return righe_; }
    // The code of a depot column, "" outside.
    QString codiceColonna(int colonna) const;
    // The column of a depot code, exact; -1 when none.
    int colonnaDi(const QString& codice) const;
    // A column for a depot met outside the list; its position (the existing one when there is).
    int aggiungiColonna(const QString& codice);

    // The cell (column, row); a cell outside the tables reads 0 and takes nothing.
    double valore(TabellaTotaliOlio tabella, int colonna, int riga) const;
    bool aggiungi(TabellaTotaliOlio tabella, int colonna, int riga, double quantita);
    void imposta(TabellaTotaliOlio tabella, int colonna, int riga, double quantita);
    bool contiene(int colonna, int riga) const;

private:
    using Cella = std::array<double, kTabelleTotaliOlio>;
    double* cella(TabellaTotaliOlio tabella, int colonna, int riga);

    QStringList codici_;
    int righe_ = 0;
    std::vector<std::vector<Cella>> perColonna_; // rows 0 (total) to righe_
    std::vector<Cella> raggruppamento_;          // the grouping column, rows 0 to righe_
};

} // namespace Olio
