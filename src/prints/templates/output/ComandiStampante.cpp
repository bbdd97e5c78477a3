#include "prints/templates/output/ComandiStampante.h"

#include "core/Dispositivo.h"
#include "core/Formattazione.h"
#include "core/StatoStampa.h"

namespace StampeDocumenti {

namespace {

// The leading decimal number of the text, blanks before it allowed; 0 when there is none.
int numeroComandoStampante(const QString& testo) {
    // Reading stops at the first character that is no digit: "12A" gives 12, "A12" gives 0.
    qsizetype i = 0;
    while (i < testo.size() && testo[i] == u' ')
        ++i;
    int numero = 0;
    for (; i < testo.size() && testo[i] >= u'0' && testo[i] <= u'9'; ++i)
        numero = numero * 10 + (testo[i].unicode() - u'0');
    return numero;
}

// Sets or clears one style of the printer's font: d "1" sets it.
void stileFontComando(Stampante& stampante, bool FontStampa::*stile, const QString& cifra) {
    // The font is fetched whole, changed in one member and set back, so its size and other styles
    // survive. Anything but "1", a missing digit included, clears the style.
    FontStampa font = stampante.font();
    font.*stile = cifra == u"1";
    stampante.impostaFont(font);
}

} // namespace

std::optional<ErroreStampa> Comandi_X_Stampante(AmbienteFusione& ambiente, QString& riga) {
    ContestoFusione& c = ambiente.contesto;
    riga = riga.toUpper();
    const QString comando = parte(riga, 2, 3);
    const QString c1 = comando.left(1);
    const QString c12 = comando.left(2);
    c.Documenti_Per_Foglio = 0;
    if (c1 == u"I") {
        const int righe = numeroComandoStampante(comando.mid(1));
        if (righe > 0) {
            for (int i = 1; i <= righe; ++i) {
                if (ambiente.stampa)
                    if (auto errore = Scrive_Riga_Dispositivo(*ambiente.stampa, QString()))
                        return errore;
                // "I3" writes three blank lines and leaves 4 here; the count advances even when no
                // device is open.
                c.Documenti_Per_Foglio = static_cast<qint16>(i + 1);
            }
            return std::nullopt;
        }
    }
    if (!ambiente.suStampante())
        return std::nullopt;
    Stampante& stampante = ambiente.stampa->stampante();
    // A code that opens with a number is an escape sequence before any letter is looked at.
    if (const int escape = numeroComandoStampante(comando); escape > 0) {
        stampante.sequenzaEscape(escape);
    } else if (c1 == u"F" && numeroComandoStampante(comando.mid(1)) > 0) {
        // "F12" sets 12 points; in "FB1" the text after the F reads as 0, so the line falls
        // through to the styles.
        FontStampa font = stampante.font();
        font.punti = numeroComandoStampante(comando.mid(1));
        stampante.impostaFont(font);
    } else if (c12 == u"FB") {
        stileFontComando(stampante, &FontStampa::grassetto, comando.mid(2, 1));
    } else if (c12 == u"FI") {
        stileFontComando(stampante, &FontStampa::corsivo, comando.mid(2, 1));
    } else if (c12 == u"FU") {
        stileFontComando(stampante, &FontStampa::sottolineato, comando.mid(2, 1));
    } else if (c12 == u"FS") {
        stileFontComando(stampante, &FontStampa::barrato, comando.mid(2, 1));
    } else if (c1 == u"P") {
        const int n = numeroComandoStampante(comando.mid(1));
        // At least 1, which also keeps the remainder below from dividing by zero. "P3" turns the
        // page when PrRiga is 3, 6 or 9.
        c.Documenti_Per_Foglio = static_cast<qint16>(n > 0 ? n : 1);
        if (c.PrRiga > 0 && c.PrRiga % c.Documenti_Per_Foglio == 0)
            return stampante.nuovaPagina();
    } else if (comando == u"SPE") {
        return stampante.fineDocumento();
    } else if (c12 == u"SM") {
        stampante.impostaModoScala(numeroComandoStampante(comando.mid(2, 1)));
    }
    return std::nullopt;
}

} // namespace StampeDocumenti
