/*
 * Reads or creates the progress row of a register, derives print periods from the date it holds,
 * and marks rows as printed in final form. The date from Leggi_Progr_Registro feeds both
 * Periodo_in_Stampa and Controllo_x_St_Contr, which treat an empty date differently: the first
 * falls back to 1 January, the second refuses.
 */
#include "wine/register/ProgressivoRegistroCantina.h"

#include "core/TestoData.h"
#include "hostdb/Esito.h"
#include "registers/StatoStampatoRegistri.h"
#include "suitedb/RecordProgressivi.h"

Lettura<bool> Leggi_Progr_Registro(ContestoSuite& contesto, qint16 crea, const QString& registro,
                                   const QString& deposito, qint16 anno,
                                   ProgressivoRegistro& progressivo) {
    // Read into a local copy so that a failed read cannot leave the caller with half-filled
    // values.
    ProgressivoRegistro letto;
    Lettura<bool> lettura = Leggi_XX_PRO_REGLUTEM(
        contesto, registro, deposito, anno, letto.Ult_Riga_Def, letto.Ult_Pag_Def, letto.Dt_Ult_St);
    if (lettura.errore())
        return lettura;
    if (!lettura.trovato())
        letto = ProgressivoRegistro{};
    progressivo = letto;
    // Only the exact value 1 creates the row. It is stored with the same zeros and empty date
    // already given to the caller, so if the insert fails progressivo holds those defaults.
    if (lettura.esito == Esito::kNonTrovato && crea == 1) {
        if (const DbError errore = Scrive_su_XX_PRO_REGLUTEM(contesto.azienda, 0, registro,
                                                             deposito, anno, 0, 0, QString()))
            return Lettura<bool>::fallita(kRoutineScriveProRegLutem, errore);
        lettura.esito = Esito::kTrovato;
    }
    return lettura;
}

// "31/12/2023" gives "01/01/2024". A last date that does not parse is treated like an empty one,
// so "20240315" as start date then gives "01/01/2024".
QString Periodo_in_Stampa(const QString& dtUltSt, const QString& dataIniSel, const QDate& oggi) {
    const QDate ultima = QDate::fromString(dtUltSt, kFormatoDataGgMmAaaa);
    if (!dtUltSt.isEmpty() && ultima.isValid())
        return ultima.addDays(1).toString(kFormatoDataGgMmAaaa);
    if (!dataIniSel.isEmpty())
        return QStringLiteral("01/01/") + dataIniSel.left(4);
    return QStringLiteral("01/01/") + QString::number(oggi.year());
}

PeriodoControllo Controllo_x_St_Contr(const QString& annoSel, const QString& depositoSel,
                                      const QString& dtUltSt) {
    PeriodoControllo p;
    // Only emptiness is checked; the last print date is otherwise copied unchanged as the end of
    // the period.
    if (dtUltSt.isEmpty()) {
        p.messaggio = QStringLiteral("Nell'anno ") + annoSel +
                      QStringLiteral(" non risulta stampato il registro del deposito <") +
                      depositoSel +
                      QStringLiteral(">. Impossibile eseguire la stampa di controllo.");
        return p;
    }
    p.TData = QStringLiteral("01/01/") + annoSel;
    p.TDataF = dtUltSt;
    return p;
}

std::optional<QString> Aggiorna_Stato_Stampato(bool definitiva, const QVariant& campo,
                                               qint16 posInd) {
    if (!definitiva)
        return std::nullopt;
    StatoStampatoRegistri stato = StatoStampatoRegistri::daCampo(campo);
    stato.imposta(posInd, u'1');
    return stato.testo();
}

std::optional<int> Cerca_Deposito(const QStringList& voci, const QString& codice) {
    // The first match wins when codes repeat. "001 Cantina" matches "001", while a two-character
    // code cannot match an entry of three characters or more.
    for (int i = 0; i < voci.size(); ++i)
        if (voci.at(i).left(3) == codice)
            return i;
    return std::nullopt;
}

std::optional<int> Cerca_Deposito_da_Dep_Cli(const QStringList& depCli, const QString& codice) {
    // Without this test an empty code would find the first unlinked depot as though it were a
    // match.
    if (codice.isEmpty())
        return std::nullopt; // depots without a customer hold ""
    const qsizetype i = depCli.indexOf(codice);
    if (i < 0)
        return std::nullopt;
    return static_cast<int>(i);
}
