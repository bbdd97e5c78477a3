/*
 * Turns the values of a movement row into an INSERT on MG_MOVMAGR, and holds the reads and the
 * amount calculation that go with it. rigaMovimento lays a BaseRigaMovimento over one shared table
 * profile; rigaImportata first fills in dates, activity, year and user, then goes through it. The
 * caller can still set optional columns on the RigaHost it gets back, before scriviRigaMovimento
 * runs the insert. The two readers use the cache when one is passed.
 */
#include "hostdocs/RigaMovimentoBase.h"

#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

namespace {

// The row as every writer inserts it: the base columns that every row gives, the columns
// that only some rows fill (Null or 0 unless the writer sets them), fixed values.
const ProfiloTabella& profiloMG_MOVMAGR() {
    // Built at the first call and shared by all rows. A described column named in none of these
    // lists is inserted Null. When the table's description gains or loses a column, the 99 no
    // longer matches and each insert fails with the profile's defect until the count is brought in
    // line.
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

} // namespace

// Sets every column listed in dalChiamante, even when its value is Null, because inserisci refuses
// a row where one of them was never set. A column added to that list therefore needs its imposta
// here too.
RigaHost rigaMovimento(const BaseRigaMovimento& b) {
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

// Works on its own copy of base, so the caller's stays as it was. Dates, activity and user are
// overwritten whatever base held; only esercizio keeps a value already given. An invalid date is
// not caught here: the insert refuses it later.
RigaHost rigaImportata(BaseRigaMovimento base, const QDate& data, const QString& utente) {
    base.dataDocumento = data;
    base.dataMovimento = data;
    base.attivita = QStringLiteral("01");
    if (!base.esercizio.isValid())
        base.esercizio = data.year();
    base.utente = utente;
    return rigaMovimento(base);
}

EsitoScrittura scriviRigaMovimento(const ContestoHost& contesto, const RigaHost& riga,
                                   FormaRiporto forma) {
    // No Fallimento means that the insert ran, and the default EsitoScrittura below reports the
    // row as written.
    if (auto fallimento =
            riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGR"), kRoutineMovMagR, forma))
        return scritturaNonRiuscita(std::move(*fallimento));
    return {};
}

Lettura<QString> attributoArticolo(const ContestoHost& contesto, CacheLetture* cache,
                                   const QString& codice, qint16 selettore) {
    const Lettura<QVariant> letto = cache ? cache->Leggi_MG_ArtBase(codice, selettore)
                                          : Leggi_MG_ArtBase(contesto, codice, selettore);
    if (letto.errore())
        return letto.fallitaCome<QString>();
    // A missing article and a Null attribute both come out as found with an empty text, so a
    // caller that must tell them apart cannot use this reader.
    return {Esito::kTrovato, letto.trovato() ? letto.valore.toString() : QString()};
}

Lettura<QString> causaleTipoDoc(const ContestoHost& contesto, CacheLetture* cache,
                                const QString& tipoDoc) {
    const Lettura<QString> letto =
        cache ? cache->Leggi_MG_TIPODOC(2, tipoDoc) : Leggi_MG_TIPODOC(contesto, 2, tipoDoc);
    // Handed back unchanged, since the read already has the return type; attributoArticolo has to
    // convert its own.
    if (letto.errore())
        return letto;
    return {Esito::kTrovato, letto.trovato() ? letto.valore : QString()};
}

double importoQuantitaPrezzo(const QString& quantita, const QString& prezzo) {
    const double unitario = prezzo.toDouble();
    return unitario == 0 ? 0.0 : Arrotonda_Due_Decimali(quantita.toDouble() * unitario);
}
