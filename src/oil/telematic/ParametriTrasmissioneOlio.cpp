/*
 * Serves the window of the oil telematic parameters: the list of operator kinds, the reading of
 * the stored record, the look-up of a depot code and the checks made before storing. The two
 * readers take the suite context and hand a failure back inside their Lettura, while the check
 * works on plain texts alone and touches no database.
 */
#include "oil/telematic/ParametriTrasmissioneOlio.h"

#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

const QStringList& tipiOperatoreOlio() {
    // The position in the list is what gets stored: the window saves the combo index as
    // tipoImpresa, so "4 - Sansificio" must stay at index 4. Reordering would change the meaning
    // of saved records.
    static const QStringList tipi{QStringLiteral("0 - Non Definito (tutti)"),
                                  QStringLiteral("1 - Frantoio"),
                                  QStringLiteral("2 - Confezionatore/Etichettatore"),
                                  QStringLiteral("3 - Commerciante/Detentore Olio Sfuso"),
                                  QStringLiteral("4 - Sansificio"),
                                  QStringLiteral("5 - Raffineria"),
                                  QStringLiteral("6 - Commerciante di Sansa"),
                                  QStringLiteral("7 - Commerciante di Olive")};
    return tipi;
}

Lettura<ParametriExportOlio> apriRecordExportOlio(ContestoSuite& contesto) {
    const auto letto = apriRecordParametriExport(contesto, kRecordExportOlio, {},
                                                 QStringLiteral("Form_Load_su Q_OlPaEx"));
    // A failure travels on with its details; otherwise only the outcome is passed.
    if (!letto.trovato())
        return letto.errore() ? letto.fallitaCome<ParametriExportOlio>()
                              : Lettura<ParametriExportOlio>{letto.esito};
    return {Esito::kTrovato, ParametriExportOlio::decodifica(letto.valore)};
}

Lettura<QString> Leggi_Id_MG_DEPOSITI(ContestoSuite& contesto, const QString& codice) {
    const auto r = contesto.azienda.scalare(
        QStringLiteral("SELECT cod_dep FROM MG_DEPOSITI WHERE cod_dep = ?"), {codice});
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_d_MG_DEPOSITI"), r.errore);
    // The query ran but gave no value: the code is unknown, which is no failure.
    if (!r.valore)
        return {Esito::kNonTrovato};
    return {Esito::kTrovato, Db::testo(*r.valore)};
}

EsitoRegola verificaTrasmissioneOlio(const CampiTrasmissioneOlio& campi) {
    EsitoRegola e;
    // The branches run in order and the first that fails wins; blanks count as empty.
    if (campi.cuaa.trimmed().isEmpty()) {
        e.messaggio = QStringLiteral("Il Codice CUAA della azienda è obbligatorio");
        e.fuoco = QStringLiteral("Tx_Par_Tra_0");
    } else if (campi.cartella.trimmed().isEmpty()) {
        e.messaggio =
            QStringLiteral("Occorre impostare il percorso di destinazione dei file generati");
        e.fuoco = QStringLiteral("Tx_Par_Tra_9");
    } else if (campi.deposito1.trimmed().isEmpty() || campi.stabilimento1.trimmed().isEmpty()) {
        e.messaggio = QStringLiteral(
            "Occorre indicare almeno un codice di identificazione di uno stabilimento");
        e.fuoco = QStringLiteral("Tx_Par_Tra_10");
    }
    return e;
}
