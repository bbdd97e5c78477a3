#pragma once

// The tank of a vessel slot and its overflow strip, as the vessel windows draw them.
//
// The tank is Rec_Vuo_<n>, in the colour of its sector, under the cover Rec_Pie_<n> (button
// shadow), which leaves uncovered, at the bottom, the filled height; the strip is Per_Vuo_<n>,
// in the same colour, under the cover Per_Pie_<n> (the frame's colour), which shows that colour
// only where it is shortened. Both start in the wine sector's red.
//
//   auto* tank = new SerbatoioVaso(0, frame);       // Rec_Vuo_0 with Rec_Pie_0
//   auto* strip = new StrisciaPerdita(0, frame);    // Per_Vuo_0 with Per_Pie_0
//   tank->impostaColoreVuoto(coloreVuotoVaso(olio));
//   tank->impostaRiempimento(riempimento.altezzaRiempita);
//   strip->Visualizza_Perdita(strip->larghezzaPiena());   // overflow shown
//   connect(tank, &SerbatoioVaso::cliccato, ...);         // only while setCliccabile(true)

#include <QColor>
#include <QWidget>

// The colour of the empty part of the gauges: red (255) in the wine sector, green (32768) in
// the oil sector.
QColor coloreVuotoVaso(bool olio);

class SerbatoioVaso final : public QWidget {
    Q_OBJECT
public:
    static const QString kSuggerimento;

    explicit SerbatoioVaso(int indice, QWidget* parent = nullptr);

    int altezzaPiena() const { return height(); }
    // The filled height, 0 (empty) to altezzaPiena (full); the cover is shortened from below.
    void impostaRiempimento(int altezzaRiempita);
    int altezzaRiempita() const { return riempita_; }
    // Empty tank: the full cover.
    void svuota() { impostaRiempimento(0); }
    QWidget* copertura() const { return copertura_; }
    // The colour the tank shows where the cover leaves it uncovered.
    void impostaColoreVuoto(const QColor& colore);

    // A click on the tank emits cliccato only while clickable.
    void setCliccabile(bool cliccabile);
    bool cliccabile() const { return cliccabile_; }

signals:
    void cliccato();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void posiziona();

    QWidget* copertura_;
    int riempita_ = 0;
    bool cliccabile_ = false;
};

class StrisciaPerdita final : public QWidget {
    Q_OBJECT
public:
    explicit StrisciaPerdita(int indice, QWidget* parent = nullptr);

    int larghezzaPiena() const { return width(); }
    // The cover's width becomes the full width less livello: 0 hides the red strip, the full
    // width shows it whole.
    void Visualizza_Perdita(int livello);
    int livello() const { return livello_; }
    QWidget* copertura() const { return copertura_; }
    // The colour the strip shows where the cover is shortened.
    void impostaColoreVuoto(const QColor& colore);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void posiziona();

    QWidget* copertura_;
    int livello_ = 0;
};
