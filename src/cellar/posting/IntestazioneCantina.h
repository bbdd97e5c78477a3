#pragma once

#include <QString>

// What the movement writers of a cellar operation read of the window's header: the posting
// fills it once from the header fields and the window state, then hands it to every writer
// (ScrittureCantina.h). Texts as the window holds them.
struct IntestazioneCantina {
    QString DT_0;             // registration date "dd/mm/yyyy"
    QString DT_1;             // document date "dd/mm/yyyy"
    QString Num_Doc_0;        // document number as typed
    QString Alf_Doc_0;        // series
    QString Ora_Reg;          // "hh:mm"
    QString Cod_Dep;          // depot
    QString Cod_Attivita;     // accounting activity ("01")
    QString Cod_Cli_Deposito; // customer of the depot (wine sector), "" otherwise
};
