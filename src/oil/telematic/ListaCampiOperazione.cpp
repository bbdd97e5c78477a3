/*
 * Builds the list of two-digit field numbers that belong to one operation, as a plain string such
 * as "101729". listaBase cuts the starting list out of CL1_Doc and settles the code; the three
 * aggiunte functions then add fields according to that code and to the origins of the row and of
 * the unloading. Lista_Campi_Operazione runs them in order and finally reduces the Z variants to
 * "Z". campoInLista searches the finished list pair by pair.
 */
#include "oil/telematic/ListaCampiOperazione.h"

#include "oil/register/ProcedureUploadOlio.h"

#include <QStringList>

#include <initializer_list>

namespace Olio {
namespace {

// The code is the prefix followed by a number from `da` to `a` written without leading zeros.
bool inSerie(const QString& codice, const QString& prefisso, int da, int a) {
    // Refusing the bare prefix also guarantees that resto has a first character for the test
    // below.
    if (!codice.startsWith(prefisso) || codice.size() == prefisso.size())
        return false;
    const QString resto = codice.mid(prefisso.size());
    // "A01" is refused, but a single "0" passes, as "B0" needs for the range 0 to 3.
    if (resto.size() > 1 && resto.startsWith(u'0'))
        return false;
    bool ok = false;
    const int n = resto.toInt(&ok);
    // The digit test rejects a signed number such as "A+5", which toInt would accept.
    return ok && resto.at(0).isDigit() && n >= da && n <= a;
}

bool unoDeiCodici(const QString& codice, std::initializer_list<const char*> codici) {
    for (const char* c : codici)
        if (codice == QLatin1String(c))
            return true;
    return false;
}

void aggiungi(QString& lista, std::initializer_list<const char*> campi) {
    for (const char* c : campi)
        Aggiunge_Codice_Alla_Lista(lista, QString::fromLatin1(c));
}

// A missing origin reads as empty text, which matches none of the values the steps look for.
QString valoreDi(const OrigineUploadOlio* origine, QString OrigineUploadOlio::*colonna) {
    return origine ? origine->*colonna : QString();
}

// Steps 1 to 3: the stored list of the kind, the generic operations and the cut at "00".
ListaCampiOperazioneOlio listaBase(const QString& CL1_Doc, qint16 Tp_Ol, const QString& cliFor) {
    ListaCampiOperazioneOlio r;
    // CL1_Doc carries two lists of 30 characters, 15 fields each: one at 36 for kind 2, one at 6
    // for kinds 1, 3 and 4. Any other kind starts with an empty list.
    if (Tp_Ol == 2)
        r.lista = CL1_Doc.mid(36, 30);
    else if (Tp_Ol == 1 || Tp_Ol == 3 || Tp_Ol == 4)
        r.lista = CL1_Doc.mid(6, 30);
    r.codice = CL1_Doc.left(3).trimmed();
    if (r.codice.startsWith(u'Z')) {
        // Both tests are made before r.codice is overwritten below, since the sign is lost with
        // it.
        const bool carico = r.codice == QLatin1String("Z+") || r.codice == QLatin1String("ZT+");
        const bool scarico = r.codice == QLatin1String("Z-") || r.codice == QLatin1String("ZT-");
        if (Tp_Ol == 1 || Tp_Ol == 2) {
            r.codice = QStringLiteral("Z");
        } else if (Tp_Ol == 3) {
            if (carico)
                r.lista = QStringLiteral("101729");
            else if (scarico)
                r.lista = QStringLiteral("111729");
            // "Z3" and "Z4" are working codes that let the later steps tell the two kinds apart.
            // "ZT+" with kind 3 gives list "101729" and code "Z3"; a Z code without a sign keeps
            // its stored list.
            r.codice = QStringLiteral("Z3");
        } else if (Tp_Ol == 4) {
            if (carico)
                r.lista = QStringLiteral("2129");
            else if (scarico)
                r.lista = QStringLiteral("2229");
            r.codice = QStringLiteral("Z4");
        }
        // With cliFor filled, that same case becomes "050608101729".
        if ((r.codice == QLatin1String("Z3") || r.codice == QLatin1String("Z4")) &&
            !cliFor.isEmpty())
            r.lista.prepend(QStringLiteral("050608"));
    }
    // Moving by two keeps to field boundaries: "100500" is cut to "1005", while the zeros inside a
    // pair sequence such as "2003" do not count.
    for (qsizetype i = 0; i < r.lista.size(); i += 2) {
        if (r.lista.mid(i, 2) == QLatin1String("00")) {
            r.lista.truncate(i);
            break;
        }
    }
    return r;
}

bool dopIgp(const QString& codice) {
    return unoDeiCodici(codice, {"AP", "A1", "A4", "A7", "A8", "A9", "A11", "A12", "A13", "A15",
                                 "A16", "B0", "T1", "T2", "T4", "T30"});
}
bool dopIgpTrasformazione(const QString& codice) {
    return unoDeiCodici(
        codice, {"B1", "B2", "B3", "T0A", "T0B", "T3", "T17", "T18", "T20", "T21", "T23", "Z3"});
}
bool dopIgpOlio(const QString& codice) {
    return unoDeiCodici(codice,
                        {"C0",  "C1",  "C3",  "C4",  "C5",  "C7",  "C9",  "S0", "S1",  "S3",
                         "S4",  "S5",  "S7",  "S8",  "S10", "SP",  "L",   "M1", "F",   "N",
                         "O1",  "Q",   "X",   "T5",  "T6",  "T7",  "T8",  "T9", "T11", "T12",
                         "T13", "T14", "T15", "T24", "T25", "T28", "T31", "TP", "TL",  "Z"});
}

// Step 4.
void aggiunteDopIgp(QString& lista, const QString& codice, qint16 Tp_Ol, const QString& tpOri) {
    // Text that is not a number converts to 0 and so falls outside 12 to 14.
    const int macroarea = tpOri.toInt();
    if (macroarea < 12 || macroarea > 14)
        return;
    // The three code sets have no code in common, so the order of the tests does not matter. "Z3"
    // is in the second and "Z" in the third; "Z4" is in none and gets nothing here.
    if (dopIgp(codice)) {
        aggiungi(lista, {"18", "41", "43"});
    } else if (dopIgpTrasformazione(codice)) {
        aggiungi(lista, {"18", "41", "42", "43"});
    } else if (dopIgpOlio(codice)) {
        aggiungi(lista, {"18", "43"});
        if (Tp_Ol == 1 || Tp_Ol == 3 || Tp_Ol == 4) {
            aggiungi(lista, {"47", "48"});
        } else if (Tp_Ol == 2) {
            aggiungi(lista, {"39", "44", "45"});
            // For code "L", kind 2 and origin "12" the fields added are 18, 43, 39, 44, 45, 46, 47
            // and 48; with origin "13" they stop at 46.
            if (codice == QLatin1String("L") || codice == QLatin1String("TL")) {
                aggiungi(lista, {"46"});
                if (tpOri == QLatin1String("12"))
                    aggiungi(lista, {"47", "48"});
            }
        }
    }
}

// "Z3" and "Z4" are excluded but plain "Z" is not, so step 5 depends on the working codes still
// being in place.
bool senzaLavorazione(const QString& codice) {
    return unoDeiCodici(codice, {"AP", "B0", "C10", "R1", "R2", "T1", "T2", "T29", "T30", "T32",
                                 "TR1", "TR2", "Z3", "Z4"}) ||
           inSerie(codice, QStringLiteral("A"), 1, 16) ||
           inSerie(codice, QStringLiteral("G"), 1, 9) ||
           inSerie(codice, QStringLiteral("T"), 17, 23) ||
           inSerie(codice, QStringLiteral("TG"), 1, 9);
}

// Step 5.
void aggiunteLavorazione(QString& lista, const QString& codice, const QString& segno,
                         const QString& lavRiga, const QString& lavScarico, bool conScarico) {
    if (senzaLavorazione(codice))
        return;
    // These codes take both fields of a pair from the row alone, whatever the sign or the
    // unloading: a row value of "3" adds 31, 32, 33 and 34.
    if (unoDeiCodici(codice, {"T0A", "T0B", "B3"})) {
        if (lavRiga == QLatin1String("1") || lavRiga == QLatin1String("3"))
            aggiungi(lista, {"31", "32"});
        if (lavRiga == QLatin1String("2") || lavRiga == QLatin1String("3"))
            aggiungi(lista, {"33", "34"});
        return;
    }
    // Value "3" stands for "1" and "2" together, hence separate tests and no else. With sign "+-",
    // unloading "1" and row "3", the result is 31, then 32 and 34.
    const QString inizio = conScarico ? lavScarico : lavRiga;
    if (inizio == QLatin1String("1") || inizio == QLatin1String("3"))
        aggiungi(lista, {"31"});
    if (inizio == QLatin1String("2") || inizio == QLatin1String("3"))
        aggiungi(lista, {"33"});
    if (segno == QLatin1String("+-")) {
        if (lavRiga == QLatin1String("1") || lavRiga == QLatin1String("3"))
            aggiungi(lista, {"32"});
        if (lavRiga == QLatin1String("2") || lavRiga == QLatin1String("3"))
            aggiungi(lista, {"34"});
    }
}

// "Z3" is accepted here and "Z4" is not, the reverse of a rule common to both.
bool conBiologico(const QString& codice) {
    return unoDeiCodici(codice, {"AP",  "SP",  "SS", "L",  "L1",  "L2",  "F",  "N",
                                 "O0",  "O1",  "Q",  "X",  "T0A", "T0B", "TP", "TL",
                                 "TL1", "TL2", "CX", "SX", "CS",  "R1",  "Z",  "Z3"}) ||
           inSerie(codice, QStringLiteral("A"), 1, 16) ||
           inSerie(codice, QStringLiteral("B"), 0, 3) ||
           inSerie(codice, QStringLiteral("C"), 0, 9) ||
           inSerie(codice, QStringLiteral("S"), 0, 10) ||
           inSerie(codice, QStringLiteral("M"), 1, 4) ||
           inSerie(codice, QStringLiteral("T"), 1, 32);
}

// Step 6.
void aggiunteBiologico(QString& lista, const QString& codice, const QString& segno,
                       const QString& bioRiga, const QString& bioScarico, bool conScarico) {
    if (!conBiologico(codice))
        return;
    // Unlike step 5, no value covers both cases, so at most one field is added for the start and
    // one for the end.
    const QString inizio = conScarico ? bioScarico : bioRiga;
    if (inizio == QLatin1String("1"))
        aggiungi(lista, {"35"});
    else if (inizio == QLatin1String("2"))
        aggiungi(lista, {"37"});
    // "T0A" and "T0B" get the end field without the "+-" sign: with row value "2" and no unloading
    // they add 37 and 38.
    if (segno == QLatin1String("+-") || codice == QLatin1String("T0A") ||
        codice == QLatin1String("T0B")) {
        if (bioRiga == QLatin1String("1"))
            aggiungi(lista, {"36"});
        else if (bioRiga == QLatin1String("2"))
            aggiungi(lista, {"38"});
    }
}

} // namespace

ListaCampiOperazioneOlio Lista_Campi_Operazione(const QString& CL1_Doc, qint16 Tp_Ol,
                                                const QString& cliFor,
                                                const OrigineUploadOlio* origineRiga,
                                                const OrigineUploadOlio* origineScarico) {
    ListaCampiOperazioneOlio r = listaBase(CL1_Doc, Tp_Ol, cliFor);
    const QString segno = CL1_Doc.mid(3, 2);
    // Passed apart from the value, so that an unloading origin with an empty column adds no start
    // field instead of falling back on the row's.
    const bool conScarico = origineScarico != nullptr;
    aggiunteDopIgp(r.lista, r.codice, Tp_Ol, valoreDi(origineRiga, &OrigineUploadOlio::Tp_Ori));
    aggiunteLavorazione(r.lista, r.codice, segno, valoreDi(origineRiga, &OrigineUploadOlio::Tp_Lav),
                        valoreDi(origineScarico, &OrigineUploadOlio::Tp_Lav), conScarico);
    aggiunteBiologico(r.lista, r.codice, segno, valoreDi(origineRiga, &OrigineUploadOlio::Fl_Bio),
                      valoreDi(origineScarico, &OrigineUploadOlio::Fl_Bio), conScarico);
    if (r.codice == QLatin1String("TL1"))
        aggiungi(r.lista, {"40"});
    if (r.codice == QLatin1String("T9"))
        aggiungi(r.lista, {"39"});
    // Has to stay after the steps above, which choose by "Z3" and "Z4"; the caller sees only "Z".
    if (r.codice.startsWith(u'Z'))
        r.codice = QStringLiteral("Z");
    return r;
}

bool campoInLista(const QString& lista, int campo) {
    for (qsizetype i = 0; i < lista.size(); i += 2) {
        bool ok = false;
        // Checking ok keeps an unreadable pair, which converts to 0, from matching field 0. In
        // "0717" fields 7 and 17 are found, but 71 is not, because it straddles two pairs.
        if (lista.mid(i, 2).toInt(&ok) == campo && ok)
            return true;
    }
    return false;
}

} // namespace Olio
