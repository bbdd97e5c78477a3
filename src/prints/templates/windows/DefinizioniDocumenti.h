#pragma once

// The definitions of the template document prints (XX_PAR_STAMPE of the families "1" to "3"):
// the check of a template name, the template folder's files, and the default definitions that
// the parameters window writes.

#include "suitedb/ContestoSuite.h"

#include <QString>
#include <QStringList>

#include <array>

namespace DefinizioniDocumenti {

inline const QString kMessaggioEstensione =
    QStringLiteral("Il nome del file deve avere la estensione <.RTF> o  <.TXT>");
inline const QString kMessaggioCartelle =
    QStringLiteral("Il nome del file non può contenere cartelle o percorsi");
// riga_campi of a new definition saved with an empty 999# box: the article code.
inline const QString kCampo999Predefinito = QStringLiteral("52");

// Whether the family is one of the template document prints.
bool famigliaDocumenti(const QString& famiglia);

// A template name is a bare file name of the template folder ending in ".RTF" or ".TXT" in any
// case: "" when the trimmed name is one, else the message that refuses it. An empty name is
// not refused here.
QString rifiutoNomeModello(const QString& nome);

// The normal files of the template folder (no folders, hidden or system files), by name; none
// for a folder that does not exist.
QStringList fileModelli(const QString& cartella);

// The 999# box keeps a value from 51 to 100; any other non-empty text is cleared.
bool campo999Valido(const QString& testo);

struct Predefinita {
    const char* famiglia;
    const char* nome;
    const char* file;
};
inline constexpr std::array<Predefinita, 3> kPredefinite{{
    {"1", "LISTA CAMPI AMMESSI SU ANAGRAFE ARTICOLI", "Lista_Campi_da_Articoli.rtf"},
    {"2", "LISTA CAMPI AMMESSI SU ANAGRAFICA COMUNE", "Lista_Campi_da_Anagrafiche.rtf"},
    {"3", "LISTA CAMPI AMMESSI SU DOCUMENTI VENDITA", "Lista_Campi_da_Documenti.rtf"},
}};

// Writes the default definition of the family: inserted with riga_campi and len_campi "" and
// announced ("Inserita la stampa <...> nella lista.", titled titolo), or overwritten after the
// question. A failed read or write shows its error report and no success message.
void Crea_Stampa_Predefinita(ContestoSuite& suite, const Predefinita& stampa,
                             const QString& titolo);
// The default definition of family "1", "2" or "3"; the three in order for ""; nothing for any
// other work mode (the menu's "0").
void Leggi_Par_Stampa(ContestoSuite& suite, const QString& famiglia, const QString& titolo);

} // namespace DefinizioniDocumenti
