#pragma once

// The article search of the wine attributes window: selections, filter, list lines and their
// heading, and the cut-code check of the input frame.
//
//   RisultatoRicerca r = ricercaArticoliVino(host, selezioni, lArt);
//   if (r.fallimento) riporta(host, *r.fallimento);
//   modello.imposta(r.righe, r.larghezzaCodice);   // lines: lineaArticolo(riga, L_Art)

#include "hostdb/ContestoHost.h"
#include "platform/Fallimento.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct SelezioniArticoliVino {
    QString gruppo;
    QString sottogruppo;
    QString fornitore;
    QString categoria;
    QString formato;  // Dim_Pezzatura
    QString maschera; // Sel_Su_Cod_Art
    bool senzaCategoria = false;
    bool senzaStato = false;
    bool senzaFormato = false;
};

// The columns of an article that the search and the list read; Null texts as nullopt-like
// flags.
struct ArticoloCandidato {
    QString codice;
    QString descrizione;
    std::optional<QString> gruppo;
    std::optional<QString> sottogruppo;
    std::optional<QString> fornitore;
    std::optional<QString> categoria;
    std::optional<QString> formato;
    std::optional<QString> stato;
};

struct EsitoFiltro {
    bool tenuto = false;
    bool formatoNonNumerico = false; // left out: a format selection met a format that is no number
};

// Filtra_Articoli: the checks in order; the first that fails leaves the article out.
EsitoFiltro Filtra_Articoli(const ArticoloCandidato& articolo, const SelezioniArticoliVino& s);

// The article-column width typed in L_Art: 1 to 25, else 10.
int larghezzaCodice(const QString& testo);

struct MascheraLista {
    int larghezzaCodice = 10; // L_Art
    int Lung_Des_Art = 35;
    int Pos_Cat_Vino = 49; // 1-based
    int Pos_Formato = 62;
    QString intestazione;
};
MascheraLista Definisce_Maschera(int larghezzaCodice);

struct RigaArticoloVino {
    QString codice;
    QString descrizione;
    QString categoria;
    QString formato;
};
// The fixed-column line of an article.
QString lineaArticolo(const RigaArticoloVino& riga, int larghezzaCodice);

struct RisultatoRicerca {
    QList<RigaArticoloVino> righe;
    int larghezzaCodice = 10; // widened to the longest code listed
    QStringList codiciLunghi; // one message each, also again after a restart, as met
    bool erroreFormato = false;
    // The failed query under "Cmd_Ricerca" (the rows read before it are judged), for the
    // window to show before the messages of the long codes.
    std::optional<Fallimento> fallimento;
};

// The search: one query (narrowed by supplier, else by category), every row judged by the
// filter; a code longer than the column widens it and the scan starts again on the rows read.
// Shows nothing.
RisultatoRicerca ricercaArticoliVino(const ContestoHost& contesto,
                                     const SelezioniArticoliVino& selezioni, int larghezzaCodice);

// The cut-code fields after leaving field indice (0 or 1).
struct EsitoTagli {
    QString taglio0;
    QString taglio1;
    bool percentualeAperta = false;
    bool fuocoIndietro = false; // the field was emptied: the focus goes back to it
};
EsitoTagli controllaTaglio(int indice, const QString& taglio0, const QString& taglio1);
// Perc_Annata on leaving: 1 to 99 stays, anything else empties it.
QString percentualeAnnata(const QString& testo);
