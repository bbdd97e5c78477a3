#include "hostdocs/ScritturaMG_MOVMAGR.h"

#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/TipiDocumento.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

#include <QDate>

#include <optional>

namespace {

const QString kRoutine = QStringLiteral("INSERT_MG_MOVMAGR");

Colonna p(const char* nome, TipoColonna tipo) {
    return dalProfilo(QString::fromLatin1(nome), tipo);
}
Colonna f(const char* nome, TipoColonna tipo, const QVariant& valore = QVariant()) {
    return fissa(QString::fromLatin1(nome), tipo, valore);
}

// Every column of the row in the order of the insert.
const QList<Colonna>& colonneMG_MOVMAGR() {
    using T = TipoColonna;
    static const QList<Colonna> colonne{
        p("prg_movimento", T::Intero),
        p("prg_movimento_riga", T::Intero),
        p("cod_art", T::Testo),
        p("prg_art", T::Intero),
        p("num_riga", T::Intero),
        p("ind_tiporiga", T::Testo),
        p("cod_dep_mov", T::Testo),
        f("ind_clifor_mov", T::Testo),
        f("cod_clifor_mov", T::Testo),
        p("cod_um_doc", T::Testo),
        p("des_articolo_riga", T::Testo),
        p("qta_merce", T::Decimale),
        p("prz_merce", T::Decimale),
        f("mlt_unimis", T::Decimale, 1),
        f("mlt_unimis_div", T::Decimale, 1),
        f("prc_magg1", T::Decimale, 0),
        f("prc_magg2", T::Decimale, 0),
        f("prc_sconto1", T::Decimale, 0),
        f("prc_sconto2", T::Decimale, 0),
        f("prc_sconto3", T::Decimale, 0),
        f("prc_sconto4", T::Decimale, 0),
        p("val_merce_doc", T::Decimale),
        f("val_spese_rip_doc", T::Decimale, 0),
        p("val_merce", T::Decimale),
        p("val_importo_doc", T::Decimale),
        f("prc_provvi", T::Decimale, 0),
        f("prc_provvi_ca", T::Decimale, 0),
        f("cod_tipoomag", T::Testo),
        p("cod_iva", T::Testo),
        p("cod_cpartita", T::Testo),
        f("num_colli", T::Intero, 0),
        f("cod_reparto", T::Testo),
        f("flg_statistiche", T::Intero, 0),
        f("flg_st_schede", T::Intero, 0),
        f("flg_trasf", T::Intero, 0),
        f("ind_stato_riga", T::Testo, QStringLiteral("I")),
        f("dat_evas_riga", T::Data),
        f("sig_commessa", T::Testo),
        f("prz_prezzo_acq", T::Decimale, 0),
        f("des_campo_libero1", T::Testo),
        f("des_campo_libero2", T::Testo),
        f("des_campo_libero3", T::Testo),
        f("des_campo_libero4", T::Testo),
        f("des_campo_libero5", T::Testo),
        f("des_campo_libero6", T::Testo),
        f("val_campo_libero7", T::Decimale, 0),
        f("val_campo_libero8", T::Decimale, 0),
        f("val_campo_libero9", T::Decimale, 0),
        f("val_campo_libero10", T::Decimale, 0),
        f("val_campo_libero11", T::Decimale, 0),
        f("dat_campo_libero12", T::Data),
        f("dat_campo_libero13", T::Data),
        f("qta_campo_libero14", T::Decimale, 0),
        f("qta_campo_libero15", T::Decimale, 0),
        f("qta_campo_libero16", T::Decimale, 0),
        f("qta_campo_libero17", T::Decimale, 0),
        f("flg_spese_doc", T::Intero, 0),
        f("flg_prezzo_con_iva", T::Intero, 0),
        f("val_imp_provv", T::Decimale, 0),
        p("val_merce_nosp_doc", T::Decimale),
        f("prg_net", T::Intero),
        p("cod_caumag", T::Testo),
        p("dat_doc", T::Data),
        p("dat_movimento", T::Data),
        f("cod_stato_doc", T::Testo),
        f("sig_commessa_ser", T::Testo),
        f("cod_commessa_num", T::Testo),
        f("cod_vocecr", T::Testo),
        f("cod_centrocr", T::Testo),
        p("cod_attivita_cont", T::Testo),
        p("num_esercizio", T::Intero),
        f("prg_promozione", T::Intero, 0),
        f("cod_agg", T::Testo),
        f("cod_collezione", T::Testo),
        f("prg_conf_articolo", T::Intero),
        f("prg_riga_kit", T::Intero),
        f("prg_mov_db", T::Intero),
        f("prg_mov_riga_db", T::Intero),
        f("prg_ordine_db", T::Intero),
        f("prg_ordine_riga_db", T::Intero),
        f("qta_prodotta_imp", T::Decimale, 0),
        f("ind_tipo_merce", T::Testo),
        f("ind_diba_mg", T::Intero),
        f("prg_ordine_diba_db", T::Intero),
        f("dat_inizio_rari", T::Data),
        f("dat_fine_rari", T::Data),
        f("flg_art_ritenute", T::Intero, 0),
        f("qta_merce_comm", T::Decimale, 0),
        f("cod_tipo_contrib", T::Testo),
        f("cod_cat_contrib", T::Testo),
        f("cod_scat_contrib", T::Testo),
        f("des_contrib", T::Testo),
        p("cod_utente_cre", T::Testo),
        p("dat_utente_cre", T::Data),
        p("cod_utente_mod", T::Testo),
        p("dat_utente_mod", T::Data),
        f("prz_contrib_doc", T::Decimale, 0),
        f("val_contrib", T::Decimale, 0),
        f("val_contrib_mag", T::Decimale, 0),
    };
    return colonne;
}

// An attribute of the article, through the cache when there is one: "" when missing, nullopt
// after a read error (reported by the reader).
std::optional<QString> articolo(const ContestoHost& contesto, CacheLetture* cache,
                                const QString& codice, qint16 selettore) {
    const Lettura<QVariant> letto = cache ? cache->Leggi_MG_ArtBase(codice, selettore)
                                          : Leggi_MG_ArtBase(contesto, codice, selettore);
    if (letto.errore())
        return std::nullopt;
    return letto.trovato() ? letto.valore.toString() : QString();
}

std::optional<QString> causale(const ContestoHost& contesto, CacheLetture* cache,
                               const QString& tipoDoc) {
    const Lettura<QString> letto =
        cache ? cache->Leggi_MG_TIPODOC(2, tipoDoc) : Leggi_MG_TIPODOC(contesto, 2, tipoDoc);
    if (letto.errore())
        return std::nullopt;
    return letto.trovato() ? letto.valore : QString();
}

// Quantity times price to the cent; 0 when the price is 0.
double importo(const QString& quantita, const QString& prezzo) {
    const double unitario = prezzo.toDouble();
    return unitario == 0 ? 0.0 : Arrotonda_Due_Decimali(quantita.toDouble() * unitario);
}

// What an article row takes from its article.
struct DatiArticolo {
    QString descrizione;
    QString um;
    QString iva;
    QString conto;
};

std::optional<DatiArticolo> datiArticolo(const ContestoHost& contesto, CacheLetture* cache,
                                         const QString& codice, const QString& ivaData) {
    const auto estesa = articolo(contesto, cache, codice, 23);
    const auto breve = articolo(contesto, cache, codice, 0);
    const auto um = articolo(contesto, cache, codice, 12);
    const auto iva = articolo(contesto, cache, codice, 14);
    const auto conto = articolo(contesto, cache, codice, 15);
    if (!estesa || !breve || !um || !iva || !conto)
        return std::nullopt;
    DatiArticolo dati;
    dati.descrizione = estesa->isEmpty() ? *breve : *estesa;
    Elimina_Car_Speciali(dati.descrizione);
    dati.um = um->trimmed();
    dati.iva = ivaData.isEmpty() ? iva->left(3).trimmed() : ivaData;
    dati.conto = conto->trimmed();
    return dati;
}

} // namespace

namespace InteressiMora {

void INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Movimento& dati,
                       CacheLetture* cache) {
    dati.Salta = 1;
    const auto causaleTipo = causale(contesto, cache, dati.Cod_Tipodoc);
    if (!causaleTipo)
        return;
    const bool rigaArticolo = dati.Tipo_Riga == 1;
    QString prezzo;
    DatiArticolo valori;
    if (rigaArticolo) {
        const auto letti = datiArticolo(contesto, cache, dati.Cod_Art, dati.Cod_Iva);
        if (!letti)
            return;
        valori = *letti;
        prezzo = dati.Prezzo.isEmpty() ? QStringLiteral("0") : dati.Prezzo;
    } else {
        valori.descrizione = dati.Descrizione;
        dati.Tipo_Riga = 0;
        dati.Quantita = QStringLiteral("0");
        prezzo = QStringLiteral("0");
    }
    Converte_Virgola_in_Punto(dati.Quantita);
    Converte_Virgola_in_Punto(prezzo);
    const double valore = importo(dati.Quantita, prezzo);
    const QDate data = QDate::fromString(dati.Data_Doc, QStringLiteral("dd/MM/yyyy"));
    const auto seArticolo = [rigaArticolo](const QVariant& v) {
        return rigaArticolo ? v : QVariant();
    };

    RigaHost riga(colonneMG_MOVMAGR());
    riga.imposta(QStringLiteral("prg_movimento"), dati.Prg_Movimento)
        .imposta(QStringLiteral("prg_movimento_riga"), dati.Num_Riga)
        .imposta(QStringLiteral("cod_art"), seArticolo(dati.Cod_Art))
        .imposta(QStringLiteral("prg_art"), seArticolo(1))
        .imposta(QStringLiteral("num_riga"), dati.Num_Riga)
        .imposta(QStringLiteral("ind_tiporiga"),
                 rigaArticolo ? QStringLiteral("A") : QStringLiteral("D"))
        .imposta(QStringLiteral("cod_dep_mov"), dati.Deposito)
        .imposta(QStringLiteral("cod_um_doc"), seArticolo(valori.um))
        .imposta(QStringLiteral("des_articolo_riga"), valori.descrizione)
        .imposta(QStringLiteral("qta_merce"), dati.Quantita)
        .imposta(QStringLiteral("prz_merce"), prezzo)
        .imposta(QStringLiteral("val_merce_doc"), valore)
        .imposta(QStringLiteral("val_merce"), valore)
        .imposta(QStringLiteral("val_importo_doc"), valore)
        .imposta(QStringLiteral("val_merce_nosp_doc"), valore)
        .imposta(QStringLiteral("cod_iva"), seArticolo(valori.iva))
        .imposta(QStringLiteral("cod_cpartita"), seArticolo(valori.conto))
        .imposta(QStringLiteral("cod_caumag"), *causaleTipo)
        .imposta(QStringLiteral("dat_doc"), data)
        .imposta(QStringLiteral("dat_movimento"), data)
        .imposta(QStringLiteral("cod_attivita_cont"), dati.Attivita)
        .imposta(QStringLiteral("num_esercizio"), dati.Data_Doc.right(4))
        .imposta(QStringLiteral("cod_utente_cre"), QVariant())
        .imposta(QStringLiteral("dat_utente_cre"), data)
        .imposta(QStringLiteral("cod_utente_mod"), QVariant())
        .imposta(QStringLiteral("dat_utente_mod"), data);
    const auto scritto = riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGR"));
    if (!scritto.ok()) {
        riportaScrittura(contesto, FormaRiporto::Sistema, kRoutine, scritto.errore);
        return;
    }
    dati.Salta = 0;
}

} // namespace InteressiMora
