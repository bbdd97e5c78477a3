#pragma once

// The rules of the depot, document-type and article boxes of the cellar operation window,
// apart from the widget: each takes the box's text and what it needs of the window, and
// returns the message to show (information icon, the window's caption as title), the new
// values and where the focus goes. The window applies them in the order the fields say.
//
// Usage, leaving Cod_Dep:
//     const EsitoDeposito e = Cod_Dep_LostFocus(contestoHost(contesto), ui->Cod_Dep->text());
//     if (!e.messaggio.isEmpty()) dialoghi.informazione(e.messaggio, windowTitle());
//     ui->Cod_Dep->setText(e.Cod_Dep); if (e.Des_Dep) ui->Des_Dep->setText(*e.Des_Dep);
//     if (e.confermato) { Leggi_Cli_Deposito(...); Leggi_Lista_Contenitori(...); }
//     if (e.focusSulCampo) ui->Cod_Dep->setFocus();
// Leaving an article box: the window trims it, clears the frame when it is empty, shows the
// article (Visualizza_Articolo) and, when that succeeds, runs quantitaAZero, the article
// layout (Personalizza_Form_Da_articolo) and, in the oil sector, Cod_Art_LostFocus_Olio.

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

inline const QString kDepositoObbligatorio = QStringLiteral("Il Deposito è obbligatorio.");
inline const QString kDepositoInesistente =
    QStringLiteral("Il deposito indicato non esiste o non è ammesso.");
inline const QString kDepositoPredefinito = QStringLiteral("000");
inline const QString kTipoDocumentoInesistente =
    QStringLiteral("Il Tipo documento indicato non esiste.");
inline const QString kTipoDocumentoNonAmmesso =
    QStringLiteral("Il Tipo documento indicato non è ammesso");

// --- Depot ---

struct EsitoDeposito {
    QString Cod_Dep;                // the new text of the box
    std::optional<QString> Des_Dep; // the new description, when it changes
    QString messaggio;              // "" for none
    bool focusSulCampo = false;     // the focus goes back into the box
    bool confermato = false;        // an existing depot: its customer and the vessel lists follow
};

// An empty box is refused and becomes "000"; an unknown depot is refused and emptied; a
// known one shows its description. A database error (shown here) keeps the box and
// the focus.
EsitoDeposito Cod_Dep_LostFocus(const ContestoHost& contesto, const QString& testo);

// --- Document type ---

// Verifica_Input_Doc of the sector: the index of an admitted document type, nullopt when the
// sector does not admit it.
using VerificaTipoDocumento = std::function<std::optional<qint16>(const QString& codice)>;

enum class FocusTipoDocumento { Nessuno, Cod_Doc, CmdExit };

struct EsitoTipoDocumento {
    QString Cod_Doc; // the new text of the box
    // Always, even while the window loads: Gest_Lotti(0) and (1) to 0, "&Genera Movimenti"
    // enabled.
    bool azzeraGestLotti = true;
    bool abilitaCmdSalva = true;
    QString messaggio;
    FocusTipoDocumento focus = FocusTipoDocumento::Nessuno;
    std::optional<QString> Des_Op;
    std::optional<QString> Des_Grp;
    // An admitted document type: the operation to lay the window out for (Personalizza_Form,
    // which starts with the reset).
    std::optional<qint16> Ind_Operazione;
};

// Leaving Cod_Doc. While the window loads only the first step (trim, lots, save button) runs.
EsitoTipoDocumento Cod_Doc_LostFocus(const ContestoHost& contesto, const QString& testo,
                                     bool inCaricamento, const VerificaTipoDocumento& verifica);

// --- Article ---

// Leaving an article box, up to the display of the article.
enum class UscitaArticolo {
    Vuoto,     // Des_Art and Lb_Um emptied, Obbligo_Lotto 0; load and unload frames: the
               // note emptied, closed and grey. Nothing else.
    Rifiutato, // box, Des_Art and Lb_Um emptied, the focus back into the box. Nothing else.
    Mostrato,  // the quantities below, then the article layout (Personalizza_Form_Da_articolo)
               // and, in the oil sector, Cod_Art_LostFocus_Olio
};
struct EsitoUscitaArticolo {
    UscitaArticolo caso = UscitaArticolo::Vuoto;
    QString Cod_Art;              // the new text of the box
    bool svuotaNota = false;      // Vuoto, load and unload frames
    std::array<QString, 3> Qta{}; // Mostrato: the quantities after quantitaAZero
};
// mostra: Visualizza_Articolo of the frame for the trimmed code, which shows its own message;
// true when the article was shown, false when it was refused.
EsitoUscitaArticolo Cod_Art_LostFocus(qint16 frame, const QString& testo,
                                      const std::array<QString, 3>& Qta,
                                      const std::function<bool(const QString& codice)>& mostra);

// Getting the focus in the load (0) or unload (1) article box while the other one is closed
// empties that other box: its index, or nullopt.
std::optional<qint16> articoloDaSvuotare(qint16 frame, bool altroAbilitato);

// An empty quantity of the frame, then of Qta(0), then of Qta(1), takes "0".
std::array<QString, 3> quantitaAZero(std::array<QString, 3> Qta, qint16 frame);

// What the oil proposal of the unload quantity reads.
struct CaricoPerScarico {
    QString Cod_Art_0;
    QString Qta_0;            // the load quantity as typed ("100", "12,5")
    double Formato_Art_0 = 0; // format of the load article
    QString Lb_Um_0;          // unit of the load article
    QString Lb_Um_1;          // unit of the unload article
    QString Cod_Doc;
    double Densita_Olio = 0; // kilograms per litre
};
// Leaving the oil unload article: Qta(1) = Qta(0) x the load format, times the density and
// rounded to two decimals when the unload unit is "KG" and the load one is not; nullopt when
// there is no load article, the load quantity is "0" or the document type is "X".
std::optional<QString> Proponi_Qta_Scarico(const CaricoPerScarico& carico);

// What the oil steps of leaving an article box read.
struct ArticoloOlio {
    QString Cod_Art;          // the frame's article (shown)
    QString Cod_Doc;          // the document type box
    QString Op_Olio_Corrente; // sign in characters 4-5
    std::array<QString, 5> Gruppi_Merce;
    CaricoPerScarico carico; // for the unload frame (its Cod_Doc is the one above)
};

struct EsitoArticoloOlio {
    std::optional<QString> Qta_1; // the proposed unload quantity
    bool attivaFrmDop = false;    // open the DOP/IGP frame for this frame (Attiva_Frm_Dop)
    // Olives or pomace on a "Z" document: the vessel slot to clear (entry 0) and close.
    std::optional<qint16> vasoDaChiudere;
    std::vector<Fallimento> fallimenti; // of the reads, in order, for the window to show
};

// The article's origin is a DOP/IGP one (origin types 12, 13 and 14) and the operation's
// sign is "+ " or "- ", or "+-" on the load frame; false with the failure of the article's read.
Lettura<bool> apreFrmDop(const ContestoHost& contesto, qint16 frame, const QString& Cod_Art,
                         const QString& Op_Olio_Corrente);
// Olives or pomace on a document type beginning with "Z": the load vessel (0) when its second
// character is "+", else the unload vessel (1); not found otherwise.
Lettura<qint16> vasoDaChiudere(const ContestoHost& contesto, const QString& Cod_Art,
                               const QString& Cod_Doc, const std::array<QString, 5>& Gruppi_Merce);

// The three oil steps after the article's layout, in order.
EsitoArticoloOlio Cod_Art_LostFocus_Olio(const ContestoHost& contesto, qint16 frame,
                                         const ArticoloOlio& articolo);
