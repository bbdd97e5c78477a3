#include "hostdocs/ScritturaCA_ANAGRAFICHE.h"

#include "hostdb/ArchiviComuniPrima.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

using ValoriHost::nulloSeVuoto;

namespace {

const QString kRoutineAnagrafiche = QStringLiteral("INSERT_CA_ANAGRAFICHE");

// The party row of the imports.
const ProfiloTabella& profiloCA_ANAGRAFICHE() {
    static const ProfiloTabella profilo =
        ProfiloTabella("CA_ANAGRAFICHE", 84)
            .dalChiamante({"cod_anagra",       "cod_naz",        "des_ragsoc",     "cod_cfisc",
                           "cod_piva",         "cod_lingua",     "cod_valuta",     "des_contatto",
                           "des_email1",       "flg_pers_fis",   "des_indir_res",  "sig_tel_res",
                           "des_localita_res", "sig_fax_res",    "cod_cap_res",    "sig_prov_res",
                           "cod_naz_res",      "des_indir_fis",  "sig_tel_fis",    "sig_fax_fis",
                           "des_localita_fis", "cod_cap_fis",    "sig_prov_fis",   "cod_naz_fis",
                           "dat_ult_modif",    "dat_utente_cre", "dat_utente_mod", "prg_myq"})
            .fisse(0, {"flg_piva_ver", "ind_sesso", "ind_dom_diverso", "flg_privacy",
                       "val_campo_libero7", "val_campo_libero8", "val_campo_libero9",
                       "val_campo_libero10", "val_campo_libero11"})
            .fisse(QDate(1800, 1, 1), {"dat_iniz_validita"})
            .fisse(QStringLiteral("uxem"), {"cod_utente_cre", "cod_utente_mod"});
    return profilo;
}

// Its history row.
const ProfiloTabella& profiloCA_ANAGRAFICHE_STO() {
    static const ProfiloTabella profilo =
        ProfiloTabella("CA_ANAGRAFICHE_STO", 82)
            .dalChiamante(
                {"cod_anagra",    "dat_iniz_validita", "cod_naz_fis",      "des_ragsoc",
                 "cod_cfisc",     "cod_naz",           "cod_piva",         "des_contatto",
                 "flg_pers_fis",  "des_indir_res",     "sig_tel_res",      "des_localita_res",
                 "sig_fax_res",   "cod_cap_res",       "sig_prov_res",     "des_indir_fis",
                 "sig_tel_fis",   "sig_fax_fis",       "des_localita_fis", "cod_cap_fis",
                 "sig_prov_fis",  "cod_naz_res",       "cod_naz_nasc",     "dat_utente_cre",
                 "dat_utente_mod"})
            .fisse(QDate(3000, 12, 31), {"dat_fine_validita"})
            .fisse(0, {"flg_piva_ver", "ind_sesso", "ind_dom_diverso", "flg_privacy",
                       "val_campo_libero7", "val_campo_libero8", "val_campo_libero9",
                       "val_campo_libero10", "val_campo_libero11"})
            .fisse(QStringLiteral("000"), {"cod_valuta", "cod_lingua"})
            .fisse(QStringLiteral("uxem"), {"cod_utente_cre", "cod_utente_mod"});
    return profilo;
}

void impostaComuni(RigaHost& riga, const DatiAnagrafica& a) {
    riga.imposta(QStringLiteral("cod_anagra"), a.codice)
        .imposta(QStringLiteral("cod_naz"), a.nazione)
        .imposta(QStringLiteral("des_ragsoc"), a.ragioneSociale)
        .imposta(QStringLiteral("cod_cfisc"), nulloSeVuoto(a.codiceFiscale))
        .imposta(QStringLiteral("cod_piva"), nulloSeVuoto(a.partitaIva))
        .imposta(QStringLiteral("des_contatto"), nulloSeVuoto(a.contatto))
        .imposta(QStringLiteral("flg_pers_fis"), a.personaFisica)
        .imposta(QStringLiteral("des_indir_res"), a.indirizzo)
        .imposta(QStringLiteral("sig_tel_res"), nulloSeVuoto(a.telefono))
        .imposta(QStringLiteral("des_localita_res"), a.localita)
        .imposta(QStringLiteral("sig_fax_res"), nulloSeVuoto(a.fax))
        .imposta(QStringLiteral("cod_cap_res"), a.cap)
        .imposta(QStringLiteral("sig_prov_res"), a.provincia)
        .imposta(QStringLiteral("cod_naz_res"), a.nazione)
        .imposta(QStringLiteral("des_indir_fis"), a.indirizzo)
        .imposta(QStringLiteral("sig_tel_fis"), nulloSeVuoto(a.telefono))
        .imposta(QStringLiteral("sig_fax_fis"), nulloSeVuoto(a.fax))
        .imposta(QStringLiteral("des_localita_fis"), a.localita)
        .imposta(QStringLiteral("cod_cap_fis"), a.cap)
        .imposta(QStringLiteral("sig_prov_fis"), a.provincia)
        .imposta(QStringLiteral("cod_naz_fis"), a.nazione)
        .imposta(QStringLiteral("dat_utente_cre"), a.data)
        .imposta(QStringLiteral("dat_utente_mod"), a.data);
}

} // namespace

EsitoScrittura anagraficaRifiutata(const DbError& errore) {
    return scritturaNonRiuscita(FormaRiporto::Import, kRoutineAnagrafiche, errore);
}

EsitoScrittura nuovaAnagrafica(const ContestoHost& contesto, const DatiAnagrafica& a) {
    // Its code taken meanwhile by another party, the posting takes another when it runs again.
    ArchiviComuniPrima::annota(
        contesto, [a](const ContestoHost& c) { return nuovaAnagrafica(c, a).Salta == 0; });
    Db& db = contesto.archiviComuni();
    const QString tabella = contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE"));

    RigaHost anagrafica(profiloCA_ANAGRAFICHE());
    impostaComuni(anagrafica, a);
    anagrafica.imposta(QStringLiteral("cod_lingua"), a.lingua)
        .imposta(QStringLiteral("cod_valuta"), a.valuta)
        .imposta(QStringLiteral("des_email1"), a.email)
        .imposta(QStringLiteral("dat_ult_modif"), a.data)
        .imposta(QStringLiteral("prg_myq"), a.numero);
    // Both rows under the identity insert of the party table.
    if (auto fallimento =
            anagrafica.inserisci(db, tabella, kRoutineAnagrafiche, FormaRiporto::Import, tabella))
        return scritturaNonRiuscita(std::move(*fallimento));
    RigaHost storico(profiloCA_ANAGRAFICHE_STO());
    impostaComuni(storico, a);
    storico.imposta(QStringLiteral("dat_iniz_validita"), a.data)
        .imposta(QStringLiteral("cod_naz_nasc"), a.nazione);
    if (auto fallimento =
            storico.inserisci(db, contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE_STO")),
                              kRoutineAnagrafiche, FormaRiporto::Import, tabella))
        return {0, QString(), std::move(*fallimento)}; // the party is written all the same
    return {};
}
