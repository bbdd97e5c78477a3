/*
 * Finds the excise rate in force at a date, keeping the decrees of each nation and wine type in
 * perNazione_ for the life of the object. A decree added to the table after the first reading is
 * therefore not seen by the same object.
 */
#include "excise/daa/TariffeAccisaRicerca.h"

#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"
#include "suitedb/RecipientiOriginiTerminali.h"

qint16 TariffeAccisaRicerca::accisa(const QString& codNaz, const QString& tpVino,
                                    const QString& dataAnnoMeseGiorno, double& valAccisa) {
    valAccisa = 0;
    // The separator keeps the codes apart: "A" with "BC" and "AB" with "C" would otherwise share a
    // key.
    const QString chiave = codNaz + u'|' + tpVino;
    auto trovata = perNazione_.constFind(chiave);
    if (trovata == perNazione_.cend()) {
        QList<Decreto> decreti;
        const DbError errore = contesto_.azienda.scorri(
            QStringLiteral("SELECT dat_dec, Val_Accisa FROM XX_TAB_ACCISE_2 WHERE Cod_Naz = ? "
                           "AND Tp_Vino = ? ORDER BY dat_dec DESC"),
            {codNaz, tpVino}, [&decreti](const QSqlRecord& r) {
                decreti.append(Decreto{Db::data(r.value(0)).toString(QStringLiteral("yyyyMMdd")),
                                       r.value(1).toDouble()});
                return true;
            });
        // Failures return before the insert, so the next call queries again; an empty list is
        // stored.
        if (errore.tipo == DbError::Tipo::TabellaMancante) {
            Dialoghi& dialoghi = contesto_.dialoghi;
            contesto_.azienda.segnalaFuoriTransazione(
                [&dialoghi] { dialoghi.critico(kMessaggioTabellaAcciseMancante); });
            return 2;
        }
        if (errore)
            return ValoriHost::riporta(contesto_.azienda, contesto_.dialoghi,
                                       QStringLiteral("Leggi_ID_XX_TAB_ACCISE"), errore);
        trovata = perNazione_.insert(chiave, decreti);
    }
    static const QString kPrimoDecreto = QStringLiteral("20090101");
    // Text order equals date order only because both sides are yyyymmdd.
    const QString riferimento =
        dataAnnoMeseGiorno < kPrimoDecreto ? kPrimoDecreto : dataAnnoMeseGiorno;
    // With decrees 20200101 and 20150101, the date 20180630 passes over the first and takes the
    // second.
    for (const Decreto& decreto : *trovata) {
        if (decreto.data <= riferimento) {
            valAccisa = decreto.valore;
            return Esito::kTrovato;
        }
    }
    return Esito::kNonTrovato;
}
