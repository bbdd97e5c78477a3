/*
 * Seeds the tables a cellar posting reads and builds, in memory, the operations the tests hand to
 * it. prepara creates the company tables and then inserts causes, document types, articles, lots
 * and counters, so it has to run before a posting. operazioneVino and operazioneOlio return an
 * operation with just its header filled; telaio, vaso and annota then change that same object in
 * place, by frame, slot or side. The two halves are tied by their codes: a document type put into
 * an operation needs its row in MG_TIPODOC and a cause in CA_CAUMAG.
 */
#pragma once

// A winery and oil mill on the host tables for the postings of cellar operations: causes,
// document types, articles, a lot, the movement counter at 41, record "009", and the wine and
// oil operations built on them as the window would hand them over.
#include "cellar/validation/DatiOperazioneCantina.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/SchemaSuite.h"
#include "support/SqlServerDiProva.h"

#include <QStringList>

namespace CantinaDiProva {

// Wine operation indexes and their document types.
inline constexpr qint16 kImbottigliamento = 0;
// The value is a slot of listaVino: 8 holds TAGL, and the unload type TAS1 sits in the next slot,
// 9.
inline constexpr qint16 kTaglio = 8;
inline constexpr qint16 kSfecciatura = 10;
inline constexpr qint16 kAcquisto = 16;
// Slot 17 (001) and slot 18 (GIIN) are both opening stocks, but the lot rows differ: the tests
// expect the 001 lot just on the extra 080 movement, the GIIN lot on its own movement as well.
inline constexpr qint16 kGiacenza = 17;
inline constexpr qint16 kGiacenzaVino = 18;
inline constexpr qint16 kAltrePratiche = 21;
inline constexpr qint16 kAnnotazione = 26;

// Slots not assigned here stay null strings, so an operation index outside the listed ones gives
// an empty document code. Related types sit side by side: bottling takes 0 for the load, 1 for the
// unload and 2 for the waste.
inline std::array<QString, 151> listaVino() {
    std::array<QString, 151> l{};
    l[0] = "IMBO";
    l[1] = "IMBS";
    l[2] = "SFRI";
    l[8] = "TAGL";
    l[9] = "TAS1";
    l[10] = "SFEC";
    l[11] = "SFES";
    l[15] = "FECC";
    l[16] = "ACQU";
    l[17] = "001";
    l[18] = "GIIN";
    l[21] = "APRT";
    l[23] = "APRS";
    l[24] = "APRP";
    l[26] = "ANNO";
    return l;
}

// Runs the statements; the first error, "" when all went well.
inline QString esegui(Db& db, const QStringList& istruzioni) {
    const SqlServerDiProva::DellaProva dellaProva;
    // Stops at the first failing statement. No transaction is opened here, so the statements that
    // ran before it are not undone by this function.
    for (const QString& sql : istruzioni) {
        const auto r = db.esegui(sql);
        // The failing SQL follows the database's description, which tells the reader which of the
        // many INSERTs was refused.
        if (!r.ok())
            return r.errore.descrizione + QStringLiteral(" in ") + sql;
    }
    return QString();
}

// The rows on a company database and its common archives (the same database may be both).
inline QString prepara(Db& azienda, Db& comune, Dialoghi& dialoghi) {
    ContestoSuite suite{azienda, dialoghi};
    // The tables must exist before the rows below go in; a nonzero result ends the preparation
    // with the routine's name as the error text.
    if (Crea_Tabelle_Q_Lutem(suite).esito != 0)
        return QStringLiteral("Crea_Tabelle_Q_Lutem");
    // Cause 080 belongs to the extra lot movement. ACQ, with ind_controparte '2', is the cause of
    // document type SBLA, the one whose posting reads the supplier's account.
    QString errore = esegui(
        comune, {"INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, ind_controparte) VALUES "
                 "('CAR', '+', NULL), ('SCA', '-', NULL), ('VEN', '-', '1'), ('ACQ', '-', '2'), "
                 "('080', '+', NULL)"});
    if (!errore.isEmpty())
        return errore;
    // Each code of listaVino has its MG_TIPODOC row here; a new one needs both. The last movement
    // and its CO_PROGNUM counter agree on 41, so the first posting gets 42. Several tests lean on
    // details: one TAPPO per BOT1 in DB_DIBA, no cod_cpart_ric on the two oils, and
    // flg_ctrl_numdoppia '0' on M1 but '1' on C1.
    return esegui(
        azienda,
        {"INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, "
         "flg_ctrl_numdoppia) VALUES "
         "('IMBO', 'Imbottigliamento', 'CAR', 'MOV', '1'), ('IMBS', 'Scarico', 'SCA', 'MOV', '1'), "
         "('SFRI', 'Sfrido', 'SCA', 'MOV', '1'), ('TAGL', 'Taglio', 'CAR', 'TAG', '1'), "
         "('TAS1', 'Scarico taglio', 'SCA', 'TAS', '1'), ('SFEC', 'Sfecciatura', 'CAR', 'MOV', "
         "'1'), ('SFES', 'Scarico', 'SCA', 'MOV', '1'), ('FECC', 'Feccia', 'CAR', 'MOV', '1'), "
         "('ACQU', 'Acquisto', 'CAR', 'MOV', '1'), ('001', 'Giacenza', 'CAR', 'GIA', '1'), "
         "('GIIN', 'Giacenza iniziale', 'CAR', 'GIA', '1'), "
         "('APRT', 'Altre pratiche', 'CAR', 'APR', '1'), ('APRS', 'Scarico', 'SCA', 'APR', '1'), "
         "('APRP', 'Perdita', 'SCA', 'APR', '1'), ('ANNO', 'Annotazione', 'CAR', 'ANN', '1'), "
         "('080', 'Lotto', '080', 'MMM', '1'), "
         "('M1', 'Miscela', 'CAR', 'MOL', '0'), ('MS', 'Scarico miscela', 'SCA', 'MOL', '0'), "
         "('MB', 'Miscela da DDT', 'CAR', 'MOL', '0'), ('SBLA', 'Reso', 'ACQ', 'BLA', '0'), "
         "('V1', 'Scarico olio', 'SCA', 'MOL', '0'), ('C1', 'Carico olio', 'CAR', 'MOL', '1')",
         "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_iva_ven, cod_cpart_ric) "
         "VALUES ('VINO1', 'Vino rosso sfuso', 'LT', '22 ', 'R01'), "
         "('VINO2', 'Vino bianco sfuso', 'LT', '22', 'R01'), "
         "('VINO3', 'Vino rosato sfuso', 'LT', '22', NULL), "
         "('BOT1', 'Rosso in bottiglia', 'PZ', '22', NULL), "
         "('TAPPO', 'Tappo', 'NR', '22', NULL), "
         "('OLIO1', 'Olio extravergine', 'KG', '4', NULL), "
         "('OLIO2', 'Olio di oliva', 'KG', '4', NULL)",
         "INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) VALUES "
         "('VINO1', 'L1', 'Lotto uno', 1), ('VINO2', 'L2', 'Lotto due', 1), "
         "('BOT1', 'LB', 'Lotto bottiglie', 1)",
         "INSERT INTO DB_DIBA (cod_art_p, cod_art_f, dat_inizio, dat_fine, qta_comp, "
         "flg_fantasma, ind_valorizz_scar, prc_ricarico_scar) VALUES "
         "('BOT1', 'TAPPO', '2020-01-01', NULL, 1, 0, 'S', 0)",
         "INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (41)",
         "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 41)",
         "INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_05, campo_07) VALUES "
         "('009', 'PERDITE', '', '000000000')"});
}

// The wine header: registration and document on 30/03/2023, number 15 typed, depot 001.
inline DatiOperazioneCantina operazioneVino(qint16 t) {
    DatiOperazioneCantina op;
    op.settore = SettoreCantina::Vino;
    // The list has 151 slots and t is used without a check, so it must lie between 0 and 150.
    op.testata.Cod_Doc = listaVino()[std::size_t(t)];
    op.testata.Des_Op = QStringLiteral("Operazione");
    op.testata.DT_0 = QStringLiteral("30/03/2023");
    op.testata.DT_1 = QStringLiteral("30/03/2023");
    op.testata.Num_Doc_0 = QStringLiteral("15");
    op.testata.Ora_Reg = QStringLiteral("10:30");
    op.testata.Cod_Dep = QStringLiteral("001");
    op.testata.Anno_Sel = QStringLiteral("2023");
    // The index and the list travel together: the same t that chose Cod_Doc also finds the
    // neighbouring types in Lista_Parametri.
    op.stato.Ind_Operazione = t;
    op.stato.Lista_Parametri = listaVino();
    // With 1 the vessel comes from the slots filled by vaso; the multi-vessel test sets 0 and
    // fills Vasi_Scelti instead.
    op.stato.Obbligo_Botte = 1;
    return op;
}

// Frame 0 is the load, 1 the unload, 2 the third article. Quantity and price are text as typed,
// with a decimal comma ("7,5"). The unit defaults to litres, so pieces and kilograms must be
// passed, or the posting refuses the row for a unit that is not of the article.
inline void telaio(DatiOperazioneCantina& op, int i, const QString& articolo,
                   const QString& quantita, const QString& prezzo = QString(),
                   const QString& um = QStringLiteral("LT")) {
    TelaioArticolo& t = op.telai[std::size_t(i)];
    t.Cod_Art = articolo;
    t.Des_Art = QStringLiteral("Descrizione ") + articolo;
    t.Qta = quantita;
    t.Prezzo = prezzo;
    t.Lb_Um = um;
}

// The slot has the number of its frame. The fixed 100 comes back as capacita in the containers
// that the oil repeat question returns.
inline void vaso(DatiOperazioneCantina& op, int slot, const QString& codice, int indice = 1) {
    op.vasi[std::size_t(slot)].Lista_Rec = {indice, codice, 100};
    op.vasi[std::size_t(slot)].Lista_Rec_Abilitata = true;
    op.vasi[std::size_t(slot)].Frm_Rec_Abilitato = true;
}

inline void annota(DatiOperazioneCantina& op, int lato, const QString& riga) {
    auto& n = op.stato.Num_Righe_Annotazione[std::size_t(lato)];
    op.stato.Righe_Annotazione[std::size_t(lato)][std::size_t(n)] = riga;
    ++n;
}

// "Inizio" of ageing in vessel V1 with batch 7 of VINO1, loaded for 100 litres.
inline DatiOperazioneCantina inizioInvecchiamento() {
    DatiOperazioneCantina op = operazioneVino(kAltrePratiche);
    telaio(op, 0, QStringLiteral("VINO1"), QStringLiteral("100"));
    vaso(op, 0, QStringLiteral("V1"));
    op.invecchiamento.Ciclo_Inv[0] = true;
    op.invecchiamento.Num_Doc_4 = QStringLiteral("7");
    const QString testo = QStringLiteral("Inizio Invecchiamento in Botte Legno n.V1 Partita n.7");
    // The same text goes in twice because it ends in two places: on the article row in
    // des_campo_libero1 and on the comment row in des_articolo_riga.
    op.Nota_0 = testo;
    annota(op, 0, testo);
    return op;
}

// Oil: an operation of the list by its definition (code, sign, unload type from 67 on).
inline DatiOperazioneCantina operazioneOlio(const QString& tipo, const QString& definizione) {
    DatiOperazioneCantina op;
    op.settore = SettoreCantina::Olio;
    op.testata.Cod_Doc = tipo;
    op.testata.Des_Op = QStringLiteral("Operazione olio");
    op.testata.DT_0 = QStringLiteral("30/03/2023");
    op.testata.DT_1 = QStringLiteral("30/03/2023");
    op.testata.Num_Doc_0 = QStringLiteral("15");
    op.testata.Ora_Reg = QStringLiteral("10:30");
    op.testata.Cod_Dep = QStringLiteral("001");
    op.testata.Cli_For_0 = QStringLiteral("F00001");
    op.testata.Anno_Sel = QStringLiteral("2023");
    op.stato.Ind_Operazione = 0;
    // Oil keeps its type in slot 0 whatever the operation, matching the index 0 set above; the
    // sign and unload type are read from the definition.
    op.stato.Lista_Parametri[0] = tipo;
    op.stato.Op_Olio_Corrente = definizione;
    return op;
}

// "+-" with the unload document type at 67.
inline QString definizioneOlio(const QString& codice, const QString& segno,
                               const QString& tipoScarico = QString()) {
    // "M1" with "+-" and "MS" gives "M1 +-", filled with blanks to 66 characters, then "MS" from
    // the 67th. leftJustified does not cut, so a code longer than three characters would shift the
    // sign.
    return (codice.leftJustified(3) + segno).leftJustified(66) + tipoScarico;
}

} // namespace CantinaDiProva
