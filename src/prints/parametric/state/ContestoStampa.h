#pragma once

// What one parametric print run works on: the window's state and selections, the rows the
// scans leave current, the connections and the output device.

#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "prints/parametric/state/ArticoliScansione.h"
#include "prints/parametric/state/PosizioneColonna.h"
#include "prints/parametric/state/SaldiEsercizio.h"
#include "prints/parametric/state/StatoStampeParametriche.h"

#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace StampeParametriche {

// The rows a scan hands over. An empty one is a row the scan has not given (no stock row, a
// scan that has ended): the fields that read it show "0".
struct RigheCorrenti {
    std::optional<QSqlRecord> articolo; // MG_ARTBASE
    std::optional<QSqlRecord> conart;   // MG_CONART of the year and depot
    std::optional<QSqlRecord> orConart; // OR_CONART of the depot
    std::optional<QSqlRecord> riga;     // MG_MOVMAGR or OR_ORDINIR of a detail line
    std::optional<QSqlRecord> testata;  // the head of that row
};

// The columns of the article rows (MG_ARTBASE), and of the other current rows, that the run
// reads by name, each found once in the records of a walk.
struct ColonneDellaStampa {
    PosizioneColonna Cod_Art{QStringLiteral("Cod_Art")};
    PosizioneColonna Des_Articolo{QStringLiteral("Des_Articolo")};
    PosizioneColonna ind_tiporiga{QStringLiteral("ind_tiporiga")};
    PosizioneColonna val_costo_std{QStringLiteral("val_costo_std")};
    PosizioneColonna prc_ricar_ven{QStringLiteral("prc_ricar_ven")};
    PosizioneColonna des_campo_libero3{QStringLiteral("des_campo_libero3")};
    PosizioneColonna des_campo_libero4{QStringLiteral("des_campo_libero4")};
    PosizioneColonna des_campo_libero19{QStringLiteral("des_campo_libero19")};
    PosizioneColonna dat_obsoleto{QStringLiteral("dat_obsoleto")};
    PosizioneColonna cod_grumerc{QStringLiteral("cod_grumerc")};
    PosizioneColonna cod_sgrumerc{QStringLiteral("cod_sgrumerc")};
    PosizioneColonna cod_cpart_ric{QStringLiteral("cod_cpart_ric")};
    PosizioneColonna Cod_Fornitore{QStringLiteral("Cod_Fornitore")};
    // Of the year stock row (MG_CONART) and the movement row of the lines.
    PosizioneColonna qta_esistenza{QStringLiteral("qta_esistenza")};
    PosizioneColonna val_scar_cli{QStringLiteral("val_scar_cli")};
    PosizioneColonna val_uca_acquis{QStringLiteral("val_uca_acquis")};
    PosizioneColonna dat_upv_vendit{QStringLiteral("dat_upv_vendit")};
    PosizioneColonna des_campo_libero6{QStringLiteral("des_campo_libero6")};
};

// The window's selections as a run reads them (check boxes as bools, texts as typed).
struct SelezioniRun {
    bool Stampa_Mov_Mag = false;
    bool Saldi_Da_Mov = false;
    bool St_Qta_x_Pezzatura = false;
    bool Anche_val_0 = false;
    bool Solo_Art_Con_CatVino = false;
    bool Solo_Art_Con_Origine = false;
    bool St_solo_Art_Con_Formato = false;
    bool St_a_Scelta = false;
    bool Escludi_Art_Es_0 = false;
    bool Solo_Val_Merce_Negativa = false;
    bool Ok_Es_Pre = false;
    bool Ord_x_Desc = false;
    bool St_Art_Obso = false;
    QString Gruppo;
    bool Gruppo_Escluso = false;
    QString S_Gruppo;
    // N_Rec(0) and (1) the code range, (2) the revenue counter-account, (3) the price list.
    std::array<QString, 4> N_Rec{};
    bool Listino_Escluso = false;
    QString Cat_Vino;
    QString Cat_Olio;
    QString Anno_Sel;
    QString Dt_Stampa;             // dd/mm/yyyy
    QString Criterio_Obsolescenza; // N_Rec(4), trimmed and in lower case
    QString Deposito_Sel;          // the chosen entry of the depot list
    QString TData;
    QString TDataF;
    QString Dim_Pezzatura;
    bool Formato_Escluso = false;
    QString Fornitore;
    QString Sel_Su_Cod_Art;
    bool Solo_Cli_For = false;
    QString Tp_CF;
    QString Codice_CF;
    QString Ra_Soc;
    QString Serie_Doc;
    QString Stato_Doc;
    bool Solo_Agente = false;
    QString Tp_Ag;
    QString Codice_Ag;
    QString Ra_Soc_Ag;
    bool Solo_Omaggi = false;
    QString Omaggi_Sel;
    bool Solo_Doc = false;
    QString Doc_Sel;
    std::array<QString, 2> Codice_Na_Gr{};
    std::array<bool, 2> Na_Gr_Esclusa{};
};

struct ContestoStampa {
    ContestoStampa(StatoFrmZqQXSTAR& stato, const ContestoHost& host, StatoStampa& stampa)
        : stato(stato), host(host), cache(host), stampa(stampa) {}

    StatoFrmZqQXSTAR& stato;
    SelezioniRun sel;
    RigheCorrenti righe;
    ColonneDellaStampa colonne;
    // The columns the fields read from the current rows, each found once in the records of a
    // run rather than by name on every line; numbered by the fields' own table, which sets
    // them at the run's first field.
    std::vector<PosizioneColonna> colonneCampi;
    ContestoHost host;
    CacheLetture cache;
    StatoStampa& stampa;
    // During a walk the stock and order rows of all its articles.
    SaldiEsercizio saldi{host.azienda};
    // The host's caption of a free field of MG_MOVMAGR ("" none); no lookup when empty.
    std::function<QString(const QString& campo)> didascaliaCampoLibero;
    QStringList List_Tabacom;
    QString pannello;

    Dialoghi& dialoghi() const { return host.dialoghi; }
    // A column of the current article; invalid when there is none.
    QVariant articolo(const PosizioneColonna& colonna) const {
        return righe.articolo ? colonna.valore(*righe.articolo) : QVariant();
    }
    // "Stampa Pilotata": Yes, No or Cancel on one article, no icon.
    Dialoghi::Risposta confermaArticolo(const QString& codice, const QString& descrizione) const;
    // Leggi_PZ_PREZZIBASE for the article in the print's depot, read once a run; during a walk
    // (articoliDellaScansione) the prices of a list are read once for all its articles.
    Lettura<QString> prezzoListino(const QString& articolo, const QString& listino,
                                   qint16 selettore);
    // The walk's articles from now on (nullopt: none), for the reads of all of them at once
    // (list prices, stock and order rows).
    void articoliDellaScansione(std::optional<ArticoliScansione> articoli);

private:
    // A list's row of an article (nullopt when it has none) with its columns.
    struct PrezzoArticolo {
        QVariant Prz_Listino;
        QVariant prc_sconto1;
        QVariant prc_sconto2;
        QVariant cod_listino;
    };
    // The list's prices of the walk's articles, by article; nullopt after a failed read.
    const std::optional<QHash<QString, std::optional<PrezzoArticolo>>>&
    prezziDelListino(const QString& listino);

    QHash<QString, Lettura<QString>> prezzi_;
    std::optional<ArticoliScansione> articoliScansione_;
    QHash<QString, std::optional<QHash<QString, std::optional<PrezzoArticolo>>>> listini_;
};

} // namespace StampeParametriche
