/*
 * Prepares the state and the proposed period with which the milling registers window opens.
 * apriRegistriMolitura fixes depot and print first, because Definisce_Registro supplies the
 * register code that the year and progress reads use as a key. Leggi_Progr_Registro then proposes
 * a first day from the last final print, and the parameter records may replace it with the
 * campaign's start. The functions share one StatoRegistriMolitura, in which Data_Inizio_Sel
 * follows the day shown in TData.
 */
#include "milling/register/StatoRegistriMolitura.h"

#include "hostdb/Esito.h"
#include "milling/register/StampeMolitura.h"
#include "platform/RiportoFallimenti.h"
#include "registers/PeriodoRegistro.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/TestiSuite.h"

namespace Molitura {

// The mask needs its own test: trimmed, it still holds its slashes and so is not empty. It is
// compared untrimmed, blanks included.
bool dataVuota(const QString& testo) {
    return testo.trimmed().isEmpty() || testo == QStringLiteral("  /  /    ");
}

void Definisce_Registro(StatoRegistriMolitura& stato, ContestoSuite& suite, qint16 numero) {
    // The print number is stored before the early return, so print 5 is recorded although code,
    // flag position and heading keep their earlier values.
    stato.stampa = numero;
    if (numero == kRiepilogoSoci)
        return;
    const DefinizioneStampa& s = stampa(numero);
    stato.Codice_Registro = s.codiceRegistro;
    stato.PosInd = s.PosInd;
    const Lettura<QString> intestazione = Intestazione_Aggiuntiva(suite, numero);
    if (intestazione.errore())
        riporta(suite, intestazione.fallimento);
    stato.Intestazione_Aggiuntiva = intestazione.valore;
}

ProgressivoLetto Leggi_Progr_Registro(StatoRegistriMolitura& stato, ContestoSuite& suite,
                                      bool verifica, const QString& TData, const QDate& oggi) {
    ProgressivoLetto esito;
    ProgressivoRegistro letto;
    const auto lettoPro =
        Leggi_XX_PRO_REGLUTEM(suite, stato.Codice_Registro, stato.Deposito_Corrente,
                              stato.Anno_Esercizio, letto.riga, letto.pagina, letto.data);
    // A missing row is a normal first use: the row is created at 0, 0 and no date. If that write
    // fails, the progress is still the empty one and only the failure tells the caller.
    if (lettoPro.esito == Esito::kNonTrovato) {
        letto = {};
        if (const DbError errore = Scrive_su_XX_PRO_REGLUTEM(
                suite.azienda, 0, stato.Codice_Registro, stato.Deposito_Corrente,
                stato.Anno_Esercizio, 0, 0, QString()))
            esito.fallimento = Fallimento{kRoutineScriveProRegLutem, errore};
    } else if (lettoPro.errore()) {
        esito.fallimento = lettoPro.fallimento;
        // Drops anything the failed read may have left in the three output fields.
        letto = {};
    }
    // The stored progress is replaced in verification mode too; only the date proposal below is
    // skipped, so Data_Inizio_Sel stays untouched there.
    stato.progressivo = letto;
    if (verifica)
        return esito;
    QString proposta = TData;
    // With a last print date, a day already in TData is kept and only an empty box gets the
    // following day: 30/04/2024 proposes 01/05/2024. A stored date that does not parse proposes
    // nothing.
    if (!letto.data.isEmpty()) {
        if (dataVuota(TData)) {
            const QDate ultima = QDate::fromString(letto.data, QStringLiteral("dd/MM/yyyy"));
            if (ultima.isValid())
                proposta = ultima.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
        }
    } else if (!dataVuota(stato.Data_Inizio_Sel)) {
        // Without a last print date, TData is replaced even when filled: a Data_Inizio_Sel of
        // 20240315 gives 01/01/2024.
        proposta = QStringLiteral("01/01/") + stato.Data_Inizio_Sel.left(4);
    } else {
        proposta = QStringLiteral("01/01/") + QString::number(oggi.year());
    }
    if (proposta != TData)
        esito.TData = proposta;
    stato.Data_Inizio_Sel = PeriodoRegistro::aaaammgg(proposta);
    return esito;
}

EsitoAperturaRegistri apriRegistriMolitura(ContestoSuite& suite, QString& Densita_Olio,
                                           qint16 stampa, const QString& depositoPredefinito,
                                           const QDate& oggi,
                                           const std::function<void()>& mostraPAR_RMOL,
                                           const std::function<void()>& mostraPar_Riep) {
    EsitoAperturaRegistri a;
    StatoRegistriMolitura& s = a.stato;
    s.Deposito_Corrente = depositoPredefinito;
    Definisce_Registro(s, suite, stampa);
    a.TDataF = oggi.toString(QStringLiteral("dd/MM/yyyy"));
    s.Data_Fine_Sel = oggi.toString(QStringLiteral("yyyyMMdd"));
    qint16 anno = 0;
    if (stampa != kRiepilogoSoci) {
        const auto ultimo = Leggi_Ult_Esercizio_XX_PRO_REGLUTEM(suite, s.Codice_Registro,
                                                                s.Deposito_Corrente, anno);
        if (ultimo.errore())
            riporta(suite, ultimo.fallimento);
    }
    // The year stays 0 for the member summary and when the read supplies none; today's year then
    // stands in.
    s.Anno_Esercizio = anno != 0 ? anno : static_cast<qint16>(oggi.year());
    if (stampa != kRiepilogoSoci) {
        // TData goes in empty and Data_Inizio_Sel is still empty, so the proposal is the day after
        // the last print or 1 January of today's year.
        const ProgressivoLetto letto = Leggi_Progr_Registro(s, suite, false, QString(), oggi);
        if (letto.fallimento)
            riporta(suite, *letto.fallimento);
        a.TData = letto.TData.value_or(QString());
    } else {
        a.TData = QStringLiteral("01/01/") + QString::number(oggi.year());
    }
    // Each record's failure before the next record and its window.
    const auto record = [&](const QString& codRec, const std::function<void()>& finestra) {
        const Lettura<VettoreParametri> letto =
            leggiRecordParametri(suite, codRec, Densita_Olio, finestra);
        mostraRecordParametri(suite, codRec, letto);
        return letto.valore;
    };
    ParametriRegistri& p = s.parametri;
    p.assegnaGruppi(record(kRecordGruppi, {}));
    p.assegnaLavorazioni(record(kRecordLavorazioni, {}));
    p.Assegna_Valori_a_Form(record(kRecordCampagna, mostraPAR_RMOL));
    p.Assegna_Valori_x_Riepilogo(record(kRecordRiepilogo, mostraPar_Riep));
    // The campaign's start wins over the day proposed from the progress, for the member summary as
    // well.
    if (!p.Data_Inizio_Campagna.isEmpty())
        a.TData = p.Data_Inizio_Campagna;
    // Taken again here because TData may have changed since Leggi_Progr_Registro derived it, and
    // print 5 never went through that routine.
    s.Data_Inizio_Sel = PeriodoRegistro::aaaammgg(a.TData);
    return a;
}

} // namespace Molitura
