#pragma once

// "Brogliaccio Codici Accise": the lines of the rate list on the printer, the viewer or a text
// file, 132 characters each, with page headings and sheet numbers off the text file.
//
//   StampaListaAccise stampa(stato.stampa);
//   if (stampa.esegui(OpzioneListaAccise::Video, separatore, linee)) ...

#include "core/PagineStampa.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct StatoStampa;

// The window's device options dstampa_0 to dstampa_2.
enum class OpzioneListaAccise { Stampa = 0, Video = 1, File = 2 };

class StampaListaAccise {
public:
    static constexpr int kLarghezza = 132;
    static inline const QString kNomeFile = QStringLiteral("Lista_Codici_Accisa.txt");

    explicit StampaListaAccise(StatoStampa& stato) : stato_(stato) {}

    // The print of the list lines (blank ones skipped), from sheet 0001. false when the
    // device was not opened (nothing printed) or a line could not be written (reported).
    bool esegui(OpzioneListaAccise opzione, QChar separatore, const QStringList& linee);

    // The heading of the print: the separator ends the rule and the titles off the text file.
    static TestataTabella testata(QChar separatore);
    // Heading lines 1 to 8 (index 0 unused): 5 the dash line, 6 the captions; off the text
    // file 5 and 6 end with the separator and 1 to 4 hold the title and the sheet number.
    static PagineStampa::Slot intestazione(bool file, QChar separatore);
    // The list line blank-padded or cut to 131 characters, then "|".
    static QString rigaStampata(const QString& linea);

private:
    StatoStampa& stato_;
};
