#pragma once

// Applies a LayoutControlli to a window: each cell's control is found by its object name among
// the window's children and gets what the cell sets, nothing else.
//
//     applicaLayout(*this, Personalizza_Form(dati).layout, {[this](QWidget& barra) { ... }});
//
// By kind of control: a frame (QGroupBox) takes the text as its title, a label or a button
// (check box) as its caption, a line edit or text edit as its text, an editable combo as its
// edit text (a non-editable one as the text of its current entry); the colour is the Base
// colour of the palette (white, or the system's button-face colour); a list widget is emptied
// with nothing selected; a combo selects the entry. A cell naming no child is passed over.

#include "cellar/layouts/LayoutControlli.h"

#include <functional>

class QWidget;

struct OpzioniApplicaLayout {
    // Brings a gauge back to its full size (Rec_Pie_n, Per_Pie_n). Without it a QProgressBar
    // goes to its maximum and other widgets are left alone.
    std::function<void(QWidget&)> barraPiena;
};

void applicaLayout(QWidget& finestra, const LayoutControlli& layout,
                   const OpzioniApplicaLayout& opzioni = {});
