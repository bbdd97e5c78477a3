/*
 * Watches the application's focus and, when the user leaves a field of one window, runs that
 * field's rule and carries out what the rule asks for. A focus change goes through focoCambiato,
 * which works out the field left and raises the loading flag, then eseguiRegola, which calls the
 * rule, then applicaSenzaGuardia, which changes the controls and returns to eseguiRegola for
 * proposed fields. Controls are reached by object name. The loading flag belongs to the window and
 * is shared by reference: while it is not 0, focus changes are recorded but start no rule.
 */
#include "core/RegoleUscita.h"

#include "core/FiltriTasti.h"
#include "core/SfondoCampo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace {

// The search goes through the whole tree of children, not only the direct ones, and gives null
// when no widget has the name.
QWidget* controllo(const QWidget& finestra, const QString& nome) {
    return finestra.findChild<QWidget*>(nome);
}

} // namespace

// A control of a kind not listed below is left out of the map just like a missing one, since every
// cast then gives null.
ValoriCampi leggiValori(const QWidget& finestra, const QStringList& nomi) {
    ValoriCampi valori;
    for (const QString& nome : nomi) {
        QWidget* campo = controllo(finestra, nome);
        // The date box is tried before the general kinds, so that it gives testoData() and not the
        // text of another branch.
        if (auto* data = qobject_cast<CampoData*>(campo))
            valori.insert(nome, data->testoData());
        else if (auto* riga = qobject_cast<QLineEdit*>(campo))
            valori.insert(nome, riga->text());
        else if (auto* combo = qobject_cast<QComboBox*>(campo))
            valori.insert(nome, combo->currentText());
        else if (auto* pulsante = qobject_cast<QAbstractButton*>(campo))
            valori.insert(nome, pulsante->isCheckable() && pulsante->isChecked()
                                    ? QStringLiteral("1")
                                : pulsante->isCheckable() ? QStringLiteral("0")
                                                          : pulsante->text());
        else if (auto* etichetta = qobject_cast<QLabel*>(campo))
            valori.insert(nome, etichetta->text());
        else if (auto* cornice = qobject_cast<QGroupBox*>(campo))
            valori.insert(nome, cornice->title());
        else if (auto* testo = qobject_cast<QPlainTextEdit*>(campo))
            valori.insert(nome, testo->toPlainText());
        else if (auto* ricco = qobject_cast<QTextEdit*>(campo))
            valori.insert(nome, ricco->toPlainText());
    }
    return valori;
}

// The result is false also for a control that exists but is of none of these kinds, such as a list
// view.
bool scriviValore(QWidget& finestra, const QString& nome, const QString& valore) {
    QWidget* campo = controllo(finestra, nome);
    if (auto* riga = qobject_cast<QLineEdit*>(campo)) {
        riga->setText(valore);
    } else if (auto* combo = qobject_cast<QComboBox*>(campo)) {
        // findText matches the whole text and its case. A text not in the list is typed into an
        // editable combo and leaves any other with no selection.
        const int indice = combo->findText(valore);
        if (indice >= 0)
            combo->setCurrentIndex(indice);
        else if (combo->isEditable())
            combo->setEditText(valore);
        else
            combo->setCurrentIndex(-1);
    } else if (auto* pulsante = qobject_cast<QAbstractButton*>(campo)) {
        // Only "1" ticks: "0", an empty text or any other value unticks.
        if (pulsante->isCheckable())
            pulsante->setChecked(valore == QLatin1String("1"));
        else
            pulsante->setText(valore);
    } else if (auto* etichetta = qobject_cast<QLabel*>(campo)) {
        etichetta->setText(valore);
    } else if (auto* cornice = qobject_cast<QGroupBox*>(campo)) {
        cornice->setTitle(valore);
    } else if (auto* testo = qobject_cast<QPlainTextEdit*>(campo)) {
        testo->setPlainText(valore);
    } else if (auto* ricco = qobject_cast<QTextEdit*>(campo)) {
        ricco->setPlainText(valore);
    } else {
        return false;
    }
    return true;
}

void impostaApertura(QWidget& campo, bool aperto) {
    campo.setEnabled(aperto);
    impostaSfondo(campo, aperto);
}

RegoleUscita::RegoleUscita(QWidget& finestra, qint16& inCaricamento, Dialoghi& dialoghi)
    : finestra_(finestra), inCaricamento_(inCaricamento), dialoghi_(dialoghi) {
    // The signal covers every window of the application, so focoCambiato has to discard the
    // others. The QApplication must exist before this object is built.
    connect(qApp, &QApplication::focusChanged, this, &RegoleUscita::focoCambiato);
}

void RegoleUscita::aggiungi(QWidget* campo, Regola regola) {
    // Replacing in place keeps at most one entry per field, which the searches by campo rely on.
    auto esistente = std::find_if(voci_.begin(), voci_.end(),
                                  [campo](const Voce& voce) { return voce.campo == campo; });
    if (esistente != voci_.end())
        esistente->regola = std::move(regola);
    else
        voci_.push_back(Voce{campo, std::move(regola)});
}

void RegoleUscita::aggiungi(QWidget* campo, const QStringList& letti, RegolaSuValori regola) {
    // The names are looked up at each run, not here, so the controls in letti may be created after
    // the rule is added.
    aggiungi(campo, [this, letti, regola = std::move(regola)] {
        return regola(leggiValori(finestra_, letti));
    });
}

void RegoleUscita::applica(const EsitoRegola& esito) {
    const GuardiaCaricamento guardia(inCaricamento_);
    applicaSenzaGuardia(esito);
}

// The caller must already hold the loading flag at 1. Proposed fields come back here from inside
// applicaSenzaGuardia, so a rule must not propose its own field, directly or through others: the
// calls would not end.
void RegoleUscita::eseguiRegola(const QWidget* campo) {
    const auto voce = std::find_if(voci_.begin(), voci_.end(),
                                   [campo](const Voce& v) { return v.campo == campo; });
    if (voce == voci_.end()) {
        qWarning("RegoleUscita: no rule for %s", qPrintable(campo->objectName()));
        return;
    }
    // A copy: the rule may add rules and move the vector.
    const Regola regola = voce->regola;
    applicaSenzaGuardia(regola());
}

void RegoleUscita::focoCambiato(QWidget* prima, QWidget* dopo) {
    // Deactivation, message boxes, lists and other windows take the focus outside this window:
    // the control it was in is left only when the focus comes back to another one.
    QWidget* finestra = finestra_.window();
    // ultimo_ is left as it is here: from A to a message box and back to A nothing runs, from A to
    // a message box and then to B the rule of A runs.
    if (dopo == nullptr || dopo->window() != finestra)
        return;
    QWidget* lasciato = ultimo_.data();
    // ultimo_ is null before the first focus change in the window, or when its control has been
    // destroyed.
    if (lasciato == nullptr && prima != nullptr && prima->window() == finestra)
        lasciato = prima;
    // Recorded before the flag is tested: if the focus goes from A to B during a load, a later
    // move from B to C runs the rule of B, not that of A.
    ultimo_ = dopo;
    if (lasciato == nullptr || lasciato == dopo || inCaricamento_ != 0)
        return;
    // Most controls may have no rule; looking first spares them the warning that eseguiRegola
    // gives for a proposed field.
    const auto voce = std::find_if(voci_.begin(), voci_.end(),
                                   [lasciato](const Voce& v) { return v.campo == lasciato; });
    if (voce == voci_.end())
        return;
    const GuardiaCaricamento guardia(inCaricamento_);
    eseguiRegola(lasciato);
}

// Values, visibili and aperti are maps, so each is applied in the order of the control names, not
// in the order the rule inserted them. A name without a control is logged and the rest still
// applied.
void RegoleUscita::applicaSenzaGuardia(const EsitoRegola& esito) {
    for (auto valore = esito.valori.cbegin(); valore != esito.valori.cend(); ++valore)
        if (!scriviValore(finestra_, valore.key(), valore.value()))
            qWarning("RegoleUscita: no control %s", qPrintable(valore.key()));
    for (auto visibile = esito.visibili.cbegin(); visibile != esito.visibili.cend(); ++visibile) {
        if (QWidget* campo = controllo(finestra_, visibile.key()))
            campo->setVisible(visibile.value());
        else
            qWarning("RegoleUscita: no control %s", qPrintable(visibile.key()));
    }
    for (auto aperto = esito.aperti.cbegin(); aperto != esito.aperti.cend(); ++aperto) {
        if (QWidget* campo = controllo(finestra_, aperto.key()))
            impostaApertura(*campo, aperto.value());
        else
            qWarning("RegoleUscita: no control %s", qPrintable(aperto.key()));
    }
    if (esito.segnale)
        QApplication::beep();
    if (!esito.messaggio.isEmpty())
        dialoghi_.messaggio(esito.messaggio, finestra_.windowTitle(), esito.icona);
    if (!esito.fuoco.isEmpty()) {
        if (QWidget* campo = controllo(finestra_, esito.fuoco)) {
            campo->setFocus(Qt::OtherFocusReason);
            // Also while a message box holds the activation: the focus it gets back is no leaving.
            ultimo_ = campo;
        } else
            qWarning("RegoleUscita: no control %s", qPrintable(esito.fuoco));
    }
    // Last, so that these rules read the values already written above, and a focus they ask for
    // prevails over the one just set.
    for (const QString& nome : esito.proposti) {
        if (const QWidget* campo = controllo(finestra_, nome))
            eseguiRegola(campo);
        else
            qWarning("RegoleUscita: no control %s", qPrintable(nome));
    }
}
