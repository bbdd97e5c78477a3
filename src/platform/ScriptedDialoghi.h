#pragma once

#include "platform/Dialoghi.h"

#include <QList>
#include <QQueue>

// Dialoghi for tests: records every message and question, answers questions from a queue.
// A question with no answer queued is answered No and counted in nonPreviste().
class ScriptedDialoghi final : public Dialoghi {
public:
    struct Voce {
        QString testo;
        QString titolo;
        Icona icona;
        bool domanda;
    };

    void rispondi(bool si) { risposte_.enqueue(si); }

    void messaggio(const QString& testo, const QString& titolo, Icona icona) override;
    bool domandaSiNo(const QString& testo, const QString& titolo, Icona icona) override;

    const QList<Voce>& voci() const { return voci_; }
    QStringList testi() const;
    int nonPreviste() const { return nonPreviste_; }
    int risposteResidue() const { return static_cast<int>(risposte_.size()); }
    void svuota() { voci_.clear(); }

private:
    QList<Voce> voci_;
    QQueue<bool> risposte_;
    int nonPreviste_ = 0;
};
