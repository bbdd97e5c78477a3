/*
 * Works out what leaving the depot, document-type and article boxes changes, and hands it back as
 * values for the window to apply; nothing is kept between calls. The depot and document-type rules
 * trim the code, read its table and show a failed read at once. The article goes through two
 * stages: Cod_Art_LostFocus has it displayed by the callback and fills the empty quantities, then
 * Cod_Art_LostFocus_Olio runs the oil steps. Those steps pass read failures back instead of
 * showing them, so that one failure does not stop the next step.
 */
#include "cellar/validation/CampiCantina.h"

#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/Esito.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/RecipientiOriginiTerminali.h"

namespace {

// The article's value as text, "" when not found; the failure unreported.
Lettura<QString> testoArticolo(const ContestoHost& contesto, const QString& Cod_Art,
                               qint16 selettore) {
    const Lettura<QVariant> l = Leggi_MG_ArtBase(contesto, Cod_Art, selettore);
    if (l.errore())
        return l.fallitaCome<QString>();
    // The outcome travels with the text, so an article that is not found reaches the callers as ""
    // and not as an error; they stop only on errore().
    return {l.esito, l.trovato() ? l.valore.toString() : QString()};
}

} // namespace

EsitoDeposito Cod_Dep_LostFocus(const ContestoHost& contesto, const QString& testo) {
    EsitoDeposito e;
    e.Cod_Dep = senzaBlanchi(testo);
    if (e.Cod_Dep.isEmpty()) {
        e.messaggio = kDepositoObbligatorio;
        e.Des_Dep = QString();
        // The default code goes into the box, but confermato stays false: "000" is read, and its
        // description shown, only when the box is left again.
        e.Cod_Dep = kDepositoPredefinito;
        e.focusSulCampo = true;
        return e;
    }
    const auto letto = Leggi_MG_DEPOSITI(contesto, 1, e.Cod_Dep);
    if (letto.errore()) {
        riporta(contesto, letto.fallimento);
        // Cod_Dep keeps the trimmed text and Des_Dep stays unset, so the user can try the same
        // code again.
        e.focusSulCampo = true;
        return e;
    }
    const QString& descrizione = letto.valore;
    if (letto.esito != Esito::kTrovato) {
        e.messaggio = kDepositoInesistente;
        e.Cod_Dep.clear();
        e.focusSulCampo = true;
        return e;
    }
    e.Des_Dep = descrizione;
    e.confermato = true;
    return e;
}

EsitoTipoDocumento Cod_Doc_LostFocus(const ContestoHost& contesto, const QString& testo,
                                     bool inCaricamento, const VerificaTipoDocumento& verifica) {
    EsitoTipoDocumento e;
    e.Cod_Doc = senzaBlanchi(testo);
    if (inCaricamento)
        return e;
    if (e.Cod_Doc.isEmpty()) {
        e.Des_Op = QString();
        e.focus = FocusTipoDocumento::CmdExit;
        return e;
    }
    const Lettura<QString> descrizione = Leggi_MG_TIPODOC(contesto, 1, e.Cod_Doc);
    if (descrizione.errore()) {
        riporta(contesto, descrizione.fallimento);
        e.focus = FocusTipoDocumento::Cod_Doc;
        return e;
    }
    // Des_Op and Ind_Operazione are filled only after both checks, so a refusal leaves them unset
    // and no operation is laid out.
    const auto rifiuta = [&e](const QString& messaggio) {
        e.messaggio = messaggio;
        e.Cod_Doc.clear();
        e.focus = FocusTipoDocumento::Cod_Doc;
        return e;
    };
    if (!descrizione.trovato())
        return rifiuta(kTipoDocumentoInesistente);
    // Calling an empty std::function throws, so a missing check counts as a type that is not
    // admitted.
    const std::optional<qint16> indice = verifica ? verifica(e.Cod_Doc) : std::nullopt;
    if (!indice)
        return rifiuta(kTipoDocumentoNonAmmesso);
    e.Des_Op = descrizione.valore;
    const Lettura<QString> gruppo = Leggi_MG_TIPODOC(contesto, 6, e.Cod_Doc);
    // A failed group read is shown but does not undo the acceptance: Des_Grp becomes "" and the
    // operation index is still returned.
    if (gruppo.errore())
        riporta(contesto, gruppo.fallimento);
    e.Des_Grp = gruppo.trovato() ? gruppo.valore : QString();
    e.Ind_Operazione = indice;
    return e;
}

EsitoUscitaArticolo Cod_Art_LostFocus(qint16 frame, const QString& testo,
                                      const std::array<QString, 3>& Qta,
                                      const std::function<bool(const QString& codice)>& mostra) {
    EsitoUscitaArticolo e;
    e.Cod_Art = senzaBlanchi(testo);
    e.Qta = Qta;
    if (e.Cod_Art.isEmpty()) {
        e.svuotaNota = frame == 0 || frame == 1;
        return e;
    }
    // The callback does the displaying as well as the judging, so it must run before the
    // quantities are touched; a refusal returns Qta as it came in.
    if (!mostra || !mostra(e.Cod_Art)) {
        e.caso = UscitaArticolo::Rifiutato;
        e.Cod_Art.clear();
        return e;
    }
    e.caso = UscitaArticolo::Mostrato;
    e.Qta = quantitaAZero(Qta, frame);
    return e;
}

std::optional<qint16> articoloDaSvuotare(qint16 frame, bool altroAbilitato) {
    if (altroAbilitato || (frame != 0 && frame != 1))
        return std::nullopt;
    return static_cast<qint16>(1 - frame);
}

std::array<QString, 3> quantitaAZero(std::array<QString, 3> Qta, qint16 frame) {
    const auto aZero = [&Qta](qint16 i) {
        if (i >= 0 && i <= 2 && Qta[static_cast<size_t>(i)].isEmpty())
            Qta[static_cast<size_t>(i)] = QStringLiteral("0");
    };
    // Frame 2 fills all three quantities, frames 0 and 1 just the first two. The range test in
    // aZero lets an index outside the array pass without effect.
    aZero(frame);
    aZero(0);
    aZero(1);
    return Qta;
}

std::optional<QString> Proponi_Qta_Scarico(const CaricoPerScarico& carico) {
    // The load quantity is compared as text, so "0" gives no proposal while "0,00" goes on and
    // proposes a zero quantity.
    if (carico.Cod_Art_0.isEmpty() || carico.Qta_0 == QLatin1String("0") ||
        carico.Cod_Doc == QLatin1String("X"))
        return std::nullopt;
    const double quantita = ConversioniNumeriche::numeroItaliano(carico.Qta_0).value_or(0);
    double scarico = quantita * carico.Formato_Art_0;
    const auto kg = [](const QString& um) {
        return um.compare(QLatin1String("KG"), Qt::CaseInsensitive) == 0;
    };
    // Example: load "100" with format 0.75 gives 75; with density 0.916 and KG only on the unload
    // side it becomes 68.7. The result without density is not rounded.
    if (kg(carico.Lb_Um_1) && !kg(carico.Lb_Um_0))
        scarico = Arrotonda_Due_Decimali(scarico * carico.Densita_Olio);
    return ValoriHost::testoNumero(scarico);
}

Lettura<bool> apreFrmDop(const ContestoHost& contesto, qint16 frame, const QString& Cod_Art,
                         const QString& Op_Olio_Corrente) {
    const QString segno = parte(Op_Olio_Corrente, 4, 2);
    const bool lato = segno == QLatin1String("+ ") || segno == QLatin1String("- ") ||
                      (segno == QLatin1String("+-") && frame == 0);
    // The sign is tested before the reads, so an operation that cannot open the frame costs no
    // database access.
    if (!lato)
        return {Esito::kTrovato, false};
    const Lettura<QString> origine = testoArticolo(contesto, Cod_Art, 9);
    if (origine.errore())
        return origine.fallitaCome<bool>(false);
    ContestoSuite suite = contestoSuite(contesto);
    QString tipo;
    const auto letta = Leggi_XX_TAB_ORIGINE(suite, origine.valore, 3, tipo);
    if (letta.errore())
        return letta.fallitaCome<bool>(false);
    // An origin missing from the table is an ordinary "no", returned as found with false, so that
    // the caller has no failure to show.
    if (!letta.trovato())
        return {Esito::kTrovato, false};
    tipo = senzaBlanchi(tipo);
    return {Esito::kTrovato, tipo == QLatin1String("12") || tipo == QLatin1String("13") ||
                                 tipo == QLatin1String("14")};
}

Lettura<qint16> vasoDaChiudere(const ContestoHost& contesto, const QString& Cod_Art,
                               const QString& Cod_Doc, const std::array<QString, 5>& Gruppi_Merce) {
    if (!Cod_Doc.startsWith(u'Z'))
        return Esito::kNonTrovato;
    const Lettura<QString> sottogruppo = testoArticolo(contesto, Cod_Art, 11);
    if (sottogruppo.errore())
        return sottogruppo.fallitaCome<qint16>();
    if (sottogruppo.valore != Gruppi_Merce[3] && sottogruppo.valore != Gruppi_Merce[4])
        return Esito::kNonTrovato;
    // "Z+" gives 0 and "Z-" gives 1; any second character other than "+" falls to the unload
    // vessel.
    return {Esito::kTrovato,
            static_cast<qint16>(parte(Cod_Doc, 2, 1) == QLatin1String("+") ? 0 : 1)};
}

EsitoArticoloOlio Cod_Art_LostFocus_Olio(const ContestoHost& contesto, qint16 frame,
                                         const ArticoloOlio& articolo) {
    EsitoArticoloOlio e;
    if (frame == 1) {
        CaricoPerScarico carico = articolo.carico;
        // The document type of the box replaces the one in the copied carico, so the "X" test in
        // Proponi_Qta_Scarico sees the current type.
        carico.Cod_Doc = articolo.Cod_Doc;
        e.Qta_1 = Proponi_Qta_Scarico(carico);
    }
    const Lettura<bool> dop =
        apreFrmDop(contesto, frame, articolo.Cod_Art, articolo.Op_Olio_Corrente);
    if (dop.errore())
        e.fallimenti.push_back(dop.fallimento);
    // On a failed read the value is false, so the frame stays closed while the failure waits in
    // fallimenti.
    e.attivaFrmDop = dop.valore;
    const Lettura<qint16> vaso =
        vasoDaChiudere(contesto, articolo.Cod_Art, articolo.Cod_Doc, articolo.Gruppi_Merce);
    if (vaso.errore())
        e.fallimenti.push_back(vaso.fallimento);
    if (vaso.trovato())
        e.vasoDaChiudere = vaso.valore;
    return e;
}
