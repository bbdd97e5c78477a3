/*
 * Looks up oil operations and classification entries for display, gathers the document types that
 * unload oil, and rewrites the operation field of document types. cercaOperazioneOlio serves both
 * sides: Cerca_Tp_Opz shows its description, while the rewrite takes its cell. Tipi_Doc_Scarico
 * yields the set that contiene tests and that the two messages list. Database failures are
 * returned to the caller, not shown here.
 */
#include "hostdocs/OperazioniOlioTipiDoc.h"

#include "hostdb/OperazioneOlioTipodoc.h"
#include "hostdb/ValoriHost.h"
#include "suitedb/ListeFisse.h"
#include "suitedb/ParametriMolitura.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/SchemaSuite.h"

namespace {

const QString kPrimoScaricoPredefinito = QStringLiteral("061");
const QChar kTipoClassificazione = u'N';

} // namespace

RicercaCodice cercaOperazioneOlio(const QString& codice) {
    RicercaCodice r;
    QString descrizione;
    QString configurazione;
    r.esito = Leggi_Lista_Lista_Cod_Operazioni(codice, descrizione, configurazione);
    if (r.esito != Esito::kTrovato)
        return r;
    // The list text starts with the operation code, so the cell takes that prefix and not the
    // argument, which may be an ordinal number. The rest of the text is what the window shows.
    r.cella = CodOpOlioTipodoc::cella(descrizione.left(CodOpOlioTipodoc::kLunghezzaCodice),
                                      configurazione);
    r.descrizione = descrizione.mid(CodOpOlioTipodoc::kLunghezzaCodice) + QStringLiteral(" (") +
                    configurazione.left(1) + u')';
    // The first character of the configuration is the main sign and a "-" in second place marks
    // the unloading: "+-" is shown as "(+)(-)", "+" as "(+)".
    if (configurazione.mid(1, 1) == QStringLiteral("-"))
        r.descrizione += QStringLiteral("(-)");
    return r;
}

RicercaCodice cercaClassificazione(qint16 lista, const QString& codice) {
    RicercaCodice r;
    QString testo;
    r.esito = Leggi_Lista_Tabelle_Distributore(lista, codice, testo);
    if (r.esito == Esito::kTrovato)
        r.descrizione = QString(33, u' ') + testo;
    return r;
}

std::optional<RicercaCodice> Cerca_Tp_Opz(const QString& tipoLavoro, QChar tipo, qint16 tabella,
                                          const QString& codice) {
    // The work mode is tested first, so in the oil mode neither the kind nor the table number
    // matters.
    if (tipoLavoro == kLavoroOperazioniOlio)
        return cercaOperazioneOlio(codice);
    if (tipoLavoro == QStringLiteral("00") && tipo == kTipoClassificazione)
        return cercaClassificazione(tabella, codice);
    return std::nullopt;
}

bool TipiDocScarico::contiene(const QString& codice) const {
    const QString cercato = codice.trimmed();
    // Unset types are skipped, otherwise a blank code would match one of them. The argument is
    // trimmed but the stored types are compared as they are.
    for (const QString& tipo : tipi)
        if (!tipo.isEmpty() && tipo == cercato)
            return true;
    return false;
}

QString TipiDocScarico::elenco() const {
    // Unset types are listed too: "061" alone gives "<061>, <>, <>".
    return u'<' + QStringList(tipi.begin(), tipi.end()).join(QStringLiteral(">, <")) + u'>';
}

TipiDocScarico Tipi_Doc_Scarico(ContestoSuite& contesto) {
    TipiDocScarico t;
    // Set before the tables are touched, so the early return below still hands back a first type.
    t.tipi[0] = kPrimoScaricoPredefinito;
    // The records live in the base tables; a company set up before them gets them now.
    CreazioneTabelle creazione = Crea_Tabelle_Q_Lutem(contesto);
    t.fallimenti = std::move(creazione.fallimenti);
    if (creazione.esito == 1)
        return t;
    // From here the records decide. A failed read is noted and the next record is still tried, so
    // one bad record does not hide the other's type.
    t.tipi[0].clear();
    const LetturaParametriOlio olio = leggiParametriOlio(contesto);
    if (olio.esito == Esito::kErroreDb)
        t.fallimenti.push_back(olio.fallimento);
    if (olio.esito == Esito::kTrovato) {
        t.tipi[0] = olio.valore.tipiScaricoDistinta[0];
        t.tipi[1] = olio.valore.tipiScaricoDistinta[1];
    }
    // Covers a missing record, an unreadable one and an empty field alike. The second and third
    // types have no default and may stay empty.
    if (t.tipi[0].isEmpty())
        t.tipi[0] = kPrimoScaricoPredefinito;
    const LetturaParametriMolitura molitura = leggiParametriMolitura(contesto);
    if (molitura.esito == Esito::kErroreDb)
        t.fallimenti.push_back(molitura.fallimento);
    if (molitura.esito == Esito::kTrovato)
        t.tipi[2] = molitura.valore.tipoDocScaricoOlio;
    return t;
}

QString messaggioCollegatoNonAmmesso(const TipiDocScarico& tipi) {
    return QStringLiteral("Attenzione, non è consentito associare un Codice Operazione diverso "
                          "da ") +
           tipi.elenco() +
           QStringLiteral(" per le operazioni di <Scarico> dell'Olio durante la lavorazione");
}

QString messaggioOperazioneSuScarico(const TipiDocScarico& tipi) {
    return QStringLiteral("Attenzione, non è consentito associare un codice operazione ai tipi "
                          "documento ") +
           tipi.elenco() + QStringLiteral(" destinati agli <Scarichi> dell'Olio");
}

namespace {

// The operations of the rows in one transaction; the failure unreported.
DbError scriviOperazioniTipiDocOlio(const ContestoHost& contesto, const QList<RigaCodici>& righe) {
    // An early return leaves the transaction unconfirmed, so the rows already updated are not
    // kept.
    Transazione transazione(contesto.azienda);
    if (!transazione.ok())
        return transazione.errore();
    for (const RigaCodici& riga : righe) {
        // A row is passed over when code and linked type are both blank; a linked type alone is
        // enough to have the field written.
        if (riga.codiceEsterno.trimmed().isEmpty() && riga.tipoCollegato.trimmed().isEmpty())
            continue;
        const RicercaCodice operazione = cercaOperazioneOlio(riga.codiceEsterno.trimmed());
        const QString campo = CodOpOlioTipodoc::campo(operazione.cella, riga.tipoCollegato);
        if (const DbError errore = AGGIORNA_MG_TIPODOC(contesto, riga.codiceHost.trimmed(), campo))
            return errore;
    }
    return transazione.conferma();
}

} // namespace

std::optional<Fallimento> aggiornaOperazioniTipiDoc(const ContestoHost& contesto,
                                                    const QList<RigaCodici>& righe) {
    std::optional<Fallimento> fallimento;
    // The writing sits in its own function so that its transaction object is gone before the
    // failure is handed on.
    Fallimento::primo(fallimento, kRoutineAggiornaTipoDoc,
                      scriviOperazioniTipiDocOlio(contesto, righe));
    return fallimento;
}
