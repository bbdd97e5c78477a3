/*
 * Draws a tank and its overflow strip as pairs of plain widgets: a coloured one behind and a cover
 * in front. No paint code is needed, because the amount shown is just the part the cover leaves
 * free. Each setter clamps and stores its value, then posiziona derives the cover's geometry from
 * that value and the current size; a resize goes through posiziona as well, so the two stay in
 * step.
 */
#include "core/SerbatoioVaso.h"

#include <QMouseEvent>
#include <QPalette>

#include <algorithm>

namespace {

// The tank and the strip keep the proportions of the old form: 1065 x 2295 and 4215 x 135
// twips at 15 twips a pixel.
constexpr int kLarghezzaSerbatoio = 71;
constexpr int kAltezzaSerbatoio = 153;
constexpr int kLarghezzaStriscia = 281;
constexpr int kAltezzaStriscia = 9;

void colora(QWidget& w, QPalette::ColorRole ruolo) {
    QPalette p = w.palette();
    // Setting the role explicitly, even to the colour it already has, makes the cover keep it when
    // its parent is recoloured later: Qt hands down only the roles a child has not set itself.
    p.setColor(QPalette::Window, w.palette().color(ruolo));
    w.setPalette(p);
    // Without this a child widget paints no background of its own and its parent shows through.
    w.setAutoFillBackground(true);
}

void coloraVuoto(QWidget& w, const QColor& colore) {
    QPalette p = w.palette();
    p.setColor(QPalette::Window, colore);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

} // namespace

QColor coloreVuotoVaso(bool olio) {
    return olio ? QColor(0, 128, 0) : QColor(255, 0, 0);
}

const QString SerbatoioVaso::kSuggerimento =
    QStringLiteral("Fare un Click per accedere al Recipiente selezionato");

SerbatoioVaso::SerbatoioVaso(int indice, QWidget* parent)
    : QWidget(parent), copertura_(new QWidget(this)) {
    const QString n = QString::number(indice);
    setObjectName(QStringLiteral("Rec_Vuo_") + n);
    copertura_->setObjectName(QStringLiteral("Rec_Pie_") + n);
    setFixedSize(kLarghezzaSerbatoio, kAltezzaSerbatoio);
    colora(*copertura_, QPalette::Shadow);
    impostaColoreVuoto(coloreVuotoVaso(false));
    // A click on the cover is a click on the tank.
    copertura_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setToolTip(kSuggerimento);
    copertura_->setToolTip(kSuggerimento);
    posiziona();
}

void SerbatoioVaso::impostaRiempimento(int altezzaRiempita) {
    riempita_ = std::clamp(altezzaRiempita, 0, altezzaPiena());
    posiziona();
}

void SerbatoioVaso::impostaColoreVuoto(const QColor& colore) {
    coloraVuoto(*this, colore);
}

void SerbatoioVaso::setCliccabile(bool cliccabile) {
    cliccabile_ = cliccabile;
    setCursor(cliccabile ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The release counts only inside the tank, so dragging off before letting go cancels the click.
// The base handler still runs after the signal, so a connected slot must not delete the tank
// directly.
void SerbatoioVaso::mouseReleaseEvent(QMouseEvent* evento) {
    if (cliccabile_ && evento->button() == Qt::LeftButton && rect().contains(evento->pos()))
        emit cliccato();
    QWidget::mouseReleaseEvent(evento);
}

void SerbatoioVaso::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    posiziona();
}

void SerbatoioVaso::posiziona() {
    // The cover hangs from the top, so the tank fills from below: 38 filled out of 153 leaves a
    // cover 115 high.
    copertura_->setGeometry(0, 0, width(), std::max(0, height() - riempita_));
}

StrisciaPerdita::StrisciaPerdita(int indice, QWidget* parent)
    : QWidget(parent), copertura_(new QWidget(this)) {
    const QString n = QString::number(indice);
    setObjectName(QStringLiteral("Per_Vuo_") + n);
    copertura_->setObjectName(QStringLiteral("Per_Pie_") + n);
    setFixedSize(kLarghezzaStriscia, kAltezzaStriscia);
    // The cover takes the frame's colour before the strip gets its own.
    colora(*copertura_, QPalette::Window);
    impostaColoreVuoto(coloreVuotoVaso(false));
    posiziona();
}

void StrisciaPerdita::Visualizza_Perdita(int livello) {
    livello_ = std::clamp(livello, 0, larghezzaPiena());
    posiziona();
}

void StrisciaPerdita::impostaColoreVuoto(const QColor& colore) {
    coloraVuoto(*this, colore);
}

void StrisciaPerdita::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    posiziona();
}

void StrisciaPerdita::posiziona() {
    // The cover stays at the left edge, so the strip appears from the right: livello 81 of 281
    // leaves a cover 200 wide.
    copertura_->setGeometry(0, 0, std::max(0, width() - livello_), height());
}
