#pragma once

// What the merge hands to the free-variable dialog Input_Va and gets back.
//
//   RichiestaInput_Va r;
//   r.Campo_Scambio = 163; r.Lunghezza_Scambio = 10; r.prompt = ...; r.Modo_Scambio = ...;
//   const RispostaInput_Va a = chiediInput_Va(contesto.finestre(), r, finestra);
//   if (a.Modo_Scambio == -1) ...   // Cmd_Fine

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class ApriFinestre;
class QWidget;

// Input_Va: the free-variable dialog, opened by name through the window opener. The request
// travels in Apertura::richiesta and the answer comes back as the reply.
inline const QString kFinestraInput_Va = QStringLiteral("Input_Va");

// Lens codes: 174 article code, 175 label description, 176 base sphere, 177 base cylinder, 178
// transport sphere. Any of them met first in a document opens the lens layout.
inline constexpr int kPrimoCodiceLente = 174;
inline constexpr int kUltimoCodiceLente = 178;
// Width of the lens record the lens layout answers with.
inline constexpr int kLarghezzaRecordLente = 95;

struct RichiestaInput_Va {
    int Campo_Scambio = 0;     // the field code asked
    int Lunghezza_Scambio = 0; // the field's width
    // Plain layout: the prompt, the last 60 characters of the template before the field, the
    // field code and "#" marks up to the field's width.
    QString prompt;
    // Plain layout: the prompt characters before the field code; lens layout: -2 when the
    // previous opening ended with "Scelta Nuovo Articolo" and values.
    int Modo_Scambio = 0;
    QString Testo_Scambio;               // the caption: the record being merged
    bool Non_Richiedere_Scambio = false; // state shown in "Non richiedere ..."
    bool Stampa_Rtf = true;              // RTF template (false: text template)
    // Lens layout: the previous lens record (95 characters, "@" at 96 when it carries values)
    // followed by the article filter, or "".
    QString Valore_Scambio;
    int Copie_Scambio = 0; // number of prints last given, 0 when none

    bool lente() const {
        return Campo_Scambio >= kPrimoCodiceLente && Campo_Scambio <= kUltimoCodiceLente;
    }
};

struct RispostaInput_Va {
    bool data = false; // false: closed other than with its buttons (nothing built)
    // The answer: the typed text (padded to the field's width when its box was left) or the
    // 95-character lens record, followed after "Scelta Nuovo Articolo" by the article filter.
    // Closed with the close box: the request's prompt.
    QString testo;
    // -1 after Cmd_Fine, -2 after "Scelta Nuovo Articolo" with values, 0 after any lens
    // opening; otherwise the request's.
    int Modo_Scambio = 0;
    bool Non_Richiedere_Scambio = false; // plain layout: the check box's state
    int Copie_Scambio = 0;               // "Numero Stampe " when that box was left
};

Q_DECLARE_METATYPE(RichiestaInput_Va)
Q_DECLARE_METATYPE(RispostaInput_Va)

// Shows Input_Va modally through the opener; a window that cannot be opened gives the answer
// of a dialog closed with its close box.
RispostaInput_Va chiediInput_Va(ApriFinestre& finestre, const RichiestaInput_Va& richiesta,
                                QWidget* padre = nullptr);
// The answer of a dialog closed without its buttons.
RispostaInput_Va rispostaNonData(const RichiestaInput_Va& richiesta);
