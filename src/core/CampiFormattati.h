#pragma once

// A fixed-width export record written field after field straight into its line, each field as
// Formatta_Campo gives it for the same type and a width above 0: a text (AN) trimmed of its
// blanks, in capitals, left-aligned and blank-padded or cut; a whole number (NU) right-aligned
// in zeros; a number with decimals, in capitals, its first "." the decimal comma and its
// decimals cut or filled with zeros: two without the comma (NF) or with it (VN), right-aligned
// in zeros, or 1 to 16 with the comma (N1..N16), right-aligned in blanks. A value these plain
// forms do not cover (a character beyond ASCII; for NU a sign, more than fifteen digits or any
// other character but a digit; a width of 0) goes through Formatta_Campo itself, which tells a
// field it cannot format naming the routine and the field; so does any other type.
//
//   CampiFormattati r(dialoghi, QStringLiteral("Prepara_Record_Movim"));
//   r.testo(1, 16, codiceFiscale).intero(4, 2, esercizio).importo(21, 13, u"10,5");
//   r.campo(5, QLatin1StringView("DT"), 8, data);   // by its type code, as a layout gives it
//   r.aCapo();                                      // the last two characters become CR LF
//   const QString& riga = r.riga();

#include "core/RigaInCostruzione.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

class Dialoghi;

class CampiFormattati {
public:
    CampiFormattati(Dialoghi& dialoghi, QString routine)
        : dialoghi_(dialoghi), routine_(std::move(routine)) {}

    // AN
    CampiFormattati& testo(int numero, int larghezza, QStringView valore);
    // NU
    CampiFormattati& intero(int numero, int larghezza, QStringView valore);
    // NF
    CampiFormattati& importo(int numero, int larghezza, QStringView valore);
    // VN
    CampiFormattati& importoConVirgola(int numero, int larghezza, QStringView valore);
    // One of the four plain kinds above, chosen by a record's own table.
    enum class Tipo { Testo, Intero, Importo, ImportoConVirgola };
    CampiFormattati& campo(int numero, Tipo tipo, int larghezza, QStringView valore);
    // N1..N16: cifre (1 to 16) decimals.
    CampiFormattati& decimali(int numero, int larghezza, int cifre, QStringView valore);
    // The field of a type code: the plain forms above for theirs, any other through
    // Formatta_Campo.
    CampiFormattati& campo(int numero, QLatin1StringView tipo, int larghezza, QStringView valore);
    CampiFormattati& campo(int numero, const QString& tipo, int larghezza, QStringView valore);
    // Text as it stands (a separator).
    CampiFormattati& aggiungi(QStringView testo);
    // The last two characters of the line become CR LF (a line shorter than two is left).
    CampiFormattati& aCapo();

    const QString& riga() const { return riga_.testo(); }
    Dialoghi& dialoghi() { return dialoghi_; }
    const QString& routine() const { return routine_; }

private:
    // How a number with decimals is written: the comma kept, an empty value read as 0, the
    // filling of its width.
    struct FormaDecimali {
        bool conVirgola;
        bool vuotoZero;
        QChar riempimento;
    };
    // The plain form of a number with decimals; false when the value or width is not one.
    bool decimaliSemplici(int larghezza, QStringView valore, int cifre, FormaDecimali forma);
    template <class Codice>
    CampiFormattati& campoDelTipo(int numero, Codice tipo, int larghezza, QStringView valore);
    CampiFormattati& formattato(int numero, const QString& tipo, int larghezza, QStringView valore);

    Dialoghi& dialoghi_;
    QString routine_;
    RigaInCostruzione riga_;
};
