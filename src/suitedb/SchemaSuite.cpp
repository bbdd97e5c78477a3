/*
 * Describes the suite's tables as data and turns the descriptions into the statements that create
 * them. schemaSuite holds the definitions, and gruppi ties each creating routine to the tables it
 * looks after. A Crea_Tabelle function passes its own name to creaGruppo, which finds the tables
 * by that name and runs two steps on each, the table and then its primary key. Each step asks the
 * catalogue first, so a repeated run passes over what is already there. Failures are collected
 * without stopping the run, and the caller finds them in the CreazioneTabelle returned.
 */
#include "suitedb/SchemaSuite.h"

#include "hostdb/Esito.h"
#include "platform/SqlDialect.h"
#include "suitedb/CampiParametri.h"

namespace {

using Tipo = ColonnaSuite::Tipo;
using Nulla = ColonnaSuite::Nulla;

constexpr Nulla NN = Nulla::NotNull;
constexpr Nulla NU = Nulla::Null;
// ND writes neither NULL nor NOT NULL, so the server's own default decides.
constexpr Nulla ND = Nulla::Predefinita;

ColonnaSuite vc(const char* nome, int larghezza, Nulla nulla) {
    return {QString::fromLatin1(nome), Tipo::Varchar, larghezza, 0, nulla};
}
ColonnaSuite intero(const char* nome, Nulla nulla) {
    return {QString::fromLatin1(nome), Tipo::Int, 0, 0, nulla};
}
ColonnaSuite numerico(const char* nome, Nulla nulla) {
    return {QString::fromLatin1(nome), Tipo::Numeric, 0, 0, nulla};
}
// The precision travels in larghezza and the scale in scala. dec("qta_carichi", 13, 5, NN) becomes
// "qta_carichi decimal(13,5) NOT NULL", with eight digits before the decimal point.
ColonnaSuite dec(const char* nome, int precisione, int scala, Nulla nulla) {
    return {QString::fromLatin1(nome), Tipo::Decimal, precisione, scala, nulla};
}
ColonnaSuite data(const char* nome, Nulla nulla) {
    return {QString::fromLatin1(nome), Tipo::DateTime, 0, 0, nulla};
}

// The order given is kept, and it becomes the column order of the primary key. gruppi uses the
// same helper for lists of table names.
QStringList chiave(std::initializer_list<const char*> colonne) {
    QStringList l;
    for (const char* c : colonne)
        l << QString::fromLatin1(c);
    return l;
}

// Both parameter tables share this shape and differ only in width: 256 for XX_PAR_REGLUTEM and 30
// for XX_PAR_EXPORT, so a value of 31 characters fits the first and not the second.
QList<ColonnaSuite> campiParametri(int larghezza) {
    QList<ColonnaSuite> colonne{vc("cod_rec", 3, NN)};
    for (int i = 1; i <= 15; ++i)
        colonne.append({nomeCampoParametri(i), Tipo::Varchar, larghezza, 0, NU});
    return colonne;
}

TabellaSuite proCatVino() {
    return {QStringLiteral("XX_PRO_CATVINO"),
            {vc("cod_cat", 15, NN), vc("cod_dep", 3, NN), intero("num_esercizio", NN),
             dec("qta_carichi", 13, 5, NN), dec("qta_scarichi", 13, 5, NN)},
            chiave({"cod_cat", "cod_dep", "num_esercizio"})};
}

// Row and page are numeric and not int, which is why the readers of this table check the range
// before narrowing them. dat_ult_st must accept Null, since the writer stores an empty date that
// way.
TabellaSuite proRegLutem() {
    return {QStringLiteral("XX_PRO_REGLUTEM"),
            {vc("cod_registro", 4, NN), vc("cod_dep", 3, NN), intero("num_esercizio", NN),
             numerico("prg_riga", NN), numerico("prg_pag", NN), data("dat_ult_st", NU)},
            chiave({"cod_registro", "cod_dep", "num_esercizio"})};
}

TabellaSuite proFormati() {
    return {QStringLiteral("XX_PRO_FORMATI"),
            {vc("cod_for", 15, NN), vc("cod_dep", 3, NN), intero("num_esercizio", NN),
             dec("qta_carichi", 13, 5, NN), dec("qta_scarichi", 13, 5, NN),
             dec("qta_sfridi", 13, 5, NN)},
            chiave({"cod_for", "cod_dep", "num_esercizio"})};
}

TabellaSuite parRegLutem() {
    return {QStringLiteral("XX_PAR_REGLUTEM"), campiParametri(256), chiave({"cod_rec"})};
}

// riga_fil is the only column that may be Null, for a definition that has none; an INSERT must
// supply all the others.
TabellaSuite parStampe() {
    return {QStringLiteral("XX_PAR_STAMPE"),
            {vc("tip_sta", 1, NN), vc("des_sta", 60, NN), vc("riga_campi", 60, NN),
             vc("len_campi", 60, NN), vc("riga_fil", 60, NU)},
            chiave({"tip_sta", "des_sta"})};
}

TabellaSuite tabOrigine() {
    return {QStringLiteral("XX_TAB_ORIGINE"),
            {vc("Cod_Ori", 15, NN), vc("Tp_Ori", 2, NN), vc("Ex_Ori", 2, NN), vc("Sp_Ori", 10, NU),
             vc("Des_Ori", 50, NN), vc("Lib_Ori", 120, NU), data("Obs_Ori", NU),
             vc("Tp_Lav", 1, NU), vc("Fl_Bio", 1, NU)},
            chiave({"Cod_Ori"})};
}

TabellaSuite tabRecipienti() {
    return {QStringLiteral("XX_TAB_RECIPIENTI"),
            {vc("Cod_Rec", 15, NN), vc("Des_Rec", 50, NN), vc("Ubi_Rec", 120, NU),
             dec("Qta_Rec", 19, 6, NN), vc("Tip_Rec", 2, NN), vc("Con_Rec", 2, NN),
             vc("For_Rec", 6, NU), data("Dat_Rec", NU), vc("NDoc_Rec", 50, NU),
             vc("Nota_Rec", 120, NU), vc("Id_Cantina", 10, NU), data("Obs_Rec", NU),
             vc("Clib1_Rec", 30, NU), dec("Clib2_Rec", 19, 6, NU), vc("Ori_Olio_Rec", 30, NU)},
            chiave({"Cod_Rec"})};
}

// qta_sfridi_olive is the one quantity here declared without a nullability, so unlike its
// neighbours it may come out nullable, depending on the server.
TabellaSuite proCatOlio() {
    return {QStringLiteral("XX_PRO_CATOLIO"),
            {vc("cod_cat", 15, NN), vc("cod_dep", 3, NN), intero("num_esercizio", NN),
             dec("qta_carichi_sfuso", 13, 5, NN), dec("qta_scarichi_sfuso", 13, 5, NN),
             dec("qta_carichi_confe", 13, 5, NN), dec("qta_scarichi_confe", 13, 5, NN),
             dec("qta_sfridi_sfuso", 13, 5, NN), dec("qta_sfridi_confe", 13, 5, NN),
             dec("qta_carichi_olive", 13, 5, NN), dec("qta_scarichi_olive", 13, 5, NN),
             dec("qta_sfridi_olive", 13, 5, ND)},
            chiave({"cod_cat", "cod_dep", "num_esercizio"})};
}

TabellaSuite tabOrigineS() {
    return {QStringLiteral("XX_TAB_ORIGINES"),
            {vc("Cod_OriS", 3, NN), vc("Des_OriS", 60, NN), vc("Fl1", 1, NU), vc("Fl2", 1, NU),
             vc("Fl3", 1, NU)},
            chiave({"Cod_OriS"})};
}

TabellaSuite tabCatVino() {
    QList<ColonnaSuite> colonne{vc("Cod_Cat", 15, NN), vc("Des_Cat", 60, NN), vc("Annata", 4, NU),
                                data("Obs_Cat", NU)};
    // These attributes all share one type, a nullable text of 10, including Alco_Tot and the
    // others that might be expected to be decimals. Their place in the list is their place in the
    // table.
    for (const char* attributo :
         {"Cat_Vin_02", "Pra_Eno_03", "Zon_Vin_04", "Classif_05", "Colore_06", "Men_Tra_07",
          "Dop_Igp_08", "Varieta_09", "Proven_10",  "Zuccher_11", "Cod_Vigna", "Obb_Der_14",
          "Flg_Bio_15", "Att_Cer_16", "Bacchus_17", "Sot_Zon_18", "Altre_Var", "Tb_Liber1",
          "Perc_Igp",   "Massa_Vo",   "Alco_Tot",   "Alco_Pot",   "Alco_Eff"})
        colonne.append(vc(attributo, 10, NU));
    colonne << vc("Nota_Rec", 256, NU) << vc("Fl_Default", 1, NU) << vc("Fl1", 1, NU)
            << vc("Fl2", 1, NU) << vc("Fl3", 1, NU);
    return {QStringLiteral("XX_TAB_CATVINO"), colonne, chiave({"Cod_Cat"})};
}

TabellaSuite tabMipaaf() {
    return {QStringLiteral("XX_TAB_MIPAAF"),
            {vc("Cod_Tab", 3, NN), vc("Codice", 10, NN), vc("Des_Tab1", 256, NN),
             vc("Des_Tab2", 256, NU), vc("Des_Tab3", 256, NU), vc("Segno_Opz", 5, NU),
             vc("Fl1", 1, NU), vc("Fl2", 1, NU)},
            chiave({"Cod_Tab", "Codice"})};
}

// Only the first five columns are required; everything appended after them may be Null.
TabellaSuite tabTerminali() {
    QList<ColonnaSuite> colonne{vc("cod_ter", 3, NN), vc("cod_dep_ter", 3, NN),
                                vc("targa_ter", 20, NN), vc("cod_ven_ter", 10, NN),
                                vc("nome_ven_ter", 50, NN)};
    for (const char* omaggio :
         {"om_im_20", "om_im_10", "om_im_04", "om_to_20", "om_to_10", "om_to_04"})
        colonne.append(vc(omaggio, 3, NU));
    colonne << vc("alfa_1", 3, NU) << vc("nddt_1", 10, NU) << data("dt_1", NU)
            << vc("alfa_2", 3, NU) << vc("nddt_2", 10, NU) << data("dt_2", NU)
            << vc("alfa_3", 3, NU) << vc("nddt_3", 10, NU) << data("dt_3", NU)
            << vc("new_cli_ter", 10, NU) << vc("matricola_ter", 20, NU) << vc("nota_ter", 100, NU)
            << data("obs_ter", NU);
    return {QStringLiteral("XX_TAB_TERMINALI"), colonne, chiave({"cod_ter"})};
}

// The odd spelling cod_Tab_D reaches the CREATE TABLE as written, while TabellaSuite::colonna
// finds it in any case.
TabellaSuite tabExport() {
    return {QStringLiteral("XX_TAB_EXPORT"),
            {vc("Tipo_Tab", 1, NN), vc("Cod_Tab_Q", 10, NN), vc("cod_Tab_D", 10, NN),
             vc("Des_Tab_Q", 60, NN)},
            chiave({"Tipo_Tab", "Cod_Tab_Q"})};
}

// Tipo_Imp_Q leads the key, so the same Tipo_Tab and Cod_Tab_Q can appear once for each import
// type.
TabellaSuite tabImport() {
    return {QStringLiteral("XX_TAB_IMPORT"),
            {vc("Tipo_Imp_Q", 2, NN), vc("Tipo_Tab", 1, NN), vc("Cod_Tab_Q", 10, NN),
             vc("Cod_Tab_D", 10, NN), vc("Des_Tab_Q", 60, NN)},
            chiave({"Tipo_Imp_Q", "Tipo_Tab", "Cod_Tab_Q"})};
}

TabellaSuite parExport() {
    return {QStringLiteral("XX_PAR_EXPORT"), campiParametri(30), chiave({"cod_rec"})};
}

// dat_dec belongs to the key, and so cannot be Null: one Cod_Naz and Tp_Vino can have several
// rows, each with its own date.
TabellaSuite tabAccise2() {
    return {QStringLiteral("XX_TAB_ACCISE_2"),
            {vc("Cod_Naz", 3, NN), vc("Tp_Vino", 2, NN), data("dat_dec", NN), vc("Des_Naz", 30, NN),
             dec("Val_Accisa", 13, 5, NN), dec("Val_Iva", 13, 5, NN), vc("Note_Acc", 120, NU)},
            chiave({"Cod_Naz", "Tp_Vino", "dat_dec"})};
}

// The last three amounts must stay nullable, because the INSERT of Scrive_su_XX_PRO_ACCISE does
// not name them. cod_registro is 6 wide here, against 4 in XX_PRO_REGLUTEM.
TabellaSuite proAccise() {
    return {QStringLiteral("XX_PRO_ACCISE"),
            {vc("cod_registro", 6, NN), vc("cod_dep", 3, NN), dec("val_cau_iniz", 19, 6, NN),
             numerico("prg_riga", NN), numerico("prg_pag", NN), data("dat_ult_st", NU),
             dec("val_cau_ult_stampa", 19, 6, NN), dec("val_cau_1", 19, 6, NU),
             dec("val_cau_2", 19, 6, NU), dec("val_cau_3", 19, 6, NU)},
            chiave({"cod_registro", "cod_dep"})};
}

// The progress tables of three further registers, read where a database holds them.
TabellaSuite proRegistroArticoli(const char* nome) {
    // cod_art is outside the key, so each key holds a single cod_art. No group lists these tables,
    // so no Crea_Tabelle function creates them.
    return {QString::fromLatin1(nome),
            {vc("cod_for", 15, NN), vc("cod_tipo", 15, NN), vc("cod_dep", 3, NN),
             intero("num_esercizio", NN), vc("cod_art", 15, NN), vc("ult_serie", 3, ND),
             intero("ult_numero", ND), dec("qta_carichi", 13, 5, NN),
             dec("qta_scarichi", 13, 5, NN), dec("qta_sfridi", 13, 5, NN)},
            chiave({"cod_for", "cod_tipo", "cod_dep", "num_esercizio"})};
}

// One creating routine and its tables, in the order in which they are created.
struct Gruppo {
    const char* routine;
    QStringList tabelle;
};

// Each name listed here must also be in schemaSuite, because creaGruppo dereferences what
// tabellaSuite finds for it. The list is built at the first call and shared afterwards.
const QList<Gruppo>& gruppi() {
    static const QList<Gruppo> g{
        {"Crea_Tabelle_Q_Lutem", chiave({"XX_PRO_CATVINO", "XX_PRO_REGLUTEM", "XX_PRO_FORMATI",
                                         "XX_PAR_REGLUTEM", "XX_PAR_STAMPE"})},
        {"Crea_Tabelle_Olio",
         chiave({"XX_TAB_ORIGINE", "XX_TAB_RECIPIENTI", "XX_PRO_CATOLIO", "XX_TAB_ORIGINES"})},
        {"Crea_Tabelle_Vino", chiave({"XX_TAB_CATVINO", "XX_TAB_MIPAAF"})},
        {"Crea_Tabelle_VEXO", chiave({"XX_TAB_TERMINALI"})},
        {"Crea_Tabelle_Import_Export", chiave({"XX_TAB_EXPORT", "XX_TAB_IMPORT", "XX_PAR_EXPORT"})},
        {"Crea_Tabelle_Accise", chiave({"XX_TAB_ACCISE_2", "XX_PRO_ACCISE"})},
    };
    return g;
}

// Saltato means that the catalogue already had the object, so no statement was run.
enum class Passo { Fatto, Saltato, Errore };

// A step of a creation, and its failure under the creator's routine when it failed.
struct RisultatoPasso {
    Passo passo = Passo::Fatto;
    // Filled exactly when passo is Errore.
    std::optional<Fallimento> fallimento;
};

RisultatoPasso fallito(Fallimento fallimento) {
    return {Passo::Errore, std::move(fallimento)};
}

// Asks the catalogue; the failure under routine.
Lettura<bool> esiste(ContestoSuite& contesto, const QString& sql, const QString& tabella,
                     const QString& routine) {
    const auto r = contesto.azienda.scalare(sql, {tabella});
    if (!r.ok())
        return Lettura<bool>::fallita(routine, r.errore);
    // The catalogue query answers with a count; no answer at all is taken as missing. kTrovato
    // only says that the question was answered, and valore carries the answer.
    return {Esito::kTrovato, r.valore && r.valore->toInt() > 0};
}

RisultatoPasso esegui(ContestoSuite& contesto, const QString& sql, const QString& routine) {
    const auto r = contesto.azienda.esegui(sql);
    if (!r.ok())
        return fallito(Fallimento{routine, r.errore});
    return {};
}

RisultatoPasso creaSoloTabella(ContestoSuite& contesto, const TabellaSuite& tabella,
                               const QString& routine) {
    const SqlDialect& dialetto = contesto.azienda.dialetto();
    // Asking first is what lets the step report Saltato instead of Fatto. A table that exists is
    // left as it is: its columns are not compared with the definition and none is added.
    const auto c = esiste(contesto, dialetto.queryTabellaEsiste(), tabella.nome, routine);
    if (c.errore())
        return fallito(c.fallimento);
    if (c.valore)
        return {Passo::Saltato, std::nullopt};
    QStringList colonne;
    for (const ColonnaSuite& colonna : tabella.colonne)
        colonne << definizioneColonna(dialetto, colonna);
    return esegui(contesto, dialetto.creaTabellaSeManca(tabella.nome, colonne), routine);
}

RisultatoPasso creaSoloChiave(ContestoSuite& contesto, const TabellaSuite& tabella,
                              const QString& routine) {
    const SqlDialect& dialetto = contesto.azienda.dialetto();
    // The key is checked apart from the table, so a table that was already there without a primary
    // key receives one. The key columns must not contain Nulls or duplicates by then, or the
    // statement fails.
    const auto c = esiste(contesto, dialetto.queryChiavePrimariaEsiste(), tabella.nome, routine);
    if (c.errore())
        return fallito(c.fallimento);
    if (c.valore)
        return {Passo::Saltato, std::nullopt};
    return esegui(contesto, dialetto.aggiungiChiavePrimaria(tabella.nome, tabella.chiave), routine);
}

// Fatto leaves the earlier result alone, so a later success does not hide a skip or a failure
// recorded before it.
qint16 esitoDi(Passo passo, qint16 precedente) {
    switch (passo) {
    case Passo::Fatto:
        return precedente;
    case Passo::Saltato:
        return 2;
    case Passo::Errore:
        return 1;
    }
    return precedente;
}

// Runs the creation and key of every table of the group. With `saltatoConta` a step passed
// over sets the result to 2, as Crea_Tabelle_Vino reports it.
CreazioneTabelle creaGruppo(ContestoSuite& contesto, const char* nomeRoutine, bool saltatoConta) {
    const QString routine = QString::fromLatin1(nomeRoutine);
    CreazioneTabelle creazione;
    // An unknown routine name gives an empty list, and then nothing is created and nothing fails.
    for (const QString& nome : tabelleDi(routine)) {
        const TabellaSuite& tabella = *tabellaSuite(nome);
        // The elements of a braced list are evaluated from left to right, so the table is created
        // before its key is attempted. Both steps have run by the time the body starts: a failed
        // table does not prevent the key attempt or the next tables, and one table can add two
        // failures, the table's first.
        for (const RisultatoPasso& r : {creaSoloTabella(contesto, tabella, routine),
                                        creaSoloChiave(contesto, tabella, routine)}) {
            if (r.fallimento)
                creazione.fallimenti.push_back(*r.fallimento);
            // Without saltatoConta a skipped step leaves the result alone, so a run that finds
            // everything in place ends like one that created everything.
            if (r.passo == Passo::Errore || (r.passo == Passo::Saltato && saltatoConta))
                creazione.esito = esitoDi(r.passo, creazione.esito);
        }
    }
    return creazione;
}

} // namespace

// The pointer leads into this table's own list, so it is valid only while the table lives and its
// columns are unchanged. An unknown name gives nullptr.
const ColonnaSuite* TabellaSuite::colonna(const QString& nomeColonna) const {
    for (const ColonnaSuite& c : colonne) {
        if (c.nome.compare(nomeColonna, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

const QList<TabellaSuite>& schemaSuite() {
    // Built once, at the first call, and never changed, so the pointers that tabellaSuite returns
    // stay valid while the program runs. A new table needs its entry here before a group can name
    // it.
    static const QList<TabellaSuite> tutte{proCatVino(),
                                           proRegLutem(),
                                           proFormati(),
                                           parRegLutem(),
                                           parStampe(),
                                           tabOrigine(),
                                           tabRecipienti(),
                                           proCatOlio(),
                                           tabOrigineS(),
                                           tabCatVino(),
                                           tabMipaaf(),
                                           tabTerminali(),
                                           tabExport(),
                                           tabImport(),
                                           parExport(),
                                           tabAccise2(),
                                           proAccise(),
                                           proRegistroArticoli("XX_PRO_FASCETTE"),
                                           proRegistroArticoli("XX_PRO_REG1"),
                                           proRegistroArticoli("XX_PRO_REG2")};
    return tutte;
}

// The name is compared without regard to case. The result is nullptr for a table outside the
// schema, so a caller with a name from elsewhere has to test it.
const TabellaSuite* tabellaSuite(const QString& nome) {
    for (const TabellaSuite& t : schemaSuite()) {
        if (t.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

QString definizioneColonna(const SqlDialect& dialetto, const ColonnaSuite& colonna) {
    QString definizione;
    switch (colonna.tipo) {
    case ColonnaSuite::Tipo::Varchar:
        // colonnaTesto is told whether Null is allowed, so NOT NULL is left to it and only an
        // explicit NULL is added here. The return skips the common ending, which would add the
        // clause a second time.
        definizione =
            dialetto.colonnaTesto(colonna.nome, colonna.larghezza, colonna.nulla != Nulla::NotNull);
        if (colonna.nulla == Nulla::Null)
            definizione += QStringLiteral(" NULL");
        return definizione;
    case ColonnaSuite::Tipo::Int:
        definizione = colonna.nome + QStringLiteral(" int");
        break;
    case ColonnaSuite::Tipo::Numeric:
        definizione = colonna.nome + QStringLiteral(" numeric");
        break;
    case ColonnaSuite::Tipo::Decimal:
        // For a decimal, larghezza holds the precision: 19 and 6 give decimal(19,6).
        definizione = QStringLiteral("%1 decimal(%2,%3)")
                          .arg(colonna.nome)
                          .arg(colonna.larghezza)
                          .arg(colonna.scala);
        break;
    case ColonnaSuite::Tipo::DateTime:
        definizione = colonna.nome + QStringLiteral(" datetime");
        break;
    }
    // Predefinita matches neither branch, so the definition ends with the type.
    if (colonna.nulla == Nulla::NotNull)
        definizione += QStringLiteral(" NOT NULL");
    else if (colonna.nulla == Nulla::Null)
        definizione += QStringLiteral(" NULL");
    return definizione;
}

QStringList tabelleDi(const QString& routine) {
    for (const Gruppo& g : gruppi()) {
        // The comparison is exact, case included, so the names passed by the Crea_Tabelle
        // functions must match those in gruppi letter for letter.
        if (routine == QLatin1String(g.routine))
            return g.tabelle;
    }
    return {};
}

CreazioneTabelle creaTabellaSuite(ContestoSuite& contesto, const TabellaSuite& tabella,
                                  const QString& routine) {
    CreazioneTabelle creazione;
    // The table step runs first, since the key can only be added to a table that exists. The key
    // is tried even after a failure, and the failures keep that order.
    const RisultatoPasso tabellaCreata = creaSoloTabella(contesto, tabella, routine);
    const RisultatoPasso chiave = creaSoloChiave(contesto, tabella, routine);
    for (const RisultatoPasso* r : {&tabellaCreata, &chiave})
        if (r->fallimento)
            creazione.fallimenti.push_back(*r->fallimento);
    // An error outranks a skip whichever step it came from: a table already there whose key fails
    // gives 1. A table already there whose key is added now gives 2, and only when both are new
    // does the initial result remain.
    if (tabellaCreata.passo == Passo::Errore || chiave.passo == Passo::Errore)
        creazione.esito = 1;
    else if (tabellaCreata.passo == Passo::Saltato || chiave.passo == Passo::Saltato)
        creazione.esito = 2;
    return creazione;
}

// The literal has two uses: it selects the group and it is the routine under which failures are
// recorded. The plain reader of XX_PRO_REGLUTEM calls this when its table is missing, so the whole
// group is created then.
CreazioneTabelle Crea_Tabelle_Q_Lutem(ContestoSuite& contesto) {
    return creaGruppo(contesto, "Crea_Tabelle_Q_Lutem", false);
}
CreazioneTabelle Crea_Tabelle_Olio(ContestoSuite& contesto) {
    return creaGruppo(contesto, "Crea_Tabelle_Olio", false);
}
CreazioneTabelle Crea_Tabelle_Vino(ContestoSuite& contesto) {
    // The one group where a skip counts: with every table and key already in place the result is
    // 2.
    return creaGruppo(contesto, "Crea_Tabelle_Vino", true);
}
CreazioneTabelle Crea_Tabelle_VEXO(ContestoSuite& contesto) {
    return creaGruppo(contesto, "Crea_Tabelle_VEXO", false);
}
CreazioneTabelle Crea_Tabelle_Import_Export(ContestoSuite& contesto) {
    return creaGruppo(contesto, "Crea_Tabelle_Import_Export", false);
}
// Called by Leggi_XX_PRO_ACCISE when its table is missing; XX_TAB_ACCISE_2 is handled first, and
// its failure would be the one that reader returns.
CreazioneTabelle Crea_Tabelle_Accise(ContestoSuite& contesto) {
    return creaGruppo(contesto, "Crea_Tabelle_Accise", false);
}
