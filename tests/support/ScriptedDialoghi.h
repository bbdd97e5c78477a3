#pragma once

#include "platform/Dialoghi.h"

#include <QList>
#include <QQueue>

#include <functional>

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

    struct RichiestaFile {
        QString cartella;
        QString nomeFile;
        QString estensione;
    };

    void rispondi(bool si) { risposte_.enqueue(si); }
    // Runs at every message and question, while it would be on screen.
    void allaVoce(std::function<void()> azione) { allaVoce_ = std::move(azione); }
    // Answers of the save-file questions, in order; annullaFile() queues a cancel.
    void scegliFile(const QString& percorso) { file_.enqueue(percorso); }
    void annullaFile() { file_.enqueue(QString()); }

    void messaggio(const QString& testo, const QString& titolo, Icona icona) override;
    bool domandaSiNo(const QString& testo, const QString& titolo, Icona icona) override;
    // With no answer queued the question is cancelled and counted in nonPreviste().
    QString salvaFile(const QString& cartella, const QString& nomeFile,
                      const QString& estensione) override;

    const QList<Voce>& voci() const { return voci_; }
    const QList<RichiestaFile>& richiesteFile() const { return richiesteFile_; }
    QStringList testi() const;
    int nonPreviste() const { return nonPreviste_; }
    int risposteResidue() const { return static_cast<int>(risposte_.size()); }
    void svuota() { voci_.clear(); }

private:
    QList<Voce> voci_;
    QQueue<bool> risposte_;
    QList<RichiestaFile> richiesteFile_;
    QQueue<QString> file_;
    int nonPreviste_ = 0;
    std::function<void()> allaVoce_;
};
