/*
 * Builds the column headings and selection text of the oil prints and writes their lines to the
 * output device under page control. A section starts by giving the page frame a layout and a
 * heading kind; after that Stampa_Riga counts down Cr and has the heading written once the page is
 * full. The rows of a register scan are turned into lines, printed unless only the summary is
 * wanted, and then marked. The writing methods share interrotta_: the first device error sets it,
 * and from then on they return at once.
 */
#include "oil/register/StampaRegistroOlio.h"

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "oil/TestiMessaggiOlio.h"
#include "oil/register/RegistrazioniOlio.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

namespace Olio {
namespace {

// With sub "Chiude_Pagina" and error number 5 the text is "Chiude_Pagina.", kCrLfOlio, then "5-"
// and the description. Callers put their own opening words in front.
QString testoErrore(const QString& sub, const ErroreStampa& errore) {
    return sub + u'.' + kCrLfOlio + QString::number(errore.numero) + u'-' + errore.descrizione;
}

// A one-character flag read as a number: empty or not a digit counts as 0.
int flagStampa(const QString& testo) {
    // toInt reports failure through ok for empty or non-numeric text, so a blank parameter
    // switches the option off.
    bool ok = false;
    const int valore = testo.trimmed().toInt(&ok);
    return ok ? valore : 0;
}

} // namespace

// The map key is the print column and the pair holds its upper and lower heading text. Only the
// lower text of column 0 varies: all depots wins over the time, so "hh:mm" needs a single depot
// and order 0, and any other order leaves it empty.
TabellaColonne Intestazione_X_Reg_Olio(bool tuttiDepositi, qint16 tipoOrdinamento) {
    QString depositi;
    if (tuttiDepositi)
        depositi = QStringLiteral("Depos.");
    else if (tipoOrdinamento == 0)
        depositi = QStringLiteral("hh:mm");
    return {
        {0, {QStringLiteral("Progr."), depositi}},
        {1, {QStringLiteral("Data/Num."), QStringLiteral("Operaz.ne")}},
        {2, {QStringLiteral("Numero"), QStringLiteral("Documento")}},
        {3, {QStringLiteral("Data"), QStringLiteral("Documento")}},
        {4, {QStringLiteral("C.Op"), QStringLiteral("U.M.")}},
        {5,
         {QStringLiteral("Ragione Sociale Fornitore/Destinatario"),
          QStringLiteral("Codice Fiscale/Descrizione Operazione")}},
        {6, {QStringLiteral("Tipo  Olio"), QStringLiteral("Stato Olio")}},
        {7, {QStringLiteral("Recipiente"), QStringLiteral("N.ro Lotto")}},
        {8, {QStringLiteral("Origine  "), QString()}},
        {9, {QStringLiteral("Quantità"), QStringLiteral(" Carico ")}},
        {10, {QStringLiteral("Quantità"), QStringLiteral("SCarico")}},
        {11, {QStringLiteral("Saldo   "), QStringLiteral("Conto   ")}},
        {12,
         {QStringLiteral("Codice e Descrizione dell'Origine Olio"),
          QStringLiteral("Codice e Descrizione dell'Articolo")}},
    };
}

namespace {

// Columns 0 and 1 identify the origin, followed by one block of five amounts for each product.
// With olive set there is one block, columns 2 to 6; otherwise a second block fills 7 to 11.
TabellaColonne riepilogo(const QString& prodotto, const QString& confezionato, bool olive) {
    const QStringList seconde{QStringLiteral("SALDO PRECED."), QStringLiteral("TOTALE CARICO"),
                              QStringLiteral("TOTALE SCARICO"), QStringLiteral("TOTALE SFRIDI "),
                              QStringLiteral("NUOVA GIACENZA")};
    TabellaColonne t{
        {0, {QStringLiteral("CODICE"), QStringLiteral("ORIGINE OLIO")}},
        {1, {QStringLiteral("DESCRIZIONE DELL'ORIGINE DELL'OLIO"), QString()}},
    };
    // The same index picks the lower text in both blocks: i = 4 puts "NUOVA GIACENZA" in column 6
    // and, for oil, in column 11 too.
    for (int i = 0; i < 5; ++i) {
        t.insert(2 + i, {prodotto, seconde.at(i)});
        if (!olive)
            t.insert(7 + i, {confezionato, seconde.at(i)});
    }
    return t;
}

} // namespace

TabellaColonne Intestazione_X_Riepilogo_Olio() {
    return riepilogo(QStringLiteral("**S F U S O**"), QStringLiteral("CONFEZIONATO"), false);
}

TabellaColonne Intestazione_X_Riepilogo_Olive() {
    return riepilogo(QStringLiteral("*OLIVE-SANSA*"), QString(), true);
}

TabellaColonne Intestazione_X_Stampa_Controllo() {
    const QString ul = QStringLiteral("Da Ul.Stampa");
    const QString mo = QStringLiteral("Da Movimenti");
    // Fills four neighbouring columns from da: load and unload from the last print, then load and
    // unload from the movements. The difference column after them is set separately.
    const auto quattro = [&](TabellaColonne& t, int da, const QString& car, const QString& sca) {
        t.insert(da, {car, ul});
        t.insert(da + 1, {sca, ul});
        t.insert(da + 2, {car, mo});
        t.insert(da + 3, {sca, mo});
    };
    TabellaColonne t{
        {0, {QStringLiteral("Cod.     "), QStringLiteral("Origine")}},
        {1, {QStringLiteral("Descrizione dell'origine dell' Olio"), QString()}},
        {6, {QStringLiteral("Differenza"), QStringLiteral("Oli Sfusi")}},
        {11, {QStringLiteral("Differenza"), QStringLiteral("Oli Confez.")}},
        {16, {QStringLiteral("Differenza"), QStringLiteral(" O L I V E")}},
    };
    // Each group starts right after the previous difference column: 2 to 5 with 6, 7 to 10 with
    // 11, 12 to 15 with 16. Moving one group means moving its difference column as well.
    quattro(t, 2, QStringLiteral("T.Car. Sfusi"), QStringLiteral("T.Scar.Sfusi"));
    quattro(t, 7, QStringLiteral("T.Car. Conf."), QStringLiteral("T.Scar.Conf."));
    quattro(t, 12, QStringLiteral("T.Car. Olive"), QStringLiteral("T.Scar.Olive"));
    return t;
}

TabellaColonne Intestazione_X_Stampa_Riep_Periodico_Mov() {
    return {
        {0, {QStringLiteral("CODICE   "), QStringLiteral("ORIGINE")}},
        {1, {QStringLiteral("DESCRIZIONE DELL'ORIGINE DELL' OLIO"), QString()}},
        {2, {QStringLiteral("TIPO OLIO"), QString()}},
        {3, {QStringLiteral("  ACQUISTATO "), QStringLiteral("    SFUSO    ")}},
        {4, {QStringLiteral("  ACQUISTATO "), QStringLiteral(" CONFEZIONATO")}},
        {5, {QStringLiteral("    VENDUTO  "), QStringLiteral("     SFUSO    ")}},
        {6, {QStringLiteral("    VENDUTO  "), QStringLiteral("  CONFEZIONATO")}},
        {7, {QStringLiteral("   GIACENTE  "), QStringLiteral("    SFUSO    ")}},
        {8, {QStringLiteral("   GIACENTE  "), QStringLiteral(" CONFEZIONATO")}},
    };
}

TabellaColonne Intestazione_X_Stampa_Riep_Periodico_Cli_For() {
    return {
        {0, {QStringLiteral("PARTITA IVA"), QStringLiteral("FORN./ACQUI")}},
        {1, {QStringLiteral("F/A"), QString()}},
        {2,
         {QStringLiteral("RAGIONE SOCIALE DEL FORNITORE/ACQUIRENTE"), QStringLiteral("INDIRIZZO")}},
        {3, {QStringLiteral("CAP.  COMUNE PROVINCIA"), QString()}},
        {4, {QStringLiteral("STATO"), QString()}},
        {5, {QStringLiteral("DESCRIZIONE DELL'ORIGINE DELL' OLIO"), QString()}},
        {6, {QStringLiteral("EXTRAVERGINE"), QStringLiteral("Quantità(Kg)")}},
        {7, {QStringLiteral("  VERGINE   "), QStringLiteral("Quantità(Kg)")}},
    };
}

// The register, its summary and the control print share one title. A kind without a case here, the
// olive one included, gets an empty string.
QString RegoleRegistroOlio::titoloSezione(qint16 tipoIntestazione) const {
    switch (tipoIntestazione) {
    case kIntestazioneRegistro:
    case kIntestazioneRiepilogo:
    case kIntestazioneControlloOlio:
        return kTitoloRegistroOlio;
    case kIntestazioneRiepilogoMovimenti:
        return QStringLiteral("===  RIEPILOGO PERIODICO DELLA MOVIMENTAZIONE DEGLI OLI CON "
                              "DESIGNAZIONE DELL'ORIGINE DI CUI AL DM 10/10/2007 - Società : ");
    case kIntestazioneCliFor:
        return QStringLiteral("===  RIEPILOGO PERIODICO DEGLI OLI SFUSI EXTRAVERGINI E VERGINI "
                              "DI OLIVA ACQUISTATI PER IL CONFEZIONAMENTO O VENDUTI - Società : ");
    default:
        return {};
    }
}

// All three conditions must hold: the register print, Fl_Int_Reg at 0 and a definitive run. Trial
// and verification runs therefore keep their title whatever the parameter says.
bool RegoleRegistroOlio::senzaTitolo() const {
    return stato_.registro() && stato_.Fl_Int_Reg == 0 && stato_.definitiva();
}

// Heading kinds and layout numbers are different scales and must not be swapped: kind 2 uses
// layout 3, kind 3 uses layout 2, and kind -1 shares layout 1 with the oil summary.
int StampaRegistroOlio::layoutOlio(qint16 tipoIntestazione) {
    switch (tipoIntestazione) {
    case kIntestazioneRegistro:
        return 0;
    case kIntestazioneRiepilogo:
    case kIntestazioneOlive:
        return 1;
    case kIntestazioneControlloOlio:
        return 2;
    case kIntestazioneRiepilogoMovimenti:
        return 3;
    case kIntestazioneCliFor:
        return 4;
    default:
        return -1;
    }
}

// The run state is read at each call, so a change of depot choice or ordering shows only in
// headings prepared afterwards. An unknown kind yields nullopt rather than an empty table.
std::optional<TabellaColonne> RegoleRegistroOlio::colonne(qint16 tipoIntestazione) const {
    switch (tipoIntestazione) {
    case kIntestazioneRegistro:
        return Intestazione_X_Reg_Olio(stato_.TuttiIDepositi, stato_.Tipo_Ordinamento);
    case kIntestazioneRiepilogo:
        return Intestazione_X_Riepilogo_Olio();
    case kIntestazioneOlive:
        return Intestazione_X_Riepilogo_Olive();
    case kIntestazioneControlloOlio:
        return Intestazione_X_Stampa_Controllo();
    case kIntestazioneRiepilogoMovimenti:
        return Intestazione_X_Stampa_Riep_Periodico_Mov();
    case kIntestazioneCliFor:
        return Intestazione_X_Stampa_Riep_Periodico_Cli_For();
    default:
        return std::nullopt;
    }
}

// Only the register print has a mode text. A trial run limited to the summary gets no mode words,
// but the reprint note is still added, so with RiStampa at 1 the result is just " (Ristampa)".
QString RegoleRegistroOlio::modoStampa() const {
    if (!stato_.registro())
        return {};
    QString modo;
    if (stato_.definitiva())
        modo = QStringLiteral(" STAMPA DEFINITIVA");
    else if (stato_.verifica())
        modo = QStringLiteral(" STAMPA DI VERIFICA");
    else if (!stato_.Solo_Riepilogo)
        modo = QStringLiteral(" STAMPA DI PROVA  ");
    if (stato_.RiStampa == 1)
        modo += QStringLiteral(" (Ristampa)");
    return modo;
}

std::optional<QString>
RegoleRegistroOlio::rigaSelezioneSezione(const SelezioneCornice& /*selezione*/,
                                         qint16 tipoIntestazione) const {
    // The period, depot and mode parts do not depend on a filter; the rest is appended only when
    // its filter is in use, so the line grows with the selection.
    QString riga =
        QStringLiteral("Da Data: ") + testi_.TData + QStringLiteral(" A data: ") + testi_.TDataF;
    if (tipoIntestazione == kIntestazioneRiepilogo)
        riga += QStringLiteral(" - R I E P I L O G O");
    riga += QStringLiteral(" - Deposito:");
    riga += stato_.TuttiIDepositi ? QStringLiteral(" Tutti - ")
                                  : testi_.voceDeposito + QStringLiteral(" - ");
    if (!stato_.Codice_Produttore.trimmed().isEmpty())
        riga += QStringLiteral(" CODICE ALFAN.PRODUTTORE: ") + stato_.Codice_Produttore;
    // Index 0 of the origin and category lists means "Tutte", hence the test for a positive index
    // before the text is shown.
    if (stato_.Origine_Sel > 0)
        riga += QStringLiteral(" Origine:") + testi_.origine;
    if (stato_.Categ_Sel > 0)
        riga += QStringLiteral(" Categoria:") + testi_.categoria;
    if (!stato_.Tp_Sel.isEmpty())
        riga += QStringLiteral(" Rlevazione:") + stato_.Tp_Sel;
    if (stato_.Solo_Bio)
        riga += QStringLiteral(" Biologico");
    if (stato_.Solo_Conv)
        riga += QStringLiteral(" In Conversione");
    return riga + modoStampa();
}

StampaRegistroOlio::StampaRegistroOlio(StatoStampa& stampa, const RegoleRegistroOlio& regole,
                                       const StatoRegistroOlio& stato, const QString& societa,
                                       Dialoghi& dialoghi)
    : stampa_(stampa), cornice_(stampa, regole), dialoghi_(dialoghi) {
    // Layouts and lengths are copied here, so later changes to the state do not reach this print.
    // Both arrays have five elements on each side, which keeps at() within range.
    for (size_t i = 0; i < campi_.size(); ++i) {
        campi_.at(i) = stato.Campi_Stampa.at(i);
        lunghezze_.at(i) = stato.Lunghezze_Stampa.at(i);
    }
    // Only the first character of Br is used; an empty Br falls back to the vertical bar, since
    // front() needs a non-empty string.
    cornice_.Car_Separatore = stato.Br.isEmpty() ? QChar(u'|') : stato.Br.front();
    cornice_.Societa = societa;
    cornice_.selezione.tuttiDepositi = stato.TuttiIDepositi;
    cornice_.Ult_Pag_Def = stato.registro() ? stato.UltPag : 0;
}

// RegoleRegistroOlio::layout answers 0 for any kind, so the chosen layout has to be copied into
// slot 0. Slot and kind are both set before the frame prepares the heading, which would otherwise
// work on those of the previous section.
void StampaRegistroOlio::prepara(qint16 tipoIntestazione) {
    const int layout = layoutOlio(tipoIntestazione);
    // The range is tested while layout is still signed: -1 cast to size_t would become a huge
    // index and at() would throw. A kind with no layout leaves empty strings in the slot.
    const bool esiste = layout >= 0 && layout < static_cast<int>(campi_.size());
    cornice_.Campi_Stampa.at(0) = esiste ? campi_.at(static_cast<size_t>(layout)) : QString();
    cornice_.Lunghezze_Stampa.at(0) =
        esiste ? lunghezze_.at(static_cast<size_t>(layout)) : QString();
    cornice_.Tipo_Intestazione = tipoIntestazione;
    cornice_.Prepara_Intestazione();
}

void StampaRegistroOlio::iniziaSezione(qint16 tipoIntestazione) {
    prepara(tipoIntestazione);
    // With Cr at 0 the next Stampa_Riga goes to -1 and writes the new heading first.
    cornice_.Cr = 0;
}

void StampaRegistroOlio::cambiaIntestazione(qint16 tipoIntestazione) {
    // Cr is not reset here, unlike in iniziaSezione, so changing the kind does not by itself force
    // a new page.
    prepara(tipoIntestazione);
}

void StampaRegistroOlio::interrompi(const QString& testo) {
    // Set before the message is shown, so the print already counts as stopped while the dialog is
    // open. Nothing in the class sets it back.
    interrotta_ = true;
    dialoghi_.critico(testo);
}

void StampaRegistroOlio::Stampa_Riga(const QString& riga) {
    if (interrotta_)
        return;
    // Tested before Cr is touched, so a repeated rule neither uses up a line nor opens a page.
    // Equal lines that do not start with "-" are all printed.
    if (riga.startsWith(u'-') && riga == stampa_.dispositivo.Ultima_Riga_Stampata)
        return;
    // Cr is the number of lines still free. At 1 it drops to 0 and the line is written; at 0 it
    // drops to -1 and a heading comes first.
    --cornice_.Cr;
    if (cornice_.Cr < 0) {
        if (const auto errore = cornice_.Stampa_Intestazione()) {
            interrompi(QStringLiteral("La elaborazione verrà interrotta per un errore di stampa "
                                      "irreversibile nella Sub ") +
                       testoErrore(QStringLiteral("Stampa_Intestazione"), *errore));
            return;
        }
        // The first decrement only showed that the page was full, so this one counts the line
        // about to be written. If the heading leaves Cr at 40, it becomes 39.
        --cornice_.Cr;
    }
    if (const auto errore = Scrive_Riga_Dispositivo(stampa_, riga))
        interrompi(QStringLiteral("Si è verificato un errore nella Sub ") +
                   testoErrore(QStringLiteral("Stampa_Riga"), *errore));
}

// Neither Cr nor the repeated rule check applies here, so a caller that needs these lines counted
// must adjust Cr() itself.
void StampaRegistroOlio::Scrive_Riga(const QString& riga) {
    if (interrotta_)
        return;
    if (const auto errore = Scrive_Riga_Dispositivo(stampa_, riga))
        interrompi(QStringLiteral("Si è verificato un errore nella Sub ") +
                   testoErrore(QStringLiteral("Stampa_Totali_Categorie_Olive"), *errore));
}

void StampaRegistroOlio::Chiude_Pagina() {
    if (interrotta_)
        return;
    if (const auto errore = cornice_.Chiudi_Pagina())
        interrompi(QStringLiteral("Si è verificato un errore nella Sub ") +
                   testoErrore(QStringLiteral("Chiude_Pagina"), *errore));
}

void StampaRegistroOlio::Prepara_Intestazione(StatoRegistroOlio& stato,
                                              ServiziRegistroOlio& /*servizi*/) {
    // The scan start of the frame comes before the section, so the layout, kind and Cr set by
    // iniziaSezione are the ones that stand when the first row arrives.
    cornice_.iniziaScansione();
    iniziaSezione(stato.Tipo_Intest);
}

void StampaRegistroOlio::Stampa_Riga_Registro(StatoRegistroOlio& stato,
                                              ServiziRegistroOlio& servizi,
                                              const MovimentoOlio& riga,
                                              const ValoriScansioneOlio& valori) {
    if (interrotta_)
        return;
    // The callback is optional, and calling an empty std::function would throw.
    if (pannello_)
        pannello_(stato.pannello);
    // Called for summary-only runs too; those skip just the printing below. Read failures are
    // shown and do not stop the row.
    const RigheRegistroOlio righe = linea_.Prepara_Riga_Olio(stato, servizi, riga, valori);
    mostraFallimenti(servizi, righe.fallimenti);
    if (!stato.Solo_Riepilogo) {
        // Ult_Doc must still hold the previous movement at this point. At 0, its value at the
        // start of a scan, no separator is printed; after 120 a row of 120 adds none, while a row
        // of 121 does if the flag is "1".
        if (stato.Ult_Doc != 0 && riga.prgMovimento() != stato.Ult_Doc &&
            flagStampa(stato.Fl_Riga_Stacco) == 1)
            Stampa_Riga(rigaIntestazione(5));
        Stampa_Riga(righe.Riga1);
        // Both lines go through the page count separately, so a page can break between them.
        if (righe.Ok_R2 == 1)
            Stampa_Riga(righe.Riga2);
    }
    // A row whose lines were lost is not marked.
    if (interrotta_)
        return;
    // Reached in summary-only runs as well. A failure here is reported without setting
    // interrotta_, so the following rows are still printed.
    if (const auto fallimento = Aggiorna_Stato_Stampato(stato, servizi, riga, valori.Riga_Scar))
        riporta(servizi.host, *fallimento);
}

} // namespace Olio
