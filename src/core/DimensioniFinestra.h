#pragma once

// How a window takes its place on the screen: whole, at a fixed size, its boxes wide enough for
// their values.

#include <QMargins>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QWidget;

// The frame the desktop draws around a window: the window system's when it is known, a title
// bar before the window is on screen.
QMargins corniceFinestra(const QWidget& finestra);

// The width a line box needs to show campione whole, with its frame, margins and cursor.
int larghezzaPerTesto(const QLineEdit& campo, const QString& campione);

// caratteri characters of the widest kind a line box's key filter lets through: "0" for numbers,
// "M" for text; "00/00/0000" for a date box.
QString valorePiuLargo(const QLineEdit& campo, int caratteri);

// The widest value a line box accepts by its maximum length, at most kCaratteriVisibili
// characters; "" when the box has no maximum length.
inline constexpr int kCaratteriVisibili = 20;
QString valorePiuLargo(const QLineEdit& campo);

// Makes a line box exactly as wide as caratteri characters of its widest kind.
void larghezzaInCaratteri(QLineEdit& campo, int caratteri);

// A label showing a value the program finds (a description, a name): caratteri average
// characters wide whatever it shows, so that a long value is cut rather than widening the
// window.
void adattaDescrizione(QLabel& etichetta, int caratteri);

// The widest date a label shows, "dd/mm/yyyy".
inline const QString kDataPiuLarga = QStringLiteral("00/00/0000");

// A label that shows one of testi at a time, as the window's state changes: wide enough for the
// widest, so that none is cut.
void riservaTesti(QLabel& etichetta, const QStringList& testi);

// A control the window shows and hides while it is open keeps its room when hidden, so that
// showing it moves nothing.
void riservaSpazio(QWidget& controllo);

// Where an item view draws the text of its lines, from its left edge.
int rientroTestoLista(const QAbstractItemView& lista);

// A heading over a list of fixed columns: the list's font, its text starting where the lines'
// text starts.
void intestazioneLista(QLabel& intestazione, const QAbstractItemView& lista);

// A list as high as righe lines of its font, whatever it holds.
void mostraRighe(QAbstractItemView& lista, int righe);

// When finestra is first shown as a window: every line box with a maximum length is made as
// wide as its widest value (no wider, up to kCaratteriVisibili characters); the window takes
// the size its layout asks for (no larger than the free area of its screen), keeps it and
// opens centred there; then every control keeps the room it was given, so that a text shown
// later (a description, a message) never squeezes or moves the boxes. Asking again does
// nothing.
void fissaDimensioni(QWidget& finestra);
