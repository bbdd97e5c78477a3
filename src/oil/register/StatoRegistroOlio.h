#pragma once

// The state of the oil register window's runs, owned by the window and handed to every
// procedure of a run: the window's choices, the register progress, the scan's counters and
// current movement, the page state, the origin table, the running totals, the values of the
// parameter records and the run's change set. Procedures take it with their inputs and the
// services; none reaches a widget.

#include "oil/register/CambiamentiRegistroOlio.h"
#include "oil/register/TotaliCategorieOlio.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <map>

namespace Olio {

// Sc_St: the print.
inline constexpr qint16 kStampaRegistro = 0;
inline constexpr qint16 kStampaRiepilogoMovimenti = 1;
inline constexpr qint16 kStampaRiepiloghiCliFor = 2;
// Tstampa: the processing kind.
inline constexpr qint16 kElaborazioneProva = 0;
inline constexpr qint16 kElaborazioneDefinitiva = 1;
inline constexpr qint16 kElaborazioneVerifica = 2;

// An origin of XX_TAB_ORIGINE as the run loaded it, texts trimmed ("" when Null).
struct OrigineRegistro {
    QString Cod_Ori; // as stored, untrimmed
    QString Des_Ori;
    QString Tp_Ori;
    QString Ex_Ori;
    QString Sp_Ori;
    QString Fl_Bio;
};

struct StatoRegistroOlio {
    // Choices the window fills.
    bool TuttiIDepositi = false;
    bool SommaPerCategoria = false;
    qint16 Sc_St = kStampaRegistro;
    qint16 Tstampa = kElaborazioneProva;
    bool Genera_File_UpLoad = false;
    bool Solo_Riepilogo = false;
    bool A_Scelta = false;
    int Origine_Sel = 0; // list index, 0 "Tutte"
    int Categ_Sel = 0;   // list index, 0 "Tutte"
    bool Stampa_Dop_Igt = false;
    bool Solo_Bio = false;
    bool Solo_Conv = false;
    QString Tp_Sel; // the chosen entry, "1 - Olio Sfuso" ...
    QString Nota;
    QString Ult_Riga = QStringLiteral("0");
    QString DT_Upload; // dd/mm/yyyy

    // Choices of the run.
    qint16 Esercizio_Sel = 0;
    QString DataIni; // yyyymmdd
    QString DataFin; // yyyymmdd
    QString Stato_Es_Mag;
    QString CodDepSel;
    QString Deposito_Corrente; // the chosen depot's code, "999" for all depots
    qint16 Tipo_Intest = 0;
    qint16 RiStampa = 0;
    qint16 Ok_Solo_Riep = 0;
    qint16 Ok_Verifica_Sian = 0;

    // Register progress.
    qint32 UltRiga = 0;
    qint16 UltPag = 0;

    // Counters and the current movement.
    qint32 PMovMag = 0;
    qint16 PAnaGra = 0;
    qint32 MovMagPre = 0;
    QString UltimaData; // yyyymmdd
    qint32 Ult_Doc = 0;
    int Ind_Dep = 0;
    int Ind_Cat = 0;
    QString Dep_Cercato;
    qint32 Num_Op_UpLoad = 0;
    QString Data_Op_UpLoad; // dd/mm/yyyy
    qint16 Ok_Errori = 0;
    qint16 Ok_Olive = 0;
    qint16 Ok_UpLoad = 0;
    qint16 Ok_Mov_No_UpLoad = 0;
    QString Art_Segnalati;
    qint32 Prg_Mov_Scartato = 0; // the filter's own: kept while the window is open
    QString pannello;            // the status panel's text: the row being handled

    // Page state.
    qint16 Cr = 0;
    qint16 npag = 0;
    qint16 Primst = 0;
    std::array<QString, 11> Righe_St;
    QString Int_Agg;

    // Depot list (Deposito_Sel) and origin table (CatOlio), with no fixed size.
    QStringList Deposito_Sel;     // "<code> - <description>"
    int Deposito_Sel_Scelto = -1; // the chosen entry, -1 none
    int NDepositi() const { return static_cast<int>(Deposito_Sel.size()) - 1; }
    // Valid origin codes in code order: position n is row n + 1 of the totals.
    QStringList CatOlio;
    int PCatOlio() const { return static_cast<int>(CatOlio.size()); }
    // Every origin of XX_TAB_ORIGINE with its columns, obsolete ones too, by exact code.
    std::map<QString, OrigineRegistro> Origini;
    // The origin of a code, nullptr when the table has none.
    const OrigineRegistro* origine(const QString& codice) const;
    TotaliCategorieOlio totali;

    // Parameter record "009".
    std::array<QString, 4> Tp_Doc_Perdite;
    std::array<QString, 2> Tp_Doc_Diba;
    std::array<QString, 6> Tp_Doc_No_UpLoad;
    std::array<QString, 5> Gruppi_Olio;
    QString Codice_Produttore;
    QString Fl_Riga_Stacco = QStringLiteral("0");
    qint16 Fl_Int_Reg = 0;
    QString Densita_Olio;
    // Parameter record "013".
    QString Tp_Doc_Scarico;
    // Export record "012".
    QString Cod_CUAA;
    qint16 Tp_Operatore = 0;
    QString Path_UpLoad;
    std::array<QString, 6> Dep_UpLoad;
    std::array<QString, 6> Id_Stab;
    std::array<QString, 12> Dt_Invii;
    std::array<QString, 12> Prg_Invii;
    qint16 Pos_Dep_UpLoad = 0;
    std::array<QString, 2> Nomi_File_UpLoad;

    // Fixed values.
    qint16 PosInd = 8;
    QString Br = QStringLiteral("|");
    qint16 Tipo_Ordinamento = 0;
    std::array<QString, 4> Des_Tipo_Olio{QStringLiteral("Sfuso"), QStringLiteral("Confezion."),
                                         QStringLiteral("Olive"), QStringLiteral("Sansa")};
    QString Cod_Op_Lista = QStringLiteral("Z+ Z- A12S7 G9 T7 TG9CX SX ZT+ZT-");
    std::array<QString, 3> Cod_Op_Gruppi{QStringLiteral("A1 A4 C0 S1 "),
                                         QStringLiteral("A2 A5 C1 S2 "),
                                         QStringLiteral("A3 A6 C2 S3 ")};
    std::array<QString, 2> Tipo_File{QStringLiteral("OPERREGI"), QStringLiteral("ANAGFCTO")};
    std::array<QString, 5> Campi_Stampa;
    std::array<QString, 5> Lunghezze_Stampa;

    // The marks and sent states the run records at its end.
    CambiamentiRegistroOlio cambiamenti;

    // The printed flags of a movement row as the run sees them: the change set's, else the
    // stored ones (Null as fifteen "0").
    StatoStampatoRegistri statoStampato(const MovimentoOlio& riga) const;
    // The oil register's flag of the row (position PosInd) is set.
    bool stampataInDefinitiva(const MovimentoOlio& riga) const {
        return statoStampato(riga).carattere(PosInd) == u'1';
    }

    // The period as dates: its first day and the day after its last.
    QDate inizioPeriodo() const;
    QDate finePeriodoEsclusa() const;

    bool definitiva() const { return Tstampa == kElaborazioneDefinitiva; }
    bool verifica() const { return Tstampa == kElaborazioneVerifica; }
    bool registro() const { return Sc_St == kStampaRegistro; }

    // The reset at the end of a run and after each party of the per-party scan: totals to 0,
    // PMovMag, PAnaGra, Ok_Solo_Riep, RiStampa, Num_Op_UpLoad to 0, Data_Op_UpLoad "".
    void Azzera_Dati_Elaborazione();
    // The start of a date scan: counters, cache and page state back to their start values.
    void azzeraInizioScansione();
};

} // namespace Olio
