/*
 * Opens the interest window on the prepared company and drives it as a user would, by setting
 * fields and clicking controls found by name. apriFrmCINT() has to run first, because the other
 * helpers work on the window it creates. The lookup callback shares its answer and its request log
 * with the test.
 */
#pragma once

#include "AmbienteInteressi.h"
#include "support/ControlliDiProva.h"

#include "interest/FrmCINT.h"
#include "interest/Par_Int.h"
#include "interest/ScadenzeInteressi.h"
#include "lookup/RichiestaLista.h"

#include <QListView>
#include <QPushButton>
#include <QTest>

#include <memory>

// The interest window on the fixture company, shown and active; the lookup lists answer
// rispostaLista and record their requests.
class FinestraInteressiDiProva : public AmbienteInteressi, public ControlliDiProva {
protected:
    std::unique_ptr<QWidget> finestra;
    QList<RichiestaLista> richieste;
    QString rispostaLista;

    QWidget* radice() const override { return finestra.get(); }

    ApriLista lista() {
        // The lambda captures the fixture, not a copy of the answer, so a test may change
        // rispostaLista after the window is open.
        return [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            return rispostaLista;
        };
    }
    void apriFrmCINT() {
        auto* f = new FrmCINT(contestoFinestra(), lista());
        // The unique_ptr owns the window; if closing also deleted it, the pointer would delete it
        // a second time.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        finestra.reset(f);
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    }
    // Valid only after apriFrmCINT(), since the pointer is null before.
    FrmCINT& frm() { return *static_cast<FrmCINT*>(finestra.get()); }
    void date(const QString& data) {
        for (const char* nome : {"DT_0", "DT_1", "DT_2"})
            c<CampoData>(QString::fromLatin1(nome))->setText(data);
    }
    // Clicks the line of the list.
    void clicLinea(int riga, bool doppio = false) {
        auto* l = c<QListView>(QStringLiteral("ListaDoc"));
        const QModelIndex indice = l->model()->index(riga, 0);
        l->setCurrentIndex(indice);
        // visualRect() gives viewport coordinates, so the click goes to the viewport. It is read
        // after setCurrentIndex(), which may scroll the list.
        const QPoint punto = l->visualRect(indice).center();
        if (doppio)
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, punto);
        else
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, punto);
        QApplication::processEvents();
    }
    void clic(const char* nome) {
        c<QPushButton>(QString::fromLatin1(nome))->click();
        QApplication::processEvents();
    }
};
