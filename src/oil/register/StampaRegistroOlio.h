#pragma once

// The oil register on the output device: the heading kinds of its sections on the register
// page frame, every line through Stampa_Riga (a rule equal to the last line written is not
// repeated), the lines of a register entry with the separator between documents and the
// entry's mark, and the closing of a section's last page. The first output failure is
// reported once and ends the print: nothing after it is written or marked, and the run finds
// the print interrupted.
//
//   RegoleRegistroOlio regole(stato, testi);
//   StampaRegistroOlio stampa(statoStampa, regole, stato, dialoghi);
//   ...scan with stampa as consumer...;  stampa.Chiude_Pagina();

#include "oil/register/ConsumatoreRigheOlio.h"
#include "oil/register/LineaRegistroOlio.h"
#include "registers/CorniceRegistro.h"

#include <QString>

#include <array>
#include <functional>

class Dialoghi;
struct StatoStampa;

namespace Olio {

// Heading kinds of the oil prints beside the frame's 0 (register) and 1 (category totals).
inline constexpr qint16 kIntestazioneOlive = -1;
inline constexpr qint16 kIntestazioneRiepilogoMovimenti = 2;
inline constexpr qint16 kIntestazioneControlloOlio = 3;
inline constexpr qint16 kIntestazioneCliFor = 4;

inline const QString kTitoloRegistroOlio =
    QStringLiteral("===  REGISTRO DI CARICO E SCARICO DEGLI OLI DI CUI ALL'ART.7 DEL D.M. 8087 "
                   "DEL 10/11/2009 - Società : ");

// The column texts of each heading builder.
TabellaColonne Intestazione_X_Reg_Olio(bool tuttiDepositi, qint16 tipoOrdinamento);
TabellaColonne Intestazione_X_Riepilogo_Olio();
TabellaColonne Intestazione_X_Riepilogo_Olive();
TabellaColonne Intestazione_X_Stampa_Controllo();
TabellaColonne Intestazione_X_Stampa_Riep_Periodico_Mov();
TabellaColonne Intestazione_X_Stampa_Riep_Periodico_Cli_For();

// What the selection line shows beside the run state: the period as typed and the chosen
// entries of the lists.
struct TestiSelezioneOlio {
    QString TData;
    QString TDataF;
    QString voceDeposito; // the chosen entry of Deposito_Sel as shown
    QString origine;      // the chosen entry of Origine_Sel, "" for "Tutte"
    QString categoria;    // the chosen entry of Categ_Sel, "" for "Tutte"
};

// The oil register's headings on the page frame; they follow the run state as it changes.
class RegoleRegistroOlio : public RegoleCornice {
public:
    RegoleRegistroOlio(const StatoRegistroOlio& stato, TestiSelezioneOlio testi)
        : stato_(stato), testi_(std::move(testi)) {}

    QString titolo() const override { return kTitoloRegistroOlio; }
    QString titoloSezione(qint16 tipoIntestazione) const override;
    int larghezzaTitolo(int w) const override { return w - 24; }
    bool senzaTitolo() const override;
    bool contaFogliSenzaTitolo() const override { return true; }
    // The frame holds the layout of the section being built in its first slot.
    int layout(qint16 /*tipoIntestazione*/, bool /*tuttiDepositi*/) const override { return 0; }
    std::optional<TabellaColonne> colonne(qint16 tipoIntestazione) const override;
    QString modoStampa() const override;
    std::optional<QString> rigaSelezioneSezione(const SelezioneCornice& selezione,
                                                qint16 tipoIntestazione) const override;
    QString rigaAggiuntiva() const override { return stato_.Int_Agg; }

private:
    const StatoRegistroOlio& stato_;
    TestiSelezioneOlio testi_;
};

class StampaRegistroOlio : public ConsumatoreRigheOlio {
public:
    StampaRegistroOlio(StatoStampa& stampa, const RegoleRegistroOlio& regole,
                       const StatoRegistroOlio& stato, const QString& societa, Dialoghi& dialoghi);

    // The layout (element of Campi_Stampa) of a heading kind; -1 none.
    static int layoutOlio(qint16 tipoIntestazione);

    // A section begins: its heading kind, its first line on a new page.
    void iniziaSezione(qint16 tipoIntestazione);
    // The heading of another kind on the current page (the olive totals).
    void cambiaIntestazione(qint16 tipoIntestazione);
    // The next heading starts its page without a page break.
    void azzeraPrimst() { cornice_.Primst = 0; }

    // One line through the page count; a rule equal to the last line written is skipped.
    void Stampa_Riga(const QString& riga);
    // A line straight on the device, outside the page count (the olive headings).
    void Scrive_Riga(const QString& riga);
    // The "*" line, the staircase over the free lines and, on the printer, the page break.
    void Chiude_Pagina();

    const QString& rigaIntestazione(int i) const {
        return cornice_.Righe_Intestazione.at(static_cast<size_t>(i));
    }
    qint16& Cr() { return cornice_.Cr; }
    qint16 npag() const { return cornice_.npag; }
    // An output failure ended the print (reported).
    bool interrotta() const { return interrotta_; }

    // The register: heading at the start of the scan, entries with their marks.
    void Prepara_Intestazione(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi) override;
    void Stampa_Riga_Registro(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                              const MovimentoOlio& riga,
                              const ValoriScansioneOlio& valori) override;
    // The line builder of the run (its year balances are read once).
    LineaRegistroOlio& linea() { return linea_; }

    // Shows the text of the movement row being printed.
    void mostraPannello(std::function<void(const QString&)> pannello) {
        pannello_ = std::move(pannello);
    }

private:
    void interrompi(const QString& testo);
    // The heading of a kind, on the layout of the oil prints for it.
    void prepara(qint16 tipoIntestazione);

    StatoStampa& stampa_;
    CorniceRegistro cornice_;
    Dialoghi& dialoghi_;
    LineaRegistroOlio linea_;
    std::array<QString, 5> campi_;
    std::array<QString, 5> lunghezze_;
    std::function<void(const QString&)> pannello_;
    bool interrotta_ = false;
};

} // namespace Olio
