/*
 * Takes the user's place in front of dialog boxes. A test queues its answers first; each box then
 * passes through registra, which checks how and when it is asked and stores it, and prossima hands
 * over the answer. File choices run the same transaction and read checks themselves and draw on a
 * queue of their own. A missing or unfit answer raises one shared counter and falls back to the
 * negative choice, so the run goes on without waiting.
 */
#include "support/ScriptedDialoghi.h"

#include "platform/Db.h"

#include <gtest/gtest.h>

#include <algorithm>

void ScriptedDialoghi::rispondi(Risposta risposta) {
    switch (risposta) {
    case Risposta::Si:
        risposte_.enqueue(Scelta::Si);
        break;
    case Risposta::No:
        risposte_.enqueue(Scelta::No);
        break;
    case Risposta::Annulla:
        risposte_.enqueue(Scelta::Annulla);
        break;
    }
}

std::optional<ScriptedDialoghi::Scelta>
ScriptedDialoghi::prossima(std::initializer_list<Scelta> ammesse) {
    if (risposte_.isEmpty()) {
        ++nonPreviste_;
        return std::nullopt;
    }
    // The answer is spent even when the box has no such button. With Riprova and Si queued, a
    // Yes/No box takes Riprova, counts it as unexpected and returns nullopt; the next Yes/No box
    // gets Si.
    const Scelta scelta = risposte_.dequeue();
    if (std::find(ammesse.begin(), ammesse.end(), scelta) == ammesse.end()) {
        ++nonPreviste_;
        return std::nullopt;
    }
    return scelta;
}

void ScriptedDialoghi::fuoriTransazione(const QString& cosa) {
    if (Db::transazioniAperte() > 0)
        ADD_FAILURE() << "Shown while a transaction is open: " << cosa.toStdString();
}

void ScriptedDialoghi::fuoriLettura(const QString& cosa) {
    if (Db::lettureAperte() > 0)
        ADD_FAILURE() << "Asked while a read is open: " << cosa.toStdString();
}

// One fragment found in the text or the title is enough, in capitals or not. A destructive
// question worded in other terms is not recognised until its fragment is added here.
bool ScriptedDialoghi::domandaDistruttiva(const QString& testo, const QString& titolo) {
    static const QStringList frammenti{
        QStringLiteral("Sovrascriver"),
        QStringLiteral("cancellazione del record"),
        QStringLiteral("Vuoi Eliminare"),
        QStringLiteral("Vuoi azzerare"),
        QStringLiteral("Confermi la rimozione"),
        QStringLiteral("Vuoi Ripristinare"),
        QStringLiteral("verranno cancellati"),
        QStringLiteral("elimina i progressivi"),
        QStringLiteral("Ripristino Stampa Movimenti"),
    };
    return std::any_of(frammenti.cbegin(), frammenti.cend(), [&](const QString& f) {
        return testo.contains(f, Qt::CaseInsensitive) || titolo.contains(f, Qt::CaseInsensitive);
    });
}

void ScriptedDialoghi::registra(Voce voce) {
    fuoriTransazione(voce.testo);
    if (voce.domanda)
        fuoriLettura(voce.testo);
    if ((voce.pulsanti == Pulsanti::SiNo || voce.pulsanti == Pulsanti::SiNoAnnulla) &&
        voce.predefinita != Risposta::No && domandaDistruttiva(voce.testo, voce.titolo))
        ADD_FAILURE() << "A question whose Yes deletes or clears data defaults to Yes: "
                      << voce.testo.toStdString();
    voci_.append(std::move(voce));
    // Runs after the append and before the answer is drawn, so the action finds this box last in
    // voci() and can still queue the answer to it.
    if (allaVoce_)
        allaVoce_();
}

void ScriptedDialoghi::messaggio(const QString& testo, const QString& titolo, Icona icona) {
    registra({testo, titolo, icona, false, Pulsanti::Ok});
}

bool ScriptedDialoghi::domandaSiNo(const QString& testo, const QString& titolo, Icona icona,
                                   Risposta predefinita) {
    registra({testo, titolo, icona, true, Pulsanti::SiNo, predefinita});
    // An empty optional compares unequal to Si, so a question without a usable answer returns
    // false, which is No.
    return prossima({Scelta::Si, Scelta::No}) == Scelta::Si;
}

Dialoghi::Risposta ScriptedDialoghi::domandaSiNoAnnulla(const QString& testo, const QString& titolo,
                                                        Icona icona, Risposta predefinita) {
    registra({testo, titolo, icona, true, Pulsanti::SiNoAnnulla, predefinita});
    switch (prossima({Scelta::Si, Scelta::No, Scelta::Annulla}).value_or(Scelta::Annulla)) {
    case Scelta::Si:
        return Risposta::Si;
    case Scelta::No:
        return Risposta::No;
    default:
        return Risposta::Annulla;
    }
}

bool ScriptedDialoghi::riprovaAnnulla(const QString& testo, const QString& titolo, Icona icona) {
    registra({testo, titolo, icona, true, Pulsanti::RiprovaAnnulla});
    return prossima({Scelta::Riprova, Scelta::Annulla}) == Scelta::Riprova;
}

bool ScriptedDialoghi::okAnnulla(const QString& testo, const QString& titolo, Icona icona) {
    registra({testo, titolo, icona, true, Pulsanti::OkAnnulla});
    return prossima({Scelta::Ok, Scelta::Annulla}) == Scelta::Ok;
}

QString ScriptedDialoghi::salvaFile(const QString& cartella, const QString& nomeFile,
                                    const QString& estensione) {
    // File choices do not go through registra: they appear in richiesteFile() but not in voci(),
    // and do not run the allaVoce action.
    fuoriTransazione(QStringLiteral("save file ") + nomeFile);
    fuoriLettura(QStringLiteral("save file ") + nomeFile);
    richiesteFile_.append({cartella, nomeFile, estensione, false});
    if (file_.isEmpty()) {
        ++nonPreviste_;
        return QString();
    }
    return file_.dequeue();
}

QString ScriptedDialoghi::apriFile(const QString& cartella, const QString& nomeFile,
                                   const QString& filtro) {
    fuoriTransazione(QStringLiteral("open file ") + nomeFile);
    fuoriLettura(QStringLiteral("open file ") + nomeFile);
    richiesteFile_.append({cartella, nomeFile, filtro, true});
    if (file_.isEmpty()) {
        // Only an unplanned request is counted; a cancel queued by annullaFile returns the same
        // null string from the queue.
        ++nonPreviste_;
        return QString();
    }
    return file_.dequeue();
}

QStringList ScriptedDialoghi::testi() const {
    QStringList result;
    for (const Voce& voce : voci_)
        result.append(voce.testo);
    return result;
}
