#pragma once

// The free-variable dialog as the line merge sees it: a request in, an answer out.

#include <QString>
#include <QtGlobal>

namespace StampeDocumenti {

struct RichiestaVariabile {
    int Campo_Scambio = 0;        // the field code
    qint16 Lunghezza_Scambio = 0; // the placeholder's width
    QString Testo_Scambio;        // the document description, the dialog's caption
    // Codes 162 to 173: the merged line so far (its last 60 characters) followed by the code
    // and "#" marks up to the width; Modo_Scambio is the number of those 60 characters.
    QString Filtro_Lista;
    qint16 Modo_Scambio = 0;
    // Codes 174 to 178: the previous 95-character record, followed by the article filter when
    // that begins with "@".
    QString Valore_Scambio;
    qint16 Copie_Scambio = 0; // the number of prints last given
    bool Non_Richiedere_Scambio = false;
    bool modelloRtf = false;
};

struct RispostaVariabile {
    QString Filtro_Lista;    // the typed text, or the special-input record
    qint16 Modo_Scambio = 0; // -1 end button, -2 new article (special layout)
    bool Non_Richiedere_Scambio = false;
};

class InputVariabili {
public:
    virtual ~InputVariabili() = default;
    virtual RispostaVariabile chiedi(const RichiestaVariabile& richiesta) = 0;
};

} // namespace StampeDocumenti
