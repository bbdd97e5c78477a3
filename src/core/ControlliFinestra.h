#pragma once

// The plain controls every window builds, named and with their tooltip in one call.

#include "core/CampoEvidenziato.h"

#include <QFont>
#include <QString>
#include <QtGlobal>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;
struct StatoSuite;

// "base_indice": the object name of the control at indice of an array of controls.
QString nomeConIndice(const QString& base, int indice);

// The maximum length of an input field as the user meets it: typing and pasting stop at
// lunghezza characters, while a text the program puts in (a lot code from a list, an
// annotation written back) is kept whole, where setMaxLength would cut it.
void limitaDigitazione(QLineEdit* campo, int lunghezza);

// A label with its object name.
QLabel* etichettaNominata(const QString& nome, const QString& testo = QString(),
                          QWidget* padre = nullptr);

// The fixed-pitch font of lists, their headings and codes, as large as the window's other texts.
QFont caratterePassoFisso();

// An input box: its name, at most lunghezza characters (0: no limit), its tooltip, the suite's
// field behaviour (evidenza) and the key filter of a field type (TipoCampo; -1: none).
QLineEdit* casellaTesto(const QString& nome, int lunghezza, qint16 tipoCampo,
                        const QString& suggerimento = QString(),
                        const CampoEvidenziato::Opzioni& evidenza = {});

QCheckBox* casellaSpunta(const QString& nome, const QString& didascalia,
                         const QString& suggerimento = QString());

QPushButton* pulsante(const QString& nome, const QString& testo,
                      const QString& suggerimento = QString());

// A named button that Enter does not press.
QPushButton* pulsanteNonPredefinito(const QString& nome, const QString& testo,
                                    const QString& suggerimento = QString(),
                                    QWidget* padre = nullptr);

// "&Fine Lavoro" (CmdExit), which closes finestra.
QPushButton* pulsanteFineLavoro(QWidget& finestra);

// "?" (Help), which opens the named manual of finestra.
QPushButton* pulsanteManuale(QWidget& finestra, StatoSuite& suite, const QString& manuale);

// The window's main layout with two columns side by side at its top. A control added to a column
// takes its place in the window's order of focus as it is added.
struct ColonneFinestra {
    QVBoxLayout* principale = nullptr;
    QVBoxLayout* sinistra = nullptr;
    QVBoxLayout* destra = nullptr;
};
ColonneFinestra dueColonne(QWidget& finestra);

// A column of controls of its own (a vertical layout on a widget), filled before it goes into
// the window: its controls keep their order of focus together.
QWidget* colonnaDiControlli(bool senzaMargini = false);
// The window's main layout with two columns of controls side by side at its top.
QVBoxLayout* colonneAffiancate(QWidget& finestra, QWidget* sinistra, QWidget* destra);

// The output frames of a list print, built unparented for the window's layout: "Direzione
// Stampa" (Frm_Dir_St: dstampa_0..2 "Stampante", "Video", "File" in one group of finestra, then
// "Sep.Campo" and the separator box given) and "Stampante Scelta" (Frm_Sce_St: "&Scegli" and
// the printer's name).
struct CorniciUscitaLista {
    QGroupBox* direzione = nullptr;
    QGroupBox* stampante = nullptr;
    std::array<QRadioButton*, 3> dstampa{};
    QPushButton* scegli = nullptr;
    QLabel* nomeStampante = nullptr;
};
CorniciUscitaLista corniciUscitaLista(QWidget& finestra, QLineEdit* sepCampo);
