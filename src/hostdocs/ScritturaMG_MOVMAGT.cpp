#include "hostdocs/ScritturaMG_MOVMAGT.h"

#include "core/Formattazione.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/LettureImport.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

using ValoriHost::nulloSeVuoto;

namespace {

const QString kRoutineMovMagT = QStringLiteral("INSERT_MG_MOVMAGT");

// Every column of the head in the order of the insert; the consortium writes the first 90.
const QList<Colonna>& colonneMG_MOVMAGT() {
    using T = TipoColonna;
    const QString zero = QStringLiteral("0");
    const QString uno = QStringLiteral("1");
    static const QList<Colonna> colonne{
        dalProfilo("prg_movimento", T::Intero),
        dalProfilo("cod_attivita_cont", T::Testo),
        dalProfilo("num_esercizio", T::Intero),
        dalProfilo("num_reg_iva", T::Intero),
        dalProfilo("cod_gruppo_tipodoc", T::Testo),
        dalProfilo("num_anno", T::Intero),
        dalProfilo("cod_reg_iva", T::Testo),
        dalProfilo("cod_dep_num", T::Testo),
        dalProfilo("sig_serie_doc", T::Testo),
        dalProfilo("des_num_doc", T::Testo),
        fissa("ind_doc_bis", T::Intero),
        dalProfilo("cod_area", T::Testo),
        dalProfilo("dat_doc", T::Data),
        dalProfilo("dat_movimento", T::Data),
        dalProfilo("ora_movimento", T::Testo),
        dalProfilo("sig_serie_prot", T::Testo),
        dalProfilo("num_protocollo", T::Intero),
        fissa("ind_prot_bis", T::Testo),
        dalProfilo("ind_clifor_c", T::Testo),
        dalProfilo("cod_clifor_c", T::Testo),
        dalProfilo("cod_piacont_c", T::Testo),
        dalProfilo("ind_testata", T::Testo),
        dalProfilo("cod_testo", T::Testo),
        dalProfilo("cod_tipodoc", T::Testo),
        dalProfilo("cod_caumag", T::Testo),
        dalProfilo("cod_dep_mov", T::Testo),
        dalProfilo("ind_clifor_mov", T::Testo),
        dalProfilo("cod_clifor_mov", T::Testo),
        fissa("cod_dep_c", T::Testo),
        dalProfilo("cod_valuta", T::Testo),
        fissa("cmb_valuta", T::Decimale, 1),
        fissa("mlt_base_cambio", T::Decimale, 1),
        fissa("cmb_valuta_fisso", T::Decimale, 1),
        dalProfilo("dat_valuta", T::Data),
        fissa("flg_indir_valuta", T::Testo, uno),
        fissa("cmb_vl_vd", T::Decimale, 1),
        fissa("mlt_base_vl_vd", T::Decimale, 1),
        fissa("cod_agente", T::Testo),
        fissa("cmb_vl_vd_fisso", T::Decimale, 1),
        dalProfilo("dat_vl_vd", T::Data),
        fissa("flg_indir_vl_vd", T::Testo, uno),
        fissa("cod_agente_ca", T::Testo),
        dalProfilo("cod_szona", T::Testo),
        dalProfilo("cod_listino", T::Testo),
        fissa("val_spese", T::Decimale, 0),
        dalProfilo("prc_sco1", T::Decimale),
        dalProfilo("prc_sco2", T::Decimale),
        fissa("prc_scopag", T::Decimale, 0),
        dalProfilo("cod_utente", T::Testo),
        fissa("cod_commesso", T::Testo),
        fissa("flg_stornocau", T::Testo, zero),
        fissa("flg_saldi_iniz_aut", T::Testo, zero),
        fissa("cod_stato_doc", T::Testo),
        fissa("des_note", T::Testo),
        dalProfilo("cod_zona", T::Testo),
        dalProfilo("des_campo_libero1", T::Testo),
        fissa("des_campo_libero2", T::Testo),
        fissa("des_campo_libero3", T::Testo),
        fissa("des_campo_libero4", T::Testo),
        fissa("des_campo_libero5", T::Testo),
        fissa("des_campo_libero6", T::Testo),
        fissa("val_campo_libero7", T::Decimale, 0),
        fissa("val_campo_libero8", T::Decimale, 0),
        fissa("val_campo_libero9", T::Decimale, 0),
        fissa("val_campo_libero10", T::Decimale, 0),
        fissa("val_campo_libero11", T::Decimale, 0),
        fissa("dat_campo_libero12", T::Data),
        fissa("dat_campo_libero13", T::Data),
        fissa("prg_movimento_r", T::Intero),
        dalProfilo("cod_anagra_div", T::Testo),
        fissa("ind_sede_div", T::Testo, QStringLiteral("D")),
        fissa("cdn_sede_div", T::Intero),
        fissa("des_movimento", T::Testo),
        fissa("cod_utente_cre", T::Testo),
        fissa("dat_utente_cre", T::Data),
        fissa("cod_utente_mod", T::Testo),
        fissa("dat_utente_mod", T::Data),
        fissa("sig_commessa_ser", T::Testo),
        fissa("cod_commessa_num", T::Testo),
        fissa("cod_vocecr", T::Testo),
        fissa("cod_centrocr", T::Testo),
        fissa("cod_flusso_stato", T::Testo),
        fissa("cod_punto_vendita", T::Testo),
        fissa("cod_cassa", T::Testo),
        fissa("cod_collezione", T::Testo),
        fissa("guid_document", T::Testo),
        fissa("dat_inizio_rari", T::Data),
        fissa("dat_fine_rari", T::Data),
        fissa("cod_agg_doc", T::Testo),
        fissa("ind_agg_prod", T::Intero),
        fissa("num_contrib_noapp", T::Intero),
        dalProfilo("cod_caucon_fatt", T::Testo),
        dalProfilo("val_tot_doc_fatt", T::Decimale),
        dalProfilo("val_tot_imp_fatt", T::Decimale),
        fissa("ind_stato_evas", T::Testo, QStringLiteral("I")),
        fissa("prg_movimento_dest", T::Intero),
    };
    return colonne;
}

const QList<Colonna>& colonneConsorzio() {
    static const QList<Colonna> colonne = colonneMG_MOVMAGT().mid(0, 90);
    return colonne;
}

// The heads of a DAA return: the first 90 columns, the changes of destination copied.
const QList<Colonna>& colonneRientroDaa() {
    static const QList<Colonna> colonne = [] {
        QList<Colonna> c = colonneConsorzio();
        for (Colonna& colonna : c)
            if (colonna.nome == QLatin1String("des_campo_libero2") ||
                colonna.nome == QLatin1String("des_campo_libero3"))
                colonna = dalProfilo(colonna.nome, colonna.tipo);
        return c;
    }();
    return colonne;
}

// The heads of a cellar operation: the first 90 columns.
const QList<Colonna>& colonneCantina() {
    return colonneConsorzio();
}

const QList<Colonna>& colonneFatture() {
    static const QList<Colonna> colonne = colonneMG_MOVMAGT().mid(0, 94);
    return colonne;
}

// A head of the given columns with the values of the columns that only the cellar fills.
RigaHost nuovaTestata(const QList<Colonna>& colonne) {
    RigaHost riga(colonne);
    riga.imposta(QStringLiteral("ind_clifor_mov"), QVariant())
        .imposta(QStringLiteral("cod_clifor_mov"), QVariant());
    return riga;
}

bool gruppoIva(const QString& gruppo) {
    return gruppo == QLatin1String("BLV") || gruppo == QLatin1String("RFV") ||
           gruppo == QLatin1String("FAV");
}

// A column of the document type, through the cache when there is one; "" when missing or
// unreadable (the reader has reported it).
QString tipoDoc(const ContestoHost& contesto, CacheLetture* cache, qint16 selettore,
                const QString& codice) {
    const Lettura<QString> letto = cache ? cache->Leggi_MG_TIPODOC(selettore, codice)
                                         : Leggi_MG_TIPODOC(contesto, selettore, codice);
    return letto.trovato() ? letto.valore : QString();
}

QString contoParte(const ContestoHost& contesto, const QString& parte, const QString& tipo) {
    const Lettura<QString> letto = Leggi_CO_CLIFOR_PIACONT(contesto, parte, tipo);
    return letto.trovato() ? letto.valore : QString();
}

QString campoCliente(const ContestoHost& contesto, const QString& cliente, qint16 selettore) {
    const Lettura<QString> letto = Leggi_CO_CLIFOR(contesto, cliente, selettore, kCliente);
    return letto.trovato() ? letto.valore : QString();
}

// The customer's currency as the import reads it: "000" when missing or empty.
QString valutaCliente(const ContestoHost& contesto, CacheLetture* cache, const QString& cliente) {
    QString valuta;
    if (cache) {
        const auto riga = cache->rigaCA_ANAGRAFICHE(cliente);
        if (!riga.ok())
            ValoriHost::riporta(contesto, QStringLiteral("Leggi_CA_ANAGRAFICHE"), riga.errore);
        else if (riga.valore)
            valuta = riga.valore->value(QStringLiteral("Cod_Valuta")).toString().trimmed();
    } else {
        LettureImport::Leggi_CA_ANAGRAFICHE(contesto, cliente, 1, valuta);
    }
    return valuta.isEmpty() ? QStringLiteral("000") : valuta;
}

// The number before the first "/" when a party is given, else the whole number.
QString numeroTagliato(const QString& numero, const QString& parte) {
    if (parte.isEmpty())
        return numero;
    const qsizetype barra = numero.indexOf(u'/');
    return barra < 0 ? numero : numero.left(barra);
}

QDate dataDocumento(const QString& data) {
    return QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
}

qint16 scriviTestataMovimento(const ContestoHost& contesto, const RigaHost& riga) {
    const auto scritto = riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGT"));
    if (scritto.ok())
        return 0;
    riportaScrittura(contesto, FormaRiporto::Sistema, kRoutineMovMagT, scritto.errore);
    return 1;
}

// The values that the reference and the milling head share, the register data included.
RigaHost testataDocumento(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                          CacheLetture* cache) {
    dati.Salta = 0;
    QString codRegIva;
    QString numRegIva;
    QString caucon;
    if (gruppoIva(dati.Gruppo)) {
        codRegIva = tipoDoc(contesto, cache, 12, dati.Cod_Tipodoc);
        numRegIva = tipoDoc(contesto, cache, 13, dati.Cod_Tipodoc);
        caucon = tipoDoc(contesto, cache, 14, dati.Cod_Tipodoc);
    }
    const QString causale = tipoDoc(contesto, cache, 2, dati.Cod_Tipodoc);
    Converte_Virgola_in_Punto(dati.Totale_Doc);
    Converte_Virgola_in_Punto(dati.Totale_Imp);
    dati.Num_Doc = numeroTagliato(dati.Num_Doc, dati.Cod_CliFor);
    const QDate data = dataDocumento(dati.Data_Doc);
    const QString anno = dati.Data_Doc.right(4);
    const bool conParte = !dati.Cod_CliFor.isEmpty();

    RigaHost riga = nuovaTestata(colonneMG_MOVMAGT());
    riga.imposta(QStringLiteral("prg_movimento"), dati.Prg_Movimento)
        .imposta(QStringLiteral("cod_attivita_cont"), dati.Attivita)
        .imposta(QStringLiteral("num_esercizio"), anno)
        .imposta(QStringLiteral("num_reg_iva"), nulloSeVuoto(numRegIva))
        .imposta(QStringLiteral("cod_gruppo_tipodoc"), dati.Gruppo)
        .imposta(QStringLiteral("num_anno"), anno)
        .imposta(QStringLiteral("cod_reg_iva"), nulloSeVuoto(codRegIva))
        .imposta(QStringLiteral("cod_dep_num"), dati.Deposito)
        .imposta(QStringLiteral("sig_serie_doc"), nulloSeVuoto(dati.Serie))
        .imposta(QStringLiteral("des_num_doc"), dati.Num_Doc)
        .imposta(QStringLiteral("cod_area"), dati.Area)
        .imposta(QStringLiteral("dat_doc"), data)
        .imposta(QStringLiteral("dat_movimento"), data)
        .imposta(QStringLiteral("ora_movimento"), dati.Ora)
        .imposta(QStringLiteral("sig_serie_prot"), nulloSeVuoto(dati.Serie))
        .imposta(QStringLiteral("num_protocollo"), dati.Num_Doc)
        .imposta(QStringLiteral("ind_clifor_c"), conParte ? QVariant(kCliente) : QVariant())
        .imposta(QStringLiteral("cod_clifor_c"), conParte ? QVariant(dati.Cod_CliFor) : QVariant())
        .imposta(QStringLiteral("cod_piacont_c"),
                 conParte ? QVariant(contoParte(contesto, dati.Cod_CliFor, kCliente)) : QVariant())
        .imposta(QStringLiteral("ind_testata"),
                 conParte ? QStringLiteral("1") : QStringLiteral("0"))
        .imposta(QStringLiteral("cod_testo"), QVariant())
        .imposta(QStringLiteral("cod_tipodoc"), dati.Cod_Tipodoc)
        .imposta(QStringLiteral("cod_caumag"), causale)
        .imposta(QStringLiteral("cod_dep_mov"), dati.Deposito)
        .imposta(QStringLiteral("cod_valuta"), dati.Valuta)
        .imposta(QStringLiteral("dat_valuta"), data)
        .imposta(QStringLiteral("dat_vl_vd"), data)
        .imposta(QStringLiteral("cod_szona"), QVariant())
        .imposta(QStringLiteral("cod_listino"), QVariant())
        .imposta(QStringLiteral("prc_sco1"), 0)
        .imposta(QStringLiteral("prc_sco2"), 0)
        .imposta(QStringLiteral("cod_utente"), dati.Utente)
        .imposta(QStringLiteral("cod_zona"), QVariant())
        .imposta(QStringLiteral("des_campo_libero1"), QVariant())
        .imposta(QStringLiteral("cod_anagra_div"),
                 conParte ? QVariant(dati.Cod_CliFor) : QVariant())
        .imposta(QStringLiteral("cod_caucon_fatt"), nulloSeVuoto(caucon))
        .imposta(QStringLiteral("val_tot_doc_fatt"), dati.Totale_Doc)
        .imposta(QStringLiteral("val_tot_imp_fatt"), dati.Totale_Imp);
    return riga;
}

} // namespace

namespace InteressiMora {

void INSERT_MG_MOVMAGT(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                       CacheLetture* cache) {
    const RigaHost riga = testataDocumento(contesto, dati, cache);
    dati.Salta = scriviTestataMovimento(contesto, riga);
}

} // namespace InteressiMora

namespace Molitura {

void INSERT_MG_MOVMAGT(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                       const TestataOrigineMolitura& origine, CacheLetture* cache) {
    RigaHost riga = testataDocumento(contesto, dati, cache);
    const bool acquisto = dati.Gruppo == QLatin1String("BLA");
    const bool protocollato = gruppoIva(dati.Gruppo) || acquisto;
    const bool conParte = !dati.Cod_CliFor.isEmpty();
    const QString tipoParte = acquisto ? kFornitore : kCliente;
    QVariant libero1;
    if (dati.Cod_Tipodoc == QLatin1String("B3"))
        libero1 = QStringLiteral("%1").arg(dati.Prg_Movimento + 1, 7, 10, QChar(u'0')).right(7);
    if (!protocollato) {
        riga.imposta(QStringLiteral("sig_serie_prot"), QVariant())
            .imposta(QStringLiteral("num_protocollo"), QVariant());
    }
    riga.imposta(QStringLiteral("cod_attivita_cont"), origine.cod_attivita_cont)
        .imposta(QStringLiteral("cod_dep_num"), origine.cod_dep_num)
        .imposta(QStringLiteral("cod_area"), origine.Cod_Area)
        .imposta(QStringLiteral("ind_clifor_c"), conParte ? QVariant(tipoParte) : QVariant())
        .imposta(QStringLiteral("cod_piacont_c"),
                 conParte ? QVariant(contoParte(contesto, dati.Cod_CliFor, tipoParte)) : QVariant())
        .imposta(QStringLiteral("ind_testata"),
                 protocollato && conParte ? QStringLiteral("1") : QStringLiteral("0"))
        .imposta(QStringLiteral("cod_testo"),
                 nulloSeVuoto(tipoDoc(contesto, cache, 17, dati.Cod_Tipodoc)))
        .imposta(QStringLiteral("cod_dep_mov"), origine.cod_dep_mov)
        .imposta(QStringLiteral("cod_valuta"), origine.Cod_Valuta)
        .imposta(QStringLiteral("prc_sco1"), origine.prc_sco1)
        .imposta(QStringLiteral("prc_sco2"), origine.prc_sco2)
        .imposta(QStringLiteral("cod_utente"), origine.Cod_Utente)
        .imposta(QStringLiteral("des_campo_libero1"), libero1)
        .imposta(QStringLiteral("cod_anagra_div"),
                 conParte ? QVariant(origine.cod_anagra_div) : QVariant());
    dati.Salta = scriviTestataMovimento(contesto, riga);
}

} // namespace Molitura

namespace ImportConsorzio {

qint16 INSERT_MG_MOVMAGT(const ContestoHost& contesto, const QString& Num_Ddt,
                         const QString& Cod_Cliente, const QDate& Data, qint16 Anno,
                         const QString& Serie, const QString& Cod_Tipodoc, QString& Listino,
                         qint32 Prg_Movimento, CacheLetture* cache) {
    const QString conto = contoParte(contesto, Cod_Cliente, kCliente);
    const QString gruppo = tipoDoc(contesto, cache, 6, Cod_Tipodoc);
    const QString causale = tipoDoc(contesto, cache, 2, Cod_Tipodoc);
    const QString valuta = valutaCliente(contesto, cache, Cod_Cliente);
    if (Listino.isEmpty())
        Listino = campoCliente(contesto, Cod_Cliente, 1);
    const QString zona = campoCliente(contesto, Cod_Cliente, 2);
    const QString sottozona = campoCliente(contesto, Cod_Cliente, 3);

    RigaHost riga = nuovaTestata(colonneConsorzio());
    riga.imposta(QStringLiteral("prg_movimento"), Prg_Movimento)
        .imposta(QStringLiteral("cod_attivita_cont"), QStringLiteral("01"))
        .imposta(QStringLiteral("num_esercizio"), Anno)
        .imposta(QStringLiteral("num_reg_iva"), QVariant())
        .imposta(QStringLiteral("cod_gruppo_tipodoc"), gruppo)
        .imposta(QStringLiteral("num_anno"), Anno)
        .imposta(QStringLiteral("cod_reg_iva"), QVariant())
        .imposta(QStringLiteral("cod_dep_num"), QStringLiteral("000"))
        .imposta(QStringLiteral("sig_serie_doc"), nulloSeVuoto(Serie))
        .imposta(QStringLiteral("des_num_doc"), Num_Ddt)
        .imposta(QStringLiteral("cod_area"), QStringLiteral("000"))
        .imposta(QStringLiteral("dat_doc"), Data)
        .imposta(QStringLiteral("dat_movimento"), Data)
        .imposta(QStringLiteral("ora_movimento"), QStringLiteral("00:00"))
        .imposta(QStringLiteral("sig_serie_prot"), nulloSeVuoto(Serie))
        .imposta(QStringLiteral("num_protocollo"), Num_Ddt)
        .imposta(QStringLiteral("ind_clifor_c"), kCliente)
        .imposta(QStringLiteral("cod_clifor_c"), Cod_Cliente)
        .imposta(QStringLiteral("cod_piacont_c"), conto)
        .imposta(QStringLiteral("ind_testata"), QStringLiteral("1"))
        .imposta(QStringLiteral("cod_testo"), QVariant())
        .imposta(QStringLiteral("cod_tipodoc"), Cod_Tipodoc)
        .imposta(QStringLiteral("cod_caumag"), causale)
        .imposta(QStringLiteral("cod_dep_mov"), QStringLiteral("000"))
        .imposta(QStringLiteral("cod_valuta"), valuta)
        .imposta(QStringLiteral("dat_valuta"), Data)
        .imposta(QStringLiteral("dat_vl_vd"), Data)
        .imposta(QStringLiteral("cod_szona"), nulloSeVuoto(sottozona))
        .imposta(QStringLiteral("cod_listino"), Listino)
        .imposta(QStringLiteral("prc_sco1"), 0)
        .imposta(QStringLiteral("prc_sco2"), 0)
        .imposta(QStringLiteral("cod_utente"), QStringLiteral("uxem"))
        .imposta(QStringLiteral("cod_zona"), nulloSeVuoto(zona))
        .imposta(QStringLiteral("des_campo_libero1"), QVariant())
        .imposta(QStringLiteral("cod_anagra_div"), Cod_Cliente);
    return scriviTestataMovimento(contesto, riga);
}

} // namespace ImportConsorzio

namespace {

// A register number as the invoice file gives it: 0 when it is no number.
qint64 numeroRegistro(const QString& testo) {
    bool ok = false;
    const double numero = testo.trimmed().toDouble(&ok);
    return ok ? static_cast<qint64>(numero) : 0;
}

QVariant percentualeTestata(const QString& testo) {
    return testo.trimmed().isEmpty() ? QVariant(0) : QVariant(testo.trimmed());
}

} // namespace

namespace ImportFatture {

qint16 INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                         const TestataMovimentoFattura& testata, CacheLetture* cache) {
    const QString causale = tipoDoc(contesto, cache, 2, testata.tipoDoc);
    const QString zona = campoCliente(contesto, testata.cliente, 2);
    const QString sottozona = campoCliente(contesto, testata.cliente, 3);
    const bool conCausale = !testata.causaleContabile.isEmpty();
    const int anno = testata.data.year();

    RigaHost riga = nuovaTestata(colonneFatture());
    riga.imposta(QStringLiteral("prg_movimento"), Mov)
        .imposta(QStringLiteral("cod_attivita_cont"), QStringLiteral("01"))
        .imposta(QStringLiteral("num_esercizio"), anno)
        .imposta(QStringLiteral("num_reg_iva"), numeroRegistro(testata.registroIva))
        .imposta(QStringLiteral("cod_gruppo_tipodoc"), testata.gruppo)
        .imposta(QStringLiteral("num_anno"), anno)
        .imposta(QStringLiteral("cod_reg_iva"), QStringLiteral("V"))
        .imposta(QStringLiteral("cod_dep_num"), testata.deposito)
        .imposta(QStringLiteral("sig_serie_doc"), nulloSeVuoto(testata.serie))
        .imposta(QStringLiteral("des_num_doc"), testata.numero)
        .imposta(QStringLiteral("cod_area"), QStringLiteral("000"))
        .imposta(QStringLiteral("dat_doc"), testata.data)
        .imposta(QStringLiteral("dat_movimento"), testata.data)
        .imposta(QStringLiteral("ora_movimento"), QStringLiteral("00:00"))
        .imposta(QStringLiteral("sig_serie_prot"), QVariant())
        .imposta(QStringLiteral("num_protocollo"), testata.numero)
        .imposta(QStringLiteral("ind_clifor_c"), kCliente)
        .imposta(QStringLiteral("cod_clifor_c"), testata.cliente)
        .imposta(QStringLiteral("cod_piacont_c"), testata.conto)
        .imposta(QStringLiteral("ind_testata"), QStringLiteral("1"))
        .imposta(QStringLiteral("cod_testo"), QVariant())
        .imposta(QStringLiteral("cod_tipodoc"), testata.tipoDoc)
        .imposta(QStringLiteral("cod_caumag"), causale)
        .imposta(QStringLiteral("cod_dep_mov"), testata.deposito)
        .imposta(QStringLiteral("cod_valuta"), QStringLiteral("000"))
        .imposta(QStringLiteral("dat_valuta"), testata.data)
        .imposta(QStringLiteral("dat_vl_vd"), testata.data)
        .imposta(QStringLiteral("cod_szona"), nulloSeVuoto(sottozona))
        .imposta(QStringLiteral("cod_listino"), testata.listino)
        .imposta(QStringLiteral("prc_sco1"), percentualeTestata(testata.sconto1))
        .imposta(QStringLiteral("prc_sco2"), percentualeTestata(testata.sconto2))
        .imposta(QStringLiteral("cod_utente"), QStringLiteral("uxem"))
        .imposta(QStringLiteral("cod_zona"), nulloSeVuoto(zona))
        .imposta(QStringLiteral("des_campo_libero1"), QVariant())
        .imposta(QStringLiteral("cod_anagra_div"), testata.cliente)
        .imposta(QStringLiteral("cod_caucon_fatt"), nulloSeVuoto(testata.causaleContabile))
        .imposta(QStringLiteral("val_tot_doc_fatt"),
                 conCausale ? QVariant(testata.totaleDocumento) : QVariant(0))
        .imposta(QStringLiteral("val_tot_imp_fatt"),
                 conCausale ? QVariant(testata.totaleImponibile) : QVariant(0));
    return scriviTestataMovimento(contesto, riga);
}

} // namespace ImportFatture

namespace ImportArchivio {

qint16 INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                         const TestataDdtArchivio& testata, CacheLetture* cache) {
    const QString tipo = testata.tipoDoc.trimmed();
    const QString deposito = testata.deposito.trimmed();
    const QString conto = contoParte(contesto, testata.cliente, kCliente);
    const QString gruppo = tipoDoc(contesto, cache, 6, tipo);
    const QString causale = tipoDoc(contesto, cache, 2, tipo);
    const QString valuta = valutaCliente(contesto, cache, testata.cliente);
    QString listino = campoCliente(contesto, testata.cliente, 1);
    if (listino.isEmpty())
        listino = testata.listinoRiserva;
    const QString zona = campoCliente(contesto, testata.cliente, 2);
    const QString sottozona = campoCliente(contesto, testata.cliente, 3);
    const int anno = testata.data.year();

    RigaHost riga = nuovaTestata(colonneConsorzio());
    riga.imposta(QStringLiteral("prg_movimento"), Mov)
        .imposta(QStringLiteral("cod_attivita_cont"), QStringLiteral("01"))
        .imposta(QStringLiteral("num_esercizio"), anno)
        .imposta(QStringLiteral("num_reg_iva"), QVariant())
        .imposta(QStringLiteral("cod_gruppo_tipodoc"), gruppo)
        .imposta(QStringLiteral("num_anno"), anno)
        .imposta(QStringLiteral("cod_reg_iva"), QVariant())
        .imposta(QStringLiteral("cod_dep_num"), deposito)
        .imposta(QStringLiteral("sig_serie_doc"), nulloSeVuoto(testata.serie))
        .imposta(QStringLiteral("des_num_doc"), testata.numero)
        .imposta(QStringLiteral("cod_area"), QStringLiteral("000"))
        .imposta(QStringLiteral("dat_doc"), testata.data)
        .imposta(QStringLiteral("dat_movimento"), testata.data)
        .imposta(QStringLiteral("ora_movimento"), QStringLiteral("00:00"))
        .imposta(QStringLiteral("sig_serie_prot"), nulloSeVuoto(testata.serie))
        .imposta(QStringLiteral("num_protocollo"), testata.numero)
        .imposta(QStringLiteral("ind_clifor_c"), kCliente)
        .imposta(QStringLiteral("cod_clifor_c"), testata.cliente)
        .imposta(QStringLiteral("cod_piacont_c"), conto)
        .imposta(QStringLiteral("ind_testata"), QStringLiteral("1"))
        .imposta(QStringLiteral("cod_testo"), QVariant())
        .imposta(QStringLiteral("cod_tipodoc"), tipo)
        .imposta(QStringLiteral("cod_caumag"), causale)
        .imposta(QStringLiteral("cod_dep_mov"), deposito)
        .imposta(QStringLiteral("cod_valuta"), valuta)
        .imposta(QStringLiteral("dat_valuta"), testata.data)
        .imposta(QStringLiteral("dat_vl_vd"), testata.data)
        .imposta(QStringLiteral("cod_szona"), nulloSeVuoto(sottozona))
        .imposta(QStringLiteral("cod_listino"), listino)
        .imposta(QStringLiteral("prc_sco1"), testata.sconto1)
        .imposta(QStringLiteral("prc_sco2"), testata.sconto2)
        .imposta(QStringLiteral("cod_utente"), QStringLiteral("uxem"))
        .imposta(QStringLiteral("cod_zona"), nulloSeVuoto(zona))
        .imposta(QStringLiteral("des_campo_libero1"), QVariant())
        .imposta(QStringLiteral("cod_anagra_div"), testata.cliente);
    return scriviTestataMovimento(contesto, riga);
}

} // namespace ImportArchivio

namespace {

bool bolla(const QString& gruppo) {
    return gruppo == QLatin1String("BLV") || gruppo == QLatin1String("BLA");
}

// The document number as the head writes it: its whole number, 0 when empty. A text that is
// no whole number stays text, which the integer protocol column refuses.
QVariant numeroIntero(const QString& testo) {
    const QString numero = testo.trimmed();
    if (numero.isEmpty())
        return 0;
    bool ok = false;
    const qint32 valore = numero.toInt(&ok);
    return ok ? QVariant(valore) : QVariant(numero);
}

} // namespace

namespace Cantina {

DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, TestataCantina& testata) {
    if (testata.Cod_Destinatario.isEmpty())
        testata.Cod_Destinatario = testata.Cod_CliFor;
    const bool conParte = !testata.Tipo_CliFor.isEmpty();
    const auto seParte = [conParte](const QVariant& valore) {
        return conParte ? valore : QVariant();
    };
    const bool conCliente = !testata.Cliente_Deposito.isEmpty();
    const QVariant numero = numeroIntero(testata.Num_Doc);
    const QDate registrazione = dataDocumento(testata.Data_Reg);

    RigaHost riga(colonneCantina());
    riga.imposta(QStringLiteral("prg_movimento"), testata.Prg_Movimento)
        .imposta(QStringLiteral("cod_attivita_cont"), testata.Attivita)
        .imposta(QStringLiteral("num_esercizio"), testata.Anno)
        .imposta(QStringLiteral("num_reg_iva"), QVariant())
        .imposta(QStringLiteral("cod_gruppo_tipodoc"), testata.Gruppo)
        .imposta(QStringLiteral("num_anno"), testata.Anno)
        .imposta(QStringLiteral("cod_reg_iva"), QVariant())
        .imposta(QStringLiteral("cod_dep_num"), QStringLiteral("000"))
        .imposta(QStringLiteral("sig_serie_doc"), nulloSeVuoto(testata.Serie))
        .imposta(QStringLiteral("des_num_doc"), numero)
        .imposta(QStringLiteral("cod_area"), QStringLiteral("000"))
        .imposta(QStringLiteral("dat_doc"), dataDocumento(testata.Data_Doc))
        .imposta(QStringLiteral("dat_movimento"), registrazione)
        .imposta(QStringLiteral("ora_movimento"), testata.Ora)
        .imposta(QStringLiteral("sig_serie_prot"), nulloSeVuoto(testata.Serie))
        .imposta(QStringLiteral("num_protocollo"), numero)
        .imposta(QStringLiteral("ind_clifor_c"), seParte(testata.Tipo_CliFor))
        .imposta(QStringLiteral("cod_clifor_c"), seParte(testata.Cod_CliFor))
        .imposta(QStringLiteral("cod_piacont_c"), seParte(testata.Conto))
        .imposta(QStringLiteral("ind_testata"),
                 conParte && bolla(testata.Gruppo) ? QStringLiteral("1") : QStringLiteral("0"))
        .imposta(QStringLiteral("cod_testo"), QVariant())
        .imposta(QStringLiteral("cod_tipodoc"), testata.Cod_Tipodoc)
        .imposta(QStringLiteral("cod_caumag"), testata.Cod_Caumag)
        .imposta(QStringLiteral("cod_dep_mov"), testata.Deposito)
        .imposta(QStringLiteral("ind_clifor_mov"), conCliente ? QVariant(kCliente) : QVariant())
        .imposta(QStringLiteral("cod_clifor_mov"),
                 conCliente ? QVariant(testata.Cliente_Deposito) : QVariant())
        .imposta(QStringLiteral("cod_valuta"), QStringLiteral("000"))
        .imposta(QStringLiteral("dat_valuta"), registrazione)
        .imposta(QStringLiteral("dat_vl_vd"), registrazione)
        .imposta(QStringLiteral("cod_szona"), QVariant())
        .imposta(QStringLiteral("cod_listino"), QVariant())
        .imposta(QStringLiteral("prc_sco1"), 0)
        .imposta(QStringLiteral("prc_sco2"), 0)
        .imposta(QStringLiteral("cod_utente"), QStringLiteral("uxem"))
        .imposta(QStringLiteral("cod_zona"), QVariant())
        .imposta(QStringLiteral("des_campo_libero1"), nulloSeVuoto(testata.Nota))
        .imposta(QStringLiteral("cod_anagra_div"), seParte(testata.Cod_Destinatario));
    return riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGT")).errore;
}

} // namespace Cantina

namespace RientroDaa {

DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, const QSqlRecord& testataDaa,
                          qint32 Prg_Movimento, const QDate& dataRientro,
                          const QString& causaleRientri) {
    RigaHost riga(colonneRientroDaa());
    for (const char* copiata :
         {"cod_attivita_cont", "num_esercizio",  "num_anno",          "cod_dep_num",
          "sig_serie_doc",     "des_num_doc",    "cod_area",          "dat_doc",
          "sig_serie_prot",    "num_protocollo", "ind_clifor_c",      "cod_clifor_c",
          "cod_piacont_c",     "cod_dep_mov",    "cod_valuta",        "prc_sco1",
          "prc_sco2",          "cod_utente",     "des_campo_libero1", "des_campo_libero2",
          "des_campo_libero3", "cod_anagra_div"}) {
        const QString nome = QString::fromLatin1(copiata);
        const QVariant valore = testataDaa.value(nome);
        const bool data = nome == QLatin1String("dat_doc");
        riga.imposta(nome, ValoriHost::nullo(valore)
                               ? QVariant()
                               : (data ? QVariant(Db::data(valore)) : valore));
    }
    for (const char* nulla : {"num_reg_iva", "cod_reg_iva", "cod_testo", "ind_clifor_mov",
                              "cod_clifor_mov", "cod_szona", "cod_listino", "cod_zona"})
        riga.imposta(QString::fromLatin1(nulla), QVariant());
    riga.imposta(QStringLiteral("prg_movimento"), Prg_Movimento)
        .imposta(QStringLiteral("cod_gruppo_tipodoc"), QStringLiteral("BLV"))
        .imposta(QStringLiteral("dat_movimento"), dataRientro)
        .imposta(QStringLiteral("ora_movimento"), QStringLiteral("00:00"))
        .imposta(QStringLiteral("ind_testata"), QStringLiteral("0"))
        .imposta(QStringLiteral("cod_tipodoc"), causaleRientri)
        .imposta(QStringLiteral("cod_caumag"), causaleRientri)
        .imposta(QStringLiteral("dat_valuta"), dataRientro)
        .imposta(QStringLiteral("dat_vl_vd"), dataRientro);
    return riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGT")).errore;
}

} // namespace RientroDaa
