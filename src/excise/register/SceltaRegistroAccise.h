#pragma once

// The choices of the register window that one run of the excise register reads: the period,
// the kind of print, the depot and the options. The window fills it at "&Ok"; the run, the scan,
// the selection and the register line take it as a value.

#include <QChar>
#include <QDate>
#include <QString>

enum class TipoStampaAccise { Prova = 0, Definitiva = 1, Verifica = 2 };

struct SceltaRegistroAccise {
    QDate dal; // TData
    QDate al;  // TDataF
    TipoStampaAccise tipoStampa = TipoStampaAccise::Prova;
    // TuttiIDepositi; codDepSel is the depot of the window ("000" for all depots).
    bool tuttiIDepositi = false;
    QString codDepSel;
    bool interchange = false; // Genera_File_Interchange
    QString mmggInterchange;  // MMGG_Interchange
    QString nomeInterchange;  // Nome_File_Interchange
    bool aScelta = false;
    bool ancheExtraCee = false;
    bool escludiAccisaZero = false; // Escluso_Acc_Zero
    bool stampaRiga2 = false;       // St_Riga_2
    bool valoreAccisaPerHl = false; // St_Vl_Acc_X_Hl
    QChar separatore = u'|';        // Car_Separatore
    // Reference date of the wine categories: the last definitive print (Dt_Ult_St) when the
    // window shows one, else the start of the period.
    QDate riferimentoCategorie;
    QString titolo;        // the window's caption, title of its messages
    QString nomeDbAzienda; // the company database, whose name carries the company's party code

    bool definitiva() const { return tipoStampa == TipoStampaAccise::Definitiva; }
    bool verifica() const { return tipoStampa == TipoStampaAccise::Verifica; }
};
