#include "prints/parametric/readers/LettureValori.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "prints/parametric/engine/ContestoStampa.h"

#include <QSqlRecord>
#include <QVariant>

namespace StampeParametriche {

Lettura<QString> Leggi_PZ_CONTRATTO(const ContestoHost& host, const QString& indClifor,
                                    const QString& codClifor) {
    const auto r = host.azienda.scalare(
        QStringLiteral("SELECT cod_contratto FROM PZ_CONTRATTI WHERE ind_clifor = ? AND "
                       "cod_clifor = ? ORDER BY cod_contratto"),
        {indClifor, codClifor});
    if (!r.ok())
        return ValoriHost::erroreLettura<QString>(host, QStringLiteral("Leggi_PZ_CONTRATTO"),
                                                  r.errore);
    if (!r.valore)
        return {Esito::kNonTrovato, QString()};
    return {Esito::kTrovato, Db::testo(*r.valore)};
}

qint16 Leggi_PZ_PREZZI_CONTRATTI(const ContestoHost& host, const QString& contratto,
                                 const QString& articolo, const QString& quantita,
                                 Decimale& valore) {
    const auto r = host.azienda.primaRiga(
        QStringLiteral("SELECT Prz_Merce, prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4 "
                       "FROM PZ_PREZZICONTR WHERE cod_contratto = ? AND cod_art_base = ? "
                       "ORDER BY Prz_Merce, prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4"),
        {contratto, articolo});
    if (!r.ok())
        return ValoriHost::riporta(host, QStringLiteral("Leggi_PZ_PREZZI_CONTRATTI"), r.errore);
    std::optional<PrezzoContratto> riga;
    if (r.valore)
        riga = PrezzoContratto{
            r.valore->value(0),
            {r.valore->value(1), r.valore->value(2), r.valore->value(3), r.valore->value(4)}};
    return valorePZ_PREZZI_CONTRATTI(host, riga, quantita, valore);
}

qint16 valorePZ_PREZZI_CONTRATTI(const ContestoHost& host,
                                 const std::optional<PrezzoContratto>& riga,
                                 const QString& quantita, Decimale& valore) {
    if (!riga)
        return Esito::kNonTrovato;
    const QVariant& prezzo = riga->Prz_Merce;
    if (ValoriHost::nullo(prezzo) || prezzo.toDouble() <= 0) {
        valore = Decimale{};
        return Esito::kTrovato;
    }
    const auto q = Decimale::daTesto(quantita);
    if (!q) {
        host.dialoghi.erroreSub(QStringLiteral("Leggi_PZ_PREZZI_CONTRATTI"),
                                DbError::di(DbError::Tipo::Altro,
                                            QString::number(kErroreTipoNonCorrispondente),
                                            kDescrizioneTipoNonCorrispondente));
        return Esito::kTrovato;
    }
    double v = q->numero() * prezzo.toDouble();
    for (const QVariant& sconto : riga->sconti)
        v *= 1.0 - sconto.toDouble() / 100.0; // Null reads 0
    valore = Decimale::daNumero(Arrotonda_Due_Decimali(v));
    return Esito::kTrovato;
}

namespace {

struct RigaMG_CONART {
    QVariant val_uca_acquis;
    QVariant dat_upv_vendit;
};

// The values of Leggi_MG_CONART from the row read (nullopt: none, giving senzaRiga).
qint16 valoreConartLetto(ContestoStampa& c, qint16 selettore, const QString& articolo,
                         const std::optional<RigaMG_CONART>& riga, qint16 senzaRiga,
                         QString& valore) {
    qint16 esito = Esito::kTrovato;
    if (selettore == 1)
        valore = QStringLiteral("0");
    else if (selettore == 2)
        valore.clear();
    if (!riga)
        esito = senzaRiga;
    else if (selettore == 1 && !ValoriHost::nullo(riga->val_uca_acquis))
        valore = ValoriHost::testoItaliano(riga->val_uca_acquis);
    else if (selettore == 2 && !ValoriHost::nullo(riga->dat_upv_vendit))
        valore = ValoriHost::testoData(riga->dat_upv_vendit);
    if (selettore == 1 && !c.stato.Lis_Ult_Costo.isEmpty() &&
        Decimale::daTesto(valore).value_or(Decimale{}).zero()) {
        const Lettura<QString> prezzo = c.prezzoListino(articolo, c.stato.Lis_Ult_Costo, 0);
        esito = prezzo.esito;
        valore = prezzo.valore;
    }
    return esito;
}

} // namespace

qint16 Leggi_MG_CONART(ContestoStampa& c, qint16 selettore, const QString& articolo,
                       QString& valore) {
    // An article of a walk: its first row of those the walk read.
    if (const auto righe = c.saldi.conart(articolo, c.sel.Anno_Sel, c.stato.CodDepSel)) {
        std::optional<RigaMG_CONART> riga;
        if (!righe->isEmpty())
            riga = RigaMG_CONART{c.colonne.val_uca_acquis.valore(righe->first()),
                                 c.colonne.dat_upv_vendit.valore(righe->first())};
        return valoreConartLetto(c, selettore, articolo, riga, Esito::kNonTrovato, valore);
    }
    const auto r = c.host.azienda.primaRiga(
        QStringLiteral("SELECT val_uca_acquis, dat_upv_vendit FROM MG_CONART WHERE cod_art = ? "
                       "AND num_esercizio = ? AND cod_dep = ? ORDER BY prg_conart"),
        {articolo, c.sel.Anno_Sel, c.stato.CodDepSel});
    if (!r.ok())
        return valoreConartLetto(
            c, selettore, articolo, std::nullopt,
            ValoriHost::riporta(c.host, QStringLiteral("Leggi_MG_CONART"), r.errore), valore);
    std::optional<RigaMG_CONART> riga;
    if (r.valore)
        riga = RigaMG_CONART{r.valore->value(0), r.valore->value(1)};
    return valoreConartLetto(c, selettore, articolo, riga, Esito::kNonTrovato, valore);
}

Risultato<qint16> Aggiorna_MG_ARTICOLI(const ContestoHost& host, const QString& articolo,
                                       qint16 variante, qint16 selettore, const QString& valore) {
    const auto c = host.azienda.scalare(
        QStringLiteral("SELECT COUNT(*) FROM MG_ARTICOLI WHERE cod_art = ? AND prg_art = ?"),
        {articolo, variante});
    if (!c.ok())
        return {Esito::kErroreDb, c.errore};
    if (!c.valore || c.valore->toInt() == 0)
        return {Esito::kNonTrovato, {}};
    if (selettore != 1)
        return {Esito::kTrovato, {}};
    const auto numero = Decimale::daTesto(valore);
    if (!numero)
        return {Esito::kErroreDb,
                DbError::di(DbError::Tipo::Altro, QString::number(kErroreTipoNonCorrispondente),
                            kDescrizioneTipoNonCorrispondente)};
    const auto w = host.azienda.esegui(
        QStringLiteral(
            "UPDATE MG_ARTICOLI SET val_costo_std = ? WHERE cod_art = ? AND prg_art = ?"),
        {numero->numero(), articolo, variante});
    if (!w.ok())
        return {Esito::kErroreDb, w.errore};
    return {Esito::kTrovato, {}};
}

bool Calcola_QTA_S(ContestoStampa& c, qint16 selettore, Decimale& quantita) {
    if (!c.righe.riga) {
        c.dialoghi().erroreSub(QStringLiteral("Calcola_QTA_S"),
                               DbError::di(DbError::Tipo::Altro, QStringLiteral("91"),
                                           QStringLiteral("Variabile oggetto o variabile del "
                                                          "blocco With non impostata")));
        return false;
    }
    if (selettore != 0 && selettore != 1)
        return true;
    const QSqlRecord& riga = *c.righe.riga;
    qint16 principale = 0;
    QString moltiplicatore;
    QString divisore;
    c.cache.Leggi_MG_ARTBASEUM(Db::testo(riga.value(QStringLiteral("Cod_Art"))),
                               Db::testo(riga.value(QStringLiteral("Cod_Um_Doc"))), principale,
                               moltiplicatore, divisore);
    const QVariant q =
        riga.value(selettore == 0 ? QStringLiteral("Qta_Merce") : QStringLiteral("Qta_evasa"));
    return quantitaNellUnita(c, ValoriHost::nullo(q) ? std::nullopt : std::optional(q.toDouble()),
                             moltiplicatore, divisore, quantita);
}

bool quantitaNellUnita(ContestoStampa& c, const std::optional<double>& qta,
                       const QString& moltiplicatore, const QString& divisore, Decimale& quantita) {
    const auto m = Decimale::daTesto(moltiplicatore);
    const auto d = Decimale::daTesto(divisore);
    auto errore = [&](int numero, const QString& descrizione) {
        c.dialoghi().erroreSub(
            QStringLiteral("Calcola_QTA_S"),
            DbError::di(DbError::Tipo::Altro, QString::number(numero), descrizione));
        return false;
    };
    if (!m || !d || !qta)
        return errore(kErroreTipoNonCorrispondente, kDescrizioneTipoNonCorrispondente);
    if (m->zero())
        return errore(11, QStringLiteral("Divisione per zero"));
    // Unrounded: the product first, then the division, at fifteen significant digits.
    quantita = Decimale::daNumero((Decimale::daNumero(*qta) * *d).numero() / m->numero());
    return true;
}

} // namespace StampeParametriche
