/*
 * Opens and closes the suite's database connections and turns each driver error into a message for
 * the user. The settings first become a SpecificaConnessione, then the connection is opened, and a
 * failure is reported through Dialoghi before its result code is returned. The company opener may
 * go on to a separate common-archives connection and link the two, undoing its own work if a later
 * step fails. The third connection is opened on its own and numbered, so that ConnessioneSistema
 * can tell one opening from the next.
 */
#include "core/Connessioni.h"

#include "platform/CausaConnessione.h"
#include "platform/Dialoghi.h"

namespace {

// passo tells the reader of the message which step failed: in the company opener 10 and 100
// concern the company database, 20 and 200 the common one or its link.
QString erroreRiga(int passo, const QString& sub, const DbError& errore) {
    return QStringLiteral("Si è verificato il seguente errore alla riga %1 nella Sub ").arg(passo) +
           sub + QStringLiteral(" :") + kACapo + errore.numero + u'-' + errore.descrizione;
}

// What the administrator checks, judged from the driver's error; "" when it tells nothing.
QString daControllare(const DbError& errore) {
    switch (causaConnessione(errore)) {
    case CausaConnessione::LoginRifiutato:
        return QStringLiteral("Il Server ha rifiutato l'accesso: controllare il tipo di "
                              "connessione, il nome utente e la password.");
    case CausaConnessione::ServerIrraggiungibile:
        return QStringLiteral("Il Server non risponde: controllare il suo nome (con l'istanza o "
                              "la porta) e che sia acceso e raggiungibile in rete.");
    case CausaConnessione::DriverMancante:
        return QStringLiteral("Il driver ODBC non è installato: controllare Driver_ODBC e "
                              "DSN_ODBC in Q_Lutem.ini e i driver registrati (odbcinst.ini, "
                              "odbc.ini).");
    case CausaConnessione::DatabaseMancante:
        return QStringLiteral("Il Server non apre il database: controllare il codice azienda, "
                              "che il database esista e che il login vi abbia accesso.");
    case CausaConnessione::Ignota:
        break;
    }
    return {};
}

// A cause that is not recognised adds nothing, not even an empty line.
QString conDaControllare(const QString& messaggio, const DbError& errore) {
    const QString riga = daControllare(errore);
    return riga.isEmpty() ? messaggio : messaggio + kACapo + riga;
}

QString databaseNonTrovato(const QString& nomeDb, const QString& server, const DbError& errore) {
    return conDaControllare(
        QStringLiteral("Il database della azienda (") + nomeDb + QStringLiteral(") sul Server <") +
            server +
            QStringLiteral("> non è stato trovato. Impostare il codice azienda o il nome del "
                           "server corretto. Errore nella Sub Apri_Data_Base_Q :") +
            kACapo + errore.numero + u'-' + errore.descrizione,
        errore);
}

DbError giaAperta() {
    return DbError::oggettoAperto();
}

} // namespace

Risultato<SpecificaConnessione> Connessioni::specifica(const ParametriGenerali& parametri,
                                                       const QString& nomeDatabase) {
    const AttributiOdbc::Lettura attributi = AttributiOdbc::leggi(parametri.Attributi_ODBC);
    // Attributes that cannot be read stop the opening here, before any connection is tried, and
    // the message names the setting to correct.
    if (!attributi.ok())
        return {{},
                DbError::proprio(QStringLiteral("L'impostazione Attributi_ODBC di Q_Lutem.ini "
                                                "non si può usare: ") +
                                 attributi.errore)};
    SpecificaConnessione s;
    s.nomeServer = parametri.Nome_Server;
    s.nomeDatabase = nomeDatabase;
    s.sicurezzaIntegrata = parametri.Tipo_Connessione == 0;
    // With integrated security the user name and password from the settings are left out of the
    // specification, even when they are filled in.
    if (!s.sicurezzaIntegrata) {
        s.utente = parametri.Nome_Utente;
        s.password = parametri.PassWord;
    }
    s.driverOdbc = parametri.Driver_ODBC;
    s.dsnOdbc = parametri.DSN_ODBC;
    s.attributiOdbc = attributi.attributi;
    return {s, {}};
}

int Connessioni::Apri_Data_Base_Q(const ParametriGenerali& parametri, Dialoghi& dialoghi) {
    const QString sub = QStringLiteral("Apri_Data_Base_Q");
    // Returns without closing anything: the open connection belongs to an earlier call and may be
    // in use.
    if (azienda_.aperta()) {
        dialoghi.critico(erroreRiga(10, sub, giaAperta()));
        return kErrore;
    }
    const auto perAzienda = specifica(parametri, parametri.Nome_Db_Azienda);
    if (!perAzienda.ok()) {
        dialoghi.critico(erroreRiga(10, sub, perAzienda.errore));
        return kErrore;
    }
    // A DbError tests true when it holds an error, so the block is entered only on failure.
    if (const DbError errore = azienda_.apri(perAzienda.valore)) {
        // An unreachable server or database has its own result and a message naming both, while
        // other errors give the step and the driver's text.
        if (errore.tipo == DbError::Tipo::NonRaggiungibile) {
            dialoghi.critico(
                databaseNonTrovato(parametri.Nome_Db_Azienda, parametri.Nome_Server, errore));
            return kNonTrovato;
        }
        dialoghi.critico(erroreRiga(100, sub, errore));
        return kErrore;
    }
    // comune() chooses its connection by this flag. It is set before the common database is open,
    // so every failure from here on must put it back to false, or comune() would hand out a closed
    // connection.
    separato_ = parametri.comuneSeparato();
    if (!separato_)
        return kAperta;

    // From here on a failure closes the company connection opened above: left open, it
    // would make every later attempt fail as "already open".
    const auto fallito = [this](int esito) {
        azienda_.chiudi();
        separato_ = false;
        return esito;
    };
    // A common connection found open is refused but not closed, since this call did not open it;
    // only the company one is undone.
    if (comune_.aperta()) {
        dialoghi.critico(erroreRiga(20, sub, giaAperta()));
        return fallito(kErrore);
    }
    const auto perComune = specifica(parametri, parametri.Nome_Db_Comune);
    if (!perComune.ok()) {
        dialoghi.critico(erroreRiga(20, sub, perComune.errore));
        return fallito(kErrore);
    }
    if (const DbError errore = comune_.apri(perComune.valore)) {
        if (errore.tipo == DbError::Tipo::NonRaggiungibile) {
            dialoghi.critico(
                databaseNonTrovato(parametri.Nome_Db_Comune, parametri.Nome_Server, errore));
            return fallito(kNonTrovato);
        }
        dialoghi.critico(erroreRiga(200, sub, errore));
        return fallito(kErrore);
    }
    // The link comes last because it needs both connections open. If it fails, comune_ is closed
    // here and azienda_ by fallito, so both openings of this call are undone.
    if (const DbError errore = azienda_.collegaArchivioComune(comune_)) {
        comune_.chiudi();
        dialoghi.critico(erroreRiga(200, sub, errore));
        return fallito(kErrore);
    }
    return kAperta;
}

int Connessioni::Apri_Data_Base_qXXX(const ParametriGenerali& parametri,
                                     const QString& nomeDatabase, Dialoghi& dialoghi) {
    const QString sub = QStringLiteral("Apri_Data_Base_qXXX");
    // There is a single third connection, so a second opening is refused even for the same
    // database. Sharing is decided earlier, in ConnessioneSistema.
    if (terza_.aperta()) {
        dialoghi.critico(erroreRiga(10, sub, giaAperta()));
        return kErrore;
    }
    const auto perTerza = specifica(parametri, nomeDatabase);
    if (!perTerza.ok()) {
        dialoghi.critico(erroreRiga(10, sub, perTerza.errore));
        return kErrore;
    }
    if (const DbError errore = terza_.apri(perTerza.valore)) {
        if (errore.tipo == DbError::Tipo::NonRaggiungibile) {
            dialoghi.critico(
                conDaControllare(QStringLiteral("La connessione con il Data Base non è avvenuta. "
                                                "Controllare il nome del Server Impostato"),
                                 errore));
            return kNonTrovato;
        }
        dialoghi.critico(erroreRiga(100, sub, errore));
        return kErrore;
    }
    // Counted only after a successful opening. The first one is therefore 1, and 0 stays free to
    // mean "no opening" in the guard.
    ++aperturaTerza_;
    return kAperta;
}

void Connessioni::chiudiAziendali() {
    azienda_.chiudi();
    comune_.chiudi();
    // From here comune() gives the company connection again, until the next opening decides anew.
    separato_ = false;
}
