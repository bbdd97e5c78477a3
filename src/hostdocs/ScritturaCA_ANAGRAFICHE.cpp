#include "hostdocs/ScritturaCA_ANAGRAFICHE.h"

#include "core/FiltriTasti.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/ClienteArchivio.h"
#include "hostdocs/DateImport.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

using ValoriHost::nulloSeVuoto;
using ValoriHost::taglia;

namespace {

const QString kRoutineAnagrafiche = QStringLiteral("INSERT_CA_ANAGRAFICHE");
constexpr qint32 kUltimoCodice = 999999;

const QList<Colonna>& colonneCA_ANAGRAFICHE() {
    static const QList<Colonna> colonne{
        dalProfilo(QStringLiteral("cod_anagra"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_naz"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("des_ragsoc"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_cfisc"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_piva"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_piva_ver"), TipoColonna::Testo, QStringLiteral("0")),
        dalProfilo(QStringLiteral("cod_lingua"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_valuta"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("des_contatto"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("des_email1"), TipoColonna::Testo),
        fissa(QStringLiteral("des_email2"), TipoColonna::Testo),
        fissa(QStringLiteral("des_url"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("flg_pers_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("des_cogn"), TipoColonna::Testo),
        fissa(QStringLiteral("des_nome"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_sesso"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("cod_localita_nas"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_nasc"), TipoColonna::Data),
        fissa(QStringLiteral("des_localita_nasc"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("des_indir_res"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_cap_nasc"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_prov_nasc"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("sig_tel_res"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_naz_nasc"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_localita_res"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_tel1_res"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("des_localita_res"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_tel2_res"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("sig_fax_res"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_cap_res"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_fax1_res"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("sig_prov_res"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_variaz_res"), TipoColonna::Data),
        dalProfilo(QStringLiteral("cod_naz_res"), TipoColonna::Testo),
        fissa(QStringLiteral("ind_dom_diverso"), TipoColonna::Testo, QStringLiteral("0")),
        dalProfilo(QStringLiteral("des_indir_fis"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("sig_tel_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_localita_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_tel1_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_tel2_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_fax1_fis"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("sig_fax_fis"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("des_localita_fis"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_cap_fis"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("sig_prov_fis"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_naz_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_privacy"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("dat_privacy"), TipoColonna::Data),
        fissa(QStringLiteral("cod_privacy_cons"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_privacy_cons"), TipoColonna::Data),
        fissa(QStringLiteral("des_campo_libero1"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero2"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero3"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero4"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero5"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero6"), TipoColonna::Testo),
        fissa(QStringLiteral("val_campo_libero7"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero8"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero9"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero10"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero11"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("dat_campo_libero12"), TipoColonna::Data),
        fissa(QStringLiteral("dat_campo_libero13"), TipoColonna::Data),
        fissa(QStringLiteral("dat_obsoleto"), TipoColonna::Data),
        dalProfilo(QStringLiteral("dat_ult_modif"), TipoColonna::Data),
        fissa(QStringLiteral("dat_iniz_validita"), TipoColonna::Data, QDate(1800, 1, 1)),
        fissa(QStringLiteral("cod_att_istat"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_sorgente"), TipoColonna::Testo),
        fissa(QStringLiteral("des_note"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_utente_cre"), TipoColonna::Testo, QStringLiteral("uxem")),
        dalProfilo(QStringLiteral("dat_utente_cre"), TipoColonna::Data),
        fissa(QStringLiteral("cod_utente_mod"), TipoColonna::Testo, QStringLiteral("uxem")),
        dalProfilo(QStringLiteral("dat_utente_mod"), TipoColonna::Data),
        fissa(QStringLiteral("cod_cfisc_estero"), TipoColonna::Testo),
        fissa(QStringLiteral("guid_prospect"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_natgiu"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_atecofin"), TipoColonna::Testo),
        fissa(QStringLiteral("prg_net"), TipoColonna::Intero),
        dalProfilo(QStringLiteral("prg_myq"), TipoColonna::Intero),
        fissa(QStringLiteral("ind_tipo_diciva"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_variaz_fis"), TipoColonna::Data),
        fissa(QStringLiteral("des_campo_libero14"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero15"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_ateco2008"), TipoColonna::Testo),
    };
    return colonne;
}

const QList<Colonna>& colonneCA_ANAGRAFICHE_STO() {
    static const QList<Colonna> colonne{
        dalProfilo(QStringLiteral("cod_anagra"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("dat_iniz_validita"), TipoColonna::Data),
        dalProfilo(QStringLiteral("cod_naz_fis"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("des_ragsoc"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_fine_validita"), TipoColonna::Data, QDate(3000, 12, 31)),
        dalProfilo(QStringLiteral("cod_cfisc"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_naz"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_piva"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_piva_ver"), TipoColonna::Testo, QStringLiteral("0")),
        dalProfilo(QStringLiteral("des_contatto"), TipoColonna::Testo),
        fissa(QStringLiteral("des_email1"), TipoColonna::Testo),
        fissa(QStringLiteral("des_email2"), TipoColonna::Testo),
        fissa(QStringLiteral("des_url"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("flg_pers_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("des_cogn"), TipoColonna::Testo),
        fissa(QStringLiteral("des_nome"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_localita_nas"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_valuta"), TipoColonna::Testo, QStringLiteral("000")),
        fissa(QStringLiteral("ind_sesso"), TipoColonna::Testo, QStringLiteral("0")),
        fissa(QStringLiteral("dat_nasc"), TipoColonna::Data),
        fissa(QStringLiteral("cod_lingua"), TipoColonna::Testo, QStringLiteral("000")),
        fissa(QStringLiteral("des_localita_nasc"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("des_indir_res"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_cap_nasc"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_prov_nasc"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("sig_tel_res"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_tel1_res"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_localita_res"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("des_localita_res"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_tel2_res"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("sig_fax_res"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_cap_res"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_fax1_res"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("sig_prov_res"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_variaz_res"), TipoColonna::Data),
        fissa(QStringLiteral("ind_dom_diverso"), TipoColonna::Testo, QStringLiteral("0")),
        dalProfilo(QStringLiteral("des_indir_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_localita_fis"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("sig_tel_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_tel1_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_tel2_fis"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("sig_fax_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("sig_fax1_fis"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("des_localita_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("flg_privacy"), TipoColonna::Testo, QStringLiteral("0")),
        dalProfilo(QStringLiteral("cod_cap_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_privacy"), TipoColonna::Data),
        fissa(QStringLiteral("cod_privacy_cons"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("sig_prov_fis"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero1"), TipoColonna::Testo),
        fissa(QStringLiteral("dat_privacy_cons"), TipoColonna::Data),
        fissa(QStringLiteral("des_campo_libero2"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero3"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero4"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero5"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero6"), TipoColonna::Testo),
        fissa(QStringLiteral("val_campo_libero7"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero8"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero9"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero10"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("val_campo_libero11"), TipoColonna::Decimale, 0),
        fissa(QStringLiteral("dat_campo_libero12"), TipoColonna::Data),
        fissa(QStringLiteral("dat_campo_libero13"), TipoColonna::Data),
        fissa(QStringLiteral("dat_obsoleto"), TipoColonna::Data),
        dalProfilo(QStringLiteral("cod_naz_res"), TipoColonna::Testo),
        dalProfilo(QStringLiteral("cod_naz_nasc"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_sorgente"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_att_istat"), TipoColonna::Testo),
        fissa(QStringLiteral("des_note"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_utente_cre"), TipoColonna::Testo, QStringLiteral("uxem")),
        dalProfilo(QStringLiteral("dat_utente_cre"), TipoColonna::Data),
        fissa(QStringLiteral("cod_utente_mod"), TipoColonna::Testo, QStringLiteral("uxem")),
        dalProfilo(QStringLiteral("dat_utente_mod"), TipoColonna::Data),
        fissa(QStringLiteral("cod_cfisc_estero"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_natgiu"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_atecofin"), TipoColonna::Testo),
        fissa(QStringLiteral("prg_net"), TipoColonna::Intero),
        fissa(QStringLiteral("ind_tipo_diciva"), TipoColonna::Intero),
        fissa(QStringLiteral("dat_variaz_fis"), TipoColonna::Data),
        fissa(QStringLiteral("des_campo_libero14"), TipoColonna::Testo),
        fissa(QStringLiteral("des_campo_libero15"), TipoColonna::Testo),
        fissa(QStringLiteral("cod_ateco2008"), TipoColonna::Testo),
    };
    return colonne;
}

// The values of the two rows that come from the caller.
struct DatiAnagrafica {
    QString codice;
    qint32 numero = 0;
    QString nazione;
    QString ragioneSociale;
    QString codiceFiscale; // the five texts below are Null when empty
    QString partitaIva;
    QString contatto;
    QString telefono;
    QString fax;
    QString lingua;
    QString valuta;
    QVariant email; // party row only
    QString personaFisica;
    QString indirizzo;
    QString localita;
    QString cap;
    QString provincia;
    QDate data;
};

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

qint16 scriviAnagrafica(const ContestoHost& contesto, const DatiAnagrafica& a) {
    Db& db = contesto.archiviComuni();
    const QString tabella = contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE"));

    RigaHost anagrafica(colonneCA_ANAGRAFICHE());
    impostaComuni(anagrafica, a);
    anagrafica.imposta(QStringLiteral("cod_lingua"), a.lingua)
        .imposta(QStringLiteral("cod_valuta"), a.valuta)
        .imposta(QStringLiteral("des_email1"), a.email)
        .imposta(QStringLiteral("dat_ult_modif"), a.data)
        .imposta(QStringLiteral("prg_myq"), a.numero);
    // Both rows under the identity insert of the party table.
    const auto scritta = anagrafica.inserisci(db, tabella, tabella);
    if (!scritta.ok()) {
        riportaScrittura(contesto, FormaRiporto::Import, kRoutineAnagrafiche, scritta.errore);
        return 1;
    }
    RigaHost storico(colonneCA_ANAGRAFICHE_STO());
    impostaComuni(storico, a);
    storico.imposta(QStringLiteral("dat_iniz_validita"), a.data)
        .imposta(QStringLiteral("cod_naz_nasc"), a.nazione);
    const auto storia = storico.inserisci(
        db, contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE_STO")), tabella);
    if (!storia.ok())
        riportaScrittura(contesto, FormaRiporto::Import, kRoutineAnagrafiche, storia.errore);
    return 0;
}

qint16 rifiutaAnagrafica(const ContestoHost& contesto, const DbError& errore) {
    riportaScrittura(contesto, FormaRiporto::Import, kRoutineAnagrafiche, errore);
    return 1;
}

QString pulito(const QString& campo) {
    QString testo = campo;
    return Elimina_Car_Speciali_Tz(testo);
}

} // namespace

namespace ImportArchivio {

qint16 INSERT_CA_ANAGRAFICHE(const ContestoHost& contesto, const ClienteDaArchivio& dati,
                             const QString& Cod_Cli) {
    bool numerico = false;
    const qint32 numero = Cod_Cli.toInt(&numerico);
    if (!numerico)
        return rifiutaAnagrafica(contesto, valoreNonValido(QStringLiteral("cod_anagra"), Cod_Cli));
    const QDate data = dataDdtArchivio(dati.dataDdt);
    if (!data.isValid())
        return rifiutaAnagrafica(contesto, valoreNonValido(QStringLiteral("dat_ult_modif"),
                                                           QString::number(dati.dataDdt)));
    const LetturaClienteArchivio letto = leggiClienteArchivio(dati.fileClienti, numero);
    if (!letto.cliente)
        return rifiutaAnagrafica(contesto, DbError::di(DbError::Tipo::Altro,
                                                       QString::number(letto.errore.numero),
                                                       letto.errore.riporto()));
    const ClienteArchivio& c = *letto.cliente;

    DatiAnagrafica a;
    a.codice = Cod_Cli;
    a.numero = numero;
    a.nazione = taglia(dati.nazione);
    a.ragioneSociale = pulito(c.ragioneSociale);
    a.codiceFiscale = pulito(c.codiceFiscale);
    a.partitaIva = taglia(c.partitaIva);
    a.contatto = pulito(c.contatto);
    a.telefono = pulito(c.telefono);
    a.fax = pulito(c.fax);
    a.lingua = QStringLiteral("000");
    a.valuta = QStringLiteral("000");
    a.personaFisica =
        taglia(c.personaFisica) == QStringLiteral("s") ? QStringLiteral("1") : QStringLiteral("0");
    a.indirizzo = pulito(c.indirizzo);
    a.localita = pulito(c.localita);
    a.cap = taglia(c.cap);
    a.provincia = taglia(c.provincia);
    a.data = data;
    return scriviAnagrafica(contesto, a);
}

} // namespace ImportArchivio

namespace ImportFatture {

qint16 INSERT_CA_ANAGRAFICHE(const ContestoHost& contesto, const ClienteDaFattura& cliente,
                             const TestataFattura& testata, QString& Cod_Cli) {
    Cod_Cli = QStringLiteral("");
    if (!contesto.azienda.inTransazione())
        return rifiutaAnagrafica(
            contesto, DbError::di(DbError::Tipo::Altro, QStringLiteral("0"),
                                  QStringLiteral("Il codice della nuova anagrafica si prende "
                                                 "solo dentro una registrazione.")));
    qint32 contatore = 0;
    if (LettureImport::Agg_CA_PROGNUM(contesto, 0, QStringLiteral("CA_ANAGRAFICHE"), contatore) !=
        Esito::kTrovato)
        return 1;
    if (contatore < 0 || contatore >= kUltimoCodice)
        return rifiutaAnagrafica(
            contesto, DbError::di(DbError::Tipo::Altro, QStringLiteral("0"),
                                  QStringLiteral("Il contatore CA_ANAGRAFICHE vale %1: non "
                                                 "resta un codice anagrafica di sei cifre.")
                                      .arg(contatore)));
    const qint32 numero = contatore + 1;
    Cod_Cli = QStringLiteral("%1").arg(numero, 6, 10, QChar(u'0'));

    const QDate data = dataTestoImport(cliente.data);
    if (!data.isValid())
        return rifiutaAnagrafica(contesto,
                                 valoreNonValido(QStringLiteral("dat_ult_modif"), cliente.data));
    const QString contatto = taglia(cliente.contatto);

    DatiAnagrafica a;
    a.codice = Cod_Cli;
    a.numero = numero;
    a.nazione = QStringLiteral("000");
    a.ragioneSociale = taglia(cliente.ragioneSociale);
    a.codiceFiscale = taglia(cliente.codiceFiscale);
    a.partitaIva = taglia(cliente.partitaIva);
    a.contatto = contatto == QString(40, u'0') ? QStringLiteral("") : contatto;
    a.telefono = taglia(cliente.telefono);
    a.fax = taglia(cliente.fax);
    a.lingua = testata.lingua;
    a.valuta = testata.valuta;
    a.email = cliente.email.isNull() ? QStringLiteral("") : cliente.email;
    a.personaFisica = QStringLiteral("0");
    a.indirizzo = taglia(cliente.indirizzo);
    a.localita = taglia(cliente.localita);
    a.cap = taglia(cliente.cap);
    a.provincia = taglia(cliente.provincia);
    a.data = data;
    return scriviAnagrafica(contesto, a);
}

} // namespace ImportFatture
