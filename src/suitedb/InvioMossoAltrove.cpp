/*
 * Reads the export record again under its lock and lets the caller's predicate judge whether the
 * progressive still stands. A caller tests fallimento before altrove, because altrove stays false
 * when the read fails.
 */
#include "suitedb/InvioMossoAltrove.h"

#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

InvioAltrove verificaInvio(Db& azienda, const QString& codRec,
                           const std::function<bool(const VettoreParametri&)>& stesso) {
    InvioAltrove esito;
    const Lettura<bool> letto =
        Leggi_XX_PAR_EXPORT_PerAggiornare(azienda, codRec, esito.memorizzato);
    // A missing table ends in the same no-record failure as a missing record, so it is set apart
    // before the general error test.
    const bool senzaTabella = letto.fallimento.errore.tipo == DbError::Tipo::TabellaMancante;
    if (!senzaTabella && letto.errore()) {
        esito.fallimento = letto.fallimento;
        return esito;
    }
    if (senzaTabella || !letto.trovato()) {
        esito.fallimento = Fallimento{
            kRoutineLeggiExport, TestiSuite::nessunRecord(QStringLiteral("XX_PAR_EXPORT"), codRec)};
        return esito;
    }
    esito.altrove = !stesso(esito.memorizzato);
    return esito;
}

QString testoInvioMossoAltrove(const QString& numero) {
    return QStringLiteral("Nel frattempo un'altra postazione ha eseguito l'invio n. ") +
           numero.trimmed() + u'.' + kACapo +
           QStringLiteral("Nulla è stato registrato e i file della cartella sono rimasti come "
                          "erano: ripetere l'esportazione.");
}
