/*
 * Supplies the fixed wording of the page frame: a title, the column headings of three sections and
 * the print-mode text. RegoleRegistroImbottigliamento overrides the frame's virtual methods; a
 * heading kind picks one of three tables, built afresh on each call, and Tstampa picks the mode
 * text. No other state is involved, so Tstampa has to hold the right kind before a print starts.
 */
#include "wine/bottling/CorniceRegistroImbottigliamento.h"

namespace Imbottigliamento {

TabellaColonne Intestazione_X_Reg_Imb() {
    return {
        {0, {QStringLiteral("Progr."), QStringLiteral("Riga")}},
        {1, {QStringLiteral("Data"), QStringLiteral("Documento")}},
        {2, {QStringLiteral("Numero"), QStringLiteral("Documento")}},
        {3, {QStringLiteral("Descrizione Riga Articolo"), QStringLiteral("Numero del Lotto")}},
        {4, {QStringLiteral("Sfuso Lt."), QStringLiteral("Imbottigl.")}},
        {5, {QStringLiteral("Calo di"), QStringLiteral("Lavorazione")}},
        {6, {QStringLiteral("Formato"), QStringLiteral("Litri")}},
        {7, {QStringLiteral("Numero"), QStringLiteral("Pezzi")}},
        {8, {QStringLiteral("Dep"), QString()}},
        {9, {QStringLiteral("Descrizione Operazione"), QString()}},
    };
}

// Three totals carry PERIODO as second text, because they cover the printed period, while the
// balances around them do not. QString() marks a column without a second text.
TabellaColonne Intestazione_X_Riepilogo_Reg_Imb() {
    return {
        {0, {QStringLiteral("Cod.Formato"), QString()}},
        {1, {QStringLiteral("Descrizione del Formato"), QString()}},
        {2, {QStringLiteral("Dep."), QString()}},
        {3, {QStringLiteral("Saldo Precedente"), QString()}},
        {4, {QStringLiteral("Totale Carico"), QStringLiteral("PERIODO")}},
        {5, {QStringLiteral("Totale Scarico"), QStringLiteral("PERIODO")}},
        {6, {QStringLiteral("Nuova Giacenza"), QString()}},
        {7, {QStringLiteral("Totale Sfridi"), QStringLiteral("PERIODO")}},
    };
}

// Columns 3 and 4 hold the totals of the last print and columns 5 and 6 the same totals taken from
// the movements, so the two sources can be compared before the difference in column 7.
TabellaColonne Intestazione_X_Stampa_Controllo() {
    return {
        {0, {QStringLiteral("Codice"), QStringLiteral("Formato")}},
        {1, {QStringLiteral("Descrizione del Formato"), QString()}},
        {2, {QStringLiteral("N.ro"), QStringLiteral("Dep.")}},
        {3, {QStringLiteral("Tot.Carichi"), QStringLiteral("Ult. Stampa")}},
        {4, {QStringLiteral("Tot.Scarichi"), QStringLiteral("Ult. Stampa")}},
        {5, {QStringLiteral("Tot.Carichi"), QStringLiteral("Da Movimenti")}},
        {6, {QStringLiteral("Tot.Scarichi"), QStringLiteral("Da Movimenti")}},
        {7, {QStringLiteral("Differenza"), QString()}},
        {8, {QStringLiteral("Tot.Sfridi"), QStringLiteral("Ult.Stampa")}},
        {9, {QStringLiteral("Tot.Sfridi"), QStringLiteral("Da Movimen")}},
    };
}

} // namespace Imbottigliamento

// The text ends in the label for the company name; the run hands the name itself to the frame
// separately.
QString RegoleRegistroImbottigliamento::titolo() const {
    return QStringLiteral("=== R E G I S T R O  DI  I M B O T T I G L I A M E N T 0 Società: ");
}

std::optional<TabellaColonne> RegoleRegistroImbottigliamento::colonne(qint16 tipo) const {
    switch (tipo) {
    case kIntestazioneRegistro:
        return Imbottigliamento::Intestazione_X_Reg_Imb();
    case kIntestazioneRiepilogo:
        return Imbottigliamento::Intestazione_X_Riepilogo_Reg_Imb();
    case kIntestazioneControllo:
        return Imbottigliamento::Intestazione_X_Stampa_Controllo();
    // An unknown kind gives no table, which a caller can tell from a table without entries.
    default:
        return std::nullopt;
    }
}

QString RegoleRegistroImbottigliamento::modoStampa() const {
    if (Tstampa == kStampaDefinitiva)
        return QStringLiteral("STAMPA DEFINITIVA");
    if (Tstampa == kStampaVerifica)
        return QStringLiteral("STAMPA DI VERIFICA");
    // Trial is also the answer for a value that is neither final nor control. The two trailing
    // blanks bring the text to 17 characters, the length of STAMPA DEFINITIVA.
    return QStringLiteral("STAMPA DI PROVA  ");
}
