/*
 * Creates a company database and a common-archives database, links the two, and fills them with
 * articles, vessels and movements for a benchmark to run on. The constructor does all of this in a
 * fixed order: schemas and the link first, then the movement reasons and the vessel table, then
 * the rows in a single transaction. A failed link, statement or commit throws, so callers never
 * get a half-filled environment. They share one instance through an accessor and take from it a
 * host context over both connections, so changes one benchmark commits stay for the next.
 */
#pragma once

// Shared by the vessel benchmarks: 300 oil vessels over a year of 100,000 movement rows naming
// them, on the embedded engine with the common archives in their own database; built once.
#include "hostdb/ContestoHost.h"
#include "platform/Db.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"

#include <QDate>

#include <stdexcept>

namespace RecipientiOlioBench {

constexpr int kRecipienti = 300;
constexpr int kRighe = 100000;
constexpr int kRighePerTestata = 4;
constexpr int kArticoli = 20;

struct Ambiente {
    // Declared before the connections so that it is destroyed after them, members going in reverse
    // order.
    DatabaseDiProva database;
    Db azienda;
    Db comune;
    ScriptedDialoghi dialoghi;

    Ambiente() {
        database.crea(QStringLiteral("QAZI001"), {QStringLiteral("azienda")});
        database.crea(QStringLiteral("QCOMUNE"), {QStringLiteral("comune")});
        azienda = database.apri(QStringLiteral("QAZI001"));
        comune = database.apri(QStringLiteral("QCOMUNE"));
        if (const DbError e = azienda.collegaArchivioComune(comune))
            throw std::runtime_error(e.descrizione.toStdString());
        esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                       "('CAR', '+'), ('SCA', '-')");
        esegui(azienda, "CREATE TABLE XX_TAB_RECIPIENTI (Cod_Rec varchar(15) NOT NULL PRIMARY "
                        "KEY, Des_Rec varchar(50), Qta_Rec decimal(19,6), Tip_Rec varchar(2), "
                        "Con_Rec varchar(2), For_Rec varchar(6), Id_Cantina varchar(10), "
                        "Obs_Rec datetime, Clib2_Rec decimal(19,6), NDoc_Rec varchar(50))");
        // One transaction on the company covers all the rows below, which spares a commit for each
        // of the 125,000 movement inserts.
        Transazione t(azienda);
        for (int i = 0; i < kArticoli; ++i) {
            esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES (?, 'Olio')",
                   {articolo(i)});
            esegui(azienda,
                   "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                   "mlt_unimis_div) VALUES (?, 'KG', 1, 1, 1), (?, 'LT', 0, 1, 1)",
                   {articolo(i), articolo(i)});
        }
        for (int v = 0; v < kRecipienti; ++v)
            esegui(azienda,
                   "INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) "
                   "VALUES (?, 'Silo', 100000, '01', '01')",
                   {recipiente(v)});
        int prg = 0;
        // Row 7 becomes S0007, ART0007, KG, CAR, quantity 10. As 300 is a multiple of 3, 4 and 20,
        // a vessel keeps the same reason, unit and article in all its rows. Changing kRecipienti
        // or kArticoli can break that pairing.
        for (int riga = 0; riga < kRighe; ++riga) {
            const int numeroRiga = riga % kRighePerTestata + 1;
            // The day offset runs from 0 to 364, so dates never go backwards and end on
            // 2026-12-31. The largest product, 99,999 * 365, still fits an int.
            const QString data =
                QDate(2026, 1, 1).addDays(riga * 365 / kRighe).toString(Qt::ISODate);
            if (numeroRiga == 1)
                esegui(azienda,
                       "INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, ora_movimento) "
                       "VALUES (?, ?, '10:00')",
                       {++prg, data});
            esegui(azienda,
                   "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                   "Cod_Um_Doc, Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, "
                   "des_campo_libero4) VALUES (?, ?, ?, ?, ?, ?, ?, '001', ?)",
                   {prg, numeroRiga, articolo(riga % kArticoli),
                    riga % 4 ? QStringLiteral("KG") : QStringLiteral("LT"), 10 + riga % 7,
                    riga % 3 ? QStringLiteral("CAR") : QStringLiteral("SCA"), data,
                    recipiente(riga % kRecipienti)});
        }
        if (const DbError e = t.conferma())
            throw std::runtime_error(e.descrizione.toStdString());
    }

    static QString articolo(int i) { return QStringLiteral("ART%1").arg(i, 4, 10, QChar(u'0')); }
    static QString recipiente(int i) { return QStringLiteral("S%1").arg(i, 4, 10, QChar(u'0')); }

    static void esegui(Db& db, const char* sql, const Parametri& parametri = {}) {
        if (const DbError e = db.esegui(QString::fromUtf8(sql), parametri).errore)
            throw std::runtime_error(e.descrizione.toStdString());
    }

    ContestoHost contesto() {
        return ContestoHost{azienda,
                            comune,
                            QStringLiteral("QAZI001"),
                            QStringLiteral("QCOMUNE"),
                            QStringLiteral("001"),
                            QStringLiteral("01"),
                            dialoghi};
    }
};

inline Ambiente& ambiente() {
    // If the constructor throws, the next call tries again. The instance is destroyed after main()
    // returns.
    static Ambiente a;
    return a;
}

} // namespace RecipientiOlioBench
