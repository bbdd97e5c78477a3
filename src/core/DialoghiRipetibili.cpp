/*
 * Passes dialogs on to utente_ and records the answers given within each numbered entry, so that
 * going through an entry again gets the same answers without asking the user. The caller announces
 * an entry with voce and ends with fuoriVoce; the questions in between all go through risposta,
 * which matches them to the recorded answers by order alone.
 */
#include "core/DialoghiRipetibili.h"

#include <algorithm>

// An index below the highest one reached counts as a repeat: after voce(2), costruite_ is 3 and
// voce(0) replays. A new entry starts with an empty list of answers.
void DialoghiRipetibili::voce(qsizetype i) {
    voce_ = i;
    ripetuta_ = i < costruite_;
    costruite_ = std::max(costruite_, i + 1);
    date_ = 0;
    if (!ripetuta_)
        risposte_.remove(i);
}

// ripetuta_ must be cleared too, or messaggio would stay silent after a replayed entry.
void DialoghiRipetibili::fuoriVoce() {
    voce_ = -1;
    ripetuta_ = false;
}

QVariant DialoghiRipetibili::risposta(const std::function<QVariant()>& chiedi) {
    if (voce_ < 0)
        return chiedi();
    if (ripetuta_) {
        // A question beyond the recorded ones is put to the user, and its answer is not recorded.
        const QVariantList& date = risposte_.value(voce_);
        if (date_ < date.size())
            return date.at(date_++);
        return chiedi();
    }
    const QVariant r = chiedi();
    risposte_[voce_].append(r);
    return r;
}

// A message has no answer to keep, so a replay just skips it.
void DialoghiRipetibili::messaggio(const QString& testo, const QString& titolo, Icona icona) {
    if (!ripetuta_)
        utente_.messaggio(testo, titolo, icona);
}

bool DialoghiRipetibili::domandaSiNo(const QString& testo, const QString& titolo, Icona icona,
                                     Risposta predefinita) {
    return risposta(
               [&] { return QVariant(utente_.domandaSiNo(testo, titolo, icona, predefinita)); })
        .toBool();
}

Dialoghi::Risposta DialoghiRipetibili::domandaSiNoAnnulla(const QString& testo,
                                                          const QString& titolo, Icona icona,
                                                          Risposta predefinita) {
    // The enum travels as an int inside the QVariant and is cast back here.
    return static_cast<Risposta>(risposta([&] {
                                     return QVariant(static_cast<int>(utente_.domandaSiNoAnnulla(
                                         testo, titolo, icona, predefinita)));
                                 }).toInt());
}

bool DialoghiRipetibili::riprovaAnnulla(const QString& testo, const QString& titolo, Icona icona) {
    return risposta([&] { return QVariant(utente_.riprovaAnnulla(testo, titolo, icona)); })
        .toBool();
}

bool DialoghiRipetibili::okAnnulla(const QString& testo, const QString& titolo, Icona icona) {
    return risposta([&] { return QVariant(utente_.okAnnulla(testo, titolo, icona)); }).toBool();
}

QString DialoghiRipetibili::salvaFile(const QString& cartella, const QString& nomeFile,
                                      const QString& estensione) {
    return risposta([&] { return QVariant(utente_.salvaFile(cartella, nomeFile, estensione)); })
        .toString();
}

QString DialoghiRipetibili::apriFile(const QString& cartella, const QString& nomeFile,
                                     const QString& filtro) {
    return risposta([&] { return QVariant(utente_.apriFile(cartella, nomeFile, filtro)); })
        .toString();
}
