/*
 * Gives each cell of a layout to the control it names. applicaLayout walks the cells in order and
 * looks each control up by object name, applicaCella works through the cell's optional settings in
 * a fixed sequence, and impostaTesto and impostaColore handle what depends on the kind of widget
 * or on its palette. Nothing is kept between calls: the result lives in the widgets.
 */
#include "cellar/windows/ApplicaLayout.h"

#include "cellar/windows/ModelliContenitori.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <QWidget>

namespace {

void impostaTesto(QWidget& w, const QString& testo) {
    if (auto* riquadro = qobject_cast<QGroupBox*>(&w))
        riquadro->setTitle(testo);
    else if (auto* etichetta = qobject_cast<QLabel*>(&w))
        etichetta->setText(testo);
    else if (auto* pulsante = qobject_cast<QAbstractButton*>(&w))
        pulsante->setText(testo);
    else if (auto* campo = qobject_cast<QLineEdit*>(&w))
        campo->setText(testo);
    else if (auto* nota = qobject_cast<QPlainTextEdit*>(&w))
        nota->setPlainText(testo);
    else if (auto* nota = qobject_cast<QTextEdit*>(&w))
        nota->setPlainText(testo);
    else if (auto* lista = qobject_cast<QComboBox*>(&w)) {
        // A fixed combo with no current entry (index -1) has no text to replace and stays as it
        // is.
        if (lista->isEditable())
            lista->setEditText(testo);
        else if (lista->currentIndex() >= 0)
            lista->setItemText(lista->currentIndex(), testo);
    }
}

void impostaColore(QWidget& w, ColoreCampo colore) {
    QPalette colori = w.palette();
    colori.setColor(QPalette::Base, colore == ColoreCampo::Bianco ? QColor(Qt::white)
                                                                  : colori.color(QPalette::Button));
    w.setPalette(colori);
}

void applicaCella(QWidget& w, const CellaLayout& cella, const OpzioniApplicaLayout& opzioni) {
    if (cella.svuotaRighe) {
        // QListWidget derives from QListView, so it has to be tested first; in the other branch
        // its built-in model would fail the cast to ModelloListaMovimenti and its lines would
        // stay.
        if (auto* lista = qobject_cast<QListWidget*>(&w)) {
            lista->clearSelection();
            lista->clear();
        } else if (auto* vista = qobject_cast<QListView*>(&w)) {
            if (auto* righe = qobject_cast<ModelloListaMovimenti*>(vista->model()))
                righe->svuota();
        }
    }
    // The entry is chosen before the text is written, because a fixed combo takes the text on its
    // current entry: with voce 2 and a text, entry 2 is the one renamed.
    if (cella.voce) {
        if (auto* lista = qobject_cast<QComboBox*>(&w))
            lista->setCurrentIndex(*cella.voce);
    }
    if (cella.testo)
        impostaTesto(w, *cella.testo);
    if (cella.spuntato) {
        if (auto* casella = qobject_cast<QAbstractButton*>(&w))
            casella->setChecked(*cella.spuntato);
    }
    if (cella.colore)
        impostaColore(w, *cella.colore);
    if (cella.barraPiena) {
        if (opzioni.barraPiena)
            opzioni.barraPiena(w);
        else if (auto* barra = qobject_cast<QProgressBar*>(&w))
            barra->setValue(barra->maximum());
    }
    if (cella.abilitato)
        w.setEnabled(*cella.abilitato);
    if (cella.visibile)
        w.setVisible(*cella.visibile);
}

} // namespace

void applicaLayout(QWidget& finestra, const LayoutControlli& layout,
                   const OpzioniApplicaLayout& opzioni) {
    // When two cells name the same control, the later one overwrites what both set.
    for (const CellaLayout& cella : layout.celle())
        if (auto* w = finestra.findChild<QWidget*>(cella.controllo))
            applicaCella(*w, cella, opzioni);
}
