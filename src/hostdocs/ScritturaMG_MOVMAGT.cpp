/*
 * Writes the head row of a movement into MG_MOVMAGT, with one INSERT_MG_MOVMAGT per kind of
 * document. Most writers look up what the document does not carry (account, group, cause,
 * currency, zones), fill a BaseTestataMovimento, let testataMovimento lay it on a RigaHost over a
 * column profile, and then set their own columns on top; those later settings must come last,
 * since some of them replace a base value. The return DDT instead sets its columns one by one on a
 * profile of its own, from the order head. The consortium, invoice and archive writers end in
 * scriviTestataMovimento and give back an EsitoScrittura, the others return the DbError of the
 * insert. A lookup that finds nothing does not stop a head: it goes on with an empty or fallback
 * value.
 */
#include "hostdocs/ScritturaMG_MOVMAGT.h"

#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/LettureImport.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

using ValoriHost::nulloSeVuoto;

namespace {

// The routine name handed to inserisciInAzienda with the imports' inserts; writers that return a
// DbError do not use it.
const QString kRoutineMovMagT = QStringLiteral("INSERT_MG_MOVMAGT");

// Every column of the head, as the interest and milling heads insert it: the base columns
// that every head gives, those that only some heads fill, fixed values.
ProfiloTabella profiloTestate() {
    // The 96 columns are the full head, from which the shorter profiles are cut with senza.
    // Columns under dalChiamante are those testataMovimento or the writer sets; those under
    // facoltative take the value given here (Null, or 0 for the two discounts) when the writer
    // leaves them alone. A new column that only one kind of head fills belongs among the
    // facoltative, so that the other writers need no change.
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

// Built at the first call and kept until the program ends, so every head of this form shares one
// profile and the column lists are not put together again for each row.
const ProfiloTabella& profiloTestataDocumento() {
    static const ProfiloTabella profilo = profiloTestate();
    return profilo;
}

// The heads of an imported invoice: all but the last two columns.
const ProfiloTabella& profiloTestataFatture() {
    // 96 less 2 leaves 94 columns. The accounting cause and the two document totals stay in,
    // because the invoice writer fills them; the fixed "I" of ind_stato_evas goes away with its
    // column.
    static const ProfiloTabella profilo =
        profiloTestate().senza({"ind_stato_evas", "prg_movimento_dest"});
    return profilo;
}

// The heads of a consortium or archive DDT, of a cellar operation and of a DAA return: the
// first 90 columns.
const ProfiloTabella& profiloTestataRidotta() {
    // 96 less 6 leaves 90 columns. The writers that use this profile set none of the six removed
    // here; a head that needs an accounting cause or the document totals has to start from one of
    // the longer profiles.
    static const ProfiloTabella profilo =
        profiloTestate().senza({"num_contrib_noapp", "cod_caucon_fatt", "val_tot_doc_fatt",
                                "val_tot_imp_fatt", "ind_stato_evas", "prg_movimento_dest"});
    return profilo;
}

// What every movement head gives; what a writer leaves out is Null.
struct BaseTestataMovimento {
    // The writers fill this with designated initialisers, which C++20 accepts only in the order of
    // declaration: moving a field here means moving it in each writer too. The empty initialisers
    // let a writer name just the fields it has; a QVariant left out stays invalid and is written
    // as Null.
    qint32 movimento = 0;
    QVariant attivita{};
    QVariant anno{}; // num_esercizio and num_anno
    QVariant gruppo{};
    QVariant depositoNumerazione{};
    // A plain text rather than a QVariant, since testataMovimento itself turns "" into Null for
    // both series columns.
    QString serie{};   // sig_serie_doc and sig_serie_prot, Null when ""
    QVariant numero{}; // des_num_doc and num_protocollo
    QVariant area{};
    QVariant dataDocumento{};
    QVariant dataMovimento{}; // also the dates of the currency
    QVariant ora{};
    QVariant tipoParte{}; // ind_clifor_c, Null without party
    QVariant parte{};
    QVariant contoParte{};
    QVariant destinatario{}; // cod_anagra_div
    // "1" or "0", by a rule that differs between writers: the interest head needs only a party,
    // the milling head a party and a protocolled group, the cellar head a party and a BLV or BLA
    // group. Imported heads always carry "1", a DAA return "0".
    QString testata{};       // ind_testata
    QVariant tipoDoc{};
    QVariant causale{};
    QVariant deposito{}; // cod_dep_mov
    QVariant valuta{};
    QVariant utente{};
};

// The head with its base columns; the caller sets the columns of its own on it.
RigaHost testataMovimento(const ProfiloTabella& profilo, const BaseTestataMovimento& b) {
    // Several fields feed more than one column: anno goes to two, serie to two, numero to two and
    // dataMovimento to three. A head in which such columns must differ has to set the odd one
    // again afterwards, as the milling and invoice heads do with the protocol columns.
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

// The head of an imported customer document: dated on it at "00:00", activity "01", area
// "000", the customer as party and branch, user "uxem".
RigaHost testataImportata(const ProfiloTabella& profilo, BaseTestataMovimento base,
                          const QString& cliente, const QDate& data) {
    // base is a copy, and the fields set here overwrite whatever the caller put in them, so the
    // writers leave them out of their initialisers. The party's account is not among them:
    // contoParte has to arrive in base already.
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

// Decides whether testataDocumento reads the VAT register data of the document type. In the
// milling head the same groups, together with BLA, also keep the protocol number.
bool gruppoIva(const QString& gruppo) {
    return gruppo == QLatin1String("BLV") || gruppo == QLatin1String("RFV") ||
           gruppo == QLatin1String("FAV");
}

// A column of the document type, through the cache when there is one; "" when missing or
// unreadable (the reader has reported it).
QString tipoDoc(const ContestoHost& contesto, CacheLetture* cache, qint16 selettore,
                const QString& codice) {
    // The selectors used here, by the column their result ends in: 2 cod_caumag, 6
    // cod_gruppo_tipodoc, 12 cod_reg_iva, 13 num_reg_iva, 14 cod_caucon_fatt, 17 cod_testo. Since
    // a failed read also comes back as "", the callers cannot tell it from an empty column and
    // carry on with the head.
    const Lettura<QString> letto = cache ? cache->Leggi_MG_TIPODOC(selettore, codice)
                                         : Leggi_MG_TIPODOC(contesto, selettore, codice);
    return letto.trovato() ? letto.valore : QString();
}

// Not cached: each call reads the host. The type counts as much as the code, so a supplier's
// account has to be asked for with kFornitore; a party without account gives "", which is written
// as it is and not as Null.
QString contoParte(const ContestoHost& contesto, const QString& parte, const QString& tipo) {
    const Lettura<QString> letto = Leggi_CO_CLIFOR_PIACONT(contesto, parte, tipo);
    return letto.trovato() ? letto.valore : QString();
}

// A field of the customer's row, read once for the head's fields: "" when missing.
QString campoCliente(const RigaCO_CLIFOR& cliente, qint16 selettore) {
    // Works on the row already read, so price list (1), zone (2) and subzone (3) of one customer
    // cost a single read of the host.
    const Lettura<QString> letto = cliente.campo(selettore);
    return letto.trovato() ? letto.valore : QString();
}

// The customer's currency as the import reads it: "000" when missing or empty.
QString valutaCliente(const ContestoHost& contesto, CacheLetture* cache, const QString& cliente) {
    QString valuta;
    if (cache) {
        // The cached row hands its error back instead of showing it, so it is reported here, under
        // the name of the reader it stands in for. A failed read, a customer without row and a
        // Null or blank Cod_Valuta all leave valuta empty and end as "000".
        const auto riga = cache->rigaCA_ANAGRAFICHE(cliente);
        if (!riga.ok())
            ValoriHost::riporta(contesto, QStringLiteral("Leggi_CA_ANAGRAFICHE"), riga.errore);
        else if (riga.valore)
            valuta = riga.valore->value(QStringLiteral("Cod_Valuta")).toString().trimmed();
    } else {
        // The reader fills valuta in place, and only valuta is looked at afterwards: when it stays
        // empty the result is "000", as on the cached path.
        LettureImport::Leggi_CA_ANAGRAFICHE(contesto, cliente, 1, valuta);
    }
    return valuta.isEmpty() ? QStringLiteral("000") : valuta;
}

// The number before the first "/" when a party is given, else the whole number.
QString numeroTagliato(const QString& numero, const QString& parte) {
    // With a party "123/A" becomes "123" (the bar is at position 3, so the first 3 characters
    // stay) and "/5" becomes ""; without a party "123/A" is kept whole. Cutting a number already
    // cut changes nothing.
    if (parte.isEmpty())
        return numero;
    const qsizetype barra = numero.indexOf(u'/');
    return barra < 0 ? numero : numero.left(barra);
}

// The months need the capital MM, which is Qt's mark for them; the "dd/mm/yyyy" in the structures'
// comments is not a Qt format. A text that is no real date, such as "31/02/2004" or "", gives an
// invalid QDate and no error.
QDate dataDocumento(const QString& data) {
    return QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
}

// The common end of the consortium, invoice and archive heads, which puts their inserts under one
// routine name and one form of report.
EsitoScrittura scriviTestataMovimento(const ContestoHost& contesto, const RigaHost& riga) {
    return inserisciInAzienda(contesto, riga, QStringLiteral("MG_MOVMAGT"), FormaRiporto::Sistema,
                              kRoutineMovMagT);
}

// The values that the reference and the milling head share, the register data included.
RigaHost testataDocumento(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                          CacheLetture* cache) {
    // These three stay empty outside the BLV, RFV and FAV groups, and are then written as Null;
    // the document type is not read for them at all in that case.
    QString codRegIva;
    QString numRegIva;
    QString caucon;
    if (gruppoIva(dati.Gruppo)) {
        codRegIva = tipoDoc(contesto, cache, 12, dati.Cod_Tipodoc);
        numRegIva = tipoDoc(contesto, cache, 13, dati.Cod_Tipodoc);
        caucon = tipoDoc(contesto, cache, 14, dati.Cod_Tipodoc);
    }
    const QString causale = tipoDoc(contesto, cache, 2, dati.Cod_Tipodoc);
    // From here to the cut of the number dati itself is changed, so the caller gets back the
    // values as they go to the host: a total "1234,56" returns as "1234.56". It has to happen
    // before the head is built, which takes the totals and the number from dati.
    Converte_Virgola_in_Punto(dati.Totale_Doc);
    Converte_Virgola_in_Punto(dati.Totale_Imp);
    dati.Num_Doc = numeroTagliato(dati.Num_Doc, dati.Cod_CliFor);
    const QDate data = dataDocumento(dati.Data_Doc);
    const bool conParte = !dati.Cod_CliFor.isEmpty();
    // Empties a party column when the document has no party. Its argument is evaluated before the
    // call, so it suits values already at hand; the account below uses a conditional expression
    // instead, which spares the read of the host when there is no party.
    const auto seParte = [conParte](const QVariant& valore) {
        return conParte ? valore : QVariant();
    };
    // The year is the last four characters of the date text, "15/03/2004" giving "2004", and so
    // relies on the "dd/mm/yyyy" form. The party is taken for a customer here; the milling head
    // puts the supplier in its place where needed.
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
            conParte ? QVariant(contoParte(contesto, dati.Cod_CliFor, kCliente)) : QVariant(),
        .destinatario = seParte(dati.Cod_CliFor),
        .testata = conParte ? QStringLiteral("1") : QStringLiteral("0"),
        .tipoDoc = dati.Cod_Tipodoc,
        .causale = causale,
        .deposito = dati.Deposito,
        .valuta = dati.Valuta,
        .utente = dati.Utente,
    };
    // Needs the full profile, the only one with all of the columns set here and ind_stato_evas. An
    // empty register or cause becomes Null, while the totals go in as texts with a decimal point.
    RigaHost riga = testataMovimento(profiloTestataDocumento(), base);
    riga.imposta(QStringLiteral("num_reg_iva"), nulloSeVuoto(numRegIva))
        .imposta(QStringLiteral("cod_reg_iva"), nulloSeVuoto(codRegIva))
        .imposta(QStringLiteral("cod_caucon_fatt"), nulloSeVuoto(caucon))
        .imposta(QStringLiteral("val_tot_doc_fatt"), dati.Totale_Doc)
        .imposta(QStringLiteral("val_tot_imp_fatt"), dati.Totale_Imp);
    return riga;
}

} // namespace

namespace InteressiMora {

// The insert's error goes back to the caller as it is. dati comes back with its totals and number
// rewritten by testataDocumento.
DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                          CacheLetture* cache) {
    return testataDocumento(contesto, dati, cache)
        .inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGT"))
        .errore;
}

} // namespace InteressiMora

namespace Molitura {

DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                          const TestataOrigineMolitura& origine, CacheLetture* cache) {
    // The head starts out as the interest one and is then corrected. What follows must stay after
    // this call, because it replaces base columns such as activity, depots, currency and user with
    // those of the origin.
    RigaHost riga = testataDocumento(contesto, dati, cache);
    // BLA is the group whose party is a supplier. It has no VAT register data, being outside
    // gruppoIva, but it does keep its series and number in the protocol columns.
    const bool acquisto = dati.Gruppo == QLatin1String("BLA");
    const bool protocollato = gruppoIva(dati.Gruppo) || acquisto;
    const bool conParte = !dati.Cod_CliFor.isEmpty();
    const QString tipoParte = acquisto ? kFornitore : kCliente;
    // Filled for a "B3" document alone, with the number after this movement's own, on seven
    // digits: movement 123 gives "0000124". A longer number keeps its last seven digits, so
    // 12345677 gives "2345678". For other types it stays invalid and writes Null.
    QVariant libero1;
    if (dati.Cod_Tipodoc == QLatin1String("B3"))
        libero1 = QStringLiteral("%1").arg(dati.Prg_Movimento + 1, 7, 10, QChar(u'0')).right(7);
    // The base head has copied the document's series and number into the protocol columns; a group
    // that is not protocolled has to lose them again.
    if (!protocollato) {
        riga.imposta(QStringLiteral("sig_serie_prot"), QVariant())
            .imposta(QStringLiteral("num_protocollo"), QVariant());
    }
    // Party type and account are set a second time because the base took the party for a customer.
    // The columns that describe the party, cod_anagra_div included, become Null together when
    // there is none; ind_testata is "1" only when the document has a party and is protocolled as
    // well.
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
    return riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGT")).errore;
}

} // namespace Molitura

namespace ImportConsorzio {

EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, const QString& Num_Ddt,
                                 const QString& Cod_Cliente, const QDate& Data, qint16 Anno,
                                 const QString& Serie, const QString& Cod_Tipodoc, QString& Listino,
                                 qint32 Prg_Movimento, CacheLetture* cache) {
    // The lookups come before the head is built and none of them stops it: a missing account,
    // group or cause is written as "", a missing currency as "000".
    const QString conto = contoParte(contesto, Cod_Cliente, kCliente);
    const QString gruppo = tipoDoc(contesto, cache, 6, Cod_Tipodoc);
    const QString causale = tipoDoc(contesto, cache, 2, Cod_Tipodoc);
    const QString valuta = valutaCliente(contesto, cache, Cod_Cliente);
    // Read once for the price list, zone and subzone below. The currency is not in this row and
    // comes from the registry through valutaCliente.
    const RigaCO_CLIFOR cliente = RigaCO_CLIFOR::leggi(contesto, Cod_Cliente, kCliente);
    // A list given by the caller wins over the customer's own. Listino is passed by reference, so
    // the caller gets back the list that the head was written with.
    if (Listino.isEmpty())
        Listino = campoCliente(cliente, 1);
    const QString zona = campoCliente(cliente, 2);
    const QString sottozona = campoCliente(cliente, 3);

    // Activity, area, dates, party and user are left out on purpose: testataImportata sets them.
    // The number is taken as it stands, without the cut at "/" that the interest and milling heads
    // make.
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
    // Zone and subzone become Null when the customer has none, whereas the list is written as it
    // is, even when empty.
    riga.imposta(QStringLiteral("cod_szona"), nulloSeVuoto(sottozona))
        .imposta(QStringLiteral("cod_listino"), Listino)
        .imposta(QStringLiteral("cod_zona"), nulloSeVuoto(zona));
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

// An empty or blank discount becomes 0, because the column would otherwise receive an empty text.
// Anything else goes on as trimmed text, " 5.5 " as "5.5", without a check that it is a number.
QVariant percentualeTestata(const QString& testo) {
    return testo.trimmed().isEmpty() ? QVariant(0) : QVariant(testo.trimmed());
}

} // namespace

namespace ImportFatture {

EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                                 const TestataMovimentoFattura& testata, CacheLetture* cache) {
    // Unlike the other imports, this head receives group, account and price list with the document
    // and always uses currency "000"; only the cause and the customer's zones are read here.
    const QString causale = tipoDoc(contesto, cache, 2, testata.tipoDoc);
    const RigaCO_CLIFOR cliente = RigaCO_CLIFOR::leggi(contesto, testata.cliente, kCliente);
    const QString zona = campoCliente(cliente, 2);
    const QString sottozona = campoCliente(cliente, 3);
    // Without an accounting cause the head carries no accounting figures: the cause is written as
    // Null and both totals as 0, whatever totals the document has.
    const bool conCausale = !testata.causaleContabile.isEmpty();
    const int anno = testata.data.year();

    const BaseTestataMovimento base{
        .movimento = Mov,
        .anno = anno,
        .gruppo = testata.gruppo,
        .depositoNumerazione = testata.deposito,
        .serie = testata.serie,
        .numero = testata.numero,
        .contoParte = testata.conto,
        .tipoDoc = testata.tipoDoc,
        .causale = causale,
        .deposito = testata.deposito,
        .valuta = QStringLiteral("000"),
    };
    // The invoice profile is needed for the cause and the totals, which the reduced one does not
    // have.
    RigaHost riga = testataImportata(profiloTestataFatture(), base, testata.cliente, testata.data);
    // The series leaves the protocol column, where the base had copied it, but stays in
    // sig_serie_doc; num_protocollo keeps the document number.
    riga.imposta(QStringLiteral("num_reg_iva"), numeroRegistro(testata.registroIva))
        .imposta(QStringLiteral("cod_reg_iva"), QStringLiteral("V"))
        .imposta(QStringLiteral("sig_serie_prot"), QVariant())
        .imposta(QStringLiteral("cod_szona"), nulloSeVuoto(sottozona))
        .imposta(QStringLiteral("cod_listino"), testata.listino)
        .imposta(QStringLiteral("prc_sco1"), percentualeTestata(testata.sconto1))
        .imposta(QStringLiteral("prc_sco2"), percentualeTestata(testata.sconto2))
        .imposta(QStringLiteral("cod_zona"), nulloSeVuoto(zona))
        .imposta(QStringLiteral("cod_caucon_fatt"), nulloSeVuoto(testata.causaleContabile))
        .imposta(QStringLiteral("val_tot_doc_fatt"),
                 conCausale ? QVariant(testata.totaleDocumento) : QVariant(0))
        .imposta(QStringLiteral("val_tot_imp_fatt"),
                 conCausale ? QVariant(testata.totaleImponibile) : QVariant(0));
    return scriviTestataMovimento(contesto, riga);
}

} // namespace ImportFatture

namespace ImportArchivio {

EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                                 const TestataDdtArchivio& testata, CacheLetture* cache) {
    // Type and depot are trimmed once, up front, because the type serves both as the key of the
    // lookups and as the value written, and the two must agree.
    const QString tipo = testata.tipoDoc.trimmed();
    const QString deposito = testata.deposito.trimmed();
    const QString conto = contoParte(contesto, testata.cliente, kCliente);
    const QString gruppo = tipoDoc(contesto, cache, 6, tipo);
    const QString causale = tipoDoc(contesto, cache, 2, tipo);
    const QString valuta = valutaCliente(contesto, cache, testata.cliente);
    const RigaCO_CLIFOR cliente = RigaCO_CLIFOR::leggi(contesto, testata.cliente, kCliente);
    // The other way round from the consortium head: here the customer's own list comes first, and
    // the reserve list of the import steps in only when the customer has none or could not be
    // read.
    QString listino = campoCliente(cliente, 1);
    if (listino.isEmpty())
        listino = testata.listinoRiserva;
    const QString zona = campoCliente(cliente, 2);
    const QString sottozona = campoCliente(cliente, 3);
    const int anno = testata.data.year();

    const BaseTestataMovimento base{
        .movimento = Mov,
        .anno = anno,
        .gruppo = gruppo,
        .depositoNumerazione = deposito,
        .serie = testata.serie,
        .numero = testata.numero,
        .contoParte = conto,
        .tipoDoc = tipo,
        .causale = causale,
        .deposito = deposito,
        .valuta = valuta,
    };
    RigaHost riga = testataImportata(profiloTestataRidotta(), base, testata.cliente, testata.data);
    // The discounts come from the archive's head and replace the 0 that the profile would
    // otherwise write.
    riga.imposta(QStringLiteral("cod_szona"), nulloSeVuoto(sottozona))
        .imposta(QStringLiteral("cod_listino"), listino)
        .imposta(QStringLiteral("prc_sco1"), testata.sconto1)
        .imposta(QStringLiteral("prc_sco2"), testata.sconto2)
        .imposta(QStringLiteral("cod_zona"), nulloSeVuoto(zona));
    return scriviTestataMovimento(contesto, riga);
}

} // namespace ImportArchivio

namespace {

// The two groups for which a cellar head with a party gets ind_testata "1". It differs from
// gruppoIva, which has RFV and FAV but not BLA.
bool bolla(const QString& gruppo) {
    return gruppo == QLatin1String("BLV") || gruppo == QLatin1String("BLA");
}

// The document number as the head writes it: its whole number, 0 when empty. A text that is
// no whole number stays text, which the integer protocol column refuses.
QVariant numeroIntero(const QString& testo) {
    // " 42 " gives 42 and "007" gives 7, while "12/A" stays a text. So does "3000000000", which is
    // a whole number but does not fit in 32 bits.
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
    // Without a recipient of its own the document goes to the party itself. The change is made in
    // testata, so the caller sees the recipient that was written.
    if (testata.Cod_Destinatario.isEmpty())
        testata.Cod_Destinatario = testata.Cod_CliFor;
    // Here the party's type decides whether there is a party, not its code as in the interest and
    // milling heads: with an empty type, code, account and recipient are all written as Null even
    // when they are filled in.
    const bool conParte = !testata.Tipo_CliFor.isEmpty();
    const auto seParte = [conParte](const QVariant& valore) {
        return conParte ? valore : QVariant();
    };
    // The depot's customer is independent of the document's party: a head may have either, both or
    // neither. Its type and code are written or left Null together.
    const bool conCliente = !testata.Cliente_Deposito.isEmpty();

    // The two dates differ in this head: dat_doc takes the document's date, while dat_movimento
    // and both currency dates take the registration date. The converted number goes into
    // des_num_doc as well as num_protocollo.
    const BaseTestataMovimento base{
        .movimento = testata.Prg_Movimento,
        .attivita = testata.Attivita,
        .anno = testata.Anno,
        .gruppo = testata.Gruppo,
        .depositoNumerazione = QStringLiteral("000"),
        .serie = testata.Serie,
        .numero = numeroIntero(testata.Num_Doc),
        .area = QStringLiteral("000"),
        .dataDocumento = dataDocumento(testata.Data_Doc),
        .dataMovimento = dataDocumento(testata.Data_Reg),
        .ora = testata.Ora,
        .tipoParte = seParte(testata.Tipo_CliFor),
        .parte = seParte(testata.Cod_CliFor),
        .contoParte = seParte(testata.Conto),
        .destinatario = seParte(testata.Cod_Destinatario),
        .testata = conParte && bolla(testata.Gruppo) ? QStringLiteral("1") : QStringLiteral("0"),
        .tipoDoc = testata.Cod_Tipodoc,
        .causale = testata.Cod_Caumag,
        .deposito = testata.Deposito,
        .valuta = QStringLiteral("000"),
        .utente = QStringLiteral("uxem"),
    };
    RigaHost riga = testataMovimento(profiloTestataRidotta(), base);
    riga.imposta(QStringLiteral("ind_clifor_mov"), conCliente ? QVariant(kCliente) : QVariant())
        .imposta(QStringLiteral("cod_clifor_mov"),
                 conCliente ? QVariant(testata.Cliente_Deposito) : QVariant())
        .imposta(QStringLiteral("des_campo_libero1"), nulloSeVuoto(testata.Nota));
    return riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGT")).errore;
}

} // namespace Cantina

namespace RientroDaa {

DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, const QSqlRecord& testataDaa,
                          qint32 Prg_Movimento, const QDate& dataRientro,
                          const QString& causaleRientri) {
    // Only what belongs to the return itself is given here; the fields left out are Null until the
    // copy below fills them. One code serves as document type and as cause, and the return's date
    // also becomes the date of the currency.
    const BaseTestataMovimento base{
        .movimento = Prg_Movimento,
        .gruppo = QStringLiteral("BLV"),
        .dataMovimento = dataRientro,
        .ora = QStringLiteral("00:00"),
        .testata = QStringLiteral("0"),
        .tipoDoc = causaleRientri,
        .causale = causaleRientri,
    };
    // The loop below must not list a column that the return sets for itself (group, movement and
    // currency dates, time, ind_testata, type, cause), or the value of the DAA would replace it.
    RigaHost riga = testataMovimento(profiloTestataRidotta(), base);
    // The rest of the DAA head as it stands.
    for (const char* copiata :
         {"cod_attivita_cont", "num_esercizio",  "num_anno",          "cod_dep_num",
          "sig_serie_doc",     "des_num_doc",    "cod_area",          "dat_doc",
          "sig_serie_prot",    "num_protocollo", "ind_clifor_c",      "cod_clifor_c",
          "cod_piacont_c",     "cod_dep_mov",    "cod_valuta",        "prc_sco1",
          "prc_sco2",          "cod_utente",     "des_campo_libero1", "des_campo_libero2",
          "des_campo_libero3", "cod_anagra_div"}) {
        // A Null is passed on as an empty QVariant whatever type the driver gave it. dat_doc alone
        // is turned into a date first; the other columns travel as they were read.
        const QString nome = QString::fromLatin1(copiata);
        const QVariant valore = testataDaa.value(nome);
        const bool data = nome == QLatin1String("dat_doc");
        riga.imposta(nome, ValoriHost::nullo(valore)
                               ? QVariant()
                               : (data ? QVariant(Db::data(valore)) : valore));
    }
    return riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGT")).errore;
}

} // namespace RientroDaa

namespace {

// The columns of a returned DDT's head that the order gives or the writer fixes; the others
// Null.
const ProfiloTabella& profiloTestataRitorno() {
    // A separate list, since this head takes from the order much that the other heads fix, such as
    // exchange rates, expenses and ind_sede_div. 96 less 4 leaves 92 columns: unlike the reduced
    // profile it keeps num_contrib_noapp and cod_caucon_fatt, which are named in no list here and
    // so stay Null.
    static const ProfiloTabella profilo =
        ProfiloTabella("MG_MOVMAGT", 96)
            .senza({"val_tot_doc_fatt", "val_tot_imp_fatt", "ind_stato_evas", "prg_movimento_dest"})
            .dalChiamante(
                {"prg_movimento",      "cod_attivita_cont", "num_esercizio",  "num_anno",
                 "cod_gruppo_tipodoc", "cod_dep_num",       "cod_dep_mov",    "sig_serie_doc",
                 "sig_serie_prot",     "des_num_doc",       "num_protocollo", "dat_doc",
                 "dat_movimento",      "dat_valuta",        "dat_vl_vd",      "dat_utente_cre",
                 "dat_utente_mod",     "ind_clifor_c",      "cod_clifor_c",   "cod_piacont_c",
                 "cod_tipodoc",        "cod_caumag",        "cod_valuta",     "cmb_valuta",
                 "cmb_valuta_fisso",   "mlt_base_cambio",   "cod_agente",     "cod_agente_ca",
                 "cod_szona",          "cod_listino",       "cod_zona",       "cdn_sede_div",
                 "val_spese",          "prc_sco1",          "prc_sco2",       "prc_scopag",
                 "cod_utente",         "des_note",          "cod_anagra_div", "ind_sede_div",
                 "cod_utente_cre",     "cod_utente_mod"})
            .fisse(QStringLiteral("000"), {"cod_area"})
            .fisse(QStringLiteral("08:00"), {"ora_movimento"})
            .fisse(QStringLiteral("1"), {"ind_testata", "flg_indir_valuta", "flg_indir_vl_vd"})
            .fisse(1, {"cmb_vl_vd", "mlt_base_vl_vd", "cmb_vl_vd_fisso"})
            .fisse(QStringLiteral("0"), {"flg_stornocau", "flg_saldi_iniz_aut"})
            .fisse(QStringLiteral("D2"), {"cod_stato_doc"})
            .fisse(QStringLiteral("DV2"), {"cod_flusso_stato"})
            .fisse(0, {"val_campo_libero7", "val_campo_libero8", "val_campo_libero9",
                       "val_campo_libero10", "val_campo_libero11"});
    return profilo;
}

// A text of the order: as read, Null as "".
QString testoDellOrdine(const QSqlRecord& r, const char* nome) {
    // Meant for columns where "" is acceptable in the head; those that have to stay Null go
    // through nulloSeNullo in the writer instead.
    return Db::testo(r.value(QString::fromLatin1(nome)));
}

} // namespace

namespace RitornoDdt {

// Dresses a refusal decided here as a DbError, so that the caller handles it like a failed insert.
// The column's name ends the text, as in "Uso non valido di Null (num_anno)".
DbError nulloNonAmmesso(const QString& colonna) {
    return DbError::di(DbError::Tipo::Altro, QStringLiteral("94"),
                       QStringLiteral("Uso non valido di Null (") + colonna + u')');
}

DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Prg_Movimento,
                          const QSqlRecord& testataOrdine, const DdtRitorno& ddt) {
    // Checked before anything is built, so a refused order leaves no row behind. The first Null in
    // this order is the one named; a column absent from the record counts as Null too, since
    // QSqlRecord gives an invalid value for it. The four are written further down without a
    // conversion of their own.
    for (const char* obbligata :
         {"num_anno", "cmb_valuta_fisso", "mlt_base_cambio", "val_spese_doc"})
        if (testataOrdine.value(QString::fromLatin1(obbligata)).isNull())
            return nulloNonAmmesso(QString::fromLatin1(obbligata));
    const auto colonna = [&](const char* nome) {
        return testataOrdine.value(QString::fromLatin1(nome));
    };
    // The order's Nulls are treated in three ways, and the choice for each column matters:
    // testoDellOrdine writes "", this one keeps Null (agents, zones, price list), numero writes 0
    // (discounts).
    const auto nulloSeNullo = [&](const char* nome) {
        const QVariant v = colonna(nome);
        return v.isNull() ? QVariant() : v;
    };
    const auto numero = [&](const char* nome) {
        const QVariant v = colonna(nome);
        return v.isNull() ? QVariant(0) : v;
    };
    // Null notes stay Null. Otherwise the special characters are removed from a copy, as the
    // order's record is only read.
    QVariant note;
    if (!colonna("des_note").isNull()) {
        QString testo = colonna("des_note").toString();
        Elimina_Car_Speciali(testo);
        note = testo;
    }
    // The order's movement depot serves both as numbering depot and as movement depot of the DDT.
    const QVariant deposito = testoDellOrdine(testataOrdine, "cod_dep_mov");
    const QVariant anno = colonna("num_anno");
    RigaHost riga(profiloTestataRitorno());
    // des_num_doc keeps the number as text, while num_protocollo needs an integer: "123" gives
    // 123, and a text that is no whole number gives 0 there. cmb_valuta is filled from the order's
    // fixed rate, the same column as cmb_valuta_fisso, so the two always agree.
    riga.imposta(QStringLiteral("prg_movimento"), Prg_Movimento)
        .imposta(QStringLiteral("cod_attivita_cont"),
                 testoDellOrdine(testataOrdine, "Cod_Attivita"))
        .imposta(QStringLiteral("num_esercizio"), anno)
        .imposta(QStringLiteral("num_anno"), anno)
        .imposta(QStringLiteral("cod_gruppo_tipodoc"), ddt.gruppo)
        .imposta(QStringLiteral("cod_dep_num"), deposito)
        .imposta(QStringLiteral("cod_dep_mov"), deposito)
        .imposta(QStringLiteral("sig_serie_doc"), nulloSeVuoto(ddt.serie))
        .imposta(QStringLiteral("sig_serie_prot"), nulloSeVuoto(ddt.serie))
        .imposta(QStringLiteral("des_num_doc"), ddt.numero)
        .imposta(QStringLiteral("num_protocollo"), ddt.numero.toLongLong())
        .imposta(QStringLiteral("ind_clifor_c"), testoDellOrdine(testataOrdine, "ind_clifor_c"))
        .imposta(QStringLiteral("cod_clifor_c"), testoDellOrdine(testataOrdine, "cod_clifor_c"))
        .imposta(QStringLiteral("cod_piacont_c"), testoDellOrdine(testataOrdine, "cod_piacont_c"))
        .imposta(QStringLiteral("cod_tipodoc"), ddt.tipoDoc)
        .imposta(QStringLiteral("cod_caumag"), ddt.causale)
        .imposta(QStringLiteral("cod_valuta"), testoDellOrdine(testataOrdine, "Cod_Valuta"))
        .imposta(QStringLiteral("cmb_valuta"), colonna("cmb_valuta_fisso"))
        .imposta(QStringLiteral("cmb_valuta_fisso"), colonna("cmb_valuta_fisso"))
        .imposta(QStringLiteral("mlt_base_cambio"), colonna("mlt_base_cambio"))
        .imposta(QStringLiteral("cod_agente"), nulloSeNullo("cod_agente"))
        .imposta(QStringLiteral("cod_agente_ca"), nulloSeNullo("cod_agente_ca"))
        .imposta(QStringLiteral("cod_szona"), nulloSeNullo("cod_szona"))
        .imposta(QStringLiteral("cod_listino"), nulloSeNullo("cod_listino"))
        .imposta(QStringLiteral("cod_zona"), nulloSeNullo("cod_zona"))
        .imposta(QStringLiteral("cdn_sede_div"), nulloSeNullo("cdn_sede_div"))
        .imposta(QStringLiteral("val_spese"), colonna("val_spese_doc"))
        .imposta(QStringLiteral("prc_sco1"), numero("prc_sco1"))
        .imposta(QStringLiteral("prc_sco2"), numero("prc_sco2"))
        .imposta(QStringLiteral("prc_scopag"), numero("prc_scopag"))
        .imposta(QStringLiteral("cod_utente"), testoDellOrdine(testataOrdine, "Cod_Utente"))
        .imposta(QStringLiteral("des_note"), note)
        .imposta(QStringLiteral("cod_anagra_div"), testoDellOrdine(testataOrdine, "cod_anagra_div"))
        .imposta(QStringLiteral("ind_sede_div"), testoDellOrdine(testataOrdine, "ind_sede_div"))
        .imposta(QStringLiteral("cod_utente_cre"), testoDellOrdine(testataOrdine, "cod_utente_cre"))
        .imposta(QStringLiteral("cod_utente_mod"),
                 testoDellOrdine(testataOrdine, "cod_utente_mod"));
    // All six dates are the DDT's, the creation and change dates included; none is taken over from
    // the order, although the users who created and changed it are.
    for (const char* data : {"dat_doc", "dat_movimento", "dat_valuta", "dat_vl_vd",
                             "dat_utente_cre", "dat_utente_mod"})
        riga.imposta(QString::fromLatin1(data), ddt.data);
    return riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGT")).errore;
}

} // namespace RitornoDdt
namespace AcquisizioneTerminale {

DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                          const TestataTerminale& testata) {
    // Everything comes from testata and nothing is read from the host here. An empty number
    // becomes Null, and so it does in both des_num_doc and num_protocollo.
    const BaseTestataMovimento base{
        .movimento = Mov,
        .anno = testata.data.year(),
        .gruppo = testata.gruppo,
        .depositoNumerazione = QStringLiteral("000"),
        .serie = testata.serie,
        .numero = nulloSeVuoto(testata.numero),
        .contoParte = testata.conto,
        .tipoDoc = testata.tipoDoc,
        .causale = testata.causale,
        .deposito = QStringLiteral("000"),
        .valuta = QStringLiteral("000"),
    };
    RigaHost riga = testataImportata(profiloTestataRidotta(), base, testata.cliente, testata.data);
    // cod_anagra_div is set again because testataImportata writes the customer as it is, and here
    // an empty one must be Null. A discount that was never set becomes 0; the second discount is
    // not touched and keeps the 0 of the profile.
    riga.imposta(QStringLiteral("cod_szona"), nulloSeVuoto(testata.sottozona))
        .imposta(QStringLiteral("cod_listino"), nulloSeVuoto(testata.listino))
        .imposta(QStringLiteral("cod_zona"), nulloSeVuoto(testata.zona))
        .imposta(QStringLiteral("cod_anagra_div"), nulloSeVuoto(testata.cliente))
        .imposta(QStringLiteral("prc_sco1"), testata.sconto.isValid() ? testata.sconto : 0);
    // Although built like an imported head, this one does not pass through scriviTestataMovimento:
    // its caller receives the bare error and has to report it.
    return riga.inserisci(contesto.azienda, QStringLiteral("MG_MOVMAGT")).errore;
}

} // namespace AcquisizioneTerminale
