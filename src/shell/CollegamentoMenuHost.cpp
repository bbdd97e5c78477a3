#include "shell/CollegamentoMenuHost.h"

#include "core/ConnessioneSistema.h"
#include "core/StatoSuite.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QRegularExpression>

#include <optional>

namespace CollegamentoMenuHost {

namespace {

constexpr int kMenu = 9000001;
const QString kVoceCartella = QStringLiteral("X_MIRVODA01");
const QString kVoceProgramma = QStringLiteral("X_MIRVODA02");
const QString kDesCartella = QStringLiteral("Programmi Mirvoda");
const QString kDesProgramma = QStringLiteral("Suite Procedure per q/");
const QString kChiavePercorso = QStringLiteral("Path_Programma");

} // namespace

bool percorsoAccettabile(const QString& percorso) {
    static const QRegularExpression vietati(QStringLiteral("[\"'`<>|&^%!;$*?\\x00-\\x1f]"));
    if (percorso.isEmpty() || percorso.contains(vietati))
        return false;
    if (!percorso.endsWith(kFileProgramma, Qt::CaseInsensitive))
        return false;
    const qsizetype prima = percorso.size() - kFileProgramma.size() - 1;
    return prima < 0 || percorso.at(prima) == u'\\' || percorso.at(prima) == u'/' ||
           percorso.at(prima) == u':';
}

QString percorsoProgramma(const StatoSuite& stato) {
    const QString letto =
        Leggi_Chiave_Ini(kChiavePercorso, QString(), kSezioneAmbiente, stato.fileImpostazioni);
    return percorsoAccettabile(letto) ? letto : kPercorsoPredefinito;
}

} // namespace CollegamentoMenuHost

namespace {

struct PassoMenu {
    int numero; // the step that the error report names
    QString sql;
    Parametri parametri;
};

QList<PassoMenu> passiMenu(const QString& percorso) {
    using namespace CollegamentoMenuHost;
    const QVariant nullo;
    const QString voce =
        QStringLiteral("INSERT INTO TS_VOCE (cod_voce, cod_modulo, des_voce, cod_esterno, "
                       "flg_standard, num_livello, ind_tipo, des_moduli_abil, flg_esterno, "
                       "flg_nascondi, des_moduli_abil_exe) "
                       "SELECT ?, ?, ?, ?, ?, NULL, ?, NULL, ?, ?, NULL WHERE NOT EXISTS "
                       "(SELECT 1 FROM TS_VOCE WHERE cod_voce = ?)");
    const QString riga =
        QStringLiteral("INSERT INTO TS_MENU_RIG (cdn_menu, cod_voce, prg_voce, prg_voce_padre, "
                       "prg_livello, cod_voce_padre, prg_sort, des_voce, cod_icona, "
                       "cod_icona_sel, prg_net, flg_standard, ind_vis_prodotto) "
                       "SELECT ?, ?, 1, 1, ?, ?, 1, ?, ?, ?, NULL, ?, ? WHERE NOT EXISTS "
                       "(SELECT 1 FROM TS_MENU_RIG WHERE cdn_menu = ? AND cod_voce = ? AND "
                       "prg_voce = 1)");
    return {
        {5,
         QStringLiteral("UPDATE TS_UTEAZI SET prg_menu_tab_def = 1 WHERE prg_menu_tab_def = ?"),
         {kMenu}},
        {10, QStringLiteral("DELETE FROM TS_MENU_RIG WHERE cdn_menu = ?"), {kMenu}},
        {15, QStringLiteral("DELETE FROM TS_MENU_TAB WHERE prg_menu_tab = ?"), {kMenu}},
        {20, QStringLiteral("DELETE FROM TS_MENU_TES WHERE cdn_menu = ?"), {kMenu}},
        {25, QStringLiteral("DELETE FROM TS_VOCE WHERE cod_voce = ?"), {kVoceCartella}},
        {30, QStringLiteral("DELETE FROM TS_VOCE WHERE cod_voce = ?"), {kVoceProgramma}},
        {45,
         QStringLiteral("INSERT INTO TS_MENU_TES (cdn_menu, cod_utente_cre, des_menu, "
                        "cod_azienda_cre, flg_pubblico, flg_standard, prg_net) "
                        "SELECT ?, NULL, ?, NULL, ?, ?, NULL WHERE NOT EXISTS "
                        "(SELECT 1 FROM TS_MENU_TES WHERE cdn_menu = ?)"),
         {kMenu, QStringLiteral("Mirvoda"), QStringLiteral("1"), QStringLiteral("0"), kMenu}},
        {50,
         QStringLiteral("INSERT INTO TS_MENU_TAB (prg_menu_tab, cod_profilo, cod_utente, "
                        "cod_tab, cod_azienda, cdn_menu, prg_net, flg_standard) "
                        "SELECT ?, NULL, NULL, ?, NULL, ?, NULL, ? WHERE NOT EXISTS "
                        "(SELECT 1 FROM TS_MENU_TAB WHERE prg_menu_tab = ?)"),
         {kMenu, QStringLiteral("Mirvoda"), kMenu, QStringLiteral("0"), kMenu}},
        {55,
         voce,
         {kVoceCartella, QStringLiteral("GENERALE"), kDesCartella, nullo, QStringLiteral("1"),
          QStringLiteral("e"), QStringLiteral("0"), QStringLiteral("0"), kVoceCartella}},
        {60,
         voce,
         {kVoceProgramma, QStringLiteral("GENERALE"), kDesProgramma, percorso, QStringLiteral("1"),
          QStringLiteral("e"), QStringLiteral("0"), QStringLiteral("0"), kVoceProgramma}},
        {65,
         riga,
         {kMenu, kVoceCartella, 1, nullo, kDesCartella, QStringLiteral("radice.ico"),
          QStringLiteral("radice.ico"), QStringLiteral("0"), QStringLiteral("0"), kMenu,
          kVoceCartella}},
        {70,
         riga,
         {kMenu, kVoceProgramma, 2, kVoceCartella, kDesProgramma,
          QStringLiteral("cartellachiusa.ico"), QStringLiteral("cartellaaperta.ico"),
          QStringLiteral("0"), QStringLiteral("0"), kMenu, kVoceProgramma}},
    };
}

// Where the menu's rows failed: the step's number, 0 for the transaction itself.
struct FallimentoMenuHost {
    DbError errore;
    int passo = 0;
};

// The menu's rows in one transaction, the old link replaced only when the new one is written
// whole; the failure unreported.
std::optional<FallimentoMenuHost> scriviPassiMenuHost(Db& db, const QString& percorso) {
    Transazione transazione(db);
    if (const DbError errore = transazione.errore())
        return FallimentoMenuHost{errore, 0};
    for (const PassoMenu& passo : passiMenu(percorso))
        if (const DbError errore = db.esegui(passo.sql, passo.parametri).errore)
            return FallimentoMenuHost{errore, passo.numero};
    if (const DbError errore = transazione.conferma())
        return FallimentoMenuHost{errore, 0};
    return std::nullopt;
}

} // namespace

EsitoCollegamentoMenu Crea_Link_Menu_Q(StatoSuite& stato) {
    using namespace CollegamentoMenuHost;
    const ConnessioneSistema sistema(stato);
    if (!sistema.aperta())
        return EsitoCollegamentoMenu::NonCreato;

    const QString percorso = percorsoProgramma(stato);
    if (percorso !=
        Leggi_Chiave_Ini(kChiavePercorso, QString(), kSezioneAmbiente, stato.fileImpostazioni))
        Scrive_Chiave_Ini(kSezioneAmbiente, kChiavePercorso, percorso, stato.fileImpostazioni);

    // The host's menu is shared by all its users. The failure is reported once the
    // transaction has been rolled back.
    const auto fallimento = scriviPassiMenuHost(sistema.db(), percorso);
    if (!fallimento)
        return EsitoCollegamentoMenu::Creato;
    const DbError& errore = fallimento->errore;
    if (fallimento->passo == 0)
        riporta(stato.dialoghi, Fallimento{QStringLiteral("Crea_Link_Menu_Q"), errore});
    else
        stato.dialoghi.critico(QStringLiteral("Si è verificato l'errore ") + errore.numero + u'-' +
                               errore.descrizione + kACapo +
                               QStringLiteral("nella esecuzione del comando alla riga") +
                               QString::number(fallimento->passo));
    return EsitoCollegamentoMenu::NonCreato;
}

Lettura<bool> Leggi_Scrivi_su_TS_VOCE(StatoSuite& stato, int modo, const QString& codiceVoce,
                                      QString& percorso) {
    const ConnessioneSistema sistema(stato);
    if (!sistema.aperta())
        return {Esito::kErroreDb, {}};
    Db& db = sistema.db();
    if (modo == 0) {
        const auto letto = db.primaRiga(
            QStringLiteral("SELECT cod_esterno FROM TS_VOCE WHERE cod_voce = ?"), {codiceVoce});
        if (!letto.ok())
            return Lettura<bool>::fallita(kRoutineVoce, letto.errore);
        if (!letto.valore)
            return {Esito::kNonTrovato, {}};
        percorso = Db::testo(letto.valore->value(0));
        return {Esito::kTrovato, true};
    }
    const auto scritto =
        db.esegui(QStringLiteral("UPDATE TS_VOCE SET cod_esterno = ? WHERE cod_voce = ?"),
                  {percorso, codiceVoce});
    if (!scritto.ok())
        return Lettura<bool>::fallita(kRoutineVoce, scritto.errore);
    if (scritto.valore == 0)
        return {Esito::kNonTrovato, {}};
    return {Esito::kTrovato, true};
}
