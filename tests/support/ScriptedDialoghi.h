#pragma once

#include "platform/Dialoghi.h"

#include <QList>
#include <QQueue>

#include <functional>
#include <initializer_list>
#include <optional>

// Dialoghi for tests: records every message and question, answers questions from one queue in
// the order they are asked. A question with no answer queued, or with an answer its buttons do
// not have, is counted in nonPreviste() and answered No (Yes/No) or Cancel (the others).
// A message, question or file choice shown while a transaction of the process is open
// (Db::transazioniAperte()) fails the running test: it would wait on the user holding locks.
// So does a question or file choice asked while a scan is still reading its rows
// (Db::lettureAperte()): the read would stay open while the user answers. And so does a
// question whose Yes deletes or clears data (domandaDistruttiva) asked with Yes as the button
// Enter presses.
class ScriptedDialoghi final : public Dialoghi {
public:
    enum class Pulsanti { Ok, SiNo, SiNoAnnulla, RiprovaAnnulla, OkAnnulla };

    struct Voce {
        QString testo;
        QString titolo;
        Icona icona;
        bool domanda;
        Pulsanti pulsanti;
        // The button Enter presses: of a question, Yes unless it was asked with another.
        std::optional<Risposta> predefinita = std::nullopt;
    };

    struct RichiestaFile {
        QString cartella;
        QString nomeFile;
        QString estensione;    // the filter of an open-file question
        bool apertura = false; // an open-file question
    };

    // Yes or No.
    void rispondi(bool si) { risposte_.enqueue(si ? Scelta::Si : Scelta::No); }
    // Yes, No or Cancel (Cancel also answers a Retry/Cancel or an OK/Cancel box).
    void rispondi(Risposta risposta);
    // Retry, or Cancel, in a Retry/Cancel box.
    void rispondiRiprova(bool riprova) {
        risposte_.enqueue(riprova ? Scelta::Riprova : Scelta::Annulla);
    }
    // OK, or Cancel, in an OK/Cancel box.
    void rispondiOk(bool ok) { risposte_.enqueue(ok ? Scelta::Ok : Scelta::Annulla); }
    // Runs at every message and question, while it would be on screen.
    void allaVoce(std::function<void()> azione) { allaVoce_ = std::move(azione); }
    // Answers of the save-file and open-file questions, in order; annullaFile() queues a
    // cancel.
    void scegliFile(const QString& percorso) { file_.enqueue(percorso); }
    void annullaFile() { file_.enqueue(QString()); }

    using Dialoghi::domandaSiNo;
    using Dialoghi::domandaSiNoAnnulla;
    void messaggio(const QString& testo, const QString& titolo, Icona icona) override;
    bool domandaSiNo(const QString& testo, const QString& titolo, Icona icona,
                     Risposta predefinita) override;
    Risposta domandaSiNoAnnulla(const QString& testo, const QString& titolo, Icona icona,
                                Risposta predefinita) override;
    bool riprovaAnnulla(const QString& testo, const QString& titolo, Icona icona) override;
    bool okAnnulla(const QString& testo, const QString& titolo, Icona icona) override;
    // With no answer queued the question is cancelled and counted in nonPreviste().
    QString salvaFile(const QString& cartella, const QString& nomeFile,
                      const QString& estensione) override;
    // The same queue as salvaFile.
    QString apriFile(const QString& cartella, const QString& nomeFile,
                     const QString& filtro) override;

    // Whether a Yes/No question, by its text and title, is one whose Yes deletes, overwrites or
    // clears data: an overwrite, a deletion, a clearing, a removal, a restore.
    static bool domandaDistruttiva(const QString& testo, const QString& titolo);

    const QList<Voce>& voci() const { return voci_; }
    const QList<RichiestaFile>& richiesteFile() const { return richiesteFile_; }
    QStringList testi() const;
    int nonPreviste() const { return nonPreviste_; }
    int risposteResidue() const { return static_cast<int>(risposte_.size()); }
    void svuota() { voci_.clear(); }

private:
    enum class Scelta { Si, No, Annulla, Riprova, Ok };

    void registra(Voce voce);
    static void fuoriTransazione(const QString& cosa);
    static void fuoriLettura(const QString& cosa);
    // The next answer when it is one of the box's; else nullopt, counted as unexpected.
    std::optional<Scelta> prossima(std::initializer_list<Scelta> ammesse);

    QList<Voce> voci_;
    QQueue<Scelta> risposte_;
    QList<RichiestaFile> richiesteFile_;
    QQueue<QString> file_;
    int nonPreviste_ = 0;
    std::function<void()> allaVoce_;
};
