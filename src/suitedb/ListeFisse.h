#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Code lists fixed in the program.

// The operation codes of the load/unload register of olives and oils (DM 8087). The
// description is 50 characters: the code left-aligned in 3, then the text. The
// configuration is 63 characters: sign (2), goods letter (1), then two lists of 15 two-digit
// field numbers ("00" for an empty slot), the first for bulk oil, olives and pomace, the
// second for packaged oil.
struct CodiceOperazioneOlio {
    QString numero; // "1" to "127"
    QString codice;
    QString descrizione;
    QString configurazione;
};

inline constexpr int kNumeroCodiciOperazioneOlio = 127;
const QList<CodiceOperazioneOlio>& codiciOperazioneOlio();

// By sequence number or code, exact (case, blanks and leading zeros count); "0" gives the
// count "127" as description. Esito 0 found, 1 not (both outputs "").
qint16 Leggi_Lista_Lista_Cod_Operazioni(const QString& codice, QString& descrizione,
                                        QString& configurazione);

// The customer classification tables of the distributor, lists 29 to 32: the line of an
// entry chosen by sequence number or code. Esito 1 and "" for anything else.
qint16 Leggi_Lista_Tabelle_Distributore(qint16 lista, const QString& codice, QString& riga);
// Title of a list in the import link table window; "" for another number.
QString titoloTabellaDistributore(qint16 lista);
// Number of entries of a list (5, 30, 17, 17); 0 for another number.
int dimensioneTabellaDistributore(qint16 lista);

// Texts of the oil origins by macro-area (indices 0 to 14) and of the oil categories
// (0 to 10); the other indices keep what they held.
using ListaDescOlio = std::array<QString, 21>;
void Leggi_Lista_Desc_Origine_Olio(ListaDescOlio& Lista_Desc_Olio);
void Leggi_Lista_Desc_Categorie_Olio(ListaDescOlio& Lista_Desc_Olio);

// The default mandatory-field masks of 14 MIPAAF operation codes into elements 1 to 14: the
// code, 40 flags of the first sign and, for two-sided operations, 40 of the second.
using ListaMaschereMipaaf = std::array<QString, 15>;
void Lista_Campi_Obbligatori_Cau_Mipaaf(ListaMaschereMipaaf& elenco);

// The operation codes a document type may carry at the start of its des_campo_libero2, in
// the order they are recognised.
const QStringList& codiciMipaafTipodoc();
