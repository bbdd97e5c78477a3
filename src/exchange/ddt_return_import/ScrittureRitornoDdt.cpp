/*
 * Turns an OR_ORDINIT head, an order row and the data of a returned DDT into the movement head,
 * movement rows and footer. The row and head writers first refuse a Null in the order columns they
 * depend on, in the same form as a failed insert, so a caller has one kind of outcome to handle.
 * Each writer then starts from a prepared row (a column profile, the common movement row or the
 * short footer), sets on top of it what the order and the DDT decide, and inserts it. The pieces
 * belong together through the movement number, which the caller passes to all three.
 */
#include "exchange/ddt_return_import/ScrittureRitornoDdt.h"

#include "core/Arrotondamenti.h"
#include "core/Formattazione.h"
#include "core/PuliziaTesto.h"
#include "core/TestoData.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaHost.h"
#include "hostdocs/RigaMovimentoBase.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"
#include "platform/Db.h"

#include <optional>

using ValoriHost::nulloSeVuoto;

namespace {

// A name absent from the record reads like a Null column, because QSqlRecord::value() returns an
// invalid QVariant for it. The lookup ignores case, so "Num_Doc" and "num_doc" reach the same
// field.
QString testoRigaOrdine(const QSqlRecord& r, const char* nome) {
    return Db::testo(r.value(QString::fromLatin1(nome)));
}

// The columns of a returned DDT's head that the order gives or the writer fixes; the others
// Null.
const ProfiloTabella& profiloTestataRitorno() {
    // Built once, on the first call, and shared by every later head. The 96 columns less the 4 of
    // senza leave the 92 that are written. Every name in dalChiamante has its imposta in
    // INSERT_MG_MOVMAGT, so a column added to or removed from one place has to follow in the
    // other.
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
    // Returned by reference to the static object, which lives until the program ends; the caller
    // builds its own RigaHost from it for each head.
    return profilo;
}

// A text of the order: as read, Null as "".
QString testoDellOrdine(const QSqlRecord& r, const char* nome) {
    return Db::testo(r.value(QString::fromLatin1(nome)));
}

} // namespace

namespace RitornoDdt {

// The column name ends up between the parentheses, as in "Uso non valido di Null (num_anno)", so
// the failure says which order field has to be filled.
DbError nulloNonAmmesso(const QString& colonna) {
    return DbError::usoNonValidoDiNull(QStringLiteral("Uso non valido di Null (") + colonna + u')');
}

// Whether the customer's reference appears depends on des_num_esterno alone: when that is Null,
// the outside series and date are ignored even if present.
QString descrizioneDaImpegno(const QSqlRecord& testataOrdine) {
    const auto v = [&](const char* nome) {
        return testataOrdine.value(QString::fromLatin1(nome));
    };
    QString testo = QStringLiteral("Da Impegno n. ") + testoRigaOrdine(testataOrdine, "Num_Doc") +
                    QStringLiteral(" del ") + ggmmaaaaDellaData(Db::data(v("Dat_Doc")));
    // The test is for Null and not for empty, so an empty but non-Null number still opens the
    // parenthesis. A Null series only drops the slash part: "(Vs.riferimento R45 del 10/03/2004)".
    if (!v("des_num_esterno").isNull()) {
        testo += QStringLiteral(" - (Vs.riferimento ") + v("des_num_esterno").toString();
        if (!v("sig_serie_esterno").isNull())
            testo += u'/' + v("sig_serie_esterno").toString();
        testo += QStringLiteral(" del ") + ggmmaaaaDellaData(Db::data(v("dat_doc_esterno"))) + u')';
    }
    return testo;
}

// Works in three steps: refuse the Nulls, fill the base row, then set the columns that
// rigaMovimento does not take from it. Nothing reaches the database before the last statement, so
// each early return leaves the movement as it was.
RigaRitornoScritta INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QString& tipoRiga,
                                     qint32 Prg_Movimento, qint16 riga, const QDate& data,
                                     const QString& causale, double quantita,
                                     const QSqlRecord& testataOrdine,
                                     const QSqlRecord& rigaOrdine) {
    const auto dallOrdine = [&](const char* nome) {
        return rigaOrdine.value(QString::fromLatin1(nome));
    };
    // Gives the first Null column in the order of the list, so with several Nulls only the first
    // is named in the failure. An empty text is not Null and passes.
    const auto mancante = [&](std::initializer_list<const char*> nomi) -> std::optional<QString> {
        for (const char* nome : nomi)
            if (dallOrdine(nome).isNull())
                return QString::fromLatin1(nome);
        return std::nullopt;
    };
    // valoreMerce keeps its default of 0 here, so a refused row adds nothing to a total.
    const auto nullo = [](const QString& colonna) {
        return RigaRitornoScritta{
            scritturaNonRiuscita(FormaRiporto::Sistema, kRoutineMovMagR, nulloNonAmmesso(colonna))};
    };
    // Checked before the row kind is looked at, because the year goes into the esercizio of both
    // kinds: a description row is refused too when it is Null.
    if (testataOrdine.value(QStringLiteral("num_anno")).isNull())
        return nullo(QStringLiteral("num_anno"));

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
    // An exact, case-sensitive match: "a" or "A " would write the description row.
    const bool rigaArticolo = tipoRiga == QLatin1String("A");
    // These four stay 0 or Null on a description row; only valoreMerce of them is used there, as
    // the returned value.
    double valoreMerce = 0;
    QVariant merceDoc;
    QVariant importoDoc;
    QVariant provvigione;
    if (rigaArticolo) {
        if (const auto nulla =
                mancante({"Cod_Art", "Cod_Um_Doc", "Des_articolo_riga", "Qta_Merce", "Prz_Merce",
                          "prc_sconto1", "prc_sconto2", "prc_sconto3", "prc_sconto4", "prc_provvi",
                          "prc_provvi_ca", "Cod_Iva", "cod_cpartita"}))
            return nullo(*nulla);
        // The remaining quantity is rounded before the comparison, which is an exact one between
        // doubles, so quantita has to arrive rounded in the same way. With 10 remaining, a DDT of
        // 10 is whole and a DDT of 4 is partial.
        const bool intera = Arrotonda_Due_Decimali(dallOrdine("Qta_Merce").toDouble()) == quantita;
        // The order's amounts are read only for a whole delivery, so a Null among them does not
        // stop a partial one.
        if (intera) {
            if (const auto nulla =
                    mancante({"Val_Merce", "val_merce_doc", "val_importo_doc", "val_imp_provv"}))
                return nullo(*nulla);
        }
        // The special characters are taken out of a local copy; the order record keeps its text.
        QString descrizione = dallOrdine("Des_articolo_riga").toString();
        Elimina_Car_Speciali(descrizione);
        // The discounts apply one after the other and are not added up: 10 and 5 with two zeros
        // give 0.90 * 0.95 = 0.855, not 0.85.
        const double sconto = (1 - dallOrdine("prc_sconto1").toDouble() / 100) *
                              (1 - dallOrdine("prc_sconto2").toDouble() / 100) *
                              (1 - dallOrdine("prc_sconto3").toDouble() / 100) *
                              (1 - dallOrdine("prc_sconto4").toDouble() / 100);
        // A whole delivery copies the amounts of the order row, so that the DDT matches it to the
        // cent. Recomputing them from price and discounts could round differently.
        if (intera) {
            valoreMerce = dallOrdine("Val_Merce").toDouble();
            merceDoc = dallOrdine("val_merce_doc");
            importoDoc = dallOrdine("val_importo_doc");
            provvigione = dallOrdine("val_imp_provv");
        } else {
            // Rounded once, at the end: 4 pieces at 2.50 with discounts 10 and 5 give 10 * 0.855 =
            // 8.55.
            valoreMerce =
                Arrotonda_Due_Decimali(quantita * dallOrdine("Prz_Merce").toDouble() * sconto);
            merceDoc = valoreMerce;
            importoDoc = valoreMerce;
            provvigione = dallOrdine("prc_provvi").toDouble() != 0 ? valoreMerce : 0.0;
        }
        // The check above stops a Null code, not an empty one; nulloSeVuoto turns the empty one
        // into a Null in the row.
        base.articolo = nulloSeVuoto(dallOrdine("Cod_Art").toString());
        base.um = nulloSeVuoto(dallOrdine("Cod_Um_Doc").toString());
        base.descrizione = descrizione;
        base.quantita = quantita;
        base.prezzo = dallOrdine("Prz_Merce");
        base.valore = valoreMerce;
        base.iva = nulloSeVuoto(dallOrdine("Cod_Iva").toString());
        base.contropartita = nulloSeVuoto(dallOrdine("cod_cpartita").toString());
    } else {
        // Quantity, price and value stay at the 0 set in the base row, so this row carries text
        // only.
        base.descrizione = descrizioneDaImpegno(testataOrdine);
    }

    // The base row comes first because the calls below set columns on the finished RigaHost. The
    // user who modified the order row is carried over, as the one who created it is through
    // base.utente.
    RigaHost scritta = rigaMovimento(base);
    scritta.imposta(QStringLiteral("cod_utente_mod"), testoRigaOrdine(rigaOrdine, "cod_utente_mod"))
        .imposta(QStringLiteral("cod_stato_doc"), QStringLiteral("D2"))
        .imposta(QStringLiteral("prg_promozione"), -1);
    // On a description row these columns keep what rigaMovimento gave them.
    if (rigaArticolo) {
        // Not among the required columns: a Null or an empty gift type is written as Null and the
        // row goes on.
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
    // valoreMerce is worked out before the insert and returned even when the insert is refused, so
    // esito has to be read before the value is added to a total.
    return {scriviRigaMovimento(contesto, scritta, FormaRiporto::Sistema), valoreMerce};
}

namespace {
// One name for both ways the head can fail, a Null in the order and a refused insert, so both are
// recorded under the same routine.
const QString kRoutineTestataRitorno = QStringLiteral("INSERT_MG_MOVMAGT");
} // namespace

// The required columns are checked before the row is built. The first Null in the order of this
// list is the one reported, and no insert is tried.
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Prg_Movimento,
                                 const QSqlRecord& testataOrdine, const DdtRitorno& ddt) {
    for (const char* obbligata :
         {"num_anno", "cmb_valuta_fisso", "mlt_base_cambio", "val_spese_doc"})
        if (testataOrdine.value(QString::fromLatin1(obbligata)).isNull())
            return scritturaNonRiuscita(FormaRiporto::Sistema, kRoutineTestataRitorno,
                                        nulloNonAmmesso(QString::fromLatin1(obbligata)));
    const auto colonna = [&](const char* nome) {
        return testataOrdine.value(QString::fromLatin1(nome));
    };
    // For the optional codes: a Null of the order goes on as an invalid QVariant without its
    // column type, while an empty text stays empty.
    const auto nulloSeNullo = [&](const char* nome) {
        const QVariant v = colonna(nome);
        return v.isNull() ? QVariant() : v;
    };
    // For the discounts: a Null counts as 0, so an order without them does not fail as it would
    // for the columns checked above.
    const auto numero = [&](const char* nome) {
        const QVariant v = colonna(nome);
        return v.isNull() ? QVariant(0) : v;
    };
    // Stays Null when the order has no notes; an empty note is written as an empty text.
    QVariant note;
    if (!colonna("des_note").isNull()) {
        QString testo = colonna("des_note").toString();
        Elimina_Car_Speciali(testo);
        note = testo;
    }
    // One warehouse serves both for the numbering (cod_dep_num) and for the movement
    // (cod_dep_mov); a Null in the order gives "".
    const QVariant deposito = testoDellOrdine(testataOrdine, "cod_dep_mov");
    const QVariant anno = colonna("num_anno");
    RigaHost riga(profiloTestataRitorno());
    // Number, series, type, cause and group come from the DDT, the rest from the order.
    // num_protocollo is the DDT number as an integer: "123" gives 123, while a text that is not a
    // whole number gives 0, as toLongLong() does on failure.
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
    // The creation and modification dates take the DDT's date as well, not the day of the import.
    for (const char* data : {"dat_doc", "dat_movimento", "dat_valuta", "dat_vl_vd",
                             "dat_utente_cre", "dat_utente_mod"})
        riga.imposta(QString::fromLatin1(data), ddt.data);
    return inserisciInAzienda(contesto, riga, QStringLiteral("MG_MOVMAGT"), FormaRiporto::Sistema,
                              kRoutineTestataRitorno);
}

// The row starts as the short form, and the order's payment data are set on it afterwards. An
// empty result means that the row was inserted; fallimenti can still have grown, so the caller has
// to look at both.
std::optional<Fallimento> INSERT_VN_DOCUMENTO(const ContestoHost& contesto, qint32 movimento,
                                              const QString& cliente, const QDate& data,
                                              const QSqlRecord& testataOrdine,
                                              std::vector<Fallimento>& fallimenti) {
    // Null and empty both become Null, so a blank payment or bank code is never written as an
    // empty text.
    const auto dellOrdine = [&](const char* nome) {
        const QVariant v = testataOrdine.value(QString::fromLatin1(nome));
        return v.isNull() ? QVariant() : nulloSeVuoto(v.toString());
    };
    RigaHost riga = rigaRidotta(
        contesto, movimento, cliente, data,
        ValoriFormaRidotta{QString(), Importo(), QString(), QStringLiteral("000")}, fallimenti);
    riga.imposta(QStringLiteral("cod_pag"), dellOrdine("Cod_Pag"))
        .imposta(QStringLiteral("cod_banca"), dellOrdine("cod_banca"))
        .imposta(QStringLiteral("cod_agenzia"), dellOrdine("cod_agenzia"))
        .imposta(QStringLiteral("sig_ccbanc"), dellOrdine("sig_ccbanc"))
        .imposta(QStringLiteral("cod_agenzia_azi"), dellOrdine("Cod_agenzia_azi"))
        .imposta(QStringLiteral("val_spese_tra"), 0);
    return riga.inserisci(contesto.azienda, QStringLiteral("VN_DOCUMENTO"),
                          QStringLiteral("INSERT_VN_DOCUMENTO"));
}

} // namespace RitornoDdt
