#pragma once

// What the definition editor computes, apart from its widgets: the codes chosen in order, the
// width boxes, the price-list boxes and the checks of saving.

#include "suitedb/DefinizioneStampa.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace SelezioneCampiStampa {

inline const QString kMassimoCampi = QStringLiteral(
    "E' stato raggiunto il numero massimo di campi ammessi sulla riga. Impossibile proseguire");
inline const QString kLarghezzaZero =
    QStringLiteral("La lunghezza del campo non può essere uguale a 0");

// The string of two-digit codes without any occurrence of the code, the others in order.
QString Cerca_Index(const QString& campi, int codice);

struct Spunta {
    bool accettata = true; // false: the 31st code, its tick taken off again
    QString campiSel;
};
// A check box ticked (appended at the end, wherever it stood) or unticked (removed).
Spunta spunta(const QString& campiSel, int codice, bool spuntata);

// The status panel after a click: the code, " - Selezioni Correnti:" and every selected code
// followed by "-".
QString pannelloSelezioni(int codice, const QString& campiSel);

struct Larghezza {
    QString testo;     // two digits
    bool zero = false; // refused: the message and "01"
};
// A width box left: the last two characters of "0" and the text.
Larghezza larghezzaInUscita(const QString& testo);

// A price-list box as saved: the last three characters of "000" and its text.
QString listinoSalvato(const QString& testo);

struct Rifiuto {
    QString messaggio;
    int codiceFuoco = -1; // check box to focus; -1: the name
};
// The checks of saving in their order; nullopt when the definition may be saved.
std::optional<Rifiuto> controllaSalvataggio(const QString& nome, const QString& campiSel);

// The definition saved: the widths of the selected codes in their order, the five lists.
DefinizioneStampa definizioneSalvata(const QString& nome, const QString& campiSel,
                                     const std::function<QString(int)>& larghezzaDi,
                                     const std::array<QString, kListiniStampa>& listini);

} // namespace SelezioneCampiStampa
