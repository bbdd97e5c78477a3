/*
 * Runs the checks in a fixed order and stops at the first refusal, handing back its text and the
 * control to focus. The tests on the typed fields come first and need no database; the counterpart
 * and its payment code are read only once those have passed. Messages gather in a single result,
 * so a warning added midway travels with whatever refusal follows it.
 */
#include "cellar/validation/ControlliComuni.h"

#include "cellar/validation/CampiTestata.h"
#include "cellar/validation/DateCantina.h"
#include "core/Formattazione.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"

namespace {

constexpr qsizetype kLottoSian = 20;

// Takes the result by value and appends to it, so messages gathered earlier stay in front of the
// refusal.
EsitoControlliComuni ferma(EsitoControlliComuni esito, const QString& messaggio,
                           const QString& fuoco) {
    esito.risultato = 1;
    esito.messaggi << messaggio;
    esito.fuoco = fuoco;
    return esito;
}

} // namespace

EsitoControlliComuni Cmd_Ok_Comuni(const ContestoHost& contesto,
                                   const CampiControlliComuni& campi) {
    EsitoControlliComuni esito;
    const QString dt0 = QStringLiteral("DT_0");
    const QString dt1 = QStringLiteral("DT_1");
    if (dataSenzaCifre(campi.DT_0))
        return ferma(esito, kDataRegistrazioneObbligatoria, dt0);
    if (dataSenzaCifre(campi.DT_1))
        return ferma(esito, kDataDocumentoObbligatoria, dt1);
    // The dates are compared as texts, which works only with the year first and the day last:
    // 31/01/2025 has to sort before 01/02/2025.
    const QString registrazione = dataRovesciata(campi.DT_0);
    if (dataRovesciata(campi.DT_1) > registrazione)
        return ferma(esito, kDataDocumentoSuperiore, dt1);
    // Both bounds belong to the period. If either box holds no digit, the period is not checked at
    // all.
    if (!dataSenzaCifre(campi.DT_2) && !dataSenzaCifre(campi.DT_3) &&
        (registrazione < dataRovesciata(campi.DT_2) || registrazione > dataRovesciata(campi.DT_3)))
        return ferma(esito, kDataFuoriEsercizio, dt0);
    if (campi.Ora_Reg.trimmed().isEmpty())
        return ferma(esito, kOraObbligatoria, QStringLiteral("Ora_Reg"));
    if (campi.Num_Doc_0.trimmed().isEmpty())
        return ferma(esito, kNumeroDocumentoObbligatorio, QStringLiteral("Alf_Doc_0"));
    if (campi.Obbligo_Lotto[0] == 1 && campi.Num_Doc_2.trimmed().isEmpty())
        return ferma(esito, kLottoCaricoObbligatorio, QStringLiteral("Num_Doc_2"));
    if (campi.Obbligo_Lotto[1] == 1 && campi.Num_Doc_3.trimmed().isEmpty())
        return ferma(esito, kLottoScaricoObbligatorio, QStringLiteral("Num_Doc_3"));

    // Only warns: there is no return here, and result 0 is still possible. A lot of 20 characters
    // passes silently, one of 21 is shown cut to 20.
    if (campi.Obbligo_Lotto[1] == 1 && campi.Num_Doc_3.size() > kLottoSian &&
        campi.settore == SettoreCantina::Olio)
        esito.messaggi << QStringLiteral("Attenzione, se movimento da inviare al SIAN, il Lotto "
                                         "sullo Sarico verrà riportato solo per i primi 20 "
                                         "caratteri <") +
                              campi.Num_Doc_3.left(kLottoSian) + QStringLiteral(">.");

    const Lettura<QString> letto = Tipo_Cli_For(contesto, campi.Cod_Doc);
    if (letto.errore())
        riporta(contesto, letto.fallimento);
    const QString& tipo = letto.valore;
    // Without a counterpart kind there is no party to ask for, so the operation passes with any
    // warning already gathered.
    if (tipo.isEmpty())
        return esito;
    const QString parola =
        tipo == kCliente ? QStringLiteral("Cliente") : QStringLiteral("Fornitore");
    const QString cliFor = QStringLiteral("Cli_For_0");
    // A disabled box cannot take the focus, so in that case the focus name stays empty.
    if (campi.Cli_For_0.trimmed().isEmpty())
        return ferma(esito,
                     QStringLiteral("Il codice del <") + parola +
                         QStringLiteral("> non può essere nullo"),
                     campi.Cli_For_0_aperto ? cliFor : QString());
    const auto tipoDoc = Leggi_MG_TIPODOC(contesto, 6, campi.Cod_Doc);
    if (tipoDoc.errore())
        riporta(contesto, tipoDoc.fallimento);
    const QString gruppo = tipoDoc.valore;
    // Only the two transport document groups need a payment code; other types finish here.
    if (gruppo != QLatin1String("BLV") && gruppo != QLatin1String("BLA"))
        return esito;
    const Lettura<QString> pagamento = Leggi_CO_CLIFOR(contesto, campi.Cli_For_0, 10, tipo);
    if (pagamento.errore())
        riporta(contesto, pagamento.fallimento);
    if (!pagamento.valore.isEmpty())
        return esito;
    return ferma(esito,
                 QStringLiteral("Attenzione il <") + parola +
                     QStringLiteral("> indicato non ha il codice di pagamento. Impossibile "
                                    "proseguire"),
                 cliFor);
}
