/*
 * Opens one order window at a time on a connected test company and drives it as a user would.
 * Tests call apri, fill boxes with poni, click, and then read the stored parameters with campo.
 */
#pragma once

#include "core/ContestoFinestra.h"
#include "support/ControlliDiProva.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include <memory>

// The windows of the orders' export and of the returned DDTs' import, on the test company.
class FinestreOrdini : public StatoSuiteDiProva, protected ControlliDiProva {
protected:
    FinestreOrdini() : StatoSuiteDiProva(true) {}
    std::unique_ptr<QWidget> finestra;
    QTemporaryDir uscita{QStringLiteral("/tmp/fo-XXXXXX")}; // the folder boxes hold 30

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            connettiStato(QStringLiteral("Azienda di prova"), QStringLiteral("001")));
    }
    // Destroys the window while the state it was given still exists.
    void TearDown() override { finestra.reset(); }
    QWidget* radice() const override { return finestra.get(); }

    template <class F> F* apri() {
        Apertura apertura;
        auto* f = new F(ContestoFinestra(stato, finestre, parametri, apertura,
                                         ContestoFinestra::Origine::Menu));
        finestra.reset(f);
        // The unique_ptr owns the window; deleting it on close as well would free it twice.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        // Focus changes reach the widgets just in an active window, and poni depends on them.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }
    QLineEdit* box(int n) { return c<QLineEdit>(QStringLiteral("Tx_Par_Tra_%1").arg(n)); }
    // Focus enters the box, the text is set, then focus moves to poi, so whatever the window does
    // on leaving the box has run when this returns.
    void poni(int n, const QString& t, const QString& poi) {
        box(n)->setFocus();
        QApplication::processEvents();
        box(n)->setText(t);
        c<QWidget>(poi)->setFocus();
        QApplication::processEvents();
    }
    QVariant campo(const QString& rec, int n) {
        const SqlServerDiProva::DellaProva dellaProva;
        // The number is padded to two digits: 3 reads campo_03.
        const auto r =
            a.azienda.scalare(QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = ?")
                                  .arg(n, 2, 10, QChar(u'0')),
                              {rec});
        // The marker keeps a missing value distinct from an empty one.
        return r.valore.value_or(QVariant(QStringLiteral("<nessuno>")));
    }
    void clic(const char* nome) { c<QPushButton>(QString::fromLatin1(nome))->click(); }
    void clicSullaRiga(QListView* lista, int riga) {
        // The row must be scrolled into view, or its centre falls outside the viewport.
        const QRect r = lista->visualRect(lista->model()->index(riga, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }
};
