/*
 * Drives the milling workbench through real key and mouse events. The template sits on a fixture
 * that supplies contesto() and lista(), and apri() must run first because the other methods look
 * up controls inside the window it creates. Controls are found by object name, and a wrong name
 * fails the test with that name in the message.
 */
#pragma once

#include "milling/workbench/FrmGDDT.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The milling workbench opened on the oil mill of Base, and what a user does on it.
template <class Base> class FinestraGDDTDiProva : public Base {
protected:
    std::unique_ptr<FrmGDDT> w;

    void apri(qint16 variante = 0) {
        Apertura apertura;
        apertura.Variante_Menu = variante;
        apertura.Tipo_Lavoro = QStringLiteral("01");
        w.reset(new FrmGDDT(this->contesto(apertura), this->lista()));
        // The window belongs to the unique_ptr; if Qt also deleted it on closing, it would be
        // destroyed twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        // Focus changes and typed keys depend on the window being active, so the wait comes before
        // any input.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    template <typename T> T* c(const QString& nome) {
        T* x = w->findChild<T*>(nome);
        EXPECT_NE(x, nullptr) << nome.toStdString();
        return x;
    }
    QLineEdit* m(int i) { return c<QLineEdit>(QStringLiteral("Molitura_%1").arg(i)); }
    QString etichetta(const QString& nome) { return c<QLabel>(nome)->text(); }
    // Types into a field, then moves the focus to another control of the window.
    void scrivi(QLineEdit* campo, const QString& testo, QWidget* poi = nullptr) {
        // The old text is selected and deleted before typing. Moving the focus away at the end
        // makes the field lose it, as when a user leaves the field.
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, testo);
        (poi ? poi : c<QWidget>("Tp_Doc_TA05"))->setFocus();
    }
    void periodo() {
        scrivi(c<QLineEdit>("TData"), "01112024", c<QWidget>("TDataF"));
        scrivi(c<QLineEdit>("TDataF"), "30112024");
    }
    void cerca() { QTest::mouseClick(c<QPushButton>("Ricerca_Pesate"), Qt::LeftButton); }
    void clicRiga(int riga) {
        auto* lista = c<QListView>("ListaDoc");
        // The rectangle is in viewport coordinates, so the click has to go to the viewport and not
        // to the list itself.
        const QRect r = lista->visualRect(lista->model()->index(riga, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    }
};
