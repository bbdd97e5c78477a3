/*
 * Keeps the quantities in memory as depot columns of origin rows, each cell an array with one
 * number per table, plus a separate grouping column. prepara must run first, since it creates the
 * grouping cells that contiene takes for granted. For a position that contiene refuses, valore
 * gives 0, aggiungi gives false and imposta drops the value. Row 0 is not summed here: it holds
 * what the caller puts there.
 */
#include "oil/register/TotaliCategorieOlio.h"

namespace Olio {

void TotaliCategorieOlio::prepara(const QStringList& codiciDepositi, int origini) {
    codici_ = codiciDepositi;
    righe_ = std::max(origini, 0);
    // The extra row is row 0, so 3 origins make rows 0 to 3; with no origins that row is still
    // there.
    perColonna_.assign(codici_.size(), std::vector<Cella>(righe_ + 1, Cella{}));
    raggruppamento_.assign(righe_ + 1, Cella{});
}

void TotaliCategorieOlio::azzera() {
    for (auto& colonna : perColonna_)
        colonna.assign(colonna.size(), Cella{});
    raggruppamento_.assign(raggruppamento_.size(), Cella{});
}

QString TotaliCategorieOlio::codiceColonna(int colonna) const {
    if (colonna < 0 || colonna >= codici_.size())
        return {};
    return codici_.at(colonna);
}

int TotaliCategorieOlio::colonnaDi(const QString& codice) const {
    // When a code is listed twice, the first position wins.
    return static_cast<int>(codici_.indexOf(codice));
}

int TotaliCategorieOlio::aggiungiColonna(const QString& codice) {
    const int esistente = colonnaDi(codice);
    if (esistente >= 0)
        return esistente;
    // codici_ and perColonna_ must grow together, since contiene checks a column against the
    // number of codes only.
    codici_.append(codice);
    perColonna_.emplace_back(righe_ + 1, Cella{});
    return colonne() - 1;
}

bool TotaliCategorieOlio::contiene(int colonna, int riga) const {
    // With 2 depots and 3 origins, columns -1 to 1 and rows 0 to 3 are valid.
    const bool colonnaValida =
        colonna == kColonnaRaggruppamento || (colonna >= 0 && colonna < colonne());
    return colonnaValida && riga >= kRigaTotale && riga <= righe_;
}

double* TotaliCategorieOlio::cella(TabellaTotaliOlio tabella, int colonna, int riga) {
    if (!contiene(colonna, riga))
        return nullptr;
    Cella& c =
        colonna == kColonnaRaggruppamento ? raggruppamento_[riga] : perColonna_[colonna][riga];
    return &c[static_cast<int>(tabella)];
}

double TotaliCategorieOlio::valore(TabellaTotaliOlio tabella, int colonna, int riga) const {
    if (!contiene(colonna, riga))
        return 0;
    const Cella& c =
        colonna == kColonnaRaggruppamento ? raggruppamento_[riga] : perColonna_[colonna][riga];
    return c[static_cast<int>(tabella)];
}

bool TotaliCategorieOlio::aggiungi(TabellaTotaliOlio tabella, int colonna, int riga,
                                   double quantita) {
    double* c = cella(tabella, colonna, riga);
    if (!c)
        return false;
    *c += quantita;
    return true;
}

void TotaliCategorieOlio::imposta(TabellaTotaliOlio tabella, int colonna, int riga,
                                  double quantita) {
    if (double* c = cella(tabella, colonna, riga))
        *c = quantita;
}

} // namespace Olio
