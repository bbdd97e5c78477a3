/*
 * Drives one print from the window's command to its closing messages. CmdOK_Click checks the
 * selections, asks the confirmations, prepares heading and device, then hands the articles to one
 * of two scans. The scans and the line builder talk back through c.stato: PMovMag tells whether
 * any line was prepared, and Art_Scartati lists the refused codes. Totals, trailer and messages
 * read that state, so it is reset at the very end.
 */
#include "prints/parametric/engine/EsecuzioneStampa.h"

#include "core/CursoreAttesa.h"
#include "core/Dispositivo.h"
#include "core/Formattazione.h"
#include "platform/Dialoghi.h"
#include "prints/parametric/engine/PreparaStampaRiga.h"
#include "prints/parametric/engine/ScansioniArticoli.h"
#include "prints/parametric/engine/ScansioniPeriodo.h"
#include "prints/parametric/output/RigaParametrica.h"
#include "prints/parametric/state/ContestoStampa.h"

#include <QApplication>

namespace StampeParametriche {

namespace {

// Why a check stopped the run: the text to show, the name of the control to focus, and whether to
// beep first.
struct ControlloEsecuzione {
    QString messaggio;
    QString fuoco;
    bool segnale = false;
};

void informaEsecuzione(ContestoStampa& c, const QString& testo, const QString& titolo,
                       bool segnale = false) {
    if (segnale)
        QApplication::beep();
    c.dialoghi().messaggio(testo, titolo, Dialoghi::Icona::Informazione);
}

// The checks of the period and of the agent; nullopt when the run may go on.
std::optional<ControlloEsecuzione> controllaPeriodo(const ContestoStampa& c) {
    const StatoFrmZqQXSTAR& s = c.stato;
    const SelezioniRun& sel = c.sel;
    if (sel.Anno_Sel.isEmpty())
        return ControlloEsecuzione{
            QStringLiteral("Occorre impostare l'esercizio sul quale eseguire le elaborazioni"),
            QStringLiteral("Anno_Sel")};
    // Without balances rebuilt from movements the period is not used here, so the date and agent
    // checks are passed over.
    if (!sel.Saldi_Da_Mov)
        return std::nullopt;
    // An empty or non-numeric date also converts to 0 and is caught here.
    if (s.Data_Da.toLongLong() == 0 || s.Data_A.toLongLong() == 0)
        return ControlloEsecuzione{
            QStringLiteral("Il Periodo per la ricostruzione dei saldi è obbligatorio"),
            QStringLiteral("TData"), true};
    // The dates compare as yyyymmdd text, whose order is the calendar order. Equal dates pass, so
    // a period of one day is accepted.
    if (s.Data_Da > s.Data_A)
        return ControlloEsecuzione{
            QStringLiteral("La Data Finale deve essere maggiore della data Iniziale"),
            QStringLiteral("TDataF"), true};
    // The first four characters are the year: 20231215 to 20240110 compares "2023" with "2024" and
    // is refused.
    if (s.Data_Da.left(4) != s.Data_A.left(4))
        return ControlloEsecuzione{
            QStringLiteral("Non è consentita la elaborazione di periodo a cavallo di due "
                           "esercizi"),
            QStringLiteral("TData"), true};
    // An agent code is demanded when the run is limited to an agent, unless Tp_Ag is "N".
    if (sel.Solo_Agente && sel.Tp_Ag != u"N" && sel.Codice_Ag.isEmpty())
        return ControlloEsecuzione{
            QStringLiteral("Occorre Indicare il codice dell'Agente da Trattare"),
            QStringLiteral("Codice_Ag"), true};
    return std::nullopt;
}

// Runs after the grand totals. The first line is printed in all cases, while the two notes explain
// columns and appear when their flag is 1.
void righeDiChiusura(ContestoStampa& c, const QString& nomeStampa) {
    StatoFrmZqQXSTAR& s = c.stato;
    QString riga =
        QStringLiteral("Data Stampa: ") + c.sel.Dt_Stampa + QStringLiteral(" - ") + nomeStampa;
    Stampa_Riga(c, riga);
    if (s.Con_Val_Contratto == 1) {
        riga = QStringLiteral("La colonna <Valore da Contratto> è valorizzata con il <prezzo "
                              "di listino> se non è presente un contratto");
        Stampa_Riga(c, riga);
    }
    if (s.Con_Costo_Venduto == 1) {
        riga = QStringLiteral("La colonna <Costo del Venduto> è uguale al <Valore del Venduto> "
                              "qualora è a <0> il ") +
               s.Des_Costo_Venduto;
        Stampa_Riga(c, riga);
    }
}

} // namespace

// A period ending 20240331 gives Stampa_Articoli_20240331.txt, or .xlsx when cartella is true.
QString nomeFileStampaArticoli(const ContestoStampa& c, bool cartella) {
    QString data = c.stato.Data_A;
    if (data.isEmpty()) {
        // RovesciaData gets a local copy, so the selection itself stays as it is; c is const here.
        QString stampa = c.sel.Dt_Stampa;
        data = RovesciaData(stampa);
    }
    return QStringLiteral("Stampa_Articoli_") + data +
           (cartella ? QStringLiteral(".xlsx") : QStringLiteral(".txt"));
}

// The checks return early with the name of a control. A declined confirmation, a device that does
// not start and a finished run all return the empty text, so the caller cannot tell these apart
// from the result.
QString CmdOK_Click(ContestoStampa& c, const ComandoStampa& comando) {
    StatoFrmZqQXSTAR& s = c.stato;
    const SelezioniRun& sel = c.sel;
    const QString& titolo = comando.titolo;
    s.Riga_Stampata = 0;
    c.List_Tabacom.clear();
    s.Ult_Art.clear();

    // The codes compare as text. A start without an end is refused too, because empty text sorts
    // before any other; an end without a start passes.
    if ((!sel.N_Rec[0].isEmpty() || !sel.N_Rec[1].isEmpty()) && sel.N_Rec[1] < sel.N_Rec[0]) {
        informaEsecuzione(c,
                          QStringLiteral("Il codice Articolo finale dele essere superiore a "
                                         "quello inizialle"),
                          titolo);
        return QStringLiteral("N_Rec(1)");
    }
    // Stored in the run state because the per-article work, such as Funzioni_Speciali_Su_Articoli,
    // reads the operation from there.
    s.Lav_Scelta = comando.Lav_Scelta;
    // Operations 1, 2, 3, 6 and 7 need the movements of the period; 5 and 8 change article data
    // and ask first. Operation 4 and a plain print go straight on.
    switch (s.Lav_Scelta) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
        if (!sel.Saldi_Da_Mov) {
            informaEsecuzione(c,
                              QStringLiteral("Occorre selezionare la lettura dei movimenti di "
                                             "magazzino del periodo"),
                              titolo);
            return QStringLiteral("Saldi_Da_Mov");
        }
        break;
    case 5:
        if (!c.dialoghi().domandaSiNo(
                QStringLiteral("Attenzione la procedura selezionata Forza sugli articoli l'<Ultimo "
                               "Costo di Acquisto> su <Costo Standard> anche se questo è diverso "
                               "da Zero.") +
                    kACapo + QStringLiteral(" Confermi ?"),
                QStringLiteral("Varia Costo Standard su Articoli"), Dialoghi::Icona::Domanda))
            return QString();
        break;
    case 8:
        if (!c.dialoghi().domandaSiNo(
                QStringLiteral("Attenzione la procedura selezionata dichiara gli articoli che "
                               "soddisfano le selezioni obsoleti dal <") +
                    sel.Dt_Stampa +
                    QStringLiteral(">. E' necessario che fra i dati in stampa sia presente la "
                                   "colonna <Esistenza>") +
                    kACapo + QStringLiteral(" Confermi ?"),
                QStringLiteral("Forza Data Obsolescenza su Articoli"), Dialoghi::Icona::Domanda))
            return QString();
        break;
    default:
        break;
    }
    // A print with neither stock nor order data skips the year, period and agent checks as well as
    // the question about movement detail.
    if (s.Con_Dati_Mag == 1 || s.Con_Dati_Ord == 1) {
        if (const auto controllo = controllaPeriodo(c)) {
            informaEsecuzione(c, controllo->messaggio, titolo, controllo->segnale);
            return controllo->fuoco;
        }
        if (sel.Stampa_Mov_Mag &&
            !c.dialoghi().domandaSiNo(
                QStringLiteral("La stampa <con dettaglio movimenti> riporta tutte le operazioni "
                               "degli articoli selezionati nel periodo.") +
                    kACapo +
                    QStringLiteral("Può risultare molto lunga se lanciata senza selezioni.") +
                    QStringLiteral(" Confermi la Stampa ?"),
                QStringLiteral("Stampa Movimenti di Magazzino"), Dialoghi::Icona::Domanda))
            return QString();
    }

    StatoDispositivo& dispositivo = c.stampa.dispositivo;
    // The video branch sets no file name, since nothing is named there.
    if (comando.dstampa == kUscitaStampante) {
        // The printer's document is named as the text file would be.
        dispositivo.Nome_File_Stampa = nomeFileStampaArticoli(c, false);
        dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
    } else if (comando.dstampa == kUscitaVideo) {
        dispositivo.Dispositivo_Stampa = Dispositivo::Video;
    } else if (comando.dstampa == kUscitaFile) {
        dispositivo.Nome_File_Stampa = nomeFileStampaArticoli(c, comando.For_Excel);
        dispositivo.Dispositivo_Stampa = comando.For_Excel ? Dispositivo::Excel : Dispositivo::File;
    }
    // The heading of the chosen definition first: its width turns a wide print to landscape.
    s.CodDepSel = sel.Deposito_Sel.left(3);
    Prepara_Intestazione(c);
    // The width is the length of the rule line that Prepara_Intestazione has built, so the two
    // calls cannot be swapped. A result of -1 ends the run before any article is read.
    if (Init_Dispositivo(c.stampa, static_cast<qint16>(s.Intesta[kRigaRegole].size())) == -1) {
        informaEsecuzione(c, QStringLiteral("Si è verificato un errore nell'inizializzazione."),
                          titolo);
        return QString();
    }
    CursoreAttesa attesa;
    // costruisci in PreparaStampaRiga.cpp counts prepared lines in PMovMag, and Filtra_Articoli
    // appends to Art_Scartati. Both must start empty for the tests after the scan to speak of this
    // run alone.
    s.PMovMag = 0;
    s.npag = 0;
    s.Primst = 0;
    s.Cr = 0;
    s.Art_Scartati.clear();

    ScansioniPeriodo periodo(c);
    qint16 salta = 0;
    // A chosen supplier picks the other scan; both take the same period object and skip flag.
    if (!sel.Fornitore.isEmpty())
        Esamina_MG_ARTBASE_FOR(c, periodo, salta);
    else
        Esamina_MG_ARTBASE(c, periodo, salta);

    // This test must come before Stampa_Totali, which prepares a line of its own and so raises
    // PMovMag. Lines that were prepared but held back as blank count here too.
    if (s.PMovMag == 0) {
        informaEsecuzione(c,
                          QStringLiteral("Non Ci articoli che soddisfanno le selezioni impostate"),
                          titolo, true);
    } else {
        Stampa_Totali(c, 1);
        righeDiChiusura(c, comando.nomeStampa);
    }
    // Filtra_Articoli puts a bar before each code, and the closing bar is added here: two codes
    // read <|D'1|L'2|>.
    if (!s.Art_Scartati.isEmpty())
        c.dialoghi().messaggio(
            QStringLiteral("Attenzione !!!") + kACapo +
                QStringLiteral("Sono stati scartati i seguenti articoli per la presenza del "
                               "carattere <'> nel codice:<") +
                s.Art_Scartati + QStringLiteral("|>"),
            Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Informazione);
    if (s.Esistenza_Incoerente.toInt() == 1)
        c.dialoghi().messaggio(QStringLiteral("Attenzione !!!") + kACapo +
                                   QStringLiteral("Ci sono degli articoli con Esistenza "
                                                  "Incoerente (Totale Carichi - Totale Scarichi "
                                                  "<> da Esistenza)."),
                               Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Informazione);
    // The totals and trailer lines go to the device, so it is closed after them.
    chiudi_dispositivo(c.stampa);
    if (comando.dstampa != kUscitaVideo)
        informaEsecuzione(c, QStringLiteral("Elaborazione Terminata"), titolo);
    // The reset is last because the trailer and the messages above still read the flags and texts
    // of the run.
    Azzera_Variabili(s);
    return QString();
}

} // namespace StampeParametriche
