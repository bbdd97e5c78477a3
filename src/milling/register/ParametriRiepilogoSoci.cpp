/*
 * Converts record "015" to and from ParametriRiepilogoSoci. Reading and writing share one layout,
 * so a change to a width or position must be made in both. Codes pass through the operation list
 * on reading, but the write stores what it is given.
 */
#include "milling/register/ParametriRiepilogoSoci.h"

#include "core/Formattazione.h"
#include "milling/register/ParametriRegistriMolitura.h"
#include "platform/ConversioniNumeriche.h"
#include "suitedb/ListeFisse.h"
#include "suitedb/RecordParametri.h"

namespace Molitura {

void ParametriRiepilogoSoci::soloCodiciNoti() {
    // An empty code means an unused row and is left alone.
    for (QString& codice : codici)
        if (!codice.isEmpty() && !descrizioneOperazione(codice))
            codice.clear();
}

void ParametriRiepilogoSoci::predefiniti() {
    // The list has six values for twelve elements; the other six become empty strings, which drops
    // what rows 7 to 12 held.
    codici = {QStringLiteral("T7"), QStringLiteral("S0"), QStringLiteral("S1"),
              QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")};
}

// The comma becomes a point just for the sign test: "2,5" comes back as "2,5", while "-2,5" gives
// "0".
QString ParametriRiepilogoSoci::percentualeAmmessa(const QString& testo) {
    return ConversioniNumeriche::numeroIniziale(QString(testo).replace(u',', u'.')) < 0
               ? QStringLiteral("0")
               : testo;
}

std::optional<QString> descrizioneOperazione(const QString& codice) {
    QString descrizione;
    QString maschera;
    if (Leggi_Lista_Lista_Cod_Operazioni(codice, descrizione, maschera) != 0)
        return std::nullopt;
    return descrizione.mid(3);
}

Lettura<ParametriRiepilogoSoci> leggiParametriRiepilogoSoci(ContestoSuite& suite) {
    QString densita;
    const Lettura<VettoreParametri> letto = leggiRecordParametri(suite, kRecordRiepilogo, densita);
    const VettoreParametri& r = letto.valore;
    ParametriRiepilogoSoci p;
    // Code k is in field k / 3 at slot k % 3: for k = 7 that is r[2], from character 11.
    for (int k = 0; k < ParametriRiepilogoSoci::kCodici; ++k)
        p.codici[static_cast<size_t>(k)] =
            senzaBlanchi(parte(r[static_cast<size_t>(k / 3)], (k % 3) * 10 + 1, 10));
    p.percentuale = senzaBlanchi(parte(r[4], 1, 5));
    p.salvato = parte(r[6], 30, 1) == u"1";
    p.soloCodiciNoti();
    return {letto.esito, p, letto.fallimento};
}

DbError salvaParametriRiepilogoSoci(Db& azienda, const ParametriRiepilogoSoci& p) {
    VettoreParametri v{};
    for (int campo = 0; campo < 4; ++campo) {
        QString testo;
        // Padding each code to ten characters, blanks for an empty one, keeps the following codes
        // at their positions.
        for (int i = 0; i < 3; ++i)
            testo += p.codici[static_cast<size_t>(campo * 3 + i)].leftJustified(10, u' ', true);
        v[static_cast<size_t>(campo)] = testo;
    }
    v[4] = p.percentuale.leftJustified(5, u' ', true);
    v[6] = QString(29, u'0') + u'1';
    // The field numbers count from 1 and leave out 6, so v[5] is not among the fields written.
    return Scrive_Campi_su_XX_PAR_REGLUTEM(azienda, kRecordRiepilogo, {1, 2, 3, 4, 5, 7}, v);
}

} // namespace Molitura
