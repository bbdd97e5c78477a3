#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

struct Apertura;

// The menu bar of the main window as data: every item with its caption, the values it sets
// and what it opens.
namespace MenuPrincipale {

enum class Azione {
    Nessuna,              // separators, and the items that only set the variant
    Finestra,             // shows `destinazione`, modeless and single-instance
    Manuale,              // opens the PDF `destinazione` of the program folder
    SceltaAzienda,        // company change
    ParametriConnessione, // Par_Conn between closing and reopening the connections
    IntestaCampiLiberi,   // captions of the free fields
    InfoSu,               // About box
    Uscita,               // exit question
};

struct Voce {
    const char* menu = "";       // objectName of the menu holding the item; "" on the bar
    const char* nome = "";       // objectName of the item
    const char* didascalia = ""; // UTF-8 caption; none for a separator
    bool separatore = false;     // a line between items, with no text and no action
    bool abilitata = true;
    bool azzeraFiltroLista = false;
    bool azzeraChiaveDocumento = false;
    const char* tipoLavoro = nullptr; // work mode set; nullptr leaves it as it is
    int variante = -1;                // variant set; -1 leaves it as it is
    Azione azione = Azione::Nessuna;
    const char* destinazione = ""; // window name or manual file

    QString testo() const;
};

// An element of the bar, left to right: a menu, or a command (an item with menu "").
struct ElementoBarra {
    const char* nome;
    const char* didascalia; // nullptr for a command
};

std::span<const ElementoBarra> barra();
std::span<const Voce> voci();
const Voce* voce(const QString& nome);

// Sets the values of the item's row (work mode, variant, list filter, document key) in the
// menu's last values; an item that names no value leaves it as it was.
void applicaValori(const Voce& voce, Apertura& ultimi);

} // namespace MenuPrincipale
