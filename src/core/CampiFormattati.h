#pragma once

// A fixed-width export record written field after field straight into its line, each field as
// Formatta_Campo gives it for the same type and a width above 0: a text (AN) trimmed of its
// blanks, in capitals, left-aligned and blank-padded or cut; a whole number (NU) right-aligned
// in zeros; an amount in two decimals without a mark (NF) or with a comma (VN), right-aligned
// in zeros. A value these plain forms do not cover (a character beyond ASCII, a sign, more than
// fifteen digits, a second decimal mark, a width of 0) goes through Formatta_Campo itself, which
// tells a field it cannot format naming the routine and the field.
//
//   CampiFormattati r(dialoghi, QStringLiteral("Prepara_Record_Movim"));
//   r.testo(1, 16, codiceFiscale).intero(4, 2, esercizio).importo(21, 13, u"10,5");
//   r.campo(5, QStringLiteral("DT"), 8, data);   // any other type, through Formatta_Campo
//   r.aCapo();                                    // the last two characters become CR LF
//   const QString& riga = r.riga();

#include "core/RigaInCostruzione.h"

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
    // Any type, through Formatta_Campo.
    CampiFormattati& campo(int numero, const QString& tipo, int larghezza, QStringView valore);
    // Text as it stands (a separator).
    CampiFormattati& aggiungi(QStringView testo);
    // The last two characters of the line become CR LF (a line shorter than two is left).
    CampiFormattati& aCapo();

    const QString& riga() const { return riga_.testo(); }
    Dialoghi& dialoghi() { return dialoghi_; }
    const QString& routine() const { return routine_; }

private:
    enum class Decimali { SenzaVirgola, ConVirgola };
    // The digits of an amount as NF or VN write them, right-aligned in zeros; false when the
    // value is not digits with at most one decimal mark.
    bool importoSemplice(int larghezza, QStringView valore, Decimali forma);

    Dialoghi& dialoghi_;
    QString routine_;
    RigaInCostruzione riga_;
};
