/*
 * Creates the master rows that an imported invoice refers to: the party, its customer or supplier
 * record, the article and its first variant. Each function checks and converts the texts of the
 * import, fills the structure of the matching host writer and returns that writer's outcome. The
 * code produced by INSERT_CA_ANAGRAFICHE is the one INSERT_CO_CLIFOR expects, so a new party needs
 * them in that order.
 */
#include "exchange/invoice_import/AnagraficheFattureImportate.h"

#include "exchange/ValoreNonValido.h"
#include "exchange/invoice_import/DatiFattureImportate.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/ScritturaCA_ANAGRAFICHE.h"
#include "hostdocs/ScritturaCA_UM.h"
#include "hostdocs/ScritturaCO_CLIFOR.h"
#include "hostdocs/ScritturaMG_ARTBASE.h"
#include "hostdocs/ScritturaMG_ARTICOLI.h"

#include <optional>

using ValoriHost::taglia;

namespace {

// The highest number that fits the six digits of a party code.
constexpr qint32 kUltimoCodice = 999999;

// Null when the text is empty once trimmed; the text as it is otherwise.
QVariant nulloSeBianco(const QString& testo) {
    return taglia(testo).isEmpty() ? QVariant() : QVariant(testo);
}

std::optional<double> numeroConPunto(const QString& testo) {
    bool ok = false;
    const double valore = testo.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(valore) : std::nullopt;
}

} // namespace

namespace ImportFatture {

// Cod_Cli is emptied at the start and filled before the date is checked, so after a refused date
// it already holds a code: the outcome, not Cod_Cli, says whether the party exists.
EsitoScrittura INSERT_CA_ANAGRAFICHE(const ContestoHost& contesto, const ClienteDaFattura& cliente,
                                     const TestataFattura& testata, QString& Cod_Cli) {
    Cod_Cli = QStringLiteral("");
    // The lock on the counter lasts as long as the transaction. Without one, two postings could
    // read the same value and take the same code.
    if (!contesto.azienda.inTransazione())
        return anagraficaRifiutata(
            DbError::proprio(QStringLiteral("Il codice della nuova anagrafica si prende "
                                            "solo dentro una registrazione.")));
    const auto letto = LettureImport::Agg_CA_PROGNUM(contesto, 0, QStringLiteral("CA_ANAGRAFICHE"));
    if (letto.errore())
        return EsitoScrittura(1, QString(), letto.fallimento);
    const qint32 contatore = letto.valore;
    // A counter of 999998 still gives "999999"; at 999999 the next code would need seven digits. A
    // negative counter is refused as well.
    if (contatore < 0 || contatore >= kUltimoCodice)
        return anagraficaRifiutata(
            DbError::proprio(QStringLiteral("Il contatore CA_ANAGRAFICHE vale %1: non "
                                            "resta un codice anagrafica di sei cifre.")
                                 .arg(contatore)));
    const qint32 numero = contatore + 1;
    // Padded with zeros on the left: a counter of 41 gives number 42 and code "000042".
    Cod_Cli = QStringLiteral("%1").arg(numero, 6, 10, QChar(u'0'));

    const QDate data = dataTestoImport(cliente.data);
    if (!data.isValid())
        return anagraficaRifiutata(valoreNonValido(QStringLiteral("dat_ult_modif"), cliente.data));
    const QString contatto = taglia(cliente.contatto);

    DatiAnagrafica a;
    a.codice = Cod_Cli;
    a.numero = numero;
    a.nazione = QStringLiteral("000");
    a.ragioneSociale = taglia(cliente.ragioneSociale);
    a.codiceFiscale = taglia(cliente.codiceFiscale);
    a.partitaIva = taglia(cliente.partitaIva);
    // A contact made of exactly forty zeros counts as no contact; any other text is kept.
    a.contatto = contatto == QString(40, u'0') ? QStringLiteral("") : contatto;
    a.telefono = taglia(cliente.telefono);
    a.fax = taglia(cliente.fax);
    a.lingua = testata.lingua;
    a.valuta = testata.valuta;
    // A null QString becomes an empty one, so that the field is not passed on as Null.
    a.email = cliente.email.isNull() ? QStringLiteral("") : cliente.email;
    a.personaFisica = QStringLiteral("0");
    a.indirizzo = taglia(cliente.indirizzo);
    a.localita = taglia(cliente.localita);
    a.cap = taglia(cliente.cap);
    a.provincia = taglia(cliente.provincia);
    a.data = data;
    return nuovaAnagrafica(contesto, a);
}

// The date and both discounts are checked before contoCorrente is touched, so a refusal here
// leaves the caller's account as it was. An empty discount is refused too, not taken as 0.
EsitoScrittura INSERT_CO_CLIFOR(const ContestoHost& contesto, const TestataFattura& testata,
                                const QString& Cod_Cli, QString& contoCorrente,
                                const QString& sottocontoRiepilogo) {
    const QDate data = dataTestoImport(testata.data);
    if (!data.isValid())
        return cliForRifiutato(valoreNonValido(QStringLiteral("dat_utente_cre"), testata.data));
    const auto sconto1 = numeroConPunto(testata.sconto1);
    if (!sconto1)
        return cliForRifiutato(valoreNonValido(QStringLiteral("prc_sco1"), testata.sconto1));
    const auto sconto2 = numeroConPunto(testata.sconto2);
    if (!sconto2)
        return cliForRifiutato(valoreNonValido(QStringLiteral("prc_sco2"), testata.sconto2));
    // Changes the caller's variable, so the account chosen here is also the one the caller goes on
    // with.
    if (contoCorrente.isEmpty() && !sottocontoRiepilogo.isEmpty())
        contoCorrente = sottocontoRiepilogo;

    DatiCliFor c;
    c.tipo = testata.tipoCliFor;
    c.codice = Cod_Cli;
    c.iva = nulloSeBianco(testata.codiceIva);
    c.listino = testata.listino;
    c.pagamento = testata.pagamento;
    // The agency is set only together with a bank: a CAB without an ABI is dropped.
    if (!taglia(testata.abi).isEmpty()) {
        c.banca = testata.abi;
        c.agenzia = testata.cab.isNull() ? QStringLiteral("") : testata.cab;
    }
    c.sconto1 = *sconto1;
    c.sconto2 = *sconto2;
    c.bancaAzienda = nulloSeBianco(testata.bancaAzienda);
    c.agente = nulloSeBianco(testata.agente);
    c.riepilogoBolle = QStringLiteral("1");
    c.ultimiPrezzi = QStringLiteral("1");
    // Only for kind "C"; for other kinds the field keeps its default.
    if (testata.tipoCliFor == QStringLiteral("C"))
        c.dichiarazione = QStringLiteral("T");
    c.data = data;
    c.conto = contoCorrente;
    return nuovoCliFor(contesto, c);
}

// The unit is settled before the article: a failed read stops here, a missing unit is created, and
// the article is written only once the unit exists.
EsitoScrittura INSERT_MG_ARTBASE(const ContestoHost& contesto, const RigaArticoloFattura& riga) {
    const auto unita = LettureImport::Leggi_CA_UM(contesto, riga.um);
    if (unita.errore())
        return {1, unitaNonCaricata(riga.um), unita.fallimento};
    if (unita.esito == Esito::kNonTrovato) {
        const EsitoScrittura creata = nuovaUnitaMisura(contesto, riga.um);
        // Both messages are joined, and the failures of the unit writer travel with the new
        // outcome, so the caller can still show the cause.
        if (creata.Salta != 0)
            return EsitoScrittura(1, creata.Msg + QStringLiteral(". ") + unitaNonCaricata(riga.um))
                .conFallimenti(creata);
    }
    // A missing VAT code is passed on as an empty text and not as a null one.
    const QString iva = riga.codiceIva.isNull() ? QStringLiteral("") : riga.codiceIva;
    return scriviArticoloBase(contesto, FormaRiporto::Import,
                              ArticoloBase{riga.codiceArticolo, riga.tipoRiga,
                                           riga.descrizione.left(60), riga.um, iva, QVariant()});
}

EsitoScrittura INSERT_MG_ARTICOLI(const ContestoHost& contesto, const QString& Cd_Art,
                                  const QString& Des_Art) {
    // The same cut as in INSERT_MG_ARTBASE, so the same description gives the same text in both
    // rows.
    return nuovaVarianteArticolo(contesto, FormaRiporto::Import, Cd_Art, Des_Art.left(60));
}

} // namespace ImportFatture
