#pragma once

// "Brogliaccio Codici Accise": the lines of the rate list on the printer, the viewer or a text
// file, 132 characters each, with page headings and sheet numbers off the text file.
//
//   StampaListaAccise stampa(stato.stampa);
//   if (stampa.esegui(OpzioneListaAccise::Video, separatore, linee)) ...

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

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

    // Heading lines 1 to 10 (index 0 unused): 5 the dash line, 6 the captions; off the text
    // file 5 and 6 end with the separator and 1 to 4 hold the title and the sheet number.
    static std::array<QString, 11> intestazione(bool file, QChar separatore);
    // The list line blank-padded or cut to 131 characters, then "|".
    static QString rigaStampata(const QString& linea);

private:
    bool Stampa_Intestazione_Lista();
    bool Stampa_Riga(const QString& riga);
    bool scrivi(const QString& riga);
    bool chiudi_dispositivo();

    StatoStampa& stato_;
    OpzioneListaAccise opzione_ = OpzioneListaAccise::Video;
    std::array<QString, 11> Intestazione_Lista_;
    qint16 Cr = 0;
    qint16 npag = 0;
    qint16 Primst = 0;
};
