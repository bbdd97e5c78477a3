/*
 * Brings the wine module's tables up to date by looking for markers, mostly document types, and
 * running the step whose marker is absent. "GIIN" comes first: without it the user is asked to
 * confirm a conversion, and the later steps run only once it is found. Failures are shown through
 * the dialogs, not returned. The result is false only when the user refuses the conversion.
 */
#include "shell/AttivaModuli.h"

#include "core/StatoSuite.h"
#include "hostdb/Esito.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/PassiVinoSuite.h"

namespace {

constexpr qint16 kCreazioneFallita = 1;

QString testoConversione() {
    return QStringLiteral("Attenzione !!!!") + kACapo +
           QStringLiteral("Occorre Caricare le Tabelle di q/Lutem, per il modulo <Registri "
                          "Vino>, versione 3.0.") +
           kACapo +
           QStringLiteral("Prima di Procedere si Consiglia di fare una copia del Data Base di "
                          "q/. Prosegui ?.") +
           kACapo;
}

// The esito of a lookup of a document type, its failure shown.
qint16 tipoDocumento(PassiModuloVino& passi, Dialoghi& dialoghi, const QString& codice) {
    // A failed lookup comes back as neither found nor not found, so it does not start a step by
    // itself.
    const auto letto = passi.esisteTipoDocumento(codice);
    if (letto.errore())
        riporta(dialoghi, letto.fallimento);
    return letto.esito;
}

} // namespace

bool Attiva_Moduli(const QString& aziendaSel, Dialoghi& dialoghi, PassiModuloVino& passi) {
    if (aziendaSel.isEmpty())
        return true;
    // Set by the steps that require Intesta_Campi_Liberi, so that it runs once, after all of them.
    bool didascalie = false;
    qint16 giin = tipoDocumento(passi, dialoghi, QStringLiteral("GIIN"));
    if (giin == Esito::kNonTrovato) {
        if (!dialoghi.domandaSiNo(testoConversione(), kTitoloConversioneRel3,
                                  Dialoghi::Icona::Nessuna))
            return false;
        // Tables already there (2) are those of a conversion that did not end: it goes on.
        const CreazioneTabelle creazione = passi.Crea_Tabelle_Vino();
        for (const Fallimento& fallimento : creazione.fallimenti)
            riporta(dialoghi, fallimento);
        if (creazione.esito == kCreazioneFallita)
            return true;
        passi.Conversione_CatVino_a_Rel3().riporta(dialoghi);
        didascalie = true;
        // Asked again because giin still says not found; otherwise the steps below would wait for
        // a later call.
        giin = tipoDocumento(passi, dialoghi, QStringLiteral("GIIN"));
    }
    // Without "GIIN" (a failed lookup, reported, or a conversion that did not end) the level
    // is unknown: nothing more runs now.
    if (giin == Esito::kTrovato) {
        passi.Allarga_Segno_Opz().riporta(dialoghi);
        if (tipoDocumento(passi, dialoghi, QStringLiteral("CSVI")) == Esito::kNonTrovato)
            passi.Popola_Tab_MIPAAF(kScriptMipaaf).riporta(dialoghi);
        const auto auco = passi.mascheraAuco();
        if (auco.errore())
            riporta(dialoghi, auco.fallimento);
        const QString& maschera = auco.valore;
        // One character other than "0" among the eighty is enough to skip this step.
        if (maschera.isEmpty() || maschera == QString(80, u'0'))
            passi.Aggiorna_Campi_Obbligatori_su_Causali(QStringLiteral("001")).riporta(dialoghi);
        if (tipoDocumento(passi, dialoghi, QStringLiteral("APRT")) == Esito::kNonTrovato) {
            passi.Popola_Tab_MIPAAF(kScriptMipaaf2).riporta(dialoghi);
            didascalie = true;
        }
        const auto gradi = passi.esisteRecordGradi();
        if (gradi.errore())
            riporta(dialoghi, gradi.fallimento);
        if (gradi.esito == Esito::kNonTrovato) {
            passi.Sposta_Gradi_Vino_Su_Categorie().riporta(dialoghi);
            didascalie = true;
        }
    }
    if (didascalie)
        passi.Intesta_Campi_Liberi().riporta(dialoghi);
    return true;
}

// The steps object lives only for this call and works on the same stato that supplies the company
// and the dialogs.
bool controlliModuloVino(StatoSuite& stato) {
    PassiVinoSuite passi(stato);
    return Attiva_Moduli(stato.parametri.Azienda_Sel, stato.dialoghi, passi);
}
