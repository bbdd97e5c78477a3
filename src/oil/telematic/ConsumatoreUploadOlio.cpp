/*
 * Adds the two upload files to a register run, while the other register calls pass on to the
 * wrapped consumer. The master data is loaded at the first row that needs it; then subjects and
 * operations are built as text records and handed to the shared FileUploadOlio. The flag
 * interrotta_ links all steps: once set it stays set, the files are deleted and later calls add no
 * record. After the scan completaFile must run, because records may still be held back until then.
 */
#include "oil/telematic/ConsumatoreUploadOlio.h"

#include "hostdb/ValoriHost.h"
#include "oil/register/RegistrazioniOlio.h"
#include "oil/telematic/OperazioniUploadOlio.h"
#include "oil/telematic/SoggettiUploadOlio.h"
#include "platform/RiportoFallimenti.h"

namespace Olio {

bool ConsumatoreUploadOlio::datiPronti(const StatoRegistroOlio& stato,
                                       ServiziRegistroOlio& servizi) {
    // Callers test interrotta_ before coming here, so a failed load is not tried again at the next
    // row.
    if (dati_.caricati())
        return !interrotta_;
    if (const auto fallimento = dati_.carica(servizi.host, stato.DataIni, stato.DataFin)) {
        riporta(servizi.dialoghi(), *fallimento); // the scan holds no transaction
        interrotta_ = true;
        file_.Elimina_File_UpLoad(stato);
    }
    return !interrotta_;
}

void ConsumatoreUploadOlio::interrompi(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                       const QString& routine, const ErroreFile& errore) {
    riporta(servizi.dialoghi(), Fallimento{routine, DbError::diFile(errore)});
    interrotta_ = true;
    file_.Elimina_File_UpLoad(stato);
}

bool ConsumatoreUploadOlio::completaFile(const StatoRegistroOlio& stato,
                                         ServiziRegistroOlio& servizi) {
    if (interrotta_)
        return false;
    // The subjects file is completed only if the operations file was, since a failure has already
    // deleted both. The routine name in the report tells which file failed.
    if (const auto errore = file_.completa(kFileOperazioni))
        interrompi(stato, servizi, QStringLiteral("Prepara_Riga_OPERREGI"), *errore);
    else if (const auto errore = file_.completa(kFileSoggetti))
        interrompi(stato, servizi, QStringLiteral("Prepara_Riga_ANAGFCTO"), *errore);
    return !interrotta_;
}

void ConsumatoreUploadOlio::soggetto(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                     const QString& codice, ValoriScansioneOlio& valori) {
    const Lettura<qint16> letto = statoInviatoParte(stato, servizi, codice);
    // A failed read is reported but does not drop the party: it goes on as not yet sent, with 0,
    // just like a party that is not found.
    if (letto.errore())
        riporta(servizi.host, letto.fallimento);
    const qint16 inviato = letto.trovato() ? letto.valore : 0;
    // Only the states 0 and 1 still call for a record.
    if (inviato != 0 && inviato != 1)
        return;
    qint16 trovato = 0;
    Aggiunge_Soggetto_Alla_Lista(trovato, codice, valori.Lista_Soggetti);
    if (trovato == 1 || valori.Lib_Doc.left(2) == QLatin1String("S0"))
        return;
    const RigaSoggettoOlio r = Prepara_Riga_ANAGFCTO(servizi.cache, dati_, stato.Cod_CUAA, codice);
    // These failures are reported, yet the record is still written with what could be read.
    for (const Fallimento& fallimento : r.fallimenti) // the scan holds no transaction
        riporta(servizi.cache.contesto(), fallimento);
    if (const auto errore = file_.aggiungi(stato, kFileSoggetti, r.riga)) {
        interrompi(stato, servizi, QStringLiteral("Prepara_Riga_ANAGFCTO"), *errore);
        return;
    }
    // Counted only once the file has accepted the record, so the log line below names the right
    // row.
    ++stato.PAnaGra;
    // A message does not hold the record back; it is logged with its row number and marks the run
    // through Ok_Errori.
    if (!r.Msg.isEmpty()) {
        servizi.log.scrivi(QStringLiteral("****File <ANAGFCTO> riga <") +
                           QString::number(stato.PAnaGra) + QStringLiteral("> Codice <") + codice +
                           QStringLiteral(">:") + r.Msg);
        stato.Ok_Errori = 1;
    }
    // Comes last on purpose: a refused record returns earlier, so its party is not marked as
    // exported.
    Aggiorna_Stato_Esportato(stato, codice, inviato);
}

void ConsumatoreUploadOlio::Verifica_X_Caricamento_ANAGFCTO(StatoRegistroOlio& stato,
                                                            ServiziRegistroOlio& servizi,
                                                            const MovimentoOlio& riga,
                                                            ValoriScansioneOlio& valori) {
    if (interrotta_ || !datiPronti(stato, servizi))
        return;
    const QString parte = riga.testoTestata(QStringLiteral("cod_clifor_c")).trimmed();
    // Without a customer or supplier the other party is not looked at either.
    if (parte.isEmpty())
        return;
    soggetto(stato, servizi, parte, valori);
    const QString altra = riga.testoTestata(QStringLiteral("cod_anagra_div")).trimmed();
    // The first party may have interrupted the run, hence the new test. A second party equal to
    // the first, or without a non-zero leading number, gives no record.
    if (!interrotta_ && ValoriHost::numeroIniziale(altra) != 0 && altra != parte)
        soggetto(stato, servizi, altra, valori);
}

qint16 ConsumatoreUploadOlio::Prepara_Riga_OPERREGI(StatoRegistroOlio& stato,
                                                    ServiziRegistroOlio& servizi,
                                                    const MovimentoOlio& riga,
                                                    const ValoriScansioneOlio& valori,
                                                    QString& messaggio) {
    messaggio.clear();
    if (interrotta_ || !datiPronti(stato, servizi))
        return kRispostaExportAnnullato;
    // The Olio:: prefix is needed: inside the class the bare name finds this member and hides the
    // free function.
    const RigaOperazioneOlio r = Olio::Prepara_Riga_OPERREGI(stato, servizi, dati_, riga, valori);
    mostraFallimenti(servizi, r.fallimenti); // before the question on the record
    // Set before the question, so the caller gets the message even when the user answers No.
    messaggio = r.Msg;
    if (stato.A_Scelta) {
        const auto risposta = servizi.dialoghi().domandaSiNoAnnulla(
            r.domanda, QStringLiteral("Selezione movimenti su file UPLOAD"),
            Dialoghi::Icona::Domanda);
        if (risposta == Dialoghi::Risposta::Annulla) {
            // Cancel ends the export like a file failure, but with no error to report.
            interrotta_ = true;
            file_.Elimina_File_UpLoad(stato);
            return kRispostaExportAnnullato;
        }
        // No leaves out this record only and returns 0, the same answer as a written record.
        if (risposta == Dialoghi::Risposta::No)
            return 0;
    }
    if (const auto errore = file_.aggiungi(stato, kFileOperazioni, r.riga)) {
        interrompi(stato, servizi, QStringLiteral("Prepara_Riga_OPERREGI"), *errore);
        return kRispostaExportAnnullato;
    }
    return 0;
}

} // namespace Olio
