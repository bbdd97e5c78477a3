#pragma once

// What a window test does with the controls of the window under test, found by object name
// under radice(): a fixture derives from it and says which widget is the window.

#include "core/FiltriTasti.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

// Shows a window the test keeps (not deleted on close) and waits until it is active.
inline void mostraFinestraDiProva(QWidget* finestra) {
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    finestra->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
}

// The child of `radice` named `nome`; a failure where there is none.
template <typename T = QWidget> T* controlloDi(QWidget* radice, const QString& nome) {
    T* w = radice->findChild<T*>(nome);
    EXPECT_NE(w, nullptr) << nome.toStdString();
    return w;
}

class ControlliDiProva {
public:
    virtual ~ControlliDiProva() = default;

protected:
    virtual QWidget* radice() const = 0;

    template <typename T = QWidget> T* c(const QString& nome) {
        return controlloDi<T>(radice(), nome);
    }
    // The option i of a group named base_0, base_1, ...
    QRadioButton* opzione(const char* base, int i) {
        return c<QRadioButton>(QStringLiteral("%1_%2").arg(QString::fromLatin1(base)).arg(i));
    }
    QCheckBox* casella(const char* nome) { return c<QCheckBox>(QString::fromLatin1(nome)); }
    // The text a label, a date box or a line shows.
    QString testo(const char* nome) {
        QWidget* w = c(QString::fromLatin1(nome));
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* d = qobject_cast<CampoData*>(w))
            return d->testoData();
        return qobject_cast<QLineEdit*>(w)->text();
    }
    // Types into a field, replacing what it held, and leaves it for another one.
    void scrivi(const char* campo, const QString& valore, const char* poi) {
        QWidget* w = c(QString::fromLatin1(campo));
        w->setFocus();
        QApplication::processEvents();
        qobject_cast<QLineEdit*>(w)->selectAll();
        if (valore.isEmpty())
            QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, valore);
        c(QString::fromLatin1(poi))->setFocus();
        QApplication::processEvents();
    }
    // Leaves a field with the text given, set as a program would, then the focus moves on.
    void lascia(const char* nome, const QString& valore, const char* poi) {
        QWidget* w = c(QString::fromLatin1(nome));
        w->setFocus();
        QApplication::processEvents();
        qobject_cast<QLineEdit*>(w)->setText(valore);
        c(QString::fromLatin1(poi))->setFocus();
        QApplication::processEvents();
    }
    static QWidget* fuoco() { return QApplication::focusWidget(); }
};
