/*
 * Writes goods movement rows into MG_MOVMAGR, with one INSERT_MG_MOVMAGR for each kind of
 * document, told apart by namespace. Each of them turns its own input into a BaseRigaMovimento,
 * lets rigaMovimento spread it over the common columns, sets its special columns on the result and
 * inserts it. The imports that can meet an unknown article or VAT code first create the missing
 * master rows, because the movement row refers to them. Lookups go through the CacheLetture when
 * the caller gives one, else straight to the database. Messages and reports of all steps travel in
 * one EsitoScrittura.
 */
#include "hostdocs/ScritturaMG_MOVMAGR.h"

#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/TestoData.h"
#include "hostdb/Articoli.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/TipiDocumento.h"
#include "hostdocs/DateImport.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/Importo.h"
#include "hostdocs/RigaHost.h"
#include "hostdocs/ScritturaCA_IVA.h"
#include "hostdocs/ScritturaCA_UM.h"
#include "hostdocs/ScritturaMG_ARTBASE.h"
#include "hostdocs/ScritturaMG_ARTBASEUM.h"
#include "hostdocs/ScritturaMG_ARTICOLI.h"
#include "hostdocs/ScritturaMG_MOVMAGT.h"
#include "hostdocs/ScritturaPZ_PREZZIBASE.h"

#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"

#include <QDate>

#include <optional>

using ValoriHost::nulloSeVuoto;

namespace {

// Names the routine in the failure reports and in the texts of letturaFallita, whichever namespace
// the row came from.
const QString kRoutineMovMagR = QStringLiteral("INSERT_MG_MOVMAGR");

// The row as every writer inserts it: the base columns that every row gives, the columns
// that only some rows fill (Null or 0 unless the writer sets them), fixed values.
const ProfiloTabella& profiloMG_MOVMAGR() {
    // rigaMovimento fills the whole first group, so a column moved into or out of it must change
    // there too. The facoltative groups carry the default a row gets when its writer says nothing;
    // a writer with a value overrides it with imposta after rigaMovimento.
    static const ProfiloTabella profilo =
        ProfiloTabella("MG_MOVMAGR", 99)
            .dalChiamante({"prg_movimento",  "prg_movimento_riga", "cod_art",
                           "prg_art",        "num_riga",           "ind_tiporiga",
                           "cod_dep_mov",    "cod_um_doc",         "des_articolo_riga",
                           "qta_merce",      "prz_merce",          "val_merce_doc",
                           "val_merce",      "val_importo_doc",    "val_merce_nosp_doc",
                           "cod_iva",        "cod_cpartita",       "cod_caumag",
                           "dat_doc",        "dat_movimento",      "cod_attivita_cont",
                           "num_esercizio",  "cod_utente_cre",     "dat_utente_cre",
                           "cod_utente_mod", "dat_utente_mod"})
            .facoltative(QVariant(), {"ind_clifor_mov", "cod_clifor_mov", "cod_tipoomag",
                                      "des_campo_libero1", "des_campo_libero3", "des_campo_libero4",
                                      "des_campo_libero5", "des_campo_libero6",
                                      "dat_campo_libero12", "dat_campo_libero13", "cod_stato_doc"})
            .facoltative(0,
                         {"prc_sconto1", "prc_sconto2", "prc_sconto3", "prc_sconto4", "num_colli",
                          "val_campo_libero10", "val_campo_libero11", "qta_campo_libero14",
                          "qta_campo_libero15", "qta_campo_libero16", "flg_prezzo_con_iva",
                          "val_imp_provv", "prg_promozione", "prc_provvi", "prc_provvi_ca"})
            .fisse(1, {"mlt_unimis", "mlt_unimis_div"})
            .fisse(0, {"prc_magg1", "prc_magg2", "val_spese_rip_doc", "flg_statistiche",
                       "flg_st_schede", "flg_trasf", "prz_prezzo_acq", "val_campo_libero7",
                       "val_campo_libero8", "val_campo_libero9", "qta_campo_libero17",
                       "flg_spese_doc", "qta_prodotta_imp", "flg_art_ritenute", "qta_merce_comm",
                       "prz_contrib_doc", "val_contrib", "val_contrib_mag"})
            .fisse(QStringLiteral("I"), {"ind_stato_riga"});
    return profilo;
}

// What every movement row gives; what a writer leaves out is Null.
struct BaseRigaMovimento {
    // The writers fill this struct with designated initialisers, which C++ accepts only in the
    // order of declaration. A new field must therefore sit where the existing initialisers still
    // run in order, and needs a default for the writers that do not name it.
    qint32 movimento = 0;
    qint16 riga = 0; // prg_movimento_riga and num_riga
    QString tipoRiga{};
    QVariant articolo{}; // Null: a row without article, prg_art Null too (else 1)
    QVariant deposito{};
    QVariant um{};
    QVariant descrizione{};
    QVariant quantita{};
    QVariant prezzo{};
    QVariant valore{}; // goods value and amount, the four columns alike
    QVariant iva{};
    QVariant contropartita{};
    QVariant causale{};
    QVariant dataDocumento{};
    QVariant dataMovimento{}; // also the date of the creation and change stamps
    QVariant attivita{};
    QVariant esercizio{};
    QVariant utente{};  // creator and modifier; Null for the suite's own postings
    QVariant numRiga{}; // num_riga when it differs from prg_movimento_riga
};

// The row with its base columns; the caller sets the columns of its own on it.
RigaHost rigaMovimento(const BaseRigaMovimento& b) {
    // An unset numRiga makes both row numbers equal: riga 3 gives prg_movimento_riga 3 and
    // num_riga 3. The test for prg_art is isValid, not isEmpty, so an empty article text still
    // counts as an article and gets prg_art 1. Rows without an article must pass an invalid
    // QVariant.
    RigaHost riga(profiloMG_MOVMAGR());
    riga.imposta(QStringLiteral("prg_movimento"), b.movimento)
        .imposta(QStringLiteral("prg_movimento_riga"), b.riga)
        .imposta(QStringLiteral("num_riga"), b.numRiga.isValid() ? b.numRiga : QVariant(b.riga))
        .imposta(QStringLiteral("cod_art"), b.articolo)
        .imposta(QStringLiteral("prg_art"), b.articolo.isValid() ? QVariant(1) : QVariant())
        .imposta(QStringLiteral("ind_tiporiga"), b.tipoRiga)
        .imposta(QStringLiteral("cod_dep_mov"), b.deposito)
        .imposta(QStringLiteral("cod_um_doc"), b.um)
        .imposta(QStringLiteral("des_articolo_riga"), b.descrizione)
        .imposta(QStringLiteral("qta_merce"), b.quantita)
        .imposta(QStringLiteral("prz_merce"), b.prezzo);
    // The four amounts start out equal. Writers that keep a gross and a net amount set the
    // differing columns again on the returned row, so their imposta calls have to come after this
    // function.
    for (const char* valore :
         {"val_merce_doc", "val_merce", "val_importo_doc", "val_merce_nosp_doc"})
        riga.imposta(QString::fromLatin1(valore), b.valore);
    riga.imposta(QStringLiteral("cod_iva"), b.iva)
        .imposta(QStringLiteral("cod_cpartita"), b.contropartita)
        .imposta(QStringLiteral("cod_caumag"), b.causale)
        .imposta(QStringLiteral("dat_doc"), b.dataDocumento)
        .imposta(QStringLiteral("dat_movimento"), b.dataMovimento)
        .imposta(QStringLiteral("cod_attivita_cont"), b.attivita)
        .imposta(QStringLiteral("num_esercizio"), b.esercizio)
        .imposta(QStringLiteral("cod_utente_cre"), b.utente)
        .imposta(QStringLiteral("dat_utente_cre"), b.dataMovimento)
        .imposta(QStringLiteral("cod_utente_mod"), b.utente)
        .imposta(QStringLiteral("dat_utente_mod"), b.dataMovimento);
    return riga;
}

// The row of an imported document: dated on it, activity "01", the year of the date unless the
// writer gives it.
RigaHost rigaImportata(BaseRigaMovimento base, const QDate& data, const QString& utente) {
    // base is a copy, so the caller's struct stays as it was. Document date, movement date,
    // activity and user are overwritten here whatever the caller put in them; the year is the one
    // field of these that the caller can decide.
    base.dataDocumento = data;
    base.dataMovimento = data;
    base.attivita = QStringLiteral("01");
    if (!base.esercizio.isValid())
        base.esercizio = data.year();
    base.utente = utente;
    return rigaMovimento(base);
}

// Inserts the row; a failure comes back unshown, in the report form of the caller.
EsitoScrittura scriviRigaMovimento(const ContestoHost& contesto, const RigaHost& riga,
                                   FormaRiporto forma) {
    // The error is turned into an EsitoScrittura and not shown, so that the caller can add it to
    // the reports already gathered and show them together.
    const auto scritto = riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGR"));
    if (!scritto.ok())
        return scritturaNonRiuscita(forma, kRoutineMovMagR, scritto.errore);
    return {};
}

// An attribute of the article, through the cache when there is one: "" when missing, nullopt
// after a read error (reported by the reader).
std::optional<QString> articolo(const ContestoHost& contesto, CacheLetture* cache,
                                const QString& codice, qint16 selettore) {
    // Missing and unreadable are kept apart on purpose: a missing value becomes an empty text and
    // the row goes on without it, while nullopt makes the callers give up the row. Treating an
    // error as empty would write rows with lost units or accounts.
    const Lettura<QVariant> letto = cache ? cache->Leggi_MG_ArtBase(codice, selettore)
                                          : Leggi_MG_ArtBase(contesto, codice, selettore);
    if (letto.errore())
        return std::nullopt;
    return letto.trovato() ? letto.valore.toString() : QString();
}

// The causal of a document type, with the same rule as articolo: an unknown type gives an empty
// text and the row is still written, a read error gives nullopt and stops it.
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

// Description, unit, VAT code and revenue account of an article. All five reads are made before
// the test, and one failure among them is enough to refuse the whole set, so the caller gets no
// half-filled values.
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
    // The extended description wins and the short one is the fallback. The special characters are
    // then removed in place, from this copy.
    dati.descrizione = estesa->isEmpty() ? *breve : *estesa;
    Elimina_Car_Speciali(dati.descrizione);
    dati.um = um->trimmed();
    // A code given by the document is taken as it stands. The article's own is cut to three
    // characters and trimmed, so "22   " becomes "22".
    dati.iva = ivaData.isEmpty() ? iva->left(3).trimmed() : ivaData;
    dati.conto = conto->trimmed();
    return dati;
}

} // namespace

namespace InteressiMora {

// A row of type 1 takes its description, unit, VAT code and account from the article; any other
// type becomes a text row with no article and zero amounts. dati is changed on the way: Quantita
// goes to dot form, and a text row also gets Tipo_Riga 0 and Quantita "0".
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Movimento& dati,
                                 CacheLetture* cache) {
    const auto causaleTipo = causale(contesto, cache, dati.Cod_Tipodoc);
    // Salta 1 with no text: the reader has already shown its error, and a message here would show
    // it twice.
    if (!causaleTipo)
        return {1};
    const bool rigaArticolo = dati.Tipo_Riga == 1;
    QString prezzo;
    DatiArticolo valori;
    if (rigaArticolo) {
        const auto letti = datiArticolo(contesto, cache, dati.Cod_Art, dati.Cod_Iva);
        if (!letti)
            return {1};
        valori = *letti;
        // The price is worked on in a local copy, so dati.Prezzo keeps the caller's text while
        // Quantita does not.
        prezzo = dati.Prezzo.isEmpty() ? QStringLiteral("0") : dati.Prezzo;
    } else {
        valori.descrizione = dati.Descrizione;
        dati.Tipo_Riga = 0;
        dati.Quantita = QStringLiteral("0");
        prezzo = QStringLiteral("0");
    }
    Converte_Virgola_in_Punto(dati.Quantita);
    Converte_Virgola_in_Punto(prezzo);
    const QDate data = QDate::fromString(dati.Data_Doc, QStringLiteral("dd/MM/yyyy"));
    // Gives Null for a text row. For the article this also makes rigaMovimento leave prg_art Null.
    const auto seArticolo = [rigaArticolo](const QVariant& v) {
        return rigaArticolo ? v : QVariant();
    };
    // The year is the last four characters of the date text, so Data_Doc must end with it:
    // "31/12/2024" gives "2024". No user is named, which leaves both user columns Null while the
    // two stamp dates take the document date.
    const RigaHost riga = rigaMovimento({
        .movimento = dati.Prg_Movimento,
        .riga = dati.Num_Riga,
        .tipoRiga = rigaArticolo ? QStringLiteral("A") : QStringLiteral("D"),
        .articolo = seArticolo(dati.Cod_Art),
        .deposito = dati.Deposito,
        .um = seArticolo(valori.um),
        .descrizione = valori.descrizione,
        .quantita = dati.Quantita,
        .prezzo = prezzo,
        .valore = importo(dati.Quantita, prezzo),
        .iva = seArticolo(valori.iva),
        .contropartita = seArticolo(valori.conto),
        .causale = *causaleTipo,
        .dataDocumento = data,
        .dataMovimento = data,
        .attivita = dati.Attivita,
        .esercizio = dati.Data_Doc.right(4),
    });
    return scriviRigaMovimento(contesto, riga, FormaRiporto::Sistema);
}

} // namespace InteressiMora

namespace {

// The unit given to consortium and web articles, and to archive rows that bring none.
// completaArticolo expects it in CA_UM and does not create it.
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

// The row refused with msg, keeping the reports left so far.
EsitoScrittura rifiutata(const EsitoScrittura& finora, QString msg) {
    // Builds a fresh result from msg and takes over only the reports of finora. Its Msg is
    // dropped, so a caller that wants to keep the text gathered so far must pass it in as msg.
    return EsitoScrittura(1, std::move(msg)).conRiporti(finora);
}

// Keeps what a master-data writer left to show; true when it wrote its row.
bool tieniRiporti(EsitoScrittura& esito, const EsitoScrittura& scritto) {
    // The reports are taken over before the outcome is looked at, so those of a refused row are
    // kept too. The text in scritto.Msg is not handled here; the caller adds it or builds its own.
    esito.conRiporti(scritto);
    return scritto.Salta == 0;
}

// Joins messages with one space: "A" and "B" give "A B". An empty text changes nothing, so
// successful steps leave no stray spaces.
void aggiungi(QString& msg, const QString& testo) {
    if (testo.isEmpty())
        return;
    msg = msg.isEmpty() ? testo : msg + u' ' + testo;
}

// Takes the text by value because the conversion changes it in place; the caller's price keeps its
// comma. "12,50" gives 12.5, and a text that is no number gives 0.
double prezzoNumero(QString prezzo) {
    return Converte_Virgola_in_Punto(prezzo).toDouble();
}

// A new article: its master rows, stopping at the first that is refused, and its price, whose
// refusal stops the row only when prezzoRichiesto (else it is reported). False when the row must
// not be written.
bool creaArticolo(const ContestoHost& contesto, const Dati_Riga_Consorzio& d, const QString& iva,
                  bool prezzoRichiesto, EsitoScrittura& esito) {
    // The base row goes first and the price last, since variant, unit row and price all belong to
    // the article it creates. Rows written before a refusal are not taken back here; they remain
    // part of the caller's posting, which has to decide on them.
    const EsitoScrittura base = ImportConsorzio::INSERT_MG_ARTBASE(
        contesto, iva, d.Cod_Art, kUnitaConsorzio, d.Descrizione, d.Conto);
    if (!tieniRiporti(esito, base)) {
        // Two texts are joined, the reason given by the writer and the table that refused, as in
        // "reason- La Anagrafica dell'articolo ...".
        esito = rifiutata(esito, base.Msg + QStringLiteral("- ") +
                                     anagraficaNonImportabile(d.Cod_Art, "MG_ARTBASE"));
        return false;
    }
    // A base row that was written can still bring a text, and it is added so that the user sees it
    // although the row goes on.
    aggiungi(esito.Msg, base.Msg);
    if (!tieniRiporti(esito,
                      ImportConsorzio::INSERT_MG_ARTICOLI(contesto, d.Cod_Art, d.Descrizione))) {
        esito =
            rifiutata(esito, anagraficaNonImportabile(d.Cod_Art, QStringLiteral("MG_ARTICOLI")));
        return false;
    }
    if (!tieniRiporti(esito,
                      ImportConsorzio::INSERT_MG_ARTBASEUM(contesto, d.Cod_Art, kUnitaConsorzio))) {
        esito =
            rifiutata(esito, anagraficaNonImportabile(d.Cod_Art, QStringLiteral("MG_ARTBASEUM")));
        return false;
    }
    if (!tieniRiporti(esito, ImportConsorzio::INSERT_PZ_PREZZIBASE(contesto, prezzoNumero(d.Prezzo),
                                                                   d.Cod_Art, d.Listino))) {
        // The consortium import passes false and gets a warning beside its movement row; the web
        // import passes true and loses the row when the price cannot be stored.
        if (prezzoRichiesto) {
            esito = rifiutata(esito, prezzoNonImportabile(d.Cod_Art));
            return false;
        }
        aggiungi(esito.Msg, prezzoNonImportabile(d.Cod_Art));
    }
    return true;
}

// The readers also hand back a main-unit flag and two multipliers. They are received and dropped,
// as the callers only need to know whether the unit row is there, missing or unreadable.
qint16 unitaArticolo(const ContestoHost& contesto, CacheLetture* cache, const QString& articolo,
                     const QString& um) {
    qint16 principale = 0;
    QString moltiplicatore;
    QString divisore;
    return cache ? cache->Leggi_MG_ARTBASEUM(articolo, um, principale, moltiplicatore, divisore)
                 : Leggi_MG_ARTBASEUM(contesto, articolo, um, principale, moltiplicatore, divisore);
}

// The article's unit row, made by crea when missing: "" when it is there, else the message of
// what failed. What crea leaves to show goes to esito.
QString unitaDellArticolo(const ContestoHost& contesto, CacheLetture* cache,
                          const QString& articolo, const QString& um,
                          EsitoScrittura (*crea)(const ContestoHost&, const QString&,
                                                 const QString&),
                          EsitoScrittura& esito) {
    // crea is a pointer because each import has its own INSERT_MG_ARTBASEUM, all with the same
    // parameters. An error on the read returns before crea can run, so a row that might exist is
    // not inserted again.
    const qint16 rigaUm = unitaArticolo(contesto, cache, articolo, um);
    if (rigaUm == Esito::kErroreDb)
        return letturaFallita(QStringLiteral("MG_ARTBASEUM"));
    // The order of the two tests matters: crea runs only when the row was not found, and its
    // outcome decides whether there is a message.
    if (rigaUm != Esito::kTrovato && !tieniRiporti(esito, crea(contesto, articolo, um)))
        return QStringLiteral("La Unità di misura <") + um + QStringLiteral("> dell'articolo <") +
               articolo + QStringLiteral("> non è importabile in MG_ARTBASEUM");
    return {};
}

// The article's description, unit, sales VAT code and revenue account replace the row's, each
// when not Null. False after a read error.
bool valoriArticolo(const ContestoHost& contesto, CacheLetture* cache, Dati_Riga_Consorzio& d,
                    QString& um) {
    // Without a cache the reader writes straight into the fields passed to it. With a cache the
    // whole article row is at hand and the same four columns are picked from it below, so a column
    // added to one path must be added to the other.
    if (!cache)
        return LettureImport::Leggi_MG_ARTBASE(contesto, d.Cod_Art, d.Descrizione, um, d.Cod_Iva,
                                               d.Conto) != Esito::kErroreDb;
    const auto riga = cache->rigaMG_ARTBASE(d.Cod_Art);
    // The cached read does not show its own error, so it is reported here under the name of the
    // reader it stands for.
    if (!riga.ok()) {
        ValoriHost::riporta(contesto, QStringLiteral("Leggi_MG_ARTBASE"), riga.errore);
        return false;
    }
    // No base row is not an error: the values that came with the document stay as they are.
    if (!riga.valore)
        return true;
    // Null leaves the document's value alone, but an empty text that is not Null replaces it. An
    // article with an empty VAT code therefore empties d.Cod_Iva, and codiceIva then has nothing
    // to check.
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
                      QString& um, EsitoScrittura& esito) {
    // Runs from what the row cannot do without to what it merely takes over: the unit, the
    // article's unit row, the price, the article's own values. The unit is not created when
    // missing, unlike in the archive and invoice imports.
    const qint16 unita = cache ? cache->Leggi_CA_UM(kUnitaConsorzio)
                               : LettureImport::Leggi_CA_UM(contesto, kUnitaConsorzio);
    if (unita != Esito::kTrovato) {
        // The whole result is replaced here, which loses nothing because this is the first step to
        // write into esito.
        esito = {
            1, unita == Esito::kErroreDb
                   ? letturaFallita(QStringLiteral("CA_UM"))
                   : QStringLiteral("Non è stato possibile caricare in CA_UM l'unità di misura <") +
                         kUnitaConsorzio + u'>'};
        return false;
    }
    // The text returned serves both as the test and as the message: empty means the unit row is
    // there or was just made.
    if (const QString manca = unitaDellArticolo(contesto, cache, d.Cod_Art, kUnitaConsorzio,
                                                &ImportConsorzio::INSERT_MG_ARTBASEUM, esito);
        !manca.isEmpty()) {
        esito = rifiutata(esito, manca);
        return false;
    }
    const Lettura<QString> base =
        cache ? cache->Leggi_PZ_PREZZIBASE(d.Cod_Art, d.Listino, QStringLiteral("000"), 0)
              : Leggi_PZ_PREZZIBASE(contesto, d.Cod_Art, d.Listino, QStringLiteral("000"), 0);
    if (base.errore()) {
        esito = rifiutata(esito, letturaFallita(QStringLiteral("PZ_PREZZIBASE")));
        return false;
    }
    // A stored price overrides the one in the document. A document at 12.00 for an article listed
    // at 10.00 is written at 10.00. A stored price of 0 gives a warning and the row still goes on.
    if (base.trovato()) {
        d.Prezzo = base.valore.trimmed();
        if (prezzoNumero(d.Prezzo) == 0)
            aggiungi(esito.Msg, QStringLiteral("Attenzione Il Prezzo dell'articolo <") + d.Cod_Art +
                                    QStringLiteral("> è uguale a 0"));
    } else if (!tieniRiporti(esito, ImportConsorzio::INSERT_PZ_PREZZIBASE(
                                        contesto, prezzoNumero(d.Prezzo), d.Cod_Art, d.Listino))) {
        // Reached when no price was stored and the document's own could not be saved as the base
        // price. Here the row is refused, whatever the import, while creaArticolo lets its caller
        // choose.
        esito = rifiutata(esito, prezzoNonImportabile(d.Cod_Art));
        return false;
    }
    // Comes last because it overwrites fields of d and um. The steps above work with the unit of
    // the import, not with the article's own.
    if (!valoriArticolo(contesto, cache, d, um)) {
        esito = rifiutata(esito, letturaFallita(QStringLiteral("MG_ARTBASE")));
        return false;
    }
    return true;
}

// The VAT code of a row in CA_IVA, created when missing: what the creation gave (nothing when
// the code was there); nullopt when it could not be read (its reader has reported it).
std::optional<EsitoScrittura> ivaDellaRiga(const ContestoHost& contesto, const QString& iva,
                                           FormaRiporto forma, CacheLetture* cache = nullptr) {
    // The result has three states for the caller to tell apart: nullopt for a failed read, an
    // empty outcome for a code already there, and the outcome of the creation, which can itself be
    // a refusal.
    const Lettura<QString> letto =
        cache ? cache->Leggi_CA_IVA(0, iva, 1) : Leggi_CA_IVA(contesto, 0, iva, 1);
    if (letto.errore())
        return std::nullopt;
    if (letto.trovato())
        return EsitoScrittura();
    return creaCodiceIvaDellaRiga(contesto, forma, iva);
}

// The row's VAT code in CA_IVA, created when missing. False when it could not be.
bool codiceIva(const ContestoHost& contesto, CacheLetture* cache, const Dati_Riga_Consorzio& d,
               EsitoScrittura& esito) {
    // A row without a VAT code passes and is later written with Null in cod_iva.
    if (d.Cod_Iva.isEmpty())
        return true;
    const auto creato = ivaDellaRiga(contesto, d.Cod_Iva, FormaRiporto::Sistema, cache);
    if (creato)
        esito.conRiporti(*creato);
    // A failed read has no outcome of its own, so it is turned into Salta 1 with a read message.
    // The text is added to what the article steps left, and the caller can return esito as it is
    // when this gives false.
    esito.Salta = creato ? creato->Salta : 1;
    aggiungi(esito.Msg, creato ? creato->Msg : letturaFallita(QStringLiteral("CA_IVA")));
    return esito.Salta == 0;
}

// The movement row of a consortium or web DDT line once its article and VAT code are in place:
// the price in dot form, the causal of its document type, the text extended by aggiunta.
EsitoScrittura scriviRigaConsorzio(const ContestoHost& contesto, CacheLetture* cache,
                                   Dati_Riga_Consorzio& dati, const QString& tipoRiga,
                                   const QVariant& articolo, const QVariant& um,
                                   const QString& aggiunta, const EsitoScrittura& esito) {
    // dati is changed for the caller as well: the price stays in dot form and the description
    // keeps aggiunta. Calling this twice on the same dati would add the text twice.
    Converte_Virgola_in_Punto(dati.Prezzo);
    const auto causaleTipo = causale(contesto, cache, dati.Cod_Tipodoc);
    if (!causaleTipo)
        return rifiutata(esito, letturaFallita(QStringLiteral("MG_TIPODOC")));
    // Placed after the causal has been read, so a failure there leaves the description untouched.
    dati.Descrizione += aggiunta;
    // The year comes from the document's Anno, so rigaImportata does not derive it from the date.
    // Empty VAT code and account become Null instead of empty texts.
    const BaseRigaMovimento base{
        .movimento = dati.Prg_Movimento,
        .riga = dati.Num_Riga,
        .tipoRiga = tipoRiga,
        .articolo = articolo,
        .deposito = QStringLiteral("000"),
        .um = um,
        .descrizione = dati.Descrizione,
        .quantita = dati.Quantita,
        .prezzo = dati.Prezzo,
        .valore = importo(dati.Quantita, dati.Prezzo),
        .iva = nulloSeVuoto(dati.Cod_Iva),
        .contropartita = nulloSeVuoto(dati.Conto),
        .causale = *causaleTipo,
        .esercizio = dati.Anno,
    };
    const RigaHost riga = rigaImportata(base, dati.Data, QStringLiteral("Uxem"));
    const EsitoScrittura scritto = scriviRigaMovimento(contesto, riga, FormaRiporto::Import);
    // The reports of the earlier steps come first, then the one of this insert, in the order in
    // which things happened.
    if (scritto.Salta != 0)
        return rifiutata(esito, scritto.Msg).conRiporti(scritto);
    return esito;
}

} // namespace

namespace ImportConsorzio {

// An article code of "D" marks a text row. For any other code the article must be known or be
// created first, then its VAT code, and only then is the movement row written. dati is both input
// and output: price, description, VAT code and account can come back with the article's values.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Consorzio& dati,
                                 const QString& ivaParametri, CacheLetture* cache) {
    EsitoScrittura esito;
    const bool rigaArticolo = dati.Cod_Art != QLatin1String("D");
    QString um;
    if (rigaArticolo) {
        um = kUnitaConsorzio;
        const qint16 presente = cache ? cache->Leggi_MG_ARTICOLI(dati.Cod_Art)
                                      : LettureImport::Leggi_MG_ARTICOLI(contesto, dati.Cod_Art);
        if (presente == Esito::kErroreDb)
            return {1, letturaFallita(QStringLiteral("MG_ARTICOLI"))};
        // Known and new articles take different ways: a known one is completed and gives its
        // values to the row, a new one is created from the row's values, with ivaParametri as its
        // VAT code. A missing price does not stop a new article here, because of the false.
        const bool fatto = presente == Esito::kTrovato
                               ? completaArticolo(contesto, cache, dati, um, esito)
                               : creaArticolo(contesto, dati, ivaParametri, false, esito);
        if (!fatto || !codiceIva(contesto, cache, dati, esito))
            return esito;
    } else {
        // The code "D" is a marker and no article, so it must not reach cod_art. VAT code and
        // account are emptied as well, which makes them Null in the row, and the amounts go to 0
        // whatever the document said.
        dati.Cod_Art.clear();
        dati.Cod_Iva.clear();
        dati.Conto.clear();
        dati.Quantita = QStringLiteral("0");
        dati.Prezzo = QStringLiteral("0");
    }
    // An invalid QVariant, not an empty text, so that prg_art becomes Null along with cod_art.
    const QVariant articolo = rigaArticolo ? QVariant(dati.Cod_Art) : QVariant();
    return scriviRigaConsorzio(contesto, cache, dati,
                               rigaArticolo ? QStringLiteral("A") : QStringLiteral("D"), articolo,
                               rigaArticolo ? QVariant(um) : QVariant(), QString(), esito);
}

} // namespace ImportConsorzio

namespace {

// The kind of an archive row from its article code, case counting.
QString tipoRigaArchivio(const QString& codice) {
    // Only the lower-case letters are markers: "d" gives a D row, while "D" matches none of the
    // tests and is treated as an article of that code.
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
    // A new article gets its base, variant and unit rows and the function ends there. A known one
    // only needs its unit in CA_UM and its own unit row, and both are added when missing.
    const qint16 presente = cache ? cache->Leggi_MG_ARTICOLI(codice)
                                  : LettureImport::Leggi_MG_ARTICOLI(contesto, codice);
    if (presente == Esito::kErroreDb) {
        esito = {1, letturaFallita(QStringLiteral("MG_ARTICOLI"))};
        return false;
    }
    if (presente != Esito::kTrovato) {
        const EsitoScrittura base = ImportArchivio::INSERT_MG_ARTBASE(
            contesto, codice, um, RigaArticoloArchivio{riga.descrizione, riga.codiceIva});
        // Set before the outcome is tested, so that the refusal below can extend it and a written
        // row still passes on whatever text came with it.
        esito.Msg = base.Msg;
        if (!tieniRiporti(esito, base)) {
            esito.Salta = 1;
            esito.Msg += QStringLiteral("- ") + anagraficaNonImportabile(codice, "MG_ARTBASE");
            return false;
        }
        if (!tieniRiporti(esito,
                          ImportArchivio::INSERT_MG_ARTICOLI(contesto, codice, riga.descrizione))) {
            esito =
                rifiutata(esito, anagraficaNonImportabile(codice, QStringLiteral("MG_ARTICOLI")));
            return false;
        }
        if (!tieniRiporti(esito, ImportArchivio::INSERT_MG_ARTBASEUM(contesto, codice, um))) {
            esito =
                rifiutata(esito, anagraficaNonImportabile(codice, QStringLiteral("MG_ARTBASEUM")));
            return false;
        }
        return true;
    }
    // The unit has to be settled before the article's unit row, which refers to it.
    const qint16 unita = cache ? cache->Leggi_CA_UM(um) : LettureImport::Leggi_CA_UM(contesto, um);
    if (unita == Esito::kErroreDb) {
        esito = rifiutata(esito, letturaFallita(QStringLiteral("CA_UM")));
        return false;
    }
    // Creation is tried only when the unit was not found; the read error has already returned
    // above, so it cannot be taken for a missing unit.
    if (unita != Esito::kTrovato &&
        !tieniRiporti(esito, ImportArchivio::INSERT_CA_UM(contesto, um))) {
        esito = rifiutata(
            esito, QStringLiteral("Non è stato possibile caricare in CA_UM l'unità di misura <") +
                       um + u'>');
        return false;
    }
    if (const QString manca = unitaDellArticolo(contesto, cache, codice, um,
                                                &ImportArchivio::INSERT_MG_ARTBASEUM, esito);
        !manca.isEmpty()) {
        esito = rifiutata(esito, manca);
        return false;
    }
    return true;
}

} // namespace

namespace ImportArchivio {

// Writes one archive line as row Rig of movement Mov. Cleaning and row type come first, then the
// master rows of an article, the VAT code and the revenue account, so that the insert finds all it
// refers to. riga is not changed; the cleaned texts live in locals.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, qint32 Mov, qint16 Rig,
                                 const RigaArchivio& riga, const ParametriRigheArchivio& parametri,
                                 CacheLetture* cache) {
    EsitoScrittura esito;
    // The first two characters of the field are skipped and the next thirteen are the code:
    // "01ABC123" gives "ABC123", and "01d" gives "d", a text row.
    const QString codice = riga.codiceArticolo.mid(2, 13).trimmed();
    const QString tipo = tipoRigaArchivio(codice);
    // testo is a working copy for the cleaning function and is used again for the unit; the
    // cleaned results are the values returned.
    QString testo = riga.descrizione.trimmed();
    const QString descrizione = Elimina_Car_Speciali_Tz(testo);
    testo = riga.um.trimmed();
    QString um = Elimina_Car_Speciali_Tz(testo);
    // Rows coded k, d or f may stay without a unit. All others, including those coded m, fall back
    // to the default one.
    if (um.isEmpty() && codice != QLatin1String("k") && codice != QLatin1String("d") &&
        codice != QLatin1String("f"))
        um = kUnitaConsorzio;
    const bool rigaArticolo = tipo == QLatin1String("A");
    // Carries the cleaned description to the master rows, so that article and movement show the
    // same text.
    RigaArchivio pulita = riga;
    pulita.descrizione = descrizione;
    if (rigaArticolo && !anagraficaArchivio(contesto, cache, codice, um, pulita, esito))
        return esito;

    // The discounts apply one after the other, not added up, and the rounding comes once at the
    // end. Quantity 10 at 5.00 with 10 and 5 per cent: 50 x 0.90 x 0.95 = 42.75.
    const double valore = Arrotonda_Due_Decimali(
        riga.quantita * riga.prezzo * (1 - riga.sconto1 / 100) * (1 - riga.sconto2 / 100));
    QString iva = QString::number(riga.codiceIva);
    QString omaggio;
    // Only codes of three digits go through Controllo_C_IVA, which is handed iva and omaggio to
    // set: 22 keeps its text, 122 is looked up. This must come before the test on "0" and the
    // check in CA_IVA, since both work on the resulting code.
    if (iva.size() == 3 && LettureImport::Controllo_C_IVA(contesto, QString::number(riga.codiceIva),
                                                          iva, omaggio) == Esito::kErroreDb)
        return rifiutata(esito, letturaFallita(QStringLiteral("MG_TIPOOMAG")));
    // A code of 0 means no VAT code. Left as "0" it would be looked up in CA_IVA and created
    // there.
    if (iva == QLatin1String("0"))
        iva.clear();
    if (!iva.isEmpty()) {
        const auto creato = ivaDellaRiga(contesto, iva, FormaRiporto::Import, cache);
        if (!creato)
            return rifiutata(esito, letturaFallita(QStringLiteral("CA_IVA")));
        aggiungi(esito.Msg, creato->Msg);
        // esito.Msg already holds the creation's text, and rifiutata drops the old Msg, so it is
        // passed back in to survive.
        if (!tieniRiporti(esito, *creato))
            return rifiutata(esito, esito.Msg);
    }
    // The first character of the class picks the revenue account when it is a digit: "3B" takes
    // entry 3. An empty class or a letter takes entry 0. at() checks the range, so the list needs
    // an entry for each digit that can occur.
    const QChar classe = riga.classeRicavo.isEmpty() ? QChar() : riga.classeRicavo.at(0);
    const int indiceConto = classe.isDigit() ? classe.digitValue() : 0;
    const QString conto = parametri.contiRicavo.at(std::size_t(indiceConto)).trimmed();
    const auto causaleTipo = causale(contesto, cache, parametri.tipoDoc);
    if (!causaleTipo)
        return rifiutata(esito, letturaFallita(QStringLiteral("MG_TIPODOC")));
    const QDate data = dataDdtArchivio(parametri.dataDdt);
    // No year is given, so rigaImportata takes it from the date of the DDT. The amount is already
    // net of both discounts and goes into the four amount columns alike.
    const BaseRigaMovimento base{
        .movimento = Mov,
        .riga = Rig,
        .tipoRiga = tipo,
        .articolo = rigaArticolo ? QVariant(codice) : QVariant(),
        .deposito = parametri.deposito,
        .um = nulloSeVuoto(um),
        .descrizione = descrizione,
        .quantita = riga.quantita,
        .prezzo = riga.prezzo,
        .valore = valore,
        .iva = nulloSeVuoto(iva),
        .contropartita = nulloSeVuoto(conto),
        .causale = *causaleTipo,
    };
    // The discounts are stored for information beside the net amount and must not be applied to it
    // again. omaggio is empty, and so Null, unless the VAT lookup set it.
    RigaHost scritta = rigaImportata(base, data, QStringLiteral("Uxem"));
    scritta.imposta(QStringLiteral("prc_sconto1"), riga.sconto1)
        .imposta(QStringLiteral("prc_sconto2"), riga.sconto2)
        .imposta(QStringLiteral("cod_tipoomag"), nulloSeVuoto(omaggio))
        .imposta(QStringLiteral("num_colli"), riga.colli)
        .imposta(QStringLiteral("des_campo_libero4"), nulloSeVuoto(riga.testoB.trimmed()))
        .imposta(QStringLiteral("des_campo_libero5"), nulloSeVuoto(riga.testoA.trimmed()));
    const EsitoScrittura scritto = scriviRigaMovimento(contesto, scritta, FormaRiporto::Import);
    if (scritto.Salta != 0)
        return rifiutata(esito, scritto.Msg).conRiporti(scritto);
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
    // The first two discounts are applied together and rounded once, the third on the rounded
    // result. 100.00 with 10, 5 and 2 gives 85.50 and then 83.79. With 0, 5 and 0 the amount stays
    // 100.00.
    Importo netto = importo;
    if (sconto1 != 0)
        netto = Importo::arrotondato(netto.valore() * (1 - sconto1 / 100) * (1 - sconto2 / 100));
    if (sconto3 != 0)
        netto = Importo::arrotondato(netto.valore() * (1 - sconto3 / 100));
    return netto;
}

// The master rows of an invoice's article line and its revenue account. False when the row
// must not be written (esito's message then says why); what the writers leave to show goes to
// esito.
bool anagraficaFattura(const ContestoHost& contesto, CacheLetture* cache, const RigaFattura& riga,
                       QString& conto, EsitoScrittura& esito) {
    // msg is a reference to esito.Msg, so each assignment below replaces the text that goes back.
    // Salta is left alone: on false the caller builds the refusal from this text.
    QString& msg = esito.Msg;
    const QString& codice = riga.codiceArticolo;
    const QString& um = riga.um;
    const qint16 presente = cache ? cache->Leggi_MG_ARTICOLI(codice)
                                  : LettureImport::Leggi_MG_ARTICOLI(contesto, codice);
    if (presente == Esito::kErroreDb) {
        msg = letturaFallita(QStringLiteral("MG_ARTICOLI"));
        return false;
    }
    // For a new article conto keeps the account of the invoice line; the article has only just
    // been created from that same line and has no account of its own to prefer.
    if (presente != Esito::kTrovato) {
        const EsitoScrittura base = ImportFatture::INSERT_MG_ARTBASE(
            contesto,
            RigaArticoloFattura{codice, riga.tipoRiga, um, riga.descrizione, riga.codiceIva});
        if (!tieniRiporti(esito, base)) {
            msg = base.Msg + QStringLiteral("- ") + anagraficaNonImportabile(codice, "MG_ARTBASE");
            return false;
        }
        if (!tieniRiporti(esito,
                          ImportFatture::INSERT_MG_ARTICOLI(contesto, codice, riga.descrizione))) {
            msg = anagraficaNonImportabile(codice, QStringLiteral("MG_ARTICOLI"));
            return false;
        }
        if (!tieniRiporti(esito, ImportFatture::INSERT_MG_ARTBASEUM(contesto, codice, um))) {
            msg = anagraficaNonImportabile(codice, QStringLiteral("MG_ARTBASEUM"));
            return false;
        }
        return true;
    }
    const qint16 unita = cache ? cache->Leggi_CA_UM(um) : LettureImport::Leggi_CA_UM(contesto, um);
    if (unita == Esito::kErroreDb) {
        msg = letturaFallita(QStringLiteral("CA_UM"));
        return false;
    }
    if (unita != Esito::kTrovato) {
        // The unit is created before the article's unit row, which needs it. When this is refused,
        // the writer's own text goes in front of the general one.
        const EsitoScrittura creata = ImportFatture::INSERT_CA_UM(contesto, um);
        if (!tieniRiporti(esito, creata)) {
            msg = creata.Msg +
                  QStringLiteral("Non è stato possibile caricare in CA_UM l'unità di misura <") +
                  um + u'>';
            return false;
        }
    }
    // An empty result both clears msg and means success, so the same variable tells whether to go
    // on.
    msg =
        unitaDellArticolo(contesto, cache, codice, um, &ImportFatture::INSERT_MG_ARTBASEUM, esito);
    if (!msg.isEmpty())
        return false;
    const auto contoArticolo = articolo(contesto, cache, codice, 15);
    if (!contoArticolo) {
        msg = letturaFallita(QStringLiteral("MG_ARTBASE"));
        return false;
    }
    // The article's account wins over the one on the invoice line when it is not blank. conto is
    // changed for the caller, which uses it in the summary of accounts and in the row.
    if (!contoArticolo->trimmed().isEmpty())
        conto = contoArticolo->trimmed();
    return true;
}

} // namespace

namespace ImportFatture {

// Amount, head discounts and date are checked before the first write, so a line with an unreadable
// value leaves no master rows behind. After that come the master rows, the causal, the VAT code,
// the summary of accounts and last the movement row.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QString& Cod_Doc, qint32 Mov,
                                 qint16 Prg_Riga, qint16 Promo, const RigaFattura& riga,
                                 const ParametriRigheFattura& parametri,
                                 Riepilogo_Contropartite& riepilogo, CacheLetture* cache) {
    // Gives refused values the same report form as a database error, so that the caller shows both
    // in one way.
    const auto errore = [](const DbError& e) {
        return scritturaNonRiuscita(FormaRiporto::Import, kRoutineMovMagR, e);
    };
    const std::optional<Importo> importoRiga = Importo::daTesto(riga.importo);
    if (!importoRiga)
        return errore(valoreNonValido(QStringLiteral("importo"), riga.importo));
    std::array<double, 3> sconti{};
    for (std::size_t i = 0; i < sconti.size(); ++i) {
        // All three are read before any is used; the first unreadable text ends the line and is
        // named in the report.
        const auto sconto = percentuale(parametri.scontiTestata.at(i));
        if (!sconto)
            return errore(valoreNonValido(QStringLiteral("sconto"), parametri.scontiTestata.at(i)));
        sconti.at(i) = *sconto;
    }
    // The amount before discounts is kept beside the net one, because the summary and two columns
    // of the row need it.
    const Importo netto = nettoRiga(*importoRiga, sconti[0], sconti[1], sconti[2]);
    const QDate data = dataTestoImport(riga.data);
    // Tested here because the date also gives the year of the row in rigaImportata.
    if (!data.isValid())
        return errore(valoreNonValido(QStringLiteral("data"), riga.data));

    EsitoScrittura esito;
    QString conto = riga.conto.trimmed();
    const bool rigaArticolo = riga.tipoRiga == QLatin1String("A");
    // rifiutata keeps only the reports, so the message set by anagraficaFattura is handed over
    // explicitly.
    if (rigaArticolo && !anagraficaFattura(contesto, cache, riga, conto, esito))
        return rifiutata(esito, esito.Msg);

    const auto causaleTipo = causale(contesto, cache, Cod_Doc);
    if (!causaleTipo)
        return rifiutata(esito, letturaFallita(QStringLiteral("MG_TIPODOC")));

    const QString iva = riga.codiceIva.trimmed();
    if (!iva.isEmpty()) {
        const auto creato = ivaDellaRiga(contesto, iva, FormaRiporto::Import, cache);
        if (!creato)
            return rifiutata(esito, letturaFallita(QStringLiteral("CA_IVA")));
        aggiungi(esito.Msg, creato->Msg);
        if (!tieniRiporti(esito, *creato))
            return rifiutata(esito, esito.Msg);
    }
    // Needs the final account, hence after anagraficaFattura, which may have replaced it. The
    // amount added is the one before head discounts. aggiungi gives false when the summary has no
    // room, and the line is then refused before its row is written. A line whose insert fails
    // later has already been added.
    if (parametri.riepilogaContropartite && !riepilogo.aggiungi(iva, conto, *importoRiga)) {
        const EsitoScrittura pieno =
            errore(DbError::di(DbError::Tipo::Altro, QStringLiteral("0"),
                               QStringLiteral("Riepilogo delle contropartite pieno")));
        return rifiutata(esito, pieno.Msg).conRiporti(pieno);
    }

    // Unlike article and prg_art, the unit is not tied to the row type: a text line that brings a
    // unit keeps it.
    const BaseRigaMovimento base{
        .movimento = Mov,
        .riga = Prg_Riga,
        .tipoRiga = riga.tipoRiga,
        .articolo = rigaArticolo ? QVariant(riga.codiceArticolo) : QVariant(),
        .deposito = parametri.deposito,
        .um = nulloSeVuoto(riga.um),
        .descrizione = riga.descrizione,
        .quantita = riga.quantita,
        .prezzo = riga.prezzo,
        .valore = netto.valore(),
        .iva = nulloSeVuoto(iva),
        .contropartita = nulloSeVuoto(conto),
        .causale = *causaleTipo,
    };
    // The base spreads the net amount over four columns, so val_importo_doc has to be set again
    // after it. An amount of 100 with a head discount of 10 per cent leaves 100 in val_importo_doc
    // and 90 in the other three. The line's own four discounts are stored only; they take no part
    // in the net amount.
    RigaHost scritta = rigaImportata(base, data, QStringLiteral("uxem"));
    // The amount before the head discounts; the goods value after them.
    scritta.imposta(QStringLiteral("val_importo_doc"), importoRiga->valore())
        .imposta(QStringLiteral("val_imp_provv"), importoRiga->valore())
        .imposta(QStringLiteral("prc_sconto1"), riga.sconti[0])
        .imposta(QStringLiteral("prc_sconto2"), riga.sconti[1])
        .imposta(QStringLiteral("prc_sconto3"), riga.sconti[2])
        .imposta(QStringLiteral("prc_sconto4"), riga.sconti[3])
        .imposta(QStringLiteral("cod_tipoomag"), nulloSeVuoto(riga.tipoOmaggio))
        .imposta(QStringLiteral("flg_prezzo_con_iva"), riga.prezziConIva)
        .imposta(QStringLiteral("prg_promozione"), Promo);
    const EsitoScrittura scritto = scriviRigaMovimento(contesto, scritta, FormaRiporto::Import);
    if (scritto.Salta != 0)
        return rifiutata(esito, scritto.Msg).conRiporti(scritto);
    return esito;
}

} // namespace ImportFatture

namespace {

// A harvest or milling date: Null when empty or the empty mask; a text that is no date stays
// an invalid date, which the date column refuses.
QVariant dataFacoltativa(const QString& testo) {
    if (testo.isEmpty() || testo == kMascheraDataVuota)
        return QVariant();
    return QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
}

// A seal number or series in its 10 characters.
QString campoFascetta(const QString& testo) {
    // Cuts what is longer and pads what is shorter, so the parts can be joined without a separator
    // and found again by position: "12" becomes "12" and eight spaces.
    return testo.left(10).leftJustified(10, u' ');
}

} // namespace

namespace Cantina {

// Writes a row whose amounts the caller has already worked out; nothing is calculated or looked up
// here. Type "C" is a text row and loses article, unit, VAT code and account, yet keeps its
// quantity, price and value. An empty unit is set to "KG" in dati itself, so the caller sees it
// afterwards.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, RigaCantina& dati) {
    if (dati.Cod_Um.isEmpty())
        dati.Cod_Um = QStringLiteral("KG");
    // Cleaned on a copy, so dati.Descrizione keeps its characters.
    QString descrizione = dati.Descrizione;
    Elimina_Car_Speciali(descrizione);
    const bool articolo = dati.Tipo_Riga != QLatin1String("C");
    const auto seArticolo = [articolo](const QVariant& valore) {
        return articolo ? valore : QVariant();
    };
    // A first or a last number is enough; a series alone writes Null.
    const bool conFascette =
        !dati.Primo_Contrassegno.isEmpty() || !dati.Ultimo_Contrassegno.isEmpty();
    // Series, first and last number take ten characters each. "AB", "100" and "199" make a text of
    // 30 characters in which the first number starts at the eleventh.
    const QVariant fascette = conFascette ? QVariant(campoFascetta(dati.Serie_Fascette) +
                                                     campoFascetta(dati.Primo_Contrassegno) +
                                                     campoFascetta(dati.Ultimo_Contrassegno))
                                          : QVariant();
    // The two hour columns default to 0 in the profile, so an empty hour is written as "0" to
    // match.
    const auto ora = [](const QString& testo) {
        return testo.isEmpty() ? QStringLiteral("0") : testo;
    };
    const bool conCliente = !dati.Cliente_Deposito.isEmpty();

    // Document and movement dates are separate here: the stamps follow Data_Reg, through
    // dataMovimento, and not Data_Doc.
    RigaHost riga = rigaMovimento({
        .movimento = dati.Prg_Movimento,
        .riga = dati.Num_Riga,
        .tipoRiga = dati.Tipo_Riga,
        .articolo = seArticolo(dati.Cod_Art),
        .deposito = dati.Deposito,
        .um = seArticolo(dati.Cod_Um),
        .descrizione = descrizione,
        .quantita = dati.Quantita,
        .prezzo = dati.Prezzo,
        .valore = dati.Valore,
        .iva = seArticolo(nulloSeVuoto(dati.Cod_Iva)),
        .contropartita = seArticolo(nulloSeVuoto(dati.Contropartita)),
        .causale = dati.Cod_Caumag,
        .dataDocumento = QDate::fromString(dati.Data_Doc, QStringLiteral("dd/MM/yyyy")),
        .dataMovimento = QDate::fromString(dati.Data_Reg, QStringLiteral("dd/MM/yyyy")),
        .attivita = dati.Attivita,
        .esercizio = dati.Anno,
    });
    // Kind and code of the customer are set or left Null together, as one without the other names
    // nobody. Vessel, lot and print state belong to article rows; note, seals, hours and dates are
    // written for text rows too. The lot is cut to 15 characters.
    riga.imposta(QStringLiteral("ind_clifor_mov"), conCliente ? QVariant(kCliente) : QVariant())
        .imposta(QStringLiteral("cod_clifor_mov"),
                 conCliente ? QVariant(dati.Cliente_Deposito) : QVariant())
        .imposta(QStringLiteral("des_campo_libero1"), nulloSeVuoto(dati.Nota))
        .imposta(QStringLiteral("des_campo_libero3"), fascette)
        .imposta(QStringLiteral("des_campo_libero4"), seArticolo(nulloSeVuoto(dati.Recipiente)))
        .imposta(QStringLiteral("des_campo_libero5"), seArticolo(nulloSeVuoto(dati.Lotto.left(15))))
        .imposta(QStringLiteral("des_campo_libero6"), seArticolo(nulloSeVuoto(dati.Stato_Stampato)))
        .imposta(QStringLiteral("val_campo_libero10"), ora(dati.Ora_Raccolta))
        .imposta(QStringLiteral("val_campo_libero11"), ora(dati.Ora_Molitura))
        .imposta(QStringLiteral("dat_campo_libero12"), dataFacoltativa(dati.Data_Raccolta))
        .imposta(QStringLiteral("dat_campo_libero13"), dataFacoltativa(dati.Data_Molitura))
        .imposta(QStringLiteral("qta_campo_libero16"), ValoriHost::numeroIniziale(dati.Partita));
    return scriviRigaMovimento(contesto, riga, FormaRiporto::Sistema);
}

} // namespace Cantina

namespace RientroDaa {

// Copies a row of the DAA into a new movement. Only the movement and row numbers, the causal, the
// movement date, the cleaned description and the row state are new; the rest is carried over from
// rigaDaa, so that the return matches what went out.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QSqlRecord& rigaDaa,
                                 qint32 Prg_Movimento, qint16 Num_Riga, const QDate& dataRientro,
                                 const QString& causaleRientri) {
    const QVariant letta = rigaDaa.value(QStringLiteral("des_articolo_riga"));
    QVariant descrizione;
    if (!ValoriHost::nullo(letta)) {
        QString testo = letta.toString();
        Elimina_Car_Speciali(testo);
        descrizione = testo;
    }
    // Much of the base is left Null on purpose, since the loop below overwrites those columns.
    // dataRientro also becomes the date of both stamps, and the users stay Null.
    RigaHost riga = rigaMovimento({
        .movimento = Prg_Movimento,
        .riga = Num_Riga,
        .descrizione = descrizione,
        .causale = causaleRientri,
        .dataMovimento = dataRientro,
    });
    // The rest of the DAA row as it stands.
    const auto copiata = [&rigaDaa](const QString& nome) {
        // Null is passed on as an invalid QVariant. dat_doc alone goes through Db::data, so that
        // it is written as a date whatever form the query gave it in.
        const QVariant valore = rigaDaa.value(nome);
        if (ValoriHost::nullo(valore))
            return QVariant();
        return nome == QLatin1String("dat_doc") ? QVariant(Db::data(valore)) : valore;
    };
    // Must follow rigaMovimento, which put Null in these columns. A column added to the copy must
    // be a column of the DAA query as well.
    for (const char* nome :
         {"cod_art", "ind_tiporiga", "cod_dep_mov", "cod_um_doc", "qta_merce", "prz_merce",
          "prc_sconto1", "prc_sconto2", "val_merce_doc", "val_merce", "val_importo_doc",
          "cod_tipoomag", "cod_iva", "cod_cpartita", "val_merce_nosp_doc", "dat_doc",
          "cod_attivita_cont", "num_esercizio"})
        riga.imposta(QString::fromLatin1(nome), copiata(QString::fromLatin1(nome)));
    // The base had no article, so rigaMovimento left prg_art Null; it has to be set now that
    // cod_art has been copied in.
    riga.imposta(QStringLiteral("prg_art"), 1)
        .imposta(QStringLiteral("des_campo_libero6"), kStatoRigaRientro);
    return scriviRigaMovimento(contesto, riga, FormaRiporto::Sistema);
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

// Tells the rows that only carry text. Type 10 is missing from the ranges on purpose: it is a
// goods row with its own description, so it keeps article, quantity and price.
bool rigaDescrittiva(qint16 tipo) {
    return (tipo >= 6 && tipo <= 9) || (tipo >= 11 && tipo <= 14) || tipo == 99;
}

QString temperature(const PannelloRigheMolitura& pannello) {
    QString testo = QStringLiteral("-Temperature: ");
    // letture and fasi run in parallel, one entry for each phase. A phase without a name or
    // without a reading is left out; with "Gramola" and "27" the text is "-Temperature: Gramola 27
    // % -". With no complete phase only the heading remains.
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
    // The types that rigaDescrittiva names all have a case here, so a new descriptive type must be
    // added in both places. Otherwise it falls to the default and shows just the article text.
    switch (riga.tipo) {
    case 6:
        return QStringLiteral("-Molito ") + pannello.umOlive + QStringLiteral(" ") +
               pannello.kgOlive + QStringLiteral(" di ") + articolo;
    case 7:
        // What goes back to the customer is the oil obtained less the oil kept: 120 and 20 give
        // 100. An unreadable figure counts as 0 in the subtraction.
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
        // The second tank is joined only when it is given: "1" and "2" read "1-2", "1" alone stays
        // "1".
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
    // A type 1 row shows its vessel only when the oil went into a tank; other goods rows get Null
    // even if riga.cisterna is filled.
    if (riga.cisterna.isEmpty())
        return QVariant();
    if (riga.tipo == 4 || (riga.tipo == 1 && pannello.olioInCisterna))
        return riga.cisterna;
    return QVariant();
}

// An hour "hh:mm" or "8,30" as a number with a decimal point; "" reads 0.
QString oraConPunto(const QString& ora) {
    // Only the separator changes. The minutes are not turned into fractions of an hour: "8:30" is
    // stored as 8.30 and not as 8.5.
    return conPunto(QString(ora).replace(u':', u'.'));
}

} // namespace

namespace Molitura {

// The comma decides how the text is read: "12,5" goes to the Italian reader and "12.5" to the
// decimal one, both giving 12.5. An empty or unreadable text gives 0, so callers cannot tell it
// from a real zero.
double numeroPannello(const QString& testo) {
    const auto numero = testo.contains(u',') ? ConversioniNumeriche::numeroItaliano(testo)
                                             : ConversioniNumeriche::numeroDecimale(testo);
    return numero.value_or(0.0);
}

QString testoConPunto(const QString& testo) {
    return ValoriHost::testoNumero(numeroPannello(testo)).replace(u',', u'.');
}

// Which rows count as printed in the oil register. With a load document T0A or T0B the types 0, 1
// and 2 do, whatever tipoDocOlio says. With other load documents only type 2 does, and only when
// the oil document is B3. The empty text becomes Null in the row.
QString statoStampatoRiga(qint16 tipo, const QString& tipoDocCarico, const QString& tipoDocOlio) {
    const QString carico = tipoDocCarico.trimmed();
    const bool contoProprioSian = carico == QLatin1String("T0A") || carico == QLatin1String("T0B");
    if (contoProprioSian)
        return tipo >= 0 && tipo <= 2 ? kStampatoRegistroOlio : QString();
    return tipo == 2 && tipoDocOlio.trimmed() == QLatin1String("B3") ? kStampatoRegistroOlio
                                                                     : QString();
}

// One row of the milling document, its type choosing the text, the price and the columns that are
// filled. riga is changed: its quantity comes back in dot form, or as "0" for a text row. A result
// of {1} without text follows a read whose reader has already reported.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const CaricoMolitura& carico,
                                 const PannelloRigheMolitura& pannello, RigaMolitura& riga,
                                 CacheLetture* cache) {
    const std::optional<QString> causaleRiga = causale(contesto, cache, riga.tipoDoc);
    const Lettura<QString> proposta = cache ? cache->Leggi_MG_TIPODOC(16, riga.tipoDoc)
                                            : Leggi_MG_TIPODOC(contesto, 16, riga.tipoDoc);
    if (!causaleRiga || proposta.errore())
        return {1};
    const bool descrittiva = rigaDescrittiva(riga.tipo);
    // The charge to members is the one case that takes price, VAT flag and package count from the
    // panel.
    const bool addebitoSoci = riga.tipo == 5 && pannello.tipoConto == 2;

    QString articoloTesto;
    QString um;
    QString iva;
    QString conto;
    QString prezzoRiga = QStringLiteral("0");
    QString prezzoUnitario = QStringLiteral("0");
    int prezzoConIva = 0;
    // Text rows of types 6 to 14 read the article too, because their descriptions name it;
    // seArticolo drops its code further down. Type 99 has a text of its own and skips the reads.
    if (riga.tipo != 99 && !riga.articolo.isEmpty()) {
        const auto descrizione = articolo(contesto, cache, riga.articolo, 0);
        const auto seconda = articolo(contesto, cache, riga.articolo, 23);
        const auto unita = articolo(contesto, cache, riga.articolo, 12);
        const auto ivaVendita = articolo(contesto, cache, riga.articolo, 14);
        const auto ricavo = articolo(contesto, cache, riga.articolo, 15);
        const auto costo = articolo(contesto, cache, riga.articolo, 13);
        if (!descrizione || !seconda || !unita || !ivaVendita || !ricavo || !costo)
            return {1};
        // A document type without an entry proposes choice 0, the plain description.
        const int scelta =
            proposta.trovato() ? static_cast<int>(ValoriHost::numeroIniziale(proposta.valore)) : 0;
        articoloTesto = testoArticolo(*descrizione, *seconda, scelta);
        Elimina_Car_Speciali(articoloTesto);
        um = unita->trimmed();
        // The customer's VAT code comes before the article's, which is cut to three characters and
        // trimmed.
        iva = riga.ivaCliente.isEmpty() ? ivaVendita->left(3).trimmed() : riga.ivaCliente;
        conto = ricavo->trimmed();
        if (addebitoSoci) {
            prezzoConIva = static_cast<int>(Molitura::numeroPannello(pannello.prezzoConIva));
            prezzoRiga = conPunto(pannello.prezzo);
            prezzoUnitario = prezzoRiga;
            // Two prices from here on: prezzoRiga is shown in the row as typed, prezzoUnitario is
            // the one without VAT that gives the amount. The rate is read only when the price
            // includes VAT and there is a code to look up.
            if (prezzoConIva == 1 && !iva.isEmpty()) {
                const Lettura<QString> aliquota = Leggi_CA_IVA(contesto, 0, iva, 0);
                if (aliquota.errore())
                    return {1};
                const double percentuale = conPunto(aliquota.valore).toDouble();
                // Takes the VAT out of the price: 122 at 22 per cent gives 122 * 100 / 122 = 100.
                // The row then shows 122 while its value is worked out on 100. Fifteen digits keep
                // the rounding for importo, at the end.
                if (percentuale > 0)
                    prezzoUnitario =
                        QString::number(prezzoRiga.toDouble() * 100 / (percentuale + 100), 'g', 15);
            }
        } else if (riga.tipo == 2) {
            // The price of a type 2 row is fixed by the load document, not by the article.
            prezzoRiga = carico.Prz_Merce;
            prezzoUnitario = carico.Prz_Merce;
        } else {
            // The other rows, text rows included, start from the article's value read with
            // selector 13; for text rows it is set to "0" below.
            prezzoRiga = conPunto(*costo);
            prezzoUnitario = prezzoRiga;
        }
    }
    // The price of the load document can be empty, and a price column needs a number.
    if (prezzoUnitario.isEmpty()) {
        prezzoUnitario = QStringLiteral("0");
        prezzoRiga = QStringLiteral("0");
    }
    const QString descrizione = descrizioneMolitura(riga, pannello, articoloTesto);
    // After descrizioneMolitura, and after the price has been chosen, so that the zeros are the
    // last word for text rows.
    if (descrittiva) {
        riga.quantita = QStringLiteral("0");
        prezzoRiga = QStringLiteral("0");
        prezzoUnitario = QStringLiteral("0");
    } else {
        riga.quantita = conPunto(riga.quantita);
    }
    const auto seArticolo = [descrittiva](const QVariant& v) {
        return descrittiva ? QVariant() : v;
    };
    const QDate data = QDate::fromString(riga.data, QStringLiteral("dd/MM/yyyy"));
    const QDate molitura = QDate::fromString(pannello.dataMolitura, QStringLiteral("dd/MM/yyyy"));
    const QString stampato =
        statoStampatoRiga(riga.tipo, pannello.tipoDocCarico, pannello.tipoDocOlio);

    // quantita and prezzoUnitario are both in dot form by now, as importo requires. The row shows
    // prezzoRiga, so quantity times prz_merce need not equal the value when the price includes
    // VAT.
    RigaHost r = rigaMovimento({
        .movimento = riga.movimento,
        .riga = riga.riga,
        .tipoRiga = descrittiva ? QStringLiteral("D") : QStringLiteral("A"),
        .articolo = seArticolo(riga.articolo),
        .deposito = pannello.deposito,
        .um = seArticolo(nulloSeVuoto(um)),
        .descrizione = descrizione,
        .quantita = riga.quantita,
        .prezzo = prezzoRiga,
        .valore = importo(riga.quantita, prezzoUnitario),
        .iva = seArticolo(nulloSeVuoto(iva)),
        .contropartita = seArticolo(nulloSeVuoto(conto)),
        .causale = *causaleRiga,
        .dataDocumento = data,
        .dataMovimento = data,
        .attivita = carico.cod_attivita_cont,
        .esercizio = carico.num_esercizio,
    });
    // Packages and the VAT flag stay 0 outside the charge to members. The two optional dates
    // become Null when invalid, where an invalid date would be refused by the column.
    r.imposta(QStringLiteral("cod_tipoomag"), carico.cod_tipoomag)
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
        .imposta(QStringLiteral("flg_prezzo_con_iva"), addebitoSoci ? prezzoConIva : 0);
    return scriviRigaMovimento(contesto, r, FormaRiporto::Sistema);
}

} // namespace Molitura

namespace {

QString testoRigaOrdine(const QSqlRecord& r, const char* nome) {
    return Db::testo(r.value(QString::fromLatin1(nome)));
}

} // namespace

namespace RitornoDdt {

// Names the order a returned row comes from, with the customer's reference when there is one: "Da
// Impegno n. 12 del", a date, " - (Vs.riferimento 77/A del", a date and the closing bracket.
// Without des_num_esterno the whole bracket is left out; without a series the slash is.
QString descrizioneDaImpegno(const QSqlRecord& testataOrdine) {
    const auto v = [&](const char* nome) {
        return testataOrdine.value(QString::fromLatin1(nome));
    };
    QString testo = QStringLiteral("Da Impegno n. ") + testoRigaOrdine(testataOrdine, "Num_Doc") +
                    QStringLiteral(" del ") + ggmmaaaaDellaData(Db::data(v("Dat_Doc")));
    if (!v("des_num_esterno").isNull()) {
        testo += QStringLiteral(" - (Vs.riferimento ") + v("des_num_esterno").toString();
        if (!v("sig_serie_esterno").isNull())
            testo += u'/' + v("sig_serie_esterno").toString();
        testo += QStringLiteral(" del ") + ggmmaaaaDellaData(Db::data(v("dat_doc_esterno"))) + u')';
    }
    return testo;
}

// Gives back the goods value of the row together with the database error, and not an
// EsitoScrittura. The value is filled in even when the insert failed, so the error has to be
// looked at first. A text row gives 0.
Risultato<double> INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QString& tipoRiga,
                                    qint32 Prg_Movimento, qint16 riga, const QDate& data,
                                    const QString& causale, double quantita,
                                    const QSqlRecord& testataOrdine, const QSqlRecord& rigaOrdine) {
    const auto dallOrdine = [&](const char* nome) {
        return rigaOrdine.value(QString::fromLatin1(nome));
    };
    // Returns the name of the first Null among the columns listed, for the refusal to name it, or
    // nullopt when all are filled.
    const auto mancante = [&](std::initializer_list<const char*> nomi) -> std::optional<QString> {
        for (const char* nome : nomi)
            if (dallOrdine(nome).isNull())
                return QString::fromLatin1(nome);
        return std::nullopt;
    };
    // Both kinds of row take the year from the order head, so this is tested before the row type.
    // Refusals up to the insert leave the table untouched.
    if (testataOrdine.value(QStringLiteral("num_anno")).isNull())
        return {0, nulloNonAmmesso(QStringLiteral("num_anno"))};

    // The description row; an article row gives its article, amounts and discounts below.
    BaseRigaMovimento base{
        .movimento = Prg_Movimento,
        .riga = riga,
        .tipoRiga = tipoRiga,
        .deposito = testoRigaOrdine(rigaOrdine, "cod_dep_mov"),
        .quantita = 0,
        .prezzo = 0,
        .valore = 0,
        .causale = causale,
        .dataDocumento = data,
        .dataMovimento = data,
        .attivita = testoRigaOrdine(testataOrdine, "Cod_Attivita"),
        .esercizio = testataOrdine.value(QStringLiteral("num_anno")),
        .utente = testoRigaOrdine(rigaOrdine, "cod_utente_cre"),
    };
    const bool rigaArticolo = tipoRiga == QLatin1String("A");
    double valoreMerce = 0;
    QVariant merceDoc;
    QVariant importoDoc;
    QVariant provvigione;
    if (rigaArticolo) {
        if (const auto nulla =
                mancante({"Cod_Art", "Cod_Um_Doc", "Des_articolo_riga", "Qta_Merce", "Prz_Merce",
                          "prc_sconto1", "prc_sconto2", "prc_sconto3", "prc_sconto4", "prc_provvi",
                          "prc_provvi_ca", "Cod_Iva", "cod_cpartita"}))
            return {0, nulloNonAmmesso(*nulla)};
        // Tells a full return from a partial one by comparing the order's quantity, rounded to two
        // decimals, with quantita. The quantity passed in must therefore be rounded the same way
        // to be recognised as full.
        const bool intera = Arrotonda_Due_Decimali(dallOrdine("Qta_Merce").toDouble()) == quantita;
        // A full return copies these four amounts, so they must not be Null. A partial one works
        // them out and does not read them.
        if (intera) {
            if (const auto nulla =
                    mancante({"Val_Merce", "val_merce_doc", "val_importo_doc", "val_imp_provv"}))
                return {0, nulloNonAmmesso(*nulla)};
        }
        QString descrizione = dallOrdine("Des_articolo_riga").toString();
        Elimina_Car_Speciali(descrizione);
        const double sconto = (1 - dallOrdine("prc_sconto1").toDouble() / 100) *
                              (1 - dallOrdine("prc_sconto2").toDouble() / 100) *
                              (1 - dallOrdine("prc_sconto3").toDouble() / 100) *
                              (1 - dallOrdine("prc_sconto4").toDouble() / 100);
        if (intera) {
            // Copied rather than recalculated, so that a full return matches the order to the cent
            // even where its amounts were rounded or adjusted in another way.
            valoreMerce = dallOrdine("Val_Merce").toDouble();
            merceDoc = dallOrdine("val_merce_doc");
            importoDoc = dallOrdine("val_importo_doc");
            provvigione = dallOrdine("val_imp_provv");
        } else {
            // The four discounts apply in a chain and the rounding comes last: 4 pieces at 2.50
            // with a single discount of 10 per cent give 4 x 2.50 x 0.90 = 9.00.
            valoreMerce =
                Arrotonda_Due_Decimali(quantita * dallOrdine("Prz_Merce").toDouble() * sconto);
            merceDoc = valoreMerce;
            importoDoc = valoreMerce;
            // The amount subject to commission is the whole goods value when the row has a
            // commission rate, else 0.
            provvigione = dallOrdine("prc_provvi").toDouble() != 0 ? valoreMerce : 0.0;
        }
        // Set on the base before rigaMovimento runs, because prg_art depends on whether the
        // article is valid at that moment.
        base.articolo = nulloSeVuoto(dallOrdine("Cod_Art").toString());
        base.um = nulloSeVuoto(dallOrdine("Cod_Um_Doc").toString());
        base.descrizione = descrizione;
        base.quantita = quantita;
        base.prezzo = dallOrdine("Prz_Merce");
        base.valore = valoreMerce;
        base.iva = nulloSeVuoto(dallOrdine("Cod_Iva").toString());
        base.contropartita = nulloSeVuoto(dallOrdine("cod_cpartita").toString());
    } else {
        base.descrizione = descrizioneDaImpegno(testataOrdine);
    }

    // rigaMovimento gives both user columns the creator, so the modifier of the order row is set
    // over it here.
    RigaHost scritta = rigaMovimento(base);
    scritta.imposta(QStringLiteral("cod_utente_mod"), testoRigaOrdine(rigaOrdine, "cod_utente_mod"))
        .imposta(QStringLiteral("cod_stato_doc"), QStringLiteral("D2"))
        .imposta(QStringLiteral("prg_promozione"), -1);
    // The amounts again, since the base put one value in all four columns while a full return can
    // have different ones. On text rows the discounts and commission keep their default of 0.
    if (rigaArticolo) {
        const QVariant omaggio = dallOrdine("cod_tipoomag");
        scritta.imposta(QStringLiteral("val_merce_doc"), merceDoc)
            .imposta(QStringLiteral("val_importo_doc"), importoDoc)
            .imposta(QStringLiteral("val_imp_provv"), provvigione)
            .imposta(QStringLiteral("val_merce_nosp_doc"), provvigione)
            .imposta(QStringLiteral("prc_provvi"), dallOrdine("prc_provvi"))
            .imposta(QStringLiteral("prc_provvi_ca"), dallOrdine("prc_provvi_ca"))
            .imposta(QStringLiteral("cod_tipoomag"),
                     omaggio.isNull() ? QVariant() : nulloSeVuoto(omaggio.toString()));
        for (const char* sconto : {"prc_sconto1", "prc_sconto2", "prc_sconto3", "prc_sconto4"})
            scritta.imposta(QString::fromLatin1(sconto), dallOrdine(sconto));
    }
    // Inserted directly and not through scriviRigaMovimento, because the caller gets the plain
    // error and builds its own report.
    const auto scritto = scritta.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGR"));
    return {valoreMerce, scritto.errore};
}

} // namespace RitornoDdt
namespace TrasportoAcqua {

// Writes a transport row from values that are ready: no lookups and no master rows, so the
// article, VAT code and account must already exist. Only the amount is worked out here.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const RigaTrasportoAcqua& dati) {
    const Importo valore =
        dati.Prezzo == 0 ? Importo() : Importo::arrotondato(dati.Quantita * dati.Prezzo);
    // An unset date is written as Null instead of being handed over as an invalid date.
    const auto data = [](const QDate& d) {
        return d.isValid() ? QVariant(d) : QVariant();
    };
    // The row number shown can differ from the key: with Prg_Movimento_Riga 5 and Num_Riga 2,
    // prg_movimento_riga is 5 and num_riga 2. The other writers leave numRiga unset and get the
    // same number in both.
    RigaHost riga = rigaMovimento({
        .movimento = dati.Prg_Movimento,
        .riga = dati.Prg_Movimento_Riga,
        .tipoRiga = QStringLiteral("A"),
        .articolo = dati.Cod_Art,
        .deposito = dati.Deposito,
        .um = dati.Um,
        .descrizione = dati.Descrizione,
        .quantita = dati.Quantita,
        .prezzo = dati.Prezzo,
        .valore = valore.valore(),
        .iva = dati.Iva,
        .contropartita = dati.Conto,
        .causale = dati.Cod_Caumag,
        .dataDocumento = data(dati.Dat_Doc),
        .dataMovimento = data(dati.Dat_Movimento),
        .attivita = dati.Attivita,
        .esercizio = dati.Esercizio,
        .utente = QVariant(),
        .numRiga = dati.Num_Riga,
    });
    // The free columns hold the transport details. Empty texts become Null, apart from
    // DatiTrasporto, which is written as given.
    riga.imposta(QStringLiteral("des_campo_libero1"), dati.DatiTrasporto)
        .imposta(QStringLiteral("des_campo_libero3"), nulloSeVuoto(dati.DepositoScarico))
        .imposta(QStringLiteral("des_campo_libero4"), nulloSeVuoto(dati.ComuneDeposito))
        .imposta(QStringLiteral("des_campo_libero5"), nulloSeVuoto(dati.Targa))
        .imposta(QStringLiteral("des_campo_libero6"), nulloSeVuoto(dati.Autista))
        .imposta(QStringLiteral("qta_campo_libero14"), dati.Km)
        .imposta(QStringLiteral("qta_campo_libero15"), dati.OreMezzo)
        .imposta(QStringLiteral("qta_campo_libero16"), dati.Carburante);
    return scriviRigaMovimento(contesto, riga, FormaRiporto::Sistema);
}

} // namespace TrasportoAcqua
namespace AcquisizioneTerminale {

// Writes a row read from a terminal, with amounts already worked out by the caller. No article or
// VAT code is created, so they have to be in place before the call.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const RigaTerminale& r) {
    const BaseRigaMovimento base{
        .movimento = r.movimento,
        .riga = r.riga,
        .tipoRiga = QStringLiteral("A"),
        .articolo = r.articolo,
        .deposito = QStringLiteral("000"),
        .um = nulloSeVuoto(r.um),
        .descrizione = r.descrizione,
        .quantita = r.quantita,
        .prezzo = r.prezzo,
        .valore = r.valoreMerce,
        .iva = nulloSeVuoto(r.iva),
        .contropartita = nulloSeVuoto(r.conto),
        .causale = r.causale,
    };
    RigaHost scritta = rigaImportata(base, r.data, QStringLiteral("Uxem"));
    // Overrides what the base has set: the goods value stays in three of the four amount columns,
    // while val_importo_doc and val_imp_provv take r.importo. The year replaces the number from
    // rigaImportata with the same year as text, 2024 becoming "2024".
    scritta.imposta(QStringLiteral("prg_art"), 1)
        .imposta(QStringLiteral("val_importo_doc"), r.importo)
        .imposta(QStringLiteral("val_imp_provv"), r.importo)
        .imposta(QStringLiteral("prc_sconto1"), r.sconto1)
        .imposta(QStringLiteral("prc_sconto2"), r.sconto2)
        .imposta(QStringLiteral("prc_sconto3"), r.sconto3)
        .imposta(QStringLiteral("cod_tipoomag"), nulloSeVuoto(r.omaggio))
        .imposta(QStringLiteral("num_esercizio"), QString::number(r.data.year()));
    return scriviRigaMovimento(contesto, scritta, FormaRiporto::Import);
}

} // namespace AcquisizioneTerminale

namespace ImportWeb {

// Uses the steps of the consortium import with other rules: there are no text rows, so a code of
// "D" is an ordinary article; a new article takes its VAT code from the line; and the lot goes
// into the description. dati is changed in the same way.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Consorzio& dati,
                                 const QString& lotto, CacheLetture* cache) {
    EsitoScrittura esito;
    QString um = kUnitaConsorzio;
    const qint16 presente = cache ? cache->Leggi_MG_ARTICOLI(dati.Cod_Art)
                                  : LettureImport::Leggi_MG_ARTICOLI(contesto, dati.Cod_Art);
    if (presente == Esito::kErroreDb)
        return {1, letturaFallita(QStringLiteral("MG_ARTICOLI"))};
    // The true makes the price compulsory for a new article: if it cannot be stored, the line is
    // refused, and a known article has the same rule in completaArticolo.
    const bool fatto = presente == Esito::kTrovato
                           ? completaArticolo(contesto, cache, dati, um, esito)
                           : creaArticolo(contesto, dati, dati.Cod_Iva, true, esito);
    if (!fatto || !codiceIva(contesto, cache, dati, esito))
        return esito;
    // um may no longer be the default here, as completaArticolo replaces it with the article's own
    // unit; if that one is empty, Null is written. The lot text is added to dati.Descrizione after
    // the master rows were made, so a new article's own description does not contain it.
    return scriviRigaConsorzio(contesto, cache, dati, QStringLiteral("A"), dati.Cod_Art,
                               nulloSeVuoto(um), QStringLiteral(" Lotto ") + lotto, esito);
}

} // namespace ImportWeb
