#include "suitedb/PassiVinoSuite.h"

#include "core/StatoSuite.h"
#include "core/TitoloPannello.h"
#include "hostdb/RiportoEsecuzione.h"
#include "hostdb/ValoriHost.h"
#include "platform/ProgramFolder.h"
#include "suitedb/AllargamentoColonne.h"
#include "suitedb/LettureHostVino.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include <QFileInfo>

DidascalieSistema::DidascalieSistema(StatoSuite& stato) : stato_(stato), sistema_(stato) {}

std::optional<QString> DidascalieSistema::leggi(const DidascaliaCampo& campo) {
    if (!sistema_.aperta())
        return std::nullopt;
    const auto riga = sistema_.db().primaRiga(
        QStringLiteral("SELECT des_label FROM TS_CAMPILIBERI WHERE cod_tabella = ? AND "
                       "cod_campo = ? AND des_database = ?"),
        {campo.codTabella, campo.codCampo,
         databaseDidascalia(campo.desDatabase, stato_.parametri.Nome_Db_Azienda,
                            stato_.parametri.Nome_Db_Comune)});
    if (!riga.ok()) {
        erroreEsecuzione(stato_.dialoghi, riga.errore, 0);
        return std::nullopt;
    }
    if (!riga.valore)
        return QStringLiteral("");
    return Db::testo(riga.valore->value(0));
}

void DidascalieSistema::scrivi(const DidascaliaCampo& campo) {
    if (!sistema_.aperta())
        return;
    if (const DbError errore = scriviDidascalia(sistema_.db(), stato_.parametri.Nome_Db_Azienda,
                                                stato_.parametri.Nome_Db_Comune, campo))
        ValoriHost::riporta(sistema_.db(), stato_.dialoghi, kRoutineScrivi_TS_CAMPILIBERI, errore);
}

PassiVinoSuite::PassiVinoSuite(StatoSuite& stato)
    : stato_(stato),
      host_(contestoHost(stato)), contesto_{host_, ProgramFolder::path(), titoloPrincipale(stato)} {
}

Lettura<bool> PassiVinoSuite::esisteTipoDocumento(const QString& codice) {
    return esisteTipoDocumentoHost(host_, codice);
}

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

Lettura<bool> PassiVinoSuite::esisteRecordGradi() {
    ContestoSuite suite = contesto_.suite();
    return ::esisteRecordGradi(suite);
}

qint16 PassiVinoSuite::Crea_Tabelle_Vino() {
    ContestoSuite suite = contesto_.suite();
    return ::Crea_Tabelle_Vino(suite);
}

void PassiVinoSuite::Conversione_CatVino_a_Rel3() {
    ::Conversione_CatVino_a_Rel3(contesto_);
}

void PassiVinoSuite::Intesta_Campi_Liberi() {
    DidascalieSistema didascalie(stato_);
    ::Intesta_Campi_Liberi(contesto_, didascalie);
}

void PassiVinoSuite::Popola_Tab_MIPAAF(const QString& nomeScript) {
    ContestoAggiornamento contesto = contesto_;
    contesto.cartellaProgramma = QFileInfo(ProgramFolder::ownFile(nomeScript)).absolutePath();
    ::Popola_Tab_MIPAAF(contesto, nomeScript);
}

void PassiVinoSuite::Aggiorna_Campi_Obbligatori_su_Causali(const QString& codTab) {
    ContestoSuite suite = contesto_.suite();
    ::Aggiorna_Campi_Obbligatori_su_Causali(suite, codTab);
}

void PassiVinoSuite::Sposta_Gradi_Vino_Su_Categorie() {
    ::Sposta_Gradi_Vino_Su_Categorie(contesto_);
}

void PassiVinoSuite::Allarga_Segno_Opz() {
    ContestoSuite suite = contesto_.suite();
    if (const auto allargata = ::Allarga_Segno_Opz(suite); allargata.errore())
        TestiSuite::riporta(suite, allargata.fallimento);
}

int intestaCampiLiberi(StatoSuite& stato) {
    const ContestoHost host = contestoHost(stato);
    const ContestoAggiornamento contesto{host, ProgramFolder::path(), titoloPrincipale(stato)};
    DidascalieSistema didascalie(stato);
    return Intesta_Campi_Liberi(contesto, didascalie);
}

bool controlliModuloVino(StatoSuite& stato) {
    PassiVinoSuite passi(stato);
    return Attiva_Moduli(stato.parametri.Azienda_Sel, stato.dialoghi, passi);
}
