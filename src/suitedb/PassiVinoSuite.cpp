/*
 * Carries out the wine-module steps by handing each one to a free function with the context it
 * needs, and reduces the results to what the interface returns. PassiVinoSuite builds the host and
 * update contexts once and derives a suite context in the calls that need it. DidascalieSistema
 * supplies the caption reads and writes for the free-field step over its own connection, which
 * lives as long as the object.
 */
#include "suitedb/PassiVinoSuite.h"

#include "core/StatoSuite.h"
#include "core/TitoloPannello.h"
#include "platform/ProgramFolder.h"
#include "suitedb/AllargamentoColonne.h"
#include "suitedb/LettureHostVino.h"
#include "suitedb/SchemaSuite.h"

#include <QFileInfo>

DidascalieSistema::DidascalieSistema(StatoSuite& stato) : stato_(stato), sistema_(stato) {}

// Tells three outcomes apart: a failed query gives no caption plus a message, a missing row gives
// an empty caption, and a found row gives its text. If the connection is not open, no query runs
// and the result is a default one.
DidascaliaLetta DidascalieSistema::leggi(const DidascaliaCampo& campo) {
    if (!sistema_.aperta())
        return {};
    const auto riga = sistema_.db().primaRiga(
        QStringLiteral("SELECT des_label FROM TS_CAMPILIBERI WHERE cod_tabella = ? AND "
                       "cod_campo = ? AND des_database = ?"),
        {campo.codTabella, campo.codCampo,
         databaseDidascalia(campo.desDatabase, stato_.parametri.Nome_Db_Azienda,
                            stato_.parametri.Nome_Db_Comune)});
    if (!riga.ok())
        return {std::nullopt, MessaggioAggiornamento::esecuzione(riga.errore, 0)};
    if (!riga.valore)
        return {QStringLiteral(""), std::nullopt};
    return {Db::testo(riga.valore->value(0)), std::nullopt};
}

// With the connection not open, nothing is written and nullopt comes back, the same value as after
// a successful write.
std::optional<Fallimento> DidascalieSistema::scrivi(const DidascaliaCampo& campo) {
    if (!sistema_.aperta())
        return std::nullopt;
    if (const DbError errore = scriviDidascalia(sistema_.db(), stato_.parametri.Nome_Db_Azienda,
                                                stato_.parametri.Nome_Db_Comune, campo))
        return Fallimento{kRoutineScrivi_TS_CAMPILIBERI, errore};
    return std::nullopt;
}

// host_ must be initialised before contesto_, which is built from it; the order of the member
// declarations in the class decides this.
PassiVinoSuite::PassiVinoSuite(StatoSuite& stato)
    : stato_(stato),
      host_(contestoHost(stato)), contesto_{host_, ProgramFolder::path(), titoloPrincipale(stato)} {
}

Lettura<bool> PassiVinoSuite::esisteTipoDocumento(const QString& codice) {
    return esisteTipoDocumentoHost(host_, codice);
}

// The reader fills three texts, of which only the third field's neighbour desTab2 is returned. A
// failure is carried over under the QString result type, and otherwise the reader's esito passes
// through unchanged.
Lettura<QString> PassiVinoSuite::mascheraAuco() {
    ContestoSuite suite = contesto_.suite();
    QString desTab1;
    QString desTab2;
    QString segno;
    const auto letta = Leggi_XX_TAB_MIPAAF(suite, QStringLiteral("001"), QStringLiteral("AUCO"),
                                           desTab1, desTab2, segno);
    if (letta.errore())
        return letta.fallitaCome<QString>();
    return {letta.esito, desTab2};
}

// The leading :: is needed here and in the steps below: inside the class the plain name finds the
// member, which hides the free function of the same name.
Lettura<bool> PassiVinoSuite::esisteRecordGradi() {
    ContestoSuite suite = contesto_.suite();
    return ::esisteRecordGradi(suite);
}

CreazioneTabelle PassiVinoSuite::Crea_Tabelle_Vino() {
    ContestoSuite suite = contesto_.suite();
    return ::Crea_Tabelle_Vino(suite);
}

AvvisiAggiornamento PassiVinoSuite::Conversione_CatVino_a_Rel3() {
    return ::Conversione_CatVino_a_Rel3(contesto_).avvisi;
}

AvvisiAggiornamento PassiVinoSuite::Intesta_Campi_Liberi() {
    DidascalieSistema didascalie(stato_);
    return ::Intesta_Campi_Liberi(contesto_, didascalie).avvisi;
}

// Works on a copy of the context, so the folder change holds for this script only and contesto_
// keeps the program folder for the other steps. The folder is the one part of the path ownFile()
// returns, without the file name.
AvvisiAggiornamento PassiVinoSuite::Popola_Tab_MIPAAF(const QString& nomeScript) {
    ContestoAggiornamento contesto = contesto_;
    contesto.cartellaProgramma = QFileInfo(ProgramFolder::ownFile(nomeScript)).absolutePath();
    return ::Popola_Tab_MIPAAF(contesto, nomeScript).avvisi;
}

// The free function reports at most one failure; it is wrapped in a list to match the other steps,
// and an empty list means none.
AvvisiAggiornamento PassiVinoSuite::Aggiorna_Campi_Obbligatori_su_Causali(const QString& codTab) {
    ContestoSuite suite = contesto_.suite();
    AvvisiAggiornamento avvisi;
    if (auto fallimento = ::Aggiorna_Campi_Obbligatori_su_Causali(suite, codTab))
        avvisi.aggiungi(std::move(*fallimento));
    return avvisi;
}

AvvisiAggiornamento PassiVinoSuite::Sposta_Gradi_Vino_Su_Categorie() {
    return ::Sposta_Gradi_Vino_Su_Categorie(contesto_).avvisi;
}

AvvisiAggiornamento PassiVinoSuite::Allarga_Segno_Opz() {
    ContestoSuite suite = contesto_.suite();
    AvvisiAggiornamento avvisi;
    if (const auto allargata = ::Allarga_Segno_Opz(suite); allargata.errore())
        avvisi.aggiungi(allargata.fallimento);
    return avvisi;
}

// Runs the same step without a PassiVinoSuite and returns the whole result, where the class method
// keeps only the notices.
EsitoDidascalie intestaCampiLiberi(StatoSuite& stato) {
    const ContestoHost host = contestoHost(stato);
    const ContestoAggiornamento contesto{host, ProgramFolder::path(), titoloPrincipale(stato)};
    DidascalieSistema didascalie(stato);
    return Intesta_Campi_Liberi(contesto, didascalie);
}
