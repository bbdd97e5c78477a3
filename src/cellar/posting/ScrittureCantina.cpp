/*
 * Copies the values of one operation header into the head, rows, lot rows and footer of a posting,
 * so that they agree on dates, depot, number and series wherever they carry them. Head, row and
 * footer then go to the writers of the same name in Cantina, while the lot row is written from a
 * callback that receives its number from numeraRigaLotto. Failures are returned, not shown.
 */
#include "cellar/posting/ScrittureCantina.h"

#include "hostdb/Lotti.h"
#include "hostdb/Numerazione.h"
#include "hostdb/ValoriHost.h"

#include <QDate>

namespace OperazioneCantina {

EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto,
                                 const IntestazioneCantina& intestazione, TestataCantina& testata) {
    testata.Attivita = intestazione.Cod_Attivita;
    testata.Data_Reg = intestazione.DT_0;
    testata.Data_Doc = intestazione.DT_1;
    testata.Num_Doc = intestazione.Num_Doc_0;
    testata.Serie = intestazione.Alf_Doc_0;
    testata.Ora = intestazione.Ora_Reg;
    testata.Deposito = intestazione.Cod_Dep;
    testata.Cliente_Deposito = intestazione.Cod_Cli_Deposito;
    // The Cantina:: prefix is needed: inside this namespace the bare name finds the
    // three-parameter function, which two arguments do not fit.
    return Cantina::INSERT_MG_MOVMAGT(contesto, testata);
}

EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto,
                                 const IntestazioneCantina& intestazione, RigaCantina& riga) {
    riga.Data_Reg = intestazione.DT_0;
    riga.Data_Doc = intestazione.DT_1;
    riga.Deposito = intestazione.Cod_Dep;
    riga.Cliente_Deposito = intestazione.Cod_Cli_Deposito;
    return Cantina::INSERT_MG_MOVMAGR(contesto, riga);
}

std::optional<Fallimento> Inserisci_Lotto(const ContestoHost& contesto,
                                          const IntestazioneCantina& intestazione,
                                          const RigaLottoMovimento& lotto, cCreateGUID& guid) {
    const Lettura<QString> descrizione =
        Leggi_MG_LOTTI(contesto, lotto.codiceArticolo, lotto.codiceLotto);
    // Only a failed read stops here, before a number is asked for. A lot missing from MG_LOTTI
    // goes on with an empty description.
    if (descrizione.errore())
        return descrizione.fallimento;
    RigaLottoMovimento riga = lotto;
    riga.descrizioneLotto = descrizione.trovato() ? descrizione.valore : QString();
    riga.dataMovimento = intestazione.DT_0;
    riga.dataDocumento = intestazione.DT_1;
    riga.numeroDocumento = intestazione.Num_Doc_0;
    riga.serieDocumento = intestazione.Alf_Doc_0;
    riga.deposito = intestazione.Cod_Dep;

    RichiestaRigaLotto richiesta;
    richiesta.routine = QStringLiteral("Inserisci_Lotto");
    richiesta.routineRiga = QStringLiteral("INSERT_MG_LOTTI_RIG");
    // The number is known only when numeraRigaLotto calls back, so the insert has to happen inside
    // it. The lambda refers to riga and guid, so richiesta must not outlive this call.
    richiesta.scriviRiga = [&](qint32 numero) {
        riga.numeroRigaLotto = numero;
        return INSERT_MG_LOTTI_RIG(contesto, riga, guid);
    };
    const auto numerata = numeraRigaLotto(contesto, richiesta);
    if (numerata.errore())
        return numerata.fallimento;
    return std::nullopt;
}

EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto,
                                   const IntestazioneCantina& intestazione, const QString& parte,
                                   const QString& tipoParte, qint32 movimento) {
    // A DT_1 that is not dd/MM/yyyy gives an invalid QDate, which is passed on unchecked to the
    // footer writer.
    const PiedeCantina piede{movimento, parte, tipoParte,
                             QDate::fromString(intestazione.DT_1, QStringLiteral("dd/MM/yyyy"))};
    return Cantina::INSERT_VN_DOCUMENTO(contesto, piede);
}

} // namespace OperazioneCantina
