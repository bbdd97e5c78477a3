#pragma once

// The page frame of the registers: every line of a register print reaches the output device
// through it. It counts the free body lines of the page, starts a page with the heading block
// when the page is full, builds that block from the register's own texts and layouts, and
// closes the last page of a print section.
//
//   CorniceRegistro cornice(stato.stampa, regoleDelRegistro);
//   cornice.Campi_Stampa = ...; cornice.Lunghezze_Stampa = ...; cornice.Car_Separatore = ...;
//   cornice.Societa = Ragione_Sociale_Azienda(contesto).valore;
//   cornice.iniziaScansione();                 // Primst = 0, npag = 0
//   cornice.iniziaSezione(kIntestazioneRegistro); // Tipo_Intestazione, Cr = 0, heading built
//   if (auto errore = cornice.Stampa_Riga(riga)) ...  // each body line
//   cornice.Chiudi_Pagina();
//
// Device failures are returned to the caller, who reports them and ends its run.

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/Stampante.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

struct StatoStampa;

// Heading kinds (Tipo_Intestazione).
inline constexpr qint16 kIntestazioneRegistro = 0;
inline constexpr qint16 kIntestazioneRiepilogo = 1;
inline constexpr qint16 kIntestazioneControllo = 3;

// Modes of print of the register windows (Tstampa).
inline constexpr qint16 kStampaProva = 0;
inline constexpr qint16 kStampaDefinitiva = 1;
inline constexpr qint16 kStampaVerifica = 2;

// The two heading texts of a column.
struct TestiColonna {
    QString prima;   // line 6
    QString seconda; // line 7
};

// The column texts of a heading kind by column code.
using TabellaColonne = QHash<int, TestiColonna>;

// What the selection line (line 4) shows of the register window.
struct SelezioneCornice {
    QString daData; // the text of the start-date box
    QString aData;  // the text of the end-date box
    bool tuttiDepositi = false;
    QString voceDeposito; // the selected entry of the depot list, as the list shows it
    bool ristampa = false;
};

// What each register supplies to the frame.
class RegoleCornice {
public:
    virtual ~RegoleCornice() = default;

    // The title of line 2; the company name follows it.
    virtual QString titolo() const = 0;
    // The title of a heading kind; "" leaves line 2 blank before the sheet mark.
    virtual QString titoloSezione(qint16 /*tipoIntestazione*/) const { return titolo(); }
    // The characters of title and company name before the sheet mark, for a heading of width w.
    virtual int larghezzaTitolo(int w) const { return w - 18; }
    // Lines 1 to 3 (rules, title and sheet number) left out of the heading.
    virtual bool senzaTitolo() const { return false; }
    // Each page counts a sheet also when the heading has no title line.
    virtual bool contaFogliSenzaTitolo() const { return false; }
    // The layout (index of Campi_Stampa) of a heading kind.
    virtual int layout(qint16 tipoIntestazione, bool tuttiDepositi) const {
        switch (tipoIntestazione) {
        case kIntestazioneRegistro:
            return tuttiDepositi ? 1 : 0;
        case kIntestazioneRiepilogo:
            return 2;
        default:
            return 3;
        }
    }
    // The column texts of the heading kind; nullopt when that kind has no column lines.
    virtual std::optional<TabellaColonne> colonne(qint16 tipoIntestazione) const = 0;
    // The print-mode text of line 4.
    virtual QString modoStampa() const = 0;
    // A register's own selection line; nullopt keeps the frame's.
    virtual std::optional<QString> rigaSelezione(const SelezioneCornice& /*selezione*/) const {
        return std::nullopt;
    }
    // The same for a heading kind.
    virtual std::optional<QString> rigaSelezioneSezione(const SelezioneCornice& selezione,
                                                        qint16 /*tipoIntestazione*/) const {
        return rigaSelezione(selezione);
    }
    // The additional line printed above the heading block (line 0); "" none.
    virtual QString rigaAggiuntiva() const { return {}; }
    // Body lines of a page of `lunghezza` lines whose heading took `righeIntestazione` lines
    // and whose margins are `alto` and `basso` lines; 0 or less: each line starts a page.
    virtual int righeCorpo(int lunghezza, int righeIntestazione, int alto, int basso) const {
        return lunghezza - righeIntestazione - alto - basso - 4;
    }
};

class CorniceRegistro {
public:
    static constexpr int kRigheBlocco = 10;

    CorniceRegistro(StatoStampa& stampa, const RegoleCornice& regole)
        : stampa_(stampa), regole_(regole) {}

    // The layouts of the register: 0 one depot, 1 all depots, 2 summary, 3 control print
    // (a register's own layout hook may use them otherwise).
    std::array<QString, 4> Campi_Stampa;
    std::array<QString, 4> Lunghezze_Stampa;
    QChar Car_Separatore = QChar(u'|');
    QString Societa; // the company name of line 2
    SelezioneCornice selezione;
    qint16 Ult_Pag_Def = 0;

    // Heading lines 0 to 10 (line 0 the register's additional line, printed when not empty).
    std::array<QString, kRigheBlocco + 1> Righe_Intestazione;
    qint16 Tipo_Intestazione = kIntestazioneRegistro;
    qint16 Cr = 0;
    qint16 Primst = 0;
    qint16 npag = 0;

    // Rebuilds the heading block for the coming print section, by Tipo_Intestazione.
    void Prepara_Intestazione();
    // Writes a body line unchanged, starting a page first when the page is full.
    std::optional<ErroreStampa> Stampa_Riga(const QString& riga);
    // Starts a page: eject, top margin, heading, free-line count.
    std::optional<ErroreStampa> Stampa_Intestazione();
    // Closes the last page of a print section: "*" rule, cancelled lines, eject.
    std::optional<ErroreStampa> Chiudi_Pagina();

    // A scan begins: no page started yet, pages counted from 0.
    void iniziaScansione() {
        Primst = 0;
        npag = 0;
    }
    // A print section begins: its kind, its first line starts a page, its heading built.
    void iniziaSezione(qint16 tipoIntestazione) {
        Tipo_Intestazione = tipoIntestazione;
        Cr = 0;
        Prepara_Intestazione();
    }
    // The width of the heading (the length of its column rule).
    int larghezza() const { return static_cast<int>(Righe_Intestazione[5].size()); }

private:
    void colonne(const QString& codici, const QString& larghezze, const TabellaColonne& testi);
    QString rigaSelezione() const;
    std::optional<ErroreStampa> scrivi(const QString& riga);
    std::optional<ErroreStampa> nuovaPagina();

    StatoStampa& stampa_;
    const RegoleCornice& regole_;
};

// The company name of the register headings: des_ragsoc of the party whose code is the
// company database name after its first "_" (the whole name when it has none); "" with
// Esito 1 when the party is missing; a failed read gives its failure, for the run to report.
Lettura<QString> Ragione_Sociale_Azienda(const ContestoHost& contesto);
