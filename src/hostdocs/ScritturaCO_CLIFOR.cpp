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

const QList<Colonna>& colonneCO_CLIFOR() {
    static const QList<Colonna> colonne{
        dalProfilo(QStringLiteral("ind_clifor"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_clifor"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_evas_completa"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("cod_polcre"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_iva"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_tipodoc_abitu"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_asp_beni"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_mezzo_trasp"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_listino"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_gruclifor"), TipoColonna::Intero),
        fissa(QStringLiteral("cod_gruclifor"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_catprovvi"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_pag"), TipoColonna::Testo),
        fissa(QStringLiteral("num_mese_escl1"), TipoColonna::Intero),
        fissa(QStringLiteral("num_mese_escl2"), TipoColonna::Intero),
        fissa(QStringLiteral("num_gio_mese_suc"), TipoColonna::Intero),
        fissa(QStringLiteral("num_gio_mese_suc2"), TipoColonna::Intero),
        fissa(QStringLiteral("num_gio_chiusura"), TipoColonna::Intero, 0),
        fissa(QStringLiteral("cod_szona"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_zona"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_banca1"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_agenzia1"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_banca2"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_agenzia2"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_iban1"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_bban1"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_ccbanc2"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_autorizz"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_ccbanc1"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_autorizz_prot"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_autorizz"), TipoColonna::Data),
        fissa(QStringLiteral("sig_iban2"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("prc_sco1"), TipoColonna::Decimale),
        fissa(QStringLiteral("sig_bban2"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_agenzia_azi"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_tipo_pag"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("prc_sco2"), TipoColonna::Decimale),
        fissa(QStringLiteral("cod_vettore"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_agente"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("flg_riep_bolle"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_addebito_bollo"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("flg_addebito_spese"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("flg_stp_prz_bolla"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("val_fido"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("des_corriere_abb"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_allegato"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("cod_tipo_alias"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_gest_part"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("flg_scad_sosp"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("flg_scrp_fin_fat"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("flg_trasf_coge"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("flg_stampa_scontr"), TipoColonna::Testo, QStringLiteral("0")),
        dalProfilo(QStringLiteral("flg_gest_ultprezzi"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_prop_ultprezzi"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("flg_riep_ordini"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("ind_liv_fat"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("cod_porto"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero1"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero2"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero3"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero4"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_qual_for_iso"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero5"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_qual_for_iso"), TipoColonna::Data),
        fissa(QStringLiteral("dat_scad_for_iso"), TipoColonna::Data),
        fissa(QStringLiteral("des_campo_libero6"), TipoColonna::Testo),
        fissa(QStringLiteral("val_campo_libero7"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero8"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero9"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero10"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero11"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("dat_campo_libero12"), TipoColonna::Data),
        fissa(QStringLiteral("dat_campo_libero13"), TipoColonna::Data),
        fissa(QStringLiteral("cod_testo"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_contropartita"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_obsoleto"), TipoColonna::Data),
        fissa(QStringLiteral("flg_fittizio_ecom"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("cod_utente_cre"), TipoColonna::Testo, QStringLiteral("uxem")),
        fissa(QStringLiteral("ind_fido_impegni"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("ind_bloccato"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("ind_fido_doc_evas"), TipoColonna::Testo, QStringLiteral("0")),
        dalProfilo(QStringLiteral("dat_utente_cre"), TipoColonna::Data),
        fissa(QStringLiteral("cod_utente_mod"), TipoColonna::Testo, QStringLiteral("uxem")),
        fissa(QStringLiteral("ind_lordo_inc"), TipoColonna::Intero),
        dalProfilo(QStringLiteral("dat_utente_mod"), TipoColonna::Data),
        fissa(QStringLiteral("ind_clifo_cee"), TipoColonna::Intero),
        fissa(QStringLiteral("prg_net"), TipoColonna::Intero),
        fissa(QStringLiteral("cod_clifo_cee"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_esterno"), TipoColonna::Testo),
        fissa(QStringLiteral("num_priorita_evas"), TipoColonna::Intero, 100),
        fissa(QStringLiteral("flg_corrispettivi"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("cod_titolo"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_parc_proforma"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("flg_rivalsa_inps"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("ind_stampa_parc"), TipoColonna::Testo, QStringLiteral("A")),
        fissa(QStringLiteral("prc_magg_onorari"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("flg_riep_proforma"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("flg_cliente_cassa"), TipoColonna::Testo, QStringLiteral("0")),
        dalProfilo(QStringLiteral("ind_tipo_diciva"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_blocco_soll"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("num_max_liv_soll"), TipoColonna::Intero, 999),
        fissa(QStringLiteral("flg_stpicf_dt"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("flg_exp_tutti_pv"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("ind_stato_trasf"), TipoColonna::Testo, QStringLiteral("R")),
        fissa(QStringLiteral("ind_ragg_bolle"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("des_blocco_soll"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_listino_cl"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_caurit"), TipoColonna::Testo),
        fissa(QStringLiteral("num_gg_trasporto"), TipoColonna::Intero, 0),
        fissa(QStringLiteral("num_contrib_noapp"), TipoColonna::Intero),
    };
    return colonne;
}

const QList<Colonna>& colonneCO_CLIFOR_PIACONT() {
    static const QList<Colonna> colonne{
        dalProfilo(QStringLiteral("ind_clifor"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_clifor"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_piacont"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_default"), TipoColonna::Testo, QStringLiteral("1")),
        fissa(QStringLiteral("prg_net"), TipoColonna::Intero),
    };
    return colonne;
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

qint16 rifiutaCliFor(const ContestoHost& contesto, const DbError& errore) {
    riportaScrittura(contesto, FormaRiporto::Import, kRoutineCliFor, errore);
    return 1;
}

qint16 scriviCliFor(const ContestoHost& contesto, const CliFor& c) {
    const auto scritto = RigaHost(colonneCO_CLIFOR())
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
        return rifiutaCliFor(contesto, scritto.errore);
    const auto conto = RigaHost(colonneCO_CLIFOR_PIACONT())
                           .imposta(QStringLiteral("ind_clifor"), c.tipo)
                           .imposta(QStringLiteral("cod_clifor"), c.codice)
                           .imposta(QStringLiteral("cod_piacont"), c.conto)
                           .inserisci(contesto.azienda, QStringLiteral("CO_CLIFOR_PIACONT"));
    if (!conto.ok())
        riportaScrittura(contesto, FormaRiporto::Import, kRoutineCliFor, conto.errore);
    return 0;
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

qint16 INSERT_CO_CLIFOR(const ContestoHost& contesto, const ClienteDaArchivio& dati,
                        const QString& Cod_Cli) {
    const QDate data = dataDdtArchivio(dati.dataDdt);
    if (!data.isValid())
        return rifiutaCliFor(contesto, valoreNonValido(QStringLiteral("dat_utente_cre"),
                                                       QString::number(dati.dataDdt)));
    const LetturaClienteArchivio letto = leggiClienteArchivio(dati.fileClienti, Cod_Cli.toInt());
    if (!letto.cliente)
        return rifiutaCliFor(contesto,
                             DbError::di(DbError::Tipo::Altro, QString::number(letto.errore.numero),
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

qint16 INSERT_CO_CLIFOR(const ContestoHost& contesto, const TestataFattura& testata,
                        const QString& Cod_Cli, QString& contoCorrente,
                        const QString& sottocontoRiepilogo) {
    const QDate data = dataTestoImport(testata.data);
    if (!data.isValid())
        return rifiutaCliFor(contesto,
                             valoreNonValido(QStringLiteral("dat_utente_cre"), testata.data));
    const auto sconto1 = numeroConPunto(testata.sconto1);
    if (!sconto1)
        return rifiutaCliFor(contesto,
                             valoreNonValido(QStringLiteral("prc_sco1"), testata.sconto1));
    const auto sconto2 = numeroConPunto(testata.sconto2);
    if (!sconto2)
        return rifiutaCliFor(contesto,
                             valoreNonValido(QStringLiteral("prc_sco2"), testata.sconto2));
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
