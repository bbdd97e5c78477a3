#pragma once

// The vessel list of the vessel list window: heading texts, the page frame on the output
// device and the scan that prints one line per vessel with its balance, free capacity,
// capacity and last article, and the totals line.
//
//   SelezioniListaRecipienti s;  s.tipoLavoro = "00";  s.dataStampa = "31/12/2026";
//   s.dataInizio = "20260101";  s.dataFine = "20261231";
//   stato.dispositivo.Dispositivo_Stampa = Dispositivo::Video;
//   const RigheIntestazione righe = Prepara_Intestazione(s, false);
//   if (Init_Dispositivo(stato, righe[5].size()) == -1) return;   // width known before
//   PagineRecipienti pagine(stato, righe);
//   CacheLetture cache(contesto);
//   const EsitoEsame e = ESAMINA_Record(cache, pagine, s, "Stampa Lista Contenitori");
//   chiudi_dispositivo(stato);

#include "hostdb/Esito.h"
#include "suitedb/MovimentiRecipiente.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class CacheLetture;
struct StatoStampa;

// Number to text with a decimal comma and exactly `decimali` decimals (at most 3), extra
// decimals cut, no thousands separator.
QString Formatta_Decimali(qint16 decimali, double valore);

// Mode 2: what the scan hands to the upload file for each vessel listed.
struct RecipienteDaInviare {
    QString Cod_Rec;
    double Qta_Rec = 0;
    QString Tip_Rec;
    QString Ori_Olio_Rec;
};
// What the upload run's step for one vessel did: it writes the line, asks whether to retry a
// line the file refused and shows the failures of the vessel's origin at once.
struct EsitoInvioRecipiente {
    bool scritta = false;    // its line is in the file: the vessel is to be marked as sent
    bool errori = false;     // the run log got a line for it
    bool interrotta = false; // the file could not take its line (told): the scan stops here
};
// A vessel whose line is in the upload file, and NDoc_Rec as it becomes once the file is
// complete: its value with a final "*" ("*" when Null; kept when it already ends with one).
struct MarcaInvioRecipiente {
    QString Cod_Rec;
    QString NDoc_Rec;
};
// The vessel, its balance and its number in the scan.
using InviaRecipiente =
    std::function<EsitoInvioRecipiente(const RecipienteDaInviare&, double saldo, int numero)>;

// The window's selections and values that a run reads.
struct SelezioniListaRecipienti {
    qint16 modo = 0;                           // Modo_Elaborazione
    QString tipoLavoro = QStringLiteral("00"); // "00" wine, other oil
    QString daCodice;                          // Rec_Sel(0): "" no lower bound
    QString aCodice;                           // Rec_Sel(1): "" no upper bound
    QString deposito = QStringLiteral("999");  // Rec_Sel(2)
    QString esercizio;                         // Rec_Sel(3)
    QString idCantina;                         // Rec_Sel(4)
    QString categoria;                         // Rec_Sel(5): wine category or oil origin
    QString descrizioneCategoria;              // Des_Cat / Des_Ori of categoria
    QString descrizione;                       // Rec_Sel(6)
    QString cliFor;                            // Rec_Sel(7)
    QString ragioneSociale;                    // Ra_Soc
    bool stDesArt = false;
    bool soloApertura = false;
    bool stampaMov = false;
    bool ancheObsoleti = false;
    bool ancheTrasferiti = true;
    QString dataStampa;     // DT(0), dd/mm/yyyy
    QString dataDal;        // DT(2), dd/mm/yyyy
    QString nomeFileUpload; // caption of Nome_File_upload
    QString intestazioneAggiuntiva;
    QChar separatore = u'|';
    QString tipoDocApertura;
    QString sottogruppoSfuso; // Gruppi_Articoli(1)
    QString densitaOlio;
    QString dataInizio;              // yyyymmdd
    QString dataFine;                // yyyymmdd
    QStringList articoliSfusi;       // mode 1: the bulk articles whose balances are carried over
    InviaRecipiente inviaRecipiente; // mode 2
    std::function<void(const QString&)> avanzamento; // mode 1: progress text of the carry-over
    QString statoEsercizio; // state of the stock year of `esercizio` ("N": the year before too)

    bool vino() const { return tipoLavoro == QLatin1String("00"); }
};

// Heading texts 0 to 10 (0 additional heading, 1/3 "=" rows, 2 page number, 4 title, 5 rule,
// 6 and 8 column headings). On the text file only 5, 6 and 8 are set.
using RigheIntestazione = std::array<QString, 11>;
RigheIntestazione Prepara_Intestazione(const SelezioniListaRecipienti& s, bool suFile);

// The page frame of a run on the open output device: a page heading when the page is full
// (on the text file the column headings once, as the first line).
class PagineRecipienti {
public:
    PagineRecipienti(StatoStampa& stato, RigheIntestazione righe);

    // false after a write error (reported under Esamina_Record).
    bool Stampa_Riga(const QString& riga);
    const RigheIntestazione& righe() const { return righe_; }
    StatoStampa& stato() { return stato_; }

private:
    bool Stampa_Intestazione();
    bool scrivi(const QString& riga);

    StatoStampa& stato_;
    RigheIntestazione righe_;
    int Num_Pagina = 0;
    int Righe_Residue = 0;
    bool Intestazione_Stampata = false;
};

// The movements of one vessel that Stampa_Lista_Operazioni prints, newest first, with the
// scan's failures for the run to show before the list.
ScansioneRecipiente movimentiListaOperazioni(CacheLetture& cache, const SelezioniListaRecipienti& s,
                                             const QString& Cod_Rec);

// The movements of one vessel (movimentiListaOperazioni) from Data_Inizio to Data_Fine with the
// balance before them and after each row, and its total line. true when at least one movement
// line was printed; a row the scan could not convert or a failure of a read ends the vessel's
// list, the read's failure coming back unreported.
Lettura<bool> Stampa_Lista_Operazioni(CacheLetture& cache, PagineRecipienti& pagine,
                                      const SelezioniListaRecipienti& s, const QString& Cod_Rec,
                                      const QString& titolo, ScansioneRecipiente scansione);

inline const QString kNessunMovimento =
    QStringLiteral("Non sono stati trovati Movimenti per le selezioni impostate");

struct EsitoEsame {
    qint16 Contenitori_Esaminati = 0;
    bool Errori_UpLoad = false;
    // Mode 2: the marks of the vessels written to the upload file, stored by the run once the
    // file is complete.
    std::vector<MarcaInvioRecipiente> marche;
    bool uploadInterrotto = false; // mode 2: a line could not be written; nothing was printed
    bool ripresaFallita = false;   // mode 1: the carry-over was rolled back (reported)
};

// The scan: the vessels of the work mode in code order that pass the selections, each with its
// line, then the rule, the totals line and the rule; with stampaMov the movements of each
// instead. Mode 1 first carries the balances of the bulk articles of the vessels listed into
// the opening rows of the year (one transaction). Mode 2 hands each vessel to inviaRecipiente
// and collects the marks of those written, writing nothing to the database; a line that
// cannot be written stops the scan. Messages take `titolo` as their title.
EsitoEsame ESAMINA_Record(CacheLetture& cache, PagineRecipienti& pagine,
                          const SelezioniListaRecipienti& s, const QString& titolo);
