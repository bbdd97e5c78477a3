/*
 * Runs a register's final writes in one transaction and settles its files afterwards.
 * ScrittureRegistro carries the first failure or the moved mark along, so each later step asks
 * avanti() and is skipped once either is set.
 */
#include "registers/MemorizzazioneRegistro.h"

#include "core/ConsegnaFile.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/RegistroMossoAltrove.h"

void EsitoMemorizzazione::riporta(Dialoghi& dialoghi, const QString& titolo) const {
    if (mosso)
        dialoghi.messaggio(kRegistroMossoAltrove, titolo, Dialoghi::Icona::Informazione);
    else if (fallimento)
        ::riporta(dialoghi, *fallimento);
}

EsitoMemorizzazione memorizzaRegistro(Db& db, const QString& routine, ConsegnaFile* fileFinali,
                                      qint64 righe,
                                      const std::function<void(ScrittureRegistro&)>& scritture) {
    ScrittureRegistro s;
    {
        Transazione transazione(db);
        s.fallisce(routine, transazione.errore());
        if (s.avanti())
            scritture(s);
        if (s.avanti() && fileFinali)
            s.fallisce(fileFinali->registra(db, righe));
        if (s.avanti())
            s.fallisce(routine, transazione.conferma());
    }
    // The block above has ended the transaction by now: the files are confirmed only after a
    // successful commit and put back in every other case.
    if (fileFinali) {
        if (s.avanti())
            fileFinali->confermata();
        else
            fileFinali->annullata();
    }
    return s.esito();
}
