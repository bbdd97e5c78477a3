#pragma once

// The article search of the oil attributes window: selections, filter, list lines and their
// heading, and the kind of an article by its goods subgroup.
//
//   const auto r = Olio::ricercaArticoli(host, selezioni, maschera.larghezzaCodice);
//   riporta(host, r.fallimenti);
//   maschera = Olio::Definisce_Maschera(r.larghezzaCodice);
//   modello.imposta(r.righe, r.larghezzaCodice);   // lines: Olio::lineaArticolo(riga, W)

#include "hostdb/ContestoHost.h"
#include "platform/Fallimento.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

namespace Olio {

struct SelezioniArticoli {
    QString gruppo;
    QString sottogruppo;
    QString fornitore;
    QString origine;
    QString recipiente;
    QString formato;  // Dim_Pezzatura
    QString maschera; // Sel_Su_Cod_Art
    bool senzaOrigine = false;
    bool senzaFormato = false;
};

// The columns of a candidate article; a Null column as nullopt.
struct ArticoloCandidato {
    QString codice;
    QString descrizione;
    std::optional<QString> gruppo;
    std::optional<QString> sottogruppo;
    std::optional<QString> fornitore;
    std::optional<QString> formato;
    QVariant origineRecipiente; // des_campo_libero19 as stored
};

struct EsitoFiltro {
    bool tenuto = false;
    bool formatoNonNumerico = false; // left out: a numeric test met a format that is no number
    QString origine;
    QString recipiente;
    QString formato; // the stored format, "" when Null
};

// Filtra_Articoli: the checks in order; the first that fails leaves the article out. Text
// comparisons are exact; formats compare as numbers with a decimal comma.
EsitoFiltro Filtra_Articoli(const ArticoloCandidato& articolo, const SelezioniArticoli& s);

struct MascheraLista {
    int larghezzaCodice = 10;
    int Larghezza_Descrizione = 35;
    int Pos_Origine = 49; // 1-based
    int Pos_Formato = 62;
    QString intestazione;
};
// The header and positions for a code column width; past 26 characters the code title is
// padded so that the header keeps lining up with the lines.
MascheraLista Definisce_Maschera(int larghezzaCodice);

struct RigaArticolo {
    QString codice;
    QString descrizione;
    QString origine;
    QString formato;
};
// The fixed-column line of an article: 67 characters up to a code width of 45.
QString lineaArticolo(const RigaArticolo& riga, int larghezzaCodice);

struct RisultatoRicerca {
    QList<RigaArticolo> righe;
    int larghezzaCodice = 10;       // widened to the longest code listed, never narrowed
    QStringList formatiNonNumerici; // codes left out for a format that is no number
    bool erroreDb = false;
    std::vector<Fallimento> fallimenti; // in order, for the caller to show
};

// The search: one query (narrowed by supplier, else by format text), each row judged by the
// filter; a format that is no number gives a failure naming "Filtra_Articoli", a failed query
// one naming "Cmd_Ricerca". Shows nothing.
RisultatoRicerca ricercaArticoli(const ContestoHost& contesto, const SelezioniArticoli& s,
                                 int larghezzaCodice);

// The kind of an oil article by its goods subgroup against the four subgroups of record
// "009" (bulk, packaged, olives, pomace), the first equal one winning.
enum class TipoProdotto { Sfuso, Confezionato, Olive, Derivati, Altro };
TipoProdotto tipoProdotto(const QString& sottogruppo, const std::array<QString, 4>& sottogruppi);

} // namespace Olio
