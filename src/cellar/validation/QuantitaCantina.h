#pragma once

// The quantity boxes Qta_0 (load), Qta_1 (unload) and Qta_2 (third frame) of the cellar
// operation window and the click on their unit labels, apart from the widget.
//
//   entering Qta_k:  Qta_k->setToolTip(tooltipQta(esistenza));  regole.applica(entrataQta(k, ..));
//   leaving Qta_k:
//     CampiQuantita c;  c.riquadro = k;  c.Qta = {Qta_0->text(), ...};  c.vasi = {...};
//     c.esistenza = Leggi_MG_CONART(host, kEsistenza, ..., Cod_Art_k).valore.toDouble();
//     const EsitoQuantita e = Qta_LostFocus(c);
//     write e.valori;  if (e.mostraArticolo2) Visualizza_Articolo of frame 2;
//     each e.errori as a critical message;  if (e.botte) Visualizza_Botte(*e.botte ...);
//     if (!e.messaggio.isEmpty()) dialoghi.informazione(e.messaggio, windowTitle());
//   click on Lb_Um_k:  if (auto q = Lb_Um_Click(...)) Qta_k->setText(*q);

#include "cellar/validation/SettoreCantina.h"
#include "core/RegoleUscita.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

// A vessel slot as the window holds it: the chosen line of Lista_Rec (0 for none) and the
// vessel of that line.
struct VasoSlot {
    int linea = 0;
    QString codice;
    double capacita = 0;

    bool scelto() const { return linea > 0; }
};

// The change of a slot's content handed to the fill display (Visualizza_Botte).
struct VariazioneVaso {
    qint16 slot = 0;
    double variazione = 0;
    double capacita = 0;
    QString codice;

    bool operator==(const VariazioneVaso&) const = default;
};

// What leaving a quantity reads of the window.
struct CampiQuantita {
    SettoreCantina settore = SettoreCantina::Vino;
    qint16 riquadro = 0; // the frame left: 0 load, 1 unload, 2 third
    std::array<QString, 3> Cod_Art{};
    std::array<QString, 3> Qta{};   // as typed, decimal comma
    std::array<QString, 3> Lb_Um{}; // unit codes of the articles
    qint16 Ind_Operazione = 0;
    std::array<double, 4> Formato_Art{};
    std::array<qint16, 2> Calcola_Sfrido{}; // bottling (0) and labelling (1)
    std::array<double, 2> Perc_Sfrido{};
    std::array<double, 3> Contenuto_Calcolato{};
    std::array<VasoSlot, 3> vasi{};
    QString Op_Olio_Corrente; // sign in characters 4-5
    QString Cod_Doc;
    double Densita_Olio = 0;
    double esistenza = 0; // the stock of Cod_Art(riquadro); 0 without a stock row
};

struct EsitoQuantita {
    ValoriCampi valori;           // new texts of Qta_0..Qta_2 and Cod_Art_2
    bool mostraArticolo2 = false; // show the article now in Cod_Art_2 (it proposes its price)
    QStringList errori;           // error reports: a quantity read was not a number
    std::optional<VariazioneVaso> botte;
    QString messaggio; // the negative stock warning, "" for none
};

// Tooltip of a quantity box on entering: with the stock read for the frame's article, or
// without an article (nullopt).
QString tooltipQta(const std::optional<QString>& esistenza);

// Entering Qta(riquadro): the third frame of a blending shows the second unload vessel frame
// Frm_Rec_2 in place of Frm_Rec_1; every other box shows Frm_Rec_1.
EsitoRegola entrataQta(qint16 riquadro, qint16 Ind_Operazione);

// Leaving a quantity: an empty box of a frame with an article becomes "0", the quantities the
// operation ties to it are derived, the change of the frame's vessel goes to the fill display
// (never when the load and unload slots hold the same vessel) and a negative stock is warned.
// Nothing happens for a frame without an article.
EsitoQuantita Qta_LostFocus(const CampiQuantita& campi);

// The click on the unit label of the load (0) or unload (1) frame: the quantity that takes the
// content the slot shows (contenuto, in the unit of the slot's labels; nullopt when the label is
// empty), converted between kilograms and litres where the oil labels and the article differ.
// nullopt: nothing changes.
std::optional<QString> Lb_Um_Click(SettoreCantina settore, qint16 riquadro, qint16 Vis_in_Kg,
                                   const QString& Lb_Um, std::optional<double> contenuto,
                                   double Densita_Olio);
