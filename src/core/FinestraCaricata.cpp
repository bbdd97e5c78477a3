#include "core/FinestraCaricata.h"

#include "core/StatoSuite.h"

#include <QTimer>

FinestraCaricata::FinestraCaricata(const ContestoFinestra& contesto, const Definizione& definizione,
                                   QWidget* parent)
    : QWidget(parent), contesto_(contesto), suite_(contesto_.stato()),
      regole_(*this, In_Caricamento_, suite_.dialoghi) {
    setObjectName(definizione.nome);
    setWindowTitle(definizione.titolo);
    if (definizione.eliminaAllaChiusura)
        setAttribute(Qt::WA_DeleteOnClose);
}

void FinestraCaricata::costruisciECarica() {
    const auto guardia = regole_.guardia();
    costruisci();
    Form_Load();
}

void FinestraCaricata::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (!caricata_)
        QTimer::singleShot(0, this, &QWidget::close);
}
