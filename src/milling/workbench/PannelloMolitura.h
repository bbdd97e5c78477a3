#pragma once

// The processing panel of the milling workbench as a value: the texts and open state of its
// fields Molitura(0) to Molitura(41) and DT(0) to DT(5), the generate options Genera_Mov(0) to
// Genera_Mov(6), the temperature buttons and the labels the procedures write. The window shows
// it and reads the user's edits back into it.

#include <QString>

#include <array>

struct CampoPannello {
    QString testo;
    bool aperto = true; // enabled and white; closed: disabled in the button-face colour
};

struct SceltaPannello {
    bool spuntata = false;
    bool aperta = true;
};

struct PannelloMolitura {
    static constexpr int kCampi = 42;
    static constexpr int kDate = 6;
    static constexpr int kScelte = 7;

    // Genera_Mov(6), "Ad.Molitura": the milling is charged on the processing document.
    static constexpr int kAddebitoMolitura = 6;

    std::array<CampoPannello, kCampi> Molitura;
    std::array<CampoPannello, kDate> DT;
    std::array<SceltaPannello, kScelte> Genera_Mov;
    // Temperature buttons T(1) to T(4) (entry 0 unused) and the tooltips of the reading fields
    // Molitura(5) to Molitura(8).
    std::array<bool, 5> T{true, true, true, true, true};
    std::array<QString, 4> suggerimentiTemperature;

    // The frame "Documento Selezionato".
    QString Data_Documento;
    QString Numero_Documento;
    QString Alfa_Documento;
    QString Kg_Olive;
    QString Resa;
    QString Tot_Spesa;
    QString Al_Iva;
    QString X_Conto_Des;
    QString Ra_Soc;             // name of the party of the search, Molitura(35)
    bool Lb_Mol0_aperta = true; // "Cisterne Stocc."
    // Units of measure of rows 0 to 3: Lb_Um(10) to Lb_Um(13).
    std::array<QString, 4> Lb_Um;
    QString Conferma = QStringLiteral("&Genera Movimenti");
    // Buttons the selection opens and closes: "&Genera Movimenti", "&Vendita", "&Parametri".
    bool Conferma_aperto = false;
    bool Cmd_Vendita_aperto = false;
    bool Cmd_Par_aperto = true;
    // The oil taken in charge Molitura(9) is shown only for third-party loads.
    bool Molitura9_visibile = true;
    // Frames the selection of a load enables.
    bool FrmInput_aperto = false;
    bool Frm_Colli_aperto = false;
};
