/*
 * Translates the parameter record between its stored text fields and the separate values the
 * windows use. Several stored fields pack two or four values in fixed-width slots, so decodifica
 * and codifica must agree on every position and width. Fields without a use here travel through
 * nonUsati and return unchanged.
 */
#include "interest/ParametriInteressi.h"

#include "core/Formattazione.h"
#include "platform/ConversioniNumeriche.h"

namespace {

constexpr int kSlotCodice = 6;
constexpr int kSlotTipo = 15;
constexpr int kSlotValore = 10;

// Positions count from 1: with width 15 the first slot is at 1 and the second at 16.
QString slotInteressi(const QString& campo, int posizione, int larghezza) {
    return senzaBlanchi(parte(campo, posizione, larghezza));
}

// The padding keeps later slots in place: "AB" in a slot of 6 is followed by four blanks. Longer
// text is cut.
QString inSlotInteressi(const QString& valore, int larghezza) {
    return valore.left(larghezza).leftJustified(larghezza, u' ');
}

} // namespace

// A blank date keeps its separators, and trimming "  /  /    " leaves "/  /".
QString ParametriInteressi::dataUltimoCalcoloValida() const {
    return dataUltimoCalcolo == QStringLiteral("/  /") ? QString() : dataUltimoCalcolo;
}

bool ParametriInteressi::sempreProForma() const {
    return ConversioniNumeriche::numeroIniziale(opzioni.left(1)) == 1;
}

ParametriInteressi ParametriInteressi::decodifica(const VettoreParametri& v) {
    ParametriInteressi p;
    p.valori[kTasso] = senzaBlanchi(v[0]);
    p.valori[kTipoDocFattura] = slotInteressi(v[1], 1, kSlotTipo);
    p.valori[kTipoDocProForma] = slotInteressi(v[1], 16, kSlotTipo);
    p.valori[kArticoloFattura] = slotInteressi(v[2], 1, kSlotTipo);
    p.valori[kArticoloProForma] = slotInteressi(v[2], 16, kSlotTipo);
    for (int k = 0; k < 4; ++k) {
        // For k = 2 this gives 13, so the third code takes characters 13 to 18.
        const int posizione = kSlotCodice * k + 1;
        p.valori[kCausaliApertura + k] = slotInteressi(v[3], posizione, kSlotCodice);
        p.valori[kCausaliChiusura + k] = slotInteressi(v[4], posizione, kSlotCodice);
        p.valori[kPagamentiEsclusi + k] = slotInteressi(v[5], posizione, kSlotCodice);
    }
    p.valori[kPagamentoDocumenti] = senzaBlanchi(v[6]);
    p.valori[kValoreMinimo] = slotInteressi(v[7], 1, kSlotValore);
    p.valori[kRitardoMinimo] = slotInteressi(v[7], 11, kSlotValore);
    p.dataUltimoCalcolo = senzaBlanchi(v[8]);
    p.opzioni = senzaBlanchi(v[9]);
    for (int i = 0; i < 5; ++i)
        p.nonUsati[i] = v[10 + i];
    return p;
}

VettoreParametri ParametriInteressi::codifica(const QString& testoData,
                                              bool sempreProFormaSpuntato) const {
    VettoreParametri v{};
    v[0] = valori[kTasso];
    v[1] = inSlotInteressi(valori[kTipoDocFattura], kSlotTipo) +
           inSlotInteressi(valori[kTipoDocProForma], kSlotTipo);
    v[2] = inSlotInteressi(valori[kArticoloFattura], kSlotTipo) +
           inSlotInteressi(valori[kArticoloProForma], kSlotTipo);
    for (int k = 0; k < 4; ++k) {
        v[3] += inSlotInteressi(valori[kCausaliApertura + k], kSlotCodice);
        v[4] += inSlotInteressi(valori[kCausaliChiusura + k], kSlotCodice);
        v[5] += inSlotInteressi(valori[kPagamentiEsclusi + k], kSlotCodice);
    }
    v[6] = valori[kPagamentoDocumenti];
    v[7] = inSlotInteressi(valori[kValoreMinimo], kSlotValore) +
           inSlotInteressi(valori[kRitardoMinimo], kSlotValore);
    v[8] = senzaBlanchi(testoData);
    // The stored opzioni are not carried over. Since the result is never empty, opzioniPresenti
    // holds on the next load.
    QString opzioniSalvate(30, u'0');
    opzioniSalvate[0] = sempreProFormaSpuntato ? u'1' : u'0';
    opzioniSalvate[29] = u'1';
    v[9] = opzioniSalvate;
    for (int i = 0; i < 5; ++i)
        v[10 + i] = nonUsati[i];
    return v;
}
