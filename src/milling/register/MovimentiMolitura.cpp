/*
 * Accumulates totals as whole hundredths and answers the lookups on customers, articles, movement
 * causes and document types. LettureMolitura::prepara loads customer groups and origins in bulk,
 * while the other lookups read through cache_ when asked and mostly keep the answer in a map of
 * their own. Results travel as Lettura, which keeps a failed read apart from a missing row.
 */
#include "milling/register/MovimentiMolitura.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"

#include <QSqlRecord>

#include <cmath>

namespace Molitura {

void TotaliMolitura::aggiungi(int posizione, double valore) {
    // Positions are used directly as indices from 1 to 20, so the array must have a slot 20; other
    // positions are ignored silently.
    if (posizione < 1 || posizione > 20)
        return;
    // Each amount is rounded to hundredths before it is added, so the total matches the sum of the
    // rounded amounts: 0.125 counts as 13, and two of them give 0.26, not 0.25.
    centesimi_[static_cast<size_t>(posizione)] += std::llround(valore * 100.0);
}

double TotaliMolitura::valore(int posizione) const {
    if (posizione < 1 || posizione > 20)
        return 0;
    return static_cast<double>(centesimi_[static_cast<size_t>(posizione)]) / 100.0;
}

QString TotaliMolitura::testo(int posizione) const {
    const qint64 c =
        posizione < 1 || posizione > 20 ? 0 : centesimi_[static_cast<size_t>(posizione)];
    // The sign is split off because integer division would lose it: -5 hundredths gives 0 and 05,
    // written "-0.05". Working on integers also keeps the dot whatever the locale.
    const qint64 assoluto = c < 0 ? -c : c;
    return (c < 0 ? QStringLiteral("-") : QString()) + QString::number(assoluto / 100) + u'.' +
           QStringLiteral("%1").arg(assoluto % 100, 2, 10, QChar(u'0'));
}

// Stops at the first failed query, leaving its error in errore_ and returning false; groups
// already loaded stay in place if the origins fail.
bool LettureMolitura::prepara() {
    const auto gruppi = host_.azienda.righe(
        QStringLiteral("SELECT cod_clifor, cod_gruclifor FROM CO_CLIFOR WHERE ind_clifor = ?"),
        {QStringLiteral("C")});
    if (!gruppi.ok()) {
        errore_ = gruppi.errore;
        return false;
    }
    for (const QSqlRecord& r : gruppi.valore)
        gruppi_.insert(r.value(0).toString().trimmed(), r.value(1).toString().trimmed());
    const auto origini = host_.azienda.righe(
        QStringLiteral("SELECT Cod_Ori, Tp_Ori, Ex_Ori, Fl_Bio FROM XX_TAB_ORIGINE"));
    if (!origini.ok()) {
        errore_ = origini.errore;
        return false;
    }
    // Null, blank or non-numeric columns become 0 through toInt, so they look the same as a stored
    // 0.
    for (const QSqlRecord& r : origini.valore)
        origini_.insert(r.value(0).toString().trimmed(), {r.value(1).toString().trimmed().toInt(),
                                                          r.value(2).toString().trimmed().toInt(),
                                                          r.value(3).toString().trimmed().toInt()});
    return true;
}

Lettura<QString> LettureMolitura::ragioneSociale(const QString& codice) {
    if (codice.isEmpty())
        return {};
    const auto trovato = nomi_.constFind(codice);
    if (trovato != nomi_.constEnd())
        return {Esito::kTrovato, *trovato};
    const auto letto = cache_.Leggi_CA_ANAGRAFICHE(codice, 1);
    const QString nome = letto.trovato() ? letto.valore.toString().trimmed() : QString();
    nomi_.insert(codice, nome);
    if (letto.errore())
        return letto.fallitaCome<QString>();
    // A code with no record gives kTrovato with an empty name, where the other lookups answer
    // kNonTrovato.
    return {Esito::kTrovato, nome};
}

// The member pointer picks which field of the article's entry to fill, so group, subgroup and
// origin are read independently, each on first request. A missing article leaves the field unset
// and is asked for again next time.
Lettura<QString> LettureMolitura::valoreArticolo(const QString& codArt, qint16 selettore,
                                                 std::optional<QString> ArticoloMolitura::*campo) {
    std::optional<QString>& valore = articoli_[codArt].*campo;
    if (!valore) {
        const auto l = cache_.Leggi_MG_ArtBase(codArt, selettore);
        if (l.errore())
            return l.fallitaCome<QString>();
        if (!l.trovato())
            return {Esito::kNonTrovato};
        // A blank text still sets the optional, so an empty field counts as known and is not read
        // again.
        valore = l.valore.toString().trimmed();
    }
    return {Esito::kTrovato, *valore};
}

Lettura<QString> LettureMolitura::gruppoArticolo(const QString& codArt) {
    // The selector and the member must stay paired: a wrong pair would keep one column's value
    // under another field.
    return valoreArticolo(codArt, 7, &ArticoloMolitura::gruppo);
}

Lettura<QString> LettureMolitura::sottogruppoArticolo(const QString& codArt) {
    return valoreArticolo(codArt, 11, &ArticoloMolitura::sottogruppo);
}

Lettura<QString> LettureMolitura::origineArticolo(const QString& codArt) {
    return valoreArticolo(codArt, 9, &ArticoloMolitura::origine);
}

Lettura<QString> LettureMolitura::segnoCausale(const QString& causale) {
    const auto tenuto = segni_.constFind(causale);
    if (tenuto != segni_.constEnd())
        return {Esito::kTrovato, *tenuto};
    const auto l = cache_.Leggi_CA_CAUMAG(causale, 1);
    if (l.errore())
        return l.fallitaCome<QString>();
    if (!l.trovato())
        return {Esito::kNonTrovato};
    // Only found signs are stored, so a missing cause is looked up again; insert returns the new
    // entry, which supplies the result.
    return {Esito::kTrovato, *segni_.insert(causale, l.valore.toString().trimmed())};
}

Lettura<QString> LettureMolitura::descrizioneTipoDoc(const QString& tipo) {
    const auto tenuta = descrizioniTipi_.constFind(tipo);
    if (tenuta != descrizioniTipi_.constEnd())
        return {Esito::kTrovato, *tenuta};
    const auto l = cache_.Leggi_MG_TIPODOC(1, tipo);
    if (l.errore())
        return l.fallitaCome<QString>();
    if (!l.trovato())
        return {Esito::kNonTrovato};
    // Kept as read, without the trimming applied to the signs.
    return {Esito::kTrovato, *descrizioniTipi_.insert(tipo, l.valore)};
}

// Keeps no map here, so each call goes back to cache_ and extracts the result again.
// Leggi_MG_TIPODOC takes the selector first, the reverse of the other reads.
Lettura<QString> LettureMolitura::operazioneTipoDoc(const QString& tipo) {
    const auto l = cache_.Leggi_MG_TIPODOC(3, tipo);
    if (l.errore())
        return l.fallitaCome<QString>();
    if (!l.trovato())
        return {Esito::kNonTrovato};
    return {Esito::kTrovato, senzaBlanchi(parte(l.valore, 1, 3))};
}

} // namespace Molitura
