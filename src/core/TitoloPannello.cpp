/*
 * Fills the suite's version and company texts in StatoSuite and composes the title, About and
 * panel strings from them. Imposta_Versione and Leggi_TS_AZIENDE_ProCom must run before the
 * composing functions, which read whatever the state holds at that moment.
 */
#include "core/TitoloPannello.h"

#include "core/ConnessioneSistema.h"
#include "core/StatoSuite.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

void Imposta_Versione(StatoSuite& stato) {
    stato.testoVersione = QStringLiteral("02.18.06 - q/lutem 03.03.07");
    stato.testoDataRilascio = QStringLiteral(" del 20/02/2019");
}

void Leggi_TS_AZIENDE_ProCom(StatoSuite& stato, const QString& codiceAzienda) {
    const QString sub = QStringLiteral("Leggi_TS_AZIENDE_ProCom");
    const ConnessioneSistema sistema(stato);
    // db is a reference obtained from sistema, which therefore has to stay in scope for both
    // queries.
    Db& db = sistema.db();
    const QString nonEsiste = QStringLiteral("La Azienda <") + codiceAzienda +
                              QStringLiteral("> indicata nei parametri non esite");

    const auto azienda =
        db.scalare(QStringLiteral("SELECT Cod_Azienda FROM TS_AZIENDE WHERE cod_azienda = ?"),
                   {codiceAzienda});
    if (!azienda.ok()) {
        riporta(stato.dialoghi, Fallimento{sub, azienda.errore});
        return;
    }
    // A query that succeeds without a value means the company is unknown, which is kept apart from
    // a database error.
    if (!azienda.valore) {
        stato.dialoghi.critico(nonEsiste);
        return;
    }
    const auto ragione =
        db.scalare(QStringLiteral("SELECT des_ragsoc FROM TS_AZIENDE_INFO WHERE cod_anagra = ?"),
                   {codiceAzienda});
    if (!ragione.ok()) {
        riporta(stato.dialoghi, Fallimento{sub, ragione.errore});
        return;
    }
    if (!ragione.valore) {
        stato.dialoghi.critico(nonEsiste);
        return;
    }
    // Assigned after both reads have succeeded, so a failure on either leaves the former text in
    // place.
    stato.Testo_Azienda = Db::testo(*ragione.valore) + QStringLiteral(" - DBServer:") +
                          stato.parametri.Nome_Server + QStringLiteral(" - DataBase:") +
                          stato.parametri.Nome_Db_Azienda;
}

QString Prepara_Testo_InfoSu(const StatoSuite& stato) {
    // The first eight characters keep "02.18.06" and drop the second version number, which
    // titoloPrincipale shows in full.
    return QStringLiteral("[q/lutem]   Versione: ") + stato.testoVersione.left(8) +
           stato.testoDataRilascio + QStringLiteral("\r\n");
}

QString titoloPrincipale(const StatoSuite& stato) {
    return QStringLiteral("Suite di programmi per il mondo di q/ Versione ") + stato.testoVersione +
           stato.testoDataRilascio;
}

QString testoPannelloPrincipale(const StatoSuite& stato) {
    return QStringLiteral("Azienda:") + stato.parametri.Azienda_Sel + QStringLiteral(" - ") +
           stato.Testo_Azienda;
}
