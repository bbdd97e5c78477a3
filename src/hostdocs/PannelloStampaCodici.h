#pragma once

// The print of a link table's code list as its window shows it: the frames "Direzione Stampa"
// (dstampa_0..2, Sep_Campo, Ok_Stampa) and "Parametri di Stampa" (scegli, Nome_Stampante), the
// separator and the print itself. The windows of the import and export link tables stand on
// it:
//
//   stampa_.emplace(*this, stato_.stampa, In_Caricamento_, pannello_, StampaCodici::kExport);
//   layout->addLayout(stampa_->strato());
//   stampa_->carica();                                       // Form_Load
//   connect(stampa_->okStampa(), &QPushButton::clicked, ...)  // -> stampa_->esegui(tipo, linee)
//   // leaving Sep_Campo -> stampa_->Sep_Campo_LostFocus(dialoghi)

#include "core/DirezioneStampa.h"
#include "hostdocs/StampaCodici.h"

#include <QStringList>

class QLabel;
class QLayout;
class QPushButton;

class PannelloStampaCodici {
public:
    PannelloStampaCodici(QWidget& finestra, StatoStampa& stato, qint16& inCaricamento,
                         QLabel* pannello, const StampaCodici::Elenco& elenco);
    PannelloStampaCodici(const PannelloStampaCodici&) = delete;
    PannelloStampaCodici& operator=(const PannelloStampaCodici&) = delete;

    // The two frames side by side, for the window's layout.
    QLayout* strato() const { return strato_; }
    DirezioneStampa& direzione() { return direzione_; }
    QPushButton* okStampa() const { return okStampa_; }
    StampaCodici& stampa() { return stampa_; }

    // As the window opens: "Video" chosen, "124" in Sep_Campo and "|" the separator.
    void carica();
    // Sep_Campo left: "124" when blank; a code outside 0 to 255 gives "Valore non ammesso."
    // and the focus back; a taken one becomes the separator.
    void Sep_Campo_LostFocus(Dialoghi& dialoghi);
    // Ok_Stampa_Click: the list's data rows of the kind on the chosen device; the status panel
    // cleared after.
    void esegui(QChar tipo, const QStringList& linee);

private:
    DirezioneStampa direzione_;
    StampaCodici stampa_;
    QLabel* pannello_;
    QPushButton* okStampa_ = nullptr;
    QLayout* strato_ = nullptr;
};
