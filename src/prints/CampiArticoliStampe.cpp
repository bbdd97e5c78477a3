/*
 * Checks the article codes of a print window as their fields are left, and shows the descriptions
 * found. Each function first writes the trimmed code back, then stops at an empty one without
 * reading the database. Otherwise it looks the code up: a failed reading goes to riporta(), a code
 * not found becomes a refusal built by rifiutaCampo(). The subgroup depends on the group field,
 * whose text is part of its lookup.
 */
#include "prints/CampiArticoliStampe.h"

#include "hostdb/Esito.h"
#include "hostdb/GruppiMerceologici.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/TestiSuite.h"

#include <QLabel>
#include <QLineEdit>

UscitaCampoArticoli uscitaGruppoMerce(const ContestoHost& host, const CampiGruppoMerce& campi,
                                      EsitoRegola& esito, bool trattieni) {
    const QString codice = campi.gruppo->text().trimmed();
    campi.gruppo->setText(codice);
    if (codice.isEmpty()) {
        // A subgroup is looked up within its group, so without a group its code is removed too.
        campi.dGruppo->clear();
        campi.sGruppo->clear();
        return UscitaCampoArticoli::Vuoto;
    }
    QString descrizione;
    const Lettura<QString> letto = Leggi_MG_GRUMERC(host, codice, kConDescrizione);
    if (letto.errore())
        riporta(host, letto.fallimento);
    descrizione = letto.valore;
    if (letto.esito == Esito::kNonTrovato) {
        // esito is written only here: for Vuoto and Letto it keeps what the caller had put in it,
        // so the returned value must be checked first.
        esito =
            rifiutaCampo(campi.gruppo->objectName(),
                         QStringLiteral("Il Gruppo Merceologino indicato non esiste."), trattieni);
        return UscitaCampoArticoli::Rifiutato;
    }
    campi.dGruppo->setText(descrizione);
    // Reached only with a group that was found, so the subgroup is not opened for a refused code.
    impostaApertura(*campi.sGruppo, true);
    return UscitaCampoArticoli::Letto;
}

EsitoRegola uscitaSottogruppoMerce(const ContestoHost& host, const CampiGruppoMerce& campi) {
    const QString codice = campi.sGruppo->text().trimmed();
    campi.sGruppo->setText(codice);
    if (codice.isEmpty()) {
        campi.dSgruppo->clear();
        return {};
    }
    QString descrizione;
    // The group is taken from its field as it stands; uscitaGruppoMerce() has written it back
    // trimmed when that field was left.
    const Lettura<QString> letto =
        Leggi_MG_SGRUMERC(host, campi.gruppo->text(), codice, kConDescrizione);
    if (letto.errore())
        riporta(host, letto.fallimento);
    descrizione = letto.valore;
    if (letto.esito == Esito::kNonTrovato)
        return rifiutaCampo(campi.sGruppo->objectName(),
                            QStringLiteral("Il Sotto Gruppo Merceologino indicato non esiste."));
    campi.dSgruppo->setText(descrizione);
    return {};
}

UscitaCampoArticoli uscitaCategoriaVino(const ContestoHost& host, QLineEdit& campo,
                                        QLabel& descrizione, EsitoRegola& esito) {
    const QString codice = campo.text().trimmed();
    campo.setText(codice);
    if (codice.isEmpty()) {
        descrizione.clear();
        return UscitaCampoArticoli::Vuoto;
    }
    // Built from the host's context only once there is a code to look up, since this table is read
    // through the suite's.
    ContestoSuite suite = contestoSuite(host);
    QString letta;
    QString obsoleta;
    QString predefinita;
    const auto categoria = Leggi_XX_TAB_CATVINO_DES(suite, codice, letta, obsoleta, predefinita);
    if (categoria.errore())
        riporta(suite, categoria.fallimento);
    if (categoria.esito == Esito::kNonTrovato) {
        esito = rifiutaCampo(campo.objectName(),
                             QStringLiteral("La Tipologia di prodotto indicata non esiste."));
        return UscitaCampoArticoli::Rifiutato;
    }
    descrizione.setText(letta);
    return UscitaCampoArticoli::Letto;
}
