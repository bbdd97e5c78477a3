#include "hostdocs/ScritturaMG_MOVMAGR.h"

#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/TipiDocumento.h"
#include "hostdocs/DateImport.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"
#include "hostdocs/ScritturaCA_IVA.h"
#include "hostdocs/ScritturaCA_UM.h"
#include "hostdocs/ScritturaMG_ARTBASE.h"
#include "hostdocs/ScritturaMG_ARTBASEUM.h"
#include "hostdocs/ScritturaMG_ARTICOLI.h"
#include "hostdocs/ScritturaPZ_PREZZIBASE.h"

#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"

#include <QDate>

#include <optional>

using ValoriHost::nulloSeVuoto;

namespace {

const QString kRoutineMovMagR = QStringLiteral("INSERT_MG_MOVMAGR");

// Every column of the row in the order of the insert.
const QList<Colonna>& colonneMG_MOVMAGR() {
    using T = TipoColonna;
    static const QList<Colonna> colonne{
        dalProfilo("prg_movimento", T::Intero),
        dalProfilo("prg_movimento_riga", T::Intero),
        dalProfilo("cod_art", T::Testo),
        dalProfilo("prg_art", T::Intero),
        dalProfilo("num_riga", T::Intero),
        dalProfilo("ind_tiporiga", T::Testo),
        dalProfilo("cod_dep_mov", T::Testo),
        dalProfilo("ind_clifor_mov", T::Testo),
        dalProfilo("cod_clifor_mov", T::Testo),
        dalProfilo("cod_um_doc", T::Testo),
        dalProfilo("des_articolo_riga", T::Testo),
        dalProfilo("qta_merce", T::Decimale),
        dalProfilo("prz_merce", T::Decimale),
        fissa("mlt_unimis", T::Decimale, 1),
        fissa("mlt_unimis_div", T::Decimale, 1),
        fissa("prc_magg1", T::Decimale, 0),
        fissa("prc_magg2", T::Decimale, 0),
        dalProfilo("prc_sconto1", T::Decimale),
        dalProfilo("prc_sconto2", T::Decimale),
        dalProfilo("prc_sconto3", T::Decimale),
        dalProfilo("prc_sconto4", T::Decimale),
        dalProfilo("val_merce_doc", T::Decimale),
        fissa("val_spese_rip_doc", T::Decimale, 0),
        dalProfilo("val_merce", T::Decimale),
        dalProfilo("val_importo_doc", T::Decimale),
        fissa("prc_provvi", T::Decimale, 0),
        fissa("prc_provvi_ca", T::Decimale, 0),
        dalProfilo("cod_tipoomag", T::Testo),
        dalProfilo("cod_iva", T::Testo),
        dalProfilo("cod_cpartita", T::Testo),
        dalProfilo("num_colli", T::Intero),
        fissa("cod_reparto", T::Testo),
        fissa("flg_statistiche", T::Intero, 0),
        fissa("flg_st_schede", T::Intero, 0),
        fissa("flg_trasf", T::Intero, 0),
        fissa("ind_stato_riga", T::Testo, QStringLiteral("I")),
        fissa("dat_evas_riga", T::Data),
        fissa("sig_commessa", T::Testo),
        fissa("prz_prezzo_acq", T::Decimale, 0),
        dalProfilo("des_campo_libero1", T::Testo),
        fissa("des_campo_libero2", T::Testo),
        dalProfilo("des_campo_libero3", T::Testo),
        dalProfilo("des_campo_libero4", T::Testo),
        dalProfilo("des_campo_libero5", T::Testo),
        dalProfilo("des_campo_libero6", T::Testo),
        fissa("val_campo_libero7", T::Decimale, 0),
        fissa("val_campo_libero8", T::Decimale, 0),
        fissa("val_campo_libero9", T::Decimale, 0),
        dalProfilo("val_campo_libero10", T::Decimale),
        dalProfilo("val_campo_libero11", T::Decimale),
        dalProfilo("dat_campo_libero12", T::Data),
        dalProfilo("dat_campo_libero13", T::Data),
        fissa("qta_campo_libero14", T::Decimale, 0),
        fissa("qta_campo_libero15", T::Decimale, 0),
        dalProfilo("qta_campo_libero16", T::Decimale),
        fissa("qta_campo_libero17", T::Decimale, 0),
        fissa("flg_spese_doc", T::Intero, 0),
        dalProfilo("flg_prezzo_con_iva", T::Intero),
        dalProfilo("val_imp_provv", T::Decimale),
        dalProfilo("val_merce_nosp_doc", T::Decimale),
        fissa("prg_net", T::Intero),
        dalProfilo("cod_caumag", T::Testo),
        dalProfilo("dat_doc", T::Data),
        dalProfilo("dat_movimento", T::Data),
        fissa("cod_stato_doc", T::Testo),
        fissa("sig_commessa_ser", T::Testo),
        fissa("cod_commessa_num", T::Testo),
        fissa("cod_vocecr", T::Testo),
        fissa("cod_centrocr", T::Testo),
        dalProfilo("cod_attivita_cont", T::Testo),
        dalProfilo("num_esercizio", T::Intero),
        dalProfilo("prg_promozione", T::Intero),
        fissa("cod_agg", T::Testo),
        fissa("cod_collezione", T::Testo),
        fissa("prg_conf_articolo", T::Intero),
        fissa("prg_riga_kit", T::Intero),
        fissa("prg_mov_db", T::Intero),
        fissa("prg_mov_riga_db", T::Intero),
        fissa("prg_ordine_db", T::Intero),
        fissa("prg_ordine_riga_db", T::Intero),
        fissa("qta_prodotta_imp", T::Decimale, 0),
        fissa("ind_tipo_merce", T::Testo),
        fissa("ind_diba_mg", T::Intero),
        fissa("prg_ordine_diba_db", T::Intero),
        fissa("dat_inizio_rari", T::Data),
        fissa("dat_fine_rari", T::Data),
        fissa("flg_art_ritenute", T::Intero, 0),
        fissa("qta_merce_comm", T::Decimale, 0),
        fissa("cod_tipo_contrib", T::Testo),
        fissa("cod_cat_contrib", T::Testo),
        fissa("cod_scat_contrib", T::Testo),
        fissa("des_contrib", T::Testo),
        dalProfilo("cod_utente_cre", T::Testo),
        dalProfilo("dat_utente_cre", T::Data),
        dalProfilo("cod_utente_mod", T::Testo),
        dalProfilo("dat_utente_mod", T::Data),
        fissa("prz_contrib_doc", T::Decimale, 0),
        fissa("val_contrib", T::Decimale, 0),
        fissa("val_contrib_mag", T::Decimale, 0),
    };
    return colonne;
}

// The columns that only the cellar rows fill, as the other rows leave them.
void impostaCampiCantina(RigaHost& riga) {
    for (const char* nulla :
         {"ind_clifor_mov", "cod_clifor_mov", "des_campo_libero1", "des_campo_libero3",
          "des_campo_libero6", "dat_campo_libero12", "dat_campo_libero13"})
        riga.imposta(QString::fromLatin1(nulla), QVariant());
    for (const char* zero : {"val_campo_libero10", "val_campo_libero11", "qta_campo_libero16"})
        riga.imposta(QString::fromLatin1(zero), 0);
}

// A row of the table with the values of the columns that only the imports fill.
RigaHost nuovaRiga() {
    RigaHost riga(colonneMG_MOVMAGR());
    riga.imposta(QStringLiteral("prc_sconto1"), 0)
        .imposta(QStringLiteral("prc_sconto2"), 0)
        .imposta(QStringLiteral("prc_sconto3"), 0)
        .imposta(QStringLiteral("prc_sconto4"), 0)
        .imposta(QStringLiteral("flg_prezzo_con_iva"), 0)
        .imposta(QStringLiteral("val_imp_provv"), 0)
        .imposta(QStringLiteral("prg_promozione"), 0)
        .imposta(QStringLiteral("cod_tipoomag"), QVariant())
        .imposta(QStringLiteral("num_colli"), 0)
        .imposta(QStringLiteral("des_campo_libero4"), QVariant())
        .imposta(QStringLiteral("des_campo_libero5"), QVariant());
    impostaCampiCantina(riga);
    return riga;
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

    RigaHost riga = nuovaRiga();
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
        riportaScrittura(contesto, FormaRiporto::Sistema, kRoutineMovMagR, scritto.errore);
        return;
    }
    dati.Salta = 0;
}

} // namespace InteressiMora

namespace {

const QString kUnitaConsorzio = QStringLiteral("N.");

QString anagraficaNonImportabile(const QString& articolo, const QString& tabella) {
    return QStringLiteral("La Anagrafica dell'articolo <") + articolo +
           QStringLiteral("> non è importabile in ") + tabella;
}

QString prezzoNonImportabile(const QString& articolo) {
    return QStringLiteral("Il Prezzo dell'articolo <") + articolo +
           QStringLiteral("> non è importabile in PZ_PREZZIBASE");
}

// The message of a reader that failed (it has shown its own report).
QString letturaFallita(const QString& lettura) {
    return testoRiporto(FormaRiporto::Import, kRoutineMovMagR, QStringLiteral("0"),
                        QStringLiteral("lettura non riuscita in ") + lettura);
}

void aggiungi(QString& msg, const QString& testo) {
    if (testo.isEmpty())
        return;
    msg = msg.isEmpty() ? testo : msg + u' ' + testo;
}

double prezzoNumero(QString prezzo) {
    return Converte_Virgola_in_Punto(prezzo).toDouble();
}

// A new article: its master rows, stopping at the first that is refused. False when the row
// must not be written.
bool creaArticolo(const ContestoHost& contesto, Dati_Riga_Consorzio& d, const QString& iva) {
    const EsitoScrittura base = ImportConsorzio::INSERT_MG_ARTBASE(
        contesto, iva, d.Cod_Art, kUnitaConsorzio, d.Descrizione, d.Conto);
    if (base.Salta != 0) {
        d.Salta = 1;
        d.Msg = base.Msg + QStringLiteral("- ") + anagraficaNonImportabile(d.Cod_Art, "MG_ARTBASE");
        return false;
    }
    aggiungi(d.Msg, base.Msg);
    if (ImportConsorzio::INSERT_MG_ARTICOLI(contesto, d.Cod_Art, d.Descrizione) != 0) {
        d.Salta = 1;
        d.Msg = anagraficaNonImportabile(d.Cod_Art, QStringLiteral("MG_ARTICOLI"));
        return false;
    }
    if (ImportConsorzio::INSERT_MG_ARTBASEUM(contesto, d.Cod_Art, kUnitaConsorzio) != 0) {
        d.Salta = 1;
        d.Msg = anagraficaNonImportabile(d.Cod_Art, QStringLiteral("MG_ARTBASEUM"));
        return false;
    }
    if (ImportConsorzio::INSERT_PZ_PREZZIBASE(contesto, prezzoNumero(d.Prezzo), d.Cod_Art,
                                              d.Listino) != 0)
        aggiungi(d.Msg, prezzoNonImportabile(d.Cod_Art));
    return true;
}

qint16 unitaArticolo(const ContestoHost& contesto, CacheLetture* cache, const QString& articolo,
                     const QString& um) {
    qint16 principale = 0;
    QString moltiplicatore;
    QString divisore;
    return cache ? cache->Leggi_MG_ARTBASEUM(articolo, um, principale, moltiplicatore, divisore)
                 : Leggi_MG_ARTBASEUM(contesto, articolo, um, principale, moltiplicatore, divisore);
}

// The article's description, unit, sales VAT code and revenue account replace the row's, each
// when not Null. False after a read error.
bool valoriArticolo(const ContestoHost& contesto, CacheLetture* cache, Dati_Riga_Consorzio& d,
                    QString& um) {
    if (!cache)
        return LettureImport::Leggi_MG_ARTBASE(contesto, d.Cod_Art, d.Descrizione, um, d.Cod_Iva,
                                               d.Conto) != Esito::kErroreDb;
    const auto riga = cache->rigaMG_ARTBASE(d.Cod_Art);
    if (!riga.ok()) {
        ValoriHost::riporta(contesto, QStringLiteral("Leggi_MG_ARTBASE"), riga.errore);
        return false;
    }
    if (!riga.valore)
        return true;
    const auto prendi = [&](ArtBase::Colonna colonna, QString& valore) {
        const QVariant v = riga.valore->value(colonna);
        if (!v.isNull())
            valore = v.toString();
    };
    prendi(ArtBase::Des_Articolo, d.Descrizione);
    prendi(ArtBase::cod_um, um);
    prendi(ArtBase::cod_iva_ven, d.Cod_Iva);
    prendi(ArtBase::cod_cpart_ric, d.Conto);
    return true;
}

// An article the host knows: its unit row and base price, then its own values. False when the
// row must not be written.
bool completaArticolo(const ContestoHost& contesto, CacheLetture* cache, Dati_Riga_Consorzio& d,
                      QString& um) {
    const qint16 unita = LettureImport::Leggi_CA_UM(contesto, kUnitaConsorzio);
    if (unita != Esito::kTrovato) {
        d.Salta = 1;
        d.Msg =
            unita == Esito::kErroreDb
                ? letturaFallita(QStringLiteral("CA_UM"))
                : QStringLiteral("Non è stato possibile caricare in CA_UM l'unità di misura <") +
                      kUnitaConsorzio + u'>';
        return false;
    }
    const qint16 rigaUm = unitaArticolo(contesto, cache, d.Cod_Art, kUnitaConsorzio);
    if (rigaUm == Esito::kErroreDb) {
        d.Salta = 1;
        d.Msg = letturaFallita(QStringLiteral("MG_ARTBASEUM"));
        return false;
    }
    if (rigaUm != Esito::kTrovato &&
        ImportConsorzio::INSERT_MG_ARTBASEUM(contesto, d.Cod_Art, kUnitaConsorzio) != 0) {
        d.Salta = 1;
        d.Msg = QStringLiteral("La Unità di misura <") + kUnitaConsorzio +
                QStringLiteral("> dell'articolo <") + d.Cod_Art +
                QStringLiteral("> non è importabile in MG_ARTBASEUM");
        return false;
    }
    const Lettura<QString> base =
        Leggi_PZ_PREZZIBASE(contesto, d.Cod_Art, d.Listino, QStringLiteral("000"), 0);
    if (base.errore()) {
        d.Salta = 1;
        d.Msg = letturaFallita(QStringLiteral("PZ_PREZZIBASE"));
        return false;
    }
    if (base.trovato()) {
        d.Prezzo = base.valore.trimmed();
        if (prezzoNumero(d.Prezzo) == 0)
            aggiungi(d.Msg, QStringLiteral("Attenzione Il Prezzo dell'articolo <") + d.Cod_Art +
                                QStringLiteral("> è uguale a 0"));
    } else if (ImportConsorzio::INSERT_PZ_PREZZIBASE(contesto, prezzoNumero(d.Prezzo), d.Cod_Art,
                                                     d.Listino) != 0) {
        d.Salta = 1;
        d.Msg = prezzoNonImportabile(d.Cod_Art);
        return false;
    }
    if (!valoriArticolo(contesto, cache, d, um)) {
        d.Salta = 1;
        d.Msg = letturaFallita(QStringLiteral("MG_ARTBASE"));
        return false;
    }
    return true;
}

// The row's VAT code in CA_IVA, created when missing. False when it could not be.
bool codiceIva(const ContestoHost& contesto, Dati_Riga_Consorzio& d) {
    if (d.Cod_Iva.isEmpty())
        return true;
    const Lettura<QString> letto = Leggi_CA_IVA(contesto, 0, d.Cod_Iva, 1);
    if (letto.errore()) {
        d.Salta = 1;
        aggiungi(d.Msg, letturaFallita(QStringLiteral("CA_IVA")));
        return false;
    }
    if (letto.trovato())
        return true;
    const EsitoScrittura creato =
        creaCodiceIvaDellaRiga(contesto, FormaRiporto::Sistema, d.Cod_Iva);
    aggiungi(d.Msg, creato.Msg);
    d.Salta = creato.Salta;
    return creato.Salta == 0;
}

} // namespace

namespace ImportConsorzio {

void INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Consorzio& dati,
                       const QString& ivaParametri, CacheLetture* cache) {
    dati.Salta = 0;
    dati.Msg.clear();
    const bool rigaArticolo = dati.Cod_Art != QLatin1String("D");
    QString um;
    if (rigaArticolo) {
        um = kUnitaConsorzio;
        const qint16 presente = LettureImport::Leggi_MG_ARTICOLI(contesto, dati.Cod_Art);
        if (presente == Esito::kErroreDb) {
            dati.Salta = 1;
            dati.Msg = letturaFallita(QStringLiteral("MG_ARTICOLI"));
            return;
        }
        const bool fatto = presente == Esito::kTrovato ? completaArticolo(contesto, cache, dati, um)
                                                       : creaArticolo(contesto, dati, ivaParametri);
        if (!fatto || !codiceIva(contesto, dati))
            return;
    } else {
        dati.Cod_Art.clear();
        dati.Cod_Iva.clear();
        dati.Conto.clear();
        dati.Quantita = QStringLiteral("0");
        dati.Prezzo = QStringLiteral("0");
    }
    Converte_Virgola_in_Punto(dati.Prezzo);
    const double valore = importo(dati.Quantita, dati.Prezzo);
    const auto causaleTipo = causale(contesto, cache, dati.Cod_Tipodoc);
    if (!causaleTipo) {
        dati.Salta = 1;
        dati.Msg = letturaFallita(QStringLiteral("MG_TIPODOC"));
        return;
    }
    const auto seArticolo = [rigaArticolo](const QVariant& v) {
        return rigaArticolo ? v : QVariant();
    };
    const auto oNull = [rigaArticolo](const QString& v) {
        return rigaArticolo && !v.isEmpty() ? QVariant(v) : QVariant();
    };
    const QString utente = QStringLiteral("Uxem");

    RigaHost riga = nuovaRiga();
    riga.imposta(QStringLiteral("prg_movimento"), dati.Prg_Movimento)
        .imposta(QStringLiteral("prg_movimento_riga"), dati.Num_Riga)
        .imposta(QStringLiteral("cod_art"), seArticolo(dati.Cod_Art))
        .imposta(QStringLiteral("prg_art"), seArticolo(1))
        .imposta(QStringLiteral("num_riga"), dati.Num_Riga)
        .imposta(QStringLiteral("ind_tiporiga"),
                 rigaArticolo ? QStringLiteral("A") : QStringLiteral("D"))
        .imposta(QStringLiteral("cod_dep_mov"), QStringLiteral("000"))
        .imposta(QStringLiteral("cod_um_doc"), seArticolo(um))
        .imposta(QStringLiteral("des_articolo_riga"), dati.Descrizione)
        .imposta(QStringLiteral("qta_merce"), dati.Quantita)
        .imposta(QStringLiteral("prz_merce"), dati.Prezzo)
        .imposta(QStringLiteral("val_merce_doc"), valore)
        .imposta(QStringLiteral("val_merce"), valore)
        .imposta(QStringLiteral("val_importo_doc"), valore)
        .imposta(QStringLiteral("val_merce_nosp_doc"), valore)
        .imposta(QStringLiteral("cod_iva"), oNull(dati.Cod_Iva))
        .imposta(QStringLiteral("cod_cpartita"), oNull(dati.Conto))
        .imposta(QStringLiteral("cod_caumag"), *causaleTipo)
        .imposta(QStringLiteral("dat_doc"), dati.Data)
        .imposta(QStringLiteral("dat_movimento"), dati.Data)
        .imposta(QStringLiteral("cod_attivita_cont"), QStringLiteral("01"))
        .imposta(QStringLiteral("num_esercizio"), dati.Anno)
        .imposta(QStringLiteral("cod_utente_cre"), utente)
        .imposta(QStringLiteral("dat_utente_cre"), dati.Data)
        .imposta(QStringLiteral("cod_utente_mod"), utente)
        .imposta(QStringLiteral("dat_utente_mod"), dati.Data);
    const auto scritto = riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGR"));
    if (!scritto.ok()) {
        dati.Salta = 1;
        dati.Msg =
            riportaScrittura(contesto, FormaRiporto::Import, kRoutineMovMagR, scritto.errore);
    }
}

} // namespace ImportConsorzio

namespace {

// The kind of an archive row from its article code, case counting.
QString tipoRigaArchivio(const QString& codice) {
    if (codice == QLatin1String("d"))
        return QStringLiteral("D");
    if (codice == QLatin1String("k"))
        return QStringLiteral("C");
    if (codice == QLatin1String("f"))
        return QStringLiteral("F");
    if (codice == QLatin1String("m"))
        return QStringLiteral("M");
    return QStringLiteral("A");
}

// The master rows of an archive article row. False when the row must not be written.
bool anagraficaArchivio(const ContestoHost& contesto, CacheLetture* cache, const QString& codice,
                        const QString& um, const RigaArchivio& riga, EsitoScrittura& esito) {
    const qint16 presente = LettureImport::Leggi_MG_ARTICOLI(contesto, codice);
    if (presente == Esito::kErroreDb) {
        esito = {1, letturaFallita(QStringLiteral("MG_ARTICOLI"))};
        return false;
    }
    if (presente != Esito::kTrovato) {
        if (ImportArchivio::INSERT_MG_ARTBASE(
                contesto, codice, esito.Msg, um,
                RigaArticoloArchivio{riga.descrizione, riga.codiceIva}) != 0) {
            esito.Salta = 1;
            esito.Msg += QStringLiteral("- ") + anagraficaNonImportabile(codice, "MG_ARTBASE");
            return false;
        }
        if (ImportArchivio::INSERT_MG_ARTICOLI(contesto, codice, riga.descrizione) != 0) {
            esito = {1, anagraficaNonImportabile(codice, QStringLiteral("MG_ARTICOLI"))};
            return false;
        }
        if (ImportArchivio::INSERT_MG_ARTBASEUM(contesto, codice, um) != 0) {
            esito = {1, anagraficaNonImportabile(codice, QStringLiteral("MG_ARTBASEUM"))};
            return false;
        }
        return true;
    }
    const qint16 unita = LettureImport::Leggi_CA_UM(contesto, um);
    if (unita == Esito::kErroreDb) {
        esito = {1, letturaFallita(QStringLiteral("CA_UM"))};
        return false;
    }
    if (unita != Esito::kTrovato && ImportArchivio::INSERT_CA_UM(contesto, um).Salta != 0) {
        esito = {1, QStringLiteral("Non è stato possibile caricare in CA_UM l'unità di misura <") +
                        um + u'>'};
        return false;
    }
    const qint16 rigaUm = unitaArticolo(contesto, cache, codice, um);
    if (rigaUm == Esito::kErroreDb) {
        esito = {1, letturaFallita(QStringLiteral("MG_ARTBASEUM"))};
        return false;
    }
    if (rigaUm != Esito::kTrovato &&
        ImportArchivio::INSERT_MG_ARTBASEUM(contesto, codice, um) != 0) {
        esito = {1, QStringLiteral("La Unità di misura <") + um +
                        QStringLiteral("> dell'articolo <") + codice +
                        QStringLiteral("> non è importabile in MG_ARTBASEUM")};
        return false;
    }
    return true;
}

} // namespace

namespace ImportArchivio {

EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, qint32 Mov, qint16 Rig,
                                 const RigaArchivio& riga, const ParametriRigheArchivio& parametri,
                                 CacheLetture* cache) {
    EsitoScrittura esito;
    const QString codice = riga.codiceArticolo.mid(2, 13).trimmed();
    const QString tipo = tipoRigaArchivio(codice);
    QString testo = riga.descrizione.trimmed();
    const QString descrizione = Elimina_Car_Speciali_Tz(testo);
    testo = riga.um.trimmed();
    QString um = Elimina_Car_Speciali_Tz(testo);
    if (um.isEmpty() && codice != QLatin1String("k") && codice != QLatin1String("d") &&
        codice != QLatin1String("f"))
        um = kUnitaConsorzio;
    const bool rigaArticolo = tipo == QLatin1String("A");
    RigaArchivio pulita = riga;
    pulita.descrizione = descrizione;
    if (rigaArticolo && !anagraficaArchivio(contesto, cache, codice, um, pulita, esito))
        return esito;

    const double valore = Arrotonda_Due_Decimali(
        riga.quantita * riga.prezzo * (1 - riga.sconto1 / 100) * (1 - riga.sconto2 / 100));
    QString iva = QString::number(riga.codiceIva);
    QString omaggio;
    if (iva.size() == 3 && LettureImport::Controllo_C_IVA(contesto, QString::number(riga.codiceIva),
                                                          iva, omaggio) == Esito::kErroreDb)
        return {1, letturaFallita(QStringLiteral("MG_TIPOOMAG"))};
    if (iva == QLatin1String("0"))
        iva.clear();
    if (!iva.isEmpty()) {
        const Lettura<QString> letto = Leggi_CA_IVA(contesto, 0, iva, 1);
        if (letto.errore())
            return {1, letturaFallita(QStringLiteral("CA_IVA"))};
        if (!letto.trovato()) {
            const EsitoScrittura creato =
                creaCodiceIvaDellaRiga(contesto, FormaRiporto::Import, iva);
            aggiungi(esito.Msg, creato.Msg);
            if (creato.Salta != 0) {
                esito.Salta = 1;
                return esito;
            }
        }
    }
    const QChar classe = riga.classeRicavo.isEmpty() ? QChar() : riga.classeRicavo.at(0);
    const int indiceConto = classe.isDigit() ? classe.digitValue() : 0;
    const QString conto = parametri.contiRicavo.at(std::size_t(indiceConto)).trimmed();
    const auto causaleTipo = causale(contesto, cache, parametri.tipoDoc);
    if (!causaleTipo)
        return {1, letturaFallita(QStringLiteral("MG_TIPODOC"))};
    const QDate data = dataDdtArchivio(parametri.dataDdt);
    const QString utente = QStringLiteral("Uxem");

    RigaHost scritta = nuovaRiga();
    scritta.imposta(QStringLiteral("prg_movimento"), Mov)
        .imposta(QStringLiteral("prg_movimento_riga"), Rig)
        .imposta(QStringLiteral("cod_art"), rigaArticolo ? QVariant(codice) : QVariant())
        .imposta(QStringLiteral("prg_art"), rigaArticolo ? QVariant(1) : QVariant())
        .imposta(QStringLiteral("num_riga"), Rig)
        .imposta(QStringLiteral("ind_tiporiga"), tipo)
        .imposta(QStringLiteral("cod_dep_mov"), parametri.deposito)
        .imposta(QStringLiteral("cod_um_doc"), nulloSeVuoto(um))
        .imposta(QStringLiteral("des_articolo_riga"), descrizione)
        .imposta(QStringLiteral("qta_merce"), riga.quantita)
        .imposta(QStringLiteral("prz_merce"), riga.prezzo)
        .imposta(QStringLiteral("prc_sconto1"), riga.sconto1)
        .imposta(QStringLiteral("prc_sconto2"), riga.sconto2)
        .imposta(QStringLiteral("val_merce_doc"), valore)
        .imposta(QStringLiteral("val_merce"), valore)
        .imposta(QStringLiteral("val_importo_doc"), valore)
        .imposta(QStringLiteral("val_merce_nosp_doc"), valore)
        .imposta(QStringLiteral("cod_tipoomag"), nulloSeVuoto(omaggio))
        .imposta(QStringLiteral("cod_iva"), nulloSeVuoto(iva))
        .imposta(QStringLiteral("cod_cpartita"), nulloSeVuoto(conto))
        .imposta(QStringLiteral("num_colli"), riga.colli)
        .imposta(QStringLiteral("des_campo_libero4"), nulloSeVuoto(riga.testoB.trimmed()))
        .imposta(QStringLiteral("des_campo_libero5"), nulloSeVuoto(riga.testoA.trimmed()))
        .imposta(QStringLiteral("cod_caumag"), *causaleTipo)
        .imposta(QStringLiteral("dat_doc"), data)
        .imposta(QStringLiteral("dat_movimento"), data)
        .imposta(QStringLiteral("cod_attivita_cont"), QStringLiteral("01"))
        .imposta(QStringLiteral("num_esercizio"), data.year())
        .imposta(QStringLiteral("cod_utente_cre"), utente)
        .imposta(QStringLiteral("dat_utente_cre"), data)
        .imposta(QStringLiteral("cod_utente_mod"), utente)
        .imposta(QStringLiteral("dat_utente_mod"), data);
    const auto scritto = scritta.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGR"));
    if (!scritto.ok())
        return scritturaFallita(contesto, FormaRiporto::Import, kRoutineMovMagR, scritto.errore);
    return esito;
}

} // namespace ImportArchivio

namespace {

// A percentage of the head, 0 when empty; nullopt when it is no number.
std::optional<double> percentuale(const QString& testo) {
    if (testo.trimmed().isEmpty())
        return 0.0;
    bool ok = false;
    const double valore = testo.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(valore) : std::nullopt;
}

// The row amount less the head discounts; the second counts only with the first.
Importo nettoRiga(Importo importo, double sconto1, double sconto2, double sconto3) {
    Importo netto = importo;
    if (sconto1 != 0)
        netto = Importo::arrotondato(netto.valore() * (1 - sconto1 / 100) * (1 - sconto2 / 100));
    if (sconto3 != 0)
        netto = Importo::arrotondato(netto.valore() * (1 - sconto3 / 100));
    return netto;
}

// The master rows of an invoice's article line and its revenue account. False when the row
// must not be written (msg then says why).
bool anagraficaFattura(const ContestoHost& contesto, CacheLetture* cache, const RigaFattura& riga,
                       QString& conto, QString& msg) {
    const QString& codice = riga.codiceArticolo;
    const QString& um = riga.um;
    const qint16 presente = LettureImport::Leggi_MG_ARTICOLI(contesto, codice);
    if (presente == Esito::kErroreDb) {
        msg = letturaFallita(QStringLiteral("MG_ARTICOLI"));
        return false;
    }
    if (presente != Esito::kTrovato) {
        const QString base = ImportFatture::INSERT_MG_ARTBASE(
            contesto,
            RigaArticoloFattura{codice, riga.tipoRiga, um, riga.descrizione, riga.codiceIva});
        if (!base.isEmpty()) {
            msg = base + QStringLiteral("- ") + anagraficaNonImportabile(codice, "MG_ARTBASE");
            return false;
        }
        if (ImportFatture::INSERT_MG_ARTICOLI(contesto, codice, riga.descrizione) != 0) {
            msg = anagraficaNonImportabile(codice, QStringLiteral("MG_ARTICOLI"));
            return false;
        }
        if (ImportFatture::INSERT_MG_ARTBASEUM(contesto, codice, um) != 0) {
            msg = anagraficaNonImportabile(codice, QStringLiteral("MG_ARTBASEUM"));
            return false;
        }
        return true;
    }
    const qint16 unita = LettureImport::Leggi_CA_UM(contesto, um);
    if (unita == Esito::kErroreDb) {
        msg = letturaFallita(QStringLiteral("CA_UM"));
        return false;
    }
    if (unita != Esito::kTrovato) {
        const QString creata = ImportFatture::INSERT_CA_UM(contesto, um);
        if (!creata.isEmpty()) {
            msg = creata +
                  QStringLiteral("Non è stato possibile caricare in CA_UM l'unità di misura <") +
                  um + u'>';
            return false;
        }
    }
    const qint16 rigaUm = unitaArticolo(contesto, cache, codice, um);
    if (rigaUm == Esito::kErroreDb) {
        msg = letturaFallita(QStringLiteral("MG_ARTBASEUM"));
        return false;
    }
    if (rigaUm != Esito::kTrovato &&
        ImportFatture::INSERT_MG_ARTBASEUM(contesto, codice, um) != 0) {
        msg = QStringLiteral("La Unità di misura <") + um + QStringLiteral("> dell'articolo <") +
              codice + QStringLiteral("> non è importabile in MG_ARTBASEUM");
        return false;
    }
    const auto contoArticolo = articolo(contesto, cache, codice, 15);
    if (!contoArticolo) {
        msg = letturaFallita(QStringLiteral("MG_ARTBASE"));
        return false;
    }
    if (!contoArticolo->trimmed().isEmpty())
        conto = contoArticolo->trimmed();
    return true;
}

} // namespace

namespace ImportFatture {

QString INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QString& Cod_Doc, qint32 Mov,
                          qint16 Prg_Riga, qint16 Promo, const RigaFattura& riga,
                          const ParametriRigheFattura& parametri,
                          Riepilogo_Contropartite& riepilogo, CacheLetture* cache) {
    const auto errore = [&](const DbError& e) {
        return riportaScrittura(contesto, FormaRiporto::Import, kRoutineMovMagR, e);
    };
    const std::optional<Importo> importoRiga = Importo::daTesto(riga.importo);
    if (!importoRiga)
        return errore(valoreNonValido(QStringLiteral("importo"), riga.importo));
    std::array<double, 3> sconti{};
    for (std::size_t i = 0; i < sconti.size(); ++i) {
        const auto sconto = percentuale(parametri.scontiTestata.at(i));
        if (!sconto)
            return errore(valoreNonValido(QStringLiteral("sconto"), parametri.scontiTestata.at(i)));
        sconti.at(i) = *sconto;
    }
    const Importo netto = nettoRiga(*importoRiga, sconti[0], sconti[1], sconti[2]);
    const QDate data = dataTestoImport(riga.data);
    if (!data.isValid())
        return errore(valoreNonValido(QStringLiteral("data"), riga.data));

    QString msg;
    QString conto = riga.conto.trimmed();
    const bool rigaArticolo = riga.tipoRiga == QLatin1String("A");
    if (rigaArticolo && !anagraficaFattura(contesto, cache, riga, conto, msg))
        return msg;

    const auto causaleTipo = causale(contesto, cache, Cod_Doc);
    if (!causaleTipo)
        return letturaFallita(QStringLiteral("MG_TIPODOC"));

    const QString iva = riga.codiceIva.trimmed();
    if (!iva.isEmpty()) {
        const Lettura<QString> letto = Leggi_CA_IVA(contesto, 0, iva, 1);
        if (letto.errore())
            return letturaFallita(QStringLiteral("CA_IVA"));
        if (!letto.trovato()) {
            const EsitoScrittura creato =
                creaCodiceIvaDellaRiga(contesto, FormaRiporto::Import, iva);
            aggiungi(msg, creato.Msg);
            if (creato.Salta != 0)
                return msg;
        }
    }
    if (parametri.riepilogaContropartite && !riepilogo.aggiungi(iva, conto, *importoRiga))
        return errore(DbError::di(DbError::Tipo::Altro, QStringLiteral("0"),
                                  QStringLiteral("Riepilogo delle contropartite pieno")));

    const QString utente = QStringLiteral("uxem");
    RigaHost scritta = nuovaRiga();
    scritta.imposta(QStringLiteral("prg_movimento"), Mov)
        .imposta(QStringLiteral("prg_movimento_riga"), Prg_Riga)
        .imposta(QStringLiteral("cod_art"),
                 rigaArticolo ? QVariant(riga.codiceArticolo) : QVariant())
        .imposta(QStringLiteral("prg_art"), rigaArticolo ? QVariant(1) : QVariant())
        .imposta(QStringLiteral("num_riga"), Prg_Riga)
        .imposta(QStringLiteral("ind_tiporiga"), riga.tipoRiga)
        .imposta(QStringLiteral("cod_dep_mov"), parametri.deposito)
        .imposta(QStringLiteral("cod_um_doc"), nulloSeVuoto(riga.um))
        .imposta(QStringLiteral("des_articolo_riga"), riga.descrizione)
        .imposta(QStringLiteral("qta_merce"), riga.quantita)
        .imposta(QStringLiteral("prz_merce"), riga.prezzo)
        .imposta(QStringLiteral("prc_sconto1"), riga.sconti[0])
        .imposta(QStringLiteral("prc_sconto2"), riga.sconti[1])
        .imposta(QStringLiteral("prc_sconto3"), riga.sconti[2])
        .imposta(QStringLiteral("prc_sconto4"), riga.sconti[3])
        .imposta(QStringLiteral("val_merce_doc"), netto.valore())
        .imposta(QStringLiteral("val_merce"), netto.valore())
        .imposta(QStringLiteral("val_merce_nosp_doc"), netto.valore())
        .imposta(QStringLiteral("val_importo_doc"), importoRiga->valore())
        .imposta(QStringLiteral("val_imp_provv"), importoRiga->valore())
        .imposta(QStringLiteral("cod_tipoomag"), nulloSeVuoto(riga.tipoOmaggio))
        .imposta(QStringLiteral("cod_iva"), nulloSeVuoto(iva))
        .imposta(QStringLiteral("cod_cpartita"), nulloSeVuoto(conto))
        .imposta(QStringLiteral("flg_prezzo_con_iva"), riga.prezziConIva)
        .imposta(QStringLiteral("cod_caumag"), *causaleTipo)
        .imposta(QStringLiteral("dat_doc"), data)
        .imposta(QStringLiteral("dat_movimento"), data)
        .imposta(QStringLiteral("cod_attivita_cont"), QStringLiteral("01"))
        .imposta(QStringLiteral("num_esercizio"), data.year())
        .imposta(QStringLiteral("prg_promozione"), Promo)
        .imposta(QStringLiteral("cod_utente_cre"), utente)
        .imposta(QStringLiteral("dat_utente_cre"), data)
        .imposta(QStringLiteral("cod_utente_mod"), utente)
        .imposta(QStringLiteral("dat_utente_mod"), data);
    const auto scritto = scritta.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGR"));
    if (!scritto.ok())
        return errore(scritto.errore);
    return msg;
}

} // namespace ImportFatture

namespace {

const QString kMascheraDataVuota = QStringLiteral("  /  /    ");

// A harvest or milling date: Null when empty or the empty mask; a text that is no date stays
// an invalid date, which the date column refuses.
QVariant dataFacoltativa(const QString& testo) {
    if (testo.isEmpty() || testo == kMascheraDataVuota)
        return QVariant();
    return QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
}

// A seal number or series in its 10 characters.
QString campoFascetta(const QString& testo) {
    return testo.left(10).leftJustified(10, u' ');
}

} // namespace

namespace Cantina {

qint16 INSERT_MG_MOVMAGR(const ContestoHost& contesto, RigaCantina& dati) {
    if (dati.Cod_Um.isEmpty())
        dati.Cod_Um = QStringLiteral("KG");
    QString descrizione = dati.Descrizione;
    Elimina_Car_Speciali(descrizione);
    const bool articolo = dati.Tipo_Riga != QLatin1String("C");
    const auto seArticolo = [articolo](const QVariant& valore) {
        return articolo ? valore : QVariant();
    };
    const bool conFascette =
        !dati.Primo_Contrassegno.isEmpty() || !dati.Ultimo_Contrassegno.isEmpty();
    const QVariant fascette = conFascette ? QVariant(campoFascetta(dati.Serie_Fascette) +
                                                     campoFascetta(dati.Primo_Contrassegno) +
                                                     campoFascetta(dati.Ultimo_Contrassegno))
                                          : QVariant();
    const auto ora = [](const QString& testo) {
        return testo.isEmpty() ? QStringLiteral("0") : testo;
    };
    const QDate registrazione = QDate::fromString(dati.Data_Reg, QStringLiteral("dd/MM/yyyy"));
    const bool conCliente = !dati.Cliente_Deposito.isEmpty();

    RigaHost riga = nuovaRiga();
    riga.imposta(QStringLiteral("prg_movimento"), dati.Prg_Movimento)
        .imposta(QStringLiteral("prg_movimento_riga"), dati.Num_Riga)
        .imposta(QStringLiteral("cod_art"), seArticolo(dati.Cod_Art))
        .imposta(QStringLiteral("prg_art"), seArticolo(1))
        .imposta(QStringLiteral("num_riga"), dati.Num_Riga)
        .imposta(QStringLiteral("ind_tiporiga"), dati.Tipo_Riga)
        .imposta(QStringLiteral("cod_dep_mov"), dati.Deposito)
        .imposta(QStringLiteral("ind_clifor_mov"), conCliente ? QVariant(kCliente) : QVariant())
        .imposta(QStringLiteral("cod_clifor_mov"),
                 conCliente ? QVariant(dati.Cliente_Deposito) : QVariant())
        .imposta(QStringLiteral("cod_um_doc"), seArticolo(dati.Cod_Um))
        .imposta(QStringLiteral("des_articolo_riga"), descrizione)
        .imposta(QStringLiteral("qta_merce"), dati.Quantita)
        .imposta(QStringLiteral("prz_merce"), dati.Prezzo)
        .imposta(QStringLiteral("val_merce_doc"), dati.Valore)
        .imposta(QStringLiteral("val_merce"), dati.Valore)
        .imposta(QStringLiteral("val_importo_doc"), dati.Valore)
        .imposta(QStringLiteral("cod_iva"), seArticolo(nulloSeVuoto(dati.Cod_Iva)))
        .imposta(QStringLiteral("cod_cpartita"), seArticolo(nulloSeVuoto(dati.Contropartita)))
        .imposta(QStringLiteral("des_campo_libero1"), nulloSeVuoto(dati.Nota))
        .imposta(QStringLiteral("des_campo_libero3"), fascette)
        .imposta(QStringLiteral("des_campo_libero4"), seArticolo(nulloSeVuoto(dati.Recipiente)))
        .imposta(QStringLiteral("des_campo_libero5"), seArticolo(nulloSeVuoto(dati.Lotto.left(15))))
        .imposta(QStringLiteral("des_campo_libero6"), seArticolo(nulloSeVuoto(dati.Stato_Stampato)))
        .imposta(QStringLiteral("val_campo_libero10"), ora(dati.Ora_Raccolta))
        .imposta(QStringLiteral("val_campo_libero11"), ora(dati.Ora_Molitura))
        .imposta(QStringLiteral("dat_campo_libero12"), dataFacoltativa(dati.Data_Raccolta))
        .imposta(QStringLiteral("dat_campo_libero13"), dataFacoltativa(dati.Data_Molitura))
        .imposta(QStringLiteral("qta_campo_libero16"), ValoriHost::numeroIniziale(dati.Partita))
        .imposta(QStringLiteral("val_merce_nosp_doc"), dati.Valore)
        .imposta(QStringLiteral("cod_caumag"), dati.Cod_Caumag)
        .imposta(QStringLiteral("dat_doc"),
                 QDate::fromString(dati.Data_Doc, QStringLiteral("dd/MM/yyyy")))
        .imposta(QStringLiteral("dat_movimento"), registrazione)
        .imposta(QStringLiteral("cod_attivita_cont"), dati.Attivita)
        .imposta(QStringLiteral("num_esercizio"), dati.Anno)
        .imposta(QStringLiteral("cod_utente_cre"), QVariant())
        .imposta(QStringLiteral("dat_utente_cre"), registrazione)
        .imposta(QStringLiteral("cod_utente_mod"), QVariant())
        .imposta(QStringLiteral("dat_utente_mod"), registrazione);
    const auto scritto = riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGR"));
    if (!scritto.ok()) {
        riportaScrittura(contesto, FormaRiporto::Sistema, kRoutineMovMagR, scritto.errore);
        return 1;
    }
    return 0;
}

} // namespace Cantina

namespace RientroDaa {

qint16 INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QSqlRecord& rigaDaa,
                         qint32 Prg_Movimento, qint16 Num_Riga, const QDate& dataRientro,
                         const QString& causaleRientri) {
    RigaHost riga(colonneMG_MOVMAGR());
    const auto copiata = [&rigaDaa](const QString& nome) {
        const QVariant valore = rigaDaa.value(nome);
        if (ValoriHost::nullo(valore))
            return QVariant();
        return nome == QLatin1String("dat_doc") ? QVariant(Db::data(valore)) : valore;
    };
    for (const char* nome :
         {"cod_art", "ind_tiporiga", "cod_dep_mov", "cod_um_doc", "qta_merce", "prz_merce",
          "prc_sconto1", "prc_sconto2", "val_merce_doc", "val_merce", "val_importo_doc",
          "cod_tipoomag", "cod_iva", "cod_cpartita", "val_merce_nosp_doc", "dat_doc",
          "cod_attivita_cont", "num_esercizio"})
        riga.imposta(QString::fromLatin1(nome), copiata(QString::fromLatin1(nome)));
    const QVariant letta = rigaDaa.value(QStringLiteral("des_articolo_riga"));
    QVariant descrizione;
    if (!ValoriHost::nullo(letta)) {
        QString testo = letta.toString();
        Elimina_Car_Speciali(testo);
        descrizione = testo;
    }
    for (const char* nulla :
         {"ind_clifor_mov", "cod_clifor_mov", "des_campo_libero1", "des_campo_libero3",
          "des_campo_libero4", "des_campo_libero5", "dat_campo_libero12", "dat_campo_libero13",
          "cod_utente_cre", "cod_utente_mod"})
        riga.imposta(QString::fromLatin1(nulla), QVariant());
    for (const char* zero :
         {"prc_sconto3", "prc_sconto4", "num_colli", "val_campo_libero10", "val_campo_libero11",
          "qta_campo_libero16", "flg_prezzo_con_iva", "val_imp_provv", "prg_promozione"})
        riga.imposta(QString::fromLatin1(zero), 0);
    riga.imposta(QStringLiteral("prg_movimento"), Prg_Movimento)
        .imposta(QStringLiteral("prg_movimento_riga"), Num_Riga)
        .imposta(QStringLiteral("prg_art"), 1)
        .imposta(QStringLiteral("num_riga"), Num_Riga)
        .imposta(QStringLiteral("des_articolo_riga"), descrizione)
        .imposta(QStringLiteral("des_campo_libero6"), kStatoRigaRientro)
        .imposta(QStringLiteral("cod_caumag"), causaleRientri)
        .imposta(QStringLiteral("dat_movimento"), dataRientro)
        .imposta(QStringLiteral("dat_utente_cre"), dataRientro)
        .imposta(QStringLiteral("dat_utente_mod"), dataRientro);
    const auto scritto = riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGR"));
    if (!scritto.ok()) {
        riportaScrittura(contesto, FormaRiporto::Sistema, kRoutineMovMagR, scritto.errore);
        return 1;
    }
    return 0;
}

} // namespace RientroDaa

namespace {

QString conPunto(const QString& testo) {
    return Molitura::testoConPunto(testo);
}

// The article text a document type proposes: 0 the description, 1 the second description
// (else the first), 2 both; "" for any other choice.
QString testoArticolo(const QString& descrizione, const QString& seconda, int scelta) {
    switch (scelta) {
    case 0:
        return descrizione;
    case 1:
        return seconda.isEmpty() ? descrizione : seconda;
    case 2:
        return descrizione + QStringLiteral(" ") + seconda;
    default:
        return QString();
    }
}

bool rigaDescrittiva(qint16 tipo) {
    return (tipo >= 6 && tipo <= 9) || (tipo >= 11 && tipo <= 14) || tipo == 99;
}

QString temperature(const PannelloRigheMolitura& pannello) {
    QString testo = QStringLiteral("-Temperature: ");
    for (std::size_t fase = 0; fase < pannello.letture.size(); ++fase) {
        const QString lettura = pannello.letture[fase].trimmed();
        const QString descrizione = pannello.fasi[fase].trimmed();
        if (!lettura.isEmpty() && !descrizione.isEmpty())
            testo += pannello.fasi[fase] + QStringLiteral(" ") + pannello.letture[fase] +
                     QStringLiteral(" % -");
    }
    return testo;
}

// The description of a row of the processing document; the goods rows keep the article text.
QString descrizioneMolitura(const RigaMolitura& riga, const PannelloRigheMolitura& pannello,
                            const QString& articolo) {
    switch (riga.tipo) {
    case 6:
        return QStringLiteral("-Molito ") + pannello.umOlive + QStringLiteral(" ") +
               pannello.kgOlive + QStringLiteral(" di ") + articolo;
    case 7:
        return QStringLiteral("-Reso  al Committente ") + pannello.umOlio + QStringLiteral(" ") +
               ValoriHost::testoNumero(Molitura::numeroPannello(pannello.olioOttenuto) -
                                       Molitura::numeroPannello(pannello.olioTrattenuto));
    case 8:
        return QStringLiteral("-Resa di produzione:") + pannello.resa + QStringLiteral(" %");
    case 9:
        return temperature(pannello);
    case 10:
        return QStringLiteral("Reso ") + articolo;
    case 11:
        return QStringLiteral("-Tipo Lavorazione:") + riga.descrizione;
    case 12:
        return QStringLiteral("-Percentuale di acido oleico: ") + pannello.acidita +
               QStringLiteral(" %");
    case 13: {
        QString cisterne = pannello.cisterna1;
        if (!pannello.cisterna2.isEmpty())
            cisterne += QStringLiteral("-") + pannello.cisterna2;
        return QStringLiteral("-Preso in Carico su ") + cisterne + QStringLiteral(" ") +
               pannello.umOlio + QStringLiteral(" ") +
               ValoriHost::testoNumero(Molitura::numeroPannello(pannello.olioTrattenuto)) +
               QStringLiteral(" di ") + articolo;
    }
    case 14:
        return QStringLiteral(" di ") + articolo;
    case 99:
        return riga.descrizione;
    default:
        return articolo;
    }
}

// The vessel of a goods row: the oil loaded into the mill's tanks and the vegetation water.
QVariant cisternaMolitura(const RigaMolitura& riga, const PannelloRigheMolitura& pannello) {
    if (riga.cisterna.isEmpty())
        return QVariant();
    if (riga.tipo == 4 || (riga.tipo == 1 && pannello.olioInCisterna))
        return riga.cisterna;
    return QVariant();
}

// An hour "hh:mm" or "8,30" as a number with a decimal point; "" reads 0.
QString oraConPunto(const QString& ora) {
    return conPunto(QString(ora).replace(u':', u'.'));
}

} // namespace

namespace Molitura {

double numeroPannello(const QString& testo) {
    const auto numero = testo.contains(u',') ? ConversioniNumeriche::numeroItaliano(testo)
                                             : ConversioniNumeriche::numeroDecimale(testo);
    return numero.value_or(0.0);
}

QString testoConPunto(const QString& testo) {
    return ValoriHost::testoNumero(numeroPannello(testo)).replace(u',', u'.');
}

QString statoStampatoRiga(qint16 tipo, const QString& tipoDocCarico, const QString& tipoDocOlio) {
    const QString carico = tipoDocCarico.trimmed();
    const bool contoProprioSian = carico == QLatin1String("T0A") || carico == QLatin1String("T0B");
    if (contoProprioSian)
        return tipo >= 0 && tipo <= 2 ? kStampatoRegistroOlio : QString();
    return tipo == 2 && tipoDocOlio.trimmed() == QLatin1String("B3") ? kStampatoRegistroOlio
                                                                     : QString();
}

qint16 INSERT_MG_MOVMAGR(const ContestoHost& contesto, const CaricoMolitura& carico,
                         const PannelloRigheMolitura& pannello, RigaMolitura& riga,
                         CacheLetture* cache) {
    const std::optional<QString> causaleRiga = causale(contesto, cache, riga.tipoDoc);
    const Lettura<QString> proposta = cache ? cache->Leggi_MG_TIPODOC(16, riga.tipoDoc)
                                            : Leggi_MG_TIPODOC(contesto, 16, riga.tipoDoc);
    if (!causaleRiga || proposta.errore())
        return 1;
    const bool descrittiva = rigaDescrittiva(riga.tipo);
    const bool addebitoSoci = riga.tipo == 5 && pannello.tipoConto == 2;

    QString articoloTesto;
    QString um;
    QString iva;
    QString conto;
    QString prezzoRiga = QStringLiteral("0");
    QString prezzoUnitario = QStringLiteral("0");
    int prezzoConIva = 0;
    if (riga.tipo != 99 && !riga.articolo.isEmpty()) {
        const auto descrizione = articolo(contesto, cache, riga.articolo, 0);
        const auto seconda = articolo(contesto, cache, riga.articolo, 23);
        const auto unita = articolo(contesto, cache, riga.articolo, 12);
        const auto ivaVendita = articolo(contesto, cache, riga.articolo, 14);
        const auto ricavo = articolo(contesto, cache, riga.articolo, 15);
        const auto costo = articolo(contesto, cache, riga.articolo, 13);
        if (!descrizione || !seconda || !unita || !ivaVendita || !ricavo || !costo)
            return 1;
        const int scelta =
            proposta.trovato() ? static_cast<int>(ValoriHost::numeroIniziale(proposta.valore)) : 0;
        articoloTesto = testoArticolo(*descrizione, *seconda, scelta);
        Elimina_Car_Speciali(articoloTesto);
        um = unita->trimmed();
        iva = riga.ivaCliente.isEmpty() ? ivaVendita->left(3).trimmed() : riga.ivaCliente;
        conto = ricavo->trimmed();
        if (addebitoSoci) {
            prezzoConIva = static_cast<int>(Molitura::numeroPannello(pannello.prezzoConIva));
            prezzoRiga = conPunto(pannello.prezzo);
            prezzoUnitario = prezzoRiga;
            if (prezzoConIva == 1 && !iva.isEmpty()) {
                const Lettura<QString> aliquota = Leggi_CA_IVA(contesto, 0, iva, 0);
                if (aliquota.errore())
                    return 1;
                const double percentuale = conPunto(aliquota.valore).toDouble();
                if (percentuale > 0)
                    prezzoUnitario =
                        QString::number(prezzoRiga.toDouble() * 100 / (percentuale + 100), 'g', 15);
            }
        } else if (riga.tipo == 2) {
            prezzoRiga = carico.Prz_Merce;
            prezzoUnitario = carico.Prz_Merce;
        } else {
            prezzoRiga = conPunto(*costo);
            prezzoUnitario = prezzoRiga;
        }
    }
    if (prezzoUnitario.isEmpty()) {
        prezzoUnitario = QStringLiteral("0");
        prezzoRiga = QStringLiteral("0");
    }
    const QString descrizione = descrizioneMolitura(riga, pannello, articoloTesto);
    if (descrittiva) {
        riga.quantita = QStringLiteral("0");
        prezzoRiga = QStringLiteral("0");
        prezzoUnitario = QStringLiteral("0");
    } else {
        riga.quantita = conPunto(riga.quantita);
    }
    const double valore = importo(riga.quantita, prezzoUnitario);
    const auto seArticolo = [descrittiva](const QVariant& v) {
        return descrittiva ? QVariant() : v;
    };
    const QDate data = QDate::fromString(riga.data, QStringLiteral("dd/MM/yyyy"));
    const QDate molitura = QDate::fromString(pannello.dataMolitura, QStringLiteral("dd/MM/yyyy"));
    const QString stampato =
        statoStampatoRiga(riga.tipo, pannello.tipoDocCarico, pannello.tipoDocOlio);

    RigaHost r = nuovaRiga();
    r.imposta(QStringLiteral("prg_movimento"), riga.movimento)
        .imposta(QStringLiteral("prg_movimento_riga"), riga.riga)
        .imposta(QStringLiteral("cod_art"), seArticolo(riga.articolo))
        .imposta(QStringLiteral("prg_art"), seArticolo(1))
        .imposta(QStringLiteral("num_riga"), riga.riga)
        .imposta(QStringLiteral("ind_tiporiga"),
                 descrittiva ? QStringLiteral("D") : QStringLiteral("A"))
        .imposta(QStringLiteral("cod_dep_mov"), pannello.deposito)
        .imposta(QStringLiteral("cod_um_doc"), seArticolo(nulloSeVuoto(um)))
        .imposta(QStringLiteral("des_articolo_riga"), descrizione)
        .imposta(QStringLiteral("qta_merce"), riga.quantita)
        .imposta(QStringLiteral("prz_merce"), prezzoRiga)
        .imposta(QStringLiteral("val_merce_doc"), valore)
        .imposta(QStringLiteral("val_merce"), valore)
        .imposta(QStringLiteral("val_importo_doc"), valore)
        .imposta(QStringLiteral("cod_tipoomag"), carico.cod_tipoomag)
        .imposta(QStringLiteral("cod_iva"), seArticolo(nulloSeVuoto(iva)))
        .imposta(QStringLiteral("cod_cpartita"), seArticolo(nulloSeVuoto(conto)))
        .imposta(QStringLiteral("num_colli"),
                 addebitoSoci ? static_cast<int>(Molitura::numeroPannello(pannello.colli)) : 0)
        .imposta(QStringLiteral("des_campo_libero4"), cisternaMolitura(riga, pannello))
        .imposta(QStringLiteral("des_campo_libero6"), nulloSeVuoto(stampato))
        .imposta(QStringLiteral("val_campo_libero10"), oraConPunto(carico.oraCarico))
        .imposta(QStringLiteral("val_campo_libero11"), oraConPunto(pannello.oraMolitura))
        .imposta(QStringLiteral("dat_campo_libero12"),
                 carico.datCarico.isValid() ? QVariant(carico.datCarico) : QVariant())
        .imposta(QStringLiteral("dat_campo_libero13"),
                 molitura.isValid() ? QVariant(molitura) : QVariant())
        .imposta(QStringLiteral("flg_prezzo_con_iva"), addebitoSoci ? prezzoConIva : 0)
        .imposta(QStringLiteral("val_merce_nosp_doc"), valore)
        .imposta(QStringLiteral("cod_caumag"), *causaleRiga)
        .imposta(QStringLiteral("dat_doc"), data)
        .imposta(QStringLiteral("dat_movimento"), data)
        .imposta(QStringLiteral("cod_attivita_cont"), carico.cod_attivita_cont)
        .imposta(QStringLiteral("num_esercizio"), carico.num_esercizio)
        .imposta(QStringLiteral("cod_utente_cre"), QVariant())
        .imposta(QStringLiteral("dat_utente_cre"), data)
        .imposta(QStringLiteral("cod_utente_mod"), QVariant())
        .imposta(QStringLiteral("dat_utente_mod"), data);
    const auto scritto = r.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGR"));
    if (!scritto.ok()) {
        riportaScrittura(contesto, FormaRiporto::Sistema, kRoutineMovMagR, scritto.errore);
        return 1;
    }
    return 0;
}

} // namespace Molitura
