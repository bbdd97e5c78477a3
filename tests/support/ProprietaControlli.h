#pragma once

// The properties a window gives its controls, checked from a table of rows by object name.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

struct ProprietaControllo {
    const char* nome;
    int lunghezza = 0;                  // characters that can be typed in; 0 not checked
    const char* suggerimento = nullptr; // tooltip; nullptr not checked
    const char* pannello = nullptr;     // status panel text while it has the focus
};

// One row on finestra: typing more than lunghezza characters keeps lunghezza of them (the
// field's text is then put back), the tooltip is the row's, and the focus puts the row's text
// in the status panel named pannello (the control must then be enabled and the window
// active).
inline void verificaProprieta(QWidget& finestra, const ProprietaControllo& p,
                              const char* pannello = "pannello") {
    SCOPED_TRACE(p.nome);
    auto* w = finestra.findChild<QWidget*>(QString::fromLatin1(p.nome));
    ASSERT_NE(w, nullptr);
    if (p.suggerimento) {
        EXPECT_EQ(w->toolTip().toStdString(), p.suggerimento);
    }
    if (p.lunghezza > 0) {
        auto* campo = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(campo, nullptr);
        const QString prima = campo->text();
        campo->clear();
        campo->insert(QString(p.lunghezza + 5, u'1'));
        EXPECT_EQ(campo->text().size(), p.lunghezza);
        campo->setText(prima);
    }
    if (p.pannello) {
        auto* etichetta = finestra.findChild<QLabel*>(QString::fromLatin1(pannello));
        ASSERT_NE(etichetta, nullptr);
        w->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(w, QApplication::focusWidget());
        EXPECT_EQ(etichetta->text().toStdString(), p.pannello);
    }
}
