// Prints row 1 of one movement on the oil register in final form, as a second workstation's
// register run does at its end: position 8 of its printed flags marked in one transaction.
// Arguments: server, database, count (unused), movement number.
#include "oil/register/CambiamentiRegistroOlio.h"
#include "support/ScriptedDialoghi.h"
#include "support/SecondaPostazione.h"

int main(int argc, char* argv[]) {
    return eseguiSecondaPostazione(argc, argv, [](Db& db, const ArgomentiPostazione& argomenti) {
        constexpr int kPosizioneRegistroOlio = 8;
        ScriptedDialoghi dialoghi;
        const ContestoHost host{
            db,      db, argomenti.database, argomenti.database, QString(), QStringLiteral("01"),
            dialoghi};
        StatoStampatoRegistri stato;
        stato.imposta(kPosizioneRegistroOlio, u'1');
        Olio::CambiamentiRegistroOlio cambiamenti;
        cambiamenti.segnaStampato({argomenti.etichetta.toInt(), 1}, stato, kPosizioneRegistroOlio);
        DbError errore;
        {
            Transazione t(db);
            errore = t.errore();
            if (errore.ok() && cambiamenti.scrivi(host))
                errore = DbError::di(DbError::Tipo::Altro, QStringLiteral("0"),
                                     QStringLiteral("segni non scritti"));
            if (errore.ok())
                errore = t.conferma();
        }
        if (!errore.ok()) {
            std::fprintf(stderr, "%s %s\n", qPrintable(errore.descrizione),
                         qPrintable(dialoghi.testi().join(QStringLiteral(" / "))));
            return 1;
        }
        return 0;
    });
}
