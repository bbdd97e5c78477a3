#pragma once

// The messages and questions of a run that may build an entry more than once (InvioABlocchi
// prepares a block's entries before their transaction and, when the block fails, builds each
// again on its own): the first build of an entry shows what it tells and asks, and keeps the
// answers; a later build of the same entry shows nothing and gets the same answers in the same
// order (a question it did not ask the first time goes to the user). Outside an entry
// everything goes to the user.
//
//   DialoghiRipetibili dialoghi(host.dialoghi);
//   dialoghi.voce(i);      // entries are built the first time in order: 0, 1, 2...
//   build entry i, its messages and questions through dialoghi;
//   dialoghi.fuoriVoce();

#include "platform/Dialoghi.h"

#include <QHash>
#include <QVariantList>

#include <functional>

class DialoghiRipetibili final : public Dialoghi {
public:
    explicit DialoghiRipetibili(Dialoghi& utente) : utente_(utente) {}

    // What follows belongs to the building of entry i.
    void voce(qsizetype i);
    void fuoriVoce();

    using Dialoghi::domandaSiNo;
    using Dialoghi::domandaSiNoAnnulla;
    void messaggio(const QString& testo, const QString& titolo, Icona icona) override;
    bool domandaSiNo(const QString& testo, const QString& titolo, Icona icona,
                     Risposta predefinita) override;
    Risposta domandaSiNoAnnulla(const QString& testo, const QString& titolo, Icona icona,
                                Risposta predefinita) override;
    bool riprovaAnnulla(const QString& testo, const QString& titolo, Icona icona) override;
    bool okAnnulla(const QString& testo, const QString& titolo, Icona icona) override;
    QString salvaFile(const QString& cartella, const QString& nomeFile,
                      const QString& estensione) override;
    QString apriFile(const QString& cartella, const QString& nomeFile,
                     const QString& filtro) override;

private:
    // The answer kept for this question of an entry built again, else the user's (kept when the
    // entry is built the first time).
    QVariant risposta(const std::function<QVariant()>& chiedi);

    Dialoghi& utente_;
    qsizetype voce_ = -1;                     // the entry being built, -1 none
    qsizetype costruite_ = 0;                 // entries 0 to costruite_ - 1 were built once
    bool ripetuta_ = false;                   // the entry is built again
    qsizetype date_ = 0;                      // the answers of the entry given so far in this build
    QHash<qsizetype, QVariantList> risposte_; // the answers of each entry that asked
};
