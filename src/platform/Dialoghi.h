#pragma once

#include "platform/DbError.h"

#include <QString>

class QWidget;

// Every message box and question of the suite goes through this interface: the program uses
// MessageBoxDialoghi, tests a ScriptedDialoghi.
class Dialoghi {
public:
    enum class Icona { Nessuna, Informazione, Avviso, Critico, Domanda };
    enum class Risposta { Si, No, Annulla };

    static const QString kTitoloPredefinito;

    virtual ~Dialoghi() = default;

    virtual void messaggio(const QString& testo, const QString& titolo, Icona icona) = 0;
    // true for Yes. predefinita is the button Enter presses: No for a question whose Yes
    // deletes or clears data.
    virtual bool domandaSiNo(const QString& testo, const QString& titolo, Icona icona,
                             Risposta predefinita) = 0;
    bool domandaSiNo(const QString& testo, const QString& titolo, Icona icona) {
        return domandaSiNo(testo, titolo, icona, Risposta::Si);
    }
    // Yes, No and Cancel; Esc and the close box answer Cancel. predefinita as above.
    virtual Risposta domandaSiNoAnnulla(const QString& testo, const QString& titolo, Icona icona,
                                        Risposta predefinita) = 0;
    Risposta domandaSiNoAnnulla(const QString& testo, const QString& titolo, Icona icona) {
        return domandaSiNoAnnulla(testo, titolo, icona, Risposta::Si);
    }
    // Retry and Cancel: true for Retry; Esc and the close box answer Cancel.
    virtual bool riprovaAnnulla(const QString& testo, const QString& titolo, Icona icona) = 0;
    // OK and Cancel: true for OK; Esc and the close box answer Cancel.
    virtual bool okAnnulla(const QString& testo, const QString& titolo, Icona icona) = 0;
    // Save-file question: starts in cartella with nomeFile proposed; estensione is added to a
    // name typed without one. The chosen full path, or an empty text when cancelled.
    virtual QString salvaFile(const QString& cartella, const QString& nomeFile,
                              const QString& estensione) = 0;
    // Open-file question: starts in cartella with nomeFile proposed, showing the files of
    // filtro ("*.csv"). The chosen existing file's full path, or an empty text when cancelled.
    virtual QString apriFile(const QString& cartella, const QString& nomeFile,
                             const QString& filtro) = 0;

    void informazione(const QString& testo, const QString& titolo = kTitoloPredefinito) {
        messaggio(testo, titolo, Icona::Informazione);
    }
    void avviso(const QString& testo, const QString& titolo = kTitoloPredefinito) {
        messaggio(testo, titolo, Icona::Avviso);
    }
    void critico(const QString& testo, const QString& titolo = kTitoloPredefinito) {
        messaggio(testo, titolo, Icona::Critico);
    }
    bool domanda(const QString& testo, const QString& titolo = kTitoloPredefinito,
                 Risposta predefinita = Risposta::Si) {
        return domandaSiNo(testo, titolo, Icona::Domanda, predefinita);
    }

    // "Si è verificato il seguente errore nella Sub <sub> :" + line break + number-description
    void erroreSub(const QString& sub, const DbError& errore);
};

// The suite's line break inside multi-line messages: line feed, then carriage return.
inline const QString kACapo = QStringLiteral("\n\r");

QString testoErroreSub(const QString& sub, const QString& numero, const QString& descrizione);

class MessageBoxDialoghi final : public Dialoghi {
public:
    explicit MessageBoxDialoghi(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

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
    QWidget* parent_;
};
