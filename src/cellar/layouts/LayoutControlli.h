#pragma once

// What a layout of a window does to its controls, as a value: one cell per control, keyed by
// the control's object name ("Frm_Car_0", "Cli_For_1", "Lb_CliFor"), holding only what the
// layout sets; what it leaves alone is absent. Built by the layout and reset functions of the
// cellar window and applied to the widgets by applicaLayout (ApplicaLayout.h).
//
//     LayoutControlli l;
//     l.apri("Frm_Car_0").testo = "Carico/Acquisto";
//     l.chiudiGrigio("Cli_For_0");
//     if (const CellaLayout* c = l.trova("Frm_Car_0")) ...

#include <QList>
#include <QString>

#include <optional>

enum class ColoreCampo {
    Bianco,        // an open input box
    FacciaPulsante // a closed one: the system's button-face colour
};

struct CellaLayout {
    QString controllo;
    std::optional<bool> abilitato;
    std::optional<bool> visibile;
    // A frame's title, a label's or check box's caption, a box's text.
    std::optional<QString> testo;
    std::optional<bool> spuntato;
    std::optional<ColoreCampo> colore;
    // Combo box: the entry to select (0 is the empty entry, no vessel).
    std::optional<int> voce;
    // List: every line removed, none selected.
    bool svuotaRighe = false;
    // Gauge: back to its full size (the height or width taken at opening).
    bool barraPiena = false;

    // Fields set in poi replace those of this cell.
    void sovrapponi(const CellaLayout& poi);
    bool operator==(const CellaLayout&) const = default;
};

class LayoutControlli {
public:
    // The control's cell, created empty the first time; the reference lasts until the next
    // cell is created.
    CellaLayout& operator[](const QString& controllo);
    // nullptr when the layout leaves the control alone.
    const CellaLayout* trova(const QString& controllo) const;
    const QList<CellaLayout>& celle() const { return celle_; }
    bool vuoto() const { return celle_.isEmpty(); }

    // The cells of poi after those of this layout, as when poi runs second.
    void unisci(const LayoutControlli& poi);

    // Shorthands of the window's rules.
    CellaLayout& apri(const QString& controllo);         // enabled
    CellaLayout& chiudi(const QString& controllo);       // disabled
    CellaLayout& apriBianco(const QString& controllo);   // enabled and white
    CellaLayout& chiudiGrigio(const QString& controllo); // disabled, button face
    CellaLayout& testo(const QString& controllo, const QString& valore);
    CellaLayout& colore(const QString& controllo, ColoreCampo valore);

private:
    QList<CellaLayout> celle_;
};

// The object name of a member of a control array: nomeControllo("Frm_Car", 2) = "Frm_Car_2".
QString nomeControllo(const char* nome, int indice);
