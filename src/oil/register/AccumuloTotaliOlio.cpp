/*
 * Locates the cell of the running totals that a movement belongs to and adds its quantity there.
 * Prepara_Totali must run first to build the grid; Cerca_Deposito and Cerca_Origine then give the
 * column and row for Accumula_Totali_Categoria, which picks the table from sign and kind. The last
 * depot found is remembered in stato between calls.
 */
#include "oil/register/AccumuloTotaliOlio.h"

#include <optional>

namespace Olio {
namespace {

using T = TabellaTotaliOlio;

// Kind 1 is bulk, 2 packaged, and 3 and 4 share the olive tables. tipoSpeciale matters just for
// oil loads: "+" with kind 2 then gives Tot_Car_Conf_Doc, while "-" gives Tot_Sca_Conf either way.
std::optional<TabellaTotaliOlio> tabellaDi(const QString& segno, qint16 tipo, bool tipoSpeciale) {
    if (tipo < 1 || tipo > 4)
        return std::nullopt;
    if (tipo >= 3) {
        if (segno == u'+')
            return T::Tot_Car_Olive;
        if (segno == u'-')
            return T::Tot_Sca_Olive;
        if (segno == u's')
            return T::Tot_Sfr_Olive;
        if (segno == u't')
            return T::Tot_T_Olive;
        return std::nullopt;
    }
    const bool sfuso = tipo == 1;
    if (segno == u'+') {
        if (tipoSpeciale)
            return sfuso ? T::Tot_Car_Sfuso_Doc : T::Tot_Car_Conf_Doc;
        return sfuso ? T::Tot_Car_Sfuso : T::Tot_Car_Conf;
    }
    if (segno == u'-')
        return sfuso ? T::Tot_Sca_Sfuso : T::Tot_Sca_Conf;
    if (segno == u's')
        return sfuso ? T::Tot_Sfr_Sfuso : T::Tot_Sfr_Conf;
    if (segno == u't')
        return sfuso ? T::Tot_T_Sfuso : T::Tot_T_Conf;
    return std::nullopt;
}

} // namespace

void Prepara_Totali(StatoRegistroOlio& stato) {
    QStringList codici;
    for (const QString& voce : std::as_const(stato.Deposito_Sel))
        codici << voce.left(3);
    stato.totali.prepara(codici, stato.PCatOlio());
    // Ind_Dep may still refer to the previous columns, so the remembered code must be dropped with
    // them.
    stato.Dep_Cercato.clear();
}

int Cerca_Deposito(StatoRegistroOlio& stato, const QString& codice) {
    if (!stato.Dep_Cercato.isEmpty() && codice == stato.Dep_Cercato)
        return stato.Ind_Dep;
    int colonna = stato.totali.colonnaDi(codice);
    if (colonna < 0 && stato.TuttiIDepositi && !codice.isEmpty())
        colonna = stato.totali.aggiungiColonna(codice);
    if (colonna < 0) {
        stato.Dep_Cercato.clear();
        return 0;
    }
    stato.Dep_Cercato = codice;
    stato.Ind_Dep = colonna;
    return colonna;
}

int Cerca_Origine(const StatoRegistroOlio& stato, const QString& codice) {
    const qsizetype posizione = stato.CatOlio.indexOf(codice);
    // List index 0 is row 1, which leaves 0 free to mean a missing code.
    return posizione < 0 ? 0 : static_cast<int>(posizione) + 1;
}

void Accumula_Totali_Categoria(StatoRegistroOlio& stato, const QString& segno, qint16 tipo,
                               int colonna, int riga, double quantita, const QString& tipoDoc) {
    const auto tabella = tabellaDi(segno, tipo, tipoDoc == stato.Tp_Doc_No_UpLoad[0]);
    if (tabella)
        stato.totali.aggiungi(*tabella, colonna, riga, quantita);
}

} // namespace Olio
