#pragma once

// A window of the suite built and loaded once, under its loading flag, with the leaving rules
// of its fields; when the load cannot go on it closes as it is shown. The frames of a kind of
// window stand on it:
//
//   FrmXxx::FrmXxx(const ContestoFinestra& contesto, QWidget* parent)
//       : FinestraCaricata(contesto, {.nome = kFinestraFrmXxx, .titolo = ...}, parent) {
//       costruisciECarica(); // costruisci() then Form_Load(), the window being final
//   }

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"

#include <QString>
#include <QWidget>

class QShowEvent;
struct StatoSuite;

class FinestraCaricata : public QWidget {
    Q_OBJECT
public:
    // False when the load could not go on: the window closes as it is shown.
    bool caricata() const { return caricata_; }

protected:
    struct Definizione {
        QString nome;                    // object name
        QString titolo;                  // caption
        bool eliminaAllaChiusura = true; // the window is deleted once closed
    };

    FinestraCaricata(const ContestoFinestra& contesto, const Definizione& definizione,
                     QWidget* parent);

    // Builds the window and loads it with the loading flag raised: called by the constructor of
    // the window, which is final.
    void costruisciECarica();
    virtual void costruisci() = 0;
    virtual void Form_Load() = 0;

    void showEvent(QShowEvent* evento) override;

    ContestoFinestra contesto_;
    StatoSuite& suite_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    bool caricata_ = true;
};
