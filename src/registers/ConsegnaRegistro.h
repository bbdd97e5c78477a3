#pragma once

// The telematic files a register's final print writes beside its marks, handed over through
// ConsegnaFile as the register runs and windows tell it:
//
//   std::unique_ptr<ConsegnaFile> consegna;
//   if (!iniziaConsegnaRegistro(db, {kEsportazione, kVociRegistro, cartella, nomi, definitiva},
//                               dialoghi, titolo, consegna))
//       return;   // told: an interrupted run put right, the folder busy, a failure
//   FileTelematico file(consegna->percorso(finale));
//   ... in the final transaction, just before its commit: consegna->registra(db, righe);
//   ... after it: consegna->confermata() or consegna->annullata();
//   if (concludiConsegnaRegistro(*consegna, dialoghi)) fine += testoFileConsegnati(*consegna);

#include "core/ConsegnaFile.h"

#include <QString>

#include <memory>

class Db;
class Dialoghi;

// What the registers' files hold, for the messages of the delivery.
inline const QString kVociRegistro = QStringLiteral("operazioni");

// The delivery started into consegna; false, consegna null, when the run must not go on: what a
// killed run left was put right, the folder is another workstation's, or a step failed; each
// told under titolo.
bool iniziaConsegnaRegistro(Db& db, ConsegnaFile::Destinazione destinazione, Dialoghi& dialoghi,
                            const QString& titolo, std::unique_ptr<ConsegnaFile>& consegna);

// What a register window does as it opens, and a run before it asks about its files: the
// interrupted runs of its export put right and told, voci naming what its files hold. false
// when one was, or a step failed: a run stops there.
bool recuperaConsegnaRegistro(Db& db, const QString& esportazione, Dialoghi& dialoghi,
                              const QString& titolo, const QString& voci = kVociRegistro);

// The end of the delivery, outside any transaction; false after its failure (reported).
bool concludiConsegnaRegistro(ConsegnaFile& consegna, Dialoghi& dialoghi);

// The line of the end message that names the files delivered, after a line break; "" none.
QString testoFileConsegnati(const ConsegnaFile& consegna);
