/*
 * Brings the state and the panel back to "no load selected"; Ricerca_Pesate runs it before
 * Carica_Parametri, which then writes its proposals over the emptied fields.
 */
#include "milling/workbench/PulisciCampi.h"

namespace Molitura {

void Pulisci_Campi_Movimento(StatoMolitura& stato, PannelloMolitura& pannello,
                             const QTime& adesso) {
    stato.Articolo_Olive.clear();
    stato.Movimento_Sel = 0;
    stato.Riga_Movimento_Sel = 0;
    stato.Cliente_Sel.clear();
    stato.Cisterna_Attiva = 0;

    pannello.Data_Documento.clear();
    pannello.Numero_Documento.clear();
    pannello.Alfa_Documento.clear();
    pannello.Kg_Olive.clear();
    pannello.X_Conto_Des.clear();

    stato.Riga_Elaborata = 0;
    stato.Flg_Olio_In_Cisterna = 0;
    pannello.Resa = QStringLiteral("0");

    auto& m = pannello.Molitura;
    for (const size_t i : {0, 1, 2, 3, 4, 9, 36})
        m[i].testo = QStringLiteral("0");
    for (size_t i = 5; i <= 8; ++i)
        m[i].testo.clear();
    for (size_t i = 18; i <= 29; ++i)
        m[i].testo.clear();
    // Field 30 is skipped: it holds the charge article proposed by the parameters.
    for (size_t i = 31; i <= 34; ++i)
        m[i].testo.clear();
    // Must follow the loop over 18 to 29, which has just emptied field 28.
    for (const size_t i : {28, 37, 38})
        m[i].testo = QStringLiteral("0");

    for (size_t d = 0; d < 5; ++d)
        pannello.DT[d].testo.clear();
    // The milling date is reopened but keeps its text, unlike the row dates above.
    pannello.DT[5].aperto = true;
    // Replaces the whole field, so text and open state are set together.
    m[39] = {adesso.toString(QStringLiteral("HH:mm")), true};
    m[40].testo = QStringLiteral("0");
    m[41].testo.clear();
    pannello.Genera_Mov[PannelloMolitura::kAddebitoMolitura].spuntata = true;

    for (FaseTemperatura& fase : stato.Desc_Temperature)
        fase.descrizione = fase.nome;

    pannello.Al_Iva.clear();
    pannello.Tot_Spesa = QStringLiteral("0");
    stato.Imponibile_Molitura = QStringLiteral("0");
}

} // namespace Molitura
