#include "hostdocs/ScritturaCO_CLIFOR.h"

#include "hostdb/ValoriHost.h"
#include "hostdocs/ClienteArchivio.h"
#include "hostdocs/DateImport.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

#include <optional>

using ValoriHost::taglia;

namespace {

const QString kRoutineCliFor = QStringLiteral("INSERT_CO_CLIFOR");

// The customer or supplier row; the columns it leaves out take the host's default.
const ProfiloTabella& profiloCO_CLIFOR() {
    static const ProfiloTabella profilo =
        ProfiloTabella("CO_CLIFOR", 113)
            .dalChiamante({"ind_clifor", "cod_clifor", "cod_iva", "cod_listino", "cod_pag",
                           "cod_banca1", "cod_agenzia1", "prc_sco1", "cod_agenzia_azi", "prc_sco2",
                           "cod_agente", "flg_riep_bolle", "flg_gest_ultprezzi", "dat_utente_cre",
                           "dat_utente_mod", "ind_tipo_diciva"})
            .fisse(0, {"flg_evas_completa",  "num_gio_chiusura",  "flg_addebito_bollo",
                       "flg_stp_prz_bolla",  "val_fido",          "flg_scad_sosp",
                       "flg_scrp_fin_fat",   "flg_trasf_coge",    "flg_stampa_scontr",
                       "flg_prop_ultprezzi", "ind_liv_fat",       "val_campo_libero7",
                       "val_campo_libero8",  "val_campo_libero9", "val_campo_libero10",
                       "val_campo_libero11", "flg_fittizio_ecom", "ind_fido_impegni",
                       "ind_bloccato",       "ind_fido_doc_evas", "flg_corrispettivi",
                       "flg_parc_proforma",  "prc_magg_onorari",  "flg_riep_proforma",
                       "flg_cliente_cassa",  "flg_blocco_soll",   "ind_ragg_bolle",
                       "num_gg_trasporto"})
            .fisse(1, {"flg_addebito_spese", "flg_allegato", "flg_gest_part", "flg_riep_ordini",
                       "flg_rivalsa_inps", "flg_stpicf_dt", "flg_exp_tutti_pv"})
            .fisse(QStringLiteral("uxem"), {"cod_utente_cre", "cod_utente_mod"})
            .fisse(100, {"num_priorita_evas"})
            .fisse(QStringLiteral("A"), {"ind_stampa_parc"})
            .fisse(999, {"num_max_liv_soll"})
            .fisse(QStringLiteral("R"), {"ind_stato_trasf"})
            .senza({"cod_ipa", "ind_gest_splitp", "cod_idest"});
    return profilo;
}

// Its account.
const ProfiloTabella& profiloCO_CLIFOR_PIACONT() {
    static const ProfiloTabella profilo =
        ProfiloTabella("CO_CLIFOR_PIACONT", 5)
            .dalChiamante({"ind_clifor", "cod_clifor", "cod_piacont"})
            .fisse(1, {"flg_default"});
    return profilo;
}

// The values of the two rows that come from the caller; an invalid QVariant writes Null.
struct CliFor {
    QString tipo;
    QString codice;
    QVariant iva;
    QString listino;
    QString pagamento;
    QVariant banca;
    QVariant agenzia;
    double sconto1 = 0;
    double sconto2 = 0;
    QVariant bancaAzienda;
    QVariant agente;
    QString riepilogoBolle;
    QString ultimiPrezzi;
    QVariant dichiarazione;
    QDate data;
    QString conto;
};

EsitoScrittura rifiutaCliFor(const DbError& errore) {
    return scritturaNonRiuscita(FormaRiporto::Import, kRoutineCliFor, errore);
}

EsitoScrittura scriviCliFor(const ContestoHost& contesto, const CliFor& c) {
    const auto scritto = RigaHost(profiloCO_CLIFOR())
                             .imposta(QStringLiteral("ind_clifor"), c.tipo)
                             .imposta(QStringLiteral("cod_clifor"), c.codice)
                             .imposta(QStringLiteral("cod_iva"), c.iva)
                             .imposta(QStringLiteral("cod_listino"), c.listino)
                             .imposta(QStringLiteral("cod_pag"), c.pagamento)
                             .imposta(QStringLiteral("cod_banca1"), c.banca)
                             .imposta(QStringLiteral("cod_agenzia1"), c.agenzia)
                             .imposta(QStringLiteral("prc_sco1"), c.sconto1)
                             .imposta(QStringLiteral("cod_agenzia_azi"), c.bancaAzienda)
                             .imposta(QStringLiteral("prc_sco2"), c.sconto2)
                             .imposta(QStringLiteral("cod_agente"), c.agente)
                             .imposta(QStringLiteral("flg_riep_bolle"), c.riepilogoBolle)
                             .imposta(QStringLiteral("flg_gest_ultprezzi"), c.ultimiPrezzi)
                             .imposta(QStringLiteral("dat_utente_cre"), c.data)
                             .imposta(QStringLiteral("dat_utente_mod"), c.data)
                             .imposta(QStringLiteral("ind_tipo_diciva"), c.dichiarazione)
                             .inserisci(contesto.azienda, QStringLiteral("CO_CLIFOR"));
    if (!scritto.ok())
        return rifiutaCliFor(scritto.errore);
    const auto conto = RigaHost(profiloCO_CLIFOR_PIACONT())
                           .imposta(QStringLiteral("ind_clifor"), c.tipo)
                           .imposta(QStringLiteral("cod_clifor"), c.codice)
                           .imposta(QStringLiteral("cod_piacont"), c.conto)
                           .inserisci(contesto.azienda, QStringLiteral("CO_CLIFOR_PIACONT"));
    if (!conto.ok()) // the customer is written all the same
        return {0, QString(), rifiutaCliFor(conto.errore).Msg};
    return {};
}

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

namespace ImportArchivio {

EsitoScrittura INSERT_CO_CLIFOR(const ContestoHost& contesto, const ClienteDaArchivio& dati,
                                const QString& Cod_Cli) {
    const QDate data = dataDdtArchivio(dati.dataDdt);
    if (!data.isValid())
        return rifiutaCliFor(
            valoreNonValido(QStringLiteral("dat_utente_cre"), QString::number(dati.dataDdt)));
    const LetturaClienteArchivio letto = leggiClienteArchivio(dati.fileClienti, Cod_Cli.toInt());
    if (!letto.cliente)
        return rifiutaCliFor(DbError::di(DbError::Tipo::Altro, QString::number(letto.errore.numero),
                                         letto.errore.riporto()));
    CliFor c;
    c.tipo = QStringLiteral("C");
    c.codice = Cod_Cli;
    c.listino = QStringLiteral("00") + dati.listino;
    c.pagamento = QString::number(dati.pagamento);
    c.sconto1 = dati.sconto1;
    c.sconto2 = dati.sconto2;
    c.riepilogoBolle = letto.cliente->riepilogoBolle == QStringLiteral("r") ? QStringLiteral("1")
                                                                            : QStringLiteral("0");
    c.ultimiPrezzi = taglia(letto.cliente->ultimiPrezzi) == QStringLiteral("s")
                         ? QStringLiteral("1")
                         : QStringLiteral("0");
    c.dichiarazione = QStringLiteral("T");
    c.data = data;
    c.conto = dati.sottocontoClienti;
    return scriviCliFor(contesto, c);
}

} // namespace ImportArchivio

namespace ImportFatture {

EsitoScrittura INSERT_CO_CLIFOR(const ContestoHost& contesto, const TestataFattura& testata,
                                const QString& Cod_Cli, QString& contoCorrente,
                                const QString& sottocontoRiepilogo) {
    const QDate data = dataTestoImport(testata.data);
    if (!data.isValid())
        return rifiutaCliFor(valoreNonValido(QStringLiteral("dat_utente_cre"), testata.data));
    const auto sconto1 = numeroConPunto(testata.sconto1);
    if (!sconto1)
        return rifiutaCliFor(valoreNonValido(QStringLiteral("prc_sco1"), testata.sconto1));
    const auto sconto2 = numeroConPunto(testata.sconto2);
    if (!sconto2)
        return rifiutaCliFor(valoreNonValido(QStringLiteral("prc_sco2"), testata.sconto2));
    if (contoCorrente.isEmpty() && !sottocontoRiepilogo.isEmpty())
        contoCorrente = sottocontoRiepilogo;

    CliFor c;
    c.tipo = testata.tipoCliFor;
    c.codice = Cod_Cli;
    c.iva = nulloSeBianco(testata.codiceIva);
    c.listino = testata.listino;
    c.pagamento = testata.pagamento;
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
    if (testata.tipoCliFor == QStringLiteral("C"))
        c.dichiarazione = QStringLiteral("T");
    c.data = data;
    c.conto = contoCorrente;
    return scriviCliFor(contesto, c);
}

} // namespace ImportFatture
