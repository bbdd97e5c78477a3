/*
 * Moves year-end vessel balances into the opening stock rows of the new year. Riprendi_Saldi opens
 * one transaction, has a Ripresa object read the opening heads once, then passes it the balances
 * one at a time. For a balance the object looks through the heads in date order for a row of the
 * article that has no vessel yet, and either writes the vessel on that row or splits the row in
 * two. Later balances see the rows changed by earlier ones, so the order of the list decides which
 * row is used. The first failure stops the loop and the commit is skipped.
 */
#include "vessels/RipresaSaldi.h"

#include "core/FiltriTasti.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "platform/Db.h"
#include "platform/Fallimento.h"

#include <QSqlRecord>

namespace {

const QString kRoutineEsamina = QStringLiteral("Esamina_Mov_Apertura");
const QString kRoutineInsert = QStringLiteral("INSERT_MG_MOVMAGR");

using ValoriHost::arrotondaDueDecimali;

// The vessel's new row: a copy of the source row with the vessel's quantity and value.
const QString kInserimento = QStringLiteral(
    "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, cod_art, prg_art, num_riga, "
    "ind_tiporiga, cod_dep_mov, ind_clifor_mov, cod_clifor_mov, cod_um_doc, des_articolo_riga, "
    "qta_merce, prz_merce, mlt_unimis, mlt_unimis_div, prc_magg1, prc_magg2, prc_sconto1, "
    "prc_sconto2, prc_sconto3, prc_sconto4, val_merce_doc, val_spese_rip_doc, val_merce, "
    "val_importo_doc, prc_provvi, prc_provvi_ca, cod_tipoomag, cod_iva, cod_cpartita, num_colli, "
    "cod_reparto, flg_statistiche, flg_st_schede, flg_trasf, ind_stato_riga, dat_evas_riga, "
    "sig_commessa, prz_prezzo_acq, des_campo_libero1, des_campo_libero2, des_campo_libero3, "
    "des_campo_libero4, des_campo_libero5, des_campo_libero6, val_campo_libero7, "
    "val_campo_libero8, val_campo_libero9, val_campo_libero10, val_campo_libero11, "
    "dat_campo_libero12, dat_campo_libero13, qta_campo_libero14, qta_campo_libero15, "
    "qta_campo_libero16, qta_campo_libero17, flg_spese_doc, flg_prezzo_con_iva, val_imp_provv, "
    "val_merce_nosp_doc, prg_net, cod_caumag, dat_doc, dat_movimento, cod_stato_doc, "
    "sig_commessa_ser, cod_commessa_num, cod_vocecr, cod_centrocr, cod_attivita_cont, "
    "num_esercizio, prg_promozione, cod_agg, cod_collezione, prg_conf_articolo, prg_riga_kit, "
    "prg_mov_db, prg_mov_riga_db, prg_ordine_db, prg_ordine_riga_db, qta_prodotta_imp, "
    "ind_tipo_merce, ind_diba_mg, prg_ordine_diba_db, dat_inizio_rari, dat_fine_rari, "
    "flg_art_ritenute, qta_merce_comm, cod_tipo_contrib, cod_cat_contrib, cod_scat_contrib, "
    "des_contrib, cod_utente_cre, dat_utente_cre, cod_utente_mod, dat_utente_mod, "
    "prz_contrib_doc, val_contrib, val_contrib_mag) "
    "SELECT prg_movimento, ?, Cod_Art, 1, ?, ind_tiporiga, cod_dep_mov, NULL, NULL, Cod_Um_Doc, "
    "?, ?, Prz_Merce, 1, 1, 0, 0, prc_sconto1, prc_sconto2, 0, 0, ?, 0, ?, ?, 0, 0, "
    "cod_tipoomag, cod_iva, cod_cpartita, 0, NULL, 0, 0, 0, 'I', NULL, NULL, 0, NULL, NULL, "
    "NULL, ?, NULL, '000000000000000', 0, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, ?, "
    "NULL, Cod_Caumag, Dat_Doc, Dat_Doc, NULL, NULL, NULL, NULL, NULL, cod_attivita_cont, "
    "num_esercizio, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, "
    "NULL, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, Dat_Doc, NULL, Dat_Doc, 0, 0, 0 "
    "FROM MG_MOVMAGR WHERE prg_movimento = ? AND prg_movimento_riga = ?");

// Holds what one run shares between balances: the connection, the request and the list of opening
// heads. leggiTestate must come before esamina, which finds nothing to do on an empty list. The
// request is kept by reference, so it has to outlive the object.
class Ripresa {
public:
    Ripresa(Db& db, const RichiestaRipresaSaldi& r) : db_(db), r_(r) {}

    // The opening heads of the year, the depot and the document type.
    std::optional<Fallimento> leggiTestate() {
        // The dialect turns the date column into year, month and day text, so that it compares
        // with bounds such as 20260101 and 20261231, both included.
        const QString giorno = db_.dialetto().dataAnnoMeseGiorno(QStringLiteral("dat_movimento"));
        const DbError e = db_.scorri(
            QStringLiteral("SELECT prg_movimento FROM MG_MOVMAGT WHERE %1 >= ? AND %1 <= ? AND "
                           "cod_dep_mov = ? AND cod_tipodoc = ? ORDER BY dat_movimento, "
                           "prg_movimento")
                .arg(giorno),
            {r_.anno + QStringLiteral("0101"), r_.anno + QStringLiteral("1231"), r_.deposito,
             r_.tipoDocApertura},
            [&](const QSqlRecord& riga) {
                testate_.push_back(riga.value(0).toInt());
                return true;
            });
        // A year without opening heads is not a failure: the list stays empty and the balances are
        // passed over.
        if (!e.ok())
            return Fallimento{kRoutineEsamina, e};
        return std::nullopt;
    }

    // Carries over one balance and stops at the first head that settles it. A nullopt means that
    // no statement failed, not that a row was written.
    std::optional<Fallimento> esamina(const SaldoDaRiprendere& s) {
        const double saldo = arrotondaDueDecimali(s.saldo);
        for (const qint32 testata : testate_) {
            const auto ultimi = db_.primaRiga(
                QStringLiteral("SELECT COUNT(*), MAX(num_riga), MAX(prg_movimento_riga) FROM %1 "
                               "WHERE prg_movimento = ?")
                    .arg(db_.dialetto().bloccoNumerazione(QStringLiteral("MG_MOVMAGR"))),
                {testata});
            if (!ultimi.ok())
                return Fallimento{kRoutineEsamina, ultimi.errore};
            // A head without rows has nothing to split and MAX would be null there, so the next
            // head is tried.
            if (!ultimi.valore || ultimi.valore->value(0).toInt() == 0)
                continue;
            // N is the highest num_riga and S the highest prg_movimento_riga of the head. The row
            // added by a split takes N + 1 and S + 1, so both must be read again for each balance,
            // after the rows added for earlier ones.
            const int N = ultimi.valore->value(1).toInt();
            const int S = ultimi.valore->value(2).toInt();
            const auto giaDelRecipiente = db_.scalare(
                QStringLiteral("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = ? AND "
                               "Cod_Art = ? AND des_campo_libero4 = ?"),
                {testata, s.Cod_Art, s.Cod_Rec});
            if (!giaDelRecipiente.ok())
                return Fallimento{kRoutineEsamina, giaDelRecipiente.errore};
            // The vessel already has a row of this article under this head, from an earlier run or
            // an earlier entry of the list. The balance counts as carried over, and no further
            // quantity is split off for it.
            if (giaDelRecipiente.valore && giaDelRecipiente.valore->toInt() > 0)
                return std::nullopt;
            struct Riga {
                int prg = 0;
                double qta = 0;
                double prezzo = 0;
                QString descrizione;
            };
            std::optional<Riga> libera;
            // Rows come with the highest num_riga first, and the first one with no vessel and a
            // quantity that is not null is taken. Returning false ends the scan there; going on
            // would let a lower row replace it in libera.
            const DbError e = db_.scorri(
                QStringLiteral("SELECT prg_movimento_riga, Qta_Merce, Prz_Merce, "
                               "des_campo_libero4, Des_articolo_riga FROM MG_MOVMAGR WHERE "
                               "prg_movimento = ? AND Cod_Art = ? ORDER BY num_riga DESC"),
                {testata, s.Cod_Art}, [&](const QSqlRecord& riga) {
                    if (!Db::testo(riga.value(3)).isEmpty() || riga.isNull(1))
                        return true;
                    libera = Riga{riga.value(0).toInt(), riga.value(1).toDouble(),
                                  riga.value(2).toDouble(), Db::testo(riga.value(4))};
                    return false;
                });
            if (!e.ok())
                return Fallimento{kRoutineEsamina, e};
            if (!libera)
                continue;
            // Both sides are rounded to two decimals, so the comparison does not fail on the tail
            // of a double. With 60 on the row and a balance of 60 the row simply receives the
            // vessel code, and its quantity and values stay as they are.
            if (arrotondaDueDecimali(libera->qta) == saldo) {
                const auto u =
                    db_.esegui(QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero4 = ? WHERE "
                                              "prg_movimento = ? AND prg_movimento_riga = ?"),
                               {s.Cod_Rec, testata, libera->prg});
                if (!u.ok())
                    return Fallimento{kRoutineEsamina, u.errore};
                return std::nullopt;
            }
            // The source row keeps what is left and stays without vessel, free for the next
            // balance of the article. A row of 100 at price 2.50 with a balance of 60 keeps 40,
            // worth 100.00, and the new row gets 60, worth 150.00.
            const double resto = arrotondaDueDecimali(libera->qta - saldo);
            const double valoreResto = arrotondaDueDecimali(resto * libera->prezzo);
            const auto u = db_.esegui(
                QStringLiteral("UPDATE MG_MOVMAGR SET Qta_Merce = ?, val_merce_doc = "
                               "?, Val_Merce = ?, val_importo_doc = ?, "
                               "val_merce_nosp_doc = ? WHERE prg_movimento = ? AND "
                               "prg_movimento_riga = ?"),
                {resto, valoreResto, valoreResto, valoreResto, valoreResto, testata, libera->prg});
            if (!u.ok())
                return Fallimento{kRoutineEsamina, u.errore};
            QString descrizione = libera->descrizione;
            Elimina_Car_Speciali(descrizione);
            const double valore = arrotondaDueDecimali(libera->prezzo * saldo);
            // The values follow the order of the placeholders in kInserimento: the two row
            // numbers, description, quantity, three values, vessel, the last value, then the key
            // of the source row. Quantity and values are passed in because the source row already
            // holds the reduced ones by now, while the price is copied from it.
            const auto i =
                db_.esegui(kInserimento, {S + 1, N + 1, descrizione, saldo, valore, valore, valore,
                                          s.Cod_Rec, valore, testata, libera->prg});
            if (!i.ok())
                return Fallimento{kRoutineInsert, i.errore};
            return std::nullopt;
        }
        // No head had a free row of the article: the balance is left out without a failure, and
        // the run goes on with the next one.
        return std::nullopt;
    }

private:
    Db& db_;
    const RichiestaRipresaSaldi& r_;
    std::vector<qint32> testate_;
};

} // namespace

Lettura<QStringList> Carica_Lista_Articoli_Sfusi(const ContestoHost& contesto,
                                                 const QString& gruppo,
                                                 const QString& sottogruppo) {
    Lettura<QStringList> lettura;
    const DbError e = contesto.azienda.scorri(
        QStringLiteral("SELECT Cod_Art FROM MG_ARTBASE WHERE cod_grumerc = ? AND cod_sgrumerc = "
                       "? AND ind_tiporiga = 'A' ORDER BY Cod_Art"),
        {gruppo, sottogruppo}, [&](const QSqlRecord& riga) {
            lettura.valore << Db::testo(riga.value(0));
            return true;
        });
    if (!e.ok())
        return Lettura<QStringList>::fallita(QStringLiteral("Carica_Lista_Articoli_Sfusi"), e,
                                             lettura.valore);
    return lettura;
}

QString testoEsameMovimenti(const SaldoDaRiprendere& saldo) {
    return QStringLiteral("Esame movimenti Art.<") + saldo.Cod_Art + QStringLiteral("> su Cont.<") +
           saldo.Cod_Rec + u'>';
}

std::optional<Fallimento> Riprendi_Saldi(const ContestoHost& contesto,
                                         const RichiestaRipresaSaldi& richiesta,
                                         const std::vector<SaldoDaRiprendere>& saldi,
                                         const AvanzamentoRipresa& avanzamento) {
    std::optional<Fallimento> fallimento;
    {
        // The inner block makes the transaction end before the function returns. When conferma has
        // not been reached, leaving the block undoes the rows written so far, so the caller can
        // show the failure with no transaction open.
        Transazione transazione(contesto.azienda);
        if (!transazione.ok()) {
            fallimento = Fallimento{kRoutineEsamina, transazione.errore()};
        } else {
            Ripresa ripresa(contesto.azienda, richiesta);
            fallimento = ripresa.leggiTestate();
            for (const SaldoDaRiprendere& s : saldi) {
                // This also catches a failure of leggiTestate, before the first balance is
                // touched.
                if (fallimento)
                    break;
                // The test is on the rounded balance: 0.004 counts as zero, gets no progress text
                // and opens no row.
                if (arrotondaDueDecimali(s.saldo) == 0)
                    continue;
                if (avanzamento)
                    avanzamento(testoEsameMovimenti(s));
                fallimento = ripresa.esamina(s);
            }
            if (!fallimento) {
                const DbError e = transazione.conferma();
                if (!e.ok())
                    fallimento = Fallimento{kRoutineEsamina, e};
            }
        }
    }
    return fallimento;
}
