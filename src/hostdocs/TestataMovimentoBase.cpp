/*
 * Builds the heads of MG_MOVMAGT movements and inserts them. A writer fills a
 * BaseTestataMovimento, testataMovimento spreads it over the columns of a profile, the writer sets
 * its own columns on the row, and scriviTestataMovimento inserts it. testataDocumento stops at the
 * finished row, while scriviTestataDdtCliente goes on to the insert. A lookup that fails does not
 * stop a head: its value falls back to "" or, for the currency, "000", and the failure joins a
 * list whose order is the order of the reads.
 */
#include "hostdocs/TestataMovimentoBase.h"

#include "core/Formattazione.h"
#include "hostdb/LettureImport.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

using ValoriHost::nulloSeVuoto;

namespace {

const QString kRoutineMovMagT = QStringLiteral("INSERT_MG_MOVMAGT");

// The number before the first "/" when a party is given, else the whole number.
QString numeroTagliato(const QString& numero, const QString& parte) {
    if (parte.isEmpty())
        return numero;
    const qsizetype barra = numero.indexOf(u'/');
    // With a party "125/A" becomes "125"; a number without "/" stays whole, and one that begins
    // with "/" comes out empty.
    return barra < 0 ? numero : numero.left(barra);
}

QDate dataDocumento(const QString& data) {
    // Text in another form, such as "2024-03-05", gives an invalid QDate and no error, so the
    // caller gets no sign of it beyond the date itself.
    return QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Of the 29 columns left to the caller, testataMovimento sets 26; cod_caucon_fatt,
// val_tot_doc_fatt and val_tot_imp_fatt remain for the writer that uses the full profile, as
// testataDocumento does. A column moved between these groups must be matched in the code that sets
// it.
ProfiloTabella profiloTestate() {
    return ProfiloTabella("MG_MOVMAGT", 96)
        .dalChiamante(
            {"prg_movimento",   "cod_attivita_cont", "num_esercizio",   "cod_gruppo_tipodoc",
             "num_anno",        "cod_dep_num",       "sig_serie_doc",   "des_num_doc",
             "cod_area",        "dat_doc",           "dat_movimento",   "ora_movimento",
             "sig_serie_prot",  "num_protocollo",    "ind_clifor_c",    "cod_clifor_c",
             "cod_piacont_c",   "ind_testata",       "cod_tipodoc",     "cod_caumag",
             "cod_dep_mov",     "cod_valuta",        "dat_valuta",      "dat_vl_vd",
             "cod_utente",      "cod_anagra_div",    "cod_caucon_fatt", "val_tot_doc_fatt",
             "val_tot_imp_fatt"})
        .facoltative(QVariant(), {"num_reg_iva", "cod_reg_iva", "cod_testo", "ind_clifor_mov",
                                  "cod_clifor_mov", "cod_szona", "cod_listino", "cod_zona",
                                  "des_campo_libero1", "des_campo_libero2", "des_campo_libero3"})
        .facoltative(0, {"prc_sco1", "prc_sco2"})
        .fisse(1, {"cmb_valuta", "mlt_base_cambio", "cmb_valuta_fisso", "flg_indir_valuta",
                   "cmb_vl_vd", "mlt_base_vl_vd", "cmb_vl_vd_fisso", "flg_indir_vl_vd"})
        .fisse(0, {"val_spese", "prc_scopag", "flg_stornocau", "flg_saldi_iniz_aut",
                   "val_campo_libero7", "val_campo_libero8", "val_campo_libero9",
                   "val_campo_libero10", "val_campo_libero11"})
        .fisse(QStringLiteral("D"), {"ind_sede_div"})
        .fisse(QStringLiteral("I"), {"ind_stato_evas"});
}

const ProfiloTabella& profiloTestataDocumento() {
    // Built at the first call and kept for the life of the program, so the reference handed out
    // stays valid.
    static const ProfiloTabella profilo = profiloTestate();
    return profilo;
}

const ProfiloTabella& profiloTestataRidotta() {
    // Six names out of 96 columns leave 90. None of the six is among the columns testataMovimento
    // sets, so the same base fits both profiles; a column added there must exist in this one too.
    // The columns taken out must not be set on a row of this profile, which is why the totals and
    // cod_caucon_fatt are set in testataDocumento alone.
    static const ProfiloTabella profilo =
        profiloTestate().senza({"num_contrib_noapp", "cod_caucon_fatt", "val_tot_doc_fatt",
                                "val_tot_imp_fatt", "ind_stato_evas", "prg_movimento_dest"});
    return profilo;
}

// One base value can feed several columns: the year goes to two, the number to two, the series to
// two and the movement date to three, so these cannot differ within a head unless the writer sets
// one of them again on the returned row.
RigaHost testataMovimento(const ProfiloTabella& profilo, const BaseTestataMovimento& b) {
    RigaHost riga(profilo);
    riga.imposta(QStringLiteral("prg_movimento"), b.movimento)
        .imposta(QStringLiteral("cod_attivita_cont"), b.attivita)
        .imposta(QStringLiteral("num_esercizio"), b.anno)
        .imposta(QStringLiteral("cod_gruppo_tipodoc"), b.gruppo)
        .imposta(QStringLiteral("num_anno"), b.anno)
        .imposta(QStringLiteral("cod_dep_num"), b.depositoNumerazione)
        .imposta(QStringLiteral("sig_serie_doc"), nulloSeVuoto(b.serie))
        .imposta(QStringLiteral("des_num_doc"), b.numero)
        .imposta(QStringLiteral("cod_area"), b.area)
        .imposta(QStringLiteral("dat_doc"), b.dataDocumento)
        .imposta(QStringLiteral("dat_movimento"), b.dataMovimento)
        .imposta(QStringLiteral("ora_movimento"), b.ora)
        .imposta(QStringLiteral("sig_serie_prot"), nulloSeVuoto(b.serie))
        .imposta(QStringLiteral("num_protocollo"), b.numero)
        .imposta(QStringLiteral("ind_clifor_c"), b.tipoParte)
        .imposta(QStringLiteral("cod_clifor_c"), b.parte)
        .imposta(QStringLiteral("cod_piacont_c"), b.contoParte)
        .imposta(QStringLiteral("ind_testata"), b.testata)
        .imposta(QStringLiteral("cod_tipodoc"), b.tipoDoc)
        .imposta(QStringLiteral("cod_caumag"), b.causale)
        .imposta(QStringLiteral("cod_dep_mov"), b.deposito)
        .imposta(QStringLiteral("cod_valuta"), b.valuta)
        .imposta(QStringLiteral("dat_valuta"), b.dataMovimento)
        .imposta(QStringLiteral("dat_vl_vd"), b.dataMovimento)
        .imposta(QStringLiteral("cod_utente"), b.utente)
        .imposta(QStringLiteral("cod_anagra_div"), b.destinatario);
    return riga;
}

// The base comes by value, so the caller's copy keeps its own content. Whatever the caller put in
// the fields assigned here is replaced; the others, such as the number, the document type, the
// depots and the account of the party, must be filled beforehand.
RigaHost testataImportata(const ProfiloTabella& profilo, BaseTestataMovimento base,
                          const QString& cliente, const QDate& data) {
    base.attivita = QStringLiteral("01");
    base.area = QStringLiteral("000");
    base.dataDocumento = data;
    base.dataMovimento = data;
    base.ora = QStringLiteral("00:00");
    base.tipoParte = kCliente;
    base.parte = cliente;
    base.destinatario = cliente;
    base.testata = QStringLiteral("1");
    base.utente = QStringLiteral("uxem");
    return testataMovimento(profilo, base);
}

// The match is exact, case and blanks included: "fav" is not a VAT group.
bool gruppoIva(const QString& gruppo) {
    return gruppo == QLatin1String("BLV") || gruppo == QLatin1String("RFV") ||
           gruppo == QLatin1String("FAV");
}

namespace {

// The value read, "" when missing or unreadable; the failure, when unreadable.
Lettura<QString> vuotoSeManca(const Lettura<QString>& letto) {
    if (letto.errore())
        return letto.fallitaCome<QString>();
    // A missing value counts as found with "", which leaves callers two outcomes to handle instead
    // of three: a value, possibly empty, or a failure.
    return {Esito::kTrovato, letto.trovato() ? letto.valore : QString()};
}

} // namespace

// The selector picks the column. The heads here use 2 for the stock reason, 6 for the group, and
// 12, 13 and 14 for the VAT register code, its number and the accounting reason. Both branches
// pass through the same conversion, so the cache changes where the value comes from and not how a
// missing one is treated.
Lettura<QString> colonnaTipoDoc(const ContestoHost& contesto, CacheLetture* cache, qint16 selettore,
                                const QString& codice) {
    return vuotoSeManca(cache ? cache->Leggi_MG_TIPODOC(selettore, codice)
                              : Leggi_MG_TIPODOC(contesto, selettore, codice));
}

Lettura<QString> contoDellaParte(const ContestoHost& contesto, const QString& parte,
                                 const QString& tipo) {
    return vuotoSeManca(Leggi_CO_CLIFOR_PIACONT(contesto, parte, tipo));
}

// A failure is dropped here and turned into "". The caller must test the row itself once with
// errore(), as scriviTestataDdtCliente does, or the failed read would go unreported.
QString campoCliente(const RigaCO_CLIFOR& cliente, qint16 selettore) {
    const Lettura<QString> letto = cliente.campo(selettore);
    return letto.trovato() ? letto.valore : QString();
}

Lettura<QString> valutaCliente(const ContestoHost& contesto, CacheLetture* cache,
                               const QString& cliente) {
    // Applied to the failure results as well as to the good one, so a caller that goes on after a
    // failed read still has a currency to write.
    const auto oNazionale = [](const QString& valuta) {
        return valuta.isEmpty() ? QStringLiteral("000") : valuta;
    };
    QString valuta;
    if (cache) {
        const auto riga = cache->rigaCA_ANAGRAFICHE(cliente);
        if (!riga.ok())
            return Lettura<QString>::fallita(QStringLiteral("Leggi_CA_ANAGRAFICHE"), riga.errore,
                                             oNazionale(valuta));
        // A customer without a row leaves valuta empty and ends as "000" with no failure; only a
        // read that did not succeed returned above. The trim makes a column of blanks count as
        // empty too.
        if (riga.valore)
            valuta = riga.valore->value(QStringLiteral("Cod_Valuta")).toString().trimmed();
    } else {
        const auto letta = LettureImport::Leggi_CA_ANAGRAFICHE(contesto, cliente, 1, valuta);
        if (letta.errore())
            return letta.fallitaCome<QString>(oNazionale(valuta));
        valuta = letta.valore;
    }
    return {Esito::kTrovato, oNazionale(valuta)};
}

EsitoScrittura scriviTestataMovimento(const ContestoHost& contesto, const RigaHost& riga) {
    return inserisciInAzienda(contesto, riga, QStringLiteral("MG_MOVMAGT"), FormaRiporto::Sistema,
                              kRoutineMovMagT);
}

// Returns the row without inserting it, and changes dati on the way: the totals and Num_Doc are
// rewritten in place, so the caller sees the same values that went into the head.
RigaHost testataDocumento(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                          CacheLetture* cache, std::vector<Fallimento>& fallimenti) {
    const auto colonna = [&](qint16 selettore) {
        return valoreTenuto(colonnaTipoDoc(contesto, cache, selettore, dati.Cod_Tipodoc),
                            fallimenti);
    };
    QString codRegIva;
    QString numRegIva;
    QString caucon;
    // For other groups the three reads are not made, and the empty strings become Null when they
    // are set on the row below.
    if (gruppoIva(dati.Gruppo)) {
        codRegIva = colonna(12);
        numRegIva = colonna(13);
        caucon = colonna(14);
    }
    const QString causale = colonna(2);
    Converte_Virgola_in_Punto(dati.Totale_Doc);
    Converte_Virgola_in_Punto(dati.Totale_Imp);
    // Must come before the base is filled, since Num_Doc goes from there into both des_num_doc and
    // num_protocollo.
    dati.Num_Doc = numeroTagliato(dati.Num_Doc, dati.Cod_CliFor);
    const QDate data = dataDocumento(dati.Data_Doc);
    const bool conParte = !dati.Cod_CliFor.isEmpty();
    // Suits values already at hand, because its argument is evaluated even without a party. The
    // account therefore has its own condition in the base: passed through here, it would be read
    // for an empty party code and could add a needless failure.
    const auto seParte = [conParte](const QVariant& valore) {
        return conParte ? valore : QVariant();
    };
    // The year is taken from the text of the date, "05/03/2024" giving "2024", and so does not
    // depend on whether the date could be parsed.
    const BaseTestataMovimento base{
        .movimento = dati.Prg_Movimento,
        .attivita = dati.Attivita,
        .anno = dati.Data_Doc.right(4),
        .gruppo = dati.Gruppo,
        .depositoNumerazione = dati.Deposito,
        .serie = dati.Serie,
        .numero = dati.Num_Doc,
        .area = dati.Area,
        .dataDocumento = data,
        .dataMovimento = data,
        .ora = dati.Ora,
        .tipoParte = seParte(kCliente),
        .parte = seParte(dati.Cod_CliFor),
        .contoParte =
            conParte ? QVariant(valoreTenuto(contoDellaParte(contesto, dati.Cod_CliFor, kCliente),
                                             fallimenti))
                     : QVariant(),
        .destinatario = seParte(dati.Cod_CliFor),
        .testata = conParte ? QStringLiteral("1") : QStringLiteral("0"),
        .tipoDoc = dati.Cod_Tipodoc,
        .causale = causale,
        .deposito = dati.Deposito,
        .valuta = dati.Valuta,
        .utente = dati.Utente,
    };
    RigaHost riga = testataMovimento(profiloTestataDocumento(), base);
    riga.imposta(QStringLiteral("num_reg_iva"), nulloSeVuoto(numRegIva))
        .imposta(QStringLiteral("cod_reg_iva"), nulloSeVuoto(codRegIva))
        .imposta(QStringLiteral("cod_caucon_fatt"), nulloSeVuoto(caucon))
        .imposta(QStringLiteral("val_tot_doc_fatt"), dati.Totale_Doc)
        .imposta(QStringLiteral("val_tot_imp_fatt"), dati.Totale_Imp);
    return riga;
}

// Unlike testataDocumento it keeps Num_Ddt whole, so "12/A" is written as "12/A", and it takes the
// year from Anno rather than from Data.
EsitoScrittura scriviTestataDdtCliente(const ContestoHost& contesto, const QString& Num_Ddt,
                                       const QString& Cod_Cliente, const QDate& Data, qint16 Anno,
                                       const QString& Serie, const QString& Cod_Tipodoc,
                                       QString& Listino, qint32 Prg_Movimento,
                                       CacheLetture* cache) {
    // The reads that fail leave their failures, in order; the head is written all the same.
    std::vector<Fallimento> fallimenti;
    const QString conto =
        valoreTenuto(contoDellaParte(contesto, Cod_Cliente, kCliente), fallimenti);
    const QString gruppo =
        valoreTenuto(colonnaTipoDoc(contesto, cache, 6, Cod_Tipodoc), fallimenti);
    const QString causale =
        valoreTenuto(colonnaTipoDoc(contesto, cache, 2, Cod_Tipodoc), fallimenti);
    const QString valuta = valoreTenuto(valutaCliente(contesto, cache, Cod_Cliente), fallimenti);
    // One read serves price list, zone and subzone, so a failure is recorded once and not for each
    // field.
    const RigaCO_CLIFOR cliente = RigaCO_CLIFOR::leggi(contesto, Cod_Cliente, kCliente);
    if (cliente.errore())
        fallimenti.push_back(cliente.fallimento());
    // A price list given by the caller wins over the customer's. When it was empty, the one found
    // is handed back even if the insert then fails.
    if (Listino.isEmpty())
        Listino = campoCliente(cliente, 1);
    const QString zona = campoCliente(cliente, 2);
    const QString sottozona = campoCliente(cliente, 3);

    // The activity, area, dates, time, party, branch, ind_testata and user are left out because
    // testataImportata sets them.
    const BaseTestataMovimento base{
        .movimento = Prg_Movimento,
        .anno = Anno,
        .gruppo = gruppo,
        .depositoNumerazione = QStringLiteral("000"),
        .serie = Serie,
        .numero = Num_Ddt,
        .contoParte = conto,
        .tipoDoc = Cod_Tipodoc,
        .causale = causale,
        .deposito = QStringLiteral("000"),
        .valuta = valuta,
    };
    RigaHost riga = testataImportata(profiloTestataRidotta(), base, Cod_Cliente, Data);
    riga.imposta(QStringLiteral("cod_szona"), nulloSeVuoto(sottozona))
        .imposta(QStringLiteral("cod_listino"), Listino)
        .imposta(QStringLiteral("cod_zona"), nulloSeVuoto(zona));
    // The insert runs even when reads have failed. Their failures are then put ahead of the
    // insert's own, which keeps the list in the order things happened.
    EsitoScrittura esito = scriviTestataMovimento(contesto, riga);
    return esito.anteponi(fallimenti);
}
