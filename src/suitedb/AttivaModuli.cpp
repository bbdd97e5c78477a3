/*
 * Runs the start-up upgrade steps of the wine module for the chosen company. The document types
 * found in the database tell how far it has been upgraded, and the steps that are due run through
 * PassiModuloVino, with the dialogs used just for the one question. The result tells the caller
 * whether to go on.
 */
#include "suitedb/AttivaModuli.h"

#include "platform/Dialoghi.h"

namespace {

constexpr int kTrovato = 0;
constexpr int kMancante = 1;

QString testoConversione() {
    return QStringLiteral("Attenzione !!!!") + kACapo +
           QStringLiteral("Occorre Caricare le Tabelle di q/Lutem, per il modulo <Registri "
                          "Vino>, versione 3.0.") +
           kACapo +
           QStringLiteral("Prima di Procedere si Consiglia di fare una copia del Data Base di "
                          "q/. Prosegui ?.") +
           kACapo;
}

} // namespace

bool Attiva_Moduli(const QString& aziendaSel, Dialoghi& dialoghi, PassiModuloVino& passi) {
    // With no company chosen there is no database to examine, so the caller goes on.
    if (aziendaSel.isEmpty())
        return true;
    const int giin = passi.esisteTipoDocumento(QStringLiteral("GIIN"));
    if (giin == kMancante) {
        if (!dialoghi.domandaSiNo(testoConversione(), kTitoloConversioneRel3,
                                  Dialoghi::Icona::Nessuna))
            return false;
        // The conversion and the free-field headings run only when table creation returns 0; any
        // other result skips both, and the caller still goes on.
        if (passi.Crea_Tabelle_Vino() == 0) {
            passi.Conversione_CatVino_a_Rel3();
            passi.Intesta_Campi_Liberi();
        }
        return true;
    }
    if (giin != kTrovato)
        return true; // the lookup failed and has been reported: no step on an unknown level

    if (passi.esisteTipoDocumento(QStringLiteral("CSVI")) == kMancante)
        passi.Popola_Tab_MIPAAF(kScriptMipaaf);
    const QString maschera = passi.mascheraAuco();
    // Only an empty mask or exactly eighty zeros counts as unset; a single different character
    // keeps the stored mask.
    if (maschera.isEmpty() || maschera == QString(80, u'0'))
        passi.Aggiorna_Campi_Obbligatori_su_Causali(QStringLiteral("001"));
    if (passi.esisteTipoDocumento(QStringLiteral("APRT")) == kMancante) {
        passi.Popola_Tab_MIPAAF(kScriptMipaaf2);
        passi.Sposta_Gradi_Vino_Su_Categorie();
        passi.Intesta_Campi_Liberi();
    }
    return true;
}
