#pragma once

// The logic of the vessel fill view Q_VIS_CAN: the container filters, the scan of the vessels
// of a sector with their content (Carica_Tot_Litri), the saved balances, the paging of the
// tiles and the texts of a tile.
//
//   FiltriContenitori f;  f.maschera = "**1";
//   RichiestaVista r;  r.settore = "01";  r.deposito = "000";  r.dataDa = ...;  r.dataA = ...;
//   const ScansioneVista s = ESAMINA_Recipienti(contestoHost, r, f);
//   riporta(contestoHost, s.fallimenti);
//   Paginazione p;  const auto pagina = p.dopoScansione(s.voci.size());
//   const TestiTile t = testiTile(s.voci[i], opzioni);

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/Fallimento.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

inline const QString kFinestraQ_VIS_CAN = QStringLiteral("Q_VIS_CAN");

// A vessel row as the filters read it.
struct RecipienteVista {
    QString Cod_Rec;
    double Qta_Rec = 0;
    QString Tip_Rec;
    std::optional<QString> For_Rec;
    std::optional<QString> Id_Cantina;
    bool obsoleto = false;
    std::optional<double> Clib2_Rec;
};

struct FiltriContenitori {
    QString Id_Cantina; // "" no test
    QString tipo;       // the chosen item's code, "" no test
    QString capacita;   // "" no test, else a number with a decimal comma
    QString maschera;   // "" or only "*": no test
    QString fornitore;  // "" no test
    bool ancheObsoleti = false;
    bool escludiVuoti = false;
};

// Filtra_Contenitori: whether the vessel stays in the view (the obsolete and empty tests
// are the scan's).
bool passaFiltriContenitori(const RecipienteVista& r, const FiltriContenitori& f);

// The items of the type filter: a blank item then the record frame's items of the work mode.
QStringList vociFiltroTipo(bool olio);

struct RichiestaVista {
    QString settore = QStringLiteral("00"); // Con_Rec; "00" wine, any other oil
    QString deposito;                       // "999": every depot
    int posizioneOrigine = -1;
    int posizioneCategoria = -1;
    QString dataDa; // yyyymmdd
    QString dataA;
    bool mostraLotti = false;
    bool saldiTenuti = false; // saved balances held: Clib2_Rec + the movements after them
    QString densitaOlio;
};

struct VoceContenitore {
    QString Cod_Rec;
    double capacita = 0;
    double contenuto = 0; // rounded to two decimals
    QString lotto;        // "0" without a lot request
};

struct ScansioneVista {
    bool errore = false;               // a read failed
    std::vector<VoceContenitore> voci; // every vessel that passes, in code order
    // The failures in the order they happened, for the window to show: the rows the totals
    // could not convert, then a failed read.
    std::vector<Fallimento> fallimenti;
};

// ESAMINA_Recipienti: the vessels of the sector in code order that pass the filters, with
// their content. One read of the vessels and of the origins, and the cached conversions.
// Shows nothing.
ScansioneVista ESAMINA_Recipienti(const ContestoHost& contesto, const RichiestaVista& richiesta,
                                  const FiltriContenitori& filtri);

struct SaldiSalvati {
    bool salvati = false;
    // The failures in the order they happened, for the window to show: the rows the totals
    // could not convert (saved without them), then a failed read or the failed writes.
    std::vector<Fallimento> fallimenti;
};
// Saves, in one transaction, the content of every vessel of the sector (whatever the view's
// filters) as its Clib2_Rec and the date dataSaldi ("dd/mm/yyyy") followed by the density in
// campo_04 of record "009". Nothing is written after a failed read: the vessels' totals are
// read first, then the writes run in their transaction; the failures come back unreported,
// the writes' once they have rolled back.
SaldiSalvati salvaSaldiContenitori(const ContestoHost& contesto, const RichiestaVista& richiesta,
                                   const QString& dataSaldi);
// The writes of salvaSaldiContenitori in one transaction: each vessel's total (code, total) as
// its Clib2_Rec, the date and density text in campo_04 of "009". The failure unreported.
inline const QString kRoutineSalvaSaldi = QStringLiteral("Salva_Saldi_Contenitori");
std::optional<Fallimento>
scriviSaldiContenitori(Db& azienda, const std::vector<std::pair<QString, double>>& saldi,
                       const QString& dataSaldi);

// Azzera_Saldi_Contenitori: "00/00/0000" followed by the density in campo_04 of "009". The
// failure unreported, for the caller to report under kRoutineScriveRegLutem.
DbError azzeraSaldiContenitori(Db& azienda, const QString& densitaOlio);

// Whether a date of saved balances counts as held.
bool saldiTenuti(const QString& dataSaldi);

// The refresh interval from characters 24-29 of campo_07 (milliseconds); 0: no timer.
int intervalloTimer(const QString& campo07);

// Paging of the tiles, 16 a page.
struct Paginazione {
    static constexpr int kPerPagina = 16;
    int numero = 0; // Num_Contenitori
    int ultimoVisualizzato = 0;
    int primoPagina = 0; // the page chosen with the buttons, 0 0 until then
    int ultimoPagina = 0;
    bool successiviAttivo = false;
    bool precedentiAttivo = false;

    struct Intervallo {
        int primo = 0; // 1-based, included
        int ultimo = 0;
    };
    // After a scan of n entries (n > 0): the first page, or the page chosen before; a kept
    // page that reaches past the new entries gives the last page.
    Intervallo dopoScansione(int n);
    Intervallo successivi();
    Intervallo precedenti();

private:
    void segui(const Intervallo& i);
};

struct OpzioniTile {
    bool olio = false;
    bool saldiInKg = false;
    bool mostraLotti = false;
    double densita = 0;
};
struct TestiTile {
    QString capacita;
    QString tooltipCapacita; // "" unchanged
    QString contenuto;
    QString tooltipContenuto;
};
// The labels of a tile; a text longer than eight characters is shown whole.
TestiTile testiTile(const VoceContenitore& voce, const OpzioniTile& opzioni);

// The kind 9999 request of a tile's vessel.
QString richiestaTile(const QString& anno, const QString& dal, const QString& al,
                      const QString& deposito, const QString& codice, int origine, int categoria);
