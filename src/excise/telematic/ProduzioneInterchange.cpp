/*
 * Turns the progress of a register scan into lines of a temporary record file, and that file into
 * the finished Interchange file. The caller announces each new day before its printed rows, since
 * the change of day closes the previous day with a record F; the rows append records C, and the
 * end of the scan may add a last record F before the file is written. Counters, the day in
 * progress and the guarantee totals live in the shared run state, which the record builders read.
 * The free functions at the end settle which excise code a movement uses, or stop the scan.
 */
#include "excise/telematic/ProduzioneInterchange.h"

#include "core/TestoData.h"
#include "excise/telematic/FileInterchange.h"
#include "platform/Dialoghi.h"

namespace {

// The field packs two values: characters 1 to 16 and character 17. A shorter field leaves the
// second one empty.
CambioDestinazione cambioDa(const QString& campo) {
    return {campo.left(16).trimmed(), campo.mid(16, 1).trimmed()};
}

} // namespace

// The parameters, the state and the dialogs are kept by reference, so they must outlive this
// object.
ProduzioneInterchange::ProduzioneInterchange(const ParametriAccise& parametri,
                                             StatoRegistroAccise& stato, Dialoghi& dialoghi,
                                             QString titolo, bool richiesto)
    : parametri_(parametri), stato_(stato), dialoghi_(dialoghi), titolo_(std::move(titolo)),
      richiesto_(richiesto) {}

void ProduzioneInterchange::aggiungi(const QString& record) {
    ++stato_.Num_Rec;
    // The path is read from the state at each record, so Nome_File_Tmp must be set before the
    // first append, not before construction.
    temporaneo_.usa(stato_.Nome_File_Tmp);
    Scrivi_Record_Tmp(temporaneo_, record, dialoghi_);
}

void ProduzioneInterchange::recordF() {
    ++stato_.N_Rec_F;
    // The record is dated UltimaData, the day being closed, so cambioGiorno must call this before
    // it moves that date on. The totals are cleared only after the record has read them.
    aggiungi(Genera_Record_F(parametri_, stato_, stato_.UltimaData, dialoghi_));
    stato_.Totali_Operazione = {};
}

void ProduzioneInterchange::aggiungiC(const RigaInterchange& riga, TipoRecordC tipo,
                                      const CambioDestinazione& cambio) {
    ++stato_.N_Rec_C;
    aggiungi(recordC_.Genera_Record_C(parametri_, stato_, riga, tipo, cambio, dialoghi_));
}

void ProduzioneInterchange::cambioGiorno(const QDate& data) {
    const QString giorno = aaaammggDellaData(data);
    // Dates are compared as text with the year first, where alphabetical order is date order:
    // "20240131" comes before "20240201". A row of the same or an earlier day changes nothing.
    if (giorno <= stato_.UltimaData)
        return;
    // An empty UltimaData means that no day has been opened yet, so there is nothing to close. The
    // date moves on even when no Interchange file was requested.
    if (richiesto_ && !stato_.UltimaData.isEmpty())
        recordF();
    stato_.UltimaData = giorno;
}

void ProduzioneInterchange::rigaStampata(const RigaInterchange& riga, const QString& causaleRiga) {
    if (!richiesto_)
        return;
    const bool rientro = causaleRiga.trimmed() == stato_.Causale_Rientro_DAA;
    const bool rettifica = stato_.Rettifica == 1;
    if (!rientro) {
        aggiungiC(riga, rettifica ? TipoRecordC::C : TipoRecordC::I, {});
        return;
    }
    // A returned DAA gives no record on a rectification, nor when its two status characters from
    // PosInd are "00".
    if (riga.statoStampato.mid(StatoRegistroAccise::PosInd - 1, 2) == QStringLiteral("00") ||
        rettifica)
        return;
    // Keeps the last change the user accepted. With both accepted, two S records go out and the
    // closing R carries the second; with none accepted, R carries an empty change and the
    // destination comes from the row's own data.
    CambioDestinazione ultimo;
    const QString testi[] = {QStringLiteral("Vuoi registrare il 1° Cambio di Destinazione <"),
                             QStringLiteral("Vuoi registrare il 2° Cambio di Destinazione <")};
    const QString* campi[] = {&riga.cambioDestinazione1, &riga.cambioDestinazione2};
    for (int i = 0; i < 2; ++i) {
        if (campi[i]->trimmed().isEmpty())
            continue;
        const CambioDestinazione cambio = cambioDa(*campi[i]);
        if (dialoghi_.domandaSiNo(testi[i] + cambio.codiceAccisa + QStringLiteral(">? "),
                                  QStringLiteral("Cambio Destinazione COD"),
                                  Dialoghi::Icona::Domanda)) {
            aggiungiC(riga, TipoRecordC::S, cambio);
            ultimo = cambio;
        }
    }
    aggiungiC(riga, TipoRecordC::R, ultimo);
}

void ProduzioneInterchange::chiudiTemporaneo() {
    if (const auto errore = temporaneo_.chiudi())
        riportaRecordTmp(*errore, dialoghi_);
}

void ProduzioneInterchange::fineScansione() {
    // Unlike a change of day, the end of the scan skips a day whose two totals are both zero.
    if (richiesto_ && !stato_.UltimaData.isEmpty() &&
        (stato_.Totali_Operazione[0] != Importo() || stato_.Totali_Operazione[1] != Importo()))
        recordF();
}

std::optional<ProgressivoInterchange>
ProduzioneInterchange::fineEsecuzione(const QString& nomeInterchange, const QString& mmgg,
                                      const QString& sito, bool definitiva) {
    // The record file must be closed before Scrive_File_Interschange reads its lines back, as some
    // may still be held in memory. It is closed even when no file is due, so a late write error is
    // still reported.
    chiudiTemporaneo();
    if (!richiesto_ || stato_.Num_Rec <= 0)
        return std::nullopt;
    Scrive_File_Interschange(parametri_, stato_, nomeInterchange, sito, dialoghi_);
    if (!definitiva)
        return std::nullopt;
    return ProgressivoInterchange{nomeInterchange.right(2), mmgg.trimmed()};
}

int Msg_Cod_Accisa_Assente(const QString& codCli, bool interchangeRichiesto,
                           StatoRegistroAccise& stato, Dialoghi& dialoghi, const QString& titolo,
                           const std::function<void(const QString&)>& log) {
    if (interchangeRichiesto) {
        dialoghi.messaggio(QStringLiteral("Il Cliente <") + codCli +
                               QStringLiteral("> non ha il codice Accisa. l'elaborazione verrà "
                                              "interrotta."),
                           titolo, Dialoghi::Icona::Informazione);
        return 1;
    }
    // The closing bar keeps the marks apart: "Cli_12|" is not part of "Cli_123|".
    const QString segno = QStringLiteral("Cli_") + codCli + u'|';
    if (!stato.Codici_Segnalati.contains(segno)) {
        log(QStringLiteral("Attenzione!!, il cliente <") + codCli +
            QStringLiteral("> non ha un il codice Accisa. Non sarà possibile generare il File "
                           "ALCOAV."));
        stato.Codici_Segnalati += segno;
    }
    return 0;
}

int controllaCodiceAccisaCliente(const PartiMovimento& parti, bool interchangeRichiesto,
                                 StatoRegistroAccise& stato, Dialoghi& dialoghi,
                                 const QString& titolo,
                                 const std::function<void(const QString&)>& log) {
    // Set again at each check, so an 8 chosen for one movement does not carry over to the next.
    stato.Sel_Sogg_Accisa = 5;
    if (!parti.accisaCliente.trimmed().isEmpty())
        return 0;
    // The question needs another destination that differs from the customer and has a code of its
    // own. A No ends in the same handling as a customer with no alternative.
    if (!parti.destinazione.isEmpty() && parti.destinazione != parti.cliente &&
        !parti.accisaDestinazione.trimmed().isEmpty() &&
        dialoghi.domandaSiNo(
            QStringLiteral("Il cliente <") + parti.cliente + QStringLiteral("> sul ") +
                parti.descrizione +
                QStringLiteral(" non ha il Codice Accisa. Utilizzi il Codice Accisa del soggetto "
                               "indicato in Destinazione Diversa con Codice <") +
                parti.destinazione + QStringLiteral("> ?"),
            QStringLiteral("Codice Accisa da Destinazione Diversa"), Dialoghi::Icona::Domanda)) {
        stato.Sel_Sogg_Accisa = 8;
        stato.Testo_Scambio = parti.accisaDestinazione;
        return 0;
    }
    return Msg_Cod_Accisa_Assente(parti.cliente, interchangeRichiesto, stato, dialoghi, titolo,
                                  log);
}
