#pragma once

// Rules run when the user leaves a field of a window.
//
//   // the window's state holds qint16 In_Caricamento = 0 and is declared before the rules
//   RegoleUscita regole_{*this, stato_.In_Caricamento, dialoghi};
//   regole_.aggiungi(Alf_Doc_0, [this] { return uscitaAlfDoc(...values of the boxes...); });
//   regole_.aggiungi(Nota_2, {"Nota_2"}, [](const ValoriCampi& v) { ... });
//   { const auto guardia = regole_.guardia(); finestre.apriModale(...); }
//
// A rule runs only when the focus goes from its field to another control of the same window
// and In_Caricamento is 0: not when a message box, a modal child or another window takes the
// focus, nor when the window is deactivated. The field the focus was in stays the one being
// left while the focus is outside the window: when it comes back to another control, the
// field's rule runs then. The rule runs, and its result is applied, with In_Caricamento at 1,
// so the focus moves it makes run no other rule.
//
// A code the program proposes into a field runs that field's rule too, once, as if the user had
// typed it and left the field: its description, unit and layout follow the same way. From a
// rule's result, or from a handler through applica:
//
//   esito.valori.insert("Cod_Art_0", articolo);
//   esito.proposti << "Cod_Art_0";

#include "platform/Dialoghi.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <vector>

class QWidget;

// Sets the window's In_Caricamento to 1 for its lifetime and gives back the value it found.
// Around every modal child and every message box raised from a handler.
class GuardiaCaricamento {
public:
    explicit GuardiaCaricamento(qint16& inCaricamento)
        : inCaricamento_(inCaricamento), precedente_(inCaricamento) {
        inCaricamento_ = 1;
    }
    ~GuardiaCaricamento() { inCaricamento_ = precedente_; }
    GuardiaCaricamento(const GuardiaCaricamento&) = delete;
    GuardiaCaricamento& operator=(const GuardiaCaricamento&) = delete;

private:
    qint16& inCaricamento_;
    qint16 precedente_;
};

// Texts of a window's controls by object name. Check boxes and option buttons read "1" when
// ticked and "0" otherwise; a date box reads its masked text ("  /  /    " when empty); a frame
// its caption.
using ValoriCampi = QMap<QString, QString>;

// What a rule asks of the window, applied in this order: the new values, the controls shown or
// hidden, the controls opened or closed, the beep, the message, the focus, then the rules of the
// proposed fields.
struct EsitoRegola {
    ValoriCampi valori;           // new texts by control name (a frame: its caption)
    QMap<QString, bool> visibili; // shown or hidden
    QMap<QString, bool> aperti;   // opened (enabled, white) or closed (disabled, button face)
    bool segnale = false;         // beep before the message
    QString messaggio;            // shown when not empty, the window caption as title
    Dialoghi::Icona icona = Dialoghi::Icona::Informazione;
    QString fuoco; // control that takes the focus; empty leaves it where the user put it
    // Fields of valori whose value is a code the program proposes: their rules run last.
    QStringList proposti;

    bool operator==(const EsitoRegola&) const = default;
};

// A rule's refusal of a field: the message, the field emptied, and the focus kept on it
// unless trattieni is false.
inline EsitoRegola rifiutaCampo(const QString& campo, const QString& messaggio,
                                bool trattieni = true) {
    EsitoRegola e;
    e.messaggio = messaggio;
    e.valori.insert(campo, QString());
    if (trattieni)
        e.fuoco = campo;
    return e;
}

// The values of the named controls of finestra; a name without a control is left out.
ValoriCampi leggiValori(const QWidget& finestra, const QStringList& nomi);

// Writes a text into the named control of finestra (check boxes: "1" ticks them). false when
// the window has no such control.
bool scriviValore(QWidget& finestra, const QString& nome, const QString& valore);

// An open field is enabled and white; a closed one disabled, in the button-face colour.
void impostaApertura(QWidget& campo, bool aperto);

// The leaving rules of one window's fields.
class RegoleUscita final : public QObject {
    Q_OBJECT
public:
    using Regola = std::function<EsitoRegola()>;
    using RegolaSuValori = std::function<EsitoRegola(const ValoriCampi&)>;

    // inCaricamento is the window's In_Caricamento: it must outlive this object.
    RegoleUscita(QWidget& finestra, qint16& inCaricamento, Dialoghi& dialoghi);

    // The rule of campo, a control of the window; a second rule for the same field replaces it.
    void aggiungi(QWidget* campo, Regola regola);
    // The rule gets the values of the named controls at the moment the field is left.
    void aggiungi(QWidget* campo, const QStringList& letti, RegolaSuValori regola);

    // Applies a result (also for click and key handlers) with In_Caricamento at 1.
    void applica(const EsitoRegola& esito);

    // A guard on this window's In_Caricamento.
    [[nodiscard]] GuardiaCaricamento guardia() const { return GuardiaCaricamento(inCaricamento_); }

private:
    struct Voce {
        QPointer<QWidget> campo;
        Regola regola;
    };

    void focoCambiato(QWidget* prima, QWidget* dopo);
    void applicaSenzaGuardia(const EsitoRegola& esito);
    // Runs the rule of campo, when it has one, and applies its result.
    void eseguiRegola(const QWidget* campo);

    QWidget& finestra_;
    qint16& inCaricamento_;
    Dialoghi& dialoghi_;
    std::vector<Voce> voci_;
    // The control of the window the focus was last in.
    QPointer<QWidget> ultimo_;
};
