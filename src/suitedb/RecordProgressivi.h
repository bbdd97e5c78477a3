#pragma once

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>
#include <QVariant>

// Where the last final print of a legal register ended: XX_PRO_REGLUTEM (register, depot,
// year) and the excise register's XX_PRO_ACCISE (register, depot).

// A date text as the writers store it: "", "Null" and the empty mask "  /  /    " are Null;
// "dd/mm/yyyy" and "yyyy-mm-dd" name a date. nullopt for any other text.
std::optional<QVariant> dataProgressivo(const QString& testo);

// Writers: mode 0 inserts the key, any other mode updates it and inserts it when it has no
// row. The failure unreported, for the caller to report under the writer's routine name (an
// insert of an existing key, a date or value that is not one).
inline const QString kRoutineScriveProRegLutem = QStringLiteral("Scrive_su_XX_PRO_REGLUTEM");
inline const QString kRoutineScriveProAccise = QStringLiteral("Scrive_su_XX_PRO_ACCISE");
DbError Scrive_su_XX_PRO_REGLUTEM(Db& azienda, qint16 modo, const QString& cod_registro,
                                  const QString& cod_dep, qint16 num_esercizio, qint32 prg_riga,
                                  qint16 prg_pag, const QString& dat_ult_st);
// The guarantee values are numbers or texts holding one ("1.234,50"). An update that
// became an insert sets modo to 0.
DbError Scrive_su_XX_PRO_ACCISE(Db& azienda, qint16& modo, const QString& cod_registro,
                                const QString& cod_dep, const QVariant& val_cau_iniz,
                                qint32 prg_riga, qint16 prg_pag, const QString& dat_ult_st,
                                const QVariant& val_cau_ult_stampa);

// Readers: Esito 0 found, 1 no row (the outputs keep what they held, and a Null prg_riga
// gives 1 too), or kErroreDb with the failure, for the caller to report (after the rollback
// inside a transaction). A missing table is created (Crea_Tabelle_Q_Lutem,
// Crea_Tabelle_Accise) and read again; when it cannot be, the failure is the first statement
// of the creation that failed. The date comes back "dd/mm/yyyy", ""
// when none.
Lettura<bool> Leggi_XX_PRO_REGLUTEM(ContestoSuite& contesto, const QString& cod_registro,
                                    const QString& cod_dep, qint16 num_esercizio, qint32& prg_riga,
                                    qint16& prg_pag, QString& dat_ult_st);
Lettura<bool> Leggi_XX_PRO_ACCISE(ContestoSuite& contesto, const QString& cod_registro,
                                  const QString& cod_dep, qint32& prg_riga, qint16& prg_pag,
                                  QString& dat_ult_st, double& val_cau_iniz,
                                  double& val_cau_ult_stampa);

// The same readers for a caller that stores the record again before its transaction ends
// (a final print): inside the caller's Transazione they take the record's lock
// (Db::bloccaRisorsa, "XX_PRO_REGLUTEM:" or "XX_PRO_ACCISE:" and the key) and read its row
// under the row lock, both held until the transaction ends, so that another workstation's
// store cannot fall between the read and the store. Found, no row, or the failure under
// kRoutineLeggiProRegLutem or kRoutineLeggiProAccise, unreported, for the caller to report once
// its transaction has ended. Outside a transaction they fail; a missing table is a failure too
// (the run that stores has read the record before).
inline const QString kRoutineLeggiProRegLutem = QStringLiteral("Leggi_XX_PRO_REGLUTEM");
inline const QString kRoutineLeggiProAccise = QStringLiteral("Leggi_XX_PRO_ACCISE");
Lettura<bool> Leggi_XX_PRO_REGLUTEM_PerAggiornare(Db& azienda, const QString& cod_registro,
                                                  const QString& cod_dep, qint16 num_esercizio,
                                                  qint32& prg_riga, qint16& prg_pag,
                                                  QString& dat_ult_st);
Lettura<bool> Leggi_XX_PRO_ACCISE_PerAggiornare(Db& azienda, const QString& cod_registro,
                                                const QString& cod_dep, qint32& prg_riga,
                                                qint16& prg_pag, QString& dat_ult_st,
                                                double& val_cau_iniz, double& val_cau_ult_stampa);

// The greatest year of a register, of one depot or of all ("" as depot). Esito 1 and the
// year unchanged when it has no row, or the failure for the caller to report. Creates no
// table.
Lettura<bool> Leggi_Ult_Esercizio_XX_PRO_REGLUTEM(ContestoSuite& contesto,
                                                  const QString& cod_registro,
                                                  const QString& cod_dep, qint16& num_esercizio);
