#pragma once

#include "lookup/AmbienteLista.h"
#include "lookup/RichiestaLista.h"
#include "platform/Db.h"
#include "platform/Fallimento.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The name under which the loading of the list reports its errors.
inline const QString kRoutineLista = QStringLiteral("Form_Load_List_Rec");

// The lines of a list, and the failures of the reads met while loading them, in order, for
// the window to show: the lines built before a failure are kept.
struct RigheLista {
    QStringList righe;
    std::vector<Fallimento> fallimenti;
};

// The one query of a kind. archiviComuni: a query of CA_ tables alone, run on the
// common-archives connection; otherwise the company connection (which sees CA_ tables under
// SqlDialect::tabellaComune).
struct Interrogazione {
    QString sql{};
    Parametri parametri{};
    bool archiviComuni = false;
};

// One piece of a line: a literal or a column of the query's row.
struct Pezzo {
    enum class Modo {
        Letterale, // the text itself
        Libero,    // the value unchanged (Null gives "")
        Fisso,     // padded or cut to larghezza (Null gives blanks)
        AlPiu,     // the first larghezza characters (Null gives "")
        Destra,    // right-aligned in larghezza
        Calcolato, // computed from the whole row
    };
    enum class Valore { Testo, Numero, Data };

    Modo modo = Modo::Letterale;
    QString testo{}; // the literal, or the column's name
    int larghezza = 0;
    Valore valore = Valore::Testo;
    std::function<QString(const QSqlRecord&)> calcola{};
};
using Tracciato = QList<Pezzo>;

// The window's own test of a row (exact, case-sensitive), made once per request.
using ProvaRiga = std::function<bool(const QSqlRecord&)>;

// One list kind: its query, the window's own test of a row, and its line; or a loading of
// its own for the kinds that are more than one query's rows through one layout.
struct TipoLista {
    qint16 tipo;
    QString descrizione;
    std::function<Interrogazione(const RichiestaLista&, const AmbienteLista&)> interrogazione{};
    std::function<ProvaRiga(const RichiestaLista&)> prova{}; // empty: every row is listed
    Tracciato tracciato{};
    std::function<RigheLista(const RichiestaLista&, AmbienteLista&)> carica{};
};

// Every kind of the lookup list, in the order of their numbers.
const QList<TipoLista>& tipiLista();
const TipoLista* tipoLista(qint16 tipo);

// The lines of a request. A value that is no kind gives no line. A failed query stops the
// loading with its failure (naming kRoutineLista), the lines built so far kept; nothing is
// shown.
RigheLista caricaLista(const RichiestaLista& richiesta, AmbienteLista& ambiente);

// The party text: name in 30 and "|", address in 25 and "|", locality trimmed, each only
// when its column is not Null.
QString testoAnagrafica(const QVariant& ragioneSociale, const QVariant& indirizzo,
                        const QVariant& localita);

// The party line of a row of CA_ANAGRAFICHE: cod_anagra, " | " and the party text.
QString Prepara_Riga_Anagrafica(const QSqlRecord& riga);
