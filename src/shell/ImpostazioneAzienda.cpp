#include "shell/ImpostazioneAzienda.h"

#include "core/ConnessioneSistema.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/ErroreFile.h"
#include "platform/ProgramFolder.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <functional>
#include <optional>

namespace {

const QString kTipoMarcatore = QStringLiteral("T0B");
const QString kCausaleMarcatore = QStringLiteral("SCL");
const QString kScriptTipi = QStringLiteral("Lis_DoOl.sql");
const QString kScriptCausali = QStringLiteral("Lis_TpCM.sql");

// The step of the loaders that an unreadable script file is reported with.
constexpr int kPassoLettura = 50;

// dove follows "alla riga": the step, or the line of the script and what it holds.
QString testoErroreScript(const QString& numero, const QString& descrizione, const QString& dove) {
    return QStringLiteral("Si è verificato l'errore ") + numero + u'-' + descrizione + kACapo +
           QStringLiteral("nella esecuzione del comando alla riga") + dove;
}

void erroreScript(Dialoghi& dialoghi, const QString& numero, const QString& descrizione,
                  const QString& dove) {
    dialoghi.critico(testoErroreScript(numero, descrizione, dove));
}

// " 12 dello script Lis_DoOl.sql": the line of the file, counted from 1 with the skipped ones.
QString rigaScript(const QString& fileScript, qint64 numeroRiga) {
    return QStringLiteral(" %1 dello script ").arg(numeroRiga) + QFileInfo(fileScript).fileName();
}

// Reads the script line by line and hands each trimmed line that is not skipped, with its line
// number, to perRiga. When the file is missing or unreadable, the critical message for the
// caller to show.
std::optional<QString> scorriScript(const QString& fileScript, const QString& saltaInizio,
                                    const std::function<void(const QString&, qint64)>& perRiga) {
    QFile file(fileScript);
    if (!file.exists())
        return QStringLiteral("Non è stato trovato lo script per la creazione dei tipi "
                              "documento di <Q_Lutem> (") +
               QDir::toNativeSeparators(fileScript) +
               QStringLiteral("); pertanto questi non verranno creati nella tabella "
                              "MG_TIPODOC");
    const auto erroreFile = [&] {
        const ErroreFile errore = ErroreFile::daFile(file, fileScript);
        return testoErroreScript(QString::number(errore.numero), errore.riporto(),
                                 QString::number(kPassoLettura));
    };
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return erroreFile();
    QTextStream testo(&file);
    QString riga;
    qint64 numeroRiga = 0;
    while (testo.readLineInto(&riga)) {
        ++numeroRiga;
        const QString istruzione = riga.trimmed();
        if (istruzione.isEmpty() || saltaInizio.contains(istruzione.front()))
            continue;
        perRiga(istruzione, numeroRiga);
    }
    if (file.error() != QFileDevice::NoError)
        return erroreFile();
    return std::nullopt;
}

} // namespace

QString codiceTipoDocumentoScript(const QString& riga) {
    const qsizetype values = riga.indexOf(QStringLiteral("VALUES"));
    if (values < 0)
        return {};
    const qsizetype apertura = riga.indexOf(u'\'', values);
    if (apertura < 0)
        return {};
    const qsizetype chiusura = riga.indexOf(u'\'', apertura + 1);
    if (chiusura < 0)
        return {};
    return riga.mid(apertura + 1, chiusura - apertura - 1).trimmed();
}

void Leggi_TS_AZIENDE(StatoSuite& stato, const QString& codiceAzienda) {
    const ConnessioneSistema sistema(stato);
    const auto riga = sistema.db().primaRiga(
        QStringLiteral("SELECT des_database, des_database_com, des_azienda FROM TS_AZIENDE "
                       "WHERE cod_azienda = ?"),
        {codiceAzienda});
    if (!riga.ok()) {
        riporta(stato.dialoghi, Fallimento{QStringLiteral("Leggi_TS_AZIENDE"), riga.errore});
        return;
    }
    if (!riga.valore)
        return;
    const QSqlRecord& r = *riga.valore;
    if (!r.value(0).isNull())
        stato.parametri.Nome_Db_Azienda = r.value(0).toString().trimmed();
    if (!r.value(1).isNull())
        stato.parametri.Nome_Db_Comune = r.value(1).toString().trimmed();
    if (!r.value(2).isNull())
        stato.Testo_Azienda = r.value(2).toString().trimmed();
}

void TipiDocumentoCreati::riporta(Dialoghi& dialoghi) const {
    for (const QString& errore : errori)
        dialoghi.critico(errore);
}

TipiDocumentoCreati Crea_Causali_Su_MG_TIPODOC(StatoSuite& stato, const QString& fileScript) {
    TipiDocumentoCreati carico;
    const auto perRiga = [&](const QString& istruzione, qint64 numeroRiga) {
        const QString codice = codiceTipoDocumentoScript(istruzione);
        if (codice.isEmpty()) {
            carico.errori.append(testoErroreScript(
                QStringLiteral("5"), QStringLiteral("Chiamata di routine o argomento non validi"),
                rigaScript(fileScript, numeroRiga)));
            return;
        }
        const auto tipoDoc = Leggi_MG_TIPODOC(contestoHost(stato), 1, codice);
        if (tipoDoc.errore()) {
            const DbError& errore = tipoDoc.fallimento.errore;
            carico.errori.append(
                testoErroreSub(tipoDoc.fallimento.routine, errore.numero, errore.descrizione));
        }
        if (tipoDoc.esito != 1)
            return; // present, or not checked (its failure is kept)
        const auto esito = stato.connessioni.azienda().esegui(istruzione);
        if (!esito.ok()) {
            carico.errori.append(testoErroreScript(esito.errore.numero, esito.errore.descrizione,
                                                   rigaScript(fileScript, numeroRiga) +
                                                       QStringLiteral(" (tipo documento ") +
                                                       codice + u')'));
            return;
        }
        ++carico.creati;
    };
    if (const auto errore = scorriScript(fileScript, QStringLiteral("*"), perRiga))
        carico.errori.append(*errore);
    return carico;
}

void Inserisci_Righe_Su_AZ_COM(StatoSuite& stato, const QString& fileScript) {
    const auto perRiga = [&](const QString& istruzione, qint64 numeroRiga) {
        const auto esito = stato.connessioni.comune().esegui(istruzione);
        if (!esito.ok() && !esito.errore.integrita())
            erroreScript(stato.dialoghi, esito.errore.numero, esito.errore.descrizione,
                         rigaScript(fileScript, numeroRiga));
    };
    if (const auto errore = scorriScript(fileScript, QStringLiteral("*-"), perRiga))
        stato.dialoghi.critico(*errore);
}

void CmdOk_Su_Sce_Azi(StatoSuite& stato, const QString& titolo) {
    ParametriGenerali& p = stato.parametri;
    Leggi_TS_AZIENDE(stato, p.Azienda_Sel);

    // Whatever a failed opening left open is closed first.
    stato.connessioni.chiudiAziendali();
    const bool aperte =
        stato.connessioni.Apri_Data_Base_Q(p, stato.dialoghi) == Connessioni::kAperta;
    if (aperte) {
        const ContestoHost host = contestoHost(stato);
        int creati = 0;
        const auto marcatoreTipi = Leggi_MG_TIPODOC(host, 1, kTipoMarcatore);
        if (marcatoreTipi.errore())
            riporta(host, marcatoreTipi.fallimento);
        if (marcatoreTipi.esito == 1 &&
            stato.dialoghi.domandaSiNo(
                QStringLiteral("Attenzione !!!!") + kACapo +
                    QStringLiteral("Non Esistono alcuni Tipi di Documento Consigliati per la "
                                   "gestione delle operazioni di Magazzino") +
                    kACapo + QStringLiteral("per per il modulo <Registri Olio>.") + kACapo +
                    QStringLiteral(
                        "Vuoi Creare i Tipi documenti di <q/lutem> nella tabella <MG_TIPODOC> ?"),
                QStringLiteral("Creazione Tipi Documento"), Dialoghi::Icona::Nessuna)) {
            const auto marcatore = Leggi_CA_CAUMAG(host, kCausaleMarcatore, 2);
            if (marcatore.errore())
                riporta(host, marcatore.fallimento);
            if (marcatore.esito == 1)
                Inserisci_Righe_Su_AZ_COM(stato, ProgramFolder::ownFile(kScriptCausali));
            const TipiDocumentoCreati carico =
                Crea_Causali_Su_MG_TIPODOC(stato, ProgramFolder::ownFile(kScriptTipi));
            carico.riporta(stato.dialoghi);
            creati = carico.creati;
        }
        if (creati > 0)
            stato.dialoghi.informazione(
                QStringLiteral("Sono stati Creati n.") + QString::number(creati) +
                    QStringLiteral(" nuovi Tipi di Documenti per gestire le operazioni di "
                                   "Magazzino."),
                titolo);
        ContestoSuite suite{stato.connessioni.azienda(), stato.dialoghi};
        riporta(suite, Crea_Tabelle_Q_Lutem(suite).fallimenti);
    }

    for (const auto& [chiave, valore] :
         {std::pair{QStringLiteral("Azienda_Sel"), p.Azienda_Sel},
          std::pair{QStringLiteral("Nome_Db_Azienda"), p.Nome_Db_Azienda},
          std::pair{QStringLiteral("Nome_Db_Comune"), p.Nome_Db_Comune}})
        Scrive_Chiave_Ini(kSezioneAmbiente, chiave, valore, stato.fileImpostazioni);

    // The system database belongs to the company window, which closes it.
    stato.connessioni.chiudiAziendali();
}
