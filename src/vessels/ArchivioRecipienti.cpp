#include "vessels/ArchivioRecipienti.h"

#include "core/DateVuote.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/TestiSuite.h"
#include "vessels/RegoleRecipiente.h"

#include <QDate>

namespace {

QVariant data(const QString& testo) {
    if (testo.trimmed().isEmpty() || testo == kMascheraDataVuota)
        return QVariant();
    const QDate d = QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QVariant(d) : QVariant(testo);
}

void riporta(ContestoSuite& contesto, const QString& routine, const DbError& errore) {
    riporta(DestinoRiporto{contesto.azienda, contesto.dialoghi}, Fallimento{routine, errore});
}

} // namespace

DbError Scrive_XX_TAB_RECIPIENTI(Db& azienda, bool esistente, const DatiRecipiente& d) {
    const QVariant capacita = ConversioniNumeriche::numeroItaliano(d.Qta_Rec.trimmed()).value_or(0);
    const QVariant clib1 = d.Clib1_Rec.isEmpty() ? QStringLiteral("0") : d.Clib1_Rec;
    Parametri valori{d.Des_Rec,
                     d.Ubi_Rec,
                     d.Tip_Rec.left(2).trimmed(),
                     d.Con_Rec.left(2),
                     capacita,
                     ValoriHost::nulloSeVuoto(d.Nota_Rec),
                     ValoriHost::nulloSeVuoto(d.For_Rec),
                     ValoriHost::nulloSeVuoto(d.NDoc_Rec),
                     ValoriHost::nulloSeVuoto(d.Id_Cantina),
                     clib1,
                     ValoriHost::nulloSeVuoto(d.Ori_Olio_Rec),
                     data(d.Obs_Rec),
                     data(d.Dat_Rec),
                     d.Cod_Rec};
    const QString sql =
        esistente
            ? QStringLiteral("UPDATE XX_TAB_RECIPIENTI SET Des_Rec = ?, Ubi_Rec = ?, Tip_Rec = ?, "
                             "Con_Rec = ?, Qta_Rec = ?, Nota_Rec = ?, For_Rec = ?, NDoc_Rec = ?, "
                             "Id_Cantina = ?, Clib1_Rec = ?, Ori_Olio_Rec = ?, Obs_Rec = ?, "
                             "Dat_Rec = ? WHERE Cod_Rec = ?")
            : QStringLiteral("INSERT INTO XX_TAB_RECIPIENTI (Des_Rec, Ubi_Rec, Tip_Rec, Con_Rec, "
                             "Qta_Rec, Nota_Rec, For_Rec, NDoc_Rec, Id_Cantina, Clib1_Rec, "
                             "Ori_Olio_Rec, Obs_Rec, Dat_Rec, Cod_Rec, Clib2_Rec) VALUES (?, ?, "
                             "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)");
    const auto r = azienda.esegui(sql, valori);
    if (r.ok() && esistente && r.valore == 0) // removed by someone else meanwhile
        return TestiSuite::nessunRecord(QStringLiteral("XX_TAB_RECIPIENTI"), d.Cod_Rec);
    return r.errore;
}

void riportaScritturaRecipiente(ContestoSuite& contesto, const QString& codice,
                                const DbError& errore) {
    if (errore.tipo == DbError::Tipo::NessunaRiga)
        contesto.dialoghi.critico(QStringLiteral("Il Record <") + codice +
                                  QStringLiteral("> non esiste più: nessuna modifica salvata."));
    else
        riporta(contesto, QStringLiteral("Scrive_XX_TAB_RECIPIENTI"), errore);
}

DbError Delete_Su_XX_TAB_OLIO(Db& azienda, const QString& codice) {
    return azienda
        .esegui(QStringLiteral("DELETE FROM XX_TAB_RECIPIENTI WHERE Cod_Rec = ?"), {codice})
        .errore;
}

Lettura<QString> recipienteVicino(ContestoSuite& contesto, const QString& settore,
                                  const QString& codice, Verso verso) {
    const QString sql =
        verso == Verso::Successivo
            ? QStringLiteral("SELECT Cod_Rec FROM XX_TAB_RECIPIENTI WHERE Con_Rec = ? AND "
                             "Cod_Rec > ? ORDER BY Cod_Rec")
            : QStringLiteral("SELECT Cod_Rec FROM XX_TAB_RECIPIENTI WHERE Con_Rec = ? AND "
                             "Cod_Rec < ? ORDER BY Cod_Rec DESC");
    const auto r = contesto.azienda.scalare(sql, {settore, codice});
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("Cod_Rec_KeyDown"), r.errore);
    if (!r.valore)
        return Esito::kNonTrovato;
    return {Esito::kTrovato, Db::testo(*r.valore).trimmed()};
}
