/*
 * Prints the lines of a register inside a page frame, with a heading at the top of each page and a
 * closing pattern under the last lines. Prepara_Intestazione composes the heading rows once for a
 * section; Stampa_Riga then counts down the free rows in Cr and calls Stampa_Intestazione when
 * they run out. The heading rows must therefore be prepared before the first line is printed.
 * Write errors are returned at once, leaving the rest of the step undone.
 */
#include "registers/CorniceRegistro.h"

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/ValoriHost.h"

#include <algorithm>

namespace {

// The last eight characters, "0000 ===", are what Stampa_Intestazione counts back over to find the
// four digits of the page number; changing this ending means changing that offset.
const QString kFoglio = QStringLiteral("Foglio n. 0000 ===");
constexpr int kRigaTitolo = 2;
constexpr int kRigaSelezione = 4;
constexpr int kRigaRegola = 5;
constexpr int kRigaPrimiTesti = 6;
constexpr int kRigaSecondiTesti = 7;
constexpr int kRigaCopiaRegola = 8;
constexpr int kRigaStelle = 10;
constexpr int kUltimaRigaStampata = 7;

// The number of up to two characters of a layout from position i; 0 when not a number or past
// the end.
int numeroLayout(const QString& testo, qsizetype i) {
    // Two characters make one number: in "0512" position 0 gives 5 and position 2 gives 12. A
    // single character left at the end is read alone.
    if (i >= testo.size())
        return 0;
    bool ok = false;
    const int valore = testo.mid(i, 2).toInt(&ok);
    return ok ? valore : 0;
}

QString inColonna(const QString& testo, int larghezza) {
    // The last argument cuts longer text, so a long caption cannot push the following columns out
    // of line.
    return testo.leftJustified(larghezza, u' ', true);
}

} // namespace

void CorniceRegistro::Prepara_Intestazione() {
    for (QString& riga : Righe_Intestazione)
        riga.clear();

    const int layout = regole_.layout(Tipo_Intestazione, selezione.tuttiDepositi);
    // With no column texts, or a layout outside the table, the column rows simply stay empty and
    // are skipped in print.
    if (const auto testi = regole_.colonne(Tipo_Intestazione);
        testi && layout >= 0 && layout < static_cast<int>(Campi_Stampa.size()))
        colonne(Campi_Stampa[static_cast<size_t>(layout)],
                Lunghezze_Stampa[static_cast<size_t>(layout)], *testi);

    const int w = larghezza();
    Righe_Intestazione[kRigaStelle] = QString(w, u'*');
    Righe_Intestazione[1] = QString(w, u'=');
    Righe_Intestazione[3] = QString(w, u'=');
    const QString titolo = regole_.titoloSezione(Tipo_Intestazione);
    // The title is cut or padded before kFoglio is added, so the page number stays at the end.
    // Since kFoglio is added even to an empty title, this row is empty only when senzaTitolo()
    // clears it.
    Righe_Intestazione[kRigaTitolo] = inColonna(titolo.isEmpty() ? QString() : titolo + Societa,
                                                std::max(0, regole_.larghezzaTitolo(w))) +
                                      kFoglio;
    if (regole_.senzaTitolo())
        for (const int i : {1, kRigaTitolo, 3})
            Righe_Intestazione[static_cast<size_t>(i)].clear();
    Righe_Intestazione[kRigaSelezione] =
        regole_.rigaSelezioneSezione(selezione, Tipo_Intestazione).value_or(rigaSelezione());
    Righe_Intestazione[0] = regole_.rigaAggiuntiva();
}

void CorniceRegistro::colonne(const QString& codici, const QString& larghezze,
                              const TabellaColonne& testi) {
    // codici and larghezze run in parallel, two characters per column: "0103" with "1020" gives
    // column code 1 ten wide and code 3 twenty wide.
    for (qsizetype i = 0; i < codici.size(); i += 2) {
        const int codice = numeroLayout(codici, i);
        const int larghezzaColonna = numeroLayout(larghezze, i);
        const TestiColonna colonna = testi.value(codice);
        const QString regola = QString(larghezzaColonna, u'-') + Car_Separatore;
        Righe_Intestazione[kRigaRegola] += regola;
        Righe_Intestazione[kRigaCopiaRegola] += regola;
        Righe_Intestazione[kRigaPrimiTesti] +=
            inColonna(colonna.prima, larghezzaColonna) + Car_Separatore;
        Righe_Intestazione[kRigaSecondiTesti] +=
            inColonna(colonna.seconda, larghezzaColonna) + Car_Separatore;
    }
}

QString CorniceRegistro::rigaSelezione() const {
    QString riga = QStringLiteral("     Da Data: ") + selezione.daData +
                   QStringLiteral("     A data: ") + selezione.aData;
    if (Tipo_Intestazione == kIntestazioneRiepilogo)
        riga += QStringLiteral(" - R I E P I L O G O");
    riga += QStringLiteral(" - Deposito:");
    riga += selezione.tuttiDepositi ? QStringLiteral(" Tutti - ")
                                    : selezione.voceDeposito + QStringLiteral(" - ");
    riga += regole_.modoStampa();
    if (selezione.ristampa)
        riga += QStringLiteral(" (Ristampa)");
    return riga;
}

std::optional<ErroreStampa> CorniceRegistro::Stampa_Riga(const QString& riga) {
    // Cr is the number of rows left. From 1 it drops to 0 and the line is written; the next call
    // reaches -1, prints a heading that sets Cr anew, and the second decrement counts the line
    // itself.
    --Cr;
    if (Cr < 0) {
        if (auto errore = Stampa_Intestazione())
            return errore;
        --Cr;
    }
    return scrivi(riga);
}

std::optional<ErroreStampa> CorniceRegistro::Stampa_Intestazione() {
    QString& titolo = Righe_Intestazione[kRigaTitolo];
    if (titolo.isEmpty() && regole_.contaFogliSenzaTitolo())
        ++npag;
    if (!titolo.isEmpty()) {
        ++npag;
        const qsizetype posizione = titolo.size() - 8;
        if (posizione >= 0) {
            // The number wraps to fit its four digits: 9998 plus npag 3 gives 10001, printed as
            // 0001. titolo refers to the stored row, so each heading overwrites the digits of the
            // one before.
            const int pagina = (static_cast<int>(Ult_Pag_Def) + npag) % 10000;
            titolo.replace(posizione, 4, QStringLiteral("%1").arg(pagina, 4, 10, QChar(u'0')));
        }
    }
    // The first heading changes no page and just sets Primst; later ones eject a page, on a
    // printer only.
    if (Primst == 1 && stampa_.dispositivo.Dispositivo_Stampa == Dispositivo::Stampa) {
        if (auto errore = scrivi(QString()))
            return errore;
        if (auto errore = nuovaPagina())
            return errore;
    } else {
        Primst = 1;
    }
    const ParametriStampante& p = stampa_.parametri;
    for (int i = 0; i < p.Margine_Superiore; ++i)
        if (auto errore = scrivi(QString()))
            return errore;
    int scritte = 0;
    // Empty rows take no space on paper and are left out of scritte, from which righeCorpo works
    // out the room for the body. The column rule printed after the loop is not counted in scritte.
    for (int i = 0; i <= kUltimaRigaStampata; ++i) {
        const QString& riga = Righe_Intestazione[static_cast<size_t>(i)];
        if (riga.isEmpty())
            continue;
        if (auto errore = scrivi(riga))
            return errore;
        ++scritte;
    }
    if (auto errore = scrivi(Righe_Intestazione[kRigaRegola]))
        return errore;
    const int lunghezza = p.Righe_Pagina > 0 ? p.Righe_Pagina : kRigheVerticalePredefinite;
    const int libere =
        regole_.righeCorpo(lunghezza, scritte, p.Margine_Superiore, p.Margine_Inferiore);
    // Clamped to what the 16-bit counter can hold; 0 or -1 makes the next line but one start a new
    // page.
    Cr = static_cast<qint16>(std::clamp(libere, -1, 32767));
    return std::nullopt;
}

std::optional<ErroreStampa> CorniceRegistro::Chiudi_Pagina() {
    if (auto errore = scrivi(Righe_Intestazione[kRigaStelle]))
        return errore;
    // Draws a diagonal over the unused rows: with Cr at 4, three lines with 1, 3 and 5 spaces
    // before the stars. With Cr below 2 nothing is drawn.
    for (int k = 1; k <= Cr - 1; ++k)
        if (auto errore = scrivi(QString(2 * k - 1, u' ') + QStringLiteral("***")))
            return errore;
    if (stampa_.dispositivo.Dispositivo_Stampa == Dispositivo::Stampa)
        return nuovaPagina();
    return std::nullopt;
}

std::optional<ErroreStampa> CorniceRegistro::scrivi(const QString& riga) {
    return Scrive_Riga_Dispositivo(stampa_, riga);
}

std::optional<ErroreStampa> CorniceRegistro::nuovaPagina() {
    if (auto errore = stampa_.stampante().nuovaPagina()) {
        // Marks the output as damaged, so chiudiUscitaRegistro does not add its interruption line.
        stampa_.dispositivo.righePerse = true;
        return errore;
    }
    return std::nullopt;
}

Lettura<QString> Ragione_Sociale_Azienda(const ContestoHost& contesto) {
    const QString& nome = contesto.nomeDbAzienda;
    const qsizetype trattino = nome.indexOf(u'_');
    // The code is what follows the first underscore: "X_12" gives "12", and a name without one is
    // used whole.
    const QString codice = trattino < 0 ? nome : nome.mid(trattino + 1);
    const Lettura<QVariant> letto = Leggi_CA_ANAGRAFICHE(contesto, codice, 1);
    return {letto.esito, letto.trovato() ? letto.valore.toString() : QString(), letto.fallimento};
}
