/*
 * Shows a read-only list of numbered field captions in two columns, with a button that closes the
 * window. The captions sit in one constant array; didascaliaCampoMipaaf turns a field number into
 * its text, and the constructor goes through that same function for each label, so window and
 * callers cannot disagree.
 */
#include "wine/master/L_Mipaaf.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Position decides the number: field n is at index n - 1. The number inside the text is typed by
// hand, so inserting or moving an entry means renumbering the texts as well.
const std::array<const char*, 32> kCampiMipaaf{"01 - Note",
                                               "02 - Codice Esonero/Deroga",
                                               "03 - Codice Categoria del Vino",
                                               "04 - Atto/Certificato",
                                               "05 - Codice Classificazione",
                                               "06 - Nome dei prodotti DOP/IGP",
                                               "07 - Percentuale IGP",
                                               "08 - Provenienza",
                                               "09 - Origine Uve",
                                               "10 - Codice Zona Viticola ",
                                               "11 - Altre Varietà non Registrate",
                                               "12 - Codice Sottozona",
                                               "13 - Codice Vigna",
                                               "14 - Codice Colore",
                                               "15 - Biologico",
                                               "16 - Annata",
                                               "17 - Percentale Annata",
                                               "18 - Massa Volumica",
                                               "19 - Titolo Alcometrico Totale",
                                               "20 - Titolo Alcometrico Potenziale",
                                               "21 - Titolo Alcometrico Effettivo",
                                               "22 - Codice Stato Fisico",
                                               "23 - Codice E-Bacchus",
                                               "24 - Codice Tenore Zuccheri",
                                               "25 - Data Certificazione DOP",
                                               "26 - Numero Certificazione DOP",
                                               "27 - Menzioni Tradizionali",
                                               "28 - Paese Provenienza",
                                               "29 - Pratiche Enologiche",
                                               "30 - Recipiente di Stoccaggio",
                                               "31 - Partita di Confezionamento (lotto)",
                                               "32 - Altre Varietà"};

} // namespace

// Takes the field number counted from 1. Anything outside the array, such as 0 or 33, gives a null
// string instead of reading past the ends; 17 reads index 16, "17 - Percentale Annata".
QString didascaliaCampoMipaaf(int campo) {
    if (campo < 1 || campo > static_cast<int>(kCampiMipaaf.size()))
        return {};
    // The captions contain accented letters, as in "Varietà", so they must be decoded as UTF-8 and
    // not as Latin-1.
    return QString::fromUtf8(kCampiMipaaf[static_cast<size_t>(campo - 1)]);
}

L_Mipaaf::L_Mipaaf(const ContestoFinestra&, QWidget* parent) : QWidget(parent) {
    setObjectName(kFinestraL_Mipaaf);
    // Qt deletes the window when it closes, so it has to be created with new and its pointer must
    // not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lista Campi su Operazioni di Cantina"));
    auto* principale = new QVBoxLayout(this);
    auto* griglia = new QGridLayout;
    constexpr int kPerColonna = 16;
    // Fills downwards, then to the right: field 16 lands in row 15 of column 0 and field 17 in row
    // 0 of column 1.
    for (int n = 1; n <= static_cast<int>(kCampiMipaaf.size()); ++n) {
        auto* etichetta = new QLabel(didascaliaCampoMipaaf(n));
        // Object names count from 0 while captions count from 1, so "Lista_C_0" carries the
        // caption of field 01.
        etichetta->setObjectName(QStringLiteral("Lista_C_%1").arg(n - 1));
        griglia->addWidget(etichetta, (n - 1) % kPerColonna, (n - 1) / kPerColonna);
    }
    // Adding the grid to the window's layout also gives the labels their parent, which then
    // deletes them.
    principale->addLayout(griglia);
    auto* chiudi = new QPushButton(QStringLiteral("&Chiudi"));
    chiudi->setObjectName(QStringLiteral("CmdExit"));
    chiudi->setToolTip(QStringLiteral("Consente di abbandonare il programma"));
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    principale->addWidget(chiudi);
}
