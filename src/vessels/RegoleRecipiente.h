#pragma once

// The rules of the record frame of the vessel table: the code, the combo entries and what
// each is stored as, the supplier code, the capacity help text and the checks before a save.
//
//   const CodiceRecipiente c = normalizzaCodice(Cod_Rec->text());
//   Cod_Rec->setText(c.codice); if (!c.avviso.isEmpty()) dialoghi.informazione(c.avviso, ...);
//   Tp_Recipiente->addItems(vociTipoRecipiente(olio));
//   Tp_Recipiente->setCurrentIndex(indiceTipoRecipiente(olio, record.Tip_Rec));
//   if (const auto e = Controlla_Salva_Recipiente(codice, descrizione, capacita)) ...

#include <QString>
#include <QStringList>

#include <optional>

namespace RegoleRecipiente {
inline const QString kAvvisoSpazio = QStringLiteral(
    "Attenzione, non è ammesso il carattere <spazio> all'interno del codice dei recipienti");
inline const QString kSuggerimentoCapacitaOlio =
    QStringLiteral("Capacità del Contenitore in Kg. Pari a Lt:");
inline constexpr int kLunghezzaCodice = 10;
} // namespace RegoleRecipiente

struct CodiceRecipiente {
    QString codice;
    QString avviso; // "" when the code has no blank inside
};
// Special characters to blanks, trimmed, upper case, at most 10 characters.
CodiceRecipiente normalizzaCodice(const QString& testo);

// Tp_Recipiente: entry 0 is 17 blanks, then the five materials of the work mode.
QStringList vociTipoRecipiente(bool olio);
// The entry a stored Tip_Rec selects (wine: "" -> 1, letters A-E -> 1-5, digits by value;
// oil: by value); -1 for a code outside the list.
int indiceTipoRecipiente(bool olio, const QString& Tip_Rec);
// Tip_Rec from an entry's text: its first two characters, trimmed.
QString codiceTipoRecipiente(const QString& voce);

QStringList vociTipoSilos();
QStringList vociBevanda();
// Entry of Tp_Bevanda for a work mode or Con_Rec ("00" -> 0, "01" -> 1, ...).
int indiceBevanda(const QString& codice);
// Con_Rec from an entry's text: its first two characters.
QString codiceBevanda(const QString& voce);

// Clib1_Rec: the kind (first character of the Tp_Silos text) then the number or plate; "0"
// when both are empty.
QString Clib1_Rec(const QString& voceSilos, const QString& numero);
int indiceSilos(const QString& Clib1_Rec);
QString numeroSilos(const QString& Clib1_Rec);
// The label of Des_Tab(4) for a kind: "" (hidden) for kind 0, "Numero" for 1, "Targa:" above.
QString etichettaNumeroSilos(int tipo);

// Supplier code: trimmed; a number other than 0 padded with zeros to six characters.
QString codiceFornitore(const QString& testo);

// Capacity field on exit: trimmed, "0" when empty.
QString capacitaUscita(const QString& testo);
// Oil help text of the capacity: the litres the kilograms make at the density.
QString suggerimentoCapacitaOlio(const QString& capacita, const QString& densita);

enum class CampoRecipiente { Codice, Descrizione, Capacita };
struct RifiutoSalvataggio {
    QString messaggio;
    CampoRecipiente campo;
};
// The checks of a save, in order; nullopt when the fields can be saved. The capacity is
// refused only as "0" or empty (a zero with decimals passes).
std::optional<RifiutoSalvataggio> Controlla_Salva_Recipiente(const QString& codice,
                                                             const QString& descrizione,
                                                             const QString& capacita);
