#pragma once

// How a code reaches its box in a window test: typed, chosen with F6 from the real lookup
// list, or chosen from the list that a click on the box's caption opens. Whatever the road,
// the box is then left for another control as the user leaves it, after what the closing of
// the list left pending has run: the window must do the same with the code.
//
//   class Finestra : public ..., public testing::WithParamInterface<ViaCodice> { ... };
//   inserisciCodice(scelta, GetParam(), campo("Cod_Rec"), "B1", c<QLabel>("Lb_0"),
//                   c<QWidget>("Des_Tab"));
//   INSTANTIATE_TEST_SUITE_P(Vie, Finestra, tutteLeVie(), nomeVia);

#include "support/SceltaListRec.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

enum class ViaCodice { Digitato, TastoF6, Didascalia };

inline std::string nomeVia(const testing::TestParamInfo<ViaCodice>& via) {
    switch (via.param) {
    case ViaCodice::Digitato:
        return "Digitato";
    case ViaCodice::TastoF6:
        return "TastoF6";
    case ViaCodice::Didascalia:
        break;
    }
    return "Didascalia";
}

inline auto tutteLeVie() {
    return testing::Values(ViaCodice::Digitato, ViaCodice::TastoF6, ViaCodice::Didascalia);
}
// For a box whose caption opens no list.
inline auto vieSenzaDidascalia() {
    return testing::Values(ViaCodice::Digitato, ViaCodice::TastoF6);
}

// The control takes the focus as a click gives it, once the pending events have run.
inline void passaA(QWidget* controllo) {
    QApplication::processEvents();
    controllo->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

// codice into box by the road, then the focus to poi.
inline void inserisciCodice(SceltaListRec& scelta, ViaCodice via, QLineEdit* box,
                            const QString& codice, QWidget* didascalia, QWidget* poi) {
    switch (via) {
    case ViaCodice::Digitato:
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, codice);
        break;
    case ViaCodice::TastoF6:
        scelta.codici << codice;
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_F6);
        break;
    case ViaCodice::Didascalia:
        scelta.codici << codice;
        QTest::mouseClick(didascalia, Qt::LeftButton, {}, QPoint(2, 2));
        break;
    }
    passaA(poi);
}
