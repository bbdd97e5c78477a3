#include "support/ScriptedDialoghi.h"

void ScriptedDialoghi::messaggio(const QString& testo, const QString& titolo, Icona icona) {
    voci_.append({testo, titolo, icona, false});
    if (allaVoce_)
        allaVoce_();
}

bool ScriptedDialoghi::domandaSiNo(const QString& testo, const QString& titolo, Icona icona) {
    voci_.append({testo, titolo, icona, true});
    if (allaVoce_)
        allaVoce_();
    if (risposte_.isEmpty()) {
        ++nonPreviste_;
        return false;
    }
    return risposte_.dequeue();
}

QString ScriptedDialoghi::salvaFile(const QString& cartella, const QString& nomeFile,
                                    const QString& estensione) {
    richiesteFile_.append({cartella, nomeFile, estensione});
    if (file_.isEmpty()) {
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
