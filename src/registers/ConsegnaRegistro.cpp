/*
 * Runs the steps of a ConsegnaFile for the register prints, shows their notices and failures in
 * dialogs and leaves the caller a plain yes or no.
 */
#include "registers/ConsegnaRegistro.h"

#include "platform/Dialoghi.h"
#include "platform/Fallimento.h"
#include "platform/RiportoFallimenti.h"

bool iniziaConsegnaRegistro(Db& db, ConsegnaFile::Destinazione destinazione, Dialoghi& dialoghi,
                            const QString& titolo, std::unique_ptr<ConsegnaFile>& consegna) {
    ConsegnaFile::Inizio inizio = ConsegnaFile::inizia(db, std::move(destinazione));
    // Failure and notice are each shown if present, but neither decides the result: that depends
    // on whether a delivery came back.
    if (inizio.fallimento)
        riporta(dialoghi, *inizio.fallimento);
    if (inizio.avviso)
        dialoghi.messaggio(*inizio.avviso, titolo, Dialoghi::Icona::Informazione);
    consegna = std::move(inizio.consegna);
    return consegna != nullptr;
}

bool recuperaConsegnaRegistro(Db& db, const QString& esportazione, Dialoghi& dialoghi,
                              const QString& titolo, const QString& voci) {
    const ConsegnaFile::Recupero recupero = ConsegnaFile::recupera(db, esportazione, voci);
    if (recupero.avviso)
        dialoghi.messaggio(*recupero.avviso, titolo, Dialoghi::Icona::Informazione);
    if (recupero.fallimento)
        riporta(dialoghi, *recupero.fallimento);
    // A notice stops the caller just as a failure does, so true means that there was nothing to
    // tell.
    return !recupero.avviso && !recupero.fallimento;
}

bool concludiConsegnaRegistro(ConsegnaFile& consegna, Dialoghi& dialoghi) {
    if (const auto fallimento = consegna.concludi()) {
        riporta(dialoghi, *fallimento);
        return false;
    }
    return true;
}

// Takes the names from the delivery itself, so consegna must still exist when the end message is
// composed.
QString testoFileConsegnati(const ConsegnaFile& consegna) {
    return ConsegnaFile::rigaConsegnati(consegna.consegnati());
}
