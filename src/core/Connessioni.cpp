#include "core/Connessioni.h"

#include "platform/Dialoghi.h"

namespace {

QString erroreRiga(int passo, const QString& sub, const DbError& errore) {
    return QStringLiteral("Si è verificato il seguente errore alla riga %1 nella Sub ").arg(passo) +
           sub + QStringLiteral(" :") + kACapo + errore.numero + u'-' + errore.descrizione;
}

QString databaseNonTrovato(const QString& nomeDb, const QString& server, const DbError& errore) {
    return QStringLiteral("Il database della azienda (") + nomeDb +
           QStringLiteral(") sul Server <") + server +
           QStringLiteral("> non è stato trovato. Impostare il codice azienda o il nome del server "
                          "corretto. Errore nella Sub Apri_Data_Base_Q :") +
           kACapo + errore.numero + u'-' + errore.descrizione;
}

DbError giaAperta() {
    return DbError::di(DbError::Tipo::Altro, QStringLiteral("3705"),
                       QStringLiteral("Operazione non consentita se l'oggetto è aperto."));
}

} // namespace

SpecificaConnessione Connessioni::specifica(const ParametriGenerali& parametri,
                                            const QString& nomeDatabase) {
    SpecificaConnessione s;
    s.nomeServer = parametri.Nome_Server;
    s.nomeDatabase = nomeDatabase;
    s.sicurezzaIntegrata = parametri.Tipo_Connessione == 0;
    if (!s.sicurezzaIntegrata) {
        s.utente = parametri.Nome_Utente;
        s.password = parametri.PassWord;
    }
    s.driverOdbc = parametri.Driver_ODBC;
    return s;
}

int Connessioni::Apri_Data_Base_Q(const ParametriGenerali& parametri, Dialoghi& dialoghi) {
    const QString sub = QStringLiteral("Apri_Data_Base_Q");
    if (azienda_.aperta()) {
        dialoghi.critico(erroreRiga(10, sub, giaAperta()));
        return kErrore;
    }
    if (const DbError errore = azienda_.apri(specifica(parametri, parametri.Nome_Db_Azienda))) {
        if (errore.tipo == DbError::Tipo::NonRaggiungibile) {
            dialoghi.critico(
                databaseNonTrovato(parametri.Nome_Db_Azienda, parametri.Nome_Server, errore));
            return kNonTrovato;
        }
        dialoghi.critico(erroreRiga(100, sub, errore));
        return kErrore;
    }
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
    if (comune_.aperta()) {
        dialoghi.critico(erroreRiga(20, sub, giaAperta()));
        return fallito(kErrore);
    }
    if (const DbError errore = comune_.apri(specifica(parametri, parametri.Nome_Db_Comune))) {
        if (errore.tipo == DbError::Tipo::NonRaggiungibile) {
            dialoghi.critico(
                databaseNonTrovato(parametri.Nome_Db_Comune, parametri.Nome_Server, errore));
            return fallito(kNonTrovato);
        }
        dialoghi.critico(erroreRiga(200, sub, errore));
        return fallito(kErrore);
    }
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
    if (terza_.aperta()) {
        dialoghi.critico(erroreRiga(10, sub, giaAperta()));
        return kErrore;
    }
    if (const DbError errore = terza_.apri(specifica(parametri, nomeDatabase))) {
        if (errore.tipo == DbError::Tipo::NonRaggiungibile) {
            dialoghi.critico(QStringLiteral("La connessione con il Data Base non è avvenuta. "
                                            "Controllare il nome del Server Impostato"));
            return kNonTrovato;
        }
        dialoghi.critico(erroreRiga(100, sub, errore));
        return kErrore;
    }
    ++aperturaTerza_;
    return kAperta;
}

void Connessioni::chiudiAziendali() {
    azienda_.chiudi();
    comune_.chiudi();
    separato_ = false;
}
